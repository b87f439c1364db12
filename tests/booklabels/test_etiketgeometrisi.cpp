// The page computation of the label design: millimetres to twips, the labels that fit, the page count and the
// two information lines, the unit switch and the checks made when a design box is left.
#include "booklabels/etiketgeometrisi.h"

#include <gtest/gtest.h>
#include <ostream>

// Gives gtest a way to print QString values in failure messages, as quoted UTF-8 text.
static void PrintTo(const QString& metin, std::ostream* os) {
    *os << '"' << metin.toStdString() << '"';
}

namespace {

using etiket::Birim;
using etiket::TasarimDegerleri;

// Builds an A4 design in either unit: the page is 210 × 297 in millimetres or 11905 × 16837 in
// twips, and margins and gaps keep the defaults of TasarimDegerleri.
TasarimDegerleri a4(Birim birim, double en, double boy) {
    TasarimDegerleri d;
    d.birim = birim;
    d.sayfaEn = birim == Birim::Milimetre ? 210 : 11905;
    d.sayfaBoy = birim == Birim::Milimetre ? 297 : 16837;
    d.etiketEn = en;
    d.etiketBoy = boy;
    return d;
}

TEST(EtiketGeometrisi, MillimetresBecomeTwipsWithTheFractionDropped) {
    // The fraction is dropped, not rounded: 40 mm is 2267.7 twips and gives 2267, while 25.4 mm,
    // one inch, gives exactly 1440.
    const std::pair<double, int> tablo[] = {{40, 2267}, {23, 1303}, {210, 11905}, {297, 16837}, {25.4, 1440},
                                            {10, 566},  {60, 3401}, {5, 283},     {0, 0},       {215.9, 12240}};
    for (const auto& [mm, twip] : tablo) EXPECT_EQ(etiket::mmTwip(mm), twip) << mm;
    // The paper table: every size is its millimetres converted, except LETTER (215 × 279 mm).
    for (int i = 0; i < etiket::ozelBoyut; ++i) {
        const auto& k = etiket::kagitTurleri().at(i);
        if (k.ad == QLatin1String("LETTER")) continue;
        EXPECT_EQ(etiket::mmTwip(k.enMm.toDouble()), k.enTwip) << k.ad.toStdString();
        EXPECT_EQ(etiket::mmTwip(k.boyMm.toDouble()), k.boyTwip) << k.ad.toStdString();
    }
    // Paper index 7 reads as twips or millimetres, and the custom-size index has no stored size,
    // so it gives an empty text.
    EXPECT_EQ(etiket::kagitEni(7, Birim::Twip), QStringLiteral("12188"));
    EXPECT_EQ(etiket::kagitBoyu(7, Birim::Milimetre), QStringLiteral("279.4"));
    EXPECT_EQ(etiket::kagitEni(etiket::ozelBoyut, Birim::Twip), QString());
}

// The stored 44 × 31 is below the twips minimum, so the label is computed as 2267 × 1303 (40 × 23
// mm). That gives 16837 / 2267 = 7.4, so 7 across, and 23811 / 1303 = 18.3, so 18 down.
TEST(EtiketGeometrisi, TheFirstOpeningWithNothingStoredFitsTheDefaultLabelOnA3InTwips) {
    TasarimDegerleri d;
    d.birim = Birim::Twip;
    d.sayfaEn = 16837;
    d.sayfaBoy = 23811;
    d.etiketEn = 44;
    d.etiketBoy = 31;
    const auto h = etiket::sayfaHesapla(d);
    EXPECT_EQ(h.etiketEnEtiketi, 2267);
    EXPECT_EQ(h.etiketBoyEtiketi, 1303);
    EXPECT_EQ(h.kutuEn, 2267);
    EXPECT_EQ(h.kutuBoy, 1303);
    EXPECT_EQ(h.sutun, 7);
    EXPECT_EQ(h.satir, 18);
    EXPECT_EQ(h.sayfaSayisi, 1);
    EXPECT_EQ(h.sayfaEn, 16837);
    EXPECT_EQ(h.baskiAlanBoy, 23811);
    // With a quantity of 0 the information line still reports one page.
    EXPECT_EQ(h.lblInfo, QStringLiteral("Toplam 0 Adet Barkod Etiketi 1 sayfada yazdırılacak"));
}

TEST(EtiketGeometrisi, LabelsPerPageAndPagesInMillimetres) {
    // 70 × 37 on A4 without margins: 3968 × 2097 twips, 3 across and 8 down.
    TasarimDegerleri d = a4(Birim::Milimetre, 70, 37);
    d.baskimiktar = 30;
    auto h = etiket::sayfaHesapla(d);
    // 70 mm is 3968.5 twips and 37 mm is 2097.6, both truncated. Then 11905 / 3968 fits 3 across
    // and 16837 / 2097 fits 8 down.
    EXPECT_EQ(h.kutuEn, 3968);
    EXPECT_EQ(h.kutuBoy, 2097);
    EXPECT_EQ(h.lblBilgi, QStringLiteral(" 1 sayfada 3 x 8=24 Adet"));
    EXPECT_EQ(h.lblInfo, QStringLiteral("Toplam 30 Adet Barkod Etiketi 2 sayfada yazdırılacak"));
    EXPECT_EQ(h.sayfaEn, 11905);
    EXPECT_EQ(h.sayfaBoy, 16837);

    // 60 × 30 with margins of 10 and gaps of 5: the margins come off before the conversion.
    d = a4(Birim::Milimetre, 60, 30);
    d.ust = d.alt = d.sol = d.sag = 10;
    d.sagBosluk = d.altBosluk = 5;
    h = etiket::sayfaHesapla(d);
    // 210 − 20 = 190 mm gives 10771 twips, and a 5 mm gap is 283. Three columns need 3·3401 +
    // 2·283 = 10769 ≤ 10771. Eight rows need 8·1700 + 7·283 = 15581, while nine would need 17564.
    EXPECT_EQ(h.baskiAlanEn, 10771);
    EXPECT_EQ(h.baskiAlanBoy, 15703);
    EXPECT_EQ(h.kutuEn, 3401);
    EXPECT_EQ(h.kutuBoy, 1700);
    EXPECT_EQ(h.boslukSag, 283);
    EXPECT_EQ(h.boslukAlt, 283);
    EXPECT_EQ(h.sutun, 3);
    EXPECT_EQ(h.satir, 8);

    // 24 a page: the page count rounds up, and an empty list still has its page.
    d = a4(Birim::Milimetre, 70, 37);
    // 25 labels at 24 a page need 2 pages, and 49 need 3.
    for (const auto& [etiketler, sayfalar] : {std::pair{24, 1}, {25, 2}, {48, 2}, {49, 3}, {0, 1}, {1, 1}}) {
        d.baskimiktar = etiketler;
        EXPECT_EQ(etiket::sayfaHesapla(d).sayfaSayisi, sayfalar) << etiketler;
    }

    // A custom page is converted like any other length.
    d = a4(Birim::Milimetre, 40, 23);
    d.sayfaEn = 200;
    d.sayfaBoy = 280;
    h = etiket::sayfaHesapla(d);
    EXPECT_EQ(h.sayfaEn, 11338);
    EXPECT_EQ(h.sayfaBoy, 15874);
}

TEST(EtiketGeometrisi, ALabelBelowTheMinimumIsComputedAtTheMinimumInEitherUnit) {
    // A 30 × 10 mm label is raised to 40 × 23 in both the label fields and the box sizes.
    auto h = etiket::sayfaHesapla(a4(Birim::Milimetre, 30, 10));
    EXPECT_EQ(h.etiketEnEtiketi, 40);
    EXPECT_EQ(h.etiketBoyEtiketi, 23);
    EXPECT_EQ(h.kutuEn, 2267);
    EXPECT_EQ(h.kutuBoy, 1303);
    // A millimetre number left in a twips box ("Twip" clicked without converting) counts as the minimum.
    h = etiket::sayfaHesapla(a4(Birim::Twip, 40, 23));
    EXPECT_EQ(h.kutuEn, 2267);
    EXPECT_EQ(h.kutuBoy, 1303);
    EXPECT_EQ(h.sutun, 5);
    EXPECT_EQ(h.satir, 12);
}

TEST(EtiketGeometrisi, WhereNotOneLabelFitsThePageIsEmptyAndTheJobHasOnePage) {
    // Margins wider than the page, and a gap that makes the divisor negative.
    TasarimDegerleri d = a4(Birim::Milimetre, 60, 30);
    // Margins of 240 mm leave no width on a 210 mm page, but the 9 rows still fit: 9 · 1700 =
    // 15300 ≤ 16837 twips.
    d.sol = d.sag = 120;
    d.baskimiktar = 40;
    auto h = etiket::sayfaHesapla(d);
    EXPECT_EQ(h.sutun, 0);
    EXPECT_EQ(h.sayfadaEtiket, 0);
    EXPECT_EQ(h.sayfaSayisi, 1);
    EXPECT_EQ(h.lblBilgi, QStringLiteral(" 1 sayfada 0 x 9=0 Adet"));

    d = a4(Birim::Twip, 3000, 2000);
    d.sagBosluk = -3000;
    d.baskimiktar = 5;
    h = etiket::sayfaHesapla(d);
    EXPECT_EQ(h.sutun, 0);
    EXPECT_EQ(h.sayfaSayisi, 1);
    // A zero label size with zero gap gives 0 labels rather than a division by zero.
    EXPECT_EQ(etiket::sigan(100, 0, 0), 0);
}

TEST(EtiketGeometrisi, TheUnitSwitchConvertsToWholeNumbersHalvesToEven) {
    // The switch rounds where mmTwip truncates. 40 mm is 2267.7 twips and becomes 2268, 2268 twips
    // comes back as 40 mm, and 100 twips is 1.76 mm, so 2.
    EXPECT_EQ(etiket::birimCevir(40, Birim::Twip), 2268);
    EXPECT_EQ(etiket::birimCevir(2268, Birim::Milimetre), 40);
    EXPECT_EQ(etiket::birimCevir(100, Birim::Milimetre), 2);
    EXPECT_EQ(etiket::birimCevir(0, Birim::Twip), 0);
    EXPECT_EQ(etiket::yarimCift(2.5), 2);
    EXPECT_EQ(etiket::yarimCift(3.5), 4);
    EXPECT_EQ(etiket::yarimCift(-2.5), -2);
}

TEST(EtiketGeometrisi, LeavingABoxThatMakesTheLabelTooLargeCorrectsIt) {
    using K = etiket::DenetimKutusu;
    TasarimDegerleri d = a4(Birim::Milimetre, 60, 30);
    // The page is 50 × 20, smaller than the 60 × 30 label. Each correction follows from the other
    // values: the page width becomes 60 + 5 = 65, the page height 30 + 4 = 34, the label width 50
    // − 5 = 45, the label height 20 − 4 = 16, and each gap becomes page minus label, −10.
    d.sayfaEn = 50;
    d.sayfaBoy = 20;
    d.sagBosluk = 5;
    d.altBosluk = 4;
    struct Durum {
        K kutu;
        const char16_t* mesaj;
        double deger;
    };
    const Durum tablo[] = {
        {K::SayfaEn, u"Sayfa genişliği Barkod Etiket genişliğinden küçük olamaz", 65},
        {K::SayfaBoy, u"Sayfa yüksekliği Barkod Etiket yüksekliğinden küçük olamaz", 34},
        {K::EtiketEn, u"Barkod Etiket genişliği sayfa genişliğinden büyük olamaz", 45},
        {K::EtiketBoy, u"Barkod Etiket boyu sayfa boyundan büyük olamaz", 16},
        {K::SagBosluk, u"Barkod Etiket genişliği sayfa genişliğinden büyük olamaz", -10},
        {K::AltBosluk, u"Barkod Etiket boyu sayfa boyundan büyük olamaz", -10},
    };
    for (const Durum& t : tablo) {
        const auto s = etiket::kutuDenetle(t.kutu, d);
        EXPECT_TRUE(s.hata);
        EXPECT_EQ(s.mesaj, QString::fromUtf16(t.mesaj));
        EXPECT_EQ(s.deger, t.deger);
    }
    // A label that fits passes every check unchanged.
    d = a4(Birim::Milimetre, 60, 30);
    for (K k : {K::SayfaEn, K::SayfaBoy, K::EtiketEn, K::EtiketBoy, K::SagBosluk, K::AltBosluk})
        EXPECT_FALSE(etiket::kutuDenetle(k, d).hata);
    // A passing check hands back the box's own value, the label width of 60.
    EXPECT_EQ(etiket::kutuDenetle(K::EtiketEn, d).deger, 60);
}

TEST(EtiketGeometrisi, ABoxReadsTheNumberAtItsStart) {
    // Reading stops at the first character that is not part of a number. Leading spaces are
    // skipped, a comma is not a decimal point so "3,5" reads 3, and text without a number reads 0.
    const std::pair<const char*, double> tablo[] = {{"40", 40}, {"215.9", 215.9}, {"", 0}, {"abc", 0},
                                                    {"12mm", 12}, {"3,5", 3}, {" 7", 7}};
    for (const auto& [metin, sayi] : tablo) EXPECT_DOUBLE_EQ(etiket::kutuSayisi(QString::fromUtf8(metin)), sayi) << metin;
    // Numbers are written in their shortest form: whole values have no ".0" and the sign is kept.
    EXPECT_EQ(etiket::sayiMetni(215.9), QStringLiteral("215.9"));
    EXPECT_EQ(etiket::sayiMetni(40), QStringLiteral("40"));
    EXPECT_EQ(etiket::sayiMetni(-10), QStringLiteral("-10"));
}

} // namespace
