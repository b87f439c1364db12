/*
 * Checks the core persistence helpers: typed values in platform::Registry's file store, ini reads
 * and writes, and whole-file text writes and reads. The fixture points the store into a fresh
 * temporary folder and sets core::regKok, the root key path the tests build on. It restores both
 * afterwards, so the process-wide values are unchanged for later tests. In every case tested, a
 * failure shows up as a default result (empty text, 0 or "Null") rather than as an error.
 */
#include "core/kalicilik.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using core::Hive;

namespace {

// Each test has its own folder and registry store.
class Kalicilik : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion in SetUp skips the test body, so no test runs against a missing
        // folder.
        ASSERT_TRUE(dir.isValid());
        // The store lies in subfolders that do not yet exist in the temporary folder, so the first
        // write has to create them.
        platform::Registry::setStorePath(dir.filePath(QStringLiteral("config/Tarvex/Rorovuvav.conf")));
        // regKok is process-wide; saving it lets TearDown put back whatever other code expects.
        savedRoot = core::regKok;
        core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
    }
    void TearDown() override {
        core::regKok = savedRoot;
        platform::Registry::setStorePath(QString());
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray bytesOf(const QString& file) {
        QFile f(file);
        // A marker instead of empty bytes makes a failed read show as a mismatch in the
        // comparison, instead of looking like an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir dir;
    QString savedRoot;
};

} // namespace

TEST_F(Kalicilik, RegistryTextsAndNumbersKeepTheirTypes) {
    const QString settings = core::regKok + QStringLiteral("\\Settings");
    // Nothing there yet.
    EXPECT_EQ(core::regOku(Hive::CurrentUser, settings, QStringLiteral("news")), QString());
    EXPECT_EQ(core::regSayiOku(Hive::CurrentUser, settings, QStringLiteral("news")), 0);

    // The key path is created on the first write.
    core::regYaz(Hive::CurrentUser, settings, QStringLiteral("news"), QStringLiteral("v.1.0.0"));
    // "50" is stored as text, so the number read below gives 0, not 50.
    core::regYaz(Hive::CurrentUser, settings, QStringLiteral("rakam"), QStringLiteral("50"));
    // Writing under Yedekleme creates a second key path next to Settings.
    core::regSayiYaz(Hive::CurrentUser, core::regKok + QStringLiteral("\\Yedekleme"), QStringLiteral("Day"), 45000);
    core::regYaz(Hive::CurrentUser, settings, QStringLiteral("bos"), QString());

    EXPECT_EQ(core::regOku(Hive::CurrentUser, settings, QStringLiteral("news")), QStringLiteral("v.1.0.0"));
    EXPECT_EQ(core::regSayiOku(Hive::CurrentUser, core::regKok + QStringLiteral("\\Yedekleme"), QStringLiteral("Day")),
              45000);
    // A number read of a text gives 0, even of a text of digits; a text read of a number gives the empty text.
    EXPECT_EQ(core::regSayiOku(Hive::CurrentUser, settings, QStringLiteral("rakam")), 0);
    // The type of a stored value matters: a text read of a number gives the empty text.
    EXPECT_EQ(core::regOku(Hive::CurrentUser, core::regKok + QStringLiteral("\\Yedekleme"), QStringLiteral("Day")),
              QString());
    // An existing empty text reads as the empty text.
    EXPECT_EQ(core::regOku(Hive::CurrentUser, settings, QStringLiteral("bos")), QString());

    // Negative numbers keep their sign through the store.
    core::regSayiYaz(Hive::CurrentUser, settings, QStringLiteral("eksi"), -7);
    EXPECT_EQ(core::regSayiOku(Hive::CurrentUser, settings, QStringLiteral("eksi")), -7);
}

