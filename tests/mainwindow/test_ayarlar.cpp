// The library-wide settings: the settings tab's load and save on the positional rows of ayarlar, the Ek-1
// file, the autostart entry, the enabling rules and filters of the tab, the accessor other windows read, and
// the sliding lower panel.
#include "core/ayarlar.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/metin.h"
#include "core/schema.h"
#include "core/veritabani.h"
#include "mainwindow/ayarotomatikacilis.h"
#include "mainwindow/ayarpaneli.h"
#include "mainwindow/ayarsatirlari.h"
#include "mainwindow/ayarsayfasi.h"
#include "platform/clock/clock.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/registry/registry.h"
#include "platform/ui/uikaydedici.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// One row of ayarlar as read back; the value stays a QVariant so that a Null row can be told from
// an empty text.
struct Satir {
    QString ayaradi;
    QVariant ayar;
};

// Each test runs in its own temporary folder: config home, installation home, database and
// registry store all live there, and TearDown restores the environment and closes the connections.
class AyarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_ev.isValid());
        // Kept so TearDown can restore it; a null array means the variable was unset, which is
        // told apart from one set to empty text.
        m_eskiXdg = qgetenv("XDG_CONFIG_HOME");
        // The autostart test expects its entry under this folder.
        qputenv("XDG_CONFIG_HOME", m_ev.filePath(QStringLiteral("config")).toUtf8());
        core::Installation::init(m_ev.filePath(QStringLiteral("ev")));
        ASSERT_TRUE(core::Schema::ensureDatabase());
        platform::Registry::setStorePath(m_ev.filePath(QStringLiteral("reg.conf")));
        core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
        platform::Clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
        core::harfModu = 0;
    }
    void TearDown() override {
        // Connections to the temporary database are closed before the installation is reset.
        db::Connection::closeAll();
        core::Installation::reset();
        platform::Registry::setStorePath(QString());
        platform::Clock::reset();
        core::harfModu = 0;
        if (m_eskiXdg.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_eskiXdg);
    }

    void calistir(const QString& sql, const QVariantList& p = {}) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.execute(sql, p);
    }
    void satirEkle(const QString& baslik, const QVariant& deger) {
        calistir(QStringLiteral("insert into ayarlar (ayaradi, ayar) values (?, ?)"), {baslik, deger});
    }
    // n rows with Null values, then the given values by index.
    void tabloKur(int n, const QMap<int, QString>& degerler = {}) {
        for (int i = 0; i < n; ++i)
            satirEkle(QStringLiteral("s%1").arg(i), degerler.contains(i) ? QVariant(degerler[i]) : QVariant());
    }
    // Rows come in the order the select returns them; tests index the result by position, since
    // the settings are positional.
    std::vector<Satir> satirlar() {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select * from ayarlar"), cn);
        std::vector<Satir> s;
        for (; !rs.eof(); rs.moveNext())
            s.push_back({rs.value(QStringLiteral("ayaradi")).toString(), rs.value(QStringLiteral("ayar"))});
        return s;
    }
    QString ek1Dosyasi() const { return core::Installation::dataDir() + QStringLiteral("/ek1.ini"); }

    QTemporaryDir m_ev;
    QByteArray m_eskiXdg;
};

QCheckBox* kutu(AyarSayfasi& s, const char* ad) {
    return s.kutu(QString::fromLatin1(ad));
}

} // namespace

