/*
 * A book search window. The criteria on the left (search text, place, match rule, sort field and
 * direction) build a query through kitaparama, and its recordset fills the result grid through
 * EvetHayirModeli. Moving to a row loads that title's copies into a floating detail frame and its
 * description into the content box. m_sessiz silences the change handlers while the code sets
 * controls itself, and m_yuklendiBayragi stops the place combo from listing before formYukle ends.
 * exec runs its own event loop, so hiding the window for the book card ends the modal wait.
 */
#include "catalogue/frmkitapara.h"

#include "catalogue/evethayirmodeli.h"
#include "catalogue/kitaparama.h"
#include "catalogue/siralamadugmeleri.h"
#include "core/ayarlar.h"
#include "core/ean13.h"
#include "core/kalicilik.h"
#include "core/kayitalici.h"
#include "core/oturum.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "core/veritabani.h"
#include "platform/db/dberror.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/izgarabasligi.h"
#include "platform/ui/ui.h"
#include "widgets/excelduzeni.h"
#include "widgets/excelkaynagi.h"
#include "widgets/excelyaz.h"
#include "widgets/framebar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace ara = katalog::kitaparama;

namespace {

using katalog::twip;

const QString kAyarAnahtari = QStringLiteral("\\Settings");
const QString kDetayDegeri = QStringLiteral("Show Detay");
const QString kOtoListeDegeri = QStringLiteral("Auto List");
// Grid column of the basket mark; a click in it toggles the mark through bar_ButtonClick.
const int kSepetSutunu = 9;

// Both options below are stored under this key as numbers for the current user.
QString ayarYolu() {
    return core::regKok + kAyarAnahtari;
}

} // namespace

