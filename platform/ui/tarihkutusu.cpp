#include "platform/ui/tarihkutusu.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace platform {

namespace {

// Opens the calendar as a press on the box's drop-down button does, so that it is placed and filled as then.
void takvimiAc(QDateTimeEdit* kutu) {
    const QPointF dugme = takvimDugmesi(kutu).center();
    QMouseEvent basma(QEvent::MouseButtonPress, dugme, kutu->mapToGlobal(dugme), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(kutu, &basma);
}

} // namespace

QRect takvimDugmesi(const QDateTimeEdit* kutu) {
    // The box lays itself out as an editable drop-down while it has a calendar.
    QStyleOptionComboBox secenek;
    secenek.initFrom(kutu);
    secenek.editable = true;
    secenek.subControls = QStyle::SC_All;
    return kutu->style()->subControlRect(QStyle::CC_ComboBox, &secenek, QStyle::SC_ComboBoxArrow, kutu);
}

bool tarihKutusununTusu(QObject* alici, QEvent* olay) {
    if (olay->type() != QEvent::KeyPress) return false;
    auto* tus = static_cast<QKeyEvent*>(olay);
    if (tus->key() != Qt::Key_Down && tus->key() != Qt::Key_Up) return false;
    const Qt::KeyboardModifiers degistirici = tus->modifiers() & ~Qt::KeypadModifier;
    if (!(degistirici & Qt::AltModifier)) return false;
    auto* kutu = qobject_cast<QDateTimeEdit*>(alici);
    if (!kutu || !kutu->calendarPopup()) return false;
    if (tus->key() == Qt::Key_Down && degistirici == Qt::AltModifier && !kutu->isReadOnly()) takvimiAc(kutu);
    tus->accept();
    return true;
}

} // namespace platform
