// The layout of one label page, read from a designer: where each cell lands, which labels a print page holds,
// blank labels, the last page, the sample sheet, the texts and the member kinds.
#include "booklabels/etiketduzeni.h"
#include "sahtetasarim.h"

#include <gtest/gtest.h>

namespace {

const QString baski = QStringLiteral("barkodBaskiOnizle");
const QString kurum = QStringLiteral("Atatürk Ortaokulu");

// The 60 × 30 design on A4 with margins of 10 and gaps of 5 millimetres: 3 × 8 a page.
SahteTasarim tasarim60x30() {
    return SahteTasarim();
}

etiket::EtiketSayfasi sayfa(const SahteTasarim& t, const QString& tur, int aktif, int sayfalar,
                            int alanEn = 10771, int alanBoy = 15703) {
    return etiket::etiketSayfasiKur(tur, t, kurum, aktif, sayfalar, alanEn, alanBoy);
}

TEST(EtiketDuzeni, CellsFollowRowByRowEachOneTwipIntoItsNeighbour) {
    SahteTasarim t = tasarim60x30();
    const auto s = sayfa(t, QStringLiteral("barkodOnizle"), 1, 1);
    EXPECT_EQ(s.sutunSayisi, 3);
    EXPECT_EQ(s.satirSayisi, 8);
    ASSERT_EQ(s.hucreler.size(), 24);
    EXPECT_EQ(s.hucreler[0].kutu, QRectF(566, 566, 3401, 1700));
    EXPECT_EQ(s.hucreler[1].kutu.left(), 4249); // 566 + 3401 + 283 - 1
    EXPECT_EQ(s.hucreler[2].kutu.left(), 7932);
    EXPECT_EQ(s.hucreler[3].kutu.topLeft(), QPointF(566, 2548)); // row 2: 566 + 1700 + 283 - 1
    EXPECT_EQ(s.hucreler[23].kutu.topLeft(), QPointF(7932, 566 + 7 * 1982));
    // The barcode box is centred (offset (3401 - 1815) / 2 = 793) at the top; the text starts 100 twips in,
    // under the barcode box, 200 narrower than the label and 5 above its bottom (millimetres).
    EXPECT_EQ(s.hucreler[1].barkod, QRectF(4249 + 793, 566, 1815, 975));
    EXPECT_EQ(s.hucreler[1].metinAlani, QRectF(4349, 566 + 975, 3201, 720));
    // Twips: 13 narrower than the label (reaching 87 past its right edge), down to its bottom; margins as typed.
    t.mm = false;
    t.ust = QStringLiteral("300");
    t.sol = QStringLiteral("200");
    const auto s2 = sayfa(t, QStringLiteral("barkodOnizle"), 1, 1);
    EXPECT_EQ(s2.hucreler[0].kutu.topLeft(), QPointF(200, 300));
    EXPECT_EQ(s2.hucreler[0].metinAlani, QRectF(300, 1275, 3388, 725));
    EXPECT_EQ(s2.hucreler[0].metinAlani.right() - s2.hucreler[0].kutu.right(), 87);
}

TEST(EtiketDuzeni, OneColumnPutsEveryCellBelowThePreviousOne) {
    SahteTasarim t;
    const auto s = sayfa(t, QStringLiteral("barkodOnizle"), 1, 1, 4000, 6000);
    ASSERT_EQ(s.sutunSayisi, 1);
    ASSERT_EQ(s.hucreler.size(), 3);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(s.hucreler[i].kutu.left(), 566);
        EXPECT_EQ(s.hucreler[i].kutu.top(), s.hucreler[i - 1].kutu.top() + 1700 + 283 - 1);
    }
}

TEST(EtiketDuzeni, APrintPageHoldsItsShareOfTheTickedLabels) {
    // 10 a page (2 × 5), 25 labels over three rows, one unticked row and one of quantity 0 between them.
    SahteTasarim t;
    t.kitap(QStringLiteral("1"), QStringLiteral("0000000000001"), QStringLiteral("Birinci"), 12);
    t.kitap(QStringLiteral("2"), QStringLiteral("0000000000002"), QStringLiteral("Atlanan"), 7, false);
    t.kitap(QStringLiteral("3"), QStringLiteral("0000000000003"), QStringLiteral("Sıfır"), 0);
    t.kitap(QStringLiteral("4"), QStringLiteral("0000000000004"), QStringLiteral("İkinci"), 13);
    ASSERT_EQ(t.miktar, 25);
    const int en = 2 * 3401 + 283, boy = 5 * 1700 + 4 * 283;
    auto adlar = [&](int p) {
        QStringList l;
        for (const auto& h : sayfa(t, baski, p, 3, en, boy).hucreler) l << h.metin;
        return l;
    };
    EXPECT_EQ(adlar(1), QStringList(10, QStringLiteral("Birinci")));
    EXPECT_EQ(adlar(2), QStringList({"Birinci", "Birinci", "İkinci", "İkinci", "İkinci", "İkinci", "İkinci", "İkinci",
                                     "İkinci", "İkinci"}));
    EXPECT_EQ(adlar(3), QStringList(5, QStringLiteral("İkinci"))); // labels 21 to 25 in cells 1 to 5
    EXPECT_EQ(sayfa(t, baski, 3, 3, en, boy).hucreler[0].kod, QStringLiteral("0000000000004"));

    // A job that fills its pages exactly: the last page is full.
    t.satirlar.removeLast();
    t.miktar = 12;
    t.kitap(QStringLiteral("4"), QStringLiteral("0000000000004"), QStringLiteral("İkinci"), 8);
    EXPECT_EQ(sayfa(t, baski, 2, 2, en, boy).hucreler.size(), 10);
}

