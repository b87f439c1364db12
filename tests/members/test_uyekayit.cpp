// The member record without a window: number conversion, the save's checks and messages, uniqueness, the row
// written, and archiving.
#include "members/uyekayit.h"
#include "uyeortam.h"

using uyeler::UyeAlani;
using uyeler::UyeFormu;
using uyeler::UyeKayit;
using uyeler::UyeRet;

namespace {

// Fixture whose form passes every check, so each test changes only the fields it looks at.
class UyeKayitTest : public uyetest::UyeOrtami {
protected:
    static UyeFormu gecerliForm() {
        UyeFormu f;
        f.adi = QStringLiteral("Ali");
        f.soyadi = QStringLiteral("Kaya");
        f.sinif = QStringLiteral("9-A");
        f.numara = QStringLiteral("15");
        f.cinsiyet = 0;
        // bosTelefon is the value of an untouched phone field, which the save accepts.
        f.telefon = UyeKayit::bosTelefon();
        f.bitis = QDate(2025, 6, 30);
        return f;
    }
};

// The codes follow EAN-13, with twelve zero-padded digits and a check digit: for "1" the padded
// 000000000001 has the weighted sum 1×3 = 3, so the check digit is 7.
TEST(UyeNumarasi, BarcodeCodesTurnBackIntoTheStoredNumber) {
    const struct {
        const char* kutu;
        const char* sayi;
    } durumlar[] = {
        {"0000000000017", "1"},          // a scanned code
        {"000000000017", "1"},           // read without its leading zero
        {"1", "1"},                      // typed by hand: its own code first
        {"1234567890", "1234567890"},    // ten digits typed
        {"0012345678905", "1234567890"}, // its code scanned
        {"1234567890128", "3456789012"}, // more than ten digits: the last ten
        {" 0000000000017 ", "1"},        // blanks around
    };
    // For 1234567890128 the last digit is dropped as the check digit, leaving 123456789012, and
    // the last ten of those give 3456789012; a failing input is printed with the message.
    for (const auto& d : durumlar)
        EXPECT_EQ(UyeKayit::numaraDonustur(QString::fromLatin1(d.kutu)), QString::fromLatin1(d.sayi)) << d.kutu;

    // ean13Kodu pads to twelve digits and appends the check digit: 001234567890 has the weighted
    // sum 85, so the check digit is 5.
    EXPECT_EQ(UyeKayit::ean13Kodu(QStringLiteral("1")), QStringLiteral("0000000000017"));
    EXPECT_EQ(UyeKayit::ean13Kodu(QStringLiteral("1234567890")), QStringLiteral("0012345678905"));
    // duzSayi drops leading zeros and answers "0" for text that is not a number.
    EXPECT_EQ(UyeKayit::duzSayi(QStringLiteral("007")), QStringLiteral("7"));
    EXPECT_EQ(UyeKayit::duzSayi(QStringLiteral("abc")), QStringLiteral("0"));
    // telefonRakamlari keeps only the digits of a masked entry; nine digits are what the refusal
    // case below rejects.
    EXPECT_EQ(UyeKayit::telefonRakamlari(QStringLiteral("(123)456 78 9_")), QStringLiteral("123456789"));
}

TEST_F(UyeKayitTest, EveryRefusalHasItsMessageAndBoxInOrder) {
    // The double space and the CRLF are part of the expected text.
    const QString barkodMesaji = QStringLiteral("Üye İşlemlerimde Barkod Okuyucu Kullanıyorum  seçenği işaretli iken"
                                                "\r\nÜye Numarası sayısal olmayan karakterler içeremez.");
    // Each case holds a change to the valid form, the expected message and the field the form
    // should focus.
    const struct {
        std::function<void(UyeFormu&)> degistir;
        QString mesaj;
        UyeAlani alan;
    } durumlar[] = {
        {[](UyeFormu& f) { f.tc = QStringLiteral("1234567890"); },
         QStringLiteral("Üyenin TC Kimlik Numarasını 11 Haneden Küçük Olamaz."), UyeAlani::Tc},
        {[](UyeFormu& f) { f.numara = QStringLiteral("12345678901"); },
         QStringLiteral("Üyenin Numarasını 10 Haneden Büyük Olamaz."), UyeAlani::Numara},
        {[](UyeFormu& f) { f.adi.clear(); }, QStringLiteral("Lütfen Üyenin Adını Giriniz."), UyeAlani::Adi},
        {[](UyeFormu& f) { f.soyadi.clear(); }, QStringLiteral("Lütfen Üyenin Soyadını Giriniz."), UyeAlani::Soyadi},
        {[](UyeFormu& f) { f.sinif.clear(); }, QStringLiteral("Lütfen Üyenin Sınıfını Giriniz."), UyeAlani::Sinif},
        {[](UyeFormu& f) { f.numara.clear(); }, QStringLiteral("Lütfen Üyenin Numarasını Giriniz."), UyeAlani::Numara},
        {[](UyeFormu& f) { f.cinsiyet = -1; }, QStringLiteral("Lütfen Üyenin Cinsiyetini Seçiniz."),
         UyeAlani::Cinsiyet},
        {[](UyeFormu& f) { f.telefon = QStringLiteral("(123)456 78 9_"); },
         QStringLiteral("Lütfen geçerli bir telefon numarası giriniz."), UyeAlani::Telefon},
        {[](UyeFormu& f) {
             f.barkodOkuyucu = true;
             f.numara = QStringLiteral("12A");
         },
         barkodMesaji, UyeAlani::Numara},
        // The first failing check wins: an empty name before an empty class.
        {[](UyeFormu& f) {
             f.adi.clear();
             f.sinif.clear();
         },
         QStringLiteral("Lütfen Üyenin Adını Giriniz."), UyeAlani::Adi},
    };
    // Each case starts from a fresh valid form, so only its own change can cause the refusal.
    for (const auto& d : durumlar) {
        UyeFormu f = gecerliForm();
        d.degistir(f);
        const UyeKayit::Sonuc s = UyeKayit::kaydet(f);
        EXPECT_EQ(s.durum, UyeKayit::Sonuc::Reddedildi) << d.mesaj.toStdString();
        EXPECT_EQ(s.ret.mesaj, d.mesaj);
        EXPECT_EQ(s.ret.alan, d.alan) << d.mesaj.toStdString();
    }
    // No refused save wrote a row.
    EXPECT_EQ(uyeSayisi(), 0);

    // Blanks pass the emptiness tests; thirteen digits pass the length test in the barcode mode.
    UyeFormu f = gecerliForm();
    f.sinif = QStringLiteral(" ");
    f.barkodOkuyucu = true;
    f.numara = QStringLiteral("0000000000017");
    UyeRet ret;
    // denetle runs the checks without writing and fills ret only when one fails.
    EXPECT_TRUE(UyeKayit::denetle(f, ret)) << ret.mesaj.toStdString();
}

TEST_F(UyeKayitTest, TcAndNumberUniqueness) {
    const QString tcMesaji = QStringLiteral(
        "Girmiş olduğunuz TC Kimlik Numarası bir başka Üyeye aittir. Lütfen bilgilerinizi kontrol ediniz.");
    const QString numaraMesaji =
        QStringLiteral("Girmiş olduğunuz Üye numarası bir başka Üyeye aittir. Lütfen bilgilerinizi kontrol ediniz.");
    // The seeded members: 900 deleted, 800 archived, and two current ones numbered 7 and 008.
    uyeEkle(QStringLiteral("900"), QStringLiteral("Silinen"), QStringLiteral("11111111111"), false, true);
    uyeEkle(QStringLiteral("800"), QStringLiteral("Arşivli"), QStringLiteral("22222222222"), true);
    uyeEkle(QStringLiteral("7"), QStringLiteral("Yedi"));
    uyeEkle(QStringLiteral("008"), QStringLiteral("Sekiz"));

    // Each attempt starts from the valid form with only TC and number changed, and inserts a new
    // member.
    const auto dene = [&](const QString& tc, const QString& numara) {
        UyeFormu f = gecerliForm();
        f.tc = tc;
        f.numara = numara;
        return UyeKayit::kaydet(f);
    };
    // A deleted member's TC and number are free.
    EXPECT_EQ(dene(QStringLiteral("11111111111"), QStringLiteral("900")).durum, UyeKayit::Sonuc::Kaydedildi);
    // An archived member's TC is taken, its number is not.
    UyeKayit::Sonuc s = dene(QStringLiteral("22222222222"), QStringLiteral("801"));
    EXPECT_EQ(s.ret.mesaj, tcMesaji);
    EXPECT_EQ(s.ret.alan, UyeAlani::Tc);
    // tumunuSec asks the form to select the whole text of the refused field.
    EXPECT_TRUE(s.ret.tumunuSec);
    EXPECT_EQ(dene(QString(), QStringLiteral("800")).durum, UyeKayit::Sonuc::Kaydedildi);
    // 007 finds the current member 7; 8 does not find 008.
    s = dene(QString(), QStringLiteral("007"));
    EXPECT_EQ(s.ret.mesaj, numaraMesaji);
    EXPECT_EQ(s.ret.alan, UyeAlani::Numara);
    EXPECT_EQ(dene(QString(), QStringLiteral("7")).ret.mesaj, numaraMesaji);
    EXPECT_EQ(dene(QString(), QStringLiteral("8")).durum, UyeKayit::Sonuc::Kaydedildi);

    // Editing an archived member saves any number; editing a current one checks it against the others only.
    const qint32 arsivli = uyeEkle(QStringLiteral("500"), QStringLiteral("Eski"), QString(), true);
    UyeFormu f = gecerliForm();
    f.ekleniyor = false;
    f.kno = arsivli;
    f.arsivde = true;
    f.numara = QStringLiteral("7");
    EXPECT_EQ(UyeKayit::kaydet(f).durum, UyeKayit::Sonuc::Kaydedildi);
    // Member 77 edited to 7 is refused, while keeping its own 77 passes: the check leaves the
    // edited row out.
    const qint32 yedi = uyeEkle(QStringLiteral("77"));
    f.kno = yedi;
    f.arsivde = false;
    EXPECT_EQ(UyeKayit::kaydet(f).ret.mesaj, numaraMesaji);
    f.numara = QStringLiteral("77");
    EXPECT_EQ(UyeKayit::kaydet(f).durum, UyeKayit::Sonuc::Kaydedildi);
}

TEST_F(UyeKayitTest, NewAndEditedRowsKeepTheirPreviousValues) {
    UyeFormu f = gecerliForm();
    // Turkish letters and an apostrophe check that the values are stored unchanged.
    f.tc = QStringLiteral("12345678901");
    f.adi = QStringLiteral("Çağrı Şükrü");
    f.soyadi = QStringLiteral("O'Neil İğdır");
    f.telefon = QStringLiteral("(532)123 45 67");
    f.eposta = QStringLiteral(" ali@ornek.com ");
    f.adres = QStringLiteral("Atatürk Cad. No:5");
    f.cinsiyet = 1;
    f.aktif = false;
    f.vip = true;
    f.sepeteGonder = true;
    f.barkodOkuyucu = true;
    // In barcode mode the scanned 0000000000420 is saved as 42: the check digit goes, then the
    // leading zeros.
    f.numara = QStringLiteral("0000000000420");
    const UyeKayit::Sonuc s = UyeKayit::kaydet(f);
    ASSERT_EQ(s.durum, UyeKayit::Sonuc::Kaydedildi) << s.hata.toStdString();
    EXPECT_EQ(s.numara, QStringLiteral("42"));
    // satir reads the stored row by id as a map from column name to value.
    QVariantMap r = satir(s.id);
    EXPECT_EQ(r["ad"].toString(), QStringLiteral("Çağrı Şükrü"));
    EXPECT_EQ(r["soyadi"].toString(), QStringLiteral("O'Neil İğdır"));
    EXPECT_EQ(r["numara"].toString(), QStringLiteral("42"));
    // On insert, ad2, soyadi2 and numara2 get the same values as ad, soyadi and numara.
    EXPECT_EQ(r["ad2"].toString(), QStringLiteral("Çağrı Şükrü"));
    EXPECT_EQ(r["soyadi2"].toString(), QStringLiteral("O'Neil İğdır"));
    EXPECT_EQ(r["numara2"].toString(), QStringLiteral("42"));
    EXPECT_EQ(r["tckimlik"].toString(), QStringLiteral("12345678901"));
    // The phone is stored as its ten digits and the e-mail without its blanks; both are trimmed
    // here before comparing.
    EXPECT_EQ(r["telefon"].toString().trimmed(), QStringLiteral("5321234567"));
    EXPECT_EQ(r["eposta"].toString().trimmed(), QStringLiteral("ali@ornek.com"));
    // cinsiyet 1 sets bayan, and sepeteGonder sets isaretli.
    EXPECT_TRUE(r["bayan"].toBool());
    EXPECT_FALSE(r["aktif"].toBool());
    EXPECT_TRUE(r["vip"].toBool());
    EXPECT_TRUE(r["isaretli"].toBool());
    EXPECT_FALSE(r["arsiv"].toBool());
    EXPECT_FALSE(r["silindi"].toBool());
    // The creator stamp is the environment's user, full name followed by the login in brackets;
    // the record date is today, 15.03.2024.
    EXPECT_EQ(r["olusturan"].toString(), QStringLiteral("Ayşe Yılmaz(ayse)"));
    EXPECT_EQ(r["kayittar"].toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(r["bitis"].toDate(), QDate(2025, 6, 30));
    EXPECT_TRUE(r["silen"].isNull());

    // An edit keeps the values from before it and stamps the editor; without the basket option the mark stays.
    calistir(QStringLiteral("update uye set isaretli=false where id=?"), {s.id});
    f.ekleniyor = false;
    f.kno = s.id;
    f.barkodOkuyucu = false;
    f.adi = QStringLiteral("Veli");
    f.numara = QStringLiteral("43");
    f.tc.clear();
    f.telefon = UyeKayit::bosTelefon();
    f.bitis = QDate();
    f.sepeteGonder = false;
    // The clock moves to 01.04.2024 so the edit's date can be told apart from the record date.
    platform::Clock::setFixed(QDateTime(QDate(2024, 4, 1), QTime(9, 0)));
    ASSERT_EQ(UyeKayit::kaydet(f).durum, UyeKayit::Sonuc::Kaydedildi);
    r = satir(s.id);
    EXPECT_EQ(r["ad"].toString(), QStringLiteral("Veli"));
    // After the edit, ad2 and numara2 hold the values from before it, not the new ones.
    EXPECT_EQ(r["ad2"].toString(), QStringLiteral("Çağrı Şükrü"));
    EXPECT_EQ(r["numara2"].toString(), QStringLiteral("42"));
    EXPECT_EQ(r["numara"].toString(), QStringLiteral("43"));
    // An empty TC and the untouched phone store empty text, and an invalid end date stores NULL.
    EXPECT_EQ(r["tckimlik"].toString(), QString());
    EXPECT_EQ(r["telefon"].toString().trimmed(), QString());
    EXPECT_TRUE(r["bitis"].isNull());
    // The edit writes the editor into silen and the edit date into silinme.
    EXPECT_EQ(r["silen"].toString(), QStringLiteral("Ayşe Yılmaz(ayse)"));
    EXPECT_EQ(r["silinme"].toDate(), QDate(2024, 4, 1));
    EXPECT_FALSE(r["isaretli"].toBool());
    // With the option an edited member goes into the basket too.
    f.sepeteGonder = true;
    ASSERT_EQ(UyeKayit::kaydet(f).durum, UyeKayit::Sonuc::Kaydedildi);
    r = satir(s.id);
    EXPECT_TRUE(r["isaretli"].toBool());
    // The second edit copies the name saved by the first, Veli, into ad2.
    EXPECT_EQ(r["ad2"].toString(), QStringLiteral("Veli"));
}

TEST_F(UyeKayitTest, AFailedWriteStoresNothing) {
    UyeFormu f = gecerliForm();
    // 31 characters exceed the e-mail column, so the insert fails and Hata is answered.
    f.eposta = QString(31, QLatin1Char('x')); // wider than the column
    const UyeKayit::Sonuc s = UyeKayit::kaydet(f);
    EXPECT_EQ(s.durum, UyeKayit::Sonuc::Hata);
    EXPECT_EQ(uyeSayisi(), 0);

    const qint32 id = uyeEkle(QStringLiteral("3"));
    f.ekleniyor = false;
    f.kno = id;
    f.adi = QStringLiteral("Yeni");
    // The same overflow on an edit leaves the row with the name it had.
    EXPECT_EQ(UyeKayit::kaydet(f).durum, UyeKayit::Sonuc::Hata);
    EXPECT_EQ(satir(id)["ad"].toString(), QStringLiteral("Ali"));
}

TEST_F(UyeKayitTest, ArchiveAndBack) {
    const qint32 id = uyeEkle(QStringLiteral("1"));
    // arsiveGonder sets the arsiv flag.
    ASSERT_TRUE(UyeKayit::arsiveGonder(id));
    EXPECT_TRUE(satir(id)["arsiv"].toBool());

    // A current member with the number holds the archived one back; another number takes it out.
    uyeEkle(QStringLiteral("1"), QStringLiteral("Yeni"));
    // The taken number is refused with NumaraKullaniliyor and the row stays archived.
    EXPECT_EQ(UyeKayit::arsivdenCikar(id, QStringLiteral("1")), UyeKayit::GeriAlma::NumaraKullaniliyor);
    EXPECT_TRUE(satir(id)["arsiv"].toBool());
    // The new number is trimmed, so " 2 " is stored as "2" and the member leaves the archive.
    EXPECT_EQ(UyeKayit::arsivdenCikar(id, QStringLiteral(" 2 ")), UyeKayit::GeriAlma::Tamam);
    EXPECT_FALSE(satir(id)["arsiv"].toBool());
    EXPECT_EQ(satir(id)["numara"].toString(), QStringLiteral("2"));
}

TEST_F(UyeKayitTest, ArchiveStatementsThatFailAreReportedAsFailures) {
    const qint32 id = uyeEkle(QStringLiteral("1"));
    // All connections are closed before the database file is removed, so every later statement
    // fails.
    db::Connection::closeAll();
    ASSERT_TRUE(QFile::remove(core::Installation::databasePath()));
    EXPECT_FALSE(UyeKayit::arsiveGonder(id));
    EXPECT_EQ(UyeKayit::arsivdenCikar(id, QStringLiteral("1")), UyeKayit::GeriAlma::Hata);
    // A member that is not there is not archived either.
    core::Schema::ensureDatabase();
    EXPECT_FALSE(UyeKayit::arsiveGonder(id));
}

} // namespace
