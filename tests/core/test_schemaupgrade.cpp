// The upgrade steps on files of older versions and on a current file.
#include "core/installation.h"
#include "core/schema.h"
#include "core/schemaupgrade.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace core;

namespace {

// The tables of the oldest file the upgrade knows: the base tables without every column that a step or a
// window adds, kodnum and ayaradi narrower, and none of the tables the upgrade creates.
QMap<QString, QStringList> eskiTablolar() {
    // Each key is a table name and each value its column definitions, which eskiVeritabani joins
    // with ", " into one CREATE TABLE per entry; QMap keeps the entries sorted by key, so tables
    // are created in that order.
    return {
        {"kitap",
         {"id COUNTER PRIMARY KEY",
          "barkod varchar(13)",
          "adi varchar(255)",
          "yazari varchar(255)",
          "yayinevi varchar(255)",
          "turu varchar(255)",
          "dolap varchar(255)",
          "basim varchar(50)",
          "demirbas varchar(20)",
          "aciklama memo",
          "adet long",
          "sayfa long",
          "sabit YESNO",
          "fotokopi YESNO",
          "vip YESNO",
          "olusturan varchar(30)",
          "kayittar date",
          "silindi YESNO",
          "silen varchar(30)",
          "silinme date"}},
        {"kodlist",
         {"id COUNTER PRIMARY KEY", "kitapId long", "kodnum varchar(20)", "odunc YESNO", "gelecek date", "kayip YESNO",
          "gecici YESNO", "silindi YESNO", "silen varchar(30)", "silinme date"}},
        {"sira", {"sira long"}},
        {"uye",
         {"id COUNTER PRIMARY KEY",
          "numara varchar(13)",
          "ad varchar(30)",
          "soyadi varchar(30)",
          "sinif varchar(10)",
          "bitis date",
          "suresiz YESNO",
          "aktif YESNO",
          "vip YESNO",
          "bloke YESNO",
          "borcu double",
          "olusturan varchar(30)",
          "kayittar date",
          "ad2 varchar(30)",
          "soyadi2 varchar(30)",
          "numara2 varchar(13)",
          "silindi YESNO",
          "silen varchar(30)",
          "silinme date",
          "fotograf varchar(255)"}},
        {"odunc",
         {"id COUNTER PRIMARY KEY", "kodlistId long", "uyeId long", "verilis date", "gelecek date", "geldi YESNO",
          "alinma date", "veren varchar(30)", "alan varchar(35)"}},
        {"kasa",
         {"id COUNTER PRIMARY KEY", "miktar currency", "girdi varchar(10)", "tahsileden varchar(30)", "tarih date",
          "bilgi varchar(255)"}},
        {"tbuser",
         {"id COUNTER PRIMARY KEY", "adi varchar(40)", "username varchar(15)", "sifre varchar(32)", "yonetici YESNO",
          "bloke YESNO", "yetkiler varchar(11)", "olusturan varchar(30)", "kayittar datetime", "silindi YESNO",
          "silen varchar(30)", "silinme date"}},
        {"ayarlar", {"ayaradi varchar(50)", "ayar varchar(255)"}},
        {"tbSMSAyar",
         {"id COUNTER PRIMARY KEY", "kno varchar(50)", "username varchar(50)", "sifre varchar(50)", "org varchar(50)"}},
    };
}

// Reads the catalogue straight through sqlite3, read-only, without db::Connection, so the step
// under test and the fixture's cache cannot affect it. Each row is "type|name|tbl_name|sql",
// ordered by type and then name, so two snapshots are equal only if no table or index was added,
// dropped or redefined.
QStringList sqliteMaster(const QString& path) {
    QStringList rows;
    sqlite3* handle = nullptr;
    // A file that cannot be opened, such as a missing one, gives an empty list; the handle is
    // closed on this path too.
    if (sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(handle);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    // If preparing fails, stmt stays null, the loop below is skipped and the list comes back
    // empty.
    sqlite3_prepare_v2(handle, "select type, name, tbl_name, sql from sqlite_master order by type, name", -1, &stmt,
                       nullptr);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList parts;
        for (int i = 0; i < 4; ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            // NULL cells, such as the sql of an index SQLite creates itself, become empty text so
            // that join still yields four fields.
            parts << QString::fromUtf8(text ? text : "");
        }
        rows << parts.join(u'|');
    }
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return rows;
}

// The part of a column's metadata the tests compare; the defaulted == compares all three fields,
// and kolonlar keeps size 0 for every kind but Text.
struct Kolon {
    db::FieldKind kind = db::FieldKind::Unknown;
    int size = 0;
    bool fixed = false;
    bool operator==(const Kolon&) const = default;
};

// SetUp points Installation at a fresh temporary home, so m_path names a file that does not exist
// until a test creates it.
class SchemaUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        Installation::init(m_home.path());
        m_path = Installation::databasePath();
    }
    // m_cn is released before closeAll and before Installation::reset; the loop tests also call
    // this by hand to close every connection before switching to a new home.
    void TearDown() override {
        m_cn.reset();
        baglantiKapat(1);
        baglantiKapat(2);
        db::Connection::closeAll();
        Installation::reset();
    }

    // Creates an empty file with the installation's password, then one table per map entry; tests
    // pass an edited copy of eskiTablolar() to add, drop or retype columns.
    void eskiVeritabani(const QMap<QString, QStringList>& tablolar = eskiTablolar()) {
        db::Connection::createDatabase(m_path, Installation::databasePassword());
        for (auto it = tablolar.begin(); it != tablolar.end(); ++it)
            calistir(QStringLiteral("CREATE TABLE %1 (%2)").arg(it.key(), it.value().join(QStringLiteral(", "))));
    }

    void yeniVeritabani() { Schema::createDatabase(m_path, Installation::databasePassword()); }

    // Opens lazily with the current baglantiCumlesi(); resetting m_cn makes the next call open a
    // new connection, which the tests do before and after every step.
    db::Connection& cn() {
        if (!m_cn) {
            m_cn = std::make_unique<db::Connection>();
            m_cn->open(baglantiCumlesi());
        }
        return *m_cn;
    }

    // Returns whatever execute returns; parameters bind to the ? marks in order.
    int calistir(const QString& sql, const QVariantList& params = {}) { return cn().execute(sql, params); }

    // Columns of a table by lower-case name, as a new process reads them; empty when the table is missing.
    // The defined size counts for texts only.
    QMap<QString, Kolon> kolonlar(const QString& table) {
        QMap<QString, Kolon> result;
        // Both the fixture's connection and all pooled ones are closed first, so columns a step
        // just added or widened are seen.
        m_cn.reset();
        db::Connection::closeAll();
        try {
            db::Recordset rs;
            rs.open(QStringLiteral("select * from ") + table, cn());
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const db::FieldInfo& f = rs.field(i);
                // Names are lower-cased so that expectations written as "profilId" or "tbSMSAyar"
                // columns match however the file stores them.
                result.insert(f.name.toLower(),
                              {f.kind, f.kind == db::FieldKind::Text ? f.definedSize : 0, f.fixedWidth});
            }
        } catch (const db::DbError&) {
        }
        return result;
    }

    // Lower-cases the asked name too, so the casing of the column name does not matter.
    bool kolonVar(const QString& table, const QString& column) { return kolonlar(table).contains(column.toLower()); }

    // Collects only the first column of each row, in the order the query returns them; an empty
    // result gives an empty list.
    QList<QVariant> degerler(const QString& sql) {
        db::Recordset rs;
        rs.open(sql, cn());
        QList<QVariant> values;
        for (; !rs.eof(); rs.moveNext())
            values << rs.value(0);
        return values;
    }

    // Keeps the catalogue rows whose tbl_name, the third field, is none of the given tables,
    // compared case-insensitively. For example, {"sira"} drops sira's table row but keeps
    // kodlist's rows and its indexes, so comparing two results shows that nothing outside the
    // listed tables changed.
    QStringList semaDisindaki(const QStringList& tables) {
        QStringList rows;
        for (const QString& row : sqliteMaster(m_path)) {
            if (!tables.contains(row.section(u'|', 2, 2), Qt::CaseInsensitive)) rows << row;
        }
        return rows;
    }

    // Every step of the start-up, of the settings save, of the keys nobody passes and of the windows.
    static void hepsiniCalistir() {
        baslangicGuncellemeleri();
        // "yetki" is included although UnknownKeysAndTheRightsProbeChangeNothing shows it alters
        // nothing on an old file.
        for (const char* key : {"ayarlar", "tumu", "smsayar", "yetki", "smssifre"})
            veritabaniGuncelleme(QString::fromLatin1(key));
        kitapPencereAdimlari();
        uyePencereAdimi();
        kullaniciOncekiDegerAdimi();
        topluKitapSilAdimi();
        topluUyeSilAdimi();
    }

    QTemporaryDir m_home;
    QString m_path;
    std::unique_ptr<db::Connection> m_cn;
};

