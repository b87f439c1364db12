/*
 * A search dialog that lists books, members or users from the database, narrows the list as the
 * user types, marks records for a basket and hands the chosen record to another window. The caller
 * sets its kind (frmTip, frmtipAlt). The first show, exec, open or control accessor loads it
 * through yukle, and done unloads it through kaldir, so each opening starts from default controls
 * and a fresh query. The arama helpers decide the queries, filters and receiving window. teslimEt
 * then writes into that window's controls by name and calls its routines through Alici.
 */
#include "core/frmara.h"

#include "core/ayarlar.h"
#include "core/ean13.h"
#include "core/kayitalici.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/db/recordsetmodel.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/izgarabasligi.h"
#include "platform/ui/ui.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace core {

// Set false by each load and true only when the basket is sent; done does not clear it, so it can
// still be read after the dialog has closed.
bool sepetYollandi = false;

// Registers a factory under the name frmAra, so core::Pencereler can create the finder when that
// name is asked for.
void aramaPenceresiniKaydet() {
    Pencereler::kaydet(QStringLiteral("frmAra"), [] { return new frmAra; });
}

} // namespace core

namespace {

using platform::Ui;
namespace arama = core::arama;

// The line break used between the sentences of the multi-line message texts.
const QString crlf = QStringLiteral("\r\n");

// The grid's width in twips; the widths of its columns are given in twips too.
constexpr int gridGenisligi = 9135;
// Twips to pixels at 15 twips a pixel, rounded to the nearest: 9135 gives 9142 / 15 = 609, and 700
// gives 707 / 15 = 47.
constexpr int twip(int twips) {
    return (twips + 7) / 15;
}

// The phone column shows its numbers through the mask "(000)000 00 00".
class TelefonDelegesi : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only the shown text goes through the mask; the model keeps the stored value, so filters and
    // reads see the unmasked number.
    QString displayText(const QVariant& deger, const QLocale&) const override {
        return arama::telefonMaskesi(deger.toString());
    }
};

// The receiving window's controls, by name.
QWidget* kontrol(QWidget* pencere, const QString& ad) {
    // findChild searches all descendants by object name, so a control inside a nested frame is
    // found too; the answer is null when no control has that name.
    return pencere->findChild<QWidget*>(ad);
}

// Picks the text accessor by control type; any other widget is read through its text property, and
// a missing control reads as an empty string.
QString metinOku(QWidget* pencere, const QString& ad) {
    QWidget* k = kontrol(pencere, ad);
    if (auto* kutu = qobject_cast<QLineEdit*>(k)) return kutu->text();
    if (auto* kutu = qobject_cast<QPlainTextEdit*>(k)) return kutu->toPlainText();
    if (auto* kutu = qobject_cast<QTextEdit*>(k)) return kutu->toPlainText();
    if (auto* kutu = qobject_cast<QComboBox*>(k)) return kutu->currentText();
    return k ? k->property("text").toString() : QString();
}

// Follows the same choice of control type as metinOku; a combo gets its edit text, and a missing
// control is left alone without error.
void metinYaz(QWidget* pencere, const QString& ad, const QString& metin) {
    QWidget* k = kontrol(pencere, ad);
    if (auto* kutu = qobject_cast<QLineEdit*>(k))
        kutu->setText(metin);
    else if (auto* kutu = qobject_cast<QPlainTextEdit*>(k))
        kutu->setPlainText(metin);
    else if (auto* kutu = qobject_cast<QTextEdit*>(k))
        kutu->setPlainText(metin);
    else if (auto* kutu = qobject_cast<QComboBox*>(k))
        kutu->setEditText(metin);
    else if (k)
        k->setProperty("text", metin);
}

// False both for an unchecked box and for a missing control or one that is not a button.
bool isaretliMi(QWidget* pencere, const QString& ad) {
    auto* kutu = qobject_cast<QAbstractButton*>(kontrol(pencere, ad));
    return kutu && kutu->isChecked();
}

// Reaches a receiving window through core::KayitAlici; a window that does not implement it is reached through
// its Qt properties and invokable routines of the same names.
class Alici {
public:
    // The dynamic_cast runs once, at construction, and decides which path every call below takes.
    explicit Alici(QWidget* pencere) : m_pencere(pencere), m_alici(dynamic_cast<core::KayitAlici*>(pencere)) {}

    // Without the interface the id goes into a property named kno; Qt makes it a dynamic property
    // when the window declares none.
    void knoYaz(qint32 kno) {
        if (m_alici)
            m_alici->knoYaz(kno);
        else
            m_pencere->setProperty("kno", kno);
    }
    void idileAraYaz(bool deger) {
        if (m_alici)
            m_alici->idileAraYaz(deger);
        else
            m_pencere->setProperty("IdileAra", deger);
    }
    // The fallback calls the routine by name at once, in this thread; a window with no invokable
    // routine of that name runs nothing.
    void kayityukle() {
        if (m_alici)
            m_alici->kayityukle();
        else
            QMetaObject::invokeMethod(m_pencere, "kayityukle", Qt::DirectConnection);
    }
    void btnGoster_Click() {
        if (m_alici)
            m_alici->btnGoster_Click();
        else
            QMetaObject::invokeMethod(m_pencere, "btnGoster_Click", Qt::DirectConnection);
    }
    void islemyap(quint8 islem) {
        if (m_alici)
            m_alici->islemyap(islem);
        else
            QMetaObject::invokeMethod(m_pencere, "islemyap", Qt::DirectConnection, Q_ARG(quint8, islem));
    }
    // The Q_ARG types select the receiver's routine by signature, so the fallback reaches only an
    // invokable that takes exactly these parameter types.
    void listeyeekle(QString eklenecek) {
        if (m_alici)
            m_alici->listeyeekle(eklenecek);
        else
            QMetaObject::invokeMethod(m_pencere, "listeyeekle", Qt::DirectConnection, Q_ARG(QString, eklenecek));
    }
    void listeyeekle(QString eklenecek, bool bulformu) {
        if (m_alici)
            m_alici->listeyeekle(eklenecek, bulformu);
        else
            QMetaObject::invokeMethod(m_pencere, "listeyeekle", Qt::DirectConnection, Q_ARG(QString, eklenecek),
                                      Q_ARG(bool, bulformu));
    }
    void listeyeekle(QString eklenecek, qint32 idno) {
        if (m_alici)
            m_alici->listeyeekle(eklenecek, idno);
        else
            QMetaObject::invokeMethod(m_pencere, "listeyeekle", Qt::DirectConnection, Q_ARG(QString, eklenecek),
                                      Q_ARG(qint32, idno));
    }

private:
    // m_alici is null for a window that does not implement core::KayitAlici; every method then
    // takes the property or invokeMethod path.
    QWidget* m_pencere;
    core::KayitAlici* m_alici;
};

} // namespace

