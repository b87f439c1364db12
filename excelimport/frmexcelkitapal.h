#pragma once
// The book import wizard "Excel' den Kitap Aktarma Sihirbazı".
#include "excelimport/aktarmasihirbazi.h"

class frmExcelKitapAl : public excelaktarma::AktarmaSihirbazi {
    Q_OBJECT
public:
    explicit frmExcelKitapAl(QWidget* parent = nullptr) : AktarmaSihirbazi(excelaktarma::Tur::Kitap, parent) {}
};
