#pragma once
// Registers the book record window "frmKitapKayit" and the cover viewer "frmKapak" with the window registry.
namespace katalog {

void kitapPencereleriniKaydet();

} // namespace katalog
