#pragma once
// The basket column of a list grid: "[X]" for a marked row, "[  ]" for an unmarked or empty one, and in the current
// cell a small button whose press asks to toggle the mark (dugmeBasildi).
#include <QStyledItemDelegate>

namespace listeler {

class SepetDelegesi : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QString metin(const QModelIndex& hucre);
    // The button's place in a cell.
    static QRect dugmeAlani(const QRect& hucre);

    void paint(QPainter* ressam, const QStyleOptionViewItem& secenek, const QModelIndex& hucre) const override;
    bool editorEvent(QEvent* olay, QAbstractItemModel* model, const QStyleOptionViewItem& secenek,
                     const QModelIndex& hucre) override;

Q_SIGNALS:
    void dugmeBasildi(const QModelIndex& hucre);

protected:
    void initStyleOption(QStyleOptionViewItem* secenek, const QModelIndex& hucre) const override;
};

} // namespace listeler
