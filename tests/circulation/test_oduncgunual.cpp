// The loan-days rule: the leading number of a settings text, and the answer from a live lending profile or from
// the settings, on a test database of the program's own schema.
#include "circulation/oduncgunual.h"
#include "core/ayarlar.h"
#include "core/installation.h"
#include "core/schema.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/ui/uikaydedici.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The settings tab as the rule reads it.
class SahteAyarlar : public core::AyarKaynagi {
public:
    // The eleven setting texts by index. The tests use index 5 as the loan days without the VIP
    // flag and index 10 as the days with it. The other getters give fixed empty, false or zero
    // answers.
    QString metin[11];
    QString ayarMetni(int i) const override { return metin[i]; }
    QDate ayarTarihi(int) const override { return {}; }
    bool ayarIsareti(const QString&) const override { return false; }
    int harfDonusumSecimi() const override { return 0; }
    QString kapakKlasoruMetni() const override { return {}; }
    QString ek1Metni() const override { return {}; }
};

class OduncGunuTest : public ::testing::Test {
protected:
    // Each test gets a fresh installation in its own temporary folder, with the schema created
    // there and the 15 and 30 day settings installed as the source the rule reads.
    void SetUp() override {
        ASSERT_TRUE(m_ev.isValid());
        core::Installation::init(m_ev.path());
        ASSERT_TRUE(core::Schema::ensureDatabase());
        m_ayarlar.metin[5] = QStringLiteral("15");
        m_ayarlar.metin[10] = QStringLiteral("30");
        core::Ayarlar::kaynakAyarla(&m_ayarlar);
    }
    void TearDown() override {
        // The source is unset first, since core::Ayarlar was handed a pointer to m_ayarlar, which
        // dies with the fixture.
        core::Ayarlar::kaynakAyarla(nullptr);
        core::baglantiKapat(2);
        db::Connection::closeAll();
        core::Installation::reset();
    }
    // Adds a profile named P and returns its id as the largest id in uyeprofil, narrowed to qint16
    // as the rule takes it.
    qint16 profilEkle(int gun, bool silindi) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.execute(
            QStringLiteral("insert into uyeprofil (profil, gun, gecikme, sayi, silindi) values ('P', ?, 1, 0, ?)"),
            {gun, silindi});
        db::Recordset rs;
        rs.open(QStringLiteral("select max(id) as son from uyeprofil"), cn);
        return qint16(rs.value(QStringLiteral("son")).toInt());
    }

    QTemporaryDir m_ev;
    SahteAyarlar m_ayarlar;
};

} // namespace

// Blanks before the number are skipped, and reading stops at the first character that is not part
// of it, so a comma ends it. Halves round to even (2.5 to 2, 3.5 to 4, .6 to 1). Text with no
// number gives 0, and a value past 32767 gives no value at all.
TEST(BasSayiOku, ReadsTheLeadingNumberRoundingHalvesToEven) {
    struct Durum {
        const char* metin;
        std::optional<qint16> beklenen;
    };
    const Durum durumlar[] = {
        {"", 0},
        {"7", 7},
        {"  12 gün", 12},
        {"2.5", 2},
        {"3.5", 4},
        {"1,5", 1},
        {"abc", 0},
        {"007", 7},
        {"-3", -3},
        {"32767", 32767},
        {"32768", std::nullopt},
        {"99999", std::nullopt},
        {".6", 1},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(dolasim::basSayiOku(QString::fromUtf8(d.metin)), d.beklenen) << d.metin;
}

// With profile 0 the flag picks setting 5 or 10. An empty setting reads as 0, and the profile id
// stays 0.
TEST_F(OduncGunuTest, WithoutAProfileTheSettingsAnswerByTheVipFlag) {
    qint16 profil = 0;
    EXPECT_EQ(dolasim::oduncGunuAl(false, profil), 15);
    EXPECT_EQ(dolasim::oduncGunuAl(true, profil), 30);
    m_ayarlar.metin[5].clear();
    EXPECT_EQ(dolasim::oduncGunuAl(false, profil), 0);
    EXPECT_EQ(profil, 0);
}

// The profile id is passed by reference. A live profile answers with its own days, even 0, and
// keeps its id. A deleted or absent one falls back to the settings by the flag and is set to 0.
TEST_F(OduncGunuTest, ALiveProfileGivesItsDaysWhateverTheFlagADeletedOneFallsBackAndIsForgotten) {
    qint16 canli = profilEkle(7, false);
    EXPECT_EQ(dolasim::oduncGunuAl(false, canli), 7);
    EXPECT_EQ(dolasim::oduncGunuAl(true, canli), 7);
    EXPECT_NE(canli, 0);

    qint16 sifirGun = profilEkle(0, false);
    EXPECT_EQ(dolasim::oduncGunuAl(false, sifirGun), 0);
    EXPECT_NE(sifirGun, 0);

    qint16 silinmis = profilEkle(9, true);
    EXPECT_EQ(dolasim::oduncGunuAl(true, silinmis), 30);
    EXPECT_EQ(silinmis, 0);

    qint16 olmayan = 999;
    EXPECT_EQ(dolasim::oduncGunuAl(false, olmayan), 15);
    EXPECT_EQ(olmayan, 0);
}

TEST_F(OduncGunuTest, ASettingBeyondTheRangeShowsTheRuleBoxAndGivesZero) {
    // Records the message boxes shown while it lives.
    platform::UiKaydedici ui;
    // 40000 is beyond the qint16 range, so the setting cannot be read as a day count.
    m_ayarlar.metin[5] = QStringLiteral("40000");
    qint16 profil = 0;
    EXPECT_EQ(dolasim::oduncGunuAl(false, profil), 0);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
    EXPECT_EQ(ui.last().icon, platform::Ui::Icon::Critical);
    EXPECT_EQ(ui.last().text,
              QStringLiteral("Hata Kodu:BRC2\r\n"
                             "İşleminiz gerçekleşti ancak belenmeyen bir hata oluştu.\r\n"
                             "Lütfen ayarlardan Kitabın Ödünç Kalacağı Süre ayarlarını kontrol ediniz.\r\n"
                             "Probleminiz devam ederse üreticinize görüşünüz\r\n"
                             "Beklenmeyen bir hata oluştu. Hata oluşumu devam ederse\r\n"
                             "Lütfen Program Yapımcınızla görüşünüz"));
}
