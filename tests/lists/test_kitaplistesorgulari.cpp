// The book list queries on the small library: the rows of each list type and of each criterion, the order, the
// basket statement and the grouped print's parent and child rows.
#include "kitaplisteortami.h"
#include "lists/kitaplistesorgulari.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

using namespace listeler;

namespace {

// Every test here starts from the small library, which SetUp loads after the base fixture. The
// helpers run a query's Sorgu and hand back either its rows or its column names, so each test
// compares plain lists.
class KitapListeSorgulari : public kitaplistetest::KitapListeTesti {
protected:
    void SetUp() override {
        // ASSERT_NO_FATAL_FAILURE stops SetUp when the base setup fails fatally, so kutuphane()
        // never fills a fixture that was not prepared.
        ASSERT_NO_FATAL_FAILURE(KitapListeTesti::SetUp());
        kutuphane();
    }
    // Builds the criterion that cases then adjust. The period is switched on with the fixture's
    // dates, and three class entries are ticked in a fixed order: "9-A", "10'A" with an
    // apostrophe, and a null entry. Cases untick entries by index 0, 1 and 2, so changing this
    // order changes what every class case tests.
    KitapListeKriteri kriter(int tip) const {
        KitapListeKriteri k;
        k.tip = tip;
        k.bugun = kitaplistetest::bugun();
        k.donemVar = true;
        k.baslangic = m_ayarlar.baslangic;
        k.bitis = m_ayarlar.bitis;
        k.siniflar = {{QStringLiteral("9-A"), true}, {QStringLiteral("10'A"), true}, {QVariant(), true}};
        return k;
    }
    // A column of every row of the query.
    static QVariantList sutunu(const Sorgu& s, const QString& alan = QStringLiteral("id")) {
        // The ids come back in the query's own order, so the comparisons also check each list's
        // ORDER BY.
        QVariantList sonuc;
        for (const QVariantMap& satir : satirlar(s.sql, s.parametreler))
            sonuc << satir.value(alan);
        return sonuc;
    }
    // Opens its own connection and a read-only keyset recordset, then reads the field names in
    // select order. A select list with reordered columns therefore fails the joined-string
    // comparison, even when it has the same columns.
    static QStringList alanlar(const Sorgu& s) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(s.sql, cn, db::CursorType::Keyset, db::LockType::ReadOnly, s.parametreler);
        QStringList adlar;
        for (int i = 0; i < rs.fieldCount(); ++i)
            adlar << rs.field(i).name;
        return adlar;
    }
};

} // namespace

