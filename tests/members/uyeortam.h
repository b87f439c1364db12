#pragma once
// A home of its own for each member test: the program's schema, a registry store, a fixed clock, a logged-in
// user, and helpers that add and read uye rows directly.
#include "core/ayarlar.h"
#include "core/metin.h"
#include "core/oturum.h"
#include "support/testortami.h"

#include <QApplication>
#include <QDate>
#include <QTimer>
#include <functional>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace uyetest {

// A settings source with every check box unticked except those named.
class TestAyarlari : public core::AyarKaynagi {
public:
    QStringList isaretliler;
    QString ayarMetni(int) const override { return {}; }
    QDate ayarTarihi(int) const override { return {}; }
    bool ayarIsareti(const QString& kutuAdi) const override { return isaretliler.contains(kutuAdi); }
    int harfDonusumSecimi() const override { return 0; }
    QString kapakKlasoruMetni() const override { return {}; }
    QString ek1Metni() const override { return {}; }
};

class UyeOrtami : public ::testing::Test, protected testdestek::TestOrtami {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ortamKur(QDateTime(QDate(2024, 3, 15), QTime(10, 30))));
        core::kullaniciGorunen = QStringLiteral("Ayşe Yılmaz(ayse)");
        core::yoneticiMi = true;
        core::harfModu = 3;
        core::Ayarlar::kaynakAyarla(&m_ayarlar);
    }
    void TearDown() override {
        ortamKaldir();
        core::Ayarlar::kaynakAyarla(nullptr);
        core::kullaniciGorunen.clear();
        core::yoneticiMi = false;
        core::harfModu = 0;
    }

    // Adds a member and answers its id.
    qint32 uyeEkle(const QString& numara, const QString& ad = QStringLiteral("Ali"), const QString& tc = QString(),
                   bool arsiv = false, bool silindi = false, const QVariant& bitis = QDate(2025, 6, 30)) {
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, tckimlik, arsiv, silindi, aktif, bayan, "
                                "bitis, isaretli, profilId) values (?, ?, 'Kaya', '9-A', ?, ?, ?, true, false, ?, "
                                "false, 0)"),
                 {numara, ad, tc, arsiv, silindi, bitis});
        return tek(QStringLiteral("select max(id) from uye")).toInt();
    }

    // The columns of one member row.
    QVariantMap satir(qint32 id) {
        const QList<QVariantMap> bulunan = satirlar(QStringLiteral("select * from uye where id=?"), {id});
        return bulunan.isEmpty() ? QVariantMap() : bulunan.first();
    }

    // Runs f once the named window is shown modally (inside its exec()).
    static void modaldeyken(const char* ad, std::function<void()> f) {
        auto* bekci = new QTimer(qApp);
        QObject::connect(bekci, &QTimer::timeout, qApp, [bekci, ad, f = std::move(f)] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != QLatin1String(ad)) return;
            bekci->stop();
            bekci->deleteLater();
            f();
        });
        bekci->start(5);
    }

    int uyeSayisi() { return static_cast<int>(sutun(QStringLiteral("select id from uye")).size()); }

    TestAyarlari m_ayarlar;
};

} // namespace uyetest
