// A date box with a calendar is a drop-down to the keyboard: Alt+Down opens its calendar, Alt+Up and Alt+Down never
// step the date, and the plain arrows still do. A day date is typed as people write it. Keys and clicks go through
// the window, as the keyboard and the mouse send them.
#include "platform/clock/clock.h"
#include "support/laptopresmi.h"
#include "support/pencereyeyaz.h"
#include "support/tarihyazimi.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class TarihKutusu : public ::testing::Test {
protected:
    void SetUp() override {
        auto* duzen = new QVBoxLayout(&pencere);
        once = new QLineEdit(&pencere);
        duzen->addWidget(once);
        kutu = new QDateEdit(QDate(2026, 12, 15), &pencere);
        kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        kutu->setCalendarPopup(true);
        duzen->addWidget(kutu);
        sonra = new QDateEdit(&pencere);
        duzen->addWidget(sonra);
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

    QString gosterilen() const { return testdestek::tarihAlani(kutu)->text(); }

    QDialog pencere;
    QLineEdit* once = nullptr;
    QDateEdit* kutu = nullptr;
    QDateEdit* sonra = nullptr;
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

// Dates typed as librarians write them, into a box entered with Tab and left with Tab: the box then holds the date
// and shows exactly it.
TEST_F(TarihKutusu, ADateTypedAfterTabIsTheDateTyped) {
    std::vector<testdestek::TarihYazimi> durumlar(std::begin(testdestek::kTarihYazimlari),
                                                  std::end(testdestek::kTarihYazimlari));
    durumlar.insert(
        durumlar.end(),
        {
            {"1.1.2027", QDate(2027, 1, 1)},
            {"20/02/2027", QDate(2027, 2, 20)},
            {"20-02-2027", QDate(2027, 2, 20)},
            // A day past the month's end is the month's last day, and is kept whole while the month and year follow.
            {"29.02.2028", QDate(2028, 2, 29)},
            {"31.12.2027", QDate(2027, 12, 31)},
            // A box left half-typed: the day and the month as they stand, a year that is not whole dropped.
            {"2", QDate(2024, 3, 2)},
            {"20.1", QDate(2024, 1, 20)},
            {"20.02.20", QDate(2024, 2, 20)},
        });
    for (const testdestek::TarihYazimi& d : durumlar) {
        kutu->setDate(QDate(2024, 3, 30));
        EXPECT_EQ(testdestek::tablaYaz(kutu, QString::fromLatin1(d.yazilan), d.beklenen), "") << d.yazilan;
    }
}

// While a part is typed it shows the digits typed; the date takes each part as it is finished.
TEST_F(TarihKutusu, APartBeingTypedShowsItsDigitsAndTheDateTakesFinishedParts) {
    kutu->setDate(QDate(2024, 3, 30));
    once->setFocus();
    bas(Qt::Key_Tab);
    testdestek::pencereyeYaz(pencere.windowHandle(), QStringLiteral("1"));
    EXPECT_EQ(gosterilen(), QStringLiteral("1_.03.2024"));
    EXPECT_EQ(kutu->date(), QDate(2024, 3, 30));
    testdestek::pencereyeYaz(pencere.windowHandle(), QStringLiteral("5.02.20"));
    EXPECT_EQ(gosterilen(), QStringLiteral("15.02.20__"));
    testdestek::laptopResmiKaydet(&pencere, QStringLiteral("tarihkutusu_yil_yaziliyor.png"));
    EXPECT_EQ(kutu->date(), QDate(2024, 2, 15));
    bas(Qt::Key_Backspace);
    EXPECT_EQ(gosterilen(), QStringLiteral("15.02.2___"));
    testdestek::pencereyeYaz(pencere.windowHandle(), QStringLiteral("126"));
    EXPECT_EQ(gosterilen(), QStringLiteral("15.02.2126"));
    EXPECT_EQ(kutu->date(), QDate(2126, 2, 15));
    // The year stays selected: typing again replaces it.
    testdestek::pencereyeYaz(pencere.windowHandle(), QStringLiteral("2027"));
    EXPECT_EQ(kutu->date(), QDate(2027, 2, 15));
    // Up and Down step the selected part, as before.
    bas(Qt::Key_Up);
    EXPECT_EQ(kutu->date(), QDate(2028, 2, 15));
}

// A date typed is one change of the box: its window hears of it once, for the date typed, when the typing is
// complete (the year typed in full, the box left, a press elsewhere, another key before it acts); a click on another
// part goes on with the same typing, and Shift pressed for a separator ends nothing.
TEST_F(TarihKutusu, ADateTypedIsOneChangeToldWhenTheTypingIsComplete) {
    auto* dugme = new QPushButton(QStringLiteral("Kaydet"), &pencere);
    dugme->setFocusPolicy(Qt::NoFocus);
    pencere.layout()->addWidget(dugme);
    pencere.layout()->activate();
    std::vector<QDate> duyurulan;
    QObject::connect(kutu, &QDateEdit::dateChanged, kutu, [&](QDate d) { duyurulan.push_back(d); });
    std::vector<QDate> dugmeyeBasilinca;
    QObject::connect(dugme, &QPushButton::clicked, kutu, [&] { dugmeyeBasilinca = duyurulan; });
    QWindow* p = pencere.windowHandle();
    const auto yaz = [p](const char* metin) { testdestek::pencereyeYaz(p, QString::fromLatin1(metin)); };
    const auto egikCizgi = [p] { QTest::keyClick(p, '/', Qt::ShiftModifier); };

    enum class Son { Tab, Yukari, Dugme };
    struct Durum {
        const char* yazilan;
        Son son;
        std::vector<QDate> beklenen;
    };
    const Durum durumlar[] = {
        {"20.02.2027", Son::Tab, {QDate(2027, 2, 20)}},
        {"5.1.2027", Son::Tab, {QDate(2027, 1, 5)}},
        {"20.04\b3.2027", Son::Tab, {QDate(2027, 3, 20)}},
        {"20.1", Son::Tab, {QDate(2024, 1, 20)}},
        {"30.03.2024", Son::Tab, {}},
        // Up ends the typing, then steps the year as a change of its own.
        {"15.06", Son::Yukari, {QDate(2024, 6, 15), QDate(2025, 6, 15)}},
        // A button that takes no focus acts on the date typed, told before it.
        {"15.06", Son::Dugme, {QDate(2024, 6, 15)}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        kutu->setDate(QDate(2024, 3, 30));
        testdestek::tablaGir(kutu);
        duyurulan.clear();
        yaz(d.yazilan);
        if (d.son == Son::Tab) bas(Qt::Key_Tab);
        if (d.son == Son::Yukari) bas(Qt::Key_Up);
        if (d.son == Son::Dugme) {
            dugmeyeBasilinca.clear();
            QTest::mouseClick(p, Qt::LeftButton, {}, dugme->mapTo(&pencere, dugme->rect().center()));
            EXPECT_EQ(dugmeyeBasilinca, d.beklenen);
        }
        EXPECT_EQ(duyurulan, d.beklenen);
    }

    // Shift pressed for "/" (Shift+7 on a Turkish keyboard) is part of the separator.
    kutu->setDate(QDate(2024, 3, 30));
    testdestek::tablaGir(kutu);
    duyurulan.clear();
    yaz("15");
    egikCizgi();
    yaz("03");
    egikCizgi();
    yaz("2027");
    EXPECT_EQ(duyurulan, std::vector<QDate>{QDate(2027, 3, 15)});

    // Clicked on the day, typed, then clicked on the year and typed: one change.
    kutu->setDate(QDate(2024, 3, 30));
    once->setFocus();
    duyurulan.clear();
    testdestek::tarihBolumuneTikla(kutu, 0);
    yaz("12");
    testdestek::tarihBolumuneTikla(kutu, 2);
    EXPECT_TRUE(duyurulan.empty());
    yaz("2025");
    EXPECT_EQ(duyurulan, std::vector<QDate>{QDate(2025, 3, 12)});
    bas(Qt::Key_Tab);
    EXPECT_EQ(duyurulan, std::vector<QDate>{QDate(2025, 3, 12)});
}

// Entered with Shift+Tab, or clicked on a part, the box selects a part, and digits typed replace it.
TEST_F(TarihKutusu, ShiftTabSelectsTheDayAndAClickThePartUnderThePointer) {
    kutu->setDate(QDate(2024, 3, 30));
    sonra->setFocus();
    bas(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), kutu);
    EXPECT_EQ(kutu->currentSection(), QDateTimeEdit::DaySection);
    testdestek::pencereyeYaz(pencere.windowHandle(), QStringLiteral("20.02.2027"));
    EXPECT_EQ(kutu->date(), QDate(2027, 2, 20));
    // Shift+Tab leaves the box from its year as Tab does from its day: the parts are not walked.
    bas(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), once);
    testdestek::tarihBolumuneTikla(kutu, 0);
    bas(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), sonra);

    struct Durum {
        int bolum;
        const char* yazilan;
        QDate beklenen;
    };
    const Durum durumlar[] = {
        {0, "12", QDate(2024, 3, 12)}, {0, "7", QDate(2024, 3, 7)},     {1, "11", QDate(2024, 11, 30)},
        {1, "2", QDate(2024, 2, 29)},  {2, "2025", QDate(2025, 3, 30)},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        kutu->setDate(QDate(2024, 3, 30));
        // Clicked from another box, and clicked again once in it.
        once->setFocus();
        for (int tik = 0; tik < 2; ++tik) {
            testdestek::tarihBolumuneTikla(kutu, d.bolum);
            ASSERT_EQ(QApplication::focusWidget(), kutu);
            EXPECT_EQ(testdestek::tarihAlani(kutu)->selectedText().size(), d.bolum == 2 ? 4 : 2);
        }
        testdestek::pencereyeYaz(pencere.windowHandle(), QString::fromLatin1(d.yazilan));
        bas(Qt::Key_Tab);
        EXPECT_EQ(kutu->date(), d.beklenen);
        EXPECT_EQ(gosterilen(), d.beklenen.toString(QStringLiteral("dd.MM.yyyy")));
    }
}

