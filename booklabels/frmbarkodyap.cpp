/*
 * Builds and runs the book label window: toolbars, the entry row, the label list and the design
 * part. Toolbar clicks are dispatched by each action's object name to bar_ButtonClick and
 * cmdBarBul_ButtonClick, and every handler first checks mesgul() so nothing starts while the
 * progress frame runs. The window filters the keys and focus changes of all its children: keys go
 * to Form_KeyDown first, and leaving a design box runs kutuBirakildi. Ticks and row changes
 * trigger the page computation. The accessors at the end are what the label sheet reads.
 */
#include "booklabels/frmbarkodyap.h"

#include "booklabels/etiketduzeni.h"
#include "booklabels/kitapetiketlistesi.h"
#include "booklabels/yukariasagi.h"
#include "core/ean13.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "core/metin.h"
#include "core/yazilabilirkutu.h"
#include "platform/ui/acilirpencere.h"
#include "widgets/framebar.h"
#include "widgets/kutudanayrilis.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The object name lets the toolbar be found by name; text-only and fixed in place.
QToolBar* aracCubugu(QWidget* ebeveyn, const QString& ad) {
    auto* cubuk = new QToolBar(ebeveyn);
    cubuk->setObjectName(ad);
    cubuk->setToolButtonStyle(Qt::ToolButtonTextOnly);
    cubuk->setMovable(false);
    return cubuk;
}

// The object name set here is the key the dispatch methods compare against, so renaming an action
// disconnects it from its handler.
QAction* dugme(QToolBar* cubuk, const QString& anahtar, const QString& baslik, const QString& ipucu = QString()) {
    QAction* eylem = cubuk->addAction(baslik);
    eylem->setObjectName(anahtar);
    if (!ipucu.isEmpty()) eylem->setToolTip(ipucu);
    return eylem;
}

} // namespace

// Order matters: arayuzKur creates every widget, baglantilariKur connects them and installs the
// filter on the children that exist then, and formYukle fills them last. WA_DeleteOnClose deletes
// the window once it is closed.
frmBarkodYap::frmBarkodYap(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmBarkodYap"));
    setWindowTitle(QStringLiteral("Barkod Yazdır"));
    setAttribute(Qt::WA_DeleteOnClose);
    arayuzKur();
    baglantilariKur();
    formYukle();
}

frmBarkodYap::~frmBarkodYap() = default;

