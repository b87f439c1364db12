/*
 * Restores the program's data from a backup archive and keeps the start-up restore request in the
 * registry. The archive is unpacked into a temporary folder under the home folder, with its nested
 * photo archive unpacked into a Foto subfolder. Its database is checked before anything current is
 * touched. Then the live database is set aside under the old name, the new one moved in, and the
 * other files and photos follow.
 */
#include "backup/geriyukleme.h"

#include "backup/yedekleme.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/yenidenbaslatma.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace yedek {

namespace {

const auto hive = core::Hive::CurrentUser;
const QString veritabaniAdi = QStringLiteral("tarvexroduzaviv.mdb");
const QString eskiAdi = QStringLiteral("tarvexroduzaviv_old.mdb");

// Renames over whatever stands under the target name, in one step.
bool yerineTasi(const QString& kaynak, const QString& hedef) {
    return std::rename(QFile::encodeName(kaynak).constData(), QFile::encodeName(hedef).constData()) == 0;
}

// Moves the regular files of one folder into another, except the names given.
void dosyalariTasi(const QString& kaynak, const QString& hedef, const QStringList& haric) {
    const QFileInfoList dosyalar = QDir(kaynak).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& f : dosyalar) {
        if (haric.contains(f.fileName()) || f.isSymLink()) continue;
        yerineTasi(f.absoluteFilePath(), QDir(hedef).filePath(f.fileName()));
    }
}

} // namespace

// The folder and file sit under the same request key as the count, so geriYuklemeIstegiSil removes
// all three together.
void geriYuklemeIstegiYaz(int sayi, const QString& klasor, const QString& dosya) {
    core::istekYaz(core::Istek::GeriYukleme, sayi);
    core::regYaz(hive, core::istekAnahtari(), QStringLiteral("BackUpPath"), klasor);
    core::regYaz(hive, core::istekAnahtari(), QStringLiteral("BackUpFile"), dosya);
}

void geriYuklemeIstegiSil() {
    core::istekSil(core::Istek::GeriYukleme);
    core::regSil(hive, core::istekAnahtari(), QStringLiteral("BackUpPath"));
    core::regSil(hive, core::istekAnahtari(), QStringLiteral("BackUpFile"));
}

// Example: "C:\Yedek\" and "a.zip" give "C:\Yedek\/a.zip", then "C:/Yedek//a.zip", then
// "C:/Yedek/a.zip".
QString arsivYolu(const QString& klasor, const QString& dosya) {
    QString yol = klasor + u'/' + dosya;
    yol.replace(u'\\', u'/');
    while (yol.contains(QStringLiteral("//")))
        yol.replace(QStringLiteral("//"), QStringLiteral("/"));
    return yol;
}

bool yedektenDon(const QString& klasor, const QString& dosya) {
    const QString arsiv = arsivYolu(klasor, dosya);
    if (!QFileInfo(arsiv).isFile()) return false;
    const QString veri = core::Installation::dataDir();
    // The temporary folder and anything left in it go when gecici leaves scope, on every return
    // below.
    QTemporaryDir gecici(QDir(core::Installation::homeDir()).filePath(QStringLiteral("geriyukleme-XXXXXX")));
    if (!gecici.isValid()) return false;
    const QString ara = gecici.path();

    // 1. Everything comes out into the new folder first.
    if (!zipAc(arsiv, ara)) return false;
    const QString fotoArsivi = QDir(ara).filePath(fotoArsivAdi);
    const QString araFoto = QDir(ara).filePath(QStringLiteral("Foto"));
    if (QFileInfo(fotoArsivi).isFile()) {
        if (!QDir().mkdir(araFoto) || !zipAc(fotoArsivi, araFoto)) return false;
    }
    // 2. Its database must be a whole database of this program.
    const QString yeniVeritabani = QDir(ara).filePath(veritabaniAdi);
    try {
        // A DbError here rejects the archive while the current data is still untouched.
        db::Connection::checkFile(yeniVeritabani, core::Installation::databasePassword());
    } catch (const db::DbError&) {
        return false;
    }
    // 3. The current database is released and set aside; a log it could not fold back stops the restore.
    db::Connection::closeAll();
    const QString veritabani = QDir(veri).filePath(veritabaniAdi);
    const QString gunluk = veritabani + QStringLiteral("-wal");
    // A non-empty log still holds changes not in the database file, and replacing the file would
    // lose them.
    if (QFileInfo(gunluk).size() > 0) return false;
    QFile::remove(gunluk);
    QFile::remove(veritabani + QStringLiteral("-shm"));
    const QString eski = QDir(veri).filePath(eskiAdi);
    const bool eskiVar = QFileInfo::exists(veritabani);
    if (eskiVar) {
        QFile::remove(eski);
        if (!yerineTasi(veritabani, eski)) return false;
    }
    // If the new database cannot be moved in, the set-aside one is put back so the data folder
    // still has a database.
    if (!yerineTasi(yeniVeritabani, veritabani)) {
        if (eskiVar) yerineTasi(eski, veritabani);
        return false;
    }
    // 4. The other files and the photos; then the old database goes.
    QStringList haric = disindaKalanlar();
    // Keeps the nested photo archive and a stray old database out of the data folder.
    haric << fotoArsivAdi << eskiAdi;
    dosyalariTasi(ara, veri, haric);
    if (QFileInfo(araFoto).isDir()) {
        QDir().mkpath(core::Installation::photoDir());
        dosyalariTasi(araFoto, core::Installation::photoDir(), {});
    }
    // The old database is removed only after everything else has been moved.
    QFile::remove(eski);
    return true;
}

} // namespace yedek
