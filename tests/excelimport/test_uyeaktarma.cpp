// The member import run: the codes of the TC and member-number tests, archived members, the barcode option, the
// words and dates, overwriting and a test run.
#include "aktarmaortami.h"
#include "excelimport/aktarmaalanlari.h"

using namespace aktarmatesti;
using excelaktarma::UyeAktarma;

namespace {

// Fixture for the member import. Each test prepares the environment first and removes it
// afterwards. Its helpers build rows, run the import on a one-sheet workbook and read the uye
// table back.
class UyeAktarmaTesti : public ::testing::Test, protected AktarmaOrtami {
protected:
    // ASSERT_NO_FATAL_FAILURE ends the test here when setting up the environment fails, so no test
    // body runs on a half-made database.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(kur()); }
    void TearDown() override { kaldir(); }

    // Pads every row to 11 cells with nulls, so a row given only a TC and a number still has each
    // column the import reads. The cells in gerisi start at the third column, so gerisi[0] is the
    // name.
    static QVariantList satir(const QVariant& tc, const QVariant& numara, const QVariantList& gerisi = {}) {
        QVariantList s{tc, numara};
        s << gerisi;
        while (s.size() < 11)
            s << QVariant();
        return s;
    }
    static AktarmaAyarlari ayar() {
        AktarmaAyarlari a;
        // Letter mode 3 is the default for these tests. WordsDatesNamesAndTheBarcodeOption sets 0
        // instead and expects names with capital initials.
        a.harfModu = 3;
        return a;
    }
    Sonuc aktar(const QList<QVariantList>& satirlar, const AktarmaAyarlari& a) {
        // The "TC" header is the sheet's first row, so errors count from it.
        // ArchivedMembersHoldTheirTcNumberButNotTheirMemberNumber expects its second data row
        // reported as row 3.
        return aktarmaYap(Tur::Uye, kitapYaz(QStringLiteral("u.xlsx"), satirlar, {QStringLiteral("TC")}), a);
    }
    static void varOlanUye(const QString& tc, const QString& numara, bool arsiv = false,
                           const QString& ad = QStringLiteral("Eski")) {
        // Inserts a member who is not deleted and whose surname is 'Üye'. The arsiv flag decides
        // whether the member is archived.
        calistir(QStringLiteral("insert into uye (tckimlik, numara, ad, soyadi, silindi, arsiv) values (?, ?, ?, "
                                "'Üye', false, ?)"),
                 {tc, numara, ad, arsiv});
    }
    static QVariantMap uye(const QString& numara) {
        // Several members may share a number, so the rows are ordered by id and the newest is
        // returned. A number with no member gives an empty map.
        const auto r = satirlar(QStringLiteral("select * from uye where numara=? order by id"), {numara});
        return r.isEmpty() ? QVariantMap() : r.last();
    }
    static int uyeSayisi() { return tek(QStringLiteral("select count(*) from uye")).toInt(); }
};

// The test expects the scanned codes "0000000001236" and "1236" both to give "123", so both the
// trailing character and the leading zeros go. It expects "123" to give "12" and the 12-character
// code to keep "2345678901". A code with no digits gives "0".
TEST(UyeNumarasi, ScannedCodesLoseTheirCheckDigit) {
    EXPECT_EQ(UyeAktarma::okunanNumara(QStringLiteral("0000000001236")), QStringLiteral("123"));
    EXPECT_EQ(UyeAktarma::okunanNumara(QStringLiteral("1236")), QStringLiteral("123"));
    EXPECT_EQ(UyeAktarma::okunanNumara(QStringLiteral("123")), QStringLiteral("12"));
    EXPECT_EQ(UyeAktarma::okunanNumara(QStringLiteral("123456789012")), QStringLiteral("2345678901"));
    EXPECT_EQ(UyeAktarma::okunanNumara(QStringLiteral("abc")), QStringLiteral("0"));
}

TEST_F(UyeAktarmaTesti, CodesOfTheDuplicateAndLengthTests) {
    const QString alinmisTc = QStringLiteral("11111111111");
    struct Durum {
        const char* ad;
        QVariantList satir;
        bool hataDenetimi;
        int kod; // -1: saved
    };
    // Without error checking the expected codes are: 21 for a short TC, 22 for a taken TC, 20 for
    // a taken number and 42 for both taken. Code 41 covers a short TC with a taken number, and 23
    // a number made only of spaces. With error checking, 0, 2 and 6 follow a 12-digit TC, a
    // 31-letter name and a non-date in the seventh cell. The last case still gives only 21, so its
    // 40-letter name is never measured.
    const QList<Durum> durumlar = {
        {"kısa TC", satir(QStringLiteral("12345"), QStringLiteral("501")), false, 21},
        {"boş TC", satir(QVariant(), QStringLiteral("502")), false, -1},
        {"alınmış TC", satir(alinmisTc, QStringLiteral("503")), false, 22},
        {"alınmış numara", satir(QStringLiteral("22222222222"), QStringLiteral("100")), false, 20},
        {"ikisi de alınmış", satir(alinmisTc, QStringLiteral("100")), false, 42},
        {"kısa TC ve alınmış numara", satir(QStringLiteral("123"), QStringLiteral("100")), false, 41},
        {"boşluklardan numara", satir(QStringLiteral("33333333333"), QStringLiteral("   ")), false, 23},
        {"12 haneli TC", satir(QStringLiteral("123456789012"), QStringLiteral("504")), true, 0},
        {"31 harfli ad", satir(QVariant(), QStringLiteral("505"), {QString(31, u'a')}), true, 2},
        {"tarih değil", satir(QVariant(), QStringLiteral("506"), {QVariant(), QVariant(), QVariant(), QVariant(),
                                                                   QStringLiteral("yarın")}),
         true, 6},
        {"kısa TC uzunluk sınanmaz", satir(QStringLiteral("1"), QStringLiteral("507"), {QString(40, u'a')}), true, 21},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each case starts from a table holding only the taken member (TC 11111111111, number
        // 100), so a row saved by an earlier case cannot turn a later one into a duplicate.
        calistir(QStringLiteral("delete from uye"));
        varOlanUye(alinmisTc, QStringLiteral("100"));
        AktarmaAyarlari a = ayar();
        a.hataDenetimi = d.hataDenetimi;
        const Sonuc s = aktar({d.satir}, a);
        // okunan counts the one data row, not the header.
        EXPECT_EQ(s.okunan, 1);
        EXPECT_EQ(s.kodlar(), d.kod < 0 ? QList<int>() : QList<int>{d.kod});
        // A saved row leaves two members; a rejected one leaves only the taken member.
        EXPECT_EQ(uyeSayisi(), d.kod < 0 ? 2 : 1);
        if (d.kod >= 0) {
            // Every code the cases expect has a message.
            EXPECT_FALSE(excelaktarma::hataMesaj(Tur::Uye, d.kod).isEmpty());
        }
    }
    // Code 41 joins both reasons into one message.
    EXPECT_EQ(excelaktarma::hataMesaj(Tur::Uye, 41),
              QStringLiteral("TC Kimlik Numarası 11 haneden küçük olduğu ve Aynı Numaraya sahip başka bir üye mevcut "
                             "olduğu için kaydedilemedi"));
    EXPECT_EQ(excelaktarma::hataMesaj(Tur::Uye, 23), QStringLiteral("Üye Numarası boş olduğu için kaydedilemedi"));
}

// The archived member's TC 44444444444 still blocks the second row with code 22, reported as sheet
// row 3. Its number 700 is given to the new member, which leaves two members numbered 700.
TEST_F(UyeAktarmaTesti, ArchivedMembersHoldTheirTcNumberButNotTheirMemberNumber) {
    varOlanUye(QStringLiteral("44444444444"), QStringLiteral("700"), true);
    const Sonuc s = aktar({satir(QStringLiteral("55555555555"), QStringLiteral("700")),
                           satir(QStringLiteral("44444444444"), QStringLiteral("701"))},
                          ayar());
    EXPECT_EQ(s.hatalar, (QList<QPair<int, int>>{{3, 22}}));
    EXPECT_EQ(tek(QStringLiteral("select count(*) from uye where numara='700'")).toInt(), 2);
}

TEST_F(UyeAktarmaTesti, WordsDatesNamesAndTheBarcodeOption) {
    AktarmaAyarlari a = ayar();
    a.harfModu = 0;
    // With the barcode option, member numbers are read like scanned codes: "0000000001236" becomes
    // 123, 4567 becomes 456, "9" becomes 0 and "81" becomes 8.
    a.barkodOkuyucu = true;
    // After the number come name, surname, gender, class and end date, then the four flags in the
    // order suresiz, vip, aktif, bloke. "evet", "x", "1" and "Doğru" all count as true; "Hayır",
    // "0", "Yok" and an empty cell count as false.
    const Sonuc s =
        aktar({satir(QVariant(), QStringLiteral("0000000001236"),
                     {QStringLiteral("ayşe nur"), QStringLiteral("yılmaz"), QStringLiteral("Kız"), QStringLiteral("5-a"),
                      QStringLiteral("31.12.2024"), QStringLiteral("evet"), QStringLiteral("x"), QStringLiteral("1"),
                      QStringLiteral("Doğru")}),
               satir(12345678901.0, 4567, {QStringLiteral("ali"), QVariant(), QStringLiteral("Erkek"), QVariant(),
                                           QDate(2025, 6, 30), QStringLiteral("Hayır"), QStringLiteral("0"),
                                           QStringLiteral("Yok"), QVariant()}),
               satir(QVariant(), QStringLiteral("9"), {QStringLiteral("can"), QVariant(), QStringLiteral("b"), QVariant(),
                                                       QStringLiteral("2025-01-02")}),
               satir(QVariant(), QStringLiteral("81"), {QStringLiteral("can"), QVariant(), QVariant(), QVariant(),
                                                       QStringLiteral("7/3/2025")})},
              a);
    EXPECT_EQ(s.kaydedilen, 4);
    const QVariantMap bir = uye(QStringLiteral("123"));
    ASSERT_FALSE(bir.isEmpty());
    EXPECT_EQ(bir.value("ad").toString(), QStringLiteral("Ayşe Nur"));
    EXPECT_EQ(bir.value("soyadi").toString(), QStringLiteral("Yılmaz"));
    // A member with no TC is stored as "YOK", and so is the empty surname checked below.
    EXPECT_EQ(bir.value("tckimlik").toString(), QStringLiteral("YOK"));
    EXPECT_TRUE(bir.value("bayan").toBool());
    EXPECT_EQ(bir.value("sinif").toString(), QStringLiteral("5-a"));
    // "31.12.2024" is read day first.
    EXPECT_EQ(bir.value("bitis").toDate(), QDate(2024, 12, 31));
    for (const char* s : {"suresiz", "vip", "aktif", "bloke"})
        EXPECT_TRUE(bir.value(QLatin1String(s)).toBool()) << s;
    EXPECT_EQ(bir.value("ad2").toString(), QStringLiteral("Ayşe Nur"));
    EXPECT_EQ(bir.value("numara2").toString(), QStringLiteral("123"));
    EXPECT_EQ(bir.value("olusturan").toString(), QStringLiteral("Ayşe (ayse)"));

    const QVariantMap iki = uye(QStringLiteral("456"));
    ASSERT_FALSE(iki.isEmpty());
    // A TC read as the number 12345678901.0 is stored as its digits, without a decimal part.
    EXPECT_EQ(iki.value("tckimlik").toString(), QStringLiteral("12345678901"));
    EXPECT_FALSE(iki.value("bayan").toBool());
    EXPECT_EQ(iki.value("bitis").toDate(), QDate(2025, 6, 30));
    for (const char* s : {"suresiz", "vip", "aktif", "bloke"})
        EXPECT_FALSE(iki.value(QLatin1String(s)).toBool()) << s;
    EXPECT_EQ(iki.value("soyadi").toString(), QStringLiteral("YOK"));
    EXPECT_EQ(uye(QStringLiteral("0")).value("bitis").toDate(), QDate(2025, 1, 2)); // "9" drops to 0
    // "7/3/2025" is read day first, as 7 March. A QDate cell and "2025-01-02" are taken as they
    // are.
    EXPECT_EQ(uye(QStringLiteral("8")).value("bitis").toDate(), QDate(2025, 3, 7));
}

TEST_F(UyeAktarmaTesti, OverwritingKeepsThePreviousValuesAndCanLeaveTwoMembersWithOneTcNumber) {
    varOlanUye(QStringLiteral("66666666666"), QStringLiteral("800"), false, QStringLiteral("Birinci"));
    varOlanUye(QStringLiteral("77777777777"), QStringLiteral("801"), false, QStringLiteral("İkinci"));
    AktarmaAyarlari a = ayar();
    a.tcUzerineYaz = true;
    a.numaraUzerineYaz = true;
    // The row carries member 800's TC and member 801's number, with both overwrite options on.
    const Sonuc s = aktar({satir(QStringLiteral("66666666666"), QStringLiteral("801"), {QStringLiteral("Yeni")})}, a);
    EXPECT_EQ(s.kaydedilen, 1);
    // Member 801 is updated in place: no row is added.
    EXPECT_EQ(uyeSayisi(), 2);
    const QVariantMap ikinci = uye(QStringLiteral("801"));
    EXPECT_EQ(ikinci.value("ad").toString(), QStringLiteral("Yeni"));
    // ad takes the new name while ad2 keeps the name from before the overwrite. The overwrite also
    // fills silen and silinme.
    EXPECT_EQ(ikinci.value("ad2").toString(), QStringLiteral("İkinci"));
    EXPECT_EQ(ikinci.value("tckimlik").toString(), QStringLiteral("66666666666"));
    EXPECT_EQ(ikinci.value("silen").toString(), QStringLiteral("Ayşe (ayse)"));
    EXPECT_EQ(ikinci.value("silinme").toDate(), QDate(2024, 3, 15));
    // Member 800 keeps 66666666666, so two members now share it.
    EXPECT_EQ(tek(QStringLiteral("select count(*) from uye where tckimlik='66666666666'")).toInt(), 2);
}

TEST_F(UyeAktarmaTesti, ATestRunWritesNothingAndARealRunMeetsItsOwnRows) {
    const QList<QVariantList> satirlar = {satir(QVariant(), QStringLiteral("900")),
                                          satir(QVariant(), QStringLiteral("900"))};
    AktarmaAyarlari a = ayar();
    a.sinama = true;
    // The test run reports both rows as saved yet leaves the table empty, so it does not see that
    // the two rows share number 900.
    Sonuc s = aktar(satirlar, a);
    EXPECT_EQ(s.kaydedilen, 2);
    EXPECT_EQ(uyeSayisi(), 0);
    a.sinama = false;
    // The real run saves the first row; the second then meets it as a taken number and gets code
    // 20.
    s = aktar(satirlar, a);
    EXPECT_EQ(s.kaydedilen, 1);
    EXPECT_EQ(s.kodlar(), QList<int>{20});
}

} // namespace
