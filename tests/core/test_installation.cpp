/*
 * Checks core::Installation, which keeps process-wide state: resolveHome picks the home folder
 * from the command line, then TARVEX_HOME, then the XDG data folder; init(home) creates the folder
 * tree and creates or completes the settings file; the accessors report what init set up. Because
 * that state outlives a single test, the fixture resets it before and after each test.
 * EnvironmentGuard limits each environment change to one block, so a case cannot leak into later
 * ones. Each test works inside its own temporary folder.
 */
#include "core/installation.h"

#include "platform/ini/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using core::Installation;

namespace {

// Sets an environment variable for the life of the object, then puts back what was there.
class EnvironmentGuard {
public:
    // A nullopt value unsets the variable, while an empty QString sets it to the empty text; the
    // resolveHome cases check both of these states.
    EnvironmentGuard(const char* name, const std::optional<QString>& value) : m_name(name) {
        // The old value is saved only when the variable exists, so the destructor can tell an
        // unset variable from an empty one and restore exactly that state.
        if (qEnvironmentVariableIsSet(name)) m_saved = qgetenv(name);
        if (value)
            qputenv(name, value->toLocal8Bit());
        else
            qunsetenv(name);
    }
    // Guards are destroyed in reverse order of creation, so nested guards on the same name unwind
    // back to the first saved state.
    ~EnvironmentGuard() {
        if (m_saved)
            qputenv(m_name, *m_saved);
        else
            qunsetenv(m_name);
    }

private:
    // Kept as a raw pointer; every caller passes a string literal, which outlives the guard.
    const char* m_name;
    // Empty when the variable was unset at construction.
    std::optional<QByteArray> m_saved;
};

// Mask applied before the permission checks so that only the bits it keeps are compared; the tests
// then expect owner read and write, plus owner execute for the temp folder.
const QFileDevice::Permissions ownerGroupOther(0x7077);

class InstallationTest : public ::testing::Test {
protected:
    // Installation holds static state, so without these resets one test's init would feed the next
    // test's accessors, and the before-init test would see filled folders.
    void SetUp() override { Installation::reset(); }
    void TearDown() override { Installation::reset(); }
    // A fresh folder for each test, removed with its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

} // namespace

TEST_F(InstallationTest, HomeComesFromTheArgumentThenTheEnvironmentThenTheDataFolder) {
    const QString data = dir.filePath("xdgdata");
    // Points the last-resort home into the temporary folder, so the expected fallback is known and
    // the real user folder is never touched.
    EnvironmentGuard xdgData("XDG_DATA_HOME", data);
    const QString fromEnv = dir.filePath("env");
    const QString fromArg = dir.filePath("arg");
    struct Case {
        QStringList arguments;
        std::optional<QString> environment;
        QString expected;
    };
    // Both the "--home value" and "--home=value" forms beat the environment, and when both appear
    // the later one wins. "/sub/.." is cleaned away. A bare "--home", an empty "--home=" and the
    // look-alike "--homex" all fall through to TARVEX_HOME. An unset or empty TARVEX_HOME falls
    // through to the data folder.
    const Case cases[] = {
        {{"prog", "--home", fromArg}, fromEnv, fromArg},
        {{"prog", "--home=" + fromArg}, fromEnv, fromArg},
        {{"prog", "--home", fromEnv, "--home=" + fromArg}, std::nullopt, fromArg},
        {{"prog", "--home=" + fromArg + "/sub/.."}, std::nullopt, fromArg},
        {{"prog", "--home"}, fromEnv, fromEnv},
        {{"prog", "--home="}, fromEnv, fromEnv},
        {{"prog", "--homex", fromArg}, fromEnv, fromEnv},
        {{"prog"}, fromEnv, fromEnv},
        {{"prog"}, QString(), data + "/TarvexRorovuvav"},
        {{"prog"}, std::nullopt, data + "/TarvexRorovuvav"},
    };
    for (const Case& c : cases) {
        // The guard lives for one loop pass, so each case sees only its own TARVEX_HOME and the
        // original value returns after the loop.
        EnvironmentGuard home("TARVEX_HOME", c.environment);
        EXPECT_EQ(Installation::resolveHome(c.arguments), c.expected) << c.arguments.join(' ').toStdString();
    }

    // A relative folder is taken from the working folder.
    EXPECT_EQ(Installation::resolveHome({"prog", "--home", "rel/dir"}), QDir::current().absoluteFilePath("rel/dir"));
}

// Without init the folder accessors return empty strings, while the settings accessors still
// return their built-in defaults.
TEST_F(InstallationTest, AccessorsBeforeInitGiveEmptyFoldersAndDefaults) {
    EXPECT_TRUE(Installation::homeDir().isEmpty());
    EXPECT_TRUE(Installation::dataDir().isEmpty());
    EXPECT_TRUE(Installation::photoDir().isEmpty());
    EXPECT_TRUE(Installation::databasePath().isEmpty());
    EXPECT_TRUE(Installation::settingsPath().isEmpty());
    EXPECT_EQ(Installation::databasePassword(), "kopratemizlevon");
    EXPECT_EQ(Installation::networkTimeoutSeconds(), 10);
    EXPECT_EQ(Installation::shutdownCommand(), "systemctl poweroff");
    EXPECT_EQ(Installation::helpBaseUrl(), "https://www.tarvex.com.tr/");
}

TEST_F(InstallationTest, FirstInitCreatesFoldersAndAPrivateSettingsFile) {
    // The home sits two levels below the temporary folder, so init must create missing parents as
    // well as data/Foto.
    const QString home = dir.filePath("new/home");
    Installation::init(home);

    EXPECT_EQ(Installation::homeDir(), home);
    EXPECT_EQ(Installation::dataDir(), home + "/data");
    EXPECT_EQ(Installation::photoDir(), home + "/data/Foto");
    EXPECT_EQ(Installation::databasePath(), home + "/data/tarvexroduzaviv.mdb");
    EXPECT_EQ(Installation::settingsPath(), home + "/tarvex.ini");
    EXPECT_TRUE(QFileInfo(home + "/data/Foto").isDir());
    EXPECT_FALSE(QFile::exists(Installation::databasePath())) << "the database is made elsewhere";

    const QString ini = Installation::settingsPath();
    // The new settings file can be read and written by its owner alone.
    EXPECT_EQ(QFile::permissions(ini) & ownerGroupOther, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A new file gets one section holding every key in a fixed order, CR LF line ends, and empty
    // values for the two Sms keys.
    EXPECT_EQ(file.readAll(), QByteArray("[Kurulum]\r\n"
                                         "VeritabaniSifresi=kopratemizlevon\r\n"
                                         "YardimAdresi=https://www.tarvex.com.tr/\r\n"
                                         "GuncellemeAdresi=https://www.tarvex.com.tr/\r\n"
                                         "UreticiAdresi=https://www.tarvex.com.tr/\r\n"
                                         "AgZamanAsimi=10\r\n"
                                         "KapatmaKomutu=systemctl poweroff\r\n"
                                         "SmsAdresi=\r\n"
                                         "SmsDestekTelefonu=\r\n"));

    EXPECT_EQ(Installation::databasePassword(), "kopratemizlevon");
    EXPECT_EQ(Installation::helpBaseUrl(), "https://www.tarvex.com.tr/");
    EXPECT_EQ(Installation::updateSiteUrl(), "https://www.tarvex.com.tr/");
    EXPECT_EQ(Installation::makerUrl(), "https://www.tarvex.com.tr/");
    EXPECT_EQ(Installation::networkTimeoutSeconds(), 10);
    EXPECT_EQ(Installation::shutdownCommand(), "systemctl poweroff");
}

TEST_F(InstallationTest, InitKeepsExistingValuesAndAddsMissingKeys) {
    const QString home = dir.path();
    {
        QFile file(home + "/tarvex.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A hand-written file with a comment, lower-case section and key names, blanks around '='
        // and a second section. Init has to match the section and keys regardless of case and keep
        // the existing lines as written. It appends only the missing keys, at the end of Kurulum
        // before [Diger], and rewrites every line end as CR LF.
        file.write("; kendi ayarlarimiz\n[kurulum]\nveritabanisifresi=baska\nAgZamanAsimi = 25\n"
                   "YardimAdresi=http://yardim.local/\n[Diger]\nx=1\n");
    }
    // Set to owner-only beforehand; the check after init shows that rewriting the file leaves
    // these bits unchanged.
    ASSERT_TRUE(QFile::setPermissions(home + "/tarvex.ini", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    Installation::init(home);

    // The key veritabanisifresi matched VeritabaniSifresi, and the text after "AgZamanAsimi = "
    // was read as 25.
    EXPECT_EQ(Installation::databasePassword(), "baska");
    EXPECT_EQ(Installation::networkTimeoutSeconds(), 25);
    EXPECT_EQ(Installation::helpBaseUrl(), "http://yardim.local/");
    // Keys that were missing read back as their defaults once init has added them.
    EXPECT_EQ(Installation::updateSiteUrl(), "https://www.tarvex.com.tr/");
    EXPECT_EQ(Installation::shutdownCommand(), "systemctl poweroff");

    QFile file(home + "/tarvex.ini");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("; kendi ayarlarimiz\r\n[kurulum]\r\nveritabanisifresi=baska\r\n"
                                         "AgZamanAsimi = 25\r\nYardimAdresi=http://yardim.local/\r\n"
                                         "GuncellemeAdresi=https://www.tarvex.com.tr/\r\n"
                                         "UreticiAdresi=https://www.tarvex.com.tr/\r\n"
                                         "KapatmaKomutu=systemctl poweroff\r\nSmsAdresi=\r\n"
                                         "SmsDestekTelefonu=\r\n[Diger]\r\nx=1\r\n"));
    EXPECT_EQ(QFile::permissions(home + "/tarvex.ini") & ownerGroupOther,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A second start changes nothing.
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    Installation::init(home);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(Installation::databasePassword(), "baska");
}

TEST_F(InstallationTest, TimeoutThatIsNotAPositiveNumberFallsBackToTheDefault) {
    // Writing the same key on each pass replaces the previous text. Non-numeric, zero, negative
    // and empty values all give the default of 10.
    for (const char* text : {"abc", "0", "-5", ""}) {
        ASSERT_TRUE(platform::IniFile::writeString(dir.filePath("tarvex.ini"), "Kurulum", "AgZamanAsimi", text));
        Installation::init(dir.path());
        EXPECT_EQ(Installation::networkTimeoutSeconds(), 10) << text;
    }
}

TEST_F(InstallationTest, TempDirIsAPrivateFolderUnderTheUsersCache) {
    const QString cache = dir.filePath("cache");
    // The temp folder is derived from XDG_CACHE_HOME, so pointing that variable into the temporary
    // folder fixes the expected path.
    EnvironmentGuard xdgCache("XDG_CACHE_HOME", cache);
    const QString temp = Installation::tempDir();
    EXPECT_EQ(temp, cache + "/TarvexRorovuvav/tmp");
    EXPECT_TRUE(QFileInfo(temp).isDir());
    EXPECT_EQ(QFile::permissions(temp) & ownerGroupOther,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // tempDir recreates the folder on a later call as well, not only on the first one.
    ASSERT_TRUE(QDir(temp).removeRecursively());
    EXPECT_EQ(Installation::tempDir(), temp);
    EXPECT_TRUE(QFileInfo(temp).isDir()) << "recreated when it went missing";
}

TEST_F(InstallationTest, ExecutablePathIsTheRunningProgram) {
    EXPECT_EQ(Installation::executablePath(), QCoreApplication::applicationFilePath());
    EXPECT_TRUE(QFileInfo(Installation::executablePath()).isExecutable());
}
