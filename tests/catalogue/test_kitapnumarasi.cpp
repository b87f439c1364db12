// Book numbers: the stored 13-character form, the reader option's EAN-13 form and the code the picture draws.
#include "catalogue/kitapnumarasi.h"

#include <gtest/gtest.h>

using namespace katalog;

TEST(KitapNumarasi, NormalisingWithAndWithoutTheReaderOption) {
    // Each row gives the typed text and the reader option, then the text the box should show and
    // the 13-character stored form.
    const struct {
        const char* kutu;
        bool okuyucu;
        const char* yeniKutu;
        const char* saklanan;
    } durumlar[] = {
        {"123", false, "123", "0000000000123"},
        {"0000000000123", false, "0000000000123", "0000000000123"},
        {"123", true, "0000000001236", "0000000000123"},
        {"5", true, "0000000000055", "0000000000005"},
        {"9781234567897", true, "9781234567897", "0978123456789"},
        {"978123456789", true, "0978123456789", "0097812345678"},
        {"", true, "", ""},
        {"AB", false, "AB", "00000000000AB"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kutu);
        // With the option, short numbers gain a check digit (5 → 000000000005, 5×3 = 15, check 5),
        // a 12-digit text is only padded, and the stored form drops the last digit before padding.
        const BarkodBicimi b = barkodNormallestir(QString::fromLatin1(d.kutu), d.okuyucu);
        EXPECT_EQ(b.kutu, QString::fromLatin1(d.yeniKutu));
        EXPECT_EQ(b.saklanan, QString::fromLatin1(d.saklanan));
    }
}

TEST(KitapNumarasi, ReaderOptionTogglesAndShownForms) {
    // 124 gains the check digit 3 (1×3 + 2 + 4×3 = 17, then 10 − 7); duzBicim removes it again.
    EXPECT_EQ(okuyucuBicimi(QStringLiteral("124")), QStringLiteral("0000000001243"));
    EXPECT_EQ(duzBicim(QStringLiteral("0000000001243")), QStringLiteral("0000000000124"));
    EXPECT_EQ(gosterilenBicim(QStringLiteral("0000000000123"), true), QStringLiteral("0000000001236"));
    EXPECT_EQ(gosterilenBicim(QStringLiteral("0000000000123 "), false), QStringLiteral("0000000000123"));
    // A check digit is added only when the stored form is the plain one (false).
    EXPECT_EQ(cizilecekKod(QStringLiteral("0000000000123"), false), QStringLiteral("0000000001236"));
    EXPECT_EQ(cizilecekKod(QStringLiteral("0000000001236"), true), QStringLiteral("0000000001236"));
    EXPECT_TRUE(cizilecekKod(QString(), false).isEmpty());
    // Only non-empty text made entirely of digits counts.
    EXPECT_TRUE(rakamlardan(QStringLiteral("0123")));
    EXPECT_FALSE(rakamlardan(QStringLiteral("../1")));
    EXPECT_FALSE(rakamlardan(QString()));
}
