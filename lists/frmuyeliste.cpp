// The member lists window: its controls, opening, listing, list kinds, filters and closing.
#include "lists/frmuyeliste.h"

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
#include "platform/ui/ui.h"
#include "widgets/framebar.h"
#include "widgets/zamansecici.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using listeler::UyeListeTuru;

// Settings section under which the list grid's column widths are stored by column caption, in
// twips; the header's resize handler writes to it.
const QString frmUyeliste::genislikBolumu = QStringLiteral("UyeGridWith");

namespace {

// Converts twips to pixels at 15 twips per pixel, rounding to the nearest pixel: 15000 gives
// 15007/15 = 1000, and 22 gives 29/15 = 1 while 23 gives 30/15 = 2.
constexpr int twip(int t) {
    return (t + 7) / 15;
}

// Registry key under the program root that holds the "Auto List" value, read when the form loads
// and written when the auto-list box is clicked.
QString otoListeAnahtari() {
    return core::regKok + QStringLiteral("\\Settings");
}

// Builds a named combo filled with the given entries; with a non-empty list Qt selects the first
// entry, so callers that want nothing selected set index -1 afterwards.
QComboBox* secimKutusu(const QString& ad, const QStringList& ogeler, QWidget* ebeveyn) {
    auto* k = new QComboBox(ebeveyn);
    k->setObjectName(ad);
    k->addItems(ogeler);
    return k;
}

QLabel* etiket(const QString& metin, QWidget* ebeveyn) {
    return new QLabel(metin, ebeveyn);
}

// Builds an empty named list; the loaders add checkable items to it later.
QListWidget* tikListesi(const QString& ad, QWidget* ebeveyn) {
    auto* l = new QListWidget(ebeveyn);
    l->setObjectName(ad);
    return l;
}

// Builds a toolbar with two actions keyed "tumu" and "kaldir"; triggering either calls islem with
// that key, so one handler serves both "tick all" and "untick all".
QToolBar* tikCubugu(QWidget* ebeveyn, const QString& ad, const QString& tumu, const QString& kaldir,
                    const std::function<void(const QString&)>& islem) {
    QToolBar* cubuk = core::KayitPenceresi::cubukYap(ebeveyn, ad);
    for (const auto& [anahtar, baslik] : {std::pair{QStringLiteral("tumu"), tumu}, std::pair{QStringLiteral("kaldir"), kaldir}}) {
        QAction* a = core::KayitPenceresi::eylemEkle(cubuk, anahtar, baslik);
        // A plain QString copy of the key for the lambda to capture by value, so each action keeps
        // its own key.
        const QString k = anahtar;
        QObject::connect(a, &QAction::triggered, cubuk, [islem, k] { islem(k); });
    }
    return cubuk;
}

// Each setCheckState emits itemChanged, so callers turn listing off first to avoid one listing per
// item.
void tikle(QListWidget* liste, Qt::CheckState durum) {
    for (int i = 0; i < liste->count(); ++i)
        liste->item(i)->setCheckState(durum);
}

} // namespace

// Window setup; the frame bar must exist before arayuzKur, which hands it the list grid.
frmUyeliste::frmUyeliste(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmUyeliste"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Üye Listeleri"));
    // The outer layout must be a QVBoxLayout: arayuzKur casts layout() to one to add the rebuilt
    // panel.
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    m_frameBar = new widgets::frameBar(this);
    arayuzKur();
    // Fixed at 1000 x 680 pixels.
    setFixedSize(twip(15000), twip(10200));
}

frmUyeliste::~frmUyeliste() = default;

