/*
 * Builds and drives the backup dialog: a toolbar of commands, a locked list of visited folders
 * with back and forward arrows, a folder browser, a schedule tab and a restore tab listing the
 * folder's archives. Settings move from the registry key into the controls in ayaral on each show
 * the program requests, and back again in ayarkaydet on F2. Browsing goes through klasorAc, which
 * sets m_klasor and the drive box. klasorDegisti then records the folder in the history, unless a
 * history move cleared m_kayit, and refills both lists. m_calisiyor blocks commands and closing
 * during a manual backup. When dbgeriyukle is set, showing the window runs the restore under a
 * covering frame, after which only ending the program is possible.
 */
#include "backup/frmyedek.h"

#include "backup/geriyukleme.h"
#include "backup/yedekleme.h"
#include "backup/yedekplani.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/kayitpenceresi.h"
#include "core/ortakislemler.h"
#include "core/yenidenbaslatma.h"
#include "platform/clock/clock.h"
#include "platform/db/jetdate.h"
#include "platform/db/jetfunctions.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using platform::Ui;

namespace {

// Every setting this window reads or writes is kept under the current user's hive.
const auto hive = core::Hive::CurrentUser;
// The upper bound of the schedule: the day count goes up to 99, and the next backup date to 99
// days after today.
constexpr int enFazlaGun = 99;

// Turns a stored day number into text as two-digit day, two-digit month and four-digit year,
// separated by dots.
QString gunMetni(qint32 numara) {
    return yedek::gunTarihi(numara).toString(QStringLiteral("dd.MM.yyyy"));
}

// Reads a number the way db::jet::val does and rounds it, halves away from zero: 2.6 and 2.5 both
// give 3. A result that is NaN or infinite counts as 0.
int gunDegeri(const QString& metin) {
    const double sayi = db::jet::val(metin);
    return std::isfinite(sayi) ? static_cast<int>(std::round(sayi)) : 0;
}

// A file name typed for an archive may not leave its folder nor break the section name of BackUp.ini.
bool adGecersiz(const QString& ad) {
    // Any one of these six characters refuses the whole name. The other characters the window's
    // label warns against are not checked here.
    for (QChar c : ad)
        if (c == u'/' || c == u'\\' || c == u'[' || c == u']' || c == u'\r' || c == u'\n') return true;
    return false;
}

} // namespace

