/*
 * Builds and runs the modal window that collects a member's debt or refunds it. The constructor
 * lays out the toolbar, the member panel with its photo and the booking panel, then puts
 * everything in its first state. kayityukle reads the uye row for kno into the labels and the
 * amount box and then loads the photo. The toolbar actions, and the F3, F5 and Esc keys caught by
 * an event filter on every child, all go through bar_ButtonClick to the finder, tahsilEt or
 * reject. tahsilEt checks the amount, asks for confirmation, hands a dolasim::Tahsilat to
 * dolasim::tahsilatYap on its own connection and then forgets the member; done resets the window
 * unless modalform is 1.
 */
#include "circulation/frmtahsilat.h"

#include "circulation/para.h"
#include "circulation/tahsilatislemleri.h"
#include "core/frmara.h"
#include "core/installation.h"
#include "core/kayitpenceresi.h"
#include "core/md5.h"
#include "core/metin.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/sekmesirasi.h"
#include "core/sutunboyu.h"
#include "core/turkce.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

using platform::Ui;

namespace {

// Twips to pixels (15 twips to a pixel).
constexpr int piksel(int twips) {
    // Integer division truncates: 7620 gives 508, 5580 gives 372 and 300 gives 20.
    return twips / 15;
}

// The window's size in twips, caption and borders included.
constexpr int pencereGenisligi = 7620;
constexpr int pencereYuksekligi = 5580;
constexpr int pencereKenari = 30; // caption and borders, in pixels

const QString crlf = QStringLiteral("\r\n");
const QString hataKodu = QStringLiteral("T001");
const QString tahsilatAciklamasi = QStringLiteral("Gecikme Bedeli Tahsilatı");
const QString ilkTahsilBasligi = QStringLiteral("Tahsil Et [F5]");
// Unlike ilkTahsilBasligi, the two captions set when the refund box toggles end in two spaces.
const QString tahsilEtBasligi = QStringLiteral("Tahsil Et [F5]  ");
const QString geriOdeBasligi = QStringLiteral("Geri Öde[F5]  ");

// Makes a sunken panel label 20 pixels high (300 twips) that shows a value and cannot be selected
// or edited, named after ad; the caller places it in a layout.
QLabel* degerEtiketi(QWidget* ust, const char* ad) {
    auto* etiket = new QLabel(ust);
    etiket->setObjectName(QString::fromLatin1(ad));
    etiket->setFrameShape(QFrame::Panel);
    etiket->setFrameShadow(QFrame::Sunken);
    etiket->setFixedHeight(piksel(300));
    etiket->setTextInteractionFlags(Qt::NoTextInteraction);
    return etiket;
}

// The grey outline of a person that stands where a member has no photo.
QPixmap yerTutucuResim(const QSize& boyut) {
    QPixmap resim(boyut);
    resim.fill(QColor(236, 236, 236));
    QPainter boya(&resim);
    boya.setRenderHint(QPainter::Antialiasing);
    boya.setPen(Qt::NoPen);
    boya.setBrush(QColor(190, 190, 190));
    // The head is a circle whose diameter is 34% of the width, centred and starting 18% down; the
    // shoulders sit just below it. For the 82×100 placeholder the head is 27.88 across at x 27.06,
    // y 18.
    const qreal w = boyut.width(), h = boyut.height();
    const qreal bas = w * 0.34;
    boya.drawEllipse(QRectF((w - bas) / 2, h * 0.18, bas, bas));
    // Qt angles are in sixteenths of a degree, so 0 to 180*16 draws the upper half of the ellipse;
    // whatever falls below the pixmap is cut off.
    boya.drawChord(QRectF(w * 0.14, h * 0.18 + bas * 1.05, w * 0.72, h * 0.8), 0, 180 * 16);
    return resim;
}

// The Turkish number format without thousands separators.
QLocale gruplamasizYerel() {
    // The number option is set on a local copy, so the locale that turkceYerel hands out keeps its
    // own options.
    QLocale yerel = core::turkceYerel();
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    return yerel;
}

// A NULL column gives an empty string; any other value gives its text with the surrounding
// whitespace trimmed.
QString alanMetni(const db::Recordset& rs, const char* ad) {
    const QVariant deger = rs.value(QString::fromLatin1(ad));
    return deger.isNull() ? QString() : deger.toString().trimmed();
}

} // namespace

