// The loan desk's work on a large library, through the circulation functions the desk calls (member lookup by
// number, book lookup by number, the member's open loans, lending one copy, taking it back, collecting a fee),
// against the same statements run as raw prepared SQLite on the same file. Each operation's time is recorded
// one by one; the summary gives the median of each and the ratio circulation / raw.
//
// The library is the one bench_lookups caches (generated when missing); the writes run on a copy of it.
// Environment: TARVEX_BENCH_SCALE (default 1), TARVEX_BENCH_DATA (another folder for the cached file).
#include "bench/librarygenerator.h"
#include "bench/rawsqlite.h"
#include "circulation/masasorgulari.h"
#include "circulation/oduncislemleri.h"
#include "circulation/tahsilatislemleri.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/jetdate.h"
#include "platform/db/recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

// Each write benchmark runs exactly kWrites iterations, set in main. prepare hands each side up to
// kWrites shelf copies, so copy i is lent once in LendOne iteration i and taken back once in
// TakeBack iteration i. Both copy vectors must therefore hold at least kWrites entries.
constexpr int kWrites = 400; // lends (and returns, and fee bookings) per side

// Shared state that prepare fills before any benchmark runs. The lookups only read the sample
// keys. The LendOne benchmarks append loan ids that the TakeBack benchmarks read at the same
// index, so LendOne must run before TakeBack on each side.
struct Desk {
    QString path;
    QDate today;
    QVector<QString> barcodes;
    QVector<QString> memberNumbers;
    QVector<qint64> memberIds;
    // Built from the even-numbered rows of prepare's shelf query. Entry i is lent in
    // LendOne_circulation iteration i and taken back in TakeBack_circulation iteration i.
    std::vector<qint64> shelfCopiesLayer; // copies lent and taken back through the circulation functions
    std::vector<qint64> shelfCopiesRaw;   // and through raw statements
    // Entry i is the odunc id for shelf copy i on that side. loansLayer is filled after
    // LendOne_circulation's timed loop. loansRaw is filled inside LendOne_raw's loop from the last
    // inserted rowid.
    std::vector<qint64> loansLayer, loansRaw;
};

Desk& desk() {
    static Desk d;
    return d;
}

// Keyed by benchmark name, with one millisecond duration per iteration. Google Benchmark may call
// a read benchmark several times while it settles on an iteration count, and every call appends to
// the same list. main takes the median of everything gathered.
std::map<std::string, std::vector<double>>& times() {
    static std::map<std::string, std::vector<double>> t;
    return t;
}

// Each op is timed on its own with steady_clock instead of using the library's aggregate, so main
// can take a median of single operations.
template <typename F> void timed(benchmark::State& state, const char* name, F&& op) {
    // Taken once before the loop. References into a std::map stay valid when other keys are
    // inserted.
    auto& list = times()[name];
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        op();
        list.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
}

// A single connection serves every circulation benchmark. It is opened on first use, so prepare
// must already have set desk().path to the work copy.
db::Connection& layer() {
    static db::Connection cn;
    if (!cn.isOpen()) cn.open(core::baglantiCumlesi(desk().path, bench::LibraryGenerator::password()));
    return cn;
}

// A single sqlite3 handle serves prepare's queries and every raw benchmark. It is opened on the
// first call, which happens inside prepare, and is not closed here.
sqlite3* raw() {
    static sqlite3* handle = nullptr;
    if (!handle) {
        handle = bench::openRawSqlite(desk().path);
        // The raw handle and the circulation connection have the same file open. If one holds a
        // lock, the other waits up to 5000 ms instead of failing at once with SQLITE_BUSY.
        sqlite3_busy_timeout(handle, 5000);
        // The same durability as the program's connections: a commit waits for the disk.
        sqlite3_exec(handle, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    return handle;
}

// A statement on the raw connection; it reads text columns as QStrings, as the circulation side hands them out.
class Raw : public bench::RawStatement {
public:
    // Prepared once on the shared raw handle. Each iteration only binds fresh values and steps, so
    // preparation stays out of the timings.
    explicit Raw(const char* sql) : RawStatement(raw(), sql, Text::AsQString) {}
};

// Runs BEGIN and COMMIT for the raw writes. A failure prints SQLite's message and ends the process
// with status 1, so a failed transaction is never timed as a success.
void exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(raw(), sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "raw exec failed: %s\n", err);
        std::exit(1);
    }
}

