// The single-send window headless against the fake provider, and its number list.
#include "core/pencereler.h"
#include "sms/frmsms.h"
#include "sms/hesapbilgileri.h"
#include "sms/smspencereleri.h"
#include "sms/smsprotokol.h"
#include "smsortami.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace smstest;

namespace {

// SetUp builds the SMS environment and registers the SMS windows, so that core::Pencereler can
// create frmSMS by name; TearDown removes them again.
class FrmSms : public ::testing::Test, protected SmsOrtami {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(smsKur());
        sms::smsPencereleriniKaydet();
    }
    void TearDown() override { smsKaldir(); }
    frmSMS* pencere() {
        auto* w = core::Pencereler::pencere<frmSMS>(QStringLiteral("frmSMS"));
        w->show();
        return w;
    }
    // Finds a label by its object name; it gives null when no such label exists.
    static QString etiket(QWidget* w, const char* ad) { return w->findChild<QLabel*>(QString::fromLatin1(ad))->text(); }
};

} // namespace

// As the cases show, each line loses one leading 0 and then needs at least 10 characters. Only its
// first 10 are kept, blanks included, so "532 111 22 33" gives "532 111 22". Shorter lines are
// dropped, and the kept numbers are joined by commas in order.
TEST(SmsNumaralari, TheNumbersBoxGivesTheRecipientList) {
    const std::pair<const char*, const char*> durumlar[] = {
        {"5321112233\r\n5334445566\r\n05345556677", "5321112233,5334445566,5345556677"},
        {"5321112233\n5334445566\n", "5321112233,5334445566"}, // the finder ends each number with LF
        {"05321112233\r\n532111223\r\n", "5321112233"},       // a short line is left out
        {"532 111 22 33", "532 111 22"},                       // blanks are characters
        {"5321112233\n5321112233", "5321112233,5321112233"},   // no deduplication
        {"532111223", ""},
        {"0532111223", ""},
    };
    for (const auto& [kutu, liste] : durumlar)
        EXPECT_EQ(sms::numaraListesi(QString::fromUtf8(kutu)), QString::fromUtf8(liste)) << kutu;
}

