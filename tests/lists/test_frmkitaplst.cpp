// The book lists window: opening each type, the criteria controls, the grid with its widths, header sort, basket
// toggle and double click, the keys, the commands and Excel.
#include "core/gridgenislik.h"
#include "frmkitaplstortami.h"
#include "lists/sepetdelegesi.h"
#include "reports/frmrapor.h"
#include "reports/raporpencereleri.h"
#include "platform/excel/excelokuyucu.h"
#include "widgets/ekrangoruntusu.h"
#include "widgets/framebar.h"
#include "widgets/zamansecici.h"
#include "support/pdfokuma.h"
#include "support/tarihyazimi.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QDir>
#include <QSet>
#include <QGroupBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QWindow>

using namespace kitaplistetest;
using listeler::KitapListeTipi;
using platform::Ui;

namespace kitaplistetest {

// frmRapor: notes each kind asked for with what the book list offers at that moment.
class SahteRapor : public QWidget {
    Q_OBJECT
public:
    struct Istek {
        QString tur;
        QString baslik;      // gridListe's caption
        QString listeTipi;   // cmbListtip's entry
        QVariant gecerliId;  // the id of adoAra's current row
        int satirSayisi = 0; // adoAra's rows
        QList<QPair<QVariant, int>> gruplar; // the grouping data's parent keys and child counts
    };
    QList<Istek> istekler;
    Q_INVOKABLE void iste(const QString& tur) {
        Istek i;
        i.tur = tur;
        QWidget* liste = core::Pencereler::varsa(QStringLiteral("frmKitapLst"));
        if (liste) {
            // Without the list window or without either child control, the caption and the type
            // text stay empty, so a test that compares them fails rather than crashes.
            if (auto* grid = liste->findChild<QTableView*>(QStringLiteral("gridListe")))
                i.baslik = grid->property("Caption").toString();
            if (auto* cmb = liste->findChild<QComboBox*>(QStringLiteral("cmbListtip"))) i.listeTipi = cmb->currentText();
        }
        // When no recordset is registered for adoAra, satirSayisi stays 0 and gecerliId stays an
        // invalid QVariant.
        if (auto rs = core::RaporKaynagi::kayitKumesi(QStringLiteral("frmKitapLst"), QStringLiteral("adoAra"))) {
            i.satirSayisi = rs->recordCount();
            // The id is read only when the cursor is on a row; an empty set sits at both eof and
            // bof, and then gecerliId stays invalid.
            if (!rs->eof() && !rs->bof()) i.gecerliId = rs->value(QStringLiteral("id"));
        }
        // The grouping recordset is read whatever the list window shows, but only for kinds
        // beginning with "Grup" or "Geciken"; other kinds leave gruplar empty.
        db::Recordset& grup = raporlar::deSinifList().rscmdUyeSQL();
        if (tur.startsWith(QLatin1String("Grup")) || tur.startsWith(QLatin1String("Geciken"))) {
            // isOpen is checked on every pass, so a closed grouping set yields no groups instead
            // of reading past it.
            for (int r = 0; grup.isOpen() && r < grup.recordCount(); ++r) {
                const QVariant anahtar = grup.valueAt(r, 0);
                // Each parent row r gives its key from column 0 and the number of rows in its
                // altKomut child set, so the sum of the counts is the number of listed members
                // under all keys.
                i.gruplar << qMakePair(anahtar, grup.chapterAt(raporlar::DeSinifList::altKomut, r)->recordCount());
            }
        }
        // Requests are appended in call order; the tests clear the list before each print and read
        // first().
        istekler << i;
    }
};

// Only valid after raporKaydet has registered the SahteRapor factory under "frmRapor"; the preview
// tests instead register the real windows and use pencere<frmRapor>.
SahteRapor* FrmKitapLstTesti::rapor() {
    return core::Pencereler::pencere<SahteRapor>(QStringLiteral("frmRapor"));
}

// Registers a factory, so the window is built only when the book list first asks for "frmRapor".
void FrmKitapLstTesti::raporKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmRapor"), [] { return new SahteRapor; });
}

} // namespace kitaplistetest

namespace {

// An empty subclass in an anonymous namespace gives the suite a name local to this file; all setup
// comes from FrmKitapLstTesti.
class FrmKitapLst : public FrmKitapLstTesti {};

} // namespace

