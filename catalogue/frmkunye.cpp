/*
 * Shows one book's lending record in a dialog: a barcode box and sort choices on top, then a
 * period picker, a grid fed by the m_adoAra recordset, an info line, and print and Excel commands.
 * btnGoster_Click resolves the search key, looks up the book and fills m_adoAra with the lending
 * query. gridDuzeni then titles, hides, sizes and counts the columns. Two flags guard automatic
 * listing: m_hazir stays false until formYukle has finished, and m_sessiz is raised while code
 * itself changes the sort field or direction, so that only one otoGoster follows. Keys reach
 * tusIsle through eventFilter, except while m_frameBar is running an export.
 */
#include "catalogue/frmkunye.h"

#include "catalogue/kunyesorgusu.h"
#include "catalogue/siralamadugmeleri.h"
#include "core/ayarlar.h"
#include "core/frmara.h"
#include "core/kalicilik.h"
#include "core/kolonsigdirma.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "platform/db/dberror.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/izgarabasligi.h"
#include "platform/ui/ui.h"
#include "widgets/excelduzeni.h"
#include "widgets/excelkaynagi.h"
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
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace kunye = katalog::kunye;

namespace {

using katalog::twip;

// This is the registry value name for the Otomatik Göster box, stored under ayarYolu for the
// current user.
const QString kOtoListeDegeri = QStringLiteral("Auto List");
// Model columns 0 to 2 stay hidden and the five shown columns run from 3 to 7, so a sort field
// index equals the column minus 3.
constexpr int kIlkSutun = 3; // the first shown grid column
constexpr int kSutunSayisi = 5;

QString ayarYolu() {
    return core::regKok + QStringLiteral("\\Settings");
}

} // namespace

