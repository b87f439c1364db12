// The book window's data work without the window: the counter rows, issuing and setting numbers, and the save
// of a title with its copies in one transaction.
#include "catalogue/kitapkaydi.h"
#include "catalogue/sirasayaclari.h"
#include "katalogortami.h"
#include "platform/db/dberror.h"

using namespace katalog;
using katalogtest::KatalogOrtami;

namespace {

class KitapKaydiTest : public KatalogOrtami {
protected:
    // Builds an add-mode form in which each code becomes a copy line with state and copy id both
    // zero, like a line typed by hand.
    KitapFormu yeniForm(const QString& barkod, const QString& adi, const QStringList& kodlar) {
        KitapFormu f;
        f.ekleniyor = true;
        f.barkod = barkod;
        f.adi = adi;
        f.kaydeden = core::kullaniciGorunen;
        for (const QString& k : kodlar)
            f.satirlar << KopyaSatiri{k, 0, 0};
        return f;
    }
    // The copies of a title: code -> (id, silindi, kayip, yipranmis).
    struct Kopya {
        int id;
        // gecici is set by geciciIsaretle; the tests below expect a save to either clear it or
        // delete the row.
        bool silindi, kayip, yipranmis, gecici;
    };
    // Opens its own connection and groups the copy rows by code, each list in id order, so two
    // copies that share a code stay apart.
    QMap<QString, QList<Kopya>> kopyalar(int kitapId) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select * from kodlist where kitapId=? order by id"), cn, db::CursorType::Keyset,
                db::LockType::Optimistic, {kitapId});
        QMap<QString, QList<Kopya>> m;
        while (!rs.eof()) {
            m[rs.value(QStringLiteral("kodnum")).toString()]
                << Kopya{rs.value(QStringLiteral("id")).toInt(), rs.value(QStringLiteral("silindi")).toBool(),
                         rs.value(QStringLiteral("kayip")).toBool(), rs.value(QStringLiteral("yipranmis")).toBool(),
                         rs.value(QStringLiteral("gecici")).toBool()};
            rs.moveNext();
        }
        return m;
    }
};

} // namespace

TEST_F(KitapKaydiTest, EmptyCounterTableGetsBothCountersOnceOnly) {
    // The table is emptied first; two hazirla calls must still leave exactly one row each for
    // counters 0 and 1, both at 0.
    calistir(QStringLiteral("delete from sira"));
    SiraSayaclari::hazirla();
    SiraSayaclari::hazirla();
    EXPECT_EQ(sutun(QStringLiteral("select elekodu from sira order by elekodu")), (QVariantList{0, 1}));
    EXPECT_EQ(SiraSayaclari::deger(0), 0);
    EXPECT_EQ(SiraSayaclari::deger(1), 0);
}

TEST_F(KitapKaydiTest, OldSingleCounterBecomesTheBookCounter) {
    calistir(QStringLiteral("drop table sira"));
    calistir(QStringLiteral("create table sira (sira long)"));
    calistir(QStringLiteral("insert into sira (sira) values (250)"));
    // The old table has a single sira column holding 250; hazirla turns that value into the book
    // counter and starts the inventory counter at 0, and a second call still leaves two rows.
    SiraSayaclari::hazirla();
    EXPECT_EQ(SiraSayaclari::deger(SiraSayaclari::kitapSayaci), 250);
    EXPECT_EQ(SiraSayaclari::deger(SiraSayaclari::demirbasSayaci), 0);
    SiraSayaclari::hazirla();
    EXPECT_EQ(sutun(QStringLiteral("select count(*) from sira")).value(0).toInt(), 2);
}

