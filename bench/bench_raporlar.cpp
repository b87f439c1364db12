// The transaction reports window's listing on a large library: the statements its SQLyap builds (list type 0,
// the loans lent and still open; list type 1, the loans taken back) for a month, the working period and all
// records, also narrowed to two users, run through the data control binder the window uses, every value read;
// against the same statements as raw prepared SQLite on the same file. The best of the runs of each is printed
// with the ratio binder / raw.
//
// Environment: TARVEX_BENCH_SCALE (default 1), TARVEX_BENCH_DATA (another folder for the cached file),
// TARVEX_BENCH_RUNS (default 3).
#include "bench/librarygenerator.h"
#include "bench/rawsqlite.h"
#include "core/adoveri.h"
#include "core/installation.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/jetdate.h"
#include "platform/db/recordset.h"
#include "reports/islemsorgusu.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

namespace {

double simdi() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

qint64 hepsiniOku(db::Recordset& rs) {
    qint64 satir = 0;
    const int n = rs.fieldCount();
    const int adet = rs.recordCount();
    for (int r = 0; r < adet; ++r) {
        for (int i = 0; i < n; ++i) {
            QVariant v = rs.valueAt(r, i);
            benchmark::DoNotOptimize(v);
        }
        ++satir;
    }
    return satir;
}

// The raw statement of the same listing: the joins, the open or returned loans, the users and the period.
QByteArray hamSorgu(int tip, int kullanici, bool tumu) {
    const char* tarih = tip == 1 ? "odunc.alinma" : "odunc.verilis";
    const char* kim = tip == 1 ? "odunc.alan" : "odunc.veren";
    QByteArray s = "SELECT kitap.id, kitap.barkod, kodlist.kodnum, kitap.adi, kitap.yazari, kitap.dolap, kodlist.gelecek, "
                   "uye.numara, (coalesce(uye.ad,'') || ' ' || coalesce(uye.soyadi,'')) AS isim, ";
    s += QByteArray(tarih) + " AS tarih, " + kim + " AS userisim FROM kitap JOIN kodlist ON kitap.id=kodlist.kitapId "
         "JOIN odunc ON kodlist.id=odunc.kodlistId JOIN uye ON uye.id=odunc.uyeId WHERE odunc.geldi=";
    s += tip == 1 ? "-1" : "0";
    if (kullanici > 0) s += QByteArray(" AND ") + kim + " IN (?,?)";
    if (!tumu) s += QByteArray(" AND ") + tarih + ">=?3 AND " + tarih + "<=?4";
    s += " ORDER BY kitap.barkod";
    return s;
}

struct Durum {
    const char* ad;
    int tip;
    QDate ilk, son;
    bool tumu;
    bool ikiKullanici;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString yol = bench::LibraryGenerator::cachedFile(QStringLiteral(TARVEX_BENCH_DATA_DIR));
    QTemporaryDir ev;
    core::Installation::init(ev.path());
    const QString cumle = core::baglantiCumlesi(yol, bench::LibraryGenerator::password());
    {
        // The data control opens its connection with the program's connection string; make it this file's.
        db::Connection cn;
        cn.open(cumle);
    }
    sqlite3* ham = bench::openRawSqlite(yol);

    // The library's last lending day (for the returned list its last return day) stands for today: the month and
    // the working period end there.
    auto sonGun = [&](const char* sql) {
        bench::RawStatement son(ham, sql);
        return db::fromSerial(double(son.scalar())).date();
    };
    const QDate bugun = sonGun("SELECT max(verilis) FROM odunc");
    const QDate sonIade = sonGun("SELECT max(alinma) FROM odunc WHERE geldi<>0");
    std::printf("last lending day %s, last return day %s\n", qPrintable(bugun.toString(QStringLiteral("dd.MM.yyyy"))),
                qPrintable(sonIade.toString(QStringLiteral("dd.MM.yyyy"))));
    const QDate iadeAyi(sonIade.year(), sonIade.month(), 1);
    const QDate ayBasi(bugun.year(), bugun.month(), 1);
    const QDate donemBasi = bugun.addMonths(-9);
    const QStringList ikiKullanici{QStringLiteral("Kütüphane Görevlisi"), QStringLiteral("Ayşe Öğretmen")};
    const Durum durumlar[] = {
        {"lent, a month", 0, ayBasi, ayBasi.addMonths(1).addDays(-1), false, false},
        {"lent, working period", 0, donemBasi, bugun, false, false},
        {"lent, all records", 0, {}, {}, true, false},
        {"lent, a month, two users", 0, ayBasi, ayBasi.addMonths(1).addDays(-1), false, true},
        {"lent, all, two users", 0, {}, {}, true, true},
        {"returned, a month", 1, iadeAyi, iadeAyi.addMonths(1).addDays(-1), false, false},
        {"returned, working period", 1, sonIade.addMonths(-9), sonIade, false, false},
        {"returned, all records", 1, {}, {}, true, false},
        {"returned, a month, two users", 1, iadeAyi, iadeAyi.addMonths(1).addDays(-1), false, true},
        {"returned, working period, two users", 1, sonIade.addMonths(-9), sonIade, false, true},
    };
    std::printf("%-38s %8s %12s %10s %7s\n", "listing", "rows", "binder ms", "raw ms", "ratio");
    for (const Durum& d : durumlar) {
        raporlar::IslemSorgusuGirdisi g;
        g.listeTipi = d.tip;
        g.tumKayitlar = d.tumu;
        g.ilk = d.ilk;
        g.son = d.son;
        if (d.ikiKullanici) g.kullanicilar = ikiKullanici;
        const raporlar::IslemSorgusu sorgu = raporlar::islemSorgusu(g);
        bench::RawStatement st(ham, hamSorgu(d.tip, d.ikiKullanici ? 2 : 0, d.tumu).constData(),
                               bench::RawStatement::Text::AsQString);
        double enIyiKatman = 1e12, enIyiHam = 1e12;
        qint64 satir = 0;
        for (int run = 0; run < bench::LibraryGenerator::runs(); ++run) {
            double t = simdi();
            core::AdoVeri ado;
            ado.setConnectionString(cumle);
            ado.setRecordSource(sorgu.sql);
            ado.setParameters(sorgu.parametreler);
            ado.refresh();
            satir = hepsiniOku(ado.recordset());
            ado.close();
            enIyiKatman = std::min(enIyiKatman, simdi() - t);

            t = simdi();
            if (d.ikiKullanici) st.bind(1, ikiKullanici.at(0)).bind(2, ikiKullanici.at(1));
            if (!d.tumu) st.bind(3, db::toSerial(d.ilk)).bind(4, db::toSerial(d.son));
            const qint64 hamSatir = st.run();
            enIyiHam = std::min(enIyiHam, simdi() - t);
            if (hamSatir != satir) std::fprintf(stderr, "%s: %lld rows raw, %lld through the binder\n", d.ad, hamSatir, satir);
        }
        std::printf("%-38s %8lld %12.1f %10.1f %7.2f\n", d.ad, satir, enIyiKatman, enIyiHam, enIyiKatman / enIyiHam);
        std::fflush(stdout);
    }
    sqlite3_close(ham);
    std::printf("\ntargets: a month under 300 ms; each at most 1.5 times raw\n");
    return 0;
}
