// The Jet SQL the program sends, run through the layer, against what Jet gives out.
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace db;

namespace {

// Null or invalid values print as <null>, Bool as True/False, and doubles to 12 significant
// digits. A QDateTime drops its time when that is exactly midnight. Only Bool prints as
// True/False, so a Yes/No column reads True while the constant in 'constant true' comes back as
// -1.
QString show(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return QStringLiteral("<null>");
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        return d.time() == QTime(0, 0) ? d.toString(QStringLiteral("yyyy-MM-dd"))
                                       : d.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', 12);
    default:
        return v.toString();
    }
}

// Each test gets a new password-protected file, a fixed clock and the four tables below. The gaps
// in the rows are what the Null cases rely on: book 4 has no date and a Null type, member 2 has no
// surname, member 3 has no class, and loan 3 is from 2019.
class JetDialect : public ::testing::Test {
protected:
    void SetUp() override {
        // QTemporaryDir deletes itself when the fixture goes, so every test starts from a new
        // file. The ASSERT stops SetUp if no directory could be made.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("test.mdb"));
        // The password given here must match the one in connString. ConnectionErrors shows the
        // refusal a wrong one gets.
        Connection::createDatabase(path, QStringLiteral("gizli"));
        cn.open(connString());
        // Date() is 10 March 2020 from here on, so loan 1, due 8 March, is 2 days late in the
        // 'Date() arithmetic' case.
        platform::Clock::setFixed(QDateTime(QDate(2020, 3, 10), QTime(14, 30)));
        // Date literals are month first, so #3/5/2020# is 5 March. COUNTER ids start at 1 in
        // insert order, and the expected ids depend on that order.
        for (const char* sql : {
                 "CREATE TABLE kitap (id COUNTER PRIMARY KEY, barkod varchar(13), adi varchar(100), yazari varchar(50), "
                 "turu varchar(50), sayfa integer, silindi YESNO, isaretli YESNO, kayittar date)",
                 "CREATE TABLE kodlist (id COUNTER PRIMARY KEY, kitapId integer, kodnum varchar(50), odunc YESNO, "
                 "gelecek date, silindi YESNO)",
                 "CREATE TABLE uye (id COUNTER PRIMARY KEY, numara varchar(20), ad varchar(30), soyadi varchar(30), "
                 "sinif varchar(10), bayan YESNO, bitis date, silindi YESNO, telefon char(15))",
                 "CREATE TABLE odunc (id COUNTER PRIMARY KEY, kodlistId integer, uyeId integer, verilis date, "
                 "gelecek date, geldi YESNO, alinma date, veren varchar(30))",
                 "INSERT INTO kitap (barkod, adi, yazari, turu, sayfa, silindi, kayittar) VALUES "
                 "('0000000000001', 'Çalıkuşu', 'Reşat Nuri', 'Roman', 400, false, #3/1/2020#)",
                 "INSERT INTO kitap (barkod, adi, yazari, turu, sayfa, silindi, kayittar) VALUES "
                 "('0000000000002', 'İnce Memed', 'Yaşar Kemal', 'roman', 300, False, #3/5/2020 10:15#)",
                 "INSERT INTO kitap (barkod, adi, yazari, turu, sayfa, silindi, kayittar) VALUES "
                 "('0000000000003', 'Ilgaz', 'Işık Ak', 'Şiir', 100, true, #3/6/2020#)",
                 "INSERT INTO kitap (barkod, adi, yazari, turu, sayfa, silindi) VALUES "
                 "('0000000000004', 'ılık', 'ali', NULL, 50, false)",
                 "INSERT INTO kodlist (kitapId, kodnum, odunc, gelecek) VALUES (1, '1', true, #3/8/2020#)",
                 "INSERT INTO kodlist (kitapId, kodnum, odunc) VALUES (1, '2', false)",
                 "INSERT INTO kodlist (kitapId, kodnum, odunc, gelecek) VALUES (2, '1', true, #3/10/2020#)",
                 "INSERT INTO uye (numara, ad, soyadi, sinif, bayan, bitis) VALUES ('12', 'Ali', 'Yılmaz', '9-A', "
                 "false, #6/30/2020#)",
                 "INSERT INTO uye (numara, ad, soyadi, sinif, bayan) VALUES ('7', 'Ayşe', NULL, '10-B', true)",
                 "INSERT INTO uye (numara, ad, soyadi, sinif, bayan) VALUES ('0012', 'İsmail', 'Işık', NULL, false)",
                 "INSERT INTO odunc (kodlistId, uyeId, verilis, gelecek, geldi, veren) VALUES (1, 1, #3/1/2020#, "
                 "#3/8/2020#, false, 'ali')",
                 "INSERT INTO odunc (kodlistId, uyeId, verilis, gelecek, geldi, veren) VALUES (3, 2, #3/5/2020#, "
                 "#3/10/2020#, false, 'ALİ')",
                 "INSERT INTO odunc (kodlistId, uyeId, verilis, gelecek, geldi, alinma) VALUES (2, 1, #2/1/2019#, "
                 "#2/15/2019#, true, #2/10/2019#)"})
            cn.execute(QString::fromUtf8(sql));
    }
    // Clock::reset undoes setFixed so later tests see the real time again.
    void TearDown() override {
        platform::Clock::reset();
        cn.close();
        Connection::closeAll();
    }
    // Keys in the string are matched without regard to case. ConnectionErrors writes 'Jet
    // OLEDB:Database Password', and that still reaches the password check.
    QString connString() const {
        return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path +
               QStringLiteral(";jet oledb:database password=gizli;Persist Security Info=False");
    }
    // Every row as its fields joined by "|".
    QStringList rows(const QString& sql, const QVariantList& params = {}) {
        Recordset rs;
        // Every query opens with a keyset cursor and optimistic locks, with params filling the ?
        // markers in order. An empty result is an empty list.
        rs.open(sql, cn, CursorType::Keyset, LockType::Optimistic, params);
        QStringList out;
        while (!rs.eof()) {
            QStringList f;
            for (int i = 0; i < rs.fieldCount(); ++i)
                f << show(rs.value(i));
            out << f.join(u'|');
            rs.moveNext();
        }
        return out;
    }
    QTemporaryDir dir;
    QString path;
    Connection cn;
};

