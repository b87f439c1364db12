// The backup window: its load and schedule controls, browsing with the history, the manual backup, the new
// folder and the restore request; and the start-up road serving the two restart requests.
#include "backup/frmyedek.h"
#include "backup/geriyukleme.h"
#include "backup/yedekpencereleri.h"
#include "core/md5.h"
#include "core/pencereler.h"
#include "platform/db/connection.h"
#include "support/tarihyazimi.h"
#include "yedek_ortam.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

using namespace yedek_test;

namespace {

// Fixture that registers the backup windows before each test and offers lookups by object name, a
// reading of the history list and optional screenshots.
class FrmYedek : public YedekOrtami {
protected:
    void SetUp() override {
        YedekOrtami::SetUp();
        // Without this registration, core::Pencereler::pencere could not build frmYedek.
        yedek::yedekPencereleriniKaydet();
    }
    frmYedek* pencere() { return core::Pencereler::pencere<frmYedek>(QStringLiteral("frmYedek")); }
    // The window shown and active with "a backup every so many days" chosen, its next date ready to be typed.
    frmYedek* gunlukAc() {
        frmYedek* w = pencere();
        w->show();
        w->activateWindow();
        // The tests that use this helper send keys through the window handle, so the window must
        // be active before typing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        // Choosing this option enables the sonraki picker, which is disabled on first opening
        // while yedscnk(2) is chosen.
        bul<QRadioButton>(w, QStringLiteral("yedscnk(1)"))->click();
        return w;
    }
    template <typename T> static T* bul(QWidget* w, const QString& ad) {
        T* c = w->findChild<T*>(ad);
        // EXPECT rather than ASSERT, so a missing control is reported with its name.
        EXPECT_NE(c, nullptr) << ad.toStdString();
        return c;
    }
    // The pathbox list holds the visited folders in order, the home folder first.
    static QStringList gecmis(frmYedek* w) {
        QStringList l;
        auto* p = bul<QListWidget>(w, QStringLiteral("pathbox"));
        for (int i = 0; i < p->count(); ++i)
            l << p->item(i)->text();
        return l;
    }
    static void resimAl(QWidget* w, const char* ad) {
        const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
        // Screenshots are taken only when TARVEX_ARTIFACTS names a folder; otherwise nothing is
        // written.
        if (klasor.isEmpty()) return;
        QDir().mkpath(klasor);
        EXPECT_TRUE(w->grab().save(klasor + u'/' + QString::fromLatin1(ad)));
    }
};

} // namespace

TEST_F(FrmYedek, TheFirstOpeningWritesTheFirstRunValuesAndShowsThem) {
    frmYedek* w = pencere();
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Veri Yedekleme"));
    // The first opening writes the first-run values into the settings, and the controls show them:
    // a day count of 3 and today's fixed date 06.05.2024.
    EXPECT_EQ(metin("Yedekleme"), QStringLiteral("Yes"));
    EXPECT_TRUE(bul<QRadioButton>(w, QStringLiteral("yedscnk(2)"))->isChecked());
    EXPECT_TRUE(bul<QRadioButton>(w, QStringLiteral("optSecenek(1)"))->isChecked());
    EXPECT_EQ(bul<QLineEdit>(w, QStringLiteral("gun"))->text(), QStringLiteral("3"));
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("sonydk"))->text(), QStringLiteral("06.05.2024"));
    EXPECT_EQ(bul<QLineEdit>(w, QStringLiteral("txtFileName"))->text(), QStringLiteral("TarvexRoduzavivYedek"));
    EXPECT_FALSE(bul<QDateEdit>(w, QStringLiteral("sonraki"))->isEnabled());
    EXPECT_EQ(w->klasor(), ev());
    EXPECT_EQ(gecmis(w), QStringList({ev()}));
    resimAl(w, "frmYedek_yedekleme.png");
    // Ctrl+G switches to the second tab and Ctrl+Y back to the first.
    QTest::keyClick(w, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(bul<QTabWidget>(w, QStringLiteral("SSTab1"))->currentIndex(), 1);
    resimAl(w, "frmYedek_geriyukleme.png");
    QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(bul<QTabWidget>(w, QStringLiteral("SSTab1"))->currentIndex(), 0);

    // A saved folder that is gone: the home folder is shown.
    metinYaz("Path", ev() + QStringLiteral("/silindi"));
    // Hiding and showing reads the settings again, so the missing saved folder falls back to home.
    w->hide();
    w->show();
    EXPECT_EQ(w->klasor(), ev());
}

