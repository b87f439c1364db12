#pragma once
// Registers the user window "frmUser" and the login window "frmLogin" with the window registry.
namespace core {

void kullaniciPencereleriniKaydet();

} // namespace core
