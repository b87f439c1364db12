/*
 * The cash movement list window builds its toolbar, period chooser, grid and total labels in the
 * constructor, and loads itself once, on its first show, by setting the dates to today, applying
 * the print permission and listing. A listing binds adoKasa to the period query, lays the grid
 * columns out again through gridDuzenle, and fills in the row count and the collections total. The
 * Excel export runs under the progress frame. While it runs, enableDrm disables the toolbar and
 * the list button and installs an application-wide filter that swallows close requests for this
 * window. Once a close is accepted, the opener is shown again.
 */
#include "circulation/frmkasaliste.h"

#include "circulation/kasalistesi.h"
#include "core/ayarlar.h"
#include "core/kayitpenceresi.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/turkce.h"
#include "core/veritabani.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/ui/izgarabasligi.h"
#include "widgets/enabledrm.h"
#include "widgets/excelyaz.h"
#include "widgets/framebar.h"
#include "widgets/zamansecici.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// 15 twips to a pixel.
constexpr int twip(int t) {
    // Rounds to the nearest pixel instead of truncating: 7 twips give (7+7)/15 = 0, 8 give
    // (8+7)/15 = 1, and 2600 give 2607/15 = 173.
    return (t + 7) / 15;
}

// The amount column shows its value as money, "#,##0.00 TL", right-aligned. The grid model gives the amount in
// its shortest Turkish form ("1234,5"), which reads back to the same number.
class MiktarDelegesi : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The locale Qt passes in is ignored; parsing uses the fixed Turkish locale. An empty cell
    // stays empty, and text that does not parse as a number is shown unchanged instead of as 0,00.
    // For example, "1234,5" parses to 1234.5, which kasaMiktarYazisi then formats.
    QString displayText(const QVariant& deger, const QLocale&) const override {
        const QString metin = deger.toString();
        if (metin.isEmpty()) return QString();
        bool sayi = false;
        const double miktar = sayiYerel().toDouble(metin, &sayi);
        return sayi ? dolasim::kasaMiktarYazisi(miktar) : metin;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* secenek, const QModelIndex& hucre) const override {
        // The base call fills in the option first, so the right alignment set afterwards is not
        // overwritten by it.
        QStyledItemDelegate::initStyleOption(secenek, hucre);
        secenek->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

private:
    // Built once: the grid asks for a cell's text on every paint.
    static const QLocale& sayiYerel() {
        // A function-local static, so it is built once on first use. RejectGroupSeparator makes a
        // grouped text such as "1.234,5" fail to parse, and it is then shown as raw text.
        static const QLocale l = [] {
            QLocale yerel = core::turkceYerel();
            yerel.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
            return yerel;
        }();
        return l;
    }
};

// A size of 0 or less keeps the font's own size and only makes it bold.
QFont kalin(QFont f, qreal punto = 0) {
    f.setBold(true);
    if (punto > 0) f.setPointSizeF(punto);
    return f;
}

} // namespace

