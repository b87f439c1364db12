#pragma once
// The loan-days rule and the way the loan rules read a whole number from a settings box.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace dolasim {

// Reads the leading number of a settings text: blanks are skipped, then the longest leading decimal number
// (optional sign, digits, "." as the decimal point) is read up to the first other character; a text without a
// leading number reads 0. The value is rounded to the nearest whole number, halves to the even one (2.5 gives
// 2, 3.5 gives 4, "1,5" gives 1, "12 gün" gives 12). Answers nothing when the value lies outside the 16-bit
// range.
std::optional<qint16> basSayiOku(const QString& metin);

// The loan days of a member. With a profile id other than 0, the live lending profile (uyeprofil, silindi
// false) of that id gives its gun, 0 included; when there is no such profile the caller's profilId is set to
// 0 and the settings answer: vipOduncGunu (txtAyar(10)) for a VIP member, else oduncGunu (txtAyar(5)), read
// by basSayiOku. A settings text out of range shows the standard error box with the code "BRC2" and its lines
// and gives 0. A failure of the profile lookup (db::DbError) reaches the caller. Uses shared pair 2.
qint16 oduncGunuAl(bool vip, qint16& profilId);

} // namespace dolasim