// Builds every control of the window on a fresh panel; it runs from the constructor and again from
// closeEvent, so each opening starts from the same controls and the same defaults.
void frmUyeliste::arayuzKur() {
    // The previous panel is hidden and deleted later rather than at once, since this can run from
    // inside its own close handling.
    if (m_picForm) {
        m_picForm->hide();
        m_picForm->deleteLater();
    }
    // Clearing m_yuklendi makes the next showEvent run formYukle again; clearing listeIzni keeps
    // signals raised while building from starting a listing.
    m_yuklendi = false;
    listeIzni = false;
    m_picForm = new QWidget(this);
    QWidget* p = m_picForm;
    p->setObjectName(QStringLiteral("picForm"));
    static_cast<QVBoxLayout*>(layout())->addWidget(p);
    auto* ana = new QVBoxLayout(p);
    ana->setContentsMargins(6, 0, 6, 6);
    ana->setSpacing(4);

    // The commands.
    using K = core::KayitPenceresi;
    m_toolform = K::cubukYap(p, QStringLiteral("toolform"));
    m_uyekunye = K::eylemEkle(m_toolform, QStringLiteral("uyekunye"), QStringLiteral("Üye İ&ncele [Ctrl+N]"));
    m_yazdir = K::eylemEkle(m_toolform, QStringLiteral("yazdir"), QStringLiteral("Yazdır [Ctrl+P]  "));
    auto* menu = new QMenu(m_toolform);
    menu->setObjectName(QStringLiteral("yazdirMenusu"));
    m_grupla = menu->addAction(QStringLiteral("Sınıfa Göre Gruplandır"));
    m_grupla->setObjectName(QStringLiteral("grupla"));
    m_yazdir->setMenu(menu);
    if (auto* dugme = qobject_cast<QToolButton*>(m_toolform->widgetForAction(m_yazdir)))
        dugme->setPopupMode(QToolButton::MenuButtonPopup);
    m_excel = K::eylemEkle(m_toolform, QStringLiteral("excel"), QStringLiteral("Excel' e Gönder [F7]"));
    m_ek1 = K::eylemEkle(m_toolform, QStringLiteral("Ek1"), QStringLiteral("Üye &Kartı(Ek-1)"));
    m_sepet = K::eylemEkle(m_toolform, QStringLiteral("sepet"), QStringLiteral("Sepete Ekle/Çıkar"));
    m_sms = K::eylemEkle(m_toolform, QStringLiteral("sms"), QStringLiteral("SMS Gönder[F10]"));
    m_sms->setVisible(false);
    m_kapat = K::eylemEkle(m_toolform, QStringLiteral("kapat"), QStringLiteral("Kapat[ESC]"));
    // Every action reaches toolform_ButtonClick with its object name as the key, so an action's
    // name decides what it does.
    for (QAction* eylem : {m_uyekunye, m_yazdir, m_grupla, m_excel, m_ek1, m_sepet, m_kapat}) {
        const QString anahtar = eylem->objectName();
        connect(eylem, &QAction::triggered, this, [this, anahtar] { toolform_ButtonClick(anahtar); });
    }
    ana->addWidget(m_toolform);
    // The hidden strip's only action still lists through btnGoster_Click.
    m_toolList = K::cubukYap(p, QStringLiteral("toolList"));
    connect(K::eylemEkle(m_toolList, QStringLiteral("listele"), QStringLiteral("Listele      ")), &QAction::triggered,
            this, [this] { btnGoster_Click(); });
    m_toolList->hide();

    auto* ust = new QHBoxLayout;
    ana->addLayout(ust);

    // The search criteria and the status combos.
    m_frame2 = new QGroupBox(QStringLiteral("Arama Kriterleri"), p);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    auto* kg = new QGridLayout(m_frame2);
    kg->setVerticalSpacing(3);
    m_cmbListtip = secimKutusu(QStringLiteral("cmbListtip"), listeler::uyeListeTurleri(), m_frame2);
    // No kind is selected until formYukle sets one; while the index is -1, listeTuru returns -1
    // and both listing and kind switching return early.
    m_cmbListtip->setCurrentIndex(-1);
    m_txtAra = new QLineEdit(m_frame2);
    m_txtAra->setObjectName(QStringLiteral("txtAra"));
    // Tag holds the search value the query uses: the cleaned text from txtAra_Change or, for
    // barcodes, the value set in btnGoster_Click.
    m_txtAra->setProperty("Tag", QString());
    m_cmbYer = secimKutusu(QStringLiteral("cmbYer"), {}, m_frame2);
    m_cmbOlcut = secimKutusu(QStringLiteral("cmbOlcut"),
                             {QStringLiteral("Arama ifadesi ile başlayan"), QStringLiteral("İçinde arama İfadesi geçen"),
                              QStringLiteral("Arama İfadesi ile eşleşen")},
                             m_frame2);
    m_cmbAlan = secimKutusu(QStringLiteral("cmbAlan"), {}, m_frame2);
    auto* yonler = new QButtonGroup(m_frame2);
    // Two radios in one button group, id 0 ascending and id 1 descending; kriter sets azalan
    // whenever the first one is not checked.
    for (int i = 0; i < 2; ++i) {
        m_optOlcut[i] = new QRadioButton(m_frame2);
        m_optOlcut[i]->setObjectName(QStringLiteral("optOlcut(%1)").arg(i));
        m_optOlcut[i]->setIcon(style()->standardIcon(i == 0 ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
        m_optOlcut[i]->setToolTip(i == 0 ? QStringLiteral("Artan Sıralama") : QStringLiteral("Azalan Sıralama"));
        yonler->addButton(m_optOlcut[i], i);
        connect(m_optOlcut[i], &QRadioButton::clicked, this, [this] { optOlcut_Click(); });
    }
    m_optOlcut[0]->setChecked(true);
    m_btnGoster = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Listele [F5]"), m_frame2);
    m_btnGoster->setObjectName(QStringLiteral("btnGoster"));
    m_btnGoster->setDefault(true);
    m_chkotoList = new QCheckBox(QStringLiteral("Otomatik Listele"), m_frame2);
    m_chkotoList->setObjectName(QStringLiteral("chkotoList"));
    // Entry 0 of each status combo means no restriction; kriter passes the raw indexes on.
    const QString tum = QStringLiteral("Tüm Üyeler");
    m_cmbVip = secimKutusu(QStringLiteral("cmbVip"), {tum, QStringLiteral("VIP Üyeler"), QStringLiteral("Normal Üyeler")}, m_frame2);
    m_cmbUyeDurum = secimKutusu(QStringLiteral("cmbUyeDurum"),
                                {tum, QStringLiteral("Üyeliği Açık Olanlar"), QStringLiteral("Üyeliği Kapalı Olanlar")}, m_frame2);
    m_cmbBloke = secimKutusu(QStringLiteral("cmbBloke"),
                             {tum, QStringLiteral("Üyeliği Bloke Olanlar"), QStringLiteral("Üyeliği Bloke Olmayanlar")}, m_frame2);
    m_cmbCinsiyet = secimKutusu(QStringLiteral("cmbCinsiyet"), {tum, QStringLiteral("Erkek Üyeler"), QStringLiteral("Bayan Üyeler")}, m_frame2);
    // Archive entries 0 and 1 restrict the class query in sinifListeYukle; entry 2 adds no archive
    // condition.
    m_cmbArsiv = secimKutusu(QStringLiteral("cmbArsiv"),
                             {QStringLiteral("Aktif Kayıtlar"), QStringLiteral("Sadece Arşivdeki Kayıtlar"), QStringLiteral("Tüm Kayıtlar")},
                             m_frame2);
    kg->addWidget(etiket(QStringLiteral("Liste Türü"), m_frame2), 0, 0);
    kg->addWidget(m_cmbListtip, 0, 1, 1, 3);
    kg->addWidget(etiket(QStringLiteral("Arama İfadesi"), m_frame2), 1, 0);
    kg->addWidget(m_txtAra, 1, 1, 1, 3);
    kg->addWidget(etiket(QStringLiteral("Aranacak Yer"), m_frame2), 2, 0);
    kg->addWidget(m_cmbYer, 2, 1, 1, 3);
    kg->addWidget(etiket(QStringLiteral("Arama Ölçütü"), m_frame2), 3, 0);
    kg->addWidget(m_cmbOlcut, 3, 1, 1, 3);
    kg->addWidget(etiket(QStringLiteral("Sırala"), m_frame2), 4, 0);
    kg->addWidget(m_cmbAlan, 4, 1);
    kg->addWidget(m_optOlcut[0], 4, 2);
    kg->addWidget(m_optOlcut[1], 4, 3);
    kg->addWidget(etiket(QStringLiteral("VIP Durumu:"), m_frame2), 0, 4);
    kg->addWidget(m_cmbVip, 0, 5);
    kg->addWidget(etiket(QStringLiteral("Üyelik Durumu:"), m_frame2), 1, 4);
    kg->addWidget(m_cmbUyeDurum, 1, 5);
    kg->addWidget(etiket(QStringLiteral("Bloke Durumu:"), m_frame2), 2, 4);
    kg->addWidget(m_cmbBloke, 2, 5);
    kg->addWidget(etiket(QStringLiteral("Cinsiyet"), m_frame2), 3, 4);
    kg->addWidget(m_cmbCinsiyet, 3, 5);
    kg->addWidget(etiket(QStringLiteral("Arşiv Durumu"), m_frame2), 4, 4);
    kg->addWidget(m_cmbArsiv, 4, 5);
    kg->addWidget(m_chkotoList, 5, 1, 1, 3);
    kg->addWidget(m_btnGoster, 5, 5);
    kg->setColumnStretch(1, 3);
    kg->setColumnStretch(5, 2);
    ust->addWidget(m_frame2, 3, Qt::AlignTop);

    // The criterion strip and the period of the readers' lists.
    auto* sag = new QVBoxLayout;
    sag->setSpacing(2);
    ust->addLayout(sag, 2);
    m_pictureOlcut = new QWidget(p);
    m_pictureOlcut->setObjectName(QStringLiteral("pictureOlcut"));
    auto* ol = new QHBoxLayout(m_pictureOlcut);
    ol->setContentsMargins(0, 0, 0, 0);
    m_cmbListOlcut = secimKutusu(QStringLiteral("cmbListOlcut"),
                                 {QStringLiteral("Kitap Sayısına Göre"), QStringLiteral("Sayfa Sayısına Göre")}, m_pictureOlcut);
    // No measure is selected at first; kriter then passes -1 as olcu.
    m_cmbListOlcut->setCurrentIndex(-1);
    m_chkSinifSec = new QCheckBox(QStringLiteral("Kitap Türü Filtrele [F3]"), m_pictureOlcut);
    m_chkSinifSec->setObjectName(QStringLiteral("chkSinifSec"));
    m_chkSinifSec->setStyleSheet(QStringLiteral("background-color: rgb(255,0,0);"));
    ol->addWidget(etiket(QStringLiteral("Ölçüt"), m_pictureOlcut));
    ol->addWidget(m_cmbListOlcut, 1);
    ol->addWidget(m_chkSinifSec);
    // The strip is shown only for the EnFazlaOkuyanlar kind, by cmbListtip_Click.
    m_pictureOlcut->hide();
    sag->addWidget(m_pictureOlcut);

    m_zaman = new widgets::ZamanSecici(p, widgets::ZamanSecici::altiTur(), true);
    // The working period is given as a function, so the settings are read each time the picker
    // asks for it.
    m_zaman->setCalismaDonemi([] { return qMakePair(core::Ayarlar::chkDtDonem(10), core::Ayarlar::chkDtDonem(11)); });
    m_zaman->setOtoListe(m_chkotoList);
    // Each change of the period recomputes ilkTarih and sonTarih, which kriter reads.
    connect(m_zaman, &widgets::ZamanSecici::ayarlandi, this, [this] { frame4Etiketi(); });
    connect(m_zaman, &widgets::ZamanSecici::listele, this, [this] {
        // The picker's own listing request is obeyed only while listing is allowed.
        if (listeIzni) btnGoster_Click();
    });
    m_frame3 = new QGroupBox(QStringLiteral("Ölçüt Belirleme"), p);
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    auto* zg = new QGridLayout(m_frame3);
    zg->setContentsMargins(6, 2, 6, 2);
    zg->setVerticalSpacing(2);
    zg->addWidget(etiket(QStringLiteral("Göster"), m_frame3), 0, 0);
    zg->addWidget(m_zaman->cmbsinirtur(), 0, 1, 1, 3);
    zg->addWidget(m_zaman->alt(), 1, 1);
    zg->addWidget(m_zaman->ay_yil(), 1, 1);
    zg->addWidget(m_zaman->ust(), 1, 2);
    zg->addWidget(m_zaman->tektrh(), 1, 3);
    for (QDateEdit* tarih : {m_zaman->alt(), m_zaman->ust(), m_zaman->ay_yil()})
        tarih->setMinimumWidth(twip(1650));
    m_frame3->hide();
    m_frame4 = new QGroupBox(QStringLiteral("Zaman Aralığı"), p);
    m_frame4->setObjectName(QStringLiteral("Frame4"));
    // Tag receives the period text built in frame4Etiketi.
    m_frame4->setProperty("Tag", QString());
    auto* za = new QVBoxLayout(m_frame4);
    za->setSpacing(0);
    za->setContentsMargins(6, 2, 6, 2);
    za->addWidget(m_zaman->Label2());
    za->addWidget(m_zaman->Label3());
    m_frame4->hide();
    sag->addWidget(m_frame3);
    sag->addWidget(m_frame4);
    sag->addStretch(1);

    // The grids and the class list beside them.
    auto* orta = new QHBoxLayout;
    auto* gridKutusu = new QVBoxLayout;
    gridKutusu->setSpacing(0);
    auto baslikEtiketi = [p](const QString& ad) {
        auto* l = new platform::IzgaraBasligi(p);
        l->setObjectName(ad);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Raised);
        return l;
    };
    auto izgara = [p](const QString& ad) {
        auto* g = new QTableView(p);
        g->setObjectName(ad);
        // The grids are read-only with one whole row selected; ordering comes from the query (sort
        // combo, direction radios, header clicks), not from the view.
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setSortingEnabled(false);
        g->verticalHeader()->setDefaultSectionSize(20);
        // 300 twips gives a 20 pixel row header.
        g->verticalHeader()->setFixedWidth(twip(300));
        // The original grid's 8-point face, so the default widths hold their texts.
        QFont yazi(QStringLiteral("Liberation Sans"));
        yazi.setPointSizeF(8);
        g->setFont(yazi);
        g->horizontalHeader()->setFont(yazi);
        return g;
    };
    m_gridBasligi = baslikEtiketi(QStringLiteral("gridBasligi"));
    gridKutusu->addWidget(m_gridBasligi);
    m_gridListe = izgara(QStringLiteral("gridListe"));
    // The list grid shows m_adoAra's rows; the selection handler below keeps that recordset's
    // position in step with the current row.
    m_gridListe->setModel(m_adoAra.model());
    m_gridListe->horizontalHeader()->setSectionsClickable(true);
    m_gridListe->setProperty("Tag", QString());
    m_gridListe->setProperty("Caption", QString());
    gridKutusu->addWidget(m_gridListe);
    m_kitapBasligi = baslikEtiketi(QStringLiteral("gridKitapBasligi"));
    gridKutusu->addWidget(m_kitapBasligi);
    // The book grid is bound to m_adoKitap and shown only for the KitapOkuyanlar kind.
    m_gridKitap = izgara(QStringLiteral("gridKitap"));
    m_gridKitap->setModel(m_adoKitap.model());
    m_gridKitap->setProperty("Caption", QString());
    gridKutusu->addWidget(m_gridKitap, 1);
    m_kitapBasligi->hide();
    m_gridKitap->hide();
    gridKutusu->addStretch(0);
    orta->addLayout(gridKutusu, 1);

    // The caption depends on the class setting; formYukle sets it again at each opening.
    m_frame1 = new QGroupBox(core::grupSinifEtiketi(core::Ayarlar::chkSinif()) + QStringLiteral(" Seç "), p);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto* sg = new QVBoxLayout(m_frame1);
    m_lstSinif = tikListesi(QStringLiteral("lstSinif"), m_frame1);
    sg->addWidget(m_lstSinif, 1);
    m_toolIsaret = tikCubugu(m_frame1, QStringLiteral("toolIsaret"), QStringLiteral("Tümünü İşaretle[F8]"),
                             QStringLiteral("Tümünü Kaldır[F9]    "), [this](const QString& k) { toolIsaret_ButtonClick(k); });
    m_toolIsaret->setOrientation(Qt::Vertical);
    sg->addWidget(m_toolIsaret);
    // 3000 twips gives 200 pixels.
    m_frame1->setFixedWidth(twip(3000));
    auto* sagKolon = new QVBoxLayout;
    sagKolon->addWidget(m_frame1);
    sagKolon->addStretch(1);
    orta->addLayout(sagKolon);
    ana->addLayout(orta, 1);

    // The book-type panel opens over the class list.
    m_frameOlcut = new QGroupBox(QStringLiteral("Kitap Türü"), p);
    m_frameOlcut->setObjectName(QStringLiteral("frameOlcut"));
    m_frameOlcut->setAutoFillBackground(true);
    auto* tg = new QVBoxLayout(m_frameOlcut);
    m_btnGizle = new QPushButton(QStringLiteral("X"), m_frameOlcut);
    m_btnGizle->setObjectName(QStringLiteral("btnGizle"));
    // 400 twips gives 27 pixels.
    m_btnGizle->setFixedWidth(twip(400));
    tg->addWidget(m_btnGizle, 0, Qt::AlignRight);
    m_lstKitapTur = tikListesi(QStringLiteral("lstKitapTur"), m_frameOlcut);
    tg->addWidget(m_lstKitapTur, 1);
    m_toolKitapTurIsaret = tikCubugu(m_frameOlcut, QStringLiteral("toolKitapTurIsaret"), QStringLiteral("Tümünü İşaretle[F11]"),
                                     QStringLiteral("Tümünü Kaldır[F12]"),
                                     [this](const QString& k) { toolKitapTurIsaret_ButtonClick(k); });
    m_toolKitapTurIsaret->setOrientation(Qt::Vertical);
    tg->addWidget(m_toolKitapTurIsaret);
    m_frameOlcut->hide();

    auto* alt = new QHBoxLayout;
    m_lblbilgi = new QLabel(p);
    m_lblbilgi->setObjectName(QStringLiteral("lblbilgi"));
    m_lblFiltreBilgi = new QLabel(p);
    m_lblFiltreBilgi->setObjectName(QStringLiteral("lblFiltreBilgi"));
    // A click on this label is caught in eventFilter and shows its whole text in a message.
    m_lblFiltreBilgi->setToolTip(QStringLiteral("Tümünü Görmek için tıklayınız"));
    m_lblFiltreBilgi->setStyleSheet(QStringLiteral("color: #c00000;"));
    alt->addWidget(m_lblbilgi);
    alt->addWidget(m_lblFiltreBilgi, 1);
    ana->addLayout(alt);

    // The frame bar works on the list grid and stays hidden; while it runs (calisiyor), listing,
    // ticking and closing are refused.
    m_frameBar->setListe(m_gridListe);
    m_frameBar->hide();

    // Events.
    connect(m_cmbListtip, &QComboBox::currentIndexChanged, this, [this] { cmbListtip_Click(); });
    connect(m_btnGoster, &QPushButton::clicked, this, [this] { btnGoster_Click(); });
    connect(m_txtAra, &QLineEdit::textChanged, this, [this] { txtAra_Change(); });
    // activated fires only for user choices, so formYukle can reset these combos without starting
    // a listing.
    for (QComboBox* k : {m_cmbVip, m_cmbUyeDurum, m_cmbBloke, m_cmbCinsiyet, m_cmbListOlcut, m_cmbOlcut})
        connect(k, &QComboBox::activated, this, [this] {
            if (listeIzni) otoListele();
        });
    connect(m_cmbArsiv, &QComboBox::activated, this, [this] {
        if (listeIzni) otoListele();
        // The class list is reloaded so its classes follow the new archive choice.
        sinifListeYukle();
    });
    connect(m_cmbAlan, &QComboBox::activated, this, [this] {
        // A new sort entry lists at once, whether or not auto-list is ticked.
        if (listeIzni) btnGoster_Click();
    });
    connect(m_cmbYer, &QComboBox::activated, this, [this] { cmbYer_Click(); });
    // Every tick change lists when auto-listing is on, so code that changes ticks turns listeIzni
    // off first.
    connect(m_lstSinif, &QListWidget::itemChanged, this, [this] {
        if (listeIzni) otoListele();
    });
    connect(m_chkotoList, &QCheckBox::clicked, this, [this] {
        // Saved as 1 or 0 for the current user and read back by formYukle.
        core::regSayiYaz(core::Hive::CurrentUser, otoListeAnahtari(), QStringLiteral("Auto List"),
                         m_chkotoList->isChecked() ? 1 : 0);
    });
    connect(m_chkSinifSec, &QCheckBox::toggled, this, [this] { chkSinifSec_Click(); });
    connect(m_btnGizle, &QPushButton::clicked, this, [this] { btnGizle_Click(); });
    // Filtered here so a click on the label is seen in eventFilter.
    m_lblFiltreBilgi->installEventFilter(this);

    auto* baslik = m_gridListe->horizontalHeader();
    connect(baslik, &QHeaderView::sectionClicked, this, [this](int kolon) { gridListe_HeadClick(kolon); });
    connect(baslik, &QHeaderView::sectionResized, this, [this](int kolon, int, int yeni) {
        // Resizes made while m_yerlesiyor is set are not saved; only the remaining resizes are.
        if (m_yerlesiyor) return;
        const QString ad = m_adoAra.model()->headerData(kolon, Qt::Horizontal).toString();
        // Stored in twips under the column's caption: a column resized to 80 pixels stores 1200.
        if (!ad.isEmpty()) core::genislikYaz(genislikBolumu, ad, yeni * 15);
    });
    connect(m_gridListe, &QTableView::doubleClicked, this, [this] { gridListe_DblClick(); });
    connect(m_gridListe->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& simdiki, const QModelIndex& onceki) {
                auto rs = m_adoAra.recordsetPtr();
                // Recordset positions are 1-based, so grid row 0 is position 1; rows beyond the
                // record count leave the position unchanged.
                if (rs && rs->isOpen() && simdiki.isValid() && simdiki.row() < rs->recordCount())
                    rs->setAbsolutePosition(simdiki.row() + 1);
                // In the readers' list, moving to another member reloads that member's books.
                if (simdiki.isValid() && simdiki != onceki && listeTuru() == listeler::KitapOkuyanlar) uyeKitapYukle();
            });
    // Repaints the grid at once after each click.
    connect(m_gridListe, &QTableView::clicked, m_gridListe->viewport(), qOverload<>(&QWidget::update));

    // The window sees every key before its controls.
    installEventFilter(this);
    // Covers the window and each of its child widgets present at this point; widgets created later
    // get no filter from here.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// The first show after each build loads the data; every show places the book-type panel again,
// since the geometry is only final now.
void frmUyeliste::showEvent(QShowEvent* olay) {
    QWidget::showEvent(olay);
    if (!m_yuklendi) {
        m_yuklendi = true;
        formYukle();
    }
    frameOlcutYerlestir();
}

void frmUyeliste::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    frameOlcutYerlestir();
}