// kaldir after building leaves the dialog unloaded: the list and the search places come only with
// yukle.
frmAra::frmAra(QWidget* parent) : QDialog(parent), m_adoAra() {
    formOlustur();
    kaldir();
}

frmAra::~frmAra() = default;

void frmAra::formOlustur() {
    setWindowTitle(QStringLiteral("Kayıt Bul"));
    // CustomizeWindowHint with only the title and close hints leaves out the minimise and maximise
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // The column widths are the original ones: the original's 8-point face keeps a book number inside them.
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(8, 8, 8, 8);
    ana->setSpacing(6);

    // The search: the text, the place list and the archive options.
    auto* ust = new QHBoxLayout;
    m_frame1 = new QGroupBox(QStringLiteral("Aranan"), this);
    // The object names make each control findable by name, the same way kontrol() finds the
    // controls of receiving windows.
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto* cerceve = new QGridLayout(m_frame1);
    m_txtAra = new QLineEdit(m_frame1);
    m_txtAra->setObjectName(QStringLiteral("txtAra"));
    m_label1 = new QLabel(QStringLiteral("Aranacak Yer"), m_frame1);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_cmbOlcut = new QComboBox(m_frame1);
    m_cmbOlcut->setObjectName(QStringLiteral("cmbOlcut"));
    // Not editable: a place is only chosen from the list yukle fills in.
    m_cmbOlcut->setEditable(false);
    // twip(4200) is 280 pixels.
    m_cmbOlcut->setMinimumWidth(twip(4200));
    m_chkArsivAra = new QCheckBox(QStringLiteral("Arşivde Ara "), m_frame1);
    m_chkArsivAra->setObjectName(QStringLiteral("chkArsivAra"));
    cerceve->addWidget(m_txtAra, 0, 0, 1, 2);
    cerceve->addWidget(m_label1, 1, 0);
    cerceve->addWidget(m_cmbOlcut, 1, 1);
    cerceve->addWidget(m_chkArsivAra, 2, 1);
    cerceve->setColumnStretch(1, 1);
    ust->addWidget(m_frame1, 1);

    auto* secenekler = new QVBoxLayout;
    m_chkArsiv = new QCheckBox(QStringLiteral("Arşivdeki Kayıtları Gizle"), this);
    m_chkArsiv->setObjectName(QStringLiteral("chkArsiv"));
    m_chkGizle = new QCheckBox(QStringLiteral("Borcu olmayanları Gizle"), this);
    m_chkGizle->setObjectName(QStringLiteral("chkGizle"));
    m_toolIsaret = new QToolBar(this);
    m_toolIsaret->setObjectName(QStringLiteral("toolIsaret"));
    m_toolIsaret->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_toolIsaret->setOrientation(Qt::Vertical);
    QAction* tumu = m_toolIsaret->addAction(QStringLiteral("Tümünü İşaretle[F11]"));
    tumu->setObjectName(QStringLiteral("tumu"));
    tumu->setToolTip(QStringLiteral("Yaptığınız Ayarlamaları Kaydedin"));
    QAction* kaldirAksiyon = m_toolIsaret->addAction(QStringLiteral("Tümünü Kaldır[F12]"));
    kaldirAksiyon->setObjectName(QStringLiteral("kaldir"));
    secenekler->addWidget(m_toolIsaret);
    secenekler->addStretch(1);
    secenekler->addWidget(m_chkArsiv);
    secenekler->addWidget(m_chkGizle);
    ust->addLayout(secenekler);
    ana->addLayout(ust);

    // The list with its caption.
    m_lblBaslik = new platform::IzgaraBasligi(this);
    m_lblBaslik->setAlignment(Qt::AlignCenter);
    m_lblBaslik->setAutoFillBackground(true);
    m_lblBaslik->setFrameShape(QFrame::Panel);
    m_lblBaslik->setFrameShadow(QFrame::Raised);
    // The caption gets the grid's own fixed width of 609 pixels, and both are centred, so the
    // caption stands exactly above the grid.
    m_lblBaslik->setFixedWidth(twip(gridGenisligi));
    ana->addWidget(m_lblBaslik, 0, Qt::AlignHCenter);
    m_gridListe = new QTableView(this);
    m_gridListe->setObjectName(QStringLiteral("gridListe"));
    // The grid is bound once to m_adoAra's model; binding, filtering and refreshing change its
    // contents only through m_adoAra.
    m_gridListe->setModel(m_adoAra.model());
    m_gridListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gridListe->setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_gridListe->verticalHeader()->setDefaultSectionSize(20);
    // 300 twips, 20 pixels: the same 300 the width sums in gridDuzenle subtract for this header.
    m_gridListe->verticalHeader()->setFixedWidth(twip(300));
    m_gridListe->setFixedWidth(twip(gridGenisligi));
    m_gridListe->setMinimumHeight(twip(4200));
    // Both delegates are made once, owned by the grid, and gridDuzenle attaches them only to
    // columns where the current list has such a field.
    m_tikDelegesi = new db::TickDelegate(m_gridListe);
    m_telefonDelegesi = new TelefonDelegesi(m_gridListe);
    ana->addWidget(m_gridListe, 1, Qt::AlignHCenter);

    // The count and the buttons.
    auto* alt = new QHBoxLayout;
    m_lblInfo = new QLabel(QStringLiteral("Görüntülenen Kayıt Sayısı:"), this);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    alt->addWidget(m_lblInfo, 1);
    auto buton = [this](const QString& ad, const QString& baslik, const QString& ipucu) {
        auto* b = new QPushButton(baslik, this);
        b->setObjectName(ad);
        b->setToolTip(ipucu);
        // Without autoDefault, a focused button does not take Enter; m_btnTamam alone stays the
        // default button.
        b->setAutoDefault(false);
        return b;
    };
    m_btnSepet = buton(QStringLiteral("btnSepet"), QStringLiteral("[F6] Toplu İşlem Sepetine Ekle/Çıkar"),
                       QStringLiteral("Toplu İşlem Sepetine Ekle/Çıkar"));
    m_btnSepetYolla = buton(QStringLiteral("btnSepetYolla"), QStringLiteral("[F7] Sepeti Listeye Gönder"), QString());
    m_btnTamam = buton(QStringLiteral("btnTamam"), QStringLiteral("[F10] Tamam"),
                       QStringLiteral("Aktif kaydı yüklemek için tıklayın"));
    m_btnTamam->setDefault(true);
    m_btnSil =
        buton(QStringLiteral("btnSil"), QStringLiteral("[F9] Sil"), QStringLiteral("Aktif Kaydı Silmek için tıklayın"));
    m_btniptal = buton(QStringLiteral("btniptal"), QStringLiteral("[ESC] İptal"),
                       QStringLiteral("Formu kapatmak için tıklayın"));
    for (QPushButton* b : {m_btnSepet, m_btnSepetYolla, m_btnTamam, m_btnSil, m_btniptal})
        alt->addWidget(b);
    ana->addLayout(alt);

    // The fixed size twip(9600) by twip(8400) is 640 by 560 pixels.
    setFixedSize(twip(9600), twip(8400));

    // The guards keep searches out of the load and unload steps, which clear and refill these
    // controls; yukle runs its one search itself.
    connect(m_txtAra, &QLineEdit::textChanged, this, [this] {
        if (m_yuklendi && !m_kuruluyor) ara();
    });
    connect(m_cmbOlcut, &QComboBox::currentIndexChanged, this, [this] {
        if (m_yuklendi && !m_kuruluyor) ara();
    });
    for (QCheckBox* kutu : {m_chkArsivAra, m_chkArsiv, m_chkGizle})
        connect(kutu, &QCheckBox::toggled, this, [this, kutu] {
            if (!m_yuklendi || m_kuruluyor) return;
            // Searching in the archive hides the box for hiding archived records; unticking it
            // shows that box again.
            if (kutu == m_chkArsivAra) m_chkArsiv->setVisible(!m_chkArsivAra->isChecked());
            // The member query is rebuilt from the boxes as they now stand.
            kutuTiklandi();
        });
    connect(tumu, &QAction::triggered, this, [this] { toolIsaret_ButtonClick(QStringLiteral("tumu")); });
    connect(kaldirAksiyon, &QAction::triggered, this, [this] { toolIsaret_ButtonClick(QStringLiteral("kaldir")); });
    connect(m_btnSepet, &QPushButton::clicked, this, &frmAra::btnSepet_Click);
    connect(m_btnSepetYolla, &QPushButton::clicked, this, &frmAra::btnSepetYolla_Click);
    connect(m_btnTamam, &QPushButton::clicked, this, &frmAra::btnTamam_Click);
    connect(m_btnSil, &QPushButton::clicked, this, &frmAra::btnSil_Click);
    connect(m_btniptal, &QPushButton::clicked, this, &frmAra::btniptal_Click);
    // A click toggles the mark only in the column whose field is isaretli; the model's
    // column-to-field map finds that field.
    connect(m_gridListe, &QTableView::clicked, this, [this](const QModelIndex& hucre) {
        const int alan = m_adoAra.model()->fieldIndexOfColumn(hucre.column());
        const auto kayitlar = m_adoAra.recordsetPtr();
        if (alan < 0 || !kayitlar || !kayitlar->isOpen()) return;
        if (kayitlar->field(alan).name.compare(QLatin1String("isaretli"), Qt::CaseInsensitive) == 0)
            secimDegistir(hucre.row());
    });
    // A double-click acts like the OK button.
    connect(m_gridListe, &QTableView::doubleClicked, this, [this] { btnTamam_Click(); });

    // The window sees every key before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// ---------------------------------------------------------------------------------------------------------
// Loading and unloading

void frmAra::kaldir() {
    // m_kuruluyor stays true while the controls are reset, so their change signals start no
    // search.
    m_yuklendi = false;
    m_kuruluyor = true;
    // Closing leaves satirSayisi at 0 until yukle binds a query again.
    m_adoAra.close();
    m_listeKosulu.clear();
    m_daraltma = {};
    m_gridBasligi.clear();
    m_lblBaslik->clear();
    m_txtAra->clear();
    m_cmbOlcut->clear();
    // The defaults are: search outside the archive, hide archived records and hide members without
    // debt. yukle then decides which of these boxes are shown.
    m_chkArsivAra->setChecked(false);
    m_chkArsiv->setChecked(true);
    m_chkGizle->setChecked(true);
    m_chkArsivAra->setVisible(false);
    m_chkArsiv->setVisible(false);
    m_chkGizle->setVisible(false);
    m_toolIsaret->setVisible(true);
    // These button states are the defaults that ilkGizli in yukle lists: only Sepet, Tamam and
    // iptal are showing.
    m_btnSepet->setVisible(true);
    m_btnSepetYolla->setVisible(false);
    m_btnTamam->setVisible(true);
    m_btnSil->setVisible(false);
    m_btniptal->setVisible(true);
    m_lblInfo->setText(QStringLiteral("Görüntülenen Kayıt Sayısı:"));
    m_kuruluyor = false;
}

void frmAra::yukle() {
    // Loads at most once per opening; kaldir clears the flag again.
    if (m_yuklendi) return;
    m_yuklendi = true;
    m_kuruluyor = true;

    // A caller may set the buttons before the load; what it changed stays as it set it.
    const QList<QPushButton*> butonlar{m_btnSepet, m_btnSepetYolla, m_btnTamam, m_btnSil, m_btniptal};
    // Each button's hidden state is recorded before the load changes any of them. At the end, a
    // button whose recorded state differs from kaldir's default gets that state back. Example: a
    // btnSil found showing (hidden false, default true) is shown again; a btnSepet found hidden
    // stays hidden, even where the load would show it.
    const QList<bool> ilkGizli{false, true, false, true, false};
    QList<bool> gizli;
    for (QPushButton* b : butonlar)
        gizli << b->isHidden();

    m_cmbOlcut->clear();
    m_chkGizle->setVisible(arama::borcKutusuGorunur(frmTip, frmtipAlt));
    const bool arsiv = arama::arsivKutulariGorunur(frmTip, frmtipAlt);
    m_chkArsiv->setVisible(arsiv);
    m_chkArsivAra->setVisible(arsiv);
    // Each opening starts with the basket not sent.
    core::sepetYollandi = false;
    // Basket mode swaps the OK button for the send button.
    if (arama::sepetModu(frmTip, frmtipAlt)) {
        m_btnSepetYolla->setVisible(true);
        m_btnTamam->setVisible(false);
    }

    // The list is bound before the places are added, so the search that follows runs on the new
    // query.
    listeyiBagla();
    m_cmbOlcut->addItems(arama::aramaYerleri(frmTip));
    if (frmTip == arama::kullanicilar) m_toolIsaret->setVisible(false);
    // addItems and this index change run while m_kuruluyor is true, so the ara call below is the
    // only search of the load.
    m_cmbOlcut->setCurrentIndex(m_cmbOlcut->count() > 0 ? 0 : -1);
    m_kuruluyor = false;
    ara();

    // The caption text is kept, so gridBasligi() can give it without loading.
    m_gridBasligi = arama::gridBasligi(frmTip);
    m_lblBaslik->setText(m_gridBasligi);
    gridDuzenle();
    // The basket toggle shows only for books and members, the only kinds secimDegistir acts on.
    m_btnSepet->setVisible(frmTip == arama::kitaplar || frmTip == arama::uyeler);

    // The caller's changes recorded at entry are put back over the load's choices.
    for (int i = 0; i < butonlar.size(); ++i)
        if (gizli.at(i) != ilkGizli.at(i)) butonlar.at(i)->setVisible(!gizli.at(i));
}

int frmAra::exec() {
    yukle();
    // Centres the dialog over the window active at the call, unless that window is the dialog
    // itself.
    if (QWidget* sahip = QApplication::activeWindow(); sahip && sahip != this)
        move(sahip->geometry().center() - rect().center());
    return QDialog::exec();
}

void frmAra::open() {
    yukle();
    if (QWidget* sahip = QApplication::activeWindow(); sahip && sahip != this)
        move(sahip->geometry().center() - rect().center());
    QDialog::open();
}

// A plain show() without exec or open still loads here; the load is skipped when it has already
// run.
void frmAra::showEvent(QShowEvent* olay) {
    yukle();
    QDialog::showEvent(olay);
    m_txtAra->setFocus();
}

// The unload follows every closing (OK, cancel, Esc or sending the basket), so the next opening
// loads afresh; frmTip and frmtipAlt are kept.
void frmAra::done(int sonuc) {
    QDialog::done(sonuc);
    kaldir();
}

// ---------------------------------------------------------------------------------------------------------
// Controls

QLineEdit* frmAra::txtAra() {
    // Each accessor loads first, so a caller that reaches a control before showing finds the list
    // bound and the places filled.
    yukle();
    return m_txtAra;
}
QComboBox* frmAra::cmbOlcut() {
    yukle();
    return m_cmbOlcut;
}
QCheckBox* frmAra::chkArsivAra() {
    yukle();
    return m_chkArsivAra;
}
QCheckBox* frmAra::chkArsiv() {
    yukle();
    return m_chkArsiv;
}
QCheckBox* frmAra::chkGizle() {
    yukle();
    return m_chkGizle;
}
QToolBar* frmAra::toolIsaret() {
    yukle();
    return m_toolIsaret;
}
QTableView* frmAra::gridListe() {
    yukle();
    return m_gridListe;
}
QLabel* frmAra::lblInfo() {
    yukle();
    return m_lblInfo;
}
QPushButton* frmAra::btnSepet() {
    yukle();
    return m_btnSepet;
}
QPushButton* frmAra::btnSepetYolla() {
    yukle();
    return m_btnSepetYolla;
}
QPushButton* frmAra::btnTamam() {
    yukle();
    return m_btnTamam;
}
QPushButton* frmAra::btnSil() {
    yukle();
    return m_btnSil;
}
QPushButton* frmAra::btniptal() {
    yukle();
    return m_btniptal;
}
core::AdoVeri& frmAra::adoAra() {
    yukle();
    return m_adoAra;
}
// Does not load: it is empty before the first load and after kaldir.
QString frmAra::gridBasligi() const {
    return m_gridBasligi;
}

// ---------------------------------------------------------------------------------------------------------
// The list

void frmAra::frmBaglan(const QString& sql, const QVariantList& parametreler) {
    // Runs through the dialog's own connection holder m_baglanti; kullaniciSil uses it for its
    // delete statement.
    m_baglanti.frmBaglan(sql, parametreler);
}

// Only books and users set a query here. Members go through uyesqlbaglan, which reads the archive
// and debt boxes. Any other kind leaves the list as it was.
void frmAra::listeyiBagla() {
    QString sorgu;
    switch (frmTip) {
    case arama::kitaplar:
        m_listeKosulu = arama::kitapListeKosulu();
        sorgu = arama::kitapListeSorgusu();
        break;
    case arama::uyeler:
        uyesqlbaglan();
        return;
    case arama::kullanicilar:
        m_listeKosulu.clear();
        sorgu = arama::kullaniciListeSorgusu();
        break;
    default:
        return;
    }
    // A failed bind shows error ARA001 and leaves the list as it was.
    try {
        core::adoBaglan(m_adoAra, sorgu);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("ARA001"));
    }
}