using K = db::FieldKind;

// One column a step must leave behind: the table as written in SQL, the column name (compared in
// lower case) and its expected metadata.
struct Eklenen {
    const char* table;
    const char* column;
    Kolon kolon;
};

// name feeds SCOPED_TRACE, adim runs one step and eklenenler lists every column that step must add
// or widen.
struct AdimVakasi {
    const char* name;
    std::function<void()> adim;
    std::vector<Eklenen> eklenenler;
};

// Only kind is compared for these, since kolonlar stores size 0 for every kind but Text.
const Kolon yesNo{K::YesNo, 0, false};
const Kolon tamsayi{K::Integer, 0, false};

std::vector<AdimVakasi> adimVakalari() {
    // Wraps a key in a callable that passes it to veritabaniGuncelleme, so key steps and window
    // steps share the one std::function shape.
    auto key = [](const char* k) { return [k] { veritabaniGuncelleme(QString::fromLatin1(k)); }; };
    // Some columns appear in several cases, for example uye.profilId under "isaret" and
    // "profilId"; each case runs on its own fresh file, so each step is checked alone.
    return {
        {"isaret",
         key("isaret"),
         {{"uye", "isaretli", yesNo},
          {"uye", "profilId", tamsayi},
          {"kitap", "isaretli", yesNo},
          {"uyeprofil", "id", {K::Counter, 0, false}},
          {"uyeprofil", "profil", {K::Text, 15, false}},
          {"uyeprofil", "gun", tamsayi},
          {"uyeprofil", "gecikme", {K::Double, 0, false}},
          {"uyeprofil", "sayi", tamsayi},
          {"uyeprofil", "silindi", yesNo},
          {"uyeprofil", "kapali", yesNo},
          {"uyeprofil", "silen", tamsayi},
          {"uyeprofil", "silinme", {K::Date, 0, false}}}},
        {"ISBN", key("ISBN"), {{"kitap", "isbn", {K::Text, 30, false}}}},
        {"profilId", key("profilId"), {{"uye", "profilId", tamsayi}}},
        {"cinsiyet", key("cinsiyet"), {{"uye", "bayan", yesNo}}},
        {"TCNo", key("TCNo"), {{"uye", "tckimlik", {K::Text, 11, false}}}},
        {"arsiv", key("arsiv"), {{"uye", "arsiv", yesNo}}},
        {"yipranmis",
         key("yipranmis"),
         {{"kodlist", "yipranmis", yesNo},
          {"kodlist", "fotokopi", yesNo},
          {"kodlist", "vip", yesNo},
          {"kodlist", "sabit", yesNo}}},
        {"sinifatlat", key("sinifatlat"), {{"uye", "sinifatladi", yesNo}}},
        {"kitapkontrol", key("kitapkontrol"), {{"kodlist", "sayimlistesi", yesNo}}},
        {"kodlist", key("kodlist"), {{"kodlist", "kodnum", {K::Text, 50, false}}}},
        {"ayarlar", key("ayarlar"), {{"ayarlar", "ayaradi", {K::Text, 100, false}}}},
        {"smssablon",
         key("smssablon"),
         {{"tbSMSSablon", "id", {K::Counter, 0, false}},
          {"tbSMSSablon", "sablonadi", {K::Text, 100, false}},
          {"tbSMSSablon", "metin", {K::Memo, 0, false}},
          {"tbSMSSablon", "silindi", yesNo},
          {"tbSMSSablon", "gizli", yesNo},
          {"tbSMSSablon", "smsKOD", {K::Text, 10, false}}}},
        {"odunclog",
         key("odunclog"),
         {{"tbOduncLog", "id", {K::Counter, 0, false}},
          {"tbOduncLog", "kodlistid", tamsayi},
          {"tbOduncLog", "uyeid", tamsayi},
          {"tbOduncLog", "tarih", {K::Date, 0, false}},
          {"tbOduncLog", "userid", tamsayi}}},
        {"kitap penceresi",
         kitapPencereAdimlari,
         {{"kodlist", "yipranmis", yesNo},
          {"kodlist", "fotokopi", yesNo},
          {"kodlist", "vip", yesNo},
          {"kodlist", "sabit", yesNo},
          {"sira", "elekodu", tamsayi}}},
        {"uye penceresi",
         uyePencereAdimi,
         {{"uye", "telefon", {K::Text, 15, true}},
          {"uye", "eposta", {K::Text, 30, true}},
          {"uye", "adres", {K::Text, 255, true}}}},
        {"kullanici penceresi",
         kullaniciOncekiDegerAdimi,
         {{"tbuser", "adi2", {K::Text, 30, true}}, {"tbuser", "username2", {K::Text, 30, true}}}},
        {"toplu kitap silme", topluKitapSilAdimi, {{"kitap", "silinecek", {K::Byte, 0, false}}}},
        {"toplu uye silme", topluUyeSilAdimi, {{"uye", "silinecek", {K::Byte, 0, false}}}},
    };
}

} // namespace

