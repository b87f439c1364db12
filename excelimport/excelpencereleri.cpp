/*
 * Registers the two import wizards under their window names, each with a factory that creates a
 * fresh window on request.
 */
#include "excelimport/excelpencereleri.h"

#include "core/pencereler.h"
#include "excelimport/frmexcelkitapal.h"
#include "excelimport/frmexceluyeal.h"

namespace excelimport {

void excelPencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmExcelKitapAl"), [] { return new frmExcelKitapAl; });
    core::Pencereler::kaydet(QStringLiteral("frmExcelUyeAl"), [] { return new frmExcelUyeAl; });
}

} // namespace excelimport