// formOlustur must run before ilkHaleGetir, because ilkHaleGetir writes into the widgets that
// formOlustur creates.
frmTahsilat::frmTahsilat(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTahsilat"));
    setWindowTitle(QStringLiteral("Üye Borcu Tahsilatı-Geri Ödeme"));
    // A fixed dialog: no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    formOlustur();
    ilkHaleGetir();
    // 508 by 372 − 30, so the fixed client area is 508×342 pixels.
    setFixedSize(piksel(pencereGenisligi), piksel(pencereYuksekligi) - pencereKenari);
}

frmTahsilat::~frmTahsilat() = default;

// Creates every child widget and connects its signals. The event filter goes only onto children
// that exist when this runs, so a widget added later would not get the window's keys.
void frmTahsilat::formOlustur() {
    auto* govde = new QVBoxLayout(this);
    govde->setContentsMargins(0, 0, 0, 6);
    govde->setSpacing(4);

    m_bar = core::KayitPenceresi::cubukYap(this, QStringLiteral("bar"));
    m_bul = core::KayitPenceresi::eylemEkle(m_bar, QStringLiteral("bul"), QStringLiteral("Üye Bul [F3]"),
                                            QStringLiteral("Üye listesinden üye bulmak için  tıklayın"));
    m_tahsilat = core::KayitPenceresi::eylemEkle(m_bar, QStringLiteral("tahsilat"), ilkTahsilBasligi,
                                                 QStringLiteral("Tahsilat işlemini gerçekleştirmek için tıklayın"));
    m_kapat = core::KayitPenceresi::eylemEkle(m_bar, QStringLiteral("kapat"), QStringLiteral("Kapat[ESC]"),
                                              QStringLiteral("Formu kapatmak için tıklayın"));
    // Each action's object name is captured by value, so the lambda hands bar_ButtonClick the same
    // key it compares against.
    for (QAction* eylem : {m_bul, m_tahsilat, m_kapat}) {
        const QString anahtar = eylem->objectName();
        connect(eylem, &QAction::triggered, this, [this, anahtar] { bar_ButtonClick(anahtar); });
    }
    govde->addWidget(m_bar);

    auto* icerik = new QVBoxLayout;
    icerik->setContentsMargins(8, 0, 8, 0);
    icerik->setSpacing(4);
    govde->addLayout(icerik, 1);

    // The member.
    auto* frameUye = new QGroupBox(QStringLiteral("Üye Bilgileri"), this);
    frameUye->setObjectName(QStringLiteral("Frame1"));
    auto* uyeDuzeni = new QHBoxLayout(frameUye);
    uyeDuzeni->setContentsMargins(8, 4, 8, 6);
    auto* etiketler = new QGridLayout;
    etiketler->setHorizontalSpacing(8);
    etiketler->setVerticalSpacing(2);
    m_lblAdi = degerEtiketi(frameUye, "lblAdi");
    m_lblSoyadi = degerEtiketi(frameUye, "lblSoyadi");
    m_lblSinif = degerEtiketi(frameUye, "lblSinif");
    m_lblNumara = degerEtiketi(frameUye, "lblNumara");
    m_lblBorc = degerEtiketi(frameUye, "lblBorc");
    // The same bold font is used again for the collector's label and the amount box.
    QFont kalin = m_lblBorc->font();
    kalin.setBold(true);
    m_lblBorc->setFont(kalin);
    // Caption and value pairs, one per grid row: the caption goes in column 0 and the value in
    // column 1, which takes the spare width.
    const std::pair<const char16_t*, QLabel*> satirlar[] = {
        {u"Adı", m_lblAdi},         {u"Soyadı", m_lblSoyadi},     {u"Sınıfı", m_lblSinif},
        {u"Numarası", m_lblNumara}, {u"Toplam Borcu", m_lblBorc},
    };
    int satir = 0;
    for (const auto& [baslik, etiket] : satirlar) {
        etiketler->addWidget(new QLabel(QString::fromUtf16(baslik), frameUye), satir, 0);
        etiketler->addWidget(etiket, satir, 1);
        ++satir;
    }
    etiketler->setColumnStretch(1, 1);
    uyeDuzeni->addLayout(etiketler, 1);

    // The photo over its placeholder.
    auto* fotoAlani = new QWidget(frameUye);
    fotoAlani->setFixedSize(piksel(1350), piksel(1620));
    auto* fotoYigini = new QStackedLayout(fotoAlani);
    // StackAll shows both labels at once. Raising imgFoto puts the photo over the placeholder, and
    // hiding it lets the placeholder show through.
    fotoYigini->setStackingMode(QStackedLayout::StackAll);
    m_imgFoto = new QLabel(fotoAlani);
    m_imgFoto->setObjectName(QStringLiteral("imgFoto"));
    m_imgFoto->setAlignment(Qt::AlignCenter);
    m_imgFoto->setScaledContents(true);
    m_lblFoto = new QLabel(fotoAlani);
    m_lblFoto->setObjectName(QStringLiteral("lblFoto"));
    m_lblFoto->setAlignment(Qt::AlignCenter);
    m_lblFoto->setFrameShape(QFrame::Panel);
    m_lblFoto->setFrameShadow(QFrame::Sunken);
    // The fixed area is 90×108 by now, so the placeholder is drawn at 82×100.
    m_lblFoto->setPixmap(yerTutucuResim(fotoAlani->size() - QSize(8, 8)));
    fotoYigini->addWidget(m_imgFoto);
    fotoYigini->addWidget(m_lblFoto);
    m_imgFoto->raise();
    m_imgFoto->hide();
    uyeDuzeni->addWidget(fotoAlani, 0, Qt::AlignTop);
    icerik->addWidget(frameUye);

    // The booking.
    auto* frameTahsilat = new QGroupBox(QStringLiteral("Tahsilat Bilgileri"), this);
    frameTahsilat->setObjectName(QStringLiteral("Frame2"));
    auto* tahsilatDuzeni = new QGridLayout(frameTahsilat);
    tahsilatDuzeni->setContentsMargins(8, 4, 8, 4);
    tahsilatDuzeni->setHorizontalSpacing(8);
    tahsilatDuzeni->setVerticalSpacing(2);
    m_lblTahsildar = new QLabel(frameTahsilat);
    m_lblTahsildar->setObjectName(QStringLiteral("lblTahsildar"));
    m_lblTahsildar->setStyleSheet(QStringLiteral("color: red;"));
    m_lblTahsildar->setFont(kalin);
    tahsilatDuzeni->addWidget(new QLabel(QStringLiteral("Tahsil eden"), frameTahsilat), 0, 0);
    // The collector's name spans both value columns and is refilled from core::kullaniciIsim on
    // every showing.
    tahsilatDuzeni->addWidget(m_lblTahsildar, 0, 1, 1, 2);

    m_txtTahsil = new QLineEdit(frameTahsilat);
    m_txtTahsil->setObjectName(QStringLiteral("txtTahsil"));
    m_txtTahsil->setFixedWidth(piksel(1800));
    m_txtTahsil->setFont(kalin);
    auto* tutarSatiri = new QHBoxLayout;
    tutarSatiri->addWidget(m_txtTahsil);
    tutarSatiri->addWidget(new QLabel(QStringLiteral("TL"), frameTahsilat));
    tutarSatiri->addStretch(1);
    tahsilatDuzeni->addWidget(new QLabel(QStringLiteral("Tahsil Edilen Tutar"), frameTahsilat), 1, 0);
    tahsilatDuzeni->addLayout(tutarSatiri, 1, 1, 1, 2);

    m_txtAciklama = new QPlainTextEdit(frameTahsilat);
    m_txtAciklama->setObjectName(QStringLiteral("txtAciklama"));
    // The description goes into kasa.bilgi after the member's name and surname, and may get the debt note.
    core::sutunSiniri(m_txtAciklama, QStringLiteral("kasa"), QStringLiteral("bilgi"),
                      core::sutunBoyu(QStringLiteral("uye"), QStringLiteral("ad")) +
                          core::sutunBoyu(QStringLiteral("uye"), QStringLiteral("soyadi")) + 2 +
                          static_cast<int>(dolasim::borcaEklendiEki().size()));
    // With Tab changing focus, Tab moves on to the refund box instead of typing a tab character
    // into the description.
    m_txtAciklama->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtAciklama->setTabChangesFocus(true);
    m_txtAciklama->setFixedHeight(piksel(600));
    auto* aciklamaBasligi = new QLabel(QStringLiteral("Açıklama"), frameTahsilat);
    aciklamaBasligi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tahsilatDuzeni->addWidget(aciklamaBasligi, 2, 0);
    tahsilatDuzeni->addWidget(m_txtAciklama, 2, 1, 1, 2);

    // The ampersands give Alt+T and Alt+G; tusIsle adds Ctrl+T and Ctrl+G for the same boxes.
    m_chkGeri = new QCheckBox(QStringLiteral("&Tahsil edilen tutar üyeye geri ödendi"), frameTahsilat);
    m_chkGeri->setObjectName(QStringLiteral("chkGeri"));
    m_chkBorcEkle = new QCheckBox(QStringLiteral("&Geri Ödenen Miktarı Üye Borcuna Ekle"), frameTahsilat);
    m_chkBorcEkle->setObjectName(QStringLiteral("chkBorcEkle"));
    tahsilatDuzeni->addWidget(m_chkGeri, 3, 1, 1, 2);
    tahsilatDuzeni->addWidget(m_chkBorcEkle, 4, 1, 1, 2);
    // The refund box's row keeps its place while the second box is hidden.
    tahsilatDuzeni->setRowMinimumHeight(4, m_chkBorcEkle->sizeHint().height());
    tahsilatDuzeni->setColumnStretch(2, 1);
    icerik->addWidget(frameTahsilat, 1);

    // The amount, its description, then the refund boxes.
    core::sekmeSirasi({m_txtTahsil, m_txtAciklama, m_chkGeri, m_chkBorcEkle});

    connect(m_chkGeri, &QCheckBox::toggled, this, &frmTahsilat::chkGeri_Click);
    // core::sayiSuz runs on every text change, including those made by setText in kayityukle and
    // by clear in temizle.
    connect(m_txtTahsil, &QLineEdit::textChanged, this, [this] { core::sayiSuz(m_txtTahsil); });

    // The window sees every key before its controls.
    installEventFilter(this);
    // findChildren is recursive, so the labels and boxes inside the group boxes and the photo area
    // are filtered too.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// ---------------------------------------------------------------------------------------------------------
// Numbers

std::optional<double> frmTahsilat::tutarOku(const QString& metin) {
    // Parsed with the Turkish locale, so a comma is the decimal mark: "12,5" gives 12.5. An empty
    // text fails to parse, and NaN or infinity is refused as well.
    bool tamam = false;
    const double deger = core::turkceYerel().toDouble(metin.trimmed(), &tamam);
    if (!tamam || !std::isfinite(deger)) return std::nullopt;
    return deger;
}

QString frmTahsilat::sayiMetni(double deger) {
    // The 'g' format with precision 15 prints up to 15 significant digits and no trailing zeros,
    // so a whole debt shows as "50" rather than "50,00".
    return gruplamasizYerel().toString(deger, 'g', 15);
}

QString frmTahsilat::borcMetni(double deger) {
    // The 'f' format with precision 2 always prints two decimals and rounds the four-place debt:
    // 12.3456 gives "12,35 TL".
    return gruplamasizYerel().toString(deger, 'f', 2) + QStringLiteral(" TL");
}

// ---------------------------------------------------------------------------------------------------------
// Loading and clearing

void frmTahsilat::knoYaz(qint32 deger) {
    // Only stores the id; nothing is read until kayityukle runs.
    kno = deger;
}

void frmTahsilat::kayityukle() {
    try {
        // The id is bound as a parameter. Any exception shows error T001 and leaves the labels as
        // they were.
        core::adoBaglan(m_adoForm, QStringLiteral("select * from uye where id=?"), {kno});
    } catch (const std::exception&) {
        core::hataGoster(hataKodu);
        return;
    }
    db::Recordset& rs = m_adoForm.recordset();
    // When no row has this id, the same error is shown, the labels stay unchanged and kno keeps
    // its value.
    if (rs.recordCount() == 0) {
        core::hataGoster(hataKodu);
        return;
    }
    m_lblAdi->setText(alanMetni(rs, "ad"));
    m_lblSoyadi->setText(alanMetni(rs, "soyadi"));
    m_lblNumara->setText(alanMetni(rs, "numara"));
    m_lblSinif->setText(alanMetni(rs, "sinif"));
    const QVariant borcu = rs.value(QStringLiteral("borcu"));
    // The debt is money: a trace of binary fractions left by an older write does not show.
    m_borc = borcu.isNull() ? 0.0 : dolasim::paraYuvarla(borcu.toDouble());
    m_lblBorc->setText(borcMetni(m_borc));
    // Tag holds the debt in sayiMetni form, or stays empty when the column is NULL, while the
    // label then shows "0,00 TL".
    m_lblBorc->setProperty("Tag", borcu.isNull() ? QString() : sayiMetni(m_borc));
    // The amount starts as the whole debt, so F5 at once collects all of it; a zero or NULL debt
    // gives "0", which tahsilEt refuses.
    m_txtTahsil->setText(sayiMetni(m_borc));

    // The VIP notice is only a warning: loading goes on and the photo is still loaded.
    if (rs.value(QStringLiteral("vip")).toBool())
        Ui::message(core::programBasligi(),
                    QStringLiteral("Seçmiş olduğunuz üye VIP ayrıcalıklarına sahiptir.") + crlf +
                        QStringLiteral("Gecikme bedeli uygulanamaz.Ancak geriye dönük borçlar tahsil edilebilir"),
                    Ui::Ok, Ui::Icon::Warning);
    fotoYukle();
}

// Resets the photo first, so the previous member's picture never stays. A missing file or an
// unreadable image leaves the placeholder showing with an empty Tag; on success Tag holds the
// file's path.
void frmTahsilat::fotoYukle() {
    m_imgFoto->clear();
    m_imgFoto->hide();
    m_imgFoto->setProperty("Tag", QString());
    // The file name is core::md5 of the id, widened to qint64, followed by ".jpg", in the
    // installation's photo directory.
    const QString yol = QDir(core::Installation::photoDir()).filePath(core::md5(qint64(kno)) + QStringLiteral(".jpg"));
    if (!QFileInfo::exists(yol)) return;
    QImageReader okuyucu(yol);
    // The format is read from the file's bytes, so an image of another format under the .jpg name
    // still loads.
    okuyucu.setDecideFormatFromContent(true);
    const QImage resim = okuyucu.read();
    if (resim.isNull()) return;
    m_imgFoto->setPixmap(QPixmap::fromImage(resim));
    m_imgFoto->setProperty("Tag", yol);
    m_imgFoto->show();
}

void frmTahsilat::temizle() {
    kno = 0;
    for (QLabel* etiket : {m_lblAdi, m_lblSoyadi, m_lblSinif, m_lblNumara, m_lblBorc})
        etiket->clear();
    m_lblBorc->setProperty("Tag", QString());
    m_txtTahsil->clear();
}

// A full reset: besides what temizle clears, it zeroes the debt, hides the photo, unchecks and
// hides the refund boxes, and restores the first caption and the default description with its
// trailing newline.
void frmTahsilat::ilkHaleGetir() {
    temizle();
    m_borc = 0;
    m_imgFoto->clear();
    m_imgFoto->hide();
    m_imgFoto->setProperty("Tag", QString());
    {
        // The blocker keeps chkGeri_Click from running on the uncheck, so the caption and the
        // second box's visibility come only from the lines below.
        const QSignalBlocker engel(m_chkGeri);
        m_chkGeri->setChecked(false);
    }
    m_chkBorcEkle->setChecked(false);
    m_chkBorcEkle->setVisible(false);
    m_tahsilat->setText(ilkTahsilBasligi);
    m_txtAciklama->setPlainText(tahsilatAciklamasi + QLatin1Char('\n'));
    m_lblTahsildar->setText(core::kullaniciIsim);
}

void frmTahsilat::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Read again on each showing, so a window kept between showings names the current user.
    m_lblTahsildar->setText(core::kullaniciIsim);
}

