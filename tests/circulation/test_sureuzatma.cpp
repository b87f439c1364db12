// Extension and loan cancel without the window: the extension's answers, the late-fee lock, the exact rows the
// two writes leave, their refusals of a loan that is not the copy's open loan, and a failure part-way leaving
// every table as it was.
#include "circulation/sureuzatma.h"
#include "platform/db/dberror.h"
#include "sureuzatmatesti.h"

#include <ostream>

namespace dolasim {
// Names in failure messages.
static void PrintTo(MasaYazimi y, std::ostream* os) {
    *os << (y == MasaYazimi::Yapildi ? "Yapildi" : "KayitYok");
}
// Indexed by the enum's integer value, so the names must keep the enumerators' order and count.
static void PrintTo(UzatmaCevabiTuru t, std::ostream* os) {
    static const char* const adlar[] = {"Vazgecildi", "Tarih", "OncekiTarih", "GunSayisi", "Gecersiz"};
    *os << adlar[static_cast<int>(t)];
}
} // namespace dolasim

using dolasim::MasaYazimi;
using dolasim::UzatmaCevabiTuru;
using dolasimtest::bugun;

namespace {

// kopya, odunc, uye, gelecek, digerKopya, digerOdunc and the helpers satir, gunu, tumDurum,
// logSatirlari and tetikleyici come from SureUzatmaTesti laid over DolasimTesti.
class SureUzatmaTest : public dolasimtest::SureUzatmaTesti<dolasimtest::DolasimTesti> {};

TEST(SureUzatmaCevabi, AnswersAreReadAsDatesFirstThenAsDaysCountedFromTheDueDate) {
    // Answers with only a day and month take their year from this fixed clock.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    const QDate gelecek(2024, 3, 20);
    struct Durum {
        const char* cevap;
        bool tamam;
        UzatmaCevabiTuru tur;
        QDate yeniTarih;
        qint64 gun;
    };
    // The loan is due 20 March. An answer is tried as a date first, so 2.5 is 2 May: 43 days, that
    // is 11 left in March, 30 in April and 2 in May. Likewise 15.06 is 87 days. Otherwise the
    // trimmed answer is a whole day count from the due date, with 2,5 cut to 2 and counts of 0 or
    // less refused. A date on or before the due date is OncekiTarih with a count of 0 or less,
    // such as -10 for 10 March.
    const Durum durumlar[] = {
        {"", true, UzatmaCevabiTuru::Vazgecildi, {}, 0},
        {"   ", true, UzatmaCevabiTuru::Gecersiz, {}, 0},  // blanks are an answer, and not a valid one
        {"3", false, UzatmaCevabiTuru::Vazgecildi, {}, 0}, // Cancel, whatever was typed
        {"3", true, UzatmaCevabiTuru::GunSayisi, QDate(2024, 3, 23), 3},
        {" 10 ", true, UzatmaCevabiTuru::GunSayisi, QDate(2024, 3, 30), 10},
        {"2,5", true, UzatmaCevabiTuru::GunSayisi, QDate(2024, 3, 22), 2},
        {"0", true, UzatmaCevabiTuru::Gecersiz, {}, 0},
        {"0,5", true, UzatmaCevabiTuru::Gecersiz, {}, 0},
        {"-2", true, UzatmaCevabiTuru::Gecersiz, {}, 0},
        {"abc", true, UzatmaCevabiTuru::Gecersiz, {}, 0},
        {"3 gün", true, UzatmaCevabiTuru::Gecersiz, {}, 0},
        {"99999999", true, UzatmaCevabiTuru::Gecersiz, {}, 0}, // beyond the calendar
        {"31.02.2024", true, UzatmaCevabiTuru::Gecersiz, {}, 0},
        {"25.03.2024", true, UzatmaCevabiTuru::Tarih, QDate(2024, 3, 25), 5},
        {"25/03/2024", true, UzatmaCevabiTuru::Tarih, QDate(2024, 3, 25), 5},
        {"21.03.24", true, UzatmaCevabiTuru::Tarih, QDate(2024, 3, 21), 1},
        {"15.06", true, UzatmaCevabiTuru::Tarih, QDate(2024, 6, 15), 87}, // day and month: this year
        {"2.5", true, UzatmaCevabiTuru::Tarih, QDate(2024, 5, 2), 43},    // a date before a number
        {"20.03.2024", true, UzatmaCevabiTuru::OncekiTarih, QDate(2024, 3, 20), 0},
        {"19.03.2024", true, UzatmaCevabiTuru::OncekiTarih, QDate(2024, 3, 19), -1},
        {"10.03", true, UzatmaCevabiTuru::OncekiTarih, QDate(2024, 3, 10), -10},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.cevap);
        const auto c = dolasim::uzatmaCevabiOku(QString::fromUtf8(d.cevap), d.tamam, gelecek);
        EXPECT_EQ(c.tur, d.tur);
        // Refused and cancelled answers carry no date or count to check.
        if (d.tur == UzatmaCevabiTuru::Vazgecildi || d.tur == UzatmaCevabiTuru::Gecersiz) continue;
        EXPECT_EQ(c.yeniTarih, d.yeniTarih);
        EXPECT_EQ(c.gunSayisi, d.gun);
    }
    // A loan without a due date has nothing to count from.
    EXPECT_EQ(dolasim::uzatmaCevabiOku(QStringLiteral("3"), true, QDate()).tur, UzatmaCevabiTuru::Gecersiz);
    // The fixed clock must not outlive this test.
    platform::Clock::reset();
}

