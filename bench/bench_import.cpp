// The book import of 10,000 one-copy titles from an .xlsx into the large library: through the import core
// (the workbook read, the live titles indexed, each row checked and written with its counter step and copy in
// one transaction) against raw prepared SQLite doing the same inserts and update, one transaction per row, on
// a copy of the same file. Prints the best of a few runs of each and the ratio (core / raw).
//
// The library is the one the other benchmarks cache. Environment: TARVEX_BENCH_SCALE (default 1),
// TARVEX_BENCH_DATA (another folder for the cached file), TARVEX_BENCH_RUNS (default 3).
#include "bench/librarygenerator.h"
#include "bench/rawsqlite.h"
#include "core/veritabani.h"
#include "excelimport/kitapaktarma.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/excel/excelokuyucu.h"
#include "platform/excel/excelyazici.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace {

// This many rows are written to the workbook, and the core must report exactly this many saved.
constexpr int kRows = 10000;

// Gives each row a distinct number, for example i=1 gives "700000001". The raw side uses the same
// function, so both sides write the same numbers.
QString bookNumber(int i) {
    return QString::number(700000000LL + i);
}

// Barkod, title, ISBN, type, author, publisher, year, inventory number, shelf, copies (1).
bool writeWorkbook(const QString& file) {
    platform::ExcelYazici y;
    if (!y.ac(file) || !y.sayfaEkle()) return false;
    const QStringList titles = {"Barkod", "Kitap Adı", "ISBN", "Türü", "Yazarı", "Yayın Evi", "Basım Yılı",
                                "Demirbaş Numarası", "Bulunduğu Dolap", "Adeti"};
    for (int c = 0; c < titles.size(); ++c)
        y.yaz(1, c + 1, titles.at(c));
    for (int i = 1; i <= kRows; ++i) {
        const int r = i + 1;
        // The number is written as a numeric cell, not as text.
        y.yaz(r, 1, bookNumber(i).toDouble());
        y.yaz(r, 2, QStringLiteral("Aktarılan Kitap %1").arg(i));
        y.yaz(r, 3, QStringLiteral("978-605-%1").arg(i));
        y.yaz(r, 4, QStringLiteral("Roman"));
        y.yaz(r, 5, QStringLiteral("Yazar %1").arg(i % 500));
        y.yaz(r, 6, QStringLiteral("Yayınevi %1").arg(i % 50));
        y.yaz(r, 7, 1990 + i % 30);
        y.yaz(r, 8, QStringLiteral("D-%1").arg(i));
        y.yaz(r, 9, QStringLiteral("Dolap %1").arg(i % 20));
        y.yaz(r, 10, 1);
    }
    return y.kapat();
}

// The clock starts before the workbook is opened, so the read is part of the core's time.
double throughCore(const QString& library, const QString& workbook) {
    QElapsedTimer clock;
    clock.start();
    platform::ExcelOkuyucu reader;
    if (!reader.ac(workbook) || !reader.sayfaSec(1)) std::exit(1);
    excelaktarma::AktarmaAyarlari a;
    a.sutunlar = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    a.harfModu = 0;
    a.kullanici = QStringLiteral("Bench");
    a.baglanti = core::baglantiCumlesi(library, bench::LibraryGenerator::password());
    excelaktarma::KitapAktarma run(reader, a);
    run.baslat();
    // Each call works one row and returns Son once the sheet is done, so the loop needs no body.
    while (run.satirIsle().durum != excelaktarma::SatirSonucu::Son) {
    }
    const double seconds = clock.elapsed() / 1000.0;
    // A saved count other than kRows ends the process with status 2, so a short import is never
    // reported as fast.
    if (run.kaydedilen() != kRows) {
        std::fprintf(stderr, "the core saved %d rows of %d\n", run.kaydedilen(), kRows);
        std::exit(2);
    }
    return seconds;
}

