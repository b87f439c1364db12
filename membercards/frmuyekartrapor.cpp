/*
 * Shows one printable sheet of member identity cards. sayfaYukle rebuilds m_sayfa from the open
 * designer window's current design, this widget's "formtip" property and core's active page and
 * page count, and supplies a lookup that turns a member id into that member's photo. sayfaCiz
 * draws the stored page with whatever painter it is given. paintEvent draws the same page on
 * screen over white. sayfaDegerleriniYenile only asks the designer to recount.
 */
#include "membercards/frmuyekartrapor.h"

#include "core/onizleme.h"
#include "core/pencereler.h"
#include "members/uyefoto.h"
#include "membercards/frmuyekimlik.h"

#include <QPainter>

frmUyeKartRapor::frmUyeKartRapor(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmUyeKartRapor"));
    setWindowTitle(QStringLiteral("Kimlik Kartları"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void frmUyeKartRapor::sayfaYukle() {
    // Cleared first, so a page from an earlier load is never drawn again.
    m_sayfa = {};
    // The designer stays open while its sheet is shown; without it the page stays empty.
    auto* tasarimci = qobject_cast<frmUyeKimlik*>(core::Pencereler::varsa(QStringLiteral("frmUyeKimlik")));
    if (!tasarimci) return;
    const QString formtip = property("formtip").toString();
    m_sayfa = uyekartlari::kartSayfasiYap(tasarimci->tasarim(), formtip, core::aktifSayfa, core::sayfaSayisi,
                                          [](const QString& id) {
                                              bool ok = false;
                                              const qint32 n = id.toInt(&ok);
                                              // An id that is not a whole number gets an empty
                                              // image; no photo file is looked up for it.
                                              if (!ok) return QImage();
                                              return uyeler::UyeFoto::resimOku(uyeler::UyeFoto::dosyaYolu(n));
                                          });
    // Schedules a repaint so the new page appears on screen.
    update();
}

void frmUyeKartRapor::sayfaDegerleriniYenile() {
    // Does nothing when the designer window is not open.
    if (auto* tasarimci = qobject_cast<frmUyeKimlik*>(core::Pencereler::varsa(QStringLiteral("frmUyeKimlik"))))
        tasarimci->toplam();
}

void frmUyeKartRapor::sayfaCiz(QPainter& ressam) {
    uyekartlari::kartSayfasiCiz(m_sayfa, ressam);
}

void frmUyeKartRapor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Shrinks everything the page draws by fifteen, the same factor the designer divides its twip
    // positions by.
    p.scale(1.0 / 15, 1.0 / 15);
    sayfaCiz(p);
}
