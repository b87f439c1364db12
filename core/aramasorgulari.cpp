/*
 * Builds the record finder's SQL texts, recordset filters and mode answers from the record kind
 * (frmTip) and sub-mode (frmtipAlt) a caller passes; nothing here opens a database. The per-kind
 * place tables give, for each search place, the caption a window lists, the list field a filter
 * uses and the column a statement uses, so an index taken from aramaYerleri() picks the same row
 * in aramaPlani(). aramaPlani() turns typed text into Daraltma steps. filtreMetni() renders a step
 * as a recordset filter, and isaretlemeCumlesi() renders it as parameterised LIKE terms joined to
 * a list condition such as kitapListeKosulu() or uyeListeKosulu() returns.
 */
#include "core/aramasorgulari.h"

#include "core/ean13.h"
#include "core/veritabani.h"
#include "platform/db/jetfunctions.h"

namespace core::arama {

namespace {

// Returned by kitapListeKosulu() and built into kitapListeSorgusu(), so a caller that passes it to
// isaretlemeCumlesi() marks the rows the list shows.
const QString kitapKosulu = QStringLiteral("kitap.silindi=false and kodlist.silindi=false");

// The field of each search place, with its column in statements.
struct Yer {
    // The caption; the position of a place in its table is the place number that aramaPlani()
    // receives.
    const char16_t* baslik;
    // The field as the list recordset names it, used by filtreMetni().
    const char16_t* alan;
    // The column qualified for statements that join kitap and kodlist; for members and users it is
    // the same as the field.
    const char16_t* sutun;
};

// Order matters: place 0 is the barcode, which aramaPlani() treats specially and sends to place 1
// for texts over 13 characters.
const Yer kitapYerleri[] = {
    {u"Barkod Numarasına Göre Ara", u"barkod", u"kitap.barkod"},
    {u"Cilt/Sıra/E-Taşınır Barkoda Göre Numarasına Göre Ara", u"kodnum", u"kodlist.kodnum"},
    {u"Kitap Adına Göre Ara", u"adi", u"kitap.adi"},
    {u"Kitabın Bulunduğu Dolaba Göre", u"dolap", u"kitap.dolap"},
    {u"Kitabın Yazarına Göre", u"yazari", u"kitap.yazari"},
    {u"Kitabın Türüne Göre", u"turu", u"kitap.turu"},
};
// Place 0, the member number, is the only member place the barcode reader rule applies to.
const Yer uyeYerleri[] = {
    {u"Üye Numarasına Göre Ara", u"numara", u"numara"},
    {u"Üye TC Numarasına Göre Ara", u"tckimlik", u"tckimlik"},
    {u"Üye Adına Göre Ara", u"ad", u"ad"},
    {u"Üye Soyadına Göre Ara", u"soyadi", u"soyadi"},
};
const Yer kullaniciYerleri[] = {
    {u"Ad Soyada Göre Ara", u"adi", u"adi"},
    {u"Kullanıcı Adına Göre Ara", u"username", u"username"},
};

// Copies a fixed array of any length into a QList, so every kind's table goes through the same
// return type.
template <size_t N> QList<Yer> liste(const Yer (&yerler)[N]) {
    return QList<Yer>(std::begin(yerler), std::end(yerler));
}

// An unknown kind gives an empty list, so aramaYerleri() is empty and aramaPlani() returns a plan
// with no steps for any place.
QList<Yer> yerler(quint8 frmTip) {
    switch (frmTip) {
    case kitaplar:
        return liste(kitapYerleri);
    case uyeler:
        return liste(uyeYerleri);
    case kullanicilar:
        return liste(kullaniciYerleri);
    default:
        return {};
    }
}

// Duplicates are removed so that, for example, a 13-character barcode whose zero-padded form
// equals itself yields one LIKE term and one parameter instead of two.
Daraltma daraltma(const Yer& yer, QStringList onekler) {
    onekler.removeDuplicates();
    return Daraltma{QString::fromUtf16(yer.alan), QString::fromUtf16(yer.sutun), onekler};
}

// Pads on the left with zeros; a text at or over the length comes back unchanged. For example,
// "12345" with length 13 gives "0000000012345".
QString solaSifir(const QString& metin, int uzunluk) {
    return metin.size() >= uzunluk ? metin : QString(uzunluk - metin.size(), u'0') + metin;
}

} // namespace

QString kitapListeKosulu() {
    return kitapKosulu;
}

QString kitapListeSorgusu() {
    return QStringLiteral("select kitap.*,kodlist.kodnum from kitap inner join kodlist on  kitap.id=kodlist.kitapId "
                          "where ") +
           kitapKosulu + QStringLiteral(" order by barkod");
}

QString kullaniciListeSorgusu() {
    return QStringLiteral("select id,adi,username from ") + QStringLiteral(" tbuser ") +
           QStringLiteral(" where silindi=false order by adi,username");
}

QString uyeListeKosulu(quint8 frmTip, quint8 frmtipAlt, const UyeSecenekleri& secenekler) {
    QString kosul;
    // The debt condition ends in "and", so the fixed silindi term that always follows completes
    // it; only members in sub-mode 3 with the box ticked get it.
    if (frmTip == uyeler && frmtipAlt == 3 && secenekler.borcuOlmayanlariGizle) kosul = QStringLiteral("borcu>0 and");
    kosul += QStringLiteral(" silindi=false");
    if (frmTip == uyeler) {
        // Members in sub-modes 1, 4 and 7 always hide archived rows, whatever the boxes say;
        // otherwise arsivdeAra wins over arsivGizle, and with neither ticked no archive term is
        // added.
        if (frmtipAlt == 1 || frmtipAlt == 4 || frmtipAlt == 7)
            kosul += QStringLiteral(" and arsiv=false");
        else if (secenekler.arsivdeAra)
            kosul += QStringLiteral(" and arsiv=true");
        else if (secenekler.arsivGizle)
            kosul += QStringLiteral(" and arsiv=false");
    }
    return kosul;
}

// kosul is inserted verbatim, so it must be a complete condition such as uyeListeKosulu() returns.
QString uyeListeSorgusu(const QString& kosul) {
    return QStringLiteral("select id,tckimlik,numara,ad,soyadi,numara2,ad2,soyadi2,sinif,suresiz,bitis,borcu,vip,") +
           QStringLiteral("aktif,bloke,fotograf,telefon,silindi,silen,silinme,olusturan,kayittar,isaretli from uye "
                          "where ") +
           kosul + QStringLiteral("  order by numara,ad,soyadi");
}

QString gridBasligi(quint8 frmTip) {
    switch (frmTip) {
    case kitaplar:
        return QStringLiteral("Kayıtlı ") + QStringLiteral(" Kitap") + QStringLiteral(" Listeleri");
    case uyeler:
        return QStringLiteral("Kayıtlı ") + QStringLiteral("Üye") + QStringLiteral(" Listeleri");
    case kullanicilar:
        return QStringLiteral("Kayıtlı ") + QStringLiteral("Kullanıcı") + QStringLiteral(" Listeleri");
    default:
        return QString();
    }
}

QStringList aramaYerleri(quint8 frmTip) {
    QStringList basliklar;
    for (const Yer& yer : yerler(frmTip))
        basliklar << QString::fromUtf16(yer.baslik);
    return basliklar;
}

bool sepetModu(quint8 frmTip, quint8 frmtipAlt) {
    return (frmTip == kitaplar && frmtipAlt == 5) || (frmTip == uyeler && frmtipAlt == 7);
}

bool borcKutusuGorunur(quint8 frmTip, quint8 frmtipAlt) {
    return frmTip == uyeler && frmtipAlt == 3;
}

bool arsivKutulariGorunur(quint8 frmTip, quint8 frmtipAlt) {
    // These are exactly the sub-modes where uyeListeKosulu() does not force arsiv=false, so the
    // archive boxes show only where ticking them changes the condition.
    return frmTip == uyeler && frmtipAlt != 1 && frmtipAlt != 4 && frmtipAlt != 7;
}

bool telefonSutunu(quint8 frmTip, quint8 frmtipAlt) {
    return frmTip == uyeler && (frmtipAlt == 10 || frmtipAlt == 11);
}

AramaPlani aramaPlani(quint8 frmTip, int yer, const QString& metin, bool kitapOkuyucu, bool uyeOkuyucu) {
    AramaPlani plan;
    const QList<Yer> tumYerler = yerler(frmTip);
    // An index outside the kind's table gives a plan with no steps and yeniYer left at -1.
    if (yer < 0 || yer >= tumYerler.size()) return plan;
    const Yer& secilen = tumYerler.at(yer);
    const QString metinKirpik = metin.trimmed();

    if (frmTip == kitaplar && yer == 0) {
        // A text this long cannot be a 13-digit barcode, so the plan only redirects to place 1 and
        // has no steps.
        if (metinKirpik.size() > 13) {
            plan.yeniYer = 1;
            return plan;
        }
        // Without the reader, or for a short text, the text is tried as typed and zero-padded,
        // e.g. "123" gives prefixes "123" and "0000000000123"; otherwise a scanned "1234567890128"
        // gives the prefix "0123456789012".
        if (metinKirpik.size() < 12 || !kitapOkuyucu) {
            plan.adimlar << daraltma(secilen, {metinKirpik, solaSifir(metinKirpik, 13)});
        } else {
            // A scanned EAN-13 label: the stored number is "0" and the code's first 12 digits.
            plan.adimlar << daraltma(secilen, {QStringLiteral("0") + solaSifir(metinKirpik, 13).left(12)});
        }
        return plan;
    }

    // ean13Tamamla() rewrites its argument in place, so it gets a local copy of the first 12
    // characters and returns them completed with a check digit; the completed code is tried before
    // the typed text.
    if (frmTip == uyeler && yer == 0 && uyeOkuyucu) {
        QString ilkOnIki = metinKirpik.left(12);
        plan.adimlar << daraltma(secilen, {ean13Tamamla(ilkOnIki)});
        // A number typed by hand is still found.
        plan.adimlar << daraltma(secilen, {metinKirpik});
        return plan;
    }

    // Every other place narrows on the trimmed text alone.
    plan.adimlar << daraltma(secilen, {metinKirpik});
    return plan;
}

// Bracketing makes each of these characters literal for both the * pattern of filtreMetni() and
// the % pattern of isaretlemeCumlesi(); for example, "50%_" becomes "50[%][_]".
QString likeKacis(const QString& metin) {
    QString sonuc;
    sonuc.reserve(metin.size() + 8);
    for (const QChar c : metin) {
        if (c == u'[' || c == u'*' || c == u'%' || c == u'_') {
            sonuc += u'[';
            sonuc += c;
            sonuc += u']';
        } else {
            sonuc += c;
        }
    }
    return sonuc;
}

QString filtreMetni(const Daraltma& daraltma) {
    QStringList kosullar;
    for (const QString& onek : daraltma.onekler) {
        // Wildcards are escaped first and quotes doubled after, so the value stays inside one
        // quoted literal: "O'Neil" gives the term alan LIKE 'O''Neil*'.
        QString deger = likeKacis(onek);
        deger.replace(u'\'', QStringLiteral("''"));
        kosullar << daraltma.alan + QStringLiteral(" LIKE '") + deger + QStringLiteral("*'");
    }
    return kosullar.join(QStringLiteral(" OR "));
}

Cumle isaretlemeCumlesi(quint8 frmTip, bool isaret, const QString& listeKosulu, const Daraltma& daraltma) {
    Cumle cumle;
    QString kosul = listeKosulu;
    if (!daraltma.bos()) {
        QStringList parcalar;
        // Each prefix adds one "?" marker and one parameter in the same order, so sql and
        // parametreler stay aligned.
        for (const QString& onek : daraltma.onekler) {
            parcalar << daraltma.sutun + QStringLiteral(" like ?");
            cumle.parametreler << QVariant(likeKacis(onek) + u'%');
        }
        // The terms are parenthesised because they are joined with or, which would otherwise bind
        // looser than the and chain of the list condition.
        kosul += QStringLiteral(" and (") + parcalar.join(QStringLiteral(" or ")) + u')';
    }
    const QString deger = isaret ? QStringLiteral("True") : QStringLiteral("False");
    // Books are updated through a subquery over the join, because the list condition and the
    // narrowing columns name kodlist, which the kitap table alone lacks.
    if (frmTip == kitaplar) {
        cumle.sql = QStringLiteral("update kitap set isaretli=") + deger +
                    QStringLiteral(" where id in (select kitap.id from kitap inner join kodlist on "
                                   "kitap.id=kodlist.kitapId where ") +
                    kosul + u')';
    } else if (frmTip == uyeler) {
        cumle.sql = QStringLiteral("update uye set isaretli=") + deger + QStringLiteral(" where ") + kosul;
    } else {
        // Any other kind gives an empty sql and no parameters.
        cumle.parametreler.clear();
    }
    return cumle;
}

QString acikOduncSorgusu(qint32 uyeId) {
    return QStringLiteral("SELECT Count(odunc.uyeId) AS adet From odunc WHERE (((odunc.uyeId)=") +
           QString::number(uyeId) + QStringLiteral(") and geldi=false)");
}

Cumle silmeCumlesi(quint8 frmTip, qint32 id, const QString& silen, const QDate& bugun) {
    // Any kind other than kullanicilar, books included, targets the uye table.
    const QString tablo = frmTip == kullanicilar ? QStringLiteral("tbuser") : QStringLiteral("uye");
    // silen and id are bound in marker order; the date is written as literal text by sqlTarih().
    return Cumle{QStringLiteral("update ") + tablo + QStringLiteral(" set silindi=true, silen=?, silinme=") +
                     sqlTarih(bugun) + QStringLiteral(" where id=?"),
                 {silen, id}};
}

// Indexed by frmtipAlt: the nullptr entries are the basket modes that sepetModu() names (books 5,
// members 7), and an index past an array's end gives the empty text.
QString aliciAdi(quint8 frmTip, quint8 frmtipAlt) {
    static const char16_t* const kitapAlicilari[] = {u"frmKitapKayit", u"frmOdunc",        u"frmTopluKitap",
                                                     u"frmKunye",      u"frmBarkodYap",    nullptr,
                                                     u"frmSayimDokum", u"frmTopluKitapSil"};
    static const char16_t* const uyeAlicilari[] = {
        u"frmUye",      u"frmOdunc",     u"frmOdunc",      u"frmTahsilat",  u"frmTopluUye",
        u"frmKunyeUye", u"frmBarkodUye", nullptr,          u"frmUyeKimlik", u"frmTopluUyeFoto",
        u"frmSMS",      u"frmSMSGrup",   u"frmTopluUyeSil"};
    const char16_t* ad = nullptr;
    if (frmTip == kitaplar && frmtipAlt < std::size(kitapAlicilari)) ad = kitapAlicilari[frmtipAlt];
    if (frmTip == uyeler && frmtipAlt < std::size(uyeAlicilari)) ad = uyeAlicilari[frmtipAlt];
    if (frmTip == kullanicilar && frmtipAlt == 0) ad = u"frmUser";
    return ad ? QString::fromUtf16(ad) : QString();
}

bool miktarKontrolu(quint8 frmTip, quint8 frmtipAlt) {
    return (frmTip == kitaplar && frmtipAlt == 4) || (frmTip == uyeler && (frmtipAlt == 6 || frmtipAlt == 8));
}

// Changes the caller's string and removes only one leading 0: "05321234567" becomes and returns
// "5321234567", while "0532123" leaves 6 characters and returns the empty text.
QString telefonDuzenle(QString& telefon) {
    if (telefon.startsWith(u'0')) telefon.remove(0, 1);
    return telefon.size() > 9 ? telefon.left(10) : QString();
}

QString telefonMaskesi(const QString& telefon) {
    const QString metin = telefon.trimmed();
    if (metin.isEmpty()) return QString();
    // A letter, sign or non-ASCII digit returns the text as given, untrimmed.
    for (const QChar c : metin)
        if (!c.isDigit() || c.unicode() > 127) return telefon;
    QString rakamlar = metin;
    // Leading zeros are dropped while keeping one digit; a lone "0" then becomes empty, so the
    // mask shows all zeros.
    while (rakamlar.size() > 1 && rakamlar.startsWith(u'0'))
        rakamlar.remove(0, 1);
    if (rakamlar == QLatin1String("0")) rakamlar.clear();
    static const QString maske = QStringLiteral("(000)000 00 00");
    QString sonuc;
    int kalan = rakamlar.size();
    int yerTutucu = static_cast<int>(maske.count(u'0'));
    // Walks the mask from its right end, copying literal characters and giving each placeholder
    // the next digit from the right: "123" gives "(000)000 01 23", and "12345678901" puts "12" in
    // the first placeholder, giving "(1234)567 89 01".
    for (qsizetype i = maske.size() - 1; i >= 0; --i) {
        const QChar m = maske.at(i);
        if (m != u'0') {
            sonuc.prepend(m);
            continue;
        }
        --yerTutucu;
        if (yerTutucu == 0 && kalan > 1) {
            // The first placeholder takes every digit that is left.
            sonuc.prepend(rakamlar.left(kalan));
            kalan = 0;
        } else {
            sonuc.prepend(kalan > 0 ? rakamlar.at(--kalan) : QChar(u'0'));
        }
    }
    return sonuc;
}

bool miktarVar(const QString& metin) {
    return db::jet::val(metin) != 0;
}

} // namespace core::arama
