#pragma once
// The program speaks Turkish whatever the system locale: month and day names, the decimal comma and the money
// format come from the Turkish locale.
#include <QLocale>

namespace core {

// Turkish as spoken in Turkey.
QLocale turkceYerel();
// Makes turkceYerel() the default locale of the program (QLocale::setDefault); the start-up calls it first.
void turkceYerelAyarla();

} // namespace core
