// The design half of the member label window: the frame "Barkod Tasarımı", the page computation and the label
// settings under "Settings\BarkodUye".
#include "booklabels/yukariasagi.h"
#include "core/ayarlar.h"
#include "core/kalicilik.h"
#include "core/metin.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "membercards/frmbarkoduye.h"
#include "platform/ui/ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

using platform::Ui;

namespace uyekartlari {

// The product with 1440 is rounded first and the division then truncates toward zero. For example,
// 25.4 mm gives 36576, then 365760 / 254 = 1440 twips, and 10 mm gives 14400, then 144000 / 254 =
// 566.9, which becomes 566. Results beyond ±2e9 are pinned before the cast, so huge inputs cannot
// overflow int.
int uyeMmTwip(double mm) {
    const double twip = std::nearbyint(mm * 1440.0) * 10.0 / 254.0;
    if (twip > 2e9) return 2000000000;
    if (twip < -2e9) return -2000000000;
    return static_cast<int>(std::trunc(twip));
}

// Only the label size is clamped to its 30 × 15 minimum. The clamped millimetre values stay in
// etiketEnEtiketi and etiketBoyEtiketi, while every other figure here is converted to twips. A4
// width 210 with 10 mm side margins gives a print width of 190 mm, which is 273600 × 10 / 254 =
// 10771 twips, and a 50 mm label is 2834 twips.
etiket::SayfaHesabi uyeEtiketHesabi(const etiket::TasarimDegerleri& d) {
    etiket::SayfaHesabi h;
    h.etiketEnEtiketi = d.etiketEn < 30 ? 30 : d.etiketEn;
    h.etiketBoyEtiketi = d.etiketBoy < 15 ? 15 : d.etiketBoy;
    h.baskiAlanEn = uyeMmTwip(d.sayfaEn - d.sol - d.sag);
    h.baskiAlanBoy = uyeMmTwip(d.sayfaBoy - d.ust - d.alt);
    h.sayfaEn = uyeMmTwip(d.sayfaEn);
    h.sayfaBoy = uyeMmTwip(d.sayfaBoy);
    h.kutuEn = uyeMmTwip(h.etiketEnEtiketi);
    h.kutuBoy = uyeMmTwip(h.etiketBoyEtiketi);
    h.boslukSag = uyeMmTwip(d.sagBosluk);
    h.boslukAlt = uyeMmTwip(d.altBosluk);
    h.sutun = etiket::sigan(h.baskiAlanEn, h.boslukSag, h.kutuEn);
    h.satir = etiket::sigan(h.baskiAlanBoy, h.boslukAlt, h.kutuBoy);
    // The product is taken in 64 bits so that columns × rows cannot overflow int before it is
    // capped.
    const qint64 sayfada = static_cast<qint64>(h.sutun) * h.satir;
    // The cap keeps the ceiling sum below inside int range. With 50 labels and 21 per page it
    // gives (50 + 20) / 21 = 3 pages, and with 21 labels or fewer the job has 1 page.
    h.sayfadaEtiket = sayfada > 1000000000 ? 1000000000 : static_cast<int>(sayfada);
    // Where not one label fits the job still has its one (empty) page: nothing divides by zero.
    if (h.sayfadaEtiket <= 0 || h.sayfadaEtiket >= d.baskimiktar) h.sayfaSayisi = 1;
    else h.sayfaSayisi = (d.baskimiktar + h.sayfadaEtiket - 1) / h.sayfadaEtiket;
    // These two texts are what sayfaHesapla puts into lblBilgi (per page) and lblInfo (whole job).
    h.lblBilgi = QStringLiteral(" 1 sayfada %1 x %2=%3 Adet barkod yazdırılacak").arg(h.sutun).arg(h.satir).arg(h.sayfadaEtiket);
    h.lblInfo = QStringLiteral("Toplam %1 Adet Barkod Etiketi %2 sayfada yazdırılacak").arg(d.baskimiktar).arg(h.sayfaSayisi);
    return h;
}

} // namespace uyekartlari

