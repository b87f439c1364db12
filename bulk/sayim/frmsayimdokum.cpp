/*
 * A stock-taking window: each scanned or typed code is looked up among the book copies, a copy is
 * marked as counted in the database, and a control list shows either the counted or the uncounted
 * copies. kitapGoster empties the code box and calls arama, which queries the copies for the
 * derived number. When no copy is found, the code is added to the not-found strip; a single copy
 * is marked at once; several copies are shown filtered to the uncounted ones, to be marked with
 * the Mevcut cell's button. listeyiGuncelle keeps the control list's model in step with each mark,
 * so the count label needs no new query. While m_frameBar is running, bar commands, cell buttons,
 * option changes and key shortcuts are ignored.
 */
#include "bulk/sayim/frmsayimdokum.h"

#include "bulk/sayim/sayimhucresi.h"
#include "bulk/sayim/sayimislemleri.h"
#include "bulk/sayim/sayimlistesimodeli.h"
#include "core/frmara.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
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

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using platform::Ui;

namespace {

// Converts twips to pixels at 15 twips per pixel, truncating: 1500 gives 100 and 1000 gives 66.
constexpr int twip(int t) {
    return t / 15;
}

const QString kAdoSayimList = QStringLiteral("adoSayimList");
const QString kAdoKitap = QStringLiteral("adoKitap");
const QString kBosListe = QStringLiteral("Listede Kayıt Mevcut Değil");
const QString kBulunamadi = QStringLiteral("Kitap kayıtlı değil.");

// The columns of both grids from 2 on: field, caption, width in twips.
struct Sutun {
    const char* alan;
    const char16_t* baslik;
    int genislik;
};
// Entry i describes grid column 2 + i, so kDurum (8) is "odunc" and kMevcut (9) is "sayimlistesi";
// columns 0 and 1 are hidden.
const Sutun kSutunlar[] = {{"barkod", u"Barkod", 1500}, {"adi", u"Kitap Adı", 2500}, {"yazari", u"Yazarı", 1500},
                           {"turu", u"Türü", 1500},     {"dolap", u"Dolap", 1500},    {"kodnum", u"Sıra", 1000},
                           {"odunc", u"Durum", 1200},   {"sayimlistesi", u"Mevcut", 800}};
constexpr int kDurum = 8;
constexpr int kMevcut = 9;

// The not-found strip's text for a width: the notice and the unknown codes, newest first, as many as fit, then
// "…" when some are left out. The newest code is always named.
QString bulunamayanlarMetni(const QStringList& kodlar, const QFontMetrics& yazi, int genislik) {
    const QString devami = QStringLiteral(", …");
    QString metin = kBulunamadi;
    for (qsizetype i = 0; i < kodlar.size(); ++i) {
        // The first code follows the notice after a space, and each later code after ", ".
        const QString ek = (i == 0 ? QStringLiteral(" ") : QStringLiteral(", ")) + kodlar.at(i);
        // While codes follow, the code must leave room for the closing "…".
        const QString sinanan = metin + ek + (i + 1 < kodlar.size() ? devami : QString());
        // Because i == 0 is never tested, the newest code always appears. Example with codes ["B",
        // "A"] and a narrow strip: "… B" is kept, then "… B, A" is too wide, so the text becomes
        // "Kitap kayıtlı değil. B, …".
        if (i > 0 && yazi.horizontalAdvance(sinanan) > genislik) return metin + devami;
        metin += ek;
    }
    return metin;
}

// Keys and captions pair by index; each menu item sends its key to bar_ButtonClick, which passes
// it to bitir when sayim::bitirmeSorusu has a question for it.
const char16_t* const kIsleAnahtarlari[5] = {u"kayip", u"toplusil", u"KayipVeKontrol", u"SilVeKontrol",
                                             u"SilVeKontrolOdunc"};
const char16_t* const kIsleBasliklari[5] = {
    u"Kitapları Kayıp Olarak İşaretle", u"Toplu Silme Ekranına Gönder",
    u"Kitapları Kayıp Olarak İşaretle ve Kontrolü Tamamla", u"Toplu Silme Ekranına Gönder ve Kontrolü Tamamla(Tümü)",
    u"Toplu Silme Ekranına Gönder ve Kontrolü Tamamla(Ödünç Hariç)"};

} // namespace

