/*
 * Tests platform::Registry, which keeps registry-style values (text or a signed 32-bit number,
 * stored under a hive, a backslash-separated key path and a value name) in one text store file.
 * The store path is set through a static call and is shared by all tests. The fixture points it at
 * a not-yet-existing folder inside a temporary directory in SetUp, and TearDown restores the
 * default with an empty path. Tests read raw store bytes to check the file layout: groups named by
 * key path, quoted names, quoted text or dword hex numbers. They also compare the bytes before and
 * after to show that failed or no-op calls leave the store untouched.
 */
#include "platform/registry/registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using platform::Registry;
using Hive = Registry::Hive;
using Type = Registry::Type;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    // ASSERT_TRUE in SetUp stops the test before it runs, so no test can write to a store path
    // outside the temporary directory.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // A folder that does not exist yet: the first write creates it.
        store = dir.filePath(QStringLiteral("Tarvex/Rorovuvav.conf"));
        Registry::setStorePath(store);
    }
    // The store path outlives the fixture, so it must be reset or later tests, including
    // RegistryPath, would see this test's store.
    void TearDown() override { Registry::setStorePath(QString()); }

    // A missing or unreadable store reads as an empty array, so comparisons against saved bytes
    // also catch a store that vanished.
    QByteArray storeBytes() const {
        QFile file(store);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString store;
};

// Each doubled backslash in the literal is one backslash, giving the three-part key path
// Tarvex\Rorovuvav\Settings.
const QString settings = QStringLiteral("Tarvex\\Rorovuvav\\Settings");

} // namespace

TEST(RegistryPath, DefaultStoreIsInTheUserConfigFolderAndCanBeRestored) {
    // This test has no fixture, so it must restore the default itself; an empty path goes back to
    // a file ending in Tarvex/Rorovuvav.conf.
    Registry::setStorePath(QStringLiteral("/somewhere/else.conf"));
    EXPECT_EQ(Registry::storePath(), QStringLiteral("/somewhere/else.conf"));
    Registry::setStorePath(QString());
    EXPECT_TRUE(Registry::storePath().endsWith(QStringLiteral("/Tarvex/Rorovuvav.conf")))
        << Registry::storePath().toStdString();
}

TEST_F(RegistryTest, MissingStoreKeyAndValueReadAsMissing) {
    // Reading from a store that does not exist gives Missing and leaves no file behind.
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("news")).type, Type::Missing);
    EXPECT_FALSE(QFile::exists(store)) << "a read must not create the store";
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, settings, QStringLiteral("news"), QStringLiteral("v.1.0.0")));
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("other")).type, Type::Missing);
    // A value name under a different key path is not found, even though the same name exists under
    // Settings.
    EXPECT_EQ(Registry::read(Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav\\Open"), QStringLiteral("news")).type,
              Type::Missing);
}

TEST_F(RegistryTest, TextAndNumberValuesKeepTheirTypes) {
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, settings, QStringLiteral("news"), QStringLiteral("v.1.2.3")));
    ASSERT_TRUE(Registry::writeNumber(Hive::CurrentUser, settings, QStringLiteral("sayi"), 50));
    ASSERT_TRUE(Registry::writeNumber(Hive::CurrentUser, settings, QStringLiteral("eksi"), -1));
    // INT32_MIN is the lowest value a signed 32-bit number can hold, so it checks the sign
    // survives the round trip at the edge.
    ASSERT_TRUE(Registry::writeNumber(Hive::CurrentUser, settings, QStringLiteral("enKucuk"), INT32_MIN));
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, settings, QStringLiteral("rakam"), QStringLiteral("42")));

    Registry::Value text = Registry::read(Hive::CurrentUser, settings, QStringLiteral("news"));
    EXPECT_EQ(text.type, Type::Text);
    EXPECT_EQ(text.text, QStringLiteral("v.1.2.3"));
    // The field that does not match the type stays at its empty or zero value: number 0 for text,
    // empty text for a number.
    EXPECT_EQ(text.number, 0);

    Registry::Value number = Registry::read(Hive::CurrentUser, settings, QStringLiteral("sayi"));
    EXPECT_EQ(number.type, Type::Number);
    EXPECT_EQ(number.number, 50);
    EXPECT_TRUE(number.text.isEmpty());
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("eksi")).number, -1);
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("enKucuk")).number, INT32_MIN);

    // A text of digits stays a text.
    Registry::Value digits = Registry::read(Hive::CurrentUser, settings, QStringLiteral("rakam"));
    // The type comes from how the value was written, not from its content.
    EXPECT_EQ(digits.type, Type::Text);
    EXPECT_EQ(digits.number, 0);

    // Writing the other type replaces the value and its type.
    ASSERT_TRUE(Registry::writeNumber(Hive::CurrentUser, settings, QStringLiteral("news"), 7));
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("news")).type, Type::Number);
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, settings, QStringLiteral("sayi"), QStringLiteral("x")));
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("sayi")).type, Type::Text);
}