// The member condition follows the three boxes as they stand now; kutuTiklandi calls this after
// each tick.
void frmAra::uyesqlbaglan() {
    arama::UyeSecenekleri secenekler;
    secenekler.borcuOlmayanlariGizle = m_chkGizle->isChecked();
    secenekler.arsivdeAra = m_chkArsivAra->isChecked();
    secenekler.arsivGizle = m_chkArsiv->isChecked();
    m_listeKosulu = arama::uyeListeKosulu(frmTip, frmtipAlt, secenekler);
    // A new query starts with no narrowing. m_listeKosulu is kept for the marking statements of
    // toolIsaret_ButtonClick.
    m_daraltma = {};
    try {
        core::adoBaglan(m_adoAra, arama::uyeListeSorgusu(m_listeKosulu));
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("ARA001"));
    }
}

// Refreshes only a bound list; gridDuzenle runs either way, so the count and the columns follow
// the result.
void frmAra::listeyiYenile() {
    if (!m_adoAra.recordSource().isEmpty()) {
        try {
            m_adoAra.refresh();
            // The remembered narrowing is applied again after the refresh, so the list keeps
            // showing what the search found.
            if (!m_daraltma.bos()) daraltmaUygula(m_daraltma);
        } catch (const db::DbError&) {
            // The whole list, as the database gives it.
            m_daraltma = {};
            // A second failure is dropped, and the list stays as that refresh left it.
            try {
                m_adoAra.refresh();
            } catch (const db::DbError&) {
            }
        }
    }
    gridDuzenle();
}

