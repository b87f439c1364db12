/*
 * Tests platform::IniFile, a set of static calls that read, write, delete and list keys in INI
 * files, by checking both the values read back and the exact bytes left on disk. The fixture gives
 * each test its own temporary folder, and pathOf builds file names inside it. writeBytes seeds a
 * file with raw bytes, and ansi turns readable Unicode text into those bytes through IniFile's own
 * encoder. The tests cover Windows-1254 output with CRLF line ends, how lookups match and trim,
 * the 254-character read limit, edits that keep every other line, deletes and key lists, and files
 * or folders that are missing, unreadable or permission-restricted.
 */
#include "platform/ini/inifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::IniFile;

namespace {

// Seeds files with the same byte mapping that IniFile::encode applies, so a test can state its
// input as readable text with Turkish letters rather than as raw bytes.
QByteArray ansi(const QString& text) {
    return IniFile::encode(text);
}

// Returns a visible marker instead of an empty array on failure, so a comparison against an
// expected empty or short file cannot pass by accident.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll();
}

// ASSERT_TRUE in a void helper only returns from this helper, so the calling test keeps running
// and the seeded file is simply absent.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every test gets a new QTemporaryDir that is removed when the test ends, so tests may reuse file
// names without seeing each other's files.
class IniFileTest : public ::testing::Test {
protected:
    QString pathOf(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

// A new file gets the section header and the key line, each ending in CRLF, with every Turkish
// letter stored as a single byte.
TEST_F(IniFileTest, TurkishTextIsStoredInWindows1254WithCrLf) {
    const QString path = pathOf("tr.ini");
    const QString section = QString::fromUtf8("Bölüm");
    const QString key = QString::fromUtf8("Kitap & Üye Adı");
    const QString value = QString::fromUtf8("ğüşıöçİ ĞÜŞÖÇ");
    ASSERT_TRUE(IniFile::writeString(path, section, key, value));

    // The bytes are spelled out literally rather than built with ansi, so this test still checks
    // the mapping even if encode were changed.
    const QByteArray expected =
        QByteArray("[B\xF6l\xFCm]\r\n"
                   "Kitap & \xDCye Ad\xFD=\xF0\xFC\xFE\xFD\xF6\xE7\xDD \xD0\xDC\xDE\xD6\xC7\r\n");
    // Comparing hex strings makes a mismatch print byte by byte instead of as unreadable text.
    EXPECT_EQ(readBytes(path).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(IniFile::readString(path, section, key, "yok"), value);
}

TEST_F(IniFileTest, CharactersWithoutAWindows1254ByteBecomeQuestionMarks) {
    const QString path = pathOf("q.ini");
    // The euro sign has a byte in this code page and keeps it, while the snowman and the emoji
    // each become one '?'; the emoji is two UTF-16 units, so the single '?' shows that the mapping
    // works per code point.
    ASSERT_TRUE(IniFile::writeString(path, "A", "k", QString::fromUtf8("a€☃b\U0001F600c")));
    EXPECT_EQ(readBytes(path), QByteArray("[A]\r\nk=a\x80?b?c\r\n"));
}

TEST_F(IniFileTest, ReadsAsTheWindowsProfileCallsDo) {
    const QString path = pathOf("read.ini");
    // The seed mixes LF and CRLF line ends, includes a key before any section, repeats a key and a
    // whole section, and has a header with no closing bracket.
    writeBytes(path, ansi(QString::fromUtf8("orphan=before any section\n"
                                            "[Ayarlar]\n"
                                            "Yazici=Birinci\r\n"
                                            "; Yazici2=comment\n"
                                            "  Bosluklu Anahtar   =   değer ile   \t\n"
                                            "Kitap & Üye Adı=Ali Veli\n"
                                            "ĞÜŞÖÇ=turkce\n"
                                            "Tirnak=\"  iki yanda  \"\n"
                                            "Tek='tek'\n"
                                            "Karisik=\"a'\n"
                                            "YalnizTirnak=\"\n"
                                            "Bos=\n"
                                            "Yazici=ikinci kopya\n"
                                            "CiplakAnahtar\n"
                                            "Esit=a=b\n"
                                            "[ Diger ]\n"
                                            "Yazici=Diger bolum\n"
                                            "[Kirik\n"
                                            "Kiriktan=sonra\n"
                                            "[Ayarlar]\n"
                                            "Sonraki=ikinci ayni bolum\n")));
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    // Among these cases, section and key match ignoring case and outer blanks, values lose outer
    // blanks and tabs, and one pair of matching quotes around the whole value is removed.
    // Mismatched quotes or a lone quote are kept. An empty value returns empty rather than the
    // default. A repeated key returns the first value, "a=b" splits at the first '='. Bare keys,
    // comments, the key before any section and keys in the second [Ayarlar] block are not found.
    const Case cases[] = {
        {"Ayarlar", "Yazici", "Birinci"},
        {"AYARLAR", "yAZICI", "Birinci"},
        {"  Ayarlar ", " Yazici  ", "Birinci"},
        {"Ayarlar", "Bosluklu Anahtar", "değer ile"},
        {"Ayarlar", "kitap & üye adı", "Ali Veli"},
        {"Ayarlar", "ğüşöç", "turkce"},
        {"Ayarlar", "Tirnak", "  iki yanda  "},
        {"Ayarlar", "Tek", "tek"},
        {"Ayarlar", "Karisik", "\"a'"},
        {"Ayarlar", "YalnizTirnak", "\""},
        {"Ayarlar", "Bos", ""},
        {"Ayarlar", "Esit", "a=b"},
        {"Ayarlar", "; Yazici2", "<def>"},
        {"Ayarlar", "CiplakAnahtar", "<def>"},
        {"Ayarlar", "Yok", "<def>"},
        {"Ayarlar", "Sonraki", "<def>"},
        {"Ayarlar", "Kiriktan", "<def>"},
        {"Ayarlar", "orphan", "<def>"},
        {"Diger", "Yazici", "Diger bolum"},
        {"Yok", "Yazici", "<def>"},
        {"Ayarlar", "", "<def>"},
    };
    // The streamed section and key name the failing case, since EXPECT_EQ alone shows only the two
    // values.
    for (const Case& c : cases) {
        EXPECT_EQ(IniFile::readString(path, QString::fromUtf8(c.section), QString::fromUtf8(c.key), "<def>"),
                  QString::fromUtf8(c.expected))
            << "[" << c.section << "] " << c.key;
    }

    // "İ" and "i" are different letters; only the ASCII "I" pairs with "i", as in the invariant rules.
    EXPECT_EQ(IniFile::readString(path, "AYARLAR", QString::fromUtf8("YAZİCİ"), "<def>"), "<def>");

    // The keys after the broken header still belong to the section before it.
    EXPECT_EQ(IniFile::readString(path, "Diger", "Kiriktan", "<def>"), "sonra");
    // sectionKeys gives keys in file order and as the file spells them, and finds "[ Diger ]" from
    // "diger", so the section name is trimmed and compared ignoring case.
    EXPECT_EQ(IniFile::sectionKeys(path, "diger"), QStringList({"Yazici", "Kiriktan"}));
}

TEST_F(IniFileTest, ValuesComeBackWithAtMost254Characters) {
    const QString path = pathOf("long.ini");
    // 254 'a' followed by 46 'b' makes 300 characters, so a read cut at 254 returns only the 'a'
    // part.
    const QString longValue = QString(254, u'a') + QString(46, u'b');
    const QString quoted = u'"' + longValue + u'"';
    ASSERT_TRUE(IniFile::writeString(path, "S", "uzun", longValue));
    // The same value in quotes still reads as 254 'a'. Cutting first would leave an opening quote
    // with no match, so the quotes are removed before the cut.
    ASSERT_TRUE(IniFile::writeString(path, "S", "tirnakli", quoted));
    // Exactly 254 characters is the boundary: the value comes back whole.
    ASSERT_TRUE(IniFile::writeString(path, "S", "tam", QString(254, u'c')));

    EXPECT_EQ(IniFile::readString(path, "S", "uzun", ""), QString(254, u'a'));
    EXPECT_EQ(IniFile::readString(path, "S", "tirnakli", ""), QString(254, u'a'));
    EXPECT_EQ(IniFile::readString(path, "S", "tam", ""), QString(254, u'c'));
    // The whole value is on disk; only the read is cut.
    EXPECT_TRUE(readBytes(path).contains("uzun=" + longValue.toLatin1() + "\r\n"));
    // The default is cut the same way, and loses its trailing blanks.
    EXPECT_EQ(IniFile::readString(path, "S", "yok", longValue), QString(254, u'a'));
    // Only trailing blanks go from the default; the leading two stay, unlike values read from the
    // file, which lose both ends.
    EXPECT_EQ(IniFile::readString(path, "S", "yok", "  varsayilan  "), "  varsayilan");
}

TEST_F(IniFileTest, WritingAKeyKeepsTheRestOfTheFile) {
    const QString path = pathOf("keep.ini");
    // The seed uses LF line ends, a comment before any section, blanks around a key and its value,
    // and blank lines after each section.
    writeBytes(path, ansi(QString::fromUtf8("; Ayar dosyası\n"
                                            "[Genel]\n"
                                            "  Dil = tr  \n"
                                            "Renk=mavi\n"
                                            "; son yorum\n"
                                            "\n"
                                            "[Yazıcı]\n"
                                            "Ad=HP\n"
                                            "\n")));

    // The line "  Dil = tr  " becomes "Dil=en": the key keeps the file's spelling, but the blanks
    // are dropped on rewrite.
    ASSERT_TRUE(IniFile::writeString(path, "GENEL", "dil", "en"));      // replaced in place, file's spelling kept
    // The value "  12 " is stored as "12". The new line goes after the section's last non-blank
    // line, even when that line is a comment, and before the blank line.
    ASSERT_TRUE(IniFile::writeString(path, "Genel", "Boyut", "  12 ")); // added after the section's last line
    ASSERT_TRUE(IniFile::writeString(path, QString::fromUtf8("yazıcı"), "Kagit", "A4"));
    // The new section is added after the file's last line without adding a blank line of its own.
    ASSERT_TRUE(IniFile::writeString(path, "Yeni", "Anahtar", "deger")); // new section at the end

    // Every line comes back with CRLF, including the LF lines that were not edited, and comments
    // and blank lines stay where they were.
    EXPECT_EQ(readBytes(path), ansi(QString::fromUtf8("; Ayar dosyası\r\n"
                                                      "[Genel]\r\n"
                                                      "Dil=en\r\n"
                                                      "Renk=mavi\r\n"
                                                      "; son yorum\r\n"
                                                      "Boyut=12\r\n"
                                                      "\r\n"
                                                      "[Yazıcı]\r\n"
                                                      "Ad=HP\r\n"
                                                      "Kagit=A4\r\n"
                                                      "\r\n"
                                                      "[Yeni]\r\n"
                                                      "Anahtar=deger\r\n")));
}

TEST_F(IniFileTest, DeletesAndListsKeys) {
    const QString path = pathOf("del.ini");
    writeBytes(path, "[A]\r\nx=1\r\n; c\r\nY=2\r\nbare\r\nz=3\r\n[B]\r\nx=9\r\n");
    // The bare line "bare" counts as a key but "; c" does not, and "Y" keeps the file's case
    // although the section was asked for as "a".
    EXPECT_EQ(IniFile::sectionKeys(path, "a"), QStringList({"x", "Y", "bare", "z"}));

    // The key is matched ignoring case, so "y" removes "Y=2".
    EXPECT_TRUE(IniFile::deleteKey(path, "A", "y"));
    // A key or section that is not there still counts as success, and the file is left unchanged.
    EXPECT_TRUE(IniFile::deleteKey(path, "A", "missing"));
    EXPECT_TRUE(IniFile::deleteKey(path, "missing", "x"));
    // Only the one line is gone; the key with the same name in [B] still reads 9 below.
    EXPECT_EQ(readBytes(path), QByteArray("[A]\r\nx=1\r\n; c\r\nbare\r\nz=3\r\n[B]\r\nx=9\r\n"));
    EXPECT_EQ(IniFile::readString(path, "B", "x", ""), "9");

    // A key written without "=" takes its value in its own line.
    ASSERT_TRUE(IniFile::writeString(path, "A", "BARE", "v"));
    EXPECT_EQ(IniFile::readString(path, "A", "bare", ""), "v");
    // The bare line was rewritten in place: "bare" is listed once, between x and z, and keeps the
    // file's spelling rather than "BARE".
    EXPECT_EQ(IniFile::sectionKeys(path, "A"), QStringList({"x", "bare", "z"}));
}

TEST_F(IniFileTest, MissingFileAndFolder) {
    const QString path = pathOf("none.ini");
    EXPECT_EQ(IniFile::readString(path, "A", "k", "def"), "def");
    EXPECT_TRUE(IniFile::sectionKeys(path, "A").isEmpty());
    // Deleting from a missing file reports success, like deleting a missing key.
    EXPECT_TRUE(IniFile::deleteKey(path, "A", "k"));
    EXPECT_FALSE(QFile::exists(path)) << "deleting from a missing file must not create it";

    ASSERT_TRUE(IniFile::writeString(path, "A", "k", "v"));
    EXPECT_EQ(readBytes(path), QByteArray("[A]\r\nk=v\r\n"));

    const QString inMissingFolder = pathOf("nofolder/x.ini");
    // Writing does not create missing folders, so the write fails and no folder is left behind.
    EXPECT_FALSE(IniFile::writeString(inMissingFolder, "A", "k", "v"));
    EXPECT_FALSE(QDir(pathOf("nofolder")).exists());
    EXPECT_EQ(IniFile::readString(inMissingFolder, "A", "k", "def"), "def");

    // An empty section or a key of only blanks is refused, and the file is not touched.
    EXPECT_FALSE(IniFile::writeString(path, "", "k", "v"));
    EXPECT_FALSE(IniFile::writeString(path, "A", "  ", "v"));
    EXPECT_EQ(readBytes(path), QByteArray("[A]\r\nk=v\r\n"));
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverReplaced) {
    // A folder stands for a file that exists but cannot be read.
    const QString path = pathOf("folder.ini");
    // mkpath creates a folder at the exact path the tests then use as the file name.
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(IniFile::readString(path, "A", "k", "def"), "def");
    // Write and delete fail rather than replacing something they could not read, and the folder is
    // still there afterward.
    EXPECT_FALSE(IniFile::writeString(path, "A", "k", "v"));
    EXPECT_FALSE(IniFile::deleteKey(path, "A", "k"));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(IniFileTest, RewritingKeepsTheFilePermissions) {
    const QString path = pathOf("secret.ini");
    ASSERT_TRUE(IniFile::writeString(path, "A", "k", "v"));
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path, ownerOnly));
    ASSERT_TRUE(IniFile::writeString(path, "A", "k", "w"));
    // 0x7077 keeps the Owner, Group and Other bits of QFileDevice::Permissions and leaves out the
    // User bits, which Qt derives from the current user and which would repeat the owner bits
    // here.
    const QFileDevice::Permissions ownerGroupOther(0x7077);
    EXPECT_EQ(QFile::permissions(path) & ownerGroupOther, ownerOnly);
    EXPECT_EQ(IniFile::readString(path, "A", "k", ""), "w");
    // Hidden files are listed too, so a leftover dot-named file would also fail this check.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"secret.ini"}))
        << "no temporary file may stay behind";
}
