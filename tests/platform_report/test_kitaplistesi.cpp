// The book list design on paper: exported to PDF and read back with the poppler tools.
#include "kitaplistesifikstur.h"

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

QString calistir(const QString& program, const QStringList& argumanlar) {
    QProcess p;
    p.start(program, argumanlar);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Kelime {
    double x0, y0, x1, y1;
    QString metin;
};

// The words of page 1 as pdftotext places them, in points from the page's top-left corner.
std::vector<Kelime> ilkSayfaKelimeleri(const QString& pdf) {
    const QString html = calistir("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    static const QRegularExpression desen(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Kelime> sonuc;
    for (auto it = desen.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString metin = m.captured(5);
        metin.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
        sonuc.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), metin});
    }
    return sonuc;
}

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
    const std::vector<Kelime> kelimeler = ilkSayfaKelimeleri(pdf);
    ASSERT_FALSE(kelimeler.empty());

    // Every text the design puts on page 1 starts within 1 pt across and 2 pt down of its place.
    int denetlenen = 0;
    for (const rapor::CizilenOge& o : r->sayfaIcerigi(1)) {
        if (o.metin.isEmpty()) continue;
        const rapor::Kontrol& k = r->kontrol(o.bant, o.ad);
        const double en = QFontMetricsF(rapor::yaziTipi(k.yazi)).horizontalAdvance(o.metin);
        double x = o.kutu.left() + 15;
        if (k.hiza == rapor::Hizalama::Sag) x = o.kutu.left() + k.genislik - 15 - en;
        if (k.hiza == rapor::Hizalama::Orta) x = o.kutu.left() + (k.genislik - en) / 2;
        const double beklenenX = x / 20.0, beklenenY = o.kutu.top() / 20.0;
        const QString ilkKelime = o.metin.split(u' ', Qt::SkipEmptyParts).value(0);
        const Kelime* enYakin = nullptr;
        double uzaklik = 1e9;
        for (const Kelime& w : kelimeler) {
            if (w.metin != ilkKelime) continue;
            const double u = std::abs(w.x0 - beklenenX) + std::abs(w.y0 - beklenenY);
            if (u < uzaklik) {
                uzaklik = u;
                enYakin = &w;
            }
        }
        ASSERT_NE(enYakin, nullptr) << o.ad.toStdString() << " \"" << ilkKelime.toStdString() << "\" not in the PDF";
        EXPECT_NEAR(enYakin->x0, beklenenX, 1.0) << o.ad.toStdString() << " " << o.metin.toStdString();
        EXPECT_NEAR(enYakin->y0, beklenenY, 2.0) << o.ad.toStdString() << " " << o.metin.toStdString();
        ++denetlenen;
    }
    EXPECT_GT(denetlenen, 60);
    // What the binding and the engine filled in.
    QStringList hepsi;
    for (const Kelime& w : kelimeler) hepsi << w.metin;
    const QString sayfa = hepsi.join(u' ');
    EXPECT_TRUE(sayfa.contains("Tarih:15.03.2024")) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains("Toplam 5 adet kayıt listelendi-15.03.2024 14:05")) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains("Toplam Kitap Sayısı: 11")) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains("Sayfa No: 1 / 1")) << sayfa.toStdString();
    EXPECT_TRUE(sayfa.contains("Kürk Mantolu Madonna")) << sayfa.toStdString();

    // Landscape A4 and only the program's fonts.
    const QString bilgi = calistir("pdfinfo", {pdf});
    EXPECT_TRUE(bilgi.contains(QRegularExpression(R"(Page size:\s+84[12][.\d]* x 595[.\d]* pts \(A4\))"))) << bilgi.toStdString();
    const QString yazilar = calistir("pdffonts", {pdf});
    const QStringList satirlar = yazilar.split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(satirlar.isEmpty());
    for (const QString& s : satirlar)
        EXPECT_TRUE(s.contains("LiberationSans") || s.contains("DejaVuSans")) << s.toStdString();

    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (!klasor.isEmpty()) {
        QDir().mkpath(klasor);
        calistir("pdftoppm", {"-png", "-r", "110", "-f", "1", "-l", "1", "-singlefile", pdf,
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
