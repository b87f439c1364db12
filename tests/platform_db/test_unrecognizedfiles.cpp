// Files that are not databases of the layer: refused whatever the password, and left as they were.
#include "platform/db/connection.h"
#include "platform/db/dberror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace db;

namespace {

// Returns the file's bytes, or an empty array when it cannot be opened, so a missing file and an
// empty one compare alike.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper returns only from the helper, so the calling test goes on after
// a failed open.
void write(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Runs SQL on a file straight through SQLite, as another program would.
void sqliteRun(const QString& path, const char* sql) {
    sqlite3* handle = nullptr;
    // sqlite3_open creates the file when it is absent, so each such case starts from a new
    // database.
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &handle), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(handle);
}

struct Case {
    const char* name;
    std::function<void(const QString&)> make;
};

} // namespace

TEST(UnrecognizedFiles, AreRefusedWithTheirPathAndNothingIsWrittenIntoThem) {
    // Five kinds of file, from an empty one to a real database of the layer cut to its first 4096
    // bytes; the last case requires the created file to be larger than that, or the cut would
    // leave it whole.
    const Case cases[] = {
        {"empty file", [](const QString& p) { write(p, QByteArray()); }},
        {"text", [](const QString& p) { write(p, QByteArray("Ad;Soyad\nAli;Yılmaz\n").repeated(300)); }},
        {"another program's database",
         [](const QString& p) { sqliteRun(p, "CREATE TABLE kitap (id INTEGER PRIMARY KEY, adi TEXT)"); }},
        {"a password table without a password",
         [](const QString& p) { sqliteRun(p, "CREATE TABLE __jet_meta (name TEXT PRIMARY KEY, value TEXT)"); }},
        {"a library database cut to its first page",
         [](const QString& p) {
             Connection::createDatabase(p, QStringLiteral("gizli"));
             QByteArray data = contents(p);
             ASSERT_GT(data.size(), 4096);
             write(p, data.left(4096));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kitaplik.mdb"));
        c.make(path);
        const QByteArray before = contents(path);
        // Each file is tried both with a password and with none, because the refusal must not
        // depend on it.
        for (const QString& password : {QStringLiteral("gizli"), QString()}) {
            Connection cn;
            try {
                cn.open(QStringLiteral("Data Source=") + path + QStringLiteral(";Jet OLEDB:Database Password=") +
                        password);
                ADD_FAILURE() << "opened";
            } catch (const DbError& e) {
                // The message must name the path exactly as it was given in the connection string.
                EXPECT_EQ(e.message(), QStringLiteral("Unrecognized database format '%1'.").arg(path));
            }
            EXPECT_FALSE(cn.isOpen());
        }
        EXPECT_EQ(contents(path), before);
        // Hidden entries are listed too, so any side file left next to the database, such as a
        // journal, fails the check.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kitaplik.mdb"});
    }
}
