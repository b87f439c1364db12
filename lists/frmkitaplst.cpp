// The book lists window: its controls, opening, listing, list types, criteria and closing.
#include "lists/frmkitaplst.h"

#include "core/ayarlar.h"
#include "core/gridgenislik.h"
#include "core/kalicilik.h"
#include "core/kayitpenceresi.h"
#include "core/metin.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/izgarabasligi.h"
#include "widgets/framebar.h"
#include "widgets/zamansecici.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using listeler::KitapListeTipi;

// Settings section where each grid column's width is kept, keyed by its header text and stored in
// twips, that is pixels times 15.
const QString frmKitapLst::genislikBolumu = QStringLiteral("KitapGridWith");

namespace {

// Converts twips to pixels at 15 twips a pixel. Adding 7 before the integer division rounds to the
// nearest pixel: 1650 gives 110, 23 gives 2 and 22 gives 1.
constexpr int twip(int t) {
    return (t + 7) / 15;
}

// Registry key of the automatic list choice, read by formYukle and written whenever its box is
// clicked.
QString otoListeAnahtari() {
    return core::regKok + QStringLiteral("\\Settings");
}

// Builds a bold dark red check box that starts hidden; cmbListtip_Click shows the two made with it
// only for member list types.
QCheckBox* kirmiziKutu(const QString& baslik, const QString& ad, QWidget* ebeveyn) {
    auto* k = new QCheckBox(baslik, ebeveyn);
    k->setObjectName(ad);
    QFont f = k->font();
    f.setBold(true);
    k->setFont(f);
    k->setStyleSheet(QStringLiteral("color: #c00000;"));
    k->hide();
    return k;
}

QLabel* etiket(const QString& metin, QWidget* ebeveyn) {
    return new QLabel(metin, ebeveyn);
}

} // namespace

// The frame bar is made before arayuzKur because arayuzKur hands it the grid and adds its panel to
// the vertical layout made here. The fixed size of 14055 by 9120 twips comes to 937 by 608 pixels.
frmKitapLst::frmKitapLst(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmKitapLst"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Kitap Listeleri"));
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    m_frameBar = new widgets::frameBar(this);
    arayuzKur();
    setFixedSize(twip(14055), twip(9120));
}

frmKitapLst::~frmKitapLst() = default;

