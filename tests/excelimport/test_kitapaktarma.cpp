// The book import run over workbooks the tests write: numbers, field rules, duplicates, lengths, copies, the
// counter, unreadable cells and a row whose writes fail.
#include "aktarmaortami.h"
#include "excelimport/aktarmaalanlari.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"

using namespace aktarmatesti;
using excelaktarma::KitapAktarma;

namespace {

// Fixture for the book import run; kur and kaldir build and drop the test database and folders for
// each test.
class KitapAktarmaTesti : public ::testing::Test, protected AktarmaOrtami {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(kur()); }
    void TearDown() override { kaldir(); }

    // A row of the 15 book columns: barkod, adi, then the rest in field order (missing ones empty).
    static QVariantList satir(const QVariant& barkod, const QVariant& adi, const QVariantList& gerisi = {}) {
        QVariantList s{barkod, adi};
        s << gerisi;
        while (s.size() < 15)
            s << QVariant();
        return s;
    }
    // Mode 3 by default, which keeps the title as typed but upper-cases ISBN, type and publisher,
    // as FieldRulesInEachCaseMode shows.
    static AktarmaAyarlari ayar(int harfModu = 3) {
        AktarmaAyarlari a;
        a.harfModu = harfModu;
        return a;
    }
    Sonuc aktar(const QList<QVariantList>& satirlar, const AktarmaAyarlari& a) {
        // Every call rewrites k.xlsx with one heading row, so the data rows start at sheet row 2.
        return aktarmaYap(Tur::Kitap, kitapYaz(QStringLiteral("k.xlsx"), satirlar, {QStringLiteral("Barkod")}), a);
    }
    // An empty map means no book with exactly this title is stored.
    static QVariantMap kitap(const QString& adi) {
        const auto r = satirlar(QStringLiteral("select * from kitap where adi=?"), {adi});
        return r.isEmpty() ? QVariantMap() : r.first();
    }
    // Copy numbers of one book in the order they were inserted.
    static QStringList kopyalar(const QVariant& kitapId) {
        QStringList k;
        for (const QVariant& v : sutun(QStringLiteral("select kodnum from kodlist where kitapId=? order by id"), {kitapId}))
            k << v.toString();
        return k;
    }
    // The counter row with elekodu 0, which the tests expect to rise by one for each new title.
    static int sayac() { return tek(QStringLiteral("select sira from sira where elekodu=0")).toInt(); }
    // A book stored straight into the table, not deleted, to test duplicates against.
    static void varOlanKitap(const QString& barkod, const QString& adi) {
        calistir(QStringLiteral("insert into kitap (barkod, adi, silindi) values (?, ?, false)"), {barkod, adi});
    }
};

TEST(KitapNumarasi, NormalisedWithAndWithoutTheReaderOption) {
    struct Durum {
        const char* metin;
        bool okuyucu;
        const char* beklenen;
    } durumlar[] = {
        {"123", false, "0000000000123"},          {"123", true, "0000000000123"},
        {"0000000012344", true, "0000000001234"}, {"0000000012344", false, "0000000012344"},
        {"123456789012", true, "0012345678901"},  {"123456789012", false, "0123456789012"},
        {"abc", false, "0000000000000"},          {"98765432109876", false, "0987654321098"},
    };
    // Results are 13 digits, zero-padded on the left; with the reader option the 12- and 13-digit
    // inputs lose their last digit (123456789012 becomes 12345678901, then 0012345678901) while
    // 123 does not; letters give all zeros, and 14 digits without the option keep the first 12.
    for (const Durum& d : durumlar)
        EXPECT_EQ(KitapAktarma::barkodNormallestir(QString::fromLatin1(d.metin), d.okuyucu),
                  QString::fromLatin1(d.beklenen))
            << d.metin << (d.okuyucu ? " okuyucu" : "");
}

