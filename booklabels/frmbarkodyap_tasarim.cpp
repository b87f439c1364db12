// The design half of the book label window: the frame "Barkod Tasarımı", the label settings and the page
// computation.
#include "booklabels/frmbarkodyap.h"

#include "booklabels/kitapetiketlistesi.h"
#include "booklabels/yukariasagi.h"
#include "core/ayarlar.h"
#include "core/kalicilik.h"
#include "core/metin.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "platform/ui/ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using etiket::Birim;

namespace {

// The label settings live under core::regKok followed by "\Settings\Barkod", in the current user
// hive.
QString anahtarYolu() {
    return core::regKok + QStringLiteral("\\Settings\\Barkod");
}

// The placeholders of the template, with the words the design preview shows for them.
struct Yer {
    // The placeholder as typed in the template.
    const char16_t* yer;
    // The menu text of its "Bilgi Ekle" entry.
    const char16_t* menu;
    const char16_t* kelime; // nullptr: the institution name
};
// The table order is the menu order and the order of replacement in sablonDegisti.
constexpr Yer yerler[] = {
    {u"[K]", u"Kurum Adı Ekle [K]", nullptr},
    {u"[E]", u"Kitap Adı Ekle[E]", u"Kitap Adı"},
    {u"[Y]", u"Yazar Bilgisi Ekle [Y]", u"Kitap Yazarı"},
    {u"[T]", u"Kitap Türü Ekle[T]", u"Kitap Türü"},
    {u"[D]", u"Dolap Bilgisi Ekle[D]", u"Bulunduğu Dolap"},
    {u"[B]", u"Basım Yılı Ekle[B]", u"Basım Yılı"},
    {u"[V]", u"Yayınevi Ekle[V]", u"Yayın Evi"},
};

// The maximum length caps the characters a number box accepts: 6 for gaps and label size, 4 for
// margins, 5 for the paper size.
QLineEdit* sayiKutusu(QWidget* ebeveyn, const char* ad, int enUzun) {
    auto* kutu = new QLineEdit(ebeveyn);
    kutu->setObjectName(QString::fromLatin1(ad));
    kutu->setMaxLength(enUzun);
    kutu->setFixedWidth(58);
    return kutu;
}

// A caption, a number box and its spinner on one grid row.
etiket::YukariAsagi* kutuSatiri(QGridLayout* izgara, int satir, int sutun, const QString& baslik, QLineEdit* kutu,
                                const char* spinnerAdi) {
    // The caption and the spinner get the grid's widget as parent, so the window owns them; only
    // the spinner is returned for callers that need it.
    QWidget* ebeveyn = izgara->parentWidget();
    izgara->addWidget(new QLabel(baslik, ebeveyn), satir, sutun);
    auto* yan = new QHBoxLayout;
    yan->setSpacing(0);
    yan->addWidget(kutu);
    // The spinner is built on the box it steps.
    auto* ud = new etiket::YukariAsagi(kutu, ebeveyn);
    ud->setObjectName(QString::fromLatin1(spinnerAdi));
    yan->addWidget(ud);
    yan->addStretch(1);
    izgara->addLayout(yan, satir, sutun + 1);
    return ud;
}

} // namespace

