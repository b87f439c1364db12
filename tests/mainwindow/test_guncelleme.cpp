// The update check against a fake update site on a loopback port: the start-up check and the about window's
// manual check.
#include "core/installation.h"
#include "core/pencereler.h"
#include "core/yenidenbaslatma.h"
#include "mainwindow/guncelleme.h"
#include "mainwindow/hakkinda.h"
#include "platform/ui/uikaydedici.h"
#include "support/sahtesite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Ui;

namespace {

// Paths that the check asks the fake site for. The expected address is site.adres() followed by
// the same path without its leading slash.
const QByteArray surumYolu = "/roduzaviv/roduzavivsurumZelta2.txt";
const QByteArray mesajYolu = "/roduzaviv/hatamesaji.txt";

// The update site answers GET requests by path (tests/support).
using testdestek::SahteSite;

// A status-200 answer whose body contains "html" in lower case, which UrlOku treats as a web page
// in place of the file's text.
const SahteSite::Cevap hataSayfasi{200, "<html><head><title>Ag Girisi</title></head><body>Oturum acin</body></html>",
                                   "text/html"};
// An error status; UrlOku gives the empty text for it, even though the body is HTML.
const SahteSite::Cevap bulunamadi{404, "<html><body>404 Not Found</body></html>", "text/html"};

// The question shown when the message file says "no", holds only blanks or could not be read.
QString standartSoru() {
    return QStringLiteral("Programın yeni sürümü mevcut. Programınızı Şimdi Güncellemek istermisiniz?\r\n"
                          "(Güncelleme yapmadan önce yedekleme yapınız)");
}

// The updater's absolute path in the folder of the running executable; every start request is
// expected to target exactly this path.
QString guncelleyici() {
    return QFileInfo(QCoreApplication::applicationFilePath()).absoluteDir().filePath(QStringLiteral("Updateroduzaviv"));
}

// A home whose update site is the fake site, with a one-second network timeout, and a cache folder of its own
// (the program's temporary folder lies under it).
class Guncelleme : public ::testing::Test {
protected:
    // XDG_CACHE_HOME is set before init so the program's temporary folder lands in m_onbellek,
    // which the clean-up test checks. The one-second timeout keeps each "no answer" case short.
    void SetUp() override {
        ASSERT_TRUE(m_ev.isValid() && m_onbellek.isValid());
        // qgetenv returns a null array when the variable is unset, which lets TearDown tell
        // "unset" apart from "set to empty".
        m_eskiOnbellek = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_onbellek.path()));
        QFile ayar(m_ev.filePath(QStringLiteral("tarvex.ini")));
        ASSERT_TRUE(ayar.open(QIODevice::WriteOnly));
        ayar.write("[Kurulum]\r\nGuncellemeAdresi=" + site.adres().toUtf8() +
                   "\r\nUreticiAdresi=https://uretici.example/\r\n"
                   "AgZamanAsimi=1\r\n");
        ayar.close();
        // init runs after the settings file is written; the next assertion confirms the timeout
        // was read from it.
        core::Installation::init(m_ev.path());
        ASSERT_EQ(core::Installation::networkTimeoutSeconds(), 1);
        // The immediate-exit hook is swapped for a counter so a test can see that the program
        // would end without the test process ending. The previous hook is kept for TearDown.
        m_oncekiBitirici = core::programiHemenBitirAyarla([this] { ++bitirmeSayisi; });
    }
    void TearDown() override {
        // Restores the hook, the window registry, the installation and the cache variable that
        // SetUp changed.
        core::programiHemenBitirAyarla(m_oncekiBitirici);
        core::Pencereler::sifirla();
        core::Installation::reset();
        if (m_eskiOnbellek.isNull())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", m_eskiOnbellek);
    }

    // Each test sets the answers for a path with ayarla and reads back how many requests each path
    // received.
    SahteSite site;
    // Number of times the immediate-exit hook was called.
    int bitirmeSayisi = 0;

private:
    QTemporaryDir m_ev;
    QTemporaryDir m_onbellek;
    QByteArray m_eskiOnbellek;
    std::function<void()> m_oncekiBitirici;
};

} // namespace

