/*
 * Builds the transaction report window and runs its listings. The controls feed an
 * IslemSorgusuGirdisi, raporlar::islemSorgusu turns it into SQL with parameters, and a fresh data
 * control bound to that query replaces adoAra only once it opens. gridDuzenle then names, shows
 * and sizes columns 1 onward from the column table for the current list type, and the sort box is
 * filled from the visible headers. The preview reads the listed rows through kayitKumesi, so data
 * controls that are replaced while a report still holds their rows are kept in m_oncekiler. While
 * the frameBar reports an export running, listing, sorting, toolbar commands and closing all
 * return early.
 */
#include "reports/frmraporlar.h"

#include "core/ayarlar.h"
#include "core/kayitpenceresi.h"
#include "core/kolonsigdirma.h"
#include "core/kullanicilar.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/ui/izgarabasligi.h"
#include "reports/islemsorgusu.h"
#include "widgets/enabledrm.h"
#include "widgets/excelyaz.h"
#include "widgets/framebar.h"
#include "widgets/zamansecici.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Converts twips to pixels at 15 twips per pixel, rounded to the nearest: 495 gives 502 / 15 = 33,
// and 16800 gives 16807 / 15 = 1120.
constexpr int twip(int t) {
    return (t + 7) / 15;
}

// The entry data of a user in lstUser: the stored name and user name, for the display name.
constexpr int adiRolu = Qt::UserRole;
constexpr int kullaniciAdiRolu = Qt::UserRole + 1;

} // namespace

