#pragma once
// The label sheet "frmBarkodRpr": one printable page of barcode labels, shown and printed by the print preview
// (core::BaskiSayfasi). The preview writes the kind into the property "formtip" and calls sayfaYukle(); the
// sheet reads the designer of the kind (the book label window "frmBarkodYap" or the member label window
// "frmBarkodUye", through core::EtiketTasarimi) at that moment and lays out the page (etiket::etiketSayfasiKur).
// It draws in twips: each cell's outline in the design's style, its EAN-13 barcode with the digits, and the
// label text word-wrapped, centred and cut off at its area, in Liberation Sans 8 pt. A designer that is not
// open gives an empty page.
#include "booklabels/etiketduzeni.h"
#include "core/baskisayfasi.h"

namespace core {
class EtiketTasarimi;
}

#include <QWidget>

class frmBarkodRpr : public QWidget, public core::BaskiSayfasi {
    Q_OBJECT
public:
    explicit frmBarkodRpr(QWidget* parent = nullptr);

    void sayfaYukle() override;
    void sayfaCiz(QPainter& ressam) override;
    void sayfaDegerleriniYenile() override;

    // The page as laid out by the last load.
    const etiket::EtiketSayfasi& duzen() const { return m_duzen; }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    // The designer of the kind in "formtip", or nullptr when it is not open.
    core::EtiketTasarimi* tasarimci() const;

    etiket::EtiketSayfasi m_duzen;
};
