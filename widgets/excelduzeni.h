#pragma once
// What a window's Excel export writes: the title (merged over the header's width in row 1), the header row 2
// starting with the running-number caption ("Sıra No" unless the copy gives another), and for each column after it the header text, the width, whether a text value is
// trimmed and the number format of its cells. The copies of the list windows are given as data; a window picks
// its copy and, where the headers are its grid's captions, puts those in.
#include "widgets/yuzde.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace widgets {

struct ExcelSutunu {
    QString baslik;
    double genislik = 0; // in Excel character units; 0 keeps the sheet's standard width
    bool kirp = true;    // a text value is written without surrounding blanks
    QString sayiBicimi;  // the cells' number format ("@" keeps a number-like text a text); empty: General
};

struct ExcelDuzeni {
    QString baslik;                // row 1
    QString siraNoBasligi = QStringLiteral("Sıra No"); // column A's header
    double siraNoGenislik = 8;     // column A
    QVector<ExcelSutunu> sutunlar; // columns B on
    QString hataKodu;              // the standard error box's code when the export fails
    YuzdeBicimi yuzde = YuzdeBicimi::KesBosluklu;
    QString isMetni = QStringLiteral("Excel' e Gönderiliyor, Lütfen bekleyiniz ");
    // The plain form: no title row and no running-number column; the header is row 1, the first column is
    // sutunlar[0] and the records follow from row 2 (the title only names the file).
    bool yalin = false;

    int sutunSayisi() const { return (yalin ? 0 : 1) + static_cast<int>(sutunlar.size()); }
    QStringList basliklar() const;
    // Puts the given texts in as the headers of columns B on (a grid's captions), as many as both have.
    void basliklariKoy(const QStringList& basliklar);
};

// The windows whose copies are given here.
enum class ExcelListesi {
    KitapKunye, // the loan-history card of a book: member number, name, class or group, lend date, lender
    UyeKunye,   // the reading-history card of a member: book number (as text), title, author, type, pages, date
    KitapAra,   // the book search window: "Kitap Listesi"
    IslemRaporlari // the transaction reports window: "Kitap Listesi", "Sıra", the book number as text
};

// The copy of a window, with its fixed texts; the title of the two cards is made by kunyeBasligi.
ExcelDuzeni excelDuzeni(ExcelListesi liste);

// The title of a card's export: the grid caption, then "(", the search text without surrounding blanks, ")".
QString kunyeBasligi(const QString& gridBasligi, const QString& aramaMetni);

} // namespace widgets
