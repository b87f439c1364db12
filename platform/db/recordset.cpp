/*
 * Loads the rows of a Jet SQL text, translated for SQLite, into an in-memory row store and offers
 * ADO-style navigation, filtering, search, editing, adding, deleting and SHAPE chapters over them.
 * open() resets the state and calls load(), which prepares the translated statement, describes its
 * columns once per statement, steps every row into a RowStore and collects the row-ids of the
 * updatable tables. applyFilter() then builds the view, the list of store rows the caller sees,
 * and pos indexes that view. Assigned values wait in the pending map until update() or a move runs
 * writePending(), which issues an INSERT or an UPDATE and reads the stored row back. Read-only
 * copies made by snapshot() and chapters share the text bytes of the store they come from.
 */
#include "platform/db/recordset.h"

#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/filterexpression.h"
#include "platform/db/jetdate.h"
#include "platform/db/jetfunctions.h"
#include "platform/db/translator.h"
#include "platform/db/turkish.h"

#include <QHash>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <sqlite3.h>
#include <type_traits>

namespace db {
namespace {

// Thrown by every call that needs an open recordset, and by liveDb() when no open database can be
// found.
const QString kClosed = QStringLiteral("Operation is not allowed when the object is closed.");
// Thrown when pos is outside the view: before the first row, past the last, or on an empty result.
const QString kNoCurrent = QStringLiteral(
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.");

// Sets kind and definedSize from the declared column type, read upper-cased. For "varchar(50)": t
// is "VARCHAR(50)", paren is 7, mid(8, 10 - 7 - 1) gives "50", so size is 50 and t becomes
// "VARCHAR". A type matched by no branch leaves kind and definedSize as they were.
void describe(FieldInfo& f) {
    QString t = f.declaredType.toUpper();
    int size = 0;
    const int paren = t.indexOf(u'(');
    // A type with no '(' keeps the whole text as its name and a size of 0.
    if (paren > 0) {
        size = t.mid(paren + 1, t.indexOf(u')') - paren - 1).toInt();
        t = t.left(paren).trimmed();
    }
    if (t == u"VARCHAR") {
        f.kind = FieldKind::Text;
        f.definedSize = size;
    } else if (t == u"CHAR") {
        f.kind = FieldKind::Text;
        f.definedSize = size;
        f.fixedWidth = true;
    } else if (t == u"LONGTEXT") {
        f.kind = FieldKind::Memo;
        f.definedSize = 536870910;
    } else if (t == u"YESNO") {
        f.kind = FieldKind::YesNo;
        f.definedSize = 2;
    } else if (t == u"DATETIME") {
        f.kind = FieldKind::Date;
        f.definedSize = 8;
    } else if (t == u"BYTE") {
        f.kind = FieldKind::Byte;
        f.definedSize = 1;
    } else if (t == u"INTEGER" || t == u"SMALLINT") {
        f.kind = FieldKind::Integer;
        // definedSize 2 is what makes withinRange() use the 16-bit range instead of the 32-bit
        // one.
        f.definedSize = t == u"SMALLINT" ? 2 : 4;
    } else if (t == u"DOUBLE" || t == u"SINGLE" || t == u"DECIMAL") {
        f.kind = FieldKind::Double;
        // SINGLE gets size 4, which withinRange() reads as float range; DECIMAL is held as an
        // 8-byte double.
        f.definedSize = t == u"SINGLE" ? 4 : 8;
    } else if (t == u"CURRENCY") {
        f.kind = FieldKind::Currency;
        f.definedSize = 8;
    }
}

// Turns one column of the current step of st into the value the field reads as; reread() uses it,
// so a row read back after a write converts like a loaded one. A CHAR(5) column holding "ab" gives
// "ab   ".
QVariant readValue(sqlite3_stmt* st, int col, const FieldInfo& f) {
    const int type = sqlite3_column_type(st, col);
    if (type == SQLITE_NULL)
        return QVariant();
    switch (f.kind) {
    case FieldKind::Date:
        // A number past Jet's dates (a file written by something else) reads as the number it is.
        if ((type == SQLITE_INTEGER || type == SQLITE_FLOAT) && isJetSerial(sqlite3_column_double(st, col)))
            return fromSerial(sqlite3_column_double(st, col));
        // Falling out of the first switch goes to the storage class, so a date stored as text
        // reads as that text.
        break;
    case FieldKind::YesNo:
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
            return QVariant(sqlite3_column_double(st, col) != 0);
        break;
    case FieldKind::Text:
        if (f.fixedWidth) {
            QString s = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col)),
                                          sqlite3_column_bytes(st, col));
            if (s.size() < f.definedSize)
                s += QString(f.definedSize - s.size(), u' ');
            return s;
        }
        break;
    default:
        break;
    }
    switch (type) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(st, col)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, col));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, col)), sqlite3_column_bytes(st, col));
    // Reached for SQLITE_TEXT.
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col)),
                                 sqlite3_column_bytes(st, col));
    }
}

// Reads a value as a number for writing into a numeric, date or yes/no field; false means it is
// not a number and the caller throws a type mismatch. Jet's True is -1. Text is first read with a
// dot as decimal point; if that fails, dots are dropped as thousands separators and a comma
// becomes the point, so "1.234,5" becomes "1234.5", and "12,5" gives 12.5.
bool readNumber(const QVariant& v, double* out) {
    if (v.typeId() == QMetaType::Bool) {
        *out = v.toBool() ? -1 : 0;
        return true;
    }
    if (v.typeId() == QMetaType::QString) {
        QString s = v.toString().trimmed();
        bool ok = false;
        double d = s.toDouble(&ok);
        if (!ok) {
            s.remove(u'.');
            s.replace(u',', u'.');
            d = s.toDouble(&ok);
        }
        if (!ok)
            return false;
        *out = d;
        return true;
    }
    // Any other type goes through QVariant's own conversion; a type it cannot convert reports
    // failure.
    bool ok = false;
    *out = v.toDouble(&ok);
    return ok;
}

// Raised for a value that cannot be read as the kind of field it is written to.
[[noreturn]] void typeMismatch() { throw DbError(QStringLiteral("Data type mismatch in criteria expression.")); }

