// The reading-history card's listing on a large library: the member with the most returned loans, every
// returned loan ("Tüm Kayıtları", sorted by book number), through the card's data control (the statement the
// card builds, bound and read into the grid model's recordset, every field of every row read) against the same
// listing as raw prepared SQLite on the same file, on the program's indexes. The summary gives the medians and
// the ratio card / raw.
// Environment: TARVEX_BENCH_SCALE (default 1), TARVEX_BENCH_DATA (another folder for the cached file).
#include "bench/librarygenerator.h"
#include "bench/rawsqlite.h"
#include "core/adoveri.h"
#include "core/veritabani.h"
#include "members/uyekunyesi.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <QDate>
#include <QDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

// State shared between main and both benchmark functions: main fills the path and the chosen
// member before registering them, and kart and ham collect one time in ms per iteration across
// every repetition for the final medians.
struct Kunye {
    QString path;
    qint64 uyeId = 0;
    qint64 oduncSayisi = 0;
    std::vector<double> kart, ham;
};

// A function-local static so main, Kart and Ham all reach the same instance.
Kunye& kunye() {
    static Kunye k;
    return k;
}

// The raw counterpart of the card's listing: its one parameter is the member id, geldi<>0 keeps
// returned loans only, uye.silindi=0 leaves out deleted members, and the order by book number
// matches the card's sort.
const char* const hamListe =
    "SELECT uye.id, uye.numara, (ifnull(uye.ad,'') || ' ' || ifnull(uye.soyadi,'')) AS isim, kitap.id, kitap.barkod, "
    "kitap.adi, kitap.yazari, kitap.turu, kitap.sayfa, J_FORMAT(odunc.verilis,'dd.mm.yyyy') AS verilis, odunc.veren "
    "FROM odunc JOIN kodlist ON kodlist.id=odunc.kodlistId JOIN kitap ON kitap.id=kodlist.kitapId "
    "JOIN uye ON uye.id=odunc.uyeId WHERE odunc.uyeId=? AND odunc.geldi<>0 AND uye.silindi=0 ORDER BY kitap.barkod";

double sure(std::chrono::steady_clock::time_point bas) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count();
}

// The data control is configured once; each iteration's refresh reruns the bound statement, and
// every field of every row is read so the timing includes the reads. A DbError skips the benchmark
// with its message, and the reported row count is that of the last iteration.
void Kart(benchmark::State& state) {
    Kunye& k = kunye();
    core::AdoVeri ado;
    ado.setConnectionString(core::baglantiCumlesi(k.path, bench::LibraryGenerator::password()));
    ado.setLockType(db::LockType::ReadOnly);
    ado.setRecordSource(uyeler::UyeKunyesi::listeSorgusu(QDate(), QDate(), true, 0, false));
    ado.setParameters({k.uyeId});
    qint64 satir = 0;
    for (auto _ : state) {
        const auto bas = std::chrono::steady_clock::now();
        try {
            ado.refresh();
        } catch (const db::DbError& e) {
            state.SkipWithError(qPrintable(e.message()));
            return;
        }
        db::Recordset& rs = ado.recordset();
        const int n = rs.fieldCount();
        satir = 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++satir) {
            for (int i = 0; i < n; ++i) {
                QVariant v = rs.value(i);
                benchmark::DoNotOptimize(v);
            }
        }
        k.kart.push_back(sure(bas));
    }
    state.counters["rows"] = double(satir);
}

void Ham(benchmark::State& state) {
    Kunye& k = kunye();
    sqlite3* baglanti = bench::openRawSqlite(k.path);
    qint64 satir = 0;
    {
        bench::RawStatement st(baglanti, hamListe, bench::RawStatement::Text::AsQString);
        for (auto _ : state) {
            const auto bas = std::chrono::steady_clock::now();
            st.bind(1, sqlite3_int64(k.uyeId));
            satir = st.run();
            k.ham.push_back(sure(bas));
        }
    }
    sqlite3_close(baglanti);
    state.counters["rows"] = double(satir);
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Kunye& k = kunye();
    try {
        // Building or finding the cached library may throw a DbError, which ends the program with
        // 1.
        k.path = bench::LibraryGenerator::cachedFile(QStringLiteral(TARVEX_BENCH_DATA_DIR));
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "Could not prepare the library: %s\n", qPrintable(e.message()));
        return 1;
    }
    {
        // Picks the member with the most returned loans to give the heaviest listing; if no loan
        // has come back, the member stays 0 and both listings return no rows.
        sqlite3* baglanti = bench::openRawSqlite(k.path);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(baglanti,
                           "SELECT uyeId, count(*) AS c FROM odunc WHERE geldi<>0 GROUP BY uyeId ORDER BY c DESC "
                           "LIMIT 1",
                           -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW) {
            k.uyeId = sqlite3_column_int64(st, 0);
            k.oduncSayisi = sqlite3_column_int64(st, 1);
        }
        sqlite3_finalize(st);
        sqlite3_close(baglanti);
    }
    std::printf("Member %lld with %lld returned loans\n", k.uyeId, k.oduncSayisi);
    // Each repetition appends its iterations' times to the shared vectors, so the medians below
    // pool all repetitions.
    benchmark::RegisterBenchmark("KunyeListesi_kart", Kart)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(bench::LibraryGenerator::runs());
    benchmark::RegisterBenchmark("KunyeListesi_ham", Ham)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(bench::LibraryGenerator::runs());
    benchmark::RunSpecifiedBenchmarks();
    const double a = median(k.kart), b = median(k.ham);
    std::printf("\n%-16s %10s %10s %8s\n", "listing", "card ms", "raw ms", "ratio");
    // The ratio is printed as 0 when the raw median is not above zero, instead of dividing by it.
    std::printf("%-16s %10.3f %10.3f %8.2f\n", "KunyeListesi", a, b, b > 0 ? a / b : 0.0);
    benchmark::Shutdown();
    return 0;
}
