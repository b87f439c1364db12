// The start-up road in its order, the single instance, the restart requests, the one-time backup, the
// maintenance reminder and the shut-down. Modal windows of the road are driven as a user would, by a timer
// acting on the window that is up.
#include "anapencere_ortam.h"
#include "core/frmlogin.h"
#include "core/frmuser.h"
#include "core/giris.h"
#include "core/kullanicipencereleri.h"
#include "core/md5.h"
#include "core/veritabani.h"
#include "sms/smshesabi.h"
#include "core/yenidenbaslatma.h"
#include "platform/db/connection.h"
#include "platform/ini/inifile.h"
#include "reports/desiniflist.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <atomic>
#include <thread>

using namespace anapencere_test;
using platform::Ui;

namespace {

// Acts on every modal window that comes up, once, by its name; a window left open for two seconds is closed.
class ModalSurucu : public QObject {
public:
    using Eylem = std::function<void(QWidget*)>;
    // Polls every 10 ms; as the timer runs in the event loop, it also fires inside the nested loop
    // of a modal window's exec, which is how it reaches each window of the start.
    explicit ModalSurucu(QHash<QString, Eylem> eylemler) : m_eylemler(std::move(eylemler)) {
        m_zaman.setInterval(10);
        connect(&m_zaman, &QTimer::timeout, this, [this] { adim(); });
        m_zaman.start();
    }
    // Object names of the modal windows in the order they first came up; a window that stays up is
    // recorded once.
    QStringList gorulen;

private:
    // A new modal window gets its action by object name, or is rejected if it is a dialog with no
    // action; the same window seen on more than 200 ticks in a row, 200 × 10 ms = 2 s, is rejected
    // and the count starts again. A modal window that is not a QDialog and has no action is left
    // open.
    void adim() {
        QWidget* m = QApplication::activeModalWidget();
        if (!m) return;
        if (m != m_son) {
            m_son = m;
            m_sayac = 0;
            gorulen << m->objectName();
            const Eylem eylem = m_eylemler.value(m->objectName());
            if (eylem)
                eylem(m);
            else if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
        } else if (++m_sayac > 200) {
            if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
            m_sayac = 0;
        }
    }
    QHash<QString, Eylem> m_eylemler;
    QTimer m_zaman;
    // QPointer turns null when the window is destroyed, so a new window created at the same
    // address still counts as new.
    QPointer<QWidget> m_son;
    int m_sayac = 0;
};

// Sets the text of the line edit with the given object name inside the window.
void yaz(QWidget* pencere, const char* kutu, const QString& metin) {
    pencere->findChild<QLineEdit*>(QString::fromLatin1(kutu))->setText(metin);
}

// The first administrator as a person would enter it.
ModalSurucu::Eylem ilkYoneticiyiGir() {
    // Fills the fields and calls kaydet directly, as the save button would.
    return [](QWidget* w) {
        yaz(w, "txtAdi", QStringLiteral("Zeynep Kaya"));
        yaz(w, "txtUsername", QStringLiteral("zeynep"));
        yaz(w, "txtSifre", QStringLiteral("Gizli1"));
        yaz(w, "txtSifre2", QStringLiteral("Gizli1"));
        static_cast<frmUser*>(w)->kaydet();
    };
}

ModalSurucu::Eylem girisYap(const QString& ad, const QString& sifre) {
    // Name and password are captured by value because the action runs later, when the login window
    // comes up.
    return [ad, sifre](QWidget* w) {
        yaz(w, "rumuzu", ad);
        yaz(w, "sifre", sifre);
        static_cast<frmLogin*>(w)->cmdOK_Click();
    };
}

class FrmMainBaslangic : public AnaPencereOrtami {
protected:
    // Registers the user and update windows so the start road can open them by name.
    void SetUp() override {
        AnaPencereOrtami::SetUp();
        core::kullaniciPencereleriniKaydet();
        anapencere::guncellemePencereleriniKaydet();
    }
    // The SMS account values are process-wide and a start fills them from tbSMSAyar, so they are
    // cleared before the next test.
    void TearDown() override {
        sms::smsUserName.clear();
        sms::smsKno.clear();
        sms::smsSifre.clear();
        sms::smsOriginator.clear();
        AnaPencereOrtami::TearDown();
    }

    // A database with one user, as a running installation has it.
    void kullaniciVar(const QString& ad, const QString& sifre, bool yonetici, const QString& yetkiler) {
        ASSERT_EQ(anapencere::veritabaniOlustur(), QString());
        core::KullaniciBilgisi b;
        b.adi = ad + QStringLiteral(" Bey");
        b.username = ad;
        b.sifre = sifre;
        b.yonetici = yonetici;
        b.yetkiler = yetkiler;
        core::kullaniciYaz(b);
        core::oturumuBosalt();
    }

    // Reads a text value under the current user's settings key.
    QString regSettings(const char* deger) {
        return core::regOku(core::Hive::CurrentUser, ayarAnahtari(), QString::fromLatin1(deger));
    }
    // Reads a number under the Yedekleme key below regKok.
    int regYedekleme(const char* deger) {
        return core::regSayiOku(core::Hive::CurrentUser, core::regKok + QStringLiteral("\\Yedekleme"),
                                QString::fromLatin1(deger));
    }

