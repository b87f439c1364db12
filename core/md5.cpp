/*
 * Digests text as the lower-case hex MD5 of the bytes that platform::IniFile::encode gives; a
 * number is digested through its decimal text.
 */
#include "core/md5.h"

#include "platform/ini/inifile.h"

#include <QCryptographicHash>

namespace core {

void md5Hazirla() {}

QString md5(const QString& deger) {
    const QByteArray bytes = platform::IniFile::encode(deger);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString md5(qint64 sayi) {
    return md5(QString::number(sayi));
}

} // namespace core