// Worked cases against "v.1.0.0": blanks around the answer do not make it differ, but a trailing
// "\r\n" or tab does. "no", the empty text, text without "v." and an HTML page never count as new,
// while "sürüm v.2.0.0" does.
TEST(GuncellemeKarari, ADifferentVersionTextIsANewVersion) {
    const QString surum = QStringLiteral("v.1.0.0");
    struct Durum {
        const char* cevap;
        bool yeni;
    } durumlar[] = {
        {"v.1.0.0", false},      {"  v.1.0.0  ", false}, {"v.1.0.1", true},
        {"v.0.9.9", true},       {"v.1.0.0\r\n", true},  {"v.1.0.0\t", true},
        {"no", false},           {"  no ", false},       {"", false},
        {"   ", false},          {"1.0.1", false},       {"<html>v.2.0.0</html>", false},
        {"sürüm v.2.0.0", true},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(anapencere::yeniSurumVar(QString::fromUtf8(d.cevap), surum), d.yeni) << d.cevap;
}

TEST(GuncellemeKarari, TheQuestionIsTheMessageFileOrTheStandardOne) {
    EXPECT_EQ(anapencere::guncellemeSorusu(QStringLiteral("no")), standartSoru());
    EXPECT_EQ(anapencere::guncellemeSorusu(QStringLiteral("  no  ")), standartSoru());
    EXPECT_EQ(anapencere::guncellemeSorusu(QString()), standartSoru()); // the message file could not be read
    EXPECT_EQ(anapencere::guncellemeSorusu(QStringLiteral("  Yeni sürüm hazır.  ")),
              QStringLiteral("Yeni sürüm hazır."));
    // Only spaces are trimmed: "  a b\r\n " gives "a b\r\n". That is why a version followed by a
    // line break counts as different.
    EXPECT_EQ(anapencere::bosluklariKirp(QStringLiteral("  a b\r\n ")), QStringLiteral("a b\r\n"));
    // The running version is built from the build's version macros as "v.major.minor.patch".
    EXPECT_EQ(
        anapencere::calisanSurum(),
        QStringLiteral("v.%1.%2.%3").arg(TARVEX_VERSION_MAJOR).arg(TARVEX_VERSION_MINOR).arg(TARVEX_VERSION_PATCH));
}

TEST_F(Guncelleme, SiteAddressesAndTheUpdatersPath) {
    EXPECT_EQ(anapencere::guncellemeAdresi(anapencere::surumDosyasi),
              site.adres() + QStringLiteral("roduzaviv/roduzavivsurumZelta2.txt"));
    EXPECT_EQ(anapencere::guncellemeAdresi(anapencere::mesajDosyasi),
              site.adres() + QStringLiteral("roduzaviv/hatamesaji.txt"));
    EXPECT_EQ(anapencere::guncelleyiciYolu(), guncelleyici());
    EXPECT_TRUE(QFileInfo(anapencere::guncelleyiciYolu()).isAbsolute());
}

// The browser flag reports whether the first answer was a web page, and each call sets it again.
TEST_F(Guncelleme, UrlOkuReadsTwiceWhenTheAnswerIsAWebPage) {
    const QString adres = anapencere::guncellemeAdresi(anapencere::surumDosyasi);
    bool browser = true;

    site.ayarla(surumYolu, {200, "v.1.0.1"});
    // Blanks around the address are trimmed, and a plain-text answer costs a single request.
    EXPECT_EQ(anapencere::UrlOku(QStringLiteral("  ") + adres + QStringLiteral(" "), browser),
              QStringLiteral("v.1.0.1"));
    EXPECT_FALSE(browser);
    EXPECT_EQ(site.istekSayisi(surumYolu), 1);

    // A captive portal's page first, the real text at the second read.
    site.ayarla(surumYolu, {hataSayfasi, {200, "v.1.0.2"}});
    EXPECT_EQ(anapencere::UrlOku(adres, browser), QStringLiteral("v.1.0.2"));
    EXPECT_TRUE(browser);

    // A web page both times: "no".
    site.ayarla(surumYolu, hataSayfasi);
    EXPECT_EQ(anapencere::UrlOku(adres, browser), QStringLiteral("no"));
    EXPECT_TRUE(browser);

    // "html" is looked for in lower case only.
    site.ayarla(surumYolu, {200, "<HTML>BAKIM</HTML>"});
    EXPECT_EQ(anapencere::UrlOku(adres, browser), QStringLiteral("<HTML>BAKIM</HTML>"));
    EXPECT_FALSE(browser);

    // An error status is a failed read: the empty text.
    site.ayarla(surumYolu, bulunamadi);
    EXPECT_EQ(anapencere::UrlOku(adres, browser), QString());
    EXPECT_FALSE(browser);
}

// Every case answers No, so guncellemeKontrolu returns false and never calls its callback. Only
// the cases with a question may show exactly one box.
TEST_F(Guncelleme, StartUpCheckAsksOnlyForADifferentPublishedVersion) {
    const QString surum = anapencere::calisanSurum();
    struct Durum {
        const char* ad;
        // An empty list leaves the request unanswered, so the one-second timeout ends the read.
        QList<SahteSite::Cevap> surumCevabi; // empty: the site never answers
        QList<SahteSite::Cevap> mesajCevabi;
        QString soru; // empty: no question
    } durumlar[] = {
        {"same version", {{200, surum.toUtf8()}}, {{200, "no"}}, {}},
        {"same version with blanks", {{200, "  " + surum.toUtf8() + " "}}, {{200, "no"}}, {}},
        {"newer version, standard question", {{200, "v.99.0.0"}}, {{200, "no"}}, standartSoru()},
        {"older version, own question",
         {{200, "v.0.0.1"}},
         {{200, "  Yeni sürüm hazır.  "}},
         QStringLiteral("Yeni sürüm hazır.")},
        {"trailing line break", {{200, surum.toUtf8() + "\r\n"}}, {{200, "no"}}, standartSoru()},
        {"html error page", {hataSayfasi}, {{200, "no"}}, {}},
        {"server error", {{500, "<html><body>Internal Server Error</body></html>", "text/html"}}, {{200, "no"}}, {}},
        {"missing version file", {bulunamadi}, {{200, "no"}}, {}},
        {"answer without v.", {{200, "1.0.1"}}, {{200, "no"}}, {}},
        {"answer no", {{200, "no"}}, {{200, "no"}}, {}},
        {"empty answer", {{200, ""}}, {{200, "no"}}, {}},
        {"missing message file", {{200, "v.99.0.0"}}, {bulunamadi}, standartSoru()},
        {"message page, then the text",
         {{200, "v.99.0.0"}},
         {hataSayfasi, {200, "Güncelleyin"}},
         QStringLiteral("Güncelleyin")},
        {"no answer within the timeout", {}, {{200, "no"}}, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        site.ayarla(surumYolu, d.surumCevabi);
        site.ayarla(mesajYolu, d.mesajCevabi);
        // A new recorder for each case, so only the boxes from this case are counted.
        platform::UiKaydedici ui;
        ui.answerButton(Ui::No);
        bool evetOncesi = false;
        EXPECT_FALSE(anapencere::guncellemeKontrolu([&] { evetOncesi = true; }));
        EXPECT_FALSE(evetOncesi);
        EXPECT_TRUE(ui.requests(Ui::Kind::StartProgram).isEmpty());
        const QList<Ui::Request> kutular = ui.requests(Ui::Kind::Message);
        // No question expected means no message box of any kind.
        if (d.soru.isEmpty()) {
            EXPECT_TRUE(kutular.isEmpty());
            continue;
        }
        ASSERT_EQ(kutular.size(), 1);
        EXPECT_EQ(kutular[0].title, QStringLiteral("Tarvex Rorovuvav Zelta"));
        EXPECT_EQ(kutular[0].text, d.soru);
        EXPECT_EQ(kutular[0].buttons, Ui::Buttons(Ui::Yes) | Ui::No);
        EXPECT_EQ(kutular[0].icon, Ui::Icon::Information);
    }
}

// Both reads inside UrlOku receive the web page, which gives "no". The check then calls UrlOku a
// second time because the browser flag was set, for four requests in total. The message file is
// never asked for.
TEST_F(Guncelleme, StartUpCheckReadsTheVersionFileAgainAfterAWebPage) {
    site.ayarla(surumYolu, hataSayfasi);
    platform::UiKaydedici ui;
    EXPECT_FALSE(anapencere::guncellemeKontrolu());
    // Two reads inside UrlOku, and the same again because the first answer came as a web page.
    EXPECT_EQ(site.istekSayisi(surumYolu), 4);
    EXPECT_EQ(site.istekSayisi(mesajYolu), 0);
    EXPECT_EQ(ui.count(), 0);
}

// On Yes the callback runs after the question box and before the updater is started, and the
// updater gets no arguments.
TEST_F(Guncelleme, YesStartsOnlyTheUpdaterBesideTheProgram) {
    site.ayarla(surumYolu, {200, "v.99.0.0"});
    site.ayarla(mesajYolu, {200, "no"});
    platform::UiKaydedici ui;
    ui.answerButton(Ui::Yes);
    int kutuSayisiKapanirken = -1;
    EXPECT_TRUE(anapencere::guncellemeKontrolu([&] { kutuSayisiKapanirken = ui.count(); }));
    EXPECT_EQ(kutuSayisiKapanirken, 1) << "the splash closes after the question and before the updater starts";
    const QList<Ui::Request> baslatilan = ui.requests(Ui::Kind::StartProgram);
    ASSERT_EQ(baslatilan.size(), 1);
    EXPECT_EQ(baslatilan[0].target, guncelleyici());
    EXPECT_TRUE(baslatilan[0].arguments.isEmpty());
    // The start-up path does not call the immediate-exit hook.
    EXPECT_EQ(bitirmeSayisi, 0) << "the start-up ends through the main window's own shut-down road";
}

// Worked names: "eski_RODUZAVIV_kopya" and ".hatamesaji.bak" are removed, while "baska.txt" and
// "roduza.txt" stay. The folder "roduzaviv_klasor" survives even though its name matches.
TEST_F(Guncelleme, TempCopiesAreClearedInTheProgramsOwnFolderOnly) {
    const QString gecici = core::Installation::tempDir();
    ASSERT_TRUE(gecici.startsWith(qEnvironmentVariable("XDG_CACHE_HOME")));
    const QStringList silinecek = {QStringLiteral("roduzavivsurumZelta2[1].txt"), QStringLiteral("hatamesaji.txt"),
                                   QStringLiteral("eski_RODUZAVIV_kopya"), QStringLiteral(".hatamesaji.bak")};
    const QStringList kalacak = {QStringLiteral("baska.txt"), QStringLiteral("roduza.txt")};
    for (const QString& ad : silinecek + kalacak) {
        QFile f(QDir(gecici).filePath(ad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir(gecici).mkdir(QStringLiteral("roduzaviv_klasor"));

    // The same version leaves nothing to ask, so the clean-up is seen without any question box.
    site.ayarla(surumYolu, {200, anapencere::calisanSurum().toUtf8()});
    platform::UiKaydedici ui;
    EXPECT_FALSE(anapencere::guncellemeKontrolu());
    for (const QString& ad : silinecek)
        EXPECT_FALSE(QFile::exists(QDir(gecici).filePath(ad))) << ad.toStdString();
    for (const QString& ad : kalacak)
        EXPECT_TRUE(QFile::exists(QDir(gecici).filePath(ad))) << ad.toStdString();
    EXPECT_TRUE(QFileInfo(QDir(gecici).filePath(QStringLiteral("roduzaviv_klasor"))).isDir());
}

// The about window's manual check reads the version file once and gives a message for every outcome.
TEST_F(Guncelleme, AboutWindowsCheckGivesItsMessageForEveryAnswer) {
    const QString surum = anapencere::calisanSurum();
    // The maker's address in this text comes from UreticiAdresi in the settings file written by
    // SetUp.
    const QString baglantiYok =
        QStringLiteral("Güncelleme servisi ile bağlantı kurulamadı. Bu geçici bir hata olabilir. \r\nLütfen daha sonra "
                       "tekrar deneyiniz veya https://uretici.example/ web adresindeki konu ile ilgili duyuları takip "
                       "ediniz");
    const QString soru =
        QStringLiteral("Güncelleme için programın kapatılması gerekmektedir. Devam etmek istiyor musunuz?");
    struct Durum {
        const char* ad;
        QList<SahteSite::Cevap> cevap;
        QString baslik, metin;
        Ui::Buttons dugmeler;
    } durumlar[] = {
        {"same version",
         {{200, "  " + surum.toUtf8() + " "}},
         QStringLiteral("Tarvex Rorovuvav Zelta"),
         QStringLiteral("Program zaten Güncel Durumda."),
         Ui::Ok},
        {"web page", {hataSayfasi}, Ui::applicationTitle(), baglantiYok, Ui::Ok},
        {"missing file",
         {bulunamadi},
         QStringLiteral("Güncelleme Hatası"),
         QStringLiteral("Lütfen internet bağlantınızı kontrol ederek yeniden deneyiniz."),
         Ui::Ok},
        {"no answer within the timeout",
         {},
         QStringLiteral("Güncelleme Hatası"),
         QStringLiteral("Lütfen internet bağlantınızı kontrol ederek yeniden deneyiniz."),
         Ui::Ok},
        {"trailing line break",
         {{200, surum.toUtf8() + "\r\n"}},
         QStringLiteral("Tarvex Rorovuvav Zelta"),
         soru,
         Ui::Buttons(Ui::Yes) | Ui::No},
        {"older version",
         {{200, "v.0.0.1"}},
         QStringLiteral("Tarvex Rorovuvav Zelta"),
         soru,
         Ui::Buttons(Ui::Yes) | Ui::No},
        {"text without v.",
         {{200, "2"}},
         QStringLiteral("Tarvex Rorovuvav Zelta"),
         soru,
         Ui::Buttons(Ui::Yes) | Ui::No},
    };
    // One window serves all the cases, so its state carries from one case to the next.
    hakkinda pencere;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        site.ayarla(surumYolu, d.cevap);
        // Request counts add up across cases, so only the growth since this case started is
        // checked.
        const int oncekiIstek = site.istekSayisi(surumYolu);
        platform::UiKaydedici ui;
        ui.answerButton(Ui::No);
        pencere.btnUpdate_Click();
        ASSERT_EQ(ui.count(), 1);
        EXPECT_EQ(ui.last().kind, Ui::Kind::Message);
        EXPECT_EQ(ui.last().title, d.baslik);
        EXPECT_EQ(ui.last().text, d.metin);
        EXPECT_EQ(ui.last().buttons, d.dugmeler);
        EXPECT_EQ(ui.last().icon, Ui::Icon::Information);
        EXPECT_EQ(site.istekSayisi(mesajYolu), 0);
        // At most two requests per click: UrlOku reads a second time only after a web page.
        EXPECT_LE(site.istekSayisi(surumYolu) - oncekiIstek, 2);
        EXPECT_EQ(bitirmeSayisi, 0);
    }
    // After the checks, the window's Tag property holds the running version.
    EXPECT_EQ(pencere.property("Tag").toString(), surum);
}

// Unlike the start-up check, Yes here starts the updater and then calls the immediate-exit hook.
TEST_F(Guncelleme, AboutWindowsYesStartsTheUpdaterAndEndsTheProgram) {
    site.ayarla(surumYolu, {200, "v.99.0.0"});
    hakkinda pencere;
    platform::UiKaydedici ui;
    ui.answerButton(Ui::Yes);
    pencere.btnUpdate_Click();
    const QList<Ui::Request> baslatilan = ui.requests(Ui::Kind::StartProgram);
    ASSERT_EQ(baslatilan.size(), 1);
    EXPECT_EQ(baslatilan[0].target, guncelleyici());
    EXPECT_EQ(bitirmeSayisi, 1);

    // A missing updater: nothing starts, and the program ends all the same.
    platform::UiKaydedici eksik;
    // With every platform action failing, the updater cannot start, yet the exit hook still runs
    // and the count reaches 2.
    eksik.setActionsSucceed(false);
    eksik.answerButton(Ui::Yes);
    pencere.btnUpdate_Click();
    EXPECT_EQ(bitirmeSayisi, 2);
}
