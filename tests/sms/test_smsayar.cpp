// The SMS account: the settings window headless, the sealed password and the order of the key stores.
#include "core/adoveri.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "platform/db/dberror.h"
#include "sms/frmsmsayar.h"
#include "sms/hesapbilgileri.h"
#include "sms/smspencereleri.h"
#include "smsortami.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace smstest;

namespace {

class SmsAyar : public ::testing::Test, protected SmsOrtami {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(smsKur());
        sms::smsPencereleriniKaydet();
        core::yoneticiMi = true;
    }
    void TearDown() override {
        core::yoneticiMi = false;
        smsKaldir();
    }
    frmSMSAyar* pencere() { return core::Pencereler::pencere<frmSMSAyar>(QStringLiteral("frmSMSAyar")); }
    static QLineEdit* kutu(QWidget* w, const char* ad) { return w->findChild<QLineEdit*>(QString::fromLatin1(ad)); }
    static QString etiket(QWidget* w, const char* ad) {
        return w->findChild<QLabel*>(QString::fromLatin1(ad))->text();
    }
    QList<QVariantMap> hesapSatirlari() { return satirlar(QStringLiteral("select * from tbSMSAyar order by id")); }
};

} // namespace

TEST_F(SmsAyar, AUserWhoIsNotAnAdministratorNeverSeesTheWindow) {
    core::yoneticiMi = false;
    iyiSaglayici();
    EXPECT_EQ(pencere()->exec(), QDialog::Rejected);
    EXPECT_FALSE(pencere()->isVisible());
    EXPECT_TRUE(site.istekler().isEmpty());
    EXPECT_EQ(ui->count(), 0);
}

