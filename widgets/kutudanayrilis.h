#pragma once
// When a box counts as left: the checks a window runs on leaving a box run when the focus goes from the box to
// another control of the same window. The window losing the activation to another window, or a popup (a menu,
// a drop-down list) opening over the box, is no leaving: the focus comes back to the box as it was.
class QEvent;
class QWidget;

namespace widgets {

// True for a FocusOut event of kutu that hands the focus to another control of kutu's window.
bool kutudanAyrildi(const QEvent* olay, const QWidget* kutu);

} // namespace widgets