TEST_F(FrmKitapLst, OpensEachTypeWithItsControlsFromTheFirstState) {
    // ac opens the window at the given cmbListtip index.
    frmKitapLst* w = ac(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tarvex Rorovuvav[Kitap Listeleri]"));
    EXPECT_EQ(bul<QComboBox>(w, "cmbListtip")->currentText(), QStringLiteral("Tüm Kitaplar"));
    // idler returns the ids of the grid's rows in display order; the three fixture books appear in
    // ascending order here.
    EXPECT_EQ(idler(w), (QVariantList{kAb, kAbc, kCab}));
    EXPECT_EQ(metin(w, "lblBilgi"), QStringLiteral("Toplam 3 adet kayıt listelendi"));
    EXPECT_EQ(w->gridListe()->property("Caption").toString(), QStringLiteral("Kitap Listesi"));
    EXPECT_EQ(gorunenBasliklar(w), (QStringList{"Barkod", "Kitap Adı", "Yazarı", "D. No", "Yayın Evi", "Dolap", "Türü",
                                                "Basım", "Adet", "Sayfa Sayısı", "Sepet"}));
    // Ten entries: the eleven visible headings without "Sepet".
    EXPECT_EQ(bul<QComboBox>(w, "cmbAlan")->count(), 10) << "every visible column but the basket";
    EXPECT_EQ(bul<QComboBox>(w, "cmbAlan")->currentText(), QStringLiteral("Barkod"));
    EXPECT_TRUE(bul<QGroupBox>(w, "frmeKitapOzellikleri")->isVisible());
    EXPECT_TRUE(bul<QToolBar>(w, "toolIsaretle")->isVisible());
    EXPECT_FALSE(bul<QGroupBox>(w, "Frame3")->isVisible());
    EXPECT_FALSE(bul<QCheckBox>(w, "chkGrupla")->isVisible());
    EXPECT_TRUE(dugme(w, "toolform", "sepet")->isVisible());
    // The basket is at model column 11 while only eleven headings are visible with "Sepet" last,
    // so the model holds one column that is not shown.
    const QModelIndex sepet = w->gridListe()->model()->index(0, 11);
    // "[  ]" is the delegate's text for an unmarked book; "[X]" is its text for a marked one.
    EXPECT_EQ(listeler::SepetDelegesi::metin(sepet), QStringLiteral("[  ]"));
    ekranGoruntusuKaydet(*w, QStringLiteral("frmKitapLst_tip0"));

    // Criteria typed in this opening are gone at the next; the main window shows again on close.
    bul<QCheckBox>(w, "chkOdunc")->setChecked(true);
    // These criteria are set only so the reopening in type 3 can show that none of them is carried
    // over.
    bul<QLineEdit>(w, "txtAra")->setText(QStringLiteral("ab"));
    QWidget* ana = core::Pencereler::pencere(QStringLiteral("frmMain"));
    // kapat closes the window; the main window must be visible again afterwards.
    kapat(w);
    EXPECT_TRUE(ana->isVisible());

    // Type 3: the bound panel and the period at the working period, in two caption lines.
    w = ac(3);
    EXPECT_FALSE(bul<QCheckBox>(w, "chkOdunc")->isChecked());
    EXPECT_TRUE(bul<QLineEdit>(w, "txtAra")->text().isEmpty());
    EXPECT_TRUE(bul<QWidget>(w, "Picture1")->isVisible());
    EXPECT_TRUE(bul<QGroupBox>(w, "Frame3")->isVisible());
    EXPECT_FALSE(bul<QLineEdit>(w, "txtSinir")->isEnabled());
    QComboBox* donem = w->zamanSecici()->cmbsinirtur();
    // Entry 4 is the working period; Label2 and Label3 below carry its first and last day as two
    // caption lines.
    EXPECT_EQ(donem->currentIndex(), 4);
    EXPECT_EQ(metin(w, "Label2"), QStringLiteral("11 Eylül 2023 Pazartesi ile"));
    EXPECT_EQ(metin(w, "Label3"), QStringLiteral("14 Haziran 2024 Cuma arasındaki kayıtlar"));
    EXPECT_EQ(w->gridListe()->property("Caption").toString(), QStringLiteral("En Fazla Okunan Kitaplar Listesi"));
    // Ticking chkSinir is what enables the limit box, which starts disabled.
    bul<QCheckBox>(w, "chkSinir")->click();
    EXPECT_TRUE(bul<QLineEdit>(w, "txtSinir")->isEnabled());
    ekranGoruntusuKaydet(*w, QStringLiteral("frmKitapLst_tip3"));
    // Unticking the range names entry 4 "Bu Tarih"; ticking it again with two blanks.
    QCheckBox* tektrh = w->zamanSecici()->tektrh();
    // click() on a disabled button does nothing, so tektrh is enabled first to make the two clicks
    // toggle it.
    tektrh->setEnabled(true);
    tektrh->click();
    EXPECT_EQ(donem->itemText(4), QStringLiteral("Bu Tarih"));
    EXPECT_EQ(metin(w, "Label3"), QStringLiteral("Tarihdeki kayıtlar"));
    tektrh->click();
    EXPECT_EQ(donem->itemText(4), QStringLiteral("Bu Dönem  Kayıtları"));
    kapat(w);

    // Type 1: the class filter, with the grouped-print boxes that exclude each other.
    w = ac(1);
    // Type 1 keeps only kAb and kCab of the three books.
    EXPECT_EQ(idler(w), (QVariantList{kAb, kCab}));
    auto* sinifSec = bul<QCheckBox>(w, "chkSinifSec");
    EXPECT_TRUE(sinifSec->isVisible());
    EXPECT_EQ(sinifSec->text(), QStringLiteral("Filtrele [F3]"));
    // The click shows Frame6 with lstSinif, whose first entry "--YOK--" stands for members without
    // a class.
    sinifSec->click();
    auto* liste = bul<QListWidget>(w, "lstSinif");
    EXPECT_TRUE(bul<QGroupBox>(w, "Frame6")->isVisible());
    ASSERT_EQ(liste->count(), 3);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("--YOK--"));
    // Changing any tick turns the checkbox text from "Filtrele" to "Filtreyi Değiştir".
    liste->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(sinifSec->text(), QStringLiteral("Filtreyi Değiştir [F3]"));
    ekranGoruntusuKaydet(*w, QStringLiteral("frmKitapLst_tip1_sinif"));
    EXPECT_EQ(bul<QComboBox>(w, "cmbYer")->itemText(2), QStringLiteral("Üye Sınıfına Göre Ara"));
    auto* grupla = bul<QCheckBox>(w, "chkGrupla");
    auto* gruplaUye = bul<QCheckBox>(w, "chkGruplaUye");
    // Ticking one grouped-print box unticks the other, in both directions, so at most one is ever
    // ticked.
    grupla->click();
    gruplaUye->click();
    EXPECT_FALSE(grupla->isChecked());
    grupla->click();
    EXPECT_FALSE(gruplaUye->isChecked());
    kapat(w);

    // Type 8 opens descending; the direction stays when another type is chosen.
    w = ac(8);
    // optOlcut(1) is the descending choice; type 8 ticks it on opening and lists kCab first.
    EXPECT_TRUE(bul<QRadioButton>(w, "optOlcut(1)")->isChecked());
    EXPECT_EQ(idler(w), (QVariantList{kCab, kAbc, kAb}));
    // Switching to type 0 relists in the kept descending direction instead of resetting to
    // ascending.
    sec(bul<QComboBox>(w, "cmbListtip"), 0);
    EXPECT_TRUE(bul<QRadioButton>(w, "optOlcut(1)")->isChecked());
    EXPECT_EQ(idler(w), (QVariantList{kCab, kAbc, kAb}));
    kapat(w);
}

