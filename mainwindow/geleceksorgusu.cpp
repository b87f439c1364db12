/*
 * Builds the text of the due-today statement and of the member cell for the panel's grid. Both are
 * plain functions with no shared state.
 */
#include "mainwindow/geleceksorgusu.h"

#include "core/veritabani.h"

#include <QTime>

namespace anapencere {

QString gelecekSorgusu(const QDate& gun) {
    // Columns come in a fixed order: title fields, copy code, then member id, class, number and
    // the joined name aliased isim. The day is closed by two core::sqlTarihSaat stamps, 00:00 and
    // 23:59 of gun.
    return QStringLiteral("SELECT kitap.id, kitap.barkod, kitap.adi, kitap.dolap,kitap.yazari,turu,kitap.yayinevi,"
                          "kodlist.kodnum ,") +
           QStringLiteral(" uye.id, uye.sinif,uye.numara, (uye.[ad] & ' ' & uye.soyadi) AS isim ") +
           QStringLiteral("FROM uye INNER JOIN (kitap INNER JOIN (kodlist INNER JOIN odunc ON kodlist.id = "
                          "odunc.kodlistId) ON kitap.id = kodlist.kitapId) ON uye.id = odunc.uyeId ") +
           QStringLiteral("WHERE (((kodlist.odunc)=Yes) AND ((odunc.geldi)=No) and uye.silindi=false and "
                          "kitap.silindi=false and kodlist.silindi=false) ") +
           QStringLiteral(" and odunc.gelecek between ") + core::sqlTarihSaat(gun, QTime(0, 0)) +
           QStringLiteral(" and ") + core::sqlTarihSaat(gun, QTime(23, 59));
}

QString gelecekUyeHucresi(const QVariant& isim, const QVariant& sinif) {
    return isim.toString() + u'(' + sinif.toString() + u')';
}

} // namespace anapencere
