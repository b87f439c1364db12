#pragma once
// What the bulk windows write, without a window. Every routine runs its statements in one transaction with the
// values as parameters: a failure rolls everything back and reaches the caller as db::DbError.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace toplu {

// One column to set and its value.
struct Atama {
    QString sutun;
    QVariant deger;
};

// Sets the columns on the rows of the table whose id is one of the ids (any number of them), deleted rows too.
// Answers the rows changed.
int idlereUygula(const QString& tablo, const QList<Atama>& atamalar, const QList<qint32>& idler);

// One replacement of a catalogue value across all books (deleted ones too): the column equal to eski, compared
// as the database compares text (letter case ignored), becomes yeni.
struct Degisim {
    QString sutun;
    QString eski;
    QString yeni;
};
// Runs the replacements in order, all or none. Answers the rows changed.
int degerleriDegistir(const QList<Degisim>& degisimler);

// The live, non-archived members of a class (compared whole, letter case ignored) take the values; counted and
// written in the same transaction. Answers the count (0: nothing was written).
int sinifaUygula(const QString& sinif, const QList<Atama>& atamalar);

// The bulk-delete mark silinecek (0 not listed, 1 to delete, 2 not deletable: an open loan; Null not listed).
namespace silinecek {
// A book by number or finder: 2 when a live copy is on loan, else 1.
void kitapEkle(qint32 id);
// The live basket books: 2 with a copy on an open loan; else 1 unless already 2.
void kitapSepeti();
// A member by number or finder: 2 with an open loan, else 1.
void uyeEkle(qint32 id);
// The live, non-archived members of a class, and the live basket members (archived too): as the book basket.
void uyeSinifi(const QString& sinif);
void uyeSepeti();
// Removing one row, clearing the list (Null marks too).
void kaldir(const QString& tablo, qint32 id);
void temizle(const QString& tablo);
} // namespace silinecek

// Deletes the live books marked 1 with no copy on loan (silindi, silen, silinme), then sweeps the live copies not
// on loan of every deleted book. Answers the books deleted.
int kitaplariSil(const QString& silen, const QDate& bugun);
// Deletes the live members marked 1 without an open loan; the live members marked 1 with an open loan get 2.
// Answers the members deleted.
int uyeleriSil(const QString& silen, const QDate& bugun);

} // namespace toplu

namespace toplu {

// Stores a picture file byte for byte as the member's photo in the store. The new file takes the old one's place
// only when it is written whole, so a failed copy keeps the earlier photo. When the first try fails the store
// folder is made and the copy tried once more. True when the photo was stored.
bool fotoKaydet(const QString& kaynak, qint32 uyeId);

} // namespace toplu
