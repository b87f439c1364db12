/*
 * Reads and writes whole files with the INI file's Windows-1254 conversion. read() loads all bytes
 * with QFile and decodes them, and write() encodes the text into a QSaveFile that replaces the
 * target only on commit.
 */
#include "platform/files/textfile.h"

#include "platform/ini/inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {
// Whole-file texts use the same Windows-1254 conversion as INI files.
QByteArray encode(const QString& text) { return IniFile::encode(text); }
QString decode(const QByteArray& bytes) { return IniFile::decode(bytes); }
} // namespace

std::optional<QString> TextFile::read(const QString& path) {
    if (path.isEmpty() || QFileInfo(path).isDir()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // An error part way through the read gives nothing rather than a partial text.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return decode(bytes);
}

bool TextFile::write(const QString& path, const QString& text) {
    if (path.isEmpty() || QFileInfo(path).isDir()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = encode(text);
    // A short write discards the temporary file, so the old target stays untouched.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace platform
