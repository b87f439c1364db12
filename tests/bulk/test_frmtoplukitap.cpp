// The bulk book update headless: adding by number with and without the reader option, the basket, the update
// of the ticked rows and its refusals, and a failing write.
#include "bulk/frmtoplukitap.h"
#include "toplutesti.h"
#include "widgets/islistesi.h"
#include "widgets/uyariseridi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using platform::Ui;
using namespace toplutest;

namespace {

// Fixture for the bulk book window; ac stores the window in w, and every helper reads w, so ac
// must run before yaz or sutun.
class FrmTopluKitap : public TopluTesti {
protected:
    frmTopluKitap* ac() {
        // The window is fetched by name from the window registry and shown, so checks on child
        // widgets such as "bar" and the saved picture see a visible window.
        w = core::Pencereler::pencere<frmTopluKitap>(QStringLiteral("frmTopluKitap"));
        w->show();
        return w;
    }
    // Fills the number box and runs the "liste" handler, the same path Enter takes; with an empty
    // box this path gives the warning checked at the end of the first test.
    void yaz(const QString& metin) {
        w->txtBarkod()->setText(metin);
        w->cmdBarBul_ButtonClick(QStringLiteral("liste"));
    }
    // Collects column s of every list row. Rows are numbered from 1, so with two rows r takes 1
    // and 2. In these tests column 2 holds the book numbers and column 9 the lending text.
    QStringList sutun(int s) const {
        QStringList l;
        for (int r = 1; r <= w->liste()->satirSayisi(); ++r)
            l << w->liste()->hucre(r, s);
        return l;
    }
    frmTopluKitap* w = nullptr;
};

} // namespace

TEST_F(FrmTopluKitap, AddingByTypedAndScannedNumbers) {
    kitap(QStringLiteral("0000000000123"), QStringLiteral("Kısa"));
    // Stored with sabit on; the list shows it as "Verilemez" in column 9, while the first book
    // shows "Verilebilir".
    kitap(QStringLiteral("0869000000123"), QStringLiteral("Taranan"), {{QStringLiteral("sabit"), true}});
    ac();
    // With the reader option on, the short "123" is still padded to thirteen digits. The
    // thirteen-character scan is expected as "0" plus its first twelve characters,
    // "0869000000123", which is the second book.
    w->chkBarkodKitap()->setChecked(true);
    yaz(QStringLiteral("123")); // typed short: the padded number
    yaz(QStringLiteral("8690000001234")); // an EAN-13 scan
    EXPECT_EQ(sutun(2), (QStringList{QStringLiteral("0000000000123"), QStringLiteral("0869000000123")}));
    EXPECT_EQ(sutun(9), (QStringList{QStringLiteral("Verilebilir"), QStringLiteral("Verilemez")}));
    // Each successful add empties the box, so the next number can be typed at once.
    EXPECT_TRUE(w->txtBarkod()->text().isEmpty());
    // A miss blinks the strip and leaves the normalised number in the box.
    yaz(QStringLiteral("77"));
    EXPECT_TRUE(w->lblUyari()->yanipSoniyor());
    EXPECT_EQ(w->txtBarkod()->text(), "0000000000077");
    // The finder's number is not changed by the reader option, and a second add takes the book out.
    QString numara = QStringLiteral("0000000000123");
    // With bulformu true the number is used as given, even though the reader option is still
    // ticked. "0000000000123" therefore matches the listed book, and the add removes it instead of
    // listing it twice.
    bool bulformu = true;
    w->listeyeekle(numara, bulformu);
    EXPECT_EQ(sutun(2), QStringList{QStringLiteral("0869000000123")});
    // The successful toggle also stops the blinking left by the miss on "77".
    EXPECT_FALSE(w->lblUyari()->yanipSoniyor());
    // Empty number.
    yaz(QString());
    // An empty box is refused with a warning box, not with a blink of the strip.
    EXPECT_EQ(ui->last().text, "Lütfen Kitap numarasını giriniz");
    EXPECT_EQ(ui->last().icon, Ui::Icon::Warning);
}