QGroupBox* frmBarkodYap::tasarimBolumuKur() {
    auto* cerceve = new QGroupBox(QStringLiteral("Barkod Tasarımı"), m_picForm);
    cerceve->setObjectName(QStringLiteral("Frame2"));
    auto* yatay = new QHBoxLayout(cerceve);

    // The label preview: a fixed box of 2500 × 1800 twips with the sample barcode and the template.
    auto* onizleme = new QGroupBox(QStringLiteral("Barkod Etiket Önizleme"), cerceve);
    onizleme->setObjectName(QStringLiteral("kutu"));
    // Twips become pixels at 15 per pixel, giving 166 × 120 plus 18 pixels for the group box's
    // title.
    onizleme->setFixedSize(2500 / 15, 1800 / 15 + 18);
    m_kutu = onizleme;
    m_pean = new QLabel(onizleme);
    m_pean->setObjectName(QStringLiteral("pean"));
    m_pean->setGeometry(360 / 15, 18, 1815 / 15, 975 / 15);
    m_lblKurum = new QLabel(QStringLiteral("Kurum Adınız"), onizleme);
    m_lblKurum->setObjectName(QStringLiteral("lblKurum"));
    m_lblKurum->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblKurum->setWordWrap(true);
    // The label is centred horizontally: (2500 − 2295) / 30 is half the free width in pixels, 205
    // / 30 = 6.
    m_lblKurum->setGeometry((2500 - 2295) / 30, 18 + 1080 / 15, 2295 / 15, 615 / 15);
    yatay->addWidget(onizleme, 0, Qt::AlignTop);

    // The template with its placeholder menu.
    auto* sablon = new QVBoxLayout;
    sablon->addWidget(new QLabel(QStringLiteral("Etiket Metni"), cerceve));
    m_txtEtktMetin = new QPlainTextEdit(cerceve);
    m_txtEtktMetin->setObjectName(QStringLiteral("txtEtktMetin"));
    m_txtEtktMetin->setFixedHeight(72);
    m_txtEtktMetin->setMinimumWidth(190);
    sablon->addWidget(m_txtEtktMetin);
    auto* sablonDugmeleri = new QHBoxLayout;
    m_cmdKeyEkle = new QToolBar(cerceve);
    m_cmdKeyEkle->setObjectName(QStringLiteral("cmdKeyEkle"));
    m_cmdKeyEkle->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* ekle = m_cmdKeyEkle->addAction(QStringLiteral("Bilgi Ekle"));
    ekle->setObjectName(QStringLiteral("ekle"));
    auto* menu = new QMenu(cerceve);
    menu->setObjectName(QStringLiteral("ekleMenusu"));
    // Each placeholder entry inserts its own bracketed text at the template caret.
    for (const Yer& y : yerler) {
        QAction* oge = menu->addAction(QString::fromUtf16(y.menu));
        const QString yer = QString::fromUtf16(y.yer);
        oge->setObjectName(yer);
        connect(oge, &QAction::triggered, this, [this, yer] { bilgiEkle(yer); });
    }
    QAction* kurum = menu->addAction(QStringLiteral("Kurum Adı Getir"));
    kurum->setObjectName(QStringLiteral("kurum"));
    // Inserts the institution name itself, read from the settings at the moment of the click.
    connect(kurum, &QAction::triggered, this, [this] { bilgiEkle(core::Ayarlar::txtAyar(0)); });
    ekle->setMenu(menu);
    // Instant popup makes a click on "Bilgi Ekle" open the menu straight away.
    if (auto* d = qobject_cast<QToolButton*>(m_cmdKeyEkle->widgetForAction(ekle))) d->setPopupMode(QToolButton::InstantPopup);
    sablonDugmeleri->addWidget(m_cmdKeyEkle);
    m_btnKurumGetir = new QPushButton(QStringLiteral(" Kurum Adı &Ekle"), cerceve);
    m_btnKurumGetir->setObjectName(QStringLiteral("btnKurumGetir"));
    sablonDugmeleri->addWidget(m_btnKurumGetir);
    sablon->addLayout(sablonDugmeleri);
    sablon->addStretch(1);
    yatay->addLayout(sablon, 1);

    // Unit, gaps and label size.
    auto* orta = new QVBoxLayout;
    auto* olcu = new QGroupBox(QStringLiteral("Ölçü Birimi"), cerceve);
    olcu->setObjectName(QStringLiteral("frameOlcu"));
    auto* olcuYerlesim = new QHBoxLayout(olcu);
    m_optOlcu[0] = new QRadioButton(QStringLiteral("mm"), olcu);
    m_optOlcu[0]->setObjectName(QStringLiteral("optOlcu(0)"));
    m_optOlcu[1] = new QRadioButton(QStringLiteral("Twip"), olcu);
    m_optOlcu[1]->setObjectName(QStringLiteral("optOlcu(1)"));
    // Twip starts checked, matching the initial m_birim.
    m_optOlcu[1]->setChecked(true);
    m_chkDosnustur = new QCheckBox(QStringLiteral("Otomatik Dönüştür"), olcu);
    m_chkDosnustur->setObjectName(QStringLiteral("chkDosnustur"));
    olcuYerlesim->addWidget(m_optOlcu[0]);
    olcuYerlesim->addWidget(m_optOlcu[1]);
    olcuYerlesim->addWidget(m_chkDosnustur);
    orta->addWidget(olcu);

    auto* aralik = new QGroupBox(QStringLiteral("Etiket Aralığı"), cerceve);
    aralik->setObjectName(QStringLiteral("frameAralik"));
    auto* aralikIzgara = new QGridLayout(aralik);
    m_txtBoslukSag = sayiKutusu(aralik, "txtBoslukSag", 6);
    m_txtBoslukAlt = sayiKutusu(aralik, "txtBoslukAlt", 6);
    kutuSatiri(aralikIzgara, 0, 0, QStringLiteral("Sağ Boşluk"), m_txtBoslukSag, "udBoslukSag");
    kutuSatiri(aralikIzgara, 0, 2, QStringLiteral("Alt Boşluk"), m_txtBoslukAlt, "udBoslukAlt");
    orta->addWidget(aralik);

    auto* boyut = new QGroupBox(QStringLiteral("Etiket Boyutları"), cerceve);
    boyut->setObjectName(QStringLiteral("frameBoyut"));
    auto* boyutIzgara = new QGridLayout(boyut);
    m_txtBrkdEn = sayiKutusu(boyut, "txtBrkdEn", 6);
    m_txtBrkdBoy = sayiKutusu(boyut, "txtBrkdBoy", 6);
    m_UpDown2 = kutuSatiri(boyutIzgara, 0, 0, QStringLiteral("Genişlik"), m_txtBrkdEn, "UpDown2");
    m_UpDown1 = kutuSatiri(boyutIzgara, 0, 2, QStringLiteral("Yükseklik"), m_txtBrkdBoy, "UpDown1");
    orta->addWidget(boyut);
    yatay->addLayout(orta);

    // Margins and the page.
    auto* sayfa = new QGroupBox(QStringLiteral("Kenar Boşlukları ve Sayfa Ayarı"), cerceve);
    sayfa->setObjectName(QStringLiteral("frameSayfa"));
    auto* sayfaIzgara = new QGridLayout(sayfa);
    m_txtUstten = sayiKutusu(sayfa, "txtUstten", 4);
    m_txtAlttan = sayiKutusu(sayfa, "txtAlttan", 4);
    m_txtSoldan = sayiKutusu(sayfa, "txtSoldan", 4);
    m_txtSagdan = sayiKutusu(sayfa, "txtSagdan", 4);
    kutuSatiri(sayfaIzgara, 0, 0, QStringLiteral("Üst"), m_txtUstten, "udUstten");
    kutuSatiri(sayfaIzgara, 0, 2, QStringLiteral("Alt"), m_txtAlttan, "udAlttan");
    kutuSatiri(sayfaIzgara, 1, 0, QStringLiteral("Sol"), m_txtSoldan, "udSoldan");
    kutuSatiri(sayfaIzgara, 1, 2, QStringLiteral("Sağ"), m_txtSagdan, "udSagdan");
    sayfaIzgara->addWidget(new QLabel(QStringLiteral("Kenarlık"), sayfa), 2, 0);
    m_cmbCizgi = new QComboBox(sayfa);
    m_cmbCizgi->setObjectName(QStringLiteral("cmbCizgi"));
    m_cmbCizgi->addItems(etiket::cizgiTurleri());
    sayfaIzgara->addWidget(m_cmbCizgi, 2, 1);
    sayfaIzgara->addWidget(new QLabel(QStringLiteral("Kağıt Türü"), sayfa), 2, 2);
    m_cmbKagitTur = new QComboBox(sayfa);
    m_cmbKagitTur->setObjectName(QStringLiteral("cmbKagitTur"));
    for (const etiket::KagitTuru& k : etiket::kagitTurleri()) m_cmbKagitTur->addItem(k.ad);
    sayfaIzgara->addWidget(m_cmbKagitTur, 2, 3);
    m_txtBoy = sayiKutusu(sayfa, "txtBoy", 5);
    m_txtEn = sayiKutusu(sayfa, "txtEn", 5);
    m_udBoy = kutuSatiri(sayfaIzgara, 3, 0, QStringLiteral("Yükseklik(mm)"), m_txtBoy, "udBoy");
    m_udEn = kutuSatiri(sayfaIzgara, 3, 2, QStringLiteral("Genişlik(mm)"), m_txtEn, "udEn");
    m_cmdBarBul3 = new QToolBar(sayfa);
    m_cmdBarBul3->setObjectName(QStringLiteral("cmdBarBul(3)"));
    m_cmdBarBul3->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The preview button's action is known by the key "ayarOnizle".
    m_cmdBarBul3->addAction(QStringLiteral("Ayar Önizle&me"))->setObjectName(QStringLiteral("ayarOnizle"));
    sayfaIzgara->addWidget(m_cmdBarBul3, 4, 0, 1, 2);
    m_lblBilgi = new QLabel(sayfa);
    m_lblBilgi->setObjectName(QStringLiteral("lblBilgi"));
    sayfaIzgara->addWidget(m_lblBilgi, 4, 2, 1, 2);
    yatay->addWidget(sayfa);

    // The design's own wiring.
    for (QLineEdit* kutu : {m_txtBoslukSag, m_txtBoslukAlt, m_txtBrkdEn, m_txtBrkdBoy, m_txtUstten, m_txtAlttan,
                            m_txtSoldan, m_txtSagdan, m_txtBoy, m_txtEn}) {
        // textEdited fires only for typing, so the digit filter acts on the user's input and only
        // once the settings are loaded.
        connect(kutu, &QLineEdit::textEdited, this, [this, kutu] {
            if (m_ayarHazir) core::sayiSuz(kutu);
        });
        // textChanged also fires for text set by code; kutuDegisti recomputes the page only while
        // m_ayarHazir is true.
        connect(kutu, &QLineEdit::textChanged, this, [this, kutu] { kutuDegisti(kutu); });
    }
    // On focus the label-height spinner's upper limit becomes the paper height, truncated to a
    // whole number.
    connect(m_UpDown1, &etiket::YukariAsagi::odaklandi, this, [this] { m_UpDown1->setEnCok(std::trunc(sayi(m_txtBoy))); });
    // Likewise the label-width spinner is capped by the paper width.
    connect(m_UpDown2, &etiket::YukariAsagi::odaklandi, this, [this] { m_UpDown2->setEnCok(std::trunc(sayi(m_txtEn))); });
    connect(m_cmbKagitTur, &QComboBox::currentIndexChanged, this, [this] { cmbKagitTur_Click(); });
    for (int i = 0; i < 2; ++i) {
        const Birim b = i == 0 ? Birim::Milimetre : Birim::Twip;
        connect(m_optOlcu[i], &QRadioButton::clicked, this, [this, b] { birimSec(b); });
    }
    // "Otomatik Dönüştür" is written to the registry on each click, apart from ayarKaydet.
    connect(m_chkDosnustur, &QCheckBox::clicked, this, [this](bool isaretli) {
        core::regSayiYaz(core::Hive::CurrentUser, anahtarYolu(), QStringLiteral("Donustur"), isaretli ? 1 : 0);
    });
    connect(m_txtEtktMetin, &QPlainTextEdit::textChanged, this, [this] { sablonDegisti(); });
    connect(m_btnKurumGetir, &QPushButton::clicked, this, [this] { btnKurumGetir_Click(); });
    return cerceve;
}

