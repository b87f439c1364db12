/*
 * Builds the statistics window: a period chooser, a general-figures tab, tabs for book and member
 * counts, and a tab of monthly and per-class reading counts for a chosen year. Loading happens
 * once, on first show, and fills the type lists and the year box before any figures are computed.
 * The figures come from the raporlar functions; the chosen period and the ticked book types are
 * passed in as conditions. Every command first checks m_frameBar and does nothing while it is
 * busy. The count tabs' data controls are swapped on each new query, and replaced ones are kept
 * while something else still holds their recordset.
 */
#include "reports/frmistatistik.h"

#include "core/ayarlar.h"
#include "core/kayitpenceresi.h"
#include "core/kolonsigdirma.h"
#include "core/metin.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/turkce.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/ui/izgarabasligi.h"
#include "platform/ui/ui.h"
#include "reports/istatistikexceli.h"
#include "widgets/framebar.h"
#include "widgets/zamansecici.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Converts twips to pixels at 15 per pixel, rounded to the nearest: twip(300) is 307/15 = 20,
// twip(1500) is 100, and twip(7) is 0.
constexpr int twip(int t) {
    return (t + 7) / 15;
}

// The header of the count column in both tables of the year tab.
const QString okunanBasligi = QStringLiteral("Okunan Kitap Sayısı");

// The row height of the general figures' grid that the window's size was laid out for.
constexpr int tasarimSatirYuksekligi = 17;

// The height of a grid's rows: its text line with the room of the marks of Turkish capitals above and below it, as
// the caption bars have, and the grid line.
int satirYuksekligi(const QTableView* g) {
    // Adds one pixel when grid lines are drawn, as each row then carries its line.
    return platform::isaretliSatirYuksekligi(g->font()) + (g->showGrid() ? 1 : 0);
}

// The alignment of the values of the general figures and the classes of the reading table: left and in the middle
// of the row, below the room of the marks (a line at the row's top edge loses the marks of Ö, Ü, İ to the cell's
// clip, however tall the row).
constexpr Qt::Alignment degerHizasi = Qt::AlignLeft | Qt::AlignVCenter;

// A cell of a flex grid; the fixed ones in the grey of headers.
QTableWidgetItem* hucre(const QString& metin, bool sabit = false) {
    auto* h = new QTableWidgetItem(metin);
    // No ItemIsEditable flag, so cells can be selected but never edited.
    h->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (sabit) h->setBackground(QApplication::palette().button());
    return h;
}

QTableWidget* esnekGrid(QWidget* ebeveyn, const QString& ad) {
    auto* g = new QTableWidget(ebeveyn);
    g->setObjectName(ad);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    // Lowers the header's minimum section size so the fixed default row height is not raised to
    // the style's minimum.
    g->verticalHeader()->setMinimumSectionSize(12);
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setDefaultSectionSize(satirYuksekligi(g));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setWordWrap(false);
    return g;
}

QTableView* veriGridi(QWidget* ebeveyn, const QString& ad) {
    auto* g = new QTableView(ebeveyn);
    g->setObjectName(ad);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setDefaultSectionSize(satirYuksekligi(g));
    // twip(300) gives a 20-pixel row header.
    g->verticalHeader()->setFixedWidth(twip(300));
    return g;
}

QLabel* gridBasligi(QWidget* ebeveyn) {
    auto* l = new platform::IzgaraBasligi(ebeveyn);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    return l;
}

} // namespace

