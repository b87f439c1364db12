#pragma once
// The advanced camera window "Tarvex Rorovuvav Gelişmiş Kamera" for cameras whose live picture the capture
// window cannot show: a timer takes the camera's latest frame and shows it (at its own size, or squeezed into
// the output box when larger, and centred); "al" hands the last frame to the capture window's crop area. The
// timer's interval is kept as "Refresh" under regKok + "\Settings". Frames are taken straight from the camera;
// the clipboard is never touched. The capture window opens it with exec().
#include "members/tuspenceresi.h"

#include <QImage>
#include <QRect>
#include <memory>

class QFrame;
class QLabel;
class QTimer;
class QToolBar;

namespace platform {
class Camera;
}

class frmWebCam : public uyeler::TusPenceresi {
    Q_OBJECT
public:
    void done(int sonuc) override;
    explicit frmWebCam(QWidget* parent = nullptr);
    ~frmWebCam() override;

    int exec() override;
    // The opening steps: the stored interval, then "baslat".
    void ac();

    // The toolbar by key: "baslat", "durdur", "boyut", "kaynak", "hiz", "al", "kapat".
    void toolYon_ButtonClick(const QString& anahtar);
    // One tick of the timer.
    void tmrMain_Timer();

    QTimer* tmrMain() const { return m_tmrMain; }
    QImage sonKare() const { return m_kare; }
    // Where Image1 stands inside picOutput, in twips (15 to a pixel), and whether it is stretched.
    QRect resimAlani() const { return m_alan; }
    bool esnetiliyor() const { return m_esnet; }
    platform::Camera* kamera() const { return m_kamera.get(); }

    // picOutput and the largest Image1, in twips.
    static constexpr int cikisEn = 9015, cikisBoy = 6735;
    static constexpr int resimEn = 8940, resimBoy = 6660;

protected:
    bool tusIsle(QKeyEvent* olay) override;

private:
    void durdur();
    QString anahtarYolu() const;

    QFrame* m_picOutput = nullptr;
    QLabel* m_image1 = nullptr;
    QTimer* m_tmrMain = nullptr;
    QToolBar* m_toolYon = nullptr;
    std::unique_ptr<platform::Camera> m_kamera;
    int m_kaynak = 0;
    QImage m_kare;
    QRect m_alan;
    bool m_esnet = false;
};
