/*
 * Checks AMClock from its maths up to its picture. pointerAngle and clockPoint convert between
 * points on the face and clock angles, setClockTime turns a time text into hand angles and shown
 * text, and mouse presses and drags turn angles back into a time that carries over twelve. The
 * Saat fixture gives a clock of radius 100, and its helpers send mouse events at a clock angle and
 * a distance from the centre, so tests speak in angles. The other tests cover the MouseDown,
 * KeyDown and change signals, the square size, properties written and read by name, and a rendered
 * picture.
 */
#include "mainwindow/amclock.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A clock of 200 pixels (R = 100) on a shown parent, so resizing takes effect at once.
class Saat : public ::testing::Test {
protected:
    void SetUp() override {
        clock = new AMClock(&m_parent);
        m_parent.resize(260, 260);
        m_parent.show();
        clock->resize(200, 200);
        // Every helper distance below assumes this radius: 40 falls inside the hour-hand circle
        // and 80 on the minute ring.
        ASSERT_DOUBLE_EQ(clock->radius(), 100.0);
    }

    // A mouse event at a clock angle and a distance from the centre.
    void fare(QEvent::Type type, double angle, double distance, Qt::MouseButton button = Qt::LeftButton,
              Qt::MouseButtons held = Qt::LeftButton) {
        // Angles count clockwise from twelve, as the maths test shows: 0 points up and 90 to the
        // right.
        const QPointF at = clock->clockPoint(angle, distance);
        QMouseEvent event(type, at, clock->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(clock, &event);
    }
    void basHour(double angle) { fare(QEvent::MouseButtonPress, angle, 40); }   // inside the hour-hand circle
    void basMinute(double angle) { fare(QEvent::MouseButtonPress, angle, 80); } // on the minute ring
    // A drag is a move with no button changing while the left one stays held; a move with nothing
    // held is tested to change nothing.
    void surukleMinute(double angle) { fare(QEvent::MouseMove, angle, 80, Qt::NoButton, Qt::LeftButton); }

    AMClock* clock = nullptr;

private:
    QWidget m_parent;
};

} // namespace

