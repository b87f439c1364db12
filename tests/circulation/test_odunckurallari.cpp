// The loan rules: book limit, late fee per day, blocking limit, accrued fees of a member and the late fee of one
// loan, from profiles and from the settings texts.
#include "circulation/odunckurallari.h"
#include "dolasimtesti.h"
#include "platform/ui/uikaydedici.h"

#include <stdexcept>

using dolasimtest::bugun;

namespace {

class OduncKurallariTest : public dolasimtest::DolasimTesti {};

const QString kBrcSonu = QStringLiteral("\r\nBeklenmeyen bir hata oluştu. Hata oluşumu devam ederse\r\n"
                                        "Lütfen Program Yapımcınızla görüşünüz");

} // namespace

TEST_F(OduncKurallariTest, BookLimitFromProfileOrSettingsText) {
    // Judging by the cases, the third argument is the profile's book limit and a true fourth
    // argument marks the profile deleted.
    const qint16 bes = profilEkle(7, 1, 5);
    const qint16 sifirSayi = profilEkle(7, 1, 0);
    const qint16 silinmis = profilEkle(7, 1, 9, true);
    struct Durum {
        qint16 profil;
        const char* ayar;
        qint16 beklenen;
        bool profilKalir;
    };
    // A profile with a non-zero limit wins and stays selected. A zero limit falls back to the
    // settings text but keeps the profile. A deleted or unknown profile (999) falls back and
    // clears the profile to 0. The text is read from its leading number: 12 kitap gives 12, 1,5
    // gives 1, and abc and empty give 0. 2.5 and 3.5 give 2 and 4, as rounding half to even would.
    const Durum durumlar[] = {
        {0, "2", 2, false},   {bes, "2", 5, true},        {sifirSayi, "3", 3, true}, {silinmis, "3", 3, false},
        {999, "4", 4, false}, {0, "", 0, false},          {0, "2.5", 2, false},      {0, "3.5", 4, false},
        {0, "1,5", 1, false}, {0, "12 kitap", 12, false}, {0, "abc", 0, false},
    };
    // One recorder spans all the cases, so the final count proves that no case, not even abc,
    // opens a message box.
    platform::UiKaydedici ui;
    for (const Durum& d : durumlar) {
        // Slot 8 of the settings texts holds the book limit, the setting named in the BRC1
        // message.
        m_ayarlar.metin[8] = QString::fromUtf8(d.ayar);
        // Copied into a variable because kitapSiniriAl changes it; the second expectation reads it
        // back.
        qint16 profil = d.profil;
        EXPECT_EQ(dolasim::kitapSiniriAl(profil), d.beklenen) << d.profil << " " << d.ayar;
        EXPECT_EQ(profil, d.profilKalir ? d.profil : 0) << d.profil << " " << d.ayar;
    }
    EXPECT_EQ(ui.count(), 0);
}

// 40000 is past 32767, the largest qint16, which is the type the expected limits above are held
// in. Instead of a value, the call throws std::range_error after showing exactly one box.
TEST_F(OduncKurallariTest, BookLimitBeyondTheRangeShowsBrc1AndGivesNoLimit) {
    platform::UiKaydedici ui;
    m_ayarlar.metin[8] = QStringLiteral("40000");
    qint16 profil = 0;
    EXPECT_THROW(dolasim::kitapSiniriAl(profil), std::range_error);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
    // The message is compared character for character, \r\n line breaks included.
    EXPECT_EQ(ui.last().text, QStringLiteral("Hata Kodu:BRC1\r\nİşleminiz gerçekleşti ancak belenmeyen bir hata oluştu."
                                             "\r\nLütfen ayarlardan Üyenin Alabileceği En Fazla Kitap Sayısı ayarını "
                                             "kontrol ediniz.\r\nProbleminiz devam ederse üreticinize görüşünüz") +
                                  kBrcSonu);
}

TEST_F(OduncKurallariTest, LateFeePerDayFromProfileOrRegionalSettingsText) {
    // Here the second argument is the daily late fee: 3, 0 and 8 for the three profiles.
    const qint16 uc = profilEkle(7, 3, 0);
    const qint16 ucretsiz = profilEkle(7, 0, 0);
    const qint16 silinmis = profilEkle(7, 8, 0, true);
    struct Durum {
        qint16 profil;
        const char* ayar;
        float beklenen;
        bool kutu;
    };
    // Unlike the book limit, a profile rate of 0 is used as it is; only a deleted profile or
    // profile 0 reads slot 7. That text follows the Turkish number format, so 1,5 is 1.5 and
    // 1.000,5 is 1000.5. 2.5, abc and 12 kitap are rejected with 0 and a BRC0 box, and empty gives
    // 0 silently.
    const Durum durumlar[] = {
        {uc, "1,5", 3.0f, false}, {ucretsiz, "1,5", 0.0f, false}, {silinmis, "1,5", 1.5f, false},
        {0, "1,5", 1.5f, false},  {0, "", 0.0f, false},           {0, "1.000,5", 1000.5f, false},
        {0, "abc", 0.0f, true},   {0, "12 kitap", 0.0f, true},    {0, "2.5", 0.0f, true},
    };
    for (const Durum& d : durumlar) {
        // A new recorder per case, so each count covers only that case's call.
        platform::UiKaydedici ui;
        m_ayarlar.metin[7] = QString::fromUtf8(d.ayar);
        qint16 profil = d.profil;
        EXPECT_FLOAT_EQ(dolasim::gecikmeBedeliAl(profil), d.beklenen) << d.profil << " " << d.ayar;
        ASSERT_EQ(ui.count(), d.kutu ? 1 : 0) << d.ayar;
        if (d.kutu) {
            EXPECT_EQ(ui.last().text,
                      QStringLiteral("Hata Kodu:BRC0\r\nİşleminiz gerçekleşti ancak belenmeyen bir hata oluştu.\r\n"
                                     "Lütfen ayarlardan Gecikme Bedeli ayarını kontrol ediniz.\r\nProbleminiz devam "
                                     "ederse üreticinize görüşünüz") +
                          kBrcSonu);
        }
    }
}

