// The two bulk-delete windows: the marks 0, 1, 2 and Null through every way in and out (number, finder, class,
// basket, lend and return, removal, clearing), the password check, the delete with its copy sweep, and a failing
// write.
#include "bulk/toplusilpenceresi.h"
#include "core/ean13.h"
#include "core/gridgenislik.h"
#include "core/md5.h"
#include "support/pencereyeyaz.h"
#include "toplutesti.h"
#include "widgets/uyariseridi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWindow>

using platform::Ui;
using namespace toplutest;

namespace {

// Adds a live user row that holds the password's md5 hash and makes it the session user. The
// delete's password check runs against this row.
class TopluSil : public TopluTesti {
protected:
    void SetUp() override {
        TopluTesti::SetUp();
        calistir(QStringLiteral("insert into tbuser (adi, username, sifre, silindi) values ('Yönetici','admin',?,false)"),
                 {core::md5(QStringLiteral("gizli"))});
        // Replaces the id 1 set by TopluTesti::SetUp with the id of the row just added.
        core::kullaniciId = sonId(QStringLiteral("tbuser"));
    }
    // Gets a window by registered name, typed as T, and shows it.
    template <typename T> T* ac(const char* ad) {
        auto* w = core::Pencereler::pencere<T>(QString::fromLatin1(ad));
        w->show();
        return w;
    }
    static void yaz(toplu::TopluSilPenceresi* w, const QString& metin) {
        // Fills the number box and runs its "liste" action, the same as adding by number by hand.
        w->txtBarkod()->setText(metin);
        w->cmdBarBul_ButtonClick(QStringLiteral("liste"));
    }
    static int isaret(const QString& tablo, int id) {
        const QVariant v = tek(QStringLiteral("select silinecek from ") + tablo + QStringLiteral(" where id=?"), {id});
        // Maps a Null mark to -1, so tests can tell Null apart from 0, 1 and 2.
        return v.isNull() ? -1 : v.toInt();
    }
    // The "Bilgi" texts of the list, by the number in its second column.
    static QMap<QString, QString> liste(toplu::TopluSilPenceresi* w) {
        QMap<QString, QString> m;
        auto* model = w->gridUyeler()->model();
        // "Bilgi" is the second-to-last column, found from the column count, so the helper works
        // for both windows.
        const int bilgi = model->columnCount() - 2;
        for (int r = 0; r < model->rowCount(); ++r)
            m.insert(model->index(r, 1).data().toString(), model->index(r, bilgi).data().toString());
        return m;
    }
};

} // namespace

