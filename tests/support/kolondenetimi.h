#pragma once
// Test support: a grid's shown columns hold their captions and their key data (numbers of up to 13 digits, ISBNs,
// dd.MM.yyyy dates) whole at the widths they have, measured with the fonts the grid draws with.
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <gtest/gtest.h>

namespace testdestek {

inline void kolonlarSigiyor(const QTableView* grid, const std::string& ad) {
    SCOPED_TRACE(ad);
    const QAbstractItemModel* model = grid->model();
    ASSERT_NE(model, nullptr);
    const QHeaderView* baslik = grid->horizontalHeader();
    const int baslikKenari = baslik->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, baslik);
    const int hucreKenari = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const QFontMetrics baslikOlcusu(baslik->font());
    const QFontMetrics hucreOlcusu(grid->font());
    static const QRegularExpression anahtar(QStringLiteral("^(?:\\d{1,13}|\\d{3}-[-\\d]{9,13}|\\d{2}\\.\\d{2}\\.\\d{4})$"));
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c) || grid->columnWidth(c) == 0) continue;
        const int en = grid->columnWidth(c);
        const QString yazi = model->headerData(c, Qt::Horizontal).toString();
        EXPECT_LE(baslikOlcusu.horizontalAdvance(yazi) + 2 * baslikKenari, en)
            << "caption \"" << yazi.toStdString() << "\" cut";
        for (int r = 0; r < std::min(model->rowCount(), 50); ++r) {
            const QString deger = model->index(r, c).data().toString().trimmed();
            if (!anahtar.match(deger).hasMatch()) continue;
            EXPECT_LE(hucreOlcusu.horizontalAdvance(deger) + 2 * hucreKenari, en)
                << "\"" << deger.toStdString() << "\" cut in column \"" << yazi.toStdString() << "\"";
        }
    }
}

} // namespace testdestek
