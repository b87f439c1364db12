/*
 * Builds the loan-history card's values and statements without needing a window. kitapNumarasi
 * turns an entry into a stored number. kitapBul reads the book through a db::Recordset.
 * oduncSorgusu and bosSorgu append a where clause and a sort to the fixed select of oduncSecimi,
 * and return the statement with its parameters in the order of its placeholders for the caller to
 * run.
 */
#include "catalogue/kunyesorgusu.h"

#include "core/ean13.h"
#include "platform/db/recordset.h"

namespace katalog::kunye {

namespace {

// This is the stored width of kitap.barkod and also the longest entry accepted.
constexpr int kNumaraGenisligi = 13;

QString oduncSecimi() {
    // The four-table join ends with "where ", so each caller appends its own conditions. & joins
    // the first and last names with a blank.
    return QStringLiteral("select kitap.id, kitap.barkod, kitap.adi, uye.numara, uye.ad & ' ' & uye.soyadi as isim, "
                          "uye.sinif, odunc.verilis, odunc.veren from ((kitap inner join kodlist on kitap.id = "
                          "kodlist.kitapId) inner join odunc on kodlist.id = odunc.kodlistId) inner join uye on "
                          "uye.id = odunc.uyeId where ");
}

// Maps the index of cmbAlan to a sort expression. Any index outside 1 to 4 sorts by member number.
QString siralamaIfadesi(int siralama) {
    switch (siralama) {
    case 1:
        return QStringLiteral("uye.ad & ' ' & uye.soyadi");
    case 2:
        return QStringLiteral("uye.sinif");
    case 3:
        return QStringLiteral("odunc.verilis");
    case 4:
        return QStringLiteral("odunc.veren");
    default:
        return QStringLiteral("uye.numara");
    }
}

} // namespace

std::optional<QString> kitapNumarasi(const QString& giris, bool okuyucu) {
    const QString t = giris.trimmed();
    if (t.size() > kNumaraGenisligi) return std::nullopt;
    if (!okuyucu) return t.rightJustified(kNumaraGenisligi, u'0');
    // An entry below 12 characters is a bare number. For example, "123" gives "0" followed by
    // "000000000123", which is "0000000000123".
    if (t.size() < 12) {
        QString sayi = t;
        return u'0' + core::ean13Tamamla(sayi).left(12);
    }
    // Padding to 13 comes first, so a 12-character entry keeps its first 11 characters after the
    // extra zeros, and a 13-character entry loses its last character, the check digit. For
    // example, "1234567890128" gives "0123456789012", and "123456789012" gives "0012345678901".
    return u'0' + t.rightJustified(kNumaraGenisligi, u'0').left(12);
}

std::optional<Kitap> kitapBul(db::Connection& baglanti, bool idIle, const QVariant& anahtar) {
    db::Recordset rs;
    rs.open(idIle ? QStringLiteral("select id, barkod, adi, yazari, silindi from kitap where id=?")
                  : QStringLiteral("select id, barkod, adi, yazari, silindi from kitap where barkod=? order by id"),
            baglanti, db::CursorType::Keyset, db::LockType::ReadOnly, {anahtar});
    std::optional<Kitap> bulunan;
    for (; !rs.eof(); rs.moveNext()) {
        Kitap k;
        k.id = rs.value(QStringLiteral("id")).toInt();
        k.barkod = rs.value(QStringLiteral("barkod")).toString();
        k.adi = rs.value(QStringLiteral("adi")).toString();
        k.yazari = rs.value(QStringLiteral("yazari")).toString();
        k.silindi = rs.value(QStringLiteral("silindi")).toBool();
        // The first row is kept, and it is replaced only by a live row while the kept row is
        // deleted. The loop stops as soon as the kept row is live. If all rows are deleted, the
        // first by id is returned.
        if (!bulunan || (bulunan->silindi && !k.silindi)) bulunan = k;
        if (!bulunan->silindi) break;
    }
    return bulunan;
}

Sorgu oduncSorgusu(bool idIle, const QVariant& anahtar, const QDate& baslangic, const QDate& bitis, int siralama,
                   bool artan) {
    Sorgu s;
    // Only the key and the two dates are bound. The sort expression and its direction come from
    // fixed texts, so siralama never adds free text to the statement.
    s.sql = oduncSecimi() +
            (idIle ? QStringLiteral("kitap.id = ?") : QStringLiteral("kitap.barkod = ? and kitap.silindi = false")) +
            QStringLiteral(" and odunc.verilis between ? and ? order by ") + siralamaIfadesi(siralama) +
            (artan ? QStringLiteral(" Asc") : QStringLiteral(" desc"));
    // The values follow the placeholders: the key, then the first and last day of the between.
    s.parametreler = {anahtar, baslangic, bitis};
    return s;
}

Sorgu bosSorgu() {
    Sorgu s;
    // Uses the same select list as oduncSorgusu, so the grid has the same columns before and after
    // a book is chosen.
    s.sql = oduncSecimi() + QStringLiteral("kitap.id = ? order by odunc.verilis");
    s.parametreler = {0};
    return s;
}

QStringList sutunBasliklari(bool sinif) {
    return {QStringLiteral("Numarası"), QStringLiteral("Adı Soyadı"),
            sinif ? QStringLiteral("Sınıfı") : QStringLiteral("Grubu"), QStringLiteral("Veriliş T."),
            QStringLiteral("Ödünç Veren")};
}

QVector<int> sutunGenislikleri() {
    // The widths follow the order of sutunBasliklari: number, name, class, lend date, lender.
    return {1000, 2500, 1500, 1500, 3500};
}

QString okunmaMetni(int oduncSayisi) {
    return u' ' + QString::number(oduncSayisi) + QStringLiteral(" defa okundu");
}

QString gridBasligi(const QString& kitapAdi) {
    return QStringLiteral("Kitap Künyesi: ") + kitapAdi;
}

} // namespace katalog::kunye
