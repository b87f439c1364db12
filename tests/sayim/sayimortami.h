/*
 * Builds each test on a fresh environment and session state, then undoes it in TearDown so no
 * global leaks into the next test. SetUp starts the environment with a fixed moment, points the
 * settings at m_ayarlar, grants every right, registers the count windows and only then creates the
 * recorder. The insert helpers each add one row and return it by reading back max(id).
 */
#pragma once
// A test home for the stock count and the class promotion: its own database, registry store and fixed clock, a
// logged-in administrator, every box answered and recorded, the windows registered, and helpers that add titles,
// copies and members.
#include "bulk/sayim/sayimpencereleri.h"
#include "core/ayarlar.h"
#include "core/kalicilik.h"
#include "core/oturum.h"
#include "platform/ui/uikaydedici.h"
#include "support/testortami.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>

namespace sayimtest {

// Gives fixed answers: empty texts, no flags, choice 0, and dates taken from platform::Clock, so
// they follow the clock the environment sets.
class TestAyarlari : public core::AyarKaynagi {
public:
    QString ayarMetni(int) const override { return {}; }
    QDate ayarTarihi(int) const override { return platform::Clock::today(); }
    bool ayarIsareti(const QString&) const override { return false; }
    int harfDonusumSecimi() const override { return 0; }
    QString kapakKlasoruMetni() const override { return {}; }
    QString ek1Metni() const override { return {}; }
};

class SayimOrtami : public ::testing::Test, protected testdestek::TestOrtami {
protected:
    void SetUp() override {
        // Under ASSERT_NO_FATAL_FAILURE, a fatal failure inside ortamKur ends SetUp at once.
        ASSERT_NO_FATAL_FAILURE(ortamKur(QDateTime(QDate(2024, 6, 14), QTime(16, 45, 30))));
        core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
        // Only the address of the member is stored, so TearDown must set it back to nullptr before
        // the fixture is destroyed.
        core::Ayarlar::kaynakAyarla(&m_ayarlar);
        core::yoneticiMi = true;
        core::kullaniciYetki.fill(true);
        core::kullaniciGorunen = QStringLiteral("Ayşe Yılmaz (ayse)");
        sayim::sayimPencereleriniKaydet();
        m_ui = std::make_unique<platform::UiKaydedici>();
    }
    void TearDown() override {
        // Released first, the reverse of SetUp's order.
        m_ui.reset();
        ortamKaldir();
        core::Ayarlar::kaynakAyarla(nullptr);
        core::yoneticiMi = false;
        core::kullaniciYetki.fill(false);
        core::kullaniciGorunen.clear();
    }

    // A title; silinecek as given (an invalid value leaves it Null).
    int kitapEkle(const QString& barkod, const QString& adi, const QVariant& silinecek = 0, bool silindi = false) {
        // An invalid QVariant becomes a typed Int null, so kitapEkle(b, a, QVariant()) stores Null
        // while the default stores 0.
        calistir(QStringLiteral("insert into kitap (barkod, adi, yazari, turu, dolap, silindi, silinecek) "
                                "values (?, ?, 'Yazar', 'Roman', 'D1', ?, ?)"),
                 {barkod, adi, silindi, silinecek.isValid() ? silinecek : QVariant(QMetaType(QMetaType::Int))});
        // max(id) is the row just inserted, as long as ids only grow.
        return tek(QStringLiteral("select max(id) from kitap")).toInt();
    }
    int kopyaEkle(int kitapId, const QString& kodnum, bool odunc = false, bool kayip = false, bool sayildi = false,
                  bool silindi = false) {
        calistir(QStringLiteral("insert into kodlist (kitapId, kodnum, odunc, kayip, sayimlistesi, silindi) "
                                "values (?, ?, ?, ?, ?, ?)"),
                 {kitapId, kodnum, odunc, kayip, sayildi, silindi});
        return tek(QStringLiteral("select max(id) from kodlist")).toInt();
    }
    int uyeEkle(const QString& sinif, bool arsiv = false, bool silindi = false) {
        // ++m_numara gives 101, then 102 and so on, so member numbers never repeat within a test.
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, arsiv, silindi) values (?, 'Ad', 'Soyad', "
                                "?, ?, ?)"),
                 {QString::number(++m_numara), sinif, arsiv, silindi});
        return tek(QStringLiteral("select max(id) from uye")).toInt();
    }
    // The ids of the counted copies, ascending.
    static QList<int> sayilanlar() {
        QList<int> l;
        // sayimlistesi=true marks a copy as counted.
        for (const QVariant& v : sutun(QStringLiteral("select id from kodlist where sayimlistesi=true order by id")))
            l << v.toInt();
        return l;
    }

    TestAyarlari m_ayarlar;
    std::unique_ptr<platform::UiKaydedici> m_ui;
    int m_numara = 100;
};

} // namespace sayimtest