    // Does nothing unless TARVEX_ARTIFACTS names a folder; the window is shown and events are
    // processed so it is laid out before the grab.
    void resimKaydet(frmMain* w, const QString& ad) {
        const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
        if (klasor.isEmpty()) return;
        QDir().mkpath(klasor);
        w->show();
        QApplication::processEvents();
        w->grab().save(klasor + QLatin1Char('/') + ad);
    }
};

// The steps loading the database records, in order; sinifatlat appears twice among the update
// steps, and the list is built once, before any test runs.
const QStringList yukleAdimlari = [] {
    QStringList l = {"md5Hazirla", "veritabani", "yukle"};
    for (const char* k : {"isaret", "ISBN", "profilId", "cinsiyet", "TCNo", "arsiv", "yipranmis", "sinifatlat",
                          "kitapkontrol", "sinifatlat", "kodlist", "smssablon", "odunclog"})
        l << QStringLiteral("veritabaniGuncelleme:") + QString::fromLatin1(k);
    // The settings table of these starts is empty: loading it turns the update check on.
    l << "guncellemeKontrolu"
      << "frmSplash:kapat"
      << "tab1:asagi"
      << "yoneticiSayisi";
    return l;
}();

} // namespace

TEST_F(FrmMainBaslangic, AFreshHomeShowsTheFirstAdministratorThenTheLoginThenTheMainWindow) {
    // frmUser gets the first administrator and frmLogin logs in as that user; every other modal
    // window, frmNews among them, is rejected.
    auto surucu = std::make_unique<ModalSurucu>(QHash<QString, ModalSurucu::Eylem>{
        {"frmUser", ilkYoneticiyiGir()}, {"frmLogin", girisYap(QStringLiteral("zeynep"), QStringLiteral("Gizli1"))}});
    frmMain* w = anaPencere();
    ASSERT_TRUE(w->baslat());

    // A fresh home's road: the lock and the warnings layout, the database load, then frmUser,
    // deSinifList and frmLogin, and after the login the lists, the rights, the first tab, the
    // what's-new window, the caption and the reminder.
    QStringList beklenen = {"regKok", "md5Hazirla", "frmSplash", "tekOrnek", "uyariduzenle"};
    beklenen << yukleAdimlari;
    beklenen << "frmUser"
             << "deSinifList"
             << "frmLogin"
             << "cikisYedegiAlindi"
             << "smsHesabi"
             << "tusIslendi"
             << "Listeler"
             << "Yetkilendirme"
             << "TabMain:0"
             << "frmNews"
             << "baslik"
             << "bakimHatirlatmasi"
             << "bugunPaneli";
    EXPECT_EQ(w->adimlar(), beklenen);
    // Only these three modal windows came up, each once.
    EXPECT_EQ(surucu->gorulen, QStringList({"frmUser", "frmLogin", "frmNews"}));
    // Destroying the driver stops its timer before the checks below.
    surucu.reset();
    EXPECT_TRUE(QFile::exists(core::Installation::databasePath()));
    // The grouped reports' connection knows the database, and stays closed until a grouped printing.
    EXPECT_EQ(raporlar::deSinifList().cnnUyeConnectionString(), core::baglantiCumlesi());
    EXPECT_FALSE(raporlar::deSinifList().cnnUye().isOpen());

    // The only box: no administrator yet.
    const auto kutular = m_ui->requests(Ui::Kind::Message);
    ASSERT_GE(kutular.size(), 1);
    EXPECT_EQ(kutular.first().title, QStringLiteral("Tarvex Rorovuvav Zelta"));
    EXPECT_EQ(kutular.first().text, QStringLiteral("Programda Yönetici Yetkilerine Sahip Kullanıcı Bulunamadı.\r\n"
                                                   "Lütfen Yeni Bir Kullanıcı Tanımlayınız"));
    EXPECT_EQ(kutular.first().icon, Ui::Icon::Warning);
    // No box is the maintenance reminder, whose text begins with "Uzun süredir".
    for (const Ui::Request& k : kutular)
        EXPECT_FALSE(k.text.startsWith(QStringLiteral("Uzun süredir"))) << k.text.toStdString();

    // Logged in as the new administrator; the registry after a first start.
    EXPECT_TRUE(core::yoneticiMi);
    EXPECT_EQ(core::kullaniciAdi, QStringLiteral("zeynep"));
    // A good login leaves the login allowance full.
    EXPECT_EQ(core::girisHakkiOku(), core::girisHakkiTam);
    EXPECT_EQ(regSettings("news"), frmMain::surumMetni());
    EXPECT_TRUE(regSettings("BackupQuery").isEmpty());
    // A first start stores the day number of 6 May 2024 and a 30-day interval, the values a key
    // that was never set gets in the reminder test, so no reminder is due.
    EXPECT_EQ(regYedekleme("Repair"), anapencere::gunNumarasi(QDate(2024, 5, 6)));
    EXPECT_EQ(regYedekleme("Next Repair"), 30);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tarvex Rorovuvav V.%1.%2.%3")
                                    .arg(TARVEX_VERSION_MAJOR)
                                    .arg(TARVEX_VERSION_MINOR)
                                    .arg(TARVEX_VERSION_PATCH));
    EXPECT_EQ(w->property("Tag").toString(), frmMain::surumMetni());
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblversion"))->text(), frmMain::surumMetni());
    // The lower panel starts down.
    EXPECT_EQ(w->tab1Top(), frmMain::panelAsagi);
    EXPECT_EQ(w->findChild<QTabWidget*>(QStringLiteral("TabMain"))->currentIndex(), 0);
    EXPECT_FALSE(w->findChild<QAbstractButton*>(QStringLiteral("btnOduncGoster(0)"))->isHidden());
    EXPECT_TRUE(w->findChild<QToolBar*>(QStringLiteral("menubars(4)"))->findChild<QAction*>("bakim")->isVisible());
    // The start did not end the program.
    EXPECT_EQ(m_bitirmeler, 0);
    // Settings never saved: the warnings panel asks for them, the update check is on.
    auto* uyarilar = w->findChild<QGroupBox*>(QStringLiteral("fraUyarilar"));
    ASSERT_NE(uyarilar, nullptr);
    EXPECT_FALSE(uyarilar->isHidden());
    EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("lblActive(1)"))->isHidden());
    EXPECT_TRUE(core::Ayarlar::chkUpdate());
    resimKaydet(w, QStringLiteral("frmMain_yonetici.png"));
    w->findChild<QTabWidget*>(QStringLiteral("TabMain"))->setCurrentIndex(5); // the widest page
    resimKaydet(w, QStringLiteral("frmMain_yonetici_toplu.png"));

    // The warning's link raises the lower panel.
    Q_EMIT w->findChild<QLabel*>(QStringLiteral("lblActive(1)"))->linkActivated(QStringLiteral("ayarlar"));
    EXPECT_EQ(w->tab1Top(), frmMain::panelYukari);
    w->btnGizle_Click();
    EXPECT_EQ(w->tab1Top(), frmMain::panelAsagi);

    // The settings saved with the update check off: the warning goes.
    ayarIsaretle(w, "chkUpdate", false);
    // kaydet must succeed before the warnings panel is checked.
    ASSERT_TRUE(w->kaydet());
    EXPECT_TRUE(uyarilar->isHidden());

    // The next start: the administrator exists, the what's-new window was seen, the one-time backup is due now
    // (news is set) but no backup routine is registered yet, so nothing is written. The saved settings keep the
    // update check off: the start pauses instead.
    core::Pencereler::sifirla();
    core::kullaniciPencereleriniKaydet();
    anapencere::guncellemePencereleriniKaydet();
    db::Connection::closeAll();
    // Only the login is answered; frmUser and frmNews must not come up.
    ModalSurucu ikinci({{"frmLogin", girisYap(QStringLiteral("zeynep"), QStringLiteral("Gizli1"))}});
    frmMain* w2 = anaPencere();
    ASSERT_TRUE(w2->baslat());
    EXPECT_FALSE(w2->adimlar().contains(QStringLiteral("frmUser")));
    EXPECT_FALSE(w2->adimlar().contains(QStringLiteral("frmNews")));
    EXPECT_TRUE(w2->adimlar().contains(QStringLiteral("bekle")));
    EXPECT_FALSE(w2->adimlar().contains(QStringLiteral("guncellemeKontrolu")));
    EXPECT_FALSE(core::Ayarlar::chkUpdate());
    EXPECT_TRUE(w2->findChild<QGroupBox*>(QStringLiteral("fraUyarilar"))->isHidden());
    EXPECT_EQ(ikinci.gorulen, QStringList({"frmLogin"}));
    EXPECT_TRUE(regSettings("BackupQuery").isEmpty());
}

