// The Jet SQL functions, LIKE and the collation on a raw in-memory SQLite connection.
#include "platform/clock/clock.h"
#include "platform/db/jetfunctions.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// One value read back with its SQLite type: "NULL", "I:<int>", "R:<real>", "T:<text>", "E:<error>".
class JetFunctionsSql : public ::testing::Test {
protected:
    // Each test gets its own in-memory database, and the J_ functions, LIKE and the TR collation
    // are registered on it before any statement is prepared, so tests share no state.
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
        db::registerJetFunctions(db_);
    }
    // Clock::reset undoes a time fixed with setFixed, so the fixed clock of DatesReadTheClock does
    // not carry into later tests.
    void TearDown() override {
        platform::Clock::reset();
        sqlite3_close(db_);
    }

    void exec(const char* sql) {
        char* error = nullptr;
        // error stays null when SQLite gives no message, hence the guard before streaming it.
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    }

    // Only the first column of the first row counts, and an empty result reads as "no row" so it
    // cannot pass for NULL.
    std::string value(const std::string& expression) {
        const QStringList rows = column("SELECT " + expression);
        return rows.isEmpty() ? "no row" : rows.first().toStdString();
    }

    // A failed prepare returns a single "E:" entry. A failed step adds an "E:" entry after any
    // rows already read. Callers detect errors by the "E:" prefix of the first value.
    QStringList column(const std::string& sql) {
        QStringList out;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return {QStringLiteral("E:") + QString::fromUtf8(sqlite3_errmsg(db_))};
        int rc = 0;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            switch (sqlite3_column_type(statement, 0)) {
            case SQLITE_NULL:
                out << QStringLiteral("NULL");
                break;
            case SQLITE_INTEGER:
                out << QStringLiteral("I:") + QString::number(sqlite3_column_int64(statement, 0));
                break;
            case SQLITE_FLOAT:
                // Fifteen significant digits print 43895.5625 and 2.5 exactly, so the expected
                // strings stay short.
                out << QStringLiteral("R:") + QString::number(sqlite3_column_double(statement, 0), 'g', 15);
                break;
            // SQLITE_TEXT and SQLITE_BLOB both land here and are read as UTF-8 text.
            default:
                out << QStringLiteral("T:") +
                           QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            }
        }
        // Only SQLITE_DONE ends the loop cleanly. An error raised by a function during stepping,
        // such as J_IIF on non-numeric text, shows up here.
        if (rc != SQLITE_DONE) out << QStringLiteral("E:") + QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(statement);
        return out;
    }

    struct Case {
        const char* expression;
        const char* expected;
    };
    // The expression is streamed with each mismatch, since the cases share one line.
    void check(std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(value(c.expression), c.expected) << c.expression;
    }

    sqlite3* db_ = nullptr;
};

