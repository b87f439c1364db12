#pragma once
// The whole current schema of the library database, in one place: every base table with every column that
// the upgrade steps and the windows' own column steps add, and the indexes the lookups need. A database made
// here is already current, so every upgrade step finds nothing to add on it.
#include <QString>
#include <QStringList>

namespace core {

class Schema {
public:
    // The Jet DDL statements that build an empty database, in the order they run.
    static QStringList statements();

    // Creates a new database file at path, protected by password, holding the whole schema with empty tables
    // (ayarlar too, so that the first start takes the road of a new database). The file is made beside path
    // (path + ".yeni") and renamed to path only when complete. Throws db::DbError when the file exists or a
    // step fails (a full disk); then no file of it is left.
    static void createDatabase(const QString& path, const QString& password);

    // Creates the installation's database (Installation::databasePath()) when it is missing, with the
    // installation's password. Returns whether it created it. Errors as createDatabase().
    static bool ensureDatabase();
};

} // namespace core
