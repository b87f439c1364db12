#pragma once
// Plain pieces of the start-up and shut-down roads: the home folder, the supplied database, the one-time
// backup, the single-instance lock, the database-maintenance reminder, and the call points of the backup
// subsystem.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLockFile;

namespace anapencere {

// Sets up the installation named by the arguments (--home DIR, TARVEX_HOME, or the default home folder).
void kurulumHazirla(const QStringList& arguments);
// Creates the supplied database when it is missing, then checks that it opens with the installation's password
// and that its first tables read. Returns an empty text on success, else the message to show (naming the file);
// nothing is written into a file that fails.
QString veritabaniOlustur();
// Both, then the thirteen schema-upgrade steps (the first start of a program that needs a current database
// without its main window: tests, tools).
QString veritabaniHazirla(const QStringList& arguments);

// The routines of the backup subsystem that the main window calls. Empty until that subsystem registers them;
// an empty routine is passed over.
struct YedekRutinleri {
    // One backup set: target folder (empty: the backup folder of the backup settings), success flag (written),
    // made before maintenance, archive name, automatic.
    std::function<void(const QString& klasor, bool& basarili, bool bakimOncesi, const QString& ad, bool otomatik)>
        yedekle;
    // The scheduled backup on exit.
    std::function<void()> cikisYedegi;
};
YedekRutinleri& yedekRutinleri();

// The one-time backup of an older version's data is due: "BackupQuery" is empty and "news" is not.
bool tekSeferlikYedekGerekli();
// The archive name of the one-time backup.
inline const QString tekSeferlikYedekAdi = QStringLiteral("TXRoduzaviv150OncesiYedek");
// Makes the one-time backup with the backup subsystem's routine and writes "BackupQuery" = "Yes" whatever its
// outcome. Without that routine nothing is made or written (the backup is made once the routine exists).
// Answers whether the routine ran.
bool tekSeferlikYedekAl();

// The single-instance lock: "tarvexroduzaviv.lock" in the data folder.
QString kilitDosyasi();
// Takes the lock, waiting up to beklemeMs for an instance that is still ending (0: one try). Nullptr when
// another running instance holds it. A lock left by a program that no longer runs is taken over. Nullptr too
// when the lock cannot be written (or a lock whose program is gone cannot be removed); then hata, when given,
// gets the message that says so and names the folder.
std::unique_ptr<QLockFile> tekOrnekKilidi(int beklemeMs, QString* hata = nullptr);

// The day number of a date: days since 30 December 1899.
int gunNumarasi(const QDate& tarih);
// The database-maintenance reminder of the load: sets "Repair" and "Next Repair" under "Yedekleme" when never
// set, and reminds (information box, then "Next Repair" raised by 10) when the last backup lies more than
// "Next Repair" days after the last maintenance. Answers whether it reminded.
bool bakimHatirlatmasi(const QDate& bugun);
// The reminder's text.
QString bakimHatirlatmaMetni();

} // namespace anapencere