TEST_F(TopluSil, BookMarksThroughAddBasketLendReturnRemoveAndClear) {
    // a is on the shelf. b has a copy flagged as lent. c is in the basket with a Null mark. d is
    // in the basket with a copy on an open loan. Two live books share barcode 127.
    const int a = kitap(QStringLiteral("0000000000123"), QStringLiteral("Raftaki"));
    const int b = kitap(QStringLiteral("0000000000124"), QStringLiteral("Ödünçteki"));
    const int kb = kopya(b, QStringLiteral("1"), true);
    const int c = kitap(QStringLiteral("0000000000125"), QStringLiteral("Sepette eski"), {{QStringLiteral("isaretli"), true}});
    calistir(QStringLiteral("update kitap set silinecek=null where id=?"), {c});
    const int d = kitap(QStringLiteral("0000000000126"), QStringLiteral("Sepette ödünç"), {{QStringLiteral("isaretli"), true}});
    const int kd = kopya(d, QStringLiteral("1"), true);
    odunc(kd, 1);
    kitap(QStringLiteral("0000000000127"), QStringLiteral("İkiz 1"));
    kitap(QStringLiteral("0000000000127"), QStringLiteral("İkiz 2"));
    auto* w = ac<frmTopluKitapSil>("frmTopluKitapSil");
    EXPECT_FALSE(w->chkBarkod()->isChecked());

    // Short numbers are matched against the 13-digit barcodes; the twin refusal below leaves the
    // padded form in the box.
    yaz(w, QStringLiteral("123"));
    yaz(w, QStringLiteral("124"));
    EXPECT_EQ(isaret(QStringLiteral("kitap"), a), 1);
    // b gets 2 because its copy is flagged as lent.
    EXPECT_EQ(isaret(QStringLiteral("kitap"), b), 2);
    EXPECT_EQ(liste(w).value(QStringLiteral("0000000000124")), "Kitap Ödünç Verilmiş, Silinemez");
    EXPECT_EQ(liste(w).value(QStringLiteral("0000000000123")), "Silinecek");
    // A successful add empties the box; the twin refusal below keeps the text.
    EXPECT_TRUE(w->txtBarkod()->text().isEmpty());
    // Back on the shelf, another add gives 1.
    calistir(QStringLiteral("update kodlist set odunc=false where id=?"), {kb});
    yaz(w, QStringLiteral("124"));
    // Adding again recomputes the mark from the copies, so 2 becomes 1 once the lent flag is
    // cleared.
    EXPECT_EQ(isaret(QStringLiteral("kitap"), b), 1);
    // Two live books share the number: the warning, nothing marked.
    yaz(w, QStringLiteral("127"));
    EXPECT_EQ(ui->last().text,
              "Birden fazla kayıt bulundu. Barkod numaralarını kontrol ediniz veya Kitap Bul ekranından seçiniz");
    EXPECT_EQ(w->txtBarkod()->text(), "0000000000127");
    yaz(w, QStringLiteral("999"));
    // An unknown number shows no box; the warning strip blinks instead.
    EXPECT_TRUE(w->lblUyari()->yanipSoniyor());
    // The basket: the Null mark becomes 1, an open loan 2.
    w->SepetYukle();
    EXPECT_EQ(isaret(QStringLiteral("kitap"), c), 1);
    EXPECT_EQ(isaret(QStringLiteral("kitap"), d), 2);
    // The list holds a, b, c and d. b was added twice and shows once, and the twins and 999 were
    // never listed.
    EXPECT_EQ(liste(w).size(), 4);
    // The finder's id (also above 32767 on a big library) marks without a lookup.
    calistir(QStringLiteral("insert into kitap (id, barkod, adi) values (40000, '0000000040000', 'Büyük')"));
    QString numara = QStringLiteral("0000000040000");
    qint32 id = 40000;
    // listeyeekle takes non-const references, hence the named locals.
    w->listeyeekle(numara, id);
    EXPECT_EQ(isaret(QStringLiteral("kitap"), 40000), 1);
    // Removing the current row, then clearing (Null too).
    w->gridUyeler()->setCurrentIndex(w->gridUyeler()->model()->index(0, 1));
    // The id is read from hidden column 0 before the removal changes the model.
    const int ilk = w->gridUyeler()->model()->index(0, 0).data().toInt();
    w->btnCikar_Click();
    // Removing a row sets its mark back to 0.
    EXPECT_EQ(isaret(QStringLiteral("kitap"), ilk), 0);
    // The count below treats Null as nonzero, so this Null mark must also be cleared by
    // "ltemizle".
    calistir(QStringLiteral("update kitap set silinecek=null where id=?"), {a});
    w->bar_ButtonClick(QStringLiteral("ltemizle"));
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kitap where silinecek<>0 or silinecek is null")).toInt(), 0);
    EXPECT_EQ(w->gridUyeler()->model()->rowCount(), 0);
}

