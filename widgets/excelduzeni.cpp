/*
 * Builds each list window's export copy as fixed data, together with the header row that the copy
 * writes. basliklar puts the running-number caption first unless the copy is plain, then each
 * column's header. basliklariKoy lets a window overwrite the column headers with its grid's
 * captions. kunyeBasligi builds the cards' title, which the caller stores in baslik.
 */
#include "widgets/excelduzeni.h"

namespace widgets {

QStringList ExcelDuzeni::basliklar() const {
    QStringList sonuc;
    // In the plain form there is no column A, so the header begins with sutunlar[0].
    if (!yalin) sonuc << siraNoBasligi;
    for (const ExcelSutunu& s : sutunlar)
        sonuc << s.baslik;
    return sonuc;
}

void ExcelDuzeni::basliklariKoy(const QStringList& yeni) {
    // Stops at the shorter list: with three columns and five captions only the first three are
    // used, and with fewer captions the rest keep their preset headers.
    for (int i = 0; i < sutunlar.size() && i < yeni.size(); ++i)
        sutunlar[i].baslik = yeni.at(i);
}

ExcelDuzeni excelDuzeni(ExcelListesi liste) {
    ExcelDuzeni d;
    // The cards' titles are their grid captions (kunyeBasligi); the caller puts them in.
    auto sutun = [](const char* baslik, double genislik, bool kirp = true, const QString& bicim = QString()) {
        // By default a text value is trimmed and the number format is empty, which means General.
        return ExcelSutunu{QString::fromUtf8(baslik), genislik, kirp, bicim};
    };
    switch (liste) {
    case ExcelListesi::KitapKunye:
        d.siraNoGenislik = 8;
        // The two card copies leave baslik empty, since the window sets it from kunyeBasligi.
        d.sutunlar = {sutun("Numarası", 12, false), sutun("Adı Soyadı", 25, false), sutun("Sınıfı", 10),
                      sutun("Veriliş T.", 15, true, QStringLiteral("dd.mm.yyyy")), sutun("Ödünç Veren", 45)};
        d.hataKodu = QStringLiteral("KitapKunye01");
        d.yuzde = YuzdeBicimi::KesBosluklu;
        break;
    case ExcelListesi::UyeKunye:
        d.siraNoGenislik = 8;
        d.sutunlar = {sutun("Barkod", 15, false, QStringLiteral("@")),
                      sutun("Kitap Adı", 25, false),
                      sutun("Yazarı", 15),
                      sutun("Türü", 15),
                      sutun("Sayfa", 15),
                      sutun("Veriliş T.", 45, true, QStringLiteral("dd.mm.yyyy"))};
        // The member card uses the same error code as the book card.
        d.hataKodu = QStringLiteral("KitapKunye01");
        d.yuzde = YuzdeBicimi::KesBosluklu;
        break;
    case ExcelListesi::KitapAra:
        d.baslik = QStringLiteral("Kitap Listesi");
        d.siraNoGenislik = 10;
        d.sutunlar = {sutun("Barkod", 15, false), sutun("Kitap Adı", 35, false), sutun("Türü", 25, false),
                      sutun("Yazarı", 25, false), sutun("Yayın Evi", 25),        sutun("Bulunduğu Dolap", 25),
                      sutun("Adeti", 10)};
        d.hataKodu = QStringLiteral("KitapAraExcel001");
        d.yuzde = YuzdeBicimi::Yuvarla;
        break;
    case ExcelListesi::IslemRaporlari:
        // The headers are the grid's captions at the moment of the export (they follow the list type).
        d.baslik = QStringLiteral("Kitap Listesi");
        d.siraNoBasligi = QStringLiteral("Sıra");
        d.siraNoGenislik = 8;
        d.sutunlar = {sutun("Barkod Numarası", 15, false, QStringLiteral("@")),
                      sutun("Kitap SN", 10),
                      sutun("Kitap Adı", 25),
                      sutun("Kitap Yazarı", 15),
                      sutun("Bulunduğu Dolap", 15),
                      sutun("Geleceği Tarih", 15),
                      sutun("Numarası", 15),
                      sutun("Kitabı Ödünç Alan", 10),
                      sutun("Veriliş Tarihi", 15),
                      sutun("Veren Kullanıcı", 35)};
        d.hataKodu = QStringLiteral("Rpr01");
        d.yuzde = YuzdeBicimi::KesBitisik;
        break;
    }
    return d;
}

QString kunyeBasligi(const QString& gridBasligi, const QString& aramaMetni) {
    // Example: caption "Ödünç" with search text "  12 " gives "Ödünç(12)", with no blank before
    // the bracket.
    return gridBasligi + QStringLiteral("(") + aramaMetni.trimmed() + QStringLiteral(")");
}

} // namespace widgets