// m_daraltma is set only after both the filter and the model refresh succeed; if either throws,
// the previous narrowing stays remembered.
void frmAra::daraltmaUygula(const arama::Daraltma& daraltma) {
    m_adoAra.recordset().setFilter(arama::filtreMetni(daraltma));
    m_adoAra.model()->refresh();
    m_daraltma = daraltma;
}

// Every search starts from the whole list: the narrowing is dropped and the list refreshed, and an
// empty text leaves it that way.
void frmAra::ara() {
    m_daraltma = {};
    listeyiYenile();
    const QString metin = m_txtAra->text();
    if (metin.isEmpty()) return;

    // The text is searched as typed: it is matched as a literal prefix, never read as filter syntax.
    const arama::AramaPlani plan = arama::aramaPlani(frmTip, m_cmbOlcut->currentIndex(), metin,
                                                     core::Ayarlar::chkBarkodKitap(), core::Ayarlar::chkBarkodUye());
    // A plan that names another place only switches the combo. The combo's change signal,
    // connected in formOlustur, runs ara again with that place, so this call does nothing more.
    if (plan.yeniYer >= 0) {
        m_cmbOlcut->setCurrentIndex(plan.yeniYer);
        return;
    }
    try {
        // The steps are tried in order, and the first one that leaves any row stays. With steps A
        // and B, where A leaves 0 rows and B leaves 3, B stays. When no step leaves a row, the
        // last step's filter stays and the list is empty.
        for (const arama::Daraltma& adim : plan.adimlar) {
            daraltmaUygula(adim);
            if (satirSayisi() > 0) break;
        }
    } catch (const db::DbError&) {
        m_daraltma = {};
        listeyiYenile();
        return;
    }
    // Updates the count label and the current cell for the narrowed list.
    gridDuzenle();
}

