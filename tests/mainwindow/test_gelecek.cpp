// The due-today panel: its statement on the day's bounds, the grid and column chooser, the slide, and handing
// a copy to the loan desk; and the quick search that hands a number to the desk.
#include "core/ayarlar.h"
#include "core/ean13.h"
#include "core/installation.h"
#include "core/kolonsigdirma.h"
#include "core/pencereler.h"
#include "core/schema.h"
#include "core/veritabani.h"
#include "mainwindow/gelecekpaneli.h"
#include "mainwindow/geleceksorgusu.h"
#include "mainwindow/hizliarama.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/uikaydedici.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The day the test loans fall due. The clock is fixed to 2024-03-15, so this is not the panel's
// "today".
const QDate gun(2024, 3, 20);

// The loan desk as the home page drives it: records what it was handed.
class SahteMasa : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool hizliara MEMBER hizliara)
public:
    // Builds only what the handover touches: the desk's object name, a two-tab widget, and the
    // three boxes by name.
    SahteMasa() {
        setObjectName(QStringLiteral("frmOdunc"));
        auto* t = new QTabWidget(this);
        t->setObjectName(QStringLiteral("tabOdunc"));
        t->addTab(new QWidget, QStringLiteral("Ödünç Ver"));
        t->addTab(new QWidget, QStringLiteral("Geri Al"));
        for (const char* ad : {"txtBarkod", "txtSira", "txtNumara(1)"})
            (new QLineEdit(this))->setObjectName(QString::fromLatin1(ad));
    }
    // Records each lookup index and which tab was current at that moment, so tests can check the
    // tab was chosen before the lookup ran.
    Q_INVOKABLE void bul(int indeks) {
        bulunan << indeks;
        sekmeBulurken = findChild<QTabWidget*>()->currentIndex();
    }
    // Counts openings and returns at once, so a modal show never blocks the test.
    int exec() override {
        ++acilis;
        return 0;
    }
    QString kutu(const char* ad) const { return findChild<QLineEdit*>(QString::fromLatin1(ad))->text(); }
    int sekme() const { return findChild<QTabWidget*>()->currentIndex(); }

    // Exposed through Q_PROPERTY MEMBER, so a caller that sets "hizliara" by name is visible here.
    bool hizliara = false;
    QList<int> bulunan;
    int sekmeBulurken = -1;
    int acilis = 0;
};

// Settings source where only the "chkBarkodKitap" flag can be on, switched by barkod; every other
// setting is empty or zero.
class KitapBarkodu : public core::AyarKaynagi {
public:
    bool barkod = false;
    QString ayarMetni(int) const override { return {}; }
    QDate ayarTarihi(int) const override { return {}; }
    bool ayarIsareti(const QString& ad) const override { return barkod && ad == QLatin1String("chkBarkodKitap"); }
    int harfDonusumSecimi() const override { return 0; }
    QString kapakKlasoruMetni() const override { return {}; }
    QString ek1Metni() const override { return {}; }
};

class GelecekTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_ev.isValid());
        // Each test gets a fresh home in a temporary directory with its own database.
        core::Installation::init(m_ev.path());
        ASSERT_TRUE(core::Schema::ensureDatabase());
        // The clock is fixed to 2024-03-15 09:00, and the panel's step wait is zero, so the slide
        // ends before the next check.
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        core::Ayarlar::kaynakAyarla(&m_ayarlar);
        GelecekPaneli::adimBeklemesiAyarla(0);
    }
    void TearDown() override {
        // The settings source is detached before m_ayarlar, which it points to, is destroyed.
        core::Ayarlar::kaynakAyarla(nullptr);
        core::Pencereler::sifirla();
        core::baglantiKapat(1);
        db::Connection::closeAll();
        core::Installation::reset();
        platform::Clock::reset();
    }
    void calistir(const QString& sql, const QVariantList& p = {}) {
        // Each statement opens its own connection, and the parameters bind to "?" in order.
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.execute(sql, p);
    }
    // One open loan of a new copy (its code the given text) due at the moment, with the given deletions.
    void odunc(const QString& kod, const QVariant& gelecek, bool geldi = false, bool kopyaDisarida = true, int uye = 1,
               int kitap = 1, bool kopyaSilindi = false) {
        // The copy goes in first because the loan takes max(id) from kodlist, which is the copy
        // just inserted.
        calistir(QStringLiteral("insert into kodlist (kitapId, kodnum, odunc, gelecek, silindi) values (?,?,?,?,?)"),
                 {kitap, kod, kopyaDisarida, gelecek, kopyaSilindi});
        // Every loan is given out on 2024-03-06; only the due moment and the flags vary.
        calistir(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi) "
                                "values ((select max(id) from kodlist),?,?,?,?)"),
                 {uye, QDate(2024, 3, 6), gelecek, geldi});
    }
    // The panel on a shown window of the main window's size, ready as the start-up leaves it.
    static GelecekPaneli* paneliGoster(QWidget& ana) {
        // The window gets the main window's size before the panel is built, then it is shown, then
        // hazirla runs as at start-up.
        ana.resize(1100, 700);
        auto* panel = new GelecekPaneli(&ana);
        ana.show();
        panel->hazirla();
        return panel;
    }
    // Ten loans around gun. Three must count: due at 00:00, due at 23:59, and date-only for member
    // 3. The other seven each test one exclusion: the next day, 23:59 of the day before, returned,
    // copy on the shelf, deleted member, deleted book, deleted copy.
    void gunuKur() {
        calistir(QStringLiteral(
            "insert into uye (numara, ad, soyadi, sinif, silindi) values ('101','Ali','Kaya','5A',false)"));
        calistir(QStringLiteral(
            "insert into uye (numara, ad, soyadi, sinif, silindi) values ('102','Eski','Üye','1',true)"));
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, silindi) values ('103','Can','Er',false)"));
        calistir(QStringLiteral("insert into kitap (barkod, adi, yazari, turu, yayinevi, dolap, silindi) "
                                "values ('1001','Simyacı','Coelho','Roman','Can','D1',false)"));
        calistir(QStringLiteral("insert into kitap (barkod, adi, silindi) values ('1002','Silinmiş',true)"));
        odunc(QStringLiteral("gece"), QDateTime(gun, QTime(0, 0)));
        odunc(QStringLiteral("aksam"), QDateTime(gun, QTime(23, 59)));
        odunc(QStringLiteral("oglen"), gun, false, true, 3);
        odunc(QStringLiteral("ertesi"), gun.addDays(1));
        odunc(QStringLiteral("onceki"), QDateTime(gun.addDays(-1), QTime(23, 59)));
        odunc(QStringLiteral("geldi"), gun, true, false);
        odunc(QStringLiteral("rafta"), gun, false, false);
        odunc(QStringLiteral("silinmisUye"), gun, false, true, 2);
        odunc(QStringLiteral("silinmisKitap"), gun, false, true, 1, 2);
        odunc(QStringLiteral("silinmisKopya"), gun, false, true, 1, 1, true);
    }

    QTemporaryDir m_ev;
    KitapBarkodu m_ayarlar;
};

// Returns the kodnum column sorted, so the statement's row order does not affect the comparison.
QStringList kodlar(const QString& sql) {
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    db::Recordset rs;
    rs.open(sql, cn);
    QStringList s;
    for (; !rs.eof(); rs.moveNext())
        s << rs.value(QStringLiteral("kodnum")).toString();
    s.sort();
    return s;
}

} // namespace

// "onceki" at 23:59 of the day before is left out, so the day's lower bound is midnight. "ertesi"
// appears only in the next day's query. A null class gives empty brackets, e.g. "Can Er()".
TEST_F(GelecekTest, TheStatementTakesOpenLoansDueAnyTimeOfTheDayOfLiveRowsOnly) {
    gunuKur();
    EXPECT_EQ(kodlar(anapencere::gelecekSorgusu(gun)),
              (QStringList{QStringLiteral("aksam"), QStringLiteral("gece"), QStringLiteral("oglen")}));
    EXPECT_EQ(kodlar(anapencere::gelecekSorgusu(gun.addDays(1))), QStringList{QStringLiteral("ertesi")});
    EXPECT_EQ(anapencere::gelecekUyeHucresi(QStringLiteral("Can Er"), QVariant()), QStringLiteral("Can Er()"));
}