frmYedek::frmYedek(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmYedek"));
    setWindowTitle(QStringLiteral("Veri Yedekleme"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // All controls are created before the size is fixed; the settings are loaded later, when the
    // window is shown.
    formOlustur();
    setFixedSize(860, 540);
}

frmYedek::~frmYedek() = default;

void frmYedek::formOlustur() {
    auto* govde = new QVBoxLayout(this);
    govde->setContentsMargins(0, 0, 0, 8);
    govde->setSpacing(4);

    m_bar = core::KayitPenceresi::cubukYap(this, QStringLiteral("bar"));
    const std::pair<const char16_t*, const char16_t*> dugmeler[] = {
        {u"kaydet", u"Ayarları Kaydet [F2]"}, {u"yedekle", u"Şimdi Yedekle [F3]"}, {u"geri", u"Geri Yükle [F5]"},
        {u"yeni", u"Yeni Klasör [F7]"},       {u"kapat", u"Kapat[ESC]"}};
    for (const auto& [anahtar, baslik] : dugmeler) {
        const QString a = QString::fromUtf16(anahtar);
        QAction* eylem = core::KayitPenceresi::eylemEkle(
            m_bar, a, QString::fromUtf16(baslik),
            a == u"kapat" ? QStringLiteral("Formu kapatmak için tıklayın") : QString());
        // The key is captured by value, so each action dispatches its own command through
        // bar_ButtonClick.
        connect(eylem, &QAction::triggered, this, [this, a] { bar_ButtonClick(a); });
    }
    govde->addWidget(m_bar);

    auto* icerik = new QGridLayout;
    icerik->setContentsMargins(8, 0, 8, 0);
    icerik->setHorizontalSpacing(8);
    icerik->setVerticalSpacing(4);
    govde->addLayout(icerik, 1);

    auto* label30 = new QLabel(QStringLiteral("Yedeklemenin Yapılacağı Yer"), this);
    label30->setObjectName(QStringLiteral("Label3(0)"));
    icerik->addWidget(label30, 0, 0);
    auto* yerSatiri = new QHBoxLayout;
    m_pathbox = new QListWidget(this);
    m_pathbox->setObjectName(QStringLiteral("pathbox"));
    m_pathbox->setFixedHeight(48);
    // Without focus or mouse input, the list only displays the history; gecmisteGit and
    // klasorDegisti are what move its selection.
    m_pathbox->setFocusPolicy(Qt::NoFocus);
    m_pathbox->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pathbox->setAttribute(Qt::WA_TransparentForMouseEvents); // locked: only the history buttons move in it
    yerSatiri->addWidget(m_pathbox, 1);
    m_toolbar1 = core::KayitPenceresi::cubukYap(this, QStringLiteral("Toolbar1"));
    // Back and forward are found again by these keys, through findChild in gezinmeDugmeleri and
    // tusIsle.
    for (const char* a : {"geri", "ileri"}) {
        const QString anahtar = QString::fromLatin1(a);
        QAction* eylem = core::KayitPenceresi::eylemEkle(m_toolbar1, anahtar, QString());
        eylem->setIcon(style()->standardIcon(anahtar == u"geri" ? QStyle::SP_ArrowBack : QStyle::SP_ArrowForward));
        m_toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
        connect(eylem, &QAction::triggered, this, [this, anahtar] { gecmisteGit(anahtar == u"ileri"); });
    }
    yerSatiri->addWidget(m_toolbar1, 0, Qt::AlignTop);
    icerik->addLayout(yerSatiri, 0, 1);

    auto* label31 = new QLabel(QStringLiteral("Yedek Dosya Adı"), this);
    label31->setObjectName(QStringLiteral("Label3(1)"));
    icerik->addWidget(label31, 1, 0);
    m_txtFileName = new QLineEdit(this);
    m_txtFileName->setObjectName(QStringLiteral("txtFileName"));
    // Caps the archive name at 50 characters, matching the hint on the label below.
    m_txtFileName->setMaxLength(50);
    icerik->addWidget(m_txtFileName, 1, 1);
    auto* label6 = new QLabel(
        QStringLiteral("Özel Karakterler Kullanmayınız (*,#,$,? . % & gibi) Maksimim 50 karakter"), this);
    label6->setObjectName(QStringLiteral("Label6"));
    label6->setMinimumHeight(label6->fontMetrics().height() + 6);
    icerik->addWidget(label6, 2, 1);

    // The folder being browsed.
    auto* gezgin = new QVBoxLayout;
    m_drive1 = new QComboBox(this);
    m_drive1->setObjectName(QStringLiteral("Drive1"));
    // The drive box holds the root of each mounted volume found at construction; surucuSec matches
    // folders against these roots.
    for (const QStorageInfo& birim : QStorageInfo::mountedVolumes())
        if (birim.isValid()) m_drive1->addItem(birim.rootPath());
    gezgin->addWidget(m_drive1);
    m_dir1 = new QListWidget(this);
    m_dir1->setObjectName(QStringLiteral("Dir1"));
    gezgin->addWidget(m_dir1, 1);
    icerik->addLayout(gezgin, 3, 0);

    m_tab = new QTabWidget(this);
    m_tab->setObjectName(QStringLiteral("SSTab1"));
    icerik->addWidget(m_tab, 3, 1);
    icerik->setColumnStretch(1, 1);
    icerik->setColumnMinimumWidth(0, 210);
    icerik->setColumnStretch(0, 0);
    icerik->setRowStretch(3, 1);

    // Tab "Yedekleme": the schedule and the archive options.
    auto* sayfa1 = new QWidget;
    auto* sayfa1Duzeni = new QVBoxLayout(sayfa1);
    auto* secenekler = new QGroupBox(QStringLiteral("Yedekleme Seçenekleri "), sayfa1);
    secenekler->setObjectName(QStringLiteral("Frame1"));
    auto* secenekDuzeni = new QGridLayout(secenekler);
    // The index of each option is the value ayarkaydet stores as Ayar and ayaral selects again.
    const char16_t* planlar[] = {u"Programı Her Kapattığımda Otomatik Yedekle", u"               günde bir yedekle",
                                 u"Yedeklemeyi elle yapacağım"};
    for (int i = 0; i < 3; ++i) {
        m_yedscnk[i] = new QRadioButton(QString::fromUtf16(planlar[i]), secenekler);
        m_yedscnk[i]->setObjectName(QStringLiteral("yedscnk(%1)").arg(i));
        connect(m_yedscnk[i], &QRadioButton::toggled, this, &frmYedek::secenekDegisti);
    }
    // The three options stand in different rows of the frame: one group keeps one of them chosen.
    auto* planGrubu = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i)
        planGrubu->addButton(m_yedscnk[i], i);
    // Backing up by hand is the choice until ayaral reads the saved one.
    m_yedscnk[2]->setChecked(true);
    secenekDuzeni->addWidget(m_yedscnk[0], 0, 0, 1, 3);
    // The day count stands over the front of the second option's caption.
    auto* gunSatiri = new QWidget(secenekler);
    auto* gunDuzeni = new QHBoxLayout(gunSatiri);
    gunDuzeni->setContentsMargins(0, 0, 0, 0);
    gunDuzeni->setSpacing(0);
    gunDuzeni->addWidget(m_yedscnk[1]);
    secenekDuzeni->addWidget(gunSatiri, 1, 0, 1, 3);
    // The day count is read-only: only the arrow buttons and the date picker change it, through
    // gunAdimla and sonrakiDegisti.
    m_gun = new QLineEdit(QStringLiteral("3"), gunSatiri);
    m_gun->setObjectName(QStringLiteral("gun"));
    m_gun->setReadOnly(true);
    m_gun->setMaxLength(2);
    m_gun->setAlignment(Qt::AlignRight);
    m_gun->setFixedSize(28, 20);
    m_upDown = new QWidget(gunSatiri);
    m_upDown->setObjectName(QStringLiteral("UpDown1"));
    m_upDown->setFixedSize(16, 20);
    auto* okDuzeni = new QVBoxLayout(m_upDown);
    okDuzeni->setContentsMargins(0, 0, 0, 0);
    okDuzeni->setSpacing(0);
    for (int adim : {1, -1}) {
        auto* ok = new QToolButton(m_upDown);
        ok->setObjectName(adim > 0 ? QStringLiteral("UpDown1.up") : QStringLiteral("UpDown1.down"));
        ok->setArrowType(adim > 0 ? Qt::UpArrow : Qt::DownArrow);
        ok->setFixedSize(16, 10);
        ok->setAutoRepeat(true);
        connect(ok, &QToolButton::clicked, this, [this, adim] { gunAdimla(adim); });
        okDuzeni->addWidget(ok);
    }
    // The count and the arrows are placed by hand over the leading blanks of the second option's
    // caption, and raise keeps them above that radio button.
    m_gun->move(22, 0);
    m_upDown->move(50, 0);
    m_gun->raise();
    m_upDown->raise();
    m_label2 = new QLabel(QStringLiteral("Bir Sonraki Yedekleme Tarihi:"), secenekler);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_sonraki = new QDateEdit(secenekler);
    m_sonraki->setObjectName(QStringLiteral("sonraki"));
    m_sonraki->setCalendarPopup(true);
    m_sonraki->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    secenekDuzeni->addWidget(m_label2, 2, 1);
    secenekDuzeni->addWidget(m_sonraki, 2, 2);
    secenekDuzeni->addWidget(m_yedscnk[2], 3, 0, 1, 3);
    secenekDuzeni->setColumnMinimumWidth(0, 20);
    secenekDuzeni->setColumnStretch(1, 1);
    auto* ayirici = new QFrame(secenekler);
    ayirici->setFrameShape(QFrame::HLine);
    ayirici->setFrameShadow(QFrame::Sunken);
    secenekDuzeni->addWidget(ayirici, 4, 0, 1, 3);
    const char16_t* arsivler[] = {u"Yedek Dosyayı Belirttiğim Yerde Sürekli eskisinin üzerine yaz",
                                  u"Yedek Dosyayı Belirttiğim Yerde Günlük Ayrı Ayrı Klasörlere Yaz"};
    auto* arsivGrubu = new QWidget(secenekler); // the two archive options form a group of their own
    auto* arsivDuzeni = new QVBoxLayout(arsivGrubu);
    arsivDuzeni->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        m_optSecenek[i] = new QRadioButton(QString::fromUtf16(arsivler[i]), arsivGrubu);
        m_optSecenek[i]->setObjectName(QStringLiteral("optSecenek(%1)").arg(i));
        arsivDuzeni->addWidget(m_optSecenek[i]);
    }
    // Overwriting is the choice until ayaral reads OWrite.
    m_optSecenek[0]->setChecked(true);
    secenekDuzeni->addWidget(arsivGrubu, 5, 0, 1, 3);
    auto* sonSatir = new QHBoxLayout;
    auto* label1 = new QLabel(QStringLiteral("Son Yedekleme Tarihi"), secenekler);
    label1->setObjectName(QStringLiteral("Label1"));
    m_sonydk = new QLabel(secenekler);
    m_sonydk->setObjectName(QStringLiteral("sonydk"));
    sonSatir->addWidget(label1);
    sonSatir->addWidget(m_sonydk, 1);
    secenekDuzeni->addLayout(sonSatir, 6, 0, 1, 3);
    sayfa1Duzeni->addWidget(secenekler);
    auto* label4 = new QLabel(QStringLiteral("Dikkat: Yedekleme sadece verileriniz için"
                                             "dir.Ayarlarınız ve KİTAP KAPAK RESİMLERİ yedeklenmez"),
                              sayfa1);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setWordWrap(true);
    label4->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    sayfa1Duzeni->addWidget(label4);
    sayfa1Duzeni->addStretch(1);
    m_tab->addTab(sayfa1, QStringLiteral("&Yedekleme"));

    // Tab "Geri Yükleme": the archives of the folder with what BackUp.ini says of them.
    auto* sayfa2 = new QWidget;
    auto* sayfa2Duzeni = new QGridLayout(sayfa2);
    m_file1 = new QListWidget(sayfa2);
    m_file1->setObjectName(QStringLiteral("File1"));
    sayfa2Duzeni->addWidget(m_file1, 0, 0, 1, 2);
    auto* label50 = new QLabel(QStringLiteral("Yedeklenme Tarihi"), sayfa2);
    label50->setObjectName(QStringLiteral("Label5(0)"));
    auto* label51 = new QLabel(QStringLiteral("Yedeklenme Saati"), sayfa2);
    label51->setObjectName(QStringLiteral("Label5(1)"));
    m_lblYdkTarih = new QLabel(sayfa2);
    m_lblYdkTarih->setObjectName(QStringLiteral("lblYdkTarih"));
    m_lblYdkSaat = new QLabel(sayfa2);
    m_lblYdkSaat->setObjectName(QStringLiteral("lblYdkSaat"));
    m_lblYdkInfo = new QLabel(QStringLiteral("Yedek Dosya Bilgisi"), sayfa2);
    m_lblYdkInfo->setObjectName(QStringLiteral("lblYdkInfo"));
    m_lblYdkInfo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_lblYdkInfo->setWordWrap(true);
    sayfa2Duzeni->addWidget(label50, 1, 0);
    sayfa2Duzeni->addWidget(m_lblYdkTarih, 1, 1);
    sayfa2Duzeni->addWidget(label51, 2, 0);
    sayfa2Duzeni->addWidget(m_lblYdkSaat, 2, 1);
    sayfa2Duzeni->addWidget(m_lblYdkInfo, 3, 0, 1, 2);
    sayfa2Duzeni->setColumnStretch(1, 1);
    sayfa2Duzeni->setRowStretch(0, 1);
    m_tab->addTab(sayfa2, QStringLiteral("&Geri Yükleme"));

    // The restore frame, over the whole window while it is shown.
    m_frameGeri = new QGroupBox(QStringLiteral("Geri Yükleme Yapılıyor"), this);
    m_frameGeri->setObjectName(QStringLiteral("frameGeri"));
    m_frameGeri->setAutoFillBackground(true);
    auto* geriDuzeni = new QVBoxLayout(m_frameGeri);
    geriDuzeni->addStretch(1);
    m_label7 = new QLabel(m_frameGeri);
    m_label7->setObjectName(QStringLiteral("Label7"));
    m_label7->setAlignment(Qt::AlignCenter);
    QFont buyuk = m_label7->font();
    buyuk.setPointSizeF(buyuk.pointSizeF() * 1.4);
    buyuk.setBold(true);
    m_label7->setFont(buyuk);
    geriDuzeni->addWidget(m_label7);
    m_image2 = new QFrame(m_frameGeri);
    m_image2->setObjectName(QStringLiteral("Image2"));
    static_cast<QFrame*>(m_image2)->setFrameShape(QFrame::Panel);
    static_cast<QFrame*>(m_image2)->setFrameShadow(QFrame::Sunken);
    m_image2->setFixedSize(480, 18);
    geriDuzeni->addWidget(m_image2, 0, Qt::AlignHCenter);
    // bar1 is a small block that timer1Tick slides across Image2 as a busy sign; it does not
    // measure progress.
    m_bar1 = new QWidget(m_image2);
    m_bar1->setObjectName(QStringLiteral("bar1"));
    m_bar1->setAutoFillBackground(true);
    m_bar1->setStyleSheet(QStringLiteral("background: #2a6fc9;"));
    m_bar1->setGeometry(7, 3, 10, 12);
    m_btniptal = new QPushButton(QStringLiteral("[ESC] Kapat"), m_frameGeri);
    m_btniptal->setObjectName(QStringLiteral("btniptal"));
    m_btniptal->setToolTip(QStringLiteral("Formu kapatmak için tıklayın"));
    // The restore frame's close button ends the program, not only the dialog.
    connect(m_btniptal, &QPushButton::clicked, this, &frmYedek::programiBitir);
    geriDuzeni->addWidget(m_btniptal, 0, Qt::AlignHCenter);
    geriDuzeni->addStretch(1);
    m_frameGeri->hide();
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // At each 100 ms tick the block moves one step.
    m_timer1->setInterval(100);
    connect(m_timer1, &QTimer::timeout, this, &frmYedek::timer1Tick);

    // activated fires on a user's choice only, so the index changes made in surucuSec and
    // surucuDegisti do not open a folder again.
    connect(m_drive1, &QComboBox::activated, this, &frmYedek::surucuDegisti);
    // Each folder item carries its absolute path in UserRole, and activating it opens that path;
    // the ".." item carries the cleaned parent path.
    connect(m_dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* oge) { klasorAc(oge->data(Qt::UserRole).toString()); });
    // Every change of the current archive (a click, the arrows, Home and End, a letter typed) describes it; a
    // click on the current one reads its information again.
    connect(m_file1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* oge) { dosyaBilgisi(oge); });
    connect(m_file1, &QListWidget::itemClicked, this, [this](QListWidgetItem* oge) { dosyaBilgisi(oge); });
    connect(m_gun, &QLineEdit::textChanged, this, &frmYedek::gunDegisti);
    connect(m_sonraki, &QDateEdit::dateChanged, this, &frmYedek::sonrakiDegisti);
    connect(m_txtFileName, &QLineEdit::editingFinished, this, [this] {
        if (m_txtFileName->text().trimmed().isEmpty()) m_txtFileName->setText(yedek::varsayilanDosyaAdi);
    });

    // The window sees every key before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // The dialog also filters its own events, so keys delivered to it directly pass through
    // tusIsle as well.
    installEventFilter(this);
}