TEST_F(FrmYedek, TheDayCountAndTheNextDateFollowEachOther) {
    frmYedek* w = pencere();
    w->show();
    auto* gun = bul<QLineEdit>(w, QStringLiteral("gun"));
    auto* sonraki = bul<QDateEdit>(w, QStringLiteral("sonraki"));
    const QDate bugun(2024, 5, 6);
    // Each case: the date picked, the day count expected, and the date the picker is expected to
    // show afterwards.
    struct Durum {
        QDate secilen;
        const char* gun;
        QDate gorunen;
    };
    // Worked case: from 06.05.2024 to 02.06.2024 is 25 days to the end of May plus 2, which gives
    // 27; 150 days ahead is cut to 99 and the picker moves to today plus 99.
    const Durum durumlar[] = {
        {QDate(2024, 6, 2), "27", QDate(2024, 6, 2)},   // a later month with a smaller day stays
        {bugun, "1", bugun.addDays(1)},                 // today: one day, and that moves the picker to tomorrow
        {bugun.addDays(150), "99", bugun.addDays(99)},  // at most 99 days
        {QDate(2024, 5, 1), "1", bugun.addDays(1)},     // a day before today counts as today
    };
    for (const Durum& d : durumlar) {
        sonraki->setDate(d.secilen);
        EXPECT_EQ(gun->text(), QString::fromLatin1(d.gun)) << d.secilen.toString().toStdString();
        EXPECT_EQ(sonraki->date(), d.gorunen) << d.secilen.toString().toStdString();
    }
    // The up-down keeps 1 to 99 and chooses the scheduled option.
    auto* yukari = bul<QToolButton>(w, QStringLiteral("UpDown1.up"));
    auto* asagi = bul<QToolButton>(w, QStringLiteral("UpDown1.down"));
    // The last case left the count at 1, so one step up gives 2.
    yukari->click();
    EXPECT_EQ(gun->text(), QStringLiteral("2"));
    gun->setText(QStringLiteral("99"));
    // At 99 the up button leaves the count unchanged.
    yukari->click();
    EXPECT_EQ(gun->text(), QStringLiteral("99"));
    EXPECT_TRUE(bul<QRadioButton>(w, QStringLiteral("yedscnk(1)"))->isChecked());
    EXPECT_TRUE(sonraki->isEnabled());
    gun->setText(QStringLiteral("1"));
    // At 1 the down button leaves the count unchanged and the date stays tomorrow.
    asagi->click();
    EXPECT_EQ(gun->text(), QStringLiteral("1"));
    EXPECT_EQ(sonraki->date(), bugun.addDays(1));

    // F2 saves the controls.
    gun->setText(QStringLiteral("5"));
    bul<QRadioButton>(w, QStringLiteral("optSecenek(0)"))->setChecked(true);
    const QString baska = ev() + QStringLiteral("/baska");
    QDir().mkpath(baska);
    w->klasorAc(baska);
    // F2 writes the controls: the count, the option, the last day as today's day number plus the
    // count, and the folder opened.
    QTest::keyClick(w, Qt::Key_F2);
    EXPECT_EQ(metin("DayNumber"), QStringLiteral("5"));
    EXPECT_EQ(metin("Ayar"), QStringLiteral("1"));
    EXPECT_EQ(sayi("DayLast"), YedekOrtami::bugun() + 5);
    EXPECT_EQ(sayi("OWrite"), 0);
    EXPECT_EQ(metin("Path"), baska);
}