// 'mm' means minutes after an hour code ('hh:mm' gives 13:30) and the month otherwise. 'nn' is
// also minutes. Names come out in Turkish, and 5 March 2020 was a Thursday, hence Perşembe. Text
// that parses as a date is formatted, text that does not ('yarın') comes back unchanged, and NULL
// stays NULL. -1.25 gives 29.12.1899 06:00.
TEST_F(JetFunctionsSql, FormatDates) {
    check({
        {"J_FORMAT(43895, 'dd.mm.yyyy')", "T:05.03.2020"},
        {"J_FORMAT(43895.0, 'dd.mm.yyyy')", "T:05.03.2020"},
        {"J_FORMAT(43895.5625, 'dd.mm.yyyy hh:mm')", "T:05.03.2020 13:30"},
        {"J_FORMAT(43895.5625, 'dd.mm.yyyy HH:mm:ss')", "T:05.03.2020 13:30:00"},
        {"J_FORMAT(43895.5625, 'h:m d.m.yy')", "T:13:30 5.3.20"},
        {"J_FORMAT(43895.5625, 'hh:nn')", "T:13:30"},
        {"J_FORMAT(43895, 'dd mmmm yyyy dddd')", "T:05 Mart 2020 Perşembe"},
        {"J_FORMAT(43895, 'ddd mmm')", "T:Per Mar"},
        {"J_FORMAT(43862, 'MMMM')", "T:Şubat"},
        {"J_FORMAT(44196, 'mmmm dddd')", "T:Aralık Perşembe"},
        {"J_FORMAT(43897, 'dddd ddd')", "T:Cumartesi Cmt"},
        {"J_FORMAT(43895, 'mm')", "T:03"},
        {"J_FORMAT(43895, 'yyyy')", "T:2020"},
        {"J_FORMAT(43895, 'yyyy-mm-dd')", "T:2020-03-05"},
        {"J_FORMAT(43895, 'dd/mm/yyyy')", "T:05/03/2020"},
        {"J_FORMAT(43895, 'dd \"Gün\" mm')", "T:05 Gün 03"},
        {"J_FORMAT('05.03.2020', 'yyyy')", "T:2020"},
        {"J_FORMAT('05.03.2020 13:30', 'hh:mm')", "T:13:30"},
        {"J_FORMAT('yarın', 'yyyy')", "T:yarın"},
        {"J_FORMAT(-1.25, 'dd.mm.yyyy hh:mm')", "T:29.12.1899 06:00"},
        {"J_FORMAT(NULL, 'dd.mm.yyyy')", "NULL"},
    });
}

// The output groups thousands with '.' and uses ',' as the decimal sign. Halves round away from
// zero: 2.5 with '0' gives 3, and 1.005 gives 1,01. A negative that rounds to zero loses its sign,
// and '%' multiplies by 100. Digits fill '#' from the right, so 123 in '(###)### ## ##' leaves the
// empty places out: "() 1 23". Text '12,5' is read with a decimal comma. With no pattern, the
// number is written as text.
TEST_F(JetFunctionsSql, FormatNumbers) {
    check({
        {"J_FORMAT(4.5, '#,##0.00 TL')", "T:4,50 TL"},
        {"J_FORMAT(0, '#,##0.00 TL')", "T:0,00 TL"},
        {"J_FORMAT(-4.5, '#,##0.00 TL')", "T:-4,50 TL"},
        {"J_FORMAT(1234567.891, '#,##0.00 TL')", "T:1.234.567,89 TL"},
        {"J_FORMAT(999.999, '#,##0.00')", "T:1.000,00"},
        {"J_FORMAT(1234.5, '##0.00 TL')", "T:1234,50 TL"},
        {"J_FORMAT(12, '0.00 TL')", "T:12,00 TL"},
        {"J_FORMAT(0.125, '#0.000')", "T:0,125"},
        {"J_FORMAT(1.005, '0.00')", "T:1,01"},
        {"J_FORMAT(2.5, '0')", "T:3"},
        {"J_FORMAT(-0.001, '0.00')", "T:0,00"},
        {"J_FORMAT(7, '000')", "T:007"},
        {"J_FORMAT(255, '000')", "T:255"},
        {"J_FORMAT(1.5, '#.##')", "T:1,5"},
        {"J_FORMAT(0.5, '0%')", "T:50%"},
        {"J_FORMAT('1234567890', '(###)### ## ##')", "T:(123)456 78 90"},
        {"J_FORMAT(5321234567, '0(000)000 00 00')", "T:0(532)123 45 67"},
        {"J_FORMAT(123, '(###)### ## ##')", "T:() 1 23"},
        {"J_FORMAT('12,5', '0.00')", "T:12,50"},
        {"J_FORMAT('', '(###)### ## ##')", "T:"},
        {"J_FORMAT('abc', '0.00')", "T:abc"},
        {"J_FORMAT(12.5)", "T:12,5"},
    });
}

