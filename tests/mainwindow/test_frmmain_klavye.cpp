// The keyboard shortcuts of the main window: what each key opens, its rights test, the panel and quick-search
// conditions, the swallowed key event after a shortcut, and Esc.
#include "anapencere_ortam.h"
#include "bulk/sayim/sayimpencereleri.h"
#include "bulk/toplupencereleri.h"
#include "catalogue/kitappencereleri.h"
#include "circulation/dolasimpencereleri.h"
#include "core/kullanicipencereleri.h"
#include "core/veritabani.h"
#include "mainwindow/uyaripaneli.h"
#include "members/uyepencereleri.h"
#include "platform/db/recordset.h"
#include "support/laptopresmi.h"
#include "support/pencereyeyaz.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <functional>
#include <memory>

using namespace anapencere_test;
using platform::Ui;

namespace {

struct Pencereli {
    int tus;
    bool ctrl;
    const char* pencere;
    bool modal;
    const char* degisken;
    QVariant deger;
    int slot; // -1: administrators only; -2: no rights test
};

// Every shortcut that opens a window, as the window's key table gives it.
const Pencereli pencereliTuslar[] = {
    {Qt::Key_F3, false, "frmKitapAra", true, nullptr, {}, 5},
    {Qt::Key_F4, false, "frmIstatistik", false, nullptr, {}, 7},
    {Qt::Key_F5, false, "frmKitapLst", false, "ListNo", 0, 7},
    {Qt::Key_F6, false, "frmUyeliste", false, "ListNo", 0, 7},
    {Qt::Key_F11, false, "frmOdunc", true, "tabOdunc", 0, 3},
    {Qt::Key_F12, false, "frmOdunc", true, "tabOdunc", 1, 2},
    {Qt::Key_A, false, "frmSayimDokum", false, nullptr, {}, 7},
    {Qt::Key_C, false, "frmTahsilat", true, nullptr, {}, 4},
    {Qt::Key_D, false, "frmTopluUye", true, nullptr, {}, 1},
    {Qt::Key_E, false, "frmYedek", true, "dbgeriyukle", false, 9},
    {Qt::Key_F, false, "frmKitapLst", false, "ListNo", 3, 7},
    {Qt::Key_G, false, "frmKitapLst", false, "ListNo", 1, 7},
    {Qt::Key_H, false, "frmRaporlar", false, nullptr, {}, 7},
    {Qt::Key_K, false, "frmKitapKayit", false, "frmTip", "frmMain", 0},
    {Qt::Key_M, false, "frmKunyeUye", false, "frmName", "frmMain", 7},
    {Qt::Key_N, false, "frmUyeliste", false, "ListNo", 2, 7},
    {Qt::Key_O, false, "frmKitapLst", false, "ListNo", 2, 7},
    {Qt::Key_P, false, "frmTopluKitap", true, nullptr, {}, 0},
    {Qt::Key_Q, false, "frmKunye", false, "frmName", "frmMain", 7},
    {Qt::Key_R, false, "frmUyeliste", false, "ListNo", 1, 7},
    {Qt::Key_S, false, "frmkasa", false, nullptr, {}, 4},
    {Qt::Key_T, false, "frmUyeKimlik", false, nullptr, {}, 4},
    {Qt::Key_U, false, "frmUser", true, "btnKapat", false, -2},
    {Qt::Key_W, false, "frmKasaListe", false, "kasaGoster", false, 4},
    {Qt::Key_X, false, "frmKitapLst", false, "ListNo", 4, 7},
    {Qt::Key_Y, false, "frmUye", false, "frmTip", "frmMain", 1},
    {Qt::Key_Z, false, "frmTopluUyeGrp", true, nullptr, {}, 1},
    {Qt::Key_F11, true, "frmExcelKitapAl", true, nullptr, {}, 0},
    {Qt::Key_F12, true, "frmExcelUyeAl", true, nullptr, {}, 1},
    {Qt::Key_B, true, "hakkinda", true, nullptr, {}, -2},
    {Qt::Key_D, true, "frmKitapLst", false, "ListNo", 7, 7},
    {Qt::Key_F, true, "frmTopluUyeFoto", true, nullptr, {}, 1},
    {Qt::Key_K, true, "frmKitapLst", false, "ListNo", 5, 7},
    {Qt::Key_L, true, "frmUyeliste", false, "ListNo", 3, 7},
    {Qt::Key_N, true, "frmKitapLst", false, "ListNo", 8, 7},
    {Qt::Key_P, true, "frmTopluKitapSil", true, nullptr, {}, -1},
    {Qt::Key_R, true, "frmTopluRaf", true, nullptr, {}, 0},
    {Qt::Key_S, true, "frmSinifAtla", true, nullptr, {}, 1},
    {Qt::Key_T, true, "frmBarkodYap", false, nullptr, {}, 7},
    {Qt::Key_U, true, "frmTopluUyeSil", true, nullptr, {}, -1},
    {Qt::Key_Y, true, "frmKitapLst", false, "ListNo", 6, 7},
};

// While it lives, counts every modal window that opens and closes it with Esc, typed into it as the keyboard sends it.
class ModalKapatici {
public:
    ModalKapatici() {
        m_zamanlayici.setInterval(20);
        QObject::connect(&m_zamanlayici, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || !modal->windowHandle()) return;
            acilanlar << modal->objectName();
            QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
        });
        m_zamanlayici.start();
    }
    QStringList acilanlar;

