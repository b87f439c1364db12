#pragma once
// The queries of the member lists: the five list kinds with their class, book-type and period conditions and their
// order, the search clause (as a recordset filter for the screen, as a bound condition for the grouped print), the
// status filters on the list's columns and on the member table's own, the books a member holds, the grouped print
// by class, the member number read from a barcode, the period line of the top readers, and the Excel copy's counts.
// Every value enters a statement as a parameter; the texts are built from the window's criteria and nothing else.
#include "lists/kitaplistesorgulari.h"

#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace listeler {

// The list kinds, by the entry of cmbListtip.
enum UyeListeTuru { TumUyeler = 0, KitapOkuyanlar = 1, EnFazlaOkuyanlar = 2, BorcluUyeler = 3, UyeIletisim = 4 };
constexpr int uyeListeTurSayisi = 5;

// The text of the class list's entry of the members whose class is empty.
QString sinifYokMetni(); // "Sınıf Yok"

// One entry of the book-type list.
struct TurSecimi {
    QString tur;
    bool isaretli = true;
};

// The criteria of the member lists window as the queries read them.
struct UyeListeKriteri {
    int tur = TumUyeler;
    // The class list in list order: the class text ("" for the "Sınıf Yok" entry, which also stands for Null).
    QVector<SinifSecimi> siniflar;
    QVector<TurSecimi> kitapTurleri; // lstKitapTur
    bool donemVar = false;           // a period entry chosen and not "Tüm Kayıtları"
    QDate baslangic, bitis;          // ilkTarih, sonTarih
    int olcu = -1;                   // cmbListOlcut: 0 book count, 1 page sum, -1 none
    QString siralamaAlani;           // the field of the chosen sort column; empty: none chosen
    int siralamaSirasi = -1;         // the chosen entry of cmbAlan
    bool azalan = false;             // optOlcut(1)
    QString aramaMetni;              // txtAra's text
    QString aramaEtiketi;            // txtAra's tag: the cleaned text, or the member number read from a barcode
    int aramaYeri = 0;               // cmbYer
    int aramaOlcutu = 0;             // cmbOlcut
    int vip = 0, uyeDurum = 0, bloke = 0, cinsiyet = 0, arsiv = 0; // the status combos
};

QStringList uyeListeTurleri();
// The kind's title ("Üye", "Kitap Okuyanlar", ...).
QString uyeListeKelimesi(int tur);
// The grid caption: the title, " Listesi", the gender part and, for the archive-only entry, "-ARŞİV".
QString uyeGridBasligi(int tur, int cinsiyet, int arsiv);
// Whether the kind (counted from 1) has the basket column: kinds 0, 3 and 4.
bool sepetvar(int turArti1);

// The field of a search entry: ad, soyadi, numara, sinif.
QString uyeAramaAlani(int aramaYeri);
// The like pattern of the tag for the match mode.
QString uyeAramaDeseni(const UyeListeKriteri& k);
// Whether a text condition applies: the box or its tag holds text.
bool aramaVar(const UyeListeKriteri& k);
// The text condition C as the recordset filter of the screen: field like 'pattern' (the tag is cleaned text or a
// number, so it cannot end the quoted pattern).
QString uyeFiltreMetni(const UyeListeKriteri& k);

// The class condition: empty while every entry or none is ticked; otherwise " and (uye.sinif in (?,...)) ", the
// "Sınıf Yok" entry matching an empty or Null class.
Sorgu tSql(const UyeListeKriteri& k);
// The book-type condition " and kitap.turu in (?,...) ", or empty; the line of lblFiltreBilgi for it.
Sorgu turSql(const UyeListeKriteri& k);
QString turFiltreBilgisi(const UyeListeKriteri& k);

// The status filter on the list's columns (the recordset filter of the screen).
QString uyeFiltre(const UyeListeKriteri& k);
// The same on the member table's columns for SQL text; nitelikli writes them on uye. (the joins hold kitap.vip).
QString uyeFiltreAl(const UyeListeKriteri& k, bool nitelikli = false);

// The sort expression of a result field.
QString uyeSiralamaIfadesi(const QString& alan);

// The member list query of the kind. With filtrevar (the grouped print) it also carries the conditions of the
// rows on the screen: the text condition when a search text is given and the status conditions.
Sorgu uyeListeSorgusu(const UyeListeKriteri& k, bool filtrevar);

// The books the member holds (one row per unreturned loan), or the empty book list for an invalid id.
Sorgu uyeKitapSorgusu(const QVariant& uyeId);

// The grouped print: the classes of the live members (ticked classes only) with their counts, and the member
// list's rows of the screen, related by class.
Sorgu uyeGrupluBaskiSorgusu(const UyeListeKriteri& k);

// The member number of a typed number or a scanned code: the text the box shows and its tag.
struct UyeBarkodNumarasi {
    QString metin;
    QString etiket;
};
UyeBarkodNumarasi uyeBarkodundanNumara(const QString& metin);

// The period line of the top readers' report (Frame4's tag). bas carries the time when the period is "today".
QString donemEtiketi(bool tumu, const QDateTime& bas, const QDate& son, int satirSayisi);

// The Excel copy: grid columns walked (gorunen false) or sheet columns filled (gorunen true), and the title range.
int uyeKolonSayisi(int tur, bool gorunen);
QString uyeAdresleme(int tur);
// The sheet width of a grid position (1-based); 0 for the standard width.
double uyeExcelGenisligi(int konum);

} // namespace listeler