TEST_F(RegistryTest, StoreFileKeepsKeyPathsAsGroupsWithTypedValues) {
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, settings, QStringLiteral("news"), QStringLiteral("v.1.0.0")));
    ASSERT_TRUE(Registry::writeNumber(Hive::CurrentUser, settings, QStringLiteral("girisHakki"), 50));
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, settings, QStringLiteral("Öğretmen"), QStringLiteral("Işık")));
    const QString text = QString::fromUtf8(storeBytes());
    // Current-user key paths become group headers with no hive prefix, and the backslashes are
    // stored as they are.
    EXPECT_TRUE(text.contains(QStringLiteral("\n[Tarvex\\Rorovuvav\\Settings]\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n\"news\"=\"v.1.0.0\"\n"))) << text.toStdString();
    // 50 is written as eight hex digits, 0x32 padded to 00000032.
    EXPECT_TRUE(text.contains(QStringLiteral("\n\"girisHakki\"=dword:00000032\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n\"Öğretmen\"=\"Işık\"\n"))) << "the store is UTF-8";
}

TEST_F(RegistryTest, AnyTextAndNameSurviveTheStore) {
    // The cases cover blanks at both ends, '=', quotes, backslashes, brackets, a leading ';', line
    // breaks, control characters, an embedded NUL, a name that looks like a dword, non-ASCII text,
    // the empty name and empty text. Each one must be escaped so the store can still be parsed.
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("Next Repair"), QStringLiteral("  blanks at both ends  ")},
        {QStringLiteral("a=b"), QStringLiteral("x=y")},
        {QStringLiteral("quote\"name"), QStringLiteral("\"quoted\" and \\ back\\slash\\")},
        {QStringLiteral("[group]"), QStringLiteral("[not a group]")},
        {QStringLiteral(";comment"), QStringLiteral("; not a comment")},
        {QStringLiteral("lines"), QStringLiteral("one\r\ntwo\nthree\ttab")},
        {QStringLiteral("controls"), QString::fromUtf16(u"a\u0001b\u001fc\u007f") + QChar(u'\0') + u'd'},
        {QStringLiteral("dword:1"), QStringLiteral("dword:00000001")},
        {QStringLiteral("türkçe"), QStringLiteral("ĞÜŞİÖÇ ğüşıöç €")},
        {QString(), QStringLiteral("the key's default value")},
        {QStringLiteral("empty"), QString()},
    };
    // All the values are written before any are read, so each one must survive the store being
    // rewritten as the others are added.
    for (const auto& [name, text] : cases)
        ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, settings, name, text)) << name.toStdString();
    for (const auto& [name, text] : cases) {
        const Registry::Value value = Registry::read(Hive::CurrentUser, settings, name);
        // Empty text still reads as Text, not Missing.
        EXPECT_EQ(value.type, Type::Text) << name.toStdString();
        EXPECT_EQ(value.text, text) << name.toStdString();
    }
}

TEST_F(RegistryTest, KeyPathsAndNamesIgnoreCaseAndOuterBackslashes) {
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, settings, QStringLiteral("BackupQuery"), QStringLiteral("1")));
    // Only case and outer backslashes are ignored: "RORO vuvav" has a space, so it is a different
    // key.
    EXPECT_EQ(Registry::read(Hive::CurrentUser, QStringLiteral("tarvex\\RORO vuvav"), QStringLiteral("x")).type,
              Type::Missing);
    EXPECT_EQ(Registry::read(Hive::CurrentUser, QStringLiteral("\\TARVEX\\rorovuvav\\settings\\"),
                             QStringLiteral("backupquery"))
                  .text,
              QStringLiteral("1"));
    // Writing under another spelling changes the same value.
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, QStringLiteral("tarvex\\rorovuvav\\SETTINGS"),
                                    QStringLiteral("BACKUPQUERY"), QStringLiteral("2")));
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("BackupQuery")).text, QStringLiteral("2"));
    // QString::count is case-sensitive here, so exactly one "ackup" means the second write changed
    // the existing entry, still spelled "BackupQuery", and added no "BACKUPQUERY" entry.
    EXPECT_EQ(QString::fromUtf8(storeBytes()).count(QStringLiteral("ackup")), 1);
}

