#include "platform/ui/uygulama.h"

#include <QScopedValueRollback>
#include <cstdio>

namespace platform {

namespace {

Uygulama::HataIsleyici& isleyici() {
    static Uygulama::HataIsleyici h;
    return h;
}

// Whether the handler is at work: the box it shows runs events of its own, and an error of one of them must not
// open a box inside the box.
bool& isleyiciCalisiyor() {
    static bool calisiyor = false;
    return calisiyor;
}

} // namespace

Uygulama::Uygulama(int& argc, char** argv) : QApplication(argc, argv) {}

void Uygulama::setHataIsleyici(HataIsleyici yeni) {
    isleyici() = std::move(yeni);
}

bool Uygulama::notify(QObject* alici, QEvent* olay) {
    if (!isleyici()) return QApplication::notify(alici, olay);
    try {
        return QApplication::notify(alici, olay);
    } catch (const std::exception& hata) {
        std::fprintf(stderr, "Olay işlenirken hata: %s\n", hata.what());
        std::fflush(stderr);
        if (isleyiciCalisiyor()) return false;
        // A copy of the handler, which may replace itself while it works.
        const HataIsleyici h = isleyici();
        const QScopedValueRollback<bool> calisiyor(isleyiciCalisiyor(), true);
        h(hata);
    }
    return false;
}

} // namespace platform