// A number the field cannot hold: NaN, an infinity, or past the range of the field's type.
double withinRange(const FieldInfo& f, double n) {
    // By default the whole double range is allowed, so for a plain double only NaN and the
    // infinities fail.
    double low = -std::numeric_limits<double>::max(), high = std::numeric_limits<double>::max();
    switch (f.kind) {
    case FieldKind::Byte:
        low = 0;
        high = 255;
        break;
    case FieldKind::Integer:
    case FieldKind::Counter:
        // The 16-bit range when describe() gave size 2 (SMALLINT), otherwise the 32-bit range.
        low = f.definedSize == 2 ? -32768.0 : -2147483648.0;
        high = f.definedSize == 2 ? 32767.0 : 2147483647.0;
        break;
    case FieldKind::Currency:
        // Currency limits are compared as doubles, so a value within the rounding of the double
        // bounds passes.
        high = 922337203685477.5807;
        low = -922337203685477.5808;
        break;
    case FieldKind::Double:
        if (f.definedSize == 4) {
            high = std::numeric_limits<float>::max();
            low = -high;
        }
        break;
    default:
        break;
    }
    // Written as a negated range test so a NaN, which fails both comparisons, throws as well.
    if (!(n >= low && n <= high))
        throw DbError(QStringLiteral("Numeric field overflow."));
    return n;
}

// A date the field cannot hold: before the year 100 or after 9999.
double withinDates(double serial) {
    // All four routes into a Date field in toStorage() end in this check on the serial number.
    if (!isJetSerial(serial))
        throw DbError(QStringLiteral("Numeric field overflow."));
    return serial;
}

// A value as the column stores it, converted as Jet converts a value written into a field.
QVariant toStorage(const FieldInfo& f, const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return QVariant();
    switch (f.kind) {
    case FieldKind::Date: {
        if (v.typeId() == QMetaType::QDate)
            return withinDates(toSerial(v.toDate()));
        if (v.typeId() == QMetaType::QDateTime)
            return withinDates(toSerial(v.toDateTime()));
        // Text goes through parseDateText(); text it cannot read as a date is a type mismatch, not
        // Null.
        if (v.typeId() == QMetaType::QString) {
            const QDateTime d = parseDateText(v.toString());
            if (!d.isValid())
                typeMismatch();
            return withinDates(toSerial(d));
        }
        // Any other value read as a number is taken to be a serial number itself.
        double n;
        if (!readNumber(v, &n))
            typeMismatch();
        return withinDates(n);
    }
    case FieldKind::YesNo: {
        // English and Turkish words are matched after trimming and lower-casing; any other text is
        // tried as a number, so "1" gives -1 and "abc" throws.
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed().toLower();
            if (s == u"true" || s == u"yes" || s == u"doğru" || s == u"evet")
                return -1;
            if (s == u"false" || s == u"no" || s == u"yanlış" || s == u"hayır")
                return 0;
        }
        double n;
        if (!readNumber(v, &n))
            typeMismatch();
        return n != 0 ? -1 : 0;
    }
    case FieldKind::Integer:
    case FieldKind::Byte:
    case FieldKind::Counter: {
        double n;
        if (!readNumber(v, &n))
            typeMismatch();
        // Jet rounds a fraction written into a whole-number field, halves to even.
        const int mode = std::fegetround();
        std::fesetround(FE_TONEAREST);
        const double r = std::nearbyint(n);
        std::fesetround(mode);
        return qlonglong(withinRange(f, r));
    }
    case FieldKind::Double:
    case FieldKind::Currency: {
        double n;
        if (!readNumber(v, &n))
            typeMismatch();
        // No rounding here: a Currency value keeps its double as given, checked only against the
        // range.
        return withinRange(f, n);
    }
    case FieldKind::Text:
    case FieldKind::Memo:
        // Text is bound as it is; nothing here checks it against definedSize.
        if (v.typeId() == QMetaType::QString)
            return v;
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        if (v.typeId() == QMetaType::QDateTime) {
            const QDateTime d = v.toDateTime();
            return d.time() == QTime(0, 0) ? d.toString(QStringLiteral("dd.MM.yyyy"))
                                           : d.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        }
        // Numbers, booleans and any other type get Jet's text form through jet::toText().
        return jet::toText(v);
    default:
        return v;
    }
}

// How a stored value reads back through a field of this kind.
QVariant fromStorage(const FieldInfo& f, const QVariant& stored) {
    if (!stored.isValid() || stored.isNull())
        return QVariant();
    switch (f.kind) {
    case FieldKind::Date:
        return fromSerial(stored.toDouble());
    case FieldKind::YesNo:
        return stored.toDouble() != 0;
    case FieldKind::Text:
        if (f.fixedWidth) {
            QString s = stored.toString();
            if (s.size() < f.definedSize)
                s += QString(f.definedSize - s.size(), u' ');
            return s;
        }
        return stored;
    default:
        return stored;
    }
}