TEST_F(TopluSil, BookDeleteAsksThePasswordThenDeletesWhatMayGoWithItsCopies) {
    // a is marked with a free copy. b is marked, with copy 1 lent and copy 2 free. eski was
    // already deleted and has one free copy and one lent copy.
    const int a = kitap(QStringLiteral("0000000000001"), QStringLiteral("Gidecek"), {{QStringLiteral("silinecek"), 1}});
    const int ka = kopya(a, QStringLiteral("1"));
    const int b = kitap(QStringLiteral("0000000000002"), QStringLiteral("Ödünçte"), {{QStringLiteral("silinecek"), 1}});
    kopya(b, QStringLiteral("1"), true);
    const int kb2 = kopya(b, QStringLiteral("2"));
    const int eski = kitap(QStringLiteral("0000000000003"), QStringLiteral("Önceden silinmiş"), {{QStringLiteral("silindi"), true}});
    const int keski = kopya(eski, QStringLiteral("1"));
    const int keskiOdunc = kopya(eski, QStringLiteral("2"), true);
    auto* w = ac<frmTopluKitapSil>("frmTopluKitapSil");

    // Wrong, cancelled, and right but No: nothing changes.
    const QString once = tabloMetni(QStringLiteral("kitap")) + tabloMetni(QStringLiteral("kodlist"));
    ui->answerText(QStringLiteral("yanlis"));
    w->bar_ButtonClick(QStringLiteral("sil"));
    EXPECT_EQ(ui->last().text, "Hatalı şifre. Lütfen program giriş yaptığınız şifreyi giriniz");
    // Cancelling the password box gives the same refusal as a wrong password.
    ui->answerCancel();
    w->bar_ButtonClick(QStringLiteral("sil"));
    EXPECT_EQ(ui->last().text, "Hatalı şifre. Lütfen program giriş yaptığınız şifreyi giriniz");
    // A password with spaces around it is accepted, since the question follows. Answering No then
    // writes nothing.
    ui->answerText(QStringLiteral(" gizli ")).answerButton(Ui::No);
    w->bar_ButtonClick(QStringLiteral("sil"));
    EXPECT_EQ(ui->last().text, "Listede seçilen kitapların tümü silinecek. Devam Etmek İstiyormusunuz?");
    EXPECT_EQ(tabloMetni(QStringLiteral("kitap")) + tabloMetni(QStringLiteral("kodlist")), once);
    const auto sifre = ui->requests(Ui::Kind::Input);
    ASSERT_FALSE(sifre.isEmpty());
    EXPECT_EQ(sifre.first().title, "Şifre Doğrulama");

    // After the clear only this click counts: the password box and the question, with no success
    // message after them.
    ui->clear();
    ui->answerText(QStringLiteral("gizli")).answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("sil"));
    EXPECT_EQ(ui->count(), 2) << "no message follows";
    auto satir = [](const QString& tablo, int id) {
        return satirlar(QStringLiteral("select * from ") + tablo + QStringLiteral(" where id=?"), {id}).value(0);
    };
    EXPECT_TRUE(satir(QStringLiteral("kitap"), a).value("silindi").toBool());
    // The deleter is the session's display name from TopluTesti::SetUp; the date comes from the
    // fixed clock.
    EXPECT_EQ(satir(QStringLiteral("kitap"), a).value("silen").toString(), "Yönetici (admin)");
    EXPECT_EQ(satir(QStringLiteral("kitap"), a).value("silinme").toDate(), QDate(2024, 3, 15));
    EXPECT_TRUE(satir(QStringLiteral("kodlist"), ka).value("silindi").toBool());
    // b stays although its mark is 1, because its lent copy is checked at delete time. Its free
    // copy kb2 stays with it.
    EXPECT_FALSE(satir(QStringLiteral("kitap"), b).value("silindi").toBool());
    EXPECT_FALSE(satir(QStringLiteral("kodlist"), kb2).value("silindi").toBool());
    EXPECT_TRUE(satir(QStringLiteral("kodlist"), keski).value("silindi").toBool()) << "the sweep of earlier deletes";
    EXPECT_FALSE(satir(QStringLiteral("kodlist"), keskiOdunc).value("silindi").toBool());
    // b is the one row left in the list.
    EXPECT_EQ(w->gridUyeler()->model()->rowCount(), 1);
}