TEST_F(GelecekTest, ThePanelFillsByTheCalendarChoosesAColumnAndSlides) {
    gunuKur();
    QWidget ana;
    GelecekPaneli* panel = paneliGoster(ana);
    EXPECT_TRUE(panel->btnOduncGoster(0)->isVisible());
    EXPECT_FALSE(panel->btnOduncGoster(1)->isVisible());
    EXPECT_FALSE(panel->isVisible());
    // Hidden at -14000/15, which is -933 in integer division; after the click it sits at 120/15,
    // which is 8.
    EXPECT_EQ(panel->x(), -14000 / 15);
    // The calendar starts on the fixed clock date, 2024-03-15, when nothing is due.
    EXPECT_EQ(panel->dtOduncKitaplar()->selectedDate(), QDate(2024, 3, 15));

    panel->btnOduncGoster(0)->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->x(), 120 / 15);
    EXPECT_TRUE(panel->btnOduncGoster(1)->isVisible());
    // Nothing due today.
    EXPECT_EQ(panel->liste()->rowCount(), 0);
    EXPECT_TRUE(panel->frmeOduncBilgi()->isVisible());

    panel->dtOduncKitaplar()->setSelectedDate(gun);
    QTableWidget* liste = panel->liste();
    // The same three loans that the statement test found.
    ASSERT_EQ(liste->rowCount(), 3);
    EXPECT_FALSE(panel->frmeOduncBilgi()->isVisible());
    QStringList uyeler;
    for (int r = 0; r < 3; ++r)
        uyeler << liste->item(r, 8)->text();
    uyeler.sort();
    EXPECT_EQ(uyeler, (QStringList{QStringLiteral("Ali Kaya(5A)"), QStringLiteral("Ali Kaya(5A)"),
                                   QStringLiteral("Can Er()")}));
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(liste->item(r, 0)->text(), liste->item(r, 8)->text().startsWith(QStringLiteral("Can")) ? "3" : "1");
    // All three loans are of book 1001, so checking row 0 does not depend on row order.
    EXPECT_EQ(liste->item(0, 1)->text(), QStringLiteral("1001"));
    EXPECT_EQ(liste->item(0, 9)->text(), QStringLiteral("Geri Al"));
    EXPECT_TRUE(liste->item(0, 9)->font().underline());
    EXPECT_EQ(liste->horizontalHeaderItem(4)->text(), QStringLiteral("Bulunduğu Dolap"));
    EXPECT_FALSE(liste->isColumnHidden(4));
    // 2000/15 is 133 px in integer division.
    EXPECT_EQ(liste->columnWidth(4), 2000 / 15);

    // "Türü" shows the type column in the shelf's place and hides the other three.
    panel->cmbKolon()->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which only user choices raise, so the test emits
    // it.
    Q_EMIT panel->cmbKolon()->activated(2);
    EXPECT_FALSE(liste->isColumnHidden(6));
    EXPECT_EQ(liste->columnWidth(6), 2000 / 15);
    for (int c : {4, 5, 7})
        EXPECT_TRUE(liste->isColumnHidden(c)) << c;
    EXPECT_EQ(liste->item(0, 6)->text(), QStringLiteral("Roman"));

    // A screenshot is saved only when TARVEX_ARTIFACTS names a folder.
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (!klasor.isEmpty()) {
        QDir().mkpath(klasor);
        EXPECT_TRUE(panel->grab().save(klasor + QStringLiteral("/frmeOdunc.png")));
    }

    // Hiding and showing again on another day keeps the grid.
    panel->btnOduncGoster(1)->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(panel->btnOduncGoster(0)->isVisible());
    panel->btnOduncGoster(0)->click();
    EXPECT_EQ(liste->rowCount(), 3);
    // "Bugün:" goes back to today.
    QTest::mouseClick(static_cast<QWidget*>(panel->Label5()), Qt::LeftButton);
    EXPECT_EQ(panel->dtOduncKitaplar()->selectedDate(), QDate(2024, 3, 15));
    EXPECT_EQ(liste->rowCount(), 0);
}

