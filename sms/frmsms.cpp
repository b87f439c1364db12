/*
 * Runs the single-send SMS window: the numbers box, the sender-title combo and the message box
 * feed one send request to the provider. The account panel sms::HesapBilgileri owns the account
 * calls; this window only forwards bilgiyukle, originatoryukle and originatorSec to it. Every edit
 * of the message recounts length and price, and the send takes the account from the stored sms
 * globals rather than from any box on screen.
 */
#include "sms/frmsms.h"

#include "core/metin.h"
#include "core/frmara.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "platform/ui/ui.h"
#include "sms/frmsmssablon.h"
#include "sms/hesapbilgileri.h"
#include "sms/metinkutusu.h"
#include "sms/smshesabi.h"
#include "sms/smsprotokol.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

using platform::Ui;

// The toolbar keys sms, kaydet, sablonac and kapat are the ones bar_ButtonClick tests; a key
// renamed here must be renamed there.
frmSMS::frmSMS(QWidget* parent) : core::KayitPenceresi(parent) {
    setObjectName(QStringLiteral("frmSMS"));
    setWindowTitle(QStringLiteral("SMS Gönder"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);

    kayitCubuguKur({{u"sms", u"SMS Gönder", u"Formu kaydetmek için tıklayın"},
                    {u"kaydet", u"Şablon Kaydet"},
                    {u"sablonac", u"Şablon Aç"},
                    {u"kapat", u"Kapat[ESC]", u"formu kapatmak için tıklayın"}});

    m_txtNumaralar = new QPlainTextEdit(this);
    m_txtNumaralar->setObjectName(QStringLiteral("txtNumaralar"));
    m_txtNumaralar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* label1 = new QLabel(QStringLiteral("Numaraları Enter ile ayırarak alt alta yazınız. Numaraların Başına 0 "
                                             "Eklemeden Yazınız. Örnek: 5321234567"),
                              this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    m_cmdBarBul = cubukYap(this, QStringLiteral("cmdBarBul"));
    // Each action's lambda holds its own copy of the key, so the key stays valid after the loop.
    for (const auto& [anahtar, baslik] : {std::pair{u"bul", u"Bul..."}, std::pair{u"temizle", u"Tümünü Temizle"}}) {
        const QString a = QString::fromUtf16(anahtar);
        QAction* eylem = eylemEkle(m_cmdBarBul, a, QString::fromUtf16(baslik));
        eylem->setIconText(eylem->text()); // keeps the "..." of "Bul..." on the button
        connect(eylem, &QAction::triggered, this, [this, a] { cmdBarBul_ButtonClick(a); });
    }

    m_cmbOriginator = new QComboBox(this);
    m_cmbOriginator->setObjectName(QStringLiteral("cmbOriginator"));
    m_cmbYukle = new QPushButton(QStringLiteral("Başlık Yükle"), this);
    m_cmbYukle->setObjectName(QStringLiteral("cmbYukle"));
    m_cmbYukle->setAutoDefault(false);
    // The account panel gets the title combo; the title calls below reach the combo only through
    // m_hesap.
    m_hesap = new sms::HesapBilgileri(this, m_cmbOriginator, sms::HesapBilgileri::Pencere::Gonderim);
    m_txtSMSMetni = new sms::MetinKutusu(this, QStringLiteral("txtSMSMetni"), 918);
    m_lblUzunluk = new QLabel(QStringLiteral("[0]-Mesaj:1"), this);
    m_lblUzunluk->setObjectName(QStringLiteral("lblUzunluk"));
    m_lblFiyati = new QLabel(this);
    m_lblFiyati->setObjectName(QStringLiteral("lblFiyati"));
    m_lblSonuc = new QLabel(QStringLiteral("Sonuç:"), this);
    m_lblSonuc->setObjectName(QStringLiteral("lblSonuc"));
    m_lblSonuc->setTextFormat(Qt::PlainText); // the provider's answer as it came, never as markup
    m_lblSonuc->setWordWrap(true);

    auto* sol = new QVBoxLayout;
    sol->addWidget(new QLabel(QStringLiteral("Telefon Numaraları"), this));
    sol->addWidget(m_cmdBarBul);
    sol->addWidget(m_txtNumaralar, 1);
    sol->addWidget(label1);
    auto* baslik = new QHBoxLayout;
    baslik->addWidget(new QLabel(QStringLiteral("Başlık(Orginatör)"), this));
    baslik->addWidget(m_cmbOriginator, 1);
    baslik->addWidget(m_cmbYukle);
    auto* sayacSatiri = new QHBoxLayout;
    sayacSatiri->addWidget(m_lblUzunluk);
    sayacSatiri->addStretch();
    sayacSatiri->addWidget(m_lblFiyati);
    auto* sag = new QVBoxLayout;
    sag->addLayout(baslik);
    sag->addWidget(m_hesap);
    sag->addWidget(new QLabel(QStringLiteral("Mesaj"), this));
    sag->addWidget(m_txtSMSMetni, 1);
    sag->addLayout(sayacSatiri);
    sag->addWidget(m_lblSonuc);
    auto* govde = new QHBoxLayout;
    govde->addLayout(sol, 2);
    govde->addLayout(sag, 3);
    auto* duzen = new QVBoxLayout(this);
    duzen->setMenuBar(m_bar);
    duzen->addLayout(govde);
    resize(720, 460);

    // The counter follows the message text only; a change of title alone does not recount.
    connect(m_txtSMSMetni, &QPlainTextEdit::textChanged, this, &frmSMS::sayac);
    connect(m_cmbYukle, &QPushButton::clicked, this, &frmSMS::cmbYukle_Click);
    // Called last, once every widget it clears exists.
    ilkHaleGetir();
}

frmSMS::~frmSMS() = default;

// Defined here, where MetinKutusu is a complete type, because the conversion to QPlainTextEdit*
// needs the full class.
QPlainTextEdit* frmSMS::txtSMSMetni() const {
    return m_txtSMSMetni;
}

// The account is loaded with messages from the stored credentials first; sayac then reads
// m_hesap's unit price as it stands, and the stored title is selected last.
void frmSMS::formYukle() {
    bilgiyukle(true, sms::smsUserName, sms::smsSifre);
    sayac();
    originatorSec(sms::smsOriginator);
}

void frmSMS::ilkHaleGetir() {
    m_txtNumaralar->clear();
    m_txtSMSMetni->clear();
    m_cmbOriginator->clear();
    m_hesap->sifirla();
    m_lblSonuc->setText(QStringLiteral("Sonuç:"));
    m_lblUzunluk->setText(QStringLiteral("[0]-Mesaj:1"));
    m_lblFiyati->clear();
    m_numaralar.clear();
}

void frmSMS::bilgiyukle(bool mesajver, const QString& kullaniciAdi, const QString& sifre) {
    m_hesap->bilgiyukle(mesajver, kullaniciAdi, sifre);
}

bool frmSMS::originatoryukle() {
    return m_hesap->originatoryukle();
}

void frmSMS::originatorSec(const QString& baslik) {
    m_hesap->originatorSec(baslik);
}

void frmSMS::sayac() {
    // The count covers the sender title joined to the text, passed through core::bosluklariKirp;
    // the price comes from the message count of that length and the account's unit price.
    const QString sayilan = core::bosluklariKirp(m_cmbOriginator->currentText() + m_txtSMSMetni->toPlainText());
    m_lblUzunluk->setText(sms::uzunlukMetni(sayilan));
    m_lblFiyati->setText(sms::fiyatMetni(sms::mesajSayisi(sayilan.size()), m_hesap->birimFiyat()));
}

void frmSMS::cmbYukle_Click() {
    if (!originatoryukle())
        Ui::message(core::programBasligi(),
                    QStringLiteral("Kullanıcı bilgileri hatalı yada bulunamadı. Lütfen bilgilerinizi kontrol ediniz."),
                    Ui::Ok, Ui::Icon::Critical);
}

// frmAra comes from the window registry, and nothing happens when it yields none; its two type
// fields are set before exec, which blocks until the finder closes.
void frmSMS::cmdBarBul_ButtonClick(const QString& anahtar) {
    if (anahtar == QLatin1String("bul")) {
        auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
        if (!ara) return;
        ara->frmTip = 2;
        ara->frmtipAlt = 10;
        ara->exec();
    } else if (anahtar == QLatin1String("temizle")) {
        m_txtNumaralar->clear();
    }
}

void frmSMS::gonder() {
    // Only a wholly empty box is refused; blank lines alone pass on to sms::numaraListesi.
    if (m_txtNumaralar->toPlainText().isEmpty()) {
        Ui::message(core::programBasligi(), QStringLiteral("Listede kayıt mevcut değil."), Ui::Ok, Ui::Icon::Critical);
        return;
    }
    // The list is kept in m_numaralar, and the request takes the account from the stored sms
    // globals and the title from the combo's text.
    m_numaralar = sms::numaraListesi(m_txtNumaralar->toPlainText());
    const QByteArray govde = sms::smsGonderimVerisi(sms::smsKno, sms::smsUserName, sms::smsSifre,
                                                    QStringLiteral("Kısa"), m_cmbOriginator->currentText(),
                                                    sms::smsMetniHazirla(m_txtSMSMetni->toPlainText()), m_numaralar);
    // The provider's raw answer is shown first, and sms::gonderimSonucu reads it back from the
    // label for the message; the account is reloaded afterwards so balance and count follow the
    // send.
    m_lblSonuc->setText(sms::postGonder(sms::smsAdres() + QString::fromLatin1(sms::gonderimYolu), govde));
    Ui::message(QStringLiteral("Bilgi"), sms::gonderimSonucu(m_lblSonuc->text()), Ui::Ok, Ui::Icon::Information);
    bilgiyukle(true, sms::smsUserName, sms::smsSifre);
}

void frmSMS::bar_ButtonClick(const QString& anahtar) {
    if (anahtar == QLatin1String("sms")) {
        gonder();
    } else if (anahtar == QLatin1String("sablonac")) {
        // The template opener is told this window's name, frmSMS; saving takes the message text as
        // it stands.
        frmSMSSablon::sablonAc(objectName());
    } else if (anahtar == QLatin1String("kaydet")) {
        frmSMSSablon::sablonKaydet(m_txtSMSMetni->toPlainText());
    } else if (anahtar == QLatin1String("kapat")) {
        reject();
    }
}
