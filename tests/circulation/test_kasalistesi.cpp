/*
 * Tests the cash list: the date condition built from a period, the list query and collections
 * total that take it, and the two money texts. Periods come from donem, or from tumu for all rows,
 * and pass through kasaTarihKosulu into both kasaListesiSorgusu and kasaTahsilatToplami. The
 * fixture's kasaEkle and sifirlamaEkle add rows and return their ids. The total counts collections
 * and refunds and leaves reset rows out. The total read goes through the shared pair
 * core::ortakRs2, which must be closed after the read, whether it succeeds or throws.
 */
#include "circulation/kasalistesi.h"
#include "kasaortami.h"
#include "platform/db/dberror.h"

#include <QVariantList>

using kasatest::KasaTesti;

namespace {

widgets::Donem donem(const QDate& bas, const QDate& son) {
    widgets::Donem d;
    d.baslangic = bas;
    d.bitis = son;
    return d;
}

widgets::Donem tumu() {
    widgets::Donem d;
    d.baslangic = d.bitis = kasatest::bugun(); // the dates a "all rows" period keeps do not limit it
    d.tumu = true;
    return d;
}

// The ids the list query gives for a period.
class KasaListesiSorgusu : public KasaTesti {
protected:
    static QVariantList listelenenler(const widgets::Donem& d) {
        // The period reaches the list query only through kasaTarihKosulu, so these tests cover
        // both together.
        return sutun(dolasim::kasaListesiSorgusu(dolasim::kasaTarihKosulu(d)));
    }
};

} // namespace

// Each period gets a row on the day before, rows on its first and last days (one row when they are
// the same day) and a reset row on the day after. Only the inner rows are listed, while the
// all-rows period lists every row, resets included. Over the new year, for example, the rows fall
// on 27 and 28 December, 3 January and 4 January.
TEST_F(KasaListesiSorgusu, PeriodListsItsFirstAndLastDayAndNothingAround) {
    struct Durum {
        const char* ad;
        QDate bas, son;
    };
    const Durum durumlar[] = {
        {"one day", QDate(2024, 3, 15), QDate(2024, 3, 15)},
        {"a week", QDate(2024, 3, 11), QDate(2024, 3, 17)},
        {"a leap February", QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"a year", QDate(2023, 1, 1), QDate(2023, 12, 31)},
        {"over the new year", QDate(2023, 12, 28), QDate(2024, 1, 3)},
        {"two-digit month and day", QDate(2023, 10, 10), QDate(2023, 11, 12)},
    };
    for (const Durum& d : durumlar) {
        calistir(QStringLiteral("delete from kasa"));
        const int once = kasaEkle(5, d.bas.addDays(-1));
        const int ilk = kasaEkle(5, d.bas);
        const int son = d.son == d.bas ? ilk : kasaEkle(-2, d.son, QStringLiteral("Girdi"));
        const int sonra = sifirlamaEkle(-8, d.son.addDays(1));

        const QVariantList beklenen = d.son == d.bas ? QVariantList{ilk} : QVariantList{ilk, son};
        EXPECT_EQ(listelenenler(donem(d.bas, d.son)), beklenen) << d.ad;
        // The ids are added in date order, which is also their insertion order.
        QVariantList hepsi{once, ilk};
        if (son != ilk) hepsi << son;
        hepsi << sonra;
        EXPECT_EQ(listelenenler(tumu()), hepsi) << d.ad;
    }
}

// March totals 20 + 15,5 - 5,25 = 30,25 with both resets left out, and 15 March alone gives 15,5 -
// 5,25 = 10,25. All rows give 30,25 + 100 = 130,25. A day with only a reset and a month with no
// rows both total 0.
TEST_F(KasaTesti, TotalAddsCollectionsLessRefundsAndLeavesResetsOut) {
    kasaEkle(20, QDate(2024, 3, 1));
    kasaEkle(15.5, QDate(2024, 3, 15));
    kasaEkle(-5.25, QDate(2024, 3, 15), QStringLiteral("Girdi"), QStringLiteral("Ayşe Yılmaz Geri Ödeme"));
    sifirlamaEkle(-30.25, QDate(2024, 3, 15));
    kasaEkle(100, QDate(2024, 2, 29));
    sifirlamaEkle(-100, QDate(2024, 2, 29));
    sifirlamaEkle(-12.75, QDate(2024, 3, 20));

    struct Durum {
        const char* ad;
        widgets::Donem donem;
        double toplam;
        const char* yazi;
    };
    const Durum durumlar[] = {
        {"the month", donem(QDate(2024, 3, 1), QDate(2024, 3, 31)), 30.25, "30,25 TL"},
        {"one day with a refund and a reset", donem(QDate(2024, 3, 15), QDate(2024, 3, 15)), 10.25, "10,25 TL"},
        {"all rows", tumu(), 130.25, "130,25 TL"},
        {"resets only", donem(QDate(2024, 3, 20), QDate(2024, 3, 20)), 0, "0,00 TL"},
        {"no rows", donem(QDate(2024, 4, 1), QDate(2024, 4, 30)), 0, "0,00 TL"},
    };
    for (const Durum& d : durumlar) {
        const double toplam = dolasim::kasaTahsilatToplami(dolasim::kasaTarihKosulu(d.donem));
        EXPECT_DOUBLE_EQ(toplam, d.toplam) << d.ad;
        EXPECT_EQ(dolasim::kasaToplamYazisi(toplam), QString::fromUtf8(d.yazi)) << d.ad;
    }
    EXPECT_FALSE(core::ortakRs2().isOpen()) << "the shared pair is closed after the read";
}

// Dropping the table makes the read fail: the error must reach the caller, and the shared pair
// must still be closed.
TEST_F(KasaTesti, TotalReadFailureReachesTheCallerAndClosesThePair) {
    calistir(QStringLiteral("drop table kasa"));
    EXPECT_THROW(dolasim::kasaTahsilatToplami(QString()), db::DbError);
    EXPECT_FALSE(core::ortakRs2().isOpen());
}

// The total text has no thousands separator, while the amount text groups thousands with dots.
// Both use a decimal comma, two decimals and a leading minus, and a null amount gives an empty
// text.
TEST(KasaYazilari, TotalWithoutAndAmountsWithThousandsSeparators) {
    struct Durum {
        QVariant deger;
        const char* toplam; // "0.00 TL"
        const char* miktar; // "#,##0.00 TL"
    };
    const Durum durumlar[] = {
        {1234.5, "1234,50 TL", "1.234,50 TL"},
        {0.0, "0,00 TL", "0,00 TL"},
        {-12.75, "-12,75 TL", "-12,75 TL"},
        {0.5, "0,50 TL", "0,50 TL"},
        {1234567.0, "1234567,00 TL", "1.234.567,00 TL"},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(dolasim::kasaToplamYazisi(d.deger.toDouble()), QString::fromUtf8(d.toplam)) << d.deger.toDouble();
        EXPECT_EQ(dolasim::kasaMiktarYazisi(d.deger), QString::fromUtf8(d.miktar)) << d.deger.toDouble();
    }
    EXPECT_EQ(dolasim::kasaMiktarYazisi(QVariant()), QString());
}
