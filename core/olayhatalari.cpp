#include "core/olayhatalari.h"

#include "core/ortakislemler.h"
#include "platform/ui/uygulama.h"

namespace core {

void olayHatalariniGoster() {
    // The application object writes the error's text to the standard error output.
    platform::Uygulama::setHataIsleyici([](const std::exception&) { hataGoster(QStringLiteral("Genel001")); });
}

} // namespace core