// ---------------------------------------------------------------------------------------------------------
// Load

void frmYedek::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Only a show the program requests reloads the window; a spontaneous show keeps the user's
    // unsaved changes.
    if (!olay->spontaneous()) formYukle();
}

void frmYedek::resizeEvent(QResizeEvent* olay) {
    QDialog::resizeEvent(olay);
    // Keeps the restore frame covering the whole window whenever its size changes.
    m_frameGeri->setGeometry(rect());
}

// Resets all state kept between shows before reading the settings, so each show starts fresh. The
// history starts with the saved Path as its only entry, even when that folder no longer exists.
void frmYedek::formYukle() {
    m_frameGeri->hide();
    m_timer1->stop();
    m_pathbox->clear();
    m_file1->clear();
    m_dosyaKoku.clear();
    m_calisiyor = false;
    ayaral();
    const QString yol = core::regOku(hive, yedek::yedekAnahtari(), QStringLiteral("Path"));
    m_pathbox->addItem(yol);
    m_pathbox->setCurrentRow(0);
    gezinmeDugmeleri();
    // With m_kayit true, the first klasorAc records its folder. A cleaned path equal to the saved
    // Path keeps the single entry; one that differs, such as a saved path with a trailing slash,
    // is appended after it.
    m_kayit = true;
    if (QFileInfo(yol.trimmed()).isDir())
        klasorAc(yol.trimmed());
    else
        klasorAc(core::Installation::homeDir()); // the saved folder is gone: the home folder is shown
    // The restore runs from the request's own folder and file, whatever folder the window could open.
    if (dbgeriyukle) geriYuklemeModu();
}

