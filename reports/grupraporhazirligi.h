#pragma once
// The preparation steps of the grouped reports: what each sets when its report is created, from the state of the
// list window that asked for it (the grid caption, the book list's list type) and the word that names a member's
// class or group. The binding writes these values into the report's controls.
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace raporlar {

struct GrupRaporuHazirligi {
    QMap<QString, QString> basliklar; // control name -> caption
    QStringList gizlenenler;          // controls hidden
};

// rprGrpUye, rprGrpBorcluUye: the member list's grid caption as title; the group footer
// "Toplam " + group word + " Mevcudu:".
GrupRaporuHazirligi grpUyeHazirla(const QString& uyeListesiBasligi, const QString& grupKelimesi);
// rprGrpKitapList, rprGrpKitapListGecikenler, rprGrpKitapListOkunan: the book list's grid caption as title.
GrupRaporuHazirligi grpKitapListHazirla(const QString& kitapListesiBasligi);
// rprGrpUyeKunyesi, rprGrpUyeKunyesiGeciken, rprGrpUyeKunyesiOkunan: "Üye Künyesi(" + the book list's grid
// caption + ")" as title; for the books-read list (type 2) the date column reads "Geldiği Tarih" and the
// days overdue are hidden.
GrupRaporuHazirligi grpUyeKunyesiHazirla(const QString& kitapListesiBasligi, int listeTipi);

// Whether a grouped design prints the member list (rprGrpUye, rprGrpBorcluUye, without regard to case); the other
// grouped designs print the book list.
bool uyeListesiTasarimi(const QString& rapor);

// The preparation of a grouped report by its design name (without regard to case), from the grid caption of
// the list window it prints; nothing for a design that is not grouped.
std::optional<GrupRaporuHazirligi> grupRaporuHazirla(const QString& rapor, const QString& listeBasligi,
                                                     int listeTipi, const QString& grupKelimesi);

} // namespace raporlar