TEST_F(TopluSil, AFailingDeleteLeavesEveryTableAsItWas) {
    const int a = kitap(QStringLiteral("0000000000001"), QStringLiteral("Gidecek"), {{QStringLiteral("silinecek"), 1}});
    // a would go with its copy. Members u and u2 are marked, and u2 also has an open loan.
    kopya(a, QStringLiteral("1"));
    const int u = uye(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("5-A"), {{QStringLiteral("silinecek"), 1}});
    const int u2 = uye(QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("5-A"), {{QStringLiteral("silinecek"), 1}});
    const int k = kopya(kitap(QStringLiteral("0000000000002"), QStringLiteral("Ödünçte")), QStringLiteral("1"), true);
    odunc(k, u2);
    // Updates of kodlist abort. The trigger below also aborts any update of uye.silinecek, so each
    // window has a write that fails.
    bozuk(QStringLiteral("kodlist"));
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.database()->exec(QStringLiteral("CREATE TRIGGER bozuk_uye2 BEFORE UPDATE OF silinecek ON uye BEGIN SELECT "
                                           "RAISE(ABORT, 'kilitli'); END"));
    }
    // u only provides a marked row and is not read again.
    Q_UNUSED(u);
    const QString once =
        tabloMetni(QStringLiteral("kitap")) + tabloMetni(QStringLiteral("kodlist")) + tabloMetni(QStringLiteral("uye"));
    // Both windows run the same steps. Three boxes are expected: the password, the question and
    // the error. reject() closes each window before the next one opens.
    for (const char* ad : {"frmTopluKitapSil", "frmTopluUyeSil"}) {
        auto* w = ac<toplu::TopluSilPenceresi>(ad);
        ui->clear();
        ui->answerText(QStringLiteral("gizli")).answerButton(Ui::Yes);
        w->bar_ButtonClick(QStringLiteral("sil"));
        ASSERT_EQ(ui->count(), 3) << ad;
        EXPECT_EQ(ui->last().title, "Hata") << ad;
        w->reject();
    }
    // All three tables match the snapshot, so each failing delete left no partial change.
    EXPECT_EQ(tabloMetni(QStringLiteral("kitap")) + tabloMetni(QStringLiteral("kodlist")) +
                  tabloMetni(QStringLiteral("uye")),
              once);
}

