#pragma once
// The list an Excel export writes: how many records it has and the values of record i (0-based) for the
// columns after "Sıra No", in order. The export reads the records by their own position, so moving the
// window's current row while it runs changes nothing in the sheet.
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>

class QAbstractItemModel;
namespace db {
class Recordset;
}

namespace widgets {

struct ExcelKaynagi {
    int kayitSayisi = 0;
    std::function<QVariantList(int)> kayit;
    // Whether record i (0-based) is written; unset: every record. A record left out still counts for the
    // progress, and the next written record takes the next sheet row.
    std::function<bool(int)> yazilir{};

    // The texts a grid shows for the given columns of its model (display role).
    static ExcelKaynagi model(const QAbstractItemModel* model, const QVector<int>& sutunlar);
    // The values of the given fields of a recordset, among its filtered rows.
    static ExcelKaynagi recordset(const db::Recordset& rs, const QStringList& alanlar);
};

} // namespace widgets
