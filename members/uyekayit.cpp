/*
 * Checks and stores a member row. kaydet applies denetle's field rules and converts a barcode
 * number with numaraDonustur. It then refuses a TC number or member number that another member
 * holds, and inserts or updates the uye row on one connection inside a transaction. After the
 * commit it writes the photo through UyeFoto. Each count through say() opens its own connection.
 * arsiveGonder and arsivdenCikar set and clear the archive flag; the latter first refuses a number
 * that an unarchived member uses. Database errors are caught here and come back as result values.
 */
#include "members/uyekayit.h"

#include "core/ean13.h"
#include "core/oturum.h"
#include "core/veritabani.h"
#include "members/uyefoto.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <QRegularExpression>

namespace uyeler {
namespace {

void ac(db::Connection& baglanti) {
    baglanti.open(core::baglantiCumlesi());
}

int say(const QString& sql, const QVariantList& degerler) {
    db::Connection baglanti;
    ac(baglanti);
    db::Recordset kayitlar;
    kayitlar.open(sql, baglanti, db::CursorType::Keyset, db::LockType::ReadOnly, degerler);
    // Callers only test this count against zero.
    return kayitlar.recordCount();
}

QVariant tarihDegeri(const QDate& tarih) {
    // An invalid date is stored as null.
    return tarih.isValid() ? QVariant(tarih) : QVariant();
}

UyeRet ret(const char16_t* mesaj, UyeAlani alan, bool tumunuSec = false) {
    return UyeRet{QString::fromUtf16(mesaj), alan, tumunuSec};
}

} // namespace

QString UyeKayit::bosTelefon() {
    return QStringLiteral("(___)___ __ __");
}

bool UyeKayit::sayisalMi(const QString& metin) {
    // The whole text must be an optional sign and digits, with spaces allowed around them: " -42 "
    // matches, but "4 2" and "" do not.
    static const QRegularExpression sayi(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    return sayi.match(metin).hasMatch();
}

// Whitespace is skipped anywhere, the first other non-digit ends the scan, and leading zeros are
// dropped. For example, "  007a9" gives "7" and "" gives "0".
QString UyeKayit::duzSayi(const QString& metin) {
    QString rakamlar;
    for (const QChar c : metin) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') continue;
        if (c < u'0' || c > u'9') break;
        if (rakamlar.isEmpty() && c == u'0') continue;
        rakamlar += c;
    }
    return rakamlar.isEmpty() ? QStringLiteral("0") : rakamlar;
}

QString UyeKayit::numaraDonustur(const QString& kutu) {
    QString metin = kutu.trimmed();
    // A 12-character text gets a leading 0. A 13-character text is used as it stands, and a
    // shorter one goes through ean13Tamamla. The last digit is then cut off, and the second
    // duzSayi turns an emptied text into "0". For example, "000000012345" becomes "0000000012345",
    // then "12345", then "1234". A text longer than 13 keeps its rightmost 10 digits after the
    // cut.
    if (metin.size() == 12) {
        metin.prepend(u'0');
    } else if (metin.size() < 12) {
        QString kopya = kutu;
        metin = core::ean13Tamamla(kopya);
    }
    metin = duzSayi(metin);
    metin.chop(1);
    metin = duzSayi(metin);
    if (metin.size() > 10) metin = metin.right(10);
    return metin;
}

QString UyeKayit::ean13Kodu(const QString& numara) {
    QString kopya = numara.trimmed();
    return core::ean13Tamamla(kopya);
}

// For example, "(532)123 45 67" gives "5321234567", which is ten digits.
QString UyeKayit::telefonRakamlari(const QString& kutu) {
    QString rakamlar;
    for (const QChar c : kutu)
        if (c >= u'0' && c <= u'9') rakamlar += c;
    return rakamlar;
}

bool UyeKayit::denetle(const UyeFormu& form, UyeRet& sonuc) {
    // The first failing rule wins, so the order below sets which message is shown. A TC number
    // longer than 11 passes this check.
    if (!form.tc.isEmpty() && form.tc.size() < 11) {
        sonuc = ret(u"Üyenin TC Kimlik Numarasını 11 Haneden Küçük Olamaz.", UyeAlani::Tc);
        return false;
    }
    // With the barcode option, a long number is allowed, because numaraDonustur cuts it to 10.
    if (form.numara.size() > 10 && !form.barkodOkuyucu) {
        sonuc = ret(u"Üyenin Numarasını 10 Haneden Büyük Olamaz.", UyeAlani::Numara);
        return false;
    }
    if (form.adi.isEmpty()) {
        sonuc = ret(u"Lütfen Üyenin Adını Giriniz.", UyeAlani::Adi);
        return false;
    }
    if (form.soyadi.isEmpty()) {
        sonuc = ret(u"Lütfen Üyenin Soyadını Giriniz.", UyeAlani::Soyadi);
        return false;
    }
    if (form.sinif.isEmpty()) {
        sonuc = ret(u"Lütfen Üyenin Sınıfını Giriniz.", UyeAlani::Sinif);
        return false;
    }
    if (form.numara.isEmpty()) {
        sonuc = ret(u"Lütfen Üyenin Numarasını Giriniz.", UyeAlani::Numara);
        return false;
    }
    if (form.cinsiyet < 0) {
        sonuc = ret(u"Lütfen Üyenin Cinsiyetini Seçiniz.", UyeAlani::Cinsiyet);
        return false;
    }
    // The untouched mask counts as no phone. Any other text needs at least ten digits.
    if (form.telefon != bosTelefon() && telefonRakamlari(form.telefon).size() < 10) {
        sonuc = ret(u"Lütfen geçerli bir telefon numarası giriniz.", UyeAlani::Telefon);
        return false;
    }
    if (form.barkodOkuyucu && !sayisalMi(form.numara)) {
        sonuc = ret(u"Üye İşlemlerimde Barkod Okuyucu Kullanıyorum  seçenği işaretli iken\r\n"
                    u"Üye Numarası sayısal olmayan karakterler içeremez.",
                    UyeAlani::Numara);
        return false;
    }
    return true;
}

bool UyeKayit::tcKullaniliyor(const QString& tc, qint32 haricId) {
    // haricId leaves out the member's own row, and a new member passes 0. Archived members count
    // here, unlike in the number check.
    return say(QStringLiteral("select id from uye where silindi=false and id<>? and tckimlik=?"), {haricId, tc}) > 0;
}

bool UyeKayit::numaraKullaniliyor(const QString& numara, qint32 haricId) {
    const QString sql = QStringLiteral("select id from uye where silindi=false and arsiv=false and id<>? and numara=?");
    if (say(sql, {haricId, numara}) > 0) return true;
    // A numeric number is also looked up in normal form: "+007" gives "7", "-05" gives "-5", and
    // "-0" gives "0".
    if (!sayisalMi(numara)) return false;
    QString sayi = numara.trimmed();
    const bool eksi = sayi.startsWith(u'-');
    sayi = duzSayi(sayi.mid(sayi.startsWith(u'+') || eksi ? 1 : 0));
    if (eksi && sayi != QLatin1String("0")) sayi.prepend(u'-');
    return say(sql, {haricId, sayi}) > 0;
}

UyeKayit::Sonuc UyeKayit::kaydet(const UyeFormu& form) {
    Sonuc sonuc;
    sonuc.numara = form.numara;
    if (!denetle(form, sonuc.ret)) {
        sonuc.durum = Sonuc::Reddedildi;
        return sonuc;
    }

    QString numaraEtiketi = form.numara;
    if (form.barkodOkuyucu) {
        // With the barcode option, the converted number is used for the duplicate check and stored
        // in the row, and it is handed back in sonuc.numara.
        sonuc.numara = numaraDonustur(form.numara);
        numaraEtiketi = sonuc.numara;
    }
    const qint32 haricId = form.ekleniyor ? 0 : form.kno;

    try {
        const QString tc = form.tc.trimmed();
        // The lookup runs only when the untrimmed text is exactly 11 characters long.
        if (!form.tc.isEmpty() && form.tc.size() == 11 && tcKullaniliyor(tc, haricId)) {
            sonuc.durum = Sonuc::Reddedildi;
            sonuc.ret = ret(u"Girmiş olduğunuz TC Kimlik Numarası bir başka Üyeye aittir. Lütfen bilgilerinizi "
                            u"kontrol ediniz.",
                            UyeAlani::Tc, true);
            return sonuc;
        }
        // An archived member being edited skips the number check.
        if ((form.ekleniyor || !form.arsivde) && numaraKullaniliyor(numaraEtiketi.trimmed(), haricId)) {
            sonuc.durum = Sonuc::Reddedildi;
            sonuc.ret = ret(u"Girmiş olduğunuz Üye numarası bir başka Üyeye aittir. Lütfen bilgilerinizi kontrol "
                            u"ediniz.",
                            UyeAlani::Numara, true);
            return sonuc;
        }

        const QDate bugun = platform::Clock::today();
        const QString adi = form.adi.trimmed();
        const QString soyadi = form.soyadi.trimmed();
        const QString numara = sonuc.numara.trimmed();
        // These values bind by position, so their order must match ortakSutunlar column for
        // column. The sinif value is cut to 10 characters, and any cinsiyet other than 0 sets
        // bayan.
        const QVariantList ortak = {
            tc,
            adi,
            soyadi,
            numara,
            tarihDegeri(form.bitis),
            form.sinif.trimmed().left(10),
            form.aktif,
            form.vip,
            form.suresiz,
            form.bloke,
            core::kullaniciGorunen.trimmed(),
            bugun,
            form.cinsiyet != 0,
            telefonRakamlari(form.telefon),
            form.eposta.trimmed(),
            form.adres.trimmed(),
            form.profilId,
        };
        const QString ortakSutunlar = QStringLiteral(
            "tckimlik, ad, soyadi, numara, bitis, sinif, aktif, vip, suresiz, bloke, olusturan, kayittar, bayan, "
            "telefon, eposta, adres, profilId");

        db::Connection baglanti;
        ac(baglanti);
        db::Transaction islem(baglanti);
        if (form.ekleniyor) {
            QVariantList degerler = ortak;
            // A new row gets ad2, soyadi2 and numara2 equal to the new values and isaretli from
            // sepeteGonder. That fills 17 + 4 = 21 placeholders.
            degerler << adi << soyadi << numara << form.sepeteGonder;
            baglanti.execute(QStringLiteral("insert into uye (") + ortakSutunlar +
                                 QStringLiteral(", ad2, soyadi2, numara2, isaretli, silindi, arsiv) values (?, ?, ?, "
                                                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, false, false)"),
                             degerler);
            db::Recordset son;
            // The new id is read as the largest id, on the same connection and inside the
            // transaction.
            son.open(QStringLiteral("select max(id) as idNo from uye"), baglanti, db::CursorType::Keyset,
                     db::LockType::ReadOnly);
            sonuc.id = son.value(QStringLiteral("idNo")).toInt();
        } else {
            db::Recordset eski;
            eski.open(QStringLiteral("select ad, soyadi, numara from uye where id=?"), baglanti, db::CursorType::Keyset,
                      db::LockType::ReadOnly, {form.kno});
            // A missing row throws, and the catch below turns it into Hata without reaching
            // commit.
            if (eski.recordCount() == 0) throw db::DbError(QStringLiteral("Üye kaydı bulunamadı."));
            QString sql = QStringLiteral("update uye set tckimlik=?, ad=?, soyadi=?, numara=?, bitis=?, sinif=?, "
                                         "aktif=?, vip=?, suresiz=?, bloke=?, olusturan=?, kayittar=?, bayan=?, "
                                         "telefon=?, eposta=?, adres=?, profilId=?, ad2=?, soyadi2=?, numara2=?, "
                                         "silen=?, silinme=?");
            QVariantList degerler = ortak;
            // The row's previous ad, soyadi and numara go into ad2, soyadi2 and numara2, and the
            // current user and today go into silen and silinme.
            degerler << eski.value(QStringLiteral("ad")) << eski.value(QStringLiteral("soyadi"))
                     << eski.value(QStringLiteral("numara")) << core::kullaniciGorunen << bugun;
            // isaretli is only ever set to true here, never cleared.
            if (form.sepeteGonder) sql += QStringLiteral(", isaretli=true");
            sql += QStringLiteral(" where id=?");
            degerler << form.kno;
            baglanti.execute(sql, degerler);
            sonuc.id = form.kno;
        }
        islem.commit();
    } catch (const db::DbError& hata) {
        sonuc.durum = Sonuc::Hata;
        sonuc.hata = hata.message();
        return sonuc;
    }

    sonuc.durum = Sonuc::Kaydedildi;
    // The photo follows the stored row; a new member without a photo touches no file.
    if (!form.ekleniyor || !form.fotoEtiketi.isEmpty()) {
        // The photo is written after the commit, so a photo failure leaves the row stored and only
        // sets fotoHatasi.
        sonuc.fotoHatasi =
            UyeFoto::resimKopyala(form.fotoEtiketi, form.fotoResmi, form.fotoKalite, sonuc.id) == UyeFoto::Sonuc::Hata;
    }
    return sonuc;
}

bool UyeKayit::arsiveGonder(qint32 id) {
    try {
        db::Connection baglanti;
        ac(baglanti);
        // The answer is true only when a row changed; a database error gives false.
        return baglanti.execute(QStringLiteral("update uye set arsiv=true where id=?"), {id}) > 0;
    } catch (const db::DbError&) {
        return false;
    }
}

UyeKayit::GeriAlma UyeKayit::arsivdenCikar(qint32 id, const QString& numara) {
    try {
        const QString sayi = numara.trimmed();
        // This member and archived members are left out. The number is compared with like, just as
        // given after trimming.
        if (say(QStringLiteral("select id from uye where silindi=false and id<>? and arsiv=false and numara like ?"),
                {id, sayi}) > 0)
            return GeriAlma::NumaraKullaniliyor;
        db::Connection baglanti;
        ac(baglanti);
        // The trimmed number is written back as the flag is cleared. If no row changed, the result
        // is Hata.
        if (baglanti.execute(QStringLiteral("update uye set arsiv=false, numara=? where id=?"), {sayi, id}) == 0)
            return GeriAlma::Hata;
        return GeriAlma::Tamam;
    } catch (const db::DbError&) {
        return GeriAlma::Hata;
    }
}

} // namespace uyeler
