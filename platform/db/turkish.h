#pragma once
// Turkish text rules of the database: case-insensitive comparison in Turkish alphabetical order
// (dotted/dotless i kept apart), case mapping and LIKE matching.
#include <QString>
#include <QStringView>

namespace db::turkish {

// Case-insensitive Turkish order: negative, 0 or positive. "ali" == "ALİ", "ı" == "I", "i" != "ı".
int compare(QStringView a, QStringView b);
// The same order over UTF-8 bytes, for the SQLite collation (table driven, no allocation).
int compareUtf8(const char* a, int na, const char* b, int nb);

QString upper(QStringView text);
QString lower(QStringView text);

// SQL LIKE as Jet sends it through ADO: % any run, _ one character, [abc] [a-z] [!abc] a character list;
// letters compare without case by Turkish rules. When escape is not null, it quotes the next character.
bool like(QStringView text, QStringView pattern, QChar escape = QChar());
// The same match over UTF-8 bytes, for the SQLite function (no conversion). An escape of 0 means none.
bool likeUtf8(const char* text, int textLength, const char* pattern, int patternLength, char32_t escape = 0);

} // namespace db::turkish
