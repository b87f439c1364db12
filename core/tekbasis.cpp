#include "core/tekbasis.h"

#include <QCoreApplication>
#include <QKeyEvent>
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
    if (olay->type() != QEvent::KeyPress) {
        // Another event where a press was: that press has ended (a key's release is often made just where its
        // press was).
        if (!m_izler.isEmpty()) m_izler.remove(olay);
        return false;
    }
    const auto* tus = static_cast<const QKeyEvent*>(olay);
    if (nesne->isWindowType()) {
        // The platform hands a new press to a window, before any control: whatever press had this address before
        // has ended its way.
        if (m_izler.size() > enFazlaIz) m_izler.clear();
        m_izler.insert(olay, Iz{{}, {}, {}, tus->key(), tus->modifiers()});
        return false;
    }
    if (nesne->isWidgetType()) izle(static_cast<QWidget*>(nesne), tus);
    return false;
}

TekBasis::Iz& TekBasis::izle(QWidget* w, const QKeyEvent* tus) {
    // Called at each step from here and from the window's own filter, in whichever order the two filters run; a
    // step met twice changes nothing.
    auto it = m_izler.find(tus);
    const bool yoldaki = it != m_izler.end() && it->tus == tus->key() && it->degistiriciler == tus->modifiers() &&
                         (!it->yol || it->yol == w || it->yol->parentWidget() == w);
    if (!yoldaki) {
        // A press delivered straight to a control: a new one, though an ended press may have had its address.
        if (m_izler.size() > enFazlaIz) m_izler.clear();
        it = m_izler.insert(tus, Iz{{}, {}, {}, tus->key(), tus->modifiers()});
    }
    it->yol = w;
    return *it;
}

bool TekBasis::ilkAlici(QObject* alici, QEvent* olay) {
    if (!alici || !alici->isWidgetType()) return false;
    if (olay->type() != QEvent::KeyPress) return false;
    auto* w = static_cast<QWidget*>(alici);
    Iz& iz = izle(w, static_cast<const QKeyEvent*>(olay));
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
