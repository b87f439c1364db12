#pragma once
// Jet keeps a date as its serial day number: days since 30 December 1899, the time as the fraction.
#include <QDate>
#include <QDateTime>

namespace db {

double toSerial(const QDateTime& moment);
double toSerial(const QDate& day);
// An invalid QDateTime for a number that is no date of Jet's range (see isJetSerial).
QDateTime fromSerial(double serial);

// Jet's dates run from 1 January 100 to 31 December 9999: true for the serial numbers of that range.
bool isJetSerial(double serial);

// Reads a text as a date the way the Turkish regional settings do ("dd.mm.yyyy", "dd.mm.yyyy hh:mm[:ss]",
// also "/" or "-" as separators, ISO "yyyy-mm-dd"). Returns an invalid QDateTime when it is not a date.
QDateTime parseDateText(const QString& text);

} // namespace db
