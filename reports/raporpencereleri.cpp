/*
 * Registers four report windows with core::Pencereler under their names (frmRapor, frmRaporlar,
 * frmIstatistik, frmSayac), each with a factory that builds a new instance; nothing is created at
 * registration.
 */
#include "reports/raporpencereleri.h"

#include "core/pencereler.h"
#include "reports/frmrapor.h"
#include "reports/frmistatistik.h"
#include "reports/frmraporlar.h"
#include "reports/frmsayac.h"

namespace raporlar {

void raporPencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmRapor"), [] { return new frmRapor; });
    core::Pencereler::kaydet(QStringLiteral("frmRaporlar"), [] { return new frmRaporlar; });
    core::Pencereler::kaydet(QStringLiteral("frmIstatistik"), [] { return new frmIstatistik; });
    core::Pencereler::kaydet(QStringLiteral("frmSayac"), [] { return new frmSayac; });
}

} // namespace raporlar
