/*
 * Draws the card artwork and holds the template table and the colour conversions. Fronts and backs
 * are painted in code from one main colour each, and onResmi and arkaResmi cache each picture once
 * it is drawn. kartSablonlari builds the 22 templates, each pairing a front with a back and TC and
 * class flags, and kartSablonu picks one of them safely by index. renk and renkSayisi convert
 * between stored colour numbers and QColor.
 */
#include "membercards/kartsablonlari.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace uyekartlari {

namespace {

// The main colour of front picture n (1 to 22); backs 1 to 13 share the colours of fronts 1 to 13, back 14 is
// the back of front 22.
QColor anaRenk(int on) {
    static const QColor renkler[] = {
        QColor(0x1f, 0x5f, 0xbf), // 1 Mavi
        QColor(0x00, 0x7a, 0x99), // 2 Deniz Mavisi
        QColor(0xc8, 0x9b, 0x2a), // 3 Gold
        QColor(0x8e, 0x5b, 0xb5), // 4 Menekşe
        QColor(0x5e, 0x2a, 0x84), // 5 Mor
        QColor(0xb7, 0x1c, 0x1c), // 6 Kırmızı
        QColor(0xe0, 0x6c, 0x10), // 7 Turuncu
        QColor(0x2e, 0x7d, 0x32), // 8 institution designs
        QColor(0x00, 0x69, 0x5c), // 9
        QColor(0x45, 0x5a, 0x64), // 10
        QColor(0xf4, 0xf4, 0xf4), // 11 Beyaz
        QColor(0x80, 0x1b, 0x3a), // 12
        QColor(0x33, 0x69, 0x1e), // 13
    };
    // Fronts 14 to 20 reuse colours 1 to 7 through on - 14; for example front 16 takes colour 3.
    if (on >= 1 && on <= 13) return renkler[on - 1];
    if (on >= 14 && on <= 20) return renkler[on - 14]; // the "(TC ve Sınıf Yok)" fronts of the colours
    if (on == 21) return QColor(0x1a, 0x23, 0x7e);
    // Any number outside 1 to 21 falls here, not only 22.
    return QColor(0x6d, 0x4c, 0x41);                   // 22
}

QColor arkaAnaRenk(int arka) {
    return arka == 14 ? anaRenk(22) : anaRenk(arka);
}

bool acikMi(const QColor& c) {
    // Lightness ranges from 0 to 255. The white f4f4f4 has a lightness of 244, so it counts as
    // light and gets dark text and darker accents.
    return c.lightness() > 170;
}

void zeminCiz(QPainter& p, const QColor& ana) {
    QLinearGradient g(0, 0, 300, 160);
    g.setColorAt(0, ana.lighter(125));
    g.setColorAt(1, ana.darker(115));
    p.fillRect(QRect(0, 0, 300, 160), g);
    // A soft wave across the lower part.
    QPainterPath dalga;
    dalga.moveTo(0, 120);
    dalga.cubicTo(90, 95, 200, 150, 300, 118);
    dalga.lineTo(300, 160);
    dalga.lineTo(0, 160);
    dalga.closeSubpath();
    // On a light base the wave is darkened and on a dark base it is lightened, so it shows either
    // way; alpha 160 lets the gradient show through.
    QColor d = acikMi(ana) ? ana.darker(108) : ana.lighter(112);
    d.setAlpha(160);
    p.fillPath(dalga, d);
    p.setPen(QPen(acikMi(ana) ? QColor(0x90, 0x90, 0x90) : ana.darker(160), 1));
    p.setBrush(Qt::NoBrush);
    // The 0.5 offset puts the 1-pixel border on pixel centres, so antialiasing does not smear it
    // over two pixels.
    p.drawRect(QRectF(0.5, 0.5, 299, 159));
}

QImage onCiz(int n) {
    QImage r(300, 160, QImage::Format_RGB32);
    QPainter p(&r);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ana = anaRenk(n);
    zeminCiz(p, ana);
    const bool acik = acikMi(ana);
    const QColor yazi = acik ? QColor(0x20, 0x20, 0x20) : Qt::white;

    // The title band (the card title is printed into it).
    p.fillRect(QRect(1, 1, 298, 38), acik ? QColor(0xd8, 0xd8, 0xd8) : ana.darker(140));
    // The photo frame: 1032 x 1250 twips at 555, 840.
    const QRectF foto(37, 56, 69, 83);
    p.fillRect(foto.adjusted(-2, -2, 2, 2), Qt::white);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    p.drawRect(foto.adjusted(-2.5, -2.5, 1.5, 1.5));
    p.fillRect(foto, QColor(0xee, 0xee, 0xee));
    p.setPen(QColor(0xb0, 0xb0, 0xb0));
    p.setBrush(QColor(0xd0, 0xd0, 0xd0));
    p.drawEllipse(QPointF(foto.center().x(), foto.top() + 30), 14, 16);
    p.drawChord(QRectF(foto.left() + 12, foto.top() + 50, 45, 50), 0, 180 * 16);

    // The member fields: a caption and a dotted line where the sheet prints the value (2700 twips from the left,
    // the rows at 680, 960, 1305, 1680 and 1995).
    const bool tc = !(n >= 13 && n <= 20);
    const bool sinif = !(n >= 13 && n <= 20) && n != 22;
    struct Alan {
        const char16_t* baslik;
        int ust;
        bool var;
    };
    const Alan alanlar[] = {{u"T.C. No", 680, tc},
                            {u"Adı", 960, true},
                            {u"Soyadı", 1305, true},
                            {u"Numarası", 1680, true},
                            {u"Sınıfı", 1995, sinif}};
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    for (const Alan& a : alanlar) {
        if (!a.var) continue;
        // The twip tops become pixels; for example the 960 of "Adı" gives y 64.
        const double y = a.ust / 15.0;
        p.setPen(yazi);
        p.drawText(QRectF(112, y, 66, 13), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf16(a.baslik));
        QPen nokta(yazi, 1, Qt::DotLine);
        p.setPen(nokta);
        p.drawLine(QPointF(180, y + 13), QPointF(292, y + 13));
    }
    return r;
}

QImage arkaCiz(int n) {
    QImage r(300, 160, QImage::Format_RGB32);
    QPainter p(&r);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ana = arkaAnaRenk(n);
    zeminCiz(p, ana);
    // Faint diagonal lines over the whole back.
    QColor cizgi = acikMi(ana) ? ana.darker(106) : ana.lighter(108);
    p.setPen(QPen(cizgi, 1));
    // Starting at x -160 makes the 45-degree lines cover the left corner; each one rises 160
    // pixels over 160 pixels.
    for (int x = -160; x < 300; x += 12)
        p.drawLine(QPointF(x, 160), QPointF(x + 160, 0));
    p.setPen(QPen(acikMi(ana) ? QColor(0x90, 0x90, 0x90) : ana.darker(160), 1));
    p.drawRect(QRectF(0.5, 0.5, 299, 159));
    return r;
}

} // namespace

