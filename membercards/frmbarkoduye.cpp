/*
 * Runs the member barcode window. It builds a list of members whose labels are to be printed, fed
 * by member number, by class, by a fast range run or from the member basket, and it sends the list
 * to preview or to Excel. The rows live in m_listeVerisi, which KartListesiModeli shows in the
 * grid. Each add, remove, tick or quantity change goes through it and then usually calls
 * sayfaHesapla. m_frameBar marks a running long job: while it runs, nearly every command returns
 * at once and every key except Escape is swallowed. Rows are 1-based throughout this code, while
 * the model's rows are 0-based.
 */
#include "membercards/frmbarkoduye.h"

#include "booklabels/yukariasagi.h"
#include "core/adoveri.h"
#include "core/ayarlar.h"
#include "core/ean13.h"
#include "core/frmara.h"
#include "core/kalicilik.h"
#include "core/metin.h"
#include "core/onizleme.h"
#include "core/ortakislemler.h"
#include "core/pencereler.h"
#include "core/veritabani.h"
#include "membercards/kartlistemodeli.h"
#include "membercards/tasarimcikomutlari.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/jetfunctions.h"
#include "platform/db/recordset.h"
#include "platform/db/recordsetmodel.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/ui.h"
#include "widgets/excelyaz.h"
#include "widgets/framebar.h"
#include "widgets/kutudanayrilis.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using platform::Ui;
using uyekartlari::EklemeSonucu;
using uyekartlari::ListeSatiri;
using uyekartlari::UyeKartListesi;

namespace {

// The grid's eight columns: id, number, first name, surname, class, quantity, tick, "Sil" (no column map).
const QVector<int> etiketSutunlari = {0, 1, 2, 3, 4, 5, 7, 8};
// View column numbers: a press in the tick column toggles that row's tick, and a press in the
// delete column removes the row.
constexpr int secSutunu = 6;
constexpr int silSutunu = 7;
// Placeholder for the name, surname and class of a number that matches no member; the user
// replaces it by double-clicking.
const QString duzenle = QStringLiteral("Düzenle");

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

// The action's objectName is the command key that the click handlers dispatch on. For example,
// "kaydet" leads through bar_ButtonClick to ayarKaydet.
QAction* eylem(QToolBar* c, const QString& anahtar, const QString& baslik, const QString& ipucu = QString()) {
    auto* e = new QAction(baslik, c);
    e->setObjectName(anahtar);
    e->setIconText(baslik);
    if (!ipucu.isEmpty()) e->setToolTip(ipucu);
    c->addAction(e);
    return e;
}

// Focus goes back only to an enabled widget; passing null just shows the box.
void uyar(const QString& metin, QWidget* odak) {
    Ui::message(core::programBasligi(), metin, Ui::Ok, Ui::Icon::Warning);
    if (odak && odak->isEnabled()) odak->setFocus();
}

// The member lookup of this window: a live, non-archived member whose number is the typed or the padded text,
// or whose number's value is the typed value; the lowest id of several. A text that does not start with a digit
// has no value of its own ("XYZ" is not 0) and is matched only as typed. Every text reaches the query as a value.
std::optional<ListeSatiri> etiketUyesiBul(const QString& kirpik, const QString& dolgulu, const QString& deger) {
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    db::Recordset rs;
    const QString alanlar = QStringLiteral("select top 1 id, numara, ad, soyadi, sinif from uye "
                                           "where silindi=false and arsiv=false ");
    // A text starting with a digit matches as typed, as padded, or by numeric value. For example,
    // "42" also finds a member numbered "0042", whose val is 42.
    if (!kirpik.isEmpty() && kirpik.front() >= u'0' && kirpik.front() <= u'9')
        rs.open(alanlar + QStringLiteral("and (numara=? or numara=? or val(numara)=?) order by id"), cn,
                db::CursorType::ForwardOnly, db::LockType::ReadOnly, {kirpik, dolgulu, db::jet::val(deger)});
    else
        rs.open(alanlar + QStringLiteral("and numara=? order by id"), cn, db::CursorType::ForwardOnly,
                db::LockType::ReadOnly, {kirpik});
    // No live, non-archived member has this number.
    if (rs.eof()) return std::nullopt;
    // A null column becomes an empty string rather than whatever the null variant would turn into.
    auto alan = [&rs](const char* ad) {
        const QVariant v = rs.value(QString::fromLatin1(ad));
        return v.isNull() ? QString() : v.toString();
    };
    ListeSatiri s;
    s.id = alan("id");
    s.numara = alan("numara");
    // The printed code is derived from the member number, not read from the table.
    s.barkod = UyeKartListesi::barkodyap(s.numara);
    s.ad = alan("ad");
    s.soyadi = alan("soyadi");
    s.sinif = alan("sinif");
    return s;
}

} // namespace