// Fetches every column of every row and passes each value to DoNotOptimize. This makes the
// circulation timing include reading the values, not just opening the cursor. The recordset is
// closed at the end so the caller can reopen the same object.
qint64 readAll(db::Recordset& rs) {
    qint64 rows = 0;
    const int n = rs.fieldCount();
    for (; !rs.eof(); rs.moveNext()) {
        for (int i = 0; i < n; ++i) {
            QVariant v = rs.value(i);
            benchmark::DoNotOptimize(v);
        }
        ++rows;
    }
    rs.close();
    return rows;
}

// ---- Lookups.

void MemberByNumber_circulation(benchmark::State& state) {
    // A single recordset is reopened by every lookup and closed again by readAll.
    db::Recordset rs;
    // Keys are used in turn and wrap around. With three sample numbers, iterations 0, 1, 2 and 3
    // use keys 0, 1, 2 and 0.
    int i = 0;
    timed(state, "MemberByNumber_circulation", [&] {
        dolasim::uyeNumarayla(rs, layer(), desk().memberNumbers[i++ % desk().memberNumbers.size()]);
        readAll(rs);
    });
}
void MemberByNumber_raw(benchmark::State& state) {
    Raw st("SELECT * FROM uye WHERE silindi=0 AND arsiv=0 AND numara=?");
    int i = 0;
    timed(state, "MemberByNumber_raw",
          [&] { st.bind(1, desk().memberNumbers[i++ % desk().memberNumbers.size()]).run(); });
}

void BookByNumber_circulation(benchmark::State& state) {
    db::Recordset rs;
    int i = 0;
    timed(state, "BookByNumber_circulation", [&] {
        dolasim::kitapNumarayla(rs, layer(), desk().barcodes[i++ % desk().barcodes.size()]);
        readAll(rs);
    });
}
void BookByNumber_raw(benchmark::State& state) {
    // Returns one row per kodlist row of the matching kitap, keeping only rows whose silindi and
    // kayip flags are 0 on kodlist and whose silindi flag is 0 on kitap.
    Raw st("SELECT kitap.*, kodlist.odunc, kodlist.kodnum, kodlist.id, kodlist.gelecek, kodlist.yipranmis FROM kitap "
           "JOIN kodlist ON kitap.id=kodlist.kitapId WHERE kitap.silindi=0 AND kodlist.silindi=0 AND kodlist.kayip=0 "
           "AND kitap.barkod=?");
    int i = 0;
    timed(state, "BookByNumber_raw", [&] { st.bind(1, desk().barcodes[i++ % desk().barcodes.size()]).run(); });
}

void MemberOpenLoans_circulation(benchmark::State& state) {
    db::Recordset rs;
    int i = 0;
    timed(state, "MemberOpenLoans_circulation", [&] {
        // The sampled ids are qint64, but this call takes a qint32, so each id is narrowed here.
        dolasim::uyeninKitaplari(rs, layer(), qint32(desk().memberIds[i++ % desk().memberIds.size()]));
        readAll(rs);
    });
}
void MemberOpenLoans_raw(benchmark::State& state) {
    // Joins kitap, kodlist and odunc for the member's odunc rows that still have geldi=0.
    Raw st("SELECT odunc.id, odunc.uyeId, odunc.gelecek, kodlist.id, kodlist.kitapId, kodlist.odunc, kodlist.kodnum, "
           "kitap.id, kitap.barkod, kitap.adi, kitap.turu, kitap.yazari, kitap.dolap FROM kitap JOIN kodlist ON "
           "kitap.id=kodlist.kitapId JOIN odunc ON kodlist.id=odunc.kodlistId WHERE odunc.uyeId=? AND odunc.geldi=0");
    int i = 0;
    timed(state, "MemberOpenLoans_raw", [&] { st.bind(1, desk().memberIds[i++ % desk().memberIds.size()]).run(); });
}

// ---- Writes: kWrites copies lent, then the same loans taken back, then kWrites fee bookings.

