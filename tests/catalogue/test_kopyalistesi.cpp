// The copy list's rules: state codes and marks, the copy code of a line, adding one copy, runs, removing and
// the lost and worn toggles.
#include "catalogue/kopyalistesi.h"

#include <gtest/gtest.h>

using namespace katalog;

namespace {

// Collects the line texts in list order, so a whole list compares with one expected list.
QStringList metinler(const KopyaListesi& liste) {
    QStringList s;
    for (const KopyaSatiri& satir : liste.satirlar())
        s << satir.metin;
    return s;
}

} // namespace

// The codes add up from loan 1, lost 5 and worn 7, so lost and worn give 5+7=12 and all three
// 1+5+7=13; marks always come in the order loan, lost, worn.
TEST(KopyaDurumu, StoredFlagsGiveTheCodeAndTheMarks) {
    const struct {
        bool odunc, kayip, yipranmis;
        int kod;
        const char16_t* isaret;
    } durumlar[] = {
        {false, false, false, 0, u""},      {true, false, false, 1, u"(Ö)"},      {false, true, false, 5, u"(K)"},
        {false, false, true, 7, u"(Y)"},    {true, true, false, 6, u"(Ö)(K)"},    {true, false, true, 8, u"(Ö)(Y)"},
        {false, true, true, 12, u"(K)(Y)"}, {true, true, true, 13, u"(Ö)(K)(Y)"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.kod);
        EXPECT_EQ(durumKodu(d.odunc, d.kayip, d.yipranmis), d.kod);
        EXPECT_EQ(durumIsaretleri(d.odunc, d.kayip, d.yipranmis), QString::fromUtf16(d.isaret));
        EXPECT_EQ(oduncKodu(d.kod), d.odunc);
        EXPECT_EQ(kayipKodu(d.kod), d.kayip);
        EXPECT_EQ(yipranmisKodu(d.kod), d.yipranmis);
    }
}

// Marks go whatever their letter case; the parenthesised word and Kayıp both go, leaving the two
// spaces of "A  ", and a bare pair of parentheses loses only the parentheses.
TEST(KopyaDurumu, DegistirStripsMarksWordsAndParentheses) {
    EXPECT_EQ(degistir(QStringLiteral("12(Ö)(K)(Y)")), QStringLiteral("12"));
    EXPECT_EQ(degistir(QStringLiteral("12(y)(k)")), QStringLiteral("12"));
    EXPECT_EQ(degistir(QStringLiteral("A (Dışarıda) Kayıp")), QStringLiteral("A  "));
    EXPECT_EQ(degistir(QStringLiteral("(3)")), QStringLiteral("3"));
    EXPECT_EQ(degistir(QStringLiteral("Cilt 2")), QStringLiteral("Cilt 2"));
}

// New and listed codes are compared with marks stripped, so "5" and "5(K)" both meet "5(Y)"; an
// accepted code is rewritten in place, "6(K)" becoming "6".
TEST(KopyaListesi, AddingOneCopyRefusesACodeAlreadyListedWithOrWithoutMarks) {
    KopyaListesi liste;
    liste.yukle({{QStringLiteral("5(Y)"), 7, 40}});
    QString kod = QStringLiteral("5");
    EXPECT_EQ(liste.ekle(kod, true), KopyaListesi::EkleSonucu::ZatenVar);
    kod = QStringLiteral("5(K)");
    EXPECT_EQ(liste.ekle(kod, true), KopyaListesi::EkleSonucu::ZatenVar);
    kod = QStringLiteral("6(K)");
    EXPECT_EQ(liste.ekle(kod, true), KopyaListesi::EkleSonucu::Eklendi);
    EXPECT_EQ(kod, QStringLiteral("6"));
    kod = QStringLiteral("  ");
    EXPECT_EQ(liste.ekle(kod, true), KopyaListesi::EkleSonucu::Bos);
    kod = QStringLiteral("a");
    liste.ekle(kod, false);
    kod = QStringLiteral("A");
    EXPECT_EQ(liste.ekle(kod, false), KopyaListesi::EkleSonucu::Eklendi) << "letter case counts";
    // The list is now "5(Y)", "6", "a", "A"; the second argument picks the new line's state,
    // durumYeni when true and 0 when false.
    ASSERT_EQ(liste.sayi(), 4);
    EXPECT_EQ(liste.satir(1).durum, durumYeni) << "a line added in an edit";
    EXPECT_EQ(liste.satir(2).durum, 0) << "a line of a new title";
}