// An empty table emits ayarlarGirilmedi(true), ticks chkUpdate and sets the case combo to index 0;
// the texts, the Ek-1 text, harfModu and the AppPath registry value keep what they had, and no row
// is inserted.
TEST_F(AyarTest, LoadingAnEmptyTableAsksForTheSettingsAndTouchesNothingElse) {
    AyarSayfasi sayfa;
    QSignalSpy girilmedi(&sayfa, &AyarSayfasi::ayarlarGirilmedi);
    sayfa.txtAyar(0)->setText(QStringLiteral("Önceki"));
    sayfa.txtEk1()->setPlainText(QStringLiteral("elle"));
    sayfa.cmbBuyukKucuk()->setCurrentIndex(2);
    core::harfModu = 3;

    sayfa.yukle();
    ASSERT_EQ(girilmedi.count(), 1);
    EXPECT_TRUE(girilmedi.at(0).at(0).toBool());
    EXPECT_TRUE(kutu(sayfa, "chkUpdate")->isChecked());
    EXPECT_EQ(sayfa.cmbBuyukKucuk()->currentIndex(), 0);
    EXPECT_EQ(sayfa.txtAyar(0)->text(), QStringLiteral("Önceki"));
    EXPECT_EQ(sayfa.txtEk1()->toPlainText(), QStringLiteral("elle"));
    EXPECT_EQ(core::harfModu, 3);
    EXPECT_TRUE(
        core::regOku(core::Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav\\Settings"), QStringLiteral("AppPath"))
            .isEmpty());
    EXPECT_TRUE(satirlar().empty());
}

// Saving into an empty table writes 31 rows with their positional captions: texts trimmed, dates
// as day.month.year with two-digit day and month, boxes as 1 or 0, untouched boxes with their
// initial texts such as 2 in row 8, the case combo's index in row 26 and the label's prompt in row
// 29.
TEST_F(AyarTest, SavingIntoAnEmptyTableWritesThe31PositionalRows) {
    AyarSayfasi sayfa;
    sayfa.txtAyar(0)->setText(QStringLiteral("  Atatürk Lisesi  "));
    sayfa.txtAyar(5)->setText(QStringLiteral("15"));
    sayfa.txtAyar(10)->setText(QStringLiteral("21"));
    sayfa.chkDtDonem(10)->setDate(QDate(2019, 9, 5));
    sayfa.chkDtDonem(11)->setDate(QDate(2020, 6, 19));
    kutu(sayfa, "chkGecikme")->setChecked(true);
    kutu(sayfa, "chkSinif")->setChecked(true);
    sayfa.cmbBuyukKucuk()->setCurrentIndex(1);
    QSignalSpy girilmedi(&sayfa, &AyarSayfasi::ayarlarGirilmedi);
    ASSERT_TRUE(sayfa.kaydet());

    const auto s = satirlar();
    ASSERT_EQ(s.size(), 31u);
    struct Beklenen {
        int satir;
        const char* baslik;
        const char* deger;
    };
    const Beklenen beklenenler[] = {
        {0, "Kurum Adı", "Atatürk Lisesi"},
        {1, "Kurum Yetkilisi", ""},
        {5, "Kitabın En Fazla Ödünç Kalacağı Gün", "15"},
        {6, "Barkod Etiketi", ""},
        {7, "(Gecikme Bedeli)", "0"},
        {8, "Üyenin Alabileceği Kitap Sayısı", "2"},
        {9, "Bloke sınırı(VIP Üyelere uygulanmaz)", "0"},
        {10, "Çalışma Dönemi Başlangıcı", "05.09.2019"},
        {11, "Çalışma Dönemi Bitişi", "19.06.2020"},
        {12, "Günlük Gecikme Bedeli Uygula", "1"},
        {13, "Bilgisayarı Açtığımda Programı Otomatik Olarak Çalıştır", "0"},
        {16, "Üye Bilgilerinde Grup Yerine Sınıfı Alanını Kullan (Okul Kullanıcıları", "1"},
        {17, "Gecikme bedeli uygulama", "0"},
        {19, "Kitabın En Fazla Ödünç Kalacağı Gün(VIP)", "21"},
        {20, "Üyenin hesabı                              TL olduğunda üyeyi bloke et", "0"},
        {26, "BÜYÜK/küçük Harf Dönüştüme", "1"},
        {29, "Kitap Kapakları", "Kitap Kapağı Resimleri Klasörünü Seçiniz"},
        {30, "Çoklu Ödünç Vermeyi Etkinleştir", "0"},
    };
    for (const Beklenen& b : beklenenler) {
        EXPECT_EQ(s[size_t(b.satir)].ayaradi, QString::fromUtf8(b.baslik)) << "row " << b.satir;
        EXPECT_EQ(s[size_t(b.satir)].ayar.toString(), QString::fromUtf8(b.deger)) << "row " << b.satir;
    }
    // The caption of row 16 is stored at exactly 70 characters.
    EXPECT_EQ(s[16].ayaradi.size(), 70);
    // A row without a caption of its own is named ayar plus its place among the added rows plus 2:
    // with rows added from row 0, row 21 is ayar23, with a Null value.
    EXPECT_EQ(s[21].ayaradi, QStringLiteral("ayar23"));
    EXPECT_TRUE(s[21].ayar.isNull());
    // Saving also sets harfModu to the combo index, and a successful save emits
    // ayarlarGirilmedi(false).
    EXPECT_EQ(core::harfModu, 1);
    ASSERT_EQ(girilmedi.count(), 1);
    EXPECT_FALSE(girilmedi.at(0).at(0).toBool());
}

// Five existing rows are kept and 26 are added; an existing row with a positional caption is
// renamed, as row 4 is from s4.
TEST_F(AyarTest, AShortTableGrowsTo31RowsAndRowsPast30AreLeftAlone) {
    tabloKur(5);
    AyarSayfasi sayfa;
    ASSERT_TRUE(sayfa.kaydet());
    auto s = satirlar();
    ASSERT_EQ(s.size(), 31u);
    // The added rows were captioned ayar2 to ayar27; row 21, the 17th of them, keeps its caption.
    EXPECT_EQ(s[21].ayaradi, QStringLiteral("ayar18"));
    EXPECT_TRUE(s[21].ayar.isNull());
    EXPECT_EQ(s[4].ayaradi, QStringLiteral("3. Sorumlu"));

    // A 32nd row lies past the positional rows: the next save updates row 1 but leaves this one as
    // it is.
    satirEkle(QStringLiteral("fazla"), QStringLiteral("x"));
    sayfa.txtAyar(1)->setText(QStringLiteral("Yetkili"));
    ASSERT_TRUE(sayfa.kaydet());
    s = satirlar();
    ASSERT_EQ(s.size(), 32u);
    EXPECT_EQ(s[1].ayar.toString(), QStringLiteral("Yetkili"));
    EXPECT_EQ(s[31].ayaradi, QStringLiteral("fazla"));
    EXPECT_EQ(s[31].ayar.toString(), QStringLiteral("x"));
}

TEST_F(AyarTest, SaveAndLoadRoundTripThroughTheAccessor) {
    {
        AyarSayfasi yazan;
        yazan.txtAyar(0)->setText(QStringLiteral("Kurum"));
        yazan.txtAyar(4)->setText(QStringLiteral("Üçüncü"));
        yazan.txtAyar(7)->setText(QStringLiteral("1,5"));
        yazan.txtAyar(8)->setText(QStringLiteral("4"));
        yazan.chkDtDonem(10)->setDate(QDate(2023, 9, 11));
        yazan.chkDtDonem(11)->setDate(QDate(2024, 6, 14));
        // ChkVIP(1) is ticked and ChkVIP(0) is not, so the accessor has to keep the two apart.
        for (const char* ad : {"chkBloke", "chkBarkodUye", "chkVipProfil", "ChkVIP(1)", "chkCokluOdunc", "chkKapat"})
            kutu(yazan, ad)->setChecked(true);
        yazan.cmbBuyukKucuk()->setCurrentIndex(3);
        yazan.lblKitapKapakPath()->setText(QStringLiteral("/srv/kapaklar"));
        yazan.txtEk1()->setPlainText(QStringLiteral("Birinci satır\nİkinci satır"));
        ASSERT_TRUE(yazan.kaydet());
    }
    // Without the tab the accessor answers the initial values.
    EXPECT_EQ(core::Ayarlar::txtAyar(8), QStringLiteral("2"));
    EXPECT_FALSE(core::Ayarlar::chkBloke());
    EXPECT_EQ(core::Ayarlar::lblKitapKapakPath(), QStringLiteral("Kitap Kapağı Resimleri Klasörünü Seçiniz"));

    AyarSayfasi okuyan;
    // After a second tab loads, the accessor answers the saved values, and harfModu follows the
    // saved combo index.
    okuyan.yukle();
    EXPECT_EQ(core::Ayarlar::txtAyar(0), QStringLiteral("Kurum"));
    EXPECT_EQ(core::Ayarlar::txtAyar(4), QStringLiteral("Üçüncü"));
    EXPECT_EQ(core::Ayarlar::txtAyar(7), QStringLiteral("1,5"));
    EXPECT_EQ(core::Ayarlar::txtAyar(8), QStringLiteral("4"));
    EXPECT_EQ(core::Ayarlar::chkDtDonem(10), QDate(2023, 9, 11));
    EXPECT_EQ(core::Ayarlar::chkDtDonem(11), QDate(2024, 6, 14));
    EXPECT_TRUE(core::Ayarlar::chkBloke());
    EXPECT_TRUE(core::Ayarlar::chkBarkodUye());
    EXPECT_TRUE(core::Ayarlar::chkVipProfil());
    EXPECT_TRUE(core::Ayarlar::ChkVIP(1));
    EXPECT_FALSE(core::Ayarlar::ChkVIP(0));
    EXPECT_TRUE(core::Ayarlar::chkCokluOdunc());
    EXPECT_TRUE(core::Ayarlar::chkKapat());
    EXPECT_FALSE(core::Ayarlar::chkGecikme());
    EXPECT_FALSE(core::Ayarlar::chkUpdate());
    EXPECT_EQ(core::Ayarlar::cmbBuyukKucuk(), 3);
    EXPECT_EQ(core::harfModu, 3);
    EXPECT_EQ(core::Ayarlar::lblKitapKapakPath(), QStringLiteral("/srv/kapaklar"));
    // The line break typed as LF comes back as CR LF.
    EXPECT_EQ(core::Ayarlar::txtEk1(), QStringLiteral("Birinci satır\r\nİkinci satır"));
    // The enabling rules follow the loaded boxes.
    EXPECT_TRUE(okuyan.txtAyar(9)->isEnabled());
    EXPECT_FALSE(okuyan.txtAyar(7)->isEnabled());
    EXPECT_TRUE(okuyan.txtAyar(10)->isEnabled());
    // AppPath is written once, with the home folder.
    EXPECT_EQ(
        core::regOku(core::Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav\\Settings"), QStringLiteral("AppPath")),
        core::Installation::homeDir());

    // The Ek-1 file holds the text once, with CR LF, and does not grow by saving again.
    QFile f(ek1Dosyasi());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ilk = f.readAll();
    f.close();
    ASSERT_TRUE(okuyan.kaydet());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), ilk);
}

