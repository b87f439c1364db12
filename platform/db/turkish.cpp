#include "platform/db/turkish.h"

#include <array>
#include <cstdint>

namespace db::turkish {
namespace {

// Every character has one sort weight; two characters that differ only in case have the same weight.
// Order: other characters by code point, then the digits, then the letters of the Turkish alphabet (a
// letter with an accent right after its base letter, except â î û which are a i u), then letters of
// other scripts by their case-folded code point.
constexpr std::uint32_t kDigitBase = 0x200000;
constexpr std::uint32_t kLetterBase = 0x300000;
constexpr std::uint32_t kLetterStep = 1024;
constexpr std::uint32_t kOtherLetterBase = 0x400000;
constexpr char32_t kTableSize = 0x250; // Basic Latin to Latin Extended-B

constexpr char16_t kAlphabet[] = u"abcçdefgğhıijklmnoöpqrsştuüvwxyz";
constexpr int kAlphabetSize = sizeof(kAlphabet) / sizeof(kAlphabet[0]) - 1;

int alphabetIndex(char32_t lowerCase) {
    for (int i = 0; i < kAlphabetSize; ++i)
        if (kAlphabet[i] == lowerCase) return i;
    return -1;
}

std::uint32_t computeWeight(char32_t cp) {
    if (cp >= u'0' && cp <= u'9') return kDigitBase + (cp - u'0');
    if (!QChar::isLetter(cp)) return cp;
    // The Turkish pairs first: I/ı and İ/i.
    char32_t lower = cp == u'I' ? U'ı' : cp == U'İ' ? U'i' : QChar::toCaseFolded(cp);
    int index = alphabetIndex(lower);
    if (index >= 0) return kLetterBase + index * kLetterStep;
    if (cp < kTableSize) {
        // An accented Latin letter: sorted right after its base letter (â î û equal to a i u).
        char32_t base = lower;
        for (int depth = 0; depth < 2 && index < 0; ++depth) {
            if (QChar::decompositionTag(base) != QChar::Canonical) break;
            const QString parts = QChar::decomposition(base);
            if (parts.isEmpty()) break;
            base = QChar::toCaseFolded(parts.at(0).unicode());
            index = alphabetIndex(base);
        }
        if (index >= 0) {
            const bool plain = lower == U'â' || lower == U'î' || lower == U'û';
            return kLetterBase + index * kLetterStep + (plain ? 0 : 1 + lower);
        }
    }
    return kOtherLetterBase + lower;
}

struct WeightTable {
    std::array<std::uint32_t, kTableSize> weights{};
    WeightTable() {
        for (char32_t cp = 0; cp < kTableSize; ++cp)
            weights[cp] = computeWeight(cp);
    }
};

const WeightTable& table() {
    static const WeightTable instance;
    return instance;
}

inline std::uint32_t weightOf(const WeightTable& t, char32_t cp) {
    return cp < kTableSize ? t.weights[cp] : computeWeight(cp);
}

// Reads one code point of UTF-8; a byte that does not start a valid sequence stands for itself.
inline char32_t nextUtf8(const unsigned char*& p, const unsigned char* end) {
    const unsigned char c = *p;
    if (c < 0x80) {
        ++p;
        return c;
    }
    int extra = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++p;
        return c;
    }
    if (end - p <= extra) {
        ++p;
        return c;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            ++p;
            return c;
        }
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    p += extra + 1;
    return cp;
}

inline char32_t nextUtf16(const char16_t*& p, const char16_t* end) {
    const char16_t c = *p++;
    if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p)) return QChar::surrogateToUcs4(c, *p++);
    return c;
}

struct Utf8Cursor {
    const unsigned char* p;
    const unsigned char* end;
    bool atEnd() const { return p >= end; }
    char32_t next() { return nextUtf8(p, end); }
};

struct Utf16Cursor {
    const char16_t* p;
    const char16_t* end;
    bool atEnd() const { return p >= end; }
    char32_t next() { return nextUtf16(p, end); }
};

template <class Cursor> int compareCursors(Cursor a, Cursor b) {
    const WeightTable& t = table();
    while (!a.atEnd() && !b.atEnd()) {
        const std::uint32_t wa = weightOf(t, a.next());
        const std::uint32_t wb = weightOf(t, b.next());
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a.atEnd()) return b.atEnd() ? 0 : -1;
    return 1;
}

// Does the list after '[' (at p) hold the character? On success p is past the closing ']'.
// Sets 'closed' to false when there is no ']' (then the '[' is an ordinary character).
template <class Cursor> bool matchList(Cursor& p, std::uint32_t target, bool& closed) {
    const WeightTable& t = table();
    Cursor scan = p;
    bool negate = false;
    if (!scan.atEnd()) {
        Cursor peek = scan;
        if (peek.next() == U'!') {
            negate = true;
            scan = peek;
        }
    }
    bool found = false;
    while (!scan.atEnd()) {
        const char32_t c = scan.next();
        if (c == U']') {
            closed = true;
            p = scan;
            return found != negate;
        }
        std::uint32_t low = weightOf(t, c);
        std::uint32_t high = low;
        Cursor peek = scan;
        if (!peek.atEnd() && peek.next() == U'-' && !peek.atEnd()) {
            Cursor afterDash = peek;
            const char32_t last = afterDash.next();
            if (last != U']') { // "a-" before the ']' keeps the '-' as a character of the list
                high = weightOf(t, last);
                scan = afterDash;
            }
        }
        if (low <= target && target <= high) found = true;
    }
    closed = false;
    return false;
}