// A run skips only a code listed exactly, so "A2(Y)" does not stop A2; new codes go after the
// loaded ones, the fixed part is trimmed, a count of 0 adds nothing, "2.5" with "2" gives 2, 3 and
// 4, and "(9)" with "2x" runs from 9.
TEST(KopyaListesi, RunsSkipOnlyCodesListedExactly) {
    const struct {
        QStringList onceki;
        QString sabit, bsl, adet;
        QStringList sonra;
    } durumlar[] = {
        {{}, QStringLiteral(" A "), QStringLiteral("1"), QStringLiteral("3"), {"A1", "A2", "A3"}},
        {{"A2"}, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("3"), {"A2", "A1", "A3"}},
        {{"A2(Y)"}, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("3"), {"A2(Y)", "A1", "A2", "A3"}},
        {{}, QString(), QStringLiteral("7"), QStringLiteral("0"), {}},
        {{}, QString(), QStringLiteral("2.5"), QStringLiteral("2"), {"2", "3", "4"}},
        {{}, QStringLiteral("B"), QStringLiteral("(9)"), QStringLiteral("2x"), {"B9", "B10"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.sonra.join(u',').toStdString());
        KopyaListesi liste;
        QList<KopyaSatiri> satirlar;
        for (const QString& m : d.onceki)
            satirlar << KopyaSatiri{m, 0, 1};
        liste.yukle(satirlar);
        QString bsl = d.bsl, adet = d.adet;
        EXPECT_EQ(liste.seriEkle(d.sabit, bsl, adet, false), KopyaListesi::SeriSonucu::Eklendi);
        EXPECT_EQ(metinler(liste), d.sonra);
    }
}

// A start of 32760 with 10 copies would reach 32769 and is refused with nothing added, while 32765
// with 2 ends at 32766 and is accepted; the pointer receives the number added.
TEST(KopyaListesi, RunsRefuseEmptyBoxesAndNumbersOutOfRange) {
    KopyaListesi liste;
    QString bsl, adet = QStringLiteral("3");
    EXPECT_EQ(liste.seriEkle(QString(), bsl, adet, false), KopyaListesi::SeriSonucu::BaslangicBos);
    bsl = QStringLiteral("1");
    adet.clear();
    EXPECT_EQ(liste.seriEkle(QString(), bsl, adet, false), KopyaListesi::SeriSonucu::AdetBos);
    bsl = QStringLiteral("32760");
    adet = QStringLiteral("10");
    EXPECT_EQ(liste.seriEkle(QString(), bsl, adet, false), KopyaListesi::SeriSonucu::AralikDisi);
    EXPECT_EQ(liste.sayi(), 0);
    bsl = QStringLiteral("32765");
    adet = QStringLiteral("2");
    int eklenen = 0;
    EXPECT_EQ(liste.seriEkle(QString(), bsl, adet, true, &eklenen), KopyaListesi::SeriSonucu::Eklendi);
    EXPECT_EQ(eklenen, 2);
    EXPECT_EQ(liste.satir(1).durum, durumYeni);
}

// A lone line counts as selected and secili becomes 0, so a single copy on loan is refused as on
// loan; with two lines nothing is chosen until secili points at one.
TEST(KopyaListesi, RemovingNeedsASelectionAndRefusesCopiesOnLoan) {
    KopyaListesi liste;
    int secili = -1;
    EXPECT_EQ(liste.cikarilabilirMi(secili), KopyaListesi::CikarSonucu::BosListe);
    liste.yukle({{QStringLiteral("3(Ö)"), 1, 10}});
    EXPECT_EQ(liste.cikarilabilirMi(secili), KopyaListesi::CikarSonucu::Oduncte);
    EXPECT_EQ(secili, 0) << "a single line counts as selected";
    liste.yukle({{QStringLiteral("3"), 0, 10}, {QStringLiteral("7(K)(Y)"), 12, 11}});
    secili = -1;
    EXPECT_EQ(liste.cikarilabilirMi(secili), KopyaListesi::CikarSonucu::SecimYok);
    secili = 1;
    EXPECT_EQ(liste.cikarilabilirMi(secili), KopyaListesi::CikarSonucu::Cikarilabilir);
}

// A toggle appends its mark and adds or removes its part of the code: "4(Y)" at 7 becomes
// "4(Y)(K)" at 12 and back.
TEST(KopyaListesi, LostAndWornTogglesFollowTheCodeTable) {
    KopyaListesi liste;
    liste.yukle({{QStringLiteral("4(Y)"), 7, 1}, {QStringLiteral("5(K)"), 5, 2}, {QStringLiteral("8"), 2, 0}});
    EXPECT_EQ(liste.kayipDegistir(0), KopyaListesi::IsaretSonucu::Degisti);
    EXPECT_EQ(liste.satir(0).metin, QStringLiteral("4(Y)(K)"));
    EXPECT_EQ(liste.satir(0).durum, 12);
    liste.kayipDegistir(0);
    EXPECT_EQ(liste.satir(0).metin, QStringLiteral("4(Y)"));
    EXPECT_EQ(liste.satir(0).durum, 7);

    // A lost line refuses worn and keeps 5; the line at code 2 is refused lost as a new line but
    // takes worn, 2+7=9, and drops it again.
    EXPECT_EQ(liste.yipranmisDegistir(1), KopyaListesi::IsaretSonucu::KayipSatir);
    EXPECT_EQ(liste.satir(1).durum, 5);
    EXPECT_EQ(liste.kayipDegistir(2), KopyaListesi::IsaretSonucu::YeniSatirKayip);
    EXPECT_EQ(liste.yipranmisDegistir(2), KopyaListesi::IsaretSonucu::Degisti);
    EXPECT_EQ(liste.satir(2).metin, QStringLiteral("8(Y)"));
    EXPECT_EQ(liste.satir(2).durum, 9);
    liste.yipranmisDegistir(2);
    EXPECT_EQ(liste.satir(2).metin, QStringLiteral("8"));
    EXPECT_EQ(liste.satir(2).durum, 2);

    // Dropping worn from all three marks leaves "9(Ö)(K)" and 13-7=6.
    liste.yukle({{QStringLiteral("9(Ö)(K)(Y)"), 13, 3}});
    liste.yipranmisDegistir(0);
    EXPECT_EQ(liste.satir(0).metin, QStringLiteral("9(Ö)(K)"));
    EXPECT_EQ(liste.satir(0).durum, 6);
}