void LendOne_circulation(benchmark::State& state) {
    // i indexes the copy vector without wrapping, because a copy can be lent only once. main fixes
    // the iteration count at kWrites, which keeps i below the vector's size.
    int i = 0;
    timed(state, "LendOne_circulation", [&] {
        const qint32 copy = qint32(desk().shelfCopiesLayer[i]);
        // Members are reused in turn. When there are fewer sample members than writes, a member
        // ends up with several loans. TakeBack uses the same i modulo size, so each copy goes back
        // from the member it was lent to.
        const qint32 member = qint32(desk().memberIds[i % desk().memberIds.size()]);
        dolasim::oduncVer(layer(), {member, {copy}, desk().today, desk().today.addDays(15), QStringLiteral("Bench")});
        ++i;
    });
    // Outside the timing, the open odunc id of each copy is collected in shelfCopiesLayer order.
    // TakeBack_circulation can then pass loan i together with copy i.
    db::Recordset rs;
    for (qint64 copy : desk().shelfCopiesLayer) {
        rs.open(QStringLiteral("select id from odunc where kodlistId=? and geldi=false"), layer(),
                db::CursorType::Keyset, db::LockType::Optimistic, {copy});
        desk().loansLayer.push_back(rs.value(0).toLongLong());
        rs.close();
    }
}
void LendOne_raw(benchmark::State& state) {
    // The odunc=0 condition matches only a copy still on the shelf. A result of anything other
    // than one changed row ends the process with status 2.
    Raw copyUpd("UPDATE kodlist SET odunc=-1, gelecek=? WHERE id=? AND odunc=0");
    Raw ins("INSERT INTO odunc (kodlistId, uyeId, verilis, gelecek, geldi, veren) VALUES (?, ?, ?, ?, 0, ?)");
    Raw title("UPDATE kitap SET silinecek=2 WHERE silinecek=1 AND id IN (SELECT kitapId FROM kodlist WHERE id=?)");
    Raw member("UPDATE uye SET silinecek=2 WHERE silinecek=1 AND id=?");
    // Both dates are converted to serial numbers once, outside the timed loop.
    const double lend = db::toSerial(desk().today), due = db::toSerial(desk().today.addDays(15));
    int i = 0;
    timed(state, "LendOne_raw", [&] {
        const qint64 copy = desk().shelfCopiesRaw[i];
        const qint64 m = desk().memberIds[i % desk().memberIds.size()];
        // All four statements run in one explicit transaction. Each iteration's time therefore
        // includes exactly one commit, which waits for the disk under synchronous=FULL.
        exec("BEGIN");
        if (copyUpd.bind(1, due).bind(2, copy).changes() != 1) std::exit(2);
        ins.bind(1, copy).bind(2, m).bind(3, lend).bind(4, due).bind(5, QStringLiteral("Bench")).changes();
        // Read straight after the odunc insert, this rowid is the new loan's id. The UPDATE
        // statements that follow do not change it.
        desk().loansRaw.push_back(sqlite3_last_insert_rowid(raw()));
        title.bind(1, copy).changes();
        member.bind(1, m).changes();
        exec("COMMIT");
        ++i;
    });
}

void TakeBack_circulation(benchmark::State& state) {
    int i = 0;
    timed(state, "TakeBack_circulation", [&] {
        const dolasim::GeriAlma g{qint32(desk().shelfCopiesLayer[i]), qint32(desk().loansLayer[i]),
                                  qint32(desk().memberIds[i % desk().memberIds.size()]), 0.5, QStringLiteral("Bench")};
        // Any result other than Alindi ends the process with status 3, so a failed return is never
        // counted as a timing.
        if (dolasim::geriAl(layer(), g) != dolasim::GeriAlmaSonucu::Alindi) std::exit(3);
        ++i;
    });
}
void TakeBack_raw(benchmark::State& state) {
    Raw loan("SELECT kodlistId, uyeId, geldi FROM odunc WHERE id=?");
    Raw member("SELECT count(*) FROM uye WHERE id=?");
    // SQLite evaluates every right-hand side against the old row. silinme therefore receives the
    // old gelecek before gelecek becomes NULL.
    Raw copyUpd("UPDATE kodlist SET silinme=gelecek, gelecek=NULL, odunc=0 WHERE id=?");
    Raw loanUpd("UPDATE odunc SET alan=?, gelecek=NULL, geldi=-1, alinma=? WHERE id=?");
    Raw memberMark("UPDATE uye SET silinecek=1 WHERE silinecek=2 AND id=?");
    Raw titleMark("UPDATE kitap SET silinecek=1 WHERE silinecek=2 AND id IN (SELECT kitapId FROM kodlist WHERE id=?)");
    // ifnull turns a NULL borcu into 0 before adding. Without it, NULL + 0.5 would leave the
    // column NULL.
    Raw debt("UPDATE uye SET borcu=ifnull(borcu,0)+? WHERE id=?");
    const double today = db::toSerial(desk().today);
    int i = 0;
    timed(state, "TakeBack_raw", [&] {
        const qint64 copy = desk().shelfCopiesRaw[i];
        const qint64 m = desk().memberIds[i % desk().memberIds.size()];
        exec("BEGIN");
        // Both reads are stepped and their values dropped, so only their cost enters the timing.
        loan.bind(1, desk().loansRaw[i]).run();
        member.bind(1, m).scalar();
        copyUpd.bind(1, copy).changes();
        loanUpd.bind(1, QStringLiteral("Bench")).bind(2, today).bind(3, desk().loansRaw[i]).changes();
        memberMark.bind(1, m).changes();
        titleMark.bind(1, copy).changes();
        debt.bind(1, 0.5).bind(2, m).changes();
        exec("COMMIT");
        ++i;
    });
}