// Builds every control inside a new picForm panel and wires its signals. closeEvent calls it
// again, so the old panel is hidden and deleted later and every member pointer is replaced.
// Clearing m_yuklendi makes the next show run formYukle again. formHazir stays false until
// formYukle sets it, which keeps handlers gated on it quiet while the controls are filled.
void frmKitapLst::arayuzKur() {
    if (m_picForm) {
        m_picForm->hide();
        m_picForm->deleteLater();
    }
    m_yuklendi = false;
    formHazir = false;
    m_picForm = new QWidget(this);
    QWidget* p = m_picForm;
    p->setObjectName(QStringLiteral("picForm"));
    // The cast holds because the constructor gave this window a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(p);
    auto* ana = new QVBoxLayout(p);
    ana->setContentsMargins(6, 0, 6, 6);
    ana->setSpacing(4);

    // The commands.
    m_toolform = core::KayitPenceresi::cubukYap(p, QStringLiteral("toolform"));
    using K = core::KayitPenceresi;
    m_kkunye = K::eylemEkle(m_toolform, QStringLiteral("kkunye"), QStringLiteral("&Kitap İncele [CTRL+K]"),
                            QStringLiteral("Kitap Künyesini İncelemek İçin tıklayın"));
    m_yazdir = K::eylemEkle(m_toolform, QStringLiteral("yazdir"), QStringLiteral("Yazdır [Ctrl+P]"),
                            QStringLiteral("Listeyi Yazıcıdan Çıkarmak İçin Tıklayın"));
    m_sepet = K::eylemEkle(m_toolform, QStringLiteral("sepet"), QStringLiteral("Sepete Ekle/Çıkar[F6]"),
                           QStringLiteral("Toplu İşlem Sepetine Eklemek veya Çıkarmak için Tıklayınız"));
    m_excel = K::eylemEkle(m_toolform, QStringLiteral("excel"), QStringLiteral("Excel' e Gönder [F7]"),
                           QStringLiteral("Listeyi Excele gönder"));
    m_ek5 = K::eylemEkle(m_toolform, QStringLiteral("Ek5"), QStringLiteral("Kitap Kartı(Ek-&5)"));
    m_kapat = K::eylemEkle(m_toolform, QStringLiteral("kapat"), QStringLiteral("Kapat[ESC]"),
                           QStringLiteral("Formu kapatmak için tıklatın"));
    // Each action passes its object name, read once here, as the key to toolform_ButtonClick.
    for (QAction* eylem : {m_kkunye, m_yazdir, m_sepet, m_excel, m_ek5, m_kapat}) {
        const QString anahtar = eylem->objectName();
        connect(eylem, &QAction::triggered, this, [this, anahtar] { toolform_ButtonClick(anahtar); });
    }
    ana->addWidget(m_toolform);

    auto* ust = new QHBoxLayout;
    ana->addLayout(ust);

    // The search criteria.
    auto* kriterler = new QGroupBox(QStringLiteral("Arama Kriterleri"), p);
    auto* kg = new QGridLayout(kriterler);
    kg->setVerticalSpacing(3);
    m_cmbListtip = new QComboBox(kriterler);
    m_cmbListtip->setObjectName(QStringLiteral("cmbListtip"));
    m_cmbListtip->addItems(listeler::kitapListeTipleri());
    // No type is chosen at first, so the index set in formYukle is a change and fires
    // cmbListtip_Click.
    m_cmbListtip->setCurrentIndex(-1);
    m_txtAra = new QLineEdit(kriterler);
    m_txtAra->setObjectName(QStringLiteral("txtAra"));
    m_cmbYer = new QComboBox(kriterler);
    m_cmbYer->setObjectName(QStringLiteral("cmbYer"));
    m_cmbOlcut = new QComboBox(kriterler);
    m_cmbOlcut->setObjectName(QStringLiteral("cmbOlcut"));
    m_cmbOlcut->addItems({QStringLiteral("Arama ifadesi ile başlayan"), QStringLiteral("İçinde arama İfadesi geçen"),
                          QStringLiteral("Arama İfadesi ile eşleşen")});
    m_cmbAlan = new QComboBox(kriterler);
    m_cmbAlan->setObjectName(QStringLiteral("cmbAlan"));
    auto* yonler = new QButtonGroup(kriterler);
    // The two order buttons share an exclusive group, with 0 ascending and 1 descending; kriter
    // reads descending as button 0 not being checked.
    for (int i = 0; i < 2; ++i) {
        m_optOlcut[i] = new QRadioButton(kriterler);
        m_optOlcut[i]->setObjectName(QStringLiteral("optOlcut(%1)").arg(i));
        m_optOlcut[i]->setIcon(style()->standardIcon(i == 0 ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
        m_optOlcut[i]->setToolTip(i == 0 ? QStringLiteral("Artan Sıralama") : QStringLiteral("Azalan Sıralama"));
        yonler->addButton(m_optOlcut[i], i);
        connect(m_optOlcut[i], &QRadioButton::clicked, this, [this] { optOlcut_Click(); });
    }
    m_optOlcut[0]->setChecked(true);
    m_btnGoster = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Listele [F5]"),
                                  kriterler);
    m_btnGoster->setObjectName(QStringLiteral("btnGoster"));
    m_btnGoster->setDefault(true);
    m_chkotoList = new QCheckBox(QStringLiteral("Otomatik Listele"), kriterler);
    m_chkotoList->setObjectName(QStringLiteral("chkotoList"));
    m_chkSinifSec = new QCheckBox(QStringLiteral(" Sınıf Filtrele [F3]"), kriterler);
    m_chkSinifSec->setObjectName(QStringLiteral("chkSinifSec"));
    // Shown only for member list types, by cmbListtip_Click.
    m_chkSinifSec->hide();
    kg->addWidget(etiket(QStringLiteral("Aranan Kayıtlar"), kriterler), 0, 0);
    kg->addWidget(m_cmbListtip, 0, 1, 1, 3);
    kg->addWidget(etiket(QStringLiteral("Arama İfadesi"), kriterler), 0, 4);
    kg->addWidget(m_txtAra, 0, 5, 1, 2);
    kg->addWidget(etiket(QStringLiteral("Aranacak Yer"), kriterler), 1, 0);
    kg->addWidget(m_cmbYer, 1, 1, 1, 3);
    kg->addWidget(etiket(QStringLiteral("Arama Ölçütü"), kriterler), 1, 4);
    kg->addWidget(m_cmbOlcut, 1, 5, 1, 2);
    kg->addWidget(etiket(QStringLiteral("Sırala"), kriterler), 2, 0);
    kg->addWidget(m_cmbAlan, 2, 1);
    kg->addWidget(m_optOlcut[0], 2, 2);
    kg->addWidget(m_optOlcut[1], 2, 3);
    kg->addWidget(m_chkotoList, 2, 4, 1, 2);
    kg->addWidget(m_btnGoster, 2, 6);
    kg->addWidget(m_chkSinifSec, 3, 4, 1, 3);
    kg->setColumnStretch(1, 2);
    kg->setColumnStretch(5, 2);
    kriterler->setMinimumWidth(twip(8400));
    ust->addWidget(kriterler, 0, Qt::AlignTop);

    // The panels of the types: book flags, read bound, period, grouped print.
    auto* sag = new QVBoxLayout;
    sag->setSpacing(2);
    ust->addLayout(sag, 1);
    m_frmeKitapOzellikleri = new QGroupBox(QStringLiteral("Kitap Özellikleri"), p);
    m_frmeKitapOzellikleri->setObjectName(QStringLiteral("frmeKitapOzellikleri"));
    auto* oz = new QVBoxLayout(m_frmeKitapOzellikleri);
    oz->setSpacing(1);
    m_chkOdunc = new QCheckBox(QStringLiteral("Ödünç verilemez kitaplar"), m_frmeKitapOzellikleri);
    m_chkOdunc->setObjectName(QStringLiteral("chkOdunc"));
    m_chkFotokopi = new QCheckBox(QStringLiteral("Fotokopi için verilemez kitaplar"), m_frmeKitapOzellikleri);
    m_chkFotokopi->setObjectName(QStringLiteral("chkFotokopi"));
    m_ChkVIP = new QCheckBox(QStringLiteral("Sadece VIP Üyelerin Alabileceği Kitaplar"), m_frmeKitapOzellikleri);
    m_ChkVIP->setObjectName(QStringLiteral("ChkVIP"));
    // A book-flag click lists again only when automatic listing is ticked.
    for (QCheckBox* k : {m_chkOdunc, m_chkFotokopi, m_ChkVIP}) {
        oz->addWidget(k);
        connect(k, &QCheckBox::clicked, this, [this] { otoListele(); });
    }
    sag->addWidget(m_frmeKitapOzellikleri);

    m_picture1 = new QWidget(p);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    auto* sinir = new QGridLayout(m_picture1);
    sinir->setContentsMargins(0, 0, 0, 0);
    m_chkSinir = new QCheckBox(QStringLiteral("Okunma Üst Sınırı Belirle"), m_picture1);
    m_chkSinir->setObjectName(QStringLiteral("chkSinir"));
    // The bound starts at 0, which the panel's label offers as no bound. It can be typed only
    // while its box is ticked, and the event filter normalises it when it loses focus.
    m_txtSinir = new QLineEdit(QStringLiteral("0"), m_picture1);
    m_txtSinir->setObjectName(QStringLiteral("txtSinir"));
    m_txtSinir->setEnabled(false);
    m_txtSinir->setMaximumWidth(twip(1200));
    sinir->addWidget(m_chkSinir, 0, 0);
    sinir->addWidget(m_txtSinir, 0, 1);
    sinir->addWidget(etiket(QStringLiteral("Sınır belirlememek için 0 giriniz"), m_picture1), 1, 0, 1, 2);
    m_picture1->hide();
    sag->addWidget(m_picture1);
    connect(m_chkSinir, &QCheckBox::toggled, m_txtSinir, &QLineEdit::setEnabled);
    connect(m_txtSinir, &QLineEdit::textEdited, this, [this] { core::sayiSuz(m_txtSinir); });
    m_txtSinir->installEventFilter(this);

    // The period.
    auto turler = widgets::ZamanSecici::altiTur();
    turler.aralikMetni = QStringLiteral("Bu Dönem  Kayıtları");
    m_zaman = new widgets::ZamanSecici(p, turler, true);
    // The working period is passed as a function, so its two settings are read when the picker
    // calls it rather than fixed here.
    m_zaman->setCalismaDonemi([] { return qMakePair(core::Ayarlar::chkDtDonem(10), core::Ayarlar::chkDtDonem(11)); });
    m_zaman->setOtoListe(m_chkotoList);
    m_zaman->setHazir(true); // the period lists whenever the automatic list box is ticked
    connect(m_zaman, &widgets::ZamanSecici::listele, this, [this] { btnGoster_Click(); });
    m_frame3 = new QGroupBox(QStringLiteral("Zaman Aralığı "), p);
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    auto* zg = new QGridLayout(m_frame3);
    zg->setContentsMargins(6, 2, 6, 2);
    zg->setVerticalSpacing(2);
    zg->addWidget(etiket(QStringLiteral("Göster"), m_frame3), 0, 0);
    zg->addWidget(m_zaman->cmbsinirtur(), 0, 1, 1, 3);
    // The lower date and the month picker are placed in the same grid cell.
    zg->addWidget(m_zaman->alt(), 1, 1);
    zg->addWidget(m_zaman->ay_yil(), 1, 1);
    zg->addWidget(m_zaman->ust(), 1, 2);
    zg->addWidget(m_zaman->tektrh(), 1, 3);
    m_frame3->hide();
    m_frame4 = new QGroupBox(QStringLiteral("Zaman Aralığı"), p);
    m_frame4->setObjectName(QStringLiteral("Frame4"));
    auto* za = new QVBoxLayout(m_frame4);
    za->setSpacing(0);
    za->setContentsMargins(6, 2, 6, 2);
    za->addWidget(m_zaman->Label2());
    za->addWidget(m_zaman->Label3());
    m_frame4->hide();
    for (QDateEdit* tarih : {m_zaman->alt(), m_zaman->ust(), m_zaman->ay_yil()})
        tarih->setMinimumWidth(twip(1650));
    sag->addWidget(m_frame3);
    sag->addWidget(m_frame4);

    m_chkGrupla = kirmiziKutu(QStringLiteral("Sınıf/Gruba &Göre Sayfa Sayfa Yazdır"), QStringLiteral("chkGrupla"), p);
    m_chkGruplaUye = kirmiziKutu(QStringLiteral("Her Üye Ayrı Sayfada Yazdır"), QStringLiteral("chkGruplaUye"), p);
    sag->addWidget(m_chkGrupla);
    sag->addWidget(m_chkGruplaUye);
    sag->addStretch(1);
    // The two grouped print boxes exclude each other once the form is ready. Ticking one unticks
    // the other, with formHazir cleared around the change so handlers gated on it ignore it.
    connect(m_chkGrupla, &QCheckBox::clicked, this, [this] {
        if (formHazir && m_chkGrupla->isChecked() && m_chkGruplaUye->isChecked()) {
            formHazir = false;
            m_chkGruplaUye->setChecked(false);
            formHazir = true;
        }
    });
    connect(m_chkGruplaUye, &QCheckBox::clicked, this, [this] {
        if (formHazir && m_chkGruplaUye->isChecked() && m_chkGrupla->isChecked()) {
            formHazir = false;
            m_chkGrupla->setChecked(false);
            formHazir = true;
        }
    });

    // The basket-all bar.
    m_toolIsaretle = core::KayitPenceresi::cubukYap(p, QStringLiteral("toolIsaretle"));
    // Both entries send a key, tumu or kaldir, to toolIsaretle_ButtonClick, which acts only on the
    // all-books list.
    for (const auto& [anahtar, baslik] : {std::pair{QStringLiteral("tumu"), QStringLiteral("Tümünü İşlem Sepetine Gönder[F11]")},
                                          std::pair{QStringLiteral("kaldir"), QStringLiteral("Tümünü İşlem Sepetinden Kaldır[F12]")}}) {
        QAction* a = core::KayitPenceresi::eylemEkle(m_toolIsaretle, anahtar, baslik);
        const QString k = anahtar;
        connect(a, &QAction::triggered, this, [this, k] { toolIsaretle_ButtonClick(k); });
    }
    ana->addWidget(m_toolIsaretle);

    // The grid, its caption and the class list beside it.
    auto* orta = new QHBoxLayout;
    auto* gridKutusu = new QVBoxLayout;
    gridKutusu->setSpacing(0);
    m_gridBasligi = new platform::IzgaraBasligi(p);
    m_gridBasligi->setObjectName(QStringLiteral("gridBasligi"));
    m_gridBasligi->setAlignment(Qt::AlignCenter);
    m_gridBasligi->setFrameShape(QFrame::Panel);
    m_gridBasligi->setFrameShadow(QFrame::Raised);
    gridKutusu->addWidget(m_gridBasligi);
    m_gridListe = new QTableView(p);
    m_gridListe->setObjectName(QStringLiteral("gridListe"));
    // The grid shows m_adoAra's model, whose rows each SQLyap call replaces.
    m_gridListe->setModel(m_adoAra.model());
    m_gridListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridListe->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridListe->setSortingEnabled(false);
    m_gridListe->horizontalHeader()->setSectionsClickable(true);
    m_gridListe->verticalHeader()->setDefaultSectionSize(20);
    m_gridListe->verticalHeader()->setFixedWidth(twip(300));
    m_gridListe->setProperty("Tag", QString());
    gridKutusu->addWidget(m_gridListe, 1);
    orta->addLayout(gridKutusu, 1);

    m_frame6 = new QGroupBox(QStringLiteral("Sınıf/Grup Listesi"), p);
    m_frame6->setObjectName(QStringLiteral("Frame6"));
    auto* sg = new QVBoxLayout(m_frame6);
    m_btnGizle = new QPushButton(QStringLiteral("X"), m_frame6);
    m_btnGizle->setObjectName(QStringLiteral("btnGizle"));
    m_btnGizle->setFixedWidth(twip(400));
    sg->addWidget(m_btnGizle, 0, Qt::AlignRight);
    m_lstSinif = new QListWidget(m_frame6);
    m_lstSinif->setObjectName(QStringLiteral("lstSinif"));
    sg->addWidget(m_lstSinif, 1);
    // This bar ticks or unticks every class in the list through toolIsaret_ButtonClick.
    m_toolIsaret = core::KayitPenceresi::cubukYap(m_frame6, QStringLiteral("toolIsaret"), Qt::Vertical);
    for (const auto& [anahtar, baslik] : {std::pair{QStringLiteral("tumu"), QStringLiteral("Tümünü İşaretle[F11]")},
                                          std::pair{QStringLiteral("kaldir"), QStringLiteral("Tümünü Kaldır[F12]")}}) {
        QAction* a = core::KayitPenceresi::eylemEkle(m_toolIsaret, anahtar, baslik);
        const QString k = anahtar;
        connect(a, &QAction::triggered, this, [this, k] { toolIsaret_ButtonClick(k); });
    }
    sg->addWidget(m_toolIsaret);
    m_frame6->setFixedWidth(twip(3000));
    m_frame6->hide();
    orta->addWidget(m_frame6);
    ana->addLayout(orta, 1);

    auto* bilgi = new QGroupBox(QStringLiteral("Bilgi"), p);
    auto* bl = new QHBoxLayout(bilgi);
    bl->setContentsMargins(6, 2, 6, 2);
    m_lblBilgi = new QLabel(bilgi);
    m_lblBilgi->setObjectName(QStringLiteral("lblBilgi"));
    bl->addWidget(m_lblBilgi);
    ana->addWidget(bilgi);

    // The frame bar works on this grid; while it runs, listing, basket-all marking and closing are
    // refused.
    m_frameBar->setListe(m_gridListe);
    m_frameBar->hide();

    // Events.
    connect(m_cmbListtip, &QComboBox::currentIndexChanged, this, [this] { cmbListtip_Click(); });
    connect(m_btnGoster, &QPushButton::clicked, this, [this] { btnGoster_Click(); });
    // m_aramaYaziyor is set while btnGoster_Click writes the cleaned search text back, so that
    // write does not start another list.
    connect(m_txtAra, &QLineEdit::textChanged, this, [this] {
        if (!m_aramaYaziyor) otoListele();
    });
    connect(m_cmbOlcut, &QComboBox::activated, this, [this] {
        if (formHazir) otoListele();
    });
    // itemChanged also fires for tick changes. Loading and the tick-all buttons clear formHazir,
    // so a bulk change makes at most one list instead of one per item.
    connect(m_lstSinif, &QListWidget::itemChanged, this, [this] {
        sinifDugmesiBasligi();
        if (formHazir) otoListele();
    });
    connect(m_cmbYer, &QComboBox::activated, this, [this] { cmbYer_Click(); });
    // Choosing a sort field lists again even when automatic listing is off.
    connect(m_cmbAlan, &QComboBox::activated, this, [this] { btnGoster_Click(); });
    connect(m_chkotoList, &QCheckBox::clicked, this, [this] {
        core::regSayiYaz(core::Hive::CurrentUser, otoListeAnahtari(), QStringLiteral("Auto List"),
                         m_chkotoList->isChecked() ? 1 : 0);
    });
    connect(m_chkSinifSec, &QCheckBox::toggled, this, [this] { chkSinifSec_Click(); });
    connect(m_btnGizle, &QPushButton::clicked, this, [this] { kapatmaEylemi(); });
    m_chkSinifSec->installEventFilter(this);
    m_lstSinif->installEventFilter(this);

    auto* baslik = m_gridListe->horizontalHeader();
    connect(baslik, &QHeaderView::sectionClicked, this, [this](int kolon) { gridListe_HeadClick(kolon); });
    // Widths are saved in twips, as pixels times 15, under the column's header text. A column
    // without header text is not saved, and nothing is saved while m_yerlesiyor is set.
    connect(baslik, &QHeaderView::sectionResized, this, [this](int kolon, int, int yeni) {
        if (m_yerlesiyor) return;
        const QString ad = m_adoAra.model()->headerData(kolon, Qt::Horizontal).toString();
        if (!ad.isEmpty()) core::genislikYaz(genislikBolumu, ad, yeni * 15);
    });
    connect(m_gridListe, &QTableView::doubleClicked, this, [this] { gridListe_DblClick(); });
    // Keeps the recordset's cursor on the grid's current row. Positions count from 1, so grid row
    // 0 is position 1, and a row past the record count is ignored.
    connect(m_gridListe->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& simdiki) {
                auto rs = m_adoAra.recordsetPtr();
                if (rs && rs->isOpen() && simdiki.isValid() && simdiki.row() < rs->recordCount())
                    rs->setAbsolutePosition(simdiki.row() + 1);
            });
    connect(m_gridListe, &QTableView::clicked, m_gridListe->viewport(), qOverload<>(&QWidget::update));

    // The window sees every key before its controls.
    installEventFilter(this);
    // Only widgets existing at this point get the filter; it is how the controls' keys and focus
    // losses reach eventFilter.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// The first show after each build runs formYukle once; later shows of the same build do not
// reload.
void frmKitapLst::showEvent(QShowEvent* olay) {
    QWidget::showEvent(olay);
    if (!m_yuklendi) {
        m_yuklendi = true;
        formYukle();
    }
}

// Fills the criteria and makes the first list. While formHazir is false, the type set on the
// list-type combo runs cmbListtip_Click only up to its formHazir check, which sets the panels
// without querying. SQLyap and gridDuzenle then build the first result. After formHazir is set,
// cmbAlanSec lists again on the first sort field if one exists.
void frmKitapLst::formYukle() {
    setWindowTitle(QStringLiteral("Tarvex Rorovuvav") + QStringLiteral("[Kitap Listeleri]"));
    formHazir = false;
    // The pickers start at the working period, the period at its range entry.
    m_zaman->baslat();
    // ListNo is clamped into the type range, so -1 gives type 0 and a number past the end gives
    // the last type.
    m_cmbListtip->setCurrentIndex(qBound(0, ListNo, listeler::kitapListeTipSayisi - 1));
    olcutYukle();
    listeYukle();
    SQLyap();
    gridDuzenle();
    // Signals are blocked so setting the month picker to today does not itself start a list.
    m_zaman->ay_yil()->blockSignals(true);
    m_zaman->ay_yil()->setDate(platform::Clock::today());
    m_zaman->ay_yil()->blockSignals(false);
    formHazir = true;
    // Printing, Excel export and the book card need the permission at index 8 or administrator
    // rights. The basket command shows only for the types sepetliListe accepts.
    const bool yazdirabilir = core::kullaniciYetki[8] || core::yoneticiMi;
    m_yazdir->setVisible(yazdirabilir);
    m_excel->setVisible(yazdirabilir);
    m_ek5->setVisible(yazdirabilir || core::yoneticiMi);
    m_sepet->setVisible(listeler::sepetliListe(listeTipi()));
    // Setting the box in code emits no clicked signal, so the stored value is not written back.
    m_chkotoList->setChecked(core::regSayiOku(core::Hive::CurrentUser, otoListeAnahtari(), QStringLiteral("Auto List")) != 0);
    cmbAlanDoldur();
    cmbAlanSec(0);
    // The ISBN list is ordered descending, and optOlcut_Click queries again with that order.
    if (listeTipi() == listeler::IsbnListesi) {
        m_optOlcut[1]->setChecked(true);
        optOlcut_Click();
    }
}

// Gives -1 before the combo exists and while no type is chosen.
int frmKitapLst::listeTipi() const {
    return m_cmbListtip ? m_cmbListtip->currentIndex() : -1;
}

// Takes a snapshot of every control the queries depend on. Type, search place and criterion fall
// back to 0 when unset. Each class goes in with its stored value and its tick; the --YOK-- entry's
// value is null. The period applies only when a period kind is chosen and it is not all records.
// The sort field is looked up by the combo position plus one.
listeler::KitapListeKriteri frmKitapLst::kriter() const {
    listeler::KitapListeKriteri k;
    k.tip = qMax(0, listeTipi());
    k.odunc = m_chkOdunc->isChecked();
    k.fotokopi = m_chkFotokopi->isChecked();
    k.vip = m_ChkVIP->isChecked();
    for (int i = 0; i < m_lstSinif->count(); ++i) {
        const QListWidgetItem* o = m_lstSinif->item(i);
        k.siniflar.push_back({o->data(Qt::UserRole), o->checkState() == Qt::Checked});
    }
    k.donemVar = m_zaman->cmbsinirtur()->currentIndex() >= 0 && !m_zaman->tumKayitlar();
    k.baslangic = m_zaman->baslangic();
    k.bitis = m_zaman->bitis();
    k.sinirVar = m_chkSinir->isChecked();
    k.sinirMetni = m_txtSinir->text();
    k.aramaMetni = m_txtAra->text();
    k.aramaYeri = qMax(0, m_cmbYer->currentIndex());
    k.aramaOlcutu = qMax(0, m_cmbOlcut->currentIndex());
    if (m_cmbAlan->currentIndex() >= 0) k.siralamaAlani = alanAdi(m_cmbAlan->currentIndex() + 1);
    k.azalan = !m_optOlcut[0]->isChecked();
    k.bugun = platform::Clock::today();
    return k;
}

// Also keeps the resulting start and end dates in baslangicTarihi and bitisTarihi.
void frmKitapLst::zamanAyarla(int tur) {
    m_zaman->zamanAyarla(tur);
    baslangicTarihi = m_zaman->baslangic();
    bitisTarihi = m_zaman->bitis();
}

// The four search places are refilled, and aramaYerleriniAyarla then relabels entry 2 and disables
// the entries the current type lacks.
void frmKitapLst::olcutYukle() {
    m_cmbYer->clear();
    m_cmbYer->addItems({QStringLiteral("Kitap Adına Göre Ara"), QStringLiteral("Kitap Yazarına Göre Ara"),
                        QStringLiteral("Kitap Türüne Göre Ara"), QStringLiteral("Bulunduğu Dolaba Göre Ara")});
    m_cmbYer->setCurrentIndex(0);
    aramaYerleriniAyarla();
    m_cmbOlcut->setCurrentIndex(0);
}

// Lists each distinct class of non-deleted members, all ticked; a null class shows as --YOK-- with
// a null stored value. formHazir is saved and cleared so adding items starts no list, then
// restored.
void frmKitapLst::listeYukle() {
    core::AdoVeri adoUye;
    const bool eski = formHazir;
    formHazir = false;
    m_lstSinif->clear();
    try {
        core::adoBaglan(adoUye, QStringLiteral("select distinct(sinif)  from uye where silindi=false"));
        db::Recordset& rs = adoUye.recordset();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QVariant sinif = rs.value(0);
            auto* o = new QListWidgetItem(sinif.isNull() ? QStringLiteral("--YOK--") : sinif.toString(), m_lstSinif);
            o->setData(Qt::UserRole, sinif.isNull() ? QVariant() : QVariant(sinif.toString()));
            o->setFlags(o->flags() | Qt::ItemIsUserCheckable);
            o->setCheckState(Qt::Checked);
        }
    } catch (const db::DbError&) {
        // No classes to choose: no class clause applies.
    }
    if (m_lstSinif->count() > 0) m_lstSinif->setCurrentRow(0);
    formHazir = eski;
    sinifDugmesiBasligi();
}