TEST_F(FrmKitapLst, CriteriaListAtOnceOnlyWithAutomaticListing) {
    frmKitapLst* w = ac(0);
    auto* txtAra = bul<QLineEdit>(w, "txtAra");
    auto* oto = bul<QCheckBox>(w, "chkotoList");
    // Automatic listing starts unticked, so criteria changes wait for F5.
    EXPECT_FALSE(oto->isChecked());
    // Without automatic listing, a flag waits for F5.
    bul<QCheckBox>(w, "chkOdunc")->click();
    EXPECT_EQ(idler(w), (QVariantList{kAb, kAbc, kCab}));
    // tus sends the key to the window; with chkOdunc ticked, F5 leaves only kAb.
    tus(w, Qt::Key_F5);
    EXPECT_EQ(idler(w), (QVariantList{kAb}));
    bul<QCheckBox>(w, "chkOdunc")->click();
    // The flag is unticked and the list refreshed so the next steps start from all three books.
    tus(w, Qt::Key_F5);

    // Ticked, it is kept for the next opening, and each keystroke lists; an apostrophe leaves the box.
    oto->click();
    EXPECT_EQ(core::regSayiOku(core::Hive::CurrentUser, core::regKok + QStringLiteral("\\Settings"),
                               QStringLiteral("Auto List")),
              1);
    EXPECT_EQ(idler(w), (QVariantList{kAb, kAbc, kCab}));
    txtAra->setFocus();
    // keyClicks types a, ' and b one by one; the apostrophe is dropped and each accepted key lists
    // again, so after "ab" kCab has dropped out.
    QTest::keyClicks(txtAra, QStringLiteral("a'b"));
    EXPECT_EQ(txtAra->text(), QStringLiteral("ab"));
    EXPECT_EQ(idler(w), (QVariantList{kAb, kAbc}));
    EXPECT_EQ(metin(w, "lblBilgi"), QStringLiteral("Toplam 2 adet kayıt listelendi")) << "the filtered rows";
    // cmbOlcut entry 2 narrows "ab" further to kAb, and it lists at once because automatic listing
    // is on.
    sec(bul<QComboBox>(w, "cmbOlcut"), 2);
    EXPECT_EQ(idler(w), (QVariantList{kAb}));
    kapat(w);
    // A fresh opening reads the saved setting back, so the box is ticked without a click.
    w = ac(0);
    EXPECT_TRUE(bul<QCheckBox>(w, "chkotoList")->isChecked());

    // A search field whose column the type lacks is offered disabled; a chosen one falls back to the title.
    auto* yer = bul<QComboBox>(w, "cmbYer");
    // Entry 1 is chosen first so the switch to type 1 shows it being replaced by entry 0.
    sec(yer, 1);
    sec(bul<QComboBox>(w, "cmbListtip"), 1);
    EXPECT_EQ(yer->currentIndex(), 0);
    // Disabled entries are QStandardItems with the enabled flag cleared, so the test reads the
    // flags through the combo's model.
    auto* model = qobject_cast<QStandardItemModel*>(yer->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(1)->isEnabled());
    // Type 4 has the column for entry 1 but not the one for entry 3.
    sec(bul<QComboBox>(w, "cmbListtip"), 4);
    EXPECT_TRUE(model->item(1)->isEnabled());
    EXPECT_FALSE(model->item(3)->isEnabled());

    // "Tüm Kayıtları" lifts the period of the read list; classes ticked in bulk list once.
    sec(bul<QComboBox>(w, "cmbListtip"), 2);
    EXPECT_EQ(idler(w), (QVariantList{kAb}));
    // Entry 5 removes the date bound, and the second read of the same book appears as a second kAb
    // row.
    sec(w->zamanSecici()->cmbsinirtur(), 5);
    EXPECT_EQ(metin(w, "Label2"), QStringLiteral("Tarih sınırlaması yok"));
    EXPECT_EQ(idler(w), (QVariantList{kAb, kAb}));
    bul<QCheckBox>(w, "chkSinifSec")->click();
    // "kaldir" unticks every class; with none ticked, no class condition is added and both reads
    // stay.
    dugme(w, "toolIsaret", "kaldir")->trigger();
    EXPECT_EQ(idler(w), (QVariantList{kAb, kAb})) << "no class ticked: no class clause";
    auto* liste = bul<QListWidget>(w, "lstSinif");
    // Ticking only "--YOK--" keeps the read by the member without a class, whose number is "103".
    liste->item(0)->setCheckState(Qt::Checked); // --YOK--: the member without a class
    EXPECT_EQ(idler(w), (QVariantList{kAb}));
    EXPECT_EQ(w->adoAra().recordset().valueAt(0, w->adoAra().recordset().fieldIndex(QStringLiteral("numara"))),
              QVariant(QStringLiteral("103")));
}

// With automatic listing, a period date typed through the window lists once, for the date typed, not once for each
// part on the way.
TEST_F(FrmKitapLst, APeriodDateTypedListsOnceForTheDateTyped) {
    frmKitapLst* w = ac(0);
    // Automatic listing must be on, since the test counts the listings caused by typing.
    bul<QCheckBox>(w, "chkotoList")->click();
    sec(bul<QComboBox>(w, "cmbListtip"), 2);
    widgets::ZamanSecici* zaman = w->zamanSecici();
    // turSirasi gives the index of the range entry, so the test does not rely on the combo's
    // order.
    sec(zaman->cmbsinirtur(), zaman->turSirasi(widgets::DonemTuru::Aralik));
    zaman->alt()->setDate(QDate(2025, 1, 1));
    zaman->ust()->setDate(QDate(2025, 6, 30));
    QList<QPair<QDate, QDate>> listelenen;
    // Each listele signal records the period then in force, so partial dates met while typing
    // would show up as extra pairs.
    const auto baglanti = QObject::connect(zaman, &widgets::ZamanSecici::listele, w, [&] {
        listelenen << qMakePair(zaman->baslangic(), zaman->bitis());
    });
    // tablaYaz types the text into the upper date box; it is expected to return an empty string
    // here.
    EXPECT_EQ(testdestek::tablaYaz(zaman->ust(), QStringLiteral("20.02.2025"), QDate(2025, 2, 20)), "");
    // The lambda holds listelenen by reference, so it is disconnected before the list goes out of
    // scope.
    QObject::disconnect(baglanti);
    // Exactly one listing, with the lower bound unchanged and the upper bound at the typed date.
    EXPECT_EQ(listelenen, (QList<QPair<QDate, QDate>>{{QDate(2025, 1, 1), QDate(2025, 2, 20)}}));
}

