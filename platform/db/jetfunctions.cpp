/*
 * Gives a SQLite connection SQL functions that behave like Jet's, plus a Turkish collation;
 * registerJetFunctions is the entry point and binds each sqlX callback to a J_ name, or to like
 * itself. Each callback reads its sqlite3_value arguments through the glue helpers (textOf,
 * jetText, numberOf, dateOf). These write numbers as CStr does on a Turkish system and read texts
 * as numbers or dates by the regional rules; the callback then answers through sqlite3_result_*.
 * Format is shared with the jet namespace: formatValue classifies the pattern and hands it to
 * formatDate or to formatNumber, which is built on decimalDigits. Most functions give Null for a
 * Null argument.
 */
#include "platform/db/jetfunctions.h"

#include "platform/clock/clock.h"
#include "platform/db/jetdate.h"
#include "platform/db/turkish.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace db {
namespace {

// Error texts passed to sqlite3_result_error; the length -1 there makes SQLite read each one up to
// its terminating zero.
constexpr const char* kInvalidCall = "Invalid procedure call or argument";
constexpr const char* kTypeMismatch = "Data type mismatch in criteria expression.";

// Indexed by QDate::month() - 1, so January is index 0; formatDate uses these for mmmm and for the
// long date.
const char16_t* const kMonthNames[] = {u"Ocak",   u"Şubat",   u"Mart",  u"Nisan", u"Mayıs", u"Haziran",
                                       u"Temmuz", u"Ağustos", u"Eylül", u"Ekim",  u"Kasım", u"Aralık"};
// The three-letter month names written for mmm.
const char16_t* const kMonthShortNames[] = {u"Oca", u"Şub", u"Mar", u"Nis", u"May", u"Haz",
                                            u"Tem", u"Ağu", u"Eyl", u"Eki", u"Kas", u"Ara"};
// Indexed by QDate::dayOfWeek() - 1; Qt numbers Monday as 1, so index 0 is Monday.
const char16_t* const kDayNames[] = {u"Pazartesi", u"Salı", u"Çarşamba", u"Perşembe", u"Cuma", u"Cumartesi", u"Pazar"};
const char16_t* const kDayShortNames[] = {u"Pzt", u"Sal", u"Çar", u"Per", u"Cum", u"Cmt", u"Paz"};

// The blanks valOf skips anywhere inside a number, not only around it: "1 2" reads as 12.
bool isValBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// ---- numbers and texts ----

// A text that is wholly a number: blanks around it, a sign, digits with one decimal point ("." or ","),
// an exponent. Thousands separators are not read.
bool textToNumber(std::string_view text, double& value) {
    // Only spaces are trimmed; a tab or newline around the number makes the whole text fail.
    std::size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    std::string buffer;
    buffer.reserve(end - begin);
    std::size_t i = begin;
    // A leading '+' is dropped and '-' is kept, so the buffer holds only what from_chars reads.
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') buffer.push_back('-');
        ++i;
    }
    bool digits = false;
    while (i < end && isDigit(text[i])) {
        buffer.push_back(text[i++]);
        digits = true;
    }
    // Either separator becomes '.', the only point from_chars reads, so "3,5" and "3.5" both give
    // 3.5.
    if (i < end && (text[i] == '.' || text[i] == ',')) {
        buffer.push_back('.');
        ++i;
        while (i < end && isDigit(text[i])) {
            buffer.push_back(text[i++]);
            digits = true;
        }
    }
    // A digit is needed before or after the point: "", "-", "." and "," all fail.
    if (!digits) return false;
    // An 'e' with no digits after it rejects the whole text rather than being ignored as valOf
    // does.
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        buffer.push_back('e');
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) buffer.push_back(text[i++]);
        bool exponentDigits = false;
        while (i < end && isDigit(text[i])) {
            buffer.push_back(text[i++]);
            exponentDigits = true;
        }
        if (!exponentDigits) return false;
    }
    // Anything left over rejects the text, such as a second point, a thousands separator or
    // trailing letters: "1.234,5" stops at the comma and fails.
    if (i != end) return false;
    const auto result = std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return result.ec == std::errc() && result.ptr == buffer.data() + buffer.size();
}

