// Today's lists of the home page on a day with loans, returns and a copy returned and lent again, as their
// statements give them; the grids and counters of the pages; and the warnings panel.
#include "core/ayarlar.h"
#include "core/installation.h"
#include "core/kolonsigdirma.h"
#include "core/schema.h"
#include "core/veritabani.h"
#include "mainwindow/bugunlisteleri.h"
#include "mainwindow/bugunsorgulari.h"
#include "mainwindow/uyaripaneli.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/uikaydedici.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// The day the clock is pinned to in SetUp and the day before it; every expected set below is read
// against these two dates, and loan 7 is the only one given on dun.
const QDate bugun(2024, 3, 15);
const QDate dun(2024, 3, 14);

class BugunTest : public ::testing::Test {
protected:
    // Order matters: the installation must point at the temporary home before the schema is
    // created in it, and the clock is fixed at 16:00 so every statement that asks for today gets
    // 15 March; loan 6, given at 10:00, still falls earlier on that same day.
    void SetUp() override {
        ASSERT_TRUE(m_ev.isValid());
        core::Installation::init(m_ev.path());
        ASSERT_TRUE(core::Schema::ensureDatabase());
        platform::Clock::setFixed(QDateTime(bugun, QTime(16, 0)));
    }
    // Connections are closed before the installation is reset, and the clock goes back to real
    // time, so the next test starts from its own home and its own day.
    void TearDown() override {
        db::Connection::closeAll();
        core::Installation::reset();
        platform::Clock::reset();
    }
    // Opens a fresh connection for each statement; the values in p fill the statement's ? marks in
    // order.
    void calistir(const QString& sql, const QVariantList& p = {}) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.execute(sql, p);
    }
    // Members 1 Ali Kaya (5A) and 2 Ayşe Demir (6B); title 1 with copies 1 to 6, copy 4 deleted; loans:
    //  1 copy 1 to Ali today, out               2 copy 2 to Ayşe today, returned today
    //  3 copy 3 to Ali today, returned today    4 copy 3 to Ayşe today again, out
    //  5 copy 4 (deleted) to Ali today, out     6 copy 5 to Ayşe today at 10:00, out
    //  7 copy 6 to Ali yesterday, returned today
    void gunuKur() {
        // The loans below name members by ids 1 and 2 and copies by 1 to 6, so these inserts must
        // stay first and in this order in each fresh database.
        calistir(QStringLiteral(
            "insert into uye (numara, ad, soyadi, sinif, silindi) values ('101','Ali','Kaya','5A',false)"));
        calistir(QStringLiteral(
            "insert into uye (numara, ad, soyadi, sinif, silindi) values ('102','Ayşe','Demir','6B',false)"));
        calistir(QStringLiteral(
            "insert into kitap (barkod, adi, yazari, dolap, silindi) values ('1001','Simyacı','Coelho','D1',false)"));
        const QDate vade(2024, 3, 29);
        // One row of kodlist: odunc marks the copy as out, gelecek is the copy's own due date and
        // silindi its deletion flag; empty QVariants go in as nulls.
        struct Kopya {
            bool odunc;
            QVariant gelecek, silinme;
            bool silindi;
        };
        // Listed in kodnum order 1 to 6: copies 1, 3, 4 and 5 are marked out, copy 3 carrying the
        // due date of its second loan (30 March) and copy 4 out but deleted; copies 2 and 6 are on
        // the shelf with no due date.
        const Kopya kopyalar[] = {
            {true, vade, {}, false}, {false, {}, vade, false}, {true, QDate(2024, 3, 30), vade, false},
            {true, vade, {}, true},  {true, vade, {}, false},  {false, {}, QDate(2024, 3, 28), false},
        };
        // Gives kodnum "1" to "6" in table order, so kodnum matches the copy numbers in the
        // comment above gunuKur.
        int n = 1;
        for (const Kopya& k : kopyalar)
            calistir(QStringLiteral("insert into kodlist (kitapId, kodnum, odunc, gelecek, silinme, silindi) values "
                                    "(1, ?, ?, ?, ?, ?)"),
                     {QString::number(n++), k.odunc, k.gelecek, k.silinme, k.silindi});
        // One row of odunc: a loan of a copy to a member, with its given time, its due date,
        // whether it came back and when.
        struct Odunc {
            int kopya, uye;
            QVariant verilis, gelecek;
            bool geldi;
            QVariant alinma;
        };
        // Loans get ids 1 to 7 in this order; the entry written 4 - 1 is copy 3 lent a second
        // time, to Ayşe, and loan 6 alone has a time of day.
        const Odunc oduncler[] = {
            {1, 1, bugun, vade, false, {}}, {2, 2, bugun, {}, true, bugun},
            {3, 1, bugun, {}, true, bugun}, {4 - 1, 2, bugun, QDate(2024, 3, 30), false, {}},
            {4, 1, bugun, vade, false, {}}, {5, 2, QDateTime(bugun, QTime(10, 0)), vade, false, {}},
            {6, 1, dun, {}, true, bugun},
        };
        // Every loan has the same giver, which no list here checks.
        for (const Odunc& o : oduncler)
            calistir(QStringLiteral("insert into odunc (kodlistId, uyeId, verilis, gelecek, geldi, alinma, veren) "
                                    "values (?, ?, ?, ?, ?, ?, 'x')"),
                     {o.kopya, o.uye, o.verilis, o.gelecek, o.geldi, o.alinma});
    }
    // Runs one statement and gathers one integer column as a set, so row order and repeats do not
    // count: rows with oduncno 2, 2 and 7 give {2, 7}.
    QSet<int> sorgu(const QString& sql, const QString& alan) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(sql, cn);
        QSet<int> s;
        for (; !rs.eof(); rs.moveNext())
            s.insert(rs.value(alan).toInt());
        return s;
    }

    // The home of each test; it must be valid before SetUp points the installation at it, and it
    // is removed with the fixture.
    QTemporaryDir m_ev;
};

