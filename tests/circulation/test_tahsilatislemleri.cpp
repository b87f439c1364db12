// Fee collection: the kasa row and the member's new debt for collections and refunds, the re-activation offer and
// its write, and a failure in the middle leaving every table as it was.
#include "circulation/tahsilatislemleri.h"
#include "dolasimtesti.h"
#include "platform/db/dberror.h"
#include "platform/ui/uikaydedici.h"

using dolasimtest::bugun;

namespace {

class TahsilatIslemleriTest : public dolasimtest::DolasimTesti {
protected:
    // Fills a Tahsilat in the order member, amount, refund, add-to-debt, description, collector;
    // the last two are the same for every case.
    dolasim::Tahsilat tahsilat(qint32 uye, double tutar, bool geri = false, bool ekle = false) {
        return {uye, tutar, geri, ekle, QStringLiteral("Gecikme Bedeli Tahsilatı\r\n"), QStringLiteral("Kasa (kasa)")};
    }
};

} // namespace

TEST_F(TahsilatIslemleriTest, CollectionsAndRefundsWriteTheCashRowAndTheNewDebt) {
    struct Durum {
        const char* ad;
        double borc;
        double tutar;
        bool geri, ekle;
        double miktar;
        double yeniBorc;
    };
    // A collection lowers the debt by the amount, below zero if need be (0 − 3 = −3). A refund
    // writes a negative cash row and leaves the debt alone, unless ekle is set, when it adds to it
    // (10 + 4 = 14). ekle without geri is ignored: 10 − 4 = 6.
    const Durum durumlar[] = {
        {"whole debt", 12.5, 12.5, false, false, 12.5, 0},
        {"part of the debt", 12.5, 5, false, false, 5, 7.5},
        {"no debt: goes negative", 0, 3, false, false, 3, -3},
        {"plain refund", 10, 4, true, false, -4, 10},
        {"refund added to the debt", 10, 4, true, true, -4, 14},
        {"not a refund, box left ticked", 10, 4, false, true, 4, 6},
    };
    for (const Durum& d : durumlar) {
        // A new member per case, with the fourth argument as the starting debt; the repeated
        // number 1 is accepted.
        const qint32 uye = uyeEkle(QStringLiteral("1"), 0, false, d.borc);
        const dolasim::TahsilatSonucu sonuc = dolasim::tahsilatYap(cn, tahsilat(uye, d.tutar, d.geri, d.ekle));
        EXPECT_TRUE(sonuc.uyeVar) << d.ad;
        EXPECT_DOUBLE_EQ(sonuc.eskiBorc, d.borc) << d.ad;
        EXPECT_DOUBLE_EQ(sonuc.yeniBorc, d.yeniBorc) << d.ad;
        EXPECT_DOUBLE_EQ(satir("uye", uye).value("borcu").toDouble(), d.yeniBorc) << d.ad;
        const auto k = satir("kasa", sonId("kasa"));
        EXPECT_DOUBLE_EQ(k.value("miktar").toDouble(), d.miktar) << d.ad;
        // Refunds are marked Girdi too; only the sign of miktar tells them apart.
        EXPECT_EQ(k.value("girdi").toString(), QStringLiteral("Girdi")) << d.ad;
        EXPECT_EQ(k.value("tahsileden").toString(), QStringLiteral("Kasa (kasa)")) << d.ad;
        EXPECT_EQ(gunu(k.value("tarih")), bugun()) << d.ad;
        // The member's name and a space are put in front of the description.
        EXPECT_EQ(k.value("bilgi").toString(), QStringLiteral("Ayşe Yılmaz Gecikme Bedeli Tahsilatı\r\n")) << d.ad;
    }
    db::Recordset rs;
    rs.open(QStringLiteral("select count(*) as n, sum(miktar) as toplam from kasa"), cn);
    EXPECT_EQ(rs.value(QStringLiteral("n")).toInt(), 6);
    // Six rows summing to 16.5, so each case wrote exactly one row.
    EXPECT_DOUBLE_EQ(rs.value(QStringLiteral("toplam")).toDouble(), 12.5 + 5 + 3 - 4 - 4 + 4);
}

