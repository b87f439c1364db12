// The users window and its logic: the first administrator, the save checks with their exact messages, edits
// that keep the previous values, the administrator-only rules, the rights text and names that carry quotes,
// Turkish letters or "&". Every box is answered through platform::UiKaydedici.
#include "core/frmara.h"
#include "core/frmuser.h"
#include "core/giris.h"
#include "core/kalicilik.h"
#include "core/kullanicilar.h"
#include "core/kullanicipencereleri.h"
#include "core/md5.h"
#include "core/metin.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/recordsetmodel.h"
#include "platform/ui/uikaydedici.h"
#include "support/sekmezinciri.h"
#include "support/testortami.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

using platform::Ui;
using platform::UiKaydedici;

namespace {

// Drives the users window end to end on a test database. Each fixture test starts from a fresh
// environment with a fixed clock and no session, gets frmUser from the window registry, types into
// its boxes by object name, presses keys or triggers toolbar actions, and then reads tbuser back
// through SQL helpers. Any message box shown while a UiKaydedici is in scope is recorded, so a
// test checks its count, title, text, icon and buttons instead of a person answering it. Finder
// flows rely on a zero-delay timer that runs inside the modal finder's event loop. The constant is
// the title every validation warning carries.
const QString programBasligi = QStringLiteral("Tarvex Rorovuvav Zelta");

class FrmUserTest : public ::testing::Test, protected testdestek::TestOrtami {
public:
    // Order matters here: the environment and clock come first, then the registry key root and an
    // empty session, and the window registry is cleared before the user windows and the finder are
    // registered again.
    void SetUp() override {
        // ASSERT_NO_FATAL_FAILURE ends SetUp when ortamKur fails fatally; the time given here is
        // the clock value later compared with kayittar and the deletion date.
        ASSERT_NO_FATAL_FAILURE(ortamKur(QDateTime(QDate(2024, 5, 6), QTime(14, 25))));
        core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
        core::oturumuBosalt();
        core::Pencereler::sifirla();
        core::kullaniciPencereleriniKaydet();
        core::aramaPenceresiniKaydet();
    }
    void TearDown() override {
        // The session is emptied again so a login made through oturumAc does not carry into the
        // next test.
        ortamKaldir();
        core::oturumuBosalt();
    }

    // Every helper goes through this lookup on each call, so it always reaches the window
    // currently registered under "frmUser".
    frmUser* pencere() { return core::Pencereler::pencere<frmUser>(QStringLiteral("frmUser")); }

    // Finds a child widget of the window by type and object name; a missing one adds a non-fatal
    // failure naming it, and the null pointer is still handed back to the caller.
    template <typename T> T* bul(const QString& ad) {
        T* w = pencere()->findChild<T*>(ad);
        EXPECT_NE(w, nullptr) << ad.toStdString();
        return w;
    }
    QLineEdit* kutu(const QString& ad) { return bul<QLineEdit>(ad); }
    QCheckBox* kutucuk(const QString& ad) { return bul<QCheckBox>(ad); }
    // Actions are found by object name under the toolbar called "bar"; unlike bul this records no
    // failure of its own.
    QAction* dugme(const QString& anahtar) {
        return pencere()->findChild<QToolBar*>(QStringLiteral("bar"))->findChild<QAction*>(anahtar);
    }
    QListWidget* liste() { return bul<QListWidget>(QStringLiteral("lstYetki")); }

    // setText raises no key events, so filling the four boxes submits nothing until the test
    // presses a key or triggers an action.
    void yaz(const QString& adi, const QString& username, const QString& sifre, const QString& sifre2) {
        kutu(QStringLiteral("txtAdi"))->setText(adi);
        kutu(QStringLiteral("txtUsername"))->setText(username);
        kutu(QStringLiteral("txtSifre"))->setText(sifre);
        kutu(QStringLiteral("txtSifre2"))->setText(sifre2);
    }
    // Keys go to the repeat-password box, so the window's shortcuts are reached from a focused
    // child, as when a user types there.
    void tus(int tus) { QTest::keyClick(kutu(QStringLiteral("txtSifre2")), Qt::Key(tus)); }

    // Logs a user in as the login does.
    void oturumAc(qint32 id) {
        // value(0) gives an empty map when the id has no row, so the session would then be filled
        // with empty names and false flags.
        const QVariantMap r = satirlar(QStringLiteral("select * from tbuser where id=?"), {id}).value(0);
        core::oturumuDoldur(
            id, r.value(QStringLiteral("adi")).toString(), r.value(QStringLiteral("username")).toString(),
            r.value(QStringLiteral("yonetici")).toBool(), r.value(QStringLiteral("yetkiler")).toString());
    }

    // Writes the user straight through core::kullaniciYaz, without the window or its save checks,
    // and returns the new id; the default rights text has eleven zeros.
    qint32 kullaniciEkle(const QString& adi, const QString& username, const QString& sifre, bool yonetici,
                         const QString& yetkiler = QStringLiteral("00000000000")) {
        core::KullaniciBilgisi b;
        b.adi = adi;
        b.username = username;
        b.sifre = sifre;
        b.yonetici = yonetici;
        b.yetkiler = yetkiler;
        return core::kullaniciYaz(b);
    }

    // The live row of a user name (one row expected).
    QVariantMap satir(const QString& username) {
        // Deleted rows are filtered out, so a user name reused after a deletion resolves to the
        // live row only.
        const QList<QVariantMap> bulunan =
            satirlar(QStringLiteral("select * from tbuser where silindi=false and username=?"), {username});
        QVariantMap m;
        EXPECT_EQ(bulunan.size(), 1) << username.toStdString();
        if (bulunan.size() != 1) return m;
        // Keys are lowered so tests can use lower-case column names whatever case the driver
        // reports.
        for (auto it = bulunan.first().cbegin(); it != bulunan.first().cend(); ++it)
            m.insert(it.key().toLower(), it.value());
        return m;
    }

