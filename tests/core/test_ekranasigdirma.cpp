// Windows larger than the screen open inside it, centred, their contents in a scroll area; windows that fit stay
// as they are unless they stand partly off the screen.
#include "core/ekranasigdirma.h"
#include "core/pencereler.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

const QRect laptop(0, 0, 1366, 768);
const QMargins cerceve(4, 32, 4, 4);

QRect disCerceve(const QWidget* w) {
    return QRect(w->pos(), w->size()).marginsAdded(QMargins(0, 0, cerceve.left() + cerceve.right(),
                                                            cerceve.top() + cerceve.bottom()));
}

// A dialog of a given size with a layout whose least size is that size.
QWidget* duzenliPencere(const QSize& boyut) {
    auto* w = new QDialog;
    auto* d = new QVBoxLayout(w);
    auto* icerik = new QLabel(QStringLiteral("İçerik"));
    icerik->setObjectName(QStringLiteral("icerik"));
    icerik->setMinimumSize(boyut - QSize(22, 22));
    d->addWidget(icerik);
    d->addWidget(new QPushButton(QStringLiteral("Kapat")));
    w->resize(boyut);
    return w;
}

// A window whose controls stand by position, without a layout.
QWidget* yerliPencere(const QSize& boyut) {
    auto* w = new QWidget;
    w->setFixedSize(boyut);
    auto* icerik = new QLabel(QStringLiteral("İçerik"), w);
    icerik->setObjectName(QStringLiteral("icerik"));
    icerik->setGeometry(10, boyut.height() - 40, 100, 20);
    return w;
}

QWidget* anaPencere(const QSize& boyut) {
    auto* w = new QMainWindow;
    auto* orta = new QWidget;
    auto* icerik = new QLabel(QStringLiteral("İçerik"), orta);
    icerik->setObjectName(QStringLiteral("icerik"));
    (new QVBoxLayout(orta))->addWidget(icerik);
    orta->setMinimumSize(boyut);
    w->setCentralWidget(orta);
    w->resize(boyut);
    return w;
}

} // namespace

TEST(EkranaSigdirma, AWindowTooLargeOpensCentredInsideWithItsContentsInAScrollArea) {
    struct Durum {
        const char* ad;
        std::function<QWidget*(const QSize&)> yap;
        QSize boyut;
        QPoint yer;
        bool sarilir;
        Qt::Orientation kesilen = Qt::Vertical; // the one direction a wrapped window scrolls in
    };
    const Durum durumlar[] = {
        {"düzenli, çok uzun", duzenliPencere, QSize(810, 800), QPoint(0, 0), true},
        {"konumlu, çok uzun", yerliPencere, QSize(1000, 760), QPoint(0, 0), true},
        {"ana pencere, çok geniş", anaPencere, QSize(1500, 600), QPoint(0, 0), true, Qt::Horizontal},
        {"sığar", duzenliPencere, QSize(600, 400), QPoint(100, 50), false},
        {"sığar ama dışarıda", duzenliPencere, QSize(600, 400), QPoint(1000, 600), false},
        {"sığar ama solda dışarıda", yerliPencere, QSize(600, 400), QPoint(-300, -20), false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        std::unique_ptr<QWidget> w(d.yap(d.boyut));
        w->move(d.yer);
        auto* icerik = w->findChild<QLabel*>(QStringLiteral("icerik"));
        EXPECT_EQ(core::ekranaSigdir(w.get(), laptop, cerceve), d.sarilir);
        w->show();
        EXPECT_TRUE(laptop.contains(disCerceve(w.get())))
            << w->x() << "," << w->y() << " " << w->width() << "x" << w->height();
        auto* kaydirma = w->findChild<QScrollArea*>();
        EXPECT_EQ(kaydirma != nullptr, d.sarilir);
        // Nothing is lost: the contents are still the window's, inside the scroll area when there is one.
        ASSERT_NE(icerik, nullptr);
        EXPECT_TRUE(w->isAncestorOf(icerik));
        EXPECT_TRUE(icerik->isVisible());
        if (kaydirma != nullptr) {
            EXPECT_TRUE(kaydirma->widget()->isAncestorOf(icerik));
            // Centred, as large as the screen allows, and the contents keep their own size (they scroll).
            EXPECT_LE(std::abs(disCerceve(w.get()).center().x() - laptop.center().x()), 1);
            EXPECT_LE(std::abs(disCerceve(w.get()).center().y() - laptop.center().y()), 1);
            QCoreApplication::processEvents();
            // It scrolls only the way it was cut: the other way has room for the scroll bar.
            const bool dikey = d.kesilen == Qt::Vertical;
            EXPECT_GT((dikey ? kaydirma->verticalScrollBar() : kaydirma->horizontalScrollBar())->maximum(), 0);
            EXPECT_EQ((dikey ? kaydirma->horizontalScrollBar() : kaydirma->verticalScrollBar())->maximum(), 0);
            // A second fit leaves it as it is.
            const QRect once = w->geometry();
            EXPECT_FALSE(core::ekranaSigdir(w.get(), laptop, cerceve));
            EXPECT_EQ(w->geometry(), once);
        } else if (d.yer == QPoint(100, 50)) {
            EXPECT_EQ(w->pos(), d.yer) << "a window that fits stays where it was put";
        }
    }
}

TEST(EkranaSigdirma, TheRegistryFitsEveryWindowItCreatesToItsScreen) {
    core::Pencereler::sifirla();
    core::Pencereler::kaydet(QStringLiteral("frmBuyuk"), [] { return duzenliPencere(QSize(810, 2000)); });
    QWidget* w = core::Pencereler::pencere(QStringLiteral("frmBuyuk"));
    w->show();
    const QRect alan = w->screen()->availableGeometry();
    EXPECT_TRUE(alan.contains(w->frameGeometry()));
    EXPECT_GT(w->frameGeometry().height(), alan.height() - 40) << "as tall as the screen allows";
    EXPECT_NE(w->findChild<QScrollArea*>(), nullptr);
    core::Pencereler::sifirla();
}