// A next date typed as a librarian types it, through the window, is one change: the day count follows the date
// typed, not the half-typed dates on the way (a day and month before today would be put back to today).
TEST_F(FrmYedek, ANextDateTypedIsTheDateTypedAndTheDayCountFollowsIt) {
    // Each case: today, the date shown before typing, the text typed, the date expected, and the
    // day count expected.
    struct Durum {
        QDate bugun, onceki;
        const char* yazilan;
        QDate beklenen;
        const char* gun;
    };
    const QDate aralik16(2025, 12, 16), aralik17(2025, 12, 17);
    // Worked cases: from 16.12.2025, 15 days to the end of December plus 5 gives 20, and plus 31
    // plus 20 gives 66; from 05.03.2025 to 01.04.2025 is 26 plus 1, which gives 27.
    const Durum durumlar[] = {
        {aralik16, aralik17, "05.01.2026", QDate(2026, 1, 5), "20"},
        {aralik16, aralik17, "5.1.2026", QDate(2026, 1, 5), "20"},
        {aralik16, aralik17, "20.02.2026", QDate(2026, 2, 20), "66"},
        {QDate(2025, 3, 5), QDate(2025, 3, 6), "01.04.2025", QDate(2025, 4, 1), "27"},
    };
    frmYedek* w = gunlukAc();
    auto* sonraki = bul<QDateEdit>(w, QStringLiteral("sonraki"));
    auto* gun = bul<QLineEdit>(w, QStringLiteral("gun"));
    for (const bool f2 : {false, true}) {
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(std::string(d.yazilan) + (f2 ? " F2" : " Tab"));
            // The rules ask the clock for today each time.
            platform::Clock::setFixed(QDateTime(d.bugun, QTime(9, 30)));
            // Every case starts from the day after today with a count of 1; the assert shows that
            // setting the count to 1 left that date as it was.
            sonraki->setDate(d.onceki);
            gun->setText(QStringLiteral("1"));
            ASSERT_EQ(sonraki->date(), d.onceki);
            if (!f2) {
                // Tab leg: the text is typed into the picker and focus leaves it with Tab; the
                // helper is expected to report nothing, and the count must match the whole date
                // typed.
                EXPECT_EQ(testdestek::tablaYaz(sonraki, QString::fromLatin1(d.yazilan), d.beklenen), "");
                EXPECT_EQ(gun->text(), QString::fromLatin1(d.gun));
            } else {
                // F2 straight after the year saves the date typed.
                testdestek::tablaGir(sonraki);
                // Keys go to the window handle as real key events, so the window sees them the way
                // a user's typing arrives.
                testdestek::pencereyeYaz(w->windowHandle(), QString::fromLatin1(d.yazilan));
                QTest::keyClick(w->windowHandle(), Qt::Key_F2);
                EXPECT_EQ(metin("DayNumber"), QString::fromLatin1(d.gun));
                // The saved last day is the day number of the typed date, not of a half-typed one.
                EXPECT_EQ(sayi("DayLast"), yedek::gunNumarasi(d.beklenen));
                // Leaving the picker so that the next case starts with focus elsewhere.
                QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
            }
        }
    }
    resimAl(w, "frmYedek_sonraki_yazildi.png");
}