// Each step on the oldest file adds exactly what it owns, keeps the rows, and touches no other table.
TEST_F(SchemaUpgradeTest, EachStepAddsWhatIsMissingOnAnOldFile) {
    // Each case gets its own home and file; the fixture's m_home from SetUp is left unused here.
    for (const AdimVakasi& vaka : adimVakalari()) {
        SCOPED_TRACE(vaka.name);
        // Closes the previous case's connections before Installation is pointed at the new home,
        // so no case reads another case's file.
        TearDown();
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        Installation::init(home.path());
        m_path = Installation::databasePath();
        eskiVeritabani();
        // One row each in six tables, to show below that no step loses or rewrites existing rows.
        calistir(QStringLiteral("insert into kitap (barkod, adi) values ('0000000000001', 'Kitap')"));
        calistir(QStringLiteral("insert into kodlist (kitapId, kodnum) values (1, 'A-1')"));
        calistir(QStringLiteral("insert into uye (numara, ad) values ('7', 'Ali')"));
        calistir(QStringLiteral("insert into sira (sira) values (250)"));
        calistir(QStringLiteral("insert into ayarlar (ayaradi, ayar) values ('Kurum Adı', 'Okul')"));
        calistir(QStringLiteral("insert into tbuser (adi, username) values ('Yönetici', 'admin')"));

        QStringList tables;
        for (const Eklenen& e : vaka.eklenenler) {
            // A column must be absent beforehand, except kodnum and ayaradi, which already exist
            // narrower and are widened instead of added.
            EXPECT_FALSE(kolonVar(QString::fromLatin1(e.table), QString::fromLatin1(e.column)) &&
                         QString::fromLatin1(e.column) != u"kodnum" && QString::fromLatin1(e.column) != u"ayaradi")
                << e.table << "." << e.column << " before";
            tables << QString::fromLatin1(e.table);
        }
        // Snapshot of every table the case does not list; the step may touch only the listed ones.
        const QStringList others = semaDisindaki(tables);
        // The step runs with no fixture connection open and opens the file itself.
        m_cn.reset();

        vaka.adim();

        for (const Eklenen& e : vaka.eklenenler) {
            const QMap<QString, Kolon> cols = kolonlar(QString::fromLatin1(e.table));
            const QString column = QString::fromLatin1(e.column).toLower();
            // An ASSERT failure returns from the whole test body, so the remaining cases do not
            // run either.
            ASSERT_TRUE(cols.contains(column)) << e.table << "." << e.column;
            EXPECT_EQ(cols[column].kind, e.kolon.kind) << e.table << "." << e.column;
            EXPECT_EQ(cols[column].size, e.kolon.size) << e.table << "." << e.column;
            EXPECT_EQ(cols[column].fixed, e.kolon.fixed) << e.table << "." << e.column;
        }
        // Indexes and definitions of every other table must match the snapshot row for row.
        EXPECT_EQ(semaDisindaki(tables), others);
        EXPECT_EQ(degerler(QStringLiteral("select adi from kitap")), QList<QVariant>{QStringLiteral("Kitap")});
        EXPECT_EQ(degerler(QStringLiteral("select kodnum from kodlist")), QList<QVariant>{QStringLiteral("A-1")});
        EXPECT_EQ(degerler(QStringLiteral("select ad from uye")), QList<QVariant>{QStringLiteral("Ali")});
        // Compared as an integer, so the check holds whatever numeric type the driver reads back.
        EXPECT_EQ(degerler(QStringLiteral("select sira from sira")).value(0).toInt(), 250);
        EXPECT_EQ(degerler(QStringLiteral("select ayar from ayarlar")), QList<QVariant>{QStringLiteral("Okul")});
        EXPECT_EQ(degerler(QStringLiteral("select username from tbuser")), QList<QVariant>{QStringLiteral("admin")});
    }
}

