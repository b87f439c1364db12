// The supplied database: every table, column, width and index of the current schema.
#include "core/installation.h"
#include "core/schema.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "support/doludisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>

using namespace core;

namespace {

// Each test starts from an empty temporary home. No database exists until the test creates one.
class SchemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        Installation::init(m_home.path());
    }
    void TearDown() override {
        baglantiKapat(1);
        baglantiKapat(2);
        db::Connection::closeAll();
        Installation::reset();
    }

    // Creates the file at the installation's path with its password. Because creating over an
    // existing file throws, each test calls this at most once.
    QString yeniVeritabani() {
        const QString path = Installation::databasePath();
        Schema::createDatabase(path, Installation::databasePassword());
        return path;
    }

    QTemporaryDir m_home;
};

// type, name and SQL of every object, read straight from the file.
QStringList sqliteMaster(const QString& path) {
    // Opens the file read-only with sqlite3 itself, not through db::Connection. Each row is
    // type|name|tbl_name|sql, and a NULL column becomes empty text. The order by type and name
    // makes two listings comparable as lists. If the file can't be opened, the list is empty.
    QStringList rows;
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(handle);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(handle, "select type, name, tbl_name, sql from sqlite_master order by type, name", -1, &stmt,
                       nullptr);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList parts;
        for (int i = 0; i < 4; ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            parts << QString::fromUtf8(text ? text : "");
        }
        rows << parts.join(u'|');
    }
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return rows;
}

// The kind, defined size and fixed-width flag as db::Recordset reports them for a column.
struct Kolon {
    db::FieldKind kind;
    int size;
    bool fixed;
};

// Opens "select * from" the table on a fresh connection only to read its field descriptions. Names
// are keyed in lower case, so a mixed-case name such as profilId is found as profilid.
QMap<QString, Kolon> kolonlar(const QString& table) {
    db::Connection cn;
    cn.open(baglantiCumlesi());
    db::Recordset rs;
    rs.open(QStringLiteral("select * from ") + table, cn);
    QMap<QString, Kolon> result;
    for (int i = 0; i < rs.fieldCount(); ++i) {
        const db::FieldInfo& f = rs.field(i);
        result.insert(f.name.toLower(), {f.kind, f.definedSize, f.fixedWidth});
    }
    rs.close();
    cn.close();
    return result;
}

} // namespace

// The columns are compared as sets, so a missing or extra column fails the check but order
// doesn't. The table keys are lower case, and kolonlar sends them to SQL as written.
TEST_F(SchemaTest, EveryTableHasItsColumns) {
    yeniVeritabani();
    const QMap<QString, QStringList> expected = {
        {"kitap", {"id",        "barkod",   "adi",      "isbn",    "yazari", "yayinevi", "turu",     "dolap",
                   "basim",     "demirbas", "aciklama", "adet",    "sayfa",  "sabit",    "fotokopi", "vip",
                   "olusturan", "kayittar", "isaretli", "silindi", "silen",  "silinme",  "silinecek"}},
        {"kodlist",
         {"id", "kitapid", "kodnum", "odunc", "gelecek", "kayip", "yipranmis", "fotokopi", "vip", "sabit",
          "sayimlistesi", "gecici", "silindi", "silen", "silinme"}},
        {"sira", {"sira", "elekodu"}},
        {"uye", {"id",       "numara",   "tckimlik", "ad",          "soyadi",    "sinif",     "bayan",    "bitis",
                 "suresiz",  "aktif",    "vip",      "bloke",       "borcu",     "telefon",   "eposta",   "adres",
                 "profilid", "isaretli", "arsiv",    "sinifatladi", "silinecek", "olusturan", "kayittar", "ad2",
                 "soyadi2",  "numara2",  "silindi",  "silen",       "silinme",   "fotograf"}},
        {"uyeprofil", {"id", "profil", "gun", "gecikme", "sayi", "silindi", "kapali", "silen", "silinme"}},
        {"odunc", {"id", "kodlistid", "uyeid", "verilis", "gelecek", "geldi", "alinma", "veren", "alan"}},
        {"tbodunclog", {"id", "kodlistid", "uyeid", "tarih", "userid"}},
        {"kasa", {"id", "miktar", "girdi", "tahsileden", "tarih", "bilgi"}},
        {"tbuser",
         {"id", "adi", "username", "sifre", "yonetici", "bloke", "yetkiler", "olusturan", "kayittar", "silindi",
          "silen", "silinme", "adi2", "username2"}},
        {"ayarlar", {"ayaradi", "ayar"}},
        {"tbsmsayar", {"id", "kno", "username", "sifre", "org"}},
        {"tbsmssablon", {"id", "sablonadi", "metin", "silindi", "gizli", "smskod"}},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QMap<QString, Kolon> actual = kolonlar(it.key());
        const QStringList want = it.value();
        EXPECT_EQ(QSet<QString>(actual.keyBegin(), actual.keyEnd()), QSet<QString>(want.begin(), want.end()))
            << "table " << it.key().toStdString();
    }
}

