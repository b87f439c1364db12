// The group SMS window headless: the recipient list (each way in, each refusal, ticks, removal) and the send
// run (placeholders, folding, invalid phones, stop, the summary), the provider replaced by a recording one.
#include "core/pencereler.h"
#include "sms/frmsmsgrup.h"
#include "sms/hesapbilgileri.h"
#include "sms/smspencereleri.h"
#include "sms/smsprotokol.h"
#include "smsortami.h"
#include "widgets/framebar.h"
#include "widgets/uyariseridi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace smstest;

namespace {

class FrmSmsGrup : public ::testing::Test, protected SmsOrtami {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(smsKur());
        sms::smsPencereleriniKaydet();
        // The saved account every test starts from; the window shows its title OKUL, and
        // WithoutAnAccount deletes this row to reach the settings path instead.
        calistir(QStringLiteral("insert into tbSMSAyar (kno, username, sifre, org) values ('77','kutuphane','s1','OKUL')"));
        // The provider: every request recorded; the account and titles answer well, sends as `cevap` says.
        m_onceki = sms::tasiyiciAyarla([this](const QString& url, const QByteArray* govde) -> std::optional<QString> {
            // A request with no body is the account query, a GET; counting these lets a test check
            // how often the balance is asked.
            if (!govde) {
                ++hesapSorgusu;
                return QString::fromUtf8(iyiHesap);
            }
            // The title request is told apart by its path; every other request with a body is
            // taken for a send.
            if (url.endsWith(QLatin1String("orjinatorapi.php"))) return QString::fromUtf8(basliklar);
            // The send document's elements come in a fixed order (0 kno, 1 kulad, 2 sifre, 3 tur,
            // 4 gonderen, 5 mesaj, 6 numaralar), so 6, 5 and 4 are the phone, the text and the
            // title.
            const auto e = elemanlar(dataAlani(*govde));
            gonderilenler.append({e.value(6).second, e.value(5).second, e.value(4).second});
            // Stopping from inside the provider happens between sends, so the run ends after this
            // send; the default -1 never equals a list size.
            if (gonderilenler.size() == durdurSirasi) w->frameBar()->durdur();
            // The answer is chosen per phone number, so a test can refuse one member and accept
            // the rest.
            return cevap(e.value(6).second);
        });
    }
    void TearDown() override {
        // The provider saved in SetUp goes back before the environment is removed, so no later
        // test reaches this lambda, which captures this fixture.
        sms::tasiyiciAyarla(m_onceki);
        smsKaldir();
    }
    // Adds a member with the fixed surname Öztürk; silindi marks it deleted and sepette sets
    // isaretli, the flag SepetYukle reads.
    static void uye(const QString& numara, const QString& ad, const QString& sinif, const QString& telefon,
                    bool silindi = false, bool sepette = false) {
        calistir(QStringLiteral("insert into uye (numara, ad, soyadi, sinif, telefon, silindi, isaretli) "
                                "values (?,?,?,?,?,?,?)"),
                 {numara, ad, QStringLiteral("Öztürk"), sinif, telefon, silindi, sepette});
    }
    // Opens the window through the window registry and shows it, keeping it in w for the helpers
    // below.
    frmSMSGrup* ac() {
        w = core::Pencereler::pencere<frmSMSGrup>(QStringLiteral("frmSMSGrup"));
        w->sinifBeklemesiMs = 0;
        w->show();
        return w;
    }
    // Fills the number box and calls the add path the way an entry would; listeyeekle receives a
    // local copy, not the caller's string.
    void ekle(const QString& numara) {
        QString n = numara;
        w->txtBarkod()->setText(numara);
        w->listeyeekle(n);
    }
    // Reads one column of every row; hucre counts rows from 1, while the table widget's own rows
    // start at 0.
    QStringList sutun(int s) const {
        QStringList l;
        for (int r = 1; r <= w->satirSayisi(); ++r)
            l << w->hucre(r, s);
        return l;
    }

    // One recorded send: the phone, the text as the provider received it, and the title.
    struct Gonderim {
        QString numara, mesaj, gonderen;
    };
    QList<Gonderim> gonderilenler;
    // The default answer accepts every number; a test swaps it before a run.
    std::function<QString(const QString&)> cevap = [](const QString&) { return QStringLiteral("1:Gonderildi"); };
    int durdurSirasi = -1;
    int hesapSorgusu = 0;
    frmSMSGrup* w = nullptr;

private:
    sms::Tasiyici m_onceki;
};

} // namespace

