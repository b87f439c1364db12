// The book list design on paper: exported to PDF and read back with the poppler tools.
#include "kitaplistesifikstur.h"
#include "support/pdfokuma.h"

#include "platform/clock/clock.h"
#include "platform/report/onizlemeyuzeyi.h"
#include "platform/report/yazdirma.h"
#include "platform/report/yazitipleri.h"
#include "platform/ui/uikaydedici.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

class KitapListesiKagitta : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(14, 5)));
        ASSERT_TRUE(m_klasor.isValid());
    }
    void TearDown() override { platform::Clock::reset(); }
    QTemporaryDir m_klasor;
};

} // namespace

TEST_F(KitapListesiKagitta, MetinlerTasarimdakiYerlerindeYazilarLiberation) {
    auto r = testdestek::bagliKitapListesi(5);
    const QString pdf = m_klasor.filePath("rprKitapList.pdf");
    {
        platform::UiKaydedici ui;
        ui.answerText(pdf);
        ASSERT_TRUE(rapor::disaAktar(*r));
    }
    ASSERT_EQ(r->sayfaSayisi(), 1);
    const auto kelimeler = testdestek::pdfKelimeleri(pdf, 1);
    ASSERT_FALSE(kelimeler.empty());
    EXPECT_GT(testdestek::yerleriDenetle(*r, 1, kelimeler), 60);
    // What the binding and the engine filled in.
    const QString sayfa = testdestek::pdfMetni(kelimeler);
    for (const char* metin : {"Tarih:15.03.2024", "Toplam 5 adet kayıt listelendi-15.03.2024 14:05",
                              "Toplam Kitap Sayısı: 11", "Sayfa No: 1 / 1", "Kürk Mantolu Madonna"})
        EXPECT_TRUE(sayfa.contains(QString::fromUtf8(metin))) << metin << " in " << sayfa.toStdString();

    // Landscape A4 and only the program's fonts.
    const QString bilgi = testdestek::aracCalistir("pdfinfo", {pdf});
    EXPECT_TRUE(bilgi.contains(QRegularExpression(R"(Page size:\s+84[12][.\d]* x 595[.\d]* pts \(A4\))"))) << bilgi.toStdString();
    testdestek::yazilariDenetle(pdf);

    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (!klasor.isEmpty()) {
        QDir().mkpath(klasor);
        testdestek::aracCalistir("pdftoppm", {"-png", "-r", "110", "-f", "1", "-l", "1", "-singlefile", pdf,
                              QDir(klasor).filePath("rapor_rprKitapList")});
    }
}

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
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (!klasor.isEmpty()) {
        QDir().mkpath(klasor);
        yuzey.grab().save(QDir(klasor).filePath("onizleme_rprKitapList.png"));
    }
}
