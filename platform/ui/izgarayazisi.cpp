/*
 * Builds the grid face and makes it the application font of every table view and header view.
 */
#include "platform/ui/izgarayazisi.h"

#include <QApplication>

namespace platform {

QFont izgaraYazisi() {
    QFont yazi(QStringLiteral("Liberation Sans"));
    yazi.setPointSizeF(8);
    return yazi;
}

void izgaraYazisiniKur() {
    // Set by class name, so views made later, and kinds of these classes, take it too.
    QApplication::setFont(izgaraYazisi(), "QTableView");
    QApplication::setFont(izgaraYazisi(), "QHeaderView");
}

} // namespace platform