TEST_F(KitapListeSorgulari, EachListTypeGivesItsRowsAndColumns) {
    struct Durum {
        int tip;
        QVariantList idler;
        const char* alanlar;
    };
    // The expected ids follow query order. The lost list holds only kCab, the worn list only kAbc,
    // and the deleted list only kSilik, which no other type shows.
    const QList<Durum> durumlar = {
        {TumKitaplar, {kAb, kAbc, kCab}, "id,barkod,adi,yazari,demirbas,yayinevi,dolap,turu,basim,adet,sayfa,isaretli"},
        {GecikenKitaplar, {kAb, kCab}, "id,barkod,adi,dolap,verilis,gelecek,gecikme,kodnum,sinif,numara,isim,isaretli"},
        {OkunmusKitaplar, {kAb}, "id,barkod,adi,turu,yazari,sayfa,verilis,gelecek,kodnum,sinif,numara,isim,gecikme"},
        {EnFazlaOkunan, {kAb, kAbc, kCab}, "id,barkod,adi,yazari,yayinevi,dolap,turu,okunma,isaretli"},
        {IadeEdilmemis, {kAb, kAbc, kCab}, "id,barkod,adi,yazari,verilis,gelecek,gecikme,kodnum,sinif,numara,isim"},
        {KayipKitaplar, {kCab}, "id,barkod,kodnum,adi,yazari,turu,dolap,yayinevi,isaretli"},
        {YipranmisKitaplar, {kAbc}, "id,barkod,kodnum,adi,yazari,turu,dolap,yayinevi,isaretli"},
        {SilinenKitaplar, {kSilik}, "id,barkod,adi,yazari,yayinevi,dolap,turu,basim,adet,isaretli"},
        {IsbnListesi, {kAb, kAbc, kCab}, "id,isbn,adi,yazari,yayinevi,dolap,turu,basim,adet,isaretli"},
        {KayitTarihleri, {kAb, kAbc, kCab}, "id,barkod,adi,yazari,demirbas,yayinevi,dolap,turu,kayittar,adet,isaretli"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tip);
        // The second argument is false, which is the on-screen form; the search test applies any
        // search text to this form afterwards as a recordset filter.
        const Sorgu s = sqlCmd(kriter(d.tip), false);
        EXPECT_EQ(sutunu(s), d.idler);
        EXPECT_EQ(alanlar(s).join(u','), QString::fromLatin1(d.alanlar));
    }
    // The computed columns.
    const QList<QVariantMap> geciken = satirlar(sqlCmd(kriter(GecikenKitaplar), false).sql,
                                                sqlCmd(kriter(GecikenKitaplar), false).parametreler);
    // Two overdue rows come back, kAb first. Its gecikme is 5 and isim holds the member's full
    // name, "Ayşe Yılmaz".
    ASSERT_EQ(geciken.size(), 2);
    EXPECT_EQ(geciken[0].value(QStringLiteral("gecikme")).toInt(), 5);
    EXPECT_EQ(geciken[0].value(QStringLiteral("isim")).toString(), QStringLiteral("Ayşe Yılmaz"));
    const Sorgu okunma = sqlCmd(kriter(EnFazlaOkunan), false);
    // kAb was lent twice and the others once, so okunma reads 2, 1, 1 in the default order.
    EXPECT_EQ(sutunu(okunma, QStringLiteral("okunma")), (QVariantList{2, 1, 1}));
}

