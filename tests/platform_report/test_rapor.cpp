// The engine on small designs of its own: band order, pages, placeholders, groups, hidden bands, lookups,
// formats and the recordset source.
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/report/bellekkaynagi.h"
#include "platform/report/bicimleme.h"
#include "platform/report/kayitkumesikaynagi.h"
#include "platform/report/onizlemeyuzeyi.h"
#include "platform/report/rapor.h"
#include "platform/report/raporhatasi.h"
#include "platform/report/tasarimokuyucu.h"
#include "platform/report/yazdirma.h"
#include "platform/report/yazitipleri.h"
#include "reports/raportasarimlari.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Portrait A4 (16838 high), margins 500 at top and bottom: rows fit from the page header's foot down to
// 16838 - 500 - 500 (the page footer's top) = 15838.
const char* duzTasarim = R"({
  "ad": "deneme", "genislik": 9000, "kenar": {"sol": 1000, "sag": 500, "ust": 500, "alt": 500},
  "bantlar": [
    {"ad": "RaporBasi", "tur": "raporBasligi", "yukseklik": 1000, "kontroller": [
      {"ad": "lblBaslik", "tur": "etiket", "sol": 0, "ust": 0, "genislik": 9000, "yukseklik": 400, "metin": "Deneme"}]},
    {"ad": "SayfaBasi", "tur": "sayfaBasligi", "yukseklik": 500, "kontroller": [
      {"ad": "lblUst", "tur": "etiket", "sol": 0, "ust": 0, "genislik": 3000, "yukseklik": 300, "metin": "Ad"}]},
    {"ad": "Detay", "tur": "detay", "yukseklik": 1000, "kontroller": [
      {"ad": "txtAd", "tur": "metinKutusu", "sol": 0, "ust": 0, "genislik": 3000, "yukseklik": 300, "alan": "ad"},
      {"ad": "Cizgi1", "tur": "cizgi", "sol": 0, "ust": 990, "genislik": 9000, "yukseklik": 0}]},
    {"ad": "SayfaSonu", "tur": "sayfaAltligi", "yukseklik": 500, "kontroller": [
      {"ad": "lblSayfa", "tur": "etiket", "sol": 0, "ust": 0, "genislik": 3000, "yukseklik": 300,
       "metin": "Sayfa No: %p / %P"}]},
    {"ad": "RaporSonu", "tur": "raporAltligi", "yukseklik": 700, "kontroller": [
      {"ad": "lblSon", "tur": "etiket", "sol": 0, "ust": 0, "genislik": 4000, "yukseklik": 300, "metin": "Son %d %t"},
      {"ad": "fnSay", "tur": "islev", "sol": 5000, "ust": 0, "genislik": 1000, "yukseklik": 300},
      {"ad": "fnTop", "tur": "islev", "islev": "toplam", "alan": "adet", "sol": 6000, "ust": 0, "genislik": 1000,
       "yukseklik": 300}]}
  ]})";

// Each group header opens a new page. The group footer shows Saysinif from the parent row, and its
// fnSay counts the child rows' ad field. There is no report header or footer, so rows start under
// the page header at 1000.
const char* grupluTasarim = R"({
  "ad": "grup", "genislik": 9000, "kenar": {"sol": 1000, "sag": 500, "ust": 500, "alt": 500},
  "bantlar": [
    {"ad": "SayfaBasi", "tur": "sayfaBasligi", "yukseklik": 500},
    {"ad": "GrupBasi", "tur": "grupBasligi", "yukseklik": 500, "yeniSayfa": true, "kontroller": [
      {"ad": "txtSinif", "tur": "metinKutusu", "alan": "sinif", "sol": 0, "ust": 0, "genislik": 2000, "yukseklik": 300}]},
    {"ad": "Detay", "tur": "detay", "yukseklik": 1000, "kontroller": [
      {"ad": "txtAd", "tur": "metinKutusu", "alan": "ad", "sol": 0, "ust": 0, "genislik": 3000, "yukseklik": 300}]},
    {"ad": "GrupSonu", "tur": "grupAltligi", "yukseklik": 500, "kontroller": [
      {"ad": "txtSaysinif", "tur": "metinKutusu", "alan": "Saysinif", "sol": 0, "ust": 0, "genislik": 1000, "yukseklik": 300},
      {"ad": "fnSay", "tur": "islev", "alan": "ad", "sol": 2000, "ust": 0, "genislik": 1000, "yukseklik": 300}]},
    {"ad": "SayfaSonu", "tur": "sayfaAltligi", "yukseklik": 500, "kontroller": [
      {"ad": "lblSayfa", "tur": "etiket", "sol": 0, "ust": 0, "genislik": 3000, "yukseklik": 300, "metin": "%p/%P"}]}
  ]})";

