// The template window headless: saving with its name rules, editing, deleting, the literal search and the
// hand-over of the stored text to a send window.
#include "core/pencereler.h"
#include "sms/frmsms.h"
#include "sms/frmsmssablon.h"
#include "sms/smspencereleri.h"
#include "smsortami.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace smstest;

namespace {

// Each test gets its own SMS environment from SmsOrtami, built in SetUp and removed in TearDown.
class SmsSablon : public ::testing::Test, protected SmsOrtami {
protected:
    void SetUp() override {
        // A failed environment setup stops the test here, before any window is registered or
        // created.
        ASSERT_NO_FATAL_FAILURE(smsKur());
        sms::smsPencereleriniKaydet();
    }
    void TearDown() override { smsKaldir(); }

    frmSMSSablon* pencere() {
        // The window is fetched by name and shown, because the send test checks its visibility
        // after sending.
        auto* w = core::Pencereler::pencere<frmSMSSablon>(QStringLiteral("frmSMSSablon"));
        w->show();
        return w;
    }
    // Rows are put straight into the table, bypassing the window; by default they are neither
    // deleted nor hidden, so they are listed.
    static void sablonEkle(const char* ad, const char* metin, bool silindi = false, bool gizli = false) {
        calistir(QStringLiteral("insert into tbSMSSablon (sablonadi, metin, silindi, gizli) values (?,?,?,?)"),
                 {QString::fromUtf8(ad), QString::fromUtf8(metin), silindi, gizli});
    }
    // The first column that is not hidden is taken as the name column; when every column is hidden
    // the answer is -1 and the indexes built from it are invalid.
    static int adSutunu(frmSMSSablon* w) {
        for (int c = 0; c < w->gridListe()->model()->columnCount(); ++c)
            if (!w->gridListe()->isColumnHidden(c)) return c;
        return -1;
    }
    // The names the grid shows, in order (hidden rows left out).
    static QStringList gorunenler(frmSMSSablon* w) {
        QStringList l;
        auto* m = w->gridListe()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (!w->gridListe()->isRowHidden(r)) l << m->data(m->index(r, adSutunu(w))).toString();
        return l;
    }
    // Making a row current is what loads it into the boxes. If several rows carry the name, the
    // last one wins.
    static void satirSec(frmSMSSablon* w, const QString& ad) {
        auto* m = w->gridListe()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->data(m->index(r, adSutunu(w))).toString() == ad) w->gridListe()->setCurrentIndex(m->index(r, adSutunu(w)));
    }
    static void bas(frmSMSSablon* w, const char* anahtar) {
        // Actions are found by object name in the toolbar called "bar"; a missing one is a null
        // dereference.
        w->findChild<QToolBar*>(QStringLiteral("bar"))->findChild<QAction*>(QString::fromLatin1(anahtar))->trigger();
    }
    static void yaz(frmSMSSablon* w, const QString& ad, const QString& metin) {
        w->txtAdi()->setText(ad);
        w->txtSMSMetni()->setPlainText(metin);
    }
    // Names of rows that are not deleted, hidden ones included, in insertion order.
    QStringList kayitlilar() {
        QStringList l;
        for (const QVariant& v : sutun(QStringLiteral("select sablonadi from tbSMSSablon where silindi=false order by id")))
            l << v.toString();
        return l;
    }
};

} // namespace