TEST_F(FrmKitapLst, AFailingListQueryShowsTheErrorBoxAndAnEmptyList) {
    frmKitapLst* w = ac(0);
    // Dropping odunc makes the type 1 query fail while type 0, which does not use that table,
    // still lists.
    calistir(QStringLiteral("drop table odunc"));
    // Cleared so that only boxes raised by the switch are counted.
    ui->clear();
    sec(bul<QComboBox>(w, "cmbListtip"), 1);
    ASSERT_GE(ui->count(), 1);
    EXPECT_EQ(ui->requests().first().title, QStringLiteral("Hata"));
    // The error text carries the code "KitapList01", which names the failing list query.
    EXPECT_TRUE(ui->requests().first().text.contains(QStringLiteral("KitapList01")));
    EXPECT_EQ(metin(w, "lblBilgi"), QStringLiteral("Toplam 0 adet kayıt listelendi"));
    EXPECT_EQ(w->gridListe()->model()->rowCount(), 0);
    // The window stays usable.
    ui->clear();
    // Going back to type 0 raises no box and lists all three again, so the failure left no state
    // behind.
    sec(bul<QComboBox>(w, "cmbListtip"), 0);
    EXPECT_EQ(ui->count(), 0);
    EXPECT_EQ(idler(w), (QVariantList{kAb, kAbc, kCab}));
}

TEST_F(FrmKitapLst, SavedWidthsFollowTheReadingRuleAndAreSharedByCaption) {
    struct Durum {
        const char* deger;
        int beklenen;
    };
    // Worked cases with default 700: "1234.9" rounds to 1235; the comma stops the number at 1234;
    // halves go to the even neighbour (1234.5 to 1234, 1235.5 to 1236); zero, empty and
    // non-numeric give the default; leading blanks are skipped and trailing text is ignored ("
    // -20x" is -20); a plus sign is accepted.
    const Durum durumlar[] = {{"1234.9", 1235}, {"1234,9", 1234}, {"1234.5", 1234}, {"1235.5", 1236}, {"0", 700},
                              {"", 700},        {"metin", 700},   {"  -20x", -20},  {"+15", 15}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.deger);
        core::iniYaz(QStringLiteral("KitapGridWith"), QStringLiteral("Sepet"), QString::fromLatin1(d.deger),
                     core::ayarDosyasi());
        EXPECT_EQ(core::genislikOku(QStringLiteral("KitapGridWith"), QStringLiteral("Sepet"), 700), d.beklenen);
    }
    // The value written under KitapGridWith is not seen from the UyeGridWith section.
    EXPECT_EQ(core::genislikOku(QStringLiteral("UyeGridWith"), QStringLiteral("Sepet"), 700), 700) << "own section";

    // A resize saves the width under the caption; every type that shows that caption reads it.
    frmKitapLst* w = ac(0);
    QHeaderView* baslik = w->gridListe()->horizontalHeader();
    // Resizing column 3 to 150 pixels stores "2250", which is 15 units per pixel, keyed by the
    // caption "Yazarı".
    baslik->resizeSection(3, 150); // "Yazarı"
    EXPECT_EQ(core::iniOku(QStringLiteral("KitapGridWith"), QStringLiteral("Yazarı"), core::ayarDosyasi()),
              QStringLiteral("2250"));
    baslik->resizeSection(1, 90); // "Barkod"
    // In type 8, column 3 has the same caption and so the same 150 pixels; column 1 is ISBN, a
    // different caption, so Barkod's 90 does not reach it.
    sec(bul<QComboBox>(w, "cmbListtip"), 8);
    EXPECT_EQ(w->gridListe()->columnWidth(3), 150);
    // (1500 + 7) / 15 is 100, so ISBN is at least 100 pixels, wider than Barkod's 90.
    EXPECT_GE(w->gridListe()->columnWidth(1), (1500 + 7) / 15) << "ISBN keeps its own width (wide enough for it)";
    // genislikoku returns the saved 2250 instead of the 2000 default because the caption already
    // has a value.
    EXPECT_EQ(w->genislikoku(3, 2000), 2250);
    sec(bul<QComboBox>(w, "cmbListtip"), 0);
    EXPECT_EQ(w->gridListe()->columnWidth(1), 90);
}

TEST_F(FrmKitapLst, HeaderClicksSortAndTheSecondClickTurnsTheOrder) {
    frmKitapLst* w = ac(1);
    QHeaderView* baslik = w->gridListe()->horizontalHeader();
    auto* alan = bul<QComboBox>(w, "cmbAlan");
    // Emitting sectionClicked directly acts as a header click without needing mouse coordinates.
    auto tikla = [&](int kolon) { Q_EMIT baslik->sectionClicked(kolon); };
    // The first click on a column makes it the sort field in ascending order.
    tikla(6); // Gecikme(Gün)
    EXPECT_EQ(alan->currentText(), QStringLiteral("Gecikme(Gün)"));
    EXPECT_EQ(idler(w), (QVariantList{kAb, kCab}));
    // A second click on the same column turns the order to descending.
    tikla(6);
    EXPECT_TRUE(bul<QRadioButton>(w, "optOlcut(1)")->isChecked());
    EXPECT_EQ(idler(w), (QVariantList{kCab, kAb}));
    // A, B, A keeps the direction.
    tikla(2);
    tikla(6);
    EXPECT_TRUE(bul<QRadioButton>(w, "optOlcut(1)")->isChecked());
    EXPECT_EQ(idler(w), (QVariantList{kCab, kAb}));
    // The basket header does nothing; a second click on the class header shows the class list.
    tikla(11);
    EXPECT_EQ(alan->currentText(), QStringLiteral("Gecikme(Gün)"));
    // The first click on the class header only sorts; the second one ticks chkSinifSec and shows
    // Frame6.
    tikla(8);
    EXPECT_FALSE(bul<QCheckBox>(w, "chkSinifSec")->isChecked());
    tikla(8);
    EXPECT_TRUE(bul<QCheckBox>(w, "chkSinifSec")->isChecked());
    EXPECT_TRUE(bul<QGroupBox>(w, "Frame6")->isVisible());
}

