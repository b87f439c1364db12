/*
 * Runs the SMS account settings dialog; exec returns Rejected at once unless core::yoneticiMi. The
 * boxes start from the stored sms globals, and the account panel sms::HesapBilgileri queries
 * balance and titles with the credentials typed in the boxes while a wait panel covers the form.
 * Saving writes the account through sms::smsHesabiKaydet and only then updates the process's sms
 * globals; Esc, F10 and Enter are handled in eventFilter.
 */
#include "sms/frmsmsayar.h"

#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "platform/db/dberror.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/ui.h"
#include "sms/hesapbilgileri.h"
#include "sms/smshesabi.h"
#include "sms/smsprotokol.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

using platform::Ui;

frmSMSAyar::frmSMSAyar(QWidget* parent) : core::KayitPenceresi(parent) {
    setObjectName(QStringLiteral("frmSMSAyar"));
    setWindowTitle(QStringLiteral("SMS Ayarları"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    kayitCubuguKur({{u"kaydet", u"Kaydet[F10]", u"Formu kaydetmek için tıklayın"},
                    {u"kapat", u"Kapat[ESC]", u"formu kapatmak için tıklayın"}});

    // Each credential box takes at most 30 characters; the password box hides its input.
    auto kutu = [this](const char* ad, bool sifre) {
        auto* k = new QLineEdit(this);
        k->setObjectName(QString::fromLatin1(ad));
        k->setMaxLength(30);
        if (sifre) k->setEchoMode(QLineEdit::Password);
        return k;
    };
    m_txtKno = kutu("txtKno", false);
    m_txtUserName = kutu("txtUserName", false);
    m_txtSifre = kutu("txtSifre", true);
    m_cmbOriginator = new QComboBox(this);
    m_cmbOriginator->setObjectName(QStringLiteral("cmbOriginator"));
    m_cmbOriginator->setEditable(false);
    m_btnYukle = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), QString(), this);
    m_btnYukle->setObjectName(QStringLiteral("btnYukle"));
    m_btnYukle->setToolTip(QStringLiteral("Yenile"));
    m_btnSorgula = new QPushButton(QStringLiteral("Bilgilerimi Sorgula"), this);
    m_btnSorgula->setObjectName(QStringLiteral("btnSorgula"));
    // Neither button becomes the default, so Enter does not click one; the Enter key is handled in
    // eventFilter instead.
    m_btnSorgula->setAutoDefault(false);
    m_btnYukle->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kullanıcı No"), m_txtKno);
    form->addRow(QStringLiteral("Kullanıcı Adı"), m_txtUserName);
    form->addRow(QStringLiteral("Şifre"), m_txtSifre);
    auto* baslikSatiri = new QHBoxLayout;
    baslikSatiri->addWidget(m_cmbOriginator, 1);
    baslikSatiri->addWidget(m_btnYukle);
    form->addRow(QStringLiteral("SMS Başlığı(Originator)"), baslikSatiri);

    m_hesap = new sms::HesapBilgileri(this, m_cmbOriginator, sms::HesapBilgileri::Pencere::Ayar);

    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setTextFormat(Qt::RichText);
    // The link shows only the host of the provider's address, HTML-escaped because the label reads
    // rich text; the click ignores the href and opens the whole address without its trailing
    // slash, and opens nothing when the address is empty.
    const QString host = QUrl(sms::smsAdres()).host();
    m_label2->setText(QStringLiteral("SMS Aboneliği için <a href=\"abonelik\">%1</a> tıklayınız.").arg(host.toHtmlEscaped()));
    connect(m_label2, &QLabel::linkActivated, this, [] {
        QString adres = sms::smsAdres();
        if (adres.endsWith(u'/')) adres.chop(1);
        if (!adres.isEmpty()) Ui::openUrl(QUrl(adres));
    });

    // The wait panel starts hidden and is placed over the form by infoPanel; its İptal button
    // rejects the whole dialog.
    m_frame3 = new QFrame(this);
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    m_frame3->setFrameShape(QFrame::Box);
    m_frame3->setAutoFillBackground(true);
    auto* bekle = new QLabel(QStringLiteral("Lütfen Bekleyiniz Bilgileriniz Sorgulanıyor"), m_frame3);
    QFont buyuk = bekle->font();
    buyuk.setBold(true);
    buyuk.setPointSizeF(buyuk.pointSizeF() * 1.6);
    bekle->setFont(buyuk);
    bekle->setWordWrap(true);
    bekle->setAlignment(Qt::AlignCenter);
    m_btnIptal = new QPushButton(QStringLiteral("İptal"), m_frame3);
    m_btnIptal->setObjectName(QStringLiteral("btnIptal"));
    auto* bekleDuzen = new QVBoxLayout(m_frame3);
    bekleDuzen->addWidget(bekle);
    bekleDuzen->addWidget(m_btnIptal, 0, Qt::AlignCenter);
    m_frame3->hide();

    auto* duzen = new QVBoxLayout(this);
    duzen->setMenuBar(m_bar);
    duzen->addLayout(form);
    duzen->addWidget(m_btnSorgula, 0, Qt::AlignRight);
    duzen->addWidget(m_hesap);
    duzen->addWidget(m_label2);
    resize(420, 330);

    connect(m_btnSorgula, &QPushButton::clicked, this, &frmSMSAyar::btnSorgula_Click);
    connect(m_btnYukle, &QPushButton::clicked, this, &frmSMSAyar::btnYukle_Click);
    connect(m_btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    tuslariYakala();
}

frmSMSAyar::~frmSMSAyar() = default;

int frmSMSAyar::exec() {
    // Only an administrator keeps the account; for anyone else the window closes as it loads.
    if (!core::yoneticiMi) return QDialog::Rejected;
    return core::KayitPenceresi::exec();
}

// The wait panel is shown around the account load, which runs without messages; the stored title
// is selected after the load.
void frmSMSAyar::formYukle() {
    m_txtKno->setText(sms::smsKno);
    m_txtUserName->setText(sms::smsUserName);
    m_txtSifre->setText(sms::smsSifre);
    infoPanel(true);
    bilgiyukle(false);
    infoPanel(false);
    originatorSec(sms::smsOriginator);
}

void frmSMSAyar::ilkHaleGetir() {
    m_txtKno->clear();
    m_txtUserName->clear();
    m_txtSifre->clear();
    m_cmbOriginator->clear();
    m_hesap->temizle();
    m_frame3->hide();
}

// Uses the user name and password as typed in the boxes, not the stored globals, so a query can
// test credentials before they are saved.
void frmSMSAyar::bilgiyukle(bool mesajver) {
    m_hesap->bilgiyukle(mesajver, m_txtUserName->text(), m_txtSifre->text());
}

bool frmSMSAyar::originatoryukle() {
    return m_hesap->originatoryukle();
}

void frmSMSAyar::originatorSec(const QString& baslik) {
    m_hesap->originatorSec(baslik);
}

void frmSMSAyar::temizle() {
    m_hesap->temizle();
}

// The panel is inset 30 pixels at each side and 60 at top and bottom: in a 420 by 330 window it
// covers 360 by 210 at (30, 60). raise keeps it above the form's widgets.
void frmSMSAyar::infoPanel(bool goster) {
    if (goster) {
        m_frame3->setGeometry(rect().adjusted(30, 60, -30, -60));
        m_frame3->raise();
        m_frame3->show();
    } else {
        m_frame3->hide();
    }
}

void frmSMSAyar::btnSorgula_Click() {
    bilgiyukle(true);
}

// Checks the boxes in the order number, user name, password; the first empty one gets its message
// and the focus, and a box of spaces counts as filled.
bool frmSMSAyar::kutularDolu() {
    const std::pair<QLineEdit*, const char16_t*> kutular[] = {
        {m_txtKno, u"Lütfen Kullanıcı Numaranızı Giriniz"},
        {m_txtUserName, u"Lütfen Kullanıcı Adınızı Giriniz"},
        {m_txtSifre, u"Lütfen Kullanıcı Şifrenizi Giriniz"}};
    for (const auto& [k, mesaj] : kutular) {
        if (k->text().isEmpty()) {
            Ui::message(core::programBasligi(), QString::fromUtf16(mesaj), Ui::Ok, Ui::Icon::Critical);
            k->setFocus();
            return false;
        }
    }
    return true;
}

// Titles load only with all three boxes filled; the failure message adds the support phone from
// sms::smsDestekTelefonu.
void frmSMSAyar::btnYukle_Click() {
    if (!kutularDolu()) return;
    infoPanel(true);
    if (!originatoryukle())
        Ui::message(core::programBasligi(),
                    QStringLiteral("Kullanıcı bilgileri hatalı yada bulunamadı. Lütfen bilgilerinizi kontrol ediniz."
                                   "Probleminiz devam ederse ") +
                        sms::smsDestekTelefonu() + QStringLiteral(" nolu telefondan bize ulaşınız"),
                    Ui::Ok, Ui::Icon::Critical);
    infoPanel(false);
}

// Remembers the chosen title, reloads the title list and selects that title again when there was
// one; whether a title exists is judged afterwards by the combo's index.
bool frmSMSAyar::kaydet() {
    if (!kutularDolu()) return false;
    m_seciliBaslik = m_cmbOriginator->currentText();
    originatoryukle();
    if (!m_seciliBaslik.isEmpty()) originatorSec(m_seciliBaslik);

    const bool baslikVar = m_cmbOriginator->currentIndex() >= 0;
    const QString baslik = baslikVar ? m_cmbOriginator->currentText().trimmed() : QString();
    // A db::DbError shows SMSAyar001 and returns false before any sms global changes.
    try {
        sms::smsHesabiKaydet(m_txtKno->text(), m_txtUserName->text(), m_txtSifre->text(), baslik);
    } catch (const db::DbError&) {
        // Nothing was written: the process keeps the account it had.
        core::hataGoster(QStringLiteral("SMSAyar001"));
        return false;
    }
    sms::smsUserName = m_txtUserName->text();
    sms::smsSifre = m_txtSifre->text();
    sms::smsKno = m_txtKno->text();
    // With no title the account is still saved and kaydet answers true, but smsOriginator keeps
    // its old value and the user is told to enter one.
    if (!baslikVar) {
        Ui::message(core::programBasligi(),
                    QStringLiteral("Başlık (Originator) bilgilerinizi Giriniz.Orjinatör olmadan SMS Gönderemezsiniz."
                                   "Abonelik işlemleriniz eksik olabilir.\r\n") +
                        sms::smsAdres() + QStringLiteral(" web adresine girerek abonelik işlemlerinizi yapabilirsiniz"),
                    Ui::Ok, Ui::Icon::Critical);
        m_cmbOriginator->setFocus();
    } else {
        sms::smsOriginator = baslik;
    }
    return true;
}

void frmSMSAyar::bar_ButtonClick(const QString& anahtar) {
    if (anahtar == QLatin1String("kaydet"))
        kaydet();
    else if (anahtar == QLatin1String("kapat"))
        reject();
}

// Keys of an open popup pass through untouched, as do Ctrl and Alt combinations; Esc closes, F10
// saves, Return and Enter move focus to the next widget, and every other event goes to
// KayitPenceresi.
bool frmSMSAyar::eventFilter(QObject* nesne, QEvent* olay) {
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        if (tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        switch (tus->key()) {
        case Qt::Key_Escape:
            reject();
            return true;
        case Qt::Key_F10:
            kaydet();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            focusNextChild();
            return true;
        default:
            break;
        }
    }
    return core::KayitPenceresi::eventFilter(nesne, olay);
}
