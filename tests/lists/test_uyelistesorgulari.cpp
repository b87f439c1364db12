// The member list queries: the filter fragments, the order, the barcode number, the period line and the Excel
// counts as texts, and each kind's rows over the small library.
#include "core/adoveri.h"
#include "core/veritabani.h"
#include "lists/uyelistesorgulari.h"
#include "uyelisteortami.h"

using namespace uyelistetest;
using listeler::UyeListeKriteri;

namespace {

// Only the kind is set; every other field keeps its struct default until a test changes it.
UyeListeKriteri kriter(int tur) {
    UyeListeKriteri k;
    k.tur = tur;
    return k;
}

// Every test runs against the member library that SetUp loads after the base fixture.
class UyeListeSorgulari : public UyeListeTesti {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(UyeListeTesti::SetUp());
        uyeKutuphanesi();
    }
    // The ids of a kind's query in its order, after the screen's status filter when given.
    static QVariantList idler(const UyeListeKriteri& k, bool filtrevar = false, const QString& suzgec = {}) {
        core::AdoVeri ado;
        const listeler::Sorgu s = listeler::uyeListeSorgusu(k, filtrevar);
        core::adoBaglan(ado, s.sql, s.parametreler);
        db::Recordset& rs = ado.recordset();
        if (!suzgec.isEmpty()) rs.setFilter(suzgec);
        QVariantList sonuc;
        for (int r = 0; r < rs.recordCount(); ++r)
            sonuc << rs.valueAt(r, rs.fieldIndex(QStringLiteral("id")));
        return sonuc;
    }
};

} // namespace

TEST_F(UyeListeSorgulari, EachKindListsItsRowsWithTheColumnsReadersRelyOn) {
    struct Durum {
        int tur;
        QVariantList beklenen;
        const char* sonKolonlar;
    };
    UyeListeKriteri k2 = kriter(2);
    k2.donemVar = true;
    k2.baslangic = QDate(2023, 9, 11);
    k2.bitis = QDate(2024, 6, 14);
    // Kinds 1 and 2 read deleted members too; the archive filter of the screen is not part of the query.
    EXPECT_EQ(idler(kriter(0)), (QVariantList{u1, u2, u4, u6, u3}));
    EXPECT_EQ(idler(kriter(1)), (QVariantList{u1, u2}));
    EXPECT_EQ(idler(k2), (QVariantList{u1, u5, u3}));
    EXPECT_EQ(idler(kriter(3)), (QVariantList{u2, u4, u3}));
    EXPECT_EQ(idler(kriter(4)), (QVariantList{u1, u2, u4, u6, u3}));
    k2.donemVar = false;
    EXPECT_EQ(idler(k2), (QVariantList{u1, u2, u5, u3})) << "Tüm Kayıtları: no period";

    // Names are compared in order; kind 3's columns are not checked. Kinds 1 and 2 have no
    // isaretli, kind 2 adds the reading counts, and kind 4 adds telefon, eposta and adres.
    const QList<QPair<int, QStringList>> kolonlar = {
        {0, {"id", "numara", "ad", "soyadi", "cinsiyet", "sinif", "bitisTar", "vipUye", "aktifUye", "blokeUye", "borcu", "arsiv", "isaretli"}},
        {1, {"id", "numara", "ad", "soyadi", "cinsiyet", "sinif", "bitisTar", "vipUye", "aktifUye", "blokeUye", "arsiv"}},
        {2, {"id", "numara", "ad", "soyadi", "cinsiyet", "sinif", "bitisTar", "vipUye", "aktifUye", "blokeUye", "kitapsay", "toplamsayfa", "arsiv"}},
        {4, {"id", "numara", "ad", "soyadi", "cinsiyet", "sinif", "bitisTar", "vipUye", "aktifUye", "blokeUye", "borcu", "telefon", "eposta", "adres", "arsiv", "isaretli"}},
    };
    for (const auto& [tur, beklenen] : kolonlar) {
        core::AdoVeri ado;
        const listeler::Sorgu s = listeler::uyeListeSorgusu(kriter(tur), false);
        core::adoBaglan(ado, s.sql, s.parametreler);
        QStringList adlar;
        for (int i = 0; i < ado.recordset().fieldCount(); ++i)
            adlar << ado.recordset().field(i).name;
        EXPECT_EQ(adlar, beklenen) << tur;
    }
    // The computed columns and the readers' counts.
    core::AdoVeri ado;
    // The first row of kind 2 over the period is u1. Flags read as texts such as Evet, Hayır and
    // Açık, and bitisTar is a day-first date string. The row reads 2 books with 350 pages in all.
    k2.donemVar = true;
    const listeler::Sorgu s = listeler::uyeListeSorgusu(k2, false);
    core::adoBaglan(ado, s.sql, s.parametreler);
    db::Recordset& rs = ado.recordset();
    rs.moveFirst();
    EXPECT_EQ(rs.value(QStringLiteral("cinsiyet")).toString(), QStringLiteral("Bayan"));
    EXPECT_EQ(rs.value(QStringLiteral("bitisTar")).toString(), QStringLiteral("15.12.2024"));
    EXPECT_EQ(rs.value(QStringLiteral("vipUye")).toString(), QStringLiteral("Evet"));
    EXPECT_EQ(rs.value(QStringLiteral("aktifUye")).toString(), QStringLiteral("Açık"));
    EXPECT_EQ(rs.value(QStringLiteral("blokeUye")).toString(), QStringLiteral("Hayır"));
    EXPECT_EQ(rs.value(QStringLiteral("kitapsay")).toInt(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("toplamsayfa")).toInt(), 350);
}

