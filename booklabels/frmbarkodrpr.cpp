/*
 * Lays out and paints the label sheet. sayfaYukle finds the open designer for the kind in
 * "formtip" and builds m_duzen with etiket::etiketSayfasiKur, using setting 0 as kurumAdi and the
 * shared core page numbers and print area. sayfaCiz then draws every visible cell of m_duzen in
 * twips, and paintEvent scales the widget so one pixel covers fifteen twips.
 */
#include "booklabels/frmbarkodrpr.h"

#include "core/ayarlar.h"
#include "core/ean13.h"
#include "core/etikettasarimi.h"
#include "core/onizleme.h"
#include "core/pencereler.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

// Index 4 and any value outside 0 to 3 draw no outline at all.
Qt::PenStyle cizgiStili(int cizgi) {
    switch (cizgi) {
    case 0: return Qt::DotLine;
    case 1: return Qt::SolidLine;
    case 2: return Qt::DashLine;
    case 3: return Qt::DashDotLine;
    default: return Qt::NoPen;
    }
}

} // namespace

frmBarkodRpr::frmBarkodRpr(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmBarkodRpr"));
    setWindowTitle(QStringLiteral("Barkod Etiketleri"));
    setAutoFillBackground(false);
}

core::EtiketTasarimi* frmBarkodRpr::tasarimci() const {
    const QString formtip = property("formtip").toString();
    // An unknown kind gives nullptr, so the sheet stays empty. The dynamic_cast also yields
    // nullptr for a window that is not an EtiketTasarimi.
    if (!etiket::etiketTuruMu(formtip)) return nullptr;
    const QString ad = etiket::kitapTuruMu(formtip) ? QStringLiteral("frmBarkodYap") : QStringLiteral("frmBarkodUye");
    return dynamic_cast<core::EtiketTasarimi*>(core::Pencereler::varsa(ad));
}

void frmBarkodRpr::sayfaDegerleriniYenile() {
    // With no designer open the recompute is skipped.
    if (core::EtiketTasarimi* tasarim = tasarimci()) tasarim->sayfaHesapla();
}

void frmBarkodRpr::sayfaYukle() {
    // The layout is reset first, so a failed lookup shows an empty page rather than the previous
    // one.
    m_duzen = {};
    const QString formtip = property("formtip").toString();
    core::EtiketTasarimi* tasarim = tasarimci();
    if (!tasarim) return;
    m_duzen = etiket::etiketSayfasiKur(formtip, *tasarim, core::Ayarlar::txtAyar(0), core::aktifSayfa,
                                       core::sayfaSayisi, core::baskiAlanEn, core::baskiAlanBoy);
    update();
}

void frmBarkodRpr::sayfaCiz(QPainter& ressam) {
    // The outer save and restore hand the painter back to the caller unchanged. The 15-twip pens
    // come out one pixel wide at screen scale.
    ressam.save();
    QPen kalem(Qt::black);
    kalem.setWidthF(15);
    kalem.setStyle(cizgiStili(m_duzen.cizgi));
    QPen cerceve(Qt::black);
    cerceve.setWidthF(15);
    QFont yazi(QStringLiteral("Liberation Sans"));
    yazi.setPixelSize(160); // 8 pt
    core::BarcodeSurface yuzey;
    yuzey.size = QSizeF(etiket::barkodEn, etiket::barkodBoy);
    for (const etiket::EtiketHucresi& h : m_duzen.hucreler) {
        // A blank label draws neither outline, barcode nor text, but it still takes its place on
        // the page.
        if (h.gizli) continue;
        if (kalem.style() != Qt::NoPen) {
            ressam.setPen(kalem);
            ressam.setBrush(Qt::NoBrush);
            ressam.drawRect(h.kutu);
        }
        ressam.save();
        // The barcode is drawn relative to its box. The inner save keeps this translation away
        // from the text drawn afterwards.
        ressam.translate(h.barkod.topLeft());
        if (h.kod.isEmpty()) {
            // Without a code the box is filled with the surface's background, and the frame below
            // still outlines it.
            ressam.fillRect(QRectF(QPointF(0, 0), yuzey.size), yuzey.backColor);
        } else {
            QString kod = h.kod;
            core::barkodCiz(kod, ressam, yuzey, core::BarcodeText::Completed);
        }
        ressam.setPen(cerceve);
        ressam.setBrush(Qt::NoBrush);
        ressam.drawRect(QRectF(QPointF(0, 0), yuzey.size));
        ressam.restore();
        // Text is drawn only into an area with both sizes and non-empty text. The clip cuts off
        // wrapped lines that run past the area.
        if (h.metinAlani.height() > 0 && h.metinAlani.width() > 0 && !h.metin.isEmpty()) {
            ressam.setPen(Qt::black);
            ressam.setFont(yazi);
            ressam.save();
            ressam.setClipRect(h.metinAlani, Qt::IntersectClip);
            QString metin = h.metin;
            // CRLF becomes a single newline so each line break counts once in the word-wrapped
            // text.
            metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            ressam.drawText(h.metinAlani, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, metin);
            ressam.restore();
        }
    }
    ressam.restore();
}

void frmBarkodRpr::paintEvent(QPaintEvent* olay) {
    QPainter ressam(this);
    ressam.fillRect(olay->rect(), Qt::white);
    // 1440 twips per inch over 96 pixels per inch gives the 1/15 factor.
    ressam.scale(1.0 / 15, 1.0 / 15);
    sayfaCiz(ressam);
}
