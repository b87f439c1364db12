#pragma once
// The plan SQLite chooses for a statement of the program: the statement as the layer translates it, explained on
// the test's database, one line per step of the plan.
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/translator.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testdestek {

inline QString sorguPlani(const QString& jetSql) {
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    sqlite3* vt = cn.database()->handle();
    const QByteArray metin = QByteArrayLiteral("EXPLAIN QUERY PLAN ") + db::translate(jetSql)->sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(vt, metin.constData(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(vt);
        return {};
    }
    QStringList plan;
    while (sqlite3_step(st) == SQLITE_ROW)
        plan << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
    return plan.join(u'\n');
}

} // namespace testdestek