TEST_F(TopluSil, MemberMarksByNumberClassAndBasketAndTheDelete) {
    // a is live as 123 and has a deleted twin with the same number. b is live and holds a lent
    // copy. c is archived. d is archived and in the basket, in another class.
    const int a = uye(QStringLiteral("123"), QStringLiteral("Ayşe"), QStringLiteral("5-A"));
    uye(QStringLiteral("123"), QStringLiteral("Silinmiş"), QStringLiteral("5-A"), {{QStringLiteral("silindi"), true}});
    const int b = uye(QStringLiteral("124"), QStringLiteral("Borçlu"), QStringLiteral("5-A"));
    const int c = uye(QStringLiteral("125"), QStringLiteral("Arşivli"), QStringLiteral("5-A"), {{QStringLiteral("arsiv"), true}});
    const int d = uye(QStringLiteral("126"), QStringLiteral("Sepette arşiv"), QStringLiteral("6-A"),
                      {{QStringLiteral("arsiv"), true}, {QStringLiteral("isaretli"), true}});
    const int k = kopya(kitap(QStringLiteral("0000000000001"), QStringLiteral("K")), QStringLiteral("1"), true);
    odunc(k, b);
    auto* w = ac<frmTopluUyeSil>("frmTopluUyeSil");
    // The window opens on the number tab.
    EXPECT_EQ(w->tabEkle()->currentIndex(), 0);

    yaz(w, QStringLiteral("00123")); // the numeric form; the deleted twin does not count
    EXPECT_EQ(isaret(QStringLiteral("uye"), a), 1);
    // The reader option turns a scan back into the number first.
    w->chkBarkod()->setChecked(true);
    const int e = uye(QStringLiteral("2000000122"), QStringLiteral("Taranan"), QStringLiteral("7-A"));
    QString taranan = QStringLiteral("2000000122");
    // ean13Tamamla takes a non-const reference, hence the local. With the option on, the full code
    // is turned back into e's number.
    yaz(w, core::ean13Tamamla(taranan));
    EXPECT_EQ(isaret(QStringLiteral("uye"), e), 1);
    w->chkBarkod()->setChecked(false);

    // The class: live, non-archived members; the lent one gets 2.
    w->tabEkle()->setCurrentIndex(1);
    QString bos;
    qint32 id = a;
    w->listeyeekle(bos, id); // the finder on the class tab with no class chosen
    EXPECT_EQ(ui->last().text, "Lütfen sınıf seçiniz");
    // The lower-case class still matches 5-A: b gets 2 because of its loan, and the archived c
    // stays 0.
    w->cmbSinif()->setEditText(QStringLiteral("5-a"));
    w->cmdBarBul_ButtonClick(QStringLiteral("liste"));
    EXPECT_EQ(isaret(QStringLiteral("uye"), b), 2);
    EXPECT_EQ(isaret(QStringLiteral("uye"), c), 0);
    EXPECT_EQ(liste(w).value(QStringLiteral("124")), "Üyede ödünç Kitap Mevcut Silinemez");
    // The basket takes archived members too.
    w->SepetYukle();
    EXPECT_EQ(isaret(QStringLiteral("uye"), d), 1);

    // The delete: the lent member stays with 2; the others go.
    calistir(QStringLiteral("update uye set silinecek=1 where id=?"), {b});
    ui->answerText(QStringLiteral("gizli")).answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("sil"));
    EXPECT_EQ(ui->last().text, "Listede seçilen üyelerin tümü silinecek. Devam Etmek İstiyormusunuz?");
    // Four deleted rows: the earlier twin, a, e and d. The archived c was never marked and stays.
    EXPECT_EQ(tek(QStringLiteral("select count(*) from uye where silindi=true")).toInt(), 4);
    EXPECT_FALSE(tek(QStringLiteral("select silindi from uye where id=?"), {b}).toBool());
    EXPECT_EQ(isaret(QStringLiteral("uye"), b), 2);
    // Only b stays listed, still with mark 2.
    EXPECT_EQ(liste(w).keys(), QStringList{QStringLiteral("124")});
    resimKaydet(*w, QStringLiteral("frmTopluUyeSil"));
}