// ilkDegerleriYaz runs first so each value read below exists. The day count and the date picker
// have their signals blocked, so loading does not call gunDegisti and overwrite the saved next
// date with one counted from today.
void frmYedek::ayaral() {
    yedek::ilkDegerleriYaz();
    const QString anahtar = yedek::yedekAnahtari();
    const QSignalBlocker b1(m_gun), b2(m_sonraki);
    m_gun->setText(core::regOku(hive, anahtar, QStringLiteral("DayNumber")).trimmed());
    const int ayar = gunDegeri(core::regOku(hive, anahtar, QStringLiteral("Ayar")));
    // An Ayar that does not parse reads as 0 and selects the first option; any other value outside
    // 0–2 keeps the current choice.
    if (ayar >= 0 && ayar <= 2) m_yedscnk[ayar]->setChecked(true);
    m_sonydk->setText(gunMetni(core::regSayiOku(hive, anahtar, QStringLiteral("Day"))));
    m_sonraki->setDate(yedek::gunTarihi(core::regSayiOku(hive, anahtar, QStringLiteral("DayLast"))));
    // Any OWrite other than 0 selects the option that writes dated folders.
    m_optSecenek[core::regSayiOku(hive, anahtar, QStringLiteral("OWrite")) == 0 ? 0 : 1]->setChecked(true);
    m_txtFileName->setText(yedek::yedekDosyaAdi());
    // Called directly because setChecked on an option that is already checked emits no toggled
    // signal.
    secenekDegisti();
}

