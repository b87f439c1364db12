#pragma once
// The windows of the identity cards in the window registry.
namespace uyekartlari {

// Registers "frmUyeKimlik" (the identity-card designer) and "frmUyeKartRapor" (the card sheet).
void kartPencereleriniKaydet();

} // namespace uyekartlari