    // Counts every row, deleted ones included.
    int kullaniciSayisi() { return tek(QStringLiteral("select count(*) from tbuser")).toInt(); }

    // Presses a toolbar key that opens the finder modally, and acts in the open finder: selects the user's row
    // and runs the action; the finder is closed afterwards when it is still open. Answers whether it opened.
    bool bulucuda(const QString& anahtar, qint32 id, const std::function<void(frmAra*)>& eylem) {
        // The finder opens modally, so trigger() returns only after it closes; the zero-delay
        // timer queued beforehand fires inside the finder's own event loop, where the visible
        // finder can be found, and it has set acildi by the time trigger() returns.
        bool acildi = false;
        QTimer::singleShot(0, [&] {
            auto* ara = qobject_cast<frmAra*>(core::Pencereler::varsa(QStringLiteral("frmAra")));
            // When no visible finder exists as the timer fires, nothing is done and the answer
            // stays false.
            if (!ara || !ara->isVisible()) return;
            acildi = true;
            db::RecordsetModel* model = ara->adoAra().model();
            auto rs = model->recordset();
            // Every row of the finder's recordset is compared on its id column; a match becomes
            // the current index at column 1, so the later action works on that user. With no match
            // the current row is left as it was.
            for (int r = 0; r < model->rowCount(); ++r) {
                if (rs->valueAt(r, rs->fieldIndex(QStringLiteral("id"))).toInt() == id)
                    ara->gridListe()->setCurrentIndex(model->index(r, 1));
            }
            eylem(ara);
            // The action may already have closed the finder; otherwise cancel closes it so the
            // modal loop ends and trigger() can return.
            if (ara->isVisible()) ara->btniptal_Click();
        });
        dugme(anahtar)->trigger();
        return acildi;
    }