// Mode 0 gives each word a capital, 1 upper-cases everything, 2 lower-cases everything including
// the --YOK-- placeholder, and 3 lower-cases only the title; the Turkish i becomes İ.
TEST_F(KitapAktarmaTesti, FieldRulesInEachCaseMode) {
    struct Durum {
        int mod;
        const char16_t *adi, *isbn, *turu, *yayinevi;
    } durumlar[] = {
        {0, u"Suç Ve Ceza", u"--YOK--", u"ROMAN", u"İŞ"},
        {1, u"SUÇ VE CEZA", u"--YOK--", u"ROMAN", u"İŞ"},
        {2, u"suç ve ceza", u"--yok--", u"roman", u"iş"},
        {3, u"suç ve ceza", u"--YOK--", u"ROMAN", u"İŞ"},
    };
    for (const Durum& d : durumlar) {
        // The table is emptied each round so kitap finds only this mode's book.
        calistir(QStringLiteral("delete from kitap"));
        const Sonuc s =
            aktar({satir(123, QStringLiteral("suç ve ceza"),
                         {QVariant(), QStringLiteral("roman"), QStringLiteral("dostoyevski"), QStringLiteral("iş"),
                          1999, QStringLiteral("D-1"), QStringLiteral("a1"), 3, QStringLiteral("250 s."),
                          QStringLiteral("evet"), QStringLiteral(" x "), QStringLiteral("Hayır"),
                          QStringLiteral("  uzun not  ")})},
                  ayar(d.mod));
        SCOPED_TRACE(d.mod);
        EXPECT_EQ(s.kaydedilen, 1);
        const QVariantMap k = kitap(QString::fromUtf16(d.adi));
        ASSERT_FALSE(k.isEmpty());
        // 123 is padded to 13 digits; the empty ISBN is stored as the placeholder; "250 s." gives
        // 250 pages, " x " and "evet" read as true, "Hayır" as false, and the note loses its outer
        // spaces.
        EXPECT_EQ(k.value("barkod").toString(), QStringLiteral("0000000000123"));
        EXPECT_EQ(k.value("isbn").toString(), QString::fromUtf16(d.isbn));
        EXPECT_EQ(k.value("turu").toString(), QString::fromUtf16(d.turu));
        EXPECT_EQ(k.value("yayinevi").toString(), QString::fromUtf16(d.yayinevi));
        EXPECT_EQ(k.value("basim").toString(), QStringLiteral("1999"));
        EXPECT_EQ(k.value("adet").toInt(), 3);
        EXPECT_EQ(k.value("sayfa").toInt(), 250);
        EXPECT_TRUE(k.value("fotokopi").toBool());
        EXPECT_TRUE(k.value("sabit").toBool());
        EXPECT_FALSE(k.value("vip").toBool());
        EXPECT_EQ(k.value("aciklama").toString(), QStringLiteral("uzun not"));
        EXPECT_EQ(k.value("olusturan").toString(), QStringLiteral("Ayşe (ayse)"));
        EXPECT_EQ(k.value("kayittar").toDate(), QDate(2024, 3, 15));
    }
}

