/*
 * Manages SQLite connections for the database layer. A process-wide registry maps each file's
 * canonical path to one shared Database, which acquire opens, configures and checks against the
 * file's salted password entry. Each Database caches prepared statements by their SQL text, along
 * with notes keyed by statement pointer, and drops the whole cache whenever the schema changes or
 * the cache grows past its bound. Transactions nest through a depth counter: the outermost level
 * is BEGIN IMMEDIATE/COMMIT and inner levels are numbered savepoints. Column changes run inside
 * such a level, and those that SQLite cannot make in place rebuild the table through a temporary
 * copy.
 */
#include "platform/db/database.h"

#include "platform/db/dberror.h"
#include "platform/db/jetdate.h"
#include "platform/db/jetfunctions.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <sqlite3.h>

namespace db {
namespace {

// A function-local static, so it is built on first use. Entries stay here after their Database
// closes; acquire replaces a closed entry and closeAll empties the map.
QHash<QString, std::shared_ptr<Database>>& registry() {
    static QHash<QString, std::shared_ptr<Database>> r;
    return r;
}

// canonicalFilePath resolves symlinks and '..' but is empty for a path that does not exist, so the
// absolute path is the fallback. Two spellings of one existing file therefore share one registry
// key.
QString canonicalPath(const QString& path) {
    QFileInfo fi(path);
    const QString c = fi.canonicalFilePath();
    return c.isEmpty() ? fi.absoluteFilePath() : c;
}

// Returns the hex SHA-256 of the raw salt bytes followed by the UTF-8 password. create and
// passwordMatches must both feed it the decoded salt bytes, not their hex text.
QString digest(const QByteArray& salt, const QString& password) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(salt);
    h.addData(password.toUtf8());
    return QString::fromLatin1(h.result().toHex());
}

// Used on bare handles, before a Database owns them, so failures cannot go through fail().
// SQLite's error text is copied before sqlite3_free releases it.
void execRaw(sqlite3* handle, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(handle, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        const QString message = QString::fromUtf8(err ? err : "unknown error");
        sqlite3_free(err);
        throw DbError(message);
    }
}

// The stored password entry of the layer's password table; a null text when the file has no such table or entry.
QString storedPassword(sqlite3* handle) {
    QString stored;
    sqlite3_stmt* st = nullptr;
    // If the prepare fails (no password table) or no row comes back, stored stays a null string.
    // Finalizing the null statement is a no-op.
    if (sqlite3_prepare_v2(handle, "SELECT value FROM __jet_meta WHERE name='password'", -1, &st, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        stored = QString::fromUtf8(text ? text : "");
    }
    sqlite3_finalize(st);
    return stored;
}

// The entry has the form scheme:salthex:digesthex, as written by create. Any value that does not
// split into exactly three parts never matches, and that includes a missing entry.
bool passwordMatches(sqlite3* handle, const QString& password) {
    const QStringList parts = storedPassword(handle).split(u':');
    return parts.size() == 3 && digest(QByteArray::fromHex(parts[1].toLatin1()), password) == parts[2];
}

// Builds an SQL identifier by doubling inner double quotes and wrapping the whole name in them, so
// a"b becomes "a""b".
QString quoted(const QString& name) {
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

} // namespace

// Private: only acquire constructs one. It takes over a handle that is already open and
// configured.
Database::Database(sqlite3* handle, const QString& path) : m_handle(handle), m_path(path) {}

Database::~Database() { close(); }

// Idempotent, because the handle is nulled at the end; the destructor and closeAll may both call
// it. Cached statements are finalized first, since open statements keep sqlite3_close_v2 from
// freeing the connection. Any open transaction is rolled back and the depth reset.
void Database::close() {
    if (!m_handle)
        return;
    forgetStatements();
    if (m_depth > 0)
        sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
    m_depth = 0;
    // A truncating checkpoint copies the write-ahead log into the main file and empties the -wal
    // file before the handle goes away.
    sqlite3_exec(m_handle, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close_v2(m_handle);
    m_handle = nullptr;
}

// Refuses an existing path. Creates the file in WAL mode with only the password table and its one
// salted entry. The handle is closed on every path, including the catch-all that rethrows.
void Database::create(const QString& path, const QString& password) {
    if (QFileInfo::exists(path))
        throw DbError(QStringLiteral("Database '%1' already exists.").arg(path));
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_close_v2(handle);
        throw DbError(QStringLiteral("Could not create '%1': %2").arg(path, message));
    }
    try {
        execRaw(handle, "PRAGMA journal_mode=WAL");
        execRaw(handle, "CREATE TABLE __jet_meta (name TEXT PRIMARY KEY, value TEXT)");
        // Sixteen random bytes, one per bounded(256) call, stored as 32 hex digits in the entry.
        QByteArray salt(16, Qt::Uninitialized);
        for (char& c : salt)
            c = char(QRandomGenerator::system()->bounded(256));
        const QString value = QStringLiteral("sha256:%1:%2").arg(QString::fromLatin1(salt.toHex()),
                                                                 digest(salt, password));
        sqlite3_stmt* st = nullptr;
        // SQLITE_TRANSIENT makes SQLite copy the text, because v is a local buffer.
        sqlite3_prepare_v2(handle, "INSERT INTO __jet_meta (name, value) VALUES ('password', ?)", -1, &st, nullptr);
        const QByteArray v = value.toUtf8();
        sqlite3_bind_text(st, 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        const int step = sqlite3_step(st);
        sqlite3_finalize(st);
        if (step != SQLITE_DONE)
            throw DbError(QString::fromUtf8(sqlite3_errmsg(handle)));
        sqlite3_exec(handle, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    } catch (...) {
        sqlite3_close_v2(handle);
        throw;
    }
    sqlite3_close_v2(handle);
}

// The password is hashed and compared only when it differs from the last one accepted on this
// connection, so repeated acquires with the same password skip the digest. A wrong password
// throws, but the connection stays open and registered.
std::shared_ptr<Database> Database::acquire(const QString& path, const QString& password) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw DbError(QStringLiteral("Could not find file '%1'.").arg(path));
    // The registry key and the path actually opened are both canonical, so every spelling of a
    // file reaches the same connection.
    const QString key = canonicalPath(path);
    auto& reg = registry();
    std::shared_ptr<Database> db = reg.value(key);
    if (!db || db->isClosed()) {
        sqlite3* handle = nullptr;
        // One thread uses a connection, so SQLite's own locking is not needed.
        int rc = sqlite3_open_v2(key.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
            sqlite3_close_v2(handle);
            throw DbError(QStringLiteral("Could not open '%1': %2").arg(path, message), rc);
        }
        // Extended result codes let fail() tell SQLITE_CONSTRAINT_CHECK apart from other
        // constraint errors. The 5000 ms busy timeout makes a locked file wait that long before
        // SQLITE_BUSY is returned.
        sqlite3_extended_result_codes(handle, 1);
        sqlite3_busy_timeout(handle, 5000);
        rc = sqlite3_exec(handle, "PRAGMA schema_version", nullptr, nullptr, nullptr);
        // A file without the password table (an empty file, another program's database) is no database of
        // this layer. Checked before the settings below, which would write into the file.
        if (rc != SQLITE_OK || storedPassword(handle).isEmpty()) {
            sqlite3_close_v2(handle);
            throw DbError(QStringLiteral("Unrecognized database format '%1'.").arg(path),
                          rc != SQLITE_OK ? rc : SQLITE_NOTADB);
        }
        try {
            execRaw(handle, "PRAGMA journal_mode=WAL");
            execRaw(handle, "PRAGMA synchronous=FULL");
            execRaw(handle, "PRAGMA foreign_keys=OFF");
        } catch (const DbError&) {
            sqlite3_close_v2(handle);
            throw;
        }
        registerJetFunctions(handle);
        // Built with new because the constructor is private, which std::make_shared cannot reach.
        db = std::shared_ptr<Database>(new Database(handle, key));
        reg.insert(key, db);
    }
    if (db->m_verifiedPassword != password) {
        if (!passwordMatches(db->m_handle, password)) throw DbError(QStringLiteral("Not a valid password."));
        db->m_verifiedPassword = password;
    }
    return db;
}

// Does not use the registry. It opens its own handle on the path as given, so a shared connection
// is not disturbed. The fail lambda closes the handle and throws, so each failed check below ends
// the function.
void Database::verifyFile(const QString& path, const QString& password) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw DbError(QStringLiteral("Could not find file '%1'.").arg(path));
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    auto fail = [&handle](const QString& message, int code) {
        sqlite3_close_v2(handle);
        throw DbError(message, code);
    };
    if (rc != SQLITE_OK) fail(QStringLiteral("Could not open '%1': %2").arg(path, QString::fromUtf8(sqlite3_errmsg(handle))), rc);
    rc = sqlite3_exec(handle, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK || storedPassword(handle).isEmpty())
        fail(QStringLiteral("Unrecognized database format '%1'.").arg(path), rc != SQLITE_OK ? rc : SQLITE_NOTADB);
    // A wrong password carries code 0, unlike the SQLite codes of the other failures.
    if (!passwordMatches(handle, password)) fail(QStringLiteral("Not a valid password."), 0);
    registerJetFunctions(handle); // the text columns declare the Turkish collation the check compares with
    sqlite3_stmt* st = nullptr;
    QString result;
    // quick_check's first row is "ok" when no problem is found. Otherwise its first message, or
    // the prepare or step error text, becomes the DbError text with SQLITE_CORRUPT as the code.
    rc = sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        result = QString::fromUtf8(text ? text : "");
    } else {
        result = QString::fromUtf8(sqlite3_errmsg(handle));
    }
    sqlite3_finalize(st);
    if (result != u"ok") fail(QStringLiteral("Database check of '%1' failed: %2").arg(path, result), SQLITE_CORRUPT);
    sqlite3_close_v2(handle);
}

// Uses the online backup API from this connection's main database into a new file. The -1 page
// count copies all pages in one step. A failure at open, init, step, finish or close removes the
// target and its -wal, -shm and -journal side files before throwing.
void Database::snapshotTo(const QString& path) {
    if (!m_handle) throw DbError(QStringLiteral("Operation is not allowed when the object is closed."));
    if (QFileInfo::exists(path)) throw DbError(QStringLiteral("Database '%1' already exists.").arg(path));
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString message;
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", m_handle, "main");
        if (!backup) {
            // When sqlite3_backup_init fails, the error is recorded on the destination handle, not
            // the source.
            rc = sqlite3_errcode(target);
            message = QString::fromUtf8(sqlite3_errmsg(target));
        } else {
            // A full copy returns SQLITE_DONE. It is then replaced by finish's code, so an error
            // from finish still counts as a failure.
            rc = sqlite3_backup_step(backup, -1);
            const int finish = sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE) rc = finish;
            if (rc != SQLITE_OK) message = QString::fromUtf8(sqlite3_errmsg(target));
        }
    } else {
        message = QString::fromUtf8(sqlite3_errmsg(target));
    }
    // A close failure is only recorded when nothing failed earlier, so the first error code is the
    // one reported.
    if (sqlite3_close_v2(target) != SQLITE_OK && rc == SQLITE_OK) rc = SQLITE_ERROR;
    if (rc != SQLITE_OK) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        QFile::remove(path + QStringLiteral("-journal"));
        throw DbError(QStringLiteral("Could not copy the database to '%1': %2").arg(path, message), rc);
    }
}

