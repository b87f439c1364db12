#pragma once
// The program speaks Turkish whatever the system locale: month and day names, the decimal comma and the money
// format come from the Turkish locale.
#include <QLocale>

namespace core {

// Turkish as spoken in Turkey: the locale the program writes its own values in.
QLocale turkceYerel();

} // namespace core
