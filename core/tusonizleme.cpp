/*
 * Asks a window's key handler about each press and resends an acted-on press as a copy that
 * bypasses the handler.
 */
#include "core/tusonizleme.h"

#include "platform/ui/acilirpencere.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>
#include <memory>

namespace core {

bool TusOnizleme::suz(QWidget* pencere, QObject* alici, QEvent* olay, const Isleyici& isle) {
    if (olay->type() != QEvent::KeyPress || m_iletiliyor || platform::acilirPencereninTusu(alici, olay)) return false;
    auto* tus = static_cast<QKeyEvent*>(olay);
    // Guarded, since the handler may run an event loop that deletes either.
    const QPointer<QObject> hedef(alici);
    const QPointer<QWidget> kendisi(pencere);
    const TusSonucu sonuc = isle(tus);
    if (sonuc == TusSonucu::Yok) return false;
    if (sonuc == TusSonucu::Gecir && hedef && kendisi && kendisi->isVisible()) {
        const std::unique_ptr<QKeyEvent> kopya(tus->clone());
        // Set while the copy travels, so its pass through this filter returns at once.
        const QScopedValueRollback<bool> iletiliyor(m_iletiliyor, true);
        QCoreApplication::sendEvent(hedef, kopya.get());
    }
    return true;
}

} // namespace core