TEST_F(FrmSms, LoadCountAndSend) {
    iyiSaglayici();
    hesapAyarla(QStringLiteral("kutuphane"), QStringLiteral("77"), QStringLiteral("s1"), QStringLiteral("KUTUPHANE"));
    frmSMS* w = pencere();
    // The balance 12.50 divided by the unit price 0.045 is 277.7, shown as 277 whole messages.
    EXPECT_EQ(etiket(w, "lblSMS"), QStringLiteral("277"));
    EXPECT_EQ(w->cmbOriginator()->currentText(), QStringLiteral("KUTUPHANE"));
    // The count is made before the saved title is chosen, with the first title ("OKUL"), and a title change
    // does not count again.
    EXPECT_EQ(etiket(w, "lblUzunluk"), QStringLiteral("[4]- Mesaj:1"));

    // The title and the message are counted together; the price uses the unit price read.
    w->txtSMSMetni()->setPlainText(QString(152, u'a'));
    // The 9-character title "KUTUPHANE" plus 152 characters makes 161, which is two messages; at
    // 0.045 each the price is 0,090, written with a decimal comma.
    EXPECT_EQ(etiket(w, "lblUzunluk"), QStringLiteral("[161]- Mesaj:2"));
    EXPECT_EQ(etiket(w, "lblFiyati"), QStringLiteral("Toplam Fiyat:0,090 TL"));
    w->cmbOriginator()->addItem(QStringLiteral("OKUL KUTUPH"));
    w->cmbOriginator()->setCurrentText(QStringLiteral("OKUL KUTUPH"));
    w->txtSMSMetni()->setPlainText(QString(1000, u'b'));
    // The message box cuts 1000 characters to 918; with the 11-character title that makes 929,
    // counted as six messages.
    EXPECT_EQ(w->txtSMSMetni()->toPlainText().size(), 918);
    EXPECT_EQ(etiket(w, "lblUzunluk"), QStringLiteral("[929]- Mesaj:6"));

    // An empty numbers box sends nothing.
    site.unut();
    w->gonder();
    EXPECT_EQ(ui->last().text, QStringLiteral("Listede kayıt mevcut değil."));
    EXPECT_TRUE(site.istekler().isEmpty());

    w->txtNumaralar()->setPlainText(QStringLiteral("05321112233\n5334445566\n"));
    w->txtSMSMetni()->setPlainText(QStringLiteral("Sayın üyemiz,\r\nkitabınızı getiriniz & teşekkürler"));
    w->cmbOriginator()->setCurrentIndex(0);
    ui->clear();
    w->gonder();
    ASSERT_EQ(site.istekler(gonderimYolu).size(), 1);
    // The decoded data field holds seven elements: the title is at index 4, the message at 5 and
    // the numbers at 6.
    const auto e = elemanlar(dataAlani(site.istekler(gonderimYolu).first().govde));
    ASSERT_EQ(e.size(), 7);
    EXPECT_EQ(e[4].second, QStringLiteral("OKUL"));
    // Turkish letters become ASCII, the line break is dropped and "&" arrives as text.
    EXPECT_EQ(e[5].second, QStringLiteral("Sayin uyemiz,kitabinizi getiriniz & tesekkurler"));
    EXPECT_EQ(e[6].second, QStringLiteral("5321112233,5334445566"));
    EXPECT_EQ(w->lblSonuc()->text(), QStringLiteral("1:Gonderildi"));
    ASSERT_EQ(ui->count(), 1);
    EXPECT_EQ(ui->last().title, QStringLiteral("Bilgi"));
    EXPECT_EQ(ui->last().text, QStringLiteral("SMS Başarı ile gönderildi"));
    // This single account query is the balance read again after the send, since the requests were
    // cleared before it.
    EXPECT_EQ(site.istekSayisi(hesapYolu), 1) << "the balance is read again after the send";
    EXPECT_EQ(w->txtNumaralar()->toPlainText(), QStringLiteral("05321112233\n5334445566\n"));
    resimKaydet(*w, QStringLiteral("frmSMS"));

    // A refusal: the raw answer stays, shown as text; the box is empty.
    site.ayarla(gonderimYolu, QByteArray("<b>hata:</b> bakiye yetersiz"));
    ui->clear();
    w->gonder();
    EXPECT_EQ(w->lblSonuc()->text(), QStringLiteral("<b>hata:</b> bakiye yetersiz"));
    // The raw answer is shown as plain text, so its markup is not rendered.
    EXPECT_EQ(w->lblSonuc()->textFormat(), Qt::PlainText);
    EXPECT_EQ(ui->requests().first().text, QString());
}

// No answers are set on the site, so opening the window already shows the connection message and
// leaves the balance label empty.
TEST_F(FrmSms, NoProvider) {
    frmSMS* w = pencere();
    EXPECT_EQ(ui->last().text, QStringLiteral("İnternet bağlantınızı kontrol ediniz")) << "the provider never answers";
    EXPECT_EQ(etiket(w, "lblSMS"), QString());
    w->txtNumaralar()->setPlainText(QStringLiteral("5321112233"));
    ui->clear();
    w->gonder();
    EXPECT_EQ(w->lblSonuc()->text(), QStringLiteral("hata"));
    // The send records an empty-text box first, then the connection message.
    ASSERT_EQ(ui->count(), 2);
    EXPECT_EQ(ui->requests().at(0).text, QString());
    EXPECT_EQ(ui->requests().at(1).text, QStringLiteral("İnternet bağlantınızı kontrol ediniz"));

    // A title list answered with "Kullanici bulunamadi" makes cmbYukle_Click report wrong or
    // unknown user details.
    site.ayarla(originatorYolu, QByteArray("Kullanici bulunamadi"));
    w->cmbYukle_Click();
    EXPECT_EQ(ui->last().text,
              QStringLiteral("Kullanıcı bilgileri hatalı yada bulunamadı. Lütfen bilgilerinizi kontrol ediniz."));
}
