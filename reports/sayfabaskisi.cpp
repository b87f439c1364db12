#include "reports/sayfabaskisi.h"

#include "core/baskisayfasi.h"
#include "platform/report/raporhatasi.h"
#include "platform/ui/ui.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace raporlar {

bool sayfaBas(core::BaskiSayfasi& sayfa, bool etiket, const QString& baslik) {
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setDocName(baslik);
    yazici.setFullPage(true);
    if (etiket) yazici.setPageSize(QPageSize(QPageSize::A4));
    if (!platform::Ui::print(yazici, baslik, false, 1)) return false;
    if (!yazici.isValid()) throw rapor::RaporHatasi(QStringLiteral("Yazıcı bulunamadı"));
    QPainter ressam;
    if (!ressam.begin(&yazici)) throw rapor::RaporHatasi(QStringLiteral("%1: yazdırma başlatılamadı").arg(baslik));
    ressam.scale(yazici.logicalDpiX() / 1440.0, yazici.logicalDpiY() / 1440.0);
    if (etiket) ressam.translate(etiketKaydirma - sayfa.olcekBaslangici());
    sayfa.sayfaCiz(ressam);
    if (!ressam.end() || yazici.printerState() == QPrinter::Error)
        throw rapor::RaporHatasi(QStringLiteral("%1: yazdırma bitirilemedi").arg(baslik));
    return true;
}

} // namespace raporlar