void frmTahsilat::done(int sonuc) {
    // The base call hides the dialog and ends exec first; the reset then runs while the window is
    // hidden.
    QDialog::done(sonuc);
    // Closing unloads the window unless its caller keeps it (modalform 1): the next showing starts afresh.
    if (modalform != 1) ilkHaleGetir();
}

// ---------------------------------------------------------------------------------------------------------
// Commands

void frmTahsilat::bar_ButtonClick(const QString& anahtar) {
    // Any other key does nothing.
    if (anahtar == QLatin1String("bul"))
        uyeBul();
    else if (anahtar == QLatin1String("tahsilat"))
        tahsilEt();
    else if (anahtar == QLatin1String("kapat"))
        reject();
}

void frmTahsilat::uyeBul() {
    // The finder loads the chosen member into this window by name (members, receiver 3).
    auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    // Without a finder window from the registry, nothing happens.
    if (!ara) return;
    ara->frmTip = 2;
    ara->frmtipAlt = 3;
    // exec runs the finder modally and returns only when it closes.
    ara->exec();
}

// Each toggle overwrites whatever was typed in the description with the mode's default text.
void frmTahsilat::chkGeri_Click() {
    const bool geri = m_chkGeri->isChecked();
    m_txtAciklama->setPlainText(geri ? QStringLiteral("Geri Ödeme") : tahsilatAciklamasi);
    m_tahsilat->setText(geri ? geriOdeBasligi : tahsilEtBasligi);
    // The add-to-debt box shows only in refund mode. Unchecking the refund box hides it but keeps
    // its check state, which tahsilEt then ignores through the hidden test.
    m_chkBorcEkle->setVisible(geri);
}