frmSayimDokum::frmSayimDokum(QWidget* parent) : core::KayitPenceresi(parent) {
    setObjectName(QStringLiteral("frmSayimDokum"));
    setWindowTitle(QStringLiteral("Sayım Döküm Listesi"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    // 13800 × 10200 twips is 920 × 680 pixels.
    resize(twip(13800), twip(10200));
    duzenKur();
    tuslariYakala();
}

frmSayimDokum::~frmSayimDokum() = default;

// ---------------------------------------------------------------------------------------------------------
// Layout

void frmSayimDokum::duzenKur() {
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(4, 2, 4, 4);

    kayitCubuguKur({{u"temizle", u"Listeyi Temizle [F9]"},
                    {u"yazdir", u"Yazdır[Ctrl+P]"},
                    {u"excel", u"Excel' e Gönder[F7]"}});
    // The İşle action itself has no handler of its own; its menu items carry the commands.
    m_isle = KayitPenceresi::eylemEkle(m_bar, QStringLiteral("isle"), QStringLiteral("İşle"));
    m_isleMenusu = new QMenu(this);
    m_isleMenusu->setObjectName(QStringLiteral("isleMenusu"));
    for (int i = 0; i < 5; ++i) {
        const QString anahtar = QString::fromUtf16(kIsleAnahtarlari[i]);
        QAction* a = m_isleMenusu->addAction(QString::fromUtf16(kIsleBasliklari[i]));
        a->setObjectName(anahtar);
        connect(a, &QAction::triggered, this, [this, anahtar] { bar_ButtonClick(anahtar); });
    }
    m_isle->setMenu(m_isleMenusu);
    // With an instant popup, a click on İşle opens the menu at once instead of triggering the
    // action.
    if (auto* dugme = qobject_cast<QToolButton*>(m_bar->widgetForAction(m_isle)))
        dugme->setPopupMode(QToolButton::InstantPopup);
    // Close and help are added after İşle, so they follow it on the bar, and each sends its key to
    // bar_ButtonClick.
    for (const auto& [anahtar, baslik] : {std::pair{u"kapat", u"Kapat[ESC]"}, std::pair{u"yardim", u"Yardım [F1]"}}) {
        const QString a = QString::fromUtf16(anahtar);
        QAction* eylem = KayitPenceresi::eylemEkle(m_bar, a, QString::fromUtf16(baslik));
        connect(eylem, &QAction::triggered, this, [this, a] { bar_ButtonClick(a); });
    }
    dugme(QStringLiteral("yardim"))->setVisible(false);
    ana->addWidget(m_bar);

    auto* aciklama = new QLabel(
        QStringLiteral("Sayım/Döküm Ekranı ile kütüphanenizdeki kitapların kontrolünü yapabilirsiniz. Kütüphanenizde "
                       "olmayıpda kayıtlı olan kitapları tespit edebilirsiniz. Bunun için mevcut kitapları sırası ile "
                       "barkodları okutarak veya elle girerek işlem yapabilirsiniz."),
        this);
    aciklama->setObjectName(QStringLiteral("Label1"));
    aciklama->setWordWrap(true);
    ana->addWidget(aciklama);

    // The code box, its button, the reader option and the finder.
    auto* kod = new QHBoxLayout;
    auto* etiket = new QLabel(QStringLiteral("Barkod Numarası"), this);
    kod->addWidget(etiket);
    m_txtBarkod = new QLineEdit(this);
    m_txtBarkod->setObjectName(QStringLiteral("txtBarkod"));
    // Thirteen characters, the same width the barkod column is sized for in gridBicim.
    m_txtBarkod->setMaxLength(13);
    m_txtBarkod->setMinimumWidth(twip(2200));
    etiket->setBuddy(m_txtBarkod);
    kod->addWidget(m_txtBarkod);
    m_btnGoster = new QPushButton(QStringLiteral("Kitap Göster"), this);
    m_btnGoster->setObjectName(QStringLiteral("btnGoster(0)"));
    m_btnGoster->setToolTip(QStringLiteral("Barkod numarasını girdiğiniz kitapları listeler"));
    // As the default button it answers Return; tusIsle also runs the lookup on Return and Enter.
    m_btnGoster->setDefault(true);
    m_btnGoster->setFocusPolicy(Qt::NoFocus);
    kod->addWidget(m_btnGoster);
    m_cmdBarBul0 = cubukYap(this, QStringLiteral("cmdBarBul(0)"));
    QAction* bul = eylemEkle(m_cmdBarBul0, QStringLiteral("kitap"), QStringLiteral("Kitap Bul...[F3]      "));
    connect(bul, &QAction::triggered, this, [this] { bar_ButtonClick(QStringLiteral("kitap")); });
    kod->addWidget(m_cmdBarBul0);
    kod->addStretch(1);
    ana->addLayout(kod);
    m_chkBarkodKitap = new QCheckBox(QStringLiteral("Kitap İşlemlerimde Barkod Okuyucu Kullanıyorum"), this);
    m_chkBarkodKitap->setObjectName(QStringLiteral("chkBarkodKitap"));
    connect(m_chkBarkodKitap, &QCheckBox::clicked, this, [this] { m_txtBarkod->setFocus(); });
    ana->addWidget(m_chkBarkodKitap);

    m_lblUyari = new widgets::uyariSeridi(this, QStringLiteral("lblUyari"), QStringLiteral("Timer1"), 500, kBulunamadi);
    // The codes named on the strip are fitted to its width: a long list never widens the window.
    m_lblUyari->mesaj()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ana->addWidget(m_lblUyari);

    // The two grids.
    const char16_t* basliklar[2] = {u"Kitap Listesi", u"Kontrol Listesi"};
    for (int i = 0; i < 2; ++i) {
        m_gridBasligi[i] = new platform::IzgaraBasligi(QString::fromUtf16(basliklar[i]), this);
        m_gridBasligi[i]->setStyleSheet(QStringLiteral("font-weight: bold"));
        m_gridBasligi[i]->setAlignment(Qt::AlignCenter);
        m_model[i] = new sayim::SayimListesiModeli(this);
        auto* grid = new QTableView(this);
        m_gridListe[i] = grid;
        grid->setObjectName(QStringLiteral("gridListe(%1)").arg(i));
        grid->setProperty("Caption", QString::fromUtf16(basliklar[i]));
        grid->setModel(m_model[i]);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        // The grids never take the focus from the code box, where the reader's next code must land.
        grid->setFocusPolicy(Qt::NoFocus);
        grid->verticalHeader()->hide();
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Rows have a fixed height of the font height plus 6 pixels.
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
        grid->setItemDelegateForColumn(kDurum, new sayim::SayimHucresi(sayim::SayimHucresi::Tur::Durum, grid));
        // The Mevcut delegate of each grid is kept so gridBicim and secenekDegisti can turn its
        // button on or off; its click passes the row on, together with the grid's index, to
        // hucreDugmesi.
        m_mevcut[i] = new sayim::SayimHucresi(sayim::SayimHucresi::Tur::Mevcut, grid);
        grid->setItemDelegateForColumn(kMevcut, m_mevcut[i]);
        connect(m_mevcut[i], &sayim::SayimHucresi::dugmeTiklandi, this, [this, i](int satir) { hucreDugmesi(i, satir); });
    }
    ana->addWidget(m_gridBasligi[0]);
    ana->addWidget(m_gridListe[0], 2);

    auto* secenekler = new QHBoxLayout;
    m_optFiltre[0] = new QRadioButton(QStringLiteral("Kontrolü Yapılanları Göster"), this);
    m_optFiltre[1] = new QRadioButton(QStringLiteral("Kontrolü Yapılmayanları Göster"), this);
    for (int i = 0; i < 2; ++i) {
        m_optFiltre[i]->setObjectName(QStringLiteral("optFiltre(%1)").arg(i));
        m_optFiltre[i]->setFocusPolicy(Qt::ClickFocus);
        secenekler->addWidget(m_optFiltre[i]);
        connect(m_optFiltre[i], &QRadioButton::clicked, this, [this, i] { secenekDegisti(i); });
    }
    // The control list starts with the counted copies; sayilanlar() reads this option.
    m_optFiltre[0]->setChecked(true);
    secenekler->addStretch(1);
    ana->addLayout(secenekler);
    ana->addWidget(m_gridBasligi[1]);
    ana->addWidget(m_gridListe[1], 3);

    m_lblInfo = new QLabel(this);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    m_lblInfo->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    ana->addWidget(m_lblInfo);

    widgets::frameBar::Secenekler cerceve;
    cerceve.durdurMetni = QStringLiteral("[ESC] Durdur");
    m_frameBar = new widgets::frameBar(this, cerceve);
    // The progress bar is tied to the control grid and stays hidden until a long job shows it.
    m_frameBar->setListe(m_gridListe[1]);
    m_frameBar->hide();

    connect(m_btnGoster, &QPushButton::clicked, this, [this] { kitapGoster(); });
}

// ---------------------------------------------------------------------------------------------------------
// Opening and closing

void frmSayimDokum::formYukle() {
    // -1 loads both grids.
    gridBaslangic(-1);
    // İşle is offered only while the uncounted copies are shown, the same rule secenekDegisti
    // applies.
    m_isle->setEnabled(!sayilanlar());
    m_txtBarkod->setFocus();
}

void frmSayimDokum::ilkHaleGetir() {
    m_txtBarkod->clear();
    // The Tag property holds the number arama derived from the last code.
    m_txtBarkod->setProperty("Tag", QVariant());
    m_sonBarkod.clear();
    m_chkBarkodKitap->setChecked(false);
    m_optFiltre[0]->setChecked(true);
    m_isle->setEnabled(false);
    m_lblUyari->hatakapat();
    m_bulunamayanlar.clear();
    for (int i = 0; i < 2; ++i)
        m_model[i]->bagla(nullptr);
    m_adoKitap.close();
    m_adoSayimList.close();
    m_lblInfo->clear();
}

void frmSayimDokum::kapaniyor() {
    // When this window closes, the main window is shown and brought to the front if it exists.
    if (QWidget* ana = core::Pencereler::varsa(QStringLiteral("frmMain"))) {
        ana->show();
        ana->activateWindow();
    }
}

std::shared_ptr<db::Recordset> frmSayimDokum::kayitKumesi(const QString& ad) {
    // Names match without regard to case; any other name gives null.
    if (ad.compare(kAdoSayimList, Qt::CaseInsensitive) == 0) return m_adoSayimList.recordsetPtr();
    if (ad.compare(kAdoKitap, Qt::CaseInsensitive) == 0) return m_adoKitap.recordsetPtr();
    return nullptr;
}

db::Connection& frmSayimDokum::baglanti() {
    db::Connection& cn = m_baglanti.baglanti();
    // The connection is opened on first use with the program's connection string and reused
    // afterwards.
    if (!cn.isOpen()) cn.open(core::baglantiCumlesi());
    return cn;
}

bool frmSayimDokum::sayilanlar() const {
    return m_optFiltre[0]->isChecked();
}

// ---------------------------------------------------------------------------------------------------------
// The grids

void frmSayimDokum::gridBaslangic(int mod) {
    // 0 reloads the lookup grid, 1 reloads the control list, -1 reloads both; any other value does
    // nothing.
    if (mod != 0 && mod != 1 && mod != -1) return;
    if (mod == 0 || mod == -1) {
        m_txtBarkod->clear();
        const sayim::Sorgu s = sayim::bosKopyaSorgusu();
        try {
            core::adoBaglan(m_adoKitap, s.sql, s.parametreler);
            m_model[0]->bagla(m_adoKitap.recordsetPtr());
        } catch (const db::DbError&) {
            m_adoKitap.close();
            m_model[0]->bagla(nullptr);
            core::hataGoster(QStringLiteral("SayimDokum01"));
        }
        gridBicim(0);
    }
    if (mod == 1 || mod == -1) {
        // The control list's query depends on the option: counted copies or uncounted copies.
        const sayim::Sorgu s = sayim::kontrolListesiSorgusu(sayilanlar());
        try {
            core::adoBaglan(m_adoSayimList, s.sql, s.parametreler);
            m_model[1]->bagla(m_adoSayimList.recordsetPtr());
        } catch (const db::DbError&) {
            m_adoSayimList.close();
            m_model[1]->bagla(nullptr);
            core::hataGoster(QStringLiteral("SayimDokum02"));
        }
        // The count is written from the rebound model, so after a failed query it reads 0.
        sayiyiYaz();
        gridBicim(1);
    }
}

void frmSayimDokum::gridBicim(int indeks) {
    if (indeks != 0 && indeks != 1) return;
    QTableView* grid = m_gridListe[indeks];
    sayim::SayimListesiModeli* model = m_model[indeks];
    for (const Sutun& s : kSutunlar)
        model->setHeader(QString::fromLatin1(s.alan), QString::fromUtf16(s.baslik));
    grid->setColumnHidden(0, true);
    grid->setColumnHidden(1, true);
    // The design's widths, but never narrower than a whole book number or "Kütüphanede" in the grid's font.
    const QFontMetrics yazi = grid->fontMetrics();
    for (int i = 0; i < 8; ++i) {
        int en = twip(kSutunlar[i].genislik);
        // i == 0 is the barkod column: at least as wide as thirteen zeros plus 14 pixels.
        if (i == 0) en = std::max(en, yazi.horizontalAdvance(QStringLiteral("0000000000000")) + 14);
        // True only for i == 6, the Durum column.
        if (2 + i == kDurum) en = std::max(en, yazi.horizontalAdvance(QStringLiteral("Kütüphanede")) + 14);
        grid->setColumnWidth(2 + i, en);
    }
    // Cell buttons appear only while counted copies are shown; hucreDugmesi ignores clicks
    // otherwise.
    m_mevcut[indeks]->setDugmeli(sayilanlar());
    grid->viewport()->update();
}

// ---------------------------------------------------------------------------------------------------------
// The lookup

void frmSayimDokum::islemyap(quint8& islem) {
    // Values 0 to 2 run the lookup; any other value is ignored.
    if (islem <= 2) kitapGoster();
}

void frmSayimDokum::kitapGoster() {
    if (m_frameBar->calisiyor()) return;
    // The box's text is taken and the box emptied at once: the reader's next code starts in an empty box.
    const QString girilen = m_txtBarkod->text();
    m_txtBarkod->clear();
    arama(girilen);
    m_txtBarkod->setFocus();
}

void frmSayimDokum::arama(const QString& girilen) {
    // The raw code is kept so hucreDugmesi can repeat the same lookup after a click.
    m_sonBarkod = girilen;
    // The number searched for depends on the code and the reader option.
    const QString numara = sayim::sayimNumarasi(girilen, m_chkBarkodKitap->isChecked());
    m_txtBarkod->setProperty("Tag", numara);
    const sayim::Sorgu s = sayim::kopyaSorgusu(numara);
    try {
        core::adoBaglan(m_adoKitap, s.sql, s.parametreler);
    } catch (const db::DbError&) {
        m_adoKitap.close();
        m_model[0]->bagla(nullptr);
        gridBicim(0);
        core::hataGoster(QStringLiteral("SayimDokum01"));
        return;
    }
    db::Recordset& rs = m_adoKitap.recordset();
    const int adet = rs.recordCount();
    if (adet == 0) {
        // The trimmed code goes onto the strip, a beep sounds, and the lookup grid is reset to its
        // empty state.
        bulunamadi(girilen.trimmed());
        Ui::beep();
        gridBaslangic(0);
        return;
    }
    if (adet == 1) {
        // A title with one live copy: the scan alone ticks it off (again, when it was counted already).
        m_model[0]->bagla(m_adoKitap.recordsetPtr());
        // The row's values and copy id are copied before gridBaslangic(0) rebinds the model,
        // because the copy still has to go onto the control list afterwards.
        QVariantList satir = m_model[0]->satirDegerleri(0);
        const qint32 kopya = m_model[0]->kopyaId(0);
        try {
            sayim::kopyaIsaretle(baglanti(), kopya, true);
        } catch (const db::DbError&) {
            gridBaslangic(0);
            core::hataGoster(QStringLiteral("SayimDokum03"));
            return;
        }
        const int sayimAlani = rs.fieldIndex(QStringLiteral("sayimlistesi"));
        // The copy was read before marking, so its Mevcut value is set to true here to match the
        // database.
        if (sayimAlani >= 0) satir[sayimAlani] = true;
        gridBaslangic(0);
        listeyiGuncelle(satir, kopya, true);
        return;
    }
    // Several copies: the uncounted ones are listed and the copy in hand is ticked off with its cell button.
    try {
        // When the filter cannot be set, the grid shows all copies of the title.
        rs.setFilter(QStringLiteral("sayimlistesi = False"));
    } catch (const db::DbError&) {
    }
    m_model[0]->bagla(m_adoKitap.recordsetPtr());
    gridBicim(0);
}

void frmSayimDokum::listeyiGuncelle(const QVariantList& satir, qint32 kopya, bool sayildi) {
    // The control list follows the copy: shown among the counted copies when it was ticked off, out of the list
    // it no longer belongs to.
    if (sayildi == sayilanlar())
        m_model[1]->ekle(satir);
    else
        m_model[1]->cikar(kopya);
    sayiyiYaz();
}

void frmSayimDokum::sayiyiYaz() {
    // The list is kept in step with every tick-off and take-out, so its row count is the count: no query over
    // every copy of the library per scan.
    m_lblInfo->setText(QString::number(m_model[1]->rowCount()) + QStringLiteral(" Adet Kayıt listeleniyor"));
}

void frmSayimDokum::hucreDugmesi(int grid, int satir) {
    // Clicks count only while counted copies are shown and no job is running; a stale grid index
    // or row does nothing.
    if (m_frameBar->calisiyor() || !sayilanlar() || grid < 0 || grid > 1) return;
    sayim::SayimListesiModeli* model = m_model[grid];
    if (satir < 0 || satir >= model->rowCount()) return;
    QVariantList degerler = model->satirDegerleri(satir);
    const qint32 kopya = model->kopyaId(satir);
    const bool sayildi = grid == 0; // the lookup ticks off, the control list takes out
    try {
        sayim::kopyaIsaretle(baglanti(), kopya, sayildi);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("SayimDokum03"));
        m_txtBarkod->setFocus();
        return;
    }
    // The Mevcut field is found through the model's recordset; without one, the values go on
    // unchanged.
    const int sayimAlani = model->recordset() ? model->recordset()->fieldIndex(QStringLiteral("sayimlistesi")) : -1;
    if (sayimAlani >= 0) degerler[sayimAlani] = sayildi;
    listeyiGuncelle(degerler, kopya, sayildi);
    // The lookup grid shows the title's uncounted copies as they are now.
    if (sayildi || m_model[0]->rowCount() > 0) arama(m_sonBarkod);
    m_txtBarkod->clear();
    m_txtBarkod->setFocus();
}

void frmSayimDokum::secenekDegisti(int secenek) {
    if (m_frameBar->calisiyor()) return;
    gridBaslangic(1);
    m_mevcut[0]->setDugmeli(sayilanlar());
    m_gridListe[0]->viewport()->update();
    // Option 1 is the uncounted list, the only view in which İşle is enabled.
    m_isle->setEnabled(secenek == 1);
    m_txtBarkod->setFocus();
}

// ---------------------------------------------------------------------------------------------------------
// Commands

QAction* frmSayimDokum::isle(const QString& anahtar) const {
    // Returns the İşle action itself or a menu item by its object name; null when no item has that
    // name.
    if (anahtar == QLatin1String("isle")) return m_isle;
    return m_isleMenusu->findChild<QAction*>(anahtar);
}

void frmSayimDokum::bar_ButtonClick(const QString& anahtar) {
    if (m_frameBar->calisiyor()) return;
    if (anahtar == QLatin1String("temizle")) {
        temizle();
    } else if (anahtar == QLatin1String("yazdir")) {
        yazdir();
    } else if (anahtar == QLatin1String("excel")) {
        ExcelYaz();
    } else if (anahtar == QLatin1String("kapat")) {
        done(QDialog::Rejected);
    } else if (anahtar == QLatin1String("yardim")) {
        core::yardimAc(QStringLiteral("frmSayimDokum"));
    } else if (anahtar == QLatin1String("kitap")) {
        kitapBul();
    } else if (!sayim::bitirmeSorusu(anahtar).isEmpty()) {
        if (m_isle->isEnabled()) bitir(anahtar);
    }
}

void frmSayimDokum::temizle() {
    if (Ui::message(core::programBasligi(), QStringLiteral("Kontrol Listesi temizlenecek. Devam etmek istiyormusunuz?"),
                    Ui::Yes | Ui::No, Ui::Icon::Question) != Ui::Yes)
        return;
    try {
        sayim::sayimiTemizle(baglanti());
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("SayimDokum04"));
        return;
    }
    // The control list is read again to show the cleared count.
    gridBaslangic(1);
}

