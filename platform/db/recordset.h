#pragma once
// An ADO-style recordset over the result of one Jet SQL text (or a bare table name). The rows are read at
// open, so RecordCount is exact as with a keyset cursor. Fields are found by name without regard to case;
// a bare name selected twice (kitap.id, uye.id) is known by table.column.
#include "platform/db/connection.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

namespace db {

enum class CursorType { ForwardOnly, Keyset, Dynamic, Static };
enum class LockType { ReadOnly, Pessimistic, Optimistic, BatchOptimistic };

// What a field is, from its column's declared type.
enum class FieldKind { Unknown, Counter, Integer, Byte, Double, Currency, Text, Memo, Date, YesNo };

struct FieldInfo {
    QString name;        // the name callers use
    QString table;       // origin table (empty for an expression)
    QString column;      // origin column
    QString declaredType;
    FieldKind kind = FieldKind::Unknown;
    int definedSize = 0; // n of varchar(n)/char(n), 255 for char, 0 when unknown
    bool fixedWidth = false; // char(n): read back padded with blanks
};

class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    void open(const QString& jetSql, Connection& connection, CursorType cursor = CursorType::Keyset,
              LockType lock = LockType::Optimistic, const QVariantList& params = {});
    void close();
    bool isOpen() const;
    void requery();

    // Navigation over the rows that pass the filter.
    int recordCount() const;
    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    int absolutePosition() const; // 1-based, 0 when at BOF/EOF
    void setAbsolutePosition(int position);

    // Fields.
    int fieldCount() const;
    const FieldInfo& field(int index) const;
    int fieldIndex(const QString& name) const; // -1 when unknown
    bool hasField(const QString& name) const;
    QVariant value(const QString& name) const; // throws DbError on an unknown name, a closed set or no current row
    QVariant value(int index) const;
    QVariant operator[](const QString& name) const { return value(name); }
    QVariant valueAt(int row, int index) const; // row among the filtered rows, for grids
    int definedSize(const QString& name) const;

    // Writes: set fields of the current row (or of the row begun by addNew), then update().
    void addNew();
    void setValue(const QString& name, const QVariant& value);
    void update();
    void cancelUpdate();
    bool editing() const;
    // Deletes the current row from its table.
    void deleteCurrent();

    // ADO Filter: "field op value" clauses joined by AND/OR; an empty text removes it.
    void setFilter(const QString& filter);
    QString filter() const;
    // ADO Find: moves forward from the current row (inclusive) to the first row matching "field op value".
    bool find(const QString& criteria);

    QString source() const;

    // A SHAPE text's child rows that relate to the current row, as a read-only recordset of their own, in the
    // child query's order; a Null key relates to the child rows whose key is Null. The name is the chapter
    // column's name (the last "AS name" of the text). The child query runs once, at open and at requery; the
    // values given to open() fill the parent query's markers first, then the child query's.
    std::shared_ptr<Recordset> chapter(const QString& name) const;
    // The same for the row at a position among the filtered rows (as valueAt), without moving the current row.
    std::shared_ptr<Recordset> chapterAt(const QString& name, int row) const;

    // The rows that pass the filter, in their order, as a read-only recordset of their own: closing, requerying,
    // filtering or reopening this one later leaves it as it is, and a SHAPE text's chapters stay readable in it.
    // Texts share this set's stored bytes rather than being copied.
    std::shared_ptr<Recordset> snapshot() const;

private:
    struct Impl;
    // A read-only recordset of the rows of from's store numbered first..last, in that order.
    static std::shared_ptr<Recordset> readOnlyCopy(const Impl& from, std::vector<int>::const_iterator first,
                                                   std::vector<int>::const_iterator last);
    std::unique_ptr<Impl> d;
};

} // namespace db
