// The book record window driven headless: keys and buttons as a user presses them, every box answered by
// platform::UiKaydedici, the results read back from the database.
#include "catalogue/frmkitapkayit.h"
#include "catalogue/kitapkaydi.h"
#include "catalogue/kitappencereleri.h"
#include "core/frmara.h"
#include "core/ortakislemler.h"
#include "katalogortami.h"
#include "platform/db/database.h"
#include "platform/ui/uikaydedici.h"
#include "support/sekmezinciri.h"
#include "widgets/ekrangoruntusu.h"
#include "support/harfdenetimi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using katalogtest::KatalogOrtami;
using platform::Ui;
using platform::UiKaydedici;

namespace {

// Each test here starts with the catalogue windows registered on top of the shared home.
class FrmKitapKayitTest : public KatalogOrtami {
protected:
    void SetUp() override {
        KatalogOrtami::SetUp();
        katalog::kitapPencereleriniKaydet();
    }

    frmKitapKayit* ac() {
        auto* w = core::Pencereler::pencere<frmKitapKayit>(QStringLiteral("frmKitapKayit"));
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    template <typename T> T* c(frmKitapKayit* w, const char* ad) {
        T* k = w->findChild<T*>(QString::fromUtf8(ad));
        EXPECT_NE(k, nullptr) << ad;
        return k;
    }
    QAction* eylem(frmKitapKayit* w, const char* ad) {
        return w->findChild<QToolBar*>(QStringLiteral("bar"))->findChild<QAction*>(QString::fromLatin1(ad));
    }
    // Sends the key to the window itself, so window-wide shortcuts such as F3, F10 and F12 act as
    // a user's key would.
    void tus(frmKitapKayit* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(w, static_cast<Qt::Key>(k), m);
    }
    QStringList satirlar(frmKitapKayit* w) {
        QStringList s;
        auto* liste = c<QListWidget>(w, "lstSira");
        for (int i = 0; i < liste->count(); ++i)
            s << liste->item(i)->text();
        return s;
    }
    // From the tests below, a plain copy is 0, on loan 1, newly added 2, lost 5, worn 7, and worn
    // then lost 12.
    QList<int> durumlar(frmKitapKayit* w) {
        QList<int> s;
        auto* liste = c<QListWidget>(w, "lstSira");
        for (int i = 0; i < liste->count(); ++i)
            s << liste->item(i)->data(Qt::UserRole).toInt();
        return s;
    }
    // setCurrentRow emits no click, so lstSira_Click is called after it, loading the row's lost
    // and worn boxes as a user's click does.
    void sec(frmKitapKayit* w, int satir) {
        auto* liste = c<QListWidget>(w, "lstSira");
        liste->setCurrentRow(satir);
        w->lstSira_Click();
    }
};

} // namespace

TEST_F(FrmKitapKayitTest, NewTitleWithARunOfCopies) {
    UiKaydedici ui;
    sayaclariKur(0, 0);
    frmKitapKayit* w = ac();
    EXPECT_FALSE(eylem(w, "kaydet")->isEnabled());
    // F10 while nothing is being added or edited shows no box and saves nothing.
    tus(w, Qt::Key_F10); // idle: nothing
    EXPECT_EQ(ui.count(), 0);

    tus(w, Qt::Key_F3);
    ASSERT_TRUE(w->ekleniyor());
    // A new title cannot have a lost copy, so the box starts disabled.
    EXPECT_FALSE(c<QCheckBox>(w, "chkKayip")->isEnabled());
    c<QLineEdit>(w, "txtBarkod")->setText(QStringLiteral("123"));
    c<QPlainTextEdit>(w, "txtKitapAdi")->setPlainText(QStringLiteral("Sefiller"));
    c<QComboBox>(w, "cmbYazar")->setEditText(QStringLiteral("Victor Hugo"));
    c<QLineEdit>(w, "txtSabit")->setText(QStringLiteral("C"));
    c<QLineEdit>(w, "txtBsl")->setText(QStringLiteral("1"));
    c<QLineEdit>(w, "txtAdet")->setText(QStringLiteral("3"));
    // With prefix C, start 1 and count 3, F11 fills the list with C1, C2 and C3.
    tus(w, Qt::Key_F11);
    EXPECT_EQ(satirlar(w), (QStringList{"C1", "C2", "C3"}));
    // "C2(Y)" is refused as already in the list: the worn mark does not make the code differ.
    c<QLineEdit>(w, "txtSira")->setText(QStringLiteral("C2(Y)"));
    c<QPushButton>(w, "btnEkle")->click();
    EXPECT_EQ(ui.last().text, QStringLiteral("Bu kitap zaten listede mevcut"));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Critical);
    // C9 is left in txtSira and goes in with the save as a fourth copy, so adet is 4.
    c<QLineEdit>(w, "txtSira")->setText(QStringLiteral("C9"));
    // Emptied so the check below counts only boxes from the save.
    ui.clear();
    tus(w, Qt::Key_F10);
    EXPECT_EQ(ui.count(), 0);

    EXPECT_FALSE(w->ekleniyor());
    EXPECT_TRUE(c<QLineEdit>(w, "txtBarkod")->text().isEmpty());
    // The typed 123 is stored padded to 13 digits.
    EXPECT_EQ(tek(QStringLiteral("select barkod from kitap")).toString(), QStringLiteral("0000000000123"));
    EXPECT_EQ(tek(QStringLiteral("select adet from kitap")).toInt(), 4);
    EXPECT_EQ(sutun(QStringLiteral("select kodnum from kodlist order by kodnum")),
              (QVariantList{"C1", "C2", "C3", "C9"}));
    EXPECT_EQ(sayac(0), 0) << "a typed number moves no counter";
    EXPECT_EQ(c<QComboBox>(w, "cmbYazar")->findText(QStringLiteral("Victor Hugo")), 0) << "offered from now on";
}

