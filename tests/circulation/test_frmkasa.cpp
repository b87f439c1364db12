// The cash box window driven headless: what it loads, the reset with its password prompt, confirmation, wrong
// password and failure, the keys and the rights, the Excel export read back, the link to the cash movement list
// and back, and a picture of the window.
#include "circulation/frmkasa.h"
#include "kasakutusutesti.h"
#include "platform/excel/excelokuyucu.h"
#include "platform/ui/uikaydedici.h"
#include "widgets/excelyaz.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using kasakutusutest::bugun;
using platform::Ui;
using platform::UiKaydedici;

namespace {

// The cash-box fixture plus the cash box and a plain main window registered by name, a program
// ender that only counts its calls, and Excel output sent to a temporary folder.
class FrmKasaTest : public kasakutusutest::KasaKutusuTesti {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(KasaKutusuTesti::SetUp());
        core::Pencereler::kaydet(QStringLiteral("frmkasa"), [] { return new frmkasa; });
        core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new QWidget; });
        // Ending the program becomes a count, so a wrong password can be checked without quitting
        // the test run.
        frmkasa::programBitiriciAyarla([this] { ++m_bitirmeSayisi; });
        ASSERT_TRUE(m_excel.isValid());
        widgets::setExcelKlasoru(m_excel.path());
    }
    void TearDown() override {
        // Cleared before the fixture goes, because the hook captures this.
        frmkasa::programBitiriciAyarla({});
        widgets::setExcelKlasoru(QString());
        KasaKutusuTesti::TearDown();
    }

    // The main window opens the cash box and hides itself.
    frmkasa* ac() {
        core::Pencereler::pencere(QStringLiteral("frmMain"))->hide();
        auto* w = core::Pencereler::pencere<frmkasa>(QStringLiteral("frmkasa"));
        w->show();
        return w;
    }
    // Toolbar buttons are actions found by object name inside the toolbar toolAyarKaydet.
    static QAction* dugme(frmkasa* w, const char* anahtar) {
        return w->findChild<QToolBar*>(QStringLiteral("toolAyarKaydet"))
            ->findChild<QAction*>(QString::fromLatin1(anahtar));
    }
    static QString etiket(frmkasa* w, const char* ad) { return w->findChild<QLabel*>(QString::fromLatin1(ad))->text(); }
    // Reads one column straight from the grid's model, in the order the grid shows.
    static QStringList sutunMetinleri(frmkasa* w, int sutun) {
        QStringList sonuc;
        const QAbstractItemModel* m = w->DataGrid1()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            sonuc << m->index(r, sutun).data().toString();
        return sonuc;
    }
    // The confirmation names the user by the shown name set in SetUp, its lines joined by CR LF.
    static QString onayMetni() {
        return QStringLiteral("Sn Ayşe Kaya(ayse)\r\nİşleminiz Kasa Hareketlerinde Görüntülenecektir\r\n"
                              "İşleminizi onaylıyormusunuz");
    }

    int m_bitirmeSayisi = 0;
    QTemporaryDir m_excel;
};

} // namespace

// The rows 30 and 21 days old are not listed while the one 20 days old is, so the grid covers
// today and the 20 days before, newest first; 15.03.2024 minus 20 days is 24.02.2024 in this leap
// year. The label sums all four, 1000+234.5-0.25+5=1239.25, written with a dot for thousands and a
// comma for decimals, and the reset amount is its negative.
TEST_F(FrmKasaTest, LoadShowsTheUserTheLastTwentyDaysAndTheWholeTotal) {
    kasaEkle(1000, -30, QStringLiteral("eski"));
    kasaEkle(234.5, -20, QStringLiteral("yirmi"));
    kasaEkle(-0.25, 0, QStringLiteral("bugün"));
    kasaEkle(5, -21, QStringLiteral("yirmi bir"));
    frmkasa* w = ac();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kasa"));
    EXPECT_EQ(etiket(w, "lblUser"), QStringLiteral("Ayşe Kaya(ayse)"));
    EXPECT_EQ(etiket(w, "lblKasa"), QStringLiteral("1.239,25 TL")) << "every row counts, listed or not";
    EXPECT_DOUBLE_EQ(w->sifirlamaMiktari(), -1239.25);

    QTableView* grid = w->DataGrid1();
    const QAbstractItemModel* m = grid->model();
    ASSERT_EQ(m->rowCount(), 2);
    QStringList basliklar;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!grid->isColumnHidden(c)) basliklar << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(basliklar, (QStringList{"Miktar", "Bilgi", "Kullanıcı", "Tarih", "Açıklama"}));
    EXPECT_TRUE(grid->isColumnHidden(0)) << "id";
    EXPECT_EQ(sutunMetinleri(w, 5), (QStringList{"bugün", "yirmi"}));
    EXPECT_EQ(sutunMetinleri(w, 4), (QStringList{"15.03.2024", "24.02.2024"}));
}

