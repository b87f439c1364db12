// The two import wizards, headless: pages and keys, opening workbooks, the preview, the column check, runs with
// their failed rows, stopping, closing during a run and both exports read back.
#include "aktarmaortami.h"
#include "excelimport/excelpencereleri.h"
#include "excelimport/frmexcelkitapal.h"
#include "excelimport/frmexceluyeal.h"
#include "platform/ui/uikaydedici.h"
#include "widgets/ekrangoruntusu.h"
#include "widgets/excelyaz.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

using namespace aktarmatesti;
using platform::Ui;
using platform::UiKaydedici;

namespace {

// Fixture for the wizard tests: AktarmaOrtami provides kur and kaldir, paths under the test folder
// through yol, workbook writers such as kitapYaz and the query helpers tek and calistir used
// below.
class SihirbazTesti : public ::testing::Test, protected AktarmaOrtami {
protected:
    // kur must finish without a fatal failure before the globals are touched; the window
    // registration comes before every core::Pencereler::pencere lookup the tests make.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(kur());
        // The wizards run as administrator unless a test clears this; the first test clears it
        // before pressing F8 and expects a warning.
        core::yoneticiMi = true;
        widgets::setExcelKlasoru(yol(QStringLiteral("excel")));
        excelimport::excelPencereleriniKaydet();
    }
    // Puts the globals set in SetUp back to their empty and non-administrator values before
    // kaldir, so no test inherits another's export folder or flag.
    void TearDown() override {
        widgets::setExcelKlasoru(QString());
        core::yoneticiMi = false;
        kaldir();
    }

