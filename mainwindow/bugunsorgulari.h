#pragma once
// The statements of the home page's lists of today and their counter texts.
#include <QDate>
#include <QString>

namespace anapencere {

// The join that makes every row one loan row with its copy, title and member (with its trailing blank).
QString bugunBirlesimi();
// Copies lent on the day (the loan row's due date).
QString bugunVerilenSorgusu(const QDate& gun);
// Copies taken back on the day and on the shelf (the copy's due date).
QString bugunAlinanSorgusu(const QDate& gun);
// Loans of the day whose copy is still out, one row per copy.
QString bugunAlanlarSorgusu(const QDate& gun);

// "Bügün <n> Adet Kitap Ödünç Verildi"
QString bugunVerilenSayaci(int adet);
// "Bügün <n> Kişiye Kitap Ödünç Verildi"
QString bugunAlanlarSayaci(int adet);

} // namespace anapencere
