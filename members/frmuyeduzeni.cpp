// The layout of the member record window: its controls, their names and captions. The behaviour is in
// frmuye.cpp.
#include "members/frmuye.h"

#include "core/sekmesirasi.h"
#include "core/sutunboyu.h"
#include "core/yazilabilirkutu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Twips to pixels (15 twips to a pixel).
constexpr int piksel(int twips) {
    return twips / 15;
}

// The placeholder shown while a member has no photo: a grey figure on a light ground.
QPixmap yerTutucu(const QSize& boyut) {
    QPixmap resim(boyut);
    resim.fill(QColor(236, 236, 236));
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 190, 190));
    const int w = boyut.width();
    const int h = boyut.height();
    p.drawEllipse(QPointF(w / 2.0, h * 0.38), w * 0.2, w * 0.2);
    p.drawChord(QRectF(w * 0.18, h * 0.6, w * 0.64, h * 0.6), 0, 180 * 16);
    return resim;
}

} // namespace

void frmUye::arayuzKur() {
    setObjectName(QStringLiteral("frmUye"));
    setWindowTitle(QStringLiteral("Üye Kayıtları"));

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(4);

    kayitCubuguKur({
        {u"yeni", u"Yeni[F3]"},
        {u"duzelt", u"Düzelt[F5]"},
        {u"sil", u"Sil[F9]"},
        {u"kaydet", u"Kaydet[F10]"},
        {u"vazgec", u"Vazgeç[F12]"},
        {u"Ek1", u"Ek-&1"},
        {u"kapat", u"Kapat[ESC]"},
        {u"yardim", u"Yardım [F1]"},
    });
    ana->addWidget(m_bar);

    auto* govde = new QHBoxLayout;
    govde->setContentsMargins(8, 0, 8, 8);
    ana->addLayout(govde, 1);

    m_frame1 = new QGroupBox(QStringLiteral("Üye Bilgileri"), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto* izgara = new QGridLayout(m_frame1);
    izgara->setHorizontalSpacing(8);
    izgara->setVerticalSpacing(5);

    const QString etiketler[10] = {
        QStringLiteral("Adı"),
        QStringLiteral("Soyadı"),
        QStringLiteral("Sınıfı"),
        QStringLiteral("Numarası"),
        QStringLiteral("Üyelik Bitiş Tarihi"),
        QStringLiteral("Cinsiyeti"),
        QStringLiteral("TC Kimlik No"),
        QStringLiteral("Telefon"),
        QStringLiteral("E-Posta"),
        QStringLiteral("Adres"),
    };
    for (int i = 0; i < 10; ++i) {
        auto* etiket = new QLabel(etiketler[i], m_frame1);
        etiket->setObjectName(QStringLiteral("lblForm(%1)").arg(i));
        m_lblForm << etiket;
    }

    const auto kutu = [this](const QString& ad, int enFazla) {
        auto* k = new QLineEdit(m_frame1);
        k->setObjectName(ad);
        k->setMaxLength(enFazla);
        return k;
    };
    m_txtTc = kutu(QStringLiteral("txtTc"), 11);
    m_txtTc->setMaximumWidth(piksel(2100));
    m_txtAdi = kutu(QStringLiteral("txtAdi"), 30);
    m_txtSoyadi = kutu(QStringLiteral("txtSoyadi"), 30);

    m_cmbSinif = new QComboBox(m_frame1);
    m_cmbSinif->setObjectName(QStringLiteral("cmbSinif"));
    core::yazilabilirYap(m_cmbSinif);
    core::sutunSiniri(m_cmbSinif, QStringLiteral("uye"), QStringLiteral("sinif"));
    m_cmbSinif->setMaximumWidth(piksel(2100));

    m_cmbCins = new QComboBox(m_frame1);
    m_cmbCins->setObjectName(QStringLiteral("cmbCins"));
    m_cmbCins->addItems({QStringLiteral("Erkek"), QStringLiteral("Bayan")});
    m_cmbCins->setCurrentIndex(-1);
    m_cmbCins->setMaximumWidth(piksel(2100));

    m_chkBarkodUye = new QCheckBox(QStringLiteral("Üye Numarasını Barkod &Okuyucudan Gireceğim"), m_frame1);
    m_chkBarkodUye->setObjectName(QStringLiteral("chkBarkodUye"));
    m_label1 = new QLabel(
        QStringLiteral("Bu seçenek işaretli olduğunda üye numarasının sonuna otomatik kontrol numarası eklenir. "
                       "Ancak bu son basamak dikkate alınmaz. Ör:1 nolu üyenizin numarasını 0000000000017 şeklinde "
                       "gösterecektir. Ancak kayıtlara 1 olarak geçer"),
        m_frame1);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setWordWrap(true);
    m_label1->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    QFont kucuk = m_label1->font();
    kucuk.setPointSizeF(kucuk.pointSizeF() * 0.85);
    m_label1->setFont(kucuk);

    m_txtNumara = kutu(QStringLiteral("txtNumara"), 10);
    m_txtNumara->setMaximumWidth(piksel(2100));

    m_cmbDtBitis = new QDateEdit(m_frame1);
    m_cmbDtBitis->setObjectName(QStringLiteral("cmbDtBitis"));
    m_cmbDtBitis->setCalendarPopup(true);
    m_cmbDtBitis->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The lowest date stands for "no end date" and shows an empty box.
    m_cmbDtBitis->setMinimumDate(QDate(1899, 12, 30));
    m_cmbDtBitis->setSpecialValueText(QStringLiteral(" "));
    m_cmbDtBitis->setMaximumWidth(piksel(2100));
    m_chkSure = new QCheckBox(QStringLiteral("&Süresiz Üye"), m_frame1);
    m_chkSure->setObjectName(QStringLiteral("chkSure"));

    m_txtTelefon = new QLineEdit(m_frame1);
    m_txtTelefon->setObjectName(QStringLiteral("txtTelefon"));
    m_txtTelefon->setInputMask(QStringLiteral("(000)000 00 00;_"));
    m_txtTelefon->setMaximumWidth(piksel(2100));
    m_txtEposta = kutu(QStringLiteral("txtEposta"), 30);
    m_txtAdres = new QPlainTextEdit(m_frame1);
    m_txtAdres->setObjectName(QStringLiteral("txtAdres"));
    m_txtAdres->setTabChangesFocus(true);
    m_txtAdres->setFixedHeight(piksel(900));
    m_lblKalan = new QLabel(QStringLiteral("Kalan Harf Sayısı:255"), m_frame1);
    m_lblKalan->setObjectName(QStringLiteral("lblKalan"));

    // The boxes read from the top in the order they are filled: the number with its barcode option first, then
    // the TC number, the name, the surname, the class and the rest.
    int satir = 0;
    const auto ekle = [&](int etiket, QWidget* alan) {
        izgara->addWidget(m_lblForm.at(etiket), satir, 0);
        izgara->addWidget(alan, satir, 1);
        m_lblForm.at(etiket)->setBuddy(alan);
        ++satir;
    };
    ekle(3, m_txtNumara);
    izgara->addWidget(m_chkBarkodUye, satir++, 0, 1, 2);
    izgara->addWidget(m_label1, satir++, 0, 1, 2);
    ekle(6, m_txtTc);
    ekle(0, m_txtAdi);
    ekle(1, m_txtSoyadi);
    ekle(2, m_cmbSinif);
    ekle(5, m_cmbCins);
    auto* bitisSatiri = new QHBoxLayout;
    bitisSatiri->addWidget(m_cmbDtBitis);
    bitisSatiri->addWidget(m_chkSure);
    bitisSatiri->addStretch(1);
    izgara->addWidget(m_lblForm.at(4), satir, 0);
    izgara->addLayout(bitisSatiri, satir++, 1);
    ekle(7, m_txtTelefon);
    ekle(8, m_txtEposta);
    izgara->addWidget(m_lblForm.at(9), satir, 0, Qt::AlignTop);
    izgara->addWidget(m_txtAdres, satir++, 1);
    izgara->addWidget(m_lblKalan, satir++, 1);
    izgara->setRowStretch(satir, 1);
    izgara->setColumnStretch(1, 1);

    izgara->addWidget(fotoAlaniKur(m_frame1), 0, 2, satir + 1, 1);
    govde->addWidget(m_frame1, 1);
    govde->addWidget(hizliAlaniKur(this), 0);

    // The entry boxes in the order a librarian fills them, then the option boxes and buttons as they read. Enter
    // follows the same chain.
    core::sekmeSirasi({m_txtNumara,      m_txtTc,           m_txtAdi,         m_txtSoyadi,      m_cmbSinif,
                       m_cmbCins,        m_cmbDtBitis,      m_txtTelefon,     m_txtEposta,      m_txtAdres,
                       m_cmbYetkiGrb,    m_chkBarkodUye,    m_chkSure,        m_chkDurum,       m_chkBloke,
                       m_ChkVIP,         m_btnYetkiDuzenle, m_btnArsiv,       m_chkHizli.at(0), m_chkHizli.at(1),
                       m_chkHizli.at(2), m_chkHizli.at(3),  m_chkHizli.at(4), m_chkHizli.at(5), m_chkHizli.at(6),
                       m_chkHizli.at(7), m_chkHizli.at(8)});

    resize(piksel(15600), piksel(8400));
}

QWidget* frmUye::fotoAlaniKur(QWidget* ust) {
    auto* alan = new QWidget(ust);
    auto* dikey = new QVBoxLayout(alan);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(5);

    auto* ustSatir = new QHBoxLayout;
    m_picture1 = new QFrame(alan);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setFrameShape(QFrame::StyledPanel);
    const QSize fotoBoyutu(piksel(1800), piksel(2250));
    m_picture1->setFixedSize(fotoBoyutu + QSize(4, 4));
    auto* yigin = new QStackedLayout(m_picture1);
    yigin->setStackingMode(QStackedLayout::StackAll);
    yigin->setContentsMargins(2, 2, 2, 2);
    m_imgFoto = new QLabel(m_picture1);
    m_imgFoto->setObjectName(QStringLiteral("imgFoto"));
    m_imgFoto->setScaledContents(true);
    m_imgFoto->setProperty("Tag", QString());
    m_lblFoto = new QLabel(m_picture1);
    m_lblFoto->setObjectName(QStringLiteral("lblFoto"));
    m_lblFoto->setPixmap(yerTutucu(fotoBoyutu));
    m_lblFoto->setScaledContents(true);
    yigin->addWidget(m_imgFoto);
    yigin->addWidget(m_lblFoto);
    m_imgFoto->raise();
    m_imgFoto->hide();
    ustSatir->addWidget(m_picture1, 0, Qt::AlignTop);

    m_barFoto = cubukYap(alan, QStringLiteral("barFoto"), Qt::Vertical);
    const struct {
        const char16_t* anahtar;
        const char16_t* baslik;
        int bosluk;
    } fotoDugmeleri[] = {
        {u"webcam", u"&Web Kameradan Çek", 15},
        {u"bul", u"&Dosyadan Resim Bul...", 13},
        {u"temizle", u"&Resimi Temizle", 24},
    };
    for (const auto& d : fotoDugmeleri) {
        const QString anahtar = QString::fromUtf16(d.anahtar);
        QAction* eylem =
            eylemEkle(m_barFoto, anahtar, QString::fromUtf16(d.baslik) + QString(d.bosluk, QLatin1Char(' ')));
        connect(eylem, &QAction::triggered, this, [this, anahtar] { barFoto_ButtonClick(anahtar); });
    }
    ustSatir->addWidget(m_barFoto, 0, Qt::AlignTop);
    ustSatir->addStretch(1);
    dikey->addLayout(ustSatir);

    m_chkDurum = new QCheckBox(alan);
    m_chkDurum->setObjectName(QStringLiteral("chkDurum"));
    m_chkDurum->setStyleSheet(
        QStringLiteral("QCheckBox { border: 1px solid #8a8a8a; border-radius: 3px; padding: 4px 6px; "
                       "background: #e6e6e6; } QCheckBox::indicator { width: 0px; height: 0px; } "
                       "QCheckBox:checked { background: #c9efc9; border-style: inset; }"));
    m_chkBloke = new QCheckBox(QStringLiteral("&Bu üyeyi bloke et"), alan);
    m_chkBloke->setObjectName(QStringLiteral("chkBloke"));
    m_ChkVIP = new QCheckBox(QStringLiteral("Bu üye &VIP ayrıcalıklarına sahiptir."), alan);
    m_ChkVIP->setObjectName(QStringLiteral("ChkVIP"));
    dikey->addWidget(m_chkDurum);
    dikey->addWidget(m_chkBloke);
    dikey->addWidget(m_ChkVIP);

    m_frameYetki = new QGroupBox(QStringLiteral("Üye Yetki Grubu"), alan);
    m_frameYetki->setObjectName(QStringLiteral("frameYetki"));
    auto* yetkiSatiri = new QHBoxLayout(m_frameYetki);
    m_cmbYetkiGrb = new QComboBox(m_frameYetki);
    m_cmbYetkiGrb->setObjectName(QStringLiteral("cmbYetkiGrb"));
    m_btnYetkiDuzenle = new QPushButton(QStringLiteral("Düzenl&e"), m_frameYetki);
    m_btnYetkiDuzenle->setObjectName(QStringLiteral("btnYetkiDuzenle"));
    yetkiSatiri->addWidget(m_cmbYetkiGrb, 1);
    yetkiSatiri->addWidget(m_btnYetkiDuzenle);
    dikey->addWidget(m_frameYetki);

    m_btnArsiv = new QPushButton(alan);
    m_btnArsiv->setObjectName(QStringLiteral("btnArsiv"));
    m_btnArsiv->setMinimumHeight(piksel(500));
    dikey->addWidget(m_btnArsiv);
    dikey->addStretch(1);
    alan->setFixedWidth(piksel(5200));
    return alan;
}

QWidget* frmUye::hizliAlaniKur(QWidget* ust) {
    m_frameHizli = new QGroupBox(QStringLiteral("Hızlı Kayıt Seçenekleri"), ust);
    m_frameHizli->setObjectName(QStringLiteral("frameHizli"));
    auto* dikey = new QVBoxLayout(m_frameHizli);
    m_toolIsaret = cubukYap(m_frameHizli, QStringLiteral("toolIsaret"));
    const QAction* tumu = eylemEkle(m_toolIsaret, QStringLiteral("tumu"), QStringLiteral("Tümünü İşaretle[F7]"));
    const QAction* kaldir = eylemEkle(m_toolIsaret, QStringLiteral("kaldir"), QStringLiteral("Tümünü Kaldır[F8]    "));
    connect(tumu, &QAction::triggered, this, [this] { toolIsaret_ButtonClick(QStringLiteral("tumu")); });
    connect(kaldir, &QAction::triggered, this, [this] { toolIsaret_ButtonClick(QStringLiteral("kaldir")); });
    dikey->addWidget(m_toolIsaret);
    const QStringList basliklar = hizliBasliklar();
    for (int i = 0; i < basliklar.size(); ++i) {
        auto* kutu = new QCheckBox(basliklar.at(i), m_frameHizli);
        kutu->setObjectName(QStringLiteral("chkHizli(%1)").arg(i));
        dikey->addWidget(kutu);
        m_chkHizli << kutu;
    }
    dikey->addStretch(1);
    m_frameHizli->setFixedWidth(piksel(5400));
    return m_frameHizli;
}