// m_adoAra starts as an empty data control, so the grid and every method that dereferences
// m_adoAra have an object before the first listing.
frmRaporlar::frmRaporlar(QWidget* parent) : QWidget(parent), m_adoAra(std::make_unique<core::AdoVeri>()) {
    setObjectName(QStringLiteral("frmRaporlar"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("İşlem Raporları"));

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 0, 6, 6);
    ana->setSpacing(4);

    // The commands.
    m_toolform = core::KayitPenceresi::cubukYap(this, QStringLiteral("toolform"));
    m_yazdir = core::KayitPenceresi::eylemEkle(m_toolform, QStringLiteral("yazdir"), QStringLiteral("Yazdır [Ctrl+P]"));
    m_yazdir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_excel = core::KayitPenceresi::eylemEkle(m_toolform, QStringLiteral("excel"), QStringLiteral("Excel' e Gönder [F7]"));
    m_excel->setShortcut(QKeySequence(Qt::Key_F7));
    QAction* kapat = core::KayitPenceresi::eylemEkle(m_toolform, QStringLiteral("kapat"), QStringLiteral("Kapat[ESC]"));
    kapat->setShortcut(QKeySequence(Qt::Key_Escape));
    // Each action passes its own object name as the key, so the keys tested in
    // toolform_ButtonClick must match the names given to eylemEkle.
    for (QAction* eylem : {m_yazdir, m_excel, kapat}) {
        const QString anahtar = eylem->objectName();
        connect(eylem, &QAction::triggered, this, [this, anahtar] { toolform_ButtonClick(anahtar); });
    }
    ana->addWidget(m_toolform);

    // "Listeleme Ölçütleri": list type, period, period caption, sort and the list button.
    auto* ust = new QHBoxLayout;
    m_frame1 = new QGroupBox(QStringLiteral("Listeleme Ölçütleri"), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto* olcut = new QGridLayout(m_frame1);
    auto* lblAranan = new QLabel(QStringLiteral("Aranan Kayıtlar"), m_frame1);
    m_cmbListtip = new QComboBox(m_frame1);
    m_cmbListtip->setObjectName(QStringLiteral("cmbListtip"));
    m_cmbListtip->addItems({QStringLiteral("Ödünç Verilen Kitaplar"), QStringLiteral("Geri Alınan Kitaplar")});
    olcut->addWidget(lblAranan, 0, 0);
    olcut->addWidget(m_cmbListtip, 0, 1, 1, 3);

    m_zaman = new widgets::ZamanSecici(this, widgets::ZamanSecici::altiTur(QStringLiteral("Tüm Kayıtlar")), true);
    // The lambda reads the working period from the settings each time it is called, not once here.
    m_zaman->setCalismaDonemi([] { return qMakePair(core::Ayarlar::chkDtDonem(10), core::Ayarlar::chkDtDonem(11)); });
    auto* tarih = new QGroupBox(QStringLiteral("Tarih "), m_frame1);
    tarih->setObjectName(QStringLiteral("Frame3"));
    auto* tarihDuzeni = new QGridLayout(tarih);
    tarihDuzeni->addWidget(new QLabel(QStringLiteral("Göster"), tarih), 0, 0);
    tarihDuzeni->addWidget(m_zaman->cmbsinirtur(), 0, 1, 1, 3);
    tarihDuzeni->addWidget(m_zaman->alt(), 1, 1);
    tarihDuzeni->addWidget(m_zaman->ay_yil(), 1, 1); // on the spot of alt; only one of them is shown at a time
    tarihDuzeni->addWidget(m_zaman->ust(), 1, 2);
    tarihDuzeni->addWidget(m_zaman->tektrh(), 1, 3);
    olcut->addWidget(tarih, 1, 0, 1, 4);

    auto* aralik = new QGroupBox(QStringLiteral("Zaman Aralığı"), m_frame1);
    aralik->setObjectName(QStringLiteral("Frame4"));
    auto* aralikDuzeni = new QVBoxLayout(aralik);
    for (QLabel* etiket : {m_zaman->Label2(), m_zaman->Label3()}) {
        etiket->setWordWrap(true);
        aralikDuzeni->addWidget(etiket);
    }
    olcut->addWidget(aralik, 2, 0, 1, 4);

    m_cmbAlan = new QComboBox(m_frame1);
    m_cmbAlan->setObjectName(QStringLiteral("cmbAlan"));
    m_artan = new QRadioButton(m_frame1);
    m_artan->setObjectName(QStringLiteral("optOlcut(0)"));
    m_artan->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    m_artan->setToolTip(QStringLiteral("Artan Sıralama"));
    m_artan->setChecked(true);
    m_azalan = new QRadioButton(m_frame1);
    m_azalan->setObjectName(QStringLiteral("optOlcut(1)"));
    m_azalan->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    m_azalan->setToolTip(QStringLiteral("Azalan Sıralama"));
    auto* yonler = new QButtonGroup(this);
    yonler->addButton(m_artan);
    yonler->addButton(m_azalan);
    olcut->addWidget(new QLabel(QStringLiteral("Sırala"), m_frame1), 3, 0);
    olcut->addWidget(m_cmbAlan, 3, 1);
    olcut->addWidget(m_artan, 3, 2);
    olcut->addWidget(m_azalan, 3, 3);
    m_btnListele = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Listele[F5]"), m_frame1);
    m_btnListele->setObjectName(QStringLiteral("btnListele"));
    m_btnListele->setMinimumHeight(twip(495));
    olcut->addWidget(m_btnListele, 4, 0, 1, 4);
    olcut->setColumnStretch(1, 1);
    ust->addWidget(m_frame1, 3);

    // "Kullanıcılar".
    m_frame2 = new QGroupBox(QStringLiteral("Kullanıcılar"), this);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    auto* kullanicilar = new QVBoxLayout(m_frame2);
    m_tumKullanicilar = new QRadioButton(QStringLiteral("Tüm Kullanıcıların İşlemlerini Göster"), m_frame2);
    m_tumKullanicilar->setObjectName(QStringLiteral("optuser(0)"));
    m_tumKullanicilar->setChecked(true);
    m_secilenKullanicilar = new QRadioButton(QStringLiteral("Seçilen Kullanıcıların İşlemlerini Göster"), m_frame2);
    m_secilenKullanicilar->setObjectName(QStringLiteral("optuser(1)"));
    auto* kimler = new QButtonGroup(this);
    kimler->addButton(m_tumKullanicilar);
    kimler->addButton(m_secilenKullanicilar);
    auto* aciklama = new QLabel(QStringLiteral("Kayıtlarını Görmek İstediğiniz kullanıcıları Listeden Seçiniz"), m_frame2);
    aciklama->setWordWrap(true);
    m_lstUser = new QListWidget(m_frame2);
    m_lstUser->setObjectName(QStringLiteral("lstUser"));
    kullanicilar->addWidget(m_tumKullanicilar);
    kullanicilar->addWidget(m_secilenKullanicilar);
    kullanicilar->addWidget(aciklama);
    kullanicilar->addWidget(m_lstUser, 1);
    ust->addWidget(m_frame2, 2);
    ana->addLayout(ust);

    // The list.
    m_gridBasligi = new platform::IzgaraBasligi(QStringLiteral("Kitap Listesi"), this);
    m_gridBasligi->setAlignment(Qt::AlignCenter);
    m_gridBasligi->setFrameShape(QFrame::Panel);
    m_gridBasligi->setFrameShadow(QFrame::Raised);
    ana->addWidget(m_gridBasligi);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("gridKitaplar"));
    m_grid->setProperty("Caption", QStringLiteral("Kitap Listesi"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->verticalHeader()->setFixedWidth(twip(300));
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->setModel(m_adoAra->model());
    ana->addWidget(m_grid, 1);
    m_lblBilgi = new QLabel(QStringLiteral("Kayıt Sayısı:"), this);
    m_lblBilgi->setObjectName(QStringLiteral("lblBilgi"));
    ana->addWidget(m_lblBilgi);

    m_frameBar = new widgets::frameBar(this, {0, QStringLiteral("Durdur [ESC]"), false});
    m_frameBar->setListe(m_grid);

    // Keys: F1 help and F5 list; F7, Ctrl+P and Esc are the toolbar's.
    auto* yardim = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(yardim, &QShortcut::activated, this, [] { core::yardimAc(QStringLiteral("frmRaporlar")); });
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] { listele(); });

    connect(m_btnListele, &QPushButton::clicked, this, [this] { listele(); });
    // The list type lists on change only after formYukle has finished, so setting index 0 during
    // loading runs no query before the users and sort entries exist.
    connect(m_cmbListtip, &QComboBox::currentIndexChanged, this, [this] {
        if (m_formYuklendi) listele();
    });
    // activated fires only on a user's pick, so refilling the sort entries in siralamaDoldur or
    // renaming them in SQLyap runs no listing.
    connect(m_cmbAlan, &QComboBox::activated, this, [this] { listele(); });
    // clicked fires only on user action, so baslikTiklandi turning the direction with setChecked
    // does not list a second time.
    connect(m_artan, &QRadioButton::clicked, this, [this] { listele(); });
    connect(m_azalan, &QRadioButton::clicked, this, [this] { listele(); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { baslikTiklandi(c); });
    // Ticking or clicking any user switches to the selected-users mode; userLoad blocks these
    // signals while it fills the list.
    connect(m_lstUser, &QListWidget::itemChanged, this, [this] { m_secilenKullanicilar->setChecked(true); });
    connect(m_lstUser, &QListWidget::itemClicked, this, [this] { m_secilenKullanicilar->setChecked(true); });

    // The window is fixed at 1120 by 680 pixels.
    setFixedSize(twip(16800), twip(10200));
}

frmRaporlar::~frmRaporlar() = default;

void frmRaporlar::showEvent(QShowEvent* olay) {
    QWidget::showEvent(olay);
    // formYukle runs on the first show only; later shows keep the choices and the list.
    if (!m_yuklendi) {
        m_yuklendi = true;
        formYukle();
    }
}

void frmRaporlar::formYukle() {
    // While this is false, the list type change below does not list.
    m_formYuklendi = false;
    setWindowTitle(QStringLiteral("Tarvex Rorovuvav") + QStringLiteral("[İşlem Raporları]"));
    // The working period as the range, ay_yil today.
    m_zaman->baslat();
    m_cmbListtip->setCurrentIndex(0);
    userLoad();
    m_formYuklendi = true;
    // The first listing runs with an empty sort box, so no order is passed; it lays out the grid
    // whose visible headers siralamaDoldur reads next, and the second listing then sorts by the
    // first entry.
    listele();
    // The print and export actions are shown only to an administrator or to a user whose
    // permission flag at index 8 is set.
    const bool yazdirabilir = core::yoneticiMi || core::kullaniciYetki[8];
    m_yazdir->setVisible(yazdirabilir);
    m_excel->setVisible(yazdirabilir);
    siralamaDoldur();
    m_cmbAlan->setCurrentIndex(0);
    listele();
}

void frmRaporlar::zamanAyarla(int index) {
    m_zaman->zamanAyarla(index);
}

QDate frmRaporlar::ilkTarih() const {
    return m_zaman->baslangic();
}

QDate frmRaporlar::sonTarih() const {
    return m_zaman->bitis();
}

void frmRaporlar::userLoad() {
    // Filling the list is no click in it.
    const QSignalBlocker sus(m_lstUser);
    m_lstUser->clear();
    core::AdoVeri adoUser;
    try {
        core::adoBaglan(adoUser, QStringLiteral("select id,adi,username from tbuser where silindi=false"));
        db::Recordset& rs = adoUser.recordset();
        for (; !rs.eof(); rs.moveNext()) {
            const QString adi = rs.value(QStringLiteral("adi")).toString();
            const QString kullanici = rs.value(QStringLiteral("username")).toString();
            // The entry shows the trimmed name and user name as "name(username)", while the two
            // roles keep the stored, untrimmed values that filtreAdlari passes to core::gorunenAd.
            auto* satir = new QListWidgetItem(adi.trimmed() + u'(' + kullanici.trimmed() + u')', m_lstUser);
            satir->setData(adiRolu, adi);
            satir->setData(kullaniciAdiRolu, kullanici);
            satir->setFlags(satir->flags() | Qt::ItemIsUserCheckable);
            satir->setCheckState(Qt::Unchecked);
        }
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("Rpr03"));
    }
}

