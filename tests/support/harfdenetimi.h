#pragma once
// Whether a caption shows its letters whole on screen: the marks above Ö, Ü, İ, Ğ and the cedillas under Ş, Ç.
// The text is drawn once more, in the same font, on an image large enough for every mark (unclipped); the
// widget's picture is searched for the place where that drawing fits best, and every inked pixel of the drawing
// must be inked there too. Marks cut off by a box too small for them show as missing pixels in the rows above
// the capitals' height (and below the baseline).
//
//     const HarfSonucu s = harfleriDenetle(dugme->grab().toImage(), dugme->font(), dugme->text());
//     EXPECT_TRUE(s.tam()) << s.aciklama();
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace testdestek {

struct HarfSonucu {
    int murekkep = 0;        // inked pixels of the unclipped drawing
    int bulunan = 0;         // of those, inked in the widget's picture as well
    int isaretMurekkebi = 0; // inked pixels of the drawing above the capitals' height or below the baseline
    int isaretBulunan = 0;   // of those, inked in the widget's picture
    int dx = 0, dy = 0;      // where the drawing fits best in the picture

    bool bulundu() const { return murekkep > 0 && bulunan * 10 >= murekkep * 8; }
    bool tam() const { return bulundu() && isaretMurekkebi > 0 && isaretBulunan * 100 >= isaretMurekkebi * 95; }
    std::string aciklama() const {
        return QStringLiteral("text %1/%2 pixels found, marks %3/%4 at (%5,%6)")
            .arg(bulunan)
            .arg(murekkep)
            .arg(isaretBulunan)
            .arg(isaretMurekkebi)
            .arg(dx)
            .arg(dy)
            .toStdString();
    }
};

namespace harf_ayrinti {

// How far a pixel stands out from the background (0 to 255).
inline int koyuluk(QRgb p, QRgb zemin) {
    return std::max(
        {std::abs(qRed(p) - qRed(zemin)), std::abs(qGreen(p) - qGreen(zemin)), std::abs(qBlue(p) - qBlue(zemin))});
}

// The most common colour of a picture: its background.
inline QRgb zeminRengi(const QImage& resim) {
    QHash<QRgb, int> sayim;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x)
            ++sayim[resim.pixel(x, y)];
    QRgb en = qRgb(255, 255, 255);
    int enCok = -1;
    for (auto it = sayim.cbegin(); it != sayim.cend(); ++it)
        if (it.value() > enCok) {
            enCok = it.value();
            en = it.key();
        }
    return en;
}

} // namespace harf_ayrinti

// Searches resim (a widget's picture) for metin drawn in yazi, lines centred on each other as hizalama says.
inline HarfSonucu harfleriDenetle(const QImage& resim, const QFont& yazi, const QString& metin,
                                  Qt::Alignment hizalama = Qt::AlignLeft) {
    using namespace harf_ayrinti;
    const QImage resim32 = resim.convertToFormat(QImage::Format_RGB32);
    const QRgb zemin = zeminRengi(resim32);
    const QFontMetrics fm(yazi);
    const QStringList satirlar = metin.split(QLatin1Char('\n'));
    int genislik = 0;
    for (const QString& satir : satirlar)
        genislik = std::max(genislik, fm.horizontalAdvance(satir));
    const int pay = fm.height();
    // Grey text (a disabled control) stands out less than black: a pixel counts as inked when it stands out by a
    // third of the strongest pixel of the picture.
    int enKoyu = 0;
    for (int y = 0; y < resim32.height(); ++y)
        for (int x = 0; x < resim32.width(); ++x)
            enKoyu = std::max(enKoyu, koyuluk(resim32.pixel(x, y), zemin));
    const int esik = std::clamp(enKoyu / 3, 16, 64);
    const auto murekkepli = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < resim32.width() && y < resim32.height() &&
               koyuluk(resim32.pixel(x, y), zemin) >= esik;
    };
    HarfSonucu enIyi;
    // Glyphs may stand at a fraction of a pixel: the drawing is tried at four of them.
    for (int ceyrek = 0; ceyrek < 4; ++ceyrek) {
        HarfSonucu s;
        QImage ornek(genislik + 4 * pay, int(satirlar.size()) * fm.lineSpacing() + 4 * pay, QImage::Format_RGB32);
        ornek.fill(Qt::white);
        {
            QPainter p(&ornek);
            p.setFont(yazi);
            p.setPen(Qt::black);
            p.drawText(QRectF(2 * pay + ceyrek / 4.0, 2 * pay, genislik, int(satirlar.size()) * fm.lineSpacing()),
                       int(hizalama | Qt::AlignTop) | Qt::TextDontClip, metin);
        }
        // The inked pixels of the drawing, and which of them belong to the marks: above the capitals' height or
        // below the baseline of their line.
        struct Nokta {
            int x, y;
            bool isaret;
        };
        QList<Nokta> noktalar;
        for (int y = 0; y < ornek.height(); ++y) {
            const int satir = std::clamp((y - 2 * pay) / fm.lineSpacing(), 0, int(satirlar.size()) - 1);
            const int taban = 2 * pay + satir * fm.lineSpacing() + fm.ascent();
            for (int x = 0; x < ornek.width(); ++x)
                if (qGray(ornek.pixel(x, y)) < 128) noktalar.append({x, y, y < taban - fm.capHeight() || y >= taban});
        }
        s.murekkep = int(noktalar.size());
        if (noktalar.isEmpty()) return s;
        int x0 = ornek.width(), y0 = ornek.height();
        for (const Nokta& n : noktalar) {
            x0 = std::min(x0, n.x);
            y0 = std::min(y0, n.y);
        }
        // Every place of the drawing's top left corner in the picture, the drawing allowed to stick out by its
        // marks.
        int enCok = -1;
        for (int dy = -pay; dy < resim32.height(); ++dy)
            for (int dx = -pay; dx < resim32.width(); ++dx) {
                int bulunan = 0;
                for (const Nokta& n : noktalar)
                    if (murekkepli(n.x - x0 + dx, n.y - y0 + dy)) ++bulunan;
                if (bulunan > enCok) {
                    enCok = bulunan;
                    s.dx = dx;
                    s.dy = dy;
                }
            }
        s.bulunan = enCok;
        for (const Nokta& n : noktalar) {
            if (!n.isaret) continue;
            ++s.isaretMurekkebi;
            if (murekkepli(n.x - x0 + s.dx, n.y - y0 + s.dy)) ++s.isaretBulunan;
        }
        if (ceyrek == 0 || s.bulunan * enIyi.murekkep > enIyi.bulunan * s.murekkep) enIyi = s;
    }
    return enIyi;
}

// What the window shows on screen in the place of the widget (its backing store, as painted bit by bit), unlike
// grab(), which paints the widget anew.
inline QImage ekrandaki(QWidget* w) {
    QWidget* pencere = w->window();
    const QPixmap ekran = pencere->screen()->grabWindow(pencere->winId());
    return ekran.copy(QRect(w->mapTo(pencere, QPoint()), w->size())).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace testdestek
