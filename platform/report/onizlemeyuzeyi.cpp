/*
 * Builds a report preview: a bar with the zoom box, page buttons and page label, above a scroll
 * area holding a fixed-size canvas. The canvas sizes itself from the report's paper, page count
 * and scale (screen pixels per twip), and paints only the pages that meet the area to repaint. The
 * surface maps scroll positions to page numbers both ways. Every change of layout or scroll ends
 * in sayfaKutusunuYaz, which refreshes the label and buttons and emits sayfaDegisti. A drawing
 * error reaches the owner once per report, queued until after the paint.
 */
#include "platform/report/onizlemeyuzeyi.h"

#include "platform/report/rapor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

namespace rapor {

namespace {

// Screen pixels around and between the pages.
constexpr int bosluk = 16;
// At 100 % a page is shown at 15 twips to a pixel.
constexpr double yuzdeYuzOlcek = 1.0 / 15.0;

} // namespace

// The pages one under the other, each painted only while it is in view.
class SayfaTuvali : public QWidget {
public:
    explicit SayfaTuvali(QWidget* parent) : QWidget(parent) {
        // paintEvent fills its whole area with the grey ground itself, so Qt does not need to
        // clear the canvas first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Told when a page could not be drawn, with the error's text.
    std::function<void(const QString&)> hataBildir;

    void ayarla(Rapor* rapor, double olcek) {
        m_rapor = rapor;
        m_olcek = olcek;
        m_sayfa = rapor ? rapor->kagit() : QSize();
        m_adet = rapor ? rapor->sayfaSayisi() : 0;
        const QSize boy = sayfaBoyu();
        // Each page is followed by one gap, and there is one more gap at the top. For example, two
        // A4 portrait pages at 100 % are 794×1123 px, so the canvas is 826 px wide and
        // 2·(1123+16)+16 = 2294 px high.
        setFixedSize(m_adet == 0 ? QSize(0, 0)
                                 : QSize(boy.width() + 2 * bosluk, m_adet * (boy.height() + bosluk) + bosluk));
        update();
    }

    QSize sayfaBoyu() const {
        return QSize(int(std::lround(m_sayfa.width() * m_olcek)), int(std::lround(m_sayfa.height() * m_olcek)));
    }
    // The top of page n (1-based) in the canvas.
    int sayfaUstu(int n) const { return bosluk + (n - 1) * (sayfaBoyu().height() + bosluk); }
    // The page at canvas height y.
    int sayfaNerede(int y) const {
        // Subtracting half a gap hands the lower half of each gap to the next page. With a step of
        // 1139 px, y = 1147 (the middle of the first gap) gives page 2 and y = 1146 gives page 1.
        // The clamp keeps positions past the end on the last page.
        const int adim = sayfaBoyu().height() + bosluk;
        // With no pages or a zero page height, this avoids dividing by zero.
        if (m_adet == 0 || adim <= 0) return 0;
        return std::clamp((y - bosluk / 2) / adim + 1, 1, m_adet);
    }

protected:
    void paintEvent(QPaintEvent* olay) override {
        QPainter p(this);
        p.fillRect(olay->rect(), QColor(128, 128, 128));
        if (!m_rapor || m_adet == 0) return;
        const QSize boy = sayfaBoyu();
        // Starts at the page under the top of the repaint area and stops once a page begins below
        // its bottom.
        for (int n = sayfaNerede(olay->rect().top()); n <= m_adet; ++n) {
            const QRect kagit(bosluk, sayfaUstu(n), boy.width(), boy.height());
            if (kagit.top() > olay->rect().bottom()) break;
            if (!kagit.intersects(olay->rect())) continue;
            // The shadow is drawn first, 3 px right and down, and the white page is painted over
            // it.
            p.fillRect(kagit.translated(3, 3), QColor(60, 60, 60));
            p.fillRect(kagit, Qt::white);
            p.save();
            // The clip, shift and scale let sayfaCiz draw in twips from the page's own corner
            // without spilling onto its neighbours.
            p.setClipRect(kagit);
            p.translate(kagit.topLeft());
            p.scale(m_olcek, m_olcek);
            try {
                m_rapor->sayfaCiz(p, n);
            } catch (const std::exception& hata) {
                // The page stays blank; the surface tells its owner once, after this paint.
                if (hataBildir) hataBildir(QString::fromUtf8(hata.what()));
            }
            p.restore();
        }
    }

private:
    Rapor* m_rapor = nullptr;
    double m_olcek = yuzdeYuzOlcek;
    QSize m_sayfa;
    int m_adet = 0;
};

namespace {

QToolButton* sayfaDugmesi(QWidget* ebeveyn, const char* ad, QStyle::StandardPixmap simge, const QString& ipucu) {
    auto* d = new QToolButton(ebeveyn);
    d->setObjectName(QLatin1String(ad));
    d->setIcon(ebeveyn->style()->standardIcon(simge));
    d->setToolTip(ipucu);
    d->setAutoRaise(true);
    return d;
}

} // namespace

OnizlemeYuzeyi::OnizlemeYuzeyi(QWidget* parent) : QWidget(parent) {
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);