// The window deleted while a next date is half-typed into it hears nothing of the date: its rule does not run from
// its destructor, and nothing of the date is saved.
TEST_F(FrmYedek, AWindowDeletedWithANextDateHalfTypedHearsNothingOfIt) {
    platform::Clock::setFixed(QDateTime(QDate(2025, 12, 16), QTime(9, 30)));
    // Partial inputs: a day and month, a two-digit year, and a single digit.
    for (const char* yazilan : {"05.01", "05.01.20", "3"}) {
        SCOPED_TRACE(yazilan);
        frmYedek* w = gunlukAc();
        auto* sonraki = bul<QDateEdit>(w, QStringLiteral("sonraki"));
        // The saved values are read before typing, so any write caused by the deletion would show
        // as a difference.
        const QString gun = metin("DayNumber");
        const qint32 son = sayi("DayLast");
        testdestek::tablaGir(sonraki);
        // Focus must be in the picker for the typed keys to reach it.
        ASSERT_EQ(QApplication::focusWidget(), sonraki);
        testdestek::pencereyeYaz(w->windowHandle(), QString::fromLatin1(yazilan));
        // The window is removed from the registry while the half-typed text is still in the
        // picker.
        core::Pencereler::kaldir(QStringLiteral("frmYedek"));
        EXPECT_EQ(core::Pencereler::varsa(QStringLiteral("frmYedek")), nullptr);
        EXPECT_EQ(metin("DayNumber"), gun);
        EXPECT_EQ(sayi("DayLast"), son);
    }
    // The fixed clock is reset here, after the loop.
    platform::Clock::reset();
}

TEST_F(FrmYedek, TheHistoryWalksBackAndForwardAndAVisitFromTheMiddleOverwritesTheNext) {
    frmYedek* w = pencere();
    w->show();
    QStringList k;
    for (const char* ad : {"a", "b", "c", "d"}) {
        k << ev() + u'/' + QString::fromLatin1(ad);
        QDir().mkpath(k.last());
    }
    w->klasorAc(k[0]);
    w->klasorAc(k[1]);
    w->klasorAc(k[2]);
    // Each folder opened is appended after the home folder.
    EXPECT_EQ(gecmis(w), QStringList({ev(), k[0], k[1], k[2]}));
    auto* geri = bul<QToolBar>(w, QStringLiteral("Toolbar1"))->findChild<QAction*>(QStringLiteral("geri"));
    auto* ileri = bul<QToolBar>(w, QStringLiteral("Toolbar1"))->findChild<QAction*>(QStringLiteral("ileri"));
    EXPECT_FALSE(ileri->isEnabled());
    // Two steps back from c land on a.
    QTest::keyClick(w, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(w->klasor(), k[0]);
    // The forward tooltip names the folder one step ahead.
    EXPECT_EQ(ileri->toolTip(), QStringLiteral("İleri:") + k[1]);
    QTest::keyClick(w, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(w->klasor(), k[1]);
    EXPECT_EQ(gecmis(w).size(), 4) << "walking records nothing";
    // Visiting d while standing on b replaces c, the entry after b, so nothing is left ahead.
    w->klasorAc(k[3]);
    EXPECT_EQ(gecmis(w), QStringList({ev(), k[0], k[1], k[3]}));
    EXPECT_TRUE(geri->isEnabled());
    EXPECT_FALSE(ileri->isEnabled());
}

TEST_F(FrmYedek, TheManualBackupChecksTheNameAsksAndReports) {
    frmYedek* w = pencere();
    w->show();
    const QString klasor = ev() + QStringLiteral("/elle");
    QDir().mkpath(klasor);
    w->klasorAc(klasor);
    // Day is cleared to 0 so that the later check can show the backup set it to today.
    sayiYaz("OWrite", 0);
    sayiYaz("Day", 0);
    auto* ad = bul<QLineEdit>(w, QStringLiteral("txtFileName"));

    // Any name that contains /, \, [ or ] gets one message and no backup.
    for (const char* kotu : {"../disari", "a\\b", "[Bolum]"}) {
        m_ui->clear();
        ad->setText(QString::fromLatin1(kotu));
        QTest::keyClick(w, Qt::Key_F3);
        ASSERT_EQ(m_ui->count(), 1) << kotu;
        EXPECT_EQ(m_ui->last().text, QStringLiteral("Dosya adında / \\ [ ] karakterleri kullanılamaz."));
    }
    m_ui->clear();
    ad->clear();
    // An empty name gets a message, and the box is filled with the default name.
    QTest::keyClick(w, Qt::Key_F3);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Lütfen bir dosya adı giriniz. Dosya adı vearsayılan ayarlanacak"));
    EXPECT_EQ(ad->text(), QStringLiteral("TarvexRoduzavivYedek"));

    m_ui->clear();
    ad->setText(QStringLiteral("Cuma"));
    // Declining the question leaves no archive behind.
    m_ui->answerButton(platform::Ui::No);
    QTest::keyClick(w, Qt::Key_F3);
    EXPECT_FALSE(QFileInfo::exists(klasor + QStringLiteral("/Cuma.zip")));

    m_ui->clear();
    m_ui->answerButton(platform::Ui::Yes);
    // Accepting gives two dialogs: the question titled "Veritabanı Yedekle" and the report naming
    // the folder and file.
    QTest::keyClick(w, Qt::Key_F3);
    ASSERT_EQ(m_ui->count(), 2);
    EXPECT_EQ(m_ui->requests()[0].title, QStringLiteral("Veritabanı Yedekle"));
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Dosyalarınız ") + klasor + QStringLiteral(" klasörüne\r\nCuma.zip adıyla yedeklendi"));
    EXPECT_TRUE(QFileInfo::exists(klasor + QStringLiteral("/Cuma.zip")));
    EXPECT_EQ(sayi("Day"), bugun());
    EXPECT_EQ(metin("Path"), ev()) << "the saved folder changes only with the settings";

    // The archive shows in the file list with its information.
    w->klasorAc(klasor);
    w->dosyaSec(QStringLiteral("Cuma.zip"));
    // The date and time come from the fixture's fixed clock, 06.05.2024 09:30.
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("lblYdkTarih"))->text(), QStringLiteral("06.05.2024"));
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("lblYdkSaat"))->text(), QStringLiteral("09:30:00"));
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("lblYdkInfo"))->text(), QStringLiteral("Elle yedekleme yapıldı"));
    // An archive that the backup did not write has no recorded information, so its info label says
    // so.
    yaz(klasor + QStringLiteral("/yabanci.zip"), "x");
    w->klasorAc(klasor);
    w->dosyaSec(QStringLiteral("yabanci.zip"));
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("lblYdkInfo"))->text(), QStringLiteral("Dosya bilgisine ulaşılamadı"));
}

