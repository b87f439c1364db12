#include "reports/raporpencereleri.h"

#include "core/pencereler.h"
#include "reports/frmrapor.h"

namespace raporlar {

void raporPencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmRapor"), [] { return new frmRapor; });
}

} // namespace raporlar
