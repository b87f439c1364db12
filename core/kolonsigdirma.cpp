/*
 * Widens table-view columns so captions and key data are not cut. anahtarVeriMi decides which cell
 * texts count as key data, and hucreGenisligi and kolonGerekenGenislik turn texts into pixel
 * widths from the grid's font and style metrics. kolonlariSigdir applies these once to laid-out
 * columns and skips hidden, zero-width and saved-width columns. eklenenSatirlariSigdir hooks the
 * model's signals so that later rows go through satirlariSigdir. Columns are only ever widened,
 * never narrowed.
 */
#include "core/kolonsigdirma.h"

#include "core/gridgenislik.h"
#include "platform/ui/izgarayazisi.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace core {
namespace {

// The rows read for key data.
constexpr int ornekSatir = 200;

// The width a cell needs for a text: between the cell's margins and the grid line.
int hucreGenisligi(const QTableView* grid, const QString& metin) {
    // The focus-frame margin plus one is counted on both sides, and 2 more pixels cover the grid
    // line; with a margin of 2 and 50 pixels of text, the width is 50 + 6 + 2 = 58.
    const int kenar = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return QFontMetrics(grid->font()).horizontalAdvance(metin) + 2 * kenar + 2;
}

// The width the key data of rows ilk to son of a column needs (0 when they hold none).
int anahtarVeriGenisligi(const QTableView* grid, int kolon, int ilk, int son) {
    const QAbstractItemModel* model = grid->model();
    int gereken = 0;
    // ilk is clamped at 0 here, but son must already be within the model; when son is below ilk,
    // as with an empty model, nothing is read and the result is 0.
    for (int r = std::max(0, ilk); r <= son; ++r) {
        const QString metin = model->index(r, kolon).data(Qt::DisplayRole).toString();
        if (anahtarVeriMi(metin)) gereken = std::max(gereken, hucreGenisligi(grid, metin));
    }
    return gereken;
}

} // namespace

bool anahtarVeriMi(const QString& metin) {
    // Compiled once and matched against the trimmed text: 1 to 13 digits, three digits and a dash
    // followed by 9 to 13 digits or dashes, or dd.dd.dddd with an optional hh:mm or hh:mm:ss. A
    // 14-digit text does not match.
    static const QRegularExpression desen(
        QStringLiteral("^(?:\\d{1,13}|\\d{3}-[-\\d]{9,13}|\\d{2}\\.\\d{2}\\.\\d{4}(?: \\d{2}:\\d{2}(?::\\d{2})?)?)$"));
    return desen.match(metin.trimmed()).hasMatch();
}

int kolonGerekenGenislik(const QTableView* grid, int kolon) {
    const QAbstractItemModel* model = grid->model();
    if (model == nullptr) return 0;
    const QHeaderView* baslik = grid->horizontalHeader();
    // The caption: its text between the header's margins on both sides.
    const int kenar = baslik->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, baslik);
    const QString yazi = model->headerData(kolon, Qt::Horizontal, Qt::DisplayRole).toString();
    // An empty caption needs no width, but the sort indicator's space is still added when the
    // indicator is shown.
    int gereken = yazi.isEmpty() ? 0 : QFontMetrics(baslik->font()).horizontalAdvance(yazi) + 2 * kenar + 2;
    if (baslik->isSortIndicatorShown())
        gereken += baslik->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, baslik) + kenar;
    // Only the first ornekSatir rows are sampled, so a 5000-row model reads rows 0 to 199.
    return std::max(gereken, anahtarVeriGenisligi(grid, kolon, 0, std::min(model->rowCount(), ornekSatir) - 1));
}

void satirlariSigdir(QTableView* grid, int ilk, int son) {
    const QAbstractItemModel* model = grid != nullptr ? grid->model() : nullptr;
    if (model == nullptr) return;
    // son is clamped to the last row, and the helper clamps ilk, so the signal ranges are used as
    // they come.
    son = std::min(son, model->rowCount() - 1);
    for (int c = 0; c < model->columnCount(); ++c) {
        // Hidden and zero-width columns are skipped, so fitting never reveals a column.
        if (grid->isColumnHidden(c) || grid->columnWidth(c) <= 0) continue;
        const int gereken = anahtarVeriGenisligi(grid, c, ilk, son);
        if (grid->columnWidth(c) < gereken) grid->setColumnWidth(c, gereken);
    }
}

void eklenenSatirlariSigdir(QTableView* grid) {
    QAbstractItemModel* model = grid != nullptr ? grid->model() : nullptr;
    if (model == nullptr) return;
    static const char* const bagli = "eklenenSatirlariSigdir";
    // The mark is kept on the model, so repeated calls do not connect twice; a second grid that
    // shares the model gets no hooks of its own.
    if (model->property(bagli).toBool()) return;
    model->setProperty(bagli, true);
    // With the grid as context, both connections end when the grid is destroyed.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, grid,
                     [grid](const QModelIndex&, int ilk, int son) { satirlariSigdir(grid, ilk, son); });
    QObject::connect(model, &QAbstractItemModel::dataChanged, grid,
                     [grid](const QModelIndex& ust, const QModelIndex& alt) { satirlariSigdir(grid, ust.row(), alt.row()); });
}

void kolonlariSigdir(QTableView* grid, const QString& bolum) {
    const QAbstractItemModel* model = grid != nullptr ? grid->model() : nullptr;
    if (model == nullptr) return;
    // The grids' face, unless the grid has one of its own (a window's font reaches its grid before the
    // application's grid font does).
    if (!grid->testAttribute(Qt::WA_SetFont)) {
        grid->setFont(platform::izgaraYazisi());
        grid->horizontalHeader()->setFont(platform::izgaraYazisi());
    }
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c) || grid->columnWidth(c) <= 0) continue;
        if (!bolum.isEmpty()) {
            const QString yazi = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            // A positive value from genislikOku for this caption leaves the column at the width
            // the librarian saved.
            if (genislikOku(bolum, yazi, 0) > 0) continue;
        }
        const int gereken = kolonGerekenGenislik(grid, c);
        if (grid->columnWidth(c) < gereken) grid->setColumnWidth(c, gereken);
    }
}

} // namespace core
