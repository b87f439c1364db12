#pragma once
// Keys typed into a pop-up: a drop-down's list, a date box's calendar, a menu. While one is open, the keyboard's keys
// are its own, as everywhere on the desktop: Esc closes the pop-up alone, Enter picks the item, the arrows move in
// it. A window that sees every key first (an event filter on its controls, which a pop-up made inside it carries as
// well, or on the application) asks acilirPencereninTusu() before it acts on a key, and lets such a key go its way
// untouched; the pop-up's own handling (the drop-down's filter on its list) then answers it. The application object
// keeps the window's shortcuts off these keys (platform::Uygulama).
class QEvent;
class QObject;

namespace platform {

// Whether olay is a key event (a press, its release, a shortcut check) typed into a pop-up: alici is a control inside
// a pop-up (the open one, or one that the key's own shortcut check has just closed, as Enter closes a drop-down's
// list), or a platform window while a pop-up is open, which hands every key to the pop-up.
bool acilirPencereninTusu(const QObject* alici, const QEvent* olay);

} // namespace platform
