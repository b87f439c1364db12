/*
 * Builds the statements and counter texts of today's three lists. All three share one join from
 * loans through copies and books to members and filter on the given day's date. The column order
 * of each result is the order the grid layout in BugunListeleri assumes.
 */
#include "mainwindow/bugunsorgulari.h"

#include "core/veritabani.h"

namespace anapencere {

// The joins are nested in parentheses, and the trailing space lets a WHERE clause follow directly.
QString bugunBirlesimi() {
    return QStringLiteral("FROM uye INNER JOIN (kitap INNER JOIN (kodlist INNER JOIN odunc ON kodlist.id = "
                          "odunc.kodlistId) ON kitap.id = kodlist.kitapId) ON uye.id = odunc.uyeId ");
}

QString bugunVerilenSorgusu(const QDate& gun) {
    return QStringLiteral("SELECT kitap.id, kitap.adi, kitap.yazari,kitap.dolap, odunc.gelecek, kodlist.kodnum, "
                          "uye.numara, (uye.[ad] & ' ' & uye.soyadi) AS isim,odunc.kodlistId ,odunc.id as oduncno ") +
           bugunBirlesimi() + QStringLiteral("WHERE (((odunc.verilis)=") + core::sqlTarih(gun) +
           QStringLiteral(")) and kodlist.silindi=false");
}

// Copies no longer on loan whose loan was returned on the day; the due date comes from kodlist
// here.
QString bugunAlinanSorgusu(const QDate& gun) {
    return QStringLiteral("SELECT kitap.id, kitap.adi, kitap.yazari,kitap.dolap, kodlist.gelecek, kodlist.kodnum, "
                          "uye.numara, (uye.[ad] & ' ' & uye.soyadi) AS isim,odunc.kodlistId,odunc.id as oduncno ") +
           bugunBirlesimi() + QStringLiteral("WHERE (((kodlist.odunc)=No) AND ((odunc.alinma)=") + core::sqlTarih(gun) +
           QStringLiteral(")) and kodlist.silindi=false");
}

// Copies still on loan that were lent on the day, listed per member with the book.
QString bugunAlanlarSorgusu(const QDate& gun) {
    return QStringLiteral("SELECT uye.id, uye.numara, (uye.[ad] & ' ' & uye.soyadi) AS isim,uye.sinif, kitap.adi, "
                          "kitap.yazari,kitap.dolap, kodlist.kodnum ") +
           bugunBirlesimi() + QStringLiteral("WHERE (((kodlist.odunc)=Yes) AND ((odunc.verilis)=") +
           core::sqlTarih(gun) + QStringLiteral("))");
}

QString bugunVerilenSayaci(int adet) {
    return QStringLiteral("Bügün ") + QString::number(adet) + QStringLiteral(" Adet Kitap Ödünç Verildi");
}

QString bugunAlanlarSayaci(int adet) {
    return QStringLiteral("Bügün ") + QString::number(adet) + QStringLiteral(" Kişiye Kitap Ödünç Verildi");
}

} // namespace anapencere
