/*
 * Runs three further reads of the loan desk. kopyaKoduyla and kopyaninAcikOduncu reopen the
 * caller's recordset, closing it first when it is open, on a keyset cursor with optimistic
 * locking. listeBayraklari opens its own read-only recordset and folds every row into a single set
 * of flags.
 */
#include "circulation/masaokumalari.h"

namespace dolasim {

void kopyaKoduyla(db::Recordset& rs, db::Connection& cn, const QString& kodnum) {
    if (rs.isOpen()) rs.close();
    rs.open(QStringLiteral("select kitap.barkod from kitap inner join kodlist on kitap.id=kodlist.kitapId where "
                           "kitap.silindi=false and kodlist.silindi=false and kodlist.kayip=false and "
                           "kodlist.kodnum=?"),
            cn, db::CursorType::Keyset, db::LockType::Optimistic, {kodnum.trimmed()});
}

void kopyaninAcikOduncu(db::Recordset& rs, db::Connection& cn, qint32 kodlistId) {
    if (rs.isOpen()) rs.close();
    rs.open(QStringLiteral("select odunc.*, uye.id, uye.numara from kitap inner join ((kodlist inner join odunc on "
                           "kodlist.id=odunc.kodlistId) inner join uye on odunc.uyeId=uye.id) on "
                           "kitap.id=kodlist.kitapId where kodlist.id=? and uye.silindi=false and odunc.geldi=false "
                           "order by kodnum"),
            cn, db::CursorType::Keyset, db::LockType::Optimistic, {kodlistId});
}

ListeBayraklari listeBayraklari(db::Connection& cn, const QVector<qint32>& kodlistIdler) {
    ListeBayraklari sonuc;
    // An empty list answers all flags false without running a statement.
    if (kodlistIdler.isEmpty()) return sonuc;
    QStringList isaretler;
    QVariantList degerler;
    // One placeholder per id, each bound as a parameter: ids 4 and 7 give "in (?,?)".
    for (const qint32 id : kodlistIdler) {
        isaretler << QStringLiteral("?");
        degerler << id;
    }
    db::Recordset rs;
    rs.open(QStringLiteral("select kitap.sabit, kitap.vip, kitap.fotokopi from kitap inner join kodlist on "
                           "kitap.id=kodlist.kitapId where kodlist.id in (") +
                isaretler.join(QLatin1Char(',')) + QLatin1Char(')'),
            cn, db::CursorType::Keyset, db::LockType::ReadOnly, degerler);
    // A flag becomes true as soon as any listed title has it and then stays true.
    for (; !rs.eof(); rs.moveNext()) {
        sonuc.sabit = sonuc.sabit || rs.value(QStringLiteral("sabit")).toBool();
        sonuc.vip = sonuc.vip || rs.value(QStringLiteral("vip")).toBool();
        sonuc.fotokopi = sonuc.fotokopi || rs.value(QStringLiteral("fotokopi")).toBool();
    }
    return sonuc;
}

} // namespace dolasim
