/*
 * Shows the modal login dialog: a drawn picture sits beside a framed grid with the name and
 * password boxes, above a hidden "[F7] Şifremi Unuttum" button and the Tamam and İptal buttons.
 * Tamam first makes sure neither box is empty, then passes both texts to core::girisDenetle. Each
 * failure result shows its own warning and leaves the dialog open for another try. Success renames
 * every top-level "frmMain" window, clears formkapat and accepts. İptal, Escape and the override
 * of reject all end in QDialog::reject, and every show centres the dialog on its screen.
 */
#include "core/frmlogin.h"

#include "core/giris.h"
#include "core/sekmesirasi.h"
#include "platform/ui/ui.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Joins the two lines of a two-line warning.
const QString crlf = QStringLiteral("\r\n");

// Every warning has only an OK button and the warning icon; the two empty-box warnings pass an
// empty title.
void uyar(const QString& baslik, const QString& metin) {
    platform::Ui::message(baslik, metin, platform::Ui::Ok, platform::Ui::Icon::Warning);
}

// The window's picture: a person's outline with a key.
QPixmap kullaniciResmi() {
    // The canvas is 72 by 72 and starts transparent. The blue head circle spans x 22 to 48, so its
    // centre at 35 sits near the middle, and the key's shaft ends at x 70, inside the right edge.
    QPixmap resim(72, 72);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 110, 170));
    p.drawEllipse(QRectF(22, 6, 26, 26));
    p.drawRoundedRect(QRectF(10, 36, 50, 30), 14, 14);
    p.setBrush(QColor(220, 170, 40));
    p.drawEllipse(QRectF(44, 44, 16, 16));
    p.drawRect(QRectF(56, 49, 14, 6));
    p.drawRect(QRectF(64, 55, 4, 6));
    // Painting blue again over the gold ring gives the key its hole, so this must come after the
    // ring.
    p.setBrush(QColor(70, 110, 170));
    p.drawEllipse(QRectF(49, 49, 6, 6));
    return resim;
}

} // namespace

frmLogin::frmLogin(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("  Kullanıcı Girişi"));
    setModal(true);
    // A fixed border with a caption and no control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* ana = new QHBoxLayout(this);

    auto* resim = new QLabel(this);
    resim->setObjectName(QStringLiteral("Image1"));
    resim->setPixmap(kullaniciResmi());
    resim->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    ana->addWidget(resim);

    auto* sag = new QVBoxLayout;
    ana->addLayout(sag, 1);

    auto* cerceve = new QGroupBox(QStringLiteral("Giriş Bilgileriniz"), this);
    cerceve->setObjectName(QStringLiteral("Frame1"));
    // Typed password characters show as "*" (set on the frame, so that both boxes are drawn alike).
    cerceve->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    auto* izgara = new QGridLayout(cerceve);
    m_rumuzu = new QLineEdit(cerceve);
    m_rumuzu->setObjectName(QStringLiteral("rumuzu"));
    m_sifre = new QLineEdit(cerceve);
    m_sifre->setObjectName(QStringLiteral("sifre"));
    m_sifre->setEchoMode(QLineEdit::Password);
    auto* etiket1 = new QLabel(QStringLiteral("Kullanıcı Adı"), cerceve);
    etiket1->setObjectName(QStringLiteral("Label1"));
    etiket1->setBuddy(m_rumuzu);
    auto* etiket2 = new QLabel(QStringLiteral("Şifre"), cerceve);
    etiket2->setObjectName(QStringLiteral("Label2"));
    etiket2->setBuddy(m_sifre);
    izgara->addWidget(etiket1, 0, 0);
    izgara->addWidget(m_rumuzu, 0, 1);
    izgara->addWidget(etiket2, 1, 0);
    izgara->addWidget(m_sifre, 1, 1);
    sag->addWidget(cerceve);

    auto* dugmeler = new QHBoxLayout;
    auto* unuttum = new QPushButton(QStringLiteral("[F7] Şifremi Unuttum"), this);
    unuttum->setObjectName(QStringLiteral("unuttum"));
    // The button stays hidden, and with auto-default off it can never take Enter from the boxes.
    unuttum->setVisible(false);
    unuttum->setAutoDefault(false);
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("cmdOK"));
    // As the only default button, Tamam runs cmdOK_Click when Enter is pressed in either box.
    tamam->setDefault(true);
    auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("cmdCancel"));
    iptal->setAutoDefault(false);
    dugmeler->addWidget(unuttum);
    dugmeler->addStretch(1);
    dugmeler->addWidget(tamam);
    dugmeler->addWidget(iptal);
    sag->addLayout(dugmeler);

    // The name, the password, then the buttons as they read.
    core::sekmeSirasi({m_rumuzu, m_sifre, unuttum, tamam, iptal});

    connect(tamam, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(iptal, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);

    // 5400 / 15 = 360 and 2400 / 15 = 160, so the dialog is fixed at 360 by 160 pixels.
    setFixedSize(5400 / 15, 2400 / 15);
}