TEST_F(KitapAktarmaTesti, NewTitlesGetCopiesAndStepTheCounterOverwrittenOnesDoNot) {
    // The book under number 5 is overwritten by the fourth row.
    varOlanKitap(QStringLiteral("0000000000005"), QStringLiteral("Eski"));
    const qint64 once = sayac();
    AktarmaAyarlari a = ayar();
    a.barkodUzerineYaz = true;
    a.demirbasKodu = true;
    // Üç asks for 3 copies, Sıfır an unreadable count, Demirbaşlı one copy with an inventory
    // number, and number 5 a new title with 4 copies.
    const Sonuc s = aktar({satir(QStringLiteral("7"), QStringLiteral("Üç"), {QVariant(), QVariant(), QVariant(), QVariant(),
                                                                            QVariant(), QStringLiteral("d9"), QVariant(), 3}),
                           satir(QStringLiteral("8"), QStringLiteral("Sıfır"), {QVariant(), QVariant(), QVariant(),
                                                                                QVariant(), QVariant(), QVariant(),
                                                                                QVariant(), QStringLiteral("hiç")}),
                           satir(QStringLiteral("9"), QStringLiteral("Demirbaşlı"),
                                 {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QStringLiteral("dm-42"),
                                  QVariant(), 1}),
                           satir(5, QStringLiteral("Yeni Ad"), {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                                                QVariant(), QVariant(), 4})},
                          a);
    EXPECT_EQ(s.kaydedilen, 4);
    // Three copies are numbered 1 to 3; the d9 inventory number does not appear among them.
    EXPECT_EQ(kopyalar(kitap(QStringLiteral("Üç")).value("id")), QStringList({"1", "2", "3"}));
    // An unreadable count stores 1, and the single copy takes the inventory number, here empty and
    // so the placeholder.
    EXPECT_EQ(kopyalar(kitap(QStringLiteral("Sıfır")).value("id")), QStringList({"--YOK--"})); // one copy: its inventory number
    EXPECT_EQ(kitap(QStringLiteral("Sıfır")).value("adet").toInt(), 1);
    // The single copy takes its inventory number upper-cased.
    EXPECT_EQ(kopyalar(kitap(QStringLiteral("Demirbaşlı")).value("id")), QStringList({"DM-42"}));
    // The overwritten title keeps its id, has no copies added and the counter moved only for the three new ones.
    EXPECT_TRUE(kitap(QStringLiteral("Eski")).isEmpty());
    EXPECT_TRUE(kopyalar(kitap(QStringLiteral("Yeni Ad")).value("id")).isEmpty());
    EXPECT_EQ(sayac(), once + 3);
}

