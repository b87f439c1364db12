#include "core/olayhatalari.h"

#include "core/ortakislemler.h"
#include "platform/ui/uygulama.h"

#include <QDebug>

namespace core {

void olayHatalariniGoster() {
    platform::Uygulama::setHataIsleyici([](const std::exception& hata) {
        qWarning("Olay işlenirken hata: %s", hata.what());
        hataGoster(QStringLiteral("Genel001"));
    });
}

} // namespace core
