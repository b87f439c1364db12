#pragma once
// The windows of the member records in the window registry.
namespace uyeler {

// Registers "frmUye", "frmFoto", "frmOnizle", "frmWebCam", "frmUyeYetki", "frmProfilTasi" and "frmKunyeUye".
void uyePencereleriniKaydet();

} // namespace uyeler