TEST_F(SmsSablon, SavingAppliesTheNameRules) {
    sablonEkle("Eski", "x", true);
    // "Eski" exists only as a deleted row, so saving the name later is accepted: deleted rows do
    // not block a name.
    sablonEkle("Gizli", "x", false, true);
    frmSMSSablon* w = pencere();
    EXPECT_TRUE(gorunenler(w).isEmpty()) << "deleted and hidden templates are never listed";

    // The empty name is reported before the empty content, so the second press needs a name to
    // reach the content check.
    bas(w, "kaydet");
    EXPECT_EQ(ui->last().text, QStringLiteral("Lütfen Şablon Adını Giriniz"));
    w->txtAdi()->setText(QStringLiteral("A"));
    bas(w, "kaydet");
    EXPECT_EQ(ui->last().text, QStringLiteral("Lütfen Şablon için içerik giriniz"));

    // The leading blank of the name is kept, while the text loses its outer blanks.
    yaz(w, QStringLiteral(" Kapanış"), QStringLiteral("  Yarın kütüphane kapalı.  "));
    bas(w, "kaydet");
    const auto satir = satirlar(QStringLiteral("select sablonadi, metin from tbSMSSablon where silindi=false and gizli=false"));
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0].value("sablonadi"), QStringLiteral(" Kapanış")) << "the name is stored as typed";
    EXPECT_EQ(satir[0].value("metin"), QStringLiteral("Yarın kütüphane kapalı."));
    EXPECT_TRUE(w->txtAdi()->text().isEmpty()) << "a save leads to the new-record state";

    struct Durum {
        const char* ad;
        bool kabul;
    };
    // Duplicates are found case-insensitively and after trimming. "DUYURU" and " duyuru " clash
    // with "Duyuru", and "iade" clashes with "İade" under Turkish case rules.
    const Durum durumlar[] = {{"Duyuru", true}, {"DUYURU", false}, {" duyuru ", false}, {"İade", true},
                              {"iade", false},  {"Eski", true},    {"Çağrı", true},      {"Cuma", true}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The message log is cleared so the count holds only this save's messages; an accepted
        // save shows none.
        ui->clear();
        yaz(w, QString::fromUtf8(d.ad), QStringLiteral("metin"));
        bas(w, "kaydet");
        EXPECT_EQ(ui->count(), d.kabul ? 0 : 1);
        if (!d.kabul) {
            EXPECT_EQ(ui->last().text, QStringLiteral("Yazdığınız şablon zaten kayıtlı"));
        }
    }
    // The list follows the Turkish alphabet: the leading blank sorts first, Ç comes after C and İ
    // after E.
    EXPECT_EQ(gorunenler(w), (QStringList{" Kapanış", "Cuma", "Çağrı", "Duyuru", "Eski", "İade"}));
    resimKaydet(*w, QStringLiteral("frmSMSSablon"));
}

TEST_F(SmsSablon, EditingDeletingAndSearching) {
    sablonEkle("Gecikme", "Kitabınızın süresi doldu.");
    sablonEkle("%50 indirim", "a");
    sablonEkle("Ali'nin kitabı", "b");
    sablonEkle("A_B", "c");
    frmSMSSablon* w = pencere();

    // Its own unchanged name is accepted; the edit is stored.
    satirSec(w, QStringLiteral("Gecikme"));
    // The rest of the edit depends on the row being loaded, so a failure here stops the test.
    ASSERT_FALSE(w->yeniKayitMi());
    EXPECT_EQ(w->txtSMSMetni()->toPlainText(), QStringLiteral("Kitabınızın süresi doldu."));
    w->txtSMSMetni()->setPlainText(QStringLiteral("Süre doldu."));
    // Saving under its own unchanged name raises no duplicate message.
    bas(w, "kaydet");
    EXPECT_EQ(ui->count(), 0);
    EXPECT_EQ(tek(QStringLiteral("select metin from tbSMSSablon where sablonadi='Gecikme'")), QStringLiteral("Süre doldu."));

    // Searching takes the text literally.
    const std::pair<const char*, QStringList> aramalar[] = {
        {"%", {"%50 indirim"}}, {"'", {"Ali'nin kitabı"}}, {"_", {"A_B"}}, {"KİTAB", {"Ali'nin kitabı"}}};
    // '%' and '_' are LIKE wildcards and the quote is an SQL string delimiter, so each must match
    // literally. "KİTAB" finds only "Ali'nin kitabı" and not "Gecikme", whose text contains
    // "Kitabınızın": only names are searched.
    for (const auto& [aranan, sonuc] : aramalar) {
        w->txtAra()->setText(QString::fromUtf8(aranan));
        w->ara();
        EXPECT_EQ(gorunenler(w), sonuc) << aranan;
    }
    w->aramaTemizle();
    EXPECT_EQ(gorunenler(w).size(), 4);

    // Deleting: nothing loaded, then No (the boxes are emptied all the same), then Yes.
    bas(w, "sil");
    EXPECT_EQ(ui->last().text, QStringLiteral("Listeden kayıt seçiniz."));
    satirSec(w, QStringLiteral("A_B"));
    // The answer is set before the press because the question is answered when it is asked.
    ui->answerButton(platform::Ui::No);
    bas(w, "sil");
    EXPECT_EQ(ui->last().title, QStringLiteral("Sil"));
    // Answering No still empties the boxes, and the four rows remain.
    EXPECT_TRUE(w->txtAdi()->text().isEmpty());
    EXPECT_EQ(kayitlilar().size(), 4);
    // Reloading is needed because the refused delete left nothing loaded.
    satirSec(w, QStringLiteral("A_B"));
    ui->answerButton(platform::Ui::Yes);
    bas(w, "sil");
    EXPECT_EQ(kayitlilar(), (QStringList{"Gecikme", "%50 indirim", "Ali'nin kitabı"}));
    // The deleted row stays in the table with silindi set, so the total is still 4.
    EXPECT_EQ(tek(QStringLiteral("select count(*) from tbSMSSablon")).toInt(), 4) << "deletion is soft";
}

