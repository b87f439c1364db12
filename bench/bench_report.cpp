// The book list report over the large library's titles (100,000 at scale 1), bound as the book list binds its
// catalogue list (nine columns, the copy total): pass 1 (pagination) timed alone; the PDF export through the
// engine against the same texts and rules drawn straight on QPdfWriter (the texts, places and fonts are taken
// from the engine's page contents outside the clock, so only the drawing and writing are compared); and the
// peak memory the report adds over the loaded rows (the kernel's peak resident size, reset after loading).
// Times are the main thread's CPU time, which other work on a shared machine disturbs less than the clock on
// the wall. Prints each run and then the best of the runs with the targets.
//
// The library is generated once and cached under the build folder (bench/data/library-<scale>-<day>.mdb), the
// same file the other benchmarks use. Environment: TARVEX_BENCH_SCALE (default 1), TARVEX_BENCH_DATA (another
// folder for the cached file), TARVEX_BENCH_RUNS (default 3).
#include "bench/librarygenerator.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/report/kayitkumesikaynagi.h"
#include "platform/report/rapor.h"
#include "platform/report/yazdirma.h"
#include "platform/report/yazitipleri.h"
#include "reports/raportasarimlari.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

// Resident and peak resident size of this process, in kB.
long statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string(key).size()));
    }
    return -1;
}

// CPU time of this thread, in seconds.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// Resets the peak resident size to the present one.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::unique_ptr<rapor::Rapor> bindBookList(const std::shared_ptr<const db::Recordset>& rows) {
    auto r = raporlar::yeniRapor(QStringLiteral("rprKitapList"));
    r->setKaynak(std::make_shared<rapor::KayitKumesiKaynagi>(rows));
    r->kontrol(QStringLiteral("Section4"), QStringLiteral("lblBaslik")).metin = QStringLiteral("Kitap Listesi");
    // Box, field, header: the catalogue layout of list type 0.
    const char* columns[][3] = {{"7", "barkod", "Barkod"}, {"1", "adi", "Kitap Adı"},   {"2", "turu", "Kitap Türü"},
                                {"3", "yazari", "Yazarı"},  {"4", "yayinevi", "Yayınevi"}, {"5", "dolap", "Bulunduğu Dolap"},
                                {"6", "adet", "Adet"},     {"8", "demirbas", nullptr},  {"9", "sayfa", nullptr}};
    for (const auto& c : columns) {
        r->kontrol(QStringLiteral("Section1"), QStringLiteral("txtAlan") + QLatin1String(c[0])).alan = QLatin1String(c[1]);
        if (c[2]) r->kontrol(QStringLiteral("Section2"), QStringLiteral("lblAlan") + QLatin1String(c[0])).metin = QString::fromUtf8(c[2]);
    }
    rapor::Kontrol& total = r->kontrol(QStringLiteral("Section5"), QStringLiteral("Function1"));
    total.islev = rapor::IslevTuru::Toplam;
    total.alan = QStringLiteral("adet");
    total.gorunur = true;
    r->kontrol(QStringLiteral("Section5"), QStringLiteral("lblTekil")).gorunur = true;
    r->kontrol(QStringLiteral("Section5"), QStringLiteral("lblKayit")).metin =
        QStringLiteral("Toplam %1 adet kayıt listelendi-%d %t").arg(rows->recordCount());
    r->setYon(2);
    return r;
}

