// The capture window and the advanced camera window driven headless with fake cameras: no camera, the stored
// frame, the clamp, the keys and the mouse, a large frame taken by the advanced camera and cut, the picture
// handed to the member window and stored, the refresh rate, the stretching, and the clipboard left alone.
#include "core/installation.h"
#include "core/kalicilik.h"
#include "members/frmfoto.h"
#include "members/frmuye.h"
#include "members/frmwebcam.h"
#include "members/uyefoto.h"
#include "members/uyepencereleri.h"
#include "platform/ui/uikaydedici.h"
#include "sahtekamera.h"
#include "uyeortam.h"
#include "widgets/ekrangoruntusu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using platform::Ui;
using platform::UiKaydedici;
using uyetest::SahteKameralar;

namespace {

class KameraTest : public uyetest::UyeOrtami {
protected:
    void SetUp() override {
        UyeOrtami::SetUp();
        core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
        uyeler::uyePencereleriniKaydet();
    }
    frmFoto* foto() { return core::Pencereler::pencere<frmFoto>(QStringLiteral("frmFoto")); }
    // The capture window opened (not modally) with the fake cameras.
    frmFoto* acikFoto() {
        frmFoto* w = foto();
        EXPECT_TRUE(w->ac());
        w->show();
        return w;
    }
    static QLineEdit* kutu(QWidget* w, const char* ad) { return w->findChild<QLineEdit*>(QString::fromLatin1(ad)); }
    static void bas(frmFoto* w, const char* anahtar) { w->toolYon_ButtonClick(QString::fromLatin1(anahtar)); }
    static qint32 kayitli(const char* ad) {
        return core::regSayiOku(core::Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav\\Settings\\Foto"),
                                QString::fromLatin1(ad));
    }
};

TEST_F(KameraTest, WithoutACameraTheWindowSaysSoAfterStoringTheDefaultFrame) {
    SahteKameralar kameralar;
    UiKaydedici ui;
    EXPECT_EQ(foto()->exec(), QDialog::Rejected);
    EXPECT_FALSE(foto()->isVisible());
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().text, QStringLiteral("Yüklü Video Aygıtı Yok."));
    EXPECT_EQ(ui.last().title, Ui::applicationTitle());
    EXPECT_EQ(ui.last().icon, Ui::Icon::Warning);
    // The first opening: 105 x 120 at left 54, top 47, step 10, quality 12, all six stored.
    EXPECT_EQ(foto()->cerceve(), QRect(54, 47, 105, 120));
    const std::pair<const char*, int> beklenen[] = {{"En", 105}, {"Boy", 120},    {"Ust", 47},
                                                    {"Sol", 54}, {"Hareket", 10}, {"Kalite", 12}};
    for (const auto& [ad, deger] : beklenen)
        EXPECT_EQ(kayitli(ad), deger) << ad;
    EXPECT_EQ(foto()->findChild<QLabel*>(QStringLiteral("Label14"))->text(), QStringLiteral("Fotoğraf Kalitesi(12)"));
}

