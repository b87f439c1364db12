// The data environment of the grouped reports on a small library: four members in two classes and one without
// a class, loans by member.
#include "core/veritabani.h"
#include "platform/db/dberror.h"
#include "reports/desiniflist.h"
#include "reports/raporbaglamalari.h"
#include "support/testortami.h"

#include <gtest/gtest.h>

using raporlar::DeSinifList;
using raporlar::GrupIliskisi;

namespace {

// Shows a SQL Null as the marker <null>, so a group keyed Null reads differently from one keyed by
// an empty string in the expected texts.
QString yaz(const QVariant& v) { return v.isNull() ? QStringLiteral("<null>") : v.toString(); }

// Each test starts from a fresh test home with four members (101 and 102 in 9-A, 201 in 10-B, 301
// with no class), three titles on four copies, four open loans and one loan of Ayşe returned in
// February.
class DeSinifListTesti : public ::testing::Test, protected testdestek::TestOrtami {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ortamKur(QDateTime(QDate(2024, 3, 15), QTime(10, 30))));
        // The rows use literal ids and rely on these fresh tables numbering rows from 1 in
        // insertion order: copies 1 and 4 are Çalıkuşu, 2 is Ilgaz, 3 is Kuyucaklı Yusuf, and the
        // open loans go to Ali (two), Veli and Zeynep.
        for (const char* sql : {
                 "INSERT INTO uye (numara, ad, soyadi, sinif) VALUES ('101', 'Ali', 'Kaya', '9-A')",
                 "INSERT INTO uye (numara, ad, soyadi, sinif) VALUES ('102', 'Ayşe', 'Demir', '9-A')",
                 "INSERT INTO uye (numara, ad, soyadi, sinif) VALUES ('201', 'Veli', 'Şahin', '10-B')",
                 "INSERT INTO uye (numara, ad, soyadi) VALUES ('301', 'Zeynep', 'Ak')",
                 "INSERT INTO kitap (adi, yazari) VALUES ('Çalıkuşu', 'Reşat Nuri')",
                 "INSERT INTO kitap (adi, yazari) VALUES ('Ilgaz', 'Işık Ak')",
                 "INSERT INTO kitap (adi, yazari) VALUES ('Kuyucaklı Yusuf', 'Sabahattin Ali')",
                 "INSERT INTO kodlist (kitapId, kodnum, odunc) VALUES (1, '1', true)",
                 "INSERT INTO kodlist (kitapId, kodnum, odunc) VALUES (2, '1', true)",
                 "INSERT INTO kodlist (kitapId, kodnum, odunc) VALUES (3, '1', true)",
                 "INSERT INTO kodlist (kitapId, kodnum, odunc) VALUES (1, '2', true)",
                 "INSERT INTO odunc (kodlistId, uyeId, verilis, gelecek, geldi) VALUES (1, 1, #3/1/2024#, "
                 "#3/15/2024#, false)",
                 "INSERT INTO odunc (kodlistId, uyeId, verilis, gelecek, geldi) VALUES (2, 1, #3/2/2024#, "
                 "#3/16/2024#, false)",
                 "INSERT INTO odunc (kodlistId, uyeId, verilis, gelecek, geldi) VALUES (3, 3, #3/3/2024#, "
                 "#3/17/2024#, false)",
                 "INSERT INTO odunc (kodlistId, uyeId, verilis, gelecek, geldi) VALUES (4, 4, #3/4/2024#, "
                 "#3/18/2024#, false)",
                 "INSERT INTO odunc (kodlistId, uyeId, verilis, gelecek, geldi, alinma) VALUES (2, 2, #2/1/2024#, "
                 "#2/15/2024#, true, #2/10/2024#)"})
            calistir(QString::fromUtf8(sql));
        // The connection string is set only after the rows are in, and it points the shared data
        // environment at this test's database without opening anything.
        de().setCnnUyeConnectionString(core::baglantiCumlesi());
    }
    void TearDown() override {
        // The data environment outlives the test: leave it closed, on the design's text.
        if (de().rscmdUyeSQL().isOpen())
            de().rscmdUyeSQL().close();
        if (de().cnnUye().isOpen())
            de().cnnUye().close();
        // hazirla replaces the command text, and TheDesignTextGroupsTheOpenLoansByClass opens the
        // recordset without calling hazirla, so it would otherwise read whatever text the previous
        // test left.
        de().setCmdUyeSQL(DeSinifList::tasarimMetni());
        de().setCnnUyeConnectionString(QString());
        ortamKaldir();
    }
    // Every call reaches the same object, so anything one test leaves open or changed carries into
    // the next unless TearDown undoes it.
    static DeSinifList& de() { return raporlar::deSinifList(); }

    // Each parent row as "key(Saysinif):child,child" with the given child field; parents joined by ";".
    static QString gruplar(db::Recordset& rs, const char* ustAlan, const char* altAlan) {
        QStringList sonuc;
        // Starts from the first parent wherever the cursor was, and leaves it at end of file, so a
        // caller must move back before reading fields.
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            // The inner loop reads the child rows from wherever chapter leaves the child cursor
            // and does no moveFirst of its own.
            auto alt = rs.chapter(DeSinifList::altKomut);
            QStringList satirlar;
            for (; !alt->eof(); alt->moveNext())
                satirlar << yaz(alt->value(QString::fromLatin1(altAlan)));
            // For the parent 9-A with Saysinif 2 and children 101 and 102 this gives
            // "9-A(2):101,102".
            sonuc << yaz(rs.value(QString::fromLatin1(ustAlan))) + u'(' + yaz(rs.value(QStringLiteral("Saysinif"))) +
                         QStringLiteral("):") + satirlar.join(u',');
        }
        return sonuc.join(u';');
    }
};