TEST_F(FrmMainBaslangic, AUserWithTwoRightsSeesOnlyWhatTheyAllow) {
    // The administrator is written first, so the start finds one and shows no frmUser.
    kullaniciVar(QStringLiteral("mudur"), QStringLiteral("x"), true, QStringLiteral("11111111110"));
    kullaniciVar(QStringLiteral("ali"), QStringLiteral("abc"), false, QStringLiteral("10000001000")); // books, lists
    // A full allowance, so the login is not limited.
    core::girisHakkiYaz(core::girisHakkiTam); // an installation where logins went well
    {
        // The SMS account row the start loads into the sms globals checked below.
        core::sqlAc(QStringLiteral("insert into tbSMSAyar (kno, username, sifre, org) values (?, ?, ?, ?)"), true,
                    {QStringLiteral("77"), QStringLiteral("kutuphane"), QStringLiteral("s1"), QStringLiteral("OKUL")});
    }
    ModalSurucu surucu({{"frmLogin", girisYap(QStringLiteral("ali"), QStringLiteral("abc"))}});
    frmMain* w = anaPencere();
    ASSERT_TRUE(w->baslat());
    EXPECT_FALSE(w->adimlar().contains(QStringLiteral("frmUser")));
    EXPECT_FALSE(w->adimlar().contains(QStringLiteral("bugunPaneli")));
    EXPECT_TRUE(w->findChild<QAbstractButton*>(QStringLiteral("btnOduncGoster(0)"))->isHidden());
    EXPECT_EQ(sms::smsUserName, QStringLiteral("kutuphane"));
    EXPECT_EQ(sms::smsKno, QStringLiteral("77"));
    EXPECT_EQ(sms::smsSifre, QStringLiteral("s1"));
    EXPECT_EQ(sms::smsOriginator, QStringLiteral("OKUL"));

    auto* tab = w->findChild<QTabWidget*>(QStringLiteral("TabMain"));
    // Tab 6 of TabMain is shown to this user.
    EXPECT_TRUE(tab->isTabVisible(6));
    // Names of a toolbar's visible actions in order; hidden ones are left out, so the list is what
    // this user's rights leave.
    auto gorunen = [&](int arac) {
        QStringList l;
        for (QAction* a : w->findChild<QToolBar*>(QStringLiteral("menubars(%1)").arg(arac))->actions())
            if (a->isVisible()) l << a->objectName();
        return l;
    };
    EXPECT_EQ(gorunen(0), QStringList({"kitap", "islemrpr", "kapat"}));
    EXPECT_EQ(gorunen(4), QStringList({"kapat"}));
    EXPECT_EQ(gorunen(5), QStringList({"tkitap", "traf", "excelkitap", "kapat"}));
    auto* tab1 = w->findChild<QTabWidget*>(QStringLiteral("tab1"));
    // The lower panel's first page, which holds txtAyar(0) in the last test, is hidden for this
    // user; the second page is shown.
    EXPECT_FALSE(tab1->isTabVisible(0));
    EXPECT_TRUE(tab1->isTabVisible(1));
    resimKaydet(w, QStringLiteral("frmMain_kullanici.png"));
}