// Makes an SQL identifier: doubles any inner double quote and wraps the name in quotes, so a"b
// becomes "a""b".
QString quoted(const QString& name) {
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// Memory blocks of the row stores. A list is often read again and again (every "list" press), and fresh memory
// costs a page fault per page on first touch; blocks given back are kept for the next result, up to a limit.
class BlockPool {
public:
    // Every block is 256 KiB; RowStore sizes its rows per block and Bytes its large-value limit
    // from this.
    static constexpr size_t kSize = size_t(256) << 10;
    // Reuses a kept block when there is one; the lock covers only the list, so a new allocation
    // happens outside it. The memory is not cleared.
    static char* take() {
        {
            const std::lock_guard<std::mutex> lock(mutex());
            auto& f = free();
            if (!f.empty()) {
                char* p = f.back();
                f.pop_back();
                return p;
            }
        }
        return static_cast<char*>(::operator new(kSize));
    }
    // Keeps the block for reuse while fewer than kKept are held, otherwise frees it.
    static void give(char* p) {
        {
            const std::lock_guard<std::mutex> lock(mutex());
            auto& f = free();
            if (f.size() < kKept) {
                f.push_back(p);
                return;
            }
        }
        ::operator delete(p);
    }

private:
    // 256 blocks of 256 KiB give the 64 MiB noted.
    static constexpr size_t kKept = 256; // 64 MiB
    // Made once and never destroyed: a result still held by a static object goes back at exit, after the
    // statics of this file are gone.
    static std::mutex& mutex() {
        static auto* m = new std::mutex;
        return *m;
    }
    static std::vector<char*>& free() {
        static auto* f = new std::vector<char*>;
        return *f;
    }
};

// Deleter of Block: a block dropped by its unique_ptr goes back to the pool instead of being
// freed.
struct PooledBlock {
    void operator()(char* p) const { BlockPool::give(p); }
};
using Block = std::unique_ptr<char, PooledBlock>;

// The rows of a result as SQLite gives them: one cell per field, numbers in place and texts as their UTF-8 bytes; a
// value is made only when it is asked for. Cells written through the recordset (an update, an added row) hold the
// value as made. Cells and bytes live in fixed-size blocks that never move, so a growing result is never copied.
// Copied rows share the bytes of the store they come from.
class RowStore {
public:
    // Starts at width 0 so the store already has its byte store and a valid row shift.
    RowStore() { reset(0); }
    // Drops all rows; each block goes back to the pool through its deleter, and the cells need no
    // destructor.
    void reset(size_t width) {
        m_width = width;
        m_rows = 0;
        m_blocks.clear();
        // As many rows to a block as fit, a power of two so that finding a row is a shift.
        // A block holds 16,384 cells; SQLite as built gives at most 2,000 columns.
        if (width * sizeof(Cell) > BlockPool::kSize)
            throw DbError(QStringLiteral("Too many fields defined."));
        // Finds the largest power of two of rows that fits a block. With 16-byte cells and width
        // 10, a row takes 160 bytes; 1024 rows use 163,840 bytes and 2048 would need 327,680, so
        // m_rowShift ends at 10. max(width, 1) keeps the loop finite at width 0.
        m_rowShift = 0;
        while ((size_t(2) << m_rowShift) * std::max<size_t>(width, 1) * sizeof(Cell) <= BlockPool::kSize)
            ++m_rowShift;
        m_values.clear();
        // A fresh byte store: copies that took the old one keep it alive and unchanged.
        m_bytes = std::make_shared<Bytes>();
    }
    size_t size() const { return m_rows; }
    // Takes a new block whenever the new row is the first of a block, then makes every cell of the
    // row Null. Returns the new row's index.
    size_t appendRow() {
        if ((m_rows & rowMask()) == 0)
            m_blocks.emplace_back(BlockPool::take());
        Cell* cells = rowCells(m_rows);
        for (size_t c = 0; c < m_width; ++c)
            new (cells + c) Cell();
        return m_rows++;
    }
    // Reserves only the list of block pointers, one per block the rows will need plus one.
    void reserveRows(size_t rows) { m_blocks.reserve((rows >> m_rowShift) + 1); }

    // Keeps the column of the current step of st as it comes.
    void read(size_t row, size_t col, sqlite3_stmt* st, int c, const FieldInfo& f) {
        // Text and blob bytes are copied into the shared byte store now, because SQLite's pointers
        // are valid only until the next step.
        Cell& cell = at(row, col);
        const int type = sqlite3_column_type(st, c);
        if (type == SQLITE_NULL) {
            cell.kind = Kind::Null;
        } else if ((f.kind == FieldKind::Text && f.fixedWidth) || type == SQLITE_TEXT) {
            // A fixed-width text reads as text whatever the column holds.
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            keepBytes(cell, Kind::Text, p, sqlite3_column_bytes(st, c));
        } else if (type == SQLITE_INTEGER) {
            cell.kind = Kind::Integer;
            cell.i = sqlite3_column_int64(st, c);
        } else if (type == SQLITE_FLOAT) {
            cell.kind = Kind::Float;
            cell.f = sqlite3_column_double(st, c);
        } else {
            keepBytes(cell, Kind::Blob, static_cast<const char*>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c));
        }
    }
    // A cell that already holds a made value reuses its slot in m_values; any other cell gets a
    // new slot. Slots are only dropped by reset(), and bytes a cell held before stay in the byte
    // store.
    void set(size_t row, size_t col, QVariant v) {
        Cell& cell = at(row, col);
        if (cell.kind == Kind::Value) {
            m_values[size_t(cell.value)] = std::move(v);
            return;
        }
        cell.kind = Kind::Value;
        cell.value = m_values.size();
        m_values.push_back(std::move(v));
    }
    // Builds a new QVariant at each call, with the same conversions as readValue(): a date in
    // Jet's range becomes a QDateTime, a yes/no number a bool, and fixed-width text is padded.
    QVariant get(size_t row, size_t col, const FieldInfo& f) const {
        const Cell& cell = at(row, col);
        switch (cell.kind) {
        case Kind::Null:
            return QVariant();
        case Kind::Value:
            return m_values[size_t(cell.value)];
        case Kind::Integer:
        case Kind::Float: {
            const double n = cell.kind == Kind::Integer ? double(cell.i) : cell.f;
            // A number past Jet's dates (a file written by something else) reads as the number it is.
            if (f.kind == FieldKind::Date && isJetSerial(n))
                return fromSerial(n);
            if (f.kind == FieldKind::YesNo)
                return QVariant(n != 0);
            return cell.kind == Kind::Integer ? QVariant(qlonglong(cell.i)) : QVariant(cell.f);
        }
        case Kind::Text: {
            QString s = QString::fromUtf8(m_bytes->at(cell.offset, cell.length), qsizetype(cell.length));
            if (f.kind == FieldKind::Text && f.fixedWidth && s.size() < f.definedSize)
                s += QString(f.definedSize - s.size(), u' ');
            return s;
        }
        case Kind::Blob:
            return QByteArray(m_bytes->at(cell.offset, cell.length), qsizetype(cell.length));
        }
        return QVariant();
    }
    // The values of one row in field order, as get() makes them; writePending() passes them to
    // reread() as the current values.
    std::vector<QVariant> row(size_t r, const std::vector<FieldInfo>& fields) const {
        std::vector<QVariant> values;
        values.reserve(m_width);
        for (size_t c = 0; c < m_width; ++c)
            values.push_back(get(r, c, fields[c]));
        return values;
    }
    // Writes as many values as both the width and the list allow; extra values are ignored.
    void setRow(size_t r, const std::vector<QVariant>& values) {
        for (size_t c = 0; c < m_width && c < values.size(); ++c)
            set(r, c, values[c]);
    }
    // Appends a row of another store with the same fields.
    void copyRow(const RowStore& other, size_t r, const std::vector<FieldInfo>& fields) {
        // The first copy into an empty store takes the source's byte store, so text and blob cells
        // can be copied as offsets, as readOnlyCopy() does after reset().
        if (m_rows == 0 && m_values.empty())
            m_bytes = other.m_bytes;
        const size_t mine = appendRow();
        for (size_t c = 0; c < m_width; ++c) {
            const Cell& cell = other.at(r, c);
            // A made value's index belongs to the other store's m_values, and an offset means
            // nothing in a different byte store, so these cells are rebuilt as values here.
            if (cell.kind == Kind::Value || ((cell.kind == Kind::Text || cell.kind == Kind::Blob) && m_bytes != other.m_bytes))
                set(mine, c, other.get(r, c, fields[c]));
            else
                at(mine, c) = cell;
        }
    }

private:
    // Value means the cell holds an index into m_values rather than the data itself.
    enum class Kind : quint8 { Null, Integer, Float, Text, Blob, Value };
    // Which union member is live follows kind: i for Integer, f for Float, offset for Text and
    // Blob (with length), value for Value.
    struct Cell {
        Kind kind = Kind::Null;
        quint32 length = 0;
        union {
            qint64 i;
            double f;
            quint64 offset; // block number in the high half, place in the block in the low half
            quint64 value;
        };
        Cell() : i(0) {}
    };
    // Text and blob bytes in pooled blocks; a value longer than a block gets memory of its own.
    struct Bytes {
        static constexpr size_t kBlock = BlockPool::kSize;
        std::vector<Block> blocks;
        std::vector<std::unique_ptr<char[]>> large;
        // Starting full makes the first append take a block.
        size_t used = kBlock; // in the last block
        // Returns where the bytes went. Into an empty store, 100 bytes take a block and land at
        // block 0, place 0; 50 more follow at block 0, place 100.
        quint64 append(const char* p, size_t n) {
            if (n > kBlock) {
                large.emplace_back(new char[n]);
                std::memcpy(large.back().get(), p, n);
                // Large values are numbered after every possible block.
                return (quint64(0x80000000u | quint32(large.size() - 1))) << 32;
            }
            // A value that does not fit in the rest of the block starts a new one; the tail of the
            // old block stays unused.
            if (used + n > kBlock) {
                blocks.emplace_back(BlockPool::take());
                used = 0;
            }
            std::memcpy(blocks.back().get() + used, p, n);
            const quint64 where = (quint64(blocks.size() - 1) << 32) | quint64(used);
            used += n;
            return where;
        }
        // An empty value keeps no bytes: it reads from an empty text.
        const char* at(quint64 where, quint32 length) const {
            if (length == 0)
                return "";
            // The block number is the high half of where; its top bit marks an entry of large
            // rather than blocks.
            const quint32 block = quint32(where >> 32);
            if (block & 0x80000000u)
                return large[block & 0x7fffffffu].get();
            return blocks[block].get() + (where & 0xffffffffu);
        }
    };
    // One less than the rows per block: the low bits of a row number give its place within its
    // block.
    size_t rowMask() const { return (size_t(1) << m_rowShift) - 1; }
    Cell* rowCells(size_t row) const {
        // With m_rowShift 10, row 2050 is in block 2, as row 2 of that block.
        return reinterpret_cast<Cell*>(m_blocks[row >> m_rowShift].get()) + (row & rowMask()) * m_width;
    }
    Cell& at(size_t row, size_t col) { return rowCells(row)[col]; }
    const Cell& at(size_t row, size_t col) const { return rowCells(row)[col]; }
    void keepBytes(Cell& cell, Kind kind, const char* p, int n) {
        cell.kind = kind;
        cell.length = quint32(n);
        // An empty value takes no bytes and keeps offset 0; at() answers it without looking at the
        // offset.
        cell.offset = n > 0 ? m_bytes->append(p, size_t(n)) : 0;
    }

    static_assert(std::is_trivially_destructible_v<Cell>, "cells are dropped with their block");
    size_t m_width = 0;
    size_t m_rows = 0;
    size_t m_rowShift = 0;
    std::vector<Block> m_blocks;
    // Values written through set(), indexed by Cell::value.
    std::vector<QVariant> m_values;
    // Shared with stores that copied rows from this one, so it lives as long as any of them.
    std::shared_ptr<Bytes> m_bytes = std::make_shared<Bytes>();
};