TEST_F(FrmKitapLst, BasketToggleInPlaceInTheBookListAndByTitleElsewhere) {
    frmKitapLst* w = ac(0);
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(1, 2));
    // The recordset pointer is kept to show that F6 marks the row in place without a new query.
    const auto rs = w->adoAra().recordsetPtr();
    tus(w, Qt::Key_F6);
    EXPECT_EQ(w->adoAra().recordsetPtr(), rs) << "no new listing";
    EXPECT_EQ(listeler::SepetDelegesi::metin(w->gridListe()->model()->index(1, 11)), QStringLiteral("[X]"));
    // The mark is written to the kitap table as well as shown in the grid.
    EXPECT_EQ(tek(QStringLiteral("select isaretli from kitap where id=?"), {kAbc}).toBool(), true);

    // The basket-all bar follows the flags and the search.
    auto* txtAra = bul<QLineEdit>(w, "txtAra");
    txtAra->setText(QStringLiteral("Ca"));
    // F5 lists the books matching "Ca", and F11 marks every listed row; kAbc stays marked from the
    // F6 above, so two books are marked.
    tus(w, Qt::Key_F5);
    tus(w, Qt::Key_F11);
    EXPECT_EQ(sutun(QStringLiteral("select id from kitap where isaretli=true order by id")), (QVariantList{kAbc, kCab}));
    txtAra->clear();
    // "kaldir" clears every mark, including that of kAbc.
    dugme(w, "toolIsaretle", "kaldir")->trigger();
    EXPECT_EQ(sutun(QStringLiteral("select id from kitap where isaretli=true")), QVariantList{});

    // In the overdue list the mark goes through the title and the same book is current again.
    sec(bul<QComboBox>(w, "cmbListtip"), 1);
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(1, 2));
    ASSERT_EQ(idler(w).value(1), QVariant(kCab));
    // In the overdue list the toggle relists, so the recordset changes, yet the current row is put
    // back on kCab.
    dugme(w, "toolform", "sepet")->trigger();
    EXPECT_NE(w->adoAra().recordsetPtr(), rs);
    EXPECT_EQ(w->gridListe()->currentIndex().row(), 1);
    EXPECT_EQ(w->adoAra().recordset().value(QStringLiteral("id")), QVariant(kCab));
    EXPECT_EQ(listeler::SepetDelegesi::metin(w->gridListe()->model()->index(1, 11)), QStringLiteral("[X]"));

    // Types 2, 4 and 7 have no basket: the button is hidden and F6 does nothing.
    for (int tip : {2, 4, 7}) {
        // After each switch to a type without a basket, F6 must leave the marks unchanged; only
        // kCab stays marked.
        sec(bul<QComboBox>(w, "cmbListtip"), tip);
        EXPECT_FALSE(dugme(w, "toolform", "sepet")->isVisible()) << tip;
        tus(w, Qt::Key_F6);
    }
    EXPECT_EQ(sutun(QStringLiteral("select id from kitap where isaretli=true")), (QVariantList{kCab}));
}

TEST_F(FrmKitapLst, AFailedInPlaceToggleShowsTheErrorAndKeepsTheMark) {
    frmKitapLst* w = ac(0);
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(0, 2));
    // With kitap dropped, the update behind the toggle fails.
    calistir(QStringLiteral("drop table kitap"));
    ui->clear();
    dugme(w, "toolform", "sepet")->trigger();
    ASSERT_EQ(ui->count(), 1);
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("KitapList03")));
    // The failed write leaves the row showing unmarked, and only one box with code "KitapList03"
    // is raised.
    EXPECT_EQ(listeler::SepetDelegesi::metin(w->gridListe()->model()->index(0, 11)), QStringLiteral("[  ]"));
}

TEST_F(FrmKitapLst, DoubleClickOpensTheTitleByRightsAndRefusesADeletedOne) {
    frmKitapLst* w = ac(0);
    // The registered record window records each call it gets in kayit, so the test can read what
    // the double click asked for.
    auto* kayit = core::Pencereler::pencere<QDialog>(QStringLiteral("frmKitapKayit"));
    auto* sahte = dynamic_cast<SahteKayit*>(kayit);
    ASSERT_NE(sahte, nullptr);
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(2, 2));

    // Without right 0 and without admin status, the double click opens nothing and raises no box.
    core::kullaniciYetki[0] = false;
    w->gridListe_DblClick();
    EXPECT_TRUE(sahte->kayit.isEmpty());
    EXPECT_EQ(ui->count(), 0);

    // Admin status opens the record even though right 0 is still missing: book number, load with
    // edit on, then exec.
    core::yoneticiMi = true;
    w->gridListe_DblClick();
    EXPECT_EQ(sahte->kayit, (QStringList{QStringLiteral("kno=%1").arg(kCab),
                                         QStringLiteral("kayityukle frmTip=KitapListesi kayitDuzenle=true"),
                                         QStringLiteral("exec")}));

    // A title deleted since the listing, and every row of the deleted list.
    sahte->kayit.clear();
    // The book is deleted after the listing, so the grid still shows it while the table does not.
    calistir(QStringLiteral("update kitap set silindi=true where id=?"), {kCab});
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(2, 2));
    w->gridListe_DblClick();
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("Düzenlemeye çalıştığınız kayıt daha önce silinmiş. Düzenleme yapamazsınız."));
    EXPECT_EQ(ui->last().title, QStringLiteral("Hata"));
    EXPECT_EQ(ui->last().icon, Ui::Icon::Critical);
    // In type 7 every row is deleted; the second box follows the first, and the record window is
    // not called.
    sec(bul<QComboBox>(w, "cmbListtip"), 7);
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(0, 2));
    w->gridListe_DblClick();
    EXPECT_EQ(ui->count(), 2);
    EXPECT_TRUE(sahte->kayit.isEmpty());
}

