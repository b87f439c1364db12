/*
 * Builds and runs the member reading-history card. arayuzKur lays out the search criteria, the
 * period picker, the member labels and photo, and the read-only loan grid. formYukle runs once per
 * opening, from showEvent or from the first btnGoster_Click: it binds an empty list, applies the
 * user's rights, restores the auto-list flag and seeds the period. btnGoster_Click looks the
 * member up through UyeKunyesi, fills the labels and photo, and rebinds m_adoAra to that member's
 * loans; gridDuzenle then hides columns 0 to 3 and titles columns 4 to 10. While frameBar runs an
 * export, listing, the toolbar, the finder, the keys and closing all hold back.
 */
#include "members/frmkunyeuye.h"

#include "core/ayarlar.h"
#include "core/frmara.h"
#include "core/kalicilik.h"
#include "core/kayitpenceresi.h"
#include "core/kolonsigdirma.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/veritabani.h"
#include "members/uyefoto.h"
#include "members/uyekunyesi.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/db/recordsetmodel.h"
#include "platform/ui/izgarabasligi.h"
#include "platform/ui/ui.h"
#include "widgets/enabledrm.h"
#include "widgets/excelyaz.h"
#include "widgets/framebar.h"
#include "widgets/uyariseridi.h"
#include "widgets/zamansecici.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using platform::Ui;
using uyeler::UyeKunyesi;

namespace {

// Twips to pixels at 15 twips per pixel, truncating; for example 2600 becomes 173 and 1250 becomes
// 83.
int twip(int t) {
    return t / 15;
}

// One visible grid column: its header text and its width in twips.
struct Sutun {
    const char16_t* baslik;
    int genislik; // twips
};
// Grid columns 4 to 10.
const Sutun gorunenSutunlar[] = {{u"Barkod", 1500}, {u"Kitap Adı", 3000},  {u"Yazarı", 2000},     {u"Türü", 2000},
                                 {u"Sayfa", 500},   {u"Veriliş T.", 1250}, {u"Ödünç Veren", 2250}};
// Columns below this index stay hidden, and the seven entries of gorunenSutunlar map in order to
// columns 4 to 10, so entry i titles column 4 + i.
const int ilkGorunen = 4;

// The current-user key holding "Auto List"; the checkbox writes it and formYukle reads it back.
QString otoListeYolu() {
    return core::regKok + QStringLiteral("\\Settings");
}

// A boxed label for one member field, at least twip(2600) = 173 pixels wide.
QLabel* cerceveliEtiket(QWidget* ust, const QString& ad) {
    auto* l = new QLabel(ust);
    l->setObjectName(ad);
    l->setFrameShape(QFrame::Box);
    l->setMinimumWidth(twip(2600));
    return l;
}

} // namespace

