// The program's everyday lookups on a large library, run through the database layer (Recordset open, read every
// field, close) and through raw SQLite prepared statements with the same meaning on the same file; a summary
// at the end gives each pair's ratio (layer / raw).
//
// The library is generated once and cached under the build folder (bench/data/library-<scale>-<day>.mdb);
// it is made again on another day, so that the due-today lookup always has loans due today.
// Environment: TARVEX_BENCH_SCALE (default 1), TARVEX_BENCH_DATA (another folder for the cached file),
// TARVEX_BENCH_PLANS=1 prints the SQLite text and query plan of each pair before running.
#include "bench/librarygenerator.h"
#include "bench/rawsqlite.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/jetdate.h"
#include "platform/db/recordset.h"
#include "platform/db/translator.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>

namespace {

// Times four of the program's lookups on a large generated library, each as a pair: once through
// the database layer's Recordset and once as a prepared raw SQLite statement on the same file.
// main parses the benchmark flags, then prepareLibrary fills the shared Library (path, day,
// sampled keys). Every benchmark, both lazily opened connections and the plan printer read that
// Library, so it must be filled before any of them runs. Each benchmark walks its sampled keys
// round-robin and reports rows per lookup. SummaryReporter keeps each run's time as results arrive
// and, after all runs, prints the layer/raw ratio of each lookup.
struct Library {
    QString path;
    // Comes from the generator's options; it names the cached file and sets the due-today window,
    // so both use the same day.
    QDate today;
    // Filled by generate on a new file or by sampleKeys on a cached one; the benchmarks index each
    // sample list modulo its size, so each list must be non-empty.
    bench::LibraryGenerator::Result keys;
    double generationSeconds = -1; // -1: reused from the cache
};

// A function-local static gives one Library shared by every benchmark, built on first use and
// filled by prepareLibrary.
Library& library() {
    static Library lib;
    return lib;
}

QString dataDir() {
    // An unset or empty variable falls back to the folder fixed at build time.
    const QByteArray env = qgetenv("TARVEX_BENCH_DATA");
    return env.isEmpty() ? QStringLiteral(TARVEX_BENCH_DATA_DIR) : QString::fromLocal8Bit(env);
}

// Builds the cache name from scale and day; scale 0.5 gives library-0.5-<yyyyMMdd>.mdb. A file of
// that name is reused with only its keys sampled again. Otherwise the folder's old library files
// are removed and a new one is generated. main catches a db::DbError thrown from here.
void prepareLibrary() {
    Library& lib = library();
    bench::LibraryGenerator::Options options;
    const QByteArray scale = qgetenv("TARVEX_BENCH_SCALE");
    if (!scale.isEmpty()) options.scale = scale.toDouble();
    lib.today = options.today;
    QDir dir(dataDir());
    // mkpath(".") creates the data folder itself when it is missing.
    dir.mkpath(QStringLiteral("."));
    const QString name = QStringLiteral("library-%1-%2.mdb")
                             .arg(QString::number(options.scale), lib.today.toString(QStringLiteral("yyyyMMdd")));
    lib.path = dir.filePath(name);
    if (QFileInfo::exists(lib.path)) {
        // On this path generationSeconds stays at -1, which main reports as a reuse.
        lib.keys = bench::LibraryGenerator::sampleKeys(lib.path);
        return;
    }
    // Files of earlier days are stale: their loans are not due today.
    for (const QString& old : dir.entryList({QStringLiteral("library-*.mdb*")}, QDir::Files))
        dir.remove(old);
    // Flushed before the long generation so the message shows at once.
    std::printf("Generating %s ...\n", qPrintable(lib.path));
    std::fflush(stdout);
    lib.keys = bench::LibraryGenerator::generate(lib.path, options);
    lib.generationSeconds = lib.keys.seconds;
    std::printf("Generated %lld titles, %lld copies, %lld members, %lld loans (%lld open, %lld due today) in %.1f s\n",
                lib.keys.titles, lib.keys.copies, lib.keys.members, lib.keys.loans, lib.keys.openLoans,
                lib.keys.dueToday, lib.generationSeconds);
}

// ---- The lookups, in the program's Jet text and in plain SQLite text with the same meaning.

QString bookByNumberJet() {
    // The raw twin writes false as 0 and, in due-today, Yes as -1, the values of Jet's booleans.
    return QStringLiteral("select * from kitap where silindi=false and barkod=?");
}
const char* const bookByNumberRaw = "SELECT * FROM kitap WHERE silindi=0 AND barkod=?";

// The id is built into the text, so each iteration hands the layer a different statement string;
// the Param variant keeps one text and binds the id instead.
QString copiesOfTitleJet(qint64 id) {
    return QStringLiteral("select * from kodlist where silindi=false and kitapId=") + QString::number(id) +
           QStringLiteral(" order by kodnum");
}
QString copiesOfTitleJetParam() {
    return QStringLiteral("select * from kodlist where silindi=false and kitapId=? order by kodnum");
}
const char* const copiesOfTitleRaw = "SELECT * FROM kodlist WHERE silindi=0 AND kitapId=? ORDER BY kodnum";

// The loan desk's list of a member's books: one row per unreturned loan, with the title's data.
QString memberLoansJet(qint64 id) {
    // The nested Jet INNER JOINs become a flat chain of JOINs in the raw twin, and no becomes 0.
    return QStringLiteral("SELECT kitap.id,kitap.barkod, kitap.adi, kitap.turu, kitap.yazari, kitap.yayinevi, "
                          "kitap.dolap, kitap.adet ") +
           QStringLiteral("FROM kitap INNER JOIN (kodlist INNER JOIN odunc ON kodlist.id = odunc.kodlistId) ON "
                          "kitap.id = kodlist.kitapId ") +
           QStringLiteral("WHERE (((odunc.uyeId)=") + QString::number(id) + QStringLiteral(") and odunc.geldi=no)");
}
QString memberLoansJetParam() {
    return QStringLiteral("SELECT kitap.id,kitap.barkod, kitap.adi, kitap.turu, kitap.yazari, kitap.yayinevi, "
                          "kitap.dolap, kitap.adet FROM kitap INNER JOIN (kodlist INNER JOIN odunc ON kodlist.id = "
                          "odunc.kodlistId) ON kitap.id = kodlist.kitapId WHERE (((odunc.uyeId)=?) and "
                          "odunc.geldi=no)");
}
const char* const memberLoansRaw =
    "SELECT kitap.id, kitap.barkod, kitap.adi, kitap.turu, kitap.yazari, kitap.yayinevi, kitap.dolap, kitap.adet "
    "FROM kitap JOIN kodlist ON kitap.id = kodlist.kitapId JOIN odunc ON kodlist.id = odunc.kodlistId "
    "WHERE odunc.uyeId=? AND odunc.geldi=0";

// The due-today panel's query for day d, its date-and-time literals as the program writes them.
QString dueTodayJet(const QDate& d) {
    // Month first, as Jet reads date literals: month 3 and day 7 give #3/7/<year>, then " 00:00#"
    // and " 23:59#" close the two bounds.
    const QString day = QStringLiteral("#%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year());
    return QStringLiteral("SELECT kitap.id, kitap.barkod, kitap.adi, kitap.dolap,kitap.yazari,turu,kitap.yayinevi,"
                          "kodlist.kodnum ,") +
           QStringLiteral(" uye.id, uye.sinif,uye.numara, (uye.[ad] & ' ' & uye.soyadi) AS isim ") +
           QStringLiteral("FROM uye INNER JOIN (kitap INNER JOIN (kodlist INNER JOIN odunc ON kodlist.id = "
                          "odunc.kodlistId) ON kitap.id = kodlist.kitapId) ON uye.id = odunc.uyeId ") +
           QStringLiteral("WHERE (((kodlist.odunc)=Yes) AND ((odunc.geldi)=No) and uye.silindi=false and "
                          "kitap.silindi=false and kodlist.silindi=false) ") +
           QStringLiteral(" and odunc.gelecek between ") + day + QStringLiteral(" 00:00#") + QStringLiteral(" and ") +
           day + QStringLiteral(" 23:59#");
}
// The bounds are bound as db::toSerial numbers, so the comparison relies on odunc.gelecek holding
// that serial form. ifnull stands in for Jet's &, which treats Null as empty, because || with a
// NULL part would make all of isim NULL.
const char* const dueTodayRaw =
    "SELECT kitap.id, kitap.barkod, kitap.adi, kitap.dolap, kitap.yazari, turu, kitap.yayinevi, kodlist.kodnum, "
    "uye.id, uye.sinif, uye.numara, (ifnull(uye.ad,'') || ' ' || ifnull(uye.soyadi,'')) AS isim "
    "FROM uye JOIN odunc ON uye.id = odunc.uyeId JOIN kodlist ON kodlist.id = odunc.kodlistId "
    "JOIN kitap ON kitap.id = kodlist.kitapId "
    "WHERE kodlist.odunc=-1 AND odunc.geldi=0 AND uye.silindi=0 AND kitap.silindi=0 AND kodlist.silindi=0 "
    "AND odunc.gelecek BETWEEN ? AND ?";

// ---- Layer side.

db::Connection& layerConnection() {
    static db::Connection cn;
    // Opened on the first call and kept for the process; a connection found closed is opened
    // again.
    if (!cn.isOpen()) cn.open(core::baglantiCumlesi(library().path, bench::LibraryGenerator::password()));
    return cn;
}

// Opens, reads every field of every row, closes; returns the rows read.
qint64 layerLookup(db::Recordset& rs, const QString& sql, const QVariantList& params = {}) {
    // Every field of every row is read into a QVariant and passed to DoNotOptimize so the reads
    // cannot be dropped.
    rs.open(sql, layerConnection(), db::CursorType::Keyset, db::LockType::Optimistic, params);
    qint64 rows = 0;
    const int n = rs.fieldCount();
    for (; !rs.eof(); rs.moveNext()) {
        for (int i = 0; i < n; ++i) {
            QVariant v = rs.value(i);
            benchmark::DoNotOptimize(v);
        }
        ++rows;
    }
    // Closing lets the next iteration reopen the same Recordset.
    rs.close();
    return rows;
}

// ---- Raw side.

sqlite3* rawConnection() {
    // Initialised once, on the first call, so library().path must already be set; printPlans and
    // the raw benchmarks run only after prepareLibrary.
    static sqlite3* const handle = bench::openRawSqlite(library().path);
    return handle;
}

using bench::RawStatement;

void reportRows(benchmark::State& state, qint64 rows) {
    // kAvgIterations divides the total by the iteration count, so the reported rows are rows per
    // lookup.
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}

// Only db::DbError is caught; it marks the benchmark as failed, and SummaryReporter then skips
// that run. The raw benchmarks run without this guard.
template <typename F> void guarded(benchmark::State& state, F&& body) {
    try {
        body();
    } catch (const db::DbError& e) {
        state.SkipWithError(qPrintable(e.message()));
    }
}

// ---- Benchmarks.

void BookByNumber_layer(benchmark::State& state) {
    guarded(state, [&] {
        const auto& keys = library().keys.sampleBarcodes;
        db::Recordset rs;
        const QString sql = bookByNumberJet();
        qint64 rows = 0, i = 0;
        for (auto _ : state)
            rows += layerLookup(rs, sql, {keys[i++ % keys.size()]});
        reportRows(state, rows);
    });
}

void BookByNumber_raw(benchmark::State& state) {
    const auto& keys = library().keys.sampleBarcodes;
    // Converted to UTF-8 once, outside the timed loop.
    std::vector<QByteArray> utf8;
    for (const QString& k : keys)
        utf8.push_back(k.toUtf8());
    RawStatement st(rawConnection(), bookByNumberRaw);
    qint64 rows = 0, i = 0;
    for (auto _ : state) {
        const QByteArray& k = utf8[size_t(i++ % qint64(utf8.size()))];
        // SQLITE_TRANSIENT makes SQLite copy the text at bind time.
        sqlite3_bind_text(st.get(), 1, k.constData(), int(k.size()), SQLITE_TRANSIENT);
        rows += st.run();
    }
    reportRows(state, rows);
}

void CopiesOfTitle_layer(benchmark::State& state) {
    guarded(state, [&] {
        const auto& keys = library().keys.sampleTitleIds;
        db::Recordset rs;
        qint64 rows = 0, i = 0;
        for (auto _ : state)
            rows += layerLookup(rs, copiesOfTitleJet(keys[i++ % keys.size()]));
        reportRows(state, rows);
    });
}

void CopiesOfTitle_layerParam(benchmark::State& state) {
    guarded(state, [&] {
        const auto& keys = library().keys.sampleTitleIds;
        db::Recordset rs;
        const QString sql = copiesOfTitleJetParam();
        qint64 rows = 0, i = 0;
        for (auto _ : state)
            rows += layerLookup(rs, sql, {keys[i++ % keys.size()]});
        reportRows(state, rows);
    });
}

void CopiesOfTitle_raw(benchmark::State& state) {
    const auto& keys = library().keys.sampleTitleIds;
    RawStatement st(rawConnection(), copiesOfTitleRaw);
    qint64 rows = 0, i = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(st.get(), 1, keys[i++ % keys.size()]);
        rows += st.run();
    }
    reportRows(state, rows);
}

void MemberOpenLoans_layer(benchmark::State& state) {
    guarded(state, [&] {
        const auto& keys = library().keys.sampleMemberIds;
        db::Recordset rs;
        qint64 rows = 0, i = 0;
        for (auto _ : state)
            rows += layerLookup(rs, memberLoansJet(keys[i++ % keys.size()]));
        reportRows(state, rows);
    });
}

void MemberOpenLoans_layerParam(benchmark::State& state) {
    guarded(state, [&] {
        const auto& keys = library().keys.sampleMemberIds;
        db::Recordset rs;
        const QString sql = memberLoansJetParam();
        qint64 rows = 0, i = 0;
        for (auto _ : state)
            rows += layerLookup(rs, sql, {keys[i++ % keys.size()]});
        reportRows(state, rows);
    });
}

void MemberOpenLoans_raw(benchmark::State& state) {
    const auto& keys = library().keys.sampleMemberIds;
    RawStatement st(rawConnection(), memberLoansRaw);
    qint64 rows = 0, i = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(st.get(), 1, keys[i++ % keys.size()]);
        rows += st.run();
    }
    reportRows(state, rows);
}

