#pragma once
// The capture window "Fotoğraf Çek": the live picture of a camera, one frame taken ("foto"), a crop frame placed
// over it with boxes, buttons, keys or the mouse, the crop previewed ("onizleme", frmOnizle) and handed to the
// member window with a JPEG quality step ("al"). The frame's size, place and move step and the quality step are
// kept under regKok + "\Settings\Foto". The member window opens it with exec(); each opening starts afresh and
// ends with the camera disconnected. Without a camera it says so and does not show.
#include "members/tuspenceresi.h"

#include <QImage>
#include <QList>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QSlider;
class QTimer;
class QToolBar;

namespace platform {
class Camera;
}

class frmFoto : public uyeler::TusPenceresi {
    Q_OBJECT
public:
    void done(int sonuc) override;
    explicit frmFoto(QWidget* parent = nullptr);
    ~frmFoto() override;

    // The opening steps run here; without a camera the window never shows and the answer is Rejected.
    int exec() override;
    // The opening steps: a fresh crop area, the stored frame, the cameras listed and the first connected.
    // Without a camera: the warning, and false.
    bool ac();

    // Loads the stored frame, step and quality into the boxes and the slider (defaults for what reads 0).
    void cerYukle();
    // The buttons by key: toolYon(4) "foto", "onizleme", "al", "gelismis", "kapat"; the frame buttons "ust",
    // "alt", "sol", "sag", "orta", "genarti", "geneksi", "yukarti", "yukeksi".
    void toolYon_ButtonClick(const QString& anahtar);
    // The advanced camera's frame: the taken picture (Image1 and Picture2) becomes it, at its own size.
    void kareAl(const QImage& kare);

    // The crop frame in pixels of the crop area, and the taken picture.
    QRect cerceve() const;
    QImage resim() const { return m_resim; }
    // The crop of the taken picture (the frame at the same relative place); a null image without a picture.
    QImage kirp() const;
    platform::Camera* kamera() const { return m_kamera.get(); }

    // The displayed size of the taken picture, and the clamp's margin.
    static constexpr int resimBoyu = 210;
    static constexpr int alanBoyu = 214;

protected:
    bool tusIsle(QKeyEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void arayuzKur();
    void kutuDegisti(QLineEdit* kutu);
    void kirp_();
    void yonDegisti();
    void kaliteDegisti(int deger);
    void kutuyaYaz(QLineEdit* kutu, int deger);
    void cerceveyiYerlestir();
    void kameraBaglan(int indeks);
    void kameraKapat();
    void canliGoster();
    QString anahtarYolu() const;

    QFrame* m_picture1 = nullptr;
    QLabel* m_canli = nullptr;
    QComboBox* m_cmbCamList = nullptr;
    QListWidget* m_list1 = nullptr;
    QFrame* m_picture2 = nullptr;
    QLabel* m_image1 = nullptr;
    QLabel* m_label5 = nullptr;
    QLineEdit* m_txtEn = nullptr;
    QLineEdit* m_txtBoy = nullptr;
    QLineEdit* m_txtUst = nullptr;
    QLineEdit* m_txtSol = nullptr;
    QLineEdit* m_txtYon = nullptr;
    QSlider* m_slider1 = nullptr;
    QLabel* m_label14 = nullptr;
    QFrame* m_waiting = nullptr;
    QTimer* m_canliZamanlayici = nullptr;
    QList<QToolBar*> m_toolYon;

    std::unique_ptr<platform::Camera> m_kamera;
    QImage m_resim;
    int m_sol = 0, m_ust = 0, m_en = 0, m_boy = 0;
    QString m_yonOnceki;
    QPoint m_tutma;
    bool m_suruklen = false;
};

// The crop preview "Resim Önizleme": the crop stretched to the frame's size.
class frmOnizle : public uyeler::TusPenceresi {
    Q_OBJECT
public:
    explicit frmOnizle(QWidget* parent = nullptr);
    void resimKoy(const QImage& resim, const QSize& boyut);
    QImage resim() const { return m_resim; }

protected:
    bool tusIsle(QKeyEvent* olay) override;

private:
    QFrame* m_picture3;
    QLabel* m_image1;
    QImage m_resim;
};
