// The top readers' statement against the statement it replaced, which joined every loan to its copy, title and
// member and grouped by the member's columns: the same rows, counts, page sums and order for every period, book-type
// and class condition, status filter, search and sort entry, on a generated library with titles without pages,
// deleted and removed copies and titles, removed, deleted and archived members, and members sharing a number.
#include "core/adoveri.h"
#include "lists/uyelistesorgulari.h"
#include "platform/db/connection.h"
#include "support/sorguplani.h"
#include "uyelisteortami.h"

#include <QRandomGenerator>
#include <QRegularExpression>

using namespace uyelistetest;
using listeler::Sorgu;
using listeler::UyeListeKriteri;

namespace {

// The statement as it was: the four tables joined, grouped by the member's columns; the order on the aggregates.
Sorgu eskiOkuyanlarSorgusu(const UyeListeKriteri& k, bool filtrevar) {
    Sorgu s;
    s << QStringLiteral("SELECT ")
      << QStringLiteral(" uye.id, uye.numara, uye.ad, uye.soyadi,iif(uye.bayan,'Bayan','Erkek') as cinsiyet, "
                        "uye.sinif, format(uye.bitis,'dd.mm.yyyy') as bitisTar, iif(uye.vip,'Evet','Hayır') as "
                        "vipUye,iif(uye.aktif,'Açık','Kapalı') as aktifUye,iif(bloke,'Evet','Hayır') as "
                        "blokeUye, Count(odunc.kodlistId) AS kitapsay, Sum(kitap.sayfa) AS toplamsayfa,arsiv ")
      << QStringLiteral("FROM uye INNER JOIN (kitap INNER JOIN (kodlist INNER JOIN odunc ON kodlist.id = "
                        "odunc.kodlistId) ON kitap.id = kodlist.kitapId) ON uye.id = odunc.uyeId ")
      << QStringLiteral("where geldi=true ") << listeler::tSql(k) << listeler::turSql(k);
    // The search and status filters join only the grouped print (filtrevar); the screen statement
    // leaves them out.
    if (filtrevar) {
        if (listeler::aramaVar(k)) {
            s << QStringLiteral(" and ") << QStringLiteral("uye.") + listeler::uyeAramaAlani(k.aramaYeri)
              << QStringLiteral(" like ");
            s.deger(listeler::uyeAramaDeseni(k)) << QStringLiteral(" ");
        }
        const QString durum = listeler::uyeFiltreAl(k, true);
        if (!durum.isEmpty()) s << QStringLiteral(" and ") << durum;
    }
    // A loan counts when it was lent on or after the start and returned on or before the end. A
    // loan with a Null return date fails the comparison and drops out, which the generated library
    // exercises by clearing some return dates.
    if (k.donemVar) {
        s << QStringLiteral(" and (((odunc.verilis) >=");
        s.deger(k.baslangic) << QStringLiteral(") And ((odunc.alinma) <=");
        s.deger(k.bitis) << QStringLiteral(")) ");
    }
    s << QStringLiteral(" GROUP BY ")
      << QStringLiteral(" uye.id, uye.numara, uye.ad, uye.soyadi,iif(uye.bayan,'Bayan','Erkek'), uye.sinif, "
                        "format(uye.bitis,'dd.mm.yyyy'), iif(uye.vip,'Evet','Hayır'),iif(uye.aktif,'Açık',"
                        "'Kapalı'),iif(uye.bloke,'Evet','Hayır') ,arsiv");
    s << QStringLiteral(" order by ");
    const QString yon = k.azalan ? QStringLiteral(" Desc,") : QStringLiteral(" Asc,");
    // olcu 0 orders first by the loan count, 1 by the page sum, and -1 by neither.
    if (k.olcu == 0) s << QStringLiteral("Count(odunc.kodlistId) ") << yon;
    if (k.olcu == 1) s << QStringLiteral(" Sum(kitap.sayfa) ") << yon;
    s << (k.siralamaAlani.isEmpty() ? QStringLiteral(" uye.numara,uye.sinif")
                                    : listeler::uyeSiralamaIfadesi(k.siralamaAlani));
    // A class search sorted by the fourth entry adds the member number after it. The second test
    // builds exactly this with aramaYeri 3 and siralamaSirasi 3.
    if (k.aramaYeri == 3 && k.siralamaSirasi == 3) s << QStringLiteral(", uye.numara ");
    // The direction word lands only on the last column. For example, olcu 0 descending with no
    // sort entry gives "Count(odunc.kodlistId)  Desc, uye.numara,uye.sinif desc", so uye.numara
    // stays ascending.
    s << (k.azalan ? QStringLiteral(" desc") : QStringLiteral(" Asc"));
    return s;
}

// The rows of a statement, each a map of its columns, with the column names in their order.
struct Sonuc {
    QStringList kolonlar;
    QList<QVariantList> satirlar;
};
// Runs the statement with its parameters and copies every value by position, so two results can be
// compared column by column.
Sonuc oku(const Sorgu& s) {
    core::AdoVeri ado;
    core::adoBaglan(ado, s.sql, s.parametreler);
    db::Recordset& rs = ado.recordset();
    Sonuc sonuc;
    for (int i = 0; i < rs.fieldCount(); ++i)
        sonuc.kolonlar << rs.field(i).name;
    for (int r = 0; r < rs.recordCount(); ++r) {
        QVariantList satir;
        for (int i = 0; i < rs.fieldCount(); ++i)
            satir << rs.valueAt(r, i);
        sonuc.satirlar << satir;
    }
    return sonuc;
}

class EnFazlaOkuyanlar : public UyeListeTesti {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(UyeListeTesti::SetUp());
        // The generated library is built afresh for each test, after the base fixture's SetUp.
        uretilmisKutuphane();
    }