// pointerAngle gives whole degrees clockwise from twelve on a face of radius R: (150, 50) lies 50
// right and 50 up of the centre, so 45; (199, 99) is a hair above the right and gives 89; the
// centre itself answers 90.
TEST(AMClockMaths, PointerAnglesAndPointsOnTheFace) {
    const double R = 100;
    struct Durum {
        double x, y;
        int angle;
    } durumlar[] = {
        {100, 20, 0},    {180, 100, 90}, {100, 180, 180}, {20, 100, 270}, {150, 50, 45},
        {150, 150, 135}, {50, 150, 225}, {50, 50, 315},   {100, 100, 90}, {199, 99, 89},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(AMClock::pointerAngle(d.x, d.y, R), d.angle) << d.x << "," << d.y;

    AMClock c;
    c.resize(100, 100); // hidden: the face keeps its first size until it is shown
    const double r = c.radius();
    // clockPoint(0, 10) lies 10 straight up from the centre (r, r), and clockPoint(90, 10) lies 10
    // to its right.
    EXPECT_NEAR(c.clockPoint(0, 10).x(), r, 1e-9);
    EXPECT_NEAR(c.clockPoint(0, 10).y(), r - 10, 1e-9);
    EXPECT_NEAR(c.clockPoint(90, 10).x(), r + 10, 1e-9);
    EXPECT_NEAR(c.clockPoint(90, 10).y(), r, 1e-9);
    EXPECT_NEAR(c.clockPoint(180, 10).y(), r + 10, 1e-9);
}

// handPolygon(length, width, angle) lists tip, one side, tail and the other side around the centre
// (100, 100); the two extra arguments shift every corner, so (1, 1) moves the tip from (170, 100)
// to (171, 101), and (-1, -1) at angle 0 moves (100, 30) to (99, 29).
TEST_F(Saat, PolygonHandCornersAreTipSidesAndTail) {
    // At three o'clock: tip to the right, sides up and down, tail twice the width to the left.
    const QPolygon hand = clock->handPolygon(70, 9, 90);
    ASSERT_EQ(hand.size(), 4);
    EXPECT_EQ(hand[0], QPoint(170, 100));
    EXPECT_EQ(hand[1], QPoint(100, 109));
    EXPECT_EQ(hand[2], QPoint(82, 100));
    EXPECT_EQ(hand[3], QPoint(100, 91));
    EXPECT_EQ(clock->handPolygon(70, 9, 90, 1, 1)[0], QPoint(171, 101));
    EXPECT_EQ(clock->handPolygon(70, 9, 0, -1, -1)[0], QPoint(99, 29));
}

// One setClockTime emits change once. The hour hand turns 30 degrees per hour on a twelve-hour
// face: 15.5 hours is 3.5 on the face, times 30 is 105; the minute hand turns 6 degrees per
// minute, so 30 minutes give 180.
TEST_F(Saat, ClockTimeSetsTheHandsAndTheText) {
    QSignalSpy degisti(clock, &AMClock::change);
    clock->setClockTime(QStringLiteral("15:30:00"));
    EXPECT_EQ(degisti.count(), 1);
    EXPECT_FLOAT_EQ(clock->hour(), 15.5f);
    EXPECT_DOUBLE_EQ(clock->hourHandAngle(), 105.0) << "halfway between 3 and 4";
    EXPECT_DOUBLE_EQ(clock->minuteHandAngle(), 180.0) << "on 6";
    EXPECT_EQ(clock->shownTime(), QStringLiteral("15:30:00"));
    // shownTime drops the seconds when the second hand is off and is empty when the time is not
    // shown.
    clock->setSecondHand(false);
    EXPECT_EQ(clock->shownTime(), QStringLiteral("15:30"));
    clock->setShowTime(false);
    EXPECT_EQ(clock->shownTime(), QString());

    struct Durum {
        const char* verilen;
        const char* metin;
        double saatAcisi, dakikaAcisi, saniyeAcisi;
    } durumlar[] = {
        {"00:00:00", "00:00:00", 0, 0, 0},
        {"12:00:00", "12:00:00", 0, 0, 0},
        {"09:45:30", "09:45:30", 292.5, 270, 180},
        {"23:59:59", "23:59:59", 359.5, 354, 354},
        {"12:34:56789", "12:34:56", 17, 204, 336}, // cut to eight characters
        {"1:2", "01:00:00", 30, 0, 0},             // padded with blanks: only the hour is there
        {"ab:cd:ef", "00:00:00", 0, 0, 0},
    };
    // Hour and minute hands ignore the smaller units: 09:45:30 gives 9.75 times 30 = 292.5 and 45
    // times 6 = 270, and 23:59:59 gives 11 and 59/60 hours times 30 = 359.5; a part that does not
    // parse counts as zero.
    for (const Durum& d : durumlar) {
        clock->setClockTime(QString::fromLatin1(d.verilen));
        EXPECT_EQ(clock->ClockTime(), QString::fromLatin1(d.metin)) << d.verilen;
        EXPECT_NEAR(clock->hourHandAngle(), d.saatAcisi, 1e-3) << d.verilen;
        EXPECT_NEAR(clock->minuteHandAngle(), d.dakikaAcisi, 1e-3) << d.verilen;
        EXPECT_NEAR(clock->secondHandAngle(), d.saniyeAcisi, 1e-3) << d.verilen;
    }
}

// With no labels the minute hand is 0.9 of the radius and the hour hand 0.7; minute labels take
// 0.1 off both.
TEST_F(Saat, HandLengthsFollowTheLabels) {
    EXPECT_NEAR(clock->minuteHandFactor(), 0.9, 1e-9);
    EXPECT_NEAR(clock->hourHandFactor(), 0.7, 1e-9);
    clock->setMinuteLabels(true);
    EXPECT_NEAR(clock->minuteHandFactor(), 0.8, 1e-9);
    EXPECT_NEAR(clock->hourHandFactor(), 0.6, 1e-9);

    // Hour labels show only at the next drawing of the face.
    clock->setHourLabels(true);
    clock->setColorHourLables(Qt::red);
    EXPECT_NEAR(clock->hourHandFactor(), 0.6, 1e-9);
    // After setViewClock the hour labels count too and take another 0.1 off the hour hand only;
    // dropping the minute labels then leaves 0.7 minus 0.1.
    clock->setViewClock(1);
    EXPECT_NEAR(clock->minuteHandFactor(), 0.8, 1e-9);
    EXPECT_NEAR(clock->hourHandFactor(), 0.5, 1e-9);
    clock->setMinuteLabels(false);
    EXPECT_NEAR(clock->hourHandFactor(), 0.6, 1e-9);
}

// A press inside the hour circle sets the hour from the angle, 30 degrees an hour with the rest as
// minutes, so 45 degrees is 01:30, and the seconds become zero. The half of the day is kept unless
// the press crosses twelve from the previous hour, which moves it to the other half.
TEST_F(Saat, PressingTheHourHandSwitchesBetweenMorningAndAfternoonAtTwelve) {
    QSignalSpy degisti(clock, &AMClock::change);
    basHour(90);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("03:00:00"));
    EXPECT_EQ(degisti.count(), 1);
    basHour(45);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("01:30:00"));
    basHour(91);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("03:02:00")) << "one degree is two minutes";

    // From one o'clock back over twelve to eleven: the evening before.
    basHour(0);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("00:00:00"));
    basHour(330);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("23:00:00"));
    // An afternoon hour stays in the afternoon: three o'clock is now 15:00.
    basHour(90);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("15:00:00"));
    // Forward from eleven at night over twelve: midnight.
    basHour(330);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("23:00:00"));
    basHour(5);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("00:10:00"));
    // Forward from eleven in the morning over twelve: noon.
    basHour(240);
    basHour(330);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("11:00:00"));
    basHour(15);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("12:30:00"));
    basHour(330);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("11:00:00")) << "back over noon: the morning";
    EXPECT_FLOAT_EQ(clock->second(), 0.0f);
}

