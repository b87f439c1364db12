#pragma once
// Further reads of the loan desk: the copy code alone, the open loan of a copy with its borrower, and the lending
// restrictions of the titles of several copies. Values reach the statements only as parameters; db::DbError
// reaches the caller.
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QVector>
#include <QtGlobal>

namespace dolasim {

// The book numbers (kitap.barkod) of the live, not lost copies of live titles whose copy code is kodnum (trimmed).
void kopyaKoduyla(db::Recordset& rs, db::Connection& cn, const QString& kodnum);

// The open loan of a copy whose borrower is a live member: every column of odunc with uye.id and uye.numara,
// ordered by the copy code.
void kopyaninAcikOduncu(db::Recordset& rs, db::Connection& cn, qint32 kodlistId);

// Whether any of the copies belongs to a title that is VIP-only, not lendable, not for photocopying.
struct ListeBayraklari {
    bool vip = false;
    bool sabit = false;
    bool fotokopi = false;
};
ListeBayraklari listeBayraklari(db::Connection& cn, const QVector<qint32>& kodlistIdler);

} // namespace dolasim