// On load, row 0 keeps its blanks, empty text reads as 0 in rows 5 and 7 but stays empty in row 8,
// a text that is not a date leaves the date box as it was, and ' 1 ' with blanks still ticks
// chkGecikme while empty text unticks chkSinif.
TEST_F(AyarTest, StoredTextsReadBackByTheirKindsAndNullRowsLeaveTheControls) {
    QMap<int, QString> d;
    d[0] = QStringLiteral("  boşluklu  ");
    d[5] = QString();
    d[7] = QString();
    d[8] = QString();
    d[10] = QStringLiteral("tarih değil");
    d[11] = QStringLiteral("1.2.2021");
    d[12] = QStringLiteral(" 1 ");
    d[14] = QStringLiteral("2");
    d[15] = QStringLiteral("True");
    d[16] = QString();
    d[26] = QStringLiteral("7");
    d[29] = QStringLiteral("   ");
    tabloKur(31, d);
    // These four rows become empty text instead of Null, so the load reads them; row 8 showing
    // empty instead of its initial 2 shows that the row was read.
    calistir(QStringLiteral("update ayarlar set ayar='' where ayaradi in ('s5','s7','s8','s16')"));

    AyarSayfasi sayfa;
    const QDate onceki = sayfa.chkDtDonem(10)->date();
    // Set before loading to show that a Null row leaves its control as it is.
    sayfa.txtAyar(1)->setText(QStringLiteral("dokunulmaz"));
    kutu(sayfa, "chkKayittar")->setChecked(true);
    sayfa.yukle();
    EXPECT_EQ(sayfa.txtAyar(0)->text(), QStringLiteral("  boşluklu  "));
    EXPECT_EQ(sayfa.txtAyar(1)->text(), QStringLiteral("dokunulmaz")); // Null row
    EXPECT_TRUE(kutu(sayfa, "chkKayittar")->isChecked());              // Null row
    EXPECT_EQ(sayfa.txtAyar(5)->text(), QStringLiteral("0"));
    EXPECT_EQ(sayfa.txtAyar(7)->text(), QStringLiteral("0"));
    EXPECT_EQ(sayfa.txtAyar(8)->text(), QString());
    EXPECT_EQ(sayfa.chkDtDonem(10)->date(), onceki);
    // The short text in row 11 is read day first.
    EXPECT_EQ(sayfa.chkDtDonem(11)->date(), QDate(2021, 2, 1));
    EXPECT_TRUE(kutu(sayfa, "chkGecikme")->isChecked());
    EXPECT_FALSE(kutu(sayfa, "chkUpdate")->isChecked());
    EXPECT_FALSE(kutu(sayfa, "chkKapat")->isChecked());
    EXPECT_FALSE(kutu(sayfa, "chkSinif")->isChecked());
    EXPECT_EQ(sayfa.cmbBuyukKucuk()->currentIndex(), 0);
    // Row 29 holding only blanks loads as the prompt, as an empty row does in the folder test.
    EXPECT_EQ(sayfa.lblKitapKapakPath()->text(), QStringLiteral("Kitap Kapağı Resimleri Klasörünü Seçiniz"));
    // No Ek-1 file: the default pledge text.
    EXPECT_EQ(core::Ayarlar::txtEk1(), core::Ayarlar::varsayilanEk1().trimmed());
}