TEST_F(Kalicilik, RegistryTextsAreWhatTheAnsiCodePageHolds) {
    const QString open = core::regKok + QStringLiteral("\\Open");
    // The blanks around the text are kept, and the Turkish letters survive because the code page
    // holds them.
    core::regYaz(Hive::CurrentUser, open, QStringLiteral("Türkçe"), QStringLiteral("  Işık ĞÜŞİÖÇ  "));
    EXPECT_EQ(core::regOku(Hive::CurrentUser, open, QStringLiteral("Türkçe")), QStringLiteral("  Işık ĞÜŞİÖÇ  "));
    core::regYaz(Hive::CurrentUser, open, QStringLiteral("rus"), QStringLiteral("aЖb"));
    // Ж has no place in the code page, so it is stored and read back as '?'.
    EXPECT_EQ(core::regOku(Hive::CurrentUser, open, QStringLiteral("rus")), QStringLiteral("a?b"));
    // A read stops at the first zero character.
    core::regYaz(Hive::CurrentUser, open, QStringLiteral("sifir"), QStringLiteral("ab") + QChar(u'\0') + u'c');
    EXPECT_EQ(core::regOku(Hive::CurrentUser, open, QStringLiteral("sifir")), QStringLiteral("ab"));
}

TEST_F(Kalicilik, RegSilRemovesOneValueAndIgnoresMissingOnes) {
    const QString open = core::regKok + QStringLiteral("\\Open");
    core::regYaz(Hive::CurrentUser, open, QStringLiteral("Repair"), QStringLiteral("123"));
    core::regYaz(Hive::CurrentUser, open, QStringLiteral("BackUp"), QStringLiteral("456"));
    core::regSil(Hive::CurrentUser, open, QStringLiteral("Repair"));
    EXPECT_EQ(core::regOku(Hive::CurrentUser, open, QStringLiteral("Repair")), QString());
    EXPECT_EQ(core::regOku(Hive::CurrentUser, open, QStringLiteral("BackUp")), QStringLiteral("456"));
    // Deleting an absent value, or a value under a key path that does not exist, does nothing and
    // leaves other values intact.
    core::regSil(Hive::CurrentUser, open, QStringLiteral("Repair"));
    core::regSil(Hive::CurrentUser, QStringLiteral("No\\Such\\Key"), QStringLiteral("x"));
    EXPECT_EQ(core::regOku(Hive::CurrentUser, open, QStringLiteral("BackUp")), QStringLiteral("456"));
}

