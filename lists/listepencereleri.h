#pragma once
// The windows of the lists folder, registered by name in the window registry.
namespace listeler {

// Registers "frmKitapLst" and "frmUyeliste".
void listePencereleriniKaydet();

} // namespace listeler
