#pragma once
// The names the window registry knows (pencereler.h), for code that goes over every window.
#include <QStringList>

namespace core {

// The registered window names, sorted.
QStringList kayitliPencereler();

} // namespace core