    // Looks a child up by object name and records a non-fatal failure naming it when absent, so a
    // missing control is reported by name; the null it then returns is dereferenced unchecked by
    // helpers such as sayfa and hucre.
    template <typename T> T* bul(QWidget* w, const QString& ad) {
        T* c = w->findChild<T*>(ad);
        EXPECT_NE(c, nullptr) << ad.toStdString();
        return c;
    }
    // nullptr when either the named toolbar or an action of that name inside it is missing.
    QAction* eylem(QWidget* w, const char* cubuk, const char* anahtar) {
        QToolBar* t = bul<QToolBar>(w, QLatin1String(cubuk));
        return t ? t->findChild<QAction*>(QLatin1String(anahtar)) : nullptr;
    }
    // The current tab of tabAdim is the wizard's page, numbered from 0.
    int sayfa(QWidget* w) { return bul<QTabWidget>(w, QStringLiteral("tabAdim"))->currentIndex(); }
    // An absent item reads as an empty string, so a blank grid cell compares equal to QString().
    QString hucre(QWidget* w, const char* liste, int r, int c) {
        const QTableWidgetItem* i = bul<QTableWidget>(w, QLatin1String(liste))->item(r, c);
        return i ? i->text() : QString();
    }
    // Opens the workbook through F3 and the file dialog.
    void dosyaAc(QWidget* w, const QString& dosya) {
        // The recorder lives only for this call, so the queued path answers just the dialog F3
        // raises, and any message that opening shows is not seen by the caller's own recorder.
        UiKaydedici ui;
        ui.answerText(dosya);
        QTest::keyClick(w, Qt::Key_F3);
    }
    // From page 0 to page 3, the options confirmed.
    void ucuncuSayfaya(QWidget* w) {
        // Page 0 to 1 to 2 needs an opened workbook; the third F12 passes page 2 only once chkOnay
        // is ticked, since an unticked box leaves btnAdim(2) disabled.
        QTest::keyClick(w, Qt::Key_F12);
        QTest::keyClick(w, Qt::Key_F12);
        bul<QCheckBox>(w, QStringLiteral("chkOnay"))->setChecked(true);
        QTest::keyClick(w, Qt::Key_F12);
        ASSERT_EQ(sayfa(w), 3);
    }
    // Everything a librarian can see or choose in the wizard, one line per named control.
    static QStringList durum(QWidget* w) {
        QStringList l;
        // Unnamed objects and Qt's internal qt_ children are left out, so only the wizard's own
        // named controls take part.
        const auto adli = [](const QObject* o) {
            return !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_"));
        };
        const auto evet = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
        auto* sekmeler = w->findChild<QTabWidget*>(QStringLiteral("tabAdim"));
        l << QStringLiteral("sayfa ") + QString::number(sekmeler->currentIndex());
        // Each tab adds visible then enabled as 1 or 0, e.g. "sekme 2 10" for a tab that is shown
        // but disabled.
        for (int i = 0; i < sekmeler->count(); ++i)
            l << QStringLiteral("sekme %1 ").arg(i) + evet(sekmeler->isTabVisible(i)) + evet(sekmeler->isTabEnabled(i));
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!adli(c)) continue;
            // Hidden then enabled flags follow the name; a visible, enabled, ticked check box
            // gives "chkOnay 01 1".
            QString s = c->objectName() + u' ' + evet(c->isHidden()) + evet(c->isEnabled());
            // The casts are not exclusive, so a widget matching several types gets every matching
            // part; check and radio boxes take the checked flag through QAbstractButton.
            if (auto* k = qobject_cast<QAbstractButton*>(c)) s += u' ' + evet(k->isChecked());
            if (auto* k = qobject_cast<QComboBox*>(c)) s += QStringLiteral(" %1 ").arg(k->count()) + k->currentText();
            if (auto* k = qobject_cast<QLineEdit*>(c)) s += u' ' + k->text();
            if (auto* k = qobject_cast<QLabel*>(c)) s += u' ' + k->text();
            // Grids add their row count and then every cell text after a '|', absent items as
            // empty, so grid contents left from a run also show in the comparison.
            if (auto* k = qobject_cast<QTableWidget*>(c)) {
                s += QStringLiteral(" %1").arg(k->rowCount());
                for (int r = 0; r < k->rowCount(); ++r)
                    for (int col = 0; col < k->columnCount(); ++col)
                        s += u'|' + (k->item(r, col) ? k->item(r, col)->text() : QString());
            }
            l << s;
        }
        // Actions use isVisible rather than isHidden, as QAction has no isHidden.
        for (QAction* a : w->findChildren<QAction*>())
            if (adli(a)) l << a->objectName() + u' ' + evet(a->isVisible()) + evet(a->isEnabled());
        return l;
    }
    // Focuses a control of the wizard and presses a key on the window, as the keyboard does.
    static void tusla(QWidget* w, QWidget* kontrol, Qt::Key tus) {
        // Focus is set first because the key goes to the window handle, which hands it to the
        // focused control, as real typing does.
        kontrol->setFocus();
        QTest::keyClick(w->windowHandle(), tus);
    }
    // Book rows: number, title, then an ISBN of the given length.
    QString kitaplar(int n, int uzunIsbnSatiri = -1) {
        // Book i sits in data row i with title "Kitap i"; only the row numbered uzunIsbnSatiri
        // gets 31 nines as ISBN, and the default -1 matches no row.
        QList<QVariantList> satirlar;
        for (int i = 1; i <= n; ++i)
            satirlar << QVariantList{i, QStringLiteral("Kitap %1").arg(i),
                                     i == uzunIsbnSatiri ? QVariant(QString(31, u'9')) : QVariant(QStringLiteral("isbn"))};
        // The headings name only the first two columns; the path of the written workbook is
        // returned for the file dialog.
        return kitapYaz(QStringLiteral("kitaplar.xlsx"), satirlar, {QStringLiteral("Barkod"), QStringLiteral("Ad")});
    }
};

