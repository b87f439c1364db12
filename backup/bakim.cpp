/*
 * Runs two database maintenance jobs without a window. kayitTemizle opens its own connection and
 * writes a marker row inside one transaction. It then reads the newest row through a read-only
 * cursor to confirm it is that marker, and only then deletes the other soft-deleted rows and
 * commits. veritabaniniSikistir writes a compacted copy through a connection that is closed before
 * the copy is checked, then releases every connection so a rename can put the copy in place of the
 * database. Each failure path of the compaction removes the temporary file and its side files.
 */
#include "backup/bakim.h"

#include "core/installation.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace yedek {

bool kayitTemizle(const QString& tablo) {
    // The table name is pasted into the SQL text, so only these three names are accepted; any
    // other name returns false before a connection opens.
    static const QStringList tablolar = {QStringLiteral("kitap"), QStringLiteral("kodlist"), QStringLiteral("uye")};
    if (!tablolar.contains(tablo)) return false;
    try {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Transaction islem(cn);
        cn.execute(QStringLiteral("insert into ") + tablo + QStringLiteral(" (silen,silindi,silinme) values (?,true,?)"),
                   {bakimIsareti, platform::Clock::today()});
        bool isaretEnYeni = false;
        {
            db::Recordset rs;
            rs.open(QStringLiteral("select  top 1 * from ") + tablo + QStringLiteral(" order by id desc"), cn,
                    db::CursorType::Keyset, db::LockType::ReadOnly);
            // The purge goes on only if the newest id is the marker just written: a newest row
            // with silindi false, or with any other silen, stops it before the delete runs.
            isaretEnYeni = !rs.eof() && rs.value(QStringLiteral("silindi")).toBool() &&
                           rs.value(QStringLiteral("silen")).toString() == bakimIsareti;
            rs.close();
        }
        if (!isaretEnYeni) return false; // rolled back
        // The marker row written above survives this delete because its silen equals bakimIsareti,
        // so each purge leaves one more marker behind.
        cn.execute(QStringLiteral("delete from ") + tablo + QStringLiteral(" where silindi=true and silen<>?"),
                   {bakimIsareti});
        islem.commit();
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

bool veritabaniniSikistir(const QString& dbAdi) {
    const QDir veri(core::Installation::dataDir());
    const QString hedef = veri.filePath(sikistirmaDosyasi);
    const QString veritabani = veri.filePath(dbAdi);
    // Clears the temporary file and the side files a database engine may keep beside it. It runs
    // before the compaction and after every failure.
    auto artiklariSil = [&hedef] {
        for (const char* ek : {"", "-wal", "-shm", "-journal"})
            QFile::remove(hedef + QString::fromLatin1(ek));
    };
    artiklariSil();
    // If the leftover could not be removed, or the named database is not a regular file, nothing
    // is attempted.
    if (QFileInfo::exists(hedef) || !QFileInfo(veritabani).isFile()) return false;
    try {
        {
            db::Connection cn;
            cn.open(core::baglantiCumlesi());
            cn.compactInto(hedef);
        }
        db::Connection::checkFile(hedef, core::Installation::databasePassword());
    } catch (const db::DbError&) {
        artiklariSil();
        return false;
    }
    // Every connection is released before the log check and the rename, so no open handle holds
    // the files that are about to be replaced.
    db::Connection::closeAll();
    // A log the database could not fold back would be read into the compacted file: stop.
    if (QFileInfo(veritabani + QStringLiteral("-wal")).size() > 0) {
        artiklariSil();
        return false;
    }
    QFile::remove(veritabani + QStringLiteral("-wal"));
    QFile::remove(veritabani + QStringLiteral("-shm"));
    // A nonzero result from std::rename leaves the database file as it was; only the temporary
    // files are cleared.
    if (std::rename(QFile::encodeName(hedef).constData(), QFile::encodeName(veritabani).constData()) != 0) {
        artiklariSil();
        return false;
    }
    return true;
}

} // namespace yedek