namespace {

// ayarYukle and ayarKaydet both use this key with the same value names, so one stores exactly what
// the other reads.
QString anahtarYolu() {
    return core::regKok + QStringLiteral("\\Settings\\BarkodUye");
}

// The object name is what kutu(ad) finds with findChild, and enUzun limits how many characters can
// be typed.
QLineEdit* sayiKutusu(QWidget* ebeveyn, const char* ad, int enUzun) {
    auto* kutu = new QLineEdit(ebeveyn);
    kutu->setObjectName(QString::fromLatin1(ad));
    kutu->setMaxLength(enUzun);
    kutu->setFixedWidth(52);
    return kutu;
}

// A caption, a number box and its spinner on one grid row.
etiket::YukariAsagi* kutuSatiri(QGridLayout* izgara, int satir, int sutun, const QString& baslik, QLineEdit* kutu,
                                double enAz, double enCok) {
    // The caption goes in column sutun and the box with its spinner in sutun + 1, so each call
    // takes two grid columns. That is why callers place pairs at columns 0 and 2.
    QWidget* ebeveyn = izgara->parentWidget();
    izgara->addWidget(new QLabel(baslik, ebeveyn), satir, sutun);
    auto* yan = new QHBoxLayout;
    yan->setSpacing(0);
    yan->addWidget(kutu);
    auto* ud = new etiket::YukariAsagi(kutu, ebeveyn);
    ud->setEnAz(enAz);
    ud->setEnCok(enCok);
    yan->addWidget(ud);
    yan->addStretch(1);
    izgara->addLayout(yan, satir, sutun + 1);
    return ud;
}

} // namespace