TEST_F(UyeListeSorgulari, ClassAndBookTypeConditionsBindTheirTexts) {
    // Turns (class, ticked) pairs into selections; the empty string is the "Sınıf Yok" entry.
    auto siniflar = [](std::initializer_list<std::pair<const char*, bool>> l) {
        QVector<listeler::SinifSecimi> s;
        for (const auto& [sinif, isaret] : l)
            s.push_back({QString::fromUtf8(sinif), isaret});
        return s;
    };
    struct Durum {
        const char* ad;
        QVector<listeler::SinifSecimi> siniflar;
        QVariantList beklenen;
    };
    // Ticking all classes and ticking none give the same five members, since no ticked class means
    // no class condition at all.
    const Durum durumlar[] = {
        {"all ticked", siniflar({{"9-A", true}, {"10'A", true}, {"", true}}), {u1, u2, u4, u6, u3}},
        {"none ticked", siniflar({{"9-A", false}, {"10'A", false}, {"", false}}), {u1, u2, u4, u6, u3}},
        {"an apostrophe alone", siniflar({{"9-A", false}, {"10'A", true}, {"", false}}), {u2}},
        // "Sınıf Yok" stands for the empty class, and Null too.
        {"Sınıf Yok alone", siniflar({{"9-A", false}, {"10'A", false}, {"", true}}), {u6, u3}},
        {"9-A and Sınıf Yok", siniflar({{"9-A", true}, {"10'A", false}, {"", true}}), {u1, u4, u6, u3}},
    };
    for (const Durum& d : durumlar) {
        UyeListeKriteri k = kriter(0);
        k.siniflar = d.siniflar;
        EXPECT_EQ(idler(k), d.beklenen) << d.ad;
    }
    UyeListeKriteri k = kriter(0);
    k.siniflar = siniflar({{"9-A", false}, {"10'A", true}, {"", false}});
    // Only the apostrophe class is ticked. The fragment holds a placeholder, and "10'A" travels
    // only in parametreler.
    const listeler::Sorgu t = listeler::tSql(k);
    EXPECT_EQ(t.sql, QStringLiteral(" and (uye.sinif in (?)) "));
    EXPECT_EQ(t.parametreler, QVariantList{QStringLiteral("10'A")});

    // Book types: two of three ticked, the label line; all ticked: nothing.
    UyeListeKriteri k2 = kriter(2);
    k2.kitapTurleri = {{QStringLiteral("Roman"), true}, {QStringLiteral("Öykü"), false}, {QStringLiteral("Şiir"), true}};
    // The label joins the ticked types with commas and no spaces. Once all three are ticked, both
    // the label and the condition are empty.
    EXPECT_EQ(listeler::turFiltreBilgisi(k2), QStringLiteral("Filtrelenen Kitap Türleri: Roman,Şiir"));
    EXPECT_EQ(idler(k2), (QVariantList{u1, u2, u3}));
    k2.kitapTurleri[1].isaretli = true;
    EXPECT_EQ(listeler::turFiltreBilgisi(k2), QString());
    EXPECT_TRUE(listeler::turSql(k2).sql.isEmpty());
}

