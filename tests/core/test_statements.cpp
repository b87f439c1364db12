// The program's SQL texts, as the windows assemble them, run on a database with the whole schema.
// Each must be accepted; a few also check what comes back.
#include "core/schema.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own fixture and so a fresh database in a fresh temporary directory, seeded
// with one book, its two copies, one member and one open loan. The row counts expected below are
// counted against exactly these rows.
class ProgramStatements : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no statement runs against a
        // path inside a directory that was never created.
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("k.mdb"));
        // The database is created with the password "pw", the same password the connection string
        // on the next line carries.
        core::Schema::createDatabase(path, QStringLiteral("pw"));
        cn.open(QStringLiteral("Data Source=%1;Jet OLEDB:Database Password=pw").arg(path));
        // Fixes the program clock at the hour of the day the seeded loan and copy 1 are due;
        // TearDown resets it so later tests do not inherit it.
        platform::Clock::setFixed(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
        // Order matters: the book goes in before the copies that name it by kitapId=1, and the
        // member and copy 1 go in before the loan that names both by id 1. Copy 1 is on loan and
        // copy 2 is free, which gives 2 rows to the queries on copies and 1 row to each query
        // through the loan. fromUtf8 is needed because the literals hold Turkish letters.
        for (const char* sql :
             {"insert into kitap (barkod,adi,yazari,turu,dolap,sayfa,adet,silindi,isaretli) values "
              "('0000000000001','Çalıkuşu','Reşat Nuri','Roman','A1',400,2,false,true)",
              "insert into kodlist (kitapId,kodnum,odunc,gelecek,silindi) values (1,'1',true,#5/1/2024#,false)",
              "insert into kodlist (kitapId,kodnum,odunc,silindi) values (1,'2',false,false)",
              "insert into uye (numara,ad,soyadi,sinif,bayan,vip,aktif,bloke,borcu,silindi,arsiv,bitis) values "
              "('12','Ali','Yılmaz','9-A',false,false,true,false,0,false,false,#6/30/2024#)",
              "insert into odunc (kodlistId,uyeId,verilis,gelecek,geldi,veren) values (1,1,#4/20/2024#,#5/1/2024#,"
              "false,'Kütüphaneci')"})
            cn.execute(QString::fromUtf8(sql));
    }
    // Runs before the members are destroyed. cn is declared after dir and so is destroyed before
    // it, and closeAll runs after cn.close() while the directory and its file still exist.
    void TearDown() override {
        platform::Clock::reset();
        cn.close();
        db::Connection::closeAll();
    }
    // Opens the statement as a recordset on the fixture connection and returns its record count. A
    // statement the layer refuses leaves here as a db::DbError, which the callers catch and report
    // together with the statement.
    int count(const QString& sql) {
        db::Recordset rs;
        rs.open(sql, cn);
        return rs.recordCount();
    }
    QTemporaryDir dir;
    db::Connection cn;
};

// The four-table join shared by several queries: one row per loan, carrying its member, copy and
// book. On the seed data it yields one row. The trailing space lets a WHERE or GROUP BY be
// appended directly.
const QString J = QStringLiteral(
    "FROM uye INNER JOIN (kitap INNER JOIN (kodlist INNER JOIN odunc ON kodlist.id = odunc.kodlistId) ON kitap.id = "
    "kodlist.kitapId) ON uye.id = odunc.uyeId ");