// A name of blanks is no name: the manual backup asks for one and proposes the default, and leaving the box
// blank fills it; the list shows every archive of the folder, also one whose name begins with a dot.
TEST_F(FrmYedek, ANameOfBlanksIsNoNameAndTheListShowsEveryArchive) {
    frmYedek* w = pencere();
    w->show();
    w->activateWindow();
    // The window must be active, because keys are sent through its handle.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const QString klasor = ev() + QStringLiteral("/bosluk");
    QDir().mkpath(klasor);
    w->klasorAc(klasor);
    sayiYaz("OWrite", 0);
    auto* ad = bul<QLineEdit>(w, QStringLiteral("txtFileName"));
    // Three blanks count as no name: one message, the default name, and no archive, hidden ones
    // included in the check.
    ad->setText(QStringLiteral("   "));
    m_ui->answerButton(platform::Ui::Yes);
    QTest::keyClick(w->windowHandle(), Qt::Key_F3);
    ASSERT_EQ(m_ui->count(), 1);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Lütfen bir dosya adı giriniz. Dosya adı vearsayılan ayarlanacak"));
    EXPECT_EQ(ad->text(), QStringLiteral("TarvexRoduzavivYedek"));
    EXPECT_TRUE(QDir(klasor).entryList({QStringLiteral("*.zip")}, QDir::Files | QDir::Hidden).isEmpty());

    // A blank box is filled with the default name as soon as focus leaves it with Tab.
    ad->setFocus();
    ad->setText(QStringLiteral("  "));
    QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    EXPECT_FALSE(ad->hasFocus());
    EXPECT_EQ(ad->text(), QStringLiteral("TarvexRoduzavivYedek"));

    // Archives whose names begin with a dot are listed too, in the order shown by the check below.
    yaz(klasor + QStringLiteral("/.zip"), "x");
    yaz(klasor + QStringLiteral("/.gizli.zip"), "x");
    yaz(klasor + QStringLiteral("/Cuma.zip"), "x");
    w->klasorAc(klasor);
    auto* liste = bul<QListWidget>(w, QStringLiteral("File1"));
    QStringList gorunen;
    for (int i = 0; i < liste->count(); ++i)
        gorunen << liste->item(i)->text();
    EXPECT_EQ(gorunen, QStringList({QStringLiteral(".gizli.zip"), QStringLiteral(".zip"), QStringLiteral("Cuma.zip")}));
}

