#pragma once
// A test home for the cash movement list: the clock at Friday 15 March 2024 10:30, a user with the printing right,
// a settings source with a working period, and a helper that books kasa rows.
#include "core/ayarlar.h"
#include "core/oturum.h"
#include "support/testortami.h"

#include <QDate>
#include <QVariant>
#include <gtest/gtest.h>
#include <ostream>

// Readable failure messages for texts and values (file-local, found by argument-dependent lookup).
static void PrintTo(const QString& metin, std::ostream* os) {
    *os << '"' << metin.toStdString() << '"';
}
static void PrintTo(const QVariant& deger, std::ostream* os) {
    *os << (deger.isNull() ? std::string("Null") : deger.toString().toStdString());
}

namespace kasatest {

inline QDate bugun() {
    return QDate(2024, 3, 15);
}

// The settings tab as the list reads it: only the working period.
class DonemAyarlari : public core::AyarKaynagi {
public:
    QDate baslangic{2023, 9, 11};
    QDate bitis{2024, 6, 14};
    QString ayarMetni(int) const override { return {}; }
    QDate ayarTarihi(int i) const override { return i == 10 ? baslangic : i == 11 ? bitis : QDate(); }
    bool ayarIsareti(const QString&) const override { return false; }
    int harfDonusumSecimi() const override { return 0; }
    QString kapakKlasoruMetni() const override { return {}; }
    QString ek1Metni() const override { return {}; }
};

class KasaTesti : public ::testing::Test, protected testdestek::TestOrtami {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ortamKur(QDateTime(bugun(), QTime(10, 30))));
        core::Ayarlar::kaynakAyarla(&m_ayarlar);
        core::yoneticiMi = false;
        core::kullaniciYetki.fill(false);
        core::kullaniciYetki[4] = true;
        core::kullaniciYetki[8] = true;
        core::kullaniciGorunen = QStringLiteral("Ali Veli(ali)");
    }
    void TearDown() override {
        ortamKaldir();
        core::Ayarlar::kaynakAyarla(nullptr);
        core::kullaniciYetki.fill(false);
        core::kullaniciGorunen.clear();
    }

    // Books one kasa row and answers its id.
    static int kasaEkle(double miktar, const QDate& tarih, const QString& girdi = QStringLiteral("Girdi"),
                        const QString& bilgi = QStringLiteral("Ayşe Yılmaz Gecikme Bedeli Tahsilatı"),
                        const QString& tahsileden = QStringLiteral("Ali Veli(ali)")) {
        calistir(QStringLiteral("insert into kasa (miktar, girdi, tahsileden, tarih, bilgi) values (?, ?, ?, ?, ?)"),
                 {miktar, girdi, tahsileden, tarih, bilgi});
        return tek(QStringLiteral("select max(id) from kasa")).toInt();
    }
    static int sifirlamaEkle(double miktar, const QDate& tarih) {
        return kasaEkle(miktar, tarih, QStringLiteral("Çıktı"), QStringLiteral("Kasa Sıfırlama İşlemi"));
    }

    DonemAyarlari m_ayarlar;
};

} // namespace kasatest