// DayLast is not taken from the date picker: it is today's day number plus the day count, so a
// count of 3 saved on day n stores n+3. Path is the folder being browsed.
void frmYedek::ayarkaydet() {
    const QString anahtar = yedek::yedekAnahtari();
    const QDate bugun = platform::Clock::today();
    core::regYaz(hive, anahtar, QStringLiteral("DayNumber"), m_gun->text().trimmed());
    core::regYaz(hive, anahtar, QStringLiteral("Path"), m_klasor.trimmed());
    core::regSayiYaz(hive, anahtar, QStringLiteral("DayLast"),
                     yedek::gunNumarasi(bugun) + gunDegeri(m_gun->text()));
    core::regSayiYaz(hive, anahtar, QStringLiteral("OWrite"), m_optSecenek[0]->isChecked() ? 0 : 1);
    // Ayar is stored as text, unlike the numeric values above; ayaral reads it back through
    // gunDegeri.
    core::regYaz(hive, anahtar, QStringLiteral("Ayar"),
                 m_yedscnk[0]->isChecked()   ? QStringLiteral("0")
                 : m_yedscnk[1]->isChecked() ? QStringLiteral("1")
                                             : QStringLiteral("2"));
}

// ---------------------------------------------------------------------------------------------------------
// Browsing

void frmYedek::klasorAc(const QString& klasor) {
    // A missing or unreadable folder is ignored, and m_kayit is set back to true so a history move
    // that failed does not leave recording switched off.
    const QFileInfo bilgi(klasor);
    if (!bilgi.isDir() || !bilgi.isReadable()) {
        m_kayit = true;
        return;
    }
    // The cleaned absolute path is the one form kept in m_klasor and compared against the history
    // entries.
    m_klasor = QDir::cleanPath(bilgi.absoluteFilePath());
    surucuSec(m_klasor);
    klasorDegisti(m_klasor);
}

// With recording on at the last entry, or with none selected, the folder is appended unless it
// equals the current entry. From an earlier entry, the next entry is overwritten and selected, so
// forward history is replaced one slot at a time and not cut off. For example, with A,B,C and A
// current, opening D gives A,D,C with D current.
void frmYedek::klasorDegisti(const QString& klasor) {
    if (m_kayit) {
        const int secili = m_pathbox->currentRow();
        if (secili < 0 || secili == m_pathbox->count() - 1) {
            if (secili < 0 || m_pathbox->item(secili)->text().trimmed() != klasor) {
                m_pathbox->addItem(klasor);
                m_pathbox->setCurrentRow(m_pathbox->count() - 1);
            }
        } else {
            if (m_pathbox->item(secili + 1)->text() != klasor) m_pathbox->item(secili + 1)->setText(klasor);
            m_pathbox->setCurrentRow(secili + 1);
        }
    }
    // m_kayit goes back to true after each visit, so only the one klasorAc call that follows
    // gecmisteGit skips recording.
    gezinmeDugmeleri();
    m_kayit = true;
    dir1Doldur();
    file1Doldur();
}

void frmYedek::dir1Doldur() {
    m_dir1->clear();
    QDir klasor(m_klasor);
    // A root folder gets no ".." entry.
    if (!klasor.isRoot()) {
        auto* ust = new QListWidgetItem(QStringLiteral(".."), m_dir1);
        ust->setData(Qt::UserRole, QDir::cleanPath(m_klasor + QStringLiteral("/..")));
        ust->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    }
    const QFileInfoList altlar =
        klasor.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& alt : altlar) {
        auto* oge = new QListWidgetItem(alt.fileName(), m_dir1);
        oge->setData(Qt::UserRole, alt.absoluteFilePath());
        oge->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
    }
}

void frmYedek::file1Doldur() {
    m_file1->clear();
    dosyaBilgisi(nullptr); // a list filled again has no archive chosen
    // Every archive of the folder, also one whose name begins with a dot.
    m_file1->addItems(QDir(m_klasor).entryList({QStringLiteral("*.zip")}, QDir::Files | QDir::Hidden,
                                               QDir::Name | QDir::IgnoreCase));
}

// Selects the drive entry whose root is the folder's volume without triggering surucuDegisti; a
// volume not in the list leaves the box unchanged. m_surucuSirasi keeps the last good entry for
// surucuDegisti to fall back to.
void frmYedek::surucuSec(const QString& klasor) {
    const int sira = m_drive1->findText(QStorageInfo(klasor).rootPath());
    if (sira < 0) return;
    const QSignalBlocker engel(m_drive1);
    m_drive1->setCurrentIndex(sira);
    m_surucuSirasi = sira;
}

void frmYedek::surucuDegisti(int sira) {
    const QString kok = m_drive1->itemText(sira);
    const QStorageInfo birim(kok);
    // A drive opens only when its volume is valid and ready and its root is readable; otherwise a
    // message is shown and the box returns to the last good entry.
    if (birim.isValid() && birim.isReady() && QFileInfo(kok).isReadable()) {
        m_surucuSirasi = sira;
        klasorAc(kok);
        return;
    }
    Ui::message(QString(), QStringLiteral("Sürücüde Disk/Disket Yok"), Ui::Ok);
    const QSignalBlocker engel(m_drive1);
    m_drive1->setCurrentIndex(m_surucuSirasi);
}