// The typed text is not searched again here: the rebuilt member list shows unnarrowed until the
// next edit of the text or the place.
void frmAra::kutuTiklandi() {
    uyesqlbaglan();
    gridDuzenle();
}

// Gives 0 for an unbound or closed list, so callers need no check of their own.
int frmAra::satirSayisi() const {
    const auto kayitlar = m_adoAra.recordsetPtr();
    return kayitlar && kayitlar->isOpen() ? kayitlar->recordCount() : 0;
}

// The grid's current row, 0-based; also 0 when no cell is current, which points at the first row.
int frmAra::gecerliSatir() const {
    const QModelIndex hucre = m_gridListe->currentIndex();
    return hucre.isValid() ? hucre.row() : 0;
}

// Moves the recordset cursor to the grid's current row. Positions are 1-based and clamped to 1..n:
// grid row 4 becomes position 5, and row 4 of a 3-row list becomes 3. An empty list answers false
// and leaves the cursor alone.
bool frmAra::satiraGit() {
    const int n = satirSayisi();
    if (n == 0) return false;
    m_adoAra.recordset().setAbsolutePosition(qBound(1, gecerliSatir() + 1, n));
    return true;
}

// Rebuilds the columns from the current recordset's field names. Each field the kind knows gets a
// caption, a width in twips and perhaps a delegate; every other column is hidden.
void frmAra::gridDuzenle() {
    db::RecordsetModel* model = m_adoAra.model();
    const auto kayitlar = m_adoAra.recordsetPtr();
    const bool telefonlu = arama::telefonSutunu(frmTip, frmtipAlt);
    for (int c = 0; c < model->columnCount(); ++c) {
        // Each column loses its delegate first, so a delegate set for an earlier query does not
        // stay on a column that now holds another field.
        m_gridListe->setItemDelegateForColumn(c, nullptr);
        const int alan = model->fieldIndexOfColumn(c);
        // Without a recordset the name is empty, the width stays 0 and the column is hidden, so
        // the field lookup for the header is reached only with a recordset.
        const QString ad = kayitlar && alan >= 0 ? kayitlar->field(alan).name.toLower() : QString();
        QString baslik;
        int genislik = 0;
        QAbstractItemDelegate* delege = nullptr;
        if (frmTip == arama::kitaplar) {
            if (ad == QLatin1String("barkod")) {
                baslik = QStringLiteral("Barkod Numarası");
                genislik = 1500;
            } else if (ad == QLatin1String("adi")) {
                baslik = QStringLiteral("Kitap Adı");
                // The book name takes the rest of the grid: 9135 - 1250 - 1500 - 300 = 6085 twips,
                // or 406 pixels.
                genislik = gridGenisligi - 1250 - 1500 - 300;
            }
        } else if (frmTip == arama::uyeler) {
            // The TC number shows only in lists without a phone column, and the phone only in
            // lists that have one.
            if (ad == QLatin1String("tckimlik") && !telefonlu) {
                baslik = QStringLiteral("TC No");
                genislik = 1500;
            } else if (ad == QLatin1String("numara")) {
                baslik = QStringLiteral("Numarası");
                genislik = 1200;
            } else if (ad == QLatin1String("ad")) {
                baslik = QStringLiteral("Adı");
                genislik = 2500;
            } else if (ad == QLatin1String("soyadi")) {
                baslik = QStringLiteral("Soyadı");
                genislik = 2500;
            } else if (ad == QLatin1String("telefon") && telefonlu) {
                baslik = QStringLiteral("Telefon");
                genislik = 1500;
                delege = m_telefonDelegesi;
            }
        } else if (frmTip == arama::kullanicilar) {
            if (ad == QLatin1String("adi")) {
                baslik = QStringLiteral("Adı Soyadı");
                genislik = 3000;
            } else if (ad == QLatin1String("username")) {
                baslik = QStringLiteral("Kullanıcı Adı");
                // The user name takes 9135 - 1250 - 3000 - 300 = 4585 twips, or 306 pixels.
                genislik = gridGenisligi - 1250 - 3000 - 300;
            }
        }
        // The mark column applies to every kind except users and overrides any caption or width
        // the kind chose.
        if (ad == QLatin1String("isaretli") && frmTip != arama::kullanicilar) {
            baslik = QStringLiteral("Seç");
            genislik = 700;
            delege = m_tikDelegesi;
        }
        if (genislik == 0) {
            m_gridListe->setColumnHidden(c, true);
            continue;
        }
        // setHeader keys the caption by the field's own name, in its original case.
        model->setHeader(kayitlar->field(alan).name, baslik);
        m_gridListe->setColumnHidden(c, false);
        m_gridListe->setColumnWidth(c, twip(genislik));
        if (delege) m_gridListe->setItemDelegateForColumn(c, delege);
    }

    // The label shows the row count after any narrowing.
    const int n = satirSayisi();
    m_lblInfo->setText(QStringLiteral("Görüntülenen Kayıt Sayısı:") + QString::number(n));
    // A list with rows and no current cell gets the first visible column of row 0 as current, so
    // OK and delete have a row to act on.
    if (n > 0 && !m_gridListe->currentIndex().isValid()) {
        for (int c = 0; c < model->columnCount(); ++c)
            if (!m_gridListe->isColumnHidden(c)) {
                m_gridListe->setCurrentIndex(model->index(0, c));
                break;
            }
    }
}

