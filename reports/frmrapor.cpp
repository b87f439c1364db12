/*
 * A print preview window. iste picks a report kind by name, and yukle shows it in the MDI area in
 * one of two ways: as a report surface built from the kind's binding or grouped source, or as a
 * registered sheet window sized from the core page figures. For paged sheets the page scroll bar
 * sets core::aktifSayfa, and the sheet for that page is then rebuilt. bosalt removes whatever is
 * shown; it runs before each new kind and on close. The toolbar prints, exports or closes, and
 * print and file exceptions become numbered warning boxes.
 */
#include "reports/frmrapor.h"

#include "core/baskisayfasi.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "core/veritabani.h"
#include "platform/report/onizlemeyuzeyi.h"
#include "platform/report/rapor.h"
#include "platform/report/yazdirma.h"
#include "platform/ui/ui.h"
#include "reports/raporbaglamalari.h"
#include "reports/raportasarimlari.h"
#include "reports/raporturleri.h"
#include "reports/sayfabaskisi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QToolBar>

namespace {

// The printer and file errors of the toolbar, by the numbers of their boxes.
constexpr int yaziciHatasi = 482;
constexpr int dosyaHatasi = 75;

} // namespace

frmRapor::frmRapor(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmRapor"));
    setWindowTitle(QStringLiteral("Baskı Önizleme"));

    m_bar = new QToolBar(this);
    m_bar->setObjectName(QStringLiteral("bar"));
    m_bar->setMovable(false);
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addToolBar(Qt::TopToolBarArea, m_bar);
    struct Dugme {
        const char* anahtar;
        const char16_t* baslik;
        const char16_t* ipucu;
    };
    for (const Dugme& d : {Dugme{"yazdir", u"Yazdır", u"Raporu Yazdır"}, Dugme{"kaydet", u"Kaydet", u""},
                           Dugme{"excel", u"Excel' e Gönder", u"Bilgileri Excel ' e Gönder"},
                           Dugme{"kapat", u"Kapat ", u"Baskı Önizlemeyi Kapat"}}) {
        QAction* eylem = m_bar->addAction(QString::fromUtf16(d.baslik));
        const QString anahtar = QLatin1String(d.anahtar);
        eylem->setObjectName(anahtar);
        eylem->setToolTip(QString::fromUtf16(d.ipucu));
        // The key is captured by value, so each action keeps its own string after the loop's
        // locals are gone.
        connect(eylem, &QAction::triggered, this, [this, anahtar] { bar_ButtonClick(anahtar); });
    }

    // The page box and the page scroll bar, shown only for the paged sheets. The box is locked; its text is
    // written whole however many pages there are.
    m_txtSayfa = new QLineEdit(m_bar);
    m_txtSayfa->setObjectName(QStringLiteral("txtSayfa"));
    m_txtSayfa->setFrame(false);
    m_txtSayfa->setReadOnly(true);
    m_txtSayfa->setFixedWidth(60);
    m_txtSayfaEylemi = m_bar->addWidget(m_txtSayfa);
    m_txtSayfaEylemi->setVisible(false);
    m_scBar = new QScrollBar(Qt::Horizontal, m_bar);
    m_scBar->setObjectName(QStringLiteral("scBar"));
    // This range is only a start: yukle and sayfalariYazdir replace the maximum with the sheet's
    // page count.
    m_scBar->setRange(1, 100);
    m_scBar->setValue(1);
    m_scBar->setFixedWidth(160);
    m_scBarEylemi = m_bar->addWidget(m_scBar);
    m_scBarEylemi->setVisible(false);
    connect(m_scBar, &QScrollBar::valueChanged, this, &frmRapor::scBar_Change);

    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setBackground(palette().brush(QPalette::Dark));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    resize(1024, 720);
}

frmRapor::~frmRapor() {
    bosalt();
}

QWidget* frmRapor::sayfa() const {
    // With no sheet name stored this returns null without asking the registry.
    return m_sayfaAdi.isEmpty() ? nullptr : core::Pencereler::varsa(m_sayfaAdi);
}

void frmRapor::iste(const QString& tur) {
    // Whatever the previous kind left in the MDI area is removed first, so only one report or
    // sheet is shown at a time.
    bosalt();
    frmTip = tur;
    // Over an active modal window (the loan desk, a record window) the preview is modal too, so that it can be
    // used at all.
    QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality kip = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    // Qt does not apply a modality change to a visible window, so it is hidden first;
    // showMaximized below shows it again with the new modality.
    if (windowModality() != kip) {
        if (isVisible()) hide();
        setWindowModality(kip);
    }
    yukle();
    showMaximized();
    raise();
    activateWindow();
}