frmKitapAra::frmKitapAra(QWidget* parent) : core::KayitPenceresi(parent) {
    setObjectName(QStringLiteral("frmKitapAra"));
    setWindowTitle(QStringLiteral("Kitap Arama"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(twip(14055), twip(9225));

    // Headers are set on the source model; only visible result columns get a caption.
    m_listeModeli = new katalog::EvetHayirModeli(m_adoAra.model(), this);
    static_cast<katalog::EvetHayirModeli*>(m_listeModeli)
        ->metinler(QStringLiteral("isaretli"), QStringLiteral("[X]"), QStringLiteral("[  ]"));
    for (const ara::SonucSutunu& s : ara::sonucSutunlari())
        if (!s.gizli()) m_adoAra.model()->setHeader(s.alan, s.baslik);

    // The copies grid reads m_adoKodlar through its own proxy, which turns the odunc field into
    // the two loan texts.
    auto* detay = new katalog::EvetHayirModeli(m_adoKodlar.model(), this);
    detay->metinler(QStringLiteral("odunc"), QStringLiteral("Ödünç Durumda"), QStringLiteral("Mevcut"));
    m_detayModeli = detay;
    m_adoKodlar.model()->setHeader(QStringLiteral("kitapId"), QStringLiteral("id"));
    m_adoKodlar.model()->setHeader(QStringLiteral("kodnum"), QStringLiteral("Raf Sıra No"));
    m_adoKodlar.model()->setHeader(QStringLiteral("odunc"), QStringLiteral("Durum"));
    m_adoKodlar.model()->setHeader(QStringLiteral("gelecek"), QStringLiteral("Getirileceği Tarih"));

    // Order matters: duzenKur builds the grids, boxes and m_toolform (through aracCubugu) that the
    // menu, the connections and the event filter use.
    duzenKur();
    menuKur();
    baglantilar();
    tuslariYakala();
    // The viewport filter gives eventFilter the right-click menu and the wheel.
    m_gridListe->viewport()->installEventFilter(this);
}

frmKitapAra::~frmKitapAra() = default;

// ---------------------------------------------------------------------------------------------------------
// Layout

QToolBar* frmKitapAra::aracCubugu() {
    m_toolform = cubukYap(this, QStringLiteral("toolform"));
    // Every toolbar action passes its key to bar_ButtonClick, the one dispatcher for toolbar, menu
    // and keys.
    auto ekle = [this](const QString& anahtar, const QString& baslik, const QString& ipucu) {
        QAction* eylem = eylemEkle(m_toolform, anahtar, baslik, ipucu);
        connect(eylem, &QAction::triggered, this, [this, anahtar] { bar_ButtonClick(anahtar); });
        return eylem;
    };
    ekle(QStringLiteral("kkunye"), QStringLiteral("&Kitap İncele [CTRL+K]"), QString());
    ekle(QStringLiteral("sepet"), QStringLiteral("Sepete  Ekle/Çıkar [F6]"),
         QStringLiteral("Toplu İşlem Sepetine Ekle/Çıkar"));
    QAction* excel = ekle(QStringLiteral("excel"), QStringLiteral("Excel' e Gönder [F7]"), QString());
    // The drop-down of the Excel button; its keys are "tumu" and "sepet".
    auto* acilir = new QMenu(this);
    acilir->setObjectName(QStringLiteral("excelMenu"));
    QAction* tumu = acilir->addAction(QStringLiteral("Tümünü Gönder"));
    tumu->setObjectName(QStringLiteral("tumu"));
    QAction* sepet = acilir->addAction(QStringLiteral("Sepettekileri Gönder"));
    sepet->setObjectName(QStringLiteral("sepet"));
    connect(tumu, &QAction::triggered, this, [this] { bar_ButtonClick(QStringLiteral("tumu")); });
    // The basket export is sent as sepetEx, because the key sepet already means toggling the
    // basket mark.
    connect(sepet, &QAction::triggered, this, [this] { bar_ButtonClick(QStringLiteral("sepetEx")); });
    excel->setMenu(acilir);
    // With MenuButtonPopup, a click on the button exports the whole list and the arrow opens the
    // drop-down; if the cast fails, the default popup mode stays.
    m_excelDugmesi = qobject_cast<QToolButton*>(m_toolform->widgetForAction(excel));
    if (m_excelDugmesi) m_excelDugmesi->setPopupMode(QToolButton::MenuButtonPopup);
    // The print button carries no action here and is not shown.
    ekle(QStringLiteral("yazdir"), QStringLiteral("Yazdır [Ctrl+P]"), QStringLiteral("Yaptığınız Ayarlamaları Kaydedin"))
        ->setVisible(false);
    ekle(QStringLiteral("kapat"), QStringLiteral("Kapat[ESC]"), QStringLiteral("Formu kapatmak için tıklatın"));
    return m_toolform;
}

void frmKitapAra::duzenKur() {
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(4, 2, 4, 4);
    ana->addWidget(aracCubugu());

    auto* govde = new QHBoxLayout;
    ana->addLayout(govde, 1);

    // Left: the criteria, the caption of the list and the content of the current title.
    auto* sol = new QVBoxLayout;
    govde->addLayout(sol);
    m_frame2 = new QGroupBox(QStringLiteral("Arama Kriterleri"), this);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame2->setFixedWidth(twip(4200));
    auto* kriter = new QGridLayout(m_frame2);
    int satir = 0;
    auto etiket = [&](const QString& metin) {
        auto* l = new QLabel(metin, m_frame2);
        kriter->addWidget(l, satir++, 0, 1, 3);
    };
    etiket(QStringLiteral("Arama İfadesi"));
    m_txtAra = new QLineEdit(m_frame2);
    m_txtAra->setObjectName(QStringLiteral("txtAra"));
    kriter->addWidget(m_txtAra, satir++, 0, 1, 3);
    etiket(QStringLiteral("Aranacak Yer"));
    m_cmbYer = new QComboBox(m_frame2);
    m_cmbYer->setObjectName(QStringLiteral("cmbYer"));
    kriter->addWidget(m_cmbYer, satir++, 0, 1, 3);
    etiket(QStringLiteral("Arama Ölçütü"));
    m_cmbOlcut = new QComboBox(m_frame2);
    m_cmbOlcut->setObjectName(QStringLiteral("cmbOlcut"));
    m_cmbOlcut->addItems(ara::olcutMetinleri());
    kriter->addWidget(m_cmbOlcut, satir++, 0, 1, 3);
    etiket(QStringLiteral("Sırala"));
    m_cmbAlan = new QComboBox(m_frame2);
    m_cmbAlan->setObjectName(QStringLiteral("cmbAlan"));
    kriter->addWidget(m_cmbAlan, satir, 0);
    // siralamaDugmeleri fills the two radio buttons. Index 0 is ascending: sqlYap passes its
    // checked state as the direction, and the menu labels it A-Z.
    katalog::siralamaDugmeleri(m_frame2, m_optOlcut);
    for (int i = 0; i < 2; ++i)
        kriter->addWidget(m_optOlcut[i], satir, 1 + i);
    ++satir;
    m_btnGoster = new QPushButton(QStringLiteral("Listele [F5]"), m_frame2);
    m_btnGoster->setObjectName(QStringLiteral("btnGoster"));
    m_btnGoster->setToolTip(QStringLiteral("Kitapları listelemek için tıklatın"));
    m_btnGoster->setDefault(true);
    kriter->addWidget(m_btnGoster, satir++, 0, 1, 3);
    m_chkotoList = new QCheckBox(QStringLiteral("Otomatik Listele"), m_frame2);
    m_chkotoList->setObjectName(QStringLiteral("chkotoList"));
    kriter->addWidget(m_chkotoList, satir++, 0, 1, 3);
    kriter->setColumnStretch(0, 1);
    sol->addWidget(m_frame2);

    m_frame5 = new QGroupBox(QStringLiteral("Gösterilecek Kayıtlar"), this);
    m_frame5->setObjectName(QStringLiteral("Frame5"));
    m_frame5->setFixedWidth(twip(4200));
    auto* kayitlar = new QVBoxLayout(m_frame5);
    m_lblAranan = new QLabel(m_frame5);
    m_lblAranan->setObjectName(QStringLiteral("lblAranan"));
    m_lblAranan->setWordWrap(true);
    m_lblAranan->setMinimumHeight(twip(900));
    m_lblAranan->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kayitlar->addWidget(m_lblAranan);
    sol->addWidget(m_frame5);

    m_frame3 = new QGroupBox(QStringLiteral("Kitap İçeriği"), this);
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    m_frame3->setFixedWidth(twip(4200));
    auto* icerik = new QVBoxLayout(m_frame3);
    m_txtInfo = new QPlainTextEdit(m_frame3);
    m_txtInfo->setObjectName(QStringLiteral("txtInfo"));
    m_txtInfo->setReadOnly(true);
    m_txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    icerik->addWidget(m_txtInfo);
    sol->addWidget(m_frame3, 1);

    // Right: the result grid and the detail option under it.
    auto* sag = new QVBoxLayout;
    govde->addLayout(sag, 1);
    m_lblListeBasligi = new platform::IzgaraBasligi(QStringLiteral("Kitap Listesi"), this);
    m_lblListeBasligi->setObjectName(QStringLiteral("lblListeBasligi"));
    m_lblListeBasligi->setAlignment(Qt::AlignCenter);
    m_lblListeBasligi->setStyleSheet(QStringLiteral("font-weight: bold"));
    sag->addWidget(m_lblListeBasligi);
    m_gridListe = new QTableView(this);
    m_gridListe->setObjectName(QStringLiteral("gridListe"));
    m_gridListe->setProperty("Caption", QStringLiteral("Kitap Listesi"));
    m_gridListe->setModel(m_listeModeli);
    m_gridListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridListe->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridListe->setWordWrap(false);
    m_gridListe->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows of equal height let satirDegisti place the detail frame by multiplying one row
    // height by the row's distance from the first visible row.
    m_gridListe->verticalHeader()->setDefaultSectionSize(m_gridListe->fontMetrics().height() + 6);
    m_gridListe->verticalHeader()->hide();
    m_gridListe->horizontalHeader()->setSectionsClickable(true);
    // No sort indicator: sorting is done in the query, through basligaTiklandi.
    m_gridListe->horizontalHeader()->setSortIndicatorShown(false);
    m_gridListe->horizontalHeader()->setHighlightSections(false);
    sag->addWidget(m_gridListe, 1);
    m_chkDetay = new QCheckBox(QStringLiteral("&Seçildiğinde Kitap detay listesini göster"), this);
    m_chkDetay->setObjectName(QStringLiteral("chkDetay"));
    sag->addWidget(m_chkDetay);

    // The floating detail frame over the grid, hidden until a row change while the detail option is ticked.
    m_frame1 = new QGroupBox(QStringLiteral("Kitap Detay Listesi"), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setAutoFillBackground(true);
    // In no layout, so it is placed by hand: x stays at 4500 twips, just right of the 4200-twip
    // criteria column, and satirDegisti changes only its y.
    m_frame1->setGeometry(twip(4500), 0, twip(7200), twip(3000));
    auto* detay = new QGridLayout(m_frame1);
    detay->setContentsMargins(4, 4, 4, 4);
    m_lblDetayBasligi = new platform::IzgaraBasligi(m_frame1);
    m_lblDetayBasligi->setObjectName(QStringLiteral("lblDetayBasligi"));
    detay->addWidget(m_lblDetayBasligi, 0, 0);
    m_btnGizle = new QPushButton(m_frame1);
    m_btnGizle->setObjectName(QStringLiteral("btnGizle"));
    m_btnGizle->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_btnGizle->setToolTip(QStringLiteral("Detay Listesini Kapat"));
    m_btnGizle->setFlat(true);
    m_btnGizle->setFixedSize(20, 20);
    detay->addWidget(m_btnGizle, 0, 1);
    m_gridDetay = new QTableView(m_frame1);
    m_gridDetay->setObjectName(QStringLiteral("gridDetay"));
    m_gridDetay->setModel(m_detayModeli);
    m_gridDetay->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridDetay->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridDetay->verticalHeader()->setVisible(false);
    m_gridDetay->horizontalHeader()->setStretchLastSection(true);
    detay->addWidget(m_gridDetay, 1, 0, 1, 2);
    m_frame1->hide();

    m_frameBar = new widgets::frameBar(this);
    // While frameBar runs (calisiyor), listing, commands and keys are refused.
    m_frameBar->setListe(m_gridListe);
    m_frameBar->hide();
}

void frmKitapAra::menuKur() {
    m_mnuMain = new QMenu(this);
    m_mnuMain->setObjectName(QStringLiteral("mnuMain"));
    auto oge = [this](const QString& ad, const QString& metin, const QKeySequence& kisayol) {
        QAction* a = m_mnuMain->addAction(metin);
        a->setObjectName(ad);
        // Shown only: the window's key handler acts for the keys.
        a->setShortcut(kisayol);
        a->setShortcutContext(Qt::WidgetShortcut);
        return a;
    };
    QAction* kitap = oge(QStringLiteral("mnuKitap"), QStringLiteral("Kitap İncele"), QKeySequence(Qt::CTRL | Qt::Key_K));
    QAction* excel = oge(QStringLiteral("mnuExcel"), QStringLiteral("Excel' e Gönder"), QKeySequence(Qt::Key_F7));
    // The menu shows F12 while the toolbar says F6; tusIsle sends both keys to the basket.
    QAction* sepet = oge(QStringLiteral("mnuSepet"), QStringLiteral("Sepete Ekle/Çıkar"), QKeySequence(Qt::Key_F12));
    QAction* liste = oge(QStringLiteral("mnuListele"), QStringLiteral("Listele"), QKeySequence(Qt::Key_F5));
    QAction* artan = oge(QStringLiteral("mnuSira(0)"), QStringLiteral("Sırala(A-Z)"), QKeySequence());
    QAction* azalan = oge(QStringLiteral("mnuSira(1)"), QStringLiteral("Sırala(Z-A)"), QKeySequence());
    connect(kitap, &QAction::triggered, this, [this] { bar_ButtonClick(QStringLiteral("kkunye")); });
    connect(excel, &QAction::triggered, this, [this] { bar_ButtonClick(QStringLiteral("excel")); });
    connect(sepet, &QAction::triggered, this, [this] { bar_ButtonClick(QStringLiteral("sepet")); });
    connect(liste, &QAction::triggered, this, [this] { btnGoster_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(i == 0 ? artan : azalan, &QAction::triggered, this, [this, i] {
            // Radio buttons list only on clicked, so setting one from code starts no listing; the
            // one fresh listing below uses the new direction.
            m_sessiz = true;
            m_optOlcut[i]->setChecked(true);
            m_sessiz = false;
            listele(true);
        });
    }
}

void frmKitapAra::baglantilar() {
    connect(m_btnGoster, &QPushButton::clicked, this, &frmKitapAra::btnGoster_Click);
    connect(m_txtAra, &QLineEdit::textChanged, this, [this] {
        // Listing with false keeps an open recordset and only applies the new filter, so typing
        // does not run the query again.
        if (!m_sessiz && m_chkotoList->isChecked()) listele(false);
    });
    connect(m_cmbOlcut, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_sessiz && m_chkotoList->isChecked()) listele(false);
    });
    connect(m_cmbYer, &QComboBox::currentIndexChanged, this, [this] {
        // The place only lists once formYukle has ended, because olcutYukle changes the index
        // while loading.
        if (!m_sessiz && m_yuklendiBayragi) listele(true);
    });
    connect(m_cmbAlan, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_sessiz) listele(true);
    });
    for (QRadioButton* dugme : m_optOlcut)
        connect(dugme, &QRadioButton::clicked, this, [this] { listele(true); });
    connect(m_chkDetay, &QCheckBox::toggled, this, [this](bool isaretli) {
        // Only changes the user makes are saved; code that loads the boxes sets m_sessiz first.
        if (!m_sessiz) core::regSayiYaz(core::Hive::CurrentUser, ayarYolu(), kDetayDegeri, isaretli ? 1 : 0);
    });
    connect(m_chkotoList, &QCheckBox::toggled, this, [this](bool isaretli) {
        if (!m_sessiz) core::regSayiYaz(core::Hive::CurrentUser, ayarYolu(), kOtoListeDegeri, isaretli ? 1 : 0);
    });
    connect(m_gridListe->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& yeni, const QModelIndex& eski) {
                // Any change of current cell, even within the same row, reloads the copies and the
                // content.
                if (yeni.row() != eski.row() || yeni.column() != eski.column()) satirDegisti();
            });
    connect(m_gridListe->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmKitapAra::basligaTiklandi);
    connect(m_gridListe, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) kayitDuzenle();
    });
    connect(m_gridListe, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid() && i.column() == kSepetSutunu) bar_ButtonClick(QStringLiteral("sepet"));
        // Repaints so the basket text of the row shows its new value.
        m_gridListe->viewport()->update();
    });
    // Scrolling hides the frame, because its place was worked out from the row's position on
    // screen.
    connect(m_gridListe->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { detayGizle(); });
    connect(m_btnGizle, &QPushButton::clicked, this, &frmKitapAra::detayGizle);
}

