#pragma once
// The identity-card sheet: one printable page of cards that the print preview shows inside itself and prints.
// Its load lays out and fills the page from the identity-card designer as it stands, in the kind the preview
// wrote into "formtip": "KimlikKartOnizle" (page aktifSayfa of the designer's list) or "KimlikAyarOnizle" (a
// page of sample cards). Nothing is written to any file.
#include "core/baskisayfasi.h"
#include "membercards/kartsayfasi.h"

#include <QWidget>

class frmUyeKartRapor : public QWidget, public core::BaskiSayfasi {
    Q_OBJECT
public:
    explicit frmUyeKartRapor(QWidget* parent = nullptr);

    void sayfaYukle() override;
    void sayfaCiz(QPainter& ressam) override;
    void sayfaDegerleriniYenile() override;

    const uyekartlari::KartSayfasi& sayfa() const { return m_sayfa; }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    uyekartlari::KartSayfasi m_sayfa;
};
