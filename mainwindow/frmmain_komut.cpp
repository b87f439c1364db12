// The command dispatcher of the main window and the rights on its commands.
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "mainwindow/ayarsayfasi.h"
#include "mainwindow/bugunlisteleri.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/guncelleme.h"
#include "mainwindow/komuttablosu.h"
#include "mainwindow/pencerearaclari.h"
#include "core/yenidenbaslatma.h"
#include "platform/clock/clock.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QDateEdit>
#include <QFrame>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QToolBar>

void frmMain::komutCalistir(const QString& anahtar) {
    if (anapencere::pencereKomutu(anahtar)) {
        pencereAc(anahtar);
        return;
    }
    if (anahtar == barKey(8)) { // "ayar"
        ayarKomutu();
    } else if (anahtar == barKey(12)) { // "yardim"
        core::yardimAc(QStringLiteral("anasayfa"));
    } else if (anahtar == barKey(1)) { // "kapat"
        prgKapat();
        programiBitir();
    } else if (anahtar == QLatin1String("gizle")) {
        barkodMenusuGizle();
    } else if (anahtar == QLatin1String("bakim")) {
        bakimYenidenBaslat();
    }
    // Every other key ("liste", "kullanici", "donem", "barkod", "kitapKart", "uyeKarti", "kurumtnm", the keys
    // of hidden buttons) does nothing.
}

bool frmMain::pencereAc(const QString& anahtar) {
    const anapencere::PencereKomutu* komut = anapencere::pencereKomutu(anahtar);
    if (!komut) return false;
    QWidget* pencere = core::Pencereler::pencere(komut->pencere);
    if (!pencere) return false; // the window's subsystem has not registered it yet
    if (!komut->degisken.isEmpty()) anapencere::degiskenAyarla(pencere, komut->degisken, komut->deger);
    if (komut->modal) {
        anapencere::modalGoster(pencere);
    } else {
        // The window shows the main window again when it closes.
        pencere->show();
        pencere->activateWindow();
        hide();
    }
    return true;
}

void frmMain::ayarKomutu() {
    // The two dates are defaults for a settings table that does not hold them yet: the load below replaces
    // either one that has a stored value.
    m_ayarlar->chkDtDonem(10)->setDate(platform::Clock::today());
    QDateEdit* bitis = m_ayarlar->chkDtDonem(11);
    bitis->setDate(bitis->date().addMonths(12));
    yukle();
    panelSayfasindaKaldir(0);
}

void frmMain::bakimYenidenBaslat() {
    const auto cevap = platform::Ui::message(
        core::programBasligi(),
        QStringLiteral("Veritabanı bakım ve onarım işleminiz için programınızın yeniden başlatılacak.\r\n"
                       "Devam etmek istiyormununuz?"),
        platform::Ui::Yes | platform::Ui::No, platform::Ui::Icon::Critical);
    if (cevap != platform::Ui::Yes) return;
    const int sayi = static_cast<int>(QRandomGenerator::global()->bounded(10000));
    core::istekYaz(core::Istek::Bakim, sayi);
    core::baslatBetigiYaz();
    benicalistir();
    // The exit routine does not run: no backup on exit, no shut-down question.
    programiBitir();
}

void frmMain::benicalistir() {
    core::baslatBetiginiCalistir();
}

void frmMain::smsMenuler(bool) {}

void frmMain::programiBitir() {
    core::programiHemenBitir();
}

bool frmMain::hak(int slot) const {
    return core::yoneticiMi || (slot >= 0 && slot < static_cast<int>(core::kullaniciYetki.size()) &&
                                core::kullaniciYetki[static_cast<size_t>(slot)]);
}

void frmMain::Yetkilendirme() {
    const auto& yetki = core::kullaniciYetki;
    // 1. "Liste ve Raporlar[7]"; 2. "SMS[8]" for nobody.
    TabMain->setTabVisible(6, hak(7));
    TabMain->setTabVisible(7, false);
    // 3. The buttons.
    for (const anapencere::DugmeYetkisi& kural : anapencere::dugmeYetkileri()) {
        QToolBar* cubuk = menubars[kural.arac];
        if (!cubuk) continue;
        if (auto* eylem = cubuk->findChild<QAction*>(kural.anahtar, Qt::FindDirectChildrenOnly))
            eylem->setVisible(kural.slot < 0 ? core::yoneticiMi : hak(kural.slot));
    }
    // 4. to 6. The lower panel follows the slots alone (the login has set them for an administrator).
    if (!yetki[6] && !yetki[7]) {
        tab1->hide();
        return;
    }
    tab1->show();
    tab1->setTabVisible(0, yetki[6]);
    for (int i = 1; i <= 3; ++i)
        tab1->setTabVisible(i, yetki[7]);
    auto eylem = [this](int tur, const char* anahtar) {
        return m_bugun->sayfa(tur)->toolform()->findChild<QAction*>(QString::fromLatin1(anahtar),
                                                                    Qt::FindDirectChildrenOnly);
    };
    for (int tur = BugunListesi::Verilen; tur <= BugunListesi::Alinan; ++tur)
        if (QAction* yazdir = eylem(tur, "yazdir")) yazdir->setVisible(yetki[8]);
    if (QAction* iptal = eylem(BugunListesi::Alinan, "iptal")) iptal->setVisible(yetki[2]);
}