void frmKitapLst::otoListele() {
    if (m_chkotoList->isChecked()) btnGoster_Click();
}

// On a query error the grid is detached from any recordset so it shows no rows, and hataGoster
// reports it. The search places are matched to the current type either way.
void frmKitapLst::SQLyap() {
    const listeler::Sorgu s = listeler::sqlCmd(kriter(), false);
    try {
        core::adoBaglan(m_adoAra, s.sql, s.parametreler);
    } catch (const db::DbError&) {
        // The grid stays empty with a count of 0; the window stays usable.
        m_adoAra.model()->setRecordset(nullptr);
        core::hataGoster(QStringLiteral("KitapList01"));
    }
    aramaYerleriniAyarla();
}

void frmKitapLst::aramaYerleriniAyarla() {
    const int tip = qMax(0, listeTipi());
    // Before olcutYukle has added the four entries there is nothing to relabel.
    if (m_cmbYer->count() < 4) return;
    m_cmbYer->setItemText(2, listeler::uyeliListe(tip) ? QStringLiteral("Üye Sınıfına Göre Ara")
                                                     : QStringLiteral("Kitap Türüne Göre Ara"));
    // An entry whose column the type's rows lack is offered disabled, in its place.
    auto* model = qobject_cast<QStandardItemModel*>(m_cmbYer->model());
    for (int i = 0; i < 4 && model; ++i)
        if (QStandardItem* o = model->item(i)) o->setEnabled(listeler::aramaAlaniVar(tip, i));
    // A current entry the type does not offer falls back to entry 0.
    if (!listeler::aramaAlaniVar(tip, m_cmbYer->currentIndex())) m_cmbYer->setCurrentIndex(0);
}