// The same pages drawn straight: every text at its baseline and every rule, with the engine's fonts. Answers
// the seconds spent drawing and writing.
double writeStraight(rapor::Rapor& r, const QString& file) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return -1;
    double seconds = 0;
    double start = cpuSeconds();
    QPdfWriter pdf(&out);
    pdf.setResolution(1440);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    QPainter painter(&pdf);
    painter.setRenderHint(QPainter::Antialiasing);
    seconds += cpuSeconds() - start;
    std::map<QString, std::pair<QFont, QFontMetricsF>> fonts;
    const int pages = r.sayfaSayisi();
    for (int page = 1; page <= pages; ++page) {
        struct Item {
            bool line;
            QFont font;
            QPointF at, to;
            QString text;
        };
        std::vector<Item> items;
        for (const rapor::CizilenOge& o : r.sayfaIcerigi(page)) {
            const rapor::Kontrol& k = r.kontrol(o.bant, o.ad);
            if (o.tur == rapor::KontrolTuru::Cizgi) {
                items.push_back({true, {}, o.kutu.topLeft(), QPointF(o.kutu.left() + k.genislik, o.kutu.top() + k.yukseklik), {}});
                continue;
            }
            const QString key = o.bant + u'/' + o.ad;
            auto it = fonts.find(key);
            if (it == fonts.end()) {
                const QFont f = rapor::yaziTipi(k.yazi);
                it = fonts.emplace(key, std::make_pair(f, QFontMetricsF(f))).first;
            }
            const double width = it->second.second.horizontalAdvance(o.metin);
            double x = o.kutu.left() + 15;
            if (k.hiza == rapor::Hizalama::Sag) x = o.kutu.left() + k.genislik - 15 - width;
            if (k.hiza == rapor::Hizalama::Orta) x = o.kutu.left() + (k.genislik - width) / 2;
            items.push_back({false, it->second.first, QPointF(x, o.kutu.top() + it->second.second.ascent()), {}, o.metin});
        }
        start = cpuSeconds();
        if (page > 1) pdf.newPage();
        painter.setPen(QPen(Qt::black, 10));
        for (const Item& item : items) {
            if (item.line) {
                painter.drawLine(item.at, item.to);
            } else {
                painter.setFont(item.font);
                painter.drawText(item.at, item.text);
            }
        }
        seconds += cpuSeconds() - start;
    }
    start = cpuSeconds();
    painter.end();
    out.close();
    return seconds + cpuSeconds() - start;
}

} // namespace

int main(int argc, char** argv) {
    const QString path = bench::LibraryGenerator::cachedFile(QStringLiteral(TARVEX_BENCH_DATA_DIR));
    // The fonts need the application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QElapsedTimer loading;
    loading.start();
    db::Connection cn;
    cn.open(core::baglantiCumlesi(path, bench::LibraryGenerator::password()));
    auto rows = std::make_shared<db::Recordset>();
    rows->open(QStringLiteral("select id, barkod, adi, turu, yazari, demirbas, yayinevi, dolap, adet, sayfa from kitap "
                              "where silindi=false order by adi"),
               cn);
    const long loadedKb = statusKb("VmRSS:");
    std::printf("Loaded %d titles in %.2f s (not counted), %.0f MB resident\n", rows->recordCount(),
                loading.elapsed() / 1000.0, loadedKb / 1024.0);
    std::fflush(stdout);

    QTemporaryDir out;
    const QString enginePdf = QDir(out.path()).filePath(QStringLiteral("engine.pdf"));
    const QString straightPdf = QDir(out.path()).filePath(QStringLiteral("straight.pdf"));
    double bestPaginate = 1e9, bestEngine = 1e9, bestStraight = 1e9;
    long peakOverKb = 0;
    int pages = 0;
    for (int run = 1; run <= bench::LibraryGenerator::runs(); ++run) {
        resetPeak();
        const long baseKb = statusKb("VmRSS:");
        auto report = bindBookList(rows);
        double start = cpuSeconds();
        report->sayfala();
        const double paginate = cpuSeconds() - start;
        pages = report->sayfaSayisi();
        start = cpuSeconds();
        rapor::pdfYaz(*report, enginePdf);
        const double engine = cpuSeconds() - start;
        peakOverKb = std::max(peakOverKb, statusKb("VmHWM:") - baseKb);
        const double straight = writeStraight(*report, straightPdf);
        std::printf("run %d: pagination %.4f s, PDF through the engine %.3f s, straight on QPdfWriter %.3f s\n", run,
                    paginate, engine, straight);
        std::fflush(stdout);
        bestPaginate = std::min(bestPaginate, paginate);
        bestEngine = std::min(bestEngine, engine);
        bestStraight = std::min(bestStraight, straight);
    }
    std::printf("\n%d rows, %d pages\n", rows->recordCount(), pages);
    std::printf("pagination:                  %.4f s (target under 1 s)\n", bestPaginate);
    std::printf("PDF through the engine:      %.3f s  (%lld bytes)\n", bestEngine, QFileInfo(enginePdf).size());
    std::printf("same texts and rules straight: %.3f s  (%lld bytes)\n", bestStraight, QFileInfo(straightPdf).size());
    std::printf("ratio: %.2f (target at most 1.5)\n", bestEngine / bestStraight);
    std::printf("peak memory over the loaded rows: %.1f MB (target under 300 MB)\n", peakOverKb / 1024.0);
    rows->close();
    cn.close();
    db::Connection::closeAll();
    return 0;
}