// An in-memory source of n rows, Satır 1..n with adet 1..n, so the adet total is n(n+1)/2: 465 for
// 30 rows.
std::shared_ptr<rapor::BellekKaynagi> satirlar(int adet) {
    auto k = std::make_shared<rapor::BellekKaynagi>(QStringList{"ad", "adet"});
    for (int i = 1; i <= adet; ++i) k->satirEkle({QStringLiteral("Satır %1").arg(i), i});
    return k;
}

// (band, control, top, text) of every text drawn on a page.
struct Oge {
    QString bant, ad;
    // The top of the control's box in twips from the page's top edge, the unit the design's
    // heights and margins use.
    int ust;
    QString metin;
    // The defaulted comparison covers all four members, so EXPECT_EQ can compare whole pages as
    // vectors.
    bool operator==(const Oge&) const = default;
};

// Lines and frames are left out, so the list holds only controls that carry text, in the order
// sayfaIcerigi returns them.
std::vector<Oge> metinler(rapor::Rapor& r, int sayfa) {
    std::vector<Oge> sonuc;
    for (const rapor::CizilenOge& o : r.sayfaIcerigi(sayfa)) {
        if (o.tur == rapor::KontrolTuru::Cizgi || o.tur == rapor::KontrolTuru::Cerceve) continue;
        sonuc.push_back({o.bant, o.ad, o.kutu.top(), o.metin});
    }
    return sonuc;
}

// GoogleTest finds this by argument lookup in the same namespace and uses it to print a failing
// Oge as band.control@top "text".
void PrintTo(const Oge& o, std::ostream* os) {
    *os << o.bant.toStdString() << "." << o.ad.toStdString() << "@" << o.ust << " \"" << o.metin.toStdString() << "\"";
}

class RaporTest : public ::testing::Test {
protected:
    // The clock is fixed with seconds, yet the tests expect %t as 14:05, so the time placeholder
    // drops them.
    void SetUp() override { platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(14, 5, 30))); }
    void TearDown() override { platform::Clock::reset(); }
};

} // namespace

