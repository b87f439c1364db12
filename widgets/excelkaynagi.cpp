/*
 * Makes the two sources an export reads: one over a model's display texts and one over a
 * recordset's fields. Each kayit lambda keeps a pointer to the model or recordset, so that object
 * must outlive the ExcelKaynagi, while the record count is fixed when the source is made.
 */
#include "widgets/excelkaynagi.h"

#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <QAbstractItemModel>

namespace widgets {

ExcelKaynagi ExcelKaynagi::model(const QAbstractItemModel* model, const QVector<int>& sutunlar) {
    ExcelKaynagi k;
    // A null model gives zero records, so an export loop bounded by kayitSayisi never calls kayit
    // with it.
    k.kayitSayisi = model ? model->rowCount() : 0;
    k.kayit = [model, sutunlar](int satir) {
        QVariantList degerler;
        degerler.reserve(sutunlar.size());
        for (int sutun : sutunlar)
            degerler << model->index(satir, sutun).data(Qt::DisplayRole);
        return degerler;
    };
    return k;
}

ExcelKaynagi ExcelKaynagi::recordset(const db::Recordset& rs, const QStringList& alanlar) {
    QVector<int> siralar;
    for (const QString& alan : alanlar) {
        const int sira = rs.fieldIndex(alan);
        // Field names are resolved once, before any record is read, and an unknown name throws at
        // once.
        if (sira < 0) throw db::DbError(QStringLiteral("Alan bulunamadı: %1").arg(alan));
        siralar << sira;
    }
    ExcelKaynagi k;
    k.kayitSayisi = rs.recordCount();
    // The lambda captures the recordset's address, not a copy of it.
    const db::Recordset* kaynak = &rs;
    k.kayit = [kaynak, siralar](int satir) {
        QVariantList degerler;
        degerler.reserve(siralar.size());
        for (int sira : siralar)
            degerler << kaynak->valueAt(satir, sira);
        return degerler;
    };
    return k;
}

} // namespace widgets