// A press on the minute ring sets the minutes at 6 degrees each, 180 giving 30; a drag over
// twelve, even one jumping straight from 348 to 12 degrees, adds an hour, and going back over it
// takes the hour off again.
TEST_F(Saat, DraggingTheMinuteHandPastTwelveMovesTheHour) {
    basMinute(180);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("00:30:00"));
    surukleMinute(348);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("00:58:00"));
    surukleMinute(354);
    surukleMinute(0);
    surukleMinute(12);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("01:02:00"));
    surukleMinute(348);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("00:58:00"));
    surukleMinute(12);
    surukleMinute(348);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("00:58:00"));
    // Back past midnight, and forward again.
    surukleMinute(90);
    surukleMinute(12);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("00:02:00"));
    // Back over twelve from 00:02 wraps to 23:58, and forward again gives 00:02.
    surukleMinute(348);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("23:58:00"));
    surukleMinute(12);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("00:02:00"));

    // A move without a button held changes nothing.
    fare(QEvent::MouseMove, 180, 80, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("00:02:00"));
}

TEST_F(Saat, TheFirstMouseSettingCountsThePreviousMinuteAsZero) {
    // Nothing was set with the mouse yet: a press at 58 minutes counts as going back past twelve.
    basMinute(348);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("23:58:00"));
}

// MouseDown is emitted before a press changes anything, so both handler calls read 10:10:10. The
// right press is reported as 2 and the left press that follows as 1; the right press neither sets
// a time nor emits change.
TEST_F(Saat, MouseDownComesFirstAndTheRightButtonOnlyReportsIt) {
    clock->setClockTime(QStringLiteral("10:10:10"));
    QList<QString> oncekiZaman;
    QList<int> dugmeler;
    QObject::connect(clock, &AMClock::MouseDown, [&](int button, int, float, float) {
        dugmeler.append(button);
        oncekiZaman.append(clock->ClockTime());
    });
    QSignalSpy degisti(clock, &AMClock::change);
    fare(QEvent::MouseButtonPress, 90, 40, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("10:10:10"));
    EXPECT_EQ(degisti.count(), 0);
    fare(QEvent::MouseButtonPress, 90, 40, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("03:00:00"));
    EXPECT_EQ(dugmeler, (QList<int>{2, 1}));
    EXPECT_EQ(oncekiZaman, (QList<QString>{QStringLiteral("10:10:10"), QStringLiteral("10:10:10")}));
}

