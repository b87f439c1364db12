// The commit buttons of the loan desk when the librarian moves between the two tabs: each button acts on its own
// tab's list, whatever the other tab's list selected or did in between.
#include "frmoduncdestek.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace frmodunctest;

namespace {

class OnayTesti : public MasaTesti {
protected:
    bool acik(qint32 odunc) { return !satir("odunc", odunc).value(QStringLiteral("geldi")).toBool(); }
};

// Multi-lend: two copies gathered for a member, who then brings back one of three books on the return tab. F12 on
// the lend tab lends the two copies; it does not take back the loan that the return tab selected after its return.
TEST_F(OnayTesti, IadeSekmesindenSonraCokluOduncVerilir) {
    m_ayarlar.isaretle("chkCokluOdunc", true);
    m_ayarlar.metin[8] = QStringLiteral("10");
    const qint32 uye = uyeEkle(QStringLiteral("100"));
    const qint32 a = kopyaEkle(kitapEkle(QStringLiteral("0000000001111")));
    const qint32 b = kopyaEkle(kitapEkle(QStringLiteral("0000000002222")));
    const qint32 eldeki = kitapEkle(QStringLiteral("0000000009999"));
    QList<qint32> odunclar;
    for (const char* kod : {"1", "2", "3"})
        odunclar << oduncEkle(kopyaEkle(eldeki, QString::fromLatin1(kod)), uye, QDate(2024, 3, 20));

    kitapAra(QStringLiteral("1111"));
    kitapAra(QStringLiteral("2222"));
    uyeAra(0, QStringLiteral("100"));
    ASSERT_EQ(masa()->veriSatirlari(0), 2);

    uyeAra(1, QStringLiteral("100"));
    ASSERT_EQ(masa()->veriSatirlari(1), 3);
    f12();
    ASSERT_FALSE(acik(odunclar[0]));
    ASSERT_EQ(masa()->veriSatirlari(1), 2);

    masa()->tabOdunc->setCurrentIndex(0);
    ASSERT_TRUE(masa()->btnOnayla[0]->isEnabled());
    f12();
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
    EXPECT_TRUE(acik(odunclar[1]));
    EXPECT_TRUE(acik(odunclar[2]));
    for (const qint32 kopya : {a, b}) {
        const auto lend = satirlar(QStringLiteral("select uyeId from odunc where geldi=false and kodlistId=") +
                                   QString::number(kopya));
        ASSERT_EQ(lend.size(), 1) << kopya;
        EXPECT_EQ(lend[0].value(QStringLiteral("uyeId")).toInt(), uye);
    }
    EXPECT_EQ(masa()->veriSatirlari(0), 0);
}

// A member holds two loans, one late. The librarian has one of them selected on one tab and looks at the other
// tab's list in between: F12 takes back the loan selected on the tab it is pressed on, with that loan's fee, and
// on the return tab the row that goes is the returned loan's.
TEST_F(OnayTesti, GeriAlmaKendiSekmesininSatiriniAlir) {
    struct Durum {
        const char* ad;
        int sekme;      // the tab F12 is pressed on
        bool gecikmeli; // the loan selected on that tab is the late one
    };
    for (const Durum& d : {Durum{"iade sekmesi, arada ödünç sekmesinde kitap okutuldu", 1, true},
                           Durum{"ödünç sekmesi, arada iade sekmesinde üye arandı", 0, false}}) {
        SCOPED_TRACE(d.ad);
        core::Pencereler::sifirla();
        m_masa = nullptr;
        cn.execute(QStringLiteral("delete from odunc"));
        cn.execute(QStringLiteral("delete from kodlist"));
        cn.execute(QStringLiteral("delete from kitap"));
        cn.execute(QStringLiteral("delete from uye"));
        m_ayarlar.isaretle("chkGecikme", true);
        const qint32 uye = uyeEkle(QStringLiteral("100"), 0, false, 10.0);
        // Listed first on the return tab: three days late, a fee of 3.
        const qint32 gec = oduncEkle(kopyaEkle(kitapEkle(QStringLiteral("0000000001111"))), uye, QDate(2024, 3, 12));
        const qint32 zamaninda =
            oduncEkle(kopyaEkle(kitapEkle(QStringLiteral("0000000002222"))), uye, QDate(2024, 3, 25));
        const qint32 secilen = d.gecikmeli ? gec : zamaninda;
        const qint32 diger = d.gecikmeli ? zamaninda : gec;

        if (d.sekme == 1) {
            uyeAra(1, QStringLiteral("100"));
            kitapAra(QStringLiteral("2222"));
            masa()->tabOdunc->setCurrentIndex(1);
        } else {
            kitapAra(QStringLiteral("2222"));
            ASSERT_TRUE(masa()->geriAlmaModu);
            uyeAra(1, QStringLiteral("100"));
            masa()->tabOdunc->setCurrentIndex(0);
        }
        ui->clear();
        if (d.gecikmeli) ui->answerButton(platform::Ui::No);
        f12();
        EXPECT_FALSE(acik(secilen));
        EXPECT_TRUE(acik(diger));
        EXPECT_DOUBLE_EQ(satir("uye", uye).value(QStringLiteral("borcu")).toDouble(), d.gecikmeli ? 13.0 : 10.0);
        EXPECT_EQ(ui->count(), d.gecikmeli ? 1 : 0) << kutular().toStdString();
        if (d.sekme == 1) {
            ASSERT_EQ(masa()->veriSatirlari(1), 1);
            EXPECT_EQ(masa()->hucre(1, 1, 10).toInt(), diger);
            EXPECT_EQ(masa()->seciliOduncId, diger);
        }
    }
}

} // namespace
