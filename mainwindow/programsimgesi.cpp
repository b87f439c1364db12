/*
 * Loads the program's picture from its compiled-in resource and makes it the application-wide
 * window icon.
 */
#include "mainwindow/programsimgesi.h"

#include <QApplication>

namespace anapencere {

QIcon programSimgesi() {
    return QIcon(QStringLiteral(":/simgeler/tarvex.svg"));
}

void programSimgesiniKur() {
    QApplication::setWindowIcon(programSimgesi());
}

} // namespace anapencere