void frmSayimDokum::bitir(const QString& anahtar) {
    if (Ui::message(core::programBasligi(), sayim::bitirmeSorusu(anahtar), Ui::Yes | Ui::No, Ui::Icon::Question) !=
        Ui::Yes)
        return;
    try {
        sayim::sayimiBitir(baglanti(), anahtar);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("SayimDokum05"));
        return;
    }
    Ui::message(core::programBasligi(), sayim::bitirmeMesaji(anahtar), Ui::Ok, Ui::Icon::Information);
    // The control list is reloaded only when this command also completes the control.
    if (sayim::kontroluTamamlar(anahtar)) gridBaslangic(1);
}

void frmSayimDokum::yazdir() {
    if (m_model[1]->rowCount() == 0) {
        Ui::message(core::programBasligi(), kBosListe, Ui::Ok, Ui::Icon::Warning);
        return;
    }
    // The report prints the data control's rows: read the list again when scans changed it since the last read.
    if (m_model[1]->degisti()) gridBaslangic(1);
    core::onizlemeIste(QStringLiteral("SayimDokum"));
}

QString frmSayimDokum::adresleme() const {
    // The last letter is the (n − 2)th: with no columns n is 10, "abcdefghijklmn".at(7) is 'h',
    // and the range is "a1:h1".
    const int n = m_model[1]->columnCount() > 0 ? m_model[1]->columnCount() : 10;
    return QStringLiteral("a1:") + QStringLiteral("abcdefghijklmn").at(n - 3) + QStringLiteral("1");
}