TEST(EtiketDuzeni, ABlankRowLeavesItsCellsEmptyAndNothingTickedLeavesTheDefaultCells) {
    SahteTasarim t;
    t.satirlar << QStringList{"0", "-------", "-------", "-------", "-------", "-------", "-------", "-------", "3", "R", "Sil"};
    t.miktar = 3;
    t.kitap(QStringLiteral("9"), QStringLiteral("0000000000123"), QStringLiteral("Kuyucaklı Yusuf"), 2);
    const auto s = sayfa(t, baski, 1, 1);
    ASSERT_EQ(s.hucreler.size(), 5);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.hucreler[i].gizli) << i;
    EXPECT_FALSE(s.hucreler[3].gizli);
    EXPECT_EQ(s.hucreler[3].metin, QStringLiteral("Kuyucaklı Yusuf"));

    // Nothing ticked: the page lays out every cell with its outline, an empty box and "Kurum Adınız".
    SahteTasarim bos;
    bos.kitap(QStringLiteral("9"), QStringLiteral("0000000000123"), QStringLiteral("Kuyucaklı Yusuf"), 2, false);
    const auto s2 = sayfa(bos, baski, 1, 1);
    ASSERT_EQ(s2.hucreler.size(), 24);
    for (const auto& h : s2.hucreler) {
        EXPECT_FALSE(h.gizli);
        EXPECT_TRUE(h.kod.isEmpty());
        EXPECT_EQ(h.metin, QStringLiteral("Kurum Adınız"));
    }
    // Not one label fits: an empty page.
    EXPECT_TRUE(sayfa(bos, baski, 1, 1, 1000, 1000).hucreler.isEmpty());
}

TEST(EtiketDuzeni, TheTemplateTakesTheRowsCellsInOrderAndTheSampleItsWords) {
    SahteTasarim t;
    t.sablon = QStringLiteral("  [K]\r\n[E] - [Y] [T] [D] [B] [V] [e] [X]  ");
    t.kitap(QStringLiteral("-1"), QStringLiteral("0000000000055"), QStringLiteral("Düzenle"), 1);
    t.kitap(QStringLiteral("3"), QStringLiteral("0000000000007"), QStringLiteral("Çalıkuşu"), 1, true,
            QStringLiteral("Reşat Nuri"), QStringLiteral("1922"));
    auto s = sayfa(t, baski, 1, 1);
    EXPECT_EQ(s.hucreler[0].metin, QStringLiteral("Atatürk Ortaokulu\r\nDüzenle - Yazar Roman A1 2001 Yayınevi [e] [X]"));
    EXPECT_EQ(s.hucreler[0].kod, QStringLiteral("0000000000055"));
    EXPECT_EQ(s.hucreler[1].metin, QStringLiteral("Atatürk Ortaokulu\r\nÇalıkuşu - Reşat Nuri Roman A1 1922 Yayınevi [e] [X]"));
    // An institution name holding "[E]" gets the title: "[K]" is replaced first.
    EXPECT_EQ(etiket::etiketSayfasiKur(baski, t, QStringLiteral("Okul [E]"), 1, 1, 10771, 15703).hucreler[1].metin.left(13),
              QStringLiteral("Okul Çalıkuşu"));

    s = sayfa(t, QStringLiteral("barkodOnizle"), 1, 1);
    ASSERT_EQ(s.hucreler.size(), 24);
    EXPECT_EQ(s.hucreler[0].kod, QStringLiteral("1"));
    EXPECT_EQ(s.hucreler[23].kod, QStringLiteral("24"));
    EXPECT_EQ(s.hucreler[5].metin,
              QStringLiteral("Atatürk Ortaokulu\r\nKitap Adı - Kitap Yazarı Kitap Türü Bulunduğu Dolap Basım Yayınevi [e] [X]"));
}

TEST(EtiketDuzeni, MemberSheetsReadTheMemberListAlwaysInMillimetres) {
    SahteTasarim t;
    t.mm = false; // the member designer's unit is millimetres whatever this says
    t.sablon = QStringLiteral("[U] [S] [K] [E]");
    t.uye(QStringLiteral("5"), QStringLiteral("0000000000042"), QStringLiteral("Ayşe"), QStringLiteral("Öztürk"),
          QStringLiteral("7-A"), 2);
    const auto s = sayfa(t, QStringLiteral("barkodBaskiOnizleUye"), 1, 1);
    ASSERT_EQ(s.hucreler.size(), 2);
    EXPECT_EQ(s.hucreler[0].kutu.topLeft(), QPointF(566, 566));
    EXPECT_EQ(s.hucreler[0].metin, QStringLiteral("Ayşe Öztürk 7-A Atatürk Ortaokulu [E]"));
    EXPECT_EQ(s.hucreler[0].kod, QStringLiteral("0000000000042"));
    EXPECT_EQ(s.hucreler[0].metinAlani.width(), 3401 - 200);
    EXPECT_EQ(s.hucreler[0].metinAlani.bottom(), 566 + 1700 - 5);
    EXPECT_EQ(sayfa(t, QStringLiteral("barkodOnizleUye"), 1, 1).hucreler[0].metin,
              QStringLiteral("Üye Adı Üye Sınıfı Atatürk Ortaokulu [E]"));
    // A label lower than the barcode box has no text area.
    t.boy = 900;
    EXPECT_EQ(sayfa(t, QStringLiteral("barkodBaskiOnizleUye"), 1, 1).hucreler[0].metinAlani.height(), 0);
}

} // namespace
