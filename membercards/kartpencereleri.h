#pragma once
// The windows of the identity cards in the window registry.
namespace uyekartlari {

// Registers "frmUyeKimlik" (the identity-card designer), "frmUyeKartRapor" (the card sheet) and "frmBarkodUye"
// (the member label designer).
void kartPencereleriniKaydet();

} // namespace uyekartlari