TEST_F(KitapListeSorgulari, PeriodClassFlagAndBoundCriteria) {
    struct Durum {
        const char* ad;
        std::function<void(KitapListeKriteri&)> ayar;
        QVariantList idler;
    };
    // Each case name starts with its list type number. "2 all records" shows kAb twice, one row
    // per loan; narrowing the period to 2022-01-03 keeps only the old loan. With no class ticked,
    // no class condition applies and all three titles return. The lendable, photocopy and VIP
    // flags combine, so "not lendable and VIP" matches nothing. Bound 1 keeps the titles read once
    // and drops kAb, read twice. "1,9" acts as 1, while 0, text and an unticked bound leave all
    // three.
    const QList<Durum> durumlar = {
        {"2 all records", [](auto& k) { k.tip = OkunmusKitaplar; k.donemVar = false; }, {kAb, kAb}},
        {"2 period of the old loan",
         [](auto& k) { k.tip = OkunmusKitaplar; k.baslangic = QDate(2022, 1, 3); k.bitis = QDate(2022, 1, 3); },
         {kAb}},
        {"3 all records", [](auto& k) { k.tip = EnFazlaOkunan; k.donemVar = false; }, {kAb, kAbc, kCab}},
        {"9 today", [](auto& k) { k.tip = KayitTarihleri; k.baslangic = k.bitis = k.bugun; }, {kAb, kAbc}},
        {"9 all records", [](auto& k) { k.tip = KayitTarihleri; k.donemVar = false; }, {kAb, kAbc, kCab}},
        {"1 class 9-A", [](auto& k) { k.tip = GecikenKitaplar; k.siniflar[1].isaretli = k.siniflar[2].isaretli = false; },
         {kAb}},
        {"1 --YOK-- ticked alone", [](auto& k) { k.tip = GecikenKitaplar; k.siniflar[0].isaretli = k.siniflar[1].isaretli = false; },
         {kCab}},
        {"4 class with an apostrophe", [](auto& k) { k.tip = IadeEdilmemis; k.siniflar[0].isaretli = k.siniflar[2].isaretli = false; },
         {kAbc}},
        {"4 apostrophe and --YOK--", [](auto& k) { k.tip = IadeEdilmemis; k.siniflar[0].isaretli = false; },
         {kAbc, kCab}},
        {"4 no class ticked", [](auto& k) { k.tip = IadeEdilmemis; for (auto& s : k.siniflar) s.isaretli = false; },
         {kAb, kAbc, kCab}},
        {"0 not lendable", [](auto& k) { k.odunc = true; }, {kAb}},
        {"0 photocopy and VIP", [](auto& k) { k.fotokopi = k.vip = true; }, {kAbc}},
        {"0 not lendable and VIP", [](auto& k) { k.odunc = k.vip = true; }, {}},
        {"3 bound 1", [](auto& k) { k.tip = EnFazlaOkunan; k.sinirVar = true; k.sinirMetni = QStringLiteral("1"); }, {kAbc, kCab}},
        {"3 bound 1,9 is 1", [](auto& k) { k.tip = EnFazlaOkunan; k.sinirVar = true; k.sinirMetni = QStringLiteral("1,9"); }, {kAbc, kCab}},
        {"3 bound 0", [](auto& k) { k.tip = EnFazlaOkunan; k.sinirVar = true; k.sinirMetni = QStringLiteral("0"); }, {kAb, kAbc, kCab}},
        {"3 bound unticked", [](auto& k) { k.tip = EnFazlaOkunan; k.sinirMetni = QStringLiteral("1"); }, {kAb, kAbc, kCab}},
        {"3 bound text", [](auto& k) { k.tip = EnFazlaOkunan; k.sinirVar = true; k.sinirMetni = QStringLiteral("x5"); }, {kAb, kAbc, kCab}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each case starts from a fresh all-books criterion, so a lambda only sets what differs
        // from it, including the list type.
        KitapListeKriteri k = kriter(TumKitaplar);
        d.ayar(k);
        EXPECT_EQ(sutunu(sqlCmd(k, false)), d.idler);
    }
    // The class texts and the bound are values, never text of the statement.
    KitapListeKriteri k = kriter(GecikenKitaplar);
    // Unticking 9-A leaves "10'A" ticked, so its text would appear in the SQL if it were spliced
    // in rather than passed as a parameter.
    k.siniflar[0].isaretli = false;
    EXPECT_FALSE(sqlCmd(k, false).sql.contains(QStringLiteral("10'A")));
}

TEST_F(KitapListeSorgulari, SearchModesAsFilterAndAsBoundCondition) {
    struct Durum {
        int olcut;
        const char* metin;
        QVariantList idler;
    };
    // Criterion 0 with "ab" gives kAb and kAbc, criterion 1 gives all three, and criterion 2 gives
    // kAb alone. An apostrophe in the text changes nothing under criterion 1. "%" under criterion
    // 2 returns no rows, so the percent sign does not match everything.
    const QList<Durum> durumlar = {
        {0, "ab", {kAb, kAbc}}, {1, "ab", {kAb, kAbc, kCab}}, {2, "ab", {kAb}}, {1, "a'b", {kAb, kAbc, kCab}},
        {2, "%", {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.metin) + " " + std::to_string(d.olcut));
        KitapListeKriteri k = kriter(TumKitaplar);
        k.aramaMetni = QString::fromUtf8(d.metin);
        k.aramaOlcutu = d.olcut;
        // On screen: the query's rows narrowed by the recordset filter.
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        const Sorgu s = sqlCmd(k, false);
        // This is the screen path: the unsearched query is opened first, and filtre(k) then
        // narrows it as a recordset filter.
        rs.open(s.sql, cn, db::CursorType::Keyset, db::LockType::ReadOnly, s.parametreler);
        rs.setFilter(filtre(k));
        QVariantList ekranda;
        for (; !rs.eof(); rs.moveNext())
            ekranda << rs.value(QStringLiteral("id"));
        EXPECT_EQ(ekranda, d.idler);
        // In a statement: the same rows through a bound pattern.
        EXPECT_EQ(sutunu(sqlCmd(k, true)), d.idler);
    }
    // The search field of each entry, and the member's class in the loan lists.
    EXPECT_EQ(aramaAlani(TumKitaplar, 2), QStringLiteral("turu"));
    EXPECT_EQ(aramaAlani(OkunmusKitaplar, 2), QStringLiteral("sinif"));
    EXPECT_FALSE(aramaAlaniVar(GecikenKitaplar, 1));
    EXPECT_FALSE(aramaAlaniVar(IadeEdilmemis, 3));
    EXPECT_TRUE(aramaAlaniVar(IadeEdilmemis, 1));
}

TEST_F(KitapListeSorgulari, OrderFollowsTheSortColumnAndDirection) {
    struct Durum {
        int tip;
        const char* alan;
        bool azalan;
        QVariantList idler;
    };
    // With an empty column and descending set, id order is reversed. For overdue titles, gecikme
    // ascending puts kAb first, but gelecek ascending puts kCab first: kCab fell due earlier and
    // so is later by more days. Titles tied on okunma keep their id order.
    const QList<Durum> durumlar = {
        {TumKitaplar, "", true, {kCab, kAbc, kAb}},
        {TumKitaplar, "yazari", false, {kAb, kAbc, kCab}}, // Orhan, Sait, Yaşar
        {GecikenKitaplar, "gecikme", false, {kAb, kCab}},
        {GecikenKitaplar, "gecikme", true, {kCab, kAb}},
        {GecikenKitaplar, "gelecek", false, {kCab, kAb}},
        {IadeEdilmemis, "isim", false, {kAb, kAbc, kCab}}, // Ayşe, Mehmet, Zeynep
        {EnFazlaOkunan, "okunma", true, {kAb, kAbc, kCab}},
        {IsbnListesi, "", true, {kCab, kAbc, kAb}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.tip) + " " + d.alan);
        KitapListeKriteri k = kriter(d.tip);
        k.siralamaAlani = QString::fromLatin1(d.alan);
        k.azalan = d.azalan;
        EXPECT_EQ(sutunu(sqlCmd(k, false)), d.idler);
    }
    // The same grid column "gelecek" sorts by the loan's return date in the read list but by the
    // copy's due date in the overdue list.
    EXPECT_EQ(siralamaIfadesi(OkunmusKitaplar, QStringLiteral("gelecek")), QStringLiteral("odunc.alinma"));
    EXPECT_EQ(siralamaIfadesi(GecikenKitaplar, QStringLiteral("gelecek")), QStringLiteral("kodlist.gelecek"));
}

