// The provider protocol against a fake provider on a loopback port, and the text rules as tables.
#include "core/aramasorgulari.h"
#include "smsortami.h"
#include "sms/smsprotokol.h"

#include <QTcpServer>
#include <gtest/gtest.h>

using namespace smstest;

namespace {

// Each test starts from smsKur's environment, whose fake provider records every request in arrival
// order, and smsKaldir removes it afterwards.
class SmsProtokol : public ::testing::Test, protected SmsOrtami {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(smsKur()); }
    void TearDown() override { smsKaldir(); }
};

} // namespace

TEST_F(SmsProtokol, TheThreeRequestsGoOutExactly) {
    iyiSaglayici();
    // Padded values show which requests trim the account and which keep it as stored.
    hesapAyarla(QStringLiteral(" kutuphane "), QStringLiteral(" 77 "), QStringLiteral(" s1 "), QStringLiteral("OKUL"));

    EXPECT_EQ(sms::UrlOku(sms::hesapSorguAdresi(QStringLiteral(" kutuphane "), QStringLiteral(" s1 "))),
              QString::fromUtf8(iyiHesap));
    EXPECT_EQ(sms::postGonder(sms::smsAdres() + QString::fromLatin1(sms::originatorYolu), sms::originatorVerisi()),
              QString::fromUtf8(basliklar));
    EXPECT_EQ(sms::postGonder(sms::smsAdres() + QString::fromLatin1(sms::gonderimYolu),
                              sms::smsGonderimVerisi(sms::smsKno, sms::smsUserName, sms::smsSifre,
                                                     QStringLiteral("Kısa"), QStringLiteral("OKUL"),
                                                     QStringLiteral("Merhaba"), QStringLiteral("5321112233,5334445566"))),
              QStringLiteral("1:Gonderildi"));

    // Requests are recorded in call order: account, titles, send.
    ASSERT_EQ(site.istekler().size(), 3);
    const auto& hesap = site.istekler().at(0);
    EXPECT_EQ(hesap.yontem, "GET");
    EXPECT_EQ(hesap.hedef, "/panel/kullanicibilgi.php?kul_ad=kutuphane&sifre=s1");

    const auto& org = site.istekler().at(1);
    EXPECT_EQ(org.yontem, "POST");
    // Header names are lowercased before the search, so any capitalisation of Content-Type passes.
    EXPECT_TRUE(org.basliklar.toLower().contains("content-type: application/x-www-form-urlencoded"));
    // The title request trims the account values; the send request takes them as stored.
    EXPECT_EQ(dataAlani(org.govde), QStringLiteral("<orginator><kullanici>kutuphane</kullanici><sifre>s1</sifre>"
                                                   "<bayikodu>77</bayikodu><islem>liste</islem></orginator>"));
    const auto& gonder = site.istekler().at(2);
    EXPECT_EQ(gonder.yontem, "POST");
    EXPECT_EQ(dataAlani(gonder.govde),
              QStringLiteral("<sms><kno> 77 </kno><kulad> kutuphane </kulad><sifre> s1 </sifre><tur>Kısa</tur>"
                             "<gonderen>OKUL</gonderen><mesaj>Merhaba</mesaj>"
                             "<numaralar>5321112233,5334445566</numaralar></sms>"));
}

// Markup, ampersands, percent signs and quotes in any value must come back unchanged from their
// own element, and the body must carry the whole document in one form field.
TEST_F(SmsProtokol, NoValueCanChangeTheDocumentOrTheField) {
    site.ayarla(gonderimYolu, QByteArray("1:Gonderildi"));
    const QString isim = QStringLiteral("</mesaj><numaralar>5550000000</numaralar><mesaj>");
    const QString metin = QStringLiteral("Sayın ") + isim + QStringLiteral(" a&b=c +5 %20 <x> 'q\" &amp;");
    const QString sifre = QStringLiteral("p&sifre=x<y>%");
    sms::postGonder(sms::smsAdres() + QString::fromLatin1(sms::gonderimYolu),
                    sms::smsGonderimVerisi(QStringLiteral("77"), QStringLiteral("a&kulad=b"), sifre,
                                           QStringLiteral("Kısa"), QStringLiteral("<gonderen>X"), metin,
                                           QStringLiteral("5321112233")));
    ASSERT_EQ(site.istekler().size(), 1);
    const QByteArray govde = site.istekler().first().govde;
    EXPECT_EQ(govde.count('&'), 0) << "the whole document travels in the one field";
    const auto e = elemanlar(dataAlani(govde));
    const QList<std::pair<QString, QString>> beklenen = {
        {"kno", "77"},       {"kulad", "a&kulad=b"}, {"sifre", sifre},
        {"tur", "Kısa"},     {"gonderen", "<gonderen>X"}, {"mesaj", metin},
        {"numaralar", "5321112233"}};
    // Equality with the seven expected pairs also shows that the injected numaralar element never
    // appeared.
    EXPECT_EQ(e, beklenen);

    // The account query: the values stay inside their own query keys.
    sms::UrlOku(sms::hesapSorguAdresi(QStringLiteral("a&sifre=b"), sifre));
    // Fully decoding the recorded target shows exactly two keys, each with its whole value.
    const QUrlQuery sorgu(QUrl(QString::fromLatin1(site.istekler().last().hedef)));
    EXPECT_EQ(sorgu.queryItems(QUrl::FullyDecoded).size(), 2);
    EXPECT_EQ(sorgu.queryItemValue(QStringLiteral("kul_ad"), QUrl::FullyDecoded), QStringLiteral("a&sifre=b"));
    EXPECT_EQ(sorgu.queryItemValue(QStringLiteral("sifre"), QUrl::FullyDecoded), sifre);
}

