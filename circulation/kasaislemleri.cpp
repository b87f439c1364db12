/*
 * Carries out the cash-box work on a connection the caller supplies: writing one dated kasa row,
 * summing miktar, building the recent-movements query and resetting the cash box. kasaSifirla
 * joins them: inside one transaction it checks the password, reads the total through kasaToplami
 * and, when the total is not 0, writes the balancing row through kasaHareketiYaz.
 */
#include "circulation/kasaislemleri.h"

#include "circulation/para.h"

#include "core/giris.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/recordset.h"

namespace dolasim {

QString kasaSifirlamaBilgisi() {
    return QStringLiteral("Kasa Sıfırlama İşlemi");
}

void kasaHareketiYaz(db::Connection& cn, double miktar, const QString& girdi, const QString& tahsilEden,
                     const QString& bilgi) {
    cn.execute(QStringLiteral("insert into kasa (miktar, girdi, tahsileden, tarih, bilgi) values (?, ?, ?, ?, ?)"),
               {miktar, girdi, tahsilEden, platform::Clock::today(), bilgi});
}

double kasaToplami(db::Connection& cn) {
    db::Recordset rs;
    rs.open(QStringLiteral("select sum(miktar) as toplam from kasa"), cn, db::CursorType::Keyset,
            db::LockType::ReadOnly);
    // No row, or a NULL sum as SQL returns for an empty table, both give 0.
    const QVariant toplam = rs.eof() ? QVariant() : rs.value(QStringLiteral("toplam"));
    return toplam.isNull() ? 0.0 : paraYuvarla(toplam.toDouble());
}

QString sonYirmiGunSorgusu(const QDate& bugun) {
    // The dates are written into the SQL text by core::sqlTarih rather than bound; addDays(-20)
    // with the inclusive between covers 21 days.
    return QStringLiteral("select * from kasa where tarih between  ") + core::sqlTarih(bugun.addDays(-20)) +
           QStringLiteral(" and ") + core::sqlTarih(bugun) + QStringLiteral(" order by tarih desc");
}

KasaSifirlamaSonucu kasaSifirla(db::Connection& cn, const QString& sifre, const QString& tahsilEden) {
    KasaSifirlamaSonucu sonuc;
    db::Transaction islem(cn);
    // A wrong password returns before commit, with durum still HataliSifre.
    if (!core::sifreDogrula(sifre)) return sonuc;
    // The total is read inside the transaction, so the row brings exactly this sum back to zero.
    const double toplam = kasaToplami(cn);
    if (toplam == 0) {
        sonuc.durum = SifirlamaDurumu::KasaBos;
        islem.commit();
        return sonuc;
    }
    // A total of 125.5 gives a row of −125.5, so the sum afterwards is 0.
    sonuc.miktar = -toplam;
    kasaHareketiYaz(cn, sonuc.miktar, QStringLiteral("Çıktı"), tahsilEden, kasaSifirlamaBilgisi());
    islem.commit();
    sonuc.durum = SifirlamaDurumu::Sifirlandi;
    return sonuc;
}

} // namespace dolasim