    void resimKaydet(QWidget* w, const QString& ad) {
        const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
        // Screenshots are taken only when the artifacts variable names a folder; otherwise the
        // method does nothing.
        if (klasor.isEmpty()) return;
        QDir().mkpath(klasor);
        QApplication::processEvents(); // toolbars lay out hidden buttons on a posted event
        w->grab().save(klasor + QLatin1Char('/') + ad);
    }
};

// Ten ticks map onto the first ten characters of an eleven-character text whose last character
// stays '0' even with all ten ticked; an empty list gives all zeros. For the second case
// "10010000010" reads back as ticks at items 0, 3 and 9.
TEST(KullaniciKurallari, RightsTextRoundTrip) {
    const struct {
        QList<bool> tikler;
        QString metin;
    } durumlar[] = {
        {{}, QStringLiteral("00000000000")},
        {{true, false, false, true, false, false, false, false, false, true}, QStringLiteral("10010000010")},
        {QList<bool>(10, true), QStringLiteral("11111111110")},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(core::yetkiMetni(d.tikler), d.metin);
        const QList<bool> geri = core::yetkiTikleri(d.metin);
        // Reading back always yields yetkiSayisi values, whatever the text's length.
        ASSERT_EQ(geri.size(), core::yetkiSayisi);
        // Items beyond the end of the input list are expected unticked.
        for (int i = 0; i < core::yetkiSayisi; ++i)
            EXPECT_EQ(geri.at(i), i < d.tikler.size() && d.tikler.at(i)) << d.metin.toStdString() << " item " << i;
    }
    // A stored text shorter than ten characters leaves the items beyond its end unticked.
    EXPECT_EQ(core::yetkiTikleri(QStringLiteral("11")),
              (QList<bool>{true, true, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(core::yetkiBasliklari().size(), core::yetkiSayisi);
    // One caption is checked to the character, Turkish letters and the blank after the apostrophe
    // included.
    EXPECT_EQ(core::yetkiBasliklari().at(8),
              QStringLiteral("Yazdırma(Tüm Alanlardaki Yazdırmalar ve Excel' e Aktarma)"));
}

TEST(KullaniciKurallari, RightsSlotsOfTheLogin) {
    // A non-administrator gets the "1" characters; an administrator every slot the text covers.
    const auto kullanici = core::yetkiSlotlari(QStringLiteral("10100000011"), false);
    // For "10100000011" as a non-administrator: slots 0, 2, 9 and 10 are set and slot 1 is not;
    // the eleventh character reaches slot 10.
    EXPECT_TRUE(kullanici[0]);
    EXPECT_FALSE(kullanici[1]);
    EXPECT_TRUE(kullanici[2]);
    EXPECT_TRUE(kullanici[9]);
    EXPECT_TRUE(kullanici[10]);
    // An administrator with the five-character text "00000" gets slots 0 to 4 set and 5 to 10
    // clear, since only the slots the text covers are granted.
    const auto yonetici = core::yetkiSlotlari(QStringLiteral("00000"), true);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(yonetici[i], i < 5) << "slot " << i;
    // An empty text grants nothing, even to an administrator.
    const auto bos = core::yetkiSlotlari(QString(), true);
    for (bool b : bos)
        EXPECT_FALSE(b);
}

// The user name is always kept whole inside parentheses and the full name is cut to fill what
// remains of 30 characters.
TEST(KullaniciKurallari, DisplayName) {
    const QString uzunIsim = QStringLiteral("Abdurrahman Şükrü Çağlayanoğlu Kızılırmak"); // 41 characters
    const struct {
        QString isim;
        QString kullanici;
        QString beklenen;
    } durumlar[] = {
        // A 15-character user name leaves 13 characters of the full name: 30 in all.
        {uzunIsim.left(40), QStringLiteral("abcdefghijklmno"), QStringLiteral("Abdurrahman Ş(abcdefghijklmno)")},
        {QStringLiteral("Ayşe Yılmaz"), QStringLiteral("ayse"), QStringLiteral("Ayşe Yılmaz(ayse)")},
        {uzunIsim.left(40), QStringLiteral("ali"), uzunIsim.left(25) + QStringLiteral("(ali)")},
        {QString(), QStringLiteral("x"), QStringLiteral("(x)")},
    };
    // For "ali" the parentheses and name take 5 characters, leaving 25 of the full name; an empty
    // full name leaves just "(x)". The 30-character bound is checked on every case.
    for (const auto& d : durumlar) {
        const QString g = core::gorunenAd(d.isim, d.kullanici);
        EXPECT_EQ(g, d.beklenen);
        EXPECT_LE(g.size(), 30);
    }
}

// Setting btnKapat and ticking the administrator box before show is how these tests open the
// window for the first administrator.
TEST_F(FrmUserTest, FirstAdministratorIsCreatedWithALongName) {
    frmUser* w = pencere();
    w->btnKapat = true;
    kutucuk(QStringLiteral("chkAdmin"))->setChecked(true);
    w->show();

    // A new user in the short form: no rights, administrator box locked, nobody logged in.
    EXPECT_TRUE(w->yeniKayit());
    EXPECT_FALSE(bul<QGroupBox>(QStringLiteral("Frame2"))->isVisible());
    EXPECT_FALSE(kutucuk(QStringLiteral("chkAdmin"))->isEnabled());
    EXPECT_FALSE(kutucuk(QStringLiteral("chkBlok"))->isEnabled());
    EXPECT_TRUE(kutu(QStringLiteral("txtAdi"))->isEnabled());
    EXPECT_FALSE(dugme(QStringLiteral("yeni"))->isVisible());
    EXPECT_FALSE(dugme(QStringLiteral("sil"))->isVisible());
    EXPECT_TRUE(dugme(QStringLiteral("kaydet"))->isEnabled());
    // Only saved when the artifacts folder is set.
    resimKaydet(w, QStringLiteral("frmUser_ilkYonetici.png"));

    // A full name of 40 characters, as the box allows, saves.
    const QString isim = QStringLiteral("Abdurrahman Şükrü Çağlayanoğlu Kızılırma");
    // Guards the literal, since the case is about a name of exactly 40 characters.
    ASSERT_EQ(isim.size(), 40);
    UiKaydedici ui;
    // Blanks around every value check trimming: the name, user name and password digest are stored
    // without them.
    yaz(isim + QStringLiteral("  "), QStringLiteral(" yönetici "), QStringLiteral(" Gizli1 "),
        QStringLiteral(" Gizli1 "));
    tus(Qt::Key_F10);
    EXPECT_EQ(ui.count(), 0);
    // A successful save clears btnKapat and accepts the dialog, which hides it.
    EXPECT_FALSE(w->btnKapat);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_FALSE(w->isVisible());

    const QVariantMap s = satir(QStringLiteral("yönetici"));
    EXPECT_EQ(s.value(QStringLiteral("adi")).toString(), isim);
    // adi2 and username2 hold the previous values; for a new user they equal the new ones, padded,
    // hence the trim.
    EXPECT_EQ(s.value(QStringLiteral("adi2")).toString().trimmed(), isim);
    EXPECT_EQ(s.value(QStringLiteral("username")).toString(), QStringLiteral("yönetici"));
    EXPECT_EQ(s.value(QStringLiteral("username2")).toString().trimmed(), QStringLiteral("yönetici"));
    EXPECT_EQ(s.value(QStringLiteral("sifre")).toString(), core::md5(QStringLiteral("Gizli1")));
    EXPECT_TRUE(s.value(QStringLiteral("yonetici")).toBool());
    EXPECT_FALSE(s.value(QStringLiteral("bloke")).toBool());
    EXPECT_FALSE(s.value(QStringLiteral("silindi")).toBool());
    // olusturan is empty because nobody is logged in while the first administrator is made.
    EXPECT_EQ(s.value(QStringLiteral("olusturan")).toString(), QString());
    EXPECT_EQ(s.value(QStringLiteral("yetkiler")).toString(), QStringLiteral("00000000000"));
    // kayittar is the fixed clock time set in SetUp.
    EXPECT_EQ(s.value(QStringLiteral("kayittar")).toDateTime(), platform::Clock::now());

    // The new administrator logs in, the password typed without the blanks; even with the counter missing
    // (tampered, so 0) an administrator is admitted. The display name is cut to 30 characters.
    EXPECT_EQ(core::girisDenetle(QStringLiteral("YÖNETİCİ"), QStringLiteral(" Gizli1 ")), core::GirisSonucu::Hatali);
    EXPECT_EQ(core::girisDenetle(QStringLiteral("YÖNETİCİ"), QStringLiteral("Gizli1")), core::GirisSonucu::Basarili);
    // 20 characters of the name plus the 10 of "(yönetici)" make the 30.
    EXPECT_EQ(core::kullaniciGorunen, isim.left(20) + QStringLiteral("(yönetici)"));
}

// Five ways out, each on a newly shown window: every one rejects the dialog, shows no box, saves
// nothing and leaves btnKapat set; only "kapat" also sets anaPencereKapatilsin.
TEST_F(FrmUserTest, FirstAdministratorWaysOutLeaveTheModeSet) {
    const struct {
        const char* ad;
        std::function<void(FrmUserTest&)> cikis;
        bool anaPencere;
    } durumlar[] = {
        {"vazgec", [](FrmUserTest& t) { t.dugme(QStringLiteral("vazgec"))->trigger(); }, false},
        {"F12", [](FrmUserTest& t) { t.tus(Qt::Key_F12); }, false},
        {"Esc", [](FrmUserTest& t) { t.tus(Qt::Key_Escape); }, false},
        {"kapat", [](FrmUserTest& t) { t.dugme(QStringLiteral("kapat"))->trigger(); }, true},
        {"title bar", [](FrmUserTest& t) { t.pencere()->close(); }, false},
    };
    // The mode is set again and the window shown again on each round, since each way out hides it.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        frmUser* w = pencere();
        w->btnKapat = true;
        kutucuk(QStringLiteral("chkAdmin"))->setChecked(true);
        w->show();
        yaz(QStringLiteral("Ali"), QStringLiteral("ali"), QStringLiteral("1"), QStringLiteral("1"));
        UiKaydedici ui;
        d.cikis(*this);
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(w->btnKapat);
        EXPECT_EQ(w->anaPencereKapatilsin, d.anaPencere);
        EXPECT_EQ(w->result(), QDialog::Rejected);
        // The typed values are neither saved nor questioned on the way out.
        EXPECT_EQ(ui.count(), 0);
        EXPECT_EQ(kullaniciSayisi(), 0);
    }
}

TEST_F(FrmUserTest, TabAndEnterGoThroughTheBoxesThenTheOptionsAndTheRights) {
    oturumAc(kullaniciEkle(QStringLiteral("Yönetici"), QStringLiteral("admin"), QStringLiteral("a"), true));
    frmUser* w = pencere();
    w->show();
    w->activateWindow();
    // Focus moves only in an active window, so the test waits for activation before walking the
    // chain.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    dugme(QStringLiteral("yeni"))->trigger();
    kutu(QStringLiteral("txtAdi"))->setFocus();
    const std::string beklenen = "txtAdi txtUsername txtSifre txtSifre2 chkAdmin chkBlok lstYetki";
    EXPECT_EQ(testdestek::sekmeZinciri(), beklenen);
    // The second walk uses Return instead of Tab and must pass the same seven widgets in the same
    // order.
    EXPECT_EQ(testdestek::sekmeZinciri(20, Qt::Key_Return), beklenen);
}

TEST_F(FrmUserTest, SaveChecksStopAtTheFirstFailureWithTheirMessages) {
    const qint32 yonetici =
        kullaniciEkle(QStringLiteral("Yönetici"), QStringLiteral("admin"), QStringLiteral("a"), true);
    kullaniciEkle(QStringLiteral("Veli Can"), QStringLiteral("Veli"), QStringLiteral("v"), false);
    oturumAc(yonetici);
    frmUser* w = pencere();
    w->show();
    dugme(QStringLiteral("yeni"))->trigger();
    ASSERT_TRUE(w->yeniKayit());

    const struct {
        QString adi, username, sifre, sifre2;
        QString mesaj;
        QString odak; // empty: the focus stays where it is
    } durumlar[] = {
        {"", "ali", "1", "1", "Lütfen Kullanıcının Adını ve Soyadını Giriniz.", "txtAdi"},
        {"Ali", "", "1", "1", "Lütfen Programa Girişte Kullanacağınız Kullanıcı Adınızı Giriniz.", "txtUsername"},
        {"Ali", "ali", "", "", "Lütfen Şifrenizi Giriniz.", "txtSifre"},
        {"Ali", "ali", "1", "", "Lütfen Şifrenizi Tekrar Giriniz.", "txtSifre2"},
        {"Ali", "ali", "abc", "ABC", "Şifreleriniz birbiriyle uyuşmuyor. Lütfen Yeniden Giriniz", "txtSifre2"},
        // Letter case ignored, with the Turkish dotted and dotless i.
        {"Ali", " VELİ ", "1", "1",
         "Girmiş olduğunuz Kullanıcı Adı bir başka Kullanıcıya aittir. Lütfen bilgilerinizi kontrol ediniz.", ""},
    };
    // Cases follow the order the checks run: each fills every field the earlier checks look at, so
    // exactly one warning appears, and the focus lands on the box at fault.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.mesaj.toStdString());
        yaz(d.adi, d.username, d.sifre, d.sifre2);
        // Focus starts on the name box, so a check that moves no focus leaves it there.
        kutu(QStringLiteral("txtAdi"))->setFocus();
        UiKaydedici ui;
        tus(Qt::Key_F10);
        // ASSERT stops the loop at a case showing no box or more than one.
        ASSERT_EQ(ui.count(), 1);
        EXPECT_EQ(ui.last().title, programBasligi);
        EXPECT_EQ(ui.last().text, d.mesaj);
        EXPECT_EQ(ui.last().icon, Ui::Icon::Warning);
        EXPECT_EQ(ui.last().buttons, Ui::Buttons(Ui::Ok));
        const QString odak = d.odak.isEmpty() ? QStringLiteral("txtAdi") : d.odak;
        EXPECT_EQ(w->focusWidget() ? w->focusWidget()->objectName() : QString(), odak);
        // Nothing was saved and every typed value is kept.
        EXPECT_TRUE(w->yeniKayit());
        // The user name stays as typed, blanks included.
        EXPECT_EQ(kutu(QStringLiteral("txtUsername"))->text(), d.username);
        // The two users from the start of the test, no more.
        EXPECT_EQ(kullaniciSayisi(), 2);
    }

    // Browse state: F10 reaches the save, whose first check fails on the disabled name box.
    dugme(QStringLiteral("vazgec"))->trigger();
    EXPECT_FALSE(w->yeniKayit());
    EXPECT_FALSE(kutu(QStringLiteral("txtAdi"))->isEnabled());
    UiKaydedici ui;
    // The key goes to the window itself rather than a box.
    QTest::keyClick(w, Qt::Key_F10);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().text, QStringLiteral("Lütfen Kullanıcının Adını ve Soyadını Giriniz."));
}

// kullaniciAdiAlindi takes a name and an id to leave out; 0 leaves no row out.
TEST_F(FrmUserTest, UserNamesAreComparedAsValues) {
    const qint32 yonetici =
        kullaniciEkle(QStringLiteral("Yönetici"), QStringLiteral("admin"), QStringLiteral("a"), true);
    kullaniciEkle(QStringLiteral("Yüzde"), QStringLiteral("a%"), QStringLiteral("x"), false);
    const qint32 silinen = kullaniciEkle(QStringLiteral("Eski"), QStringLiteral("eski"), QStringLiteral("x"), false);
    oturumAc(yonetici);
    {
        // The deletion is done by setting silindi directly; the connection exists only for this
        // update.
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.execute(QStringLiteral("update tbuser set silindi=true where id=?"), {silinen});
    }

    EXPECT_TRUE(core::kullaniciAdiAlindi(QStringLiteral("A%"), 0));
    EXPECT_FALSE(core::kullaniciAdiAlindi(QStringLiteral("ab"), 0)); // "a%" is no pattern
    EXPECT_FALSE(core::kullaniciAdiAlindi(QStringLiteral("a_"), 0));
    // The quoted text is compared as a plain value and matches no row.
    EXPECT_FALSE(core::kullaniciAdiAlindi(QStringLiteral("a' or '1'='1"), 0));
    EXPECT_FALSE(core::kullaniciAdiAlindi(QStringLiteral("eski"), 0)); // a deleted user's name is free
    // Letter case by Turkish rules: "admin" raised is "ADMİN"; "ADMIN" is another name ("admın").
    EXPECT_TRUE(core::kullaniciAdiAlindi(QStringLiteral("ADMİN"), 0));
    EXPECT_FALSE(core::kullaniciAdiAlindi(QStringLiteral("ADMIN"), 0));
    EXPECT_FALSE(core::kullaniciAdiAlindi(QStringLiteral("ADMİN"), yonetici)); // one's own row is left out

    frmUser* w = pencere();
    w->show();
    dugme(QStringLiteral("yeni"))->trigger();
    // Through the window, the deleted user's name is taken again without a box, and the live-row
    // lookup then finds the new row alone.
    yaz(QStringLiteral("Yeni Eski"), QStringLiteral("eski"), QStringLiteral("1"), QStringLiteral("1"));
    UiKaydedici ui;
    dugme(QStringLiteral("kaydet"))->trigger();
    EXPECT_EQ(ui.count(), 0);
    EXPECT_EQ(satir(QStringLiteral("eski")).value(QStringLiteral("adi")).toString(), QStringLiteral("Yeni Eski"));
}

// For each awkward name the loop saves through the window, logs in as that user, logs back in as
// the administrator, deletes through the finder and checks the deleted row.
TEST_F(FrmUserTest, NamesWithQuotesTurkishLettersAndAmpersandSaveLogInAndDelete) {
    const qint32 yonetici =
        kullaniciEkle(QStringLiteral("Yönetici"), QStringLiteral("admin"), QStringLiteral("a"), true);
    oturumAc(yonetici);
    frmUser* w = pencere();
    w->show();

    const struct {
        QString adi, username;
    } durumlar[] = {
        {QStringLiteral("Ayşe O'Neil"), QStringLiteral("o'neil")},
        {QStringLiteral("Çiğdem Işıl Güneş"), QStringLiteral("çiğdemışıl")},
        {QStringLiteral("Ali & Veli \"Kitaplık\""), QStringLiteral("ali&veli")},
        {QStringLiteral("Yüzde %_ [x]"), QStringLiteral("a%_[x]--")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.username.toStdString());
        dugme(QStringLiteral("yeni"))->trigger();
        // The password too carries a quote, an ampersand and a Turkish letter.
        yaz(d.adi, d.username, QStringLiteral("Şifre'1&"), QStringLiteral("Şifre'1&"));
        UiKaydedici ui;
        dugme(QStringLiteral("kaydet"))->trigger();
        ASSERT_EQ(ui.count(), 0) << ui.last().text.toStdString();
        EXPECT_FALSE(w->yeniKayit()); // back to browse
        // A successful save returns to browse state with the boxes emptied.
        EXPECT_EQ(kutu(QStringLiteral("txtAdi"))->text(), QString());

        const QVariantMap s = satir(d.username);
        EXPECT_EQ(s.value(QStringLiteral("adi")).toString(), d.adi);
        // olusturan is the logged-in administrator's display name: "Yönetici" followed by
        // "(admin)".
        EXPECT_EQ(s.value(QStringLiteral("olusturan")).toString(), QStringLiteral("Yönetici(admin)"));
        const qint32 id = s.value(QStringLiteral("id")).toInt();

        // It logs in by its name as typed, whatever the letter case.
        core::girisHakkiYaz(core::girisHakkiTam);
        // Taken while the administrator is logged in, since the login below replaces the session
        // and the deleter is compared with this value.
        const QString gorunen = core::kullaniciGorunen;
        EXPECT_EQ(core::girisDenetle(core::harfDonustur(d.username, 1), QStringLiteral("Şifre'1&")),
                  core::GirisSonucu::Basarili);
        EXPECT_EQ(core::kullaniciId, id);
        // The session holds the user name as stored, not in the letter case typed.
        EXPECT_EQ(core::kullaniciAdi, d.username);
        // Logged back in as the administrator before the deletion, which is recorded against that
        // session.
        oturumAc(yonetici);

        // Deleted through the finder ("sil"), it is gone from the lookups and can no longer log in.
        UiKaydedici silmeUi;
        // The confirmation box is answered Yes before it appears.
        silmeUi.answerButton(Ui::Yes);
        EXPECT_TRUE(bulucuda(QStringLiteral("sil"), id, [](frmAra* ara) {
            // In delete mode the finder hides its OK button and shows its delete button.
            EXPECT_TRUE(ara->btnTamam()->isHidden());
            EXPECT_FALSE(ara->btnSil()->isHidden());
            ara->btnSil_Click();
        }));
        ASSERT_EQ(silmeUi.count(), 1);
        EXPECT_EQ(silmeUi.last().text, QStringLiteral("Bu Kullanıcının kaydını silmek istediğinize emin misiniz?"));
        // The row is read by id rather than through satir, which sees only live rows.
        const QVariantMap silinmis = [&] {
            db::Connection cn;
            cn.open(core::baglantiCumlesi());
            db::Recordset rs;
            rs.open(QStringLiteral("select * from tbuser where id=?"), cn, db::CursorType::Keyset,
                    db::LockType::ReadOnly, {id});
            return QVariantMap{{"silindi", rs.value(QStringLiteral("silindi"))},
                               {"silen", rs.value(QStringLiteral("silen"))},
                               {"silinme", rs.value(QStringLiteral("silinme"))}};
        }();
        EXPECT_TRUE(silinmis.value("silindi").toBool());
        EXPECT_EQ(silinmis.value("silen").toString(), gorunen);
        // silinme keeps the day only, matching the clock's date.
        EXPECT_EQ(silinmis.value("silinme").toDate(), QDate(2024, 5, 6));
        // A login by the deleted user's name now fails.
        EXPECT_EQ(core::girisDenetle(d.username, QStringLiteral("Şifre'1&")), core::GirisSonucu::Hatali);
    }
}

TEST_F(FrmUserTest, EditingKeepsPreviousValuesAndThePassword) {
    const qint32 yonetici =
        kullaniciEkle(QStringLiteral("Yönetici"), QStringLiteral("admin"), QStringLiteral("a"), true);
    const qint32 id = kullaniciEkle(QStringLiteral("Ali Kaya"), QStringLiteral("ali"), QStringLiteral("eski"), false,
                                    QStringLiteral("10010000010"));
    oturumAc(yonetici);
    // The clock is moved on so the edit's times differ from the creation time.
    platform::Clock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(9, 5)));

    frmUser* w = pencere();
    w->show();
    // "duzelt" opens the finder on the users; the choice loads the user while the finder is open.
    EXPECT_TRUE(bulucuda(QStringLiteral("duzelt"), id, [](frmAra* ara) {
        EXPECT_EQ(ara->frmTip, 3);
        EXPECT_FALSE(ara->btnTamam()->isHidden());
        ara->btnTamam_Click();
    }));
    // Choosing in the finder loads the user into the window, setting kno, before the finder
    // closes.
    EXPECT_EQ(w->kno, id);
    EXPECT_TRUE(w->kayitYuklendi());
    EXPECT_FALSE(w->yeniKayit());
    EXPECT_EQ(kutu(QStringLiteral("txtAdi"))->text(), QStringLiteral("Ali Kaya"));
    EXPECT_TRUE(kutu(QStringLiteral("txtAdi"))->isEnabled());
    // On edit the user name is locked while the full name stays editable; the administrator box is
    // enabled for another user's row.
    EXPECT_FALSE(kutu(QStringLiteral("txtUsername"))->isEnabled());
    EXPECT_TRUE(kutucuk(QStringLiteral("chkAdmin"))->isEnabled());
    EXPECT_TRUE(bul<QGroupBox>(QStringLiteral("Frame2"))->isVisible());
    // "yeni" is disabled while a row is loaded.
    EXPECT_FALSE(dugme(QStringLiteral("yeni"))->isEnabled());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(liste()->item(i)->checkState() == Qt::Checked, i == 0 || i == 3 || i == 9) << "item " << i;

    // Only the repeat box typed: the mismatch warning.
    kutu(QStringLiteral("txtSifre2"))->setText(QStringLiteral("x"));
    {
        // Only one password box filled counts as a mismatch, and nothing is saved.
        UiKaydedici ui;
        dugme(QStringLiteral("kaydet"))->trigger();
        ASSERT_EQ(ui.count(), 1);
        EXPECT_EQ(ui.last().text, QStringLiteral("Şifreleriniz birbiriyle uyuşmuyor. Lütfen Yeniden Giriniz"));
    }
    // Both password boxes empty keep the stored digest; F7/F8 tick and untick the whole list.
    kutu(QStringLiteral("txtSifre2"))->clear();
    kutu(QStringLiteral("txtAdi"))->setText(QStringLiteral("Ali Rıza Kaya"));
    // F8 clears every tick, then item 5 alone is ticked, which stores as "00000100000".
    tus(Qt::Key_F8);
    liste()->item(5)->setCheckState(Qt::Checked);
    UiKaydedici ui;
    tus(Qt::Key_F10);
    EXPECT_EQ(ui.count(), 0);
    // A successful save clears the loaded state.
    EXPECT_FALSE(w->kayitYuklendi());

    const QVariantMap s = satir(QStringLiteral("ali"));
    EXPECT_EQ(s.value(QStringLiteral("adi")).toString(), QStringLiteral("Ali Rıza Kaya"));
    // adi2 and username2 now hold the values from before the edit.
    EXPECT_EQ(s.value(QStringLiteral("adi2")).toString().trimmed(), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(s.value(QStringLiteral("username2")).toString().trimmed(), QStringLiteral("ali"));
    EXPECT_EQ(s.value(QStringLiteral("sifre")).toString(), core::md5(QStringLiteral("eski")));
    EXPECT_EQ(s.value(QStringLiteral("yetkiler")).toString(), QStringLiteral("00000100000"));
    // An edit writes silen and silinme too, with the editor's display name and the day, while
    // silindi stays false.
    EXPECT_EQ(s.value(QStringLiteral("silen")).toString(), QStringLiteral("Yönetici(admin)"));
    EXPECT_EQ(s.value(QStringLiteral("silinme")).toDate(), QDate(2024, 6, 1));
    EXPECT_FALSE(s.value(QStringLiteral("silindi")).toBool());
    // kayittar takes the edit's time.
    EXPECT_EQ(s.value(QStringLiteral("kayittar")).toDateTime(), QDateTime(QDate(2024, 6, 1), QTime(9, 5)));

    // After the save the text boxes are empty, the ticks stay; "yeni" starts from them.
    EXPECT_EQ(liste()->item(5)->checkState(), Qt::Checked);
    tus(Qt::Key_F3);
    EXPECT_TRUE(w->yeniKayit());
    // F3 starts a new user with kno back at 0, the ticks from the last save still in place.
    EXPECT_EQ(w->kno, 0);
    EXPECT_EQ(liste()->item(5)->checkState(), Qt::Checked);
    resimKaydet(w, QStringLiteral("frmUser.png"));
}

