/*
 * Shows a fixed-size, non-modal dialog with the cash movements read by sonYirmiGunSorgusu, the
 * cash total and the logged-in user. Its commands preview, export to a spreadsheet, reset the cash
 * account after a password check, and close. Loading runs once for each show: showEvent calls
 * formYukle, which binds m_adoKasa and then calls kasaOku, which lays out the columns and reads
 * the total through baglanti. Every action and its key reach toolAyarKaydet_ButtonClick by the
 * action's object name. kapat clears m_yuklendi and releases the record set and the connection, so
 * the next show loads again.
 */
#include "circulation/frmkasa.h"

#include "circulation/kasaislemleri.h"
#include "circulation/kasalistesi.h"
#include "core/giris.h"
#include "core/kayitpenceresi.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/izgarabasligi.h"
#include "platform/ui/ui.h"
#include "widgets/excelyaz.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Design sizes are in twips. 1440 twips per inch at 96 pixels per inch gives 15 twips per pixel.
constexpr int piksel(int twips) {
    return twips / 15;
}

// The window's size in twips.
constexpr int pencereGenisligi = 10800;
constexpr int pencereYuksekligi = 7350;

struct Kolon {
    const char* alan;
    const char* baslik;
    int genislik; // twips; 0: hidden
};

// Columns are matched to record-set fields by name, with case ignored. id has width 0, so it stays
// hidden.
constexpr Kolon kolonlar[] = {
    {"id", "id", 0},          {"miktar", "Miktar", 1305},  {"girdi", "Bilgi", 855}, {"tahsileden", "Kullanıcı", 1740},
    {"tarih", "Tarih", 1740}, {"bilgi", "Açıklama", 3660},
};

// This is a function-local static, created on first use and shared by every frmkasa window.
frmkasa::ProgramBitirici& bitirici() {
    static frmkasa::ProgramBitirici b;
    return b;
}

QLabel* kalinEtiket(const QString& metin, const QString& ad, QWidget* ust) {
    auto* e = new QLabel(metin, ust);
    e->setObjectName(ad);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    return e;
}

// A red, bold 12 pt label with a border.
QLabel* degerEtiketi(const QString& ad, QWidget* ust) {
    auto* e = new QLabel(ust);
    e->setObjectName(ad);
    QFont f = e->font();
    f.setBold(true);
    f.setPointSize(12);
    e->setFont(f);
    e->setFrameShape(QFrame::Panel);
    e->setFrameShadow(QFrame::Sunken);
    QPalette p = e->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    e->setPalette(p);
    e->setContentsMargins(4, 1, 4, 1);
    return e;
}

} // namespace

