/*
 * Decides whether a key event belongs to an open pop-up, so that window-level filters can pass it
 * on untouched.
 */
#include "platform/ui/acilirpencere.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

bool acilirPencereninTusu(const QObject* alici, const QEvent* olay) {
    switch (olay->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        break;
    default:
        return false;
    }
    if (!alici) return false;
    // A QWindow recipient counts while any pop-up widget is open, even when that window is not
    // itself a pop-up.
    if (alici->isWindowType())
        return static_cast<const QWindow*>(alici)->type() == Qt::Popup || QApplication::activePopupWidget();
    const auto* denetim = qobject_cast<const QWidget*>(alici);
    // A widget counts when its top-level window is a pop-up.
    return denetim && denetim->window()->windowType() == Qt::Popup;
}

} // namespace platform
