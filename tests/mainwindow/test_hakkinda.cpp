/*
 * Tests the about window against an installation on a temporary home. Each test gets the window by
 * name from core::Pencereler, and the same instance is returned on every call. The tests cover its
 * layout and texts, the keys that close it, the maker's link and the version-information button. A
 * platform::UiKaydedici records what the window asks the platform to do, so a link click or a
 * message box becomes a recorded request instead of a real action. TearDown resets the window
 * registry and the installation so the next test starts without that window.
 */
#include "core/installation.h"
#include "core/pencereler.h"
#include "mainwindow/frmnews.h"
#include "mainwindow/guncelleme.h"
#include "mainwindow/hakkinda.h"
#include "platform/ui/uikaydedici.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class Hakkinda : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_ev.isValid());
        core::Installation::init(m_ev.path());
        // Runs before each test, so the about window can be found by the name that pencere() asks
        // for.
        anapencere::guncellemePencereleriniKaydet();
    }
    void TearDown() override {
        core::Pencereler::sifirla();
        core::Installation::reset();
    }
    // The registry keeps one instance, so repeated calls return the same window (checked in the
    // first test); changes made in one step carry into the next.
    hakkinda* pencere() { return core::Pencereler::pencere<hakkinda>(QStringLiteral("hakkinda")); }
    // Finds a child by its object name, searching nested children too; it returns null when no
    // child of that type has the name.
    template <typename T> static T* bul(QWidget* w, const char* ad) {
        return w->findChild<T*>(QString::fromLatin1(ad));
    }

private:
    QTemporaryDir m_ev;
};

} // namespace

TEST_F(Hakkinda, ShowsTheVersionTheMakerAndItsThreeButtons) {
    hakkinda* w = pencere();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w, pencere()) << "one instance per process";
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tarvex Rorovuvav Hakkında"));
    // Minimum, maximum and current size all match, so the window cannot be resized.
    EXPECT_EQ(w->size(), w->minimumSize());
    EXPECT_EQ(w->size(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w->isModal());

    ASSERT_NE(bul<QLabel>(w, "Image1"), nullptr);
    EXPECT_FALSE(bul<QLabel>(w, "Image1")->pixmap().isNull());
    EXPECT_EQ(bul<QLabel>(w, "lblversion")->text(), anapencere::calisanSurum());
    EXPECT_EQ(bul<QLabel>(w, "Label2")->text(), core::Installation::makerUrl());
    EXPECT_EQ(bul<QLabel>(w, "Label2")->cursor().shape(), Qt::PointingHandCursor);
    ASSERT_NE(bul<QFrame>(w, "Line1"), nullptr);
    EXPECT_EQ(bul<QPushButton>(w, "btnUpdate")->text(), QStringLiteral("Şimdi Güncelle"));
    EXPECT_EQ(bul<QPushButton>(w, "Command2")->text(), QStringLiteral("Versiyon Bilgisi..."));
    EXPECT_EQ(bul<QPushButton>(w, "Command1")->text(), QStringLiteral("Kapat [ESC]"));
    EXPECT_TRUE(bul<QPushButton>(w, "Command1")->isDefault());

    // Nothing overlaps the buttons, and every button and label lies inside the window.
    for (const char* ad : {"btnUpdate", "Command2", "Command1", "Label2", "lblversion"}) {
        QWidget* c = bul<QWidget>(w, ad);
        EXPECT_TRUE(w->rect().contains(c->geometry())) << ad;
    }
    EXPECT_FALSE(bul<QWidget>(w, "btnUpdate")->geometry().intersects(bul<QWidget>(w, "Command2")->geometry()));
    EXPECT_FALSE(bul<QWidget>(w, "Command2")->geometry().intersects(bul<QWidget>(w, "Command1")->geometry()));

    // A screenshot is saved only when this variable names a folder; without it the test takes no
    // picture.
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (!klasor.isEmpty()) {
        QDir().mkpath(klasor);
        EXPECT_TRUE(w->grab().save(klasor + QStringLiteral("/hakkinda.png")));
    }
    w->close();
}

TEST_F(Hakkinda, EscapeAndEnterCloseTheWindow) {
    // The same registered window is reopened for each key, so it has to become visible again after
    // the previous key closed it.
    for (Qt::Key tus : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        hakkinda* w = pencere();
        w->open();
        ASSERT_TRUE(w->isVisible());
        platform::UiKaydedici ui;
        QTest::keyClick(w, tus);
        EXPECT_FALSE(w->isVisible()) << tus;
        // The recorder exists only from here on, so a zero count means closing the window showed
        // no box and opened nothing.
        EXPECT_EQ(ui.count(), 0) << "closing checks nothing";
    }
}

TEST_F(Hakkinda, TheMakersAddressOpensInTheBrowser) {
    hakkinda* w = pencere();
    w->show();
    platform::UiKaydedici ui;
    QLabel* link = bul<QLabel>(w, "Label2");
    // A right click must not open anything; only the left click asks for the maker's address.
    QTest::mouseClick(link, Qt::RightButton);
    EXPECT_EQ(ui.count(), 0);
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().kind, platform::Ui::Kind::OpenUrl);
    EXPECT_EQ(ui.last().target, core::Installation::makerUrl());
    w->close();
}

TEST_F(Hakkinda, VersionInformationShowsTheWhatsNewWindowModally) {
    hakkinda* w = pencere();
    w->show();
    bool gorundu = false;
    bool modal = false;
    // A zero-delay timer fires only once the event loop runs. If the click opens the news window
    // modally, that happens inside the click, so this lambda records the window's state and
    // rejects it, which lets the click return.
    QTimer::singleShot(0, [&] {
        auto* news = qobject_cast<frmNews*>(core::Pencereler::varsa(QStringLiteral("frmNews")));
        if (!news) return;
        gorundu = news->isVisible();
        modal = news->isModal();
        news->reject();
    });
    QTest::mouseClick(bul<QPushButton>(w, "Command2"), Qt::LeftButton);
    EXPECT_TRUE(gorundu);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(w->isVisible()) << "the about window stays open";
    w->close();
}
