#include "widgets/kutudanayrilis.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace widgets {

bool kutudanAyrildi(const QEvent* olay, const QWidget* kutu) {
    if (!olay || !kutu || olay->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason neden = static_cast<const QFocusEvent*>(olay)->reason();
    if (neden == Qt::ActiveWindowFocusReason || neden == Qt::PopupFocusReason) return false;
    // The focus has already moved when the box hears of it.
    const QWidget* yeni = QApplication::focusWidget();
    return yeni && yeni != kutu && yeni->window() == kutu->window();
}

} // namespace widgets
