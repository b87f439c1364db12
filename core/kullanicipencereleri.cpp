/*
 * Registers the factories of the user and login windows under their names; an earlier factory
 * registered under either name is replaced.
 */
#include "core/kullanicipencereleri.h"

#include "core/frmlogin.h"
#include "core/frmuser.h"
#include "core/pencereler.h"

namespace core {

void kullaniciPencereleriniKaydet() {
    Pencereler::kaydet(QStringLiteral("frmUser"), [] { return new frmUser; });
    Pencereler::kaydet(QStringLiteral("frmLogin"), [] { return new frmLogin; });
}

} // namespace core
