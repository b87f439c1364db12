#pragma once
// Reader and writer of Windows-style INI files ("[section]" lines and "key=value" lines), kept in Windows-1254
// and read the way the Windows profile-string calls read them:
// - sections and keys are found without regard to case; blanks around section names, keys and values are ignored;
// - a value in matching quotes ('...' or "...") comes back without them;
// - a value comes back with at most maxValueLength characters (the 255-character buffer of the original calls);
// - lines starting with ";" are comments; the first of two sections or keys with the same name wins.
// Writing changes only the line of the key: comments, blank lines, order and other sections stay as they were.
// A missing section is added at the end of the file, a missing key after the last line of its section.
// Files are written with CR LF line ends and replaced in one step (temporary file beside it, then rename).
#include <QString>
#include <QStringList>

namespace platform {

class IniFile {
public:
    // Longest value a read gives back.
    static constexpr int maxValueLength = 254;

    // An empty INI file that will be saved to `path`; call load() to read what is there.
    explicit IniFile(const QString& path);

    QString path() const { return m_path; }

    // Reads the file. A missing file reads as an empty file and succeeds; a file that exists but cannot be read
    // fails and leaves the contents empty.
    bool load();
    // Writes the file in one step. Fails when its folder does not exist or cannot be written.
    bool save() const;

    // The value of `key` in `section`, or `def` when the section or key is missing (or the key line has no "=").
    // Quotes are removed and the text cut as described above; `def` loses its trailing blanks and is cut to the
    // same length, as Windows gives it.
    QString value(const QString& section, const QString& key, const QString& def = QString()) const;
    // Whether the section holds the key (with or without a value).
    bool contains(const QString& section, const QString& key) const;
    // Sets key=value, replacing the key's line or adding the key (and its section) as described above.
    // An empty section or key name does nothing.
    void setValue(const QString& section, const QString& key, const QString& value);
    // Removes the key's line; answers whether there was one.
    bool remove(const QString& section, const QString& key);
    // The keys of a section in the order of the file (as spelt in the file, blanks around them removed).
    QStringList keys(const QString& section) const;
    // The section names in the order of the file.
    QStringList sections() const;

    // The file's contents as they would be written: Windows-1254, CR LF after every line.
    QByteArray toBytes() const;
    // Replaces the contents with the given Windows-1254 bytes (LF or CR LF line ends).
    void setBytes(const QByteArray& bytes);

    // One-call helpers in the manner of the Windows profile-string calls.
    // readString gives `def` (treated as in value()) on every failure.
    static QString readString(const QString& file, const QString& section, const QString& key,
                              const QString& def = QString());
    // Adds or replaces key=value; creates the file when missing (never its folder). Answers whether the file was
    // written; a file that exists but cannot be read is left alone.
    static bool writeString(const QString& file, const QString& section, const QString& key, const QString& value);
    // Removes a key; answers false when the file could not be written (a missing key is no failure).
    static bool deleteKey(const QString& file, const QString& section, const QString& key);
    // The keys of a section; empty on every failure.
    static QStringList sectionKeys(const QString& file, const QString& section);

    // Text conversion of the INI files and other ANSI texts: characters Windows-1254 cannot hold become "?".
    static QByteArray encode(const QString& text);
    static QString decode(const QByteArray& bytes);

private:
    struct SectionSpan {
        int header = -1; // line of "[name]"
        int end = -1;    // one past the section's last line
    };
    SectionSpan findSection(const QString& section) const;
    int findKey(const SectionSpan& span, const QString& key) const;

    QString m_path;
    QStringList m_lines;
};

} // namespace platform