frmIstatistik::frmIstatistik(QWidget* parent)
    : QWidget(parent), m_adoKitap(std::make_unique<core::AdoVeri>()), m_adoUye(std::make_unique<core::AdoVeri>()) {
    setObjectName(QStringLiteral("frmIstatistik"));
    // An accepted close deletes the window, so each opening builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("İstatistikler"));

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 0, 6, 4);
    ana->setSpacing(3);

    // The commands.
    m_toolAyarKaydet = core::KayitPenceresi::cubukYap(this, QStringLiteral("toolAyarKaydet"));
    m_yazdir = core::KayitPenceresi::eylemEkle(m_toolAyarKaydet, QStringLiteral("yazdir"), QStringLiteral("Yazdır [Ctrl+P]"),
                                               QStringLiteral("İstatistik Bilgilerini Yazdırın"));
    m_yazdir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_excel = core::KayitPenceresi::eylemEkle(m_toolAyarKaydet, QStringLiteral("excel"), QStringLiteral("Excel'e Gönder[F7]"));
    m_excel->setShortcut(QKeySequence(Qt::Key_F7));
    QAction* yenile = core::KayitPenceresi::eylemEkle(m_toolAyarKaydet, QStringLiteral("yenile"), QStringLiteral("Yenile [F5]"));
    yenile->setShortcut(QKeySequence(Qt::Key_F5));
    QAction* sayac = core::KayitPenceresi::eylemEkle(m_toolAyarKaydet, QStringLiteral("sayac"), QStringLiteral("Sayaç"),
                                                     QStringLiteral("Okuma Sayacı"));
    QAction* kapat = core::KayitPenceresi::eylemEkle(m_toolAyarKaydet, QStringLiteral("kapat"), QStringLiteral("Kapat[ESC]"),
                                                     QStringLiteral("Formu Kapatmak İçin Tıklatın"));
    kapat->setShortcut(QKeySequence(Qt::Key_Escape));
    // Each action carries its object name as its key, and toolAyarKaydet_ButtonClick dispatches on
    // that key.
    for (QAction* eylem : {m_yazdir, m_excel, yenile, sayac, kapat}) {
        const QString anahtar = eylem->objectName();
        connect(eylem, &QAction::triggered, this, [this, anahtar] { toolAyarKaydet_ButtonClick(anahtar); });
    }
    ana->addWidget(m_toolAyarKaydet);

    // The period: the chooser on the left (the year box on tab 3), the period in words on the right.
    widgets::ZamanSecici::Turler turler = widgets::ZamanSecici::yediTur();
    turler.tumuBaslangici = QDate(2000, 1, 1);
    turler.aralikSonu = QStringLiteral(" arasındaki kayıtlara dayalı istatistik");
    m_zaman = new widgets::ZamanSecici(this, turler, true);
    // The lambda reads both settings each time the chooser calls it, so later changes to them are
    // picked up.
    m_zaman->setCalismaDonemi([] { return qMakePair(core::Ayarlar::chkDtDonem(10), core::Ayarlar::chkDtDonem(11)); });
    auto* ust = new QHBoxLayout;
    auto* sol = new QGroupBox(QStringLiteral("Zaman Aralığı Belirleyiniz"), this);
    sol->setObjectName(QStringLiteral("Frame1"));
    auto* solDuzen = new QHBoxLayout(sol);
    solDuzen->setContentsMargins(6, 2, 6, 4);
    m_label7 = new QLabel(QStringLiteral("Yıl Seçiniz"), sol);
    m_label7->setObjectName(QStringLiteral("Label7"));
    m_cmbYil = new QComboBox(sol);
    m_cmbYil->setObjectName(QStringLiteral("cmbYil"));
    m_cmbYil->setMinimumWidth(twip(1500));
    solDuzen->addWidget(m_label7);
    solDuzen->addWidget(m_cmbYil);
    m_picture1 = new QWidget(sol);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    auto* p1 = new QGridLayout(m_picture1);
    p1->setContentsMargins(0, 0, 0, 0);
    auto* label9 = new QLabel(QStringLiteral("Göster"), m_picture1);
    label9->setObjectName(QStringLiteral("Label9"));
    p1->addWidget(label9, 0, 0);
    p1->addWidget(m_zaman->cmbsinirtur(), 0, 1);
    p1->addWidget(m_zaman->alt(), 0, 2);
    p1->addWidget(m_zaman->ay_yil(), 0, 2); // on the spot of alt; only one of them is shown at a time
    p1->addWidget(m_zaman->tektrh(), 0, 3);
    p1->addWidget(m_zaman->ust(), 0, 4);
    p1->setColumnStretch(1, 3);
    p1->setColumnStretch(2, 2);
    p1->setColumnStretch(4, 2);
    solDuzen->addWidget(m_picture1, 1);
    // Hidden until the year tab is shown; sekmeDegisti swaps them with the period chooser.
    m_label7->hide();
    m_cmbYil->hide();
    ust->addWidget(sol, 3);
    auto* sag = new QGroupBox(QStringLiteral("Zaman Aralığı"), this);
    sag->setObjectName(QStringLiteral("Frame2"));
    auto* sagDuzen = new QVBoxLayout(sag);
    sagDuzen->setContentsMargins(6, 2, 6, 4);
    for (QLabel* etiket : {m_zaman->Label2(), m_zaman->Label3()}) {
        QFont f = etiket->font();
        f.setBold(true);
        etiket->setFont(f);
        etiket->setWordWrap(false);
        sagDuzen->addWidget(etiket);
    }
    ust->addWidget(sag, 4);
    ana->addLayout(ust);

    // The tabs.
    auto* orta = new QGroupBox(QStringLiteral("İstatistikler"), this);
    orta->setObjectName(QStringLiteral("Frame4"));
    auto* ortaDuzen = new QVBoxLayout(orta);
    ortaDuzen->setContentsMargins(4, 2, 4, 4);
    m_tab = new QTabWidget(orta);
    m_tab->setObjectName(QStringLiteral("tabMain"));
    ortaDuzen->addWidget(m_tab);
    ana->addWidget(orta, 1);

    // A type filter frame with its red note, its tick toolbar and its list.
    auto turFiltresi = [this](QWidget* ebeveyn, int i, const QString& not_) {
        auto* f = new QGroupBox(QStringLiteral("Kitap Türü Filtresi"), ebeveyn);
        // List 0 filters the general figures through turSql(0); list 1 filters the year tables
        // through turSql(1).
        f->setObjectName(i == 0 ? QStringLiteral("frameOlcut") : QStringLiteral("frameOlcut(1)"));
        if (i == 0) f->setMaximumWidth(twip(3600));
        auto* d = new QVBoxLayout(f);
        d->setContentsMargins(4, 2, 4, 4);
        auto* l = new QLabel(not_, f);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: #c00000;"));
        d->addWidget(l);
        auto* cubuk = core::KayitPenceresi::cubukYap(f, QStringLiteral("toolKitapTurIsaret(%1)").arg(i), Qt::Vertical);
        for (const auto& [anahtar, baslik] : {std::pair{QStringLiteral("tumu"), QStringLiteral("Tümünü İşaretle[F11]")},
                                              std::pair{QStringLiteral("kaldir"), QStringLiteral("Tümünü Kaldır[F12]    ")}}) {
            QAction* e = core::KayitPenceresi::eylemEkle(cubuk, anahtar, baslik);
            // The key is copied into the capture, so each action keeps its own key after the loop
            // moves on.
            connect(e, &QAction::triggered, this, [this, i, a = anahtar] { toolKitapTurIsaret_ButtonClick(i, a); });
        }
        d->addWidget(cubuk);
        m_lstKitapTur[i] = new QListWidget(f);
        m_lstKitapTur[i]->setObjectName(QStringLiteral("lstKitapTur(%1)").arg(i));
        d->addWidget(m_lstKitapTur[i], 1);
        return f;
    };

    // Tab 0: the general figures.
    auto* sekme0 = new QWidget;
    auto* s0 = new QHBoxLayout(sekme0);
    s0->setContentsMargins(2, 2, 2, 2);
    m_gridKitapInfo = esnekGrid(sekme0, QStringLiteral("gridKitapInfo"));
    m_gridKitapInfo->setToolTip(QStringLiteral("Detaylı Görmek İçin çift tıklayınız"));
    m_gridKitapInfo->setColumnCount(2);
    m_gridKitapInfo->setColumnWidth(0, twip(3800));
    m_gridKitapInfo->setColumnWidth(1, twip(7480));
    // The value column takes the remaining width, and the horizontal scroll bar stays off.
    m_gridKitapInfo->horizontalHeader()->setStretchLastSection(true);
    m_gridKitapInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s0->addWidget(m_gridKitapInfo, 1);
    s0->addWidget(turFiltresi(sekme0, 0,
                              QStringLiteral("En Fazla Kitap Okuyan Üye ve Sınıfı Kitap Türü Bazında Filtrelemek için "
                                             "buradan Filtrelemek İstediğiniz Kitap Türleriniz Seçiniz ve Yenile Butonuna "
                                             "Basınız")));
    m_tab->addTab(sekme0, QStringLiteral("Özet İstatistik"));
    connect(m_gridKitapInfo, &QTableWidget::cellDoubleClicked, this, [this] { gridKitapInfo_DblClick(); });

    // Tabs 1 and 2: the count tables.
    auto sayiSekmesi = [this](const QString& etiketAdi, QComboBox*& cmb, const QString& cmbAdi, const QStringList& ogeler,
                              QLabel*& baslik, QTableView*& grid, const QString& gridAdi) {
        auto* sekme = new QWidget;
        auto* d = new QVBoxLayout(sekme);
        d->setContentsMargins(2, 2, 2, 2);
        auto* satir = new QHBoxLayout;
        auto* l = new QLabel(QStringLiteral("İstatistik Seçiniz"), sekme);
        l->setObjectName(etiketAdi);
        cmb = new QComboBox(sekme);
        cmb->setObjectName(cmbAdi);
        cmb->addItems(ogeler);
        cmb->setMinimumWidth(twip(4000));
        satir->addWidget(l);
        satir->addWidget(cmb);
        satir->addStretch(1);
        d->addLayout(satir);
        baslik = gridBasligi(sekme);
        d->addWidget(baslik);
        grid = veriGridi(sekme, gridAdi);
        d->addWidget(grid, 1);
        return sekme;
    };
    m_tab->addTab(sayiSekmesi(QStringLiteral("Label5"), m_cmbKitap, QStringLiteral("cmbKitap"), raporlar::kitapSayiTurleri,
                              m_kitapBasligi, m_gridKitap, QStringLiteral("gridKitap")),
                  QStringLiteral("Kitap İstatistikleri"));
    m_tab->addTab(sayiSekmesi(QStringLiteral("Label6"), m_cmbUye, QStringLiteral("cmbUye"), raporlar::uyeSayiTurleri,
                              m_uyeBasligi, m_gridUye, QStringLiteral("gridUye")),
                  QStringLiteral("Üye İstatistikleri"));
    // The grids first show the initial data controls' models; sayiYap later points them at newer
    // controls.
    m_gridKitap->setModel(m_adoKitap->model());
    m_gridUye->setModel(m_adoUye->model());
    // activated fires only on a user's choice, so formYukle's own setCurrentIndex does not trigger
    // a query and it calls kitapSayiYap and uyeSayiYap itself.
    connect(m_cmbKitap, &QComboBox::activated, this, [this] { kitapSayiYap(); });
    connect(m_cmbUye, &QComboBox::activated, this, [this] { uyeSayiYap(); });

    // Tab 3: the reading tables of a year.
    auto* sekme3 = new QWidget;
    auto* s3 = new QHBoxLayout(sekme3);
    s3->setContentsMargins(2, 2, 2, 2);
    for (int i = 0; i < 2; ++i) {
        m_frame3[i] = new QGroupBox(i == 0 ? QStringLiteral("Aylık Kitap Okuma İstatistikleri")
                                           : QStringLiteral("Sınıf Kitap Okuma İstatistikleri"),
                                    sekme3);
        m_frame3[i]->setObjectName(QStringLiteral("Frame3(%1)").arg(i));
        auto* d = new QVBoxLayout(m_frame3[i]);
        d->setContentsMargins(4, 2, 4, 4);
        if (i == 1) {
            auto* satir = new QHBoxLayout;
            auto* l = new QLabel(QStringLiteral("Ay Seçiniz"), m_frame3[i]);
            l->setObjectName(QStringLiteral("Label8"));
            m_cmbFiltreAy = new QComboBox(m_frame3[i]);
            m_cmbFiltreAy->setObjectName(QStringLiteral("cmbFiltreAy"));
            // Item 0 means all months, and items 1 to 12 follow the months, so the combo's index
            // equals the month number passed to okumaTablolari.
            m_cmbFiltreAy->addItem(QStringLiteral("Tümü"));
            for (int ay = 1; ay <= 12; ++ay)
                m_cmbFiltreAy->addItem(core::turkceYerel().standaloneMonthName(ay, QLocale::LongFormat));
            satir->addWidget(l);
            satir->addWidget(m_cmbFiltreAy, 1);
            d->addLayout(satir);
        }
        m_gridYilSayi[i] = esnekGrid(m_frame3[i], QStringLiteral("gridYilSayi(%1)").arg(i));
        m_gridYilSayi[i]->setColumnCount(2);
        m_gridYilSayi[i]->setColumnWidth(0, twip(1500));
        m_gridYilSayi[i]->setColumnWidth(1, twip(1830));
        m_gridYilSayi[i]->horizontalHeader()->setStretchLastSection(true);
        d->addWidget(m_gridYilSayi[i], 1);
        s3->addWidget(m_frame3[i], 1);
    }
    s3->addWidget(turFiltresi(sekme3, 1, QStringLiteral("İstatistiklerini görmek istediğiniz kiap türlerini seçiniz")), 1);
    m_tab->addTab(sekme3, QStringLiteral("Yıllık Kitap Okuma İstatisitikleri"));
    // A change of month also reloads the tables, but cmbYil_Click does nothing while no year is
    // chosen.
    connect(m_cmbYil, &QComboBox::currentIndexChanged, this, [this] { cmbYil_Click(); });
    connect(m_cmbFiltreAy, &QComboBox::currentIndexChanged, this, [this] { cmbYil_Click(); });
    connect(m_tab, &QTabWidget::currentChanged, this, [this](int s) { sekmeDegisti(s); });

    auto* label4 = new QLabel(QStringLiteral("(*) :Tarih kısıtlamasından etkilenen istatistikler"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setStyleSheet(QStringLiteral("color: #0000c0;"));
    ana->addWidget(label4);

    // m_frameBar->calisiyor() is checked by the command handlers and by closeEvent, so none of
    // them act while it is busy.
    m_frameBar = new widgets::frameBar(this, {1, QStringLiteral("[ESC] Durdur"), false});
    m_frameBar->setListe(m_tab);

    // Keys: F1 help and F11/F12 by tab; F5, F7, Ctrl+P and Esc are the toolbar's.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] {
        // The year tab shares the general page. The clamp maps an index of -1 to the first page.
        static const char* const sayfalar[4] = {"frmIstatistik", "frmKitapIstatistik", "frmUyeIstatistik", "frmIstatistik"};
        core::yardimAc(QLatin1String(sayfalar[std::clamp(m_tab->currentIndex(), 0, 3)]));
    });
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(f11, &QShortcut::activated, this, [this] { tusF11F12(true); });
    auto* f12 = new QShortcut(QKeySequence(Qt::Key_F12), this);
    connect(f12, &QShortcut::activated, this, [this] { tusF11F12(false); });

    // The window keeps its width and grows by what the taller rows need, so the general figures still show whole
    // without scrolling.
    const int ekYukseklik =
        raporlar::genelSatirSayisi * std::max(0, satirYuksekligi(m_gridKitapInfo) - tasarimSatirYuksekligi);
    // Example: with a row height of 21, each general row adds 21 − 17 = 4 pixels to the fixed
    // height of twip(8280) = 552.
    setFixedSize(twip(14775), twip(8280) + ekYukseklik);
}

