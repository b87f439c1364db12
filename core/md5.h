#pragma once
// The MD5 digest (RFC 1321) of a text over its Windows-1254 bytes, as 32 lower-case hexadecimal digits. It guards
// user passwords, names member photos and keeps the twins of registry values; digests stored in older databases
// were made over the same bytes.
#include <QString>

namespace core {

// Prepares the digest; callers run it before the first md5(). The digest needs no tables of its own, so it has
// nothing left to do, and running it again changes nothing.
void md5Hazirla();

// The digest of the text exactly as it stands (nothing trimmed); characters Windows-1254 cannot hold count as "?".
QString md5(const QString& deger);
// The digest of a number's plain decimal text ("1234", "-5").
QString md5(qint64 sayi);

} // namespace core