// With the reader option a typed number still finds its own member and never the one whose number it starts with,
// and a scanned 13-digit code finds the member it was printed for, never the member its whole number names.
TEST_F(TopluSil, TheReaderOptionStillFindsTheNumberAsTyped) {
    const int on2 = uye(QStringLiteral("12"), QStringLiteral("On İki"), QStringLiteral("5-A"));
    const int yuz23 = uye(QStringLiteral("123"), QStringLiteral("Yüz Yirmi Üç"), QStringLiteral("5-A"));
    auto* w = ac<frmTopluUyeSil>("frmTopluUyeSil");
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->chkBarkod()->setChecked(true);
    w->txtBarkod()->setFocus();
    // Types the text through the window and presses Return, as a reader would.
    const auto okut = [&](const QString& metin) {
        testdestek::pencereyeYaz(w->windowHandle(), metin);
        QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    };

    // Typed "123" finds member 123 and not member 12, whose number it starts with.
    okut(QStringLiteral("123"));
    EXPECT_EQ(isaret(QStringLiteral("uye"), yuz23), 1);
    EXPECT_EQ(isaret(QStringLiteral("uye"), on2), 0);
    EXPECT_EQ(liste(w).keys(), QStringList{QStringLiteral("123")});
    okut(QStringLiteral("12"));
    EXPECT_EQ(isaret(QStringLiteral("uye"), on2), 1);

    // A scanned code is read back to its member, never taken as the whole number its digits give: the card of
    // member 12 reads 123 as a whole number.
    calistir(QStringLiteral("update uye set silinecek=0"));
    okut(QStringLiteral("0000000000123"));
    EXPECT_EQ(isaret(QStringLiteral("uye"), on2), 1);
    EXPECT_EQ(isaret(QStringLiteral("uye"), yuz23), 0);
    EXPECT_EQ(liste(w).keys(), QStringList{QStringLiteral("12")});
    // Nothing in this part shows a box.
    EXPECT_EQ(ui->count(), 0);
    calistir(QStringLiteral("update uye set silinecek=0"));
    QString numara = QStringLiteral("123");
    // Builds the full code of member 123's number.
    const QString kod = core::ean13Tamamla(numara);
    okut(kod);
    EXPECT_EQ(isaret(QStringLiteral("uye"), yuz23), 1);
    EXPECT_EQ(isaret(QStringLiteral("uye"), on2), 0);
    // A member whose number is the whole number of the code stays out of it too.
    calistir(QStringLiteral("update uye set silinecek=0"));
    // This member's number is the code read as a whole number, leading zeros dropped by
    // toLongLong.
    const int kodNumarali = uye(QString::number(kod.toLongLong()), QStringLiteral("Kod"), QStringLiteral("5-A"));
    okut(kod);
    EXPECT_EQ(isaret(QStringLiteral("uye"), yuz23), 1);
    EXPECT_EQ(isaret(QStringLiteral("uye"), kodNumarali), 0);
    EXPECT_EQ(ui->count(), 0);

    // Without the option only the number as typed counts, its whole number included.
    calistir(QStringLiteral("update uye set silinecek=0"));
    w->chkBarkod()->setChecked(false);
    w->txtBarkod()->setFocus();
    okut(kod);
    // With the option off, the code is taken as a number and finds kodNumarali.
    EXPECT_EQ(isaret(QStringLiteral("uye"), kodNumarali), 1);
    EXPECT_EQ(isaret(QStringLiteral("uye"), yuz23), 0);
    // Two live members that a typed number finds: nothing is listed.
    calistir(QStringLiteral("update uye set silinecek=0"));
    // "055" and "55" give the same whole number, so typing "055" finds both live members and is
    // refused.
    const int a = uye(QStringLiteral("055"), QStringLiteral("Sıfırlı"), QStringLiteral("5-A"));
    const int b = uye(QStringLiteral("55"), QStringLiteral("Sıfırsız"), QStringLiteral("5-A"));
    okut(QStringLiteral("055"));
    EXPECT_EQ(ui->last().text, "Birden fazla kayıt bulundu. Üye numaralarını kontrol ediniz veya Üye Bul ekranından "
                               "seçiniz");
    EXPECT_EQ(isaret(QStringLiteral("uye"), a), 0);
    EXPECT_EQ(isaret(QStringLiteral("uye"), b), 0);
}

TEST_F(TopluSil, ADeletedUserRowWithTheRightPasswordIsRefused) {
    const int a = uye(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("5-A"), {{QStringLiteral("silinecek"), 1}});
    // The user row now has silindi set, so the right password is refused and the member is not
    // deleted.
    calistir(QStringLiteral("update tbuser set silindi=true"));
    auto* w = ac<frmTopluUyeSil>("frmTopluUyeSil");
    ui->answerText(QStringLiteral("gizli")).answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("sil"));
    EXPECT_EQ(ui->last().text, "Hatalı şifre. Lütfen program giriş yaptığınız şifreyi giriniz");
    EXPECT_FALSE(tek(QStringLiteral("select silindi from uye where id=?"), {a}).toBool());
}