// ---------------------------------------------------------------------------------------------------------
// Opening and closing

void frmKitapAra::olcutYukle() {
    m_cmbYer->clear();
    m_cmbYer->addItems(ara::yerMetinleri());
    // This index change reaches the place handler, so callers hold m_sessiz or keep
    // m_yuklendiBayragi false.
    m_cmbYer->setCurrentIndex(0);
}

void frmKitapAra::formYukle() {
    m_yuklendiBayragi = false;
    m_sessiz = true;
    m_cmbOlcut->setCurrentIndex(0);
    olcutYukle();
    m_sessiz = false;

    // These rights decide whether inspecting and Excel appear on both the toolbar and the menu;
    // through gorunurMu they also decide whether F7 and Ctrl/Alt+K act.
    const bool kunye = core::kullaniciYetki[7];
    const bool excel = core::kullaniciYetki[8];
    m_toolform->findChild<QAction*>(QStringLiteral("kkunye"))->setVisible(kunye);
    m_mnuMain->findChild<QAction*>(QStringLiteral("mnuKitap"))->setVisible(kunye);
    m_toolform->findChild<QAction*>(QStringLiteral("excel"))->setVisible(excel);
    m_mnuMain->findChild<QAction*>(QStringLiteral("mnuExcel"))->setVisible(excel);

    // The options; a box whose state changes here writes its value back.
    m_chkDetay->setChecked(core::regSayiOku(core::Hive::CurrentUser, ayarYolu(), kDetayDegeri) != 0);
    m_chkotoList->setChecked(core::regSayiOku(core::Hive::CurrentUser, ayarYolu(), kOtoListeDegeri) != 0);

    // Choosing the first sort field lists every title by book number.
    m_sessiz = true;
    m_cmbAlan->clear();
    m_cmbAlan->addItems(ara::siralamaBasliklari());
    m_cmbAlan->setCurrentIndex(0);
    m_sessiz = false;
    // The one full listing of the load; the combo and radio changes above were silenced.
    listele(true);
    // Only from here do place changes list again.
    m_yuklendiBayragi = true;
}