// Worked layout: the top margin of 500 plus the report header's 1000 puts the page header at 1500
// and row 1 at 2000. Row 13 ends at 15000, and row 14 would end at 16000, past 15838. Later pages
// start rows at 1000, so 14 rows fit and again end at 15000.
TEST_F(RaporTest, BantSirasiSayfaSonlariVeYerTutucular) {
    rapor::Rapor r(rapor::tasarimOku(duzTasarim));
    r.setKaynak(satirlar(30));
    ASSERT_EQ(r.sayfaSayisi(), 3);

    // Page 1: report header, page header, rows 1..13 from 2000 on, page footer at its place.
    std::vector<Oge> beklenen{{"RaporBasi", "lblBaslik", 500, "Deneme"}, {"SayfaBasi", "lblUst", 1500, "Ad"}};
    for (int i = 0; i < 13; ++i) beklenen.push_back({"Detay", "txtAd", 2000 + i * 1000, QStringLiteral("Satır %1").arg(i + 1)});
    // The page footer sits at 15838 however much room the rows leave free; %p and %P become the
    // page number and the page count.
    beklenen.push_back({"SayfaSonu", "lblSayfa", 15838, "Sayfa No: 1 / 3"});
    EXPECT_EQ(metinler(r, 1), beklenen);

    // Page 2: no report header; rows 14..27.
    const auto ikinci = metinler(r, 2);
    // Page header, 14 rows and page footer.
    ASSERT_EQ(ikinci.size(), 16u);
    EXPECT_EQ(ikinci.front(), (Oge{"SayfaBasi", "lblUst", 500, "Ad"}));
    EXPECT_EQ(ikinci[1], (Oge{"Detay", "txtAd", 1000, "Satır 14"}));
    EXPECT_EQ(ikinci[14], (Oge{"Detay", "txtAd", 14000, "Satır 27"}));
    EXPECT_EQ(ikinci.back(), (Oge{"SayfaSonu", "lblSayfa", 15838, "Sayfa No: 2 / 3"}));

    // Page 3: rows 28..30, the report footer right under them with the clock's date and time, then the footer.
    const std::vector<Oge> ucuncu{{"SayfaBasi", "lblUst", 500, "Ad"},
                                  {"Detay", "txtAd", 1000, "Satır 28"},
                                  {"Detay", "txtAd", 2000, "Satır 29"},
                                  {"Detay", "txtAd", 3000, "Satır 30"},
                                  {"RaporSonu", "lblSon", 4000, "Son 15.03.2024 14:05"},
                                  {"RaporSonu", "fnSay", 4000, "30"},
                                  {"RaporSonu", "fnTop", 4000, "465"},
                                  {"SayfaSonu", "lblSayfa", 15838, "Sayfa No: 3 / 3"}};
    // The report footer follows the last row at 4000. fnSay names neither a function nor a field
    // and gives the row count, 30; fnTop adds adet 1..30 to reach 465.
    EXPECT_EQ(metinler(r, 3), ucuncu);
    // Asking for a page past the last throws instead of giving an empty list.
    EXPECT_THROW(r.sayfaIcerigi(4), rapor::RaporHatasi);

    // Pages hold row ranges: one run of detail rows per page.
    int detayParcasi = 0;
    // sayfalar()[1] is page 2. p.satir is the zero-based index of its first row, 13 for Satır 14,
    // and p.adet is the 14 rows drawn there.
    for (const rapor::SayfaParcasi& p : r.sayfalar()[1].parcalar) {
        if (r.tasarim().bantlar[size_t(p.bant)].ad == "Detay") {
            ++detayParcasi;
            EXPECT_EQ(p.satir, 13);
            EXPECT_EQ(p.adet, 14);
        }
    }
    EXPECT_EQ(detayParcasi, 1);
}

TEST_F(RaporTest, RaporAltligiSigmayincaYeniSayfaBosKaynakTekSayfa) {
    rapor::Rapor r(rapor::tasarimOku(duzTasarim));
    // 13 rows end page 1 at 15000: a report footer of 900 does not fit above 15838, so it opens page 2.
    r.setKaynak(satirlar(13));
    r.bolum("RaporSonu").yukseklik = 900;
    // Page 2 holds the page header at 500 and the report footer right under it at 1000.
    ASSERT_EQ(r.sayfaSayisi(), 2);
    const auto ikinci = metinler(r, 2);
    EXPECT_EQ(ikinci[1], (Oge{"RaporSonu", "lblSon", 1000, "Son 15.03.2024 14:05"}));

    // With no source the detail band draws nothing: page header at 1500, report footer at 2000,
    // and fnSay counts 0 rows.
    r.setKaynak(nullptr);
    ASSERT_EQ(r.sayfaSayisi(), 1);
    const auto bos = metinler(r, 1);
    EXPECT_EQ(bos[2], (Oge{"RaporSonu", "lblSon", 2000, "Son 15.03.2024 14:05"}));
    EXPECT_EQ(bos[3].metin, "0");
}

// A hidden band frees its height. Without the page header's 500, row 1 starts at 1500 right under
// the report header, and the report footer follows at 3500. Hidden controls drop out of the drawn
// list, and the lookups here ignore case.
TEST_F(RaporTest, GizliBantVeKontrolYerTutmaz) {
    rapor::Rapor r(rapor::tasarimOku(duzTasarim));
    r.setKaynak(satirlar(2));
    r.bolum("sayfabasi").gorunur = false;
    r.kontrol("RAPORSONU", "FNSAY").gorunur = false;
    r.kontrol("fnTop").gorunur = false;
    const std::vector<Oge> beklenen{{"RaporBasi", "lblBaslik", 500, "Deneme"},
                                    {"Detay", "txtAd", 1500, "Satır 1"},
                                    {"Detay", "txtAd", 2500, "Satır 2"},
                                    {"RaporSonu", "lblSon", 3500, "Son 15.03.2024 14:05"},
                                    {"SayfaSonu", "lblSayfa", 15838, "Sayfa No: 1 / 1"}};
    EXPECT_EQ(metinler(r, 1), beklenen);
}

