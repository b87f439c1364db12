#pragma once
// SQL functions, the collation and LIKE registered on every SQLite connection so that the program's
// Jet SQL means on SQLite what it means on Jet.
#include <QString>
#include <QVariant>

struct sqlite3;

namespace db {

// The collation every text column is declared with.
inline constexpr const char* kTurkishCollation = "TR";

// Registers the collation "TR", like() with two and three arguments, and the Jet functions under the
// names the translator gives them: J_IIF, J_ISNULL, J_VAL, J_FORMAT, J_DATE, J_NOW, J_YEAR, J_MONTH,
// J_DAY, J_LEN, J_LEFT, J_RIGHT, J_MID, J_UCASE, J_LCASE, J_TRIM, J_LTRIM, J_RTRIM, J_CAT (the &
// operator: any number of arguments, Null counts as empty) and J_PLUS (the + operator: texts join,
// numbers add, Null gives Null).
void registerJetFunctions(sqlite3* db);

namespace jet {
// VB/Jet Val(): the number at the start of the text; blanks, tabs and line feeds are skipped anywhere.
double val(const QString& text);
// VB/Jet Format() of a value (a date arrives as a QDateTime or as its serial number).
// An invalid (Null) value gives an invalid QVariant.
QVariant format(const QVariant& value, const QString& pattern);
// How Jet turns a value into text for & and for writing a number into a text column.
QString toText(const QVariant& value);
} // namespace jet

} // namespace db
