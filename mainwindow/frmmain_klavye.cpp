// The keyboard shortcuts of the main window. The window previews every key pressed in it: its handlers run
// before the control with the focus receives the key; a key they did not act on goes on to that control.
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/gelecekpaneli.h"
#include "mainwindow/hizliarama.h"
#include "mainwindow/komuttablosu.h"
#include "platform/ui/acilirpencere.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QToolBar>
#include <QWindow>

namespace {

// How long a key is held before the keyboard repeats it, at the least (desktops set 200 ms to 1 s), in ms.
constexpr ulong kTekrarGecikmesi = 200;

} // namespace

// The platform marks a held key's repeats, but now and then leaves one unmarked, with the release before it (the
// X11 platform tells a repeat by the press already waiting behind the release). The two carry one moment, a while
// after the key went down; a fresh press after letting go never does.
void frmMain::escBirakildi(const QKeyEvent& tus) {
    if (tus.isAutoRepeat()) {
        m_escBasili = true;
        return;
    }
    const bool tekrarGibi = m_escBasili && tus.timestamp() >= m_escBasilma + kTekrarGecikmesi;
    m_escTekrarBirakilma = tekrarGibi ? tus.timestamp() : 0;
    m_escBasili = false;
}

bool frmMain::escTekrari(const QKeyEvent& tus) {
    const bool tekrar = tus.isAutoRepeat() || (m_escTekrarBirakilma != 0 && tus.timestamp() == m_escTekrarBirakilma);
    if (!tekrar) m_escBasilma = tus.timestamp();
    m_escBasili = true;
    return tekrar;
}

bool frmMain::eventFilter(QObject* nesne, QEvent* olay) {
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyRelease && nesne == m_tusPenceresi) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if (tus->key() == Qt::Key_Escape) escBirakildi(*tus);
    }
    if (olay->type() == QEvent::KeyPress && nesne == m_tusPenceresi) {
        // The platform hands each press to the window once, before any control; a control that does not take it
        // passes it on to its parents, so the handlers look at it here and nowhere else. A press they acted on ends
        // here; any other goes on to the control with the focus (a letter typed into a box, a swallowed key).
        auto* tus = static_cast<QKeyEvent*>(olay);
        bool etti = Form_KeyDown(tus->key(), tus->modifiers());
        int karakter = 0;
        if (tus->key() == Qt::Key_Escape) {
            // A held Esc belongs to what its first press did (the panel lowered, a window closed): its repeats
            // close nothing more and never end the program.
            if (!escTekrari(*tus)) karakter = 27;
        } else if (!tus->text().isEmpty()) {
            karakter = tus->text().at(0).unicode();
        }
        if (karakter && Form_KeyPress(karakter)) etti = true;
        if (etti) olay->accept();
        return etti;
    }
    return QMainWindow::eventFilter(nesne, olay);
}

void frmMain::showEvent(QShowEvent* olay) {
    QMainWindow::showEvent(olay);
    // The platform window exists from the first showing; it is made anew only when the window's kind changes.
    if (QWindow* pencere = windowHandle(); pencere && pencere != m_tusPenceresi) {
        if (m_tusPenceresi) m_tusPenceresi->removeEventFilter(this);
        m_tusPenceresi = pencere;
        pencere->installEventFilter(this);
    }
}