TEST_F(FrmUserTest, NonAdministratorChangesOnlyTheOwnPassword) {
    kullaniciEkle(QStringLiteral("Yönetici"), QStringLiteral("admin"), QStringLiteral("a"), true);
    const qint32 id = kullaniciEkle(QStringLiteral("Zeynep Ak"), QStringLiteral("zeynep"), QStringLiteral("eski"),
                                    false, QStringLiteral("01000000000"));
    oturumAc(id);

    frmUser* w = pencere();
    w->show();
    // For a non-administrator the new and delete buttons are hidden while edit stays visible.
    EXPECT_FALSE(dugme(QStringLiteral("yeni"))->isVisible());
    EXPECT_FALSE(dugme(QStringLiteral("sil"))->isVisible());
    EXPECT_TRUE(dugme(QStringLiteral("duzelt"))->isVisible());

    // F3 and F9 do nothing while their buttons are hidden.
    tus(Qt::Key_F3);
    EXPECT_FALSE(w->yeniKayit());

    // "duzelt" loads the own row without a finder.
    tus(Qt::Key_F5);
    EXPECT_TRUE(w->kayitYuklendi());
    EXPECT_EQ(w->kno, id);
    // Only the password boxes stay open for the own row; the rights group is hidden.
    EXPECT_FALSE(kutu(QStringLiteral("txtAdi"))->isEnabled());
    EXPECT_FALSE(kutu(QStringLiteral("txtUsername"))->isEnabled());
    EXPECT_FALSE(kutucuk(QStringLiteral("chkAdmin"))->isEnabled());
    EXPECT_FALSE(kutucuk(QStringLiteral("chkBlok"))->isEnabled());
    EXPECT_FALSE(bul<QGroupBox>(QStringLiteral("Frame2"))->isVisible());
    // Integer division gives 581, so the short form must be less than 551 high.
    EXPECT_LT(w->height(), 8715 / 15 - 30);
    EXPECT_TRUE(kutu(QStringLiteral("txtSifre"))->isEnabled());

    // The name and user name are the stored ones; the save changes only the password and leaves
    // the rights and the flag as they were.
    yaz(QStringLiteral("Zeynep Ak"), QStringLiteral("zeynep"), QStringLiteral("yeni"), QStringLiteral("yeni"));
    UiKaydedici ui;
    dugme(QStringLiteral("kaydet"))->trigger();
    EXPECT_EQ(ui.count(), 0);
    const QVariantMap s = satir(QStringLiteral("zeynep"));
    EXPECT_EQ(s.value(QStringLiteral("sifre")).toString(), core::md5(QStringLiteral("yeni")));
    EXPECT_EQ(s.value(QStringLiteral("yetkiler")).toString(), QStringLiteral("01000000000"));
    EXPECT_FALSE(s.value(QStringLiteral("yonetici")).toBool());
    EXPECT_TRUE(core::sifreDogrula(QStringLiteral("yeni")));
}