void frmKitapAra::ilkHaleGetir() {
    m_sessiz = true;
    m_yuklendiBayragi = false;
    m_txtAra->clear();
    // With the sort combo empty, siralamaAlani falls back to the book number until formYukle fills
    // it again.
    m_cmbAlan->clear();
    m_optOlcut[0]->setChecked(true);
    // Clearing Tag makes the next header click only mark a column and not sort yet.
    m_gridListe->setProperty("Tag", QVariant());
    m_adoAra.close();
    m_adoKodlar.close();
    m_adoBilgi.close();
    m_txtInfo->clear();
    m_lblAranan->clear();
    m_frame1->hide();
    m_gosterilenId = 0;
    m_sessiz = false;
}

int frmKitapAra::exec() {
    // A second call while this one waits returns Rejected at once.
    if (m_modalDongu) return QDialog::Rejected;
    // The window may be deleted during the loop; the guard keeps the code from touching it
    // afterwards.
    QPointer<frmKitapAra> bu(this);
    setResult(QDialog::Rejected);
    setWindowModality(Qt::ApplicationModal);
    show();
    // If show was refused, no loop runs and the result stays Rejected.
    if (isVisible()) {
        QEventLoop dongu;
        m_modalDongu = &dongu;
        dongu.exec(QEventLoop::DialogExec);
    }
    if (!bu) return QDialog::Rejected;
    m_modalDongu = nullptr;
    // Shown again later (when the card closes) it is not modal.
    setWindowModality(Qt::NonModal);
    return result();
}

