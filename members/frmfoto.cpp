/*
 * A modal dialog that shows a live camera picture, takes one frame of it and lets the user place a
 * rectangular crop frame over that frame with boxes, arrow buttons, keys or a mouse drag; the cut
 * piece goes to a preview window or to the member window. The frame's size and place live in m_en,
 * m_boy, m_sol and m_ust, and every box change passes through kutuDegisti, which updates them,
 * draws the red frame, clamps it inside the picture and stores the value under the Foto settings
 * key. exec() runs ac() first, which creates the camera, loads the stored frame and connects the
 * first camera. kameraKapat stops the live timer and disconnects on every close, on destruction
 * and before a camera switch. frmOnizle shows a cut piece at the frame's size.
 */
#include "members/frmfoto.h"

#include "core/kalicilik.h"
#include "core/kayitpenceresi.h"
#include "core/metin.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "members/frmuye.h"
#include "platform/capture/camera.h"
#include "platform/db/jetfunctions.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using platform::Ui;

namespace {

const int kenarPayi = 5; // the clamp keeps the frame this far inside the picture's right and bottom edges
// The largest frame width or height: the picture size less the margin, so a frame of this size
// still fits when its left or top is 0.
const int enBuyukCerceve = frmFoto::resimBoyu - kenarPayi;

// The value is rounded by std::lround, so a box reading 10.5 gives 11 and -10.5 gives -11.
int deger(const QLineEdit* kutu) {
    return static_cast<int>(std::lround(db::jet::val(kutu->text())));
}

// A box with up-down arrows beside it; the arrows change its value by one within the range.
QLineEdit* okluKutu(QWidget* ust, const QString& ad, int enAz, int enCok, QGridLayout* izgara, int satir,
                    const QString& etiket) {
    auto* kutu = new QLineEdit(ust);
    kutu->setObjectName(ad);
    kutu->setFixedWidth(44);
    auto* yukari = new QToolButton(ust);
    yukari->setArrowType(Qt::UpArrow);
    yukari->setFixedSize(16, 11);
    auto* asagi = new QToolButton(ust);
    asagi->setArrowType(Qt::DownArrow);
    asagi->setFixedSize(16, 11);
    // Each arrow press is clamped to the box's range: a width box at 0 stays 0 on the down arrow,
    // and the step box never leaves 1 to 100.
    const auto adim = [kutu, enAz, enCok](int fark) {
        kutu->setText(QString::number(std::clamp(deger(kutu) + fark, enAz, enCok)));
    };
    // With kutu as the context object, each connection is dropped when the box is destroyed.
    QObject::connect(yukari, &QToolButton::clicked, kutu, [adim] { adim(1); });
    QObject::connect(asagi, &QToolButton::clicked, kutu, [adim] { adim(-1); });
    auto* oklar = new QVBoxLayout;
    oklar->setSpacing(0);
    oklar->addWidget(yukari);
    oklar->addWidget(asagi);
    izgara->addWidget(new QLabel(etiket, ust), satir, 0);
    izgara->addWidget(kutu, satir, 1);
    izgara->addLayout(oklar, satir, 2);
    return kutu;
}

} // namespace

