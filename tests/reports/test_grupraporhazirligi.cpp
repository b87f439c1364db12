// The preparation steps of the grouped reports.
#include "core/metin.h"
#include "reports/grupraporhazirligi.h"

#include <gtest/gtest.h>

namespace {

// One case: the report name and title passed in, the list type and the class flag, and the
// captions and hidden control names expected back.
struct HazirlikDurumu {
    const char* rapor;
    const char* baslik;
    int listeTipi;
    bool sinif; // the class-or-group setting
    QMap<QString, QString> basliklar;
    QStringList gizlenenler;
};

TEST(GrupRaporuHazirligi, EachReportSetsItsCaptionsFromTheListWindow) {
    // Only the member reports set lblBilgi; the flag picks "Sınıf" when true and "Grup" when
    // false. The member-card reports prefix the title with "Üye Künyesi".
    const HazirlikDurumu durumlar[] = {
        {"rprGrpUye", "Üye Listesi", 0, true,
         {{"lblBaslik", "Üye Listesi"}, {"lblBilgi", "Toplam Sınıf  Mevcudu:"}}, {}},
        {"rprGrpBorcluUye", "Borçlu Üyeler Listesi", 3, false,
         {{"lblBaslik", "Borçlu Üyeler Listesi"}, {"lblBilgi", "Toplam Grup Mevcudu:"}}, {}},
        {"rprGrpKitapList", "İade Edilmeyen Kitaplar Listesi", 4, true,
         {{"lblBaslik", "İade Edilmeyen Kitaplar Listesi"}}, {}},
        {"RPRGRPKITAPLISTOKUNAN", "Okunan Kitaplar Listesi", 2, true, {{"lblBaslik", "Okunan Kitaplar Listesi"}}, {}},
        {"rprGrpUyeKunyesi", "İade Edilmeyen Kitaplar Listesi", 4, true,
         {{"lblBaslik", "Üye Künyesi(İade Edilmeyen Kitaplar Listesi)"}}, {}},
        {"rprGrpUyeKunyesiGeciken", "Geciken Kitaplar Listesi", 1, true,
         {{"lblBaslik", "Üye Künyesi(Geciken Kitaplar Listesi)"}}, {}},
        {"rprGrpUyeKunyesiOkunan", "Okunan Kitaplar Listesi", 2, true,
         {{"lblBaslik", "Üye Künyesi(Okunan Kitaplar Listesi)"}, {"Label1", "Geldiği Tarih"}},
         {"Label3", "Text2"}},
    };
    // SCOPED_TRACE prefixes every failure in the loop with the report's name.
    for (const HazirlikDurumu& d : durumlar) {
        SCOPED_TRACE(d.rapor);
        const auto h = raporlar::grupRaporuHazirla(QString::fromUtf8(d.rapor), QString::fromUtf8(d.baslik),
                                                   d.listeTipi, core::grupSinifEtiketi(d.sinif));
        // ASSERT stops this case before dereferencing an empty optional.
        ASSERT_TRUE(h.has_value());
        EXPECT_EQ(h->basliklar, d.basliklar);
        EXPECT_EQ(h->gizlenenler, d.gizlenenler);
    }
    // A report outside the grouped set gets no preparation, while the upper-case name above is
    // still matched.
    EXPECT_FALSE(raporlar::grupRaporuHazirla(QStringLiteral("rprUyeList"), QStringLiteral("Üye Listesi"), 0,
                                             core::grupSinifEtiketi(true))
                     .has_value());
}

} // namespace
