#include "backup/yedekleme.h"
#include "backup/yedekpencereleri.h"
#include "backup/yedekplani.h"
#include "bulk/toplupencereleri.h"
#include "booklabels/etiketpencereleri.h"
#include "catalogue/kitappencereleri.h"
#include "circulation/dolasimpencereleri.h"
#include "core/frmara.h"
#include "core/kullanicipencereleri.h"
#include "core/pencereler.h"
#include "core/turkce.h"
#include "lists/listepencereleri.h"
#include "excelimport/excelpencereleri.h"
#include "mainwindow/baslangic.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/guncelleme.h"
#include "mainwindow/programsimgesi.h"
#include "members/uyepencereleri.h"
#include "reports/raporpencereleri.h"
#include "sms/smspencereleri.h"
#include "platform/ui/harfpayi.h"
#include "platform/ui/izgarayazisi.h"
#include "platform/ui/qtcevirisi.h"
#include "bulk/sayim/sayimpencereleri.h"
#include "membercards/kartpencereleri.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TarvexRoduzavivZelta"));
    core::turkceYerelAyarla(); // Turkish month names, decimal comma and money whatever the system locale
    anapencere::programSimgesiniKur(); // the program's own icon on every window, not the toolkit's logo
    platform::qtCevirisiniYukle(); // Qt's own dialogs, buttons and context menus in Turkish
    platform::izgaraYazisiniKur(); // the grids' 8-point face, which their column widths were made for
    platform::harfPayiniKur(); // room for the marks of Ö, Ü, İ, Ş, Ğ, Ç in every label and list row
    anapencere::kurulumHazirla(QApplication::arguments());

    // Every window of the program, by name.
    anapencere::anaPencereyiKaydet();
    core::kullaniciPencereleriniKaydet();
    core::aramaPenceresiniKaydet();
    anapencere::guncellemePencereleriniKaydet();
    katalog::kitapPencereleriniKaydet();
    uyeler::uyePencereleriniKaydet();
    dolasim::dolasimPencereleriniKaydet();
    raporlar::raporPencereleriniKaydet();
    listeler::listePencereleriniKaydet();
    yedek::yedekPencereleriniKaydet();
    // The backup routines the start-up and the exit call: the one-time backup and the backup on exit.
    anapencere::yedekRutinleri().yedekle = [](const QString& klasor, bool& basarili, bool bakimOncesi,
                                              const QString& ad, bool otomatik) {
        yedek::yedekle(klasor, basarili, bakimOncesi, ad, otomatik);
    };
    anapencere::yedekRutinleri().cikisYedegi = yedek::cikisYedegi;
    excelimport::excelPencereleriniKaydet();
    sms::smsPencereleriniKaydet();
    toplu::topluPencereleriniKaydet();
    sayim::sayimPencereleriniKaydet();
    etiket::etiketPencereleriniKaydet();
    uyekartlari::kartPencereleriniKaydet();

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