// However the librarian reaches an archive of the list (a click, the arrows, Home and End, its first letter typed),
// the labels describe it, and F5 restores that archive with the questions that belong to it.
TEST_F(FrmYedek, EveryWayToAnArchiveDescribesItAndF5RestoresTheArchiveDescribed) {
    const QString klasor = ev() + QStringLiteral("/arsivler");
    yaz(klasor + QStringLiteral("/a_yabanci.zip"), "x");
    yaz(klasor + QStringLiteral("/b_pazartesi.zip"), "x");
    yaz(klasor + QStringLiteral("/c_sali.zip"), "x");
    // BackUp.ini holds one section per archive, named without .zip, with the keys Tarih and
    // Description; a_yabanci has no section.
    const QString ini = klasor + QStringLiteral("/BackUp.ini");
    core::iniYaz(QStringLiteral("b_pazartesi"), QStringLiteral("Tarih"), QStringLiteral("29.04.2024 17:05:10"), ini);
    core::iniYaz(QStringLiteral("b_pazartesi"), QStringLiteral("Description"), QStringLiteral("Elle yedekleme yapıldı"), ini);
    core::iniYaz(QStringLiteral("c_sali"), QStringLiteral("Tarih"), QStringLiteral("30.04.2024 08:00:00"), ini);
    core::iniYaz(QStringLiteral("c_sali"), QStringLiteral("Description"), QStringLiteral("Otomatik olarak yedeklendi"), ini);

    frmYedek* w = pencere();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->klasorAc(klasor);
    QWindow* win = w->windowHandle();
    // Ctrl+G shows the restore tab, where the File1 list lives.
    QTest::keyClick(win, Qt::Key_G, Qt::ControlModifier);
    auto* liste = bul<QListWidget>(w, QStringLiteral("File1"));
    ASSERT_TRUE(liste->isVisible());
    // The three labels, in one line.
    const auto bilgi = [w] {
        return QStringList{bul<QLabel>(w, QStringLiteral("lblYdkTarih"))->text(),
                           bul<QLabel>(w, QStringLiteral("lblYdkSaat"))->text(),
                           bul<QLabel>(w, QStringLiteral("lblYdkInfo"))->text()}
            .join(QStringLiteral(" | "))
            .toStdString();
    };
    // An archive with no section shows an empty date and time and the "not reachable" text.
    const std::string yabanci = " |  | Dosya bilgisine ulaşılamadı";
    const std::string pazartesi = "29.04.2024 | 17:05:10 | Elle yedekleme yapıldı";
    const std::string sali = "30.04.2024 | 08:00:00 | Otomatik olarak yedeklendi";

    QListWidgetItem* b = liste->findItems(QStringLiteral("b_pazartesi.zip"), Qt::MatchExactly).value(0);
    ASSERT_NE(b, nullptr);
    // A click on the centre of b_pazartesi.zip's row makes it current.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(b).center());
    EXPECT_EQ(bilgi(), pazartesi);
    resimAl(w, "frmYedek_arsivbilgisi.png");
    // Each key moves the current item, and the labels must follow it; typing C jumps to the first
    // name that begins with c.
    const struct {
        Qt::Key tus;
        const char* dosya;
        std::string beklenen;
    } adimlar[] = {
        {Qt::Key_Up, "a_yabanci.zip", yabanci},  {Qt::Key_Down, "b_pazartesi.zip", pazartesi},
        {Qt::Key_End, "c_sali.zip", sali},       {Qt::Key_Home, "a_yabanci.zip", yabanci},
        {Qt::Key_C, "c_sali.zip", sali},         {Qt::Key_Up, "b_pazartesi.zip", pazartesi},
        {Qt::Key_Up, "a_yabanci.zip", yabanci},
    };
    for (const auto& a : adimlar) {
        QTest::keyClick(win, a.tus);
        ASSERT_NE(liste->currentItem(), nullptr) << a.dosya;
        EXPECT_EQ(liste->currentItem()->text(), QString::fromLatin1(a.dosya));
        EXPECT_EQ(bilgi(), a.beklenen) << a.dosya;
    }

    // The foreign archive reached by the arrow asks first whether to go on without its information.
    m_ui->clear();
    // The foreign archive's question is answered No, so no request is written.
    m_ui->answerButton(platform::Ui::No);
    QTest::keyClick(win, Qt::Key_F5);
    ASSERT_EQ(m_ui->count(), 1);
    EXPECT_EQ(m_ui->last().text,
              QStringLiteral("Seçtiğiniz dosya geri yükleme bilgisi içermiyor. Devam etmek istiyormusunuz?"));
    EXPECT_FALSE(core::istekGecerli(core::Istek::GeriYukleme));

    // Down to Monday's archive: only the restart question, and the request names Monday's archive.
    QTest::keyClick(win, Qt::Key_Down);
    m_ui->clear();
    m_ui->answerButton(platform::Ui::Yes);
    QTest::keyClick(win, Qt::Key_F5);
    // Only dialogs of kind Message are counted; the single one is the restart question.
    const auto sorular = m_ui->requests(platform::Ui::Kind::Message);
    ASSERT_EQ(sorular.size(), 1);
    EXPECT_TRUE(sorular.first().text.startsWith(QStringLiteral("Geri Yükleme İşlemi için")));
    EXPECT_TRUE(core::istekGecerli(core::Istek::GeriYukleme));
    EXPECT_EQ(core::regOku(core::Hive::CurrentUser, core::istekAnahtari(), QStringLiteral("BackUpFile")),
              QStringLiteral("b_pazartesi.zip"));
    // The program ends once after the request is written.
    EXPECT_EQ(m_bitirmeler, 1);
}

