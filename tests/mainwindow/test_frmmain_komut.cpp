// The command table, the toolbar pages, the dispatcher and the rights on the main window's commands.
#include "anapencere_ortam.h"
#include "core/yenidenbaslatma.h"

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using namespace anapencere_test;
using platform::Ui;

namespace {

// Looks a toolbar up by object name anywhere under the main window; findChild gives null when no
// toolbar carries that name, so callers assert before using the result.
QToolBar* cubuk(frmMain* w, const QString& ad) {
    return w->findChild<QToolBar*>(ad);
}

// Toolbars are named "menubars(n)" by toolbar number, not by page. Only the toolbar's direct
// children are searched, so an action owned by a nested object such as a drop-down menu is not
// matched. A missing toolbar yields null instead of a crash at this point.
QAction* dugme(frmMain* w, int arac, const QString& anahtar) {
    QToolBar* c = cubuk(w, QStringLiteral("menubars(%1)").arg(arac));
    return c ? c->findChild<QAction*>(anahtar, Qt::FindDirectChildrenOnly) : nullptr;
}

// The keys of a toolbar's buttons, left to right; hidden ones marked with "-".
QStringList dugmeler(QToolBar* c) {
    // The order follows the toolbar's actions() list. Marking hidden keys with "-" lets one
    // expected list check order and visibility together, e.g. "-kurum" on page 1.
    QStringList l;
    for (QAction* a : c->actions())
        l << (a->isVisible() ? a->objectName() : QLatin1Char('-') + a->objectName());
    return l;
}

} // namespace

// Indexes run from 1 to 42. Each index is pinned to its key, and both ends are checked: barKey(0)
// and barKey(43) must give an empty string rather than wrapping or clamping.
TEST(KomutTablosu, BarKeyGivesTheFortyTwoKeysByIndex) {
    const QStringList beklenen = {"kapat",     "kitap",      "uye",       "odunc",     "kitapAl",  "kitapAra",
                                  "user",      "ayar",       "yedek",     "liste",     "bilgi",    "yardim",
                                  "kasa",      "kitapLst",   "gecikme",   "okunanlar", "enOkunan", "uyelist",
                                  "okuyanlar", "enOkuyan",   "kullanici", "kasaLst",   "tahsilat", "donem",
                                  "barkod",    "kitapKart",  "uyeKarti",  "tkitap",    "tuye",     "tuyeGrp",
                                  "islemrpr",  "iadesiz",    "kunye",     "uyekunye",  "kayip",    "kurumtnm",
                                  "kbarkod",   "istatistik", "traf",      "sinifatla", "ubarkod",  "borclu"};
    // Guards the table itself, since one missing or extra key would shift every later index and
    // the loop would compare wrong pairs.
    ASSERT_EQ(beklenen.size(), 42);
    for (int i = 1; i <= 42; ++i)
        EXPECT_EQ(frmMain::barKey(i), beklenen[i - 1]) << i;
    EXPECT_EQ(frmMain::barKey(0), QString());
    EXPECT_EQ(frmMain::barKey(43), QString());
}

// Fixture for the tests that need the database prepared before the main window is fetched.
class FrmMainKomut : public AnaPencereOrtami {
protected:
    void SetUp() override {
        AnaPencereOrtami::SetUp();
        // Runs after the base set-up, so the database is ready before any test builds the main
        // window on it.
        veritabaniHazir();
    }
};

