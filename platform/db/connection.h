#pragma once
// A logical connection to a library database. Every logical connection to one file shares one physical
// SQLite connection; opening and closing a logical connection keeps ADO's meaning.
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

struct sqlite3;

namespace db {

class Database;

struct ConnectionString {
    QString dataSource; // the file path, with '\' turned into '/'
    QString password;
    bool valid() const { return !dataSource.isEmpty(); }
};

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // "Provider=...;Data Source=<file>;Jet OLEDB:Database Password=<pw>;..." (keys without regard to case).
    static ConnectionString parse(const QString& connectionString);

    // Opens the file named by the connection string. A file that does not exist, or a wrong password,
    // fails with DbError; the file is never created here. Opening an open connection fails as in ADO.
    void open(const QString& connectionString);
    void close();
    bool isOpen() const;

    // Runs one Jet SQL statement (action, DDL or query; rows are discarded). Returns rows affected.
    int execute(const QString& jetSql, const QVariantList& params = {});

    QString filePath() const;
    std::shared_ptr<Database> database() const; // throws DbError when closed

    // A consistent copy of the open database into a new file, taken with SQLite's online backup while the
    // database stays in use (never the live file, its -wal or -shm). The file must not exist. Throws DbError.
    void snapshot(const QString& path) const;
    // A compacted copy of the open database into a new file (VACUUM INTO), with the same password. The file
    // must not exist. Throws DbError.
    void compactInto(const QString& path) const;
    // Checks that a database file opens with the password and passes quick_check, on a connection of its own
    // that is closed again. Throws DbError naming what failed.
    static void checkFile(const QString& path, const QString& password);

    // Creates a new, empty database file protected by the password (fails when it exists).
    static void createDatabase(const QString& path, const QString& password);
    // Checkpoints and releases every physical connection (before a restore or compaction replaces a file).
    // Logical connections stay "open" and reattach on their next use.
    static void closeAll();

private:
    std::shared_ptr<Database> m_db;
    QString m_connectionString;
};

// Commits at commit(); rolls back when it leaves scope without commit (an error in between).
// Nests through savepoints. Never keep one open across a message box or a modal window.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
    void rollback();

private:
    std::shared_ptr<Database> m_db;
    bool m_done = false;
};

} // namespace db
