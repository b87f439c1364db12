#include "reports/raporpencereleri.h"

#include "core/pencereler.h"
#include "reports/frmrapor.h"
#include "reports/frmraporlar.h"

namespace raporlar {

void raporPencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmRapor"), [] { return new frmRapor; });
    core::Pencereler::kaydet(QStringLiteral("frmRaporlar"), [] { return new frmRaporlar; });
}

} // namespace raporlar