// The fields of a statement's result, worked out once per prepared statement.
struct ResultShape {
    // fields[i] is read from statement column fieldCols[i]; rowidTables[k] is read from column
    // rowidCols[k].
    std::vector<FieldInfo> fields;
    // Lower-case field name, and table.column and bare column aliases, to field index.
    QHash<QString, int> names;
    QStringList rowidTables;
    std::vector<int> fieldCols, rowidCols;
};

// Works out the visible fields and hidden row-id columns of a prepared statement, with the names
// each field can be found by. Columns whose names start with "__" are not fields; "__rowid_Orders"
// records the table "orders" and its column.
std::shared_ptr<const ResultShape> describeResult(sqlite3_stmt* st, sqlite3* handle) {
    auto shape = std::make_shared<ResultShape>();
    const int n = sqlite3_column_count(st);
    for (int c = 0; c < n; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(st, c));
        if (name.startsWith(u"__")) {
            if (name.startsWith(u"__rowid_")) {
                shape->rowidTables << name.mid(8).toLower();
                shape->rowidCols.push_back(c);
            }
            continue;
        }
        FieldInfo f;
        f.name = name;
        f.table = QString::fromUtf8(sqlite3_column_table_name(st, c));
        f.column = QString::fromUtf8(sqlite3_column_origin_name(st, c));
        // A parenthesised join is read as a subquery, whose clashing column names get a ":n" suffix; the
        // column is known by its own name, as a plain join would give it.
        if (!f.column.isEmpty() && name.startsWith(f.column + u':'))
            f.name = f.column;
        f.declaredType = QString::fromUtf8(sqlite3_column_decltype(st, c));
        describe(f);
        // An INTEGER column of a real table whose metadata says autoincrement becomes a Counter;
        // expression columns have no table and are skipped.
        if (f.kind == FieldKind::Integer && !f.table.isEmpty()) {
            int pk = 0, autoinc = 0;
            const QByteArray t = f.table.toUtf8(), col = f.column.toUtf8();
            if (sqlite3_table_column_metadata(handle, nullptr, t.constData(), col.constData(), nullptr, nullptr,
                                              nullptr, &pk, &autoinc) == SQLITE_OK &&
                autoinc)
                f.kind = FieldKind::Counter;
        }
        shape->fields.push_back(f);
        shape->fieldCols.push_back(c);
    }
    // A bare name selected twice is known by table.column.
    QHash<QString, int> count;
    // Counted case-insensitively, as lookups lower-case the name.
    for (const FieldInfo& f : shape->fields)
        ++count[f.name.toLower()];
    // A field without a table keeps its clashing name.
    for (FieldInfo& f : shape->fields)
        if (count.value(f.name.toLower()) > 1 && !f.table.isEmpty())
            f.name = f.table + u'.' + f.column;
    // insert() replaces an existing key, so of two fields with one name the later one is found by
    // it.
    for (int i = 0; i < int(shape->fields.size()); ++i)
        shape->names.insert(shape->fields[size_t(i)].name.toLower(), i);
    // Adds table.column and the bare column name only where no field already owns them. With a.id
    // and b.id renamed above, "id" goes to the first of them, a.id.
    for (int i = 0; i < int(shape->fields.size()); ++i) {
        const FieldInfo& f = shape->fields[size_t(i)];
        if (!f.table.isEmpty()) {
            const QString qualified = (f.table + u'.' + f.column).toLower();
            if (!shape->names.contains(qualified))
                shape->names.insert(qualified, i);
            if (!shape->names.contains(f.column.toLower()))
                shape->names.insert(f.column.toLower(), i);
        }
    }
    return shape;
}

} // namespace

