#pragma once
// Values kept outside the database: registry values under a key path (in the per-user store of
// platform::Registry), values in INI files, and whole text files. Texts are kept as the Windows-1254 code page
// holds them. None of these routines reports an error: reads give the empty text (or 0), writes that fail are
// ignored, and dosyaOku gives "Null".
#include "platform/registry/registry.h"

#include <QString>

namespace core {

using Hive = platform::Registry::Hive;

// The key path of the current user's store below which the program keeps its values, "Tarvex\Rorovuvav".
// The start-up sets it before anything reads the registry; callers append "\Settings", "\Open", ...
extern QString regKok;

// The text of a text value, up to its first zero character; the empty text when the key or the value is missing,
// when the value is a number, or when the store cannot be read.
QString regOku(Hive hive, const QString& anahtar, const QString& degerAdi);
// Sets a text value, creating the key path when missing.
void regYaz(Hive hive, const QString& anahtar, const QString& degerAdi, const QString& metin);
// The number of a number value; 0 when the key or the value is missing, when the value is a text, or on failure.
qint32 regSayiOku(Hive hive, const QString& anahtar, const QString& degerAdi);
// Sets a number value, creating the key path when missing.
void regSayiYaz(Hive hive, const QString& anahtar, const QString& degerAdi, qint32 sayi);
// Deletes a value; a missing one is no error.
void regSil(Hive hive, const QString& anahtar, const QString& degerAdi);

// The key's value in the section, at most 254 characters; the empty text when the file, section or key is missing.
QString iniOku(const QString& bolum, const QString& anahtar, const QString& dosya);
// Writes key=value into the section, creating the file and the section as needed.
void iniYaz(const QString& bolum, const QString& anahtar, const QString& deger, const QString& dosya);

// Creates or replaces the file with the text, blanks (U+0020) at both ends removed, followed by CR LF.
void dosyaYaz(const QString& metin, const QString& dosya);
// The whole content of the file, line breaks included; "Null" when it cannot be opened or read. An empty file
// gives the empty text.
QString dosyaOku(const QString& dosya);

} // namespace core
