/*
 * Registers the four book windows with core::Pencereler under their object names. Each is bound to
 * a lambda that returns a new instance of the window class on every call.
 */
#include "catalogue/kitappencereleri.h"

#include "catalogue/frmkapak.h"
#include "catalogue/frmkitapara.h"
#include "catalogue/frmkitapkayit.h"
#include "catalogue/frmkunye.h"
#include "core/pencereler.h"

namespace katalog {

void kitapPencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmKitapKayit"), [] { return new frmKitapKayit; });
    core::Pencereler::kaydet(QStringLiteral("frmKapak"), [] { return new frmKapak; });
    core::Pencereler::kaydet(QStringLiteral("frmKitapAra"), [] { return new frmKitapAra; });
    core::Pencereler::kaydet(QStringLiteral("frmKunye"), [] { return new frmKunye; });
}

} // namespace katalog
