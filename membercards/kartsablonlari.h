#pragma once
// The identity-card templates: 22 ready-made designs, each a front picture, a back picture and whether the
// design has a place for the TC identity number and for the class. The 22 fronts and 14 backs are our own
// artwork, drawn in code at 300 x 160 pixels (a card of 4500 x 2400 twips at 15 twips a pixel): a front holds
// a title band, a photo frame at the left and, at the right, the captions of the member fields each followed
// by a dotted line where the card sheet prints the member's values; a back is a background without text.
//
// Also here: the fonts and colours of the text styles. The style lists offer "MS Sans Serif", "Arial TUR" and
// "Times New Roman TUR", drawn as Liberation Sans, Liberation Sans and Liberation Serif. Colours are kept as
// the 32-bit numbers the design record stores: red in the low byte, green, blue; a number with the high bit
// set is a system colour, of which the window background (-2147483643) is white and the window text black.
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace uyekartlari {

struct KartSablonu {
    QString baslik; // the caption in the template list
    int on = 1;     // front picture 1 to 22
    int arka = 1;   // back picture 1 to 14
    bool tc = true;    // the design has a place for the TC number
    bool sinif = true; // ... and for the class
};

// The 22 templates in list order (template number 0 to 21).
const QVector<KartSablonu>& kartSablonlari();
// Template n, or template 0 for a number outside 0 to 21.
const KartSablonu& kartSablonu(int n);

inline constexpr int kartEn = 4500;  // twips
inline constexpr int kartBoy = 2400; // twips

// Front picture 1 to 22 and back picture 1 to 14 (300 x 160 pixels); a null image outside those numbers.
QImage onResmi(int n);
QImage arkaResmi(int n);

// The style lists.
QStringList yaziTipleri();   // "MS Sans Serif", "Arial TUR", "Times New Roman TUR"
QStringList puntolar();      // "5" to "14"
QStringList hizalamalar();   // "Sol", "Sağ", "Orta"
// The family a style font is drawn in.
QString yaziAilesi(const QString& yaziTipi);

// The system colour of the window background, as stored.
inline constexpr qint32 pencereArkaRengi = -2147483643;
QColor renk(qint32 sayi);
qint32 renkSayisi(const QColor& renk);

} // namespace uyekartlari
