#pragma once
// What the reading-history card reads: the member by number and the member's returned loans. Nothing here
// shows a box; the lookup throws db::DbError when the database cannot be read.
#include <QDate>
#include <QString>
#include <QVariantList>
#include <QtGlobal>
#include <optional>

namespace uyeler {

class UyeKunyesi {
public:
    struct Uye {
        qint32 id = 0;
        QString numara, isim, sinif, tckimlik;
    };
    // The live member carrying the number: the first one found, or with several, the first one not archived.
    static std::optional<Uye> bul(const QString& numara);

    // A scanned EAN-13 code as the number it stands for: the number made of the leading digits of its first 12
    // characters ("0000000012348" gives "1234"; no leading digit gives "0").
    static QString barkoddanNumara(const QString& kod);

    // The sort field of each shown grid column (4 to 10), in column order.
    static const QStringList& siralamaAlanlari();
    // The listing: the returned loans of member uyeId (the statement's only parameter), lent between bas and son
    // unless tumu, sorted by field sira of siralamaAlanlari(), descending when azalan. The columns: uye.id,
    // numara, isim, kitap.id, barkod, adi, yazari, turu, sayfa, verilis (as "dd.mm.yyyy"), veren.
    static QString listeSorgusu(const QDate& bas, const QDate& son, bool tumu, int sira, bool azalan);
    // The listing with no row, for the columns at the opening.
    static QString bosListeSorgusu();
};

} // namespace uyeler