TEST_F(FrmMainKomut, PagesCarryTheirButtonsInOrder) {
    frmMain* w = anaPencere();
    auto* tab = w->findChild<QTabWidget*>(QStringLiteral("TabMain"));
    ASSERT_NE(tab, nullptr);
    const QStringList basliklar = {
        "Sık Kullanılanlar[1]", "Kayıt İşlemleri[2]", "Kitap İşlemleri [3]",  "Üye İşlemleri[4]",
        "Genel İşlemler [5]",   "Toplu İşlemler [6]", "Liste ve Raporlar[7]", "SMS[8]",
        "Yardım [F1]"};
    // Tab order and toolbar number differ at the end: page 7 (SMS) carries toolbar 8 and page 8
    // (Help) carries toolbar 7. A tab index cannot be used as a toolbar number.
    const int araclar[] = {0, 1, 2, 3, 4, 5, 6, 8, 7};
    // One expected key list per page, in page order. Each list ends with "kapat", and the checks
    // on the last action inside the loop rely on that.
    const QStringList tuslar[] = {{"kitap", "uye", "odunc", "kitapAl", "kitapAra", "islemrpr", "kapat"},
                                  {"kitap", "uye", "user", "-kurum", "kapat"},
                                  {"kitap", "odunc", "kitapAl", "kitapAra", "tkitap", "-kayip", "kapat"},
                                  {"uye", "tahsilat", "tuye", "tuyeGrp", "kapat"},
                                  {"ayar", "tahsilat", "yedek", "kasa", "bakim", "kapat"},
                                  {"tkitap", "traf", "tuye", "tuyeGrp", "toplufoto", "sinifatla", "excelkitap",
                                   "exceluye", "topluuyesil", "toplukitapsil", "kapat"},
                                  {"islemrpr", "kitapLst", "-kitapLst2", "uyelist", "-grpuye", "-gecikme", "-iadesiz",
                                   "-kunye", "-uyekunye", "-okunanlar", "-enOkunan", "-okuyanlar", "-enOkuyan",
                                   "kasaLst", "barkod", "istatistik", "kimlik", "sayim", "kapat"},
                                  {"smsayar", "smsGonder", "grupsms", "smsSablon", "kapat"},
                                  {"bilgi", "yardim", "kapat"}};
    // Nine pages. For each one the loop checks the caption, that the toolbar lies inside that
    // page's widget, and the buttons in order.
    ASSERT_EQ(tab->count(), 9);
    for (int s = 0; s < 9; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(tab->tabText(s), basliklar[s]);
        QToolBar* c = cubuk(w, QStringLiteral("menubars(%1)").arg(araclar[s]));
        ASSERT_NE(c, nullptr);
        // isAncestorOf proves the toolbar is placed on this page, not just that a toolbar of that
        // name exists somewhere in the window.
        EXPECT_TRUE(tab->widget(s)->isAncestorOf(c));
        EXPECT_EQ(dugmeler(c), tuslar[s]);
        // All nine toolbars end with the same close button, caption and tooltip alike.
        QAction* kapat = c->actions().last();
        EXPECT_EQ(kapat->text(), QStringLiteral("Kapat[ESC]"));
        EXPECT_EQ(kapat->toolTip(), QStringLiteral("Programı kapatmak için tıklayın"));
    }
    // Captions as they stand, odd spellings included.
    EXPECT_EQ(dugme(w, 5, "traf")->text(), QStringLiteral("T. Raf Bilgisi Gncl[Crtl+R]"));
    EXPECT_EQ(dugme(w, 5, "traf")->toolTip(), QStringLiteral("Toplu Raf Bilgisi Güncelleme"));
    EXPECT_EQ(dugme(w, 4, "bakim")->text(), QStringLiteral("Veritabanı Bakımı[L]"));
    EXPECT_EQ(dugme(w, 3, "tuyeGrp")->text(), QStringLiteral("Toplu Üye Güncelle(Grup)[Z]"));
    EXPECT_EQ(dugme(w, 8, "smsayar")->toolTip(), QStringLiteral("SMS Ayarlarınızı Yapılandırmak için tıklayınız"));

    // The drop-down menus, item keys and texts in order.
    auto menuOgeleri = [&](const QString& anahtar) {
        // Lists a toolbar-6 drop-down as "key=text", putting "-" before hidden items. The button
        // must own a menu, because menu() is used without a check.
        QStringList l;
        for (QAction* a : dugme(w, 6, anahtar)->menu()->actions())
            l << (a->isVisible() ? QString() : QStringLiteral("-")) + a->objectName() + QLatin1Char('=') + a->text();
        return l;
    };
    // "gecikme", "iadesiz", "kunye", "okunanlar" and "enOkunan" are visible here, although page
    // 7's toolbar buttons with the same keys are hidden. This drop-down is where those commands
    // are shown.
    EXPECT_EQ(menuOgeleri("kitapLst"),
              QStringList({"kitapLst=Kitap Listesi [F5]", "gecikme=Geciken Kitaplar Listesi [G]",
                           "iadesiz=İade Edilmeyen Kitaplar Listesi [X]", "okunanlar=Okunanlar Listesi [O]",
                           "enOkunan=En Fazla Okunanlar[F]", "kunye=Kitap İnceleme [Q]",
                           "kayip=Kayıp Kitaplar Listesi[Ctrl+K]", "yipranmis=Yıpranmış Kitaplar Listesi[Ctrl+Y]",
                           "silinen=Silinen Kitap Listeleri[Ctrl+D]", "isbn=ISBN Kitap Listesi(Ctrl+N)"}));
    // The hidden item "grpUye" differs only in case from the hidden toolbar button "grpuye". A
    // later test checks that neither key runs anything.
    EXPECT_EQ(menuOgeleri("uyelist"),
              QStringList({"uyelist=Üye Listesi [T]", "-grpUye=Üye Listesi(Grup/Sınıf) [T]",
                           "okuyanlar=Kitap Okuyanlar Listesi [R]", "enOkuyan=En Fazla Kitap Okuyan Üyeler Listesi [N]",
                           "uyekunye=Üye İnceleme[M]", "borclu=Borcu Olan Üyeler &Listesi[Ctrl+L]"}));
    // Short captions with no key hint. The barcode sub-menu checked below holds the same two keys
    // with longer captions.
    EXPECT_EQ(menuOgeleri("barkod"), QStringList({"kbarkod=Kitap Barkod", "ubarkod=Üye Barkod"}));

    // The barcode sub-menu, hidden at start.
    auto* frame = w->findChild<QFrame*>(QStringLiteral("frameBarkod"));
    ASSERT_NE(frame, nullptr);
    // The barcode frame starts hidden; the buttons test shows the "barkod" button opening it.
    EXPECT_TRUE(frame->isHidden());
    QStringList alt;
    for (QAction* a : cubuk(w, "altmenubars(6)")->actions())
        alt << a->objectName() + QLatin1Char('=') + a->text();
    // Captions are compared exactly, trailing blanks included, so any change to the padding fails
    // this check.
    EXPECT_EQ(alt, QStringList({"kbarkod=Kitap Barkodu [Ctrl+T]", "ubarkod=Üye Barkodu[Crtl+U]  ",
                                "gizle=Kapat[ESC]                    "}));

    // The hidden window menu: items by command index.
    auto* anamenu = w->findChild<QMenu*>(QStringLiteral("anamenu"));
    ASSERT_NE(anamenu, nullptr);
    // The menu's own entry is not shown. Its items are named by command index, e.g. "menu(31)" is
    // barKey(31), "islemrpr", which matches the "İşlem Raporları" caption.
    EXPECT_FALSE(anamenu->menuAction()->isVisible());
    QStringList menu;
    for (QAction* a : anamenu->actions())
        menu << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(menu, QStringList({"menu(2)=Kitap Kayıt [K]", "menu(3)=Üye Kayıt [Y]", "menu(4)=Ödüç Verme[F11]",
                                 "menu(5)=Kitap Alma[F12]", "menu(6)=Kitap Arama[F3]", "menu(31)=İşlem Raporları[H]"}));
}