TEST_F(UyeListeSorgulari, StatusFiltersOnTheListAndOnTheTable) {
    UyeListeKriteri k = kriter(0);
    // With every combo at its default, only the archive condition remains.
    EXPECT_EQ(listeler::uyeFiltre(k), QStringLiteral("arsiv=false"));
    k.vip = 1;
    k.cinsiyet = 2;
    // vip 1 maps to 'Evet' and cinsiyet 2 to 'Bayan'. uyeFiltreAl spells the same conditions as
    // expressions on table columns, and true qualifies them with uye.
    EXPECT_EQ(listeler::uyeFiltre(k), QStringLiteral("vipUye='Evet' and Cinsiyet='Bayan' and arsiv=false"));
    EXPECT_EQ(listeler::uyeFiltreAl(k),
              QStringLiteral("iif(vip,'Evet','Hayır')='Evet' and iif(bayan,'Bayan','Erkek')='Bayan' and arsiv=false"));
    EXPECT_EQ(listeler::uyeFiltreAl(k, true), QStringLiteral("iif(uye.vip,'Evet','Hayır')='Evet' and "
                                                              "iif(uye.bayan,'Bayan','Erkek')='Bayan' and uye.arsiv=false"));
    k = kriter(0);
    k.arsiv = 2;
    // arsiv 2 removes the archive condition, and with the other combos at default the filter is
    // empty.
    EXPECT_EQ(listeler::uyeFiltre(k), QString()) << "Tüm Kayıtlar and every combo on Tüm Üyeler";
    // The screen's filter and the table's give the same rows, for each combo entry.
    struct Durum {
        // A pointer to an int member, so one loop can set any combo through e.*(d.combo).
        int UyeListeKriteri::*combo;
        int secim;
    };
    const Durum durumlar[] = {{&UyeListeKriteri::vip, 2},      {&UyeListeKriteri::uyeDurum, 1},
                              {&UyeListeKriteri::uyeDurum, 2}, {&UyeListeKriteri::bloke, 1},
                              {&UyeListeKriteri::bloke, 2},    {&UyeListeKriteri::cinsiyet, 1},
                              {&UyeListeKriteri::arsiv, 1}};
    for (const Durum& d : durumlar) {
        UyeListeKriteri e = kriter(0);
        e.*(d.combo) = d.secim;
        const QVariantList ekran = idler(e, false, listeler::uyeFiltre(e));
        // A non-empty screen list keeps the comparison from passing on two empty results.
        EXPECT_FALSE(ekran.isEmpty());
        EXPECT_EQ(idler(e, true), ekran) << listeler::uyeFiltre(e).toStdString();
    }
}

