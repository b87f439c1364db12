#pragma once
// One key press, one handling. A window that previews its keys filters the key presses of its controls: a press
// reaches the control with the focus first and, while no control takes it, travels on to the control's parents,
// so the filter sees it once at each. A handler that lets events run meanwhile (a panel's slide, a short wait, a
// message box) sees other presses and releases in between, so a note that the key's release clears cannot tell
// the same press on its way up from a new one: the release arrives during the slide, and the press, travelling
// on, is handled again (one Esc lowered the settings panel and then ended the program).
//
// TekBasis marks the press itself. It notes every key press where the platform hands it to a window, before any
// control sees it; a press is an object that lives until it has travelled its whole way, so the same object met
// again at a control of the window is the same press on its way up. Presses sent to a control directly, without
// the window (tests), are recognised by their way: on its way up a press goes from a control to that control's
// parent, one step at a time, as the same key; a press met anywhere else is a new one, even at an address an
// ended press had, and so is any press at an address where another event was seen since.
//
//     bool Pencere::eventFilter(QObject* nesne, QEvent* olay) {
//         if (olay->type() == QEvent::KeyPress && m_tekBasis.ilkAlici(nesne, olay)) tusIsle(...);
//         ...
#include <QHash>
#include <QObject>
#include <QPointer>

class QEvent;
class QKeyEvent;
class QWidget;

namespace core {

class TekBasis : public QObject {
public:
    // Watches the key presses of pencere's window.
    explicit TekBasis(QWidget* pencere);
    ~TekBasis() override;

    // For a key press reaching a control (alici) of the window: true where the press arrives first, and the
    // press is marked as handled; false for the same press anywhere on its way on, whatever ran in between.
    bool ilkAlici(QObject* alici, QEvent* olay);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    struct Iz {
        bool islendi = false;  // a control of the window has handled the press
        QPointer<QWidget> son; // the control the press reached last
        QPointer<QWidget> yol; // the control the application last delivered the press to
        int tus = 0;
        Qt::KeyboardModifiers degistiriciler;
    };
    Iz& izle(QWidget* w, const QKeyEvent* tus);

    QWidget* m_pencere;
    QHash<const QEvent*, Iz> m_izler;
};

} // namespace core
