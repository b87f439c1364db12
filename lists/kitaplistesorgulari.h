#pragma once
// The queries of the book lists: the ten list types with their conditions and order, the class clause, the search
// clause (as a recordset filter for the screen, as a bound condition for the print and basket statements), the
// basket statement of the plain book list, the deleted check and the parent rows of the grouped print. Every value
// enters a statement as a parameter; the texts are built from the window's criteria and nothing else.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

namespace listeler {

// The list types, by the entry of cmbListtip.
enum KitapListeTipi {
    TumKitaplar = 0,
    GecikenKitaplar = 1,
    OkunmusKitaplar = 2,
    EnFazlaOkunan = 3,
    IadeEdilmemis = 4,
    KayipKitaplar = 5,
    YipranmisKitaplar = 6,
    SilinenKitaplar = 7,
    IsbnListesi = 8,
    KayitTarihleri = 9
};
constexpr int kitapListeTipSayisi = 10;

// An SQL text with the values of its markers, in order.
struct Sorgu {
    QString sql;
    QVariantList parametreler;

    Sorgu& operator<<(const QString& metin) {
        sql += metin;
        return *this;
    }
    // Appends a marker for the value.
    Sorgu& deger(const QVariant& v) {
        sql += u'?';
        parametreler << v;
        return *this;
    }
    Sorgu& operator<<(const Sorgu& diger) {
        sql += diger.sql;
        parametreler += diger.parametreler;
        return *this;
    }
};

// One entry of the class list: the class text, or Null for the members without a class ("--YOK--").
struct SinifSecimi {
    QVariant sinif;
    bool isaretli = true;
};

// The criteria of the window as the queries read them.
struct KitapListeKriteri {
    int tip = TumKitaplar;
    bool odunc = false, fotokopi = false, vip = false; // the book-flag boxes (type 0)
    QVector<SinifSecimi> siniflar;                      // the class list, in list order
    bool donemVar = false;                              // a period entry other than "Tüm Kayıtları"
    QDate baslangic, bitis;                             // the period
    bool sinirVar = false;                              // chkSinir
    QString sinirMetni;                                 // txtSinir
    QString aramaMetni;                                 // txtAra, as typed
    int aramaYeri = 0;                                  // cmbYer entry
    int aramaOlcutu = 0;                                // cmbOlcut entry
    QString siralamaAlani;                              // the field of the sort column; empty: none chosen
    bool azalan = false;                                // optOlcut(1)
    QDate bugun;                                        // today
};

// The texts of the list types, the grid caption words and the third search entry.
QStringList kitapListeTipleri();
QString listeKelimesi(int tip);
QString gridBasligi(int tip); // the list word and " Listesi"
bool uyeliListe(int tip);     // types 1, 2 and 4: rows carry a member
bool sepetliListe(int tip);   // the basket button is offered (not 2, 4 or 7)

// The field a search entry looks in for the list type, and whether the type's rows have that column.
QString aramaAlani(int tip, int aramaYeri);
bool aramaAlaniVar(int tip, int aramaYeri);

// The cleaned search text and its like pattern for the match mode; empty when nothing is typed.
QString aramaDeseni(const KitapListeKriteri& k);
// The search clause as the recordset filter of the listing: field like 'pattern'; empty when nothing is typed.
QString filtre(const KitapListeKriteri& k);
// The same as a bound condition of a statement (without a leading " and ").
Sorgu filtreKosulu(const KitapListeKriteri& k);

// The class clause: empty while every entry or none is ticked; otherwise " and (uye.sinif in (?,...)) " with the
// ticked texts, a ticked Null entry bringing the members without a class.
Sorgu tSql(const KitapListeKriteri& k);

// The whole-number value of the read bound box: its leading digits, 0 when it starts with anything else.
qint64 sinirDegeri(const QString& metin);

// The sort expression of a result field.
QString siralamaIfadesi(int tip, const QString& alan);

// The list query of the current type; filtrevar adds the search clause (the child rows of the grouped print).
Sorgu sqlCmd(const KitapListeKriteri& k, bool filtrevar);

// The basket statement of the plain book list (empty for the other types).
Sorgu updateCmd(const KitapListeKriteri& k, bool filtrevar, bool isaretle);

// The grouped print, for types 1, 2 and 4 only (an empty text for the others). By class, one row per class with its
// row count Saysinif; by member, one row per member, known by its id uyeId, with numara, uyeadi, sinif and Saysinif.
// Rows without a class form a group of their own and are counted.
Sorgu printSQL(const KitapListeKriteri& k, bool sinifaGore);
// The SHAPE text handed to the grouped reports: the parent rows and the child rows (the list query with the search
// clause; by member it also carries the member's id) related by class or by member id.
Sorgu grupluBaskiSorgusu(const KitapListeKriteri& k, bool sinifaGore);

} // namespace listeler