TEST_F(GelecekTest, TheCaptionAndTheDayNamesShowWhole) {
    gunuKur();
    QWidget ana;
    GelecekPaneli* panel = paneliGoster(ana);
    panel->btnOduncGoster(0)->click(); // shown on today, then the day with loans
    panel->dtOduncKitaplar()->setSelectedDate(gun);
    const QRect dugme = panel->btnOduncGoster(1)->geometry();
    ASSERT_TRUE(panel->btnOduncGoster(1)->isVisible());

    // The caption lies clear of the side button, as wide as its text.
    QStyleOptionGroupBox secenek;
    secenek.initFrom(panel);
    secenek.text = panel->title();
    secenek.textAlignment = panel->alignment();
    secenek.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    secenek.lineWidth = 1;
    const QRect yazi = panel->style()
                           ->subControlRect(QStyle::CC_GroupBox, &secenek, QStyle::SC_GroupBoxLabel, panel)
                           .translated(panel->pos());
    EXPECT_FALSE(yazi.intersects(dugme)) << yazi.x() << " " << dugme.right();
    EXPECT_GE(yazi.width(), panel->fontMetrics().horizontalAdvance(panel->title()));
    // So does the calendar.
    QCalendarWidget* takvim = panel->dtOduncKitaplar();
    // The calendar is mapped into the window's coordinates before testing overlap with the button.
    EXPECT_FALSE(QRect(takvim->mapTo(&ana, QPoint()), takvim->size()).intersects(dugme));

    // Seven day names, each its own and whole in its column.
    auto* gorunum = takvim->findChild<QTableView*>();
    ASSERT_NE(gorunum, nullptr);
    // Measured in bold with a 6 px margin, so each name fits its column even when drawn bold.
    QFont kalin = gorunum->font();
    kalin.setBold(true);
    const QFontMetrics olcu(kalin);
    QStringList adlar;
    for (int c = 0; c < gorunum->model()->columnCount(); ++c) {
        if (gorunum->isColumnHidden(c)) continue;
        const QString ad = gorunum->model()->index(0, c).data().toString();
        adlar << ad;
        EXPECT_LE(olcu.horizontalAdvance(ad) + 6, gorunum->columnWidth(c)) << ad.toStdString();
    }
    ASSERT_EQ(adlar.size(), 7);
    // Seven distinct names; "Cum" and "Cmt" must both appear, so two days starting with "C" still
    // differ.
    EXPECT_EQ(QSet<QString>(adlar.begin(), adlar.end()).size(), 7) << adlar.join(u' ').toStdString();
    EXPECT_TRUE(adlar.contains(QStringLiteral("Cum")) && adlar.contains(QStringLiteral("Cmt")))
        << adlar.join(u' ').toStdString();

    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (!klasor.isEmpty()) {
        QDir().mkpath(klasor);
        EXPECT_TRUE(ana.grab(QRect(0, 0, 1000, panel->geometry().bottom() + 10))
                        .save(klasor + QStringLiteral("/bugun_geri_gelecek_paneli.png")));
    }
}

TEST_F(GelecekTest, GeriAlHandsTheCopyToTheLoanDesk) {
    gunuKur();
    QWidget ana;
    auto* panel = new GelecekPaneli(&ana);
    panel->hazirla();
    panel->dtOduncKitaplar()->setSelectedDate(gun);
    ASSERT_EQ(panel->liste()->rowCount(), 3);

    // Without the desk nothing happens.
    panel->liste_MouseDown(0, 9);

    SahteMasa* masa = nullptr;
    // The factory keeps the desk it creates in masa, so the test can read what was handed to it.
    core::Pencereler::kaydet(QStringLiteral("frmOdunc"), [&] { return masa = new SahteMasa; });
    // Column 8 opens nothing; acilis equals 1 after the column 9 click.
    panel->liste_MouseDown(0, 8); // another column
    panel->liste_MouseDown(0, 9);
    ASSERT_NE(masa, nullptr);
    EXPECT_EQ(masa->acilis, 1);
    EXPECT_EQ(masa->kutu("txtBarkod"), QStringLiteral("1001"));
    // The sequence box takes the row's column 2 text.
    EXPECT_EQ(masa->kutu("txtSira"), panel->liste()->item(0, 2)->text());
    EXPECT_EQ(masa->bulunan, QList<int>{0});
    EXPECT_EQ(masa->sekme(), 0);

    // With chkBarkodKitap on, the barcode is completed to EAN-13 before handover, giving 13
    // characters.
    m_ayarlar.barkod = true;
    panel->liste_MouseDown(1, 9);
    QString beklenen = QStringLiteral("1001");
    EXPECT_EQ(masa->kutu("txtBarkod"), core::ean13Tamamla(beklenen));
    EXPECT_EQ(masa->kutu("txtBarkod").size(), 13);
    // acilis reaches 2 on the same object, so the registered desk is shown again, not built anew.
    EXPECT_EQ(masa->acilis, 2);
}