// Reads the number at the start of a text the way VB's Val does and ignores the rest. Blanks, tabs
// and newlines are skipped anywhere, only '.' is a decimal point, and a text without leading
// digits gives 0. The prefixes "&H" and "&O" read hexadecimal and octal.
double valOf(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skip = [&] {
        while (i < n && isValBlank(text[i]))
            ++i;
    };
    skip();
    if (i < n && text[i] == '&') {
        ++i;
        skip();
        int base = 0;
        if (i < n && (text[i] == 'H' || text[i] == 'h'))
            base = 16;
        else if (i < n && (text[i] == 'O' || text[i] == 'o'))
            base = 8;
        // '&' followed by anything but H or O gives 0.
        if (base == 0) return 0;
        ++i;
        std::uint64_t value = 0;
        int count = 0;
        // Blanks may sit between the digits here too; the first character that is no digit of the
        // base ends the number.
        for (;; ++i) {
            skip();
            if (i >= n) break;
            const char c = text[i];
            int digit = -1;
            if (isDigit(c))
                digit = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0 || digit >= base) break;
            value = value * base + digit;
            ++count;
        }
        // Like VB, a short hexadecimal or octal literal is a signed 16-bit number, a longer one 32-bit.
        const bool shortLiteral = base == 16 ? count <= 4 : value <= 0xFFFF;
        // "&HFFFF" has four digits and gives -1, while "&H10000" has five and stays 65536. Octal
        // goes by value: "&O177777" is 65535, which fits in 16 bits, so it also gives -1.
        if (shortLiteral) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
        // Above 32 bits the value is returned unsigned as a double.
        if (value <= 0xFFFFFFFFull) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        return static_cast<double>(value);
    }
    // The sign is read once, before the digits; "- 5" gives -5 because the loop below skips the
    // blank after the sign.
    std::string buffer;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') buffer.push_back('-');
        ++i;
    }
    bool digits = false;
    bool point = false;
    // A second '.' ends the number: "1.2.3" gives 1.2.
    for (;; ++i) {
        skip();
        if (i >= n) break;
        const char c = text[i];
        if (isDigit(c)) {
            buffer.push_back(c);
            digits = true;
        } else if (c == '.' && !point) {
            buffer.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    // Without any digit, as in "abc" or ".", the result is 0.
    if (!digits) return 0;
    skip();
    // D marks an exponent as E does. An exponent without digits is left off, so "5e" gives 5 and
    // "2D3" gives 2000.
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        while (j < n && isValBlank(text[j]))
            ++j;
        if (j < n && (text[j] == '+' || text[j] == '-')) exponent.push_back(text[j++]);
        bool exponentDigits = false;
        for (;; ++j) {
            while (j < n && isValBlank(text[j]))
                ++j;
            if (j >= n || !isDigit(text[j])) break;
            exponent.push_back(text[j]);
            exponentDigits = true;
        }
        if (exponentDigits) buffer += exponent;
    }
    double value = 0;
    const char* first = buffer.data();
    if (*first == '-' && buffer.size() > 1 && buffer[1] == '.') {
        // from_chars takes ".5" but not "-.5"
        buffer.insert(1, "0");
        first = buffer.data();
    }
    const auto result = std::from_chars(first, first + buffer.size(), value);
    if (result.ec == std::errc::result_out_of_range) { // too small is 0, too big is infinite
        if (buffer.find("e-") != std::string::npos) return 0.0;
        return buffer[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return value;
}

// CStr of a Double on a Turkish system: up to 15 significant digits, decimal comma, "1E+16" for big ones.
std::string numberText(double value) {
    // Zero is answered first, which also writes negative zero without a sign.
    if (value == 0) return "0";
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    char buffer[40];
    // %.15G keeps at most 15 significant digits and drops trailing zeros, so 0.1 + 0.2 writes
    // "0,3". It switches to exponent form once the exponent reaches 15, which is how 1e16 becomes
    // "1E+16".
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text(buffer);
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

std::string integerText(qint64 value) {
    return std::to_string(value);
}

QString dateText(const QDateTime& moment) {
    const QString day = moment.date().toString(u"dd.MM.yyyy");
    if (moment.time().msecsSinceStartOfDay() == 0) return day;
    return day + u' ' + moment.time().toString(u"HH:mm:ss");
}

// ---- Format ----

enum class PatternKind { Empty, Number, Date, Literal };

// Scans the pattern once. Quoted text and the character after a backslash are skipped, and the
// first 0 or # makes it a number pattern at once. Otherwise any of d m y h n s, in either case,
// makes it a date pattern. "dd.mm.yyyy" is Date, "#.##0" is Number and "abc" is Literal, and an
// unclosed quote hides the rest of the pattern.
PatternKind classify(const QString& pattern) {
    if (pattern.isEmpty()) return PatternKind::Empty;
    bool date = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'"') {
            const qsizetype close = pattern.indexOf(u'"', i + 1);
            i = close < 0 ? pattern.size() : close;
        } else if (c == u'\\') {
            ++i;
        } else if (c == u'0' || c == u'#') {
            return PatternKind::Number;
        } else {
            switch (c.toLower().unicode()) {
            case u'd':
            case u'm':
            case u'y':
            case u'h':
            case u'n':
            case u's':
                date = true;
                break;
            default:
                break;
            }
        }
    }
    return date ? PatternKind::Date : PatternKind::Literal;
}

QString twoDigits(int value) {
    return QString::number(value).rightJustified(2, u'0');
}

// Writes a date pattern from left to right. Quoted text and backslash-escaped characters are
// copied, each run of one letter is one date or time part whose form depends on the run's length,
// and all other characters are copied unchanged.
QString formatDate(const QDateTime& moment, const QString& pattern) {
    const QDate day = moment.date();
    const QTime time = moment.time();
    QString out;
    bool afterHour = false; // the last date or time part written was an hour: m means minutes
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == u'"') {
            const qsizetype close = pattern.indexOf(u'"', i + 1);
            const qsizetype stop = close < 0 ? pattern.size() : close;
            out += QStringView(pattern).mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < pattern.size()) out += pattern.at(i + 1);
            i += 2;
            continue;
        }
        // A run counts equal letters regardless of case, so "Dd" is one two-letter day part.
        const char16_t letter = c.toLower().unicode();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run).toLower() == letter)
            ++run;
        switch (letter) {
        // d and dd write the day and ddd and dddd the Turkish weekday names. ddddd writes the
        // short date, and six or more write day, month name, year and weekday.
        case u'd':
            if (run == 1)
                out += QString::number(day.day());
            else if (run == 2)
                out += twoDigits(day.day());
            else if (run == 3)
                out += QString::fromUtf16(kDayShortNames[day.dayOfWeek() - 1]);
            else if (run == 4)
                out += QString::fromUtf16(kDayNames[day.dayOfWeek() - 1]);
            else if (run == 5)
                out += day.toString(u"dd.MM.yyyy");
            else
                out += QString::number(day.day()) + u' ' + QString::fromUtf16(kMonthNames[day.month() - 1]) + u' ' +
                       QString::number(day.year()) + u' ' + QString::fromUtf16(kDayNames[day.dayOfWeek() - 1]);
            afterHour = false;
            break;
        case u'm':
            // After an hour only m and mm mean minutes, while mmm and longer always name the
            // month: "hh:mm" writes minutes and "dd.mm" writes the month.
            if (afterHour && run <= 2) {
                out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            } else if (run == 1) {
                out += QString::number(day.month());
            } else if (run == 2) {
                out += twoDigits(day.month());
            } else if (run == 3) {
                out += QString::fromUtf16(kMonthShortNames[day.month() - 1]);
            } else {
                out += QString::fromUtf16(kMonthNames[day.month() - 1]);
            }
            afterHour = false;
            break;
        case u'y':
            // y alone is the day of the year, yy the last two digits, and three or more the year
            // padded to four digits.
            if (run == 1)
                out += QString::number(day.dayOfYear());
            else if (run == 2)
                out += twoDigits(day.year() % 100);
            else
                out += QString::number(day.year()).rightJustified(4, u'0');
            afterHour = false;
            break;
        case u'h':
            out += run == 1 ? QString::number(time.hour()) : twoDigits(time.hour());
            afterHour = true;
            break;
        case u'n':
            out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            afterHour = false;
            break;
        case u's':
            out += run == 1 ? QString::number(time.second()) : twoDigits(time.second());
            afterHour = false;
            break;
        // Separators and other letters leave afterHour as it was, which is how "hh:mm" still sees
        // the hour across the colon.
        default:
            out += QStringView(pattern).mid(i, run);
            break;
        }
        i += run;
    }
    return out;
}

