// Shared procedures: the error box, the help page, the basket mark, the member photo and deleting a title,
// every box answered through platform::UiKaydedici on a test database of the program's own schema.
#include "core/installation.h"
#include "core/md5.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/schema.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/ini/inifile.h"
#include "platform/ui/uikaydedici.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace core;
using platform::Ui;
using platform::UiKaydedici;

namespace {

const QString baslik = QStringLiteral("Tarvex Rorovuvav Zelta");

// Fixture for the shared procedures. Each test gets a fresh temporary home passed to
// Installation::init, a fixed clock and a known display name in kullaniciGorunen. TearDown closes
// connections 1 and 2, then every db::Connection, before Installation::reset and the clock reset.
// The temporary home is removed with the fixture, so no database outlives a test.
class OrtakIslemlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        Installation::init(m_home.path());
        // Fixing the clock makes the deletion stamp a known day, which KitapSilOnYes checks as
        // bugun.
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
        // kitapSil writes this display name into the silen columns. KitapSilWhoseWritesFail
        // overwrites it, and TearDown clears it for the next test.
        kullaniciGorunen = QStringLiteral("Ayşe Yılmaz (ayse)");
    }
    void TearDown() override {
        // Connections 1 and 2 belong to the shared procedures and are closed here as well as every
        // other connection.
        baglantiKapat(1);
        baglantiKapat(2);
        db::Connection::closeAll();
        Installation::reset();
        platform::Clock::reset();
        kullaniciGorunen.clear();
    }

    // Creates the schema file. Tests that need no table skip it, and KitapSilPassesAReadFailure
    // relies on there being no file at all.
    void veritabaniKur() { ASSERT_TRUE(Schema::ensureDatabase()); }

    // Opens a connection of its own for each statement and answers whatever execute answers. The
    // connection closes when it goes out of scope.
    int calistir(const QString& sql, const QVariantList& degerler = {}) {
        db::Connection cn;
        cn.open(baglantiCumlesi());
        return cn.execute(sql, degerler);
    }

    // Adds a title and answers its id.
    int kitapEkle(const QString& adi) {
        calistir(QStringLiteral("insert into kitap (adi, silindi, isaretli) values (?, false, false)"), {adi});
        db::Connection cn;
        cn.open(baglantiCumlesi());
        db::Recordset rs;
        // Looks the new row up by its name, so each test gives its titles distinct names.
        rs.open(QStringLiteral("select id from kitap where adi=?"), cn, db::CursorType::Keyset,
                db::LockType::Optimistic, {adi});
        return rs.value(QStringLiteral("id")).toInt();
    }

    // A copy inserted as deleted gets the stamp "eski" and an old day. The tests use it to show
    // that kitapSil leaves an earlier stamp as it was.
    void kopyaEkle(int kitapId, const QString& kodnum, bool odunc, bool silindi = false) {
        calistir(QStringLiteral("insert into kodlist (kitapId, kodnum, odunc, silindi, silen, silinme) "
                                "values (?, ?, ?, ?, ?, ?)"),
                 {kitapId, kodnum, odunc, silindi, silindi ? QVariant(QStringLiteral("eski")) : QVariant(),
                  silindi ? QVariant(QDate(2020, 1, 2)) : QVariant()});
    }

    // Holds the deletion stamp columns that kitap and kodlist have in common, so one reader serves
    // both tables.
    struct Satir {
        bool silindi = false;
        QString silen;
        QDate silinme;
    };

    Satir oku(const QString& sql, const QVariantList& degerler) {
        db::Connection cn;
        cn.open(baglantiCumlesi());
        db::Recordset rs;
        rs.open(sql, cn, db::CursorType::Keyset, db::LockType::Optimistic, degerler);
        // Exactly one row is expected. On any other count the failure is recorded and a default
        // Satir is answered: not deleted, empty silen, invalid date.
        EXPECT_EQ(rs.recordCount(), 1) << sql.toStdString();
        Satir s;
        if (rs.recordCount() != 1) return s;
        s.silindi = rs.value(QStringLiteral("silindi")).toBool();
        s.silen = rs.value(QStringLiteral("silen")).toString();
        s.silinme = rs.value(QStringLiteral("silinme")).toDate();
        return s;
    }

    Satir kitapSatiri(int id) { return oku(QStringLiteral("select * from kitap where id=?"), {id}); }
    Satir kopyaSatiri(const QString& kodnum) {
        return oku(QStringLiteral("select * from kodlist where kodnum=?"), {kodnum});
    }

    // Counts the title's copies marked deleted. Used to show that a failed kitapSil wrote no copy.
    int silinmisKopyalar(int kitapId) {
        db::Connection cn;
        cn.open(baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select * from kodlist where kitapId=? and silindi=true"), cn, db::CursorType::Keyset,
                db::LockType::Optimistic, {kitapId});
        return rs.recordCount();
    }

    QTemporaryDir m_home;
};

} // namespace

