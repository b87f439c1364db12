// One key press, one handling: a press met again on its way up through the parents of the control that received it
// counts once, whatever ran in between, and the next press counts again.
#include "core/tekbasis.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A window that counts the key presses its filter meets and the ones it counts as first arrivals; while a press is
// handled it can let events run.
class SayanPencere : public QWidget {
public:
    SayanPencere() : tekBasis(new core::TekBasis(this)) {
        auto* duzen = new QVBoxLayout(this);
        kutu = new QLineEdit(this);
        duzen->addWidget(kutu);
        installEventFilter(this);
        kutu->installEventFilter(this);
    }
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::KeyPress) {
            ++gorulen;
            if (tekBasis->ilkAlici(nesne, olay)) {
                ++islenen;
                if (arada) {
                    auto f = std::move(arada);
                    arada = nullptr;
                    f();
                }
            }
        }
        return QWidget::eventFilter(nesne, olay);
    }

    core::TekBasis* tekBasis;
    QLineEdit* kutu;
    int gorulen = 0;
    int islenen = 0;
    std::function<void()> arada;
};

} // namespace

TEST(TekBasis, APressTravellingUpCountsOnceAndTheNextPressCountsAgain) {
    SayanPencere w;
    w.show();
    w.activateWindow();
    w.kutu->setFocus();
    QApplication::processEvents();
    // F5, which the box does not take, sent to the box directly: met at the box and at the window.
    QTest::keyClick(w.kutu, Qt::Key_F5);
    EXPECT_EQ(w.gorulen, 2);
    EXPECT_EQ(w.islenen, 1);
    QTest::keyClick(w.kutu, Qt::Key_F5);
    EXPECT_EQ(w.gorulen, 4);
    EXPECT_EQ(w.islenen, 2);
    // New presses sent to the window itself, where the last one ended: each is a press of its own, whether its key
    // is another or the same.
    QTest::keyClick(&w, Qt::Key_F10);
    QTest::keyClick(&w, Qt::Key_F10);
    QTest::keyClick(w.kutu, Qt::Key_F10);
    QTest::keyClick(&w, Qt::Key_F10);
    EXPECT_EQ(w.gorulen, 9);
    EXPECT_EQ(w.islenen, 6);
}

TEST(TekBasis, ThroughTheWindowAReleaseAndOtherKeysInBetweenChangeNothing) {
    SayanPencere w;
    w.show();
    w.activateWindow();
    w.kutu->setFocus();
    QApplication::processEvents();
    QWindow* pencere = w.windowHandle();
    // While the first press is handled its release and a whole other keystroke arrive.
    w.arada = [pencere] {
        QTest::keyRelease(pencere, Qt::Key_F5);
        QTest::keyClick(pencere, Qt::Key_F6);
    };
    QTest::keyPress(pencere, Qt::Key_F5);
    EXPECT_EQ(w.gorulen, 4);
    EXPECT_EQ(w.islenen, 2);
    // The next press, through the same way (the same address), counts.
    QTest::keyPress(pencere, Qt::Key_F5);
    QTest::keyRelease(pencere, Qt::Key_F5);
    EXPECT_EQ(w.gorulen, 6);
    EXPECT_EQ(w.islenen, 3);
}