// Band and control names match without regard to case. kontrol with one name searches every band;
// with two names it searches only the named band.
TEST_F(RaporTest, AdlarBuyukKucukHarfeBakmadanBulunurYoksaHata) {
    rapor::Rapor r(rapor::tasarimOku(duzTasarim));
    EXPECT_EQ(&r.bolum("detay"), &r.bolum("DETAY"));
    EXPECT_EQ(r.kontrol("detay", "TXTAD").ad, "txtAd");
    EXPECT_EQ(r.kontrol("lblsayfa").ad, "lblSayfa");
    EXPECT_THROW(r.bolum("Section9"), rapor::RaporHatasi);
    EXPECT_THROW(r.kontrol("Detay", "lblSayfa"), rapor::RaporHatasi); // in another band
    EXPECT_THROW(r.kontrol("yok"), rapor::RaporHatasi);
    // A field the rows do not have shows at pagination.
    r.setKaynak(satirlar(1));
    // Setting a field the rows lack is accepted; the error only comes when sayfala reads the rows.
    r.kontrol("txtAd").alan = "soyad";
    EXPECT_THROW(r.sayfala(), rapor::RaporHatasi);
}

// lblBaslik, lblUst and txtAd are the first three drawn items, so index 2 is the text box both in
// the filtered list and in sayfaIcerigi.
TEST_F(RaporTest, MetinKutusuKutudaKesilirEtiketSarar) {
    rapor::Rapor r(rapor::tasarimOku(duzTasarim));
    const QString uzun = QStringLiteral("Çok uzun bir kitap adı ki kutusuna hiçbir zaman sığmaz, sığmaz, sığmaz");
    auto k = std::make_shared<rapor::BellekKaynagi>(QStringList{"ad", "adet"});
    // The value's CR LF pair is drawn as a single blank, as the expected text below shows.
    k->satirEkle({uzun + QStringLiteral("\r\nikinci satır"), 1});
    r.setKaynak(k);
    r.kontrol("lblBaslik").metin = uzun;
    r.kontrol("lblBaslik").genislik = 2000;
    const auto ogeler = metinler(r, 1);
    ASSERT_EQ(ogeler[2].ad, "txtAd");
    // A value too wide for its box is set smaller, down to 5 pt, and cut only when that is not enough.
    EXPECT_EQ(ogeler[2].metin, uzun + QStringLiteral(" ikinci satır"));
    EXPECT_EQ(r.sayfaIcerigi(1)[2].punto, 5.0);
    EXPECT_FALSE(r.sayfaIcerigi(1)[2].kesik);
    // At a width of 2000 even 5 pt is too wide, so the text is cut to a prefix that fits in 2000.
    // One more character would pass 2000 less the 15-twip inner margin. sayfaIcerigi picks up the
    // new width without a sayfala call.
    r.kontrol("txtAd").genislik = 2000;
    const rapor::CizilenOge o = r.sayfaIcerigi(1)[2];
    const QString kesik = o.metin;
    EXPECT_TRUE(o.kesik);
    EXPECT_TRUE(uzun.startsWith(kesik));
    EXPECT_GT(kesik.size(), 5);
    EXPECT_LT(kesik.size(), uzun.size());
    rapor::Yazi kucuk = r.kontrol("txtAd").yazi;
    kucuk.punto = 5;
    const QFontMetricsF olcu(rapor::yaziTipi(kucuk));
    EXPECT_EQ(o.punto, 5.0);
    EXPECT_LE(olcu.horizontalAdvance(kesik), 2000);
    EXPECT_GT(olcu.horizontalAdvance(uzun.left(kesik.size() + 1)), 2000 - 15);
    EXPECT_EQ(ogeler[0].metin, uzun); // the label keeps its whole text and wraps inside its box
}