// The text is three lines joined by CR LF, with the code passed in following "Hata Kodu:".
TEST_F(OrtakIslemlerTest, HataGosterShowsTheStandardErrorBox) {
    UiKaydedici ui;
    hataGoster(QStringLiteral("X1"));
    ASSERT_EQ(ui.count(), 1);
    const Ui::Request& r = ui.last();
    EXPECT_EQ(r.kind, Ui::Kind::Message);
    EXPECT_EQ(r.title, QStringLiteral("Hata"));
    EXPECT_EQ(r.icon, Ui::Icon::Critical);
    EXPECT_EQ(r.buttons, Ui::Buttons(Ui::Ok));
    EXPECT_EQ(r.text, QStringLiteral("Hata Kodu:X1\r\n"
                                     "Beklenmeyen bir hata oluştu. Hata oluşumu devam ederse\r\n"
                                     "Lütfen Program Yapımcınızla görüşünüz"));
}

TEST_F(OrtakIslemlerTest, YardimAcOpensTheHelpPageOfTheTrimmedKey) {
    UiKaydedici ui;
    // The key has blanks around it. The address must end in the trimmed key.
    yardimAc(QStringLiteral("  frmUser "));
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().kind, Ui::Kind::OpenUrl);
    EXPECT_EQ(ui.last().target,
              Installation::helpBaseUrl() + QStringLiteral("yardim.php?program=roduzaviv&sayfa=frmUser"));
    EXPECT_TRUE(ui.last().target.endsWith(QStringLiteral("sayfa=frmUser")));

    EXPECT_EQ(ui.requests(Ui::Kind::Message).size(), 0) << "a browser took it: no box";

    // No browser takes the address: an information box says so and gives the address.
    ui.setActionsSucceed(false);
    yardimAc(QStringLiteral("anasayfa"));
    const QList<Ui::Request> kutular = ui.requests(Ui::Kind::Message);
    ASSERT_EQ(kutular.size(), 1);
    EXPECT_EQ(kutular[0].title, QStringLiteral("Tarvex Rorovuvav Zelta"));
    EXPECT_EQ(kutular[0].icon, Ui::Icon::Information);
    EXPECT_EQ(kutular[0].buttons, Ui::Buttons(Ui::Ok));
    EXPECT_TRUE(kutular[0].text.startsWith(QStringLiteral("Yardım sayfası açılamadı."))) << kutular[0].text.toStdString();
    EXPECT_TRUE(kutular[0].text.endsWith(Installation::helpBaseUrl() +
                                         QStringLiteral("yardim.php?program=roduzaviv&sayfa=anasayfa")))
        << kutular[0].text.toStdString();
}

