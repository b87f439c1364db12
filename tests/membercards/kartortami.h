#pragma once
// What the identity-card tests share: a test home with a fixed clock, every box answered and recorded, the
// card windows, the print preview and the finder registered, members put in directly, and the artifacts
// folder for pictures.
#include "core/frmara.h"
#include "core/onizleme.h"
#include "core/pencereler.h"
#include "membercards/frmuyekimlik.h"
#include "membercards/kartpencereleri.h"
#include "platform/ui/uikaydedici.h"
#include "reports/raporpencereleri.h"
#include "support/testortami.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace karttest {

class KartOrtami : public ::testing::Test, protected testdestek::TestOrtami {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ortamKur(QDateTime(QDate(2024, 3, 15), QTime(14, 5))));
        core::sayfaSayisi = 0;
        core::aktifSayfa = 1;
        core::aramaPenceresiniKaydet();
        raporlar::raporPencereleriniKaydet();
        uyekartlari::kartPencereleriniKaydet();
        m_ui = std::make_unique<platform::UiKaydedici>();
    }
    void TearDown() override {
        m_ui.reset();
        ortamKaldir();
    }

    // A member row; answers its id.
    static int uye(const QString& numara, const QString& ad, const QString& soyadi, const QString& sinif = QStringLiteral("5-A"),
                   bool arsiv = false, bool isaretli = false, const QString& tc = QStringLiteral("12345678901")) {
        calistir(QStringLiteral("insert into uye (numara, tckimlik, ad, soyadi, sinif, silindi, arsiv, isaretli) "
                                "values (?, ?, ?, ?, ?, false, ?, ?)"),
                 {numara, tc, ad, soyadi, sinif, arsiv, isaretli});
        return tek(QStringLiteral("select max(id) from uye")).toInt();
    }

    // The designer, opened as the main window opens it.
    static frmUyeKimlik* tasarimci() {
        auto* w = core::Pencereler::pencere<frmUyeKimlik>(QStringLiteral("frmUyeKimlik"));
        w->sinifBeklemesiMs = 0;
        w->show();
        return w;
    }

    static void resimKaydet(const QImage& resim, const QString& ad) {
        const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
        if (klasor.isEmpty()) return;
        QDir().mkpath(klasor);
        EXPECT_TRUE(resim.save(QDir(klasor).filePath(ad)));
    }

    std::unique_ptr<platform::UiKaydedici> m_ui;
};

} // namespace karttest