frmIstatistik::~frmIstatistik() = default;

void frmIstatistik::showEvent(QShowEvent* olay) {
    QWidget::showEvent(olay);
    // m_yuklendi makes loading run only on the first show; showing the window again keeps its
    // figures.
    if (!m_yuklendi) {
        m_yuklendi = true;
        formYukle();
    }
}

void frmIstatistik::formYukle() {
    // The type lists are filled first, because gridYap reads their ticks through turSql(0).
    listeYukle();
    const QDate bugun = platform::Clock::today();
    for (QDateEdit* k : {m_zaman->alt(), m_zaman->ust(), m_zaman->ay_yil()}) {
        // The dates are set with signals blocked, so the chooser does not react to each one; the
        // period is then set once through zamanAyarla(5).
        const QSignalBlocker sus(k);
        k->setDate(bugun);
    }
    m_zaman->cmbsinirtur()->setCurrentIndex(5);
    zamanAyarla(5);
    m_cmbKitap->setCurrentIndex(0);
    kitapSayiYap();
    m_cmbUye->setCurrentIndex(0);
    uyeSayiYap();
    m_cmbFiltreAy->setCurrentIndex(0);
    // Run after the period is set, because donem() reads the chooser.
    gridYap();
    // Printing and export show only to an administrator or a user holding right 8.
    const bool yazdirabilir = core::yoneticiMi || core::kullaniciYetki[8];
    m_yazdir->setVisible(yazdirabilir);
    m_excel->setVisible(yazdirabilir);
    sekmeDegisti(m_tab->currentIndex());
}