TEST_F(KitapKaydiTest, FirstFreeNumberSkipsTakenNumbersAndStoresOneLess) {
    sayaclariKur(10, 0);
    kitapEkle(QStringLiteral("0000000000011"), QStringLiteral("On bir"));
    kitapEkle(QStringLiteral("0000000000012"), QStringLiteral("On iki"));
    const int silinen = kitapEkle(QStringLiteral("0000000000013"), QStringLiteral("Silinmiş"));
    calistir(QStringLiteral("update kitap set silindi=true where id=?"), {silinen});
    // With the counter at 10 the search tries 11 and 12, both taken, then 13, whose title is
    // deleted and so does not hold the number; the counter is stored as 13 − 1 = 12.
    EXPECT_EQ(SiraSayaclari::ilkBosKitapNumarasi(), 13);
    EXPECT_EQ(sayac(0), 12);
}

TEST_F(KitapKaydiTest, SettingACounterReadsTheAnswer) {
    // The answer must be a whole number that differs from the current value 10; equal,
    // non-numeric, empty and decimal answers all give no value.
    EXPECT_EQ(SiraSayaclari::ayarCevabi(QStringLiteral("500"), 10), 500);
    EXPECT_FALSE(SiraSayaclari::ayarCevabi(QStringLiteral("10"), 10));
    EXPECT_FALSE(SiraSayaclari::ayarCevabi(QStringLiteral("abc"), 10));
    EXPECT_FALSE(SiraSayaclari::ayarCevabi(QString(), 10));
    EXPECT_FALSE(SiraSayaclari::ayarCevabi(QStringLiteral("12.5"), 10));
}

TEST_F(KitapKaydiTest, NewTitleIsStoredWithItsCopiesAndMovesOnlyTheCountersItsNumbersCameFrom) {
    sayaclariKur(7, 3);
    // The counters start at 7 and 3, and number 8 is the one after the book counter, which is set
    // to advance.
    KitapFormu f = yeniForm(QStringLiteral("0000000000008"), QStringLiteral("  Çalıkuşu  "), {"A1", "A2"});
    // This state is expected to store A2 as worn.
    f.satirlar[1].durum = 7;
    f.basim = QStringLiteral("1999x");
    f.sayfa = QStringLiteral("");
    f.fotokopi = true;
    f.sabit = true;
    f.kitapSayaciIlerlesin = true;
    const qint32 id = KitapKaydi::kaydet(f);
    // The name is saved trimmed, basim 1999x becomes 1999, an empty sayfa becomes 0, and adet
    // counts the two lines.
    EXPECT_EQ(tek(QStringLiteral("select adi from kitap where id=?"), {id}).toString(), QStringLiteral("Çalıkuşu"));
    EXPECT_EQ(tek(QStringLiteral("select basim from kitap where id=?"), {id}).toString(), QStringLiteral("1999"));
    EXPECT_EQ(tek(QStringLiteral("select sayfa from kitap where id=?"), {id}).toInt(), 0);
    EXPECT_EQ(tek(QStringLiteral("select adet from kitap where id=?"), {id}).toInt(), 2);
    EXPECT_EQ(tek(QStringLiteral("select olusturan from kitap where id=?"), {id}).toString(), core::kullaniciGorunen);
    EXPECT_EQ(tek(QStringLiteral("select kayittar from kitap where id=?"), {id}).toDate(), QDate(2024, 3, 15));
    // A new title starts outside the basket even when flags such as sabit are set.
    EXPECT_FALSE(tek(QStringLiteral("select isaretli from kitap where id=?"), {id}).toBool());
    const auto k = kopyalar(id);
    ASSERT_EQ(k.size(), 2);
    EXPECT_FALSE(k[QStringLiteral("A1")].first().yipranmis);
    EXPECT_TRUE(k[QStringLiteral("A2")].first().yipranmis);
    // The book counter moved from 7 to 8 because only kitapSayaciIlerlesin was set.
    EXPECT_EQ(sayac(0), 8);
    EXPECT_EQ(sayac(1), 3) << "a typed inventory number moves nothing";
}