// ---------------------------------------------------------------------------------------------------------
// The basket marks

void frmAra::secimDegistir(int satir) {
    // Marks exist only for books and members, and a row outside the list does nothing.
    if (frmTip != arama::kitaplar && frmTip != arama::uyeler) return;
    const int n = satirSayisi();
    if (n == 0 || satir < 0 || satir >= n) return;
    try {
        db::Recordset& kayitlar = m_adoAra.recordset();
        // Recordset positions are 1-based.
        kayitlar.setAbsolutePosition(satir + 1);
        const qint32 id = kayitlar.value(QStringLiteral("id")).toInt();
        const bool isaret = kayitlar.value(QStringLiteral("isaretli")).toBool();
        // The stored mark is flipped in the database; the first argument tells books from members.
        // A failed read or write is dropped, and the refresh then shows whatever the database
        // holds.
        core::isaretDegistir(frmTip == arama::kitaplar, id, !isaret);
    } catch (const db::DbError&) {
    }
    // The list shows the marks as the database holds them, on the same row.
    listeyiYenile();
    if (satirSayisi() > 0) {
        const QModelIndex simdiki = m_gridListe->currentIndex();
        const int sutun = simdiki.isValid() ? simdiki.column() : 0;
        // The current cell returns to the same row and column, or to the last row when the list
        // got shorter: row 7 of a list now 5 rows long becomes row 4.
        m_gridListe->setCurrentIndex(m_adoAra.model()->index(qMin(satir, satirSayisi() - 1), sutun));
    }
}

void frmAra::btnSepet_Click() {
    if (satirSayisi() == 0) return;
    // Toggles the current row, or row 0 when no cell is current.
    secimDegistir(gecerliSatir());
}

void frmAra::toolIsaret_ButtonClick(const QString& anahtar) {
    // The key tumu marks every listed record; any other key clears the marks.
    if (frmTip != arama::kitaplar && frmTip != arama::uyeler) return;
    const int n = satirSayisi();
    if (n == 0) return;
    // Above 1000 rows a confirmation comes first, with No as the default answer.
    if (n > 1000) {
        const Ui::Button cevap = Ui::message(
            core::programBasligi(),
            QStringLiteral("Çok Fazla sayıda satırı güncellemek istiyorsunuz.") + crlf +
                QStringLiteral("Bu işlem bilgisayarınızın performansına göre zaman alabilir.") + crlf +
                QStringLiteral("Arama kriterlerini değiştirerek görüntülenen kayıt sayısını azaltabilirsiniz") + crlf +
                QStringLiteral("Devam etmek istiyormusunuz ?"),
            Ui::Yes | Ui::No, Ui::Icon::None, Ui::No);
        if (cevap != Ui::Yes) return;
    }
    // The statement is built from the list's condition and the current narrowing, the same ones
    // that shaped the displayed rows.
    const arama::Cumle cumle =
        arama::isaretlemeCumlesi(frmTip, anahtar == QLatin1String("tumu"), m_listeKosulu, m_daraltma);
    // An empty statement changes nothing and does not search again.
    if (cumle.sql.isEmpty()) return;
    core::sqlAc2(cumle.sql, true, cumle.parametreler);
    // Searching again shows the new marks and rebuilds the narrowing from the typed text.
    ara();
}

void frmAra::btnSepetYolla_Click() {
    const Ui::Button cevap =
        Ui::message(QStringLiteral("Sepeti Yolla"),
                    QStringLiteral("Sepette Seçilmiş olan kayıtlar listeye aktarılacak.Devam etmek istiyormusunuz?"),
                    Ui::Yes | Ui::No, Ui::Icon::Question);
    if (cevap != Ui::Yes) return;
    // The flag is set before closing, because done unloads the dialog but leaves the flag as it
    // is.
    core::sepetYollandi = true;
    done(QDialog::Accepted);
}

void frmAra::btniptal_Click() {
    done(QDialog::Rejected);
}

// ---------------------------------------------------------------------------------------------------------
// Handing the record over

void frmAra::btnTamam_Click() {
    // With no rows, the finder stays open after the message.
    if (satirSayisi() == 0) {
        Ui::message(core::programBasligi(), QStringLiteral("Listede Kayıt Yok"), Ui::Ok, Ui::Icon::Critical);
        return;
    }
    // The record handed over is the grid's current row.
    satiraGit();
    bool acikKalsin = false;
    // A kind with no receiving window just closes the dialog as accepted.
    const QString alici = arama::aliciAdi(frmTip, frmtipAlt);
    if (!alici.isEmpty()) teslimEt(alici, acikKalsin);
    // Stays open only when teslimEt asked for a correction in the receiving window.
    if (!acikKalsin) done(QDialog::Accepted);
}

