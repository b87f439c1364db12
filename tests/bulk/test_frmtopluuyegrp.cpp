// The bulk member update by class: its refusals, the question, the count box after the write, letter case,
// archived members, and a failing write.
#include "bulk/frmtopluuyegrp.h"
#include "bulk/uyedegisiklikalanlari.h"
#include "toplutesti.h"

#include <QComboBox>
#include <QDateEdit>

using platform::Ui;
using namespace toplutest;

namespace {

// Fixture for the class-wide member update window; w holds the window that ac() opened.
class FrmTopluUyeGrp : public TopluTesti {
protected:
    // Gets the window by its registered name, shows it and stores it in w. Call this before
    // kutu(), which dereferences w.
    frmTopluUyeGrp* ac() {
        w = core::Pencereler::pencere<frmTopluUyeGrp>(QStringLiteral("frmTopluUyeGrp"));
        w->show();
        return w;
    }
    // Looks up a field box by object name inside the window's field panel.
    QComboBox* kutu(const char* ad) const { return w->alanlar()->kutu(QString::fromLatin1(ad)); }
    frmTopluUyeGrp* w = nullptr;
};

} // namespace

// Members 1 and 2 are live in 5-A and 5-a (the same class in different case). Member 3 is archived
// and member 4 is deleted, both in 5-A. Member 5 is archived in 7-C. Only ids 1 and 2 should move.
TEST_F(FrmTopluUyeGrp, MovesTheLiveMembersOfAClassAndCountsAfterTheWrite) {
    uye(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("5-A"));
    uye(QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("5-a"));
    uye(QStringLiteral("3"), QStringLiteral("C"), QStringLiteral("5-A"), {{QStringLiteral("arsiv"), true}});
    uye(QStringLiteral("4"), QStringLiteral("D"), QStringLiteral("5-A"), {{QStringLiteral("silindi"), true}});
    uye(QStringLiteral("5"), QStringLiteral("E"), QStringLiteral("7-C"), {{QStringLiteral("arsiv"), true}});
    ac();
    EXPECT_EQ(w->cmbSinif()->findText(QStringLiteral("7-C")), -1) << "archived members' classes are not listed";

    // The first click has no class and gets an information box. The second has a class but no
    // field chosen and gets a second refusal.
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    EXPECT_EQ(ui->last().text, "Lütfen değişiklik yapacağınız sınıf veya grubu giriniz veya listeden seçiniz");
    EXPECT_EQ(ui->last().icon, Ui::Icon::Information);
    // Lower case is enough to pick 5-A; row 2, stored as 5-a, moves too.
    w->cmbSinif()->setEditText(QStringLiteral("5-a"));
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    EXPECT_EQ(ui->last().text, "Lütfen değişiklik yapacağınız alanlardan en az birini giriniz");

    // Sets a new class and index 1 of cmbArsiv. ui->clear() leaves only this click's boxes to
    // count: the question, then the count.
    w->alanlar()->cmbSinif()->setEditText(QStringLiteral("6-A"));
    kutu("cmbArsiv")->setCurrentIndex(1);
    ui->clear();
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    ASSERT_EQ(ui->count(), 2);
    EXPECT_EQ(ui->requests().at(0).text,
              "Yaptığınız değişiklikler  seçtiğiniz Grup/Sınıf a uygulanacak devam etmek istiyormusnuz?");
    EXPECT_EQ(ui->last().text, "2 adet kayıt değiştirildi");
    // By id: 1 and 2 now hold 6-A; the archived 3 and deleted 4 keep 5-A; 5 keeps 7-C.
    EXPECT_EQ(sutun(QStringLiteral("select sinif from uye order by id")),
              (QVariantList{QStringLiteral("6-A"), QStringLiteral("6-A"), QStringLiteral("5-A"), QStringLiteral("5-A"),
                            QStringLiteral("7-C")}));
    // Index 1 of cmbArsiv archived members 1 and 2; 3 and 5 already were, so 2 + 2 = 4. The
    // deleted member 4 is not archived.
    EXPECT_EQ(tek(QStringLiteral("select count(*) from uye where arsiv=true")).toInt(), 4);
    // The class has no live member left: the lists no longer hold it; the fields were reset.
    EXPECT_EQ(w->cmbSinif()->findText(QStringLiteral("5-A")), -1);
    EXPECT_TRUE(w->alanlar()->atamalar().isEmpty());

    // No live, non-archived member in the class: the warning, nothing written.
    w->cmbSinif()->setEditText(QStringLiteral("7-C"));
    kutu("cmbVip")->setCurrentIndex(1);
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    EXPECT_EQ(ui->last().text, "Değişiklik yapılacak kayıt bulunamadı.\r\nLütfen değişiklik yapacağınız sınıf veya "
                               "grubu giriniz veya listeden seçiniz.");
    // The refusal keeps the chosen fields, unlike the success above, which emptied atamalar().
    EXPECT_EQ(kutu("cmbVip")->currentIndex(), 1);
}

TEST_F(FrmTopluUyeGrp, TheDatePickerChoosesTheDateAndAFailingWriteShowsNoCount) {
    uye(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("5-A"));
    ac();
    // Setting a date on the picker selects index 1 of its box on its own; index 0 then removes the
    // assignment.
    w->alanlar()->cmbDtBitis()->setDate(QDate(2026, 6, 30));
    EXPECT_EQ(kutu("cmbUyeBitis")->currentIndex(), 1);
    kutu("cmbUyeBitis")->setCurrentIndex(0);
    EXPECT_TRUE(w->alanlar()->atamalar().isEmpty());
    // Choose it again so there is a field to write.
    kutu("cmbUyeBitis")->setCurrentIndex(1);
    w->cmbSinif()->setEditText(QStringLiteral("5-A"));
    // From here every UPDATE on uye aborts; the snapshot is taken afterwards for the comparison
    // below.
    bozuk(QStringLiteral("uye"));
    const QString once = tabloMetni(QStringLiteral("uye"));
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    EXPECT_EQ(tabloMetni(QStringLiteral("uye")), once);
    // The failure shows a box titled Hata and no count box.
    EXPECT_EQ(ui->last().title, "Hata");
    EXPECT_FALSE(kutuMetinleri().contains(QStringLiteral("1 adet kayıt değiştirildi")));
    resimKaydet(*w, QStringLiteral("frmTopluUyeGrp"));
}
