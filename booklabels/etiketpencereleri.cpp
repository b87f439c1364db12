#include "booklabels/etiketpencereleri.h"

#include "booklabels/frmbarkodrpr.h"
#include "core/pencereler.h"

namespace etiket {

void etiketPencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmBarkodRpr"), [] { return new frmBarkodRpr; });
}

} // namespace etiket
