#pragma once
// Registers the book record window "frmKitapKayit", the cover viewer "frmKapak", the book search "frmKitapAra"
// and the loan-history card of a book "frmKunye" with the window registry.
namespace katalog {

void kitapPencereleriniKaydet();

} // namespace katalog
