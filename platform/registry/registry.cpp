/*
 * Keeps registry-style values in one UTF-8 text file. Each key path is a bracketed group line,
 * with local-machine paths prefixed by HKEY_LOCAL_MACHINE, followed by quoted name=value lines
 * holding an escaped text or a dword: hex number. Every public call builds a fresh Store, loads
 * the whole file, finds or edits groups and values by case-insensitive name, and saves the whole
 * file through QSaveFile. No state outlives a call except the path override. groupOf maps a hive
 * and path to a group name, and quote and unquote carry the escaping both ways.
 */
#include "platform/registry/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {

// The static is created on first use; an empty text means the default location is used.
QString& storePathOverride() {
    static QString path;
    return path;
}

const QString machinePrefix = QStringLiteral("HKEY_LOCAL_MACHINE");
const QString dwordPrefix = QStringLiteral("dword:");

struct StoredValue {
    QString name;
    Registry::Type type = Registry::Type::Text;
    QString text;
    qint32 number = 0;
};

struct StoredKey {
    QString group;
    QList<StoredValue> values;
};

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool hasControl(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    }
    return false;
}

// The group of a key, or a null text when the path cannot name a key in the store.
QString groupOf(Registry::Hive hive, const QString& keyPath) {
    // A key path with control characters is refused because, for example, a newline would break
    // the group header line.
    if (hasControl(keyPath)) return QString();
    qsizetype begin = 0;
    qsizetype end = keyPath.size();
    while (begin < end && keyPath[begin] == u'\\')
        ++begin;
    while (end > begin && keyPath[end - 1] == u'\\')
        --end;
    const QString path = keyPath.mid(begin, end - begin);
    // LocalMachine with Software\App gives HKEY_LOCAL_MACHINE\Software\App, and an empty path
    // gives the bare prefix.
    if (hive == Registry::Hive::LocalMachine) return path.isEmpty() ? machinePrefix : machinePrefix + u'\\' + path;
    return path.isEmpty() ? QStringLiteral("") : path; // the root of the current user: an empty, non-null group
}

QString quote(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                out += QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

// Reads a quoted text starting at line[pos] (the opening quote); leaves pos after the closing quote.
bool unquote(const QString& line, qsizetype& pos, QString& out) {
    out.clear();
    if (pos >= line.size() || line[pos] != u'"') return false;
    ++pos;
    while (pos < line.size()) {
        const QChar c = line[pos++];
        if (c == u'"') return true;
        if (c != u'\\') {
            out += c;
            continue;
        }
        // A backslash at the very end of the line leaves the text unterminated.
        if (pos >= line.size()) return false;
        const QChar e = line[pos++];
        switch (e.unicode()) {
        case u'n':
            out += u'\n';
            break;
        case u'r':
            out += u'\r';
            break;
        case u't':
            out += u'\t';
            break;
        case u'u': {
            if (pos + 4 > line.size()) return false;
            bool ok = false;
            const uint code = line.mid(pos, 4).toUInt(&ok, 16);
            if (!ok) return false;
            out += QChar(char16_t(code));
            pos += 4;
            break;
        }
        default:
            out += e; // \\ and \" and anything else stand for the character itself
        }
    }
    // The line ended with no closing quote.
    return false;
}

class Store {
public:
    QList<StoredKey> keys;

    // A missing file is an empty store; a file that exists but cannot be read fails.
    bool load(const QString& path) {
        keys.clear();
        QFile file(path);
        if (!file.exists()) return true;
        if (!file.open(QIODevice::ReadOnly)) return false;
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) return false;
        // The bytes are read as UTF-8, the encoding save writes.
        parse(QString::fromUtf8(bytes));
        return true;
    }

    bool save(const QString& path) const {
        const QFileInfo info(path);
        // The store's folder is created when missing, so the first write works even when no folder
        // exists yet.
        if (!QDir().mkpath(info.absolutePath())) return false;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return false;
        const QByteArray bytes = toText().toUtf8();
        if (file.write(bytes) != bytes.size()) {
            file.cancelWriting();
            return false;
        }
        return file.commit();
    }

    StoredKey* findKey(const QString& group) {
        for (StoredKey& key : keys) {
            if (sameName(key.group, group)) return &key;
        }
        return nullptr;
    }

    // Returns the existing group or appends a new empty one. The reference points into keys, so a
    // later append may move it.
    StoredKey& key(const QString& group) {
        if (StoredKey* found = findKey(group)) return *found;
        keys.append(StoredKey{group, {}});
        return keys.last();
    }

    static StoredValue* findValue(StoredKey& key, const QString& name) {
        for (StoredValue& value : key.values) {
            if (sameName(value.name, name)) return &value;
        }
        return nullptr;
    }

private:
    void parse(const QString& text) {
        StoredKey* current = nullptr;
        const QStringList lines = text.split(u'\n');
        for (const QString& raw : lines) {
            // Lines are trimmed, which also removes a CR before the LF, so indented lines and CR
            // LF files read the same.
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(u';')) continue;
            if (line.startsWith(u'[') && line.endsWith(u']')) {
                // The first group of a name gathers the values of any later group of the same name.
                current = &key(line.mid(1, line.size() - 2));
                continue;
            }
            // Value lines before the first group, and lines not starting with a quoted name, are
            // skipped and lost at the next save.
            if (!current || !line.startsWith(u'"')) continue;
            StoredValue value;
            qsizetype pos = 0;
            if (!unquote(line, pos, value.name)) continue;
            // No blanks may stand before "=": a line like "n" = "v" is skipped.
            if (pos >= line.size() || line[pos] != u'=') continue;
            ++pos;
            if (line.mid(pos).startsWith(dwordPrefix, Qt::CaseInsensitive)) {
                bool ok = false;
                // The number is read as unsigned 32-bit hex and kept as its bit pattern, so
                // dword:ffffffff reads back as -1. A value wider than 32 bits fails and drops the
                // line.
                const uint number = line.mid(pos + dwordPrefix.size()).toUInt(&ok, 16);
                if (!ok) continue;
                value.type = Registry::Type::Number;
                value.number = qint32(number);
            } else {
                // A text value must end exactly at its closing quote; anything after it drops the
                // line.
                if (!unquote(line, pos, value.text) || pos != line.size()) continue;
                value.type = Registry::Type::Text;
            }
            // The first value of a name within a group wins, and later duplicates are dropped.
            if (!findValue(*current, value.name)) current->values.append(value);
        }
    }

    QString toText() const {
        // The file is rebuilt from the parsed data alone, so comments and skipped lines are not
        // kept; only this header comment is written.
        QString out = QStringLiteral("; Tarvex Rorovuvav: values of the program kept per user.\n");
        for (const StoredKey& key : keys) {
            out += QStringLiteral("\n[") + key.group + QStringLiteral("]\n");
            for (const StoredValue& value : key.values) {
                out += quote(value.name) + u'=';
                // Numbers are written as eight hex digits of their unsigned bit pattern, so -1
                // becomes dword:ffffffff, which parse reads back as -1.
                if (value.type == Registry::Type::Number)
                    out += dwordPrefix + QStringLiteral("%1").arg(quint32(value.number), 8, 16, QLatin1Char('0'));
                else
                    out += quote(value.text);
                out += u'\n';
            }
        }
        return out;
    }
};