TEST_F(FrmMainBaslangic, ASecondInstanceEndsAtOnce) {
    QLockFile diger(anapencere::kilitDosyasi());
    // The lock file is taken here first, as a running instance would hold it.
    ASSERT_TRUE(diger.tryLock(0));
    ModalSurucu surucu({});
    frmMain* w = anaPencere();
    // baslat returns false with exit code 0: the second instance ends without an error code.
    EXPECT_FALSE(w->baslat());
    EXPECT_EQ(w->cikisKodu(), 0);
    // No "bekle" step: without a restart request the start does not wait for the other instance.
    EXPECT_EQ(w->adimlar(), QStringList({"regKok", "md5Hazirla", "frmSplash", "tekOrnek", "bitir"}));
    // No box and no modal window came up.
    EXPECT_EQ(m_ui->count(), 0);
    EXPECT_TRUE(surucu.gorulen.isEmpty());
    EXPECT_FALSE(QFile::exists(core::Installation::databasePath())); // the database was not touched

    // Once the other instance has ended, a start takes the lock.
    diger.unlock();
    core::Pencereler::sifirla();
    frmMain* w2 = anaPencere();
    // Form_Initialize succeeds once the lock is free.
    EXPECT_TRUE(w2->Form_Initialize());
}

TEST_F(FrmMainBaslangic, RestartRequestsAreHonouredOnlyWithTheirTwin) {
    sahtePencereleriKaydet(); // frmBakim and frmYedek stand-ins
    core::md5Hazirla();
    const QString anahtar = core::istekAnahtari();
    const auto hive = core::Hive::CurrentUser;
    // A request is a value under Repair plus a twin entry, named for the request's kind, that must
    // hold the md5 of that value.
    auto bakimIstegi = [&](const QString& deger, const QString& ikiz) {
        core::regYaz(hive, anahtar, QStringLiteral("Repair"), deger);
        core::regYaz(hive, anahtar, core::istekIkizAdi(core::Istek::Bakim), ikiz);
    };
    auto yeniPencere = [&] {
        core::Pencereler::sifirla();
        sahtePencereleriKaydet();
        acilislar().clear();
        return anaPencere();
    };

    // A wrong twin, a twin of another kind's word, a missing twin: a normal start, the values stay.
    const QList<QPair<QString, QString>> gecersizler = {
        {"1234", core::md5(QStringLiteral("1235"))}, {"1234", QString()}, {"", core::md5(QString())}};
    // Each invalid pair gives a normal start with no frmBakim and no window opened, and leaves
    // Repair as it was; the third pair shows that an empty value is refused even with its matching
    // md5.
    for (const auto& [deger, ikiz] : gecersizler) {
        SCOPED_TRACE(deger.toStdString() + "/" + ikiz.toStdString());
        bakimIstegi(deger, ikiz);
        frmMain* w = yeniPencere();
        EXPECT_TRUE(w->Form_Initialize());
        EXPECT_FALSE(w->adimlar().contains(QStringLiteral("frmBakim")));
        EXPECT_EQ(core::regOku(hive, anahtar, QStringLiteral("Repair")), deger);
        EXPECT_TRUE(acilislar().isEmpty());
    }
    // A correct twin under the restore request's name does not make the maintenance request valid;
    // it is deleted so it does not count in the next step.
    core::regYaz(hive, anahtar, QStringLiteral("Repair"), QStringLiteral("1234"));
    core::regYaz(hive, anahtar, core::istekIkizAdi(core::Istek::GeriYukleme),
                 core::md5(QStringLiteral("1234")));
    EXPECT_FALSE(core::istekGecerli(core::Istek::Bakim));
    core::regSil(hive, anahtar, core::istekIkizAdi(core::Istek::GeriYukleme));

    // Both requests valid: maintenance runs before the login and the program ends; the restore waits.
    core::istekYaz(core::Istek::Bakim, 42);
    core::istekYaz(core::Istek::GeriYukleme, 7);
    frmMain* w = yeniPencere();
    EXPECT_FALSE(w->baslat());
    // The first three steps, the same in every start, are not compared.
    EXPECT_EQ(w->adimlar().mid(3), QStringList({"tekOrnek", "frmBakim", "bitir"}));
    ASSERT_EQ(acilislar().size(), 1);
    EXPECT_EQ(acilislar().first().pencere, QStringLiteral("frmBakim"));
    EXPECT_TRUE(acilislar().first().modal);
    // The maintenance request and its twin are erased once honoured.
    EXPECT_TRUE(core::regOku(hive, anahtar, QStringLiteral("Repair")).isEmpty());
    EXPECT_TRUE(core::regOku(hive, anahtar, core::istekIkizAdi(core::Istek::Bakim)).isEmpty());
    // The restore request is kept for the next start, and the database was never created.
    EXPECT_TRUE(core::istekGecerli(core::Istek::GeriYukleme));
    EXPECT_FALSE(QFile::exists(core::Installation::databasePath()));

    // The next start restores: the backup window in its restore mode; the request is its own to delete.
    w = yeniPencere();
    EXPECT_FALSE(w->baslat());
    ASSERT_EQ(acilislar().size(), 1);
    EXPECT_EQ(acilislar().first().pencere, QStringLiteral("frmYedek"));
    EXPECT_EQ(acilislar().first().degiskenler.value("dbgeriyukle"), true);
    EXPECT_TRUE(core::istekGecerli(core::Istek::GeriYukleme));
    EXPECT_FALSE(QFile::exists(core::Installation::databasePath()));
    EXPECT_EQ(m_ui->count(), 0);
}

