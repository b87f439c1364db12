/*
 * Books fee collections and refunds, and makes members active again, each write in its own
 * transaction. tahsilatYap reads the member row, then writes the cash row through kasaHareketiYaz
 * and the new debt. yenidenAktifEtmeSorulur judges a tahsilatYap result, and uyeyiAktifEt is the
 * write that follows its offer.
 */
#include "circulation/tahsilatislemleri.h"

#include "circulation/kasaislemleri.h"
#include "circulation/odunckurallari.h"
#include "circulation/para.h"
#include "core/oturum.h"
#include "platform/db/recordset.h"

#include <cmath>

namespace dolasim {

QString borcaEklendiEki() {
    return QStringLiteral("- Geri ödenen tutar Üye Borcuna Eklendi");
}

TahsilatSonucu tahsilatYap(db::Connection& cn, const Tahsilat& t) {
    TahsilatSonucu sonuc;
    db::Transaction islem(cn);
    db::Recordset rs;
    rs.open(QStringLiteral("select ad, soyadi, borcu, aktif, bloke from uye where id=?"), cn, db::CursorType::Keyset,
            db::LockType::Optimistic, {t.uyeId});
    // No member: the return comes before commit and before any write, so uyeVar stays false.
    if (rs.recordCount() == 0) return sonuc;
    sonuc.uyeVar = true;
    sonuc.eskiBorc = rs.value(QStringLiteral("borcu")).toDouble();
    sonuc.aktif = rs.value(QStringLiteral("aktif")).toBool();
    sonuc.bloke = rs.value(QStringLiteral("bloke")).toBool();
    const QString bilgi = rs.value(QStringLiteral("ad")).toString() + QLatin1Char(' ') +
                          rs.value(QStringLiteral("soyadi")).toString() + QLatin1Char(' ') + t.aciklama;
    rs.close();

    // A refund pays money out whatever sign the box showed (a member's credit loads as a negative amount); a
    // collection keeps the amount as typed.
    const double miktar = t.geriOdeme ? -std::abs(t.tutar) : t.tutar;
    kasaHareketiYaz(cn, miktar, QStringLiteral("Girdi"), t.tahsilEden, bilgi);
    // With an old debt of 50, a collection of 20 gives 30, a refund of 20 added to the debt gives
    // 70, and a plain refund leaves 50.
    sonuc.yeniBorc = paraYuvarla((!t.geriOdeme || t.borcaEkle) ? sonuc.eskiBorc - miktar : sonuc.eskiBorc);
    cn.execute(QStringLiteral("update uye set borcu=? where id=?"), {sonuc.yeniBorc, t.uyeId});
    islem.commit();
    return sonuc;
}

bool yenidenAktifEtmeSorulur(const TahsilatSonucu& sonuc) {
    if (!sonuc.uyeVar) return false;
    // When blokeSiniriAl fails it gives 0, so then only a debt below zero offers reactivation.
    const bool limitAltinda = sonuc.yeniBorc < blokeSiniriAl();
    return limitAltinda && (!sonuc.aktif || sonuc.bloke) && (core::kullaniciYetki[1] || core::yoneticiMi);
}

void uyeyiAktifEt(db::Connection& cn, qint32 uyeId) {
    db::Transaction islem(cn);
    cn.execute(QStringLiteral("update uye set aktif=true, bloke=false where id=?"), {uyeId});
    islem.commit();
}

} // namespace dolasim
