// The value replacement across all books: its two warnings, the empty-text entry on either side, letter case,
// deleted books, and the replacements as one unit.
#include "bulk/frmtopluraf.h"
#include "toplutesti.h"

#include <QCheckBox>
#include <QComboBox>

using platform::Ui;
using namespace toplutest;

namespace {

// Fixture for the replacement window. Row i has a tick box, an old-value box and a new-value box,
// reached through chkOnay, eskiKutu and cmbYeni.
class FrmTopluRaf : public TopluTesti {
protected:
    frmTopluRaf* ac() {
        w = core::Pencereler::pencere<frmTopluRaf>(QStringLiteral("frmTopluRaf"));
        w->show();
        return w;
    }
    // Ticks row i and sets both editable texts, so values that are not in the box lists can be
    // given too.
    void sec(int i, const QString& eski, const QString& yeni) {
        w->chkOnay(i)->setChecked(true);
        w->eskiKutu(i)->setEditText(eski);
        w->cmbYeni(i)->setEditText(yeni);
    }
    // Reads turu of every book in id order. NULL becomes "<null>", so it stays distinct from the
    // empty string in the expected lists.
    QStringList turler() const {
        QStringList l;
        for (const QVariant& v : sutun(QStringLiteral("select turu from kitap order by id")))
            l << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        return l;
    }
    frmTopluRaf* w = nullptr;
};

} // namespace

TEST_F(FrmTopluRaf, WarningsNameTheFirstIncompleteRow) {
    ac();
    // Row 0 ticked with both boxes empty: the new value is checked before the old one.
    w->chkOnay(0)->setChecked(true); // both empty: the new-value warning
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    EXPECT_EQ(ui->last().text, "Lütfen Değiştirilmesini istediğiniz Kitap Türünü Giriniz");
    // sifirla resets every row between the cases.
    w->sifirla();
    // Row 2 has only a new value. The refusal names the publisher's old value, so the check stops
    // at the first incomplete row.
    sec(2, QString(), QStringLiteral("Yeni"));
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    EXPECT_EQ(ui->last().text, "Lütfen Değiştirilecek Yayınevini Seçiniz");
    // Two boxes in all: each refusal shows one box and asks nothing.
    EXPECT_EQ(ui->count(), 2);
    // Nothing ticked: the question, then nothing.
    w->sifirla();
    ui->clear();
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    // Only the "Onay" question is shown; no success or error box follows when no row is ticked.
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().title, "Onay");
}

TEST_F(FrmTopluRaf, ReplacementsOfCaseEmptyTextAndDeletedBooks) {
    kitap(QStringLiteral("1"), QStringLiteral("a"), {{QStringLiteral("turu"), QStringLiteral("ROMAN")}});
    kitap(QStringLiteral("2"), QStringLiteral("b"), {{QStringLiteral("turu"), QStringLiteral("roman")},
                                                     {QStringLiteral("silindi"), true}});
    kitap(QStringLiteral("3"), QStringLiteral("c"), {{QStringLiteral("turu"), QString(QLatin1String(""))}});
    kitap(QStringLiteral("4"), QStringLiteral("d"));
    kitap(QStringLiteral("5"), QStringLiteral("e"), {{QStringLiteral("turu"), QStringLiteral("Şiir")},
                                                     {QStringLiteral("dolap"), QStringLiteral("A1")}});
    ac();
    // The empty entry whose text bosKayit gives is offered among row 0's old values.
    EXPECT_GE(w->eskiKutu(0)->findText(frmTopluRaf::bosKayit()), 0);
    // "roman" matches both "ROMAN" and "roman" regardless of case, including deleted book 2. The
    // new value is trimmed to "Roman". Book 3 (empty text) and book 4 (NULL) are untouched.
    sec(0, QStringLiteral("roman"), QStringLiteral(" Roman "));
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    EXPECT_EQ(turler(), (QStringList{QStringLiteral("Roman"), QStringLiteral("Roman"), QString(),
                                     QStringLiteral("<null>"), QStringLiteral("Şiir")}));
    EXPECT_EQ(ui->last().text, "Değişiklikler Başarıyla yapıldı");
    EXPECT_EQ(ui->last().title, "Bilgi");
    // After success the tick is cleared and the old-value list is reloaded, so "ROMAN" is no
    // longer offered.
    EXPECT_FALSE(w->chkOnay(0)->isChecked());
    EXPECT_EQ(w->eskiKutu(0)->findText(QStringLiteral("ROMAN")), -1);

    // The empty entry as the old value, and as the new one (the empty text, never the entry's words), together.
    sec(0, frmTopluRaf::bosKayit(), QStringLiteral("Öykü"));
    // Row 3 turns book 5's dolap "A1" into the empty text; "a1" matches regardless of case.
    sec(3, QStringLiteral("a1"), frmTopluRaf::bosKayit());
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    // The empty entry as an old value matches only the empty string: book 3 becomes "Öykü", while
    // book 4's NULL stays.
    EXPECT_EQ(turler(), (QStringList{QStringLiteral("Roman"), QStringLiteral("Roman"), QStringLiteral("Öykü"),
                                     QStringLiteral("<null>"), QStringLiteral("Şiir")}));
    EXPECT_EQ(tek(QStringLiteral("select dolap from kitap where barkod='5'")).toString(), "");
    // The empty entry's own words are never stored in dolap.
    EXPECT_EQ(tek(QStringLiteral("select count(*) from kitap where dolap='--BOŞ KAYIT--'")).toInt(), 0);
}

TEST_F(FrmTopluRaf, AFailingReplacementUndoesTheOthers) {
    kitap(QStringLiteral("1"), QStringLiteral("a"), {{QStringLiteral("turu"), QStringLiteral("Roman")},
                                                     {QStringLiteral("dolap"), QStringLiteral("A1")}});
    {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        // The trigger aborts every change of dolap, so the second replacement fails after the
        // first has already changed turu.
        cn.database()->exec(QStringLiteral("CREATE TRIGGER bozuk BEFORE UPDATE OF dolap ON kitap BEGIN SELECT "
                                           "RAISE(ABORT, 'kilitli'); END"));
    }
    ac();
    const QString once = tabloMetni(QStringLiteral("kitap"));
    sec(0, QStringLiteral("Roman"), QStringLiteral("Öykü"));
    sec(3, QStringLiteral("A1"), QStringLiteral("B2"));
    ui->answerButton(Ui::Yes);
    w->bar_ButtonClick(QStringLiteral("duzelt"));
    // The table matches the snapshot, so the turu change of the first replacement was undone as
    // well.
    EXPECT_EQ(tabloMetni(QStringLiteral("kitap")), once);
    EXPECT_EQ(ui->last().title, "Hata");
    EXPECT_FALSE(kutuMetinleri().contains(QStringLiteral("Değişiklikler Başarıyla yapıldı")));
    EXPECT_TRUE(w->chkOnay(0)->isChecked()) << "the choices stay for another try";
    resimKaydet(*w, QStringLiteral("frmTopluRaf"));
}
