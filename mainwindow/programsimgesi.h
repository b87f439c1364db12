#pragma once
// The program's own picture: the icon of every window, dialog, menu and sub-window that has none of its own, in
// place of the toolkit's logo.
#include <QIcon>

namespace anapencere {

// The program's picture (compiled in).
QIcon programSimgesi();
// Makes it the application's window icon; the start-up calls it before the first window is made.
void programSimgesiniKur();

} // namespace anapencere