// Ignored until the form is ready; after that the query is rebuilt for the new place and listed.
void frmKitapLst::cmbYer_Click() {
    if (!formHazir) return;
    SQLyap();
    gridDuzenle();
    btnGoster_Click();
}

// Refused while the frame bar runs or before a panel exists. A list closes the class list panel,
// drops the previous text filter, takes the period dates and queries afresh. With empty search
// text that is all. Otherwise the text is cleaned by core::sqlTemizle, written back if it changed,
// and set as a filter on the open recordset. On a database error the filter falls back to none,
// and then the model refreshes.
void frmKitapLst::btnGoster_Click() {
    if (m_frameBar->calisiyor() || !m_picForm) return;
    // Unticking the box hides the class list through its toggled handler.
    if (m_frame6->isVisible() || m_chkSinifSec->isChecked()) m_chkSinifSec->setChecked(false);
    if (auto rs = m_adoAra.recordsetPtr()) rs->setFilter(QString());
    baslangicTarihi = m_zaman->baslangic();
    bitisTarihi = m_zaman->bitis();
    SQLyap();
    gridDuzenle();
    if (m_txtAra->text().isEmpty()) {
        satiraGit(0);
        return;
    }
    const QString temiz = core::sqlTemizle(m_txtAra->text());
    if (temiz != m_txtAra->text()) {
        m_aramaYaziyor = true;
        m_txtAra->setText(temiz);
        m_aramaYaziyor = false;
    }
    auto rs = m_adoAra.recordsetPtr();
    if (rs && rs->isOpen()) {
        try {
            rs->setFilter(listeler::filtre(kriter()));
        } catch (const db::DbError&) {
            rs->setFilter(QString());
        }
        m_adoAra.model()->refresh();
    }
    gridDuzenle();
    satiraGit(0);
    m_txtAra->setFocus();
    m_txtAra->setCursorPosition(m_txtAra->text().size());
}

