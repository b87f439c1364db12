// Restore: a good archive replaces the database and brings back its photos; an archive without a sound
// database changes nothing; hostile entry names stay inside the data folder.
#include "backup/geriyukleme.h"
#include "platform/db/connection.h"
#include "yedek_ortam.h"

using namespace yedek_test;

namespace {

// Fixture that reads the book names, the database file's bytes and the home folder's entries.
class GeriYukleme : public YedekOrtami {
protected:
    static QStringList kitaplar() {
        QStringList l;
        // sutun returns the first column of every row, in the given order.
        for (const QVariant& v : sutun(QStringLiteral("select adi from kitap order by id")))
            l << v.toString();
        return l;
    }
    // The database file's bytes once every connection has let go of it.
    static QByteArray veritabaniBaytlari() {
        db::Connection::closeAll();
        return oku(core::Installation::databasePath());
    }
    // The entries of the home folder, compared before and after a restore to show that the
    // extraction folder leaves nothing behind.
    static QStringList evdekiler() {
        return QDir(core::Installation::homeDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
};

} // namespace

TEST_F(GeriYukleme, AGoodArchiveReplacesTheDatabaseAndKeepsNewerFiles) {
    calistir(QStringLiteral("insert into kitap (adi,silindi) values ('Yedekte',false)"));
    yaz(veri() + QStringLiteral("/Foto/eski.jpg"), "eski foto");
    yaz(veri() + QStringLiteral("/ek1.ini"), "yedekteki");
    const QString klasor = ev() + QStringLiteral("/y");
    QDir().mkpath(klasor);
    bool ok = false;
    // The backup holds 'Yedekte', eski.jpg and ek1.ini with the text "yedekteki".
    yedek::yedekle(klasor, ok, false, QStringLiteral("Ad"), false);
    ASSERT_TRUE(ok);

    // After the backup: a new row, a photo removed, a photo added, ek1.ini changed, and two new
    // files.
    calistir(QStringLiteral("insert into kitap (adi,silindi) values ('Sonradan',false)"));
    QFile::remove(veri() + QStringLiteral("/Foto/eski.jpg"));
    yaz(veri() + QStringLiteral("/Foto/yeni.jpg"), "yeni foto");
    yaz(veri() + QStringLiteral("/ek1.ini"), "sonraki");
    yaz(veri() + QStringLiteral("/sonradan.txt"), "kalir");
    yaz(veri() + QStringLiteral("/tarvexroduzaviv_old.mdb"), "artik");
    const QStringList evOnce = evdekiler();

    // A folder path that ends in "//" is still accepted.
    ASSERT_TRUE(yedek::yedektenDon(klasor + QStringLiteral("//"), QStringLiteral("Ad.zip")));
    EXPECT_EQ(kitaplar(), QStringList({"Yedekte"}));
    // The archive brings back its own files; files it does not hold, such as yeni.jpg and
    // sonradan.txt, are kept.
    EXPECT_EQ(oku(veri() + QStringLiteral("/Foto/eski.jpg")), "eski foto");
    EXPECT_EQ(oku(veri() + QStringLiteral("/Foto/yeni.jpg")), "yeni foto");
    EXPECT_EQ(oku(veri() + QStringLiteral("/ek1.ini")), "yedekteki");
    EXPECT_EQ(oku(veri() + QStringLiteral("/sonradan.txt")), "kalir");
    // After the restore, neither the old database copy nor the photo archive is left in the data
    // folder.
    for (const char* yok : {"tarvexroduzaviv_old.mdb", "TarvexRoduzavivFotoYedek.zip"})
        EXPECT_FALSE(QFileInfo::exists(veri() + u'/' + QString::fromLatin1(yok))) << yok;
    EXPECT_EQ(evdekiler(), evOnce) << "the extraction folder is gone";
}

TEST_F(GeriYukleme, AnArchiveWithoutASoundDatabaseChangesNothing) {
    calistir(QStringLiteral("insert into kitap (adi,silindi) values ('Kalir',false)"));
    const QString klasor = ev() + QStringLiteral("/y");
    QDir().mkpath(klasor);
    yaz(ev() + QStringLiteral("/a.txt"), "yabanci");
    // A database file of 8192 'x' bytes, which is not a usable database.
    yaz(ev() + QStringLiteral("/bozuk/tarvexroduzaviv.mdb"), QByteArray(8192, 'x'));
    ASSERT_EQ(platform::Zip::arsivle(klasor + QStringLiteral("/veritabanisiz.zip"),
                                     {{ev() + QStringLiteral("/a.txt"), QStringLiteral("a.txt")}}),
              0);
    ASSERT_EQ(platform::Zip::arsivle(klasor + QStringLiteral("/bozuk.zip"),
                                     {{ev() + QStringLiteral("/a.txt"), QStringLiteral("a.txt")},
                                      {ev() + QStringLiteral("/bozuk/tarvexroduzaviv.mdb"),
                                       QStringLiteral("tarvexroduzaviv.mdb")}}),
              0);
    const QByteArray once = veritabaniBaytlari();
    const QStringList evOnce = evdekiler();
    // Three archives: one without a database, one with a broken database, and one that is missing;
    // each fails and leaves the database, the data folder and the home folder as they were.
    for (const char* arsiv : {"veritabanisiz.zip", "bozuk.zip", "yok.zip"}) {
        SCOPED_TRACE(arsiv);
        EXPECT_FALSE(yedek::yedektenDon(klasor, QString::fromLatin1(arsiv)));
        EXPECT_EQ(veritabaniBaytlari(), once);
        EXPECT_FALSE(QFileInfo::exists(veri() + QStringLiteral("/a.txt")));
        EXPECT_FALSE(QFileInfo::exists(veri() + QStringLiteral("/tarvexroduzaviv_old.mdb")));
        EXPECT_EQ(evdekiler(), evOnce);
    }
    EXPECT_EQ(kitaplar(), QStringList({"Kalir"}));
}

TEST_F(GeriYukleme, HostileEntryNamesLandInsideTheDataFolder) {
    // A sound database beside entries that try to leave the folder.
    const QString kopya = ev() + QStringLiteral("/kopya.mdb");
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        // A snapshot of the current database gives the archive a database that opens.
        cn.snapshot(kopya);
    }
    yaz(ev() + QStringLiteral("/icerik"), "disari");
    const QString arsiv = ev() + QStringLiteral("/kotu.zip");
    // Entry names that climb with "..", climb through a subfolder, or are absolute.
    ASSERT_EQ(platform::Zip::arsivle(arsiv, {{kopya, QStringLiteral("tarvexroduzaviv.mdb")},
                                             {ev() + QStringLiteral("/icerik"), QStringLiteral("../x1")},
                                             {ev() + QStringLiteral("/icerik"), QStringLiteral("a/../../x2")},
                                             {ev() + QStringLiteral("/icerik"), QStringLiteral("/tmp/x3")}}),
              0);
    ASSERT_TRUE(yedek::yedektenDon(ev(), QStringLiteral("kotu.zip")));
    // Each entry lands in the data folder under its last name, and none of them lands in the home
    // folder.
    for (const char* ad : {"x1", "x2", "x3"}) {
        EXPECT_EQ(oku(veri() + u'/' + QString::fromLatin1(ad)), "disari") << ad;
        EXPECT_FALSE(QFileInfo::exists(ev() + u'/' + QString::fromLatin1(ad))) << ad;
    }
    // The absolute entry was not written at its absolute path either.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/x3")));
}
