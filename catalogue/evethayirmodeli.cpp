/*
 * Shows chosen yes/no fields of a recordset model as two fixed texts. metinler stores, under the
 * case-folded field name, the pair of texts for a checked and an unchecked value. data looks up
 * the field of the requested column on each display or check-state request. Other fields, and
 * every request while the recordset is closed, go to the source unchanged.
 */
#include "catalogue/evethayirmodeli.h"

#include "platform/db/recordsetmodel.h"

namespace katalog {

EvetHayirModeli::EvetHayirModeli(db::RecordsetModel* kaynak, QObject* parent)
    : QIdentityProxyModel(parent), m_kaynak(kaynak) {
    setSourceModel(kaynak);
}

void EvetHayirModeli::metinler(const QString& alan, const QString& evet, const QString& hayir) {
    m_metinler.insert(alan.toCaseFolded(), {evet, hayir});
}

QVariant EvetHayirModeli::data(const QModelIndex& index, int role) const {
    if (index.isValid() && (role == Qt::DisplayRole || role == Qt::CheckStateRole)) {
        const auto rs = m_kaynak->recordset();
        const int alan = m_kaynak->fieldIndexOfColumn(index.column());
        if (rs && rs->isOpen() && alan >= 0) {
            const auto it = m_metinler.constFind(rs->field(alan).name.toCaseFolded());
            if (it != m_metinler.cend()) {
                // An empty check state removes the check box, so the column shows only the text.
                if (role == Qt::CheckStateRole) return QVariant();
                const bool evet = QIdentityProxyModel::data(index, Qt::CheckStateRole).toInt() == Qt::Checked;
                return evet ? it->first : it->second;
            }
        }
    }
    return QIdentityProxyModel::data(index, role);
}

} // namespace katalog