void CollectFee_circulation(benchmark::State& state) {
    int i = 0;
    timed(state, "CollectFee_circulation", [&] {
        dolasim::Tahsilat t{qint32(desk().memberIds[i++ % desk().memberIds.size()]),
                            0.5,
                            false,
                            false,
                            QStringLiteral("Gecikme Bedeli Tahsilatı\r\n"),
                            QStringLiteral("Bench")};
        dolasim::tahsilatYap(layer(), t);
    });
}
void CollectFee_raw(benchmark::State& state) {
    Raw member("SELECT ad, soyadi, borcu, aktif, bloke FROM uye WHERE id=?");
    Raw ins("INSERT INTO kasa (miktar, girdi, tahsileden, tarih, bilgi) VALUES (?, 'Girdi', ?, ?, ?)");
    Raw debt("UPDATE uye SET borcu=? WHERE id=?");
    const double today = db::toSerial(desk().today);
    int i = 0;
    timed(state, "CollectFee_raw", [&] {
        const qint64 m = desk().memberIds[i++ % desk().memberIds.size()];
        exec("BEGIN");
        member.bind(1, m).run();
        ins.bind(1, 0.5)
            .bind(2, QStringLiteral("Bench"))
            .bind(3, today)
            .bind(4, QStringLiteral("Ad Soyad Gecikme"))
            .changes();
        // borcu is set to 0.0 outright, whatever it held before.
        debt.bind(1, 0.0).bind(2, m).changes();
        exec("COMMIT");
    });
}