// The camera is not opened here but in ac(), which exec() calls before the dialog is shown.
frmFoto::frmFoto(QWidget* parent) : TusPenceresi(parent) {
    setObjectName(QStringLiteral("frmFoto"));
    setWindowTitle(QStringLiteral("Fotoğraf Çek"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setModal(true);
    arayuzKur();
    tuslariYakala();
}

// Stops the live timer and releases the camera if the dialog is destroyed without done() having
// run.
frmFoto::~frmFoto() {
    kameraKapat();
}

void frmFoto::arayuzKur() {
    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ana->addLayout(ust);

    // The live picture and the camera list.
    auto* kamera = new QGroupBox(QStringLiteral("Kamera"), this);
    auto* kameraDuzen = new QVBoxLayout(kamera);
    m_picture1 = new QFrame(kamera);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setFrameShape(QFrame::Box);
    m_picture1->setFixedSize(alanBoyu, alanBoyu);
    m_canli = new QLabel(m_picture1);
    m_canli->setObjectName(QStringLiteral("kameraPencere"));
    // The live picture sits 2 pixels inside the boxed area, clear of its border line.
    m_canli->setGeometry(2, 2, resimBoyu, resimBoyu);
    m_canli->setScaledContents(true);
    kameraDuzen->addWidget(m_picture1);
    kameraDuzen->addWidget(new QLabel(QStringLiteral("Kamerayı Seçiniz"), kamera));
    m_cmbCamList = new QComboBox(kamera);
    m_cmbCamList->setObjectName(QStringLiteral("cmbCamList"));
    kameraDuzen->addWidget(m_cmbCamList);
    m_list1 = new QListWidget(kamera);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->hide();
    ust->addWidget(kamera);
    // activated is emitted only on a user's choice, so the setCurrentIndex call in ac() does not
    // reconnect the camera.
    connect(m_cmbCamList, qOverload<int>(&QComboBox::activated), this, [this](int indeks) {
        // Another camera of the list is connected in place of the one in use.
        if (indeks < 0) return;
        kameraKapat();
        // The hidden list's current row is the camera index that the "gelismis" button reconnects
        // to afterwards.
        m_list1->setCurrentRow(indeks);
        kameraBaglan(indeks);
    });

    // The taken picture with the crop frame over it.
    auto* foto = new QGroupBox(QStringLiteral("Fotoğraf"), this);
    auto* fotoDuzen = new QVBoxLayout(foto);
    fotoDuzen->addWidget(new QLabel(QStringLiteral("Yakalanan Kare"), foto));
    m_picture2 = new QFrame(foto);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    m_picture2->setFixedSize(alanBoyu, alanBoyu);
    m_image1 = new QLabel(m_picture2);
    m_image1->setObjectName(QStringLiteral("Image1"));
    // The taken picture starts at the crop area's corner, so the frame's left and top are also
    // positions in the shown picture.
    m_image1->setGeometry(0, 0, resimBoyu, resimBoyu);
    m_image1->setScaledContents(true);
    m_label5 = new QLabel(m_picture2);
    m_label5->setObjectName(QStringLiteral("Label5"));
    // Label5 is the crop frame: a red outline with a transparent inside, so the picture shows
    // through.
    m_label5->setStyleSheet(QStringLiteral("QLabel#Label5 { border: 1px solid #ff0000; background: transparent; }"));
    m_label5->setCursor(Qt::SizeAllCursor);
    // Presses are watched on the frame only; releases are watched on the frame, the picture and
    // the area, so a drag can end over any of them.
    m_label5->installEventFilter(this);
    m_picture2->installEventFilter(this);
    m_image1->installEventFilter(this);
    fotoDuzen->addWidget(m_picture2);
    fotoDuzen->addStretch();
    ust->addWidget(foto);

    // The frame's boxes and buttons.
    auto* sag = new QVBoxLayout;
    auto* boyut = new QGroupBox(QStringLiteral("Çerçeve boyutu"), this);
    auto* boyutIzgara = new QGridLayout(boyut);
    // These ranges bound the arrow buttons only; typed values are held in range by kutuDegisti.
    m_txtEn = okluKutu(boyut, QStringLiteral("txtEn"), 0, enBuyukCerceve, boyutIzgara, 0, QStringLiteral("Genişlik"));
    m_txtBoy =
        okluKutu(boyut, QStringLiteral("txtBoy"), 0, enBuyukCerceve, boyutIzgara, 1, QStringLiteral("Yükseklik"));
    m_txtUst = okluKutu(boyut, QStringLiteral("txtUst"), 0, enBuyukCerceve, boyutIzgara, 2, QStringLiteral("Üstten"));
    m_txtSol = okluKutu(boyut, QStringLiteral("txtSol"), 0, enBuyukCerceve, boyutIzgara, 3, QStringLiteral("Soldan"));
    sag->addWidget(boyut);

    auto* yon = new QGroupBox(QStringLiteral("Çerçeve Yönlendirme"), this);
    auto* yonDuzen = new QGridLayout(yon);
    // Every toolbar button, of the direction bars and the main bar alike, sends its key to
    // toolYon_ButtonClick.
    const auto tikla = [this](const QString& anahtar) { toolYon_ButtonClick(anahtar); };
    const auto cubuk = [&](int indeks, std::initializer_list<Dugme> tuslar, int satir) {
        QToolBar* t = cubukKur(yon, QStringLiteral("toolYon(%1)").arg(indeks), tuslar, tikla);
        yonDuzen->addWidget(t, satir, 0, 1, 3, Qt::AlignHCenter);
        m_toolYon << t;
    };
    // The three bars form a cross: width and up on top, left, centre and right in the middle,
    // height and down below.
    cubuk(2, {{u"genarti", u"En +"}, {u"ust", u"▲"}, {u"geneksi", u"En −"}}, 0);
    cubuk(0, {{u"sol", u"◀", u"Sola Kaydır"}, {u"orta", u"●", u"Ortala"}, {u"sag", u"▶", u"Sağa Kaydır"}}, 1);
    cubuk(1, {{u"yukarti", u"Boy +"}, {u"alt", u"▼"}, {u"yukeksi", u"Boy −"}}, 2);
    m_txtYon = okluKutu(yon, QStringLiteral("txtYon"), 1, 100, yonDuzen, 3, QStringLiteral("Hareket Aralığı"));
    sag->addWidget(yon);
    sag->addStretch();
    ust->addLayout(sag);

    // The quality step.
    auto* kalite = new QHBoxLayout;
    m_label14 = new QLabel(QStringLiteral("Fotoğraf Kalitesi(1)"), this);
    m_label14->setObjectName(QStringLiteral("Label14"));
    m_slider1 = new QSlider(Qt::Horizontal, this);
    m_slider1->setObjectName(QStringLiteral("Slider1"));
    // The quality from 1 to 12 is stored and handed to the member window along with the cut piece.
    m_slider1->setRange(1, 12);
    m_slider1->setValue(1);
    m_slider1->setTickPosition(QSlider::TicksBelow);
    kalite->addWidget(m_label14);
    kalite->addWidget(m_slider1, 1);
    ana->addLayout(kalite);

    // The main toolbar.
    QToolBar* anaCubuk = cubukKur(this, QStringLiteral("toolYon(4)"),
                                  {{u"foto", u"Fotoğraf Çek[F5]"},
                                   {u"onizleme", u"Önizleme [F6]"},
                                   {u"al", u"Resim  Al [F7]", u"Çekilen Fotoğrafı üye kayıt ekranına gönderir"},
                                   {u"gelismis", u"Gelişmiş Kamera[F8]"},
                                   {u"kapat", u"Kapat [ESC]"}},
                                  tikla);
    m_toolYon << anaCubuk;
    ana->addWidget(anaCubuk);

    auto* not_ =
        new QLabel(QStringLiteral("* Web Kameranızdan görüntü alamıyorsanız Gelişmiş Kamerayı Kullanınız."), this);
    not_->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
    ana->addWidget(not_);

    // Shown while a frame is taken.
    m_waiting = new QFrame(this);
    m_waiting->setObjectName(QStringLiteral("waiting"));
    m_waiting->setFrameShape(QFrame::Box);
    m_waiting->setAutoFillBackground(true);
    auto* bekle = new QLabel(QStringLiteral("Resim Alınıyor. Lütfen Bekleyiniz"), m_waiting);
    bekle->setAlignment(Qt::AlignCenter);
    QFont kalin = bekle->font();
    kalin.setBold(true);
    bekle->setFont(kalin);
    (new QVBoxLayout(m_waiting))->addWidget(bekle);
    m_waiting->hide();

    // Every change of a box moves, clamps and stores the frame.
    for (QLineEdit* kutu : {m_txtEn, m_txtBoy, m_txtUst, m_txtSol})
        connect(kutu, &QLineEdit::textChanged, this, [this, kutu] { kutuDegisti(kutu); });
    connect(m_txtYon, &QLineEdit::textChanged, this, &frmFoto::yonDegisti);
    connect(m_slider1, &QSlider::valueChanged, this, &frmFoto::kaliteDegisti);

    m_canliZamanlayici = new QTimer(this);
    // A 66 ms tick shows about 15 live frames a second.
    m_canliZamanlayici->setInterval(66);
    connect(m_canliZamanlayici, &QTimer::timeout, this, &frmFoto::canliGoster);
}

QString frmFoto::anahtarYolu() const {
    return core::regKok + QStringLiteral("\\Settings\\Foto");
}

int frmFoto::exec() {
    // With no camera found, ac() has already warned and the dialog is never shown.
    if (!ac()) return QDialog::Rejected;
    return QDialog::exec();
}

bool frmFoto::ac() {
    // Each opening drops the previously taken picture and creates a new camera object.
    m_resim = QImage();
    m_image1->clear();
    m_kamera = platform::Camera::create();
    cerYukle();
    m_list1->clear();
    m_list1->addItems(m_kamera->cameras());
    if (m_list1->count() > 0) m_list1->setCurrentRow(0);
    // An empty camera list leaves the current row at -1, which takes the warning path and returns
    // false.
    if (m_list1->currentRow() >= 0) {
        kameraBaglan(m_list1->currentRow());
        m_cmbCamList->clear();
        // The combo box mirrors the hidden list, so a combo index is also a camera index.
        for (int i = 0; i < m_list1->count(); ++i)
            m_cmbCamList->addItem(m_list1->item(i)->text());
        m_cmbCamList->setCurrentIndex(0);
    } else {
        Ui::message(QString(), QStringLiteral("Yüklü Video Aygıtı Yok."), Ui::Ok, Ui::Icon::Warning);
        kameraKapat();
        return false;
    }
    return true;
}

void frmFoto::done(int sonuc) {
    // Closing the camera here covers every way out: taking the picture, the close button and Esc.
    kameraKapat();
    TusPenceresi::done(sonuc);
}

void frmFoto::kameraBaglan(int indeks) {
    if (!m_kamera) return;
    m_kamera->connectTo(indeks);
    m_canliZamanlayici->start();
    // Shows a frame at once rather than waiting for the first timer tick.
    canliGoster();
}

void frmFoto::kameraKapat() {
    if (m_canliZamanlayici) m_canliZamanlayici->stop();
    if (m_kamera) m_kamera->disconnect();
    if (m_canli) m_canli->clear();
}

void frmFoto::canliGoster() {
    if (!m_kamera || !m_kamera->isRunning()) return;
    const QImage kare = m_kamera->latestFrame();
    // A null frame is skipped, so the last shown picture stays until a new one arrives.
    if (!kare.isNull()) m_canli->setPixmap(QPixmap::fromImage(kare));
}

// ---- The crop frame ----

void frmFoto::cerYukle() {
    // A stored 0 is taken as unset: the defaults are a 105 by 120 frame centred in the area, a
    // step of 10 and quality 12.
    const QString yol = anahtarYolu();
    const auto oku = [&](const char* ad) {
        return core::regSayiOku(core::Hive::CurrentUser, yol, QString::fromLatin1(ad));
    };
    // Width and height are loaded before top and left, so the centring below uses the loaded size
    // held in m_en and m_boy.
    m_txtEn->setText(QString::number(oku("En")));
    m_txtBoy->setText(QString::number(oku("Boy")));
    m_txtUst->setText(QString::number(oku("Ust")));
    m_txtSol->setText(QString::number(oku("Sol")));
    m_txtYon->setText(QString::number(oku("Hareket")));
    const int kalite = oku("Kalite");
    m_slider1->setValue(kalite == 0 ? 12 : kalite);
    if (deger(m_txtEn) == 0) m_txtEn->setText(QStringLiteral("105"));
    if (deger(m_txtBoy) == 0) m_txtBoy->setText(QStringLiteral("120"));
    // The centring divides the area size alanBoyu, not resimBoyu; for a height of 120 the top
    // becomes (alanBoyu − 120) / 2, clamped afterwards like any other value.
    if (deger(m_txtUst) == 0) m_txtUst->setText(QString::number((alanBoyu - m_boy) / 2));
    if (deger(m_txtSol) == 0) m_txtSol->setText(QString::number((alanBoyu - m_en) / 2));
    if (deger(m_txtYon) == 0) m_txtYon->setText(QStringLiteral("10"));
    QApplication::processEvents();
}

void frmFoto::kutuyaYaz(QLineEdit* kutu, int sayi) {
    kutu->setText(QString::number(sayi));
}

void frmFoto::kutuDegisti(QLineEdit* kutu) {
    core::sayiSuz(kutu);
    int sayi = deger(kutu);
    // An out-of-range size is rewritten and the function returns; the rewrite emits textChanged
    // again and the legal value then takes the normal path.
    if ((kutu == m_txtEn || kutu == m_txtBoy) && (sayi > enBuyukCerceve || sayi < 0)) {
        // A frame larger than the picture less the margin cannot be clamped inside it: it is held at the
        // largest size that fits (and a negative size at 0).
        kutuyaYaz(kutu, sayi < 0 ? 0 : enBuyukCerceve);
        return;
    }
    if (kutu == m_txtEn) m_en = sayi;
    if (kutu == m_txtBoy) m_boy = sayi;
    if (kutu == m_txtSol) m_sol = sayi;
    if (kutu == m_txtUst) m_ust = sayi;
    // The frame is drawn before clamping; each clamp below rewrites a box, which re-enters this
    // function for that box, redraws the frame and stores the corrected value.
    cerceveyiYerlestir();

    if (m_ust < 0) kutuyaYaz(m_txtUst, 0);
    if (m_sol < 0) kutuyaYaz(m_txtSol, 0);
    // For example, with a height of 120 and a top that would push the frame past the bottom
    // margin, the top is held at resimBoyu − 125.
    if (m_boy + m_ust + kenarPayi > resimBoyu) kutuyaYaz(m_txtUst, resimBoyu - m_boy - kenarPayi);
    // A width change can move the left edge too: the Sol box is rewritten and stored in its own
    // re-entry, while this call still stores the width.
    if (m_sol + m_en + kenarPayi > resimBoyu) kutuyaYaz(m_txtSol, resimBoyu - m_en - kenarPayi);

    const char* ad = kutu == m_txtEn ? "En" : kutu == m_txtBoy ? "Boy" : kutu == m_txtSol ? "Sol" : "Ust";
    // The value is read after the clamps, so a clamped top or left is stored as corrected.
    const int kayit = kutu == m_txtEn ? m_en : kutu == m_txtBoy ? m_boy : kutu == m_txtSol ? m_sol : m_ust;
    core::regSayiYaz(core::Hive::CurrentUser, anahtarYolu(), QString::fromLatin1(ad), kayit);
}

void frmFoto::cerceveyiYerlestir() {
    // std::max keeps the geometry from getting a negative size.
    m_label5->setGeometry(m_sol, m_ust, std::max(m_en, 0), std::max(m_boy, 0));
    // Raising keeps the red frame above the picture label after each move.
    m_label5->raise();
}

QRect frmFoto::cerceve() const {
    return QRect(m_sol, m_ust, m_en, m_boy);
}

void frmFoto::yonDegisti() {
    core::sayiSuz(m_txtYon);
    core::regSayiYaz(core::Hive::CurrentUser, anahtarYolu(), QStringLiteral("Hareket"), deger(m_txtYon));
}

void frmFoto::kaliteDegisti(int sayi) {
    core::regSayiYaz(core::Hive::CurrentUser, anahtarYolu(), QStringLiteral("Kalite"), sayi);
    // For example, slider value 7 shows "Fotoğraf Kalitesi(7)".
    m_label14->setText(QStringLiteral("Fotoğraf Kalitesi(") + QString::number(sayi) + u')');
}

// ---- Buttons ----

void frmFoto::toolYon_ButtonClick(const QString& anahtar) {
    // Moves use the step in the Hareket box; "orta" centres the frame in the area whatever the
    // step.
    const int adim = deger(m_txtYon);
    int sol = m_sol, ust = m_ust;
    bool tasi = true;
    if (anahtar == u"ust") {
        ust -= adim;
    } else if (anahtar == u"alt") {
        ust += adim;
    } else if (anahtar == u"sol") {
        sol -= adim;
    } else if (anahtar == u"sag") {
        sol += adim;
    } else if (anahtar == u"orta") {
        sol = (alanBoyu - m_en) / 2;
        ust = (alanBoyu - m_boy) / 2;
    } else {
        tasi = false;
    }
    if (tasi) {
        // The frame moves, then its top and left go back through the boxes, which clamp and store them.
        m_sol = sol;
        m_ust = ust;
        cerceveyiYerlestir();
        kutuyaYaz(m_txtUst, m_ust);
        kutuyaYaz(m_txtSol, m_sol);
        return;
    }
    // Size buttons change the width or height by 1 whatever the step; kutuDegisti holds the result
    // between 0 and enBuyukCerceve.
    if (anahtar == u"genarti") {
        kutuyaYaz(m_txtEn, deger(m_txtEn) + 1);
    } else if (anahtar == u"geneksi") {
        kutuyaYaz(m_txtEn, deger(m_txtEn) - 1);
    } else if (anahtar == u"yukarti") {
        kutuyaYaz(m_txtBoy, deger(m_txtBoy) + 1);
    } else if (anahtar == u"yukeksi") {
        kutuyaYaz(m_txtBoy, deger(m_txtBoy) - 1);
    } else if (anahtar == u"foto") {
        // The waiting panel covers the middle half of the width and third of the height; the
        // window is disabled and processEvents lets the panel paint before the frame is read.
        m_waiting->setGeometry(rect().adjusted(width() / 4, height() / 3, -width() / 4, -height() / 3));
        m_waiting->raise();
        m_waiting->show();
        setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QApplication::processEvents();
        // The picture as the live box shows it, kept in memory.
        const QImage kare = m_kamera ? m_kamera->latestFrame() : QImage();
        if (!kare.isNull()) {
            // Scaling to the displayed square makes picture pixels match frame coordinates, so
            // kirp then cuts with a ratio of 1.
            m_resim = kare.scaled(resimBoyu, resimBoyu, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_image1->setPixmap(QPixmap::fromImage(m_resim));
        }
        QApplication::processEvents();
        QApplication::restoreOverrideCursor();
        m_waiting->hide();
        setEnabled(true);
    } else if (anahtar == u"onizleme") {
        const QImage parca = kirp();
        // Without a taken picture kirp() is null, and only the warning is shown.
        if (parca.isNull()) return kirp_();
        auto* onizle = core::Pencereler::pencere<frmOnizle>(QStringLiteral("frmOnizle"));
        if (!onizle) return;
        onizle->resimKoy(parca, QSize(m_en, m_boy));
        onizle->exec();
    } else if (anahtar == u"al") {
        const QImage parca = kirp();
        if (parca.isNull()) return kirp_();
        // The piece and the quality go to the member window if one is found; the dialog closes as
        // accepted either way.
        if (auto* uye = core::Pencereler::pencere<frmUye>(QStringLiteral("frmUye")))
            uye->webcamResmiAl(parca, m_slider1->value());
        done(QDialog::Accepted);
    } else if (anahtar == u"gelismis") {
        // The own camera is closed while the other camera window runs, then the same camera row is
        // connected again.
        kameraKapat();
        if (auto* gelismis = qobject_cast<QDialog*>(core::Pencereler::pencere(QStringLiteral("frmWebCam"))))
            gelismis->exec();
        if (m_list1->currentRow() >= 0) kameraBaglan(m_list1->currentRow());
    } else if (anahtar == u"kapat") {
        done(QDialog::Rejected);
    }
}

// Asked to cut before a picture was taken.
void frmFoto::kirp_() {
    Ui::message(core::programBasligi(), QStringLiteral("Lütfen Önce bir Fotoğraf çekiniz"), Ui::Ok, Ui::Icon::Warning);
}

// The ratio of the stored picture to the shown square scales the frame; kareAl can store a picture
// of any size. For a picture twice the shown width, a frame at left 30 with width 105 cuts from x
// 60 with width 210.
QImage frmFoto::kirp() const {
    if (m_resim.isNull()) return QImage();
    // The picture's own size against its displayed size gives the scale of the frame.
    const float rx = float(qint16(m_resim.width())) / float(resimBoyu);
    const float ry = float(qint16(m_resim.height())) / float(resimBoyu);
    const int x = int(std::floor(float(m_sol) * rx));
    const int genislik = int(std::floor(rx * float(m_en)));
    const int y = int(std::floor(float(m_ust) * ry));
    const int yukseklik = int(std::floor(ry * float(m_boy)));
    return m_resim.copy(x, y, genislik, yukseklik);
}

// A null picture clears the shown picture, and kirp() then returns null, so preview and take show
// the warning.
void frmFoto::kareAl(const QImage& kare) {
    m_resim = kare;
    if (kare.isNull())
        m_image1->clear();
    else
        m_image1->setPixmap(QPixmap::fromImage(kare));
}

// ---- Keys and the mouse ----

bool frmFoto::tusIsle(QKeyEvent* olay) {
    const auto bas = [this](const char* anahtar) {
        toolYon_ButtonClick(QString::fromLatin1(anahtar));
        return true;
    };
    if (tusMu(olay, Qt::Key_F1)) {
        core::yardimAc(QStringLiteral("frmFoto"));
        return true;
    }
    if (tusMu(olay, Qt::Key_F5)) return bas("foto");
    if (tusMu(olay, Qt::Key_F6)) return bas("onizleme");
    if (tusMu(olay, Qt::Key_F7)) return bas("al");
    if (tusMu(olay, Qt::Key_F8)) return bas("gelismis");
    if (tusMu(olay, Qt::Key_Escape)) return bas("kapat");
    if (tusMu(olay, Qt::Key_Left, Qt::ControlModifier)) return bas("sol");
    if (tusMu(olay, Qt::Key_Right, Qt::ControlModifier)) return bas("sag");
    if (tusMu(olay, Qt::Key_Up, Qt::ControlModifier)) return bas("ust");
    if (tusMu(olay, Qt::Key_Down, Qt::ControlModifier)) return bas("alt");
    if (tusMu(olay, Qt::Key_0, Qt::ControlModifier)) return bas("orta");
    return false;
}

bool frmFoto::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == m_label5 && olay->type() == QEvent::MouseButtonPress) {
        // The grab point within the frame.
        m_tutma = static_cast<QMouseEvent*>(olay)->position().toPoint();
        m_suruklen = true;
        return true;
    }
    if (m_suruklen && olay->type() == QEvent::MouseButtonRelease &&
        (nesne == m_label5 || nesne == m_image1 || nesne == m_picture2)) {
        m_suruklen = false;
        // Mapping the global position into the crop area gives the same coordinates whichever of
        // the three widgets got the release.
        const QPoint birakma = m_picture2->mapFromGlobal(static_cast<QMouseEvent*>(olay)->globalPosition().toPoint());
        // Dropped on the frame, the picture or the crop area: the frame takes the drop point less the grab point.
        if (m_picture2->rect().contains(birakma)) {
            kutuyaYaz(m_txtUst, birakma.y() - m_tutma.y());
            kutuyaYaz(m_txtSol, birakma.x() - m_tutma.x());
        }
        return true;
    }
    // The step text on entry is kept so an emptied step box can be refilled when it loses focus.
    if (olay->type() == QEvent::FocusIn && nesne == m_txtYon) m_yonOnceki = m_txtYon->text();
    if (olay->type() == QEvent::FocusOut) {
        // An emptied box takes back the frame's place, or the step it had.
        if (nesne == m_txtUst && m_txtUst->text().isEmpty()) kutuyaYaz(m_txtUst, m_ust);
        if (nesne == m_txtSol && m_txtSol->text().isEmpty()) kutuyaYaz(m_txtSol, m_sol);
        if (nesne == m_txtYon && m_txtYon->text().isEmpty()) m_txtYon->setText(m_yonOnceki);
    }
    return TusPenceresi::eventFilter(nesne, olay);
}

// ---- The preview ----

frmOnizle::frmOnizle(QWidget* parent) : TusPenceresi(parent) {
    setObjectName(QStringLiteral("frmOnizle"));
    setWindowTitle(QStringLiteral("Resim Önizleme"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    m_picture3 = new QFrame(this);
    m_picture3->setObjectName(QStringLiteral("Picture3"));
    m_image1 = new QLabel(m_picture3);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setScaledContents(true);
    tuslariYakala();
}

// The window is fixed at exactly the frame's size; the scaled label fits a larger piece, such as
// one cut at a ratio above 1, into it.
void frmOnizle::resimKoy(const QImage& resim, const QSize& boyut) {
    m_resim = resim;
    m_picture3->setGeometry(0, 0, boyut.width(), boyut.height());
    m_image1->setGeometry(0, 0, boyut.width(), boyut.height());
    m_image1->setPixmap(QPixmap::fromImage(resim));
    setMinimumSize(boyut);
    setMaximumSize(boyut);
    resize(boyut);
    // Centred on the window that opened it.
    if (QWidget* sahip = QApplication::activeWindow(); sahip && sahip != this)
        move(sahip->geometry().center() - rect().center());
}

bool frmOnizle::tusIsle(QKeyEvent* olay) {
    // Esc closes the preview as rejected.
    if (tusMu(olay, Qt::Key_Escape)) {
        reject();
        return true;
    }
    return false;
}