    auto* cubuk = new QWidget(this);
    auto* yatay = new QHBoxLayout(cubuk);
    yatay->setContentsMargins(4, 2, 4, 2);
    m_yakinlik = new QComboBox(cubuk);
    m_yakinlik->setObjectName(QStringLiteral("cmbYakinlik"));
    m_yakinlik->addItems({QStringLiteral("Sayfa Genişliği"), QStringLiteral("Tam Sayfa"), QStringLiteral("%50"),
                          QStringLiteral("%75"), QStringLiteral("%100"), QStringLiteral("%125"),
                          QStringLiteral("%150"), QStringLiteral("%200")});
    m_ilk = sayfaDugmesi(cubuk, "btnIlkSayfa", QStyle::SP_MediaSkipBackward, QStringLiteral("İlk Sayfa"));
    m_onceki = sayfaDugmesi(cubuk, "btnOncekiSayfa", QStyle::SP_MediaSeekBackward, QStringLiteral("Önceki Sayfa"));
    m_sonraki = sayfaDugmesi(cubuk, "btnSonrakiSayfa", QStyle::SP_MediaSeekForward, QStringLiteral("Sonraki Sayfa"));
    m_son = sayfaDugmesi(cubuk, "btnSonSayfa", QStyle::SP_MediaSkipForward, QStringLiteral("Son Sayfa"));
    m_sayfa = new QLabel(cubuk);
    m_sayfa->setObjectName(QStringLiteral("lblSayfa"));
    m_sayfa->setMinimumWidth(80);
    m_sayfa->setAlignment(Qt::AlignCenter);
    yatay->addWidget(m_yakinlik);
    yatay->addSpacing(12);
    yatay->addWidget(m_ilk);
    yatay->addWidget(m_onceki);
    yatay->addWidget(m_sayfa);
    yatay->addWidget(m_sonraki);
    yatay->addWidget(m_son);
    yatay->addStretch(1);
    dikey->addWidget(cubuk);

    m_alan = new QScrollArea(this);
    m_alan->setObjectName(QStringLiteral("alanSayfalar"));
    m_alan->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_alan->setBackgroundRole(QPalette::Dark);
    m_tuval = new SayfaTuvali(m_alan);
    // The flag lets only the first failing paint report its error; setRapor clears it. The queued
    // call emits cizimHatasi after paintEvent returns, so slots do not run inside painting.
    m_tuval->hataBildir = [this](const QString& mesaj) {
        if (m_hataBildirildi) return;
        m_hataBildirildi = true;
        QMetaObject::invokeMethod(this, [this, mesaj] { Q_EMIT cizimHatasi(mesaj); }, Qt::QueuedConnection);
    };
    m_alan->setWidget(m_tuval);
    // The canvas keeps the fixed size that ayarla gives it, and the scroll area scrolls over it.
    m_alan->setWidgetResizable(false);
    dikey->addWidget(m_alan, 1);

    connect(m_yakinlik, &QComboBox::currentIndexChanged, this, [this] { yerlesimiYenile(); });
    connect(m_ilk, &QToolButton::clicked, this, [this] { sayfayaGit(1); });
    connect(m_onceki, &QToolButton::clicked, this, [this] { sayfayaGit(gecerliSayfa() - 1); });
    connect(m_sonraki, &QToolButton::clicked, this, [this] { sayfayaGit(gecerliSayfa() + 1); });
    connect(m_son, &QToolButton::clicked, this, [this] { sayfayaGit(sayfaSayisi()); });
    connect(m_alan->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { sayfaKutusunuYaz(); });
    // Starts in the empty state: no pages, an empty label and disabled page buttons.
    setRapor(nullptr);
}

OnizlemeYuzeyi::~OnizlemeYuzeyi() = default;

void OnizlemeYuzeyi::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    // Only the two fitting zooms depend on the viewport size; the percent zooms keep their scale.
    if (yakinlik() == Yakinlik::SayfaGenisligi || yakinlik() == Yakinlik::TamSayfa) yerlesimiYenile();
}