void frmSayimDokum::ExcelYaz() {
    sayim::SayimListesiModeli* model = m_model[1];
    if (model->rowCount() == 0) {
        Ui::message(core::programBasligi(), kBosListe, Ui::Ok, Ui::Icon::Warning);
        return;
    }
    widgets::ExcelDuzeni duzen;
    duzen.baslik = m_gridListe[1]->property("Caption").toString();
    duzen.hataKodu = QStringLiteral("UyeListe01-1");
    // Seven columns, barkod through Durum (grid columns 2 to 8); Mevcut is not exported.
    const double genislikler[7] = {35, 25, 25, 25, 25, 10, 20};
    for (int i = 0; i < 7; ++i) {
        widgets::ExcelSutunu s;
        s.baslik = model->headerData(2 + i, Qt::Horizontal).toString();
        s.genislik = genislikler[i];
        // The book number stays a text, leading zeros and all.
        if (i == 0) s.sayiBicimi = QStringLiteral("@");
        duzen.sutunlar << s;
    }
    widgets::ExcelKaynagi kaynak;
    kaynak.kayitSayisi = model->rowCount();
    kaynak.kayit = [model](int satir) {
        QVariantList degerler;
        for (int c = 2; c < 2 + 7; ++c) {
            // Each grid column is mapped to its recordset field through the model, so the export
            // follows the grid's own mapping.
            const int alan = model->fieldIndexOfColumn(c);
            const QVariant d = model->deger(satir, alan);
            // Durum goes through the same text function as the grid cell, so the sheet shows what
            // the grid shows; other values are trimmed text.
            degerler << (c == kDurum ? sayim::SayimHucresi::metin(sayim::SayimHucresi::Tur::Durum, d)
                                     : d.toString().trimmed());
        }
        return degerler;
    };
    // The export disables the inputs and both grids through enableDrm while it runs and enables
    // them again afterwards.
    widgets::ExcelYaz(duzen, kaynak, m_frameBar, [this](bool aktif) { enableDrm(aktif); });
    m_txtBarkod->setFocus();
}