// The target path is bound as a parameter, so it needs no quoting. SQLITE_DONE is mapped to
// SQLITE_OK.
void Database::vacuumInto(const QString& path) {
    if (!m_handle) throw DbError(QStringLiteral("Operation is not allowed when the object is closed."));
    if (QFileInfo::exists(path)) throw DbError(QStringLiteral("Database '%1' already exists.").arg(path));
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(m_handle, "VACUUM INTO ?", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        const QByteArray p = path.toUtf8();
        sqlite3_bind_text(st, 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    // The message is read before finalize, which can replace the handle's error state.
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_handle));
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) {
        // On SQLITE_CANTOPEN the file at the path is left alone. Any other failure removes what
        // was written there.
        if (rc != SQLITE_CANTOPEN) QFile::remove(path);
        throw DbError(QStringLiteral("Could not compact the database into '%1': %2").arg(path, message), rc);
    }
}

// Closes every registered Database, then empties the map. shared_ptrs held elsewhere survive, but
// isClosed reports true and prepare refuses them.
void Database::closeAll() {
    for (const auto& db : std::as_const(registry()))
        db->close();
    registry().clear();
}

// Uses the connection's extended code in preference to rc. A CHECK constraint failure becomes the
// field-size message; any other error carries SQLite's own text, or sqlite3_errstr(rc) when there
// is no handle.
void Database::fail(int rc) const {
    const int ext = m_handle ? sqlite3_extended_errcode(m_handle) : rc;
    if (ext == SQLITE_CONSTRAINT_CHECK)
        throw DbError(QStringLiteral("The field is too small to accept the amount of data you attempted to add. "
                                     "Try inserting or pasting less data."),
                      ext);
    throw DbError(QString::fromUtf8(m_handle ? sqlite3_errmsg(m_handle) : sqlite3_errstr(rc)), ext);
}