struct Recordset::Impl {
    bool open = false;
    std::shared_ptr<Database> db;
    Connection* connection = nullptr;
    QString source;
    QVariantList params;
    CursorType cursor = CursorType::Keyset;
    LockType lock = LockType::Optimistic;
    std::shared_ptr<const Translation> tr;

    // The same object serves every load of the statement that describeResult() was run on.
    std::shared_ptr<const ResultShape> shape; // fields, names and row-id columns, shared with the statement
    const std::vector<FieldInfo>& fields() const { return shape->fields; }
    const QHash<QString, int>& names() const { return shape->names; }
    const QStringList& rowidTables() const { return shape->rowidTables; }
    RowStore rows;               // field values
    // Laid out row by row, rowidTables().size() entries per row.
    std::vector<qint64> rowids;  // per row, one per rowidTables entry (-1 when unknown)
    QVariant cell(size_t row, int i) const { return rows.get(row, size_t(i), fields()[size_t(i)]); }
    // With two row-id tables, row 3 and table 1 read rowids[7]. A negative table index or a row
    // with no entries gives -1.
    qint64 rowidOf(size_t row, qsizetype t) const {
        const size_t n = size_t(rowidTables().size());
        return t >= 0 && (row + 1) * n <= rowids.size() ? rowids[row * n + size_t(t)] : -1;
    }
    // Indexes into rows of the rows the caller sees, in their order.
    std::vector<int> view;                   // rows that pass the filter
    // Position in view: -1 before the first row, view.size() past the last.
    long pos = -1;

    QString filterText;
    FilterExpression filter;

    // True between addNew() and the write of the new row; value() then shows only pending fields.
    bool adding = false;
    // Field index to the value as assigned, not yet converted; written by writePending().
    std::map<int, QVariant> pending;
    std::vector<QVariant> newRow;

    // SHAPE: the child rows and how they relate.
    std::shared_ptr<Impl> child;
    QString relateParent, relateChild, chapterName;
    // The child rows in the order of their relation key (Null first), read once at open, so each parent
    // finds its rows by a binary search instead of a pass over all of them.
    std::vector<int> childOrder;

    void requireOpen() const {
        if (!open)
            throw DbError(kClosed);
    }
    bool hasCurrent() const { return pos >= 0 && pos < long(view.size()); }
    int indexOf(const QString& name) const { return names().value(name.toLower(), -1); }
    int require(const QString& name) const {
        const int i = indexOf(name);
        if (i < 0)
            throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to the requested name "
                                         "or ordinal. (%1)")
                              .arg(name));
        return i;
    }
    // When the database was closed and the connection is known, takes the connection's current
    // database instead; a recordset from snapshot() has no connection and cannot.
    std::shared_ptr<Database> liveDb() {
        if (db && db->isClosed() && connection)
            db = connection->database();
        if (!db || db->isClosed())
            throw DbError(kClosed);
        return db;
    }
    void applyFilter() {
        // Rebuilds the view from every row of the store and moves to the first row, or to -1 when
        // none passes.
        view.clear();
        view.reserve(rows.size());
        if (filter.isEmpty()) {
            for (size_t r = 0; r < rows.size(); ++r)
                view.push_back(int(r));
        } else {
            // One lookup for every row: a field name is resolved once, not per row.
            size_t r = 0;
            QString lastName;
            int lastIndex = -1;
            // The lambda reads r by reference, so the loop below moves it from row to row. A
            // filter that names one field in a row finds it once for the whole pass.
            const std::function<QVariant(const QString&, bool*)> field = [&](const QString& name, bool* found) {
                if (lastName.isNull() || name != lastName) {
                    lastName = name;
                    lastIndex = indexOf(name);
                }
                *found = lastIndex >= 0;
                return lastIndex >= 0 ? cell(r, lastIndex) : QVariant();
            };
            for (; r < rows.size(); ++r)
                if (filter.matches(field))
                    view.push_back(int(r));
        }
        pos = view.empty() ? -1 : 0;
    }
    // Resolves the field name at each call; used by find().
    bool matches(int row, const FilterExpression& expr) const {
        return expr.matches([&](const QString& name, bool* found) {
            const int i = indexOf(name);
            *found = i >= 0;
            return i >= 0 ? cell(size_t(row), i) : QVariant();
        });
    }
    void load();
    void indexChildren();
    std::pair<std::vector<int>::const_iterator, std::vector<int>::const_iterator> childRange(const QVariant& key) const;
    void writePending();
    std::vector<QVariant> reread(const QString& table, qint64 rowid, const std::vector<QVariant>& current);
};

void Recordset::Impl::load() {
    // Translates the Jet text again at every load, so requery() runs the text afresh.
    tr = translate(source);
    QVariantList ownParams = params;
    if (tr->kind == Translation::Kind::Shape) {
        auto shaped = tr;
        // For SHAPE the parent SELECT becomes the recordset's own statement; the child is loaded
        // as a separate read-only Impl.
        tr = translate(shaped->shapeParent);
        if (tr->kind != Translation::Kind::Select)
            throw DbError(QStringLiteral("SHAPE needs a SELECT for its parent rows."));
        // The caller's values fill the markers in the order of the text: the parent's first, then the child's.
        ownParams = params.mid(0, tr->userParams);
        child = std::make_shared<Impl>();
        child->db = db;
        child->connection = connection;
        child->source = shaped->shapeChild;
        child->params = params.mid(tr->userParams);
        child->lock = LockType::ReadOnly;
        // The child command only gives rows: anything else is refused before it runs.
        if (translate(child->source)->kind != Translation::Kind::Select)
            throw DbError(QStringLiteral("SHAPE needs a SELECT for its child rows."));
        child->load();
        relateParent = shaped->relateParent;
        relateChild = shaped->relateChild;
        chapterName = shaped->chapterName;
        // Sorts the child rows once, after the child has loaded, so chapters can be found by
        // binary search.
        indexChildren();
    }
    if (tr->kind != Translation::Kind::Select) {
        // ADO runs an action text given to Open and leaves the recordset closed.
        db->execute(*tr, params);
        open = false;
        return;
    }
    // The statement with row-id columns is used only when writes are possible; a read-only
    // recordset reads the plain SQL.
    const bool withRowIds = lock != LockType::ReadOnly && tr->updatable && !tr->sqlWithRowIds.isEmpty();
    sqlite3_stmt* st = db->prepare(withRowIds ? tr->sqlWithRowIds : tr->sql, tr->bindings(ownParams));
    // A shape stored earlier on this statement is used again; otherwise it is worked out now and
    // stored.
    shape = std::static_pointer_cast<const ResultShape>(db->statementNote(st));
    if (!shape) {
        shape = describeResult(st, db->handle());
        db->setStatementNote(st, shape);
    }
    const std::vector<int>& fieldCols = shape->fieldCols;
    const std::vector<int>& rowidCols = shape->rowidCols;
    rows.reset(fields().size());
    rowids.clear();
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const size_t row = rows.appendRow();
        for (size_t i = 0; i < fields().size(); ++i)
            rows.read(row, i, st, fieldCols[i], fields()[i]);
        // Row-ids are appended in rowidCols order, which gives the layout rowidOf() reads; a Null
        // becomes -1.
        for (int c : rowidCols)
            rowids.push_back(sqlite3_column_type(st, c) == SQLITE_NULL ? -1 : sqlite3_column_int64(st, c));
    }
    // Reset before reporting an error so the prepared statement can run again later.
    sqlite3_reset(st);
    if (rc != SQLITE_DONE)
        db->fail(rc);
    open = true;
    // Applies the filter kept from before the open or the requery.
    applyFilter();
}