void frmSayimDokum::kitapBul() {
    auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    if (!ara) return;
    ara->frmTip = 1;
    ara->frmtipAlt = 6;
    ara->exec();
    m_txtBarkod->setFocus();
}

void frmSayimDokum::enableDrm(bool aktif) {
    for (QWidget* w : {static_cast<QWidget*>(m_txtBarkod), static_cast<QWidget*>(m_btnGoster),
                       static_cast<QWidget*>(m_cmdBarBul0), static_cast<QWidget*>(m_gridListe[0]),
                       static_cast<QWidget*>(m_gridListe[1])})
        w->setEnabled(aktif);
}

void frmSayimDokum::bulunamadi(const QString& kod) {
    // The strip names every unknown code since it was last cleared (by a click on it or the window's reset), so the
    // codes of a reader's burst are all seen; the codes counted between them do not hide it.
    if (m_lblUyari->isHidden()) m_bulunamayanlar.clear();
    // Newest first, so bulunamayanlarMetni always shows the latest code; an empty code is not
    // listed, but the strip still opens.
    if (!kod.isEmpty()) m_bulunamayanlar.prepend(kod);
    m_lblUyari->surekliAc(kBulunamadi);
    // The strip's width is known once the window has laid it out.
    if (layout()) layout()->activate();
    bulunamayanlariYaz();
}