TEST_F(FrmKitapKayitTest, RefusalsOfTheSaveInTheirOrder) {
    UiKaydedici ui;
    const int baska = kitapEkle(QStringLiteral("0000000000077"), QStringLiteral("Başka"));
    Q_UNUSED(baska);
    frmKitapKayit* w = ac();
    tus(w, Qt::Key_F3);
    tus(w, Qt::Key_F10);
    // The refusals come one per save attempt, in this order: barcode, title, copy number, barcode
    // already used; the fourth is checked further down.
    EXPECT_EQ(ui.last().text, QStringLiteral("Lütfen Kitabın Barkod Numarasını Giriniz."));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Warning);
    c<QLineEdit>(w, "txtBarkod")->setText(QStringLiteral("76"));
    tus(w, Qt::Key_F10);
    EXPECT_EQ(ui.last().text, QStringLiteral("Lütfen Kitabın Adını Giriniz."));
    c<QPlainTextEdit>(w, "txtKitapAdi")->setPlainText(QStringLiteral("Yeni"));
    tus(w, Qt::Key_F10);
    EXPECT_EQ(ui.last().text, QStringLiteral("Lütfen Kitabın Sıra Numarasını Giriniz."));
    // After ticking chkHizli(8) the copy-number refusal no longer comes, and the saved title gets
    // a single copy coded "1".
    c<QCheckBox>(w, "chkHizli(8)")->click();
    c<QLineEdit>(w, "txtBarkod")->setText(QStringLiteral("77"));
    tus(w, Qt::Key_F10);
    EXPECT_EQ(ui.last().text, QStringLiteral("Girmiş olduğunuz barkod numarası veya kitap numarası bir başka kitaba "
                                             "aittir. Lütfen bilgilerinizi kontrol ediniz."));
    EXPECT_EQ(ui.count(), 4);
    // Each refusal keeps the window adding with what was typed.
    EXPECT_TRUE(w->ekleniyor());
    c<QLineEdit>(w, "txtBarkod")->setText(QStringLiteral("78"));
    tus(w, Qt::Key_F10);
    EXPECT_EQ(tek(QStringLiteral("select adet from kitap where barkod='0000000000078'")).toInt(), 1);
    EXPECT_EQ(tek(QStringLiteral("select kodnum from kodlist")).toString(), QStringLiteral("1"));
}

TEST_F(FrmKitapKayitTest, NumbersWithAndWithoutTheBarcodeReaderSetting) {
    UiKaydedici ui;
    // With the reader option on the window opens with chkBarkodKitap ticked.
    m_ayarlar.isaretler[QStringLiteral("chkBarkodKitap")] = true;
    frmKitapKayit* w = ac();
    auto* barkod = c<QLineEdit>(w, "txtBarkod");
    auto* okuyucu = c<QCheckBox>(w, "chkBarkodKitap");
    EXPECT_TRUE(okuyucu->isChecked());
    tus(w, Qt::Key_F3);
    barkod->setText(QStringLiteral("123"));
    w->txtBarkod_LostFocus();
    // With the reader option, 123 shows as the padded twelve digits followed by a sixth digit;
    // unticking shows the plain thirteen-digit form and ticking again brings the extra digit back.
    EXPECT_EQ(barkod->text(), QStringLiteral("0000000001236"));
    okuyucu->click();
    EXPECT_EQ(barkod->text(), QStringLiteral("0000000000123"));
    okuyucu->click();
    EXPECT_EQ(barkod->text(), QStringLiteral("0000000001236"));
    c<QPlainTextEdit>(w, "txtKitapAdi")->setPlainText(QStringLiteral("Okunan"));
    c<QLineEdit>(w, "txtSira")->setText(QStringLiteral("1"));
    tus(w, Qt::Key_F10);
    tus(w, Qt::Key_F3);
    barkod->setText(QStringLiteral("9781234567897"));
    c<QPlainTextEdit>(w, "txtKitapAdi")->setPlainText(QStringLiteral("Taranan"));
    c<QLineEdit>(w, "txtSira")->setText(QStringLiteral("1"));
    tus(w, Qt::Key_F10);
    // With the reader on, a number's last digit is left out of what is stored: 0000000001236 keeps
    // 000000000123 and 9781234567897 keeps 978123456789, each padded to 13 digits.
    EXPECT_EQ(sutun(QStringLiteral("select barkod from kitap order by id")),
              (QVariantList{"0000000000123", "0978123456789"}));

    // The window shows a stored number in the form of its reader option.
    const int id = tek(QStringLiteral("select id from kitap where adi='Okunan'")).toInt();
    w->kno = id;
    // Loading a stored title shows its number in the form of the current reader option, while
    // pean's "kod" keeps the reader form either way.
    w->kayityukle();
    EXPECT_EQ(barkod->text(), QStringLiteral("0000000001236"));
    EXPECT_EQ(c<QLabel>(w, "pean")->property("kod").toString(), QStringLiteral("0000000001236"));
    tus(w, Qt::Key_F12);
    // The option box is enabled by hand because after F12 the window is idle and the test still
    // needs to click it.
    okuyucu->setEnabled(true);
    okuyucu->click();
    w->kno = id;
    w->kayityukle();
    EXPECT_EQ(barkod->text(), QStringLiteral("0000000000123"));
    EXPECT_EQ(c<QLabel>(w, "pean")->property("kod").toString(), QStringLiteral("0000000001236"));
    EXPECT_EQ(ui.count(), 0);
}