// Sets what each type shows. Member lists get the class and grouped print boxes, the most-read
// list the read bound, the three dated lists the period panels, and the all-books list the book
// flags and basket-all bar. The period goes back to its range entry. Before the form is ready it
// stops there. After that it queries, lists, refills the sort fields from the new columns and
// lists again on the first.
void frmKitapLst::cmbListtip_Click() {
    const int t = listeTipi();
    // A cleared combo gives -1 and changes nothing.
    if (t < 0) return;
    const bool uyeli = listeler::uyeliListe(t);
    m_chkSinifSec->setVisible(uyeli);
    m_chkGrupla->setVisible(uyeli);
    m_chkGruplaUye->setVisible(uyeli);
    // Hiding the box does not untick it, so a non-member type also closes an open class list.
    if (!uyeli && m_chkSinifSec->isChecked()) m_chkSinifSec->setChecked(false);
    m_picture1->setVisible(t == listeler::EnFazlaOkunan);
    const int aralik = m_zaman->turSirasi(widgets::DonemTuru::Aralik);
    m_zaman->cmbsinirtur()->setCurrentIndex(aralik);
    zamanAyarla(aralik);
    const bool donemli = t == listeler::OkunmusKitaplar || t == listeler::EnFazlaOkunan || t == listeler::KayitTarihleri;
    m_frame3->setVisible(donemli);
    m_frame4->setVisible(donemli);
    m_frmeKitapOzellikleri->setVisible(t == listeler::TumKitaplar);
    m_toolIsaretle->setVisible(t == listeler::TumKitaplar);
    aramaYerleriniAyarla();
    if (!formHazir) return;
    // Emptying the sort combo first means the new query asks for no sort field from the previous
    // type's columns.
    m_alanDoluyor = true;
    m_cmbAlan->clear();
    m_alanDoluyor = false;
    SQLyap();
    btnGoster_Click();
    cmbAlanDoldur();
    cmbAlanSec(0);
    m_ek5->setVisible(core::kullaniciYetki[8] || core::yoneticiMi);
    m_sepet->setVisible(listeler::sepetliListe(t));
    if (t == listeler::IsbnListesi) {
        m_optOlcut[1]->setChecked(true);
        optOlcut_Click();
    }
}