// Each class is a parent row with its own child source. Saysinif is the member count plus 100, so
// the parent field can be told apart from fnSay's count of child rows. The child source names its
// column AD, while the design asks for ad.
TEST_F(RaporTest, GruplarYeniSayfadaCocukSatirlarVeGrupSayilari) {
    auto anne = std::make_shared<rapor::BellekKaynagi>(QStringList{"sinif", "Saysinif"});
    const QList<std::pair<QString, int>> siniflar{{"9-A", 2}, {"9-B", 0}, {"9-C", 20}};
    for (int s = 0; s < siniflar.size(); ++s) {
        anne->satirEkle({siniflar[s].first, siniflar[s].second + 100});
        auto cocuk = std::make_shared<rapor::BellekKaynagi>(QStringList{"AD", "sinif"});
        for (int i = 1; i <= siniflar[s].second; ++i) cocuk->satirEkle({QStringLiteral("%1 üye %2").arg(siniflar[s].first).arg(i), siniflar[s].first});
        anne->setCocuklar(s, cocuk);
    }
    rapor::Rapor r(rapor::tasarimOku(grupluTasarim));
    r.setKaynak(anne);
    // Because of yeniSayfa, 9-A, 9-B and 9-C each open a page, and 9-C's 20 rows spill onto a
    // fourth.
    ASSERT_EQ(r.sayfaSayisi(), 4);
    const std::vector<Oge> birinci{{"GrupBasi", "txtSinif", 1000, "9-A"},
                                   {"Detay", "txtAd", 1500, "9-A üye 1"},
                                   {"Detay", "txtAd", 2500, "9-A üye 2"},
                                   {"GrupSonu", "txtSaysinif", 3500, "102"},
                                   {"GrupSonu", "fnSay", 3500, "2"},
                                   {"SayfaSonu", "lblSayfa", 15838, "1/4"}};
    EXPECT_EQ(metinler(r, 1), birinci);
    // A group with no child rows still draws its header and footer, and its fnSay gives 0.
    const std::vector<Oge> ikinci{{"GrupBasi", "txtSinif", 1000, "9-B"},
                                  {"GrupSonu", "txtSaysinif", 1500, "100"},
                                  {"GrupSonu", "fnSay", 1500, "0"},
                                  {"SayfaSonu", "lblSayfa", 15838, "2/4"}};
    EXPECT_EQ(metinler(r, 2), ikinci);
    // 9-C: its header and 14 rows fill page 3; the other 6 rows and its footer go on page 4.
    const auto ucuncu = metinler(r, 3);
    ASSERT_EQ(ucuncu.size(), 16u);
    EXPECT_EQ(ucuncu[0], (Oge{"GrupBasi", "txtSinif", 1000, "9-C"}));
    // 9-C's rows start at 1500. Row 14 ends at 15500, and row 15 would end at 16500, past 15838.
    EXPECT_EQ(ucuncu[14], (Oge{"Detay", "txtAd", 14500, "9-C üye 14"}));
    const auto dorduncu = metinler(r, 4);
    EXPECT_EQ(dorduncu[0], (Oge{"Detay", "txtAd", 1000, "9-C üye 15"}));
    // Page 4 holds rows 15..20 at 1000..6000 and the group footer under them at 7000.
    EXPECT_EQ(dorduncu[6], (Oge{"GrupSonu", "txtSaysinif", 7000, "120"}));
    EXPECT_EQ(dorduncu[7], (Oge{"GrupSonu", "fnSay", 7000, "20"}));
}

TEST_F(RaporTest, BirAradaGrubuBolmezBaslikYalnizKalmaz) {
    auto anne = std::make_shared<rapor::BellekKaynagi>(QStringList{"sinif", "Saysinif"});
    for (int s = 0; s < 2; ++s) {
        anne->satirEkle({QStringLiteral("G%1").arg(s + 1), 0});
        auto cocuk = std::make_shared<rapor::BellekKaynagi>(QStringList{"ad"});
        for (int i = 1; i <= (s == 0 ? 10 : 5); ++i) cocuk->satirEkle({QStringLiteral("c%1").arg(i)});
        anne->setCocuklar(s, cocuk);
    }
    // Each case pairs a birArada setting with the page where G2's header is expected.
    struct Durum {
        bool birArada;
        int ikinciGrubunSayfasi;
    };
    // Group 1 ends at 12000; group 2 needs 6000 and only 3838 are left.
    for (const Durum& d : {Durum{false, 1}, Durum{true, 2}}) {
        // Each case gets a fresh report on the same parent source. Group headers no longer force a
        // new page, so only birArada decides whether group 2 (500 header + 5000 rows + 500 footer)
        // is split across pages.
        rapor::Rapor r(rapor::tasarimOku(grupluTasarim));
        r.bolum("GrupBasi").yeniSayfa = false;
        r.bolum("GrupBasi").birArada = d.birArada;
        r.setKaynak(anne);
        int sayfa = 0;
        for (int s = 1; s <= r.sayfaSayisi(); ++s) {
            for (const Oge& o : metinler(r, s)) {
                // The page is taken from where the text G2, group 2's header value, shows.
                if (o.metin == "G2") sayfa = s;
            }
        }
        EXPECT_EQ(sayfa, d.ikinciGrubunSayfasi) << d.birArada;
    }
    // A header that would stand alone at the foot of the page moves to the next one with its first row.
    anne = std::make_shared<rapor::BellekKaynagi>(QStringList{"sinif", "Saysinif"});
    anne->satirEkle({"G1", 0});
    anne->satirEkle({"G2", 0});
    // Both groups share the same 13-row child source.
    auto on = std::make_shared<rapor::BellekKaynagi>(QStringList{"ad"});
    for (int i = 0; i < 13; ++i) on->satirEkle({"x"});
    anne->setCocuklar(0, on);
    anne->setCocuklar(1, on);
    rapor::Rapor r(rapor::tasarimOku(grupluTasarim));
    r.bolum("GrupBasi").yeniSayfa = false;
    r.setKaynak(anne);
    // G1: header 1000, rows to 14500, footer to 15000; G2's header would end at 15500 with no room for a row.
    const auto ikinci = metinler(r, 2);
    // Without the move, G2's header would stay on page 1 at 15000.
    EXPECT_EQ(ikinci[0], (Oge{"GrupBasi", "txtSinif", 1000, "G2"}));
}

