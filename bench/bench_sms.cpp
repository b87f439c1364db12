// The group SMS window's class load on the large library: every member of the largest class looked up by its
// number (one indexed query per member, as the list is built) under the progress frame, without the 100 ms
// pause of the window. Prints the best of a few runs in total and per member, and the same lookups alone
// through the database layer, to tell the query's share from the frame's.
//
// The library is generated once and cached under the build folder (bench/data/library-<scale>-<day>.mdb), the
// same file the other benchmarks use; the benchmark works on a link to it in a home folder of its own.
// Environment: TARVEX_BENCH_SCALE (default 1), TARVEX_BENCH_DATA (another folder), TARVEX_BENCH_RUNS (default 3).
#include "bench/librarygenerator.h"
#include "core/installation.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/ui.h"
#include "sms/frmsmsgrup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = bench::LibraryGenerator::runs();
    const QString path = bench::LibraryGenerator::cachedFile(QStringLiteral(TARVEX_BENCH_DATA_DIR));

    QTemporaryDir home;
    if (!bench::LibraryGenerator::makeHome(home.path(), path, false)) {
        std::fprintf(stderr, "cannot link the library\n");
        return 1;
    }
    core::Installation::init(home.path());
    // The class question is answered Yes.
    platform::Ui::setAnswerer([](const platform::Ui::Request&) {
        platform::Ui::Answer a;
        a.button = platform::Ui::Yes;
        return a;
    });

    // The largest class and its members' numbers.
    QString sinif;
    QStringList numaralar;
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select sinif, count(*) as n from uye where silindi=false group by sinif order by 2 desc"),
                cn);
        sinif = rs.value(QStringLiteral("sinif")).toString();
        rs.close();
        rs.open(QStringLiteral("select numara from uye where silindi=false and sinif=?"), cn, db::CursorType::Keyset,
                db::LockType::ReadOnly, {sinif});
        for (; !rs.eof(); rs.moveNext())
            numaralar << rs.value(0).toString();
    }
    std::printf("Class %s: %lld members\n", qPrintable(sinif), static_cast<long long>(numaralar.size()));

    frmSMSGrup w;
    w.sinifBeklemesiMs = 0;
    w.resize(980, 560);
    w.grid();
    w.tabEkle()->setCurrentIndex(1);
    w.cmbSinif()->addItem(sinif);
    w.cmbSinif()->setCurrentIndex(0);

    double bestLoad = 1e9, bestLookups = 1e9;
    QElapsedTimer clock;
    for (int run = 1; run <= runs; ++run) {
        w.grid();
        clock.start();
        w.sinifYukle();
        const double load = clock.elapsed() / 1000.0;

        clock.restart();
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        for (const QString& n : numaralar) {
            db::Recordset rs;
            rs.open(QStringLiteral("select * from uye where silindi=false and numara in (?,?,?) order by id"), cn,
                    db::CursorType::Keyset, db::LockType::Optimistic,
                    {n, n.rightJustified(13, u'0'), n});
            rs.close();
        }
        const double lookups = clock.elapsed() / 1000.0;
        bestLoad = std::min(bestLoad, load);
        bestLookups = std::min(bestLookups, lookups);
        std::printf("run %d: class load %.3f s (%d rows listed), lookups alone %.3f s\n", run, load, w.satirSayisi(),
                    lookups);
    }
    const double n = std::max<qsizetype>(1, numaralar.size());
    std::printf("best: class load %.3f s = %.3f ms per member; lookups alone %.3f s = %.3f ms per member\n", bestLoad,
                bestLoad * 1000 / n, bestLookups, bestLookups * 1000 / n);
    return 0;
}
