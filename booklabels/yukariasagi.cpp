/*
 * Two auto-repeating arrow buttons beside a line edit step its number by one, between m_enAz and
 * m_enCok.
 */
#include "booklabels/yukariasagi.h"

#include "booklabels/etiketgeometrisi.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace etiket {

YukariAsagi::YukariAsagi(QLineEdit* kutu, QWidget* parent) : QWidget(parent), m_kutu(kutu) {
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(0);
    for (int adim : {1, -1}) {
        auto* ok = new QToolButton(this);
        ok->setArrowType(adim > 0 ? Qt::UpArrow : Qt::DownArrow);
        ok->setFixedSize(16, 11);
        ok->setAutoRepeat(true);
        // The arrows take no focus, so the box keeps it; a press reports odaklandi instead.
        ok->setFocusPolicy(Qt::NoFocus);
        connect(ok, &QToolButton::pressed, this, [this] { Q_EMIT odaklandi(); });
        connect(ok, &QToolButton::clicked, this, [this, adim] { adimAt(adim); });
        yerlesim->addWidget(ok);
    }
    setFixedWidth(16);
}

void YukariAsagi::adimAt(int adim) {
    const double simdi = std::trunc(kutuSayisi(m_kutu->text()));
    // std::max keeps the upper bound from falling below m_enAz. An unchanged value is not
    // rewritten, but an empty box always is.
    const double yeni = std::clamp(simdi + adim, m_enAz, std::max(m_enAz, m_enCok));
    if (yeni != simdi || m_kutu->text().isEmpty()) m_kutu->setText(sayiMetni(yeni));
}

} // namespace etiket