TEST_F(FrmYedek, ANewFolderIsMadeInsideTheShownOne) {
    frmYedek* w = pencere();
    w->show();
    // The answer is given with blanks around it, and the folder is made as "Mayıs".
    m_ui->answerText(QStringLiteral("  Mayıs  "));
    QTest::keyClick(w, Qt::Key_F7);
    // The default name proposed is today's date followed by "Tarihli Yedekler".
    EXPECT_EQ(m_ui->last().defaultText, QStringLiteral("06.05.2024 Tarihli Yedekler"));
    EXPECT_EQ(w->klasor(), ev() + QStringLiteral("/Mayıs"));
    for (const char* ad : {"Mayıs", "../disari", ".."}) {
        m_ui->clear();
        m_ui->answerText(QString::fromUtf8(ad));
        // Going back returns to the home folder, so each name is tried there.
        w->gecmisteGit(false);
        QTest::keyClick(w, Qt::Key_F7);
        // An existing name, a path climbing out, and ".." all get error code 75.
        EXPECT_EQ(m_ui->last().text, QStringLiteral("Hata Kodu:75\r\nBu klasör zaten mevcut")) << ad;
    }
    // Nothing was made outside the home folder.
    EXPECT_FALSE(QFileInfo::exists(ev() + QStringLiteral("/../disari")));
}

