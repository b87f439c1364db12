#include "reports/raporbaglamalari.h"

namespace raporlar {

std::shared_ptr<const rapor::RaporKaynagi> grupluKaynak(const QString& tur) {
    // The grouping data is prepared by the list windows that ask for these kinds; until one has prepared it
    // there are no rows.
    return nullptr;
}

} // namespace raporlar
