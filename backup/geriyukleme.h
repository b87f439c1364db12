#pragma once
// Restoring a backup set across a restart. The backup window writes the restore request (the "BackUp" request
// of core/yenidenbaslatma with "BackUpPath" and "BackUpFile" beside it); the next start opens the window in its
// restore mode, which runs yedektenDon and deletes the request.
#include <QString>

namespace yedek {

// Writes the request: the number with its twin, then the archive's folder and file name.
void geriYuklemeIstegiYaz(int sayi, const QString& klasor, const QString& dosya);
// Deletes the request's four values.
void geriYuklemeIstegiSil();

// The archive path of a folder and a file name: joined by "/", doubled separators made single.
QString arsivYolu(const QString& klasor, const QString& dosya);

// Restores the archive: extracts it (and its inner photo archive) into a new folder beside data; the database
// that came out must open with the installation's password and pass quick_check. Only then, with every
// connection released, is the current database set aside as tarvexroduzaviv_old.mdb (a leftover of that name
// replaced), the files moved into data and data/Foto, and the old database deleted. Files in data and photos
// the archive does not hold stay. On any failure nothing in data changes and the answer is false.
bool yedektenDon(const QString& klasor, const QString& dosya);

} // namespace yedek