// Must run before any benchmark is registered. It makes the work copy that layer() and raw() open,
// samples the keys, and splits the shelf copies between the two sides.
void prepare() {
    Desk& d = desk();
    bench::LibraryGenerator::Options options;
    const QByteArray scale = qgetenv("TARVEX_BENCH_SCALE");
    if (!scale.isEmpty()) options.scale = scale.toDouble();
    // The day comes from the generator's options rather than the clock. The cached file name and
    // the loan dates therefore agree with the generated data.
    d.today = options.today;
    const QByteArray env = qgetenv("TARVEX_BENCH_DATA");
    QDir dir(env.isEmpty() ? QStringLiteral(TARVEX_BENCH_DATA_DIR) : QString::fromLocal8Bit(env));
    dir.mkpath(QStringLiteral("."));
    // The cached name carries the scale and the day, giving library-1-<yyyyMMdd>.mdb at scale 1. A
    // new scale or a new day generates a new file.
    const QString cached =
        dir.filePath(QStringLiteral("library-%1-%2.mdb")
                         .arg(QString::number(options.scale), d.today.toString(QStringLiteral("yyyyMMdd"))));
    if (!QFileInfo::exists(cached)) {
        std::printf("Generating %s ...\n", qPrintable(cached));
        std::fflush(stdout);
        bench::LibraryGenerator::generate(cached, options);
        // The generator's connections are closed before the cached file is copied.
        db::Connection::closeAll();
    }
    d.path = dir.filePath(QStringLiteral("desk-work.mdb"));
    // Removes the previous run's work file with its -wal and -shm companions. The fresh copy then
    // starts without them, and QFile::copy, which does not overwrite an existing file, can
    // succeed.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(d.path + suffix);
    if (!QFile::copy(cached, d.path)) throw db::DbError(QStringLiteral("cannot copy ") + cached);

    const bench::LibraryGenerator::Result keys = bench::LibraryGenerator::sampleKeys(d.path);
    d.barcodes = keys.sampleBarcodes;
    d.memberIds = keys.sampleMemberIds;
    // Each sampled id is looked up on the raw handle. Ids with no row are skipped, so
    // memberNumbers can be shorter than memberIds, and the two lists are not index-aligned.
    for (qint64 id : d.memberIds) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(raw(), "SELECT numara FROM uye WHERE id=?", -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, id);
        if (sqlite3_step(st) == SQLITE_ROW)
            d.memberNumbers.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
        sqlite3_finalize(st);
    }
    sqlite3_stmt* st = nullptr;
    // Selects shelf copies whose kodlist and kitap flags are all 0, ordered by id so every run
    // picks the same copies from the same work file.
    sqlite3_prepare_v2(raw(),
                       "SELECT kodlist.id FROM kodlist JOIN kitap ON kitap.id=kodlist.kitapId WHERE kodlist.odunc=0 "
                       "AND kodlist.silindi=0 AND kodlist.kayip=0 AND kitap.silindi=0 ORDER BY kodlist.id LIMIT ?",
                       -1, &st, nullptr);
    sqlite3_bind_int(st, 1, 2 * kWrites);
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        (n++ % 2 ? d.shelfCopiesRaw : d.shelfCopiesLayer).push_back(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
}

// Takes the vector by value, so sorting leaves the recorded times alone. An empty list gives 0. An
// even count gives the upper middle value, so four times return the third smallest.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        prepare();
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "Could not prepare the library: %s\n", qPrintable(e.message()));
        return 1;
    }
    // The array order is the registration order, and the benchmarks run in that order. LendOne
    // must stay ahead of TakeBack, because TakeBack reads the loan ids that LendOne records.
    const struct {
        const char* name;
        void (*fn)(benchmark::State&);
        bool write;
    } benches[] = {
        {"MemberByNumber_circulation", MemberByNumber_circulation, false},
        {"MemberByNumber_raw", MemberByNumber_raw, false},
        {"BookByNumber_circulation", BookByNumber_circulation, false},
        {"BookByNumber_raw", BookByNumber_raw, false},
        {"MemberOpenLoans_circulation", MemberOpenLoans_circulation, false},
        {"MemberOpenLoans_raw", MemberOpenLoans_raw, false},
        {"LendOne_circulation", LendOne_circulation, true},
        {"LendOne_raw", LendOne_raw, true},
        {"TakeBack_circulation", TakeBack_circulation, true},
        {"TakeBack_raw", TakeBack_raw, true},
        {"CollectFee_circulation", CollectFee_circulation, true},
        {"CollectFee_raw", CollectFee_raw, true},
    };
    for (const auto& b : benches) {
        // The microsecond unit affects only the library's own report. The summary below uses the
        // millisecond times from timed().
        auto* r = benchmark::RegisterBenchmark(b.name, b.fn)->Unit(benchmark::kMicrosecond);
        // Writes are fixed at kWrites iterations so each prepared copy is used exactly once. Reads
        // let the library choose how many iterations to run.
        if (b.write) r->Iterations(kWrites);
    }
    benchmark::RunSpecifiedBenchmarks();

    std::printf("\n%-18s %14s %14s %8s\n", "operation", "circulation ms", "raw ms", "ratio");
    for (const char* op : {"MemberByNumber", "BookByNumber", "MemberOpenLoans", "LendOne", "TakeBack", "CollectFee"}) {
        const double a = median(times()[std::string(op) + "_circulation"]);
        const double b = median(times()[std::string(op) + "_raw"]);
        // The ratio prints as 0 when the raw median is 0. Medians of 0.02 ms and 0.01 ms give a
        // ratio of 2.00.
        std::printf("%-18s %14.4f %14.4f %8.2f\n", op, a, b, b > 0 ? a / b : 0.0);
    }
    std::printf("(medians of single operations; writes include their commit)\n");
    benchmark::Shutdown();
    return 0;
}
