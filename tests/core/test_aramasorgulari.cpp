// The record finder's rules without a window: list conditions, the narrowing of typed text, the statements and
// the receivers' number rules.
#include "core/aramasorgulari.h"

#include <gtest/gtest.h>

using namespace core::arama;

namespace {

// Short form for UTF-8 literals, so Turkish letters reach the QString intact.
QString q(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

TEST(AramaSorgulari, MemberListConditionFollowsTheCallerAndTheBoxes) {
    struct Durum {
        quint8 alt;
        bool gizle, arsivdeAra, arsivGizle;
        const char* beklenen;
    };
    // Only caller 3 adds the debt condition. Without it, the text starts with a space that the
    // statement keeps, hence the double space after where. For caller 0, the archive box picks
    // archived or live members, and arsivGizle off drops the archive test. Callers 1, 4 and 7
    // force arsiv=false.
    const Durum durumlar[] = {
        {3, true, false, true, "borcu>0 and silindi=false and arsiv=false"},
        {3, false, false, true, " silindi=false and arsiv=false"},
        {0, true, false, true, " silindi=false and arsiv=false"}, // the debt box counts only for fee collection
        {0, true, true, true, " silindi=false and arsiv=true"},
        {0, true, false, false, " silindi=false"},
        {1, true, true, false, " silindi=false and arsiv=false"}, // the loan desk never lists the archive
        {4, true, true, false, " silindi=false and arsiv=false"},
        {7, true, true, false, " silindi=false and arsiv=false"},
    };
    for (const Durum& d : durumlar) {
        UyeSecenekleri s;
        s.borcuOlmayanlariGizle = d.gizle;
        s.arsivdeAra = d.arsivdeAra;
        s.arsivGizle = d.arsivGizle;
        EXPECT_EQ(uyeListeKosulu(uyeler, d.alt, s), q(d.beklenen)) << int(d.alt);
    }
    // The condition is placed between where and order by as given, spaces and all.
    EXPECT_EQ(uyeListeSorgusu(QStringLiteral(" silindi=false")),
              q("select id,tckimlik,numara,ad,soyadi,numara2,ad2,soyadi2,sinif,suresiz,bitis,borcu,vip,aktif,bloke,"
                "fotograf,telefon,silindi,silen,silinme,olusturan,kayittar,isaretli from uye where  silindi=false  "
                "order by numara,ad,soyadi"));
    EXPECT_EQ(gridBasligi(kitaplar), q("Kayıtlı  Kitap Listeleri"));
}

TEST(AramaSorgulari, SearchPlansOfEachKindAndPlace) {
    struct Durum {
        quint8 tur;
        int yer;
        const char* metin;
        bool kitapOkuyucu, uyeOkuyucu;
        int yeniYer;
        QList<QStringList> adimlar;
        const char* alan;
    };
    // Book numbers at place 0 are trimmed and tried both as typed and zero-filled, in one step.
    // With the reader setting, the expected values match a two-stage rule: zero-fill to 13, then
    // put 0 before the first 12 characters. So 869000000012 becomes 0869000000012 and then
    // 0086900000001. An 11-character number is left to the plain rule. Members get one step per
    // prefix, the EAN-13 form 0000000000420 of 42 before the plain number.
    const QList<Durum> durumlar = {
        // Books, place 0: the number as typed, or zero-filled to 13 characters.
        {kitaplar, 0, " 123 ", false, false, -1, {{q("123"), q("0000000000123")}}, "barkod"},
        {kitaplar, 0, "1234567890123", false, false, -1, {{q("1234567890123")}}, "barkod"},
        // With the reader setting, a 12- or 13-character code becomes "0" and its first 12 digits.
        {kitaplar, 0, "8690000000125", true, false, -1, {{q("0869000000012")}}, "barkod"},
        {kitaplar, 0, "869000000012", true, false, -1, {{q("0086900000001")}}, "barkod"},
        {kitaplar, 0, "86900000001", true, false, -1, {{q("86900000001"), q("0086900000001")}}, "barkod"},
        // More than 13 characters: the copy codes are searched instead.
        {kitaplar, 0, "12345678901234", false, false, 1, {}, ""},
        {kitaplar, 2, "çalı", true, false, -1, {{q("çalı")}}, "adi"},
        {kitaplar, 1, "C-1", false, false, -1, {{q("C-1")}}, "kodnum"},
        // Members, place 0 with the reader: the EAN-13 code first, then the number as typed.
        {uyeler, 0, "42", false, true, -1, {{q("0000000000420")}, {q("42")}}, "numara"},
        {uyeler, 0, "42", false, false, -1, {{q("42")}}, "numara"},
        {uyeler, 3, "Şen", false, true, -1, {{q("Şen")}}, "soyadi"},
        {kullanicilar, 1, "ali", false, false, -1, {{q("ali")}}, "username"},
    };
    for (const Durum& d : durumlar) {
        const AramaPlani plan = aramaPlani(d.tur, d.yer, q(d.metin), d.kitapOkuyucu, d.uyeOkuyucu);
        SCOPED_TRACE(d.metin);
        EXPECT_EQ(plan.yeniYer, d.yeniYer);
        // ASSERT stops the case before the index loop can read past the shorter list.
        ASSERT_EQ(plan.adimlar.size(), d.adimlar.size());
        for (int i = 0; i < plan.adimlar.size(); ++i) {
            EXPECT_EQ(plan.adimlar.at(i).onekler, d.adimlar.at(i));
            EXPECT_EQ(plan.adimlar.at(i).alan, q(d.alan));
        }
    }
    // Users have no search at place 2, so the plan is empty.
    EXPECT_TRUE(aramaPlani(kullanicilar, 2, QStringLiteral("x"), false, false).adimlar.isEmpty());
}

TEST(AramaSorgulari, TypedTextStaysALiteralInFiltersAndStatements) {
    Daraltma d{QStringLiteral("soyadi"), QStringLiteral("soyadi"), {q("O'Brien_%*[x]")}};
    // Each of _ % * [ is wrapped in brackets so it matches itself; ] is left alone.
    EXPECT_EQ(likeKacis(q("a_b%c*d[e]")), q("a[_]b[%]c[*]d[[]e]"));
    // The filter text doubles the quote and ends with the * wildcard. The statements below instead
    // bind each prefix with % and keep the quote single.
    EXPECT_EQ(filtreMetni(d), q("soyadi LIKE 'O''Brien[_][%][*][[]x]*'"));
    // An empty narrowing gives no filter at all.
    EXPECT_EQ(filtreMetni(Daraltma{}), QString());

    Daraltma kitap{QStringLiteral("barkod"), QStringLiteral("kitap.barkod"), {q("12"), q("0000000000012")}};
    // Books are marked through a join with kodlist, and a book matches when any prefix matches;
    // each prefix is its own parameter, joined by or.
    const Cumle c = isaretlemeCumlesi(kitaplar, true, kitapListeKosulu(), kitap);
    EXPECT_EQ(c.sql, q("update kitap set isaretli=True where id in (select kitap.id from kitap inner join kodlist on "
                       "kitap.id=kodlist.kitapId where kitap.silindi=false and kodlist.silindi=false and "
                       "(kitap.barkod like ? or kitap.barkod like ?))"));
    EXPECT_EQ(c.parametreler, (QVariantList{q("12%"), q("0000000000012%")}));

    const Cumle u = isaretlemeCumlesi(uyeler, false, q(" silindi=false"), d);
    EXPECT_EQ(u.sql, q("update uye set isaretli=False where  silindi=false and (soyadi like ?)"));
    EXPECT_EQ(u.parametreler, (QVariantList{q("O'Brien[_][%][*][[]x]%")}));

    // The deleter's name is bound rather than written into the text. The date is written as
    // #month/day/year#, so 5 March 2024 is #3/5/2024#.
    const Cumle s = silmeCumlesi(uyeler, 7, q("D'Ağ & Co (x)"), QDate(2024, 3, 5));
    EXPECT_EQ(s.sql, q("update uye set silindi=true, silen=?, silinme=#3/5/2024# where id=?"));
    EXPECT_EQ(s.parametreler, (QVariantList{q("D'Ağ & Co (x)"), 7}));
    EXPECT_TRUE(silmeCumlesi(kullanicilar, 1, q("x"), QDate(2024, 1, 1)).sql.startsWith(q("update tbuser ")));
    // Counts the member's unreturned loans, with the id written into the text.
    EXPECT_EQ(acikOduncSorgusu(12),
              q("SELECT Count(odunc.uyeId) AS adet From odunc WHERE (((odunc.uyeId)=12) and geldi=false)"));
}

TEST(AramaSorgulari, ReceiversByKindAndCaller) {
    EXPECT_EQ(aliciAdi(kitaplar, 0), q("frmKitapKayit"));
    EXPECT_EQ(aliciAdi(kitaplar, 6), q("frmSayimDokum"));
    EXPECT_EQ(aliciAdi(kitaplar, 7), q("frmTopluKitapSil"));
    // An empty name means that caller gets no receiver.
    EXPECT_EQ(aliciAdi(kitaplar, 5), QString());
    EXPECT_EQ(aliciAdi(kitaplar, 8), QString());
    EXPECT_EQ(aliciAdi(uyeler, 2), q("frmOdunc"));
    EXPECT_EQ(aliciAdi(uyeler, 7), QString());
    EXPECT_EQ(aliciAdi(uyeler, 10), q("frmSMS"));
    EXPECT_EQ(aliciAdi(uyeler, 12), q("frmTopluUyeSil"));
    EXPECT_EQ(aliciAdi(uyeler, 13), QString());
    EXPECT_EQ(aliciAdi(kullanicilar, 0), q("frmUser"));
    EXPECT_EQ(aliciAdi(kullanicilar, 1), QString());
    EXPECT_TRUE(miktarKontrolu(kitaplar, 4));
    EXPECT_TRUE(miktarKontrolu(uyeler, 8));
    EXPECT_FALSE(miktarKontrolu(uyeler, 4));
    EXPECT_TRUE(sepetModu(uyeler, 7));
    EXPECT_FALSE(sepetModu(uyeler, 5));
    EXPECT_TRUE(telefonSutunu(uyeler, 11));
    EXPECT_FALSE(arsivKutulariGorunur(uyeler, 4));
    EXPECT_TRUE(arsivKutulariGorunur(uyeler, 6));
}

TEST(AramaSorgulari, PhoneAndQuantityRules) {
    struct Durum {
        const char* girdi;
        const char* sonuc;
        const char* kalan;
    };
    // telefonDuzenle changes its argument by dropping a leading 0. It returns the first 10 digits
    // of what is left, or empty when fewer than 10 remain (0532123456 leaves 9).
    const Durum durumlar[] = {
        {"05321234567", "5321234567", "5321234567"},
        {"5321234567", "5321234567", "5321234567"},
        {"053212345678", "5321234567", "53212345678"},
        {"0532123456", "", "532123456"},
        {"", "", ""},
    };
    for (const Durum& d : durumlar) {
        QString t = q(d.girdi);
        EXPECT_EQ(telefonDuzenle(t), q(d.sonuc)) << d.girdi;
        EXPECT_EQ(t, q(d.kalan)) << d.girdi;
    }
    EXPECT_EQ(telefonMaskesi(q("05321234567")), q("(532)123 45 67"));
    // The expected masks match filling the digits to 10 and splitting the last seven 3, 2, 2. So
    // 123 gives (000)000 01 23, and a longer number widens the parentheses.
    EXPECT_EQ(telefonMaskesi(q("123")), q("(000)000 01 23"));
    EXPECT_EQ(telefonMaskesi(q("905321234567")), q("(90532)123 45 67"));
    // Text without digits comes back unchanged.
    EXPECT_EQ(telefonMaskesi(q("yok")), q("yok"));
    EXPECT_EQ(telefonMaskesi(QString()), QString());

    EXPECT_FALSE(miktarVar(QString()));
    EXPECT_FALSE(miktarVar(q("0")));
    EXPECT_FALSE(miktarVar(q("abc")));
    // A non-zero leading number is needed; text after it is allowed.
    EXPECT_TRUE(miktarVar(q(" 2 adet")));
}
