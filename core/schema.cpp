#include "core/schema.h"

#include "core/installation.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace core {

namespace {

// Columns that the upgrade steps and the windows' column steps add carry exactly the definitions of those
// steps, so that an upgraded file and a new one agree. Texts that record a user by name hold 30 characters.
const char* const ddl[] = {
    // kitap: one row per book title. barkod is the 13-character book number; sabit, fotokopi and vip restrict
    // lending; isaretli is the operation basket, silinecek the bulk-delete mark (0, 1 listed, 2 not deletable).
    "CREATE TABLE kitap ("
    "id COUNTER PRIMARY KEY, "
    "barkod varchar(13), "
    "adi varchar(255), "
    "isbn varchar(30), "
    "yazari varchar(255), "
    "yayinevi varchar(255), "
    "turu varchar(255), "
    "dolap varchar(255), "
    "basim varchar(50), "
    "demirbas varchar(20), "
    "aciklama memo, "
    "adet long, "
    "sayfa long, "
    "sabit YESNO, "
    "fotokopi YESNO, "
    "vip YESNO, "
    "olusturan varchar(30), "
    "kayittar date, "
    "isaretli YESNO, "
    "silindi YESNO, "
    "silen varchar(30), "
    "silinme date, "
    "silinecek byte default 0)",

    // kodlist: one row per physical copy of a title (kitapId). kodnum is the copy code; odunc and gelecek the
    // open loan and its due date; kayip, yipranmis lost and worn; sayimlistesi seen in the stock count; gecici
    // removed during an edit of the title. fotokopi, vip and sabit exist here but nothing uses them.
    "CREATE TABLE kodlist ("
    "id COUNTER PRIMARY KEY, "
    "kitapId long, "
    "kodnum VARCHAR(50), "
    "odunc YESNO, "
    "gelecek date, "
    "kayip YESNO, "
    "yipranmis YESNO, "
    "fotokopi YESNO, "
    "vip YESNO, "
    "sabit YESNO, "
    "sayimlistesi YESNO, "
    "gecici YESNO, "
    "silindi YESNO, "
    "silen varchar(30), "
    "silinme date)",

    // sira: the number counters, the last number issued; elekodu 0 book numbers, 1 inventory numbers.
    // The book window adds the two rows.
    "CREATE TABLE sira ("
    "sira long, "
    "elekodu integer)",

    // uye: one row per member. numara is the member number, tckimlik the national identity number; the
    // contact columns are fixed-width; ad2, soyadi2, numara2 keep the values before the last edit; borcu is
    // the debt in TL; profilId the lending profile (0 the general settings); arsiv archived; sinifatladi
    // promoted in the running class promotion; isaretli and silinecek as in kitap.
    "CREATE TABLE uye ("
    "id COUNTER PRIMARY KEY, "
    "numara varchar(13), "
    "tckimlik varchar(11), "
    "ad varchar(30), "
    "soyadi varchar(30), "
    "sinif varchar(10), "
    "bayan YESNO, "
    "bitis date, "
    "suresiz YESNO, "
    "aktif YESNO, "
    "vip YESNO, "
    "bloke YESNO, "
    "borcu double, "
    "telefon char(15), "
    "eposta char(30), "
    "adres char, "
    "profilId integer, "
    "isaretli YESNO, "
    "arsiv YESNO, "
    "sinifatladi YESNO, "
    "silinecek byte default 0, "
    "olusturan varchar(30), "
    "kayittar date, "
    "ad2 varchar(30), "
    "soyadi2 varchar(30), "
    "numara2 varchar(13), "
    "silindi YESNO, "
    "silen varchar(30), "
    "silinme date, "
    "fotograf varchar(255))",

    // uyeprofil: lending profiles: loan days (gun), daily late fee (gecikme), books at a time (sayi, 0 the
    // general limit). silen holds the id of the user who last saved the profile.
    "CREATE TABLE uyeprofil ("
    "id COUNTER PRIMARY KEY,"
    "profil varchar(15),"
    "gun integer,"
    "gecikme double,"
    "sayi integer,"
    "silindi YESNO,"
    "kapali YESNO,"
    "silen integer,"
    "silinme date)",

    // odunc: one row per loan of one copy to one member; open while geldi is false. veren and alan name the
    // users who lent and took back ("Geri:" and a name after an undone return).
    "CREATE TABLE odunc ("
    "id COUNTER PRIMARY KEY, "
    "kodlistId long, "
    "uyeId long, "
    "verilis date, "
    "gelecek date, "
    "geldi YESNO, "
    "alinma date, "
    "veren varchar(30), "
    "alan varchar(35))",

    // tbOduncLog: one row per loan cancelled at the loan desk.
    "CREATE TABLE tbOduncLog("
    "id COUNTER PRIMARY KEY,"
    "kodlistid int,"
    "uyeid int,"
    "tarih datetime,"
    "userid int)",

    // kasa: one row per cash movement; girdi is "Girdi" for collections and refunds, "Çıktı" for a reset.
    "CREATE TABLE kasa ("
    "id COUNTER PRIMARY KEY, "
    "miktar currency, "
    "girdi varchar(10), "
    "tahsileden varchar(30), "
    "tarih date, "
    "bilgi varchar(255))",

    // tbuser: program users. sifre is the MD5 hex of the password, yetkiler one "1"/"0" per right and a final
    // "0"; adi2 and username2 keep the values before the last edit and are as wide as adi and username.
    "CREATE TABLE tbuser ("
    "id COUNTER PRIMARY KEY, "
    "adi varchar(40), "
    "username varchar(15), "
    "sifre varchar(32), "
    "yonetici YESNO, "
    "bloke YESNO, "
    "yetkiler varchar(11), "
    "olusturan varchar(30), "
    "kayittar datetime, "
    "silindi YESNO, "
    "silen varchar(30), "
    "silinme date, "
    "adi2 char(40), "
    "username2 char(15))",

    // ayarlar: the library-wide settings, one row per setting by position; left empty here so that the
    // first start fills it as for a new database.
    "CREATE TABLE ayarlar ("
    "ayaradi VARCHAR(100), "
    "ayar varchar(255))",

    // tbSMSAyar: the SMS provider account, one row used.
    "CREATE TABLE tbSMSAyar("
    "id COUNTER PRIMARY KEY,"
    "kno varchar(50),"
    "username varchar(50),"
    "sifre varchar(255),"
    "org varchar(50))",

    // tbSMSSablon: SMS text templates.
    "CREATE TABLE tbSMSSablon("
    "id COUNTER PRIMARY KEY,"
    "sablonadi varchar(100),"
    "metin memo,"
    "silindi YESNO,"
    "gizli YESNO,"
    "smsKOD varchar(10))",

    // Lookups: a book by number or title, the copies of a title and a copy by code, a member by number or
    // identity number, the loans of a copy or a member, loans by lend, due and return date; the loans counted per
    // copy or member from an index alone (the statistics, the top readers).
    "CREATE INDEX ixKitapBarkod ON kitap (barkod)",
    "CREATE INDEX ixKitapAdi ON kitap (adi)",
    "CREATE INDEX ixKodlistKitapId ON kodlist (kitapId)",
    "CREATE INDEX ixKodlistKodnum ON kodlist (kodnum)",
    "CREATE INDEX ixUyeNumara ON uye (numara)",
    "CREATE INDEX ixUyeTckimlik ON uye (tckimlik)",
    "CREATE INDEX ixOduncKodlistId ON odunc (kodlistId)",
    "CREATE INDEX ixOduncUyeId ON odunc (uyeId)",
    "CREATE INDEX ixOduncVerilis ON odunc (verilis)",
    "CREATE INDEX ixOduncGelecek ON odunc (gelecek)",
    "CREATE INDEX ixOduncAlinma ON odunc (alinma)",
    "CREATE INDEX ixOduncKodlistAlinma ON odunc (kodlistId, alinma)",
    "CREATE INDEX ixOduncUyeKodlist ON odunc (uyeId, kodlistId, alinma, geldi)",
    "CREATE INDEX ixOduncKodlistVerilis ON odunc (kodlistId, verilis, alinma, geldi, uyeId)",
};

void dosyayiSil(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    QFile::remove(path + QStringLiteral("-journal"));
}

// Gives a file its new name in one step, never over an existing file.
bool yeniAdVer(const QString& eski, const QString& yeni) {
    const QByteArray e = QFile::encodeName(eski), y = QFile::encodeName(yeni);
    if (::renameat2(AT_FDCWD, e.constData(), AT_FDCWD, y.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that kind of rename: a second name, then the first one removed.
    if (::link(e.constData(), y.constData()) != 0) return false;
    ::unlink(e.constData());
    return true;
}

// Writes the folder's entries to the disk, so that a renamed file stays renamed after a power cut.
void klasoruDiskeYaz(const QString& klasor) {
    const int fd = ::open(QFile::encodeName(klasor).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QStringList Schema::statements() {
    QStringList list;
    for (const char* statement : ddl)
        list << QString::fromUtf8(statement);
    return list;
}

void Schema::createDatabase(const QString& path, const QString& password) {
    if (QFileInfo::exists(path)) throw db::DbError(QStringLiteral("Database '%1' already exists.").arg(path));
    // The database is made in a file of its own beside the target and takes the target's name only when it is
    // complete: a creation cut short (a full disk, a killed program) leaves no half-made database that a later
    // start would take for a current one. A file of an earlier creation cut short is ours to replace.
    const QString gecici = path + QStringLiteral(".yeni");
    dosyayiSil(gecici);
    try {
        db::Connection::createDatabase(gecici, password);
        db::Connection cn;
        cn.open(baglantiCumlesi(gecici, password));
        {
            db::Transaction tx(cn);
            for (const QString& statement : statements())
                cn.execute(statement);
            tx.commit();
        }
        // Everything into the one file, so that the name given below is the whole database; a disk too full for
        // that fails here, with the reason.
        cn.database()->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        cn.close();
        db::Connection::closeAll();
        if (QFileInfo::exists(gecici + QStringLiteral("-wal")))
            throw db::DbError(QStringLiteral("Could not create '%1': the file could not be completed.").arg(path));
        if (!yeniAdVer(gecici, path))
            throw db::DbError(
                QStringLiteral("Could not create '%1': %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    } catch (...) {
        db::Connection::closeAll();
        dosyayiSil(gecici);
        throw;
    }
    klasoruDiskeYaz(QFileInfo(path).absolutePath());
}

bool Schema::ensureDatabase() {
    const QString path = Installation::databasePath();
    if (path.isEmpty() || QFileInfo::exists(path)) return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    createDatabase(path, Installation::databasePassword());
    return true;
}

} // namespace core