// With a total of 0 the reset still asks the password and the confirmation, then writes no row and
// shows no further box; F10 also works from inside the grid.
TEST_F(FrmKasaTest, EmptyCashBoxShowsZeroAndItsResetWritesNothing) {
    frmkasa* w = ac();
    EXPECT_EQ(etiket(w, "lblKasa"), QStringLiteral("0,00 TL"));
    UiKaydedici ui;
    ui.answerText(QStringLiteral("gizli")).answerButton(Ui::Yes);
    QTest::keyClick(w->DataGrid1(), Qt::Key_F10);
    EXPECT_EQ(ui.count(), 2) << "the password and the confirmation, nothing after";
    EXPECT_EQ(kasaSatirSayisi(), 0);
    EXPECT_EQ(etiket(w, "lblKasa"), QStringLiteral("0,00 TL"));
}

// 10+5-2=13, so the reset books one Çıktı row of -13 under the user's shown name, shows 0,00 TL
// and reloads the grid with all four rows, the new one first.
TEST_F(FrmKasaTest, ResetAsksThePasswordAndConfirmationThenBooksMinusTheTotalOnce) {
    kasaEkle(10, -2);
    kasaEkle(5, -1);
    kasaEkle(-2, -1);
    frmkasa* w = ac();
    EXPECT_EQ(etiket(w, "lblKasa"), QStringLiteral("13,00 TL"));
    UiKaydedici ui;
    ui.answerText(QStringLiteral("gizli")).answerButton(Ui::Yes);
    QTest::keyClick(w, Qt::Key_F10);

    ASSERT_EQ(ui.count(), 2);
    const Ui::Request& sifre = ui.requests().at(0);
    EXPECT_EQ(sifre.kind, Ui::Kind::Input);
    EXPECT_EQ(sifre.title, QStringLiteral("Şifre Doğrulama"));
    EXPECT_EQ(sifre.text,
              QStringLiteral("Kasa Hesabını Sıfırlamak için\r\nkullanıcı şifrenizi doğrulamanız gerekmektedir"));
    EXPECT_TRUE(sifre.masked);
    const Ui::Request& onay = ui.requests().at(1);
    EXPECT_EQ(onay.kind, Ui::Kind::Message);
    EXPECT_EQ(onay.title, QStringLiteral("Tarvex Rorovuvav Zelta"));
    EXPECT_EQ(onay.text, onayMetni());
    EXPECT_EQ(onay.buttons, Ui::Buttons(Ui::Yes) | Ui::No);
    EXPECT_EQ(onay.icon, Ui::Icon::Critical);

    const QList<QVariantMap> satirlar = kasaSatirlari();
    ASSERT_EQ(satirlar.size(), 4);
    EXPECT_DOUBLE_EQ(satirlar.last().value("miktar").toDouble(), -13);
    EXPECT_EQ(satirlar.last().value("girdi").toString(), QStringLiteral("Çıktı"));
    EXPECT_EQ(satirlar.last().value("tahsileden").toString(), QStringLiteral("Ayşe Kaya(ayse)"));
    EXPECT_EQ(etiket(w, "lblKasa"), QStringLiteral("0,00 TL"));
    EXPECT_EQ(sutunMetinleri(w, 5).first(), QStringLiteral("Kasa Sıfırlama İşlemi")) << "the new row on top";
    EXPECT_EQ(w->DataGrid1()->model()->rowCount(), 4);

    // A second reset in the same opening finds nothing to book.
    ui.clear();
    ui.answerText(QStringLiteral("gizli")).answerButton(Ui::Yes);
    // The bosalt button runs the same reset as F10; with the total now 0 it asks both boxes again
    // and books nothing, and the program keeps running.
    dugme(w, "bosalt")->trigger();
    EXPECT_EQ(ui.count(), 2);
    EXPECT_EQ(kasaSatirSayisi(), 4);
    EXPECT_EQ(m_bitirmeSayisi, 0);
}

