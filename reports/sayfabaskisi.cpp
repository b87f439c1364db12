/*
 * Prints one sheet page: sets up a high-resolution printer on the design's paper, lets
 * platform::Ui::print run the job setup, then paints the page scaled from twips to device units
 * and reports any failure as rapor::RaporHatasi.
 */
#include "reports/sayfabaskisi.h"

#include "core/baskisayfasi.h"
#include "platform/report/raporhatasi.h"
#include "platform/ui/ui.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace raporlar {

namespace {

// The paper of a design, in twips (20 to a point), upright or lying.
void kagitAyarla(QPrinter& yazici, const QSizeF& kagit) {
    // Twips to points: 11906 by 16838 twips become about 595 by 842 points, upright; 16838 by
    // 11906 is transposed to the same size and set Landscape.
    const QSizeF nokta = kagit / 20.0;
    const bool yatay = nokta.width() > nokta.height();
    yazici.setPageSize(QPageSize(yatay ? nokta.transposed() : nokta, QPageSize::Point, QString(), QPageSize::ExactMatch));
    yazici.setPageOrientation(yatay ? QPageLayout::Landscape : QPageLayout::Portrait);
    yazici.setPageMargins(QMarginsF(0, 0, 0, 0));
}

} // namespace

bool sayfaBas(core::BaskiSayfasi& sayfa, const QSizeF& kagit, const QString& baslik) {
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setDocName(baslik);
    yazici.setFullPage(true);
    const bool kagitVar = kagit.width() > 0 && kagit.height() > 0;
    if (kagitVar) kagitAyarla(yazici, kagit);
    if (!platform::Ui::print(yazici, baslik, false, 1)) return false;
    // Applied again after Ui::print so the design's paper holds even if that call changed the
    // printer's page setup.
    if (kagitVar) kagitAyarla(yazici, kagit);
    if (!yazici.isValid()) throw rapor::RaporHatasi(QStringLiteral("Yazıcı bulunamadı"));
    QPainter ressam;
    if (!ressam.begin(&yazici)) throw rapor::RaporHatasi(QStringLiteral("%1: yazdırma başlatılamadı").arg(baslik));
    // 1440 twips make an inch, so at 600 dpi one twip is 600/1440, about 0.42 device units.
    ressam.scale(yazici.logicalDpiX() / 1440.0, yazici.logicalDpiY() / 1440.0);
    sayfa.sayfaCiz(ressam);
    if (!ressam.end() || yazici.printerState() == QPrinter::Error)
        throw rapor::RaporHatasi(QStringLiteral("%1: yazdırma bitirilemedi").arg(baslik));
    return true;
}

} // namespace raporlar