void frmIstatistik::listeYukle() {
    bool hata = false;
    const QStringList turler = raporlar::kitapTurleri(&hata);
    for (QListWidget* lst : m_lstKitapTur) {
        const QSignalBlocker sus(lst);
        lst->clear();
        for (const QString& tur : turler) {
            auto* oge = new QListWidgetItem(tur, lst);
            oge->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            // Every type starts ticked, in both lists alike.
            oge->setCheckState(Qt::Checked);
        }
        if (lst->count() > 0) lst->setCurrentRow(0);
    }
    bool yilHatasi = false;
    const QStringList yillar = raporlar::oduncYillari(&yilHatasi);
    {
        const QSignalBlocker sus(m_cmbYil);
        m_cmbYil->clear();
        m_cmbYil->addItems(yillar);
        // No year is selected, so the year tables stay empty until the user picks one.
        m_cmbYil->setCurrentIndex(-1);
    }
    // A failure in either read is reported once, after both lists are filled.
    if (hata || yilHatasi) hataBildir();
}

void frmIstatistik::zamanAyarla(int secim) {
    m_zaman->zamanAyarla(secim);
}

QDate frmIstatistik::ilkTarih() const {
    return m_zaman->baslangic();
}

QDate frmIstatistik::sonTarih() const {
    return m_zaman->bitis();
}

