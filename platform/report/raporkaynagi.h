#pragma once
// Where a report's rows come from. The engine reads rows by position only and never expects a current row, so
// a source over the rows a window shows never moves that window's current row.
//
// A grouped report's source gives the parent rows; cocuklar(satir) gives the child rows of one parent row
// (the rows of its detail band). A report with a group header or footer band but a source that has no child
// rows (cocuklar gives nullptr) prints each parent row's group bands around an empty detail.
#include <QString>
#include <QVariant>
#include <memory>

namespace rapor {

class RaporKaynagi {
public:
    virtual ~RaporKaynagi() = default;

    // The number of rows.
    virtual int satirSayisi() const = 0;
    // The position of a field found by its name without regard to case; -1 when the rows have no such field.
    virtual int alanSirasi(const QString& ad) const = 0;
    // The value of field alan (a position from alanSirasi) in row satir (0-based); a null QVariant for Null.
    virtual QVariant deger(int satir, int alan) const = 0;
    // The child rows of parent row satir, or nullptr when this source has no child rows.
    virtual std::shared_ptr<const RaporKaynagi> cocuklar(int satir) const { return nullptr; }
};

} // namespace rapor
