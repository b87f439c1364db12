// Database access: the connection string, the shared data slots, the date literals, a window's own
// connection and the data-control binder.
#include "core/adoveri.h"
#include "core/installation.h"
#include "core/schema.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace core;

namespace {

// Each test starts with an empty temporary home, so no database file exists until veritabaniKur
// creates it. AMissingDatabaseFile relies on that.
class VeritabaniTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        // Must run before any call to baglantiCumlesi, since the connection string is built from
        // the installation's home directory and password setting.
        Installation::init(m_home.path());
    }
    // The shared pairs outlive a test. Closing pairs 1 and 2 here keeps an open recordset from
    // leaking into the next test before the installation is reset.
    void TearDown() override {
        baglantiKapat(1);
        baglantiKapat(2);
        db::Connection::closeAll();
        Installation::reset();
    }

    // Inserts the three members through sqlAc with true, the action form. Values go in as
    // parameters, so the quote in O'Neil needs no escaping, and the dotted and dotless I's stay
    // intact for the lookup test.
    void veritabaniKur() {
        ASSERT_TRUE(Schema::ensureDatabase());
        sqlAc(QStringLiteral("insert into uye (numara, ad, soyadi) values (?, ?, ?)"), true,
              {QStringLiteral("1"), QStringLiteral("Ayşe"), QStringLiteral("Yılmaz")});
        sqlAc(QStringLiteral("insert into uye (numara, ad, soyadi) values (?, ?, ?)"), true,
              {QStringLiteral("2"), QStringLiteral("İsmail"), QStringLiteral("Işık")});
        sqlAc(QStringLiteral("insert into uye (numara, ad, soyadi) values (?, ?, ?)"), true,
              {QStringLiteral("3"), QStringLiteral("Can"), QStringLiteral("O'Neil")});
    }

    // Counts through its own connection and recordset rather than the shared pairs, so checking
    // the count never replaces or closes what a test holds open in ortakRs1.
    int uyeSayisi() {
        db::Connection cn;
        cn.open(baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select * from uye"), cn);
        return rs.recordCount();
    }

    QTemporaryDir m_home;
};

} // namespace

// Literals are month/day/year with no zero padding on month or day, while the time is zero-padded
// hours and minutes. For example, 9:07 on 5 March 2020 becomes #3/5/2020 09:07#, and 23:59:58
// becomes 23:59 because seconds are dropped.
TEST(VeritabaniTarih, JetDateLiterals) {
    struct Case {
        QDate date;
        QTime time;
        const char* tarih;
        const char* tarihSaat;
    };
    const Case cases[] = {
        {QDate(2020, 3, 5), QTime(9, 7), "#3/5/2020#", "#3/5/2020 09:07#"},
        {QDate(2019, 12, 25), QTime(0, 0), "#12/25/2019#", "#12/25/2019 00:00#"},
        {QDate(2020, 3, 5), QTime(23, 59, 58), "#3/5/2020#", "#3/5/2020 23:59#"},
        {QDate(2024, 10, 1), QTime(12, 30), "#10/1/2024#", "#10/1/2024 12:30#"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sqlTarih(c.date), QString::fromLatin1(c.tarih));
        EXPECT_EQ(sqlTarihSaat(c.date, c.time), QString::fromLatin1(c.tarihSaat));
    }
    // Only hours and minutes come from the time; the day is always the first argument's.
    const QDateTime another(QDate(2021, 7, 9), QTime(23, 59));
    EXPECT_EQ(sqlTarihSaat(QDate(2020, 3, 5), another.time()), QStringLiteral("#3/5/2020 23:59#"));
}

