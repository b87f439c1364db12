// The book list design on paper: exported to PDF and read back with the poppler tools.
#include "kitaplistesifikstur.h"
#include "pdfdenetimi.h"

#include "platform/report/onizlemeyuzeyi.h"
#include "platform/report/yazdirma.h"
#include "platform/ui/uikaydedici.h"

#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QToolButton>
#include <QLabel>
#include <gtest/gtest.h>

using KitapListesiKagitta = testdestek::KagitTesti<>;

// Five bound rows fit on one landscape page, so every text the design puts on page 1 can be
// checked against the exported PDF. The test also checks the values that the binding and the
// engine filled in, the paper size and the embedded fonts.
TEST_F(KitapListesiKagitta, MetinlerTasarimdakiYerlerindeYazilarLiberation) {
    auto r = testdestek::bagliKitapListesi(5);
    const QString pdf = m_klasor.filePath("rprKitapList.pdf");
    {
        // The recorder gives pdf to the export as its typed answer, so the file lands in the
        // test's own folder; the inner block ends the recorder as soon as the export returns.
        platform::UiKaydedici ui;
        ui.answerText(pdf);
        ASSERT_TRUE(rapor::disaAktar(*r));
    }
    ASSERT_EQ(r->sayfaSayisi(), 1);
    const auto kelimeler = testdestek::ilkSayfaKelimeleri(pdf);
    ASSERT_FALSE(kelimeler.empty());
    // The count covers only texts whose first word was found in the PDF, so a drop to 60 or below
    // means words went missing from page 1.
    EXPECT_GT(testdestek::metinYerleriniDenetle(*r, kelimeler), 60);

    // What the binding and the engine filled in.
    const QString sayfa = testdestek::ilkSayfaMetni(kelimeler);
    EXPECT_TRUE(sayfa.contains("Tarih:15.03.2024")) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains("Toplam 5 adet kayıt listelendi-15.03.2024 14:05")) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains("Toplam Kitap Sayısı: 11")) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains("Sayfa No: 1 / 1")) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains("Kürk Mantolu Madonna")) << sayfa.toStdString();

    // Landscape A4 and only the program's fonts.
    const QString bilgi = testdestek::aracCalistir(QStringLiteral("pdfinfo"), {pdf});
    // 842 by 595 points is A4 lying on its long side; the pattern accepts 841 or 842 and any
    // decimals on either number.
    EXPECT_TRUE(bilgi.contains(QRegularExpression(R"(Page size:\s+84[12][.\d]* x 595[.\d]* pts \(A4\))"))) << bilgi.toStdString();
    testdestek::yaziTipleriniDenetle(pdf);
    testdestek::ilkSayfaResmi(pdf, "rapor_rprKitapList");
}

// A hundred rows give three pages. The buttons move the page label, and the next-page button is
// disabled once the last page shows.
TEST_F(KitapListesiKagitta, OnizlemeYuzeyiSayfalarVeYakinlik) {
    auto r = testdestek::bagliKitapListesi(100);
    ASSERT_EQ(r->sayfaSayisi(), 3);
    rapor::OnizlemeYuzeyi yuzey;
    yuzey.resize(1200, 800);
    yuzey.show();
    yuzey.setRapor(r.get());
    auto* sayfa = yuzey.findChild<QLabel*>("lblSayfa");
    ASSERT_NE(sayfa, nullptr);
    EXPECT_EQ(sayfa->text(), "1 / 3");
    yuzey.findChild<QToolButton*>("btnSonrakiSayfa")->click();
    EXPECT_EQ(sayfa->text(), "2 / 3");
    yuzey.findChild<QToolButton*>("btnSonSayfa")->click();
    EXPECT_EQ(sayfa->text(), "3 / 3");
    EXPECT_FALSE(yuzey.findChild<QToolButton*>("btnSonrakiSayfa")->isEnabled());
    yuzey.findChild<QToolButton*>("btnIlkSayfa")->click();
    EXPECT_EQ(yuzey.gecerliSayfa(), 1);

    auto* yakinlik = yuzey.findChild<QComboBox*>("cmbYakinlik");
    ASSERT_NE(yakinlik, nullptr);
    EXPECT_EQ(yakinlik->itemText(0), "Sayfa Genişliği");
    EXPECT_EQ(yakinlik->itemText(1), "Tam Sayfa");
    EXPECT_EQ(yakinlik->count(), 8);
    yuzey.setYakinlik(rapor::OnizlemeYuzeyi::Yakinlik::Yuzde100);
    // The scale turns twips into pixels: 1/15 at 100% is 96 pixels per inch at 1440 twips per
    // inch, and 200% doubles it.
    EXPECT_DOUBLE_EQ(yuzey.olcek(), 1.0 / 15.0);
    yuzey.setYakinlik(rapor::OnizlemeYuzeyi::Yakinlik::Yuzde200);
    EXPECT_DOUBLE_EQ(yuzey.olcek(), 2.0 / 15.0);
    yuzey.setYakinlik(rapor::OnizlemeYuzeyi::Yakinlik::TamSayfa);
    // A whole page fits in the view.
    EXPECT_LE(r->kagit().height() * yuzey.olcek(), 800);
    EXPECT_LE(r->kagit().width() * yuzey.olcek(), 1200);
    yuzey.sayfayaGit(2);
    EXPECT_EQ(sayfa->text(), "2 / 3");

    yuzey.setYakinlik(rapor::OnizlemeYuzeyi::Yakinlik::SayfaGenisligi);
    yuzey.sayfayaGit(3);
    // The page-width view of page 3 is saved for a person to look at, but only when
    // $TARVEX_ARTIFACTS is set.
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (!klasor.isEmpty()) {
        QDir().mkpath(klasor);
        yuzey.grab().save(QDir(klasor).filePath("onizleme_rprKitapList.png"));
    }
}