// The decimal digits of a non-negative value rounded half away from zero to 'decimals' places, read
// from its 15 significant digits as VB does: "1234", "50" for 1234.5 with one decimal.
void decimalDigits(double value, int decimals, std::string& integer, std::string& fraction) {
    char buffer[48];
    // %.14e writes one digit, the point and 14 more, that is 15 significant digits and a power of
    // ten: 1234.5 becomes 1.23450000000000e+03.
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    std::string mantissa;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) mantissa.push_back(*p);
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // For 1234.5 the exponent is 3, so 4 digits precede the point. For 0.05 the exponent is -2,
    // which gives -1, so one zero is put in front as the tenths digit and pointAt becomes 0.
    int pointAt = exponent + 1; // digits before the decimal point
    if (pointAt < 0) {
        mantissa.insert(0, static_cast<std::size_t>(-pointAt), '0');
        pointAt = 0;
    }
    // keep is the number of digits retained, and a short mantissa is padded with zeros to reach
    // it.
    const std::size_t keep = static_cast<std::size_t>(pointAt + decimals);
    if (mantissa.size() < keep) mantissa.append(keep - mantissa.size(), '0');
    // Only the first dropped digit decides the rounding; since the value is non-negative this is
    // half away from zero: 1234.5 with no decimals gives "1235".
    const bool roundUp = mantissa.size() > keep && mantissa[keep] >= '5';
    mantissa.resize(keep);
    if (roundUp) {
        // A carry runs through nines. For 99.96 to one decimal, "999" becomes "1000" with a new
        // leading 1, pointAt grows to 3, and the parts are "100" and "0".
        std::ptrdiff_t k = static_cast<std::ptrdiff_t>(keep) - 1;
        while (k >= 0 && mantissa[static_cast<std::size_t>(k)] == '9')
            mantissa[static_cast<std::size_t>(k--)] = '0';
        if (k >= 0) {
            ++mantissa[static_cast<std::size_t>(k)];
        } else {
            mantissa.insert(0, 1, '1');
            ++pointAt;
        }
    }
    integer = mantissa.substr(0, static_cast<std::size_t>(pointAt));
    fraction = mantissa.substr(static_cast<std::size_t>(pointAt));
    // Leading zeros are removed from the integer part, so a value below one gives an empty integer
    // string; formatNumber pads it back to its minimum digits.
    const std::size_t firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? std::string() : integer.substr(firstNonZero);
}