void frmBarkodYap::arayuzKur() {
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(4, 0, 4, 4);

    m_bar = aracCubugu(this, QStringLiteral("bar"));
    dugme(m_bar, QStringLiteral("kaydet"), QStringLiteral("Ayarları Kaydet[F2]"),
          QStringLiteral("Değişikliklerin uygulanması için tıklayınız"));
    dugme(m_bar, QStringLiteral("temizle"), QStringLiteral("Listeyi Temizle[F6]"),
          QStringLiteral("Listenin temizlenmesi için tıklayınız"));
    dugme(m_bar, QStringLiteral("barkod"), QStringLiteral("Baskı Önizleme[F9]"),
          QStringLiteral("Alanları Temizlemek için tıklayınız"));
    QAction* excel = dugme(m_bar, QStringLiteral("excel"), QStringLiteral("Excel'e Gönder[F7]"),
                           QStringLiteral("Listeyi Excel'e Gönder"));
    // The menu's actions pass true for "tumu" and false for the other to ExcelYaz.
    m_excelMenusu = new QMenu(this);
    m_excelMenusu->setObjectName(QStringLiteral("excelMenusu"));
    m_excelMenusu->addAction(QStringLiteral("Tümünü Gönder"))->setObjectName(QStringLiteral("tumu"));
    m_excelMenusu->addAction(QStringLiteral("Seçilenleri Gönder"))->setObjectName(QStringLiteral("sepet"));
    excel->setMenu(m_excelMenusu);
    // With MenuButtonPopup a click on the button itself triggers the action, which bar_ButtonClick
    // treats as sending all, and the arrow opens the menu.
    if (auto* d = qobject_cast<QToolButton*>(m_bar->widgetForAction(excel))) d->setPopupMode(QToolButton::MenuButtonPopup);
    dugme(m_bar, QStringLiteral("sepet"), QStringLiteral("Toplu İşlem Sepeti[F8]"), QStringLiteral("Toplu İşlem Sepeti"));
    dugme(m_bar, QStringLiteral("kapat"), QStringLiteral("Kapat[ESC]"), QStringLiteral("Formu kapatmak için tıklayın"));
    dugme(m_bar, QStringLiteral("yardim"), QStringLiteral("Yardım [F1]"));
    ana->addWidget(m_bar);

    // The list and design parts sit inside m_picForm, so enableDrm switches them together.
    m_picForm = new QWidget(this);
    m_picForm->setObjectName(QStringLiteral("picForm"));
    auto* form = new QVBoxLayout(m_picForm);
    form->setContentsMargins(0, 0, 0, 0);
    form->addWidget(listeBolumuKur(), 1);
    form->addWidget(tasarimBolumuKur());
    ana->addWidget(m_picForm, 1);

    // m_liste must already exist here, which is why both sections are built before the frame bar.
    m_frameBar = new widgets::frameBar(this);
    m_frameBar->setListe(m_liste);
    m_frameBar->hide();
    m_liste->setFrameBar(m_frameBar);
    m_liste->setHataKodu(QStringLiteral("BarkodYap"));
    resize(1000, 760);
}

