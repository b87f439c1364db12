/*
 * Holds the table of report kinds the preview understands and finds a kind by its text. The table
 * is a function-local static, built on the first call to raporTurleri and never changed
 * afterwards, so the pointers raporTuru returns stay valid for the program's run. Grouped and
 * sheet kinds are given no binding, so their baglama stays nullptr.
 */
#include "reports/raporturleri.h"

#include "reports/raporbaglamalari.h"

namespace raporlar {

namespace {

// Builds one row from UTF-16 literals, keeping the Turkish letters of the kind texts exact; b
// defaults to nullptr for the kinds that have no binding.
RaporTuru tur(const char16_t* t, const char16_t* g, Gosterim tip, int yon, Baglama b = nullptr) {
    return RaporTuru{QString::fromUtf16(t), QString::fromUtf16(g), tip, yon, b};
}

} // namespace

const std::vector<RaporTuru>& raporTurleri() {
    using G = Gosterim;
    // Several kinds share one design and binding, and the binding tells them apart by the kind
    // text: "Üye" and "Borçlu Üye" both show rprUyeList through uyeListesiIstek, "Kasa" and
    // "Kasa2" both show rprUser through kasaBagla. Kind texts must stay unique, since raporTuru
    // returns the first match.
    static const std::vector<RaporTuru> tablo{
        tur(u"Grup Üye Künyesi", u"rprGrpUyeKunyesi", G::Gruplu, 2),
        tur(u"Geciken Kitaplar Uye Listesi", u"rprGrpUyeKunyesiGeciken", G::Gruplu, 2),
        tur(u"Grup Üye Künyesi-Okunan", u"rprGrpUyeKunyesiOkunan", G::Gruplu, 2),
        tur(u"Raporlama", u"rprRaporlar", G::Rapor, 2, islemRaporuIstek),
        tur(u"Kitap Listesi", u"rprKitapList", G::Rapor, 2, kitapListesiIstek),
        tur(u"Kitap Listesi2", u"rprKitapList2", G::Rapor, 2, kitapListesiIstek),
        tur(u"Okunmus Kitaplar", u"rprOkunmusKitap", G::Rapor, 2, kitapListesiIstek),
        tur(u"SayimDokum", u"rprSayimDokum", G::Rapor, 2, sayimDokumIstek),
        tur(u"Okuyanlar", u"rprOkuma", G::Rapor, 2, uyeListesiIstek),
        tur(u"Üye", u"rprUyeList", G::Rapor, 2, uyeListesiIstek),
        tur(u"Borçlu Üye", u"rprUyeList", G::Rapor, 2, uyeListesiIstek),
        tur(u"İletisim", u"rprUyeAdresList", G::Rapor, 2, uyeListesiIstek),
        tur(u"Kitap Alanlar", u"rprOduncUye", G::Rapor, 2, gunlukListeBagla),
        tur(u"Odunc Kitaplar", u"rprOduncKitap", G::Rapor, 2, gunlukListeBagla),
        tur(u"Kitap Teslim", u"rprOduncKitap", G::Rapor, 2, gunlukListeBagla),
        tur(u"Kasa", u"rprUser", G::Rapor, 0, kasaBagla),
        tur(u"Kasa2", u"rprUser", G::Rapor, 0, kasaBagla),
        tur(u"Kitap Künyesi", u"rprKitapKunye", G::Rapor, 0, kunyeIstek),
        tur(u"Üye Künyesi", u"rprKunyeUye", G::Rapor, 2, kunyeIstek),
        tur(u"Grup Üye Listesi", u"rprGrpUye", G::Gruplu, 2),
        tur(u"Grup Borçlu Üye Listesi", u"rprGrpBorcluUye", G::Gruplu, 2),
        tur(u"Grup Üye Kitap Listesi", u"rprGrpKitapList", G::Gruplu, 2),
        tur(u"Grup Üye Kitap Listesi-Gecikenler", u"rprGrpKitapListGecikenler", G::Gruplu, 2),
        tur(u"Grup Üye Kitap Listesi-Okunan", u"rprGrpKitapListOkunan", G::Gruplu, 2),
        tur(u"Istatistik", u"rprIstatistik", G::Rapor, 0, istatistikIstek),
        tur(u"KitapIstatistik", u"rprIstatistikSayi", G::Rapor, 0, istatistikIstek),
        tur(u"UyeIstatistik", u"rprIstatistikSayi", G::Rapor, 0, istatistikIstek),
        tur(u"Ek1", u"rprEk1", G::Rapor, 0, ek1Bagla),
        tur(u"Ek1_2", u"rprEk1", G::Rapor, 0, ekListedenIstek),
        tur(u"Ek5", u"rprEk5", G::Rapor, 0, ek5Bagla),
        tur(u"Ek5_2", u"rprEk5", G::Rapor, 0, ekListedenIstek),
        tur(u"barkodOnizle", u"frmBarkodRpr", G::EtiketOrnek, 0),
        tur(u"barkodOnizleUye", u"frmBarkodRpr", G::EtiketOrnek, 0),
        tur(u"KimlikAyarOnizle", u"frmUyeKartRapor", G::KartOrnek, 0),
        tur(u"barkodBaskiOnizle", u"frmBarkodRpr", G::EtiketSayfali, 0),
        tur(u"barkodBaskiOnizleUye", u"frmBarkodRpr", G::EtiketSayfali, 0),
        tur(u"KimlikKartOnizle", u"frmUyeKartRapor", G::KartSayfali, 0),
    };
    return tablo;
}

// Linear search with exact QString comparison, so "kitap listesi" or a text with a trailing space
// finds nothing and yields nullptr.
const RaporTuru* raporTuru(const QString& tur) {
    for (const RaporTuru& t : raporTurleri())
        if (t.tur == tur) return &t;
    return nullptr;
}

} // namespace raporlar