// The widgets exist before the keys are caught; the opening steps wait for the first show or the
// first listing.
frmKunyeUye::frmKunyeUye(QWidget* parent) : TusPenceresi(parent) {
    setObjectName(QStringLiteral("frmKunyeUye"));
    setWindowTitle(QStringLiteral("Üye İnceleme"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    arayuzKur();
    tuslariYakala();
}

frmKunyeUye::~frmKunyeUye() = default;

void frmKunyeUye::arayuzKur() {
    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ana->addLayout(ust);

    // The search criteria.
    m_aramaKriterleri = new QGroupBox(QStringLiteral("Arama Kriterleri"), this);
    m_aramaKriterleri->setObjectName(QStringLiteral("Frame1"));
    auto* kriter = new QGridLayout(m_aramaKriterleri);
    kriter->addWidget(new QLabel(QStringLiteral("Üye Numarası"), m_aramaKriterleri), 0, 0);
    m_txtAra = new QLineEdit(m_aramaKriterleri);
    m_txtAra->setObjectName(QStringLiteral("txtAra"));
    kriter->addWidget(m_txtAra, 0, 1);
    // The bar's only button opens the finder whatever key it passes.
    m_cmdBarBul = cubukKur(m_aramaKriterleri, QStringLiteral("cmdBarBul(1)"), {{u"bul", u"Üye Bul[F3]"}},
                           [this](const QString&) { bulAc(); });
    kriter->addWidget(m_cmdBarBul, 0, 2);
    m_chkotoList = new QCheckBox(QStringLiteral("Otomatik Listele"), m_aramaKriterleri);
    m_chkotoList->setObjectName(QStringLiteral("chkotoList"));
    kriter->addWidget(m_chkotoList, 1, 0, 1, 2);
    auto* siralama = new QGroupBox(QStringLiteral("Sıralama Türü"), m_aramaKriterleri);
    auto* siralamaDuzen = new QHBoxLayout(siralama);
    m_cmbAlan = new QComboBox(siralama);
    m_cmbAlan->setObjectName(QStringLiteral("cmbAlan"));
    m_cmbAlan->setMinimumWidth(twip(1800));
    siralamaDuzen->addWidget(m_cmbAlan, 1);
    const char16_t* ipuclari[2] = {u"Artan Sıralama", u"Azalan Sıralama"};
    const char16_t* metinler[2] = {u"▲", u"▼"};
    // Button 0 is ascending and is checked by default; the listing sorts descending exactly when
    // button 0 is unchecked.
    for (int i = 0; i < 2; ++i) {
        m_optOlcut[i] = new QRadioButton(QString::fromUtf16(metinler[i]), siralama);
        m_optOlcut[i]->setObjectName(QStringLiteral("optOlcut(%1)").arg(i));
        m_optOlcut[i]->setToolTip(QString::fromUtf16(ipuclari[i]));
        siralamaDuzen->addWidget(m_optOlcut[i]);
    }
    m_optOlcut[0]->setChecked(true);
    kriter->addWidget(siralama, 2, 0, 1, 3);
    m_btnGoster = new QPushButton(QStringLiteral("Göster[F5]"), m_aramaKriterleri);
    m_btnGoster->setObjectName(QStringLiteral("btnGoster"));
    m_btnGoster->setDefault(true);
    kriter->addWidget(m_btnGoster, 1, 2);
    ust->addWidget(m_aramaKriterleri);

    // The period.
    auto* donem = new QVBoxLayout;
    // The picker owns the date boxes, the kind combo and the range labels, and this window places
    // only its row layout and two labels. Its working period comes from settings 10 and 11, and
    // its listele signal runs the same listing as the Show button.
    m_zaman = new widgets::ZamanSecici(this, widgets::ZamanSecici::altiTur());
    m_zaman->setCalismaDonemi([] { return qMakePair(core::Ayarlar::chkDtDonem(10), core::Ayarlar::chkDtDonem(11)); });
    m_zaman->setOtoListe(m_chkotoList);
    m_zamanCercevesi = new QGroupBox(QStringLiteral("Veriliş Tarihine Göre Zaman Belirle"), this);
    m_zamanCercevesi->setLayout(m_zaman->satirDuzeni());
    donem->addWidget(m_zamanCercevesi);
    auto* aralik = new QGroupBox(QStringLiteral("Zaman Aralığı"), this);
    auto* aralikDuzen = new QVBoxLayout(aralik);
    aralikDuzen->addWidget(m_zaman->Label2());
    aralikDuzen->addWidget(m_zaman->Label3());
    donem->addWidget(aralik);
    ust->addLayout(donem, 1);

    // The member.
    auto* bilgiler = new QGroupBox(QStringLiteral("Üye Bilgileri"), this);
    auto* bilgiDuzen = new QGridLayout(bilgiler);
    m_lblTC = cerceveliEtiket(bilgiler, QStringLiteral("lblTC"));
    m_lblNumara = cerceveliEtiket(bilgiler, QStringLiteral("lblNumara"));
    m_lblSinif = cerceveliEtiket(bilgiler, QStringLiteral("lblSinif"));
    m_lblAdi = cerceveliEtiket(bilgiler, QStringLiteral("lblAdi"));
    const QStringList basliklar = {QStringLiteral("TC Kimlik No"), QStringLiteral("Numarası"), QStringLiteral("Sınıfı"),
                                   QStringLiteral("Adı Soyadı")};
    const QList<QLabel*> etiketler = {m_lblTC, m_lblNumara, m_lblSinif, m_lblAdi};
    for (int i = 0; i < 4; ++i) {
        bilgiDuzen->addWidget(new QLabel(basliklar.at(i), bilgiler), i, 0);
        bilgiDuzen->addWidget(etiketler.at(i), i, 1);
    }
    auto* picture1 = new QFrame(bilgiler);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setFrameShape(QFrame::Box);
    picture1->setFixedSize(twip(1350), twip(1500));
    auto* lblFoto = new QLabel(QStringLiteral("Fotoğraf\nYok"), picture1);
    lblFoto->setObjectName(QStringLiteral("lblFoto"));
    lblFoto->setAlignment(Qt::AlignCenter);
    lblFoto->setGeometry(picture1->rect());
    lblFoto->setStyleSheet(QStringLiteral("color: #808080;"));
    m_imgFoto = new QLabel(picture1);
    m_imgFoto->setObjectName(QStringLiteral("imgFoto"));
    m_imgFoto->setScaledContents(true);
    m_imgFoto->setGeometry(picture1->rect());
    bilgiDuzen->addWidget(picture1, 0, 2, 4, 1);
    bilgiDuzen->setColumnStretch(1, 1);
    ana->addWidget(bilgiler);

    // The list.
    m_gridBaslik = new platform::IzgaraBasligi(QStringLiteral("Üye Künyesi"), this);
    m_gridBaslik->setAlignment(Qt::AlignCenter);
    m_gridBaslik->setFrameShape(QFrame::Panel);
    m_gridBaslik->setFrameShadow(QFrame::Raised);
    ana->addWidget(m_gridBaslik);
    m_gridListe = new QTableView(this);
    m_gridListe->setObjectName(QStringLiteral("gridListe"));
    m_gridListe->setProperty("Caption", QStringLiteral("Üye Künyesi"));
    // The grid shows m_adoAra's model directly, so each rebinding in bagla replaces its rows.
    // Editing is off and selection is one whole row.
    m_gridListe->setModel(m_adoAra.model());
    m_gridListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridListe->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridListe->verticalHeader()->setDefaultSectionSize(20);
    m_gridListe->horizontalHeader()->setSectionsClickable(true);
    // Header clicks pick the sort column; see baslikTiklandi.
    connect(m_gridListe->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmKunyeUye::baslikTiklandi);
    ana->addWidget(m_gridListe, 1);

    auto* alt = new QHBoxLayout;
    auto* bilgi = new QGroupBox(QStringLiteral("Bilgi"), this);
    auto* bilgiSatiri = new QHBoxLayout(bilgi);
    m_lblBilgi = new QLabel(bilgi);
    m_lblBilgi->setObjectName(QStringLiteral("lblBilgi"));
    m_lblBilgi->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
    bilgiSatiri->addWidget(m_lblBilgi);
    alt->addWidget(bilgi, 1);
    m_toolform =
        cubukKur(this, QStringLiteral("toolform"),
                 {{u"yazdir", u"Yazdır [Ctrl+P]"}, {u"excel", u"Excel' e Gönder [F7]"}, {u"kapat", u"Kapat[ESC]"}},
                 [this](const QString& anahtar) { toolform_ButtonClick(anahtar); });
    alt->addWidget(m_toolform);
    ana->addLayout(alt);

    m_tarVexErr = new widgets::uyariSeridi(this);
    ana->addWidget(m_tarVexErr);
    m_frameBar = new widgets::frameBar(this);
    // The bar is tied to the grid, and calisiyor() on it is the export-running test used
    // throughout.
    m_frameBar->setListe(m_gridListe);

    connect(m_btnGoster, &QPushButton::clicked, this, [this] { btnGoster_Click(); });
    connect(m_zaman, &widgets::ZamanSecici::listele, this, [this] { btnGoster_Click(); });
    // A change of sort column or direction relists only when auto list is on and the window is
    // ready (otomatikListe).
    connect(m_cmbAlan, qOverload<int>(&QComboBox::currentIndexChanged), this, &frmKunyeUye::otomatikListe);
    // Only button 0 is watched: the two buttons are exclusive, so any change of direction toggles
    // it.
    connect(m_optOlcut[0], &QRadioButton::toggled, this, &frmKunyeUye::otomatikListe);
    // clicked fires only on a user click, not on formYukle's setChecked, so restoring the flag
    // does not write it again.
    connect(m_chkotoList, &QCheckBox::clicked, this, [this](bool isaretli) {
        core::regSayiYaz(core::Hive::CurrentUser, otoListeYolu(), QStringLiteral("Auto List"), isaretli ? 1 : 0);
    });
    // 13455 and 9240 twips give a fixed 897 by 616 pixels.
    setFixedSize(twip(13455), twip(9240));
}

// ---- Opening and closing ----

void frmKunyeUye::showEvent(QShowEvent* olay) {
    TusPenceresi::showEvent(olay);
    // done clears m_yuklendi, so each new opening reruns the opening steps.
    if (!m_yuklendi) formYukle();
}

void frmKunyeUye::formYukle() {
    // Set first: formYukle ends with otomatikListe, which may call btnGoster_Click. With the flag
    // already true, that call does not reenter formYukle.
    m_yuklendi = true;
    setWindowTitle(QStringLiteral("Tarvex Rorovuvav") + QStringLiteral("[Üye İnceleme]"));
    // While m_hazir and the picker's ready flag are false, otomatikListe does nothing. Both are
    // back on before the period is seeded.
    m_hazir = false;
    m_zaman->setHazir(false);
    // The empty query gives the grid its columns and headers before any member is shown.
    bagla(UyeKunyesi::bosListeSorgusu(), {});
    gridDuzenle(true);
    m_hazir = true;
    m_zaman->setHazir(true);

    // Print and Excel are shown only to administrators or holders of right 8. tusIsle checks the
    // same visibility before Ctrl+P or F7 act.
    const bool yazdirabilir = core::yoneticiMi || core::kullaniciYetki[8];
    m_toolform->findChild<QAction*>(QStringLiteral("yazdir"))->setVisible(yazdirabilir);
    m_toolform->findChild<QAction*>(QStringLiteral("excel"))->setVisible(yazdirabilir);
    // The box is checked only when the stored value is exactly 1.
    m_chkotoList->setChecked(core::regSayiOku(core::Hive::CurrentUser, otoListeYolu(), QStringLiteral("Auto List")) ==
                             1);

    // The period is copied only when the card was opened from the member list and that window
    // exists; otherwise the picker starts its own default.
    QWidget* liste = frmName == u"frmUyeliste" ? core::Pencereler::varsa(QStringLiteral("frmUyeliste")) : nullptr;
    if (liste) {
        // The member lists' period.
        auto* lAlt = liste->findChild<QDateEdit*>(QStringLiteral("alt"));
        auto* lUst = liste->findChild<QDateEdit*>(QStringLiteral("ust"));
        auto* lTur = liste->findChild<QComboBox*>(QStringLiteral("cmbsinirtur"));
        {
            // The copies are the start of the entry applied below, not a change of the entry shown now.
            const QSignalBlocker b1(m_zaman->alt()), b2(m_zaman->ust());
            if (lAlt) m_zaman->alt()->setDate(lAlt->date());
            if (lUst) m_zaman->ust()->setDate(lUst->date());
        }
        // The copied kind is used only when its index is valid in this picker's combo.
        if (lTur && lTur->currentIndex() >= 0 && lTur->currentIndex() < m_zaman->cmbsinirtur()->count()) {
            m_zaman->cmbsinirtur()->setCurrentIndex(lTur->currentIndex());
            zamanAyarla(lTur->currentIndex());
        }
        // Whatever kind was copied, the picker ends on the range kind, with the month-year box set
        // to today.
        const int aralik = m_zaman->turSirasi(widgets::DonemTuru::Aralik);
        m_zaman->cmbsinirtur()->setCurrentIndex(aralik);
        zamanAyarla(aralik);
        m_zaman->ay_yil()->setDate(platform::Clock::today());
    } else {
        m_zaman->baslat();
    }

    // While signals are blocked, clearing and refilling trigger no listing. The first addItem
    // already makes index 0 current, so the setCurrentIndex(0) after unblocking emits nothing, and
    // the explicit otomatikListe is what lists.
    m_cmbAlan->blockSignals(true);
    m_cmbAlan->clear();
    for (const Sutun& s : gorunenSutunlar)
        m_cmbAlan->addItem(QString::fromUtf16(s.baslik));
    m_cmbAlan->blockSignals(false);
    m_cmbAlan->setCurrentIndex(0);
    otomatikListe();
}

void frmKunyeUye::done(int sonuc) {
    if (m_frameBar->calisiyor()) {
        // Closing during an export only asks it to stop.
        m_frameBar->durdur();
        return;
    }
    // The warning strip is cleared and m_yuklendi reset, so the next show runs formYukle again.
    m_tarVexErr->hatakapat();
    m_yuklendi = false;
    // The caller is read before closing. Only "frmMain" or "frmUyeliste" is shown again, and only
    // if that window exists.
    const QString donus = frmName;
    TusPenceresi::done(sonuc);
    if (donus == u"frmMain" || donus == u"frmUyeliste") {
        if (QWidget* w = core::Pencereler::pencere(donus)) w->show();
    }
}

// ---- Finding and listing ----

void frmKunyeUye::bagla(const QString& sql, const QVariantList& degerler) {
    // Every binding on this card is read-only.
    m_adoAra.setLockType(db::LockType::ReadOnly);
    core::adoBaglan(m_adoAra, sql, degerler);
}

// Redoes columns and, with basliklarla, the caption and count. Columns 0 to 3 are hidden. Each of
// columns 4 to 10 that exists gets its header by field name and its width from twips; for example
// "Kitap Adı" at 3000 twips is 200 pixels. kolonlariSigdir then adjusts the columns.
void frmKunyeUye::gridDuzenle(bool basliklarla) {
    db::RecordsetModel* model = m_adoAra.model();
    const int sutunSayisi = model->columnCount();
    for (int c = 0; c < sutunSayisi; ++c)
        m_gridListe->setColumnHidden(c, c < ilkGorunen);
    db::Recordset& rs = m_adoAra.recordset();
    // Stops early when the query has fewer than 11 columns; a column with no field keeps its
    // header but still gets its width.
    for (int i = 0; i < 7 && ilkGorunen + i < sutunSayisi; ++i) {
        const int alan = model->fieldIndexOfColumn(ilkGorunen + i);
        if (alan >= 0) model->setHeader(rs.field(alan).name, QString::fromUtf16(gorunenSutunlar[i].baslik));
        m_gridListe->setColumnWidth(ilkGorunen + i, twip(gorunenSutunlar[i].genislik));
    }
    core::kolonlariSigdir(m_gridListe);
    if (!basliklarla) return;
    // The caption takes the first row's "isim"; with no rows or a closed set it stays as it was.
    if (rs.isOpen() && rs.recordCount() > 0) {
        const QString baslik =
            QStringLiteral("Üye Künyesi: ") + rs.valueAt(0, rs.fieldIndex(QStringLiteral("isim"))).toString();
        m_gridBaslik->setText(baslik);
        m_gridListe->setProperty("Caption", baslik);
    }
    // Shows the row count, or 0 for a closed set, for example " 12 adet Kitap okundu".
    m_lblBilgi->setText(u' ' + QString::number(rs.isOpen() ? rs.recordCount() : 0) +
                        QStringLiteral(" adet Kitap okundu"));
}

void frmKunyeUye::btnGoster_Click() {
    if (m_frameBar->calisiyor()) return;
    // Callers may run this before the window has shown, so the opening steps run here too.
    if (!m_yuklendi) formYukle();
    m_tarVexErr->hatakapat();
    // With no number, only the warning strip changes.
    if (m_txtAra->text().isEmpty()) {
        m_tarVexErr->hataac(QStringLiteral("Üyenin Numarasını Giriniz"));
        return;
    }
    // With the barcode setting on, the box's text is replaced by the number barkoddanNumara
    // derives from it, and the lookup uses that.
    if (core::Ayarlar::chkBarkodUye()) m_txtAra->setText(UyeKunyesi::barkoddanNumara(m_txtAra->text()));

    std::optional<UyeKunyesi::Uye> uye;
    // A lookup error shows code UyeKunye01 and leaves the labels, grid and photo as they were.
    try {
        uye = UyeKunyesi::bul(m_txtAra->text());
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("UyeKunye01"));
        return;
    }
    // Not found: the labels are cleared and the grid is rebound to the empty list, with errors
    // ignored. gridDuzenle(false) redoes only the columns, so the caption and count are left as
    // they were.
    if (!uye) {
        Ui::message(QStringLiteral("Üye Bul"), QStringLiteral("Aradığınız Üye Bulunamadı"), Ui::Ok,
                    Ui::Icon::Information);
        labelyukle(true);
        try {
            bagla(UyeKunyesi::bosListeSorgusu(), {});
        } catch (const db::DbError&) {
        }
        gridDuzenle(false);
        return;
    }
    const QString baslik = QStringLiteral("Üye Künyesi: ") + uye->isim;
    m_gridBaslik->setText(baslik);
    m_gridListe->setProperty("Caption", baslik);
    // The id feeds the listing and the photo path; the k_ fields carry the member into the printed
    // report.
    m_uyeId = uye->id;
    k_numara = uye->numara;
    k_adi = uye->isim;
    k_sinif = uye->sinif;
    m_lblTC->setText(uye->tckimlik);
    m_lblNumara->setText(uye->numara);
    m_lblSinif->setText(uye->sinif);
    m_lblAdi->setText(uye->isim);

    // The sort column is cmbAlan's index, 0 to 6. A failed listing redoes the columns, shows
    // UyeKunye02 and leaves the previous photo in place.
    try {
        // The shown member's loans, by its id.
        bagla(UyeKunyesi::listeSorgusu(m_zaman->baslangic(), m_zaman->bitis(), m_zaman->tumKayitlar(),
                                       m_cmbAlan->currentIndex(), !m_optOlcut[0]->isChecked()),
              {m_uyeId});
    } catch (const db::DbError&) {
        gridDuzenle(false);
        core::hataGoster(QStringLiteral("UyeKunye02"));
        return;
    }
    gridDuzenle(true);

    // Cleared first, so a member without a readable photo shows the "Fotoğraf Yok" label beneath
    // instead of the last photo.
    m_imgFoto->clear();
    const QImage foto = uyeler::UyeFoto::resimOku(uyeler::UyeFoto::dosyaYolu(m_uyeId));
    if (!foto.isNull()) m_imgFoto->setPixmap(QPixmap::fromImage(foto));
}

void frmKunyeUye::labelyukle(bool temizle) {
    // With false the labels keep their text.
    if (temizle) {
        for (QLabel* l : {m_lblTC, m_lblNumara, m_lblSinif, m_lblAdi})
            l->clear();
    }
}

void frmKunyeUye::zamanAyarla(int tur) {
    m_zaman->zamanAyarla(tur);
}

void frmKunyeUye::otomatikListe() {
    // Auto listing needs both the ready flag and the checked box.
    if (m_hazir && m_chkotoList->isChecked()) btnGoster_Click();
}

void frmKunyeUye::baslikTiklandi(int c) {
    // Only the seven shown columns react, and none while an export runs.
    if (c < ilkGorunen || c > ilkGorunen + 6 || m_frameBar->calisiyor()) return;
    // Column c selects sort entry c - 4; for example column 6 selects "Yazarı". The index change
    // relists through otomatikListe when auto list is on.
    m_cmbAlan->setCurrentIndex(c - ilkGorunen);
    // Tag holds the last clicked column. Flipping the radio also relists through the toggled
    // connection.
    if (m_gridListe->property("Tag").toInt() == c) {
        // A second click on the same header flips the direction.
        const bool artan = m_optOlcut[1]->isChecked();
        (artan ? m_optOlcut[0] : m_optOlcut[1])->setChecked(true);
    }
    m_gridListe->setProperty("Tag", c);
}

std::shared_ptr<db::Recordset> frmKunyeUye::kayitKumesi(const QString& ad) {
    // Only "adoAra", in any letter case, names a set; any other name gives null.
    if (ad.compare(QStringLiteral("adoAra"), Qt::CaseInsensitive) == 0) return m_adoAra.recordsetPtr();
    return nullptr;
}

void frmKunyeUye::bulAc() {
    if (m_frameBar->calisiyor()) return;
    auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    if (!ara) return;
    // The finder is set up before it opens modally, and it is reused from Pencereler.
    ara->frmTip = 2;
    ara->frmtipAlt = 5;
    ara->exec();
}

// ---- Toolbar and export ----

void frmKunyeUye::toolform_ButtonClick(const QString& anahtar) {
    if (m_frameBar->calisiyor()) return;
    // Printing refuses an empty grid; otherwise it asks the preview for the "Üye Künyesi" report.
    if (anahtar == u"yazdir") {
        if (m_adoAra.model()->rowCount() == 0) {
            Ui::message(QStringLiteral("Hata"), QStringLiteral("Yazdırılacak Kayıt Yok"), Ui::Ok,
                        Ui::Icon::Information);
            return;
        }
        core::onizlemeIste(QStringLiteral("Üye Künyesi"));
    } else if (anahtar == u"excel") {
        ExcelYaz();
    } else if (anahtar == u"kapat") {
        reject();
    }
}

void frmKunyeUye::enableDrm(bool aktif) {
    // The period row goes off with the rest, so no listing replaces the rows being written.
    widgets::enableDrm({m_aramaKriterleri, m_zamanCercevesi, m_gridListe, m_toolform}, aktif);
}

// The title combines the grid caption with the typed number. Only columns 4 to 9 are written, six
// in all, with headers and data taken from the same columns. enableDrm turns the controls off for
// the export and back on after it.
void frmKunyeUye::ExcelYaz() {
    widgets::ExcelDuzeni duzen = widgets::excelDuzeni(widgets::ExcelListesi::UyeKunye);
    duzen.baslik = widgets::kunyeBasligi(m_gridListe->property("Caption").toString(), m_txtAra->text());
    QStringList basliklar;
    for (int c = ilkGorunen; c < ilkGorunen + 6; ++c)
        basliklar << m_adoAra.model()->headerData(c, Qt::Horizontal).toString();
    duzen.basliklariKoy(basliklar);
    const widgets::ExcelKaynagi kaynak = widgets::ExcelKaynagi::model(m_adoAra.model(), {4, 5, 6, 7, 8, 9});
    widgets::ExcelYaz(duzen, kaynak, m_frameBar, [this](bool aktif) { enableDrm(aktif); });
}

bool frmKunyeUye::tusIsle(QKeyEvent* olay) {
    if (m_frameBar->calisiyor()) return false; // the frame takes Esc and swallows the rest
    // Marks the key handled even when the button is hidden, so a hidden print or Excel key does
    // nothing.
    const auto gorunurse = [this](const char* anahtar) {
        if (m_toolform->findChild<QAction*>(QString::fromLatin1(anahtar))->isVisible())
            toolform_ButtonClick(QString::fromLatin1(anahtar));
        return true;
    };
    if (tusMu(olay, Qt::Key_P, Qt::ControlModifier)) return gorunurse("yazdir");
    // After Ctrl+P, any modifier other than the keypad flag lets the key pass unhandled.
    if (olay->modifiers() & ~Qt::KeypadModifier) return false;
    switch (olay->key()) {
    case Qt::Key_F1:
        core::yardimAc(QStringLiteral("frmKunyeUye"));
        return true;
    case Qt::Key_F3:
        bulAc();
        return true;
    case Qt::Key_F5:
    // Return and Enter list like F5.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        btnGoster_Click();
        return true;
    case Qt::Key_F7:
        return gorunurse("excel");
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        return false;
    }
}
