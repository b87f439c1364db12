#include "members/uyepencereleri.h"

#include "core/pencereler.h"
#include "members/frmuye.h"

namespace uyeler {

void uyePencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmUye"), [] { return new frmUye; });
}

} // namespace uyeler
