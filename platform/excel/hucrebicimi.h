#pragma once
// How the workbook writer shows a cell: bold, a thin continuous border, a number format, a font size, centring.
#include <QString>

namespace platform {

struct HucreBicimi {
    bool kalin = false;
    // A thin continuous border on the four sides of the cell.
    bool kenarlik = false;
    // An Excel number format: "@" (text), "#,##0.00 TL", "dd.mm.yyyy", ...; empty is General (a date written
    // without a format gets "dd.mm.yyyy", with a time "dd.mm.yyyy hh:mm").
    QString sayiBicimi;
    // The font size in points; 0 keeps the default size.
    double yaziBoyu = 0;
    bool ortala = false;

    bool operator==(const HucreBicimi&) const = default;
};

} // namespace platform
