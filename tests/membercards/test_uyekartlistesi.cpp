// The card list without a window: adding by number against the test database (duplicates, leading zeros,
// archived and several matches, refusals), blank cards, ticks, removal, quantities, the totals step and the
// sequence of cards a page prints.
#include "kartortami.h"
#include "membercards/uyekartlistesi.h"
#include "platform/db/dberror.h"

using uyekartlari::EklemeSonucu;
using uyekartlari::UyeKartListesi;

namespace {

// Each test gets its own empty UyeKartListesi. The KartOrtami base supplies uye(), which stores a
// member in the test database and returns its id.
class UyeKartListesiTest : public karttest::KartOrtami {
protected:
    UyeKartListesi liste;
};

// The steps run in order on one list, so each step's expected row count and total carry over from
// the steps before it. 123 adds 2 (total 2), and its padded forms raise the same row by 3 and then
// 1 (5, then 6). 77 and 55 each add a row of 1 (7, then 8). Every refused step after that leaves 3
// rows and a total of 8.
TEST_F(UyeKartListesiTest, AddingNumbersFindsLiveMembersByEveryWrittenFormAndRaisesListedOnes) {
    const int ali = uye(QStringLiteral("123"), QStringLiteral("Ali"), QStringLiteral("Yılmaz"));
    uye(QStringLiteral("77"), QStringLiteral("Eski"), QStringLiteral("Üye"), QStringLiteral("6-B"), /*arsiv=*/true);
    // This member is made before the second live 77, so it has the lower id and is the one the 77
    // step must pick.
    const int yeni77 = uye(QStringLiteral("77"), QStringLiteral("Şule"), QStringLiteral("Öz"), QStringLiteral("6-B"));
    uye(QStringLiteral("77"), QStringLiteral("İkinci"), QStringLiteral("Kayıt"), QStringLiteral("6-B"));
    // The number is stored already padded to 13 digits, yet the step that types 55 must still find
    // it.
    uye(QStringLiteral("0000000000055"), QStringLiteral("Dolgu"), QStringLiteral("Lu"));

    // One step holds the typed number and quantity, the expected answer, and the row count and
    // print total after the step.
    struct Adim {
        const char* numara;
        const char* miktar;
        EklemeSonucu sonuc;
        int satirlar;
        int toplam;
    };
    const Adim adimlar[] = {
        {"123", "2", EklemeSonucu::Eklendi, 1, 2},
        {"0000000000123", "3", EklemeSonucu::MiktarArtti, 1, 5}, // leading zeros: the same member
        {"00123", "1", EklemeSonucu::MiktarArtti, 1, 6},
        {"77", "1", EklemeSonucu::Eklendi, 2, 7},               // the archived one is never found, the lowest live id is
        {"55", "1", EklemeSonucu::Eklendi, 3, 8},               // the padded form finds a stored padded number
        {"999", "1", EklemeSonucu::Bulunamadi, 3, 8},
        {"12%", "1", EklemeSonucu::Bulunamadi, 3, 8},           // wildcards are plain text
        {"", "1", EklemeSonucu::NumaraYok, 3, 8},
        {"123", "", EklemeSonucu::MiktarYok, 3, 8},
        {"123", "0", EklemeSonucu::MiktarYok, 3, 8},
        {"123", "-3", EklemeSonucu::MiktarYok, 3, 8},
        {"12345678901", "1", EklemeSonucu::NumaraUzun, 3, 8},   // a value of 11 digits
        {"1234567890", "1", EklemeSonucu::Bulunamadi, 3, 8},    // 10 digits pass the check
    };
    for (const Adim& a : adimlar) {
        // Puts the number of a failing step into the report.
        SCOPED_TRACE(a.numara);
        // The third argument false asks for a member's card, not a blank one.
        EXPECT_EQ(liste.listeyeekle(QString::fromUtf8(a.numara), QString::fromUtf8(a.miktar), false), a.sonuc);
        EXPECT_EQ(liste.satirSayisi(), a.satirlar);
        EXPECT_EQ(liste.baskimiktar(), a.toplam);
    }
    EXPECT_EQ(liste.satir(1).id, QString::number(ali));
    // Row 1's cells after all steps: column 1 shows the 13-digit padded form of 123, column 6 the
    // number as stored, and column 5 the summed quantity 2+3+1 = 6.
    EXPECT_EQ(liste.hucre(1, 1), QStringLiteral("0000000000123"));
    EXPECT_EQ(liste.hucre(1, 6), QStringLiteral("123"));
    EXPECT_EQ(liste.hucre(1, 5), QStringLiteral("6"));
    EXPECT_EQ(liste.hucre(1, 9), QStringLiteral("12345678901"));
    // Row 2 is the first live 77 (yeni77), with its first name in column 2 and its class in column
    // 4.
    EXPECT_EQ(liste.satir(2).id, QString::number(yeni77));
    EXPECT_EQ(liste.hucre(2, 2), QStringLiteral("Şule"));
    EXPECT_EQ(liste.hucre(2, 4), QStringLiteral("6-B"));
}

// Trace of the total: rows 1 and 2 are blank cards of 2 and 1 (3), and member 5 adds row 3 of 4
// (7). Unticking row 3 drops the total to 3. Raising row 3 to 6 and then removing it both leave 3.
// Untick-all gives 0, tick-all gives 3, and setting row 1 to 10 gives 10+1 = 11.
TEST_F(UyeKartListesiTest, BlankCardsUntickedRowsAndRemovalKeepTheTotalTheSumOfTickedQuantities) {
    uye(QStringLiteral("5"), QStringLiteral("Ayşe"), QStringLiteral("Kara"));
    // A blank card needs a quantity but no number, and every blank add is a row of its own.
    EXPECT_EQ(liste.listeyeekle(QStringLiteral("5"), QStringLiteral("2"), true), EklemeSonucu::Eklendi);
    // With the blank flag set, an empty number is accepted and only the quantity is checked, so
    // the quantity 0 below is refused with MiktarYok.
    EXPECT_EQ(liste.listeyeekle(QString(), QStringLiteral("1"), true), EklemeSonucu::Eklendi);
    EXPECT_EQ(liste.listeyeekle(QString(), QStringLiteral("0"), true), EklemeSonucu::MiktarYok);
    ASSERT_EQ(liste.satirSayisi(), 2);
    EXPECT_TRUE(liste.satir(1).bosKart());
    // Each of these columns of a blank row reads as the dash placeholder.
    for (int s : {1, 2, 3, 4, 6, 9})
        EXPECT_EQ(liste.hucre(1, s), QStringLiteral("-------")) << s;

    // Row 1 was added with the number 5, but it is a blank card, so a member add of 5 makes a new
    // row 3 instead of raising row 1.
    EXPECT_EQ(liste.listeyeekle(QStringLiteral("5"), QStringLiteral("4"), false), EklemeSonucu::Eklendi);
    EXPECT_EQ(liste.baskimiktar(), 7);
    liste.isaretDegistir(3);
    // Column 7 holds the tick mark, and this is its unticked form.
    EXPECT_EQ(liste.hucre(3, 7), QStringLiteral("\u00A3"));
    EXPECT_EQ(liste.baskimiktar(), 3);
    // Raising an unticked row leaves the total.
    EXPECT_EQ(liste.listeyeekle(QStringLiteral("5"), QStringLiteral("2"), false), EklemeSonucu::MiktarArtti);
    EXPECT_EQ(liste.satir(3).miktar, 6);
    EXPECT_EQ(liste.baskimiktar(), 3);
    liste.cikar(3);
    EXPECT_EQ(liste.baskimiktar(), 3);
    liste.tumunuIsaretle(false);
    EXPECT_EQ(liste.baskimiktar(), 0);
    liste.tumunuIsaretle(true);
    EXPECT_EQ(liste.baskimiktar(), 3);
    liste.miktarYaz(1, 10);
    EXPECT_EQ(liste.baskimiktar(), 11);
    liste.cikar(1);
    // After the first removal the old row 2 becomes row 1, so removing row 1 twice empties the
    // list.
    liste.cikar(1);
    EXPECT_EQ(liste.satirSayisi(), 0);
    EXPECT_EQ(liste.baskimiktar(), 0);
}

TEST_F(UyeKartListesiTest, AFailingLookupIsReportedAsAFailure) {
    // Replaces the database lookup with one that always throws. listeyeekle must turn the DbError
    // into Hata and add no row.
    liste.setBulucu([](const QString&, const QString&, const QString&) -> std::optional<uyekartlari::ListeSatiri> {
        throw db::DbError(QStringLiteral("disk I/O error"));
    });
    EXPECT_EQ(liste.listeyeekle(QStringLiteral("5"), QStringLiteral("1"), false), EklemeSonucu::Hata);
    EXPECT_EQ(liste.satirSayisi(), 0);
}

TEST_F(UyeKartListesiTest, TheCardsOfAPageAreTheTickedRowsRepeatedByTheirQuantities) {
    // Builds rows by hand and appends them with listeEkle, which skips the lookup. Only quantity
    // and tick matter for kartlar.
    auto satir = [](const char* ad, int miktar, bool isaretli) {
        uyekartlari::ListeSatiri s;
        s.id = QStringLiteral("1");
        s.ad = QString::fromUtf8(ad);
        s.miktar = miktar;
        s.isaretli = isaretli;
        return s;
    };
    liste.listeEkle(satir("A", 4, true));
    liste.listeEkle(satir("B", 3, false));
    liste.listeEkle(satir("C", 4, true));
    // The total is 4 + 4, because row B's 3 are unticked and left out.
    EXPECT_EQ(liste.baskimiktar(), 8);
    // kartlar(first card, count) lists the row number of each card. Rows 1 and 3 give cards 1–4
    // and 5–8, so cards 1–6 are four of row 1 and two of row 3. From card 7 only two cards remain,
    // so a count past the end gives a shorter list.
    EXPECT_EQ(liste.kartlar(1, 6), (QVector<int>{1, 1, 1, 1, 3, 3}));
    EXPECT_EQ(liste.kartlar(7, 6), (QVector<int>{3, 3}));
    EXPECT_EQ(liste.kartlar(1, 12), (QVector<int>{1, 1, 1, 1, 3, 3, 3, 3}));
}

TEST(UyeKartListesiHesap, TotalsQuantityAnswersAndTheColumnMap) {
    struct Toplam {
        int kart;
        bool tekYuz;
        int sayfa;
    };
    // Six cards fit a page, or twelve when tekYuz is set, and the page count is rounded up. So 13
    // cards take ceil(13/6) = 3 pages, or ceil(13/12) = 2 with tekYuz, and 40000 cards take 6667.
    // Even 0 cards report one page.
    for (const Toplam& t : {Toplam{0, false, 1}, Toplam{6, false, 1}, Toplam{12, false, 2}, Toplam{13, false, 3},
                            Toplam{12, true, 1}, Toplam{13, true, 2}, Toplam{40000, false, 6667}}) {
        const auto s = uyekartlari::kartToplami(t.kart, t.tekYuz);
        EXPECT_EQ(s.sayfaSayisi, t.sayfa) << t.kart;
        EXPECT_EQ(s.metin, QStringLiteral("Toplam %1 Adet Kimlik Kartı %2 sayfada yazdırılacak").arg(t.kart).arg(t.sayfa));
    }
    struct Cevap {
        const char* metin;
        std::optional<int> miktar;
    };
    // miktarCevabi trims spaces and accepts only a whole number above zero that fits an int. A
    // comma, trailing letters, zero, empty text, a minus sign and 11 digits all give no value.
    for (const Cevap& c : {Cevap{"5", 5}, Cevap{" 7 ", 7}, Cevap{"2,5", {}}, Cevap{"3a", {}}, Cevap{"0", {}},
                           Cevap{"", {}}, Cevap{"-1", {}}, Cevap{"99999999999", {}}})
        EXPECT_EQ(UyeKartListesi::miktarCevabi(QString::fromUtf8(c.metin)), c.miktar) << c.metin;
    // Index 0 is unused. sira maps each column 1–9 to the value at its index, for example sira(1)
    // = 3 and sira(6) = 1.
    const int harita[] = {-1, 3, 4, 5, 6, 7, 1, 8, 9, 2};
    for (int s = 1; s <= 9; ++s)
        EXPECT_EQ(UyeKartListesi::sira(s), harita[s]);
    // barkodyap trims the text and left-pads it with zeros to 13 digits. A longer number comes
    // back as it is, not cut.
    EXPECT_EQ(UyeKartListesi::barkodyap(QStringLiteral(" 120 ")), QStringLiteral("0000000000120"));
    EXPECT_EQ(UyeKartListesi::barkodyap(QStringLiteral("12345678901234")), QStringLiteral("12345678901234"));
}

} // namespace
