#pragma once
// The member import wizard "Excel' den Üye Aktarma Sihirbazı".
#include "excelimport/aktarmasihirbazi.h"

class frmExcelUyeAl : public excelaktarma::AktarmaSihirbazi {
    Q_OBJECT
public:
    explicit frmExcelUyeAl(QWidget* parent = nullptr) : AktarmaSihirbazi(excelaktarma::Tur::Uye, parent) {}
};