// Yes/No columns added to a table with rows read No there; the bulk-delete mark stays empty on old rows.
TEST_F(SchemaUpgradeTest, AddedColumnsOnExistingRows) {
    // The steps under test run on an old file holding two members and one book, with no new
    // columns.
    eskiVeritabani();
    calistir(QStringLiteral("insert into uye (numara) values ('1')"));
    calistir(QStringLiteral("insert into uye (numara) values ('2')"));
    calistir(QStringLiteral("insert into kitap (barkod) values ('0000000000001')"));
    m_cn.reset();

    veritabaniGuncelleme(QStringLiteral("isaret"));
    topluKitapSilAdimi();
    topluUyeSilAdimi();

    // Both pre-existing members read 0 in the new Yes/No column, while the new integer profilId
    // stays NULL.
    EXPECT_EQ(degerler(QStringLiteral("select isaretli from uye")), (QList<QVariant>{0, 0}));
    for (const QVariant& v : degerler(QStringLiteral("select profilId from uye")))
        EXPECT_TRUE(v.isNull());
    for (const char* table : {"kitap", "uye"}) {
        SCOPED_TRACE(table);
        for (const QVariant& v : degerler(QStringLiteral("select silinecek from ") + QString::fromLatin1(table)))
            EXPECT_TRUE(v.isNull());
        // A row inserted after the step gets 0 in silinecek, so the added column has a default for
        // new rows only.
        calistir(QStringLiteral("insert into %1 (silindi) values (false)").arg(QString::fromLatin1(table)));
        // Newest row first, so values.first() is the row just inserted; the older rows stay NULL.
        const QList<QVariant> values =
            degerler(QStringLiteral("select silinecek from %1 order by id desc").arg(QString::fromLatin1(table)));
        ASSERT_FALSE(values.isEmpty());
        EXPECT_FALSE(values.first().isNull());
        EXPECT_EQ(values.first().toInt(), 0);
    }

    // Run again: the first old row still holds no value, so the ALTER runs, fails and changes nothing.
    const QStringList before = sqliteMaster(m_path);
    // The connection is closed again so the repeated steps open the file as the first run did.
    m_cn.reset();
    topluKitapSilAdimi();
    topluUyeSilAdimi();
    EXPECT_EQ(sqliteMaster(m_path), before);
}