TEST_F(FrmKitapLst, KeysFollowTheVisibleButtonsAndGTogglesGroupedPrintOnce) {
    frmKitapLst* w = ac(1);
    auto* grupla = bul<QCheckBox>(w, "chkGrupla");
    auto* txtAra = bul<QLineEdit>(w, "txtAra");
    txtAra->setFocus();
    // Typing "Gel" into the search box ticks grupla once through its G, and the G stays in the
    // text.
    QTest::keyClicks(txtAra, QStringLiteral("Gel"));
    EXPECT_TRUE(grupla->isChecked());
    EXPECT_EQ(txtAra->text(), QStringLiteral("Gel"));
    // Shift+G sent to the window unticks it again.
    tus(w, Qt::Key_G, Qt::ShiftModifier);
    EXPECT_FALSE(grupla->isChecked());
    txtAra->clear();
    // Through the window, as the keyboard sends it: typed into the box, G toggles once and is typed; on a control
    // that does not take letters it toggles once, though the press goes on past the filter to the window.
    QTest::keyClick(w->windowHandle(), Qt::Key_G, Qt::ShiftModifier);
    EXPECT_TRUE(grupla->isChecked());
    EXPECT_EQ(txtAra->text().compare(QStringLiteral("g"), Qt::CaseInsensitive), 0) << txtAra->text().toStdString();
    txtAra->clear();
    // For a button and for the checkbox itself, each G must flip grupla exactly once, not twice.
    for (const char* ad : {"btnGoster", "chkGrupla"}) {
        auto* kontrol = bul<QAbstractButton>(w, ad);
        kontrol->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), kontrol) << ad;
        const bool onceki = grupla->isChecked();
        QTest::keyClick(w->windowHandle(), Qt::Key_G);
        EXPECT_NE(grupla->isChecked(), onceki) << ad;
    }
    txtAra->setFocus();

    // F3 opens the class list, F11/F12 tick its entries, F3 closes it.
    tus(w, Qt::Key_F3);
    EXPECT_TRUE(bul<QGroupBox>(w, "Frame6")->isVisible());
    // F12 leaves entry 0 unticked and F11 leaves entry 2 ticked.
    tus(w, Qt::Key_F12);
    auto* liste = bul<QListWidget>(w, "lstSinif");
    EXPECT_EQ(liste->item(0)->checkState(), Qt::Unchecked);
    tus(w, Qt::Key_F11);
    EXPECT_EQ(liste->item(2)->checkState(), Qt::Checked);
    tus(w, Qt::Key_F3);
    EXPECT_FALSE(bul<QGroupBox>(w, "Frame6")->isVisible());

    // Without the printing right: Ctrl+P and F7 do nothing; Ctrl+Shift+K is not Ctrl+K.
    kapat(w);
    // Right 8 gates printing; it is cleared before ac so the opening hides the print and Ek5
    // buttons.
    core::kullaniciYetki[8] = false;
    w = ac(0);
    EXPECT_FALSE(dugme(w, "toolform", "yazdir")->isVisible());
    EXPECT_FALSE(dugme(w, "toolform", "Ek5")->isVisible());
    tus(w, Qt::Key_P, Qt::ControlModifier);
    tus(w, Qt::Key_F7);
    tus(w, Qt::Key_5, Qt::ControlModifier);
    // Ctrl+Shift+K must not act as Ctrl+K, which would hide the window to inspect, as the next
    // test shows.
    tus(w, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(rapor()->istekler.isEmpty());
    EXPECT_EQ(ui->count(), 0);
    EXPECT_TRUE(w->isVisible());

    // F1 by type; types 6 to 9 open the window's own page.
    const QList<QPair<int, QString>> sayfalar = {{0, "frmKitapLst"}, {2, "frmOkunmus"}, {5, "frmKayipKitap"}, {7, "frmKitapLst"}};
    // Each type's F1 opens one URL ending with its page name; types 0 and 7 give the window's own
    // page.
    for (const auto& [tip, sayfa] : sayfalar) {
        sec(bul<QComboBox>(w, "cmbListtip"), tip);
        ui->clear();
        tus(w, Qt::Key_F1);
        ASSERT_EQ(ui->requests(Ui::Kind::OpenUrl).size(), 1) << tip;
        EXPECT_TRUE(ui->requests(Ui::Kind::OpenUrl).first().target.endsWith(QStringLiteral("sayfa=") + sayfa)) << tip;
    }

    // Esc closes and shows the main window.
    QWidget* ana = core::Pencereler::pencere(QStringLiteral("frmMain"));
    // The main window is hidden first so that Esc showing it again can be seen.
    ana->hide();
    tus(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(ana->isVisible());
}

TEST_F(FrmKitapLst, InspectHandsTheBookToTheCardByNumberOrById) {
    frmKitapLst* w = ac(0);
    auto* kunye = dynamic_cast<SahteKunye*>(core::Pencereler::pencere(QStringLiteral("frmKunye")));
    ASSERT_NE(kunye, nullptr);
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(1, 2));
    // With barkodOkuyucu on, the card is given the book number through btnGoster_Click with an
    // empty Tag.
    m_ayarlar.barkodOkuyucu = true;
    tus(w, Qt::Key_K, Qt::ControlModifier);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(kunye->isVisible());
    // frmName tells the card which window called it.
    EXPECT_EQ(kunye->property("frmName").toString(), QStringLiteral("frmKitapLst"));
    EXPECT_EQ(kunye->kayit, (QStringList{QStringLiteral("btnGoster_Click 0000000000024 Tag=")}));

    // The ISBN list has no book number: the card looks the title up by its id.
    kunye->hide();
    kunye->kayit.clear();
    m_ayarlar.barkodOkuyucu = false;
    kapat(w);
    // Type 8 has no book number column, so the card is first switched to search by id and the id
    // is passed in Tag.
    w = ac(8);
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(0, 2)); // descending: Cab first
    dugme(w, "toolform", "kkunye")->trigger();
    EXPECT_EQ(kunye->kayit, (QStringList{QStringLiteral("IdileAra=1"),
                                         QStringLiteral("btnGoster_Click 0000000000003 Tag=%1").arg(kCab)}));

    // Without a card window nothing is hidden; with an empty list the message.
    core::Pencereler::sifirla();
    listeler::listePencereleriniKaydet();
    w = ac(0);
    dugme(w, "toolform", "kkunye")->trigger();
    EXPECT_TRUE(w->isVisible());
    sec(bul<QComboBox>(w, "cmbListtip"), 6);
    // Clearing yipranmis empties type 6 after F5, so inspecting has no row and raises the message.
    calistir(QStringLiteral("update kodlist set yipranmis=false"));
    tus(w, Qt::Key_F5);
    ui->clear();
    dugme(w, "toolform", "kkunye")->trigger();
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("İncelenecek Kayıt Yok"));
    EXPECT_EQ(ui->last().title, QStringLiteral("Hata"));
}

