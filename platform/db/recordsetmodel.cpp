/*
 * Presents a Recordset's filtered rows as a flat Qt table model, and paints tick cells as check
 * boxes. setRecordset builds m_columns, which maps each view column to a recordset field and skips
 * fields whose names begin with two underscores. data and headerData reach a field only through
 * fieldIndexOfColumn, and data reads rows by position with valueAt, so the recordset's current row
 * never moves. Captions are kept by case-folded field name and so survive a reset. The model keeps
 * nothing but the column map, so refresh must be called after the recordset's rows or fields
 * change.
 */
#include "platform/db/recordsetmodel.h"

#include "platform/db/dberror.h"
#include "platform/db/jetdate.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTime>

namespace db {

namespace {

// Fields whose names start with two underscores, such as injected row-id or rank columns, are
// never given a grid column.
bool isHiddenField(const QString& name) {
    return name.startsWith(QLatin1String("__"));
}

// Case folding makes "Ad" and "AD" one caption key, matching the recordset's case-blind field
// lookup.
QString captionKey(const QString& fieldName) {
    return fieldName.toCaseFolded();
}

// Built once on first use, with group separators left out, so 1234.5 shows as 1234,5 and not as
// 1.234,5.
const QLocale& turkishLocale() {
    static const QLocale locale = [] {
        QLocale l(QLocale::Turkish, QLocale::Turkey);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

// The integer and floating types that can hold a date stored as a serial number.
bool isNumeric(int typeId) {
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// An invalid moment shows empty. A time of exactly 00:00 is left out, giving dd.MM.yyyy alone,
// while 14:30 adds " 14:30".
QString dateText(const QDateTime& moment) {
    if (!moment.isValid()) return QString();
    if (moment.time() == QTime(0, 0)) return moment.toString(QStringLiteral("dd.MM.yyyy"));
    return moment.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

} // namespace

RecordsetModel::RecordsetModel(QObject* parent) : QAbstractTableModel(parent) {}

// Resets the whole view. A null or closed recordset leaves no columns, and rowCount then reports
// zero.
void RecordsetModel::setRecordset(std::shared_ptr<Recordset> recordset) {
    beginResetModel();
    m_rs = std::move(recordset);
    m_columns.clear();
    if (m_rs && m_rs->isOpen()) {
        const int n = m_rs->fieldCount();
        for (int i = 0; i < n; ++i)
            if (!isHiddenField(m_rs->field(i).name)) m_columns.push_back(i);
    }
    endResetModel();
}

std::shared_ptr<Recordset> RecordsetModel::recordset() const {
    return m_rs;
}

void RecordsetModel::refresh() {
    // The fields can change with a requery; take them anew.
    setRecordset(m_rs);
}

void RecordsetModel::setHeader(const QString& fieldName, const QString& caption) {
    m_captions.insert(captionKey(fieldName), caption);
    // Every column's header is announced as changed, because the captioned field may sit at any
    // column. Nothing is emitted while there are no columns.
    if (!m_columns.empty()) Q_EMIT headerDataChanged(Qt::Horizontal, 0, static_cast<int>(m_columns.size()) - 1);
}

int RecordsetModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_rs || !m_rs->isOpen()) return 0;
    return m_rs->recordCount();
}

int RecordsetModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(m_columns.size());
}

int RecordsetModel::fieldIndexOfColumn(int column) const {
    if (column < 0 || column >= static_cast<int>(m_columns.size())) return -1;
    return m_columns[static_cast<size_t>(column)];
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::CheckStateRole)) return QVariant();
    const int field = fieldIndexOfColumn(index.column());
    // Only the display and check-state roles are served. Any other role, an unknown column or a
    // row past the filtered row count gives an empty value.
    if (field < 0 || !m_rs || !m_rs->isOpen() || index.row() >= m_rs->recordCount()) return QVariant();

    QVariant value;
    FieldKind kind = FieldKind::Unknown;
    try {
        value = m_rs->valueAt(index.row(), field);
        kind = m_rs->field(field).kind;
    } catch (const DbError&) {
        // A view must never see an exception; a row that went away shows empty until the next refresh.
        return QVariant();
    }

    // A field counts as Yes/No by its declared kind or by holding a bool, so expression columns
    // get check boxes too. A non-bool value is ticked when it is non-zero, as with Jet's -1. Such
    // a cell has no display text, only its check state.
    const bool yesNo = kind == FieldKind::YesNo || value.typeId() == QMetaType::Bool;
    if (role == Qt::CheckStateRole) {
        if (!yesNo) return QVariant();
        const bool on = value.typeId() == QMetaType::Bool ? value.toBool() : value.toLongLong() != 0;
        return on ? Qt::Checked : Qt::Unchecked;
    }

    if (!value.isValid() || value.isNull() || yesNo) return QVariant();
    const int type = value.typeId();
    if (type == QMetaType::QDateTime) return dateText(value.toDateTime());
    if (type == QMetaType::QDate) return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    // A Date column stored as a number is turned back from its serial number into a date before it
    // is formatted.
    if (kind == FieldKind::Date && isNumeric(type)) return dateText(fromSerial(value.toDouble()));
    // The shortest form uses the Turkish decimal comma: 2.5 shows as 2,5 and 3.0 as 3.
    if (type == QMetaType::Double || type == QMetaType::Float)
        return turkishLocale().toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return value.toString();
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        const int field = fieldIndexOfColumn(section);
        if (field < 0 || !m_rs) return QVariant();
        QString name;
        try {
            name = m_rs->field(field).name;
        } catch (const DbError&) {
            return QVariant();
        }
        // Falls back to the field's own name when no caption was set for it.
        const auto it = m_captions.constFind(captionKey(name));
        return it != m_captions.cend() ? *it : name;
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Only the two tick texts get a drawn box; "R" is ticked and the other tick text is unticked. Any
// other text is painted as usual. The cell background and selection are drawn without the letter,
// then a box of the style's indicator size is centred in the cell and greyed when the item is
// disabled.
void TickDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool ticked = text == QLatin1String("R");
    if (!ticked && text != QStringLiteral("\u00A3")) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Background, selection and focus as any other cell, without the letter.
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    QStyleOptionButton box;
    box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
    if (!(option.state & QStyle::State_Enabled)) box.state &= ~QStyle::State_Enabled;
    const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, &box, widget);
    const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, &box, widget);
    box.rect =
        QRect(option.rect.x() + (option.rect.width() - w) / 2, option.rect.y() + (option.rect.height() - h) / 2, w, h);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

} // namespace db