raporlar::IstatistikDonemi frmIstatistik::donem() const {
    return {m_zaman->baslangic(), m_zaman->bitis(), m_zaman->tumKayitlar()};
}

QString frmIstatistik::tarihSarti() const {
    return raporlar::tarihSarti(donem());
}

raporlar::TurSarti frmIstatistik::turSql(int liste) const {
    const QListWidget* lst = m_lstKitapTur[std::clamp(liste, 0, 1)];
    QStringList isaretli;
    for (int i = 0; i < lst->count(); ++i)
        if (lst->item(i)->checkState() == Qt::Checked) isaretli << lst->item(i)->text();
    return raporlar::turSarti(isaretli, lst->count());
}

void frmIstatistik::hataBildir() {
    core::hataGoster(QStringLiteral("Ist02"));
}

void frmIstatistik::gridYap() {
    if (m_frameBar->calisiyor()) return;
    const QStringList basliklar = raporlar::genelBasliklar();
    m_gridKitapInfo->clearContents();
    // genelBasliklar must give at least genelSatirSayisi captions, since at() is used; a missing
    // value only leaves its cell empty.
    m_gridKitapInfo->setRowCount(raporlar::genelSatirSayisi);
    for (int r = 0; r < raporlar::genelSatirSayisi; ++r)
        m_gridKitapInfo->setItem(r, 0, hucre(basliklar.at(r), true));
    const raporlar::GenelRakamlar g = raporlar::genelRakamlar(donem(), turSql(0));
    for (int r = 0; r < raporlar::genelSatirSayisi; ++r) {
        QTableWidgetItem* h = hucre(g.degerler.value(r));
        h->setTextAlignment(degerHizasi);
        m_gridKitapInfo->setItem(r, 1, h);
    }
    // The captions are never cut: the name column is at least as wide as its longest caption.
    m_gridKitapInfo->resizeColumnToContents(0);
    // The width fits the longest caption but never goes below the designed twip(3800).
    m_gridKitapInfo->setColumnWidth(0, std::max(m_gridKitapInfo->columnWidth(0), twip(3800)));
    if (g.hata) hataBildir();
    // This also resets the year tab to zeros, so its tables must be loaded again after a refresh
    // of the general figures.
    gridyilYap();
}

