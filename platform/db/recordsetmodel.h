#pragma once
// The one table model through which grids show a recordset. Dates show as dd.MM.yyyy; a tick column keeps
// "R" and "£" as its values and TickDelegate paints them as a check box.
#include "platform/db/recordset.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <memory>

namespace db {

class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordsetModel(QObject* parent = nullptr);
    // Shows the recordset's filtered rows; hidden helper columns are left out. Pass nullptr to clear.
    void setRecordset(std::shared_ptr<Recordset> recordset);
    std::shared_ptr<Recordset> recordset() const;
    void refresh(); // after requery, filter or a write
    void setHeader(const QString& fieldName, const QString& caption);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    int fieldIndexOfColumn(int column) const;

private:
    std::shared_ptr<Recordset> m_rs;
    std::vector<int> m_columns;
    QHash<QString, QString> m_captions;
};

class TickDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace db