// The label names the case in failures and also switches on parameters and tie sorting in the
// loop.
struct Case {
    const char* what;
    const char* sql;
    const char* expected; // rows joined by ";"
};

// #3/5/2020# is midnight, so BETWEEN it and #3/1/2020# keeps book 1 but not book 2, saved at
// 10:15. Yes is -1, so two Yes rows sum to -2, and ascending order puts Yes rows 1 and 3 before
// row 2. & treats Null as empty while + gives Null. Count of a column skips Null, so the Null
// class counts 0. Over no rows, max and sum are Null but count is 0.
TEST_F(JetDialect, QueriesGiveWhatJetGives) {
    // TOP 1 returns every row tied on the sort key, so both books with one open loan come back.
    // Titles sort Ç, then the dotless letters (Ilgaz ahead of ılık by its third letter), then İ.
    // DISTINCT puts the Null class first. 'ilik' matches no title, since ı is not i.
    const Case cases[] = {
        // date literals, month first; the literal may follow a keyword or operator with no blank
        {"date equals", "select id from odunc where verilis=#3/5/2020#", "2"},
        {"between# glued", "select id from kitap where (kitap.kayittar) between#3/1/2020 00:00# and #3/5/2020 23:59#",
         "1;2"},
        {"between leaves out later times", "select id from kitap where kayittar between #3/1/2020# and #3/5/2020#",
         "1"},
        {"less than glued", "SELECT id FROM odunc WHERE (((odunc.gelecek)<#3/10/2020#)) order by id", "1;3"},
        {"Date() arithmetic", "select (Date()-odunc.gelecek) AS gecikme from odunc where id=1", "2"},
        {"Date() minus Null is Null", "select (Date()-kodlist.gelecek) AS gecikme from kodlist where id=2", "<null>"},
        // Format
        {"Format dd.mm.yyyy", "select FORMAT(uye.bitis, 'dd.mm.yyyy')as bitisTar from uye where id=1", "30.06.2020"},
        {"Format of Null", "select format(uye.bitis,'dd.mm.yyyy') as t from uye where id=2", "<null>"},
        {"Format yyyy compared with a number",
         "select id from odunc Where odunc.geldi=true and ((Format([odunc].[verilis], 'yyyy')) = 2019) ", "3"},
        {"distinct years", "SELECT distinct Format(odunc.verilis,'yyyy') AS tarih FROM odunc", "2019;2020"},
        {"group by month", "SELECT Format(odunc.verilis,'mm') AS verilme, Count(odunc.kodlistId) AS sayi FROM odunc "
                           "GROUP BY Format(odunc.verilis,'mm') ORDER BY Format(odunc.verilis,'mm')",
         "02|1;03|2"},
        // Yes/No
        {"=false", "select id from kitap where silindi=false order by id", "1;2;4"},
        {"=Yes / =No", "select id from kodlist where (kodlist.odunc)=Yes order by id", "1;3"},
        {"lower-case no", "select id from odunc WHERE (((odunc.uyeId)=1) and odunc.geldi=no)", "1"},
        {"capital False", "select count(*) AS n FROM kitap WHERE silindi=False", "3"},
        {"constant true", "select id, true as kaldir from kitap where id=1", "1|-1"},
        {"Sum of Yes/No is minus the count", "select sum(odunc) as s from kodlist", "-2"},
        {"ascending Yes/No puts True first", "select id from kodlist order by odunc, id", "1;3;2"},
        // & and +
        {"& with Null counts as empty", "select (uye.[ad] & ' ' & uye.soyadi) AS isim from uye where id=2", "Ayşe "},
        {"& without blanks", "select (ad&' '&soyadi) as isim from uye where id=1", "Ali Yılmaz"},
        {"+ with Null gives Null", "select (uye.ad+' '+uye.soyadi) as uyeadi from uye where id=2", "<null>"},
        {"+ joins texts", "select (uye.ad+' '+uye.soyadi) as uyeadi from uye where id=1", "Ali Yılmaz"},
        {"+ adds numbers", "select sayfa+1 as s from kitap where id=1", "401"},
        // IIf, IsNull, Val
        {"IIf on a Yes/No column", "select iif(uye.bayan,'Bayan','Erkek') as cinsiyet from uye order by id",
         "Erkek;Bayan;Erkek"},
        {"IIf filter in WHERE", "select id from uye where iif(bayan,'Bayan','Erkek')='Bayan'", "2"},
        {"isnull", "select id from uye where isnull(sinif)", "3"},
        {"isnull is not the empty text", "select id from uye where isnull(soyadi)", "2"},
        {"val", "select id,val(numara) as numaram from uye where val(numara)=12 order by id", "1|12;3|12"},
        // Turkish text
        {"= ignores case by Turkish rules", "select id from kitap where adi='İNCE MEMED'", "2"},
        {"dotless ı is not i", "select id from kitap where adi='ilik'", ""},
        {"LIKE begins with", "select id from kitap where yazari like 'ışık%'", "3"},
        {"LIKE _ and %", "select id from kitap where adi like '_alı%'", "1"},
        {"LIKE on Null leaves the row out", "select id from kitap where turu like '%' order by id", "1;2;3"},
        {"ORDER BY Turkish", "select adi from kitap order by adi",
         "Çalıkuşu;Ilgaz;ılık;İnce Memed"},
        {"IN follows =", "select id from uye where sinif in ('9-a','10-B') order by id", "1;2"},
        // DISTINCT and GROUP BY: case-insensitive, sorted, Null one group
        {"distinct collapses case", "select distinct(turu) from kitap where silindi=false and turu<>'' ", "Roman"},
        {"distinct sorted", "select distinct sinif from uye", "<null>;10-B;9-A"},
        {"group by Null one group with count 0",
         "SELECT uye.sinif, Count(uye.sinif) AS Saysinif FROM uye GROUP BY uye.sinif", "<null>|0;10-B|1;9-A|1"},
        {"Group By(x) and HAVING on a grouped column",
         "SELECT DISTINCT (sinif) , Count(uye.sinif) AS Saysinif From uye Group By(sinif), uye.[silindi] HAVING "
         "(uye.[silindi]=False  and uye.sinif in ('9-A'))",
         "9-A|1"},
        {"HAVING on an aggregate",
         "SELECT kitapId, Count(kodlist.id) AS n FROM kodlist GROUP BY kitapId HAVING (((Count(kodlist.id))<=1))",
         "2|1"},
        {"aggregates of no rows", "select max(id) as idNo, count(*) as c, sum(sayfa) as s from kitap where id=99",
         "<null>|0|<null>"},
        // TOP
        {"TOP 1 keeps ties",
         "SELECT top 1  odunc.uyeId, Count(odunc.uyeId) AS SayuyeId FROM odunc GROUP BY odunc.uyeId "
         "order by Count(odunc.uyeId) desc",
         "1|2"},
        {"TOP 1 with a tie returns both",
         "SELECT top 1 kodlist.kitapId, Count(kodlist.kitapId) AS n FROM kodlist WHERE odunc=true GROUP BY "
         "kodlist.kitapId order by Count(kodlist.kitapId) desc",
         "1|1;2|1"},
        {"TOP without ORDER BY", "select  top 1 id from kitap", "1"},
        {"TOP with ORDER BY desc", "select  top 1 * from kodlist order by id desc", "3|2|1|True|2020-03-10|False"},
        // joins
        {"nested inner joins",
         "SELECT kitap.adi, (uye.[ad] & ' ' & uye.soyadi) AS isim FROM uye INNER JOIN (kitap INNER JOIN (kodlist "
         "INNER JOIN odunc ON kodlist.id = odunc.kodlistId) ON kitap.id = kodlist.kitapId) ON uye.id = odunc.uyeId "
         "WHERE (((kodlist.odunc)=Yes) AND ((odunc.geldi)=No) and uye.silindi=false) order by odunc.id",
         "Çalıkuşu|Ali Yılmaz;İnce Memed|Ayşe "},
        {"two groups joined",
         "SELECT odunc.id FROM (kitap INNER JOIN kodlist ON kitap.id = kodlist.kitapId) INNER JOIN  (uye INNER JOIN "
         "odunc ON uye.id = odunc.uyeId) ON kodlist.id = odunc.kodlistId order by odunc.id",
         "1;2;3"},
        {"right join keeps every loan",
         "SELECT kitap.turu FROM kitap RIGHT JOIN (kodlist RIGHT JOIN odunc ON kodlist.id = odunc.kodlistId) ON "
         "kitap.id = kodlist.kitapId order by odunc.id",
         "Roman;roman;Roman"},
        // UNION
        {"union removes duplicates, sorted", "select isaretli  from kitap Union select bayan  from uye", "True;False"},
        // parameters
        {"parameters", "select id from uye where numara = ? and ad like ?", "1"},
        {"double quotes are strings in Jet", "select id from uye where ad = \"ali\"", "1"},
    };
    for (const Case& c : cases) {
        QVariantList params;
        // Only this case binds values: '12' fills numara = ? and 'a%' fills ad like ?, which takes
        // 'Ali' regardless of case.
        if (QString::fromUtf8(c.what) == u"parameters")
            params = {QStringLiteral("12"), QStringLiteral("a%")};
        QStringList got;
        // A DbError becomes a failure naming the case and its SQL, and the loop goes on, so one
        // failing query does not hide the others.
        try {
            got = rows(QString::fromUtf8(c.sql), params);
        } catch (const DbError& e) {
            ADD_FAILURE() << c.what << ": " << e.message().toStdString() << "\n  " << c.sql;
            continue;
        }
        if (QString::fromUtf8(c.what).contains(u"tie"))
            got.sort(); // rows that tie come in no defined order
        EXPECT_EQ(got.join(u';').toStdString(), std::string(c.expected)) << c.what << "\n  " << c.sql;
    }
}