// Offers the headers of visible columns and skips those isaretliKolon picks out, so a combo
// position need not equal a column number.
void frmKitapLst::cmbAlanDoldur() {
    m_alanDoluyor = true;
    m_cmbAlan->clear();
    const auto* model = m_adoAra.model();
    for (int c = 0; c < model->columnCount(); ++c) {
        if (m_gridListe->isColumnHidden(c) || isaretliKolon(c)) continue;
        m_cmbAlan->addItem(model->headerData(c, Qt::Horizontal).toString());
    }
    m_alanDoluyor = false;
}

// An out-of-range position, such as any position on an empty combo, changes nothing and starts no
// list.
void frmKitapLst::cmbAlanSec(int sira) {
    if (sira < 0 || sira >= m_cmbAlan->count()) return;
    m_cmbAlan->setCurrentIndex(sira);
    btnGoster_Click();
}

void frmKitapLst::optOlcut_Click() {
    SQLyap();
    gridDuzenle();
    btnGoster_Click();
}

// An empty bound becomes 0, and the text is then replaced by the number sinirDegeri gives for it.
void frmKitapLst::txtSinir_LostFocus() {
    if (m_txtSinir->text().isEmpty()) m_txtSinir->setText(QStringLiteral("0"));
    m_txtSinir->setText(QString::number(listeler::sinirDegeri(m_txtSinir->text())));
}

