#pragma once
// The windows of the member records in the window registry.
namespace uyeler {

// Registers "frmUye".
void uyePencereleriniKaydet();

} // namespace uyeler