QWidget* frmBarkodYap::listeBolumuKur() {
    auto* bolum = new QWidget(m_picForm);
    auto* dikey = new QVBoxLayout(bolum);
    dikey->setContentsMargins(0, 0, 0, 0);

    auto* girisSatiri = new QHBoxLayout;
    girisSatiri->addWidget(new QLabel(QStringLiteral("Kitap Kodu"), bolum));
    m_txtBarkod = new QLineEdit(bolum);
    m_txtBarkod->setObjectName(QStringLiteral("txtBarkod"));
    // Thirteen characters hold an EAN-13 code; the quantity box takes at most three digits.
    m_txtBarkod->setMaxLength(13);
    m_txtBarkod->setFixedWidth(130);
    girisSatiri->addWidget(m_txtBarkod);
    girisSatiri->addWidget(new QLabel(QStringLiteral("Miktar"), bolum));
    m_txtMiktar = new QLineEdit(QStringLiteral("1"), bolum);
    m_txtMiktar->setObjectName(QStringLiteral("txtMiktar"));
    m_txtMiktar->setMaxLength(3);
    m_txtMiktar->setFixedWidth(44);
    girisSatiri->addWidget(m_txtMiktar);
    m_btnEkle = new QPushButton(QStringLiteral("Listeye Ekle [F5]"), bolum);
    m_btnEkle->setObjectName(QStringLiteral("btnEkle"));
    girisSatiri->addWidget(m_btnEkle);
    m_cmdBul = new QPushButton(QStringLiteral("Kitap Bul...[F3]"), bolum);
    m_cmdBul->setObjectName(QStringLiteral("cmdBul"));
    girisSatiri->addWidget(m_cmdBul);
    m_btnCikar = new QPushButton(QStringLiteral("Seçilenleri Listeden Çıkar[DEL]"), bolum);
    m_btnCikar->setObjectName(QStringLiteral("btnCikar"));
    girisSatiri->addWidget(m_btnCikar);
    girisSatiri->addStretch(1);
    dikey->addLayout(girisSatiri);

    auto* secenekSatiri = new QHBoxLayout;
    m_chkMiktar = new QCheckBox(QStringLiteral("Miktar Olarak Kitabın Adeti Kadar Seç"), bolum);
    m_chkMiktar->setObjectName(QStringLiteral("chkMiktar"));
    m_chkMiktar->setChecked(true);
    secenekSatiri->addWidget(m_chkMiktar);
    m_chkBos = new QCheckBox(QStringLiteral("&Boş Etiket Ekle"), bolum);
    m_chkBos->setObjectName(QStringLiteral("chkBos"));
    secenekSatiri->addWidget(m_chkBos);
    secenekSatiri->addSpacing(12);
    secenekSatiri->addWidget(new QLabel(QStringLiteral("Kitap Dolabı"), bolum));
    m_cmbDolap = new QComboBox(bolum);
    m_cmbDolap->setObjectName(QStringLiteral("cmbDolap"));
    core::yazilabilirYap(m_cmbDolap);
    m_cmbDolap->setMinimumWidth(160);
    secenekSatiri->addWidget(m_cmbDolap);
    m_btnDolap = new QPushButton(QStringLiteral("Dolabı Ekle"), bolum);
    m_btnDolap->setObjectName(QStringLiteral("btnDolap"));
    secenekSatiri->addWidget(m_btnDolap);
    secenekSatiri->addStretch(1);
    dikey->addLayout(secenekSatiri);

    auto* cubukSatiri = new QHBoxLayout;
    // Its actions reach cmdBarBul_ButtonClick with number 0.
    m_cmdBarBul0 = aracCubugu(bolum, QStringLiteral("cmdBarBul(0)"));
    dugme(m_cmdBarBul0, QStringLiteral("kitap"), QStringLiteral("Kitap Bul...[F3] "));
    dugme(m_cmdBarBul0, QStringLiteral("Hizli"), QStringLiteral("Hızlı Ekle [F10]"));
    dugme(m_cmdBarBul0, QStringLiteral("liste"), QStringLiteral("Listeye Ekle[F5]"));
    cubukSatiri->addWidget(m_cmdBarBul0);
    m_toolKitapTurIsaret = aracCubugu(bolum, QStringLiteral("toolKitapTurIsaret"));
    dugme(m_toolKitapTurIsaret, QStringLiteral("tumu"), QStringLiteral("Tümünü İşaretle[F11]"));
    dugme(m_toolKitapTurIsaret, QStringLiteral("kaldir"), QStringLiteral("Tümünü Kaldır[F12]"));
    cubukSatiri->addWidget(m_toolKitapTurIsaret);
    cubukSatiri->addStretch(1);
    m_cmdBarBul2 = aracCubugu(this, QStringLiteral("cmdBarBul(2)"));
    dugme(m_cmdBarBul2, QStringLiteral("yukari"), QStringLiteral("▲"), QStringLiteral("Bir satır yukarı taşı"));
    dugme(m_cmdBarBul2, QStringLiteral("asagi"), QStringLiteral("▼"), QStringLiteral("Bir satır aşağı taşı"));
    cubukSatiri->addWidget(m_cmdBarBul2);
    dikey->addLayout(cubukSatiri);

    dikey->addWidget(new QLabel(QStringLiteral("Barkodunu yazdırmak istediğiniz kitapları listeye ekleyiniz."), bolum));
    m_liste = new etiket::KitapEtiketListesi(bolum);
    m_liste->setToolTip(QStringLiteral("Düzenlemek için çift tıklayınız"));
    dikey->addWidget(m_liste, 1);
    m_lblInfo = new QLabel(bolum);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    dikey->addWidget(m_lblInfo);
    return bolum;
}

