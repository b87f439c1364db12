#include "platform/ui/harfpayi.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionViewItem>

namespace platform {

namespace {

// The capitals whose marks stand highest and lowest.
const QString ustIsaretliler = QStringLiteral("ÖÜİĞÂÎÛ");
const QString altIsaretliler = QStringLiteral("ŞÇşçğ");

// A pixel the eye sees as part of a letter.
bool murekkep(QRgb p) {
    return qGray(p) < 240;
}

HarfPayi olc(const QFont& yazi) {
    // A line whose top is at row bosluk: Qt puts the baseline one ascent below it, the ascent rounded (labels,
    // buttons) or not (texts laid out as documents); the marks are measured both ways.
    const QFontMetrics fm(yazi);
    const QFontMetricsF fmF(yazi);
    const QString metin = ustIsaretliler + altIsaretliler;
    const int bosluk = 2 * fm.height() + 8;
    HarfPayi pay;
    for (const qreal taban : {qreal(fm.ascent()), fmF.ascent()}) {
        QImage resim(fm.horizontalAdvance(metin) + 2 * bosluk, fm.height() + 2 * bosluk, QImage::Format_RGB32);
        resim.fill(Qt::white);
        {
            QPainter p(&resim);
            p.setFont(yazi);
            p.setPen(Qt::black);
            p.drawText(QPointF(bosluk, bosluk + taban), metin);
        }
        int ust = resim.height(), alt = -1;
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x)
                if (murekkep(resim.pixel(x, y))) {
                    ust = std::min(ust, y);
                    alt = std::max(alt, y);
                    break;
                }
        if (alt < 0) continue;
        // The line holds rows bosluk .. bosluk + height - 1.
        pay.ust = std::max(pay.ust, bosluk - ust);
        pay.alt = std::max(pay.alt, alt - (bosluk + fm.height() - 1));
    }
    return pay;
}

const char* const uygulananPay = "_tarvex_harfPayi";     // the room this style added to a label: QPoint(ust, alt)
const char* const uygulananKenar = "_tarvex_harfKenari"; // the label's margins as this style left them

class HarfPayiStili : public QProxyStyle {
public:
    explicit HarfPayiStili(QStyle* taban) : QProxyStyle(taban) {}
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void polish(QWidget* w) override {
        QProxyStyle::polish(w);
        if (auto* etiket = qobject_cast<QLabel*>(w)) {
            etiketAyarla(etiket, false);
            etiket->installEventFilter(this);
        }
    }

    void unpolish(QWidget* w) override {
        if (auto* etiket = qobject_cast<QLabel*>(w)) {
            etiket->removeEventFilter(this);
            etiketAyarla(etiket, true);
        }
        QProxyStyle::unpolish(w);
    }

    QSize sizeFromContents(ContentsType tur, const QStyleOption* secenek, const QSize& boyut,
                           const QWidget* w) const override {
        QSize s = QProxyStyle::sizeFromContents(tur, secenek, boyut, w);
        if (tur == CT_ItemViewItem) {
            if (const auto* oge = qstyleoption_cast<const QStyleOptionViewItem*>(secenek)) {
                if (oge->features & QStyleOptionViewItem::HasDisplay) {
                    const HarfPayi pay = harfPayi(oge->font);
                    s.rheight() += 2 * std::max(pay.ust, pay.alt);
                }
            }
        }
        return s;
    }

    // A message box's text is not selectable: a selectable label draws its text as a document clipped to the
    // text's own lines, which cuts the first line's marks whatever room the label has.
    int styleHint(StyleHint ipucu, const QStyleOption* secenek, const QWidget* w,
                  QStyleHintReturn* donus) const override {
        if (ipucu == SH_MessageBox_TextInteractionFlags) return Qt::NoTextInteraction;
        return QProxyStyle::styleHint(ipucu, secenek, w, donus);
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::FontChange)
            if (auto* etiket = qobject_cast<QLabel*>(nesne)) etiketAyarla(etiket, false);
        return QProxyStyle::eventFilter(nesne, olay);
    }

private:
    // Gives a text label the room of its font's marks above and below its text (kaldir: takes it away again).
    // A label that shows a picture scaled to its box keeps its margins. Margins the program set after this style
    // are kept as they are and the room is added to them.
    static void etiketAyarla(QLabel* etiket, bool kaldir) {
        if (etiket->hasScaledContents()) return;
        QPoint eski = etiket->property(uygulananPay).toPoint();
        QMargins kenar = etiket->contentsMargins();
        const QVariant birakilan = etiket->property(uygulananKenar);
        if (birakilan.isValid() && kenar != birakilan.value<QMargins>()) eski = QPoint(); // set anew since then
        const HarfPayi pay = kaldir ? HarfPayi{} : harfPayi(etiket->font());
        if (eski == QPoint(pay.ust, pay.alt) && birakilan.isValid()) return;
        kenar.setTop(kenar.top() - eski.x() + pay.ust);
        kenar.setBottom(kenar.bottom() - eski.y() + pay.alt);
        etiket->setContentsMargins(kenar);
        if (kaldir) {
            etiket->setProperty(uygulananPay, QVariant());
            etiket->setProperty(uygulananKenar, QVariant());
        } else {
            etiket->setProperty(uygulananPay, QPoint(pay.ust, pay.alt));
            etiket->setProperty(uygulananKenar, QVariant::fromValue(kenar));
        }
    }
};

} // namespace

HarfPayi harfPayi(const QFont& yazi) {
    // Asked for every row of a list: the last font is kept at hand (never destroyed: a font must not outlive the
    // application's font cache).
    static QFont* const sonYazi = new QFont;
    static HarfPayi sonPay;
    static bool sonVar = false;
    if (sonVar && yazi == *sonYazi) return sonPay;
    static QHash<QString, HarfPayi> olculenler;
    const QString anahtar = yazi.key();
    auto it = olculenler.constFind(anahtar);
    if (it == olculenler.cend()) it = olculenler.insert(anahtar, olc(yazi));
    *sonYazi = yazi;
    sonPay = it.value();
    sonVar = true;
    return sonPay;
}

void harfPayiniKur() {
    QStyle* simdiki = QApplication::style();
    if (dynamic_cast<HarfPayiStili*>(simdiki)) return;
    QStyle* taban = QStyleFactory::create(simdiki->name());
    QApplication::setStyle(new HarfPayiStili(taban));
}

} // namespace platform
