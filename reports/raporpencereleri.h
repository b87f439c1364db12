#pragma once
// Registers the windows of the reports subsystem with the window registry: the print preview "frmRapor".

namespace raporlar {

void raporPencereleriniKaydet();

} // namespace raporlar