void frmBarkodYap::baglantilariKur() {
    // Only named actions are connected.
    for (QAction* eylem : m_bar->actions()) {
        const QString anahtar = eylem->objectName();
        if (!anahtar.isEmpty())
            connect(eylem, &QAction::triggered, this, [this, anahtar] { bar_ButtonClick(anahtar); });
    }
    for (QAction* eylem : m_excelMenusu->actions()) {
        const bool tumu = eylem->objectName() == QLatin1String("tumu");
        connect(eylem, &QAction::triggered, this, [this, tumu] {
            if (!mesgul()) ExcelYaz(tumu);
        });
    }
    // These actions go out unguarded, because cmdBarBul_ButtonClick checks mesgul() itself. An
    // action whose name matches no branch does nothing.
    const std::pair<int, QToolBar*> cubuklar[] = {{0, m_cmdBarBul0}, {2, m_cmdBarBul2}, {3, m_cmdBarBul3}};
    for (const auto& [no, cubuk] : cubuklar)
        for (QAction* eylem : cubuk->actions()) {
            const QString anahtar = eylem->objectName();
            connect(eylem, &QAction::triggered, this, [this, no, anahtar] { cmdBarBul_ButtonClick(no, anahtar); });
        }
    connect(m_btnEkle, &QPushButton::clicked, this, [this] {
        if (!mesgul()) btnEkle_Click();
    });
    connect(m_cmdBul, &QPushButton::clicked, this, [this] {
        if (!mesgul()) kitapBul(false);
    });
    connect(m_btnDolap, &QPushButton::clicked, this, [this] {
        if (!mesgul()) btnDolap_Click();
    });
    connect(m_btnCikar, &QPushButton::clicked, this, [this] {
        if (!mesgul()) btnCikar_Click();
    });
    for (QAction* eylem : m_toolKitapTurIsaret->actions()) {
        const QString anahtar = eylem->objectName();
        connect(eylem, &QAction::triggered, this, [this, anahtar] {
            if (!mesgul()) toolKitapTurIsaret_ButtonClick(anahtar);
        });
    }
    // textEdited fires only for user edits, so setting the text in code is not filtered.
    connect(m_txtMiktar, &QLineEdit::textEdited, this, [this] { core::sayiSuz(m_txtMiktar); });
    // Enter in the code or quantity box presses the add button.
    for (QLineEdit* kutu : {m_txtBarkod, m_txtMiktar})
        connect(kutu, &QLineEdit::returnPressed, this, [this] {
            if (!mesgul()) btnEkle_Click();
        });

    // Every change of the ticks or the rows is followed by the page computation.
    connect(m_liste, &widgets::IsListesi::isaretDegisti, this, [this] { sayfaHesapla(); });
    connect(m_liste, &widgets::IsListesi::tumIsaretlerDegisti, this, [this] { sayfaHesapla(); });
    connect(m_liste, &widgets::IsListesi::hucreBasildi, this, [this](int, int sutun) {
        // A click starts a recompute only in the grid column that m_liste->sira gives for logical
        // column 9.
        if (sutun == m_liste->sira(9)) sayfaHesapla();
    });
    connect(m_liste, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        // hucreDuzenle takes a 1-based row, hence the +1.
        if (!mesgul() && i.isValid()) hucreDuzenle(i.row() + 1, i.column());
    });

    // The window sees every key before its controls.
    installEventFilter(this);
    // Only children that exist now get the filter; widgets added later see no window shortcuts.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void frmBarkodYap::formYukle() {
    // eventFilter runs kutuBirakildi only while m_ayarHazir is true, so box checks stay off from
    // here on.
    m_ayarHazir = false;
    {
        // The sample code of the design preview, drawn once: 1234567890123 completes to 1234567890128.
        QImage resim(1815 / 15, 975 / 15, QImage::Format_RGB32);
        resim.fill(Qt::white);
        QPainter ressam(&resim);
        ressam.scale(1.0 / 15, 1.0 / 15);
        QString ornek = QStringLiteral("1234567890123");
        core::BarcodeSurface yuzey;
        yuzey.size = QSizeF(1815, 975);
        core::barkodCiz(ornek, ressam, yuzey, core::BarcodeText::Completed);
        ressam.end();
        m_pean->setPixmap(QPixmap::fromImage(resim));
    }
    // A4 is chosen before ayarYukle and comboLoad run.
    m_cmbKagitTur->setCurrentIndex(1); // A4
    ayarYukle();
    comboLoad();
}

