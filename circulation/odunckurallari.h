#pragma once
// The loan rules besides the loan days (oduncgunual.h): books a member may hold, the late fee per day, the
// blocking limit, the late fees a member has accrued on open overdue loans, the borrower of a lent copy and the
// late fee of one open loan. Every rule reads the member's live lending profile (uyeprofil, silindi false) or the
// settings (core::Ayarlar) afresh at each call; nothing is cached and nothing is written.
//
// A profile id is the caller's variable: when no live profile has that id, the rule sets it to 0 before it falls
// back to the settings, so later calls with the same variable go straight to the settings.
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace dolasim {

// Reads a settings text as a number in the Turkish regional format ("1,5", "1.000,5"); an empty text is 0.
// Answers nothing for a text that is not such a number ("2.5", "abc", "12 kitap") or beyond single precision.
std::optional<float> bolgeselSayiOku(const QString& metin);

// Late fee per day in TL: the live profile's gecikme (0 included: no fee), else gecikmeBedeli (txtAyar(7)) as
// a regional number; either is read as a single and widened to the decimal it stands for (tekliDegeri), so
// "0,1" gives 0.1. Any failure (a setting that is not a number, a profile value that cannot be read, a
// failing lookup) shows the standard error box with the code "BRC0" and its lines, and gives 0. Uses pair 2.
double gecikmeBedeliAl(qint16& profilId);

// Most books the member may hold: the live profile's sayi when it is not 0, else kitapSayisi (txtAyar(8)) as a
// leading number (basSayiOku). A failure of the profile step shows the box "BRC1" and gives the setting. A
// setting beyond the 16-bit range shows "BRC1" and then throws std::range_error: no limit can be given.
// Uses pair 2.
qint16 kitapSiniriAl(qint16& profilId);

// The blocking limit in TL: blokeSiniri (txtAyar(9)) as a regional number, read as a single and widened to its
// decimal; a text that is not a number shows the box "BRC3" and gives 0.
double blokeSiniriAl();

// Late fees accrued on the member's open loans that are overdue: 0 while late fees are off (chkGecikme); else
// the sum, over the open loans (odunc, geldi false) whose due date lies before today, of gecikmeBedeliAl of the
// profile times the days late, each fee and the sum as money (paraYuvarla). A due date that is Null adds nothing. VIP
// rules are the callers' business. Uses pair 1 (closed and reopened) and, through the rate, pair 2. db::DbError reaches
// the caller.
double uyeGecikmeBorcu(qint32 uyeId, qint16& profilId);

// The current borrower of a copy, as the late fee of its loan needs it.
struct OduncUyesi {
    qint16 profilId = 0; // the profile whose rate applies: 0 (the general rate) for a VIP borrower while
                         // chkVipProfil is ticked
    bool vip = false;
};
// Looks up the live member (uye.silindi false) holding the copy on an open loan. No such member: both values
// stay 0 and false. db::DbError reaches the caller.
OduncUyesi uyePidNo(qint32 kodlistId);

// The late fee of one loan.
struct GecikmeBedeli {
    bool uygulanir = false; // false: the list shows "Uygulanmayacak" and carries 0
    double tutar = 0;       // TL, as money (four decimal places)
};
// The late fee of a loan due on gelecek, reckoned on the day gun for its borrower: none while late fees are off;
// none for a VIP borrower while chkVipProfil and ChkVIP(0) are both ticked; otherwise gecikmeBedeliAl of the
// borrower's profile times the days from the due date to gun when the due date lies before gun, else 0 (a loan due
// that day costs nothing, and so does one without a due date); the fee is money to four decimal places
// (paraYuvarla).
GecikmeBedeli gecikmeBedeli(OduncUyesi uye, const QDate& gelecek, const QDate& gun);
// The late fee of a copy as the loan list shows it: none while the copy is on the shelf, else gecikmeBedeli of
// its current borrower (uyePidNo) on today. db::DbError of the borrower lookup reaches the caller.
GecikmeBedeli oduncGecikmeBedeli(qint32 kodlistId, bool oduncte, const QDate& gelecek);

// Whether the desk's fee label carries no fee for a member of the tab: the member is VIP and ChkVIP(0) is ticked
// (unlike the list's fee, whatever chkVipProfil says). The label's fee is what a return adds to the member's debt.
bool etiketteGecikmesiz(bool uyeVip);

// The late fee that the return of a closed loan added to its member's debt, worked out again as the return worked
// it out: gecikmeBedeli of the loan's member (live, as uyePidNo finds a borrower) for the due date the loan had,
// reckoned on the loan's return date (alinma; today when it has none), and nothing where the desk's fee label
// carried nothing (etiketteGecikmesiz). gelecek is the due date the copy remembered at the return (kodlist.silinme).
// No such loan: member 0 and no fee. db::DbError reaches the caller.
struct IadeBedeli {
    qint32 uyeId = 0; // the loan's member
    double tutar = 0; // TL, as money
};
IadeBedeli iadeGecikmeBedeli(qint32 oduncId, const QDate& gelecek);

// The text the loan list shows for a fee: "Uygulanmayacak", or the amount as "#,##0.00 TL".
QString gecikmeBedeliMetni(const GecikmeBedeli& bedel);

} // namespace dolasim