TEST_F(FrmUserTest, OlderDatabaseGetsThePreviousValueColumnsAndAFailedSaveKeepsTheForm) {
    // A user table as an older version made it: no previous-value columns.
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        // The table is rebuilt before the window opens, so the window meets only the older
        // columns.
        cn.execute(QStringLiteral("DROP TABLE tbuser"));
        cn.execute(QStringLiteral("CREATE TABLE tbuser (id COUNTER PRIMARY KEY, adi varchar(40), username "
                                  "varchar(15), sifre varchar(32), yonetici YESNO, bloke YESNO, yetkiler "
                                  "varchar(11), olusturan varchar(30), kayittar datetime, silindi YESNO, silen "
                                  "varchar(30), silinme date)"));
    }
    frmUser* w = pencere();
    w->btnKapat = true;
    kutucuk(QStringLiteral("chkAdmin"))->setChecked(true);
    w->show();

    // The columns are added as char(30), so a 35-character name does not fit the previous-value column: the
    // standard error box, the program goes on and the form keeps what was typed.
    const QString uzun = QStringLiteral("Abdurrahman Şükrü Çağlayanoğlu Kaya");
    ASSERT_EQ(uzun.size(), 35);
    yaz(uzun, QStringLiteral("admin"), QStringLiteral("1"), QStringLiteral("1"));
    {
        UiKaydedici ui;
        // The failed save shows one critical box titled "Hata" whose text starts with the error
        // code.
        tus(Qt::Key_F10);
        ASSERT_EQ(ui.count(), 1);
        EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
        EXPECT_EQ(ui.last().icon, Ui::Icon::Critical);
        EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Hata Kodu:KullaniciKaydet002")))
            << ui.last().text.toStdString();
    }
    // The window stays open, in first-administrator mode, with every typed value kept and no row
    // written.
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->btnKapat);
    EXPECT_TRUE(w->yeniKayit());
    EXPECT_EQ(kutu(QStringLiteral("txtAdi"))->text(), uzun);
    EXPECT_EQ(kutu(QStringLiteral("txtSifre"))->text(), QStringLiteral("1"));
    EXPECT_EQ(kullaniciSayisi(), 0);

    // A shorter name now saves, with its previous values.
    kutu(QStringLiteral("txtAdi"))->setText(QStringLiteral("Ali Kaya"));
    UiKaydedici ui;
    tus(Qt::Key_F10);
    EXPECT_EQ(ui.count(), 0);
    EXPECT_FALSE(w->btnKapat);
    // The added previous-value column now holds the saved name.
    EXPECT_EQ(satir(QStringLiteral("admin")).value(QStringLiteral("adi2")).toString().trimmed(),
              QStringLiteral("Ali Kaya"));
}