// The blocking limit takes no profile and reads slot 9 alone: empty text means 0, and unreadable
// text gives 0 with a BRC3 box.
TEST_F(OduncKurallariTest, BlockingLimitFromSettingsText) {
    struct Durum {
        const char* ayar;
        float beklenen;
        bool kutu;
    };
    const Durum durumlar[] = {{"50", 50.0f, false}, {"49,99", 49.99f, false}, {"", 0.0f, false}, {"abc", 0.0f, true}};
    for (const Durum& d : durumlar) {
        platform::UiKaydedici ui;
        m_ayarlar.metin[9] = QString::fromUtf8(d.ayar);
        EXPECT_FLOAT_EQ(dolasim::blokeSiniriAl(), d.beklenen) << d.ayar;
        ASSERT_EQ(ui.count(), d.kutu ? 1 : 0) << d.ayar;
        if (d.kutu) {
            EXPECT_EQ(ui.last().text, QStringLiteral("Hata Kodu:BRC3\r\nİşleminiz gerçekleşti ancak belenmeyen bir "
                                                     "hata oluştu.\r\nProbleminiz devam ederse üreticinize görüşünüz") +
                                          kBrcSonu);
        }
    }
}

// Only copies 1 and 2 count: 10 + 3 = 13 days late at 2 a day gives 26, and at the general 0,5 a
// day 6.5. A loan due today, one not yet due, another member's loan, a returned loan and a loan
// without a due date add nothing.
TEST_F(OduncKurallariTest, AccruedFeesSumTheOverdueOpenLoansOnly) {
    const qint16 ikiTL = profilEkle(7, 2, 0);
    const qint32 uye = uyeEkle(QStringLiteral("1"), ikiTL);
    const qint32 baska = uyeEkle(QStringLiteral("2"));
    const qint32 kitap = kitapEkle(QStringLiteral("0000000000001"));
    oduncEkle(kopyaEkle(kitap, "1"), uye, bugun().addDays(-10)); // 10 days late
    oduncEkle(kopyaEkle(kitap, "2"), uye, bugun().addDays(-3));  // 3 days late
    oduncEkle(kopyaEkle(kitap, "3"), uye, bugun());              // due today: nothing
    oduncEkle(kopyaEkle(kitap, "4"), uye, bugun().addDays(4));   // not due
    oduncEkle(kopyaEkle(kitap, "5"), baska, bugun().addDays(-20));
    const qint32 iade = oduncEkle(kopyaEkle(kitap, "6"), uye, bugun().addDays(-30));
    // Thirty days late, yet excluded because geldi is set.
    cn.execute(QStringLiteral("update odunc set geldi=true where id=?"), {iade});
    const qint32 bos = oduncEkle(kopyaEkle(kitap, "7"), uye, bugun().addDays(-5));
    cn.execute(QStringLiteral("update odunc set gelecek=Null where id=?"), {bos});

    qint16 profil = ikiTL;
    // chkGecikme has not been ticked yet, so the overdue loans cost nothing.
    EXPECT_FLOAT_EQ(dolasim::uyeGecikmeBorcu(uye, profil), 0.0f); // late fees off
    m_ayarlar.isaretle("chkGecikme", true);
    EXPECT_FLOAT_EQ(dolasim::uyeGecikmeBorcu(uye, profil), 26.0f);
    // Profile 0 makes the rate come from the settings text instead of the member's profile.
    qint16 genel = 0;
    m_ayarlar.metin[7] = QStringLiteral("0,5");
    EXPECT_FLOAT_EQ(dolasim::uyeGecikmeBorcu(uye, genel), 6.5f);
    qint16 yok = 0;
    // A member with no loans owes 0.
    EXPECT_FLOAT_EQ(dolasim::uyeGecikmeBorcu(uyeEkle(QStringLiteral("3")), yok), 0.0f);
}

