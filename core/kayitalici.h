#pragma once
// A window that receives records from the record finder "frmAra", or that other windows hand work to.
//
// The receiving window derives from its Qt window class and from KayitAlici, registers itself in
// core::Pencereler under its own name, and overrides the members it offers; every member does nothing unless
// overridden. Callers find the window by name and reach it through this interface, so no subsystem includes
// another subsystem's window headers:
//
//     class frmTopluUye : public QDialog, public core::KayitAlici {
//     public:
//         using core::KayitAlici::listeyeekle; // keep the other overloads visible
//         void listeyeekle(QString& eklenecek) override;
//         void SepetYukle() override;
//     };
//
// Besides calling these members, the finder writes the receiving window's controls, found by objectName:
//   text boxes (QLineEdit, QPlainTextEdit or QTextEdit): "txtBarkod", "txtSira", "txtNumara",
//     "txtNumara(0)", "txtNumara(1)", "txtAra", "txtMiktar" (read and written), "txtNumaralar" (appended to);
//   the tag of "txtAra": its dynamic property "Tag" (a QString), written before its text;
//   check boxes it reads (QAbstractButton): "chkBarkodKitap", "chkMiktar".
#include <QString>
#include <QtGlobal>

namespace core {

class KayitAlici {
public:
    virtual ~KayitAlici();

    // Public variables.
    // kno: the id of the record to load (frmKitapKayit, frmUye, frmTahsilat, frmUser).
    virtual void knoYaz(qint32 kno);
    // IdileAra: the next btnGoster_Click looks the title up by the id in the tag of txtAra (frmKunye).
    virtual void idileAraYaz(bool idileAra);

    // Public routines.
    // Loads the record whose id is kno.
    virtual void kayityukle();
    // The loan desk and the stock count: runs the lookup of show button islem (0 to 2) for a caller outside
    // the window.
    virtual void islemyap(quint8& islem);
    // The loan desk: runs the lookup of show button indeks.
    virtual void bul(qint16 indeks);
    // Adds one record to the window's work list by its number.
    virtual void listeyeekle(QString& eklenecek);
    // frmTopluKitap: bulformu true means eklenecek is the stored book number.
    virtual void listeyeekle(QString& eklenecek, bool& bulformu);
    // The bulk-delete windows: idno not 0 lists the record with that id without looking at the text.
    virtual void listeyeekle(QString& eklenecek, qint32& idno);
    // The history cards: runs the card's show button.
    virtual void btnGoster_Click();
    // Loads every record of the window's kind whose basket mark isaretli is set into its work list.
    virtual void SepetYukle();
};

} // namespace core