TEST_F(SureUzatmaTest, OnlyALoanDueBeforeTodayIsLockedAndOnlyWhileLateFeesAreCharged) {
    for (const bool ucretli : {false, true}) {
        m_ayarlar.isaretle("chkGecikme", ucretli);
        SCOPED_TRACE(ucretli);
        // Only a date before today locks, and only while chkGecikme is ticked; a null date never
        // does.
        EXPECT_EQ(dolasim::gecikmedenDolayiKilitli(bugun().addDays(-1)), ucretli);
        EXPECT_FALSE(dolasim::gecikmedenDolayiKilitli(bugun()));
        EXPECT_FALSE(dolasim::gecikmedenDolayiKilitli(bugun().addDays(1)));
        EXPECT_FALSE(dolasim::gecikmedenDolayiKilitli(QDate()));
    }
}

TEST_F(SureUzatmaTest, ExtensionMovesTheDueDateOfTheCopyAndOfItsOpenLoanOnly) {
    const QDate yeni = gelecek.addDays(3);
    // Three days past the fixture's due date.
    ASSERT_EQ(dolasim::sureUzat(cn, kopya, odunc, yeni), MasaYazimi::Yapildi);
    const auto k = satir("kodlist", kopya);
    EXPECT_TRUE(k.value("odunc").toBool());
    EXPECT_EQ(gunu(k.value("gelecek")), yeni);
    // silinme keeps its fixture value; only the due dates move.
    EXPECT_EQ(gunu(k.value("silinme")), QDate(2023, 12, 1));
    const auto o = satir("odunc", odunc);
    EXPECT_EQ(gunu(o.value("gelecek")), yeni);
    EXPECT_EQ(gunu(o.value("verilis")), gelecek.addDays(-15));
    EXPECT_FALSE(o.value("geldi").toBool());
    EXPECT_EQ(o.value("kodlistid").toInt(), kopya);
    EXPECT_EQ(o.value("uyeid").toInt(), uye);
    // The other copy and its loan keep the old due date, and an extension writes no log row.
    EXPECT_EQ(gunu(satir("odunc", digerOdunc).value("gelecek")), gelecek);
    EXPECT_EQ(gunu(satir("kodlist", digerKopya).value("gelecek")), gelecek);
    EXPECT_TRUE(logSatirlari().isEmpty());
}

