// The statistics window's figures without the window, on small libraries with the clock set: the general
// figures and their period and type filter, the count queries, the reading tables of a year and the counter.
#include "istatistikortami.h"
#include "reports/istatistikhesabi.h"

namespace {

using raporlar::IstatistikDonemi;
using raporlar::TurSarti;

// A most-read figure with its tied names in a set: the database gives ties in no set order.
QString adlarSirali(const QString& deger) {
    // The last '(' separates the tied names from the count; a figure without one is returned
    // unchanged.
    const qsizetype ayrac = deger.lastIndexOf(u'(');
    if (ayrac < 0) return deger;
    QStringList adlar = deger.left(ayrac).split(u',');
    // QStringList::sort compares code units, so "Çalıkuşu,Sefiller(2 defa)" becomes
    // "Sefiller,Çalıkuşu(2 defa)", because 'S' sorts before 'Ç'.
    adlar.sort();
    return adlar.join(u',') + deger.mid(ayrac);
}

// The base environment supplies the helpers used here: kutuphane, kitap, uye, odunc, satirlar and
// calistir.
class Istatistik : public raportest::IstatistikOrtami {
protected:
    static const IstatistikDonemi mart;
    static const IstatistikDonemi tumu;

};

// March 2024 with the all-records flag off.
const IstatistikDonemi Istatistik::mart{QDate(2024, 3, 1), QDate(2024, 3, 31), false};
// The flag is on, so tarihSarti gives no condition whatever the dates.
const IstatistikDonemi Istatistik::tumu{QDate(2000, 1, 1), QDate(2024, 12, 31), true};

TEST_F(Istatistik, AnEmptyLibraryCountsZeroAndReadsNothing) {
    // An empty type filter leaves every figure unfiltered.
    const auto g = raporlar::genelRakamlar(mart, {});
    EXPECT_FALSE(g.hata);
    ASSERT_EQ(g.degerler.size(), 21);
    // Figures 0 to 14 are counts in the " N adet" form; 15 to 20 are most-read names, which show
    // "Kitap Okunmamış" when nothing was returned.
    for (int r = 0; r <= 14; ++r) EXPECT_EQ(g.degerler.at(r), QStringLiteral(" 0 adet")) << r;
    for (int r = 15; r <= 20; ++r) EXPECT_EQ(g.degerler.at(r), QStringLiteral("Kitap Okunmamış")) << r;
    EXPECT_EQ(raporlar::okunanKitapSayisi(), 0);
    EXPECT_TRUE(raporlar::oduncYillari().isEmpty());
    EXPECT_TRUE(raporlar::kitapTurleri().isEmpty());
}

TEST_F(Istatistik, TheTwentyOneFiguresOfAPeriodWithTiesAndTheArchivedMember) {
    kutuphane();
    const auto g = raporlar::genelRakamlar(mart, {});
    EXPECT_FALSE(g.hata);
    const QStringList beklenen{
        " 6 adet", " 3 adet", " 2 adet", " 3 adet", " 2 adet",
        " 2 adet", // the shelf of Kozmos is Null: not a shelf
        " 3 adet", " 2 adet", " 1 adet", " 1 adet", " 2 adet", " 1 adet", " 1 adet",
        " 5 adet", // lent in March, returned or not
        " 1 adet", // open now
        "Sefiller,Çalıkuşu(2 defa)", "Roman(4 adet)", "Reşat Nuri,Victor Hugo(2 defa)", "İnkılap,İş(2 defa)",
        "101-Ali Kaya(2 adet)", // the archived member's loan of Sefiller is not his
        "5A(3 adet)"};
    // adlarSirali leaves counts without a parenthesis unchanged, so it can run over all 21
    // figures; the caption is printed with any failure.
    for (int r = 0; r < 21; ++r) EXPECT_EQ(adlarSirali(g.degerler.at(r)), beklenen.at(r)) << r << " " << raporlar::genelBasliklar().at(r).toStdString();
    EXPECT_EQ(raporlar::genelBasliklar().at(20), QStringLiteral("En Fazla Kitap Okuyan Sınıf(*)"));

    // All records: the return-date figures run from 2000 to the end of this year, the most-reading member and
    // class count every loan of a member who is not archived, returned or not.
    const auto t = raporlar::genelRakamlar(tumu, {});
    // Under all records the lent count covers every one of the six loans.
    EXPECT_EQ(t.degerler.at(13), QStringLiteral(" 6 adet"));
    EXPECT_EQ(t.degerler.at(14), QStringLiteral(" 1 adet"));
    EXPECT_EQ(adlarSirali(t.degerler.at(15)), QStringLiteral("Sefiller,Çalıkuşu(2 defa)"));
    EXPECT_EQ(t.degerler.at(16), QStringLiteral("Roman(4 adet)"));
    // Counting every loan of a member who is not archived, the two members tie at 2.
    EXPECT_EQ(adlarSirali(t.degerler.at(19)), QStringLiteral("101-Ali Kaya,102-Ayşe Ak(2 adet)"));
    EXPECT_EQ(t.degerler.at(20), QStringLiteral("5A(4 adet)"));

    // A period without returns.
    const auto bos = raporlar::genelRakamlar({QDate(2024, 2, 1), QDate(2024, 2, 29), false}, {});
    // February has no returns, so every most-read figure falls back to "Kitap Okunmamış".
    for (int r = 15; r <= 20; ++r) EXPECT_EQ(bos.degerler.at(r), QStringLiteral("Kitap Okunmamış")) << r;
    EXPECT_EQ(bos.degerler.at(14), QStringLiteral(" 1 adet")) << "open loans whatever the period";
}

TEST_F(Istatistik, TheTypeFilterNarrowsTheMostReadingMemberAndClassOnly) {
    kutuphane();
    // One type ticked out of the two passed as the total gives a fragment with one bound value.
    const TurSarti bilim = raporlar::turSarti({QStringLiteral("Bilim")}, 2);
    ASSERT_EQ(bilim.parametreler, QVariantList{QStringLiteral("Bilim")});
    const auto hepsi = raporlar::genelRakamlar(tumu, {});
    const auto suzulen = raporlar::genelRakamlar(tumu, bilim);
    // The type filter leaves figures 0 to 18 as they were.
    for (int r = 0; r <= 18; ++r) EXPECT_EQ(suzulen.degerler.at(r), hepsi.degerler.at(r)) << r;
    EXPECT_EQ(suzulen.degerler.at(19), QStringLiteral("102-Ayşe Ak(1 adet)"));
    EXPECT_EQ(suzulen.degerler.at(20), QStringLiteral("5A(1 adet)"));
    // In March the only Bilim loan is still open.
    EXPECT_EQ(raporlar::genelRakamlar(mart, bilim).degerler.at(19), QStringLiteral("Kitap Okunmamış"));
}

TEST_F(Istatistik, TypeFilterFragmentAndPeriodCondition) {
    struct Durum {
        QStringList isaretli;
        int toplam;
        const char* sql;
    };
    // With nothing ticked, or all three of three ticked, there is no fragment; a partial tick
    // gives one placeholder per type, even for text built to look like SQL.
    const Durum durumlar[] = {
        {{}, 3, ""},
        {{"Roman", "Bilim", "Tarih"}, 3, ""},
        {{"Roman", "O'Neil') or 1=1 --"}, 3, " and  kitap.turu in (?,?) "},
    };
    for (const Durum& d : durumlar) {
        const TurSarti t = raporlar::turSarti(d.isaretli, d.toplam);
        EXPECT_EQ(t.sql, QString::fromUtf8(d.sql));
        // The parameter count matches the ticked types only when a fragment is produced.
        EXPECT_EQ(t.parametreler.size(), t.sql.isEmpty() ? 0 : d.isaretli.size());
    }
    // The period condition uses between with #month/day/year# date literals.
    EXPECT_EQ(raporlar::tarihSarti(mart), QStringLiteral("where odunc.alinma between #3/1/2024# and #3/31/2024#"));
    EXPECT_EQ(raporlar::tarihSarti(tumu), QString());

    // A type with a quote reaches the query as a value.
    const int k = kitap({"Kitap", "Çocuk'un"});
    const int u = uye({"9", "Ece", "Su", "1A"});
    kitap({"Başka", "Roman"});
    odunc(k, u, QDate(2024, 3, 1), QDate(2024, 3, 2));
    const auto g = raporlar::genelRakamlar(tumu, raporlar::turSarti({QStringLiteral("Çocuk'un")}, 2));
    EXPECT_FALSE(g.hata);
    // Member 9 is the only reader of that type.
    EXPECT_EQ(g.degerler.at(19), QStringLiteral("9-Ece Su(1 adet)"));
}

TEST_F(Istatistik, NullNamesAreWrittenEmpty) {
    // A title with every field Null.
    const int k = kitap({nullptr, nullptr, nullptr, nullptr, nullptr});
    const int u = uye({"7", nullptr, "Boş", nullptr});
    odunc(k, u, QDate(2024, 3, 1), QDate(2024, 3, 2));
    const auto g = raporlar::genelRakamlar(mart, {});
    EXPECT_FALSE(g.hata);
    // A Null title gives an empty name before the count.
    EXPECT_EQ(g.degerler.at(15), QStringLiteral("(1 defa)"));
    EXPECT_EQ(g.degerler.at(16), QStringLiteral("(0 adet)")) << "a Null type counts nothing";
    // A Null first name leaves nothing between the dash and the space: "7- Boş".
    EXPECT_EQ(g.degerler.at(19), QStringLiteral("7- Boş(1 adet)"));
    EXPECT_EQ(g.degerler.at(20), QStringLiteral("(1 adet)"));
}

// Loans of a copy that is gone and of a copy whose title is gone: the most-read title and member figures count
// only loans with their copy and title, the type, author and publisher figures put the rest under an empty name
// that counts nothing.
TEST_F(Istatistik, LoansWithoutTheirCopyOrTitleCountForNoTitleAndNoMember) {
    const int k = kitap({"Ana", "Roman", "Yazar A", "Yayın A"});
    const int yetim = kitap({"Silinmiş", "Tarih", "Yazar B", "Yayın B"});
    // kitap() answers the copy's id here, so the title is found through kodlist; the copy is left
    // pointing at no title.
    calistir(QStringLiteral("delete from kitap where id = (select kitapId from kodlist where id = ?)"), {yetim});
    const int u = uye({"1", "Ece", "Su", "5A"});
    for (int i = 0; i < 2; ++i) odunc(k, u, QDate(2024, 3, 1 + i), QDate(2024, 3, 10));
    // Copy 9999 does not exist.
    for (int i = 0; i < 3; ++i) odunc(9999, u, QDate(2024, 3, 1 + i), QDate(2024, 3, 10));
    for (int i = 0; i < 3; ++i) odunc(yetim, u, QDate(2024, 3, 1 + i), QDate(2024, 3, 10));
    // Both periods give the same figures, because every loan was returned within March.
    for (const IstatistikDonemi& d : {mart, tumu}) {
        const auto g = raporlar::genelRakamlar(d, {});
        EXPECT_FALSE(g.hata);
        const QStringList beklenen{"Ana(2 defa)", "Roman(2 adet)", "Yazar A(2 defa)", "Yayın A(2 defa)", "1-Ece Su(2 adet)",
                                   "5A(2 adet)"};
        // Only the two loans of "Ana" count for the title, member and class; the orphan loans add
        // nothing.
        for (int r = 15; r <= 20; ++r) EXPECT_EQ(g.degerler.at(r), beklenen.at(r - 15)) << r << " all " << d.tumu;
    }
    // Only such loans: no title read, the field figures show the empty name at 0.
    calistir(QStringLiteral("delete from odunc where kodlistId = ?"), {k});
    const auto g = raporlar::genelRakamlar(mart, {});
    EXPECT_EQ(g.degerler.at(15), QStringLiteral("Kitap Okunmamış"));
    // The type figure still shows the empty name at 0 instead of "Kitap Okunmamış".
    EXPECT_EQ(g.degerler.at(16), QStringLiteral("(0 adet)"));
    EXPECT_EQ(g.degerler.at(19), QStringLiteral("Kitap Okunmamış"));
    EXPECT_EQ(g.degerler.at(20), QStringLiteral("Kitap Okunmamış"));
}

TEST_F(Istatistik, AFailingStatementLeavesItsFigureEmptyAndTheOthersComputed) {
    kutuphane();
    // Dropping the loans table makes every loan-based statement fail.
    calistir(QStringLiteral("drop table odunc"));
    const auto g = raporlar::genelRakamlar(mart, {});
    EXPECT_TRUE(g.hata);
    EXPECT_EQ(g.degerler.at(0), QStringLiteral(" 6 adet"));
    EXPECT_EQ(g.degerler.at(12), QStringLiteral(" 1 adet"));
    // Figures 0 to 12 are computed without the loans table; 13 to 20 need it and stay empty, and
    // hata is set.
    for (int r = 13; r <= 20; ++r) EXPECT_TRUE(g.degerler.at(r).isEmpty()) << r;
    // -1 marks a failed count, which an empty library (0) can be told apart from.
    EXPECT_EQ(raporlar::okunanKitapSayisi(), -1);
    EXPECT_TRUE(raporlar::okumaTablolari(2024, 0, {}).hata);
}

TEST_F(Istatistik, CountTablesByBookFieldAndMemberKind) {
    kutuphane();
    auto tablo = [](const QString& sql) {
        QStringList s;
        for (const QVariantMap& m : satirlar(sql)) {
            // QVariantMap keys are sorted, so the name column is whichever key is not "sayisi".
            const QVariant ad = m.value(m.firstKey() == QLatin1String("sayisi") ? m.lastKey() : m.firstKey());
            s << (ad.isNull() ? QStringLiteral("<Null>") : ad.toString()) + u'=' + m.value(QStringLiteral("sayisi")).toString();
        }
        return s;
    };
    EXPECT_EQ(tablo(raporlar::kitapSayiSorgusu(0)), (QStringList{"Roman=2", "Bilim=1"}));
    EXPECT_EQ(tablo(raporlar::kitapSayiSorgusu(1)).size(), 3);
    QStringList dolaplar = tablo(raporlar::kitapSayiSorgusu(2));
    ASSERT_EQ(dolaplar.size(), 3);
    // Books with no shelf form one group, last, counted at 0.
    EXPECT_EQ(dolaplar.takeLast(), QStringLiteral("<Null>=0")) << "books without a shelf form one group, last";
    dolaplar.sort();
    EXPECT_EQ(dolaplar, (QStringList{"D1=1", "D2=1"}));
    EXPECT_EQ(tablo(raporlar::kitapSayiSorgusu(3)), (QStringList{"İş=2", "İnkılap=1"}));
    // Archived members are counted and deleted ones are not.
    EXPECT_EQ(tablo(raporlar::uyeSayiSorgusu(0)), (QStringList{"5A=2", "6B=1"})) << "archived counted, deleted not";
    EXPECT_EQ(tablo(raporlar::uyeSayiSorgusu(1)), (QStringList{"5A=1"}));
    EXPECT_TRUE(tablo(raporlar::uyeSayiSorgusu(2)).isEmpty());
    EXPECT_EQ(tablo(raporlar::uyeSayiSorgusu(3)), (QStringList{"5A=1"}));
    EXPECT_EQ(raporlar::kitapSayiBasligi(1), QStringLiteral("Yazarı"));
    // kitapSayiBasligi and kitapSayiAlani give the caption and the field for a group-by index.
    EXPECT_EQ(raporlar::kitapSayiAlani(2), QStringLiteral("dolap"));
}

TEST_F(Istatistik, ReadingTablesCountReturnedLoansByTheirLendMonth) {
    // The clock is fixed in January 2025, and the lend month decides which month and year a loan
    // counts in.
    platform::Clock::setFixed(QDateTime(QDate(2025, 1, 10), QTime(9, 0)));
    const int roman = kitap({"Roman Kitabı", "Roman"});
    const int bilim = kitap({"Bilim Kitabı", "Bilim"});
    const int ali = uye({"1", "Ali", "Kaya", "5A"});
    const int ayse = uye({"2", "Ayşe", "Ak", "5A", true, false, true, false, false, true}); // archived: counted
    const int sinifsiz = uye({"3", "Can", "Er", nullptr});
    // Lent in December 2024 and returned in January 2025, this loan counts in December 2024.
    odunc(roman, ali, QDate(2024, 12, 28), QDate(2025, 1, 3)); // lent in December, back in January
    odunc(bilim, ayse, QDate(2024, 3, 10), QDate(2024, 3, 20));
    odunc(roman, sinifsiz, QDate(2024, 3, 11), QDate(2024, 3, 21));
    odunc(bilim, ali, QDate(2024, 3, 12));                      // open: not read
    odunc(roman, ali, QDate(2025, 1, 2), QDate(2025, 1, 5));

    auto siniflar = [](const raporlar::OkumaTablolari& t) {
        QStringList s;
        for (const auto& x : t.siniflar) s << x.sinif + u'=' + QString::number(x.sayi);
        return s;
    };
    // Month 0 asks for the whole year: March has two returned loans (Ayşe, Can), December has one,
    // and Ali's open March loan is not counted.
    const auto yil = raporlar::okumaTablolari(2024, 0, {});
    EXPECT_FALSE(yil.hata);
    QVector<qint64> aylar(12, 0);
    aylar[2] = 2;
    aylar[11] = 1;
    EXPECT_EQ(yil.aylar, aylar);
    // Can has no class and is listed under an empty name; Ali's December loan and Ayşe's March
    // loan make 5A=2.
    EXPECT_EQ(siniflar(yil), (QStringList{"=1", "5A=2"})) << "a Null class shown empty";
    // A month narrows the class table only.
    const auto aralik = raporlar::okumaTablolari(2024, 12, {});
    EXPECT_EQ(aralik.aylar, aylar);
    EXPECT_EQ(siniflar(aralik), QStringList{"5A=1"});
    EXPECT_TRUE(raporlar::okumaTablolari(2024, 6, {}).siniflar.isEmpty());
    // The type filter narrows both.
    const auto b = raporlar::okumaTablolari(2024, 0, raporlar::turSarti({QStringLiteral("Bilim")}, 2));
    QVector<qint64> bilimAylari(12, 0);
    bilimAylari[2] = 1;
    EXPECT_EQ(b.aylar, bilimAylari);
    EXPECT_EQ(siniflar(b), QStringList{"5A=1"});
    // January 2025 holds only the loan lent on the 2nd.
    EXPECT_EQ(raporlar::okumaTablolari(2025, 0, {}).aylar.at(0), 1);
    EXPECT_EQ(raporlar::oduncYillari(), (QStringList{"2024", "2025"}));
    EXPECT_EQ(raporlar::kitapTurleri(), (QStringList{"Bilim", "Roman"}));
    // Four loans have a return date.
    EXPECT_EQ(raporlar::okunanKitapSayisi(), 4);
}

TEST(IstatistikYazilari, CountFormAndTheCounterCaption) {
    // A count of zero or more gets a leading space; a negative count shows its minus sign in that
    // place.
    EXPECT_EQ(raporlar::adetYazisi(0), QStringLiteral(" 0 adet"));
    EXPECT_EQ(raporlar::adetYazisi(1234), QStringLiteral(" 1234 adet"));
    EXPECT_EQ(raporlar::adetYazisi(-2), QStringLiteral("-2 adet"));
    struct Durum {
        qint64 sayi;
        const char* beklenen;
    };
    // Always 13 characters: the number after a space, padded on the left with zeros. 1234 takes 5
    // with its space and gets 8 zeros; 12 digits leave no room for zeros.
    const Durum durumlar[] = {
        {0, "00000000000 0"},
        {1234, "00000000 1234"},
        {123456789012, " 123456789012"},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(raporlar::sayacYazisi(d.sayi), QString::fromUtf8(d.beklenen)) << d.sayi;
        EXPECT_EQ(raporlar::sayacYazisi(d.sayi).size(), 13);
    }
}

} // namespace
