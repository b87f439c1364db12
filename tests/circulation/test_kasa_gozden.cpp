// Cash amounts that cancel out: the engine adds money as binary fractions, and the cash box and the cash list must
// still see an empty box as exactly empty (no reset row for nothing, no "-0,00 TL").
#include "circulation/kasaislemleri.h"
#include "circulation/kasalistesi.h"
#include "kasakutusutesti.h"

namespace {

class KasaParaToplami : public kasakutusutest::KasaKutusuTesti {};

TEST_F(KasaParaToplami, AmountsThatCancelOutLeaveAnEmptyCashBoxAndAResetBringsItToExactlyZero) {
    // 10,10 + 20,20 - 30,30 adds up to -3.5e-15 as binary fractions.
    kasaEkle(10.10);
    kasaEkle(20.20);
    kasaEkle(-30.30);
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    EXPECT_EQ(dolasim::kasaToplami(cn), 0.0);
    EXPECT_EQ(dolasim::kasaTahsilatToplami(QString()), 0.0);
    EXPECT_EQ(dolasim::kasaToplamYazisi(dolasim::kasaTahsilatToplami(QString())), QStringLiteral("0,00 TL"));
    const dolasim::KasaSifirlamaSonucu bos = dolasim::kasaSifirla(cn, QStringLiteral("gizli"), QStringLiteral("x"));
    EXPECT_EQ(bos.durum, dolasim::SifirlamaDurumu::KasaBos);
    EXPECT_EQ(kasaSatirSayisi(), 3) << "no reset row for an empty cash box";

    // 0,10 + 0,20 is 0.30000000000000004: the reset books -0,30 and the box is empty after it, so a second reset
    // writes nothing.
    kasaEkle(0.10);
    kasaEkle(0.20);
    EXPECT_EQ(dolasim::kasaToplami(cn), 0.3);
    const dolasim::KasaSifirlamaSonucu ilk = dolasim::kasaSifirla(cn, QStringLiteral("gizli"), QStringLiteral("x"));
    EXPECT_EQ(ilk.durum, dolasim::SifirlamaDurumu::Sifirlandi);
    EXPECT_EQ(ilk.miktar, -0.3);
    EXPECT_EQ(dolasim::kasaToplami(cn), 0.0);
    EXPECT_EQ(dolasim::kasaSifirla(cn, QStringLiteral("gizli"), QStringLiteral("x")).durum,
              dolasim::SifirlamaDurumu::KasaBos);
    EXPECT_EQ(kasaSatirSayisi(), 6);
}

} // namespace
