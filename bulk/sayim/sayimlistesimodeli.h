#pragma once
// The model of the stock count's grids: the rows of a data control's recordset, kept in step with the count
// between two reads. A scan adds the copy it ticks off to the list of counted copies or takes it out of the list
// of uncounted ones without reading the list again, so a scan costs the same with a hundred or a hundred
// thousand copies listed. The next bind (option, clearing, a finishing entry, print, export) reads the list anew.
//
// It is a recordset model, so the print preview finds each column's field by the grid as with any data grid.
#include "platform/db/recordsetmodel.h"

#include <QHash>
#include <QVariantList>
#include <vector>

namespace sayim {

class SayimListesiModeli : public db::RecordsetModel {
    Q_OBJECT
public:
    explicit SayimListesiModeli(QObject* parent = nullptr);

    // Shows the recordset's rows (nullptr: none) and forgets the changes kept since the last bind.
    void bagla(std::shared_ptr<db::Recordset> kayitlar);

    // Whether the list shows the copy, by its kodlist.id.
    bool iceriyor(qint32 kodlistId) const;
    // Adds a copy's row at the end (its values in the recordset's field order); a copy already listed is left.
    void ekle(const QVariantList& satir);
    // Takes the copy's row out of the list; nothing when it is not listed.
    void cikar(qint32 kodlistId);
    // Whether rows were added or taken out since the last bind.
    bool degisti() const { return !m_ekler.empty() || m_cikan > 0; }

    // The value of a field (by its index in the recordset) on a shown row.
    QVariant deger(int satir, int alan) const;
    // The values of every field of a shown row, in the recordset's field order.
    QVariantList satirDegerleri(int satir) const;
    // The kodlist.id of a shown row (0 when there is none).
    qint32 kopyaId(int satir) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int kopyaAlani() const;

    std::vector<int> m_gorunen;           // recordset rows still shown, ascending
    std::vector<QVariantList> m_ekler;    // rows added since the bind
    QHash<qint32, int> m_konum;           // kodlist.id -> recordset row
    int m_cikan = 0;                      // rows taken out since the bind
    int m_kopyaAlani = -1;
};

} // namespace sayim
