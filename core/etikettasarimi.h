#pragma once
// A label designer as the label sheet "frmBarkodRpr" reads it when it builds a page: the book label window
// "frmBarkodYap" and the member label window "frmBarkodUye" implement this interface, and the sheet finds them
// by name in core::Pencereler (the book kinds read "frmBarkodYap", the member kinds "frmBarkodUye").
//
// Lengths are twips. The list is the designer's grid "liste" as it stands: row 0 the captions, data rows from 1,
// cells read as the texts they show; the sheet knows each designer's columns (the book list maps its logical
// columns through `sira`, the member list is read by grid column: 0 the id, "-1" for a number that is no
// record and "0" for a blank label, 1 the 13-character number, 2 first name, 3 surname, 4 class, 5 quantity,
// 6 the tick "R").
//
// The page values that go with a design (sayfaSayisi, sayfaEn, sayfaBoy, baskiAlanEn, baskiAlanBoy) are the
// process-wide ones of core/onizleme.h; the designer sets them whenever its sizes or its label count change.
#include <QString>

namespace core {

class EtiketTasarimi {
public:
    virtual ~EtiketTasarimi();

    // kutuEn, kutuBoy: one label's width and height, at least the designer's minimum label size.
    virtual double kutuEn() const = 0;
    virtual double kutuBoy() const = 0;
    // boslukSag, boslukAlt: the gaps right of and below each label.
    virtual double boslukSag() const = 0;
    virtual double boslukAlt() const = 0;
    // baskimiktar: the labels of the job, the sum of the quantities of the ticked rows (blank labels included).
    virtual int baskimiktar() const = 0;
    // The texts of the top and left page margin boxes txtUstten and txtSoldan, in the designer's unit.
    virtual QString txtUstten() const = 0;
    virtual QString txtSoldan() const = 0;
    // The designer's unit: true millimetres, false twips (the member designer always works in millimetres).
    virtual bool milimetreMi() const = 0;
    // The outline style, the list index of cmbCizgi: 0 dotted, 1 solid, 2 dashed, 3 dash-dot, 4 none.
    virtual int cmbCizgi() const = 0;
    // The label text template, the text of txtEtktMetin, line breaks as typed.
    virtual QString txtEtktMetin() const = 0;

    // Works out the page values of the design and its labels as they stand now (sayfaSayisi, sayfaEn, sayfaBoy,
    // baskiAlanEn, baskiAlanBoy of core/onizleme.h) and writes them.
    virtual void sayfaHesapla() = 0;

    // The grid: its row count (the caption row included) and the text of a cell.
    virtual int listeSatirSayisi() const = 0;
    virtual QString listeHucresi(int satir, int sutun) const = 0;
};

} // namespace core
