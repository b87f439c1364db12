// Values, texts and failures past what the layer's fields, parsers and transactions are made for.
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/filterexpression.h"
#include "platform/db/jetdate.h"
#include "platform/db/recordset.h"
#include "platform/db/translator.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>

using namespace db;

namespace {

class LayerLimits : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("sinir.mdb"));
        Connection::createDatabase(path, QString());
        cn.open(QStringLiteral("Data Source=") + path);
        cn.execute(QStringLiteral("CREATE TABLE sayilar (id COUNTER PRIMARY KEY, b byte, s smallint, l long, "
                                  "c currency, f single, d double, t date, ad varchar(20))"));
        cn.execute(QStringLiteral("INSERT INTO sayilar (l, ad) VALUES (1, 'bir')"));
        cn.execute(QStringLiteral("INSERT INTO sayilar (l, ad) VALUES (2, 'iki')"));
    }
    void TearDown() override {
        cn.close();
        Connection::closeAll();
    }
    int count(const QString& where = QString()) {
        Recordset rs;
        rs.open(QStringLiteral("select count(*) as n from sayilar") + where, cn);
        return rs.value(0).toInt();
    }
    sqlite3* handle() { return cn.database()->handle(); }

    QTemporaryDir dir;
    QString path;
    Connection cn;
};

// A number or a date that its field cannot hold is refused at the assignment with Jet's error; what the field
// can hold is stored, whole-number fields rounding half to even.
TEST_F(LayerLimits, ValuesOutsideTheFieldsRangeAreRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* field;
        QVariant value;
        QVariant stored; // invalid: refused
    };
    const Case cases[] = {
        {"b", 255.4, 255},
        {"b", 255.6, {}},
        {"b", -1, {}},
        {"s", -32768, -32768},
        {"s", 32768, {}},
        {"l", 2147483647.0, 2147483647LL},
        {"l", 2147483648.0, {}},
        {"l", -2147483649.0, {}},
        {"l", 1e308, {}},
        {"l", inf, {}},
        {"l", -inf, {}},
        {"l", nan, {}},
        {"l", QStringLiteral("1e30"), {}},
        {"c", 922337203685477.0, 922337203685477.0},
        {"c", 1e15, {}},
        {"c", nan, {}},
        {"f", 3e38, 3e38},
        {"f", 1e39, {}},
        {"d", 1e308, 1e308},
        {"d", inf, {}},
        {"d", nan, {}},
        {"t", QDate(100, 1, 1), QDateTime(QDate(100, 1, 1), QTime(0, 0))},
        {"t", QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))},
        {"t", QDate(99, 12, 31), {}},
        {"t", QDate(10000, 1, 1), {}},
        {"t", QStringLiteral("31.12.0099"), {}},
        {"t", 1e308, {}},
        {"t", nan, {}},
        {"t", -657435.0, {}},
    };
    for (const Case& c : cases) {
        const QString field = QString::fromLatin1(c.field);
        SCOPED_TRACE(qPrintable(field + u' ' + c.value.toString()));
        Recordset rs;
        rs.open(QStringLiteral("select * from sayilar where id=0"), cn);
        rs.addNew();
        rs.setValue(QStringLiteral("ad"), QStringLiteral("yeni"));
        if (!c.stored.isValid()) {
            try {
                rs.setValue(field, c.value);
                ADD_FAILURE() << "accepted";
            } catch (const DbError& e) {
                EXPECT_EQ(e.message(), QStringLiteral("Numeric field overflow."));
            }
            rs.cancelUpdate();
            EXPECT_EQ(count(QStringLiteral(" where ad='yeni'")), 0);
            continue;
        }
        rs.setValue(field, c.value);
        rs.update();
        const QVariant back = rs.value(field);
        if (c.stored.typeId() == QMetaType::Double)
            EXPECT_FLOAT_EQ(float(back.toDouble()), float(c.stored.toDouble()));
        else if (c.stored.typeId() == QMetaType::QDateTime)
            EXPECT_EQ(back.toDateTime(), c.stored.toDateTime());
        else
            EXPECT_EQ(back.toLongLong(), c.stored.toLongLong());
        cn.execute(QStringLiteral("delete from sayilar where ad='yeni'"));
    }
}