namespace {
// The order of relation keys: Null first, then texts by the Turkish rules of the database. Numbers compare by
// their text, so that 7 and 7.0 are one key and a number meets the same number written as text.
int compareKeys(const QVariant& a, const QVariant& b) {
    // Null and invalid both count as Null.
    const bool aNull = a.isNull() || !a.isValid();
    const bool bNull = b.isNull() || !b.isValid();
    if (aNull || bNull)
        return int(bNull) - int(aNull);
    return turkish::compare(a.toString(), b.toString());
}
} // namespace

void Recordset::Impl::indexChildren() {
    // With no relation key among the child's fields childOrder stays empty.
    childOrder.clear();
    const int k = child->open ? child->indexOf(relateChild) : -1;
    if (k < 0)
        return; // chapter() reports it
    // The keys are made once, not at every comparison.
    std::vector<QVariant> keys(child->rows.size());
    childOrder.resize(keys.size());
    for (size_t r = 0; r < keys.size(); ++r) {
        childOrder[r] = int(r);
        keys[r] = child->cell(r, k);
    }
    // A stable sort keeps rows with equal keys in the child query's order, which childRange()
    // returns.
    std::stable_sort(childOrder.begin(), childOrder.end(),
                     [&](int a, int b) { return compareKeys(keys[size_t(a)], keys[size_t(b)]) < 0; });
}

// The child rows whose key equals the parent's key, in the child query's order. A Null key relates to the
// child rows whose key is Null, so rows without a value form the group of the Null parent.
std::pair<std::vector<int>::const_iterator, std::vector<int>::const_iterator>
Recordset::Impl::childRange(const QVariant& key) const {
    const int k = child->require(relateChild);
    const auto lower = std::lower_bound(childOrder.begin(), childOrder.end(), key, [&](int row, const QVariant& v) {
        return compareKeys(child->cell(size_t(row), k), v) < 0;
    });
    const auto upper = std::upper_bound(lower, childOrder.end(), key, [&](const QVariant& v, int row) {
        return compareKeys(v, child->cell(size_t(row), k)) < 0;
    });
    return {lower, upper};
}

// Starts from current and replaces the fields of that table, matched case-insensitively, with the
// stored row found by rowid; fields of other tables keep their values. When no row has that rowid,
// current comes back unchanged.
std::vector<QVariant> Recordset::Impl::reread(const QString& table, qint64 rowid,
                                              const std::vector<QVariant>& current) {
    std::vector<QVariant> row = current;
    QStringList cols;
    std::vector<size_t> idx;
    for (size_t i = 0; i < fields().size(); ++i)
        if (fields()[i].table.compare(table, Qt::CaseInsensitive) == 0) {
            cols << quoted(fields()[i].column);
            idx.push_back(i);
        }
    if (cols.isEmpty())
        return row;
    sqlite3_stmt* st = db->prepare(QStringLiteral("SELECT ") + cols.join(u',') + QStringLiteral(" FROM ") +
                                       quoted(table) + QStringLiteral(" WHERE rowid = ?"),
                                   {rowid});
    if (sqlite3_step(st) == SQLITE_ROW)
        for (size_t k = 0; k < idx.size(); ++k)
            row[idx[k]] = readValue(st, int(k), fields()[idx[k]]);
    sqlite3_reset(st);
    return row;
}

// Writes pending and, when adding, the new row; on success pending is cleared and the store shows
// the stored values. A throw leaves pending and adding as they were.
void Recordset::Impl::writePending() {
    // Checks, and replaces where it can, the database before anything is written.
    liveDb();
    if (lock == LockType::ReadOnly)
        throw DbError(QStringLiteral("Current Recordset does not support updating. This may be a limitation of the "
                                     "provider, or of the selected locktype."));
    // Group the changed fields by their table.
    std::map<QString, std::vector<int>> byTable;
    // Keys are lower-cased table names; a computed field has no table and cannot be written.
    for (const auto& [i, v] : pending) {
        const FieldInfo& f = fields()[size_t(i)];
        if (f.table.isEmpty())
            throw DbError(QStringLiteral("Field '%1' cannot be updated.").arg(f.name));
        byTable[f.table.toLower()].push_back(i);
    }
    if (adding) {
        if (byTable.size() > 1)
            throw DbError(QStringLiteral("Cannot add a row to more than one table at once."));
        // An added row with no values goes into the first table of FROM.
        QString table = byTable.empty() ? (tr->fromTables.isEmpty() ? QString() : tr->fromTables.first())
                                        : fields()[size_t(byTable.begin()->second.front())].table;
        if (table.isEmpty())
            throw DbError(QStringLiteral("Current Recordset does not support updating."));
        QStringList cols, marks;
        QVariantList values;
        for (const auto& [i, v] : pending) {
            cols << quoted(fields()[size_t(i)].column);
            marks << QStringLiteral("?");
            values << toStorage(fields()[size_t(i)], v);
        }
        // With no columns SQLite's DEFAULT VALUES form fills the row from the table's defaults.
        const QString sql = cols.isEmpty() ? QStringLiteral("INSERT INTO ") + quoted(table) + QStringLiteral(" DEFAULT VALUES")
                                           : QStringLiteral("INSERT INTO ") + quoted(table) + QStringLiteral(" (") +
                                                 cols.join(u',') + QStringLiteral(") VALUES (") + marks.join(u',') + u')';
        sqlite3_stmt* st = db->prepare(sql, values);
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE)
            db->fail(rc);
        // The new row's rowid, used to read back what the table stored, defaults and counter
        // included.
        const qint64 rowid = sqlite3_last_insert_rowid(db->handle());
        // Fields of other tables in the added row stay Null.
        std::vector<QVariant> blank(fields().size());
        const size_t added = rows.appendRow();
        rows.setRow(added, reread(table, rowid, blank));
        std::vector<qint64> ids(size_t(rowidTables().size()), -1);
        const qsizetype t = rowidTables().indexOf(table.toLower());
        if (t >= 0)
            ids[size_t(t)] = rowid;
        rowids.insert(rowids.end(), ids.begin(), ids.end());
        // The added row is appended to the view and made current whether or not it passes the
        // filter.
        view.push_back(int(added));
        pos = long(view.size()) - 1;
        adding = false;
        pending.clear();
        return;
    }
    // The store row of the current position; update() has checked that there is one.
    const int row = view[size_t(pos)];
    for (const auto& [table, idx] : byTable) {
        qint64 rowid = -1;
        const qsizetype t = rowidTables().indexOf(table);
        if (t >= 0)
            rowid = rowidOf(size_t(row), t);
        QString where = QStringLiteral(" WHERE rowid = ?");
        QVariant key = rowid;
        if (rowid < 0) {
            // Without a rowid the row is found by the table's "id" column, which must belong to
            // this same table.
            const int idField = indexOf(table + QStringLiteral(".id"));
            if (idField < 0 || fields()[size_t(idField)].table.toLower() != table)
                throw DbError(QStringLiteral("Insufficient key column information for updating or refreshing."));
            where = QStringLiteral(" WHERE id = ?");
            key = cell(size_t(row), idField);
        }
        QStringList sets;
        QVariantList values;
        for (int i : idx) {
            sets << quoted(fields()[size_t(i)].column) + QStringLiteral(" = ?");
            values << toStorage(fields()[size_t(i)], pending[i]);
        }
        values << key;
        // byTable keys are lower-case; the table is written by the name the field carries.
        const QString realTable = fields()[size_t(idx.front())].table;
        sqlite3_stmt* st = db->prepare(QStringLiteral("UPDATE ") + quoted(realTable) + QStringLiteral(" SET ") +
                                           sets.join(u',') + where,
                                       values);
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE)
            db->fail(rc);
        // With a rowid the table's fields are read back; without one the fields written show their
        // values converted through toStorage() and fromStorage(), so 2.5 written into an Integer
        // field shows 2.
        if (rowid >= 0) {
            rows.setRow(size_t(row), reread(realTable, rowid, rows.row(size_t(row), fields())));
        } else {
            for (int i : idx)
                rows.set(size_t(row), size_t(i), fromStorage(fields()[size_t(i)], toStorage(fields()[size_t(i)], pending[i])));
        }
    }
    pending.clear();
}

