// The bulk member update by list: adds with both number forms, class and basket loads, the update of the ticked
// rows with its completion box, and a failing write.
#include "bulk/frmtopluuye.h"
#include "bulk/uyedegisiklikalanlari.h"
#include "toplutesti.h"
#include "widgets/framebar.h"
#include "widgets/islistesi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using platform::Ui;
using namespace toplutest;

namespace {

class FrmTopluUye : public TopluTesti {
protected:
    frmTopluUye* ac() {
        w = core::Pencereler::pencere<frmTopluUye>(QStringLiteral("frmTopluUye"));
        w->sinifBeklemesiMs = 0;
        w->show();
        return w;
    }
    // Fills the member number box and runs the list handler, the same path Enter takes.
    void yaz(const QString& metin) {
        w->txtNumara()->setText(metin);
        w->cmdBarBul_ButtonClick(QStringLiteral("liste"));
    }
    QStringList numaralar() const {
        QStringList l;
        for (int r = 1; r <= w->liste()->satirSayisi(); ++r)
            l << w->liste()->hucre(r, 2);
        return l;
    }
    // Looks a box up by name in the field panel returned by alanlar.
    QComboBox* kutu(const char* ad) const { return w->alanlar()->kutu(QString::fromLatin1(ad)); }
    frmTopluUye* w = nullptr;
};

} // namespace

TEST_F(FrmTopluUye, AddsByEitherNumberFormAndToggles) {
    uye(QStringLiteral("122"), QStringLiteral("Ayşe"), QStringLiteral("5-A"),
        {{QStringLiteral("suresiz"), true}, {QStringLiteral("bayan"), true}, {QStringLiteral("aktif"), true}});
    uye(QStringLiteral("0200000000122"), QStringLiteral("Barış"), QStringLiteral("5-A"),
        {{QStringLiteral("bitis"), QDate(2025, 6, 30)}});
    uye(QStringLiteral("300"), QStringLiteral("Arşivli"), QStringLiteral("5-A"), {{QStringLiteral("arsiv"), true}});
    ac();
    w->chkBarkodUye()->setChecked(true);
    yaz(QStringLiteral("122"));            // the plain number still matches
    yaz(QStringLiteral("2000000001225")); // a scan: "0" and its first 12 characters
    yaz(QStringLiteral("300"));            // archived: not found
    // Only the two found members are listed, in the order they were added; "300" was refused.
    EXPECT_EQ(numaralar(), (QStringList{QStringLiteral("122"), QStringLiteral("0200000000122")}));
    EXPECT_EQ(w->liste()->hucre(1, 5), "Bayan");
    EXPECT_EQ(w->liste()->hucre(1, 7), "Süresiz Üye");
    EXPECT_EQ(w->liste()->hucre(2, 7), "30.06.2025");
    EXPECT_EQ(w->liste()->hucre(1, 10), "Aktif");
    // The unfound number stays in the box, while each successful add empties it.
    EXPECT_EQ(w->txtNumara()->text(), "300");
    // Adding "122" again removes the listed member and leaves the scanned one.
    yaz(QStringLiteral("122"));
    EXPECT_EQ(numaralar(), QStringList{QStringLiteral("0200000000122")});
    // A press on a name cell leaves the tick; on the "Seç" cell it flips.
    const QRect ad = w->liste()->visualRect(w->liste()->model()->index(0, 3));
    QTest::mouseClick(w->liste()->viewport(), Qt::LeftButton, {}, ad.center());
    EXPECT_TRUE(w->liste()->isaretliMi(1));
    const QRect sec = w->liste()->visualRect(w->liste()->model()->index(0, 1));
    QTest::mouseClick(w->liste()->viewport(), Qt::LeftButton, {}, sec.center());
    EXPECT_FALSE(w->liste()->isaretliMi(1));
}

TEST_F(FrmTopluUye, ClassAndBasketLoadsTakeListedMembersOut) {
    uye(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("6-B"), {{QStringLiteral("isaretli"), true}});
    uye(QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("6-b"));
    uye(QStringLiteral("3"), QStringLiteral("C"), QStringLiteral("7-A"), {{QStringLiteral("isaretli"), true}});
    ac();
    // Member 2 is listed first. The class load then matches "6-B" and "6-b" alike, as the count of
    // 2 in the question shows, so member 2 leaves the list and member 1 joins it.
    yaz(QStringLiteral("2"));
    w->tabEkle()->setCurrentIndex(1);
    w->sinifEkleKutusu()->setEditText(QStringLiteral("6-B"));
    // Yes answers the count question that the class load asks before loading.
    ui->answerButton(Ui::Yes);
    w->btnEkle()->click();
    EXPECT_EQ(ui->last().text, "Seçtiğiniz Sınıfta   2 adet üye mevcut.\r\nKayıtların listeye yüklenmesi "
                               "bilgisayarınızın hızına ve kayıt sayısına göre değişiklik gösterebilir\r\nDevam Etmek "
                               "istiyormusunuz?");
    EXPECT_EQ(numaralar(), QStringList{QStringLiteral("1")});
    // The basket holds members 1 and 3. Member 1 is already listed, so it leaves, and member 3 is
    // added.
    w->SepetYukle();
    EXPECT_EQ(numaralar(), QStringList{QStringLiteral("3")});
    // The info bar keeps the text of the last member added.
    EXPECT_EQ(w->cerceve()->lblInfoBar()->text(), "Listeye Ekleniyor, Lütfen bekleyiniz(3-C Yılmaz)");
}