    // 40 members, 16 titles, 40 copies and 600 loans from a fixed seed; then some rows are removed. One transaction
    // on the file's one connection holds every write.
    void uretilmisKutuphane() {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Transaction tx(cn);
        // A fixed seed gives the same library, and so the same rows, on every run. zar(n) draws
        // from 0 to n-1.
        QRandomGenerator r(20240315);
        auto zar = [&](int n) { return int(r.bounded(n)); };
        // Both an empty class and a Null class are drawn, so both kinds of missing class meet the
        // class condition.
        const QVariant siniflar[] = {QStringLiteral("9-A"), QStringLiteral("9-B"), QStringLiteral("10'A"),
                                     QStringLiteral(""), QVariant()};
        // Dotted, dotless and lower-case first letters give the "i" search of the second test
        // names to tell apart.
        const char* const adlar[] = {"Ayşe", "ali", "Ömer", "İpek", "Irmak", "Çağla"};
        for (int i = 0; i < 40; ++i) {
            Uye u{};
            // 40 members draw from 30 numbers, so at least ten of them reuse a number already
            // drawn.
            const QByteArray numara = QByteArray::number(100 + zar(30)); // some members share a number
            u.numara = numara.constData();
            u.ad = adlar[zar(6)];
            u.soyadi = adlar[zar(6)];
            u.sinif = siniflar[zar(5)];
            u.bayan = zar(2);
            u.vip = zar(4) == 0;
            u.aktif = zar(5) != 0;
            u.bloke = zar(6) == 0;
            u.arsiv = zar(6) == 0;
            u.silindi = zar(10) == 0;
            u.bitis = QDate(2024, 1, 1).addDays(zar(400));
            uyeler << uyeKaydet(u);
        }
        const char* const turler[] = {"Roman", "Öykü", "Şiir", "Deneme"};
        QList<int> kitaplar;
        for (int i = 0; i < 16; ++i) {
            const QByteArray barkod = QByteArray::number(1000000000000LL + i);
            Kitap kt{barkod.constData(), "Kitap"};
            kt.turu = turler[zar(4)];
            kt.silindi = zar(5) == 0;
            const int id = kitapEkle(kt);
            // About a quarter of the titles get no page count, so the page sums meet Null values.
            // The rest get 40 to 539 pages.
            calistir(QStringLiteral("update kitap set sayfa=? where id=?"),
                     {zar(4) == 0 ? QVariant() : QVariant(40 + zar(500)), id});
            kitaplar << id;
        }
        // One title also loses its type, so the type condition meets a Null.
        calistir(QStringLiteral("update kitap set turu=Null where id=?"), {kitaplar[3]});
        QList<int> kopyalar;
        for (int i = 0; i < 40; ++i) {
            // Each copy goes to a random title, and about one in six is marked deleted.
            const int id = kopyaEkle(kitaplar[zar(16)], QString::number(i));
            if (zar(6) == 0) calistir(QStringLiteral("update kodlist set silindi=true where id=?"), {id});
            kopyalar << id;
        }
        for (int i = 0; i < 600; ++i) {
            // Lend dates fall in the 900 days from 1 January 2022, reaching into all four periods.
            // The due date is always 15 days later.
            const QDate verilis = QDate(2022, 1, 1).addDays(zar(900));
            // About one in eight loans comes back after zero days; the rest come back 0 to 39 days
            // after lending.
            const int kalis = zar(8) == 0 ? 0 : zar(40); // some come back the same day
            // About four loans in five are returned, and only those pass geldi=true.
            const bool geldi = zar(5) != 0;
            const int id = oduncEkle(kopyalar[zar(40)], uyeler[zar(40)], verilis, verilis.addDays(15),
                                     geldi ? verilis.addDays(kalis) : QDate());
            // About one returned loan in sixty loses its return date, which the period condition
            // must drop.
            if (geldi && zar(60) == 0) calistir(QStringLiteral("update odunc set alinma=Null where id=?"), {id});
        }
        // Rows gone from the tables (a purge): their loans belong to no member, copy or title.
        for (int i : {2, 17})
            calistir(QStringLiteral("delete from uye where id=?"), {uyeler[i]});
        // The inner joins of both statements drop loans whose title or copy is gone, as well as
        // those of the two removed members.
        for (int i : {5, 11})
            calistir(QStringLiteral("delete from kitap where id=?"), {kitaplar[i]});
        for (int i : {0, 8, 23})
            calistir(QStringLiteral("delete from kodlist where id=?"), {kopyalar[i]});
        tx.commit();
    }