// Both id columns get the table prefix, while adi, which appears once, keeps its bare name.
// Lookups ignore case, so KITAP.ID finds kitap.id, and an unknown name throws. Loan 2 is book 2
// lent to member 2, so both ids read 2.
TEST_F(JetDialect, DuplicateColumnNamesAreKnownByTableAndColumn) {
    Recordset rs;
    rs.open(QStringLiteral("SELECT kitap.id, uye.id, kitap.adi, uye.numara FROM uye INNER JOIN (kitap INNER JOIN "
                           "(kodlist INNER JOIN odunc ON kodlist.id = odunc.kodlistId) ON kitap.id = kodlist.kitapId) "
                           "ON uye.id = odunc.uyeId where odunc.id=2"),
            cn);
    EXPECT_EQ(rs.field(0).name, QStringLiteral("kitap.id"));
    EXPECT_EQ(rs.field(1).name, QStringLiteral("uye.id"));
    EXPECT_EQ(rs.value(QStringLiteral("KITAP.ID")).toInt(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("uye.id")).toInt(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("ADI")).toString(), QStringLiteral("İnce Memed"));
    EXPECT_THROW(rs.value(QStringLiteral("yok")), DbError);

    // A column that another table of a parenthesised join also has keeps its own name.
    Recordset lent;
    lent.open(QStringLiteral("SELECT kitap.adi, odunc.gelecek FROM uye INNER JOIN (kitap INNER JOIN (kodlist INNER "
                             "JOIN odunc ON kodlist.id = odunc.kodlistId) ON kitap.id = kodlist.kitapId) ON uye.id = "
                             "odunc.uyeId where odunc.id=2"),
              cn);
    // kodlist.gelecek is not selected, so odunc.gelecek has no rival in the result and keeps the
    // bare name.
    EXPECT_EQ(lent.field(1).name, QStringLiteral("gelecek"));
    // Loan 2 is due 10 March 2020 at midnight, so show prints the date alone.
    EXPECT_EQ(show(lent.value(QStringLiteral("gelecek"))), QStringLiteral("2020-03-10"));

    Recordset alias;
    alias.open(QStringLiteral("select max(id) as idNo from uye where silindi=false"), cn);
    // idNo answers to idno. silindi was never set for any member, yet all three match
    // silindi=false, so the max is 3.
    EXPECT_EQ(alias.value(QStringLiteral("idno")).toInt(), 3);
}

