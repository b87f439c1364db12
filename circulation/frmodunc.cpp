/*
 * Builds and runs a two-tab loan desk dialog: the first tab lends or takes back books found by
 * barcode, and the second takes books back by member number. The constructor lays out both tabs,
 * wires their buttons, lists and toolbars to the click handlers, then runs ilkHaleGetir and
 * ayarlariOku. Closing through done closes the book row set, resets the controls and clears
 * yuklendi_, so the next showEvent reads the settings again through kullanimaHazirla. Keys reach
 * tusIsle through an event filter installed on the dialog and on each child present at
 * construction. Focus changes go through odakDegisti, which moves the default button and sets each
 * entry box's grey prompt.
 */
#include "circulation/frmodunc.h"

#include "circulation/masakurallari.h"
#include "circulation/oduncgunual.h"
#include "core/ayarlar.h"
#include "core/installation.h"
#include "core/kayitpenceresi.h"
#include "core/md5.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/sekmesirasi.h"
#include "platform/clock/clock.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

using core::TusSonucu;

namespace {

// 15 twips to a pixel.
constexpr int px(int twips) {
    // Integer division truncates: 100 twips gives 6 pixels, and widths of 0 or 1 twip give 0.
    return twips / 15;
}

QString dizi(const char* ad, int i) {
    // Builds an indexed object name: dizi("liste", 2) gives liste(2).
    return QString::fromLatin1(ad) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
}

QLabel* etiket(const QString& ad, const QString& metin, QWidget* ust) {
    auto* l = new QLabel(metin, ust);
    l->setObjectName(ad);
    return l;
}

QLabel* bant(const QString& ad, const QString& metin, QWidget* ust) {
    QLabel* l = etiket(ad, metin, ust);
    // A blue heading strip with white bold text, used for the section headings on both tabs.
    l->setStyleSheet(QStringLiteral("background-color:#3a6ea5;color:white;font-weight:bold;padding:2px 6px;"));
    return l;
}

QPushButton* dugme(const QString& ad, const QString& metin, QWidget* ust, const QString& ipucu = QString()) {
    auto* b = new QPushButton(metin, ust);
    b->setObjectName(ad);
    // No button presses on Enter by default; varsayilanYap turns this on only for the Göster
    // button tied to the box that has the focus.
    b->setAutoDefault(false);
    if (!ipucu.isEmpty()) b->setToolTip(ipucu);
    return b;
}

QLineEdit* kutu(const QString& ad, int enFazla, QWidget* ust) {
    auto* k = new QLineEdit(ust);
    k->setObjectName(ad);
    k->setMaxLength(enFazla);
    return k;
}

QDateEdit* tarihSecici(const QString& ad, QWidget* ust) {
    auto* t = new QDateEdit(ust);
    t->setObjectName(ad);
    t->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    t->setCalendarPopup(true);
    return t;
}

} // namespace

frmOdunc::frmOdunc(QWidget* parent)
    : QDialog(parent), masaBaglantisi(core::PencereBaglantisi::Tur::Normal),
      adoKitap_(std::make_unique<db::Recordset>()) {
    setObjectName(QStringLiteral("frmOdunc"));
    // Order matters: formYukle resets and reads into widgets that formOlustur creates.
    formOlustur();
    formYukle();
}

frmOdunc::~frmOdunc() = default;

db::Connection& frmOdunc::baglanti() {
    // The connection is created on first use and opened again, with the configured string,
    // whenever it is found closed.
    if (!baglanti_) baglanti_ = std::make_unique<db::Connection>();
    if (!baglanti_->isOpen()) baglanti_->open(core::baglantiCumlesi());
    return *baglanti_;
}

// ---------------------------------------------------------------------------------------------------------------
// Layout

