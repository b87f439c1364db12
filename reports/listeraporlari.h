#pragma once
// The bindings of the list reports, each a plain function over what it reads of its requesting window, given
// as a struct: the rows of the window's data control (in the list's order), the list type, captions, ticks,
// public values. Each changes only the run of the report it is given and throws rapor::RaporHatasi on a name
// the design lacks; a field the rows lack throws at pagination. The preview's kind table fills the structs
// from the requesting windows (istekbaglamalari.cpp).
#include "platform/report/raporkaynagi.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace rapor {
class Rapor;
}

namespace raporlar {

using Satirlar = std::shared_ptr<const rapor::RaporKaynagi>;

// The book list window frmKitapLst: "Kitap Listesi" (list types 0, 3, 5 to 9), "Kitap Listesi2" (1 and 4) and
// "Okunmus Kitaplar" (2).
struct KitapListesiGirdisi {
    Satirlar satirlar;  // adoAra
    int listeTipi = 0;  // cmbListtip
    QString baslik;     // gridListe's caption
    bool odunc = false; // chkOdunc, chkFotokopi, ChkVIP (list type 0 only)
    bool fotokopi = false;
    bool vip = false;
};
void kitapListesiBagla(rapor::Rapor& rapor, const KitapListesiGirdisi& g);  // rprKitapList
void kitapListesi2Bagla(rapor::Rapor& rapor, const KitapListesiGirdisi& g); // rprKitapList2
void okunmusKitaplarBagla(rapor::Rapor& rapor, const KitapListesiGirdisi& g); // rprOkunmusKitap

// One column of rprKitapList by list type: the bound field and the caption of columns 1 to 9, in number order;
// columns 8 and 9 of every list type but 0 bind id and are hidden.
struct KitapListesiSutunu {
    const char* alan;
    const char16_t* baslik;
};
const KitapListesiSutunu* kitapListesiSutunlari(int listeTipi); // nine columns, or nullptr for 1, 2, 4
// The page-footer caption of list type 0 for the three boxes; empty when no box is ticked.
QString kitapListesiFiltreYazisi(bool odunc, bool fotokopi, bool vip);

// The member list window frmUyeliste: "Üye", "Borçlu Üye", "Okuyanlar" and "İletisim".
struct UyeListesiGirdisi {
    Satirlar satirlar;  // adoAra
    QString baslik;     // gridListe's caption
    QString donemSatiri; // Frame4's tag ("Okuyanlar" only)
};
void uyeListesiBagla(rapor::Rapor& rapor, const QString& tur, const UyeListesiGirdisi& g);

// The loan-history cards: "Kitap Künyesi" (frmKunye, rprKitapKunye) and "Üye Künyesi" (frmKunyeUye,
// rprKunyeUye).
struct KunyeGirdisi {
    Satirlar satirlar;   // adoAra
    QString bir, iki, uc; // k_barkod, k_adi, k_yazar / k_numara, k_adi, k_sinif
    QString donem;       // Label2's caption
    QStringList basliklar; // the grid's captions of columns 3 to 7 / 4 to 10
};
void kitapKunyesiBagla(rapor::Rapor& rapor, const KunyeGirdisi& g);
void uyeKunyesiBagla(rapor::Rapor& rapor, const KunyeGirdisi& g);

// The stock count window frmSayimDokum: "SayimDokum" (rprSayimDokum).
struct SayimGirdisi {
    Satirlar satirlar;                          // adoSayimList
    QString baslik;                             // gridListe(1)'s caption
    QVector<QPair<QString, QString>> sutunlar; // columns 2 to 9 of gridListe(1): caption, data field
};
void sayimDokumBagla(rapor::Rapor& rapor, const SayimGirdisi& g);

// The transaction reports window frmRaporlar: "Raporlama" (rprRaporlar).
struct IslemRaporuGirdisi {
    Satirlar satirlar; // adoAra
    int listeTipi = 0; // cmbListtip
    QString baslik9;   // the grid's captions of columns 9 and 10
    QString baslik10;
};
void islemRaporuBagla(rapor::Rapor& rapor, const IslemRaporuGirdisi& g);

// The annex cards of a list's current row, read again by its id: "Ek1_2" (uye) and "Ek5_2" (kitap). A Null id
// or a row that is not there (or cannot be read) prints the prefixes alone.
void ek1ListedenBagla(rapor::Rapor& rapor, const QVariant& uyeId);
void ek5ListedenBagla(rapor::Rapor& rapor, const QVariant& kitapId);

// "Toplam <n> adet kayıt listelendi", the count line of the lists.
QString kayitSayisiYazisi(int adet);

} // namespace raporlar
