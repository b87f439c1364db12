/*
 * Gives core::Pencereler one factory per window name; each call of a factory creates a new window.
 */
#include "backup/yedekpencereleri.h"

#include "backup/frmbakim.h"
#include "backup/frmyedek.h"
#include "core/pencereler.h"

namespace yedek {

void yedekPencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmYedek"), [] { return new frmYedek; });
    core::Pencereler::kaydet(QStringLiteral("frmBakim"), [] { return new frmBakim; });
}

} // namespace yedek