TEST_F(OduncKurallariTest, LateFeeOfOneLoanByBorrowerAndVipOptions) {
    const qint16 ucTL = profilEkle(7, 3, 0);
    m_ayarlar.metin[7] = QStringLiteral("1,5");
    const qint32 kitap = kitapEkle(QStringLiteral("0000000000001"));
    struct Durum {
        const char* ad;
        bool gecikme, vipProfil, vipGecikmesiz, vip, oduncte;
        int gunGecikme; // due date = today - this
        bool uygulanir;
        double tutar;
    };
    // The profile rate is 3 and the general rate 1.5. A copy due today or later gets a fee that
    // applies but comes to 0, never a negative amount. One day late gives 3 and ten days 30. A VIP
    // keeps the profile rate while chkVipProfil is off, whatever ChkVIP(0) says. With chkVipProfil
    // on, the rate drops to general (10 × 1.5 = 15), and with ChkVIP(0) as well, no fee applies. A
    // member who is not VIP pays the profile rate (2 × 3 = 6).
    const Durum durumlar[] = {
        {"fees off", false, false, false, false, true, 10, false, 0},
        {"copy on the shelf", true, false, false, false, false, 10, false, 0},
        {"due today", true, false, false, false, true, 0, true, 0},
        {"due tomorrow", true, false, false, false, true, -1, true, 0},
        {"due yesterday", true, false, false, false, true, 1, true, 3},
        {"ten days, profile rate", true, false, false, false, true, 10, true, 30},
        {"vip, vipProfil off: profile rate", true, false, true, true, true, 10, true, 30},
        {"vip, vipProfil on: general rate", true, true, false, true, true, 10, true, 15},
        {"vip without fees", true, true, true, true, true, 10, false, 0},
        {"not vip, vipGecikmesiz", true, true, true, false, true, 2, true, 6},
    };
    // i numbers each case's member and copy, so no case sees another case's loan.
    int i = 0;
    for (const Durum& d : durumlar) {
        m_ayarlar.isaretle("chkGecikme", d.gecikme);
        m_ayarlar.isaretle("chkVipProfil", d.vipProfil);
        m_ayarlar.isaretle("ChkVIP(0)", d.vipGecikmesiz);
        const qint32 uye = uyeEkle(QString::number(++i), ucTL, d.vip);
        const qint32 kopya = kopyaEkle(kitap, QString::number(i));
        const QDate gelecek = bugun().addDays(-d.gunGecikme);
        // Copies not on loan get no loan row; oduncte is also passed to the call itself.
        if (d.oduncte) oduncEkle(kopya, uye, gelecek);
        const dolasim::GecikmeBedeli bedel = dolasim::oduncGecikmeBedeli(kopya, d.oduncte, gelecek);
        EXPECT_EQ(bedel.uygulanir, d.uygulanir) << d.ad;
        EXPECT_DOUBLE_EQ(bedel.tutar, d.tutar) << d.ad;
    }
    // No fee shows Uygulanmayacak. Otherwise the amount has dot thousands, a comma and two
    // decimals, then TL.
    EXPECT_EQ(dolasim::gecikmeBedeliMetni({false, 0}), QStringLiteral("Uygulanmayacak"));
    EXPECT_EQ(dolasim::gecikmeBedeliMetni({true, 1234.5}), QStringLiteral("1.234,50 TL"));
}

TEST_F(OduncKurallariTest, BorrowerLookupSkipsDeletedMembersAndReturnedLoans) {
    const qint16 profil = profilEkle(7, 3, 0);
    const qint32 kitap = kitapEkle(QStringLiteral("0000000000001"));
    const qint32 kopya = kopyaEkle(kitap);
    // A copy never lent has no borrower, so the profile is 0.
    EXPECT_EQ(dolasim::uyePidNo(kopya).profilId, 0);
    const qint32 uye = uyeEkle(QStringLiteral("1"), profil, true);
    const qint32 odunc = oduncEkle(kopya, uye, bugun());
    dolasim::OduncUyesi bulunan = dolasim::uyePidNo(kopya);
    EXPECT_EQ(bulunan.profilId, profil);
    EXPECT_TRUE(bulunan.vip);
    // With chkVipProfil on, a VIP borrower's profile is not reported, which matches the general
    // rate such borrowers pay in the test above.
    m_ayarlar.isaretle("chkVipProfil", true);
    EXPECT_EQ(dolasim::uyePidNo(kopya).profilId, 0);
    // A deleted member is not found, so vip reads false.
    cn.execute(QStringLiteral("update uye set silindi=true where id=?"), {uye});
    EXPECT_FALSE(dolasim::uyePidNo(kopya).vip);
    cn.execute(QStringLiteral("update uye set silindi=false, profilId=Null where id=?"), {uye});
    m_ayarlar.isaretle("chkVipProfil", false);
    // A member without a profile still reports vip true, with profile 0.
    EXPECT_EQ(dolasim::uyePidNo(kopya).profilId, 0);
    EXPECT_TRUE(dolasim::uyePidNo(kopya).vip);
    // Once the only loan is returned, no open loan remains and no borrower is found.
    cn.execute(QStringLiteral("update odunc set geldi=true where id=?"), {odunc});
    EXPECT_FALSE(dolasim::uyePidNo(kopya).vip);
}