bool frmBarkodYap::mesgul() const {
    // Before the frame bar exists this is false.
    return m_frameBar && m_frameBar->calisiyor();
}

void frmBarkodYap::enableDrm(bool aktif) {
    m_picForm->setEnabled(aktif);
}

void frmBarkodYap::bar_ButtonClick(const QString& anahtar) {
    // The keyboard calls this directly as well, so it repeats the guard.
    if (mesgul()) return;
    if (anahtar == QLatin1String("kaydet")) {
        ayarKaydet();
    } else if (anahtar == QLatin1String("temizle")) {
        m_liste->temizle();
        // The page is recomputed only once the list is actually empty.
        if (m_liste->satirSayisi() == 0) sayfaHesapla();
    } else if (anahtar == QLatin1String("barkod")) {
        baskiOnizleme();
    } else if (anahtar == QLatin1String("excel")) {
        ExcelYaz(true);
    } else if (anahtar == QLatin1String("sepet")) {
        sepetAc();
    } else if (anahtar == QLatin1String("kapat")) {
        close();
    } else if (anahtar == QLatin1String("yardim")) {
        core::yardimAc(QStringLiteral("frmBarkodYap"));
    }
}

void frmBarkodYap::cmdBarBul_ButtonClick(int cubuk, const QString& anahtar) {
    if (mesgul()) return;
    if (cubuk == 0) {
        if (anahtar == QLatin1String("kitap")) {
            kitapBul(true);
        } else if (anahtar == QLatin1String("Hizli")) {
            hizliEkle();
        } else if (anahtar == QLatin1String("liste")) {
            btnEkle_Click();
            // Adding through this toolbar also unticks the blank label option.
            m_chkBos->setChecked(false);
        }
    } else if (cubuk == 2) {
        // Up moves by −1, down by +1.
        satirTasi(anahtar == QLatin1String("yukari") ? -1 : 1);
    } else if (cubuk == 3 && anahtar == QLatin1String("ayarOnizle")) {
        ayarOnizle();
    }
}

// A true result makes eventFilter swallow the key.
bool frmBarkodYap::Form_KeyDown(int tus, Qt::KeyboardModifiers degistiriciler) {
    if (mesgul()) return false; // the progress frame takes Esc and swallows the rest
    const bool ctrl = degistiriciler & Qt::ControlModifier;
    if (ctrl) {
        switch (tus) {
        case Qt::Key_M:
            ayarOnizle();
            return true;
        case Qt::Key_E:
            btnKurumGetir_Click();
            return true;
        case Qt::Key_B:
            m_chkBos->setChecked(!m_chkBos->isChecked());
            return true;
        case Qt::Key_Up:
            satirTasi(-1);
            return true;
        case Qt::Key_Down:
            satirTasi(1);
            return true;
        default:
            return false;
        }
    }
    // Keys with Alt or Shift pass through to the control.
    if (degistiriciler & (Qt::AltModifier | Qt::ShiftModifier)) return false;
    switch (tus) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_F1:
        bar_ButtonClick(QStringLiteral("yardim"));
        return true;
    case Qt::Key_F2:
        bar_ButtonClick(QStringLiteral("kaydet"));
        return true;
    case Qt::Key_F3:
        kitapBul(false);
        return true;
    case Qt::Key_F4:
        // F4 is swallowed and does nothing.
        return true;
    case Qt::Key_F5:
        btnEkle_Click();
        return true;
    case Qt::Key_F6:
        bar_ButtonClick(QStringLiteral("temizle"));
        return true;
    case Qt::Key_F7:
        bar_ButtonClick(QStringLiteral("excel"));
        return true;
    case Qt::Key_F8:
        bar_ButtonClick(QStringLiteral("sepet"));
        return true;
    case Qt::Key_F9:
        ayarOnizle(); // the settings preview, not the print preview whose caption shows [F9]
        return true;
    case Qt::Key_F10:
        hizliEkle();
        return true;
    case Qt::Key_F11:
    case Qt::Key_F12:
        // F11 and F12 act only while the tick toolbar is visible, but are consumed either way.
        if (m_toolKitapTurIsaret->isVisible())
            toolKitapTurIsaret_ButtonClick(tus == Qt::Key_F11 ? QStringLiteral("tumu") : QStringLiteral("kaldir"));
        return true;
    default:
        return false;
    }
}

