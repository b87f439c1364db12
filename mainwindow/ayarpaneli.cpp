/*
 * Slides the lower tab panel tab1 between its raised and lowered top edges in 42 steps, running
 * the event loop after each step so the motion is painted. g_bekleme is the pause between steps
 * and is shared by every slide. altPanelKaldir and altPanelIndir wrap the slide with what happens
 * to the pages. SekmeTiklama and the connections made in altPanelBagla decide when each of them
 * runs.
 */
#include "mainwindow/ayarpaneli.h"

#include "mainwindow/ayarsayfasi.h"
#include "mainwindow/bugunlisteleri.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>

namespace anapencere {

namespace {

// Milliseconds between slide steps, shared by every panel; only altPanelAdimBeklemesiAyarla
// changes it.
int g_bekleme = 5;
constexpr int adimSayisi = 42;
constexpr double adimPiksel = 200.0 / 15.0;

void kaydir(QTabWidget* tab1, int hedef) {
    const int bas = tab1->y();
    for (int i = 1; i <= adimSayisi; ++i) {
        // Each position is computed from the starting edge, not the current one, so rounding does
        // not add up. From 640 up to 80, step 21 gives 640 + int(-560 * 21 / 42) = 360.
        tab1->move(tab1->x(), bas + int((hedef - bas) * i / double(adimSayisi)));
        if (g_bekleme > 0) QThread::msleep(ulong(g_bekleme));
        // Other queued events, including clicks, can run in the middle of a slide.
        QCoreApplication::processEvents();
    }
    // Places the panel exactly on the target even if the loop's last position was rounded.
    tab1->move(tab1->x(), hedef);
}

// Raises the lowered panel when one of its tab headers is released.
class SekmeTiklama : public QObject {
public:
    SekmeTiklama(QTabWidget* tab1, QWidget* btnGizle) : QObject(tab1), m_tab1(tab1), m_btnGizle(btnGizle) {}
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        // Releases on a raised panel pass through untouched; only a lowered panel reacts.
        if (olay->type() == QEvent::MouseButtonRelease && m_tab1 && altPanelIndirilmisMi(m_tab1))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // The raise is queued so it starts after the release has been delivered. The
                    // state is checked again because the panel may have moved or been destroyed in
                    // between.
                    if (m_tab1 && altPanelIndirilmisMi(m_tab1)) altPanelKaldir(m_tab1, m_btnGizle);
                },
                Qt::QueuedConnection);
        // The event is not consumed, so the tab bar still switches to the clicked tab.
        return QObject::eventFilter(nesne, olay);
    }

private:
    // Guarded pointers let the queued call see a destroyed panel or button as null.
    QPointer<QTabWidget> m_tab1;
    QPointer<QWidget> m_btnGizle;
};

} // namespace

void altPanelAdimBeklemesiAyarla(int milisaniye) {
    // Negative pauses are clamped to 0, which makes slides run without sleeping.
    g_bekleme = milisaniye < 0 ? 0 : milisaniye;
}

bool altPanelIndirilmisMi(const QTabWidget* tab1) {
    // Exact equality: a panel stopped anywhere else, including in the middle of a slide, counts as
    // not lowered.
    return tab1->y() == altPanelUstIndirilmis;
}

void altPanelKaldir(QTabWidget* tab1, QWidget* btnGizle) {
    tab1->raise(); // the raised panel covers the home page and what lies on it
    kaydir(tab1, altPanelUstKaldirilmis);
    if (btnGizle) {
        btnGizle->setVisible(true);
        btnGizle->raise();
    }
    if (tab1->currentIndex() == 0 && tab1->isVisible())
        if (auto* kutu = tab1->widget(0)->findChild<QLineEdit*>(QStringLiteral("txtAyar(0)"))) kutu->setFocus();
    // The lists are refreshed only after the slide has finished.
    if (auto* listeler = tab1->findChild<BugunListeleri*>()) listeler->yenile();
}

void altPanelGizle(QTabWidget* tab1, QWidget* btnGizle) {
    if (btnGizle) btnGizle->setVisible(false);
    kaydir(tab1, altPanelUstIndirilmis);
}

void altPanelIndir(QTabWidget* tab1, QWidget* btnGizle) {
    altPanelGizle(tab1, btnGizle);
    if (auto* ayarlar = tab1->findChild<AyarSayfasi*>()) ayarlar->yukle();
}

void altPanelBagla(QTabWidget* tab1, QWidget* btnGizle) {
    // The filter is parented to tab1, so it is destroyed together with the panel.
    tab1->tabBar()->installEventFilter(new SekmeTiklama(tab1, btnGizle));
    QPointer<QTabWidget> panel(tab1);
    QPointer<QWidget> dugme(btnGizle);
    // The panel is captured as a guarded pointer, so the handler does nothing once the panel is
    // gone.
    auto kapat = [panel, dugme] {
        if (panel) altPanelIndir(panel, dugme);
    };
    if (auto* b = qobject_cast<QAbstractButton*>(btnGizle)) QObject::connect(b, &QAbstractButton::clicked, tab1, kapat);
    // The pages are found with findChild at wiring time, so pages added later are never connected.
    if (auto* ayarlar = tab1->findChild<AyarSayfasi*>())
        QObject::connect(ayarlar, &AyarSayfasi::kapatIstendi, tab1, kapat);
    if (auto* listeler = tab1->findChild<BugunListeleri*>())
        QObject::connect(listeler, &BugunListeleri::kapatIstendi, tab1, kapat);
}

} // namespace anapencere