Birim frmBarkodYap::birim() const {
    // Reads the radio buttons, which birimSec sets before the conversion; m_birim holds the unit
    // the boxes were last written in.
    return m_optOlcu[0]->isChecked() ? Birim::Milimetre : Birim::Twip;
}

double frmBarkodYap::sayi(const QLineEdit* kutu) const {
    return etiket::kutuSayisi(kutu->text());
}

void frmBarkodYap::kutuYaz(QLineEdit* kutu, const QString& metin) {
    // A box that already holds the text is left untouched, so no change handling runs for an equal
    // value.
    if (kutu->text() != metin) kutu->setText(metin);
}

etiket::TasarimDegerleri frmBarkodYap::tasarimDegerleri() const {
    // Every box is read in the unit it is displayed in, through etiket::kutuSayisi.
    etiket::TasarimDegerleri d;
    d.birim = birim();
    d.sayfaEn = sayi(m_txtEn);
    d.sayfaBoy = sayi(m_txtBoy);
    d.etiketEn = sayi(m_txtBrkdEn);
    d.etiketBoy = sayi(m_txtBrkdBoy);
    d.sagBosluk = sayi(m_txtBoslukSag);
    d.altBosluk = sayi(m_txtBoslukAlt);
    d.ust = sayi(m_txtUstten);
    d.alt = sayi(m_txtAlttan);
    d.sol = sayi(m_txtSoldan);
    d.sag = sayi(m_txtSagdan);
    d.baskimiktar = baskimiktar();
    return d;
}