void frmTahsilat::tahsilEt() {
    // With no member loaded, it warns and opens the finder instead of booking.
    if (kno == 0) {
        Ui::message(QStringLiteral("Hata"), QStringLiteral("Önce Bir Üye Seçiniz."), Ui::Ok, Ui::Icon::Warning);
        bar_ButtonClick(QStringLiteral("bul"));
        return;
    }
    // An empty or unreadable amount is refused as a zero amount.
    const std::optional<double> tutar = tutarOku(m_txtTahsil->text());
    // Only a zero or failed parse is stopped here; a negative amount goes on to the booking.
    if (!tutar || *tutar == 0) {
        Ui::message(QStringLiteral("Hata"), QStringLiteral("Tahsilat tutarı sıfır girilemez."), Ui::Ok,
                    Ui::Icon::Warning);
        return;
    }
    // m_borc is the debt as it was loaded, not read again. A debt of 0 asks "Üyenin Borcu
    // bulunmuyor yinede işlemi onaylıyor musunuz?".
    const QString soru =
        QStringLiteral("Sn.") + core::kullaniciGorunen + crlf +
        QStringLiteral("Tahsilat işlemi sizin adınıza gerçekleştirilecek") + crlf +
        (m_borc == 0 ? QStringLiteral("Üyenin Borcu bulunmuyor yinede işlemi") : QStringLiteral("İşlemi")) +
        QStringLiteral(" onaylıyor musunuz?");
    if (Ui::message(QStringLiteral("Tahsilat"), soru, Ui::Yes | Ui::No, Ui::Icon::Question) != Ui::Yes) return;

    const bool geri = m_chkGeri->isChecked();
    // "Shown" is the box's own state: the window need not be on screen.
    const bool borcaEkle = geri && m_chkBorcEkle->isChecked() && !m_chkBorcEkle->isHidden();
    // The description is kept before the suffix is added, so it can be put back if the booking
    // fails.
    const QString oncekiAciklama = m_txtAciklama->toPlainText();
    // The suffix is added in the box itself, and the length limit on txtAciklama leaves room for
    // it.
    if (borcaEkle) m_txtAciklama->setPlainText(oncekiAciklama + dolasim::borcaEklendiEki());

    dolasim::Tahsilat tahsilat;
    tahsilat.uyeId = kno;
    tahsilat.tutar = *tutar;
    tahsilat.geriOdeme = geri;
    tahsilat.borcaEkle = borcaEkle;
    tahsilat.aciklama = m_txtAciklama->toPlainText();
    tahsilat.tahsilEden = core::kullaniciGorunen;

    dolasim::TahsilatSonucu sonuc;
    try {
        db::Connection cn;
        // Each booking opens its own connection with core::baglantiCumlesi.
        cn.open(core::baglantiCumlesi());
        sonuc = dolasim::tahsilatYap(cn, tahsilat);
    } catch (const std::exception&) {
        // Any exception is treated like a missing member: the description is restored and T001 is
        // shown.
        sonuc.uyeVar = false;
    }
    if (!sonuc.uyeVar) {
        // Nothing was booked: the member stays loaded and the description as it was, for another try.
        m_txtAciklama->setPlainText(oncekiAciklama);
        core::hataGoster(hataKodu);
        return;
    }

    // When the reactivation question is asked, it takes the place of the success message.
    if (dolasim::yenidenAktifEtmeSorulur(sonuc)) {
        const QString teklif =
            QStringLiteral("Üye Pasif veya Bloke durumda. Borcu nedeniyle pasif veya bloke olmuş olabilir.") + crlf +
            QStringLiteral("Üyenin borcu bloke sınırının altına düştü.") + crlf +
            QStringLiteral("Üyeyi Şimdi Aktif hale getirmek istiyormusunuz?");
        if (Ui::message(QString(), teklif, Ui::Yes | Ui::No, Ui::Icon::Question) == Ui::Yes) {
            try {
                db::Connection cn;
                cn.open(core::baglantiCumlesi());
                dolasim::uyeyiAktifEt(cn, kno);
            } catch (const std::exception&) {
                // A failure here shows T001, and temizle still runs afterwards.
                core::hataGoster(hataKodu);
            }
        }
    } else {
        Ui::message(QStringLiteral("Tahsilat"), QStringLiteral("Tahsilat işlemi başarıyla gerçekleştirildi"), Ui::Ok,
                    Ui::Icon::Information);
    }
    // After any completed booking the member is forgotten, so a second F5 asks for a member first.
    // The description, including any added suffix, and both check boxes keep their state.
    temizle();
}

