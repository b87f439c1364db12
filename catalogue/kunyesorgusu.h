#pragma once
// The loan-history card's rules that need no window: how a typed or scanned entry becomes the stored book number,
// the lookup of the book, the loan query of a period and the texts of the list.
//
// Every value reaches the statements as a parameter. The loan query starts from the book (its number or its id,
// both indexed) and reaches the loans through the copies' index, so it never reads the whole loan table.
#include "platform/db/connection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <optional>

namespace katalog::kunye {

// The stored book number of an entry, by the book barcode-reader setting:
// - off: the entry left-padded with "0" to 13 characters;
// - on, shorter than 12 characters: "0" and the first 12 digits of its EAN-13 code (its number, zero-filled);
// - on, 12 or 13 characters: "0" and the first 12 characters of the entry left-padded with "0" to 13 (the check
//   digit of a scanned code is dropped).
// Blanks around the entry are removed first. An entry longer than 13 characters, the width of a book number, has
// no stored number (nullopt).
std::optional<QString> kitapNumarasi(const QString& giris, bool okuyucu);

// The book shown on the card.
struct Kitap {
    qint32 id = 0;
    QString barkod;
    QString adi;
    QString yazari;
    bool silindi = false;
};

// The book by its stored number (idIle false) or by its id (idIle true), deleted or not. Of several rows with one
// number a live one is taken before a deleted one. nullopt when there is none; db::DbError when it cannot be read.
std::optional<Kitap> kitapBul(db::Connection& baglanti, bool idIle, const QVariant& anahtar);

// A statement and its parameter values.
struct Sorgu {
    QString sql;
    QVariantList parametreler;
};

// The loans of a book in a period, both days included: by id every loan of a copy of that title; by number the
// loans of the copies of the live titles with that number. The sort field is the index of cmbAlan (0 number,
// 1 name, 2 class, 3 lend date, 4 lender).
Sorgu oduncSorgusu(bool idIle, const QVariant& anahtar, const QDate& baslangic, const QDate& bitis, int siralama,
                   bool artan);
// The query the card binds while it loads: book id 0, by lend date, no rows.
Sorgu bosSorgu();

// The captions of the shown grid columns 3 to 7; the class column says "Sınıfı" or "Grubu".
QStringList sutunBasliklari(bool sinif);
// The widths of the grid columns 3 to 7, in twips.
QVector<int> sutunGenislikleri();

// lblBilgi: a blank, the number of loans and " defa okundu".
QString okunmaMetni(int oduncSayisi);
// The grid caption: "Kitap Künyesi: " and the title.
QString gridBasligi(const QString& kitapAdi);

} // namespace katalog::kunye
