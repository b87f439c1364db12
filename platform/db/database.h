#pragma once
// One physical SQLite connection to one database file, shared by every logical Connection to that file.
// Holds the prepared-statement cache and carries out Jet DDL.
#include "platform/db/translator.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Database {
public:
    // The shared connection for a file; opens it on first use. Checks the password on every call.
    static std::shared_ptr<Database> acquire(const QString& path, const QString& password);
    static void closeAll();
    static void create(const QString& path, const QString& password);
    // Opens the file on a connection of its own, checks the password and runs quick_check; closes it again.
    // Throws DbError naming what failed.
    static void verifyFile(const QString& path, const QString& password);

    // A consistent copy of the database into a new file (SQLite's online backup); the file must not exist.
    // A failure removes what was written and throws DbError.
    void snapshotTo(const QString& path);
    // A compacted copy into a new file (VACUUM INTO); the file must not exist. Throws DbError.
    void vacuumInto(const QString& path);

    ~Database();
    bool isClosed() const { return m_handle == nullptr; }
    sqlite3* handle() const { return m_handle; }
    QString path() const { return m_path; }

    // A prepared statement from the cache, reset and with the values bound. Throws DbError.
    sqlite3_stmt* prepare(const QString& sqliteSql, const QVariantList& params);
    // Runs a translated statement of any kind; returns rows changed.
    int execute(const Translation& tr, const QVariantList& params);
    // Runs a plain SQLite statement without parameters.
    void exec(const QString& sqliteSql);

    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return m_depth; }

    // What a caller learned about a cached statement's result columns, kept until the statement is dropped.
    std::shared_ptr<const void> statementNote(sqlite3_stmt* stmt) const { return m_notes.value(stmt); }
    void setStatementNote(sqlite3_stmt* stmt, std::shared_ptr<const void> note) { m_notes.insert(stmt, std::move(note)); }

    [[noreturn]] void fail(int rc) const;
    static void bind(sqlite3_stmt* stmt, int index, const QVariant& value);

private:
    Database(sqlite3* handle, const QString& path);
    void close();
    void forgetStatements();
    void createTable(const Translation& tr);
    void alterAdd(const Translation& tr);
    void alterColumn(const Translation& tr);
    std::vector<ColumnDef> tableColumns(const QString& table);
    void rebuildTable(const QString& table, const std::vector<ColumnDef>& columns,
                      const QStringList& selectExpressions);

    sqlite3* m_handle = nullptr;
    QString m_path;
    QString m_verifiedPassword;
    QHash<QString, sqlite3_stmt*> m_statements;
    QHash<sqlite3_stmt*, std::shared_ptr<const void>> m_notes;
    int m_depth = 0;
};

} // namespace db
