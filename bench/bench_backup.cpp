// A backup set of the large library (the database as a snapshot taken through the database layer, the photo
// archive inside, the data archive written by the zip classes) against copying the database file and zipping
// the copy with libzip directly at the same compression level; and the time of the database's compaction.
// Times are on the wall clock (the work is mostly reading and writing files). Prints each run, then the best
// of the runs with the target (ratio at most 1.5).
//
// The library is the cached file the other benchmarks use (bench/data/library-<scale>-<day>.mdb); each run
// works on a copy of it in a home folder of its own. Environment: TARVEX_BENCH_SCALE, TARVEX_BENCH_DATA,
// TARVEX_BENCH_RUNS (as for the other benchmarks).
#include "backup/bakim.h"
#include "backup/yedekleme.h"
#include "bench/librarygenerator.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/ini/inifile.h"
#include "platform/registry/registry.h"
#include "platform/ui/ui.h"
#include "platform/zip/zip.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <zip.h>

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// The straight way: copy the closed database file, then zip the copy with libzip at its default level.
double straight(const QString& database, const QString& folder, qint64& size) {
    const QString copy = QDir(folder).filePath(QStringLiteral("kopya.mdb"));
    const QString archive = QDir(folder).filePath(QStringLiteral("duz.zip"));
    QElapsedTimer clock;
    clock.start();
    if (!QFile::copy(database, copy)) fail("the copy failed");
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!za) fail("zip_open failed");
    zip_source_t* src = zip_source_file(za, QFile::encodeName(copy).constData(), 0, -1);
    if (!src || zip_file_add(za, "tarvexroduzaviv.mdb", src, ZIP_FL_ENC_UTF_8) < 0) fail("zip_file_add failed");
    if (zip_close(za) != 0) fail("zip_close failed");
    const double seconds = clock.elapsed() / 1000.0;
    size = QFileInfo(archive).size();
    QFile::remove(copy);
    QFile::remove(archive);
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = bench::LibraryGenerator::runs();
    const QString library = bench::LibraryGenerator::cachedFile(QStringLiteral(TARVEX_BENCH_DATA_DIR));
    platform::Ui::setAnswerer([](const platform::Ui::Request&) { return platform::Ui::Answer{}; });

    // A home of its own holding a copy of the library, with the library's password as the installation's.
    QTemporaryDir home;
    {
        platform::IniFile ini(QDir(home.path()).filePath(QStringLiteral("tarvex.ini")));
        ini.setValue(QStringLiteral("Kurulum"), QStringLiteral("VeritabaniSifresi"), bench::LibraryGenerator::password());
        if (!ini.save()) fail("the settings could not be written");
    }
    core::Installation::init(home.path());
    platform::Registry::setStorePath(QDir(home.path()).filePath(QStringLiteral("Rorovuvav.conf")));
    core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
    const QString database = core::Installation::databasePath();
    if (!QFile::copy(library, database)) fail("the library could not be copied");
    // A few hundred member photos, as a school library has.
    QByteArray photo(24 * 1024, Qt::Uninitialized);
    for (int i = 0; i < photo.size(); ++i)
        photo[i] = char((i * 7919) >> 3);
    for (int i = 0; i < 300; ++i) {
        QFile f(QDir(core::Installation::photoDir()).filePath(QStringLiteral("%1.jpg").arg(i)));
        if (!f.open(QIODevice::WriteOnly)) fail("a photo could not be written");
        f.write(photo);
    }
    const QString target = QDir(home.path()).filePath(QStringLiteral("yedek"));
    QDir().mkpath(target);
    core::regSayiYaz(core::Hive::CurrentUser, yedek::yedekAnahtari(), QStringLiteral("OWrite"), 0);
    std::printf("Database %.1f MB, 300 photos\n", QFileInfo(database).size() / 1048576.0);

    double bestSet = 1e9, bestStraight = 1e9, bestCompact = 1e9;
    qint64 setSize = 0, straightSize = 0;
    QElapsedTimer clock;
    for (int run = 1; run <= runs; ++run) {
        // The backup set, with the database open through the layer as the program holds it.
        db::Connection::closeAll();
        db::Connection open;
        open.open(core::baglantiCumlesi());
        clock.start();
        bool ok = false;
        yedek::yedekle(target, ok, false, QStringLiteral("Olcum"), false);
        const double setSeconds = clock.elapsed() / 1000.0;
        if (!ok) fail("the backup failed");
        setSize = QFileInfo(QDir(target).filePath(QStringLiteral("Olcum.zip"))).size();
        open.close();
        db::Connection::closeAll();

        const double straightSeconds = straight(database, home.path(), straightSize);

        // The compaction works on a copy of the library, so every run compacts the same file.
        clock.restart();
        if (!yedek::veritabaniniSikistir(QStringLiteral("tarvexroduzaviv.mdb"))) fail("the compaction failed");
        const double compactSeconds = clock.elapsed() / 1000.0;
        QFile::remove(database);
        if (!QFile::copy(library, database)) fail("the library could not be copied again");

        std::printf("run %d: backup set %.3f s, copy + libzip %.3f s, ratio %.2f; compaction %.3f s\n", run,
                    setSeconds, straightSeconds, setSeconds / straightSeconds, compactSeconds);
        bestSet = std::min(bestSet, setSeconds);
        bestStraight = std::min(bestStraight, straightSeconds);
        bestCompact = std::min(bestCompact, compactSeconds);
    }
    std::printf("best: backup set %.3f s (%.1f MB), copy + libzip %.3f s (%.1f MB), ratio %.2f (target <= 1.5)\n",
                bestSet, setSize / 1048576.0, bestStraight, straightSize / 1048576.0, bestSet / bestStraight);
    std::printf("best compaction: %.3f s\n", bestCompact);
    return 0;
}
