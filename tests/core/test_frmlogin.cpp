// The login window and the wrong-password counter with its MD5 twin, the globals a login fills, and the password
// re-check. Every box is answered through platform::UiKaydedici.
#include "core/frmlogin.h"
#include "core/giris.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/kullanicilar.h"
#include "core/kullanicipencereleri.h"
#include "core/md5.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/schema.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/registry/registry.h"
#include "platform/ui/uikaydedici.h"

#include "support/sekmezinciri.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using platform::Ui;
using platform::UiKaydedici;
using Hive = platform::Registry::Hive;

namespace {

const QString yanlisMesaj = QStringLiteral("Hatalı Giriş. Lütfen Tekrar Deneyiniz");
const QString hakYokMesaj =
    QStringLiteral("Arka arkaya yanlış şifre girme hakkınızı kullandınız.\r\nKullanıcı olarak oturum açamazsınız. "
                   "Oturum açmak için yönetici yetkisine sahip olmalısınız");

// Fixture giving each test a fresh installation under a temporary home, its own registry store
// file, a fixed clock and two users, so the counter, its twin and the session globals never carry
// over from one test to the next.
class FrmLoginTest : public ::testing::Test {
protected:
    // Order matters: the installation home is set before the schema is ensured, and regKok is set
    // before anything touches the counter, which sayac reads under the literal path
    // "Tarvex\\Rorovuvav\\Settings".
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        core::Installation::init(m_home.path());
        ASSERT_TRUE(core::Schema::ensureDatabase());
        platform::Registry::setStorePath(m_home.filePath(QStringLiteral("Rorovuvav.conf")));
        core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
        platform::Clock::setFixed(QDateTime(QDate(2024, 5, 6), QTime(14, 25)));
        // The session is emptied and the window registry reset and refilled so pencere() can build
        // a new frmLogin on demand.
        core::oturumuBosalt();
        core::Pencereler::sifirla();
        core::kullaniciPencereleriniKaydet();

        // The five-character permission text is all zeros, yet
        // AdministratorGetsEverySlotItsTextCovers expects slots 0 to 4 set and 5 to 10 clear, so
        // an administrator's slots follow the text's length, not its digits.
        m_yonetici = kullaniciEkle(QStringLiteral("Ayşe Yılmaz"), QStringLiteral("ayse"), QStringLiteral("Yönetici1"),
                                   true, QStringLiteral("00000"));
        // The username starts with a dotted capital I, so logging in as "  ışık " only matches
        // under Turkish case rules; the eleven digits become the beklenen array in the success
        // test, one bool each.
        m_kullanici = kullaniciEkle(QStringLiteral("Mehmet Işık"), QStringLiteral("Işık"), QStringLiteral("Gizli"),
                                    false, QStringLiteral("10100000011"));
    }
    // Undoes every global SetUp touched: no session, no open connection, the real clock and the
    // default registry store for whatever runs next.
    void TearDown() override {
        core::Pencereler::sifirla();
        core::oturumuBosalt();
        db::Connection::closeAll();
        core::Installation::reset();
        platform::Clock::reset();
        platform::Registry::setStorePath(QString());
        core::regKok.clear();
    }

    // Returns the id kullaniciYaz hands back; bloke defaults to false, so only BlockedUser creates
    // a blocked account.
    qint32 kullaniciEkle(const QString& adi, const QString& username, const QString& sifre, bool yonetici,
                         const QString& yetkiler, bool bloke = false) {
        core::KullaniciBilgisi b;
        b.adi = adi;
        b.username = username;
        b.sifre = sifre;
        b.yonetici = yonetici;
        b.bloke = bloke;
        b.yetkiler = yetkiler;
        return core::kullaniciYaz(b);
    }

    frmLogin* pencere() { return core::Pencereler::pencere<frmLogin>(QStringLiteral("frmLogin")); }
    // Looks the box up by object name in the window pencere() returns; gir and the tests
    // dereference the result unchecked, so a renamed box fails as a crash, not as an assertion.
    QLineEdit* kutu(const QString& ad) { return pencere()->findChild<QLineEdit*>(ad); }

    // Types the name and the password and presses Enter in the password box (Enter presses "Tamam").
    void gir(const QString& ad, const QString& sifre) {
        kutu(QStringLiteral("rumuzu"))->setText(ad);
        kutu(QStringLiteral("sifre"))->setText(sifre);
        QTest::keyClick(kutu(QStringLiteral("sifre")), Qt::Key_Return);
    }

