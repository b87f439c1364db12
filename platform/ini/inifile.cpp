/*
 * Holds the file as a list of text lines and answers each lookup by parsing lines again on demand.
 * findSection finds a header and the next header after it, findKey scans that span, and parseLine
 * classifies one line. Edits replace, insert or remove single lines, so untouched lines keep their
 * text. load and setBytes fill the list, while toBytes and save write it with CR LF. Each static
 * helper wraps one load, one edit and one save.
 */
#include "platform/ini/inifile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {

const char* const codecName = "windows-1254";

// The characters the profile calls skip around names and values (0x1A is the old end-of-file mark).
bool isBlank(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n' || u == u'\v' || u == u'\f' || u == 0x1A;
}

QString trimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// What a line of the file is.
enum class LineKind { Blank, Comment, Section, Key, Other };

struct ParsedLine {
    LineKind kind = LineKind::Blank;
    QString name;      // section name or key, blanks removed
    qsizetype eq = -1; // position of "=" in the raw line, -1 when the key line has none
};

ParsedLine parseLine(const QString& line) {
    ParsedLine parsed;
    const QString text = trimBlanks(line);
    if (text.isEmpty()) return parsed;
    // The header test runs on the trimmed text, so an indented header counts; anything after the
    // first ']' is ignored, so "[A] x" names section A.
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0) {
            // A header without its closing bracket is skipped; the lines after it stay in the section before.
            parsed.kind = LineKind::Other;
            return parsed;
        }
        parsed.kind = LineKind::Section;
        // close - 1 is the length of the name: in "[ Ab ]" close is 5, giving " Ab " and then
        // "Ab".
        parsed.name = trimBlanks(QStringView(text).mid(1, close - 1));
        return parsed;
    }
    if (text.startsWith(u';')) {
        parsed.kind = LineKind::Comment;
        return parsed;
    }
    // Every other non-blank line is a key line. eq is found in the raw line because value() slices
    // the raw line just after it.
    parsed.kind = LineKind::Key;
    parsed.eq = line.indexOf(u'=');
    // A line without "=" uses its whole trimmed text as the key name, so "flag" is key flag with
    // no value.
    parsed.name = parsed.eq < 0 ? text : trimBlanks(QStringView(line).left(parsed.eq));
    return parsed;
}

QString unquote(const QString& value) {
    // Quotes come off only when the same quote character stands at both ends; a single quote
    // character on its own is kept.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

QString treatDefault(const QString& def) {
    qsizetype end = def.size();
    // Only trailing spaces are removed from the default, not tabs or other blanks.
    while (end > 0 && def[end - 1] == u' ')
        --end;
    return def.left(qMin<qsizetype>(end, IniFile::maxValueLength));
}

} // namespace

IniFile::IniFile(const QString& path) : m_path(path) {}

bool IniFile::load() {
    m_lines.clear();
    QFile file(m_path);
    // A missing file leaves the list empty and reports success, so a later save creates the file.
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    setBytes(bytes);
    return true;
}

