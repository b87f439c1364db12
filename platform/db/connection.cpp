/*
 * Implements the logical Connection over a shared Database object, and the scope-bound
 * Transaction. open parses the connection string and acquires the file's Database. database()
 * acquires it again after closeAll has closed it, so an open logical connection keeps working.
 * execute translates the Jet SQL before running it. A Transaction begins when it is built and
 * rolls back in its destructor unless commit or rollback ran first.
 */
#include "platform/db/connection.h"

#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/translator.h"

namespace db {

Connection::Connection() = default;
Connection::~Connection() = default;

ConnectionString Connection::parse(const QString& connectionString) {
    ConnectionString cs;
    // Parts without "=" are skipped, keys are trimmed and lowercased, and a later duplicate key
    // overwrites an earlier one. Only the data source is trimmed, with "C:\lib\x.mdb" becoming
    // "C:/lib/x.mdb". The password is kept exactly, blanks included.
    const QStringList parts = connectionString.split(u';');
    for (const QString& part : parts) {
        const int eq = part.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = part.left(eq).trimmed().toLower();
        const QString value = part.mid(eq + 1);
        if (key == u"data source") {
            cs.dataSource = value.trimmed();
            cs.dataSource.replace(u'\\', u'/');
        } else if (key == u"jet oledb:database password" || key == u"password" || key == u"pwd") {
            cs.password = value;
        }
    }
    return cs;
}

void Connection::open(const QString& connectionString) {
    if (m_db)
        throw DbError(QStringLiteral("Operation is not allowed when the object is open."));
    const ConnectionString cs = parse(connectionString);
    // A string with no data source key, or an empty one, ends here.
    if (!cs.valid())
        throw DbError(QStringLiteral("Could not find installable ISAM."));
    m_db = Database::acquire(cs.dataSource, cs.password);
    m_connectionString = connectionString;
}

void Connection::close() {
    m_db.reset();
    m_connectionString.clear();
}

bool Connection::isOpen() const { return m_db != nullptr; }

std::shared_ptr<Database> Connection::database() const {
    if (!m_db)
        throw DbError(QStringLiteral("Operation is not allowed when the object is closed."));
    // After closeAll the shared Database reports closed. The stored connection string is parsed
    // again to reacquire it, and const_cast is needed because database() is const.
    if (m_db->isClosed()) {
        const ConnectionString cs = parse(m_connectionString);
        const_cast<Connection*>(this)->m_db = Database::acquire(cs.dataSource, cs.password);
    }
    return m_db;
}

int Connection::execute(const QString& jetSql, const QVariantList& params) {
    std::shared_ptr<Database> db = database();
    return db->execute(*translate(jetSql), params);
}

QString Connection::filePath() const { return m_db ? m_db->path() : QString(); }

void Connection::createDatabase(const QString& path, const QString& password) { Database::create(path, password); }

void Connection::closeAll() { Database::closeAll(); }

void Connection::snapshot(const QString& path) const { database()->snapshotTo(path); }

void Connection::compactInto(const QString& path) const { database()->vacuumInto(path); }

void Connection::checkFile(const QString& path, const QString& password) { Database::verifyFile(path, password); }

// Holding the shared_ptr keeps the Database object alive for the whole transaction, even if the
// connection is closed meanwhile.
Transaction::Transaction(Connection& connection) : m_db(connection.database()) { m_db->begin(); }

Transaction::~Transaction() {
    if (!m_done)
        m_db->rollback();
}

void Transaction::commit() {
    if (m_done)
        return;
    // Done either way: a commit that fails has rolled this level back and raises the error.
    m_done = true;
    m_db->commit();
}

void Transaction::rollback() {
    if (m_done)
        return;
    m_done = true;
    m_db->rollback();
}

} // namespace db