TEST_F(FrmMainBaslangic, ARequestWaitsForTheEndingProgramsLockAndLeavesTheDatabaseWhenItStaysHeld) {
    sahtePencereleriKaydet();
    core::md5Hazirla();
    core::istekYaz(core::Istek::Bakim, 99);
    QLockFile diger(anapencere::kilitDosyasi());
    ASSERT_TRUE(diger.tryLock(0));

    // The start waits 400 ms for the lock; the elapsed time is checked against 350 ms to leave
    // room for timer granularity.
    frmMain::kilitBeklemesiAyarla(400);
    frmMain* w = anaPencere();
    QElapsedTimer sure;
    sure.start();
    EXPECT_FALSE(w->baslat());
    EXPECT_GE(sure.elapsed(), 350);
    // The lock was still held after the wait: no window opens and the request is kept.
    EXPECT_TRUE(acilislar().isEmpty());
    EXPECT_TRUE(core::istekGecerli(core::Istek::Bakim)); // still there for the next start
    EXPECT_FALSE(QFile::exists(core::Installation::databasePath()));

    // Released while the new start waits: the request is honoured.
    frmMain::kilitBeklemesiAyarla(5000);
    core::Pencereler::sifirla();
    sahtePencereleriKaydet();
    diger.unlock();
    std::atomic<int> tutuldu = 0; // 1: the ending program holds the lock, 2: it could not take it
    // Takes the lock as an ending program would and frees it when kilit is destroyed at the
    // thread's end, about 300 ms later.
    std::thread biten([&] {
        QLockFile kilit(anapencere::kilitDosyasi());
        tutuldu = kilit.tryLock(0) ? 1 : 2;
        QThread::msleep(300);
    });
    // Waits until the thread has tried the lock, so the start below begins while it is held.
    while (tutuldu == 0)
        QThread::msleep(5);
    EXPECT_EQ(tutuldu, 1);
    frmMain* w2 = anaPencere();
    // baslat waits until the lock frees, then honours the request; frmBakim opens and the program
    // ends, so baslat still returns false.
    EXPECT_FALSE(w2->baslat());
    biten.join();
    ASSERT_EQ(acilislar().size(), 1);
    EXPECT_EQ(acilislar().first().pencere, QStringLiteral("frmBakim"));
}

