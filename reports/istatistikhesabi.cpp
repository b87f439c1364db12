/*
 * Computes the statistics window's figures by building Access SQL and reading its rows. Each
 * reading function opens its own connection through baglan and runs statements through sorgula.
 * Failures are reported through a hata flag or a -1 count rather than by throwing. genelRakamlar
 * fills the 21 general rows: counts in rows 0 to 14 and the most-read entries in 15 to 20.
 * okumaTablolari gives a year's monthly and per-class reading counts. A TurSarti carries both a
 * SQL fragment and its values, and callers must pass the values wherever the fragment goes.
 */
#include "reports/istatistikhesabi.h"

#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <algorithm>
#include <functional>

namespace raporlar {

namespace {

// Runs one statement on the connection and hands each row to `satir`; false when it fails.
bool sorgula(db::Connection& cn, const QString& sql, const QVariantList& parametreler,
             const std::function<void(const db::Recordset&)>& satir) {
    // Forward-only and read-only, since rows are read once. Any std::exception from opening or
    // reading gives false, but rows already handed to satir stay handled.
    try {
        db::Recordset rs;
        rs.open(sql, cn, db::CursorType::ForwardOnly, db::LockType::ReadOnly, parametreler);
        for (; !rs.eof(); rs.moveNext())
            satir(rs);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Opens the program database; false when it cannot be opened.
bool baglan(db::Connection& cn) {
    // Returns false instead of throwing when opening fails, so each caller can set its own error
    // flag.
    try {
        cn.open(core::baglantiCumlesi());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A null field gives an empty string.
QString metin(const QVariant& deger) {
    return deger.isNull() ? QString() : deger.toString();
}

// The signed-number text of a count: a blank before a number that is not negative.
QString isaretliSayi(qint64 sayi) {
    // 5 gives " 5" and -3 gives "-3", like a signed-number conversion that reserves the sign
    // position.
    return sayi < 0 ? QString::number(sayi) : QStringLiteral(" ") + QString::number(sayi);
}

// The most-read figures, rows 15 to 20: how each names its entries, its count field and the end of its text.
struct EnCokSatiri {
    // The count alias of the row's query in genelSorgu; it must match the AS names there.
    const char* sayiAlani;
    const char* son;
};
// Indexed by row - 15: row 15 is the book, 16 to 18 type, author and publisher, 19 the member, 20
// the class.
const EnCokSatiri enCokSatirlari[6] = {
    {"Saybarkod", " defa)"}, {"Sayturu", " adet)"}, {"Sayturu", " defa)"},
    {"Sayturu", " defa)"},   {"SayuyeId", " adet)"}, {"SayuyeId", " adet)"},
};

// Row 19 joins the member's number, name and surname as "number-name surname". Any row other than
// 15 to 19 reads the class field, which only row 20's query returns.
QString enCokAdi(int satir, const db::Recordset& rs) {
    switch (satir) {
    case 15:
        return metin(rs.value(QStringLiteral("adi")));
    case 16:
        return metin(rs.value(QStringLiteral("turu")));
    case 17:
        return metin(rs.value(QStringLiteral("yazari")));
    case 18:
        return metin(rs.value(QStringLiteral("yayinevi")));
    case 19:
        return metin(rs.value(QStringLiteral("numara"))) + u'-' + metin(rs.value(QStringLiteral("ad"))) + u' ' +
               metin(rs.value(QStringLiteral("soyadi")));
    default:
        return metin(rs.value(QStringLiteral("sinif")));
    }
}

// Both dates go into a Between, so the period is inclusive at both ends.
QString aralik(const IstatistikDonemi& d) {
    return core::sqlTarih(d.ilk) + QStringLiteral(" and ") + core::sqlTarih(d.son);
}

// The loans returned in the period, counted per copy: the most-read figures group these counts rather than every
// loan, so a title, type, author or publisher is looked up once per copy and not once per loan. The unary plus
// keeps the return-date index out of this count: the copy-and-return-date index answers it in copy order without
// reading a loan row or sorting, whatever the length of the period.
QString kopyaSayilari(const IstatistikDonemi& d) {
    return QStringLiteral("(SELECT odunc.kodlistId, Count(*) AS sayi FROM odunc WHERE +odunc.alinma Between ") +
           aralik(d) + QStringLiteral(" GROUP BY odunc.kodlistId) AS o");
}

// The sum of the copies' counts where the field is there: what Count(field) gives over the loans themselves.
QString kopyaToplami(const QString& alan) {
    // A copy whose title lacks the field adds 0, so the Null group sums to 0 instead of collecting
    // every loan without that field.
    return QStringLiteral("Sum(IIf(kitap.") + alan + QStringLiteral(" Is Null, 0, o.sayi))");
}

// Every loan returned in the period, with its copy and title where they are there, grouped by a field of the title.
QString enCokAlanSorgusu(const QString& alan, const IstatistikDonemi& d) {
    // The LEFT JOINs keep copies whose kodlist or kitap row is gone. They fall into the Null group
    // with a sum of 0. Access's "top 1" returns every row tied for the highest sum.
    return QStringLiteral("SELECT top 1 ") + QStringLiteral(" kitap.") + alan + QStringLiteral(", ") + kopyaToplami(alan) +
           QStringLiteral(" AS Sayturu ") + QStringLiteral(" FROM (") + kopyaSayilari(d) +
           QStringLiteral(" LEFT JOIN kodlist ON kodlist.id = o.kodlistId) LEFT JOIN kitap ON kitap.id = kodlist.kitapId ") +
           QStringLiteral(" GROUP BY kitap.") + alan + QStringLiteral(" order by ") + kopyaToplami(alan) +
           QStringLiteral(" desc");
}

// The loans of each member whose copy and title are there (of the ticked types) and, unless all records are
// asked for, returned in the period, counted per member. The copies come from one list read once; the unary plus
// keeps the loans' copy index out, which would otherwise be searched once per copy.
QString uyeSayilari(const IstatistikDonemi& d, const TurSarti& tur) {
    // donemde ends in " and " so that the copy condition can follow. turSarti's " and  kitap.turu
    // in (?,?) " is trimmed to "and  kitap.turu in (?,?)", and mid(4) drops "and " to leave "
    // kitap.turu in (?,?)" after WHERE. Its '?' marks are the only ones in rows 19 and 20.
    const QString donemde = d.tumu ? QString() : QStringLiteral("odunc.alinma between ") + aralik(d) + QStringLiteral(" and ");
    // turSarti's fragment begins with " and ": here it is the copy list's only condition.
    const QString turde = tur.sql.isEmpty() ? QString() : QStringLiteral(" WHERE ") + tur.sql.trimmed().mid(4);
    return QStringLiteral("(SELECT odunc.uyeId, Count(odunc.uyeId) AS sayi FROM odunc WHERE ") + donemde +
           QStringLiteral("+odunc.kodlistId IN (SELECT kodlist.id FROM kodlist INNER JOIN kitap ON kitap.id = "
                          "kodlist.kitapId") +
           turde + QStringLiteral(") GROUP BY odunc.uyeId) AS o");
}

// Rows 2 to 5 read these fields in order, matching their captions: type, author, publisher, shelf.
const char* const ayrikAlanlar[4] = {"turu", "yazari", "yayinevi", "dolap"};

} // namespace

// Empty when every record is wanted; otherwise a lowercase where clause ready to append after a
// FROM.
QString tarihSarti(const IstatistikDonemi& donem) {
    if (donem.tumu) return QString();
    return QStringLiteral("where odunc.alinma between ") + aralik(donem);
}

// Nothing ticked and everything ticked both give no condition, meaning every type. Otherwise each
// type gets its own '?' and value in the same order. The fragment begins with " and " because it
// follows an existing WHERE.
TurSarti turSarti(const QStringList& isaretliTurler, int turSayisi) {
    TurSarti t;
    if (isaretliTurler.isEmpty() || isaretliTurler.size() >= turSayisi) return t;
    QStringList isaretler;
    for (const QString& tur : isaretliTurler) {
        isaretler << QStringLiteral("?");
        t.parametreler << tur;
    }
    t.sql = QStringLiteral(" and ") + QStringLiteral(" kitap.turu in (") + isaretler.join(u',') + QStringLiteral(") ");
    return t;
}

// 7 gives " 7 adet".
QString adetYazisi(qint64 sayi) {
    return isaretliSayi(sayi) + QStringLiteral(" adet");
}

// Zeros are added on the left, ahead of the sign blank, to make 13 characters: 42 gives " 42" plus
// 10 zeros, "0000000000 42". Text already 13 or longer is left unpadded.
QString sayacYazisi(qint64 sayi) {
    const QString s = isaretliSayi(sayi);
    return QString(std::max<qsizetype>(0, 13 - s.size()), u'0') + s;
}

// Caption i belongs to row i of genelSorgu and of GenelRakamlar::degerler.
QStringList genelBasliklar() {
    return {QStringLiteral("Toplam Kitap Sayısı"),
            QStringLiteral("Toplam Kitap Çeşidi"),
            QStringLiteral("Toplam Kitap Türü"),
            QStringLiteral("Toplam Yazar Sayısı"),
            QStringLiteral("Toplam Yayınevi Sayısı"),
            QStringLiteral("Toplam Dolap Türü"),
            QStringLiteral("Toplam Üye Sayısı"),
            QStringLiteral("Toplam Erkek Üye Sayısı"),
            QStringLiteral("Toplam Bayan Üye Sayısı"),
            QStringLiteral("Toplam Üye Sayısı(Vip)"),
            QStringLiteral("Toplam Üye Sayısı(Aktif)"),
            QStringLiteral("Toplam Üye Sayısı(Pasif)"),
            QStringLiteral("Toplam Üye Sayısı(Bloke)"),
            QStringLiteral("Bu Güne Kadar Okunan Kitap Sayısı(*)"),
            QStringLiteral("Şu Anda Ödünç Durumda Olan Kitap Sayısı"),
            QStringLiteral("En Fazla Okunan Kitap(*)"),
            QStringLiteral("En Fazla Okunan Kitap Türü(*)"),
            QStringLiteral("En Fazla Okunan Kitap Yazarı(*)"),
            QStringLiteral("En Fazla Okunan Yayınevi(*)"),
            QStringLiteral("En Fazla Kitap Okuyan Üye(*)"),
            QStringLiteral("En Fazla Kitap Okuyan Sınıf(*)")};
}

// The period is used only by rows 13 and 15 to 20, and the type condition only by 19 and 20. Rows
// outside 0 to 20 give an empty string.
QString genelSorgu(int satir, const IstatistikDonemi& d, const TurSarti& tur) {
    const QString uyeSayisi = QStringLiteral("SELECT count(id) AS sayi From uye where silindi=false");
    switch (satir) {
    case 0:
    case 1:
        // Rows 0 and 1 share this statement: genelRakamlar runs it once and fills both rows.
        return QStringLiteral(
            "SELECT Count(kitap.barkod) AS kitapsay, Sum(kitap.adet) AS Toplaadet From kitap where silindi=false");
    case 2:
    case 3:
    case 4:
    case 5: {
        const QString alan = QLatin1String(ayrikAlanlar[satir - 2]);
        // Counts distinct non-null values of the field among books that are not deleted.
        return QStringLiteral("SELECT Count(*) AS sayi FROM (SELECT DISTINCT kitap.") + alan +
               QStringLiteral(" FROM kitap WHERE kitap.silindi=false AND kitap.") + alan + QStringLiteral(" Is Not Null)");
    }
    case 6:
        return uyeSayisi;
    case 7:
        return uyeSayisi + QStringLiteral(" and bayan=false");
    case 8:
        return uyeSayisi + QStringLiteral(" and bayan=true");
    case 9:
        return uyeSayisi + QStringLiteral(" and vip=true");
    case 10:
        return uyeSayisi + QStringLiteral(" and aktif=true");
    case 11:
        return uyeSayisi + QStringLiteral(" and aktif=false");
    case 12:
        return uyeSayisi + QStringLiteral(" and bloke=true");
    case 13:
        // Counts loans lent within the period.
        return QStringLiteral("SELECT count(id) AS sayi From odunc where  verilis Between ") + aralik(d);
    case 14:
        return QStringLiteral("SELECT count(id) AS sayi From odunc where geldi=false");
    case 15:
        // Groups by barkod and adi so that enCokAdi can read the title; the sum of the per-copy
        // counts orders the groups.
        return QStringLiteral("SELECT top 1 ") + QStringLiteral(" kitap.barkod, ") + kopyaToplami(QStringLiteral("barkod")) +
               QStringLiteral(" AS Saybarkod, kitap.adi ") + QStringLiteral(" FROM kitap INNER JOIN (kodlist INNER JOIN ") +
               kopyaSayilari(d) + QStringLiteral(" ON kodlist.id = o.kodlistId) ON kitap.id = kodlist.kitapId ") +
               QStringLiteral(" GROUP BY kitap.barkod, kitap.adi") + QStringLiteral(" order by ") +
               kopyaToplami(QStringLiteral("barkod")) + QStringLiteral(" desc");
    case 16:
        return enCokAlanSorgusu(QStringLiteral("turu"), d);
    case 17:
        return enCokAlanSorgusu(QStringLiteral("yazari"), d);
    case 18:
        return enCokAlanSorgusu(QStringLiteral("yayinevi"), d);
    case 19:
        // Archived members are dropped after counting, so the top member is the one with the most
        // loans among those not archived.
        return QStringLiteral("SELECT top 1 ") +
               QStringLiteral(" o.uyeId, o.sayi AS SayuyeId, uye.numara, uye.ad, uye.soyadi ") +
               QStringLiteral(" FROM uye INNER JOIN ") + uyeSayilari(d, tur) + QStringLiteral(" ON uye.id = o.uyeId ") +
               QStringLiteral(" where ") + QStringLiteral(" uye.arsiv=false ") + QStringLiteral(" order by o.sayi desc");
    case 20:
        // Members' counts are summed per class; the classes tied for the highest sum are returned.
        return QStringLiteral("SELECT top 1 ") + QStringLiteral(" Sum(o.sayi) AS SayuyeId, uye.sinif ") +
               QStringLiteral(" FROM uye INNER JOIN ") + uyeSayilari(d, tur) + QStringLiteral(" ON uye.id = o.uyeId ") +
               QStringLiteral(" where ") + QStringLiteral(" uye.arsiv=false ") + QStringLiteral(" GROUP BY uye.sinif ") +
               QStringLiteral(" ORDER BY Sum(o.sayi) DESC");
    default:
        return QString();
    }
}

GenelRakamlar genelRakamlar(const IstatistikDonemi& donem, const TurSarti& tur) {
    GenelRakamlar g;
    // Every row starts empty, so a row whose statement fails stays empty while the others are
    // filled.
    g.degerler = QStringList(genelSatirSayisi, QString());
    db::Connection cn;
    if (!baglan(cn)) {
        g.hata = true;
        return g;
    }
    // Runs the statement of a row; false when it fails, and the row stays empty.
    auto calistir = [&](int satir, const std::function<void(const db::Recordset&)>& oku) {
        // Only rows 19 and 20 contain '?' marks, so only their statements receive the type values.
        const QVariantList p = satir >= 19 ? tur.parametreler : QVariantList();
        if (sorgula(cn, genelSorgu(satir, donem, tur), p, oku)) return true;
        g.hata = true;
        return false;
    };

    // Row 0 gets Sum(adet), the copies, and row 1 gets Count(barkod), the titles, from one
    // statement.
    calistir(0, [&](const db::Recordset& rs) {
        g.degerler[0] = adetYazisi(rs.value(QStringLiteral("Toplaadet")).toLongLong());
        g.degerler[1] = adetYazisi(rs.value(QStringLiteral("kitapsay")).toLongLong());
    });
    // Rows 2 to 14 each return a single count in their first column.
    for (int satir = 2; satir <= 14; ++satir)
        calistir(satir, [&](const db::Recordset& rs) { g.degerler[satir] = adetYazisi(rs.value(0).toLongLong()); });
    // The most-read entries: every row the query gives ties for the highest count ("top 1" keeps the ties).
    for (int satir = 15; satir <= 20; ++satir) {
        const EnCokSatiri& e = enCokSatirlari[satir - 15];
        QStringList adlar;
        qint64 sayi = 0;
        // All tied rows share one count, so keeping the last row's count is enough.
        const bool tamam = calistir(satir, [&](const db::Recordset& rs) {
            adlar << enCokAdi(satir, rs);
            sayi = rs.value(QLatin1String(e.sayiAlani)).toLongLong();
        });
        // A failed row stays empty; calistir has already set hata.
        if (!tamam) continue;
        // Two books tied at 4 loans give "name1,name2(4 defa)". No rows means nothing was returned
        // in the period.
        if (adlar.isEmpty()) g.degerler[satir] = QStringLiteral("Kitap Okunmamış");
        else g.degerler[satir] = adlar.join(u',') + u'(' + QString::number(sayi) + QLatin1String(e.son);
    }
    return g;
}

// Entry i names the table made by kitapSayiSorgusu(i): type, author, shelf, publisher.
const QStringList kitapSayiTurleri{QStringLiteral("Kitap Türü İstatistikleri"), QStringLiteral("Kitap Yazarı İstatistikleri"),
                                   QStringLiteral("Kitap Dolap Türü İstatistikleri"),
                                   QStringLiteral("Kitap Yayınevi İstatistikleri")};
// Entry i names the table made by uyeSayiSorgusu(i).
const QStringList uyeSayiTurleri{QStringLiteral("Üye Sayıları"), QStringLiteral("Vip Üye Sayıları"),
                                 QStringLiteral("Süresiz Üyeliği Olan Üye Sayısı"),
                                 QStringLiteral("Bloke Durumdaki Üye Sayısı")};

QString kitapSayiAlani(int sira) {
    static const char* const alanlar[4] = {"turu", "yazari", "dolap", "yayinevi"};
    // The index is clamped, so out-of-range values pick the first or the last field.
    return QLatin1String(alanlar[std::clamp(sira, 0, 3)]);
}

QString kitapSayiBasligi(int sira) {
    static const QStringList basliklar{QStringLiteral("Kitap Türü"), QStringLiteral("Yazarı"),
                                       QStringLiteral("Dolap Adı"), QStringLiteral("Yayınevi")};
    return basliklar.at(std::clamp(sira, 0, 3));
}

QString kitapSayiSorgusu(int sira) {
    const QString f = kitapSayiAlani(sira);
    // sira 1 gives "SELECT  yazari, Count(yazari) AS sayisi FROM kitap WHERE silindi=False GROUP
    // BY yazari ORDER BY Count(yazari)  DESC". Count(field) skips nulls, so the Null group counts
    // 0.
    return QStringLiteral("SELECT  ") + f + QStringLiteral(", Count(") + f +
           QStringLiteral(") AS sayisi FROM kitap WHERE silindi=False GROUP BY ") + f + QStringLiteral(" ORDER BY Count(") +
           f + QStringLiteral(")  DESC");
}

QString uyeSayiSorgusu(int sira) {
    // sira 0 adds no condition and counts every member who is not deleted. The classes come in
    // whatever order the engine groups them.
    static const char* const sartlar[4] = {"", " and vip=true", " and suresiz=true", " and bloke=true"};
    return QStringLiteral("SELECT uye.sinif, Count(uye.id) AS sayisi FROM uye where silindi=false") +
           QLatin1String(sartlar[std::clamp(sira, 0, 3)]) + QStringLiteral(" GROUP BY uye.sinif");
}

namespace {

// The inner joins keep only loans whose copy, title and member rows all exist. Both reading tables
// use this source.
const QString okumaKaynagi = QStringLiteral(
    " FROM (kitap INNER JOIN kodlist ON kitap.id = kodlist.kitapId) INNER JOIN "
    " (uye INNER JOIN odunc ON uye.id = odunc.uyeId) ON kodlist.id = odunc.kodlistId ");

} // namespace

QString aylikOkumaSorgusu(const TurSarti& tur) {
    // The year is a range of lend dates, so that the lend-date index finds its loans.
    return QStringLiteral("SELECT Format(odunc.verilis,'mm') AS verilme, Count(odunc.kodlistId) AS sayi ") + okumaKaynagi +
           QStringLiteral(" Where odunc.geldi=true and odunc.verilis >= ? and odunc.verilis < ? ") + tur.sql +
           QStringLiteral(" GROUP BY Format(odunc.verilis,'mm')") + QStringLiteral(" ORDER BY Format(odunc.verilis,'mm')");
}

QVariantList aylikOkumaParametreleri(int yil, const TurSarti& tur) {
    // The year runs from its first day up to, but not including, the next year's first day.
    return QVariantList{QDate(yil, 1, 1), QDate(yil + 1, 1, 1)} + tur.parametreler;
}

QString sinifOkumaSorgusu(int yil, int ay, const TurSarti& tur) {
    // A month outside 1 to 12 means the whole year. Month 4 runs from its 1st to
    // ilk.addMonths(1).addDays(-1), its 30th.
    const QDate ilk = ay >= 1 && ay <= 12 ? QDate(yil, ay, 1) : QDate(yil, 1, 1);
    const QDate son = ay >= 1 && ay <= 12 ? ilk.addMonths(1).addDays(-1) : QDate(yil, 12, 31);
    return QStringLiteral("SELECT uye.sinif, Count(odunc.kodlistId) AS sayi ") + okumaKaynagi +
           QStringLiteral(" Where odunc.geldi=true and ") + QStringLiteral("odunc.verilis between ") + core::sqlTarih(ilk) +
           QStringLiteral(" and ") + core::sqlTarih(son) + tur.sql + QStringLiteral(" GROUP BY uye.sinif");
}

OkumaTablolari okumaTablolari(int yil, int ay, const TurSarti& tur) {
    OkumaTablolari t;
    db::Connection cn;
    if (!baglan(cn)) {
        t.hata = true;
        return t;
    }
    if (!sorgula(cn, aylikOkumaSorgusu(tur), aylikOkumaParametreleri(yil, tur), [&](const db::Recordset& rs) {
            // The two-digit month text is turned into 1 to 12; any other value is ignored.
            const int ay = rs.value(QStringLiteral("verilme")).toString().toInt();
            if (ay >= 1 && ay <= 12) t.aylar[ay - 1] = rs.value(QStringLiteral("sayi")).toLongLong();
        }))
        t.hata = true;
    if (!sorgula(cn, sinifOkumaSorgusu(yil, ay, tur), tur.parametreler, [&](const db::Recordset& rs) {
            t.siniflar.append({metin(rs.value(QStringLiteral("sinif"))), rs.value(QStringLiteral("sayi")).toLongLong()});
        }))
        t.hata = true;
    return t;
}

// -1 means no count was read: the connection failed, or the query gave no row or failed.
qint64 okunanKitapSayisi() {
    db::Connection cn;
    qint64 sayi = -1;
    if (!baglan(cn)) return sayi;
    sorgula(cn, QStringLiteral("SELECT count(id) AS sayi From odunc where  geldi=true "), {},
            [&](const db::Recordset& rs) { sayi = rs.value(QStringLiteral("sayi")).toLongLong(); });
    return sayi;
}

namespace {

// Returns the first column of each row as text. *hata is set when either the connection or the
// query fails, and a null hata is allowed.
QStringList metinler(const QString& sql, bool* hata) {
    QStringList sonuc;
    db::Connection cn;
    const bool tamam = baglan(cn) && sorgula(cn, sql, {}, [&](const db::Recordset& rs) { sonuc << metin(rs.value(0)); });
    if (hata) *hata = !tamam;
    return sonuc;
}

} // namespace

QStringList oduncYillari(bool* hata) {
    // The distinct years, as text, in which loans were lent.
    return metinler(QStringLiteral("SELECT distinct Format(odunc.verilis,'yyyy') AS tarih FROM odunc"), hata);
}

QStringList kitapTurleri(bool* hata) {
    // The distinct non-empty types of books that are not deleted.
    return metinler(QStringLiteral("select distinct(turu)  from kitap where silindi=false and turu<>''"), hata);
}

} // namespace raporlar
