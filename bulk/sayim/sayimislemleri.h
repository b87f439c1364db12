#pragma once
// The stock count's work on the database, without a window: the select list of both grids, the lookup of a
// title's live copies by book number, the control list and its count, ticking a copy off or taking it out,
// clearing the count and the five finishing entries. The count lives only in kodlist.sayimlistesi.
//
// Every routine runs on the caller's connection and passes db::DbError on; the writes of one step run in one
// transaction, so a failure leaves the count and the marks as they were.
#include "platform/db/connection.h"

#include <QString>
#include <QVariantList>
#include <QtGlobal>

namespace sayim {

struct Sorgu {
    QString sql;
    QVariantList parametreler;
};

// The book number looked up for the code box's text: left-padded with "0" to 13 characters; with the reader
// option a 12- or 13-character entry loses its last (check) character and a shorter one is the plain number.
QString sayimNumarasi(const QString& kutuMetni, bool barkodOkuyucu);

// The live copies of the live titles whose book number equals the number (columns of both grids, in order:
// kitap.id, kodlist.id, barkod, adi, yazari, turu, dolap, kodnum, odunc, sayimlistesi).
Sorgu kopyaSorgusu(const QString& numara);
// The same select with no row (the emptied lookup grid).
Sorgu bosKopyaSorgusu();
// The control list: the live copies of live titles that are counted (sayilanlar) or not yet counted.
Sorgu kontrolListesiSorgusu(bool sayilanlar);

// Ticks one copy off (true) or takes it out of the count (false).
void kopyaIsaretle(db::Connection& cn, qint32 kodlistId, bool sayildi);
// Clears the count: every copy row that is not soft-deleted becomes uncounted.
void sayimiTemizle(db::Connection& cn);

// The finishing entries of "İşle" by key: "kayip", "toplusil", "KayipVeKontrol", "SilVeKontrol",
// "SilVeKontrolOdunc". Answers false for another key (nothing is done).
bool sayimiBitir(db::Connection& cn, const QString& anahtar);

// The question asked before a finishing entry and its completion message (empty for another key).
QString bitirmeSorusu(const QString& anahtar);
QString bitirmeMesaji(const QString& anahtar);
// Whether the entry completes the count (the control list is read again afterwards).
bool kontroluTamamlar(const QString& anahtar);

} // namespace sayim