// Maps a QVariant to SQLite storage. Invalid or null becomes NULL; integer kinds become 64-bit
// integers; float kinds become doubles; dates become their toSerial number; byte arrays become
// blobs; anything else becomes its string as UTF-8 text. SQLITE_TRANSIENT copies the bytes,
// because the local arrays die on return.
void Database::bind(sqlite3_stmt* stmt, int index, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        // A true bool is stored as -1 and false as 0, the same numbers the filter code uses for
        // Yes/No.
        sqlite3_bind_int(stmt, index, value.toBool() ? -1 : 0);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(stmt, index, value.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, index, value.toDouble());
        return;
    case QMetaType::QDate:
        sqlite3_bind_double(stmt, index, toSerial(value.toDate()));
        return;
    case QMetaType::QDateTime:
        sqlite3_bind_double(stmt, index, toSerial(value.toDateTime()));
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray t = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

// The cache owns every statement returned, so callers must never finalize one. A pointer becomes
// invalid at the next forgetStatements.
sqlite3_stmt* Database::prepare(const QString& sqliteSql, const QVariantList& params) {
    if (!m_handle)
        throw DbError(QStringLiteral("Operation is not allowed when the object is closed."));
    // The lookup is by exact SQL text. A hit is reset and its bindings cleared, so no row position
    // or value from an earlier run leaks into this one.
    sqlite3_stmt* stmt = m_statements.value(sqliteSql);
    if (stmt) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    } else {
        const QByteArray text = sqliteSql.toUtf8();
        // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be reused many times.
        const int rc = sqlite3_prepare_v3(m_handle, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                                          &stmt, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            fail(rc);
        }
        // Once the cache holds more than 500 entries, all of them are finalized before the new one
        // is added. That bounds its size without tracking use.
        if (m_statements.size() > 500)
            forgetStatements();
        m_statements.insert(sqliteSql, stmt);
    }
    // The number of values must equal the statement's parameter count exactly. Binding indexes are
    // 1-based, so params[0] fills parameter 1.
    const int wanted = sqlite3_bind_parameter_count(stmt);
    if (wanted != params.size())
        throw DbError(wanted > params.size()
                          ? QStringLiteral("No value given for one or more required parameters.")
                          : QStringLiteral("Too many parameter values were given for the statement."));
    for (int i = 0; i < wanted; ++i)
        bind(stmt, i + 1, params[i]);
    return stmt;
}

