/*
 * Keeps one installable camera factory in a function-local static and builds cameras from it,
 * falling back to QtCamera while no factory is installed.
 */
#include "platform/capture/camera.h"

#include "platform/capture/qtcamera.h"

namespace platform {

namespace {
Camera::Factory& installed() {
    static Camera::Factory factory;
    return factory;
}
} // namespace

Camera::~Camera() = default;

std::unique_ptr<Camera> Camera::create() {
    if (installed()) return installed()();
    return std::make_unique<QtCamera>();
}

Camera::Factory Camera::setFactory(Factory factory) {
    Factory previous = std::move(installed());
    installed() = std::move(factory);
    return previous;
}

} // namespace platform