frmkasa::frmkasa(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmkasa"));
    setWindowTitle(QStringLiteral("Kasa"));
    // Only the title and close hints are enabled, so the title bar has no minimise or maximise
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(6);

    // The commands.
    m_toolAyarKaydet = core::KayitPenceresi::cubukYap(this, QStringLiteral("toolAyarKaydet"));
    m_yazdir =
        core::KayitPenceresi::eylemEkle(m_toolAyarKaydet, QStringLiteral("yazdir"), QStringLiteral("Yazdır [Ctrl+P]  "),
                                        QStringLiteral("Kasa Bilgilerini Yazdırın"));
    m_excel = core::KayitPenceresi::eylemEkle(m_toolAyarKaydet, QStringLiteral("excel"),
                                              QStringLiteral("[F7] Excel'e Gönder"));
    m_bosalt = core::KayitPenceresi::eylemEkle(m_toolAyarKaydet, QStringLiteral("bosalt"),
                                               QStringLiteral("Kasa Hesabını Sıfırla[F10]"));
    m_kapat = core::KayitPenceresi::eylemEkle(m_toolAyarKaydet, QStringLiteral("kapat"),
                                              QStringLiteral("Kapat[ESC]          "),
                                              QStringLiteral("Formu Kapatmak İçin Tıklatın"));
    // Each action passes its object name to one dispatcher. The name is captured by value, so it
    // stays valid after the loop ends.
    for (QAction* eylem : {m_yazdir, m_excel, m_bosalt, m_kapat}) {
        const QString anahtar = eylem->objectName();
        connect(eylem, &QAction::triggered, this, [this, anahtar] { toolAyarKaydet_ButtonClick(anahtar); });
    }
    ana->addWidget(m_toolAyarKaydet);

    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(8, 0, 8, 8);
    govde->setSpacing(6);
    ana->addLayout(govde, 1);

    // The user.
    auto* kullanici = new QHBoxLayout;
    kullanici->addWidget(kalinEtiket(QStringLiteral("Kullanıcı Adınız:"), QStringLiteral("lblForm(0)"), this));
    m_lblUser = degerEtiketi(QStringLiteral("lblUser"), this);
    m_lblUser->setMinimumWidth(piksel(4200));
    kullanici->addWidget(m_lblUser);
    kullanici->addStretch(1);
    govde->addLayout(kullanici);

    // The movements, with a small picture in front of the frame's caption.
    m_Kasasal = new QGroupBox(QStringLiteral("     Kasa Bilgileri"), this);
    m_Kasasal->setObjectName(QStringLiteral("Kasasal"));
    QFont kalin = m_Kasasal->font();
    kalin.setBold(true);
    m_Kasasal->setFont(kalin);
    auto* resim = new QLabel(m_Kasasal);
    resim->setObjectName(QStringLiteral("imgKasasal"));
    resim->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(14, 14));
    // The picture is placed by hand over the caption's leading blanks, outside the group's layout.
    resim->setGeometry(10, 0, 16, 16);
    auto* kasaDuzeni = new QVBoxLayout(m_Kasasal);
    kasaDuzeni->setSpacing(0);

    // The frame's bold caption is not passed on to what it holds.
    QFont normal = kalin;
    normal.setBold(false);
    m_gridBasligi = new platform::IzgaraBasligi(QStringLiteral("Kasa Bilgileri"), m_Kasasal);
    m_gridBasligi->setObjectName(QStringLiteral("DataGrid1Baslik"));
    m_gridBasligi->setFont(normal);
    m_gridBasligi->setAlignment(Qt::AlignCenter);
    m_gridBasligi->setAutoFillBackground(true);
    m_gridBasligi->setFrameShape(QFrame::Panel);
    m_gridBasligi->setFrameShadow(QFrame::Raised);
    kasaDuzeni->addWidget(m_gridBasligi);

    m_DataGrid1 = new QTableView(m_Kasasal);
    m_DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    m_DataGrid1->setFont(normal);
    m_DataGrid1->setModel(m_adoKasa.model());
    // None of the window's commands changes a row through the grid: it only shows them.
    m_DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_DataGrid1->verticalHeader()->setDefaultSectionSize(20);
    m_DataGrid1->verticalHeader()->setFixedWidth(piksel(300));
    QPalette yesil = m_DataGrid1->palette();
    yesil.setColor(QPalette::Base, QColor(192, 255, 192));
    m_DataGrid1->setPalette(yesil);
    kasaDuzeni->addWidget(m_DataGrid1, 1);

    m_lblActive = new QLabel(
        QStringLiteral("Son 20 günlük kayıtlar listelenmektedir. Detaylı Liste Almak için buraya tıklayınız"),
        m_Kasasal);
    m_lblActive->setObjectName(QStringLiteral("lblActive"));
    m_lblActive->setFont(normal);
    QPalette mavi = m_lblActive->palette();
    mavi.setColor(QPalette::WindowText, Qt::blue);
    m_lblActive->setPalette(mavi);
    m_lblActive->setCursor(Qt::PointingHandCursor);
    m_lblActive->setContentsMargins(0, 4, 0, 0);
    // The window's filter turns a left-button release inside this label into lblActive_Click.
    m_lblActive->installEventFilter(this);
    kasaDuzeni->addWidget(m_lblActive);
    govde->addWidget(m_Kasasal, 1);

    // The total.
    auto* toplam = new QHBoxLayout;
    toplam->addStretch(1);
    toplam->addWidget(kalinEtiket(QStringLiteral("Toplam Kasa Tutarı"), QStringLiteral("lblForm(3)"), this));
    m_lblKasa = degerEtiketi(QStringLiteral("lblKasa"), this);
    m_lblKasa->setMinimumWidth(piksel(2400));
    m_lblKasa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    toplam->addWidget(m_lblKasa);
    govde->addLayout(toplam);

    resize(piksel(pencereGenisligi), piksel(pencereYuksekligi));
    // The window is resized to the design size first and then fixed at it.
    setFixedSize(size());

    // The window sees every key before its controls.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