// One piece of a parsed number pattern; text is used only by the Text kind.
struct NumberItem {
    enum Kind { Zero, Hash, Point, Percent, Text } kind;
    QString text;
};

// Formats a number by a VB-style pattern in two passes. The first pass turns the pattern into
// items and counts the integer and fraction placeholders. The second places the digits from
// decimalDigits into those items, with a decimal comma and dots for grouping. Only one section is
// read, so ';' is copied as text, as is any '.' after the first.
QString formatNumber(double value, const QString& pattern) {
    std::vector<NumberItem> items;
    bool grouping = false;
    bool seenPoint = false;
    bool seenPlaceholder = false;
    bool percent = false;
    int integerPlaceholders = 0;
    int minimumInteger = 0;
    int fractionPlaceholders = 0;
    int minimumFraction = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'"') {
            const qsizetype close = pattern.indexOf(u'"', i + 1);
            const qsizetype stop = close < 0 ? pattern.size() : close;
            items.push_back({NumberItem::Text, pattern.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'\\') {
            if (i + 1 < pattern.size()) items.push_back({NumberItem::Text, QString(pattern.at(++i))});
        } else if (c == u'0' || c == u'#') {
            items.push_back({c == u'0' ? NumberItem::Zero : NumberItem::Hash, {}});
            seenPlaceholder = true;
            if (seenPoint) {
                ++fractionPlaceholders;
                // minimumFraction is the position of the last 0 after the point: in "0.0#" it is
                // 1, so one decimal always shows and the second only when it is not zero.
                if (c == u'0') minimumFraction = fractionPlaceholders;
            } else {
                ++integerPlaceholders;
            }
        } else if (c == u'.' && !seenPoint) {
            items.push_back({NumberItem::Point, {}});
            seenPoint = true;
        } else if (c == u',' && !seenPoint && seenPlaceholder) {
            grouping = true; // a thousands separator between digit placeholders
        } else if (c == u'%') {
            items.push_back({NumberItem::Percent, {}});
            percent = true;
        } else {
            items.push_back({NumberItem::Text, QString(c)});
        }
    }
    // The integer part shows at least as many digits as there are placeholders from its first 0 on.
    {
        bool counting = false;
        int count = 0;
        for (const NumberItem& item : items) {
            if (item.kind == NumberItem::Point) break;
            if (item.kind == NumberItem::Zero) counting = true;
            if (counting && (item.kind == NumberItem::Zero || item.kind == NumberItem::Hash)) ++count;
        }
        minimumInteger = count;
    }

    const bool negative = value < 0;
    double magnitude = std::fabs(value);
    // A % anywhere scales the value by 100 before rounding: "0%" turns 0.125 into "13%".
    if (percent) magnitude *= 100;
    std::string integer, fraction;
    // Rounding uses every fraction placeholder, whether 0 or #; trailing zeros beyond
    // minimumFraction are hidden below.
    decimalDigits(magnitude, fractionPlaceholders, integer, fraction);
    if (static_cast<int>(integer.size()) < minimumInteger)
        integer.insert(0, static_cast<std::size_t>(minimumInteger) - integer.size(), '0');
    std::size_t fractionShown = fraction.size();
    while (fractionShown > static_cast<std::size_t>(minimumFraction) && fraction[fractionShown - 1] == '0')
        --fractionShown;
    // A value that rounds to zero loses its minus sign: -0.004 with "0.00" gives "0,00".
    const bool isZero =
        integer.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;

    QString out;
    if (negative && !isZero) out += u'-';
    const int digitCount = static_cast<int>(integer.size());
    auto emitDigit = [&](int index) { // index into 'integer'; the thousands dot follows where it belongs
        out += QChar(integer[static_cast<std::size_t>(index)]);
        const int fromRight = digitCount - index; // 1 for the units digit
        // A dot follows every digit whose distance from the units digit is a multiple of three:
        // 1234567 becomes 1.234.567.
        if (grouping && fromRight > 1 && (fromRight - 1) % 3 == 0) out += u'.';
    };
    int placeholderFromRight = integerPlaceholders; // the next integer placeholder, counted from the right
    int fractionIndex = 0;
    bool inFraction = false;
    bool integerWritten = integerPlaceholders > 0;
    for (const NumberItem& item : items) {
        switch (item.kind) {
        case NumberItem::Zero:
        case NumberItem::Hash:
            if (!inFraction) {
                const int position = placeholderFromRight--; // 1 = the units placeholder
                if (position == integerPlaceholders) {       // the leftmost one takes all extra digits
                    for (int k = 0; k < digitCount - integerPlaceholders; ++k)
                        emitDigit(k);
                }
                // Placeholders to the left of the available digits write nothing, which is how #
                // drops leading zeros; the zeros a 0 asks for were already added when the integer
                // was padded to minimumInteger.
                if (position <= digitCount) emitDigit(digitCount - position);
            } else {
                if (fractionIndex < static_cast<int>(fractionShown))
                    out += QChar(fraction[static_cast<std::size_t>(fractionIndex)]);
                ++fractionIndex;
            }
            break;
        case NumberItem::Point:
            // A pattern without integer placeholders, such as ".00", still writes all integer
            // digits before the comma: 12.5 gives "12,50".
            if (!integerWritten) {
                for (int k = 0; k < digitCount; ++k)
                    emitDigit(k);
                integerWritten = true;
            }
            // The point is always written as a comma, the Turkish decimal separator.
            out += u',';
            inFraction = true;
            break;
        case NumberItem::Percent:
            out += u'%';
            break;
        case NumberItem::Text:
            out += item.text;
            break;
        }
    }
    return out;
}