// Steps to completion and discards any rows. The reset returns the cached statement to its start
// before an error is reported.
void Database::exec(const QString& sqliteSql) {
    sqlite3_stmt* stmt = prepare(sqliteSql, {});
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        fail(rc);
}

// The DDL kinds are carried out by the helpers and never prepare tr.sql; each one drops the
// statement cache afterwards. Other kinds step to completion. Only Action returns sqlite3_changes,
// the rows changed by this statement; all others return 0.
int Database::execute(const Translation& tr, const QVariantList& params) {
    switch (tr.kind) {
    case Translation::Kind::CreateTable:
        createTable(tr);
        forgetStatements();
        return 0;
    case Translation::Kind::AlterAdd:
        alterAdd(tr);
        forgetStatements();
        return 0;
    case Translation::Kind::AlterColumn:
        alterColumn(tr);
        forgetStatements();
        return 0;
    default:
        break;
    }
    sqlite3_stmt* stmt = prepare(tr.sql, tr.bindings(params));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        // The reset comes before fail, so the cached statement is not left in the middle of a run
        // when the error is thrown.
        sqlite3_reset(stmt);
        fail(rc);
    }
    sqlite3_reset(stmt);
    if (tr.kind == Translation::Kind::Other) {
        // A schema change: statements prepared before it would report the old columns.
        forgetStatements();
        return 0;
    }
    return tr.kind == Translation::Kind::Action ? sqlite3_changes(m_handle) : 0;
}

// Finalizes every cached statement and drops the notes too. Notes are keyed by statement address,
// and a new statement could reuse a freed address and inherit a stale note.
void Database::forgetStatements() {
    for (sqlite3_stmt* s : std::as_const(m_statements))
        sqlite3_finalize(s);
    m_statements.clear();
    m_notes.clear();
}