// Every way out stops before any write: cancelling or an empty password ends after the single box,
// No ends after the confirmation, and none of them ends the program.
TEST_F(FrmKasaTest, CancelAnEmptyPasswordOrNoChangeNothing) {
    kasaEkle(7.5);
    struct Durum {
        const char* ad;
        std::function<void(UiKaydedici&)> cevapla;
        int kutuSayisi;
    };
    const Durum durumlar[] = {
        {"cancel at the password", [](UiKaydedici& u) { u.answerCancel(); }, 1},
        {"an empty password", [](UiKaydedici& u) { u.answerText(QString()); }, 1},
        {"No at the confirmation", [](UiKaydedici& u) { u.answerText(QStringLiteral("gizli")).answerButton(Ui::No); },
         2},
    };
    frmkasa* w = ac();
    for (const Durum& d : durumlar) {
        UiKaydedici ui;
        d.cevapla(ui);
        QTest::keyClick(w, Qt::Key_F10);
        EXPECT_EQ(ui.count(), d.kutuSayisi) << d.ad;
        EXPECT_EQ(kasaSatirSayisi(), 1) << d.ad;
        EXPECT_EQ(etiket(w, "lblKasa"), QStringLiteral("7,50 TL")) << d.ad;
    }
    EXPECT_EQ(m_bitirmeSayisi, 0);
}

// The password is compared exactly as typed, so a trailing space fails, and a user id with no row
// fails the same way; both show the Hata warning in place of the confirmation, end the program
// once and write nothing.
TEST_F(FrmKasaTest, WrongPasswordOrMissingUserEndsTheProgramWritingNothing) {
    kasaEkle(7.5);
    const int kullanici = core::kullaniciId;
    struct Durum {
        const char* ad;
        QString sifre;
        int kullaniciId;
    };
    const Durum durumlar[] = {
        {"wrong password", QStringLiteral("gizli "), kullanici},
        {"the user's row is missing", QStringLiteral("gizli"), kullanici + 50},
    };
    frmkasa* w = ac();
    for (const Durum& d : durumlar) {
        // Reset each turn so every case must end the program exactly once on its own.
        m_bitirmeSayisi = 0;
        core::kullaniciId = d.kullaniciId;
        UiKaydedici ui;
        ui.answerText(d.sifre);
        QTest::keyClick(w, Qt::Key_F10);
        ASSERT_EQ(ui.count(), 2) << d.ad << ": no confirmation is asked";
        EXPECT_EQ(ui.last().title, QStringLiteral("Hata")) << d.ad;
        EXPECT_EQ(ui.last().text, QStringLiteral("Hatalı şifre girdiniz. Güvenlik Gerekçesiyle Program Kapatılacak"))
            << d.ad;
        EXPECT_EQ(ui.last().icon, Ui::Icon::Warning) << d.ad;
        EXPECT_EQ(ui.last().buttons, Ui::Buttons(Ui::Ok)) << d.ad;
        EXPECT_EQ(m_bitirmeSayisi, 1) << d.ad;
        EXPECT_EQ(kasaSatirSayisi(), 1) << d.ad;
    }
}

// The trigger is made after the window has loaded, so only the reset's insert fails: a third box
// carries the error code, while the total, the grid and the row count stay as they were and the
// program keeps running.
TEST_F(FrmKasaTest, AFailedResetShowsTheErrorBoxAndLeavesTheCashBoxAsItWas) {
    kasaEkle(10);
    kasaEkle(2.5);
    frmkasa* w = ac();
    kasaYazilamaz();
    UiKaydedici ui;
    ui.answerText(QStringLiteral("gizli")).answerButton(Ui::Yes);
    QTest::keyClick(w, Qt::Key_F10);
    ASSERT_EQ(ui.count(), 3);
    EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
    EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Hata Kodu:KasaSifirla001"))) << ui.last().text.toStdString();
    EXPECT_EQ(ui.last().icon, Ui::Icon::Critical);
    EXPECT_EQ(kasaSatirSayisi(), 2);
    EXPECT_EQ(etiket(w, "lblKasa"), QStringLiteral("12,50 TL"));
    EXPECT_EQ(w->DataGrid1()->model()->rowCount(), 2);
    EXPECT_EQ(m_bitirmeSayisi, 0);
}

