// The start-up road and the shut-down of the main window.
#include "core/ayarlar.h"
#include "core/frmlogin.h"
#include "core/frmuser.h"
#include "core/giris.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/md5.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/schemaupgrade.h"
#include "core/veritabani.h"
#include "mainwindow/ayarpaneli.h"
#include "mainwindow/ayarsayfasi.h"
#include "mainwindow/baslangic.h"
#include "mainwindow/bugunlisteleri.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/frmsplash.h"
#include "mainwindow/gelecekpaneli.h"
#include "mainwindow/guncelleme.h"
#include "mainwindow/pencerearaclari.h"
#include "sms/smshesabi.h"
#include "mainwindow/uyaripaneli.h"
#include "core/yenidenbaslatma.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"
#include "reports/desiniflist.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>

namespace {

int& kilitBeklemesi() {
    static int ms = 5000;
    return ms;
}

void bekle(int milisaniye) {
    QElapsedTimer sayac;
    sayac.start();
    while (sayac.elapsed() < milisaniye) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

} // namespace

void frmMain::kilitBeklemesiAyarla(int milisaniye) {
    kilitBeklemesi() = milisaniye;
}

void frmMain::adim(const QString& ad) {
    m_adimlar.append(ad);
}

void frmMain::bitir(int kod) {
    m_cikisKodu = kod;
    adim(QStringLiteral("bitir"));
    if (m_splash) {
        m_splash->close();
        delete m_splash.data();
    }
}

bool frmMain::baslat() {
    return Form_Initialize() && Form_Load();
}

bool frmMain::Form_Initialize() {
    core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
    adim(QStringLiteral("regKok"));
    core::md5Hazirla();
    adim(QStringLiteral("md5Hazirla"));
    if (!m_splash) m_splash = new frmSplash;
    m_splash->show();
    adim(QStringLiteral("frmSplash"));

    // Single instance, before anything honours a request or touches the database. A start with a valid
    // restart request was started by a program that is still ending: it waits a few seconds for its lock.
    const bool istekVar =
        core::istekGecerli(core::Istek::Bakim) || core::istekGecerli(core::Istek::GeriYukleme);
    QString kilitHatasi;
    m_kilit = anapencere::tekOrnekKilidi(istekVar ? kilitBeklemesi() : 0, &kilitHatasi);
    adim(QStringLiteral("tekOrnek"));
    if (!m_kilit && !kilitHatasi.isEmpty()) {
        // Not another instance: the data folder cannot be written.
        if (m_splash) m_splash->hide();
        platform::Ui::message(QString(), kilitHatasi, platform::Ui::Ok, platform::Ui::Icon::Critical);
        bitir(1);
        return false;
    }
    if (!m_kilit) {
        QApplication::processEvents();
        bitir(0);
        return false;
    }

    if (anapencere::tekSeferlikYedekGerekli() && anapencere::tekSeferlikYedekAl())
        adim(QStringLiteral("tekSeferlikYedek"));

    // A maintenance request: the maintenance window runs before the login, then the program ends.
    if (core::istekGecerli(core::Istek::Bakim)) {
        if (QWidget* bakim = core::Pencereler::pencere(QStringLiteral("frmBakim"))) {
            core::istekSil(core::Istek::Bakim);
            adim(QStringLiteral("frmBakim"));
            if (m_splash) m_splash->hide();
            anapencere::modalGoster(bakim);
            bitir(0);
            return false;
        }
        // Call point: the maintenance window of the backup subsystem. Until it is registered the request stays
        // and the start goes on.
        adim(QStringLiteral("frmBakim:yok"));
    }
    // A restore request: the backup window restores in its restore mode and deletes the request itself.
    if (core::istekGecerli(core::Istek::GeriYukleme)) {
        if (QWidget* yedek = core::Pencereler::pencere(QStringLiteral("frmYedek"))) {
            anapencere::degiskenAyarla(yedek, QStringLiteral("dbgeriyukle"), true);
            adim(QStringLiteral("frmYedek"));
            if (m_splash) m_splash->hide();
            anapencere::modalGoster(yedek);
            bitir(0);
            return false;
        }
        adim(QStringLiteral("frmYedek:yok"));
    }

    uyariduzenle();
    adim(QStringLiteral("uyariduzenle"));
    return true;
}

bool frmMain::Form_Load() {
    core::md5Hazirla();
    adim(QStringLiteral("md5Hazirla"));

    // The supplied database, made with the whole current schema when it is missing.
    const QString hata = anapencere::veritabaniOlustur();
    adim(QStringLiteral("veritabani"));
    if (!hata.isEmpty()) {
        if (m_splash) m_splash->hide();
        platform::Ui::message(QString(), hata, platform::Ui::Ok, platform::Ui::Icon::Critical);
        bitir(1);
        return false;
    }

    yukle();
    adim(QStringLiteral("yukle"));

    for (const QString& anahtar : core::baslangicAnahtarlari()) {
        veritabaniGuncelleme(anahtar);
        adim(QStringLiteral("veritabaniGuncelleme:") + anahtar);
    }

    if (core::Ayarlar::chkUpdate()) {
        adim(QStringLiteral("guncellemeKontrolu"));
        const bool guncelle = anapencere::guncellemeKontrolu([this] {
            if (m_splash) m_splash->hide();
        });
        if (guncelle) {
            // The updater runs: the main window closes (its shut-down road runs) and the program ends.
            prgKapat();
            bitir(0);
            return false;
        }
    } else {
        QApplication::processEvents();
        bekle(500);
        QApplication::processEvents();
        adim(QStringLiteral("bekle"));
    }

    if (m_splash) {
        m_splash->close();
        delete m_splash.data();
    }
    adim(QStringLiteral("frmSplash:kapat"));

    tab1TopAyarla(panelAsagi);
    if (QScreen* ekran = QGuiApplication::primaryScreen())
        move((ekran->availableGeometry().width() - width()) / 2, y());
    adim(QStringLiteral("tab1:asagi"));

    // No live administrator: the user window in its first-administrator mode.
    long yoneticiSayisi = -1;
    core::sqlAc(QStringLiteral("select count(*) as sayi from tbuser where yonetici=true and silindi=false"), false);
    try {
        yoneticiSayisi = core::ortakRs1().value(QStringLiteral("sayi")).toLongLong();
    } catch (const db::DbError&) {
        yoneticiSayisi = -1;
    }
    core::baglantiKapat(1);
    adim(QStringLiteral("yoneticiSayisi"));
    if (yoneticiSayisi < 0) {
        // The users table cannot be read: nothing after this step could work.
        platform::Ui::message(QStringLiteral("Hata"),
                              QStringLiteral("Veritabanı okunamadı:\n%1").arg(core::Installation::databasePath()),
                              platform::Ui::Ok, platform::Ui::Icon::Critical);
        bitir(1);
        return false;
    }
    if (yoneticiSayisi == 0) {
        core::girisHakkiYaz(core::girisHakkiTam);
        platform::Ui::message(core::programBasligi(),
                              QStringLiteral("Programda Yönetici Yetkilerine Sahip Kullanıcı Bulunamadı.\r\n"
                                             "Lütfen Yeni Bir Kullanıcı Tanımlayınız"),
                              platform::Ui::Ok, platform::Ui::Icon::Warning);
        adim(QStringLiteral("frmUser"));
        auto* kullanici = core::Pencereler::pencere<frmUser>(QStringLiteral("frmUser"));
        if (!kullanici) {
            bitir(0);
            return false;
        }
        kullanici->btnKapat = true;
        if (auto* chkAdmin = kullanici->findChild<QCheckBox*>(QStringLiteral("chkAdmin"))) chkAdmin->setChecked(true);
        anapencere::modalGoster(kullanici);
        if (kullanici->btnKapat) {
            // Closed without saving an administrator. Its "kapat" closes the main window first.
            if (kullanici->anaPencereKapatilsin) prgKapat();
            bitir(0);
            return false;
        }
    }

    // The data environment of the grouped reports takes the program's connection string; it opens at the first
    // grouped printing.
    raporlar::deSinifList().setCnnUyeConnectionString(core::baglantiCumlesi());
    adim(QStringLiteral("deSinifList"));

    auto* giris = core::Pencereler::pencere<frmLogin>(QStringLiteral("frmLogin"));
    adim(QStringLiteral("frmLogin"));
    if (!giris) {
        bitir(0);
        return false;
    }
    giris->formkapat = true;
    anapencere::modalGoster(giris);
    if (giris->formkapat) {
        // Cancelling the login closes the main window (its shut-down road runs) and ends the program.
        prgKapat();
        bitir(0);
        return false;
    }

    cikisYedegiAlindi = false;
    adim(QStringLiteral("cikisYedegiAlindi"));

    sms::smsHesabiYukle(adoSMS);
    adim(QStringLiteral("smsHesabi"));

    tusIslendi = false;
    adim(QStringLiteral("tusIslendi"));

    Listeler();
    adim(QStringLiteral("Listeler"));
    Yetkilendirme();
    adim(QStringLiteral("Yetkilendirme"));
    TabMain->setCurrentIndex(0);
    TabMain->setFocus(); // the keys belong to the window's shortcuts, not to the quick-search box
    adim(QStringLiteral("TabMain:0"));

    // What's new, once per new version and user.
    const QString surum = surumMetni();
    setProperty("Tag", surum);
    const QString ayarAnahtari = core::regKok + QStringLiteral("\\Settings");
    if (surum != core::regOku(core::Hive::CurrentUser, ayarAnahtari, QStringLiteral("news"))) {
        core::regYaz(core::Hive::CurrentUser, ayarAnahtari, QStringLiteral("news"), surum);
        adim(QStringLiteral("frmNews"));
        if (QWidget* yenilikler = core::Pencereler::pencere(QStringLiteral("frmNews")))
            anapencere::modalGoster(yenilikler);
    }

    setWindowTitle(QStringLiteral("Tarvex Rorovuvav V.%1.%2.%3")
                       .arg(TARVEX_VERSION_MAJOR)
                       .arg(TARVEX_VERSION_MINOR)
                       .arg(TARVEX_VERSION_PATCH));
    lblversion->setText(surum);
    adim(QStringLiteral("baslik"));

    anapencere::bakimHatirlatmasi(platform::Clock::today());
    adim(QStringLiteral("bakimHatirlatmasi"));

    // The due-today panel, for users who may take books back.
    if (core::kullaniciYetki[2] || core::yoneticiMi) {
        m_gelecek->hazirla();
        katmanla();
        adim(QStringLiteral("bugunPaneli"));
    }
    return true;
}

// --- Shut-down ----------------------------------------------------------------------------------------------

void frmMain::closeEvent(QCloseEvent* olay) {
    // Closing the main window is never refused; its unload runs the exit routine and the program ends.
    olay->accept();
    prgKapat();
    programiBitir();
}

void frmMain::prgKapat() {
    if (!cikisYedegiAlindi) {
        // Call point: the scheduled backup on exit of the backup subsystem.
        if (const auto& cikisYedegi = anapencere::yedekRutinleri().cikisYedegi) cikisYedegi();
        cikisYedegiAlindi = true;
    }
    kapatCtrl();
}

void frmMain::kapatCtrl() {
    if (!core::Ayarlar::chkKapat()) return;
    const auto cevap =
        platform::Ui::message(core::programBasligi(),
                              QStringLiteral("Bilgisayarınız Kapatılacak.Devam etmek istiyormusunuz?\r\n"
                                             "Bilgisayarı ve Programı kapatman için EVET\r\n"
                                             "Bilgisayarı kapatmadan programı kapatmak için HAYIR ı seçiniz"),
                              platform::Ui::Yes | platform::Ui::No, platform::Ui::Icon::Question);
    if (cevap == platform::Ui::No) return;
    // The installation's shutdown command, split into the program and its arguments; never through a shell.
    QStringList parcalar = QProcess::splitCommand(core::Installation::shutdownCommand());
    if (parcalar.isEmpty()) return;
    QString program = parcalar.takeFirst();
    if (!QFileInfo(program).isAbsolute()) program = QStandardPaths::findExecutable(program);
    if (program.isEmpty()) return;
    platform::Ui::startProgram(program, parcalar);
}

// --- The lower panel ----------------------------------------------------------------------------------------

void frmMain::goster(bool gizle) {
    if (gizle) {
        anapencere::altPanelGizle(tab1, btnGizle);
    } else {
        // Raising also puts the focus into the first settings box and refreshes today's lists.
        anapencere::altPanelKaldir(tab1, btnGizle);
        katmanla();
    }
}

void frmMain::panelSayfasindaKaldir(int sayfa) {
    // A page the user's rights hide stays hidden: the panel then rises on the page it shows.
    if (tab1->isTabVisible(sayfa)) tab1->setCurrentIndex(sayfa);
    if (panelIndirilmis()) goster(false);
}

void frmMain::btnGizle_Click() {
    anapencere::altPanelIndir(tab1, btnGizle);
}

// --- The home page ------------------------------------------------------------------------------------------

void frmMain::yukle() {
    m_ayarlar->yukle();
}

bool frmMain::kaydet() {
    return m_ayarlar->kaydet();
}

void frmMain::Listeler() {
    m_bugun->Listeler();
}

void frmMain::yenile() {
    m_bugun->yenile();
}

void frmMain::uyariduzenle() {
    m_uyarilar->uyariduzenle();
}

void frmMain::grid() {
    m_gelecek->grid();
}
