// The report designs on paper: each design bound to a few rows as its binding would bind it, exported to PDF
// and read back with the poppler tools.
#include "pdfdenetimi.h"

#include "platform/report/bellekkaynagi.h"
#include "platform/report/yazdirma.h"
#include "reports/raportasarimlari.h"

#include <QDate>
#include <QSet>
#include <algorithm>
#include <functional>
#include <map>
#include <gtest/gtest.h>

namespace {

using rapor::BantTuru;

// Band layouts the tested designs fall into; each Ornek names one, and the paper test expects two
// pages only for the two grouped plans.
enum class Plan { Liste, Kunye, GrupUye, GrupKitap };

// Band names and kinds in printing order, per band plan.
std::vector<std::pair<QString, BantTuru>> bantPlani(Plan plan) {
    switch (plan) {
    case Plan::Liste:
        // Plain list: five bands with one detail band and no group bands, so ornekSatirlar gives
        // such a design a flat three-row source.
        return {{"Section4", BantTuru::RaporBasligi}, {"Section2", BantTuru::SayfaBasligi}, {"Section1", BantTuru::Detay},
                {"Section3", BantTuru::SayfaAltligi}, {"Section5", BantTuru::RaporAltligi}};
    case Plan::Kunye:
        // Same five band kinds in the same order as Liste, under other band names.
        return {{"rprBaslik", BantTuru::RaporBasligi}, {"sbaslik", BantTuru::SayfaBasligi}, {"icerik", BantTuru::Detay},
                {"Section3", BantTuru::SayfaAltligi}, {"rprAltBilgi", BantTuru::RaporAltligi}};
    case Plan::GrupUye:
        // Grouped member plan: a group header and footer wrap the detail band, seven bands in all;
        // a group header band is what makes ornekSatirlar build parent and child rows.
        return {{"ReportHeader", BantTuru::RaporBasligi},     {"section4", BantTuru::SayfaBasligi},
                {"cmdUyeSQL_Header", BantTuru::GrupBasligi},  {"ChildCmdUye_Detail", BantTuru::Detay},
                {"cmdUyeSQL_Footer", BantTuru::GrupAltligi}, {"section1", BantTuru::SayfaAltligi},
                {"ReportFooter", BantTuru::RaporAltligi}};
    case Plan::GrupKitap:
        // Same seven-kind order as GrupUye, with its own band names.
        return {{"Section4", BantTuru::RaporBasligi}, {"secPBaslik", BantTuru::SayfaBasligi},
                {"secGbaslik", BantTuru::GrupBasligi}, {"icerik", BantTuru::Detay},
                {"secGaltb", BantTuru::GrupAltligi},  {"Section3", BantTuru::SayfaAltligi},
                {"Section5", BantTuru::RaporAltligi}};
    }
    // Reached only for a value outside the four enumerators; the empty plan then fails the
    // band-count assertion for any design that has bands.
    return {};
}

// One design under test together with what a binding would set on it; also the parameter of the
// TasarimlarKagitta suite, whose case names come from ad.
struct Ornek {
    const char* ad;
    const char* pencereBasligi;
    // Expected report width, compared with Tasarim::genislik and used as the right edge every
    // control must stay within.
    int genislik;
    Plan plan;
    // True prints in landscape (Yon::Yatay); false leaves Yon::Varsayilan.
    bool yatay;
    // What the binding sets: detail boxes' fields and labels' texts.
    std::vector<std::pair<const char*, const char*>> alanlar;
    // Label name to text; a QString here so a computed text such as donem can be given.
    std::vector<std::pair<const char*, QString>> etiketler;
    // Optional extra setup, run after fields and labels are set and before orientation and source;
    // empty for most designs.
    std::function<void(rapor::Rapor&)> hazirla;
};

// Expected name, window title, width, band plan, orientation and binding values for each design
// the paper tests cover.
std::vector<Ornek> ornekler() {
    // Member field map for boxes txtAlan1 to txtAlan9; rprUyeList uses it as is, while the other
    // member lists map their boxes differently.
    const std::vector<std::pair<const char*, const char*>> uyeAlanlari{
        {"txtAlan1", "numara"}, {"txtAlan2", "ad"},       {"txtAlan3", "soyadi"},   {"txtAlan4", "sinif"},
        {"txtAlan5", "vipUye"}, {"txtAlan6", "aktifUye"}, {"txtAlan7", "blokeUye"}, {"txtAlan8", "bitisTar"},
        {"txtAlan9", "cinsiyet"}};
    const QString donem = QStringLiteral("01.03.2024-15.03.2024 Tarihleri Arasında En Çok Kitap okuyanlar Listesi");
    // Entries with an empty field list keep the fields their design already names; ornekSatirlar
    // reads them from the design either way.
    return {
        {"rprUyeList", "Üye Listesi", 14472, Plan::Liste, true, uyeAlanlari, {{"lblBaslik", "Üye Listesi (Tümü)"}}, {}},
        {"rprUyeAdresList", "Üye Listesi", 14472, Plan::Liste, true,
         {{"txtAlan1", "numara"}, {"txtAlan2", "ad"}, {"txtAlan3", "soyadi"}, {"txtAlan8", "cinsiyet"},
          {"txtAlan4", "sinif"}, {"txtAlan5", "telefon"}, {"txtAlan6", "eposta"}, {"txtAlan7", "adres"}},
         {{"lblBaslik", "Üye İletişim Bilgileri"}}, {}},
        {"rprOkuma", "En Fazla Kitap Okuyanlar", 14130, Plan::Liste, true,
         {{"txtAlan1", "numara"}, {"txtAlan2", "ad"}, {"txtAlan3", "soyadi"}, {"txtAlan11", "cinsiyet"},
          {"txtAlan4", "sinif"}, {"txtAlan8", "vipUye"}, {"txtAlan9", "aktifUye"}, {"txtAlan10", "blokeUye"},
          {"txtAlan5", "bitisTar"}, {"txtAlan6", "kitapsay"}, {"txtAlan7", "toplamsayfa"}},
         {{"lblBilgi", donem}}, {}},
        {"rprKitapList2", "Kitap Listesi", 15690, Plan::Liste, true,
         {{"txtAlan7", "barkod"}, {"txtAlan4", "kodnum"}, {"txtAlan2", "yazari"}, {"txtAlan9", "verilis"},
          {"txtAlan3", "gelecek"}, {"txtAlan10", "gecikme"}, {"txtAlan5", "sinif"}, {"txtAlan6", "numara"},
          {"txtAlan8", "isim"}},
         {{"lblBaslik", "Geciken Kitaplar Listesi"}, {"lblKayit", "Toplam 3 adet kayıt listelendi"}}, {}},
        {"rprOkunmusKitap", "Kitap Listesi", 16247, Plan::Liste, true,
         {{"txtAlan7", "barkod"}, {"txtAlan4", "kodnum"}, {"txtAlan9", "turu"}, {"txtAlan2", "sayfa"},
          {"txtAlan3", "yazari"}, {"txtAlan5", "sinif"}, {"txtAlan6", "numara"}, {"txtAlan8", "isim"}},
         {{"lblBaslik", "Okunan Kitaplar Listesi"}, {"lblKayit", "Toplam 3 adet kayıt listelendi"}}, {}},
        {"rprSayimDokum", "Kitap Listesi", 15690, Plan::Liste, true,
         {{"txtAlan7", "barkod"}, {"txtAlan4", "kodnum"}, {"txtAlan2", "yazari"}, {"txtAlan3", "gelecek"},
          {"txtAlan5", "sinif"}, {"txtAlan6", "numara"}, {"txtAlan8", "isim"}},
         {{"lblBaslik", "Sayımda Bulunamayan Kitaplar"}, {"lblKayit", "Toplam 3 adet kayıt listelendi"}}, {}},
        {"rprRaporlar", "İşlem Raporları", 13470, Plan::Liste, true,
         {{"txtAlan1", "barkod"}, {"txtAlan2", "kodnum"}, {"txtAlan3", "adi"}, {"txtAlan4", "gelecek"},
          {"txtAlan5", "numara"}, {"txtAlan6", "isim"}, {"txtAlan7", "verilis"}, {"txtAlan8", "veren"}},
         {{"lblBaslik", "Ödünç Verilen Kitaplar"}, {"lblKayit", "Toplam 3 adet kayıt listelendi"}}, {}},
        {"rprIstatistikSayi", "İstatistik", 10220, Plan::Liste, false, {{"Text1", "sinif"}, {"Text2", "sayisi"}},
         {{"lblBaslik", "Üye Sayıları"}, {"lblAlan1", "Sınıf "}}, {}},
        {"rprIstatistik", "İstatistikler", 10620, Plan::Liste, false, {},
         {{"lblBilgi", "01 Mart 2024 Cuma ile 15 Mart 2024 Cuma arasındaki kayıtlar"}},
         [](rapor::Rapor& r) {
             // Filled directly rather than through fields: info0 to info20 get captions numbered 1
             // to 21 and Label1 to Label21 get counts, e.g. i = 2 gives "Kitap Sayısı 3 (*)" and
             // "1126 adet".
             for (int i = 0; i < 21; ++i) {
                 r.kontrol("Section2", QStringLiteral("info%1").arg(i)).metin = QStringLiteral("Kitap Sayısı %1 (*)").arg(i + 1);
                 r.kontrol("Section2", QStringLiteral("Label%1").arg(i + 1)).metin = QStringLiteral("%1 adet").arg(1200 - 37 * i);
             }
         }},
        {"rprKitapKunye", "Kitap Künyesi", 10515, Plan::Kunye, false,
         {{"txtAlan1", "numara"}, {"txtAlan2", "isim"}, {"txtAlan3", "sinif"}, {"txtAlan4", "verilis"},
          {"txtAlan5", "veren"}},
         {{"lblBarkod", "8690000000007"},
          {"lblKitap", "Kürk Mantolu Madonna"},
          {"lblYazar", "Sabahattin Ali"},
          {"lblZaman", "01 Mart 2024 Cuma ile 15 Mart 2024 Cuma arasındaki kayıtlar"},
          {"lblAlan1", "Numarası"},
          {"lblAlan2", "Adı Soyadı"},
          {"lblAlan3", "Sınıfı"},
          {"lblAlan4", "Veriliş T."},
          {"lblAlan5", "Ödünç Veren"},
          {"lblBilgi", "Toplam 3 adet kayıt listelendi"}},
         {}},
        {"rprKunyeUye", "Üye Künyesi", 15000, Plan::Kunye, true,
         {{"txtAlan1", "barkod"}, {"txtAlan2", "adi"}, {"txtAlan3", "yazari"}, {"txtAlan4", "turu"},
          {"txtAlan5", "sayfa"}, {"txtAlan6", "verilis"}, {"txtAlan7", "veren"}},
         {{"lblNumara", "1001"},
          {"lblAdi", "Ayşe Yılmaz"},
          {"lblSinif", "9-A"},
          {"lblZaman", "Tarih sınırlaması yok"},
          {"lblAlan6", "Veriliş T."},
          {"lblAlan7", "Ödünç Veren"},
          {"lblBilgi", "Toplam 3 adet kayıt listelendi"}},
         {}},
        {"rprGrpUye", "Üye Listesi", 13236, Plan::GrupUye, true, {},
         {{"lblBaslik", "Üye Listesi (Tümü)"}, {"lblBilgi", "Toplam Sınıf  Mevcudu:"}}, {}},
        {"rprGrpBorcluUye", "Üye Listesi", 13215, Plan::GrupUye, true, {},
         {{"lblBaslik", "Borçlu Üyeler"}, {"lblBilgi", "Toplam Grup Mevcudu:"}}, {}},
        {"rprGrpKitapList", "Kitap Listesi", 15690, Plan::GrupKitap, true, {},
         {{"lblBaslik", "İade Edilmeyen Kitaplar Listesi"}}, {}},
        {"rprGrpKitapListGecikenler", "Kitap Listesi", 15690, Plan::GrupKitap, true, {},
         {{"lblBaslik", "Geciken Kitaplar Listesi"}}, {}},
        {"rprGrpKitapListOkunan", "Kitap Listesi", 15690, Plan::GrupKitap, true, {},
         {{"lblBaslik", "Okunan Kitaplar Listesi"}}, {}},
        {"rprGrpUyeKunyesi", "Kitap Listesi", 15560, Plan::GrupKitap, true, {},
         {{"lblBaslik", "Üye Künyesi(İade Edilmeyen Kitaplar Listesi)"}}, {}},
        {"rprGrpUyeKunyesiGeciken", "Kitap Listesi", 15609, Plan::GrupKitap, true, {},
         {{"lblBaslik", "Üye Künyesi(Geciken Kitaplar Listesi)"}}, {}},
        {"rprGrpUyeKunyesiOkunan", "Kitap Listesi", 15615, Plan::GrupKitap, true, {},
         {{"lblBaslik", "Üye Künyesi(Okunan Kitaplar Listesi)"}, {"Label1", "Geldiği Tarih"}},
         [](rapor::Rapor& r) {
             // Hides a label and a text box of the detail band; the paper test's detail-box check
             // skips invisible boxes, so these two need not print.
             r.kontrol("icerik", "Label3").gorunur = false;
             r.kontrol("icerik", "Text2").gorunur = false;
         }},
    };
}

// A plausible value of a field for row n (counted over the whole fixture) of group g.
QVariant ornekDeger(const QString& alan, int n, int g) {
    // Six-entry lists indexed by i = n % 6, so rows 0 and 6 would share a name.
    static const QStringList adlar{"Ayşe", "Mehmet", "Zeynep", "İsmail", "Gülşen", "Çağrı"};
    static const QStringList soyadlar{"Yılmaz", "Öztürk", "Şahin", "Kılıç", "Doğan", "Çelik"};
    static const QStringList kitaplar{"Çalıkuşu", "İnce Memed", "Kürk Mantolu Madonna", "Tutunamayanlar",
                                      "Saatleri Ayarlama Enstitüsü", "Yaban"};
    static const QStringList yazarlar{"Reşat Nuri Güntekin", "Yaşar Kemal", "Sabahattin Ali", "Oğuz Atay",
                                      "Ahmet Hamdi Tanpınar", "Yakup Kadri Karaosmanoğlu"};
    static const QStringList siniflar{"9-A", "10-B", "11-C"};
    const int i = n % 6;
    // Fields are matched case-insensitively by lowering once; an unknown field records a failure
    // but still returns an empty QVariant, so the row keeps one value per column.
    const QString a = alan.toLower();
    // Row n = 2 gives numara 1003, ad "Zeynep", soyadi "Şahin" and isim "Zeynep Şahin".
    if (a == "numara") return 1001 + n;
    if (a == "ad") return adlar[i];
    if (a == "soyadi") return soyadlar[i];
    if (a == "isim" || a == "uyeadi") return adlar[i] + u' ' + soyadlar[i];
    // Class depends on the group, not the row, so every child of one group prints the same class.
    if (a == "sinif") return siniflar[g % 3];
    if (a == "cinsiyet") return n % 2 ? "Erkek" : "Bayan";
    // Evet on every third row (n = 0, 3, ...), Hayır otherwise.
    if (a == "vipuye" || a == "blokeuye") return n % 3 ? "Hayır" : "Evet";
    // Kapalı only when n is a multiple of four.
    if (a == "aktifuye") return n % 4 ? "Açık" : "Kapalı";
    if (a == "bitistar") return QStringLiteral("30.06.2025");
    if (a == "borcu") return 12.5 + n;
    if (a == "telefon") return QStringLiteral("0532 555 12 %1").arg(30 + n);
    if (a == "eposta") return QStringLiteral("%1.%2@okul.k12.tr").arg(i + 1).arg(n + 100);
    if (a == "adres") return QStringLiteral("Atatürk Cad. No:%1 Çankaya/Ankara").arg(n + 3);
    if (a == "kitapsay") return 14 - n;
    if (a == "toplamsayfa") return 3250 - 120 * n;
    // The row number plus one, zero-padded to six digits after the prefix: n = 0 gives
    // 8690000000001, the barcode the squeeze test expects.
    if (a == "barkod") return QStringLiteral("8690000%1").arg(n + 1, 6, 10, QChar(u'0'));
    if (a == "kodnum") return 120 + n;
    if (a == "adi") return kitaplar[i];
    if (a == "yazari") return yazarlar[i];
    if (a == "dolap") return QStringLiteral("Ö-%1").arg(i + 1);
    if (a == "turu") return i % 2 ? "Roman" : "Hikâye";
    if (a == "sayfa") return 180 + 25 * n;
    // Dates are returned as QDate for the report to format; gelecek for n = 0 is 5 March 2024,
    // which the squeeze test expects as 05.03.2024.
    if (a == "verilis") return QDate(2024, 2, 20).addDays(n);
    if (a == "gelecek") return QDate(2024, 3, 5).addDays(n);
    if (a == "gecikme") return 10 - n;
    if (a == "veren") return n % 2 ? "Kütüphane Görevlisi" : "Yönetici";
    if (a == "sayisi") return 42 - 5 * n;
    // A field the fixture has no value for fails the test here instead of printing blank.
    ADD_FAILURE() << "no sample value for field " << alan.toStdString();
    return {};
}

// The fields the text boxes and functions of the given bands read.
QStringList okunanAlanlar(const rapor::Tasarim& t, const std::function<bool(const rapor::Bant&, const rapor::Kontrol&)>& secim) {
    // Collects, in band and control order, the fields of text boxes and function controls that
    // secim accepts; a field already present in any letter case is skipped, so the first spelling
    // wins and columns are unique.
    QStringList alanlar;
    for (const rapor::Bant& b : t.bantlar) {
        for (const rapor::Kontrol& k : b.kontroller) {
            // Controls with an empty field read nothing and are left out.
            if ((k.tur == rapor::KontrolTuru::MetinKutusu || k.tur == rapor::KontrolTuru::Islev) && !k.alan.isEmpty() &&
                secim(b, k) && !alanlar.contains(k.alan, Qt::CaseInsensitive))
                alanlar << k.alan;
        }
    }
    return alanlar;
}

// Three rows; in a grouped design two parent rows with three and two child rows, the children sharing the
// fields their parent has (the relation's key), the parent counting its children in Saysinif.
std::shared_ptr<rapor::BellekKaynagi> ornekSatirlar(const rapor::Tasarim& t) {
    // Any group-header band switches to the parent and child layout.
    bool gruplu = false;
    for (const rapor::Bant& b : t.bantlar) gruplu = gruplu || b.tur == BantTuru::GrupBasligi;
    if (!gruplu) {
        // Flat design: each read field becomes a column; when none is read, a single id column
        // holding 1, 2, 3 still gives the report three rows.
        const QStringList alanlar = okunanAlanlar(t, [](auto&, auto&) { return true; });
        auto k = std::make_shared<rapor::BellekKaynagi>(alanlar.isEmpty() ? QStringList{"id"} : alanlar);
        for (int n = 0; n < 3; ++n) {
            QVariantList satir;
            // Group is the row number here, so sinif cycles 9-A, 10-B, 11-C over the three rows.
            for (const QString& a : alanlar) satir << ornekDeger(a, n, n);
            k->satirEkle(satir.isEmpty() ? QVariantList{n + 1} : satir);
        }
        return k;
    }
    // Child fields are those of detail-band controls plus every function control's field wherever
    // it sits; the parent takes all the rest.
    const auto cocukMu = [](const rapor::Bant& b, const rapor::Kontrol& k) {
        return b.tur == BantTuru::Detay || k.tur == rapor::KontrolTuru::Islev;
    };
    const QStringList cocukAlanlari = okunanAlanlar(t, cocukMu);
    const QStringList ustAlanlari = okunanAlanlar(t, [&](auto& b, auto& k) { return !cocukMu(b, k); });
    auto ust = std::make_shared<rapor::BellekKaynagi>(ustAlanlari);
    int n = 0;
    for (int g = 0; g < 2; ++g) {
        // Group 0 has three children and group 1 two, five child rows in all, with n running from
        // 0 to 4 across both groups.
        const int adet = 3 - g;
        QVariantList ustSatir;
        for (const QString& a : ustAlanlari)
            ustSatir << (a.compare("Saysinif", Qt::CaseInsensitive) == 0 ? QVariant(adet) : ornekDeger(a, g, g));
        ust->satirEkle(ustSatir);
        auto cocuk = std::make_shared<rapor::BellekKaynagi>(cocukAlanlari);
        for (int c = 0; c < adet; ++c, ++n) {
            QVariantList satir;
            for (const QString& a : cocukAlanlari) {
                // A child field the parent also has copies the parent's value (the relation key);
                // indexOf here is case-sensitive, unlike the duplicate check in okunanAlanlar.
                const int i = ustAlanlari.indexOf(a, 0);
                satir << (i >= 0 ? ustSatir[i] : ornekDeger(a, n, g));
            }
            cocuk->satirEkle(satir);
        }
        // Each child source hangs on parent row g; only the parent source is returned and set on
        // the report.
        ust->setCocuklar(g, cocuk);
    }
    return ust;
}

using TasarimlarKagitta = testdestek::KagitTesti<::testing::TestWithParam<Ornek>>;
using KagitUzerinde = testdestek::KagitTesti<>;

} // namespace

