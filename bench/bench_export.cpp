// The Excel export of the large library's book list (the book search's copy: "Kitap Listesi", "Sıra No" and
// seven columns over 100,000 titles), written through the program's export (widgets::ExcelYaz under a shown
// progress frame, with its yield per record) and straight through libxlsxwriter with the same cells and
// formats. Both read the same rows, taken from the database once before the clocks start. Prints the best of
// a few runs of each and the ratio (export / straight); the export without a frame (written in one go, as a
// window without a frame does) is timed too, to tell the writer's cost from the per-record yield's.
//
// The library is generated once and cached under the build folder (bench/data/library-<scale>-<day>.mdb), the
// same file the other benchmarks use. Environment: TARVEX_BENCH_SCALE (default 1), TARVEX_BENCH_DATA (another
// folder for the cached file), TARVEX_BENCH_RUNS (default 3).
#include "bench/librarygenerator.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/ui.h"
#include "widgets/excelyaz.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <xlsxwriter.h>

namespace {

// The book search's rows: barkod, adi, turu, yazari, yayinevi, dolap, adet.
std::vector<QVariantList> readTitles(const QString& path) {
    db::Connection cn;
    cn.open(core::baglantiCumlesi(path, bench::LibraryGenerator::password()));
    db::Recordset rs;
    rs.open(QStringLiteral("select barkod, adi, turu, yazari, yayinevi, dolap, adet from kitap order by adi"), cn);
    std::vector<QVariantList> rows;
    rows.reserve(static_cast<size_t>(rs.recordCount()));
    for (int r = 0; r < rs.recordCount(); ++r) {
        QVariantList row;
        for (int c = 0; c < 7; ++c)
            row << rs.valueAt(r, c);
        rows.push_back(row);
    }
    rs.close();
    cn.close();
    db::Connection::closeAll();
    return rows;
}

// The same sheet written straight through libxlsxwriter.
bool writeStraight(const QString& file, const widgets::ExcelDuzeni& layout, const std::vector<QVariantList>& rows) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    options.use_zip64 = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(QFile::encodeName(file).constData(), &options);
    if (!book) return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Sayfa1");
    lxw_format* title = workbook_add_format(book);
    format_set_bold(title);
    format_set_font_size(title, 14);
    format_set_align(title, LXW_ALIGN_CENTER);
    lxw_format* header = workbook_add_format(book);
    format_set_bold(header);
    format_set_border(header, LXW_BORDER_THIN);
    lxw_format* cell = workbook_add_format(book);
    format_set_border(cell, LXW_BORDER_THIN);

    const int columns = layout.sutunSayisi();
    worksheet_merge_range(sheet, 0, 0, 0, static_cast<lxw_col_t>(columns - 1), layout.baslik.toUtf8().constData(),
                          title);
    const QStringList headers = layout.basliklar();
    for (int c = 0; c < columns; ++c)
        worksheet_write_string(sheet, 1, static_cast<lxw_col_t>(c), headers.at(c).toUtf8().constData(), header);
    worksheet_set_column(sheet, 0, 0, layout.siraNoGenislik, nullptr);
    for (int c = 0; c < layout.sutunlar.size(); ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c + 1), static_cast<lxw_col_t>(c + 1),
                             layout.sutunlar.at(c).genislik, nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
        const lxw_row_t r = static_cast<lxw_row_t>(i + 2);
        worksheet_write_number(sheet, r, 0, static_cast<double>(i + 1), cell);
        const QVariantList& row = rows[i];
        for (int c = 0; c < row.size(); ++c) {
            const QVariant& v = row.at(c);
            const lxw_col_t col = static_cast<lxw_col_t>(c + 1);
            if (v.isNull()) {
                worksheet_write_blank(sheet, r, col, cell);
            } else if (v.typeId() == QMetaType::QString) {
                const QString text = layout.sutunlar.at(c).kirp ? v.toString().trimmed() : v.toString();
                if (text.isEmpty())
                    worksheet_write_blank(sheet, r, col, cell);
                else
                    worksheet_write_string(sheet, r, col, text.toUtf8().constData(), cell);
            } else {
                worksheet_write_number(sheet, r, col, v.toDouble(), cell);
            }
        }
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = bench::LibraryGenerator::runs();

