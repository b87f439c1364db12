/*
 * Builds the book search's texts from fixed tables: the result columns, the sort captions and
 * fields derived from them, the place and measure lists, and the SQL pieces. The window fills its
 * sort list from siralamaBasliklari, turns the chosen caption back into a field through
 * siralamaAlani for temelSorgu, then narrows the loaded rows with aramaFiltresi and titles the
 * list with arananBasligi plus sayiEki. Place and measure indices outside their lists fall back to
 * defaults instead of failing.
 */
#include "catalogue/kitaparama.h"

#include "core/aramasorgulari.h"

namespace katalog::kitaparama {

const QVector<SonucSutunu>& sonucSutunlari() {
    // Built once on the first call. The id and aciklama columns have an empty caption and width 0,
    // so gizli() keeps them out of the sort list and its lookup, while the query still loads them.
    static const QVector<SonucSutunu> sutunlar = {
        {QStringLiteral("id"), QString(), 0},
        {QStringLiteral("barkod"), QStringLiteral("Barkod"), 1500},
        {QStringLiteral("adi"), QStringLiteral("Kitap Adı"), 3500},
        {QStringLiteral("turu"), QStringLiteral("Türü"), 1500},
        {QStringLiteral("yazari"), QStringLiteral("Yazarı"), 1800},
        {QStringLiteral("yayinevi"), QStringLiteral("Yayın Evi"), 1800},
        {QStringLiteral("dolap"), QStringLiteral("Bulunduğu Dolap"), 1800},
        {QStringLiteral("adet"), QStringLiteral("Adet"), 500},
        {QStringLiteral("aciklama"), QString(), 0},
        {QStringLiteral("isaretli"), QStringLiteral("Sepet"), 700},
    };
    return sutunlar;
}

QStringList siralamaBasliklari() {
    QStringList basliklar;
    for (const SonucSutunu& s : sonucSutunlari())
        if (!s.gizli()) basliklar << s.baslik;
    return basliklar;
}

QString siralamaAlani(const QString& baslik) {
    for (const SonucSutunu& s : sonucSutunlari())
        if (!s.gizli() && s.baslik == baslik) return s.alan;
    // An unknown or empty caption, for example before the sort list has a choice, falls back to
    // this field text, leading space included.
    return QStringLiteral(" barkod");
}

QStringList yerMetinleri() {
    return {QStringLiteral("Kitap Adına Göre Ara"), QStringLiteral("Kitap Yazarına Göre Ara"),
            QStringLiteral("Yayınevine Göre Ara"), QStringLiteral("Bulunduğu Dolaba Göre Ara"),
            QStringLiteral("Kitap içeriğine Göre Ara")};
}

QString yerAlani(int yer) {
    static const char* const alanlar[] = {"adi", "yazari", "yayinevi", "dolap", "aciklama"};
    // Indices follow yerMetinleri; any index outside 0 to 4 searches the title name.
    return yer >= 0 && yer < 5 ? QString::fromLatin1(alanlar[yer]) : QStringLiteral("adi");
}

QStringList olcutMetinleri() {
    return {QStringLiteral("Arama ifadesi ile başlayan"), QStringLiteral("İçinde arama İfadesi geçen"),
            QStringLiteral("Arama İfadesi ile eşleşen")};
}

QString temelSorgu(const QString& siralamaAlani, bool artan) {
    // The sort field is pasted into the SQL text, so callers pass a field from siralamaAlani, not
    // typed text.
    return QStringLiteral("select id,barkod,adi,turu,yazari,yayinevi,dolap,adet,aciklama,isaretli from kitap where "
                          "silindi=false  order by ") +
           siralamaAlani + (artan ? QStringLiteral(" Asc") : QStringLiteral(" desc"));
}

QString aramaFiltresi(int yer, int olcut, const QString& metin) {
    const QString aranan = metin.trimmed();
    if (aranan.isEmpty()) return QString();
    // Only starts-with and contains escape wildcards, because equals builds no LIKE pattern.
    // Quotes are doubled afterwards in both cases, e.g. place 1, measure 2, "O'Neil" gives yazari
    // = 'O''Neil'.
    QString deger = olcut == 2 ? aranan : core::arama::likeKacis(aranan);
    deger.replace(u'\'', QStringLiteral("''"));
    const QString alan = yerAlani(yer);
    switch (olcut) {
    case 1:
        return alan + QStringLiteral(" LIKE '*") + deger + QStringLiteral("*'");
    case 2:
        return alan + QStringLiteral(" = '") + deger + u'\'';
    default:
        // Measure 0 and any unknown measure filter by starts-with, e.g. "ali" on place 0 gives adi
        // LIKE 'ali*'.
        return alan + QStringLiteral(" LIKE '") + deger + QStringLiteral("*'");
    }
}

QString arananBasligi(int yer, int olcut, const QString& metin) {
    const QString aranan = metin.trimmed();
    if (aranan.isEmpty()) return QStringLiteral("Tüm Kayıtlar Listeleniyor");
    static const char16_t* const yerler[] = {u"Kitap Adı ", u"Kitabın Yazarı ", u"Kitabın Yayınevi ",
                                             u"Kitabın Bulunduğu Dolap ", u"Kitap İçeriği"};
    static const char16_t* const olcutler[] = {u" ile başlayan", u" içeren ", u" eşleşen"};
    // An index outside its list drops its piece from the caption instead of failing.
    const QString yerMetni = yer >= 0 && yer < 5 ? QString::fromUtf16(yerler[yer]) : QString();
    const QString olcutMetni = olcut >= 0 && olcut < 3 ? QString::fromUtf16(olcutler[olcut]) : QString();
    return yerMetni + u'\'' + aranan + u'\'' + olcutMetni + QStringLiteral(" kayıtlar listeleniyor");
}

QString sayiEki(int kayitSayisi) {
    return u'(' + QString::number(kayitSayisi) + QStringLiteral(" Adet kayıt gösteriliyor)");
}

QString kopyaSorgusu() {
    // The inner join drops copies whose title row is missing.
    return QStringLiteral("select kodlist.kitapId, kodlist.kodnum, kodlist.odunc, kodlist.gelecek from kodlist inner "
                          "join kitap on kitap.id = kodlist.kitapId where kodlist.kitapId=? and kodlist.silindi=false "
                          "order by kodlist.kodnum");
}

QString bilgiSorgusu() {
    return QStringLiteral("select * from kitap where id=?");
}

} // namespace katalog::kitaparama
