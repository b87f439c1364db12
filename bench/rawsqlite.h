#pragma once
// The raw side of the benchmarks: a plain SQLite connection on the library file and prepared statements that
// read every column of every row, with no layer between the benchmark and SQLite. Any failure ends the program.
#include "platform/db/jetdate.h"
#include "platform/db/jetfunctions.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace bench {

// Opens the file for reading and writing with the program's SQL functions and collations (the columns are
// declared COLLATE TR).
inline sqlite3* openRawSqlite(const QString& path) {
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "raw open failed: %s\n", sqlite3_errmsg(handle));
        std::exit(1);
    }
    db::registerJetFunctions(handle);
    return handle;
}

class RawStatement {
public:
    // How run() reads a text column: its bytes as SQLite holds them, or converted to a QString.
    enum class Text { Bytes, AsQString };

    RawStatement(sqlite3* connection, const char* sql, Text text = Text::Bytes) : m_text(text) {
        if (sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "raw prepare failed: %s\n%s\n", sqlite3_errmsg(connection), sql);
            std::exit(1);
        }
    }
    ~RawStatement() { sqlite3_finalize(m_stmt); }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;
    sqlite3_stmt* get() const { return m_stmt; }

    RawStatement& bind(int i, sqlite3_int64 v) {
        sqlite3_bind_int64(m_stmt, i, v);
        return *this;
    }
    RawStatement& bind(int i, double v) {
        sqlite3_bind_double(m_stmt, i, v);
        return *this;
    }
    RawStatement& bind(int i, const QString& v) {
        const QByteArray b = v.toUtf8();
        sqlite3_bind_text(m_stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Binds the values as the layer binds them (a date as its serial day number), from the first marker on.
    RawStatement& bindAll(const QVariantList& values) {
        for (int i = 0; i < values.size(); ++i) {
            const QVariant& v = values.at(i);
            switch (v.metaType().id()) {
            case QMetaType::QDate:
                bind(i + 1, db::toSerial(v.toDate()));
                break;
            case QMetaType::Double:
                bind(i + 1, v.toDouble());
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Bool:
                bind(i + 1, static_cast<sqlite3_int64>(v.toLongLong()));
                break;
            default:
                bind(i + 1, v.toString());
                break;
            }
        }
        return *this;
    }

    // Steps through every row reading every column; resets the statement; returns the rows read.
    qint64 run() {
        qint64 rows = 0;
        const int n = sqlite3_column_count(m_stmt);
        while (sqlite3_step(m_stmt) == SQLITE_ROW) {
            for (int i = 0; i < n; ++i)
                readColumn(i);
            ++rows;
        }
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        return rows;
    }
    // The first column of the first row (0 without a row); resets the statement.
    sqlite3_int64 scalar() {
        sqlite3_int64 v = 0;
        if (sqlite3_step(m_stmt) == SQLITE_ROW) v = sqlite3_column_int64(m_stmt, 0);
        sqlite3_reset(m_stmt);
        return v;
    }
    // Runs a statement that returns no rows; answers the rows it changed.
    int changes() {
        sqlite3_step(m_stmt);
        sqlite3_reset(m_stmt);
        return sqlite3_changes(sqlite3_db_handle(m_stmt));
    }

private:
    void readColumn(int i) {
        switch (sqlite3_column_type(m_stmt, i)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 v = sqlite3_column_int64(m_stmt, i);
            benchmark::DoNotOptimize(v);
            break;
        }
        case SQLITE_FLOAT: {
            double v = sqlite3_column_double(m_stmt, i);
            benchmark::DoNotOptimize(v);
            break;
        }
        case SQLITE_TEXT: {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
            int len = sqlite3_column_bytes(m_stmt, i);
            if (m_text == Text::AsQString) {
                QString s = QString::fromUtf8(p, len);
                benchmark::DoNotOptimize(s);
            } else {
                benchmark::DoNotOptimize(p);
                benchmark::DoNotOptimize(len);
            }
            break;
        }
        case SQLITE_BLOB: {
            const void* p = sqlite3_column_blob(m_stmt, i);
            benchmark::DoNotOptimize(p);
            break;
        }
        default:
            break;
        }
    }

    sqlite3_stmt* m_stmt = nullptr;
    Text m_text;
};

} // namespace bench