TEST_F(JetDialect, DdlFollowsJet) {
    // ADD of several columns is all or nothing.
    EXPECT_THROW(cn.execute(QStringLiteral("ALTER TABLE uye ADD isaretli YESNO,bayan YESNO")), DbError);
    EXPECT_THROW(rows(QStringLiteral("select isaretli from uye")), DbError);
    // uye has nine columns, so a row shows eight '|'. After two more columns are added, it shows
    // ten.
    EXPECT_EQ(rows(QStringLiteral("select * from uye where id=1")).first().count(u'|'), 8);
    cn.execute(QStringLiteral("ALTER TABLE uye ADD isaretli YESNO,profilId integer"));
    // The same text run before the change sees the new columns.
    EXPECT_EQ(rows(QStringLiteral("select * from uye where id=1")).first().count(u'|'), 10);
    EXPECT_EQ(rows(QStringLiteral("select isaretli, profilId from uye where id=1")), QStringList{"False|<null>"});

    // "byte default 0" leaves the rows already there Null; new rows get 0. Counter values survive.
    cn.execute(QStringLiteral("ALTER TABLE kitap ADD silinecek byte default 0"));
    cn.execute(QStringLiteral("INSERT INTO kitap (adi) VALUES ('Yeni')"));
    // Rows 1 to 4 existed before the ADD and stay Null. Row 5 came after it and holds 0.
    EXPECT_EQ(rows(QStringLiteral("select id, silinecek from kitap order by id")).join(u';'),
              QStringLiteral("1|<null>;2|<null>;3|<null>;4|<null>;5|0"));
    // Null<>0 is not true and row 5 holds 0, so no row qualifies.
    EXPECT_EQ(rows(QStringLiteral("select id from kitap where silinecek<>0")), QStringList{});

    // ALTER COLUMN widens and keeps the data; the defined size reads back.
    Recordset probe;
    probe.open(QStringLiteral("select kodnum  from kodlist"), cn);
    EXPECT_EQ(probe.field(0).definedSize, 50);
    // The same Recordset is opened again after close.
    probe.close();
    cn.execute(QStringLiteral("CREATE TABLE ayarlar (ayaradi varchar(20), ayar varchar(255))"));
    cn.execute(QStringLiteral("INSERT INTO ayarlar (ayaradi) VALUES ('ayar1')"));
    // The double blank after COLUMN is accepted. The column grows from 20 to 100 and keeps
    // 'ayar1'.
    cn.execute(QStringLiteral("ALTER TABLE ayarlar ALTER COLUMN  ayaradi VARCHAR(100)"));
    probe.open(QStringLiteral("select ayaradi  from ayarlar"), cn);
    EXPECT_EQ(probe.definedSize(QStringLiteral("ayaradi")), 100);
    EXPECT_EQ(probe.value(0).toString(), QStringLiteral("ayar1"));

    // A text longer than its column is refused, not cut.
    EXPECT_THROW(cn.execute(QStringLiteral("update kitap set barkod='12345678901234' where id=1")), DbError);
    EXPECT_EQ(rows(QStringLiteral("select barkod from kitap where id=1")), QStringList{"0000000000001"});

    // Creating an existing table fails and changes nothing; counters are never reused.
    EXPECT_THROW(cn.execute(QStringLiteral("CREATE TABLE kodlist (id COUNTER PRIMARY KEY)")), DbError);
    cn.execute(QStringLiteral("delete from kitap where id=5"));
    cn.execute(QStringLiteral("INSERT INTO kitap (adi) VALUES ('Sonraki')"));
    // Book 5 was deleted, yet the next insert gets 6.
    EXPECT_EQ(rows(QStringLiteral("select max(id) as m from kitap")), QStringList{"6"});

    // The exact DDL texts of the upgrade, odd blanks included.
    cn.execute(QStringLiteral("ALTER TABLE uye   ADD     telefon2   char(15)"));
    cn.execute(QStringLiteral("ALTER TABLE uye   ADD     adres   char"));
    cn.execute(QStringLiteral("CREATE TABLE tbSMSSablon(id COUNTER PRIMARY KEY,sablonadi varchar(100),metin memo,"
                              "silindi YESNO,gizli YESNO,smsKOD varchar(10))"));
    Recordset t;
    t.open(QStringLiteral("select telefon2, adres from uye where id=1"), cn);
    // char with no size reads back with a defined size of 255.
    EXPECT_EQ(t.field(1).definedSize, 255);
}

