// The label sheet printed through the print preview: texts, barcode digits and cells where the design puts
// them on the PDF, pages of a job, blank labels, the sample sheet, the paper of the design; bars on an image.
#include "booklabels/etiketpencereleri.h"
#include "booklabels/frmbarkodrpr.h"
#include "reports/frmraporortami.h"
#include "sahtetasarim.h"
#include "support/pdfokuma.h"

#include "core/ean13.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>

namespace {

class FrmBarkodRprTest : public raportest::FrmRaporOrtami {
protected:
    void SetUp() override {
        FrmRaporOrtami::SetUp();
        etiket::etiketPencereleriniKaydet();
        core::Pencereler::kaydet(QStringLiteral("frmBarkodYap"), [] { return new SahteTasarim; });
        core::Pencereler::kaydet(QStringLiteral("frmBarkodUye"), [] { return new SahteTasarim; });
        // The 60 × 30 design on A4, margins 10 and gaps 5 millimetres: 3 × 8 a page.
        a4(10771, 15703);
    }
    static void a4(int alanEn, int alanBoy) {
        core::sayfaEn = 11905;
        core::sayfaBoy = 16837;
        core::baskiAlanEn = alanEn;
        core::baskiAlanBoy = alanBoy;
    }
    static SahteTasarim* tasarim(const char* ad = "frmBarkodYap") {
        return dynamic_cast<SahteTasarim*>(core::Pencereler::pencere(QString::fromLatin1(ad)));
    }
    static frmBarkodRpr* sheet() { return qobject_cast<frmBarkodRpr*>(onizleme()->sayfa()); }
    // The words of a printed page with their places in twips.
    static std::vector<testdestek::PdfKelimesi> kelimeler(const QString& pdf) {
        auto k = testdestek::pdfKelimeleri(pdf, 1);
        for (auto& w : k) {
            w.x0 *= 20;
            w.x1 *= 20;
            w.y0 *= 20;
            w.y1 *= 20;
        }
        return k;
    }
};

// The digits printed under the barcode of the cell whose box starts at (sol, ust), joined.
QString rakamlar(const std::vector<testdestek::PdfKelimesi>& k, double sol, double ust) {
    std::vector<std::pair<double, QString>> r;
    for (const auto& w : k)
        if (std::abs(w.y0 - (ust + 700)) < 10 && w.x0 > sol && w.x0 < sol + 1815 && w.metin.size() == 1 &&
            w.metin.at(0).isDigit())
            r.push_back({w.x0, w.metin});
    std::sort(r.begin(), r.end());
    QString s;
    for (const auto& [x, d] : r) s += d;
    return s;
}

// The words of a text, with their places.
std::vector<testdestek::PdfKelimesi> bul(const std::vector<testdestek::PdfKelimesi>& k, const QString& metin) {
    std::vector<testdestek::PdfKelimesi> r;
    for (const auto& w : k)
        if (w.metin == metin) r.push_back(w);
    return r;
}

TEST_F(FrmBarkodRprTest, The60x30DesignPutsEveryCellWhereTheDesignSays) {
    SahteTasarim* t = tasarim();
    t->kitap(QStringLiteral("1"), QStringLiteral("0000000000017"), QStringLiteral("Çalıkuşu"), 4);
    core::sayfaSayisi = 1;
    core::onizlemeIste(QStringLiteral("barkodBaskiOnizle"));
    yazdir({dosya("a.pdf")});
    const auto k = kelimeler(dosya("a.pdf"));
    EXPECT_TRUE(testdestek::aracCalistir(QStringLiteral("pdfinfo"), {dosya("a.pdf")}).contains(QStringLiteral("595 x 842 pts")));
    testdestek::yazilariDenetle(dosya("a.pdf"));

    // Cells 1 and 2 in row 1, cell 4 (row 2) under cell 1: 566, 4249; 566, 2548.
    const double barkodKaymasi = 793; // (3401 - 1815) / 2
    EXPECT_EQ(rakamlar(k, 566 + barkodKaymasi, 566), QStringLiteral("000000000178"));
    EXPECT_EQ(rakamlar(k, 4249 + barkodKaymasi, 566), QStringLiteral("000000000178"));
    EXPECT_EQ(rakamlar(k, 7932 + barkodKaymasi, 566), QStringLiteral("000000000178"));
    EXPECT_EQ(rakamlar(k, 566 + barkodKaymasi, 2548), QStringLiteral("000000000178"));
    EXPECT_EQ(rakamlar(k, 4249 + barkodKaymasi, 2548), QString()) << "four labels: cell 5 is not laid out";
    const auto yazilar = bul(k, QStringLiteral("Çalıkuşu"));
    ASSERT_EQ(yazilar.size(), 4u);
    // The text is centred in its area (100 twips in, 200 narrower than the label), at its top under the barcode.
    const double ilkSol = 4249 + 100, ilkEn = 3401 - 200;
    EXPECT_NEAR((yazilar[1].x0 + yazilar[1].x1) / 2, ilkSol + ilkEn / 2, 20);
    EXPECT_NEAR(yazilar[1].y0, 566 + 975, 20);
    EXPECT_NEAR(yazilar[3].y0, 2548 + 975, 20);
    EXPECT_NEAR(yazilar[3].x0, yazilar[0].x0, 2);
    // The first digit stands 150 twips into the barcode box (after a blank of the digit's text).
    const auto ilk = std::min_element(k.begin(), k.end(), [](const auto& a, const auto& b) { return a.x0 < b.x0; });
    EXPECT_NEAR(ilk->x0, 566 + barkodKaymasi + 150, 60);
}

TEST_F(FrmBarkodRprTest, PagesOfAJobBlankLabelsAndOneColumn) {
    // 2 × 5 = 10 a page and 25 labels: page 3 holds labels 21 to 25 in its first five cells.
    a4(2 * 3401 + 283, 5 * 1700 + 4 * 283);
    SahteTasarim* t = tasarim();
    t->kitap(QStringLiteral("1"), QStringLiteral("0000000000001"), QStringLiteral("Birinci"), 12);
    t->kitap(QStringLiteral("2"), QStringLiteral("0000000000002"), QStringLiteral("İkinci"), 13);
    core::sayfaSayisi = 3;
    core::onizlemeIste(QStringLiteral("barkodBaskiOnizle"));
    yazdir({dosya("p1.pdf"), dosya("p2.pdf"), dosya("p3.pdf")});
    EXPECT_EQ(bul(kelimeler(dosya("p1.pdf")), QStringLiteral("Birinci")).size(), 10u);
    EXPECT_EQ(bul(kelimeler(dosya("p2.pdf")), QStringLiteral("Birinci")).size(), 2u);
    EXPECT_EQ(bul(kelimeler(dosya("p2.pdf")), QStringLiteral("İkinci")).size(), 8u);
    const auto k3 = kelimeler(dosya("p3.pdf"));
    const auto son = bul(k3, QStringLiteral("İkinci"));
    ASSERT_EQ(son.size(), 5u);
    EXPECT_NEAR(son.back().y0, 566 + 2 * 1982 + 975, 20) << "label 25 is in cell 5, row 3";
    EXPECT_EQ(rakamlar(k3, 566 + 793, 566), QStringLiteral("000000000024"));
    EXPECT_EQ(sheet()->duzen().hucreler.size(), 5);

    // A ticked blank row of 3 first: the first real label is in cell 4.
    core::Pencereler::kaldir(QStringLiteral("frmBarkodYap"));
    a4(10771, 15703);
    t = tasarim();
    t->satirlar << QStringList{"0", "-------", "-------", "-------", "-------", "-------", "-------", "-------", "3", "R", "Sil"};
    t->miktar = 3;
    t->kitap(QStringLiteral("9"), QStringLiteral("0000000000123"), QStringLiteral("Kuyucaklı"), 1);
    core::sayfaSayisi = 1;
    core::onizlemeIste(QStringLiteral("barkodBaskiOnizle"));
    yazdir({dosya("b.pdf")});
    auto k = kelimeler(dosya("b.pdf"));
    ASSERT_EQ(bul(k, QStringLiteral("Kuyucaklı")).size(), 1u);
    EXPECT_NEAR(bul(k, QStringLiteral("Kuyucaklı"))[0].y0, 2548 + 975, 20);
    EXPECT_EQ(rakamlar(k, 566 + 793, 566), QString());
    EXPECT_EQ(rakamlar(k, 566 + 793, 2548), QStringLiteral("000000001236"));

    // One column: every label straight below the previous one.
    a4(4000, 3 * 1983);
    t->satirlar.clear();
    t->miktar = 0;
    t->kitap(QStringLiteral("9"), QStringLiteral("0000000000123"), QStringLiteral("Kuyucaklı"), 3);
    core::onizlemeIste(QStringLiteral("barkodBaskiOnizle"));
    yazdir({dosya("c.pdf")});
    k = kelimeler(dosya("c.pdf"));
    const auto uc = bul(k, QStringLiteral("Kuyucaklı"));
    ASSERT_EQ(uc.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(uc[i].y0, 566 + i * 1982 + 975, 20);
        EXPECT_NEAR(uc[i].x0, uc[0].x0, 2);
    }
}

TEST_F(FrmBarkodRprTest, TheSampleSheetNumbersItsCellsAndAnA3DesignPrintsOnA3) {
    SahteTasarim* t = tasarim();
    t->sablon = QStringLiteral("[K] [E]");
    core::sayfaSayisi = 1;
    core::onizlemeIste(QStringLiteral("barkodOnizle"));
    yazdir({dosya("o.pdf")});
    auto k = kelimeler(dosya("o.pdf"));
    EXPECT_EQ(rakamlar(k, 566 + 793, 566), QStringLiteral("000000000017"));
    EXPECT_EQ(rakamlar(k, 7932 + 793, 566 + 7 * 1982), QStringLiteral("000000000246")); // cell 24
    EXPECT_EQ(bul(k, QStringLiteral("Ortaokulu")).size(), 24u);
    EXPECT_EQ(bul(k, QStringLiteral("Adı")).size(), 24u);

    // A3 paper (16837 × 23811 twips): the lowest row, far below the end of an A4 sheet, is on the page.
    core::sayfaEn = 16837;
    core::sayfaBoy = 23811;
    core::baskiAlanEn = 16837 - 1132;
    core::baskiAlanBoy = 23811 - 1132;
    core::onizlemeIste(QStringLiteral("barkodOnizle"));
    ASSERT_EQ(sheet()->duzen().sutunSayisi, 4);
    ASSERT_EQ(sheet()->duzen().satirSayisi, 11);
    yazdir({dosya("a3.pdf")});
    EXPECT_TRUE(testdestek::aracCalistir(QStringLiteral("pdfinfo"), {dosya("a3.pdf")}).contains(QStringLiteral("842 x 1191 pts")));
    k = kelimeler(dosya("a3.pdf"));
    EXPECT_EQ(rakamlar(k, 566 + 3 * 3683 + 793, 566 + 10 * 1982), QStringLiteral("000000000444")); // cell 44
}

TEST_F(FrmBarkodRprTest, MemberLabelsPrintOnTheirDesignsPaperToo) {
    SahteTasarim* t = tasarim("frmBarkodUye");
    t->sablon = QStringLiteral("[U]\r\n[S]");
    t->uye(QStringLiteral("5"), QStringLiteral("0000000000042"), QStringLiteral("Ayşe"), QStringLiteral("Öztürk"),
           QStringLiteral("7-A"), 2);
    core::sayfaEn = 8390; // A5
    core::sayfaBoy = 11905;
    core::sayfaSayisi = 1;
    core::onizlemeIste(QStringLiteral("barkodBaskiOnizleUye"));
    yazdir({dosya("u.pdf")});
    EXPECT_TRUE(testdestek::aracCalistir(QStringLiteral("pdfinfo"), {dosya("u.pdf")}).contains(QStringLiteral("420 x 595 pts")));
    const auto k = kelimeler(dosya("u.pdf"));
    ASSERT_EQ(bul(k, QStringLiteral("Öztürk")).size(), 2u);
    EXPECT_NEAR(bul(k, QStringLiteral("Öztürk"))[0].y0, 566 + 975, 20);
    EXPECT_NEAR(bul(k, QStringLiteral("7-A"))[0].y0, 566 + 975 + 184, 30) << "the second line of the text";
    EXPECT_EQ(rakamlar(k, 566 + 793, 566), QStringLiteral("000000000420"));
}

TEST_F(FrmBarkodRprTest, BarsStandOnTheFifteenTwipGridOfTheirBox) {
    SahteTasarim* t = tasarim();
    t->kitap(QStringLiteral("1"), QStringLiteral("0000000000017"), QStringLiteral("Çalıkuşu"), 1);
    core::sayfaSayisi = 1;
    core::onizlemeIste(QStringLiteral("barkodBaskiOnizle"));
    // Three pixels a module: the sheet drawn at 5 twips a pixel.
    QImage resim(11905 / 5, 16837 / 5, QImage::Format_RGB32);
    resim.fill(Qt::white);
    {
        QPainter p(&resim);
        p.scale(1 / 5.0, 1 / 5.0);
        sheet()->sayfaCiz(p);
    }
    QString code = QStringLiteral("17");
    const QString tam = core::ean13Tamamla(code);
    const int ilk = tam.at(0).digitValue();
    // The expected modules: guards, then each digit's seven, the centre guard between the halves.
    QString beklenen = QStringLiteral("101");
    for (int p = 1; p <= 12; ++p) {
        if (p == 7) beklenen += QStringLiteral("01010");
        for (int m = 1; m <= 7; ++m)
            beklenen += core::barkodModulRengi(ilk, tam.at(p).digitValue(), p, m, Qt::white) == QColor(Qt::black) ? u'1' : u'0';
    }
    beklenen += QStringLiteral("101");
    ASSERT_EQ(beklenen.size(), 95);
    const double kutuSol = 566 + 793, y = 566 + 400;
    QString okunan;
    for (int m = 0; m < 95; ++m) {
        const QPoint orta(qRound((kutuSol + 135 + 15 * m + 7.5) / 5), qRound(y / 5));
        okunan += qGray(resim.pixel(orta)) < 128 ? u'1' : u'0';
    }
    EXPECT_EQ(okunan, beklenen);
    // Left of the first module and right of the last the box is white.
    EXPECT_GT(qGray(resim.pixel(qRound((kutuSol + 130) / 5), qRound(y / 5))), 128);
    EXPECT_GT(qGray(resim.pixel(qRound((kutuSol + 1565) / 5), qRound(y / 5))), 128);
}

TEST_F(FrmBarkodRprTest, PicturesOfThePreviewWithALabelPageAndTheSampleSheet) {
    SahteTasarim* t = tasarim();
    t->sablon = QStringLiteral("[K]\r\n[E] / [Y]");
    t->kitap(QStringLiteral("1"), QStringLiteral("0000000000017"), QStringLiteral("Çalıkuşu"), 5, true,
             QStringLiteral("Reşat Nuri Güntekin"));
    t->kitap(QStringLiteral("2"), QStringLiteral("0000000000125"), QStringLiteral("İnce Memed"), 4, true,
             QStringLiteral("Yaşar Kemal"));
    core::sayfaSayisi = 1;
    core::onizlemeIste(QStringLiteral("barkodBaskiOnizle"));
    frmRapor* w = onizleme();
    w->showNormal();
    w->resize(1100, 760);
    QCoreApplication::processEvents();
    resimKaydet(w->grab().toImage(), QStringLiteral("etiket_onizleme_sayfa.png"));
    resimKaydet(sheet()->grab().toImage(), QStringLiteral("etiket_sayfa.png"));
    core::onizlemeIste(QStringLiteral("barkodOnizle"));
    w->showNormal();
    w->resize(1100, 760);
    QCoreApplication::processEvents();
    resimKaydet(w->grab().toImage(), QStringLiteral("etiket_onizleme_ornek.png"));
}

} // namespace
