#include "core/md5.h"

#include <gtest/gtest.h>

// Expected digests computed apart from the program: printf '%s' TEXT | iconv -t WINDOWS-1254 | md5sum
TEST(Md5, DigestsTheWindows1254BytesAsRfc1321Says) {
    core::md5Hazirla();
    core::md5Hazirla(); // running it twice changes nothing
    const QString a55(55, u'a');
    const QString a56(56, u'a');
    const struct {
        QString text;
        const char* digest;
    } cases[] = {
        {QString(), "d41d8cd98f00b204e9800998ecf8427e"},
        {QStringLiteral("1234"), "81dc9bdb52d04dc20036dbd8313ed055"},
        {QStringLiteral("abc"), "900150983cd24fb0d6963f7d28e17f72"},
        {QStringLiteral("1234567890123456789012345678901234567890123456789012345678901234567890123456789"
                        "0"),
         "57edf4a22be3c955ac49da2e2107b67a"},
        // ş is the single byte 0xFE: not the digest of the UTF-8 bytes (905fed16367ac5f65922da066223aeeb).
        {QStringLiteral("şifre"), "d4dd79d98929717f0907e7057938d6b8"},
        // Nothing is trimmed.
        {QStringLiteral("şifre "), "0a6ff0796ecccdff1e4af3c8823f3e36"},
        // 55 bytes take one block, 56 bytes two.
        {a55, "ef1772b6dff9a122358552954ad0df65"},
        {a56, "3b0c8ac703f828b04c6c197006d17218"},
        {QStringLiteral("Öğrenci kütüphanesinde ıslak şemsiyeyle dolaşmak yasak."), "b2372fe5c95b27311a4cbb49add1e0e8"},
        {QStringLiteral("Öğrenci kütüphanesinde ıslak şemsiyeyle dolaşmak yasaktı"),
         "ac4d80aefaf888ff882a318e6d913398"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::md5(c.text), QString::fromLatin1(c.digest)) << c.text.toStdString();
}

TEST(Md5, NumbersAreDigestedAsTheirPlainDecimalText) {
    EXPECT_EQ(core::md5(qint64(1234)), QStringLiteral("81dc9bdb52d04dc20036dbd8313ed055"));
    EXPECT_EQ(core::md5(1234), core::md5(QStringLiteral("1234")));
    EXPECT_EQ(core::md5(-5), core::md5(QStringLiteral("-5")));
    EXPECT_EQ(core::md5(qint64(1234567)), core::md5(QStringLiteral("1234567"))) << "no thousands separator";
}

TEST(Md5, CharactersOutsideWindows1254CountAsQuestionMarks) {
    EXPECT_EQ(core::md5(QStringLiteral("aЖb")), core::md5(QStringLiteral("a?b")));
}