TEST_F(FrmTopluUye, TheUpdateWritesTheTickedMembersThenSaysSo) {
    calistir(QStringLiteral("insert into uyeprofil (profil, silindi) values ('Öğretmen', false)"));
    const int profil = sonId(QStringLiteral("uyeprofil"));
    const int a = uye(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("5-A"), {{QStringLiteral("profilId"), profil}});
    const int b = uye(QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("5-A"), {{QStringLiteral("profilId"), profil}});
    ac();
    // Three entries in the permission box with one profile stored. Index 1 is the general-settings
    // choice, which is written as profilId 0 below.
    EXPECT_EQ(kutu("cmbYetkiGrb")->count(), 3);
    yaz(QStringLiteral("1"));
    yaz(QStringLiteral("2"));
    w->liste()->isaretCevir(2);
    // The class text is trimmed and stored as "6-A".
    w->alanlar()->cmbSinif()->setEditText(QStringLiteral(" 6-A "));
    kutu("cmbYetkiGrb")->setCurrentIndex(1); // "Genel Ayarları Kullan"
    kutu("cmbArsiv")->setCurrentIndex(1);
    w->alanlar()->cmbDtBitis()->setDate(QDate(2030, 1, 1)); // the date alone changes nothing
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    // Two boxes: the question and the completion box.
    ASSERT_EQ(ui->count(), 2);
    EXPECT_EQ(ui->last().text, "Değişiklikler Tamamlandı. Lütfen Listenizi Kontrol Ediniz");
    const auto u = satirlar(QStringLiteral("select * from uye order by id"));
    EXPECT_EQ(u.at(0).value("sinif").toString(), "6-A");
    EXPECT_EQ(u.at(0).value("profilId").toInt(), 0);
    EXPECT_TRUE(u.at(0).value("arsiv").toBool());
    // The end date set without the "Değişecek" choice is not written, so bitis stays NULL.
    EXPECT_TRUE(u.at(0).value("bitis").isNull());
    EXPECT_EQ(u.at(1).value("sinif").toString(), "5-A");
    EXPECT_EQ(u.at(1).value("profilId").toInt(), profil);
    // The archived member stays in the list and shows it.
    EXPECT_EQ(w->liste()->id(1), QString::number(a));
    // Column 11 shows the archive state. The newly archived member stays listed.
    EXPECT_EQ(w->liste()->hucre(1, 11), "Evet");
    EXPECT_EQ(w->liste()->hucre(1, 6), "6-A");
    EXPECT_EQ(w->liste()->id(2), QString::number(b));
    EXPECT_EQ(w->liste()->hucre(2, 11), "Hayır");

    // The end date with "Değişecek", and the refusals.
    w->bar_ButtonClick(QStringLiteral("atemizle"));
    // After "atemizle" the panel holds no assignments.
    EXPECT_TRUE(w->alanlar()->atamalar().isEmpty());
    kutu("cmbUyeBitis")->setCurrentIndex(1);
    w->alanlar()->cmbDtBitis()->setDate(QDate(2030, 1, 1));
    // kaldir unticks every row, so the next update is refused after its question.
    w->liste()->kaldir();
    ui->clear();
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    EXPECT_EQ(ui->last().text, "Hiçbir değişiklik yapılmadı");
    // Re-ticking row 2 alone means only member b gets the new end date.
    w->liste()->isaretCevir(2);
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    EXPECT_EQ(tek(QStringLiteral("select bitis from uye where id=?"), {b}).toDate(), QDate(2030, 1, 1));
}

TEST_F(FrmTopluUye, AFailingWriteLeavesTheMembersAndShowsNoCompletion) {
    uye(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("5-A"));
    ac();
    yaz(QStringLiteral("1"));
    // Called after the member is listed, so only the update meets it. The snapshot is taken after
    // it.
    bozuk(QStringLiteral("uye"));
    const QString once = tabloMetni(QStringLiteral("uye"));
    kutu("cmbVip")->setCurrentIndex(1);
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    EXPECT_EQ(tabloMetni(QStringLiteral("uye")), once);
    EXPECT_EQ(ui->last().title, "Hata");
    // A failed write shows the error and no completion box.
    EXPECT_FALSE(kutuMetinleri().contains(QStringLiteral("Değişiklikler Tamamlandı. Lütfen Listenizi Kontrol Ediniz")));
    resimKaydet(*w, QStringLiteral("frmTopluUye"));
}