// Does nothing until both frames exist, since resize events can arrive before arayuzKur has built
// them.
void frmUyeliste::frameOlcutYerlestir() {
    if (!m_frameOlcut || !m_frame1) return;
    // frame1's top-left corner is mapped into the panel's coordinates, the overlay's parent, so
    // the overlay covers frame1 exactly; raise keeps it above.
    m_frameOlcut->setGeometry(QRect(m_frame1->mapTo(m_picForm, QPoint(0, 0)), m_frame1->size()));
    m_frameOlcut->raise();
}

// Fills and resets the controls for an opening. Listing stays off while they are set, so each
// programmatic change stays quiet; then one full cmbListtip_Click lists once.
void frmUyeliste::formYukle() {
    listeIzni = false;
    setWindowTitle(QStringLiteral("Tarvex Rorovuvav") + QStringLiteral("[Üye Listeleri]"));
    // The pickers start at the working period, the period at its range entry, ay_yil at today.
    m_zaman->setHazir(false);
    m_frame1->setTitle(core::grupSinifEtiketi(core::Ayarlar::chkSinif()) + QStringLiteral(" Seç "));
    // Set to active records before listeYukle, so the class list is loaded for active members.
    m_cmbArsiv->setCurrentIndex(0);
    listeYukle();
    m_zaman->baslat();
    for (QComboBox* k : {m_cmbOlcut, m_cmbCinsiyet, m_cmbVip, m_cmbUyeDurum, m_cmbBloke})
        k->setCurrentIndex(0);
    olcutYukle();
    // The kind comes from ListNo, clamped to the valid range: with n kinds a ListNo of n or more
    // selects kind n-1, and a negative one selects 0.
    m_cmbListtip->setCurrentIndex(qBound(0, ListNo, listeler::uyeListeTurSayisi - 1));
    listeIzni = true;
    // Printing and Excel export need user right 8 or administrator rights.
    const bool yazdirabilir = core::kullaniciYetki[8] || core::yoneticiMi;
    m_yazdir->setVisible(yazdirabilir);
    m_excel->setVisible(yazdirabilir);
    m_ek1->setVisible(yazdirabilir || core::yoneticiMi);
    m_sms->setVisible(false);
    // Any non-zero stored value ticks auto-list.
    m_chkotoList->setChecked(core::regSayiOku(core::Hive::CurrentUser, otoListeAnahtari(), QStringLiteral("Auto List")) != 0);
    m_zaman->setHazir(true);
    // Now runs fully because listing is allowed: it lays out the kind, lists once, and fills the
    // sort combo.
    cmbListtip_Click();
    cmbAlanDoldur();
    // Selecting the first sort entry with listing off; setCurrentIndex does not emit activated, so
    // no second listing follows.
    listeIzni = false;
    m_cmbAlan->setCurrentIndex(m_cmbAlan->count() > 0 ? 0 : -1);
    listeIzni = true;
}