private:
    QTimer m_zamanlayici;
};

class FrmMainKlavye : public AnaPencereOrtami {
protected:
    void SetUp() override {
        AnaPencereOrtami::SetUp();
        veritabaniHazir();
        sahtePencereleriKaydet();
        w = anaPencere();
        w->show();
        odakla();
    }

    void odakla() { anaPencereyeOdaklan(w); }
    void bas(int tus, Qt::KeyboardModifiers d = Qt::NoModifier) { anaPencereTusu(w, tus, d); }

    // Closes what a modeless window left open and shows the main window again.
    void toparla() {
        for (const Acilis& a : acilislar())
            if (QWidget* p = core::Pencereler::varsa(a.pencere)) p->hide();
        acilislar().clear();
        w->tusIslendi = false;
        odakla();
    }

    QTabWidget* tab() { return w->findChild<QTabWidget*>(QStringLiteral("TabMain")); }
    QFrame* barkodMenusu() { return w->findChild<QFrame*>(QStringLiteral("frameBarkod")); }

    frmMain* w = nullptr;
};

} // namespace

TEST_F(FrmMainKlavye, EachShortcutOpensItsWindowForWhoHoldsItsRight) {
    for (const Pencereli& p : pencereliTuslar) {
        SCOPED_TRACE(QStringLiteral("%1%2 %3")
                         .arg(p.ctrl ? "Ctrl+" : "")
                         .arg(QKeySequence(p.tus).toString())
                         .arg(p.pencere)
                         .toStdString());
        const Qt::KeyboardModifiers d = p.ctrl ? Qt::ControlModifier : Qt::NoModifier;

        // A user holding every slot but this one (an administrator-only key: every slot).
        kullaniciOl(false, {});
        for (int s = 0; s < 10; ++s)
            if (s != p.slot) core::kullaniciYetki[static_cast<size_t>(s)] = true;
        toparla();
        bas(p.tus, d);
        if (p.slot == -2) {
            EXPECT_EQ(acilislar().size(), 1); // no rights test
        } else {
            EXPECT_TRUE(acilislar().isEmpty());
            EXPECT_TRUE(w->isVisible());
            // The refused key is not swallowed: the next key acts.
            EXPECT_FALSE(w->tusIslendi);
        }

        // The user holding just that slot (an administrator for the administrators' keys).
        kullaniciOl(p.slot == -1, {});
        if (p.slot >= 0) core::kullaniciYetki[static_cast<size_t>(p.slot)] = true;
        toparla();
        bas(p.tus, d);
        ASSERT_EQ(acilislar().size(), 1);
        const Acilis& a = acilislar().first();
        EXPECT_EQ(a.pencere, QString::fromLatin1(p.pencere));
        EXPECT_EQ(a.modal, p.modal);
        if (p.degisken) {
            EXPECT_EQ(a.degiskenler.value(QString::fromLatin1(p.degisken)), p.deger);
        }
        EXPECT_EQ(w->isVisible(), p.modal);
    }
}

TEST_F(FrmMainKlavye, ModifiersOtherThanCtrlAloneDoNothing) {
    kullaniciOl(true, {});
    for (Qt::KeyboardModifiers d : {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::AltModifier),
                                    Qt::ControlModifier | Qt::ShiftModifier}) {
        toparla();
        bas(Qt::Key_K, d);
        EXPECT_TRUE(acilislar().isEmpty());
        EXPECT_FALSE(w->tusIslendi);
    }
}