// Moves the history selection first and clears m_kayit, so klasorDegisti does not record the visit
// a second time. If the folder is gone, klasorAc sets m_kayit again, and the selection stays on
// the entry moved to.
void frmYedek::gecmisteGit(bool ileri) {
    const int hedef = m_pathbox->currentRow() + (ileri ? 1 : -1);
    if (hedef < 0 || hedef >= m_pathbox->count()) return;
    m_pathbox->setCurrentRow(hedef);
    m_kayit = false;
    klasorAc(m_pathbox->item(hedef)->text().trimmed());
    // Refreshed here because a failed klasorAc does not reach klasorDegisti.
    gezinmeDugmeleri();
}

// The arrows are enabled only when an entry exists on their side, and their tooltips name the
// folder they lead to.
void frmYedek::gezinmeDugmeleri() {
    const int secili = m_pathbox->currentRow();
    const int sayi = m_pathbox->count();
    QAction* geri = m_toolbar1->findChild<QAction*>(QStringLiteral("geri"));
    QAction* ileri = m_toolbar1->findChild<QAction*>(QStringLiteral("ileri"));
    geri->setEnabled(secili > 0);
    ileri->setEnabled(secili >= 0 && secili < sayi - 1);
    geri->setToolTip(secili > 0 ? QStringLiteral("Geri:") + m_pathbox->item(secili - 1)->text()
                                : QStringLiteral("Geri "));
    ileri->setToolTip(secili >= 0 && secili < sayi - 1 ? QStringLiteral("İleri:") + m_pathbox->item(secili + 1)->text()
                                                       : QStringLiteral("İleri "));
}

// When the archive is already current, setCurrentItem would emit no signal, so its information is
// read directly.
void frmYedek::dosyaSec(const QString& dosyaAdi) {
    const auto bulunan = m_file1->findItems(dosyaAdi, Qt::MatchExactly);
    if (bulunan.isEmpty()) return;
    if (m_file1->currentItem() == bulunan.first())
        dosyaBilgisi(bulunan.first());
    else
        m_file1->setCurrentItem(bulunan.first());
}

// The section read in the information file is m_dosyaKoku, which is the list name minus its last
// four characters: "data.zip" gives "data". A file named only ".zip" gives an empty section and is
// reported as unreachable.
void frmYedek::dosyaBilgisi(QListWidgetItem* oge) {
    if (!oge) {
        m_dosyaKoku.clear();
        m_lblYdkTarih->clear();
        m_lblYdkSaat->clear();
        m_lblYdkInfo->setText(QStringLiteral("Yedek Dosya Bilgisi"));
        return;
    }
    const QString dosyaAdi = oge->text();
    m_dosyaKoku = dosyaAdi.left(dosyaAdi.size() - 4);
    const QString ini = QDir(m_klasor).filePath(yedek::bilgiDosyasi);
    // The Tarih entry gives both the date and the time labels; if it does not parse, the failure
    // text is shown instead of a description.
    const QDateTime tarih = db::parseDateText(core::iniOku(m_dosyaKoku, QStringLiteral("Tarih"), ini));
    if (m_dosyaKoku.isEmpty() || !tarih.isValid()) {
        m_lblYdkTarih->clear();
        m_lblYdkSaat->clear();
        m_lblYdkInfo->setText(QStringLiteral("Dosya bilgisine ulaşılamadı"));
        return;
    }
    m_lblYdkTarih->setText(tarih.toString(QStringLiteral("dd.MM.yyyy")));
    m_lblYdkSaat->setText(tarih.toString(QStringLiteral("HH:mm:ss")));
    m_lblYdkInfo->setText(core::iniOku(m_dosyaKoku, QStringLiteral("Description"), ini));
}

// ---------------------------------------------------------------------------------------------------------
// Commands

void frmYedek::bar_ButtonClick(const QString& anahtar) {
    if (m_calisiyor) return; // a backup is being written
    if (anahtar == u"yedekle")
        elleYedekle();
    else if (anahtar == u"geri")
        geriYuklemeBaslat();
    else if (anahtar == u"yeni")
        yeniKlasor();
    else if (anahtar == u"kaydet")
        ayarkaydet();
    else if (anahtar == u"kapat")
        reject();
}

void frmYedek::reject() {
    // While a manual backup runs, closing from any path is ignored.
    if (!m_calisiyor) QDialog::reject();
}

void frmYedek::elleYedekle() {
    const QString ad = m_txtFileName->text();
    // The name checks run in order: blank, then forbidden characters, then the confirmation.
    if (ad.trimmed().isEmpty()) { // blanks alone would name a hidden ".zip"
        Ui::message(core::programBasligi(),
                    QStringLiteral("Lütfen bir dosya adı giriniz. Dosya adı vearsayılan ayarlanacak"), Ui::Ok,
                    Ui::Icon::Warning);
        // The default name is put back and selected so the user can type over it.
        m_txtFileName->setText(yedek::yedekDosyaAdi());
        m_txtFileName->selectAll();
        m_txtFileName->setFocus();
        return;
    }
    if (adGecersiz(ad)) {
        Ui::message(core::programBasligi(), QStringLiteral("Dosya adında / \\ [ ] karakterleri kullanılamaz."),
                    Ui::Ok, Ui::Icon::Warning);
        m_txtFileName->setFocus();
        return;
    }
    if (Ui::message(QStringLiteral("Veritabanı Yedekle"), QStringLiteral("Yedekleme başlatılsın mı?"),
                    Ui::Yes | Ui::No, Ui::Icon::Question) != Ui::Yes)
        return;
    // The folder is copied before the run, so the report names the folder that was actually used.
    const QString klasor = m_klasor;
    bool ok = false;
    // Commands and closing are refused while this flag is set, for any event delivered during
    // yedekle.
    m_calisiyor = true;
    yedek::yedekle(klasor, ok, false, ad, false);
    m_calisiyor = false;
    // A failed backup changes no setting and shows no message here.
    if (!ok) return;
    const QDate bugun = platform::Clock::today();
    // Day records today. The date picker is moved to today plus the count without running
    // sonrakiDegisti, and DayLast stays as it is until ayarkaydet writes it.
    core::regSayiYaz(hive, yedek::yedekAnahtari(), QStringLiteral("Day"), yedek::gunNumarasi(bugun));
    {
        const QSignalBlocker engel(m_sonraki);
        m_sonraki->setDate(bugun.addDays(gunDegeri(m_gun->text())));
    }
    Ui::message(core::programBasligi(),
                QStringLiteral("Dosyalarınız ") + klasor + QStringLiteral(" klasörüne\r\n") + ad +
                    QStringLiteral(".zip adıyla yedeklendi"),
                Ui::Ok, Ui::Icon::Information);
    // Only the folder list is refilled; the archive list keeps its contents until a folder is
    // opened again.
    dir1Doldur();
}