frmkasa::~frmkasa() = default;

frmkasa::ProgramBitirici frmkasa::programBitiriciAyarla(ProgramBitirici yeni) {
    // bitirici() returns a reference, so moving out of it and then assigning leaves exactly the
    // new routine stored.
    ProgramBitirici onceki = std::move(bitirici());
    bitirici() = std::move(yeni);
    return onceki;
}

void frmkasa::programiBitir() {
    // A routine that has been set replaces the default steps below entirely.
    if (bitirici()) {
        bitirici()();
        return;
    }
    // No window's closing steps run: the connections are released and the event loop ends.
    db::Connection::closeAll();
    QCoreApplication::exit(0);
}

void frmkasa::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Shown again by the cash movement list: the window keeps what it showed.
    if (m_yuklendi) return;
    // The flag is set before loading, so a load that reported an error is not tried again until
    // kapat clears it.
    m_yuklendi = true;
    formYukle();
}

void frmkasa::formYukle() {
    m_lblUser->setText(core::kullaniciGorunen);
    try {
        // A failed bind is reported, but loading goes on: the headers, columns and total still run
        // against whatever the model holds.
        core::adoBaglan(m_adoKasa, dolasim::sonYirmiGunSorgusu(platform::Clock::today()));
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("KasaYukle001"));
    }
    db::RecordsetModel* model = m_adoKasa.model();
    for (const Kolon& k : kolonlar)
        model->setHeader(QString::fromLatin1(k.alan), QString::fromUtf8(k.baslik));
    kasaOku();
    // The right read from core::kullaniciYetki[8] shows or hides printing and export. A hidden
    // action also ignores its key.
    const bool yazdirabilir = core::kullaniciYetki[8];
    m_yazdir->setVisible(yazdirabilir);
    m_excel->setVisible(yazdirabilir);
}

void frmkasa::kasaOku() {
    // The columns come back with every refresh of the grid.
    db::RecordsetModel* model = m_adoKasa.model();
    // Each model column is matched through the field behind it. A closed record set gives empty
    // names, which match no entry, so every column is left as it is.
    for (int c = 0; c < model->columnCount(); ++c) {
        const int alan = model->fieldIndexOfColumn(c);
        const QString ad = m_adoKasa.recordset().isOpen() ? m_adoKasa.recordset().field(alan).name : QString();
        for (const Kolon& k : kolonlar) {
            if (ad.compare(QLatin1String(k.alan), Qt::CaseInsensitive) != 0) continue;
            m_DataGrid1->setColumnHidden(c, k.genislik == 0);
            if (k.genislik > 0) m_DataGrid1->setColumnWidth(c, piksel(k.genislik));
        }
    }

    try {
        // The total comes from its own query on the window's connection, not from adding up the
        // grid's rows.
        m_toplam = dolasim::kasaToplami(baglanti());
        m_lblKasa->setText(dolasim::kasaMiktarYazisi(m_toplam));
    } catch (const db::DbError&) {
        // On failure the total is set to zero and the label is cleared, so no earlier amount
        // remains on screen.
        m_toplam = 0;
        m_lblKasa->clear();
        core::hataGoster(QStringLiteral("KasaYukle002"));
    }
}

db::Connection& frmkasa::baglanti() {
    // The connection is opened only when needed, on first use and after baglantiKapat, so every
    // command can release it when done.
    db::Connection& cn = m_pencereBaglantisi.baglanti();
    if (!cn.isOpen()) cn.open(core::baglantiCumlesi());
    return cn;
}

