#pragma once
// Windows that fit the screen. A window whose size does not fit the screen's available area (a school laptop's
// 1366x768, less its panel) opens inside it, centred, with its contents in a scroll area; a window that fits but
// would stand partly off the area is moved inside it. Nothing of a window ends up off screen.
//
// The window registry fits every window it creates each time the window is shown; ekranaSigdir() is the rule
// alone, for an area given by the caller.
#include <QMargins>
#include <QRect>

class QWidget;

namespace core {

// The room the window system's frame (title bar, borders) takes around a window: the real one once the window
// has been shown on a platform that reports it, else a title bar and borders of the usual size.
QMargins pencereCercevesi(const QWidget* pencere);

// Fits a top-level window into the area (screen coordinates) with the frame given: a window too large for it gets
// its contents in a scroll area (once), is made as large as the area allows and is centred; a window that fits
// is moved inside the area when part of its frame lies outside it. Answers whether the contents were put in a
// scroll area by this call.
bool ekranaSigdir(QWidget* pencere, const QRect& alan, const QMargins& cerceve);
// The same for the available area of the window's screen and its frame.
bool ekranaSigdir(QWidget* pencere);

// Makes the window fit its screen each time it is shown (the registry calls it for every window it creates).
void ekranaSigdirmayiKur(QWidget* pencere);

} // namespace core