TEST_F(SchemaUpgradeTest, ACurrentFileIsLeftUnchanged) {
    yeniVeritabani();
    // The catalogue of a freshly created current file, before any step has run.
    const QStringList empty = sqliteMaster(m_path);
    hepsiniCalistir();
    EXPECT_EQ(sqliteMaster(m_path), empty);

    // And with rows in every table (the table probes then succeed, the marks are 0).
    calistir(QStringLiteral("insert into kitap (barkod) values ('0000000000001')"));
    calistir(QStringLiteral("insert into uye (numara) values ('1')"));
    calistir(QStringLiteral("insert into kodlist (kitapId, kodnum) values (1, 'A')"));
    calistir(QStringLiteral("insert into uyeprofil (profil) values ('Öğrenci')"));
    calistir(QStringLiteral("insert into tbOduncLog (kodlistid) values (1)"));
    calistir(QStringLiteral("insert into tbSMSSablon (sablonadi) values ('Gecikme')"));
    calistir(QStringLiteral("insert into tbSMSAyar (kno) values ('1')"));
    // The rows are in, and the steps run again without the fixture's connection open.
    m_cn.reset();
    hepsiniCalistir();
    EXPECT_EQ(sqliteMaster(m_path), empty);
    // The profile row inserted before the second run is still there.
    EXPECT_EQ(degerler(QStringLiteral("select profil from uyeprofil")), QList<QVariant>{QStringLiteral("Öğrenci")});
}

// An old file brought up by every step has the same columns as a new one (the previous-value columns of
// users excepted: their ALTERs make them 30 characters).
TEST_F(SchemaUpgradeTest, AnUpgradedOldFileMatchesANewOne) {
    // All steps run on an old file without rows, then its columns are compared with a file freshly
    // built by Schema.
    eskiVeritabani();
    m_cn.reset();
    hepsiniCalistir();

    // A separate directory keeps the reference file apart from m_path, which the steps work on.
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QString newPath = other.path() + QStringLiteral("/yeni.mdb");
    Schema::createDatabase(newPath, Installation::databasePassword());
    db::Connection yeni;
    // The reference file is opened by explicit path and password, so it is read independently of
    // Installation's own file.
    yeni.open(baglantiCumlesi(newPath, Installation::databasePassword()));

    for (const char* table : {"kitap", "kodlist", "sira", "uye", "uyeprofil", "odunc", "tbOduncLog", "kasa", "tbuser",
                              "ayarlar", "tbSMSAyar", "tbSMSSablon"}) {
        SCOPED_TRACE(table);
        db::Recordset rs;
        rs.open(QStringLiteral("select * from ") + QString::fromLatin1(table), yeni);
        // Built the same way as in kolonlar: lower-cased names, and size only for Text columns.
        QMap<QString, Kolon> expected;
        for (int i = 0; i < rs.fieldCount(); ++i)
            expected.insert(
                rs.field(i).name.toLower(),
                {rs.field(i).kind, rs.field(i).kind == K::Text ? rs.field(i).definedSize : 0, rs.field(i).fixedWidth});
        QMap<QString, Kolon> actual = kolonlar(QString::fromLatin1(table));
        // adi2 and username2 are checked here against the 30-character fixed width the ALTERs
        // give, then dropped from both maps so the general check below ignores them.
        if (QString::fromLatin1(table) == u"tbuser") {
            EXPECT_EQ(actual.value(QStringLiteral("adi2")), (Kolon{K::Text, 30, true}));
            EXPECT_EQ(actual.value(QStringLiteral("username2")), (Kolon{K::Text, 30, true}));
            for (const char* c : {"adi2", "username2"}) {
                expected.remove(QString::fromLatin1(c));
                actual.remove(QString::fromLatin1(c));
            }
        }
        // QMap keys come back sorted, so this checks that both files have the same set of columns,
        // with none missing or extra.
        EXPECT_EQ(actual.keys(), expected.keys());
        for (auto it = expected.begin(); it != expected.end(); ++it)
            EXPECT_EQ(actual.value(it.key()), it.value()) << it.key().toStdString();
    }
}