TEST_F(SmsAyar, OpeningShowsTheSavedAccountAndItsBalance) {
    iyiSaglayici();
    frmSMSAyar* w = pencere();
    w->show();
    EXPECT_EQ(kutu(w, "txtKno")->text(), QStringLiteral("77"));
    EXPECT_EQ(kutu(w, "txtSifre")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(etiket(w, "lblSMSFiyat"), QStringLiteral("0,045  TL "));
    EXPECT_EQ(etiket(w, "lblBakiye"), QStringLiteral("12,50  TL"));
    EXPECT_EQ(etiket(w, "lblSMS"), QStringLiteral("277"));
    auto* cmb = w->findChild<QComboBox*>(QStringLiteral("cmbOriginator"));
    EXPECT_EQ(cmb->count(), 2);
    EXPECT_EQ(cmb->currentText(), QStringLiteral("OKUL"));
    resimKaydet(*w, QStringLiteral("frmSMSAyar"));

    // Another user name: the balance of that account, the titles still of the saved one.
    site.ayarla(hesapYolu, QByteArray("2:Kullanici bulunamadi"));
    kutu(w, "txtUserName")->setText(QStringLiteral("baska"));
    w->btnSorgula_Click();
    EXPECT_EQ(ui->last().text, QStringLiteral("Kullanıcı Bilgileri Hatalı. Lütfen Kullanıcı Bilgilerinizi Kontrol ediniz"));
    EXPECT_TRUE(site.istekler(hesapYolu).last().hedef.endsWith("kul_ad=baska&sifre=s1"));

    // A unit price of zero empties the three labels.
    site.ayarla(hesapYolu, QByteArray("SMS Birim Fiyatı=0 TL Kalan Bakiye=5 TL"));
    w->btnSorgula_Click();
    EXPECT_EQ(etiket(w, "lblSMSFiyat"), QString());
    EXPECT_EQ(etiket(w, "lblSMS"), QString());
}

TEST_F(SmsAyar, FirstSaveThenTitleSave) {
    hesapAyarla({}, {}, {}, {});
    site.ayarla(hesapYolu, iyiHesap);
    site.ayarla(originatorYolu, QList<testdestek::SahteSite::Cevap>{{200, "Kullanici bulunamadi"}, {200, basliklar}});
    frmSMSAyar* w = pencere();
    w->show();
    EXPECT_TRUE(site.istekler().isEmpty()) << "no user name and password: the opening asks nothing";

    // Empty boxes are refused in their order, before anything is asked or written.
    kutu(w, "txtKno")->setText(QStringLiteral("88"));
    EXPECT_FALSE(w->kaydet());
    EXPECT_EQ(ui->last().text, QStringLiteral("Lütfen Kullanıcı Adınızı Giriniz"));
    kutu(w, "txtUserName")->setText(QStringLiteral("yeni"));
    EXPECT_FALSE(w->kaydet());
    EXPECT_EQ(ui->last().text, QStringLiteral("Lütfen Kullanıcı Şifrenizi Giriniz"));
    EXPECT_TRUE(site.istekler().isEmpty());
    EXPECT_TRUE(hesapSatirlari().isEmpty());
    kutu(w, "txtSifre")->setText(QStringLiteral("gizli&1"));

    // First save: the row is added, the account is the process's, no title yet.
    sms::smsOriginator = QStringLiteral("ESKI");
    ASSERT_TRUE(w->kaydet());
    auto satir = hesapSatirlari();
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0].value("kno"), QStringLiteral("88"));
    EXPECT_EQ(satir[0].value("org"), QString());
    EXPECT_TRUE(satir[0].value("sifre").toString().startsWith(QStringLiteral("TXS1:")));
    EXPECT_FALSE(satir[0].value("sifre").toString().contains(QStringLiteral("gizli")));
    EXPECT_EQ(sms::smsSifre, QStringLiteral("gizli&1"));
    EXPECT_EQ(sms::smsOriginator, QStringLiteral("ESKI")) << "no title chosen: the old one stays";
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("Başlık (Originator) bilgilerinizi Giriniz.")));

    // The refresh lists the saved account's titles; the second save stores the chosen one.
    w->btnYukle_Click();
    auto* cmb = w->findChild<QComboBox*>(QStringLiteral("cmbOriginator"));
    ASSERT_EQ(cmb->count(), 2);
    EXPECT_EQ(cmb->currentIndex(), -1);
    cmb->setCurrentIndex(1);
    ui->clear();
    ASSERT_TRUE(w->kaydet());
    EXPECT_EQ(ui->count(), 0);
    satir = hesapSatirlari();
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0].value("org"), QStringLiteral("KUTUPHANE"));
    EXPECT_EQ(sms::smsOriginator, QStringLiteral("KUTUPHANE"));
    // The saved title request carries the new account.
    EXPECT_TRUE(dataAlani(site.istekler(originatorYolu).last().govde).contains(QStringLiteral("<bayikodu>88</bayikodu>")));

    // The start-up load opens the sealed password again.
    hesapAyarla({}, {}, {}, {});
    core::AdoVeri ado;
    sms::smsHesabiYukle(ado);
    EXPECT_EQ(sms::smsSifre, QStringLiteral("gizli&1"));
    EXPECT_EQ(sms::smsUserName, QStringLiteral("yeni"));
}

TEST_F(SmsAyar, AFailedWriteShowsTheErrorAndKeepsTheAccount) {
    iyiSaglayici();
    frmSMSAyar* w = pencere();
    w->show();
    kutu(w, "txtUserName")->setText(QStringLiteral("degisti"));
    calistir(QStringLiteral("drop table tbSMSAyar"));
    ui->clear();
    EXPECT_FALSE(w->kaydet());
    ASSERT_GE(ui->count(), 1);
    EXPECT_EQ(ui->last().title, QStringLiteral("Hata"));
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("SMSAyar001")));
    EXPECT_EQ(sms::smsUserName, QStringLiteral("kutuphane"));
}

