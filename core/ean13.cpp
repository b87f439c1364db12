#include "core/ean13.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace core {

namespace {

// Number set A, one text per digit, "1" a bar. Set C is its complement, set B is C in reverse order.
constexpr const char* kSetA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                   "0110001", "0101111", "0111011", "0110111", "0001011"};
// The set (A or B) of the positions 1 to 6 for each leading digit.
constexpr const char* kParity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                     "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

constexpr double kModule = 15;     // twips per module
constexpr double kBarTop = 90;     // every bar starts here
constexpr double kDigitEnd = 690;  // modules of the digits end here
constexpr double kCentreEnd = 765; // centre guard
constexpr double kOuterEnd = 840;  // left and right guards
constexpr double kTextTop = 700;   // top of the line of digits

bool isAsciiDigit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool isBar(int ilkRakam, int rakam, int pozisyon, int modul) {
    if (ilkRakam < 0 || ilkRakam > 9 || rakam < 0 || rakam > 9 || pozisyon < 1 || pozisyon > 12 || modul < 1 ||
        modul > 7)
        return false;
    const char set = pozisyon <= 6 ? kParity[ilkRakam][pozisyon - 1] : 'C';
    const bool barInA = set == 'B' ? kSetA[rakam][7 - modul] == '1' : kSetA[rakam][modul - 1] == '1';
    return set == 'A' ? barInA : !barInA;
}

// Draws on a painter whose transform maps twips to the device.
class SurfacePainter {
public:
    explicit SurfacePainter(QPainter& painter) : m_painter(painter) {}

    // A filled box from x to x + one module, from top to bottom. Without antialiasing, boxes that share an edge
    // round it to the same device pixel, so neighbouring modules neither gap nor overlap at any scale.
    void module(double x, double top, double bottom, const QColor& colour) {
        m_painter.fillRect(QRectF(QPointF(x, top), QPointF(x + kModule, bottom)), colour);
    }

    // Prints a digit as a number is printed: a blank, the digit and a blank, the top of the line at `top`.
    void digit(double x, double top, int digit) {
        const QFontMetricsF metrics(m_painter.font());
        m_painter.drawText(QPointF(x, top + metrics.ascent()), QStringLiteral(" %1 ").arg(digit));
    }

private:
    QPainter& m_painter;
};

// The surface's font with its size in twips, the unit the painter draws in.
QFont fontInTwips(const QFont& font) {
    QFont f = font;
    if (font.pointSizeF() > 0)
        f.setPixelSize(std::max(1, qRound(font.pointSizeF() * 20)));
    else if (font.pixelSize() > 0)
        f.setPixelSize(font.pixelSize() * 15);
    return f;
}

void clearSurface(QPainter& painter, const BarcodeSurface& surface) {
    if (!surface.size.isEmpty()) {
        painter.fillRect(QRectF(QPointF(0, 0), surface.size), surface.backColor);
        return;
    }
    if (const QPaintDevice* device = painter.device()) {
        painter.save();
        painter.resetTransform();
        painter.fillRect(QRectF(0, 0, device->width(), device->height()), surface.backColor);
        painter.restore();
    }
}

} // namespace

QString ean13Tamamla(QString& metin) {
    QString rakamlar;
    for (const QChar c : metin) {
        if (c == u' ' || c == u'\t' || c == u'\n') continue;
        if (!isAsciiDigit(c)) break;
        if (rakamlar.isEmpty() && c == u'0') continue; // leading zeros are not part of the number's digits
        rakamlar += c;
    }
    if (rakamlar.isEmpty()) rakamlar = QStringLiteral("0");
    if (rakamlar.size() > 12) rakamlar.truncate(12);
    metin = rakamlar;

    const QString kod = rakamlar.rightJustified(12, u'0');
    int tek = 0;
    int cift = 0;
    for (int i = 0; i < 12; ++i) {
        const int d = kod.at(i).unicode() - '0';
        if (i % 2 == 0)
            tek += d; // positions 1, 3, ..., 11
        else
            cift += d; // positions 2, 4, ..., 12
    }
    const int kontrol = (10 - ((3 * cift + tek) % 10)) % 10;
    return kod + QChar(u'0' + kontrol);
}

QColor barkodModulRengi(int ilkRakam, int rakam, int pozisyon, int modul, const QColor& arkaRenk) {
    return isBar(ilkRakam, rakam, pozisyon, modul) ? QColor(Qt::black) : arkaRenk;
}

void barkodMetniHazirla(QString& metin, BarcodeText hazirlik) {
    switch (hazirlik) {
    case BarcodeText::Unchanged:
        break;
    case BarcodeText::Completed:
        metin = ean13Tamamla(metin);
        break;
    case BarcodeText::Padded:
        if (metin.size() < 13) metin = metin.rightJustified(13, u'0');
        break;
    }
}

void barkodCiz(QString& metin, QPainter& painter, const BarcodeSurface& surface, BarcodeText hazirlik) {
    barkodMetniHazirla(metin, hazirlik);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!surface.size.isEmpty()) painter.setClipRect(QRectF(QPointF(0, 0), surface.size), Qt::IntersectClip);
    clearSurface(painter, surface);

    const bool sayi = !metin.isEmpty() && std::all_of(metin.cbegin(), metin.cend(), isAsciiDigit);
    if (!sayi || metin.size() < 13) {
        painter.restore();
        return;
    }

    const QColor arkaRenk = surface.backColor;
    const QColor siyah(Qt::black);
    int rakam[13];
    for (int i = 0; i < 13; ++i)
        rakam[i] = metin.at(i).unicode() - '0';
    const int ilkRakam = rakam[0];

    painter.setFont(fontInTwips(surface.font));
    painter.setPen(surface.foreColor);
    SurfacePainter cizim(painter);

    // Left guard.
    cizim.module(135, kBarTop, kOuterEnd, siyah);
    cizim.module(165, kBarTop, kOuterEnd, siyah);

    if (ilkRakam != 0) cizim.digit(-20, kTextTop, ilkRakam);

    double x0 = 165;
    for (int pozisyon = 1; pozisyon <= 12; ++pozisyon) {
        if (pozisyon == 7) {
            // Centre guard after the left half (x0 = 795), then the right half starts at 870.
            cizim.module(x0 + 30, kBarTop, kCentreEnd, siyah);
            cizim.module(x0 + 60, kBarTop, kCentreEnd, siyah);
            x0 = 870;
        }
        const int d = rakam[pozisyon];
        cizim.digit(pozisyon <= 6 ? x0 - 15 : x0 - 30, kTextTop, d);
        for (int k = 1; k <= 7; ++k)
            cizim.module(x0 + kModule * k, kBarTop, kDigitEnd, barkodModulRengi(ilkRakam, d, pozisyon, k, arkaRenk));
        x0 += 105;
    }

    // Right guard (x0 = 1500).
    cizim.module(x0 + 15, kBarTop, kOuterEnd, siyah);
    cizim.module(x0 + 45, kBarTop, kOuterEnd, siyah);

    painter.restore();
}

} // namespace core