// Print and Excel show only with slot 8; Ctrl+P asks nothing, F7 opens one document only when
// Excel is shown, F1 opens the help page for frmkasa, and Escape hides the window and brings the
// main window back.
TEST_F(FrmKasaTest, PrintAndExcelFollowRightsSlotEightAndTheKeysFollowTheButtons) {
    kasaEkle(3);
    struct Durum {
        const char* ad;
        bool slot8;
        bool yonetici;
    };
    // The login gives an administrator every slot; the window looks at slot 8 alone.
    const Durum durumlar[] = {{"no slot 8", false, true}, {"slot 8", true, false}};
    for (const Durum& d : durumlar) {
        core::kullaniciYetki[8] = d.slot8;
        core::yoneticiMi = d.yonetici;
        frmkasa* w = ac();
        EXPECT_EQ(dugme(w, "yazdir")->isVisible(), d.slot8) << d.ad;
        EXPECT_EQ(dugme(w, "excel")->isVisible(), d.slot8) << d.ad;
        EXPECT_TRUE(dugme(w, "bosalt")->isVisible()) << d.ad;
        EXPECT_TRUE(dugme(w, "kapat")->isVisible()) << d.ad;
        UiKaydedici ui;
        QTest::keyClick(w->DataGrid1(), Qt::Key_P, Qt::ControlModifier); // printing does nothing yet
        QTest::keyClick(w->DataGrid1(), Qt::Key_F7);
        EXPECT_EQ(ui.requests(Ui::Kind::OpenDocument).size(), d.slot8 ? 1 : 0) << d.ad;
        EXPECT_EQ(ui.count(), d.slot8 ? 1 : 0) << d.ad;

        QTest::keyClick(w, Qt::Key_F1);
        ASSERT_EQ(ui.requests(Ui::Kind::OpenUrl).size(), 1) << d.ad;
        EXPECT_TRUE(ui.last().target.endsWith(QStringLiteral("sayfa=frmkasa"))) << ui.last().target.toStdString();

        QTest::keyClick(w->DataGrid1(), Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible()) << d.ad;
        EXPECT_TRUE(core::Pencereler::varsa(QStringLiteral("frmMain"))->isVisible()) << d.ad;
    }
    // The base TearDown leaves yoneticiMi as it is, so it is set back here for later tests.
    core::yoneticiMi = false;
}

// The row 25 days old is not listed, so the sheet holds a merged title, a header and three data
// rows, five in all, in the grid's newest-first order.
TEST_F(FrmKasaTest, ExcelWritesTheGridRowsInItsOrder) {
    core::kullaniciYetki[8] = true;
    kasaEkle(12.5, -3, QStringLiteral("  Ali Veli Gecikme Bedeli  "));
    kasaEkle(-4, 0, QStringLiteral("Ayşe Işık Geri Ödeme"));
    kasaEkle(1234.5, -1, QStringLiteral("Can Er"), QStringLiteral(" Girdi "));
    kasaEkle(99, -25, QStringLiteral("listelenmez"));
    frmkasa* w = ac();
    UiKaydedici ui;
    QTest::keyClick(w, Qt::Key_F7);
    ASSERT_EQ(ui.requests(Ui::Kind::OpenDocument).size(), 1);
    const QString dosya = ui.requests(Ui::Kind::OpenDocument).first().target;

    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(dosya)) << r.hata().toStdString();
    ASSERT_TRUE(r.sayfaSec(1));
    ASSERT_EQ(r.satirSayisi(), 5);
    ASSERT_EQ(r.sutunSayisi(), 6);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(r.metin(1, c), QStringLiteral("Kasa Listesi")) << "merged title, column " << c;
    const QStringList basliklar{"Sıra No", "Miktar", "Bilgi", "Kullanıcı", "Tarih", "Açıklama"};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(r.metin(2, c), basliklar.at(c - 1));
    struct Satir {
        const char* miktar;
        const char* girdi;
        const char* tarih;
        const char* bilgi;
    };
    const Satir beklenen[] = {
        {"-4,00 TL", "Girdi", "15.03.2024", "Ayşe Işık Geri Ödeme"},
        {"1.234,50 TL", "Girdi", "14.03.2024", "Can Er"},
        {"12,50 TL", "Girdi", "12.03.2024", "Ali Veli Gecikme Bedeli"},
    };
    // Data starts on sheet row 3 under the title and header; the amount is a number cell and the
    // date a date cell, while the spaces around texts such as " Girdi " are trimmed.
    for (int i = 0; i < 3; ++i) {
        const int satir = i + 3;
        EXPECT_EQ(r.metin(satir, 1), QString::number(i + 1));
        EXPECT_EQ(r.hucre(satir, 2).tur, platform::ExcelHucre::Tur::Sayi) << "row " << satir;
        EXPECT_EQ(r.metin(satir, 2), QString::fromUtf8(beklenen[i].miktar)) << "row " << satir;
        EXPECT_EQ(r.metin(satir, 3), QString::fromUtf8(beklenen[i].girdi)) << "row " << satir;
        EXPECT_EQ(r.metin(satir, 4), QStringLiteral("Veli Can(veli)")) << "row " << satir;
        EXPECT_EQ(r.hucre(satir, 5).tur, platform::ExcelHucre::Tur::Tarih) << "row " << satir;
        EXPECT_EQ(r.metin(satir, 5), QString::fromUtf8(beklenen[i].tarih)) << "row " << satir;
        EXPECT_EQ(r.metin(satir, 6), QString::fromUtf8(beklenen[i].bilgi)) << "row " << satir;
    }
}