// ---------------------------------------------------------------------------------------------------------
// Keys

bool frmTahsilat::tusIsle(QKeyEvent* tus) {
    // Only the keypad flag is dropped. Ctrl+T and Ctrl+G need Ctrl alone, so Ctrl+Shift+T falls
    // through, while F1, F3, F5 and Esc act with any modifiers.
    const Qt::KeyboardModifiers degistirici = tus->modifiers() & ~Qt::KeypadModifier;
    switch (tus->key()) {
    case Qt::Key_F1:
        core::yardimAc(QStringLiteral("frmTahsilat"));
        return true;
    case Qt::Key_F3:
        m_bul->trigger();
        return true;
    case Qt::Key_F5:
        m_tahsilat->trigger();
        return true;
    case Qt::Key_Escape:
        m_kapat->trigger();
        return true;
    case Qt::Key_T:
        // isHidden is the box's own flag. Nothing here hides chkGeri, while chkBorcEkle stays
        // hidden until refund mode.
        if (degistirici == Qt::ControlModifier && !m_chkGeri->isHidden()) {
            // setChecked emits toggled, so chkGeri_Click runs just as it does for a click.
            m_chkGeri->setChecked(!m_chkGeri->isChecked());
            return true;
        }
        return false;
    case Qt::Key_G:
        if (degistirici == Qt::ControlModifier && !m_chkBorcEkle->isHidden()) {
            m_chkBorcEkle->setChecked(!m_chkBorcEkle->isChecked());
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool frmTahsilat::eventFilter(QObject* nesne, QEvent* olay) {
    // When platform::acilirPencereninTusu claims the event, it passes on at once, and neither the
    // window's keys nor the base filter see it.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress) {
        // A key the window acts on is taken here, so that its way up from the control does not act again.
        if (tusIsle(static_cast<QKeyEvent*>(olay))) return true;
    } else if (olay->type() == QEvent::FocusIn && nesne == m_txtTahsil) {
        // Entering the amount box selects its whole text (after the click that placed the caret).
        QTimer::singleShot(0, m_txtTahsil, [this] { m_txtTahsil->selectAll(); });
    }
    return QDialog::eventFilter(nesne, olay);
}
