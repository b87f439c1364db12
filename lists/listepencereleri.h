#pragma once
// The windows of the lists folder, registered by name in the window registry.
namespace listeler {

// Registers "frmKitapLst".
void listePencereleriniKaydet();

} // namespace listeler
