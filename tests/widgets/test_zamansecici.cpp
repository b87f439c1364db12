/*
 * Tests the period chooser and its pure helpers under a fixed clock: the Turkish captions from
 * tarihYazisi and donemYazisi, the start and end that donemHesapla gives for each kind, and a
 * ZamanSecici driven through its combo, pickers and range box. The fixture makes an English
 * default locale, so the Turkish month and day names must come from the helpers themselves.
 * TearDown restores the locale and releases the fixed clock, so later tests see neither. The
 * widget tests set the clock through saat before they build the chooser.
 */
#include "ekrangoruntusu.h"
#include "platform/clock/clock.h"
#include "widgets/zamansecici.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using widgets::DonemTuru;
using widgets::ZamanSecici;

namespace {

// The clock fixed, and a system locale that is not Turkish, for every test here.
class ZamanTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old default is saved before it is replaced, so TearDown can restore whatever locale
        // the run had.
        eskiYerel = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        QLocale::setDefault(eskiYerel);
        // This undoes the setFixed that saat made in the test.
        platform::Clock::reset();
    }
    // When only a day is given, the fixed time of day is 10:15.
    static void saat(QDate gun, QTime an = QTime(10, 15)) { platform::Clock::setFixed(QDateTime(gun, an)); }
    QLocale eskiYerel;
};

} // namespace

TEST_F(ZamanTest, CaptionDatesAreTurkishWhateverTheLocale) {
    EXPECT_EQ(widgets::tarihYazisi(QDate(2024, 2, 5)), "05 Şubat 2024 Pazartesi");
    EXPECT_EQ(widgets::tarihYazisi(QDate(2023, 12, 31)), "31 Aralık 2023 Pazar");
    EXPECT_EQ(widgets::tarihYazisi(QDate(2024, 8, 1)), "01 Ağustos 2024 Perşembe");

    widgets::Donem aralik;
    aralik.baslangic = QDate(2024, 3, 4);
    aralik.bitis = QDate(2024, 3, 10);
    // With ikiSatir false a range fits on Label2, and label3 has no value, so the caller leaves
    // Label3 as it is.
    auto y = widgets::donemYazisi(aralik, false);
    EXPECT_EQ(y.label2, "04 Mart 2024 Pazartesi ile 10 Mart 2024 Pazar arasındaki kayıtlar");
    EXPECT_FALSE(y.label3.has_value());
    y = widgets::donemYazisi(aralik, true);
    EXPECT_EQ(y.label2, "04 Mart 2024 Pazartesi ile");
    EXPECT_EQ(y.label3.value(), "10 Mart 2024 Pazar arasındaki kayıtlar");

    widgets::Donem gun;
    gun.baslangic = gun.bitis = QDate(2024, 3, 4);
    // Equal start and end make a one-day period; even in the one-line form label3 gets the fixed
    // "Tarihdeki kayıtlar".
    y = widgets::donemYazisi(gun, false);
    EXPECT_EQ(y.label2, "04 Mart 2024 Pazartesi");
    EXPECT_EQ(y.label3.value(), "Tarihdeki kayıtlar");

    // tumu wins over the dates: the caption says there is no limit, and label3 is an empty string
    // rather than unset.
    aralik.tumu = true;
    y = widgets::donemYazisi(aralik, true);
    EXPECT_EQ(y.label2, "Tarih sınırlaması yok");
    EXPECT_EQ(y.label3.value(), "");
}