// Count(uye.sinif) skips Null values, so the classless member's group is keyed Null with a count
// of 0 while 9-A counts 2; grouping also by silindi and keeping silindi=False leaves deleted
// members out.
const QString sinifSorgusu = QStringLiteral(
    "SELECT DISTINCT (sinif) , Count(uye.sinif) AS Saysinif From uye Group By(sinif), uye.[silindi] HAVING "
    "(uye.[silindi]=False  )");
const QString uyeSorgusu = QStringLiteral("select numara, ad, soyadi, sinif from uye where silindi=false order by numara");

TEST_F(DeSinifListTesti, TheRequesterSequenceOpensWhatIsClosedAndLeavesTheRowsOfTheNewText) {
    ASSERT_FALSE(de().cnnUye().isOpen());
    ASSERT_FALSE(de().rscmdUyeSQL().isOpen());

    // Members by class: the member without a class prints under the Null class.
    const QString uyeler = raporlar::gruplamaMetni(sinifSorgusu, uyeSorgusu, GrupIliskisi::Sinif);
    // For GrupIliskisi::Sinif the parent is named cmdUyeSQL and the child Command2, related on
    // sinif; the two spaces after each closing brace are part of the expected text.
    EXPECT_EQ(uyeler, QStringLiteral("SHAPE { ") + sinifSorgusu + QStringLiteral("}  AS cmdUyeSQL APPEND ({ ") +
                          uyeSorgusu + QStringLiteral("}  AS Command2 RELATE 'sinif' TO 'sinif') AS ChildCmdUye"));
    de().hazirla(uyeler);
    EXPECT_TRUE(de().cnnUye().isOpen());
    EXPECT_EQ(de().cmdUyeSQL(), uyeler);
    // The expected order puts the Null key first and 10-B before 9-A, as the keys compare as text.
    EXPECT_EQ(gruplar(de().rscmdUyeSQL(), "sinif", "numara"), QStringLiteral("<null>(0):301;10-B(1):201;9-A(2):101,102"));

    // Open loans by member; the first value goes to the parent query, the second to the child query.
    const QString oduncler = raporlar::gruplamaMetni(
        QStringLiteral("SELECT uye.numara, (uye.[ad] & ' ' & uye.soyadi) AS uyeadi, uye.sinif, Count(odunc.id) AS "
                       "Saysinif FROM uye INNER JOIN odunc ON uye.id = odunc.uyeId WHERE odunc.geldi=False and "
                       "uye.numara <> ? GROUP BY uye.numara, uye.ad, uye.soyadi, uye.sinif"),
        QStringLiteral("SELECT kitap.adi, uye.numara FROM uye INNER JOIN (kitap INNER JOIN (kodlist INNER JOIN odunc "
                       "ON kodlist.id = odunc.kodlistId) ON kitap.id = kodlist.kitapId) ON uye.id = odunc.uyeId "
                       "WHERE odunc.geldi=False and kitap.adi <> ? ORDER BY kitap.adi"),
        GrupIliskisi::Numara);
    EXPECT_TRUE(oduncler.endsWith(QStringLiteral("}  AS Command2 RELATE 'numara' TO 'numara') AS ChildCmdUye")));
    // "201" fills the parent's placeholder and "Ilgaz" the child's: Veli (201) drops out as a
    // parent, and Ali keeps his count of 2 open loans while his Ilgaz loan is removed from his
    // children.
    de().hazirla(oduncler, {QStringLiteral("201"), QStringLiteral("Ilgaz")});
    db::Recordset& rs = de().rscmdUyeSQL();
    // Zeynep (301) has the open loan of the second Çalıkuşu copy; Ayşe is no parent, as her only
    // loan is returned.
    EXPECT_EQ(gruplar(rs, "numara", "adi"), QStringLiteral("101(2):Çalıkuşu;301(1):Çalıkuşu"));
    // gruplar left the cursor at end of file, so it moves back before a field is read.
    rs.moveFirst();
    EXPECT_EQ(rs.value(QStringLiteral("uyeadi")).toString(), QStringLiteral("Ali Kaya"));
}

