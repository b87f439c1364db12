#pragma once
// The bindings of the statistics window's reports, each a plain function over what it reads of the window.
//
// "Istatistik" (rprIstatistik): the general figures copied cell by cell into the 21 row slots of the page
// header, each slot 400 twips high at 400 twips per row (frame Shape(r+1), name info(r), value Label(r+1)), the
// vertical rule as high as the rows, and the period line. The report's rows are one row of its own: the
// figures stand in the page header and the detail prints nothing.
//
// "KitapIstatistik" and "UyeIstatistik" (rprIstatistikSayi): the rows of the window's count data control, the
// grid's caption as title, its first column's caption and the fields of its two columns.
#include "reports/listeraporlari.h"

#include <QString>
#include <QStringList>

namespace rapor {
class Rapor;
}

namespace raporlar {

struct GenelIstatistikGirdisi {
    QStringList adlar;    // gridKitapInfo's column 0, row by row
    QStringList degerler; // its column 1
    QString bilgi;        // Label2, a blank and Label3
};
void istatistikBagla(rapor::Rapor& rapor, const GenelIstatistikGirdisi& g);

struct SayiIstatistikGirdisi {
    Satirlar satirlar; // adoKitap or adoUye
    QString baslik;    // the grid's caption
    QString alanBasligi; // the caption of the grid's column 0
    QString alan1;     // the fields of its columns 0 and 1
    QString alan2;
};
void istatistikSayiBagla(rapor::Rapor& rapor, const SayiIstatistikGirdisi& g);

} // namespace raporlar
