// The book search driven headless: criteria set as a user sets them, keys pressed, every box answered by
// platform::UiKaydedici, the basket read back from the database and the exported sheet read back.
#include "catalogue/frmkitapara.h"
#include "catalogue/kitappencereleri.h"
#include "core/oturum.h"
#include "katalogortami.h"
#include "platform/excel/excelokuyucu.h"
#include "platform/ui/uikaydedici.h"
#include "widgets/ekrangoruntusu.h"
#include "widgets/excelyaz.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using katalogtest::KatalogOrtami;
using platform::Ui;
using platform::UiKaydedici;

namespace {

// One seeded title as UTF-8 literals; baslikEkle turns each field into a QString before binding
// it.
struct Baslik {
    const char* barkod;
    const char* adi;
    const char* yazari;
    const char* yayinevi;
    const char* dolap;
    const char* aciklama;
};

// Titles whose names hold the characters a filter or a statement could take as syntax.
const Baslik kBasliklar[] = {
    {"0000000000001", "Ali Baba", "Ahmet Ak", "Can Yayınları", "A1", ""},
    {"0000000000002", "Alice Harikalar Diyarında", "Lewis Carroll", "İş Bankası", "B2", ""},
    {"0000000000003", "Türkiye'nin Kuşları", "Kerem Ali", "Doğa", "C3", "Göçmen kuşların rehberi"},
    {"0000000000004", "Kedi & Fare", "Oya Er", "Yapı", "A1", ""},
    {"0000000000005", "%100 Başarı", "Deniz Su", "Alfa", "D4", ""},
    {"0000000000006", "Yıldız*Savaşı", "Uzay Ay", "Beta", "D4", ""},
    {"0000000000007", "ali_veli", "Ece Un", "Gama", "E5", ""},
    {"0000000000008", "İstanbul Hatırası", "Ahmet Ümit", "Everest", "F6", ""},
    {"0000000000009", "ılgaz dağı", "Rıfat Il", "Delta", "F6", ""},
    {"0000000000010", "Kitap And Defter", "Ali Can", "Epsilon", "G7", ""},
};

// Every test here starts with the windows registered, all rights granted, the ten titles below
// live and one deleted title in the table.
class KitapAraTest : public KatalogOrtami {
protected:
    void SetUp() override {
        KatalogOrtami::SetUp();
        katalog::kitapPencereleriniKaydet();
        // Grants every rights slot; TearDown empties the array again so no later test inherits the
        // rights.
        core::kullaniciYetki.fill(true);
        for (const Baslik& b : kBasliklar)
            baslikEkle(b);
        // A deleted title is never listed.
        const int silinen = kitapEkle(QStringLiteral("0000000000011"), QStringLiteral("Ali Silinmiş"));
        calistir(QStringLiteral("update kitap set silindi=true where id=?"), {silinen});
        // Exports are written under the test home; TearDown clears the folder setting before the
        // home is removed.
        widgets::setExcelKlasoru(m_home.filePath(QStringLiteral("Belgeler")));
    }
    void TearDown() override {
        widgets::setExcelKlasoru(QString());
        core::kullaniciYetki = {};
        KatalogOrtami::TearDown();
    }

    int baslikEkle(const Baslik& b) {
        calistir(QStringLiteral("insert into kitap (barkod, adi, yazari, yayinevi, dolap, aciklama, adet, silindi, "
                                "isaretli, sabit, fotokopi, vip) values (?, ?, ?, ?, ?, ?, 1, false, false, false, "
                                "false, false)"),
                 {QString::fromUtf8(b.barkod), QString::fromUtf8(b.adi), QString::fromUtf8(b.yazari),
                  QString::fromUtf8(b.yayinevi), QString::fromUtf8(b.dolap), QString::fromUtf8(b.aciklama)});
        return tek(QStringLiteral("select max(id) from kitap")).toInt();
    }

