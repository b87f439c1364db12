#pragma once
// The backup engine: one backup set is a zip archive of the regular files lying directly in the data folder (the
// database entering as a consistent copy, the program's lock and the database's -wal and -shm left out) with an
// inner zip of the member photos, described by a section of BackUp.ini beside it. Also the backup record under
// regKok + "\Yedekleme", the backup folder, the archive name, and the two calls every zip and unzip of the
// subsystem goes through.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

namespace yedek {

// The result of the last zipYap: true when the archive was made.
extern bool zipSonuc;

// The backup record's key: regKok + "\Yedekleme".
QString yedekAnahtari();
// A day as the record keeps it: its serial day number.
qint32 gunNumarasi(const QDate& gun);
QDate gunTarihi(qint32 numara);

// The names of a backup set.
inline const QString fotoArsivAdi = QStringLiteral("TarvexRoduzavivFotoYedek.zip");
inline const QString varsayilanDosyaAdi = QStringLiteral("TarvexRoduzavivYedek");
inline const QString bakimOncesiAdi = QStringLiteral("BakımOncesiYedek");
inline const QString bilgiDosyasi = QStringLiteral("BackUp.ini");
// "<dd_MM_yyyy>-<HH_mm_ss>": the date and time in a dated backup folder's name.
QString klasorZamani(const QDateTime& an);

// Makes one backup set. klasor: the target folder (empty: the backup folder of the record). bakimOncesi: the
// set "BakımOncesiYedek" in a new dated folder under the home folder. ok tells success; on failure the failure
// message was shown. arsivKlasoru, when given, receives the folder that holds the archive.
void yedekle(const QString& klasor, bool& ok, bool bakimOncesi, const QString& ad, bool otomatik,
             QString* arsivKlasoru = nullptr);
// Writes the two archives into the folder (empty: a new pre-maintenance folder under the home folder) and, once
// the data archive is made, the archive's BackUp.ini section. Answers whether the data archive was made.
bool yedekAl(const QString& klasor, const QString& ad, bool otomatik, QString* arsivKlasoru = nullptr);
// The backup folder: "Path", made first when empty; writes the day's section of its BackUp.ini.
QString yedekKlasoru();
// Makes "Yedekler" in the home folder and stores it in "Path".
void yedekKlasoruOlustur();
// "File", or "TarvexRoduzavivYedek" when it is empty.
QString yedekDosyaAdi();
// Makes data/Foto when missing and writes its BackUp.ini (section Photo, key PhotoPath: the file's own path).
void fotoKlasoruHazirla();
void fotoIniYaz();

// Archives every file the pattern matches into the archive (see CGZipFiles); sets zipSonuc. A raised error
// shows the standard error box "ZipFile:<number>". yerine and haric as in CGZipFiles.
void zipYap(const QString& arsiv, const QString& desen, const QHash<QString, QString>& yerine = {},
            const QStringList& haric = {});
// Extracts the archive into the folder, stored folders dropped; true on success. A raised error shows the
// standard error box "UnZip:<number>" and answers false.
bool zipAc(const QString& arsiv, const QString& klasor);

// Bare names of the data folder that never enter a backup nor come out of one: the program's lock and the
// database's -wal, -shm and -journal files.
QStringList disindaKalanlar();

} // namespace yedek
