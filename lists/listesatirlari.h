#pragma once
// The current row of a list window's grid over its data control: which row is current, making a row current (the
// recordset follows the grid), finding a record's row by its id, and the information box of an empty list.
#include "core/adoveri.h"

#include <QString>
#include <QVariant>

class QTableView;

namespace listeler {

// The grid's current row among the listed rows, or the recordset's; -1 without rows.
int gecerliSatir(const core::AdoVeri& veri, const QTableView* grid);
// Makes a row current in the grid and the recordset (no row for -1 or a row out of range).
void satiraGit(core::AdoVeri& veri, QTableView* grid, int satir);
// The row of the record with this id, or -1.
int satirBul(const core::AdoVeri& veri, const QVariant& id);
// True, after the information box (title baslik, text metin), when the list has no rows.
bool listeBosMu(const core::AdoVeri& veri, const QString& metin, const QString& baslik);

} // namespace listeler