void frmIstatistik::gridyilYap() {
    QTableWidget* aylar = m_gridYilSayi[0];
    aylar->clearContents();
    aylar->setRowCount(13);
    aylar->setItem(0, 0, hucre(QStringLiteral("Aylar"), true));
    aylar->setItem(0, 1, hucre(okunanBasligi, true));
    for (int ay = 1; ay <= 12; ++ay) {
        // Year 2000 serves only to format each month's name; every count starts at "0".
        aylar->setItem(ay, 0, hucre(core::turkceYerel().toString(QDate(2000, ay, 1), QStringLiteral("MMMM")), true));
        aylar->setItem(ay, 1, hucre(QStringLiteral("0")));
    }
    QTableWidget* siniflar = m_gridYilSayi[1];
    siniflar->clearContents();
    siniflar->setRowCount(1);
    // The class table starts with just its header row; cmbYil_Click appends one row per class.
    siniflar->setItem(0, 0, hucre(core::grupSinifEtiketi(core::Ayarlar::chkSinif()), true));
    siniflar->setItem(0, 1, hucre(okunanBasligi, true));
}

void frmIstatistik::cmbYil_Click() {
    if (m_cmbYil->currentIndex() < 0) return;
    gridyilYap();
    // A year text that is not a number gives 0.
    const int yil = m_cmbYil->currentText().trimmed().toInt();
    const raporlar::OkumaTablolari t = raporlar::okumaTablolari(yil, m_cmbFiltreAy->currentIndex(), turSql(1));
    for (int ay = 1; ay <= 12; ++ay)
        m_gridYilSayi[0]->item(ay, 1)->setText(QString::number(t.aylar.at(ay - 1)));
    QTableWidget* siniflar = m_gridYilSayi[1];
    for (const raporlar::SinifOkuma& s : t.siniflar) {
        const int r = siniflar->rowCount();
        siniflar->setRowCount(r + 1);
        QTableWidgetItem* ad = hucre(s.sinif, true);
        ad->setTextAlignment(degerHizasi);
        siniflar->setItem(r, 0, ad);
        siniflar->setItem(r, 1, hucre(QString::number(s.sayi)));
    }
    if (t.hata) hataBildir();
}

void frmIstatistik::btnRefresh_Click() {
    // On tabs 0, 1 and 2 this reloads the general figures; the count tables reload only when an
    // entry is chosen in their combo.
    if (m_tab->currentIndex() == 3) cmbYil_Click();
    else gridYap();
}

void frmIstatistik::kitapSayiYap() {
    sayiYap(true);
}

void frmIstatistik::uyeSayiYap() {
    sayiYap(false);
}

