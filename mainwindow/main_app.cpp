#include "mainwindow/baslangic.h"
#include "mainwindow/frmmain.h"
#include "core/turkce.h"
#include "platform/ui/ui.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TarvexRoduzavivZelta"));
    core::turkceYerelAyarla(); // Turkish month names, decimal comma and money whatever the system locale
    const QString hata = anapencere::veritabaniHazirla(QApplication::arguments());
    if (!hata.isEmpty()) {
        platform::Ui::message(QString(), hata, platform::Ui::Ok, platform::Ui::Icon::Critical);
        return 1;
    }
    frmMain w;
    w.show();
    return QApplication::exec();
}