void frmBarkodYap::cmbKagitTur_Click() {
    const int kagit = m_cmbKagitTur->currentIndex();
    // Only the custom size lets the user type a paper size: the boxes are enabled and their
    // spinners shown; any other choice disables and hides them.
    const bool ozel = kagit == etiket::ozelBoyut;
    m_txtEn->setEnabled(ozel);
    m_txtBoy->setEnabled(ozel);
    m_udEn->setVisible(ozel);
    m_udBoy->setVisible(ozel);
    // An empty combo (index −1) only disables the boxes and writes no size.
    if (ozel || kagit < 0) return;
    // A standard paper's size is written in the unit in force, so switching units rewrites these
    // boxes here.
    kutuYaz(m_txtEn, etiket::kagitEni(kagit, birim()));
    kutuYaz(m_txtBoy, etiket::kagitBoyu(kagit, birim()));
}

void frmBarkodYap::sayfaHesapla() {
    // The paper boxes written by cmbKagitTur_Click fire textChanged and come back here; the flag
    // stops that recursion.
    if (m_hesaplaniyor) return;
    m_hesaplaniyor = true;
    // The paper size goes in first so the computation reads the current paper.
    cmbKagitTur_Click();
    m_hesap = etiket::sayfaHesapla(tasarimDegerleri());
    m_hesaplaniyor = false;
    // The print area, page size and page count are published to core for the preview.
    core::baskiAlanEn = m_hesap.baskiAlanEn;
    core::baskiAlanBoy = m_hesap.baskiAlanBoy;
    core::sayfaEn = m_hesap.sayfaEn;
    core::sayfaBoy = m_hesap.sayfaBoy;
    core::sayfaSayisi = m_hesap.sayfaSayisi;
    // The label size and gaps are kept for the core::EtiketTasarimi readers of the label sheet.
    m_kutuEn = m_hesap.kutuEn;
    m_kutuBoy = m_hesap.kutuBoy;
    m_boslukSag = m_hesap.boslukSag;
    m_boslukAlt = m_hesap.boslukAlt;
    m_lblBilgi->setText(m_hesap.lblBilgi);
    m_lblInfo->setText(m_hesap.lblInfo);
}

