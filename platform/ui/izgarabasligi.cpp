#include "platform/ui/izgarabasligi.h"

#include <QFontMetrics>
#include <QPaintEvent>

namespace platform {

namespace {

// The letters whose marks stand highest and lowest.
const QString isaretliHarfler = QStringLiteral("ÜÖİĞÂÎÛŞÇ");

} // namespace

IzgaraBasligi::IzgaraBasligi(QWidget* parent) : IzgaraBasligi(QString(), parent) {}

IzgaraBasligi::IzgaraBasligi(const QString& metin, QWidget* parent) : QLabel(metin, parent) {
    setSizePolicy(sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

int IzgaraBasligi::gerekenYukseklik() const {
    // The text line stands in the middle of the contents rect; the ink of the marks reaches beyond its ascent above
    // and its descent below, and a pixel more where the glyphs fall on the pixel grid.
    const QFontMetrics fm(font());
    const QRect murekkep = fm.tightBoundingRect(isaretliHarfler);
    const int ust = std::max(0, -murekkep.top() - fm.ascent()) + 1;
    const int alt = std::max(0, murekkep.bottom() + 1 - fm.descent()) + 1;
    const QMargins kenar = contentsMargins();
    return fm.height() + 2 * std::max(ust, alt) + kenar.top() + kenar.bottom() + 2 * frameWidth();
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