TEST_F(KitapAktarmaTesti, DuplicateOptions) {
    struct Durum {
        const char* ad;
        bool barkodUzerineYaz;
        int isimKurali;
        QVariantList satir;
        QList<int> kodlar;
        int kitapSayisi;
        const char16_t* ilkKitabinAdi;
    };
    // Rule 4 ignores titles, 3 rejects a matching title with code 10, and 2 overwrites it; the
    // match ignores case, KİTAP hitting Kitap. A matching number rejects with code 0 unless
    // barkodUzerineYaz is set.
    const QList<Durum> durumlar = {
        {"barkod reddi", false, 4, satir(5, QStringLiteral("Başka")), {0}, 1, u"Kitap"},
        {"barkod üzerine", true, 3, satir(5, QStringLiteral("Başka")), {}, 1, u"Başka"},
        {"isim reddi", false, 3, satir(6, QStringLiteral("KİTAP")), {10}, 1, u"Kitap"},
        {"isim üzerine", false, 2, satir(6, QStringLiteral("kitap")), {}, 1, u"kitap"},
        {"isim farklı", false, 4, satir(6, QStringLiteral("Kitap")), {}, 2, u"Kitap"},
        {"barkod eşleşince isim sınanmaz", true, 3, satir(5, QStringLiteral("Diğer")), {}, 2, u"Diğer"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        calistir(QStringLiteral("delete from kitap"));
        varOlanKitap(QStringLiteral("0000000000005"), QStringLiteral("Kitap"));
        // A second book titled Diğer exists only for the last case, which shows an overwrite by
        // number skips the title rule.
        if (QLatin1String(d.ad) == QLatin1String("barkod eşleşince isim sınanmaz"))
            varOlanKitap(QStringLiteral("0000000000099"), QStringLiteral("Diğer"));
        AktarmaAyarlari a = ayar();
        a.barkodUzerineYaz = d.barkodUzerineYaz;
        a.isimKurali = d.isimKurali;
        const Sonuc s = aktar({d.satir}, a);
        EXPECT_EQ(s.kodlar(), d.kodlar);
        EXPECT_EQ(tek(QStringLiteral("select count(*) from kitap")).toInt(), d.kitapSayisi);
        // The first stored book shows which title survived.
        EXPECT_EQ(tek(QStringLiteral("select adi from kitap order by id")).toString(),
                  QString::fromUtf16(d.ilkKitabinAdi));
    }
}

TEST_F(KitapAktarmaTesti, ATestRunComparesRowsOnlyWithTitlesOnFile) {
    // Book number 5 twice and the title Bir twice in other cases, with nothing on file beforehand.
    const QList<QVariantList> satirlar = {satir(5, QStringLiteral("Bir")), satir(5, QStringLiteral("İki")),
                                          satir(6, QStringLiteral("bir"))};
    AktarmaAyarlari a = ayar();
    a.sinama = true;
    // A test run counts all three as saved and writes neither books nor copies, as it checks only
    // against stored titles.
    Sonuc s = aktar(satirlar, a);
    EXPECT_EQ(s.kaydedilen, 3);
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kitap")).toInt(), 0);
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kodlist")).toInt(), 0);

    a.sinama = false;
    s = aktar(satirlar, a);
    EXPECT_EQ(s.kaydedilen, 1);
    // The real run keeps sheet row 2; row 3 repeats number 5 (code 0) and row 4 repeats the title
    // in another case (code 10). The pairs are sheet row and code.
    EXPECT_EQ(s.hatalar, (QList<QPair<int, int>>{{3, 0}, {4, 10}}));
}

TEST_F(KitapAktarmaTesti, LengthCodesOnlyWithTheErrorCheck) {
    const QString uzunAd(256, u'a');
    // Title of 256 letters, ISBN of 31, inventory number of 21, a book number of blanks, and a
    // blank title.
    const QList<QVariantList> satirlar = {
        satir(1, uzunAd),
        satir(2, QStringLiteral("Isbn"), {QString(31, u'1')}),
        satir(3, QStringLiteral("Demirbaş"), {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QString(21, u'd')}),
        satir(QStringLiteral("   "), QStringLiteral("Boş barkod")),
        satir(4, QStringLiteral("   "), {QString(31, u'9')}),
    };
    AktarmaAyarlari a = ayar();
    a.hataDenetimi = true;
    Sonuc s = aktar(satirlar, a);
    // These codes are also each field's column index: title 1, ISBN 2, inventory number 7.
    EXPECT_EQ(s.kodlar(), (QList<int>{1, 2, 7}));
    EXPECT_EQ(excelaktarma::hataMesaj(Tur::Kitap, 1),
              QStringLiteral("Kitap Adı Alanı 255 karakterden daha uzun olduğu için kaydedilemedi"));
    EXPECT_EQ(excelaktarma::hataMesaj(Tur::Kitap, 2),
              QStringLiteral("ISBN Alanı 30 karakterden daha uzun olduğu için kaydedilemedi"));
    EXPECT_EQ(excelaktarma::hataMesaj(Tur::Kitap, 7),
              QStringLiteral("Demirbaş Numarası Alanı 20 karakterden daha uzun olduğu için kaydedilemedi"));
    // A book-number cell of blanks is stored empty; a title cell of blanks is not length-tested.
    EXPECT_EQ(s.kaydedilen, 2);
    EXPECT_EQ(tek(QStringLiteral("select barkod from kitap where adi=?"), {QStringLiteral("Boş barkod")}).toString(),
              QString());

    // Without the check, and for an overwritten title, values are cut to their size.
    calistir(QStringLiteral("delete from kitap"));
    // Without the check all five rows are stored, with the title cut to 255 and the ISBN to 30.
    a.hataDenetimi = false;
    s = aktar(satirlar, a);
    EXPECT_EQ(s.kaydedilen, 5);
    EXPECT_EQ(tek(QStringLiteral("select length(adi) from kitap where barkod='0000000000001'")).toInt(), 255);
    EXPECT_EQ(tek(QStringLiteral("select isbn from kitap where barkod='0000000000002'")).toString(), QString(30, u'1'));
    a.hataDenetimi = true;
    a.barkodUzerineYaz = true;
    // An overwrite with the check on still saves, cutting 300 letters to 255.
    s = aktar({satir(1, QString(300, u'b'))}, a);
    EXPECT_EQ(s.kaydedilen, 1);
    EXPECT_EQ(tek(QStringLiteral("select adi from kitap where barkod='0000000000001'")).toString(), QString(255, u'b'));
}

TEST_F(KitapAktarmaTesti, CellsOfOtherTypesAndErrorValues) {
    // A: barkod, B: adi, C: isbn (#N/A), D: turu (a number), G: basim (a word),
    // J: adet (a word), L: fotokopi (TRUE).
    const QString dosya = elleYaz(
        QStringLiteral("tipler.xlsx"),
        R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Barkod</t></is></c></row>
<row r="2"><c r="A2"><v>11</v></c><c r="B2" t="inlineStr"><is><t>Tipler</t></is></c><c r="C2" t="e"><v>#N/A</v></c>
<c r="D2"><v>1234.5</v></c><c r="G2" t="inlineStr"><is><t>bilinmiyor</t></is></c>
<c r="J2" t="inlineStr"><is><t>çok</t></is></c><c r="L2" t="b"><v>1</v></c></row>
<row r="3"><c r="A3"><v>12</v></c><c r="B3" t="e"><v>#REF!</v></c></row>
<row r="4"><c r="A4"><v>13</v></c><c r="B4" t="inlineStr"><is><t>Sonra</t></is></c></row>)");
    // Row 3's title cell holds an error value, so the run reads only row 2.
    const Sonuc s = aktarmaYap(Tur::Kitap, dosya, ayar());
    // An error value in a key cell ends the run there.
    EXPECT_EQ(s.okunan, 1);
    const QVariantMap k = kitap(QStringLiteral("Tipler"));
    ASSERT_FALSE(k.isEmpty());
    EXPECT_TRUE(k.value("isbn").isNull()) << "a column whose cell cannot be read is not written";
    // A number in a text field is written with a comma decimal, e.g. 1234.5 as 1234,5; a word in
    // the edition column gives 0, in the count column 1; a logical TRUE sets the flag.
    EXPECT_EQ(k.value("turu").toString(), QStringLiteral("1234,5"));
    EXPECT_EQ(k.value("basim").toString(), QStringLiteral("0"));
    EXPECT_EQ(k.value("adet").toInt(), 1);
    EXPECT_TRUE(k.value("fotokopi").toBool());
    EXPECT_TRUE(kitap(QStringLiteral("Sonra")).isEmpty());
}

TEST_F(KitapAktarmaTesti, ARowWhoseCopiesFailIsRolledBackWholeAndTheRunGoesOn) {
    {
        // The connection is closed at the end of this block, once the trigger exists.
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        // The trigger aborts only the insert of copy 2 of the book titled Bozuk.
        cn.database()->exec(QStringLiteral(
            "CREATE TRIGGER bozuk BEFORE INSERT ON kodlist WHEN NEW.kodnum = '2' AND NEW.kitapId = "
            "(SELECT id FROM kitap WHERE adi = 'Bozuk') BEGIN SELECT RAISE(ABORT, 'kopya yazılamadı'); END"));
    }
    const qint64 once = sayac();
    // Önce and Sonra ask for 2 copies each, Bozuk for 3, so Bozuk fails on its second copy.
    const Sonuc s = aktar({satir(1, QStringLiteral("Önce"), {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                                             QVariant(), QVariant(), 2}),
                           satir(2, QStringLiteral("Bozuk"), {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                                              QVariant(), QVariant(), 3}),
                           satir(3, QStringLiteral("Sonra"), {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                                              QVariant(), QVariant(), 2})},
                          ayar());
    // Only sheet row 3 fails, with the write error code.
    EXPECT_EQ(s.hatalar, (QList<QPair<int, int>>{{3, excelaktarma::kodYazilamadi}}));
    EXPECT_EQ(s.kaydedilen, 2);
    EXPECT_TRUE(kitap(QStringLiteral("Bozuk")).isEmpty());
    EXPECT_EQ(kopyalar(kitap(QStringLiteral("Önce")).value("id")), QStringList({"1", "2"}));
    EXPECT_EQ(kopyalar(kitap(QStringLiteral("Sonra")).value("id")), QStringList({"1", "2"}));
    // Four copies, two each for Önce and Sonra, show Bozuk's first copy was undone with its book.
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kodlist")).toInt(), 4);
    // The counter moved only for the two books that stayed.
    EXPECT_EQ(sayac(), once + 2);
    EXPECT_EQ(excelaktarma::hataMesaj(Tur::Kitap, excelaktarma::kodYazilamadi),
              QStringLiteral("Veritabanına yazılamadığı için kaydedilemedi"));
}

TEST_F(KitapAktarmaTesti, AnEmptyFirstRowOrAnEmptySheetImportsNothing) {
    // An empty sheet, and a sheet whose first data row has no book number, ahead of a good row
    // that is never reached.
    for (const QList<QVariantList>& satirlar : {QList<QVariantList>{}, QList<QVariantList>{satir(QVariant(), QStringLiteral("Adsız")), satir(1, QStringLiteral("Sonra"))}}) {
        const Sonuc s = aktar(satirlar, ayar());
        EXPECT_EQ(s.okunan, 0);
        EXPECT_EQ(s.kaydedilen, 0);
    }
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kitap")).toInt(), 0);
}

} // namespace