TEST_F(KitapListeSorgulari, BasketAllAndNoneChangeExactlyTheListedTitles) {
    // Reads the marked titles back in id order, so the tests compare exact sets.
    auto isaretliler = [] { return sutun(QStringLiteral("select id from kitap where isaretli=true order by id")); };
    KitapListeKriteri k = kriter(TumKitaplar);
    k.aramaMetni = QStringLiteral("ab");
    // The third argument true marks titles and false clears them. Only the titles the search "ab"
    // lists (kAb and kAbc) change, and the others stay as they were.
    Sorgu s = updateCmd(k, true, true);
    calistir(s.sql, s.parametreler);
    EXPECT_EQ(isaretliler(), (QVariantList{kAb, kAbc}));
    // Out again, only for the photocopy flag.
    k.fotokopi = true;
    // The photocopy flag together with "ab" selects only kAbc, so clearing leaves kAb marked.
    s = updateCmd(k, true, false);
    calistir(s.sql, s.parametreler);
    EXPECT_EQ(isaretliler(), (QVariantList{kAb}));
    // Without a search every live title.
    s = updateCmd(kriter(TumKitaplar), true, true);
    calistir(s.sql, s.parametreler);
    EXPECT_EQ(isaretliler(), (QVariantList{kAb, kAbc, kCab}));
    // The overdue list has no basket statement, so its SQL comes back empty.
    EXPECT_TRUE(updateCmd(kriter(GecikenKitaplar), true, true).sql.isEmpty());
}