void frmIstatistik::sayiYap(bool kitap) {
    // An index of -1, when nothing is chosen, counts as the first entry.
    const int sira = std::max(0, (kitap ? m_cmbKitap : m_cmbUye)->currentIndex());
    const QString sql = kitap ? raporlar::kitapSayiSorgusu(sira) : raporlar::uyeSayiSorgusu(sira);
    // A new data control, put in place only when it counts: a failure keeps the table on show.
    auto yeni = std::make_unique<core::AdoVeri>();
    try {
        core::adoBaglan(*yeni, sql);
    } catch (const db::DbError&) {
        hataBildir();
        return;
    }
    std::unique_ptr<core::AdoVeri>& ado = kitap ? m_adoKitap : m_adoUye;
    QTableView* grid = kitap ? m_gridKitap : m_gridUye;
    // After the swap, ado holds the new control and yeni holds the old one.
    std::swap(ado, yeni);
    grid->setModel(ado->model());
    // The data control, its grid model and the copy asked for here hold the rows; anyone more is a report.
    m_oncekiler.push_back(std::move(yeni));
    // Example: a preview holding the old recordset raises its count to 4, so that control stays in
    // m_oncekiler until a later call finds the preview gone.
    std::erase_if(m_oncekiler, [](const std::unique_ptr<core::AdoVeri>& a) { return a->recordsetPtr().use_count() <= 3; });

    // The captions and widths; none of these steps stops the window.
    const QString baslik = (kitap ? m_cmbKitap : m_cmbUye)->currentText();
    grid->setProperty("Caption", baslik);
    (kitap ? m_kitapBasligi : m_uyeBasligi)->setText(baslik);
    const QString alan = kitap ? raporlar::kitapSayiAlani(sira) : QStringLiteral("sinif");
    const QString sutun0 = kitap ? raporlar::kitapSayiBasligi(sira) : core::grupSinifEtiketi(core::Ayarlar::chkSinif());
    db::RecordsetModel* model = ado->model();
    // The first column is named by its query field: the chosen book field, or sinif for members.
    model->setHeader(alan, sutun0);
    model->setHeader(QStringLiteral("sayisi"), QStringLiteral("Sayısı"));
    grid->setColumnWidth(0, twip(6000));
    grid->setColumnWidth(1, twip(1000));
    core::kolonlariSigdir(grid);
    grid->viewport()->update();
}

void frmIstatistik::sekmeDegisti(int sekme) {
    const bool yilSekmesi = sekme == 3;
    // The year tab shows the year box in place of the period chooser.
    m_picture1->setVisible(!yilSekmesi);
    m_label7->setVisible(yilSekmesi);
    m_cmbYil->setVisible(yilSekmesi);
}

void frmIstatistik::tusF11F12(bool tumu) {
    // On tabs 1 and 2 the keys tick or untick list 1, which sits on the year tab.
    toolKitapTurIsaret_ButtonClick(m_tab->currentIndex() == 0 ? 0 : 1,
                                   tumu ? QStringLiteral("tumu") : QStringLiteral("kaldir"));
}

void frmIstatistik::toolKitapTurIsaret_ButtonClick(int liste, const QString& anahtar) {
    if (m_frameBar->calisiyor()) return;
    QListWidget* lst = m_lstKitapTur[std::clamp(liste, 0, 1)];
    const Qt::CheckState durum = anahtar == QLatin1String("tumu") ? Qt::Checked : Qt::Unchecked;
    // Only the ticks change; the figures are computed again on the next refresh.
    for (int i = 0; i < lst->count(); ++i)
        lst->item(i)->setCheckState(durum);
}

void frmIstatistik::gridKitapInfo_DblClick() {
    if (m_frameBar->calisiyor()) return;
    const int r = m_gridKitapInfo->currentRow();
    if (r < 0) return;
    const QTableWidgetItem* ad = m_gridKitapInfo->item(r, 0);
    const QTableWidgetItem* deger = m_gridKitapInfo->item(r, 1);
    // Shows the row's caption as the title and its value as the text; a missing cell gives an
    // empty string.
    platform::Ui::message(ad ? ad->text() : QString(), deger ? deger->text() : QString(), platform::Ui::Ok,
                          platform::Ui::Icon::Information);
}

void frmIstatistik::toolAyarKaydet_ButtonClick(const QString& anahtar) {
    if (m_frameBar->calisiyor()) return;
    if (anahtar == QLatin1String("yazdir")) {
        static const char* const turler[3] = {"Istatistik", "KitapIstatistik", "UyeIstatistik"};
        const int sekme = m_tab->currentIndex();
        // Only tabs 0 to 2 have a report, whose name comes from turler by tab index.
        if (sekme == 3 || sekme < 0) {
            platform::Ui::message(QString(), QStringLiteral("Bu bilgilere ait rapor bulunamadı. Bilgileri Excel' e aktarınız"),
                                  platform::Ui::Ok, platform::Ui::Icon::Information);
            return;
        }
        core::onizlemeIste(QLatin1String(turler[sekme]));
    } else if (anahtar == QLatin1String("excel")) {
        ExcelYaz();
    } else if (anahtar == QLatin1String("yenile")) {
        btnRefresh_Click();
    } else if (anahtar == QLatin1String("sayac")) {
        // The counter dialog runs modally, and only when that window is found.
        if (auto* sayac = core::Pencereler::pencere<QDialog>(QStringLiteral("frmSayac"))) sayac->exec();
    } else if (anahtar == QLatin1String("kapat")) {
        close();
    }
}

