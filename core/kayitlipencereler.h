#pragma once
// The names under which windows are registered in the window registry (core/pencereler.h), for code that goes
// through every window, such as a check of all windows' toolbars.
#include <QStringList>

namespace core {

// The names of every registered window, in alphabetical order.
QStringList kayitliPencereler();

} // namespace core
