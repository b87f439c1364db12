/*
 * Registers the four circulation windows with core::Pencereler. Each name is bound to a lambda
 * that creates a new instance. Other code uses these names as keys to look a window up, as frmkasa
 * does with "frmKasaListe".
 */
#include "circulation/dolasimpencereleri.h"

#include "circulation/frmkasa.h"
#include "circulation/frmkasaliste.h"
#include "circulation/frmodunc.h"
#include "circulation/frmtahsilat.h"
#include "core/pencereler.h"

namespace dolasim {

void dolasimPencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmOdunc"), [] { return new frmOdunc; });
    core::Pencereler::kaydet(QStringLiteral("frmTahsilat"), [] { return new frmTahsilat; });
    core::Pencereler::kaydet(QStringLiteral("frmkasa"), [] { return new frmkasa; });
    core::Pencereler::kaydet(QStringLiteral("frmKasaListe"), [] { return new frmKasaListe; });
}

} // namespace dolasim