// This fills the design's member pointers, and sayfaHesapla, tasarimDegerleri and the settings
// methods dereference them without checks, so this has to have run before any of them. The signal
// hookups at the end tie the boxes to the page computation.
QWidget* frmBarkodUye::tasarimCercevesi() {
    auto* cerceve = new QGroupBox(QStringLiteral("Barkod Tasarımı"), this);
    cerceve->setObjectName(QStringLiteral("Frame2"));
    auto* yatay = new QHBoxLayout(cerceve);

    // The label preview: a fixed box of 2500 × 1800 twips with the sample barcode and the template.
    auto* kutu = new QWidget(cerceve);
    kutu->setObjectName(QStringLiteral("kutu"));
    // The sizes are in twips divided by 15, using integer division, so the box is 166 × 120
    // pixels.
    kutu->setFixedSize(2500 / 15, 1800 / 15);
    kutu->setAutoFillBackground(true);
    m_pean = new QLabel(kutu);
    m_pean->setObjectName(QStringLiteral("pean"));
    m_pean->setGeometry(360 / 15, 0, 1815 / 15, 975 / 15);
    m_lblKurum = new QLabel(QStringLiteral("Kurum Adınız"), kutu);
    m_lblKurum->setObjectName(QStringLiteral("lblKurum"));
    m_lblKurum->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lblKurum->setWordWrap(true);
    m_lblKurum->setGeometry(120 / 15, 1080 / 15, 2260 / 15, 700 / 15);
    yatay->addWidget(kutu, 0, Qt::AlignTop);

    // "Etiket Ayarları": the placeholders, the template and the gaps.
    auto* ayarlar = new QGroupBox(QStringLiteral("Etiket Ayarları"), cerceve);
    auto* ayarDuzen = new QVBoxLayout(ayarlar);
    auto* cmdKeyEkle = new QToolBar(ayarlar);
    cmdKeyEkle->setObjectName(QStringLiteral("cmdKeyEkle"));
    cmdKeyEkle->setToolButtonStyle(Qt::ToolButtonTextOnly);
    cmdKeyEkle->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Each action's object name is its placeholder, and triggering it inserts that placeholder
    // into the template through bilgiEkle.
    for (const auto& [yer, baslik] : {std::pair{u"[U]", u"[U] Üye Adı Ekle"}, std::pair{u"[S]", u"[S] Üye Sınıfı Ekle"},
                                      std::pair{u"[K]", u"[K] Kurum Adı Ekle"}}) {
        const QString y = QString::fromUtf16(yer);
        QAction* a = cmdKeyEkle->addAction(QString::fromUtf16(baslik));
        a->setObjectName(y);
        connect(a, &QAction::triggered, this, [this, y] { bilgiEkle(y); });
    }
    ayarDuzen->addWidget(cmdKeyEkle);
    m_txtEtktMetin = new QPlainTextEdit(ayarlar);
    m_txtEtktMetin->setObjectName(QStringLiteral("txtEtktMetin"));
    m_txtEtktMetin->setFixedHeight(60);
    m_txtEtktMetin->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ayarDuzen->addWidget(m_txtEtktMetin);
    auto* mesafe = new QGroupBox(QStringLiteral("Etiketler Arası Mesafe"), ayarlar);
    auto* mesafeIzgara = new QGridLayout(mesafe);
    m_txtBoslukSag = sayiKutusu(mesafe, "txtBoslukSag", 3);
    m_txtBoslukAlt = sayiKutusu(mesafe, "txtBoslukAlt", 3);
    // The spinners for the gaps allow 0 to 10000. Their return values are not kept because nothing
    // else adjusts them.
    kutuSatiri(mesafeIzgara, 0, 0, QStringLiteral("Sağ Boşluk(mm)"), m_txtBoslukSag, 0, 10000);
    kutuSatiri(mesafeIzgara, 0, 2, QStringLiteral("Alt Boşluk(mm)"), m_txtBoslukAlt, 0, 10000);
    ayarDuzen->addWidget(mesafe);
    yatay->addWidget(ayarlar, 1);

    auto* sag = new QVBoxLayout;
    // "Etiket Boyutları": the label size and its border.
    auto* boyut = new QGroupBox(QStringLiteral("Etiket Boyutları"), cerceve);
    auto* boyutIzgara = new QGridLayout(boyut);
    m_txtBrkdEn = sayiKutusu(boyut, "txtBrkdEn", 4);
    m_txtBrkdBoy = sayiKutusu(boyut, "txtBrkdBoy", 4);
    // The minimums of 30 and 15 match the clamps in uyeEtiketHesabi, kutuBirakildi and ayarYukle.
    // The upper limit of 10000 is replaced when the spinner gains focus (see the odaklandi hookups
    // below).
    m_udBrkdEn = kutuSatiri(boyutIzgara, 0, 0, QStringLiteral("Genişlik(mm)"), m_txtBrkdEn, 30, 10000);
    m_udBrkdBoy = kutuSatiri(boyutIzgara, 0, 2, QStringLiteral("Yükseklik(mm)"), m_txtBrkdBoy, 15, 10000);
    boyutIzgara->addWidget(new QLabel(QStringLiteral("Kenarlık"), boyut), 1, 0);
    m_cmbCizgi = new QComboBox(boyut);
    m_cmbCizgi->setObjectName(QStringLiteral("cmbCizgi"));
    // The selected index is what cmbCizgi() hands to the label sheet and what is stored as
    // BarkodCizgi.
    m_cmbCizgi->addItems(etiket::cizgiTurleri());
    boyutIzgara->addWidget(m_cmbCizgi, 1, 1, 1, 3);
    sag->addWidget(boyut);

    // "Sayfa Ayarı(mm olarak Giriniz)": paper, page size, margins, the settings preview and the page line.
    auto* sayfa = new QGroupBox(QStringLiteral("Sayfa Ayarı(mm olarak Giriniz)"), cerceve);
    auto* sayfaIzgara = new QGridLayout(sayfa);
    sayfaIzgara->addWidget(new QLabel(QStringLiteral("Kağıt Türü"), sayfa), 0, 0);
    m_cmbKagitTur = new QComboBox(sayfa);
    m_cmbKagitTur->setObjectName(QStringLiteral("cmbKagitTur"));
    sayfaIzgara->addWidget(m_cmbKagitTur, 0, 1);
    // Five characters: LETTER shows 215.9 × 279.4.
    m_txtEn = sayiKutusu(sayfa, "txtEn", 5);
    m_txtBoy = sayiKutusu(sayfa, "txtBoy", 5);
    // These spinners are shown only while "Özel Boyut" is chosen (cmbKagitTur_Click).
    m_udEn = kutuSatiri(sayfaIzgara, 1, 0, QStringLiteral("Genişlik"), m_txtEn, 0, 5000);
    m_udBoy = kutuSatiri(sayfaIzgara, 1, 2, QStringLiteral("Yükseklik"), m_txtBoy, 0, 5000);
    m_txtUstten = sayiKutusu(sayfa, "txtUstten", 4);
    m_txtSoldan = sayiKutusu(sayfa, "txtSoldan", 4);
    m_txtAlttan = sayiKutusu(sayfa, "txtAlttan", 4);
    m_txtSagdan = sayiKutusu(sayfa, "txtSagdan", 4);
    kutuSatiri(sayfaIzgara, 2, 0, QStringLiteral("Üst"), m_txtUstten, 0, 5000);
    kutuSatiri(sayfaIzgara, 2, 2, QStringLiteral("Sol"), m_txtSoldan, 0, 5000);
    kutuSatiri(sayfaIzgara, 3, 0, QStringLiteral("Alt"), m_txtAlttan, 0, 5000);
    kutuSatiri(sayfaIzgara, 3, 2, QStringLiteral("Sağ"), m_txtSagdan, 0, 5000);
    auto* cmdBarBul3 = new QToolBar(sayfa);
    cmdBarBul3->setObjectName(QStringLiteral("cmdBarBul(3)"));
    cmdBarBul3->setToolButtonStyle(Qt::ToolButtonTextOnly);
    cmdBarBul3->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    QAction* onizle = cmdBarBul3->addAction(QStringLiteral("Ayar Önizle&me"));
    onizle->setObjectName(QStringLiteral("ayarOnizle"));
    connect(onizle, &QAction::triggered, this, [this] { cmdBarBul_ButtonClick(QStringLiteral("ayarOnizle")); });
    sayfaIzgara->addWidget(cmdBarBul3, 0, 2, 1, 2);
    m_lblBilgi = new QLabel(sayfa);
    m_lblBilgi->setObjectName(QStringLiteral("lblBilgi"));
    sayfaIzgara->addWidget(m_lblBilgi, 4, 0, 1, 4);
    sag->addWidget(sayfa);
    yatay->addLayout(sag);

    // textEdited fires only on typing, so core::sayiSuz runs only on user input. textChanged also
    // fires on setText, so loads and kutuYaz writes recompute too. Both are gated by
    // m_ayarYuklendi, so ayarYukle's many writes do not each trigger a computation.
    for (QLineEdit* k : {m_txtBoslukSag, m_txtBoslukAlt, m_txtBrkdEn, m_txtBrkdBoy, m_txtUstten, m_txtAlttan, m_txtSoldan,
                         m_txtSagdan, m_txtBoy, m_txtEn}) {
        connect(k, &QLineEdit::textEdited, this, [this, k] {
            if (m_ayarYuklendi) core::sayiSuz(k);
        });
        connect(k, &QLineEdit::textChanged, this, [this] {
            if (m_ayarYuklendi) sayfaHesapla();
        });
    }
    // On focus, the label size limit becomes the rounded page size. For example, a page width of
    // 215.9 lets the label width go up to 216.
    connect(m_udBrkdEn, &etiket::YukariAsagi::odaklandi, this, [this] { m_udBrkdEn->setEnCok(std::nearbyint(sayi(m_txtEn))); });
    connect(m_udBrkdBoy, &etiket::YukariAsagi::odaklandi, this, [this] { m_udBrkdBoy->setEnCok(std::nearbyint(sayi(m_txtBoy))); });
    // activated comes only from a user pick, and the page is recomputed then. currentIndexChanged
    // also fires for setCurrentIndex in ayarYukle, so the page size boxes follow a stored paper.
    connect(m_cmbKagitTur, &QComboBox::activated, this, [this] { sayfaHesapla(); });
    connect(m_cmbKagitTur, &QComboBox::currentIndexChanged, this, [this] { cmbKagitTur_Click(); });
    connect(m_txtEtktMetin, &QPlainTextEdit::textChanged, this, [this] { sablonDegisti(); });
    return cerceve;
}