// Connection strings without a Provider still open. A missing file fails and is not created, and a
// wrong password fails with that exact message. Opening an open Connection again throws, as do a
// bad column, bad syntax and execute after close.
TEST_F(JetDialect, ConnectionErrors) {
    Connection other;
    EXPECT_THROW(other.open(QStringLiteral("Data Source=") + dir.filePath(QStringLiteral("yok.mdb")) +
                            QStringLiteral(";Jet OLEDB:Database Password=gizli")),
                 DbError);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("yok.mdb"))));
    try {
        other.open(QStringLiteral("Data Source=") + path + QStringLiteral(";Jet OLEDB:Database Password=yanlis"));
        ADD_FAILURE() << "a wrong password opened the file";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Not a valid password."));
    }
    other.open(connString());
    EXPECT_THROW(other.open(connString()), DbError);
    EXPECT_THROW(other.execute(QStringLiteral("select nosuchcolumn from kitap")), DbError);
    EXPECT_THROW(other.execute(QStringLiteral("selec id frm kitap")), DbError);
    other.close();
    EXPECT_THROW(other.execute(QStringLiteral("select id from kitap")), DbError);

    Recordset rs;
    // A Recordset never opened throws on recordCount instead of answering 0.
    EXPECT_THROW(rs.recordCount(), DbError);
    rs.open(QStringLiteral("select id from kitap where id=99"), cn);
    // On an empty result eof and bof are both true, and reading a field throws, as it does again
    // after close.
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(rs.bof());
    EXPECT_THROW(rs.value(QStringLiteral("id")), DbError);
    rs.close();
    EXPECT_THROW(rs.value(QStringLiteral("id")), DbError);
}

