// The transaction reports window, headless with the clock set: its periods, list types, users, sorting, rights,
// listing failure, printing through the preview and the Excel export read back.
#include "core/kullanicilar.h"
#include "core/veritabani.h"
#include "frmraporortami.h"
#include "platform/excel/excelokuyucu.h"
#include "reports/frmraporlar.h"
#include "reports/islemsorgusu.h"
#include "widgets/ekrangoruntusu.h"
#include "widgets/excelyaz.h"
#include "widgets/framebar.h"
#include "widgets/zamansecici.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using raportest::FrmRaporOrtami;

// Fixture for the transaction reports window: it points the Excel export at a temporary folder and
// registers a plain QWidget as frmMain. It seeds four users and two members. The helpers below
// drive the window's controls and read the rows back from the recordset behind the grid.
class IslemRaporlari : public FrmRaporOrtami {
protected:
    void SetUp() override {
        // ASSERT_NO_FATAL_FAILURE stops here if the base set-up failed, so no rows are written
        // into a database that was never opened.
        ASSERT_NO_FATAL_FAILURE(FrmRaporOrtami::SetUp());
        // QTemporaryDir can fail to create its folder, and the export tests count the files found
        // in it.
        ASSERT_TRUE(m_excel.isValid());
        // Exports land in this folder so that disaAktarilanlar sees exactly the files written by
        // this test; TearDown resets the setting before the folder is removed.
        widgets::setExcelKlasoru(m_excel.path());
        // The Esc case in the rights test looks up frmMain and expects it to be shown again, so a
        // window must exist under that name.
        core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new QWidget; });
        // Users: a plain one, one whose name and user name together pass 28 characters, one with an apostrophe,
        // and a deleted one.
        kullanici("Ali Veli", "ali", false);
        kullanici("Abdurrahmangazi Karamanoğlu Şerefettin", "kutuphaneci", false);
        kullanici("Ayşe O'Neil", "ayse", false);
        kullanici("Silinmiş Kişi", "eski", true);
        // Member 101 is deleted and 102 is not; odunc defaults to member id 1, and the Excel test
        // reads "Can Kaya" back as the borrower of those loans.
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, silindi) values ('101','Can','Kaya','5A',true)"));
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, silindi) values ('102','Ece','Ak','6B',false)"));
    }
    void TearDown() override {
        // Runs before the base tear-down so no later export can target the temporary folder once
        // it is gone.
        widgets::setExcelKlasoru(QString());
        FrmRaporOrtami::TearDown();
    }

    // Values are bound as parameters, so the apostrophe in "O'Neil" and the Turkish letters reach
    // the table as they are.
    static void kullanici(const char* adi, const char* username, bool silindi) {
        calistir(QStringLiteral("insert into tbuser (adi, username, silindi) values (?, ?, ?)"),
                 {QString::fromUtf8(adi), QString::fromUtf8(username), silindi});
    }
    // Builds the display name with the program's own core::gorunenAd; the user test shows that it
    // comes out shorter than "name(username)" for the long name.
    static QString gorunen(const char* adi, const char* username) {
        return core::gorunenAd(QString::fromUtf8(adi), QString::fromUtf8(username));
    }
    // One loan of a new copy of a new title; answers the title's barkod. alinma invalid: still open.
    int odunc(const QString& barkod, const QDate& verilis, const QString& veren, const QDate& alinma = {},
              const QString& alan = {}, int uye = 1) {
        // Every call adds a new title with author "Yazar" and shelf D1, so each loan has its own
        // title and copy.
        calistir(QStringLiteral("insert into kitap (barkod, adi, yazari, dolap, silindi) values (?, ?, 'Yazar', 'D1', false)"),
                 {barkod, QStringLiteral("Kitap ") + barkod});
        // Taking max(id) right after the insert picks the row just added, since these tests insert
        // one row at a time.
        const int kitap = tek(QStringLiteral("select max(id) from kitap")).toInt();
        // The copy is flagged as lent, with a due date, only while the loan is open; a returned
        // copy gets no due date.
        calistir(QStringLiteral("insert into kodlist (kitapId, kodnum, odunc, gelecek, silindi) values (?, '1', ?, ?, false)"),
                 {kitap, !alinma.isValid(), alinma.isValid() ? QVariant() : QVariant(verilis.addDays(14))});
        const int kopya = tek(QStringLiteral("select max(id) from kodlist")).toInt();
        // The loan's due date is always the lend date plus 14 days (lent 2024-01-05 → due
        // 2024-01-19), and geldi is true only when a return date is given. An empty alan is stored
        // as Null.
        calistir(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, alinma, veren, alan) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {kopya, uye, verilis, verilis.addDays(14), alinma.isValid(), alinma.isValid() ? QVariant(alinma) : QVariant(),
                  veren, alan.isEmpty() ? QVariant() : QVariant(alan)});
        // The value returned is the kitap id read above; no caller in this file uses it.
        return kitap;
    }

    // Opens the window by its registered name through the environment's pencereAc; the tests check
    // the result against nullptr.
    frmRaporlar* ac() { return pencereAc<frmRaporlar>(QStringLiteral("frmRaporlar")); }
    // The barkods of the listed rows, in the grid's order.
    static QStringList listelenen(frmRaporlar* w) {
        QStringList sonuc;
        // Reads the recordset behind adoAra rather than the view, so the order seen is the order
        // the window's query and sort produced.
        db::Recordset& rs = w->adoAra().recordset();
        // The barkod field is looked up by name, so hidden or reordered grid columns do not change
        // what is read.
        const int alan = rs.fieldIndex(QStringLiteral("barkod"));
        for (int r = 0; r < rs.recordCount(); ++r) sonuc << rs.valueAt(r, alan).toString();
        return sonuc;
    }
    // F5 is the listing key; choosing a period alone does not list, as the first test checks.
    static void listele(frmRaporlar* w) { QTest::keyClick(w, Qt::Key_F5); }
    // setCurrentIndex does not emit activated in Qt, and the window reacts to activated, so the
    // signal is emitted by hand after the index is set.
    static void donem(frmRaporlar* w, int sira) {
        QComboBox* cmb = w->zamanSecici()->cmbsinirtur();
        cmb->setCurrentIndex(sira);
        Q_EMIT cmb->activated(sira);
    }
    // Only the index is set here: a list-type change lists by itself, so no activated signal or F5
    // is needed.
    static void listeTipi(frmRaporlar* w, int tip) { bul<QComboBox>(w, "cmbListtip")->setCurrentIndex(tip); }
    // Hidden columns are skipped, so this gives the captions the user sees; baslikTikla takes
    // model column numbers, which count the hidden columns too.
    static QStringList basliklar(frmRaporlar* w) {
        auto* grid = bul<QTableView>(w, "gridKitaplar");
        QStringList s;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c)) s << grid->model()->headerData(c, Qt::Horizontal).toString();
        return s;
    }
    // Emits the header's sectionClicked signal directly, which is the same signal a real click
    // gives, without needing a mouse position.
    static void baslikTikla(frmRaporlar* w, int sutun) {
        Q_EMIT bul<QTableView>(w, "gridKitaplar")->horizontalHeader()->sectionClicked(sutun);
    }
    // Every item is set, ticked if its text is listed and unticked otherwise, so an empty list
    // clears all ticks.
    static void kullaniciSec(frmRaporlar* w, const QStringList& adlar) {
        auto* lst = bul<QListWidget>(w, "lstUser");
        for (int i = 0; i < lst->count(); ++i)
            lst->item(i)->setCheckState(adlar.contains(lst->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    }
    // Only .xlsx files are counted, sorted by name, so first() is stable when one file exists.
    QStringList disaAktarilanlar() const {
        return QDir(m_excel.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    }

    // Deleted with the fixture, along with any exported files still in it.
    QTemporaryDir m_excel;
};

// The window opens on period index 4 covering 11 September 2023 to 14 June 2024 with both ends
// included, and lists at once with the lent list sorted by barkod.
TEST_F(IslemRaporlari, OpensOnTheWorkingPeriodsLentListWithInclusiveDays) {
    odunc("A1", QDate(2023, 9, 11), "x");                        // the period's first day
    odunc("A2", QDate(2024, 6, 14), "x");                        // its last day
    // A3 and A4 fall one day outside each end, so they appear only under all records.
    odunc("A3", QDate(2023, 9, 10), "x");                        // the day before
    odunc("A4", QDate(2024, 6, 15), "x");                        // the day after
    // Returned on 9 January, so it is left out of the lent list whatever the period.
    odunc("A5", QDate(2024, 1, 5), "x", QDate(2024, 1, 9), "y"); // returned: not in the lent list
    // Member 2 (Ece, not deleted) shows that the list is not limited to member 1.
    odunc("A6", QDate(2024, 1, 6), "x", {}, {}, 2);              // open, a member not deleted
    frmRaporlar* w = ac();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tarvex Rorovuvav[İşlem Raporları]"));
    // Index 4 is the range entry; index 5, checked next, is the entry with no date limit.
    EXPECT_EQ(w->zamanSecici()->cmbsinirtur()->currentIndex(), 4);
    EXPECT_EQ(w->zamanSecici()->cmbsinirtur()->itemText(5), QStringLiteral("Tüm Kayıtlar"));
    EXPECT_EQ(w->ilkTarih(), QDate(2023, 9, 11));
    EXPECT_EQ(w->sonTarih(), QDate(2024, 6, 14));
    EXPECT_EQ(bul<QLabel>(w, "Label2")->text(), QStringLiteral("11 Eylül 2023 Pazartesi ile"));
    EXPECT_EQ(bul<QLabel>(w, "Label3")->text(), QStringLiteral("14 Haziran 2024 Cuma arasındaki kayıtlar"));
    EXPECT_EQ(listelenen(w), (QStringList{"A1", "A2", "A6"})) << "sorted by the book number";
    EXPECT_EQ(bul<QLabel>(w, "lblBilgi")->text(), QStringLiteral("3 Adet Kayıt Görüntüleniyor"));
    EXPECT_EQ(basliklar(w), (QStringList{"Barkod Numarası", "Kitap SN", "Kitap Adı", "Kitap Yazarı", "Bulunduğu Dolap",
                                         "Geleceği Tarih", "Numarası", "Kitabı Ödünç Alan", "Veriliş Tarihi", "Veren Kullanıcı"}));
    auto* alan = bul<QComboBox>(w, "cmbAlan");
    // The sort-field combo has one entry per visible column, ten here, starting on the barkod.
    ASSERT_EQ(alan->count(), 10);
    EXPECT_EQ(alan->currentIndex(), 0);
    EXPECT_EQ(alan->itemText(9), QStringLiteral("Veren Kullanıcı"));
    auto* lst = bul<QListWidget>(w, "lstUser");
    QStringList kullanicilar;
    for (int i = 0; i < lst->count(); ++i) kullanicilar << lst->item(i)->text();
    EXPECT_TRUE(bul<QRadioButton>(w, "optuser(0)")->isChecked());
    // The deleted user "Silinmiş Kişi" is not offered, and each entry shows name(username).
    EXPECT_EQ(kullanicilar, (QStringList{"Ali Veli(ali)", "Abdurrahmangazi Karamanoğlu Şerefettin(kutuphaneci)",
                                         "Ayşe O'Neil(ayse)"}));
    // Saves a screenshot of the window as opened, before any control is changed.
    ekranGoruntusuKaydet(*w, QStringLiteral("frmRaporlar"));

    // All records.
    donem(w, 5);
    EXPECT_EQ(bul<QLabel>(w, "Label2")->text(), QStringLiteral("Tarih sınırlaması yok"));
    EXPECT_EQ(bul<QLabel>(w, "Label3")->text(), QString());
    // The period change updates the labels but keeps the three rows listed earlier; only F5 brings
    // in A3 and A4, and A5 stays out as returned.
    EXPECT_EQ(listelenen(w).size(), 3) << "choosing a period does not list";
    listele(w);
    EXPECT_EQ(listelenen(w), (QStringList{"A1", "A2", "A3", "A4", "A6"}));
}

TEST_F(IslemRaporlari, EachPeriodKindListsItsDays) {
    // With the clock fixed on Sunday 17 March 2024, each period below resolves to known days.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 17), QTime(9, 0))); // a Sunday
    // One open loan per day from 9 to 22 March, barkods G9 to G22, so the listed barkods name the
    // days included.
    for (int gun = 9; gun <= 22; ++gun) odunc(QStringLiteral("G%1").arg(gun), QDate(2024, 3, gun), "x");
    frmRaporlar* w = ac();
    ASSERT_NE(w, nullptr);
    auto gunler = [&] {
        QStringList s = listelenen(w);
        return s;
    };
    // The week of a Sunday: the Monday six days before through that Sunday.
    donem(w, 1);
    // Week of Sunday the 17th: Monday the 11th through the 17th, seven loans, both ends included.
    listele(w);
    EXPECT_EQ(gunler(), (QStringList{"G11", "G12", "G13", "G14", "G15", "G16", "G17"}));
    // A range given backwards.
    donem(w, 4);
    // The lower date is set after the upper one; the window still lists 18 through 20, both ends
    // included.
    w->zamanSecici()->alt()->setDate(QDate(2024, 3, 20));
    w->zamanSecici()->ust()->setDate(QDate(2024, 3, 18));
    listele(w);
    EXPECT_EQ(gunler(), (QStringList{"G18", "G19", "G20"}));
    // One day: the range box cleared.
    w->zamanSecici()->tektrh()->click();
    EXPECT_EQ(w->zamanSecici()->cmbsinirtur()->itemText(4), QStringLiteral("Bu Tarih"));
    EXPECT_FALSE(w->zamanSecici()->ust()->isEnabled());
    EXPECT_EQ(bul<QLabel>(w, "Label3")->text(), QStringLiteral("Tarihdeki kayıtlar"));
    listele(w);
    EXPECT_EQ(gunler(), QStringList{"G20"});
    // Today.
    donem(w, 0);
    // Today, from the fixed clock, is the 17th.
    listele(w);
    EXPECT_EQ(gunler(), QStringList{"G17"});
    // All.
    donem(w, 5);
    listele(w);
    // All 14 loans; the order is not checked because barkod string order puts G9 last.
    EXPECT_EQ(gunler().size(), 14);
}

TEST_F(IslemRaporlari, TheReturnedListAndAnUndoneReturnAndTheMendedSort) {
    // Three returned loans: returned on the 12th, 10th and 11th, taken back by Zeynep, Ali and
    // Mert, so both sorts below give R2, R3, R1.
    odunc("R1", QDate(2024, 3, 1), "Ali Veli(ali)", QDate(2024, 3, 12), "Zeynep(z)");
    odunc("R2", QDate(2024, 3, 5), "Zeynep(z)", QDate(2024, 3, 10), "Ali Veli(ali)");
    odunc("R3", QDate(2024, 3, 3), "Ali Veli(ali)", QDate(2024, 3, 11), "Mert(m)");
    // A return undone on the home page: open again, counted by its lend date.
    odunc("U1", QDate(2024, 3, 4), "Ali Veli(ali)", {}, "Geri:Ali Veli(ali)");
    // U1 has no return date and geldi false, so it counts as lent by its lend date even though its
    // alan holds text.
    frmRaporlar* w = ac();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(listelenen(w), (QStringList{"U1"}));
    // Switching to the returned list relabels columns 8 and 9 of the visible captions and of the
    // sort combo.
    listeTipi(w, 1);
    EXPECT_EQ(listelenen(w), (QStringList{"R1", "R2", "R3"})) << "a list-type change lists";
    const QStringList b = basliklar(w);
    EXPECT_EQ(b.value(8), QStringLiteral("İade Tarihi"));
    EXPECT_EQ(b.value(9), QStringLiteral("Geri Alan Kullanıcı"));
    auto* alan = bul<QComboBox>(w, "cmbAlan");
    EXPECT_EQ(alan->itemText(8), QStringLiteral("İade Tarihi"));
    EXPECT_EQ(alan->itemText(9), QStringLiteral("Geri Alan Kullanıcı"));
    // Column 9 orders by the return date shown, column 10 by the user who took the copy back.
    baslikTikla(w, 9);
    // Return dates 10, 11, 12 March put R2, R3, R1 in ascending order.
    EXPECT_EQ(listelenen(w), (QStringList{"R2", "R3", "R1"}));
    baslikTikla(w, 10);
    // A different column keeps the ascending direction; by taker the order is Ali (R2), Mert (R3),
    // Zeynep (R1).
    EXPECT_EQ(listelenen(w), (QStringList{"R2", "R3", "R1"}));
    alan->setCurrentIndex(9);
    // The combo is index-aligned with the visible captions, so entry 9 sorts by the taking user
    // like header column 10.
    Q_EMIT alan->activated(9);
    EXPECT_EQ(listelenen(w), (QStringList{"R2", "R3", "R1"})) << "Ali, Mert, Zeynep";
    // The lent list sorts those columns by the lend date and the lender.
    listeTipi(w, 0);
    EXPECT_EQ(alan->itemText(8), QStringLiteral("Veriliş Tarihi"));
    // The period labels still show the opening period after the list type changes back.
    EXPECT_EQ(bul<QLabel>(w, "Label2")->text(), QStringLiteral("11 Eylül 2023 Pazartesi ile"));
}

TEST_F(IslemRaporlari, TickedUsersAreFoundByTheirDisplayNames) {
    // The deleted user's loan K4 and the long and apostrophe names are stored under the display
    // names that core::gorunenAd gives, not under the list text.
    const QString uzun = gorunen("Abdurrahmangazi Karamanoğlu Şerefettin", "kutuphaneci");
    const QString kesme = gorunen("Ayşe O'Neil", "ayse");
    // The display name of the long user is shorter than its list text, so matching on the list
    // text would miss K1.
    ASSERT_LT(uzun.size(), QStringLiteral("Abdurrahmangazi Karamanoğlu Şerefettin(kutuphaneci)").size());
    odunc("K1", QDate(2024, 1, 2), uzun);
    odunc("K2", QDate(2024, 1, 3), kesme);
    odunc("K3", QDate(2024, 1, 4), QStringLiteral("Ali Veli(ali)"));
    odunc("K4", QDate(2024, 1, 5), gorunen("Silinmiş Kişi", "eski"));
    frmRaporlar* w = ac();
    ASSERT_NE(w, nullptr);
    // Under every user, all four loans are listed, including the deleted user's.
    EXPECT_EQ(listelenen(w).size(), 4);
    struct Durum {
        QStringList isaretli;
        bool secilenler;
        QStringList beklenen;
    };
    const Durum durumlar[] = {
        {{"Abdurrahmangazi Karamanoğlu Şerefettin(kutuphaneci)"}, true, {"K1"}},
        {{"Ayşe O'Neil(ayse)"}, true, {"K2"}},
        {{"Ayşe O'Neil(ayse)", "Ali Veli(ali)"}, true, {"K2", "K3"}},
        {{}, true, {"K1", "K2", "K3", "K4"}},                     // none ticked: every user
        {{"Ali Veli(ali)"}, false, {"K1", "K2", "K3", "K4"}},     // ticks ignored under every user
    };
    for (const Durum& d : durumlar) {
        // Resetting to every user first lets the check below see that ticking alone switches to
        // selected users.
        bul<QRadioButton>(w, "optuser(0)")->setChecked(true);
        kullaniciSec(w, d.isaretli);
        if (!d.isaretli.isEmpty()) {
            EXPECT_TRUE(bul<QRadioButton>(w, "optuser(1)")->isChecked()) << "a tick chooses the ticked users";
        }
        // The radio is then set for the case, so the last case lists everyone even with Ali
        // ticked.
        bul<QRadioButton>(w, d.secilenler ? "optuser(1)" : "optuser(0)")->setChecked(true);
        listele(w);
        // The ticked names are printed with the failure to show which case broke.
        EXPECT_EQ(listelenen(w), d.beklenen) << d.isaretli.join(u',').toStdString();
    }
}

TEST_F(IslemRaporlari, AHeaderClickedTwiceReversesAndAnotherKeepsTheDirection) {
    // Barkod order B1, B2, B3 is the reverse of lend-date order B3 (1 Jan), B2 (2 Jan), B1 (3
    // Jan), so every sort change below shows.
    odunc("B2", QDate(2024, 1, 2), "Ali Veli(ali)");
    odunc("B1", QDate(2024, 1, 3), "Ali Veli(ali)");
    odunc("B3", QDate(2024, 1, 1), "Ali Veli(ali)");
    frmRaporlar* w = ac();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(listelenen(w), (QStringList{"B1", "B2", "B3"}));
    // Column 9 is the lend date in the lent list; the first click sorts by it in the current
    // ascending direction.
    baslikTikla(w, 9);
    EXPECT_EQ(listelenen(w), (QStringList{"B3", "B2", "B1"})) << "the first click keeps the direction";
    baslikTikla(w, 9);
    // The second click on the same column turns the direction to descending, shown by optOlcut(1).
    EXPECT_EQ(listelenen(w), (QStringList{"B1", "B2", "B3"}));
    EXPECT_TRUE(bul<QRadioButton>(w, "optOlcut(1)")->isChecked());
    baslikTikla(w, 1);
    // Column 1 orders by barkod, still descending.
    EXPECT_EQ(listelenen(w), (QStringList{"B3", "B2", "B1"})) << "another column keeps the descending order";
    QTest::mouseClick(bul<QRadioButton>(w, "optOlcut(0)"), Qt::LeftButton);
    // Clicking the ascending radio re-sorts at once, without F5.
    EXPECT_EQ(listelenen(w), (QStringList{"B1", "B2", "B3"}));
}

TEST_F(IslemRaporlari, RightsSlotEightShowsPrintAndExcelAndTheirKeys) {
    // A non-admin user holding only slot 7 (0-based) sees neither the print nor the Excel action,
    // and their keys do nothing.
    core::yoneticiMi = false;
    core::kullaniciYetki.fill(false);
    core::kullaniciYetki[7] = true;
    frmRaporlar* w = ac();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(eylem(w, "toolform", "yazdir")->isVisible());
    EXPECT_FALSE(eylem(w, "toolform", "excel")->isVisible());
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    // F7 is the export key; with no right it writes no file.
    QTest::keyClick(w, Qt::Key_F7);
    EXPECT_EQ(onizleme(), nullptr);
    EXPECT_TRUE(disaAktarilanlar().isEmpty());
    w->close();
    // Posted deferred deletes are flushed so the closed window is gone before it is opened again
    // with the new right.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Index 8, the ninth slot, is the one that shows print and Excel.
    core::kullaniciYetki[8] = true;
    w = ac();
    EXPECT_TRUE(eylem(w, "toolform", "yazdir")->isVisible());
    // The loan is added after opening, so only the F5 that follows lists it.
    odunc("P1", QDate(2024, 1, 2), "Ali Veli(ali)");
    listele(w);
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    ASSERT_NE(onizleme(), nullptr);
    // Ctrl+P opens the preview with the type "Raporlama" and a report built from the listed rows.
    EXPECT_EQ(onizleme()->frmTip, QStringLiteral("Raporlama"));
    ASSERT_NE(onizleme()->rapor(), nullptr);
    const QString pdf = dosya(QStringLiteral("Raporlama.pdf"));
    yazdir({pdf});
    const QString metin = pdfMetni(pdf);
    EXPECT_TRUE(metin.contains(QStringLiteral("Ödünç Kitaplar Listesi")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Kitap P1")));
    EXPECT_TRUE(metin.contains(QStringLiteral("Toplam 1 adet kayıt listelendi")));
    // Listing again while the preview shows the report: the preview still prints the rows it was given.
    odunc("P2", QDate(2024, 1, 3), "Ali Veli(ali)");
    // Listing again while the preview is open gives the window two rows; the second print still
    // reports one row and shows no message box.
    listele(w);
    ASSERT_EQ(listelenen(w).size(), 2);
    const QString pdf2 = dosya(QStringLiteral("Raporlama2.pdf"));
    yazdir({pdf2});
    EXPECT_TRUE(m_ui->requests(platform::Ui::Kind::Message).isEmpty());
    EXPECT_TRUE(pdfMetni(pdf2).contains(QStringLiteral("Toplam 1 adet kayıt listelendi")));
    onizleme()->close();

    // Esc closes the window and shows the main window, which hid itself.
    QWidget* ana = core::Pencereler::pencere(QStringLiteral("frmMain"));
    // The main window is hidden here so that the check below can tell whether Esc shows it again.
    ana->hide();
    // QPointer becomes null when the window is deleted, which lets the check below tell a deletion
    // from a mere hide.
    QPointer<frmRaporlar> izlenen(w);
    QTest::keyClick(w, Qt::Key_Escape);
    // The deletion is only posted, so it is flushed before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(izlenen);
    EXPECT_TRUE(ana->isVisible());
}

TEST_F(IslemRaporlari, AFailingListingShowsRpr02AndKeepsTheList) {
    odunc("F1", QDate(2024, 1, 2), "Ali Veli(ali)");
    frmRaporlar* w = ac();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(listelenen(w), QStringList{"F1"});
    // Dropping the loans table makes the next listing query fail.
    calistir(QStringLiteral("drop table odunc"));
    listele(w);
    const auto kutular = m_ui->requests(platform::Ui::Kind::Message);
    ASSERT_EQ(kutular.size(), 1);
    EXPECT_TRUE(kutular.first().text.contains(QStringLiteral("Rpr02")));
    // After the Rpr02 box, the recordset and the grid still hold the one row listed before.
    EXPECT_EQ(listelenen(w), QStringList{"F1"});
    EXPECT_EQ(bul<QTableView>(w, "gridKitaplar")->model()->rowCount(), 1);
}

TEST_F(IslemRaporlari, TheExcelExportOfTheReturnedListKeepsLeadingZerosAndStops) {
    // Barkods "00100" to "00111" (the number 100+i after "00"), all returned on 5 March to "007
    // Kâtip(k)", check that numeric-looking text is kept as text.
    for (int i = 0; i < 12; ++i)
        odunc(QStringLiteral("00%1").arg(100 + i), QDate(2024, 3, 1), "Ali Veli(ali)", QDate(2024, 3, 5), "007 Kâtip(k)");
    frmRaporlar* w = ac();
    ASSERT_NE(w, nullptr);
    listeTipi(w, 1);
    ASSERT_EQ(listelenen(w).size(), 12);
    // F7 exports the returned list into the temporary folder; one file is expected.
    QTest::keyClick(w, Qt::Key_F7);
    ASSERT_EQ(disaAktarilanlar().size(), 1);
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(QDir(m_excel.path()).filePath(disaAktarilanlar().first()))) << r.hata().toStdString();
    ASSERT_TRUE(r.sayfaSec(1));
    // 14 rows: the title row, the caption row and 12 loans. 11 columns: a row-number column plus
    // the 10 visible grid columns.
    EXPECT_EQ(r.satirSayisi(), 14);
    EXPECT_EQ(r.sutunSayisi(), 11);
    EXPECT_EQ(r.metin(1, 1), QStringLiteral("Kitap Listesi"));
    const QStringList baslik{"Sıra", "Barkod Numarası", "Kitap SN", "Kitap Adı", "Kitap Yazarı", "Bulunduğu Dolap",
                             "Geleceği Tarih", "Numarası", "Kitabı Ödünç Alan", "İade Tarihi", "Geri Alan Kullanıcı"};
    for (int c = 1; c <= 11; ++c) EXPECT_EQ(r.metin(2, c), baslik.at(c - 1)) << c;
    EXPECT_EQ(r.metin(3, 1), QStringLiteral("1"));
    // The leading zeros survive, so the barkod is written as text, not as a number.
    EXPECT_EQ(r.metin(3, 2), QStringLiteral("00100"));
    // The borrower is member 1, Can Kaya, listed although the member is deleted.
    EXPECT_EQ(r.metin(3, 9), QStringLiteral("Can Kaya"));
    // The return date is written day.month.year.
    EXPECT_EQ(r.metin(3, 10), QStringLiteral("05.03.2024"));
    EXPECT_EQ(r.metin(3, 11), QStringLiteral("007 Kâtip(k)"));
    r.kapat();
    // Removing the file lets the next export be counted again from zero.
    for (const QString& ad : disaAktarilanlar()) QFile::remove(QDir(m_excel.path()).filePath(ad));

    // Esc stops the export after the row in which it came; the window is usable again.
    QTimer::singleShot(0, w, [&] {
        EXPECT_FALSE(bul<QWidget>(w, "Frame1")->isEnabled());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // keyClick returns once the export has ended, whether it finished or was stopped.
    QTest::keyClick(w, Qt::Key_F7);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(bul<QWidget>(w, "Frame1")->isEnabled());
    ASSERT_EQ(disaAktarilanlar().size(), 1);
    ASSERT_TRUE(r.ac(QDir(m_excel.path()).filePath(disaAktarilanlar().first())));
    ASSERT_TRUE(r.sayfaSec(1));
    // Three rows: the title, the captions and the one loan written before Esc was handled.
    EXPECT_EQ(r.satirSayisi(), 3);
    r.kapat();
    for (const QString& ad : disaAktarilanlar()) QFile::remove(QDir(m_excel.path()).filePath(ad));

    // An empty list: the error box Rpr01, nothing saved, the window usable.
    donem(w, 0);
    listele(w);
    ASSERT_TRUE(listelenen(w).isEmpty());
    // Earlier requests are cleared so that only the export's message box is counted.
    m_ui->clear();
    QTest::keyClick(w, Qt::Key_F7);
    const auto kutular = m_ui->requests(platform::Ui::Kind::Message);
    ASSERT_EQ(kutular.size(), 1);
    EXPECT_TRUE(kutular.first().text.contains(QStringLiteral("Rpr01")));
    EXPECT_TRUE(disaAktarilanlar().isEmpty());
    // After the error the grid is enabled again, so the export did not leave the window locked.
    EXPECT_TRUE(bul<QWidget>(w, "gridKitaplar")->isEnabled());
}

// islemSorgusu alone, without the window: user names go in as bound values, and all records add no
// date condition.
TEST(IslemSorgusu, UserNamesArePassedAsParametersAndAllRecordsHaveNoDateCondition) {
    raporlar::IslemSorgusuGirdisi g;
    g.listeTipi = 1;
    // The second name is built to look like SQL, so its place in the parameters and its absence
    // from the text show it is never spliced in.
    g.kullanicilar = {QStringLiteral("Ayşe O'Neil(ayse)"), QStringLiteral("x')--")};
    g.tumKayitlar = true;
    const auto s = raporlar::islemSorgusu(g);
    EXPECT_FALSE(s.sql.contains(QStringLiteral("O'Neil")));
    EXPECT_EQ(s.parametreler, (QVariantList{g.kullanicilar.at(0), g.kullanicilar.at(1)}));
    // One placeholder per user, in the order given.
    EXPECT_TRUE(s.sql.contains(QStringLiteral("odunc.alan IN (?,?)")));
    // List type 1 filters on the return date, and tumKayitlar drops that filter entirely.
    EXPECT_FALSE(s.sql.contains(QStringLiteral("alinma>=")));
    // With no sort chosen the query ends by ordering on barkod ascending, double space included.
    EXPECT_TRUE(s.sql.endsWith(QStringLiteral(" order by  barkod Asc")));
}

} // namespace