    // Both statements give the same columns and the same rows, value for value, in the same order.
    static void ayni(const UyeListeKriteri& k, bool filtrevar, const std::string& ad) {
        // Columns are compared first, then row counts, then every value. The first difference
        // stops the test and names the case, row and column.
        const Sonuc eski = oku(eskiOkuyanlarSorgusu(k, filtrevar));
        const Sonuc yeni = oku(listeler::uyeListeSorgusu(k, filtrevar));
        ASSERT_EQ(yeni.kolonlar, eski.kolonlar) << ad;
        ASSERT_EQ(yeni.satirlar.size(), eski.satirlar.size()) << ad;
        for (int r = 0; r < eski.satirlar.size(); ++r)
            for (int i = 0; i < eski.kolonlar.size(); ++i) {
                const QVariant& e = eski.satirlar[r][i];
                const QVariant& y = yeni.satirlar[r][i];
                // Two values match when both are Null, or neither is and their text is equal. So a
                // count read as another number type that prints the same still matches.
                ASSERT_TRUE(e.isNull() == y.isNull() && e.toString() == y.toString())
                    << ad << ": row " << r << ", " << eski.kolonlar[i].toStdString() << " was "
                    << (e.isNull() ? "Null" : e.toString().toStdString()) << ", now "
                    << (y.isNull() ? "Null" : y.toString().toStdString());
            }
    }

    // Ids of the 40 generated members in draw order. Loans pick from it, and the purge removes
    // entries 2 and 17.
    QList<int> uyeler;
};