    // Reads the counter through the literal key path instead of girisHakkiAnahtari(), so the tests
    // also pin where the counter is stored.
    int sayac() {
        return core::regSayiOku(Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav\\Settings"),
                                core::girisHakkiDegerAdi());
    }
    // The twin sits under "Software\\Register" as a value named "CLSID:{" plus the counter's value
    // name plus "}"; tests expect md5 of the counter's decimal text, e.g. 50 gives md5("50").
    QString ikiz() {
        return core::regOku(Hive::CurrentUser, QStringLiteral("Software\\Register"),
                            QStringLiteral("CLSID:{") + core::girisHakkiDegerAdi() + QLatin1Char('}'));
    }

    QTemporaryDir m_home;
    qint32 m_yonetici = 0;
    qint32 m_kullanici = 0;
};

TEST_F(FrmLoginTest, TabGoesFromTheNameToThePasswordThenTheButtons) {
    frmLogin* w = pencere();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    kutu(QStringLiteral("rumuzu"))->setFocus();
    EXPECT_EQ(testdestek::sekmeZinciri(), "rumuzu sifre cmdOK cmdCancel");
}

TEST_F(FrmLoginTest, CounterAndTwinLiveInTheRegistry) {
    // 32 characters is the length of an MD5 hex digest.
    EXPECT_EQ(core::girisHakkiDegerAdi().size(), 32);
    core::girisHakkiYaz(50);
    EXPECT_EQ(sayac(), 50);
    EXPECT_EQ(ikiz(), core::md5(QStringLiteral("50")));
    EXPECT_EQ(core::girisHakkiOku(), 50);

    // A counter changed without its twin, a changed twin, a missing twin or a value beyond one byte: 0, and
    // the twin is written for 0.
    const std::function<void()> bozmalar[] = {
        [] { core::regSayiYaz(Hive::CurrentUser, core::girisHakkiAnahtari(), core::girisHakkiDegerAdi(), 49); },
        [] {
            core::regYaz(Hive::CurrentUser, core::girisHakkiIkizAnahtari(), core::girisHakkiIkizAdi(),
                         core::md5(QStringLiteral("49")));
        },
        [] { core::regSil(Hive::CurrentUser, core::girisHakkiIkizAnahtari(), core::girisHakkiIkizAdi()); },
        [] {
            core::regSayiYaz(Hive::CurrentUser, core::girisHakkiAnahtari(), core::girisHakkiDegerAdi(), 300);
            core::regYaz(Hive::CurrentUser, core::girisHakkiIkizAnahtari(), core::girisHakkiIkizAdi(),
                         core::md5(QStringLiteral("300")));
        },
    };
    // Each corruption starts from a consistent 50; reading must then give 0 and rewrite both
    // values for 0. The last case shows that 300 with a matching twin still reads as 0, being
    // beyond one byte.
    for (size_t i = 0; i < std::size(bozmalar); ++i) {
        SCOPED_TRACE(i);
        core::girisHakkiYaz(50);
        bozmalar[i]();
        EXPECT_EQ(core::girisHakkiOku(), 0);
        EXPECT_EQ(sayac(), 0);
        EXPECT_EQ(ikiz(), core::md5(QStringLiteral("0")));
    }
}

TEST_F(FrmLoginTest, SuccessfulLoginFillsTheGlobalsAndClosesAccepted) {
    // The main window exists only to be found by its object name "frmMain" and retitled by a
    // successful login.
    QMainWindow anaPencere;
    anaPencere.setObjectName(QStringLiteral("frmMain"));
    // Starting at 12 rather than 50 shows that a success refills the counter to 50.
    core::girisHakkiYaz(12);
    frmLogin* w = pencere();
    // formkapat is set before showing; a success clears it, while refusal and cancel leave it
    // true.
    w->formkapat = true;
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("  Kullanıcı Girişi"));

    UiKaydedici ui;
    // The name in other letter case (Turkish rules) and with blanks around it; the password as typed.
    gir(QStringLiteral("  ışık "), QStringLiteral("Gizli"));
    EXPECT_EQ(ui.count(), 0);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->formkapat);
    EXPECT_EQ(sayac(), 50);
    EXPECT_EQ(ikiz(), core::md5(QStringLiteral("50")));

    EXPECT_EQ(core::kullaniciId, m_kullanici);
    // The stored username is taken, not the typed "  ışık ", so trimming and case folding apply
    // only to the lookup.
    EXPECT_EQ(core::kullaniciAdi, QStringLiteral("Işık"));
    EXPECT_EQ(core::kullaniciIsim, QStringLiteral("Mehmet Işık"));
    EXPECT_EQ(core::kullaniciGorunen, QStringLiteral("Mehmet Işık(Işık)"));
    EXPECT_FALSE(core::yoneticiMi);
    // Mirrors "10100000011" digit by digit: slots 0, 2, 9 and 10.
    const std::array<bool, 11> beklenen{true, false, true, false, false, false, false, false, false, true, true};
    EXPECT_EQ(core::kullaniciYetki, beklenen);
    EXPECT_EQ(anaPencere.windowTitle(), QStringLiteral("Tarvex Rorovuvav Zelta Kullanıcı: Mehmet Işık(Işık)"));
}

