/*
 * Creates the two sort-direction radio buttons as children of ebeveyn. Each gets an indexed object
 * name, an arrow icon from the parent's style and a tooltip. The ascending button is left checked.
 */
#include "catalogue/siralamadugmeleri.h"

#include <QRadioButton>
#include <QStyle>

namespace katalog {

void siralamaDugmeleri(QWidget* ebeveyn, QRadioButton* (&dugmeler)[2]) {
    const QStyle::StandardPixmap oklar[2] = {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown};
    const char16_t* ipuclari[2] = {u"Artan Sıralama", u"Azalan Sıralama"};
    for (int i = 0; i < 2; ++i) {
        dugmeler[i] = new QRadioButton(ebeveyn);
        dugmeler[i]->setObjectName(QStringLiteral("optOlcut(%1)").arg(i));
        dugmeler[i]->setIcon(ebeveyn->style()->standardIcon(oklar[i]));
        dugmeler[i]->setToolTip(QString::fromUtf16(ipuclari[i]));
    }
    dugmeler[0]->setChecked(true);
}

} // namespace katalog