// keyClick with Shift held first presses Shift on its own, so three KeyDown signals arrive; the
// second argument is 1 for the key typed with Shift held and 0 for F2.
TEST_F(Saat, KeyDownReportsTheKeyAndChangesNothing) {
    clock->setClockTime(QStringLiteral("08:00:00"));
    QSignalSpy tus(clock, &AMClock::KeyDown);
    QTest::keyClick(clock, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyClick(clock, Qt::Key_F2);
    ASSERT_EQ(tus.count(), 3); // Shift itself, then Shift+A, then F2
    EXPECT_EQ(tus[0][0].toInt(), 16);
    EXPECT_EQ(tus[1][0].toInt(), 65);
    EXPECT_EQ(tus[1][1].toInt(), 1);
    EXPECT_EQ(tus[2][0].toInt(), 113);
    EXPECT_EQ(tus[2][1].toInt(), 0);
    EXPECT_EQ(clock->ClockTime(), QStringLiteral("08:00:00"));
}

TEST_F(Saat, StaysSquare) {
    clock->resize(200, 120);
    // A 200 by 120 resize keeps the smaller side for both, so the radius is half of 120.
    EXPECT_EQ(clock->size(), QSize(120, 120));
    EXPECT_DOUBLE_EQ(clock->radius(), 60.0);
}

TEST_F(Saat, PropertiesAreSavedAndReadBackByName) {
    QSignalSpy degisen(clock, &AMClock::PropertyChanged);
    clock->setViewHand(2);
    clock->setMinuteLabels(true);
    clock->setColorSecondHand(Qt::red);
    clock->setClockTime(QStringLiteral("07:15:00"));
    clock->setEnabled(false);
    // Each of the five setters, setEnabled included, emits PropertyChanged once with the
    // property's name.
    EXPECT_EQ(degisen.count(), 5);
    EXPECT_EQ(degisen[0][0].toString(), QStringLiteral("ViewHand"));

    QVariantMap torba;
    clock->WriteProperties(torba);
    EXPECT_EQ(torba.value(QStringLiteral("ClockTime")).toString(), QStringLiteral("07:15:00"));
    // WriteProperties fills the map with 14 entries keyed by property name, with ClockTime kept as
    // its text.
    EXPECT_EQ(torba.size(), 14);

    AMClock yeni;
    yeni.ReadProperties(torba);
    EXPECT_EQ(yeni.ViewHand(), 2);
    EXPECT_TRUE(yeni.MinuteLabels());
    EXPECT_EQ(yeni.ColorSecondHand(), QColor(Qt::red));
    EXPECT_EQ(yeni.ClockTime(), QStringLiteral("07:15:00"));
    EXPECT_FALSE(yeni.Enabled());

    // Missing properties take their defaults.
    AMClock bos;
    bos.ReadProperties({});
    EXPECT_TRUE(bos.Enabled());
    EXPECT_TRUE(bos.ShowTime());
    EXPECT_TRUE(bos.SecondHand());
    EXPECT_EQ(bos.ClockTime(), QStringLiteral("00:00:00"));
    EXPECT_EQ(bos.ViewClock(), 0);
    EXPECT_EQ(bos.ViewHand(), 0);
    EXPECT_FALSE(bos.MinuteLabels());
    EXPECT_FALSE(bos.HourLabels());
    EXPECT_EQ(bos.ColorHourLables(), QColor(Qt::white));
    EXPECT_EQ(bos.ColorMinuteLables(), QColor(Qt::white));
    EXPECT_EQ(bos.ColorMinutePoints(), QColor(Qt::black));
    EXPECT_EQ(bos.ColorHourPoints(), QColor(Qt::white));
    EXPECT_EQ(bos.ColorSecondHand(), QColor(Qt::black));
}

// Three clocks with different hand, face and label settings side by side; each is fixed at 160
// pixels, so its radius is 80 once the panel is shown.
TEST(AMClockPicture, ThreeKindsOfHands) {
    QWidget panel;
    auto* satir = new QHBoxLayout(&panel);
    const struct {
        int viewHand, viewClock;
        bool minuteLabels, hourLabels;
        const char* time;
    } turler[] = {{0, 0, false, false, "10:10:30"}, {1, 1, true, false, "15:30:00"}, {2, 1, true, true, "07:42:15"}};
    QList<AMClock*> saatler;
    for (const auto& t : turler) {
        auto* c = new AMClock(&panel);
        c->setFixedSize(160, 160);
        c->setHourLabels(t.hourLabels);
        c->setColorHourLables(Qt::darkBlue);
        c->setColorMinuteLables(Qt::darkRed);
        c->setMinuteLabels(t.minuteLabels);
        c->setViewClock(t.viewClock);
        c->setViewHand(t.viewHand);
        c->setClockTime(QString::fromLatin1(t.time));
        satir->addWidget(c);
        saatler.append(c);
    }
    panel.show();
    for (AMClock* c : saatler)
        EXPECT_DOUBLE_EQ(c->radius(), 80.0);
    const QImage resim = panel.grab().toImage();
    // The hour hand of 10:10 is drawn dark grey a little left of the centre, towards ten o'clock.
    const QPointF ucu = saatler[0]->mapTo(&panel, saatler[0]->clockPoint(saatler[0]->hourHandAngle(), 30).toPoint());
    EXPECT_EQ(resim.pixelColor(ucu.toPoint()), QColor(0x80, 0x80, 0x80));
    // The picture is saved only when the environment names a folder; otherwise the test ends after
    // the pixel check.
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (!klasor.isEmpty()) {
        QDir().mkpath(klasor);
        EXPECT_TRUE(resim.save(klasor + QStringLiteral("/AMClock.png")));
    }
}
