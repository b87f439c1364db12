#pragma once
// The program's application object: a QApplication whose event delivery lets no exception out. An exception
// thrown while an event is handled (a database error of a click, a paint that fails) goes to the handler set with
// setHataIsleyici, which shows the program's error box; the event counts as not handled and the program goes on.
// Every such error is written to the standard error output. One box at a time: an error raised while the handler
// is at work (an event of the box's own loop, a repeating timer or paint) is written there only.
// Without a handler the exception goes on as it would from a plain QApplication.
// A key typed into an open pop-up (a drop-down's list, a calendar, a menu) is the pop-up's: no shortcut of the window
// under it acts on the key (platform/ui/acilirpencere.h). A date box takes a date typed as people write it, with a
// part always selected, and Alt+Down opens its calendar (platform/ui/tarihkutusu.h).
// Tab and Shift+Tab leave every grid for the window's next and previous control; typed into a cell's open editor,
// they end the edit on its cell, keeping what was typed (platform/ui/izgaratusu.h).
#include <QApplication>
#include <exception>
#include <functional>

namespace platform {

class Uygulama : public QApplication {
public:
    using HataIsleyici = std::function<void(const std::exception&)>;

    Uygulama(int& argc, char** argv);

    static void setHataIsleyici(HataIsleyici isleyici);

    bool notify(QObject* alici, QEvent* olay) override;

private:
    // Delivers an event as QApplication does, keeping the shortcuts off the keys of a pop-up.
    bool ilet(QObject* alici, QEvent* olay);
};

} // namespace platform