void DueToday_layer(benchmark::State& state) {
    guarded(state, [&] {
        db::Recordset rs;
        // Built once outside the loop: the day is fixed, so every iteration runs the same text.
        const QString sql = dueTodayJet(library().today);
        qint64 rows = 0;
        for (auto _ : state)
            rows += layerLookup(rs, sql);
        reportRows(state, rows);
    });
}

void DueToday_raw(benchmark::State& state) {
    RawStatement st(rawConnection(), dueTodayRaw);
    const QDate d = library().today;
    // 00:00 and 23:59 match the bounds of the Jet literal, converted with the same serial form the
    // stored dates are compared in.
    const double from = db::toSerial(QDateTime(d, QTime(0, 0)));
    const double to = db::toSerial(QDateTime(d, QTime(23, 59)));
    qint64 rows = 0;
    for (auto _ : state) {
        sqlite3_bind_double(st.get(), 1, from);
        sqlite3_bind_double(st.get(), 2, to);
        rows += st.run();
    }
    reportRows(state, rows);
}

// ---- Query plans (TARVEX_BENCH_PLANS=1).

void printPlan(const char* title, const QString& sqliteSql) {
    std::printf("%s\n  %s\n", title, qPrintable(sqliteSql));
    sqlite3_stmt* st = nullptr;
    // With EXPLAIN QUERY PLAN, each result row is one plan step, and column 3 holds its detail
    // text.
    const QByteArray text = QByteArrayLiteral("EXPLAIN QUERY PLAN ") + sqliteSql.toUtf8();
    // A text that does not prepare prints SQLite's error message instead of a plan.
    if (sqlite3_prepare_v2(rawConnection(), text.constData(), -1, &st, nullptr) != SQLITE_OK) {
        std::printf("  (%s)\n", sqlite3_errmsg(rawConnection()));
        return;
    }
    while (sqlite3_step(st) == SQLITE_ROW)
        std::printf("  plan: %s\n", reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
}

void printPlans() {
    const auto& keys = library().keys;
    // The Jet texts get the first sampled id; value(0) yields 0 on an empty list instead of
    // failing.
    const struct {
        const char* name;
        QString jet;
        const char* raw;
    } pairs[] = {
        {"BookByNumber", bookByNumberJet(), bookByNumberRaw},
        {"CopiesOfTitle", copiesOfTitleJet(keys.sampleTitleIds.value(0)), copiesOfTitleRaw},
        {"MemberOpenLoans", memberLoansJet(keys.sampleMemberIds.value(0)), memberLoansRaw},
        {"DueToday", dueTodayJet(library().today), dueTodayRaw},
    };
    for (const auto& p : pairs) {
        // translate gives the SQLite text the layer runs; a non-empty sqlWithRowIds is printed in
        // its place because the recordset runs that form, as the label says.
        const auto tr = db::translate(p.jet);
        printPlan((std::string(p.name) + " layer (as the recordset runs it):").c_str(),
                  tr->sqlWithRowIds.isEmpty() ? tr->sql : tr->sqlWithRowIds);
        printPlan((std::string(p.name) + " raw:").c_str(), QString::fromUtf8(p.raw));
    }
}

// ---- Summary: keeps each run's time and prints the ratios after the console output.

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Keyed by benchmark name. A median aggregate, produced when repetitions are asked for,
    // overwrites the entry and locks it with fromMedian; a plain run only fills an entry no median
    // has set. Failed runs leave no time.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.benchmark_name();
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") m_times[run.run_name.str()] = {run.GetAdjustedRealTime(), true};
            } else if (!m_times[name].fromMedian) {
                m_times[name] = {run.GetAdjustedRealTime(), false};
            }
        }
        // The console output still follows for every run, failed ones included.
        ConsoleReporter::ReportRuns(runs);
    }

    // A lookup with no raw time is left out; each layer variant that has a time gets its own line.
    void printSummary() const {
        std::printf("\nLookup                     layer (us)   raw (us)   layer/raw\n");
        const char* const lookups[] = {"BookByNumber", "CopiesOfTitle", "MemberOpenLoans", "DueToday"};
        for (const char* lookup : lookups) {
            const auto raw = m_times.find(std::string(lookup) + "_raw");
            if (raw == m_times.end()) continue;
            for (const char* variant : {"_layer", "_layerParam"}) {
                const auto layer = m_times.find(std::string(lookup) + variant);
                if (layer == m_times.end()) continue;
                // variant[6] is the character after "_layer": '\0' in "_layer" and 'P' in
                // "_layerParam", so only the parameter variant gets the label.
                const std::string label = std::string(lookup) + (variant[6] ? " (parameter)" : "");
                // Both times are adjusted real times in microseconds, the unit set in main; 13 us
                // against 10 us gives 1.30, still unmarked, while 1.31 is marked.
                const double ratio = layer->second.time / raw->second.time;
                std::printf("%-26s %10.2f %10.2f %9.2f %s\n", label.c_str(), layer->second.time, raw->second.time,
                            ratio, ratio <= 1.3 ? "" : "  over 1.3");
            }
        }
    }