QStringList frmRaporlar::filtreAdlari() const {
    QStringList adlar;
    // No names are returned when all users are to be shown; the same empty list results when
    // selected users is chosen but none is ticked.
    if (!m_secilenKullanicilar->isChecked()) return adlar;
    for (int i = 0; i < m_lstUser->count(); ++i) {
        const QListWidgetItem* satir = m_lstUser->item(i);
        if (satir->checkState() == Qt::Checked)
            adlar << core::gorunenAd(satir->data(adiRolu).toString(), satir->data(kullaniciAdiRolu).toString());
    }
    return adlar;
}

void frmRaporlar::listele() {
    if (m_frameBar->calisiyor()) return;
    SQLyap();
}

void frmRaporlar::SQLyap() {
    if (m_frameBar->calisiyor()) return;
    raporlar::IslemSorgusuGirdisi g;
    // An empty list type box (index -1) counts as list type 0.
    g.listeTipi = std::max(0, m_cmbListtip->currentIndex());
    g.kullanicilar = filtreAdlari();
    g.tumKayitlar = m_zaman->tumKayitlar();
    g.ilk = ilkTarih();
    g.son = sonTarih();
    // Sort entry i names grid column i + 1, because column 0 is hidden: entry 0 sorts by column 1.
    // With no entry chosen, no order is set.
    if (m_cmbAlan->currentIndex() >= 0) g.siralama = raporlar::islemSiralamasi(m_cmbAlan->currentIndex() + 1, g.listeTipi);
    g.artan = m_artan->isChecked();
    const raporlar::IslemSorgusu sorgu = raporlar::islemSorgusu(g);
    // A new data control, put in place only when it lists: a failure keeps the list on show.
    auto yeni = std::make_unique<core::AdoVeri>();
    try {
        core::adoBaglan(*yeni, sorgu.sql, sorgu.parametreler);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("Rpr02"));
        return;
    }
    // After the swap, yeni holds the data control that was on show until now.
    std::swap(m_adoAra, yeni);
    m_grid->setModel(m_adoAra->model());
    // The data control, its grid model and the copy asked for here hold the rows; anyone more is a report.
    m_oncekiler.push_back(std::move(yeni));
    // For example, if a report on the preview still reads the earlier rows, that control counts 4
    // holders and stays; it is checked again at every later listing and dropped once the report
    // lets go.
    std::erase_if(m_oncekiler, [](const std::unique_ptr<core::AdoVeri>& a) { return a->recordsetPtr().use_count() <= 3; });
    m_lblBilgi->setText(raporlar::islemKayitSayisiYazisi(m_adoAra->recordset().recordCount()));
    gridDuzenle();
    // The sort entries of the date and user columns follow the list type's captions.
    if (m_cmbAlan->count() == raporlar::islemSutunSayisi)
        for (int c = 9; c <= 10; ++c)
            m_cmbAlan->setItemText(c - 1, raporlar::islemSutunBasligi(c, g.listeTipi));
}

