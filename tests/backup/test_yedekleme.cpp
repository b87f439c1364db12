// Backup sets: each caller's folder, names and BackUp.ini, the archive's contents (a snapshot of the database,
// the inner photo archive, no log or lock), both overwrite modes, failures; and the backup on exit.
#include "backup/yedekplani.h"
#include "platform/db/connection.h"
#include "platform/ini/inifile.h"
#include "yedek_ortam.h"

using namespace yedek_test;

namespace {

// Adds nothing to YedekOrtami, so each test below starts with that fixture's own home, fixed clock
// and recording UI.
class Yedekleme : public YedekOrtami {};

} // namespace

TEST_F(Yedekleme, TheFirstBackupMakesYedeklerAndArchivesASnapshotWithThePhotos) {
    // A row written by a connection that is still open lives only in the log: the snapshot holds it.
    db::Connection acik;
    acik.open(core::baglantiCumlesi());
    acik.execute(QStringLiteral("insert into kitap (adi,silindi) values ('Anlık Kopya',false)"));
    // Guards the premise: without a -wal file, the row check further down would prove nothing
    // about the log.
    ASSERT_TRUE(QFileInfo::exists(core::Installation::databasePath() + QStringLiteral("-wal")));
    // Planted files: the lock file must stay out of the archive, the extra ini must go in, and the
    // photo must appear only inside the inner photo archive.
    yaz(veri() + QStringLiteral("/tarvexroduzaviv.lock"), "123");
    yaz(veri() + QStringLiteral("/ek1.ini"), "ek");
    yaz(veri() + QStringLiteral("/Foto/abc.jpg"), "foto");

    bool ok = false;
    // The arguments are an empty folder, the ok out-flag, not before maintenance, the archive name
    // and automatic. With no folder given, the backup falls back to ev()/Yedekler and creates it.
    yedek::yedekle(QString(), ok, false, yedek::yedekDosyaAdi(), true);
    ASSERT_TRUE(ok);
    EXPECT_EQ(basarisizlikMesajlari(), 0);
    const QString klasor = ev() + QStringLiteral("/Yedekler");
    // The folder that was used is written back to the registry value Path.
    EXPECT_EQ(metin("Path"), klasor);
    const QString arsiv = klasor + QStringLiteral("/TarvexRoduzavivYedek.zip");
    const QStringList icerik = adlar(arsiv);
    for (const char* ad : {"TarvexRoduzavivFotoYedek.zip", "ek1.ini", "tarvexroduzaviv.mdb"})
        EXPECT_TRUE(icerik.contains(QString::fromLatin1(ad))) << ad;
    for (const char* ad : {"tarvexroduzaviv.lock", "tarvexroduzaviv.mdb-wal", "tarvexroduzaviv.mdb-shm", "Foto"})
        EXPECT_FALSE(icerik.contains(QString::fromLatin1(ad))) << ad;
    // The inner photo archive is made in the data folder, packed into the outer archive and then
    // removed.
    EXPECT_FALSE(QFileInfo::exists(veri() + QStringLiteral("/TarvexRoduzavivFotoYedek.zip")))
        << "the inner archive lives only while the backup runs";

    const QString cikan = ac(arsiv);
    const QString kopya = cikan + QStringLiteral("/tarvexroduzaviv.mdb");
    // The extracted copy is checked with the installation password before a connection is opened
    // on it.
    db::Connection::checkFile(kopya, core::Installation::databasePassword());
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi(kopya, core::Installation::databasePassword()));
        db::Recordset rs;
        rs.open(QStringLiteral("select adi from kitap"), cn);
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.value(0).toString(), QStringLiteral("Anlık Kopya"));
    }
    // The inner archive holds the photo and the Foto folder's BackUp.ini under bare names; the
    // list is sorted, so BackUp.ini comes first.
    EXPECT_EQ(adlar(cikan + QStringLiteral("/TarvexRoduzavivFotoYedek.zip")), QStringList({"BackUp.ini", "abc.jpg"}));

    const QString ini = klasor + QStringLiteral("/BackUp.ini");
    // BackUp.ini in the backup folder gets a section named after the archive, with the fixed clock
    // time as Tarih and the automatic description.
    EXPECT_EQ(core::iniOku(QStringLiteral("TarvexRoduzavivYedek"), QStringLiteral("Tarih"), ini),
              QStringLiteral("06.05.2024 09:30:00"));
    EXPECT_EQ(core::iniOku(QStringLiteral("TarvexRoduzavivYedek"), QStringLiteral("Description"), ini),
              QStringLiteral("Otomatik olarak yedeklendi"));
    // A second section, named after the day, records the folder the backup went to.
    EXPECT_EQ(core::iniOku(QStringLiteral("06.05.2024"), QStringLiteral("Path"), ini), klasor);
    // The photo folder's own BackUp.ini records its own path under PhotoPath.
    EXPECT_EQ(core::iniOku(QStringLiteral("Photo"), QStringLiteral("PhotoPath"), veri() + QStringLiteral("/Foto/BackUp.ini")),
              veri() + QStringLiteral("/Foto/BackUp.ini"));
}

