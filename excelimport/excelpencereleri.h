#pragma once
// Registers the import wizards frmExcelKitapAl and frmExcelUyeAl with the window registry.
namespace excelimport {

void excelPencereleriniKaydet();

} // namespace excelimport