// The expected string is assembled from homeDir and databasePassword and then parsed back, so both
// the text and its parsed fields are checked.
TEST_F(VeritabaniTest, ConnectionStringNamesTheHomeDatabaseAndTheSettingPassword) {
    const QString cs = baglantiCumlesi();
    EXPECT_EQ(cs, QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + Installation::homeDir() +
                      QStringLiteral("/data/tarvexroduzaviv.mdb;jet oledb:database password=") +
                      Installation::databasePassword() + QStringLiteral(";Persist Security Info=False"));
    const db::ConnectionString parsed = db::Connection::parse(cs);
    // Both sides go through absoluteFilePath, so a difference only in relative form or separators
    // does not fail the comparison.
    EXPECT_EQ(QFileInfo(parsed.dataSource).absoluteFilePath(),
              QFileInfo(Installation::databasePath()).absoluteFilePath());
    // The value expected while the home has no settings file.
    EXPECT_EQ(parsed.password, QStringLiteral("kopratemizlevon"));

    // The password is the installation's setting: another value in the settings file is what the string holds.
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    QFile ini(other.path() + QStringLiteral("/tarvex.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // CRLF line ends and the [Kurulum] section with key VeritabaniSifresi are what the
    // installation is read from here. Re-initialising on the other directory moves both the
    // password and the database path.
    ini.write("[Kurulum]\r\nVeritabaniSifresi=baskasifre\r\n");
    ini.close();
    Installation::init(other.path());
    EXPECT_EQ(db::Connection::parse(baglantiCumlesi()).password, QStringLiteral("baskasifre"));
    EXPECT_TRUE(baglantiCumlesi().contains(other.path() + QStringLiteral("/data/tarvexroduzaviv.mdb")));
}

// With false the result stays open in pair 1. With true, as in veritabaniKur, nothing is left open
// afterwards.
TEST_F(VeritabaniTest, SqlAcReadsWithParametersAndClosesAtOnceForActions) {
    veritabaniKur();
    EXPECT_FALSE(ortakRs1().isOpen());
    EXPECT_FALSE(ortakCn1().isOpen());
    EXPECT_EQ(uyeSayisi(), 3);

    // A typed value with a quote and Turkish letters reaches the statement as a value.
    sqlAc(QStringLiteral("select * from uye where soyadi=? or ad=? order by numara"), false,
          {QStringLiteral("O'Neil"), QStringLiteral("ismail")});
    ASSERT_TRUE(ortakRs1().isOpen());
    ASSERT_EQ(ortakRs1().recordCount(), 2);
    EXPECT_EQ(ortakRs1().value(QStringLiteral("numara")).toString(), QStringLiteral("2"));
    ortakRs1().moveNext();
    EXPECT_EQ(ortakRs1().value(QStringLiteral("AD")).toString(), QStringLiteral("Can"));

    // The next call on the pair replaces the result.
    sqlAc(QStringLiteral("select count(*) as sayi from uye"), false);
    EXPECT_EQ(ortakRs1().value(QStringLiteral("sayi")).toInt(), 3);
    // Closing pair 1 closes both its recordset and its connection.
    baglantiKapat(1);
    EXPECT_FALSE(ortakRs1().isOpen());
    EXPECT_FALSE(ortakCn1().isOpen());
}

// For each row of pair 1, pair 2 is reopened with that row's numara. Pair 1's cursor still
// advances through all three rows, which shows the two pairs share no recordset.
TEST_F(VeritabaniTest, TheTwoPairsAreIndependent) {
    veritabaniKur();
    sqlAc(QStringLiteral("select numara from uye order by numara"), false);
    QStringList seen;
    for (; !ortakRs1().eof(); ortakRs1().moveNext()) {
        seen << ortakRs1().value(QStringLiteral("numara")).toString();
        sqlAc2(QStringLiteral("select ad from uye where numara=?"), false, {seen.last()});
        EXPECT_EQ(ortakRs2().recordCount(), 1);
    }
    EXPECT_EQ(seen, (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(ortakCn2().isOpen());
    baglantiKapat(2);
    EXPECT_FALSE(ortakRs2().isOpen());
    EXPECT_TRUE(ortakRs1().isOpen());
}

// Of the numbers passed, 0, 4, -1 and 255 are ignored, and 3 and 2 close other pairs, so pair 1
// stays open through all of them. Closing an already closed pair again does not throw.
TEST_F(VeritabaniTest, BaglantiKapatClosesOnlyPairsOneToThree) {
    veritabaniKur();
    sqlAc(QStringLiteral("select * from uye"), false);
    for (int n : {0, 4, -1, 255, 3, 2}) {
        baglantiKapat(n);
        EXPECT_TRUE(ortakRs1().isOpen()) << n;
        EXPECT_TRUE(ortakCn1().isOpen()) << n;
    }
    EXPECT_EQ(ortakRs1().recordCount(), 3);
    baglantiKapat(1);
    EXPECT_FALSE(ortakRs1().isOpen());
    EXPECT_FALSE(ortakCn1().isOpen());
    EXPECT_NO_THROW(baglantiKapat(1));
}

// Covers a syntax error, an unknown column, an unknown table and an insert the engine refuses. The
// shared helpers swallow each error and leave the pair closed, so the failure only shows up when a
// caller reads from it.
TEST_F(VeritabaniTest, ErrorsOfTheSharedSlotsAreIgnored) {
    veritabaniKur();
    sqlAc(QStringLiteral("select * from uye"), false);
    ASSERT_TRUE(ortakRs1().isOpen());

    for (const char* bad : {"selec * frm uye", "select yok from uye", "select * from yoktablo",
                            "insert into uye (numara) values ('12345678901234567890')"}) {
        SCOPED_TRACE(bad);
        EXPECT_NO_THROW(sqlAc(QString::fromLatin1(bad), false));
        EXPECT_FALSE(ortakRs1().isOpen());
        // The caller that reads the closed recordset meets the layer's error in its own code.
        EXPECT_THROW(ortakRs1().value(QStringLiteral("numara")), db::DbError);
        EXPECT_NO_THROW(sqlAc2(QString::fromLatin1(bad), true));
        EXPECT_FALSE(ortakRs2().isOpen());
        EXPECT_FALSE(ortakCn2().isOpen());
    }
    // The refused statements changed nothing.
    EXPECT_EQ(uyeSayisi(), 3);
}

// No veritabaniKur, so the database file does not exist. The shared pairs and the window helpers
// stay quiet and closed, while adoBaglan throws db::DbError.
TEST_F(VeritabaniTest, AMissingDatabaseFile) {
    ASSERT_FALSE(QFileInfo::exists(Installation::databasePath()));
    EXPECT_NO_THROW(sqlAc(QStringLiteral("select * from uye"), false));
    EXPECT_FALSE(ortakRs1().isOpen());
    EXPECT_FALSE(ortakCn1().isOpen());
    EXPECT_THROW(ortakRs1().value(QStringLiteral("id")), db::DbError);
    EXPECT_NO_THROW(sqlAc2(QStringLiteral("update uye set ad='x'"), true));

    PencereBaglantisi pencere;
    EXPECT_NO_THROW(pencere.frmBaglan(QStringLiteral("update uye set ad='x'")));
    db::Recordset rs;
    EXPECT_NO_THROW(pencere.rsBaglan(rs, QStringLiteral("select * from uye")));
    EXPECT_FALSE(rs.isOpen());

    AdoVeri ado;
    EXPECT_THROW(adoBaglan(ado, QStringLiteral("select * from uye")), db::DbError);
    EXPECT_FALSE(ado.recordset().isOpen());
    // Nothing created the file on the way.
    EXPECT_FALSE(QFileInfo::exists(Installation::databasePath()));
}

// The default kind runs the statement and then closes both its connection and its recordset, even
// for a select.
TEST_F(VeritabaniTest, FrmBaglanRunsOneStatementAndKeepsNothingOpen) {
    veritabaniKur();
    PencereBaglantisi pencere;
    pencere.frmBaglan(QStringLiteral("update uye set sinif=? where numara=?"),
                      {QStringLiteral("5-A"), QStringLiteral("2")});
    EXPECT_FALSE(pencere.baglanti().isOpen());
    EXPECT_FALSE(pencere.kayitlar().isOpen());

    // A query runs and returns its rows to nobody.
    pencere.frmBaglan(QStringLiteral("select * from uye"));
    EXPECT_FALSE(pencere.kayitlar().isOpen());
    EXPECT_NO_THROW(pencere.frmBaglan(QStringLiteral("update yok set a=1")));

    // Pair 1 confirms that the parameters of the earlier update arrived in order: class 5-A on
    // member 2.
    sqlAc(QStringLiteral("select sinif from uye where numara='2'"), false);
    EXPECT_EQ(ortakRs1().value(QStringLiteral("sinif")).toString(), QStringLiteral("5-A"));
}

// The cash-box kind keeps its connection and recordset open between calls. 12.5 is inserted
// through sqlAc, with a double and a QDate as parameters, and -12.5 through frmBaglan, so the
// second sum is 0.0.
TEST_F(VeritabaniTest, TheCashBoxKeepsItsRecordsetOpen) {
    veritabaniKur();
    sqlAc(QStringLiteral("insert into kasa (miktar, girdi, tarih) values (?, 'Girdi', ?)"), true,
          {12.5, QDate(2024, 5, 1)});
    PencereBaglantisi kasa(PencereBaglantisi::Tur::KasaKutusu);
    kasa.frmBaglan(QStringLiteral("select sum(miktar) as toplam from kasa"));
    ASSERT_TRUE(kasa.kayitlar().isOpen());
    EXPECT_TRUE(kasa.baglanti().isOpen());
    EXPECT_DOUBLE_EQ(kasa.kayitlar().value(QStringLiteral("toplam")).toDouble(), 12.5);

    // The next call finds the connection open, keeps using it and reads the new result.
    kasa.frmBaglan(QStringLiteral("insert into kasa (miktar, girdi) values (?, ?)"), {-12.5, QStringLiteral("Çıktı")});
    kasa.frmBaglan(QStringLiteral("select sum(miktar) as toplam from kasa"));
    ASSERT_TRUE(kasa.kayitlar().isOpen());
    EXPECT_DOUBLE_EQ(kasa.kayitlar().value(QStringLiteral("toplam")).toDouble(), 0.0);
}

// rsBaglan opens on the window's own connection, which stays open. It fills the caller's
// recordset: 2 rows, since numara 3 is excluded.
TEST_F(VeritabaniTest, RsBaglanKeepsTheFirstConnectionAndAnOpenRecordset) {
    veritabaniKur();
    PencereBaglantisi pencere;
    db::Recordset siniflar;
    pencere.rsBaglan(siniflar, QStringLiteral("select * from uye where numara<>?"), {QStringLiteral("3")});
    ASSERT_TRUE(siniflar.isOpen());
    EXPECT_EQ(siniflar.recordCount(), 2);
    EXPECT_TRUE(pencere.baglanti().isOpen());

    // Called again with the recordset still open: the open fails silently and the earlier rows stay.
    EXPECT_NO_THROW(pencere.rsBaglan(siniflar, QStringLiteral("select * from uye")));
    EXPECT_EQ(siniflar.recordCount(), 2);

    // Only after the caller closes the recordset does the next rsBaglan read the current data: all
    // 3 members.
    siniflar.close();
    pencere.rsBaglan(siniflar, QStringLiteral("select * from uye"));
    EXPECT_EQ(siniflar.recordCount(), 3);
    EXPECT_TRUE(pencere.baglanti().isOpen());
}

// adoBaglan writes the connection string, command type and source into the AdoVeri and opens it,
// while the cursor type set beforehand is kept.
TEST_F(VeritabaniTest, AdoBaglanFeedsTheGridModelAndPassesErrors) {
    veritabaniKur();
    AdoVeri ado;
    ado.setCursorType(db::CursorType::Static);
    adoBaglan(ado, QStringLiteral("select numara, ad from uye where numara<>? order by numara"), {QStringLiteral("2")});
    EXPECT_EQ(ado.connectionString(), baglantiCumlesi());
    EXPECT_EQ(ado.commandType(), 8);
    EXPECT_EQ(ado.recordSource(), QStringLiteral("select numara, ad from uye where numara<>? order by numara"));
    EXPECT_EQ(ado.cursorType(), db::CursorType::Static); // the binder leaves the window's settings alone
    ASSERT_TRUE(ado.recordset().isOpen());
    EXPECT_EQ(ado.recordset().recordCount(), 2);
    ASSERT_EQ(ado.model()->rowCount(), 2);
    EXPECT_EQ(ado.model()->columnCount(), 2);
    // With numara 2 excluded and rows ordered by numara, row 1 is member 3 and column 1 is ad, so
    // the cell reads "Can".
    EXPECT_EQ(ado.model()->data(ado.model()->index(1, 1)).toString(), QStringLiteral("Can"));

    // A bare table name is read as a table.
    adoBaglan(ado, QStringLiteral("uye"));
    EXPECT_EQ(ado.model()->rowCount(), 3);

    // Unlike the shared pairs, the binder passes each error on as db::DbError, and it leaves the
    // recordset closed and the model empty.
    for (const char* bad : {"select yok from uye", "select * from yoktablo", "selec * frm"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(adoBaglan(ado, QString::fromLatin1(bad)), db::DbError);
        EXPECT_FALSE(ado.recordset().isOpen());
        EXPECT_EQ(ado.model()->rowCount(), 0);
    }

    // A wrong password passes the engine's error too.
    AdoVeri other;
    // The two-argument baglantiCumlesi builds the string for the same file with another password,
    // so opening fails at refresh.
    other.setConnectionString(baglantiCumlesi(Installation::databasePath(), QStringLiteral("yanlis")));
    other.setRecordSource(QStringLiteral("select * from uye"));
    EXPECT_THROW(other.refresh(), db::DbError);
}