// Both done and hide reach this, so either one ends the loop of exec.
void frmKitapAra::setVisible(bool gorunur) {
    core::KayitPenceresi::setVisible(gorunur);
    if (!gorunur && m_modalDongu) m_modalDongu->exit();
}

void frmKitapAra::kapaniyor() {
    detayGizle();
    // Brings back the main window that kunyeAc hides.
    if (QWidget* ana = core::Pencereler::varsa(QStringLiteral("frmMain"))) ana->show();
}

// ---------------------------------------------------------------------------------------------------------
// The list

QString frmKitapAra::siralamaAlani() const {
    // With no sort field chosen, sorting falls back to the book number field.
    return m_cmbAlan->currentIndex() < 0 ? QStringLiteral(" barkod") : ara::siralamaAlani(m_cmbAlan->currentText());
}

void frmKitapAra::sqlYap() {
    // Binds m_adoAra to a new query, sorted by the chosen field in the direction of radio button
    // 0.
    core::adoBaglan(m_adoAra, ara::temelSorgu(siralamaAlani(), m_optOlcut[0]->isChecked()));
}

void frmKitapAra::btnGoster_Click() {
    listele(true);
}

void frmKitapAra::listele(bool yeniden) {
    // Ignored while an export runs, because the export reads this same recordset.
    if (m_frameBar->calisiyor()) return;
    const int yer = m_cmbYer->currentIndex();
    const int olcut = m_cmbOlcut->currentIndex();
    const QString metin = m_txtAra->text();
    QString baslik = ara::arananBasligi(yer, olcut, metin);
    const QString filtre = ara::aramaFiltresi(yer, olcut, metin);
    try {
        // A closed recordset is always rebuilt, even when only a filter was asked for.
        if (yeniden || !m_adoAra.recordset().isOpen()) {
            sqlYap(); // a fresh recordset
            if (!filtre.isEmpty()) m_adoAra.recordset().setFilter(filtre);
        } else {
            m_adoAra.recordset().setFilter(filtre);
        }
    } catch (const db::DbError&) {
        // On a database error the list is closed and laid out again; the caption still names the
        // search but has no count.
        m_adoAra.close();
        sutunlariDuzenle();
        m_lblAranan->setText(baslik);
        core::hataGoster(QStringLiteral("KitapAra001"));
        return;
    }
    m_adoAra.model()->refresh();
    sutunlariDuzenle();
    // Starts at column 1 of the first row; this change of current cell calls satirDegisti, which
    // reads the id in column 0.
    if (m_listeModeli->rowCount() > 0) m_gridListe->setCurrentIndex(m_listeModeli->index(0, 1));
    if (!filtre.isEmpty()) {
        // The cursor goes back to the end of the search text so typing can go on, and only a
        // filtered list gets the count suffix.
        m_txtAra->setFocus();
        m_txtAra->setCursorPosition(static_cast<int>(metin.size()));
        baslik += ara::sayiEki(m_adoAra.recordset().recordCount());
    }
    m_lblAranan->setText(baslik);
}

