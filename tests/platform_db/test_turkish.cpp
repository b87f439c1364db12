// Turkish comparison, case mapping and LIKE.
#include "platform/db/turkish.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

// Reduces a comparator result to -1, 0 or 1, because the tests check only the order and a
// comparator may return any magnitude; for example, -7 gives 0 - 1 = -1.
int sign(int v) {
    return (v > 0) - (v < 0);
}

// Runs the byte comparator on the UTF-8 encodings of both strings and passes explicit lengths, so
// no terminator is relied on; the sizes are narrowed to int.
int utf8Compare(const QString& a, const QString& b) {
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    return db::turkish::compareUtf8(x.constData(), int(x.size()), y.constData(), int(y.size()));
}

TEST(Turkish, CompareTable) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"ali", "ALİ", 0},     {"ALI", "alı", 0},        {"ali", "alı", 1},     {"Işık", "IŞIK", 0},
        {"ılık", "ilik", -1},  {"ılık", "Irmak", -1},    {"cem", "Çiğdem", -1}, {"çay", "dere", -1},
        {"gül", "ğ", -1},      {"hasan", "ğ", 1},        {"ozan", "Öykü", -1},  {"öykü", "pınar", -1},
        {"sibel", "Şule", -1}, {"şule", "tarık", -1},    {"uğur", "Üstün", -1}, {"üstün", "veli", -1},
        {"quark", "rana", -1}, {"wolf", "xenon", -1},    {"Âdem", "adem", 0},   {"hâlâ", "HALA", 0},
        {"îmân", "iman", 0},   {"Ûmit", "umit", 0},      {"café", "cafe", 1},   {"café", "cafg", -1},
        {"CAFÉ", "café", 0},   {"9", "a", -1},           {"12", "2", -1},       {"-x", "0", -1},
        {" ", "!", -1},        {"ali veli", "alia", -1}, {"", "a", -1},         {"", "", 0},
        {"ab", "abc", -1},     {"aç", "aÇ", 0},          {"zz", "ß", -1},       {"z", "α", -1},
        {"αβ", "ΑΒ", 0},       {"a😀", "a😀", 0},          {"a😀", "ab", -1},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        // Labels any failure with the pair, because every row goes through the same four
        // assertions.
        SCOPED_TRACE(std::string(c.a) + " | " + c.b);
        EXPECT_EQ(sign(db::turkish::compare(a, b)), c.expected);
        // Swapping the arguments must negate the sign, so a row expecting 0 checks equality both
        // ways.
        EXPECT_EQ(sign(db::turkish::compare(b, a)), -c.expected);
        EXPECT_EQ(sign(utf8Compare(a, b)), c.expected);
        EXPECT_EQ(sign(utf8Compare(b, a)), -c.expected);
    }
}

TEST(Turkish, SortsNamesInAlphabetOrder) {
    // No two names compare equal, so the sorted result is fully determined even though std::sort
    // is not stable.
    QStringList names = {"Zafer",  "Üstün", "Şule",  "İsmet", "Öykü", "ılık", "Çiğdem", "cem", "Irmak",
                         "ismail", "Ozan",  "Sibel", "Uğur",  "ali",  "zeki", "12",     "2",   "-x"};
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return db::turkish::compare(a, b) < 0; });
    // Each Turkish letter comes right after its base letter (cem, Çiğdem; Ozan, Öykü; Sibel, Şule;
    // Uğur, Üstün), and dotless ı/I comes ahead of i/İ. Case is ignored throughout, so "Zafer"
    // precedes "zeki" on the letter after z.
    const QStringList expected = {"-x",    "12",   "2",    "ali",   "cem",  "Çiğdem", "ılık",  "Irmak", "ismail",
                                  "İsmet", "Ozan", "Öykü", "Sibel", "Şule", "Uğur",   "Üstün", "Zafer", "zeki"};
    EXPECT_EQ(names, expected);
}