bool frmBarkodYap::eventFilter(QObject* nesne, QEvent* olay) {
    // Events that platform::acilirPencereninTusu claims pass on untouched.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        if (Form_KeyDown(tus->key(), tus->modifiers())) return true;
        // The grid's own keys: Backspace removes the current row, Delete the ticked rows.
        const bool duz = !(tus->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        if (nesne == m_liste && duz && !mesgul() && (tus->key() == Qt::Key_Backspace || tus->key() == Qt::Key_Delete)) {
            // Backspace removes the row gecerliSatir returns; Delete removes the ticked rows
            // through btnCikar_Click.
            if (tus->key() == Qt::Key_Backspace) cikar(m_liste->gecerliSatir());
            else btnCikar_Click();
            return true;
        }
    }
    if (olay->type() == QEvent::FocusOut) {
        // The newly focused widget is passed along with the box that was left.
        if (auto* kutu = qobject_cast<QLineEdit*>(nesne); kutu && m_ayarHazir && widgets::kutudanAyrildi(olay, kutu))
            kutuBirakildi(kutu, QApplication::focusWidget());
    }
    if (olay->type() == QEvent::FocusIn) {
        // While either entry box has focus the add button is the default button.
        if (nesne == m_txtBarkod || nesne == m_txtMiktar) m_btnEkle->setDefault(true);
    } else if (olay->type() == QEvent::FocusOut && (nesne == m_txtBarkod || nesne == m_txtMiktar)) {
        m_btnEkle->setDefault(false);
    }
    return QWidget::eventFilter(nesne, olay);
}

void frmBarkodYap::closeEvent(QCloseEvent* olay) {
    // While a job runs, closing only stops it and keeps the window open; a second close is needed.
    if (mesgul()) {
        m_frameBar->durdur();
        olay->ignore();
        return;
    }
    // A preview of these labels reads this window: it closes with it.
    if (QWidget* sayfa = core::Pencereler::varsa(QStringLiteral("frmBarkodRpr"))) {
        if (etiket::kitapTuruMu(sayfa->property("formtip").toString()))
            if (QWidget* onizleme = core::Pencereler::varsa(QStringLiteral("frmRapor"))) onizleme->close();
    }
    olay->accept();
    // The main window is shown again once the close is accepted.
    if (QWidget* ana = core::Pencereler::varsa(QStringLiteral("frmMain"))) ana->show();
}

// ---- What the label sheet reads

int frmBarkodYap::baskimiktar() const {
    return m_liste->baskimiktar();
}

QString frmBarkodYap::txtUstten() const {
    return m_txtUstten->text();
}

QString frmBarkodYap::txtSoldan() const {
    return m_txtSoldan->text();
}

bool frmBarkodYap::milimetreMi() const {
    // The first unit option is millimetres.
    return m_optOlcu[0]->isChecked();
}

int frmBarkodYap::cmbCizgi() const {
    // An index into etiket::cizgiTurleri.
    return m_cmbCizgi->currentIndex();
}

QString frmBarkodYap::txtEtktMetin() const {
    return m_txtEtktMetin->toPlainText();
}

int frmBarkodYap::listeSatirSayisi() const {
    return m_liste->Rows();
}

QString frmBarkodYap::listeHucresi(int satir, int sutun) const {
    // The row and column are passed straight to the list.
    return m_liste->hucre(satir, sutun);
}
