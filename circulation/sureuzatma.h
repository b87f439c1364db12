#pragma once
// Extending a loan's due date and cancelling a loan at the loan desk, without the window: reading the answer
// to the extension's input box, the late-fee rule that refuses both for an overdue loan, and the two writes.
//
// Each write runs all its statements in one transaction on the caller's open connection: when a statement
// fails, everything is rolled back and db::DbError reaches the caller (the desk shows the standard error box).
// A write whose loan row is not the open loan of the given copy changes nothing and says so in its result.
// The questions come first in the desk: these functions ask nothing, so no transaction stays open across a box.
#include "platform/db/connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace dolasim {

// What the answer to "Süre Uzat" asks for.
enum class UzatmaCevabiTuru {
    Vazgecildi,  // an empty answer (nothing typed) or Cancel: the command ends without a word
    Tarih,       // a date later than the current due date
    OncekiTarih, // a date on or before the current due date
    GunSayisi,   // a number of days, at least one
    Gecersiz     // anything else
};

struct UzatmaCevabi {
    UzatmaCevabiTuru tur = UzatmaCevabiTuru::Vazgecildi;
    QDate yeniTarih;      // Tarih, OncekiTarih, GunSayisi: the new due date
    qint64 gunSayisi = 0; // Tarih, OncekiTarih, GunSayisi: days from the current due date to the new one
};

// Reads the answer to the extension's input box for a loan due on gelecek:
// - an empty answer (nothing typed) or Cancel (tamam false): Vazgecildi; blanks alone are Gecersiz;
// - a date as the system writes it ("dd.mm.yyyy", also "/" or "-" between the numbers, a two-digit year, an
//   ISO date, with or without a time), or a day and month alone ("15.06", "15/6") in the current year: Tarih
//   when it is later than gelecek, else OncekiTarih;
// - a number greater than 0 in the Turkish number format ("3", "1.000", "2,5"): GunSayisi, gelecek plus its
//   whole days (a fraction is cut off; less than one whole day is Gecersiz);
// - anything else, a count that leaves the calendar, and any answer for a loan without a due date: Gecersiz.
// A text that reads both as a date and as a number ("2.5") is a date, as the date is tried first.
UzatmaCevabi uzatmaCevabiOku(const QString& cevap, bool tamam, const QDate& gelecek);

// Reads a date as the system writes it, or a day and month alone in the current year (platform::Clock); an
// invalid date when the text is not one.
QDate tarihOku(const QString& metin);

// Whether the late-fee rule forbids extending or cancelling a loan due on gelecek: late fees are charged
// (core::Ayarlar::chkGecikme) and the due date lies before today. A loan due today, or without a due date,
// is not overdue.
bool gecikmedenDolayiKilitli(const QDate& gelecek);

// The outcome of a write of the desk.
enum class MasaYazimi {
    Yapildi, // written
    KayitYok // the loan row is missing, already returned, or of another copy: nothing was changed
};

// The extension: kodlist.gelecek of the copy and odunc.gelecek of its open loan become yeniTarih (date only).
MasaYazimi sureUzat(db::Connection& cn, qint32 kodlistId, qint32 oduncId, const QDate& yeniTarih);

struct OduncIptali {
    qint32 kodlistId = 0; // the copy of the selected row
    qint32 oduncId = 0;   // its open loan
    qint32 uyeId = 0;     // the member shown on the tab
    QDateTime tarih;      // what the log keeps as the moment of the cancel (to the minute)
    qint32 userId = 0;    // the user who cancels
};

// The moment a cancel on tab Index records: on tab 0 the lend date as the lend-date picker shows it
// (verilisSecici, at 00:00), on tab 1 now (platform::Clock) to the minute.
QDateTime iptalTarihi(int Index, const QDate& verilisSecici);

// The cancel: the copy back on the shelf (odunc false, gelecek Null; silinme stays), the loan row deleted and
// one tbOduncLog row (kodlistId, uyeId, tarih, userId). The bulk-delete marks stay as they are.
MasaYazimi oduncIptal(db::Connection& cn, const OduncIptali& iptal);

// What every cancel of a loan writes, here and on the home page: the copy back on the shelf (odunc false,
// gelecek Null, and silinme Null too when silinmeSilinsin) and the loan row deleted. Runs inside the caller's
// transaction and checks nothing.
void oduncuKaldir(db::Connection& cn, qint32 kodlistId, qint32 oduncId, bool silinmeSilinsin);

} // namespace dolasim
