#pragma once
// The rows of a db::Recordset as a report source: read by position (db::Recordset::valueAt) among the rows
// that pass its filter, in their order, without moving its current row. The recordset must outlive the
// source and stay open while the report is shown, printed or exported. It gives no child rows; a grouped
// report's source over a shaped recordset derives from it and gives them by overriding cocuklar().
#include "platform/db/recordset.h"
#include "platform/report/raporkaynagi.h"

#include <memory>

namespace rapor {

class KayitKumesiKaynagi : public RaporKaynagi {
public:
    explicit KayitKumesiKaynagi(const db::Recordset& kayitlar);
    // The same rows, held by shared ownership: the source keeps the recordset alive.
    explicit KayitKumesiKaynagi(std::shared_ptr<const db::Recordset> kayitlar);

    int satirSayisi() const override;
    int alanSirasi(const QString& ad) const override;
    QVariant deger(int satir, int alan) const override;

    const db::Recordset& kayitlar() const { return *m_kayitlar; }

private:
    std::shared_ptr<const db::Recordset> m_tutulan;
    const db::Recordset* m_kayitlar;
};

} // namespace rapor
