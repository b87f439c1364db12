#include "platform/ui/izgarabasligi.h"

#include <QFontMetrics>
#include <QPaintEvent>

namespace platform {

namespace {

// The letters whose marks stand highest and lowest.
const QString isaretliHarfler = QStringLiteral("ÜÖİĞÂÎÛŞÇ");

} // namespace

int isaretliSatirYuksekligi(const QFont& yazi) {
    // The ink of the marks reaches beyond the line's ascent above and its descent below, and a pixel more where
    // the glyphs fall on the pixel grid; the line stands in the middle, so the larger of the two is room on both
    // sides.
    const QFontMetrics fm(yazi);
    const QRect murekkep = fm.tightBoundingRect(isaretliHarfler);
    const int ust = std::max(0, -murekkep.top() - fm.ascent()) + 1;
    const int alt = std::max(0, murekkep.bottom() + 1 - fm.descent()) + 1;
    return fm.height() + 2 * std::max(ust, alt);
}

IzgaraBasligi::IzgaraBasligi(QWidget* parent) : IzgaraBasligi(QString(), parent) {}

IzgaraBasligi::IzgaraBasligi(const QString& metin, QWidget* parent) : QLabel(metin, parent) {
    setSizePolicy(sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

int IzgaraBasligi::gerekenYukseklik() const {
    // The text line stands in the middle of the contents rect.
    const QMargins kenar = contentsMargins();
    return isaretliSatirYuksekligi(font()) + kenar.top() + kenar.bottom() + 2 * frameWidth();
}

QSize IzgaraBasligi::sizeHint() const {
    const QSize boyut = QLabel::sizeHint();
    return {boyut.width(), std::max(boyut.height(), gerekenYukseklik())};
}

QSize IzgaraBasligi::minimumSizeHint() const {
    const QSize boyut = QLabel::minimumSizeHint();
    return {boyut.width(), std::max(boyut.height(), gerekenYukseklik())};
}

void IzgaraBasligi::paintEvent(QPaintEvent* olay) {
    QLabel::paintEvent(olay);
    if (text() == m_cizilen) return;
    m_cizilen = text();
    // A new text repaints only the contents rect: the rest of the bar follows.
    if (!(QRegion(rect()) - olay->region()).isEmpty()) update();
}

} // namespace platform
