// Lending and taking back: the exact rows of odunc, kodlist, uye and kitap afterwards, the "Onay001" cases, and a
// failure in the middle of each write leaving every table as it was.
#include "circulation/oduncislemleri.h"
#include "dolasimtesti.h"
#include "platform/db/dberror.h"

using dolasim::GeriAlmaSonucu;
using dolasimtest::bugun;

namespace {

// Every test starts with member 100 at a debt of 5 and mark 1, the first book at mark 1 and the
// second at mark 0, and one copy of each book.
class OduncIslemleriTest : public dolasimtest::DolasimTesti {
protected:
    void SetUp() override {
        DolasimTesti::SetUp();
        uye = uyeEkle(QStringLiteral("100"), 0, false, 5.0, 1);
        kitap1 = kitapEkle(QStringLiteral("0000000000001"), 1);
        kitap2 = kitapEkle(QStringLiteral("0000000000002"), 0);
        kopya1 = kopyaEkle(kitap1, QStringLiteral("1"));
        kopya2 = kopyaEkle(kitap2, QStringLiteral("1"));
    }
    // Lends the given copies to the member from today to 15 days on, with a lender name longer
    // than 30 characters.
    dolasim::OduncVerme verme(QVector<qint32> kopyalar) {
        return {uye, kopyalar, bugun(), bugun().addDays(15),
                QStringLiteral("Uzun Bir Kullanıcı Adı Soyadı Olan (kullanici)")};
    }
    // Checks a loan row and its copy row after lending. The name is cut to its first 30
    // characters, the return fields are empty, and the copy is out with the same due date and no
    // silinme day.
    void oduncSatiriBekle(qint32 oduncId, qint32 kopya) {
        const auto o = satir("odunc", oduncId);
        EXPECT_EQ(o.value("kodlistid").toInt(), kopya);
        EXPECT_EQ(o.value("uyeid").toInt(), uye);
        EXPECT_EQ(gunu(o.value("verilis")), bugun());
        EXPECT_EQ(gunu(o.value("gelecek")), bugun().addDays(15));
        EXPECT_FALSE(o.value("geldi").toBool());
        EXPECT_TRUE(o.value("alinma").isNull());
        EXPECT_EQ(o.value("veren").toString(),
                  QStringLiteral("Uzun Bir Kullanıcı Adı Soyadı Olan (kullanici)").left(30));
        EXPECT_TRUE(o.value("alan").isNull());
        const auto k = satir("kodlist", kopya);
        EXPECT_TRUE(k.value("odunc").toBool());
        EXPECT_EQ(gunu(k.value("gelecek")), bugun().addDays(15));
        EXPECT_TRUE(k.value("silinme").isNull());
    }

    qint32 uye = 0, kitap1 = 0, kitap2 = 0, kopya1 = 0, kopya2 = 0;
};

} // namespace

// kitap_sayisi counts the member's open loans: 0 before and 1 after. Lending moves a mark of 1 to
// 2 on the member and on the lent copy's book, and leaves the other book and the debt alone.
TEST_F(OduncIslemleriTest, LendingOneCopyWritesTheLoanTheCopyAndMovesMarksFromOneToTwo) {
    EXPECT_EQ(dolasim::kitap_sayisi(cn, uye), 0);
    dolasim::oduncVer(cn, verme({kopya1}));
    oduncSatiriBekle(sonId("odunc"), kopya1);
    EXPECT_FALSE(satir("kodlist", kopya2).value("odunc").toBool());
    EXPECT_EQ(satir("uye", uye).value("silinecek").toInt(), 2);
    EXPECT_EQ(satir("kitap", kitap1).value("silinecek").toInt(), 2);
    EXPECT_EQ(satir("kitap", kitap2).value("silinecek").toInt(), 0);
    EXPECT_DOUBLE_EQ(satir("uye", uye).value("borcu").toDouble(), 5.0);
    EXPECT_EQ(dolasim::kitap_sayisi(cn, uye), 1);
}