frmBarkodUye::frmBarkodUye(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmBarkodUye"));
    setWindowTitle(QStringLiteral("Üye Barkodu"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // The list looks numbers up through etiketUyesiBul, so every single or batch add uses the
    // query above.
    m_listeVerisi.setBulucu(etiketUyesiBul);
    // formYukle uses the widgets built by formOlustur, including the designer frame's paper combo
    // and sample picture, so the order matters.
    formOlustur();
    formYukle();
}

frmBarkodUye::~frmBarkodUye() = default;

void frmBarkodUye::formOlustur() {
    auto* picForm = new QWidget(this);
    picForm->setObjectName(QStringLiteral("picForm"));

    m_bar = cubuk(picForm, QStringLiteral("bar"));
    eylem(m_bar, QStringLiteral("kaydet"), QStringLiteral("Ayarları Kaydet[F2]"));
    eylem(m_bar, QStringLiteral("temizle"), QStringLiteral("Listeyi Temizle[F6]"));
    eylem(m_bar, QStringLiteral("barkod"), QStringLiteral("Baskı Önizleme[F9]"));
    QAction* excel = eylem(m_bar, QStringLiteral("excel"), QStringLiteral("Excel'e Gönder[F7]"));
    auto* excelMenu = new QMenu(this);
    excelMenu->setObjectName(QStringLiteral("excelMenu"));
    for (const auto& [anahtar, baslik] : {std::pair{u"tumu", u"Tümünü Gönder"}, std::pair{u"sepet", u"İşaretlileri Gönder"}}) {
        QAction* m = excelMenu->addAction(QString::fromUtf16(baslik));
        const QString a = QString::fromUtf16(anahtar);
        m->setObjectName(a);
        connect(m, &QAction::triggered, this, [this, a] { excelMenu_Click(a); });
    }
    excel->setMenu(excelMenu);
    // With MenuButtonPopup, clicking the button itself sends "excel", which exports every row; the
    // arrow opens the menu to choose between all rows and ticked rows.
    if (auto* d = qobject_cast<QToolButton*>(m_bar->widgetForAction(excel))) d->setPopupMode(QToolButton::MenuButtonPopup);
    eylem(m_bar, QStringLiteral("sepet"), QStringLiteral("T.İşlem Sepeti[F8]"));
    eylem(m_bar, QStringLiteral("kapat"), QStringLiteral("Kapat[ESC]"));
    eylem(m_bar, QStringLiteral("yardim"), QStringLiteral("Yardım [F1]"));
    for (QAction* a : m_bar->actions()) {
        const QString anahtar = a->objectName();
        connect(a, &QAction::triggered, this, [this, anahtar] { bar_ButtonClick(anahtar); });
    }

    auto* label2 = new QLabel(QStringLiteral("Barkodunu yazdırmak istediğiniz Üyeleri listeye ekleyiniz."), picForm);
    m_tabEkle = new QTabWidget(picForm);
    m_tabEkle->setObjectName(QStringLiteral("tabEkle"));
    auto* uyeSayfasi = new QWidget;
    m_txtBarkod = new QLineEdit(uyeSayfasi);
    m_txtBarkod->setObjectName(QStringLiteral("txtBarkod"));
    // Thirteen characters, the length of an EAN-13 code.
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
    m_txtMiktar = new QLineEdit(QStringLiteral("1"), picForm);
    m_txtMiktar->setObjectName(QStringLiteral("txtMiktar"));
    // At most three digits; textChanged runs sayiSuz on each change to keep the box numeric.
    m_txtMiktar->setMaxLength(3);
    m_txtMiktar->setFixedWidth(48);
    m_chkBos = new QCheckBox(QStringLiteral("&Boş Etiket Ekle"), picForm);
    m_chkBos->setObjectName(QStringLiteral("chkBos"));
    QToolBar* bul = cubuk(picForm, QStringLiteral("cmdBarBul(0)"));
    eylem(bul, QStringLiteral("kitap"), QStringLiteral("Üye Bul...[F3] "));
    bul->addSeparator();
    eylem(bul, QStringLiteral("Hizli"), QStringLiteral("Hızlı Ekle [F10]"));
    eylem(bul, QStringLiteral("liste"), QStringLiteral("Listeye Ekle[F5]"));
    // The button and the toolbar's "liste" action both end in btnEkle_Click; the toolbar path also
    // clears the blank-label box afterwards.
    m_btnEkle = new QPushButton(QStringLiteral("Listeye Ekle [F5]"), picForm);
    m_btnEkle->setObjectName(QStringLiteral("btnEkle"));
    m_btnEkle->setAutoDefault(false);
    m_btnCikar = new QPushButton(QStringLiteral("Seçilenleri Listeden Çıkar[DEL]"), picForm);
    m_btnCikar->setObjectName(QStringLiteral("btnCikar"));
    m_btnCikar->setAutoDefault(false);

    m_liste = new QTableView(picForm);
    m_liste->setObjectName(QStringLiteral("liste"));
    m_model = new uyekartlari::KartListesiModeli(m_listeVerisi, this);
    m_model->setSutunlar(etiketSutunlari);
    m_model->setSilRengi(palette().color(QPalette::Highlight));
    m_liste->setModel(m_model);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->verticalHeader()->hide();
    m_liste->verticalHeader()->setDefaultSectionSize(20);
    m_liste->setWordWrap(false);
    m_liste->setItemDelegateForColumn(secSutunu, new db::TickDelegate(m_liste));
    m_liste->setMinimumHeight(170);
    QToolBar* tasi = cubuk(picForm, QStringLiteral("cmdBarBul(2)"));
    tasi->setOrientation(Qt::Vertical);
    tasi->setToolButtonStyle(Qt::ToolButtonIconOnly);
    eylem(tasi, QStringLiteral("yukari"), QString(), QStringLiteral("Bir satır yukarı taşı"))
        ->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    eylem(tasi, QStringLiteral("asagi"), QString(), QStringLiteral("Bir satır aşağı taşı"))
        ->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // The separator has no objectName, so it gets no handler.
    for (QToolBar* c : {bul, tasi})
        for (QAction* a : c->actions()) {
            const QString anahtar = a->objectName();
            if (!anahtar.isEmpty()) connect(a, &QAction::triggered, this, [this, anahtar] { cmdBarBul_ButtonClick(anahtar); });
        }
    m_toolKitapTurIsaret = cubuk(picForm, QStringLiteral("toolKitapTurIsaret"));
    eylem(m_toolKitapTurIsaret, QStringLiteral("tumu"), QStringLiteral("Tümünü İşaretle[F11]"));
    eylem(m_toolKitapTurIsaret, QStringLiteral("kaldir"), QStringLiteral("Tümünü Kaldır[F12]"));
    for (QAction* a : m_toolKitapTurIsaret->actions()) {
        const QString anahtar = a->objectName();
        connect(a, &QAction::triggered, this, [this, anahtar] { toolKitapTurIsaret_ButtonClick(anahtar); });
    }
    m_lblInfo = new QLabel(picForm);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));

    uyekartlari::listeYerlestir(picForm, {m_bar, label2, m_tabEkle, m_txtMiktar, m_chkBos, bul, m_btnEkle, m_btnCikar,
                                          nullptr, m_liste, tasi, m_toolKitapTurIsaret, m_lblInfo});

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(6, 4, 6, 6);
    duzen->addWidget(picForm, 1);
    duzen->addWidget(tasarimCercevesi());

    m_frameBar = uyekartlari::yuklemeCercevesi(this, m_liste);

    connect(m_btnEkle, &QPushButton::clicked, this, [this] { btnEkle_Click(); });
    connect(m_btnCikar, &QPushButton::clicked, this, [this] { btnCikar_Click(); });
    // The model row is turned into a 1-based list row before dispatch.
    connect(m_liste, &QTableView::pressed, this, [this](const QModelIndex& i) { hucreTiklandi(i.row() + 1, i.column()); });
    connect(m_liste, &QTableView::doubleClicked, this, [this] { hucreDuzenle(); });
    connect(m_txtMiktar, &QLineEdit::textChanged, this, [this] { core::sayiSuz(m_txtMiktar); });

    resize(820, 720);
    // Filters the window and every child that exists now, so shortcut keys pressed in any of them
    // reach eventFilter; widgets made later are not filtered.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void frmBarkodUye::formYukle() {
    // grid() empties the list and sets the captions before anything else is loaded.
    grid();
    m_ayarYuklendi = false;
    m_pean->setPixmap(uyekartlari::ornekBarkod(palette()));
    // Sets the shared core::regKok before the settings are loaded; it stays set for the rest of
    // the process.
    core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
    m_cmbKagitTur->clear();
    for (const etiket::KagitTuru& k : etiket::kagitTurleri())
        m_cmbKagitTur->addItem(k.ad);
    // The second paper type is chosen and then applied by calling cmbKagitTur_Click directly; no
    // signal of the combo is connected here.
    m_cmbKagitTur->setCurrentIndex(1);
    cmbKagitTur_Click();
    ayarYukle();
    try {
        core::AdoVeri adoSinif;
        core::adoBaglan(adoSinif, QStringLiteral("select distinct sinif from uye where silindi=false and arsiv=false"));
        db::Recordset& rs = adoSinif.recordset();
        // On a db::DbError the combo keeps the classes read before the failure, and the error box
        // shows this code.
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            m_cmbSinif->addItem(rs.value(QStringLiteral("sinif")).toString());
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("UyeBarkod02"));
    }
    // No class is selected at first, so an add on the class tab with nothing chosen just focuses
    // the combo.
    m_cmbSinif->setCurrentIndex(-1);
}