// The byte comparator used by SQLite and the QString one must agree on every pair, including pairs
// that share a prefix ending inside a multi-byte character.
TEST(Turkish, Utf8AndQStringComparisonsAgree) {
    // Mixes every Turkish letter in both cases with accented Latin, digits, punctuation, space,
    // Greek and one character outside the Basic Multilingual Plane.
    const QString pool = QString::fromUtf8("aAbcçÇdeğĞıIiİoöÖsşŞuüÜzâÂéÉ09 -.'ß") + QString::fromUtf8("αΩ😀");
    std::vector<QString> letters;
    for (qsizetype i = 0; i < pool.size(); ++i) {
        // A high surrogate starts a two-unit character; taking both units keeps the emoji whole,
        // so no word gets a lone surrogate.
        if (pool.at(i).isHighSurrogate()) {
            letters.push_back(pool.mid(i, 2));
            ++i;
        } else {
            letters.push_back(pool.mid(i, 1));
        }
    }
    // A fixed seed makes the 400 words, and so any failing pair, the same on every run.
    std::mt19937 random(12345);
    std::vector<QString> words;
    for (int w = 0; w < 400; ++w) {
        QString word;
        // Lengths run from 0 to 4, so empty words and words that are prefixes of others both
        // occur.
        const int length = int(random() % 5);
        for (int k = 0; k < length; ++k)
            word += letters[random() % letters.size()];
        words.push_back(word);
    }
    // Every ordered pair, 160,000 in all, is compared; ASSERT stops at the first disagreement
    // instead of flooding the log.
    for (const QString& a : words) {
        for (const QString& b : words) {
            const int q = sign(db::turkish::compare(a, b));
            ASSERT_EQ(q, sign(utf8Compare(a, b))) << a.toStdString() << " | " << b.toStdString();
            ASSERT_EQ(q, -sign(db::turkish::compare(b, a)));
        }
    }
}

TEST(Turkish, UpperAndLowerFollowTurkishRules) {
    EXPECT_EQ(db::turkish::upper(u"ılık iğne çöşü âb"), QString::fromUtf8("ILIK İĞNE ÇÖŞÜ ÂB"));
    EXPECT_EQ(db::turkish::lower(u"IŞIK İNCE ÇÖĞÜ"), QString::fromUtf8("ışık ince çöğü"));
    // Digits, punctuation and a surrogate pair pass through unchanged.
    EXPECT_EQ(db::turkish::upper(u"a1-😀"), QString::fromUtf8("A1-😀"));
}

TEST(Turkish, LikeTable) {
    struct Case {
        const char* text;
        const char* pattern;
        bool expected;
        // Zero means the row has no escape character.
        char escape = 0;
    };
    // The rows expect Turkish case folding: "ış%" matches "Işık", but "is%" does not match
    // "Istanbul". A circumflex is ignored, and _ matches exactly one character even when it is
    // multi-byte. Bracket ranges follow Turkish order, so Ç is inside [a-d]. [! negates a set, [%]
    // is a literal percent sign, and an unclosed [ matches itself.
    const Case cases[] = {
        {"Işık", "ış%", true},
        {"ışık", "IŞ%", true},
        {"ışık", "i%", false},
        {"İstanbul", "is%", true},
        {"Istanbul", "is%", false},
        {"Şeker", "%EKER", true},
        {"Âli", "ali", true},
        {"abc", "a_c", true},
        {"aşc", "a_c", true},
        {"ac", "a_c", false},
        {"abc", "ab", false},
        {"ab", "abc", false},
        {"", "%", true},
        {"", "_", false},
        {"abc", "%b%", true},
        {"aaa", "%a%a%a%", true},
        {"aa", "%a%a%a%", false},
        {"kitap adı", "%tap%ı", true},
        {"abc", "[a-c]bc", true},
        {"Çay", "[a-d]ay", true},
        {"fay", "[a-d]ay", false},
        {"Bay", "[abc]ay", true},
        {"kitap", "[!abc]%", true},
        {"Akitap", "[!abc]%", false},
        {"-", "[a-]", true},
        {"ab", "a[]b", true},
        {"a[b", "a[b", true},
        {"a%", "a[%]", true},
        {"ab", "a[%]", false},
        {"100%", "100!%", true, '!'},
        {"1000", "100!%", false, '!'},
        {"a_b", "a!_b", true, '!'},
        {"axb", "a!_b", false, '!'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " LIKE " + c.pattern);
        const QString text = QString::fromUtf8(c.text);
        const QString pattern = QString::fromUtf8(c.pattern);
        // A null QChar tells like() there is no escape, which corresponds to the zero passed to
        // likeUtf8 below.
        const QChar escape = c.escape ? QChar(c.escape) : QChar();
        EXPECT_EQ(db::turkish::like(text, pattern, escape), c.expected);
        const QByteArray t = text.toUtf8();
        const QByteArray p = pattern.toUtf8();
        // The cast goes through unsigned char, so an escape byte above 127 cannot sign-extend into
        // a wrong code point.
        EXPECT_EQ(db::turkish::likeUtf8(t.constData(), int(t.size()), p.constData(), int(p.size()),
                                        char32_t(static_cast<unsigned char>(c.escape))),
                  c.expected);
    }
}

} // namespace
