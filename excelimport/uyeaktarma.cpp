/*
 * Turns each sheet row into a member record. isle reads the member-number cell and checks the TC
 * number and the member number against live members through ilkUye. It can also check field
 * lengths and the end date, then calls yaz unless the run is a test run. The outcome goes back as
 * a status and a code, where -1 means no error. yaz builds the columns, using tarihOku for the end
 * date, and inserts or updates in one transaction.
 */
#include "excelimport/uyeaktarma.h"

#include "core/ean13.h"
#include "members/uyekayit.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

namespace excelaktarma {

UyeAktarma::UyeAktarma(const platform::ExcelOkuyucu& okuyucu, const AktarmaAyarlari& ayarlar)
    : AktarmaCalismasi(Tur::Uye, okuyucu, ayarlar) {}

// A 12-character code gets a leading zero so that it lines up with 13-digit codes. The last
// character is then dropped, the rest goes through core::ean13Tamamla, and its last character is
// dropped again. At most the final 10 characters are kept.
QString UyeAktarma::okunanNumara(const QString& numara) {
    QString t = numara;
    if (t.size() == 12) t.prepend(u'0');
    t.chop(1);
    t = core::ean13Tamamla(t);
    t.chop(1);
    if (t.size() > 10) t = t.right(10);
    return uyeler::UyeKayit::duzSayi(t);
}

// A date cell without a valid date, a cell of any other type than date or text, and text matching
// none of the patterns all give no date. Text is trimmed first, and the first pattern giving a
// valid date wins.
std::optional<QDate> UyeAktarma::tarihOku(const platform::ExcelHucre& hucre) {
    if (hucre.tur == platform::ExcelHucre::Tur::Tarih) {
        const QDate gun = hucre.deger.toDateTime().date();
        if (gun.isValid()) return gun;
        return std::nullopt;
    }
    if (hucre.tur != platform::ExcelHucre::Tur::Metin) return std::nullopt;
    const QString metin = hucre.metin.trimmed();
    for (const char* bicim : {"d.M.yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
        const QDate gun = QDate::fromString(metin, QString::fromLatin1(bicim));
        if (gun.isValid()) return gun;
    }
    return std::nullopt;
}

// Returns the first column of the query's first row, or 0 when no row comes back; callers treat 0
// as no match.
qint32 UyeAktarma::ilkUye(const QString& sql, const QString& deger) {
    db::Recordset rs;
    rs.open(sql, baglanti(), db::CursorType::ForwardOnly, db::LockType::ReadOnly, {deger});
    return rs.eof() ? 0 : rs.value(0).toInt();
}

SatirSonucu UyeAktarma::isle() {
    SatirSonucu s;
    // The end: an empty member-number cell (a cell of blanks is not empty), or one that cannot be read.
    const platform::ExcelHucre& anahtar = hucre(2);
    if (anahtar.hataMi() || anahtar.bosMu()) return s;

    // kaydet says whether the row is written and yeni whether as an insert. Each failure clears
    // both and stores its code, and a later call replaces the code.
    bool kaydet = true, yeni = true;
    qint32 hedefId = 0;
    int kod = -1;
    auto basarisiz = [&](int k) {
        kaydet = yeni = false;
        kod = k;
    };

    QString numara = kirpik(2);
    const QString kimlik = uyeler::UyeKayit::duzSayi(kirpik(1));
    s.numara = numara;
    s.ad = kirpik(3) + u' ' + kirpik(4);

    // A cell of blanks passes the end test above but trims to empty here, so it fails with 23
    // instead of ending the import.
    if (numara.isEmpty()) {
        basarisiz(23);
    } else {
        try {
            // The TC number: too short, or held by a live member (archived ones too).
            if (kimlik.size() < 11 && kimlik != QLatin1String("0")) {
                basarisiz(21);
            } else if (const qint32 id = ilkUye(QStringLiteral("select id from uye where silindi=false and "
                                                               "tckimlik=? order by id"),
                                                kimlik)) {
                if (m_ayarlar.tcUzerineYaz) {
                    yeni = false;
                    hedefId = id;
                } else {
                    basarisiz(22);
                }
            }
            // This comes after the TC test and before the number lookup, so the lookup and the
            // write use the converted number while s.numara keeps the cell text.
            if (m_ayarlar.barkodOkuyucu) numara = okunanNumara(numara);
            // The member number, among the current (not archived) members; also for a row that failed above.
            if (const qint32 id = ilkUye(QStringLiteral("select id from uye where silindi=false and arsiv=false and "
                                                        "numara=? order by id"),
                                         numara)) {
                // This replaces any target found by TC number; on a row that already failed it
                // only clears yeni, and the row stays unsaved.
                if (m_ayarlar.numaraUzerineYaz) {
                    yeni = false;
                    hedefId = id;
                } else if (kod < 0) {
                    basarisiz(20);
                } else {
                    // A taken number on a row that already failed adds 20 to its code: a short TC
                    // number (21) becomes 41, a taken one (22) becomes 42.
                    kod += 20;
                }
            }
        } catch (const db::DbError&) {
            basarisiz(kodYazilamadi);
        }
        // Each field with a size of at least 1 is checked against kirpik's text. The first field
        // that is too long stops the loop with its field number minus one, so field 3 gives code
        // 2. The end date is required only for new members.
        if (m_ayarlar.hataDenetimi && kaydet) {
            for (int n = 1; n <= alanSayisi(Tur::Uye) && kaydet; ++n) {
                const int boy = boyut(Tur::Uye, n);
                if (boy >= 1 && kirpik(n).size() > boy) basarisiz(n - 1);
            }
            if (kaydet && yeni && !tarihOku(hucre(7))) basarisiz(6);
        }
    }

    // A test run skips the write yet still reports the row as saved.
    if (kaydet && !m_ayarlar.sinama && !yaz(yeni, hedefId, numara)) basarisiz(kodYazilamadi);
    s.durum = kaydet ? SatirSonucu::Kaydedildi : SatirSonucu::Basarisiz;
    s.kod = kod;
    return s;
}

bool UyeAktarma::yaz(bool yeni, qint32 hedefId, const QString& numaraMetni) {
    const int mod = m_ayarlar.harfModu;
    SutunDegerleri d;
    auto metinSutunu = [&](int n, const char* sutun) {
        if (const auto m = metin(n)) d.koy(QString::fromLatin1(sutun), metinKes(Tur::Uye, *m, n, mod));
    };
    metinSutunu(1, "tckimlik");
    const QString numara = metinKes(Tur::Uye, numaraMetni, 2, mod);
    d.koy(QStringLiteral("numara"), numara);
    metinSutunu(3, "ad");
    metinSutunu(4, "soyadi");
    if (const auto m = metin(5)) d.koy(QStringLiteral("bayan"), bayanMi(*m));
    metinSutunu(6, "sinif");
    if (const auto gun = tarihOku(hucre(7))) d.koy(QStringLiteral("bitis"), *gun);
    static const std::pair<int, const char*> bayraklar[] = {{8, "suresiz"}, {9, "vip"}, {10, "aktif"}, {11, "bloke"}};
    for (const auto& [n, sutun] : bayraklar)
        if (const auto m = metin(n)) d.koy(QString::fromLatin1(sutun), evetMi(*m));
    d.koy(QStringLiteral("olusturan"), m_ayarlar.kullanici.trimmed());
    d.koy(QStringLiteral("kayittar"), platform::Clock::now());

    try {
        db::Connection& cn = baglanti();
        db::Transaction islem(cn);
        // A new member's ad2, soyadi2 and numara2 come from the row. An overwritten member keeps
        // its previous name and number there, read before the update, and gets silen and silinme
        // set.
        if (yeni) {
            d.koy(QStringLiteral("ad2"), metinKes(Tur::Uye, kirpik(3), 3, mod));
            d.koy(QStringLiteral("soyadi2"), metinKes(Tur::Uye, kirpik(4), 4, mod));
            d.koy(QStringLiteral("numara2"), numara);
            cn.execute(d.ekleme(QStringLiteral("uye")), d.degerler);
        } else {
            db::Recordset eski;
            eski.open(QStringLiteral("select ad, soyadi, numara from uye where id=?"), cn, db::CursorType::ForwardOnly,
                      db::LockType::ReadOnly, {hedefId});
            // A target that vanished makes the row count as not written.
            if (eski.eof()) throw db::DbError(QStringLiteral("Üye kaydı bulunamadı."));
            d.koy(QStringLiteral("ad2"), eski.value(0));
            d.koy(QStringLiteral("soyadi2"), eski.value(1));
            d.koy(QStringLiteral("numara2"), eski.value(2));
            // The read cursor closes before the update runs on the same connection.
            eski.close();
            d.koy(QStringLiteral("silen"), m_ayarlar.kullanici);
            d.koy(QStringLiteral("silinme"), platform::Clock::today());
            QVariantList degerler = d.degerler;
            // hedefId goes after all the column values as the last parameter.
            degerler << hedefId;
            cn.execute(d.guncelleme(QStringLiteral("uye")), degerler);
        }
        islem.commit();
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

} // namespace excelaktarma