#include "platform_excel/xlsfixture.h"

namespace {

// The same two rows written as xls and xlsx must read alike cell by cell and import the same way.
TEST_F(KitapAktarmaTesti, AnXlsWorkbookReadsLikeItsXlsx) {
    const QList<QVariantList> satirlar = {{123.0, QStringLiteral("Kitap A"), QStringLiteral("isbn-1"), 2.5},
                                          {456.0, QStringLiteral("Kitap B"), QVariant(), 1e20}};
    // The xls writer counts rows and columns from 0, with the heading at 0,0 and data from row 1;
    // invalid cells are left out.
    xlsfixture::Sayfa sayfa{QStringLiteral("Kitaplar"), {{0, 0, QStringLiteral("Barkod")}}};
    for (int r = 0; r < satirlar.size(); ++r)
        for (int c = 0; c < satirlar.at(r).size(); ++c)
            if (satirlar.at(r).at(c).isValid()) sayfa.hucreler << xlsfixture::Hucre{r + 1, c, satirlar.at(r).at(c)};
    const QString xls = yol(QStringLiteral("k.xls"));
    ASSERT_TRUE(xlsfixture::yaz(xls, xlsfixture::bilesikDosya(xlsfixture::calismaKitabi({sayfa}))));
    const QString xlsx = kitapYaz(QStringLiteral("k.xlsx"), satirlar, {QStringLiteral("Barkod")});

    platform::ExcelOkuyucu a, b;
    ASSERT_TRUE(a.ac(xls) && a.sayfaSec(1)) << a.hata().toStdString();
    ASSERT_TRUE(b.ac(xlsx) && b.sayfaSec(1));
    // The reader counts from 1, so rows 1 to 3 and columns 1 to 5 cover the heading, both books
    // and one column beyond.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(excelaktarma::hucreMetni(a.hucre(r, c)), excelaktarma::hucreMetni(b.hucre(r, c))) << r << "," << c;
    const Sonuc s = aktarmaYap(Tur::Kitap, xls, ayar());
    EXPECT_EQ(s.kaydedilen, 2);
    // 2.5 in the type column is written with a comma decimal; 456.0 becomes the padded number
    // 0000000000456.
    EXPECT_EQ(kitap(QStringLiteral("Kitap A")).value("turu").toString(), QStringLiteral("2,5"));
    EXPECT_EQ(kitap(QStringLiteral("Kitap B")).value("barkod").toString(), QStringLiteral("0000000000456"));
}

} // namespace
