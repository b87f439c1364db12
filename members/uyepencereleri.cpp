/*
 * Registers each member-record window with core::Pencereler under its name, together with a lambda
 * that builds that window.
 */
#include "members/uyepencereleri.h"

#include "core/pencereler.h"
#include "members/frmfoto.h"
#include "members/frmkunyeuye.h"
#include "members/frmprofiltasi.h"
#include "members/frmuye.h"
#include "members/frmuyeyetki.h"
#include "members/frmwebcam.h"

namespace uyeler {

void uyePencereleriniKaydet() {
    // Nothing is built here; each lambda creates a new window only when the registry calls it.
    core::Pencereler::kaydet(QStringLiteral("frmUye"), [] { return new frmUye; });
    core::Pencereler::kaydet(QStringLiteral("frmFoto"), [] { return new frmFoto; });
    core::Pencereler::kaydet(QStringLiteral("frmOnizle"), [] { return new frmOnizle; });
    core::Pencereler::kaydet(QStringLiteral("frmWebCam"), [] { return new frmWebCam; });
    core::Pencereler::kaydet(QStringLiteral("frmUyeYetki"), [] { return new frmUyeYetki; });
    core::Pencereler::kaydet(QStringLiteral("frmProfilTasi"), [] { return new frmProfilTasi; });
    core::Pencereler::kaydet(QStringLiteral("frmKunyeUye"), [] { return new frmKunyeUye; });
}

} // namespace uyeler
