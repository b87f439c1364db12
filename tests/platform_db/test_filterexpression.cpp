// ADO Filter/Find criteria evaluated on one row given as a map (no database involved).
#include "platform/db/dberror.h"
#include "platform/db/filterexpression.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

// Field lookup as the recordset does it: without regard to case.
bool evaluate(const QString& filter, const QVariantMap& row) {
    // Parses and evaluates the filter against one row. Names are looked up by the first key that
    // matches without case; when none matches, found is set to false and an invalid QVariant is
    // returned.
    const db::FilterExpression expr = db::FilterExpression::parse(filter);
    return expr.matches([&row](const QString& name, bool* found) -> QVariant {
        for (auto it = row.cbegin(); it != row.cend(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
                *found = true;
                return it.value();
            }
        }
        *found = false;
        return QVariant();
    });
}

// An invalid QVariant stands for a database Null in these rows.
QVariant null() {
    return QVariant();
}
// Hours, minutes and seconds default to 0, so dt(2020, 1, 2) is midnight. A filter date without a
// time compares equal only to that midnight value.
QVariant dt(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, n, s));
}

struct Case {
    const char* filter;
    QVariantMap row;
    bool expected;
};

// GoogleTest uses this overload when it prints a parameter, so a failing case is shown by its
// filter text.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.filter;
}

class FilterExpressionMatch : public ::testing::TestWithParam<Case> {};

// The failure message lists each field of the row as name=value, with invalid values written as
// Null.
TEST_P(FilterExpressionMatch, EvaluatesRow) {
    const Case& c = GetParam();
    QStringList fields;
    for (auto it = c.row.cbegin(); it != c.row.cend(); ++it)
        fields << it.key() + QLatin1Char('=') + (it.value().isValid() ? it.value().toString() : QStringLiteral("Null"));
    EXPECT_EQ(evaluate(QString::fromUtf8(c.filter), c.row), c.expected)
        << "filter: " << c.filter << "  row: " << fields.join(QStringLiteral(", ")).toStdString();
}

// The criteria the program sends, and the rows they must keep or leave out.
INSTANTIATE_TEST_SUITE_P(
    ProgramFilters, FilterExpressionMatch,
    ::testing::Values(
        Case{"elekodu=0", {{"elekodu", 0}}, true}, Case{"elekodu=0", {{"elekodu", 1}}, false},
        Case{" elekodu=1 ", {{"ELEKODU", qlonglong(1)}}, true}, Case{" elekodu=1 ", {{"elekodu", null()}}, false},
        Case{"arsiv=false", {{"arsiv", false}}, true}, Case{"arsiv=false", {{"arsiv", true}}, false},
        Case{"arsiv=true", {{"arsiv", true}}, true}, Case{"odunc=false", {{"odunc", false}}, true},
        Case{"odunc=False", {{"odunc", true}}, false}, Case{"isaretli=true", {{"isaretli", true}}, true},
        Case{"isaretli=true", {{"isaretli", false}}, false}, Case{"Cinsiyet='Erkek'", {{"cinsiyet", "Erkek"}}, true},
        Case{"Cinsiyet='Erkek'", {{"Cinsiyet", "Bayan"}}, false},
        Case{"vipUye='Evet' and Cinsiyet='Bayan' and arsiv=false",
             {{"vipUye", "Evet"}, {"Cinsiyet", "Bayan"}, {"arsiv", false}},
             true},
        Case{"vipUye='Evet' and Cinsiyet='Bayan' and arsiv=false",
             {{"vipUye", "Evet"}, {"Cinsiyet", "Bayan"}, {"arsiv", true}},
             false},
        Case{"vipUye='Evet' AND Cinsiyet='Bayan'", {{"vipUye", "Hayır"}, {"Cinsiyet", "Bayan"}}, false},
        Case{"aktifUye='Kapalı'", {{"aktifUye", "Kapalı"}}, true},
        Case{"adi like 'ali%' ", {{"adi", "Ali Baba"}}, true}, Case{"adi like 'ali%' ", {{"adi", "Veli Ali"}}, false},
        Case{"soyadi like '%ali%' ", {{"soyadi", "Kalinci"}}, true},
        Case{"soyadi like '%ali%' ", {{"soyadi", "Kaya"}}, false},
        Case{"numara='0012' OR numara='12'", {{"numara", "12"}}, true},
        Case{"numara='0012' OR numara='12'", {{"numara", "0012"}}, true},
        Case{"numara='0012' OR numara='12'", {{"numara", "112"}}, false},
        Case{"barkod LIKE '123*'", {{"barkod", "1234567890123"}}, true},
        Case{"barkod LIKE '123*'", {{"barkod", "0123"}}, false}, Case{"kodnum = '1'", {{"kodnum", "1"}}, true},
        Case{"kodnum = '1'", {{"kodnum", "11"}}, false}, Case{"id = 5", {{"id", qlonglong(5)}}, true},
        Case{"id = 5", {{"id", 6}}, false}, Case{"sayimlistesi=false", {{"sayimlistesi", false}}, true},
        Case{"yayinevi<>'' ", {{"yayinevi", "Can"}}, true}, Case{"yayinevi<>'' ", {{"yayinevi", ""}}, false},
        Case{"yazari <> ''", {{"yazari", null()}}, false}));

