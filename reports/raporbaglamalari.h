#pragma once
// The bindings of the report kinds: each fills a fresh run of its design from the requesting window's rows
// and controls as they stand when the preview loads (raporturleri.h). The requesting windows are found in the
// window registry by name and never created here.
#include "platform/report/raporkaynagi.h"

#include <QString>
#include <memory>

namespace rapor {
class Rapor;
}

namespace raporlar {

// "Odunc Kitaplar", "Kitap Teslim" (rprOduncKitap) and "Kitap Alanlar" (rprOduncUye): the home page's lists
// of the day, the data controls adoOdunc, adoAlinan and adoUyeler of "frmMain".
bool gunlukListeBagla(rapor::Rapor& rapor, const QString& tur);
// "Kasa" and "Kasa2" (rprUser): the rows of DataGrid1 of "frmkasa" or "frmKasaListe".
bool kasaBagla(rapor::Rapor& rapor, const QString& tur);
// "Ek1" (rprEk1): the member card from the boxes of "frmUye"; one card.
bool ek1Bagla(rapor::Rapor& rapor, const QString& tur);
// "Ek5" (rprEk5): the book control card from the boxes of "frmKitapKayit"; one card.
bool ek5Bagla(rapor::Rapor& rapor, const QString& tur);

// The list kinds, each read from its requesting window into its binding's struct (listeraporlari.h):
// "Kitap Listesi", "Kitap Listesi2", "Okunmus Kitaplar" from "frmKitapLst";
bool kitapListesiIstek(rapor::Rapor& rapor, const QString& tur);
// "Üye", "Borçlu Üye", "Okuyanlar", "İletisim" from "frmUyeliste";
bool uyeListesiIstek(rapor::Rapor& rapor, const QString& tur);
// "Kitap Künyesi" from "frmKunye", "Üye Künyesi" from "frmKunyeUye";
bool kunyeIstek(rapor::Rapor& rapor, const QString& tur);
// "SayimDokum" from "frmSayimDokum";
bool sayimDokumIstek(rapor::Rapor& rapor, const QString& tur);
// "Raporlama" from "frmRaporlar";
bool islemRaporuIstek(rapor::Rapor& rapor, const QString& tur);
// "Ek1_2" by the current row of "frmUyeliste", "Ek5_2" by that of "frmKitapLst".
bool ekListedenIstek(rapor::Rapor& rapor, const QString& tur);
// "Istatistik", "KitapIstatistik" and "UyeIstatistik" from "frmIstatistik" (istatistikraporlari.h).
bool istatistikIstek(rapor::Rapor& rapor, const QString& tur);

// The rows of a grouped kind from the grouping data the requesting window prepared; nullptr while there are
// none, and the preview then opens empty.
std::shared_ptr<const rapor::RaporKaynagi> grupluKaynak(const QString& tur);
// The preparation of a grouped design as it is created: its title and captions from the list window that asked
// for it (the member list's grid caption for the member lists; the book list's grid caption and list type for the
// others) and the group word. A list window that is not open leaves the design's own captions.
void grupRaporunuHazirla(rapor::Rapor& rapor);

} // namespace raporlar