// The old file already has the isaretli basket columns in kitap and uye, which the "isaret" step
// would otherwise add.
TEST_F(SchemaUpgradeTest, IsaretCreatesTheProfilesWhenTheBasketColumnsExist) {
    QMap<QString, QStringList> tables = eskiTablolar();
    tables["kitap"] << QStringLiteral("isaretli YESNO");
    tables["uye"] << QStringLiteral("isaretli YESNO");
    eskiVeritabani(tables);
    m_cn.reset();

    veritabaniGuncelleme(QStringLiteral("isaret"));
    // The profile table is created even though adding to uye and kitap fails.
    EXPECT_FALSE(kolonlar(QStringLiteral("uyeprofil")).isEmpty());
    // The ALTER of uye failed as a whole, so profilId is still missing...
    EXPECT_FALSE(kolonVar(QStringLiteral("uye"), QStringLiteral("profilId")));
    m_cn.reset();
    // ...until the next step of the start-up adds it.
    veritabaniGuncelleme(QStringLiteral("profilId"));
    EXPECT_TRUE(kolonVar(QStringLiteral("uye"), QStringLiteral("profilId")));

    // The profile table is the one a new file has.
    QTemporaryDir other;
    const QString newPath = other.path() + QStringLiteral("/yeni.mdb");
    Schema::createDatabase(newPath, Installation::databasePassword());
    // Returns the catalogue row holding the CREATE statement of uyeprofil, or an empty string when
    // the file has no such table.
    auto tableSql = [](const QString& path) {
        for (const QString& row : sqliteMaster(path))
            if (row.startsWith(QStringLiteral("table|uyeprofil|"))) return row;
        return QString();
    };
    // Without this check, two files that both lack the table would pass the equality below.
    EXPECT_FALSE(tableSql(m_path).isEmpty());
    // Equal rows mean the same table name and the same CREATE text, with the columns in the same
    // order and of the same types.
    EXPECT_EQ(tableSql(m_path), tableSql(newPath));
}

TEST_F(SchemaUpgradeTest, WideningKeepsDataAndLeavesWideColumnsAlone) {
    // definition is the column's type in the old file, key the step run, and kind and sizeAfter
    // what the column must read afterwards.
    struct Case {
        const char* table;
        const char* column;
        const char* definition;
        const char* key;
        K kind;
        int sizeAfter;
    };
    // A column narrower than the target is widened to it, while an equal, wider or memo one is
    // left as it is: kodnum varchar(20) becomes 50, varchar(60) stays 60, and memo stays Memo.
    const Case cases[] = {
        {"kodlist", "kodnum", "varchar(20)", "kodlist", K::Text, 50},
        {"kodlist", "kodnum", "varchar(50)", "kodlist", K::Text, 50},
        {"kodlist", "kodnum", "varchar(60)", "kodlist", K::Text, 60},
        {"kodlist", "kodnum", "memo", "kodlist", K::Memo, 0},
        {"ayarlar", "ayaradi", "varchar(50)", "ayarlar", K::Text, 100},
        {"ayarlar", "ayaradi", "varchar(100)", "ayarlar", K::Text, 100},
        {"ayarlar", "ayaradi", "varchar(120)", "ayarlar", K::Text, 120},
        {"tbSMSAyar", "sifre", "varchar(50)", "smssifre", K::Text, 255},
        {"tbSMSAyar", "sifre", "varchar(255)", "smssifre", K::Text, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.definition);
        TearDown();
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        Installation::init(home.path());
        m_path = Installation::databasePath();
        QMap<QString, QStringList> tables = eskiTablolar();
        // Replaces the definition of the matching column, found by its "name " prefix, and leaves
        // all the others as eskiTablolar gives them.
        QStringList& cols = tables[QString::fromLatin1(c.table)];
        for (QString& col : cols)
            if (col.startsWith(QString::fromLatin1(c.column) + u' '))
                col = QString::fromLatin1(c.column) + u' ' + QString::fromLatin1(c.definition);
        eskiVeritabani(tables);
        const QString column = QString::fromLatin1(c.column);
        const QString table = QString::fromLatin1(c.table);
        // Two rows with non-ASCII text, which must read back the same after any rebuild of the
        // table.
        calistir(QStringLiteral("insert into %1 (%2) values (?)").arg(table, column), {QStringLiteral("Cilt 1/Şş")});
        calistir(QStringLiteral("insert into %1 (%2) values (?)").arg(table, column), {QStringLiteral("İkinci")});
        const QStringList before = sqliteMaster(m_path);
        // A memo column reads size 0 here, the same as its sizeAfter, so it too falls under the
        // catalogue check below.
        const int sizeBefore = kolonlar(table).value(column).size;
        m_cn.reset();

        veritabaniGuncelleme(QString::fromLatin1(c.key));

        const Kolon after = kolonlar(table).value(column);
        EXPECT_EQ(after.kind, c.kind);
        EXPECT_EQ(after.size, c.sizeAfter);
        // When the width does not change, the file must not change at all; for example, kodnum
        // varchar(50) under "kodlist" gives 50 before and 50 after.
        if (c.sizeAfter == sizeBefore) {
            EXPECT_EQ(sqliteMaster(m_path), before);
        }
        EXPECT_EQ(degerler(QStringLiteral("select %1 from %2").arg(column, table)),
                  (QList<QVariant>{QStringLiteral("Cilt 1/Şş"), QStringLiteral("İkinci")}));
        // Fills the widened column to its full width, for example 50 nines into kodnum or 255 into
        // sifre, to prove the new size is really in force.
        if (c.kind == K::Text && c.sizeAfter >= 50) {
            const QString full(c.sizeAfter, u'9');
            EXPECT_NO_THROW(calistir(QStringLiteral("insert into %1 (%2) values (?)").arg(table, column), {full}));
        }
    }
}

