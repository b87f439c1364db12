#pragma once
// The logged-in user of this process. The login fills these once; every window reads them (the display name
// goes into every column that records who did something, the rights decide what the user may do).
#include <QString>
#include <array>

namespace core {

// tbuser.id of the logged-in user (0 before the login).
extern int kullaniciId;
// The user name.
extern QString kullaniciAdi;
// The full name.
extern QString kullaniciIsim;
// The display name, at most 30 characters: the full name cut to 28 characters less the user name's length,
// then the user name in parentheses.
extern QString kullaniciGorunen;
// An administrator passes every rights check.
extern bool yoneticiMi;
// The rights slots: 0 book records, 1 member records, 2 taking back, 3 lending, 4 cash, 5 book search,
// 6 settings, 7 lists, 8 printing and Excel export, 9 backup; slot 10 carries nothing.
extern std::array<bool, 11> kullaniciYetki;

} // namespace core