// How values of different types meet: Null, Yes/No, dates, numbers against texts, Turkish letters.
INSTANTIATE_TEST_SUITE_P(
    Semantics, FilterExpressionMatch,
    ::testing::Values(
        // Null matches only "= Null"; "<> Null" keeps every other value.
        Case{"sinif = Null", {{"sinif", null()}}, true}, Case{"sinif = null", {{"sinif", ""}}, false},
        Case{"sinif <> Null", {{"sinif", null()}}, false}, Case{"sinif <> Null", {{"sinif", "5A"}}, true},
        Case{"sinif <> '5A'", {{"sinif", null()}}, false}, Case{"sinif like '%'", {{"sinif", null()}}, false},
        Case{"sinif < 'z'", {{"sinif", null()}}, false},
        // Yes/No: True is -1, Yes/No words, any case.
        Case{"aktif = -1", {{"aktif", true}}, true}, Case{"aktif = 0", {{"aktif", false}}, true},
        Case{"aktif = 1", {{"aktif", true}}, false}, Case{"aktif = YES", {{"aktif", true}}, true},
        Case{"aktif = no", {{"aktif", false}}, true}, Case{"kaldir = true", {{"kaldir", qlonglong(-1)}}, true},
        // Dates: month first, compared by their serial number.
        Case{"tarih = #1/2/2020#", {{"tarih", dt(2020, 1, 2)}}, true},
        Case{"tarih = #1/2/2020#", {{"tarih", dt(2020, 2, 1)}}, false},
        Case{"tarih = #1/2/2020#", {{"tarih", dt(2020, 1, 2, 9, 0)}}, false},
        Case{"tarih >= #1/2/2020 10:30#", {{"tarih", dt(2020, 1, 2, 10, 30)}}, true},
        Case{"tarih >= #1/2/2020 10:30#", {{"tarih", dt(2020, 1, 2, 10, 29, 59)}}, false},
        Case{"tarih < #12/31/2019 23:59:59#", {{"tarih", dt(2019, 12, 31, 23, 59, 58)}}, true},
        Case{"tarih = #1/2/2020#", {{"tarih", QDate(2020, 1, 2)}}, true},
        Case{"tarih > #1/2/2020#", {{"tarih", null()}}, false},
        // Numbers against numbers, and across text and number.
        Case{"fiyat > 2.5", {{"fiyat", 3.0}}, true}, Case{"fiyat <= 2.5", {{"fiyat", 2.5}}, true},
        Case{"fiyat < 2.5", {{"fiyat", 2.5}}, false}, Case{"borcu >= -1.5", {{"borcu", -1.0}}, true},
        Case{"id < 10", {{"id", 9}}, true}, Case{"id > 10", {{"id", 9}}, false},
        Case{"numara = 12", {{"numara", "12"}}, true}, Case{"numara = 12", {{"numara", "0012"}}, false},
        Case{"id = '5'", {{"id", 5}}, true}, Case{"numaram = '0012'", {{"numaram", 12.0}}, true},
        Case{"numaram = '12.5'", {{"numaram", 12.5}}, true},
        // Texts: case-insensitive by Turkish rules, quotes doubled inside, brackets around names.
        Case{"ad = 'ALİ'", {{"ad", "ali"}}, true}, Case{"ad = 'ALI'", {{"ad", "ali"}}, false},
        Case{"ad = 'ılık'", {{"ad", "ILIK"}}, true}, Case{"ad = 'O''Neil'", {{"ad", "O'Neil"}}, true},
        Case{"ad = 'O''Neil'", {{"ad", "ONeil"}}, false}, Case{"[ad soyad] = 'x'", {{"AD SOYAD", "X"}}, true},
        Case{"adi like 'çiçek%'", {{"adi", "ÇİÇEKLER"}}, true}, Case{"adi like 'ali%'", {{"adi", "ALIM"}}, false},
        Case{"ad < 'd'", {{"ad", "çay"}}, true}, Case{"ad > 'c'", {{"ad", "çay"}}, true},
        Case{"ad >= 'b'", {{"ad", "a"}}, false},
        // LIKE: * and % any run, _ one character, a [..] list as it stands.
        Case{"barkod like '*45*'", {{"barkod", "123456"}}, true}, Case{"barkod like '1_3'", {{"barkod", "123"}}, true},
        Case{"barkod like '[*]1'", {{"barkod", "*1"}}, true}, Case{"barkod like '[*]1'", {{"barkod", "x1"}}, false},
        Case{"id like '1*'", {{"id", 15}}, true},
        // AND binds tighter than OR; parentheses group.
        Case{"a=1 or a=2 and b='y'", {{"a", 1}, {"b", "x"}}, true},
        Case{"(a=1 or a=2) and b='y'", {{"a", 1}, {"b", "x"}}, false},
        Case{"(a=1 or a=2) and b='y'", {{"a", 2}, {"b", "Y"}}, true},
        Case{"((a=3)) Or (b='x' aNd a=1)", {{"a", 1}, {"b", "x"}}, true}));