// Static check of every sample design: name, title, width and band order and kinds must match
// Ornek and bantPlani, with no binding or printing.
TEST(RaporTasarimlari, AdlariBaslikGenislikVeBantPlani) {
    const QStringList adlar = raporlar::tasarimAdlari();
    for (const Ornek& o : ornekler()) {
        SCOPED_TRACE(o.ad);
        ASSERT_TRUE(adlar.contains(QString::fromUtf8(o.ad)));
        const rapor::Tasarim& t = raporlar::tasarim(QString::fromUtf8(o.ad));
        EXPECT_EQ(t.ad, QString::fromUtf8(o.ad));
        EXPECT_EQ(t.pencereBasligi, QString::fromUtf8(o.pencereBasligi));
        EXPECT_EQ(t.genislik, o.genislik);
        const auto plan = bantPlani(o.plan);
        // ASSERT ends this design on a count mismatch, so the indexed loop below never reads past
        // either list.
        ASSERT_EQ(t.bantlar.size(), plan.size());
        for (size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(t.bantlar[i].ad, plan[i].first);
            EXPECT_EQ(t.bantlar[i].tur, plan[i].second) << plan[i].first.toStdString();
        }
        // Every control stays inside its band and the report's width.
        for (const rapor::Bant& b : t.bantlar) {
            for (const rapor::Kontrol& k : b.kontroller) {
                // A negative height or width counts as zero, so such a control only needs its top
                // and left within bounds.
                const int alt = k.ust + std::max(0, k.yukseklik), sag = k.sol + std::max(0, k.genislik);
                EXPECT_LE(alt, b.yukseklik) << b.ad.toStdString() << "." << k.ad.toStdString();
                EXPECT_LE(sag, t.genislik) << b.ad.toStdString() << "." << k.ad.toStdString();
            }
        }
    }
}

