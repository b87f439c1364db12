#pragma once
// The rows of a db::Recordset as a report source: the rows that pass its filter, in their order, taken when the
// source is made into a read-only copy that the source owns (db::Recordset::snapshot: the cells are copied, the
// texts shared). Whatever happens to the recordset afterwards (a requery, a new filter, closing it, the window
// that holds it going away) changes nothing that the report shows, prints or exports, and the recordset's
// current row never moves. A closed recordset gives no rows. It gives no child rows; a grouped report's source
// over a shaped recordset derives from it and gives them by overriding cocuklar() (the copy keeps the chapters).
#include "platform/db/recordset.h"
#include "platform/report/raporkaynagi.h"

#include <memory>

namespace rapor {

class KayitKumesiKaynagi : public RaporKaynagi {
public:
    explicit KayitKumesiKaynagi(const db::Recordset& kayitlar);
    explicit KayitKumesiKaynagi(const std::shared_ptr<const db::Recordset>& kayitlar);

    int satirSayisi() const override;
    int alanSirasi(const QString& ad) const override;
    QVariant deger(int satir, int alan) const override;

    // The copy the source reads; nullptr when the recordset was closed.
    const db::Recordset* kayitlar() const { return m_kayitlar.get(); }

private:
    std::shared_ptr<const db::Recordset> m_kayitlar;
};

} // namespace rapor
