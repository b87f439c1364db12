#pragma once
// Database maintenance without a window: the purge of soft-deleted rows behind a marker row, and the
// compaction of the database file.
#include <QString>

namespace yedek {

// The marker: 20 hyphens in silen of a deleted row that is never purged.
inline const QString bakimIsareti = QString(20, u'-');

// Purges one of kitap, kodlist and uye (any other name is refused): adds a marker row (deleted, today), checks
// that it is the newest row, and deletes the deleted rows whose silen is not the marker (a Null silen stays),
// all in one transaction. Answers whether the purge was done; on failure nothing changed.
bool kayitTemizle(const QString& tablo);

// The compaction's temporary file in the data folder.
inline const QString sikistirmaDosyasi = QStringLiteral("tarvexroduzavivx.mdb");
// Compacts the database file dbAdi of the data folder: writes tarvexroduzavivx.mdb (a leftover removed first),
// checks that it opens with the password and passes quick_check, releases every connection and renames it over
// the database. On any failure the database stays as it was and the answer is false.
bool veritabaniniSikistir(const QString& dbAdi);

} // namespace yedek