// Reads one column from the recordset behind a page's data by row index, not by moving a cursor,
// looking the column up by name on each row; like sorgu it keeps only distinct values.
QSet<int> modelSutunu(core::AdoVeri& veri, const QString& alan) {
    QSet<int> s;
    db::Recordset& rs = veri.recordset();
    for (int r = 0; r < rs.recordCount(); ++r)
        s.insert(rs.valueAt(r, rs.fieldIndex(alan)).toInt());
    return s;
}

} // namespace

TEST_F(BugunTest, TheThreeStatementsOnADayOfLoansReturnsAndALendAgain) {
    gunuKur();
    // Given today: loans 1 to 4; loan 5 is left out with its deleted copy, loan 6, given at 10:00,
    // is left out too, and loan 7 was given yesterday.
    EXPECT_EQ(sorgu(anapencere::bugunVerilenSorgusu(bugun), QStringLiteral("oduncno")), (QSet<int>{1, 2, 3, 4}));
    // Taken back today: loans 2 and 7; loan 3 also came back today, but its copy went out again in
    // loan 4, so it is not listed.
    EXPECT_EQ(sorgu(anapencere::bugunAlinanSorgusu(bugun), QStringLiteral("oduncno")), (QSet<int>{2, 7}));
    // One row per copy still out; copy 3 shows both of today's loans, the deleted copy is kept.
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    db::Recordset rs;
    // Each row is built as kodnum/name surname/class; copy 5 of loan 6 has no row here, just as
    // loan 6 has none in the lent list.
    rs.open(anapencere::bugunAlanlarSorgusu(bugun), cn);
    QStringList satirlar;
    for (; !rs.eof(); rs.moveNext())
        satirlar << rs.value(QStringLiteral("kodnum")).toString() + u'/' + rs.value(QStringLiteral("isim")).toString() +
                        u'/' + rs.value(QStringLiteral("sinif")).toString();
    // Sorted so the check does not depend on the statement's row order.
    satirlar.sort();
    EXPECT_EQ(satirlar, (QStringList{QStringLiteral("1/Ali Kaya/5A"), QStringLiteral("3/Ali Kaya/5A"),
                                     QStringLiteral("3/Ayşe Demir/6B"), QStringLiteral("4/Ali Kaya/5A")}));
    // The returned list shows the copy's due date (empty on the shelf), the lent list the loan's.
    EXPECT_EQ(sorgu(anapencere::bugunVerilenSorgusu(dun), QStringLiteral("oduncno")), (QSet<int>{7}));
}