// The dialog is sized in twips through katalog::twip, and the controls are built before
// tuslariYakala runs.
frmKunye::frmKunye(QWidget* parent) : core::KayitPenceresi(parent) {
    setObjectName(QStringLiteral("frmKunye"));
    setWindowTitle(QStringLiteral("Kitap Künyesi"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(twip(10815), twip(8190));
    duzenKur();
    tuslariYakala();
}

frmKunye::~frmKunye() = default;

// ---------------------------------------------------------------------------------------------------------
// Layout

void frmKunye::duzenKur() {
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(4, 2, 4, 4);

    m_toolform = cubukYap(this, QStringLiteral("toolform"));
    // Adds an action by key and routes its trigger to bar_ButtonClick with that key. anahtar is
    // captured by value, so each action keeps its own key; the F3 find action uses the key uye.
    auto ekle = [this](QToolBar* cubuk, const QString& anahtar, const QString& baslik) {
        QAction* eylem = eylemEkle(cubuk, anahtar, baslik);
        connect(eylem, &QAction::triggered, this, [this, anahtar] { bar_ButtonClick(anahtar); });
    };
    ekle(m_toolform, QStringLiteral("yazdir"), QStringLiteral("Yazdır [Ctrl+P]"));
    ekle(m_toolform, QStringLiteral("excel"), QStringLiteral("Excel' e Gönder [F7]"));
    ekle(m_toolform, QStringLiteral("kapat"), QStringLiteral("Kapat[ESC]"));
    ana->addWidget(m_toolform);

    // The criteria.
    m_kriterler = new QGroupBox(QStringLiteral("Arama Kriterleri"), this);
    m_kriterler->setObjectName(QStringLiteral("Frame1"));
    auto* kriter = new QHBoxLayout(m_kriterler);
    auto* numara = new QGridLayout;
    numara->addWidget(new QLabel(QStringLiteral("Barkod"), m_kriterler), 0, 0);
    m_txtAra = new QLineEdit(m_kriterler);
    m_txtAra->setObjectName(QStringLiteral("txtAra"));
    m_txtAra->setMinimumWidth(twip(2200));
    numara->addWidget(m_txtAra, 1, 0);
    m_cmdBarBul1 = cubukYap(m_kriterler, QStringLiteral("cmdBarBul(1)"));
    ekle(m_cmdBarBul1, QStringLiteral("uye"), QStringLiteral("Kitap Bul...[F3]      "));
    numara->addWidget(m_cmdBarBul1, 1, 1);
    kriter->addLayout(numara);

    auto* siralama = new QGroupBox(QStringLiteral("Sıralama Türü"), m_kriterler);
    siralama->setObjectName(QStringLiteral("Frame3"));
    auto* sira = new QHBoxLayout(siralama);
    m_cmbAlan = new QComboBox(siralama);
    m_cmbAlan->setObjectName(QStringLiteral("cmbAlan"));
    m_cmbAlan->setMinimumWidth(twip(1800));
    sira->addWidget(m_cmbAlan);
    katalog::siralamaDugmeleri(siralama, m_optOlcut);
    // Every direction button lists again through otoGoster when the user clicks it. A setChecked
    // call from code emits no clicked signal, so it does not list.
    for (QRadioButton* dugme : m_optOlcut) {
        sira->addWidget(dugme);
        connect(dugme, &QRadioButton::clicked, this, &frmKunye::otoGoster);
    }
    kriter->addWidget(siralama);

    auto* dugmeler = new QVBoxLayout;
    m_btnGoster = new QPushButton(QStringLiteral("Göster [F5]"), m_kriterler);
    m_btnGoster->setObjectName(QStringLiteral("btnGoster"));
    // As the default button, Göster is pressed by Return in the dialog.
    m_btnGoster->setDefault(true);
    dugmeler->addWidget(m_btnGoster);
    m_chkotoList = new QCheckBox(QStringLiteral("Otomatik Göster"), m_kriterler);
    m_chkotoList->setObjectName(QStringLiteral("chkotoList"));
    dugmeler->addWidget(m_chkotoList);
    kriter->addLayout(dugmeler);
    ana->addWidget(m_kriterler);

    // The period row and its caption.
    auto* donemSatiri = new QHBoxLayout;
    m_donemCercevesi = new QGroupBox(QStringLiteral("Veriliş Tarihine Göre Zaman Belirle"), this);
    m_donemCercevesi->setObjectName(QStringLiteral("Frame4"));
    m_zaman = new widgets::ZamanSecici(this, widgets::ZamanSecici::besTur());
    auto* donem = new QHBoxLayout(m_donemCercevesi);
    donem->addWidget(new QLabel(QStringLiteral("Göster"), m_donemCercevesi));
    donem->addLayout(m_zaman->satirDuzeni(), 1);
    donemSatiri->addWidget(m_donemCercevesi, 3);
    auto* aralik = new QGroupBox(QStringLiteral("Zaman Aralığı"), this);
    aralik->setObjectName(QStringLiteral("Frame5"));
    auto* aralikDuzeni = new QVBoxLayout(aralik);
    m_zaman->Label2()->setWordWrap(true);
    // Reserves two lines plus 8 pixels for the wrapping range text, so a longer range does not
    // change the row height. With a 16-pixel line spacing that is 2 × 16 + 8 = 40.
    m_zaman->Label2()->setMinimumHeight(2 * m_zaman->Label2()->fontMetrics().lineSpacing() + 8);
    aralikDuzeni->addWidget(m_zaman->Label2());
    aralikDuzeni->addWidget(m_zaman->Label3());
    donemSatiri->addWidget(aralik, 2);
    ana->addLayout(donemSatiri);
    // The lambda reads the two period settings each time ZamanSecici calls it, not once here.
    m_zaman->setCalismaDonemi([] { return qMakePair(core::Ayarlar::chkDtDonem(10), core::Ayarlar::chkDtDonem(11)); });
    m_zaman->setOtoListe(m_chkotoList);
    // A listing request from the period picker takes the same path as the Göster button.
    connect(m_zaman, &widgets::ZamanSecici::listele, this, [this] { btnGoster_Click(); });

    // The grid.
    m_lblGridBasligi = new platform::IzgaraBasligi(this);
    m_lblGridBasligi->setObjectName(QStringLiteral("lblGridBasligi"));
    m_lblGridBasligi->setAlignment(Qt::AlignCenter);
    m_lblGridBasligi->setStyleSheet(QStringLiteral("font-weight: bold"));
    ana->addWidget(m_lblGridBasligi);
    m_gridListe = new QTableView(this);
    m_gridListe->setObjectName(QStringLiteral("gridListe"));
    m_gridListe->setModel(m_adoAra.model());
    m_gridListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridListe->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridListe->verticalHeader()->hide();
    m_gridListe->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The vertical header is hidden but still sets row height: rows stay at font height plus 6
    // pixels and cannot be dragged.
    m_gridListe->verticalHeader()->setDefaultSectionSize(m_gridListe->fontMetrics().height() + 6);
    m_gridListe->horizontalHeader()->setSectionsClickable(true);
    m_gridListe->horizontalHeader()->setHighlightSections(false);
    // A header click picks the sort column and may flip the direction; see basligaTiklandi.
    connect(m_gridListe->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmKunye::basligaTiklandi);
    ana->addWidget(m_gridListe, 1);

    auto* bilgi = new QGroupBox(QStringLiteral("Bilgi"), this);
    bilgi->setObjectName(QStringLiteral("Frame6"));
    auto* bilgiDuzeni = new QHBoxLayout(bilgi);
    m_lblBilgi = new QLabel(bilgi);
    m_lblBilgi->setObjectName(QStringLiteral("lblBilgi"));
    m_lblBilgi->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    bilgiDuzeni->addWidget(m_lblBilgi);
    ana->addWidget(bilgi);

    m_tarVexErr = new widgets::uyariSeridi(this);
    ana->addWidget(m_tarVexErr);

    widgets::frameBar::Secenekler secenekler;
    secenekler.durdurSirasi = 0;
    // The bar is attached to the grid and starts hidden. While it is running, bar_ButtonClick and
    // eventFilter ignore commands and keys.
    m_frameBar = new widgets::frameBar(this, secenekler);
    m_frameBar->setListe(m_gridListe);
    m_frameBar->hide();

    connect(m_btnGoster, &QPushButton::clicked, this, [this] { btnGoster_Click(); });
    // Code that fills or sets this combo raises m_sessiz first, so only the user's own choice
    // lists here.
    connect(m_cmbAlan, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_sessiz) otoGoster();
    });
    // clicked fires only when the user toggles the box, so formYukle's setChecked does not write
    // the value back. Checked stores 1 and unchecked stores 0.
    connect(m_chkotoList, &QCheckBox::clicked, this, [](bool isaretli) {
        core::regSayiYaz(core::Hive::CurrentUser, ayarYolu(), kOtoListeDegeri, isaretli ? 1 : 0);
    });
}