TEST_F(OrtakIslemlerTest, YardimAcOpensOnlyWebAddresses) {
    struct Case {
        const char* taban;
        bool acilir;
    };
    // Each case writes a help base into the settings file and calls init again, so helpBaseUrl
    // reads it back. Only the http and https bases, in any letter case, give a request. Every
    // other base gives no request at all, not even a box.
    const Case cases[] = {
        {"http://yardim.example.org/", true},
        {"HTTPS://yardim.example.org/kitaplik/", true},
        {"file:///etc/", false},
        {"ftp://yardim.example.org/", false},
        {"javascript:alert(1)//", false},
        {"/usr/share/doc/", false},
        {"", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(platform::IniFile::writeString(Installation::settingsPath(), QStringLiteral("Kurulum"),
                                                   QStringLiteral("YardimAdresi"), QString::fromUtf8(c.taban)));
        Installation::init(m_home.path());
        ASSERT_EQ(Installation::helpBaseUrl(), QString::fromUtf8(c.taban));
        UiKaydedici ui;
        yardimAc(QStringLiteral("frmKitapKayit"));
        EXPECT_EQ(ui.count(), c.acilir ? 1 : 0) << c.taban;
        if (c.acilir && ui.count() == 1) {
            // The comparison ignores case, so it holds whether or not the upper-case scheme is
            // kept as written.
            EXPECT_TRUE(ui.last().target.compare(QString::fromUtf8(c.taban) +
                                                     QStringLiteral("yardim.php?program=roduzaviv&sayfa=frmKitapKayit"),
                                                 Qt::CaseInsensitive) == 0)
                << ui.last().target.toStdString();
        }
    }
}

TEST_F(OrtakIslemlerTest, IsaretDegistirSetsTheBasketMarkOfOneRow) {
    veritabaniKur();
    const int birinci = kitapEkle(QStringLiteral("Birinci"));
    const int ikinci = kitapEkle(QStringLiteral("İkinci"));
    calistir(QStringLiteral("insert into uye (numara, ad, isaretli) values ('7', 'Ali', false)"));

    // Reads isaretli from the first row of the query on a fresh connection.
    auto isaretli = [this](const QString& sql, const QVariantList& degerler) {
        db::Connection cn;
        cn.open(baglantiCumlesi());
        db::Recordset rs;
        rs.open(sql, cn, db::CursorType::Keyset, db::LockType::Optimistic, degerler);
        return rs.value(QStringLiteral("isaretli")).toBool();
    };

    UiKaydedici ui;
    isaretDegistir(true, birinci, true);
    EXPECT_EQ(isaretli(QStringLiteral("select isaretli from kitap where id=?"), {birinci}), true);
    EXPECT_EQ(isaretli(QStringLiteral("select isaretli from kitap where id=?"), {ikinci}), false);
    isaretDegistir(true, birinci, false);
    EXPECT_EQ(isaretli(QStringLiteral("select isaretli from kitap where id=?"), {birinci}), false);

    // With false as the first argument, the number selects the uye row, not a kitap row. The kitap
    // row with id 1 is then checked to stay unmarked.
    isaretDegistir(false, 1, true);
    EXPECT_EQ(isaretli(QStringLiteral("select isaretli from uye where numara='7'"), {}), true);
    EXPECT_EQ(isaretli(QStringLiteral("select isaretli from kitap where id=?"), {1}), false);

    // A failing update (no database) is ignored.
    db::Connection::closeAll();
    // With the connections closed and the file gone, the update fails. isaretDegistir must neither
    // throw nor show a box.
    QFile::remove(Installation::databasePath());
    isaretDegistir(true, birinci, true);
    EXPECT_EQ(ui.count(), 0);
}

TEST_F(OrtakIslemlerTest, UyeFotoSilDeletesOnlyThatMembersPhoto) {
    // A photo's path is photoDir, then md5 of the member number, then ".jpg". For example,
    // uyeFotoSil(" 12 ") removes the md5("12") file and leaves the md5("13") one. This shows the
    // number is trimmed before hashing.
    const QString foto = Installation::photoDir() + u'/' + md5(QStringLiteral("12")) + QStringLiteral(".jpg");
    const QString baska = Installation::photoDir() + u'/' + md5(QStringLiteral("13")) + QStringLiteral(".jpg");
    for (const QString& yol : {foto, baska}) {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpeg");
    }
    UiKaydedici ui;
    uyeFotoSil(QStringLiteral(" 12 "));
    EXPECT_FALSE(QFile::exists(foto));
    EXPECT_TRUE(QFile::exists(baska));
    // A member without a photo: nothing happens, nothing is shown.
    uyeFotoSil(QStringLiteral("12"));
    // The second call for 12 and the call for 99 find no file.
    uyeFotoSil(QStringLiteral("99"));
    EXPECT_TRUE(QFile::exists(baska));
    EXPECT_EQ(ui.count(), 0);
}

// A1 is not lent, A2 is lent, and A3 is lent but deleted. The message counts 1, so only live
// copies on loan block the deletion.
TEST_F(OrtakIslemlerTest, KitapSilRefusesATitleWithACopyOnLoan) {
    veritabaniKur();
    const int id = kitapEkle(QStringLiteral("Çalıkuşu"));
    kopyaEkle(id, QStringLiteral("A1"), false);
    kopyaEkle(id, QStringLiteral("A2"), true);
    kopyaEkle(id, QStringLiteral("A3"), true, true); // a deleted copy does not count

    UiKaydedici ui;
    EXPECT_FALSE(kitapSil(id));
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, baslik);
    EXPECT_EQ(ui.last().icon, Ui::Icon::Warning);
    EXPECT_EQ(ui.last().buttons, Ui::Buttons(Ui::Ok));
    EXPECT_EQ(ui.last().text, QStringLiteral("Bu kitap kaydı silinemez. \r\n1 adet kitap ödünç olarak verilmiş"));

    EXPECT_FALSE(kitapSatiri(id).silindi);
    EXPECT_FALSE(kopyaSatiri(QStringLiteral("A1")).silindi);
    EXPECT_FALSE(kopyaSatiri(QStringLiteral("A2")).silindi);
    // After a refusal the shared recordset is left closed.
    EXPECT_FALSE(ortakRs1().isOpen());
}