// The 14-character barkod is refused, so commit is never reached. Leaving the scope uncommitted
// undoes the earlier odunc=false on row 1 as well. In the second block the inner Transaction ends
// uncommitted and only row 3's change is lost, while the outer commit keeps row 1's.
TEST_F(JetDialect, TransactionsRollBackOnError) {
    {
        Transaction t(cn);
        cn.execute(QStringLiteral("update kodlist set odunc=false where id=1"));
        try {
            cn.execute(QStringLiteral("update kitap set barkod='12345678901234' where id=1"));
            t.commit();
        } catch (const DbError&) {
        }
    }
    EXPECT_EQ(rows(QStringLiteral("select odunc from kodlist where id=1")), QStringList{"True"});
    {
        Transaction outer(cn);
        cn.execute(QStringLiteral("update kodlist set odunc=false where id=1"));
        {
            Transaction inner(cn);
            cn.execute(QStringLiteral("update kodlist set odunc=false where id=3"));
        } // inner rolled back
        outer.commit();
    }
    EXPECT_EQ(rows(QStringLiteral("select odunc from kodlist where id in (1,3) order by id")),
              (QStringList{"False", "True"}));
}

TEST_F(JetDialect, RecordsetWrites) {
    // Add through a recordset: the new counter value reads back, Yes/No columns take their default.
    Recordset rs;
    // Counters start at 1, so id=0 gives an empty recordset carrying kodlist's columns to add
    // into.
    rs.open(QStringLiteral("select * from kodlist where id=0"), cn);
    rs.addNew();
    // Names match without regard to case, so kitapID sets kitapId.
    rs.setValue(QStringLiteral("kitapID"), 4);
    rs.setValue(QStringLiteral("kodnum"), 7); // a number into a text column
    rs.update();
    // kodlist already holds ids 1 to 3, so the new row reads back 4 right after update.
    EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 4);
    EXPECT_EQ(rs.value(QStringLiteral("kodnum")).toString(), QStringLiteral("7"));
    EXPECT_EQ(rs.value(QStringLiteral("odunc")), QVariant(false));
    // The recordset opened empty, so the added row is its only one.
    EXPECT_EQ(rs.recordCount(), 1);

    // A text written into a date column reads as a date; a fraction into a whole number rounds half to even.
    Recordset o;
    // A bare table name is accepted as the source.
    o.open(QStringLiteral("odunc"), cn);
    o.addNew();
    // The text is read day first, as 5 September 2019 14:30.
    o.setValue(QStringLiteral("verilis"), QStringLiteral("05.09.2019 14:30"));
    // 2.5 goes to 2 here, while J_FORMAT with '0' turns 2.5 into 3.
    o.setValue(QStringLiteral("uyeid"), 2.5);
    o.update();
    EXPECT_EQ(show(o.value(QStringLiteral("verilis"))), QStringLiteral("2019-09-05 14:30"));
    EXPECT_EQ(o.value(QStringLiteral("uyeId")).toInt(), 2);
    // A text that is no date is refused already at setValue, not at update.
    EXPECT_THROW(o.setValue(QStringLiteral("verilis"), QStringLiteral("tarih değil")), DbError);

    // Update one table's column through a join recordset.
    Recordset j;
    j.open(QStringLiteral("select kitap.*,kodlist.kodnum from kitap inner join kodlist on  kitap.id=kodlist.kitapId "
                          "where kodlist.id=3"),
           cn);
    // Only kitap's column changes; loan copy 3 belongs to book 2, which gets isaretli true.
    j.setValue(QStringLiteral("isaretli"), true);
    j.update();
    EXPECT_EQ(rows(QStringLiteral("select isaretli from kitap where id=2")), QStringList{"True"});

    // Too long for the column: refused at update, the row unchanged.
    Recordset u;
    u.open(QStringLiteral("select * from uye where id=1"), cn);
    // ad is varchar(30) and the text has 31 characters. cancelUpdate brings the stored 'Ali' back
    // after the refusal.
    u.setValue(QStringLiteral("ad"), QString(31, u'x'));
    EXPECT_THROW(u.update(), DbError);
    u.cancelUpdate();
    EXPECT_EQ(u.value(QStringLiteral("ad")).toString(), QStringLiteral("Ali"));
    // char(n) reads back padded with blanks.
    u.setValue(QStringLiteral("telefon"), QStringLiteral("5321234567"));
    u.update();
    // telefon is char(15), so ten digits read back with five blanks.
    EXPECT_EQ(u.value(QStringLiteral("telefon")).toString(), QStringLiteral("5321234567     "));
    // A table without a key of its own is updated by position.
    cn.execute(QStringLiteral("CREATE TABLE sira (sira integer, elekodu integer)"));
    cn.execute(QStringLiteral("INSERT INTO sira (sira, elekodu) VALUES (0, 0)"));
    cn.execute(QStringLiteral("INSERT INTO sira (sira, elekodu) VALUES (0, 1)"));
    Recordset s;
    // Both rows hold sira 0, so only position tells them apart. moveNext reaches the second row,
    // and only it becomes 41.
    s.open(QStringLiteral("select * from sira"), cn);
    s.moveNext();
    s.setValue(QStringLiteral("sira"), 41);
    s.update();
    EXPECT_EQ(rows(QStringLiteral("select sira from sira")), (QStringList{"0", "41"}));
}