// At depth 0, BEGIN IMMEDIATE takes the write lock now rather than at the first write. Inner
// levels are named by the depth before the increment: begin at depth 1 creates jet_sp_1 and leaves
// depth 2.
void Database::begin() {
    if (m_depth == 0)
        exec(QStringLiteral("BEGIN IMMEDIATE"));
    else
        exec(QStringLiteral("SAVEPOINT jet_sp_%1").arg(m_depth));
    ++m_depth;
}

// Matches begin's naming: at depth 2 it releases jet_sp_1 and leaves depth 1. At depth 1 it
// commits. At depth 0 it does nothing.
void Database::commit() {
    if (m_depth <= 0)
        return;
    // rollback already lowers the depth, so the rethrow below skips the decrement and the level is
    // closed exactly once.
    try {
        if (m_depth == 1)
            exec(QStringLiteral("COMMIT"));
        else
            exec(QStringLiteral("RELEASE jet_sp_%1").arg(m_depth - 1));
    } catch (const DbError&) {
        // A failed commit (a full disk) leaves nothing of this level open: SQLite may have rolled the whole
        // transaction back itself, or kept it; what it kept is rolled back here.
        rollback();
        throw;
    }
    --m_depth;
}

// Errors from SQLite are ignored, and the depth always drops by one. ROLLBACK TO undoes the
// changes but keeps the savepoint, so RELEASE follows to remove it.
void Database::rollback() {
    if (m_depth <= 0)
        return;
    if (m_depth == 1) {
        sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        const QByteArray sp = QStringLiteral("ROLLBACK TO jet_sp_%1; RELEASE jet_sp_%1").arg(m_depth - 1).toUtf8();
        sqlite3_exec(m_handle, sp.constData(), nullptr, nullptr, nullptr);
    }
    --m_depth;
}

namespace {
// Runs a DDL change inside its own savepoint: all or nothing.
template <typename F> void atomically(Database& db, F&& body) {
    // begin opens either the transaction or a savepoint, so a DDL call made inside a caller's
    // transaction nests instead of failing.
    db.begin();
    try {
        body();
    } catch (...) {
        db.rollback();
        throw;
    }
    db.commit();
}
} // namespace

// Joins each column's SQL and then the optional table tail. This runs as one statement, without a
// savepoint of its own.
void Database::createTable(const Translation& tr) {
    QStringList defs;
    for (const ColumnDef& c : tr.columns)
        defs << c.toSql();
    if (!tr.createTail.isEmpty())
        defs << tr.createTail;
    exec(QStringLiteral("CREATE TABLE ") + quoted(tr.table) + QStringLiteral(" (") + defs.join(QStringLiteral(", ")) +
         u')');
}

std::vector<ColumnDef> Database::tableColumns(const QString& table) {
    std::vector<ColumnDef> out;
    sqlite3_stmt* st = prepare(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)"),
                               {table});
    while (sqlite3_step(st) == SQLITE_ROW) {
        auto text = [&](int i) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))); };
        out.push_back(ColumnDef::fromDeclared(text(0), text(1), sqlite3_column_int(st, 2) != 0,
                                              sqlite3_column_type(st, 3) == SQLITE_NULL ? QString() : text(3),
                                              sqlite3_column_int(st, 4) != 0));
    }
    sqlite3_reset(st);
    // An unknown table yields no rows, so an empty result is reported as a missing table.
    if (out.empty())
        throw DbError(QStringLiteral("The Microsoft Jet database engine cannot find the input table or query '%1'.")
                          .arg(table));
    return out;
}