void frmKitapAra::sutunlariDuzenle() {
    const auto& sutunlar = ara::sonucSutunlari();
    for (int i = 0; i < sutunlar.size(); ++i) {
        // Column i of the grid follows entry i of sonucSutunlari.
        m_gridListe->setColumnHidden(i, sutunlar[i].gizli());
        if (sutunlar[i].gizli()) continue;
        int genislik = twip(sutunlar[i].genislikTwip);
        // The book number is read whole: its thirteen digits always fit.
        if (i == 1) genislik = std::max(genislik, m_gridListe->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000")) + 12);
        // With digits 7 px wide, for example, the book number column is at least 13×7+12 = 103 px.
        m_gridListe->setColumnWidth(i, genislik);
    }
}

int frmKitapAra::gecerliSatir() const {
    const QModelIndex i = m_gridListe->currentIndex();
    // -1 means no current row; every caller checks for it.
    return i.isValid() ? i.row() : -1;
}

QString frmKitapAra::hucreMetni(int satir, int sutun) const {
    return m_listeModeli->index(satir, sutun).data().toString();
}

void frmKitapAra::basligaTiklandi(int sutun) {
    const QVariant son = m_gridListe->property("Tag");
    // The first click on a column only remembers it in Tag; a second click on the same column
    // sorts. A click on another column only remembers that one.
    if (!son.isValid() || son.toInt() != sutun) {
        m_gridListe->setProperty("Tag", sutun);
        return;
    }
    const QString baslik = ara::sonucSutunlari().value(sutun).baslik;
    // Out of range, value gives an empty caption and nothing happens. If the caption is not a sort
    // field, the combo keeps its field and only the direction flips.
    if (baslik.isEmpty()) return;
    // The column becomes the sort field and the direction turns round.
    m_sessiz = true;
    m_cmbAlan->setCurrentText(baslik);
    const bool artan = m_optOlcut[0]->isChecked();
    // Tag is not cleared, so each further click on the same column flips the direction again.
    m_optOlcut[artan ? 1 : 0]->setChecked(true);
    m_sessiz = false;
    listele(true);
}

// ---------------------------------------------------------------------------------------------------------
// The current row: its copies and its content

void frmKitapAra::satirDegisti() {
    const int satir = gecerliSatir();
    if (m_listeModeli->rowCount() == 0 || satir < 0) return;
    const QVariant id = m_listeModeli->index(satir, 0).data();
    // A row without an id loads nothing, and the frame and content stay as they were.
    if (id.toString().isEmpty()) return;
    m_gosterilenId = id.toInt();
    try {
        // The copies query is bound to the row's id; the column widths are set again after each
        // new binding.
        core::adoBaglan(m_adoKodlar, ara::kopyaSorgusu(), {m_gosterilenId});
        m_gridDetay->setColumnWidth(0, twip(600));
        m_gridDetay->setColumnWidth(1, twip(1400));
        m_gridDetay->setColumnWidth(2, twip(1800));
    } catch (const db::DbError&) {
        // On error the old copies and content stay shown.
        return;
    }
    if (m_chkDetay->isChecked()) {
        const int gridUst = m_gridListe->mapTo(this, QPoint(0, 0)).y();
        const int ilkGorunen = std::max(0, m_gridListe->rowAt(0));
        // Top = grid top + row height × rows below the first visible one + 500 twips: with the
        // grid at y 40, rows of 20 px and row 12 with row 2 on top, that is 240 px + 500 twips.
        int ust = gridUst + m_gridListe->rowHeight(satir) * (satir - ilkGorunen) + twip(500);
        // A frame that would run past the window bottom (with a 600-twip margin) is pulled up to
        // end 800 twips above it.
        if (ust + m_frame1->height() + twip(600) > height()) ust = height() - m_frame1->height() - twip(800);
        m_frame1->move(m_frame1->x(), ust);
        m_lblDetayBasligi->setText(QStringLiteral("Kitap Bilgisi:") + hucreMetni(satir, 2));
        m_gridDetay->setProperty("Caption", m_lblDetayBasligi->text());
        m_frame1->show();
        m_frame1->raise();
    }
    // Pending events may run satirDegisti again for a newer row, and that call sets m_gosterilenId
    // to its own id.
    QCoreApplication::processEvents();
    if (m_gosterilenId != id.toInt()) return; // another row became current meanwhile
    try {
        core::adoBaglan(m_adoBilgi, ara::bilgiSorgusu(), {m_gosterilenId});
        m_txtInfo->clear();
        db::Recordset& bilgi = m_adoBilgi.recordset();
        // With no content record the box stays empty.
        if (!bilgi.eof()) m_txtInfo->setPlainText(bilgi.value(QStringLiteral("aciklama")).toString());
    } catch (const db::DbError&) {
    }
}

void frmKitapAra::detayGizle() {
    m_gridListe->viewport()->update();
    m_frame1->hide();
}

// ---------------------------------------------------------------------------------------------------------
// Commands

void frmKitapAra::bar_ButtonClick(const QString& anahtar) {
    // Every command is ignored while an export runs.
    if (m_frameBar->calisiyor()) return;
    if (anahtar == QLatin1String("kkunye")) {
        kunyeAc();
    } else if (anahtar == QLatin1String("sepet")) {
        sepetDegistir();
    } else if (anahtar == QLatin1String("excel") || anahtar == QLatin1String("tumu")) {
        // Both keys export the recordset as it is listed, search filter included.
        ExcelYaz(true);
    } else if (anahtar == QLatin1String("sepetEx")) {
        ExcelYaz(false);
    } else if (anahtar == QLatin1String("kapat")) {
        done(QDialog::Rejected);
    }
}

void frmKitapAra::sepetDegistir() {
    const int satir = gecerliSatir();
    db::Recordset& rs = m_adoAra.recordset();
    if (satir < 0 || !rs.isOpen() || satir >= rs.recordCount()) return;
    try {
        // Grid row n is recordset position n+1, because positions start at 1: row 0 is position 1.
        // This relies on the grid showing the filtered recordset in its own order.
        rs.setAbsolutePosition(satir + 1);
        const bool isaretli = rs.value(QStringLiteral("isaretli")).toBool();
        rs.setValue(QStringLiteral("isaretli"), !isaretli);
        rs.update();
    } catch (const db::DbError&) {
        // The mark stays as stored.
        try {
            if (rs.editing()) rs.cancelUpdate();
        } catch (const db::DbError&) {
        }
        // Repaints so the grid shows the stored mark again.
        m_gridListe->viewport()->update();
        core::hataGoster(QStringLiteral("KitapAraSepet001"));
        return;
    }
    m_gridListe->viewport()->update();
}

void frmKitapAra::ExcelYaz(bool tumu) {
    if (m_frameBar->calisiyor()) return;
    db::Recordset& rs = m_adoAra.recordset();
    const widgets::ExcelDuzeni duzen = widgets::excelDuzeni(widgets::ExcelListesi::KitapAra);
    // With no list open there is nothing to export, so the layout's own error code is shown.
    if (!rs.isOpen()) {
        core::hataGoster(duzen.hataKodu);
        return;
    }
    if (!tumu) {
        // Every title in the basket, whatever the search; the search comes back afterwards.
        rs.setFilter(QStringLiteral("isaretli = true"));
        // Refreshing here makes the grid show only the basket titles while the export runs.
        m_adoAra.model()->refresh();
        sutunlariDuzenle();
    }
    // These seven fields are exported, in this order.
    const widgets::ExcelKaynagi kaynak = widgets::ExcelKaynagi::recordset(
        rs, {QStringLiteral("barkod"), QStringLiteral("adi"), QStringLiteral("turu"), QStringLiteral("yazari"),
             QStringLiteral("yayinevi"), QStringLiteral("dolap"), QStringLiteral("adet")});
    // enableDrm switches the criteria, grid and toolbar off and on around the export.
    widgets::ExcelYaz(duzen, kaynak, m_frameBar, [this](bool aktif) { enableDrm(aktif); });
    // Runs the query again so the search filter comes back in place of the basket filter.
    if (!tumu) listele(true);
}

void frmKitapAra::enableDrm(bool aktif) {
    m_frame2->setEnabled(aktif);
    m_gridListe->setEnabled(aktif);
    m_toolform->setEnabled(aktif);
}

void frmKitapAra::kayitDuzenle() {
    // Only users with this right, or managers, may edit a record.
    if (!(core::kullaniciYetki[0] || core::yoneticiMi)) return;
    const int satir = gecerliSatir();
    if (satir < 0 || m_listeModeli->rowCount() == 0) return;
    const qint32 id = m_listeModeli->index(satir, 0).data().toInt();
    QWidget* pencere = core::Pencereler::pencere(QStringLiteral("frmKitapKayit"));
    auto* alici = dynamic_cast<core::KayitAlici*>(pencere);
    auto* kayit = qobject_cast<QDialog*>(pencere);
    if (!alici || !kayit) return;
    pencere->setProperty("kayitDuzenle", true);
    // The id is written before kayityukle, which loads the record.
    alici->knoYaz(id);
    alici->kayityukle();
    kayit->exec();
    // Listed again after the modal edit returns, so changes show in the list.
    listele(true);
}

void frmKitapAra::kunyeAc() {
    const int satir = gecerliSatir();
    if (m_listeModeli->rowCount() == 0 || satir < 0) {
        platform::Ui::message(QStringLiteral("Hata"), QStringLiteral("İncelenecek Kayıt Yok"), platform::Ui::Ok,
                              platform::Ui::Icon::Information);
        return;
    }
    QString barkod = hucreMetni(satir, 1);
    QCoreApplication::processEvents();
    QWidget* kart = core::Pencereler::pencere(QStringLiteral("frmKunye"));
    if (!kart) return;
    // Hidden, not closed: it keeps its criteria, list and row. The modal showing ends here.
    hide();
    // With this setting on, the book number from column 1 is completed to EAN-13 before it is
    // searched on the card.
    if (core::Ayarlar::chkBarkodKitap()) barkod = core::ean13Tamamla(barkod);
    if (auto* kutu = kart->findChild<QLineEdit*>(QStringLiteral("txtAra"))) kutu->setText(barkod);
    // Runs the card's own search for the number just put in its box.
    if (auto* alici = dynamic_cast<core::KayitAlici*>(kart)) alici->btnGoster_Click();
    if (QWidget* ana = core::Pencereler::varsa(QStringLiteral("frmMain"))) ana->hide();
    kart->setProperty("frmName", QStringLiteral("frmKitapAra"));
    kart->show();
    kart->activateWindow();
}

// ---------------------------------------------------------------------------------------------------------
// Keys and mouse

bool frmKitapAra::gorunurMu(const QString& anahtar) const {
    const QAction* a = m_toolform->findChild<QAction*>(anahtar);
    // A missing action counts as hidden.
    return a && a->isVisible();
}

bool frmKitapAra::tusIsle(QKeyEvent* olay) {
    const int tus = olay->key();
    // Only these four modifiers count: the keypad Enter carries KeypadModifier, which the mask
    // drops, so it still counts as a plain Enter.
    const Qt::KeyboardModifiers degistirici =
        olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    const bool yalin = degistirici == Qt::NoModifier;
    // Checked before modifiers, so X with any modifier hides the frame.
    if (tus == Qt::Key_X) {
        // Hides the detail frame; the letter still reaches the box being typed in.
        if (m_frame1->isVisible()) detayGizle();
        return false;
    }
    if (yalin) {
        switch (tus) {
        case Qt::Key_F1:
            core::yardimAc(QStringLiteral("frmKitapAra"));
            return true;
        case Qt::Key_F5:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter lists from any focused child, not just the default button.
            btnGoster_Click();
            return true;
        case Qt::Key_F6:
            // F6 and F7 are used up even when their action is hidden, so nothing else gets them.
            if (gorunurMu(QStringLiteral("sepet"))) bar_ButtonClick(QStringLiteral("sepet"));
            return true;
        case Qt::Key_F7:
            if (gorunurMu(QStringLiteral("excel"))) bar_ButtonClick(QStringLiteral("excel"));
            return true;
        case Qt::Key_F12:
            bar_ButtonClick(QStringLiteral("sepet"));
            return true;
        case Qt::Key_Escape:
            // done hides the window, and setVisible then ends the loop of exec.
            done(QDialog::Rejected);
            return true;
        default:
            return false;
        }
    }
    if (degistirici == Qt::ControlModifier && tus == Qt::Key_S) {
        // Toggling the box also saves the option through its toggled handler.
        m_chkDetay->toggle();
        return true;
    }
    // Ctrl+K and Alt+K both open the card, and both are used up even when the action is hidden.
    if ((degistirici == Qt::ControlModifier || degistirici == Qt::AltModifier) && tus == Qt::Key_K) {
        if (gorunurMu(QStringLiteral("kkunye"))) bar_ButtonClick(QStringLiteral("kkunye"));
        return true;
    }
    return false;
}

bool frmKitapAra::eventFilter(QObject* nesne, QEvent* olay) {
    // Keys meant for an open pop-up are left to it.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress) {
        // Keys are not handled during an export; they go on to the base filter.
        if (!m_frameBar->calisiyor() && tusIsle(static_cast<QKeyEvent*>(olay))) return true;
    } else if (nesne == m_gridListe->viewport()) {
        if (olay->type() == QEvent::MouseButtonPress || olay->type() == QEvent::MouseMove) {
            auto* fare = static_cast<QMouseEvent*>(olay);
            // A right press, or a move with only the right button held, opens the menu once; while
            // it is visible, further moves do nothing.
            if (fare->buttons() == Qt::RightButton && !m_mnuMain->isVisible()) {
                m_mnuMain->popup(fare->globalPosition().toPoint());
                // The event is used up, so a right click does not also move the current row.
                return true;
            }
        } else if (olay->type() == QEvent::Wheel) {
            detayGizle();
        }
    } else if (olay->type() == QEvent::MouseButtonPress) {
        // A click in the detail grid or the content box brings its frame to the front.
        if (nesne == m_gridDetay->viewport()) m_frame1->raise();
        else if (nesne == m_txtInfo->viewport()) m_frame3->raise();
    }
    // Everything not used up above goes on to the base window's filter.
    return core::KayitPenceresi::eventFilter(nesne, olay);
}
