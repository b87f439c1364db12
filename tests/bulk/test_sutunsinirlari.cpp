// The bulk windows' boxes that write a text column hold no more than that column takes, and a new class typed
// through the window's keyboard stops at the member's class column, so the update goes through.
#include "bulk/frmtoplukitap.h"
#include "bulk/frmtopluraf.h"
#include "bulk/frmtopluuye.h"
#include "bulk/frmtopluuyegrp.h"
#include "bulk/uyedegisiklikalanlari.h"
#include "core/sutunboyu.h"
#include "support/pencereyeyaz.h"
#include "toplutesti.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

using platform::Ui;
using namespace toplutest;

namespace {

// Adds nothing; TopluTesti supplies the database and the registered windows.
class SutunSinirlari : public TopluTesti {};

} // namespace

// For each box, the line edit's maxLength must be at most the size core::sutunBoyu reports for the
// column the box writes.
TEST_F(SutunSinirlari, EveryBulkBoxHoldsAtMostItsColumn) {
    // Window name, child object name, and the table and column that box writes.
    struct Kutu {
        const char* pencere;
        const char* ad;
        const char* tablo;
        const char* sutun;
    };
    const Kutu kutular[] = {
        {"frmTopluKitap", "cmbKitaptur", "kitap", "turu"},
        {"frmTopluKitap", "cmbYazar", "kitap", "yazari"},
        {"frmTopluKitap", "cmbYayinevi", "kitap", "yayinevi"},
        {"frmTopluKitap", "cmbDolap", "kitap", "dolap"},
        {"frmTopluRaf", "cmbYeni(0)", "kitap", "turu"},
        {"frmTopluRaf", "cmbYeni(1)", "kitap", "yazari"},
        {"frmTopluRaf", "cmbYeni(2)", "kitap", "yayinevi"},
        {"frmTopluRaf", "cmbYeni(3)", "kitap", "dolap"},
        {"frmTopluUye", "cmbSinif", "uye", "sinif"},
        {"frmTopluUyeGrp", "cmbSinif2", "uye", "sinif"},
    };
    for (const Kutu& k : kutular) {
        QWidget* w = core::Pencereler::pencere(QString::fromLatin1(k.pencere));
        ASSERT_NE(w, nullptr) << k.pencere;
        auto* kutu = w->findChild<QComboBox*>(QString::fromLatin1(k.ad));
        // Only an editable combo box has a line edit, so this also checks that each box takes
        // typed text.
        ASSERT_TRUE(kutu && kutu->lineEdit()) << k.pencere << "." << k.ad;
        const int sutun = core::sutunBoyu(QString::fromLatin1(k.tablo), QString::fromLatin1(k.sutun));
        // The column must report a positive size before a box is compared with it.
        ASSERT_GT(sutun, 0);
        EXPECT_LE(kutu->lineEdit()->maxLength(), sutun) << k.pencere << "." << k.ad;
    }
}

// Fourteen typed characters come out as the first ten, and that cut text is then stored unchanged.
TEST_F(SutunSinirlari, ATypedNewClassStopsAtTheColumnAndTheUpdateGoesThrough) {
    const int a = uye(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("5-A"));
    auto* w = core::Pencereler::pencere<frmTopluUyeGrp>(QStringLiteral("frmTopluUyeGrp"));
    w->show();
    // Typing through the window handle needs an active window, so the test waits for it first.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->cmbSinif()->setEditText(QStringLiteral("5-A"));
    QComboBox* yeni = w->alanlar()->cmbSinif();
    yeni->setFocus();
    // Sends the text as key presses through the window, the way a user types it.
    testdestek::pencereyeYaz(w->windowHandle(), QStringLiteral("TopluUyeGrp001"));
    EXPECT_EQ(yeni->currentText(), QStringLiteral("TopluUyeGr"));

    ui->answerButton(Ui::Yes);
    // F2 on the window starts the update; the Yes queued above answers its question.
    QTest::keyClick(w->windowHandle(), Qt::Key_F2);
    EXPECT_EQ(ui->last().text, "1 adet kayıt değiştirildi");
    EXPECT_EQ(tek(QStringLiteral("select sinif from uye where id=?"), {a}).toString(), QStringLiteral("TopluUyeGr"));
}