// For each design: bind it as its binding would, print it to PDF, then compare the first page's
// words with what the report laid out.
TEST_P(TasarimlarKagitta, MetinlerTasarimdakiYerlerindeYazilarProgramin) {
    const Ornek& o = GetParam();
    auto r = raporlar::yeniRapor(QString::fromUtf8(o.ad));
    for (const auto& [kutu, alan] : o.alanlar) r->kontrol(kutu).alan = alan;
    for (const auto& [etiket, metin] : o.etiketler) r->kontrol(etiket).metin = metin;
    if (o.hazirla) o.hazirla(*r);
    // Orientation and source come after the binding values, and the source is built from the
    // edited design so its columns match the fields just set.
    r->setYon(o.yatay ? rapor::Yon::Yatay : rapor::Yon::Varsayilan);
    r->setKaynak(ornekSatirlar(r->tasarim()));

    const QString pdf = m_klasor.filePath(QString::fromUtf8(o.ad) + ".pdf");
    rapor::pdfYaz(*r, pdf);
    // A grouped design starts each of the fixture's two groups on a page of its own.
    EXPECT_EQ(r->sayfaSayisi(), o.plan == Plan::GrupUye || o.plan == Plan::GrupKitap ? 2 : 1);

    // Words with their positions on the first page of the written PDF; an empty list means nothing
    // printed.
    const auto kelimeler = testdestek::ilkSayfaKelimeleri(pdf);
    ASSERT_FALSE(kelimeler.empty());
    // Both checks return counts, and each must exceed five on the first page.
    EXPECT_GT(testdestek::metinYerleriniDenetle(*r, kelimeler), 5);
    // Captions and values print whole, however narrow their columns.
    EXPECT_GT(testdestek::kelimelerTamDenetle(*r, 1, kelimeler), 5);
    // Every visible detail box printed its field.
    QSet<QString> yazan;
    // Names of text boxes that drew non-empty text on page 1 as the report laid it out, not as
    // read back from the PDF.
    for (const rapor::CizilenOge& c : r->sayfaIcerigi(1))
        if (c.tur == rapor::KontrolTuru::MetinKutusu && !c.metin.isEmpty()) yazan.insert(c.ad);
    for (const rapor::Bant& b : r->tasarim().bantlar) {
        for (const rapor::Kontrol& k : b.kontroller) {
            // Only visible detail text boxes are required, which is why hiding Text2 in hazirla
            // exempts it.
            if (b.tur == BantTuru::Detay && k.tur == rapor::KontrolTuru::MetinKutusu && k.gorunur) {
                EXPECT_TRUE(yazan.contains(k.ad)) << b.ad.toStdString() << "." << k.ad.toStdString() << " printed nothing";
            }
        }
    }

    // Each case ends with the font check and a first-page image named rapor_ followed by the
    // design name.
    testdestek::yaziTipleriniDenetle(pdf);
    testdestek::ilkSayfaResmi(pdf, QStringLiteral("rapor_") + QString::fromUtf8(o.ad));
}