// -1 when no kind is selected or the combo does not exist.
int frmUyeliste::listeTuru() const {
    return m_cmbListtip ? m_cmbListtip->currentIndex() : -1;
}

// Gathers every search, filter, period and sort setting from the controls into one criteria value
// for the query and filter builders.
listeler::UyeListeKriteri frmUyeliste::kriter() const {
    listeler::UyeListeKriteri k;
    k.tur = qMax(0, listeTuru());
    for (int i = 0; i < m_lstSinif->count(); ++i) {
        const QListWidgetItem* o = m_lstSinif->item(i);
        // Pairs each class's stored value (empty for members without a class) with its tick, not
        // its display text.
        k.siniflar.push_back({o->data(Qt::UserRole), o->checkState() == Qt::Checked});
    }
    for (int i = 0; i < m_lstKitapTur->count(); ++i) {
        const QListWidgetItem* o = m_lstKitapTur->item(i);
        k.kitapTurleri.push_back({o->text(), o->checkState() == Qt::Checked});
    }
    // A period applies only when a period kind is chosen and it is not the "all records" choice.
    k.donemVar = m_zaman->cmbsinirtur()->currentIndex() >= 0 && !m_zaman->tumKayitlar();
    k.baslangic = ilkTarih.date();
    k.bitis = sonTarih;
    k.olcu = m_cmbListOlcut->currentIndex();
    k.siralamaSirasi = m_cmbAlan->currentIndex();
    const QVector<int> gorunen = gorunenKolonlar();
    // Sort entries were filled from the visible columns in order, so entry i names visible column
    // i: entry 2 sorts by the field of the third visible column; an out-of-range entry leaves the
    // sort field unset.
    if (k.siralamaSirasi >= 0 && k.siralamaSirasi < gorunen.size()) k.siralamaAlani = alanAdi(gorunen.at(k.siralamaSirasi));
    k.azalan = !m_optOlcut[0]->isChecked();
    k.aramaMetni = m_txtAra->text();
    k.aramaEtiketi = m_txtAra->property("Tag").toString();
    // Unselected combos (-1) become 0, the first search place and the first match mode.
    k.aramaYeri = qMax(0, m_cmbYer->currentIndex());
    k.aramaOlcutu = qMax(0, m_cmbOlcut->currentIndex());
    k.vip = m_cmbVip->currentIndex();
    k.uyeDurum = m_cmbUyeDurum->currentIndex();
    k.bloke = m_cmbBloke->currentIndex();
    k.cinsiyet = m_cmbCinsiyet->currentIndex();
    k.arsiv = m_cmbArsiv->currentIndex();
    return k;
}