TEST_F(FrmYedek, TheRestoreRequestIsWrittenAfterTwoQuestionsAndTheProgramEnds) {
    frmYedek* w = pencere();
    w->show();
    QTest::keyClick(w, Qt::Key_F5);
    // F5 with no archive selected only asks for one.
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Lütfen Geri Yüklemek için dosya seçiniz"));
    EXPECT_FALSE(core::istekGecerli(core::Istek::GeriYukleme));

    yaz(ev() + QStringLiteral("/yabanci.zip"), "x");
    w->klasorAc(ev());
    w->dosyaSec(QStringLiteral("yabanci.zip"));
    m_ui->clear();
    // Yes to the first question and No to the second: two dialogs, no request, and the program
    // keeps running.
    m_ui->answerButton(platform::Ui::Yes).answerButton(platform::Ui::No);
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(m_ui->count(), 2);
    EXPECT_FALSE(core::istekGecerli(core::Istek::GeriYukleme));
    EXPECT_EQ(m_bitirmeler, 0);

    m_ui->clear();
    // Two Yes answers write the request with the folder and the file.
    m_ui->answerButton(platform::Ui::Yes).answerButton(platform::Ui::Yes);
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_TRUE(core::istekGecerli(core::Istek::GeriYukleme));
    const QString anahtar = core::istekAnahtari();
    EXPECT_EQ(core::regOku(core::Hive::CurrentUser, anahtar, QStringLiteral("BackUpPath")), ev());
    EXPECT_EQ(core::regOku(core::Hive::CurrentUser, anahtar, QStringLiteral("BackUpFile")), QStringLiteral("yabanci.zip"));
    // The twin name of the restore request is the MD5 of "BackUp".
    EXPECT_EQ(core::istekIkizAdi(core::Istek::GeriYukleme), core::md5(QStringLiteral("BackUp")));
    EXPECT_TRUE(QFileInfo::exists(core::baslatBetigi()));
    // The start script is launched with exactly one StartProgram request, and the program ends
    // once.
    ASSERT_EQ(m_ui->requests(platform::Ui::Kind::StartProgram).size(), 1);
    EXPECT_EQ(m_ui->last().arguments, QStringList({core::baslatBetigi()}));
    EXPECT_EQ(m_bitirmeler, 1);
}

TEST_F(FrmYedek, AFailedRestoreSaysSoDeletesTheRequestAndEscEndsTheProgram) {
    // The request points to an archive that does not exist.
    yedek::geriYuklemeIstegiYaz(42, ev() + QStringLiteral("/yok"), QStringLiteral("yok.zip"));
    // Connections are closed before the bytes are read, so the comparison covers the file as it
    // stands on disk.
    db::Connection::closeAll();
    const QByteArray once = oku(core::Installation::databasePath());
    frmYedek* w = pencere();
    // With dbgeriyukle set, showing the window carries out the pending request inside its restore
    // frame.
    w->setProperty("dbgeriyukle", true);
    w->show();
    EXPECT_TRUE(bul<QWidget>(w, QStringLiteral("frameGeri"))->isVisible());
    EXPECT_EQ(bul<QLabel>(w, QStringLiteral("Label7"))->text(),
              QStringLiteral("Geri Yükleme yapılamadı.\nVerileriniz değiştirilmedi."));
    EXPECT_TRUE(bul<QPushButton>(w, QStringLiteral("btniptal"))->isVisible());
    EXPECT_FALSE(core::istekGecerli(core::Istek::GeriYukleme));
    // A failed restore deletes the request together with its stored path.
    EXPECT_TRUE(core::regOku(core::Hive::CurrentUser, core::istekAnahtari(), QStringLiteral("BackUpPath")).isEmpty());
    // The database file is byte for byte unchanged.
    EXPECT_EQ(oku(core::Installation::databasePath()), once);
    // Escape ends the program once.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(m_bitirmeler, 1);
}
