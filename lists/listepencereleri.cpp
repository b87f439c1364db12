#include "lists/listepencereleri.h"

#include "core/pencereler.h"
#include "lists/frmkitaplst.h"

namespace listeler {

void listePencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmKitapLst"), [] { return new frmKitapLst; });
}

} // namespace listeler
