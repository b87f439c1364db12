// The stock count on the large library. A scan as the window runs it (lookup of a single-copy title, tick-off,
// the control list and its count brought up to date) with 100,000 copies counted and with 100 counted: median and
// the ratio of the two (targets: median at most 100 ms, ratio at most 1.5). Then each finishing entry of "İşle"
// with half the copies uncounted, through the window with its question answered (target: under 5 s each).
//
// The library is the cached file the other benchmarks use (bench/data/library-<scale>-<day>.mdb); the benchmark
// works on a copy of it, since it writes. Environment: TARVEX_BENCH_SCALE (default 1), TARVEX_BENCH_DATA
// (another folder), TARVEX_BENCH_RUNS (default 3; scans per case are 100 times that).
#include "bench/librarygenerator.h"
#include "bulk/sayim/frmsayimdokum.h"
#include "bulk/sayim/sayimlistesimodeli.h"
#include "core/installation.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Kopya {
    qint64 id;
    QString barkod;
    bool tek; // the only live copy of its title
};

// Every live copy of a live title, by id, with its title's number.
std::vector<Kopya> kopyalar() {
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    db::Recordset rs;
    rs.open(QStringLiteral("select kodlist.id, kitap.barkod from kitap inner join kodlist on kitap.id = "
                           "kodlist.kitapId where kitap.silindi=false and kodlist.silindi=false order by kodlist.id"),
            cn, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<Kopya> l;
    for (; !rs.eof(); rs.moveNext())
        l.push_back({rs.value(0).toLongLong(), rs.value(1).toString(), false});
    rs.close();
    // The titles with one live copy.
    rs.open(QStringLiteral("select kitap.barkod from kitap inner join kodlist on kitap.id = kodlist.kitapId where "
                           "kitap.silindi=false and kodlist.silindi=false group by kitap.barkod having count(*)=1"),
            cn, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QSet<QString> tekler;
    for (; !rs.eof(); rs.moveNext())
        tekler.insert(rs.value(0).toString());
    for (Kopya& k : l)
        k.tek = tekler.contains(k.barkod);
    return l;
}

// Counts the first n live copies; kayip and the title marks back to a fresh state.
void durumKur(const std::vector<Kopya>& l, size_t n) {
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    const qint64 sinir = n == 0 ? 0 : l.at(n - 1).id;
    db::Transaction t(cn);
    cn.execute(QStringLiteral("update kodlist set kayip=false, sayimlistesi=false"));
    cn.execute(QStringLiteral("update kodlist set sayimlistesi=true where silindi=false and id<=?"), {sinir});
    cn.execute(QStringLiteral("update kitap set silinecek=0"));
    t.commit();
}

double medyan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The median time of a scan of uncounted single-copy titles with n copies counted, in ms.
double taramaMedyani(const std::vector<Kopya>& l, size_t n, int adet, double* acilis) {
    durumKur(l, n);
    auto* w = new frmSayimDokum;
    QElapsedTimer saat;
    saat.start();
    w->show();
    *acilis = saat.elapsed();
    std::vector<double> sureler;
    for (size_t i = n; i < l.size() && static_cast<int>(sureler.size()) < adet; ++i) {
        if (!l[i].tek) continue;
        w->txtBarkod()->setText(l[i].barkod);
        saat.restart();
        w->kitapGoster();
        sureler.push_back(saat.nsecsElapsed() / 1e6);
    }
    std::printf("  %zu counted: list %d rows, %s\n", n, w->model(1)->rowCount(), qPrintable(w->lblInfo()->text()));
    delete w;
    return medyan(sureler);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = bench::LibraryGenerator::runs();
    const QString kaynak = bench::LibraryGenerator::cachedFile(QStringLiteral(TARVEX_BENCH_DATA_DIR));

    QTemporaryDir home;
    if (!bench::LibraryGenerator::makeHome(home.path(), kaynak, true)) {
        std::fprintf(stderr, "cannot copy the library\n");
        return 1;
    }
    core::Installation::init(home.path());
    platform::Ui::setAnswerer([](const platform::Ui::Request&) {
        platform::Ui::Answer a;
        a.button = platform::Ui::Yes;
        return a;
    });

    const std::vector<Kopya> l = kopyalar();
    std::printf("%zu live copies\n", l.size());
    const size_t cok = std::min<size_t>(100000, l.size() * 9 / 10);
    const int tarama = 100 * runs;
    double acilisCok = 0, acilisAz = 0;
    const double cokMedyan = taramaMedyani(l, cok, tarama, &acilisCok);
    const double azMedyan = taramaMedyani(l, 100, tarama, &acilisAz);
    std::printf("scan, median of %d: %zu counted %.3f ms (opening %.0f ms), 100 counted %.3f ms (opening %.0f ms), "
                "ratio %.2f (targets: at most 100 ms, ratio at most 1.5)\n",
                tarama, cok, cokMedyan, acilisCok, azMedyan, acilisAz, azMedyan > 0 ? cokMedyan / azMedyan : 0.0);

    // The finishing entries with half the copies uncounted.
    auto* w = new frmSayimDokum;
    w->show();
    for (const char* anahtar : {"kayip", "toplusil", "KayipVeKontrol", "SilVeKontrol", "SilVeKontrolOdunc"}) {
        double en = 1e9;
        for (int r = 0; r < runs; ++r) {
            durumKur(l, l.size() / 2);
            w->optFiltre(1)->click();
            QElapsedTimer saat;
            saat.start();
            w->isle(QString::fromLatin1(anahtar))->trigger();
            en = std::min(en, saat.elapsed() / 1000.0);
            w->optFiltre(0)->click();
        }
        std::printf("finishing entry %-18s best %.2f s (target: under 5 s)\n", anahtar, en);
    }
    delete w;
    return 0;
}
