#include "core/ekranasigdirma.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace core {
namespace {

const char* const kaydirmaAdi = "pencereKaydirmaAlani";

// A title bar and borders as the usual window managers draw them, for a window not shown yet.
constexpr QMargins olaganCerceve(4, 32, 4, 4);

QScrollArea* yeniKaydirmaAlani(QWidget* sahip) {
    auto* alan = new QScrollArea(sahip);
    alan->setObjectName(QLatin1String(kaydirmaAdi));
    alan->setFrameShape(QFrame::NoFrame);
    alan->setWidgetResizable(true);
    return alan;
}

// Puts what the window shows into a scroll area that fills it; the contents keep their own least size, so the
// area scrolls when the window is smaller.
void kaydirmaAlaninaKoy(QWidget* pencere, const QSize& eskiBoyut) {
    if (pencere->findChild<QScrollArea*>(QLatin1String(kaydirmaAdi), Qt::FindDirectChildrenOnly) != nullptr) return;
    if (auto* ana = qobject_cast<QMainWindow*>(pencere)) {
        QWidget* orta = ana->centralWidget();
        if (orta == nullptr) return;
        const QSize enAz = orta->minimumSizeHint().expandedTo(orta->minimumSize());
        ana->takeCentralWidget();
        QScrollArea* alan = yeniKaydirmaAlani(ana);
        orta->setMinimumSize(enAz);
        alan->setWidget(orta);
        ana->setCentralWidget(alan);
        if (ana->isVisible()) alan->show();
        return;
    }
    auto* ic = new QWidget;
    ic->setObjectName(QStringLiteral("pencereIcerigi"));
    if (QLayout* duzen = pencere->layout()) {
        // The layout moves with the widgets it arranges; the window keeps any other child where it was.
        const QSize enAz = pencere->minimumSizeHint().expandedTo(pencere->minimumSize());
        ic->setLayout(duzen);
        ic->setMinimumSize(enAz.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
    } else {
        // Controls placed by position: the contents keep the window's size and every control its place.
        const QObjectList cocuklar = pencere->children();
        for (QObject* o : cocuklar) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w == nullptr || w->isWindow()) continue;
            const QRect yer = w->geometry();
            const bool gorunur = !w->isHidden();
            w->setParent(ic);
            w->setGeometry(yer);
            w->setVisible(gorunur);
        }
        ic->setMinimumSize(eskiBoyut);
    }
    QScrollArea* alan = yeniKaydirmaAlani(pencere);
    alan->setWidget(ic);
    auto* yeni = new QVBoxLayout(pencere);
    yeni->setContentsMargins(0, 0, 0, 0);
    yeni->addWidget(alan);
    // A child added to a window that is already showing stays hidden until told (a layout would show it only at
    // the next turn of the event loop): the contents show with the window at once.
    if (pencere->isVisible()) alan->show();
}

QRect cerceveli(const QPoint& yer, const QSize& boyut, const QMargins& cerceve) {
    return QRect(yer, boyut).marginsAdded(cerceve);
}

class EkranBekcisi : public QObject {
public:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::Show && nesne->isWidgetType()) {
            auto* w = static_cast<QWidget*>(nesne);
            if (w->isWindow()) ekranaSigdir(w);
        }
        return false;
    }
};

} // namespace

QMargins pencereCercevesi(const QWidget* pencere) {
    if (pencere != nullptr && pencere->windowHandle() != nullptr) {
        const QMargins gercek = pencere->windowHandle()->frameMargins();
        if (!gercek.isNull()) return gercek;
    }
    return olaganCerceve;
}

bool ekranaSigdir(QWidget* pencere, const QRect& alan, const QMargins& cerceve) {
    if (pencere == nullptr || !pencere->isWindow() || !alan.isValid()) return false;
    if (pencere->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return false;
    const QSize sigan = alan.size().shrunkBy(cerceve);
    // The least size the window takes (its layout's, or the one it was given) and the size it opens at.
    QSize enAz = pencere->minimumSize();
    if (pencere->layout() != nullptr) enAz = enAz.expandedTo(pencere->minimumSizeHint());
    QSize boyut = pencere->size().expandedTo(enAz);
    bool sarildi = false;
    if (boyut.width() > sigan.width() || boyut.height() > sigan.height()) {
        // Smaller than its least size only with its contents in a scroll area.
        if (enAz.width() > sigan.width() || enAz.height() > sigan.height()) {
            sarildi = pencere->findChild<QScrollArea*>(QLatin1String(kaydirmaAdi), Qt::FindDirectChildrenOnly) ==
                      nullptr;
            kaydirmaAlaninaKoy(pencere, boyut);
            pencere->setMinimumSize(0, 0);
            pencere->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            // A window cut in one direction only gets room for the scroll bar that direction brings, so that
            // its contents do not also scroll the other way.
            const int serit = pencere->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pencere);
            if (boyut.height() > sigan.height() && boyut.width() <= sigan.width())
                boyut.setWidth(qMin(boyut.width() + serit, sigan.width()));
            else if (boyut.width() > sigan.width() && boyut.height() <= sigan.height())
                boyut.setHeight(qMin(boyut.height() + serit, sigan.height()));
        }
        boyut = boyut.boundedTo(sigan);
        pencere->resize(boyut);
        QRect ortada = cerceveli(QPoint(), boyut, cerceve);
        ortada.moveCenter(alan.center());
        pencere->move(ortada.topLeft());
        return sarildi;
    }
    // It fits: only bring it inside when part of it lies outside.
    QRect dis = cerceveli(pencere->pos() + QPoint(cerceve.left(), cerceve.top()), boyut, cerceve);
    if (alan.contains(dis)) return false;
    dis.moveLeft(qBound(alan.left(), dis.left(), alan.right() - dis.width() + 1));
    dis.moveTop(qBound(alan.top(), dis.top(), alan.bottom() - dis.height() + 1));
    pencere->move(dis.topLeft());
    return false;
}

bool ekranaSigdir(QWidget* pencere) {
    if (pencere == nullptr) return false;
    QScreen* ekran = pencere->screen() != nullptr ? pencere->screen() : QGuiApplication::primaryScreen();
    if (ekran == nullptr) return false;
    return ekranaSigdir(pencere, ekran->availableGeometry(), pencereCercevesi(pencere));
}

void ekranaSigdirmayiKur(QWidget* pencere) {
    static EkranBekcisi bekci;
    if (pencere != nullptr) pencere->installEventFilter(&bekci);
}

} // namespace core