TEST_F(KitapListeSorgulari, GroupedPrintRelatesEveryRowToItsClassOrMember) {
    // A second member given the number 101 again, with an overdue loan of her own.
    const int uD = uyeEkle(QStringLiteral("101"), QStringLiteral("Deniz"), QStringLiteral("Er"), QStringLiteral("9-A"));
    const int kopya = kopyaEkle(kAbc, QStringLiteral("3"));
    oduncEkle(kopya, uD, QDate(2024, 3, 2), QDate(2024, 3, 11));

    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    struct Grup {
        QVariant anahtar;
        int sayi;
        QVariantList idler;
    };
    // Runs the grouped statement on the shared connection. It reads each parent row's key and its
    // Saysinif count, then walks the ChildCmdUye chapter to collect the child ids under that
    // parent.
    auto gruplar = [&](const KitapListeKriteri& k, bool sinifa, const QString& anahtarAlani) {
        const Sorgu s = grupluBaskiSorgusu(k, sinifa);
        db::Recordset rs;
        rs.open(s.sql, cn, db::CursorType::Keyset, db::LockType::ReadOnly, s.parametreler);
        QList<Grup> sonuc;
        for (; !rs.eof(); rs.moveNext()) {
            Grup g{rs.value(anahtarAlani), rs.value(QStringLiteral("Saysinif")).toInt(), {}};
            auto cocuklar = rs.chapter(QStringLiteral("ChildCmdUye"));
            for (; !cocuklar->eof(); cocuklar->moveNext())
                g.idler << cocuklar->value(QStringLiteral("id"));
            sonuc << g;
        }
        return sonuc;
    };

    // By class: the members without a class form their own group, counted.
    QList<Grup> g = gruplar(kriter(GecikenKitaplar), true, QStringLiteral("sinif"));
    ASSERT_EQ(g.size(), 2);
    EXPECT_TRUE(g[0].anahtar.isNull());
    EXPECT_EQ(g[0].sayi, 1);
    EXPECT_EQ(g[0].idler, (QVariantList{kCab}));
    EXPECT_EQ(g[1].anahtar, QVariant(QStringLiteral("9-A")));
    EXPECT_EQ(g[1].sayi, 2);
    EXPECT_EQ(g[1].idler, (QVariantList{kAb, kAbc}));

    // By member: the two members numbered 101 keep their own loans.
    g = gruplar(kriter(GecikenKitaplar), false, QStringLiteral("uyeId"));
    ASSERT_EQ(g.size(), 3);
    for (const Grup& grup : g) {
        SCOPED_TRACE(grup.anahtar.toString().toStdString());
        EXPECT_EQ(grup.sayi, 1);
        const int uye = grup.anahtar.toInt();
        EXPECT_EQ(grup.idler, (QVariantList{uye == uA ? kAb : uye == uD ? kAbc : kCab}));
    }

    // A subset of classes and a search narrow parents and children alike.
    KitapListeKriteri k = kriter(IadeEdilmemis);
    // Unticking the null entry drops kCab's group. The search "ab" then narrows the children of
    // both remaining classes, with "10'A" sorted before "9-A".
    k.siniflar[2].isaretli = false;
    k.aramaMetni = QStringLiteral("ab");
    g = gruplar(k, true, QStringLiteral("sinif"));
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0].anahtar, QVariant(QStringLiteral("10'A")));
    EXPECT_EQ(g[0].idler, (QVariantList{kAbc}));
    EXPECT_EQ(g[1].idler, (QVariantList{kAb, kAbc}));

    // Returned loans in the period, by class.
    g = gruplar(kriter(OkunmusKitaplar), true, QStringLiteral("sinif"));
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(g[0].sayi, 1);
    // These list types have no grouped print, and printSQL returns an empty statement for each of
    // them.
    for (int tip : {TumKitaplar, EnFazlaOkunan, KayipKitaplar, SilinenKitaplar, KayitTarihleri})
        EXPECT_TRUE(printSQL(kriter(tip), true).sql.isEmpty()) << tip;
}