TEST_F(FrmKitapKayitTest, F6NextAndFirstFreeNumbers) {
    UiKaydedici ui;
    // Counter 10 while titles 11 and 12 exist, so the next number and the first free number
    // differ.
    sayaclariKur(10, 0);
    const int on1 = kitapEkle(QStringLiteral("0000000000011"), QStringLiteral("On bir"));
    kitapEkle(QStringLiteral("0000000000012"), QStringLiteral("On iki"));
    frmKitapKayit* w = ac();
    auto* barkod = c<QLineEdit>(w, "txtBarkod");
    tus(w, Qt::Key_F3);
    tus(w, Qt::Key_F6);
    // F6 shows counter + 1, 11, in twelve digits and leaves the stored counter as it was.
    EXPECT_EQ(barkod->text(), QStringLiteral("000000000011"));
    EXPECT_EQ(sayac(0), 10) << "the next number only reads";
    ui.answerButton(Ui::No);
    // Leaving the box with a number that belongs to another title asks "Kayıt Düzeltme" with No as
    // default; No empties the box.
    w->txtBarkod_LostFocus();
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Kayıt Düzeltme"));
    EXPECT_EQ(ui.last().defaultButton, Ui::No);
    EXPECT_TRUE(barkod->text().isEmpty());

    c<QCheckBox>(w, "chkIlkBosBarkod")->click();
    // The first free number skips the used 11 and 12 and gives 13, storing 12 as the counter and 1
    // under "Auto Barkod Next".
    EXPECT_EQ(barkod->text(), QStringLiteral("0000000000013"));
    EXPECT_EQ(sayac(0), 12);
    EXPECT_EQ(platform::Registry::read(platform::Registry::Hive::CurrentUser,
                                       QStringLiteral("Tarvex\\Rorovuvav\\Settings"),
                                       QStringLiteral("Auto Barkod Next"))
                  .number,
              1);
    c<QPlainTextEdit>(w, "txtKitapAdi")->setPlainText(QStringLiteral("On üç"));
    c<QLineEdit>(w, "txtSira")->setText(QStringLiteral("1"));
    tus(w, Qt::Key_F10);
    // The save moves the counter on to the number it used.
    EXPECT_EQ(sayac(0), 13);

    // Yes on the question opens the other book for editing.
    c<QCheckBox>(w, "chkIlkBosBarkod")->click();
    tus(w, Qt::Key_F3);
    // With the option off, typing the number of an existing title and answering Yes loads that
    // title for editing, and the save action becomes Değiştir[F10].
    barkod->setText(QStringLiteral("11"));
    ui.answerButton(Ui::Yes);
    w->txtBarkod_LostFocus();
    EXPECT_TRUE(w->duzenleniyor());
    EXPECT_EQ(w->kno, on1);
    EXPECT_EQ(c<QPlainTextEdit>(w, "txtKitapAdi")->toPlainText(), QStringLiteral("On bir"));
    EXPECT_EQ(eylem(w, "kaydet")->text(), QStringLiteral("Değiştir[F10]"));
}

TEST_F(FrmKitapKayitTest, SettingTheCountersAndAdvancingThemOnSave) {
    UiKaydedici ui;
    sayaclariKur(10, 30);
    frmKitapKayit* w = ac();
    tus(w, Qt::Key_F3);
    // Answers are queued in order, one for each Ctrl+A question.
    ui.answerText(QStringLiteral("abc")).answerText(QStringLiteral("10")).answerText(QStringLiteral("500"));
    tus(w, Qt::Key_A, Qt::ControlModifier);
    tus(w, Qt::Key_A, Qt::ControlModifier);
    // After the non-number and the answer 10 the counter still reads 10.
    EXPECT_EQ(sayac(0), 10);
    tus(w, Qt::Key_A, Qt::ControlModifier);
    const auto girdiler = ui.requests(Ui::Kind::Input);
    ASSERT_EQ(girdiler.size(), 3);
    EXPECT_EQ(girdiler[0].title, QStringLiteral("Otomatik Sıra numarası"));
    EXPECT_EQ(girdiler[0].text, QStringLiteral("Devam ettirmek istediğiniz sıra numarasını giriniz"));
    // The question offers counter + 1; the answer 500 stores 499 and puts 500, as twelve digits,
    // into the barcode box.
    EXPECT_EQ(girdiler[0].defaultText, QStringLiteral("11"));
    EXPECT_EQ(sayac(0), 499);
    EXPECT_EQ(c<QLineEdit>(w, "txtBarkod")->text(), QStringLiteral("000000000500"));

    ui.answerText(QStringLiteral("40"));
    c<QPushButton>(w, "cmdOtoSira(1)")->click();
    // The second counter works the same way: 40 stores 39 and fills txtDno with 40.
    EXPECT_EQ(sayac(1), 39);
    EXPECT_EQ(c<QLineEdit>(w, "txtDno")->text(), QStringLiteral("40"));
    c<QPlainTextEdit>(w, "txtKitapAdi")->setPlainText(QStringLiteral("Sayaçlı"));
    c<QLineEdit>(w, "txtSira")->setText(QStringLiteral("1"));
    tus(w, Qt::Key_F10);
    // Saving moves both counters onto the numbers just used, 500 and 40.
    EXPECT_EQ(sayac(0), 500);
    EXPECT_EQ(sayac(1), 40);

    // A number taken from the counter and then typed over moves nothing.
    tus(w, Qt::Key_F3);
    c<QPushButton>(w, "btnDNoVer")->click();
    // btnDNoVer offers counter + 1, 41.
    EXPECT_EQ(c<QLineEdit>(w, "txtDno")->text(), QStringLiteral("41"));
    c<QLineEdit>(w, "txtDno")->setText(QStringLiteral("99"));
    tus(w, Qt::Key_F6);
    c<QPlainTextEdit>(w, "txtKitapAdi")->setPlainText(QStringLiteral("İkinci"));
    c<QLineEdit>(w, "txtSira")->setText(QStringLiteral("1"));
    tus(w, Qt::Key_F10);
    EXPECT_EQ(sayac(0), 501);
    // txtDno was typed over with 99, so only the book counter moves, to 501 from F6.
    EXPECT_EQ(sayac(1), 40);
}