void frmIstatistik::ExcelYaz() {
    if (m_frameBar->calisiyor()) return;
    const int sekme = m_tab->currentIndex();
    raporlar::IstatistikExcelGirdisi g;
    g.sekme = sekme;
    auto gridMetni = [](const QTableWidget* grid, int r, int c) {
        const QTableWidgetItem* h = grid->item(r, c);
        return h ? h->text() : QString();
    };
    if (sekme == 3) {
        if (m_cmbYil->currentIndex() < 0) {
            platform::Ui::message(core::programBasligi(), QStringLiteral("Lütfen Rapor almak istediğiniz yılı giriniz"),
                                  platform::Ui::Ok, platform::Ui::Icon::Information);
            m_cmbYil->setFocus();
            return;
        }
        // The tables are refreshed first, so the export matches the chosen year, month and ticks.
        btnRefresh_Click();
        g.yil = m_cmbYil->currentText();
        if (m_cmbFiltreAy->currentIndex() > 0) g.ay = m_cmbFiltreAy->currentText();
        g.aylikBaslik = m_frame3[0]->title();
        g.sinifBaslik = m_frame3[1]->title();
        // Both grids are copied whole, header rows included.
        for (int i = 0; i < 2; ++i)
            for (int r = 0; r < m_gridYilSayi[i]->rowCount(); ++r)
                (i == 0 ? g.aylik : g.sinif) << QStringList{gridMetni(m_gridYilSayi[i], r, 0), gridMetni(m_gridYilSayi[i], r, 1)};
        const QListWidget* lst = m_lstKitapTur[1];
        for (int k = 0; k < lst->count(); ++k) {
            g.turler << lst->item(k)->text();
            g.isaretli << (lst->item(k)->checkState() == Qt::Checked);
        }
    } else if (sekme == 0) {
        g.baslik = QStringLiteral("İstatistikler");
        for (int r = 0; r < m_gridKitapInfo->rowCount(); ++r)
            g.satirlar.append({gridMetni(m_gridKitapInfo, r, 0), gridMetni(m_gridKitapInfo, r, 1)});
    } else {
        const bool kitap = sekme == 1;
        g.baslik = (kitap ? m_cmbKitap : m_cmbUye)->currentText();
        QTableView* grid = kitap ? m_gridKitap : m_gridUye;
        const QAbstractItemModel* model = grid->model();
        g.sutunBasliklari << model->headerData(0, Qt::Horizontal).toString() << model->headerData(1, Qt::Horizontal).toString();
        db::Recordset& rs = (kitap ? m_adoKitap : m_adoUye)->recordset();
        if (rs.isOpen()) {
            const int sayi = rs.fieldIndex(QStringLiteral("sayisi"));
            for (int i = 0; i < rs.recordCount(); ++i) {
                const QVariant ad = rs.valueAt(i, 0);
                // Rows come from the recordset: column 0, turned to text with Null as empty, and
                // the sayisi field.
                g.satirlar.append({ad.isNull() ? QVariant(QString()) : QVariant(ad.toString()), rs.valueAt(i, sayi)});
            }
        }
    }
    raporlar::istatistikExceli(g, m_frameBar);
}

void frmIstatistik::closeEvent(QCloseEvent* olay) {
    // A close is refused while the bar is busy; an accepted close shows the main window again.
    if (m_frameBar->calisiyor()) {
        olay->ignore();
        return;
    }
    olay->accept();
    if (QWidget* ana = core::Pencereler::varsa(QStringLiteral("frmMain"))) ana->show();
}

// Names are matched without regard to case. This returns the current control's recordset, or null
// for any other name; a caller holding an earlier pointer keeps the earlier rows.
std::shared_ptr<db::Recordset> frmIstatistik::kayitKumesi(const QString& ad) {
    if (ad.compare(QLatin1String("adoKitap"), Qt::CaseInsensitive) == 0 ||
        ad.compare(QLatin1String("gridKitap"), Qt::CaseInsensitive) == 0)
        return m_adoKitap->recordsetPtr();
    if (ad.compare(QLatin1String("adoUye"), Qt::CaseInsensitive) == 0 ||
        ad.compare(QLatin1String("gridUye"), Qt::CaseInsensitive) == 0)
        return m_adoUye->recordsetPtr();
    return nullptr;
}
