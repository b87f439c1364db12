/*
 * Reads and writes the uyeprofil table and the profilId column of uye. Each call opens a
 * connection of its own from core::baglantiCumlesi. The writes kaydet, sil and tasi run inside a
 * db::Transaction, so an exception before commit rolls them back. Saving and deleting stamp the
 * row with platform::Clock's today and core::kullaniciId. gecikmeOku and basSayi only parse box
 * texts and touch no database.
 */
#include "members/uyeprofilleri.h"

#include "core/oturum.h"
#include "core/turkce.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <cmath>

namespace uyeler {

namespace {

void ac(db::Connection& baglanti) {
    baglanti.open(core::baglantiCumlesi());
}

// Reads the first column of the current row. The statements passed in are count and max
// aggregates, which give one row.
int sayi(db::Connection& baglanti, const QString& sql, const QVariantList& degerler) {
    db::Recordset rs;
    rs.open(sql, baglanti, db::CursorType::Keyset, db::LockType::ReadOnly, degerler);
    return rs.value(0).toInt();
}

QDate bugun() {
    return platform::Clock::today();
}

} // namespace

QString UyeProfilleri::listeSorgusu() {
    return QStringLiteral("select * from uyeprofil where silindi=false order by profil");
}

QList<UyeProfilleri::Profil> UyeProfilleri::liste() {
    db::Connection baglanti;
    ac(baglanti);
    db::Recordset rs;
    rs.open(listeSorgusu(), baglanti, db::CursorType::Keyset, db::LockType::ReadOnly);
    QList<Profil> profiller;
    for (; !rs.eof(); rs.moveNext())
        profiller.append(
            {rs.value(QStringLiteral("id")).toInt(), rs.value(QStringLiteral("profil")).toString().trimmed()});
    return profiller;
}

bool UyeProfilleri::adKullanimda(const QString& ad, qint32 haricId) {
    db::Connection baglanti;
    ac(baglanti);
    return sayi(baglanti,
                QStringLiteral("select count(id) as Rsayi from uyeprofil where silindi=false and profil=? and id<>?"),
                {ad.trimmed(), haricId}) > 0;
}

qint32 UyeProfilleri::kaydet(qint32 id, const Degerler& d) {
    db::Connection baglanti;
    ac(baglanti);
    db::Transaction islem(baglanti);
    // The values follow the order of the placeholders in both the insert and the update. The
    // update appends the id for its where clause.
    const QVariantList degerler = {d.ad.trimmed(), d.gun, d.gecikme, d.sayi, bugun(), core::kullaniciId};
    if (id == 0) {
        baglanti.execute(QStringLiteral("insert into uyeprofil (profil, gun, gecikme, sayi, silinme, silen, silindi, "
                                        "kapali) values (?, ?, ?, ?, ?, ?, false, false)"),
                         degerler);
        // The highest id is read before commit, on the same connection as the insert, and answered
        // as the new row's id.
        id = sayi(baglanti, QStringLiteral("select max(id) from uyeprofil"), {});
    } else {
        QVariantList ile = degerler;
        ile << id;
        // A count of 0 means no row has that id. The throw skips commit, so the transaction's
        // destructor rolls back. Because silindi is set to false, saving a soft-deleted profile
        // makes it live again.
        if (baglanti.execute(QStringLiteral("update uyeprofil set profil=?, gun=?, gecikme=?, sayi=?, silinme=?, "
                                            "silen=?, silindi=false where id=?"),
                             ile) == 0)
            throw db::DbError(QStringLiteral("The profile to save no longer exists."));
    }
    islem.commit();
    return id;
}

void UyeProfilleri::sil(qint32 id) {
    db::Connection baglanti;
    ac(baglanti);
    db::Transaction islem(baglanti);
    // The row stays in place with silindi set. As in kaydet, 0 rows affected throws before commit,
    // so nothing is stored.
    if (baglanti.execute(QStringLiteral("update uyeprofil set silindi=true, silinme=?, silen=? where id=?"),
                         {bugun(), core::kullaniciId, id}) == 0)
        throw db::DbError(QStringLiteral("The profile to delete no longer exists."));
    islem.commit();
}

std::optional<qint32> UyeProfilleri::uyeProfili(qint32 uyeId) {
    db::Connection baglanti;
    ac(baglanti);
    db::Recordset rs;
    rs.open(QStringLiteral("select profilId from uye where id=?"), baglanti, db::CursorType::Keyset,
            db::LockType::ReadOnly, {uyeId});
    // No row means there is no member with that id. A null profilId becomes 0 through toInt.
    if (rs.eof()) return std::nullopt;
    return rs.value(0).toInt();
}

int UyeProfilleri::kullananSayisi(qint32 profilId) {
    db::Connection baglanti;
    ac(baglanti);
    return sayi(baglanti,
                QStringLiteral("select count(profilId) as profilSayi from uye where silindi=false and profilId=?"),
                {profilId});
}

int UyeProfilleri::tasi(qint32 kaynak, qint32 hedef) {
    db::Connection baglanti;
    ac(baglanti);
    db::Transaction islem(baglanti);
    // There is no silindi filter, so deleted members are moved too. The answer is the statement's
    // affected-row count.
    const int tasinan = baglanti.execute(QStringLiteral("update uye set profilId=? where profilId=?"), {hedef, kaynak});
    islem.commit();
    return tasinan;
}

std::optional<double> UyeProfilleri::gecikmeOku(const QString& metin) {
    const QString kirpik = metin.trimmed();
    // A blank box counts as 0, not as unreadable.
    if (kirpik.isEmpty()) return 0.0;
    bool tamam = false;
    const double deger = core::turkceYerel().toDouble(kirpik, &tamam);
    // Besides text the Turkish locale cannot read, this also refuses infinite and NaN results.
    if (!tamam || !std::isfinite(deger)) return std::nullopt;
    return deger;
}

// Digits are read from the trimmed text up to the first character that is not a digit. A leading
// sign is not a digit, so "-5" gives 0, and "12abc" gives 12.
qint32 UyeProfilleri::basSayi(const QString& metin) {
    const QString kirpik = metin.trimmed();
    qint64 deger = 0;
    for (const QChar c : kirpik) {
        if (c < u'0' || c > u'9') break;
        deger = deger * 10 + (c.unicode() - u'0');
        if (deger > 999999999) break;
    }
    return static_cast<qint32>(deger);
}

} // namespace uyeler