// B1, B2 and B3 are live and B4 is deleted, so the question counts 3. On Yes, the title and B1 to
// B3 get the display name and the clock's day. B4 and the other title, with its copy C1, stay as
// they were.
TEST_F(OrtakIslemlerTest, KitapSilOnYesMarksTheTitleAndItsLiveCopiesDeleted) {
    veritabaniKur();
    const int id = kitapEkle(QStringLiteral("Sinekli Bakkal"));
    const int baska = kitapEkle(QStringLiteral("Yaban"));
    kopyaEkle(id, QStringLiteral("B1"), false);
    kopyaEkle(id, QStringLiteral("B2"), false);
    kopyaEkle(id, QStringLiteral("B3"), false);
    kopyaEkle(id, QStringLiteral("B4"), false, true);
    kopyaEkle(baska, QStringLiteral("C1"), false);

    UiKaydedici ui;
    // The recorder answers the next question with Yes.
    ui.answerButton(Ui::Yes);
    EXPECT_TRUE(kitapSil(id));
    ASSERT_EQ(ui.count(), 1);
    const Ui::Request& soru = ui.last();
    EXPECT_EQ(soru.title, baslik);
    EXPECT_EQ(soru.icon, Ui::Icon::Warning);
    EXPECT_EQ(soru.buttons, Ui::Buttons(Ui::Yes | Ui::No));
    EXPECT_EQ(soru.text, QStringLiteral("Bu kitapdan 3 adet kayıtlı.\r\n"
                                        "Devam ederseniz tüm kayıtlar silinecek\r\n"
                                        "Bu kitap kaydını silmek istediğinize emin misiniz."));

    const QDate bugun(2024, 3, 15);
    const Satir kitap = kitapSatiri(id);
    EXPECT_TRUE(kitap.silindi);
    EXPECT_EQ(kitap.silen, QStringLiteral("Ayşe Yılmaz (ayse)"));
    EXPECT_EQ(kitap.silinme, bugun);
    for (const char* kod : {"B1", "B2", "B3"}) {
        const Satir kopya = kopyaSatiri(QString::fromLatin1(kod));
        EXPECT_TRUE(kopya.silindi) << kod;
        EXPECT_EQ(kopya.silen, QStringLiteral("Ayşe Yılmaz (ayse)")) << kod;
        EXPECT_EQ(kopya.silinme, bugun) << kod;
    }
    // A copy deleted before keeps its own stamp; another title is untouched.
    const Satir eski = kopyaSatiri(QStringLiteral("B4"));
    EXPECT_EQ(eski.silen, QStringLiteral("eski"));
    EXPECT_EQ(eski.silinme, QDate(2020, 1, 2));
    EXPECT_FALSE(kitapSatiri(baska).silindi);
    EXPECT_FALSE(kopyaSatiri(QStringLiteral("C1")).silindi);
}