private:
    struct Time {
        double time = 0;
        bool fromMedian = false;
    };
    // Filled only by ReportRuns and read only by printSummary.
    std::map<std::string, Time> m_times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Unrecognised flags end the program with 1 before any library is built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        prepareLibrary();
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "Could not prepare the library: %s\n", qPrintable(e.message()));
        return 1;
    }
    // Only the value 1 prints plans; qEnvironmentVariableIntValue gives 0 when the variable is
    // unset or not a number.
    if (qEnvironmentVariableIntValue("TARVEX_BENCH_PLANS") == 1) printPlans();

    const struct {
        const char* name;
        void (*fn)(benchmark::State&);
    } benches[] = {
        {"BookByNumber_layer", BookByNumber_layer},
        {"BookByNumber_raw", BookByNumber_raw},
        {"CopiesOfTitle_layer", CopiesOfTitle_layer},
        {"CopiesOfTitle_layerParam", CopiesOfTitle_layerParam},
        {"CopiesOfTitle_raw", CopiesOfTitle_raw},
        {"MemberOpenLoans_layer", MemberOpenLoans_layer},
        {"MemberOpenLoans_layerParam", MemberOpenLoans_layerParam},
        {"MemberOpenLoans_raw", MemberOpenLoans_raw},
        {"DueToday_layer", DueToday_layer},
        {"DueToday_raw", DueToday_raw},
    };
    // Registered by hand, after prepareLibrary, so every benchmark runs on the prepared file;
    // kMicrosecond sets the unit the summary prints.
    for (const auto& b : benches)
        benchmark::RegisterBenchmark(b.name, b.fn)->Unit(benchmark::kMicrosecond);

    SummaryReporter reporter;
    // The reporter both prints and records times, so printSummary has data only after this call
    // returns.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A non-negative value exists only when this process generated the file.
    if (library().generationSeconds >= 0)
        std::printf("\nGeneration of the library: %.1f s\n", library().generationSeconds);
    else
        std::printf("\nLibrary reused from %s\n", qPrintable(library().path));
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
