#pragma once
// A window that sees every key before its controls and still lets the key reach the control it was typed into.
// The window's event filter hands each key press to suz(): the window's handler is asked once, where the press
// first reaches the filter. A press the handler acted on ends at the filter, and a copy of it goes on to the control
// it was meant for, unless the handler ended it or the window has closed meanwhile; neither the copy nor its way up
// through the parents is offered to the handler again. So a press is acted on once, also when the handler opened a
// modal window, and the box still gets its key (a Del deletes in the box, a Ctrl+V pastes).
// A key typed into an open pop-up (a drop-down's list, a calendar, a menu) is the pop-up's: the handler is not asked.
#include <functional>

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace core {

// What a window's key handler did with a press.
enum class TusSonucu {
    Yok,   // nothing: the press goes on as usual (and is offered again on its way up, where it still does nothing)
    Gecir, // acted: the control gets the key as well
    Yut,   // acted: the press ends here (the window alone answers it, or it closed the window)
};

class TusOnizleme {
public:
    using Isleyici = std::function<TusSonucu(QKeyEvent*)>;

    // For the window's eventFilter(): whether the event ends at the filter. Events other than a key press, the copy
    // being passed on and a key of a pop-up go their usual way untouched.
    bool suz(QWidget* pencere, QObject* alici, QEvent* olay, const Isleyici& isle);

private:
    bool m_iletiliyor = false;
};

} // namespace core