// ---------------------------------------------------------------------------------------------------------
// Opening and closing

void frmKunye::formYukle() {
    setWindowTitle(QStringLiteral("Tarvex Rorovuvav[Kitap İnceleme]"));
    // m_hazir is off while the period picker starts and the empty query loads, so neither step can
    // trigger a listing halfway through opening.
    m_hazir = false;
    m_zaman->setHazir(false);
    m_zaman->baslat();
    bosListe();
    m_hazir = true;
    m_zaman->setHazir(true);
    // Permission slot 8 decides whether Yazdır and Excel are visible. tusIsle checks the same
    // visibility before Ctrl+P or F7 act.
    const bool yazdirabilir = core::kullaniciYetki[8];
    m_toolform->findChild<QAction*>(QStringLiteral("yazdir"))->setVisible(yazdirabilir);
    m_toolform->findChild<QAction*>(QStringLiteral("excel"))->setVisible(yazdirabilir);
    m_chkotoList->setChecked(core::regSayiOku(core::Hive::CurrentUser, ayarYolu(), kOtoListeDegeri) != 0);
    // Choosing the first sort field lists when automatic listing is on.
    m_sessiz = true;
    // With m_sessiz raised, the index changes from clear, addItems and setCurrentIndex list
    // nothing; the single otoGoster below does the listing.
    m_cmbAlan->clear();
    m_cmbAlan->addItems(kunye::sutunBasliklari(core::Ayarlar::chkSinif()));
    m_cmbAlan->setCurrentIndex(0);
    m_sessiz = false;
    otoGoster();
    // IdileAra is cleared last, so the next search reads the barcode text unless a caller sets the
    // flag again.
    IdileAra = false;
}