// Sets the period combo and makes the picker apply that kind.
void frmUyeliste::zamanAyarla(int tur) {
    m_zaman->cmbsinirtur()->setCurrentIndex(tur);
    m_zaman->zamanAyarla(tur);
}

void frmUyeliste::frame4Etiketi() {
    // The period of the readers' list; "today" carries the time of day, as its picker does.
    const bool bugun = m_zaman->secilenTur() == widgets::DonemTuru::Bugun;
    ilkTarih = bugun ? platform::Clock::now() : QDateTime(m_zaman->baslangic(), QTime(0, 0));
    sonTarih = bugun ? ilkTarih.date() : m_zaman->bitis();
    const auto rs = m_adoAra.recordsetPtr();
    // The label includes the row count of the current listing, 0 when no recordset is open.
    const int satir = rs && rs->isOpen() ? rs->recordCount() : 0;
    m_frame4->setProperty("Tag", listeler::donemEtiketi(m_zaman->tumKayitlar(), ilkTarih, sonTarih, satir));
}

// Fills the search places; entry 2 is the member number that btnGoster_Click's barcode handling
// checks for.
void frmUyeliste::olcutYukle() {
    m_cmbYer->clear();
    m_cmbYer->addItems({QStringLiteral("Üye Adına Göre Ara "), QStringLiteral("Üye Soyadına Göre Ara "),
                        QStringLiteral("Üye Numarasına Göre ve "),
                        QStringLiteral("Üye ") +
                            (core::Ayarlar::chkSinif() ? QStringLiteral("Sınıfına ") : QStringLiteral("Grubuna")) +
                            QStringLiteral(" Göre Ara ")});
    m_cmbYer->setCurrentIndex(0);
}