// A date column holding a number past Jet's dates (written by something else) reads as that number, and the
// date functions give Null for it; nothing overflows on the way.
TEST_F(LayerLimits, NumbersPastTheDateRangeReadFromADateColumn) {
    cn.execute(QStringLiteral("update sayilar set t=1e308 where id=1"));
    cn.execute(QStringLiteral("update sayilar set t=-1e308 where id=2"));
    Recordset rs;
    rs.open(QStringLiteral("select t, year(t) as y, format(t, 'dd.mm.yyyy') as f from sayilar order by id"), cn);
    EXPECT_EQ(rs.value(QStringLiteral("t")), QVariant(1e308));
    EXPECT_TRUE(rs.value(QStringLiteral("y")).isNull());
    rs.moveNext();
    EXPECT_EQ(rs.value(QStringLiteral("t")), QVariant(-1e308));
    EXPECT_FALSE(fromSerial(1e308).isValid());
    EXPECT_FALSE(fromSerial(-657435.0).isValid());
    EXPECT_EQ(fromSerial(-657434.5), QDateTime(QDate(100, 1, 1), QTime(12, 0)));
    EXPECT_EQ(fromSerial(2958465.5), QDateTime(QDate(9999, 12, 31), QTime(12, 0)));
}

// After a commit fails, whether SQLite rolled the transaction back itself (a commit hook's veto, as on a full
// disk) or kept it open (a deferred constraint), nothing stays open: the error is raised, the work is gone and
// the next transaction is a real one.
TEST_F(LayerLimits, AFailedCommitLeavesNoTransactionOpen) {
    sqlite3_exec(handle(),
                 "CREATE TABLE ana (id INTEGER PRIMARY KEY); "
                 "CREATE TABLE bagli (anaId INTEGER REFERENCES ana(id) DEFERRABLE INITIALLY DEFERRED)",
                 nullptr, nullptr, nullptr);
    struct Case {
        const char* name;
        bool hook;   // the commit hook vetoes the commit
        bool nested; // an inner transaction committed inside the failing one
    };
    for (const Case& c : {Case{"hook", true, false}, Case{"hook, nested", true, true},
                          Case{"deferred key", false, false}, Case{"deferred key, nested", false, true}}) {
        SCOPED_TRACE(c.name);
        if (c.hook)
            sqlite3_commit_hook(handle(), [](void*) { return 1; }, nullptr);
        else
            sqlite3_exec(handle(), "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
        {
            Transaction t(cn);
            cn.execute(QStringLiteral("insert into sayilar (ad) values ('kayip')"));
            if (c.nested) {
                Transaction inner(cn);
                cn.execute(QStringLiteral("insert into sayilar (ad) values ('kayip')"));
                inner.commit();
            }
            if (!c.hook)
                sqlite3_exec(handle(), "INSERT INTO bagli (anaId) VALUES (99)", nullptr, nullptr, nullptr);
            EXPECT_THROW(t.commit(), DbError);
            EXPECT_EQ(cn.database()->transactionDepth(), 0);
            EXPECT_TRUE(sqlite3_get_autocommit(handle()));
        }
        sqlite3_commit_hook(handle(), nullptr, nullptr);
        sqlite3_exec(handle(), "PRAGMA foreign_keys=OFF", nullptr, nullptr, nullptr);
        EXPECT_EQ(count(QStringLiteral(" where ad='kayip'")), 0);

        {
            Transaction next(cn);
            EXPECT_EQ(sqlite3_txn_state(handle(), nullptr), SQLITE_TXN_WRITE); // BEGIN IMMEDIATE, not a savepoint
            cn.execute(QStringLiteral("insert into sayilar (ad) values ('geri')"));
        } // rolled back
        EXPECT_EQ(count(QStringLiteral(" where ad='geri'")), 0);
        EXPECT_EQ(cn.database()->transactionDepth(), 0);
    }
}

// Texts of the program's own shape but not its size or kind raise the layer's error instead of running
// off the stack or doing what they should not.
TEST_F(LayerLimits, OddTextsRaiseTheLayersError) {
    const QString deep = QString(30000, u'(') + QStringLiteral("ad='bir'") + QString(30000, u')');
    const QString shallow = QString(150, u'(') + QStringLiteral("ad='bir'") + QString(150, u')');
    EXPECT_THROW(FilterExpression::parse(deep), DbError);
    Recordset rs;
    rs.open(QStringLiteral("select * from sayilar order by id"), cn);
    EXPECT_THROW(rs.setFilter(deep), DbError);
    EXPECT_THROW(rs.find(deep), DbError);
    rs.setFilter(shallow);
    EXPECT_EQ(rs.recordCount(), 1);
    rs.setFilter(QString());
    EXPECT_TRUE(rs.find(shallow));
    rs.close();

    // A SHAPE whose child command is no SELECT is refused before anything runs.
    Recordset shape;
    EXPECT_THROW(shape.open(QStringLiteral("SHAPE {select * from sayilar} APPEND ({delete from sayilar} RELATE 'id' "
                                           "TO 'id') AS alt"),
                            cn),
                 DbError);
    EXPECT_FALSE(shape.isOpen());
    EXPECT_EQ(count(), 2);

    // A row that is no row of a table cannot be deleted; the table keeps its rows.
    for (const char* sql : {"select 1 as x", "select 2 as __rowid_sayilar", "select count(*) as n from sayilar",
                            "select max(l) as m from sayilar where id=0", "select * from (select id from sayilar)",
                            "select id from sayilar union select id from sayilar"}) {
        SCOPED_TRACE(sql);
        Recordset r;
        r.open(QString::fromUtf8(sql), cn);
        ASSERT_FALSE(r.eof());
        EXPECT_THROW(r.deleteCurrent(), DbError);
    }
    EXPECT_EQ(count(), 2);
}

// A long chain of operators and a long select list translate into what the short ones do.
TEST_F(LayerLimits, LongTextsTranslateWhole) {
    const QString sum = QStringLiteral("SELECT 1") + QStringLiteral("+1").repeated(16000);
    EXPECT_EQ(translate(sum)->sql, QStringLiteral("SELECT ") + QStringLiteral("J_PLUS(").repeated(16000) +
                                       QStringLiteral("1") + QStringLiteral(", 1)").repeated(16000));
    QStringList a, b, order;
    for (int i = 1; i <= 20000; ++i) {
        a << QStringLiteral("a%1").arg(i);
        b << QStringLiteral("b%1").arg(i);
        order << QStringLiteral("%1 COLLATE TR").arg(i);
    }
    const auto both = translate(QStringLiteral("SELECT ") + a.join(u',') + QStringLiteral(" FROM t UNION SELECT ") +
                                b.join(u',') + QStringLiteral(" FROM u"));
    EXPECT_TRUE(both->sql.endsWith(QStringLiteral("b20000 FROM u ORDER BY ") + order.join(QStringLiteral(", "))));
    const auto cat = translate(QStringLiteral("SELECT ad") + QStringLiteral(" & 'x'").repeated(5000) +
                               QStringLiteral(" FROM sayilar"));
    EXPECT_EQ(cat->sql.count(QStringLiteral("J_CAT(")), 1);
    EXPECT_EQ(cat->sql.count(QStringLiteral("'x'")), 5000);
}

} // namespace