// The search runs through all descendants by object name and gives nullptr for an unknown name.
QLineEdit* frmBarkodUye::kutu(const QString& ad) const {
    return findChild<QLineEdit*>(ad);
}

QString frmBarkodUye::txtUstten() const {
    return m_txtUstten->text();
}

QString frmBarkodUye::txtSoldan() const {
    return m_txtSoldan->text();
}

int frmBarkodUye::cmbCizgi() const {
    return m_cmbCizgi->currentIndex();
}

QString frmBarkodUye::txtEtktMetin() const {
    return m_txtEtktMetin->toPlainText();
}

double frmBarkodUye::sayi(const QLineEdit* kutu) const {
    return etiket::kutuSayisi(kutu->text());
}

// Writing only on a real change spares a textChanged signal, and so a recompute, when the text is
// the same.
void frmBarkodUye::kutuYaz(QLineEdit* kutu, const QString& metin) {
    if (kutu->text() != metin) kutu->setText(metin);
}

// Every length is read in millimetres straight from the boxes, while the print quantity comes from
// the list.
etiket::TasarimDegerleri frmBarkodUye::tasarimDegerleri() const {
    etiket::TasarimDegerleri d;
    d.birim = etiket::Birim::Milimetre;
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

// Only "Özel Boyut" makes the page size editable. A standard paper overwrites both boxes with its
// millimetre size. Index -1 (no selection) only disables the boxes and leaves their text as it is.
void frmBarkodUye::cmbKagitTur_Click() {
    const int kagit = m_cmbKagitTur->currentIndex();
    const bool ozel = kagit == etiket::ozelBoyut;
    m_txtEn->setEnabled(ozel);
    m_txtBoy->setEnabled(ozel);
    m_udEn->setVisible(ozel);
    m_udBoy->setVisible(ozel);
    if (ozel || kagit < 0) return;
    kutuYaz(m_txtEn, etiket::kagitEni(kagit, etiket::Birim::Milimetre));
    kutuYaz(m_txtBoy, etiket::kagitBoyu(kagit, etiket::Birim::Milimetre));
}

// The guard stops recursion: cmbKagitTur_Click may rewrite the page boxes, and their textChanged
// calls back here. Without it, the computation would run nested.
void frmBarkodUye::sayfaHesapla() {
    if (m_hesaplaniyor) return;
    m_hesaplaniyor = true;
    cmbKagitTur_Click();
    m_hesap = uyekartlari::uyeEtiketHesabi(tasarimDegerleri());
    m_hesaplaniyor = false;
    // The results are copied into core's globals only after the flag is cleared, and then both
    // labels are refreshed.
    core::baskiAlanEn = m_hesap.baskiAlanEn;
    core::baskiAlanBoy = m_hesap.baskiAlanBoy;
    core::sayfaEn = m_hesap.sayfaEn;
    core::sayfaBoy = m_hesap.sayfaBoy;
    core::sayfaSayisi = m_hesap.sayfaSayisi;
    m_lblBilgi->setText(m_hesap.lblBilgi);
    m_lblInfo->setText(m_hesap.lblInfo);
}

// Margin boxes and unknown widgets return without a check. For the six boxes handled here,
// etiket::kutuDenetle checks against the whole current design. Any error is shown, and its
// corrected value is written back.
void frmBarkodUye::kutuBirakildi(QLineEdit* kutu) {
    using K = etiket::DenetimKutusu;
    K tur;
    if (kutu == m_txtEn) tur = K::SayfaEn;
    else if (kutu == m_txtBoy) tur = K::SayfaBoy;
    else if (kutu == m_txtBrkdEn) tur = K::EtiketEn;
    else if (kutu == m_txtBrkdBoy) tur = K::EtiketBoy;
    else if (kutu == m_txtBoslukSag) tur = K::SagBosluk;
    else if (kutu == m_txtBoslukAlt) tur = K::AltBosluk;
    else return;
    const etiket::Denetim d = etiket::kutuDenetle(tur, tasarimDegerleri());
    if (d.hata) Ui::message(core::programBasligi(), d.mesaj, Ui::Ok, Ui::Icon::Critical);
    kutuYaz(kutu, etiket::sayiMetni(d.deger));
    // The member label minimums win after the general check: 20 in the width box becomes "30", and
    // 10 in the height box becomes "15".
    if (kutu == m_txtBrkdEn && sayi(kutu) < 30) kutuYaz(kutu, QStringLiteral("30"));
    else if (kutu == m_txtBrkdBoy && sayi(kutu) < 15) kutuYaz(kutu, QStringLiteral("15"));
}

// Only the preview label changes here; the stored template keeps its placeholders. Matching is
// case-sensitive, so "[u]" stays as typed.
void frmBarkodUye::sablonDegisti() {
    QString metin = m_txtEtktMetin->toPlainText();
    metin.replace(QStringLiteral("[U]"), QStringLiteral("Üye Adı"), Qt::CaseSensitive);
    metin.replace(QStringLiteral("[S]"), QStringLiteral("Üye Sınıfı"), Qt::CaseSensitive);
    metin.replace(QStringLiteral("[K]"), core::Ayarlar::txtAyar(0), Qt::CaseSensitive);
    m_lblKurum->setText(metin);
}

// Any selection is not replaced. The placeholder goes before it at the selection start, and the
// cursor is set back so that it ends after the inserted text.
void frmBarkodUye::bilgiEkle(const QString& yer) {
    QTextCursor imlec = m_txtEtktMetin->textCursor();
    const int konum = imlec.selectionStart();
    imlec.clearSelection();
    imlec.setPosition(konum);
    imlec.insertText(yer);
    m_txtEtktMetin->setTextCursor(imlec);
}

// The computation runs first so that core's globals match the boxes before the preview is
// requested.
void frmBarkodUye::ayarOnizle() {
    sayfaHesapla();
    core::onizlemeIste(QStringLiteral("barkodOnizleUye"));
}

// An empty list and a list whose quantities add up to zero get different warnings, and neither
// opens the preview.
void frmBarkodUye::baskiOnizleme() {
    if (m_listeVerisi.satirSayisi() == 0 || baskimiktar() == 0) {
        Ui::message(core::programBasligi(),
                    m_listeVerisi.satirSayisi() == 0 ? QStringLiteral("Listede Kayıt Mevcut Değil.")
                                                     : QStringLiteral("Seçiminizde yazdırılacak barkod yok"),
                    Ui::Ok, Ui::Icon::Warning);
        return;
    }
    sayfaHesapla();
    core::onizlemeIste(QStringLiteral("barkodBaskiOnizleUye"));
}

// m_ayarYuklendi is false while loading, so box writes neither filter nor recompute. The page size
// is read before the paper type, so that a standard paper then overrides it.
void frmBarkodUye::ayarYukle() {
    m_ayarYuklendi = false;
    const core::Hive kok = core::Hive::CurrentUser;
    const QString yol = anahtarYolu();
    auto oku = [&](const char* ad) { return core::regSayiOku(kok, yol, QString::fromUtf8(ad)); };
    auto sayiYaz = [&](QLineEdit* k, const char* ad) { kutuYaz(k, QString::number(oku(ad))); };

    const QString sablon = core::regOku(kok, yol, QStringLiteral("EtiketMetni"));
    if (m_txtEtktMetin->toPlainText() != sablon) m_txtEtktMetin->setPlainText(sablon);
    sayiYaz(m_txtEn, "En");
    sayiYaz(m_txtBoy, "Boy");
    // A standard paper overrides the stored page size; "Özel Boyut" keeps it.
    const int kagit = oku("Kağıt Tipi");
    if (kagit >= 0 && kagit < m_cmbKagitTur->count()) {
        // setCurrentIndex emits nothing when the index is already set, so the paper size is
        // applied by a direct call instead.
        if (m_cmbKagitTur->currentIndex() != kagit) m_cmbKagitTur->setCurrentIndex(kagit);
        else cmbKagitTur_Click();
    }
    sayiYaz(m_txtBrkdEn, "EnBarkod");
    sayiYaz(m_txtBoslukAlt, "AltBosluk");
    sayiYaz(m_txtBoslukSag, "SagBosluk");
    sayiYaz(m_txtBrkdBoy, "BoyBarkod");
    const int cizgi = oku("BarkodCizgi");
    // A stored index outside the list is ignored and the current border stays.
    if (cizgi >= 0 && cizgi < m_cmbCizgi->count()) m_cmbCizgi->setCurrentIndex(cizgi);
    sayiYaz(m_txtUstten, "UstBosluk");
    sayiYaz(m_txtSoldan, "SolBosluk");
    sayiYaz(m_txtAlttan, "AlttanBosluk");
    sayiYaz(m_txtSagdan, "SagdanBosluk");
    // An unset label size: the preview box's 2500 × 1800 twips in millimetres.
    if (sayi(m_txtBrkdEn) < 30) kutuYaz(m_txtBrkdEn, QString::number(static_cast<int>(std::nearbyint(2500 * 25.4)) / 1440));
    if (sayi(m_txtBrkdBoy) < 15) kutuYaz(m_txtBrkdBoy, QString::number(static_cast<int>(std::nearbyint(1800 * 25.4)) / 1440));
    // There is one computation for the whole load, and only after it do box changes recompute
    // again.
    sayfaHesapla();
    m_ayarYuklendi = true;
}

// The template is stored with core::bosluklariKirp applied. Each length goes through
// etiket::yarimCift and is clamped into qint32 range. The cast then drops any fraction, because
// the registry values are integers.
void frmBarkodUye::ayarKaydet() {
    const core::Hive kok = core::Hive::CurrentUser;
    const QString yol = anahtarYolu();
    auto yaz = [&](const char* ad, qint32 deger) { core::regSayiYaz(kok, yol, QString::fromUtf8(ad), deger); };
    // A box without a number saves as 0.
    auto uzunluk = [&](const char* ad, const QLineEdit* k) {
        const double v = etiket::yarimCift(sayi(k));
        yaz(ad, static_cast<qint32>(std::clamp(v, -2147483648.0, 2147483647.0)));
    };
    core::regYaz(kok, yol, QStringLiteral("EtiketMetni"), core::bosluklariKirp(m_txtEtktMetin->toPlainText()));
    // The paper and border indices are stored as they are, so -1 is saved when nothing is
    // selected, and ayarYukle then ignores it.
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
}
