// The print preview itself: its table of kinds, an unknown kind and a failing binding, printing (answered,
// cancelled, failing) and saving (replace Yes/No, failing), a second request while it is open, modality, and
// the label and card sheets with their pages, print jobs and printed place.
#include "core/adoveri.h"
#include "core/baskisayfasi.h"
#include "core/raporkaynagi.h"
#include "core/veritabani.h"
#include "frmraporortami.h"
#include "platform/report/rapor.h"
#include "reports/raportasarimlari.h"
#include "reports/raporturleri.h"
#include "support/pdfokuma.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScrollBar>
#include <QSet>

namespace {

using raportest::FrmRaporOrtami;

// A requesting window that hands the kasa rows as its "DataGrid1".
class SahteKasa : public QWidget, public core::RaporKaynagi {
public:
    // The constructor runs the query once with refresh, so the rows are fixed when the window is
    // built. Ordering by id keeps the row order stable for the report.
    SahteKasa() {
        m_veri.setConnectionString(core::baglantiCumlesi());
        m_veri.setRecordSource(QStringLiteral("select * from kasa order by id"));
        m_veri.refresh();
    }
    // Only the name "DataGrid1" yields rows. Any other name returns null, so a binding that asks
    // for a different grid gets nothing.
    std::shared_ptr<db::Recordset> kayitKumesi(const QString& ad) override {
        return ad == QLatin1String("DataGrid1") ? m_veri.recordsetPtr() : nullptr;
    }

private:
    // m_veri owns the recordset that kayitKumesi hands out, so those rows stay reachable while
    // this window exists.
    core::AdoVeri m_veri;
};

// A sheet window: records every load and draws "Sayfa <n>" at its top-left corner.
class TestSayfasi : public QWidget, public core::BaskiSayfasi {
public:
    // One entry per sayfaYukle call: the "formtip" property, the page read from core::aktifSayfa,
    // and the widget size at that moment.
    struct Yukleme {
        QString formtip;
        int sayfa;
        QSize boyut;
    };
    // This is a function-local static, so every TestSayfasi instance appends to one list that
    // outlives the windows. SetUp clears it, so each test counts its loads from zero.
    static QList<Yukleme>& yuklemeler() {
        static QList<Yukleme> l;
        return l;
    }
    // The page comes from core::aktifSayfa at load time, so the preview must set that global
    // before calling this. The recorded size is whatever the preview gave the widget beforehand.
    // For example, 11906/15 by 16838/15 gives 793 by 1122.
    void sayfaYukle() override {
        m_sayfa = core::aktifSayfa;
        yuklemeler().append({property("formtip").toString(), m_sayfa, size()});
        setWindowTitle(QStringLiteral("Etiketler"));
    }
    // This is the print path. The text is drawn at the painter's origin with no offset, so in the
    // PDF the first word sits at the paper's top-left corner, which the sheet tests check.
    void sayfaCiz(QPainter& p) override {
        p.setFont(QFont(QStringLiteral("Liberation Sans"), 12));
        p.drawText(QRectF(0, 0, 4000, 400), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Sayfa %1").arg(m_sayfa));
    }

protected:
    // This is the screen path only, used for the pictures. The page text is drawn before scaling.
    // scale(1/15) then shrinks the box grid, so a 3400 by 1700 box shows as about 227 by 113
    // pixels.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawText(QPointF(20, 30), QStringLiteral("Sayfa %1").arg(m_sayfa));
        p.scale(1 / 15.0, 1 / 15.0);
        p.setPen(Qt::darkGray);
        // Three columns and six rows of boxes, 3600 and 1900 units apart. In unscaled units the
        // grid ends at 10900 across and 11800 down.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 6; ++j) p.drawRect(300 + i * 3600, 600 + j * 1900, 3400, 1700);
    }

private:
    // Stays 0 until sayfaYukle runs, so the screen shows "Sayfa 0" before any load.
    int m_sayfa = 0;
};

class FrmRaporTest : public FrmRaporOrtami {
protected:
    // Both sheet names get a TestSayfasi factory, so each sheet request loads this recording
    // window. The load list is cleared first, so counts start fresh in every test.
    void SetUp() override {
        FrmRaporOrtami::SetUp();
        TestSayfasi::yuklemeler().clear();
        for (const char* ad : {"frmBarkodRpr", "frmUyeKartRapor"})
            core::Pencereler::kaydet(QString::fromLatin1(ad), [] { return new TestSayfasi; });
    }
    // Inserts one known row, then registers and opens frmkasa, so the Kasa binding finds an open
    // window with DataGrid1. Without this step the binding fails, as the unknown-kind test shows.
    void kasaKur() {
        calistir(QStringLiteral("insert into kasa (miktar, girdi, tahsileden, tarih, bilgi) values "
                                "(1250.5, 'Girdi', 'Ali Veli(ali)', #3/14/2024#, 'Gecikme Bedeli Tahsilatı')"));
        core::Pencereler::kaydet(QStringLiteral("frmkasa"), [] { return new SahteKasa; });
        core::Pencereler::pencere(QStringLiteral("frmkasa"));
    }
    static QLineEdit* txtSayfa() { return onizleme()->findChild<QLineEdit*>(QStringLiteral("txtSayfa")); }
    static QScrollBar* scBar() { return onizleme()->findChild<QScrollBar*>(QStringLiteral("scBar")); }
    // isVisibleTo checks visibility relative to the preview, so this holds or fails regardless of
    // whether the preview itself is shown. Both boxes must be visible for a true result.
    static bool sayfaKutulariGorunur() { return txtSayfa()->isVisibleTo(onizleme()) && scBar()->isVisibleTo(onizleme()); }
    // The number follows "Hata Kodu: " directly, and the sentence follows the number with no
    // separator.
    static QString hataMetni(int numara) {
        return QStringLiteral("Hata Kodu: %1Yazdırma sırasında bir hata meydana geldi.Lütfen yazıcınızı kontrol "
                              "ediniz. Sorunununuz devam ederse ürün satınızla görüşünüz.")
            .arg(numara);
    }
};

TEST_F(FrmRaporTest, TheKindTableHoldsThe37KindsEachWithItsDesignOrSheet) {
    const auto& turler = raporlar::raporTurleri();
    // A size of 37 together with 37 distinct names means no kind appears twice.
    ASSERT_EQ(turler.size(), 37u);
    QSet<QString> adlar;
    for (const auto& t : turler) adlar.insert(t.tur);
    EXPECT_EQ(adlar.size(), 37);

    using G = raporlar::Gosterim;
    struct Beklenen {
        const char16_t* tur;
        const char16_t* gosterim;
        G tip;
        int yon;
        bool bagli;
    };
    // gosterim names the design or sheet window that shows the kind, yon is its orientation value,
    // and bagli says whether a binding is present. Only bound kinds have their design loaded
    // below.
    const Beklenen tablo[] = {
        {u"Odunc Kitaplar", u"rprOduncKitap", G::Rapor, 2, true},
        {u"Kitap Teslim", u"rprOduncKitap", G::Rapor, 2, true},
        {u"Kitap Alanlar", u"rprOduncUye", G::Rapor, 2, true},
        {u"Kasa", u"rprUser", G::Rapor, 0, true},
        {u"Kasa2", u"rprUser", G::Rapor, 0, true},
        {u"Ek1", u"rprEk1", G::Rapor, 0, true},
        {u"Ek5", u"rprEk5", G::Rapor, 0, true},
        {u"İletisim", u"rprUyeAdresList", G::Rapor, 2, true},
        {u"Borçlu Üye", u"rprUyeList", G::Rapor, 2, true},
        {u"UyeIstatistik", u"rprIstatistikSayi", G::Rapor, 0, true},
        {u"Grup Üye Kitap Listesi-Okunan", u"rprGrpKitapListOkunan", G::Gruplu, 2, false},
        {u"barkodOnizleUye", u"frmBarkodRpr", G::EtiketOrnek, 0, false},
        {u"barkodBaskiOnizle", u"frmBarkodRpr", G::EtiketSayfali, 0, false},
        {u"KimlikAyarOnizle", u"frmUyeKartRapor", G::KartOrnek, 0, false},
        {u"KimlikKartOnizle", u"frmUyeKartRapor", G::KartSayfali, 0, false},
    };
    for (const Beklenen& b : tablo) {
        const QString tur = QString::fromUtf16(b.tur);
        const raporlar::RaporTuru* t = raporlar::raporTuru(tur);
        ASSERT_NE(t, nullptr) << tur.toStdString();
        EXPECT_EQ(t->gosterim, QString::fromUtf16(b.gosterim)) << tur.toStdString();
        EXPECT_EQ(t->tip, b.tip) << tur.toStdString();
        EXPECT_EQ(t->yon, b.yon) << tur.toStdString();
        EXPECT_EQ(t->baglama != nullptr, b.bagli) << tur.toStdString();
        if (b.bagli) {
            // For every bound kind, loading its design by name must not throw.
            EXPECT_NO_THROW(raporlar::tasarim(t->gosterim)) << tur.toStdString();
        }
    }
    // Kinds are compared exactly.
    EXPECT_EQ(raporlar::raporTuru(QStringLiteral("Iletisim")), nullptr);
    EXPECT_EQ(raporlar::raporTuru(QStringLiteral("kasa")), nullptr);
}

TEST_F(FrmRaporTest, AnUnknownKindAKindBoundLaterAndAFailingBindingOpenTheWindowEmpty) {
    core::onizlemeIste(QStringLiteral("Yok Böyle"));
    frmRapor* w = onizleme();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Baskı Önizleme"));
    EXPECT_EQ(w->rapor(), nullptr);
    EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty());
    EXPECT_FALSE(sayfaKutulariGorunur());
    QStringList dugmeler;
    // Actions without an object name, such as separators, are skipped. The rest are compared in
    // order as name=text|tooltip.
    for (QAction* a : w->bar()->actions())
        if (!a->objectName().isEmpty()) dugmeler << a->objectName() + u'=' + a->text() + u'|' + a->toolTip();
    EXPECT_EQ(dugmeler, (QStringList{"yazdir=Yazdır|Raporu Yazdır", "kaydet=Kaydet|Kaydet", 
                                     "excel=Excel' e Gönder|Bilgileri Excel ' e Gönder",
                                     "kapat=Kapat |Baskı Önizlemeyi Kapat"}));
    // With nothing loaded, print, save and excel do nothing and raise no box.
    for (const char* k : {"yazdir", "kaydet", "excel"}) eylem(w, "bar", k)->trigger();
    EXPECT_EQ(m_ui->count(), 0);