TEST_F(RegistryTest, HivesAreSeparate) {
    const QString run = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
    ASSERT_TRUE(Registry::writeText(Hive::LocalMachine, run, QStringLiteral("x"), QStringLiteral("machine")));
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, run, QStringLiteral("x"), QStringLiteral("user")));
    EXPECT_EQ(Registry::read(Hive::LocalMachine, run, QStringLiteral("x")).text, QStringLiteral("machine"));
    EXPECT_EQ(Registry::read(Hive::CurrentUser, run, QStringLiteral("x")).text, QStringLiteral("user"));
    // Local-machine groups carry the HKEY_LOCAL_MACHINE prefix, which keeps them apart from
    // current-user groups with the same path.
    EXPECT_TRUE(QString::fromUtf8(storeBytes()).contains(QStringLiteral("[HKEY_LOCAL_MACHINE\\") + run + u']'));
}

TEST_F(RegistryTest, DeleteValueLeavesTheKeyAndOtherValues) {
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, settings, QStringLiteral("a"), QStringLiteral("1")));
    ASSERT_TRUE(Registry::writeNumber(Hive::CurrentUser, settings, QStringLiteral("b"), 2));
    // The name is matched ignoring case, so "A" removes "a".
    EXPECT_TRUE(Registry::deleteValue(Hive::CurrentUser, settings, QStringLiteral("A")));
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("a")).type, Type::Missing);
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("b")).number, 2);
    // The group header stays, since the key still holds b.
    EXPECT_TRUE(QString::fromUtf8(storeBytes()).contains(QStringLiteral("[Tarvex\\Rorovuvav\\Settings]")));

    const QByteArray before = storeBytes();
    // Deleting a name or key that is not there returns false and does not rewrite the store.
    EXPECT_FALSE(Registry::deleteValue(Hive::CurrentUser, settings, QStringLiteral("a")));
    EXPECT_FALSE(Registry::deleteValue(Hive::CurrentUser, QStringLiteral("No\\Such\\Key"), QStringLiteral("b")));
    EXPECT_EQ(storeBytes(), before);
}

TEST_F(RegistryTest, DeleteKeyTakesItsSubKeysButNotItsNeighbours) {
    const QString root = QStringLiteral("Tarvex\\Rorovuvav");
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, root, QStringLiteral("v"), QStringLiteral("root")));
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, settings, QStringLiteral("v"), QStringLiteral("sub")));
    // Rorovuvav2 starts with the same characters as the key being deleted, so this checks that
    // deleteKey takes only whole path parts and not plain prefixes.
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav2"), QStringLiteral("v"),
                                    QStringLiteral("neighbour")));
    ASSERT_TRUE(Registry::writeText(Hive::LocalMachine, root, QStringLiteral("v"), QStringLiteral("machine")));

    // The key is matched ignoring case, and its sub-key Settings goes with it, but the same path
    // in the local-machine hive stays.
    EXPECT_TRUE(Registry::deleteKey(Hive::CurrentUser, QStringLiteral("TARVEX\\Rorovuvav")));
    EXPECT_EQ(Registry::read(Hive::CurrentUser, root, QStringLiteral("v")).type, Type::Missing);
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("v")).type, Type::Missing);
    EXPECT_EQ(Registry::read(Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav2"), QStringLiteral("v")).text,
              QStringLiteral("neighbour"));
    EXPECT_EQ(Registry::read(Hive::LocalMachine, root, QStringLiteral("v")).text, QStringLiteral("machine"));

    EXPECT_FALSE(Registry::deleteKey(Hive::CurrentUser, root)) << "already gone";
    // An empty path would name the whole hive, and so would "\\" once its outer backslashes are
    // removed; both are refused.
    EXPECT_FALSE(Registry::deleteKey(Hive::CurrentUser, QString())) << "the hive itself cannot go";
    EXPECT_FALSE(Registry::deleteKey(Hive::LocalMachine, QStringLiteral("\\")));
    EXPECT_EQ(Registry::read(Hive::LocalMachine, root, QStringLiteral("v")).text, QStringLiteral("machine"));
}