TEST_F(ZamanTest, EveryKindGivesItsPeriod) {
    struct Durum {
        const char* ad;
        DonemTuru tur;
        QDate bugun, alt, ust, ayYil;
        bool tektrh;
        QDate bas, son;
    };
    // An invalid date fills the fields a kind does not read, so a kind that read one would not
    // give the expected valid dates.
    const QDate x; // not read by the kind
    // Worked case, week on a Sunday: 10 March 2024 has dayOfWeek 7, so the start is 10 + 1 - 7 = 4
    // March and the end is 4 + 6 = 10 March. In the backwards range the min and max of the two
    // dates reorder them. In the single day, tektrh false keeps alt alone.
    const Durum durumlar[] = {
        {"today", DonemTuru::Bugun, QDate(2024, 3, 6), QDate(2020, 1, 1), x, x, true, QDate(2024, 3, 6),
         QDate(2024, 3, 6)},
        {"week on a Sunday", DonemTuru::BuHafta, QDate(2024, 3, 10), x, x, x, true, QDate(2024, 3, 4),
         QDate(2024, 3, 10)},
        {"week on a Monday", DonemTuru::BuHafta, QDate(2024, 3, 4), x, x, x, true, QDate(2024, 3, 4),
         QDate(2024, 3, 10)},
        {"week across a year", DonemTuru::BuHafta, QDate(2025, 1, 1), x, x, x, true, QDate(2024, 12, 30),
         QDate(2025, 1, 5)},
        {"February of a leap year", DonemTuru::BuAy, QDate(2024, 5, 15), x, x, QDate(2024, 2, 10), true,
         QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"a month picked in another year stays in this year", DonemTuru::BuAy, QDate(2024, 5, 15), x, x,
         QDate(2023, 2, 10), true, QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"February of a common year", DonemTuru::BuAy, QDate(2023, 5, 15), x, x, QDate(2023, 2, 1), true,
         QDate(2023, 2, 1), QDate(2023, 2, 28)},
        {"year of the picker", DonemTuru::BuYil, QDate(2024, 5, 15), x, x, QDate(2021, 7, 9), true, QDate(2021, 1, 1),
         QDate(2021, 12, 31)},
        {"range", DonemTuru::Aralik, QDate(2024, 5, 15), QDate(2024, 3, 1), QDate(2024, 3, 20), x, true,
         QDate(2024, 3, 1), QDate(2024, 3, 20)},
        {"range given backwards", DonemTuru::Aralik, QDate(2024, 5, 15), QDate(2024, 3, 20), QDate(2024, 3, 1), x, true,
         QDate(2024, 3, 1), QDate(2024, 3, 20)},
        {"single day", DonemTuru::Aralik, QDate(2024, 5, 15), QDate(2024, 3, 20), QDate(2024, 3, 1), x, false,
         QDate(2024, 3, 20), QDate(2024, 3, 20)},
    };
    // Each case builds a fresh input so that no field carries over from the case before, and the
    // case name goes with any failure.
    for (const Durum& d : durumlar) {
        widgets::DonemGirdisi g;
        g.simdi = QDateTime(d.bugun, QTime(10, 15));
        g.alt = d.alt;
        g.ust = d.ust;
        g.ayYil = d.ayYil;
        g.tektrh = d.tektrh;
        const widgets::Donem donem = widgets::donemHesapla(d.tur, g);
        EXPECT_EQ(donem.baslangic, d.bas) << d.ad;
        EXPECT_EQ(donem.bitis, d.son) << d.ad;
        // None of these kinds is all records, so tumu must stay false.
        EXPECT_FALSE(donem.tumu) << d.ad;
    }
}

