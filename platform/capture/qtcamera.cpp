/*
 * Implements Camera over Qt Multimedia. One capture session routes the connected QCamera to a
 * video sink, and a lambda stores each frame the sink receives in m_frame. connectTo and
 * disconnect create and destroy the QCamera and keep m_index in step. The resolution calls read or
 * set only the formats of the connected device.
 */
#include "platform/capture/qtcamera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCameraFormat>
#include <QMediaDevices>
#include <QVideoSink>
#include <algorithm>

namespace platform {

QtCamera::QtCamera() : m_sink(std::make_unique<QVideoSink>()) {
    m_session.setVideoSink(m_sink.get());
    // The sink is the context object, so the lambda stops running once the sink is destroyed. A
    // frame is only stored here; latestFrame turns it into an image.
    QObject::connect(m_sink.get(), &QVideoSink::videoFrameChanged, m_sink.get(),
                     [this](const QVideoFrame& frame) { m_frame = frame; });
}

QtCamera::~QtCamera() {
    // Stops the camera and detaches it from the session before the members are destroyed.
    disconnect();
}

QStringList QtCamera::cameras() const {
    QStringList names;
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        names << device.description().trimmed();
    return names;
}

bool QtCamera::connectTo(int index) {
    disconnect();
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (index < 0 || index >= devices.size()) return false;
    m_camera = std::make_unique<QCamera>(devices.at(index));
    m_session.setCamera(m_camera.get());
    m_camera->start();
    // m_index is set even when the start then reports failure.
    m_index = index;
    // A camera that is not active yet still counts as connected as long as it reports no error,
    // since starting can finish after start() returns.
    return m_camera->isActive() || m_camera->error() == QCamera::NoError;
}

void QtCamera::disconnect() {
    if (m_camera) {
        m_camera->stop();
        // The camera is detached from the session before it is destroyed, so the session never
        // points at a freed camera.
        m_session.setCamera(nullptr);
        m_camera.reset();
    }
    m_index = -1;
}

bool QtCamera::isRunning() const {
    return m_camera && m_camera->isActive();
}

QList<QSize> QtCamera::resolutions() const {
    QList<QSize> sizes;
    if (!m_camera) return sizes;
    // A size repeats across formats that differ in pixel format or frame rate, and only its first
    // occurrence is kept. The sort by area uses qint64 so the products cannot overflow, and sizes
    // of equal area keep no set order.
    for (const QCameraFormat& format : m_camera->cameraDevice().videoFormats()) {
        if (!sizes.contains(format.resolution())) sizes << format.resolution();
    }
    std::sort(sizes.begin(), sizes.end(), [](const QSize& a, const QSize& b) {
        return qint64(a.width()) * a.height() > qint64(b.width()) * b.height();
    });
    return sizes;
}

QSize QtCamera::resolution() const {
    return m_camera ? m_camera->cameraFormat().resolution() : QSize();
}

bool QtCamera::setResolution(const QSize& size) {
    if (!m_camera) return false;
    for (const QCameraFormat& format : m_camera->cameraDevice().videoFormats()) {
        // The first format with that size is taken, whatever its pixel format or frame rate.
        if (format.resolution() == size) {
            m_camera->setCameraFormat(format);
            return true;
        }
    }
    return false;
}

QImage QtCamera::latestFrame() const {
    // The conversion runs on each call; no image is cached.
    return m_frame.isValid() ? m_frame.toImage() : QImage();
}

} // namespace platform