// Names are lower-cased before lookup, so mixed-case table and column names in the list still
// match. Size and the fixed flag are checked only for Text columns. The 0 given for other kinds is
// never compared.
TEST_F(SchemaTest, ColumnsHaveTheKindsAndWidthsTheProgramWrites) {
    yeniVeritabani();
    using K = db::FieldKind;
    struct Row {
        const char* table;
        const char* column;
        K kind;
        int size;
        bool fixed;
    };
    const Row rows[] = {
        {"kitap", "barkod", K::Text, 13, false},
        {"kitap", "isbn", K::Text, 30, false},
        {"kitap", "olusturan", K::Text, 30, false},
        {"kitap", "silen", K::Text, 30, false},
        {"kitap", "aciklama", K::Memo, 0, false},
        {"kitap", "isaretli", K::YesNo, 0, false},
        {"kitap", "silinecek", K::Byte, 0, false},
        {"kitap", "kayittar", K::Date, 0, false},
        {"kodlist", "kodnum", K::Text, 50, false},
        {"kodlist", "yipranmis", K::YesNo, 0, false},
        {"kodlist", "sayimlistesi", K::YesNo, 0, false},
        {"kodlist", "silen", K::Text, 30, false},
        {"sira", "elekodu", K::Integer, 0, false},
        {"uye", "tckimlik", K::Text, 11, false},
        {"uye", "telefon", K::Text, 15, true},
        {"uye", "eposta", K::Text, 30, true},
        {"uye", "adres", K::Text, 255, true},
        {"uye", "profilId", K::Integer, 0, false},
        {"uye", "silinecek", K::Byte, 0, false},
        {"uye", "silen", K::Text, 30, false},
        {"uye", "olusturan", K::Text, 30, false},
        {"uye", "borcu", K::Double, 0, false},
        {"uyeprofil", "profil", K::Text, 15, false},
        {"uyeprofil", "silen", K::Integer, 0, false},
        {"odunc", "veren", K::Text, 30, false},
        {"odunc", "alan", K::Text, 35, false},
        {"odunc", "verilis", K::Date, 0, false},
        {"tbOduncLog", "tarih", K::Date, 0, false},
        {"kasa", "tahsileden", K::Text, 30, false},
        {"kasa", "miktar", K::Currency, 0, false},
        {"tbuser", "sifre", K::Text, 32, false},
        {"tbuser", "yetkiler", K::Text, 11, false},
        {"tbuser", "olusturan", K::Text, 30, false},
        {"tbuser", "silen", K::Text, 30, false},
        {"ayarlar", "ayaradi", K::Text, 100, false},
        {"tbSMSAyar", "sifre", K::Text, 255, false},
        {"tbSMSSablon", "sablonadi", K::Text, 100, false},
        {"tbSMSSablon", "metin", K::Memo, 0, false},
        {"tbSMSSablon", "smsKOD", K::Text, 10, false},
    };
    for (const Row& row : rows) {
        const QMap<QString, Kolon> cols = kolonlar(QString::fromLatin1(row.table));
        const QString name = QString::fromLatin1(row.column).toLower();
        SCOPED_TRACE(std::string(row.table) + "." + row.column);
        ASSERT_TRUE(cols.contains(name));
        EXPECT_EQ(cols[name].kind, row.kind);
        if (row.kind == K::Text) {
            EXPECT_EQ(cols[name].size, row.size);
            EXPECT_EQ(cols[name].fixed, row.fixed);
        }
    }
}

// adi2 and username2 must be exactly as wide as adi and username. Their widths are also checked
// against the minimums of 40 and 15 used below.
TEST_F(SchemaTest, PreviousValueColumnsOfUsersAreAsWideAsTheValues) {
    yeniVeritabani();
    const QMap<QString, Kolon> cols = kolonlar(QStringLiteral("tbuser"));
    EXPECT_EQ(cols["adi2"].size, cols["adi"].size);
    EXPECT_EQ(cols["username2"].size, cols["username"].size);
    EXPECT_GE(cols["adi"].size, 40);
    EXPECT_GE(cols["username"].size, 15);

    // A 40-character full name is stored together with its previous value.
    db::Connection cn;
    cn.open(baglantiCumlesi());
    const QString ad = QString(40, u'Ş');
    // Stores a 40-letter name and a 15-character user name, each in both its column and its second
    // column.
    EXPECT_NO_THROW(cn.execute(QStringLiteral("insert into tbuser (adi, username, adi2, username2) values (?,?,?,?)"),
                               {ad, QStringLiteral("kullanici_15har"), ad, QStringLiteral("kullanici_15har")}));
}

