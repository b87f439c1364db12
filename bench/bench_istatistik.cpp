// The statistics window's figures on a large library: the general figures (gridYap) for the working period
// and for all records, each count table, one year's reading tables, the reading counter and the window's
// opening lists, as the window computes them; and each of their statements through the database layer (every
// value read) against the same translated statement as raw prepared SQLite on the same file. The best of the
// runs of each is printed with the ratio layer / raw.
//
// Environment: TARVEX_BENCH_SCALE (default 1), TARVEX_BENCH_DATA (another folder for the cached file),
// TARVEX_BENCH_RUNS (default 3).
#include "bench/librarygenerator.h"
#include "bench/rawsqlite.h"
#include "core/adoveri.h"
#include "core/installation.h"
#include "core/schemaupgrade.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/jetdate.h"
#include "platform/db/recordset.h"
#include "platform/db/translator.h"
#include "reports/istatistikhesabi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

double simdi() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The best time of the runs of a job, in ms.
double enIyi(const std::function<void()>& is) {
    double en = 1e12;
    for (int run = 0; run < bench::LibraryGenerator::runs(); ++run) {
        const double t = simdi();
        is();
        en = std::min(en, simdi() - t);
    }
    return en;
}

struct Olcum {
    qint64 satir = 0;
    double katman = 0;
    double ham = 0;
};

// With TARVEX_BENCH_PLAN set, the query plan SQLite chooses for a translated statement.
void planYaz(sqlite3* ham, const QString& sql) {
    if (qEnvironmentVariableIsEmpty("TARVEX_BENCH_PLAN")) return;
    const QByteArray metin = "EXPLAIN QUERY PLAN " + sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(ham, metin.constData(), -1, &st, nullptr) != SQLITE_OK) return;
    while (sqlite3_step(st) == SQLITE_ROW)
        std::printf("      plan: %s\n", reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
}

// A statement through the layer (a read-only recordset, every value read) and raw.
Olcum karsilastir(sqlite3* ham, const QString& cumle, const QString& sql, const QVariantList& parametreler) {
    Olcum o;
    const auto ceviri = db::translate(sql);
    planYaz(ham, ceviri->sql);
    bench::RawStatement st(ham, ceviri->sql.toUtf8().constData(), bench::RawStatement::Text::AsQString);
    o.katman = enIyi([&] {
        db::Connection cn;
        cn.open(cumle);
        db::Recordset rs;
        rs.open(sql, cn, db::CursorType::ForwardOnly, db::LockType::ReadOnly, parametreler);
        qint64 n = 0;
        for (; !rs.eof(); rs.moveNext()) {
            for (int i = 0; i < rs.fieldCount(); ++i) {
                QVariant v = rs.value(i);
                benchmark::DoNotOptimize(v);
            }
            ++n;
        }
        o.satir = n;
    });
    o.ham = enIyi([&] {
        st.bindAll(ceviri->bindings(parametreler));
        const qint64 n = st.run();
        if (n != o.satir) std::fprintf(stderr, "rows differ: %lld raw, %lld layer\n", n, o.satir);
    });
    return o;
}

