/*
 * Builds, for each grouped report design, the captions to write into named report controls and the
 * controls to hide. The values come from the list window's grid caption, the list type and the
 * group word. Only plain values are produced here.
 */
#include "reports/grupraporhazirligi.h"

namespace raporlar {

GrupRaporuHazirligi grpUyeHazirla(const QString& uyeListesiBasligi, const QString& grupKelimesi) {
    GrupRaporuHazirligi h;
    h.basliklar.insert(QStringLiteral("lblBaslik"), uyeListesiBasligi);
    // For example, the group word "Sınıf" gives the footer "Toplam Sınıf Mevcudu:".
    h.basliklar.insert(QStringLiteral("lblBilgi"), QStringLiteral("Toplam ") + grupKelimesi + QStringLiteral(" Mevcudu:"));
    return h;
}

GrupRaporuHazirligi grpKitapListHazirla(const QString& kitapListesiBasligi) {
    GrupRaporuHazirligi h;
    h.basliklar.insert(QStringLiteral("lblBaslik"), kitapListesiBasligi);
    return h;
}

GrupRaporuHazirligi grpUyeKunyesiHazirla(const QString& kitapListesiBasligi, int listeTipi) {
    GrupRaporuHazirligi h;
    h.basliklar.insert(QStringLiteral("lblBaslik"),
                       QStringLiteral("Üye Künyesi(") + kitapListesiBasligi + QStringLiteral(")"));
    // Only list type 2 changes the columns; the other types keep the design's date caption and
    // show the overdue fields.
    if (listeTipi == 2) {
        h.basliklar.insert(QStringLiteral("Label1"), QStringLiteral("Geldiği Tarih"));
        h.gizlenenler << QStringLiteral("Label3") << QStringLiteral("Text2");
    }
    return h;
}

bool uyeListesiTasarimi(const QString& rapor) {
    return rapor.compare(QLatin1String("rprGrpUye"), Qt::CaseInsensitive) == 0 ||
           rapor.compare(QLatin1String("rprGrpBorcluUye"), Qt::CaseInsensitive) == 0;
}

std::optional<GrupRaporuHazirligi> grupRaporuHazirla(const QString& rapor, const QString& listeBasligi,
                                                     int listeTipi, const QString& grupKelimesi) {
    const auto adi = [&](const char* ad) { return rapor.compare(QLatin1String(ad), Qt::CaseInsensitive) == 0; };
    // Member designs are checked first, and every name match here ignores case.
    if (uyeListesiTasarimi(rapor)) return grpUyeHazirla(listeBasligi, grupKelimesi);
    if (adi("rprGrpKitapList") || adi("rprGrpKitapListGecikenler") || adi("rprGrpKitapListOkunan"))
        return grpKitapListHazirla(listeBasligi);
    if (adi("rprGrpUyeKunyesi") || adi("rprGrpUyeKunyesiGeciken") || adi("rprGrpUyeKunyesiOkunan"))
        return grpUyeKunyesiHazirla(listeBasligi, listeTipi);
    // Any other design name gets no preparation.
    return std::nullopt;
}

} // namespace raporlar