const QVector<KartSablonu>& kartSablonlari() {
    // The table is built once, on the first call. Its order is the template numbers 0 to 21: the
    // seven colours, three institution designs, "Beyaz", institution designs 4 and 5, the seven
    // colours without TC and class, then institution designs 6 and 7.
    static const QVector<KartSablonu> tablo = [] {
        const char16_t* renkler[] = {u"Mavi", u"Deniz Mavisi", u"Gold", u"Menekşe", u"Mor", u"Kırmızı", u"Turuncu"};
        QVector<KartSablonu> t;
        for (int i = 0; i < 7; ++i)
            t.append({QString::fromUtf16(renkler[i]), i + 1, i + 1, true, true});
        auto kurum = [](int k) { return QStringLiteral("Kurum Tasarımı %1").arg(k); };
        t.append({kurum(1), 8, 8, true, true});
        t.append({kurum(2), 9, 9, true, true});
        t.append({kurum(3), 10, 10, true, true});
        t.append({QStringLiteral("Beyaz"), 11, 11, true, true});
        t.append({kurum(4), 12, 12, true, true});
        t.append({kurum(5), 13, 13, false, false});
        for (int i = 0; i < 7; ++i)
            t.append({QString::fromUtf16(renkler[i]) + QStringLiteral("(TC ve Sınıf Yok)"), 14 + i, i + 1, false, false});
        t.append({kurum(6), 21, 1, true, true});
        t.append({kurum(7), 22, 14, true, false});
        return t;
    }();
    return tablo;
}

const KartSablonu& kartSablonu(int n) {
    const auto& t = kartSablonlari();
    // Any number outside the table, such as the -1 of an empty list, gives template 0.
    return t.at(n >= 0 && n < t.size() ? n : 0);
}

QImage onResmi(int n) {
    static QHash<int, QImage> onbellek;
    if (n < 1 || n > 22) return {};
    auto it = onbellek.find(n);
    // Each picture is drawn on its first request only and is kept in the cache from then on.
    if (it == onbellek.end()) it = onbellek.insert(n, onCiz(n));
    return *it;
}

QImage arkaResmi(int n) {
    static QHash<int, QImage> onbellek;
    if (n < 1 || n > 14) return {};
    auto it = onbellek.find(n);
    if (it == onbellek.end()) it = onbellek.insert(n, arkaCiz(n));
    return *it;
}

QStringList yaziTipleri() {
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial TUR"), QStringLiteral("Times New Roman TUR")};
}

QStringList puntolar() {
    QStringList l;
    for (int i = 5; i <= 14; ++i)
        l << QString::number(i);
    return l;
}

QStringList hizalamalar() {
    return {QStringLiteral("Sol"), QStringLiteral("Sağ"), QStringLiteral("Orta")};
}

QString yaziAilesi(const QString& yaziTipi) {
    // Only names starting with "Times" get the serif family; every other name, unknown ones
    // included, is drawn in Liberation Sans.
    return yaziTipi.startsWith(QLatin1String("Times")) ? QStringLiteral("Liberation Serif")
                                                       : QStringLiteral("Liberation Sans");
}

QColor renk(qint32 sayi) {
    // A negative number has its high bit set. The window background, -2147483643, is 0x80000005:
    // its low byte is 5, so it shows white.
    if (sayi < 0) {
        // System colours: the index in the low byte; 8 is the window text, everything else shows light.
        return (sayi & 0xff) == 8 ? QColor(Qt::black) : QColor(Qt::white);
    }
    const quint32 u = static_cast<quint32>(sayi);
    // The low byte is red, then green, then blue; for example 255 gives pure red and 65280 gives
    // pure green.
    return QColor(u & 0xff, (u >> 8) & 0xff, (u >> 16) & 0xff);
}

qint32 renkSayisi(const QColor& c) {
    // Each part is at most 255, so the result stays within 0 to 0xFFFFFF and is never read back as
    // a system colour.
    return static_cast<qint32>(static_cast<quint32>(c.red()) | (static_cast<quint32>(c.green()) << 8) |
                               (static_cast<quint32>(c.blue()) << 16));
}

} // namespace uyekartlari