// Chooses the formatting by the pattern's kind and the value's type. A text stays a text unless
// the pattern needs a number or a date. Under a date pattern it is read as a date, then as a
// serial number, and returned unchanged if neither works; under other patterns it must be wholly a
// number. Other values become a serial number, with True as -1, so dates can take number patterns
// and numbers date patterns; a literal pattern writes only its own text.
QString formatValue(const QVariant& value, const QString& pattern) {
    const PatternKind kind = classify(pattern);
    const int type = value.typeId();
    const bool isDate = type == QMetaType::QDateTime || type == QMetaType::QDate || type == QMetaType::QTime;
    if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        const QString text = value.toString();
        if (kind == PatternKind::Empty) return text;
        double number = 0;
        const bool numeric = textToNumber(text.toUtf8().toStdString(), number);
        if (kind == PatternKind::Date) {
            QDateTime moment = parseDateText(text);
            if (!moment.isValid() && numeric) moment = fromSerial(number);
            return moment.isValid() ? formatDate(moment, pattern) : text;
        }
        if (!numeric) return text;
        return formatNumber(number, pattern);
    }
    if (kind == PatternKind::Empty) return jet::toText(value);
    QDateTime moment;
    double serial = 0;
    if (isDate) {
        moment = type == QMetaType::QDateTime ? value.toDateTime()
                 : type == QMetaType::QDate   ? QDateTime(value.toDate(), QTime(0, 0))
                                              : QDateTime(QDate(1899, 12, 30), value.toTime());
        serial = toSerial(moment);
    } else {
        serial = type == QMetaType::Bool ? (value.toBool() ? -1.0 : 0.0) : value.toDouble();
        if (kind == PatternKind::Date) moment = fromSerial(serial);
    }
    // A number outside Jet's date range under a date pattern gives an empty text.
    if (kind == PatternKind::Date) return moment.isValid() ? formatDate(moment, pattern) : QString();
    return formatNumber(serial, pattern);
}

// ---- SQLite glue ----

std::string_view textOf(sqlite3_value* value) {
    // The byte count is read after the text call, so it measures the text SQLite produced for a
    // value that was not text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int length = sqlite3_value_bytes(value);
    // A null text pointer, as SQLite gives for NULL, becomes an empty view.
    return text ? std::string_view(text, static_cast<std::size_t>(length)) : std::string_view();
}

QString qtextOf(sqlite3_value* value) {
    const std::string_view text = textOf(value);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool isNull(sqlite3_value* value) {
    return sqlite3_value_type(value) == SQLITE_NULL;
}

// A value as Jet's & and the text functions see it: numbers as CStr writes them.
std::string jetText(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return integerText(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return numberText(sqlite3_value_double(value));
    default:
        // Text and blob bytes are taken as they are.
        return std::string(textOf(value));
    }
}

// Texts go straight to QString, and numbers go through jetText so they read as CStr writes them.
QString jetQText(sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_TEXT || type == SQLITE_BLOB) return qtextOf(value);
    return QString::fromStdString(jetText(value));
}

