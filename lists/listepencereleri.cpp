/*
 * Registers the two list windows in the window registry under their names, each with a factory
 * that makes a new window.
 */
#include "lists/listepencereleri.h"

#include "core/pencereler.h"
#include "lists/frmkitaplst.h"
#include "lists/frmuyeliste.h"

namespace listeler {

void listePencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmKitapLst"), [] { return new frmKitapLst; });
    core::Pencereler::kaydet(QStringLiteral("frmUyeliste"), [] { return new frmUyeliste; });
}

} // namespace listeler