TEST_F(FrmLoginTest, AdministratorGetsEverySlotItsTextCovers) {
    core::girisHakkiYaz(50);
    // Called without the window: "AYSE" matches "ayse" by case, and the admin gets "Yönetici:" in
    // the title where a user gets "Kullanıcı:".
    EXPECT_EQ(core::girisDenetle(QStringLiteral("AYSE"), QStringLiteral("Yönetici1")), core::GirisSonucu::Basarili);
    EXPECT_TRUE(core::yoneticiMi);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(core::kullaniciYetki[i], i < 5) << "slot " << i;
    EXPECT_EQ(core::oturumBasligi(), QStringLiteral("Tarvex Rorovuvav Zelta Yönetici: Ayşe Yılmaz(ayse)"));
}

TEST_F(FrmLoginTest, EmptyBoxesWarnWithoutReadingTheCounter) {
    frmLogin* w = pencere();
    w->formkapat = true;
    w->show();
    const struct {
        QString ad, sifre, mesaj, odak;
    } durumlar[] = {
        {"", "x", "Lütfen kullanıcı adınızı giriniz.", "rumuzu"},
        {"ayse", "", "Lütfen şifrenizi giriniz.", "sifre"},
    };
    // A fresh recorder per case keeps the count per case; focus must land on the box that was
    // empty.
    for (const auto& d : durumlar) {
        UiKaydedici ui;
        gir(d.ad, d.sifre);
        ASSERT_EQ(ui.count(), 1);
        EXPECT_EQ(ui.last().text, d.mesaj);
        EXPECT_EQ(ui.last().title, Ui::applicationTitle());
        EXPECT_EQ(ui.last().icon, Ui::Icon::Warning);
        EXPECT_EQ(ui.last().buttons, Ui::Buttons(Ui::Ok));
        EXPECT_EQ(w->focusWidget()->objectName(), d.odak);
        EXPECT_TRUE(w->isVisible());
    }
    // The counter was never read, so the missing one was not set to 0.
    EXPECT_EQ(
        platform::Registry::read(Hive::CurrentUser, core::girisHakkiIkizAnahtari(), core::girisHakkiIkizAdi()).type,
        platform::Registry::Type::Missing);
}

// Counts down from 50: one wrong login, 49 more to reach 0, then one at 0 that leaves it at 0, 51
// boxes in all.
TEST_F(FrmLoginTest, WrongPasswordsLowerTheCounterUntilOnlyAdministratorsMayLogIn) {
    core::girisHakkiYaz(50);
    frmLogin* w = pencere();
    w->formkapat = true;
    w->show();

    UiKaydedici ui;
    // The password's letter case counts; an unknown name counts as well.
    gir(QStringLiteral("Işık"), QStringLiteral("gizli"));
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Giriş Hatası"));
    EXPECT_EQ(ui.last().text, yanlisMesaj);
    EXPECT_EQ(ui.last().icon, Ui::Icon::Warning);
    EXPECT_EQ(sayac(), 49);
    EXPECT_EQ(ikiz(), core::md5(QStringLiteral("49")));
    // The window stays open with both boxes as typed.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(kutu(QStringLiteral("rumuzu"))->text(), QStringLiteral("Işık"));
    EXPECT_EQ(kutu(QStringLiteral("sifre"))->text(), QStringLiteral("gizli"));

    // Unknown names lower the counter as a wrong password does.
    for (int i = 0; i < 49; ++i)
        gir(QStringLiteral("yok"), QStringLiteral("x"));
    EXPECT_EQ(sayac(), 0);
    gir(QStringLiteral("ayse"), QStringLiteral("yanlis")); // an administrator's wrong password counts too
    EXPECT_EQ(sayac(), 0);
    EXPECT_EQ(ikiz(), core::md5(QStringLiteral("0")));
    EXPECT_EQ(ui.count(), 51);

    // At 0 a non-administrator with the right password is refused, the counter unchanged.
    ui.clear();
    gir(QStringLiteral("Işık"), QStringLiteral("Gizli"));
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().text, hakYokMesaj);
    EXPECT_EQ(ui.last().title, Ui::applicationTitle());
    EXPECT_EQ(ui.last().icon, Ui::Icon::Warning);
    EXPECT_EQ(sayac(), 0);
    // A refused login leaves formkapat set and no user in the session.
    EXPECT_TRUE(w->formkapat);
    EXPECT_EQ(core::kullaniciId, 0);

    // An administrator is admitted and the counter is full again.
    ui.clear();
    gir(QStringLiteral("ayse"), QStringLiteral("Yönetici1"));
    EXPECT_EQ(ui.count(), 0);
    // An administrator's success at 0 refills the counter to 50.
    EXPECT_EQ(sayac(), 50);
    EXPECT_EQ(core::kullaniciId, m_yonetici);
    EXPECT_FALSE(w->formkapat);
}

