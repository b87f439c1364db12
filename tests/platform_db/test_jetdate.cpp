// Jet serial dates and the Turkish reading of date texts.
#include "platform/db/jetdate.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

namespace {

QDateTime at(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, n, s));
}

// Each case is checked both ways: toSerial must give the serial, and fromSerial must give back the
// exact moment. For example, 13:30 is 13.5/24 = 0.5625 of a day, so 5 March 2020 13:30 is
// 43895.5625. 28 December 1899 18:00 is two days back plus 0.75 of a day, which the serial writes
// as -2.75.
TEST(JetDate, SerialsMatchJetOnBothSidesOfTheEpoch) {
    struct Case {
        QDateTime moment;
        double serial;
    };
    const Case cases[] = {
        {at(1899, 12, 30), 0.0},
        {at(1899, 12, 31), 1.0},
        {at(1900, 1, 1), 2.0},
        {at(2000, 1, 1), 36526.0},
        {at(2020, 3, 5), 43895.0},
        {at(2020, 3, 5, 13, 30), 43895.5625},
        {at(2020, 3, 5, 6), 43895.25},
        {at(1899, 12, 30, 12), 0.5},
        // Before the epoch the integer part counts days back; the fraction is still the time of day.
        {at(1899, 12, 29), -1.0},
        {at(1899, 12, 29, 6), -1.25},
        {at(1899, 12, 28, 18), -2.75},
    };
    for (const Case& c : cases) {
        // The loop reports every failure from the same line, so the ISO text of the moment names
        // which case failed.
        SCOPED_TRACE(c.moment.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(db::toSerial(c.moment), c.serial);
        EXPECT_EQ(db::fromSerial(c.serial), c.moment);
    }
    // The QDate overload is expected to give the serial of that day's midnight, a whole number.
    EXPECT_DOUBLE_EQ(db::toSerial(QDate(2020, 3, 5)), 43895.0);
}

// 43895.99999999999 is about 0.0009 ms short of 43896, so rounding to the millisecond lands
// exactly on the next midnight.
TEST(JetDate, FromSerialRoundsToTheMillisecondAndCarriesMidnight) {
    // A fraction a hair below 1 is midnight of the next day, not 23:59:59.999...
    EXPECT_EQ(db::fromSerial(43895.99999999999), at(2020, 3, 6));
    // A time written and read back through its serial keeps its seconds.
    const QDateTime moment = at(2021, 11, 30, 23, 59, 59);
    EXPECT_EQ(db::fromSerial(db::toSerial(moment)), moment);
    // A NaN serial has no day, so fromSerial is expected to return an invalid QDateTime rather
    // than some fixed date.
    EXPECT_FALSE(db::fromSerial(std::numeric_limits<double>::quiet_NaN()).isValid());
}

// Two-digit years are expected to split into centuries, with 20 read as 2020 and 85 as 1985. Texts
// whose expected value is a default QDateTime must be rejected. That covers impossible days such
// as 31 February or 29 February 2021, mixed separators, a year-first dotted form, a bad hour, a
// one-digit minute, trailing text and a bare serial number.
TEST(JetDate, ParsesTurkishAndIsoTexts) {
    struct Case {
        const char* text;
        QDateTime expected; // invalid: not a date
    };
    const Case cases[] = {
        {"05.03.2020", at(2020, 3, 5)},
        {"5.3.2020", at(2020, 3, 5)},
        {" 05.03.2020 ", at(2020, 3, 5)},
        {"05/03/2020", at(2020, 3, 5)},
        {"05-03-2020", at(2020, 3, 5)},
        {"05.03.2020 13:30", at(2020, 3, 5, 13, 30)},
        {"05.03.2020 9:05:07", at(2020, 3, 5, 9, 5, 7)},
        {"2020-03-05", at(2020, 3, 5)},
        {"2020-03-05 13:30:15", at(2020, 3, 5, 13, 30, 15)},
        {"2020-03-05T13:30", at(2020, 3, 5, 13, 30)},
        {"05.03.20", at(2020, 3, 5)},
        {"05.03.85", at(1985, 3, 5)},
        {"31.02.2020", QDateTime()},
        {"29.02.2021", QDateTime()},
        {"05.13.2020", QDateTime()},
        {"05.03/2020", QDateTime()},
        {"2020.03.05", QDateTime()},
        {"05.03.2020 25:00", QDateTime()},
        {"05.03.2020 13:3", QDateTime()},
        {"05.03.2020x", QDateTime()},
        {"43895", QDateTime()},
        {"", QDateTime()},
        {"abc", QDateTime()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QDateTime parsed = db::parseDateText(QString::fromUtf8(c.text));
        // Two invalid QDateTimes are not compared for equality, so validity is checked first and
        // the values only when a date is expected.
        EXPECT_EQ(parsed.isValid(), c.expected.isValid());
        if (c.expected.isValid()) {
            EXPECT_EQ(parsed, c.expected);
        }
    }
}

} // namespace