TEST_F(UyeListeSorgulari, OrderByColumnMeasureAndDirection) {
    // "Üyelik Bitiş" sorts by its text, day first: 01.06, 02.01, 15.12.
    UyeListeKriteri k = kriter(0);
    k.siralamaAlani = QStringLiteral("bitisTar");
    // Sorting by bitisTar uses the formatted text, day first. So u1's 02.01.2025 sorts ahead of
    // u2's 15.12.2024 even though its date is later.
    calistir(QStringLiteral("update uye set bitis=? where id=?"), {QDate(2025, 1, 2), u1});
    calistir(QStringLiteral("update uye set bitis=? where id=?"), {QDate(2024, 12, 15), u2});
    const QVariantList sirali = idler(k);
    EXPECT_LT(sirali.indexOf(u1), sirali.indexOf(u2)) << "02.01.2025 before 15.12.2024";
    EXPECT_TRUE(listeler::uyeListeSorgusu(k, false).sql.endsWith(QStringLiteral(" order by FORMAT(uye.bitis, 'dd.mm.yyyy') Asc")));

    struct Durum {
        const char* alan;
        const char* ifade;
    };
    // Computed columns sort by their defining expressions. telefon maps to itself.
    const Durum ifadeler[] = {{"kitapsay", "Count(odunc.kodlistId)"}, {"toplamsayfa", "Sum(kitap.sayfa)"},
                              {"isaretli", "uye.isaretli"},           {"vipUye", "IIf(uye.vip,'Evet','Hayır')"},
                              {"aktifUye", "IIf(uye.aktif,'Açık','Kapalı')"}, {"blokeUye", "IIf(uye.bloke,'Evet','Hayır')"},
                              {"cinsiyet", "IIf(uye.bayan,'Bayan','Erkek')"}, {"telefon", "telefon"}};
    for (const Durum& d : ifadeler)
        EXPECT_EQ(listeler::uyeSiralamaIfadesi(QString::fromLatin1(d.alan)), QString::fromUtf8(d.ifade));

    // Top readers by page sum, descending: the measure first, then the column, both descending.
    UyeListeKriteri k2 = kriter(2);
    // olcu 1 ranks by the page sum. The measure leads the ORDER BY, and the chosen column follows,
    // both descending.
    k2.olcu = 1;
    k2.azalan = true;
    k2.siralamaAlani = QStringLiteral("numara");
    EXPECT_TRUE(listeler::uyeListeSorgusu(k2, false).sql.endsWith(QStringLiteral(" order by  o.toplamsayfa  Desc,numara desc")));
    EXPECT_EQ(idler(k2), (QVariantList{u1, u5, u2, u3}));
    // The class search with the fourth column adds the number.
    UyeListeKriteri k3 = kriter(0);
    // Search place 3 with sort position 3 appends uye.numara after the sort expression.
    k3.aramaYeri = 3;
    k3.siralamaSirasi = 3;
    k3.siralamaAlani = QStringLiteral("cinsiyet");
    EXPECT_TRUE(listeler::uyeListeSorgusu(k3, false).sql.endsWith(QStringLiteral("IIf(uye.bayan,'Bayan','Erkek'), uye.numara  Asc")));
}

TEST_F(UyeListeSorgulari, PeriodBindsItsDatesAndTheGroupedPrintCarriesTheScreen) {
    UyeListeKriteri k = kriter(2);
    k.donemVar = true;
    k.baslangic = QDate(2023, 9, 1);
    k.bitis = QDate(2024, 6, 30);
    const listeler::Sorgu s = listeler::uyeListeSorgusu(k, false);
    // The period binds its start to the loan date and its end to the return date, in that order.
    EXPECT_TRUE(s.sql.contains(QStringLiteral(" and (((odunc.verilis) >=?) And ((odunc.alinma) <=?)) ")));
    EXPECT_EQ(s.parametreler, (QVariantList{QDate(2023, 9, 1), QDate(2024, 6, 30)}));

    // The grouped print: a text condition only with a search text, the status conditions for every kind.
    UyeListeKriteri g = kriter(1);
    // Without search text, the grouped statement has no like condition, but the archive status
    // condition is always present.
    g.aramaOlcutu = 2;
    const listeler::Sorgu bos = listeler::uyeGrupluBaskiSorgusu(g);
    EXPECT_FALSE(bos.sql.contains(QStringLiteral(" like "))) << "no search text: no text condition";
    EXPECT_TRUE(bos.sql.contains(QStringLiteral("uye.arsiv=false")));
    g.aramaMetni = g.aramaEtiketi = QStringLiteral("Ayşe");
    const listeler::Sorgu dolu = listeler::uyeGrupluBaskiSorgusu(g);
    EXPECT_TRUE(dolu.sql.contains(QStringLiteral("uye.ad like ? ")));
    // The search text is bound exactly as typed, with no wildcards added. The statement groups
    // members by sinif and relates the ChildCmdUye rows to their class.
    EXPECT_EQ(dolu.parametreler, QVariantList{QStringLiteral("Ayşe")});
    EXPECT_TRUE(dolu.sql.startsWith(QStringLiteral("SHAPE {SELECT DISTINCT (sinif) , Count(uye.sinif) AS Saysinif")));
    EXPECT_TRUE(dolu.sql.endsWith(QStringLiteral("}  AS Command2 RELATE 'sinif' TO 'sinif') AS ChildCmdUye")));
    EXPECT_EQ(idler(g, true), QVariantList{u1});
}