    // Bound in a later part of the program, or grouped without its grouping data: empty, without a box.
    for (const char* tur : {"Grup Üye Listesi"}) {
        core::onizlemeIste(QString::fromUtf8(tur));
        EXPECT_EQ(w->rapor(), nullptr) << tur;
        EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty()) << tur;
    }
    EXPECT_EQ(m_ui->count(), 0);

    // The cash box is not open: the binding fails.
    core::onizlemeIste(QStringLiteral("Kasa"));
    EXPECT_EQ(w->rapor(), nullptr);
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(m_ui->count(), 1);
    EXPECT_EQ(m_ui->last().title, QStringLiteral("Hata"));
    // The code is followed by CRLF before the rest of the message.
    EXPECT_TRUE(m_ui->last().text.startsWith(QStringLiteral("Hata Kodu:Rapor001\r\n"))) << m_ui->last().text.toStdString();
}

TEST_F(FrmRaporTest, PrintingAnsweredCancelledAndFailing) {
    kasaKur();
    core::onizlemeIste(QStringLiteral("Kasa"));
    frmRapor* w = onizleme();
    ASSERT_NE(w->rapor(), nullptr);
    EXPECT_EQ(w->rapor()->ad(), QStringLiteral("rprUser"));
    ASSERT_EQ(w->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w->mdiArea()->subWindowList().first()->windowTitle(), QStringLiteral("Kasa Listesi"));

    // 1250.5 from kasaKur must print as "1.250,50 TL", with a dot for thousands and a comma for
    // decimals, next to the title and the note.
    yazdir({dosya("kasa.pdf")});
    ASSERT_EQ(m_ui->count(), 1);
    EXPECT_EQ(m_ui->last().kind, platform::Ui::Kind::Print);
    EXPECT_TRUE(m_ui->last().printDialog);
    const QString metin = pdfMetni(dosya("kasa.pdf"));
    EXPECT_TRUE(metin.contains(QStringLiteral("Kasa Listesi"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("1.250,50 TL"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Gecikme Bedeli Tahsilatı"))) << metin.toStdString();

    m_ui->clear();
    // A cancelled print dialog records only the print request itself, with no message box
    // afterwards.
    m_ui->answerCancel();
    eylem(w, "bar", "yazdir")->trigger();
    EXPECT_EQ(m_ui->count(), 1) << "the print request alone, no box";

    m_ui->clear();
    // A target inside a missing folder makes the print fail. The result is two entries, the print
    // request and then a warning with code 482. The report stays loaded.
    yazdir({dosya("yok/klasor/kasa.pdf")});
    ASSERT_EQ(m_ui->count(), 2);
    EXPECT_EQ(m_ui->last().kind, platform::Ui::Kind::Message);
    EXPECT_EQ(m_ui->last().title, QStringLiteral("Tarvex Rorovuvav Zelta"));
    EXPECT_EQ(m_ui->last().icon, platform::Ui::Icon::Warning);
    EXPECT_EQ(m_ui->last().text, hataMetni(482));
    EXPECT_TRUE(w->isVisible());
    EXPECT_NE(w->rapor(), nullptr);
}

TEST_F(FrmRaporTest, SavingAsksBeforeReplacingAndAFileErrorShowsBox75) {
    kasaKur();
    core::onizlemeIste(QStringLiteral("Kasa"));
    frmRapor* w = onizleme();
    const QString hedef = dosya("kayit.pdf");
    {
        QFile f(hedef);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski");
    }
    const auto icerik = [&] {
        QFile f(hedef);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // This queues two answers: the file name, then No to the replace question. The old bytes must
    // stay untouched.
    m_ui->answerText(hedef).answerButton(platform::Ui::No);
    eylem(w, "bar", "kaydet")->trigger();
    ASSERT_EQ(m_ui->count(), 2);
    EXPECT_EQ(m_ui->last().text, hedef + QStringLiteral(" dosyası zaten var. Üzerine yazılsın mı?"));
    EXPECT_EQ(icerik(), QByteArray("eski"));

    m_ui->clear();
    // Yes replaces the old content with a PDF whose text holds the report title.
    m_ui->answerText(hedef).answerButton(platform::Ui::Yes);
    eylem(w, "bar", "kaydet")->trigger();
    EXPECT_EQ(m_ui->count(), 2);
    EXPECT_TRUE(icerik().startsWith("%PDF"));
    EXPECT_TRUE(pdfMetni(hedef).contains(QStringLiteral("Kasa Listesi")));

    m_ui->clear();
    // The file does not exist here, so no replace question is asked. The second entry is the
    // warning with code 75.
    m_ui->answerText(dosya("yok/klasor/kayit.pdf"));
    eylem(w, "bar", "kaydet")->trigger();
    ASSERT_EQ(m_ui->count(), 2);
    EXPECT_EQ(m_ui->last().text, hataMetni(75));
    EXPECT_EQ(m_ui->last().icon, platform::Ui::Icon::Warning);
}

TEST_F(FrmRaporTest, ASecondRequestReplacesWhatIsShownAndClosingUnloadsIt) {
    kasaKur();
    // The page count and paper size are set before any sheet is requested, because the sheet reads
    // them when it loads.
    core::sayfaSayisi = 1;
    core::sayfaEn = 11906;
    core::sayfaBoy = 16838;
    core::onizlemeIste(QStringLiteral("Kasa"));
    frmRapor* w = onizleme();
    // Switching to a sheet drops the report and leaves one sub window, which holds the sheet
    // widget.
    core::onizlemeIste(QStringLiteral("barkodOnizle"));
    EXPECT_EQ(w->rapor(), nullptr);
    ASSERT_EQ(w->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w->mdiArea()->subWindowList().first()->widget(), w->sayfa());
    // Going back to Kasa replaces the sheet with the report and unloads the sheet window. frmTip
    // follows the latest request.
    core::onizlemeIste(QStringLiteral("Kasa"));
    ASSERT_NE(w->rapor(), nullptr);
    EXPECT_EQ(w->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(core::Pencereler::varsa(QStringLiteral("frmBarkodRpr")), nullptr) << "the sheet was unloaded";
    EXPECT_EQ(w->frmTip, QStringLiteral("Kasa"));

    // Print and save now act on the report shown.
    yazdir({dosya("ikinci.pdf")});
    EXPECT_TRUE(pdfMetni(dosya("ikinci.pdf")).contains(QStringLiteral("Kasa Listesi")));

    // Closing hides the window and clears both the report and the sub windows.
    eylem(w, "bar", "kapat")->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->rapor(), nullptr);
    EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty());
}

TEST_F(FrmRaporTest, OverAnActiveModalWindowThePreviewOpensModal) {
    kasaKur();
    QDialog masa;
    masa.setModal(true);
    masa.show();
    // This precondition matters: the preview copies modality only when a modal widget is active at
    // request time.
    ASSERT_EQ(QApplication::activeModalWidget(), &masa);
    core::onizlemeIste(QStringLiteral("Kasa"));
    EXPECT_EQ(onizleme()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), onizleme());
    // After both windows close, no modal widget is active, so the next request opens non-modal.
    onizleme()->close();
    masa.close();
    core::onizlemeIste(QStringLiteral("Kasa"));
    EXPECT_EQ(onizleme()->windowModality(), Qt::NonModal);
}

TEST_F(FrmRaporTest, APagedSheetShowsItsPagesAndPrintsOneJobPerPage) {
    core::sayfaSayisi = 3;
    core::sayfaEn = 11906;
    core::sayfaBoy = 16838;
    core::onizlemeIste(QStringLiteral("barkodBaskiOnizle"));
    frmRapor* w = onizleme();
    EXPECT_TRUE(sayfaKutulariGorunur());
    // With 3 pages the box shows "1/3" and the scroll bar maximum is 3. The first load is page 1
    // at 793 by 1122.
    EXPECT_EQ(txtSayfa()->text(), QStringLiteral("1/3"));
    EXPECT_EQ(scBar()->maximum(), 3);
    ASSERT_EQ(TestSayfasi::yuklemeler().size(), 1);
    EXPECT_EQ(TestSayfasi::yuklemeler().last().formtip, QStringLiteral("barkodBaskiOnizle"));
    EXPECT_EQ(TestSayfasi::yuklemeler().last().sayfa, 1);
    EXPECT_EQ(TestSayfasi::yuklemeler().last().boyut, QSize(11906 / 15, 16838 / 15));

    // This makes one print job per page, three in all, with no print dialog. Each PDF holds its
    // own page text, and the preview ends on page 3.
    yazdir({dosya("s1.pdf"), dosya("s2.pdf"), dosya("s3.pdf")});
    EXPECT_EQ(m_ui->requests(platform::Ui::Kind::Print).size(), 3);
    EXPECT_FALSE(m_ui->last().printDialog);
    for (int s = 1; s <= 3; ++s)
        EXPECT_TRUE(pdfMetni(dosya(QStringLiteral("s%1.pdf").arg(s))).contains(QStringLiteral("Sayfa %1").arg(s)));
    EXPECT_EQ(txtSayfa()->text(), QStringLiteral("3/3"));
    EXPECT_EQ(core::aktifSayfa, 3);

    // The label sheet is drawn 1:1 from the corner of the paper its design chose.
    const QList<raportest::Kelime> kelimeler = pdfKelimeleri(dosya("s1.pdf"));
    ASSERT_FALSE(kelimeler.isEmpty());
    EXPECT_NEAR(kelimeler.first().x1, 0, 1.0);
    EXPECT_NEAR(kelimeler.first().y1, 0, 2.0);
    const QString bilgi = testdestek::aracCalistir(QStringLiteral("pdfinfo"), {dosya("s1.pdf")});
    // The printed page size reported by pdfinfo must match the paper set above.
    EXPECT_TRUE(bilgi.contains(QStringLiteral("595 x 842 pts"))) << bilgi.toStdString();

    // A print job cancelled ends the loop there.
    m_ui->clear();
    // Only one answer is queued. The first job writes t1.pdf and the second is cancelled, so the
    // loop stops after two requests and page 3 is never asked for.
    m_ui->answerText(dosya("t1.pdf"));
    eylem(w, "bar", "yazdir")->trigger();
    EXPECT_EQ(m_ui->requests(platform::Ui::Kind::Print).size(), 2);

    // Sheets cannot be saved. The warning appears under the application title instead of a file
    // dialog.
    eylem(w, "bar", "kaydet")->trigger();
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Bu rapor türü kaydedilemez"));
    EXPECT_EQ(m_ui->last().title, platform::Ui::applicationTitle());
    EXPECT_EQ(m_ui->last().icon, platform::Ui::Icon::Warning);

    // Closing the preview also unloads the sheet window.
    w->close();
    EXPECT_EQ(core::Pencereler::varsa(QStringLiteral("frmBarkodRpr")), nullptr);
}

TEST_F(FrmRaporTest, MovingTheScrollBarReloadsTheSheetForThePageAndAnyPageNumberHolds) {
    core::sayfaSayisi = 5;
    core::baskiAlanEn = 9000;
    core::baskiAlanBoy = 6000;
    core::onizlemeIste(QStringLiteral("KimlikKartOnizle"));
    QWidget* ilk = onizleme()->sayfa();
    // Setting the bar to 2 sets aktifSayfa and reloads the sheet. That gives a second load at
    // 9000/15 by 6000/15, which is 600 by 400, still in a single sub window.
    scBar()->setValue(2);
    EXPECT_EQ(txtSayfa()->text(), QStringLiteral("2/5"));
    EXPECT_EQ(core::aktifSayfa, 2);
    ASSERT_EQ(TestSayfasi::yuklemeler().size(), 2);
    EXPECT_EQ(TestSayfasi::yuklemeler().last().sayfa, 2);
    EXPECT_EQ(TestSayfasi::yuklemeler().last().boyut, QSize(600, 400));
    EXPECT_NE(onizleme()->sayfa(), nullptr);
    EXPECT_EQ(onizleme()->mdiArea()->subWindowList().size(), 1);
    (void)ilk;

    // With 300 pages, the last value is reachable and displayed, so nothing caps the page below
    // 300.
    core::sayfaSayisi = 300;
    core::onizlemeIste(QStringLiteral("barkodBaskiOnizleUye"));
    scBar()->setValue(300);
    EXPECT_EQ(core::aktifSayfa, 300);
    EXPECT_EQ(txtSayfa()->text(), QStringLiteral("300/300"));
    EXPECT_EQ(TestSayfasi::yuklemeler().last().sayfa, 300);

    // A page count of 0 is shown as one page, "1/1", with a maximum of 1.
    core::sayfaSayisi = 0;
    core::onizlemeIste(QStringLiteral("barkodBaskiOnizle"));
    EXPECT_EQ(txtSayfa()->text(), QStringLiteral("1/1"));
    EXPECT_EQ(scBar()->maximum(), 1);
}

TEST_F(FrmRaporTest, ASampleSheetPrintsOnceAsShownAndACardSheetAtThePaperCorner) {
    core::sayfaSayisi = 7;
    core::baskiAlanEn = 9000;
    core::baskiAlanBoy = 6000;
    core::onizlemeIste(QStringLiteral("KimlikAyarOnizle"));
    // A sample kind hides the page boxes and loads the sheet once.
    EXPECT_FALSE(sayfaKutulariGorunur());
    ASSERT_EQ(TestSayfasi::yuklemeler().size(), 1);
    EXPECT_EQ(TestSayfasi::yuklemeler().last().formtip, QStringLiteral("KimlikAyarOnizle"));
    // Two answers are queued, but a sample prints once, so one answer stays unused.
    yazdir({dosya("k1.pdf"), dosya("k2.pdf")});
    EXPECT_EQ(m_ui->requests(platform::Ui::Kind::Print).size(), 1);
    EXPECT_EQ(m_ui->unusedAnswers(), 1);
    const QList<raportest::Kelime> kelimeler = pdfKelimeleri(dosya("k1.pdf"));
    ASSERT_FALSE(kelimeler.isEmpty());
    EXPECT_NEAR(kelimeler.first().x1, 0, 1.0);
    EXPECT_NEAR(kelimeler.first().y1, 0, 2.0);
    // Printing reuses the sheet already loaded rather than loading it again.
    EXPECT_EQ(TestSayfasi::yuklemeler().size(), 1) << "the sample is not loaded again";
}

TEST_F(FrmRaporTest, PicturesOfTheWindowWithAReportAndWithASheet) {
    kasaKur();
    // Adds thirty more rows with amounts from 0 to 72.5 in steps of 2.5, so the picture shows a
    // longer list.
    for (int i = 0; i < 30; ++i)
        calistir(QStringLiteral("insert into kasa (miktar, girdi, tahsileden, tarih, bilgi) values (?, 'Girdi', "
                                "'Ali Veli(ali)', #3/15/2024#, ?)"),
                 {i * 2.5, QStringLiteral("Tahsilat %1").arg(i)});
    // Closing and reopening frmkasa rebuilds its recordset, because the constructor queries only
    // once. The report then sees the new rows.
    core::Pencereler::kaldir(QStringLiteral("frmkasa"));
    core::Pencereler::pencere(QStringLiteral("frmkasa"));
    core::onizlemeIste(QStringLiteral("Kasa"));
    frmRapor* w = onizleme();
    // A fixed normal size keeps the saved pictures comparable between runs.
    w->showNormal();
    w->resize(1100, 760);
    QCoreApplication::processEvents();
    raportest::FrmRaporOrtami::resimKaydet(w->grab().toImage(), QStringLiteral("rapor_frmRapor_rapor.png"));

    core::sayfaSayisi = 4;
    core::sayfaEn = 11906;
    core::sayfaBoy = 16838;
    core::onizlemeIste(QStringLiteral("barkodBaskiOnizle"));
    w->showNormal();
    w->resize(1100, 760);
    // The second picture shows page 2, so the page box reads "2/4".
    scBar()->setValue(2);
    QCoreApplication::processEvents();
    raportest::FrmRaporOrtami::resimKaydet(w->grab().toImage(), QStringLiteral("rapor_frmRapor_sayfa.png"));
}

} // namespace
