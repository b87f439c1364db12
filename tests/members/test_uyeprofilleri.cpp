// The lending profiles and the move dialog: the limit of twenty, the name check, deleting, the fee with its
// fraction, the member window's list, moving members and the failures that must not look like success.
#include "circulation/odunckurallari.h"
#include "members/frmprofiltasi.h"
#include "members/frmuye.h"
#include "members/frmuyeyetki.h"
#include "members/uyepencereleri.h"
#include "members/uyeprofilleri.h"
#include "platform/db/database.h"
#include "platform/ui/uikaydedici.h"
#include "uyeortam.h"
#include "widgets/ekrangoruntusu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

using platform::Ui;
using platform::UiKaydedici;
using uyeler::UyeProfilleri;

namespace {

// Each test in this fixture runs with user id 3 logged in and the member windows registered. The
// profile window and the move dialog are fetched by object name through core::Pencereler.
class ProfilTest : public uyetest::UyeOrtami {
protected:
    void SetUp() override {
        UyeOrtami::SetUp();
        // The save writes this id into a profile's silen column; the twenty-profile test expects 3
        // there.
        core::kullaniciId = 3;
        // This runs after the base SetUp, so the windows are registered against the environment
        // the base has just built.
        uyeler::uyePencereleriniKaydet();
    }
    void TearDown() override {
        // This resets the user id so that a later test does not inherit user 3.
        core::kullaniciId = 0;
        UyeOrtami::TearDown();
    }
    // Inserts a profile directly with a lending period of 7 days and a count of 2, open, and the
    // given fee. Pass silindi to make it deleted. The new id is taken as max(id), so this relies
    // on each insert getting a larger id than the rows before it.
    qint32 profilEkle(const QString& ad, bool silindi = false, double gecikme = 0) {
        calistir(QStringLiteral("insert into uyeprofil (profil, gun, gecikme, sayi, silindi, kapali) values "
                                "(?, 7, ?, 2, ?, false)"),
                 {ad, gecikme, silindi});
        return tek(QStringLiteral("select max(id) from uyeprofil")).toInt();
    }
    // Gives the profile canli live members followed by silinmis deleted ones, numbered from "100".
    // For example, (p, 3, 1) adds 100, 101 and 102 live and 103 deleted, all moved onto profile p.
    void profilliUyeler(qint32 profil, int canli, int silinmis) {
        for (int i = 0; i < canli + silinmis; ++i) {
            const qint32 id = uyeEkle(QString::number(100 + i), QStringLiteral("Ali"), QString(), false, i >= canli);
            calistir(QStringLiteral("update uye set profilId=? where id=?"), {profil, id});
        }
    }
    // Deleted profiles are left out of this count. It is the count the limit of twenty is checked
    // against.
    int canliProfilSayisi() {
        return tek(QStringLiteral("select count(*) from uyeprofil where silindi=false")).toInt();
    }
    frmUyeYetki* yetki() { return core::Pencereler::pencere<frmUyeYetki>(QStringLiteral("frmUyeYetki")); }
    frmProfilTasi* tasi() { return core::Pencereler::pencere<frmProfilTasi>(QStringLiteral("frmProfilTasi")); }
    // Returns nullptr when w has no QLineEdit with that object name.
    static QLineEdit* kutu(QWidget* w, const char* ad) { return w->findChild<QLineEdit*>(QString::fromLatin1(ad)); }
    // The fee defaults to "0" so that a test about the name is never refused over an empty or
    // unreadable fee.
    static void yaz(frmUyeYetki* w, const QString& ad, const QString& gecikme = QStringLiteral("0")) {
        kutu(w, "txtProfil")->setText(ad);
        kutu(w, "txtGecikme")->setText(gecikme);
    }
};

// Fees are read in the Turkish format: the comma is the decimal mark and a dot groups thousands,
// so "1.000,5" gives 1000.5. A lone dot as in "2.5" is refused, and so is any trailing text. Empty
// text reads as 0. basSayi keeps only the leading digits after any spaces: " 12x" gives 12, "7,9"
// gives 7, "030" gives 30, and text with no digits gives 0.
TEST(UyeProfilleriMetin, FeeAndLeadingNumbers) {
    const struct {
        const char* metin;
        std::optional<double> gecikme;
    } ucretler[] = {{"1,5", 1.5},
                    {"0", 0.0},
                    {"", 0.0},
                    {"0,25", 0.25},
                    {"1.000,5", 1000.5},
                    {"2.5", std::nullopt},
                    {"abc", std::nullopt},
                    {"1,5 TL", std::nullopt}};
    for (const auto& u : ucretler)
        EXPECT_EQ(UyeProfilleri::gecikmeOku(QString::fromUtf8(u.metin)), u.gecikme) << u.metin;
    const std::pair<const char*, int> sayilar[] = {{"7,9", 7}, {"abc", 0}, {" 12x", 12}, {"", 0}, {"030", 30}};
    for (const auto& [metin, sayi] : sayilar)
        EXPECT_EQ(UyeProfilleri::basSayi(QString::fromLatin1(metin)), sayi) << metin;
}

// There are 19 live profiles and 1 deleted one. The deleted one does not count, so a twentieth
// live profile is still allowed and only the twenty-first is refused.
TEST_F(ProfilTest, TwentyLiveProfilesAtMostAndEditsAlwaysSaved) {
    for (int i = 1; i <= 19; ++i)
        profilEkle(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')));
    profilEkle(QStringLiteral("Silinmiş"), true);
    frmUyeYetki* w = yetki();
    // A zero timer fires once exec() below has started its event loop. The lambda therefore drives
    // the dialog while it is shown modally, and w->reject() at the end returns from exec().
    QTimer::singleShot(0, w, [&] {
        // ui records the message boxes shown while it lives. A count that stays at 0 means a step
        // finished without any box.
        UiKaydedici ui;
        yaz(w, QStringLiteral("Yirminci"), QStringLiteral("1,5"));
        kutu(w, "txtGun")->setText(QStringLiteral("14"));
        // F10 saves the form.
        QTest::keyClick(w, Qt::Key_F10);
        EXPECT_EQ(ui.count(), 0);
        EXPECT_EQ(canliProfilSayisi(), 20);
        const QList<QVariantMap> yeni = satirlar(QStringLiteral("select * from uyeprofil where profil='Yirminci'"));
        ASSERT_EQ(yeni.size(), 1);
        EXPECT_EQ(yeni[0]["gecikme"].toDouble(), 1.5);
        EXPECT_EQ(yeni[0]["gun"].toInt(), 14);
        EXPECT_EQ(yeni[0]["silen"].toInt(), 3);
        // The save stores today's date in silinme even for a live profile. The environment's fixed
        // clock makes that date 2024-03-15.
        EXPECT_EQ(yeni[0]["silinme"].toDate(), QDate(2024, 3, 15));
        EXPECT_FALSE(yeni[0]["silindi"].toBool());
        // An emptied name box shows that a successful add clears the form for the next profile.
        EXPECT_TRUE(kutu(w, "txtProfil")->text().isEmpty());

        yaz(w, QStringLiteral("Yirmibirinci"));
        QTest::keyClick(w, Qt::Key_F10);
        ASSERT_EQ(ui.count(), 1);
        EXPECT_EQ(ui.last().text, QStringLiteral("En fazla 20 Aktif Yetki Profili oluşturabilirsiniz.Lütfen var olan "
                                                 "profillerden birini kullanınız"));
        EXPECT_EQ(canliProfilSayisi(), 20);

        // Editing one of the twenty is saved; the fee it shows keeps its fraction.
        auto* grid = w->findChild<QTableView*>(QStringLiteral("gridListe"));
        // The row is searched for by its name in column 1 rather than assumed, since its position
        // depends on the list's order. The search gives -1 when the name is absent, and the ASSERT
        // that follows stops the test.
        const int satir = [&] {
            for (int r = 0; r < grid->model()->rowCount(); ++r)
                if (grid->model()->index(r, 1).data().toString() == QStringLiteral("Yirminci")) return r;
            return -1;
        }();
        ASSERT_GE(satir, 0);
        // Making a row current switches the window into editing, where the "yeni" action is hidden
        // and the fee is shown back with its comma.
        grid->setCurrentIndex(grid->model()->index(satir, 1));
        EXPECT_TRUE(w->duzenleniyor());
        EXPECT_EQ(kutu(w, "txtGecikme")->text(), QStringLiteral("1,5"));
        EXPECT_FALSE(
            w->findChild<QToolBar*>(QStringLiteral("bar"))->findChild<QAction*>(QStringLiteral("yeni"))->isVisible());
        kutu(w, "txtSayi")->setText(QStringLiteral("4"));
        QTest::keyClick(w, Qt::Key_F10);
        // The count stays at 1, so an edit is saved even while twenty live profiles exist; the
        // limit applies only to adding.
        EXPECT_EQ(ui.count(), 1);
        EXPECT_EQ(tek(QStringLiteral("select sayi from uyeprofil where profil='Yirminci'")).toInt(), 4);

        // The loan rules read the fee back as it was typed; a fee the Turkish format cannot read is refused.
        qint16 profilId = qint16(tek(QStringLiteral("select id from uyeprofil where profil='Yirminci'")).toInt());
        EXPECT_DOUBLE_EQ(dolasim::gecikmeBedeliAl(profilId), 1.5);
        // The row is selected again so that the form is back in editing before the next save.
        grid->setCurrentIndex(grid->model()->index(satir, 1));
        kutu(w, "txtGecikme")->setText(QStringLiteral("2.5"));
        QTest::keyClick(w, Qt::Key_F10);
        ASSERT_EQ(ui.count(), 2);
        EXPECT_EQ(ui.last().text, QStringLiteral("Lütfen geçerli bir gecikme bedeli giriniz"));
        // The refused fee leaves the stored value at 1.5.
        EXPECT_EQ(tek(QStringLiteral("select gecikme from uyeprofil where profil='Yirminci'")).toDouble(), 1.5);
        ekranGoruntusuKaydet(*w, QStringLiteral("frmUyeYetki"));
        w->reject();
    });
    w->exec();
}

TEST_F(ProfilTest, TheNameIsCheckedWholeWithoutRegardToTurkishCase) {
    const qint32 ogretmen = profilEkle(QStringLiteral("Öğretmen"));
    profilEkle(QStringLiteral("İdari"));
    profilEkle(QStringLiteral("Eski"), true);
    const struct {
        const char* ad;
        qint32 haric;
        bool kullanimda;
    } vakalar[] = {{"ÖĞRETMEN", 0, true},  {"öğretmen", 0, true}, {" Öğretmen ", 0, true},
                   {"idari", 0, true},     {"IDARI", 0, false},   {"Öğr%", 0, false},
                   {"Öğretme_", 0, false}, {"Eski", 0, false},    {"Öğretmen", ogretmen, false}};
    for (const auto& v : vakalar)
        EXPECT_EQ(UyeProfilleri::adKullanimda(QString::fromUtf8(v.ad), v.haric), v.kullanimda) << v.ad;

    frmUyeYetki* w = yetki();
    QTimer::singleShot(0, w, [&] {
        UiKaydedici ui;
        yaz(w, QStringLiteral("ÖĞRETMEN"));
        QTest::keyClick(w, Qt::Key_F10);
        ASSERT_EQ(ui.count(), 1);
        EXPECT_EQ(ui.last().text,
                  QStringLiteral("Yazdığınız profil adı zaten kullanımda lütfen profil adını değiştiriniz"));
        EXPECT_EQ(ui.last().icon, Ui::Icon::Warning);
        // An empty name gets its own message, which makes the second box.
        yaz(w, QString());
        QTest::keyClick(w, Qt::Key_F10);
        EXPECT_EQ(ui.last().text, QStringLiteral("Lütfen bir profil adı giriniz"));
        // "Eski" belongs only to a deleted profile, so it is saved without a box. That takes the
        // live profiles from two to three.
        yaz(w, QStringLiteral("Eski"));
        QTest::keyClick(w, Qt::Key_F10);
        EXPECT_EQ(ui.count(), 2);
        EXPECT_EQ(canliProfilSayisi(), 3);
        w->reject();
    });
    w->exec();
}

// "A Boş" is used by one deleted member only, so it counts as unused and may be deleted. "B Dolu"
// has 3 live members and 1 deleted one, so it is refused.
TEST_F(ProfilTest, DeletingAskedForUnusedAndRefusedForUsedProfiles) {
    const qint32 bos = profilEkle(QStringLiteral("A Boş"));
    const qint32 dolu = profilEkle(QStringLiteral("B Dolu"));
    profilliUyeler(dolu, 3, 1);
    const qint32 silinmisUye = uyeEkle(QStringLiteral("900"), QStringLiteral("Veli"), QString(), false, true);
    calistir(QStringLiteral("update uye set profilId=? where id=?"), {bos, silinmisUye});
    frmUyeYetki* w = yetki();
    QTimer::singleShot(0, w, [&] {
        UiKaydedici ui;
        auto* grid = w->findChild<QTableView*>(QStringLiteral("gridListe"));
        // In the adding state "sil" acts on the row the list shows as current (the first).
        ui.answerButton(Ui::No);
        // F9 deletes, after asking. Answered No, it changes nothing and the window stays in
        // adding.
        QTest::keyClick(w, Qt::Key_F9);
        ASSERT_EQ(ui.count(), 1);
        EXPECT_EQ(ui.last().title, QStringLiteral("Profil Sil"));
        EXPECT_EQ(ui.last().text, QStringLiteral("Bu profili silmek istediğinize emin misiniz?"));
        EXPECT_TRUE(w->ekleniyor());
        ui.answerButton(Ui::Yes);
        QTest::keyClick(w, Qt::Key_F9);
        EXPECT_TRUE(tek(QStringLiteral("select silindi from uyeprofil where id=?"), {bos}).toBool());
        // Only "B Dolu" is left in the list after the delete.
        EXPECT_EQ(grid->model()->rowCount(), 1);

        // Used by 3 live members: the four-line refusal; Yes opens the move dialog on that profile.
        modaldeyken("frmProfilTasi", [&] {
            EXPECT_EQ(tasi()->yetkiId, dolu);
            EXPECT_EQ(tasi()->findChild<QComboBox*>(QStringLiteral("cmbYetkiGrb(0)"))->currentText(),
                      QStringLiteral("B Dolu"));
            ekranGoruntusuKaydet(*tasi(), QStringLiteral("frmProfilTasi"));
            QTest::keyClick(tasi(), Qt::Key_Escape);
        });
        ui.answerButton(Ui::Yes);
        // Row 0 is "B Dolu" now that "A Boş" is gone.
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QTest::keyClick(w, Qt::Key_F9);
        // Three boxes in all: the No, the Yes, and this refusal. The refusal is answered Yes,
        // which opens the move dialog.
        ASSERT_EQ(ui.count(), 3);
        EXPECT_EQ(ui.last().icon, Ui::Icon::Critical);
        // The message has four lines because the 3 live members it counts come after a first line
        // ending in \r\n.
        EXPECT_EQ(ui.last().text.split(QStringLiteral("\r\n")).size(), 4);
        EXPECT_TRUE(ui.last().text.startsWith(
            QStringLiteral("Bu profili kullanan üyeler mevcut.Bu Kaydı Silemezsininiz. \r\n")));
        EXPECT_FALSE(tek(QStringLiteral("select silindi from uyeprofil where id=?"), {dolu}).toBool());
        w->reject();
    });
    w->exec();
}

// The member window opens the profile window on the member's own profile. After the profile window
// closes, the member window reads its list again, so a renamed profile shows under its new name.
TEST_F(ProfilTest, TheMemberWindowStartsTheListOnItsProfileAndReadsItAgain) {
    const qint32 profil = profilEkle(QStringLiteral("Öğrenci"));
    profilEkle(QStringLiteral("Misafir"));
    const qint32 id = uyeEkle(QStringLiteral("5"));
    calistir(QStringLiteral("update uye set profilId=? where id=?"), {profil, id});
    auto* uye = core::Pencereler::pencere<frmUye>(QStringLiteral("frmUye"));
    // frmTip is set before show().
    uye->frmTip = QStringLiteral("frmMain");
    uye->show();
    uye->kno = id;
    // Loads member kno into the form, so that cmbYetkiGrb shows that member's profile.
    uye->kayityukle();
    auto* liste = uye->findChild<QComboBox*>(QStringLiteral("cmbYetkiGrb"));
    ASSERT_EQ(liste->currentText(), QStringLiteral("Öğrenci"));

    // The timer has the profile window as its context and fires inside the exec() that
    // btnYetkiDuzenle_Click starts.
    QTimer::singleShot(0, yetki(), [&] {
        frmUyeYetki* w = yetki();
        EXPECT_EQ(w->frmTip, QStringLiteral("frmUye"));
        EXPECT_EQ(w->profilId(), profil);
        EXPECT_EQ(kutu(w, "txtProfil")->text(), QStringLiteral("Öğrenci"));
        kutu(w, "txtProfil")->setText(QStringLiteral("Öğrenci Grubu"));
        QTest::keyClick(w, Qt::Key_F10);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    uye->btnYetkiDuzenle_Click();
    // frmTip is cleared once the profile window closes, so a later direct open starts empty, as
    // the second half checks.
    EXPECT_TRUE(yetki()->frmTip.isEmpty());
    EXPECT_EQ(liste->currentText(), QStringLiteral("Öğrenci Grubu"));
    // The list holds three entries for the two profiles.
    EXPECT_EQ(liste->count(), 3);

    // Cancelling without a change leaves the list alone; from the settings tab it starts empty.
    QTimer::singleShot(0, yetki(), [&] {
        EXPECT_TRUE(kutu(yetki(), "txtProfil")->text().isEmpty());
        EXPECT_TRUE(yetki()->ekleniyor());
        QTest::keyClick(yetki(), Qt::Key_Escape);
    });
    yetki()->exec();
}

// The shown member's profile is moved away and deleted from the profile window: back in the member window the
// list shows the profile the member now has, and a save keeps it.
TEST_F(ProfilTest, TheMemberWindowShowsTheStoredProfileWhenTheProfileWindowReturns) {
    const qint32 eski = profilEkle(QStringLiteral("A Eski"));
    const qint32 yeni = profilEkle(QStringLiteral("B Yeni"));
    const qint32 id = uyeEkle(QStringLiteral("5"));
    calistir(QStringLiteral("update uye set profilId=? where id=?"), {eski, id});
    auto* uye = core::Pencereler::pencere<frmUye>(QStringLiteral("frmUye"));
    uye->frmTip = QStringLiteral("frmMain");
    uye->show();
    uye->activateWindow();
    // The window must be active for the Ctrl+E shortcut below to reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(uye));
    uye->kno = id;
    uye->kayityukle();
    auto* liste = uye->findChild<QComboBox*>(QStringLiteral("cmbYetkiGrb"));
    ASSERT_EQ(liste->currentText(), QStringLiteral("A Eski"));

    UiKaydedici ui;
    // Move the members now? Yes; move them to B? Yes; the success box; delete A? Yes.
    ui.answerButton(Ui::Yes).answerButton(Ui::Yes).answerButton(Ui::Ok).answerButton(Ui::Yes);
    // The outer watcher waits for the profile window that Ctrl+E opens, and the inner one waits
    // for the move dialog that the first F9 opens. Key clicks go to the window handles so that
    // they reach the window which is actually modal.
    modaldeyken("frmUyeYetki", [&] {
        frmUyeYetki* w = yetki();
        EXPECT_EQ(w->profilId(), eski);
        modaldeyken("frmProfilTasi", [&] {
            auto* hedef = tasi()->findChild<QComboBox*>(QStringLiteral("cmbYetkiGrb(1)"));
            hedef->setCurrentIndex(hedef->findText(QStringLiteral("B Yeni")));
            // F5 moves the members to B, which uses the first two Yes answers and the Ok.
            QTest::keyClick(tasi()->windowHandle(), Qt::Key_F5);
            QTest::keyClick(tasi()->windowHandle(), Qt::Key_Escape);
        });
        QTest::keyClick(w->windowHandle(), Qt::Key_F9); // used: the move dialog
        QTest::keyClick(w->windowHandle(), Qt::Key_F9); // unused now: deleted
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    });
    // Ctrl+E opens the profile window from the member window. The keyClick returns only after the
    // profile window has closed, so the checks below see its result.
    QTest::keyClick(uye->windowHandle(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(ui.unusedAnswers(), 0);
    EXPECT_TRUE(tek(QStringLiteral("select silindi from uyeprofil where id=?"), {eski}).toBool());
    EXPECT_EQ(tek(QStringLiteral("select profilId from uye where id=?"), {id}).toInt(), yeni);
    EXPECT_EQ(liste->currentText(), QStringLiteral("B Yeni"));
    // Saving the member keeps profile B and does not write back the old profile A.
    QTest::keyClick(uye->windowHandle(), Qt::Key_F10);
    EXPECT_EQ(tek(QStringLiteral("select profilId from uye where id=?"), {id}).toInt(), yeni);

    // A choice made in the list and not saved yet stays when the profile window changes nothing of the member.
    uye->kno = id;
    uye->kayityukle();
    ASSERT_EQ(liste->currentText(), QStringLiteral("B Yeni"));
    // Index 0 is chosen in the list without saving, before the profile window is opened and closed
    // with no change.
    liste->setCurrentIndex(0);
    modaldeyken("frmUyeYetki", [&] { QTest::keyClick(yetki()->windowHandle(), Qt::Key_Escape); });
    QTest::keyClick(uye->windowHandle(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(liste->currentIndex(), 0);
}

// Kaynak gets 12 live and 3 deleted members, and member "77" starts on profile 0, the general
// settings. The question counts only live members, while the move itself takes deleted members
// too.
TEST_F(ProfilTest, MovingCountsLiveMembersAndMovesTheDeletedToo) {
    const qint32 kaynak = profilEkle(QStringLiteral("Kaynak"));
    const qint32 hedef = profilEkle(QStringLiteral("Hedef"));
    profilliUyeler(kaynak, 12, 3);
    const qint32 genel = uyeEkle(QStringLiteral("77"));
    frmProfilTasi* w = tasi();
    // yetkiId must be set before exec(), since the dialog preselects that profile in the source
    // list.
    w->yetkiId = kaynak;
    QTimer::singleShot(0, w, [&] {
        auto* cmb0 = w->findChild<QComboBox*>(QStringLiteral("cmbYetkiGrb(0)"));
        auto* cmb1 = w->findChild<QComboBox*>(QStringLiteral("cmbYetkiGrb(1)"));
        EXPECT_EQ(cmb0->currentText(), QStringLiteral("Kaynak"));
        // The target list starts with no selection, so F5 first asks which profile to move to.
        EXPECT_EQ(cmb1->currentIndex(), -1);
        EXPECT_EQ(cmb0->itemText(0), QStringLiteral("Genel Ayarları Kullan"));
        UiKaydedici ui;
        QTest::keyClick(w, Qt::Key_F5);
        EXPECT_EQ(ui.last().text, QStringLiteral("Lütfen Hangi Profile Taşınacağını Seçiniz"));

        // The same profile on both sides is not refused: asked, nothing changes, success.
        cmb1->setCurrentIndex(cmb1->findText(QStringLiteral("Kaynak")));
        ui.answerButton(Ui::Yes);
        QTest::keyClick(w, Qt::Key_F5);
        EXPECT_EQ(ui.last().text, QStringLiteral("Profil başarıyla taşındı."));

        // A failure of the move shows the error box and no success.
        cmb1->setCurrentIndex(cmb1->findText(QStringLiteral("Hedef")));
        {
            // A second connection adds a trigger that aborts every UPDATE on uye, which makes the
            // move fail. It is dropped again in the same way after the check.
            db::Connection cn;
            cn.open(core::baglantiCumlesi());
            cn.database()->exec(QStringLiteral(
                "CREATE TRIGGER bozuk BEFORE UPDATE ON uye BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
        }
        ui.clear();
        ui.answerButton(Ui::Yes);
        QTest::keyClick(w, Qt::Key_F5);
        // Two boxes: the question, then the error box carrying "ProfilTasi03". Hedef still has no
        // members, so nothing moved.
        ASSERT_EQ(ui.count(), 2);
        EXPECT_EQ(ui.last().title, QStringLiteral("Hata"));
        EXPECT_TRUE(ui.last().text.contains(QStringLiteral("ProfilTasi03")));
        EXPECT_EQ(tek(QStringLiteral("select count(*) from uye where profilId=?"), {hedef}).toInt(), 0);
        {
            db::Connection cn;
            cn.open(core::baglantiCumlesi());
            cn.database()->exec(QStringLiteral("DROP TRIGGER bozuk"));
        }

        // 12 live and 3 deleted: the question counts 12, all 15 move.
        ui.clear();
        ui.answerButton(Ui::Yes);
        QTest::keyClick(w, Qt::Key_F5);
        ASSERT_EQ(ui.count(), 2);
        EXPECT_EQ(ui.requests().first().text,
                  QStringLiteral("Bu profili kullanan 12 adet üye mevcut.\r\nProfili Hedef profiline taşımak "
                                 "istediğinize eminmisiniz."));
        EXPECT_EQ(ui.last().text, QStringLiteral("Profil başarıyla taşındı."));
        // 12 live and 3 deleted members all reach Hedef, 15 in all.
        EXPECT_EQ(tek(QStringLiteral("select count(*) from uye where profilId=?"), {hedef}).toInt(), 15);

        // Now only deleted members are left on the general settings' side of nobody: refused.
        cmb0->setCurrentIndex(cmb0->findText(QStringLiteral("Kaynak")));
        QTest::keyClick(w, Qt::Key_F5);
        // Kaynak has no members left after the move, so F5 is refused before anything is asked.
        EXPECT_EQ(ui.last().text, QStringLiteral("Bu profili kullanan üye bulunamadı"));

        // General settings both ways.
        cmb0->setCurrentIndex(cmb0->findText(QStringLiteral("Hedef")));
        cmb1->setCurrentIndex(0);
        ui.answerButton(Ui::Yes);
        QTest::keyClick(w, Qt::Key_F5);
        // Index 0 of either list is "Genel Ayarları Kullan", which stands for profile 0. Moving
        // Hedef there gives 15 members plus member "77", 16 in all.
        EXPECT_EQ(tek(QStringLiteral("select count(*) from uye where profilId=0")).toInt(), 16);
        cmb0->setCurrentIndex(0);
        cmb1->setCurrentIndex(cmb1->findText(QStringLiteral("Kaynak")));
        ui.answerButton(Ui::Yes);
        QTest::keyClick(w, Qt::Key_F5);
        // Moving from the general settings to Kaynak takes every member on profile 0, member "77"
        // among them.
        EXPECT_EQ(tek(QStringLiteral("select profilId from uye where id=?"), {genel}).toInt(), kaynak);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    w->exec();
    // Escape has closed the dialog once exec() returns.
    EXPECT_FALSE(w->isVisible());
}

// When yetkiId names a deleted profile, the dialog falls back to the general settings entry.
// Deleted profiles are not listed, so the only profile here leaves one entry.
TEST_F(ProfilTest, ADeletedProfileIdPreselectsTheGeneralSettings) {
    const qint32 eski = profilEkle(QStringLiteral("Eski"), true);
    frmProfilTasi* w = tasi();
    w->yetkiId = eski;
    QTimer::singleShot(0, w, [&] {
        EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("cmbYetkiGrb(0)"))->currentIndex(), 0);
        EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("cmbYetkiGrb(0)"))->count(), 1);
        w->reject();
    });
    w->exec();
}

TEST_F(ProfilTest, AWriteOrACountThatFailsShowsTheErrorBoxAndNoSuccess) {
    profilEkle(QStringLiteral("Dolu"));
    frmUyeYetki* w = yetki();
    QTimer::singleShot(0, w, [&] {
        UiKaydedici ui;
        {
            db::Connection cn;
            cn.open(core::baglantiCumlesi());
            // The trigger aborts each insert into uyeprofil, so the save fails with the
            // "UyeProfil02" error and the live count stays at 1.
            cn.database()->exec(QStringLiteral(
                "CREATE TRIGGER bozuk BEFORE INSERT ON uyeprofil BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
        }
        yaz(w, QStringLiteral("Yeni"));
        QTest::keyClick(w, Qt::Key_F10);
        ASSERT_EQ(ui.count(), 1);
        EXPECT_TRUE(ui.last().text.contains(QStringLiteral("UyeProfil02")));
        EXPECT_EQ(canliProfilSayisi(), 1);
        // The use count cannot be read (the member table is gone): nothing is deleted.
        calistir(QStringLiteral("DROP TABLE uye"));
        QTest::keyClick(w, Qt::Key_F9);
        ASSERT_EQ(ui.count(), 2);
        EXPECT_TRUE(ui.last().text.contains(QStringLiteral("UyeProfil03")));
        EXPECT_EQ(canliProfilSayisi(), 1);
        w->reject();
    });
    w->exec();
}

} // namespace