TEST_F(JetDialect, FilterAndFind) {
    Recordset rs;
    rs.open(QStringLiteral("select id, numara, ad, bayan from uye"), cn);
    // * is the wildcard in a filter. bayan=false leaves out Ayşe, and 'i*' under Turkish case
    // rules takes İsmail but not Ali.
    rs.setFilter(QStringLiteral("bayan=false and ad like 'i*'"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 3);
    rs.setFilter(QString());
    EXPECT_EQ(rs.recordCount(), 3);
    // find moves to the first matching row from where the recordset stands. Member 1's '12' lies
    // before member 2, so the second search fails and ends at eof.
    EXPECT_TRUE(rs.find(QStringLiteral("numara = '7'")));
    EXPECT_EQ(rs.value(QStringLiteral("id")).toInt(), 2);
    EXPECT_FALSE(rs.find(QStringLiteral("numara = '12'")));
    EXPECT_TRUE(rs.eof());
}

} // namespace

namespace {
// Each parent row with the first field of its child rows: "parent:child,child;parent:...".
QString groups(Recordset& rs, const char* parentField) {
    QStringList seen;
    // moveFirst lets the same recordset be walked again, as the requery test does. A parent with
    // no children prints as 'key:'.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        auto child = rs.chapter(QStringLiteral("ChildCmdUye"));
        QStringList values;
        for (; !child->eof(); child->moveNext())
            values << show(child->value(0));
        seen << show(rs.value(QString::fromUtf8(parentField))) + u':' + values.join(u',');
    }
    return seen.join(u';');
}

struct ShapeCase {
    const char* what;
    const char* parent;
    const char* child;
    const char* relate; // "'a' TO 'b'"
    // Values for the ? markers, the parent's first and then the child's.
    QVariantList params;
    const char* parentField;
    const char* expected;
};

