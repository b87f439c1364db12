/*
 * Finds a member by number and builds the Jet SQL text of the member's returned-loan listing for
 * the reading-history card. bul opens a connection of its own and reads matching uye rows.
 * barkoddanNumara turns a scanned code into plain digits. listeSorgusu and bosListeSorgusu both
 * extend the shared select in secim, which joins odunc through kodlist to kitap and uye, so both
 * give the same columns. The listing's one parameter, the member id, is bound by the caller.
 */
#include "members/uyekunyesi.h"

#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace uyeler {

namespace {

// The text ends in a blank so a where clause can follow it directly. The nested parentheses are
// the form Jet needs for more than one join, and & joins the first name and surname with a space.
const QString secim = QStringLiteral(
    "select uye.id, uye.numara, (uye.ad & ' ' & uye.soyadi) as isim, kitap.id, kitap.barkod, kitap.adi, "
    "kitap.yazari, kitap.turu, kitap.sayfa, Format(odunc.verilis,'dd.mm.yyyy') as verilis, odunc.veren "
    "from ((odunc inner join kodlist on kodlist.id=odunc.kodlistId) inner join kitap on kitap.id=kodlist.kitapId) "
    "inner join uye on uye.id=odunc.uyeId ");

} // namespace

std::optional<UyeKunyesi::Uye> UyeKunyesi::bul(const QString& numara) {
    db::Connection baglanti;
    baglanti.open(core::baglantiCumlesi());
    db::Recordset rs;
    rs.open(QStringLiteral("select id, numara, (ad & ' ' & soyadi) as isim, sinif, tckimlik, arsiv from uye where "
                           "silindi=false and numara=?"),
            baglanti, db::CursorType::Keyset, db::LockType::ReadOnly, {numara});
    std::optional<Uye> bulunan;
    // The count is taken before the loop. With a single match, that member is returned even when
    // archived. With several, archived rows are skipped, so when every match is archived the
    // result is empty.
    const bool birdenFazla = rs.recordCount() > 1;
    for (; !rs.eof(); rs.moveNext()) {
        if (birdenFazla && rs.value(QStringLiteral("arsiv")).toBool()) continue;
        Uye u;
        u.id = rs.value(QStringLiteral("id")).toInt();
        u.numara = rs.value(QStringLiteral("numara")).toString();
        u.isim = rs.value(QStringLiteral("isim")).toString();
        u.sinif = rs.value(QStringLiteral("sinif")).toString();
        u.tckimlik = rs.value(QStringLiteral("tckimlik")).toString();
        bulunan = u;
        break;
    }
    return bulunan;
}

QString UyeKunyesi::barkoddanNumara(const QString& kod) {
    // Only the first 12 characters are read, so the EAN-13 check digit never enters the number.
    // For "0000000012348", "000000001234" gives 1234. Twelve digits fit in qint64.
    const QString ilk = kod.left(12);
    qint64 sayi = 0;
    for (const QChar c : ilk) {
        if (c < u'0' || c > u'9') break;
        sayi = sayi * 10 + (c.unicode() - u'0');
    }
    return QString::number(sayi);
}

const QStringList& UyeKunyesi::siralamaAlanlari() {
    static const QStringList alanlar = {QStringLiteral("kitap.barkod"), QStringLiteral("kitap.adi"),
                                        QStringLiteral("kitap.yazari"), QStringLiteral("kitap.turu"),
                                        QStringLiteral("kitap.sayfa"),  QStringLiteral("odunc.verilis"),
                                        QStringLiteral("odunc.veren")};
    return alanlar;
}

QString UyeKunyesi::listeSorgusu(const QDate& bas, const QDate& son, bool tumu, int sira, bool azalan) {
    QString sql = secim + QStringLiteral("where odunc.uyeId=? and odunc.geldi=true and uye.silindi=false");
    // The dates go into the text as literals through core::sqlTarih, so the only "?" left is
    // odunc.uyeId.
    if (!tumu)
        sql += QStringLiteral(" and odunc.verilis between ") + core::sqlTarih(bas) + QStringLiteral(" and ") +
               core::sqlTarih(son);
    // A sira outside 0 to 6 falls back to the first field, kitap.barkod.
    sql += QStringLiteral(" order by ") + siralamaAlanlari().value(sira, siralamaAlanlari().first());
    if (azalan) sql += QStringLiteral(" desc");
    return sql;
}

QString UyeKunyesi::bosListeSorgusu() {
    // The filter kitap.id=0 is the condition that leaves the listing without rows.
    return secim + QStringLiteral("where kitap.id=0 order by odunc.verilis");
}

} // namespace uyeler
