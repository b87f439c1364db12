/*
 * Builds and runs the stock count's SQL on the caller's connection. Every lookup is kSecim plus
 * one extra condition, returned as a Sorgu of SQL text and bound values for the caller to open.
 * sayimiBitir, bitirmeSorusu, bitirmeMesaji and kontroluTamamlar all dispatch on the same five
 * keys, so a new finishing entry has to be added to each of them. The finishing writes run in one
 * transaction per call.
 */
#include "bulk/sayim/sayimislemleri.h"

#include "circulation/masakurallari.h"

namespace sayim {

namespace {

// The column order of this select is the one the header lists for both grids; the query builders
// only append "and ..." to its where clause.
const QString kSecim = QStringLiteral(
    "select kitap.id, kodlist.id, kitap.barkod, kitap.adi, kitap.yazari, kitap.turu, kitap.dolap, kodlist.kodnum, "
    "kodlist.odunc, kodlist.sayimlistesi from kitap inner join kodlist on kitap.id = kodlist.kitapId "
    "where kitap.silindi=false and kodlist.silindi=false");

// The uncounted copies a finishing entry works on: every copy row that is not soft-deleted, whatever its title.
const QString kSayilmayan = QStringLiteral("silindi=false and sayimlistesi=false");

// Sends to the bulk book delete every live title that has an uncounted copy on the shelf (not on loan), unless
// its mark says it cannot be deleted (2). A title older than the mark column (Null) counts as 0.
void basliklariIsaretle(db::Connection& cn) {
    // Titles marked 2 are left alone, and "is null" lets titles without a mark be queued as if
    // they were 0; copies on loan never cause a title to be queued.
    cn.execute(QStringLiteral("update kitap set silinecek=1 where silindi=false and (silinecek is null or "
                              "silinecek<>2) and id in (select kitapId from kodlist where ") +
               kSayilmayan + QStringLiteral(" and odunc=false)"));
}

} // namespace

QString sayimNumarasi(const QString& kutuMetni, bool barkodOkuyucu) {
    // The same reading as the loan desk's book box.
    return dolasim::kitapNumarasiNormallestir(kutuMetni, barkodOkuyucu);
}

Sorgu kopyaSorgusu(const QString& numara) {
    return {kSecim + QStringLiteral(" and kitap.barkod=?"), {numara}};
}

Sorgu bosKopyaSorgusu() {
    // The id condition keeps every column of kSecim, so the emptied grid keeps its layout.
    return {kSecim + QStringLiteral(" and kitap.id=0"), {}};
}

Sorgu kontrolListesiSorgusu(bool sayilanlar) {
    // The flag is bound as a parameter: true lists the counted copies, false the ones still to
    // count.
    return {kSecim + QStringLiteral(" and kodlist.sayimlistesi=?"), {sayilanlar}};
}

void kopyaIsaretle(db::Connection& cn, qint32 kodlistId, bool sayildi) {
    // Only the copy row with that id is touched; an id that matches no row changes nothing.
    cn.execute(QStringLiteral("update kodlist set sayimlistesi=? where id=?"), {sayildi, kodlistId});
}

void sayimiTemizle(db::Connection& cn) {
    // Soft-deleted copy rows keep whatever flag they had.
    cn.execute(QStringLiteral("update kodlist set sayimlistesi=false where silindi=false"));
}

bool sayimiBitir(db::Connection& cn, const QString& anahtar) {
    const QString kayip = QStringLiteral("kayip");
    const QString toplusil = QStringLiteral("toplusil");
    const QString kayipVeKontrol = QStringLiteral("KayipVeKontrol");
    const QString silVeKontrol = QStringLiteral("SilVeKontrol");
    const QString silVeKontrolOdunc = QStringLiteral("SilVeKontrolOdunc");
    // An unknown key returns before a transaction is opened, so nothing is written.
    if (anahtar != kayip && anahtar != toplusil && anahtar != kayipVeKontrol && anahtar != silVeKontrol &&
        anahtar != silVeKontrolOdunc)
        return false;
    // If a statement throws, commit is not reached, and the step's changes are not kept.
    db::Transaction islem(cn);
    // "kayip" marks the uncounted copies lost but leaves them uncounted, so they stay on the
    // uncounted list.
    if (anahtar == kayip) {
        cn.execute(QStringLiteral("update kodlist set kayip=true where ") + kSayilmayan);
    } else if (anahtar == kayipVeKontrol) {
        // Marks the uncounted copies lost and counted in one statement, so the same rows get both
        // flags.
        cn.execute(QStringLiteral("update kodlist set kayip=true, sayimlistesi=true where ") + kSayilmayan);
    } else {
        // The marking sees the count as it stood, before the completing statement.
        basliklariIsaretle(cn);
        // SilVeKontrol completes every uncounted copy; SilVeKontrolOdunc only those not on loan,
        // so uncounted loaned copies stay on the list. "toplusil" only queues titles.
        if (anahtar == silVeKontrol)
            cn.execute(QStringLiteral("update kodlist set sayimlistesi=true where ") + kSayilmayan);
        else if (anahtar == silVeKontrolOdunc)
            cn.execute(QStringLiteral("update kodlist set sayimlistesi=true where ") + kSayilmayan +
                       QStringLiteral(" and odunc=false"));
    }
    islem.commit();
    return true;
}

QString bitirmeSorusu(const QString& anahtar) {
    if (anahtar == QLatin1String("kayip"))
        return QStringLiteral("Listede bulunan kitaplar kayıp olarak işaretlenecek. Devam etmek istiyor musunuz?");
    if (anahtar == QLatin1String("toplusil"))
        return QStringLiteral("Listede bulunan kitaplar silinecek kitap listesine gönderilecek(Toplu Kitap Silme). "
                              "Devam etmek istiyor musunuz?");
    if (anahtar == QLatin1String("KayipVeKontrol"))
        return QStringLiteral("Listede bulunan kitaplar kayıp olarak işaretlenecek ve kontrol tamamlanacak. Devam "
                              "etmek istiyor musunuz?");
    if (anahtar == QLatin1String("SilVeKontrol") || anahtar == QLatin1String("SilVeKontrolOdunc"))
        return QStringLiteral("Listede bulunan kitaplar silinecek kitap listesine gönderilecek(Toplu Kitap Silme) ve "
                              "kontrol tamamlanacak. Devam etmek istiyor musunuz?");
    // Any other key gives an empty question.
    return {};
}

QString bitirmeMesaji(const QString& anahtar) {
    if (anahtar == QLatin1String("kayip") || anahtar == QLatin1String("KayipVeKontrol"))
        return QStringLiteral("İşlem Tamamlandı");
    // The delete entries' message notes the loaned copies because basliklariIsaretle only queues
    // titles for copies with odunc=false.
    if (anahtar == QLatin1String("toplusil") || anahtar == QLatin1String("SilVeKontrol") ||
        anahtar == QLatin1String("SilVeKontrolOdunc"))
        return QStringLiteral("İşlem Tamamlandı, ancak ödünç durumdaki kitaplar silme listesine aktarılmadı");
    return {};
}

bool kontroluTamamlar(const QString& anahtar) {
    // True for exactly the three keys whose statements also set sayimlistesi, so the control list
    // is out of date after them.
    return anahtar == QLatin1String("KayipVeKontrol") || anahtar == QLatin1String("SilVeKontrol") ||
           anahtar == QLatin1String("SilVeKontrolOdunc");
}

} // namespace sayim
