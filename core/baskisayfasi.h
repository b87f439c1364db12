#pragma once
// A label or card sheet that the print preview shows inside itself and prints ("frmBarkodRpr",
// "frmUyeKartRapor"). The preview takes the sheet from the window registry by name, writes the kind into
// its property "formtip" (a QString), gives it its size (twips / 15) and calls sayfaYukle(); it unloads the
// sheet through Pencereler::kaldir() on every page change and when it closes. The page shown is aktifSayfa
// (core/onizleme.h).
#include <QPointF>

class QPainter;

namespace core {

class BaskiSayfasi {
public:
    virtual ~BaskiSayfasi();
    // The load step: lays out the page for the kind in "formtip" (a page of the print list, or a sample).
    virtual void sayfaYukle() = 0;
    // Draws the page as shown on a painter whose unit is the twip, in the sheet's own coordinates.
    virtual void sayfaCiz(QPainter& ressam) = 0;
    // The sheet's scale origin in twips: x its left, y its top edge.
    virtual QPointF olcekBaslangici() const { return {}; }
    // Has the designer of the kind in "formtip" work out its page values again as it stands now (core/onizleme.h:
    // the page count and the page sizes), so that a print job takes the labels or cards added or removed since
    // the preview opened. Without a designer open the values stay as they are.
    virtual void sayfaDegerleriniYenile() {}
};

} // namespace core
