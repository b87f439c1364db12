#include "backup/yedekleme.h"
#include "backup/yedekplani.h"
#include "core/olayhatalari.h"
#include "core/pencereler.h"
#include "mainwindow/baslangic.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/guncelleme.h"
#include "mainwindow/programsimgesi.h"
#include "mainwindow/tumpencereler.h"
#include "platform/ui/harfpayi.h"
#include "platform/ui/izgarayazisi.h"
#include "platform/ui/qtcevirisi.h"
#include "platform/ui/uygulama.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::Uygulama app(argc, argv);
    core::olayHatalariniGoster(); // an error escaping an event shows the error box instead of ending the program
    QApplication::setApplicationName(QStringLiteral("TarvexRoduzavivZelta"));
    anapencere::programSimgesiniKur(); // the program's own icon on every window, not the toolkit's logo
    platform::qtCevirisiniYukle(); // Qt's own dialogs, calendars, buttons and menus in Turkish, whatever the system
    platform::izgaraYazisiniKur(); // the grids' 8-point face, which their column widths were made for
    platform::harfPayiniKur(); // room for the marks of Ö, Ü, İ, Ş, Ğ, Ç in every label and list row
    anapencere::kurulumHazirla(QApplication::arguments());

    // Every window of the program, by name.
    anapencere::tumPencereleriKaydet();
    // The backup routines the start-up and the exit call: the one-time backup and the backup on exit.
    anapencere::yedekRutinleri().yedekle = [](const QString& klasor, bool& basarili, bool bakimOncesi,
                                              const QString& ad, bool otomatik) {
        yedek::yedekle(klasor, basarili, bakimOncesi, ad, otomatik);
    };
    anapencere::yedekRutinleri().cikisYedegi = yedek::cikisYedegi;

    auto* w = core::Pencereler::pencere<frmMain>(QStringLiteral("frmMain"));
    int kod = 0;
    if (w->baslat()) {
        w->show();
        kod = QApplication::exec();
    } else {
        kod = w->cikisKodu();
    }
    core::Pencereler::hepsiniKapat();
    return kod;
}
