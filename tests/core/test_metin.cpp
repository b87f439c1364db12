// Text and input helpers: letter case with the Turkish i, the numeric box filter, the clean-up of typed
// search text and the class-or-group word.
#include "core/metin.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace core;

TEST(HarfDonustur, EveryModeOnTurkishText) {
    struct Case {
        int mod;
        const char* girdi;
        const char* beklenen;
    };
    const Case cases[] = {
        {0, "istanbul ılgaz", "İstanbul Ilgaz"},
        {1, "istanbul ılgaz", "İSTANBUL ILGAZ"},
        {2, "istanbul ılgaz", "istanbul ılgaz"},
        {3, "istanbul ılgaz", "istanbul ılgaz"},
        {2, "İSTANBUL ILGAZ", "istanbul ılgaz"},
        {1, "çağrı şöğüş İIıi", "ÇAĞRI ŞÖĞÜŞ İIIİ"},
        {2, "ÇAĞRI ŞÖĞÜŞ İIıi", "çağrı şöğüş iııi"},
        // Mode 0 raises initials and leaves everything else as typed.
        {0, "kitap adı", "Kitap Adı"},
        {0, "kiTAP", "KiTAP"},
        {0, "ders  a", "Ders  A"},
        {0, "  ders", "  Ders"},
        {0, "ılık iğne", "Ilık İğne"},
        {0, "a", "A"},
        {0, "", ""},
        {0, "ali-veli x", "Ali-veli X"},
        // Only a blank starts a word.
        {0, "a\tb", "A\tb"},
        {3, "kiTAP ılgaz", "kiTAP ılgaz"},
        {7, "istanbul", "istanbul"},
        {-1, "istanbul", "istanbul"},
        // Characters outside the basic plane pass through.
        {1, "a😀i", "A😀İ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(harfDonustur(QString::fromUtf8(c.girdi), c.mod), QString::fromUtf8(c.beklenen))
            << "mode " << c.mod << " text " << c.girdi;
    }
}

TEST(HarfDonustur, ProcessWideModeStartsWithInitials) {
    EXPECT_EQ(harfModu, 0);
}

TEST(SayiSuz, FiltersLikeTheTurkishNumericBox) {
    struct Case {
        const char* metin;
        int imlec;
        bool degisti;
        const char* yeni;
        int yeniImlec;
    };
    const Case cases[] = {
        {"12a", 3, true, "12", 2},
        {"1,5", 3, false, "", -1},
        {"1,2,3", 5, true, "1,23", 4},
        {"12.", 3, true, "12", 2},
        {"abc", 3, true, "", 0},
        {"", 0, true, "", -1}, // remembered 0, minus 1 is below 0: the caret stays where the text put it
        {"a", 1, true, "", 0},
        {"1.000", 5, false, "", -1},
        {"-5", 2, false, "", -1},
        {" 12 ", 2, false, "", -1},
        {"1a2", 2, true, "12", 1},
        // Only the first n characters are walked, n being the length without the blanks around.
        {" 1x2 ", 3, true, "1", 1},
        {"-", 1, true, "", 0},
        {"1,5a", 4, true, "1,5", 3},
        {"12a", 300, true, "12", -1},    // a caret beyond 255 counts as 0
        {"12345a", 9, true, "12345", 5}, // never beyond the new text
    };
    for (const Case& c : cases) {
        const SayiSuzSonuc s = sayiSuz(QString::fromUtf8(c.metin), c.imlec);
        EXPECT_EQ(s.degisti, c.degisti) << c.metin;
        if (!c.degisti) continue;
        EXPECT_EQ(s.metin, QString::fromUtf8(c.yeni)) << c.metin;
        EXPECT_EQ(s.imlec, c.yeniImlec) << c.metin;
    }
}

TEST(SayiSuz, RewritesALineEditAndStepsTheCaretBack) {
    QLineEdit kutu;
    kutu.setText(QStringLiteral("12a4"));
    kutu.setCursorPosition(3);
    sayiSuz(&kutu);
    EXPECT_EQ(kutu.text(), QStringLiteral("124"));
    EXPECT_EQ(kutu.cursorPosition(), 2);

    kutu.setText(QStringLiteral("1,5"));
    kutu.setCursorPosition(1);
    sayiSuz(&kutu);
    EXPECT_EQ(kutu.text(), QStringLiteral("1,5"));
    EXPECT_EQ(kutu.cursorPosition(), 1);

    sayiSuz(nullptr);
}

TEST(SqlTemizle, RewritesTypedText) {
    struct Case {
        const char* girdi;
        const char* beklenen;
    };
    const Case cases[] = {
        {"Okul'un kitabı", "Okulun kitabı"},
        {"a=b", "ab"},
        {"%okul%", "okul"},
        {"x [y]", "x &091;y&093;"},
        {"select * from", " from"},
        {"SELECT ad FROM uye", "ad FROM uye"},
        {"ali\" or \"1\"=\"1", "ali11"},
        {"a OR b", "a OR b"}, // " or " is removed only in small letters
        {"x'or'y", "xory"},   // the quotes go first (step 5), so "'or'" is never met
        {"kitap and dergi", "kitapdergi"},
        {"Where x", "whe-rex"},
        {"INSERT into", "inser-tinto"},
        {"delete from kitap", "&#68ELETEfrom kitap"},
        {"drop table", "dro-ptable"},
        {"update x", "updat-ex"},
        {"like y", "li-key"},
        {"create t", "creat-et"},
        {"union all", "uni-onall"},
        {"alter x; rename y; modify z", "x; y; z"},
        {"castle", "cas-tle"},
        {"xp_cmdshell", "cmdshell"},
        {"a--b!c?d*e#f", "abcdef"},
        {"Chr(34)x chr(39)", "x "},
        {"join x", "x"},
        {"Ali & Veli", "Ali &amp; Veli"},
        {"<b>kalın</b>", "&lt;b&gt;kalın&lt;/b&gt;"},
        {"<SCRIPT>", "&lt;SCRIPT&gt;"},
        {"`tek`", "tek"},
        {"a&#8230;b", "a..b"},
        {"a&#8216;b", "ab"},
        {"a&#8217;b&#8220;c&#8221;d", "abcd"},
        {"&091;&093;", ""},
        {"İstanbul ılgaz", "İstanbul ılgaz"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sqlTemizle(QString::fromUtf8(c.girdi)), QString::fromUtf8(c.beklenen)) << c.girdi;
    }
    // Cleaning the escaped brackets once more removes them.
    EXPECT_EQ(sqlTemizle(sqlTemizle(QStringLiteral("x [y]"))), QStringLiteral("x y"));
}

TEST(GrupSinifEtiketi, ClassOrGroup) {
    EXPECT_EQ(grupSinifEtiketi(true), QStringLiteral("Sınıf "));
    EXPECT_EQ(grupSinifEtiketi(true).size(), 6);
    EXPECT_EQ(grupSinifEtiketi(false), QStringLiteral("Grup"));
}