void frmBarkodYap::kutuDegisti(QLineEdit* kutu) {
    Q_UNUSED(kutu);
    if (m_ayarHazir) sayfaHesapla();
}

void frmBarkodYap::birimSec(Birim yeni) {
    m_optOlcu[yeni == Birim::Milimetre ? 0 : 1]->setChecked(true);
    // A unit already in force changes nothing, so the radio click does not convert twice.
    if (yeni == m_birim) return; // the unit in force clicked again: nothing to convert
    m_birim = yeni;
    if (m_chkDosnustur->isChecked()) {
        // Keeps each converted box from recomputing the page; the flag is true again at the end,
        // whatever it was before.
        m_ayarHazir = false;
        // The paper size boxes are left out; the following sayfaHesapla rewrites them for a
        // standard paper through cmbKagitTur_Click.
        for (QLineEdit* kutu : {m_txtBoslukSag, m_txtBoslukAlt, m_txtBrkdEn, m_txtBrkdBoy, m_txtUstten, m_txtSoldan,
                                m_txtAlttan, m_txtSagdan})
            kutuYaz(kutu, etiket::sayiMetni(etiket::birimCevir(sayi(kutu), yeni)));
    }
    // Runs with or without conversion, so unconverted boxes are read in the new unit.
    sayfaHesapla();
    m_ayarHazir = true;
}