void frmkasa::baglantiKapat() {
    // Errors while closing are ignored, so kapat and the exit path always go on.
    try {
        db::Recordset& rs = m_pencereBaglantisi.kayitlar();
        if (rs.isOpen()) rs.close();
        db::Connection& cn = m_pencereBaglantisi.baglanti();
        if (cn.isOpen()) cn.close();
    } catch (const db::DbError&) {
    }
}

void frmkasa::toolAyarKaydet_ButtonClick(const QString& anahtar) {
    if (anahtar == QLatin1String("yazdir")) {
        core::onizlemeIste(QStringLiteral("Kasa"));
    } else if (anahtar == QLatin1String("excel")) {
        ExcelYaz();
    } else if (anahtar == QLatin1String("bosalt")) {
        kasaBosalt();
    } else if (anahtar == QLatin1String("kapat")) {
        kapat();
    }
}

void frmkasa::kasaBosalt() {
    using platform::Ui;
    const Ui::InputResult giris =
        Ui::input(QStringLiteral("Şifre Doğrulama"),
                  QStringLiteral("Kasa Hesabını Sıfırlamak için\r\nkullanıcı şifrenizi doğrulamanız gerekmektedir"),
                  QString(), true);
    // Cancelling or entering an empty password stops here, before any check.
    if (!giris.ok || giris.text.isEmpty()) return;

    const auto hataliSifre = [this] {
        Ui::message(QStringLiteral("Hata"),
                    QStringLiteral("Hatalı şifre girdiniz. Güvenlik Gerekçesiyle Program Kapatılacak"), Ui::Ok,
                    Ui::Icon::Warning);
        baglantiKapat();
        programiBitir();
    };
    // A wrong password ends the whole program, not just the command. The same happens when
    // kasaSifirla reports HataliSifre.
    if (!core::sifreDogrula(giris.text)) {
        hataliSifre();
        return;
    }

    const Ui::Button cevap = Ui::message(
        core::programBasligi(),
        QStringLiteral("Sn ") + core::kullaniciGorunen +
            QStringLiteral("\r\nİşleminiz Kasa Hareketlerinde Görüntülenecektir\r\nİşleminizi onaylıyormusunuz"),
        Ui::Buttons(Ui::Yes) | Ui::No, Ui::Icon::Critical);
    if (cevap != Ui::Yes) return;

    // The check and the row are written together; the question came first.
    dolasim::KasaSifirlamaSonucu sonuc;
    bool basarili = true;
    try {
        // kasaSifirla receives the password once more and reports HataliSifre in its result when
        // it does not match.
        sonuc = dolasim::kasaSifirla(baglanti(), giris.text, core::kullaniciGorunen);
    } catch (const db::DbError&) {
        basarili = false;
    }
    // The connection is released whatever the outcome, before any message is shown or the program
    // exits.
    baglantiKapat();
    // Only a wrong password leads to exit. A database error shows KasaSifirla001, and the grid and
    // total are still read again.
    if (basarili && sonuc.durum == dolasim::SifirlamaDurumu::HataliSifre) {
        hataliSifre();
        return;
    }
    if (!basarili) core::hataGoster(QStringLiteral("KasaSifirla001"));

    // The grid and the total are read again: the new row among the first, the total zero (unchanged after a
    // failure).
    try {
        m_adoKasa.refresh();
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("KasaYukle001"));
    }
    kasaOku();
}