void frmRapor::yukle() {
    // Both page controls are hidden first, so a null kind leaves the window empty and without page
    // controls.
    m_tur = raporlar::raporTuru(frmTip);
    m_txtSayfaEylemi->setVisible(false);
    m_scBarEylemi->setVisible(false);
    if (!m_tur) return;
    if (!m_tur->sayfaMi()) {
        raporuGoster(*m_tur);
        return;
    }
    // A sheet without pages is loaded once and not moved: label kinds take the sheet size, other
    // kinds the print area.
    if (!m_tur->sayfaliMi()) {
        if (m_tur->etiketMi()) sayfayiYukle(core::sayfaEn, core::sayfaBoy, false);
        else sayfayiYukle(core::baskiAlanEn, core::baskiAlanBoy, false);
        return;
    }
    // A page count of zero or less still gives one page, so the box reads "1/1".
    const int sayfalar = std::max(1, core::sayfaSayisi);
    {
        // Signals are blocked so that setting the range and value does not call scBar_Change and
        // load a sheet before the controls and core::aktifSayfa are set; formYukle below loads
        // page 1 itself.
        const QSignalBlocker sus(m_scBar);
        m_scBar->setMaximum(sayfalar);
        m_scBar->setValue(1);
    }
    m_txtSayfaEylemi->setVisible(true);
    m_scBarEylemi->setVisible(true);
    m_txtSayfa->setText(QStringLiteral("1/%1").arg(sayfalar));
    core::aktifSayfa = 1;
    formYukle();
}

void frmRapor::raporuGoster(const raporlar::RaporTuru& tur) {
    // A grouped kind needs its grouped source and any other kind needs its binding; without it
    // nothing is built and the window stays empty.
    std::shared_ptr<const rapor::RaporKaynagi> gruplu;
    if (tur.tip == raporlar::Gosterim::Gruplu) {
        gruplu = raporlar::grupluKaynak(tur.tur);
        if (!gruplu) return;
    } else if (!tur.baglama) {
        return; // a kind whose binding is not part of the program yet
    }
    // Any exception while building or paging drops the half-built report and shows the "Rapor001"
    // box, so the surface below is created only for a report that paged.
    try {
        m_rapor = raporlar::yeniRapor(tur.gosterim);
        m_rapor->setYon(tur.yon);
        bool goster = true;
        if (gruplu) {
            m_rapor->setKaynak(gruplu);
            raporlar::grupRaporunuHazirla(*m_rapor);
        } else {
            goster = tur.baglama(*m_rapor, tur.tur);
        }
        // A binding that returns false drops the report without a message.
        if (!goster) {
            m_rapor.reset();
            return;
        }
        m_rapor->sayfala();
    } catch (const std::exception&) {
        m_rapor.reset();
        core::hataGoster(QStringLiteral("Rapor001"));
        return;
    }
    auto* yuzey = new rapor::OnizlemeYuzeyi;
    yuzey->setObjectName(QStringLiteral("onizleme"));
    connect(yuzey, &rapor::OnizlemeYuzeyi::cizimHatasi, this, [] { core::hataGoster(QStringLiteral("Rapor001")); });
    // The surface gets a plain pointer to the report owned by m_rapor, so bosalt deletes the
    // surface's window before releasing the report.
    yuzey->setRapor(m_rapor.get());
    m_raporPenceresi = m_mdi->addSubWindow(yuzey);
    m_raporPenceresi->setWindowTitle(m_rapor->tasarim().pencereBasligi);
    m_raporPenceresi->showMaximized();
}

void frmRapor::sayfayiYukle(int en, int boy, bool konum) {
    // Each load replaces the previous sheet, so a page change builds the sheet window from
    // scratch.
    sayfayiKaldir();
    QWidget* sayfa = core::Pencereler::pencere(m_tur->gosterim);
    if (!sayfa) return; // the sheet window is not part of the program yet
    m_sayfaAdi = m_tur->gosterim;
    sayfa->setProperty("formtip", frmTip);
    // The figures are divided by 15 and kept at 1 or more; for example en 11520 and boy 16200 give
    // a fixed size of 768 by 1080.
    sayfa->setFixedSize(std::max(1, en / 15), std::max(1, boy / 15));
    // Only a BaskiSayfasi gets sayfaYukle; any other window is shown as the registry returns it.
    if (auto* baski = dynamic_cast<core::BaskiSayfasi*>(sayfa)) baski->sayfaYukle();
    m_sayfaPenceresi = m_mdi->addSubWindow(sayfa);
    m_sayfaPenceresi->setWindowTitle(sayfa->windowTitle());
    // Paged sheets are placed at the area's top left; a single sheet keeps the area's own
    // placement.
    if (konum) m_sayfaPenceresi->move(0, 0);
    sayfa->show();
    m_sayfaPenceresi->adjustSize();
    m_sayfaPenceresi->show();
}

void frmRapor::sayfayiKaldir() {
    // The sheet is dropped from the registry under its stored name and its subwindow is deleted.
    // The guarded pointer is null if that window is already gone, and deleting null does nothing.
    if (!m_sayfaAdi.isEmpty()) core::Pencereler::kaldir(m_sayfaAdi);
    m_sayfaAdi.clear();
    delete m_sayfaPenceresi.data();
}

