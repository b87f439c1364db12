#include "core/tekbasis.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace core {

namespace {
// Presses that are on their way at one time are few (one per nested event loop); the notes of presses long
// ended are dropped when there are more than this.
constexpr qsizetype enFazlaIz = 64;
} // namespace

TekBasis::TekBasis(QWidget* pencere) : QObject(pencere), m_pencere(pencere) {
    qApp->installEventFilter(this);
}

TekBasis::~TekBasis() {
    if (qApp) qApp->removeEventFilter(this);
}

bool TekBasis::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::KeyPress && nesne->isWindowType()) {
        // The platform hands a new press to a window, before any control: whatever press had this address before
        // has ended its way.
        if (m_izler.size() > enFazlaIz) m_izler.clear();
        m_izler.insert(olay, Iz{});
    }
    return false;
}

bool TekBasis::ilkAlici(QObject* alici, QEvent* olay) {
    if (!alici || !alici->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(alici);
    Iz& iz = m_izler[olay];
    if (iz.islendi && iz.son && w != iz.son && w->isAncestorOf(iz.son)) {
        // The same press, travelling on to a parent of the control that had it.
        iz.son = w;
        return false;
    }
    iz.islendi = true;
    iz.son = w;
    return true;
}

} // namespace core
