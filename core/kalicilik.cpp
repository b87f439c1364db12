/*
 * Thin wrappers that give the program's registry values, INI entries and text files one interface
 * over platform::Registry, platform::IniFile and platform::TextFile. Reads turn type mismatches
 * and failures into the empty text, 0 or "Null", and writes discard any result.
 */
#include "core/kalicilik.h"

#include "platform/files/textfile.h"
#include "platform/ini/inifile.h"

namespace core {

QString regKok;

QString regOku(Hive hive, const QString& anahtar, const QString& degerAdi) {
    const platform::Registry::Value value = platform::Registry::read(hive, anahtar, degerAdi);
    if (value.type != platform::Registry::Type::Text) return QString();
    // The text is cut at its first zero character, so "abc\0def" gives "abc"; a text without one
    // is returned whole.
    const qsizetype zero = value.text.indexOf(QChar(u'\0'));
    return zero < 0 ? value.text : value.text.left(zero);
}

void regYaz(Hive hive, const QString& anahtar, const QString& degerAdi, const QString& metin) {
    // A registry text holds what the ANSI code page can: other characters come back as "?".
    platform::Registry::writeText(hive, anahtar, degerAdi, platform::IniFile::decode(platform::IniFile::encode(metin)));
}

qint32 regSayiOku(Hive hive, const QString& anahtar, const QString& degerAdi) {
    const platform::Registry::Value value = platform::Registry::read(hive, anahtar, degerAdi);
    // A text value gives 0 even when it holds digits; it is not parsed.
    return value.type == platform::Registry::Type::Number ? value.number : 0;
}

void regSayiYaz(Hive hive, const QString& anahtar, const QString& degerAdi, qint32 sayi) {
    platform::Registry::writeNumber(hive, anahtar, degerAdi, sayi);
}

void regSil(Hive hive, const QString& anahtar, const QString& degerAdi) {
    platform::Registry::deleteValue(hive, anahtar, degerAdi);
}

QString iniOku(const QString& bolum, const QString& anahtar, const QString& dosya) {
    return platform::IniFile::readString(dosya, bolum, anahtar);
}

void iniYaz(const QString& bolum, const QString& anahtar, const QString& deger, const QString& dosya) {
    platform::IniFile::writeString(dosya, bolum, anahtar, deger);
}

void dosyaYaz(const QString& metin, const QString& dosya) {
    // Only U+0020 is trimmed, not tabs or line breaks, so "  a\t " keeps "a\t"; all-blank text
    // writes just CR LF.
    qsizetype begin = 0;
    qsizetype end = metin.size();
    while (begin < end && metin[begin] == u' ')
        ++begin;
    while (end > begin && metin[end - 1] == u' ')
        --end;
    platform::TextFile::write(dosya, metin.mid(begin, end - begin) + QStringLiteral("\r\n"));
}

QString dosyaOku(const QString& dosya) {
    // An unreadable file and a file whose content is exactly "Null" look the same to callers.
    return platform::TextFile::read(dosya).value_or(QStringLiteral("Null"));
}

} // namespace core