// First all twelve tables must be empty. Then an insert that names only barkod and adi, or numara
// and ad, must leave silinecek, isaretli and silindi as a non-null 0 in kitap and uye.
TEST_F(SchemaTest, TablesStartEmptyAndNewRowsTakeTheDefaults) {
    yeniVeritabani();
    db::Connection cn;
    cn.open(baglantiCumlesi());
    for (const char* table : {"kitap", "kodlist", "sira", "uye", "uyeprofil", "odunc", "tbOduncLog", "kasa", "tbuser",
                              "ayarlar", "tbSMSAyar", "tbSMSSablon"}) {
        db::Recordset rs;
        rs.open(QStringLiteral("select * from ") + QString::fromLatin1(table), cn);
        EXPECT_EQ(rs.recordCount(), 0) << table;
    }

    cn.execute(QStringLiteral("insert into kitap (barkod, adi) values (?, ?)"),
               {QStringLiteral("0000000000001"), QStringLiteral("Çalıkuşu")});
    cn.execute(QStringLiteral("insert into uye (numara, ad) values (?, ?)"),
               {QStringLiteral("12"), QStringLiteral("Ayşe")});
    for (const char* table : {"kitap", "uye"}) {
        db::Recordset rs;
        rs.open(QStringLiteral("select silinecek, isaretli, silindi from ") + QString::fromLatin1(table), cn);
        ASSERT_EQ(rs.recordCount(), 1) << table;
        EXPECT_EQ(rs.value(QStringLiteral("silinecek")).toInt(), 0) << table;
        EXPECT_FALSE(rs.value(QStringLiteral("silinecek")).isNull()) << table;
        EXPECT_EQ(rs.value(QStringLiteral("isaretli")).toInt(), 0) << table;
        EXPECT_EQ(rs.value(QStringLiteral("silindi")).toInt(), 0) << table;
    }
}

// For each index with SQL, takes the text between the first '(' and the last ')'. It splits that
// on commas, strips quotes and brackets, and keeps the first word of each part in lower case. For
// example, an index on odunc ("verilis" DESC) becomes "odunc(verilis)". Indexes without SQL are
// skipped, and extra indexes are allowed.
TEST_F(SchemaTest, IndexesForTheLookups) {
    const QString path = yeniVeritabani();
    QSet<QString> indexed; // "table(column, ...)"
    for (const QString& row : sqliteMaster(path)) {
        const QStringList parts = row.split(u'|');
        if (parts[0] == u"index" && !parts[3].isEmpty()) {
            const QString sql = parts[3];
            const qsizetype open = sql.indexOf(u'(');
            QString cols = sql.mid(open + 1, sql.lastIndexOf(u')') - open - 1);
            cols.remove(u'"').remove(u'[').remove(u']').remove(u'`');
            QStringList names;
            for (const QString& c : cols.split(u','))
                names << c.trimmed().section(u' ', 0, 0).toLower();
            indexed.insert(parts[2].toLower() + u'(' + names.join(u',') + u')');
        }
    }
    for (const char* want : {"kitap(barkod)", "kitap(adi)", "kodlist(kitapid)", "kodlist(kodnum)", "uye(numara)",
                             "uye(tckimlik)", "odunc(kodlistid)", "odunc(uyeid)", "odunc(verilis)", "odunc(gelecek)"})
        EXPECT_TRUE(indexed.contains(QString::fromLatin1(want))) << want;
}

// The first call creates the file and answers true. The second answers false and leaves both the
// schema listing and the kasa row as they were.
TEST_F(SchemaTest, EnsureDatabaseCreatesOnlyWhenMissing) {
    const QString path = Installation::databasePath();
    ASSERT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(Schema::ensureDatabase());
    ASSERT_TRUE(QFileInfo::exists(path));

    {
        db::Connection cn;
        cn.open(baglantiCumlesi());
        cn.execute(QStringLiteral("insert into kasa (miktar, girdi) values (5, 'Girdi')"));
    }
    const QStringList before = sqliteMaster(path);
    EXPECT_FALSE(Schema::ensureDatabase());
    EXPECT_EQ(sqliteMaster(path), before);

    db::Connection cn;
    cn.open(baglantiCumlesi());
    db::Recordset rs;
    rs.open(QStringLiteral("select * from kasa"), cn);
    EXPECT_EQ(rs.recordCount(), 1);
}