// Every index from 1 to 42 falls into one of three groups: its key opens exactly one window, it
// does its own action (8, 12, 1), or it does nothing. gorulen collects them, and the final size
// check proves every index was covered.
TEST_F(FrmMainKomut, EveryKeyOfTheTableReachesItsActionOrItsWait) {
    // After this registration each window opening is expected to show up in acilislar(), which
    // every assertion below reads.
    sahtePencereleriKaydet();
    int cikisYedekleri = 0;
    // Replaces the exit backup with a counter, so the close command's call to it can be counted.
    anapencere::yedekRutinleri().cikisYedegi = [&] { ++cikisYedekleri; };
    frmMain* w = anaPencere();
    w->show();

    // What each key opens: window, modal, and the variable set before the show.
    struct Beklenen {
        int indeks;
        const char* pencere;
        bool modal;
        const char* degisken;
        QVariant deger;
    };
    // Several keys share a window and differ only in a variable. Keys 4 and 5 open frmOdunc with
    // tabOdunc 0 and 1. Keys 14–17, then 32 and 35, open frmKitapLst with ListNo 0–5.
    const Beklenen pencereler[] = {
        {2, "frmKitapKayit", false, "frmTip", "frmMain"},
        {3, "frmUye", false, "frmTip", "frmMain"},
        {4, "frmOdunc", true, "tabOdunc", 0},
        {5, "frmOdunc", true, "tabOdunc", 1},
        {6, "frmKitapAra", true, nullptr, {}},
        {7, "frmUser", true, "btnKapat", false},
        {9, "frmYedek", true, "dbgeriyukle", false},
        {11, "hakkinda", true, nullptr, {}},
        {13, "frmkasa", false, nullptr, {}},
        {14, "frmKitapLst", false, "ListNo", 0},
        {15, "frmKitapLst", false, "ListNo", 1},
        {16, "frmKitapLst", false, "ListNo", 2},
        {17, "frmKitapLst", false, "ListNo", 3},
        {18, "frmUyeliste", false, "ListNo", 0},
        {19, "frmUyeliste", false, "ListNo", 1},
        {20, "frmUyeliste", false, "ListNo", 2},
        {22, "frmKasaListe", false, "kasaGoster", false},
        {23, "frmTahsilat", true, nullptr, {}},
        {28, "frmTopluKitap", true, nullptr, {}},
        {29, "frmTopluUye", true, nullptr, {}},
        {30, "frmTopluUyeGrp", true, nullptr, {}},
        {31, "frmRaporlar", false, nullptr, {}},
        {32, "frmKitapLst", false, "ListNo", 4},
        {33, "frmKunye", false, "frmName", "frmMain"},
        {34, "frmKunyeUye", false, "frmName", "frmMain"},
        {35, "frmKitapLst", false, "ListNo", 5},
        {37, "frmBarkodYap", false, nullptr, {}},
        {38, "frmIstatistik", false, nullptr, {}},
        {39, "frmTopluRaf", true, nullptr, {}},
        {40, "frmSinifAtla", true, nullptr, {}},
        {41, "frmBarkodUye", false, nullptr, {}},
        {42, "frmUyeliste", false, "ListNo", 3},
    };
    QSet<int> gorulen;
    for (const Beklenen& b : pencereler) {
        SCOPED_TRACE(b.indeks);
        gorulen.insert(b.indeks);
        // Cleared every round, so a size of 1 proves this key alone opened exactly one window.
        acilislar().clear();
        // Shown again each round because a modeless opening hides the main window.
        w->show();
        w->komutCalistir(frmMain::barKey(b.indeks));
        ASSERT_EQ(acilislar().size(), 1);
        const Acilis& a = acilislar().first();
        EXPECT_EQ(a.pencere, QString::fromLatin1(b.pencere));
        EXPECT_EQ(a.modal, b.modal);
        if (b.degisken) {
            EXPECT_EQ(a.degiskenler.value(QString::fromLatin1(b.degisken)), b.deger);
        }
        // A modal window leaves the main window on screen; a modeless one hides it.
        EXPECT_EQ(w->isVisible(), b.modal);
        // Hides the modeless window so it does not stay on screen into the next round.
        if (!b.modal) core::Pencereler::varsa(a.pencere)->hide();
    }

    // The keys the dispatcher knows without a window.
    acilislar().clear();
    w->show();
    // These three keys open no window. 8 moves the settings panel, 12 asks for a help URL and 1
    // ends the program.
    const int ayar = 8, yardim = 12, kapat = 1;
    w->komutCalistir(frmMain::barKey(ayar));
    // The settings key raises tab1 to panelYukari, and btnGizle_Click lowers it back to
    // panelAsagi.
    EXPECT_EQ(w->tab1Top(), frmMain::panelYukari);
    w->btnGizle_Click();
    EXPECT_EQ(w->tab1Top(), frmMain::panelAsagi);
    w->komutCalistir(frmMain::barKey(yardim));
    // Exactly one URL request is made. Only its ending is compared, so the base address is not
    // fixed by this test.
    ASSERT_EQ(m_ui->requests(Ui::Kind::OpenUrl).size(), 1);
    EXPECT_TRUE(m_ui->requests(Ui::Kind::OpenUrl)
                    .first()
                    .target.endsWith(QStringLiteral("yardim.php?program=roduzaviv&sayfa=anasayfa")));
    // No end has happened before "kapat", so the count of 1 below comes from that key alone.
    EXPECT_EQ(m_bitirmeler, 0);
    w->komutCalistir(frmMain::barKey(kapat));
    EXPECT_EQ(cikisYedekleri, 1); // the exit routine ran first
    EXPECT_EQ(m_bitirmeler, 1);
    gorulen << ayar << yardim << kapat;

    // The documented waits: keys that have no action at all.
    m_ui->clear();
    // These seven indexes have keys in the table but no action. The window stays visible, nothing
    // opens, no UI request is made and the program does not end.
    for (int i : {10, 21, 24, 25, 26, 27, 36}) {
        SCOPED_TRACE(i);
        gorulen.insert(i);
        w->show();
        w->komutCalistir(frmMain::barKey(i));
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_TRUE(acilislar().isEmpty());
    // m_ui was cleared before the loop, so a count of 0 covers only these seven keys.
    EXPECT_EQ(m_ui->count(), 0);
    EXPECT_EQ(m_bitirmeler, 1);
    // 32 windows, 3 own actions and 7 waits make 42, so every index of the table was run exactly
    // once.
    EXPECT_EQ(gorulen.size(), 42);
}

// Keys that barKey never returns but the dispatcher still accepts. Each one must open exactly one
// named window.
TEST_F(FrmMainKomut, KeysOutsideTheTableAndKeysOfHiddenButtons) {
    sahtePencereleriKaydet();
    frmMain* w = anaPencere();
    const QList<QPair<QString, QString>> pencereler = {
        {"yipranmis", "frmKitapLst"},     {"silinen", "frmKitapLst"},        {"isbn", "frmKitapLst"},
        {"toplufoto", "frmTopluUyeFoto"}, {"topluuyesil", "frmTopluUyeSil"}, {"toplukitapsil", "frmTopluKitapSil"},
        {"sayim", "frmSayimDokum"},       {"kimlik", "frmUyeKimlik"},        {"excelkitap", "frmExcelKitapAl"},
        {"exceluye", "frmExcelUyeAl"},    {"smsayar", "frmSMSAyar"},         {"smsGonder", "frmSMS"},
        {"grupsms", "frmSMSGrup"},        {"smsSablon", "frmSMSSablon"}};
    for (const auto& [anahtar, pencere] : pencereler) {
        SCOPED_TRACE(anahtar.toStdString());
        acilislar().clear();
        w->komutCalistir(anahtar);
        ASSERT_EQ(acilislar().size(), 1);
        EXPECT_EQ(acilislar().first().pencere, pencere);
        // Guarded, because this loop does not assert that the opened window can be found by name.
        if (auto* p = core::Pencereler::varsa(pencere)) p->hide();
    }

    // Hidden buttons' keys, a differently cased key, the empty key: nothing.
    acilislar().clear();
    // "kurum", "kitapLst2" and "grpuye" belong to hidden buttons, and "grpUye" to a hidden menu
    // item. None of them runs. "Kitap" differs from "kitap" only in case, so keys match exactly.
    // The empty key is ignored as well.
    for (const char* anahtar : {"kurum", "kitapLst2", "grpuye", "grpUye", "Kitap", ""})
        w->komutCalistir(QString::fromLatin1(anahtar));
    EXPECT_TRUE(acilislar().isEmpty());
    // Nothing opens and no message is shown, so an unknown key fails silently.
    EXPECT_EQ(m_ui->count(), 0);
}

// No windows are registered in this test, so every window command must do nothing. The main window
// stays shown and no UI request appears.
TEST_F(FrmMainKomut, AWindowNotRegisteredOpensNothing) {
    frmMain* w = anaPencere();
    w->show();
    // pencereKomutlari supplies the window commands' keys, so the loop covers all of them without
    // repeating the table.
    for (const anapencere::PencereKomutu& k : anapencere::pencereKomutlari())
        w->komutCalistir(k.anahtar);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(m_ui->count(), 0);
}

TEST_F(FrmMainKomut, ButtonsMenusAndTheBarcodeSubMenu) {
    sahtePencereleriKaydet();
    frmMain* w = anaPencere();
    w->show();
    auto* frame = w->findChild<QFrame*>(QStringLiteral("frameBarkod"));
    auto* tab = w->findChild<QTabWidget*>(QStringLiteral("TabMain"));

    // The same command from three pages.
    for (int arac : {0, 1, 2}) {
        acilislar().clear();
        w->show();
        dugme(w, arac, "kitap")->trigger();
        ASSERT_EQ(acilislar().size(), 1);
        EXPECT_EQ(acilislar().first().pencere, QStringLiteral("frmKitapKayit"));
        core::Pencereler::varsa(QStringLiteral("frmKitapKayit"))->hide();
    }

    // The body of "Barkod[B]" opens the sub-menu and runs nothing; its drop-down items run their keys.
    acilislar().clear();
    w->show();
    dugme(w, 6, "barkod")->trigger();
    // The frame is now shown and no window opened, so the button body only toggles the sub-menu.
    EXPECT_FALSE(frame->isHidden());
    EXPECT_TRUE(acilislar().isEmpty());
    // A drop-down item runs its key and also hides the frame, as the check below shows.
    dugme(w, 6, "barkod")->menu()->findChild<QAction*>(QStringLiteral("ubarkod"))->trigger();
    ASSERT_EQ(acilislar().size(), 1);
    EXPECT_EQ(acilislar().first().pencere, QStringLiteral("frmBarkodUye"));
    EXPECT_TRUE(frame->isHidden()); // hidden after the command
    core::Pencereler::varsa(QStringLiteral("frmBarkodUye"))->hide();

    // A sub-menu button runs its key and hides the sub-menu; "gizle" only hides it.
    w->show();
    dugme(w, 6, "barkod")->trigger();
    auto* alt = cubuk(w, "altmenubars(6)");
    acilislar().clear();
    alt->findChild<QAction*>(QStringLiteral("kbarkod"))->trigger();
    ASSERT_EQ(acilislar().size(), 1);
    EXPECT_EQ(acilislar().first().pencere, QStringLiteral("frmBarkodYap"));
    EXPECT_TRUE(frame->isHidden());
    core::Pencereler::varsa(QStringLiteral("frmBarkodYap"))->hide();
    w->show();
    dugme(w, 6, "barkod")->trigger();
    acilislar().clear();
    // "gizle" is captioned "Kapat[ESC]" but only hides the frame. m_bitirmeler stays 0, so the
    // program does not end.
    alt->findChild<QAction*>(QStringLiteral("gizle"))->trigger();
    EXPECT_TRUE(frame->isHidden());
    EXPECT_TRUE(acilislar().isEmpty());
    EXPECT_EQ(m_bitirmeler, 0);

    // A change of page closes the sub-menu.
    dugme(w, 6, "barkod")->trigger();
    // Switching the page is enough to hide an open barcode frame.
    tab->setCurrentIndex(2);
    EXPECT_TRUE(frame->isHidden());

    // A list chosen from a drop-down: the list opens modeless and the main window hides.
    acilislar().clear();
    dugme(w, 6, "kitapLst")->menu()->findChild<QAction*>(QStringLiteral("gecikme"))->trigger();
    ASSERT_EQ(acilislar().size(), 1);
    // "gecikme" is index 15, which opens frmKitapLst with ListNo 1, as in the table above.
    EXPECT_EQ(acilislar().first().degiskenler.value("ListNo"), 1);
    EXPECT_FALSE(w->isVisible());

    // The hidden window menu runs the key of its index.
    w->show();
    acilislar().clear();
    // "menu(5)" runs barKey(5), "kitapAl", so frmOdunc opens on tab 1.
    w->findChild<QAction*>(QStringLiteral("menu(5)"))->trigger();
    ASSERT_EQ(acilislar().size(), 1);
    EXPECT_EQ(acilislar().first().degiskenler.value("tabOdunc"), 1);
}

// Answering No gives exactly one critical Yes/No question. Neither the "Repair" request nor the
// start script is written, and the program keeps running.
TEST_F(FrmMainKomut, MaintenanceRestartAnsweredNoWritesNothing) {
    frmMain* w = anaPencere();
    // The answer is set before the command, so the question asked during it receives No.
    m_ui->answerButton(Ui::No);
    w->komutCalistir(QStringLiteral("bakim"));
    ASSERT_EQ(m_ui->count(), 1);
    const Ui::Request& soru = m_ui->last();
    EXPECT_EQ(soru.title, QStringLiteral("Tarvex Rorovuvav Zelta"));
    EXPECT_EQ(soru.text, QStringLiteral("Veritabanı bakım ve onarım işleminiz için programınızın yeniden "
                                        "başlatılacak.\r\nDevam etmek istiyormununuz?"));
    EXPECT_EQ(soru.icon, Ui::Icon::Critical);
    EXPECT_EQ(soru.buttons, Ui::Buttons(Ui::Yes | Ui::No));
    // Both side effects of a Yes are checked absent: the "Repair" value under istekAnahtari() and
    // the file at baslatBetigi().
    EXPECT_TRUE(core::regOku(core::Hive::CurrentUser, core::istekAnahtari(), "Repair").isEmpty());
    EXPECT_FALSE(QFile::exists(core::baslatBetigi()));
    EXPECT_EQ(m_bitirmeler, 0);
}

TEST_F(FrmMainKomut, MaintenanceRestartLeavesTheRequestAndTheScriptAndEndsWithoutTheExitRoutine) {
    int cikisYedekleri = 0;
    anapencere::yedekRutinleri().cikisYedegi = [&] { ++cikisYedekleri; };
    frmMain* w = anaPencere();
    // The shut-down option is ticked, so the single-message check at the end shows that this path
    // adds no shut-down question even with the option on.
    ayarIsaretle(w, "chkKapat");
    m_ui->answerButton(Ui::Yes);
    w->komutCalistir(QStringLiteral("bakim"));

    const QString istek = core::regOku(core::Hive::CurrentUser, core::istekAnahtari(), "Repair");
    bool sayi = false;
    // The request must be a whole number from 0 to 9999. The round-trip comparison on the next
    // line rejects any form, such as a leading blank, that does not print back the same text.
    const int n = istek.toInt(&sayi);
    EXPECT_TRUE(sayi && n >= 0 && n <= 9999) << istek.toStdString();
    EXPECT_EQ(istek, QString::number(n)); // no leading blank
    // istekGecerli must also accept what was written as a maintenance (Bakim) request.
    EXPECT_TRUE(core::istekGecerli(core::Istek::Bakim));

    // The script starts this program by its absolute path with the same home, through /bin/sh.
    QFile betik(core::baslatBetigi());
    ASSERT_TRUE(betik.open(QIODevice::ReadOnly));
    const QString metin = QString::fromUtf8(betik.readAll());
    // The whole script text must equal what baslatBetigiMetni builds from this executable's path
    // and home directory.
    EXPECT_EQ(metin,
              core::baslatBetigiMetni(core::Installation::executablePath(), core::Installation::homeDir()));
    // The executable path appears in single quotes, so a path with spaces stays one shell word.
    EXPECT_TRUE(metin.contains(QLatin1Char('\'') + core::Installation::executablePath() + QLatin1Char('\'')));
    const auto baslatmalar = m_ui->requests(Ui::Kind::StartProgram);
    ASSERT_EQ(baslatmalar.size(), 1);
    // The script is run by /bin/sh with its path as the only argument, so the file itself needs no
    // execute permission.
    EXPECT_EQ(baslatmalar.first().target, QStringLiteral("/bin/sh"));
    EXPECT_EQ(baslatmalar.first().arguments, QStringList{core::baslatBetigi()});

    // The program ends once, but the exit backup counter stays at 0.
    EXPECT_EQ(m_bitirmeler, 1);
    EXPECT_EQ(cikisYedekleri, 0);                           // no backup on exit
    EXPECT_EQ(m_ui->requests(Ui::Kind::Message).size(), 1); // no shut-down question
}

// Quoting wraps the text in single quotes and turns each embedded quote into '\'' (close, escaped
// quote, reopen). Trace: "/x'; rm -rf ~; '" becomes '/x' + \' + '; rm -rf ~; ' + \' + '', so the
// whole text stays one literal word.
TEST(YenidenBaslatma, ScriptQuotesPathsForTheShell) {
    EXPECT_EQ(core::kabukTirnagi(QStringLiteral("/a b/c")), QStringLiteral("'/a b/c'"));
    EXPECT_EQ(core::kabukTirnagi(QStringLiteral("/x'; rm -rf ~; '")),
              QStringLiteral("'/x'\\''; rm -rf ~; '\\'''"));
    // Shebang line, then exec of the quoted program with --home and the quoted home directory.
    // Exec replaces the shell process with the program.
    EXPECT_EQ(core::baslatBetigiMetni(QStringLiteral("/opt/t/TarvexRoduzaviv"), QStringLiteral("/home/k/ev")),
              QStringLiteral("#!/bin/sh\nexec '/opt/t/TarvexRoduzaviv' --home '/home/k/ev'\n"));
}

TEST_F(FrmMainKomut, RightsHideTheCommands) {
    frmMain* w = anaPencere();
    auto* tab = w->findChild<QTabWidget*>(QStringLiteral("TabMain"));
    auto* tab1 = w->findChild<QTabWidget*>(QStringLiteral("tab1"));
    auto gorunur = [&](int arac, const QString& anahtar) { return dugme(w, arac, anahtar)->isVisible(); };
    // Visibility of the "yazdir" button on the list toolbar "toolform(i)"; this test reads
    // toolbars 0 to 2.
    auto yazdir = [&](int i) {
        return cubuk(w, QStringLiteral("toolform(%1)").arg(i))->findChild<QAction*>("yazdir")->isVisible();
    };
    // The four buttons that stay hidden for a non-administrator, even when every slot is set.
    const QList<QPair<int, QString>> yoneticiye = {
        {5, "topluuyesil"}, {5, "toplukitapsil"}, {4, "bakim"}, {8, "smsayar"}};

    // An administrator (the login sets every slot of a full rights text).
    kullaniciOl(true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Called after each kullaniciOl, since visibility is checked against the user set just before
    // it.
    w->Yetkilendirme();
    // dugmeYetkileri lists the buttons that rules govern, and an administrator must see every one
    // of them.
    for (const anapencere::DugmeYetkisi& k : anapencere::dugmeYetkileri())
        EXPECT_TRUE(gorunur(k.arac, k.anahtar)) << k.arac << k.anahtar.toStdString();
    EXPECT_TRUE(tab->isTabVisible(6));
    EXPECT_FALSE(tab->isTabVisible(7)); // SMS for nobody
    EXPECT_FALSE(tab1->isHidden());
    // With every slot, the home panel tab1 shows all four of its pages.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(tab1->isTabVisible(i));
    EXPECT_TRUE(yazdir(0) && yazdir(1) && yazdir(2));

    // Every slot but no administrator flag: the administrators' four stay hidden.
    kullaniciOl(false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    w->Yetkilendirme();
    for (const auto& [arac, anahtar] : yoneticiye)
        EXPECT_FALSE(gorunur(arac, anahtar)) << anahtar.toStdString();
    // Slot rights still work for a non-administrator; only the four administrator buttons are
    // hidden.
    EXPECT_TRUE(gorunur(5, "tkitap"));
    EXPECT_FALSE(tab->isTabVisible(7));

    // Without slot 4, "tahsilat" is on neither page; buttons no rule names stay.
    kullaniciOl(false, {0, 1, 2, 3, 5, 6, 7, 8, 9});
    w->Yetkilendirme();
    // Slot 4 hides "tahsilat" on toolbars 3 and 4, and "kasa" too.
    EXPECT_FALSE(gorunur(3, "tahsilat"));
    EXPECT_FALSE(gorunur(4, "tahsilat"));
    EXPECT_FALSE(gorunur(4, "kasa"));
    // The next four buttons are named by no rule, so they stay visible while slot 4 is missing.
    EXPECT_TRUE(gorunur(1, "user"));
    EXPECT_TRUE(gorunur(6, "kasaLst"));
    EXPECT_TRUE(gorunur(7, "bilgi"));
    EXPECT_TRUE(gorunur(8, "grupsms"));
    EXPECT_FALSE(gorunur(1, "kurum")); // hidden by design, not by rights
}

// tab1 shows only when slot 6 or 7 is set. Slot 6 shows settings page 0, and slot 7 shows list
// pages 1–3.
TEST_F(FrmMainKomut, TheHomePanelFollowsTheSettingsAndListsSlots) {
    struct Durum {
        std::initializer_list<int> slotlar;
        bool yonetici;
        bool panel;
        bool ayarlar;
        bool listeler;
    };
    // The last case is an administrator with an empty slot list: the flag alone does not show the
    // panel.
    const Durum durumlar[] = {
        {{0, 1, 2, 3, 4, 5, 8, 9}, false, false, false, false}, // neither 6 nor 7
        {{6}, false, true, true, false},
        {{7}, false, true, false, true},
        {{}, true, false, false, false}, // an administrator whose rights text is too short
    };
    for (const Durum& d : durumlar) {
        // Subtracting the array start gives the case number, 0 to 3, for the trace.
        SCOPED_TRACE(&d - durumlar);
        // The window registry is reset and the main window fetched again, so no case sees the
        // previous case's authorisation.
        core::Pencereler::sifirla();
        frmMain* w = anaPencere();
        kullaniciOl(d.yonetici, d.slotlar);
        w->Yetkilendirme();
        auto* tab1 = w->findChild<QTabWidget*>(QStringLiteral("tab1"));
        EXPECT_EQ(!tab1->isHidden(), d.panel);
        // The page checks only apply when the panel itself is shown.
        if (!d.panel) continue;
        EXPECT_EQ(tab1->isTabVisible(0), d.ayarlar);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(tab1->isTabVisible(i), d.listeler);
    }

    // Printing (slot 8) and the undo of a return (slot 2) on today's lists.
    core::Pencereler::sifirla();
    frmMain* w = anaPencere();
    kullaniciOl(false, {7});
    w->Yetkilendirme();
    // Slot 7 alone shows the lists, but none of the three list toolbars gets a print button.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(cubuk(w, QStringLiteral("toolform(%1)").arg(i))->findChild<QAction*>("yazdir")->isVisible());
    EXPECT_FALSE(cubuk(w, "toolform(2)")->findChild<QAction*>("iptal")->isVisible());
    // "oduncIptal" on the first list stays visible, because no rule here hides it.
    EXPECT_TRUE(cubuk(w, "toolform(0)")->findChild<QAction*>("oduncIptal")->isVisible());
}
