// The cash box without its window: the total, the rows of the last twenty days, and the reset with its password
// check, its single row and its failure leaving the table as it was.
#include "circulation/kasaislemleri.h"
#include "kasakutusutesti.h"
#include "platform/db/dberror.h"

using kasakutusutest::bugun;

namespace {

// Each test gets its own connection cn. It is opened after the base set-up and closed before the
// base tear-down.
class KasaIslemleriTest : public kasakutusutest::KasaKutusuTesti {
protected:
    void SetUp() override {
        // If the base set-up records a fatal failure, this returns before cn is opened, and gtest
        // then skips the test body.
        ASSERT_NO_FATAL_FAILURE(KasaKutusuTesti::SetUp());
        cn.open(core::baglantiCumlesi());
    }
    void TearDown() override {
        cn.close();
        KasaKutusuTesti::TearDown();
    }
    db::Connection cn;
};

} // namespace

// Each case starts from an empty table with rows dated three days back, and the reset must book
// minus their total. For example, 10 + 5 - 2 = 13 gives -13, and 20 - 20 + 7,25 gives -7,25, since
// the earlier pair cancels out.
TEST_F(KasaIslemleriTest, ResetBooksMinusTheTotalOnceAndLeavesZero) {
    struct Durum {
        const char* ad;
        QList<double> satirlar;
        double sifirlama;
    };
    const Durum durumlar[] = {
        {"collections and a refund", {10, 5, -2}, -13},
        {"half a lira", {0.5}, -0.5},
        {"more refunds than collections", {-12.75}, 12.75},
        {"after an earlier reset", {20, -20, 7.25}, -7.25},
    };
    for (const Durum& d : durumlar) {
        calistir(QStringLiteral("delete from kasa"));
        for (double m : d.satirlar)
            kasaEkle(m, -3);
        // The row count before the reset, so that exactly one new row can be checked.
        const int once = kasaSatirSayisi();
        EXPECT_DOUBLE_EQ(dolasim::kasaToplami(cn), -d.sifirlama) << d.ad;

        const auto sonuc = dolasim::kasaSifirla(cn, QStringLiteral("gizli"), core::kullaniciGorunen);
        EXPECT_EQ(sonuc.durum, dolasim::SifirlamaDurumu::Sifirlandi) << d.ad;
        EXPECT_DOUBLE_EQ(sonuc.miktar, d.sifirlama) << d.ad;
        const QList<QVariantMap> satirlar = kasaSatirlari();
        ASSERT_EQ(satirlar.size(), once + 1) << d.ad;
        const QVariantMap& s = satirlar.last();
        EXPECT_DOUBLE_EQ(s.value("miktar").toDouble(), d.sifirlama) << d.ad;
        EXPECT_EQ(s.value("girdi").toString(), QStringLiteral("Çıktı")) << d.ad;
        EXPECT_EQ(s.value("tahsileden").toString(), QStringLiteral("Ayşe Kaya(ayse)")) << d.ad;
        // The reset row carries today's date at midnight, not the time of the call.
        EXPECT_EQ(s.value("tarih").toDateTime(), QDateTime(bugun(), QTime(0, 0))) << d.ad << ": the day, no time";
        EXPECT_EQ(s.value("bilgi").toString(), QStringLiteral("Kasa Sıfırlama İşlemi")) << d.ad;
        EXPECT_DOUBLE_EQ(dolasim::kasaToplami(cn), 0) << d.ad;

        // With the total now zero, a second reset reports KasaBos instead of booking 0.
        const auto ikinci = dolasim::kasaSifirla(cn, QStringLiteral("gizli"), core::kullaniciGorunen);
        EXPECT_EQ(ikinci.durum, dolasim::SifirlamaDurumu::KasaBos) << d.ad;
        EXPECT_EQ(kasaSatirSayisi(), once + 1) << d.ad << ": a second reset writes nothing";
    }
}

