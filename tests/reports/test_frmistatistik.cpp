// The statistics window headless with the clock set (15 March 2024; working period 11 September 2023 to
// 14 June 2024): its opening, period choices, refresh per tab, keys and rights, printing through the preview
// (read back from the PDF), each tab's workbook read back, and the reading counter.
#include "istatistikortami.h"
#include "platform/excel/excelokuyucu.h"
#include "reports/frmistatistik.h"
#include "reports/frmsayac.h"
#include "support/harfdenetimi.h"
#include "support/laptopresmi.h"
#include "support/pdfokuma.h"
#include "support/sekmezinciri.h"
#include "widgets/ekrangoruntusu.h"
#include "widgets/excelyaz.h"
#include "widgets/framebar.h"
#include "widgets/zamansecici.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Adds a temporary folder for exported workbooks and a plain widget registered as frmMain, which
// the statistics window shows again when it closes.
class FrmIstatistik : public raportest::IstatistikOrtami {
protected:
    void SetUp() override {
        // The base setup runs first; a fatal failure there stops this setup too.
        ASSERT_NO_FATAL_FAILURE(IstatistikOrtami::SetUp());
        ASSERT_TRUE(m_excel.isValid());
        // Exports go to this test's own folder, so disaAktarilanlar lists only workbooks written
        // by this test.
        widgets::setExcelKlasoru(m_excel.path());
        // The closing test fetches this widget through core::Pencereler::pencere and expects it
        // visible after the statistics window closes.
        core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new QWidget; });
    }
    void TearDown() override {
        // The Excel folder is reset before the base teardown, as the temporary folder is removed
        // with the fixture.
        widgets::setExcelKlasoru(QString());
        IstatistikOrtami::TearDown();
    }

    frmIstatistik* ac() { return pencereAc<frmIstatistik>(QStringLiteral("frmIstatistik")); }
    // A missing item reads as <yok>, so an absent cell and a cell with empty text give different
    // results.
    static QString hucre(QTableWidget* g, int r, int c) {
        const QTableWidgetItem* h = g->item(r, c);
        return h ? h->text() : QStringLiteral("<yok>");
    }
    // Column 0 of gridKitapInfo holds a figure's name and column 1 its value, for example " 6
    // adet" in row 0.
    static QString deger(frmIstatistik* w, int satir) { return hucre(bul<QTableWidget>(w, "gridKitapInfo"), satir, 1); }
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the signal is emitted by hand for the window to react as to a choice.
    static void donem(frmIstatistik* w, int sira) {
        QComboBox* cmb = w->zamanSecici()->cmbsinirtur();
        cmb->setCurrentIndex(sira);
        Q_EMIT cmb->activated(sira);
    }
    // The same as donem, for any combo box.
    static void sec(QComboBox* cmb, int sira) {
        cmb->setCurrentIndex(sira);
        Q_EMIT cmb->activated(sira);
    }
    // The texts of the ticked items of type list 0 or 1, in list order.
    static QStringList isaretliler(frmIstatistik* w, int liste) {
        auto* lst = bul<QListWidget>(w, liste == 0 ? "lstKitapTur(0)" : "lstKitapTur(1)");
        QStringList s;
        for (int i = 0; i < lst->count(); ++i)
            if (lst->item(i)->checkState() == Qt::Checked) s << lst->item(i)->text();
        return s;
    }
    // Every item is set, those named in turler ticked and all others unticked, so the call
    // replaces the whole choice.
    static void isaretle(frmIstatistik* w, int liste, const QStringList& turler) {
        auto* lst = bul<QListWidget>(w, liste == 0 ? "lstKitapTur(0)" : "lstKitapTur(1)");
        for (int i = 0; i < lst->count(); ++i)
            lst->item(i)->setCheckState(turler.contains(lst->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    }
    QStringList disaAktarilanlar() const {
        return QDir(m_excel.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    }
    // Opens the only workbook exported so far, and removes it from the folder for the next export.
    bool calismaKitabi(platform::ExcelOkuyucu& r) {
        const QStringList dosyalar = disaAktarilanlar();
        EXPECT_EQ(dosyalar.size(), 1);
        // With no workbook or with several, the expectation above fails and nothing is opened.
        if (dosyalar.size() != 1) return false;
        const QString yol = QDir(m_excel.path()).filePath(dosyalar.first());
        // Only the first sheet is selected; every export check below reads from it.
        const bool tamam = r.ac(yol) && r.sayfaSec(1);
        // The file is removed even when reading failed, so it cannot be counted with the next
        // export.
        QFile::remove(yol);
        return tamam;
    }
    QStringList kutular() const {
        QStringList s;
        // Each Message request recorded by the UI recorder becomes "title|text", in the order the
        // window asked.
        for (const auto& k : m_ui->requests(platform::Ui::Kind::Message)) s << k.title + u'|' + k.text;
        return s;
    }

    QTemporaryDir m_excel;
};

TEST_F(FrmIstatistik, OpensOnTheWorkingPeriodWithEveryTableFilled) {
    kutuphane();
    frmIstatistik* w = ac();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("İstatistikler"));
    EXPECT_EQ(w->tabMain()->currentIndex(), 0);
    // The type lists, every type ticked, the first one current; the years of the loans, none chosen.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(isaretliler(w, i), (QStringList{"Bilim", "Roman"})) << i;
        EXPECT_EQ(bul<QListWidget>(w, i == 0 ? "lstKitapTur(0)" : "lstKitapTur(1)")->currentRow(), 0);
    }
    auto* cmbYil = bul<QComboBox>(w, "cmbYil");
    // The loans fall in 2023 and 2024, so there are two years, and none is chosen until the user
    // picks one.
    EXPECT_EQ(cmbYil->count(), 2);
    EXPECT_EQ(cmbYil->itemText(0), QStringLiteral("2023"));
    EXPECT_EQ(cmbYil->currentIndex(), -1);
    EXPECT_TRUE(cmbYil->isHidden());
    // The working period, in disabled pickers.
    widgets::ZamanSecici* z = w->zamanSecici();
    // Choice 5 is the working period, whose dates 11 September 2023 and 14 June 2024 come from
    // settings 10 and 11 of TestAyarlari.
    EXPECT_EQ(z->cmbsinirtur()->currentIndex(), 5);
    EXPECT_EQ(z->cmbsinirtur()->itemText(5), QStringLiteral("Bu Dönemki Kayıtları"));
    EXPECT_EQ(w->ilkTarih(), QDate(2023, 9, 11));
    EXPECT_EQ(w->sonTarih(), QDate(2024, 6, 14));
    EXPECT_TRUE(z->alt()->isVisible() && z->ust()->isVisible());
    // The pickers show the period but cannot be edited while it is chosen.
    EXPECT_FALSE(z->alt()->isEnabled() || z->ust()->isEnabled());
    EXPECT_EQ(z->ay_yil()->date(), QDate(2024, 3, 15));
    EXPECT_EQ(bul<QLabel>(w, "Label2")->text(), QStringLiteral("11 Eylül 2023 Pazartesi ile"));
    EXPECT_EQ(bul<QLabel>(w, "Label3")->text(), QStringLiteral("14 Haziran 2024 Cuma arasındaki kayıtlara dayalı istatistik"));
    // The condition writes the period's dates in #month/day/year# form.
    EXPECT_EQ(w->tarihSarti(), QStringLiteral("where odunc.alinma between #9/11/2023# and #6/14/2024#"));
    // The general figures of the period.
    auto* info = bul<QTableWidget>(w, "gridKitapInfo");
    ASSERT_EQ(info->rowCount(), 21);
    EXPECT_EQ(hucre(info, 0, 0), QStringLiteral("Toplam Kitap Sayısı"));
    // Six copies: 3 + 2 + 1 on the live titles, the deleted title's 5 left out.
    EXPECT_EQ(deger(w, 0), QStringLiteral(" 6 adet"));
    EXPECT_EQ(deger(w, 13), QStringLiteral(" 5 adet"));
    // Ali has two loans returned in the period, more than any other member, so he fills row 19.
    EXPECT_EQ(deger(w, 19), QStringLiteral("101-Ali Kaya(2 adet)"));
    // Both count tables on their first item; the member table's first column in the group word.
    auto* gridKitap = bul<QTableView>(w, "gridKitap");
    EXPECT_EQ(gridKitap->property("Caption").toString(), QStringLiteral("Kitap Türü İstatistikleri"));
    EXPECT_EQ(gridKitap->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Kitap Türü"));
    EXPECT_EQ(gridKitap->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Sayısı"));
    EXPECT_EQ(gridKitap->model()->rowCount(), 2);
    auto* gridUye = bul<QTableView>(w, "gridUye");
    EXPECT_EQ(gridUye->property("Caption").toString(), QStringLiteral("Üye Sayıları"));
    EXPECT_EQ(gridUye->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Grup"));
    // The reading tables, empty.
    auto* aylar = bul<QTableWidget>(w, "gridYilSayi(0)");
    // A header row and twelve months; with no year chosen every count is 0.
    ASSERT_EQ(aylar->rowCount(), 13);
    EXPECT_EQ(hucre(aylar, 0, 0), QStringLiteral("Aylar"));
    EXPECT_EQ(hucre(aylar, 0, 1), QStringLiteral("Okunan Kitap Sayısı"));
    EXPECT_EQ(hucre(aylar, 1, 0), QStringLiteral("Ocak"));
    EXPECT_EQ(hucre(aylar, 8, 0), QStringLiteral("Ağustos"));
    EXPECT_EQ(hucre(aylar, 12, 1), QStringLiteral("0"));
    auto* siniflar = bul<QTableWidget>(w, "gridYilSayi(1)");
    EXPECT_EQ(siniflar->rowCount(), 1);
    EXPECT_EQ(hucre(siniflar, 0, 0), QStringLiteral("Grup"));
    EXPECT_TRUE(eylem(w, "toolAyarKaydet", "yazdir")->isVisible());
    EXPECT_TRUE(kutular().isEmpty());
    ekranGoruntusuKaydet(*w, QStringLiteral("frmIstatistik_0"));

    // The detail of a figure.
    info->setCurrentCell(15, 1);
    // Double-clicking a figure shows it in a box titled by the figure's name, with its value as
    // the text.
    w->gridKitapInfo_DblClick();
    ASSERT_EQ(kutular().size(), 1);
    EXPECT_EQ(kutular().first(), QStringLiteral("En Fazla Okunan Kitap(*)|") + deger(w, 15));

    for (int sekme = 1; sekme <= 3; ++sekme) {
        w->tabMain()->setCurrentIndex(sekme);
        // Picture1 shows on tabs 1 and 2 and hides on tab 3, where the year box appears.
        EXPECT_EQ(bul<QWidget>(w, "Picture1")->isVisible(), sekme < 3);
        EXPECT_EQ(cmbYil->isVisible(), sekme == 3);
        ekranGoruntusuKaydet(*w, QStringLiteral("frmIstatistik_%1").arg(sekme));
    }

    // Closing shows the main window again.
    QWidget* ana = core::Pencereler::pencere(QStringLiteral("frmMain"));
    ana->hide();
    QPointer<frmIstatistik> izlenen(w);
    QTest::keyClick(w, Qt::Key_Escape);
    // Running deferred deletions lets the QPointer show whether closing deleted the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(izlenen);
    // ana was hidden first, so seeing it visible shows the window showed it on closing.
    EXPECT_TRUE(ana->isVisible());
}

TEST_F(FrmIstatistik, PeriodChoicesWriteTheirCaptionsAndComputeNothingUntilRefresh) {
    kutuphane();
    frmIstatistik* w = ac();
    ASSERT_NE(w, nullptr);
    widgets::ZamanSecici* z = w->zamanSecici();
    const QString onceki = deger(w, 19);

    // Choice 6 drops the date limit: the range becomes 1 January 2000 to the end of the current
    // year and the condition is empty.
    donem(w, 6);
    EXPECT_EQ(bul<QLabel>(w, "Label2")->text(), QStringLiteral("Tarih sınırlaması yok"));
    EXPECT_EQ(bul<QLabel>(w, "Label3")->text(), QString());
    EXPECT_EQ(w->ilkTarih(), QDate(2000, 1, 1));
    EXPECT_EQ(w->sonTarih(), QDate(2024, 12, 31));
    EXPECT_TRUE(w->tarihSarti().isEmpty());
    EXPECT_EQ(deger(w, 19), onceki) << "choosing a period computes nothing";
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(deger(w, 13), QStringLiteral(" 6 adet"));
    // Without a limit Ayşe's loan of May 2023 joins her March one, giving her 2 as well, and the
    // expected text names her with that count.
    EXPECT_TRUE(deger(w, 19).endsWith(QStringLiteral("(2 adet)")) && deger(w, 19).contains(QStringLiteral("102-Ayşe Ak")));

    struct Durum {
        int secim;
        QDate ilk, son;
        const char* label2;
        const char* label3;
    };
    // On Friday 15 March 2024 choice 0 is that day, 1 its week from Monday the 11th to Sunday the
    // 17th, 2 its month and 3 its year.
    const Durum durumlar[] = {
        {0, {2024, 3, 15}, {2024, 3, 15}, "15 Mart 2024 Cuma", "Tarihdeki kayıtlar"},
        {1, {2024, 3, 11}, {2024, 3, 17}, "11 Mart 2024 Pazartesi ile",
         "17 Mart 2024 Pazar arasındaki kayıtlara dayalı istatistik"},
        {2, {2024, 3, 1}, {2024, 3, 31}, "01 Mart 2024 Cuma ile",
         "31 Mart 2024 Pazar arasındaki kayıtlara dayalı istatistik"},
        {3, {2024, 1, 1}, {2024, 12, 31}, "01 Ocak 2024 Pazartesi ile",
         "31 Aralık 2024 Salı arasındaki kayıtlara dayalı istatistik"},
    };
    for (const Durum& d : durumlar) {
        donem(w, d.secim);
        EXPECT_EQ(w->ilkTarih(), d.ilk) << d.secim;
        EXPECT_EQ(w->sonTarih(), d.son) << d.secim;
        EXPECT_EQ(bul<QLabel>(w, "Label2")->text(), QString::fromUtf8(d.label2)) << d.secim;
        EXPECT_EQ(bul<QLabel>(w, "Label3")->text(), QString::fromUtf8(d.label3)) << d.secim;
        EXPECT_FALSE(w->tarihSarti().isEmpty());
    }
    // A range given backwards, then a single day.
    donem(w, 4);
    // Choice 4 takes its dates from the pickers; given backwards, the earlier becomes ilkTarih and
    // the later sonTarih.
    z->alt()->setDate(QDate(2024, 3, 8));
    z->ust()->setDate(QDate(2024, 3, 2));
    EXPECT_EQ(w->ilkTarih(), QDate(2024, 3, 2));
    EXPECT_EQ(w->sonTarih(), QDate(2024, 3, 8));
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(deger(w, 13), QStringLiteral(" 4 adet"));
    // The single-day button renames choice 4, disables the upper picker and makes both ends the
    // lower picker's date, 8 March.
    z->tektrh()->click();
    EXPECT_EQ(z->cmbsinirtur()->itemText(4), QStringLiteral("Bu Tarih"));
    EXPECT_FALSE(z->ust()->isEnabled());
    EXPECT_EQ(w->ilkTarih(), QDate(2024, 3, 8));
    EXPECT_EQ(w->sonTarih(), QDate(2024, 3, 8));
    EXPECT_TRUE(kutular().isEmpty());
}

TEST_F(FrmIstatistik, ReadingTablesFollowTheYearTheMonthAndTheRefreshOfEachTab) {
    kutuphane();
    frmIstatistik* w = ac();
    ASSERT_NE(w, nullptr);
    w->tabMain()->setCurrentIndex(3);
    auto* aylar = bul<QTableWidget>(w, "gridYilSayi(0)");
    auto* siniflar = bul<QTableWidget>(w, "gridYilSayi(1)");
    auto* cmbYil = bul<QComboBox>(w, "cmbYil");
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(hucre(aylar, 3, 1), QStringLiteral("0")) << "no year chosen: nothing";
    // Choosing the year fills the tables at once, with no F5: March 2024 had four returns, three
    // by 5A members (Ali two, Ayşe one) and one by Can in 6B, so the class table has a header and
    // two rows.
    cmbYil->setCurrentIndex(1);
    EXPECT_EQ(hucre(aylar, 3, 1), QStringLiteral("4"));
    ASSERT_EQ(siniflar->rowCount(), 3);
    EXPECT_EQ(hucre(siniflar, 1, 0), QStringLiteral("5A"));
    EXPECT_EQ(hucre(siniflar, 1, 1), QStringLiteral("3"));
    EXPECT_EQ(hucre(siniflar, 2, 0), QStringLiteral("6B"));
    // A month chooses the class table's range only.
    bul<QComboBox>(w, "cmbFiltreAy")->setCurrentIndex(2);
    // The month chosen here has no returned loans in this data, which leaves the class table with
    // its header alone.
    EXPECT_EQ(siniflar->rowCount(), 1);
    EXPECT_EQ(hucre(aylar, 3, 1), QStringLiteral("4"));
    bul<QComboBox>(w, "cmbFiltreAy")->setCurrentIndex(0);
    EXPECT_EQ(siniflar->rowCount(), 3);
    // The type list of the tab narrows both tables at the refresh.
    isaretle(w, 1, {QStringLiteral("Bilim")});
    // Only Bilim is ticked, and the one Bilim title's loan is still open, so March falls to 0 and
    // no class has a row.
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(hucre(aylar, 3, 1), QStringLiteral("0"));
    EXPECT_EQ(siniflar->rowCount(), 1);
    // F11 and F12 act on the tab's own list; on tab 0 on the other.
    QTest::keyClick(w, Qt::Key_F11);
    // On tab 3 F11 ticked every type of list 1 again.
    EXPECT_EQ(isaretliler(w, 1).size(), 2);
    w->tabMain()->setCurrentIndex(1);
    QTest::keyClick(w, Qt::Key_F12);
    EXPECT_TRUE(isaretliler(w, 1).isEmpty()) << "tabs 1 and 2 act on the reading tables' list";
    EXPECT_EQ(isaretliler(w, 0).size(), 2);
    w->tabMain()->setCurrentIndex(0);
    QTest::keyClick(w, Qt::Key_F12);
    EXPECT_TRUE(isaretliler(w, 0).isEmpty());
    QTest::keyClick(w, Qt::Key_F11);
    EXPECT_EQ(isaretliler(w, 0).size(), 2);
    EXPECT_TRUE(isaretliler(w, 1).isEmpty());
    // A refresh of the general figures resets the reading tables while the year stays chosen.
    w->tabMain()->setCurrentIndex(3);
    QTest::keyClick(w, Qt::Key_F11);
    // With every type ticked again the March count goes back to 4.
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(hucre(aylar, 3, 1), QStringLiteral("4"));
    w->tabMain()->setCurrentIndex(2);
    // F5 on tab 2 returns the reading tables to zeros and a lone header, yet the year box keeps
    // 2024.
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(hucre(aylar, 3, 1), QStringLiteral("0"));
    EXPECT_EQ(siniflar->rowCount(), 1);
    EXPECT_EQ(cmbYil->currentIndex(), 1);
    EXPECT_TRUE(kutular().isEmpty());

    // F1 opens the help page of the tab; tab 3 has the window's own.
    for (int sekme = 0; sekme < 4; ++sekme) {
        w->tabMain()->setCurrentIndex(sekme);
        QTest::keyClick(w, Qt::Key_F1);
    }
    // Each F1 press is recorded as one OpenUrl request whose address ends in the help page's name.
    const auto adresler = m_ui->requests(platform::Ui::Kind::OpenUrl);
    ASSERT_EQ(adresler.size(), 4);
    const char* const sayfalar[4] = {"frmIstatistik", "frmKitapIstatistik", "frmUyeIstatistik", "frmIstatistik"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(adresler[i].target.endsWith(QStringLiteral("sayfa=") + QLatin1String(sayfalar[i]))) << i;
}

// From a figure of the summary grid, Tab typed through the window walks out of the grid and on to the period chooser
// "Göster" within a few presses, and Shift+Tab walks the same road back.
TEST_F(FrmIstatistik, TabFromTheSummaryGridReachesThePeriodChooser) {
    kutuphane();
    frmIstatistik* w = ac();
    ASSERT_NE(w, nullptr);
    auto* info = bul<QTableWidget>(w, "gridKitapInfo");
    QComboBox* goster = w->zamanSecici()->cmbsinirtur();
    info->setFocus();
    info->setCurrentCell(3, 0);
    ASSERT_EQ(QApplication::focusWidget(), info);
    QStringList yol;
    // At most ten presses, so a focus chain that never reaches the chooser still ends, and the
    // path walked is printed on failure.
    while (QApplication::focusWidget() != goster && yol.size() < 10) {
        // Keys go to the window handle so Qt routes them to the focused widget and through the
        // window's focus chain, as typed keys would.
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
        yol << testdestek::kontrolAdi(QApplication::focusWidget());
    }
    EXPECT_EQ(QApplication::focusWidget(), goster) << yol.join(u' ').toStdString();
    EXPECT_LE(yol.size(), 3) << yol.join(u' ').toStdString();
    // Leaving the grid by Tab keeps its current row.
    EXPECT_EQ(info->currentRow(), 3);
    testdestek::laptopResmiKaydet(w, QStringLiteral("frmIstatistik_goster_1366x768.png"));
    // Shift+Tab is pressed as often as Tab was, so the same road back must end on the grid.
    for (qsizetype i = 0; i < yol.size(); ++i) QTest::keyClick(w->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), info);
}

// Every grid of the four tabs shows the marks of Turkish capitals whole inside its cells: a value of the general
// figures, a row of each count table, a class of the reading table, each scrolled into view.
TEST_F(FrmIstatistik, EveryGridShowsTheMarksOfTurkishCapitalsInsideItsCells) {
    // One title of type ÖYKÜ, one member of class ÖĞRETMEN and one loan returned on 5 March 2024,
    // so 2024 is the only year and index 0 below chooses it.
    const int kopya = kitap({"Çalıkuşu", "ÖYKÜ"});
    const int ozgur = uye({"1", "ÖZGÜR", "ÜNAL", "ÖĞRETMEN"});
    odunc(kopya, ozgur, QDate(2024, 3, 1), QDate(2024, 3, 5));
    frmIstatistik* w = ac();
    ASSERT_NE(w, nullptr);
    bul<QComboBox>(w, "cmbYil")->setCurrentIndex(0);
    const struct {
        int sekme;
        const char* izgara;
        int satir, sutun;
        const char* metin;
    } hucreler[] = {
        {0, "gridKitapInfo", 19, 1, "1-ÖZGÜR ÜNAL(1 adet)"},
        {1, "gridKitap", 0, 0, "ÖYKÜ"},
        {2, "gridUye", 0, 0, "ÖĞRETMEN"},
        {3, "gridYilSayi(1)", 1, 0, "ÖĞRETMEN"},
    };
    for (const auto& h : hucreler) {
        SCOPED_TRACE(h.izgara);
        w->tabMain()->setCurrentIndex(h.sekme);
        auto* izgara = bul<QTableView>(w, h.izgara);
        ASSERT_NE(izgara, nullptr);
        const QModelIndex yer = izgara->model()->index(h.satir, h.sutun);
        const QString metin = QString::fromUtf8(h.metin);
        // The model must hold the exact text before its drawing is checked.
        ASSERT_EQ(yer.data().toString(), metin);
        izgara->scrollTo(izgara->model()->index(h.satir, 0));
        // A few rounds of events let the scroll and the repaint finish before the viewport is
        // grabbed.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        const QRect hucre = izgara->visualRect(yer).intersected(izgara->viewport()->rect());
        // The visible part of the cell must be as tall as the cell, else the row is not wholly in
        // view.
        ASSERT_EQ(hucre.height(), izgara->visualRect(yer).height()) << "the row is not in view";
        // The grab is cut to the cell and checked for the glyphs of the text in the grid's font.
        const auto s = testdestek::harfleriDenetle(testdestek::ekrandaki(izgara->viewport()).copy(hucre),
                                                   izgara->font(), metin);
        EXPECT_TRUE(s.tam()) << s.aciklama();
        testdestek::laptopResmiKaydet(w, QStringLiteral("frmIstatistik_harfler_%1_1366x768.png").arg(h.sekme));
    }
}

TEST_F(FrmIstatistik, AFailingStatementShowsIst02OnceAndLeavesTheWindowUsable) {
    kutuphane();
    frmIstatistik* w = ac();
    ASSERT_NE(w, nullptr);
    // Without the loan table every statement that reads loans fails.
    calistir(QStringLiteral("drop table odunc"));
    QTest::keyClick(w, Qt::Key_F5);
    const QStringList k = kutular();
    // The whole refresh shows a single box, not one per failing statement.
    ASSERT_EQ(k.size(), 1);
    EXPECT_TRUE(k.first().contains(QStringLiteral("Ist02")));
    // The copy count reads no loans and keeps its value, while the loan figure is left empty.
    EXPECT_EQ(deger(w, 0), QStringLiteral(" 6 adet"));
    EXPECT_TRUE(deger(w, 13).isEmpty());
    m_ui->clear();
    sec(bul<QComboBox>(w, "cmbUye"), 1);
    EXPECT_TRUE(kutular().isEmpty()) << "the member counts do not read loans";
    EXPECT_TRUE(w->isVisible());
}

TEST_F(FrmIstatistik, PrintKindsPerTabThroughThePreview) {
    kutuphane();
    frmIstatistik* w = ac();
    ASSERT_NE(w, nullptr);

    // Tab 0: the general figures, 21 rows 400 twips apart, and the period line.
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    // Ctrl+P opens the preview on the report of the current tab.
    ASSERT_NE(onizleme(), nullptr);
    EXPECT_EQ(onizleme()->frmTip, QStringLiteral("Istatistik"));
    rapor::Rapor* r = onizleme()->rapor();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sayfaSayisi(), 1);
    QMap<QString, QRect> kutu;
    // Each drawn item of page 1 by name, with its box in twips.
    for (const rapor::CizilenOge& o : r->sayfaIcerigi(1)) kutu.insert(o.ad, o.kutu);
    for (int i = 0; i < 21; ++i) {
        const QString info = QStringLiteral("info%1").arg(i);
        ASSERT_TRUE(kutu.contains(info)) << i;
        // Row i starts 400·i twips below info0, for example row 20 at 8000; its Label and Shape,
        // numbered one higher, share that top.
        EXPECT_EQ(kutu.value(info).top() - kutu.value(QStringLiteral("info0")).top(), 400 * i) << i;
        EXPECT_EQ(kutu.value(QStringLiteral("Label%1").arg(i + 1)).top(), kutu.value(info).top()) << i;
        EXPECT_EQ(kutu.value(QStringLiteral("Shape%1").arg(i + 1)).top(), kutu.value(info).top()) << i;
        EXPECT_EQ(kutu.value(info).height(), 400);
    }
    // The line spans all 21 rows: 21 × 400 = 8400 twips.
    EXPECT_EQ(kutu.value(QStringLiteral("Line1")).height(), 8400);
    const QString pdf = dosya(QStringLiteral("Istatistik.pdf"));
    yazdir({pdf});
    const auto kelimeler = testdestek::pdfKelimeleri(pdf, 1);
    const QString metin = testdestek::pdfMetni(kelimeler);
    // 5A has three loans returned in the period, Ali's two and Ayşe's one; her 2023 loan falls
    // outside.
    EXPECT_TRUE(metin.contains(QStringLiteral("En Fazla Kitap Okuyan Sınıf(*) 5A(3 adet)"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral(
        "11 Eylül 2023 Pazartesi ile 14 Haziran 2024 Cuma arasındaki kayıtlara dayalı istatistik")));
    // The names start at the left of the rows, one row every 400 twips (20 points).
    QList<double> satirlar;
    // The names start 500 + 10 + 15 = 525 twips from the left, 26.25 points at 20 twips a point;
    // words within 0.3 point of that begin a row.
    for (const auto& k : kelimeler)
        if (std::abs(k.x0 - (500 + 10 + 15) / 20.0) < 0.3) satirlar << k.y0;
    std::sort(satirlar.begin(), satirlar.end());
    ASSERT_GE(satirlar.size(), 21);
    // 400 twips are 20 points, so neighbouring rows must be 20 points apart within 0.2.
    for (int i = 1; i < 21; ++i) EXPECT_NEAR(satirlar.at(i) - satirlar.at(i - 1), 20.0, 0.2) << i;
    onizleme()->close();

    // Tabs 1 and 2: the chosen count.
    w->tabMain()->setCurrentIndex(1);
    sec(bul<QComboBox>(w, "cmbKitap"), 1);
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(onizleme()->frmTip, QStringLiteral("KitapIstatistik"));
    const QString pdf1 = dosya(QStringLiteral("KitapIstatistik.pdf"));
    yazdir({pdf1});
    QString m1 = testdestek::pdfMetni(testdestek::pdfKelimeleri(pdf1, 1));
    for (const char* parca : {"Kitap Yazarı İstatistikleri Yazarı", "Reşat Nuri", "Victor Hugo", "Carl Sagan", "Sayı 1 1 1"})
        EXPECT_TRUE(m1.contains(QString::fromUtf8(parca))) << parca << " in " << m1.toStdString();
    onizleme()->close();
    w->tabMain()->setCurrentIndex(2);
    // Choice 2 counts members with unlimited membership; every member kutuphane adds has suresiz
    // false, so the sheet holds only the title and headers.
    sec(bul<QComboBox>(w, "cmbUye"), 2);
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(onizleme()->frmTip, QStringLiteral("UyeIstatistik"));
    const QString pdf2 = dosya(QStringLiteral("UyeIstatistik.pdf"));
    yazdir({pdf2});
    EXPECT_EQ(testdestek::pdfMetni(testdestek::pdfKelimeleri(pdf2, 1)),
              QStringLiteral("Süresiz Üyeliği Olan Üye Sayısı Grup Sayı")) << "no rows: the title and the headers";
    onizleme()->close();

    // Tab 3 has no report.
    w->tabMain()->setCurrentIndex(3);
    m_ui->clear();
    // On tab 3 the print action shows a box instead of a preview.
    eylem(w, "toolAyarKaydet", "yazdir")->trigger();
    ASSERT_EQ(kutular().size(), 1);
    EXPECT_TRUE(kutular().first().endsWith(QStringLiteral("Bu bilgilere ait rapor bulunamadı. Bilgileri Excel' e aktarınız")));
    EXPECT_FALSE(onizleme()->isVisible());
}

TEST_F(FrmIstatistik, WithoutRightsSlotEightNeitherPrintNorExcel) {
    core::yoneticiMi = false;
    core::kullaniciYetki.fill(false);
    // Only slot 7, the eighth right, is granted, and the user is no manager.
    core::kullaniciYetki[7] = true;
    kutuphane();
    frmIstatistik* w = ac();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(eylem(w, "toolAyarKaydet", "yazdir")->isVisible());
    EXPECT_FALSE(eylem(w, "toolAyarKaydet", "excel")->isVisible());
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_F7);
    EXPECT_EQ(onizleme(), nullptr);
    EXPECT_TRUE(disaAktarilanlar().isEmpty());
    EXPECT_TRUE(kutular().isEmpty());
}

TEST_F(FrmIstatistik, EachTabsWorkbookReadBack) {
    kutuphane();
    frmIstatistik* w = ac();
    ASSERT_NE(w, nullptr);
    platform::ExcelOkuyucu r;

    // Tab 0: the figures from row 2, the values as text.
    QTest::keyClick(w, Qt::Key_F7);
    ASSERT_TRUE(calismaKitabi(r));
    // A title row and the 21 figures make 22 rows.
    EXPECT_EQ(r.satirSayisi(), 22);
    EXPECT_EQ(r.metin(1, 1), QStringLiteral("İstatistikler"));
    EXPECT_EQ(r.metin(1, 2), QStringLiteral("İstatistikler")) << "merged over A1:B1";
    EXPECT_EQ(r.metin(2, 1), QStringLiteral("Toplam Kitap Sayısı"));
    // Values such as " 6 adet" are written as text, leading space kept.
    EXPECT_EQ(r.hucre(2, 2).tur, platform::ExcelHucre::Tur::Metin);
    EXPECT_EQ(r.metin(2, 2), QStringLiteral(" 6 adet"));
    EXPECT_EQ(r.metin(22, 1), QStringLiteral("En Fazla Kitap Okuyan Sınıf(*)"));
    r.kapat();

    // Tab 1: the captions in row 2, the group as text, the count as a number.
    w->tabMain()->setCurrentIndex(1);
    QTest::keyClick(w, Qt::Key_F7);
    ASSERT_TRUE(calismaKitabi(r));
    EXPECT_EQ(r.metin(1, 1), QStringLiteral("Kitap Türü İstatistikleri"));
    EXPECT_EQ(r.metin(2, 1), QStringLiteral("Kitap Türü"));
    EXPECT_EQ(r.metin(2, 2), QStringLiteral("Sayısı"));
    EXPECT_EQ(r.metin(3, 1), QStringLiteral("Roman"));
    EXPECT_EQ(r.hucre(3, 2).tur, platform::ExcelHucre::Tur::Sayi);
    EXPECT_EQ(r.metin(3, 2), QStringLiteral("2"));
    // Title, captions and the two types make four rows.
    EXPECT_EQ(r.satirSayisi(), 4);
    r.kapat();

    // Tab 2 without rows: the box, then the title alone.
    w->tabMain()->setCurrentIndex(2);
    sec(bul<QComboBox>(w, "cmbUye"), 2);
    QTest::keyClick(w, Qt::Key_F7);
    // An empty table shows the box first and still writes a workbook holding only the title.
    EXPECT_EQ(kutular(), QStringList{"Tarvex Rorovuvav Zelta|Listede kayıt mevcut değil"});
    ASSERT_TRUE(calismaKitabi(r));
    EXPECT_EQ(r.satirSayisi(), 1);
    EXPECT_EQ(r.metin(1, 1), QStringLiteral("Süresiz Üyeliği Olan Üye Sayısı"));
    r.kapat();

    // Tab 3 without a year: the box and nothing else.
    w->tabMain()->setCurrentIndex(3);
    m_ui->clear();
    QTest::keyClick(w, Qt::Key_F7);
    // Without a year the export stops at the box and writes no workbook.
    EXPECT_EQ(kutular(), QStringList{"Tarvex Rorovuvav Zelta|Lütfen Rapor almak istediğiniz yılı giriniz"});
    EXPECT_TRUE(disaAktarilanlar().isEmpty());

    // Tab 3 with a year and a month; the export refreshes the tables first.
    bul<QComboBox>(w, "cmbYil")->setCurrentIndex(1);
    // Year index 1 is 2024 and month index 3 is March.
    bul<QComboBox>(w, "cmbFiltreAy")->setCurrentIndex(3);
    // The new Roman title's loan to member id 1, returned on 10 March, is added after the year and
    // month were chosen, so only a fresh refresh can count it.
    const int k = kitap({"Yeni", "Roman"});
    odunc(k, 1, QDate(2024, 3, 9), QDate(2024, 3, 10));
    isaretle(w, 1, {QStringLiteral("Roman")});
    m_ui->clear();
    QTest::keyClick(w, Qt::Key_F7);
    ASSERT_TRUE(calismaKitabi(r));
    EXPECT_EQ(r.metin(1, 1), QStringLiteral("Yıl:"));
    EXPECT_EQ(r.metin(1, 2), QStringLiteral("2024"));
    EXPECT_EQ(r.metin(1, 4), QStringLiteral("Ay:"));
    EXPECT_EQ(r.metin(1, 5), QStringLiteral("Mart"));
    EXPECT_EQ(r.metin(2, 1), QStringLiteral("Aylık Kitap Okuma İstatistikleri"));
    EXPECT_EQ(r.metin(2, 2), QStringLiteral("Aylık Kitap Okuma İstatistikleri"));
    EXPECT_EQ(r.metin(2, 4), QStringLiteral("Sınıf Kitap Okuma İstatistikleri"));
    EXPECT_EQ(r.metin(2, 7), QStringLiteral("Filtrelenen Kitap Türleri"));
    EXPECT_EQ(r.metin(3, 1), QStringLiteral("Aylar"));
    EXPECT_EQ(r.metin(3, 2), QStringLiteral("Okunan Kitap Sayısı"));
    EXPECT_EQ(r.metin(4, 1), QStringLiteral("Ocak"));
    EXPECT_EQ(r.hucre(4, 2).tur, platform::ExcelHucre::Tur::Sayi);
    EXPECT_EQ(r.metin(6, 1), QStringLiteral("Mart"));
    // Four March returns of Roman titles (Çalıkuşu twice, Sefiller twice) plus the new one make 5;
    // the Bilim loan is both unticked and open.
    EXPECT_EQ(r.metin(6, 2), QStringLiteral("5")) << "the Roman loans of March, the new one included";
    EXPECT_EQ(r.metin(15, 1), QStringLiteral("Aralık"));
    EXPECT_EQ(r.metin(3, 4), QStringLiteral("Grup"));
    EXPECT_EQ(r.metin(4, 4), QStringLiteral("5A"));
    // 5A counts Ali's two, Ayşe's one and the new loan of member 1, the first member kutuphane
    // added: 4.
    EXPECT_EQ(r.metin(4, 5), QStringLiteral("4"));
    EXPECT_EQ(r.metin(3, 7), QStringLiteral("Roman"));
    EXPECT_TRUE(r.metin(4, 7).isEmpty()) << "only the ticked types";
    r.kapat();
    // The whole year: no month in D1 and E1.
    bul<QComboBox>(w, "cmbFiltreAy")->setCurrentIndex(0);
    QTest::keyClick(w, Qt::Key_F7);
    ASSERT_TRUE(calismaKitabi(r));
    // Row 1 keeps the year but leaves the month cells empty.
    EXPECT_TRUE(r.metin(1, 4).isEmpty() && r.metin(1, 5).isEmpty());
    r.kapat();
    EXPECT_TRUE(kutular().isEmpty());
}

TEST_F(FrmIstatistik, AStoppedExportKeepsWhatWasWrittenAndASecondPressDoesNothing) {
    kutuphane();
    frmIstatistik* w = ac();
    ASSERT_NE(w, nullptr);
    bool denetlendi = false;
    // The timer fires inside the event processing the export runs while it works, so the lambda
    // sees it running; the flag shows it ran before F7 returned.
    QTimer::singleShot(0, w, [&] {
        EXPECT_TRUE(w->cerceve()->calisiyor());
        EXPECT_TRUE(w->tabMain()->isEnabled()) << "the controls stay enabled";
        // Neither a second export nor a refresh starts while one runs; Escape then stops the
        // export.
        eylem(w, "toolAyarKaydet", "excel")->trigger(); // a second press while it runs
        eylem(w, "toolAyarKaydet", "yenile")->trigger();
        QTest::keyClick(w, Qt::Key_Escape);
        denetlendi = true;
    });
    QTest::keyClick(w, Qt::Key_F7);
    EXPECT_TRUE(denetlendi);
    EXPECT_FALSE(w->cerceve()->calisiyor());
    EXPECT_TRUE(w->isVisible()) << "Esc stopped the export, it did not close the window";
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(calismaKitabi(r));
    // Stopped after the first figure, the file keeps the title row and that figure.
    EXPECT_EQ(r.satirSayisi(), 2) << "the title and the first figure";
    EXPECT_EQ(r.metin(2, 1), QStringLiteral("Toplam Kitap Sayısı"));
    r.kapat();
    EXPECT_TRUE(kutular().isEmpty());
}

TEST_F(FrmIstatistik, TheReadingCounterCountsEveryReturnedLoan) {
    kutuphane();
    frmIstatistik* w = ac();
    ASSERT_NE(w, nullptr);
    QString sayac;
    // The timer fires while the modal counter is open, before trigger returns, and Escape closes
    // it.
    QTimer::singleShot(0, w, [&] {
        auto* s = qobject_cast<frmSayac*>(core::Pencereler::varsa(QStringLiteral("frmSayac")));
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isModal());
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Okuma Sayacı"));
        sayac = s->Label2()->text();
        ekranGoruntusuKaydet(*s, QStringLiteral("frmSayac"));
        QTest::keyClick(s, Qt::Key_Escape);
    });
    eylem(w, "toolAyarKaydet", "sayac")->trigger();
    // Five returned loans: the four of March 2024 and Ayşe's of May 2023; the open loan is not
    // counted and no period applies.
    EXPECT_EQ(sayac, QStringLiteral("00000000000 5"));
    // Running deferred deletions removes the closed counter, so the registry no longer finds it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(core::Pencereler::varsa(QStringLiteral("frmSayac")), nullptr);
}

} // namespace