void resultText(sqlite3_context* context, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the caller's buffer
    // does not outlive the call.
    sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void resultText(sqlite3_context* context, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    sqlite3_result_text(context, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

// A whole number as INTEGER, anything else as REAL.
void resultNumber(sqlite3_context* context, double value) {
    // Whole values within the bound go out as INTEGER; infinities, NaN and values with a fraction
    // stay REAL.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9007199254740992.0)
        sqlite3_result_int64(context, static_cast<sqlite3_int64>(value));
    else
        sqlite3_result_double(context, value);
}

// A number operand: numbers as they are, texts that read as a number.
bool numberOf(sqlite3_value* value, double& number) {
    // Blobs and Null are never numbers, and a text counts only when it is wholly a number, so
    // "12abc" does not.
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        number = sqlite3_value_double(value);
        return true;
    case SQLITE_TEXT:
        return textToNumber(textOf(value), number);
    default:
        return false;
    }
}

// A date operand: a serial number, or a text that reads as a date (or as a serial number).
bool dateOf(sqlite3_value* value, QDateTime& moment) {
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        moment = fromSerial(sqlite3_value_double(value));
        return moment.isValid();
    }
    if (type != SQLITE_TEXT) return false;
    moment = parseDateText(qtextOf(value));
    double serial = 0;
    // A text is tried as a date first and read as a serial number only when that fails, so "1,5"
    // gives noon of serial day 1.
    if (!moment.isValid() && textToNumber(textOf(value), serial)) moment = fromSerial(serial);
    return moment.isValid();
}

// Replaces SQLite's own like in both its two- and three-argument forms, so the LIKE operator goes
// through turkish::likeUtf8; SQLite passes the pattern first and the text second.
void sqlLike(sqlite3_context* context, int argc, sqlite3_value** argv) {
    // A Null in any argument, including the escape, makes the result Null.
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i])) return sqlite3_result_null(context);
    char32_t escape = 0;
    if (argc == 3) {
        const QString text = qtextOf(argv[2]);
        const QList<uint> codePoints = text.toUcs4();
        // The escape must be exactly one code point, counted in UCS-4 so that a character outside
        // the BMP still counts as one.
        if (codePoints.size() != 1)
            return sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
        escape = codePoints.first();
    }
    // Texts are matched in place; a number operand is first written as Jet writes it.
    std::string patternCopy, textCopy;
    std::string_view pattern, text;
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        pattern = textOf(argv[0]);
    } else {
        patternCopy = jetText(argv[0]);
        pattern = patternCopy;
    }
    if (sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
        text = textOf(argv[1]);
    } else {
        textCopy = jetText(argv[1]);
        text = textCopy;
    }
    const bool matches = turkish::likeUtf8(text.data(), static_cast<int>(text.size()), pattern.data(),
                                           static_cast<int>(pattern.size()), escape);
    sqlite3_result_int(context, matches ? 1 : 0);
}

// Returns the second or third argument with its SQLite type kept, chosen by the first argument.
// Null and blobs count as false, and numbers as true when not zero. A text is read as a number, or
// else as True or False in any case; any other text is a type mismatch.
void sqlIif(sqlite3_context* context, int, sqlite3_value** argv) {
    bool condition = false;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        break;
    case SQLITE_INTEGER:
        condition = sqlite3_value_int64(argv[0]) != 0;
        break;
    case SQLITE_FLOAT:
        condition = sqlite3_value_double(argv[0]) != 0;
        break;
    case SQLITE_TEXT: {
        double number = 0;
        const std::string_view text = textOf(argv[0]);
        if (textToNumber(text, number)) {
            condition = number != 0;
        } else {
            const QString word = qtextOf(argv[0]).trimmed();
            if (word.compare(u"True", Qt::CaseInsensitive) == 0)
                condition = true;
            else if (word.compare(u"False", Qt::CaseInsensitive) != 0)
                return sqlite3_result_error(context, kTypeMismatch, -1);
        }
        break;
    }
    default:
        break;
    }
    sqlite3_result_value(context, condition ? argv[1] : argv[2]);
}

// Answers -1 for true, as VB's True does, and 0 otherwise.
void sqlIsNull(sqlite3_context* context, int, sqlite3_value** argv) {
    sqlite3_result_int(context, isNull(argv[0]) ? -1 : 0);
}

// Val(): Jet raises an error for Val(Null); here Null gives Null, so a query over a column with empty
// values still runs. A number argument is returned as it is (VB would write it as text first and, with
// the decimal comma, lose its fraction).
void sqlVal(sqlite3_context* context, int, sqlite3_value** argv) {
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        return sqlite3_result_null(context);
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_result_value(context, argv[0]);
    default:
        // Texts and blobs go through valOf, and a whole result comes back as INTEGER, so
        // Val("12abc") is the integer 12.
        return resultNumber(context, valOf(textOf(argv[0])));
    }
}

// A blob is read as UTF-8 text.
QVariant variantOf(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(qtextOf(value));
    }
}

// A missing or Null pattern formats like an empty one, which gives the value's plain text.
void sqlFormat(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(context);
    const QString pattern = argc > 1 && !isNull(argv[1]) ? qtextOf(argv[1]) : QString();
    resultText(context, formatValue(variantOf(argv[0]), pattern));
}