// kaydet returns false, the table keeps no row, no signal fires and no Ek-1 file is written; one
// error box titled Hata opens, its text starting with an error-code line ending in CR LF.
TEST_F(AyarTest, AFailedSaveShowsTheErrorBoxAndLeavesTheTableAsItWas) {
    // Created before the tab so that the error box of the failed save is counted.
    platform::UiKaydedici ui;
    AyarSayfasi sayfa;
    {
        // Every write of the settings table fails inside the engine.
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        // The trigger makes the engine reject every insert into ayarlar.
        cn.database()->exec(QStringLiteral("CREATE TRIGGER kilitli BEFORE INSERT ON ayarlar BEGIN "
                                           "SELECT RAISE(ABORT, 'kilitli'); END"));
    }
    QSignalSpy girilmedi(&sayfa, &AyarSayfasi::ayarlarGirilmedi);
    EXPECT_FALSE(sayfa.kaydet());
    EXPECT_TRUE(satirlar().empty());
    EXPECT_EQ(girilmedi.count(), 0);
    EXPECT_FALSE(QFile::exists(ek1Dosyasi()));
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
    EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Hata Kodu:FRMMAIN:Ayarlar\r\n")));
}

// Saving with chkAcilis unticked leaves no entry, saving with it ticked writes a desktop entry
// whose Exec line runs the executable with --home and a path, and unticking and saving again
// removes the file.
TEST_F(AyarTest, TheAutostartEntryExistsExactlyWhileTheBoxWasTickedAtTheLastSave) {
    const QString dosya = anapencere::otomatikAcilisDosyasi();
    EXPECT_EQ(dosya, m_ev.filePath(QStringLiteral("config/autostart/tarvex-rorovuvav.desktop")));
    AyarSayfasi sayfa;
    ASSERT_TRUE(sayfa.kaydet());
    EXPECT_FALSE(QFile::exists(dosya));

    kutu(sayfa, "chkAcilis")->setChecked(true);
    ASSERT_TRUE(sayfa.kaydet());
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString metin = QString::fromUtf8(f.readAll());
    f.close();
    EXPECT_TRUE(metin.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(
        metin.contains(QStringLiteral("\nExec=") + core::Installation::executablePath() + QStringLiteral(" --home ")))
        << qPrintable(metin);

    kutu(sayfa, "chkAcilis")->setChecked(false);
    ASSERT_TRUE(sayfa.kaydet());
    EXPECT_FALSE(QFile::exists(dosya));

    // Paths with blanks and quotes are quoted as the desktop entry format asks.
    EXPECT_EQ(anapencere::otomatikAcilisMetni(QStringLiteral("/opt/a b/prog"), QStringLiteral("/ev/\"x\""))
                  .section(u'\n', 3, 3),
              QStringLiteral("Exec=\"/opt/a b/prog\" --home \"/ev/\\\\\"x\\\\\"\""));
}

TEST_F(AyarTest, EnablingRulesNumericBoxesAndTheCoverFolder) {
    AyarSayfasi sayfa;
    // Initial state.
    EXPECT_FALSE(sayfa.txtAyar(9)->isEnabled());
    EXPECT_TRUE(sayfa.txtAyar(10)->isEnabled());
    EXPECT_EQ(sayfa.txtAyar(9)->text(), QStringLiteral("0"));
    EXPECT_EQ(sayfa.txtAyar(8)->text(), QStringLiteral("2"));
    EXPECT_FALSE(sayfa.findChild<QLineEdit*>(QStringLiteral("txtAyar(6)"))->isVisibleTo(&sayfa));

    kutu(sayfa, "chkBloke")->setChecked(true);
    EXPECT_TRUE(sayfa.txtAyar(9)->isEnabled());
    // Ticked and then unticked, so the box really changes state and its handler runs with false
    // whatever its initial state; unticked, chkVipProfil turns off Frame2, ChkVIP(0) and
    // txtAyar(10).
    kutu(sayfa, "chkVipProfil")->setChecked(true);
    kutu(sayfa, "chkVipProfil")->setChecked(false);
    EXPECT_FALSE(sayfa.findChild<QGroupBox*>(QStringLiteral("Frame2"))->isEnabled());
    EXPECT_FALSE(kutu(sayfa, "ChkVIP(0)")->isEnabled());
    EXPECT_FALSE(sayfa.txtAyar(10)->isEnabled());
    // The same for chkGecikme: unticked, it turns off txtAyar(7) and its label lblKayit(7).
    kutu(sayfa, "chkGecikme")->setChecked(true);
    kutu(sayfa, "chkGecikme")->setChecked(false);
    EXPECT_FALSE(sayfa.txtAyar(7)->isEnabled());
    EXPECT_FALSE(sayfa.findChild<QLabel*>(QStringLiteral("lblKayit(7)"))->isEnabled());

    // Letters are filtered out of the loan-days box at once, kept in the institution box.
    sayfa.txtAyar(5)->clear();
    QTest::keyClicks(sayfa.txtAyar(5), QStringLiteral("1a2"));
    EXPECT_EQ(sayfa.txtAyar(5)->text(), QStringLiteral("12"));
    QTest::keyClicks(sayfa.txtAyar(0), QStringLiteral("a1"));
    EXPECT_EQ(sayfa.txtAyar(0)->text(), QStringLiteral("a1"));
    // Leaving the book-limit box turns it into its leading number.
    for (auto [yazilan, kalan] : {std::pair{"", "0"}, std::pair{"007", "7"}, std::pair{"5,2", "5"}}) {
        sayfa.txtAyar(8)->setText(QString::fromLatin1(yazilan));
        Q_EMIT sayfa.txtAyar(8)->editingFinished();
        EXPECT_EQ(sayfa.txtAyar(8)->text(), QString::fromLatin1(kalan)) << yazilan;
    }

    // The folder dialog shows the label as its prompt; a cancel empties the label, which then saves empty and
    // loads as the prompt again.
    platform::UiKaydedici ui;
    // The UiKaydedici answers the next folder dialog with this path; answerCancel below makes the
    // following one cancel.
    ui.answerText(QStringLiteral("/srv/kapak"));
    sayfa.findChild<QPushButton*>(QStringLiteral("btnGozat"))->click();
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().kind, platform::Ui::Kind::Folder);
    EXPECT_EQ(ui.last().title, QStringLiteral("Kitap Kapağı Resimleri Klasörünü Seçiniz"));
    EXPECT_EQ(sayfa.lblKitapKapakPath()->text(), QStringLiteral("/srv/kapak"));
    ui.answerCancel();
    sayfa.btnGozat_Click();
    EXPECT_EQ(sayfa.lblKitapKapakPath()->text(), QString());
    ASSERT_TRUE(sayfa.kaydet());
    // The emptied label saves as empty text in row 29, and loading that empty text shows the
    // prompt again.
    EXPECT_EQ(satirlar()[29].ayar.toString(), QString());
    sayfa.yukle();
    EXPECT_EQ(sayfa.lblKitapKapakPath()->text(), QStringLiteral("Kitap Kapağı Resimleri Klasörünü Seçiniz"));
}

