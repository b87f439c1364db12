/*
 * Builds the what's-new dialog by hand at fixed pixel positions and fills it from two static text
 * builders. Each showing runs yukle, which puts the running version into the label and title,
 * loads the current notes into the first box and the earlier versions into the second, and hides
 * the history group; showEvent then centres the dialog over its owner. The history group lies
 * exactly over the first box, so Command2 raises it and btnGizle hides it again, while Command1
 * closes the dialog as rejected.
 */
#include "mainwindow/frmnews.h"

#include "core/installation.h"
#include "mainwindow/guncelleme.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace {

// Twips to pixels at 15 twips per pixel, rounding down: 9420 gives 628, so the dialog is 622 by
// 344 inside.
constexpr int px(int twips) {
    return twips / 15;
}

const QString crlf = QStringLiteral("\r\n");

QString cizgi(int uzunluk) {
    return QString(uzunluk, u'-');
}

QString satirlar(const QStringList& liste) {
    return liste.join(crlf);
}

// The text as a text box shows it: one line break per line.
QString gosterim(const QString& metin) {
    QString t = metin;
    t.replace(crlf, QStringLiteral("\n"));
    return t;
}

// Makes one read-only notes box: a vertical bar always shown and no horizontal bar, so long lines
// wrap to the width; small bold type on a fixed grey base with black text keeps the look apart
// from the desktop theme.
QPlainTextEdit* notKutusu(const QString& ad, QWidget* parent) {
    auto* kutu = new QPlainTextEdit(parent);
    kutu->setObjectName(ad);
    kutu->setReadOnly(true);
    kutu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    kutu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont yazi(QStringLiteral("Liberation Sans"));
    yazi.setPointSizeF(8.25);
    yazi.setBold(true);
    kutu->setFont(yazi);
    QPalette renk = kutu->palette();
    renk.setColor(QPalette::Base, QColor(0xd4, 0xd0, 0xc8));
    renk.setColor(QPalette::Text, Qt::black);
    kutu->setPalette(renk);
    return kutu;
}

} // namespace