// The C++ entry point takes QDate, QDateTime, double, int and QString. An int under a date pattern
// is read as a serial, so 43895 gives 05.03.2020. An invalid QVariant stays invalid, as NULL does
// in SQL.
TEST(JetFormat, CodeValuesFormatLikeSqlValues) {
    EXPECT_EQ(db::jet::format(QDate(2020, 3, 5), "dd.mm.yyyy").toString(), "05.03.2020");
    EXPECT_EQ(db::jet::format(QDateTime(QDate(2020, 3, 5), QTime(9, 7)), "dd mmmm yyyy dddd hh:mm").toString(),
              QString::fromUtf8("05 Mart 2020 Perşembe 09:07"));
    EXPECT_EQ(db::jet::format(4.5, "#,##0.00 TL").toString(), "4,50 TL");
    EXPECT_EQ(db::jet::format(12345, "#,##0.00 TL").toString(), "12.345,00 TL");
    EXPECT_EQ(db::jet::format(43895, "dd.mm.yyyy").toString(), "05.03.2020");
    EXPECT_EQ(db::jet::format(QStringLiteral("1234567890"), "(###)### ## ##").toString(), "(123)456 78 90");
    EXPECT_FALSE(db::jet::format(QVariant(), "0.00").isValid());
}

// Whole doubles drop the decimal part and the decimal sign is a comma. 0.1 + 0.2 prints as 0,3, so
// fewer digits than full double precision are written. 1e16 switches to exponent form. A QDateTime
// always carries seconds, while a QDate carries none.
TEST(JetText, NumbersAndDatesAsCStrWritesThem) {
    struct Case {
        QVariant value;
        const char* expected;
    };
    const Case cases[] = {
        {12.0, "12"},
        {4.5, "4,5"},
        {-0.5, "-0,5"},
        {0.1 + 0.2, "0,3"},
        {1e16, "1E+16"},
        {qlonglong(42), "42"},
        {QDate(2020, 3, 5), "05.03.2020"},
        {QDateTime(QDate(2020, 3, 5), QTime(13, 30)), "05.03.2020 13:30:00"},
        {QStringLiteral("abc"), "abc"},
        {QVariant(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::jet::toText(c.value), QString::fromUtf8(c.expected)) << c.expected;
}

// Blanks are skipped even inside the number, so " 1 2A" gives 12. 'D' works as an exponent like
// 'e', while a bare "1e" stops at 1 and a comma ends the number. &H reads hex and &O reads octal.
// "&HFFFF" gives -1 because 65535 is taken as a signed 16-bit value: 65535 - 65536 = -1. A second
// sign, as in "--5", gives 0.
TEST(JetVal, ReadsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {" 1 2A", 12}, {"12.5abc", 12.5}, {"abc", 0},     {"", 0},       {"-3.5", -3.5},    {"- 3", -3},
        {"+7", 7},     {"1e3", 1000},     {"2D2", 200},   {"1e", 1},     {"1.5e-1x", 0.15}, {"1,5", 1},
        {".5", 0.5},   {"-.5", -0.5},     {"1.2.3", 1.2}, {"\t\n 7", 7}, {"&HFF", 255},     {"&HFFFF", -1},
        {"&O17", 15},  {"&H", 0},         {"&X1", 0},     {"0012", 12},  {"--5", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(db::jet::val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// J_VAL returns an integer type when the number read is whole and a real otherwise. J_IIF takes
// any nonzero number as true, takes NULL as false, and reads '1' and '0' as numbers. J_ISNULL
// answers -1 for true, and empty text is not NULL.
TEST_F(JetFunctionsSql, ValIifIsNull) {
    check({
        {"J_VAL('12abc')", "I:12"},
        {"J_VAL('1.25')", "R:1.25"},
        {"J_VAL(NULL)", "NULL"},
        {"J_VAL(7)", "I:7"},
        {"J_IIF(1, 'a', 'b')", "T:a"},
        {"J_IIF(-1, 'a', 'b')", "T:a"},
        {"J_IIF(0.5, 'a', 'b')", "T:a"},
        {"J_IIF(0, 'a', 'b')", "T:b"},
        {"J_IIF(NULL, 'a', 'b')", "T:b"},
        {"J_IIF('1', 'a', 'b')", "T:a"},
        {"J_IIF('0', 'a', 'b')", "T:b"},
        {"J_IIF(2 > 1, 5, NULL)", "I:5"},
        {"J_ISNULL(NULL)", "I:-1"},
        {"J_ISNULL(0)", "I:0"},
        {"J_ISNULL('')", "I:0"},
    });
    // Text that is not a number cannot be a condition, so the statement fails instead of choosing
    // a branch.
    EXPECT_EQ(value("J_IIF('abc', 1, 2)").substr(0, 2), "E:");
}

// With the clock fixed at 5 March 2020 13:30, J_DATE is the whole serial 43895 and J_NOW adds
// 0.5625. Text dates are read in both the dotted and the ISO form. J_DAY(-1.25) is 29, the day of
// 29 December 1899 06:00.
TEST_F(JetFunctionsSql, DatesReadTheClock) {
    platform::Clock::setFixed(QDateTime(QDate(2020, 3, 5), QTime(13, 30)));
    check({
        {"J_DATE()", "I:43895"},
        {"J_NOW()", "R:43895.5625"},
        {"J_DATE() - 43890", "I:5"},
        {"J_YEAR(43895.5)", "I:2020"},
        {"J_MONTH(43895)", "I:3"},
        {"J_DAY(43895)", "I:5"},
        {"J_YEAR('05.03.2020')", "I:2020"},
        {"J_MONTH('2020-03-05')", "I:3"},
        {"J_DAY(-1.25)", "I:29"},
        {"J_YEAR(NULL)", "NULL"},
    });
}

TEST_F(JetFunctionsSql, TextFunctions) {
    check({
        {"J_LEN('Işık')", "I:4"},
        {"J_LEN('')", "I:0"},
        {"J_LEN(123)", "I:3"},
        {"J_LEN(NULL)", "NULL"},
        {"J_LEFT('Işıklı', 3)", "T:Işı"},
        {"J_LEFT('abc', 10)", "T:abc"},
        {"J_RIGHT('Işıklı', 2)", "T:lı"},
        {"J_MID('Işıklı', 2, 3)", "T:şık"},
        {"J_MID('Işıklı', 4)", "T:klı"},
        {"J_MID('abc', 5)", "T:"},
        {"J_LEFT(NULL, 2)", "NULL"},
        {"J_MID(NULL, 1, 2)", "NULL"},
        {"J_UCASE('ılık iğne')", "T:ILIK İĞNE"},
        {"J_LCASE('IŞIK İNCE')", "T:ışık ince"},
        {"J_UCASE(NULL)", "NULL"},
        {"J_TRIM('  a b  ')", "T:a b"},
        {"J_LTRIM('  a b  ')", "T:a b  "},
        {"J_RTRIM('  a b  ')", "T:  a b"},
        {"J_TRIM(char(9) || 'a ')", "T:\ta"},
        {"J_TRIM(NULL)", "NULL"},
    });
    // A negative length and a start of 0 raise errors rather than clamping.
    EXPECT_EQ(value("J_LEFT('abc', -1)").substr(0, 2), "E:");
    EXPECT_EQ(value("J_MID('abc', 0)").substr(0, 2), "E:");
}

// J_CAT skips NULLs and is NULL only when every argument is NULL. J_PLUS adds when both sides are
// numbers or when a numeric text meets a number ('2' + 3 = 5). It joins when both sides are text,
// even '1' and '2', or when the text is not a number ('x' + 3). It is NULL if either side is NULL.
TEST_F(JetFunctionsSql, ConcatenationAndPlus) {
    check({
        {"J_CAT('a', NULL, 1, 2.5)", "T:a12,5"},
        {"J_CAT(NULL, NULL)", "NULL"},
        {"J_CAT(NULL, '')", "T:"},
        {"J_CAT('Ali', ' ', 'Veli')", "T:Ali Veli"},
        {"J_CAT(3.0)", "T:3"},
        {"J_PLUS(1, 2)", "I:3"},
        {"J_PLUS(1.5, 1)", "R:2.5"},
        {"J_PLUS('a', 'b')", "T:ab"},
        {"J_PLUS('1', '2')", "T:12"},
        {"J_PLUS('a', NULL)", "NULL"},
        {"J_PLUS(NULL, 1)", "NULL"},
        {"J_PLUS('2', 3)", "I:5"},
        {"J_PLUS('x', 3)", "T:x3"},
        {"J_PLUS(43895, 1)", "I:43896"},
    });
}

// Matching ignores case by Turkish rules, so 'ış%' takes 'Işık' but 'i%' does not take 'ışık'.
// Brackets give a class or a '!' negation. 'Çay' matches [a-d] because Ç sorts between c and d.
// The number 12.5 is matched as its text '12,5'. A NULL operand gives NULL.
TEST_F(JetFunctionsSql, LikeFollowsTurkishRules) {
    check({
        {"'Işık' LIKE 'ış%'", "I:1"},
        {"'ışık' LIKE 'i%'", "I:0"},
        {"'İstanbul' LIKE 'is_anbul'", "I:1"},
        {"'Çay' LIKE '[a-d]ay'", "I:1"},
        {"'kitap' LIKE '[!abc]%'", "I:1"},
        {"'100%' LIKE '100!%' ESCAPE '!'", "I:1"},
        {"'1000' LIKE '100!%' ESCAPE '!'", "I:0"},
        {"12.5 LIKE '12,%'", "I:1"},
        {"NULL LIKE 'a'", "NULL"},
        {"'a' LIKE NULL", "NULL"},
        {"'ab' NOT LIKE 'a%'", "I:0"},
    });
    // The ESCAPE text must be a single character, so 'xy' is an error.
    EXPECT_EQ(value("'a' LIKE 'a' ESCAPE 'xy'").substr(0, 2), "E:");
}

// Eleven rows collapse to nine values: ali/ALİ and alı/ALI pair up, while ı and i stay apart. The
// pairs form the two groups of 2 that sort first. Rows 2 and 4 are left out of the ORDER BY check
// so that rows equal under the collation cannot make the order ambiguous. The order puts alı
// before ali, c before ç, ı before İ, and o before ö.
TEST_F(JetFunctionsSql, CollationOrdersComparesAndCollapses) {
    exec("CREATE TABLE t (x TEXT COLLATE TR)");
    exec("INSERT INTO t VALUES ('ali'), ('ALİ'), ('alı'), ('ALI'), ('Çiğdem'), ('cem'), ('Zafer'), ('Öykü'), "
         "('ozan'), ('İsmet'), ('ılık')");
    // Rows that differ only in case are one value; dotted and dotless i are not.
    EXPECT_EQ(column("SELECT COUNT(*) FROM (SELECT DISTINCT x FROM t)"), QStringList{"I:9"});
    EXPECT_EQ(column("SELECT COUNT(*) FROM t WHERE x = 'ALİ'"), QStringList{"I:2"});
    EXPECT_EQ(column("SELECT COUNT(*) FROM t WHERE x IN ('alı')"), QStringList{"I:2"});
    EXPECT_EQ(column("SELECT COUNT(*) FROM t GROUP BY x"),
              (QStringList{"I:2", "I:2", "I:1", "I:1", "I:1", "I:1", "I:1", "I:1", "I:1"}));
    const QStringList order = column("SELECT x FROM t WHERE rowid NOT IN (2, 4) ORDER BY x COLLATE TR");
    EXPECT_EQ(order,
              (QStringList{"T:alı", "T:ali", "T:cem", "T:Çiğdem", "T:ılık", "T:İsmet", "T:ozan", "T:Öykü", "T:Zafer"}));
    // The collation also serves an index.
    exec("CREATE INDEX t_x ON t (x)");
    // 'ÇİĞDEM' finds 'Çiğdem' while the index exists, so lookups through the index compare with
    // the same rules.
    EXPECT_EQ(column("SELECT COUNT(*) FROM t WHERE x = 'ÇİĞDEM'"), QStringList{"I:1"});
}

} // namespace
