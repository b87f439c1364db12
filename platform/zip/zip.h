#pragma once
// Zip archives through libzip: writing an archive from given files under given names, listing an archive's
// entries and extracting them into one folder. Results are libzip's error codes (ZIP_ER_*, 0 for success);
// nothing here shows a box or runs the event loop: the caller's progress routine may.
//
// Extraction never writes outside its folder: every entry is written under its bare name (its last name
// component), entries named "", "." or ".." and folder entries are passed over, and nothing is made a link: a
// file is written beside its target under a temporary name and renamed over it, so a link standing there is
// replaced, never followed.
#include <QList>
#include <QString>
#include <functional>

namespace platform {

class Zip {
public:
    // One file to archive: the file read, and the entry name it is stored under.
    struct Girdi {
        QString kaynak;
        QString ad;
    };
    // One entry of an archive.
    struct Kayit {
        QString ad;         // the name as stored
        quint64 boyut = 0;  // unpacked size
        bool sifreli = false;
        bool klasor = false; // a folder entry (the name ends in "/")
    };

    // The regular, non-hidden files lying directly in the folder (no sub-folders, no links to folders), sorted
    // by name, each stored under its bare name. Empty when the folder cannot be read.
    static QList<Girdi> klasorDosyalari(const QString& klasor);

    // The share done so far, 0 to 1; called by libzip while it writes.
    using Ilerleme = std::function<void(double)>;
    // Writes the archive `yol` holding the files (deflated). An existing file of that name is replaced only
    // once the new archive is complete: libzip writes a temporary file beside it and renames it at the end, so
    // a failure leaves the old file as it was. No files: ZIP_ER_NOENT and nothing written.
    static int arsivle(const QString& yol, const QList<Girdi>& girdiler, const Ilerleme& ilerleme = {});

    // The entries of an archive into kayitlar; answers 0 or the error code.
    static int listele(const QString& yol, QList<Kayit>& kayitlar);

    struct AcmaSecenekleri {
        bool uzerineYaz = true;   // an existing file is replaced; false: it is left and the entry skipped
        bool sadeceSina = false;  // read and check every entry, write nothing
        // Asked for an encrypted entry's password; an empty answer gives up that entry (ZIP_ER_NOPASSWD).
        // Asked again after a wrong password. Without it, encrypted entries fail.
        std::function<QString(const QString& girdi)> sifre;
        // One line per entry handled ("  inflating: ad").
        std::function<void(const QString&)> mesaj;
    };
    // Extracts every entry into the folder, which must exist. Goes on after an entry that fails and answers the
    // first error code met (0 when every entry was written).
    static int ac(const QString& yol, const QString& klasor, const AcmaSecenekleri& secenekler);
    // The same with the default options.
    static int ac(const QString& yol, const QString& klasor);

    // The name an entry is written under: its last name component ("/" and "\" both separate); empty for the
    // names passed over ("", ".", "..").
    static QString guvenliAd(const QString& girdiAdi);
    // libzip's text for an error code.
    static QString hataMetni(int kod);
};

} // namespace platform