// Reloads the class tick list from the distinct classes of live members, limited by the archive
// combo, with every class ticked.
void frmUyeliste::sinifListeYukle() {
    // Live members without a class are given "Kayit Yok" first.
    core::sqlAc(QStringLiteral("update uye set sinif='Kayit Yok' where silindi=false and isnull(sinif)"), true);
    QString sql = QStringLiteral("select distinct(sinif)  from uye where silindi=false ");
    // The classes follow the archive entry as the rows do.
    if (m_cmbArsiv->currentIndex() == 0) sql += QStringLiteral(" and arsiv=false");
    else if (m_cmbArsiv->currentIndex() == 1) sql += QStringLiteral("and arsiv=true");
    // Listing is turned off while items are added and ticked, so their itemChanged signals do not
    // list; the earlier state comes back at the end.
    const bool eski = listeIzni;
    listeIzni = false;
    m_lstSinif->clear();
    core::AdoVeri adoUye;
    try {
        core::adoBaglan(adoUye, sql);
        db::Recordset& rs = adoUye.recordset();
        bool bosVar = false;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QString sinif = rs.value(0).toString();
            // Empty classes (null or '' both read as empty) are shown once, with the "no class"
            // text, but store the empty value for the query.
            if (sinif.isEmpty()) {
                if (bosVar) continue;
                bosVar = true;
            }
            auto* o = new QListWidgetItem(sinif.isEmpty() ? listeler::sinifYokMetni() : sinif, m_lstSinif);
            o->setData(Qt::UserRole, sinif);
            o->setFlags(o->flags() | Qt::ItemIsUserCheckable);
            o->setCheckState(Qt::Checked);
        }
    } catch (const db::DbError&) {
        // No classes to choose: no class condition applies.
    }
    if (m_lstSinif->count() > 0) m_lstSinif->setCurrentRow(0);
    listeIzni = eski;
}