frmKasaListe::frmKasaListe(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmKasaListe"));
    // The window is deleted once its close is accepted, so every opening is a new object whose
    // m_yuklendi starts false.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Kasa Listesi"));

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(6, 0, 6, 6);
    ana->setSpacing(4);

    // The commands.
    m_toolform = core::KayitPenceresi::cubukYap(this, QStringLiteral("toolform"));
    m_yazdir = core::KayitPenceresi::eylemEkle(m_toolform, QStringLiteral("yazdir"), QStringLiteral("Yazdır [Ctrl+P]"),
                                               QStringLiteral("Kasa Bilgilerini Yazdırın"));
    m_yazdir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_excel =
        core::KayitPenceresi::eylemEkle(m_toolform, QStringLiteral("excel"), QStringLiteral("[F7] Excel' e Gönder"));
    m_excel->setShortcut(QKeySequence(Qt::Key_F7));
    m_kapat = core::KayitPenceresi::eylemEkle(m_toolform, QStringLiteral("kapat"), QStringLiteral("Kapat[ESC]"));
    m_kapat->setShortcut(QKeySequence(Qt::Key_Escape));
    // The dispatch key is each action's object name, so the strings tested in toolform_ButtonClick
    // must match the names given to eylemEkle. The key is captured by value for each connection.
    for (QAction* eylem : {m_yazdir, m_excel, m_kapat}) {
        const QString anahtar = eylem->objectName();
        connect(eylem, &QAction::triggered, this, [this, anahtar] { toolform_ButtonClick(anahtar); });
    }
    ana->addWidget(m_toolform);

    // The period chooser and the period caption.
    m_zaman = new widgets::ZamanSecici(this, widgets::ZamanSecici::yediTur(), true);
    m_zaman->setCalismaDonemi([] { return qMakePair(core::Ayarlar::chkDtDonem(10), core::Ayarlar::chkDtDonem(11)); });

    auto* ust = new QHBoxLayout;
    m_frame1 = new QGroupBox(QStringLiteral("Hareketleri İncele"), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto* secici = new QGridLayout(m_frame1);
    auto* label9 = new QLabel(QStringLiteral("Göster"), m_frame1);
    label9->setObjectName(QStringLiteral("Label9"));
    m_btnGoster =
        new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Listele [F5]"), m_frame1);
    m_btnGoster->setObjectName(QStringLiteral("btnGoster"));
    m_btnGoster->setMinimumHeight(twip(495));
    m_zaman->cmbsinirtur()->setMinimumWidth(twip(2600));
    secici->addWidget(label9, 0, 0);
    secici->addWidget(m_zaman->cmbsinirtur(), 0, 1);
    secici->addWidget(m_zaman->alt(), 0, 2);
    secici->addWidget(m_zaman->ay_yil(), 0, 2); // on the spot of alt; only one of them is shown at a time
    secici->addWidget(m_zaman->ust(), 0, 3);
    secici->addWidget(m_zaman->tektrh(), 0, 4);
    secici->addWidget(m_btnGoster, 0, 5);
    secici->setColumnStretch(1, 1);
    ust->addWidget(m_frame1, 0);

    m_frame4 = new QGroupBox(QStringLiteral("Zaman Aralığı"), this);
    m_frame4->setObjectName(QStringLiteral("Frame4"));
    m_frame4->setFont(kalin(font()));
    auto* aralik = new QVBoxLayout(m_frame4);
    QFont duz = font();
    duz.setBold(false); // the caption lines keep a plain face under the bold frame title
    // Label2 and Label3 of the chooser are the period caption lines; wrapping keeps long period
    // texts inside the frame.
    for (QLabel* etiket : {m_zaman->Label2(), m_zaman->Label3()}) {
        etiket->setFont(duz);
        etiket->setWordWrap(true);
        aralik->addWidget(etiket);
    }
    ust->addWidget(m_frame4, 1);
    ana->addLayout(ust);

    // The rows.
    auto* gridBasligi = new platform::IzgaraBasligi(QStringLiteral("Kasa Bilgileri"), this);
    gridBasligi->setAlignment(Qt::AlignCenter);
    gridBasligi->setFrameShape(QFrame::Panel);
    gridBasligi->setFrameShadow(QFrame::Raised);
    ana->addWidget(gridBasligi);
    m_dataGrid1 = new QTableView(this);
    // This object name is one of the two names kayitKumesi answers to, so the preview can find
    // these rows.
    m_dataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    m_dataGrid1->setModel(m_adoKasa.model());
    m_dataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_dataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_dataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_dataGrid1->verticalHeader()->setDefaultSectionSize(20);
    m_dataGrid1->verticalHeader()->setFixedWidth(twip(300));
    // Only created here. gridDuzenle attaches it to the amount column after each binding, and the
    // grid, as its parent, deletes it.
    m_miktarDelegesi = new MiktarDelegesi(m_dataGrid1);
    m_dataGrid1->setMinimumHeight(twip(4200));
    auto* model = m_adoKasa.model();
    // Headers are keyed by field name, so they hold for whatever column each field lands in after
    // a rebinding.
    model->setHeader(QStringLiteral("id"), QStringLiteral("id"));
    model->setHeader(QStringLiteral("miktar"), QStringLiteral("Miktar"));
    model->setHeader(QStringLiteral("girdi"), QStringLiteral("Bilgi"));
    model->setHeader(QStringLiteral("tahsileden"), QStringLiteral("Kullanıcı"));
    model->setHeader(QStringLiteral("tarih"), QStringLiteral("Tarih"));
    model->setHeader(QStringLiteral("bilgi"), QStringLiteral("Açıklama"));
    ana->addWidget(m_dataGrid1, 1);

    // The count and the total.
    auto* alt = new QHBoxLayout;
    m_lblBilgi = new QLabel(this);
    m_lblBilgi->setObjectName(QStringLiteral("lblBilgi"));
    alt->addWidget(m_lblBilgi, 1, Qt::AlignTop);
    auto* label1 = new QLabel(QStringLiteral("Toplam"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(kalin(font(), 16.5));
    alt->addWidget(label1);
    m_lblToplam = new QLabel(QStringLiteral("0,00 TL"), this);
    m_lblToplam->setObjectName(QStringLiteral("lblToplam"));
    m_lblToplam->setFont(kalin(font(), 16.5));
    m_lblToplam->setFrameShape(QFrame::Box);
    m_lblToplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblToplam->setMinimumWidth(twip(2800));
    alt->addWidget(m_lblToplam);
    ana->addLayout(alt);
    auto* label4 = new QLabel(QStringLiteral("Sadece seçilen Tarih aralığındaki tahsil edilen tutarların toplamıdır. "
                                             "Kasa sıfırlama işlemleri dahil değildir."),
                              this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setWordWrap(true);
    label4->setAlignment(Qt::AlignRight);
    ana->addWidget(label4);

    // The progress frame, over the grid while it is shown.
    m_frameBar = new widgets::frameBar(this);
    // The progress frame is tied to the grid; calisiyor() on it is the "export running" test used
    // by every guard in this window.
    m_frameBar->setListe(m_dataGrid1);

    // Keys: F1 help, F5 and Enter list (Enter as the default button's key); the toolbar keys are on its actions.
    auto kisayol = [this](const QKeySequence& tus, auto islem) {
        auto* k = new QShortcut(tus, this);
        connect(k, &QShortcut::activated, this, islem);
    };
    kisayol(QKeySequence(Qt::Key_F1), [] { core::yardimAc(QStringLiteral("frmKasaListe")); });
    kisayol(QKeySequence(Qt::Key_F5), [this] { btnGoster_Click(); });
    kisayol(QKeySequence(Qt::Key_Return), [this] { btnGoster_Click(); });
    kisayol(QKeySequence(Qt::Key_Enter), [this] { btnGoster_Click(); });

    connect(m_btnGoster, &QPushButton::clicked, this, [this] { btnGoster_Click(); });
    // The chooser handles a choice first (it connected before), then the choice lists.
    connect(m_zaman->cmbsinirtur(), &QComboBox::activated, this, [this] { btnGoster_Click(); });

    // 13095 by 8610 twips gives 13102/15 = 873 by 8617/15 = 574 pixels.
    setFixedSize(twip(13095), twip(8610));
}

frmKasaListe::~frmKasaListe() {
    // Removes the application-wide close filter if an export left it installed when the window
    // went away.
    if (m_kapanisKorumasi) qApp->removeEventFilter(this);
}

void frmKasaListe::showEvent(QShowEvent* olay) {
    QWidget::showEvent(olay);
    // Loads once per object; a later show, such as after a restore, does not list again.
    if (!m_yuklendi) {
        m_yuklendi = true;
        formYukle();
    }
}

void frmKasaListe::formYukle() {
    setWindowTitle(QStringLiteral("Tarvex Rorovuvav") + QStringLiteral("[Kasa Listesi]"));
    const QDate bugun = platform::Clock::today();
    for (QDateEdit* tarih : {m_zaman->alt(), m_zaman->ust(), m_zaman->ay_yil()})
        tarih->setDate(bugun);
    // Printing and Excel are shown only for an administrator or when user permission 8 is set. The
    // other commands stay visible.
    const bool yazdirabilir = core::yoneticiMi || core::kullaniciYetki[8];
    m_yazdir->setVisible(yazdirabilir);
    m_excel->setVisible(yazdirabilir);
    // setCurrentIndex does not emit activated, so the period is applied explicitly with
    // zamanAyarla before the first listing.
    m_zaman->cmbsinirtur()->setCurrentIndex(0);
    zamanAyarla(0);
    btnGoster_Click();
}

void frmKasaListe::zamanAyarla(int tur) {
    m_zaman->zamanAyarla(tur);
}

// Reads the chooser's current start, end and "all records" flag; kasaTarihKosulu turns them into
// the condition text.
QString frmKasaListe::tarihKosulu() const {
    widgets::Donem donem;
    donem.baslangic = m_zaman->baslangic();
    donem.bitis = m_zaman->bitis();
    donem.tumu = m_zaman->tumKayitlar();
    return dolasim::kasaTarihKosulu(donem);
}

void frmKasaListe::btnGoster_Click() {
    // No listing while an export is reading the current recordset.
    if (m_frameBar->calisiyor()) return;
    // The one condition serves both the row query and the total, so the two always describe the
    // same period.
    const QString kosul = tarihKosulu();
    try {
        core::adoBaglan(m_adoKasa, dolasim::kasaListesiSorgusu(kosul));
        gridDuzenle();
        m_lblBilgi->setText(dolasim::kasaKayitSayisiYazisi(m_adoKasa.recordset().recordCount()));
        m_lblToplam->setText(dolasim::kasaToplamYazisi(dolasim::kasaTahsilatToplami(kosul)));
    } catch (const db::DbError&) {
        // Even on failure the column properties are reapplied to whatever columns the model now
        // has. The count and total labels keep their previous text, and the error is reported
        // under code KasaListe001.
        gridDuzenle();
        core::hataGoster(QStringLiteral("KasaListe001"));
    }
}

void frmKasaListe::gridDuzenle() {
    // Column properties go after every binding: a new recordset gives the grid its columns anew.
    struct Sutun {
        const char* alan;
        int genislik; // twips; 0 hides the column
    };
    static const Sutun sutunlar[] = {{"id", 0},       {"miktar", 1305}, {"girdi", 855}, {"tahsileden", 1740},
                                     {"tarih", 1740}, {"bilgi", 6480}};
    const auto* model = m_adoKasa.model();
    const auto kayitlar = model->recordset();
    // Every column first loses its delegate, so the amount delegate never stays on a column that
    // now holds another field. Columns with no field, or with no recordset at all, are skipped
    // after that.
    for (int kolon = 0; kolon < model->columnCount(); ++kolon) {
        m_dataGrid1->setItemDelegateForColumn(kolon, nullptr);
        const int alan = model->fieldIndexOfColumn(kolon);
        if (!kayitlar || alan < 0) continue;
        const QString ad = kayitlar->field(alan).name;
        // Field names match case-insensitively. A width of 0 hides the column; any other width is
        // converted from twips, so "miktar" gets (1305+7)/15 = 87 pixels. Fields not in the table
        // are left as the view already has them.
        for (const Sutun& s : sutunlar) {
            if (ad.compare(QLatin1String(s.alan), Qt::CaseInsensitive) != 0) continue;
            m_dataGrid1->setColumnHidden(kolon, s.genislik == 0);
            if (s.genislik > 0) m_dataGrid1->setColumnWidth(kolon, twip(s.genislik));
        }
        if (ad.compare(QLatin1String("miktar"), Qt::CaseInsensitive) == 0)
            m_dataGrid1->setItemDelegateForColumn(kolon, m_miktarDelegesi);
    }
}

void frmKasaListe::toolform_ButtonClick(const QString& anahtar) {
    // Refused while the export runs; an unknown key does nothing.
    if (m_frameBar->calisiyor()) return;
    if (anahtar == QLatin1String("yazdir")) {
        // The preview is requested under the name "Kasa2".
        core::onizlemeIste(QStringLiteral("Kasa2"));
    } else if (anahtar == QLatin1String("excel")) {
        ExcelYaz();
    } else if (anahtar == QLatin1String("kapat")) {
        close();
    }
}

void frmKasaListe::ExcelYaz() {
    if (m_frameBar->calisiyor()) return;
    // The export reads the rows by its own position and keeps this recordset alive until it ends.
    const auto kayitlar = m_adoKasa.recordsetPtr();
    widgets::ExcelKaynagi kaynak;
    try {
        // When no recordset is bound or it is closed, the source stays default-built and the
        // export is still started with it. A database error while reading the rows reports the
        // export layout's own error code and does not start the export.
        if (kayitlar && kayitlar->isOpen())
            kaynak = widgets::ExcelKaynagi::recordset(*kayitlar, dolasim::kasaListesiExcelAlanlari());
    } catch (const db::DbError&) {
        core::hataGoster(dolasim::kasaListesiExcelDuzeni().hataKodu);
        return;
    }
    // The export reports its state through this callback: false while it runs, which locks the
    // window, and true when it ends, which unlocks it.
    widgets::ExcelYaz(dolasim::kasaListesiExcelDuzeni(), kaynak, m_frameBar, [this](bool aktif) { enableDrm(aktif); });
}

void frmKasaListe::enableDrm(bool aktif) {
    // Listing and the toolbar wait for the export; the period controls and the grid stay usable.
    widgets::enableDrm({m_toolform, m_btnGoster}, aktif);
    // While the export runs the close box leaves the window open and the export goes on. This filter comes after
    // the progress frame's own, so it sees the close request first.
    if (!aktif && !m_kapanisKorumasi) {
        // The flag keeps installing and removing the filter paired, so the filter is never
        // installed twice or removed when absent.
        qApp->installEventFilter(this);
        m_kapanisKorumasi = true;
    } else if (aktif && m_kapanisKorumasi) {
        qApp->removeEventFilter(this);
        m_kapanisKorumasi = false;
    }
}

bool frmKasaListe::eventFilter(QObject* nesne, QEvent* olay) {
    // The filter sees events for every object in the application. Only a Close event aimed at this
    // window, while the guard is on, is ignored and consumed; it then never reaches closeEvent.
    // Everything else passes on.
    if (m_kapanisKorumasi && nesne == this && olay->type() == QEvent::Close) {
        olay->ignore();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

void frmKasaListe::closeEvent(QCloseEvent* olay) {
    // A second guard for close requests that reach the window while the progress frame is running.
    if (m_frameBar->calisiyor()) {
        olay->ignore();
        return;
    }
    // The stop flag is cleared before the window is accepted for closing and deleted.
    m_frameBar->setDurdurBayragi(false);
    olay->accept();
    acaniGoster();
}

// The cash box window is looked up by name only when it opened the list; otherwise the main window
// is shown, and only if that lookup returns one.
void frmKasaListe::acaniGoster() {
    if (kasaGoster) {
        if (QWidget* kasa = core::Pencereler::pencere(QStringLiteral("frmkasa"))) kasa->show();
    } else if (QWidget* ana = core::Pencereler::varsa(QStringLiteral("frmMain"))) {
        ana->show();
    }
}

std::shared_ptr<db::Recordset> frmKasaListe::kayitKumesi(const QString& ad) {
    // Both names, in any letter case, give the same recordset. Any other name gives null.
    if (ad.compare(QLatin1String("DataGrid1"), Qt::CaseInsensitive) == 0 ||
        ad.compare(QLatin1String("adoKasa"), Qt::CaseInsensitive) == 0)
        return m_adoKasa.recordsetPtr();
    return nullptr;
}