    const QString path = bench::LibraryGenerator::cachedFile(QStringLiteral(TARVEX_BENCH_DATA_DIR));
    QElapsedTimer clock;
    clock.start();
    const std::vector<QVariantList> rows = readTitles(path);
    std::printf("Read %zu titles in %.2f s (not counted)\n", rows.size(), clock.elapsed() / 1000.0);

    QTemporaryDir out;
    widgets::setExcelKlasoru(out.path());
    // The export hands the file to the desktop at its end: answer that without opening anything.
    platform::Ui::setAnswerer([](const platform::Ui::Request&) { return platform::Ui::Answer{}; });

    QWidget window;
    window.resize(800, 600);
    new QVBoxLayout(&window);
    auto* frame = new widgets::frameBar(&window);
    window.show();

    const widgets::ExcelDuzeni layout = widgets::excelDuzeni(widgets::ExcelListesi::KitapAra);
    const widgets::ExcelKaynagi source{static_cast<int>(rows.size()), [&rows](int i) { return rows[i]; }};

    double bestExport = 1e9, bestPlain = 1e9, bestStraight = 1e9;
    qint64 exportSize = 0, straightSize = 0;
    auto timeExport = [&](widgets::frameBar* underFrame) -> double {
        clock.restart();
        const widgets::ExcelSonucu result = widgets::ExcelYaz(layout, source, underFrame, [](bool) {});
        const double exportSeconds = clock.elapsed() / 1000.0;
        if (result.durum != widgets::IsSonucu::Bitti || result.satirSayisi != static_cast<int>(rows.size())) {
            std::fprintf(stderr, "the export failed\n");
            std::exit(1);
        }
        exportSize = QFileInfo(result.dosya).size();
        QFile::remove(result.dosya);
        return exportSeconds;
    };
    auto timeStraight = [&]() -> double {
        const QString straightFile = QDir(out.path()).filePath(QStringLiteral("straight.xlsx"));
        clock.restart();
        if (!writeStraight(straightFile, layout, rows)) {
            std::fprintf(stderr, "the straight write failed\n");
            std::exit(1);
        }
        const double straightSeconds = clock.elapsed() / 1000.0;
        straightSize = QFileInfo(straightFile).size();
        QFile::remove(straightFile);
        return straightSeconds;
    };
    // The three take turns at going first, so none always inherits another's freed memory.
    for (int run = 1; run <= runs; ++run) {
        double exportSeconds = 0, plainSeconds = 0, straightSeconds = 0;
        for (int k = 0; k < 3; ++k) {
            switch ((run + k) % 3) {
            case 0:
                exportSeconds = timeExport(frame);
                break;
            case 1:
                plainSeconds = timeExport(nullptr);
                break;
            default:
                straightSeconds = timeStraight();
                break;
            }
        }

        std::printf("run %d: ExcelYaz %.3f s, ExcelYaz without a frame %.3f s, libxlsxwriter %.3f s\n", run,
                    exportSeconds, plainSeconds, straightSeconds);
        std::fflush(stdout);
        bestExport = std::min(bestExport, exportSeconds);
        bestPlain = std::min(bestPlain, plainSeconds);
        bestStraight = std::min(bestStraight, straightSeconds);
    }
    std::printf("\n%zu rows x %d columns\n", rows.size(), layout.sutunSayisi());
    std::printf("ExcelYaz (progress frame, yield per record): %.3f s  (%lld bytes)\n", bestExport, exportSize);
    std::printf("ExcelYaz without a frame (no yield):         %.3f s\n", bestPlain);
    std::printf("libxlsxwriter, same cells:                   %.3f s  (%lld bytes)\n", bestStraight, straightSize);
    std::printf("ratio: %.2f (target at most 1.5); without the frame %.2f\n", bestExport / bestStraight,
                bestPlain / bestStraight);
    return 0;
}
