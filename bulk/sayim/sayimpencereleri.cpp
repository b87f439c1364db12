/*
 * Registers the two windows' factories by name; each factory call makes a new window.
 */
#include "bulk/sayim/sayimpencereleri.h"

#include "bulk/sayim/frmsayimdokum.h"
#include "bulk/sayim/frmsinifatla.h"
#include "core/pencereler.h"

namespace sayim {

void sayimPencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmSayimDokum"), [] { return new frmSayimDokum; });
    core::Pencereler::kaydet(QStringLiteral("frmSinifAtla"), [] { return new frmSinifAtla; });
}

} // namespace sayim
