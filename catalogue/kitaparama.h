#pragma once
// The book search's rules that need no window: the list's columns, the search places and measures, the base
// query, the filter that narrows the loaded titles by a typed text, the caption that describes the list and the
// copies query of the detail frame.
//
// A typed text never becomes filter syntax: it is one quoted literal with its quotes doubled and, for the
// starts-with and contains measures, its wildcard characters bracketed, so "%", "*", "_" and "[" match
// themselves. Letters compare without case by the library's Turkish rules (İ/i and I/ı).
#include <QString>
#include <QStringList>
#include <QVector>

namespace katalog::kitaparama {

// One column of the result grid, in field order.
struct SonucSutunu {
    QString alan;
    QString baslik;        // empty for a hidden column
    int genislikTwip = 0;  // 0 for a hidden column
    bool gizli() const { return baslik.isEmpty(); }
};
const QVector<SonucSutunu>& sonucSutunlari();
// The captions of the visible columns, in column order (the sort-field list "cmbAlan").
QStringList siralamaBasliklari();
// The field of a visible column's caption; " barkod" while no caption is chosen (an unknown caption too).
QString siralamaAlani(const QString& baslik);

// The place list "cmbYer" (place 0 to 4) and its fields; the measure list "cmbOlcut" (0 starts with, 1 contains,
// 2 equals).
QStringList yerMetinleri();
QString yerAlani(int yer);
QStringList olcutMetinleri();

// The base query: every title not deleted, the list's fields, ordered by the sort field.
QString temelSorgu(const QString& siralamaAlani, bool artan);

// The recordset filter of a search; empty when the text is empty after removing the blanks around it.
QString aramaFiltresi(int yer, int olcut, const QString& metin);

// The caption of "lblAranan" before the count: "Tüm Kayıtlar Listeleniyor" for an empty text, otherwise the
// place, the text in quotes and the measure ("Kitap Adı 'ali' ile başlayan kayıtlar listeleniyor").
QString arananBasligi(int yer, int olcut, const QString& metin);
// What the count appends: "(12 Adet kayıt gösteriliyor)".
QString sayiEki(int kayitSayisi);

// The live copies of a title (one parameter: the title's id): kitapId, kodnum, odunc, gelecek by kodnum.
QString kopyaSorgusu();
// The title row of the content box (one parameter: the title's id).
QString bilgiSorgusu();

} // namespace katalog::kitaparama