void frmRapor::formYukle() {
    // Only paged kinds rebuild the sheet here; for other kinds only the page text is rewritten.
    if (m_tur && m_tur->sayfaliMi()) {
        if (m_tur->etiketMi()) sayfayiYukle(core::sayfaEn, core::sayfaBoy, true);
        else sayfayiYukle(core::baskiAlanEn, core::baskiAlanBoy, true);
    }
    m_txtSayfa->setText(QStringLiteral("%1/%2").arg(core::aktifSayfa).arg(std::max(1, core::sayfaSayisi)));
}

void frmRapor::scBar_Change(int deger) {
    // The old page is removed before core::aktifSayfa changes. formYukle then builds the sheet for
    // the new page and rewrites the box, e.g. "3/5".
    if (m_tur && m_tur->sayfaliMi()) sayfayiKaldir();
    core::aktifSayfa = deger;
    formYukle();
}

void frmRapor::bosalt() {
    // The report's window goes before the report itself, since the surface inside it points at
    // m_rapor.
    delete m_raporPenceresi.data();
    m_rapor.reset();
    sayfayiKaldir();
    m_tur = nullptr;
}

void frmRapor::bar_ButtonClick(const QString& anahtar) {
    // Sheet kinds print through sayfalariYazdir and other reports through rapor::yazdir; with
    // neither loaded nothing happens.
    if (anahtar == QLatin1String("yazdir")) {
        try {
            if (m_tur && m_tur->sayfaMi()) sayfalariYazdir();
            else if (m_rapor) rapor::yazdir(*m_rapor, true);
        } catch (const std::exception&) {
            hataKutusu(yaziciHatasi);
        }
    } else if (anahtar == QLatin1String("kaydet")) {
        // Sheet kinds cannot be exported. Other kinds export the loaded report, and a failure
        // shows box 75.
        if (m_tur && m_tur->sayfaMi()) {
            platform::Ui::message(QString(), QStringLiteral("Bu rapor türü kaydedilemez"), platform::Ui::Ok,
                                  platform::Ui::Icon::Warning);
            return;
        }
        try {
            if (m_rapor) rapor::disaAktar(*m_rapor);
        } catch (const std::exception&) {
            hataKutusu(dosyaHatasi);
        }
    } else if (anahtar == QLatin1String("kapat")) {
        close();
    }
    // "excel" has no action.
}

void frmRapor::sayfalariYazdir() {
    // A sample sheet prints once, as shown.
    if (!m_tur->sayfaliMi()) {
        if (auto* baski = dynamic_cast<core::BaskiSayfasi*>(sayfa())) sayfaBas(*baski);
        return;
    }
    // A paged sheet prints each page as a print job of its own, leaving the last page on the screen. The designer
    // may have changed since the preview opened: its page count is asked again, and each page is built afresh
    // from the designer as it is now.
    if (auto* baski = dynamic_cast<core::BaskiSayfasi*>(sayfa())) baski->sayfaDegerleriniYenile();
    // Example: with 5 pages the bar's maximum becomes 5, and pages 1 to 5 print as five separate
    // jobs.
    const int sayfalar = std::max(1, core::sayfaSayisi);
    {
        const QSignalBlocker sus(m_scBar);
        m_scBar->setMaximum(sayfalar);
    }
    for (int s = 1; s <= sayfalar; ++s) {
        {
            const QSignalBlocker sus(m_scBar);
            m_scBar->setValue(s);
        }
        // The value is set with signals blocked and scBar_Change is called directly, so each page
        // is built exactly once before it prints.
        scBar_Change(s);
        auto* baski = dynamic_cast<core::BaskiSayfasi*>(sayfa());
        // The loop stops at the first page whose sheet is missing or whose print fails, and later
        // pages are not printed.
        if (!baski || !sayfaBas(*baski)) return;
        // Pending events are processed so the rebuilt page is drawn before the next page replaces
        // it.
        QCoreApplication::processEvents();
        if (QWidget* w = sayfa()) w->update();
    }
}

bool frmRapor::sayfaBas(core::BaskiSayfasi& baski) {
    // Label kinds pass their sheet size as the paper; other kinds pass an empty size to
    // raporlar::sayfaBas.
    const QSizeF kagit = m_tur->etiketMi() ? QSizeF(core::sayfaEn, core::sayfaBoy) : QSizeF();
    return raporlar::sayfaBas(baski, kagit, windowTitle());
}

void frmRapor::hataKutusu(int numara) {
    platform::Ui::message(core::programBasligi(),
                          QStringLiteral("Hata Kodu: %1Yazdırma sırasında bir hata meydana geldi.Lütfen yazıcınızı "
                                         "kontrol ediniz. Sorunununuz devam ederse ürün satınızla görüşünüz.")
                              .arg(numara),
                          platform::Ui::Ok, platform::Ui::Icon::Warning);
}

void frmRapor::closeEvent(QCloseEvent* olay) {
    const bool istatistik = frmTip == QLatin1String("Istatistik");
    bosalt();
    m_txtSayfaEylemi->setVisible(false);
    m_scBarEylemi->setVisible(false);
    // Closing a statistics preview also calls core::baglantiKapat(1), after the report and sheet
    // have been removed.
    if (istatistik) core::baglantiKapat(1);
    olay->accept();
}