TEST_F(FrmKitapKayitTest, EditRemoveAndRestoreACopyWithLostAndWornToggles) {
    UiKaydedici ui;
    const int id = kitapEkle(QStringLiteral("0000000000001"), QStringLiteral("Kopyalı"));
    const int a = kopyaEkle(id, QStringLiteral("A"));
    // B is on loan, C lost, D worn.
    kopyaEkle(id, QStringLiteral("B"), true);
    const int cId = kopyaEkle(id, QStringLiteral("C"), false, true);
    const int d = kopyaEkle(id, QStringLiteral("D"), false, false, true);
    frmKitapKayit* w = ac();
    w->kno = id;
    w->kayityukle();
    // List rows carry (Ö) for loan, (K) for lost and (Y) for worn, so A, B(Ö), C(K), D(Y).
    EXPECT_EQ(satirlar(w), (QStringList{"A", "B(Ö)", "C(K)", "D(Y)"}));
    EXPECT_EQ(durumlar(w), (QList<int>{0, 1, 5, 7}));

    // A copy on loan cannot be removed.
    sec(w, 1);
    // Ctrl+R on a copy on loan is refused with a box naming it.
    tus(w, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("B(Ö) sıra numaralı kitap ödünç verilmiş durumda.")));
    // Remove A, then type it in again.
    sec(w, 0);
    c<QPushButton>(w, "btnCikar")->click();
    // Removing marks the copy's row gecici in the database at once, before any save.
    EXPECT_TRUE(tek(QStringLiteral("select gecici from kodlist where id=?"), {a}).toBool());
    c<QLineEdit>(w, "txtSira")->setText(QStringLiteral("A"));
    // Ctrl+E adds A back at the end with state 2, as a line added in this edit.
    tus(w, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(satirlar(w), (QStringList{"B(Ö)", "C(K)", "D(Y)", "A"}));
    EXPECT_EQ(durumlar(w).last(), 2);
    // A line added in this edit cannot be lost; it can be worn.
    sec(w, 3);
    EXPECT_FALSE(c<QCheckBox>(w, "chkKayip")->isEnabled());
    // The box is ticked and its handler called by hand because it is disabled; the handler refuses
    // with a box and unticks it.
    c<QCheckBox>(w, "chkKayip")->setChecked(true);
    w->chkKayip_Click();
    EXPECT_EQ(ui.last().text, QStringLiteral("Yeni eklenen kayıtı kayboldu olarak işaretleyemezsiniz."));
    EXPECT_FALSE(c<QCheckBox>(w, "chkKayip")->isChecked());
    c<QCheckBox>(w, "chkYipranmis")->click();
    // Worn can be set on the added line, which then reads A(Y).
    EXPECT_EQ(satirlar(w).last(), QStringLiteral("A(Y)"));
    // C is found again, D is lost.
    sec(w, 1);
    c<QCheckBox>(w, "chkKayip")->click();
    EXPECT_EQ(satirlar(w)[1], QStringLiteral("C"));
    sec(w, 2);
    c<QCheckBox>(w, "chkKayip")->click();
    // A lost mark on a worn copy adds (K) after (Y), gives state 12 and disables the worn box.
    EXPECT_EQ(satirlar(w)[2], QStringLiteral("D(Y)(K)"));
    EXPECT_EQ(durumlar(w)[2], 12);
    EXPECT_FALSE(c<QCheckBox>(w, "chkYipranmis")->isEnabled());
    tus(w, Qt::Key_F10);

    // Adding A again brings back its stored row instead of inserting a new one, so the count stays
    // 4.
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kodlist where kitapId=?"), {id}).toInt(), 4) << "no new row";
    EXPECT_FALSE(tek(QStringLiteral("select silindi from kodlist where id=?"), {a}).toBool());
    EXPECT_FALSE(tek(QStringLiteral("select gecici from kodlist where id=?"), {a}).toBool());
    EXPECT_TRUE(tek(QStringLiteral("select yipranmis from kodlist where id=?"), {a}).toBool());
    EXPECT_FALSE(tek(QStringLiteral("select kayip from kodlist where id=?"), {cId}).toBool());
    EXPECT_TRUE(tek(QStringLiteral("select kayip from kodlist where id=?"), {d}).toBool());
    EXPECT_TRUE(tek(QStringLiteral("select yipranmis from kodlist where id=?"), {d}).toBool());

    // A removal that is cancelled leaves the copy live and unmarked.
    w->kno = id;
    w->kayityukle();
    sec(w, 0);
    c<QPushButton>(w, "btnCikar")->click();
    EXPECT_TRUE(tek(QStringLiteral("select gecici from kodlist where id=?"), {a}).toBool());
    tus(w, Qt::Key_F12);
    // F12 cancels the edit and clears the gecici mark, leaving the copy live.
    EXPECT_FALSE(tek(QStringLiteral("select gecici from kodlist where id=?"), {a}).toBool());
    EXPECT_FALSE(tek(QStringLiteral("select silindi from kodlist where id=?"), {a}).toBool());
}

TEST_F(FrmKitapKayitTest, RemovingOneOfTwoCopiesWithTheSameCodeRemovesOnlyThatOne) {
    UiKaydedici ui;
    const int id = kitapEkle(QStringLiteral("0000000000001"), QStringLiteral("İkiz"));
    const int x1 = kopyaEkle(id, QStringLiteral("X"));
    const int x2 = kopyaEkle(id, QStringLiteral("X"));
    frmKitapKayit* w = ac();
    w->kno = id;
    w->kayityukle();
    sec(w, 0);
    c<QPushButton>(w, "btnCikar")->click();
    // Only the chosen one of the two X rows leaves the list.
    EXPECT_EQ(satirlar(w), QStringList{"X"});
    tus(w, Qt::Key_F10);
    const int kalan =
        tek(QStringLiteral("select count(*) from kodlist where silindi=false and kitapId=?"), {id}).toInt();
    EXPECT_EQ(kalan, 1);
    // After the save exactly one X row is deleted; the test does not pin down which.
    EXPECT_NE(tek(QStringLiteral("select silindi from kodlist where id=?"), {x1}).toBool(),
              tek(QStringLiteral("select silindi from kodlist where id=?"), {x2}).toBool());
}

