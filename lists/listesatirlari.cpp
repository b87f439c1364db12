/*
 * Maps between a list grid's current row and its data control's recordset. The recordset's
 * absolute position counts from 1 and grid rows count from 0, so each conversion adds or takes
 * away one. Each helper treats a missing or closed recordset as having no rows.
 */
#include "lists/listesatirlari.h"

#include "platform/ui/ui.h"

#include <QTableView>

namespace listeler {

int gecerliSatir(const core::AdoVeri& veri, const QTableView* grid) {
    const auto rs = veri.recordsetPtr();
    if (!rs || !rs->isOpen() || rs->recordCount() == 0) return -1;
    const QModelIndex simdiki = grid->currentIndex();
    // The grid's row wins while it lies inside the recordset; otherwise the recordset's position
    // is used, so position 3 gives row 2 and position 0 gives -1.
    if (simdiki.isValid() && simdiki.row() < rs->recordCount()) return simdiki.row();
    const int konum = rs->absolutePosition();
    return konum > 0 ? konum - 1 : -1;
}

void satiraGit(core::AdoVeri& veri, QTableView* grid, int satir) {
    const auto rs = veri.recordsetPtr();
    if (!rs || !rs->isOpen() || satir < 0 || satir >= rs->recordCount()) {
        grid->setCurrentIndex(QModelIndex());
        return;
    }
    rs->setAbsolutePosition(satir + 1);
    int kolon = grid->currentIndex().column();
    // An unset or hidden current column falls back to column 1.
    if (kolon < 0 || grid->isColumnHidden(kolon)) kolon = 1;
    grid->setCurrentIndex(veri.model()->index(satir, kolon));
}

int satirBul(const core::AdoVeri& veri, const QVariant& id) {
    const auto rs = veri.recordsetPtr();
    if (!rs || !rs->isOpen()) return -1;
    const int alan = rs->fieldIndex(QStringLiteral("id"));
    for (int r = 0; r < rs->recordCount() && alan >= 0; ++r)
        if (rs->valueAt(r, alan) == id) return r;
    return -1;
}

bool listeBosMu(const core::AdoVeri& veri, const QString& metin, const QString& baslik) {
    const auto rs = veri.recordsetPtr();
    if (rs && rs->isOpen() && rs->recordCount() > 0) return false;
    platform::Ui::message(baslik, metin, platform::Ui::Ok, platform::Ui::Icon::Information);
    return true;
}

} // namespace listeler