TEST_F(GelecekTest, QuickSearchKeepsItsPlaceholderAndHandsTheNumberToTheDesk) {
    QWidget ana;
    auto* hizli = new HizliArama(&ana);
    auto* baska = new QLineEdit(&ana);
    ana.show();
    // The window is made active so that focus changes deliver focus events to the boxes.
    QApplication::setActiveWindow(&ana);
    QLineEdit* txtAra = hizli->txtAra();
    // The hint is real text in the box, not QLineEdit's placeholder property.
    EXPECT_EQ(txtAra->text(), QStringLiteral("Kitap Numarasını Giriniz"));

    // Typing and leaving drops the text; the option decides the placeholder.
    txtAra->setFocus();
    // Processing events delivers the focus-in, which clears the hint.
    QCoreApplication::processEvents();
    EXPECT_EQ(txtAra->text(), QString());
    QTest::keyClicks(txtAra, QStringLiteral("123"));
    baska->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(txtAra->text(), QStringLiteral("Kitap Numarasını Giriniz"));
    hizli->optHizli(1)->click();
    EXPECT_EQ(txtAra->text(), QStringLiteral("Üye Numarasını Giriniz"));

    SahteMasa* masa = nullptr;
    core::Pencereler::kaydet(QStringLiteral("frmOdunc"), [&] { return masa = new SahteMasa; });
    // Enter on the placeholder or an empty box does nothing.
    EXPECT_FALSE(hizli->ara());
    txtAra->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(txtAra, Qt::Key_Return);
    EXPECT_EQ(masa, nullptr);

    // A member number: the return tab's member box, lookup 2.
    QTest::keyClicks(txtAra, QStringLiteral("0042"));
    QTest::keyClick(txtAra, Qt::Key_Return);
    ASSERT_NE(masa, nullptr);
    EXPECT_TRUE(masa->hizliara);
    EXPECT_EQ(masa->kutu("txtNumara(1)"), QStringLiteral("0042"));
    // Tab 1 was current when lookup 2 ran, so the tab is switched before the lookup.
    EXPECT_EQ(masa->sekmeBulurken, 1);
    EXPECT_EQ(masa->bulunan, QList<int>{2});
    EXPECT_EQ(masa->acilis, 1);
    // After the handover the box shows the member hint again.
    EXPECT_EQ(txtAra->text(), QStringLiteral("Üye Numarasını Giriniz"));

    // A book number, with the search image: the book box, lookup 0, unchanged (no EAN-13 here).
    hizli->optHizli(0)->click();
    txtAra->setText(QStringLiteral("777"));
    // Clicking the search image takes the same path as Enter.
    hizli->imgBul()->click();
    EXPECT_EQ(masa->kutu("txtBarkod"), QStringLiteral("777"));
    EXPECT_EQ(masa->sekmeBulurken, 0);
    // Lookups pile up on the same desk: 2 from the member search, then 0 from the book search.
    EXPECT_EQ(masa->bulunan, (QList<int>{2, 0}));
    EXPECT_EQ(masa->acilis, 2);
}

#include "test_gelecek.moc"

TEST_F(GelecekTest, ALongBookNumberShowsWholeAndTheChooserStaysOnItsColumn) {
    gunuKur();
    // A 13-digit barcode replaces "1001", so the barcode column must widen to show it whole.
    calistir(QStringLiteral("update kitap set barkod='9786050000012' where barkod='1001'"));
    QWidget ana;
    GelecekPaneli* panel = paneliGoster(ana);
    panel->btnOduncGoster(0)->click();
    panel->dtOduncKitaplar()->setSelectedDate(gun);
    QTableWidget* liste = panel->liste();
    ASSERT_EQ(liste->rowCount(), 3);
    EXPECT_EQ(liste->item(0, 1)->text(), QStringLiteral("9786050000012"));
    // The column holds the 13 digits whole (in the panel's own face they took more than its 100 px).
    EXPECT_GE(liste->columnWidth(1), core::kolonGerekenGenislik(liste, 1));
    // After column 1 widens, the chooser moves with column 4's header and stays over it.
    EXPECT_EQ(panel->cmbKolon()->x(), liste->horizontalHeader()->sectionViewportPosition(4));
}
