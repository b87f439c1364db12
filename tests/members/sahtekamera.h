#pragma once
// Test support: cameras without a camera. While a SahteKameralar lives, platform::Camera::create() gives fake
// cameras that list the names given and hand out the picture set with kare() as their latest frame.
#include "platform/capture/camera.h"

#include <QImage>
#include <QPainter>
#include <memory>

namespace uyetest {

struct SahteDurum {
    QStringList adlar;
    QImage kare;
    QList<QSize> boyutlar{QSize(640, 480), QSize(320, 240)};
    int baglanan = -1;
    int baglantiSayisi = 0;
    bool calisiyor = false;
    QSize boyut{640, 480};
};

class SahteKamera : public platform::Camera {
public:
    explicit SahteKamera(std::shared_ptr<SahteDurum> d) : m_d(std::move(d)) {}
    QStringList cameras() const override { return m_d->adlar; }
    bool connectTo(int index) override {
        if (index < 0 || index >= m_d->adlar.size()) return false;
        m_d->baglanan = index;
        m_d->calisiyor = true;
        ++m_d->baglantiSayisi;
        return true;
    }
    void disconnect() override {
        m_d->baglanan = -1;
        m_d->calisiyor = false;
    }
    bool isRunning() const override { return m_d->calisiyor; }
    int current() const override { return m_d->baglanan; }
    QList<QSize> resolutions() const override { return m_d->boyutlar; }
    QSize resolution() const override { return m_d->boyut; }
    bool setResolution(const QSize& size) override {
        if (!m_d->boyutlar.contains(size)) return false;
        m_d->boyut = size;
        return true;
    }
    QImage latestFrame() const override { return m_d->calisiyor ? m_d->kare : QImage(); }

private:
    std::shared_ptr<SahteDurum> m_d;
};

class SahteKameralar {
public:
    explicit SahteKameralar(QStringList adlar = {}) : d(std::make_shared<SahteDurum>()) {
        d->adlar = std::move(adlar);
        m_onceki = platform::Camera::setFactory([s = d] { return std::make_unique<SahteKamera>(s); });
    }
    ~SahteKameralar() { platform::Camera::setFactory(m_onceki); }
    SahteKameralar(const SahteKameralar&) = delete;
    SahteKameralar& operator=(const SahteKameralar&) = delete;

    // A frame of the given size: four coloured quarters and a dark disc in the middle, so crops can be told apart.
    static QImage resim(int en, int boy) {
        QImage r(en, boy, QImage::Format_RGB32);
        QPainter p(&r);
        p.fillRect(0, 0, en / 2, boy / 2, QColor(200, 40, 40));
        p.fillRect(en / 2, 0, en - en / 2, boy / 2, QColor(40, 160, 40));
        p.fillRect(0, boy / 2, en / 2, boy - boy / 2, QColor(40, 40, 200));
        p.fillRect(en / 2, boy / 2, en - en / 2, boy - boy / 2, QColor(230, 200, 40));
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(QPoint(en / 2, boy / 2), en / 6, boy / 6);
        return r;
    }

    std::shared_ptr<SahteDurum> d;

private:
    platform::Camera::Factory m_onceki;
};

} // namespace uyetest