Recordset::Recordset() : d(std::make_unique<Impl>()) {}
Recordset::~Recordset() = default;

// Throws if already open. The Impl is replaced, but a filter set beforehand is kept and applied
// once the rows load.
void Recordset::open(const QString& jetSql, Connection& connection, CursorType cursor, LockType lock,
                     const QVariantList& params) {
    if (d->open)
        throw DbError(QStringLiteral("Operation is not allowed when the object is open."));
    const QString filterText = d->filterText;
    const FilterExpression filter = d->filter;
    *d = Impl();
    d->filterText = filterText;
    d->filter = filter;
    d->db = connection.database();
    d->connection = &connection;
    d->source = jetSql;
    d->params = params;
    d->cursor = cursor;
    d->lock = lock;
    d->load();
}

// Keeps the filter, the translation and the shape; any call that needs an open recordset throws
// until the next open.
void Recordset::close() {
    d->requireOpen();
    d->open = false;
    d->rows.reset(0);
    d->rowids.clear();
    d->view.clear();
    d->pending.clear();
    d->adding = false;
    d->pos = -1;
}

bool Recordset::isOpen() const { return d->open; }

// Drops unsaved edits, then reloads through the current database; the filter is applied again and
// the position returns to the first row.
void Recordset::requery() {
    d->requireOpen();
    d->pending.clear();
    d->adding = false;
    d->db = d->liveDb();
    d->load();
}

int Recordset::recordCount() const {
    d->requireOpen();
    return int(d->view.size());
}

// An empty view is at both EOF and BOF.
bool Recordset::eof() const {
    d->requireOpen();
    return d->view.empty() || d->pos >= long(d->view.size());
}

bool Recordset::bof() const {
    d->requireOpen();
    return d->view.empty() || d->pos < 0;
}

// Pending edits or an added row are written before moving; a failing write throws and the position
// stays where it was.
void Recordset::moveFirst() {
    d->requireOpen();
    if (!d->pending.empty() || d->adding)
        update();
    d->pos = d->view.empty() ? -1 : 0;
}

void Recordset::moveLast() {
    d->requireOpen();
    if (!d->pending.empty() || d->adding)
        update();
    d->pos = long(d->view.size()) - 1;
}

// Moving from -1 on a non-empty view goes to the first row; moving from the last row gives EOF.
void Recordset::moveNext() {
    d->requireOpen();
    if (eof())
        throw DbError(kNoCurrent);
    if (!d->pending.empty() || d->adding)
        update();
    ++d->pos;
}

void Recordset::movePrevious() {
    d->requireOpen();
    if (bof())
        throw DbError(kNoCurrent);
    if (!d->pending.empty() || d->adding)
        update();
    --d->pos;
}

// Positions count from 1; 0 means no current row.
int Recordset::absolutePosition() const {
    d->requireOpen();
    return d->hasCurrent() ? int(d->pos) + 1 : 0;
}

// Accepts 1 to recordCount() and sets the position straight away.
void Recordset::setAbsolutePosition(int position) {
    d->requireOpen();
    if (position < 1 || position > int(d->view.size()))
        throw DbError(kNoCurrent);
    d->pos = position - 1;
}

int Recordset::fieldCount() const {
    d->requireOpen();
    return int(d->fields().size());
}

const FieldInfo& Recordset::field(int index) const {
    d->requireOpen();
    if (index < 0 || index >= int(d->fields().size()))
        throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to the requested name or "
                                     "ordinal."));
    return d->fields()[size_t(index)];
}

// A closed recordset gives -1 here rather than throwing.
int Recordset::fieldIndex(const QString& name) const { return d->open ? d->indexOf(name) : -1; }

bool Recordset::hasField(const QString& name) const { return fieldIndex(name) >= 0; }

QVariant Recordset::value(const QString& name) const {
    d->requireOpen();
    return value(d->require(name));
}

QVariant Recordset::value(int index) const {
    d->requireOpen();
    // Called for its range check, which throws on a bad index.
    field(index);
    auto it = d->pending.find(index);
    // A pending value is shown as it will be stored, so "12,5" assigned to a Double field reads as
    // 12.5.
    if (it != d->pending.end())
        return fromStorage(d->fields()[size_t(index)], toStorage(d->fields()[size_t(index)], it->second));
    // While adding, fields not yet assigned read as Null.
    if (d->adding)
        return QVariant();
    if (!d->hasCurrent())
        throw DbError(kNoCurrent);
    return d->cell(size_t(d->view[size_t(d->pos)]), index);
}

