#pragma once
// EAN-13 codes: the check digit, and the drawing of a code with its digits on a picture surface.
//
// The symbology is the standard one: the leading digit picks the number sets (A or B) of the six left positions,
// the six right positions use set C, and a code has 95 modules (guards 3 + 42 + 5 + 42 + 3).
//
// Drawing surface. A code is drawn through a QPainter in twips. The caller models the picture box as follows:
//   - scale mode: the painter's transform maps twips to the device. On a screen image (15 twips to a pixel)
//     that is painter.scale(1.0 / 15, 1.0 / 15); on a printer, scale(dpi / 1440.0, dpi / 1440.0). Translate first
//     to place the box elsewhere on a page. The transform must not rotate the surface.
//   - AutoRedraw: the painter's device (a QImage, QPixmap, QPrinter...) keeps what is drawn; a window shows that
//     image. Nothing is drawn "directly" to a widget.
//   - size, back colour, fore colour and font of the box: BarcodeSurface below.
//   - clearing: barkodCiz clears the box (its size, or the whole device when no size is given) to the back colour.
//   - CurrentX/CurrentY: barkodCiz sets the text position itself before every digit it prints; it keeps none.
#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

class QPainter;

namespace core {

// The properties of the picture box a code is drawn on.
struct BarcodeSurface {
    // Width and height of the box in twips (ScaleWidth, ScaleHeight), its top left corner at the painter's origin.
    // Drawing is clipped to it and clearing fills it. Empty: the whole device, without further clipping.
    QSizeF size;
    // BackColor: what clearing fills with and the colour of the spaces. The bars are black whatever it is.
    QColor backColor = Qt::white;
    // ForeColor: the colour of the digits.
    QColor foreColor = Qt::black;
    // Font: the box's current font; its point size is a size on paper (one point is 20 twips). A font given by
    // pixel size counts those pixels as screen pixels of 15 twips. Liberation Sans, Serif and Mono stand in for
    // Arial, Times New Roman and Courier New.
    QFont font = QFont(QStringLiteral("Liberation Sans"), 8);
};

// How a window prepares its text before drawing; the caller's variable is left holding the prepared text.
enum class BarcodeText {
    Unchanged, // drawn as it is (the caller passes 13 digits)
    Completed, // replaced by ean13Tamamla of it: the code always carries a computed check digit
    Padded,    // "0" put in front until it has 13 characters; no check digit is computed
};

// The 13-digit code of a number: the number's first 12 digits, zero-filled on the left, and the check digit.
// The text is read as a decimal number: blanks, tabs and line feeds are skipped wherever they stand, the number
// ends at the first character that is not a digit, and a text that does not begin with one counts as 0.
// The caller's variable is left holding the number's plain digits (no leading zeros, at most the first 12),
// "0" for a text without a number.
QString ean13Tamamla(QString& metin);

// The colour of module `modul` (1 to 7) of digit `rakam` at position `pozisyon` (1 to 12) of a code whose
// leading digit is `ilkRakam`: black for a bar, `arkaRenk` for a space (also for arguments out of range).
QColor barkodModulRengi(int ilkRakam, int rakam, int pozisyon, int modul, const QColor& arkaRenk);

// Prepares the text the way `hazirlik` says (see BarcodeText) and leaves the result in `metin`.
void barkodMetniHazirla(QString& metin, BarcodeText hazirlik);

// Prepares `metin` (left holding the prepared text), clears the surface and draws the code with its digits.
// A text that is not a number (it holds anything but decimal digits, or is empty) leaves only the cleared
// surface; so does a number of fewer than 13 digits. Of a longer number the first 13 digits are drawn.
// Each module is a filled box of its full width, 15 twips, drawn without antialiasing, so bars neither gap nor
// overlap at any scale. The painter's state is restored afterwards.
void barkodCiz(QString& metin, QPainter& painter, const BarcodeSurface& surface = {},
               BarcodeText hazirlik = BarcodeText::Unchanged);

} // namespace core
