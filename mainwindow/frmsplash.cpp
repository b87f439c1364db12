/*
 * Builds a fixed splash window centred on the primary screen's free area and moves a small block
 * along a track on a 100 ms timer. A full-size label paints the background and the name, a second
 * label shows the wait message, a dark track lies below it, and the yellow block steps along the
 * track, going back to its start after 42 steps.
 */
#include "mainwindow/frmsplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {
// Twips to pixels, 15 per pixel, rounding down: 10305 by 4620 gives 687 by 308.
constexpr int twip(int t) {
    return t / 15;
}
} // namespace

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(twip(10305), twip(4620));
    // Showing it takes no focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);

    // The full-size picture: the program's name on a calm background.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f5d8a, "
                                         "stop:1 #16324f); color: white;"));
    Image1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Image1->setMargin(40);
    QFont baslik(QStringLiteral("Liberation Sans"), 26, QFont::Bold);
    Image1->setFont(baslik);
    Image1->setText(QStringLiteral("Tarvex Rorovuvav"));

    Label1 = new QLabel(QStringLiteral("Program başlatılıyor. Lütfen Bekleyiniz"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont kalin(QStringLiteral("Liberation Sans"), 12, QFont::Bold);
    Label1->setFont(kalin);
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(0, twip(2700), width(), twip(400));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry((width() - twip(4170)) / 2, twip(3360), twip(4170), twip(255));
    Image2->setStyleSheet(QStringLiteral("background: #0d2236; border: 1px solid #7fa7cf;"));

    bar = new QLabel(this);
    bar->setObjectName(QStringLiteral("bar"));
    bar->setStyleSheet(QStringLiteral("background: #f0c040;"));
    // The block is 6 by 11 px, 6 px in from the left end of the 17 px high track and centred in
    // its height.
    bar->setGeometry(Image2->x() + twip(100), Image2->y() + (Image2->height() - twip(165)) / 2, twip(90), twip(165));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1->start();

    if (QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QRect alan = ekran->availableGeometry();
        move(alan.center() - rect().center());
    }
}

void frmSplash::Timer1_Timer() {
    // Steps 0 to 41 place the block, and 42 wraps to 0: step 41 puts it 246 px past step 0, its
    // right edge 258 px into the 278 px track.
    if (m_adim >= 42) m_adim = 0;
    bar->move(m_adim * bar->width() + Image2->x() + twip(100) + twip(10), bar->y());
    ++m_adim;
}
