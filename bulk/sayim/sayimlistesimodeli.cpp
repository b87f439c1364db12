/*
 * Shows a recordset's rows through a sorted list of recordset row numbers still shown (m_gorunen)
 * followed by rows added since the bind (m_ekler). View row r below m_gorunen's size stands for
 * recordset row m_gorunen[r]; a higher r stands for m_ekler[r - size]. m_konum maps kodlist.id to
 * its recordset row, so cikar and iceriyor find a read row by binary search instead of a scan.
 * bagla rebuilds all of this; ekle and cikar change it between binds and send the insert and
 * remove notifications.
 */
#include "bulk/sayim/sayimlistesimodeli.h"

#include "platform/db/dberror.h"

#include <algorithm>

namespace sayim {

SayimListesiModeli::SayimListesiModeli(QObject* parent) : db::RecordsetModel(parent) {}

// The row maps are rebuilt before setRecordset, so rowCount and data already answer for the new
// recordset when it is set.
void SayimListesiModeli::bagla(std::shared_ptr<db::Recordset> kayitlar) {
    m_gorunen.clear();
    m_ekler.clear();
    m_konum.clear();
    m_cikan = 0;
    m_kopyaAlani = -1;
    if (kayitlar && kayitlar->isOpen()) {
        // Without a kodlist.id field this stays -1, m_konum stays empty and ekle refuses every
        // row.
        m_kopyaAlani = kayitlar->fieldIndex(QStringLiteral("kodlist.id"));
        const int n = kayitlar->recordCount();
        m_gorunen.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            m_gorunen[static_cast<size_t>(i)] = i;
            // If two recordset rows carry the same kodlist.id, insert keeps the later row.
            if (m_kopyaAlani >= 0) m_konum.insert(kayitlar->valueAt(i, m_kopyaAlani).toInt(), i);
        }
    }
    setRecordset(std::move(kayitlar));
}

int SayimListesiModeli::kopyaAlani() const {
    return m_kopyaAlani;
}

bool SayimListesiModeli::iceriyor(qint32 kodlistId) const {
    const auto it = m_konum.constFind(kodlistId);
    // For an id the recordset held, only the shown read rows are searched; a read row taken out by
    // cikar answers false here. m_gorunen stays ascending, so binary_search is valid.
    if (it != m_konum.cend()) return std::binary_search(m_gorunen.begin(), m_gorunen.end(), *it);
    return std::any_of(m_ekler.begin(), m_ekler.end(), [&](const QVariantList& s) {
        return s.value(m_kopyaAlani).toInt() == kodlistId;
    });
}

void SayimListesiModeli::ekle(const QVariantList& satir) {
    if (!recordset() || !recordset()->isOpen() || m_kopyaAlani < 0) return;
    // A copy already listed is not added twice.
    if (iceriyor(satir.value(m_kopyaAlani).toInt())) return;
    // The new row goes after every existing row, at index rowCount().
    const int n = rowCount();
    beginInsertRows(QModelIndex(), n, n);
    m_ekler.push_back(satir);
    endInsertRows();
}

void SayimListesiModeli::cikar(qint32 kodlistId) {
    const auto it = m_konum.constFind(kodlistId);
    if (it != m_konum.cend()) {
        // Example: m_gorunen {0,1,3,4} and the id maps to recordset row 3: lower_bound finds view
        // row 2, which is removed, leaving {0,1,4}, still ascending.
        const auto yer = std::lower_bound(m_gorunen.begin(), m_gorunen.end(), *it);
        // A read row already taken out is not found, and nothing happens.
        if (yer == m_gorunen.end() || *yer != *it) return;
        const int satir = static_cast<int>(yer - m_gorunen.begin());
        beginRemoveRows(QModelIndex(), satir, satir);
        m_gorunen.erase(yer);
        // Only removals of read rows are counted; removing an added row shrinks m_ekler, which
        // degisti sees directly.
        ++m_cikan;
        endRemoveRows();
        return;
    }
    for (size_t i = 0; i < m_ekler.size(); ++i) {
        if (m_ekler[i].value(m_kopyaAlani).toInt() != kodlistId) continue;
        // An added row's view row comes after all read rows still shown.
        const int satir = static_cast<int>(m_gorunen.size() + i);
        beginRemoveRows(QModelIndex(), satir, satir);
        m_ekler.erase(m_ekler.begin() + static_cast<std::ptrdiff_t>(i));
        endRemoveRows();
        return;
    }
}

QVariant SayimListesiModeli::deger(int satir, int alan) const {
    if (satir < 0 || alan < 0) return {};
    const auto rs = recordset();
    if (!rs || !rs->isOpen()) return {};
    if (satir < static_cast<int>(m_gorunen.size())) {
        try {
            return rs->valueAt(m_gorunen[static_cast<size_t>(satir)], alan);
        } catch (const db::DbError&) {
            return {};
        }
    }
    // Here satir is at least m_gorunen's size, so the difference does not go negative; a row past
    // the added rows gives an empty value.
    const size_t ek = static_cast<size_t>(satir) - m_gorunen.size();
    return ek < m_ekler.size() ? m_ekler[ek].value(alan) : QVariant();
}

QVariantList SayimListesiModeli::satirDegerleri(int satir) const {
    QVariantList sonuc;
    const auto rs = recordset();
    // A missing or closed recordset gives an empty list.
    const int n = rs && rs->isOpen() ? rs->fieldCount() : 0;
    for (int i = 0; i < n; ++i)
        sonuc << deger(satir, i);
    return sonuc;
}

qint32 SayimListesiModeli::kopyaId(int satir) const {
    // With no kodlist.id field the index is -1, deger returns an empty value and the id is 0.
    return deger(satir, m_kopyaAlani).toInt();
}

int SayimListesiModeli::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    const auto rs = recordset();
    if (!rs || !rs->isOpen()) return 0;
    // A missing or closed recordset counts zero rows, added rows included.
    return static_cast<int>(m_gorunen.size() + m_ekler.size());
}

QVariant SayimListesiModeli::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (index.row() < static_cast<int>(m_gorunen.size()))
        return db::RecordsetModel::data(createIndex(m_gorunen[static_cast<size_t>(index.row())], index.column()),
                                        role);
    // A row added since the bind: shown as the recordset model shows its fields.
    if (role != Qt::DisplayRole && role != Qt::CheckStateRole) return {};
    const int alan = fieldIndexOfColumn(index.column());
    if (alan < 0) return {};
    const QVariant d = deger(index.row(), alan);
    // Yes/no fields answer only a check state and no text; other fields answer their text, and
    // Null shows nothing.
    const bool evetHayir = recordset()->field(alan).kind == db::FieldKind::YesNo;
    if (role == Qt::CheckStateRole) {
        if (!evetHayir) return {};
        return d.toBool() ? Qt::Checked : Qt::Unchecked;
    }
    if (evetHayir || d.isNull()) return {};
    return d.toString();
}

} // namespace sayim