// The old file here has no tbSMSAyar at all.
TEST_F(SchemaUpgradeTest, SmsAccountTableOnlyByTheKeysNobodyPasses) {
    QMap<QString, QStringList> tables = eskiTablolar();
    tables.remove(QStringLiteral("tbSMSAyar"));
    eskiVeritabani(tables);
    m_cn.reset();

    baslangicGuncellemeleri();
    // The start-up steps never create the SMS account table.
    EXPECT_TRUE(kolonlar(QStringLiteral("tbSMSAyar")).isEmpty());

    // Both keys run on the same file; "smsayar" runs after "tumu" has already created the table,
    // so it must leave the table as it is.
    for (const char* key : {"tumu", "smsayar"}) {
        SCOPED_TRACE(key);
        m_cn.reset();
        veritabaniGuncelleme(QString::fromLatin1(key));
        const QMap<QString, Kolon> cols = kolonlar(QStringLiteral("tbSMSAyar"));
        EXPECT_EQ(cols.keys(), (QStringList{"id", "kno", "org", "sifre", "username"}));
        // These keys create sifre 50 wide; only "smssifre", as in the widening test, makes it 255.
        EXPECT_EQ(cols.value(QStringLiteral("sifre")), (Kolon{K::Text, 50, false}));
    }
}

// Older files made the daily fee a whole number (1,5 TL read back as 2): the start-up widens the column and keeps
// the fees; on a current file it changes nothing.
TEST_F(SchemaUpgradeTest, TheStartUpWidensAWholeNumberFeeColumn) {
    // An older layout of the profile table, in which gecikme is an integer column.
    QMap<QString, QStringList> tables = eskiTablolar();
    tables.insert(QStringLiteral("uyeprofil"),
                  {"id COUNTER PRIMARY KEY", "profil varchar(15)", "gun integer", "gecikme integer", "sayi integer",
                   "silindi YESNO", "kapali YESNO", "silen integer", "silinme date"});
    eskiVeritabani(tables);
    // The whole-number fee is stored before the column is widened.
    calistir(QStringLiteral("insert into uyeprofil (profil, gecikme) values ('Eski', 2)"));
    EXPECT_EQ(kolonlar(QStringLiteral("uyeprofil")).value(QStringLiteral("gecikme")).kind, K::Integer);
    m_cn.reset();

    baslangicGuncellemeleri();
    EXPECT_EQ(kolonlar(QStringLiteral("uyeprofil")).value(QStringLiteral("gecikme")).kind, K::Double);
    calistir(QStringLiteral("insert into uyeprofil (profil, gecikme) values ('Yeni', 1.5)"));
    // The old fee of 2 reads back as 2.0 and the new 1.5 keeps its fraction, so the widening kept
    // the data and the column now holds fractions.
    EXPECT_EQ(degerler(QStringLiteral("select gecikme from uyeprofil order by id")),
              (QList<QVariant>{2.0, 1.5}));
    const QStringList sonra = sqliteMaster(m_path);
    m_cn.reset();
    // The fee step run alone on the already widened column must not rebuild anything.
    gecikmeSutunuAdimi();
    EXPECT_EQ(sqliteMaster(m_path), sonra);
}

TEST_F(SchemaUpgradeTest, UnknownKeysAndTheRightsProbeChangeNothing) {
    eskiVeritabani();
    const QStringList before = sqliteMaster(m_path);
    m_cn.reset();
    // Besides "yetki", these include an empty key and wrongly cased ones: "ISBN" adds kitap.isbn
    // in adimVakalari, but "isbn" here changes nothing.
    for (const char* key : {"yetki", "", "bilinmeyen", "isbn", "TUMU", "kitap"})
        veritabaniGuncelleme(QString::fromLatin1(key));
    EXPECT_EQ(sqliteMaster(m_path), before);
}

TEST_F(SchemaUpgradeTest, AnEmptyLoanLogIsKeptAsItIs) {
    eskiVeritabani();
    // An existing loan log differs from a current one (datetime, plus an extra column), yet the
    // step must keep it as it is.
    calistir(QStringLiteral("CREATE TABLE tbOduncLog(id COUNTER PRIMARY KEY,kodlistid int,uyeid int,tarih datetime,"
                            "userid int, not_in_new_files varchar(5))"));
    const QStringList before = sqliteMaster(m_path);
    m_cn.reset();
    veritabaniGuncelleme(QStringLiteral("odunclog"));
    // Run twice, so a second pass must not change the table either.
    veritabaniGuncelleme(QStringLiteral("odunclog"));
    EXPECT_EQ(sqliteMaster(m_path), before);
}