TEST_F(KitapKaydiTest, AFailedSaveLeavesTitleCopiesAndCountersAsTheyWere) {
    sayaclariKur(7, 3);
    const int id = kitapEkle(QStringLiteral("0000000000001"), QStringLiteral("Eski"));
    const int b = kopyaEkle(id, QStringLiteral("B"));
    // B is marked for removal before the failing saves, so the second half can check that the mark
    // survives.
    KitapKaydi::geciciIsaretle(b);

    // A new title whose second copy code is longer than its column.
    KitapFormu yeni = yeniForm(QStringLiteral("0000000000008"), QStringLiteral("Yeni"), {"1", QString(60, u'x')});
    yeni.kitapSayaciIlerlesin = yeni.demirbasSayaciIlerlesin = true;
    // The 60-character second code makes the database throw DbError, and the whole save is undone:
    // one title, one copy and counters 7 and 3 remain, although both counters were set to advance.
    EXPECT_THROW(KitapKaydi::kaydet(yeni), db::DbError);
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kitap")).toInt(), 1);
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kodlist")).toInt(), 1);
    EXPECT_EQ(sayac(0), 7);
    EXPECT_EQ(sayac(1), 3);

    // An edit that removes B and adds a copy that cannot be stored.
    KitapFormu duzen = yeniForm(QStringLiteral("0000000000002"), QStringLiteral("Değişti"), {});
    duzen.ekleniyor = false;
    duzen.kno = id;
    // The form has no B line and one new line that cannot be stored, so the save would have to
    // delete B and insert the long code.
    duzen.satirlar << KopyaSatiri{QString(60, u'y'), durumYeni, 0};
    EXPECT_THROW(KitapKaydi::kaydet(duzen), db::DbError);
    // The title keeps its old name and number, so the title update is rolled back together with
    // the copy changes.
    EXPECT_EQ(tek(QStringLiteral("select adi from kitap where id=?"), {id}).toString(), QStringLiteral("Eski"));
    EXPECT_EQ(tek(QStringLiteral("select barkod from kitap where id=?"), {id}).toString(),
              QStringLiteral("0000000000001"));
    const auto k = kopyalar(id);
    EXPECT_FALSE(k[QStringLiteral("B")].first().silindi);
    EXPECT_TRUE(k[QStringLiteral("B")].first().gecici) << "the removal is still pending, not lost";
}

TEST_F(KitapKaydiTest, EditDeletesRemovedCopiesBringsBackRetypedOnesAndRewritesMarks) {
    const int id = kitapEkle(QStringLiteral("0000000000001"), QStringLiteral("Kitap"));
    const int a = kopyaEkle(id, QStringLiteral("A"));
    const int b = kopyaEkle(id, QStringLiteral("B"), false, false, true);
    const int c = kopyaEkle(id, QStringLiteral("C"), false, true);
    calistir(QStringLiteral("update kitap set isaretli=true where id=?"), {id});
    // A and B are marked for removal; C is unmarked and is matched by its line's id c.
    KitapKaydi::geciciIsaretle(a);
    KitapKaydi::geciciIsaretle(b);

    KitapFormu f = yeniForm(QStringLiteral("0000000000001"), QStringLiteral("Kitap"), {});
    f.ekleniyor = false;
    f.kno = id;
    // B is typed again as B(Y) with copy id 0, and D is a new copy.
    f.satirlar = {KopyaSatiri{QStringLiteral("C"), 0, c}, KopyaSatiri{QStringLiteral("B(Y)"), 9, 0},
                  KopyaSatiri{QStringLiteral("D"), 2, 0}};
    KitapKaydi::kaydet(f);
    const auto k = kopyalar(id);
    ASSERT_EQ(k.size(), 4);
    // A is marked and has no line, so it is deleted, and its silen is set to the saving user.
    EXPECT_TRUE(k[QStringLiteral("A")].first().silindi);
    EXPECT_EQ(k[QStringLiteral("B")].size(), 1) << "B keeps its row";
    EXPECT_EQ(k[QStringLiteral("B")].first().id, b);
    EXPECT_FALSE(k[QStringLiteral("B")].first().silindi);
    EXPECT_FALSE(k[QStringLiteral("B")].first().gecici);
    EXPECT_TRUE(k[QStringLiteral("B")].first().yipranmis) << "typed in again as worn";
    EXPECT_FALSE(k[QStringLiteral("C")].first().kayip) << "the line no longer marks it lost";
    EXPECT_FALSE(k[QStringLiteral("D")].first().silindi);
    EXPECT_EQ(tek(QStringLiteral("select silen from kodlist where id=?"), {a}).toString(), core::kullaniciGorunen);
    // adet counts the three lines C, B and D; deleted A is not included.
    EXPECT_EQ(tek(QStringLiteral("select adet from kitap where id=?"), {id}).toInt(), 3);
    EXPECT_TRUE(tek(QStringLiteral("select isaretli from kitap where id=?"), {id}).toBool())
        << "an edit never takes a title out of the basket";
}

