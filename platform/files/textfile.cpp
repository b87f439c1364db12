#include "platform/files/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {
const char* const codecName = "windows-1254";

QByteArray encode(const QString& text) {
    QStringEncoder encoder(codecName);
    QByteArray out = encoder.encode(text);
    if (!encoder.hasError()) return out;
    // Something has no Windows-1254 byte: encode one character at a time and put "?" in its place.
    out.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QStringEncoder single(codecName);
        const QByteArray bytes = single.encode(QStringView(text).mid(i, length));
        out += single.hasError() ? QByteArray("?") : bytes;
        i += length - 1;
    }
    return out;
}

QString decode(const QByteArray& bytes) {
    QStringDecoder decoder(codecName);
    return decoder.decode(bytes);
}

} // namespace

std::optional<QString> TextFile::read(const QString& path) {
    if (path.isEmpty() || QFileInfo(path).isDir()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return decode(bytes);
}

bool TextFile::write(const QString& path, const QString& text) {
    if (path.isEmpty() || QFileInfo(path).isDir()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = encode(text);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace platform