// The caption offers a new filter when no class or every class is ticked, and a change otherwise.
// With 3 of 5 ticked it shows the change caption; with 0 or 5 ticked, or an empty list, it shows
// the plain one.
void frmKitapLst::sinifDugmesiBasligi() {
    int isaretli = 0;
    for (int i = 0; i < m_lstSinif->count(); ++i)
        if (m_lstSinif->item(i)->checkState() == Qt::Checked) ++isaretli;
    m_chkSinifSec->setText(isaretli == 0 || isaretli == m_lstSinif->count() ? QStringLiteral("Filtrele [F3]")
                                                                            : QStringLiteral("Filtreyi Değiştir [F3]"));
}

void frmKitapLst::chkSinifSec_Click() {
    m_frame6->setVisible(m_chkSinifSec->isChecked());
    sinifDugmesiBasligi();
}

void frmKitapLst::kapatmaEylemi() {
    // The class list closes; a close never opens it.
    if (m_chkSinifSec->isVisible() && m_chkSinifSec->isChecked()) m_chkSinifSec->setChecked(false);
}

// Ticks or unticks every class with formHazir cleared, so the item changes start no list. The
// caption is then set once and one automatic list follows.
void frmKitapLst::toolIsaret_ButtonClick(const QString& anahtar) {
    formHazir = false;
    const Qt::CheckState durum = anahtar == QLatin1String("tumu") ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < m_lstSinif->count(); ++i)
        m_lstSinif->item(i)->setCheckState(durum);
    formHazir = true;
    sinifDugmesiBasligi();
    otoListele();
}

