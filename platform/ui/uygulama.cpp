#include "platform/ui/uygulama.h"

namespace platform {

namespace {

Uygulama::HataIsleyici& isleyici() {
    static Uygulama::HataIsleyici h;
    return h;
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
        // A copy of the handler: the box it shows runs events of its own, which come through here as well.
        const HataIsleyici h = isleyici();
        h(hata);
    }
    return false;
}

} // namespace platform