TEST_F(UyeListeSorgulari, BarcodeNumberPeriodLineAndExcelCounts) {
    struct Barkod {
        const char* girilen;
        const char* metin;
        const char* etiket;
    };
    // The printed number is the ten characters after the first two of the 13-digit code, which
    // leaves off the last one. For "1234567890128" that gives "3456789012". The label is that
    // number without its leading zeros, and surrounding spaces are trimmed first.
    const Barkod barkodlar[] = {
        {"42", "0000000042", "42"},            // completed to its EAN-13 code, then cut
        {"0000000000420", "0000000042", "42"}, // a scanned code is cut without completing
        {"1234567890128", "3456789012", "3456789012"},
        {" 7 ", "0000000007", "7"},
    };
    for (const Barkod& b : barkodlar) {
        const listeler::UyeBarkodNumarasi n = listeler::uyeBarkodundanNumara(QString::fromLatin1(b.girilen));
        EXPECT_EQ(n.metin, QString::fromLatin1(b.metin)) << b.girilen;
        EXPECT_EQ(n.etiket, QString::fromLatin1(b.etiket)) << b.girilen;
    }

    // Different start and end days give a range. The same day at midnight gives the date alone,
    // and a time other than midnight is added as hh:mm:ss. true gives a record count instead.
    EXPECT_EQ(listeler::donemEtiketi(false, QDateTime(QDate(2023, 9, 11), QTime(0, 0)), QDate(2024, 6, 14), 0),
              QStringLiteral("11.09.2023-14.06.2024 Tarihleri Arasında En Çok Kitap okuyanlar Listesi"));
    EXPECT_EQ(listeler::donemEtiketi(false, QDateTime(QDate(2024, 3, 15), QTime(0, 0)), QDate(2024, 3, 15), 0),
              QStringLiteral("15.03.2024 Tarihinde En Çok Kitap okuyanlar Listesi"));
    EXPECT_EQ(listeler::donemEtiketi(false, QDateTime(QDate(2024, 3, 15), QTime(10, 30)), QDate(2024, 3, 15), 0),
              QStringLiteral("15.03.2024 10:30:00 Tarihinde En Çok Kitap okuyanlar Listesi"));
    EXPECT_EQ(listeler::donemEtiketi(true, {}, {}, 7), QStringLiteral("7 Adet Kayıt Listelendi"));

    // Only kind 4 differs between the two counts (14 and 9). Each address ends at the column its
    // count reaches: j is the 10th letter, and kind 4's i is the 9th.
    const int gizli[] = {10, 10, 12, 11, 14};
    const int gorunen[] = {10, 10, 12, 11, 9};
    const char* adresler[] = {"a1:j1", "a1:j1", "a1:l1", "a1:k1", "a1:i1"};
    for (int t = 0; t < 5; ++t) {
        EXPECT_EQ(listeler::uyeKolonSayisi(t, false), gizli[t]);
        EXPECT_EQ(listeler::uyeKolonSayisi(t, true), gorunen[t]);
        EXPECT_EQ(listeler::uyeAdresleme(t), QString::fromLatin1(adresler[t]));
    }
    // Kind 3's title followed by the all-members note and the archive suffix.
    EXPECT_EQ(listeler::uyeGridBasligi(3, 0, 1), QStringLiteral("Borcu Olan Üyeler Listesi(Tüm Üyeler)-ARŞİV"));
}