TEST_F(SmsProtokol, NoAnswerGivesTheFailureTexts) {
    // Listening on port 0 takes a free port, and closing it at once leaves an address that refuses
    // connections.
    QTcpServer kapali;
    ASSERT_TRUE(kapali.listen(QHostAddress::LocalHost, 0));
    const QString adres = QStringLiteral("http://127.0.0.1:%1/x").arg(kapali.serverPort());
    kapali.close();
    // A failed POST answers with the text hata, a failed GET with an empty string.
    EXPECT_EQ(sms::postGonder(adres, "data=x"), QStringLiteral("hata"));
    EXPECT_EQ(sms::UrlOku(adres), QString());
    // A provider that never answers: the timeout ends the wait.
    EXPECT_EQ(sms::postGonder(sms::smsAdres() + QStringLiteral("panel/yok"), "data=x"), QStringLiteral("hata"));
}

TEST(SmsMetni, AccountAnswers) {
    using D = sms::HesapCevabi::Durum;
    struct Durum {
        const char* cevap;
        D durum;
        const char* fiyat;
        const char* bakiye;
        qint64 kalan;
    };
    // kalanSms is the balance over the unit price, truncated: 12.50 / 0.045 = 277.7 gives 277, and
    // 10 / 0.05 gives 200. A zero or non-numeric price, or a missing marker, gives Bozuk and 0.
    const Durum durumlar[] = {
        {"<b>SMS Birim Fiyatı=0.045 TL</b> Kalan Bakiye=12.50 TL", D::Tamam, "0,045  TL ", "12,50  TL", 277},
        // The markers are found in any case but removed only as written: the price is then no number.
        {"sms birim fiyatı=0.05 TL Kalan Bakiye=10 TL", D::Bozuk, "sms birim fiyatı=0,05  TL ", "10  TL", 0},
        {"SMS Birim Fiyatı=0.05 TL Kalan Bakiye=10 TL", D::Tamam, "0,05  TL ", "10  TL", 200},
        {"2:Kullanici bulunamadi", D::Bilinmiyor, "", "", 0},
        {"", D::Bos, "", "", 0},
        {"SMS Birim Fiyatı=0 TL Kalan Bakiye=12.50 TL", D::Bozuk, "0  TL ", "12,50  TL", 0},
        {"SMS Birim Fiyatı=abc TL Kalan Bakiye=12.50 TL", D::Bozuk, "abc  TL ", "12,50  TL", 0},
        {"Kalan Bakiye=12.50 TL", D::Bozuk, "", "", 0},
        {"SMS Birim Fiyatı=0.045 Kalan Bakiye=12.50", D::Bozuk, "0,045 ", "", 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.cevap);
        // etiketTemizle runs first, so the bold tags in the first answer never reach the parser.
        const auto c = sms::hesapCevabiOku(sms::etiketTemizle(QString::fromUtf8(d.cevap)));
        EXPECT_EQ(c.durum, d.durum);
        EXPECT_EQ(c.fiyatMetni, QString::fromUtf8(d.fiyat));
        EXPECT_EQ(c.bakiyeMetni, QString::fromUtf8(d.bakiye));
        EXPECT_EQ(c.kalanSms, d.kalan);
    }
}

TEST(SmsMetni, TitleAnswers) {
    using D = sms::OriginatorCevabi::Durum;
    struct Durum {
        const char* cevap;
        D durum;
        QStringList basliklar;
    };
    // Tags match in any case and an unclosed last ad is dropped. An empty list element is
    // BosListe, but one holding a blank is a Liste with no titles. A user error is Bilinmiyor, and
    // any other text, even hata, is an empty Liste.
    const Durum durumlar[] = {
        {"<orginatorler><ad>OKUL</ad><ad>KUTUP</ad></orginatorler>", D::Liste, {"OKUL", "KUTUP"}},
        {"<ORGINATORLER><AD>OKUL</Ad><aD>B</AD></ORGINATORLER>", D::Liste, {"OKUL", "B"}},
        {"<ad>A</ad><ad>B", D::Liste, {"A"}},
        {"<orginatorler></orginatorler>", D::BosListe, {}},
        {"<orginatorler> </orginatorler>", D::Liste, {}},
        {"1:Kullanici bulunamadi", D::Bilinmiyor, {}},
        {"hata", D::Liste, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.cevap);
        const auto c = sms::originatorCevabiOku(QString::fromUtf8(d.cevap));
        EXPECT_EQ(c.durum, d.durum);
        EXPECT_EQ(c.basliklar, d.basliklar);
    }
}