// Writes the chosen record into the window named aliciAdi and runs that window's routine.
// acikKalsin is set when the finder must stay open for a correction. A name with no window does
// nothing, and the finder closes.
void frmAra::teslimEt(const QString& aliciAdi, bool& acikKalsin) {
    QWidget* pencere = core::Pencereler::pencere(aliciAdi);
    if (!pencere) return;
    Alici alici(pencere);
    const db::Recordset& satir = m_adoAra.recordset();
    // Missing fields read as a null value, which gives id 0 and an empty barcode or number.
    auto alan = [&satir](const char* ad) {
        const QString isim = QString::fromLatin1(ad);
        return satir.hasField(isim) ? satir.value(isim) : QVariant();
    };
    const qint32 id = alan("id").toInt();
    const QString barkod = alan("barkod").toString();
    const QString numara = alan("numara").toString();
    const QString idMetni = QString::number(id);
    const QString txtBarkod = QStringLiteral("txtBarkod");

    // The quantity check of the label and card windows: the record waits in txtBarkod for the next OK.
    auto miktarliEkle = [&](bool miktarKutusu) {
        // A quantity in txtMiktar, or a ticked chkMiktar for the book kind, sends txtBarkod's text
        // to the receiver's list. Otherwise txtMiktar gets 1, a warning shows and the finder stays
        // open.
        if (arama::miktarVar(metinOku(pencere, QStringLiteral("txtMiktar"))) ||
            (miktarKutusu && isaretliMi(pencere, QStringLiteral("chkMiktar")))) {
            alici.listeyeekle(metinOku(pencere, txtBarkod));
            return;
        }
        metinYaz(pencere, QStringLiteral("txtMiktar"), QStringLiteral("1"));
        Ui::message(core::programBasligi(), QStringLiteral("Lütfen yazdırılacak miktarı giriniz"), Ui::Ok,
                    Ui::Icon::Warning);
        acikKalsin = true;
    };
    // With the receiver's chkBarkodKitap ticked, the code is ean13Tamamla of the barcode: its
    // first 12 digits, zero-filled on the left, plus the check digit, so 123 gives 0000000001236.
    // The copy takes the rewrite that ean13Tamamla makes of its argument.
    auto kitapKodu = [&] {
        QString kod = barkod;
        if (isaretliMi(pencere, QStringLiteral("chkBarkodKitap"))) {
            QString numaraMetni = barkod;
            kod = core::ean13Tamamla(numaraMetni);
        }
        return kod;
    };

    if (frmTip == arama::kitaplar) {
        // frmtipAlt selects the receiver's controls and routine. Subkind 5, and any subkind above
        // 7, hands nothing over, and the finder closes.
        switch (frmtipAlt) {
        case 0:
            alici.knoYaz(id);
            alici.kayityukle();
            break;
        case 1:
            metinYaz(pencere, txtBarkod, kitapKodu());
            // txtSira is cleared before islemyap(0) runs.
            metinYaz(pencere, QStringLiteral("txtSira"), QString());
            alici.islemyap(0);
            break;
        case 2:
            metinYaz(pencere, txtBarkod, barkod);
            // The trimmed barcode goes to the receiver's list, with true as the second argument.
            alici.listeyeekle(barkod.trimmed(), true);
            break;
        case 3:
            // The id goes into txtAra's Tag property and IdileAra is set before the barcode text
            // and the show routine, so the receiver has both the text and the id.
            if (QWidget* kutu = kontrol(pencere, QStringLiteral("txtAra"))) kutu->setProperty("Tag", idMetni);
            alici.idileAraYaz(true);
            metinYaz(pencere, QStringLiteral("txtAra"), barkod);
            alici.btnGoster_Click();
            break;
        case 4:
            metinYaz(pencere, txtBarkod, barkod);
            miktarliEkle(true);
            break;
        case 6:
            metinYaz(pencere, txtBarkod, kitapKodu());
            alici.islemyap(0);
            break;
        case 7:
            metinYaz(pencere, txtBarkod, barkod);
            // The receiver's list gets what its txtBarkod now holds, together with the id.
            alici.listeyeekle(metinOku(pencere, txtBarkod), id);
            break;
        default:
            break;
        }
    } else if (frmTip == arama::uyeler) {
        switch (frmtipAlt) {
        case 0:
        case 3:
            alici.knoYaz(id);
            alici.kayityukle();
            break;
        case 1:
        case 2:
            // Subkind 1 writes txtNumara(0) and runs islemyap(1); subkind 2 writes txtNumara(1)
            // and runs islemyap(2).
            metinYaz(pencere, QStringLiteral("txtNumara(%1)").arg(frmtipAlt - 1), numara);
            alici.islemyap(frmtipAlt);
            break;
        case 4:
        case 9:
            metinYaz(pencere, QStringLiteral("txtNumara"), numara);
            // The text is read back from the receiver's control, so the list gets exactly what
            // that control now holds.
            alici.listeyeekle(metinOku(pencere, QStringLiteral("txtNumara")));
            break;
        case 5:
            if (QWidget* kutu = kontrol(pencere, QStringLiteral("txtAra"))) kutu->setProperty("Tag", idMetni);
            metinYaz(pencere, QStringLiteral("txtAra"), numara);
            alici.btnGoster_Click();
            break;
        case 6:
        case 8:
            metinYaz(pencere, txtBarkod, numara);
            // Member labels count only the quantity box; chkMiktar plays no part.
            miktarliEkle(false);
            break;
        case 10: {
            // The stored number is fixed-width: the blanks that fill it are no digits.
            QString telefon = alan("telefon").toString();
            while (telefon.endsWith(u' '))
                telefon.chop(1);
            // Only a normalised number of exactly 10 characters is added, one per line, to
            // txtNumaralar; any other length shows an error and keeps the finder open.
            const QString duzenli = arama::telefonDuzenle(telefon);
            if (duzenli.size() == 10) {
                const QString ad = QStringLiteral("txtNumaralar");
                metinYaz(pencere, ad, metinOku(pencere, ad) + duzenli + u'\n');
            } else {
                Ui::message(core::programBasligi(),
                            QStringLiteral("Hatalı Numara. Telefon numarası 11 haneli  veya sıfır olmadan 10 haneli "
                                           "olmalıdır."),
                            Ui::Ok, Ui::Icon::Critical);
                acikKalsin = true;
            }
            break;
        }
        case 11:
            metinYaz(pencere, txtBarkod, numara);
            alici.listeyeekle(metinOku(pencere, txtBarkod));
            break;
        case 12:
            metinYaz(pencere, txtBarkod, numara);
            alici.listeyeekle(metinOku(pencere, txtBarkod), id);
            break;
        // Subkind 7, and any subkind above 12, hands nothing over.
        default:
            break;
        }
    } else if (frmTip == arama::kullanicilar && frmtipAlt == 0) {
        alici.knoYaz(id);
        alici.kayityukle();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Deleting

void frmAra::btnSil_Click() {
    if (satirSayisi() == 0) {
        Ui::message(QStringLiteral("Kayıt Sil"), QStringLiteral("Silinecek Kayıt Yok"), Ui::Ok, Ui::Icon::Critical);
        return;
    }
    // The deleted record is the grid's current row.
    satiraGit();
    qint32 id = 0;
    try {
        // Without a readable id, nothing is deleted.
        id = m_adoAra.recordset().value(QStringLiteral("id")).toInt();
    } catch (const db::DbError&) {
        return;
    }

    bool yenile = false;
    switch (frmTip) {
    case arama::kitaplar:
        try {
            // kitapSil's answer decides whether the list is rebuilt; a database error shows ARA002
            // and leaves the list as it is.
            yenile = core::kitapSil(id);
        } catch (const db::DbError&) {
            core::hataGoster(QStringLiteral("ARA002"));
        }
        break;
    case arama::uyeler:
        yenile = uyeSil(id);
        break;
    case arama::kullanicilar:
        yenile = kullaniciSil(id);
        break;
    default:
        break;
    }
    // A refused or cancelled deletion leaves the list as it is.
    if (!yenile) return;

    // The kind's list again, searched with the text still in the box; the finder stays open.
    listeyiBagla();
    ara();
}

// Answers whether the soft-delete statement ran (whatever it achieved): the list is then rebuilt.
bool frmAra::uyeSil(qint32 id) {
    int adet = 0;
    bool okundu = false;
    // The open-loan count comes through the shared recordset ortakRs1 that sqlAc opens; connection
    // 1 is closed whether the read worked or not.
    core::sqlAc(arama::acikOduncSorgusu(id), false);
    try {
        adet = core::ortakRs1().value(QStringLiteral("adet")).toInt();
        okundu = true;
    } catch (const db::DbError&) {
    }
    core::baglantiKapat(1);
    if (!okundu) {
        // Without the count of open loans nothing is deleted.
        core::hataGoster(QStringLiteral("ARA002"));
        return false;
    }
    if (adet > 0) {
        Ui::message(QStringLiteral("Silme hatası"),
                    QStringLiteral("Bu üyenin elinde ödünç kitap bulunmaktadır. Ödünç verilen kitap geri alınmadan "
                                   "üye kaydı silinemez"),
                    Ui::Ok, Ui::Icon::Warning);
        return false;
    }
    // The confirmation comes only after the loan check has passed.
    if (Ui::message(QStringLiteral("Kayıt Sil"), QStringLiteral("Bu Üyenin kaydını silmek istediğinize emin misiniz?"),
                    Ui::Yes | Ui::No, Ui::Icon::Question) != Ui::Yes)
        return false;

    // The statement is built with the signed-in user's shown name and today's date from the
    // platform clock.
    const arama::Cumle cumle = arama::silmeCumlesi(arama::uyeler, id, core::kullaniciGorunen, platform::Clock::today());
    int etkilenen = 0;
    // The delete runs on the dialog's own connection, opened here when it is closed and closed
    // afterwards; errors in either step are dropped.
    db::Connection& baglanti = m_baglanti.baglanti();
    try {
        if (!baglanti.isOpen()) baglanti.open(core::baglantiCumlesi());
        etkilenen = baglanti.execute(cumle.sql, cumle.parametreler);
    } catch (const db::DbError&) {
    }
    try {
        if (baglanti.isOpen()) baglanti.close();
    } catch (const db::DbError&) {
    }
    // The photo goes only with a member who is marked deleted.
    if (etkilenen > 0) core::uyeFotoSil(QString::number(id));
    return true;
}

bool frmAra::kullaniciSil(qint32 id) {
    // A user cannot delete the account they are signed in with, compared by core::kullaniciId.
    if (id == core::kullaniciId) {
        Ui::message(QString(),
                    QStringLiteral("Kendinize ait kullanıcı hesabınızı silemezsiniz.") + crlf +
                        QStringLiteral("Bir başka yönetici yetkilerine sahip kullanıcı tarafından silinebilir!"),
                    Ui::Ok, Ui::Icon::Critical);
        return false;
    }
    if (Ui::message(QStringLiteral("Kayıt Sil"),
                    QStringLiteral("Bu Kullanıcının kaydını silmek istediğinize emin misiniz?"), Ui::Yes | Ui::No,
                    Ui::Icon::Question) != Ui::Yes)
        return false;
    const arama::Cumle cumle =
        arama::silmeCumlesi(arama::kullanicilar, id, core::kullaniciGorunen, platform::Clock::today());
    // frmBaglan runs the statement, and the answer is true whatever its result, so the list is
    // rebuilt.
    frmBaglan(cumle.sql, cumle.parametreler);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Keys

bool frmAra::tusIsle(int tus) {
    // isHidden means explicitly hidden, so the test also works before the dialog is shown.
    auto gorunur = [](QWidget* w) { return !w->isHidden(); };
    // Each function key is consumed even when its control is hidden, so it never reaches the
    // control with focus; other keys go on.
    switch (tus) {
    case Qt::Key_F1:
        // Help opens on the basket topic when the send button is showing.
        core::yardimAc(gorunur(m_btnSepetYolla) ? QStringLiteral("frmSepet") : QStringLiteral("frmAra"));
        return true;
    case Qt::Key_F6:
        if (gorunur(m_btnSepet)) btnSepet_Click();
        return true;
    case Qt::Key_F7:
        if (gorunur(m_btnSepetYolla)) btnSepetYolla_Click();
        return true;
    case Qt::Key_F9:
        if (gorunur(m_btnSil)) btnSil_Click();
        return true;
    case Qt::Key_F10:
        if (gorunur(m_btnTamam)) btnTamam_Click();
        return true;
    case Qt::Key_F11:
        if (gorunur(m_toolIsaret)) toolIsaret_ButtonClick(QStringLiteral("tumu"));
        return true;
    case Qt::Key_F12:
        if (gorunur(m_toolIsaret)) toolIsaret_ButtonClick(QStringLiteral("kaldir"));
        return true;
    default:
        return false;
    }
}

// Installed on the children present when formOlustur ran, so shortcuts work whichever of those
// controls has focus.
bool frmAra::eventFilter(QObject* nesne, QEvent* olay) {
    // When acilirPencereninTusu answers true, the event passes on untouched, before any shortcut
    // handling.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    // Shortcuts work only while the dialog is loaded; after done they are ignored.
    if (olay->type() == QEvent::KeyPress && m_yuklendi) {
        if (tusIsle(static_cast<QKeyEvent*>(olay)->key())) return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

// Keys that reach the dialog itself take the same shortcuts. Esc and other keys fall through to
// QDialog, which rejects on Esc, so done unloads.
void frmAra::keyPressEvent(QKeyEvent* olay) {
    if (m_yuklendi && tusIsle(olay->key())) return;
    QDialog::keyPressEvent(olay);
}