TEST_F(SihirbazTesti, OpeningWorkbooksAndTheFirstPages) {
    auto* w = core::Pencereler::pencere<frmExcelKitapAl>(QStringLiteral("frmExcelKitapAl"));
    ASSERT_NE(w, nullptr);
    auto* cmbKitapSec = bul<QComboBox>(w, QStringLiteral("cmbKitapSec"));
    auto* ileri0 = bul<QPushButton>(w, QStringLiteral("btnAdim(0)"));
    // Next stays disabled until a workbook has been opened.
    EXPECT_FALSE(ileri0->isEnabled());
    // F2, F5 and F9 do nothing on page 0.
    {
        // A count of 0 shows F2, F5 and F9 raise no dialog or message at all before a workbook is
        // open.
        UiKaydedici ui;
        for (Qt::Key k : {Qt::Key_F2, Qt::Key_F5, Qt::Key_F9})
            QTest::keyClick(w, k);
        EXPECT_EQ(ui.count(), 0);
    }
    // After a good opening the sheet box lists exactly one sheet and Next is enabled.
    dosyaAc(w, kitaplar(20));
    EXPECT_EQ(cmbKitapSec->count(), 1);
    EXPECT_TRUE(ileri0->isEnabled());

    // A corrupt file and a compound document that holds no workbook keep the workbook opened before.
    QFile bozuk(yol(QStringLiteral("bozuk.xlsx")));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("PK\x03\x04 bozuk");
    bozuk.close();
    QFile bilesik(yol(QStringLiteral("parolali.xlsx")));
    ASSERT_TRUE(bilesik.open(QIODevice::WriteOnly));
    bilesik.write(QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(1024, '\0'));
    bilesik.close();
    // Each bad file must give exactly one message carrying ExcelK001 and leave the sheet box and
    // Next as the good workbook left them.
    for (const QString& dosya : {bozuk.fileName(), bilesik.fileName()}) {
        UiKaydedici ui;
        ui.answerText(dosya);
        QTest::keyClick(w, Qt::Key_F3);
        ASSERT_EQ(ui.requests(Ui::Kind::Message).size(), 1);
        EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Hata Kodu:ExcelK001")));
        EXPECT_EQ(cmbKitapSec->count(), 1);
        EXPECT_TRUE(ileri0->isEnabled());
    }

    // Page 1: the preview from start row 5, with and without the heading row.
    QTest::keyClick(w, Qt::Key_F12);
    ASSERT_EQ(sayfa(w), 1);
    // Index 4 is start row 5; with the heading row kept, preview row 2 shows sheet row 6.
    bul<QComboBox>(w, QStringLiteral("cmbSatirNo"))->setCurrentIndex(4);
    QTest::keyClick(w, Qt::Key_F9);
    EXPECT_EQ(hucre(w, "liste(1)", 2, 2), QStringLiteral("Kitap 5")); // sheet row 6 holds book 5
    // Preview row 11 is nine rows below row 2, so sheet row 15, which holds book 14.
    EXPECT_EQ(hucre(w, "liste(1)", 11, 1), QStringLiteral("14"));
    ekranGoruntusuKaydet(*w, QStringLiteral("frmExcelKitapAl_onizleme"));
    bul<QCheckBox>(w, QStringLiteral("chkIlkSatir"))->setChecked(false);
    QTest::keyClick(w, Qt::Key_F9);
    // Without the heading row the same preview row is one sheet row earlier: sheet row 5, book 4.
    EXPECT_EQ(hucre(w, "liste(1)", 2, 2), QStringLiteral("Kitap 4"));
    // Rows after the first empty book number stay empty: rows 5 to 21 hold data, 22 on are empty.
    bul<QComboBox>(w, QStringLiteral("cmbSatirNo"))->setCurrentIndex(14);
    QTest::keyClick(w, Qt::Key_F9);
    // Start row 15 without the heading row maps preview row r to sheet row r+13: row 8 is sheet
    // row 21, the last of the 20 books, and row 9 is sheet row 22.
    EXPECT_EQ(hucre(w, "liste(1)", 8, 1), QStringLiteral("20"));
    EXPECT_EQ(hucre(w, "liste(1)", 9, 1), QString());

    // The column check: two fields on one letter bar the next step, the previous step stays open.
    auto* aciklama = bul<QComboBox>(w, QStringLiteral("cmbSutunAdi(14)"));
    aciklama->setCurrentIndex(0);
    EXPECT_FALSE(bul<QPushButton>(w, QStringLiteral("btnAdim(1)"))->isEnabled());
    EXPECT_TRUE(bul<QPushButton>(w, QStringLiteral("btnOnceki(1)"))->isEnabled());
    EXPECT_FALSE(bul<QLabel>(w, QStringLiteral("lblInfo(1)"))->isHidden());
    {
        UiKaydedici ui;
        // With the clash, F9 shows this message instead of a preview, and F12 keeps the wizard on
        // page 1.
        QTest::keyClick(w, Qt::Key_F9);
        ASSERT_EQ(ui.count(), 1);
        EXPECT_EQ(ui.last().text, QStringLiteral("Barkod alanı ile Açıklama alanlarda aynı sütunlar seçilmiş durumda.\r\n"
                                                 " Lütfen birbirinden farklı sütunları seçiniz"));
        QTest::keyClick(w, Qt::Key_F12);
        EXPECT_EQ(sayfa(w), 1);
    }
    // btnDoldur beside a field on X gives the next two Y and Z and leaves the rest.
    bul<QComboBox>(w, QStringLiteral("cmbSutunAdi(11)"))->setCurrentIndex(23);
    bul<QPushButton>(w, QStringLiteral("btnDoldur(11)"))->click();
    EXPECT_EQ(bul<QComboBox>(w, QStringLiteral("cmbSutunAdi(12)"))->currentText(), QStringLiteral("Y"));
    EXPECT_EQ(bul<QComboBox>(w, QStringLiteral("cmbSutunAdi(13)"))->currentText(), QStringLiteral("Z"));
    EXPECT_EQ(aciklama->currentText(), QStringLiteral("A"));
    // Giving fields 11 to 14 the letters of their own indexes (L, M, N, O) makes every letter
    // distinct again, so Next is enabled.
    aciklama->setCurrentIndex(14);
    bul<QComboBox>(w, QStringLiteral("cmbSutunAdi(11)"))->setCurrentIndex(11);
    bul<QComboBox>(w, QStringLiteral("cmbSutunAdi(12)"))->setCurrentIndex(12);
    bul<QComboBox>(w, QStringLiteral("cmbSutunAdi(13)"))->setCurrentIndex(13);
    EXPECT_TRUE(bul<QPushButton>(w, QStringLiteral("btnAdim(1)"))->isEnabled());

    // Page 2: the last backup and the confirmation.
    core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
    core::regSayiYaz(core::Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav\\Yedekleme"), QStringLiteral("Day"), 45000);
    QTest::keyClick(w, Qt::Key_F12);
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("lblSonYedek"))->text(), QStringLiteral("15.03.2023"));
    auto* onay = bul<QCheckBox>(w, QStringLiteral("chkOnay"));
    // Ticking and then unticking shows Next follows the box's current state, not whether it was
    // ever ticked.
    onay->setChecked(true);
    onay->setChecked(false);
    EXPECT_FALSE(bul<QPushButton>(w, QStringLiteral("btnAdim(2)"))->isEnabled());
    // With the administrator flag cleared, F8 gives exactly one message titled Uyarı.
    core::yoneticiMi = false;
    {
        UiKaydedici ui;
        QTest::keyClick(w, Qt::Key_F8);
        ASSERT_EQ(ui.count(), 1);
        EXPECT_EQ(ui.last().title, QStringLiteral("Uyarı"));
    }
    ekranGoruntusuKaydet(*w, QStringLiteral("frmExcelKitapAl_ayarlar"));
}