// The Null class is one key, so member 0012 falls under <null>. In the second case '7' drops class
// 10-B from the parent and 'Ali' empties 9-A in the child. Roman and roman share a parent, since
// text keys ignore case. Children keep the child query's order: loan copies 2 then 1 for member
// 12, and copies 1 and 2 of book 1.
TEST_F(JetDialect, ShapeRelatesChildRowsToEachParent) {
    const ShapeCase cases[] = {
        {"by class; the member without a class falls under the Null class",
         "SELECT DISTINCT (sinif) , Count(uye.sinif) AS Saysinif From uye Group By(sinif), uye.[silindi] HAVING "
         "(uye.[silindi]=False  )",
         "select numara, sinif from uye where silindi=false", "'sinif' TO 'sinif'", {}, "sinif",
         "<null>:0012;10-B:7;9-A:12"},
        {"the caller's values fill the parent's markers, then the child's",
         "select sinif from uye where numara <> ? group by sinif", "select numara, sinif from uye where ad <> ?",
         "'sinif' TO 'sinif'", {QStringLiteral("7"), QStringLiteral("Ali")}, "sinif", "<null>:0012;9-A:"},
        {"a value for the child alone", "select distinct sinif from uye",
         "select numara, sinif from uye where numara = ?", "'sinif' TO 'sinif'", {QStringLiteral("12")}, "sinif",
         "<null>:;10-B:;9-A:12"},
        {"by member, children in the child query's order", "select numara from uye order by numara",
         "select odunc.kodlistId, uye.numara from odunc inner join uye on uye.id = odunc.uyeId order by "
         "odunc.kodlistId desc",
         "'numara' TO 'numara'", {}, "numara", "0012:;12:2,1;7:3"},
        {"text keys without regard to case", "select distinct turu from kitap",
         "select adi, turu from kitap order by id", "'turu' TO 'turu'", {}, "turu",
         "<null>:ılık;Roman:Çalıkuşu,İnce Memed;Şiir:Ilgaz"},
        {"number keys", "select id from kitap order by id", "select kodnum, kitapId from kodlist order by id",
         "'id' TO 'kitapId'", {}, "id", "1:1,2;2:1;3:;4:"},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Recordset rs;
        rs.open(QStringLiteral("SHAPE {") + QString::fromUtf8(c.parent) +
                    QStringLiteral("}  AS cmdUyeSQL APPEND ({ ") + QString::fromUtf8(c.child) +
                    QStringLiteral("}  AS Command2 RELATE ") + QString::fromUtf8(c.relate) +
                    QStringLiteral(") AS ChildCmdUye"),
                cn, CursorType::Keyset, LockType::Optimistic, c.params);
        EXPECT_EQ(groups(rs, c.parentField), QString::fromUtf8(c.expected));
        // After the walk the parent sits at EOF with no row to relate, so chapter throws.
        EXPECT_THROW(rs.chapter(QStringLiteral("ChildCmdUye")), DbError); // at EOF
    }
}

// Child rows are read when the SHAPE opens, so members inserted afterwards appear only after
// requery. Then '40' with class '9-a' joins 9-A by its case-insensitive key, and '41', with no
// class, joins the Null group.
TEST_F(JetDialect, ShapeReadsTheChildRowsOnceAtOpenAndAgainAtRequery) {
    Recordset rs;
    rs.open(QStringLiteral("SHAPE {select distinct sinif from uye}  AS cmdUyeSQL APPEND ({ select numara, sinif "
                           "from uye}  AS Command2 RELATE 'sinif' TO 'sinif') AS ChildCmdUye"),
            cn);
    cn.execute(QStringLiteral("INSERT INTO uye (numara, sinif) VALUES ('40', '9-a')"));
    cn.execute(QStringLiteral("INSERT INTO uye (numara) VALUES ('41')"));
    EXPECT_EQ(groups(rs, "sinif"), QStringLiteral("<null>:0012;10-B:7;9-A:12"));
    rs.requery();
    EXPECT_EQ(groups(rs, "sinif"), QStringLiteral("<null>:0012,41;10-B:7;9-A:12,40"));
}
} // namespace

namespace {
// The value '7' must land on numara between the literal numbers 1 and 3, giving member 2. Three
// texts that differ only in a number each return their own id. In the grouped query, 400 and 300
// pages are kalın and 100 and 50 are ince, and ince sorts first.
TEST_F(JetDialect, NumbersInTheTextAndTheCallersValuesBindInTheirPlaces) {
    // The caller's marker stands between two numbers of the text.
    EXPECT_EQ(rows(QStringLiteral("select id from uye where id > 1 and numara = ? and id < 3"), {QStringLiteral("7")}),
              QStringList{"2"});
    // Texts that differ only by a number give each its own answer.
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(rows(QStringLiteral("select id from kitap where id=%1").arg(id)), QStringList{QString::number(id)});
    // A marker with no value supplied is an error, not a Null comparison.
    EXPECT_THROW(rows(QStringLiteral("select id from uye where id > 1 and numara = ?")), DbError);
    // A number compared inside GROUP BY and repeated by the implicit ORDER BY.
    EXPECT_EQ(rows(QStringLiteral("select iif(sayfa>=300,'kalın','ince') as k, count(*) as n from kitap group by "
                                  "iif(sayfa>=300,'kalın','ince')")),
              (QStringList{"ince|2", "kalın|2"}));
}
} // namespace