TEST_F(FrmMainBaslangic, OneTimeBackupOfAnOlderVersionsData) {
    struct Cagri {
        QString klasor, ad;
        bool bakimOncesi, otomatik;
    };
    QList<Cagri> cagrilar;
    // Records each call to the backup routine instead of running a backup.
    anapencere::yedekRutinleri().yedekle = [&](const QString& klasor, bool& basarili, bool bakimOncesi,
                                               const QString& ad, bool otomatik) {
        cagrilar.append({klasor, ad, bakimOncesi, otomatik});
        basarili = false; // a failed backup is not tried again
    };
    // news holds an older version's text, which makes the one-time backup due.
    core::regYaz(core::Hive::CurrentUser, ayarAnahtari(), QStringLiteral("news"), QStringLiteral("v.1.4.9"));
    frmMain* w = anaPencere();
    ASSERT_TRUE(w->Form_Initialize());
    // One call, with an empty folder and the given name, neither before maintenance nor automatic.
    ASSERT_EQ(cagrilar.size(), 1);
    EXPECT_EQ(cagrilar[0].klasor, QString());
    EXPECT_EQ(cagrilar[0].ad, QStringLiteral("TXRoduzaviv150OncesiYedek"));
    EXPECT_FALSE(cagrilar[0].bakimOncesi);
    EXPECT_FALSE(cagrilar[0].otomatik);
    // BackupQuery becomes Yes although the backup failed, and that is what keeps the next start
    // from trying again.
    EXPECT_EQ(regSettings("BackupQuery"), QStringLiteral("Yes"));
    EXPECT_TRUE(w->adimlar().contains(QStringLiteral("tekSeferlikYedek")));

    core::Pencereler::sifirla();
    EXPECT_TRUE(anaPencere()->Form_Initialize());
    EXPECT_EQ(cagrilar.size(), 1); // the next start makes none
}

TEST(BakimHatirlatmasi, RemindsWhenTheLastBackupIsTooFarPastTheLastMaintenance) {
    QTemporaryDir ev;
    // The registry is kept in a file in the temporary folder for this test only; the store path
    // and regKok are reset at its end.
    platform::Registry::setStorePath(ev.filePath(QStringLiteral("r.conf")));
    core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
    const QString anahtar = QStringLiteral("Tarvex\\Rorovuvav\\Yedekleme");
    const auto hive = core::Hive::CurrentUser;
    const QDate bugun(2024, 5, 6);
    // The day numbers below are on gunNumarasi's scale, where 1 January 2000 is 36526.
    EXPECT_EQ(anapencere::gunNumarasi(QDate(2000, 1, 1)), 36526);

    struct Durum {
        int repair, sonraki, gun;
        bool hatirlatir;
        int yeniSonraki;
    };
    // A reminder comes when Day minus Repair is more than Next Repair, and Next Repair then grows
    // by 10: 45031 - 45000 = 31 > 30 gives 40, and 45045 - 45000 = 45 > 40 gives 50; Day 0 means
    // no backup yet.
    const Durum durumlar[] = {
        {45000, 30, 0, false, 30},     // no backup yet
        {45000, 30, 45030, false, 30}, // 30 days: not more than 30
        {45000, 30, 45031, true, 40},  // 31 days
        {45000, 40, 45045, true, 50},
    };
    for (const Durum& d : durumlar) {
        // The trace shows the index of the failing case.
        SCOPED_TRACE(&d - durumlar);
        // A fresh recorder for each case, so count() holds only this case's boxes.
        platform::UiKaydedici ui;
        core::regSayiYaz(hive, anahtar, QStringLiteral("Repair"), d.repair);
        core::regSayiYaz(hive, anahtar, QStringLiteral("Next Repair"), d.sonraki);
        core::regSayiYaz(hive, anahtar, QStringLiteral("Day"), d.gun);
        EXPECT_EQ(anapencere::bakimHatirlatmasi(bugun), d.hatirlatir);
        EXPECT_EQ(core::regSayiOku(hive, anahtar, QStringLiteral("Next Repair")), d.yeniSonraki);
        ASSERT_EQ(ui.count(), d.hatirlatir ? 1 : 0);
        if (d.hatirlatir) {
            EXPECT_EQ(ui.last().title, Ui::applicationTitle());
            EXPECT_EQ(ui.last().icon, Ui::Icon::Information);
            EXPECT_EQ(ui.last().text, anapencere::bakimHatirlatmaMetni());
        }
    }
    // Never set: today and 30, no reminder.
    platform::UiKaydedici ui;
    // Deleting the key removes all three values.
    platform::Registry::deleteKey(hive, anahtar);
    EXPECT_FALSE(anapencere::bakimHatirlatmasi(bugun));
    EXPECT_EQ(core::regSayiOku(hive, anahtar, QStringLiteral("Repair")), anapencere::gunNumarasi(bugun));
    EXPECT_EQ(core::regSayiOku(hive, anahtar, QStringLiteral("Next Repair")), 30);
    platform::Registry::setStorePath(QString());
    core::regKok.clear();
}