// Null, empty and all-blank text each parse to an empty expression. An empty expression matches
// any row even though the lookup reports every field missing.
TEST(FilterExpression, EmptyTextIsNoFilter) {
    for (const QString& text : {QString(), QStringLiteral(""), QStringLiteral("   ")}) {
        const db::FilterExpression expr = db::FilterExpression::parse(text);
        EXPECT_TRUE(expr.isEmpty());
        EXPECT_TRUE(expr.matches([](const QString&, bool* found) {
            *found = false;
            return QVariant();
        }));
    }
    // A default-constructed expression is also empty.
    EXPECT_TRUE(db::FilterExpression().isEmpty());
    EXPECT_FALSE(db::FilterExpression::parse(QStringLiteral("a=1")).isEmpty());
}

// The copy still evaluates after the original is destroyed. The lookup's "X" matches 'x' because
// text is compared without case.
TEST(FilterExpression, CopiesShareTheParsedCriteria) {
    db::FilterExpression copy;
    {
        const db::FilterExpression original = db::FilterExpression::parse(QStringLiteral("a = 'x'"));
        copy = original;
    }
    EXPECT_TRUE(copy.matches([](const QString&, bool* found) {
        *found = true;
        return QVariant(QStringLiteral("X"));
    }));
}

// Each text must be refused by parse itself with a DbError whose message begins "Filter cannot be
// opened". A text that parses is reported by name, and an exception of any other type escapes and
// fails the test.
TEST(FilterExpression, SyntaxErrorsThrowDbError) {
    const char* bad[] = {"elekodu",
                         "elekodu=",
                         "elekodu 0",
                         "=0",
                         "ad='abc",
                         "(a=1",
                         "a=1)",
                         "a=1 and",
                         "tarih=#13/45/2020#",
                         "tarih=#1/2/2020",
                         "tarih=#2020-01-02#",
                         "a==1",
                         "a like true",
                         "[ad=1",
                         "a=1 b=2",
                         "a = foo",
                         "a = 1x",
                         "a ! 1",
                         "a=1 or or b=2",
                         "and a=1"};
    for (const char* text : bad) {
        try {
            db::FilterExpression::parse(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted: " << text;
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Filter cannot be opened"))) << e.what();
        }
    }
}

// An unknown field is not a parse error. The failure comes only when matches asks the lookup and
// the lookup answers not found.
TEST(FilterExpression, UnknownFieldThrowsWhenEvaluated) {
    const db::FilterExpression expr = db::FilterExpression::parse(QStringLiteral("yok = 1"));
    EXPECT_THROW(expr.matches([](const QString&, bool* found) {
        *found = false;
        return QVariant();
    }),
                 db::DbError);
}

// Brackets are removed, while spaces, Turkish letters and a dotted name reach the lookup
// unchanged. Every lookup returns a matching value, so all three criteria are evaluated, once
// each, from left to right.
TEST(FilterExpression, FieldNamesReachTheLookupAsWritten) {
    QStringList asked;
    const db::FilterExpression expr =
        db::FilterExpression::parse(QStringLiteral("[Kitap Adı] = 'x' and kodlist.kodnum = '1' and İsim='y'"));
    expr.matches([&asked](const QString& name, bool* found) {
        asked << name;
        *found = true;
        return QVariant(name == QStringLiteral("Kitap Adı")        ? QStringLiteral("x")
                        : name == QStringLiteral("kodlist.kodnum") ? QStringLiteral("1")
                                                                   : QStringLiteral("y"));
    });
    EXPECT_EQ(asked,
              (QStringList{QStringLiteral("Kitap Adı"), QStringLiteral("kodlist.kodnum"), QStringLiteral("İsim")}));
}

} // namespace