TEST_F(SchemaTest, CreatingOverAnExistingFileFailsAndKeepsIt) {
    const QString path = yeniVeritabani();
    {
        db::Connection cn;
        cn.open(baglantiCumlesi());
        cn.execute(QStringLiteral("insert into sira (sira, elekodu) values (250, 0)"));
    }
    // Creating again over the file throws, and the row with sira 250 is still there afterwards.
    EXPECT_THROW(Schema::createDatabase(path, Installation::databasePassword()), db::DbError);
    db::Connection cn;
    cn.open(baglantiCumlesi());
    db::Recordset rs;
    rs.open(QStringLiteral("select sira from sira"), cn);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("sira")).toInt(), 250);
}

TEST_F(SchemaTest, TheFileIsProtectedByTheInstallationPassword) {
    yeniVeritabani();
    db::Connection cn;
    // A wrong password makes open throw, while the installation's own password opens the file.
    EXPECT_THROW(cn.open(baglantiCumlesi(Installation::databasePath(), QStringLiteral("yanlis"))), db::DbError);
    EXPECT_NO_THROW(cn.open(baglantiCumlesi()));
}

namespace {

// The folder's files, by name.
std::string dosyalar(const QString& klasor) {
    // Names are joined by spaces, hidden and system files included, so any leftover temporary file
    // shows. An empty folder gives "".
    return QDir(klasor).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name).join(u' ').toStdString();
}

} // namespace

// First measures, in a folder with no limit, how many bytes a full creation writes. The limits are
// then 0, 100, each tenth of that total, one byte short, and the whole. For example, with 20000
// bytes they run 0, 100, 2000 up to 18000, 19999 and 20000. Only the last may succeed.
TEST_F(SchemaTest, ACreationCutShortByAFullDiskLeavesNoFileAndALaterOneSucceeds) {
    const QString path = Installation::databasePath();
    const QString klasor = Installation::dataDir();
    // What a whole creation writes.
    QTemporaryDir baska;
    const QString ornek = baska.filePath(QStringLiteral("ornek.mdb"));
    qint64 tamBoy = 0;
    {
        DoluDisk disk(baska.path(), std::numeric_limits<qint64>::max());
        Schema::createDatabase(ornek, Installation::databasePassword());
        tamBoy = disk.yazilan();
    }
    ASSERT_GT(tamBoy, 0);

    // A disk that fills at points all through the creation, the last write included: each creation fails with
    // the reason and leaves nothing, until there is room for all of it.
    QList<qint64> sinirlar = {0, 100};
    for (int k = 1; k < 10; ++k)
        sinirlar << tamBoy * k / 10;
    sinirlar << tamBoy - 1 << tamBoy;
    for (const qint64 siga : sinirlar) {
        SCOPED_TRACE(siga);
        bool basarili = false;
        {
            DoluDisk disk(klasor, siga);
            try {
                Schema::createDatabase(path, Installation::databasePassword());
                basarili = true;
            } catch (const db::DbError& e) {
                // Each cut-short creation must throw with SQLite's "database or disk is full" in
                // its message.
                EXPECT_TRUE(e.message().contains(QStringLiteral("database or disk is full")))
                    << e.message().toStdString();
            }
            // Closes every connection while the limit is still in place, before the folder is
            // inspected.
            db::Connection::closeAll();
        }
        EXPECT_EQ(basarili, siga == tamBoy);
        if (!basarili) {
            EXPECT_EQ(dosyalar(klasor), "") << "a creation cut short left a file";
            continue;
        }
        // A successful creation leaves only the database file, with an empty tbuser. Its schema
        // listing must match that of the unlimited creation.
        EXPECT_EQ(dosyalar(klasor), QFileInfo(path).fileName().toStdString());
        db::Connection cn;
        cn.open(baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select count(*) as sayi from tbuser"), cn);
        EXPECT_EQ(rs.value(QStringLiteral("sayi")).toInt(), 0);
        EXPECT_EQ(sqliteMaster(path), sqliteMaster(ornek));
    }
}

TEST_F(SchemaTest, TheFileOfACreationKilledHalfWayIsReplaced) {
    const QString path = Installation::databasePath();
    // Fakes what a creation killed half-way leaves behind: a ".yeni" file of 4096 zero bytes
    // beside the database path. createDatabase must still succeed, and afterwards only the
    // database file remains.
    QFile yarim(path + QStringLiteral(".yeni"));
    ASSERT_TRUE(yarim.open(QIODevice::WriteOnly));
    yarim.write(QByteArray(4096, '\0'));
    yarim.close();
    Schema::createDatabase(path, Installation::databasePassword());
    EXPECT_EQ(dosyalar(Installation::dataDir()), QFileInfo(path).fileName().toStdString());
    db::Connection cn;
    EXPECT_NO_THROW(cn.open(baglantiCumlesi()));
}