TEST_F(ZamanTest, LoanCardChooserFromItsStart) {
    saat(QDate(2024, 3, 10)); // a Sunday
    QWidget w;
    ZamanSecici z(&w, ZamanSecici::besTur());
    // The working period comes from a function the chooser calls; the seven-kind test below
    // changes what it returns between applications.
    z.setCalismaDonemi([] { return qMakePair(QDate(2023, 9, 11), QDate(2024, 6, 14)); });
    QCheckBox oto(&w);
    z.setOtoListe(&oto);
    int listelenen = 0;
    // listelenen counts the listele signals, showing when the chooser asks for the list again.
    QObject::connect(&z, &ZamanSecici::listele, [&] { ++listelenen; });
    auto gorunur = [&](QWidget* k) { return !k->isHidden(); };

    // The start: the working period as a range, ay_yil today.
    z.baslat();
    // baslat selects index 4, the range, and fills it with the working period, while ay_yil gets
    // today.
    EXPECT_EQ(z.cmbsinirtur()->currentIndex(), 4);
    EXPECT_EQ(z.baslangic(), QDate(2023, 9, 11));
    EXPECT_EQ(z.bitis(), QDate(2024, 6, 14));
    EXPECT_EQ(z.Label2()->text(), "11 Eylül 2023 Pazartesi ile 14 Haziran 2024 Cuma arasındaki kayıtlar");
    EXPECT_TRUE(z.Label3()->isHidden());
    EXPECT_EQ(z.ay_yil()->date(), QDate(2024, 3, 10));
    EXPECT_TRUE(gorunur(z.alt()) && gorunur(z.ust()) && gorunur(z.tektrh()));
    EXPECT_TRUE(z.ust()->isEnabled() && z.tektrh()->isEnabled());
    EXPECT_FALSE(gorunur(z.ay_yil()));
    EXPECT_EQ(listelenen, 0) << "not ready yet";

    // This week on a Sunday; automatic listing off: only the period and the caption change.
    z.setHazir(true);
    // The chooser is ready, but with oto unticked, applying kind 1 still emits no listele. 10
    // March 2024 is a Sunday, so the week runs back to Monday 4 March.
    z.zamanAyarla(1);
    EXPECT_EQ(z.baslangic(), QDate(2024, 3, 4));
    EXPECT_EQ(z.bitis(), QDate(2024, 3, 10));
    EXPECT_EQ(z.Label2()->text(), "04 Mart 2024 Pazartesi ile 10 Mart 2024 Pazar arasındaki kayıtlar");
    EXPECT_FALSE(gorunur(z.alt()) || gorunur(z.ust()) || gorunur(z.tektrh()) || gorunur(z.ay_yil()));
    EXPECT_EQ(listelenen, 0);

    // A month: ay_yil shows the month name; the user moving ay_yil runs the chooser again.
    oto.setChecked(true);
    // With oto ticked, applying the month gives the first listele, and the user's move of ay_yil
    // gives the second.
    z.cmbsinirtur()->setCurrentIndex(2);
    z.zamanAyarla(2);
    EXPECT_EQ(z.ay_yil()->displayFormat(), "MMMM");
    EXPECT_EQ(z.ay_yil()->text(), "Mart");
    EXPECT_TRUE(gorunur(z.ay_yil()));
    EXPECT_EQ(listelenen, 1);
    // For this kind only ay_yil's month is read and the year is today's, so February 2023 becomes
    // February 2024, a leap year that ends on the 29th.
    z.ay_yil()->setDate(QDate(2023, 2, 1)); // as the user picks February of last year
    EXPECT_EQ(z.baslangic(), QDate(2024, 2, 1));
    EXPECT_EQ(z.bitis(), QDate(2024, 2, 29));
    EXPECT_EQ(listelenen, 2);

    // A year: the year of ay_yil.
    z.cmbsinirtur()->setCurrentIndex(3);
    // The year kind reads ay_yil's year, and the 2023 left there by the month step gives all of
    // 2023.
    z.zamanAyarla(3);
    EXPECT_EQ(z.ay_yil()->displayFormat(), "yyyy");
    EXPECT_EQ(z.baslangic(), QDate(2023, 1, 1));
    EXPECT_EQ(z.bitis(), QDate(2023, 12, 31));
    // Unticking oto keeps the later steps from adding to listelenen.
    oto.setChecked(false);

    // Today: alt back to now whatever the user puts in it; one date in the caption.
    z.cmbsinirtur()->setCurrentIndex(0);
    z.zamanAyarla(0);
    EXPECT_EQ(z.alt()->date(), QDate(2024, 3, 10));
    // The today kind puts alt back to now, so the date set here is overwritten at once.
    z.alt()->setDate(QDate(2024, 1, 1));
    EXPECT_EQ(z.alt()->date(), QDate(2024, 3, 10));
    EXPECT_EQ(z.baslangic(), z.bitis());
    EXPECT_EQ(z.Label2()->text(), "10 Mart 2024 Pazar");
    EXPECT_EQ(z.Label3()->text(), "Tarihdeki kayıtlar");
    EXPECT_TRUE(gorunur(z.alt()) && z.alt()->isEnabled());
    EXPECT_FALSE(gorunur(z.ust()));

    // A range, then a single day by unticking tektrh.
    z.cmbsinirtur()->setCurrentIndex(4);
    // alt is set later than ust to show that the range is put in order: 20 March and 1 March give
    // 1 to 20 March, recomputed with no call to zamanAyarla.
    z.alt()->setDate(QDate(2024, 3, 20));
    z.ust()->setDate(QDate(2024, 3, 1));
    EXPECT_EQ(z.baslangic(), QDate(2024, 3, 1));
    EXPECT_EQ(z.bitis(), QDate(2024, 3, 20));
    // Unticking tektrh makes the range the single alt date, 20 March, relabels item 4 and disables
    // ust; ticking it again brings the range back.
    z.tektrh()->click();
    EXPECT_EQ(z.cmbsinirtur()->itemText(4), "Bu Tarih");
    EXPECT_FALSE(z.ust()->isEnabled());
    EXPECT_EQ(z.baslangic(), QDate(2024, 3, 20));
    EXPECT_EQ(z.bitis(), QDate(2024, 3, 20));
    EXPECT_EQ(z.Label2()->text(), "20 Mart 2024 Çarşamba");
    z.tektrh()->click();
    EXPECT_EQ(z.cmbsinirtur()->itemText(4), "Bu Dönem Kayıtları");
    EXPECT_TRUE(z.ust()->isEnabled());
    EXPECT_EQ(z.baslangic(), QDate(2024, 3, 1));

    // As the loan-history card lays it out.
    auto* duzen = new QVBoxLayout(&w);
    // The chooser's satirDuzeni layout and Label2 are placed in group boxes for the screenshot,
    // and oto is hidden so that it stays out of it.
    auto* satir = new QGroupBox(QStringLiteral("Veriliş Tarihine Göre Zaman Belirle"), &w);
    auto* satirDuzeni = new QHBoxLayout(satir);
    satirDuzeni->addWidget(new QLabel(QStringLiteral("Göster"), satir));
    satirDuzeni->addLayout(z.satirDuzeni());
    auto* yazi = new QGroupBox(QStringLiteral("Zaman Aralığı"), &w);
    (new QVBoxLayout(yazi))->addWidget(z.Label2());
    duzen->addWidget(satir);
    duzen->addWidget(yazi);
    oto.hide();
    w.resize(640, 130);
    w.show();
    ekranGoruntusuKaydet(w, QStringLiteral("zamanAyarla"));
}