TEST_F(FrmLoginTest, TamperedOrMissingTwinCountsAsZero) {
    // A fresh account where neither value exists: the first press sets the counter to 0.
    UiKaydedici ui;
    // With neither value present, the first check reads 0 and refuses the user; girisDenetle
    // itself shows no box, since the recorder stays at 0.
    EXPECT_EQ(core::girisDenetle(QStringLiteral("Işık"), QStringLiteral("Gizli")), core::GirisSonucu::HakYok);
    EXPECT_EQ(sayac(), 0);

    core::girisHakkiYaz(50);
    // A twin for 51 beside a counter of 50 reads as 0, so the user is refused until an
    // administrator's login refills it, after which the same user gets in.
    core::regYaz(Hive::CurrentUser, core::girisHakkiIkizAnahtari(), core::girisHakkiIkizAdi(),
                 core::md5(QStringLiteral("51")));
    EXPECT_EQ(core::girisDenetle(QStringLiteral("Işık"), QStringLiteral("Gizli")), core::GirisSonucu::HakYok);
    EXPECT_EQ(core::girisDenetle(QStringLiteral("ayse"), QStringLiteral("Yönetici1")), core::GirisSonucu::Basarili);
    EXPECT_EQ(core::girisDenetle(QStringLiteral("Işık"), QStringLiteral("Gizli")), core::GirisSonucu::Basarili);
    EXPECT_EQ(ui.count(), 0);
}

// The blocked user's right password gets the "Hata" box and leaves the counter alone, but a wrong
// one ("E" for "e") counts as a wrong login and lowers it to 49.
TEST_F(FrmLoginTest, BlockedUser) {
    kullaniciEkle(QStringLiteral("Engelli Kişi"), QStringLiteral("engel"), QStringLiteral("e"), false,
                  QStringLiteral("11111111110"), true);
    core::girisHakkiYaz(50);
    frmLogin* w = pencere();
    w->formkapat = true;
    w->show();

    UiKaydedici ui;
    gir(QStringLiteral("engel"), QStringLiteral("e"));
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
    EXPECT_EQ(ui.last().text,
              QStringLiteral("Oturum açma izniniz kaldırılmış.\r\nLütfen program yöneticinizle görüşünüz"));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Warning);
    EXPECT_EQ(sayac(), 50);
    EXPECT_TRUE(w->isVisible());

    gir(QStringLiteral("engel"), QStringLiteral("E"));
    EXPECT_EQ(ui.last().text, yanlisMesaj);
    EXPECT_EQ(sayac(), 49);
}

TEST_F(FrmLoginTest, NamesAreLookedUpAsTyped) {
    // A name with a quote or "&" logs in, and the box keeps what was typed.
    kullaniciEkle(QStringLiteral("Ayşe O'Neil"), QStringLiteral("o'neil&co"), QStringLiteral("p"), false,
                  QStringLiteral("00000000000"));
    core::girisHakkiYaz(50);
    frmLogin* w = pencere();
    w->formkapat = true;
    w->show();
    UiKaydedici ui;
    // The dotted capital İ folds to "i" under Turkish rules, so this matches "o'neil&co"; the
    // quote and "&" pass through untouched.
    gir(QStringLiteral("O'NEİL&CO"), QStringLiteral("p"));
    EXPECT_EQ(ui.count(), 0);
    EXPECT_EQ(kutu(QStringLiteral("rumuzu"))->text(), QStringLiteral("O'NEİL&CO"));
    EXPECT_EQ(core::kullaniciAdi, QStringLiteral("o'neil&co"));

    // Wildcards and SQL in the name are plain characters.
    const QString kotuAdlar[] = {QStringLiteral("%"), QStringLiteral("a%"), QStringLiteral("' or '1'='1"),
                                 QStringLiteral("ays_")};
    // With the administrator's own password, each name still fails, so "%" and "_" are not matched
    // as patterns and the quote does not change the query.
    for (const QString& ad : kotuAdlar)
        EXPECT_EQ(core::girisDenetle(ad, QStringLiteral("Yönetici1")), core::GirisSonucu::Hatali) << ad.toStdString();

    // A password saved with blanks around it is accepted only without them (the save trims, the login not).
    core::KullaniciBilgisi b;
    b.adi = QStringLiteral("Boşluk");
    b.username = QStringLiteral("bosluk");
    b.sifre = QStringLiteral(" abc ");
    b.yetkiler = QStringLiteral("00000000000");
    // kullaniciYaz trims the password, but girisDenetle compares the typed text as is.
    core::kullaniciYaz(b);
    EXPECT_EQ(core::girisDenetle(QStringLiteral("bosluk"), QStringLiteral(" abc ")), core::GirisSonucu::Hatali);
    EXPECT_EQ(core::girisDenetle(QStringLiteral("bosluk"), QStringLiteral("abc")), core::GirisSonucu::Basarili);
}

