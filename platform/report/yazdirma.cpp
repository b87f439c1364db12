/*
 * Draws a report's pages onto a printer or a PDF writer through one shared routine. sayfalariCiz
 * paginates again, clamps the page range and sets an A4 layout without margins. It then scales a
 * QPainter so that one unit is a twip before calling Rapor::sayfaCiz for each page. yazdir gets
 * its QPrinter through platform::Ui::print, while disaAktar chooses or confirms a file before
 * pdfYaz writes it through QSaveFile.
 */
#include "platform/report/yazdirma.h"

#include "platform/report/rapor.h"
#include "platform/report/raporhatasi.h"
#include "platform/ui/ui.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace rapor {

namespace {

QPageLayout::Orientation yonu(const Rapor& rapor) {
    return rapor.yon() == Yon::Yatay ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

void sayfalariCiz(Rapor& rapor, QPagedPaintDevice& aygit, int ilk, int son) {
    // Paginated again now, so that %d and %t print the moment of printing, not that of the preview's opening.
    rapor.sayfala();
    const int n = rapor.sayfaSayisi();
    // The range is clamped after paginating. With 5 pages, son 0 or 9 becomes 5, and ilk 0 becomes
    // 1. An ilk above son draws no page.
    if (son <= 0 || son > n) son = n;
    if (ilk < 1) ilk = 1;
    aygit.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), yonu(rapor), QMarginsF(), QPageLayout::Millimeter));
    QPainter ressam;
    if (!ressam.begin(&aygit)) throw RaporHatasi(QStringLiteral("%1: yazdırma başlatılamadı").arg(rapor.ad()));
    // One unit a twip, the origin at the paper's corner (the device's page has no margins).
    const double olcek = aygit.logicalDpiX() / 1440.0;
    for (int s = ilk; s <= son; ++s) {
        // The first page is the one that begin opened, so newPage is called only between pages.
        if (s > ilk && !aygit.newPage()) {
            ressam.end();
            throw RaporHatasi(QStringLiteral("%1: yeni sayfa açılamadı").arg(rapor.ad()));
        }
        // Reset so that each page starts from the scale alone, whatever sayfaCiz left on the
        // transform.
        ressam.resetTransform();
        ressam.scale(olcek, aygit.logicalDpiY() / 1440.0);
        rapor.sayfaCiz(ressam, s);
    }
    if (!ressam.end()) throw RaporHatasi(QStringLiteral("%1: yazdırma bitirilemedi").arg(rapor.ad()));
}

bool yazdir(Rapor& rapor, bool diyalogla, int ilk, int son) {
    const int n = rapor.sayfaSayisi();
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setDocName(rapor.tasarim().pencereBasligi.isEmpty() ? rapor.ad() : rapor.tasarim().pencereBasligi);
    yazici.setFullPage(true);
    yazici.setPageOrientation(yonu(rapor));
    yazici.setPageSize(QPageSize(QPageSize::A4));
    if (!platform::Ui::print(yazici, yazici.docName(), diyalogla, n)) return false;
    // A range chosen in the dialog overrides the arguments; a fromPage of 0 means no range was
    // chosen.
    if (yazici.fromPage() > 0) {
        ilk = yazici.fromPage();
        son = yazici.toPage();
    }
    if (!yazici.isValid()) throw RaporHatasi(QStringLiteral("Yazıcı bulunamadı"));
    sayfalariCiz(rapor, yazici, ilk, son);
    if (yazici.printerState() == QPrinter::Error) throw RaporHatasi(QStringLiteral("Yazdırma hatası"));
    return true;
}

void pdfYaz(Rapor& rapor, const QString& dosya, int ilk, int son) {
    QSaveFile cikti(dosya);
    if (!cikti.open(QIODevice::WriteOnly))
        throw RaporHatasi(QStringLiteral("%1 yazılamadı: %2").arg(dosya, cikti.errorString()));
    {
        // Kept in its own scope so the writer is gone before commit replaces the file.
        QPdfWriter pdf(&cikti);
        pdf.setResolution(1440);
        pdf.setTitle(rapor.tasarim().pencereBasligi);
        pdf.setCreator(platform::Ui::applicationTitle());
        sayfalariCiz(rapor, pdf, ilk, son);
    }
    if (!cikti.commit()) throw RaporHatasi(QStringLiteral("%1 yazılamadı: %2").arg(dosya, cikti.errorString()));
}

bool disaAktar(Rapor& rapor, const QString& dosya, bool uzerineYaz, int ilk, int son) {
    QString hedef = dosya;
    if (hedef.isEmpty()) {
        hedef = platform::Ui::exportFileName(QStringLiteral("Raporu Kaydet"), QString(),
                                             QStringLiteral("PDF (*.pdf)"));
        if (hedef.isEmpty()) return false;
    } else if (!uzerineYaz && !platform::Ui::confirmReplace(hedef)) {
        return false;
    }
    pdfYaz(rapor, hedef, ilk, son);
    return true;
}

} // namespace rapor