// The restore is not done in this run. A request holding a number below 10000, the folder and the
// archive name is stored, a start script is written and run, and this program ends.
void frmYedek::geriYuklemeBaslat() {
    QListWidgetItem* secili = m_file1->currentItem();
    if (!secili) {
        Ui::message(core::programBasligi(), QStringLiteral("Lütfen Geri Yüklemek için dosya seçiniz"), Ui::Ok,
                    Ui::Icon::Critical);
        return;
    }
    const QString ini = QDir(m_klasor).filePath(yedek::bilgiDosyasi);
    // An archive whose Description is missing or empty asks before going on; m_dosyaKoku here is
    // the section of the current archive.
    if (core::iniOku(m_dosyaKoku, QStringLiteral("Description"), ini).isEmpty() &&
        Ui::message(core::programBasligi(),
                    QStringLiteral("Seçtiğiniz dosya geri yükleme bilgisi içermiyor. Devam etmek istiyormusunuz?"),
                    Ui::Yes | Ui::No) != Ui::Yes)
        return;
    if (Ui::message(core::programBasligi(),
                    QStringLiteral("Geri Yükleme İşlemi için programınızın yeniden başlatılacak.Devam etmek "
                                   "istiyormusunuz?"),
                    Ui::Yes | Ui::No, Ui::Icon::Question) != Ui::Yes)
        return;
    const int sayi = static_cast<int>(QRandomGenerator::global()->bounded(10000));
    yedek::geriYuklemeIstegiYaz(sayi, m_klasor, secili->text());
    core::baslatBetigiYaz();
    benicalistir();
    programiBitir();
}

void frmYedek::benicalistir() {
    core::baslatBetiginiCalistir();
}

void frmYedek::programiBitir() {
    core::programiHemenBitir();
    reject();
}

void frmYedek::yeniKlasor() {
    const Ui::InputResult cevap =
        Ui::input(QStringLiteral("Yeni Klasör Oluştur"), QStringLiteral("Yeni oluşturulacak olan klasörün adını giriniz"),
                  platform::Clock::today().toString(QStringLiteral("dd.MM.yyyy")) +
                      QStringLiteral(" Tarihli Yedekler"));
    if (!cevap.ok || cevap.text.isEmpty()) return;
    const QString ad = cevap.text.trimmed();
    const QListWidgetItem* yer = m_pathbox->currentItem();
    // The new folder goes under the history's current entry, or under the browsed folder when no
    // entry is selected.
    const QString ust = yer ? yer->text().trimmed() : m_klasor;
    const QString yeni = QDir::cleanPath(ust + u'/' + ad);
    // One new folder inside the shown one: a name that would reach elsewhere is refused like an existing one.
    const bool olmaz = ad.isEmpty() || ad.contains(u'/') || ad == u"." || ad == u"..";
    // mkdir fails on an existing folder and on any other error; every failure, like a refused
    // name, shows the same "already exists" message.
    if (olmaz || !QDir().mkdir(yeni)) {
        Ui::message(core::programBasligi(), QStringLiteral("Hata Kodu:75\r\nBu klasör zaten mevcut"), Ui::Ok,
                    Ui::Icon::Critical);
        return;
    }
    // The new folder is opened, and recorded in the history like any other visit.
    klasorAc(yeni);
}

// ---------------------------------------------------------------------------------------------------------
// The schedule controls

void frmYedek::gunDegisti() {
    // Sets the next date to today plus the day count. A count of 0 or one that does not parse
    // gives today, which sonrakiDegisti then turns into a count of 1.
    m_sonraki->setDate(platform::Clock::today().addDays(gunDegeri(m_gun->text())));
}

void frmYedek::sonrakiDegisti() {
    const QDate bugun = platform::Clock::today();
    QDate secilen = m_sonraki->date();
    // Keeps the chosen date between today and 99 days after it; a clamped date is written back
    // with signals blocked.
    if (secilen < bugun) secilen = bugun;
    if (secilen > bugun.addDays(enFazlaGun)) secilen = bugun.addDays(enFazlaGun);
    if (secilen != m_sonraki->date()) {
        const QSignalBlocker engel(m_sonraki);
        m_sonraki->setDate(secilen);
    }
    // Choosing today counts as one day: the count becomes 1, and gunDegisti then moves the date to
    // tomorrow, where daysTo gives 1 again and the exchange stops. Choosing a date 5 days ahead
    // sets the count to 5 with no further change.
    const QString gun = QString::number(secilen == bugun ? 1 : bugun.daysTo(secilen));
    if (gun != m_gun->text()) m_gun->setText(gun);
}