// A box whose special value stands for no date takes a typed date over today's; a read-only box takes nothing.
TEST_F(TarihKutusu, AnEmptyBoxTakesATypedDateAndAReadOnlyBoxNothing) {
    platform::Clock::setFixed(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
    kutu->setMinimumDate(QDate(1899, 12, 30));
    kutu->setSpecialValueText(QStringLiteral(" "));
    kutu->setDate(kutu->minimumDate());
    EXPECT_EQ(testdestek::tablaYaz(kutu, QStringLiteral("20.02.2027"), QDate(2027, 2, 20)), "");
    kutu->setDate(kutu->minimumDate());
    EXPECT_EQ(testdestek::tablaYaz(kutu, QStringLiteral("9"), QDate(2026, 12, 9)), "");
    platform::Clock::reset();

    kutu->setSpecialValueText(QString());
    kutu->setDate(QDate(2024, 3, 30));
    kutu->setReadOnly(true);
    EXPECT_EQ(testdestek::tablaYaz(kutu, QStringLiteral("20.02.2027"), QDate(2024, 3, 30)), "");
}

namespace {

// A window whose own rule hears of its date box's changes, as the program's windows do: a slot of the window's
// class, which the debug build checks is called on a whole object.
template <typename Pencere> class DinleyenPencere : public Pencere {
public:
    explicit DinleyenPencere(std::vector<QDate>& duyulan) : m_duyulan(duyulan) {
        auto* duzen = new QVBoxLayout(this);
        once = new QLineEdit(this);
        duzen->addWidget(once);
        kutu = new QDateEdit(QDate(2024, 3, 30), this);
        kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        duzen->addWidget(kutu);
        duzen->addWidget(new QLineEdit(this));
        QObject::connect(kutu, &QDateEdit::dateChanged, this, &DinleyenPencere::tarihDegisti);
    }
    void tarihDegisti(QDate tarih) { m_duyulan.push_back(tarih); }

    QLineEdit* once = nullptr;
    QDateEdit* kutu = nullptr;

private:
    std::vector<QDate>& m_duyulan;
};

} // namespace

// A window that goes away with a date half-typed into its box (deleted, or hidden by the program) hears nothing of
// it: none of its rules runs from its destructor, and a window shown again shows the date it last heard of. A window
// that only loses the keyboard to another window still hears of the date typed, once.
TEST(TarihKutusuGidenPencere, AWindowThatGoesAwayWithADateHalfTypedHearsNothingOfIt) {
    enum class Son { DialogSilindi, PencereSilindi, Gizlendi, BaskaPencere };
    struct Durum {
        Son son;
        const char* yazilan;
        std::vector<QDate> beklenen;
    };
    const Durum durumlar[] = {
        {Son::DialogSilindi, "05.01", {}},
        {Son::DialogSilindi, "05.01.20", {}},
        {Son::DialogSilindi, "3", {}},
        {Son::PencereSilindi, "05.01", {}},
        {Son::PencereSilindi, "05.01.20", {}},
        {Son::PencereSilindi, "3", {}},
        {Son::Gizlendi, "05.01", {}},
        {Son::Gizlendi, "05.01.20", {}},
        {Son::BaskaPencere, "05.01", {QDate(2024, 1, 5)}},
    };
    QLineEdit baska;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.yazilan) + " " + std::to_string(int(d.son)));
        std::vector<QDate> duyulan;
        QPointer<QWidget> pencere;
        QDateEdit* kutu = nullptr;
        const auto kur = [&](auto* yeni) {
            pencere = yeni;
            kutu = yeni->kutu;
        };
        if (d.son == Son::PencereSilindi)
            kur(new DinleyenPencere<QWidget>(duyulan));
        else
            kur(new DinleyenPencere<QDialog>(duyulan));
        pencere->show();
        pencere->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pencere));
        testdestek::tablaGir(kutu);
        ASSERT_EQ(QApplication::focusWidget(), kutu);
        testdestek::pencereyeYaz(pencere->windowHandle(), QString::fromLatin1(d.yazilan));
        EXPECT_TRUE(duyulan.empty());
        switch (d.son) {
        case Son::DialogSilindi:
        case Son::PencereSilindi:
            delete pencere.data();
            break;
        case Son::Gizlendi:
            pencere->hide();
            EXPECT_EQ(kutu->date(), QDate(2024, 3, 30));
            pencere->show();
            EXPECT_EQ(testdestek::tarihDenetimi(kutu, QDate(2024, 3, 30)), "");
            testdestek::laptopResmiKaydet(pencere, QStringLiteral("tarihkutusu_yeniden_gosterildi.png"));
            break;
        case Son::BaskaPencere:
            baska.show();
            baska.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&baska));
            EXPECT_EQ(testdestek::tarihDenetimi(kutu, QDate(2024, 1, 5)), "");
            break;
        }
        EXPECT_EQ(duyulan, d.beklenen);
        delete pencere.data();
        baska.hide();
    }
}