TEST_F(SmsSablon, SendHandsTheStoredTextToItsWindow) {
    sablonEkle("Gecikme", "Kitabınızın süresi doldu.");
    auto* sms = core::Pencereler::pencere<frmSMS>(QStringLiteral("frmSMS"));
    auto* w = core::Pencereler::pencere<frmSMSSablon>(QStringLiteral("frmSMSSablon"));
    // frmTip names the receiving window, and gonderGoster shows the send action for it.
    w->frmTip = QStringLiteral("frmSMS");
    w->gonderGoster();
    w->show();
    EXPECT_TRUE(w->findChild<QToolBar*>(QStringLiteral("bar"))->findChild<QAction*>(QStringLiteral("gonder"))->isVisible());

    bas(w, "gonder");
    EXPECT_EQ(ui->last().text, QStringLiteral("Listeden kayıt seçiniz."));
    // Sending with nothing loaded only warns and keeps the window open.
    EXPECT_TRUE(w->isVisible());

    satirSec(w, QStringLiteral("Gecikme"));
    // The box is changed without saving to show that sending hands over the stored text, not the
    // box's.
    w->txtSMSMetni()->setPlainText(QStringLiteral("kaydedilmemiş değişiklik"));
    bas(w, "gonder");
    EXPECT_EQ(sms->txtSMSMetni()->toPlainText(), QStringLiteral("Kitabınızın süresi doldu."));
    EXPECT_FALSE(w->isVisible());
    // After one send the receiver is cleared and the action hidden again.
    EXPECT_TRUE(w->frmTip.isEmpty());
    EXPECT_FALSE(w->findChild<QToolBar*>(QStringLiteral("bar"))->findChild<QAction*>(QStringLiteral("gonder"))->isVisible())
        << "the next opening has no receiver";

    // "Şablon Kaydet" of a send window: the window opens in the new-record state with the text.
    w->yukle();
    w->txtSMSMetni()->setPlainText(QStringLiteral("yeni metin"));
    w->show();
    EXPECT_TRUE(w->yeniKayitMi());
    EXPECT_EQ(w->txtSMSMetni()->toPlainText(), QStringLiteral("yeni metin"));
    // "yeni metin" has 10 characters, which fit in one message, hence "[10]- Mesaj:1".
    EXPECT_EQ(w->lblUzunluk()->text(), QStringLiteral("[10]- Mesaj:1"));
}