void frmBarkodYap::kutuBirakildi(QLineEdit* kutu, QWidget* yeniOdak) {
    using K = etiket::DenetimKutusu;
    K tur;
    // Only the paper size, label size and gap boxes are checked; margin boxes return unchanged.
    if (kutu == m_txtEn) tur = K::SayfaEn;
    else if (kutu == m_txtBoy) tur = K::SayfaBoy;
    else if (kutu == m_txtBrkdEn) tur = K::EtiketEn;
    else if (kutu == m_txtBrkdBoy) tur = K::EtiketBoy;
    else if (kutu == m_txtBoslukSag) tur = K::SagBosluk;
    else if (kutu == m_txtBoslukAlt) tur = K::AltBosluk;
    else return;

    const etiket::Denetim d = etiket::kutuDenetle(tur, tasarimDegerleri());
    if (d.hata)
        platform::Ui::message(core::programBasligi(), d.mesaj, platform::Ui::Ok, platform::Ui::Icon::Critical);
    // The box takes the checked value whether or not an error was shown.
    kutuYaz(kutu, etiket::sayiMetni(d.deger));

    // A label size below the minimum becomes the minimum, unless the unit is about to be converted.
    const bool birimeGidiyor = m_chkDosnustur->isChecked() && (yeniOdak == m_optOlcu[0] || yeniOdak == m_optOlcu[1]);
    if (birimeGidiyor) return;
    if (kutu == m_txtBrkdEn && sayi(kutu) < etiket::enKucukEn(birim()))
        kutuYaz(kutu, etiket::sayiMetni(etiket::enKucukEn(birim())));
    else if (kutu == m_txtBrkdBoy && sayi(kutu) < etiket::enKucukBoy(birim()))
        kutuYaz(kutu, etiket::sayiMetni(etiket::enKucukBoy(birim())));
}

void frmBarkodYap::sablonDegisti() {
    // Builds the preview text: each placeholder is replaced case-sensitively by its sample word,
    // and [K] by the institution name, so "[k]" stays as typed.
    QString metin = m_txtEtktMetin->toPlainText();
    for (const Yer& y : yerler) {
        const QString kelime = y.kelime ? QString::fromUtf16(y.kelime) : core::Ayarlar::txtAyar(0);
        metin.replace(QString::fromUtf16(y.yer), kelime, Qt::CaseSensitive);
    }
    m_lblKurum->setText(metin);
}

void frmBarkodYap::bilgiEkle(const QString& metin) {
    // A selection is not replaced: the text goes in at its start, so selecting "abc" and inserting
    // "[E]" gives "[E]abc".
    QTextCursor imlec = m_txtEtktMetin->textCursor();
    const int yer = imlec.selectionStart();
    imlec.clearSelection();
    imlec.setPosition(yer);
    imlec.insertText(metin);
    m_txtEtktMetin->setTextCursor(imlec);
}

void frmBarkodYap::btnKurumGetir_Click() {
    // Replaces the whole template, unlike the menu entry that inserts at the caret.
    m_txtEtktMetin->setPlainText(core::Ayarlar::txtAyar(0));
}

void frmBarkodYap::ayarOnizle() {
    // Computes first so the preview reads current page values.
    sayfaHesapla();
    core::onizlemeIste(QStringLiteral("barkodOnizle"));
}

void frmBarkodYap::baskiOnizleme() {
    // An empty list shows a warning and opens no preview.
    if (m_liste->satirSayisi() == 0) {
        platform::Ui::message(core::programBasligi(), QStringLiteral("Listede Kayıt Mevcut Değil."), platform::Ui::Ok,
                              platform::Ui::Icon::Warning);
        return;
    }
    sayfaHesapla();
    core::onizlemeIste(QStringLiteral("barkodBaskiOnizle"));
}