void frmYedek::gunAdimla(int adim) {
    // Using an arrow selects the scheduled option first.
    m_yedscnk[1]->setChecked(true);
    // The count is kept between 1 and 99, so at 99 the up arrow changes nothing.
    const int gun = std::clamp(gunDegeri(m_gun->text()) + adim, 1, enFazlaGun);
    m_gun->setText(QString::number(gun));
}

void frmYedek::secenekDegisti() {
    if (!m_label2 || !m_sonraki) return; // while the window is being built
    const bool planli = m_yedscnk[1]->isChecked();
    m_label2->setEnabled(planli);
    m_sonraki->setEnabled(planli);
}

// ---------------------------------------------------------------------------------------------------------
// Restore mode

void frmYedek::geriYuklemeModu() {
    // Runs inside the show handler. The frame covers the window and the block goes back to its
    // start, then yedektenDon performs the restore; the block moves only when events are processed
    // meanwhile.
    m_frameGeri->setGeometry(rect());
    m_frameGeri->show();
    m_frameGeri->raise();
    // The close button stays hidden until the outcome, so Escape during the restore ends the
    // program directly through tusIsle.
    m_btniptal->hide();
    m_image2->show();
    m_bar1->show();
    m_adim = 0;
    m_bar1->move(7, 3);
    m_timer1->start();
    m_label7->setText(QStringLiteral("Geri Yükleme Yapılırken Lütfen Bekleyiniz."));

    const QString anahtar = core::istekAnahtari();
    // The folder and archive come from the request key, not from the folder the window opened.
    const bool tamam = yedek::yedektenDon(core::regOku(hive, anahtar, QStringLiteral("BackUpPath")),
                                          core::regOku(hive, anahtar, QStringLiteral("BackUpFile")));
    // The request goes either way: a restore that cannot be done would otherwise be tried at every start.
    yedek::geriYuklemeIstegiSil();
    m_label7->setText(tamam ? QStringLiteral("Geri Yükleme Tamamlandı.\nProgramınızı yeniden başlatınız.")
                            : QStringLiteral("Geri Yükleme yapılamadı.\nVerileriniz değiştirilmedi."));
    m_btniptal->show();
    m_bar1->hide();
    m_image2->hide();
    m_timer1->stop();
    m_btniptal->setFocus();
}

// Moves the block one width at a time: 42 steps of 10 pixels from x=7 reach x=417, then it wraps
// back to 7.
void frmYedek::timer1Tick() {
    if (m_adim == 42) m_adim = 0;
    m_bar1->move(m_adim * m_bar1->width() + 7, 3);
    ++m_adim;
}

// ---------------------------------------------------------------------------------------------------------
// Keys

bool frmYedek::eventFilter(QObject* nesne, QEvent* olay) {
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress && tusIsle(static_cast<QKeyEvent*>(olay))) return true;
    // Focusing the day count selects the scheduled option, as the arrows do.
    if (olay->type() == QEvent::FocusIn && nesne == m_gun) m_yedscnk[1]->setChecked(true);
    return QDialog::eventFilter(nesne, olay);
}

void frmYedek::keyPressEvent(QKeyEvent* olay) {
    if (tusIsle(olay)) return;
    QDialog::keyPressEvent(olay);
}

bool frmYedek::tusIsle(QKeyEvent* tus) {
    const int k = tus->key();
    // Ctrl with no other modifier, ignoring the keypad flag, so Ctrl+Shift+Y does not switch tabs.
    const bool yalnizCtrl = (tus->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    // While the restore frame is shown, Escape ends the program and every key except Tab, Space,
    // Return and Enter is swallowed. Only those four reach the frame's close button.
    if (m_frameGeri->isVisible()) {
        if (k == Qt::Key_Escape) {
            // Once the close button is shown, Escape also rejects the dialog; during the restore
            // it only calls programiHemenBitir.
            if (m_btniptal->isVisible()) programiBitir();
            else core::programiHemenBitir();
            return true;
        }
        return k != Qt::Key_Tab && k != Qt::Key_Space && k != Qt::Key_Return && k != Qt::Key_Enter;
    }
    switch (k) {
    case Qt::Key_F1:
        core::yardimAc(QStringLiteral("frmYedek"));
        return true;
    case Qt::Key_F2:
        bar_ButtonClick(QStringLiteral("kaydet"));
        return true;
    case Qt::Key_F3:
        bar_ButtonClick(QStringLiteral("yedekle"));
        return true;
    case Qt::Key_F5:
        bar_ButtonClick(QStringLiteral("geri"));
        return true;
    case Qt::Key_F7:
        bar_ButtonClick(QStringLiteral("yeni"));
        return true;
    case Qt::Key_Escape:
        bar_ButtonClick(QStringLiteral("kapat"));
        return true;
    default:
        break;
    }
    if (yalnizCtrl && k == Qt::Key_Y) {
        m_tab->setCurrentIndex(0);
        return true;
    }
    if (yalnizCtrl && k == Qt::Key_G) {
        m_tab->setCurrentIndex(1);
        return true;
    }
    // Ctrl+Left and Ctrl+Right move through the folder history, and they are consumed even at
    // either end of it.
    if (yalnizCtrl && (k == Qt::Key_Left || k == Qt::Key_Right)) {
        QAction* eylem = m_toolbar1->findChild<QAction*>(k == Qt::Key_Left ? QStringLiteral("geri")
                                                                           : QStringLiteral("ileri"));
        if (eylem->isEnabled()) gecmisteGit(k == Qt::Key_Right);
        return true;
    }
    // Backspace steps back in the history only while the folder list has focus; in other controls
    // it keeps its usual meaning.
    if (k == Qt::Key_Backspace && m_dir1->hasFocus()) {
        if (m_toolbar1->findChild<QAction*>(QStringLiteral("geri"))->isEnabled()) gecmisteGit(false);
        return true;
    }
    return false;
}