TEST_F(TopluSil, ColumnWidthsAreKeptUnderTheirCaptions) {
    kitap(QStringLiteral("0000000000001"), QStringLiteral("Öğrenci Şiirleri"),
          {{QStringLiteral("silinecek"), 1}, {QStringLiteral("yazari"), QStringLiteral("İlhan Ünlü")}});
    // A stored width of 0 for "Yazarı" opens at 1500 / 15 = 100 pixels. Stored widths use 15 units
    // per pixel, as the 300-pixel resize below reads back as 4500.
    core::genislikYaz(QStringLiteral("KitapSilGridWith"), QStringLiteral("Yazarı"), 0);
    auto* w = ac<frmTopluKitapSil>("frmTopluKitapSil");
    EXPECT_EQ(w->gridUyeler()->columnWidth(3), 1500 / 15) << "a width of 0 gives the default";
    // Columns 0 and 7 are hidden.
    EXPECT_TRUE(w->gridUyeler()->isColumnHidden(0));
    EXPECT_TRUE(w->gridUyeler()->isColumnHidden(7));
    EXPECT_EQ(w->gridUyeler()->model()->headerData(2, Qt::Horizontal).toString(), "Kitap Adı");
    w->gridUyeler()->horizontalHeader()->resizeSection(2, 300);
    // Resizing saves the width at once under the column's caption: 300 × 15 = 4500.
    EXPECT_EQ(core::genislikOku(QStringLiteral("KitapSilGridWith"), QStringLiteral("Kitap Adı"), 0), 4500);
    resimKaydet(*w, QStringLiteral("frmTopluKitapSil"));
    w->reject();
    // The reopened window reads the saved width back to 300 pixels.
    w = ac<frmTopluKitapSil>("frmTopluKitapSil");
    EXPECT_EQ(w->gridUyeler()->columnWidth(2), 300);
}

#include "circulation/oduncislemleri.h"

TEST_F(TopluSil, LendingAndTakingBackMoveTheListedMarks) {
    // The same book and member are listed in both windows with mark 1; the book window is closed
    // before the member window opens.
    const int k = kitap(QStringLiteral("0000000000001"), QStringLiteral("K"));
    const int kopyaId = kopya(k, QStringLiteral("1"));
    const int u = uye(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("5-A"));
    auto* kw = ac<frmTopluKitapSil>("frmTopluKitapSil");
    yaz(kw, QStringLiteral("1"));
    kw->reject();
    auto* uw = ac<frmTopluUyeSil>("frmTopluUyeSil");
    yaz(uw, QStringLiteral("1"));
    EXPECT_EQ(isaret(QStringLiteral("kitap"), k), 1);
    EXPECT_EQ(isaret(QStringLiteral("uye"), u), 1);

    // Lending and return run through their own connection, apart from the windows.
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    dolasim::oduncVer(cn, {u, {kopyaId}, QDate(2024, 3, 15), QDate(2024, 3, 30), QStringLiteral("admin")});
    // Lending moves both listed marks from 1 to 2.
    EXPECT_EQ(isaret(QStringLiteral("kitap"), k), 2);
    EXPECT_EQ(isaret(QStringLiteral("uye"), u), 2);
    // grid() reloads the list so its text shows the loan.
    uw->grid();
    EXPECT_EQ(liste(uw).value(QStringLiteral("1")), "Üyede ödünç Kitap Mevcut Silinemez");
    // The delete now leaves both.
    ui->answerText(QStringLiteral("gizli")).answerButton(Ui::Yes);
    uw->bar_ButtonClick(QStringLiteral("sil"));
    EXPECT_FALSE(tek(QStringLiteral("select silindi from uye where id=?"), {u}).toBool());

    // The loan just made has the highest id.
    const int oduncId = tek(QStringLiteral("select max(id) from odunc")).toInt();
    dolasim::geriAl(cn, {kopyaId, oduncId, u, 0.0, QStringLiteral("admin")});
    // Taking the book back sets both marks back to 1.
    EXPECT_EQ(isaret(QStringLiteral("kitap"), k), 1);
    EXPECT_EQ(isaret(QStringLiteral("uye"), u), 1);
    // A Null mark is left alone by the desk and by a listed member's lend.
    calistir(QStringLiteral("update uye set silinecek=null where id=?"), {u});
    dolasim::oduncVer(cn, {u, {kopyaId}, QDate(2024, 3, 15), QDate(2024, 3, 30), QStringLiteral("admin")});
    // The member's Null mark stays Null after a lend: -1 from isaret().
    EXPECT_EQ(isaret(QStringLiteral("uye"), u), -1);
}