// Must run inside a transaction level, as its callers do through atomically. selectExpressions
// holds one expression per entry of columns, in the same order. Rows are copied in rowid order
// into a temporary table, the old table is dropped and the copy renamed. Explicit indexes are then
// recreated from their saved SQL and the autoincrement counter restored.
void Database::rebuildTable(const QString& table, const std::vector<ColumnDef>& columns,
                            const QStringList& selectExpressions) {
    // The stored name, whatever case the statement used.
    QString name = table;
    {
        // The case-insensitive lookup finds the stored spelling, which the index query and
        // sqlite_sequence match exactly.
        sqlite3_stmt* st = prepare(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND lower(name)=lower(?)"), {table});
        if (sqlite3_step(st) == SQLITE_ROW)
            name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_reset(st);
    }
    QStringList indexes;
    {
        // Automatic indexes have NULL sql and come back from the new table's constraints, so only
        // explicit ones are saved.
        sqlite3_stmt* st = prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name=? "
                                                  "AND sql IS NOT NULL"),
                                   {name});
        while (sqlite3_step(st) == SQLITE_ROW)
            indexes << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_reset(st);
    }
    // -1 means there is no counter to restore.
    qint64 sequence = -1;
    {
        sqlite3_stmt* st = nullptr;
        // Prepared directly, not through prepare(), because sqlite_sequence exists only once some
        // table uses AUTOINCREMENT. A failed prepare here just leaves sequence at -1 instead of
        // throwing.
        if (sqlite3_prepare_v2(m_handle, "SELECT seq FROM sqlite_sequence WHERE name=?", -1, &st, nullptr) ==
            SQLITE_OK) {
            const QByteArray n = name.toUtf8();
            sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                sequence = sqlite3_column_int64(st, 0);
        }
        sqlite3_finalize(st);
    }
    QStringList defs, names;
    for (const ColumnDef& c : columns) {
        defs << c.toSql();
        names << quoted(c.name);
    }
    // This fixed name is used for every rebuild. The name is free again once the copy is renamed.
    const QString temp = QStringLiteral("__jet_rebuild");
    exec(QStringLiteral("CREATE TABLE ") + quoted(temp) + QStringLiteral(" (") + defs.join(QStringLiteral(", ")) + u')');
    exec(QStringLiteral("INSERT INTO ") + quoted(temp) + QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
         QStringLiteral(") SELECT ") + selectExpressions.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
         quoted(name) + QStringLiteral(" ORDER BY rowid"));
    exec(QStringLiteral("DROP TABLE ") + quoted(name));
    exec(QStringLiteral("ALTER TABLE ") + quoted(temp) + QStringLiteral(" RENAME TO ") + quoted(name));
    for (const QString& ix : std::as_const(indexes))
        exec(ix);
    // max() keeps the counter from going backwards. For example, an old counter of 42 with copied
    // ids up to 40 stays 42, so the next new row gets 43. The name is embedded as an SQL string
    // with single quotes doubled.
    if (sequence >= 0)
        exec(QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, %1) WHERE name = %2")
                 .arg(sequence)
                 .arg(u'\'' + QString(name).replace(u'\'', QStringLiteral("''")) + u'\''));
    // Statements prepared against the old table are dropped now that the schema has changed.
    forgetStatements();
}

// Adds the columns in order inside one level, so a failure on any column undoes all of them.
void Database::alterAdd(const Translation& tr) {
    atomically(*this, [&] {
        for (const ColumnDef& c : tr.columns) {
            // A Yes/No column with a default, or any column without one, goes through ADD COLUMN.
            // There SQLite gives existing rows the default and rejects a duplicate name itself.
            if (!c.defaultSql.isEmpty() && !c.yesNo) {
                // Jet applies the default to new rows only: the rows already there stay Null.
                std::vector<ColumnDef> cols = tableColumns(tr.table);
                QStringList exprs;
                for (const ColumnDef& old : cols) {
                    if (old.name.compare(c.name, Qt::CaseInsensitive) == 0)
                        throw DbError(QStringLiteral("Field '%1' already exists in table '%2'.").arg(c.name, tr.table));
                    exprs << quoted(old.name);
                }
                cols.push_back(c);
                exprs << QStringLiteral("NULL");
                rebuildTable(tr.table, cols, exprs);
            } else {
                // The table name is quoted, but the column SQL comes from toSql as written.
                exec(QStringLiteral("ALTER TABLE ") + quoted(tr.table) + QStringLiteral(" ADD COLUMN ") + c.toSql());
            }
        }
    });
}

// Only the first column of the translation is changed. The stored name keeps its original case,
// and its declaration is replaced.
void Database::alterColumn(const Translation& tr) {
    const ColumnDef& changed = tr.columns.front();
    atomically(*this, [&] {
        std::vector<ColumnDef> cols = tableColumns(tr.table);
        QStringList exprs;
        bool found = false;
        for (ColumnDef& c : cols) {
            // The select expression is the column's current name, taken before the replacement.
            // Each row's old value is copied into the new declaration's position.
            exprs << quoted(c.name);
            if (c.name.compare(changed.name, Qt::CaseInsensitive) == 0) {
                const QString keep = c.name;
                // The whole definition is overwritten, so the name is saved and restored around
                // the assignment.
                c = changed;
                c.name = keep;
                found = true;
            }
        }
        if (!found)
            throw DbError(QStringLiteral("Field '%1' does not exist in table '%2'.").arg(changed.name, tr.table));
        rebuildTable(tr.table, cols, exprs);
    });
}

} // namespace db