// One case per Ornek, named after its design, e.g.
// Hepsi/TasarimlarKagitta.MetinlerTasarimdakiYerlerindeYazilarProgramin/rprUyeList.
INSTANTIATE_TEST_SUITE_P(Hepsi, TasarimlarKagitta, ::testing::ValuesIn(ornekler()),
                         [](const ::testing::TestParamInfo<Ornek>& i) { return std::string(i.param.ad); });

// A caption too wide for its one-line box even squeezed is set in a smaller size until it fits, rather than losing
// words: the reading list's "Sayfa Sayısı" and the late list's "Gecikme(Gün)" print whole, inside their columns.
TEST_F(KagitUzerinde, SigmayanBaslikKucukYaziylaTamCikar) {
    // Design, label and the caption the design already gives that label.
    struct Durum {
        const char* tasarim;
        const char* etiket;
        const char* metin;
    };
    for (const Durum& d : {Durum{"rprOkuma", "lblAlan7", "Sayfa Sayısı"}, Durum{"rprKitapList2", "lblAlan10", "Gecikme(Gün)"}}) {
        SCOPED_TRACE(d.tasarim);
        auto r = raporlar::yeniRapor(d.tasarim);
        r->setYon(rapor::Yon::Yatay);
        for (rapor::Bant& b : r->tasarimDegistir().bantlar) {
            // Every other control in every band is removed, so page 1 holds only this label and
            // the PDF's words are its words alone.
            std::erase_if(b.kontroller, [&](const rapor::Kontrol& k) { return k.ad != d.etiket; });
        }
        // Copied before printing so its design point size is the reference the drawn size must be
        // below.
        const rapor::Kontrol k = r->kontrol(d.etiket);
        ASSERT_EQ(k.metin, QString::fromUtf8(d.metin));
        const QString pdf = m_klasor.filePath(QString::fromUtf8(d.tasarim) + ".pdf");
        rapor::pdfYaz(*r, pdf);
        QStringList kelimeler;
        const auto yerler = testdestek::ilkSayfaKelimeleri(pdf);
        for (const auto& w : yerler) kelimeler << w.metin;
        // Joined with single spaces, the words must equal the caption exactly, with none dropped
        // or cut.
        EXPECT_EQ(kelimeler.join(u' '), QString::fromUtf8(d.metin));
        // With one control left, the first drawn item is this label.
        const rapor::CizilenOge o = r->sayfaIcerigi(1).at(0);
        EXPECT_LT(o.punto, k.yazi.punto);
        EXPECT_GE(o.punto, 5.0);
        for (const auto& w : yerler) {
            // Box coordinates are twips; dividing by 20 gives PDF points, and each word must lie
            // inside the box with half a point of slack, e.g. a left of 600 twips allows words
            // from 29.5 pt.
            EXPECT_GE(w.x0, o.kutu.left() / 20.0 - 0.5) << w.metin.toStdString();
            EXPECT_LE(w.x1, (o.kutu.left() + o.kutu.width()) / 20.0 + 0.5) << w.metin.toStdString();
        }
        EXPECT_GT(testdestek::metinYerleriniDenetle(*r, yerler), 0);
    }
}

