#pragma once
// Reads a report design from its JSON file. The format, one object per design:
//
// {
//   "ad": "rprKitapList",                 design name (the registry's key, found without regard to case)
//   "pencereBasligi": "Kitap Listesi",    window caption
//   "genislik": 14985,                    report width, twips
//   "kenar": {"sol": 100, "sag": 50, "ust": 500, "alt": 500},   page margins, twips
//   "yon": 0,                             orientation: 0 the printer's default, 2 landscape (optional, 0)
//   "yazi": {"ad": "Arial", "punto": 8.15},                     the report font
//   "bantlar": [                          bands in printing order
//     {
//       "ad": "Section4",
//       "tur": "raporBasligi",            raporBasligi | sayfaBasligi | grupBasligi | detay | grupAltligi |
//                                         sayfaAltligi | raporAltligi
//       "yukseklik": 1080,                twips (optional, 0)
//       "gizli": false,                   optional
//       "yeniSayfa": false, "birArada": false,    grupBasligi only, optional
//       "kontroller": [
//         {
//           "ad": "lblBaslik",
//           "tur": "etiket",              etiket | metinKutusu | cizgi | cerceve | islev
//           "sol": 0, "ust": 0, "genislik": 14985, "yukseklik": 480,   twips, relative to the band
//           "metin": "Kitap Listesi",     etiket: the caption (may hold %p %P %d %t)
//           "alan": "adi",                metinKutusu, islev: the data field (optional)
//           "islev": "satirSayisi",       islev: toplam | satirSayisi (optional, satirSayisi)
//           "hiza": "orta",               sol | sag | orta (optional, sol)
//           "yazi": {"punto": 20.25, "kalin": true},   optional; keys ad, punto, kalin, italik, altiCizili;
//                                         what is not given is the report font's
//           "bicim": {"tur": "mantiksal", "dogru": "Evet", "yanlis": "Hayır", "bos": "----"},
//                                         optional; tur genel | mantiksal | para | sayi | tarih | saat;
//                                         "ondalik" for sayi
//           "kalinlik": 10,               cizgi, cerceve: pen width in twips (optional, 10)
//           "gizli": false                optional
//         }
//       ]
//     }
//   ]
// }
//
// A line runs from (sol, ust) to (sol + genislik, ust + yukseklik): genislik 0 makes it vertical, yukseklik 0
// horizontal. Keys not listed here, unknown kinds, a design with more than one group header or group footer,
// and two bands or two controls of one band with the same name (without regard to case) are errors, so a slip
// in a design file shows when it is read rather than on paper.
#include "platform/report/tasarim.h"

#include <QByteArray>
#include <QString>

namespace rapor {

// Parses one design; kaynak names the file in error messages. Throws RaporHatasi.
Tasarim tasarimOku(const QByteArray& json, const QString& kaynak = QString());

} // namespace rapor