// Each statement is paired with the number of rows it must return on the seed data. Besides being
// accepted, the count shows that its WHERE, GROUP BY or HAVING matched what the seed holds.
TEST_F(ProgramStatements, QueriesRunAndFindTheirRows) {
    struct Q {
        QString sql;
        // Expected recordCount; 0 is used where no seeded row can match.
        int rows;
    };
    // Worked counts: the due-today query brackets the due day from 00:00 to 23:59, so the single
    // loan falls inside. 'O''Brien' doubles the quote inside a SQL string literal and only '9-A'
    // matches. The kitap/kodlist finder and the count-list query expect 2, one row per undeleted
    // copy. The kasa query expects 0 because no kasa row is seeded. The month statistics expect 1
    // because the only loan is not returned and falls in the year compared.
    const Q queries[] = {
        // today's lists and the due-today panel
        {QStringLiteral("SELECT kitap.id, kitap.barkod, kitap.adi, kitap.yazari, kitap.dolap, odunc.gelecek, "
                        "kodlist.kodnum , odunc.kodlistId ,odunc.id as oduncno, uye.numara, (uye.[ad] & ' ' & "
                        "uye.soyadi) AS isim, uye.sinif ") +
             J + QStringLiteral("WHERE (((kodlist.odunc)=Yes) AND ((odunc.verilis)=#4/20/2024#)) and "
                                "kodlist.silindi=false"),
         1},
        {QStringLiteral("SELECT kitap.id, uye.id, kitap.adi, odunc.gelecek ") + J +
             QStringLiteral("WHERE (((kodlist.odunc)=Yes) AND ((odunc.geldi)=No) and uye.silindi=false and "
                            "kitap.silindi=false and kodlist.silindi=false)  and odunc.gelecek between #5/1/2024 "
                            "00:00# and #5/1/2024 23:59#"),
         1},
        // book list 1 (overdue) with the class clause and an ORDER BY on an expression
        {QStringLiteral("SELECT kitap.id,kitap.barkod, kitap.adi, kitap.dolap, odunc.verilis, odunc.gelecek,"
                        "(Date()-odunc.gelecek) AS gecikme,  kodlist.kodnum,uye.sinif,  uye.numara, (uye.ad & ' ' & "
                        "uye.soyadi) AS isim,kitap.isaretli ") +
             J + QStringLiteral("WHERE (((odunc.gelecek)<#5/2/2024#) AND ((kodlist.odunc)=Yes)and (odunc.geldi=false) "
                                "and uye.sinif in ('9-A','O''Brien') ) order by (uye.[ad] & ' ' & uye.soyadi) Asc"),
         1},
        // book list 3 (most read) with a HAVING on an aggregate
        {QStringLiteral("SELECT kitap.id, kitap.barkod,kitap.adi,kitap.yazari, kitap.yayinevi, kitap.dolap, "
                        "kitap.turu, Count(odunc.kodlistId) AS okunma,kitap.isaretli FROM kitap INNER JOIN (kodlist "
                        "INNER JOIN odunc ON kodlist.id = odunc.kodlistId) ON kitap.id = kodlist.kitapId  Where "
                        "(((odunc.verilis) >= #1/1/2024#)) and (((odunc.verilis) <=#12/31/2024#))  GROUP BY "
                        "kitap.id,kitap.barkod, kitap.adi, kitap.turu, kitap.yazari,  kitap.yayinevi, "
                        "kitap.dolap,kitap.isaretli HAVING (((Count(odunc.kodlistId))<=5)) order by "
                        "Count(odunc.kodlistId) desc"),
         1},
        // the by-member parent with + in GROUP BY
        {QStringLiteral("SELECT uye.numara,(uye.ad+' '+uye.soyadi) as uyeadi,uye.sinif, Count(uye.numara) AS "
                        "Saysinif ") +
             J + QStringLiteral("WHERE (((odunc.geldi)=No)) GROUP BY uye.numara,(uye.ad+' '+uye.soyadi),uye.sinif"),
         1},
        // member list kinds 0 and 1
        {QStringLiteral("select id,numara,ad,soyadi,iif(uye.bayan,'Bayan','Erkek') as cinsiyet, sinif, "
                        "FORMAT(uye.bitis, 'dd.mm.yyyy')as bitisTar,iif(uye.vip,'Evet','Hayır') as "
                        "vipUye,iif(uye.aktif,'Açık','Kapalı') as aktifUye,iif(uye.bloke,'Evet','Hayır') as "
                        "blokeUye,borcu,arsiv ,isaretli from uye where silindi=false  and soyadi like '%yıl%'  order "
                        "by FORMAT(uye.bitis, 'dd.mm.yyyy') Asc"),
         1},
        {QStringLiteral("SELECT uye.id, uye.numara, uye.ad, uye.soyadi,iif(uye.bayan,'Bayan','Erkek') as cinsiyet, "
                        "uye.sinif, FORMAT(uye.bitis, 'dd.mm.yyyy')as bitisTar, iif(uye.vip,'Evet','Hayır') as "
                        "vipUye,iif(uye.aktif,'Açık','Kapalı') as aktifUye,iif(uye.bloke,'Evet','Hayır') as "
                        "blokeUye,arsiv FROM uye INNER JOIN odunc ON uye.id = odunc.uyeId GROUP BY uye.id, "
                        "uye.numara, uye.ad, uye.soyadi,iif(uye.bayan,'Bayan','Erkek'), uye.sinif, "
                        "FORMAT(uye.bitis, 'dd.mm.yyyy'), iif(uye.vip,'Evet','Hayır'), "
                        "iif(uye.aktif,'Açık','Kapalı'), iif(uye.bloke,'Evet','Hayır'),arsiv , odunc.uyeId,"
                        "odunc.geldi HAVING (((odunc.geldi)=No)) and uye.sinif in ('9-A') "),
         1},
        // statistics
        {QStringLiteral("SELECT top 1  kitap.barkod, Count(kitap.barkod) AS Saybarkod, kitap.adi  FROM kitap "
                        "INNER JOIN (kodlist INNER JOIN odunc ON kodlist.id = odunc.kodlistId) ON kitap.id = "
                        "kodlist.kitapId  GROUP BY kitap.barkod, kitap.adi order by Count(kitap.barkod) desc"),
         1},
        {QStringLiteral("SELECT  turu, Count(turu) AS sayisi FROM kitap WHERE silindi=False GROUP BY turu ORDER BY "
                        "Count(turu)  DESC"),
         1},
        {QStringLiteral("SELECT distinct Format(odunc.verilis,'yyyy') AS tarih FROM odunc"), 1},
        {QStringLiteral("SELECT Format(odunc.verilis,'mm') AS verilme, Count(odunc.kodlistId) AS sayi FROM (kitap "
                        "INNER JOIN kodlist ON kitap.id = kodlist.kitapId)  INNER JOIN (uye INNER JOIN odunc ON "
                        "uye.id = odunc.uyeId) ON kodlist.id = odunc.kodlistId Where odunc.geldi=false and "
                        "((Format([odunc].[verilis], 'yyyy')) = 2024)  GROUP BY Format(odunc.verilis,'mm') ORDER BY "
                        "Format(odunc.verilis,'mm')"),
         1},
        {QStringLiteral("select * from kasa where tarih between  #4/11/2024# and #5/1/2024# order by tarih desc"), 0},
        // finder and lookups
        {QStringLiteral("select kitap.*,kodlist.kodnum from kitap inner join kodlist on  kitap.id=kodlist.kitapId "
                        "where kitap.silindi=false and kodlist.silindi=false order by barkod"),
         2},
        {QStringLiteral("select id,tckimlik,numara,ad,soyadi,numara2,ad2,soyadi2,sinif,suresiz,bitis,borcu,vip,"
                        "aktif,bloke,fotograf,telefon,silindi,silen,silinme,olusturan,kayittar,isaretli from uye "
                        "where  silindi=false and arsiv=false  order by numara,ad,soyadi"),
         1},
        {QStringLiteral("SELECT kitap.id,kodlist.id,barkod,adi,yazari,turu,dolap,kodlist.kodnum,kodlist.odunc,"
                        "sayimlistesi FROM kitap  INNER JOIN kodlist ON kitap.id = kodlist.kitapId where "
                        "(kitap.silindi=false and kodlist.silindi=false and kodlist.sayimlistesi=false)"),
         2},
        {QStringLiteral("select *,val(numara) as numaram from uye where silindi=false and arsiv=false"), 1},
        {QStringLiteral("select numara,(ad&' '&soyadi) as isim from uye where isaretli=false and silindi=false and "
                        "arsiv=false"),
         1},
        {QStringLiteral("select id,barkod,adi,yazari,yayinevi,adet,(iif(silinecek=1,'Silinecek','Kitap Ödünç "
                        "Verilmiş, Silinemez')) as sildurum ,true as kaldir  from kitap where silindi =false and "
                        "silinecek<>0"),
         0},
        {QStringLiteral("select distinct(sinif)  from uye where silindi=false"), 1},
        {QStringLiteral("SELECT DISTINCT (sinif) , Count(uye.sinif) AS Saysinif From uye Group By(sinif), "
                        "uye.[silindi] HAVING (uye.[silindi]=False   and uye.sinif in ('9-A') )"),
         1},
        {QStringLiteral("select isaretli  from kitap Union select isaretli  from uye"), 2},
        {QStringLiteral("select  top 1 * from kitap order by id desc"), 1},
        {QStringLiteral("SELECT count(id) AS sayi From odunc where  verilis Between #4/1/2024# and #4/30/2024#"), 1},
    };
    // Each statement runs in its own try. A rejected one is reported with its text and the
    // remaining ones still run.
    for (const Q& q : queries) {
        try {
            // Streaming the statement names the one whose count differs.
            EXPECT_EQ(count(q.sql), q.rows) << q.sql.toStdString();
        } catch (const db::DbError& e) {
            // ADD_FAILURE is non-fatal, so the loop goes on to the next statement.
            ADD_FAILURE() << e.message().toStdString() << "\n  " << q.sql.toStdString();
        }
    }
}