void frmBarkodYap::ayarYukle() {
    // While false, writing the boxes triggers no page computation; the single computation runs at
    // the end.
    m_ayarHazir = false;
    const core::Hive kok = core::Hive::CurrentUser;
    const QString yol = anahtarYolu();
    auto oku = [&](const char* ad) { return core::regSayiOku(kok, yol, QString::fromUtf8(ad)); };
    // Stored numbers are whole numbers, written into the boxes as integers.
    auto sayiYaz = [&](QLineEdit* kutu, const char* ad) { kutuYaz(kutu, QString::number(oku(ad))); };

    const QString sablon = core::regOku(kok, yol, QStringLiteral("EtiketMetni"));
    // The template is replaced only when it differs, keeping the caret otherwise.
    if (m_txtEtktMetin->toPlainText() != sablon) m_txtEtktMetin->setPlainText(sablon);
    sayiYaz(m_txtEn, "En");
    sayiYaz(m_txtBoy, "Boy");
    // Read after En and Boy, so a standard paper overwrites the loaded size; an out-of-range index
    // leaves the combo as it is.
    const int kagit = oku("Kağıt Tipi");
    if (kagit >= 0 && kagit < m_cmbKagitTur->count()) {
        if (m_cmbKagitTur->currentIndex() != kagit) m_cmbKagitTur->setCurrentIndex(kagit);
        else cmbKagitTur_Click();
    }
    sayiYaz(m_txtBrkdEn, "EnBarkod");
    sayiYaz(m_txtBoslukAlt, "AltBosluk");
    sayiYaz(m_txtBoslukSag, "SagBosluk");
    sayiYaz(m_txtBrkdBoy, "BoyBarkod");
    const int cizgi = oku("BarkodCizgi");
    if (cizgi >= 0 && cizgi < m_cmbCizgi->count()) m_cmbCizgi->setCurrentIndex(cizgi);
    sayiYaz(m_txtUstten, "UstBosluk");
    sayiYaz(m_txtSoldan, "SolBosluk");
    sayiYaz(m_txtAlttan, "AlttanBosluk");
    sayiYaz(m_txtSagdan, "SagdanBosluk");
    // Loading never converts the boxes: the unit is only set.
    m_birim = oku("OlcuBirimi") != 0 ? Birim::Milimetre : Birim::Twip;
    m_optOlcu[m_birim == Birim::Milimetre ? 0 : 1]->setChecked(true);
    m_chkDosnustur->setChecked(oku("Donustur") != 0);
    cmbKagitTur_Click(); // a standard paper shows its size in the loaded unit

    // The defaults of an empty label size: the preview box's 2500 × 1800 twips in millimetres.
    if (m_txtBrkdEn->text() == QLatin1String("0")) kutuYaz(m_txtBrkdEn, QStringLiteral("44"));
    if (m_txtBrkdBoy->text() == QLatin1String("0")) kutuYaz(m_txtBrkdBoy, QStringLiteral("31"));
    sayfaHesapla();
    m_ayarHazir = true;
}

void frmBarkodYap::ayarKaydet() {
    const core::Hive kok = core::Hive::CurrentUser;
    const QString yol = anahtarYolu();
    // Lengths are stored through etiket::yarimCift as 32-bit integers, so a fraction such as 44.6
    // does not survive a save and load.
    auto yaz = [&](const char* ad, qint32 deger) { core::regSayiYaz(kok, yol, QString::fromUtf8(ad), deger); };
    auto uzunluk = [&](const char* ad, const QLineEdit* kutu) {
        yaz(ad, static_cast<qint32>(etiket::yarimCift(sayi(kutu))));
    };
    // The template is saved after core::bosluklariKirp.
    core::regYaz(kok, yol, QStringLiteral("EtiketMetni"), core::bosluklariKirp(m_txtEtktMetin->toPlainText()));
    // The paper type is stored as the combo index, which ayarYukle accepts only within the combo's
    // range.
    yaz("Kağıt Tipi", m_cmbKagitTur->currentIndex());
    uzunluk("En", m_txtEn);
    uzunluk("Boy", m_txtBoy);
    uzunluk("EnBarkod", m_txtBrkdEn);
    uzunluk("BoyBarkod", m_txtBrkdBoy);
    uzunluk("AltBosluk", m_txtBoslukAlt);
    uzunluk("SagBosluk", m_txtBoslukSag);
    yaz("BarkodCizgi", m_cmbCizgi->currentIndex());
    uzunluk("UstBosluk", m_txtUstten);
    uzunluk("SolBosluk", m_txtSoldan);
    uzunluk("AlttanBosluk", m_txtAlttan);
    uzunluk("SagdanBosluk", m_txtSagdan);
    // The unit comes from the radio buttons; "Donustur" is not written here, only on its click.
    yaz("OlcuBirimi", birim() == Birim::Milimetre ? 1 : 0);
}