// A result of many rows and long values reads back whole: every row keeps its own values across the store's
// blocks, values longer than a block read back entire, and edits and added rows land on the right row; a second
// result read after the first is gone gets the same values in reused memory.
TEST_F(LayerLimits, LargeResultsKeepEveryRowAndLongValue) {
    cn.execute(QStringLiteral("CREATE TABLE metin (id COUNTER PRIMARY KEY, n long, ad varchar(50), uzun memo)"));
    const int rows = 5000;
    const QString big(300 * 1024, u'ş');
    Transaction t(cn);
    for (int i = 0; i < rows; ++i)
        cn.execute(QStringLiteral("INSERT INTO metin (n, ad, uzun) VALUES (?, ?, ?)"),
                   {i, QStringLiteral("ad %1").arg(i), i % 1000 == 7 ? big : QStringLiteral("kısa %1").arg(i)});
    t.commit();
    for (int pass = 0; pass < 2; ++pass) {
        Recordset rs;
        rs.open(QStringLiteral("select * from metin order by n"), cn);
        ASSERT_EQ(rs.recordCount(), rows);
        for (int i = 0; i < rows; i += 499) {
            EXPECT_EQ(rs.valueAt(i, 1).toInt(), i);
            EXPECT_EQ(rs.valueAt(i, 2).toString(), QStringLiteral("ad %1").arg(i));
        }
        for (int i = 7; i < rows; i += 1000)
            EXPECT_EQ(rs.valueAt(i, 3).toString(), big) << i;
        EXPECT_EQ(rs.valueAt(rows - 1, 3).toString(), QStringLiteral("kısa %1").arg(rows - 1));

        rs.moveLast();
        rs.setValue(QStringLiteral("ad"), QStringLiteral("son"));
        rs.update();
        rs.addNew();
        rs.setValue(QStringLiteral("n"), rows);
        rs.setValue(QStringLiteral("ad"), QStringLiteral("yeni"));
        rs.update();
        EXPECT_EQ(rs.recordCount(), rows + 1);
        EXPECT_EQ(rs.valueAt(rows - 1, 2).toString(), QStringLiteral("son"));
        EXPECT_EQ(rs.valueAt(rows, 2).toString(), QStringLiteral("yeni"));
        EXPECT_EQ(rs.valueAt(rows - 2, 2).toString(), QStringLiteral("ad %1").arg(rows - 2));
        cn.execute(QStringLiteral("DELETE FROM metin WHERE n = ?"), {rows});
        cn.execute(QStringLiteral("UPDATE metin SET ad = ? WHERE n = ?"), {QStringLiteral("ad %1").arg(rows - 1), rows - 1});
    }
}