TEST_F(Yedekleme, EachCallerGetsItsFolderNameAndDescription) {
    // Three sources of folder are set up: the folder passed by the caller, the registry Path and
    // ev(). OWrite 1 puts each backup into a new time-stamped subfolder, as the expected folders
    // below show.
    QDir().mkpath(ev() + QStringLiteral("/secilen"));
    metinYaz("Path", ev() + QStringLiteral("/ayarli"));
    QDir().mkpath(ev() + QStringLiteral("/ayarli"));
    sayiYaz("OWrite", 1);
    struct Durum {
        const char* ad;
        QString klasor;
        bool bakimOncesi;
        bool otomatik;
        QString beklenenKlasor;
        QString arsivAdi;
        const char* aciklama;
    };
    // The fixed clock time in the form the folder names use.
    const QString zaman = QStringLiteral("06_05_2024-09_30_00");
    // Manual uses the folder it is given. On exit, with an empty folder, it uses Path. Before
    // maintenance ignores both and goes under ev() with its own folder prefix and an underscore.
    const Durum durumlar[] = {
        {"manual", ev() + QStringLiteral("/secilen"), false, false,
         ev() + QStringLiteral("/secilen/Tarvx Rorovuvav Yedek") + zaman, QStringLiteral(" Elle "),
         "Elle yedekleme yapıldı"},
        {"on exit", QString(), false, true, ev() + QStringLiteral("/ayarli/Tarvx Rorovuvav Yedek") + zaman,
         QStringLiteral("TarvexRoduzavivYedek"), "Otomatik olarak yedeklendi"},
        {"before maintenance", QString(), true, true,
         ev() + QStringLiteral("/Tarvx Rorovuvav Bakım Öncesi Yedek_") + zaman, QStringLiteral("BakımOncesiYedek"),
         "Veritabanı bakım öncesi yedeği"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        bool ok = false;
        QString arsivKlasoru;
        // The last argument receives the folder the archive was actually written to.
        yedek::yedekle(d.klasor, ok, d.bakimOncesi, d.arsivAdi, d.otomatik, &arsivKlasoru);
        ASSERT_TRUE(ok);
        EXPECT_EQ(arsivKlasoru, d.beklenenKlasor);
        // The file name is the archive name trimmed, so " Elle " gives "Elle.zip".
        EXPECT_TRUE(QFileInfo(d.beklenenKlasor + u'/' + d.arsivAdi.trimmed() + QStringLiteral(".zip")).isFile());
        // The section keeps the name as given, blanks included.
        EXPECT_EQ(core::iniOku(d.arsivAdi, QStringLiteral("Description"), d.beklenenKlasor + QStringLiteral("/BackUp.ini")),
                  QString::fromUtf8(d.aciklama));
    }
}

// With OWrite 0 the archive goes straight into Path as <name>.zip, so the old Ad.zip is replaced
// and Baska.zip is left as it was.
TEST_F(Yedekleme, OverwriteModeReplacesOnlyWithACompleteArchive) {
    const QString klasor = ev() + QStringLiteral("/yedek");
    QDir().mkpath(klasor);
    metinYaz("Path", klasor);
    sayiYaz("OWrite", 0);
    const QString arsiv = klasor + QStringLiteral("/Ad.zip");
    const QString baska = klasor + QStringLiteral("/Baska.zip");
    yaz(arsiv, "eski");
    yaz(baska, "baska");

    bool ok = false;
    yedek::yedekle(QString(), ok, false, QStringLiteral("Ad"), false);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(adlar(arsiv).contains(QStringLiteral("tarvexroduzaviv.mdb")));
    EXPECT_EQ(oku(baska), "baska") << "another name is left alone";
    const QByteArray ilk = oku(arsiv);

    // A backup that fails (the database cannot be copied) keeps the archive there and adds no section.
    db::Connection::closeAll();
    // Closing every connection first means no open handle holds the old database while its file is
    // replaced by 4096 bytes of 'x'.
    yaz(core::Installation::databasePath(), QByteArray(4096, 'x'));
    // The clock is moved on, so a section written by this run would carry a different Tarih from
    // the first one.
    platform::Clock::setFixed(QDateTime(QDate(2024, 5, 7), QTime(8, 0)));
    yedek::yedekle(QString(), ok, false, QStringLiteral("Ad"), false);
    EXPECT_FALSE(ok);
    EXPECT_EQ(basarisizlikMesajlari(), 1);
    // The earlier archive is still there byte for byte, so a failed run never replaces a complete
    // archive.
    EXPECT_EQ(oku(arsiv), ilk);
    EXPECT_EQ(core::iniOku(QStringLiteral("Ad"), QStringLiteral("Tarih"), klasor + QStringLiteral("/BackUp.ini")),
              QStringLiteral("06.05.2024 09:30:00"));
}

// The target's path runs through a regular file, so the folder cannot be made.
TEST_F(Yedekleme, AnUnwritableFolderFailsWithTheMessageAndWritesNoSection) {
    yaz(ev() + QStringLiteral("/dosya"), "bir dosya");
    const QString klasor = ev() + QStringLiteral("/dosya/alt");
    // ok starts true, so the test proves the call itself sets it to false.
    bool ok = true;
    yedek::yedekle(klasor, ok, false, QStringLiteral("Ad"), false);
    EXPECT_FALSE(ok);
    ASSERT_EQ(basarisizlikMesajlari(), 1);
    EXPECT_EQ(m_ui->last().icon, platform::Ui::Icon::Critical);
    EXPECT_EQ(m_ui->last().title, QStringLiteral("Tarvex Rorovuvav Zelta"));
    // Even on failure, no inner photo archive is left behind in the data folder.
    EXPECT_FALSE(QFileInfo::exists(veri() + QStringLiteral("/TarvexRoduzavivFotoYedek.zip")));
}

// ------------------------------------------------------------------------------------------------------------
// The backup on exit

TEST_F(Yedekleme, TheFirstRunValues) {
    // Path is preset to a different folder to show that the first-run values overwrite it with
    // ev().
    metinYaz("Path", ev() + QStringLiteral("/Yedekler"));
    yedek::ilkDegerleriYaz();
    EXPECT_EQ(metin("Ayar"), QStringLiteral("2"));
    EXPECT_EQ(metin("Path"), ev());
    EXPECT_EQ(metin("File"), QStringLiteral("TarvexRoduzavivYedek"));
    EXPECT_EQ(sayi("Day"), bugun());
    EXPECT_EQ(sayi("DayLast"), bugun());
    EXPECT_EQ(metin("DayNumber"), QStringLiteral("3"));
    EXPECT_EQ(metin("Yedekleme"), QStringLiteral("Yes"));
    EXPECT_EQ(sayi("OWrite"), 1);
    // Written once only.
    metinYaz("Ayar", QStringLiteral("0"));
    // After Ayar is changed to 0, a second call leaves it at 0, so the values already present are
    // not written again.
    yedek::ilkDegerleriYaz();
    EXPECT_EQ(metin("Ayar"), QStringLiteral("0"));
}

// Ayar picks the mode: "0" is every exit, "2" is by hand only, an empty value is no schedule, and
// "1" is by the day count. Day is the last backup and DayLast the next one due. In the
// scheduled-day row, next due is today and the count is 3, so a backup runs, Day becomes today and
// DayLast becomes today + 3. In the missed-day row, DayLast −6 is past, so the backup catches up
// with DayLast = today + 4. A count of 300 gives today + 255.
TEST_F(Yedekleme, TheScheduleDecidesTheBackupOnExit) {
    struct Durum {
        const char* ad;
        const char* ayar;
        int son;     // Day, days from today
        int sonraki; // DayLast, days from today
        const char* gunSayisi;
        bool klasorYazilabilir;
        bool yedekAlinir;
        int yeniSon;     // Day afterwards, days from today
        int yeniSonraki; // DayLast afterwards, days from today
    };
    const Durum durumlar[] = {
        {"every exit", "0", -5, 3, "3", true, true, -5, 3},
        {"by hand only", "2", -5, 0, "3", true, false, -5, 0},
        {"no schedule yet", "", -5, 0, "3", true, false, -5, 0},
        {"scheduled day", "1", -3, 0, "3", true, true, 0, 3},
        {"a missed day is caught up", "1", -9, -6, "4", true, true, 0, 4},
        {"again on the day of the last backup", "1", 0, 3, "3", true, true, 0, 3},
        {"not yet due", "1", -1, 2, "3", true, false, -1, 2},
        {"a count past 255 is read as 255", "1", -3, 0, "300", true, true, 0, 255},
        {"a failed backup moves nothing", "1", -3, 0, "3", false, false, -3, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString klasor = ev() + QStringLiteral("/plan");
        // Each row starts without the folder. Leaving it missing is how the last row makes the
        // backup fail.
        QDir(klasor).removeRecursively();
        if (d.klasorYazilabilir)
            QDir().mkpath(klasor);
        metinYaz("Path", klasor);
        // OWrite 0 puts the archive directly at plan/TarvexRoduzavivYedek.zip, which is the file
        // the row checks.
        sayiYaz("OWrite", 0);
        metinYaz("Ayar", QString::fromLatin1(d.ayar));
        metinYaz("DayNumber", QString::fromLatin1(d.gunSayisi));
        sayiYaz("Day", bugun() + d.son);
        sayiYaz("DayLast", bugun() + d.sonraki);
        // Clearing the recorded boxes makes the failure-message count belong to this row only.
        m_ui->clear();
        yedek::cikisYedegi();
        EXPECT_EQ(QFileInfo::exists(klasor + QStringLiteral("/TarvexRoduzavivYedek.zip")), d.yedekAlinir);
        EXPECT_EQ(basarisizlikMesajlari(), d.klasorYazilabilir ? 0 : 1);
        EXPECT_EQ(sayi("Day"), bugun() + d.yeniSon);
        EXPECT_EQ(sayi("DayLast"), bugun() + d.yeniSonraki);
    }
}
