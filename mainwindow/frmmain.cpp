#include "mainwindow/frmmain.h"

#include "core/schemaupgrade.h"

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tarvex Rorovuvav V.%1.%2.%3")
                       .arg(TARVEX_VERSION_MAJOR)
                       .arg(TARVEX_VERSION_MINOR)
                       .arg(TARVEX_VERSION_PATCH));
    resize(800, 600);
}

QString frmMain::surumMetni() {
    return QStringLiteral("v.%1.%2.%3").arg(TARVEX_VERSION_MAJOR).arg(TARVEX_VERSION_MINOR).arg(TARVEX_VERSION_PATCH);
}

void frmMain::veritabaniGuncelleme(const QString& prmtr) { core::veritabaniGuncelleme(prmtr); }