// Works only for the all-books list and not while the frame bar runs. The update is built from the
// current criteria, with the third argument true for the tumu key, and the list is drawn again
// afterwards.
void frmKitapLst::toolIsaretle_ButtonClick(const QString& anahtar) {
    if (m_frameBar->calisiyor() || listeTipi() != listeler::TumKitaplar) return;
    const listeler::Sorgu s = listeler::updateCmd(kriter(), true, anahtar == QLatin1String("tumu"));
    core::sqlAc(s.sql, true, s.parametreler);
    btnGoster_Click();
}

// A close is refused while the frame bar runs. Otherwise the grid is detached from its recordset
// before the recordset closes, and the controls are rebuilt so the next show loads afresh. The
// main window is shown again if it exists.
void frmKitapLst::closeEvent(QCloseEvent* olay) {
    if (m_frameBar->calisiyor()) {
        olay->ignore();
        return;
    }
    olay->accept();
    m_frameBar->setDurdurBayragi(false);
    // The next opening starts from the first state; the grid lets its rows go.
    m_adoAra.model()->setRecordset(nullptr);
    m_adoAra.close();
    arayuzKur();
    if (QWidget* ana = core::Pencereler::varsa(QStringLiteral("frmMain"))) ana->show();
}

bool frmKitapLst::eventFilter(QObject* nesne, QEvent* olay) {
    // When platform::acilirPencereninTusu accepts the event, the filter returns false at once and
    // does no key or focus handling on it.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        if (Form_KeyDown(tus->key(), tus->modifiers())) {
            // G, having toggled the grouped print, is still typed into the control it came to; like every key the
            // window acted on, it goes no further, so that no parent's filter toggles the box again.
            if (tus->key() == Qt::Key_G) nesne->event(olay);
            olay->accept();
            return true;
        }
    }
    // On focus loss the read bound is normalised. The class list closes when focus moves from it
    // or its box to another widget in this window, other than the list, the box or the hide
    // button. Focus leaving the window keeps it open.
    if (olay->type() == QEvent::FocusOut && m_picForm) {
        QWidget* yeni = QApplication::focusWidget();
        if (nesne == m_txtSinir) {
            txtSinir_LostFocus();
        } else if (nesne == m_lstSinif || nesne == m_chkSinifSec) {
            if (yeni != m_lstSinif && yeni != m_chkSinifSec && yeni != m_btnGizle && yeni && isAncestorOf(yeni))
                kapatmaEylemi();
        }
    }
    return QWidget::eventFilter(nesne, olay);
}