TEST_F(FrmTopluKitap, TheBasketTogglesListedBooksAndLeavesTheMarks) {
    for (int i = 1; i <= 3; ++i)
        kitap(QString::number(i).rightJustified(13, u'0'), QStringLiteral("Kitap Adı Uzun %1").arg(i),
              {{QStringLiteral("isaretli"), true}});
    ac();
    // Book 2 is listed before the basket load, so the load takes it out and adds books 1 and 3.
    yaz(QStringLiteral("0000000000002"));
    w->chkBarkodKitap()->setChecked(true); // basket numbers are taken as stored
    w->SepetYukle();
    EXPECT_EQ(sutun(2), (QStringList{QStringLiteral("0000000000001"), QStringLiteral("0000000000003")}));
    // The basket load leaves the marks in the database: all three books still carry isaretli.
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kitap where isaretli=true")).toInt(), 3);
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("bar"))->isEnabled());
}

TEST_F(FrmTopluKitap, TheUpdateWritesTheChosenFieldsOfTheTickedRows) {
    const int a = kitap(QStringLiteral("0000000000001"), QStringLiteral("Bir"),
                        {{QStringLiteral("turu"), QStringLiteral("Roman")}, {QStringLiteral("yazari"), QStringLiteral("Eski")}});
    const int b = kitap(QStringLiteral("0000000000002"), QStringLiteral("İki"), {{QStringLiteral("turu"), QStringLiteral("Şiir")}});
    ac();
    // The type box lists the two distinct stored types, "Roman" and "Şiir".
    EXPECT_EQ(w->kutu(QStringLiteral("cmbKitaptur"))->count(), 2);
    yaz(QStringLiteral("1"));
    yaz(QStringLiteral("2"));

    // Nothing chosen: the warning comes before any question.
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    // Only one box is shown: with no field chosen, the refusal comes before the Yes/No question,
    // so nothing is asked.
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().text, "Hiçbir değişiklik yapılmadı");

    // Only "Ödünç Verilemez" = "Evet" and a shelf of blanks, on the first (ticked) row only.
    w->liste()->isaretCevir(2);
    // Row 2 was unticked just above, so only row 1 is written. Index 1 of cmbOdunc is the "Evet"
    // choice, which is stored as sabit true.
    w->kutu(QStringLiteral("cmbOdunc"))->setCurrentIndex(1);
    // Three blanks are written as an empty string, not as NULL, as the checks on dolap below show.
    w->kutu(QStringLiteral("cmbDolap"))->setEditText(QStringLiteral("   "));
    // The author text is trimmed and stored as "Yeni Yazar".
    w->kutu(QStringLiteral("cmbYazar"))->setEditText(QStringLiteral("  Yeni Yazar "));
    ui->clear();
    // Queues Yes as the answer to the confirmation question the update asks.
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    // One box in all: the question. A successful update adds no further box.
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().text,
              "Yaptığınız değişiklikler listedeki tüm kitap kayıtlarına uygulanacak devam etmek istiyormusnuz?");
    const auto k = satirlar(QStringLiteral("select * from kitap order by id"));
    EXPECT_TRUE(k.at(0).value("sabit").toBool());
    EXPECT_EQ(k.at(0).value("dolap").toString(), "");
    EXPECT_FALSE(k.at(0).value("dolap").isNull());
    EXPECT_EQ(k.at(0).value("yazari").toString(), "Yeni Yazar");
    // No type was chosen, so row 1 keeps "Roman".
    EXPECT_EQ(k.at(0).value("turu").toString(), "Roman");
    // Row 2 was unticked, so none of its fields change: sabit stays false and dolap stays NULL.
    EXPECT_FALSE(k.at(1).value("sabit").toBool());
    EXPECT_TRUE(k.at(1).value("dolap").isNull());
    // The ticked row shows the new values and stays ticked; the other keeps its texts.
    EXPECT_EQ(w->liste()->hucre(1, 9), "Verilemez");
    EXPECT_EQ(w->liste()->hucre(1, 4), "Yeni Yazar");
    EXPECT_TRUE(w->liste()->isaretliMi(1));
    EXPECT_EQ(w->liste()->hucre(2, 9), "Verilebilir");
    // The rows keep their order and their record ids after the update.
    EXPECT_EQ(w->liste()->id(1), QString::number(a));
    EXPECT_EQ(w->liste()->id(2), QString::number(b));

    // No ticked row: the warning after the question; the choices stay.
    w->liste()->kaldir();
    ui->clear();
    ui->answerButton(Ui::Yes);
    // With every row unticked, the question comes first and the refusal follows it, the reverse of
    // the no-choice case.
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    EXPECT_EQ(ui->last().text, "Hiçbir değişiklik yapılmadı");
    // A refused update keeps the chosen fields. "atemizle" then resets each box to index 0 and
    // empties the editable texts.
    EXPECT_EQ(w->kutu(QStringLiteral("cmbOdunc"))->currentIndex(), 1);
    w->bar_ButtonClick(QStringLiteral("atemizle"));
    EXPECT_EQ(w->kutu(QStringLiteral("cmbOdunc"))->currentIndex(), 0);
    EXPECT_TRUE(w->kutu(QStringLiteral("cmbYazar"))->currentText().isEmpty());

    // An empty list.
    w->liste()->bosalt();
    ui->clear();
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    // bosalt empties the list, and the update is refused with a request to add records.
    EXPECT_EQ(ui->last().text, "Lütfen değişiklik yapmak istediğiniz kayıtları listeye ekleyiniz");
}