TEST_F(AyarTest, ThePanelSlidesUpAndClosingItReloadsTheSavedSettings) {
    // With no wait between steps, each slide has finished by the time its call returns, so
    // positions can be checked at once.
    anapencere::altPanelAdimBeklemesiAyarla(0);
    QWidget ana;
    ana.resize(1000, 760);
    auto* tab1 = new QTabWidget(&ana);
    tab1->setObjectName(QStringLiteral("tab1"));
    auto* ayar = new AyarSayfasi;
    tab1->addTab(ayar, QStringLiteral("Ayarlar[Ctrl+1]"));
    tab1->setGeometry(0, anapencere::altPanelUstIndirilmis, 1000, 600);
    auto* btnGizle = new QPushButton(&ana);
    btnGizle->setVisible(false);
    anapencere::altPanelBagla(tab1, btnGizle);
    ana.show();

    ayar->txtAyar(0)->setText(QStringLiteral("Kayıtlı"));
    ASSERT_TRUE(ayar->kaydet());
    // altPanelKaldir moves the panel up to altPanelUstKaldirilmis and shows btnGizle.
    anapencere::altPanelKaldir(tab1, btnGizle);
    EXPECT_EQ(tab1->y(), anapencere::altPanelUstKaldirilmis);
    EXPECT_TRUE(btnGizle->isVisible());
    EXPECT_FALSE(anapencere::altPanelIndirilmisMi(tab1));

    // An unsaved edit: clicking btnGizle lowers the panel and reloads the table, so the box shows
    // the saved text again.
    ayar->txtAyar(0)->setText(QStringLiteral("Kaydedilmedi"));
    btnGizle->click();
    EXPECT_EQ(tab1->y(), anapencere::altPanelUstIndirilmis);
    EXPECT_FALSE(btnGizle->isVisible());
    EXPECT_EQ(ayar->txtAyar(0)->text(), QStringLiteral("Kayıtlı"));

    // The toolbar's "kapat" closes the raised panel the same way.
    anapencere::altPanelKaldir(tab1, btnGizle);
    ayar->toolAyarKaydet()->findChild<QAction*>(QStringLiteral("kapat"))->trigger();
    EXPECT_TRUE(anapencere::altPanelIndirilmisMi(tab1));

    // A click on a tab header of the lowered panel raises it.
    QTest::mouseClick(tab1->tabBar(), Qt::LeftButton, {}, tab1->tabBar()->tabRect(0).center());
    // Lets the click be handled in full before the position is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(tab1->y(), anapencere::altPanelUstKaldirilmis);
}

TEST_F(AyarTest, ScreenshotOfTheSettingsPage) {
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    // Runs only when the environment names a folder for pictures.
    if (klasor.isEmpty()) GTEST_SKIP() << "TARVEX_ARTIFACTS not set";
    AyarSayfasi sayfa;
    sayfa.resize(1000, 540);
    sayfa.yukle();
    sayfa.show();
    QCoreApplication::processEvents();
    QDir().mkpath(klasor);
    // One picture for each of the three pages of SSTab1.
    for (int i = 0; i < 3; ++i) {
        sayfa.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(i);
        QCoreApplication::processEvents();
        EXPECT_TRUE(sayfa.grab().save(klasor + QStringLiteral("/ayarlar_sayfa%1.png").arg(i)));
    }
}
