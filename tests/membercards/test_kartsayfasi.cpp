// The card sheet through the print preview, printed to PDF and read back: member texts and barcodes at the
// places of the three modes, pages of the print list, the sample page, blank cards, template flags, and no
// file left behind.
#include "core/installation.h"
#include "kartortami.h"
#include "members/uyefoto.h"
#include "membercards/frmuyekartrapor.h"
#include "reports/frmrapor.h"
#include "support/pdfokuma.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <QToolBar>

namespace {

using testdestek::PdfKelimesi;

class KartSayfasiTest : public karttest::KartOrtami {
protected:
    // The temporary output directory must exist before any print is sent to it.
    void SetUp() override {
        KartOrtami::SetUp();
        ASSERT_TRUE(m_cikti.isValid());
    }
    // Returns the open print preview from the window registry; a null result means none is open.
    static frmRapor* onizleme() { return qobject_cast<frmRapor*>(core::Pencereler::varsa(QStringLiteral("frmRapor"))); }

    // Prints every page of the preview, one PDF each; answers the words of each page.
    std::vector<std::vector<PdfKelimesi>> yazdir(int sayfalar) {
        // Queues one file name per page as the print dialog's text answers, in page order. m_sayac
        // keeps names apart across prints in one test; for example, the second 3-page print writes
        // kart2_1 … kart2_3.
        QStringList dosyalar;
        for (int s = 1; s <= sayfalar; ++s) {
            dosyalar << m_cikti.filePath(QStringLiteral("kart%1_%2.pdf").arg(++m_sayac).arg(s));
            m_ui->answerText(dosyalar.last());
        }
        auto* bar = onizleme()->findChild<QToolBar*>(QStringLiteral("bar"));
        // Triggering the preview's print action uses up the queued answers.
        bar->findChild<QAction*>(QStringLiteral("yazdir"))->trigger();
        std::vector<std::vector<PdfKelimesi>> sonuc;
        for (const QString& d : dosyalar)
            sonuc.push_back(testdestek::pdfKelimeleri(d, 1));
        return sonuc;
    }
    // The words equal to metin, in reading order.
    static std::vector<PdfKelimesi> bul(const std::vector<PdfKelimesi>& kelimeler, const QString& metin) {
        std::vector<PdfKelimesi> l;
        for (const PdfKelimesi& k : kelimeler)
            if (k.metin == metin) l.push_back(k);
        return l;
    }
    // A word stands at the twip place given (its left edge within a point, its top within two).
    static void yerinde(const PdfKelimesi& k, double x, double y) {
        // Twips become points by dividing by 20; for example, 3660 twips → 183 pt.
        EXPECT_NEAR(k.x0, x / 20.0, 1.0) << k.metin.toStdString();
        EXPECT_NEAR(k.y0, y / 20.0, 2.0) << k.metin.toStdString();
    }
    // The barcode digits of a box at twip place x, y: the words printed inside the box's lower band (the digits
    // stand at y 700), left to right, make the code's twelve right-hand digits (a leading 0 is not printed).
    static void barkodYerinde(const std::vector<PdfKelimesi>& kelimeler, const QString& sagYari, double x, double y) {
        // The box is 1815 twips wide and the band runs from y + 600 to y + 975 with 2 pt of slack.
        // For example, with y 1560 the band spans 108 pt to 128.75 pt.
        std::vector<PdfKelimesi> kutuda;
        for (const PdfKelimesi& k : kelimeler)
            if (k.x0 >= x / 20.0 - 2 && k.x1 <= (x + 1815) / 20.0 + 2 && k.y0 >= (y + 600) / 20.0 &&
                k.y1 <= (y + 975) / 20.0 + 2)
                kutuda.push_back(k);
        // Sorting by left edge joins the digit groups left to right into one string.
        std::sort(kutuda.begin(), kutuda.end(), [](const PdfKelimesi& a, const PdfKelimesi& b) { return a.x0 < b.x0; });
        QString rakamlar;
        for (const PdfKelimesi& k : kutuda)
            rakamlar += k.metin;
        // Checks the expected ending and at least twelve digits.
        EXPECT_TRUE(rakamlar.endsWith(sagYari) && rakamlar.size() >= 12)
            << "box at " << x << ", " << y << " reads '" << rakamlar.toStdString() << "', expected ..."
            << sagYari.toStdString();
    }
    // Shows the preview at a fixed 900 × 1000 size before grabbing the page widget, so the saved
    // pictures have the same frame each time.
    void sayfaResmi(const QString& ad) {
        frmRapor* w = onizleme();
        w->showNormal();
        w->resize(900, 1000);
        QApplication::processEvents();
        QWidget* sayfa = w->sayfa();
        ASSERT_NE(sayfa, nullptr);
        resimKaydet(sayfa->grab().toImage(), ad);
    }