TEST_F(Kalicilik, RegistryFailuresPassSilently) {
    // The store cannot be made: its folder would lie below a plain file.
    QFile blocker(path(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Overrides the store set in SetUp; TearDown still clears it afterwards.
    platform::Registry::setStorePath(path(QStringLiteral("blocker/Rorovuvav.conf")));
    core::regYaz(Hive::CurrentUser, core::regKok, QStringLiteral("a"), QStringLiteral("x"));
    core::regSayiYaz(Hive::CurrentUser, core::regKok, QStringLiteral("b"), 1);
    core::regSil(Hive::CurrentUser, core::regKok, QStringLiteral("a"));
    // After the failed writes, the reads return the same defaults as for values that were never
    // written.
    EXPECT_EQ(core::regOku(Hive::CurrentUser, core::regKok, QStringLiteral("a")), QString());
    EXPECT_EQ(core::regSayiOku(Hive::CurrentUser, core::regKok, QStringLiteral("b")), 0);
}

TEST_F(Kalicilik, IniKeysWithTurkishLettersSurviveARoundTrip) {
    const QString file = path(QStringLiteral("ayar.ini"));
    core::iniYaz(QStringLiteral("Şube Ayarları"), QStringLiteral("Öğrenci Sayısı"), QStringLiteral("İki yüz"), file);
    core::iniYaz(QStringLiteral("Şube Ayarları"), QStringLiteral("ığüşöç"), QStringLiteral("ĞÜŞİÖÇ"), file);
    EXPECT_EQ(core::iniOku(QStringLiteral("Şube Ayarları"), QStringLiteral("Öğrenci Sayısı"), file),
              QStringLiteral("İki yüz"));
    EXPECT_EQ(core::iniOku(QStringLiteral("Şube Ayarları"), QStringLiteral("ığüşöç"), file), QStringLiteral("ĞÜŞİÖÇ"));
    // The file is Windows-1254 with CR LF line ends.
    EXPECT_EQ(bytesOf(file), QByteArray("[\xDE"
                                        "ube Ayarlar\xFD]\r\n"
                                        "\xD6\xF0renci Say\xFDs\xFD=\xDDki y\xFCz\r\n"
                                        "\xFD\xF0\xFC\xFE\xF6\xE7=\xD0\xDC\xDE\xDD\xD6\xC7\r\n"));
}

TEST_F(Kalicilik, IniReadsGiveTheEmptyTextOrAtMost254Characters) {
    const QString file = path(QStringLiteral("ayar.ini"));
    EXPECT_EQ(core::iniOku(QStringLiteral("a"), QStringLiteral("b"), file), QString()) << "missing file";
    // 254 x's followed by 46 y's make 300 characters, so the cap lands exactly where x ends and y
    // begins.
    const QString longValue = QString(254, u'x') + QString(46, u'y');
    core::iniYaz(QStringLiteral("a"), QStringLiteral("uzun"), longValue, file);
    EXPECT_EQ(core::iniOku(QStringLiteral("a"), QStringLiteral("uzun"), file), QString(254, u'x'));
    EXPECT_EQ(core::iniOku(QStringLiteral("a"), QStringLiteral("yok"), file), QString()) << "missing key";
    EXPECT_EQ(core::iniOku(QStringLiteral("yok"), QStringLiteral("uzun"), file), QString()) << "missing section";

    // A write into a folder that does not exist is ignored.
    core::iniYaz(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), path(QStringLiteral("yok/ayar.ini")));
    EXPECT_FALSE(QDir(path(QStringLiteral("yok"))).exists());
}

TEST_F(Kalicilik, DosyaYazTrimsBlanksOnlyAndEndsWithCrLf) {
    const QString file = path(QStringLiteral("ek1.ini"));
    // Only spaces are trimmed: a leading tab and an inner newline stay, and the trailing space
    // after the newline goes. CR LF is then appended, so all-blank or empty text becomes just CR
    // LF.
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("  abc  "), QByteArray("abc\r\n")},
        {QStringLiteral("\tabc \n "), QByteArray("\tabc \n\r\n")},
        {QStringLiteral(" şifre  ıı "), QByteArray("\xFE"
                                                   "ifre  \xFD\xFD\r\n")},
        {QStringLiteral("   "), QByteArray("\r\n")},
        {QString(), QByteArray("\r\n")},
    };
    for (const auto& c : cases) {
        core::dosyaYaz(c.text, file);
        EXPECT_EQ(bytesOf(file), c.bytes) << c.text.toStdString();
    }
    core::dosyaYaz(QStringLiteral("  abc  "), file);
    // dosyaOku returns the file's text, including the CR LF that dosyaYaz added.
    EXPECT_EQ(core::dosyaOku(file), QStringLiteral("abc\r\n"));
    // The inner CR LF is kept, and one more is added at the end.
    core::dosyaYaz(QStringLiteral("Öğrenci\r\nsatırı"), file);
    EXPECT_EQ(core::dosyaOku(file), QStringLiteral("Öğrenci\r\nsatırı\r\n"));
}

TEST_F(Kalicilik, DosyaOkuAnswersNullOnEveryError) {
    EXPECT_EQ(core::dosyaOku(path(QStringLiteral("yok.txt"))), QStringLiteral("Null"));
    // A folder, an empty path and a missing file all give the same "Null" text.
    EXPECT_EQ(core::dosyaOku(dir.path()), QStringLiteral("Null"));
    EXPECT_EQ(core::dosyaOku(QString()), QStringLiteral("Null"));

    // An empty file is a readable file.
    QFile empty(path(QStringLiteral("bos.txt")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // The empty text for an empty file is distinct from "Null", so callers can tell "nothing in
    // it" from "not readable".
    EXPECT_EQ(core::dosyaOku(path(QStringLiteral("bos.txt"))), QString());

    // dosyaYaz into a folder that does not exist writes nothing and reports nothing.
    core::dosyaYaz(QStringLiteral("x"), path(QStringLiteral("yok/a.txt")));
    EXPECT_EQ(core::dosyaOku(path(QStringLiteral("yok/a.txt"))), QStringLiteral("Null"));
}