TEST_F(SchemaUpgradeTest, MemberWindowProbesThePhoneColumnOnly) {
    struct Case {
        const char* name;
        QStringList extra;
        // Expected metadata after the window step; a default Kolon means the column must still be
        // missing.
        Kolon telefon, eposta, adres;
    };
    // A default Kolon equals what cols.value() returns for a missing column, so "none" expresses
    // "not added".
    const Kolon none{};
    // char columns read as fixed width. An existing eposta keeps its 40 characters while telefon
    // and adres are added, and an existing telefon stops the window from adding eposta or adres.
    const Case cases[] = {
        {"none", {}, {K::Text, 15, true}, {K::Text, 30, true}, {K::Text, 255, true}},
        {"eposta only", {"eposta char(40)"}, {K::Text, 15, true}, {K::Text, 40, true}, {K::Text, 255, true}},
        {"telefon only", {"telefon char(15)"}, {K::Text, 15, true}, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        Installation::init(home.path());
        m_path = Installation::databasePath();
        QMap<QString, QStringList> tables = eskiTablolar();
        // Appends the case's extra columns to the old uye definition; the "none" case adds
        // nothing.
        tables["uye"] << c.extra;
        eskiVeritabani(tables);
        m_cn.reset();

        uyePencereAdimi();

        const QMap<QString, Kolon> cols = kolonlar(QStringLiteral("uye"));
        EXPECT_EQ(cols.value(QStringLiteral("telefon")), c.telefon);
        EXPECT_EQ(cols.value(QStringLiteral("eposta")), c.eposta);
        EXPECT_EQ(cols.value(QStringLiteral("adres")), c.adres);
    }
}

TEST_F(SchemaUpgradeTest, BookWindowAddsOnlyWhatItsProbesMiss) {
    QMap<QString, QStringList> tables = eskiTablolar();
    // kodlist already has yipranmis, the column the window probes for.
    tables["kodlist"] << QStringLiteral("yipranmis YESNO");
    eskiVeritabani(tables);
    // Snapshot of everything except sira, kodlist included.
    const QStringList kodlistBefore = semaDisindaki({QStringLiteral("sira")});
    m_cn.reset();

    kitapPencereAdimlari();

    // The sira probe missed, so elekodu is added as an integer.
    EXPECT_EQ(kolonlar(QStringLiteral("sira")).value(QStringLiteral("elekodu")), tamsayi);
    // The kodlist probe found yipranmis, so sabit and the other kodlist columns are not added and
    // kodlist's catalogue rows stay as they were.
    EXPECT_FALSE(kolonVar(QStringLiteral("kodlist"), QStringLiteral("sabit")));
    EXPECT_EQ(semaDisindaki({QStringLiteral("sira")}), kodlistBefore);
}

TEST_F(SchemaUpgradeTest, StepsOnAMissingFileDoNothingAndThrowNothing) {
    // No test step has created the file in this home.
    ASSERT_FALSE(QFileInfo::exists(m_path));
    EXPECT_NO_THROW(hepsiniCalistir());
    // The steps must not create the file as a side effect of failing to open it.
    EXPECT_FALSE(QFileInfo::exists(m_path));
}

// The start-up gives a file made without them the loans' indexes of the reports and statistics, once.
TEST_F(SchemaUpgradeTest, TheStartUpAddsTheReturnDateIndexOnce) {
    eskiVeritabani();
    m_cn.reset();
    // Collects the catalogue rows of the five named indexes, and only those on the odunc table.
    auto dizinler = [&] {
        QStringList s;
        for (const QString& satir : sqliteMaster(m_path))
            for (const char* ad : {"ixOduncAlinma", "ixOduncGeldi", "ixOduncKodlistAlinma", "ixOduncUyeKodlist",
                                    "ixOduncKodlistVerilis"})
                if (satir.startsWith(QLatin1String("index|") + QLatin1String(ad) + QLatin1String("|odunc|"))) s << satir;
        return s;
    };
    ASSERT_TRUE(dizinler().isEmpty());
    baslangicGuncellemeleri();
    // Four indexes are added; the last check shows ixOduncGeldi is not among them.
    EXPECT_EQ(dizinler().size(), 4);
    for (const QString& satir : dizinler()) EXPECT_FALSE(satir.startsWith(QLatin1String("index|ixOduncGeldi|")));
    // A file that has an index on returned or not alone loses it.
    calistir(QStringLiteral("CREATE INDEX ixOduncGeldi ON odunc (geldi)"));
    m_cn.reset();
    // The hand-made ixOduncGeldi is now the fifth index.
    ASSERT_EQ(dizinler().size(), 5);
    baslangicGuncellemeleri();
    // The start-up drops ixOduncGeldi and keeps the other four.
    EXPECT_EQ(dizinler().size(), 4);
    const QStringList ilk = sqliteMaster(m_path);
    // A third run on the same file must leave the catalogue identical.
    baslangicGuncellemeleri();
    EXPECT_EQ(sqliteMaster(m_path), ilk);
}
