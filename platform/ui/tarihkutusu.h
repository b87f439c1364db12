#pragma once
// The keys of a date box drawn with a drop-down button: to a keyboard user it is a drop-down, so Alt+Down opens its
// calendar, as a click on the button does, and Alt+Up and Alt+Down never step its date; the plain arrows keep
// stepping the part of the date the cursor is in. The application object asks it for every key (platform::Uygulama),
// so every date box of every window behaves alike.
#include <QRect>

class QDateTimeEdit;
class QEvent;
class QObject;

namespace platform {

// Acts on olay when it is Alt with Up or Down pressed in a date box with a calendar (alici): Down opens the calendar,
// and neither steps the date. Answers whether the key was taken.
bool tarihKutusununTusu(QObject* alici, QEvent* olay);

// Where a date box with a calendar draws its drop-down button, in the box's own coordinates: a press there opens the
// calendar.
QRect takvimDugmesi(const QDateTimeEdit* kutu);

} // namespace platform