// With the account row gone, the window does not open, one message asks for the SMS settings, and
// the provider is never asked for a balance.
TEST_F(FrmSmsGrup, WithoutAnAccountTheSettingsOpenInstead) {
    calistir(QStringLiteral("delete from tbSMSAyar"));
    auto* g = core::Pencereler::pencere<frmSMSGrup>(QStringLiteral("frmSMSGrup"));
    EXPECT_EQ(g->exec(), QDialog::Rejected); // the settings window closes at once for a non-administrator
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("Lütfen SMS Ayarlarınızı Yapılandırınız"));
    EXPECT_EQ(hesapSorgusu, 0);
}

TEST_F(FrmSmsGrup, AddingOneMemberByNumber) {
    uye("123", "Ayşe", "5A", "5321112233");
    uye("456", "Bora", "5A", "");
    uye("789", "Can", "5B", "532-111-22");
    uye("999", "Silinmiş", "5B", "5329998877", true);
    uye("0000000000321", "Deniz", "5B", "5320001122");
    ac();
    // The account answer's balance 12,50 over its unit price 0,045 is 277.7, shown truncated as
    // 277.
    EXPECT_EQ(w->hesap()->lblSMS()->text(), QStringLiteral("277"));
    EXPECT_EQ(w->cmbOriginator()->currentText(), QStringLiteral("OKUL"));

    struct Durum {
        const char* numara;
        const char* mesaj; // empty: no box
        bool kutuBos;
        bool yanip;
        int satir;
    };
    // Rows run in order against one window, so state carries over: 123 is listed by its own row
    // before the next two rows test it as a duplicate.
    const Durum durumlar[] = {
        {"", "Lütfen üye numarasını giriniz", true, false, 0},
        {"12345678901234", "Girmiş olduğunuz Üye Numarası barkod yapısına uygun değildir.", false, false, 0},
        {"1234567890123", "", false, true, 0}, // 13 digits pass the check; not found
        {"555", "", false, true, 0},
        {"999", "", false, true, 0},           // deleted
        {"123", "", true, false, 1},
        {"123", "", true, false, 1},           // already listed
        {"0000123", "", true, false, 1},       // the same member by its numeric value
        {"456", "", true, false, 1},           // no phone: left out without a word
        {"789", "", true, false, 2},
        {"321", "", true, false, 3},           // the padded form
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.numara);
        // Cleared each row so the message count reflects only this entry.
        ui->clear();
        ekle(QString::fromUtf8(d.numara));
        if (*d.mesaj) {
            ASSERT_EQ(ui->count(), 1);
            EXPECT_TRUE(ui->last().text.startsWith(QString::fromUtf8(d.mesaj))) << ui->last().text.toStdString();
        } else {
            EXPECT_EQ(ui->count(), 0);
        }
        // An accepted or silently skipped entry clears the box; a number that is not found stays
        // in the box while the warning strip blinks.
        EXPECT_EQ(w->txtBarkod()->text().isEmpty(), d.kutuBos);
        EXPECT_EQ(w->lblUyari()->yanipSoniyor(), d.yanip);
        EXPECT_EQ(w->satirSayisi(), d.satir);
    }
    // Column 1 holds the member's stored number, so 321 entered is listed as 0000000000321.
    EXPECT_EQ(sutun(1), (QStringList{"123", "789", "0000000000321"}));
    EXPECT_EQ(sutun(2), (QStringList{"Ayşe Öztürk", "Can Öztürk", "Deniz Öztürk"}));
    // A ten-digit phone is shown as 0(532)111 22 33, while 532-111-22 is shown as stored.
    EXPECT_EQ(sutun(4), (QStringList{"0(532)111 22 33", "532-111-22", "0(532)000 11 22"}));
    // R marks a ticked row; every added row starts ticked.
    EXPECT_EQ(sutun(5), (QStringList{"R", "R", "R"}));
    EXPECT_EQ(w->hucre(1, 6), QStringLiteral("Sil"));
    // Row 1 in hucre terms is row 0 of the table widget.
    EXPECT_EQ(w->liste()->selectedItems().value(0)->row(), 0) << "the first row is shown selected";
    EXPECT_EQ(w->txtBarkod()->maxLength(), 13);
}