// Reloads the class list and then the book-type list: the distinct non-empty types of live books,
// all ticked.
void frmUyeliste::listeYukle() {
    sinifListeYukle();
    const bool eski = listeIzni;
    listeIzni = false;
    m_lstKitapTur->clear();
    core::sqlAc(QStringLiteral("select distinct(turu)  from kitap where silindi=false and turu<>''"), false);
    try {
        // The query's rows come through the shared recordset, and that connection is closed after
        // reading.
        db::Recordset& rs = core::ortakRs1();
        if (rs.isOpen())
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                auto* o = new QListWidgetItem(rs.value(0).toString(), m_lstKitapTur);
                o->setFlags(o->flags() | Qt::ItemIsUserCheckable);
                o->setCheckState(Qt::Checked);
            }
    } catch (const db::DbError&) {
    }
    core::baglantiKapat(1);
    if (m_lstKitapTur->count() > 0) m_lstKitapTur->setCurrentRow(0);
    listeIzni = eski;
}

// Lists only when auto-list is ticked; most callers also check listeIzni first.
void frmUyeliste::otoListele() {
    if (m_chkotoList->isChecked()) btnGoster_Click();
}

// Cleans the search text with sqlTemizle before it is used.
void frmUyeliste::txtAra_Change() {
    const QString temiz = core::sqlTemizle(m_txtAra->text());
    if (temiz != m_txtAra->text()) {
        m_txtAra->setText(temiz); // runs this handler again with the clean text
        return;
    }
    // The second pass, with clean text, stores it as the search value and may list.
    m_txtAra->setProperty("Tag", temiz);
    if (listeIzni) otoListele();
}

// Runs the query once more for the new search place, then lists.
void frmUyeliste::cmbYer_Click() {
    if (!listeIzni) return;
    sqlBaglan();
    btnGoster_Click();
}

// Runs the member query for the current criteria into m_adoAra, lays out the grid columns and
// shows the row count.
void frmUyeliste::sqlBaglan() {
    const listeler::Sorgu s = listeler::uyeListeSorgusu(kriter(), false);
    try {
        core::adoBaglan(m_adoAra, s.sql, s.parametreler);
    } catch (const db::DbError&) {
        // The grid stays empty with a count of 0; the window stays usable.
        m_adoAra.model()->setRecordset(nullptr);
        core::hataGoster(QStringLiteral("UyeListe00"));
    }
    // The most-readers kind also shows which book types its filter uses.
    if (listeTuru() == listeler::EnFazlaOkuyanlar) turFiltreBilgisiYaz();
    gridDuzenle();
    const auto rs = m_adoAra.recordsetPtr();
    const int sayi = rs && rs->isOpen() ? rs->recordCount() : 0;
    m_lblbilgi->setText(QStringLiteral("Toplam ") + QString::number(sayi) + QStringLiteral(" Adet Kayıt Listelendi"));
}

// Lists with the current criteria: it runs the query, applies the class and search filter to the
// rows, and refreshes count, caption and the readers' book grid.
void frmUyeliste::btnGoster_Click() {
    // Nothing happens while the frame bar runs, before the UI exists, or with no kind selected.
    if (m_frameBar->calisiyor() || !m_picForm) return;
    const int tur = listeTuru();
    if (tur < 0) return;
    // A member number read by the barcode reader: the plain number becomes the search value.
    if (core::Ayarlar::chkBarkodUye() && m_cmbYer->currentIndex() == 2 && !m_txtAra->text().trimmed().isEmpty()) {
        // Listing is turned off so the setText below does not auto-list through txtAra_Change; it
        // is turned on again right after.
        listeIzni = false;
        const listeler::UyeBarkodNumarasi n = listeler::uyeBarkodundanNumara(m_txtAra->text());
        m_txtAra->setText(n.metin);
        m_txtAra->setProperty("Tag", n.etiket);
    }
    listeIzni = true;
    // The old filter is cleared before the query runs again.
    if (auto rs = m_adoAra.recordsetPtr(); rs && rs->isOpen()) rs->setFilter(QString());
    sqlBaglan();
    const listeler::UyeListeKriteri k = kriter();
    const QString S = listeler::uyeFiltre(k);
    const bool arama = listeler::aramaVar(k);
    if (arama || !S.isEmpty()) {
        const QString T = listeler::uyeFiltreMetni(k);
        // The search filter and the class filter are joined with "and" when both apply; otherwise
        // the non-empty one is used alone.
        const QString suzgec = arama ? (S.isEmpty() ? T : T + QStringLiteral(" and ") + S) : S;
        if (auto rs = m_adoAra.recordsetPtr(); rs && rs->isOpen()) {
            try {
                rs->setFilter(suzgec);
            } catch (const db::DbError&) {
                // A filter that fails is dropped, so all the queried rows are shown.
                rs->setFilter(QString());
            }
            m_adoAra.model()->refresh();
        }
        gridDuzenle();
    }
    if (arama || !S.isEmpty()) {
        // Keeps the caret at the end of the search text so typing can go on.
        m_txtAra->setFocus();
        m_txtAra->setCursorPosition(m_txtAra->text().size());
    }
    const auto rs = m_adoAra.recordsetPtr();
    // Counted again after filtering, so the label shows the filtered rows.
    const int sayi = rs && rs->isOpen() ? rs->recordCount() : 0;
    m_lblbilgi->setText(QStringLiteral("Toplam ") + QString::number(sayi) + QStringLiteral(" Adet Kayıt Listelendi"));
    satiraGit(0);
    if (tur == listeler::KitapOkuyanlar) uyeKitapYukle();
    // The caption depends on the kind, the gender entry and the archive entry.
    const QString baslik = listeler::uyeGridBasligi(tur, m_cmbCinsiyet->currentIndex(), m_cmbArsiv->currentIndex());
    m_gridListe->setProperty("Caption", baslik);
    m_gridBasligi->setText(baslik);
}