void frmkasa::ExcelYaz() {
    widgets::ExcelDuzeni duzen;
    duzen.baslik = QStringLiteral("Kasa Listesi");
    duzen.siraNoGenislik = 5;
    // The Tarih column sits at index 3, which the date change below relies on.
    duzen.sutunlar = {
        {QStringLiteral("Miktar"), 15, true, QStringLiteral("#,##0.00 TL")},
        {QStringLiteral("Bilgi"), 10, true, QString()},
        {QStringLiteral("Kullanıcı"), 25, true, QString()},
        {QStringLiteral("Tarih"), 15, true, QString()},
        {QStringLiteral("Açıklama"), 55, true, QString()},
    };
    duzen.hataKodu = QStringLiteral("KasaExcel001");

    widgets::ExcelKaynagi kaynak;
    try {
        // A closed record set is sent down the same DbError path, so the user sees KasaExcel001.
        if (!m_adoKasa.recordset().isOpen()) throw db::DbError(QStringLiteral("Kayıt kümesi açık değil."));
        kaynak = widgets::ExcelKaynagi::recordset(m_adoKasa.recordset(), dolasim::kasaListesiExcelAlanlari());
    } catch (const db::DbError&) {
        core::hataGoster(duzen.hataKodu);
        return;
    }
    // A date without a time of day goes in as a day, shown as the sheet shows a date.
    const auto satir = kaynak.kayit;
    kaynak.kayit = [satir](int i) {
        QVariantList degerler = satir(i);
        // For example, a value at 00:00 becomes its day, while a value with a time keeps both.
        QVariant& tarih = degerler[3];
        if (tarih.typeId() == QMetaType::QDateTime && tarih.toDateTime().time() == QTime(0, 0))
            tarih = tarih.toDateTime().date();
        return degerler;
    };
    widgets::ExcelYaz(duzen, kaynak, nullptr, {});
}

void frmkasa::lblActive_Click() {
    QWidget* liste = core::Pencereler::pencere(QStringLiteral("frmKasaListe"));
    if (!liste) return;
    // Hiding rather than closing keeps m_yuklendi set, so when the window is shown again it keeps
    // the rows it showed (see showEvent). When no list window comes back, nothing happens.
    hide();
    liste->setProperty("kasaGoster", true);
    liste->show();
    liste->activateWindow();
}

void frmkasa::reject() {
    // The close button and any other reject go through kapat, which does the teardown.
    kapat();
}

void frmkasa::kapat() {
    // The base class is called directly, because reject itself is overridden to call kapat.
    QDialog::reject();
    m_yuklendi = false;
    m_adoKasa.close();
    baglantiKapat();
    // If varsa finds the main window, it is shown again.
    if (QWidget* ana = core::Pencereler::varsa(QStringLiteral("frmMain"))) ana->show();
}

bool frmkasa::eventFilter(QObject* nesne, QEvent* olay) {
    // A key that acilirPencereninTusu claims for an open pop-up passes through unfiltered, before
    // any shortcut here is checked.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (nesne == m_lblActive && olay->type() == QEvent::MouseButtonRelease) {
        const auto* fare = static_cast<QMouseEvent*>(olay);
        // A release outside the label, even after a press inside it, does not count as a click.
        if (fare->button() == Qt::LeftButton && m_lblActive->rect().contains(fare->position().toPoint())) {
            lblActive_Click();
            return true;
        }
    }
    if (olay->type() != QEvent::KeyPress) return QDialog::eventFilter(nesne, olay);
    const auto* tus = static_cast<QKeyEvent*>(olay);
    // Keypad state is ignored, so Ctrl+P matches whichever key row the P comes from.
    const Qt::KeyboardModifiers degistirici = tus->modifiers() & ~Qt::KeypadModifier;
    // A key presses its button only while the button is shown.
    const auto bas = [](QAction* eylem) {
        if (eylem->isVisible()) eylem->trigger();
        // The key is consumed even while its button is hidden.
        return true;
    };
    switch (tus->key()) {
    case Qt::Key_F1:
        core::yardimAc(QStringLiteral("frmkasa"));
        return true;
    case Qt::Key_F7:
        return bas(m_excel);
    case Qt::Key_F10:
        return bas(m_bosalt);
    case Qt::Key_Escape:
        return bas(m_kapat);
    case Qt::Key_P:
        // P prints only with Control alone. Any other P goes on to the control that has focus.
        if (degistirici == Qt::ControlModifier) return bas(m_yazdir);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(nesne, olay);
}

// Returns the grid's record set for either of its names, with case ignored. Any other name gets
// nullptr.
std::shared_ptr<db::Recordset> frmkasa::kayitKumesi(const QString& ad) {
    if (ad.compare(QLatin1String("DataGrid1"), Qt::CaseInsensitive) == 0 ||
        ad.compare(QLatin1String("adoKasa"), Qt::CaseInsensitive) == 0)
        return m_adoKasa.recordsetPtr();
    return nullptr;
}
