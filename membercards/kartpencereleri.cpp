/*
 * Registers the three card windows by name with core::Pencereler; each factory creates a new
 * window on every call.
 */
#include "membercards/kartpencereleri.h"

#include "core/pencereler.h"
#include "membercards/frmbarkoduye.h"
#include "membercards/frmuyekartrapor.h"
#include "membercards/frmuyekimlik.h"

namespace uyekartlari {

void kartPencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmUyeKimlik"), [] { return new frmUyeKimlik; });
    core::Pencereler::kaydet(QStringLiteral("frmUyeKartRapor"), [] { return new frmUyeKartRapor; });
    core::Pencereler::kaydet(QStringLiteral("frmBarkodUye"), [] { return new frmBarkodUye; });
}

} // namespace uyekartlari