TEST_F(FrmSmsGrup, TicksRemovalAndClearing) {
    for (int i = 1; i <= 3; ++i)
        uye(QString::number(i), QStringLiteral("Üye%1").arg(i), QStringLiteral("6C"), QStringLiteral("532000000%1").arg(i));
    ac();
    // Ticking with no rows must neither add rows nor fail.
    w->tumunuIsaretle(true); // an empty list is left alone
    EXPECT_EQ(w->satirSayisi(), 0);
    for (const char* n : {"1", "2", "3"})
        ekle(QString::fromLatin1(n));

    // A click in column 5 toggles that row's tick; £ is the unticked mark.
    w->hucreTiklandi(2, 5);
    EXPECT_EQ(sutun(5), (QStringList{"R", "£", "R"}));
    w->hucreTiklandi(2, 5);
    EXPECT_EQ(sutun(5), (QStringList{"R", "R", "R"}));
    w->tumunuIsaretle(false);
    EXPECT_EQ(sutun(5), (QStringList{"£", "£", "£"}));
    // A click in column 1 changes nothing; a click in column 6 removes that row, so member 2 drops
    // out.
    w->hucreTiklandi(2, 1); // another column: nothing
    w->hucreTiklandi(2, 6);
    EXPECT_EQ(sutun(1), (QStringList{"1", "3"}));

    // Answering No to the Temizle question keeps both rows.
    ui->answerButton(platform::Ui::No);
    w->listeyiTemizle();
    EXPECT_EQ(ui->last().title, QStringLiteral("Temizle"));
    EXPECT_EQ(w->satirSayisi(), 2);
    // Two clicks on row 1, column 6 remove both rows, because the second row moves up to row 1.
    w->hucreTiklandi(1, 6);
    w->hucreTiklandi(1, 6);
    EXPECT_EQ(w->satirSayisi(), 0);
    // The header stays in place after every row is removed.
    EXPECT_EQ(w->liste()->horizontalHeaderItem(1)->text(), QStringLiteral("Numarası"));
    resimKaydet(*w, QStringLiteral("frmSMSGrup_bos"));
}

TEST_F(FrmSmsGrup, ClassAndBasketLoads) {
    uye("11", "Ali", "7A", "5320000011", false, true);
    uye("12", "Banu", "7A", "5320000012", false, true);
    uye("13", "Cem", "7A", "", false, false);
    uye("14", "Dilek", "8Z", "5320000014", true);
    ac();
    EXPECT_TRUE(w->cmbSinif()->findText(QStringLiteral("8Z")) >= 0) << "a class only deleted members carry is offered";

    // On tab 1, button 0 with key liste loads the chosen group; with nothing chosen it asks for
    // one.
    w->tabEkle()->setCurrentIndex(1);
    w->cmdBarBul_ButtonClick(0, QStringLiteral("liste"));
    EXPECT_EQ(ui->last().text, QStringLiteral("Lütfen önce bir Grup seçiniz"));
    w->cmbSinif()->setCurrentText(QStringLiteral("8Z"));
    w->cmdBarBul_ButtonClick(0, QStringLiteral("liste"));
    // 8Z holds only a deleted member, so the load finds nobody even though the combo offers the
    // class.
    EXPECT_EQ(ui->last().text, QStringLiteral("Seçtiğiniz sınıfta kayıtlı üye yok"));

    w->cmbSinif()->setCurrentText(QStringLiteral("7A"));
    ui->answerButton(platform::Ui::No);
    w->cmdBarBul_ButtonClick(0, QStringLiteral("liste"));
    // The confirmation counts all three 7A members, the one without a phone too; answering No
    // leaves the list empty.
    EXPECT_EQ(ui->last().text, QStringLiteral("Seçtiğiniz Sınıfta   3 adet üye mevcut.\r\nKayıtların listeye yüklenmesi "
                                              "bilgisayarınızın hızına ve kayıt sayısına göre değişiklik gösterebilir"
                                              "\r\nDevam Etmek istiyormusunuz?"));
    EXPECT_EQ(w->satirSayisi(), 0);
    ui->answerButton(platform::Ui::Yes);
    w->cmdBarBul_ButtonClick(0, QStringLiteral("liste"));
    // Cem has no phone, so only 11 and 12 are listed, yet the progress strip still shows him as
    // the last member handled, at 100 percent, before it hides.
    EXPECT_EQ(sutun(1), (QStringList{"11", "12"}));
    EXPECT_FALSE(w->frameBar()->isVisible());
    EXPECT_EQ(w->frameBar()->lblyuzdeBar()->text(), QStringLiteral("% 100"));
    EXPECT_EQ(w->frameBar()->lblInfoBar()->text(), QStringLiteral("13-Cem Öztürk"));

    // The basket: its members are listed already, so nothing changes and nothing is said.
    ui->clear();
    // SepetYukle passes over members already listed without a word; with no basket members at all
    // it says the basket is empty.
    w->SepetYukle();
    EXPECT_EQ(ui->count(), 0);
    EXPECT_EQ(w->satirSayisi(), 2);
    calistir(QStringLiteral("update uye set isaretli=false"));
    w->SepetYukle();
    EXPECT_EQ(ui->last().text, QStringLiteral("İşlem Sepeti Boş"));
}