// Texts a little wider than their boxes (a barcode and a due date in the narrow face's columns, a caption) are
// squeezed into them whole rather than losing their last characters; a text far too wide is still cut.
TEST_F(KagitUzerinde, BirazTasanSatirSikisirCokTasanKesilir) {
    // Grouped book list in landscape with sample rows; only txtAlan8 is changed, narrowed to 400,
    // so its name no longer fits at any size.
    auto r = raporlar::yeniRapor("rprGrpKitapList");
    r->setYon(rapor::Yon::Yatay);
    auto satirlar = ornekSatirlar(r->tasarim());
    r->setKaynak(satirlar);
    r->kontrol("icerik", "txtAlan8").genislik = 400;
    const QString pdf = m_klasor.filePath("sikisik.pdf");
    rapor::pdfYaz(*r, pdf);
    const auto kelimeler = testdestek::ilkSayfaKelimeleri(pdf);
    const QString sayfa = testdestek::ilkSayfaMetni(kelimeler);
    std::map<QString, QString> ilkSatir;
    for (const rapor::CizilenOge& o : r->sayfaIcerigi(1)) {
        // The first text each detail box drew, i.e. its value in the first child row.
        if (o.bant == "icerik" && !ilkSatir.count(o.ad)) ilkSatir[o.ad] = o.metin;
    }
    // Barcode and due date of the first row print whole in their narrow columns.
    EXPECT_EQ(ilkSatir["txtAlan7"], "8690000000001");
    EXPECT_EQ(ilkSatir["txtAlan3"], "05.03.2024");
    const QString kesik = ilkSatir["txtAlan8"];
    // Too wide even at 5 pt: cut there.
    EXPECT_TRUE(!kesik.isEmpty() && kesik.size() < 11 && QStringLiteral("Ayşe Yılmaz").startsWith(kesik)) << kesik.toStdString();
    for (const char* tam : {"8690000000001", "05.03.2024"}) {
        // Each whole text must also come back from the PDF as one word.
        const auto w = std::find_if(kelimeler.begin(), kelimeler.end(), [&](const auto& k) { return k.metin == tam; });
        ASSERT_NE(w, kelimeler.end()) << tam << " in " << sayfa.toStdString();
    }
    // The barcode ends inside its column, clear of the inner margin (500 + 105 + 1260 - 15 twips from the edge).
    const auto barkod = std::find_if(kelimeler.begin(), kelimeler.end(), [](const auto& k) { return k.metin == "8690000000001"; });
    // (500 + 105 + 1260 - 15) twips = 1850 twips = 92.5 pt, plus 0.2 pt slack, bounds the
    // barcode's right edge.
    EXPECT_LE(barkod->x1, (500 + 105 + 1260 - 15) / 20.0 + 0.2);
    // On this fuller page more than 20 words must sit at their laid-out places.
    EXPECT_GT(testdestek::metinYerleriniDenetle(*r, kelimeler), 20);
}
