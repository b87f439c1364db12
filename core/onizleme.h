#pragma once
// The one way to print: a window asks the print preview "frmRapor" for a report kind ("Kasa",
// "Odunc Kitaplar", "Ek1", ...). The preview binds the kind to the requesting window's rows as they stand
// and shows it; asked while a modal window is active, it opens modal over it. Nothing comes back. When the
// preview is not registered nothing happens.
//
// The page values of the label and card sheets: the designers set the first five before they ask for a sheet
// kind; the preview writes aktifSayfa and the sheets read it.
#include <QString>

namespace core {

void onizlemeIste(const QString& tur);

extern int sayfaSayisi;     // sheet pages of the print list (below 1 counts as 1)
extern int sayfaEn;         // label sheet page width, twips
extern int sayfaBoy;        // label sheet page height, twips
extern int baskiAlanEn;     // card sheet page width, twips
extern int baskiAlanBoy;    // card sheet page height, twips
extern int aktifSayfa;      // the sheet page shown, from 1

} // namespace core
