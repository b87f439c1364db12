#include "mainwindow/frmmain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TarvexRoduzavivZelta"));
    frmMain w;
    w.show();
    return QApplication::exec();
}