void yaz(const char* ad, const Olcum& o) {
    std::printf("  %-44s %8lld %10.1f %10.1f %7.2f\n", ad, o.satir, o.katman, o.ham, o.katman / std::max(o.ham, 0.001));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString kutuphane = bench::LibraryGenerator::cachedFile(QStringLiteral(TARVEX_BENCH_DATA_DIR));
    // A home of its own whose program database is a link to the library.
    QTemporaryDir ev;
    if (!bench::LibraryGenerator::installIntoHome(kutuphane, ev.path())) return 1;
    // The start-up's index step, as on any library file.
    core::oduncDizinAdimi();
    core::baglantiKapat(2);
    const QString cumle = core::baglantiCumlesi();
    sqlite3* ham = bench::openRawSqlite(kutuphane);

    bench::RawStatement sonGun(ham, "SELECT max(verilis) FROM odunc");
    const QDate bugun = db::fromSerial(double(sonGun.scalar())).date();
    const raporlar::IstatistikDonemi donem{bugun.addMonths(-9), bugun, false};
    const raporlar::IstatistikDonemi tumu{QDate(2000, 1, 1), QDate(bugun.year(), 12, 31), true};
    std::printf("last lending day %s; working period %s to %s\n\n", qPrintable(bugun.toString(QStringLiteral("dd.MM.yyyy"))),
                qPrintable(donem.ilk.toString(QStringLiteral("dd.MM.yyyy"))),
                qPrintable(donem.son.toString(QStringLiteral("dd.MM.yyyy"))));

    const raporlar::TurSarti turYok;
    const QStringList turler = raporlar::kitapTurleri();
    const raporlar::TurSarti ikiTur = raporlar::turSarti(turler.mid(0, 2), static_cast<int>(turler.size()));
    const int yil = bugun.year() - 1;
    // Statement by statement.
    std::printf("\n  %-44s %8s %10s %10s %7s\n", "statement", "rows", "layer ms", "raw ms", "ratio");
    for (const auto& [ad, d] : {std::pair{"working period", donem}, std::pair{"all records", tumu}}) {
        std::printf("%s\n", ad);
        for (int satir = 0; satir < raporlar::genelSatirSayisi; ++satir) {
            if (satir == 1) continue; // rows 0 and 1 share a statement
            const QVariantList p = satir >= 19 ? ikiTur.parametreler : QVariantList();
            yaz(qPrintable(QStringLiteral("row %1 ").arg(satir) + raporlar::genelBasliklar().at(satir)),
                karsilastir(ham, cumle, raporlar::genelSorgu(satir, d, satir >= 19 ? ikiTur : turYok), p));
        }
    }
    std::printf("count tables\n");
    for (int i = 0; i < 4; ++i) yaz(qPrintable(raporlar::kitapSayiTurleri.at(i)), karsilastir(ham, cumle, raporlar::kitapSayiSorgusu(i), {}));
    for (int i = 0; i < 4; ++i) yaz(qPrintable(raporlar::uyeSayiTurleri.at(i)), karsilastir(ham, cumle, raporlar::uyeSayiSorgusu(i), {}));
    std::printf("reading tables %d\n", yil);
    yaz("by month", karsilastir(ham, cumle, raporlar::aylikOkumaSorgusu(turYok), raporlar::aylikOkumaParametreleri(yil, turYok)));
    yaz("by month, two types",
        karsilastir(ham, cumle, raporlar::aylikOkumaSorgusu(ikiTur), raporlar::aylikOkumaParametreleri(yil, ikiTur)));
    yaz("by class", karsilastir(ham, cumle, raporlar::sinifOkumaSorgusu(yil, 0, turYok), {}));
    yaz("by class, March, two types", karsilastir(ham, cumle, raporlar::sinifOkumaSorgusu(yil, 3, ikiTur), ikiTur.parametreler));
    std::printf("counter\n");
    yaz("returned loans", karsilastir(ham, cumle, QStringLiteral("SELECT count(id) AS sayi From odunc where  geldi=true "), {}));

    // The window's computations as a whole.
    std::printf("\n%-46s %10s\n", "computation", "best ms");
    auto butun = [](const char* ad, const std::function<void()>& is) {
        std::printf("%-46s %10.1f\n", ad, enIyi(is));
        std::fflush(stdout);
    };
    butun("gridYap, working period", [&] { benchmark::DoNotOptimize(raporlar::genelRakamlar(donem, turYok)); });
    butun("gridYap, all records", [&] { benchmark::DoNotOptimize(raporlar::genelRakamlar(tumu, turYok)); });
    butun("gridYap, all records, two types", [&] { benchmark::DoNotOptimize(raporlar::genelRakamlar(tumu, ikiTur)); });
    for (int i = 0; i < 4; ++i)
        butun(qPrintable(QStringLiteral("count table: ") + raporlar::kitapSayiTurleri.at(i)), [&] {
            core::AdoVeri ado;
            core::adoBaglan(ado, raporlar::kitapSayiSorgusu(i));
        });
    for (int i = 0; i < 4; ++i)
        butun(qPrintable(QStringLiteral("count table: ") + raporlar::uyeSayiTurleri.at(i)), [&] {
            core::AdoVeri ado;
            core::adoBaglan(ado, raporlar::uyeSayiSorgusu(i));
        });
    butun(qPrintable(QStringLiteral("reading tables %1").arg(yil)),
          [&] { benchmark::DoNotOptimize(raporlar::okumaTablolari(yil, 0, turYok)); });
    butun(qPrintable(QStringLiteral("reading tables %1, March, two types").arg(yil)),
          [&] { benchmark::DoNotOptimize(raporlar::okumaTablolari(yil, 3, ikiTur)); });
    butun("reading counter", [&] { benchmark::DoNotOptimize(raporlar::okunanKitapSayisi()); });
    butun("opening lists: types and years", [&] {
        benchmark::DoNotOptimize(raporlar::kitapTurleri());
        benchmark::DoNotOptimize(raporlar::oduncYillari());
    });

    sqlite3_close(ham);
    std::printf("\ntargets: gridYap over all records under 3 s; each statement at most 1.5 times raw\n");
    return 0;
}