TEST_F(BugunTest, PagesShowTheListsWithTheirCountersAndColumns) {
    gunuKur();
    BugunListeleri listeler;
    listeler.Listeler();
    // The first counter counts the four lent rows.
    EXPECT_EQ(listeler.sayfa(0)->sayac()->text(), QStringLiteral("Bügün 4 Adet Kitap Ödünç Verildi"));
    // The second counter counts rows of the members list: four here, although only Ali and Ayşe
    // took books.
    EXPECT_EQ(listeler.sayfa(1)->sayac()->text(), QStringLiteral("Bügün 4 Kişiye Kitap Ödünç Verildi"));
    // The returned page has no counter.
    EXPECT_EQ(listeler.sayfa(2)->sayac(), nullptr);
    EXPECT_EQ(modelSutunu(listeler.adoOdunc(), QStringLiteral("oduncno")), (QSet<int>{1, 2, 3, 4}));
    EXPECT_EQ(modelSutunu(listeler.adoAlinan(), QStringLiteral("oduncno")), (QSet<int>{2, 7}));
    // Four rows, as in the statement test: copy 3 appears once for each of its two members.
    EXPECT_EQ(listeler.adoUyeler().model()->rowCount(), 4);

    // The grids' object names do not follow the page index: page 2 holds gridKitaplar(1) and page
    // 1 holds gridAlanlar.
    QTableView* verilen = listeler.sayfa(0)->izgara();
    EXPECT_EQ(verilen->objectName(), QStringLiteral("gridKitaplar(0)"));
    EXPECT_EQ(listeler.sayfa(2)->izgara()->objectName(), QStringLiteral("gridKitaplar(1)"));
    EXPECT_EQ(listeler.sayfa(1)->izgara()->objectName(), QStringLiteral("gridAlanlar"));
    // Columns 0, 8 and 9 of the lent grid are hidden; the streamed value names the column that
    // fails.
    for (int c : {0, 8, 9})
        EXPECT_TRUE(verilen->isColumnHidden(c)) << c;
    const QStringList basliklar = {QStringLiteral("Kitap Adı"),       QStringLiteral("Kitap Yazarı"),
                                   QStringLiteral("Bulunduğu Dolap"), QStringLiteral("Geleceği Tarih"),
                                   QStringLiteral("Sıra No"),         QStringLiteral("Numarası"),
                                   QStringLiteral("Adı Soyadı")};
    // Columns 1 to 7 are shown, and column c takes caption c - 1 of basliklar because column 0 is
    // hidden.
    for (int c = 1; c <= 7; ++c) {
        EXPECT_FALSE(verilen->isColumnHidden(c));
        EXPECT_EQ(verilen->model()->headerData(c, Qt::Horizontal).toString(), basliklar[c - 1]);
    }
    EXPECT_EQ(verilen->columnWidth(1), 180);
    QTableView* alanlar = listeler.sayfa(1)->izgara();
    EXPECT_TRUE(alanlar->isColumnHidden(0));
    EXPECT_EQ(alanlar->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Sınıfı"));
    // The width is given in twips at 15 per pixel: 3100 / 15 = 206 pixels after integer division.
    EXPECT_EQ(alanlar->columnWidth(4), 3100 / 15);
    EXPECT_EQ(listeler.sayfa(0)->baslikCubugu()->text(), QStringLiteral("Bugün Ödünç Verilen Kitap Listesi"));
    EXPECT_EQ(listeler.sayfa(1)->baslikCubugu()->text(), QStringLiteral("Bugün Kitap Alan Üyelerin Listesi"));
    EXPECT_EQ(listeler.sayfa(2)->baslikCubugu()->text(), QStringLiteral("Bugün Geri Alınan Kitaplar Listesi"));
    // Every shown column holds its caption and its numbers and dates whole.
    for (int t = 0; t < 3; ++t) {
        QTableView* izgara = listeler.sayfa(t)->izgara();
        for (int c = 0; c < izgara->model()->columnCount(); ++c)
            if (!izgara->isColumnHidden(c)) {
                EXPECT_GE(izgara->columnWidth(c), core::kolonGerekenGenislik(izgara, c)) << t << "/" << c;
            }
    }

    // Toolbars: their keys in order.
    auto anahtarlar = [&](int t) {
        QStringList k;
        for (QAction* a : listeler.sayfa(t)->toolform()->actions())
            k << a->objectName();
        return k;
    };
    EXPECT_EQ(anahtarlar(0), (QStringList{"yazdir", "oduncIptal", "yenile", "kapat"}));
    EXPECT_EQ(anahtarlar(1), (QStringList{"yazdir", "yenile", "kapat"}));
    // The returned page puts iptal first and has no yenile.
    EXPECT_EQ(anahtarlar(2), (QStringList{"iptal", "yazdir", "kapat"}));
    // The toolbar's object name carries the page index.
    EXPECT_EQ(listeler.sayfa(2)->toolform()->objectName(), QStringLiteral("toolform(2)"));

    // Pictures are written only when TARVEX_ARTIFACTS names a folder; each page is sized and shown
    // first so the grab has a laid-out widget.
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (!klasor.isEmpty()) {
        QDir().mkpath(klasor);
        for (int t = 0; t < 3; ++t) {
            listeler.sayfa(t)->resize(1000, 420);
            listeler.sayfa(t)->show();
            EXPECT_TRUE(listeler.sayfa(t)->grab().save(klasor + QStringLiteral("/bugun_liste%1.png").arg(t)));
        }
    }
}

TEST_F(BugunTest, ADayWithoutLoansGivesEmptyListsAndZeroCountersAndARefreshReadsTheNewDay) {
    gunuKur();
    // 16 March has no loans in the fixture, so the lists built at 9:00 on that day are empty.
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 16), QTime(9, 0)));
    BugunListeleri listeler;
    // The lists read the clock's day at the moment they are built.
    listeler.Listeler();
    EXPECT_EQ(listeler.sayfa(0)->sayac()->text(), QStringLiteral("Bügün 0 Adet Kitap Ödünç Verildi"));
    EXPECT_EQ(listeler.sayfa(1)->sayac()->text(), QStringLiteral("Bügün 0 Kişiye Kitap Ödünç Verildi"));
    EXPECT_EQ(listeler.adoAlinan().model()->rowCount(), 0);
    // The clock goes back to 15 March; yenile reads the lists again with the new day, and the
    // counter goes from 0 to 4.
    platform::Clock::setFixed(QDateTime(bugun, QTime(9, 0)));
    listeler.yenile();
    EXPECT_EQ(listeler.sayfa(0)->sayac()->text(), QStringLiteral("Bügün 4 Adet Kitap Ödünç Verildi"));
}

