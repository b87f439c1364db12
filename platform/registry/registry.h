#pragma once
// The per-user store that stands in for the Windows registry: one small file,
// $XDG_CONFIG_HOME/Tarvex/Rorovuvav.conf, in UTF-8. Each key is a group named by its Windows key path; each
// value keeps its type, text or 32-bit number:
//
//     [Tarvex\Rorovuvav\Settings]
//     "news"="v.1.0.0"
//     "girisHakki"=dword:00000032
//
// Keys of the current user are groups under their bare path; keys of the local machine carry the prefix
// "HKEY_LOCAL_MACHINE\". Key paths and value names are found without regard to case, as in the registry, and
// leading and trailing backslashes of a key path do not count. Value names and texts are written in quotes with
// backslash escapes (\\, \", \n, \r, \t, \uXXXX for other control characters), so any text survives.
//
// Every call reads the file and every change writes it again in one step (a temporary file beside it, then a
// rename), so the store is never left half-written. A store that exists but cannot be read is never overwritten.
#include <QString>

namespace platform {

class Registry {
public:
    enum class Hive { CurrentUser, LocalMachine };
    enum class Type { Missing, Text, Number };

    struct Value {
        Type type = Type::Missing;
        QString text;      // the text of a Text value, else empty
        qint32 number = 0; // the number of a Number value, else 0
    };

    // The store file in use: the one given to setStorePath(), else the default path above.
    static QString storePath();
    // Points the store at another file (tests); an empty path goes back to the default.
    static void setStorePath(const QString& path);

    // The value, or a value of type Missing when the store, the key or the value does not exist.
    static Value read(Hive hive, const QString& keyPath, const QString& name);
    // Set a value, creating its key (and the store with its folder) when missing. A value of the other type under
    // the same name is replaced. Answer whether the store was written.
    static bool writeText(Hive hive, const QString& keyPath, const QString& name, const QString& text);
    static bool writeNumber(Hive hive, const QString& keyPath, const QString& name, qint32 number);
    // Removes one value; false when there was none or the store could not be written. The key stays.
    static bool deleteValue(Hive hive, const QString& keyPath, const QString& name);
    // Removes a key with its values and every key below it; false when there was none, when the path names no key
    // (the hive itself), or when the store could not be written.
    static bool deleteKey(Hive hive, const QString& keyPath);
};

} // namespace platform
