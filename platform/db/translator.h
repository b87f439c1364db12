#pragma once
// Turns one Jet SQL text into SQLite SQL with the same meaning. Works on tokens, never on raw text with
// regular expressions, and keeps its results in a cache keyed by the text.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

namespace db {

// One column of a CREATE TABLE or ALTER TABLE ... ADD, in Jet terms and as SQLite declares it.
struct ColumnDef {
    QString name;
    QString declType;      // the SQLite declared type we store ("VARCHAR(30)", "YESNO", "DATETIME", ...)
    bool counter = false;  // COUNTER / AUTOINCREMENT
    bool primaryKey = false;
    bool notNull = false;
    QString defaultSql;    // SQLite literal of the DEFAULT clause, empty when none
    int size = 0;          // defined size of a text column
    bool text = false;
    bool yesNo = false;

    // The SQLite column definition (collation, size check, Yes/No default).
    QString toSql() const;
    // Rebuilds a definition from what SQLite reports of an existing column.
    static ColumnDef fromDeclared(const QString& name, const QString& declType, bool notNull, const QString& dflt,
                                  bool primaryKey);
};

struct Translation {
    enum class Kind { Select, Action, CreateTable, AlterAdd, AlterColumn, Shape, Other };
    Kind kind = Kind::Other;
    QString sql;             // SQLite text (Select, Action, Other)
    QString sqlWithRowIds;   // Select only: the same with the rowid of every FROM table as "__rowid_<table>"
    QStringList fromTables;  // tables named in FROM / JOIN of a plain select
    int userParams = 0;      // the caller's ? markers
    QVariantList literals;   // numbers of the text bound after the caller's values

    // The values to bind: the caller's, then the text's own numbers.
    QVariantList bindings(const QVariantList& params) const {
        if (literals.isEmpty())
            return params;
        if (params.size() != userParams)
            return params; // the count check reports it
        return params + literals;
    }
    bool updatable = false;  // a plain select (no DISTINCT, GROUP BY, UNION, TOP)
    // DDL
    QString table;
    std::vector<ColumnDef> columns; // CreateTable, AlterAdd, AlterColumn (one)
    QString createTail;             // CreateTable: table constraints after the columns, as SQLite text
    // Shape: SHAPE {parent} AS a APPEND ({child} AS b RELATE 'parentColumn' TO 'childColumn') AS chapter
    QString shapeParent;
    QString shapeChild;
    QString relateParent;
    QString relateChild;
    QString chapterName;
};

// Throws DbError on a text it cannot read (unclosed quote, bad date literal, ...).
std::shared_ptr<const Translation> translate(const QString& jetSql);

} // namespace db