void OnizlemeYuzeyi::setRapor(Rapor* rapor) {
    m_rapor = rapor;
    // A new report can report a drawing error again, and no page target is carried over from the
    // old one.
    m_hataBildirildi = false;
    m_hedefSayfa = 0;
    m_hedefDeger = -1;
    // Pagination runs before the layout so that the canvas gets the right page count.
    if (m_rapor) m_rapor->sayfala();
    yerlesimiYenile();
    m_alan->verticalScrollBar()->setValue(0);
    sayfaKutusunuYaz();
}

void OnizlemeYuzeyi::setYakinlik(Yakinlik yakinlik) {
    m_yakinlik->setCurrentIndex(int(yakinlik));
}

OnizlemeYuzeyi::Yakinlik OnizlemeYuzeyi::yakinlik() const {
    return Yakinlik(m_yakinlik->currentIndex());
}

double OnizlemeYuzeyi::olcek() const {
    static const double yuzdeler[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
    const QSize kagit = m_rapor ? m_rapor->kagit() : QSize(11906, 16838);
    // The room for a page is the viewport minus the gaps on both sides and a scroll bar's width.
    // That width is reserved even when no bar shows, so the fitting scale does not change when a
    // bar appears.
    const QSize gorunen = m_alan->maximumViewportSize() - QSize(2 * bosluk + m_alan->verticalScrollBar()->sizeHint().width(), 2 * bosluk);
    // The 0.01 floor keeps the scale positive in a viewport too small for any page.
    const double enine = std::max(0.01, double(gorunen.width()) / kagit.width());
    switch (yakinlik()) {
    case Yakinlik::SayfaGenisligi:
        return enine;
    case Yakinlik::TamSayfa:
        // The whole page takes the smaller of the width and height ratios, so both dimensions fit.
        return std::min(enine, std::max(0.01, double(gorunen.height()) / kagit.height()));
    default:
        // Percent entries are counted from Yuzde50. For example, Yuzde150 is entry 4, giving 1.5 ×
        // 1/15 = 0.1 pixel per twip.
        return yuzdeYuzOlcek * yuzdeler[int(yakinlik()) - int(Yakinlik::Yuzde50)];
    }
}

int OnizlemeYuzeyi::sayfaSayisi() const {
    return m_rapor ? m_rapor->sayfaSayisi() : 0;
}

int OnizlemeYuzeyi::gecerliSayfa() const {
    if (!m_rapor) return 0;
    // The last pages cannot scroll to the top of the view. While the scroll bar still holds the
    // value sayfayaGit set, the page that was asked for is reported instead of the one computed
    // from the position.
    if (m_hedefSayfa > 0 && m_alan->verticalScrollBar()->value() == m_hedefDeger) return m_hedefSayfa;
    // The position is measured at the top gap's edge, so a page scrolled to the top counts as
    // current.
    return m_tuval->sayfaNerede(m_alan->verticalScrollBar()->value() + bosluk);
}

void OnizlemeYuzeyi::sayfayaGit(int n) {
    if (!m_rapor) return;
    n = std::clamp(n, 1, sayfaSayisi());
    m_hedefSayfa = n;
    // Puts the page's top half a gap below the top of the view. Near the end, the scroll bar
    // clamps this to its maximum.
    m_alan->verticalScrollBar()->setValue(m_tuval->sayfaUstu(n) - bosluk / 2);
    // Records the value the scroll bar actually took after clamping, which gecerliSayfa compares
    // against.
    m_hedefDeger = m_alan->verticalScrollBar()->value();
    sayfaKutusunuYaz();
}

void OnizlemeYuzeyi::yerlesimiYenile() {
    // The page is read before ayarla changes the scale, then scrolled back into view at the new
    // size.
    const int sayfa = gecerliSayfa();
    m_tuval->ayarla(m_rapor, olcek());
    if (sayfa > 0) sayfayaGit(sayfa);
    sayfaKutusunuYaz();
}

void OnizlemeYuzeyi::sayfaKutusunuYaz() {
    const int n = sayfaSayisi();
    const int s = gecerliSayfa();
    // With no pages the label is empty, and both pairs of buttons end up disabled because s is 0.
    m_sayfa->setText(n == 0 ? QString() : QStringLiteral("%1 / %2").arg(s).arg(n));
    m_ilk->setEnabled(s > 1);
    m_onceki->setEnabled(s > 1);
    m_sonraki->setEnabled(s < n);
    m_son->setEnabled(s < n);
    // Emitted on every refresh, even when neither number changed.
    Q_EMIT sayfaDegisti(s, n);
}

} // namespace rapor
