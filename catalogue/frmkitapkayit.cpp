/*
 * The book record window: it enters a new title, or loads one by its id (kno) and changes it, with
 * its barcode, name, author, publisher, type, shelf, inventory number, copy codes and cover
 * picture. The constructor builds the controls, wires them and resets the window; formYukle
 * restores the stored options, refills the combo lists and, when the window was opened to edit one
 * title, loads it through kayityukle. aktiflik switches the inputs on or off and sets m_ekleniyor,
 * while m_duzenleniyor marks a loaded title; kaydet checks the inputs, normalizes the barcode,
 * refuses a barcode owned by another title, hands a KitapFormu to KitapKaydi::kaydet, copies the
 * cover and clears the window. While m_sessiz is set the window is filling its own controls, and
 * some handlers stay quiet then. Keys reach tusIsle through eventFilter.
 */
#include "catalogue/frmkitapkayit.h"

#include "catalogue/frmkapak.h"
#include "catalogue/kitapkapagi.h"
#include "catalogue/kitapkaydi.h"
#include "catalogue/kitapnumarasi.h"
#include "catalogue/sirasayaclari.h"
#include "core/ayarlar.h"
#include "core/ean13.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/metin.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCursor>
#include <QToolBar>

namespace {

// Joins the lines of the multi-line message boxes.
const QString crlf = QStringLiteral("\r\n");

// The registry key that holds the four option boxes: formYukle reads them as numbers, nonzero
// meaning ticked, and the constructor's handlers pass the same value names to secenekYaz.
QString ayarAnahtari() {
    return core::regKok + QStringLiteral("\\Settings");
}

// The fields the window watches when the focus enters or leaves them.
enum Alan { Yok = 0, KitapAdi = 1, Tur = 2, Yazar = 3, Yayinevi = 4, Dolap = 5, Barkod = 6, OtoListe = 7 };

// k must not be null; the title and description boxes are read through this.
QString duzMetin(const QPlainTextEdit* k) {
    return k->toPlainText();
}

} // namespace