void frmBarkodUye::grid() {
    m_listeVerisi.temizle();
    m_model->setBasliklar({QString(), QStringLiteral("Barkod(Üye no)"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                           core::grupSinifEtiketi(core::Ayarlar::chkSinif()), QStringLiteral("Baskı Adeti"),
                           QStringLiteral("Seç"), QStringLiteral("Sil")});
    // Widths in twips divided by 15: 1600 gives 106 px, and column 0's 1 twip gives 0 px, which
    // keeps the id out of sight.
    const int genislikler[] = {1, 1600, 2000, 2000, 1700, 1000, 450, 450};
    // Each column at least as wide as its caption (and the number column as its 13 digits) in this font.
    const QFontMetrics fm(m_liste->font());
    for (int c = 0; c < 8; ++c) {
        int en = genislikler[c] / 15;
        // Each visible column is widened to its caption plus 14 px, and the number column to
        // thirteen zeros plus 12 px, in the grid's font.
        if (c > 0) en = std::max(en, fm.horizontalAdvance(m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) + 14);
        if (c == 1) en = std::max(en, fm.horizontalAdvance(QStringLiteral("0000000000000")) + 12);
        m_liste->setColumnWidth(c, en);
    }
}

QString frmBarkodUye::listeHucresi(int satir, int sutun) const {
    // Row 0 stands for the caption row, so callers can read captions and cells with one set of row
    // numbers.
    if (satir == 0) return m_model->headerData(sutun, Qt::Horizontal, Qt::DisplayRole).toString();
    return m_model->hucre(satir, sutun);
}

int frmBarkodUye::gecerliSatir() const {
    const QModelIndex i = m_liste->currentIndex();
    // 0 means there is no current row; list rows start at 1.
    return i.isValid() ? i.row() + 1 : 0;
}

void frmBarkodUye::satirSec(int satir, int sutun) {
    // Row numbers outside 1..count are ignored, so callers can pass a count that has just become
    // 0.
    if (satir < 1 || satir > m_listeVerisi.satirSayisi()) return;
    m_liste->selectRow(satir - 1);
    m_liste->setCurrentIndex(m_model->index(satir - 1, sutun));
}

// ---- Adding

void frmBarkodUye::btnEkle_Click() {
    // The class tab adds a whole class, unless the blank-label box is ticked; in that case a blank
    // label goes through ekle as on the member tab.
    if (m_tabEkle->currentIndex() == 1 && !m_chkBos->isChecked()) {
        sinifEkle();
        return;
    }
    ekle(m_txtBarkod->text());
    sayfaHesapla();
}

void frmBarkodUye::listeyeekle(QString& eklenecek) {
    ekle(eklenecek);
    // During a batch, m_yukleniyor skips the page count here; uyeleriYukle runs it once at the
    // end.
    if (!m_yukleniyor) sayfaHesapla();
}

void frmBarkodUye::ekle(const QString& eklenecek) {
    const EklemeSonucu sonuc = m_listeVerisi.listeyeekle(eklenecek, m_txtMiktar->text(), m_chkBos->isChecked());
    switch (sonuc) {
    case EklemeSonucu::NumaraYok:
        uyar(QStringLiteral("Lütfen üye numarasını giriniz"), m_txtBarkod);
        return;
    case EklemeSonucu::MiktarYok:
        uyar(QStringLiteral("Lütfen yazdırılacak miktarı giriniz"), m_txtMiktar);
        return;
    case EklemeSonucu::NumaraUzun:
        uyar(QStringLiteral("Girmiş olduğunuz Üye Numarası barkod yapısına uygun değildir.\r\n"
                            "Barkod yapısına uygun olması için en fazla 10 karakterden oluşan sayısal ifadeden "
                            "oluşması gerekir.\r\n"
                            "Lütfen Üye Kayıtları bölümünden Üye Numarası kaydını düzenleyiniz"),
             nullptr);
        return;
    case EklemeSonucu::Hata:
        core::hataGoster(QStringLiteral("UyeBarkod01"));
        // The progress frame is stopped so that a batch does not go on after a failed lookup.
        if (m_frameBar->calisiyor()) m_frameBar->durdur();
        return;
    case EklemeSonucu::Bulunamadi: {
        // A number of no member still prints: its code, with texts the user may fill in.
        ListeSatiri s;
        // An id of -1 marks a row that has no member behind it.
        s.id = QStringLiteral("-1");
        s.numara = eklenecek.trimmed();
        s.barkod = UyeKartListesi::barkodyap(eklenecek.trimmed());
        s.ad = s.soyadi = s.sinif = duzenle;
        s.miktar = UyeKartListesi::miktarDegeri(m_txtMiktar->text());
        m_listeVerisi.listeEkle(s);
        break;
    }
    case EklemeSonucu::Eklendi:
    case EklemeSonucu::MiktarArtti:
        break;
    }
    // The number box is cleared after an add; the early returns above keep the text so the user
    // can correct it.
    m_txtBarkod->clear();
    // When the quantity of an existing row only grew, the selection stays where it is; any other
    // add selects the new last row.
    if (sonuc != EklemeSonucu::MiktarArtti) satirSec(m_listeVerisi.satirSayisi());
}

void frmBarkodUye::uyeleriYukle(const QList<QPair<QString, QString>>& uyeler, bool sepet) {
    if (uyeler.isEmpty()) return;
    // Set for the whole batch, so listeyeekle and the focus-out handling skip their work until it
    // ends.
    m_yukleniyor = true;
    uyekartlari::uyeleriYukle(uyeler, sepet, sinifBeklemesiMs, m_frameBar, m_model, [this](bool aktif) { enableDrm(aktif); },
                              [this](const QString& numara) { ekle(numara); });
    m_yukleniyor = false;
    sayfaHesapla();
}

void frmBarkodUye::sinifEkle() {
    const uyekartlari::UyeYuku uyeler = uyekartlari::sinifYuku(m_cmbSinif->currentText(), QStringLiteral("UyeBarkod02"));
    // Nothing was found and no class was chosen, so the focus goes to the class combo.
    if (uyeler.isEmpty() && m_cmbSinif->currentText().isEmpty() && m_cmbSinif->isEnabled()) m_cmbSinif->setFocus();
    uyeleriYukle(uyeler, false);
}

void frmBarkodUye::SepetYukle() {
    uyeleriYukle(uyekartlari::sepetYuku(QStringLiteral("UyeBarkod03")), true);
}

// ---- Removing, ticks and edits

void frmBarkodUye::cikar(int satir) {
    if (m_frameBar->calisiyor() || satir < 1 || satir > m_listeVerisi.satirSayisi()) return;
    m_listeVerisi.cikar(satir);
    // Keeps the same row number selected, which is now the following row, or the new last row when
    // the removed row was last.
    satirSec(std::min(satir, m_listeVerisi.satirSayisi()));
    sayfaHesapla();
}

void frmBarkodUye::btnCikar_Click() {
    if (m_frameBar->calisiyor()) return;
    if (Ui::message(QStringLiteral("Sil"), QStringLiteral("Seçilen tüm satırlar silinecek.Devam etmek istiyormusunuz?"),
                    Ui::Yes | Ui::No, Ui::Icon::Critical) != Ui::Yes)
        return;
    // r is not advanced after a removal, because the next row moves up into r. With rows 2 and 3
    // ticked, row 2 is removed, the old row 3 becomes 2 and is checked again.
    for (int r = 1; r <= m_listeVerisi.satirSayisi();) {
        if (m_listeVerisi.satir(r).isaretli) m_listeVerisi.cikar(r);
        else ++r;
    }
    sayfaHesapla();
}

void frmBarkodUye::hucreTiklandi(int satir, int sutun) {
    if (m_frameBar->calisiyor() || satir < 1 || satir > m_listeVerisi.satirSayisi()) return;
    if (sutun == secSutunu) isaretDegistir(satir);
    else if (sutun == silSutunu) cikar(satir);
}

void frmBarkodUye::isaretDegistir(int satir) {
    if (m_frameBar->calisiyor() || satir < 1 || satir > m_listeVerisi.satirSayisi()) return;
    m_listeVerisi.isaretDegistir(satir);
    sayfaHesapla();
}

void frmBarkodUye::hucreDuzenle() {
    const int satir = gecerliSatir();
    if (satir < 1 || m_frameBar->calisiyor()) return;
    const int sutun = m_liste->currentIndex().column();
    // Indexed by column minus 2: columns 2 to 5 are name, surname, class and quantity. The number
    // column and the tick and delete columns cannot be edited here.
    static const char16_t* const adlar[] = {u"Adı", u"Soyadı", u"Sınıf", u"Miktarı"};
    if (sutun < 2 || sutun > 5) return;
    const auto cevap = Ui::input(QStringLiteral("Miktar Değiştir"),
                                 QStringLiteral("Yeni ") + QString::fromUtf16(adlar[sutun - 2]) + QStringLiteral(" Düzenle"),
                                 m_model->hucre(satir, sutun));
    // Cancelling, or an empty answer, leaves the cell unchanged.
    if (!cevap.ok || cevap.text.isEmpty()) return;
    if (sutun < 5) {
        // Text edits return without sayfaHesapla; only a quantity change recounts the pages.
        m_listeVerisi.metinYaz(satir, sutun, cevap.text.trimmed());
        return;
    }
    // Only a whole number above 0 is a quantity.
    const std::optional<int> miktar = UyeKartListesi::miktarCevabi(cevap.text);
    if (!miktar) return;
    m_listeVerisi.miktarYaz(satir, *miktar);
    sayfaHesapla();
}

void frmBarkodUye::toolKitapTurIsaret_ButtonClick(const QString& anahtar) {
    if (m_frameBar->calisiyor() || m_listeVerisi.satirSayisi() == 0) return;
    // "tumu" ticks every row, and any other key, "kaldir", clears every tick.
    m_listeVerisi.tumunuIsaretle(anahtar == QLatin1String("tumu"));
    sayfaHesapla();
}

void frmBarkodUye::listeyiTemizle() {
    // Only an explicit No stops the clearing; any other answer empties the list.
    if (Ui::message(QStringLiteral("Temizle"), QStringLiteral("Listedeki kayıtlar temizlenecek. Devam etmek istiyormusunuz?"),
                    Ui::Yes | Ui::No, Ui::Icon::Question) == Ui::No)
        return;
    m_listeVerisi.temizle();
    sayfaHesapla();
}

// ---- Commands

void frmBarkodUye::bar_ButtonClick(const QString& anahtar) {
    if (m_frameBar->calisiyor()) return;
    if (anahtar == QLatin1String("kaydet")) ayarKaydet();
    else if (anahtar == QLatin1String("temizle")) listeyiTemizle();
    else if (anahtar == QLatin1String("barkod")) baskiOnizleme();
    else if (anahtar == QLatin1String("excel")) ExcelYaz(true);
    else if (anahtar == QLatin1String("sepet")) sepetAl();
    else if (anahtar == QLatin1String("kapat")) close();
    else if (anahtar == QLatin1String("yardim")) core::yardimAc(QStringLiteral("frmBarkodUye"));
}

void frmBarkodUye::excelMenu_Click(const QString& anahtar) {
    if (m_frameBar->calisiyor()) return;
    if (anahtar == QLatin1String("tumu")) ExcelYaz(true);
    else if (anahtar == QLatin1String("sepet")) ExcelYaz(false);
}

void frmBarkodUye::cmdBarBul_ButtonClick(const QString& anahtar) {
    // Stopping is checked before the running guard, so it is the one command that works during a
    // job.
    if (anahtar == QLatin1String("durdur")) {
        m_frameBar->durdur();
        return;
    }
    if (m_frameBar->calisiyor()) return;
    if (anahtar == QLatin1String("kitap")) {
        uyeBul();
    } else if (anahtar == QLatin1String("liste")) {
        btnEkle_Click();
        m_chkBos->setChecked(false);
    } else if (anahtar == QLatin1String("Hizli")) {
        Hizli();
    } else if (anahtar == QLatin1String("ayarOnizle")) {
        ayarOnizle();
    } else if (anahtar == QLatin1String("yukari") || anahtar == QLatin1String("asagi")) {
        const int satir = gecerliSatir();
        const bool yukari = anahtar == QLatin1String("yukari");
        // Up needs a row above, and down needs a row below. yerDegistir gets the upper row of the
        // pair, so up at row 4 passes 3 and down at row 4 passes 4, and the moved row stays
        // selected in its column.
        if (yukari ? satir < 2 : (satir < 1 || satir >= m_listeVerisi.satirSayisi())) return;
        const int sutun = m_liste->currentIndex().column();
        m_listeVerisi.yerDegistir(yukari ? satir - 1 : satir);
        satirSec(yukari ? satir - 1 : satir + 1, sutun);
    }
}

void frmBarkodUye::komut(const QString& anahtar) {
    // Escape arrives as "kapat": while the progress frame is visible it stops the job instead of
    // closing the window.
    if (anahtar == QLatin1String("kapat")) {
        if (m_frameBar->isVisible()) m_frameBar->durdur();
        else close();
        return;
    }
    if (m_frameBar->calisiyor()) return;
    if (anahtar == QLatin1String("yardim") || anahtar == QLatin1String("kaydet") || anahtar == QLatin1String("temizle") ||
        anahtar == QLatin1String("sepet") || anahtar == QLatin1String("excel"))
        bar_ButtonClick(anahtar);
    else if (anahtar == QLatin1String("uyeBul")) uyeBul();
    else if (anahtar == QLatin1String("ekle")) btnEkle_Click();
    else if (anahtar == QLatin1String("ayarOnizle")) ayarOnizle();
    else if (anahtar == QLatin1String("Hizli") || anahtar == QLatin1String("yukari") || anahtar == QLatin1String("asagi"))
        cmdBarBul_ButtonClick(anahtar);
    else if (anahtar == QLatin1String("tumu") || anahtar == QLatin1String("kaldir")) {
        // The tick keys act only while their toolbar is visible.
        if (m_toolKitapTurIsaret->isVisible()) toolKitapTurIsaret_ButtonClick(anahtar);
    } else if (anahtar == QLatin1String("chkBos")) m_chkBos->setChecked(!m_chkBos->isChecked());
    else if (anahtar == QLatin1String("sinifSekmesi")) m_tabEkle->setCurrentIndex(1);
    else if (anahtar == QLatin1String("uyeSekmesi")) m_tabEkle->setCurrentIndex(0);
}

void frmBarkodUye::uyeBul() {
    auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    if (!ara) return;
    ara->frmTip = 2;
    ara->frmtipAlt = 6;
    ara->exec();
}

void frmBarkodUye::sepetAl() {
    auto* ara = core::Pencereler::pencere<frmAra>(QStringLiteral("frmAra"));
    if (!ara) return;
    ara->frmTip = 2;
    ara->frmtipAlt = 7;
    ara->exec();
    // The basket is loaded only when the search window reports, through core::sepetYollandi, that
    // it sent one.
    if (core::sepetYollandi) SepetYukle();
}

void frmBarkodUye::Hizli() {
    uyekartlari::HizliEklemeAyari ayar;
    ayar.anahtar = QStringLiteral("\\Settings\\BarkodUye");
    // The blank box, ticked, makes the run enter EAN-13 codes; it is cleared once the range is accepted.
    ayar.kabulEdildi = [this] {
        const bool ean13 = m_chkBos->isChecked();
        m_chkBos->setChecked(false);
        return ean13;
    };
    // Each number of the range is typed into the number box and added as if the add button had
    // been clicked.
    uyekartlari::hizliEkle(ayar, m_frameBar, [this](bool aktif) { enableDrm(aktif); },
                           [this](const QString& numara) {
                               m_txtBarkod->setText(numara);
                               btnEkle_Click();
                           });
}

void frmBarkodUye::ExcelYaz(bool tumu) {
    if (m_listeVerisi.satirSayisi() == 0) {
        Ui::message(core::programBasligi(), QStringLiteral("Listede Kayıt Mevcut Değil."), Ui::Ok, Ui::Icon::Warning);
        return;
    }
    widgets::ExcelDuzeni duzen;
    duzen.yalin = true;
    duzen.baslik = QStringLiteral("Üye Barkod Listesi");
    // The "@" format makes the number column text, so leading zeros of the codes stay in Excel.
    duzen.sutunlar = {{QStringLiteral("Üye Numarası"), 40, false, QStringLiteral("@")},
                      {QStringLiteral("Üye Adı"), 30, false, QString()},
                      {QStringLiteral("Üye Soyadı"), 30, false, QString()},
                      {core::grupSinifEtiketi(core::Ayarlar::chkSinif()), 20, false, QString()}};
    duzen.hataKodu = QStringLiteral("Export001");
    duzen.yuzde = widgets::YuzdeBicimi::KesBitisik;
    const UyeKartListesi& liste = m_listeVerisi;
    widgets::ExcelKaynagi kaynak;
    kaynak.kayitSayisi = liste.satirSayisi();
    // i counts from 0 while list rows count from 1; with tumu false, only ticked rows are written.
    kaynak.yazilir = [&liste, tumu](int i) { return tumu || liste.satir(i + 1).isaretli; };
    kaynak.kayit = [&liste](int i) {
        QString numara = liste.hucre(i + 1, 1);
        // Each number is written as its full 13-digit code, completed by ean13Tamamla.
        return QVariantList{core::ean13Tamamla(numara), liste.hucre(i + 1, 2), liste.hucre(i + 1, 3), liste.hucre(i + 1, 4)};
    };
    widgets::ExcelYaz(duzen, kaynak, m_frameBar, [this](bool aktif) { enableDrm(aktif); });
}

void frmBarkodUye::enableDrm(bool aktif) {
    // Only picForm, the list half, is disabled during a job; the designer frame below stays
    // usable.
    if (QWidget* f = findChild<QWidget*>(QStringLiteral("picForm"))) f->setEnabled(aktif);
}

bool frmBarkodUye::eventFilter(QObject* nesne, QEvent* olay) {
    // A key meant for an open popup goes on to it without any handling here.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    const QEvent::Type tur = olay->type();
    // Enter presses the add button only while the member number box has focus.
    if (nesne == m_txtBarkod && (tur == QEvent::FocusIn || tur == QEvent::FocusOut))
        m_btnEkle->setDefault(tur == QEvent::FocusIn);
    // On entering a barcode size box, its up-down control is limited to the label's width or
    // height, rounded to a whole number.
    if (tur == QEvent::FocusIn && nesne == m_txtBrkdEn) m_udBrkdEn->setEnCok(std::nearbyint(sayi(m_txtEn)));
    if (tur == QEvent::FocusIn && nesne == m_txtBrkdBoy) m_udBrkdBoy->setEnCok(std::nearbyint(sayi(m_txtBoy)));
    // Leaving a line edit triggers kutuBirakildi, except during a batch load.
    if (tur == QEvent::FocusOut && !m_yukleniyor) {
        auto* kutu = qobject_cast<QLineEdit*>(nesne);
        if (kutu && widgets::kutudanAyrildi(olay, kutu)) kutuBirakildi(kutu);
    }
    if (tur == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        // While a job runs, every key except Escape is swallowed, so shortcuts cannot start a
        // second command.
        if (m_frameBar->isVisible() && tus->key() != Qt::Key_Escape) return true;
        // In the grid, Delete removes the ticked rows after a question, Backspace removes the
        // current row, and Space toggles its tick.
        if (nesne == m_liste && tus->modifiers() == Qt::NoModifier) {
            if (tus->key() == Qt::Key_Delete) {
                btnCikar_Click();
                return true;
            }
            if (tus->key() == Qt::Key_Backspace) {
                cikar(gecerliSatir());
                return true;
            }
            if (tus->key() == Qt::Key_Space) {
                isaretDegistir(gecerliSatir());
                return true;
            }
        }
        if (nesne == m_txtBarkod && (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter)) {
            if (!m_frameBar->calisiyor()) btnEkle_Click();
            return true;
        }
        // Any other key that tasarimciTusu maps to a command name runs through komut and is
        // consumed.
        const QString anahtar = uyekartlari::tasarimciTusu(tus->key(), tus->modifiers());
        if (!anahtar.isEmpty()) {
            komut(anahtar);
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void frmBarkodUye::closeEvent(QCloseEvent* olay) {
    // A close during a job only stops the job; the user has to close the window again.
    if (m_frameBar->calisiyor()) {
        m_frameBar->durdur();
        olay->ignore();
        return;
    }
    // Brings the main window back if it exists, before the window is deleted on close.
    if (QWidget* ana = core::Pencereler::varsa(QStringLiteral("frmMain"))) ana->show();
    olay->accept();
}
