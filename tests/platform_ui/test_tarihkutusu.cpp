// A date box with a calendar is a drop-down to the keyboard: Alt+Down opens its calendar, Alt+Up and Alt+Down never
// step the date, and the plain arrows still do. Keys go through the window, as the keyboard sends them.
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialog>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class TarihKutusu : public ::testing::Test {
protected:
    void SetUp() override {
        auto* duzen = new QVBoxLayout(&pencere);
        kutu = new QDateEdit(QDate(2026, 12, 15), &pencere);
        kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        kutu->setCalendarPopup(true);
        duzen->addWidget(kutu);
        duzen->addWidget(new QDateEdit(&pencere));
        pencere.show();
        pencere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
        kutu->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), kutu);
    }
    void TearDown() override {
        if (QWidget* acik = QApplication::activePopupWidget()) acik->close();
    }
    void bas(Qt::Key tus, Qt::KeyboardModifiers d = Qt::NoModifier) { QTest::keyClick(pencere.windowHandle(), tus, d); }

    QDialog pencere;
    QDateEdit* kutu = nullptr;
};

} // namespace

TEST_F(TarihKutusu, AltDownOpensTheCalendarAndNeitherAltArrowStepsTheDate) {
    bas(Qt::Key_Down, Qt::AltModifier);
    QWidget* acik = QApplication::activePopupWidget();
    ASSERT_NE(acik, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(acik));
    auto* takvim = acik->findChild<QCalendarWidget*>();
    ASSERT_NE(takvim, nullptr);
    EXPECT_EQ(takvim->selectedDate(), QDate(2026, 12, 15));
    EXPECT_EQ(takvim->locale().language(), QLocale::Turkish);
    EXPECT_EQ(kutu->date(), QDate(2026, 12, 15));
    // Esc in the calendar closes it alone and keeps the date.
    QTest::keyClick(acik->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(pencere.isVisible());
    EXPECT_EQ(kutu->date(), QDate(2026, 12, 15));

    // Alt+Up, and the keypad's arrows with Alt, step nothing either.
    bas(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(kutu->date(), QDate(2026, 12, 15));
    bas(Qt::Key_Up, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_EQ(kutu->date(), QDate(2026, 12, 15));
    bas(Qt::Key_Down, Qt::AltModifier | Qt::KeypadModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(kutu->date(), QDate(2026, 12, 15));

    // The plain arrows step the part of the date the cursor is in (the day, at the start).
    kutu->setCurrentSection(QDateTimeEdit::DaySection);
    bas(Qt::Key_Down);
    EXPECT_EQ(kutu->date(), QDate(2026, 12, 14));
    bas(Qt::Key_Up);
    EXPECT_EQ(kutu->date(), QDate(2026, 12, 15));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(TarihKutusu, AReadOnlyDateBoxOpensNothingAndKeepsItsDate) {
    kutu->setReadOnly(true);
    bas(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(kutu->date(), QDate(2026, 12, 15));
}