// The layout is built first, because every connection below needs its controls; the constructor
// ends with ilkHaleGetir, so the window starts empty with its inputs disabled.
frmKitapKayit::frmKitapKayit(QWidget* parent) : core::KayitPenceresi(parent) {
    setObjectName(QStringLiteral("frmKitapKayit"));
    setWindowTitle(QStringLiteral("Kitap Kayıt"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    duzenKur();

    connect(m_btnBarkod, &QPushButton::clicked, this, &frmKitapKayit::btnBarkod_Click);
    connect(m_btnDNoVer, &QPushButton::clicked, this, &frmKitapKayit::btnDNoVer_Click);
    // Counter buttons 0 and 1 pass their own index to cmdOtoSira_Click, which compares it with
    // SiraSayaclari::demirbasSayaci to choose which number to issue.
    for (int i = 0; i < 2; ++i)
        connect(m_cmdOtoSira[i], &QPushButton::clicked, this, [this, i] { cmdOtoSira_Click(i); });

    // The two barcode options store their state and, once ticked while the barcode box is enabled,
    // issue a number at once. clicked fires only on a user's click, so formYukle's setChecked
    // calls issue nothing.
    const auto numaraSecenegi = [this](QCheckBox* kutu, const QString& deger) {
        connect(kutu, &QCheckBox::clicked, this, [this, kutu, deger](bool isaretli) {
            secenekYaz(deger, isaretli);
            if (kutu->isChecked() && m_txtBarkod->isEnabled()) btnBarkod_Click();
        });
    };
    numaraSecenegi(m_chkOto, QStringLiteral("Auto Barkod"));
    numaraSecenegi(m_chkIlkBosBarkod, QStringLiteral("Auto Barkod Next"));
    connect(m_chkDenetle, &QCheckBox::clicked, this,
            [this](bool isaretli) { secenekYaz(QStringLiteral("Denetle"), isaretli); });
    connect(m_chkOtoTamamla, &QCheckBox::clicked, this,
            [this](bool isaretli) { secenekYaz(QStringLiteral("AutoComplate"), isaretli); });
    // Switches the text already in the barcode box between the reader (EAN-13) form and the plain
    // form; an empty box is left as it is.
    connect(m_chkBarkodKitap, &QCheckBox::clicked, this, [this](bool isaretli) {
        const QString metin = m_txtBarkod->text();
        if (metin.isEmpty()) return;
        m_txtBarkod->setText(isaretli ? katalog::okuyucuBicimi(metin) : katalog::duzBicim(metin));
    });
    connect(m_chkSabit, &QCheckBox::toggled, this, &frmKitapKayit::sabitDegisti);
    connect(m_chkFotokopi, &QCheckBox::toggled, this, &frmKitapKayit::fotokopiDegisti);
    // The nine quick boxes store each click through hizliKaydet. In this file box 0 starts a new
    // record after a save, boxes 1 to 3 keep the type, author and publisher through temizle, boxes
    // 4 to 6 give the lending boxes' values after a clear, box 7 fills sepeteGonder, and box 8
    // adds copy "1" when none was given.
    for (int i = 0; i < 9; ++i)
        connect(m_chkHizli[i], &QCheckBox::clicked, this, [this, i] { hizliKaydet(i); });
    connect(m_toolIsaret->findChild<QAction*>(QStringLiteral("tumu")), &QAction::triggered, this,
            [this] { hizliHepsi(true); });
    connect(m_toolIsaret->findChild<QAction*>(QStringLiteral("kaldir")), &QAction::triggered, this,
            [this] { hizliHepsi(false); });

    // The add button is usable only while the copy code box holds text; aktiflik disables it
    // again.
    connect(m_txtSira, &QLineEdit::textChanged, this,
            [this](const QString& metin) { m_btnEkle->setEnabled(!metin.isEmpty()); });
    connect(m_btnEkle, &QPushButton::clicked, this, &frmKitapKayit::btnEkle_Click);
    connect(m_btnCikar, &QPushButton::clicked, this, &frmKitapKayit::btnCikar_Click);
    connect(m_btnGonder, &QPushButton::clicked, this, &frmKitapKayit::btnGonder_Click);
    connect(m_txtBsl, &QLineEdit::textChanged, this, [this] { core::sayiSuz(m_txtBsl); });
    connect(m_lstSira, &QListWidget::itemClicked, this, &frmKitapKayit::lstSira_Click);
    // Moving the current row of the copy list acts like a click on it, but not while the window
    // fills the list itself.
    connect(m_lstSira, &QListWidget::currentRowChanged, this, [this] {
        if (!m_sessiz) lstSira_Click();
    });
    connect(m_chkKayip, &QCheckBox::clicked, this, &frmKitapKayit::chkKayip_Click);
    connect(m_chkYipranmis, &QCheckBox::clicked, this, &frmKitapKayit::chkYipranmis_Click);
    // The lost box is wired twice: clicked runs only on a user's action, while toggled also
    // follows the window's own setChecked calls.
    connect(m_chkKayip, &QCheckBox::toggled, this, &frmKitapKayit::kayipIsaretiDegisti);

    connect(m_txtKitapAdi, &QPlainTextEdit::textChanged, this, &frmKitapKayit::kitapAdiDegisti);
    connect(m_cmbKitaptur, &QComboBox::editTextChanged, this, [this] { comboMetniDegisti(Tur); });
    connect(m_cmbYazar, &QComboBox::editTextChanged, this, [this] { comboMetniDegisti(Yazar); });
    connect(m_cmbYayinevi, &QComboBox::editTextChanged, this, [this] { comboMetniDegisti(Yayinevi); });
    connect(m_cmbDolap, &QComboBox::editTextChanged, this, [this] { comboMetniDegisti(Dolap); });
    connect(m_lstOtoList, &QListWidget::itemClicked, this, &frmKitapKayit::tamamlamaAl);

    connect(m_cmdFotoBul, &QPushButton::clicked, this, &frmKitapKayit::cmdFotoBul_Click);
    connect(m_btnResimSil, &QPushButton::clicked, this, &frmKitapKayit::btnResimSil_Click);
    // The focus watch is on the application object, which outlives this window, so the destructor
    // has to cut it.
    connect(qApp, &QApplication::focusChanged, this, &frmKitapKayit::odakDegisti);

    tuslariYakala();

    ilkHaleGetir();
}

frmKitapKayit::~frmKitapKayit() {
    // The children go after this body; their focus changes must not reach a half-destroyed window.
    disconnect(qApp, nullptr, this, nullptr);
}

// ---------------------------------------------------------------------------------------------------------
// Opening, loading, states

void frmKitapKayit::baglantilar() {
    // Prepares the number counters that the issue buttons and cmdOtoSira_Click read.
    katalog::SiraSayaclari::hazirla();
}

void frmKitapKayit::formYukle() {
    baglantilar();
    // Runs before the options are restored, so the inputs start disabled and the total title count
    // in the status bar is refreshed.
    aktiflik(false);
    m_sessiz = true;
    const core::Hive hive = core::Hive::CurrentUser;
    m_chkOto->setChecked(core::regSayiOku(hive, ayarAnahtari(), QStringLiteral("Auto Barkod")) != 0);
    m_chkIlkBosBarkod->setChecked(core::regSayiOku(hive, ayarAnahtari(), QStringLiteral("Auto Barkod Next")) != 0);
    m_chkDenetle->setChecked(core::regSayiOku(hive, ayarAnahtari(), QStringLiteral("Denetle")) != 0);
    m_chkOtoTamamla->setChecked(core::regSayiOku(hive, ayarAnahtari(), QStringLiteral("AutoComplate")) != 0);
    m_sessiz = false;
    comboLoad();
    hizliAyarYukle();
    // Takes back any temporary removals left over, before a title is loaded below.
    katalog::KitapKaydi::geciciKaldir();
    m_chkBarkodKitap->setChecked(core::Ayarlar::chkBarkodKitap());
    if (kayitDuzenle) kayityukle();
    // The Ek5 button shows only when the window was opened from the main window and the user holds
    // rights slot 8 or is an administrator.
    dugme(QStringLiteral("Ek5"))
        ->setVisible(frmTip == QLatin1String("frmMain") && (core::kullaniciYetki[8] || core::yoneticiMi));
}

void frmKitapKayit::kayityukle() {
    // m_yuklendi is set before formYukle runs, so when formYukle calls back here for an edit the
    // opening is not run again. The early return after it stops the title from being loaded a
    // second time.
    if (!m_yuklendi) {
        // The window's opening runs first; it loads the title itself when it was opened to edit one.
        m_yuklendi = true;
        formYukle();
        if (kayitDuzenle) return;
    }
    // An edit left for another title takes its removals back.
    if (m_duzenleniyor) katalog::KitapKaydi::geciciKaldir();

    std::optional<katalog::KitapBilgisi> kitap;
    try {
        // A failed read leaves kitap empty: the fields then keep their contents, but the copy list
        // and cover below are still loaded for kno.
        kitap = katalog::KitapKaydi::oku(kno);
    } catch (const db::DbError&) {
    }
    m_sessiz = true;
    // Auto-complete is off while the fields are filled. At the end it is set from the stored
    // option, not from the state it had before.
    m_chkOtoTamamla->setChecked(false);
    const bool okuyucu = m_chkBarkodKitap->isChecked();
    if (kitap) {
        m_txtBarkod->setText(katalog::gosterilenBicim(kitap->barkod, okuyucu));
        // The barcode as loaded, trimmed: it finds the cover here, and kaydet compares it with the
        // saved barcode to decide whether the cover file must be renamed.
        m_yuklenenNumara = kitap->barkod.trimmed();
        m_saklananNumara = m_yuklenenNumara;
        m_txtKitapAdi->setPlainText(kitap->adi);
        m_txtISBN->setText(kitap->isbn);
        m_cmbYazar->setEditText(kitap->yazari);
        m_cmbYayinevi->setEditText(kitap->yayinevi);
        m_txtBasim->setText(kitap->basim);
        m_txtDno->setText(kitap->demirbas);
        m_cmbDolap->setEditText(kitap->dolap);
        m_cmbKitaptur->setEditText(kitap->turu);
        m_txtAciklama->setPlainText(kitap->aciklama);
        m_txtSayfa->setText(kitap->sayfa.toString());
        m_lblAdet->setText(kitap->adet.toString());
    }
    m_sessiz = false;
    if (kitap) {
        // Set in this order, with the tie of the two lending boxes acting at each change.
        m_chkFotokopi->setChecked(kitap->fotokopi);
        m_chkSabit->setChecked(kitap->sabit);
        m_chkVip->setChecked(kitap->vip);
    }
    m_kopyalar.temizle();
    try {
        m_kopyalar.yukle(katalog::KitapKaydi::kopyalar(kno));
    } catch (const db::DbError&) {
    }
    listeyiGoster();
    kitapkapagigoster();
    m_chkOtoTamamla->setChecked(
        core::regSayiOku(core::Hive::CurrentUser, ayarAnahtari(), QStringLiteral("AutoComplate")) != 0);
    // aktiflik(true) also sets m_ekleniyor, so the edit flags have to follow it in this order,
    // otherwise the loaded title would be saved as a new one.
    aktiflik(true);
    m_duzenleniyor = true;
    m_ekleniyor = false;
    // A loaded title has had no numbers issued, so saving it leaves both counters alone unless a
    // number is issued again.
    m_verilenKitapNo = -1;
    m_verilenDemirbas = -1;
    yenile();
    kayitTarihiGorunur(false);
    // The save button is labelled "Değiştir" while a title is being changed; temizle's callers put
    // "Kaydet" back.
    dugme(QStringLiteral("kaydet"))->setText(QStringLiteral("Değiştir[F10]"));
    barkodCiz(katalog::cizilecekKod(m_txtBarkod->text(), okuyucu));
}

void frmKitapKayit::aktiflik(bool durum) {
    try {
        // The total title count goes to status panel 5; if the count fails, the panel keeps its
        // old text.
        m_panel[5]->setText(QStringLiteral("Toplam Kitap Adeti:") +
                            QString::number(katalog::KitapKaydi::kitapSayisi()) + QString(10, u' '));
    } catch (const db::DbError&) {
    }
    QList<QWidget*> girdiler{m_txtBarkod,       m_txtKitapAdi,    m_txtISBN,       m_cmbKitaptur,   m_cmbYazar,
                             m_txtDno,          m_cmbYayinevi,    m_txtAciklama,   m_txtBasim,      m_txtSayfa,
                             m_dtKayitTar,      m_chkSabit,       m_chkFotokopi,   m_chkVip,        m_cmbDolap,
                             m_chkIlkBosBarkod, m_chkBarkodKitap, m_chkDenetle,    m_chkOtoTamamla, m_btnBarkod,
                             m_btnDNoVer,       m_cmdOtoSira[0],  m_cmdOtoSira[1], m_picture1,      m_cmdFotoBul,
                             m_btnResimSil,     m_txtSira,        m_lstSira,       m_btnCikar,      m_chkKayip,
                             m_chkYipranmis,    m_txtSabit,       m_txtBsl,        m_txtAdet,       m_btnGonder,
                             m_image2,          m_lblAdet};
    for (QWidget* w : girdiler)
        w->setEnabled(durum);
    // These stay usable even when the inputs are off, so the toolbar, the auto barcode option and
    // the quick boxes always work.
    m_bar->setEnabled(true);
    m_chkOto->setEnabled(true);
    m_frameHizli->setEnabled(true);
    m_toolIsaret->setEnabled(true);
    // Always off here: the copy code box's textChanged handler turns it on once something is
    // typed.
    m_btnEkle->setEnabled(false);
    kayitDugmeleri(durum);
    // The registration date shows only while the inputs are on and the chkKayittar setting is set;
    // kaydet sends the date only for a new title and only while it shows.
    kayitTarihiGorunur(durum && core::Ayarlar::chkKayittar());
    m_dtKayitTar->setDate(platform::Clock::today());
    // The flag follows the inputs, so callers that load a title for editing must clear it
    // afterwards.
    m_ekleniyor = durum;
}

void frmKitapKayit::kayitTarihiGorunur(bool gorunur) {
    m_dtKayitTar->setVisible(gorunur);
    m_lblKayit18->setVisible(gorunur);
}

void frmKitapKayit::temizle() {
    // m_sessiz covers only the text fields; the check boxes are cleared after it, so their toggle
    // handlers run.
    m_sessiz = true;
    m_txtBarkod->clear();
    m_txtKitapAdi->clear();
    m_txtISBN->clear();
    // Quick boxes 1 to 3 keep the type, author and publisher for the next title; the shelf is
    // always cleared.
    if (!m_chkHizli[1]->isChecked()) m_cmbKitaptur->setEditText(QString());
    if (!m_chkHizli[2]->isChecked()) m_cmbYazar->setEditText(QString());
    if (!m_chkHizli[3]->isChecked()) m_cmbYayinevi->setEditText(QString());
    m_txtDno->clear();
    m_txtAciklama->clear();
    m_lblAdet->clear();
    m_txtBasim->clear();
    m_txtSayfa->clear();
    m_cmbDolap->setEditText(QString());
    m_txtSira->clear();
    m_txtSabit->clear();
    m_txtBsl->clear();
    m_txtAdet->clear();
    m_sessiz = false;
    for (QCheckBox* k : {m_chkSabit, m_chkFotokopi, m_chkVip, m_chkKayip, m_chkYipranmis})
        k->setChecked(false);
    m_kopyalar.temizle();
    listeyiGoster();
    // After the clear, the lending boxes take their defaults from quick boxes 4 to 6.
    m_chkSabit->setChecked(m_chkHizli[4]->isChecked());
    m_chkFotokopi->setChecked(m_chkHizli[5]->isChecked());
    m_chkVip->setChecked(m_chkHizli[6]->isChecked());
    m_duzenleniyor = false;
    tamamlamaGizle();
    // Clears the cover picture and its source, so the next save copies no picture.
    btnResimSil_Click();
    barkodCiz(QString());
    m_saklananNumara.clear();
    m_yuklenenNumara.clear();
    m_yuklenenKapak.clear();
    // -1 means no number was issued, so the next save advances neither counter.
    m_verilenKitapNo = -1;
    m_verilenDemirbas = -1;
}

void frmKitapKayit::ilkHaleGetir() {
    // A closed window opens as a fresh one.
    m_sessiz = true;
    for (QComboBox* c : {m_cmbKitaptur, m_cmbYazar, m_cmbYayinevi, m_cmbDolap})
        c->setEditText(QString());
    m_sessiz = false;
    // Quick boxes 1 to 3 are unticked for the duration of temizle, so the three combos are emptied
    // too; afterwards the user's ticks are put back.
    bool tutulanlar[3];
    for (int i = 0; i < 3; ++i) {
        tutulanlar[i] = m_chkHizli[i + 1]->isChecked();
        m_chkHizli[i + 1]->setChecked(false);
    }
    temizle();
    for (int i = 0; i < 3; ++i)
        m_chkHizli[i + 1]->setChecked(tutulanlar[i]);
    // A fresh window starts with the three lending boxes unticked, overriding the defaults temizle
    // took from quick boxes 4 to 6.
    m_chkSabit->setChecked(false);
    m_chkFotokopi->setChecked(false);
    m_chkVip->setChecked(false);
    aktiflik(false);
    m_ekleniyor = false;
    dugme(QStringLiteral("kaydet"))->setText(QStringLiteral("Kaydet[F10]"));
}

void frmKitapKayit::comboLoad() {
    yenile();
}

void frmKitapKayit::yenile() {
    // Each combo is filled from the distinct values of its column of the titles.
    const struct {
        QComboBox* kutu;
        const char* sutun;
    } kaynaklar[] = {
        {m_cmbKitaptur, "turu"}, {m_cmbYayinevi, "yayinevi"}, {m_cmbDolap, "dolap"}, {m_cmbYazar, "yazari"}};
    for (const auto& k : kaynaklar) {
        QStringList degerler;
        try {
            // If the query fails, the combo is left with an empty list but keeps its typed text.
            degerler = katalog::KitapKaydi::ayriDegerler(QString::fromLatin1(k.sutun));
        } catch (const db::DbError&) {
        }
        const QString metin = k.kutu->currentText();
        // The old m_sessiz value is saved and restored, because yenile is also called from
        // sections that are already silent; the signal block keeps clear, addItems and setEditText
        // from reaching the combo handlers.
        const bool eski = m_sessiz;
        m_sessiz = true;
        k.kutu->blockSignals(true);
        k.kutu->clear();
        k.kutu->addItems(degerler);
        // No item is chosen, and then the text that was in the box goes back in, so a refill never
        // replaces what was typed.
        k.kutu->setCurrentIndex(-1);
        k.kutu->setEditText(metin);
        k.kutu->blockSignals(false);
        m_sessiz = eski;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Toolbar, keys and closing

bool frmKitapKayit::basilabilir(QAction* eylem) const {
    // A null action counts as not pressable.
    return eylem && eylem->isVisible() && eylem->isEnabled();
}

bool frmKitapKayit::basilabilir(QWidget* w) const {
    // isVisibleTo measures against this window, so the answer does not depend on whether the
    // window itself is shown.
    return w && w->isVisibleTo(this) && w->isEnabled();
}

// Opens the search window modally in its title mode (frmTip 1, frmtipAlt 0). silme shows its
// delete button in place of its OK button; if the window is not found, nothing happens.
void frmKitapKayit::araAc(bool silme) {
    QWidget* bulucu = core::Pencereler::pencere(QStringLiteral("frmAra"));
    if (!bulucu) return;
    bulucu->setProperty("frmTip", 1);
    bulucu->setProperty("frmtipAlt", 0);
    if (auto* tamam = bulucu->findChild<QWidget*>(QStringLiteral("btnTamam"))) tamam->setVisible(!silme);
    if (auto* sil = bulucu->findChild<QWidget*>(QStringLiteral("btnSil"))) sil->setVisible(silme);
    if (auto* pencere = qobject_cast<QDialog*>(bulucu)) pencere->exec();
}

void frmKitapKayit::bar_ButtonClick(const QString& anahtar) {
    if (anahtar == QLatin1String("yeni")) {
        // aktiflik(true) enables the lost box as well, so it is disabled again after the call: a
        // new title cannot be marked lost.
        aktiflik(true);
        if (m_chkOto->isChecked()) btnBarkod_Click();
        m_txtBarkod->setFocus();
        // kno 0 marks a new title, and kaydet's barcode owner check then excludes no title.
        kno = 0;
        m_ekleniyor = true;
        m_duzenleniyor = false;
        m_chkKayip->setEnabled(false);
    } else if (anahtar == QLatin1String("duzelt")) {
        araAc(false);
        barkodCiz(katalog::cizilecekKod(m_txtBarkod->text(), m_chkBarkodKitap->isChecked()));
        if (m_txtKitapAdi->isEnabled()) m_txtKitapAdi->setFocus();
    } else if (anahtar == QLatin1String("sil")) {
        araAc(true);
    } else if (anahtar == QLatin1String("kaydet")) {
        // When the window was opened to edit one title, a successful save closes it as accepted; a
        // failed save leaves it open.
        if (kaydet() && kayitDuzenle) {
            kayitDuzenle = false;
            done(QDialog::Accepted);
        }
    } else if (anahtar == QLatin1String("vazgec")) {
        // Leaving an edit takes back its temporary removals before the window is cleared.
        if (m_duzenleniyor) katalog::KitapKaydi::geciciKaldir();
        aktiflik(false);
        temizle();
        dugme(QStringLiteral("kaydet"))->setText(QStringLiteral("Kaydet[F10]"));
        if (kayitDuzenle) {
            kayitDuzenle = false;
            done(QDialog::Rejected);
        }
    } else if (anahtar == QLatin1String("Ek5")) {
        core::onizlemeIste(QStringLiteral("Ek5"));
    } else if (anahtar == QLatin1String("kapat")) {
        kapat();
    }
    // "yardim" has no action of its own; F1 opens the help page.
}

void frmKitapKayit::kapat() {
    // The question is asked only while a title is being added or changed; otherwise the window
    // closes at once.
    if (m_ekleniyor || m_duzenleniyor) {
        const auto cevap =
            platform::Ui::message(QStringLiteral("Kitap Kayıt"),
                                  QStringLiteral("Düzenlemekte olduğunuz kayıt var.") + crlf +
                                      QStringLiteral("Çıkış yaptığınızda değişiklikler kaydedilmeyecek") + crlf +
                                      QStringLiteral("Çıkmak istediğinize emin misiniz?"),
                                  platform::Ui::Yes | platform::Ui::No, platform::Ui::Icon::Question);
        if (cevap != platform::Ui::Yes) return;
    }
    done(QDialog::Rejected);
}

void frmKitapKayit::kapaniyor() {
    // Returns to the window named by frmTip, and clears the edit request and kno so the next
    // opening starts from nothing.
    anaPencereyeDon(frmTip);
    kayitDuzenle = false;
    kno = 0;
}

void frmKitapKayit::closeEvent(QCloseEvent* olay) {
    // The title bar's close: no question.
    olay->ignore();
    // The close is ignored and the dialog ends through done, as the close command does.
    done(QDialog::Rejected);
}

bool frmKitapKayit::tusIsle(QKeyEvent* olay) {
    const int tus = olay->key();
    // The keypad modifier is masked out, so keypad Enter counts as a plain Enter below.
    const Qt::KeyboardModifiers degistirici =
        olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    // tikla reports the key as used even when the button cannot be pressed, so the key goes no
    // further.
    const auto tikla = [this](QPushButton* d) {
        if (basilabilir(d)) d->click();
        return true;
    };
    // Keys that map to a toolbar key run that command only while its button can be pressed, but
    // they are used up either way.
    const QString anahtar = fonksiyonTusuAnahtari(tus);
    if (!anahtar.isEmpty()) {
        if (basilabilir(dugme(anahtar))) bar_ButtonClick(anahtar);
        return true;
    }
    switch (tus) {
    case Qt::Key_F1:
        core::yardimAc(QStringLiteral("frmKitapKayit"));
        return true;
    case Qt::Key_F6:
        return tikla(m_btnBarkod);
    case Qt::Key_F7:
        // F7 and F8 trigger the marking toolbar's "tumu" and "kaldir" actions, which tick or
        // untick every quick box through hizliHepsi.
        m_toolIsaret->findChild<QAction*>(QStringLiteral("tumu"))->trigger();
        return true;
    case Qt::Key_F8:
        m_toolIsaret->findChild<QAction*>(QStringLiteral("kaldir"))->trigger();
        return true;
    case Qt::Key_F11:
        return tikla(m_btnGonder);
    // The first Escape closes an open completion list; only the next one closes the window, and
    // then with the close question.
    case Qt::Key_Escape:
        if (m_lstOtoList->isVisible())
            tamamlamaGizle();
        else
            bar_ButtonClick(QStringLiteral("kapat"));
        return true;
    default:
        break;
    }
    if (degistirici == Qt::ControlModifier) {
        switch (tus) {
        case Qt::Key_5: {
            QAction* ek5 = dugme(QStringLiteral("Ek5"));
            if (ek5->isVisible()) bar_ButtonClick(QStringLiteral("Ek5"));
            return true;
        }
        case Qt::Key_A:
            // Opens the continue dialog for the counter at index 0.
            cmdOtoSira_Click(0);
            return true;
        case Qt::Key_E:
            return tikla(m_btnEkle);
        case Qt::Key_R:
            return tikla(m_btnCikar);
        case Qt::Key_Y:
            // setChecked does not emit clicked, so the new state is stored by calling hizliKaydet
            // directly.
            m_chkHizli[0]->setChecked(!m_chkHizli[0]->isChecked());
            hizliKaydet(0);
            return true;
        default:
            // Other Ctrl keys are left for the focused control.
            return false;
        }
    }
    // Enter picks the completion item in the list, presses Add in the copy code box, and is left
    // to the description box for its own line break. On a button it clicks that button; anywhere
    // else it moves the focus to the next control.
    if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && degistirici == Qt::NoModifier) {
        QWidget* odak = QApplication::focusWidget();
        if (odak == m_lstOtoList || (odak && m_lstOtoList->isAncestorOf(odak))) {
            tamamlamaAl();
            return true;
        }
        if (odak == m_txtSira) {
            // The add button is the default button while the copy code box has the focus.
            return tikla(m_btnEkle);
        }
        if (odak == m_txtAciklama || (odak && m_txtAciklama->isAncestorOf(odak))) return false;
        if (auto* d = qobject_cast<QPushButton*>(odak)) {
            d->click();
            return true;
        }
        focusNextChild();
        return true;
    }
    return false;
}

bool frmKitapKayit::eventFilter(QObject* nesne, QEvent* olay) {
    // Keys meant for an open popup window are left to it.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress) {
        // The control with the focus receives the key first; a key it does not take travels on to its parents
        // and is not looked at again.
        auto* tus = static_cast<QKeyEvent*>(olay);
        // The key can reach the filter on either the title editor or its viewport. Down moves into
        // the open completion list and selects its first row when none is current.
        if (tus->key() == Qt::Key_Down && tus->modifiers() == Qt::NoModifier && m_lstOtoList->isVisible() &&
            (nesne == m_txtKitapAdi || nesne == m_txtKitapAdi->viewport())) {
            m_lstOtoList->setFocus();
            if (m_lstOtoList->currentRow() < 0) m_lstOtoList->setCurrentRow(0);
            return true;
        }
        if (tusIsle(tus)) return true;
    } else if (olay->type() == QEvent::MouseButtonDblClick &&
               (nesne == m_picture1 || nesne == m_imgFoto || nesne == m_lblFoto)) {
        // A double click on any of the three cover controls is used up; the cover window opens
        // only while the inputs are enabled.
        if (m_picture1->isEnabled()) kapakCiftTiklandi();
        return true;
    } else if (olay->type() == QEvent::MouseButtonRelease && nesne == m_image2) {
        platform::Ui::message(core::programBasligi(),
                              QStringLiteral("Kaybolan Kitaplar için Kayıp Kutucuğunu, Yıpranmış Kitaplar için "
                                             "Yıpranmış Kitap kutucuğunu işaretleyiniz"),
                              platform::Ui::Ok, platform::Ui::Icon::Information);
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

// ---------------------------------------------------------------------------------------------------------
// Messages

void frmKitapKayit::kritik(const QString& metin, const QString& baslik) {
    // An empty title falls back to the program title.
    platform::Ui::message(baslik.isEmpty() ? core::programBasligi() : baslik, metin, platform::Ui::Ok,
                          platform::Ui::Icon::Critical);
}

// ---------------------------------------------------------------------------------------------------------
// Saving

bool frmKitapKayit::kaydet() {
    // Saving needs add or edit mode; otherwise nothing is stored and false is returned.
    if (!m_ekleniyor && !m_duzenleniyor) return false;
    if (m_txtBarkod->text().trimmed().isEmpty()) {
        uyar(QStringLiteral("Lütfen Kitabın Barkod Numarasını Giriniz."), m_txtBarkod);
        return false;
    }
    if (duzMetin(m_txtKitapAdi).trimmed().isEmpty()) {
        uyar(QStringLiteral("Lütfen Kitabın Adını Giriniz."), m_txtKitapAdi);
        return false;
    }
    // A title needs at least one copy: with nothing typed and an empty list, quick box 8 adds copy
    // "1", otherwise the user is asked for one.
    if (m_txtSira->text().trimmed().isEmpty() && m_kopyalar.sayi() == 0) {
        if (!m_chkHizli[8]->isChecked()) {
            uyar(QStringLiteral("Lütfen Kitabın Sıra Numarasını Giriniz."), m_txtSira);
            return false;
        }
        QString bir = QStringLiteral("1");
        m_kopyalar.ekle(bir, m_duzenleniyor);
        listeyiGoster();
    }
    const bool okuyucu = m_chkBarkodKitap->isChecked();
    // The box gets the normalized display form quietly, while the stored form goes to
    // m_saklananNumara and is what gets checked and saved.
    const katalog::BarkodBicimi bicim = katalog::barkodNormallestir(m_txtBarkod->text(), okuyucu);
    m_sessiz = true;
    m_txtBarkod->setText(bicim.kutu);
    m_sessiz = false;
    m_saklananNumara = bicim.saklanan;
    try {
        // While editing, the title's own id is excluded, so keeping its barcode is not a clash;
        // any other nonzero owner stops the save.
        if (katalog::KitapKaydi::barkodSahibi(m_saklananNumara, m_duzenleniyor ? kno : 0) != 0) {
            uyar(QStringLiteral("Girmiş olduğunuz barkod numarası veya kitap numarası bir başka kitaba aittir. Lütfen "
                                "bilgilerinizi kontrol ediniz."),
                 nullptr);
            return false;
        }
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("KitapKaydet001"));
        return false;
    }
    // A copy code typed but not yet added goes into the list before the form is built, so satirlar
    // carries it.
    if (!m_txtSira->text().isEmpty()) btnEkle_Click();

    katalog::KitapFormu form;
    form.ekleniyor = m_ekleniyor;
    form.kno = kno;
    form.barkod = m_saklananNumara;
    form.adi = duzMetin(m_txtKitapAdi);
    form.isbn = m_txtISBN->text();
    form.yazari = m_cmbYazar->currentText();
    form.yayinevi = m_cmbYayinevi->currentText();
    form.turu = m_cmbKitaptur->currentText();
    form.basim = m_txtBasim->text();
    form.demirbas = m_txtDno->text();
    form.dolap = m_cmbDolap->currentText();
    form.aciklama = duzMetin(m_txtAciklama);
    form.sayfa = m_txtSayfa->text();
    form.fotokopi = m_chkFotokopi->isChecked();
    form.sabit = m_chkSabit->isChecked();
    form.vip = m_chkVip->isChecked();
    form.sepeteGonder = m_chkHizli[7]->isChecked();
    if (m_ekleniyor && m_dtKayitTar->isVisibleTo(this)) form.kayitTarihi = m_dtKayitTar->date();
    form.kaydeden = core::kullaniciGorunen;
    form.satirlar = m_kopyalar.satirlar();
    // A counter advances only when the saved number is the one this window issued. For example,
    // with 57 issued and then replaced by a typed 60, the stored barcode no longer equals the
    // padded 57, so the book counter stays. The inventory counter is handled the same way,
    // comparing the trimmed box with the plain issued number.
    form.kitapSayaciIlerlesin =
        m_verilenKitapNo >= 0 && m_saklananNumara == katalog::sifirlaDoldur(QString::number(m_verilenKitapNo));
    form.demirbasSayaciIlerlesin =
        m_verilenDemirbas >= 0 && m_txtDno->text().trimmed() == QString::number(m_verilenDemirbas);

    qint32 id = 0;
    try {
        id = katalog::KitapKaydi::kaydet(form);
    } catch (const db::DbError&) {
        // Nothing was stored: the title, its copies and the counters are as they were, the window keeps
        // everything typed.
        core::hataGoster(QStringLiteral("KitapKaydet002"));
        return false;
    }

    // The picture is copied for a new title, or renamed when an edited title's stored barcode
    // differs from the trimmed barcode it was loaded with. Only the KopyalanamadiBildir result
    // shows a warning, and the title stays saved either way.
    const katalog::KitapKapagi::Sonuc kapak = katalog::KitapKapagi::resimKopyala(
        m_kapakKaynagi, m_yuklenenKapak, katalog::KitapKapagi::anahtar(m_saklananNumara, okuyucu), m_ekleniyor,
        !m_ekleniyor && m_saklananNumara.trimmed() != m_yuklenenNumara);
    if (kapak == katalog::KitapKapagi::Sonuc::KopyalanamadiBildir) {
        platform::Ui::message(core::programBasligi(),
                              QStringLiteral("Kitap Kapak resmi kopyalanamadı. Ayarlar ekranından kayıt klasörünü "
                                             "kontrol ediniz"),
                              platform::Ui::Ok, platform::Ui::Icon::Warning);
    }
    // A new title takes the id the store returned, and that id becomes kno.
    if (m_ekleniyor) kno = id;

    aktiflik(false);
    temizle();
    yenile();
    dugme(QStringLiteral("kaydet"))->setText(QStringLiteral("Kaydet[F10]"));
    // With quick box 0 ticked, a new empty record starts straight after the save.
    if (m_chkHizli[0]->isChecked()) bar_ButtonClick(QStringLiteral("yeni"));
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Book and inventory numbers

void frmKitapKayit::btnBarkod_Click() {
    qint64 n = 0;
    QString metin;
    const bool ilkBos = m_chkIlkBosBarkod->isChecked();
    // In the first-empty mode the number comes from ilkBosKitapNumarasi. Otherwise it is the book
    // counter plus one, zero-padded to 12. Neither way writes the counter; only a save of this
    // same number advances it.
    if (ilkBos) {
        n = katalog::SiraSayaclari::ilkBosKitapNumarasi();
        metin = katalog::sifirlaDoldur(QString::number(n));
    } else {
        n = katalog::SiraSayaclari::deger(katalog::SiraSayaclari::kitapSayaci) + 1;
        metin = katalog::sifirlaDoldur(QString::number(n), 12);
    }
    // With the reader option the box holds EAN-13 codes, so the issued number goes in as one.
    if (m_chkBarkodKitap->isChecked()) metin = katalog::okuyucuBicimi(QString::number(n));
    // Remembered so that kaydet can tell whether the saved barcode is still the issued number.
    m_verilenKitapNo = n;
    m_txtBarkod->setText(metin);
    // The focus moves, with the cursor at the end, only outside the first-empty mode and only
    // while the box is enabled.
    if (!ilkBos && m_txtBarkod->isEnabled()) {
        m_txtBarkod->setFocus();
        m_txtBarkod->setCursorPosition(static_cast<int>(metin.size()));
    }
}

void frmKitapKayit::btnDNoVer_Click() {
    // The next inventory number is the counter plus one; it is written to the counter only when a
    // save keeps it unchanged.
    const qint64 n = katalog::SiraSayaclari::deger(katalog::SiraSayaclari::demirbasSayaci) + 1;
    m_verilenDemirbas = n;
    m_txtDno->setText(QString::number(n));
    if (m_txtDno->isEnabled()) {
        m_txtBarkod->setFocus();
        m_txtDno->setCursorPosition(static_cast<int>(m_txtDno->text().size()));
    }
}

void frmKitapKayit::cmdOtoSira_Click(int indeks) {
    const qint64 mevcut = katalog::SiraSayaclari::deger(indeks);
    const platform::Ui::InputResult cevap = platform::Ui::input(
        QStringLiteral("Otomatik Sıra numarası"), QStringLiteral("Devam ettirmek istediğiniz sıra numarasını giriniz"),
        QString::number(mevcut + 1));
    if (!cevap.ok) return;
    // ayarCevabi turns the answer into the next number, or gives nothing, in which case nothing is
    // changed. The counter is written as one less, so the issue below gives exactly that number:
    // counter 40, answer 100, counter written as 99, and 100 is issued.
    const std::optional<qint64> sonraki = katalog::SiraSayaclari::ayarCevabi(cevap.text, mevcut);
    if (!sonraki) return;
    katalog::SiraSayaclari::yaz(indeks, *sonraki - 1);
    // A number is issued at once; for the book counter this goes through btnBarkod_Click, which
    // still follows the first-empty mode.
    if (indeks == katalog::SiraSayaclari::demirbasSayaci)
        btnDNoVer_Click();
    else
        btnBarkod_Click();
}

void frmKitapKayit::barkodCiz(const QString& kod) {
    // An empty code leaves a plain white picture.
    QImage resim(m_pean->size(), QImage::Format_RGB32);
    resim.fill(Qt::white);
    if (!kod.isEmpty()) {
        QPainter p(&resim);
        // The code is drawn on a surface 15 times the label's size, and the painter's 1/15 scale
        // brings it back onto the label's pixels.
        p.scale(1.0 / 15, 1.0 / 15);
        QString metin = kod;
        core::BarcodeSurface yuzey;
        yuzey.size = QSizeF(m_pean->width() * 15.0, m_pean->height() * 15.0);
        core::barkodCiz(metin, p, yuzey);
    }
    m_pean->setPixmap(QPixmap::fromImage(resim));
    // The drawn code is kept on the label as its "kod" property.
    m_pean->setProperty("kod", kod);
}

void frmKitapKayit::txtBarkod_LostFocus() {
    // m_cikisKontrolu stops a nested run while the message box or the loading below moves the
    // focus; an empty box is not checked.
    if (m_cikisKontrolu || m_txtBarkod->text().isEmpty()) return;
    m_cikisKontrolu = true;
    const bool okuyucu = m_chkBarkodKitap->isChecked();
    const katalog::BarkodBicimi bicim = katalog::barkodNormallestir(core::sqlTemizle(m_txtBarkod->text()), okuyucu);
    m_txtBarkod->setText(bicim.kutu);
    m_saklananNumara = bicim.saklanan;
    barkodCiz(katalog::cizilecekKod(bicim.kutu, okuyucu));
    qint32 sahibi = 0;
    // A failed lookup counts as no owner.
    try {
        if (!bicim.saklanan.isEmpty())
            sahibi = katalog::KitapKaydi::barkodSahibi(bicim.saklanan, m_duzenleniyor ? kno : 0);
    } catch (const db::DbError&) {
    }
    if (sahibi != 0) {
        const auto cevap = platform::Ui::message(
            QStringLiteral("Kayıt Düzeltme"),
            QStringLiteral("Girmiş olduğunuz Kitap/Barkod numarası bir başka kitaba aittir") + crlf +
                QStringLiteral("Bu kitaba ait kayıt üzerinde değişiklik yapmak istiyorsanız EVET butonuna") + crlf +
                QStringLiteral("Değişiklik yapmadan yeni kayıta  devam etmek istiyrosanız HAYIR butonuna basınız"),
            platform::Ui::Yes | platform::Ui::No, platform::Ui::Icon::Warning, platform::Ui::No);
        // Yes switches the window to editing the owning title; No clears the box so that another
        // barcode can be typed.
        if (cevap == platform::Ui::Yes) {
            kno = sahibi;
            kayityukle();
            m_txtSira->setFocus();
        } else {
            m_txtBarkod->clear();
        }
    }
    m_cikisKontrolu = false;
}

// ---------------------------------------------------------------------------------------------------------
// Cover

void frmKitapKayit::kapakGoster(const QString& dosya) {
    QImage resim;
    // A missing or unreadable file shows the placeholder label in place of the picture.
    if (!dosya.isEmpty() && resim.load(dosya)) {
        m_imgFoto->setPixmap(QPixmap::fromImage(resim));
        m_imgFoto->show();
        m_lblFoto->hide();
    } else {
        m_imgFoto->clear();
        m_imgFoto->hide();
        m_lblFoto->show();
    }
    // The path is kept even if the picture failed to load, and kaydet copies from it.
    m_kapakKaynagi = dosya;
    m_imgFoto->setProperty("Tag", dosya);
}

void frmKitapKayit::kitapkapagigoster() {
    // The cover is looked up by the barcode the title was loaded with. m_yuklenenCover is set only
    // when the picture loads, and kaydet passes it on for the copy.
    const QString dosya =
        katalog::KitapKapagi::dosya(katalog::KitapKapagi::anahtar(m_yuklenenNumara, m_chkBarkodKitap->isChecked()));
    QImage resim;
    if (!dosya.isEmpty() && resim.load(dosya)) {
        kapakGoster(dosya);
        m_yuklenenKapak = dosya;
    } else {
        kapakGoster(QString());
        m_yuklenenKapak.clear();
    }
}

void frmKitapKayit::cmdFotoBul_Click() {
    const QString dosya =
        platform::Ui::openFileName(QStringLiteral("Fotoğraf Aç"), QString(), QStringLiteral("JPG Dosyaları (*.jpg)"));
    // A cancelled dialog leaves the current cover as it is.
    if (dosya.isEmpty()) return;
    kapakGoster(dosya);
}

void frmKitapKayit::btnResimSil_Click() {
    // Clearing the picture also clears the source, so the next save copies no picture.
    kapakGoster(QString());
}

void frmKitapKayit::kapakCiftTiklandi() {
    auto* kapak = qobject_cast<frmKapak*>(core::Pencereler::pencere(QStringLiteral("frmKapak")));
    if (!kapak) return;
    const bool okuyucu = m_chkBarkodKitap->isChecked();
    // The cover window's key is built from the barcode now in the box, normalized the same way
    // kaydet normalizes it, not from the barcode that was loaded.
    const QString saklanan = katalog::barkodNormallestir(m_txtBarkod->text(), okuyucu).saklanan;
    kapak->barkod = katalog::KitapKapagi::anahtar(saklanan, okuyucu);
    kapak->exec();
}
