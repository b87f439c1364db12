#pragma once
// Leaving a box as a user does, through the window's keyboard and activation: for the checks a window runs when
// the focus goes from a box to another of its controls, and must not run when another window comes to the front
// or a menu opens over the box.
#include "support/pencereyeyaz.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWidget>

namespace testdestek {

// What the box held after each step of kutudanAyril.
struct KutuAdimlari {
    bool etkinlesti = false;   // every activation asked for came
    QString yazilan;           // after typing
    QString baskaPencerede;    // another window active
    QString geriDonunce;       // the box's window active again
    bool odakKutuda = false;   // ... with the focus back in the box
    QString menuKapaninca;     // a menu opened over the box and closed again
    QString sekmeyleCikinca;   // after Tab
    bool odakGitti = false;    // ... with the focus in another control
};

// Types metin over the text of kutu through its window's keyboard, gives the activation to another window and
// back, opens and closes a menu over the box, then presses Tab.
inline KutuAdimlari kutudanAyril(QLineEdit* kutu, const QString& metin) {
    KutuAdimlari a;
    QWidget* pencere = kutu->window();
    pencere->activateWindow();
    a.etkinlesti = QTest::qWaitForWindowActive(pencere);
    kutu->setFocus(Qt::MouseFocusReason);
    kutu->selectAll();
    pencereyeYaz(pencere->windowHandle(), metin);
    a.yazilan = kutu->text();

    QWidget baska;
    baska.resize(200, 100);
    baska.show();
    baska.activateWindow();
    a.etkinlesti = a.etkinlesti && QTest::qWaitForWindowActive(&baska);
    a.baskaPencerede = kutu->text();
    pencere->activateWindow();
    a.etkinlesti = a.etkinlesti && QTest::qWaitForWindowActive(pencere);
    a.geriDonunce = kutu->text();
    a.odakKutuda = kutu->hasFocus();

    QMenu menu;
    menu.addAction(QStringLiteral("Geri Al"));
    menu.popup(kutu->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::processEvents();
    menu.close();
    QCoreApplication::processEvents();
    a.menuKapaninca = kutu->text();

    QTest::keyClick(pencere->windowHandle(), Qt::Key_Tab);
    a.sekmeyleCikinca = kutu->text();
    a.odakGitti = !kutu->hasFocus();
    return a;
}

} // namespace testdestek