void sqlDate(sqlite3_context* context, int, sqlite3_value**) {
    // Today at midnight, so the serial is a whole number.
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(toSerial(platform::Clock::today())));
}

void sqlNow(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_double(context, toSerial(platform::Clock::now()));
}

// Part picks the field: 0 for year, 1 for month, 2 for day. A value that is no date gives Null
// rather than an error.
template <int Part> void sqlDatePart(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(context);
    QDateTime moment;
    if (!dateOf(argv[0], moment)) return sqlite3_result_null(context);
    const QDate day = moment.date();
    sqlite3_result_int(context, Part == 0 ? day.year() : Part == 1 ? day.month() : day.day());
}

void sqlLen(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(context);
    // Characters as VB counts them: UTF-16 code units.
    const std::string text = jetText(argv[0]);
    sqlite3_int64 count = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Each byte that is not a UTF-8 continuation byte starts a character. A four-byte lead
        // marks a character outside the BMP, which UTF-16 stores as two units, so it counts twice.
        if ((byte & 0xC0) != 0x80) ++count;
        if ((byte & 0xF8) == 0xF0) ++count; // a surrogate pair
    }
    sqlite3_result_int64(context, count);
}

// The length argument of Left, Right and Mid: false (with the result set) when it is Null or negative.
bool lengthOf(sqlite3_context* context, sqlite3_value* value, qsizetype& length) {
    if (isNull(value)) {
        sqlite3_result_null(context);
        return false;
    }
    double number = 0;
    if (!numberOf(value, number)) {
        sqlite3_result_error(context, kTypeMismatch, -1);
        return false;
    }
    if (number < 0) {
        sqlite3_result_error(context, kInvalidCall, -1);
        return false;
    }
    number = std::nearbyint(number); // VB rounds the argument to a whole number (half to even)
    // Lengths are capped at one billion so that the cast stays in range; QString's left and right
    // return the whole text for any length past its end.
    length = number > 1e9 ? qsizetype(1e9) : static_cast<qsizetype>(number);
    return true;
}

void sqlLeft(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(context);
    qsizetype length = 0;
    if (!lengthOf(context, argv[1], length)) return;
    resultText(context, jetQText(argv[0]).left(length));
}

void sqlRight(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(context);
    qsizetype length = 0;
    if (!lengthOf(context, argv[1], length)) return;
    resultText(context, jetQText(argv[0]).right(length));
}

void sqlMid(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(context);
    qsizetype start = 0;
    if (!lengthOf(context, argv[1], start)) return;
    // Start is 1-based; lengthOf has already rejected negative values, so this catches 0.
    if (start < 1) return sqlite3_result_error(context, kInvalidCall, -1);
    const QString text = jetQText(argv[0]);
    // A start past the end gives an empty text rather than an error.
    if (argc < 3) return resultText(context, start > text.size() ? QString() : text.mid(start - 1));
    qsizetype length = 0;
    if (!lengthOf(context, argv[2], length)) return;
    resultText(context, start > text.size() ? QString() : text.mid(start - 1, length));
}

void sqlUcase(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(context);
    // A number is upper-cased as its CStr text.
    resultText(context, turkish::upper(jetQText(argv[0])));
}

void sqlLcase(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(context);
    resultText(context, turkish::lower(jetQText(argv[0])));
}

template <bool Left, bool Right> void sqlTrim(sqlite3_context* context, int, sqlite3_value** argv) {
    if (isNull(argv[0])) return sqlite3_result_null(context);
    // Only spaces are removed, not tabs or other blanks.
    const std::string text = jetText(argv[0]);
    std::size_t begin = 0, end = text.size();
    if (Left)
        while (begin < end && text[begin] == ' ')
            ++begin;
    if (Right)
        while (end > begin && text[end - 1] == ' ')
            --end;
    resultText(context, std::string_view(text).substr(begin, end - begin));
}

// The & operator. Null arguments are skipped, and the result is Null only when every argument is
// Null, including a call with none, so "a" & Null gives "a".
void sqlCat(sqlite3_context* context, int argc, sqlite3_value** argv) {
    std::string joined;
    bool allNull = true;
    for (int i = 0; i < argc; ++i) {
        if (isNull(argv[i])) continue;
        allNull = false;
        joined += jetText(argv[i]);
    }
    if (allNull) return sqlite3_result_null(context);
    resultText(context, joined);
}