void frmOdunc::formOlustur() {
    setWindowTitle(QStringLiteral("Kitap Alış-Veriş"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // 14505/15 and 9000/15 give a fixed 967 × 600 pixels.
    setFixedSize(px(14505), px(9000));

    auto* kok = new QVBoxLayout(this);
    kok->setContentsMargins(4, 4, 4, 4);
    kok->setSpacing(2);

    tabOdunc = new QTabWidget(this);
    tabOdunc->setObjectName(QStringLiteral("tabOdunc"));
    tabOdunc->addTab(sekme0Olustur(), QStringLiteral("Kitap Numarasına göre Ödünç Verme-Geri Alma [Ctrl+1]"));
    tabOdunc->addTab(sekme1Olustur(), QStringLiteral("Üye Numarasına göre Kitap Geri Alma [Ctrl+2]"));
    kok->addWidget(tabOdunc, 1);

    auto* alt = new QHBoxLayout;
    toolAyarKaydet = core::KayitPenceresi::cubukYap(this, QStringLiteral("toolAyarKaydet"));
    QAction* kapat =
        core::KayitPenceresi::eylemEkle(toolAyarKaydet, QStringLiteral("kapat"), QStringLiteral("Kapat[ESC]          "),
                                        QStringLiteral("Formmu kapatmak için tıklayın"));
    connect(kapat, &QAction::triggered, this, &QDialog::reject);
    alt->addWidget(toolAyarKaydet);
    lblAciklamalar = etiket(QStringLiteral("lblAciklamalar"),
                            QStringLiteral("*Ö.V: Ödünç Verilemez VİP:Sadece VİP Üyelere Verilebilir"), this);
    lblAciklamalar->setStyleSheet(QStringLiteral("color:#b00000;"));
    // The note is hidden until some code shows it; temizle hides it again.
    lblAciklamalar->hide();
    alt->addWidget(lblAciklamalar);
    alt->addStretch(1);
    kok->addLayout(alt);

    connect(tabOdunc->tabBar(), &QTabBar::tabBarClicked, this, [this](int) {
        // The focus follows a tab chosen with the mouse, once the tab shows.
        QMetaObject::invokeMethod(this, [this] { odakla(girisKutusu()); }, Qt::QueuedConnection);
    });

    grid();
    // The tab chain can be set only after both tabs exist.
    sekmeSirasiKur();

    // Only widgets that exist at this point get the filter; a widget created later gets no key,
    // focus or click handling from it.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void frmOdunc::sekmeSirasiKur() {
    // Each tab: its entry boxes in the order they are filled, then its buttons, option boxes and lists as they
    // read (a list passes the Tab key on; the arrow keys move in it); the tab bar closes the chain.
    core::sekmeSirasi({txtBarkod,    txtSira,        txtNumara[0],     cmbDtVerilis,      cmbDtGelis,
                       btnGoster[0], btnDuzenle[0],  chkBarkodKitap,   chkCokluOdunc,     btnSecileniCikar,
                       btnTemizle,   liste_[0],      btnGoster[1],     btnDuzenle[1],     grdUye_[0],
                       btnOnayla[0], btnSureUzat[0], btnOduncIptal[0], liste_[2],         txtNumara[1],
                       btnGoster[2], btnDuzenle[2],  chkBarkodUye,     grdUye_[1],        liste_[1],
                       btnOnayla[1], btnSureUzat[1], btnOduncIptal[1], tabOdunc->tabBar()});
}

// A read-only list with single, whole-row selection; grid gives it its eleven columns.
QTableWidget* frmOdunc::listeOlustur(const QString& ad) {
    auto* t = new QTableWidget(this);
    t->setObjectName(ad);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->setDefaultSectionSize(20);
    t->verticalHeader()->setFixedWidth(14);
    t->setAlternatingRowColors(true);
    return t;
}

// A member grid shows a single member row: no scroll bars and a fixed 50-pixel height.
QTableWidget* frmOdunc::uyeGridiOlustur(const QString& ad) {
    auto* t = new QTableWidget(this);
    t->setObjectName(ad);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(22);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setFixedHeight(50);
    return t;
}

QWidget* frmOdunc::sekme0Olustur() {
    auto* s = new QWidget;
    auto* dikey = new QVBoxLayout(s);
    dikey->setContentsMargins(4, 4, 4, 4);
    dikey->setSpacing(3);

    // Book area.
    auto* baslik = new QHBoxLayout;
    baslik->addWidget(bant(QStringLiteral("Label1(0)"), QStringLiteral("Kitap Bilgileri"), s), 1);
    baslik->addWidget(etiket(QStringLiteral("Label4"), QStringLiteral("(Y: Yıpranmış Kitaplar)"), s));
    dikey->addLayout(baslik);

    auto* kitapSatiri = new QGridLayout;
    kitapSatiri->setHorizontalSpacing(6);
    kitapSatiri->setVerticalSpacing(1);
    auto* ipucu =
        etiket(QStringLiteral("lblSiraIpucu"),
               QStringLiteral("* Bu alanı boş bırakırsanız barkod numarasına ait tüm kitaplar gösterilir"), s);
    ipucu->setStyleSheet(QStringLiteral("color:#c00000;font-size:8pt;"));
    kitapSatiri->addWidget(ipucu, 0, 2, 1, 3);
    kitapSatiri->addWidget(etiket(dizi("lblKayit", 0), QStringLiteral("Barkod Numarası"), s), 1, 0);
    txtBarkod = kutu(QStringLiteral("txtBarkod"), 13, s);
    // The box takes at most 13 characters, set by kutu.
    txtBarkod->setFixedWidth(130);
    kitapSatiri->addWidget(txtBarkod, 1, 1);
    txtSira = kutu(QStringLiteral("txtSira"), 50, s);
    txtSira->setMinimumWidth(250);
    // Tag starts at "0", and ilkHaleGetir puts it back to "0" each time the desk closes.
    txtSira->setProperty("Tag", QStringLiteral("0"));
    kitapSatiri->addWidget(txtSira, 1, 2);
    btnGoster[0] = dugme(dizi("btnGoster", 0), QStringLiteral("Kitap Ara <"), s,
                         QStringLiteral("Barkod numarasını girdiğiniz kitapları listeler"));
    kitapSatiri->addWidget(btnGoster[0], 1, 3);
    // Each find toolbar gets one action. The wiring further down takes actions().first(), so that
    // action must stay first.
    cmdBarBul[0] = core::KayitPenceresi::cubukYap(s, dizi("cmdBarBul", 0));
    core::KayitPenceresi::eylemEkle(cmdBarBul[0], QStringLiteral("kitap"), QStringLiteral("Kitap Bul...[F3]      "));
    kitapSatiri->addWidget(cmdBarBul[0], 1, 4);
    btnDuzenle[0] = dugme(dizi("btnDuzenle", 0), QStringLiteral("[F4] Seçilen Kitabı Düzenle"), s);
    kitapSatiri->addWidget(btnDuzenle[0], 1, 5);
    // Column 6 takes the spare width, which keeps the boxes and buttons packed to the left.
    kitapSatiri->setColumnStretch(6, 1);
    dikey->addLayout(kitapSatiri);

    auto* secenekler = new QHBoxLayout;
    chkBarkodKitap = new QCheckBox(QStringLiteral("Kitap İşlemlerimde Barkod Okuyucu Kullanıyorum"), s);
    chkBarkodKitap->setObjectName(QStringLiteral("chkBarkodKitap"));
    secenekler->addWidget(chkBarkodKitap);
    chkCokluOdunc = new QCheckBox(QStringLiteral("Çoklu Ödünç Vermeyi Etkinleştir"), s);
    chkCokluOdunc->setObjectName(QStringLiteral("chkCokluOdunc"));
    secenekler->addWidget(chkCokluOdunc);
    secenekler->addStretch(1);
    btnSecileniCikar = dugme(QStringLiteral("btnSecileniCikar"), QStringLiteral("[DEL] Seçileni Listeden Çıkar"), s,
                             QStringLiteral("Seçilen Kitabı Listeden Çıkarmak için tıklayınız"));
    secenekler->addWidget(btnSecileniCikar);
    btnTemizle = dugme(QStringLiteral("btnTemizle"), QStringLiteral("[F11] Temizle"), s,
                       QStringLiteral("Listeyi Temizlemek için tıklayınız"));
    secenekler->addWidget(btnTemizle);
    dikey->addLayout(secenekler);

    liste_[0] = listeOlustur(dizi("liste", 0));
    dikey->addWidget(liste_[0], 1);

    // Member area.
    dikey->addWidget(bant(dizi("Label1", 1), QStringLiteral("Üye Bilgileri"), s));
    auto* uyeAlani = new QGridLayout;
    uyeAlani->setHorizontalSpacing(6);
    auto* uyeSatiri = new QHBoxLayout;
    uyeSatiri->addWidget(etiket(dizi("lblKayit", 2), QStringLiteral("Üye veya TC Numarası"), s));
    txtNumara[0] = kutu(dizi("txtNumara", 0), 60, s);
    txtNumara[0]->setFixedWidth(190);
    uyeSatiri->addWidget(txtNumara[0]);
    btnGoster[1] = dugme(dizi("btnGoster", 1), QStringLiteral("Üye Göster"), s);
    uyeSatiri->addWidget(btnGoster[1]);
    cmdBarBul[1] = core::KayitPenceresi::cubukYap(s, dizi("cmdBarBul", 1));
    core::KayitPenceresi::eylemEkle(cmdBarBul[1], QStringLiteral("uye"), QStringLiteral("Üye Bul...[F5]      "));
    uyeSatiri->addWidget(cmdBarBul[1]);
    btnDuzenle[1] = dugme(dizi("btnDuzenle", 1), QStringLiteral("[F2] Düzenle"), s);
    uyeSatiri->addWidget(btnDuzenle[1]);
    uyeSatiri->addStretch(1);
    uyeAlani->addLayout(uyeSatiri, 0, 0);
    lblUyeUyari = etiket(QStringLiteral("lblUyeUyari"),
                         QStringLiteral("Bu Üyeninin Üyelik Süresi Sona Erdi.Yeniden Uzatmak İçin Yöneticinizle "
                                        "Görüşünüz"),
                         s);
    lblUyeUyari->setStyleSheet(QStringLiteral("color:#d00000;font-weight:bold;"));
    lblUyeUyari->setWordWrap(true);
    lblUyeUyari->setCursor(Qt::PointingHandCursor);
    uyeAlani->addWidget(lblUyeUyari, 1, 0);
    grdUye_[0] = uyeGridiOlustur(dizi("grdUye", 0));
    uyeAlani->addWidget(grdUye_[0], 2, 0);
    auto* ipucu3 = etiket(QStringLiteral("Label3"),
                          QStringLiteral("Üyenin Elindeki Kitapları Görmek için Üyenin İsmine Tıklayınız"), s);
    ipucu3->setStyleSheet(QStringLiteral("color:#404080;font-size:8pt;"));
    uyeAlani->addWidget(ipucu3, 3, 0);

    // The photo.
    auto* resim = new QFrame(s);
    resim->setObjectName(dizi("Picture1", 0));
    resim->setFrameShape(QFrame::Box);
    resim->setFixedSize(96, 112);
    auto* resimDuzen = new QGridLayout(resim);
    resimDuzen->setContentsMargins(1, 1, 1, 1);
    auto* yerTutucu = etiket(dizi("lblFoto", 0), QStringLiteral("Fotoğraf\nYok"), resim);
    yerTutucu->setAlignment(Qt::AlignCenter);
    yerTutucu->setStyleSheet(QStringLiteral("color:#909090;"));
    resimDuzen->addWidget(yerTutucu, 0, 0);
    // The photo label shares grid cell 0,0 with the placeholder and is added after it; fotoYukle
    // clears it and sets the pixmap when a photo file exists.
    imgFoto[0] = etiket(dizi("imgFoto", 0), QString(), resim);
    imgFoto[0]->setScaledContents(true);
    resimDuzen->addWidget(imgFoto[0], 0, 0);
    // The photo spans the four rows of the member area, beside the number row, warning, grid and
    // hint.
    uyeAlani->addWidget(resim, 0, 1, 4, 1, Qt::AlignTop);
    uyeAlani->setColumnStretch(0, 1);

    // The transaction area; the member's-books frame and the book warning lie over it when shown.
    auto* altAlan = new QGridLayout;
    auto* islem = new QGroupBox(QStringLiteral("Kitap Alış-Verişi"), s);
    islem->setObjectName(QStringLiteral("fraIslem"));
    auto* islemDuzen = new QGridLayout(islem);
    islemDuzen->setHorizontalSpacing(8);
    islemDuzen->setVerticalSpacing(3);
    islemDuzen->addWidget(etiket(dizi("lblForm", 0), QStringLiteral("Kitabı Veren Kullanıcı"), islem), 0, 0);
    lblUser = etiket(QStringLiteral("lblUser"), QString(), islem);
    lblUser->setStyleSheet(QStringLiteral("color:#c00000;background:white;border:1px solid #a0a0a0;padding:1px;"));
    lblUser->setMinimumWidth(200);
    islemDuzen->addWidget(lblUser, 0, 1);
    islemDuzen->addWidget(etiket(dizi("lblForm", 1), QStringLiteral("Verildiği Tarih"), islem), 1, 0);
    cmbDtVerilis = tarihSecici(QStringLiteral("cmbDtVerilis"), islem);
    islemDuzen->addWidget(cmbDtVerilis, 1, 1);
    islemDuzen->addWidget(etiket(dizi("lblForm", 2), QStringLiteral("Getirilecek Tarih"), islem), 2, 0);
    cmbDtGelis = tarihSecici(QStringLiteral("cmbDtGelis"), islem);
    islemDuzen->addWidget(cmbDtGelis, 2, 1);
    islemDuzen->addWidget(etiket(dizi("lblForm", 3), QStringLiteral("Gecikme Bedeli"), islem), 3, 0);
    lblGecikme[0] = etiket(dizi("lblGecikme", 0), QString(), islem);
    lblGecikme[0]->setStyleSheet(QStringLiteral("color:#c00000;font-weight:bold;"));
    islemDuzen->addWidget(lblGecikme[0], 3, 1);
    auto* gunCercevesi = new QGroupBox(QStringLiteral("Ödünç Kalacağı Gün"), islem);
    gunCercevesi->setObjectName(QStringLiteral("fraGunSay"));
    auto* gunDuzen = new QVBoxLayout(gunCercevesi);
    lblGunSay = etiket(QStringLiteral("lblGunSay"), QStringLiteral("Gün Sayısı"), gunCercevesi);
    lblGunSay->setAlignment(Qt::AlignCenter);
    lblGunSay->setStyleSheet(QStringLiteral("font-size:11pt;font-weight:bold;"));
    gunDuzen->addWidget(lblGunSay);
    // The day-count frame spans the four label rows.
    islemDuzen->addWidget(gunCercevesi, 0, 2, 4, 1);
    auto* dugmeler = new QVBoxLayout;
    btnOnayla[0] = dugme(dizi("btnOnayla", 0), QStringLiteral("Ödünç Verme İşlemini Tamamla [F12]"), islem);
    btnOnayla[0]->setMinimumHeight(34);
    btnOnayla[0]->setStyleSheet(QStringLiteral("font-weight:bold;"));
    dugmeler->addWidget(btnOnayla[0]);
    auto* ikinciSira = new QHBoxLayout;
    btnSureUzat[0] = dugme(dizi("btnSureUzat", 0), QStringLiteral("Süre Uzat [F10]"), islem);
    ikinciSira->addWidget(btnSureUzat[0]);
    btnOduncIptal[0] = dugme(dizi("btnOduncIptal", 0), QStringLiteral("Ödünç İptal"), islem);
    ikinciSira->addWidget(btnOduncIptal[0]);
    dugmeler->addLayout(ikinciSira);
    dugmeler->addStretch(1);
    islemDuzen->addLayout(dugmeler, 0, 3, 4, 1);
    islemDuzen->setColumnStretch(3, 1);
    altAlan->addWidget(islem, 0, 0);

    lblUyari = etiket(QStringLiteral("lblUyari"), QString(), s);
    lblUyari->setStyleSheet(QStringLiteral("background:#d00000;color:white;font-weight:bold;padding:3px;"));
    lblUyari->setWordWrap(true);
    // The warning shares cell 0,0 with the transaction box and is aligned to the top, so when
    // shown it lies over the box's top edge.
    altAlan->addWidget(lblUyari, 0, 0, Qt::AlignTop);

    cerKitap = new QGroupBox(QStringLiteral("Üyenin Elindeki Kitaplar"), s);
    cerKitap->setObjectName(QStringLiteral("cerKitap"));
    cerKitap->setAutoFillBackground(true);
    auto* cerDuzen = new QVBoxLayout(cerKitap);
    cerDuzen->setContentsMargins(3, 3, 3, 3);
    liste_[2] = listeOlustur(dizi("liste", 2));
    liste_[2]->setParent(cerKitap);
    cerDuzen->addWidget(liste_[2], 1);
    toolUyeKitaplariKapat = core::KayitPenceresi::cubukYap(cerKitap, QStringLiteral("toolUyeKitaplariKapat"));
    QAction* cerKapat =
        core::KayitPenceresi::eylemEkle(toolUyeKitaplariKapat, QStringLiteral("kapat"),
                                        QStringLiteral("Üyenin Elindeki Kitap Listesini Kapat[F9]          "),
                                        QStringLiteral("Formmu kapatmak için tıklayın"));
    connect(cerKapat, &QAction::triggered, cerKitap, &QWidget::hide);
    cerDuzen->addWidget(toolUyeKitaplariKapat);
    // The member's-books frame also takes cell 0,0. It is added last and fills its background, so
    // when shown it covers the transaction box until F9 or its close action hides it.
    altAlan->addWidget(cerKitap, 0, 0);

    dikey->addLayout(uyeAlani);
    dikey->addLayout(altAlan);

    // Wiring.
    connect(btnGoster[0], &QPushButton::clicked, this, [this] { btnGoster_Click(0); });
    connect(btnGoster[1], &QPushButton::clicked, this, [this] { btnGoster_Click(1); });
    connect(btnDuzenle[0], &QPushButton::clicked, this, [this] { btnDuzenle_Click(0); });
    connect(btnDuzenle[1], &QPushButton::clicked, this, [this] { btnDuzenle_Click(1); });
    connect(btnOnayla[0], &QPushButton::clicked, this, [this] { btnOnayla_Click(0); });
    connect(btnSureUzat[0], &QPushButton::clicked, this, [this] { btnSureUzat_Click(0); });
    connect(btnOduncIptal[0], &QPushButton::clicked, this, [this] { btnOduncIptal_Click(0); });
    connect(btnSecileniCikar, &QPushButton::clicked, this, &frmOdunc::btnSecileniCikar_Click);
    connect(btnTemizle, &QPushButton::clicked, this, &frmOdunc::btnTemizle_Click);
    // Turning multi-lending on or off clears the tab through the same handler as the Temizle
    // button.
    connect(chkCokluOdunc, &QCheckBox::clicked, this, &frmOdunc::btnTemizle_Click);
    // The index tells cmdBarBul_ButtonClick which of the three find toolbars fired; 0 and 1 are on
    // the lend tab and 2 is on the return tab.
    connect(cmdBarBul[0]->actions().first(), &QAction::triggered, this, [this] { cmdBarBul_ButtonClick(0); });
    connect(cmdBarBul[1]->actions().first(), &QAction::triggered, this, [this] { cmdBarBul_ButtonClick(1); });
    connect(txtNumara[0], &QLineEdit::textChanged, this, &frmOdunc::txtNumara_Change);
    connect(cmbDtGelis, &QDateEdit::dateChanged, this, &frmOdunc::gunHesabi);
    // liste_[2], the member's-books list, answers only to a double click.
    connect(liste_[0], &QTableWidget::cellClicked, this, [this] { liste_Click(0); });
    connect(liste_[0], &QTableWidget::cellDoubleClicked, this, [this] { liste_DblClick(0); });
    connect(liste_[2], &QTableWidget::cellDoubleClicked, this, [this] { liste_DblClick(2); });
    connect(grdUye_[0], &QTableWidget::cellClicked, this, [this] { grdUye_Click(0); });
    return s;
}

QWidget* frmOdunc::sekme1Olustur() {
    auto* s = new QWidget;
    auto* dikey = new QVBoxLayout(s);
    dikey->setContentsMargins(4, 4, 4, 4);
    dikey->setSpacing(3);
    dikey->addWidget(bant(dizi("Label1", 2), QStringLiteral("Üye Bilgileri"), s));

    auto* ust = new QGridLayout;
    auto* satir = new QHBoxLayout;
    satir->addWidget(etiket(dizi("lblKayit", 1), QStringLiteral("Üye veya TC Numarası"), s));
    txtNumara[1] = kutu(dizi("txtNumara", 1), 30, s);
    txtNumara[1]->setFixedWidth(190);
    satir->addWidget(txtNumara[1]);
    btnGoster[2] = dugme(dizi("btnGoster", 2), QStringLiteral("Göster"), s);
    satir->addWidget(btnGoster[2]);
    cmdBarBul[2] = core::KayitPenceresi::cubukYap(s, dizi("cmdBarBul", 2));
    core::KayitPenceresi::eylemEkle(cmdBarBul[2], QStringLiteral("kitap"), QStringLiteral("Üye Bul...[F3]      "),
                                    QStringLiteral("Üye Listesinden Üye bulmak için tıklayınız"));
    satir->addWidget(cmdBarBul[2]);
    btnDuzenle[2] = dugme(dizi("btnDuzenle", 2), QStringLiteral("[F6] Düzenle"), s);
    satir->addWidget(btnDuzenle[2]);
    satir->addStretch(1);
    ust->addLayout(satir, 0, 0);
    chkBarkodUye = new QCheckBox(QStringLiteral("Üye İşlemlerimde Barkod Okuyucu Kullanıyorum"), s);
    chkBarkodUye->setObjectName(QStringLiteral("chkBarkodUye"));
    ust->addWidget(chkBarkodUye, 1, 0);
    grdUye_[1] = uyeGridiOlustur(dizi("grdUye", 1));
    ust->addWidget(grdUye_[1], 2, 0);

    auto* resim = new QFrame(s);
    resim->setObjectName(dizi("Picture1", 1));
    resim->setFrameShape(QFrame::Box);
    resim->setFixedSize(96, 112);
    auto* resimDuzen = new QGridLayout(resim);
    resimDuzen->setContentsMargins(1, 1, 1, 1);
    auto* yerTutucu = etiket(dizi("lblFoto", 1), QStringLiteral("Fotoğraf\nYok"), resim);
    yerTutucu->setAlignment(Qt::AlignCenter);
    yerTutucu->setStyleSheet(QStringLiteral("color:#909090;"));
    resimDuzen->addWidget(yerTutucu, 0, 0);
    imgFoto[1] = etiket(dizi("imgFoto", 1), QString(), resim);
    imgFoto[1]->setScaledContents(true);
    resimDuzen->addWidget(imgFoto[1], 0, 0);
    ust->addWidget(resim, 0, 1, 3, 1, Qt::AlignTop);
    ust->setColumnStretch(0, 1);
    dikey->addLayout(ust);

    dikey->addWidget(bant(dizi("Label1", 3), QStringLiteral("Üyenin Elindeki Kitaplar"), s));
    liste_[1] = listeOlustur(dizi("liste", 1));
    dikey->addWidget(liste_[1], 1);

    auto* alt = new QHBoxLayout;
    btnOnayla[1] = dugme(dizi("btnOnayla", 1), QStringLiteral("Geri Alma İşlemini Tamamla [F12]"), s);
    btnOnayla[1]->setMinimumHeight(34);
    btnOnayla[1]->setStyleSheet(QStringLiteral("font-weight:bold;"));
    alt->addWidget(btnOnayla[1]);
    btnSureUzat[1] = dugme(dizi("btnSureUzat", 1), QStringLiteral("Süre Uzat [F10]"), s);
    alt->addWidget(btnSureUzat[1]);
    btnOduncIptal[1] = dugme(dizi("btnOduncIptal", 1), QStringLiteral("Ödünç İptal"), s);
    alt->addWidget(btnOduncIptal[1]);
    alt->addStretch(1);
    alt->addWidget(etiket(dizi("lblForm", 4), QStringLiteral("Gecikme Bedeli"), s));
    lblGecikme[1] = etiket(dizi("lblGecikme", 1), QString(), s);
    lblGecikme[1]->setStyleSheet(QStringLiteral("color:#c00000;font-weight:bold;"));
    lblGecikme[1]->setMinimumWidth(120);
    alt->addWidget(lblGecikme[1]);
    dikey->addLayout(alt);

    connect(btnGoster[2], &QPushButton::clicked, this, [this] { btnGoster_Click(2); });
    connect(btnDuzenle[2], &QPushButton::clicked, this, [this] { btnDuzenle_Click(2); });
    connect(btnOnayla[1], &QPushButton::clicked, this, [this] { btnOnayla_Click(1); });
    connect(btnSureUzat[1], &QPushButton::clicked, this, [this] { btnSureUzat_Click(1); });
    connect(btnOduncIptal[1], &QPushButton::clicked, this, [this] { btnOduncIptal_Click(1); });
    connect(cmdBarBul[2]->actions().first(), &QAction::triggered, this, [this] { cmdBarBul_ButtonClick(2); });
    connect(liste_[1], &QTableWidget::cellClicked, this, [this] { liste_Click(1); });
    connect(liste_[1], &QTableWidget::cellDoubleClicked, this, [this] { liste_DblClick(1); });
    connect(grdUye_[1], &QTableWidget::cellClicked, this, [this] { grdUye_Click(1); });
    return s;
}

void frmOdunc::grid() {
    // Widths in twips for the eleven list columns. Columns 0, 9 and 10 are hidden below, and
    // column 1 stretches.
    static const int listeGenislik[11] = {1, 4200, 1500, 1400, 1500, 900, 1000, 1600, 1800, 0, 100};
    static const char16_t* const listeBaslik[11] = {u"",
                                                    u"Kodu/Adı",
                                                    u"Yazarı",
                                                    u"Türü",
                                                    u"Dolap Yeri",
                                                    u"S. No",
                                                    u"Durum",
                                                    u"Getirileceği Tarih",
                                                    u"Gecikme Zammı",
                                                    u"",
                                                    u""};
    for (QTableWidget* t : liste_) {
        t->setRowCount(0);
        t->setColumnCount(11);
        QStringList basliklar;
        for (const char16_t* b : listeBaslik)
            basliklar << QString::fromUtf16(b);
        t->setHorizontalHeaderLabels(basliklar);
        // A caption wider than its column widens the column, so that no caption is cut.
        QFont kalin = t->horizontalHeader()->font();
        kalin.setBold(true);
        const QFontMetrics olcu(kalin);
        for (int i = 0; i < 11; ++i)
            t->setColumnWidth(i, qMax(px(listeGenislik[i]), olcu.horizontalAdvance(basliklar.at(i)) + 20));
        // Columns 0, 9 and 10 carry keys and plain numbers, not text for the reader.
        t->setColumnHidden(0, true);
        t->setColumnHidden(9, true);
        t->setColumnHidden(10, true);
        t->horizontalHeader()->setStretchLastSection(false);
        // The title column gives up what the others need, so that the list fits without scrolling sideways.
        t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    }
    static const int uyeGenislik[8] = {0, 1450, 2750, 2750, 1200, 2465, 1000, 1000};
    for (QTableWidget* t : grdUye_) {
        t->setRowCount(0);
        t->setColumnCount(8);
        t->setHorizontalHeaderLabels({QString(), QStringLiteral("Numarası"), QStringLiteral("Adı"),
                                      QStringLiteral("Soyadı"),
                                      core::Ayarlar::chkSinif() ? QStringLiteral("Sınıfı") : QStringLiteral("Grubu"),
                                      QStringLiteral("Üye Borcu"), QStringLiteral("Durum"), QStringLiteral("VIP")});
        for (int i = 0; i < 8; ++i)
            t->setColumnWidth(i, px(uyeGenislik[i]));
        // Column 0 has width 0 and is hidden, like the lists' key column.
        t->setColumnHidden(0, true);
    }
}

// The opening steps.
void frmOdunc::formYukle() {
    // Reset runs before the settings are read, so the settings decide the controls that both
    // touch, such as lblUser.
    ilkHaleGetir();
    ayarlariOku();
}

// The controls and the state as the desk opens: also run when the window closes, so that nothing of a closed desk is
// left for its next use.
void frmOdunc::ilkHaleGetir() {
    // grid empties every list and member grid and rebuilds their columns.
    grid();
    for (int n = 0; n < 2; ++n) {
        uyeKayitId[n] = 0;
        uyeProfilId[n] = 0;
        uyeKayitBorcu[n] = 0;
        uyeVip[n] = false;
        // Both photos and both member boxes are cleared. Each box then shows its grey prompt
        // unless it has the focus.
        imgFoto[n]->clear();
        txtNumara[n]->clear();
        istemiAyarla(txtNumara[n]);
    }
    seciliKodlistId = 0;
    seciliOduncId = 0;
    // Every flag about the member, the book and the list goes back to false, and the chosen ids go
    // back to 0.
    uyeBloke = uyePasif = kitapVip = kitapFotokopi = kitapSabit = false;
    geriAlmaModu = aramadanGeldi = false;
    listeVip = listeSabit = listeFotokopi = false;
    sonListeBarkod.clear();
    hizliara = false;
    txtSira->clear();
    txtSira->setProperty("Tag", QStringLiteral("0"));
    lblGecikme[0]->clear();
    lblGecikme[0]->setProperty("Tag", QString());
    lblUyeUyari->hide();
    lblUyeUyari->setProperty("Tag", QString());
    cerKitap->hide();
    lblGunSay->setText(QStringLiteral("Gün Sayısı"));

    // Both tabs are cleared; the desk opens on the lending tab unless its caller shows the other one.
    tabOdunc->setCurrentIndex(1);
    // temizle works only on the current tab, so each tab is brought to the front in turn and
    // cleared.
    temizle();
    tabOdunc->setCurrentIndex(0);
    temizle();
    btnSureUzat[0]->hide();
    btnOduncIptal[0]->hide();
    btnOduncIptal[0]->setEnabled(false);
    btnOnayla[0]->setText(QStringLiteral("Ödünç Verme İşlemini Tamamla [F12]"));
    btnGoster[1]->setEnabled(false);
    // The return tab's commands wait for a member's loans.
    btnSureUzat[1]->setEnabled(false);
    btnOduncIptal[1]->setEnabled(false);
    // What return mode locked on the lend tab opens again.
    txtNumara[0]->setEnabled(true);
    cmbDtVerilis->setEnabled(true);
    cmbDtGelis->setEnabled(true);
    cmdBarBul[1]->setEnabled(true);
    cmdBarBul[1]->actions().first()->setEnabled(true);
}

// What the desk takes from the main window's settings, the logged-in user and today's date as it opens.
void frmOdunc::ayarlariOku() {
    const QString sinif = core::Ayarlar::chkSinif() ? QStringLiteral("Sınıfı") : QStringLiteral("Grubu");
    for (QTableWidget* t : grdUye_)
        t->setHorizontalHeaderItem(4, new QTableWidgetItem(sinif));
    lblUser->setText(core::kullaniciGorunen);

    const QDate bugun = platform::Clock::today();
    cmbDtVerilis->setDate(bugun);
    qint16 profil = 0;
    // The due date is today plus the loan days that oduncGunuAl returns for profile 0; for
    // example, 15 days from day 1 gives day 16. gunHesabi then updates the day count for it.
    cmbDtGelis->setDate(bugun.addDays(dolasim::oduncGunuAl(false, profil)));
    gunHesabi();

    chkBarkodKitap->setChecked(core::Ayarlar::chkBarkodKitap());
    chkBarkodUye->setChecked(core::Ayarlar::chkBarkodUye());
    chkCokluOdunc->setChecked(core::Ayarlar::chkCokluOdunc());
    // The remove button shows only while multi-lending is on; temizle applies the same rule again.
    btnSecileniCikar->setVisible(chkCokluOdunc->isChecked());
    // The return tab's extend button shows only when the chkSureUzat setting is on.
    btnSureUzat[1]->setVisible(core::Ayarlar::chkSureUzat());
    // Marks the settings as read. done clears the flag, so the next show or lookup reads them
    // again.
    yuklendi_ = true;
}

// A closed desk opens again at its next use (the main window's lookup or showing it): it reads the settings then,
// not when it closed, so that a setting changed meanwhile counts.
void frmOdunc::kullanimaHazirla() {
    if (!yuklendi_) ayarlariOku();
}

void frmOdunc::showEvent(QShowEvent* olay) {
    // Runs before the base class shows the window, so the settings are in place when it first
    // paints.
    kullanimaHazirla();
    QDialog::showEvent(olay);
}

void frmOdunc::done(int sonuc) {
    // The base done runs first and hides the dialog with its result; the reset follows.
    QDialog::done(sonuc);
    // A desk closed before any lookup, or closed twice, has no row set open.
    if (adoKitap_->isOpen()) adoKitap_->close();
    ilkHaleGetir();
    yuklendi_ = false;
}

void frmOdunc::changeEvent(QEvent* olay) {
    QDialog::changeEvent(olay);
    // Each time the desk window becomes active, the focus goes to the current tab's entry box and
    // hizliara is cleared.
    if (olay->type() == QEvent::ActivationChange && isActiveWindow()) {
        odakla(girisKutusu());
        hizliara = false;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Clearing

void frmOdunc::temizle() {
    // Any index other than 1 counts as the lend tab.
    const int sekme = tabOdunc->currentIndex() == 1 ? 1 : 0;
    liste_[sekme]->setRowCount(0);
    grdUye_[sekme]->setRowCount(0);
    // All three edit buttons are hidden, whichever tab is cleared.
    for (QPushButton* b : btnDuzenle)
        b->hide();
    btnSecileniCikar->setVisible(chkCokluOdunc->isChecked());
    if (sekme == 0) {
        // Only the lend tab holds the due date of a lent book and the barcode and copy-number
        // boxes.
        oduncteGelecek = QDate();
        txtBarkod->clear();
        istemiAyarla(txtSira);
    }
    txtNumara[sekme]->clear();
    istemiAyarla(txtNumara[sekme]);
    // lblGecikme[1] is on the return tab but is cleared on either tab; its Tag is emptied with it.
    lblGecikme[1]->clear();
    lblGecikme[1]->setProperty("Tag", QString());
    lblUser->setText(core::kullaniciGorunen);
    // Both confirm buttons are disabled until onayDugmeleriniAyarla finds a list row and a member
    // row again.
    btnOnayla[0]->setEnabled(false);
    btnOnayla[1]->setEnabled(false);
    lblUyari->hide();
    lblAciklamalar->hide();
    // No copy is chosen after a clear.
    kodlistId = QStringLiteral("-1");
    imgFoto[sekme]->clear();
    // The last search and copy number are forgotten, so the next lookup is not taken for a repeat.
    sonArama.clear();
    sonSiraNo.clear();
}

void frmOdunc::btnTemizle_Click() {
    // Apart from temizle, the lend tab's command row returns to lending: extend and cancel are
    // hidden and the confirm button gets its lending caption back.
    temizle();
    btnSureUzat[0]->hide();
    btnOnayla[0]->setText(QStringLiteral("Ödünç Verme İşlemini Tamamla [F12]"));
    btnOduncIptal[0]->hide();
}

// ---------------------------------------------------------------------------------------------------------------
// Keys and focus

bool frmOdunc::eventFilter(QObject* nesne, QEvent* olay) {
    switch (olay->type()) {
    case QEvent::KeyPress:
        // The desk acts on a key once and the focused box still gets it (a Del also deletes in the book box).
        if (tusOnizleme_.suz(this, nesne, olay, [this](QKeyEvent* tus) { return tusIsle(tus); })) return true;
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Focus events from the filtered children set the default button and the prompt text of
        // the entry boxes.
        odakDegisti(nesne, olay->type() == QEvent::FocusIn);
        break;
    case QEvent::MouseButtonRelease:
        // A release over any list keeps the lend list's selection on its current row only.
        for (QTableWidget* t : liste_) {
            // The lend list must have data rows and a current row. listeSec gets the row plus one,
            // so row 0 is passed as 1; this runs whichever of the three lists was released over.
            if (nesne == t->viewport() && veriSatirlari(0) > 0 && liste_[0]->currentRow() >= 0)
                listeSec(0, liste_[0]->currentRow() + 1);
        }
        // The expired-membership label acts as a link: releasing the mouse over it runs
        // lblUyeUyari_Click.
        if (nesne == lblUyeUyari) lblUyeUyari_Click();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(nesne, olay);
}

// Acts on the desk's keys. A key the desk acted on goes on to the focused control as well, except Esc, which closes
// the desk; a key the desk does nothing with now goes on as usual.
core::TusSonucu frmOdunc::tusIsle(QKeyEvent* olay) {
    const int tus = olay->key();
    // The keypad flag is dropped so that a keypad key compares like its main-keyboard twin; the
    // Ctrl+1/2 case checks the keypad itself.
    const Qt::KeyboardModifiers degistirici = olay->modifiers() & ~Qt::KeypadModifier;
    const int sekme = tabOdunc->currentIndex();
    // A control counts as pressable when it is enabled and shown within its window. A control on a
    // page that is not in front does not count.
    const auto basilabilir = [](QWidget* w) { return w && w->isVisibleTo(w->window()) && w->isEnabled(); };
    switch (tus) {
    case Qt::Key_F1:
        core::yardimAc(sekme == 1 ? QStringLiteral("frmGeriAl") : QStringLiteral("frmOdunc"));
        // Gecir means the desk acted and the focused control still gets the key.
        return TusSonucu::Gecir;
    case Qt::Key_1:
    case Qt::Key_2:
        // Only Ctrl with the main-row digits switches tabs. Any other modifier, or the keypad,
        // leaves the key alone (Yok).
        if (degistirici != Qt::ControlModifier || (olay->modifiers() & Qt::KeypadModifier)) return TusSonucu::Yok;
        tabOdunc->setCurrentIndex(tus == Qt::Key_1 ? 0 : 1);
        return TusSonucu::Gecir;
    case Qt::Key_F2:
        // F2, F4 and F6 go by gorunur, so an edit button counts while its own shown setting is on,
        // even on a tab that is not in front.
        if (!gorunur(btnDuzenle[1])) return TusSonucu::Yok;
        btnDuzenle_Click(1);
        return TusSonucu::Gecir;
    case Qt::Key_F3:
        // Both the toolbar and its first action must be enabled; ilkHaleGetir enables cmdBarBul[1]
        // both ways for F5.
        if (!cmdBarBul[0]->actions().first()->isEnabled() || !cmdBarBul[0]->isEnabled()) return TusSonucu::Yok;
        cmdBarBul_ButtonClick(0);
        return TusSonucu::Gecir;
    case Qt::Key_F4:
        if (!gorunur(btnDuzenle[0])) return TusSonucu::Yok;
        btnDuzenle_Click(0);
        return TusSonucu::Gecir;
    case Qt::Key_F5:
        if (!cmdBarBul[1]->actions().first()->isEnabled() || !cmdBarBul[1]->isEnabled()) return TusSonucu::Yok;
        cmdBarBul_ButtonClick(1);
        return TusSonucu::Gecir;
    case Qt::Key_F6:
        if (!gorunur(btnDuzenle[2])) return TusSonucu::Yok;
        btnDuzenle_Click(2);
        return TusSonucu::Gecir;
    case Qt::Key_F9:
        if (!gorunur(cerKitap)) return TusSonucu::Yok;
        cerKitap->hide();
        return TusSonucu::Gecir;
    case Qt::Key_F10:
        // F10 and F12 act on the current tab's own button. An index outside 0..1, such as -1, does
        // nothing.
        if (sekme < 0 || sekme >= 2 || !basilabilir(btnSureUzat[sekme])) return TusSonucu::Yok;
        btnSureUzat_Click(sekme);
        return TusSonucu::Gecir;
    case Qt::Key_F11:
        // F11 clears only on the lend tab; btnTemizle is there.
        if (sekme != 0) return TusSonucu::Yok;
        btnTemizle_Click();
        return TusSonucu::Gecir;
    case Qt::Key_F12:
        if (sekme < 0 || sekme >= 2 || !btnOnayla[sekme]->isEnabled()) return TusSonucu::Yok;
        btnOnayla_Click(sekme);
        return TusSonucu::Gecir;
    case Qt::Key_Escape:
        // Esc closes the desk through reject and is swallowed (Yut), so the focused control does
        // not get it.
        reject();
        return TusSonucu::Yut;
    case Qt::Key_Delete:
        // Del removes the selected row only on the lend tab, and still reaches the focused box.
        if (sekme != 0) return TusSonucu::Yok;
        btnSecileniCikar_Click();
        return TusSonucu::Gecir;
    default:
        return TusSonucu::Yok;
    }
}

// A control on a tab keeps its own shown or hidden setting while another tab is in front: the keys and the member
// grid's click go by that setting, not by which tab shows.
bool frmOdunc::gorunur(const QWidget* w) const {
    if (!w) return false;
    for (int i = 0; i < tabOdunc->count(); ++i) {
        const QWidget* sayfa = tabOdunc->widget(i);
        // For a control on a tab page, only its visibility within that page counts; btnDuzenle[1]
        // shown on tab 0 counts as visible while tab 1 is in front.
        if (sayfa->isAncestorOf(w)) return w->isVisibleTo(sayfa);
    }
    // A control outside the tab pages goes by its visibility within the dialog.
    return w->isVisibleTo(this);
}

void frmOdunc::varsayilanYap(QPushButton* dugme, bool varsayilan) {
    // Both are set: autoDefault alone makes a button the default only while it has the focus, and
    // here the focus is in the entry box.
    dugme->setAutoDefault(varsayilan);
    dugme->setDefault(varsayilan);
}

// Whether a box has the focus is the application's word: a box whose window is not active, or that a modal box
// stands over, shows its prompt until the focus comes back into it.
void frmOdunc::istemiAyarla(QLineEdit* kutu) {
    const QString& istem = istemi(kutu);
    const bool odakta = kutu->hasFocus();
    // When the focus enters a box that shows its prompt, the box is emptied for typing; when the
    // focus leaves an empty box, the prompt comes back.
    if (odakta && kutu->text() == istem)
        kutu->clear();
    else if (!odakta && kutu->text().isEmpty())
        kutu->setText(istem);
    QPalette renkler = kutu->palette();
    const bool gri = !odakta && kutu->text() == istem;
    // Prompt text is grey (192,192,192); typed text takes the dialog's WindowText colour.
    renkler.setColor(QPalette::Text, gri ? QColor(192, 192, 192) : palette().color(QPalette::WindowText));
    kutu->setPalette(renkler);
}

const QString& frmOdunc::istemi(const QLineEdit* kutu) const {
    // txtSira has its own prompt, and any other box gets kUyeIstemi.
    return kutu == txtSira ? kSiraIstemi : kUyeIstemi;
}

QString frmOdunc::yazilan(const QLineEdit* kutu) const {
    // A box showing only its prompt reads as empty, so the prompt is not taken as input.
    return kutu->text() == istemi(kutu) ? QString() : kutu->text();
}

void frmOdunc::txtNumara_Change() {
    // Üye Göster is enabled while the lend tab's member box holds any text.
    btnGoster[1]->setEnabled(!txtNumara[0]->text().isEmpty());
}

void frmOdunc::onayDugmeleriniAyarla(int sekme) {
    // Confirm, extend and cancel need at least one data row in the tab's list and a member row in
    // its grid.
    const bool hazir = veriSatirlari(sekme) > 0 && grdUye_[sekme]->rowCount() > 0;
    btnOnayla[sekme]->setEnabled(hazir);
    btnSureUzat[sekme]->setEnabled(hazir);
    btnOduncIptal[sekme]->setEnabled(hazir);
}

void frmOdunc::fotoYukle(int sekme, qint32 uyeId) {
    // Cleared first, so a member with no photo does not keep the previous member's picture.
    imgFoto[sekme]->clear();
    const QString yol =
        QDir(core::Installation::photoDir()).filePath(core::md5(QString::number(uyeId)) + QStringLiteral(".jpg"));
    QPixmap resim;
    // A missing or unreadable file leaves the label empty.
    if (QFile::exists(yol) && resim.load(yol)) imgFoto[sekme]->setPixmap(resim);
}

QWidget* frmOdunc::girisKutusu() const {
    // The return tab starts at its member box; any other tab starts at the barcode box.
    return tabOdunc->currentIndex() == 1 ? static_cast<QWidget*>(txtNumara[1]) : txtBarkod;
}

QWidget* frmOdunc::odakla(QWidget* w) {
    if (!w) return nullptr;
    for (int i = 0; i < tabOdunc->count(); ++i) {
        // A control on a tab that is not in front would take the focus out of sight, so the
        // current tab's entry box gets it instead.
        if (i != tabOdunc->currentIndex() && tabOdunc->widget(i)->isAncestorOf(w)) {
            w = girisKutusu();
            break;
        }
    }
    // A disabled control is returned but does not get the focus.
    if (w->isEnabled()) w->setFocus();
    return w;
}

void frmOdunc::odakDegisti(QObject* kutu, bool aldi) {
    QPushButton* dugme = nullptr;
    QLineEdit* istemli = nullptr;
    // Both book boxes tie Enter to Kitap Ara, but only txtSira has a prompt. Each member box ties
    // Enter to its own tab's Göster button, btnGoster[1] or btnGoster[2].
    if (kutu == txtSira) {
        dugme = btnGoster[0];
        istemli = txtSira;
    } else if (kutu == txtBarkod) {
        dugme = btnGoster[0];
    } else {
        for (int i = 0; i < 2; ++i) {
            if (kutu != txtNumara[i]) continue;
            dugme = btnGoster[i + 1];
            istemli = txtNumara[i];
        }
    }
    // The button stays the default only while its box has the focus.
    if (dugme) varsayilanYap(dugme, aldi);
    if (istemli) istemiAyarla(istemli);
}