enum class Step { Matched, Mismatch, TextEnded };

// Matches the pattern element at 'pattern' (not a %) against the next character of 'text'; on a match
// both move past what they matched.
template <class Cursor> Step matchElement(Cursor& pattern, Cursor& text, char32_t escape) {
    const WeightTable& t = table();
    Cursor element = pattern;
    const char32_t pc = element.next();
    if (pc == U'[' && pc != escape) {
        Cursor peek = element;
        if (!peek.atEnd() && peek.next() == U']') { // "[]" matches the empty text
            pattern = peek;
            return Step::Matched;
        }
    }
    if (text.atEnd()) return Step::TextEnded;
    Cursor nextText = text;
    const std::uint32_t target = weightOf(t, nextText.next());
    if (pc == U'[' && pc != escape) {
        Cursor list = element;
        bool closed = false;
        const bool inList = matchList(list, target, closed);
        if (closed) {
            if (!inList) return Step::Mismatch;
            pattern = list;
            text = nextText;
            return Step::Matched;
        }
        // No closing ']': the '[' is an ordinary character.
    }
    bool any = pc == U'_' && pc != escape;
    char32_t literal = pc;
    if (escape != 0 && pc == escape && !element.atEnd()) literal = element.next();
    if (!any && weightOf(t, literal) != target) return Step::Mismatch;
    pattern = element;
    text = nextText;
    return Step::Matched;
}

template <class Cursor> bool likeCursors(Cursor text, Cursor pattern, char32_t escape) {
    bool haveStar = false;
    Cursor starPattern = pattern;
    Cursor starText = text;
    for (;;) {
        if (pattern.atEnd()) {
            if (text.atEnd()) return true;
        } else {
            Cursor element = pattern;
            if (element.next() == U'%' && escape != U'%') {
                while (!element.atEnd()) { // a run of % is one %
                    Cursor peek = element;
                    if (peek.next() != U'%') break;
                    element = peek;
                }
                if (element.atEnd()) return true;
                haveStar = true;
                starPattern = element;
                starText = text;
                pattern = element;
                continue;
            }
            const Step step = matchElement(pattern, text, escape);
            if (step == Step::Matched) continue;
            if (step == Step::TextEnded) return false;
        }
        // Let the last % take one more character and try again from there.
        if (!haveStar || starText.atEnd()) return false;
        starText.next();
        text = starText;
        pattern = starPattern;
    }
}

Utf8Cursor utf8(const char* s, int n) {
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    return Utf8Cursor{p, p + (n > 0 ? n : 0)};
}

Utf16Cursor utf16(QStringView s) {
    return Utf16Cursor{s.utf16(), s.utf16() + s.size()};
}

} // namespace

int compare(QStringView a, QStringView b) {
    return compareCursors(utf16(a), utf16(b));
}

int compareUtf8(const char* a, int na, const char* b, int nb) {
    // Equal bytes weigh the same: skip the common start, back to just after its last ASCII byte, where
    // both texts are at the start of a character.
    const int shorter = na < nb ? na : nb;
    int i = 0;
    while (i < shorter && a[i] == b[i])
        ++i;
    while (i > 0 && static_cast<unsigned char>(a[i - 1]) >= 0x80)
        --i;
    return compareCursors(utf8(a + i, na - i), utf8(b + i, nb - i));
}

QString upper(QStringView text) {
    QString result;
    result.reserve(text.size());
    const char16_t* p = text.utf16();
    const char16_t* end = p + text.size();
    while (p < end) {
        const char32_t c = nextUtf16(p, end);
        if (c == U'i')
            result.append(QChar(u'İ'));
        else if (c == U'ı')
            result.append(QChar(u'I'));
        else {
            const char32_t u = QChar::toUpper(c);
            if (QChar::requiresSurrogates(u)) {
                result.append(QChar(QChar::highSurrogate(u)));
                result.append(QChar(QChar::lowSurrogate(u)));
            } else {
                result.append(QChar(static_cast<char16_t>(u)));
            }
        }
    }
    return result;
}

QString lower(QStringView text) {
    QString result;
    result.reserve(text.size());
    const char16_t* p = text.utf16();
    const char16_t* end = p + text.size();
    while (p < end) {
        const char32_t c = nextUtf16(p, end);
        if (c == U'I')
            result.append(QChar(u'ı'));
        else if (c == U'İ')
            result.append(QChar(u'i'));
        else {
            const char32_t l = QChar::toLower(c);
            if (QChar::requiresSurrogates(l)) {
                result.append(QChar(QChar::highSurrogate(l)));
                result.append(QChar(QChar::lowSurrogate(l)));
            } else {
                result.append(QChar(static_cast<char16_t>(l)));
            }
        }
    }
    return result;
}

bool like(QStringView text, QStringView pattern, QChar escape) {
    return likeCursors(utf16(text), utf16(pattern), escape.isNull() ? char32_t(0) : char32_t(escape.unicode()));
}

bool likeUtf8(const char* text, int textLength, const char* pattern, int patternLength, char32_t escape) {
    return likeCursors(utf8(text, textLength), utf8(pattern, patternLength), escape);
}

} // namespace db::turkish