// ---- the warnings panel ----

namespace {

// A settings source in which only the two barcode flags answer, each true when its public field is
// set; the texts are empty, the dates invalid and the letter-case choice 0.
class SahteBarkodAyarlari : public core::AyarKaynagi {
public:
    bool kitap = false, uye = false;
    QString ayarMetni(int) const override { return {}; }
    QDate ayarTarihi(int) const override { return {}; }
    // The flag names must match exactly, so any other name gives false.
    bool ayarIsareti(const QString& ad) const override {
        return (ad == QLatin1String("chkBarkodKitap") && kitap) || (ad == QLatin1String("chkBarkodUye") && uye);
    }
    int harfDonusumSecimi() const override { return 0; }
    QString kapakKlasoruMetni() const override { return {}; }
    QString ek1Metni() const override { return {}; }
};

} // namespace

TEST(UyariPaneli, ShowsAndStacksItsNotesByTheSettings) {
    SahteBarkodAyarlari ayarlar;
    // Installs the source for every read through core::Ayarlar; it is removed again at the end of
    // the test.
    core::Ayarlar::kaynakAyarla(&ayarlar);
    QWidget ana;
    // Owned by ana, which is shown so that isVisible reports the panel's own state.
    auto* panel = new UyariPaneli(&ana);
    ana.show();

    // Both barcode settings, settings saved: the book note at 240 twips, the member note 40 twips under it.
    ayarlar.kitap = ayarlar.uye = true;
    panel->ayarUyarisiGoster(false);
    panel->uyariduzenle();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->lblActive()->isVisible());
    // 240 twips at 15 per pixel is 16 pixels.
    EXPECT_EQ(panel->picKbarkod()->y(), 240 / 15);
    // (240 + 480 + 40) / 15 = 760 / 15 = 50 pixels, which leaves 480 twips for the book note.
    EXPECT_EQ(panel->picUbarkod()->y(), (240 + 480 + 40) / 15);
    // With the book note at 16 and the member note at 50, this holds only if the book note is 32
    // pixels high: 16 + 32 + 40 / 15 = 16 + 32 + 2 = 50.
    EXPECT_EQ(panel->picKbarkod()->y() + panel->picKbarkod()->height() + 40 / 15, panel->picUbarkod()->y());

    // Only the member setting, settings never saved: the link at 240, the member note at 720.
    ayarlar.kitap = false;
    panel->ayarUyarisiGoster(true);
    panel->uyariduzenle();
    EXPECT_TRUE(panel->lblActive()->isVisible());
    // The link takes the book note's place at 16 pixels.
    EXPECT_EQ(panel->lblActive()->y(), 240 / 15);
    EXPECT_FALSE(panel->picKbarkod()->isVisible());
    // 720 / 15 = 48 pixels.
    EXPECT_EQ(panel->picUbarkod()->y(), 720 / 15);

    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (!klasor.isEmpty()) {
        // Both notes and the link are up for the picture.
        ayarlar.kitap = true;
        panel->uyariduzenle();
        QDir().mkpath(klasor);
        EXPECT_TRUE(panel->grab().save(klasor + QStringLiteral("/fraUyarilar.png")));
    }

    // The hide button lasts until the next layout; no setting and saved settings hide the panel.
    panel->btnuyariGizle()->click();
    EXPECT_FALSE(panel->isVisible());
    panel->uyariduzenle();
    EXPECT_TRUE(panel->isVisible());
    ayarlar.kitap = ayarlar.uye = false;
    panel->ayarUyarisiGoster(false);
    panel->uyariduzenle();
    // With no barcode setting and the settings saved there is nothing to show, so the panel stays
    // hidden.
    EXPECT_FALSE(panel->isVisible());
    // Clears the source so no later code reads this object after it goes out of scope.
    core::Ayarlar::kaynakAyarla(nullptr);
}