bool IniFile::save() const {
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = toBytes();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray IniFile::toBytes() const {
    QByteArray out;
    for (const QString& line : m_lines) {
        out += encode(line);
        out += "\r\n";
    }
    return out;
}

void IniFile::setBytes(const QByteArray& bytes) {
    m_lines.clear();
    const QString text = decode(bytes);
    // An empty file gives no lines at all, not one empty line.
    if (text.isEmpty()) return;
    m_lines = text.split(u'\n');
    // Without this, "a\r\nb\r\n" would leave an empty last line that toBytes would write back as
    // an extra CR LF.
    if (text.endsWith(u'\n')) m_lines.removeLast();
    for (QString& line : m_lines) {
        if (line.endsWith(u'\r')) line.chop(1);
    }
}

IniFile::SectionSpan IniFile::findSection(const QString& section) const {
    SectionSpan span;
    const QString wanted = trimBlanks(section);
    if (wanted.isEmpty()) return span;
    // The scan stops at the first header after a match, so of two sections with one name only the
    // first is seen. Its span ends at the next header of any name.
    for (int i = 0; i < m_lines.size(); ++i) {
        const ParsedLine parsed = parseLine(m_lines[i]);
        if (parsed.kind != LineKind::Section) continue;
        if (span.header >= 0) {
            span.end = i;
            return span;
        }
        if (sameName(parsed.name, wanted)) span.header = i;
    }
    // The matched section is the last in the file, so its span runs to the end.
    if (span.header >= 0) span.end = int(m_lines.size());
    return span;
}

int IniFile::findKey(const SectionSpan& span, const QString& key) const {
    const QString wanted = trimBlanks(key);
    if (span.header < 0 || wanted.isEmpty()) return -1;
    // The first key line with the name wins, from just after the header.
    for (int i = span.header + 1; i < span.end; ++i) {
        const ParsedLine parsed = parseLine(m_lines[i]);
        if (parsed.kind == LineKind::Key && sameName(parsed.name, wanted)) return i;
    }
    return -1;
}

QString IniFile::value(const QString& section, const QString& key, const QString& def) const {
    const int line = findKey(findSection(section), key);
    if (line < 0) return treatDefault(def);
    const ParsedLine parsed = parseLine(m_lines[line]);
    if (parsed.eq < 0) return treatDefault(def);
    // The value is the raw text after the first "=": for k = " a ", blanks are trimmed first, then
    // the quotes are removed, giving " a ".
    const QString value = unquote(trimBlanks(QStringView(m_lines[line]).mid(parsed.eq + 1)));
    return value.left(maxValueLength);
}

bool IniFile::contains(const QString& section, const QString& key) const {
    return findKey(findSection(section), key) >= 0;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    const QString sectionName = trimBlanks(section);
    const QString keyName = trimBlanks(key);
    if (sectionName.isEmpty() || keyName.isEmpty()) return;
    const QString text = trimBlanks(value);
    const SectionSpan span = findSection(sectionName);
    if (span.header < 0) {
        // A missing section is appended at the end together with its key, with no blank line
        // before it.
        m_lines << u'[' + sectionName + u']' << keyName + u'=' + text;
        return;
    }
    const int line = findKey(span, keyName);
    if (line >= 0) {
        // Keep the key as the file spells it.
        m_lines[line] = parseLine(m_lines[line]).name + u'=' + text;
        return;
    }
    int insertAt = span.header + 1;
    // Walking back from the end skips trailing blank lines. With the header at 3, "a=1" at 4 and a
    // blank line at 5, the key goes in at 5; in an empty section it goes just after the header.
    for (int i = span.end - 1; i > span.header; --i) {
        if (parseLine(m_lines[i]).kind != LineKind::Blank) {
            insertAt = i + 1;
            break;
        }
    }
    m_lines.insert(insertAt, keyName + u'=' + text);
}

bool IniFile::remove(const QString& section, const QString& key) {
    const int line = findKey(findSection(section), key);
    if (line < 0) return false;
    m_lines.removeAt(line);
    return true;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList result;
    const SectionSpan span = findSection(section);
    if (span.header < 0) return result;
    for (int i = span.header + 1; i < span.end; ++i) {
        const ParsedLine parsed = parseLine(m_lines[i]);
        if (parsed.kind == LineKind::Key && !parsed.name.isEmpty()) result << parsed.name;
    }
    return result;
}

QStringList IniFile::sections() const {
    QStringList result;
    for (const QString& line : m_lines) {
        const ParsedLine parsed = parseLine(line);
        if (parsed.kind == LineKind::Section) result << parsed.name;
    }
    return result;
}

QString IniFile::readString(const QString& file, const QString& section, const QString& key, const QString& def) {
    IniFile ini(file);
    if (!ini.load()) return treatDefault(def);
    return ini.value(section, key, def);
}

bool IniFile::writeString(const QString& file, const QString& section, const QString& key, const QString& value) {
    // Empty names are refused before loading, so the file is neither read nor rewritten for a call
    // setValue would ignore.
    if (trimBlanks(section).isEmpty() || trimBlanks(key).isEmpty()) return false;
    IniFile ini(file);
    if (!ini.load()) return false;
    ini.setValue(section, key, value);
    return ini.save();
}

bool IniFile::deleteKey(const QString& file, const QString& section, const QString& key) {
    IniFile ini(file);
    if (!ini.load()) return false;
    // A missing key means nothing changed, so the file is not rewritten and the call counts as
    // success.
    if (!ini.remove(section, key)) return true;
    return ini.save();
}

QStringList IniFile::sectionKeys(const QString& file, const QString& section) {
    IniFile ini(file);
    if (!ini.load()) return {};
    return ini.keys(section);
}

QByteArray IniFile::encode(const QString& text) {
    QStringEncoder encoder(codecName);
    QByteArray out = encoder.encode(text);
    if (!encoder.hasError()) return out;
    // Something had no Windows-1254 byte: encode one character at a time and put "?" in its place, as Windows does.
    out.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is encoded as one unit, so a character outside the basic plane becomes
        // a single "?" and not two.
        const qsizetype length = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        // A fresh encoder for each character keeps one failure's error state from marking the next
        // character too.
        QStringEncoder single(codecName);
        const QByteArray bytes = single.encode(QStringView(text).mid(i, length));
        out += single.hasError() ? QByteArray("?") : bytes;
        i += length - 1;
    }
    return out;
}

QString IniFile::decode(const QByteArray& bytes) {
    QStringDecoder decoder(codecName);
    return decoder.decode(bytes);
}

} // namespace platform
