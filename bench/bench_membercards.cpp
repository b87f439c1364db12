// The identity-card designer's list on the large library: one add by number (the member lookup of the card
// list, one indexed query) against the same lookup as raw prepared SQLite, and a basket load of 1,000 members
// through the window (under its progress frame) against 1,000 single adds through the list; one add by number in
// the member label window, its value match included. Prints the medians and the ratios with their targets (an
// add under 5 ms and at most 2 x raw; the basket at most 1.5 x the adds; a member label add under 10 ms).
//
// The library is generated once and cached under the build folder (bench/data/library-<scale>-<day>.mdb), the
// same file the other benchmarks use; the benchmark works on a link to it in a home folder of its own and
// takes back the basket marks it sets. Environment: TARVEX_BENCH_SCALE, TARVEX_BENCH_DATA, TARVEX_BENCH_RUNS.
#include "bench/librarygenerator.h"
#include "bench/rawsqlite.h"
#include "core/installation.h"
#include "core/pencereler.h"
#include "core/veritabani.h"
#include "membercards/frmbarkoduye.h"
#include "membercards/frmuyekimlik.h"
#include "membercards/uyekartlistesi.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = bench::LibraryGenerator::runs();
    const QString path = bench::LibraryGenerator::cachedFile(QStringLiteral(TARVEX_BENCH_DATA_DIR));

    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("data"));
    if (!QFile::link(path, QDir(home.path()).filePath(QStringLiteral("data/tarvexroduzaviv.mdb")))) {
        std::fprintf(stderr, "cannot link the library\n");
        return 1;
    }
    {
        QFile ini(QDir(home.path()).filePath(QStringLiteral("tarvex.ini")));
        if (!ini.open(QIODevice::WriteOnly)) return 1;
        ini.write("[Kurulum]\r\nVeritabaniSifresi=" + bench::LibraryGenerator::password().toUtf8() + "\r\n");
    }
    core::Installation::init(home.path());
    platform::Ui::setAnswerer([](const platform::Ui::Request&) { return platform::Ui::Answer{}; });

    // 1,000 live members with numbers, spread over the table.
    QStringList numaralar;
    QVariantList isaretliler; // the basket as it was
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select id, numara, isaretli from uye where silindi=false and arsiv=false and numara<>'' "
                               "order by id"),
                cn, db::CursorType::Keyset, db::LockType::ReadOnly);
        const int n = rs.recordCount();
        const int adim = std::max(1, n / 1000);
        for (int r = 0; r < n && numaralar.size() < 1000; r += adim) {
            numaralar << rs.valueAt(r, 1).toString();
        }
        rs.close();
        rs.open(QStringLiteral("select id from uye where isaretli=true"), cn, db::CursorType::Keyset,
                db::LockType::ReadOnly);
        for (int r = 0; r < rs.recordCount(); ++r)
            isaretliler << rs.valueAt(r, 0);
    }
    std::printf("%lld members\n", static_cast<long long>(numaralar.size()));

    // One add by number, through the list and as raw SQLite.
    std::vector<double> ekleme, ham;
    sqlite3* raw = bench::openRawSqlite(path);
    bench::RawStatement sorgu(raw,
                              "select id, numara, tckimlik, ad, soyadi, sinif from uye where silindi=0 and arsiv=0 and "
                              "numara in (?1,?2,?3) order by id limit 1",
                              bench::RawStatement::Text::AsQString);
    QElapsedTimer saat;
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < numaralar.size(); i += 5) {
            uyekartlari::UyeKartListesi liste;
            saat.start();
            liste.listeyeekle(numaralar[i], QStringLiteral("1"), false);
            ekleme.push_back(saat.nsecsElapsed() / 1e6);
            const QString n = numaralar[i];
            const QString dolgulu = numaralar[i].rightJustified(13, u'0');
            saat.start();
            sorgu.bind(1, n);
            sorgu.bind(2, dolgulu);
            sorgu.bind(3, n);
            benchmark::DoNotOptimize(sorgu.run());
            ham.push_back(saat.nsecsElapsed() / 1e6);
        }
    }
    const double ek = median(ekleme), hm = median(ham);
    std::printf("add by number: median %.3f ms, raw %.3f ms, ratio %.2f (targets: under 5 ms, at most 2)\n", ek, hm,
                hm > 0 ? ek / hm : 0);

    // The member label window: one add by number (its lookup matches the typed and padded texts or the number's
    // value) with the page computation, typed as stored and with two leading zeros (found by value only).
    {
        auto* w = new frmBarkodUye;
        std::vector<double> etiket, degerle;
        for (int run = 0; run < runs; ++run) {
            for (int i = 0; i < numaralar.size(); i += 5) {
                for (bool sifirli : {false, true}) {
                    w->listeVerisi().temizle();
                    QString n = sifirli ? QStringLiteral("00") + numaralar[i].trimmed() : numaralar[i];
                    saat.start();
                    static_cast<core::KayitAlici*>(w)->listeyeekle(n);
                    (sifirli ? degerle : etiket).push_back(saat.nsecsElapsed() / 1e6);
                }
            }
        }
        std::printf("member label add by number: median %.3f ms, by value (leading zeros) %.3f ms, rows found %s "
                    "(target under 10 ms)\n",
                    median(etiket), median(degerle), w->listeHucresi(1, 0).toInt() > 0 ? "yes" : "no");
        delete w;
    }

    // The basket load against single adds.
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.execute(QStringLiteral("update uye set isaretli=false where isaretli=true"));
        for (const QString& n : numaralar)
            cn.execute(QStringLiteral("update uye set isaretli=true where numara=?"), {n});
    }
    double enIyiSepet = 1e9, enIyiTek = 1e9;
    for (int run = 0; run < runs; ++run) {
        auto* w = new frmUyeKimlik;
        w->resize(800, 760);
        w->show();
        // The window is on the screen, drawn, before the load is asked for.
        QApplication::processEvents();
        saat.start();
        w->SepetYukle();
        enIyiSepet = std::min(enIyiSepet, saat.nsecsElapsed() / 1e6);
        const int satir = w->listeVerisi().satirSayisi();
        delete w;
        uyekartlari::UyeKartListesi liste;
        saat.start();
        for (const QString& n : numaralar)
            liste.listeyeekle(n, QStringLiteral("1"), false);
        enIyiTek = std::min(enIyiTek, saat.nsecsElapsed() / 1e6);
        if (run == 0) std::printf("basket rows %d, single-add rows %d\n", satir, liste.satirSayisi());
    }
    std::printf("basket load of %lld: %.1f ms, %lld single adds %.1f ms, ratio %.2f (target at most 1.5)\n",
                static_cast<long long>(numaralar.size()), enIyiSepet, static_cast<long long>(numaralar.size()),
                enIyiTek, enIyiTek > 0 ? enIyiSepet / enIyiTek : 0);

    // The basket marks go back as they were.
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.execute(QStringLiteral("update uye set isaretli=false where isaretli=true"));
        for (const QVariant& id : isaretliler)
            cn.execute(QStringLiteral("update uye set isaretli=true where id=?"), {id});
    }
    sqlite3_close(raw);
    return 0;
}
