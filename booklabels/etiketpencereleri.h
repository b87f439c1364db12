#pragma once
// The windows of the book labels, by name: the label window "frmBarkodYap" and the label sheet "frmBarkodRpr".
namespace etiket {

void etiketPencereleriniKaydet();

} // namespace etiket
