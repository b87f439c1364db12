/*
 * A fixed-size modal about dialog. It shows a painted banner, the maker's address as a clickable
 * label, the running version and three buttons: a manual update check, the what's-new window and
 * close. The update check reads the site's version file once and compares it with the running
 * version. When the user agrees, it starts the external updater and ends the program at once.
 */
#include "mainwindow/hakkinda.h"

#include "core/installation.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "core/yenidenbaslatma.h"
#include "mainwindow/guncelleme.h"
#include "platform/ui/ui.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>

namespace {

// Twips to pixels.
constexpr int px(int twips) {
    // Integer division truncates: 6180 twips gives 412 px, 4155 gives 277.
    return twips / 15;
}

// The program's picture: a banner with the program's name over a row of book spines.
QPixmap programResmi(const QSize& boyut) {
    QPixmap resim(boyut);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient zemin(0, 0, 0, boyut.height());
    zemin.setColorAt(0.0, QColor(0x1f, 0x4e, 0x79));
    zemin.setColorAt(1.0, QColor(0x0b, 0x23, 0x3d));
    p.fillRect(resim.rect(), zemin);

    // Book spines standing on a shelf at the right.
    const QColor renkler[] = {QColor(0xc0, 0x39, 0x2b), QColor(0xe6, 0x7e, 0x22), QColor(0xf1, 0xc4, 0x0f),
                              QColor(0x27, 0xae, 0x60), QColor(0x29, 0x80, 0xb9), QColor(0x8e, 0x44, 0xad)};
    // The shelf line sits 52 px above the bottom, and the first spine starts 150 px from the right
    // edge.
    const int raf = boyut.height() - 52;
    int x = boyut.width() - 150;
    for (int i = 0; i < 9; ++i) {
        // Widths run 11 to 16 and heights 58 to 87. For i=1: 11+7%6=12 wide and 58+13=71 high.
        // Nine spines cycle six colours, so the seventh repeats the first.
        const int genislik = 11 + (i * 7) % 6;
        const int yukseklik = 58 + (i * 13) % 30;
        p.fillRect(QRect(x, raf - yukseklik, genislik, yukseklik), renkler[i % 6]);
        // A translucent white band, 3 px high, 8 px below the spine's top and inset 2 px on each
        // side.
        p.fillRect(QRect(x + 2, raf - yukseklik + 8, genislik - 4, 3), QColor(255, 255, 255, 120));
        // The widths sum to 117, plus 3 px gaps, so the last spine ends at width−9, inside the
        // shelf drawn from width−158 to width−8.
        x += genislik + 3;
    }
    p.fillRect(QRect(boyut.width() - 158, raf, 150, 4), QColor(0xd5, 0xb8, 0x8c));

    p.setPen(Qt::white);
    QFont baslik(QStringLiteral("Liberation Sans"), 24, QFont::Bold);
    p.setFont(baslik);
    // The text boxes stop 180 px short of the right edge to keep the titles clear of the spines.
    p.drawText(QRect(16, 18, boyut.width() - 180, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarvex"));
    p.drawText(QRect(16, 52, boyut.width() - 180, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Rorovuvav"));
    QFont alt(QStringLiteral("Liberation Sans"), 10);
    p.setFont(alt);
    p.setPen(QColor(0xd0, 0xdc, 0xea));
    p.drawText(QRect(18, 94, boyut.width() - 180, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Kütüphane Otomasyonu"));
    return resim;
}

} // namespace

hakkinda::hakkinda(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("hakkinda"));
    setWindowTitle(QStringLiteral("Tarvex Rorovuvav Hakkında"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    // 6180 by 4155 twips outside; the inside is that less the dialog border and the caption.
    setFixedSize(px(6180) - 6, px(4155) - 29);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The label is 414 by 181 px, wider than the 406 px inside, so its right edge is clipped.
    Image1->setGeometry(0, 0, px(6210), px(2715));
    Image1->setScaledContents(true);
    // The pixmap is painted at the label's size after setGeometry, so setScaledContents does not
    // stretch it.
    Image1->setPixmap(programResmi(Image1->size()));

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setText(core::Installation::makerUrl());
    Label2->setFont(QFont(QStringLiteral("Liberation Sans"), 12, QFont::Bold));
    Label2->setAttribute(Qt::WA_TranslucentBackground);
    Label2->setStyleSheet(QStringLiteral("color: #ffd24a; background: transparent;"));
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->setGeometry(16, 148, 260, 24);
    // The filter turns a left-button release on this label into Label2_Click.
    Label2->installEventFilter(this);

    lblversion = new QLabel(this);
    lblversion->setObjectName(QStringLiteral("lblversion"));
    lblversion->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblversion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The text is filled in showEvent, each time the dialog is shown.
    lblversion->setGeometry(width() - 116, 150, 104, 20);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setGeometry(0, px(2715) + 2, width(), 3);

    // Buttons sit at y 195, each (406−40)/3 = 122 px wide, at x 10, 142 and 274.
    const int dugmeY = px(2715) + 14;
    const int dugmeGenislik = (width() - 4 * 10) / 3;
    auto dugme = [&](const QString& ad, const QString& yazi, QStyle::StandardPixmap resim, int sira) {
        auto* b = new QPushButton(style()->standardIcon(resim), yazi, this);
        b->setObjectName(ad);
        // Only Command1 becomes default, so Enter closes the dialog rather than starting an update
        // check.
        b->setAutoDefault(false);
        b->setGeometry(10 + sira * (dugmeGenislik + 10), dugmeY, dugmeGenislik, 34);
        return b;
    };
    btnUpdate = dugme(QStringLiteral("btnUpdate"), QStringLiteral("Şimdi Güncelle"), QStyle::SP_BrowserReload, 0);
    Command2 =
        dugme(QStringLiteral("Command2"), QStringLiteral("Versiyon Bilgisi..."), QStyle::SP_FileDialogInfoView, 1);
    Command1 = dugme(QStringLiteral("Command1"), QStringLiteral("Kapat [ESC]"), QStyle::SP_DialogCloseButton, 2);
    Command1->setDefault(true);

    connect(btnUpdate, &QPushButton::clicked, this, &hakkinda::btnUpdate_Click);
    connect(Command2, &QPushButton::clicked, this, &hakkinda::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &hakkinda::Command1_Click);
}

void hakkinda::showEvent(QShowEvent* event) {
    lblversion->setText(anapencere::calisanSurum());
    if (QScreen* ekran = screen()) {
        const QRect alan = ekran->availableGeometry();
        // frameGeometry includes the window frame, so the whole window is centred in the screen's
        // available area.
        move(alan.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    QDialog::showEvent(event);
}

bool hakkinda::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease) {
        auto* fare = static_cast<QMouseEvent*>(event);
        // The release counts only inside the label, so pressing and dragging away does nothing.
        if (fare->button() == Qt::LeftButton && Label2->rect().contains(fare->position().toPoint())) {
            Label2_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString hakkinda::UrlOku(const QString& url, bool& browserokundu) {
    return anapencere::UrlOku(url, browserokundu);
}

void hakkinda::btnUpdate_Click() {
    // Blocks a second check from starting while the read of the version file is still running.
    if (m_denetleniyor) return;
    m_denetleniyor = true;
    // The running version is kept in the "Tag" property and compared with the answer below.
    setProperty("Tag", anapencere::calisanSurum());

    bool browserokundu = false;
    const QString cevap =
        anapencere::bosluklariKirp(UrlOku(anapencere::guncellemeAdresi(anapencere::surumDosyasi), browserokundu));
    m_denetleniyor = false;

    using platform::Ui;
    // The checks run in order: a web page or "no", then the same version, then an empty read, then
    // the question. Unlike yeniSurumVar there is no "v." test, so any other non-empty text is
    // offered as new.
    if (cevap.contains(QStringLiteral("html")) || cevap == QStringLiteral("no")) {
        Ui::message(QString(),
                    QStringLiteral("Güncelleme servisi ile bağlantı kurulamadı. Bu geçici bir hata olabilir. ") +
                        QStringLiteral("\r\n") + QStringLiteral("Lütfen daha sonra tekrar deneyiniz veya ") +
                        core::Installation::makerUrl() +
                        QStringLiteral(" web adresindeki konu ile ilgili duyuları takip ediniz"),
                    Ui::Ok, Ui::Icon::Information);
        return;
    }
    if (cevap == anapencere::bosluklariKirp(property("Tag").toString())) {
        Ui::message(core::programBasligi(), QStringLiteral("Program zaten Güncel Durumda."), Ui::Ok,
                    Ui::Icon::Information);
        return;
    }
    if (cevap.isEmpty()) {
        Ui::message(QStringLiteral("Güncelleme Hatası"),
                    QStringLiteral("Lütfen internet bağlantınızı kontrol ederek yeniden deneyiniz."), Ui::Ok,
                    Ui::Icon::Information);
        return;
    }
    const Ui::Button secim =
        Ui::message(core::programBasligi(),
                    QStringLiteral("Güncelleme için programın kapatılması gerekmektedir. Devam etmek istiyor musunuz?"),
                    Ui::Buttons(Ui::Yes) | Ui::No, Ui::Icon::Information);
    if (secim != Ui::Yes) return;
    anapencere::guncellemeBaslat();
    // The program ends through core::programiHemenBitir right after the updater starts.
    // guncellemeKontrolu instead leaves the closing to its caller.
    core::programiHemenBitir();
}

void hakkinda::Command2_Click() {
    // The window is looked up among those registered in core::Pencereler. Nothing happens when it
    // is missing or is not a QDialog.
    if (QDialog* news = qobject_cast<QDialog*>(core::Pencereler::pencere(QStringLiteral("frmNews")))) news->exec();
}

void hakkinda::Command1_Click() {
    // Same result as ESC: the dialog closes with a rejected result.
    reject();
}

void hakkinda::Label2_Click() {
    // Blanks are removed only from the ends of the address before it is opened.
    platform::Ui::openUrl(QUrl(anapencere::bosluklariKirp(core::Installation::makerUrl())));
}
