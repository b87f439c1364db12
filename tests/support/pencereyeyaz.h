#pragma once
// Typing as a keyboard does: each character pressed and released through the window, so the window's own key
// handling sees it before the focused control.
#include <QString>
#include <QTest>
#include <QWindow>

namespace testdestek {

// Types an ASCII text into the focused control of the window, one key press at a time ("\b" is Backspace).
inline void pencereyeYaz(QWindow* pencere, const QString& metin) {
    for (const QChar c : metin)
        QTest::keyClick(pencere, c.toLatin1());
}

} // namespace testdestek