void frmRaporlar::gridDuzenle() {
    const int listeTipi = std::max(0, m_cmbListtip->currentIndex());
    auto* model = m_adoAra->model();
    // Column 0 stays hidden. The loop stops at the table's last column or the model's, whichever
    // comes first, so a query with fewer columns leaves the rest as they are.
    if (model->columnCount() > 0) m_grid->setColumnHidden(0, true);
    for (int c = 1; c <= raporlar::islemSutunSayisi && c < model->columnCount(); ++c) {
        const raporlar::IslemSutunu& s = raporlar::islemSutunu(c);
        model->setHeader(QLatin1String(s.alan), raporlar::islemSutunBasligi(c, listeTipi));
        m_grid->setColumnHidden(c, false);
        // The table widths are in twips; kolonlariSigdir then adjusts them to the grid.
        m_grid->setColumnWidth(c, twip(s.genislik));
    }
    core::kolonlariSigdir(m_grid);
    m_grid->viewport()->update();
}

void frmRaporlar::siralamaDoldur() {
    m_cmbAlan->clear();
    auto* model = m_adoAra->model();
    // The visible headers from column 1 on are listed in column order, so an entry's index stays
    // its column minus one.
    for (int c = 1; c < model->columnCount(); ++c)
        if (!m_grid->isColumnHidden(c)) m_cmbAlan->addItem(model->headerData(c, Qt::Horizontal).toString());
    // With no visible column past the first, the entries come from the column table for the
    // current list type.
    if (m_cmbAlan->count() == 0)
        for (int c = 1; c <= raporlar::islemSutunSayisi; ++c)
            m_cmbAlan->addItem(raporlar::islemSutunBasligi(c, std::max(0, m_cmbListtip->currentIndex())));
}

