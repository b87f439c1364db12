/*
 * Builds the transaction report's grid columns and its SQL for one of two list types: open loans
 * (list type 0) or returned loans (list type 1). The column table gives each grid column its
 * field, captions, width and sort expressions, and only the last two columns change with the list
 * type. islemSorgusu assembles a parameterised statement from an IslemSorgusuGirdisi. The chosen
 * users' names go into parametreler in the same order as the '?' marks in the text.
 */
#include "reports/islemsorgusu.h"

#include "core/veritabani.h"

namespace raporlar {

const IslemSutunu& islemSutunu(int c) {
    // One row per grid column, in display order. Only the tarih and userisim rows differ between
    // list types, matching the two select aliases islemSorgusu swaps.
    static const IslemSutunu sutunlar[islemSutunSayisi] = {
        {"barkod", u"Barkod Numarası", u"Barkod Numarası", 1700, "kitap.barkod", "kitap.barkod"},
        {"kodnum", u"Kitap SN", u"Kitap SN", 800, "kodnum", "kodnum"},
        {"adi", u"Kitap Adı", u"Kitap Adı", 2700, "kitap.adi", "kitap.adi"},
        {"yazari", u"Kitap Yazarı", u"Kitap Yazarı", 1500, "yazari", "yazari"},
        {"dolap", u"Bulunduğu Dolap", u"Bulunduğu Dolap", 1600, "dolap", "dolap"},
        {"gelecek", u"Geleceği Tarih", u"Geleceği Tarih", 1300, "kodlist.gelecek", "kodlist.gelecek"},
        {"numara", u"Numarası", u"Numarası", 900, "numara", "numara"},
        {"isim", u"Kitabı Ödünç Alan", u"Kitabı Ödünç Alan", 2000, "(uye.[ad] & ' ' & uye.soyadi)",
         "(uye.[ad] & ' ' & uye.soyadi)"},
        {"tarih", u"Veriliş Tarihi", u"İade Tarihi", 1700, "verilis", "odunc.alinma"},
        {"userisim", u"Veren Kullanıcı", u"Geri Alan Kullanıcı", 2000, "veren", "odunc.alan"},
    };
    // qBound clamps c into 1..10 before the 1-based to 0-based shift, so out-of-range columns
    // never index past the array: c=0 gives column 1 (barkod) and c=12 gives column 10 (userisim).
    return sutunlar[qBound(1, c, islemSutunSayisi) - 1];
}

QString islemSutunBasligi(int c, int listeTipi) {
    const IslemSutunu& s = islemSutunu(c);
    // Only list type 1 takes the return caption; 0 or any other value gets the lend caption.
    return QString::fromUtf16(listeTipi == 1 ? s.iadeBasligi : s.baslik);
}

QString islemSiralamasi(int c, int listeTipi) {
    const IslemSutunu& s = islemSutunu(c);
    return QLatin1String(listeTipi == 1 ? s.iadeSiralamasi : s.siralama);
}

IslemSorgusu islemSorgusu(const IslemSorgusuGirdisi& g) {
    // The date and user columns chosen here are reused in the select aliases, the user filter and
    // the date condition, so all three follow the same list type.
    const bool iade = g.listeTipi == 1;
    const QString tarih = iade ? QStringLiteral("odunc.alinma") : QStringLiteral("odunc.verilis");
    const QString kullanici = iade ? QStringLiteral("odunc.alan") : QStringLiteral("odunc.veren");
    IslemSorgusu s;
    // Access-style SQL: '&' joins the member's name parts, and geldi=Yes/No picks returned or
    // still-open loans. The aliases tarih and userisim let the grid read the same field names for
    // both list types.
    s.sql = QStringLiteral("SELECT kitap.id,kitap.barkod,kodlist.kodnum, kitap.adi, kitap.yazari,kitap.dolap, "
                           "kodlist.gelecek,  uye.numara, (uye.[ad] & ' ' & uye.soyadi) AS isim") +
            QStringLiteral(",%1 as tarih,%2 as userisim ").arg(tarih, kullanici) +
            QStringLiteral(" FROM kitap INNER JOIN (kodlist INNER JOIN (uye INNER JOIN odunc ON uye.id = odunc.uyeId) "
                           "ON kodlist.id = odunc.kodlistId) ON kitap.id = kodlist.kitapId ") +
            (iade ? QStringLiteral("WHERE (odunc.geldi)=Yes ") : QStringLiteral("WHERE (odunc.geldi)=No "));
    // One '?' is added per name and the name is appended to parametreler in the same order, so
    // marks and values line up. Two names give " AND odunc.veren IN (?,?) ". An empty list adds no
    // condition.
    if (!g.kullanicilar.isEmpty()) {
        QStringList isaretler;
        for (const QString& ad : g.kullanicilar) {
            isaretler << QStringLiteral("?");
            s.parametreler << ad;
        }
        s.sql += QStringLiteral(" AND %1 IN (%2) ").arg(kullanici, isaretler.join(u','));
    }
    // Both bounds are inclusive and are written into the text through core::sqlTarih rather than
    // passed as parameters.
    if (!g.tumKayitlar)
        s.sql += QStringLiteral(" AND (%1>=%2 and %1<=%3)").arg(tarih, core::sqlTarih(g.ilk), core::sqlTarih(g.son));
    // The sort expression is inserted as given; the default " barkod" supplies its own leading
    // blank.
    s.sql += QStringLiteral(" order by ") + g.siralama + (g.artan ? QStringLiteral(" Asc") : QStringLiteral(" desc"));
    return s;
}

QString islemKayitSayisiYazisi(int adet) {
    return QStringLiteral("%1 Adet Kayıt Görüntüleniyor").arg(adet);
}

} // namespace raporlar
