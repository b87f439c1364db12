// Every box of the record, settings, fee and SMS windows that writes a text column holds no more than that
// column takes, so a long entry is stopped while it is typed instead of failing the save.
#include "anapencere_ortam.h"
#include "catalogue/frmkitapkayit.h"
#include "circulation/frmtahsilat.h"
#include "circulation/tahsilatislemleri.h"
#include "core/frmuser.h"
#include "core/sutunboyu.h"
#include "mainwindow/ayarsayfasi.h"
#include "members/frmuye.h"
#include "members/frmuyeyetki.h"
#include "sms/frmsmsayar.h"
#include "sms/frmsmssablon.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

namespace {

class SutunSinirlari : public anapencere_test::AnaPencereOrtami {};

// The most characters a box keeps: a line edit's or an editable combo's maximum length; for a plain text box,
// what is left of a long text put into it.
int enFazla(QWidget* kutu) {
    if (auto* satir = qobject_cast<QLineEdit*>(kutu)) return satir->maxLength();
    if (auto* acilir = qobject_cast<QComboBox*>(kutu)) return acilir->lineEdit() ? acilir->lineEdit()->maxLength() : 0;
    if (auto* metin = qobject_cast<QPlainTextEdit*>(kutu)) {
        metin->clear();
        metin->setFocus();
        metin->insertPlainText(QString(1000, u'x'));
        return static_cast<int>(metin->toPlainText().size());
    }
    return -1;
}

} // namespace

TEST_F(SutunSinirlari, EveryBoxHoldsAtMostItsColumn) {
    veritabaniHazir();
    struct Kutu {
        const char* ad;
        const char* tablo;
        const char* sutun;
        int ayrilan = 0; // characters the program writes into the column beside the box's text
    };
    struct Pencere {
        const char* ad;
        std::function<QWidget*()> yap;
        QList<Kutu> kutular;
    };
    // The fee description goes into kasa.bilgi after the member's name and surname.
    const int adSoyad = core::sutunBoyu(QStringLiteral("uye"), QStringLiteral("ad")) +
                        core::sutunBoyu(QStringLiteral("uye"), QStringLiteral("soyadi")) + 2;
    const Pencere pencereler[] = {
        {"frmKitapKayit",
         [] { return new frmKitapKayit; },
         {{"txtBarkod", "kitap", "barkod"},
          {"txtKitapAdi", "kitap", "adi"},
          {"txtISBN", "kitap", "isbn"},
          {"cmbYazar", "kitap", "yazari"},
          {"cmbKitaptur", "kitap", "turu"},
          {"cmbYayinevi", "kitap", "yayinevi"},
          {"cmbDolap", "kitap", "dolap"},
          {"txtBasim", "kitap", "basim"},
          {"txtDno", "kitap", "demirbas"},
          {"txtSira", "kodlist", "kodnum"}}},
        {"frmUye",
         [] { return new frmUye; },
         {{"txtNumara", "uye", "numara"},
          {"txtTc", "uye", "tckimlik"},
          {"txtAdi", "uye", "ad"},
          {"txtSoyadi", "uye", "soyadi"},
          {"cmbSinif", "uye", "sinif"},
          {"txtEposta", "uye", "eposta"},
          {"txtAdres", "uye", "adres"}}},
        {"frmUyeYetki", [] { return new frmUyeYetki; }, {{"txtProfil", "uyeprofil", "profil"}}},
        {"frmUser", [] { return new frmUser; }, {{"txtAdi", "tbuser", "adi"}, {"txtUsername", "tbuser", "username"}}},
        {"frmTahsilat",
         [] { return new frmTahsilat; },
         {{"txtAciklama", "kasa", "bilgi", adSoyad + static_cast<int>(dolasim::borcaEklendiEki().size())}}},
        {"frmSMSAyar",
         [] { return new frmSMSAyar; },
         {{"txtKno", "tbSMSAyar", "kno"}, {"txtUserName", "tbSMSAyar", "username"}, {"txtSifre", "tbSMSAyar", "sifre"}}},
        {"frmSMSSablon", [] { return new frmSMSSablon; }, {{"txtAdi", "tbSMSSablon", "sablonadi"}}},
    };
    for (const Pencere& p : pencereler) {
        std::unique_ptr<QWidget> w(p.yap());
        for (const Kutu& k : p.kutular) {
            auto* kutu = w->findChild<QWidget*>(QString::fromLatin1(k.ad));
            ASSERT_NE(kutu, nullptr) << p.ad << "." << k.ad;
            const int sutun = core::sutunBoyu(QString::fromLatin1(k.tablo), QString::fromLatin1(k.sutun)) - k.ayrilan;
            ASSERT_GT(sutun, 0) << k.tablo << "." << k.sutun;
            const int kutuda = enFazla(kutu);
            EXPECT_GT(kutuda, 0) << p.ad << "." << k.ad;
            EXPECT_LE(kutuda, sutun) << p.ad << "." << k.ad << " writes " << k.tablo << "." << k.sutun;
        }
    }

    // Every text box of the settings tab writes a row of ayarlar.
    AyarSayfasi ayarlar;
    int sayi = 0;
    for (QLineEdit* kutu : ayarlar.findChildren<QLineEdit*>()) {
        if (!kutu->objectName().startsWith(QLatin1String("txtAyar("))) continue;
        ++sayi;
        EXPECT_LE(kutu->maxLength(), core::sutunBoyu(QStringLiteral("ayarlar"), QStringLiteral("ayar")))
            << kutu->objectName().toStdString();
    }
    EXPECT_GT(sayi, 0);
}