void frmSayimDokum::bulunamayanlariYaz() {
    QLabel* mesaj = m_lblUyari->mesaj();
    // The text is fitted to the label's current inner width; resizeEvent calls this again while
    // the strip is visible.
    mesaj->setText(bulunamayanlarMetni(m_bulunamayanlar, mesaj->fontMetrics(), mesaj->contentsRect().width()));
}

void frmSayimDokum::resizeEvent(QResizeEvent* olay) {
    core::KayitPenceresi::resizeEvent(olay);
    if (!m_lblUyari->isHidden()) bulunamayanlariYaz();
}

// ---------------------------------------------------------------------------------------------------------
// Keys

bool frmSayimDokum::tusIsle(QKeyEvent* olay) {
    const int tus = olay->key();
    // Only these four modifiers are compared, so a keypad Enter counts as an unmodified key.
    const Qt::KeyboardModifiers degistirici =
        olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    // Ctrl+P is consumed even when printing is disabled.
    if (degistirici == Qt::ControlModifier && tus == Qt::Key_P) {
        if (dugme(QStringLiteral("yazdir"))->isEnabled()) bar_ButtonClick(QStringLiteral("yazdir"));
        return true;
    }
    // Any other combination with Ctrl, Alt, Shift or Meta is left to the base class.
    if (degistirici != Qt::NoModifier && degistirici != Qt::KeypadModifier) return false;
    switch (tus) {
    case Qt::Key_F1:
        core::yardimAc(QStringLiteral("frmSayimDokum"));
        return true;
    case Qt::Key_F3:
        if (m_cmdBarBul0->isEnabled()) kitapBul();
        return true;
    case Qt::Key_F7:
        if (dugme(QStringLiteral("excel"))->isVisible()) bar_ButtonClick(QStringLiteral("excel"));
        return true;
    case Qt::Key_F9:
        if (dugme(QStringLiteral("temizle"))->isVisible()) bar_ButtonClick(QStringLiteral("temizle"));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The default button "Kitap Göster".
        if (m_btnGoster->isEnabled()) kitapGoster();
        return true;
    case Qt::Key_Escape:
        // Escape closes the window the same way the Close command does.
        done(QDialog::Rejected);
        return true;
    default:
        return false;
    }
}

bool frmSayimDokum::eventFilter(QObject* nesne, QEvent* olay) {
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress) {
        // While a job is running, these shortcuts are skipped and the key goes to the base class.
        if (!m_frameBar->calisiyor() && tusIsle(static_cast<QKeyEvent*>(olay))) return true;
    }
    return core::KayitPenceresi::eventFilter(nesne, olay);
}