TEST_F(SureUzatmaTest, CancelFreesTheCopyDeletesTheLoanAndLogsItOnce) {
    const QDateTime an(QDate(2024, 3, 5), QTime(0, 0));
    // The moment and the last field go into the single log row that logBekle checks.
    ASSERT_EQ(dolasim::oduncIptal(cn, {kopya, odunc, uye, an, 7}), MasaYazimi::Yapildi);
    iptalEdildiBekle();
    logBekle(an, 7);
}

TEST_F(SureUzatmaTest, TheMomentACancelLogsIsTheLendDateOnTabZeroAndNowOnTabOneToTheMinute) {
    platform::Clock::setFixed(QDateTime(bugun(), QTime(14, 7, 53)));
    EXPECT_EQ(dolasim::iptalTarihi(0, QDate(2024, 3, 5)), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    // Tab 0 logs the lend date at midnight; tab 1 logs the present moment with its 53 seconds
    // dropped.
    EXPECT_EQ(dolasim::iptalTarihi(1, QDate(2024, 3, 5)), QDateTime(bugun(), QTime(14, 7)));
}

TEST_F(SureUzatmaTest, ALoanThatIsNotTheCopysOpenLoanIsRefusedWithNothingWritten) {
    // A returned loan of the same copy, then the other copy's loan and a loan that does not exist.
    cn.execute(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, alinma) values (?, ?, "
                              "?, Null, true, ?)"),
               {kopya, uye, QDate(2024, 1, 2), QDate(2024, 1, 10)});
    // Id of the returned loan just inserted, which is closed and has no due date.
    const qint32 iadeEdilmis = sonId("odunc");
    const std::string once = tumDurum();
    // Each wrong id makes both writes return KayitYok, and the snapshot of every table stays
    // identical.
    for (const qint32 yanlis : {iadeEdilmis, digerOdunc, 9999}) {
        SCOPED_TRACE(yanlis);
        EXPECT_EQ(dolasim::sureUzat(cn, kopya, yanlis, gelecek.addDays(3)), MasaYazimi::KayitYok);
        EXPECT_EQ(dolasim::oduncIptal(cn, {kopya, yanlis, uye, QDateTime(bugun(), QTime(0, 0)), 1}),
                  MasaYazimi::KayitYok);
        EXPECT_EQ(tumDurum(), once);
    }
}

// Triggers made by tetikleyici are named bozuk, as the DROP below shows.
TEST_F(SureUzatmaTest, AFailurePartWayLeavesEveryTableAsItWas) {
    const std::string once = tumDurum();
    // The extension: the copy's update succeeds, the loan's is refused.
    tetikleyici(QStringLiteral("BEFORE UPDATE ON odunc"));
    // The copy's new due date is written before the loan's update fails, yet the snapshot must
    // match, so that first write may not survive.
    EXPECT_THROW(dolasim::sureUzat(cn, kopya, odunc, gelecek.addDays(3)), db::DbError);
    EXPECT_EQ(tumDurum(), once);
    // Dropped so that only the log trigger interferes with the cancel.
    cn.database()->exec(QStringLiteral("DROP TRIGGER bozuk"));
    // The cancel: the copy and the loan are done, the log row is refused.
    tetikleyici(QStringLiteral("BEFORE INSERT ON tbOduncLog"));
    EXPECT_THROW(dolasim::oduncIptal(cn, {kopya, odunc, uye, QDateTime(bugun(), QTime(0, 0)), 1}), db::DbError);
    EXPECT_EQ(tumDurum(), once);
}

TEST_F(SureUzatmaTest, TheHomePagesFormOfTheCancelCoreAlsoClearsTheRememberedDueDate) {
    // With true, the copy is freed, its gelecek and silinme are cleared and the loan row is
    // deleted. Unlike oduncIptal, no log row is written.
    dolasim::oduncuKaldir(cn, kopya, odunc, true);
    const auto k = satir("kodlist", kopya);
    EXPECT_FALSE(k.value("odunc").toBool());
    EXPECT_TRUE(k.value("gelecek").isNull());
    EXPECT_TRUE(k.value("silinme").isNull());
    EXPECT_TRUE(satir("odunc", odunc).isEmpty());
    EXPECT_TRUE(logSatirlari().isEmpty());
}

} // namespace
