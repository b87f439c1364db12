#include "platform/db/jetdate.h"

#include <QFileInfo>
#include <cmath>

namespace db {
namespace {

constexpr qint64 kMsecsPerDay = 86400000;

QDate epoch() {
    return QDate(1899, 12, 30);
}

// A run of decimal digits at text[pos]; false when there is none or it is longer than maxDigits.
bool readNumber(const QString& text, qsizetype& pos, int maxDigits, int& value, int& digits) {
    value = 0;
    digits = 0;
    while (pos < text.size() && text.at(pos) >= u'0' && text.at(pos) <= u'9') {
        if (++digits > maxDigits) return false;
        value = value * 10 + (text.at(pos).unicode() - u'0');
        ++pos;
    }
    return digits > 0;
}

// "hh:mm" or "hh:mm:ss" from pos to the end of the text.
bool readTime(const QString& text, qsizetype pos, QTime& time) {
    int hour = 0, minute = 0, second = 0, digits = 0;
    if (!readNumber(text, pos, 2, hour, digits)) return false;
    if (pos >= text.size() || text.at(pos) != u':') return false;
    ++pos;
    if (!readNumber(text, pos, 2, minute, digits) || digits != 2) return false;
    if (pos < text.size() && text.at(pos) == u':') {
        ++pos;
        if (!readNumber(text, pos, 2, second, digits) || digits != 2) return false;
    }
    if (pos != text.size()) return false;
    time = QTime(hour, minute, second);
    return time.isValid();
}

// Local times are made by the C library, which looks the zone file up again on every call while TZ is unset (a
// stat of it per date read). Naming the same file once lets it keep what it read: a report of thousands of dates
// no longer reads the disk for each.
void keepLocalZone() {
    static const bool done = [] {
        if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
            qputenv("TZ", ":/etc/localtime");
        return true;
    }();
    (void)done;
}

} // namespace

double toSerial(const QDate& day) {
    if (!day.isValid()) return 0.0;
    return static_cast<double>(epoch().daysTo(day));
}

double toSerial(const QDateTime& moment) {
    if (!moment.isValid()) return 0.0;
    const double days = toSerial(moment.date());
    const double fraction = static_cast<double>(moment.time().msecsSinceStartOfDay()) / kMsecsPerDay;
    // Before the epoch the integer part counts the days back and the fraction is still the time of day.
    return days < 0 ? days - fraction : days + fraction;
}

bool isJetSerial(double serial) {
    // The whole part counts the days from the epoch, either way; the fraction is the time of day.
    static const double first = toSerial(QDate(100, 1, 1));
    static const double last = toSerial(QDate(9999, 12, 31));
    return serial > first - 1 && serial < last + 1; // false for NaN too
}

QDateTime fromSerial(double serial) {
    if (!isJetSerial(serial)) return QDateTime();
    double whole = std::trunc(serial);
    qint64 msecs = std::llround(std::fabs(serial - whole) * kMsecsPerDay);
    qint64 days = static_cast<qint64>(whole);
    if (msecs >= kMsecsPerDay) { // rounded up to midnight: the next day at 00:00
        msecs -= kMsecsPerDay;
        days += 1;
    }
    const QDate day = epoch().addDays(days);
    if (!day.isValid()) return QDateTime();
    keepLocalZone();
    return QDateTime(day, QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)));
}

QDateTime parseDateText(const QString& input) {
    const QString text = input.trimmed();
    qsizetype pos = 0;
    int first = 0, second = 0, third = 0;
    int firstDigits = 0, secondDigits = 0, thirdDigits = 0;
    if (!readNumber(text, pos, 4, first, firstDigits)) return QDateTime();
    if (pos >= text.size()) return QDateTime();
    const QChar separator = text.at(pos);
    if (separator != u'.' && separator != u'/' && separator != u'-') return QDateTime();
    ++pos;
    if (!readNumber(text, pos, 2, second, secondDigits)) return QDateTime();
    if (pos >= text.size() || text.at(pos) != separator) return QDateTime();
    ++pos;
    if (!readNumber(text, pos, 4, third, thirdDigits)) return QDateTime();

    int year = 0, month = 0, day = 0;
    if (firstDigits == 4) { // ISO: yyyy-mm-dd
        if (separator != u'-' || thirdDigits > 2) return QDateTime();
        year = first;
        month = second;
        day = third;
    } else {
        if (firstDigits > 2 || (thirdDigits != 4 && thirdDigits != 2)) return QDateTime();
        day = first;
        month = second;
        year = third;
        if (thirdDigits == 2) // the regional two-digit year window: 00-29 this century, 30-99 the last
            year += year < 30 ? 2000 : 1900;
    }
    const QDate date(year, month, day);
    if (!date.isValid()) return QDateTime();

    QTime time(0, 0);
    if (pos < text.size()) {
        const QChar between = text.at(pos);
        if (between != u' ' && !(between == u'T' && firstDigits == 4)) return QDateTime();
        ++pos;
        while (pos < text.size() && text.at(pos) == u' ')
            ++pos;
        if (!readTime(text, pos, time)) return QDateTime();
    }
    keepLocalZone();
    return QDateTime(date, time);
}

} // namespace db
