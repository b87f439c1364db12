#pragma once
// The Tab chain of a window as a librarian meets it: the names of the controls the focus visits, one key press
// after another, starting from the control that has the focus.
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <string>

namespace testdestek {

// The named control a focused widget belongs to: the widget itself, or the nearest parent with a name of our own
// (the line edit of a combo or a date box, the viewport of a text box).
inline QString kontrolAdi(QWidget* w) {
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

// Presses tus (Tab, or Enter where the window moves the focus with it) on the focused control again and again and
// answers the names of the controls the focus reaches, separated by blanks, the starting control first, until the focus
// comes back to it or after enFazla presses (a control that traps the key ends the list). A control that keeps the
// focus for more than one press (a date box walking its day, month and year) is listed once.
inline std::string sekmeZinciri(int enFazla = 80, Qt::Key tus = Qt::Key_Tab) {
    QStringList zincir;
    QWidget* ilk = QApplication::focusWidget();
    if (!ilk) return {};
    zincir << kontrolAdi(ilk);
    for (int i = 0; i < enFazla; ++i) {
        QWidget* odak = QApplication::focusWidget();
        QTest::keyClick(odak, tus);
        QWidget* yeni = QApplication::focusWidget();
        if (!yeni || yeni == ilk) break;
        if (kontrolAdi(yeni) != zincir.last()) zincir << kontrolAdi(yeni);
    }
    return zincir.join(QLatin1Char(' ')).toStdString();
}

} // namespace testdestek