TEST_F(FrmMainKlavye, WhileThePanelIsRaisedMostKeysDoNothing) {
    kullaniciOl(true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    w->tab1TopAyarla(frmMain::panelYukari);
    // Keys with a panel test: nothing, but a non-late letter is swallowed all the same; a function key types no
    // character to swallow.
    for (int tus : {Qt::Key_K, Qt::Key_F4, Qt::Key_F5, Qt::Key_L, Qt::Key_U}) {
        toparla();
        w->Form_KeyDown(tus, Qt::NoModifier);
        EXPECT_TRUE(acilislar().isEmpty()) << tus;
        EXPECT_EQ(w->tusIslendi, tus < Qt::Key_F1) << tus;
    }
    // A late key refused by the panel is not swallowed.
    for (int tus : {Qt::Key_B, Qt::Key_3, Qt::Key_W}) {
        toparla();
        w->Form_KeyDown(tus, Qt::NoModifier);
        EXPECT_FALSE(w->tusIslendi) << tus;
        EXPECT_TRUE(barkodMenusu()->isHidden());
        EXPECT_TRUE(acilislar().isEmpty());
    }
    // F3, F11, F12 and Ctrl+T still act.
    for (auto [tus, ctrl] :
         {std::pair{Qt::Key_F3, false}, {Qt::Key_F11, false}, {Qt::Key_F12, false}, {Qt::Key_T, true}}) {
        toparla();
        bas(tus, ctrl ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_EQ(acilislar().size(), 1) << tus;
    }
    EXPECT_EQ(w->tab1Top(), frmMain::panelYukari);
}

TEST_F(FrmMainKlavye, LettersAndDigitsBelongToTheQuickSearchBox) {
    kullaniciOl(true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    auto* txtAra = w->findChild<QLineEdit*>(QStringLiteral("txtAra"));
    ASSERT_NE(txtAra, nullptr);
    toparla();
    txtAra->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), txtAra);
    for (int tus : {Qt::Key_K, Qt::Key_1, Qt::Key_3})
        bas(tus);
    EXPECT_TRUE(acilislar().isEmpty());
    EXPECT_EQ(tab()->currentIndex(), 0);
    EXPECT_EQ(txtAra->text(), QStringLiteral("k13"));
    // Function keys and Ctrl shortcuts still act.
    bas(Qt::Key_F3);
    EXPECT_EQ(acilislar().size(), 1);
    toparla();
    txtAra->setFocus();
    bas(Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(acilislar().size(), 1);
    EXPECT_EQ(acilislar().first().degiskenler.value("ListNo"), 7);
}

TEST_F(FrmMainKlavye, DigitsSelectPagesAndFollowTheirTests) {
    kullaniciOl(false, {0, 1, 2, 3, 4, 5, 6, 8, 9}); // no lists right
    w->Yetkilendirme();
    toparla();
    bas(Qt::Key_3);
    EXPECT_EQ(tab()->currentIndex(), 2);
    bas(Qt::Key_5, Qt::KeypadModifier); // the keypad's digits too
    EXPECT_EQ(tab()->currentIndex(), 4);
    bas(Qt::Key_7); // slot 7 missing: nothing, and not swallowed
    EXPECT_EQ(tab()->currentIndex(), 4);
    EXPECT_FALSE(w->tusIslendi);
    bas(Qt::Key_1);
    EXPECT_EQ(tab()->currentIndex(), 0);
    // 8 and F1 ask for the SMS page, whose tab is hidden for everyone: the strip stays where it is.
    bas(Qt::Key_8);
    EXPECT_EQ(tab()->currentIndex(), 0);
    for (int tus : {Qt::Key_9, Qt::Key_0, Qt::Key_I, Qt::Key_J, Qt::Key_V, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9})
        bas(tus);
    EXPECT_TRUE(acilislar().isEmpty());
    EXPECT_FALSE(w->tusIslendi);
}

TEST_F(FrmMainKlavye, AFunctionKeyShortcutSwallowsNoKey) {
    kullaniciOl(true, {});
    // A function key, alone or with Ctrl, types no character: the next key acts at once.
    for (auto [tus, d] : {std::pair{Qt::Key_F3, Qt::KeyboardModifiers(Qt::NoModifier)},
                          {Qt::Key_F11, Qt::KeyboardModifiers(Qt::NoModifier)},
                          {Qt::Key_F11, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        toparla();
        bas(tus, d);
        ASSERT_EQ(acilislar().size(), 1) << tus;
        EXPECT_FALSE(w->tusIslendi) << tus;
        bas(Qt::Key_K);
        ASSERT_EQ(acilislar().size(), 2) << tus;
        EXPECT_EQ(acilislar().last().pencere, QStringLiteral("frmKitapKayit"));
    }
    // A letter shortcut acts once and its character is kept out of the focused box.
    toparla();
    bas(Qt::Key_K);
    EXPECT_EQ(acilislar().size(), 1);
    EXPECT_FALSE(w->tusIslendi);

    // F10 has no command and takes only its own keystroke: the shortcut after it acts, and so does Esc.
    toparla();
    bas(Qt::Key_B);
    ASSERT_FALSE(barkodMenusu()->isHidden());
    bas(Qt::Key_F10);
    EXPECT_FALSE(w->tusIslendi);
    bas(Qt::Key_Escape);
    EXPECT_TRUE(barkodMenusu()->isHidden());
    bas(Qt::Key_K);
    EXPECT_EQ(acilislar().size(), 1);
    EXPECT_EQ(m_bitirmeler, 0);
}

TEST_F(FrmMainKlavye, EscLowersThePanelThenClosesTheSubMenuThenEndsAtOnce) {
    int cikisYedekleri = 0;
    anapencere::yedekRutinleri().cikisYedegi = [&] { ++cikisYedekleri; };
    ayarIsaretle(w, "chkKapat");
    kullaniciOl(true, {6, 7});
    toparla();
    bas(Qt::Key_B);
    ASSERT_FALSE(barkodMenusu()->isHidden());
    w->tab1TopAyarla(frmMain::panelYukari);

    bas(Qt::Key_Escape);
    EXPECT_EQ(w->tab1Top(), frmMain::panelAsagi);
    EXPECT_FALSE(barkodMenusu()->isHidden());
    EXPECT_FALSE(w->tusIslendi); // lowering swallows no key: the next Esc acts
    bas(Qt::Key_Escape);
    EXPECT_TRUE(barkodMenusu()->isHidden());
    EXPECT_EQ(m_bitirmeler, 0);
    bas(Qt::Key_Escape);
    EXPECT_EQ(m_bitirmeler, 1);
    // At once: no backup on exit, no shut-down question.
    EXPECT_EQ(cikisYedekleri, 0);
    EXPECT_EQ(m_ui->count(), 0);
}

TEST_F(FrmMainKlavye, CtrlDigitsRaiseThePanelOnTheirPage) {
    kullaniciOl(false, {6});
    w->Yetkilendirme();
    auto* tab1 = w->findChild<QTabWidget*>(QStringLiteral("tab1"));
    toparla();
    bas(Qt::Key_3, Qt::ControlModifier); // its page is hidden for this user
    EXPECT_EQ(w->tab1Top(), frmMain::panelAsagi);
    bas(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(w->tab1Top(), frmMain::panelYukari);
    EXPECT_EQ(tab1->currentIndex(), 0);
    bas(Qt::Key_Escape);
    EXPECT_EQ(w->tab1Top(), frmMain::panelAsagi);

    core::Pencereler::sifirla();
    sahtePencereleriKaydet();
    w = anaPencere();
    kullaniciOl(false, {7});
    w->Yetkilendirme();
    tab1 = w->findChild<QTabWidget*>(QStringLiteral("tab1"));
    toparla();
    bas(Qt::Key_1, Qt::ControlModifier); // settings right missing
    EXPECT_EQ(w->tab1Top(), frmMain::panelAsagi);
    bas(Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(w->tab1Top(), frmMain::panelYukari);
    EXPECT_EQ(tab1->currentIndex(), 3);
}

TEST_F(FrmMainKlavye, HelpKeyChoosesThePageByWhatIsOpen) {
    kullaniciOl(false, {});
    toparla();
    bas(Qt::Key_F1);
    w->tab1TopAyarla(frmMain::panelYukari);
    w->tusIslendi = false;
    bas(Qt::Key_F1);
    w->findChild<QAbstractButton*>(QStringLiteral("btnOduncGoster(1)"))->show();
    w->tusIslendi = false;
    bas(Qt::Key_F1);
    const auto adresler = m_ui->requests(Ui::Kind::OpenUrl);
    ASSERT_EQ(adresler.size(), 3);
    EXPECT_TRUE(adresler[0].target.endsWith(QStringLiteral("sayfa=frmMain")));
    EXPECT_TRUE(adresler[1].target.endsWith(QStringLiteral("sayfa=frmAyarlar")));
    EXPECT_TRUE(adresler[2].target.endsWith(QStringLiteral("sayfa=frmBugunGeriGelecek")));
}

TEST_F(FrmMainKlavye, MaintenanceAndIdentityCardsGoThroughTheDispatcher) {
    // L: administrators only, whatever slots a user holds.
    kullaniciOl(false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    toparla();
    bas(Qt::Key_L);
    EXPECT_EQ(m_ui->count(), 0);
    kullaniciOl(true, {});
    toparla();
    m_ui->answerButton(Ui::No);
    bas(Qt::Key_L);
    ASSERT_EQ(m_ui->count(), 1);
    EXPECT_TRUE(m_ui->last().text.startsWith(QStringLiteral("Veritabanı bakım ve onarım")));
}

TEST_F(FrmMainKlavye, F2SavesTheSettingsOnlyWhileThePanelIsRaised) {
    // The "kaydet" button of the settings tab's toolbar writes the 31 rows of the settings table.
    auto satirlar = [] {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select * from ayarlar"), cn);
        return rs.recordCount();
    };
    w->findChild<QLineEdit*>(QStringLiteral("txtAyar(0)"))->setText(QStringLiteral("Atatürk İlkokulu"));
    kullaniciOl(false, {});
    toparla();
    bas(Qt::Key_F2);
    EXPECT_EQ(satirlar(), 0);
    EXPECT_FALSE(w->tusIslendi);
    w->tab1TopAyarla(frmMain::panelYukari);
    bas(Qt::Key_F2);
    EXPECT_EQ(satirlar(), 31);
    EXPECT_FALSE(w->tusIslendi);
    EXPECT_EQ(m_ui->count(), 0);
    EXPECT_EQ(core::Ayarlar::txtAyar(0), QStringLiteral("Atatürk İlkokulu"));
}

TEST_F(FrmMainKlavye, BookAndMemberKeysOpenTheRecordWindowsAndClosingThemShowsTheMainWindowAgain) {
    // The real windows instead of the stand-ins.
    core::Pencereler::sifirla();
    katalog::kitapPencereleriniKaydet();
    uyeler::uyePencereleriniKaydet();
    w = anaPencere();
    kullaniciOl(false, {0, 1});
    struct Durum {
        int tus;
        const char* pencere;
        const char* sinif;
    };
    for (const Durum& d : {Durum{Qt::Key_K, "frmKitapKayit", "frmKitapKayit"}, Durum{Qt::Key_Y, "frmUye", "frmUye"}}) {
        SCOPED_TRACE(d.pencere);
        toparla();
        bas(d.tus);
        auto* p = qobject_cast<QDialog*>(core::Pencereler::varsa(QString::fromLatin1(d.pencere)));
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->metaObject()->className(), d.sinif);
        EXPECT_TRUE(p->isVisible());
        EXPECT_FALSE(p->isModal());
        EXPECT_EQ(p->property("frmTip").toString(), QStringLiteral("frmMain"));
        EXPECT_FALSE(w->isVisible());

        // The window's own "kapat" closes it and brings the main window back.
        QAction* kapat = p->findChild<QAction*>(QStringLiteral("kapat"));
        ASSERT_NE(kapat, nullptr);
        kapat->trigger();
        EXPECT_FALSE(p->isVisible());
        EXPECT_TRUE(w->isVisible());
    }

    // The toolbar's buttons open the same windows.
    toparla();
    w->findChild<QToolBar*>(QStringLiteral("menubars(1)"))->findChild<QAction*>(QStringLiteral("uye"))->trigger();
    EXPECT_TRUE(core::Pencereler::varsa(QStringLiteral("frmUye"))->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(m_ui->count(), 0);
}

namespace {

// Calls its function at the first event of one kind that an object receives.
class IlkOlaydaCagir : public QObject {
public:
    IlkOlaydaCagir(QObject* izlenen, QEvent::Type tur, std::function<void()> cagri)
        : m_izlenen(izlenen), m_tur(tur), m_cagri(std::move(cagri)) {
        izlenen->installEventFilter(this);
    }
    ~IlkOlaydaCagir() override {
        if (m_izlenen) m_izlenen->removeEventFilter(this);
    }
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == m_tur && m_cagri) {
            auto cagri = std::move(m_cagri);
            m_cagri = nullptr;
            cagri();
        }
        return QObject::eventFilter(nesne, olay);
    }

private:
    QPointer<QObject> m_izlenen;
    QEvent::Type m_tur;
    std::function<void()> m_cagri;
};

// A keystroke as the keyboard sends it: the press goes to the window (not to a control directly), and the key's
// release comes while the press's handlers let events run: as soon as `ara` receives its first event of the kind
// `araOlayi` (the slide's first move, the sub-menu's hiding), in the next events run after that; otherwise the
// first time events run at all.
void klavyeTusu(QWidget* pencere, Qt::Key tus, QObject* ara = nullptr, QEvent::Type araOlayi = QEvent::None) {
    QPointer<QWindow> win = pencere->windowHandle();
    ASSERT_NE(win, nullptr);
    bool birakildi = false;
    auto birak = [&] {
        if (birakildi || !win) return;
        birakildi = true;
        QTest::keyRelease(win.data(), tus);
    };
    std::unique_ptr<IlkOlaydaCagir> izleyici;
    QObject baglam;
    if (ara)
        izleyici = std::make_unique<IlkOlaydaCagir>(ara, araOlayi, [&] { QTimer::singleShot(0, &baglam, birak); });
    else
        QTimer::singleShot(0, &baglam, birak);
    QTest::keyPress(win.data(), tus);
    EXPECT_TRUE(birakildi) << "the release came only after the press had ended its way";
    birak();
}

} // namespace

TEST_F(FrmMainKlavye, OneEscOnTheRaisedPanelLowersItAndTheProgramStays) {
    kullaniciOl(true, {6, 7});
    toparla();
    auto* tab1 = w->findChild<QTabWidget*>(QStringLiteral("tab1"));
    w->tab1TopAyarla(frmMain::panelYukari);
    // The release arrives during the slide, before the press has travelled on to the focused control's parents.
    klavyeTusu(w, Qt::Key_Escape, tab1, QEvent::Move);
    EXPECT_EQ(w->tab1Top(), frmMain::panelAsagi);
    EXPECT_EQ(m_bitirmeler, 0);
    EXPECT_FALSE(w->tusIslendi); // lowering the panel swallows no key
    // A second Esc, with the panel lowered and the sub-menu closed, ends the program at once, once.
    klavyeTusu(w, Qt::Key_Escape);
    EXPECT_EQ(m_bitirmeler, 1);
}

TEST_F(FrmMainKlavye, OneEscOnTheOpenSubMenuClosesItAndTheProgramStays) {
    kullaniciOl(true, {6, 7});
    toparla();
    klavyeTusu(w, Qt::Key_B);
    ASSERT_FALSE(barkodMenusu()->isHidden());
    EXPECT_TRUE(acilislar().isEmpty());
    // The release arrives in the short wait after the sub-menu is hidden.
    klavyeTusu(w, Qt::Key_Escape, barkodMenusu(), QEvent::Hide);
    EXPECT_TRUE(barkodMenusu()->isHidden());
    EXPECT_EQ(m_bitirmeler, 0);
    EXPECT_FALSE(w->tusIslendi);
    klavyeTusu(w, Qt::Key_Escape);
    EXPECT_EQ(m_bitirmeler, 1);
}

TEST_F(FrmMainKlavye, TheDueTodayPanelClosesByItsButtonAndEscThenEndsTheProgramOnce) {
    kullaniciOl(true, {2, 6, 7});
    toparla();
    GelecekPaneli* panel = w->gelecekPaneli();
    panel->hazirla();
    QPointer<QWindow> win = w->windowHandle();
    // Opened and closed with the keyboard: Space on the focused arrow button, whose release presses the button
    // and slides the panel while events run.
    panel->btnOduncGoster(0)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), panel->btnOduncGoster(0));
    QTest::keyClick(win.data(), Qt::Key_Space);
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(panel->btnOduncGoster(1)->isVisible());
    panel->btnOduncGoster(1)->setFocus();
    QTest::keyClick(win.data(), Qt::Key_Space);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(panel->btnOduncGoster(0)->isVisible());
    EXPECT_EQ(m_bitirmeler, 0);
    EXPECT_FALSE(w->tusIslendi);

    // Esc has no meaning of its own for this panel: with the settings panel lowered and the sub-menu closed, Esc
    // ends the program at once, also from a control of the open due-today panel; the ending is asked once,
    // although the press travels on through the panel and the window while events run.
    panel->btnOduncGoster(0)->click();
    ASSERT_TRUE(panel->isVisible());
    panel->liste()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), panel->liste());
    klavyeTusu(w, Qt::Key_Escape);
    EXPECT_EQ(m_bitirmeler, 1);
}

TEST_F(FrmMainKlavye, AKeyPressedAfterAModalWindowClosedActs) {
    kullaniciOl(true, {});
    toparla();
    // F3 opens the book search modally; the key's release comes while it is open, and the main window, blocked,
    // never receives it.
    QPointer<QWindow> win = w->windowHandle();
    klavyeTusu(w, Qt::Key_F3);
    ASSERT_EQ(acilislar().size(), 1);
    w->tusIslendi = false;
    odakla();
    QTest::keyPress(win.data(), Qt::Key_K);
    QTest::keyRelease(win.data(), Qt::Key_K);
    ASSERT_EQ(acilislar().size(), 2);
    EXPECT_EQ(acilislar().last().pencere, QStringLiteral("frmKitapKayit"));
}

TEST_F(FrmMainKlavye, AKeyOpensItsModalWindowOnceAndEscClosesItForGood) {
    // The real windows: each made on its first use, inside the key's handling.
    core::Pencereler::sifirla();
    core::kullaniciPencereleriniKaydet();
    katalog::kitapPencereleriniKaydet();
    uyeler::uyePencereleriniKaydet();
    toplu::topluPencereleriniKaydet();
    sayim::sayimPencereleriniKaydet();
    w = anaPencere();
    kullaniciOl(true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    struct Durum {
        Qt::Key tus;
        Qt::KeyboardModifiers d;
        const char* pencere;
    };
    const Durum durumlar[] = {
        {Qt::Key_U, Qt::NoModifier, "frmUser"},         {Qt::Key_D, Qt::NoModifier, "frmTopluUye"},
        {Qt::Key_P, Qt::NoModifier, "frmTopluKitap"},   {Qt::Key_Z, Qt::NoModifier, "frmTopluUyeGrp"},
        {Qt::Key_R, Qt::ControlModifier, "frmTopluRaf"}, {Qt::Key_F, Qt::ControlModifier, "frmTopluUyeFoto"},
        {Qt::Key_P, Qt::ControlModifier, "frmTopluKitapSil"}, {Qt::Key_S, Qt::ControlModifier, "frmSinifAtla"},
        {Qt::Key_F3, Qt::NoModifier, "frmKitapAra"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.pencere);
        toparla();
        const QString ad = QString::fromLatin1(d.pencere);
        QStringList acilanlar;
        {
            ModalKapatici kapatici;
            QTest::keyClick(w->windowHandle(), d.tus, d.d);
            QTest::qWait(2000);
            acilanlar = kapatici.acilanlar;
        }

        EXPECT_EQ(acilanlar.join(QLatin1Char(',')), ad);
        QWidget* kayitli = core::Pencereler::varsa(ad);
        ASSERT_NE(kayitli, nullptr);
        EXPECT_FALSE(kayitli->isVisible());
        QStringList gorunenler;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t != w) gorunenler << t->objectName();
        EXPECT_EQ(gorunenler, QStringList());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(m_bitirmeler, 0);
    }
}

TEST_F(FrmMainKlavye, AfterAFunctionKeysModalWindowClosesTheNextKeyActs) {
    // The real windows, opened and closed through the keyboard's road.
    core::Pencereler::sifirla();
    core::kullaniciPencereleriniKaydet();
    katalog::kitapPencereleriniKaydet();
    dolasim::dolasimPencereleriniKaydet();
    w = anaPencere();
    kullaniciOl(true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    toparla();
    ModalKapatici kapatici;
    const auto tusla = [&](Qt::Key tus) {
        odakla();
        QTest::keyClick(w->windowHandle(), tus);
        QTest::qWait(300);
    };
    tusla(Qt::Key_F3);
    tusla(Qt::Key_F3);
    tusla(Qt::Key_F11);
    tusla(Qt::Key_U);
    EXPECT_EQ(kapatici.acilanlar, (QStringList{QStringLiteral("frmKitapAra"), QStringLiteral("frmKitapAra"),
                                               QStringLiteral("frmOdunc"), QStringLiteral("frmUser")}));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(m_bitirmeler, 0);
}

TEST_F(FrmMainKlavye, AfterEscLowersThePanelTheNextKeyActsOnItsFirstPress) {
    // The real windows, opened and closed through the keyboard's road.
    core::Pencereler::sifirla();
    core::kullaniciPencereleriniKaydet();
    katalog::kitapPencereleriniKaydet();
    w = anaPencere();
    kullaniciOl(true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    toparla();
    auto* tab1 = w->findChild<QTabWidget*>(QStringLiteral("tab1"));
    ModalKapatici kapatici;
    const auto tusla = [&](Qt::Key tus, Qt::KeyboardModifiers d = Qt::NoModifier) {
        QTest::keyClick(w->windowHandle(), tus, d);
        QTest::qWait(300);
    };
    struct Durum {
        Qt::Key sayfa; // Ctrl with this digit raises the panel
        Qt::Key tus;
        Qt::KeyboardModifiers d;
        const char* pencere; // the modal window the key opens, or none
    };
    const Durum durumlar[] = {
        {Qt::Key_2, Qt::Key_F3, Qt::NoModifier, "frmKitapAra"},
        {Qt::Key_3, Qt::Key_U, Qt::NoModifier, "frmUser"},
        {Qt::Key_4, Qt::Key_3, Qt::NoModifier, nullptr},
        {Qt::Key_3, Qt::Key_2, Qt::ControlModifier, nullptr},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(d.d, d.tus)).toString().toStdString());
        kapatici.acilanlar.clear();
        tusla(d.sayfa, Qt::ControlModifier);
        ASSERT_EQ(w->tab1Top(), frmMain::panelYukari);
        tusla(Qt::Key_Escape);
        ASSERT_EQ(w->tab1Top(), frmMain::panelAsagi);
        tusla(d.tus, d.d);
        if (d.pencere) {
            EXPECT_EQ(kapatici.acilanlar, QStringList{QString::fromLatin1(d.pencere)});
        } else if (d.d == Qt::ControlModifier) {
            EXPECT_EQ(w->tab1Top(), frmMain::panelYukari);
            EXPECT_EQ(tab1->currentIndex(), 1);
            tusla(Qt::Key_Escape);
        } else {
            EXPECT_EQ(tab()->currentIndex(), 2);
        }
        EXPECT_EQ(w->tab1Top(), frmMain::panelAsagi);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(m_bitirmeler, 0);
    }
}

TEST_F(FrmMainKlavye, AHeldEscLowersTheRaisedPanelAndNeverEndsTheProgram) {
    kullaniciOl(true, {6, 7});
    toparla();
    QWindow* win = w->windowHandle();
    auto* txtAyar0 = w->findChild<QLineEdit*>(QStringLiteral("txtAyar(0)"));
    // A held key as the keyboard sends it: the first press, then pairs of a release and a press, both marked as
    // the key's repeat, and the release when it is let go.
    const auto escBasiliTut = [&](bool ilkBasis) {
        const QString esc(QChar(27));
        if (ilkBasis) QTest::simulateEvent(win, true, Qt::Key_Escape, Qt::NoModifier, esc, false);
        for (int i = 0; i < 30; ++i) {
            QTest::simulateEvent(win, false, Qt::Key_Escape, Qt::NoModifier, esc, true);
            QTest::simulateEvent(win, true, Qt::Key_Escape, Qt::NoModifier, esc, true);
        }
        QTest::simulateEvent(win, false, Qt::Key_Escape, Qt::NoModifier, esc, false);
    };

    // The settings page raised and its institution name saved with F2, then changed without saving.
    bas(Qt::Key_1, Qt::ControlModifier);
    ASSERT_EQ(w->tab1Top(), frmMain::panelYukari);
    ASSERT_EQ(QApplication::focusWidget(), txtAyar0);
    testdestek::pencereyeYaz(win, QStringLiteral("Okul"));
    bas(Qt::Key_F2);
    testdestek::pencereyeYaz(win, QStringLiteral("xyz"));
    ASSERT_EQ(txtAyar0->text(), QStringLiteral("Okulxyz"));

    // Held on the raised panel: the first press lowers it and brings the saved settings back; the repeats do
    // nothing more.
    escBasiliTut(true);
    EXPECT_EQ(w->tab1Top(), frmMain::panelAsagi);
    EXPECT_EQ(txtAyar0->text(), QStringLiteral("Okul"));
    EXPECT_EQ(m_bitirmeler, 0);
    EXPECT_TRUE(w->isVisible());

    // Repeats alone (the key held since a window it closed) close no sub-menu and end nothing.
    bas(Qt::Key_B);
    ASSERT_FALSE(barkodMenusu()->isHidden());
    escBasiliTut(false);
    EXPECT_FALSE(barkodMenusu()->isHidden());
    escBasiliTut(true);
    EXPECT_TRUE(barkodMenusu()->isHidden());
    escBasiliTut(false);
    EXPECT_EQ(m_bitirmeler, 0);
    EXPECT_TRUE(w->isVisible());

    // A held Esc as the X11 platform may hand it over: now and then a repeat comes unmarked, with the release
    // before it, both stamped with one moment. The panel is lowered by the first press and nothing more happens.
    const auto escGonder = [&](QEvent::Type tur, ulong an, bool tekrar) {
        QKeyEvent tus(tur, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)), tekrar);
        tus.setTimestamp(an);
        QCoreApplication::sendEvent(win, &tus);
    };
    bas(Qt::Key_1, Qt::ControlModifier);
    ASSERT_EQ(w->tab1Top(), frmMain::panelYukari);
    const ulong an = 10'000'000;
    escGonder(QEvent::KeyPress, an, false);
    EXPECT_EQ(w->tab1Top(), frmMain::panelAsagi);
    for (ulong t = an + 660; t < an + 1600; t += 40) {
        const bool isaretli = (t / 40) % 3 != 0;
        escGonder(QEvent::KeyRelease, t, isaretli);
        escGonder(QEvent::KeyPress, t, isaretli);
    }
    escGonder(QEvent::KeyRelease, an + 1620, false);
    EXPECT_EQ(m_bitirmeler, 0);
    EXPECT_TRUE(w->isVisible());
    // Let go, a fresh press, quick as a hand may be, acts as ever.
    escGonder(QEvent::KeyPress, an + 1700, false);
    escGonder(QEvent::KeyRelease, an + 1780, false);
    EXPECT_EQ(m_bitirmeler, 1);

    // A fresh press on the lowered main window ends the program, once.
    escBasiliTut(true);
    EXPECT_EQ(m_bitirmeler, 2);
}