    // Opens the window as the main window does (its opening runs at the first showing), without a modal loop.
    frmKitapAra* ac() {
        // Fetches the window registered under this name by kitapPencereleriniKaydet.
        auto* w = core::Pencereler::pencere<frmKitapAra>(QStringLiteral("frmKitapAra"));
        w->show();
        w->activateWindow();
        // EXPECT rather than ASSERT because the helper returns a value; a window that never
        // activates is recorded as a failure and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    // Finds a child by object name and puts the missing name into the failure message when there
    // is none.
    template <typename T> static T* c(QWidget* w, const QString& ad) {
        T* k = w->findChild<T*>(ad);
        EXPECT_NE(k, nullptr) << ad.toStdString();
        return k;
    }
    // Looks only inside the "toolform" toolbar; actions such as mnuKitap or mnuExcel are found on
    // the window itself.
    static QAction* eylem(QWidget* w, const QString& ad) {
        return w->findChild<QToolBar*>(QStringLiteral("toolform"))->findChild<QAction*>(ad);
    }
    static QString aranan(frmKitapAra* w) { return c<QLabel>(w, QStringLiteral("lblAranan"))->text(); }
    static int satirSayisi(frmKitapAra* w) { return w->gridListe()->model()->rowCount(); }
    // Column 1 holds the barcode, so the list gives the rows in their shown order.
    static QStringList barkodlar(frmKitapAra* w) {
        QStringList s;
        for (int r = 0; r < satirSayisi(w); ++r)
            s << w->hucreMetni(r, 1);
        return s;
    }
    // From the captions test, place 0 to 4 are name, author, publisher, cabinet and content, and
    // measure 0, 1 and 2 are starts-with, contains and equals.
    static void ara(frmKitapAra* w, int yer, int olcut, const QString& metin) {
        c<QComboBox>(w, QStringLiteral("cmbOlcut"))->setCurrentIndex(olcut);
        c<QComboBox>(w, QStringLiteral("cmbYer"))->setCurrentIndex(yer);
        c<QLineEdit>(w, QStringLiteral("txtAra"))->setText(metin);
        c<QPushButton>(w, QStringLiteral("btnGoster"))->click();
    }
    // Emits the header's signal straight away, so no pixel position of the section is needed.
    static void basliga(frmKitapAra* w, int sutun) { Q_EMIT w->gridListe()->horizontalHeader()->sectionClicked(sutun); }
    // Types the text one key at a time, letters outside Latin-1 too.
    static void yaz(QWidget* kutu, const QString& metin) {
        // Key_unknown with the character as text lets letters such as İ, ı and ğ, which have no
        // Qt::Key, reach the box as typed.
        for (const QChar ch : metin)
            QTest::sendKeyEvent(QTest::Click, kutu, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    static bool sepette(const QString& barkod) {
        // Reads the stored mark, not the grid, so a test sees what was written.
        return tek(QStringLiteral("select isaretli from kitap where barkod=?"), {barkod}).toBool();
    }
};

// The opening list holds the ten live titles in barcode order, 0000000000001 first and
// 0000000000010 last.
TEST_F(KitapAraTest, OpensListingEveryLiveTitleByNumber) {
    frmKitapAra* w = ac();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kitap Arama"));
    EXPECT_EQ(aranan(w), QStringLiteral("Tüm Kayıtlar Listeleniyor"));
    ASSERT_EQ(satirSayisi(w), 10);
    EXPECT_EQ(barkodlar(w).first(), QStringLiteral("0000000000001"));
    EXPECT_EQ(barkodlar(w).last(), QStringLiteral("0000000000010"));
    EXPECT_EQ(c<QComboBox>(w, QStringLiteral("cmbAlan"))->currentText(), QStringLiteral("Barkod"));
    // Only the captioned columns are shown; the basket column reads as text, never as a check box.
    EXPECT_TRUE(w->gridListe()->isColumnHidden(0));
    // Columns 0 and 8 carry no caption and stay hidden.
    EXPECT_TRUE(w->gridListe()->isColumnHidden(8));
    EXPECT_EQ(w->gridListe()->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("Sepet"));
    // An unmarked title shows the text "[  ]" and no check state role, so the grid draws no check
    // box.
    EXPECT_EQ(w->hucreMetni(0, 9), QStringLiteral("[  ]"));
    EXPECT_FALSE(w->gridListe()->model()->index(0, 9).data(Qt::CheckStateRole).isValid());
    EXPECT_EQ(w->gridListe()->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Printing stays hidden in this window.
    EXPECT_FALSE(eylem(w, QStringLiteral("yazdir"))->isVisible());
}

TEST_F(KitapAraTest, CaptionForEveryPlaceAndMeasure) {
    frmKitapAra* w = ac();
    struct Durum {
        int yer, olcut;
        const char* metin;
        const char* baslik;
        int sayi; // -1: every title, no count
    };
    // Worked cases: " kuş " is trimmed to 'kuş' in the caption; the contains caption has two
    // spaces before "kayıtlar"; the content place has no space before its quote; author 'ahmet'
    // matches Ahmet Ak and Ahmet Ümit; cabinet 'a1' matches the two A1 titles; a text of spaces
    // lists everything with no count.
    const Durum durumlar[] = {
        {0, 0, "ali", "Kitap Adı 'ali' ile başlayan kayıtlar listeleniyor(3 Adet kayıt gösteriliyor)", 3},
        {0, 1, " kuş ", "Kitap Adı 'kuş' içeren  kayıtlar listeleniyor(1 Adet kayıt gösteriliyor)", 1},
        {0, 2, "KEDİ & FARE", "Kitap Adı 'KEDİ & FARE' eşleşen kayıtlar listeleniyor(1 Adet kayıt gösteriliyor)", 1},
        {1, 0, "ahmet", "Kitabın Yazarı 'ahmet' ile başlayan kayıtlar listeleniyor(2 Adet kayıt gösteriliyor)", 2},
        {2, 1, "yay", "Kitabın Yayınevi 'yay' içeren  kayıtlar listeleniyor(1 Adet kayıt gösteriliyor)", 1},
        {3, 2, "a1", "Kitabın Bulunduğu Dolap 'a1' eşleşen kayıtlar listeleniyor(2 Adet kayıt gösteriliyor)", 2},
        {4, 1, "göçmen", "Kitap İçeriği'göçmen' içeren  kayıtlar listeleniyor(1 Adet kayıt gösteriliyor)", 1},
        {0, 0, "zzz", "Kitap Adı 'zzz' ile başlayan kayıtlar listeleniyor(0 Adet kayıt gösteriliyor)", 0},
        {2, 2, "   ", "Tüm Kayıtlar Listeleniyor", -1},
    };
    for (const Durum& d : durumlar) {
        ara(w, d.yer, d.olcut, QString::fromUtf8(d.metin));
        EXPECT_EQ(aranan(w), QString::fromUtf8(d.baslik)) << d.metin;
        // A negative count stands for the whole list of ten.
        EXPECT_EQ(satirSayisi(w), d.sayi < 0 ? 10 : d.sayi) << d.metin;
    }
    // The text stays as typed.
    EXPECT_EQ(c<QLineEdit>(w, QStringLiteral("txtAra"))->text(), QStringLiteral("   "));
}

TEST_F(KitapAraTest, TypedTextsAreFoundLiterallyWithoutReloading) {
    // With "Auto List" stored as 1 the window opens with chkotoList ticked, so each key narrows
    // the list.
    core::regSayiYaz(core::Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav\\Settings"), QStringLiteral("Auto List"),
                     1);
    frmKitapAra* w = ac();
    auto* oto = c<QCheckBox>(w, QStringLiteral("chkotoList"));
    ASSERT_TRUE(oto->isChecked());
    auto* kutu = c<QLineEdit>(w, QStringLiteral("txtAra"));
    auto* olcut = c<QComboBox>(w, QStringLiteral("cmbOlcut"));
    struct Durum {
        int olcut;
        const char* yazilan;
        QStringList bulunan;
    };
    // Every character a LIKE pattern or a statement could read as syntax (', &, %, *, _, [) is
    // matched as itself: "%1" finds only %100 Başarı, "_" only ali_veli, "[" nothing. Turkish case
    // pairs hold: "i" finds only İstanbul, "I" only ılgaz, and " And " keeps its spaces.
    const Durum durumlar[] = {
        {0, "Türkiye'nin", {"0000000000003"}},
        {0, "kedi & f", {"0000000000004"}},
        {0, "%1", {"0000000000005"}},
        {1, "*", {"0000000000006"}},
        {1, "_", {"0000000000007"}},
        {0, "istanbul", {"0000000000008"}},
        {0, "ILGAZ", {"0000000000009"}},
        {0, "i", {"0000000000008"}},
        {0, "I", {"0000000000009"}},
        {0, "İst", {"0000000000008"}},
        {0, "ılg", {"0000000000009"}},
        {1, "ğı", {"0000000000009"}},
        {1, " And ", {"0000000000010"}},
        {1, "[", {}},
        {2, "ali baba", {"0000000000001"}},
    };
    // The recordset loaded at the opening is remembered to show that typing filters those rows
    // instead of querying again.
    const auto yuklenen = w->adoAra().recordsetPtr();
    for (const Durum& d : durumlar) {
        olcut->setCurrentIndex(d.olcut);
        kutu->clear();
        // The box is emptied and focused so each case's keys start from nothing and land in it.
        kutu->setFocus();
        yaz(kutu, QString::fromUtf8(d.yazilan));
        EXPECT_EQ(barkodlar(w), d.bulunan) << d.yazilan;
        EXPECT_EQ(kutu->text(), QString::fromUtf8(d.yazilan));
    }
    // Typing and choosing a measure narrowed the rows loaded at the opening.
    EXPECT_EQ(w->adoAra().recordsetPtr(), yuklenen);
    // Any other list command reloads.
    c<QPushButton>(w, QStringLiteral("btnGoster"))->click();
    // btnGoster replaces the recordset, unlike typing or changing the measure.
    EXPECT_NE(w->adoAra().recordsetPtr(), yuklenen);
}

TEST_F(KitapAraTest, HeaderClicksAndTheBasketSort) {
    frmKitapAra* w = ac();
    auto* alan = c<QComboBox>(w, QStringLiteral("cmbAlan"));
    // optOlcut(0) is the ascending choice.
    auto* artan = c<QRadioButton>(w, QStringLiteral("optOlcut(0)"));
    // A first click only remembers the header.
    basliga(w, 2);
    EXPECT_EQ(alan->currentText(), QStringLiteral("Barkod"));
    EXPECT_EQ(barkodlar(w).first(), QStringLiteral("0000000000001"));
    // A second click sorts by it and turns the direction round; a third turns it again.
    basliga(w, 2);
    // After the second click the list is by name, descending, so Yıldız*Savaşı leads; the third
    // click gives ascending with %100 Başarı first.
    EXPECT_EQ(alan->currentText(), QStringLiteral("Kitap Adı"));
    EXPECT_FALSE(artan->isChecked());
    EXPECT_EQ(w->hucreMetni(0, 2), QStringLiteral("Yıldız*Savaşı"));
    basliga(w, 2);
    EXPECT_TRUE(artan->isChecked());
    EXPECT_EQ(w->hucreMetni(0, 2), QStringLiteral("%100 Başarı"));

    // The basket column sorts by the mark.
    calistir(QStringLiteral("update kitap set isaretli=true where barkod='0000000000007'"));
    alan->setCurrentText(QStringLiteral("Sepet"));
    EXPECT_EQ(barkodlar(w).first(), QStringLiteral("0000000000007"));
    EXPECT_EQ(w->hucreMetni(0, 9), QStringLiteral("[X]"));
    // Two clicks on the basket header turn the direction to descending, which moves the marked
    // title to the end.
    basliga(w, 9);
    basliga(w, 9);
    EXPECT_FALSE(artan->isChecked());
    EXPECT_EQ(barkodlar(w).last(), QStringLiteral("0000000000007"));
    // The menu's sort items choose a direction and list again.
    w->findChild<QAction*>(QStringLiteral("mnuSira(0)"))->trigger();
    EXPECT_TRUE(artan->isChecked());
    EXPECT_EQ(barkodlar(w).first(), QStringLiteral("0000000000007"));
}

TEST_F(KitapAraTest, RightsHideTheCardAndTheExportAndStopEditing) {
    core::kullaniciYetki.fill(false);
    core::yoneticiMi = false;
    UiKaydedici ui;
    frmKitapAra* w = ac();
    // With every right off and no administrator, the card and export actions are hidden in both
    // the toolbar and the menu.
    EXPECT_FALSE(eylem(w, QStringLiteral("kkunye"))->isVisible());
    EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("mnuKitap"))->isVisible());
    EXPECT_FALSE(eylem(w, QStringLiteral("excel"))->isVisible());
    EXPECT_FALSE(w->findChild<QAction*>(QStringLiteral("mnuExcel"))->isVisible());
    // The card shortcuts and the F7 export do nothing either: no card window exists, the search
    // stays open and, as checked at the end, no box is shown.
    QTest::keyClick(w->gridListe(), Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(w->gridListe(), Qt::Key_K, Qt::AltModifier);
    QTest::keyClick(w->gridListe(), Qt::Key_F7);
    EXPECT_EQ(core::Pencereler::varsa(QStringLiteral("frmKunye")), nullptr);
    EXPECT_TRUE(w->isVisible());
    // Without slot 0 a double click edits nothing.
    const QRect hucre = w->gridListe()->visualRect(w->gridListe()->model()->index(0, 2));
    // A double click on a title cell opens no record window without the editing right.
    QTest::mouseDClick(w->gridListe()->viewport(), Qt::LeftButton, {}, hucre.center());
    EXPECT_EQ(core::Pencereler::varsa(QStringLiteral("frmKitapKayit")), nullptr);
    // Counts the boxes from every key and click above.
    EXPECT_EQ(ui.count(), 0);
}

TEST_F(KitapAraTest, BasketToggleShowsAtOnceAndIsStored) {
    frmKitapAra* w = ac();
    // Row 3 is Kedi & Fare, barcode 0000000000004.
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(3, 2));
    QTest::keyClick(w->gridListe(), Qt::Key_F6);
    EXPECT_EQ(w->hucreMetni(3, 9), QStringLiteral("[X]"));
    // The toggle keeps the current row where it was.
    EXPECT_EQ(w->gecerliSatir(), 3);
    EXPECT_TRUE(sepette(QStringLiteral("0000000000004")));
    // F12 of the menu and the cell button toggle it back and forth.
    QTest::keyClick(w->gridListe(), Qt::Key_F12);
    EXPECT_EQ(w->hucreMetni(3, 9), QStringLiteral("[  ]"));
    EXPECT_FALSE(sepette(QStringLiteral("0000000000004")));
    const QRect hucre = w->gridListe()->visualRect(w->gridListe()->model()->index(3, 9));
    // A click on the basket cell toggles the mark like the keys.
    QTest::mouseClick(w->gridListe()->viewport(), Qt::LeftButton, {}, hucre.center());
    EXPECT_EQ(w->hucreMetni(3, 9), QStringLiteral("[X]"));
    EXPECT_TRUE(sepette(QStringLiteral("0000000000004")));

    // A write that fails shows the error box; the mark stays as stored.
    UiKaydedici ui;
    // Dropping the table makes the next basket write fail.
    calistir(QStringLiteral("drop table kitap"));
    w->sepetDegistir();
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
    EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Hata Kodu:KitapAraSepet001")));
    // The grid keeps showing the mark last stored, "[X]".
    EXPECT_EQ(w->hucreMetni(3, 9), QStringLiteral("[X]"));
}

TEST_F(KitapAraTest, DetailFrameFollowsTheRowAndStaysAboveTheBottom) {
    // Sixty more titles make the list taller than its view; barcodes run from 100, e.g. i=0 gives
    // 0000000000100.
    for (int i = 0; i < 60; ++i)
        kitapEkle(QStringLiteral("%1").arg(100 + i, 13, 10, QLatin1Char('0')), QStringLiteral("Dolgu %1").arg(i));
    const int kitapId = tek(QStringLiteral("select id from kitap where barkod='0000000000003'")).toInt();
    // Copy "2" is on loan and "1" is present; the detail grid lists "1" first.
    kopyaEkle(kitapId, QStringLiteral("2"), true);
    kopyaEkle(kitapId, QStringLiteral("1"));
    // With "Show Detay" stored as 1 the detail frame shows when the row changes.
    core::regSayiYaz(core::Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav\\Settings"),
                     QStringLiteral("Show Detay"), 1);
    frmKitapAra* w = ac();
    auto* cerceve = c<QGroupBox>(w, QStringLiteral("Frame1"));
    // Row 2 is Türkiye'nin Kuşları, whose content text fills txtInfo.
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(2, 2));
    ASSERT_TRUE(cerceve->isVisible());
    EXPECT_EQ(c<QLabel>(w, QStringLiteral("lblDetayBasligi"))->text(), QStringLiteral("Kitap Bilgisi:Türkiye'nin Kuşları"));
    auto* detay = c<QTableView>(w, QStringLiteral("gridDetay"));
    ASSERT_EQ(detay->model()->rowCount(), 2);
    EXPECT_EQ(detay->model()->index(0, 1).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(detay->model()->index(0, 2).data().toString(), QStringLiteral("Mevcut"));
    EXPECT_EQ(detay->model()->index(1, 2).data().toString(), QStringLiteral("Ödünç Durumda"));
    EXPECT_EQ(detay->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Getirileceği Tarih"));
    EXPECT_EQ(c<QPlainTextEdit>(w, QStringLiteral("txtInfo"))->toPlainText(), QStringLiteral("Göçmen kuşların rehberi"));
    EXPECT_LT(cerceve->geometry().bottom(), w->height() - 40);
    // Keeps a picture of the window with the frame open.
    ekranGoruntusuKaydet(*w, QStringLiteral("frmKitapAra"));

    // The last visible row of the tall list: the frame ends 800 twips above the window's bottom edge.
    const int son = w->gridListe()->rowAt(w->gridListe()->viewport()->height() - 2);
    ASSERT_GT(son, 5);
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(son, 2));
    // 800 twips at 15 twips a pixel is 800 / 15 = 53 pixels in integer division, so the frame's
    // bottom is 53 pixels above the window's.
    EXPECT_EQ(cerceve->y() + cerceve->height(), w->height() - 800 / 15);
    // X hides it; unticking the option does not.
    QTest::keyClick(w->gridListe(), Qt::Key_X);
    EXPECT_FALSE(cerceve->isVisible());
    // Moving to another row shows the frame again after X hid it.
    w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(1, 2));
    EXPECT_TRUE(cerceve->isVisible());
    // Unticking the option stores 0 under "Show Detay" but leaves the open frame shown.
    c<QCheckBox>(w, QStringLiteral("chkDetay"))->click();
    EXPECT_TRUE(cerceve->isVisible());
    EXPECT_EQ(core::regSayiOku(core::Hive::CurrentUser, QStringLiteral("Tarvex\\Rorovuvav\\Settings"),
                               QStringLiteral("Show Detay")),
              0);
    c<QPushButton>(w, QStringLiteral("btnGizle"))->click();
    EXPECT_FALSE(cerceve->isVisible());
}

TEST_F(KitapAraTest, BasketExportDuringASearchThenTheSearchComesBack) {
    // Title 11 is the deleted one, so only 2 and 9 reach the sheet: a caption row, a header row
    // and two data rows make 4.
    calistir(QStringLiteral("update kitap set isaretli=true where barkod in ('0000000000002', '0000000000009', "
                            "'0000000000011')"));
    frmKitapAra* w = ac();
    ara(w, 0, 0, QStringLiteral("ali"));
    const QString baslik = aranan(w);
    UiKaydedici ui;
    // The "sepet" item of the export button's menu exports the basket whatever the search shows.
    eylem(w, QStringLiteral("excel"))->menu()->findChild<QAction*>(QStringLiteral("sepet"))->trigger();
    ASSERT_EQ(ui.count(), 1);
    // The export ends by asking to open the written document, whose path is the request's target.
    ASSERT_EQ(ui.last().kind, Ui::Kind::OpenDocument);
    platform::ExcelOkuyucu r;
    ASSERT_TRUE(r.ac(ui.last().target)) << r.hata().toStdString();
    // Sheets, rows and columns are counted from 1.
    ASSERT_TRUE(r.sayfaSec(1));
    ASSERT_EQ(r.satirSayisi(), 4);
    EXPECT_EQ(r.metin(1, 1), QStringLiteral("Kitap Listesi"));
    const QStringList basliklar{"Sıra No", "Barkod", "Kitap Adı", "Türü", "Yazarı", "Yayın Evi", "Bulunduğu Dolap",
                                "Adeti"};
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(r.metin(2, s), basliklar.at(s - 1));
    EXPECT_EQ(r.metin(3, 2), QStringLiteral("0000000000002"));
    EXPECT_EQ(r.metin(3, 3), QStringLiteral("Alice Harikalar Diyarında"));
    EXPECT_EQ(r.metin(4, 2), QStringLiteral("0000000000009"));
    EXPECT_EQ(r.metin(4, 7), QStringLiteral("F6"));
    // The search is back.
    EXPECT_EQ(aranan(w), baslik);
    EXPECT_EQ(satirSayisi(w), 3);
}

TEST_F(KitapAraTest, EmptyListOrEmptyBasketEndsWithTheExportErrorCode) {
    frmKitapAra* w = ac();
    UiKaydedici ui;
    // F7 on the full list exports it and asks to open the document.
    QTest::keyClick(w->gridListe(), Qt::Key_F7);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().kind, Ui::Kind::OpenDocument);
    ui.clear();
    // With nothing in the basket the basket export gives error KitapAraExcel001 and leaves the
    // list of ten shown.
    w->bar_ButtonClick(QStringLiteral("sepetEx"));
    ASSERT_EQ(ui.count(), 1);
    EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Hata Kodu:KitapAraExcel001")));
    EXPECT_EQ(satirSayisi(w), 10);
    ui.clear();
    ara(w, 0, 0, QStringLiteral("zzz"));
    // A search with no rows gives the same error for the list export.
    w->bar_ButtonClick(QStringLiteral("excel"));
    ASSERT_EQ(ui.count(), 1);
    EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Hata Kodu:KitapAraExcel001")));
    // Of the three attempts only the first wrote a file to the export folder.
    EXPECT_TRUE(QDir(widgets::excelKlasoru()).entryList(QDir::Files).size() == 1) << "only the first export was saved";
}

TEST_F(KitapAraTest, ContextMenuOpensByARightClickOnTheGrid) {
    frmKitapAra* w = ac();
    auto* menu = c<QMenu>(w, QStringLiteral("mnuMain"));
    // A right button press on the grid's viewport opens mnuMain.
    QTest::mousePress(w->gridListe()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(menu->isVisible());
    // The menu is hidden before the release so no popup stays open after the test.
    menu->hide();
    QTest::mouseRelease(w->gridListe()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
}

// Main window -> search (modal) -> card (both hidden) -> search again with its criteria, list and row -> main.
TEST_F(KitapAraTest, WindowChainThroughTheCard) {
    // frmMain is registered as a plain QWidget so the chain has a main window to hide and show.
    core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new QWidget; });
    QWidget& ana = *core::Pencereler::pencere(QStringLiteral("frmMain"));
    ana.show();
    auto* w = core::Pencereler::pencere<frmKitapAra>(QStringLiteral("frmKitapAra"));
    QWidget* kart = nullptr;
    UiKaydedici ui;
    // Runs once exec has started the search's loop: searches names containing "ali", picks row 2
    // and opens the card with Ctrl+K.
    QTimer::singleShot(0, w, [&] {
        ara(w, 0, 1, QStringLiteral("ali"));
        w->gridListe()->setCurrentIndex(w->gridListe()->model()->index(2, 2));
        QTest::keyClick(w->gridListe(), Qt::Key_K, Qt::ControlModifier);
    });
    w->exec(); // ends when the search hides itself for the card
    EXPECT_EQ(ui.count(), 0);
    kart = core::Pencereler::varsa(QStringLiteral("frmKunye"));
    ASSERT_NE(kart, nullptr);
    EXPECT_TRUE(kart->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(ana.isVisible());
    // The card records in frmName which window opened it.
    EXPECT_EQ(kart->property("frmName").toString(), QStringLiteral("frmKitapAra"));
    // The card's search box carries the barcode of the chosen row.
    EXPECT_EQ(c<QLineEdit>(kart, QStringLiteral("txtAra"))->text(), w->hucreMetni(2, 1));

    // Escape in the card brings the search back non-modal, with its text, its three rows and row
    // 2, while the main window stays hidden.
    QTest::keyClick(c<QLineEdit>(kart, QStringLiteral("txtAra")), Qt::Key_Escape);
    EXPECT_FALSE(kart->isVisible());
    ASSERT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(c<QLineEdit>(w, QStringLiteral("txtAra"))->text(), QStringLiteral("ali"));
    EXPECT_EQ(w->gecerliSatir(), 2);
    EXPECT_EQ(satirSayisi(w), 3);
    EXPECT_FALSE(ana.isVisible());

    // Escape in the search hides it and shows the main window again.
    QTest::keyClick(w->gridListe(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(ana.isVisible());
}

} // namespace