TEST_F(SihirbazTesti, ATestRunThenARealRunTheirFailedRowsAndBothExports) {
    auto* w = core::Pencereler::pencere<frmExcelKitapAl>(QStringLiteral("frmExcelKitapAl"));
    // Six books, the fourth with a 31-digit ISBN that the error check rejects.
    dosyaAc(w, kitaplar(6, 4));
    ASSERT_NO_FATAL_FAILURE(ucuncuSayfaya(w));
    bul<QCheckBox>(w, QStringLiteral("chkHata"))->setChecked(true);
    // F5 is the test run: 6 read, 5 would be saved, 1 fails, yet nothing reaches kitap and the
    // start action stays visible.
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("lblBilgi(0)"))->text(), QStringLiteral(": 6"));
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("lblBilgi(1)"))->text(), QStringLiteral(": 5"));
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("lblBilgi(2)"))->text(), QStringLiteral(": 1"));
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kitap")).toInt(), 0);
    EXPECT_TRUE(eylem(w, "cmdBarBul(1)", "baslat")->isVisible());

    // F2 writes the five good books; afterwards the failed book sits in grid row 2 of liste(0),
    // and the run toolbar is hidden.
    QTest::keyClick(w, Qt::Key_F2);
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kitap")).toInt(), 5);
    auto* liste = bul<QTableWidget>(w, QStringLiteral("liste(0)"));
    ASSERT_EQ(liste->rowCount(), 3);
    EXPECT_EQ(hucre(w, "liste(0)", 2, 0), QStringLiteral("1"));
    EXPECT_EQ(hucre(w, "liste(0)", 2, 2), QStringLiteral("Kitap 4"));
    EXPECT_EQ(hucre(w, "liste(0)", 2, 12), QStringLiteral("Hayır"));
    EXPECT_EQ(hucre(w, "liste(0)", 2, 10), QStringLiteral("0"));
    EXPECT_EQ(hucre(w, "liste(0)", 2, 4), QStringLiteral("--YOK--"));
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("lblOkunuyor"))->text(), QStringLiteral("Aktarma  İşlemi Tamamlandı"));
    EXPECT_TRUE(bul<QToolBar>(w, QStringLiteral("cmdBarBul(1)"))->isHidden());
    {
        // After a finished run F2 and F5 raise nothing, so the one recorded message comes from the
        // double-click on the failed row and names the ISBN length rule.
        UiKaydedici ui;
        QTest::keyClick(w, Qt::Key_F2);
        QTest::keyClick(w, Qt::Key_F5);
        Q_EMIT liste->cellDoubleClicked(2, 1);
        ASSERT_EQ(ui.count(), 1);
        EXPECT_EQ(ui.last().title, QStringLiteral("Hata Bilgisi"));
        EXPECT_EQ(ui.last().text, QStringLiteral("ISBN Alanı 30 karakterden daha uzun olduğu için kaydedilemedi"));
    }
    // btnGizle brings back the cmdBarBul(0) toolbar.
    bul<QPushButton>(w, QStringLiteral("btnGizle"))->click();
    EXPECT_FALSE(bul<QToolBar>(w, QStringLiteral("cmdBarBul(0)"))->isHidden());
    QTest::keyClick(w, Qt::Key_F4);
    ekranGoruntusuKaydet(*w, QStringLiteral("frmExcelKitapAl_kayit"));

    // The failed rows go back to the columns they came from under the field titles; the template is A onwards.
    bul<QComboBox>(w, QStringLiteral("cmbSutunAdi(0)"))->setCurrentIndex(20); // Barkod read from U from now on
    {
        UiKaydedici ui;
        // F7 exports the failed rows and opens the file once; the export follows the current
        // letters, so Barkod is now in column 21 (U) while title and ISBN stay in 2 and 3.
        QTest::keyClick(w, Qt::Key_F7);
        ASSERT_FALSE(w->sonExcel().isEmpty());
        EXPECT_EQ(ui.requests(Ui::Kind::OpenDocument).size(), 1);
    }
    platform::ExcelOkuyucu okuyucu;
    ASSERT_TRUE(okuyucu.ac(w->sonExcel()));
    ASSERT_TRUE(okuyucu.sayfaSec(1));
    EXPECT_EQ(okuyucu.metin(1, 21), QStringLiteral("Barkod"));
    EXPECT_EQ(okuyucu.metin(2, 21), QStringLiteral("4"));
    EXPECT_EQ(okuyucu.metin(2, 2), QStringLiteral("Kitap 4"));
    // The export holds the full 31-digit ISBN as it was in the workbook.
    EXPECT_EQ(okuyucu.metin(2, 3), QString(31, u'9'));
    // Two rows: the headings and the one failed book.
    EXPECT_EQ(okuyucu.satirSayisi(), 2);
    {
        UiKaydedici ui;
        // F10 writes the empty template, whose columns start at A whatever letters are chosen:
        // Barkod in column 1 and Açıklama in 15.
        QTest::keyClick(w, Qt::Key_F10);
    }
    ASSERT_TRUE(okuyucu.ac(w->sonExcel()));
    ASSERT_TRUE(okuyucu.sayfaSec(1));
    EXPECT_EQ(okuyucu.metin(1, 1), QStringLiteral("Barkod"));
    EXPECT_EQ(okuyucu.metin(1, 15), QStringLiteral("Açıklama"));
    EXPECT_TRUE(okuyucu.metin(2, 1).isEmpty());
    EXPECT_TRUE(w->sonExcel().contains(QStringLiteral("Kitap Aktarma Şablonu")));

    // An export that cannot be written shows the wizard's code and saves nothing.
    QFile engel(yol(QStringLiteral("dosya")));
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    widgets::setExcelKlasoru(yol(QStringLiteral("dosya/alt")));
    {
        UiKaydedici ui;
        QTest::keyClick(w, Qt::Key_F7);
        ASSERT_EQ(ui.requests(Ui::Kind::Message).size(), 1);
        EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Hata Kodu:ExcelKitapYaz001")));
        // A failed export also empties sonExcel, dropping the template path kept from before.
        EXPECT_TRUE(w->sonExcel().isEmpty());
    }
}

