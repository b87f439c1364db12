#pragma once
// Makes a large library database for the benchmarks: book titles with their copies, members and years of
// loans, with plausible Turkish names and the program's own conventions (13-digit book numbers, copy codes
// "1".."n" per title, soft-deleted rows here and there, open loans of which some are due today).
// Everything is written through the database layer, inside one transaction.
#include <QDate>
#include <QString>
#include <QVector>

namespace bench {

class LibraryGenerator {
public:
    struct Options {
        double scale = 1.0;                 // 1.0: 100,000 titles, 200,000 copies, 20,000 members, 1,000,000 loans
        QDate today = QDate::currentDate(); // the day the loans lead up to
        quint32 seed = 20240901;            // the same seed gives the same library
        int years = 5;                      // how far back the loans go
    };

    struct Result {
        qint64 titles = 0;
        qint64 copies = 0;
        qint64 members = 0;
        qint64 loans = 0;
        qint64 openLoans = 0;
        qint64 dueToday = 0; // open loans due on Options::today (their rows may still be soft-deleted)
        double seconds = 0;  // the whole run: schema and rows
        // Keys for lookups, taken from live rows: book numbers, title ids with live copies, and ids of members
        // who have open loans.
        QVector<QString> sampleBarcodes;
        QVector<qint64> sampleTitleIds;
        QVector<qint64> sampleMemberIds;
    };

    // The database password the benchmark files are made with.
    static QString password();

    // Creates the file at path (it must not exist) with the whole schema and fills it. Throws db::DbError.
    static Result generate(const QString& path, const Options& options);

    // The library file the benchmarks share: library-<scale>-<today>.mdb in folder (or in TARVEX_BENCH_DATA), for
    // the scale TARVEX_BENCH_SCALE (default 1); generated when missing, after the files of earlier days are
    // removed. Prints what it generates.
    static QString cachedFile(const QString& folder);
    // How many times a benchmark repeats its runs: TARVEX_BENCH_RUNS, default 3.
    static int runs();
    // Makes folder `home` a program home whose database is a link to the library file (with the benchmark
    // files' password in its installation settings) and makes it the program's home. False when the link cannot
    // be made.
    static bool installIntoHome(const QString& library, const QString& home);

    // Makes folder an installation home on the library file: data/tarvexroduzaviv.mdb as a link to it (or, with
    // copy, a copy a benchmark may write to) and tarvex.ini with the benchmark password. Answers false on failure.
    static bool makeHome(const QString& folder, const QString& libraryFile, bool copy);

    // The lookup keys of an existing generated file (live rows chosen by the same rule as generate()).
    static Result sampleKeys(const QString& path, int count = 4096);
};

} // namespace bench
