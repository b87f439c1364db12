/*
 * Builds backup sets. yedekle picks the target folder, a new dated subfolder when "OWrite" is
 * nonzero, and hands off to yedekAl. yedekAl first zips data/Foto into a photo archive placed
 * inside the data folder, then zips the data folder with the database replaced by a snapshot copy
 * and the disindaKalanlar names left out. Both archives go through zipYap, which reports only
 * through the shared flag zipSonuc, so each result must be read before the next zipYap call. The
 * BackUp.ini section follows only a successful data archive.
 */
#include "backup/yedekleme.h"

#include "backup/cgunzipfiles.h"
#include "backup/cgzipfiles.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/ortakislemler.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/jetdate.h"
#include "platform/ui/ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>

namespace yedek {

// Each zipYap overwrites this, so it holds only the outcome of the latest call; yedekAl reads it
// right after each call.
bool zipSonuc = false;

namespace {

const auto hive = core::Hive::CurrentUser;
const QString veritabaniAdi = QStringLiteral("tarvexroduzaviv.mdb");

// Adds exactly one '/' and normalises nothing, so a folder already ending in '/' yields "//".
QString birlestir(const QString& klasor, const QString& ad) {
    return klasor + u'/' + ad;
}

} // namespace

QString yedekAnahtari() {
    return core::regKok + QStringLiteral("\\Yedekleme");
}

// std::floor drops any fractional part of the serial value, so every moment of a day maps to the
// same whole number.
qint32 gunNumarasi(const QDate& gun) {
    return static_cast<qint32>(std::floor(db::toSerial(gun)));
}

QDate gunTarihi(qint32 numara) {
    return db::fromSerial(numara).date();
}

// Uses only digits, '_' and '-' (no ':' or '.' as in the ini's timestamp), so the text can be
// appended to a folder name.
QString klasorZamani(const QDateTime& an) {
    return an.toString(QStringLiteral("dd_MM_yyyy")) + u'-' + an.toString(QStringLiteral("HH_mm_ss"));
}

QStringList disindaKalanlar() {
    return {QStringLiteral("tarvexroduzaviv.lock"), veritabaniAdi + QStringLiteral("-wal"),
            veritabaniAdi + QStringLiteral("-shm"), veritabaniAdi + QStringLiteral("-journal")};
}

// ok starts true and is cleared only after yedekAl answers false, which is also the only case that
// shows the message.
void yedekle(const QString& klasorVerilen, bool& ok, bool bakimOncesi, const QString& ad, bool otomatik,
             QString* arsivKlasoru) {
    fotoKlasoruHazirla();
    // Resolved before the branch, so even a pre-maintenance backup calls yedekKlasoru, which may
    // create the backup folder and writes its day section.
    QString klasor = klasorVerilen.isEmpty() ? yedekKlasoru() : klasorVerilen;
    ok = true;
    if (bakimOncesi) {
        // The empty folder makes yedekAl create the dated pre-maintenance folder; klasor is not
        // used on this path.
        if (yedekAl(QString(), bakimOncesiAdi, otomatik, arsivKlasoru)) return;
    } else {
        // A nonzero "OWrite" gives every backup its own folder; the time text follows "Yedek" with
        // no separator.
        if (core::regSayiOku(hive, yedekAnahtari(), QStringLiteral("OWrite")) != 0) {
            klasor = klasor + QStringLiteral("/Tarvx Rorovuvav Yedek") + klasorZamani(platform::Clock::now());
            QDir().mkdir(klasor);
        }
        // The overwrite mode deletes nothing first: the new archive takes the old one's place only once complete.
        if (yedekAl(klasor.trimmed(), ad, otomatik, arsivKlasoru)) return;
    }
    ok = false;
    platform::Ui::message(core::programBasligi(),
                          QStringLiteral("Yedekleme belirlenmeyen bi nedenden dolayı yapılamadı.\r\n"
                                         "Lütfen yedekleme ayarlarınızı kontrol ediniz veya elle yedekleme yapınız.\r\n"
                                         "Probleminiz devam ederse ürün satıcınızla görüşünüz"),
                          platform::Ui::Ok, platform::Ui::Icon::Critical);
}

bool yedekAl(const QString& klasorVerilen, const QString& ad, bool otomatik, QString* arsivKlasoru) {
    QString klasor = klasorVerilen;
    if (klasor.isEmpty()) {
        klasor = core::Installation::homeDir() + QStringLiteral("/Tarvx Rorovuvav Bakım Öncesi Yedek_") +
                 klasorZamani(platform::Clock::now());
        QDir().mkdir(klasor);
    }
    // Set before any archiving, so the caller learns the folder even when the backup then fails.
    if (arsivKlasoru) *arsivKlasoru = klasor;
    const QDateTime an = platform::Clock::now();
    const QString veri = core::Installation::dataDir();
    const QString fotoArsivi = birlestir(veri, fotoArsivAdi);
    const QString arsiv = birlestir(klasor, ad.trimmed() + QStringLiteral(".zip"));
    bool sonuc = false;

    // The photo archive is written into the data folder so the data archive's "*.*" pattern picks
    // it up as the inner archive.
    zipYap(fotoArsivi, birlestir(core::Installation::photoDir(), QStringLiteral("*.*")));
    if (zipSonuc) {
        // The database enters as a consistent copy taken while it may be open, never as the live file.
        QHash<QString, QString> yerine;
        QTemporaryDir kopyaKlasoru(birlestir(core::Installation::tempDir(), QStringLiteral("yedek-XXXXXX")));
        bool kopyaTamam = kopyaKlasoru.isValid();
        // With no database file, yerine stays empty and the data archive holds only what the
        // folder holds.
        if (kopyaTamam && QFileInfo::exists(core::Installation::databasePath())) {
            const QString kopya = kopyaKlasoru.filePath(veritabaniAdi);
            try {
                db::Connection cn;
                cn.open(core::baglantiCumlesi());
                // yerine maps the database's bare name to this copy, so CGZipFiles is given the
                // copy instead of the live file.
                cn.snapshot(kopya);
                yerine.insert(veritabaniAdi, kopya);
            } catch (const db::DbError&) {
                kopyaTamam = false;
            }
        }
        if (kopyaTamam) {
            QStringList haric = disindaKalanlar();
            zipYap(arsiv, birlestir(veri, QStringLiteral("*.*")), yerine, haric);
            sonuc = zipSonuc;
        } else {
            // Cleared so zipSonuc does not still show the photo archive's success.
            zipSonuc = false;
        }
    }
    // Removed on every path, including when the photo zip failed.
    QFile::remove(fotoArsivi);

    if (sonuc) {
        // The section is written once the archive exists, so it never dates an archive that was not made.
        const QString ini = birlestir(klasor, bilgiDosyasi);
        core::iniYaz(ad, QStringLiteral("Tarih"), an.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")), ini);
        // An empty folder argument is the pre-maintenance case, which takes precedence over
        // otomatik.
        const QString aciklama = klasorVerilen.isEmpty() ? QStringLiteral("Veritabanı bakım öncesi yedeği")
                                 : otomatik              ? QStringLiteral("Otomatik olarak yedeklendi")
                                                         : QStringLiteral("Elle yedekleme yapıldı");
        core::iniYaz(ad, QStringLiteral("Description"), aciklama, ini);
    }
    return sonuc;
}

QString yedekKlasoru() {
    QString klasor = core::regOku(hive, yedekAnahtari(), QStringLiteral("Path")).trimmed();
    if (klasor.isEmpty()) {
        yedekKlasoruOlustur();
        klasor = core::regOku(hive, yedekAnahtari(), QStringLiteral("Path")).trimmed();
    }
    // Every call writes a section named after today's date, holding the folder path, into that
    // folder's BackUp.ini.
    core::iniYaz(platform::Clock::today().toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("Path"), klasor,
                 birlestir(klasor, bilgiDosyasi));
    return klasor;
}

void yedekKlasoruOlustur() {
    const QString klasor = birlestir(core::Installation::homeDir(), QStringLiteral("Yedekler"));
    QDir().mkdir(klasor);
    // mkdir failing on an existing folder is ignored; the path is stored either way.
    core::regYaz(hive, yedekAnahtari(), QStringLiteral("Path"), klasor.trimmed());
}

QString yedekDosyaAdi() {
    const QString ad = core::regOku(hive, yedekAnahtari(), QStringLiteral("File"));
    return ad.isEmpty() ? varsayilanDosyaAdi : ad;
}

void fotoKlasoruHazirla() {
    QDir().mkdir(core::Installation::photoDir());
    fotoIniYaz();
}

void fotoIniYaz() {
    const QString ini = birlestir(core::Installation::photoDir(), bilgiDosyasi);
    // The value written is the ini file's own path.
    core::iniYaz(QStringLiteral("Photo"), QStringLiteral("PhotoPath"), ini, ini);
}

void zipYap(const QString& arsiv, const QString& desen, const QHash<QString, QString>& yerine,
            const QStringList& haric) {
    // Set true first; only a nonzero MakeZipFile or a ZipHatasi clears it.
    zipSonuc = true;
    try {
        CGZipFiles zip;
        zip.ZipFileName = arsiv.trimmed();
        zip.UpdatingZip = false;
        zip.Yerine = yerine;
        zip.Haric = haric;
        zip.AddFile(desen.trimmed());
        if (zip.MakeZipFile() != 0) zipSonuc = false;
    } catch (const ZipHatasi& e) {
        core::hataGoster(QStringLiteral("ZipFile:") + QString::number(e.numara));
        zipSonuc = false;
    }
}

bool zipAc(const QString& arsiv, const QString& klasor) {
    try {
        CGUnzipFiles unzip;
        unzip.ZipFileName = arsiv;
        unzip.ExtractDir = klasor;
        unzip.HonorDirectories = false;
        // An empty return value from Unzip counts as failure only through its nonzero code, not
        // through the flag zipSonuc.
        return unzip.Unzip(QString(), QString()) == 0;
    } catch (const ZipHatasi& e) {
        core::hataGoster(QStringLiteral("UnZip:") + QString::number(e.numara));
        return false;
    }
}

} // namespace yedek