TEST_F(FrmKasaTest, TheLinkHidesTheWindowAndItComesBackAsItWasUntilItIsClosed) {
    kasaEkle(10);
    frmkasa* w = ac();
    QLabel* link = w->findChild<QLabel*>(QStringLiteral("lblActive"));
    ASSERT_NE(link, nullptr);

    // Without the list registered the link does nothing.
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());

    // The list is a plain widget carrying kasaGoster; the link sets it to true, hides the cash box
    // and shows the list, and the main window stays hidden.
    core::Pencereler::kaydet(QStringLiteral("frmKasaListe"), [] { return new QWidget; });
    QWidget* liste = core::Pencereler::pencere(QStringLiteral("frmKasaListe"));
    liste->setProperty("kasaGoster", false);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(liste->isVisible());
    EXPECT_TRUE(liste->property("kasaGoster").toBool());
    EXPECT_FALSE(core::Pencereler::varsa(QStringLiteral("frmMain"))->isVisible());

    // The list closes and shows the cash box again: nothing is read again.
    kasaEkle(5);
    liste->hide();
    w->show();
    // Showing the hidden window again does not reload, so the row added meanwhile is missing from
    // 10,00 TL.
    EXPECT_EQ(etiket(w, "lblKasa"), QStringLiteral("10,00 TL"));
    EXPECT_EQ(w->DataGrid1()->model()->rowCount(), 1);

    // Closed and opened again, it loads afresh.
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(core::Pencereler::varsa(QStringLiteral("frmMain"))->isVisible());
    w = ac();
    // Opening afresh reads the new row too: 10+5=15 over two rows.
    EXPECT_EQ(etiket(w, "lblKasa"), QStringLiteral("15,00 TL"));
    EXPECT_EQ(w->DataGrid1()->model()->rowCount(), 2);
}

// Six rows over the last nine days fill the grid; events are handled before the grab so the window
// is laid out, and the test is skipped when no folder is set.
TEST_F(FrmKasaTest, Screenshot) {
    core::kullaniciYetki[8] = true;
    kasaEkle(12.5, -9, QStringLiteral("Ali Veli Gecikme Bedeli Tahsilatı"));
    kasaEkle(7.5, -6, QStringLiteral("Zeynep Işıl Gecikme Bedeli Tahsilatı"));
    kasaEkle(-3, -4, QStringLiteral("Mehmet Öztürk Geri Ödeme"));
    kasaEkle(-17, -2, QStringLiteral("Kasa Sıfırlama İşlemi"), QStringLiteral("Çıktı"));
    kasaEkle(4.25, -1, QStringLiteral("Gülşen Çağlar Gecikme Bedeli Tahsilatı"));
    kasaEkle(2, 0, QStringLiteral("İsmail Şahin Gecikme Bedeli Tahsilatı"));
    frmkasa* w = ac();
    QApplication::processEvents();
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    if (klasor.isEmpty()) GTEST_SKIP() << "TARVEX_ARTIFACTS not set";
    QDir().mkpath(klasor);
    EXPECT_TRUE(w->grab().save(klasor + QStringLiteral("/frmkasa.png")));
}