TEST_F(ZamanTest, SevenKindsWorkingPeriodAndAllRecords) {
    saat(QDate(2024, 5, 15));
    QWidget w;
    // With the third argument true, a range's caption is split over Label2 and Label3, as the
    // checks below show.
    ZamanSecici z(&w, ZamanSecici::yediTur(), true);
    QDate bas(2024, 6, 14), son(2023, 9, 11); // a working period entered backwards
    z.setCalismaDonemi([&] { return qMakePair(bas, son); });
    ASSERT_EQ(z.cmbsinirtur()->count(), 7);
    EXPECT_EQ(z.cmbsinirtur()->itemText(5), "Bu Dönemki Kayıtları");

    // Kind 5 is the working period: the pickers get the period as given, backwards and disabled,
    // while the start and end are put in order.
    z.zamanAyarla(5);
    EXPECT_EQ(z.baslangic(), QDate(2023, 9, 11));
    EXPECT_EQ(z.bitis(), QDate(2024, 6, 14));
    EXPECT_EQ(z.alt()->date(), bas);
    EXPECT_EQ(z.ust()->date(), son);
    EXPECT_TRUE(!z.alt()->isHidden() && !z.ust()->isHidden());
    EXPECT_FALSE(z.alt()->isEnabled() || z.ust()->isEnabled());
    EXPECT_FALSE(z.Label3()->isHidden());
    EXPECT_EQ(z.Label2()->text(), "11 Eylül 2023 Pazartesi ile");
    EXPECT_EQ(z.Label3()->text(), "14 Haziran 2024 Cuma arasındaki kayıtlar");

    // Read again every time it is applied.
    bas = QDate(2024, 9, 9);
    // The lambda captures bas and son by reference, so applying kind 5 again picks up the new
    // values.
    son = QDate(2025, 6, 13);
    z.zamanAyarla(5);
    EXPECT_EQ(z.baslangic(), bas);
    EXPECT_EQ(z.alt()->date(), bas);

    // All records: the dates stay, the caption says there is no limit, every picker is hidden.
    z.cmbsinirtur()->setCurrentIndex(6);
    // With no tumuBaslangici set, all records keeps the last period's dates.
    z.zamanAyarla(6);
    EXPECT_TRUE(z.tumKayitlar());
    EXPECT_EQ(z.secilenTur(), DonemTuru::Tumu);
    EXPECT_EQ(z.baslangic(), bas);
    EXPECT_EQ(z.bitis(), son);
    EXPECT_EQ(z.Label2()->text(), "Tarih sınırlaması yok");
    EXPECT_EQ(z.Label3()->text(), "");
    EXPECT_TRUE(z.alt()->isHidden() && z.ust()->isHidden() && z.tektrh()->isHidden() && z.ay_yil()->isHidden());
}

TEST_F(ZamanTest, StatisticsChooserAllRecordsFromTwoThousandAndItsRangeCaption) {
    saat(QDate(2024, 5, 15));
    QWidget w;
    ZamanSecici::Turler turler = ZamanSecici::yediTur();
    // tumuBaslangici makes all records run from 1 January 2000 to 31 December of the fixed clock's
    // year, which is 2024.
    turler.tumuBaslangici = QDate(2000, 1, 1);
    // aralikSonu replaces the default ending of a range's caption.
    turler.aralikSonu = QStringLiteral(" arasındaki kayıtlara dayalı istatistik");
    ZamanSecici z(&w, turler, true);
    z.cmbsinirtur()->setCurrentIndex(4);
    z.zamanAyarla(4);
    z.alt()->setDate(QDate(2024, 3, 1));
    z.ust()->setDate(QDate(2024, 3, 20));
    EXPECT_EQ(z.Label2()->text(), "01 Mart 2024 Cuma ile");
    EXPECT_EQ(z.Label3()->text(), "20 Mart 2024 Çarşamba arasındaki kayıtlara dayalı istatistik");
    // kind 6 is applied while index 4 stays selected in the combo.
    z.zamanAyarla(6);
    EXPECT_TRUE(z.tumKayitlar());
    EXPECT_EQ(z.baslangic(), QDate(2000, 1, 1));
    EXPECT_EQ(z.bitis(), QDate(2024, 12, 31));
    EXPECT_EQ(z.ay_yil()->displayFormat(), "yyyy");
    EXPECT_EQ(z.Label2()->text(), "Tarih sınırlaması yok");
    EXPECT_EQ(z.Label3()->text(), "");
}