    // A PDF output directory that is removed with the fixture.
    QTemporaryDir m_cikti;
    int m_sayac = 0;
};

TEST_F(KartSayfasiTest, FrontAndBackThirteenCardsMakeThreePagesWithTheTextsOnTheDottedLines) {
    // The member's id is unused; only the stored member matters.
    const int ali = uye(QStringLiteral("123"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"), QStringLiteral("7-C"));
    frmUyeKimlik* w = tasarimci();
    w->chkBarkod()->setChecked(true);
    // A quantity of 13 for one member gives 13 cards to print.
    w->txtMiktar()->setText(QStringLiteral("13"));
    QString n = QStringLiteral("123");
    w->listeyeekle(n);
    ASSERT_EQ(w->baskimiktar(), 13);
    // The toolbar key "barkod" opens the preview, which reports 1 of 3 pages at 6 cards a page.
    w->bar_ButtonClick(QStringLiteral("barkod"));
    ASSERT_NE(onizleme(), nullptr);
    EXPECT_EQ(onizleme()->findChild<QLineEdit*>(QStringLiteral("txtSayfa"))->text(), QStringLiteral("1/3"));
    auto* sayfa = qobject_cast<frmUyeKartRapor*>(onizleme()->sayfa());
    ASSERT_NE(sayfa, nullptr);
    // The page widget is the print area in twips divided by 15: 12096 / 15 → 806 and 15552 / 15 →
    // 1036.
    EXPECT_EQ(sayfa->size(), QSize(12096 / 15, 15552 / 15));
    ASSERT_NO_FATAL_FAILURE(sayfaResmi(QStringLiteral("frmUyeKartRapor_onarka.png")));

    const auto sayfalar = yazdir(3);
    ASSERT_EQ(sayfalar.size(), 3u);
    const auto& s1 = sayfalar[0];
    const auto adlar = bul(s1, QStringLiteral("Ali"));
    ASSERT_EQ(adlar.size(), 6u);
    for (int r = 1; r <= 6; ++r) {
        // Row tops step by 2550 twips: row 1 at 240, row 2 at 2790, row 6 at 12990.
        const double T = 240 + 2550 * (r - 1);
        // Every member text starts at x 960 + 2700 = 3660, at its own offset below the row top.
        yerinde(adlar[r - 1], 960 + 2700, T + 960);
        yerinde(bul(s1, QStringLiteral("Yılmaz"))[r - 1], 960 + 2700, T + 1305);
        yerinde(bul(s1, QStringLiteral("123"))[r - 1], 960 + 2700, T + 1680);
        yerinde(bul(s1, QStringLiteral("7-C"))[r - 1], 960 + 2700, T + 1995);
        yerinde(bul(s1, QStringLiteral("12345678901"))[r - 1], 960 + 2700, T + 680);
        // The designer's default barcode place 8280, 3360 lands at x 6240 + 8280 − 6840 = 7680 and
        // y T + 1320 on each card's back.
        ASSERT_NO_FATAL_FAILURE(barkodYerinde(s1, QStringLiteral("001236"), 6240 + 8280 - 6840, T + 3360 - 2040));
    }
    EXPECT_EQ(bul(sayfalar[2], QStringLiteral("Ali")).size(), 1u) << "13 mod 6 = 1 card on the last page";
    EXPECT_EQ(bul(sayfalar[1], QStringLiteral("Ali")).size(), 6u);
    (void)ali;
}

TEST_F(KartSayfasiTest, TickedRowsRepeatByQuantityAcrossPagesAndFrontsOnlyMakeTwoColumns) {
    uye(QStringLiteral("1"), QStringLiteral("Ahmet"), QStringLiteral("A"));
    uye(QStringLiteral("2"), QStringLiteral("Bekir"), QStringLiteral("B"));
    uye(QStringLiteral("3"), QStringLiteral("Cemil"), QStringLiteral("C"));
    frmUyeKimlik* w = tasarimci();
    // Three members with quantities 4, 3 and 4.
    for (const auto& [numara, miktar] : {std::pair{"1", "4"}, std::pair{"2", "3"}, std::pair{"3", "4"}}) {
        w->txtMiktar()->setText(QString::fromLatin1(miktar));
        QString n = QString::fromLatin1(numara);
        w->listeyeekle(n);
    }
    // Unticking Bekir's row leaves 4 + 4 = 8 cards.
    w->hucreTiklandi(2, uyekartlari::UyeKartListesi::sira(7)); // B unticked
    ASSERT_EQ(w->baskimiktar(), 8);
    w->bar_ButtonClick(QStringLiteral("barkod"));
    // At 6 a page, page 1 holds Ahmet's 4 and 2 of Cemil's, and page 2 the other 2.
    auto sayfalar = yazdir(2);
    EXPECT_EQ(bul(sayfalar[0], QStringLiteral("Ahmet")).size(), 4u);
    EXPECT_EQ(bul(sayfalar[0], QStringLiteral("Cemil")).size(), 2u);
    EXPECT_EQ(bul(sayfalar[1], QStringLiteral("Cemil")).size(), 2u);
    for (const auto& s : sayfalar)
        EXPECT_TRUE(bul(s, QStringLiteral("Bekir")).empty());

    // Fronts only: 12 a page, two a row at x 960 and 6240; all eight cards on one page.
    onizleme()->close();
    w->chkSadeceOnYuz()->setChecked(true);
    w->bar_ButtonClick(QStringLiteral("barkod"));
    ASSERT_NO_FATAL_FAILURE(sayfaResmi(QStringLiteral("frmUyeKartRapor_onyuz.png")));
    sayfalar = yazdir(1);
    const auto ahmet = bul(sayfalar[0], QStringLiteral("Ahmet"));
    ASSERT_EQ(ahmet.size(), 4u);
    // The columns stand at 960 and 6240, and the second row at 2790.
    yerinde(ahmet[0], 960 + 2700, 240 + 960);
    yerinde(ahmet[1], 6240 + 2700, 240 + 960);
    yerinde(ahmet[2], 960 + 2700, 2790 + 960);
    EXPECT_EQ(bul(sayfalar[0], QStringLiteral("Cemil")).size(), 4u);
}

TEST_F(KartSayfasiTest, BacksOnlyAreMirroredMoveWithThePicturesAndSamplesCarryTheirCardNumbers) {
    frmUyeKimlik* w = tasarimci();
    w->chkBarkod()->setChecked(true);
    w->chkTalimat()->setChecked(true);
    w->txtArkaYazi()->setPlainText(QStringLiteral("Talimat metni"));
    w->chkSadeceArka()->setChecked(true);
    w->chkKlavuz()->setChecked(true);
    // The preview button opens the sample page rather than the print list.
    w->btnOnizleme_Click();
    ASSERT_NE(onizleme(), nullptr);
    ASSERT_NO_FATAL_FAILURE(sayfaResmi(QStringLiteral("frmUyeKartRapor_arkayuz.png")));
    auto* sayfa = qobject_cast<frmUyeKartRapor*>(onizleme()->sayfa());
    // With the guide ticked, one centre line runs at x 5330 from 240 to 15390.
    const auto ortalar = sayfa->sayfa().ogeler_(QStringLiteral("lineOrta"));
    ASSERT_EQ(ortalar.size(), 1);
    EXPECT_EQ(ortalar[0]->cizgi, QLineF(5330, 240, 5330, 15390));
    auto sayfalar = yazdir(1);
    const auto& s = sayfalar[0];
    // Card 1 at the right (5690), card 2 at the left (410), card 12 in row 6 at the left.
    barkodYerinde(s, QStringLiteral("000017"), 5690 + 1440, 240 + 1320);
    barkodYerinde(s, QStringLiteral("000024"), 410 + 1440, 240 + 1320);
    barkodYerinde(s, QStringLiteral("000123"), 410 + 1440, 12990 + 1320);
    // The back text moves with its back.
    const auto talimat = bul(s, QStringLiteral("Talimat"));
    ASSERT_EQ(talimat.size(), 12u);
    // Reading order puts the left back (card 2) before the right one (card 1).
    yerinde(talimat[0], 410 + 480, 240 + 150);
    yerinde(talimat[1], 5690 + 480, 240 + 150);
    // Backs only carry no member captions.
    EXPECT_TRUE(bul(s, QStringLiteral("Adı")).empty());

    // Without the back text box no back shows a text.
    onizleme()->close();
    w->chkTalimat()->setChecked(false);
    w->chkArkaplan()->setChecked(true);
    w->btnOnizleme_Click();
    sayfalar = yazdir(1);
    EXPECT_TRUE(bul(sayfalar[0], QStringLiteral("Talimat")).empty());
    EXPECT_TRUE(bul(sayfalar[0], QStringLiteral("Talimatlar")).empty());
    // With the back text off and the background on, the barcodes stand in the 6240 and 960 columns
    // instead of 5690 and 410.
    barkodYerinde(sayfalar[0], QStringLiteral("000017"), 6240 + 1440, 240 + 1320);
    barkodYerinde(sayfalar[0], QStringLiteral("000024"), 960 + 1440, 240 + 1320);
}

TEST_F(KartSayfasiTest, TheSettingsPreviewBlankCardsTemplateFlagsAndNoFileLeftBehind) {
    const int zeynep = uye(QStringLiteral("5"), QStringLiteral("Zeynep"), QStringLiteral("Kaya"));
    // A red photo saved as a JPG at the member's photo path gives the photo field something to
    // show.
    QImage foto(60, 80, QImage::Format_RGB32);
    foto.fill(Qt::red);
    QDir().mkpath(core::Installation::photoDir());
    ASSERT_TRUE(foto.save(uyeler::UyeFoto::dosyaYolu(zeynep), "JPG"));
    // Lists every file under the home directory before the designer runs.
    QStringList once;
    for (QDirIterator it(core::Installation::homeDir(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        once << it.next();
    frmUyeKimlik* w = tasarimci();
    w->chkBarkod()->setChecked(true);
    w->chkUyeFoto()->setChecked(true);
    // Adding with the blank box ticked puts one blank card first; the member follows as card 2.
    w->chkBos()->setChecked(true);
    w->btnEkle_Click();
    w->chkBos()->setChecked(false);
    QString n = QStringLiteral("5");
    w->listeyeekle(n);
    w->cmbSablon()->setCurrentIndex(13); // no TC number, no class
    w->bar_ButtonClick(QStringLiteral("barkod"));
    auto* sayfa = qobject_cast<frmUyeKartRapor*>(onizleme()->sayfa());
    ASSERT_NE(sayfa, nullptr);
    // Two cards: the blank one and Zeynep's.
    EXPECT_EQ(sayfa->sayfa().kartSayisi, 2);
    EXPECT_EQ(sayfa->sayfa().ogeler_(QStringLiteral("pean")).size(), 1) << "the blank card has no barcode";
    EXPECT_TRUE(sayfa->sayfa().ogeler_(QStringLiteral("lblTCKimlik")).isEmpty());
    EXPECT_TRUE(sayfa->sayfa().ogeler_(QStringLiteral("lblSinifi")).isEmpty());
    const auto fotolar = sayfa->sayfa().ogeler_(QStringLiteral("imgfoto"));
    ASSERT_EQ(fotolar.size(), 1) << "the member's photo; the blank card has none";
    EXPECT_EQ(fotolar[0]->kart, 2);
    // Card 2 sits in row 2, column 1, so its photo is at 960 + 555, 2790 + 840 with size 1032 ×
    // 1250.
    EXPECT_EQ(fotolar[0]->kutu, QRectF(960 + 555, 2790 + 840, 1032, 1250));
    auto sayfalar = yazdir(1);
    // The blank card prints dashes for its three fields.
    EXPECT_EQ(bul(sayfalar[0], QStringLiteral("-------")).size(), 3u) << "first name, surname, number";
    EXPECT_EQ(bul(sayfalar[0], QStringLiteral("Zeynep")).size(), 1u);
    EXPECT_TRUE(bul(sayfalar[0], QStringLiteral("12345678901")).empty());
    // Card 2's barcode reads on its back at 6240 + 1440, 2790 + 1320.
    barkodYerinde(sayfalar[0], QStringLiteral("000055"), 6240 + 1440, 2790 + 1320);

    // The sample page keeps the sample captions; without barcodes it shows none.
    onizleme()->close();
    // Template 0 with the barcode off: the sample page shows 6 cards, each with its captions and
    // no barcode.
    w->cmbSablon()->setCurrentIndex(0);
    w->chkBarkod()->setChecked(false);
    w->btnOnizleme_Click();
    sayfa = qobject_cast<frmUyeKartRapor*>(onizleme()->sayfa());
    EXPECT_EQ(sayfa->sayfa().kartSayisi, 6);
    EXPECT_TRUE(sayfa->sayfa().ogeler_(QStringLiteral("pean")).isEmpty());
    sayfalar = yazdir(1);
    EXPECT_EQ(bul(sayfalar[0], QStringLiteral("Kimlik")).size(), 6u);
    EXPECT_EQ(bul(sayfalar[0], QStringLiteral("Sınıfı")).size(), 6u);

    // "Boş Şablon Yazdır": no member texts, the barcodes still drawn.
    onizleme()->close();
    // Blank template: member texts go, barcodes stay.
    w->chkBosSablon()->setChecked(true);
    w->chkBarkod()->setChecked(true);
    w->bar_ButtonClick(QStringLiteral("barkod"));
    sayfalar = yazdir(1);
    EXPECT_TRUE(bul(sayfalar[0], QStringLiteral("Zeynep")).empty());
    barkodYerinde(sayfalar[0], QStringLiteral("000055"), 6240 + 1440, 2790 + 1320);

    onizleme()->close();
    QStringList sonra;
    for (QDirIterator it(core::Installation::homeDir(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        sonra << it.next();
    // Every file left afterwards either existed before or is a database side file ending in
    // .mdb-wal or .mdb-shm.
    for (const QString& d : sonra)
        EXPECT_TRUE(once.contains(d) || d.endsWith(QLatin1String(".mdb-wal")) || d.endsWith(QLatin1String(".mdb-shm")))
            << d.toStdString();
}

} // namespace