TEST_F(TahsilatIslemleriTest, AMissingMemberOrAFailureWritesNothing) {
    const qint32 uye = uyeEkle(QStringLiteral("1"), 0, false, 20.0);
    const QString once = durum();
    // An unknown member gives uyeVar false and writes no cash row.
    EXPECT_FALSE(dolasim::tahsilatYap(cn, tahsilat(9999, 5)).uyeVar);
    EXPECT_EQ(durum(), once);
    // The cash row is written, then the debt fails.
    tetikleyici(QStringLiteral("BEFORE UPDATE ON uye"));
    EXPECT_THROW(dolasim::tahsilatYap(cn, tahsilat(uye, 5)), db::DbError);
    EXPECT_EQ(durum(), once);
    // Reactivation updates uye as well, so the same trigger makes it throw with nothing changed.
    EXPECT_THROW(dolasim::uyeyiAktifEt(cn, uye), db::DbError);
    EXPECT_EQ(durum(), once);
    cn.database()->exec(QStringLiteral("DROP TRIGGER bozuk"));
    // A description beyond the cash row's 255 characters is refused before the debt changes.
    dolasim::Tahsilat uzun = tahsilat(uye, 5);
    // With the name prefix, Ayşe Yılmaz and a space, the cash text reaches 262 characters.
    uzun.aciklama = QString(250, QLatin1Char('x'));
    EXPECT_THROW(dolasim::tahsilatYap(cn, uzun), db::DbError);
    EXPECT_EQ(durum(), once);
}

TEST_F(TahsilatIslemleriTest, ReactivationIsOfferedBelowTheLimitToPassiveOrBlockedMembersAndWritten) {
    platform::UiKaydedici ui;
    struct Durum {
        const char* ad;
        const char* limit;
        double yeniBorc;
        bool aktif, bloke, yetki, yonetici;
        bool sorulur;
    };
    // Offered only when all three hold: the new debt is strictly below the limit (50 is not below
    // 50), the member is passive or blocked, and the user has the member right or is an
    // administrator. An empty limit reads as 0, so only a negative debt is below it.
    const Durum durumlar[] = {
        {"passive, below", "50", 49.99, false, false, true, false, true},
        {"blocked, below", "50", 0, true, true, false, true, true},
        {"at the limit", "50", 50, false, true, true, false, false},
        {"active and not blocked", "50", 0, true, false, true, true, false},
        {"no member right", "50", 0, false, false, false, false, false},
        {"limit 0, debt 0", "", 0, false, false, true, false, false},
        {"limit 0, debt below 0", "", -1, false, false, true, false, true},
    };
    for (const Durum& d : durumlar) {
        m_ayarlar.metin[9] = QString::fromUtf8(d.limit);
        core::kullaniciYetki[1] = d.yetki;
        core::yoneticiMi = d.yonetici;
        dolasim::TahsilatSonucu s;
        s.uyeVar = true;
        s.yeniBorc = d.yeniBorc;
        s.aktif = d.aktif;
        s.bloke = d.bloke;
        EXPECT_EQ(dolasim::yenidenAktifEtmeSorulur(s), d.sorulur) << d.ad;
    }
    // Reading these limit texts, the empty one included, opened no box.
    EXPECT_EQ(ui.count(), 0);

    const qint32 uye = uyeEkle(QStringLiteral("1"));
    cn.execute(QStringLiteral("update uye set aktif=false, bloke=true where id=?"), {uye});
    // One call writes aktif true and bloke false.
    dolasim::uyeyiAktifEt(cn, uye);
    EXPECT_TRUE(satir("uye", uye).value("aktif").toBool());
    EXPECT_FALSE(satir("uye", uye).value("bloke").toBool());
}