void frmRaporlar::baslikTiklandi(int sutun) {
    // The click is ignored while exporting, for the hidden column 0, and for columns past the sort
    // entries.
    if (m_frameBar->calisiyor() || sutun < 1 || sutun > m_cmbAlan->count()) return;
    m_cmbAlan->setCurrentIndex(sutun - 1);
    // A second click on the same column turns the direction. m_sonBaslik starts at -1, so a first
    // click only picks the column: clicking column 3 twice sorts by it first in the current
    // direction, then in the other.
    if (sutun == m_sonBaslik) (m_artan->isChecked() ? m_azalan : m_artan)->setChecked(true);
    m_sonBaslik = sutun;
    listele();
}

void frmRaporlar::toolform_ButtonClick(const QString& anahtar) {
    if (m_frameBar->calisiyor()) return;
    // Printing goes through the preview with the kind "Raporlama", and the report reads its rows
    // through kayitKumesi.
    if (anahtar == QLatin1String("yazdir")) core::onizlemeIste(QStringLiteral("Raporlama"));
    else if (anahtar == QLatin1String("excel")) ExcelYaz();
    else if (anahtar == QLatin1String("kapat")) close();
}

void frmRaporlar::ExcelYaz() {
    if (m_frameBar->calisiyor()) return;
    widgets::ExcelDuzeni duzen = widgets::excelDuzeni(widgets::ExcelListesi::IslemRaporlari);
    duzen.baslik = m_grid->property("Caption").toString();
    const auto* model = m_adoAra->model();
    QStringList basliklar;
    QVector<int> sutunlar;
    // The export takes columns 1 onward with their current grid headers, up to the table's last
    // column or the model's.
    for (int c = 1; c <= raporlar::islemSutunSayisi && c < model->columnCount(); ++c) {
        basliklar << model->headerData(c, Qt::Horizontal).toString();
        sutunlar << c;
    }
    duzen.basliklariKoy(basliklar);
    // enableDrm is handed to the export as its callback for turning the controls off and on.
    widgets::ExcelYaz(duzen, widgets::ExcelKaynagi::model(model, sutunlar), m_frameBar,
                      [this](bool aktif) { enableDrm(aktif); });
}

void frmRaporlar::enableDrm(bool aktif) {
    // The grid, the toolbar and both criteria groups are switched together.
    widgets::enableDrm({m_grid, m_toolform, m_frame1, m_frame2}, aktif);
}

void frmRaporlar::closeEvent(QCloseEvent* olay) {
    // Closing is refused while the export runs; once closing is accepted, the main window is shown
    // if it exists.
    if (m_frameBar->calisiyor()) {
        olay->ignore();
        return;
    }
    olay->accept();
    if (QWidget* ana = core::Pencereler::varsa(QStringLiteral("frmMain"))) ana->show();
}

std::shared_ptr<db::Recordset> frmRaporlar::kayitKumesi(const QString& ad) {
    // Both names, matched without regard to case, give the shared rows of the current listing. A
    // report can keep these rows after the next listing, which is why m_oncekiler holds the old
    // controls. Any other name gives nullptr.
    if (ad.compare(QLatin1String("adoAra"), Qt::CaseInsensitive) == 0 ||
        ad.compare(QLatin1String("gridKitaplar"), Qt::CaseInsensitive) == 0)
        return m_adoAra->recordsetPtr();
    return nullptr;
}