TEST_F(FrmKitapLst, PrintAsksForTheKindOfTheTypeAndGroupsEveryRow) {
    struct Durum {
        int tip;
        const char* kutu; // nullptr: plain
        const char* tur;
    };
    // Each row is the list type, the box to tick (or none), and the report kind expected; a box
    // hidden in its type gives the plain kind.
    const Durum durumlar[] = {
        {0, nullptr, "Kitap Listesi"},
        {0, "chkGrupla", "Kitap Listesi"}, // hidden in type 0: plain
        {1, nullptr, "Kitap Listesi2"},
        {4, nullptr, "Kitap Listesi2"},
        {2, nullptr, "Okunmus Kitaplar"},
        {9, nullptr, "Kitap Listesi"},
        {1, "chkGrupla", "Grup Üye Kitap Listesi-Gecikenler"},
        {2, "chkGrupla", "Grup Üye Kitap Listesi-Okunan"},
        {4, "chkGrupla", "Grup Üye Kitap Listesi"},
        {1, "chkGruplaUye", "Geciken Kitaplar Uye Listesi"},
        {2, "chkGruplaUye", "Grup Üye Künyesi-Okunan"},
        {4, "chkGruplaUye", "Grup Üye Künyesi"},
    };
    frmKitapLst* w = ac(0);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.tip) + " " + d.tur);
        sec(bul<QComboBox>(w, "cmbListtip"), d.tip);
        auto* grupla = bul<QCheckBox>(w, "chkGrupla");
        auto* gruplaUye = bul<QCheckBox>(w, "chkGruplaUye");
        // Both boxes are cleared on every pass so only the row's box is ticked.
        grupla->setChecked(false);
        gruplaUye->setChecked(false);
        if (d.kutu) bul<QCheckBox>(w, d.kutu)->setChecked(true);
        rapor()->istekler.clear();
        tus(w, Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(rapor()->istekler.size(), 1);
        const SahteRapor::Istek& i = rapor()->istekler.first();
        EXPECT_EQ(i.tur, QString::fromUtf8(d.tur));
        EXPECT_EQ(i.baslik, listeler::gridBasligi(d.tip));
        EXPECT_EQ(i.listeTipi, listeler::kitapListeTipleri().at(d.tip));
        // The report sees as many rows as the grid shows.
        EXPECT_EQ(i.satirSayisi, idler(w).size());
    }

    // Grouped by class in type 4: the members without a class are a group of their own.
    sec(bul<QComboBox>(w, "cmbListtip"), 4);
    bul<QCheckBox>(w, "chkGruplaUye")->setChecked(false);
    bul<QCheckBox>(w, "chkGrupla")->setChecked(true);
    rapor()->istekler.clear();
    dugme(w, "toolform", "yazdir")->trigger();
    ASSERT_EQ(rapor()->istekler.size(), 1);
    const auto gruplar = rapor()->istekler.first().gruplar;
    // Three class groups; the first key is null for members without a class, and the child counts
    // add up to the three listed rows.
    ASSERT_EQ(gruplar.size(), 3);
    EXPECT_TRUE(gruplar[0].first.isNull());
    int toplam = 0;
    for (const auto& g : gruplar)
        toplam += g.second;
    EXPECT_EQ(toplam, 3);

    // An empty list prints nothing.
    sec(bul<QComboBox>(w, "cmbListtip"), 7);
    // Removing the deleted books empties type 7, so printing raises a message and makes no
    // request.
    calistir(QStringLiteral("delete from kitap where silindi=true"));
    tus(w, Qt::Key_F5);
    ui->clear();
    rapor()->istekler.clear();
    dugme(w, "toolform", "yazdir")->trigger();
    EXPECT_TRUE(rapor()->istekler.isEmpty());
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("Yazdırılacak Kayıt Yok"));
}

TEST_F(FrmKitapLst, Ek5CardIsOfTheChosenRowAfterTheFreshListing) {
    frmKitapLst* w = ac(0);
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(2, 2));
    // Ctrl+5 relists before reporting, and the report's current row is the chosen kCab.
    tus(w, Qt::Key_5, Qt::ControlModifier);
    ASSERT_EQ(rapor()->istekler.size(), 1);
    EXPECT_EQ(rapor()->istekler.first().tur, QStringLiteral("Ek5_2"));
    EXPECT_EQ(rapor()->istekler.first().gecerliId, QVariant(kCab));

    // The title left the list since: no card.
    calistir(QStringLiteral("update kitap set silindi=true where id=?"), {kCab});
    rapor()->istekler.clear();
    dugme(w, "toolform", "Ek5")->trigger();
    EXPECT_TRUE(rapor()->istekler.isEmpty());
}

