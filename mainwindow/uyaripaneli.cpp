/*
 * Builds the home page's warnings group box. Its geometry is written in twips and turned into
 * pixels at 15 twips per pixel. The box holds the settings link and two barcode notes, which
 * uyariduzenle shows from the barcode settings and stacks under one another. uyariduzenle shows
 * the panel whenever at least one item applies, ayarUyarisiGoster gives the panel the link's
 * visibility, and the close button only hides the panel until one of them runs again.
 */
#include "mainwindow/uyaripaneli.h"

#include "core/ayarlar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// Pixels are twips divided by 15 with integer division: the width 4200 gives 280 px and the height
// 1900 gives 126 px.
constexpr int twip = 15;
constexpr int genislik = 4200; // twips
constexpr int notYuksekligi = 480;

} // namespace

UyariPaneli::UyariPaneli(QWidget* parent) : QGroupBox(QStringLiteral("Uyarılar"), parent) {
    setObjectName(QStringLiteral("fraUyarilar"));
    setFixedSize(genislik / twip, 1900 / twip);

    m_lblActive = new QLabel(this);
    m_lblActive->setObjectName(QStringLiteral("lblActive(1)"));
    m_lblActive->setText(QStringLiteral("<a href=\"ayarlar\">Programızın ayarları girilmedi ayarlarınızı şimdi yapmak "
                                        "için buraya tıklayınız</a>"));
    m_lblActive->setWordWrap(true);
    m_lblActive->setGeometry(120 / twip, 240 / twip, (genislik - 240) / twip, 460 / twip);
    m_lblActive->setVisible(false);
    // The main window listens for ayarlarIstendi to open its settings page; the href text itself
    // is not read.
    connect(m_lblActive, &QLabel::linkActivated, this, &UyariPaneli::ayarlarIstendi);

    m_picKbarkod = notYap(QStringLiteral("picKbarkod"), QStringLiteral("lblKbarkod(1)"),
                          QStringLiteral("Kitap İşlemlerinde barkod okuyucu kullanıyorsunuz."));
    m_picUbarkod = notYap(QStringLiteral("picUbarkod"), QStringLiteral("lblKbarkod(0)"),
                          QStringLiteral("Üye İşlemlerinde barkod okuyucu kullanıyorsunuz"));

    m_btnGizle = new QPushButton(this);
    m_btnGizle->setObjectName(QStringLiteral("btnuyariGizle"));
    m_btnGizle->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_btnGizle->setFlat(true);
    // The width is already fixed at 280 px, so the button sits at x 260 in the top-right corner.
    m_btnGizle->setGeometry(width() - 20, 0, 18, 16);
    // Hides only the panel; m_ayarUyarisi keeps its value, so the next uyariduzenle brings the
    // panel back.
    connect(m_btnGizle, &QPushButton::clicked, this, [this] { setVisible(false); });
    setVisible(false);
}

QWidget* UyariPaneli::notYap(const QString& ad, const QString& etiketAdi, const QString& metin) {
    auto* kutu = new QWidget(this);
    kutu->setObjectName(ad);
    auto* l = new QHBoxLayout(kutu);
    l->setContentsMargins(0, 0, 0, 0);
    auto* resim = new QLabel(kutu);
    resim->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    auto* etiket = new QLabel(metin, kutu);
    etiket->setObjectName(etiketAdi);
    etiket->setWordWrap(true);
    l->addWidget(resim);
    l->addWidget(etiket, 1);
    // Every note starts at the link's position and stays hidden; uyariduzenle sets its final top.
    kutu->setGeometry(120 / twip, 240 / twip, (genislik - 240) / twip, notYuksekligi / twip);
    kutu->setVisible(false);
    return kutu;
}

void UyariPaneli::ayarUyarisiGoster(bool gorunur) {
    // Remembered so that uyariduzenle keeps the link's space and visibility when it restacks.
    m_ayarUyarisi = gorunur;
    m_lblActive->setVisible(gorunur);
    setVisible(gorunur);
}

void UyariPaneli::uyariduzenle() {
    const bool kitap = core::Ayarlar::chkBarkodKitap();
    const bool uye = core::Ayarlar::chkBarkodUye();
    setVisible(uye || kitap || m_ayarUyarisi);
    m_picKbarkod->setVisible(kitap);
    m_picUbarkod->setVisible(uye);
    // With the link shown, the book note starts below it at 720 twips (48 px); otherwise it takes
    // the link's place at 240 (16 px).
    const int kitapUst = m_ayarUyarisi ? 720 : 240;
    m_lblActive->move(m_lblActive->x(), 240 / twip);
    m_picKbarkod->move(m_picKbarkod->x(), kitapUst / twip);
    // The member note goes below the book note only when that note is shown. For example, 720 +
    // 480 + 40 = 1240 twips, which is 82 px; otherwise it takes the book note's top.
    const int uyeUst = kitap ? kitapUst + notYuksekligi + 40 : kitapUst;
    m_picUbarkod->move(m_picUbarkod->x(), uyeUst / twip);
}