TEST_F(FrmSmsGrup, SendRunFillsEachTextAndSummarises) {
    uye("101", "Şule", "9A", "5321110001");
    uye("102", "Ömer", "9A", "5321110002");
    uye("103", "Işıl", "9A", "5321110003");
    uye("104", "Çağan", "9B", "532-111-00"); // listed, but its shown phone is no number
    uye("105", "Gül", "9B", "532 11 005");
    ac();
    for (const char* n : {"101", "102", "103", "104", "105"})
        ekle(QString::fromLatin1(n));
    ASSERT_EQ(w->satirSayisi(), 5);
    w->hucreTiklandi(3, 5);                   // 103 not ticked: passed over
    w->hucreTiklandi(5, 5);                   // 105 not ticked and invalid: marked, not counted
    cevap = [](const QString& numara) {       // 102 is refused by the provider
        return numara == QLatin1String("5321110002") ? QStringLiteral("hata") : QStringLiteral("1:Gonderildi");
    };

    // An empty text is refused before any send.
    w->gonder();
    EXPECT_EQ(ui->last().text, QStringLiteral("SMS metni yazmadınız."));
    // Here [A] becomes Şule Öztürk, [N] 101, [S] 9A and [T] 15.03.2024; the line break is dropped
    // and the Turkish letters fold to ASCII.
    w->txtSMSMetni()->setPlainText(QStringLiteral("Sayın [A] ([N], [S]),\nİade tarihi [T] idi."));
    // Counting from zero here shows the run asks for the account once, apart from whatever opening
    // the window asked.
    hesapSorgusu = 0;
    ui->clear();
    w->gonder();

    // Only 101 and 102 are ticked with valid phones, so two requests go out; 104's phone is
    // refused before any request.
    ASSERT_EQ(gonderilenler.size(), 2);
    EXPECT_EQ(gonderilenler[0].numara, QStringLiteral("5321110001"));
    EXPECT_EQ(gonderilenler[0].mesaj, QStringLiteral("Sayin Sule Ozturk (101, 9A),Iade tarihi 15.03.2024 idi."));
    EXPECT_EQ(gonderilenler[0].gonderen, QStringLiteral("OKUL"));
    EXPECT_EQ(gonderilenler[1].numara, QStringLiteral("5321110002"));
    // Invalid phones are marked in column 4 whether or not the row is ticked: 105 is unticked yet
    // marked.
    EXPECT_EQ(w->hucre(4, 4), QStringLiteral("Numara Hatalı(532-111-00)"));
    EXPECT_EQ(w->hucre(5, 4), QStringLiteral("Numara Hatalı(532 11 005)"));
    // The result label holds the last provider answer, 102's refusal.
    EXPECT_EQ(w->lblSonuc()->text(), QStringLiteral("hata"));
    EXPECT_EQ(hesapSorgusu, 1);
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().title, QStringLiteral("Bilgi"));
    // 1 sent (101) and 2 not sent (102 refused, 104 invalid); the unticked 103 and 105 count in
    // neither total.
    EXPECT_EQ(ui->last().text, QStringLiteral("SMS gönderimi tamamlandı.\r\nGönderilen: 1\r\nGönderilemeyen: 2\r\n"
                                              "Gönderilemeyen üye numaraları: 102, 104"));
    // After the run the window and its picForm child are enabled.
    EXPECT_TRUE(w->isEnabled() && w->findChild<QWidget*>(QStringLiteral("picForm"))->isEnabled());
    resimKaydet(*w, QStringLiteral("frmSMSGrup"));
}

