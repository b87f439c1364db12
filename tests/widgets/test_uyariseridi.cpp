/*
 * Checks the blinking warning strip. The first constructor gives it fixed object names and a 750
 * ms timer. hataac sets the text and starts a blink whose first timer tick shows the strip, and
 * each later tick flips it. hatakapat stops the blink and keeps the strip hidden. The second
 * constructor takes a name, a timer name, an interval and a fixed text drawn bold and red. A
 * screenshot of the shown strip is saved through ekranGoruntusuKaydet.
 */
#include "ekrangoruntusu.h"
#include "widgets/uyariseridi.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using widgets::uyariSeridi;

TEST(UyariSeridi, BlinksFromHataacUntilHatakapat) {
    QWidget w;
    auto* duzen = new QVBoxLayout(&w);
    duzen->addStretch();
    // The stretch added first pushes the strip to the bottom of the 500x120 window for the
    // screenshot.
    auto* s = new uyariSeridi(&w);
    duzen->addWidget(s);
    w.resize(500, 120);
    w.show();
    EXPECT_EQ(s->objectName(), "tarVexErr");
    EXPECT_EQ(s->zamanlayici()->objectName(), "tarVexErrTimer");
    EXPECT_EQ(s->zamanlayici()->interval(), 750);
    EXPECT_EQ(s->mesaj()->objectName(), "tarVexErrlblHatamsg");
    EXPECT_EQ(s->simge()->objectName(), "Image1");
    EXPECT_TRUE(s->isHidden());
    EXPECT_FALSE(s->yanipSoniyor());

    // Opened: still hidden until the first tick, then it flips at every tick.
    s->hataac(QStringLiteral("Kitabın Barkod Numarasını Giriniz"));
    EXPECT_EQ(s->mesaj()->text(), "Kitabın Barkod Numarasını Giriniz");
    EXPECT_TRUE(s->yanipSoniyor());
    EXPECT_TRUE(s->isHidden());
    // The spy is made after hataac, so it sees only ticks from here on; with a 750 ms interval the
    // first timeout comes well inside the 2000 ms wait.
    QSignalSpy tik(s->zamanlayici(), &QTimer::timeout);
    ASSERT_TRUE(tik.wait(2000));
    EXPECT_FALSE(s->isHidden());
    ekranGoruntusuKaydet(w, QStringLiteral("uyariSeridi"));
    // The time left to the next tick is kept so the second hataac can be shown not to restart the
    // timer, since a restart would put remainingTime back near 750, above this value.
    const int kalanSure = s->zamanlayici()->remainingTime();

    // A second message replaces the text and keeps the one rhythm.
    s->hataac(QStringLiteral("İkinci"));
    EXPECT_EQ(s->mesaj()->text(), "İkinci");
    EXPECT_LE(s->zamanlayici()->remainingTime(), kalanSure);
    ASSERT_TRUE(tik.wait(2000));
    // The tick after the second message hides the strip, so the flip goes on from the state the
    // first message left.
    EXPECT_TRUE(s->isHidden());

    s->hatakapat();
    EXPECT_FALSE(s->yanipSoniyor());
    EXPECT_TRUE(s->isHidden());
    s->hatakapat(); // harmless when off
    EXPECT_TRUE(s->isHidden());

    // Opened and at once closed: the message is never shown.
    s->hataac(QStringLiteral("x"));
    s->hatakapat();
    // A 900 ms wait covers more than one 750 ms interval, so seeing no timeout in it shows that
    // hatakapat stopped the timer before its first tick.
    EXPECT_FALSE(tik.wait(900));
    EXPECT_TRUE(s->isHidden());
}

TEST(UyariSeridi, OtherWindowsStripHasItsFixedRedMessage) {
    QWidget w;
    uyariSeridi s(&w, QStringLiteral("lblUyari"), QStringLiteral("Timer1"), 500, QStringLiteral("Kayıt bulunamadı"));
    EXPECT_EQ(s.objectName(), "lblUyari");
    EXPECT_EQ(s.zamanlayici()->objectName(), "Timer1");
    EXPECT_EQ(s.zamanlayici()->interval(), 500);
    EXPECT_EQ(s.mesaj()->text(), "Kayıt bulunamadı");
    EXPECT_TRUE(s.mesaj()->font().bold());
    EXPECT_EQ(s.mesaj()->palette().color(QPalette::WindowText), QColor(Qt::red));
}
