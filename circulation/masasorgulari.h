#pragma once
// The loan desk's lookup queries, as the desk binds them: a live member by number or identity number, the
// copies of a book by its number (and copy code), and a member's open loans. Each opens the caller's recordset
// on the caller's open connection; values reach the statements only as parameters. db::DbError reaches the
// caller. Every one of them runs on an index (uye.numara, uye.tckimlik, kitap.barkod, kodlist.kitapId,
// odunc.uyeId).
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QString>
#include <QtGlobal>

namespace dolasim {

// Live members (silindi false) with the number, archived (arsiv true) or not as asked; every column of uye.
void uyeNumarayla(db::Recordset& rs, db::Connection& cn, const QString& numara, bool arsiv = false);
// The same by identity number (tckimlik).
void uyeTcKimlikle(db::Recordset& rs, db::Connection& cn, const QString& tckimlik, bool arsiv = false);
// The member with the id, whatever its state; every column of uye.
void uyeKaydiyla(db::Recordset& rs, db::Connection& cn, qint32 id);

// The copy query by book number: every column of kitap, then kodlist.odunc, kodnum, id, gelecek and yipranmis,
// one row per live copy that is not lost (kayip false) of a live title. The normalised number is 13 characters
// and so are stored book numbers, so "equals or ends with" is equality, and the lookup uses the index of
// kitap.barkod.
void kitapNumarayla(db::Recordset& rs, db::Connection& cn, const QString& barkod);
// The same for a typed copy code, always restricted to kodlist.kodnum equal to the trimmed code: a code of blanks
// only looks for the copies whose code is the empty text.
void kitapNumaraVeKoduyla(db::Recordset& rs, db::Connection& cn, const QString& barkod, const QString& kodnum);
// The copy query for one chosen copy (kodlist.id).
void kitapKopyasiyla(db::Recordset& rs, db::Connection& cn, qint32 kodlistId);

// The member's open loans with their copies and titles: odunc.id, odunc.uyeId, odunc.gelecek, kodlist.id,
// kodlist.kitapId, kodlist.odunc, kodlist.kodnum, kitap.id, kitap.barkod, kitap.adi, kitap.turu, kitap.yazari,
// kitap.dolap.
void uyeninKitaplari(db::Recordset& rs, db::Connection& cn, qint32 uyeId);

} // namespace dolasim