TEST_F(FrmUserTest, AdministratorEditingTheOwnRowAndTheAdministratorBox) {
    const qint32 yonetici = kullaniciEkle(QStringLiteral("Yönetici"), QStringLiteral("admin"), QStringLiteral("a"),
                                          true, QStringLiteral("11111111110"));
    oturumAc(yonetici);
    frmUser* w = pencere();
    w->show();
    // The height with the rights visible, as a reference for the changes below.
    const int uzun = w->height();

    // Ticking the administrator box hides the rights and shortens the window; unticking shows them again.
    dugme(QStringLiteral("yeni"))->trigger();
    kutucuk(QStringLiteral("chkAdmin"))->setChecked(true);
    EXPECT_FALSE(bul<QGroupBox>(QStringLiteral("Frame2"))->isVisible());
    EXPECT_LT(w->height(), uzun);
    kutucuk(QStringLiteral("chkAdmin"))->setChecked(false);
    EXPECT_TRUE(bul<QGroupBox>(QStringLiteral("Frame2"))->isVisible());
    // Unticking the box restores the exact height.
    EXPECT_EQ(w->height(), uzun);
    dugme(QStringLiteral("vazgec"))->trigger();

    // The own row: the administrator flag, the block and the rights cannot change; bloke is stored false.
    w->kno = yonetici;
    w->kayityukle();
    EXPECT_TRUE(kutu(QStringLiteral("txtAdi"))->isEnabled());
    EXPECT_FALSE(kutucuk(QStringLiteral("chkAdmin"))->isEnabled());
    EXPECT_FALSE(kutucuk(QStringLiteral("chkBlok"))->isEnabled());
    // The block box is unticked as well as locked on the own row.
    EXPECT_FALSE(kutucuk(QStringLiteral("chkBlok"))->isChecked());
    UiKaydedici ui;
    dugme(QStringLiteral("kaydet"))->trigger();
    EXPECT_EQ(ui.count(), 0);
    const QVariantMap s = satir(QStringLiteral("admin"));
    EXPECT_TRUE(s.value(QStringLiteral("yonetici")).toBool());
    EXPECT_FALSE(s.value(QStringLiteral("bloke")).toBool());
    // The stored rights text is kept as it was.
    EXPECT_EQ(s.value(QStringLiteral("yetkiler")).toString(), QStringLiteral("11111111110"));

    // F1 opens the window's help page.
    tus(Qt::Key_F1);
    // Exactly one URL request is recorded, and its target ends with the window's page name.
    ASSERT_EQ(ui.requests(Ui::Kind::OpenUrl).size(), 1);
    EXPECT_TRUE(ui.last().target.endsWith(QStringLiteral("sayfa=frmUser"))) << ui.last().target.toStdString();

    // Closed and opened again, the window starts fresh.
    dugme(QStringLiteral("kapat"))->trigger();
    EXPECT_FALSE(w->isVisible());
    // Outside first-administrator mode, "kapat" does not ask for the main window to close.
    EXPECT_FALSE(w->anaPencereKapatilsin);
    w->show();
    // On the new show the name box is empty, the administrator box unticked and the rights group
    // visible with all ten items.
    EXPECT_EQ(kutu(QStringLiteral("txtAdi"))->text(), QString());
    EXPECT_FALSE(kutucuk(QStringLiteral("chkAdmin"))->isChecked());
    EXPECT_TRUE(bul<QGroupBox>(QStringLiteral("Frame2"))->isVisible());
    EXPECT_EQ(liste()->count(), 10);
}

} // namespace
