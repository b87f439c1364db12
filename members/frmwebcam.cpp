/*
 * Builds and runs the advanced camera window. The constructor lays out the toolbar (with a
 * drop-down under "ayarlar"), the fixed output frame holding Image1, and the timer, then routes
 * keys to tusIsle. exec() first runs ac(), which creates the camera, resets the source and the
 * last frame, sets the timer from the stored "Refresh" value and presses "baslat". Each tick of
 * tmrMain_Timer keeps the latest frame in m_kare and places Image1 in twips, which are divided by
 * 15 to get pixels. Every button, menu entry and function key goes through toolYon_ButtonClick,
 * and done() and the destructor both call durdur().
 */
#include "members/frmwebcam.h"

#include "core/kalicilik.h"
#include "core/kayitpenceresi.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "members/frmfoto.h"
#include "platform/capture/camera.h"
#include "platform/db/jetfunctions.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using platform::Ui;

namespace {
// Twips per pixel: the header's sizes are in twips and are divided by this before they reach a
// widget, so picOutput is 9015/15 = 601 by 6735/15 = 449 pixels.
const int twipsPiksel = 15;
}

frmWebCam::frmWebCam(QWidget* parent) : TusPenceresi(parent) {
    setObjectName(QStringLiteral("frmWebCam"));
    setWindowTitle(QStringLiteral("Tarvex Rorovuvav Gelişmiş Kamera"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setModal(true);

    auto* ana = new QVBoxLayout(this);
    // Buttons and function keys share one dispatcher, which takes the button's key.
    const auto tikla = [this](const QString& anahtar) { toolYon_ButtonClick(anahtar); };
    m_toolYon = cubukKur(this, QStringLiteral("toolYon(4)"),
                         {{u"baslat", u"Başlat[F2]"},
                          {u"durdur", u"Durdur[F3]"},
                          {u"ayarlar", u"Ayarlar"},
                          {u"hiz", u"Yenileme Hızı[F6]"},
                          {u"al", u"Resim  Al [F7]"},
                          {u"kapat", u"Kapat [ESC]"}},
                         tikla);
    // "Ayarlar": a drop-down button whose own part does nothing.
    QAction* ayarlar = m_toolYon->findChild<QAction*>(QStringLiteral("ayarlar"));
    auto* menu = new QMenu(m_toolYon);
    menu->setObjectName(QStringLiteral("ayarlarMenu"));
    for (const auto& [anahtar, baslik] :
         {std::pair{u"boyut", u"Görüntü Boyutu [F4]"}, std::pair{u"kaynak", u"Video Kaynağı[F5]"}}) {
        const QString a = QString::fromUtf16(anahtar);
        QAction* eylem = menu->addAction(QString::fromUtf16(baslik));
        eylem->setObjectName(a);
        // The entries take the toolbar as their Qt parent, so the toolbar owns them; each one
        // triggers the dispatcher with its own key.
        eylem->setParent(m_toolYon);
        connect(eylem, &QAction::triggered, this, [this, a] { toolYon_ButtonClick(a); });
    }
    ayarlar->setMenu(menu);
    // MenuButtonPopup splits the button: the arrow opens the menu, and the main part sends
    // "ayarlar", which matches no branch of the dispatcher.
    if (auto* dugme = qobject_cast<QToolButton*>(m_toolYon->widgetForAction(ayarlar)))
        dugme->setPopupMode(QToolButton::MenuButtonPopup);
    ana->addWidget(m_toolYon);

    m_picOutput = new QFrame(this);
    m_picOutput->setObjectName(QStringLiteral("picOutput"));
    m_picOutput->setFixedSize(cikisEn / twipsPiksel, cikisBoy / twipsPiksel);
    m_picOutput->setFrameShape(QFrame::Panel);
    m_picOutput->setFrameShadow(QFrame::Sunken);
    m_image1 = new QLabel(m_picOutput);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setScaledContents(true);
    // Image1 starts at the largest size, 8940/15 = 596 by 6660/15 = 444 pixels. Each frame then
    // moves and resizes it.
    m_image1->setGeometry(0, 0, resimEn / twipsPiksel, resimBoy / twipsPiksel);
    ana->addWidget(m_picOutput);
    // The window takes the layout's size and cannot be resized.
    ana->setSizeConstraint(QLayout::SetFixedSize);

    m_tmrMain = new QTimer(this);
    m_tmrMain->setObjectName(QStringLiteral("tmrMain"));
    // This 10 ms holds only until ac() applies the stored interval.
    m_tmrMain->setInterval(10);
    connect(m_tmrMain, &QTimer::timeout, this, &frmWebCam::tmrMain_Timer);
    // This comes last so that every control made above gets the key filter.
    tuslariYakala();
}

frmWebCam::~frmWebCam() {
    durdur();
}

QString frmWebCam::anahtarYolu() const {
    return core::regKok + QStringLiteral("\\Settings");
}

int frmWebCam::exec() {
    ac();
    return QDialog::exec();
}

void frmWebCam::ac() {
    // Each opening gets a fresh camera, and the assignment destroys any earlier one. Every later
    // step checks for a null camera.
    m_kamera = platform::Camera::create();
    m_kaynak = 0;
    m_kare = QImage();
    m_image1->clear();
    const int yenileme = core::regSayiOku(core::Hive::CurrentUser, anahtarYolu(), QStringLiteral("Refresh"));
    // A stored value below 1 falls back to 10 ms: 0 gives 10, and 250 gives 250.
    m_tmrMain->setInterval(yenileme >= 1 ? yenileme : 10);
    toolYon_ButtonClick(QStringLiteral("baslat"));
}

void frmWebCam::done(int sonuc) {
    // Timer and camera stop before the dialog ends, so no tick arrives after exec() returns.
    durdur();
    TusPenceresi::done(sonuc);
}

void frmWebCam::durdur() {
    if (m_tmrMain) m_tmrMain->stop();
    // Each pointer is checked because this also runs from the destructor and from done().
    if (m_kamera) m_kamera->disconnect();
}

void frmWebCam::tmrMain_Timer() {
    if (!m_kamera) return;
    // A camera that stopped is started again.
    if (!m_kamera->isRunning()) m_kamera->connectTo(m_kaynak);
    const QImage kare = m_kamera->latestFrame();
    // A tick without a frame leaves the last picture and m_alan as they were.
    if (kare.isNull()) return;
    m_kare = kare;
    // Not stretched, the picture takes its own size; larger than the output box, it is squeezed into it.
    if (!m_esnet) m_alan.setSize(QSize(kare.width() * twipsPiksel, kare.height() * twipsPiksel));
    // A 640x480 frame gives 9600x7200 twips. Since 9600 > 9015, the width becomes 8940, and since
    // 7200 > 6735, the height becomes 6660. m_esnet then stays set, so later ticks keep this size
    // until "baslat", "boyut" or "kaynak" clears it.
    if (m_alan.width() > cikisEn) {
        m_esnet = true;
        m_alan.setWidth(resimEn);
    }
    if (m_alan.height() > cikisBoy) {
        m_esnet = true;
        m_alan.setHeight(resimBoy);
    }
    // Centring in twips: for 8940x6660 both offsets are (9015-8940)/2 = 37, which is 37/15 = 2
    // pixels.
    m_alan.moveTo((cikisEn - m_alan.width()) / 2, (cikisBoy - m_alan.height()) / 2);
    m_image1->setGeometry(m_alan.x() / twipsPiksel, m_alan.y() / twipsPiksel, m_alan.width() / twipsPiksel,
                          m_alan.height() / twipsPiksel);
    // setScaledContents stretches the pixmap to whatever geometry was just set.
    m_image1->setPixmap(QPixmap::fromImage(kare));
}

void frmWebCam::toolYon_ButtonClick(const QString& anahtar) {
    if (anahtar == u"baslat") {
        // A second start while running, or a start with no camera, does nothing.
        if (m_tmrMain->isActive() || !m_kamera) return;
        QApplication::processEvents();
        m_kamera->connectTo(m_kaynak);
        m_esnet = false;
        m_tmrMain->start();
    } else if (anahtar == u"durdur") {
        m_tmrMain->stop();
        QApplication::processEvents();
        if (m_kamera) m_kamera->disconnect();
    } else if (anahtar == u"boyut") {
        if (!m_kamera) return;
        const QList<QSize> boyutlar = m_kamera->resolutions();
        QStringList metinler;
        for (const QSize& b : boyutlar)
            metinler << QStringLiteral("%1 x %2").arg(b.width()).arg(b.height());
        // indexOf gives -1 when the current resolution is not listed, and the max then preselects
        // the first entry. Only a non-negative choice is applied, but the size is measured again
        // even after a cancel.
        const int secili = static_cast<int>(boyutlar.indexOf(m_kamera->resolution()));
        const int secim = Ui::choice(QStringLiteral("Görüntü Boyutu"), QStringLiteral("Görüntü boyutunu seçiniz"),
                                     metinler, std::max(secili, 0));
        if (secim >= 0) m_kamera->setResolution(boyutlar.at(secim));
        m_esnet = false;
    } else if (anahtar == u"kaynak") {
        if (!m_kamera) return;
        const int secim = Ui::choice(QStringLiteral("Video Kaynağı"), QStringLiteral("Kamerayı seçiniz"),
                                     m_kamera->cameras(), m_kaynak);
        // Choosing the source already in use does not reconnect.
        if (secim >= 0 && secim != m_kaynak) {
            m_kaynak = secim;
            m_kamera->connectTo(m_kaynak);
            m_esnet = false;
        }
    } else if (anahtar == u"hiz") {
        const QString eski =
            QString::number(core::regSayiOku(core::Hive::CurrentUser, anahtarYolu(), QStringLiteral("Refresh")));
        const Ui::InputResult yanit = Ui::input(QStringLiteral("1-1000 arasında bir değer giriniz"),
                                                QStringLiteral("Kamera Yineleme Hızını Giriniz"), eski);
        // A cancelled or empty answer leaves the stored value and the timer as they were.
        if (!yanit.ok || yanit.text.isEmpty()) return;
        const double deger = db::jet::val(yanit.text);
        // An accepted value is stored and applied to the running timer at once, for example 2.5
        // becomes 2 and 3.5 becomes 4.
        if (deger >= 1 && deger <= 1000) {
            const int hiz = static_cast<int>(std::nearbyint(deger)); // halves to the even neighbour
            core::regSayiYaz(core::Hive::CurrentUser, anahtarYolu(), QStringLiteral("Refresh"), hiz);
            m_tmrMain->setInterval(hiz);
        } else {
            Ui::message(core::programBasligi(), QStringLiteral("Lütfen 1-1000 arasında sayısal bir değer giriniz"),
                        Ui::Ok, Ui::Icon::Warning);
        }
    } else if (anahtar == u"al") {
        // The frame goes only to a capture window found by name. Without one the frame is dropped,
        // but the window still closes as Accepted.
        if (auto* foto = qobject_cast<frmFoto*>(core::Pencereler::varsa(QStringLiteral("frmFoto"))))
            foto->kareAl(m_kare);
        toolYon_ButtonClick(QStringLiteral("durdur"));
        QApplication::processEvents();
        done(QDialog::Accepted);
    } else if (anahtar == u"kapat") {
        toolYon_ButtonClick(QStringLiteral("durdur"));
        QApplication::processEvents();
        done(QDialog::Rejected);
    }
}

bool frmWebCam::tusIsle(QKeyEvent* olay) {
    const auto bas = [this](const char* anahtar) {
        toolYon_ButtonClick(QString::fromLatin1(anahtar));
        return true;
    };
    const int tus = olay->key();
    // Any modifier other than the keypad flag leaves the key untaken, so Shift+F2 does not start
    // the camera.
    if (olay->modifiers() & ~Qt::KeypadModifier) return false;
    switch (tus) {
    case Qt::Key_F1:
        core::yardimAc(QStringLiteral("frmWebCam"));
        return true;
    case Qt::Key_F2:
        return bas("baslat");
    case Qt::Key_F3:
        return bas("durdur");
    case Qt::Key_F4:
        return bas("boyut");
    case Qt::Key_F5:
        return bas("kaynak");
    case Qt::Key_F6:
        return bas("hiz");
    case Qt::Key_F7:
        return bas("al");
    case Qt::Key_Escape:
        return bas("kapat");
    default:
        return false;
    }
}