TEST_F(KameraTest, TheFrameIsClampedInsideThePictureAndStored) {
    SahteKameralar kameralar({QStringLiteral("Kamera A")});
    // A frame stored at top 0 reopens centred on that axis.
    core::regSayiYaz(core::Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav\\Settings\\Foto"),
                     QStringLiteral("Ust"), 0);
    core::regSayiYaz(core::Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav\\Settings\\Foto"),
                     QStringLiteral("Boy"), 100);
    frmFoto* w = acikFoto();
    EXPECT_EQ(w->cerceve(), QRect(54, 57, 105, 100));
    EXPECT_EQ(kameralar.d->baglanan, 0);

    // "sag" pressed again and again stops 5 pixels inside the right edge.
    for (int i = 0; i < 12; ++i)
        bas(w, "sag");
    EXPECT_EQ(w->cerceve().left(), 205 - 105);
    EXPECT_EQ(kutu(w, "txtSol")->text(), QStringLiteral("100"));
    EXPECT_EQ(kayitli("Sol"), 100);

    // "sol" from left 3 with step 10 stops at 0.
    kutu(w, "txtSol")->setText(QStringLiteral("3"));
    bas(w, "sol");
    EXPECT_EQ(w->cerceve().left(), 0);
    EXPECT_EQ(kutu(w, "txtSol")->text(), QStringLiteral("0"));

    // A width the picture cannot hold is held at 205 and the frame kept inside.
    kutu(w, "txtSol")->setText(QStringLiteral("40"));
    kutu(w, "txtEn")->setText(QStringLiteral("300"));
    EXPECT_EQ(kutu(w, "txtEn")->text(), QStringLiteral("205"));
    EXPECT_EQ(w->cerceve().width(), 205);
    EXPECT_EQ(w->cerceve().left(), 0);
    EXPECT_EQ(kayitli("En"), 205);
    kutu(w, "txtEn")->setText(QStringLiteral("105"));

    // The Ctrl keys move by the step; other modifiers do nothing.
    kutu(w, "txtYon")->setText(QStringLiteral("7"));
    bas(w, "orta");
    const QRect orta = w->cerceve();
    EXPECT_EQ(orta.topLeft(), QPoint((214 - 105) / 2, (214 - 100) / 2));
    QTest::keyClick(kutu(w, "txtEn"), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(w->cerceve().top(), orta.top() - 7);
    QTest::keyClick(kutu(w, "txtEn"), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(kutu(w, "txtEn"), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(w->cerceve().top(), orta.top() + 7);
    QTest::keyClick(w, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(w->cerceve().left(), orta.left() - 7);
    QTest::keyClick(w, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->cerceve().left(), orta.left() - 7);
    QTest::keyClick(w, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(w->cerceve(), orta);
    EXPECT_EQ(kayitli("Hareket"), 7);

    // Dragging the frame: it takes the drop point less the grab point.
    auto* cerceve = w->findChild<QLabel*>(QStringLiteral("Label5"));
    auto* alan = w->findChild<QWidget*>(QStringLiteral("Picture2"));
    QTest::mousePress(cerceve, Qt::LeftButton, {}, QPoint(10, 12));
    QTest::mouseRelease(cerceve, Qt::LeftButton, {}, cerceve->mapFrom(alan, QPoint(30, 40)));
    EXPECT_EQ(w->cerceve().topLeft(), QPoint(20, 28));
    EXPECT_EQ(kayitli("Ust"), 28);
    // Dropped past the bottom right, it is clamped.
    QTest::mousePress(cerceve, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(cerceve, Qt::LeftButton, {}, cerceve->mapFrom(alan, QPoint(200, 200)));
    EXPECT_EQ(w->cerceve().topLeft(), QPoint(205 - 105, 205 - 100));

    // Another camera of the list is connected.
    auto* liste = w->findChild<QComboBox*>(QStringLiteral("cmbCamList"));
    EXPECT_EQ(liste->count(), 1);
    w->done(QDialog::Rejected);
    EXPECT_EQ(kameralar.d->baglanan, -1);
}

TEST_F(KameraTest, CuttingBeforeAPictureIsRefusedAndTheLivePictureIsTaken) {
    SahteKameralar kameralar({QStringLiteral("Kamera A"), QStringLiteral("Kamera B")});
    kameralar.d->kare = SahteKameralar::resim(320, 240);
    frmFoto* w = acikFoto();
    UiKaydedici ui;
    bas(w, "onizleme");
    bas(w, "al");
    ASSERT_EQ(ui.count(), 2);
    for (const Ui::Request& r : ui.requests()) {
        EXPECT_EQ(r.text, QStringLiteral("Lütfen Önce bir Fotoğraf çekiniz"));
        EXPECT_EQ(r.title, QStringLiteral("Tarvex Rorovuvav Zelta"));
    }
    EXPECT_TRUE(w->isVisible());

    // Choosing the second camera connects it.
    auto* liste = w->findChild<QComboBox*>(QStringLiteral("cmbCamList"));
    ASSERT_EQ(liste->count(), 2);
    liste->setCurrentIndex(1);
    Q_EMIT liste->activated(1);
    EXPECT_EQ(kameralar.d->baglanan, 1);

    // F5 takes the frame as the live box shows it: 210 x 210, kept in memory.
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(w->resim().size(), QSize(210, 210));
    EXPECT_FALSE(QFile::exists(core::Installation::homeDir() + QStringLiteral("/Capture.jpg")));
    kutu(w, "txtSol")->setText(QStringLiteral("21"));
    kutu(w, "txtUst")->setText(QStringLiteral("30"));
    EXPECT_EQ(w->kirp().size(), QSize(105, 120));

    // The preview shows the crop at the frame's size; Esc closes it.
    QImage gosterilen;
    modaldeyken("frmOnizle", [&] {
        auto* onizle = core::Pencereler::pencere<frmOnizle>(QStringLiteral("frmOnizle"));
        gosterilen = onizle->resim();
        EXPECT_EQ(onizle->size(), QSize(105, 120));
        ekranGoruntusuKaydet(*onizle, QStringLiteral("frmOnizle"));
        QTest::keyClick(onizle, Qt::Key_Escape);
    });
    QTest::keyClick(w, Qt::Key_F6);
    EXPECT_EQ(gosterilen, w->kirp());
}

TEST_F(KameraTest, ALargeFrameFromTheAdvancedCameraIsCutAndStoredForTheMember) {
    SahteKameralar kameralar({QStringLiteral("Kamera A")});
    kameralar.d->kare = SahteKameralar::resim(640, 480);
    const qint32 id = uyeEkle(QStringLiteral("12"));
    auto* uye = core::Pencereler::pencere<frmUye>(QStringLiteral("frmUye"));
    uye->frmTip = QStringLiteral("frmMain");
    uye->show();
    uye->kno = id;
    uye->kayityukle();

    QApplication::clipboard()->setText(QStringLiteral("panodaki metin"));
    bool webcamAcildi = false;
    // The member window's "webcam" opens the capture window; it opens the advanced camera; its frame is cut.
    modaldeyken("frmFoto", [&] {
        frmFoto* w = foto();
        ASSERT_TRUE(w->isVisible());
        kutu(w, "txtSol")->setText(QStringLiteral("21"));
        kutu(w, "txtUst")->setText(QStringLiteral("10"));
        w->findChild<QSlider*>(QStringLiteral("Slider1"))->setValue(7);
        modaldeyken("frmWebCam", [&] {
            auto* web = core::Pencereler::pencere<frmWebCam>(QStringLiteral("frmWebCam"));
            webcamAcildi = web->isVisible();
            EXPECT_EQ(web->tmrMain()->interval(), 10);
            EXPECT_TRUE(web->tmrMain()->isActive());
            web->tmrMain_Timer();
            EXPECT_TRUE(web->esnetiliyor());
            EXPECT_EQ(web->resimAlani(), QRect(37, 37, 8940, 6660));
            ekranGoruntusuKaydet(*web, QStringLiteral("frmWebCam"));
            QTest::keyClick(web, Qt::Key_F7);
        });
        QTest::keyClick(w, Qt::Key_F8);
        EXPECT_EQ(w->resim().size(), QSize(640, 480));
        // The capture window connected its camera again.
        EXPECT_EQ(kameralar.d->baglanan, 0);
        // Cut at the same relative place: left 21, width 105 give x 64 and width 320.
        const QImage parca = w->kirp();
        EXPECT_EQ(parca.size(), QSize(320, int(std::floor(float(480) / 210 * 120))));
        EXPECT_EQ(parca, w->resim().copy(64, int(std::floor(10 * (480.0f / 210))), 320, parca.height()));
        ekranGoruntusuKaydet(*w, QStringLiteral("frmFoto"));
        QTest::keyClick(w, Qt::Key_F7);
    });
    uye->barFoto_ButtonClick(QStringLiteral("webcam"));
    EXPECT_TRUE(webcamAcildi);
    EXPECT_FALSE(foto()->isVisible());
    EXPECT_EQ(kameralar.d->baglanan, -1);
    EXPECT_EQ(uye->fotoEtiketi(), QStringLiteral("webcam"));
    EXPECT_EQ(uye->findChild<QWidget*>(QStringLiteral("Picture1"))->property("Tag").toString(), QStringLiteral("7"));
    EXPECT_EQ(uye->fotoResmi().width(), 320);
    // The frames never went through the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("panodaki metin"));

    // The member's save writes the picture as JPEG into the photo store.
    UiKaydedici ui;
    EXPECT_TRUE(uye->kaydet());
    QFile dosya(uyeler::UyeFoto::dosyaYolu(id));
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dosya.read(3).startsWith("\xFF\xD8\xFF"));
}

TEST_F(KameraTest, RefreshRateAnswersAndStretching) {
    SahteKameralar kameralar({QStringLiteral("Kamera A"), QStringLiteral("Kamera B")});
    kameralar.d->kare = SahteKameralar::resim(320, 240);
    auto* web = core::Pencereler::pencere<frmWebCam>(QStringLiteral("frmWebCam"));
    web->ac();
    web->show();
    web->tmrMain_Timer();
    // A small frame is shown at its own size, centred.
    EXPECT_FALSE(web->esnetiliyor());
    EXPECT_EQ(web->resimAlani(), QRect((9015 - 4800) / 2, (6735 - 3600) / 2, 4800, 3600));
    // Pressing "baslat" while running changes nothing.
    const int baglanti = kameralar.d->baglantiSayisi;
    QTest::keyClick(web, Qt::Key_F2);
    EXPECT_EQ(kameralar.d->baglantiSayisi, baglanti);
    // A camera that stopped is started again by the next tick.
    kameralar.d->calisiyor = false;
    web->tmrMain_Timer();
    EXPECT_TRUE(kameralar.d->calisiyor);

    const struct {
        const char* yanit;
        bool kabul;
        int aralik;
    } vakalar[] = {{"0", false, 10},     {"1001", false, 10}, {"abc", false, 10},  {"1", true, 1},
                   {"1000", true, 1000}, {"2.5", true, 2},    {"3.5 ms", true, 4}, {"250", true, 250}};
    for (const auto& v : vakalar) {
        SCOPED_TRACE(v.yanit);
        UiKaydedici ui;
        ui.answerText(QString::fromLatin1(v.yanit));
        const int onceki = web->tmrMain()->interval();
        QTest::keyClick(web, Qt::Key_F6);
        ASSERT_GE(ui.count(), 1);
        EXPECT_EQ(ui.requests().first().text, QStringLiteral("Kamera Yineleme Hızını Giriniz"));
        EXPECT_EQ(ui.requests().first().title, QStringLiteral("1-1000 arasında bir değer giriniz"));
        EXPECT_EQ(ui.count(), v.kabul ? 1 : 2);
        if (!v.kabul) {
            EXPECT_EQ(ui.last().text, QStringLiteral("Lütfen 1-1000 arasında sayısal bir değer giriniz"));
        }
        EXPECT_EQ(web->tmrMain()->interval(), v.kabul ? v.aralik : onceki);
    }
    {
        UiKaydedici ui;
        ui.answerCancel();
        QTest::keyClick(web, Qt::Key_F6);
        EXPECT_EQ(web->tmrMain()->interval(), 250);
    }

    // A larger resolution is squeezed; after "boyut" the next frame shows at its own size again.
    kameralar.d->kare = SahteKameralar::resim(640, 480);
    web->tmrMain_Timer();
    EXPECT_TRUE(web->esnetiliyor());
    {
        UiKaydedici ui;
        ui.answerText(QStringLiteral("320 x 240"));
        QTest::keyClick(web, Qt::Key_F4);
        ASSERT_EQ(ui.count(), 1);
        EXPECT_EQ(ui.last().kind, Ui::Kind::Choice);
        EXPECT_EQ(ui.last().items, (QStringList{QStringLiteral("640 x 480"), QStringLiteral("320 x 240")}));
        EXPECT_EQ(kameralar.d->boyut, QSize(320, 240));
    }
    kameralar.d->kare = SahteKameralar::resim(320, 240);
    web->tmrMain_Timer();
    EXPECT_FALSE(web->esnetiliyor());
    EXPECT_EQ(web->resimAlani().size(), QSize(4800, 3600));
    // "kaynak" chooses among the cameras.
    {
        UiKaydedici ui;
        ui.answerText(QStringLiteral("Kamera B"));
        QTest::keyClick(web, Qt::Key_F5);
        EXPECT_EQ(kameralar.d->baglanan, 1);
    }
    QTest::keyClick(web, Qt::Key_Escape);
    EXPECT_FALSE(web->isVisible());
    EXPECT_FALSE(web->tmrMain()->isActive());
    EXPECT_EQ(kameralar.d->baglanan, -1);

    // The next opening runs the timer at the stored rate.
    web->ac();
    EXPECT_EQ(web->tmrMain()->interval(), 250);
    web->done(QDialog::Rejected);
}

} // namespace