bool writeValue(Registry::Hive hive, const QString& keyPath, const StoredValue& value) {
    const QString group = groupOf(hive, keyPath);
    if (group.isNull()) return false;
    const QString path = Registry::storePath();
    Store store;
    if (!store.load(path)) return false;
    // key() creates the group when it is new, so writing a value also creates its key.
    StoredKey& key = store.key(group);
    if (StoredValue* existing = Store::findValue(key, value.name)) {
        const QString spelling = existing->name; // keep the name as first written
        *existing = value;
        existing->name = spelling;
    } else {
        key.values.append(value);
    }
    return store.save(path);
}

} // namespace

QString Registry::storePath() {
    // Without an override, the file sits under the platform's generic configuration folder.
    if (!storePathOverride().isEmpty()) return storePathOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tarvex/Rorovuvav.conf");
}

void Registry::setStorePath(const QString& path) {
    storePathOverride() = path;
}

// A bad path, an unreadable file, or a missing group or name each return the Value untouched.
Registry::Value Registry::read(Hive hive, const QString& keyPath, const QString& name) {
    Value result;
    const QString group = groupOf(hive, keyPath);
    if (group.isNull()) return result;
    Store store;
    if (!store.load(storePath())) return result;
    StoredKey* key = store.findKey(group);
    if (!key) return result;
    const StoredValue* value = Store::findValue(*key, name);
    if (!value) return result;
    result.type = value->type;
    // Only the field that matches the stored type is filled.
    if (value->type == Type::Number)
        result.number = value->number;
    else
        result.text = value->text;
    return result;
}

bool Registry::writeText(Hive hive, const QString& keyPath, const QString& name, const QString& text) {
    StoredValue value;
    value.name = name;
    value.type = Type::Text;
    value.text = text;
    return writeValue(hive, keyPath, value);
}

bool Registry::writeNumber(Hive hive, const QString& keyPath, const QString& name, qint32 number) {
    StoredValue value;
    value.name = name;
    value.type = Type::Number;
    value.number = number;
    return writeValue(hive, keyPath, value);
}

bool Registry::deleteValue(Hive hive, const QString& keyPath, const QString& name) {
    const QString group = groupOf(hive, keyPath);
    if (group.isNull()) return false;
    const QString path = storePath();
    Store store;
    if (!store.load(path)) return false;
    StoredKey* key = store.findKey(group);
    if (!key) return false;
    for (qsizetype i = 0; i < key->values.size(); ++i) {
        if (sameName(key->values[i].name, name)) {
            key->values.removeAt(i);
            return store.save(path);
        }
    }
    // A missing value writes nothing and answers false.
    return false;
}

bool Registry::deleteKey(Hive hive, const QString& keyPath) {
    const QString group = groupOf(hive, keyPath);
    // An empty group is the current user's root and the bare prefix is the machine root, so
    // neither may be deleted. A null group from a refused path is also empty and stops here.
    if (group.isEmpty() || group == machinePrefix) return false;
    const QString path = storePath();
    Store store;
    if (!store.load(path)) return false;
    // Subkeys are matched by the group name plus a backslash, so deleting Software\A removes
    // Software\A\B but not Software\AB.
    const QString below = group + u'\\';
    const qsizetype removed = store.keys.removeIf([&](const StoredKey& key) {
        return sameName(key.group, group) || key.group.startsWith(below, Qt::CaseInsensitive);
    });
    // When nothing matched, the file is left alone and the call answers false.
    if (removed == 0) return false;
    return store.save(path);
}

} // namespace platform