struct Donem {
    const char* ad;
    bool var;
    QDate bas, son;
};
// The working period equals the fixture's settings 10 and 11. The month and year fall within the
// generated lend dates.
const Donem donemler[] = {{"Tüm Kayıtları", false, {}, {}},
                          {"working period", true, QDate(2023, 9, 11), QDate(2024, 6, 14)},
                          {"a month", true, QDate(2023, 2, 1), QDate(2023, 2, 28)},
                          {"a year", true, QDate(2022, 1, 1), QDate(2022, 12, 31)}};

UyeListeKriteri okuyanKriteri(const Donem& d) {
    UyeListeKriteri k;
    k.tur = listeler::EnFazlaOkuyanlar;
    k.donemVar = d.var;
    k.baslangic = d.bas;
    k.bitis = d.son;
    return k;
}

// The sort entries of the top readers' grid (cmbAlan), none chosen first.
const char* const alanlar[] = {"",         "numara",   "ad",      "soyadi",   "cinsiyet", "sinif",
                               "bitisTar", "vipUye",   "aktifUye", "blokeUye", "kitapsay", "toplamsayfa"};

// One tick per book type, in the order Roman, Öykü, Şiir, Deneme.
QVector<listeler::TurSecimi> turSecimi(bool roman, bool oyku, bool siir, bool deneme) {
    return {{QStringLiteral("Roman"), roman}, {QStringLiteral("Öykü"), oyku}, {QStringLiteral("Şiir"), siir},
            {QStringLiteral("Deneme"), deneme}};
}

} // namespace

TEST_F(EnFazlaOkuyanlar, EveryPeriodBookTypeAndSortGivesTheRowsOfTheFormerStatement) {
    // The choices are all types, Roman and Şiir only, and Öykü only.
    const QVector<listeler::TurSecimi> turSecimleri[] = {turSecimi(true, true, true, true),
                                                        turSecimi(true, false, true, false),
                                                        turSecimi(false, true, false, false)};
    int bos = 0;
    // 4 periods × 3 type choices × 12 sort entries × 3 measures × 2 directions make 864
    // comparisons.
    for (const Donem& d : donemler)
        for (const auto& turler : turSecimleri)
            for (int a = 0; a < int(std::size(alanlar)); ++a)
                for (int olcu = -1; olcu <= 1; ++olcu)
                    for (bool azalan : {false, true}) {
                        UyeListeKriteri k = okuyanKriteri(d);
                        k.kitapTurleri = turler;
                        k.siralamaAlani = QString::fromLatin1(alanlar[a]);
                        // The sort position is the entry's index less one. No entry gives -1,
                        // "numara" gives 0 and "cinsiyet" gives 3, the value the class search case
                        // uses.
                        k.siralamaSirasi = a - 1;
                        k.olcu = olcu;
                        k.azalan = azalan;
                        const std::string ad = std::string(d.ad) + ", " + listeler::turFiltreBilgisi(k).toStdString() +
                                               ", sort " + alanlar[a] + ", measure " + std::to_string(olcu) +
                                               (azalan ? " desc" : " asc");
                        ASSERT_NO_FATAL_FAILURE(ayni(k, false, ad));
                        // A case with fewer than two rows would pass under any order. Such cases
                        // are counted here and must not occur.
                        if (oku(listeler::uyeListeSorgusu(k, false)).satirlar.size() < 2) ++bos;
                    }
    EXPECT_EQ(bos, 0) << "every case lists rows to order";
}