// Mantiksal takes the texts for true, false and null. Any nonzero number counts as true, so -1
// gives Evet.
TEST_F(RaporTest, BicimlerTablosu) {
    using T = rapor::VeriBicimi::Tur;
    rapor::VeriBicimi evetHayir{T::Mantiksal, "Evet", "Hayır", "----", -1};
    struct Durum {
        QVariant deger;
        rapor::VeriBicimi bicim;
        QString beklenen;
    };
    const QDateTime an(QDate(2024, 3, 5), QTime(9, 7));
    // Para groups thousands with dots, uses a decimal comma, rounds to two places and adds TL, so
    // -1234567.125 becomes -1.234.567,13, and a null gives an empty text. With no format, a date
    // shows as dd.MM.yyyy, and a whole double or qint64 shows without grouping.
    const std::vector<Durum> durumlar{
        {true, evetHayir, "Evet"},
        {false, evetHayir, "Hayır"},
        {QVariant(), evetHayir, "----"},
        {-1, evetHayir, "Evet"},
        {0, evetHayir, "Hayır"},
        {1234.5, {T::Para}, "1.234,50 TL"},
        {-1234567.125, {T::Para}, "-1.234.567,13 TL"},
        {0, {T::Para}, "0,00 TL"},
        {QVariant(), {T::Para}, ""},
        {12.5, {T::Sayi}, "12,5"},
        {1234.5, {T::Sayi, {}, {}, {}, 2}, "1.234,50"},
        {an, {T::Tarih}, "05.03.2024"},
        {an, {T::Saat}, "09:07"},
        {QDate(2024, 12, 31), {}, "31.12.2024"},
        {an, {}, "05.03.2024"},
        {3.25, {}, "3,25"},
        {1234567.0, {}, "1234567"},
        {qint64(1234567), {}, "1234567"},
        {QStringLiteral("10"), {}, "10"},
        {QVariant(), {}, ""},
        {QVariant(QMetaType(QMetaType::QString)), {}, ""},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(rapor::degerMetni(d.deger, d.bicim), d.beklenen) << d.deger.toString().toStdString();
    // Only %p, %P, %d and %t are filled in; %x and a lone % stay as written.
    EXPECT_EQ(rapor::yerTutuculariDoldur("%p/%P %d %t %x 100%", 2, 3, an), "2/3 05.03.2024 09:07 %x 100%");
}

// Changes made to a report from yeniRapor, to its controls, orientation or source, do not reach
// the stored design. The next report starts from the design's values, and raporlar::tasarim finds
// the design by name regardless of case.
TEST_F(RaporTest, BirCalismaninDegisiklikleriSonrakindeYok) {
    {
        auto r = raporlar::yeniRapor("rprKitapList");
        r->kontrol("Section4", "lblBaslik").metin = "Kayıp Kitaplar Listesi";
        r->kontrol("Section2", "lblAlan8").gorunur = false;
        r->kontrol("Section1", "txtAlan3").genislik = 3195;
        r->kontrol("Section1", "txtAlan7").alan = "isbn";
        r->setYon(2);
        r->setKaynak(satirlar(3));
    }
    auto r = raporlar::yeniRapor("rprKitapList");
    EXPECT_EQ(r->kontrol("Section4", "lblBaslik").metin, "Kitap Listesi");
    EXPECT_TRUE(r->kontrol("Section2", "lblAlan8").gorunur);
    EXPECT_EQ(r->kontrol("Section1", "txtAlan3").genislik, 1687);
    EXPECT_TRUE(r->kontrol("Section1", "txtAlan7").alan.isEmpty());
    EXPECT_EQ(r->yon(), rapor::Yon::Varsayilan);
    EXPECT_EQ(r->kaynak(), nullptr);
    EXPECT_EQ(raporlar::tasarim("RPRKITAPLIST").bantlar[0].kontroller[0].metin, "Kitap Listesi");
}

TEST(TasarimOkuyucu, YanlislarOkunurkenHataVerir) {
    const char* durumlar[] = {
        "{",
        R"({"ad": "x", "bantlar": [{"ad": "a", "tur": "detay", "yukseklk": 10}]})",
        R"({"ad": "x", "bantlar": [{"ad": "a", "tur": "detay"}, {"ad": "A", "tur": "detay"}]})",
        R"({"ad": "x", "bantlar": [{"ad": "a", "tur": "govde"}]})",
        R"({"ad": "x", "bantlar": [{"ad": "a", "tur": "detay", "kontroller": [{"ad": "k", "tur": "etiket"}, {"ad": "K", "tur": "cizgi"}]}]})",
        R"({"ad": "x", "yon": 1, "bantlar": []})",
        R"({"ad": "x", "bantlar": [{"ad": "a", "tur": "detay", "yeniSayfa": true}]})",
        R"({"ad": "x", "bantlar": [{"ad": "a", "tur": "grupBasligi"}, {"ad": "b", "tur": "grupBasligi"}]})",
        R"({"ad": "x", "bantlar": [{"ad": "a", "tur": "detay", "kontroller": [{"ad": "k", "tur": "islev", "islev": "ortalama"}]}]})",
    };
    // Each text must fail while it is being read. The cases are broken JSON, an unknown key, names
    // that differ only in case among bands or among a band's controls, an unknown band type, a new
    // page on a detail band, a second group header and an unknown function.
    for (const char* json : durumlar) EXPECT_THROW(rapor::tasarimOku(json), rapor::RaporHatasi) << json;
}

TEST(KayitKumesiKaynagi, SirayaGoreOkurGecerliSatiriOynatmaz) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString yol = klasor.filePath("rapor.mdb");
    // A password-protected Jet database inside the temporary folder.
    db::Connection::createDatabase(yol, "pw");
    {
        db::Connection cn;
        cn.open("Data Source=" + yol + ";Jet OLEDB:Database Password=pw");
        cn.execute("CREATE TABLE t (id COUNTER PRIMARY KEY, ad varchar(20), tarih date, fiyat currency)");
        cn.execute("insert into t (ad, tarih, fiyat) values ('Ali', #3/15/2024#, 1234.5)");
        cn.execute("insert into t (ad, tarih, fiyat) values ('Veli', Null, Null)");
        cn.execute("insert into t (ad, tarih, fiyat) values ('Ayşe', #1/2/2020#, 7)");
        db::Recordset rs;
        rs.open("select ad, tarih, fiyat from t order by id", cn);
        // The filter leaves Ali and Ayşe, and moveLast puts the current row on Ayşe before the
        // source is made.
        rs.setFilter("ad <> 'Veli'");
        rs.moveLast();
        // The design's txtAd asks for AD, and two text boxes are added to the detail band for the
        // date field and the currency field.
        const QString tasarim = QString::fromUtf8(duzTasarim)
                                    .replace(R"("alan": "ad"})", R"("alan": "AD"}, {"ad": "txtTarih", "tur": "metinKutusu", "alan": "tarih", "sol": 3000, "ust": 0, "genislik": 2000, "yukseklik": 300}, {"ad": "txtFiyat", "tur": "metinKutusu", "alan": "fiyat", "bicim": {"tur": "para"}, "sol": 5000, "ust": 0, "genislik": 2000, "yukseklik": 300})");
        rapor::Rapor r(rapor::tasarimOku(tasarim.toUtf8()));
        r.setKaynak(std::make_shared<rapor::KayitKumesiKaynagi>(rs));
        r.kontrol("fnTop").alan = "fiyat";
        QStringList okunan;
        for (const Oge& o : metinler(r, 1)) {
            if (o.bant == "Detay" || o.ad == "fnTop") okunan << o.metin;
        }
        // Rows come in query order from the first. Dates show as dd.MM.yyyy and the price in the
        // para format. fnTop's sum, 1234.5 + 7 = 1241.5, uses the plain number format.
        const QStringList beklenen{"Ali", "15.03.2024", "1.234,50 TL", "Ayşe", "02.01.2020", "7,00 TL", "1241,5"};
        EXPECT_EQ(okunan, beklenen);
        // Reading the rows left the recordset on its last filtered row, position 2.
        EXPECT_EQ(rs.absolutePosition(), 2);
        EXPECT_EQ(rs.value("ad").toString(), "Ayşe");

        // The source holds the rows as they stood when it was made: the recordset listed again, filtered anew and
        // closed changes nothing the report shows or exports.
        cn.execute("insert into t (ad, tarih, fiyat) values ('Zeki', Null, 1)");
        // Zeki is now in the table and the filter is gone, yet the source still gives only Ali and
        // Ayşe.
        rs.requery();
        rs.setFilter("");
        const auto tekrarOku = [&] {
            r.sayfala();
            QStringList sonuc;
            for (const Oge& o : metinler(r, 1)) {
                if (o.bant == "Detay" || o.ad == "fnTop") sonuc << o.metin;
            }
            return sonuc;
        };
        EXPECT_EQ(tekrarOku(), beklenen);
        rs.close();
        EXPECT_EQ(tekrarOku(), beklenen);
        EXPECT_NO_THROW(rapor::pdfYaz(r, klasor.filePath("kapali.pdf")));

        // A recordset closed before the source is made gives no rows.
        rapor::KayitKumesiKaynagi bos(rs);
        EXPECT_EQ(bos.satirSayisi(), 0);
        EXPECT_EQ(bos.alanSirasi("ad"), -1);
    }
    db::Connection::closeAll();
}

