/*
 * Registers both label windows with core::Pencereler under their object names, each with a factory
 * that makes a new window without a parent.
 */
#include "booklabels/etiketpencereleri.h"

#include "booklabels/frmbarkodrpr.h"
#include "booklabels/frmbarkodyap.h"
#include "core/pencereler.h"

namespace etiket {

void etiketPencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmBarkodRpr"), [] { return new frmBarkodRpr; });
    core::Pencereler::kaydet(QStringLiteral("frmBarkodYap"), [] { return new frmBarkodYap; });
}

} // namespace etiket