TEST_F(KitapKaydiTest, TwoCopiesWithOneCodeAreMarkedAndRemovedOneByOne) {
    const int id = kitapEkle(QStringLiteral("0000000000001"), QStringLiteral("Kitap"));
    const int x1 = kopyaEkle(id, QStringLiteral("X"));
    const int x2 = kopyaEkle(id, QStringLiteral("X"));
    KitapKaydi::geciciIsaretle(x1);
    KitapFormu f = yeniForm(QStringLiteral("0000000000001"), QStringLiteral("Kitap"), {});
    f.ekleniyor = false;
    f.kno = id;
    // The only line points to x2 by id, so x1, which is marked and unmatched, is deleted although
    // it has the same code X.
    f.satirlar = {KopyaSatiri{QStringLiteral("X(K)"), 5, x2}};
    KitapKaydi::kaydet(f);
    EXPECT_TRUE(tek(QStringLiteral("select silindi from kodlist where id=?"), {x1}).toBool());
    EXPECT_FALSE(tek(QStringLiteral("select silindi from kodlist where id=?"), {x2}).toBool());
    // x2 stays and is marked lost through the X(K) line.
    EXPECT_TRUE(tek(QStringLiteral("select kayip from kodlist where id=?"), {x2}).toBool());
}

TEST_F(KitapKaydiTest, LookupsIgnoreDeletedTitlesAndTheOpenOne) {
    const int a = kitapEkle(QStringLiteral("0000000000005"), QStringLiteral("Ölü Ozanlar"));
    const int b = kitapEkle(QStringLiteral("0000000000006"), QStringLiteral("Silinen"));
    calistir(QStringLiteral("update kitap set silindi=true, yazari='Yaşar' where id=?"), {b});
    calistir(QStringLiteral("update kitap set yazari='Yakup', turu='Roman' where id=?"), {a});
    // The owner's id is returned, or 0 when the owner is the title passed in as open or is
    // deleted.
    EXPECT_EQ(KitapKaydi::barkodSahibi(QStringLiteral("0000000000005"), 0), a);
    EXPECT_EQ(KitapKaydi::barkodSahibi(QStringLiteral("0000000000005"), a), 0);
    EXPECT_EQ(KitapKaydi::barkodSahibi(QStringLiteral("0000000000006"), 0), 0);
    // The name match ignores case, the Turkish capital Ö included.
    EXPECT_EQ(KitapKaydi::ayniAdliKitap(QStringLiteral("ölü ozanlar"), 0), a);
    // Completion matches the start of yazari regardless of case and skips Yaşar, whose title is
    // deleted.
    EXPECT_EQ(KitapKaydi::tamamlama(QStringLiteral("yazari"), QStringLiteral("ya")), QStringList{"Yakup"});
    // % is taken literally and not as a wildcard, so it matches no name.
    EXPECT_EQ(KitapKaydi::tamamlama(QStringLiteral("adi"), QStringLiteral("%")), QStringList{});
    EXPECT_EQ(KitapKaydi::ayriDegerler(QStringLiteral("turu")), QStringList{"Roman"});
    // Only the one live title is counted.
    EXPECT_EQ(KitapKaydi::kitapSayisi(), 1);
}