TEST_F(FrmSmsGrup, StopAfterTheThirdOfTenAndAShortenedSummary) {
    for (int i = 1; i <= 22; ++i)
        uye(QString::number(200 + i), QStringLiteral("Üye"), QStringLiteral("10A"),
            QStringLiteral("53200002%1").arg(i, 2, 10, QLatin1Char('0')));
    ac();
    for (int i = 1; i <= 10; ++i)
        ekle(QString::number(200 + i));
    w->txtSMSMetni()->setPlainText(QStringLiteral("   "));
    // The provider stops the frame bar during the third send, so sends four to ten never go out.
    durdurSirasi = 3;
    w->gonder();
    EXPECT_EQ(gonderilenler.size(), 3);
    EXPECT_EQ(gonderilenler[0].mesaj, QStringLiteral("   ")) << "a text of blanks goes out as it is";
    // Rows left unsent by the stop count in neither total, and with no refusals the line of
    // numbers is left out.
    EXPECT_EQ(ui->last().text, QStringLiteral("SMS gönderimi tamamlandı.\r\nGönderilen: 3\r\nGönderilemeyen: 0"));
    EXPECT_EQ(w->satirSayisi(), 10);
    // The stop leaves every row listed and ticked.
    EXPECT_EQ(sutun(5), QStringList(10, QStringLiteral("R")));
    EXPECT_FALSE(w->frameBar()->isVisible());
    EXPECT_EQ(w->cmbOriginator()->currentIndex(), -1) << "the refresh after the run chooses no title";

    // Every one refused: the first twenty numbers, then ", ...".
    for (int i = 11; i <= 22; ++i)
        ekle(QString::number(200 + i));
    // Twelve more members make 22 rows, and every answer is now a refusal.
    durdurSirasi = -1;
    cevap = [](const QString&) { return QStringLiteral("hata"); };
    w->gonder();
    QStringList ilkYirmi;
    for (int i = 1; i <= 20; ++i)
        ilkYirmi << QString::number(200 + i);
    // The refused list stops after twenty numbers and ends with ", ..." in place of the other two.
    EXPECT_EQ(ui->last().text, QStringLiteral("SMS gönderimi tamamlandı.\r\nGönderilen: 0\r\nGönderilemeyen: 22\r\n"
                                              "Gönderilemeyen üye numaraları: ") +
                                   ilkYirmi.join(QStringLiteral(", ")) + QStringLiteral(", ..."));
}

TEST_F(FrmSmsGrup, PlaceholdersGoInAtTheCaret) {
    ac();
    QPlainTextEdit* t = w->txtSMSMetni();
    t->setPlainText(QStringLiteral("abc"));
    auto imlec = [t](int bas, int son) {
        QTextCursor c = t->textCursor();
        c.setPosition(bas);
        c.setPosition(son, QTextCursor::KeepAnchor);
        t->setTextCursor(c);
    };
    imlec(0, 0);
    // Button 2 inserts its key at the caret and leaves the caret after it: 0 + 3 = 3.
    w->cmdBarBul_ButtonClick(2, QStringLiteral("[N]"));
    EXPECT_EQ(t->toPlainText(), QStringLiteral("[N]abc"));
    EXPECT_EQ(t->textCursor().position(), 3);
    imlec(4, 6); // "bc" selected: the key goes in front, the selection stays
    w->cmdBarBul_ButtonClick(2, QStringLiteral("[A]"));
    EXPECT_EQ(t->toPlainText(), QStringLiteral("[N]a[A]bc"));
    // 599 characters leave one place before the 600 limit, so only the first character of [T]
    // fits.
    t->setPlainText(QString(599, u'x'));
    imlec(599, 599);
    w->cmdBarBul_ButtonClick(2, QStringLiteral("[T]"));
    EXPECT_EQ(t->toPlainText(), QString(599, u'x') + u'[');
    // 600 characters at 160 per message, rounded up, make 4 messages.
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblUzunluk"))->text(), QStringLiteral("[600]- Mesaj:4"));
    // 4 messages at the unit price 0,045 cost 0,180.
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblFiyati"))->text(), QStringLiteral("Toplam Fiyat:0,180 TL"));
}