TEST_F(FrmLoginTest, UnreadableTableIsAWrongLogin) {
    core::girisHakkiYaz(50);
    {
        // The connection is scoped so it closes before the check opens its own.
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.execute(QStringLiteral("DROP TABLE tbuser"));
    }
    // A lookup that fails on the missing table is a wrong login and still costs one try, 50 to 49.
    EXPECT_EQ(core::girisDenetle(QStringLiteral("ayse"), QStringLiteral("Yönetici1")), core::GirisSonucu::Hatali);
    EXPECT_EQ(sayac(), 49);
    // The session id is set by hand so sifreDogrula has a user to check, and it fails the same
    // way.
    core::kullaniciId = m_yonetici;
    EXPECT_FALSE(core::sifreDogrula(QStringLiteral("Yönetici1")));
}

TEST_F(FrmLoginTest, PasswordRecheckOfTheLoggedInUser) {
    core::girisHakkiYaz(50);
    ASSERT_EQ(core::girisDenetle(QStringLiteral("Işık"), QStringLiteral("Gizli")), core::GirisSonucu::Basarili);
    // The recheck compares against the user in kullaniciId, exactly: case and a leading blank
    // matter, an empty password fails.
    EXPECT_TRUE(core::sifreDogrula(QStringLiteral("Gizli")));
    EXPECT_FALSE(core::sifreDogrula(QStringLiteral("gizli")));
    EXPECT_FALSE(core::sifreDogrula(QStringLiteral(" Gizli")));
    EXPECT_FALSE(core::sifreDogrula(QString()));
    // An id with no row gives false.
    core::kullaniciId = 999;
    EXPECT_FALSE(core::sifreDogrula(QStringLiteral("Gizli")));
}

TEST_F(FrmLoginTest, CancelLeavesFormkapatSet) {
    core::girisHakkiYaz(50);
    const struct {
        const char* ad;
        std::function<void(frmLogin*)> iptal;
    } durumlar[] = {
        {"İptal", [](frmLogin* w) { w->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); }},
        {"Esc",
         [](frmLogin* w) { QTest::keyClick(w->findChild<QLineEdit*>(QStringLiteral("rumuzu")), Qt::Key_Escape); }},
    };
    // Both the button and Escape in the name box must reject the dialog silently and leave no
    // session.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        frmLogin* w = pencere();
        w->formkapat = true;
        w->show();
        kutu(QStringLiteral("rumuzu"))->setText(QStringLiteral("ayse"));
        UiKaydedici ui;
        d.iptal(w);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->result(), QDialog::Rejected);
        EXPECT_TRUE(w->formkapat);
        EXPECT_EQ(ui.count(), 0);
        EXPECT_EQ(core::kullaniciId, 0);
    }
}

// Checks the default button, the hidden "unuttum" button and the masked password box.
TEST_F(FrmLoginTest, Picture) {
    frmLogin* w = pencere();
    w->show();
    kutu(QStringLiteral("rumuzu"))->setText(QStringLiteral("ayse"));
    kutu(QStringLiteral("sifre"))->setText(QStringLiteral("gizli"));
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("cmdOK"))->isDefault());
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("unuttum"))->isVisible());
    EXPECT_EQ(kutu(QStringLiteral("sifre"))->echoMode(), QLineEdit::Password);
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    // The screenshot is saved only when TARVEX_ARTIFACTS names a folder.
    if (klasor.isEmpty()) return;
    QDir().mkpath(klasor);
    // Pending events are processed first so the grab shows the painted window.
    QApplication::processEvents();
    w->grab().save(klasor + QStringLiteral("/frmLogin.png"));
}

} // namespace
