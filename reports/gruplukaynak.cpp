#include "reports/desiniflist.h"
#include "reports/raporbaglamalari.h"

#include "platform/report/kayitkumesikaynagi.h"

namespace raporlar {

namespace {

// The parent rows of the grouping data; each parent row's child rows come from its chapter column, read by
// position so that the recordset's current row never moves.
class GrupluKaynak : public rapor::KayitKumesiKaynagi {
public:
    using KayitKumesiKaynagi::KayitKumesiKaynagi;
    std::shared_ptr<const rapor::RaporKaynagi> cocuklar(int satir) const override {
        return std::make_shared<rapor::KayitKumesiKaynagi>(
            std::shared_ptr<const db::Recordset>(kayitlar().chapterAt(DeSinifList::altKomut, satir)));
    }
};

} // namespace

std::shared_ptr<const rapor::RaporKaynagi> grupluKaynak(const QString&) {
    // The list windows that ask for these kinds prepare the grouping data just before; until one has, there
    // are no rows.
    db::Recordset& satirlar = deSinifList().rscmdUyeSQL();
    if (!satirlar.isOpen()) return nullptr;
    return std::make_shared<GrupluKaynak>(satirlar);
}

} // namespace raporlar
