/*
 * Finds a registered window by name and, when it derives from RaporKaynagi, asks it for a named
 * control's recordset.
 */
#include "core/raporkaynagi.h"

#include "core/pencereler.h"

namespace core {

RaporKaynagi::~RaporKaynagi() = default;

std::shared_ptr<db::Recordset> RaporKaynagi::kayitKumesi(const QString& pencereAdi, const QString& ad) {
    auto* kaynak = dynamic_cast<RaporKaynagi*>(Pencereler::varsa(pencereAdi));
    return kaynak ? kaynak->kayitKumesi(ad) : nullptr;
}

} // namespace core
