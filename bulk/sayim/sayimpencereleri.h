#pragma once
// Registers the windows of the stock count and the class promotion: "frmSayimDokum" and "frmSinifAtla".
namespace sayim {
void sayimPencereleriniKaydet();
}