TEST_F(KasaIslemleriTest, AnEmptyCashBoxTotalsZeroAndItsResetWritesNothing) {
    EXPECT_DOUBLE_EQ(dolasim::kasaToplami(cn), 0);
    const auto sonuc = dolasim::kasaSifirla(cn, QStringLiteral("gizli"), core::kullaniciGorunen);
    EXPECT_EQ(sonuc.durum, dolasim::SifirlamaDurumu::KasaBos);
    EXPECT_EQ(kasaSatirSayisi(), 0);
}

// Every case must be refused as HataliSifre with the table left at its one row. The password is
// compared as given, without trimming or case folding, and a user id with no row cannot match at
// all.
TEST_F(KasaIslemleriTest, AWrongPasswordOrAMissingUserWritesNothing) {
    kasaEkle(10);
    struct Durum {
        const char* ad;
        QString sifre;
        bool kullaniciVar;
    };
    const Durum durumlar[] = {
        {"another password", QStringLiteral("yanlis"), true},
        {"blanks are not trimmed", QStringLiteral(" gizli"), true},
        {"letter case counts", QStringLiteral("Gizli"), true},
        {"the user's row is gone", QStringLiteral("gizli"), false},
    };
    const int kullanici = core::kullaniciId;
    for (const Durum& d : durumlar) {
        // The last case moves the current user id 100 past the real one, so the password lookup
        // finds no user.
        core::kullaniciId = d.kullaniciVar ? kullanici : kullanici + 100;
        const auto sonuc = dolasim::kasaSifirla(cn, d.sifre, core::kullaniciGorunen);
        EXPECT_EQ(sonuc.durum, dolasim::SifirlamaDurumu::HataliSifre) << d.ad;
        EXPECT_EQ(kasaSatirSayisi(), 1) << d.ad;
    }
}

// The failed insert must throw db::DbError with the row count and the 10 + 2,5 = 12,5 total
// unchanged. The later reset on the same cn is the check that nothing was left half done.
TEST_F(KasaIslemleriTest, AFailingInsertRollsBackAndReachesTheCaller) {
    kasaEkle(10);
    kasaEkle(2.5);
    // Writes to kasa fail until the kasa_dolu trigger is dropped below.
    kasaYazilamaz();
    EXPECT_THROW(dolasim::kasaSifirla(cn, QStringLiteral("gizli"), core::kullaniciGorunen), db::DbError);
    EXPECT_EQ(kasaSatirSayisi(), 2);
    EXPECT_DOUBLE_EQ(dolasim::kasaToplami(cn), 12.5);
    // The connection is usable afterwards: no transaction was left open.
    calistir(QStringLiteral("drop trigger kasa_dolu"));
    EXPECT_EQ(dolasim::kasaSifirla(cn, QStringLiteral("gizli"), core::kullaniciGorunen).durum,
              dolasim::SifirlamaDurumu::Sifirlandi);
}

// With today at 15 March 2024, twenty days back is 24 February in the leap year, and between keeps
// both ends. Rows 21 days back, tomorrow and 400 days back stay out, and the rest come newest
// first.
TEST_F(KasaIslemleriTest, TheLastTwentyDaysIncludeBothEndsLatestFirst) {
    EXPECT_EQ(
        dolasim::sonYirmiGunSorgusu(bugun()),
        QStringLiteral("select * from kasa where tarih between  #2/24/2024# and #3/15/2024# order by tarih desc"));
    // Days relative to today, each row named by its day; tomorrow and older days stay out.
    for (int gun : {-21, -20, 0, -5, 1, -400, -19})
        kasaEkle(1, gun, QString::number(gun));
    QStringList listelenen;
    // Each row's bilgi text is its day offset, so this list shows both which rows came back and
    // their order.
    for (const QVariantMap& s : satirlar(dolasim::sonYirmiGunSorgusu(bugun())))
        listelenen << s.value(QStringLiteral("bilgi")).toString();
    EXPECT_EQ(listelenen, (QStringList{"0", "-5", "-19", "-20"}));
}
