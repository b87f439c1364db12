#pragma once
// A workbook file as the reader sees it (used inside the reader): its sheet names and the cells of a sheet.
#include "platform/excel/sayfaverisi.h"

#include <QString>
#include <QStringList>

namespace platform {

class KitapKaynagi {
public:
    virtual ~KitapKaynagi() = default;
    // Opens the file; false with a message in `hata` when it cannot be read as a workbook.
    virtual bool ac(const QString& yol, QString& hata) = 0;
    // The names of the worksheets in workbook order.
    virtual QStringList sayfaAdlari() const = 0;
    // Reads the worksheet at `sira` (0-based) into `veri`.
    virtual bool sayfaOku(int sira, SayfaVerisi& veri, QString& hata) = 0;
};

} // namespace platform
