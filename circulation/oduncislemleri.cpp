/*
 * Writes the loan desk's changes on the caller's connection: lending copies, taking one back and
 * taking a payment off a member's debt. oduncVer and geriAl each run inside one db::Transaction
 * and commit only after every statement has run. silinecek goes from 1 to 2 for the member and
 * title when a copy is lent and back from 2 to 1 when it returns. borctanDus works without a
 * transaction. Every value is bound as a parameter, and debts are written rounded by paraYuvarla.
 */
#include "circulation/oduncislemleri.h"

#include "circulation/para.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <algorithm>

namespace dolasim {

namespace {

// A writer's name as the loan row keeps it.
QString ad30(const QString& ad) {
    // Longer names are cut to their first 30 characters.
    return ad.left(30);
}

} // namespace

qint16 kitap_sayisi(db::Connection& cn, qint32 uyeId) {
    db::Recordset rs;
    // Counts only loans not yet returned; the count is narrowed to 16 bits.
    rs.open(QStringLiteral("select count(*) as adet from odunc where uyeId=? and geldi=false"), cn,
            db::CursorType::Keyset, db::LockType::Optimistic, {uyeId});
    return qint16(rs.value(QStringLiteral("adet")).toInt());
}

void oduncVer(db::Connection& cn, const OduncVerme& odunc) {
    // An empty list writes nothing, not even the member's silinecek.
    if (odunc.kodlistIdler.isEmpty()) return;
    const QString veren = ad30(odunc.veren);
    db::Transaction islem(cn);
    for (const qint32 kodlistId : odunc.kodlistIdler) {
        // The odunc=false condition makes the update touch no row when the copy is missing or
        // already lent; the throw then ends the loop before commit.
        const int kopya = cn.execute(QStringLiteral("update kodlist set odunc=true, gelecek=? where id=? and "
                                                    "odunc=false"),
                                     {odunc.gelecek, kodlistId});
        if (kopya != 1) throw db::DbError(QStringLiteral("Kopya %1 bulunamadı ya da zaten ödünçte").arg(kodlistId));
        cn.execute(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, veren) values "
                                  "(?, ?, ?, ?, false, ?)"),
                   {kodlistId, odunc.uyeId, odunc.verilis, odunc.gelecek, veren});
        cn.execute(QStringLiteral("update kitap set silinecek=2 where silinecek=1 and id in (select kitapId from "
                                  "kodlist where id=?)"),
                   {kodlistId});
    }
    // The member is marked once, after all copies.
    cn.execute(QStringLiteral("update uye set silinecek=2 where silinecek=1 and id=?"), {odunc.uyeId});
    islem.commit();
}

namespace {

// Writes the member's debt, kept as money to four decimal places.
void borcYaz(db::Connection& cn, qint32 uyeId, double borc) {
    cn.execute(QStringLiteral("update uye set borcu=? where id=?"), {paraYuvarla(borc), uyeId});
}

} // namespace

GeriAlmaSonucu geriAl(db::Connection& cn, const GeriAlma& g) {
    db::Transaction islem(cn);
    double borc = 0; // the member's debt before the fee (Null counts as 0)
    {
        db::Recordset rs;
        rs.open(QStringLiteral("select kodlistId, uyeId, geldi from odunc where id=?"), cn, db::CursorType::Keyset,
                db::LockType::Optimistic, {g.oduncId});
        // Nothing is written unless the loan exists, is still open and belongs to the given copy
        // and member.
        if (rs.recordCount() == 0 || rs.value(QStringLiteral("geldi")).toBool() ||
            rs.value(QStringLiteral("kodlistId")).toLongLong() != g.kodlistId ||
            rs.value(QStringLiteral("uyeId")).toLongLong() != g.uyeId)
            return GeriAlmaSonucu::Onay001;
        rs.close();
        rs.open(QStringLiteral("select borcu from uye where id=?"), cn, db::CursorType::Keyset,
                db::LockType::Optimistic, {g.uyeId});
        if (rs.recordCount() == 0) return GeriAlmaSonucu::Onay001;
        // A Null debt reads 0.
        borc = rs.value(QStringLiteral("borcu")).toDouble();
    }
    // The copy keeps the due date of the loan it closes.
    if (cn.execute(QStringLiteral("update kodlist set silinme=gelecek, gelecek=Null, odunc=false where id=?"),
                   {g.kodlistId}) != 1)
        return GeriAlmaSonucu::Onay001;
    // Closes the loan with the receiving user cut to 30 characters and today's date as alinma.
    cn.execute(QStringLiteral("update odunc set alan=?, gelecek=Null, geldi=true, alinma=? where id=?"),
               {ad30(g.alan), platform::Clock::today(), g.oduncId});
    cn.execute(QStringLiteral("update uye set silinecek=1 where silinecek=2 and id=?"), {g.uyeId});
    cn.execute(QStringLiteral("update kitap set silinecek=1 where silinecek=2 and id in (select kitapId from kodlist "
                              "where id=?)"),
               {g.kodlistId});
    // The fee is added to the debt read before: 10.5 plus 2.25 writes 12.75.
    borcYaz(cn, g.uyeId, borc + g.gecikmeBedeli);
    islem.commit();
    return GeriAlmaSonucu::Alindi;
}

double borctanDus(db::Connection& cn, qint32 uyeId, double tutar) {
    double borc = 0;
    {
        db::Recordset rs;
        rs.open(QStringLiteral("select borcu from uye where id=?"), cn, db::CursorType::Keyset,
                db::LockType::Optimistic, {uyeId});
        if (rs.recordCount() > 0) borc = rs.value(QStringLiteral("borcu")).toDouble();
    }
    // At most the positive debt is taken off: debt 10 and amount 15 take 10, leaving 0; a zero or
    // negative debt, or a missing member, takes 0.
    const double dusulen = std::min(tutar, std::max(borc, 0.0));
    // When nothing is taken off, the debt is left unwritten.
    if (dusulen != 0) borcYaz(cn, uyeId, borc - dusulen);
    return paraYuvarla(dusulen);
}

} // namespace dolasim
