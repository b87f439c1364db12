/*
 * Builds the member ID card print window, which has a list side and a design frame. On the list
 * side, members or whole classes are added with a quantity into m_listeVerisi, which a table model
 * shows. In the design frame, checkboxes, a card template, texts, fonts, colors and movable title
 * and barcode positions describe the card. Positions are kept in twips (m_onYuzYeri, m_peanYeri)
 * and placed on the preview area by dividing by 15 and measuring from kartAlaniUst. tasarim()
 * takes a snapshot of all this into a KartTasarimi that points at the live list, and the card
 * sheet reads it on each load. Construction runs formOlustur before formYukle, and closing is
 * refused while a loading job runs.
 */
#include "membercards/frmuyekimlik.h"

#include "core/ayarlar.h"
#include "core/ean13.h"
#include "core/metin.h"
#include "core/pencereler.h"
#include "membercards/kartlistemodeli.h"
#include "membercards/kartsablonlari.h"
#include "membercards/tasarimcikomutlari.h"
#include "platform/db/recordsetmodel.h"
#include "widgets/framebar.h"
#include "widgets/uyariseridi.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using uyekartlari::UyeKartListesi;

namespace {

// The card area of the design frame shows frame coordinates from this top on.
constexpr int kartAlaniUst = 1920;

// Every toolbar in the window comes from here: fixed in place, not floatable and text-only, unless
// the caller changes the style afterwards.
QToolBar* cubuk(QWidget* ust, const QString& ad) {
    auto* c = new QToolBar(ust);
    c->setObjectName(ad);
    c->setMovable(false);
    c->setFloatable(false);
    c->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Never narrower than its buttons: no button goes behind the overflow arrow.
    c->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return c;
}

// The action's objectName is the key that the connecting loops pass to the click handlers, so it
// must be unique within a toolbar.
QAction* eylem(QToolBar* c, const QString& anahtar, const QString& baslik, const QString& ipucu = QString()) {
    auto* e = new QAction(baslik, c);
    e->setObjectName(anahtar);
    e->setIconText(baslik);
    if (!ipucu.isEmpty()) e->setToolTip(ipucu);
    c->addAction(e);
    return e;
}

QComboBox* secimListesi(QWidget* ust, const QString& ad, const QStringList& ogeler) {
    auto* c = new QComboBox(ust);
    c->setObjectName(ad);
    c->addItems(ogeler);
    // Starts with nothing chosen (index -1), so tasarim() uses its fallback fonts and alignments
    // until a load or the user picks an item.
    c->setCurrentIndex(-1);
    return c;
}

QCheckBox* kutu(QWidget* ust, const QString& ad, const QString& baslik) {
    auto* c = new QCheckBox(baslik, ust);
    c->setObjectName(ad);
    return c;
}

// A clickable color swatch. renkGoster sets its Window color, and its clicks reach the window
// through the event filter installed in tasarimCercevesi.
QLabel* renkKutusu(QWidget* ust, const QString& ad) {
    auto* l = new QLabel(ust);
    l->setObjectName(ad);
    l->setToolTip(QStringLiteral("Yazı Rengi"));
    l->setFixedSize(22, 22);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

frmUyeKimlik::frmUyeKimlik(QWidget* parent)
    : QDialog(parent), m_yaziRenk(uyekartlari::pencereArkaRengi), m_yaziRenkArka(uyekartlari::pencereArkaRengi) {
    setObjectName(QStringLiteral("frmUyeKimlik"));
    setWindowTitle(QStringLiteral("Üye Kimlik Kartı Basımı"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // The object is deleted when it closes, so no pointer to it outlives the window; the card
    // sheet looks it up by name on each call.
    setAttribute(Qt::WA_DeleteOnClose);
    // The widgets must exist before formYukle fills them.
    formOlustur();
    formYukle();
}

frmUyeKimlik::~frmUyeKimlik() = default;

void frmUyeKimlik::formOlustur() {
    m_picForm = new QWidget(this);
    m_picForm->setObjectName(QStringLiteral("picForm"));

    // The window toolbar.
    m_bar = cubuk(m_picForm, QStringLiteral("bar"));
    eylem(m_bar, QStringLiteral("kaydet"), QStringLiteral("Ayarları Kaydet[F2]"));
    eylem(m_bar, QStringLiteral("temizle"), QStringLiteral("Listeyi Temizle[F6]"));
    eylem(m_bar, QStringLiteral("barkod"), QStringLiteral("Baskı Önizleme[F9]"));
    QAction* excel = eylem(m_bar, QStringLiteral("excel"), QStringLiteral("Excel'e Gönder[F7]"));
    auto* excelMenu = new QMenu(this);
    excelMenu->setObjectName(QStringLiteral("excelMenu"));
    // The two menu entries pass the keys "tumu" and "sepet" to excelMenu_Click.
    for (const auto& [anahtar, baslik] : {std::pair{u"tumu", u"Tümünü Gönder"}, std::pair{u"sepet", u"İşaretlileri Gönder"}}) {
        QAction* m = excelMenu->addAction(QString::fromUtf16(baslik));
        m->setObjectName(QString::fromUtf16(anahtar));
        const QString a = QString::fromUtf16(anahtar);
        connect(m, &QAction::triggered, this, [this, a] { excelMenu_Click(a); });
    }
    // The menu items belong to excelMenu, not m_bar, so the loop below never connects them a
    // second time.
    excel->setMenu(excelMenu);
    // The button's main part triggers the excel action itself, and only its arrow opens the menu.
    if (auto* d = qobject_cast<QToolButton*>(m_bar->widgetForAction(excel))) d->setPopupMode(QToolButton::MenuButtonPopup);
    eylem(m_bar, QStringLiteral("sepet"), QStringLiteral("Toplu İşlem Sepeti[F8]"));
    eylem(m_bar, QStringLiteral("yardim"), QStringLiteral("Yardım [F1]"));
    eylem(m_bar, QStringLiteral("kapat"), QStringLiteral("Kapat[ESC]"));
    // Each action's objectName becomes its key for bar_ButtonClick, for example "kaydet" or
    // "kapat".
    for (QAction* a : m_bar->actions()) {
        const QString anahtar = a->objectName();
        connect(a, &QAction::triggered, this, [this, anahtar] { bar_ButtonClick(anahtar); });
    }

    auto* label2 = new QLabel(QStringLiteral("Barkodunu yazdırmak istediğiniz Üyeleri listeye ekleyiniz."), m_picForm);
    label2->setObjectName(QStringLiteral("Label2"));

    // Adding: the two tab pages share the quantity box beside them.
    m_tabEkle = new QTabWidget(m_picForm);
    m_tabEkle->setObjectName(QStringLiteral("tabEkle"));
    auto* uyeSayfasi = new QWidget;
    m_txtBarkod = new QLineEdit(uyeSayfasi);
    m_txtBarkod->setObjectName(QStringLiteral("txtBarkod"));
    // At most 13 characters can be typed as a member number.
    m_txtBarkod->setMaxLength(13);
    auto* uyeDuzen = new QHBoxLayout(uyeSayfasi);
    uyeDuzen->addWidget(new QLabel(QStringLiteral("Üye Numarası"), uyeSayfasi));
    uyeDuzen->addWidget(m_txtBarkod, 1);
    auto* sinifSayfasi = new QWidget;
    m_cmbSinif = new QComboBox(sinifSayfasi);
    m_cmbSinif->setObjectName(QStringLiteral("cmbSinif"));
    auto* sinifDuzen = new QHBoxLayout(sinifSayfasi);
    sinifDuzen->addWidget(new QLabel(QStringLiteral("Sınıf Seçiniz"), sinifSayfasi));
    sinifDuzen->addWidget(m_cmbSinif, 1);
    m_tabEkle->addTab(uyeSayfasi, QStringLiteral("Ü&ye Ekle"));
    m_tabEkle->addTab(sinifSayfasi, QStringLiteral("&Sınıf Ekle"));
    // The quantity starts at "1", takes at most three characters, and is filtered to digits by
    // core::sayiSuz on each change.
    m_txtMiktar = new QLineEdit(QStringLiteral("1"), m_picForm);
    m_txtMiktar->setObjectName(QStringLiteral("txtMiktar"));
    m_txtMiktar->setMaxLength(3);
    m_txtMiktar->setFixedWidth(48);
    m_chkBos = kutu(m_picForm, QStringLiteral("chkBos"), QStringLiteral("&Boş Kimlik Ekle"));
    QToolBar* bul = cubuk(m_picForm, QStringLiteral("cmdBarBul(0)"));
    eylem(bul, QStringLiteral("kitap"), QStringLiteral("Üye Bul...[F3] "));
    bul->addSeparator();
    eylem(bul, QStringLiteral("Hizli"), QStringLiteral("Hızlı Ekle [F10]"));
    eylem(bul, QStringLiteral("liste"), QStringLiteral("Listeye Ekle[F5]"));
    m_btnEkle = new QPushButton(QStringLiteral("Listeye Ekle [F5]"), m_picForm);
    m_btnEkle->setObjectName(QStringLiteral("btnEkle"));
    m_btnEkle->setAutoDefault(false);
    m_btnCikar = new QPushButton(QStringLiteral("Seçileni Listeden Çıkar[DEL]"), m_picForm);
    m_btnCikar->setObjectName(QStringLiteral("btnCikar"));
    m_btnCikar->setAutoDefault(false);

    // The list.
    m_liste = new QTableView(m_picForm);
    m_liste->setObjectName(QStringLiteral("liste"));
    // The model wraps m_listeVerisi, so changes to the list show through it.
    m_model = new uyekartlari::KartListesiModeli(m_listeVerisi, this);
    // Uses the palette's highlight color as the model's delete color.
    m_model->setSilRengi(palette().color(QPalette::Highlight));
    m_liste->setModel(m_model);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->verticalHeader()->hide();
    m_liste->verticalHeader()->setDefaultSectionSize(20);
    m_liste->setWordWrap(false);
    // Cells in column UyeKartListesi::sira(7) are drawn by a tick delegate.
    m_liste->setItemDelegateForColumn(UyeKartListesi::sira(7), new db::TickDelegate(m_liste));
    // Minimum height is 3132 / 15 - 20 = 208 - 20 = 188 pixels, since integer division drops the
    // .8.
    m_liste->setMinimumHeight(3132 / 15 - 20);
    QToolBar* tasi = cubuk(m_picForm, QStringLiteral("cmdBarBul(2)"));
    tasi->setOrientation(Qt::Vertical);
    tasi->setToolButtonStyle(Qt::ToolButtonIconOnly);
    eylem(tasi, QStringLiteral("yukari"), QString(), QStringLiteral("Bir satır yukarı taşı"))
        ->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    eylem(tasi, QStringLiteral("asagi"), QString(), QStringLiteral("Bir satır aşağı taşı"))
        ->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    for (QToolBar* c : {bul, tasi})
        for (QAction* a : c->actions()) {
            const QString anahtar = a->objectName();
            // addSeparator also adds an action with an empty objectName; skipping empty keys keeps
            // that separator unconnected.
            if (!anahtar.isEmpty()) connect(a, &QAction::triggered, this, [this, anahtar] { cmdBarBul_ButtonClick(anahtar); });
        }
    m_toolKitapTurIsaret = cubuk(m_picForm, QStringLiteral("toolKitapTurIsaret"));
    eylem(m_toolKitapTurIsaret, QStringLiteral("tumu"), QStringLiteral("Tümünü İşaretle[F11]"));
    eylem(m_toolKitapTurIsaret, QStringLiteral("kaldir"), QStringLiteral("Tümünü Kaldır[F12]"));
    for (QAction* a : m_toolKitapTurIsaret->actions()) {
        const QString anahtar = a->objectName();
        connect(a, &QAction::triggered, this, [this, anahtar] { toolKitapTurIsaret_ButtonClick(anahtar); });
    }
    m_lblInfo = new QLabel(QStringLiteral("Toplam sayfa Bilgisi"), m_picForm);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    m_lblUyari = new widgets::uyariSeridi(m_picForm, QStringLiteral("lblUyari"), QStringLiteral("Timer1"), 500,
                                          QStringLiteral("Girdiğiniz barkod numarasına uygun üye bulunamadı"));
    m_lblUyari->mesaj()->setObjectName(QStringLiteral("tarVexErrlblHatamsg"));

    // listeYerlestir arranges these widgets inside m_picForm.
    uyekartlari::listeYerlestir(m_picForm, {m_bar, label2, m_tabEkle, m_txtMiktar, m_chkBos, bul, m_btnEkle, m_btnCikar,
                                            m_lblUyari, m_liste, tasi, m_toolKitapTurIsaret, m_lblInfo});

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(6, 4, 6, 6);
    duzen->addWidget(m_picForm, 1);
    duzen->addWidget(tasarimCercevesi());

    // closeEvent checks this loading bar to see whether a job is still running.
    m_frameBar = uyekartlari::yuklemeCercevesi(this, m_liste);

    // The list side's events.
    connect(m_btnEkle, &QPushButton::clicked, this, [this] { btnEkle_Click(); });
    connect(m_btnCikar, &QPushButton::clicked, this, [this] { cikar(gecerliSatir()); });
    connect(m_liste, &QTableView::pressed, this,
            [this](const QModelIndex& i) { hucreTiklandi(i.row() + 1, i.column()); });
    connect(m_liste, &QTableView::doubleClicked, this, [this] { miktarDegistir(); });
    connect(m_txtMiktar, &QLineEdit::textChanged, this, [this] { core::sayiSuz(m_txtMiktar); });

    // The width is the card area's 11850 / 15 = 790 pixels plus 20, which gives 810; the height is
    // 760.
    resize(11850 / 15 + 20, 760);
    // Every key of the window passes the window first.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

QWidget* frmUyeKimlik::tasarimCercevesi() {
    // Builds the design frame: option checkboxes, the card preview area, the title and instruction
    // text styles, and the position controls.
    m_frmeKimlik = new QGroupBox(QStringLiteral("Kimlik Tasarımı"), this);
    m_frmeKimlik->setObjectName(QStringLiteral("frmeKimlik"));
    QGroupBox* f = m_frmeKimlik;

    // Options.
    m_chkArkaplan = kutu(f, QStringLiteral("chkArkaplan"), QStringLiteral("Kart arkaplanını kullanmayacağım"));
    m_chkBarkod = kutu(f, QStringLiteral("chkBarkod"), QStringLiteral("Arka Yüze Üye Barkodu Yazdır"));
    m_chkTalimat = kutu(f, QStringLiteral("chkTalimat"), QStringLiteral("Kartın Arkasına Talimatları Yaz"));
    m_chkKlavuz = kutu(f, QStringLiteral("chkKlavuz"), QStringLiteral("Klavuzlarını görüntüle"));
    m_chkBosSablon = kutu(f, QStringLiteral("chkBosSablon"), QStringLiteral("Boş Şablon Yazdır"));
    m_chkSadeceOnYuz = kutu(f, QStringLiteral("chkSadeceOnYuz"), QStringLiteral("Sadece Ön Yüz"));
    m_chkSadeceArka = kutu(f, QStringLiteral("chkSadeceArka"), QStringLiteral("Sadece Arka Yüz"));
    m_chkUyeFoto = kutu(f, QStringLiteral("chkUyeFoto"), QStringLiteral("Üye Fotoğrafı Kullan"));
    QStringList sablonlar;
    // The template titles keep kartSablonlari() order, because tasarim() maps the combo index back
    // through kartSablonu().
    for (const auto& s : uyekartlari::kartSablonlari())
        sablonlar << s.baslik;
    m_cmbSablon = secimListesi(f, QStringLiteral("cmbSablon"), sablonlar);
    m_btnOnizleme = new QPushButton(QStringLiteral("Ayar Önizle&me"), f);
    m_btnOnizleme->setObjectName(QStringLiteral("btnOnizleme"));
    m_btnOnizleme->setAutoDefault(false);

    auto* secenekler = new QGridLayout;
    secenekler->setHorizontalSpacing(14);
    secenekler->setVerticalSpacing(2);
    secenekler->addWidget(m_chkArkaplan, 0, 0);
    secenekler->addWidget(m_chkBarkod, 0, 1);
    secenekler->addWidget(m_chkTalimat, 0, 2);
    secenekler->addWidget(m_chkKlavuz, 1, 0);
    secenekler->addWidget(m_chkBosSablon, 1, 1);
    auto* yuzler = new QHBoxLayout;
    yuzler->addWidget(m_chkSadeceOnYuz);
    yuzler->addWidget(m_chkSadeceArka);
    secenekler->addLayout(yuzler, 1, 2);
    secenekler->addWidget(m_chkUyeFoto, 2, 0);
    auto* sablonSatiri = new QHBoxLayout;
    sablonSatiri->addWidget(new QLabel(QStringLiteral("Kart Şablonu"), f));
    sablonSatiri->addWidget(m_cmbSablon, 1);
    secenekler->addLayout(sablonSatiri, 2, 1);
    secenekler->addWidget(m_btnOnizleme, 2, 2, Qt::AlignLeft);

    // The card front and back as they print, in frame coordinates (twips / 15).
    m_kartAlani = new QWidget(f);
    m_kartAlani->setObjectName(QStringLiteral("kartAlani"));
    // 11850 / 15 = 790 pixels wide and (4560 - 1920) / 15 = 2640 / 15 = 176 pixels high.
    m_kartAlani->setFixedSize(11850 / 15, (4560 - kartAlaniUst) / 15);
    // Converts a twip rectangle to pixels relative to the area's top. For example, QRect(7440,
    // 2280, 3495, 1215) becomes x 496, y (2280 - 1920) / 15 = 24, width 233 and height 81.
    auto yerlestirPx = [](QWidget* w, const QRect& twip) {
        w->setGeometry(twip.x() / 15, (twip.y() - kartAlaniUst) / 15, twip.width() / 15, twip.height() / 15);
    };
    m_imgKimlik = new QLabel(m_kartAlani);
    m_imgKimlik->setObjectName(QStringLiteral("imgKimlik"));
    yerlestirPx(m_imgKimlik, onResimYeri);
    m_imgKimlikArka = new QLabel(m_kartAlani);
    m_imgKimlikArka->setObjectName(QStringLiteral("imgKimlikArka"));
    yerlestirPx(m_imgKimlikArka, arkaResimYeri);
    m_lblOnYuz = new QLabel(QStringLiteral(" KÜTÜPHANE KİMLİK KARTI"), m_kartAlani);
    m_lblOnYuz->setObjectName(QStringLiteral("lblOnYuz"));
    m_lblOnYuz->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont baslikYazi(QStringLiteral("Liberation Sans Narrow"));
    baslikYazi.setPointSizeF(8.25);
    baslikYazi.setBold(true);
    m_lblOnYuz->setFont(baslikYazi);
    m_lblArkaYazi = new QLabel(QStringLiteral("Talimatlar:"), m_kartAlani);
    m_lblArkaYazi->setObjectName(QStringLiteral("lblArkaYazi"));
    m_lblArkaYazi->setWordWrap(true);
    m_lblArkaYazi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont arkaYazi(QStringLiteral("Liberation Sans"));
    arkaYazi.setPointSizeF(8.25);
    arkaYazi.setBold(true);
    m_lblArkaYazi->setFont(arkaYazi);
    yerlestirPx(m_lblArkaYazi, QRect(7440, 2280, 3495, 1215));
    m_pean = new QLabel(m_kartAlani);
    m_pean->setObjectName(QStringLiteral("pean"));
    m_pean->setFrameShape(QFrame::Box);
    m_pean->setAutoFillBackground(true);
    // The barcode box starts hidden.
    m_pean->hide();
    // White text on a transparent background lets the card images underneath show through.
    for (QLabel* l : {m_lblOnYuz, m_lblArkaYazi}) {
        l->setAttribute(Qt::WA_TranslucentBackground);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
    }

    // Texts and styles.
    m_txtOnBaslik = new QPlainTextEdit(f);
    m_txtOnBaslik->setObjectName(QStringLiteral("txtOnBaslik"));
    m_txtArkaYazi = new QPlainTextEdit(f);
    m_txtArkaYazi->setObjectName(QStringLiteral("txtArkaYazi"));
    // The back text edit starts disabled.
    m_txtArkaYazi->setEnabled(false);
    for (QPlainTextEdit* t : {m_txtOnBaslik, m_txtArkaYazi}) {
        t->setFixedHeight(52);
        t->setTabChangesFocus(true);
    }
    m_cmbYazitipi = secimListesi(f, QStringLiteral("cmbYazitipi"), uyekartlari::yaziTipleri());
    m_cmbPunto = secimListesi(f, QStringLiteral("cmbPunto"), uyekartlari::puntolar());
    m_cmbOnHizala = secimListesi(f, QStringLiteral("cmbOnHizala"), uyekartlari::hizalamalar());
    m_cmbYazitipiArka = secimListesi(f, QStringLiteral("cmbYazitipiArka"), uyekartlari::yaziTipleri());
    m_cmbPuntoArka = secimListesi(f, QStringLiteral("cmbPuntoArka"), uyekartlari::puntolar());
    m_cmbArkaHizala = secimListesi(f, QStringLiteral("cmbArkaHizala"), uyekartlari::hizalamalar());
    m_lblrenk = renkKutusu(f, QStringLiteral("lblrenk"));
    m_lblrenkArka = renkKutusu(f, QStringLiteral("lblrenkArka"));
    // Lays out one text style block: a title, the text edit, then the font, size and alignment
    // combos and the color swatch on one row. The swatch column has no stretch, and the stretch on
    // row 3 pushes the block up.
    auto stilSatiri = [f](const QString& baslik, QPlainTextEdit* metin, QComboBox* yazi, QComboBox* punto,
                          QComboBox* hiza, QWidget* renk) {
        auto* g = new QGridLayout;
        g->setVerticalSpacing(2);
        g->addWidget(new QLabel(baslik, f), 0, 0, 1, 4);
        g->addWidget(metin, 1, 0, 1, 4);
        g->addWidget(yazi, 2, 0);
        g->addWidget(punto, 2, 1);
        g->addWidget(hiza, 2, 2);
        g->addWidget(renk, 2, 3);
        g->setColumnStretch(0, 3);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(2, 2);
        g->setRowStretch(3, 1);
        return g;
    };

    // Moving the title or the barcode.
    auto* konum = new QGroupBox(QStringLiteral("Konum  Ayarı"), f);
    konum->setObjectName(QStringLiteral("Frame2"));
    m_optBaslik = new QRadioButton(QStringLiteral("Kart Başlığı"), konum);
    m_optBaslik->setObjectName(QStringLiteral("optKonum(1)"));
    // The title is the default target of the move buttons.
    m_optBaslik->setChecked(true);
    m_optBarkod = new QRadioButton(QStringLiteral("Barkod Etiketi"), konum);
    m_optBarkod->setObjectName(QStringLiteral("optKonum(0)"));
    // The move step starts at 10 and is filtered to digits on each change.
    m_txtYon = new QLineEdit(QStringLiteral("10"), konum);
    m_txtYon->setObjectName(QStringLiteral("txtYon"));
    m_txtYon->setFixedWidth(52);
    QToolBar* yon0 = cubuk(konum, QStringLiteral("toolYon(0)"));
    eylem(yon0, QStringLiteral("sol"), QString(), QStringLiteral("Sola Kaydır"))->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    eylem(yon0, QStringLiteral("orta"), QString(), QStringLiteral("Ortala"))->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    eylem(yon0, QStringLiteral("sag"), QString(), QStringLiteral("Sağa Kaydır"))->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    QToolBar* yon2 = cubuk(konum, QStringLiteral("toolYon(2)"));
    eylem(yon2, QStringLiteral("ust"), QString(), QStringLiteral("Yukarı Kaydır"))->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    QToolBar* yon1 = cubuk(konum, QStringLiteral("toolYon(1)"));
    eylem(yon1, QStringLiteral("alt"), QString(), QStringLiteral("Aşağı Kaydır"))->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // Each direction action passes its key (sol, orta, sag, ust or alt) to toolYon_ButtonClick.
    for (QToolBar* c : {yon0, yon1, yon2}) {
        c->setToolButtonStyle(Qt::ToolButtonIconOnly);
        for (QAction* a : c->actions()) {
            const QString anahtar = a->objectName();
            connect(a, &QAction::triggered, this, [this, anahtar] { toolYon_ButtonClick(anahtar); });
        }
    }
    auto* konumDuzen = new QGridLayout(konum);
    konumDuzen->setVerticalSpacing(0);
    konumDuzen->addWidget(m_optBaslik, 0, 0);
    konumDuzen->addWidget(m_optBarkod, 1, 0);
    auto* adim = new QHBoxLayout;
    adim->addWidget(new QLabel(QStringLiteral("Hareket Aralığı"), konum));
    adim->addWidget(m_txtYon);
    konumDuzen->addLayout(adim, 2, 0);
    konumDuzen->addWidget(yon2, 0, 1, Qt::AlignHCenter);
    konumDuzen->addWidget(yon0, 1, 1, Qt::AlignHCenter);
    konumDuzen->addWidget(yon1, 2, 1, Qt::AlignHCenter);

    auto* altSatir = new QHBoxLayout;
    altSatir->addLayout(stilSatiri(QStringLiteral("Kart Başlığı"), m_txtOnBaslik, m_cmbYazitipi, m_cmbPunto,
                                   m_cmbOnHizala, m_lblrenk),
                        1);
    altSatir->addSpacing(10);
    altSatir->addLayout(stilSatiri(QStringLiteral("Kartın Arkasındaki Talimatlar"), m_txtArkaYazi, m_cmbYazitipiArka,
                                   m_cmbPuntoArka, m_cmbArkaHizala, m_lblrenkArka),
                        1);
    altSatir->addSpacing(10);
    altSatir->addWidget(konum);

    auto* d = new QVBoxLayout(f);
    d->setContentsMargins(6, 4, 6, 6);
    d->setSpacing(4);
    d->addLayout(secenekler);
    d->addWidget(m_kartAlani, 0, Qt::AlignHCenter);
    d->addLayout(altSatir);

    // The design's rules.
    connect(m_cmbSablon, &QComboBox::currentIndexChanged, this, [this] { sablonSec(); });
    connect(m_chkSadeceOnYuz, &QCheckBox::toggled, this, [this] { sadeceOnYuzTiklandi(); });
    connect(m_chkSadeceArka, &QCheckBox::toggled, this, [this] { sadeceArkaTiklandi(); });
    connect(m_chkBarkod, &QCheckBox::toggled, this, [this] { barkodTiklandi(); });
    connect(m_chkTalimat, &QCheckBox::toggled, this, [this] { talimatTiklandi(); });
    connect(m_txtOnBaslik, &QPlainTextEdit::textChanged, this, [this] {
        // The title label resizes to its text, so it must be laid out again after each edit.
        m_lblOnYuz->setText(m_txtOnBaslik->toPlainText());
        yerlestir();
    });
    connect(m_txtArkaYazi, &QPlainTextEdit::textChanged, this,
            [this] { m_lblArkaYazi->setText(m_txtArkaYazi->toPlainText()); });
    connect(m_txtYon, &QLineEdit::textChanged, this, [this] { core::sayiSuz(m_txtYon); });
    // Any change of font, size or alignment on either side reruns yazitipi().
    for (QComboBox* c : {m_cmbYazitipi, m_cmbPunto, m_cmbOnHizala, m_cmbYazitipiArka, m_cmbPuntoArka, m_cmbArkaHizala})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { yazitipi(); });
    connect(m_btnOnizleme, &QPushButton::clicked, this, [this] { btnOnizleme_Click(); });
    // The swatches are not clickable buttons; their clicks are caught through this filter.
    for (QWidget* w : {m_lblrenk, m_lblrenkArka})
        w->installEventFilter(this);
    // Paints the swatches with the starting colors.
    renkGoster();
    return f;
}

// Places the title and the barcode box from their twip positions. The title is resized to its text
// before it moves, and the barcode box is always 1815 x 975 twips, which is 121 x 65 pixels.
// Raising the title, the barcode box and the back text keeps them above the card images.
void frmUyeKimlik::yerlestir() {
    m_lblOnYuz->adjustSize();
    // For example, m_onYuzYeri (3000, 2400) gives the pixel position (200, (2400 - 1920) / 15 =
    // 32).
    m_lblOnYuz->move(m_onYuzYeri.x() / 15, (m_onYuzYeri.y() - kartAlaniUst) / 15);
    m_pean->setGeometry(m_peanYeri.x() / 15, (m_peanYeri.y() - kartAlaniUst) / 15, 1815 / 15, 975 / 15);
    m_lblOnYuz->raise();
    m_pean->raise();
    m_lblArkaYazi->raise();
}

int frmUyeKimlik::onYuzGenisligi() const {
    // Converts the title's pixel width back to twips; a 120-pixel hint gives 1800.
    return m_lblOnYuz->sizeHint().width() * 15;
}

// Every position change goes through yerlestir, so the preview follows at once.
void frmUyeKimlik::setOnYuzYeri(const QPoint& p) {
    m_onYuzYeri = p;
    yerlestir();
}

void frmUyeKimlik::setPeanYeri(const QPoint& p) {
    m_peanYeri = p;
    yerlestir();
}

void frmUyeKimlik::renkGoster() {
    // Each swatch shows its stored color value, turned into a color by uyekartlari::renk.
    for (auto [w, sayi] : {std::pair{m_lblrenk, m_yaziRenk}, std::pair{m_lblrenkArka, m_yaziRenkArka}}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, uyekartlari::renk(sayi));
        w->setPalette(p);
    }
}

void frmUyeKimlik::enableDrm(bool aktif) {
    // Disables only the list side; the design frame stays usable.
    m_picForm->setEnabled(aktif);
}

// Reads the current widgets into a new design on each call. Font sizes and colors come from the
// preview labels, not from the combos. When no font is chosen, the default is "MS Sans Serif".
// When no alignment is chosen, the title defaults to index 2 and the back text to index 0.
uyekartlari::KartTasarimi frmUyeKimlik::tasarim() const {
    uyekartlari::KartTasarimi t;
    t.sadeceOnYuz = m_chkSadeceOnYuz->isChecked();
    t.sadeceArka = m_chkSadeceArka->isChecked();
    t.arkaplanYok = m_chkArkaplan->isChecked();
    t.talimat = m_chkTalimat->isChecked();
    t.barkod = m_chkBarkod->isChecked();
    t.klavuz = m_chkKlavuz->isChecked();
    t.bosSablon = m_chkBosSablon->isChecked();
    t.uyeFoto = m_chkUyeFoto->isChecked();
    t.tcVar = tc_kimlik_durum();
    t.sinifVar = sinif_durum();
    const uyekartlari::KartSablonu& s = uyekartlari::kartSablonu(m_cmbSablon->currentIndex());
    t.onResim = uyekartlari::onResmi(s.on);
    t.arkaResim = uyekartlari::arkaResmi(s.arka);
    t.onYer = onResimYeri.topLeft();
    t.arkaYer = arkaResimYeri.topLeft();
    t.baslik = m_lblOnYuz->text();
    t.baslikYer = m_onYuzYeri;
    // The title width is given in twips, the same unit as baslikYer.
    t.baslikEn = onYuzGenisligi();
    t.baslikYazi = m_cmbYazitipi->currentIndex() >= 0 ? m_cmbYazitipi->currentText() : QStringLiteral("MS Sans Serif");
    t.baslikPunto = m_lblOnYuz->font().pointSizeF();
    t.baslikHiza = m_cmbOnHizala->currentIndex() >= 0 ? m_cmbOnHizala->currentIndex() : 2;
    t.baslikRenk = m_lblOnYuz->palette().color(QPalette::WindowText);
    t.arkaYazi = m_lblArkaYazi->text();
    t.arkaYaziTipi =
        m_cmbYazitipiArka->currentIndex() >= 0 ? m_cmbYazitipiArka->currentText() : QStringLiteral("MS Sans Serif");
    t.arkaPunto = m_lblArkaYazi->font().pointSizeF();
    t.arkaHiza = m_cmbArkaHizala->currentIndex() >= 0 ? m_cmbArkaHizala->currentIndex() : 0;
    t.arkaRenk = m_lblArkaYazi->palette().color(QPalette::WindowText);
    t.barkodYer = m_peanYeri;
    // A pointer to this window's own list, so it is only valid while the window exists.
    t.liste = &m_listeVerisi;
    return t;
}

void frmUyeKimlik::closeEvent(QCloseEvent* olay) {
    // While a job runs, closing only requests the stop, and the window stays open.
    if (m_frameBar->calisiyor()) {
        // A running job is only asked to stop.
        m_frameBar->durdur();
        olay->ignore();
        return;
    }
    // Closing unloads the window (it deletes itself); the main window comes back.
    if (QWidget* ana = core::Pencereler::varsa(QStringLiteral("frmMain"))) ana->show();
    olay->accept();
}

// Escape on a QDialog calls reject(). Routing it through close() lets closeEvent decide whether
// the window may go.
void frmUyeKimlik::reject() {
    close();
}