// Runs the program's action statements in sequence, then checks two of their combined effects on
// the kitap table.
TEST_F(ProgramStatements, ActionStatementsRun) {
    // The order is part of the test. Copy 1 is first cleared of its loan and then put back on
    // loan. The marker insert of dashes comes before the delete that must spare it. The statements
    // for profilId=3 and odunc id 99 match no row and must still run without error.
    const char* actions[] = {
        "update kodlist set gelecek=null,silinme=null,odunc=false where id=1",
        "update kodlist set gelecek=#5/15/2024#,silinme=null,odunc=true where id=1",
        "update kodlist set gecici=false",
        "update kodlist set kayip=false,yipranmis=false where silindi=false and gecici=false and kitapID=1",
        "update uye set arsiv=true where id=1",
        "update kitap set isaretli=True where silindi=false  and adi like 'ça%' ",
        "update uye set sinif='Kayit Yok' where silindi=false and isnull(sinif)",
        "update kodlist set sayimlistesi=false where silindi=false",
        "update uye set profilId=0 where profilId=3",
        "insert into kitap (silen,silindi,silinme) values ('--------------------',true,#5/1/2024# )",
        "delete from kitap where silindi=true and silen<>'--------------------'",
        "delete from odunc where id=99",
    };
    // As with the queries, a refused statement is reported and the rest still run, so the later
    // counts may fail as a consequence of an earlier one.
    for (const char* sql : actions) {
        try {
            cn.execute(QString::fromUtf8(sql));
        } catch (const db::DbError& e) {
            ADD_FAILURE() << e.message().toStdString() << "\n  " << sql;
        }
    }
    // The seeded book was inserted marked, and the expected count of 1 is that book alone.
    EXPECT_EQ(count(QStringLiteral("select id from kitap where isaretli=true")), 1);
    // The dash-marked row has silindi true, so only its silen value excludes it from the delete.
    // Losing it gives 0 here.
    EXPECT_EQ(count(QStringLiteral("select id from kitap where silen='--------------------'")), 1);
}

} // namespace