// Lays out the window for the selected kind, then lists it and refills the sort combo.
void frmUyeliste::cmbListtip_Click() {
    const int k = listeTuru();
    if (k < 0) return;
    const bool okuyan = k == listeler::KitapOkuyanlar;
    // The class list is 201 pixels tall for the readers' list, 377 pixels otherwise.
    m_frame1->setFixedHeight(twip(okuyan ? 3015 : 5655));
    const bool olcut = k == listeler::EnFazlaOkuyanlar;
    m_pictureOlcut->setVisible(olcut);
    m_lblFiltreBilgi->clear();
    if (!olcut) {
        m_frameOlcut->hide();
        // Unticking the filter box also runs chkSinifSec_Click through toggled, which hides the
        // panel and resets the button.
        m_chkSinifSec->setChecked(false);
    }
    // During formYukle only the layout above runs; the rest waits for the full call made once
    // listing is allowed.
    if (!listeIzni) return;
    m_cmbAlan->clear();
    // A period kind is chosen when none is selected yet.
    if (m_zaman->cmbsinirtur()->currentIndex() < 0) zamanAyarla(4);
    const bool donemli = okuyan || olcut;
    m_frame3->setVisible(donemli);
    m_frame4->setVisible(donemli);
    // The list grid is 193 pixels tall for the readers' list, leaving room for the book grid, and
    // 369 pixels otherwise.
    m_gridListe->setFixedHeight(twip(okuyan ? 2895 : 5535));
    m_kitapBasligi->setVisible(okuyan);
    m_gridKitap->setVisible(okuyan);
    // The basket action appears only for TumUyeler and BorcluUyeler.
    m_sepet->setVisible(k == listeler::TumUyeler || k == listeler::BorcluUyeler);
    // One listing lays the grid out for the kind (without a sort entry the rows are in number order), and the sort
    // list takes the captions of its visible columns, the number first: the same order without a second query.
    listeIzni = true;
    btnGoster_Click();
    cmbAlanDoldur();
    frameOlcutYerlestir();
}

// Fills the sort combo with the captions of the visible columns in order, so entry i matches
// visible column i, as kriter expects, and selects the first entry.
void frmUyeliste::cmbAlanDoldur() {
    const bool eski = listeIzni;
    listeIzni = false;
    m_cmbAlan->clear();
    for (int c : gorunenKolonlar())
        m_cmbAlan->addItem(m_adoAra.model()->headerData(c, Qt::Horizontal).toString());
    m_cmbAlan->setCurrentIndex(m_cmbAlan->count() > 0 ? 0 : -1);
    listeIzni = eski;
}

// A new sort direction runs the query again and lists.
void frmUyeliste::optOlcut_Click() {
    sqlBaglan();
    btnGoster_Click();
}

// Shows or hides the book-type panel with the box, and marks the box green when a book-type filter
// applies and red when none does.
void frmUyeliste::chkSinifSec_Click() {
    const bool acik = m_chkSinifSec->isChecked();
    m_frameOlcut->setVisible(acik);
    if (acik) frameOlcutYerlestir();
    // The button's look follows the ticks at the moment of the click.
    const bool filtreli = !listeler::turSql(kriter()).sql.isEmpty();
    m_chkSinifSec->setText(filtreli ? QStringLiteral("Filtreyi Değiştir [F3]") : QStringLiteral("Kitap Türü Filtrele [F3]"));
    m_chkSinifSec->setStyleSheet(filtreli ? QStringLiteral("background-color: rgb(0,255,0);")
                                          : QStringLiteral("background-color: rgb(255,0,0);"));
}

void frmUyeliste::btnGizle_Click() {
    // The box's own visibility: in the kinds without the criterion strip it still flips and shows the panel.
    if (!m_chkSinifSec->isHidden()) m_chkSinifSec->setChecked(!m_chkSinifSec->isChecked());
    else m_frameOlcut->hide();
}

// Shows the book-type filter text; the label is cleared when the kind changes.
void frmUyeliste::turFiltreBilgisiYaz() {
    m_lblFiltreBilgi->setText(listeler::turFiltreBilgisi(kriter()));
}

// Ticks or unticks every class and lists once: with 30 classes, that is one listing rather than
// one per item.
void frmUyeliste::toolIsaret_ButtonClick(const QString& anahtar) {
    if (m_frameBar->calisiyor()) return;
    listeIzni = false;
    tikle(m_lstSinif, anahtar == QLatin1String("tumu") ? Qt::Checked : Qt::Unchecked);
    listeIzni = true;
    btnGoster_Click();
}

// The same for the book types.
void frmUyeliste::toolKitapTurIsaret_ButtonClick(const QString& anahtar) {
    if (m_frameBar->calisiyor()) return;
    listeIzni = false;
    tikle(m_lstKitapTur, anahtar == QLatin1String("tumu") ? Qt::Checked : Qt::Unchecked);
    listeIzni = true;
    btnGoster_Click();
}

// Closing is refused while the frame bar runs. Otherwise the grids drop their rows, the UI is
// rebuilt for the next opening, and the main window is shown if it exists.
void frmUyeliste::closeEvent(QCloseEvent* olay) {
    if (m_frameBar->calisiyor()) {
        olay->ignore();
        return;
    }
    olay->accept();
    m_frameBar->setDurdurBayragi(false);
    // The next opening starts from the first state; the grids let their rows go.
    m_adoAra.model()->setRecordset(nullptr);
    m_adoAra.close();
    m_adoKitap.model()->setRecordset(nullptr);
    m_adoKitap.close();
    arayuzKur();
    if (QWidget* ana = core::Pencereler::varsa(QStringLiteral("frmMain"))) ana->show();
}

// Keys for a popup pass on unhandled; other key presses go to Form_KeyDown, which consumes them by
// returning true; a mouse release on the filter label shows its text.
bool frmUyeliste::eventFilter(QObject* nesne, QEvent* olay) {
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        if (Form_KeyDown(tus->key(), tus->modifiers())) return true;
    }
    if (olay->type() == QEvent::MouseButtonRelease && nesne == m_lblFiltreBilgi && m_lblFiltreBilgi) {
        platform::Ui::message(QStringLiteral("Filtre Bilgisi"), m_lblFiltreBilgi->text(), platform::Ui::Ok,
                              platform::Ui::Icon::Information);
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}