TEST_F(SihirbazTesti, StoppingARunAndClosingDuringOne) {
    auto* w = core::Pencereler::pencere<frmExcelKitapAl>(QStringLiteral("frmExcelKitapAl"));
    // Sixty books, enough that the run is still going when the queued key arrives.
    dosyaAc(w, kitaplar(60));
    ASSERT_NO_FATAL_FAILURE(ucuncuSayfaya(w));
    // The zero-delay timer fires only when the run started by F2 spins the event loop, so F6 lands
    // mid-run; a count between 1 and 59 shows it stopped partway.
    QTimer::singleShot(0, w, [&] { QTest::keyClick(w, Qt::Key_F6); });
    QTest::keyClick(w, Qt::Key_F2);
    const int yazilan = tek(QStringLiteral("select count(*) from kitap")).toInt();
    EXPECT_GT(yazilan, 0);
    EXPECT_LT(yazilan, 60);
    EXPECT_TRUE(bul<QToolBar>(w, QStringLiteral("cmdBarBul(1)"))->isHidden());
    EXPECT_FALSE(bul<QPushButton>(w, QStringLiteral("btnGizle"))->isHidden());
    // A stopped run hides the status label, unlike a finished run, which shows its completion text
    // there.
    EXPECT_TRUE(bul<QLabel>(w, QStringLiteral("lblOkunuyor"))->isHidden());

    // Back to page 2 and forward again brings the run toolbar back; closing during the run stops it and closes.
    QTest::keyClick(w, Qt::Key_F11);
    QTest::keyClick(w, Qt::Key_F12);
    EXPECT_FALSE(bul<QToolBar>(w, QStringLiteral("cmdBarBul(1)"))->isHidden());
    // The books of the stopped run are cleared so the next count measures only the run that the
    // close interrupts.
    calistir(QStringLiteral("delete from kitap"));
    // The window is shown so that closing it has a visible window to hide and isVisible afterwards
    // means something.
    w->show();
    QTimer::singleShot(0, w, [&] { w->close(); });
    QTest::keyClick(w, Qt::Key_F2);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->calisiyor());
    EXPECT_LT(tek(QStringLiteral("select count(*) from kitap")).toInt(), 60);
}