namespace {

// Rows that fail to read once told to, as a recordset closed under the report did.
class BozulanKaynak : public rapor::BellekKaynagi {
public:
    using BellekKaynagi::BellekKaynagi;
    // Off while the report is set up; once set, every value read throws the error a closed
    // recordset gives.
    bool bozuk = false;
    QVariant deger(int satir, int alan) const override {
        if (bozuk) throw db::DbError(QStringLiteral("Operation is not allowed when the object is closed."));
        return BellekKaynagi::deger(satir, alan);
    }
};

} // namespace

// A page that cannot be drawn stays blank on the preview surface, which tells its owner once, after the paint,
// instead of letting the error out of the paint.
TEST_F(RaporTest, CizilemeyenSayfaBosKalirHataBirKezBildirilir) {
    // Three good rows fit on one page, so the surface first draws page 1 without error.
    rapor::Rapor r(rapor::tasarimOku(duzTasarim));
    auto k = std::make_shared<BozulanKaynak>(QStringList{"ad", "adet"});
    for (int i = 1; i <= 3; ++i) k->satirEkle({QStringLiteral("Satır %1").arg(i), i});
    r.setKaynak(k);
    rapor::OnizlemeYuzeyi yuzey;
    yuzey.resize(900, 700);
    QStringList bildirilen;
    QObject::connect(&yuzey, &rapor::OnizlemeYuzeyi::cizimHatasi, [&](const QString& m) { bildirilen << m; });
    yuzey.setRapor(&r);
    // grab paints the surface off screen right away; processEvents then delivers anything the
    // paint put off.
    yuzey.grab();
    QCoreApplication::processEvents();
    EXPECT_TRUE(bildirilen.isEmpty());

    k->bozuk = true;
    // Two grabs paint the failing page twice; the list below expects a single message carrying the
    // DbError's text.
    EXPECT_NO_THROW(yuzey.grab());
    EXPECT_NO_THROW(yuzey.grab());
    EXPECT_TRUE(bildirilen.isEmpty()) << "told after the paint, not inside it";
    QCoreApplication::processEvents();
    EXPECT_EQ(bildirilen, QStringList{"Operation is not allowed when the object is closed."});
}