TEST_F(FrmKitapKayitTest, TitleWithAnApostropheAndTurkishLettersIsSavedAsTyped) {
    UiKaydedici ui;
    kitapEkle(QStringLiteral("0000000000050"), QStringLiteral("Dünya Öyküsü"));
    frmKitapKayit* w = ac();
    // The check box is enabled by hand before ticking it, so the title check runs on leaving the
    // box.
    c<QCheckBox>(w, "chkDenetle")->setEnabled(true);
    c<QCheckBox>(w, "chkDenetle")->click();
    tus(w, Qt::Key_F3);
    auto* adi = c<QPlainTextEdit>(w, "txtKitapAdi");
    const QString yazilan = QStringLiteral("Çalıkuşu'nun İzinde: Ğ, ş, ı & \"Ö\"");
    adi->setPlainText(yazilan);
    w->txtKitapAdi_LostFocus();
    EXPECT_EQ(adi->toPlainText(), yazilan) << "the check never rewrites the box";
    EXPECT_EQ(ui.count(), 0);

    c<QLineEdit>(w, "txtBarkod")->setText(QStringLiteral("51"));
    c<QComboBox>(w, "cmbYazar")->setEditText(QStringLiteral("Reşat Nuri O'Brien"));
    c<QLineEdit>(w, "txtSira")->setText(QStringLiteral("1"));
    tus(w, Qt::Key_F10);
    // The apostrophe, double quotes and & are stored as typed in both title and author.
    EXPECT_EQ(tek(QStringLiteral("select adi from kitap where barkod='0000000000051'")).toString(), yazilan);
    EXPECT_EQ(tek(QStringLiteral("select yazari from kitap where barkod='0000000000051'")).toString(),
              QStringLiteral("Reşat Nuri O'Brien"));

    // The same title in another letter case asks; No empties the box.
    tus(w, Qt::Key_F3);
    adi->setPlainText(QStringLiteral("dünya öyküsü"));
    ui.answerButton(Ui::No);
    w->txtKitapAdi_LostFocus();
    ASSERT_EQ(ui.count(), 1);
    EXPECT_TRUE(ui.last().text.startsWith(QStringLiteral("Girmiş olduğunuz Kitap Adı Zaten Kayıtlarda Mevcut")));
    EXPECT_TRUE(adi->toPlainText().isEmpty());
}