// Each opening through the window registry starts on page 0 with the start-up state: nothing the last opening
// chose survives (page, tabs, path, sheet, start row, column letters, options, grids, status).
TEST_F(SihirbazTesti, EveryOpeningStartsAsTheFirstDid) {
    // One workbook serves both wizards.
    const QString dosya = kitaplar(5);
    for (const char* ad : {"frmExcelKitapAl", "frmExcelUyeAl"}) {
        SCOPED_TRACE(ad);
        UiKaydedici ui;
        QStringList ilk;
        auto* w = qobject_cast<QDialog*>(core::Pencereler::pencere(QLatin1String(ad)));
        ASSERT_NE(w, nullptr);
        // The lambda runs inside exec's modal loop; it takes the snapshot before any input, then
        // drives every page through the window handle.
        QTimer::singleShot(0, w, [&, w] {
            ilk = durum(w);
            QWindow* win = w->windowHandle();
            ui.answerText(dosya);
            QTest::keyClick(win, Qt::Key_F3);
            QTest::keyClick(win, Qt::Key_F12);
            // Page 1: another start row, no heading row, the first field on Z, a preview.
            tusla(w, bul<QComboBox>(w, QStringLiteral("cmbSatirNo")), Qt::Key_Down);
            tusla(w, bul<QCheckBox>(w, QStringLiteral("chkIlkSatir")), Qt::Key_Space);
            tusla(w, bul<QComboBox>(w, QStringLiteral("cmbSutunAdi(0)")), Qt::Key_End);
            QTest::keyClick(win, Qt::Key_F9);
            QTest::keyClick(win, Qt::Key_F12);
            // Page 2: every box ticked, the other duplicate rules chosen, another case conversion.
            QWidget* ayarlar = bul<QTabWidget>(w, QStringLiteral("tabAdim"))->widget(2);
            // Space toggles each check box on page 2; chkOnay is among them, and ticking it is
            // what lets the F12 below reach page 3.
            for (QCheckBox* k : ayarlar->findChildren<QCheckBox*>())
                tusla(w, k, Qt::Key_Space);
            for (QRadioButton* r : ayarlar->findChildren<QRadioButton*>())
                if (!r->isChecked() && r->objectName().endsWith(QLatin1String("(1)"))) tusla(w, r, Qt::Key_Space);
            tusla(w, bul<QComboBox>(w, QStringLiteral("cmbBuyukKucuk")), Qt::Key_Down);
            QTest::keyClick(win, Qt::Key_F12);
            EXPECT_EQ(sayfa(w), 3);
            QTest::keyClick(win, Qt::Key_F5);
            // The state must differ after all these choices and a test run, so the equality
            // checked after the second opening cannot hold trivially.
            EXPECT_NE(durum(w).join(u'\n').toStdString(), ilk.join(u'\n').toStdString());
            // Escape closes the dialog and ends its exec.
            QTest::keyClick(win, Qt::Key_Escape);
        });
        w->exec();

        auto* ikinci = qobject_cast<QDialog*>(core::Pencereler::pencere(QLatin1String(ad)));
        ASSERT_NE(ikinci, nullptr);
        QStringList sonraki;
        // The second opening's snapshot is taken before any input, then F12 must stay on page 0
        // because no workbook is open.
        QTimer::singleShot(0, ikinci, [&, ikinci] {
            sonraki = durum(ikinci);
            ekranGoruntusuKaydet(*ikinci, QLatin1String(ad) + QStringLiteral("_ikinciacilis"));
            // With no workbook open, the next step stays barred.
            QTest::keyClick(ikinci->windowHandle(), Qt::Key_F12);
            EXPECT_EQ(sayfa(ikinci), 0);
            QTest::keyClick(ikinci->windowHandle(), Qt::Key_Escape);
        });
        ikinci->exec();
        // Compared as whole text so a mismatch prints both snapshots in full.
        EXPECT_EQ(sonraki.join(u'\n').toStdString(), ilk.join(u'\n').toStdString());
    }
}