TEST_F(FrmMainBaslangic, CancellingTheLoginRunsTheShutDownAndEnds) {
    kullaniciVar(QStringLiteral("ali"), QStringLiteral("abc"), true, QStringLiteral("11111111110"));
    int cikisYedekleri = 0;
    // Counts exit backups instead of running one.
    anapencere::yedekRutinleri().cikisYedegi = [&] { ++cikisYedekleri; };
    ModalSurucu surucu({{"frmLogin", [](QWidget* w) { static_cast<frmLogin*>(w)->cmdCancel_Click(); }}});
    frmMain* w = anaPencere();
    EXPECT_FALSE(w->baslat());
    // The last two steps are the login window and the end.
    EXPECT_EQ(w->adimlar().mid(w->adimlar().size() - 2), QStringList({"frmLogin", "bitir"}));
    // Cancelling runs the shut-down, whose exit backup runs once.
    EXPECT_EQ(cikisYedekleri, 1);
    // No user is left logged in.
    EXPECT_EQ(core::kullaniciId, 0);
}

TEST_F(FrmMainBaslangic, LeavingTheFirstAdministratorWindowWithoutSavingEnds) {
    // Rejects the first-administrator window as a user closing it would.
    ModalSurucu surucu({{"frmUser", [](QWidget* w) { static_cast<QDialog*>(w)->reject(); }}});
    frmMain* w = anaPencere();
    EXPECT_FALSE(w->baslat());
    EXPECT_EQ(w->adimlar().mid(w->adimlar().size() - 2), QStringList({"frmUser", "bitir"}));
    EXPECT_EQ(surucu.gorulen, QStringList({"frmUser"}));
    EXPECT_EQ(core::girisHakkiOku(), core::girisHakkiTam); // set before the window, as a good login does
}

TEST_F(FrmMainBaslangic, ShutDownAsksBeforeTurningTheComputerOffAndRunsTheBackupOnExitOnce) {
    // The installation's shutdown command.
    platform::IniFile ini(core::Installation::settingsPath());
    // The installation's settings file is loaded, given the shutdown command and saved; init runs
    // again so the installation reads the new value.
    ASSERT_TRUE(ini.load());
    ini.setValue(QStringLiteral("Kurulum"), QStringLiteral("KapatmaKomutu"),
                 QStringLiteral("/bin/echo kapat \"simdi ol\""));
    ASSERT_TRUE(ini.save());
    core::Installation::init(m_ev);
    int cikisYedekleri = 0;
    anapencere::yedekRutinleri().cikisYedegi = [&] { ++cikisYedekleri; };
    frmMain* w = anaPencere();

    w->prgKapat(); // the setting is off: no question
    // The first prgKapat runs the exit backup once and asks nothing.
    EXPECT_EQ(cikisYedekleri, 1);
    EXPECT_EQ(m_ui->count(), 0);

    // With chkKapat on, prgKapat asks before shutting the computer down; the recorded answer is
    // No.
    ayarIsaretle(w, "chkKapat");
    m_ui->answerButton(Ui::No);
    w->prgKapat(); // a second unload of the same load: no second backup
    EXPECT_EQ(cikisYedekleri, 1);
    // Only the question was shown, and after No no program is started.
    ASSERT_EQ(m_ui->count(), 1);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Bilgisayarınız Kapatılacak.Devam etmek istiyormusunuz?\r\n"
                                                "Bilgisayarı ve Programı kapatman için EVET\r\n"
                                                "Bilgisayarı kapatmadan programı kapatmak için HAYIR ı seçiniz"));
    EXPECT_EQ(m_ui->last().icon, Ui::Icon::Question);
    EXPECT_EQ(m_ui->last().title, QStringLiteral("Tarvex Rorovuvav Zelta"));
    EXPECT_TRUE(m_ui->requests(Ui::Kind::StartProgram).isEmpty());

    // With Yes, kapatCtrl starts the command; the quoted "simdi ol" stays one argument.
    m_ui->answerButton(Ui::Yes);
    w->kapatCtrl();
    const auto baslatmalar = m_ui->requests(Ui::Kind::StartProgram);
    ASSERT_EQ(baslatmalar.size(), 1);
    EXPECT_EQ(baslatmalar[0].target, QStringLiteral("/bin/echo"));
    EXPECT_EQ(baslatmalar[0].arguments, QStringList({"kapat", "simdi ol"}));

    // Closing the window runs the exit routine and ends the program.
    m_ui->clear();
    m_ui->answerButton(Ui::No);
    w->show();
    w->close();
    // One program end, from closing the window.
    EXPECT_EQ(m_bitirmeler, 1);
    EXPECT_EQ(m_ui->requests(Ui::Kind::Message).size(), 1);
}

