// The bulk book update on the large library: the work list filled from a basket of every live title (one indexed
// lookup per add; the time of the first and of the last 1,000 adds), then F2 over all those ticked titles (one
// transaction, the values as parameters) with its re-read of the rows, against one raw SQLite UPDATE of the same
// rows in one transaction. Prints the best of a few runs.
//
// The library is generated once and cached under the build folder (bench/data/library-<scale>-<day>.mdb); this
// benchmark writes, so it works on a copy of it in a home folder of its own.
// Environment: TARVEX_BENCH_SCALE (default 1), TARVEX_BENCH_DATA (another folder), TARVEX_BENCH_RUNS (default 3).
#include "bench/librarygenerator.h"
#include "bench/rawsqlite.h"
#include "bulk/frmtoplukitap.h"
#include "bulk/topluislemler.h"
#include "core/installation.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/ui.h"
#include "widgets/islistesi.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = bench::LibraryGenerator::runs();
    const QString path = bench::LibraryGenerator::cachedFile(QStringLiteral(TARVEX_BENCH_DATA_DIR));

    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("data"));
    const QString kopya = QDir(home.path()).filePath(QStringLiteral("data/tarvexroduzaviv.mdb"));
    if (!QFile::copy(path, kopya)) {
        std::fprintf(stderr, "cannot copy the library\n");
        return 1;
    }
    {
        QFile ini(QDir(home.path()).filePath(QStringLiteral("tarvex.ini")));
        if (!ini.open(QIODevice::WriteOnly)) return 1;
        ini.write("[Kurulum]\r\nVeritabaniSifresi=" + bench::LibraryGenerator::password().toUtf8() + "\r\n");
    }
    core::Installation::init(home.path());
    platform::Ui::setAnswerer([](const platform::Ui::Request&) {
        platform::Ui::Answer a;
        a.button = platform::Ui::Yes;
        return a;
    });
    // Every live title in the basket.
    int sepet = 0;
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.execute(QStringLiteral("update kitap set isaretli=true where silindi=false"));
        db::Recordset rs;
        rs.open(QStringLiteral("select count(*) from kitap where isaretli=true and silindi=false"), cn);
        sepet = rs.value(0).toInt();
    }
    std::printf("Basket: %d titles\n", sepet);

    frmTopluKitap w;
    w.resize(1100, 620);
    w.show();
    widgets::IsListesi* liste = w.liste();
    const QString sepetCumlesi = QStringLiteral("select barkod,adi from kitap where isaretli=true and silindi=false");

    double enIyiDolum = 1e9, enIyiIlk = 1e9, enIyiSon = 1e9, enIyiF2 = 1e9, enIyiYazma = 1e9, enIyiHam = 1e9,
           enIyiHamTek = 1e9;
    QElapsedTimer saat;
    for (int run = 1; run <= runs; ++run) {
        // The window's own basket load, whole.
        liste->bosalt();
        saat.start();
        w.SepetYukle();
        const double dolum = saat.elapsed() / 1000.0;
        const int satirlar = liste->satirSayisi();

        // The same adds through the list, timed per 1,000.
        liste->bosalt();
        int i = 0;
        qint64 ilkBin = 0, sonBinBasi = 0, sonBin = 0;
        QElapsedTimer adim;
        adim.start();
        liste->sepetYukle(
            sepetCumlesi,
            [&](const widgets::IsListesi::YukKaydi& k) {
                if (i == sepet - 1000) sonBinBasi = adim.nsecsElapsed();
                liste->ekleVeyaCikar({k.numara}, {k.numara});
                ++i;
                if (i == 1000) ilkBin = adim.nsecsElapsed();
                if (i == sepet) sonBin = adim.nsecsElapsed() - sonBinBasi;
            },
            [](const widgets::IsListesi::YukKaydi& k) { return k.numara; }, {});

        // F2 over every ticked row: the write and the re-read.
        const QString tur = QStringLiteral("Tür %1").arg(run);
        w.kutu(QStringLiteral("cmbKitaptur"))->setEditText(tur);
        saat.restart();
        w.bar_ButtonClick(QStringLiteral("duzelt"));
        const double f2 = saat.elapsed() / 1000.0;
        // The write alone, through the same routine.
        const QList<qint32> idler = liste->isaretliIdler();
        saat.restart();
        toplu::idlereUygula(QStringLiteral("kitap"), {{QStringLiteral("turu"), tur + u'x'}}, idler);
        const double yazma = saat.elapsed() / 1000.0;
        db::Connection::closeAll();

        // Raw SQLite: one UPDATE of the same rows in one transaction, and one prepared UPDATE per id.
        sqlite3* ham = bench::openRawSqlite(kopya);
        const QByteArray deger = (tur + QStringLiteral("h")).toUtf8();
        saat.restart();
        sqlite3_exec(ham, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(ham, "UPDATE kitap SET turu=?1 WHERE isaretli<>0 AND silindi=0", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, deger.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_finalize(st);
        sqlite3_exec(ham, "COMMIT", nullptr, nullptr, nullptr);
        const double hamSure = saat.elapsed() / 1000.0;
        const QByteArray deger2 = (tur + QStringLiteral("t")).toUtf8();
        saat.restart();
        sqlite3_exec(ham, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(ham, "UPDATE kitap SET turu=?1 WHERE id=?2", -1, &st, nullptr);
        for (qint32 id : idler) {
            sqlite3_bind_text(st, 1, deger2.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 2, id);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(ham, "COMMIT", nullptr, nullptr, nullptr);
        const double hamTek = saat.elapsed() / 1000.0;
        sqlite3_close(ham);

        std::printf("run %d: basket load %.2f s (%d rows); first 1,000 adds %.1f ms, last 1,000 %.1f ms; "
                    "F2 whole %.2f s, write alone %.3f s; raw one UPDATE %.3f s, raw UPDATE per id %.3f s\n",
                    run, dolum, satirlar, ilkBin / 1e6, sonBin / 1e6, f2, yazma, hamSure, hamTek);
        enIyiDolum = std::min(enIyiDolum, dolum);
        enIyiIlk = std::min(enIyiIlk, ilkBin / 1e6);
        enIyiSon = std::min(enIyiSon, sonBin / 1e6);
        enIyiF2 = std::min(enIyiF2, f2);
        enIyiYazma = std::min(enIyiYazma, yazma);
        enIyiHam = std::min(enIyiHam, hamSure);
        enIyiHamTek = std::min(enIyiHamTek, hamTek);
    }
    std::printf("best: basket load %.2f s; last/first 1,000 adds %.2f; F2 whole %.2f s; write %.3f s = %.2fx one raw "
                "UPDATE (%.3f s), %.2fx raw per-id UPDATEs (%.3f s)\n",
                enIyiDolum, enIyiSon / enIyiIlk, enIyiF2, enIyiYazma, enIyiYazma / enIyiHam, enIyiHam,
                enIyiYazma / enIyiHamTek, enIyiHamTek);
    return 0;
}