TEST_F(SihirbazTesti, TheMemberWizard) {
    auto* w = core::Pencereler::pencere<frmExcelUyeAl>(QStringLiteral("frmExcelUyeAl"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Excel' den Üye Aktarma Sihirbazı"));
    // Three members: a five-digit TC, no TC, and an eleven-digit TC.
    const QString dosya = kitapYaz(QStringLiteral("uyeler.xlsx"),
                                   {{QStringLiteral("12345"), QStringLiteral("10"), QStringLiteral("Ali"), QStringLiteral("Kaya")},
                                    {QVariant(), QStringLiteral("11"), QStringLiteral("Ayşe"), QStringLiteral("Öztürk")},
                                    {QStringLiteral("12345678901"), QStringLiteral("12"), QStringLiteral("İsmail"),
                                     QStringLiteral("Şahin")}},
                                   {QStringLiteral("TC"), QStringLiteral("No")});
    // The path box opens the file dialog too.
    {
        UiKaydedici ui;
        ui.answerText(dosya);
        // A click on the path box raises the file dialog once, and its answer opens the workbook,
        // so one sheet is listed.
        QTest::mouseClick(bul<QLineEdit>(w, QStringLiteral("lblPath")), Qt::LeftButton);
        EXPECT_EQ(ui.requests(Ui::Kind::OpenFile).size(), 1);
    }
    auto* cmbKitapSec = bul<QComboBox>(w, QStringLiteral("cmbKitapSec"));
    EXPECT_EQ(cmbKitapSec->count(), 1);
    {
        UiKaydedici ui;
        // A missing file gives ExcelU001 and, unlike the bad files of the book wizard, empties the
        // sheet box and disables Next.
        ui.answerText(yol(QStringLiteral("yok.xlsx")));
        QTest::keyClick(w, Qt::Key_F3);
        EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Hata Kodu:ExcelU001")));
        EXPECT_EQ(cmbKitapSec->count(), 0);
        EXPECT_FALSE(bul<QPushButton>(w, QStringLiteral("btnAdim(0)"))->isEnabled());
    }
    dosyaAc(w, dosya);
    QTest::keyClick(w, Qt::Key_F12);
    QTest::keyClick(w, Qt::Key_F9);
    EXPECT_EQ(hucre(w, "liste(1)", 4, 3), QStringLiteral("İsmail"));
    ekranGoruntusuKaydet(*w, QStringLiteral("frmExcelUyeAl_onizleme"));
    QTest::keyClick(w, Qt::Key_F12);
    bul<QCheckBox>(w, QStringLiteral("chkOnay"))->setChecked(true);
    QTest::keyClick(w, Qt::Key_F12);
    // Of the three rows only the five-digit TC fails; the row with no TC and the eleven-digit one
    // are saved, the last shown in lblBilgi(4).
    QTest::keyClick(w, Qt::Key_F2);
    EXPECT_EQ(tek(QStringLiteral("select count(*) from uye")).toInt(), 2);
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("lblBilgi(4)"))->text(), QStringLiteral(":İsmail Şahin"));
    EXPECT_EQ(hucre(w, "liste(0)", 2, 1), QStringLiteral("12345"));
    EXPECT_EQ(hucre(w, "liste(0)", 2, 5), QString());
    ekranGoruntusuKaydet(*w, QStringLiteral("frmExcelUyeAl_kayit"));
    {
        UiKaydedici ui;
        // Double-clicking the failed row gives the TC length message.
        Q_EMIT bul<QTableWidget>(w, QStringLiteral("liste(0)"))->cellDoubleClicked(2, 0);
        EXPECT_EQ(ui.last().text, QStringLiteral("TC Kimlik Numarası 11 haneden küçük olduğu için kaydedilemedi"));
    }
    {
        UiKaydedici ui;
        // F10 writes the member template; its column 11 heading is Bloke.
        QTest::keyClick(w, Qt::Key_F10);
    }
    platform::ExcelOkuyucu okuyucu;
    ASSERT_TRUE(okuyucu.ac(w->sonExcel()));
    ASSERT_TRUE(okuyucu.sayfaSec(1));
    EXPECT_EQ(okuyucu.metin(1, 11), QStringLiteral("Bloke"));
    EXPECT_EQ(okuyucu.satirSayisi(), 1); // ten empty bordered rows hold no value
}

} // namespace