TEST_F(FrmKitapLst, ExcelWritesTheTypesColumnsAndStopsWithTheRowsSoFar) {
    frmKitapLst* w = ac(2);
    // Entry 5 lifts the date bound so both reads are listed.
    sec(w->zamanSecici()->cmbsinirtur(), 5);
    tus(w, Qt::Key_F5);
    EXPECT_EQ(w->kolonsayisi(), 12);
    // Twelve columns give the heading range a1 to l1, l being the twelfth letter.
    EXPECT_EQ(w->adresleme(), QStringLiteral("a1:l1"));
    tus(w, Qt::Key_F7);
    const QStringList dosyalar = QDir(m_excel.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(dosyalar.size(), 1);
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(QDir(m_excel.path()).filePath(dosyalar.first())));
    ASSERT_TRUE(r.sayfaSec(1));
    EXPECT_EQ(r.metin(1, 1), QStringLiteral("Okunan Kitaplar Listesi"));
    EXPECT_EQ(r.sutunSayisi(), 12);
    QStringList basliklar;
    for (int c = 1; c <= 12; ++c)
        basliklar << r.metin(2, c);
    EXPECT_EQ(basliklar, (QStringList{"Sıra No", "Barkod", "Kitap Adı", "Türü", "Yazarı", "Sayfa", "Veriliş Tarihi",
                                      "Geldiği Tarih", "Sıra No", "Sınıfı", "Üye No", "Ödünç Alan Üye"}));
    // Two heading rows (title and column names) plus the two reads.
    EXPECT_EQ(r.satirSayisi(), 4);
    EXPECT_EQ(r.metin(3, 1), QStringLiteral("1"));
    EXPECT_EQ(r.metin(3, 2), QStringLiteral("0000000000001")) << "the book number stays a text";
    // Both loans are of the same book: their order under the one book number is the engine's.
    const QSet<QString> okunanlar{r.metin(3, 8) + u' ' + r.metin(3, 12), r.metin(4, 8) + u' ' + r.metin(4, 12)};
    EXPECT_EQ(okunanlar, (QSet<QString>{QStringLiteral("05.10.2023 Ayşe Yılmaz"), QStringLiteral("10.01.2022 Zeynep Ak")}));
    r.kapat();
    QFile::remove(QDir(m_excel.path()).filePath(dosyalar.first()));

    // Esc during the export stops it after the row in which it came.
    for (int i = 0; i < 20; ++i)
        kitapEkle({"0000000000100", "Ek"});
    sec(bul<QComboBox>(w, "cmbListtip"), 0);
    // The zero timer runs the Esc inside the export's event processing, after F7 has started it.
    QTimer::singleShot(0, w, [&] { QTest::keyClick(w->gridListe(), Qt::Key_Escape); });
    tus(w, Qt::Key_F7);
    EXPECT_TRUE(w->cerceve()->isHidden());
    EXPECT_TRUE(w->isVisible());
    const QStringList ikinci = QDir(m_excel.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(ikinci.size(), 1);
    ASSERT_TRUE(r.ac(QDir(m_excel.path()).filePath(ikinci.first())));
    ASSERT_TRUE(r.sayfaSec(1));
    EXPECT_EQ(r.sutunSayisi(), 11);
    // At least one data row is written after the title and headings, and fewer than all
    // twenty-three.
    EXPECT_LT(r.satirSayisi(), 2 + 23);
    EXPECT_GE(r.satirSayisi(), 3);
}

#include "test_frmkitaplst.moc"

TEST_F(FrmKitapLst, TheRealPreviewShowsTheGroupedList) {
    // The real report windows are registered, so frmRapor is the actual preview here.
    raporlar::raporPencereleriniKaydet();
    frmKitapLst* w = ac(1);
    bul<QCheckBox>(w, "chkGrupla")->setChecked(true);
    dugme(w, "toolform", "yazdir")->trigger();
    auto* onizleme = core::Pencereler::pencere<frmRapor>(QStringLiteral("frmRapor"));
    ASSERT_NE(onizleme, nullptr);
    EXPECT_TRUE(onizleme->isVisible());
    EXPECT_EQ(onizleme->frmTip, QStringLiteral("Grup Üye Kitap Listesi-Gecikenler"));
    // Any box raised while the preview was built fails the test.
    for (const auto& r : ui->requests()) ADD_FAILURE() << r.title.toStdString() << ": " << r.text.toStdString();
    EXPECT_NE(onizleme->rapor(), nullptr);
    ekranGoruntusuKaydet(*onizleme, QStringLiteral("frmKitapLst_grup_onizleme"));

    // The grouping data closed (as the next preparation closes it) and the list window closed: the preview still
    // repaints and prints its groups.
    raporlar::deSinifList().rscmdUyeSQL().close();
    kapat(w);
    onizleme->grab();
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString pdf = klasor.filePath(QStringLiteral("grup.pdf"));
    // answerText supplies the file name to the print dialog, so printing writes the PDF that is
    // read below.
    ui->answerText(pdf);
    dugme(onizleme, "bar", "yazdir")->trigger();
    EXPECT_TRUE(testdestek::pdfMetni(testdestek::pdfKelimeleri(pdf, 1)).contains(QStringLiteral("Cab")));
    for (const auto& r : ui->requests(Ui::Kind::Message)) ADD_FAILURE() << r.title.toStdString() << ": " << r.text.toStdString();
    onizleme->close();
}

// The preview holds the rows it was given: the book list listed again, switched to another list type, closed and
// deleted, the preview still repaints and prints the rows as they stood when it opened, and no box is shown.
TEST_F(FrmKitapLst, ThePreviewKeepsItsRowsWhenTheListIsListedAgainSwitchedOrClosed) {
    raporlar::raporPencereleriniKaydet();
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    frmKitapLst* w = ac(0);
    w->btnGoster_Click();
    // The row count when the preview opens is what its printed total must show.
    const int once = idler(w).size();
    ASSERT_GT(once, 0);
    dugme(w, "toolform", "yazdir")->trigger();
    auto* onizleme = core::Pencereler::pencere<frmRapor>(QStringLiteral("frmRapor"));
    ASSERT_NE(onizleme, nullptr);
    ASSERT_NE(onizleme->rapor(), nullptr);
    EXPECT_EQ(onizleme->frmTip, QStringLiteral("Kitap Listesi"));

    // A book added after the preview opened must not appear in its print.
    kitapEkle({"0000000000009", "Yeni Gelen Kitap", "Yazar", "Roman", "D9"});
    w->btnGoster_Click();
    EXPECT_EQ(idler(w).size(), once + 1);
    onizleme->grab();
    sec(bul<QComboBox>(w, "cmbListtip"), 7);
    w->btnGoster_Click();
    onizleme->grab();
    // Closed, then gone altogether.
    QPointer<frmKitapLst> izlenen(w);
    kapat(w);
    w->deleteLater();
    // Deferred deletes are delivered at once so deleteLater takes effect before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(izlenen);
    ekranGoruntusuKaydet(*onizleme, QStringLiteral("onizleme_kitaplistesi_kapandi"));

    const QString pdf = klasor.filePath(QStringLiteral("kitaplar.pdf"));
    ui->answerText(pdf);
    dugme(onizleme, "bar", "yazdir")->trigger();
    const QString metin = testdestek::pdfMetni(testdestek::pdfKelimeleri(pdf, 1));
    for (const char* ad : {"Ab", "Abc", "Cab"}) EXPECT_TRUE(metin.contains(QString::fromUtf8(ad))) << ad;
    // The printed rows are the ones listed when the preview opened: the new book is absent and the
    // total is the earlier count.
    EXPECT_FALSE(metin.contains(QStringLiteral("Yeni Gelen")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Toplam %1 adet kayıt listelendi").arg(once))) << metin.toStdString();
    for (const auto& r : ui->requests(Ui::Kind::Message)) ADD_FAILURE() << r.title.toStdString() << ": " << r.text.toStdString();
    onizleme->close();
}