TEST_F(OduncIslemleriTest, LendingSeveralCopiesWritesOneLoanEachInOrder) {
    // Loans are written in the order the copies are given, so kopya2 gets the lower id.
    dolasim::oduncVer(cn, verme({kopya2, kopya1}));
    const qint32 son = sonId("odunc");
    oduncSatiriBekle(son - 1, kopya2);
    oduncSatiriBekle(son, kopya1);
    EXPECT_EQ(satir("kitap", kitap1).value("silinecek").toInt(), 2);
    EXPECT_EQ(satir("kitap", kitap2).value("silinecek").toInt(), 0); // 0 stays
    EXPECT_EQ(dolasim::kitap_sayisi(cn, uye), 2);
}

// durum() snapshots the tables, and every refused lending must leave it unchanged, so writes made
// before the failure must be rolled back. Another member's open loan on a new copy of the second
// book sets up the already-lent case.
TEST_F(OduncIslemleriTest, ALendThatFailsPartWayOrMeetsALentCopyChangesNothing) {
    oduncEkle(kopyaEkle(kitap2, QStringLiteral("2")), uyeEkle(QStringLiteral("7")), bugun());
    const QString once = durum();
    // A copy already out on loan: its second open loan is refused with the first copy's writes undone.
    EXPECT_THROW(dolasim::oduncVer(cn, verme({kopya1, sonId("kodlist")})), db::DbError);
    EXPECT_EQ(durum(), once);
    // A copy that does not exist.
    EXPECT_THROW(dolasim::oduncVer(cn, verme({kopya1, 9999})), db::DbError);
    EXPECT_EQ(durum(), once);
    // The engine refuses the last statement, the member's mark.
    tetikleyici(QStringLiteral("BEFORE UPDATE ON uye"));
    EXPECT_THROW(dolasim::oduncVer(cn, verme({kopya1, kopya2})), db::DbError);
    EXPECT_EQ(durum(), once);
    cn.database()->exec(QStringLiteral("DROP TRIGGER bozuk"));
    // The second loan row fails.
    cn.database()->exec(QStringLiteral("CREATE TRIGGER bozuk BEFORE INSERT ON odunc WHEN NEW.kodlistId=") +
                        QString::number(kopya2) + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    EXPECT_THROW(dolasim::oduncVer(cn, verme({kopya1, kopya2})), db::DbError);
    EXPECT_EQ(durum(), once);
    // No copies: nothing to do.
    dolasim::oduncVer(cn, verme({}));
    EXPECT_EQ(durum(), once);
}

// The copies are lent today and one is returned 20 days later on a fixed clock. Its loan closes
// with the return day and taker and loses its due date. The copy comes back in with its old due
// date, today + 15, moved to silinme. The debt grows by the fee to 5 + 7,5 = 12,5. The member and
// the first book go from mark 2 to 1, while the second book, set to 2, and the other loan stay as
// they were.
TEST_F(OduncIslemleriTest, TakingBackClosesTheLoanKeepsTheDueDateAddsTheFeeAndMovesMarksBack) {
    dolasim::oduncVer(cn, verme({kopya1, kopya2}));
    const qint32 odunc1 = sonId("odunc") - 1;
    cn.execute(QStringLiteral("update kitap set silinecek=2 where id=?"), {kitap2});
    platform::Clock::setFixed(QDateTime(bugun().addDays(20), QTime(9, 0)));

    ASSERT_EQ(dolasim::geriAl(cn, {kopya1, odunc1, uye, 7.5, QStringLiteral("Alan Kullanıcı (alan)")}),
              GeriAlmaSonucu::Alindi);
    const auto o = satir("odunc", odunc1);
    EXPECT_TRUE(o.value("geldi").toBool());
    EXPECT_EQ(gunu(o.value("alinma")), bugun().addDays(20));
    EXPECT_TRUE(o.value("gelecek").isNull());
    EXPECT_EQ(o.value("alan").toString(), QStringLiteral("Alan Kullanıcı (alan)"));
    EXPECT_EQ(gunu(o.value("verilis")), bugun());
    const auto k = satir("kodlist", kopya1);
    EXPECT_FALSE(k.value("odunc").toBool());
    EXPECT_TRUE(k.value("gelecek").isNull());
    EXPECT_EQ(gunu(k.value("silinme")), bugun().addDays(15));
    const auto u = satir("uye", uye);
    EXPECT_DOUBLE_EQ(u.value("borcu").toDouble(), 12.5);
    EXPECT_EQ(u.value("silinecek").toInt(), 1); // although another loan stays open
    EXPECT_EQ(satir("kitap", kitap1).value("silinecek").toInt(), 1);
    EXPECT_EQ(satir("kitap", kitap2).value("silinecek").toInt(), 2);
    oduncSatiriBekle(odunc1 + 1, kopya2);
    EXPECT_EQ(dolasim::kitap_sayisi(cn, uye), 1);

    // A fee of 0 adds nothing; a debt that is Null counts as 0.
    cn.execute(QStringLiteral("update uye set borcu=Null where id=?"), {uye});
    ASSERT_EQ(dolasim::geriAl(cn, {kopya2, odunc1 + 1, uye, 0, QStringLiteral("A")}), GeriAlmaSonucu::Alindi);
    EXPECT_DOUBLE_EQ(satir("uye", uye).value("borcu").toDouble(), 0.0);
    EXPECT_FALSE(satir("uye", uye).value("borcu").isNull());
}

// Each request that does not name an open loan of that copy and member, with the member's row
// present, must give Onay001 and leave the snapshot unchanged. Besides the two open loans, a
// closed loan and a loan whose member row is deleted are added.
TEST_F(OduncIslemleriTest, TakingBackAWrongOrMissingLoanGivesOnay001AndChangesNothing) {
    const qint32 baskaUye = uyeEkle(QStringLiteral("200"));
    dolasim::oduncVer(cn, verme({kopya1, kopya2}));
    const qint32 odunc1 = sonId("odunc") - 1;
    const qint32 kapaliKopya = kopyaEkle(kitap1, QStringLiteral("9"));
    const qint32 kapali = oduncEkle(kapaliKopya, uye, bugun());
    cn.execute(QStringLiteral("update odunc set geldi=true where id=?"), {kapali});
    const qint32 silinmisUye = uyeEkle(QStringLiteral("300"));
    const qint32 yetim = oduncEkle(kopyaEkle(kitap1, QStringLiteral("8")), silinmisUye, bugun());
    cn.execute(QStringLiteral("delete from uye where id=?"), {silinmisUye});
    // The last copy added, the one lent to the deleted member.
    const qint32 yetimKopya = sonId("kodlist");
    const QString once = durum();
    struct Durum {
        const char* ad;
        dolasim::GeriAlma g;
    };
    // The fields are, in order, the copy, loan, member, fee and taker name.
    const Durum durumlar[] = {
        {"no such loan", {kopya1, 9999, uye, 1, {}}},
        {"loan of another copy", {kopya2, odunc1, uye, 1, {}}},
        {"loan of another member", {kopya1, odunc1, baskaUye, 1, {}}},
        {"loan already returned", {kapaliKopya, kapali, uye, 1, {}}},
        {"member row gone", {yetimKopya, yetim, silinmisUye, 1, {}}},
        {"nothing selected", {0, 0, 0, 0, {}}},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(dolasim::geriAl(cn, d.g), GeriAlmaSonucu::Onay001) << d.ad;
        EXPECT_EQ(durum(), once) << d.ad;
    }
}

// The copy and the loan are updated before the debt, so a trigger on the debt update checks that
// those earlier writes are rolled back. Once the trigger is dropped, the same return works and the
// debt becomes 5 + 3 = 8.
TEST_F(OduncIslemleriTest, AReturnThatFailsPartWayChangesNothing) {
    dolasim::oduncVer(cn, verme({kopya1}));
    const qint32 odunc = sonId("odunc");
    const QString once = durum();
    // The copy and the loan are written, then the debt fails.
    cn.database()->exec(QStringLiteral("CREATE TRIGGER bozuk BEFORE UPDATE OF borcu ON uye BEGIN SELECT RAISE(ABORT, "
                                       "'disk dolu'); END"));
    EXPECT_THROW(dolasim::geriAl(cn, {kopya1, odunc, uye, 3, QStringLiteral("A")}), db::DbError);
    EXPECT_EQ(durum(), once);
    cn.database()->exec(QStringLiteral("DROP TRIGGER bozuk"));
    ASSERT_EQ(dolasim::geriAl(cn, {kopya1, odunc, uye, 3, QStringLiteral("A")}), GeriAlmaSonucu::Alindi);
    EXPECT_DOUBLE_EQ(satir("uye", uye).value("borcu").toDouble(), 8.0);
}