TEST_F(EnFazlaOkuyanlar, ClassesStatusFiltersAndSearchOfTheGroupedPrintGiveTheSameRows) {
    // The empty QString is ticked alongside 9-A and 10'A, while 9-B is left unticked.
    QVector<listeler::SinifSecimi> siniflar = {{QStringLiteral("9-A"), true}, {QStringLiteral("9-B"), false},
                                              {QStringLiteral("10'A"), true}, {QString(), true}};
    struct Durum {
        const char* ad;
        std::function<void(UyeListeKriteri&)> kur;
    };
    const Durum durumlar[] = {
        {"default status", [](UyeListeKriteri&) {}},
        {"classes with Sınıf Yok", [&](UyeListeKriteri& k) { k.siniflar = siniflar; }},
        {"archive only, women", [](UyeListeKriteri& k) { k.arsiv = 1; k.cinsiyet = 2; }},
        {"every record, VIP, open, not blocked",
         [](UyeListeKriteri& k) { k.arsiv = 2; k.vip = 1; k.uyeDurum = 1; k.bloke = 2; }},
        {"every record, normal, closed, blocked, men",
         [](UyeListeKriteri& k) { k.arsiv = 2; k.vip = 2; k.uyeDurum = 2; k.bloke = 1; k.cinsiyet = 1; }},
        {"name begins with a dotted capital",
         [](UyeListeKriteri& k) { k.aramaMetni = k.aramaEtiketi = QStringLiteral("i"); }},
        {"class search sorted by the fourth column, classes ticked",
         [&](UyeListeKriteri& k) {
             k.siniflar = siniflar;
             k.aramaYeri = 3;
             k.aramaOlcutu = 1;
             k.aramaMetni = k.aramaEtiketi = QStringLiteral("A");
             k.siralamaAlani = QStringLiteral("cinsiyet");
             k.siralamaSirasi = 3;
         }},
    };
    // 7 cases × 2 periods × 3 measures × screen and grouped print make 84 comparisons. Descending
    // order goes only with the page-sum measure.
    for (const Durum& d : durumlar)
        for (const Donem& p : {donemler[0], donemler[1]})
            for (int olcu = -1; olcu <= 1; ++olcu) {
                UyeListeKriteri k = okuyanKriteri(p);
                k.olcu = olcu;
                k.azalan = olcu == 1;
                // d.kur runs after the period, measure and direction are set, so its conditions
                // are added on top of them.
                d.kur(k);
                for (bool filtrevar : {false, true}) {
                    const std::string ad = std::string(d.ad) + ", " + p.ad + ", measure " + std::to_string(olcu) +
                                           (filtrevar ? ", grouped print" : ", screen");
                    ASSERT_NO_FATAL_FAILURE(ayni(k, filtrevar, ad));
                }
            }
}

// The loans are read per copy from the copy-and-lend-date index alone, each copy and title once, never a loan row
// or a copy looked up per loan.
TEST_F(EnFazlaOkuyanlar, LoansAreReadPerCopyFromTheIndex) {
    for (const Donem& d : donemler)
        for (bool turlu : {false, true}) {
            UyeListeKriteri k = okuyanKriteri(d);
            // turlu false ticks all four types; true ticks only Roman and Şiir. The plan is
            // therefore checked for the full choice and for a partial one.
            k.kitapTurleri = turSecimi(true, !turlu, true, !turlu);
            k.olcu = 0;
            // The plan must search odunc by copy through the covering ixOduncKodlistVerilis index.
            // It must never scan odunc, in either wording of a scan, and never look kodlist up by
            // its primary key.
            const QString hepsi = testdestek::sorguPlani(listeler::uyeListeSorgusu(k, false).sql);
            EXPECT_TRUE(hepsi.contains(QStringLiteral("SEARCH odunc USING COVERING INDEX ixOduncKodlistVerilis (kodlistId=?")))
                << d.ad << "\n" << hepsi.toStdString();
            EXPECT_FALSE(hepsi.contains(QRegularExpression(QStringLiteral("SCAN (TABLE )?odunc\\b"))))
                << d.ad << "\n" << hepsi.toStdString();
            EXPECT_FALSE(hepsi.contains(QStringLiteral("SEARCH kodlist USING INTEGER PRIMARY KEY")))
                << d.ad << "\n" << hepsi.toStdString();
        }
}