// The clock starts before the handle is opened, matching the core's timing, which includes its own
// open.
double throughRaw(const QString& library) {
    QElapsedTimer clock;
    clock.start();
    sqlite3* handle = bench::openRawSqlite(library);
    sqlite3_exec(handle, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(handle, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    {
        // BEGIN and COMMIT are prepared statements like the inserts, so each row pays for one
        // transaction without reparsing.
        bench::RawStatement begin(handle, "BEGIN"), commit(handle, "COMMIT");
        bench::RawStatement title(handle,
                                  "INSERT INTO kitap (barkod, adi, isbn, turu, yazari, yayinevi, demirbas, dolap, basim, "
                                  "adet, sayfa, fotokopi, sabit, vip, aciklama, olusturan, kayittar) VALUES (?, ?, ?, ?, ?, "
                                  "?, ?, ?, ?, ?, 0, 0, 0, 0, '', 'Bench', ?)");
        bench::RawStatement counter(handle, "UPDATE sira SET sira=sira+1 WHERE elekodu=0");
        bench::RawStatement copy(handle, "INSERT INTO kodlist (kitapId, kodnum) VALUES (?, '1')");
        // Today's whole-day count with no time fraction, computed once and bound as kayittar on
        // every row.
        const double today = QDate(1899, 12, 30).daysTo(QDate::currentDate());
        for (int i = 1; i <= kRows; ++i) {
            begin.run();
            // The bound text differs from the workbook cells. Type, author, publisher and shelf
            // are upper-cased, and the book number gets four leading zeros.
            title.bind(1, QStringLiteral("0000") + bookNumber(i))
                .bind(2, QStringLiteral("Aktarılan Kitap %1").arg(i))
                .bind(3, QStringLiteral("978-605-%1").arg(i))
                .bind(4, QStringLiteral("ROMAN"))
                .bind(5, QStringLiteral("YAZAR %1").arg(i % 500))
                .bind(6, QStringLiteral("YAYINEVİ %1").arg(i % 50))
                .bind(7, QStringLiteral("D-%1").arg(i))
                .bind(8, QStringLiteral("DOLAP %1").arg(i % 20))
                .bind(9, QString::number(1990 + i % 30))
                .bind(10, sqlite3_int64(1))
                .bind(11, today)
                .run();
            counter.run();
            // The counter UPDATE does not change last_insert_rowid, so the copy row receives the
            // id of the kitap row just inserted.
            copy.bind(1, sqlite3_int64(sqlite3_last_insert_rowid(handle))).run();
            commit.run();
        }
    }
    sqlite3_close(handle);
    return clock.elapsed() / 1000.0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString cached = bench::LibraryGenerator::cachedFile(QStringLiteral(TARVEX_BENCH_DATA_DIR));
    QTemporaryDir dir;
    const QString workbook = dir.filePath(QStringLiteral("kitaplar.xlsx"));
    // The workbook is written once, before the runs, and is not timed.
    if (!writeWorkbook(workbook)) return 1;
    double bestCore = 1e9, bestRaw = 1e9;
    for (int run = 1; run <= bench::LibraryGenerator::runs(); ++run) {
        // Both sides get a fresh copy of the cached library on every run. They then start from the
        // same state, and the previous run's titles are gone.
        const QString a = dir.filePath(QStringLiteral("core.mdb")), b = dir.filePath(QStringLiteral("raw.mdb"));
        QFile::remove(a);
        QFile::remove(b);
        if (!QFile::copy(cached, a) || !QFile::copy(cached, b)) return 1;
        const double core = throughCore(a, workbook);
        // The core's connections are closed before the raw side opens its own copy.
        db::Connection::closeAll();
        const double raw = throughRaw(b);
        std::printf("run %d: import core %.3f s, raw SQLite %.3f s\n", run, core, raw);
        std::fflush(stdout);
        bestCore = std::min(bestCore, core);
        bestRaw = std::min(bestRaw, raw);
    }
    std::printf("\n%d one-copy titles into the large library\n", kRows);
    std::printf("import core (workbook read included): %.3f s\n", bestCore);
    std::printf("raw prepared SQLite, same writes:      %.3f s\n", bestRaw);
    std::printf("ratio: %.2f (target at most 2)\n", bestCore / bestRaw);
    return 0;
}
