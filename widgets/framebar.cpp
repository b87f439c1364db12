#include "widgets/framebar.h"

#include "platform/ui/acilirpencere.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QElapsedTimer>
#include <QStyle>
#include <QThread>
#include <QToolBar>
#include <exception>

namespace widgets {
namespace {

// Design places in pixels (15 twips to a pixel).
constexpr int kGenislik = 377;          // 5655 twips
constexpr int kYukseklik = 121;         // 1815 twips
constexpr int kYukseklikIkiSatir = 137; // 2055 twips

QFont etiketYazisi(const QFont& temel) {
    QFont f = temel;
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

} // namespace

frameBar::frameBar(QWidget* parent) : frameBar(parent, Secenekler()) {}

frameBar::frameBar(QWidget* parent, const Secenekler& secenekler) : QFrame(parent), m_secenekler(secenekler) {
    setObjectName(QStringLiteral("frameBar"));
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setAutoFillBackground(true);
    const int yukseklik = secenekler.ikiSatir ? kYukseklikIkiSatir : kYukseklik;
    setFixedSize(kGenislik, yukseklik);

    m_yuzde = new QLabel(QStringLiteral("%0"), this);
    m_yuzde->setObjectName(QStringLiteral("lblyuzdeBar"));
    m_yuzde->setAlignment(Qt::AlignCenter);
    m_yuzde->setFont(etiketYazisi(font()));
    m_yuzde->setGeometry(8, 8, 345, 17);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("pbarBilgi"));
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_bar->setGeometry(8, 24, 353, 25);

    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("lblInfoBar"));
    m_info->setAlignment(Qt::AlignCenter);
    m_info->setFont(etiketYazisi(font()));
    m_info->setWordWrap(secenekler.ikiSatir);
    m_info->setGeometry(8, 56, 353, secenekler.ikiSatir ? 33 : 17);

    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("cmdBarBul(%1)").arg(secenekler.durdurSirasi));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolbar->setIconSize(QSize(16, 16));
    m_durdur = m_toolbar->addAction(style()->standardIcon(QStyle::SP_BrowserStop), secenekler.durdurMetni);
    m_durdur->setObjectName(QStringLiteral("durdur"));
    connect(m_durdur, &QAction::triggered, this, &frameBar::durdur);
    const QSize dugme = m_toolbar->sizeHint();
    const int ust = secenekler.ikiSatir ? 94 : 78;
    m_toolbar->setGeometry((kGenislik - dugme.width()) / 2, ust, dugme.width(),
                           std::min(dugme.height(), yukseklik - ust - 3));

    hide();
}

frameBar::~frameBar() {
    if (m_calisiyor) qApp->removeEventFilter(this);
}

void frameBar::durdur() {
    m_durdurBayragi = true;
}

void frameBar::yerlestir() {
    QWidget* ebeveyn = parentWidget();
    if (!ebeveyn) return;
    QWidget* hedef = m_liste ? m_liste.data() : ebeveyn;
    const QPoint merkez = hedef == ebeveyn ? ebeveyn->rect().center() : hedef->mapTo(ebeveyn, hedef->rect().center());
    move(merkez.x() - width() / 2, merkez.y() - height() / 2);
    raise();
}

bool frameBar::penceremde(QObject* nesne) const {
    auto* w = qobject_cast<QWidget*>(nesne);
    return w && w->window() == window();
}

IsSonucu frameBar::calistir(int toplam, const std::function<void(int)>& isle,
                            const std::function<void(bool)>& enableDrm, const QString& isMetni, YuzdeBicimi yuzde) {
    return calistir(toplam, isle, enableDrm, [&isMetni](int) { return isMetni; }, yuzde);
}

IsSonucu frameBar::calistir(int toplam, const std::function<void(int)>& isle,
                            const std::function<void(bool)>& enableDrm, const std::function<QString(int)>& isMetni,
                            YuzdeBicimi yuzde) {
    if (m_calisiyor) return IsSonucu::Mesgul;
    m_durdurBayragi = false;
    // The bar takes only a maximum above its minimum: an empty set ends here, before the frame is shown.
    if (toplam <= 0) return IsSonucu::Hata;
    m_bar->setRange(0, toplam);
    m_bar->setValue(0);
    m_yuzde->setText(QStringLiteral("%0"));

    // Guard the window from here until the frame is hidden again, whichever way the job ends.
    struct Koruma {
        frameBar* cerceve;
        const std::function<void(bool)>& enableDrm;
        ~Koruma() {
            qApp->removeEventFilter(cerceve);
            cerceve->setUpdatesEnabled(true);
            cerceve->m_calisiyor = false;
            cerceve->hide();
            if (enableDrm) enableDrm(true);
        }
    };
    m_calisiyor = true;
    qApp->installEventFilter(this);
    Koruma koruma{this, enableDrm};
    yerlestir();
    show();
    if (enableDrm) enableDrm(false);

    try {
        // The event loop runs after the first record, then whenever 15 ms have passed since it last ran: the bar
        // and the stop button answer as fast for the user, without a pass through the loop per record.
        // The bar and the texts change with every record; they are painted at those turns only (a progress
        // bar repaints at once when its value moves a pixel, which costs more than a record).
        QElapsedTimer sonTur;
        sonTur.start();
        setUpdatesEnabled(false);
        for (int i = 1; i <= toplam; ++i) {
            isle(i);
            m_bar->setValue(m_bar->value() + 1);
            m_yuzde->setText(yuzdeMetni(i, toplam, yuzde));
            m_info->setText(isMetni(i));
            if (i == 1 || sonTur.elapsed() >= 15) {
                setUpdatesEnabled(true);
                QCoreApplication::processEvents();
                setUpdatesEnabled(false);
                QThread::yieldCurrentThread();
                sonTur.restart();
            }
            if (m_durdurBayragi) return IsSonucu::Durduruldu;
        }
    } catch (const std::exception&) {
        return IsSonucu::Hata;
    }
    return IsSonucu::Bitti;
}

bool frameBar::eventFilter(QObject* nesne, QEvent* olay) {
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (!m_calisiyor) return false;
    switch (olay->type()) {
    case QEvent::ShortcutOverride:
        // Taking the key here keeps every shortcut of the window from firing; the key press itself is then
        // dropped below.
        if (!penceremde(nesne)) return false;
        olay->accept();
        return true;
    case QEvent::KeyPress:
        if (!penceremde(nesne)) return false;
        if (static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Escape) durdur();
        return true;
    case QEvent::KeyRelease:
        return penceremde(nesne);
    case QEvent::Close:
        // Closing the window while a job runs asks the job to stop; the window stays until it has.
        if (nesne != window()) return false;
        durdur();
        olay->ignore();
        return true;
    default:
        return false;
    }
}

} // namespace widgets
