#pragma once
// Registers the backup window "frmYedek" and the maintenance window "frmBakim" in core::Pencereler.
namespace yedek {
void yedekPencereleriniKaydet();
}