TEST_F(SmsAyar, PasswordIsSealedAndOldPlainValuesAreRead) {
    // An older file: the column was narrow, the password plain.
    calistir(QStringLiteral("ALTER TABLE tbSMSAyar ALTER COLUMN sifre VARCHAR(50)"));
    calistir(QStringLiteral("insert into tbSMSAyar (kno, username, sifre, org) values ('1','u','eski sifre','OKUL')"));
    core::AdoVeri ado;
    sms::smsHesabiYukle(ado);
    EXPECT_EQ(sms::smsSifre, QStringLiteral("eski sifre"));
    EXPECT_FALSE(gizli->anahtar.has_value()) << "reading never makes a key";
    EXPECT_FALSE(QFileInfo::exists(anahtarDosyasi));

    sms::smsHesabiKaydet(QStringLiteral("1"), QStringLiteral("u"), QStringLiteral("eski sifre"), QStringLiteral("OKUL"));
    const QString saklanan = tek(QStringLiteral("select sifre from tbSMSAyar")).toString();
    EXPECT_TRUE(saklanan.startsWith(QStringLiteral("TXS1:")));
    EXPECT_FALSE(saklanan.contains(QStringLiteral("eski")));
    EXPECT_EQ(sms::sifreCoz(saklanan), QStringLiteral("eski sifre"));

    // Sealed under another key (another computer, a restored file): loads as empty.
    const QString baska = sms::muhurle(QStringLiteral("x"), QByteArray(32, 'k'));
    calistir(QStringLiteral("update tbSMSAyar set sifre=?"), {baska});
    sms::smsHesabiYukle(ado);
    EXPECT_EQ(sms::smsSifre, QString());
    // A damaged value too.
    EXPECT_EQ(sms::sifreCoz(QStringLiteral("TXS1:!!")), QString());
}

TEST_F(SmsAyar, KeyStoreOrder) {
    // The secret service answers: the key goes there, no key file.
    auto ilk = sms::sifreMuhurle(QStringLiteral("p"));
    ASSERT_TRUE(ilk.has_value());
    EXPECT_EQ(gizli->yazmaSayisi, 1);
    EXPECT_FALSE(QFileInfo::exists(anahtarDosyasi));
    EXPECT_EQ(sms::sifreCoz(*ilk), QStringLiteral("p"));
    // A second save takes the key found.
    sms::sifreMuhurle(QStringLiteral("q"));
    EXPECT_EQ(gizli->yazmaSayisi, 1);

    // The service no longer answers: a new key goes into the user's own key file.
    const QByteArray servisAnahtari = *gizli->anahtar;
    gizli->cevapVer = false;
    EXPECT_EQ(sms::sifreCoz(*ilk), QString()) << "the key in the silent service is not found";
    auto ikinci = sms::sifreMuhurle(QStringLiteral("r"));
    ASSERT_TRUE(ikinci.has_value());
    ASSERT_TRUE(QFileInfo::exists(anahtarDosyasi));
    EXPECT_EQ(QFileInfo(anahtarDosyasi).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                         QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());

    // The service answers again but holds no key: the file's key is used wherever it is found.
    gizli->cevapVer = true;
    gizli->anahtar.reset();
    EXPECT_EQ(sms::sifreCoz(*ikinci), QStringLiteral("r"));
    // The service's key comes first when it holds one.
    gizli->anahtar = servisAnahtari;
    EXPECT_EQ(sms::sifreCoz(*ilk), QStringLiteral("p"));

    // No store takes a key: nothing is sealed, and the save fails without writing.
    gizli->cevapVer = false;
    gizli->anahtar.reset();
    QFile::remove(anahtarDosyasi);
    sms::anahtarDepolariniAyarla(gizli, sms::dosyaDeposu(QStringLiteral("/proc/yok/smsanahtar")));
    EXPECT_FALSE(sms::sifreMuhurle(QStringLiteral("s")).has_value());
    EXPECT_THROW(sms::smsHesabiKaydet(QStringLiteral("1"), QStringLiteral("u"), QStringLiteral("s"), QString()),
                 db::DbError);
    EXPECT_TRUE(hesapSatirlari().isEmpty());
}
