#pragma once
// The SMS provider account of this process: user name, customer number, password and sender title. Empty at
// program start; the start-up fills them from the first row of tbSMSAyar, the SMS windows read them.
#include <QString>

namespace core {
class AdoVeri;
}

namespace anapencere {

extern QString smsUserName;
extern QString smsKno;
extern QString smsSifre;
extern QString smsOriginator;

// Binds the data control to "select * from tbSMSAyar" and, when it holds a row, copies the first row's
// username, sifre, kno and org into the texts above. A table that cannot be read leaves them as they are.
void smsHesabiYukle(core::AdoVeri& adoSMS);

} // namespace anapencere
