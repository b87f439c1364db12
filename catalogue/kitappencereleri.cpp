#include "catalogue/kitappencereleri.h"

#include "catalogue/frmkapak.h"
#include "catalogue/frmkitapkayit.h"
#include "core/pencereler.h"

namespace katalog {

void kitapPencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmKitapKayit"), [] { return new frmKitapKayit; });
    core::Pencereler::kaydet(QStringLiteral("frmKapak"), [] { return new frmKapak; });
}

} // namespace katalog