TEST_F(FrmKitapKayitTest, AFailedSaveChangesNothingAndSaysSo) {
    UiKaydedici ui;
    sayaclariKur(5, 0);
    const int id = kitapEkle(QStringLiteral("0000000000003"), QStringLiteral("Eski Ad"));
    const int a = kopyaEkle(id, QStringLiteral("A"));
    kopyaEkle(id, QStringLiteral("B"));
    {
        // The trigger is made on its own connection in a block, so that connection closes before
        // the window opens; every insert into kodlist then aborts.
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.database()->exec(QStringLiteral(
            "CREATE TRIGGER kopyaYok BEFORE INSERT ON kodlist BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    }
    frmKitapKayit* w = ac();
    // A new title: the copies cannot be written.
    tus(w, Qt::Key_F3);
    tus(w, Qt::Key_F6);
    c<QPlainTextEdit>(w, "txtKitapAdi")->setPlainText(QStringLiteral("Yeni"));
    c<QLineEdit>(w, "txtSira")->setText(QStringLiteral("1"));
    // A new title whose copy cannot be written gives KitapKaydet002 and keeps no title row either:
    // only the seeded one remains and the counter stays at 5.
    tus(w, Qt::Key_F10);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
    EXPECT_TRUE(ui.last().text.contains(QStringLiteral("KitapKaydet002")));
    EXPECT_TRUE(w->ekleniyor()) << "the window keeps what was typed";
    EXPECT_EQ(c<QPlainTextEdit>(w, "txtKitapAdi")->toPlainText(), QStringLiteral("Yeni"));
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kitap")).toInt(), 1);
    EXPECT_EQ(sayac(0), 5);
    // F12 leaves the adding so the stored title can be loaded.
    tus(w, Qt::Key_F12);

    // An edit that renames, removes A and adds C.
    w->kno = id;
    w->kayityukle();
    c<QPlainTextEdit>(w, "txtKitapAdi")->setPlainText(QStringLiteral("Yeni Ad"));
    sec(w, 0);
    c<QPushButton>(w, "btnCikar")->click();
    c<QLineEdit>(w, "txtSira")->setText(QStringLiteral("C"));
    tus(w, Qt::Key_F10);
    // The failing copy insert leaves the old name and A undeleted, with still only the two seeded
    // copies.
    EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
    EXPECT_EQ(tek(QStringLiteral("select adi from kitap where id=?"), {id}).toString(), QStringLiteral("Eski Ad"));
    EXPECT_FALSE(tek(QStringLiteral("select silindi from kodlist where id=?"), {a}).toBool());
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kodlist")).toInt(), 2);
    tus(w, Qt::Key_F12);
    // Cancelling after the failure clears the mark the removal put on A.
    EXPECT_FALSE(tek(QStringLiteral("select gecici from kodlist where id=?"), {a}).toBool());
}

// The page count takes the number at the start of what is typed; one its field cannot hold gives the save's
// error box and stores nothing, never a wrapped number.
TEST_F(FrmKitapKayitTest, PageCountBeyondItsFieldIsNotStored) {
    struct Durum {
        const char* yazilan;
        int saklanan; // -1: refused
    };
    // Worked cases: 1e30, 1e999 and -1e30 are refused; 999999 is stored; "12abc" keeps the 12 at
    // the start; an empty box stores 0.
    for (const Durum& d : {Durum{"1e30", -1}, Durum{"1e999", -1}, Durum{"-1e30", -1}, Durum{"999999", 999999},
                           Durum{"12abc", 12}, Durum{"", 0}}) {
        // Labels any failure in this pass with the typed text.
        SCOPED_TRACE(d.yazilan);
        UiKaydedici ui;
        // Tables are emptied each pass so the barcode 5 and the count checks start fresh.
        calistir(QStringLiteral("delete from kodlist"));
        calistir(QStringLiteral("delete from kitap"));
        frmKitapKayit* w = ac();
        tus(w, Qt::Key_F3);
        c<QLineEdit>(w, "txtBarkod")->setText(QStringLiteral("5"));
        c<QPlainTextEdit>(w, "txtKitapAdi")->setPlainText(QStringLiteral("Sayfalı"));
        c<QLineEdit>(w, "txtSira")->setText(QStringLiteral("1"));
        QTest::keyClicks(c<QLineEdit>(w, "txtSayfa"), QString::fromLatin1(d.yazilan));
        tus(w, Qt::Key_F10);
        if (d.saklanan < 0) {
            ASSERT_EQ(ui.count(), 1);
            EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
            EXPECT_TRUE(ui.last().text.contains(QStringLiteral("KitapKaydet002")));
            EXPECT_TRUE(w->ekleniyor()) << "the window keeps what was typed";
            EXPECT_EQ(tek(QStringLiteral("select count(*) from kitap")).toInt(), 0);
            const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
            // Saves a picture of the refusal only for 1e30 and only when the artifacts folder
            // variable is set.
            if (!klasor.isEmpty() && QLatin1String(d.yazilan) == QLatin1String("1e30")) {
                EXPECT_TRUE(w->grab().save(klasor + QStringLiteral("/frmKitapKayit_sayfa.png")));
            }
            // F12 cancels the refused add so the next pass's F3 starts a new one.
            tus(w, Qt::Key_F12);
        } else {
            EXPECT_EQ(ui.count(), 0);
            EXPECT_EQ(tek(QStringLiteral("select sayfa from kitap")).toInt(), d.saklanan);
        }
    }
}

TEST_F(FrmKitapKayitTest, QuickEntryOptionsAndLendingFlags) {
    UiKaydedici ui;
    frmKitapKayit* w = ac();
    // F7 ticks and stores the quick-entry options in the settings.ini section KitapHızlıGiris; the
    // two keys below read 1.
    tus(w, Qt::Key_F7);
    const QString ini = core::Installation::dataDir() + QStringLiteral("/settings.ini");
    EXPECT_EQ(core::iniOku(QStringLiteral("KitapHızlıGiris"), QStringLiteral("Sadece VIP Üye  işaretli olsun"), ini),
              QStringLiteral("1"));
    EXPECT_EQ(core::iniOku(QStringLiteral("KitapHızlıGiris"), QStringLiteral("Kaydet ve &Yeni kayıt aç"), ini),
              QStringLiteral("1"));
    w->close();
    // Closing and opening again shows all nine options come back ticked.
    w = ac();
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(c<QCheckBox>(w, QStringLiteral("chkHizli(%1)").arg(i).toUtf8().constData())->isChecked()) << i;

    // Save and new: the type and author are kept, the flags come from the options, the title goes to the basket.
    tus(w, Qt::Key_F3);
    c<QLineEdit>(w, "txtBarkod")->setText(QStringLiteral("9"));
    c<QPlainTextEdit>(w, "txtKitapAdi")->setPlainText(QStringLiteral("Hızlı"));
    c<QComboBox>(w, "cmbKitaptur")->setEditText(QStringLiteral("Roman"));
    tus(w, Qt::Key_F10);
    // With save-and-new the window stays adding after the save, keeping the type and ticking the
    // lending and VIP boxes from the options.
    EXPECT_TRUE(w->ekleniyor());
    EXPECT_EQ(c<QComboBox>(w, "cmbKitaptur")->currentText(), QStringLiteral("Roman"));
    EXPECT_TRUE(c<QCheckBox>(w, "chkSabit")->isChecked());
    EXPECT_TRUE(c<QCheckBox>(w, "chkFotokopi")->isChecked());
    // The saved title is marked for the basket and gets a single copy coded "1".
    EXPECT_TRUE(tek(QStringLiteral("select isaretli from kitap")).toBool());
    EXPECT_TRUE(c<QCheckBox>(w, "chkVip")->isChecked());
    EXPECT_EQ(tek(QStringLiteral("select kodnum from kodlist")).toString(), QStringLiteral("1"));

    c<QCheckBox>(w, "chkSabit")->click();
    // chkSabit and chkFotokopi are tied: unticking the first unticks both, ticking the second
    // ticks the first.
    EXPECT_FALSE(c<QCheckBox>(w, "chkFotokopi")->isChecked()) << "unticking Ödünç Verilemez unticks both";
    c<QCheckBox>(w, "chkFotokopi")->click();
    EXPECT_TRUE(c<QCheckBox>(w, "chkSabit")->isChecked());
    tus(w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(c<QCheckBox>(w, "chkHizli(0)")->isChecked());
    // After Ctrl+Y unticks chkHizli(0), F8 stores the options and the basket key then reads 0.
    tus(w, Qt::Key_F8);
    EXPECT_EQ(
        core::iniOku(QStringLiteral("KitapHızlıGiris"), QStringLiteral("Yeni Kaydı Toplu İşlem Sepetine Gönder"), ini),
        QStringLiteral("0"));
}

TEST_F(FrmKitapKayitTest, ClosingAsksWhileAddingAndShowsTheMainWindow) {
    UiKaydedici ui;
    core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new QWidget; });
    QWidget* ana = core::Pencereler::pencere(QStringLiteral("frmMain"));
    core::kullaniciYetki.fill(false);
    core::yoneticiMi = false;
    auto* w = core::Pencereler::pencere<frmKitapKayit>(QStringLiteral("frmKitapKayit"));
    // frmTip names the window to show on closing; it is cleared once the window closes.
    w->setProperty("frmTip", QStringLiteral("frmMain"));
    w->show();
    // Without the printing right Ek5 stays hidden.
    EXPECT_FALSE(eylem(w, "Ek5")->isVisible()) << "no printing right";
    tus(w, Qt::Key_F3);
    c<QPlainTextEdit>(w, "txtKitapAdi")->setPlainText(QStringLiteral("Yarım"));
    ui.answerButton(Ui::No);
    // Escape while adding asks first; No keeps the window and what was typed.
    tus(w, Qt::Key_Escape);
    ASSERT_EQ(ui.count(), 1);
    EXPECT_EQ(ui.last().title, QStringLiteral("Kitap Kayıt"));
    EXPECT_EQ(ui.last().icon, Ui::Icon::Question);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(c<QPlainTextEdit>(w, "txtKitapAdi")->toPlainText(), QStringLiteral("Yarım"));
    ui.answerButton(Ui::Yes);
    tus(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(ana->isVisible());
    EXPECT_TRUE(w->frmTip.isEmpty());
}

TEST_F(FrmKitapKayitTest, OpenedToEditOneTitleClosesAfterItsSave) {
    UiKaydedici ui;
    const int id = kitapEkle(QStringLiteral("0000000000008"), QStringLiteral("Liste"));
    kopyaEkle(id, QStringLiteral("1"));
    auto* w = core::Pencereler::pencere<frmKitapKayit>(QStringLiteral("frmKitapKayit"));
    // Set before show, so the window opens straight into editing this title.
    w->setProperty("kno", id);
    w->setProperty("kayitDuzenle", true);
    w->show();
    EXPECT_TRUE(w->duzenleniyor());
    // The record date stays hidden while editing.
    EXPECT_FALSE(c<QWidget>(w, "dtKayitTar")->isVisibleTo(w));
    c<QLineEdit>(w, "txtISBN")->setText(QStringLiteral("975-1"));
    tus(w, Qt::Key_F10);
    // A window opened for one title closes after its save, resetting kayitDuzenle and kno to 0.
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->kayitDuzenle);
    EXPECT_EQ(w->kno, 0);
    EXPECT_EQ(tek(QStringLiteral("select isbn from kitap where id=?"), {id}).toString(), QStringLiteral("975-1"));
}

TEST_F(FrmKitapKayitTest, CompletionListOffersStoredValuesUnderTheField) {
    UiKaydedici ui;
    const int id = kitapEkle(QStringLiteral("0000000000001"), QStringLiteral("Tutunamayanlar"));
    calistir(QStringLiteral("update kitap set turu='Roman' where id=?"), {id});
    frmKitapKayit* w = ac();
    tus(w, Qt::Key_F3);
    auto* liste = c<QListWidget>(w, "lstOtoList");
    c<QComboBox>(w, "cmbKitaptur")->setEditText(QStringLiteral("Ro"));
    // Completion is off by default, so typing shows no list.
    EXPECT_FALSE(liste->isVisible()) << "the option is off";
    c<QCheckBox>(w, "chkOtoTamamla")->click();
    // Matching ignores case: "ro" offers the stored "Roman", in a list as wide as the field under
    // it.
    c<QComboBox>(w, "cmbKitaptur")->setEditText(QStringLiteral("ro"));
    ASSERT_TRUE(liste->isVisible());
    EXPECT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->width(), c<QComboBox>(w, "cmbKitaptur")->width());
    c<QComboBox>(w, "cmbKitaptur")->setEditText(QStringLiteral("Şiir"));
    EXPECT_FALSE(liste->isVisible());
    c<QPlainTextEdit>(w, "txtKitapAdi")->setPlainText(QStringLiteral("tutu"));
    ASSERT_TRUE(liste->isVisible());
    liste->setFocus();
    liste->setCurrentRow(0);
    // Return on the list's row puts the whole stored title into the field and hides the list.
    tus(w, Qt::Key_Return);
    EXPECT_EQ(c<QPlainTextEdit>(w, "txtKitapAdi")->toPlainText(), QStringLiteral("Tutunamayanlar"));
    EXPECT_FALSE(liste->isVisible());
    c<QComboBox>(w, "cmbKitaptur")->setEditText(QString(60, u'x'));
    // The type field keeps at most 50 characters, so 60 typed give 50.
    EXPECT_EQ(c<QComboBox>(w, "cmbKitaptur")->currentText().size(), 50);
}

TEST_F(FrmKitapKayitTest, TheRecordFinderHandsATitleOverAndDeletesIt) {
    UiKaydedici ui;
    const int id = kitapEkle(QStringLiteral("0000000000042"), QStringLiteral("Bulunan"));
    kopyaEkle(id, QStringLiteral("1"));
    core::aramaPenceresiniKaydet();
    frmKitapKayit* w = ac();
    // Schedules the work for when the finder's loop has started; the finder is rejected afterwards
    // if still open, so the test never waits on it.
    const auto bulucudaYap = [](std::function<void(frmAra*)> is) {
        QTimer::singleShot(0, [is] {
            auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
            is(ara);
            if (ara->isVisible()) ara->done(QDialog::Rejected);
        });
    };
    bulucudaYap([](frmAra* ara) {
        // Opened from the record window by F5, the finder gets frmTip 1 and frmtipAlt 0.
        EXPECT_EQ(ara->frmTip, 1);
        EXPECT_EQ(ara->frmtipAlt, 0);
        ara->btnTamam_Click();
    });
    tus(w, Qt::Key_F5);
    EXPECT_TRUE(w->duzenleniyor());
    EXPECT_EQ(w->kno, id);
    EXPECT_EQ(c<QPlainTextEdit>(w, "txtKitapAdi")->toPlainText(), QStringLiteral("Bulunan"));
    // pean's "kod" shows the stored 0000000000042 in its reader form.
    EXPECT_EQ(c<QLabel>(w, "pean")->property("kod").toString(), QStringLiteral("0000000000420"));
    tus(w, Qt::Key_F5); // editing: F5 does nothing
    tus(w, Qt::Key_F12);

    bool tamamGorunur = true;
    bulucudaYap([&](frmAra* ara) {
        tamamGorunur = ara->btnTamam()->isVisibleTo(ara);
        ara->btnSil_Click();
    });
    ui.answerButton(Ui::Yes);
    // F9 opens the finder for deleting: Tamam is hidden, and btnSil with Yes marks the title
    // deleted and records the current user as silen.
    tus(w, Qt::Key_F9);
    EXPECT_FALSE(tamamGorunur);
    EXPECT_TRUE(tek(QStringLiteral("select silindi from kitap where id=?"), {id}).toBool());
    EXPECT_EQ(tek(QStringLiteral("select silen from kitap where id=?"), {id}).toString(), core::kullaniciGorunen);
    EXPECT_FALSE(w->duzenleniyor());
}

TEST_F(FrmKitapKayitTest, TabGoesThroughTheEntryBoxesInFillingOrderThenTheHelpers) {
    UiKaydedici ui;
    frmKitapKayit* w = ac();
    tus(w, Qt::Key_F3);
    // F3 puts the focus on the barcode box first.
    ASSERT_EQ(testdestek::kontrolAdi(QApplication::focusWidget()), QStringLiteral("txtBarkod"));
    EXPECT_EQ(
        testdestek::sekmeZinciri(),
        "txtBarkod txtKitapAdi txtISBN cmbYazar cmbKitaptur cmbYayinevi txtBasim txtSayfa txtDno txtAciklama "
        "cmbDolap txtSira "
        "btnBarkod chkBarkodKitap cmdOtoSira(0) chkOto chkIlkBosBarkod btnDNoVer cmdOtoSira(1) chkSabit "
        "chkFotokopi chkVip chkDenetle chkOtoTamamla chkHizli(0) chkHizli(1) chkHizli(2) chkHizli(3) chkHizli(4) "
        "chkHizli(5) chkHizli(6) chkHizli(7) chkHizli(8) cmdFotoBul btnResimSil lstSira btnCikar chkYipranmis "
        "txtSabit txtBsl txtAdet btnGonder")
        << "the add button waits for a copy code and the lost box for a stored title";
    // Enter moves along the same chain, the record date in its place while it shows.
    m_ayarlar.isaretler.insert(QStringLiteral("chkKayittar"), true);
    tus(w, Qt::Key_F12);
    tus(w, Qt::Key_F3);
    // Eleven Enter presses walk the same order, with dtKayitTar between txtDno and txtAciklama.
    EXPECT_EQ(testdestek::sekmeZinciri(11, Qt::Key_Return),
              "txtBarkod txtKitapAdi txtISBN cmbYazar cmbKitaptur cmbYayinevi txtBasim txtSayfa txtDno dtKayitTar "
              "txtAciklama");
    ekranGoruntusuKaydet(*w, QStringLiteral("frmKitapKayit_sira"));
}

TEST_F(FrmKitapKayitTest, ATitleTypedWithTabOnlyIsStoredWholeWithItsCopy) {
    UiKaydedici ui;
    frmKitapKayit* w = ac();
    tus(w, Qt::Key_F3);
    // Values in tab order: barcode, title, ISBN, author, type, publisher, basım, pages, demirbas,
    // description, cabinet and copy code.
    const char* const alanlar[] = {"123",           "Kuyucakli Yusuf",
                                   "9789750800000", "Sabahattin Ali",
                                   "Roman",         "YKY",
                                   "1937",          "240",
                                   "D-15",          "Bir kasaba romani",
                                   "R-4",           "1"};
    for (const char* alan : alanlar) {
        // Each value goes to whichever box has focus, so only the tab order decides where it
        // lands.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(alan));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(ui.count(), 0);
    tus(w, Qt::Key_F10);
    EXPECT_EQ(ui.count(), 0) << (ui.count() ? ui.last().text.toStdString() : std::string());

    const std::optional<katalog::KitapBilgisi> kitap =
        katalog::KitapKaydi::oku(tek(QStringLiteral("select id from kitap")).toInt());
    ASSERT_TRUE(kitap);
    EXPECT_EQ(kitap->barkod, QStringLiteral("0000000000123"));
    EXPECT_EQ(kitap->adi, QStringLiteral("Kuyucakli Yusuf"));
    EXPECT_EQ(kitap->isbn, QStringLiteral("9789750800000"));
    EXPECT_EQ(kitap->yazari, QStringLiteral("Sabahattin Ali"));
    EXPECT_EQ(kitap->turu, QStringLiteral("Roman"));
    EXPECT_EQ(kitap->yayinevi, QStringLiteral("YKY"));
    EXPECT_EQ(kitap->basim, QStringLiteral("1937"));
    EXPECT_EQ(kitap->sayfa.toInt(), 240);
    EXPECT_EQ(kitap->demirbas, QStringLiteral("D-15"));
    EXPECT_EQ(kitap->aciklama, QStringLiteral("Bir kasaba romani"));
    EXPECT_EQ(kitap->dolap, QStringLiteral("R-4"));
    EXPECT_EQ(sutun(QStringLiteral("select kodnum from kodlist")), (QVariantList{"1"}));
}

TEST_F(FrmKitapKayitTest, CaptionsAndCopyRowsShowTheMarksOfTurkishCapitalsWhole) {
    frmKitapKayit* w = ac();
    QLabel* ozet = nullptr;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Kitap İçeriği(Özet açıklama)")) ozet = l;
    ASSERT_NE(ozet, nullptr);
    // Checks that the rendered caption keeps the marks of Turkish capitals whole, first with its
    // own text and then with ÖÜİŞĞÇ.
    auto s = testdestek::harfleriDenetle(ozet->grab().toImage(), ozet->font(), ozet->text());
    EXPECT_TRUE(s.tam()) << s.aciklama();
    ozet->setText(QStringLiteral("ÖÜİŞĞÇ"));
    // Events are processed so the new text is laid out before the grab.
    QApplication::processEvents();
    s = testdestek::harfleriDenetle(ozet->grab().toImage(), ozet->font(), ozet->text());
    EXPECT_TRUE(s.tam()) << s.aciklama();

    // A row of the copy list, where the marks of lost and worn copies stand.
    auto* liste = c<QListWidget>(w, "lstSira");
    liste->addItem(QStringLiteral("ÖÜİŞĞÇ"));
    QApplication::processEvents();
    // Grabs only the row's rectangle from the list's viewport, where the copy marks are drawn.
    s = testdestek::harfleriDenetle(liste->viewport()->grab(liste->visualItemRect(liste->item(0))).toImage(),
                                    liste->font(), QStringLiteral("ÖÜİŞĞÇ"));
    EXPECT_TRUE(s.tam()) << s.aciklama();
}
