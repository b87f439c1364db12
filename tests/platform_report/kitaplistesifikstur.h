/*
 * Provides shared builders for report tests. kitapSatirlari fills an in-memory row source with
 * generated books. bagliKitapListesi creates the rprKitapList design, sets that source on it and
 * binds its controls by section and control name.
 */
#pragma once
// The book list design bound as the book list binds its catalogue list: nine columns, the copy total and the
// filter caption, landscape, over a few titles with Turkish letters.
#include "platform/report/bellekkaynagi.h"
#include "platform/report/rapor.h"
#include "reports/raportasarimlari.h"

#include <memory>

namespace testdestek {

// Each row lists its values in the same order as the ten field names. The barcode is "8690000"
// followed by i+1 padded to six digits, so the first row is 8690000000001. Titles and authors
// repeat every 5 rows, shelves every 9 rows, and copies go 1 to 4, so five rows total 11 copies.
inline std::shared_ptr<rapor::BellekKaynagi> kitapSatirlari(int adet) {
    auto k = std::make_shared<rapor::BellekKaynagi>(
        QStringList{"id", "barkod", "adi", "turu", "yazari", "demirbas", "yayinevi", "dolap", "adet", "sayfa"});
    const QStringList adlar{"Çalıkuşu", "İnce Memed", "Kürk Mantolu Madonna", "Tutunamayanlar", "Saatleri Ayarlama Enstitüsü"};
    const QStringList yazarlar{"Reşat Nuri Güntekin", "Yaşar Kemal", "Sabahattin Ali", "Oğuz Atay", "Ahmet Hamdi Tanpınar"};
    for (int i = 0; i < adet; ++i)
        k->satirEkle({i + 1, QStringLiteral("8690000%1").arg(i + 1, 6, 10, QChar(u'0')), adlar[i % 5], QStringLiteral("Roman"),
                      yazarlar[i % 5], QStringLiteral("D%1").arg(i + 1), QStringLiteral("Yapı Kredi Yayınları"),
                      QStringLiteral("Ö-%1").arg(i % 9 + 1), i % 4 + 1, 200 + i});
    return k;
}

inline std::unique_ptr<rapor::Rapor> bagliKitapListesi(int adet) {
    auto r = raporlar::yeniRapor("rprKitapList");
    r->setKaynak(kitapSatirlari(adet));
    r->kontrol("Section4", "lblBaslik").metin = "Kitap Listesi";
    struct Sutun {
        const char* kutu;
        const char* alan;
        const char* baslik;
        const char* etiket;
    };
    // Each Section1 box is bound to a row field, and the Section2 label with the same number gets
    // the column caption. txtAlan8 and txtAlan9 have no label, so they are only bound.
    const Sutun sutunlar[] = {{"txtAlan7", "barkod", "Barkod", "lblAlan7"},       {"txtAlan1", "adi", "Kitap Adı", "lblAlan1"},
                              {"txtAlan2", "turu", "Kitap Türü", "lblAlan2"},      {"txtAlan3", "yazari", "Yazarı", "lblAlan3"},
                              {"txtAlan4", "yayinevi", "Yayınevi", "lblAlan4"},    {"txtAlan5", "dolap", "Bulunduğu Dolap", "lblAlan5"},
                              {"txtAlan6", "adet", "Adet", "lblAlan6"},            {"txtAlan8", "demirbas", nullptr, nullptr},
                              {"txtAlan9", "sayfa", nullptr, nullptr}};
    for (const Sutun& s : sutunlar) {
        r->kontrol("Section1", s.kutu).alan = s.alan;
        if (s.etiket) r->kontrol("Section2", s.etiket).metin = s.baslik;
    }
    // Function1 sums the adet field, which gives the copy total the captions refer to.
    r->kontrol("Section5", "Function1").islev = rapor::IslevTuru::Toplam;
    r->kontrol("Section5", "Function1").alan = "adet";
    r->kontrol("Section5", "Function1").gorunur = true;
    r->kontrol("Section5", "lblTekil").gorunur = true;
    r->setYon(2);
    // arg fills only %1 with the row count, so "%d %t" stay in the caption as written.
    r->kontrol("Section5", "lblKayit").metin = QStringLiteral("Toplam %1 adet kayıt listelendi-%d %t").arg(adet);
    r->kontrol("Section3", "Label1").metin = "Sadece Ödünç verilemez kitaplar göteriliyor";
    return r;
}

} // namespace testdestek