TEST_F(FrmTopluKitap, AFailingWriteChangesNoBookAndShowsTheErrorBoxOnly) {
    for (int i = 1; i <= 3; ++i)
        kitap(QString::number(i).rightJustified(13, u'0'), QStringLiteral("K%1").arg(i));
    ac();
    for (int i = 1; i <= 3; ++i)
        yaz(QString::number(i));
    // The last book of the list fails: the rows written before it are rolled back.
    {
        // A separate connection, living only in this block, installs a trigger that aborts every
        // update of the third book.
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.database()->exec(QStringLiteral("CREATE TRIGGER bozuk BEFORE UPDATE ON kitap WHEN OLD.barkod = "
                                           "'0000000000003' BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    }
    // Snapshot of the whole book table as text, compared after the failed update.
    const QString once = tabloMetni(QStringLiteral("kitap"));
    w->kutu(QStringLiteral("cmbVip"))->setCurrentIndex(1);
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    // The table text is unchanged, so neither book 1 nor book 2 kept the new vip value.
    EXPECT_EQ(tabloMetni(QStringLiteral("kitap")), once);
    // Two boxes: the question and the error. No completion box follows a failure.
    ASSERT_EQ(ui->count(), 2);
    EXPECT_EQ(ui->last().title, "Hata");
    // The error text carries the code TopluKitap002.
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("TopluKitap002")));
    // The list is not refreshed after the failure: row 1 still shows "Hayır" in column 10.
    EXPECT_EQ(w->liste()->hucre(1, 10), "Hayır");
}

TEST_F(FrmTopluKitap, KeysAndPicture) {
    kitap(QStringLiteral("0000000000001"), QStringLiteral("Öğrencinin İlk Şiirleri"),
          {{QStringLiteral("yazari"), QStringLiteral("Ümit Işık")}, {QStringLiteral("turu"), QStringLiteral("Şiir")},
           {QStringLiteral("dolap"), QStringLiteral("İ-3")}, {QStringLiteral("yayinevi"), QStringLiteral("Çınar")}});
    kitap(QStringLiteral("0000000000002"), QStringLiteral("Ünlü Gezginler"), {{QStringLiteral("vip"), true}});
    ac();
    w->txtBarkod()->setFocus();
    QTest::keyClicks(w->txtBarkod(), QStringLiteral("1"));
    // Return adds the typed number, like the list button; F5 below adds the box's number too.
    QTest::keyClick(w->txtBarkod(), Qt::Key_Return);
    w->txtBarkod()->setText(QStringLiteral("2"));
    QTest::keyClick(w->txtBarkod(), Qt::Key_F5);
    ASSERT_EQ(w->liste()->satirSayisi(), 2);
    // F12 clears every tick, and F11 ticks every row.
    QTest::keyClick(w->txtBarkod(), Qt::Key_F12);
    EXPECT_EQ(w->liste()->isaretliSayisi(), 0);
    QTest::keyClick(w->txtBarkod(), Qt::Key_F11);
    EXPECT_EQ(w->liste()->isaretliSayisi(), 2);
    w->liste()->isaretCevir(2);
    // F9 asks before clearing.
    ui->answerButton(Ui::No);
    // The question is answered No, so both rows stay.
    QTest::keyClick(w->txtBarkod(), Qt::Key_F9);
    EXPECT_EQ(ui->last().title, "Temizle");
    EXPECT_EQ(w->liste()->satirSayisi(), 2);
    // Saves a picture of the window under this name.
    resimKaydet(*w, QStringLiteral("frmTopluKitap"));
}
