/*
 * Calls each subsystem's registration function in a fixed order, so that every window can later be
 * made by name through the window registry. The main window is registered first. The user, search
 * and update windows follow, then the catalogue, member, circulation, report, list, backup,
 * import, SMS, bulk, count, label and member card windows.
 */
#include "mainwindow/tumpencereler.h"

#include "backup/yedekpencereleri.h"
#include "booklabels/etiketpencereleri.h"
#include "bulk/sayim/sayimpencereleri.h"
#include "bulk/toplupencereleri.h"
#include "catalogue/kitappencereleri.h"
#include "circulation/dolasimpencereleri.h"
#include "core/frmara.h"
#include "core/kullanicipencereleri.h"
#include "excelimport/excelpencereleri.h"
#include "lists/listepencereleri.h"
#include "mainwindow/frmmain.h"
#include "mainwindow/guncelleme.h"
#include "membercards/kartpencereleri.h"
#include "members/uyepencereleri.h"
#include "reports/raporpencereleri.h"
#include "sms/smspencereleri.h"

namespace anapencere {

void tumPencereleriKaydet() {
    anaPencereyiKaydet();
    core::kullaniciPencereleriniKaydet();
    core::aramaPenceresiniKaydet();
    guncellemePencereleriniKaydet();
    katalog::kitapPencereleriniKaydet();
    uyeler::uyePencereleriniKaydet();
    dolasim::dolasimPencereleriniKaydet();
    raporlar::raporPencereleriniKaydet();
    listeler::listePencereleriniKaydet();
    yedek::yedekPencereleriniKaydet();
    excelimport::excelPencereleriniKaydet();
    sms::smsPencereleriniKaydet();
    toplu::topluPencereleriniKaydet();
    sayim::sayimPencereleriniKaydet();
    etiket::etiketPencereleriniKaydet();
    uyekartlari::kartPencereleriniKaydet();
}

} // namespace anapencere