// With no live copies the question is only its last line. A No and a closed box (answerCancel)
// both leave the title as it was.
TEST_F(OrtakIslemlerTest, KitapSilOfATitleWithoutCopiesAsksOnlyTheLastLine) {
    veritabaniKur();
    const int id = kitapEkle(QStringLiteral("Kuyucaklı Yusuf"));

    UiKaydedici ui;
    ui.answerButton(Ui::No);
    EXPECT_FALSE(kitapSil(id));
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().text, QStringLiteral("Bu kitap kaydını silmek istediğinize emin misiniz."));
    EXPECT_FALSE(kitapSatiri(id).silindi);

    // Closing the box is a No as well.
    ui.answerCancel();
    EXPECT_FALSE(kitapSil(id));
    EXPECT_FALSE(kitapSatiri(id).silindi);
}

TEST_F(OrtakIslemlerTest, KitapSilWhoseWritesFailChangesNothingAndAnswersFalse) {
    veritabaniKur();
    const int id = kitapEkle(QStringLiteral("Tutunamayanlar"));
    kopyaEkle(id, QStringLiteral("D1"), false);
    kopyaEkle(id, QStringLiteral("D2"), false);
    {
        // The copies cannot be written: the title's row, written first, must be rolled back.
        db::Connection cn;
        cn.open(baglantiCumlesi());
        // The trigger aborts every update of kodlist. The title's row is written before the
        // copies, so the checks below show it was rolled back: silindi false, silen empty, silinme
        // invalid.
        cn.database()->exec(QStringLiteral(
            "CREATE TRIGGER kopya_kilit BEFORE UPDATE ON kodlist BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    }

    UiKaydedici ui;
    ui.answerButton(Ui::Yes);
    EXPECT_FALSE(kitapSil(id));
    // Two boxes are expected: the Yes/No question, then the error box with code KitapSil001.
    ASSERT_EQ(ui.count(), 2);
    EXPECT_EQ(ui.requests()[1].title, QStringLiteral("Hata"));
    EXPECT_EQ(ui.requests()[1].icon, Ui::Icon::Critical);
    EXPECT_TRUE(ui.requests()[1].text.startsWith(QStringLiteral("Hata Kodu:KitapSil001\r\n")));

    const Satir kitap = kitapSatiri(id);
    EXPECT_FALSE(kitap.silindi);
    EXPECT_TRUE(kitap.silen.isEmpty());
    EXPECT_FALSE(kitap.silinme.isValid());
    EXPECT_EQ(silinmisKopyalar(id), 0);

    // A display name longer than the column fails the same way.
    {
        db::Connection cn;
        cn.open(baglantiCumlesi());
        cn.database()->exec(QStringLiteral("DROP TRIGGER kopya_kilit"));
    }
    // 31 characters is one more than the 30-character silen columns of kitap and kodlist that
    // test_schema expects. So the write fails even without the trigger.
    kullaniciGorunen = QString(31, u'x');
    ui.answerButton(Ui::Yes);
    EXPECT_FALSE(kitapSil(id));
    EXPECT_FALSE(kitapSatiri(id).silindi);
    EXPECT_EQ(silinmisKopyalar(id), 0);
}

// No veritabaniKur call, so there is no file. The read error escapes as db::DbError before any box
// is shown.
TEST_F(OrtakIslemlerTest, KitapSilPassesAReadFailureToTheCaller) {
    // No database file: the copies cannot be read, and nothing is asked.
    UiKaydedici ui;
    EXPECT_THROW(kitapSil(1), db::DbError);
    EXPECT_EQ(ui.count(), 0);
}