TEST_F(FrmMainBaslangic, TheLowerPanelRaisesOnTheSettingsAndOnTodaysListsFilledByTheStart) {
    kullaniciVar(QStringLiteral("mudur"), QStringLiteral("x"), true, QStringLiteral("11111111110"));
    // Every loan date is counted from the fixture's day.
    const QDate bugun = platform::Clock::today();
    // Opens a connection for each statement; the values in p fill the ? marks in order.
    auto calistir = [](const QString& sql, const QVariantList& p = {}) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.execute(sql, p);
    };
    calistir(
        QStringLiteral("insert into uye (numara, ad, soyadi, sinif, silindi) values ('101','Ali','Kaya','5A',false)"));
    calistir(QStringLiteral(
        "insert into uye (numara, ad, soyadi, sinif, silindi) values ('102','Ayşe','Demir','6B',false)"));
    calistir(QStringLiteral("insert into kitap (barkod, adi, yazari, dolap, silindi) values "
                            "('1001','Çalıkuşu','Reşat Nuri Güntekin','D1',false)"));
    calistir(QStringLiteral("insert into kitap (barkod, adi, yazari, dolap, silindi) values "
                            "('1002','Küçük Prens','Antoine de Saint-Exupéry','D2',false)"));
    // Due in 15 days for each copy that is out; copies on the shelf get a null due date.
    const QDate vade = bugun.addDays(15);
    // Copies 1 and 2 of the first title, copy 3 of the second.
    for (const auto& [kitap, kod, odunc] : {std::tuple{1, "1", true}, {1, "2", false}, {2, "1", true}})
        calistir(
            QStringLiteral("insert into kodlist (kitapId, kodnum, odunc, gelecek, silindi) values (?, ?, ?, ?, false)"),
            {kitap, QString::fromLatin1(kod), odunc, odunc ? QVariant(vade) : QVariant()});
    // A returned loan gets no due date and today as its return day; a loan still out gets vade and
    // no return day.
    auto odunc = [&](int kopya, int uye, const QVariant& verilis, bool geldi) {
        calistir(
            QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, alinma, veren) "
                           "values (?, ?, ?, ?, ?, ?, 'mudur')"),
            {kopya, uye, verilis, geldi ? QVariant() : QVariant(vade), geldi, geldi ? QVariant(bugun) : QVariant()});
    };
    odunc(1, 1, bugun, false);            // lent today, out
    odunc(2, 2, bugun.addDays(-9), true); // returned today

    // Only the login is answered, as the administrator written above.
    ModalSurucu surucu({{"frmLogin", girisYap(QStringLiteral("mudur"), QStringLiteral("x"))}});
    frmMain* w = anaPencere();
    ASSERT_TRUE(w->baslat());
    w->show();
    QApplication::processEvents();
    auto* tab1 = w->findChild<QTabWidget*>(QStringLiteral("tab1"));
    auto* btnGizle = w->findChild<QToolButton*>(QStringLiteral("btnGizle"));
    // lblInfo(0) and lblInfo(1) are the counters of the lent list and of the members list.
    auto sayac = [&](int i) { return w->findChild<QLabel*>(QStringLiteral("lblInfo(%1)").arg(i))->text(); };
    auto satirlar = [&](const char* izgara) {
        return w->findChild<QTableView*>(QString::fromLatin1(izgara))->model()->rowCount();
    };
    // Today's lists as the start left them.
    EXPECT_EQ(sayac(0), QStringLiteral("Bügün 1 Adet Kitap Ödünç Verildi"));
    EXPECT_EQ(sayac(1), QStringLiteral("Bügün 1 Kişiye Kitap Ödünç Verildi"));
    EXPECT_EQ(satirlar("gridKitaplar(1)"), 1);

    // A loan made after the start: raising the panel refreshes the lists.
    odunc(3, 2, bugun, false);
    const char* resimler[] = {"frmMain_ayarlar.png", "frmMain_bugun1.png", "frmMain_bugun2.png", "frmMain_bugun3.png"};
    // Ctrl+1 to Ctrl+4 raise the lower panel on pages 0 to 3; btnGizle is visible only while the
    // panel is up.
    for (int sayfa = 0; sayfa < 4; ++sayfa) {
        SCOPED_TRACE(sayfa);
        // Cleared before each shortcut, since the main window's key handling reads it.
        w->tusIslendi = false;
        w->findChild<QTabWidget*>(QStringLiteral("TabMain"))->setFocus();
        // Sent to the window handle so the shortcut goes through the window as a user's key would.
        QTest::keyClick(w->windowHandle(), static_cast<Qt::Key>(Qt::Key_1 + sayfa), Qt::ControlModifier);
        EXPECT_EQ(w->tab1Top(), frmMain::panelYukari);
        EXPECT_EQ(tab1->currentIndex(), sayfa);
        EXPECT_TRUE(btnGizle->isVisible());
        if (sayfa == 0) {
            // On the settings page the focus lands on its first box.
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtAyar(0)"));
        }
        resimKaydet(w, QString::fromLatin1(resimler[sayfa]));
        btnGizle->click();
        EXPECT_EQ(w->tab1Top(), frmMain::panelAsagi);
        EXPECT_FALSE(btnGizle->isVisible());
    }
    // Copies 1 and 3 lent today give 2 on both counters, and the two members who took them give 2
    // rows in gridAlanlar.
    EXPECT_EQ(sayac(0), QStringLiteral("Bügün 2 Adet Kitap Ödünç Verildi"));
    EXPECT_EQ(sayac(1), QStringLiteral("Bügün 2 Kişiye Kitap Ödünç Verildi"));
    EXPECT_EQ(satirlar("gridAlanlar"), 2);
    // No message box came up during the start or the shortcuts.
    EXPECT_EQ(m_ui->requests(Ui::Kind::Message).size(), 0);
}