// The + operator. Null on either side gives Null, and two texts are joined. Two INTEGERs add
// exactly unless the sum overflows; otherwise both sides are read as numbers, so "2" + 3 gives 5.
void sqlPlus(sqlite3_context* context, int, sqlite3_value** argv) {
    const int a = sqlite3_value_type(argv[0]);
    const int b = sqlite3_value_type(argv[1]);
    if (a == SQLITE_NULL || b == SQLITE_NULL) return sqlite3_result_null(context);
    auto join = [&] { resultText(context, jetText(argv[0]) + jetText(argv[1])); };
    if (a == SQLITE_TEXT && b == SQLITE_TEXT) return join();
    if (a == SQLITE_INTEGER && b == SQLITE_INTEGER) {
        sqlite3_int64 sum = 0;
        // On overflow the sum falls through to double arithmetic and comes back as REAL.
        if (!__builtin_add_overflow(sqlite3_value_int64(argv[0]), sqlite3_value_int64(argv[1]), &sum))
            return sqlite3_result_int64(context, sum);
    }
    double x = 0, y = 0;
    if (!numberOf(argv[0], x) || !numberOf(argv[1], y))
        return join(); // Jet reports a type mismatch here; the texts are joined instead
    const double sum = x + y;
    // A REAL operand keeps the result REAL even when it is whole, so 1.5 + 1.5 gives 3.0; for
    // other sums resultNumber decides.
    if (a == SQLITE_FLOAT || b == SQLITE_FLOAT)
        sqlite3_result_double(context, sum);
    else
        resultNumber(context, sum);
}

// SQLite passes the byte lengths of texts that are not zero-terminated; the order is whatever
// turkish::compareUtf8 gives.
int collateTurkish(void*, int na, const void* a, int nb, const void* b) {
    return turkish::compareUtf8(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

using SqlFunction = void (*)(sqlite3_context*, int, sqlite3_value**);

// SQLITE_DETERMINISTIC lets SQLite treat equal arguments as giving equal results, so callers leave
// it off only for functions that read the clock.
void add(sqlite3* db, const char* name, int argc, SqlFunction function, bool deterministic = true) {
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    sqlite3_create_function_v2(db, name, argc, flags, nullptr, function, nullptr, nullptr, nullptr);
}

} // namespace

// Must run on each connection before its queries use these names. Registering like under SQLite's
// own name reroutes the LIKE operator, while the other functions carry a J_ prefix.
void registerJetFunctions(sqlite3* db) {
    sqlite3_create_collation_v2(db, kTurkishCollation, SQLITE_UTF8, nullptr, collateTurkish, nullptr);
    add(db, "like", 2, sqlLike);
    add(db, "like", 3, sqlLike);
    add(db, "J_IIF", 3, sqlIif);
    add(db, "J_ISNULL", 1, sqlIsNull);
    add(db, "J_VAL", 1, sqlVal);
    add(db, "J_FORMAT", 1, sqlFormat);
    add(db, "J_FORMAT", 2, sqlFormat);
    // Date and Now read the clock, so they are not marked deterministic.
    add(db, "J_DATE", 0, sqlDate, false);
    add(db, "J_NOW", 0, sqlNow, false);
    add(db, "J_YEAR", 1, sqlDatePart<0>);
    add(db, "J_MONTH", 1, sqlDatePart<1>);
    add(db, "J_DAY", 1, sqlDatePart<2>);
    add(db, "J_LEN", 1, sqlLen);
    add(db, "J_LEFT", 2, sqlLeft);
    add(db, "J_RIGHT", 2, sqlRight);
    add(db, "J_MID", 2, sqlMid);
    add(db, "J_MID", 3, sqlMid);
    add(db, "J_UCASE", 1, sqlUcase);
    add(db, "J_LCASE", 1, sqlLcase);
    add(db, "J_TRIM", 1, sqlTrim<true, true>);
    add(db, "J_LTRIM", 1, sqlTrim<true, false>);
    add(db, "J_RTRIM", 1, sqlTrim<false, true>);
    // An argument count of -1 lets J_CAT take any number of arguments.
    add(db, "J_CAT", -1, sqlCat);
    add(db, "J_PLUS", 2, sqlPlus);
}

namespace jet {

// VB's Val for a QString, read through its UTF-8 bytes.
double val(const QString& text) {
    return valOf(text.toUtf8().toStdString());
}

QVariant format(const QVariant& value, const QString& pattern) {
    // An invalid or null variant gives a null QVariant, as Format(Null) does in SQL.
    if (!value.isValid() || value.isNull()) return QVariant();
    return formatValue(value, pattern);
}

// The CStr-like text of a variant: True is "-1", doubles use numberText with its decimal comma,
// and dates use dd.MM.yyyy; a null value gives an empty string.
QString toText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QString();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return QString::number(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::fromStdString(numberText(value.toDouble()));
    case QMetaType::QDateTime:
        return dateText(value.toDateTime());
    case QMetaType::QDate:
        return value.toDate().toString(u"dd.MM.yyyy");
    case QMetaType::QTime:
        return value.toTime().toString(u"HH:mm:ss");
    default:
        return value.toString();
    }
}

} // namespace jet

} // namespace db
