#pragma once
// Excel keeps a date as a serial day number with the time as the fraction. In the 1900 system day 1 is
// 1 January 1900 and day 60 is the 29 February 1900 that never was (Excel counts 1900 as a leap year), so from
// 1 March 1900 on the serial is the number of days since 30 December 1899. In the 1904 system day 0 is
// 1 January 1904.
#include <QDateTime>

namespace platform {

class ExcelTarih {
public:
    // The moment of a serial number; invalid for a negative or non-finite serial or one past 31.12.9999.
    // Serial 60 of the 1900 system (the day that does not exist) reads as 28 February 1900.
    // The time is rounded to the nearest millisecond; the result has no time zone of its own (local time).
    static QDateTime tarihe(double seri, bool sistem1904 = false);
    // The serial number of a moment in the 1900 system; -1 for a moment before 1 January 1900 (Excel has no
    // date for it) or an invalid one.
    static double seriye(const QDateTime& an);
    static double seriye(const QDate& gun);
};

} // namespace platform
