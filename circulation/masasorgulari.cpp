/*
 * Builds the loan desk's lookup statements and opens each on the caller's recordset through ac.
 * The copy lookups share kKopyaSorgusu and differ only in the condition they append to it. The
 * archive choice picks between two fixed statements, so only the looked-up value is bound.
 */
#include "circulation/masasorgulari.h"

namespace dolasim {

namespace {

// The prefix ends in "and ", so every use must append a condition.
const QString kKopyaSorgusu = QStringLiteral(
    "select kitap.*, kodlist.odunc, kodlist.kodnum, kodlist.id, kodlist.gelecek, kodlist.yipranmis from kitap "
    "inner join kodlist on kitap.id=kodlist.kitapId where kitap.silindi=false and kodlist.silindi=false and "
    "kodlist.kayip=false and ");

// Closing an open recordset first lets the desk reuse the same recordset for one lookup after
// another.
void ac(db::Recordset& rs, db::Connection& cn, const QString& sql, const QVariantList& degerler) {
    if (rs.isOpen()) rs.close();
    rs.open(sql, cn, db::CursorType::Keyset, db::LockType::Optimistic, degerler);
}

} // namespace

void uyeNumarayla(db::Recordset& rs, db::Connection& cn, const QString& numara, bool arsiv) {
    ac(rs, cn,
       arsiv ? QStringLiteral("select * from uye where silindi=false and arsiv=true and numara=?")
             : QStringLiteral("select * from uye where silindi=false and arsiv=false and numara=?"),
       {numara});
}

void uyeTcKimlikle(db::Recordset& rs, db::Connection& cn, const QString& tckimlik, bool arsiv) {
    ac(rs, cn,
       arsiv ? QStringLiteral("select * from uye where silindi=false and arsiv=true and tckimlik=?")
             : QStringLiteral("select * from uye where silindi=false and arsiv=false and tckimlik=?"),
       {tckimlik});
}

void uyeKaydiyla(db::Recordset& rs, db::Connection& cn, qint32 id) {
    // No silindi or arsiv filter: deleted and archived members are found too.
    ac(rs, cn, QStringLiteral("select * from uye where id=?"), {id});
}

void kitapNumarayla(db::Recordset& rs, db::Connection& cn, const QString& barkod) {
    ac(rs, cn, kKopyaSorgusu + QStringLiteral("kitap.barkod=?"), {barkod});
}

void kitapNumaraVeKoduyla(db::Recordset& rs, db::Connection& cn, const QString& barkod, const QString& kodnum) {
    // The copy code is trimmed before binding; the book number is bound as given.
    ac(rs, cn, kKopyaSorgusu + QStringLiteral("kitap.barkod=? and kodlist.kodnum=?"), {barkod, kodnum.trimmed()});
}

void kitapKopyasiyla(db::Recordset& rs, db::Connection& cn, qint32 kodlistId) {
    ac(rs, cn, kKopyaSorgusu + QStringLiteral("kodlist.id=?"), {kodlistId});
}

void uyeninKitaplari(db::Recordset& rs, db::Connection& cn, qint32 uyeId) {
    // Only loans not yet returned (geldi false) are listed.
    ac(rs, cn,
       QStringLiteral("select odunc.id, odunc.uyeId, odunc.gelecek, kodlist.id, kodlist.kitapId, kodlist.odunc, "
                      "kodlist.kodnum, kitap.id, kitap.barkod, kitap.adi, kitap.turu, kitap.yazari, kitap.dolap from "
                      "kitap inner join (kodlist inner join odunc on kodlist.id=odunc.kodlistId) on "
                      "kitap.id=kodlist.kitapId where odunc.uyeId=? and odunc.geldi=false"),
       {uyeId});
}

} // namespace dolasim