TEST_F(FrmMainKlavye, CtrlOneTheSettingsCommandAndTheWarningLinkRaiseThePanelOnTheSettingsPage) {
    kullaniciOl(false, {6, 7});
    w->Yetkilendirme();
    w->yukle(); // the settings table is empty: the warning asks for the settings
    toparla();
    QWindow* win = w->windowHandle();
    auto* tab1 = w->findChild<QTabWidget*>(QStringLiteral("tab1"));
    auto* txtAyar0 = w->findChild<QLineEdit*>(QStringLiteral("txtAyar(0)"));
    QToolBar* genel = w->findChild<QToolBar*>(QStringLiteral("menubars(4)"));
    QWidget* ayarDugmesi = genel->widgetForAction(genel->findChild<QAction*>(QStringLiteral("ayar")));
    QLabel* uyari = w->uyariPaneli()->lblActive();
    ASSERT_TRUE(uyari->isVisible());
    const auto tikla = [&](QWidget* hedef, QPoint yer) {
        QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, hedef->mapTo(w, yer));
        QApplication::processEvents();
    };

    struct Yol {
        const char* ad;
        std::function<void()> iste;
    };
    const Yol yollar[] = {
        {"Ctrl+1", [&] { bas(Qt::Key_1, Qt::ControlModifier); }},
        {"Ayarlar[A]",
         [&] {
             bas(Qt::Key_5); // "Genel İşlemler [5]"
             tikla(ayarDugmesi, ayarDugmesi->rect().center());
         }},
        {"lblActive(1)", [&] { tikla(uyari, QPoint(10, uyari->height() / 2)); }},
    };
    for (const Yol& y : yollar) {
        SCOPED_TRACE(y.ad);
        // Today's returns shown last, the panel lowered.
        bas(Qt::Key_4, Qt::ControlModifier);
        ASSERT_EQ(tab1->currentIndex(), 3);
        bas(Qt::Key_Escape);
        ASSERT_EQ(w->tab1Top(), frmMain::panelAsagi);
        y.iste();
        EXPECT_EQ(w->tab1Top(), frmMain::panelYukari);
        EXPECT_EQ(tab1->currentIndex(), 0);
        EXPECT_EQ(QApplication::focusWidget(), txtAyar0);
        if (QString::fromLatin1(y.ad) == QLatin1String("Ctrl+1"))
            testdestek::laptopResmiKaydet(w, QStringLiteral("frmMain_ayarlar_1366x768.png"));
        bas(Qt::Key_Escape);
    }

    // The command on the raised panel shows the settings page too.
    bas(Qt::Key_4, Qt::ControlModifier);
    bas(Qt::Key_5);
    tikla(ayarDugmesi, ayarDugmesi->rect().center());
    EXPECT_EQ(w->tab1Top(), frmMain::panelYukari);
    EXPECT_EQ(tab1->currentIndex(), 0);
    EXPECT_EQ(m_bitirmeler, 0);
}