// Opens the connection and the recordset straight on the design's text, with no hazirla; the child
// field isim gives Ali Kaya twice, once per open loan.
TEST_F(DeSinifListTesti, TheDesignTextGroupsTheOpenLoansByClass) {
    de().cnnUyeOpen();
    de().rscmdUyeSQLOpen();
    EXPECT_EQ(gruplar(de().rscmdUyeSQL(), "sinif", "isim"),
              QStringLiteral("<null>(0):Zeynep Ak;10-B(1):Veli Şahin;9-A(2):Ali Kaya,Ali Kaya"));
}

TEST_F(DeSinifListTesti, AFailingTextReachesTheRequesterAndKeepsTheRowsItHad) {
    de().hazirla(raporlar::gruplamaMetni(sinifSorgusu, uyeSorgusu, GrupIliskisi::Sinif));
    // The child text names a table that does not exist, so hazirla throws db::DbError to its
    // caller.
    EXPECT_THROW(de().hazirla(raporlar::gruplamaMetni(sinifSorgusu, QStringLiteral("select numara from yok"),
                                                      GrupIliskisi::Sinif)),
                 db::DbError);
    EXPECT_EQ(gruplar(de().rscmdUyeSQL(), "sinif", "numara"), QStringLiteral("<null>(0):301;10-B(1):201;9-A(2):101,102"));

    // A closed recordset cannot be requeried; a connection string that names no file does not open.
    de().rscmdUyeSQL().close();
    // Requery needs an open recordset and throws once it is closed.
    EXPECT_THROW(de().rscmdUyeSQLRequery(), db::DbError);
    de().cnnUye().close();
    // The string names yok.mdb in the test home, a file never created; as the connection was
    // closed first, hazirla has to open it and fails.
    de().setCnnUyeConnectionString(core::baglantiCumlesi(m_home.filePath(QStringLiteral("yok.mdb")), QString()));
    EXPECT_THROW(de().hazirla(raporlar::gruplamaMetni(sinifSorgusu, uyeSorgusu, GrupIliskisi::Sinif)), db::DbError);
    EXPECT_FALSE(de().cnnUye().isOpen());
}

TEST_F(DeSinifListTesti, TheGroupedKindsReadEachParentWithItsChildRowsWithoutMovingTheCurrentRow) {
    // Nothing prepared yet: the preview has no rows for a grouped kind.
    EXPECT_EQ(raporlar::grupluKaynak(QStringLiteral("Grup Üye Listesi")), nullptr);

    de().hazirla(raporlar::gruplamaMetni(sinifSorgusu, uyeSorgusu, GrupIliskisi::Sinif));
    db::Recordset& rs = de().rscmdUyeSQL();
    // Parking the cursor on the last parent lets its place afterwards show whether reading the
    // source moved it.
    rs.moveLast();
    const auto kaynak = raporlar::grupluKaynak(QStringLiteral("Grup Üye Listesi"));
    ASSERT_NE(kaynak, nullptr);
    ASSERT_EQ(kaynak->satirSayisi(), 3);
    const int sinif = kaynak->alanSirasi(QStringLiteral("sinif"));
    QStringList gruplar;
    for (int i = 0; i < kaynak->satirSayisi(); ++i) {
        // cocuklar(i) gives the children of parent i by index, so the recordset is not moved to
        // each parent.
        const auto cocuklar = kaynak->cocuklar(i);
        ASSERT_NE(cocuklar, nullptr);
        const int numara = cocuklar->alanSirasi(QStringLiteral("numara"));
        QStringList satirlar;
        for (int j = 0; j < cocuklar->satirSayisi(); ++j)
            satirlar << cocuklar->deger(j, numara).toString();
        gruplar << yaz(kaynak->deger(i, sinif)) + u':' + satirlar.join(u',');
    }
    EXPECT_EQ(gruplar.join(u';'), QStringLiteral("<null>:301;10-B:201;9-A:101,102"));
    // Position 3 is the last of the three parents, where moveLast left it.
    EXPECT_EQ(rs.absolutePosition(), 3);
}

} // namespace
