#pragma once
// How a date box takes the keyboard and the mouse, alike in every window: the application object hands it every
// event before delivering it (platform::Uygulama).
//
// A date box drawn with a drop-down button is a drop-down to the keyboard: Alt+Down opens its calendar, as a click on
// the button does, and Alt+Up and Alt+Down never step its date; the plain arrows keep stepping the selected part.
//
// A day date ("dd.MM.yyyy") is typed as people write it. A part is always selected: the day when the box is entered
// with Tab or Shift+Tab, the part under the pointer when it is clicked. Tab and Shift+Tab leave the box from any part.
// Digits replace the selected part; a part typed in full (two digits of a day or a month, or one that no second digit
// can follow, four of a year) moves on to the next by itself, and a separator (".", "/", "-") typed right after that
// move is the finished part's own, so "20.02.2027" and "20022027" give the same date; a Backspace typed right then
// takes the finished part back to be typed again. A separator after a one-digit day or month closes it and moves on
// ("5.3.2027"). While a part is being typed it shows just the digits typed; the date takes each part as it is
// finished. A day past the end of the month stands for the month's last day ("31.02.2027" is 28.02.2027) and is
// kept while the month and the year are typed after it. When the box is left, or another key or a click comes, a
// half-typed day or month is taken as it stands and a half-typed year is dropped, so the box always shows the date
// it holds. A box showing its special value (the empty text standing for no date) starts from today's date.
//
// A date typed is one change of the box's date: its window hears of it once, for the date typed, when the typing is
// complete (the year typed in full, the box left, a press elsewhere, or any other key, Enter and the function keys
// among them, before the key acts), never of the half-typed dates on the way. A click on another part of the box goes
// on with the same typing. A modifier pressed alone neither types nor ends the typing. A date set by the calendar, by
// Up or Down on a part, or by the program is a change at once. A date still being typed when its window goes away
// (deleted, or hidden by the program) is not told: the box goes back to the date its window last heard of.
#include <QPointer>
#include <QRect>

class QDateTimeEdit;
class QEvent;
class QObject;

namespace platform {

// What the application object does with a date box's event once the event has been delivered.
struct TarihKutusuSonrasi {
    QPointer<QDateTimeEdit> kutu; // the box whose part is then selected, or none
    bool gun = false;             // select the day, else the part the cursor is in
};

// Acts on olay where a date box's rule answers it before delivery: Alt with Up or Down, and the typing of a day date.
// Answers whether the event was taken (it is then not delivered). Fills sonra where a part must be selected after
// delivery (a click, an entry with Shift+Tab).
bool tarihKutusununOlayi(QObject* alici, QEvent* olay, TarihKutusuSonrasi& sonra);

// Selects the part that sonra names, after the event has been delivered.
void tarihKutusununBolumunuSec(const TarihKutusuSonrasi& sonra);

// Where a date box with a calendar draws its drop-down button, in the box's own coordinates: a press there opens the
// calendar.
QRect takvimDugmesi(const QDateTimeEdit* kutu);

} // namespace platform
