#pragma once
// The SMS provider account of this process: user name, customer number, password and sender title. Empty at
// program start; the start-up fills them from the first row of tbSMSAyar, the settings window's save writes
// them, the SMS windows read them. The password is kept here in plain form only; the row holds it sealed.
#include <QString>

namespace core {
class AdoVeri;
}

namespace sms {

extern QString smsUserName;
extern QString smsKno;
extern QString smsSifre;
extern QString smsOriginator;

// Binds the data control to "select * from tbSMSAyar" and, when it holds a row, copies the first row's
// username, sifre (opened), kno and org into the texts above. A table that cannot be read leaves them as they
// are. Widens the password column of an older file first.
void smsHesabiYukle(core::AdoVeri& adoSMS);

// Writes the first row of tbSMSAyar (adding it when the table is empty): kno, username, the password sealed,
// and org. Throws db::DbError when the row cannot be written or no key could be kept for the password; the
// row is then left as it was.
void smsHesabiKaydet(const QString& kno, const QString& kullaniciAdi, const QString& sifre, const QString& org);

// Whether tbSMSAyar holds an account row (false when it cannot be read).
bool smsHesabiVar();

} // namespace sms