// row is a position in the view, not a store row; any row or index out of range gives Null instead
// of throwing.
QVariant Recordset::valueAt(int row, int index) const {
    d->requireOpen();
    if (row < 0 || row >= int(d->view.size()) || index < 0 || index >= int(d->fields().size()))
        return QVariant();
    return d->cell(size_t(d->view[size_t(row)]), index);
}

int Recordset::definedSize(const QString& name) const {
    d->requireOpen();
    return d->fields()[size_t(d->require(name))].definedSize;
}

// Earlier edits are written first; then the new row starts with no values.
void Recordset::addNew() {
    d->requireOpen();
    if (!d->pending.empty() || d->adding)
        update();
    if (d->lock == LockType::ReadOnly)
        throw DbError(QStringLiteral("Current Recordset does not support updating. This may be a limitation of the "
                                     "provider, or of the selected locktype."));
    d->adding = true;
    d->pending.clear();
}

void Recordset::setValue(const QString& name, const QVariant& value) {
    d->requireOpen();
    const int i = d->require(name);
    // While adding no current row is needed.
    if (!d->adding && !d->hasCurrent())
        throw DbError(kNoCurrent);
    // Converting now reports a value the field cannot take at the assignment, as ADO does.
    toStorage(d->fields()[size_t(i)], value);
    // The value is kept as given; it is converted again when written.
    d->pending[i] = value;
}

void Recordset::update() {
    d->requireOpen();
    // Nothing to write is not an error.
    if (!d->adding && d->pending.empty())
        return;
    if (!d->adding && !d->hasCurrent())
        throw DbError(kNoCurrent);
    d->writePending();
}

// Only the unsaved edits go; rows already written stay.
void Recordset::cancelUpdate() {
    d->requireOpen();
    d->pending.clear();
    d->adding = false;
}

bool Recordset::editing() const { return d->adding || !d->pending.empty(); }

void Recordset::deleteCurrent() {
    d->requireOpen();
    if (!d->hasCurrent())
        throw DbError(kNoCurrent);
    d->liveDb();
    // The store row behind the current position.
    const int row = d->view[size_t(d->pos)];
    // The row of the first table of FROM, known by its rowid; a row of no table (an expression, an
    // aggregate, no FROM at all) cannot be deleted.
    const QString table = d->tr->fromTables.isEmpty() ? QString() : d->tr->fromTables.first();
    // A first table of FROM with no row-id column gives -1, and rowidOf() then gives -1.
    const qsizetype t = table.isEmpty() ? -1 : d->rowidTables().indexOf(table.toLower());
    const qint64 rowid = d->rowidOf(size_t(row), t);
    if (rowid < 0)
        throw DbError(QStringLiteral("Insufficient key column information for updating or refreshing."));
    sqlite3_stmt* st = d->db->prepare(QStringLiteral("DELETE FROM ") + quoted(table) + QStringLiteral(" WHERE rowid = ?"),
                                      {rowid});
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE)
        d->db->fail(rc);
    // The row leaves the view but stays in the store; pos now points at the next row, or at EOF
    // when the last was deleted.
    d->view.erase(d->view.begin() + d->pos);
    d->pending.clear();
}

void Recordset::setFilter(const QString& filter) {
    const QString text = filter.trimmed();
    // Parsed before anything is changed; empty text clears the filter.
    FilterExpression expr = text.isEmpty() ? FilterExpression() : FilterExpression::parse(text);
    d->filterText = text;
    d->filter = expr;
    // On an open recordset unsaved edits are dropped and the view rebuilt; the position returns to
    // the first row.
    if (d->open) {
        d->pending.clear();
        d->adding = false;
        d->applyFilter();
    }
}

QString Recordset::filter() const { return d->filterText; }

bool Recordset::find(const QString& criteria) {
    d->requireOpen();
    const FilterExpression expr = FilterExpression::parse(criteria);
    // The search starts at the current row itself, or at the first row when before it.
    long start = std::max(0L, d->pos);
    for (long p = start; p < long(d->view.size()); ++p) {
        if (d->matches(d->view[size_t(p)], expr)) {
            d->pos = p;
            return true;
        }
    }
    // Not found leaves the recordset at EOF.
    d->pos = long(d->view.size());
    return false;
}

QString Recordset::source() const { return d->source; }

// Uses the current row's relation key, pending edit included; throws when there is no current row.
std::shared_ptr<Recordset> Recordset::chapter(const QString& name) const {
    return chapterAt(name, -1);
}

std::shared_ptr<Recordset> Recordset::chapterAt(const QString& name, int row) const {
    d->requireOpen();
    if (!d->child || name.compare(d->chapterName, Qt::CaseInsensitive) != 0)
        throw DbError(QStringLiteral("Item cannot be found in the collection corresponding to the requested name or "
                                     "ordinal. (%1)")
                          .arg(name));
    const Impl& c = *d->child;
    if (!c.open)
        throw DbError(kClosed);
    // A row given is a position in the view.
    const QVariant key = row < 0 ? value(d->relateParent) : valueAt(row, d->require(d->relateParent));
    const auto [first, last] = d->childRange(key);
    return readOnlyCopy(c, first, last);
}

// A read-only copy of the visible rows; the child rows and their order are shared, so chapters of
// the copy come from the same child store.
std::shared_ptr<Recordset> Recordset::snapshot() const {
    d->requireOpen();
    auto out = readOnlyCopy(*d, d->view.cbegin(), d->view.cend());
    Impl& o = *out->d;
    o.connection = nullptr; // the window that owns the connection may close before the copy goes
    o.child = d->child;
    o.relateParent = d->relateParent;
    o.relateChild = d->relateChild;
    o.chapterName = d->chapterName;
    o.childOrder = d->childOrder;
    return out;
}

// Copies the store rows listed in [first, last) in that order, sharing the source's shape,
// translation and text bytes. Row-ids are not copied, so the copy has none. The new Impl rebuilds
// its view over the copied rows and starts at the first one.
std::shared_ptr<Recordset> Recordset::readOnlyCopy(const Impl& from, std::vector<int>::const_iterator first,
                                                   std::vector<int>::const_iterator last) {
    auto out = std::make_shared<Recordset>();
    Impl& o = *out->d;
    o.open = true;
    o.db = from.db;
    o.connection = from.connection;
    o.source = from.source;
    o.lock = LockType::ReadOnly;
    o.tr = from.tr;
    o.shape = from.shape;
    o.rows.reset(from.fields().size());
    o.rows.reserveRows(size_t(last - first));
    for (auto it = first; it != last; ++it)
        o.rows.copyRow(from.rows, size_t(*it), from.fields());
    o.applyFilter();
    return out;
}

} // namespace db