TEST_F(RegistryTest, HandWrittenStoreIsReadLeniently) {
    // The store folder does not exist yet, because SetUp only sets the path.
    QDir().mkpath(QFileInfo(store).absolutePath());
    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The hand-written lines are a comment, a value before any group, a header and a value with
    // outer blanks, a broken quote, a non-hex dword, an unterminated text, an uppercase DWORD, and
    // the same group again in another case.
    file.write("; comment\r\n"
               "\"outside\"=\"no key\"\r\n"
               "  [Tarvex\\Rorovuvav\\Settings]  \r\n"
               "  \"a\"=\"1\"  \r\n"
               "\"broken=\"x\"\r\n"
               "\"b\"=dword:zz\r\n"
               "\"c\"=\"unterminated\r\n"
               "\"d\"=DWORD:FFFFFFFF\r\n"
               "[tarvex\\rorovuvav\\settings]\r\n"
               "\"a\"=\"second\"\r\n"
               "\"e\"=\"from the second group\"\r\n");
    file.close();
    // When a group repeats, the first "a" wins, but "e" from the second group is still found, so
    // groups with the same path are merged.
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("a")).text, QStringLiteral("1"));
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("b")).type, Type::Missing);
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("c")).type, Type::Missing);
    // FFFFFFFF reads back as -1 because the 32 bits are taken as a signed number; the "DWORD"
    // prefix is matched ignoring case.
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("d")).number, -1);
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("e")).text,
              QStringLiteral("from the second group"));
    // A value written before any group belongs to no key, so even an empty key path does not find
    // it.
    EXPECT_EQ(Registry::read(Hive::CurrentUser, QString(), QStringLiteral("outside")).type, Type::Missing);

    // A write keeps the good values.
    ASSERT_TRUE(Registry::writeNumber(Hive::CurrentUser, settings, QStringLiteral("f"), 3));
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("a")).text, QStringLiteral("1"));
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("d")).number, -1);
    EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("e")).text,
              QStringLiteral("from the second group"));
}

TEST_F(RegistryTest, FailedWritesLeaveTheStoreAsItWas) {
    ASSERT_TRUE(Registry::writeText(Hive::CurrentUser, settings, QStringLiteral("a"), QStringLiteral("1")));
    const QByteArray before = storeBytes();

    // A key path that cannot stand in the store.
    EXPECT_FALSE(
        Registry::writeText(Hive::CurrentUser, QStringLiteral("Bad\nKey"), QStringLiteral("a"), QStringLiteral("x")));
    EXPECT_EQ(Registry::read(Hive::CurrentUser, QStringLiteral("Bad\nKey"), QStringLiteral("a")).type, Type::Missing);
    EXPECT_EQ(storeBytes(), before);

    // A store that exists but cannot be read is never overwritten.
    if (geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(store, QFileDevice::WriteOwner));
        EXPECT_FALSE(Registry::writeText(Hive::CurrentUser, settings, QStringLiteral("b"), QStringLiteral("2")));
        // An unreadable store reads as if no value were there.
        EXPECT_EQ(Registry::read(Hive::CurrentUser, settings, QStringLiteral("a")).type, Type::Missing);
        // Read permission is restored before storeBytes, which needs to open the file.
        ASSERT_TRUE(QFile::setPermissions(store, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EXPECT_EQ(storeBytes(), before);
    }

    // A folder that cannot be made: the store path lies below a plain file.
    Registry::setStorePath(dir.filePath(QStringLiteral("Tarvex/Rorovuvav.conf/inner.conf")));
    EXPECT_FALSE(Registry::writeNumber(Hive::CurrentUser, settings, QStringLiteral("a"), 1));
    EXPECT_EQ(storeBytes(), before);

    // Nothing but the store is left in its folder.
    EXPECT_EQ(QDir(QFileInfo(store).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Rorovuvav.conf")});
}