frmNews::frmNews(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNews"));
    // The customize hint drops the default window buttons, and the title hint gives back only the
    // caption; modality blocks the other windows while it is open.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    // 9420 by 5520 twips outside; the inside is that less the tool window's border and caption.
    setFixedSize(px(9420) - 6, px(5520) - 24);

    lblversion = new QLabel(this);
    lblversion->setObjectName(QStringLiteral("lblversion"));
    QFont kalin = lblversion->font();
    kalin.setBold(true);
    lblversion->setFont(kalin);
    lblversion->setAttribute(Qt::WA_TranslucentBackground);
    lblversion->setGeometry(8, 4, 300, 18);

    // Shared rectangle of both notes areas, 8 px in from each side: with the dialog 622 px wide it
    // is 606 by 236 and ends at y 259.
    const QRect notAlani(8, 24, width() - 16, 236);
    txtnews[0] = notKutusu(QStringLiteral("txtnews(0)"), this);
    txtnews[0]->setGeometry(notAlani);

    // Created after txtnews[0] with the same rectangle, so it stacks above that box.
    Frame1 = new QGroupBox(QStringLiteral("Önceki Güncelleştirme Bilgileri"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(notAlani);
    Frame1->setAutoFillBackground(true); // covers the current notes
    txtnews[1] = notKutusu(QStringLiteral("txtnews(1)"), Frame1);
    // Inside the group, 6 px in and 20 down to clear its caption: 594 by 210.
    txtnews[1]->setGeometry(6, 20, notAlani.width() - 12, notAlani.height() - 26);
    btnGizle = new QToolButton(Frame1);
    btnGizle->setObjectName(QStringLiteral("btnGizle"));
    btnGizle->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    btnGizle->setToolTip(QStringLiteral("Gizle"));
    // The hide button sits in the group's top right corner, 26 px from its right edge.
    btnGizle->setGeometry(notAlani.width() - 26, 0, 20, 18);
    Frame1->hide();

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setText(
        QStringLiteral("Yeni eklenen özellikler henüz tüm kullanıcılar tarafından kullılmadıkları için bazı "
                       "hatalar olabilir. Karşılaştığınız hataları program yapımcınıza bildirerek "
                       "giderebilirsiniz"));
    // Just under the notes: bottom 259 plus 4 gives y 263.
    Label1->setGeometry(8, notAlani.bottom() + 4, width() - 16, 34);

    // The 34 px buttons end 8 px above the bottom: 344 less 42 gives y 302.
    const int dugmeY = height() - 42;
    Command2 = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                               QStringLiteral("Güncelleme Geçmişi"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // A right-aligned pair of 150 px buttons with 8 px gaps: Command1 at 622 - 8 - 150 = 464,
    // Command2 150 + 8 further left at 306.
    Command2->setGeometry(width() - 8 - 2 * 150 - 8, dugmeY, 150, 34);
    Command1 =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("[ESC] Kapat"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(width() - 8 - 150, dugmeY, 150, 34);

    connect(Command2, &QPushButton::clicked, this, &frmNews::Command2_Click);
    connect(btnGizle, &QToolButton::clicked, this, &frmNews::btnGizle_Click);
    connect(Command1, &QPushButton::clicked, this, &frmNews::Command1_Click);
}

QString frmNews::surumNotlari() {
    // The heading's version comes from the three build version macros, for example 1.0.0; each
    // note line carries its own version and date.
    const QString surum =
        QStringLiteral("%1.%2.%3").arg(TARVEX_VERSION_MAJOR).arg(TARVEX_VERSION_MINOR).arg(TARVEX_VERSION_PATCH);
    return satirlar({
        QStringLiteral("Versiyon Sürümü   : ") + surum,
        QStringLiteral("Yayınlanma Tarihi : 14.12.2026"),
        cizgi(142),
        QStringLiteral("- Program Linux masaüstünde çalışan yeni sürümüyle yayınlandı. (1.0.0)(14.12.2026)"),
        QStringLiteral("- Veritabanı programın veri klasöründe tek bir dosyada tutulur; eski sürümün veritabanı "
                       "açılışta güncellenir. (1.0.0)(14.12.2026)"),
        QStringLiteral("- Program ayarları kullanıcının kendi ayar klasöründe saklanır. (1.0.0)(14.12.2026)"),
        QStringLiteral("- Excel'e aktarılan listeler .xlsx dosyası olarak kaydedilir. (1.0.0)(14.12.2026)"),
        QStringLiteral("- Güncelleme denetimi program açılırken ve Hakkında penceresinden yapılabilir. "
                       "(1.0.0)(14.12.2026)"),
        cizgi(141),
        QStringLiteral("Programda karşılaştığınız hataları ve programda görmek istediğiniz yenilikleri"),
        QStringLiteral("web sitemizdeki iletişim sayfasından veya e-posta yoluyla bize iletebilirsiniz."),
        QStringLiteral("Görüş ve önerileriniz programın gelişmesine katkı sağlayacaktır."),
        QStringLiteral(" Tarvex Kütüphaneyi tercih ettiğiniz için Teşekkürler."),
        core::Installation::makerUrl(),
    });
}

QString frmNews::surumGecmisi() {
    return satirlar({
        QStringLiteral("Versiyon Sürümü   : 0.9.0"),
        QStringLiteral("Yayınlanma Tarihi : 01.12.2026 - 13.12.2026"),
        cizgi(142),
        QStringLiteral("- Deneme sürümü: kitap, üye ve ödünç işlemleri yeni masaüstü arayüzünde denendi. "
                       "(0.9.0)(01.12.2026)"),
        cizgi(141),
    });
}

void frmNews::yukle() {
    const QString surum = anapencere::calisanSurum();
    lblversion->setText(surum);
    // The label and title take their version from anapencere::calisanSurum, not from the macros
    // used in surumNotlari.
    setWindowTitle(QStringLiteral("Tarvex Rorovuvav ") + surum + QStringLiteral(" Yenilikleri"));
    txtnews[1]->clear();
    txtnews[0]->setPlainText(gosterim(surumNotlari()));
    txtnews[1]->setPlainText(gosterim(surumGecmisi()));
    // Every opening starts on the current notes, even if the history was left raised last time.
    Frame1->hide();
}

void frmNews::showEvent(QShowEvent* event) {
    // Refilled on every showing, before the base class shows the window.
    yukle();
    // The owner is the parent's top window, or with no parent the active window; when that is the
    // dialog itself, the screen's free area is used instead.
    const QWidget* sahip = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    if (sahip == this) sahip = nullptr;
    const QRect alan = sahip ? sahip->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect());
    // Centres the frame on that area; an invalid area, with no owner and no screen, leaves the
    // position as it is.
    if (alan.isValid()) move(alan.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    QDialog::showEvent(event);
}

void frmNews::Command2_Click() {
    // Raised after showing so it stays above txtnews[0].
    Frame1->show();
    Frame1->raise();
}

void frmNews::btnGizle_Click() {
    Frame1->hide();
}

void frmNews::Command1_Click() {
    // QDialog's own Esc handling also calls reject, which the button's label names.
    reject();
}
