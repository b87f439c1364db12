// The due date at the desk, typed as a librarian types it: the date lent with is the date typed.
#include "circulation/masakurallari.h"
#include "frmoduncdestek.h"
#include "support/laptopresmi.h"
#include "support/tarihyazimi.h"

#include <QDateEdit>
#include <QLabel>
#include <QTest>
#include <QWindow>

using namespace frmodunctest;

namespace {

TEST_F(MasaTesti, ADueDateTypedOrClickedAndTypedIsTheDateTheLoanIsSavedWith) {
    uyeEkle(QStringLiteral("100"));
    const qint32 kopya = kopyaEkle(kitapEkle(QStringLiteral("0000000001234")));
    kitapAra(QStringLiteral("1234"));
    uyeAra(0, QStringLiteral("100"));
    masa()->show();
    masa()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(masa()));
    QDateEdit* gelis = masa()->cmbDtGelis;
    ASSERT_EQ(gelis->date(), QDate(2024, 3, 30));

    // The day count next to the box counts to the date typed.
    EXPECT_EQ(testdestek::tarihYazimlariniDene(gelis,
                                               [this](const QDate& tarih) -> std::string {
                                                   const QString beklenen =
                                                       dolasim::gunSayisiMetni(QDate(2024, 3, 15), tarih);
                                                   const QString gorunen = masa()->lblGunSay->text();
                                                   if (gorunen == beklenen) return {};
                                                   return "gün sayısı " + gorunen.toStdString();
                                               }),
              "");

    // The loan is saved with the date typed, and its fee will count from it.
    gelis->setDate(QDate(2024, 3, 30));
    EXPECT_EQ(testdestek::tablaYaz(gelis, QStringLiteral("20.02.2027"), QDate(2027, 2, 20)), "");
    EXPECT_EQ(masa()->lblGunSay->text(), dolasim::gunSayisiMetni(QDate(2024, 3, 15), QDate(2027, 2, 20)));
    testdestek::laptopResmiKaydet(masa(), QStringLiteral("frmOdunc_getirilecek_yazildi.png"));
    QTest::keyClick(masa()->windowHandle(), Qt::Key_F12);
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
    const auto odunc = satirlar(QStringLiteral("select * from odunc"));
    ASSERT_EQ(odunc.size(), 1);
    EXPECT_EQ(odunc[0].value(QStringLiteral("kodlistId")).toInt(), kopya);
    EXPECT_EQ(gunu(odunc[0].value(QStringLiteral("gelecek"))), QDate(2027, 2, 20));
    EXPECT_EQ(gunu(satir("kodlist", kopya).value(QStringLiteral("gelecek"))), QDate(2027, 2, 20));
    masa()->hide();
}

// The desk deleted while a due date is half-typed into it hears nothing of the date: its day count does not run
// from its destructor. A new desk takes a date typed as ever.
TEST_F(MasaTesti, ADeskDeletedWithADueDateHalfTypedHearsNothingOfItAndANewDeskTakesADate) {
    for (const char* yazilan : {"05.01", "05.01.20", "3"}) {
        SCOPED_TRACE(yazilan);
        masa()->show();
        masa()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(masa()));
        testdestek::tablaGir(masa()->cmbDtGelis);
        ASSERT_EQ(QApplication::focusWidget(), masa()->cmbDtGelis);
        testdestek::pencereyeYaz(masa()->windowHandle(), QString::fromLatin1(yazilan));
        core::Pencereler::kaldir(QStringLiteral("frmOdunc"));
        m_masa = nullptr;
    }

    masa()->show();
    masa()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(masa()));
    QDateEdit* gelis = masa()->cmbDtGelis;
    EXPECT_EQ(testdestek::tablaYaz(gelis, QStringLiteral("20.02.2027"), QDate(2027, 2, 20)), "");
    EXPECT_EQ(masa()->lblGunSay->text(), dolasim::gunSayisiMetni(QDate(2024, 3, 15), QDate(2027, 2, 20)));
    testdestek::laptopResmiKaydet(masa(), QStringLiteral("frmOdunc_yeni_masa_yazildi.png"));
    masa()->hide();
}

} // namespace