// Returns the form to blank: the search text and its Tag key, the sort field list, the first
// direction, the grid's last sorted column, the recordset, the captions and the error strip.
// m_hazir is left false, so otoGoster does nothing until formYukle runs again.
void frmKunye::ilkHaleGetir() {
    m_sessiz = true;
    m_hazir = false;
    m_zaman->setHazir(false);
    m_txtAra->clear();
    // The Tag holds the id that btnGoster_Click reads when IdileAra is set.
    m_txtAra->setProperty("Tag", QVariant());
    m_cmbAlan->clear();
    m_optOlcut[0]->setChecked(true);
    m_gridListe->setProperty("Tag", QVariant());
    m_adoAra.close();
    m_lblGridBasligi->clear();
    m_gridListe->setProperty("Caption", QString());
    m_lblBilgi->clear();
    m_tarVexErr->hatakapat();
    m_sessiz = false;
}

// Acts only when frmName names frmMain, frmKitapAra or frmKitapLst and that window still exists:
// the window is then shown and brought forward. Any other frmName leaves every window as it is.
void frmKunye::kapaniyor() {
    if (frmName == QLatin1String("frmMain") || frmName == QLatin1String("frmKitapAra") ||
        frmName == QLatin1String("frmKitapLst")) {
        if (QWidget* pencere = core::Pencereler::varsa(frmName)) {
            pencere->show();
            pencere->activateWindow();
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// The show command

QString frmKunye::gridBasligi() const {
    return m_lblGridBasligi->text();
}

// Lists only when Otomatik Göster is checked and the form is ready.
void frmKunye::otoGoster() {
    if (m_chkotoList->isChecked() && m_hazir) btnGoster_Click();
}

// Loads the empty query so the grid has its columns; on a database error the recordset is closed
// instead. Either way, gridDuzeni then titles the columns and shows a count, which is 0 when the
// recordset is closed.
void frmKunye::bosListe() {
    const kunye::Sorgu s = kunye::bosSorgu();
    try {
        core::adoBaglan(m_adoAra, s.sql, s.parametreler);
    } catch (const db::DbError&) {
        m_adoAra.close();
    }
    gridDuzeni();
}

void frmKunye::btnGoster_Click() {
    if (!m_yuklendi) {
        // A caller reaches the card before it was shown: its opening runs first.
        const bool idIle = IdileAra;
        m_yuklendi = true;
        formYukle();
        IdileAra = idIle;
    }
    m_tarVexErr->hatakapat();
    if (m_txtAra->text().isEmpty()) {
        m_tarVexErr->hataac(QStringLiteral("Kitabın Barkod Numarasını Giriniz"));
        return;
    }
    const bool idIle = IdileAra;
    // The id flag is used only once: it is cleared before the lookup so that later searches go by
    // barcode.
    IdileAra = false;
    QVariant anahtar;
    if (idIle) {
        // The id comes from the box's Tag, trimmed and turned into an int. " 42 " gives 42, and
        // text that is not a number gives 0, which still makes a valid key.
        anahtar = m_txtAra->property("Tag").toString().trimmed().toInt();
    } else {
        // kitapNumarasi derives the book number from the typed text under the barcode-reader
        // setting, and the result replaces the box text. With no result, anahtar stays invalid, no
        // lookup runs, and the not-found message follows.
        const std::optional<QString> numara = kunye::kitapNumarasi(m_txtAra->text(), core::Ayarlar::chkBarkodKitap());
        if (numara) {
            m_txtAra->setText(*numara);
            anahtar = *numara;
        }
    }
    std::optional<kunye::Kitap> kitap;
    try {
        if (anahtar.isValid()) {
            db::Connection& baglanti = m_baglanti.baglanti();
            // The connection is opened on the first search and reused after that.
            if (!baglanti.isOpen()) baglanti.open(core::baglantiCumlesi());
            kitap = kunye::kitapBul(baglanti, idIle, anahtar);
        }
        if (kitap) {
            const kunye::Sorgu s =
                kunye::oduncSorgusu(idIle, anahtar, m_zaman->baslangic(), m_zaman->bitis(),
                                    std::max(0, m_cmbAlan->currentIndex()), m_optOlcut[0]->isChecked());
            core::adoBaglan(m_adoAra, s.sql, s.parametreler);
        }
    } catch (const db::DbError&) {
        m_adoAra.close();
        gridDuzeni();
        core::hataGoster(QStringLiteral("KitapKunye02"));
        return;
    }
    if (!kitap) {
        platform::Ui::message(QStringLiteral("Bul"), QStringLiteral("Aradığınız Kitap Bulunamadı"), platform::Ui::Ok,
                              platform::Ui::Icon::Information);
        // When the book is not found, the grid falls back to the empty query.
        bosListe();
        return;
    }
    m_lblGridBasligi->setText(kunye::gridBasligi(kitap->adi));
    m_gridListe->setProperty("Caption", m_lblGridBasligi->text());
    // The book's barcode, title and author are kept in the k_ fields.
    k_barkod = kitap->barkod;
    k_adi = kitap->adi;
    k_yazar = kitap->yazari;
    // gridDuzeni may still replace this caption with the title read from the first lending row.
    gridDuzeni();
}

// Gives the five model fields their titles for the current class setting, hides columns 0 to 2,
// sets widths from twips and fits the columns. It then updates the caption and the count, and it
// expects at least five titles and five widths.
void frmKunye::gridDuzeni() {
    db::RecordsetModel* model = m_adoAra.model();
    const QStringList basliklar = kunye::sutunBasliklari(core::Ayarlar::chkSinif());
    const QStringList alanlar = {QStringLiteral("numara"), QStringLiteral("isim"), QStringLiteral("sinif"),
                                 QStringLiteral("verilis"), QStringLiteral("veren")};
    for (int i = 0; i < kSutunSayisi; ++i)
        model->setHeader(alanlar.at(i), basliklar.at(i));
    for (int i = 0; i < kIlkSutun; ++i)
        m_gridListe->setColumnHidden(i, true);
    const QVector<int> genislikler = kunye::sutunGenislikleri();
    for (int i = 0; i < kSutunSayisi; ++i)
        m_gridListe->setColumnWidth(kIlkSutun + i, twip(genislikler.at(i)));
    core::kolonlariSigdir(m_gridListe);
    db::Recordset& rs = m_adoAra.recordset();
    // A closed recordset counts as 0 rows.
    const int sayi = rs.isOpen() ? rs.recordCount() : 0;
    if (sayi > 0) {
        try {
            // The caption comes from the adi field of row 0; if that read throws, the caption
            // already shown is kept.
            m_lblGridBasligi->setText(kunye::gridBasligi(rs.valueAt(0, rs.fieldIndex(QStringLiteral("adi"))).toString()));
            m_gridListe->setProperty("Caption", m_lblGridBasligi->text());
        } catch (const db::DbError&) {
        }
    }
    m_lblBilgi->setText(kunye::okunmaMetni(sayi));
    m_gridListe->viewport()->update();
}

// Only the five shown columns react. Clicking column 5 picks sort field 2; clicking the same
// column again flips the direction buttons, while a different column keeps the current direction.
void frmKunye::basligaTiklandi(int sutun) {
    if (sutun < kIlkSutun || sutun >= kIlkSutun + kSutunSayisi) return;
    const QVariant son = m_gridListe->property("Tag");
    m_gridListe->setProperty("Tag", sutun);
    m_sessiz = true;
    m_cmbAlan->setCurrentIndex(sutun - kIlkSutun);
    // Tag holds the column clicked last. The first click after ilkHaleGetir finds it empty and so
    // does not flip.
    if (son.isValid() && son.toInt() == sutun) {
        const bool artan = m_optOlcut[0]->isChecked();
        m_optOlcut[artan ? 1 : 0]->setChecked(true);
    }
    // With m_sessiz lowered again, a single otoGoster lists with the new field and direction.
    m_sessiz = false;
    otoGoster();
}

std::shared_ptr<db::Recordset> frmKunye::kayitKumesi(const QString& ad) {
    // Only the name adoAra, in any letter case, gets the recordset; any other name gets nullptr.
    if (ad.compare(QLatin1String("adoAra"), Qt::CaseInsensitive) != 0) return nullptr;
    return m_adoAra.recordsetPtr();
}

// ---------------------------------------------------------------------------------------------------------
// Commands

void frmKunye::bar_ButtonClick(const QString& anahtar) {
    // Commands are dropped while an export runs.
    if (m_frameBar->calisiyor()) return;
    if (anahtar == QLatin1String("yazdir")) {
        yazdir();
    } else if (anahtar == QLatin1String("excel")) {
        ExcelYaz();
    } else if (anahtar == QLatin1String("kapat")) {
        // Kapat closes the dialog as rejected.
        done(QDialog::Rejected);
    } else if (anahtar == QLatin1String("uye")) {
        kitapBul();
    }
}

void frmKunye::yazdir() {
    const db::Recordset& rs = m_adoAra.recordset();
    // With no open recordset or with zero rows, a message is shown instead of the preview.
    if (!rs.isOpen() || rs.recordCount() == 0) {
        platform::Ui::message(QStringLiteral("Hata"), QStringLiteral("Yazdırılacak Kayıt Yok"), platform::Ui::Ok,
                              platform::Ui::Icon::Information);
        return;
    }
    core::onizlemeIste(QStringLiteral("Kitap Künyesi"));
}

void frmKunye::ExcelYaz() {
    widgets::ExcelDuzeni duzen = widgets::excelDuzeni(widgets::ExcelListesi::KitapKunye);
    duzen.baslik = widgets::kunyeBasligi(gridBasligi(), m_txtAra->text());
    QStringList basliklar;
    QVector<int> sutunlar;
    for (int i = 0; i < kSutunSayisi; ++i) {
        // The titles are read back from the model at columns 3 to 7, the ones gridDuzeni set, so
        // the sheet matches the grid.
        basliklar << m_adoAra.model()->headerData(kIlkSutun + i, Qt::Horizontal).toString();
        sutunlar << kIlkSutun + i;
    }
    duzen.basliklariKoy(basliklar);
    // The callback passes its flag to enableDrm, which switches the criteria, grid, toolbar and
    // period row on or off.
    widgets::ExcelYaz(duzen, widgets::ExcelKaynagi::model(m_adoAra.model(), sutunlar), m_frameBar,
                      [this](bool aktif) { enableDrm(aktif); });
}

void frmKunye::kitapBul() {
    auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    // Without a frmAra window no search dialog opens.
    if (!ara) return;
    ara->frmTip = 1;
    ara->frmtipAlt = 3;
    ara->exec();
}

void frmKunye::enableDrm(bool aktif) {
    m_kriterler->setEnabled(aktif);
    m_gridListe->setEnabled(aktif);
    m_toolform->setEnabled(aktif);
    // The period row too: a period change would list again under the running export.
    m_donemCercevesi->setEnabled(aktif);
}

// ---------------------------------------------------------------------------------------------------------
// Keys

bool frmKunye::gorunurMu(const QString& anahtar) const {
    // An action that does not exist counts as hidden.
    const QAction* a = m_toolform->findChild<QAction*>(anahtar);
    return a && a->isVisible();
}

bool frmKunye::tusIsle(QKeyEvent* olay) {
    const int tus = olay->key();
    // Only Ctrl, Alt, Shift and Meta are kept. The keypad flag that comes with keypad Enter is
    // dropped, so that key still reaches the Enter case.
    const Qt::KeyboardModifiers degistirici =
        olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    if (degistirici == Qt::ControlModifier && tus == Qt::Key_P) {
        if (gorunurMu(QStringLiteral("yazdir"))) bar_ButtonClick(QStringLiteral("yazdir"));
        // Ctrl+P is consumed even when Yazdır is hidden, so it goes no further.
        return true;
    }
    // Any other modifier combination is left to normal handling.
    if (degistirici != Qt::NoModifier) return false;
    switch (tus) {
    case Qt::Key_F1:
        core::yardimAc(QStringLiteral("frmKunye"));
        return true;
    case Qt::Key_F3:
        kitapBul();
        return true;
    case Qt::Key_F5:
    // Return and Enter list just as F5 does.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        btnGoster_Click();
        return true;
    case Qt::Key_F7:
        if (gorunurMu(QStringLiteral("excel"))) bar_ButtonClick(QStringLiteral("excel"));
        // F7 is consumed whether or not Excel is visible.
        return true;
    case Qt::Key_Escape:
        done(QDialog::Rejected);
        return true;
    default:
        return false;
    }
}

bool frmKunye::eventFilter(QObject* nesne, QEvent* olay) {
    // A key claimed by acilirPencereninTusu is passed on untouched by returning false.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress) {
        // Keys are handled only while no export runs. Unhandled keys and all other events go to
        // the base class.
        if (!m_frameBar->calisiyor() && tusIsle(static_cast<QKeyEvent*>(olay))) return true;
    }
    return core::KayitPenceresi::eventFilter(nesne, olay);
}