TEST(SmsMetni, TagsAndValues) {
    // Tags and line breaks go and the ends are trimmed; a lone < or > that forms no tag stays, and
    // <a<b>c keeps only c.
    const std::pair<const char*, const char*> temiz[] = {
        {"<p>a</p> <b>b</b>", "a b"},
        {"\r\n<x>\nSMS&nbsp;&amp;&quot;&#65;&lt;&gt;%20z  ", "SMS &'#65;<> z"},
        {"a > b < c", "a > b < c"},
        {"<a<b>c", "c"},
    };
    for (const auto& [girdi, cikti] : temiz)
        EXPECT_EQ(sms::etiketTemizle(QString::fromUtf8(girdi)), QString::fromUtf8(cikti)) << girdi;

    struct Deger {
        const char* metin;
        const char* bas;
        const char* son;
        std::optional<QString> sonuc;
    };
    // The start marker is found ignoring case but stripped only when written exactly, so X=1 keeps
    // its X=. The end marker is sought after the start, so the leading y=0 is ignored. A missing
    // marker gives nullopt.
    const Deger degerler[] = {
        {"x=1 y=2", "x=", "y=", QStringLiteral("1 ")},
        {"X=1 Y=2", "x=", "y=", QStringLiteral("X=1 ")}, // found without regard to case, removed only exactly
        {"y=0 x=1 y=2", "x=", "y=", QStringLiteral("1 ")},
        {"x=1", "x=", "y=", std::nullopt},
        {"y=2", "x=", "y=", std::nullopt},
    };
    for (const Deger& d : degerler)
        EXPECT_EQ(sms::degerAl(QString::fromUtf8(d.metin), QString::fromUtf8(d.bas), QString::fromUtf8(d.son)),
                  d.sonuc)
            << d.metin;

    // The success answer is recognised in lowercase too; any other answer yields an empty text.
    EXPECT_EQ(sms::gonderimSonucu(QStringLiteral("1:gonderildi")), QStringLiteral("SMS Başarı ile gönderildi"));
    EXPECT_EQ(sms::gonderimSonucu(QStringLiteral("hata")), QString());
}

TEST(SmsMetni, FoldingPhonesCountsAndPrice) {
    // Turkish letters fold to ASCII, and line breaks vanish with no space left in their place.
    EXPECT_EQ(sms::smsMetniHazirla(QStringLiteral("İşçi Ögün")), QStringLiteral("Isci Ogun"));
    EXPECT_EQ(sms::smsMetniHazirla(QStringLiteral("ĞğŞşÇçÜüÖöİı\r\nikinci\nüç")),
              QStringLiteral("GgSsCcUuOoIiikinciuc"));

    // Each row gives the input, the returned number and the argument after the call. One leading 0
    // is removed from the argument in place, and its first ten characters are returned, or an
    // empty string when fewer remain: 532111223 gives empty, and +905321112233 gives +905321112.
    const std::tuple<const char*, const char*, const char*> telefonlar[] = {
        {"05321112233", "5321112233", "5321112233"}, {"5321112233", "5321112233", "5321112233"},
        {"532111223", "", "532111223"},              {"005321112233", "0532111223", "05321112233"},
        {"+905321112233", "+905321112", "+905321112233"}, {"0532 111 22", "532 111 22", "532 111 22"},
    };
    for (const auto& [girdi, sonuc, kalan] : telefonlar) {
        QString t = QString::fromUtf8(girdi);
        EXPECT_EQ(core::arama::telefonDuzenle(t), QString::fromUtf8(sonuc)) << girdi;
        EXPECT_EQ(t, QString::fromUtf8(kalan)) << girdi;
    }

    // Each message holds 160 characters, counted up: 161 makes 2, 929 makes 6, and 0 makes 0.
    const std::pair<int, int> sayilar[] = {{0, 0}, {1, 1}, {160, 1}, {161, 2}, {320, 2}, {929, 6}};
    for (const auto& [n, adet] : sayilar) {
        EXPECT_EQ(sms::mesajSayisi(n), adet) << n;
        EXPECT_EQ(sms::uzunlukMetni(QString(n, u'a')),
                  QStringLiteral("[%1]- Mesaj:%2").arg(n).arg(adet));
    }
    // The price is the count times the unit price, with three decimals and a comma: 2 × 0.045 =
    // 0,090, and 40000 × 0.045 = 1800,000.
    EXPECT_EQ(sms::fiyatMetni(2, 0.045f), QStringLiteral("Toplam Fiyat:0,090 TL"));
    EXPECT_EQ(sms::fiyatMetni(0, 0.045f), QStringLiteral("Toplam Fiyat:0,000 TL"));
    EXPECT_EQ(sms::fiyatMetni(40000, 0.045), QStringLiteral("Toplam Fiyat:1800,000 TL"));
}
