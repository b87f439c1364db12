#pragma once
// The machine's cameras through Qt Multimedia: a capture session with a video sink; each frame the sink
// receives is kept and turned into a picture only when asked for.
#include "platform/capture/camera.h"

#include <QList>
#include <QMediaCaptureSession>
#include <QVideoFrame>
#include <memory>

class QCamera;
class QVideoSink;

namespace platform {

class QtCamera : public Camera {
public:
    QtCamera();
    ~QtCamera() override;

    QStringList cameras() const override;
    bool connectTo(int index) override;
    void disconnect() override;
    bool isRunning() const override;
    int current() const override { return m_index; }
    QList<QSize> resolutions() const override;
    QSize resolution() const override;
    bool setResolution(const QSize& size) override;
    QImage latestFrame() const override;

private:
    QMediaCaptureSession m_session;
    std::unique_ptr<QVideoSink> m_sink;
    std::unique_ptr<QCamera> m_camera;
    QVideoFrame m_frame;
    int m_index = -1;
};

} // namespace platform
