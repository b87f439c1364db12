#pragma once
// The cameras of the machine, as the photo windows use them: the list of cameras by name, connecting one
// (which starts its picture), disconnecting, its resolutions, and the latest frame as a picture. Frames are
// pulled, never pushed through the clipboard: a window asks for the latest frame when it wants to show or take
// one.
//
// Windows get their camera from Camera::create(); tests replace the factory by a fake that lists no camera or
// some and hands out pictures of their own, so no test needs a camera.
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform {

class Camera {
public:
    virtual ~Camera();

    // The names of the installed cameras, in the system's order.
    virtual QStringList cameras() const = 0;
    // Connects camera `index` of cameras() and starts its picture; false when there is no such camera or it
    // cannot be started. A camera already connected is disconnected first.
    virtual bool connectTo(int index) = 0;
    // Stops and disconnects; harmless when nothing is connected.
    virtual void disconnect() = 0;
    // A camera is connected and running.
    virtual bool isRunning() const = 0;
    // The index of the connected camera; -1 when none.
    virtual int current() const = 0;

    // The frame sizes the connected camera offers (largest first, without repeats), and the one in use.
    virtual QList<QSize> resolutions() const = 0;
    virtual QSize resolution() const = 0;
    // Switches the connected camera to a frame size it offers; false when it offers no such size.
    virtual bool setResolution(const QSize& size) = 0;

    // The latest frame the camera delivered; a null image before the first one.
    virtual QImage latestFrame() const = 0;

    using Factory = std::function<std::unique_ptr<Camera>()>;
    // A camera object from the installed factory (the machine's cameras by default).
    static std::unique_ptr<Camera> create();
    // Installs a factory (an empty one puts the machine's cameras back) and gives back the one it replaces.
    static Factory setFactory(Factory factory);
};

} // namespace platform