bool frmMain::Form_KeyDown(int tus, Qt::KeyboardModifiers degistiriciler) {
    if (tusIslendi) {
        tusIslendi = false;
        return false;
    }
    const Qt::KeyboardModifiers d =
        degistiriciler & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool ctrl = d == Qt::ControlModifier;
    if (d != Qt::NoModifier && !ctrl) return false;
    // The flag keeps the typed character of a letter or digit shortcut out of the focused box. A function key, alone
    // or with Ctrl, types no character: nothing of its keystroke is left to swallow, and the next key acts.
    const bool fonksiyonTusu = tus >= Qt::Key_F1 && tus <= Qt::Key_F35;

    // A shortcut whose tests fail stops the handler at once.
    auto calistir = [this, fonksiyonTusu](const anapencere::Kisayol& k) -> bool {
        using T = anapencere::Kisayol::Test;
        bool gecti = true;
        switch (k.test) {
        case T::Yok:
            break;
        case T::Slot:
            gecti = hak(k.slot);
            break;
        case T::Yonetici:
            gecti = core::yoneticiMi;
            break;
        case T::Tab1Sayfa:
            gecti = tab1->isTabVisible(k.sayfa);
            break;
        case T::PanelUstte:
            gecti = tab1Top() <= panelYukari;
            break;
        }
        if (!gecti) return false;
        if (!k.gec && !fonksiyonTusu) tusIslendi = true;
        if (k.panelTesti && panelKaldirilmis()) return false;
        if (k.gec && !fonksiyonTusu) tusIslendi = true;
        kisayolEylemi(k.eylem);
        return true;
    };

    bool etti = false;
    if (ctrl) {
        if (const anapencere::Kisayol* k = anapencere::kisayol(tus, true)) {
            if (!calistir(*k)) return false;
            etti = true;
        }
    } else {
        if (fonksiyonTusu) {
            if (const anapencere::Kisayol* k = anapencere::kisayol(tus, false)) {
                if (!calistir(*k)) return false;
                etti = true;
            }
        }
        // Letters and digits belong to the quick-search box while it has the focus.
        if (m_hizli->txtAra()->hasFocus()) return etti;
        if (!fonksiyonTusu) {
            if (const anapencere::Kisayol* k = anapencere::kisayol(tus, false)) {
                if (!calistir(*k)) return false;
                etti = true;
            }
        }
    }
    QApplication::processEvents();
    return etti;
}

void frmMain::kisayolEylemi(const QString& eylem) {
    if (eylem == QLatin1String("yardim")) {
        if (!m_gelecek->btnOduncGoster(1)->isHidden()) {
            core::yardimAc(QStringLiteral("frmBugunGeriGelecek"));
        } else if (!panelIndirilmis()) {
            core::yardimAc(QStringLiteral("frmAyarlar"));
        } else {
            sayfaSec(7);
            core::yardimAc(QStringLiteral("frmMain"));
        }
    } else if (eylem == QLatin1String("ayarKaydet")) {
        // The "kaydet" button of the settings toolbar.
        if (auto* cubuk = findChild<QToolBar*>(QStringLiteral("toolAyarKaydet")))
            if (auto* kaydetDugmesi = cubuk->findChild<QAction*>(QStringLiteral("kaydet"))) kaydetDugmesi->trigger();
    } else if (eylem == QLatin1String("bos")) {
        // F10 has no command: it takes its own keystroke only.
    } else if (eylem.startsWith(QLatin1String("sayfa:"))) {
        sayfaSec(eylem.mid(6).toInt());
    } else if (eylem == QLatin1String("barkodMenusu") || eylem == QLatin1String("barkodMenu")) {
        barkodMenusuGoster();
    } else if (eylem.startsWith(QLatin1String("komut:"))) {
        komutCalistir(eylem.mid(6));
    } else if (eylem == QLatin1String("ayar")) {
        ayarKomutu();
    } else if (eylem.startsWith(QLatin1String("tab1:"))) {
        if (!tab1->isHidden()) panelSayfasindaKaldir(eylem.mid(5).toInt());
    } else if (eylem == QLatin1String("barkodYap")) {
        barkodMenusuGizle();
        pencereAc(QStringLiteral("kbarkod"));
    } else {
        pencereAc(eylem);
    }
}

bool frmMain::Form_KeyPress(int karakter) {
    if (tusIslendi) {
        tusIslendi = false;
        return false;
    }
    if (karakter != 27) return false;
    if (panelKaldirilmis()) {
        // Esc types nothing that is left to swallow: the key after it acts at once.
        btnGizle_Click();
    } else if (!frameBarkod->isHidden()) {
        barkodMenusuGizle();
    } else {
        // Esc ends the program at once, without the exit routine.
        programiBitir();
        return true;
    }
    QThread::msleep(10);
    QApplication::processEvents();
    return true;
}