void frmLogin::showEvent(QShowEvent* olay) {
    // The base handler runs first; moving on every show recentres the dialog each time it opens.
    QDialog::showEvent(olay);
    // screen() can be null, and then the position is left unchanged. Example: on an available area
    // of 1920 by 1040 at the origin, the centre is (959, 519), so the dialog moves to (779, 439).
    if (QScreen* ekran = screen()) {
        const QRect alan = ekran->availableGeometry();
        move(alan.center() - QPoint(width() / 2, height() / 2));
    }
}

void frmLogin::cmdOK_Click() {
    // Only a truly empty box is refused, so blanks alone pass this check. Focus goes back to the
    // missing box and the dialog stays open.
    if (m_rumuzu->text().isEmpty()) {
        uyar(QString(), QStringLiteral("Lütfen kullanıcı adınızı giriniz."));
        m_rumuzu->setFocus();
        return;
    }
    if (m_sifre->text().isEmpty()) {
        uyar(QString(), QStringLiteral("Lütfen şifrenizi giriniz."));
        m_sifre->setFocus();
        return;
    }
    // The name is looked up as typed (blanks around it removed) and the box keeps what was typed.
    switch (core::girisDenetle(m_rumuzu->text(), m_sifre->text())) {
    // Each failure returns without closing, so the typed name and password stay for another
    // attempt.
    case core::GirisSonucu::Hatali:
        uyar(QStringLiteral("Giriş Hatası"), QStringLiteral("Hatalı Giriş. Lütfen Tekrar Deneyiniz"));
        return;
    case core::GirisSonucu::Engelli:
        uyar(QStringLiteral("Hata"), QStringLiteral("Oturum açma izniniz kaldırılmış.") + crlf +
                                         QStringLiteral("Lütfen program yöneticinizle görüşünüz"));
        return;
    case core::GirisSonucu::HakYok:
        uyar(QString(), QStringLiteral("Arka arkaya yanlış şifre girme hakkınızı kullandınız.") + crlf +
                            QStringLiteral("Kullanıcı olarak oturum açamazsınız. Oturum açmak için yönetici "
                                           "yetkisine sahip olmalısınız"));
        return;
    case core::GirisSonucu::Basarili:
        break;
    }

    // Every top-level widget named "frmMain" gets the session title; if there is none, nothing
    // changes.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmMain")) w->setWindowTitle(core::oturumBasligi());
    }
    // formkapat is cleared before accept() closes the dialog.
    formkapat = false;
    accept();
}

void frmLogin::cmdCancel_Click() {
    QDialog::reject();
}

// Escape and the window's close go through here. cmdCancel_Click calls QDialog::reject directly
// rather than this override, which keeps the two from calling each other without end.
void frmLogin::reject() {
    cmdCancel_Click();
}
