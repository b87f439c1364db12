/*
 * Runs the class promotion wizard: it reads every class or group with its level into a grid,
 * proposes each row's new name from the chosen lowest and highest level and the graduates' group,
 * and writes the changes in one apply. Preview (onizle) fills the third column, and duzenle and
 * temizle let the user edit or blank it by hand. Apply (uygula) takes the grid as it stands
 * through satirlar() and records when it last changed something. The m_calisiyor flag guards every
 * command, key and close, because the apply's progress callback runs a local event loop while rows
 * are written.
 */
#include "bulk/sayim/frmsinifatla.h"

#include "core/kalicilik.h"
#include "core/ortakislemler.h"
#include "core/sutunboyu.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

using platform::Ui;

namespace {

// Integer division by 15 turns the design sizes into pixels, so twip(11400) is 760 and twip(900)
// is 60.
constexpr int twip(int t) {
    return t / 15;
}

const QString kDegerAdi = QStringLiteral("Change");

QString ayarYolu() {
    return core::regKok + QStringLiteral("\\Settings");
}

// Up to 15 significant digits with no trailing zeros, so a level of 3.0 shows as "3" and 2.5 as
// "2.5".
QString duzeyMetni(double duzey) {
    return QString::number(duzey, 'g', 15);
}

} // namespace

frmSinifAtla::frmSinifAtla(QWidget* parent) : core::KayitPenceresi(parent) {
    setObjectName(QStringLiteral("frmSinifAtla"));
    setWindowTitle(QStringLiteral("Sınıf Atlatma Sihirbazı"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The default size works out to 760 by 560 pixels.
    resize(twip(11400), twip(8400));
    duzenKur();
    tuslariYakala();
}

frmSinifAtla::~frmSinifAtla() = default;

void frmSinifAtla::duzenKur() {
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(4, 2, 4, 4);
    kayitCubuguKur({{u"duzelt", u"Değişiklikleri Önizleme[F2]"},
                    {u"uygula", u"Değişiklikleri Uygula [F6]"},
                    {u"kapat", u"Kapat[ESC]"},
                    {u"yardim", u"Yardım [F1]"}});
    dugme(QStringLiteral("yardim"))->setVisible(false);
    ana->addWidget(m_bar);

    auto* oneri = new QLabel(QStringLiteral("Sınıf Atlatma işleminden önce yedek almanız önerilir."), this);
    oneri->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
    ana->addWidget(oneri);
    m_lblDegisiklik = new QLabel(this);
    m_lblDegisiklik->setObjectName(QStringLiteral("lblDegisiklik"));
    m_lblDegisiklik->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    ana->addWidget(m_lblDegisiklik);

    auto* tanim = new QGroupBox(QStringLiteral("Tanımlamalar"), this);
    tanim->setObjectName(QStringLiteral("Frame1"));
    auto* t = new QGridLayout(tanim);
    QStringList duzeyler;
    // The items are 0 to 15 in order, so a combo's current index is the level itself, and onizle
    // and uygula read it as such.
    for (int i = 0; i <= 15; ++i)
        duzeyler << QString::number(i);
    m_cmbEnKucuk = new QComboBox(tanim);
    m_cmbEnKucuk->setObjectName(QStringLiteral("cmbEnKucuk"));
    m_cmbEnBuyuk = new QComboBox(tanim);
    m_cmbEnBuyuk->setObjectName(QStringLiteral("cmbEnBuyuk"));
    for (QComboBox* c : {m_cmbEnKucuk, m_cmbEnBuyuk}) {
        c->addItems(duzeyler);
        // Starting with no choice makes onizle refuse to run until the user or grid()'s suggestion
        // picks a level.
        c->setCurrentIndex(-1);
        c->setMinimumWidth(twip(900));
    }
    t->addWidget(new QLabel(QStringLiteral("En Küçük Sınıf Basamak Düzeyiniz"), tanim), 0, 0);
    t->addWidget(m_cmbEnKucuk, 0, 1);
    t->addWidget(new QLabel(QStringLiteral("En Büyük Sınıf Basamak Düzeyiniz"), tanim), 1, 0);
    t->addWidget(m_cmbEnBuyuk, 1, 1);
    t->addWidget(new QLabel(QStringLiteral("Mezun Olan Sınıfın Aktarılacağı Grup"), tanim), 2, 0);
    m_txtMezun = new QLineEdit(QStringLiteral("Mezun"), tanim);
    m_txtMezun->setObjectName(QStringLiteral("txtMezun"));
    core::sutunSiniri(m_txtMezun, QStringLiteral("uye"), QStringLiteral("sinif"));
    t->addWidget(m_txtMezun, 2, 1);
    m_chkMezun = new QCheckBox(QStringLiteral("Mezun Olan Sınıftaki Üyeleri Arşive Gönder"), tanim);
    m_chkMezun->setObjectName(QStringLiteral("chkMezun"));
    t->addWidget(m_chkMezun, 3, 0, 1, 2);
    t->setColumnStretch(2, 1);
    ana->addWidget(tanim);

    auto* bilgiler = new QGroupBox(QStringLiteral("Sınıf/Grup Bilgileri"), this);
    bilgiler->setObjectName(QStringLiteral("Frame2"));
    auto* b = new QHBoxLayout(bilgiler);
    m_grid = new QTableWidget(0, 3, bilgiler);
    m_grid->setObjectName(QStringLiteral("gridSiniflar"));
    m_grid->setHorizontalHeaderLabels(
        {QStringLiteral("Sınıflar/Gruplar"), QStringLiteral("Sınıf/Grup Düzeyi"), QStringLiteral("Değişiklik Sonrası")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // The design's widths, never narrower than the captions.
    const int genislikler[3] = {2500, 1500, 2200};
    // For example, column 1 asks for twip(1500) = 100 pixels but widens if "Sınıf/Grup Düzeyi"
    // plus 16 pixels of padding is wider.
    for (int c = 0; c < 3; ++c)
        m_grid->setColumnWidth(c, std::max(twip(genislikler[c]),
                                           m_grid->horizontalHeader()->fontMetrics().horizontalAdvance(
                                               m_grid->horizontalHeaderItem(c)->text()) + 16));
    // A double-click reaches duzenle directly, which checks m_calisiyor itself.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { duzenle(); });
    b->addWidget(m_grid, 1);
    auto* yan = new QVBoxLayout;
    yan->addWidget(new QLabel(QStringLiteral("Elle Değişiklik yapmak için"), bilgiler));
    m_btnDuzenle = new QPushButton(QStringLiteral("Seçileni Düzenle [F5]"), bilgiler);
    m_btnDuzenle->setObjectName(QStringLiteral("btnDuzenle"));
    yan->addWidget(m_btnDuzenle);
    yan->addWidget(new QLabel(QStringLiteral("veya çift tıkla"), bilgiler));
    yan->addSpacing(12);
    yan->addWidget(new QLabel(QStringLiteral("Değişiklik yapılamasını istemiyorum"), bilgiler));
    m_btnTemizle = new QPushButton(QStringLiteral("Seçileni Temizle [F9]"), bilgiler);
    m_btnTemizle->setObjectName(QStringLiteral("btnTemizle"));
    yan->addWidget(m_btnTemizle);
    yan->addStretch(1);
    b->addLayout(yan);
    ana->addWidget(bilgiler, 1);
    connect(m_btnDuzenle, &QPushButton::clicked, this, [this] {
        if (!m_calisiyor) duzenle();
    });
    connect(m_btnTemizle, &QPushButton::clicked, this, [this] {
        if (!m_calisiyor) temizle();
    });

    // The progress frame stays hidden except while uygula runs.
    m_ilerleme = new QFrame(this);
    m_ilerleme->setObjectName(QStringLiteral("frameBar"));
    auto* il = new QVBoxLayout(m_ilerleme);
    m_lblInfo = new QLabel(m_ilerleme);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    m_pbarBilgi = new QProgressBar(m_ilerleme);
    m_pbarBilgi->setObjectName(QStringLiteral("pbarBilgi"));
    il->addWidget(m_lblInfo);
    il->addWidget(m_pbarBilgi);
    m_ilerleme->hide();
    ana->addWidget(m_ilerleme);

    auto* uyari = new QLabel(QStringLiteral("Burada Yapacağınız Değişiklikler Değişiklikleri Uygula Butonuna basana kadar "
                                            "Geçerli olmayacaktır."),
                             this);
    uyari->setStyleSheet(QStringLiteral("color: red"));
    uyari->setWordWrap(true);
    ana->addWidget(uyari);
}

// The window's connection is opened on first use, so each database call here goes through this
// method.
db::Connection& frmSinifAtla::baglanti() {
    db::Connection& cn = m_baglanti.baglanti();
    if (!cn.isOpen()) cn.open(core::baglantiCumlesi());
    return cn;
}

// ---------------------------------------------------------------------------------------------------------
// Opening and closing

void frmSinifAtla::formYukle() {
    // Loads the grid, then shows the stored time of the last apply. This label's text is also the
    // first line of uygula's confirmation question.
    grid();
    const QString son = core::regOku(core::Hive::CurrentUser, ayarYolu(), kDegerAdi);
    m_lblDegisiklik->setText(son.isEmpty() ? QStringLiteral("En Son Değişiklik yapılmadı")
                                           : QStringLiteral("En Son Değişiklik:") + son);
}

void frmSinifAtla::ilkHaleGetir() {
    // Puts every control back to the state the constructor left it in.
    m_grid->setRowCount(0);
    m_cmbEnKucuk->setCurrentIndex(-1);
    m_cmbEnBuyuk->setCurrentIndex(-1);
    m_txtMezun->setText(QStringLiteral("Mezun"));
    m_chkMezun->setChecked(false);
    m_lblDegisiklik->clear();
    m_ilerleme->hide();
}

void frmSinifAtla::done(int sonuc) {
    // Closing waits for the running apply.
    if (m_calisiyor) return;
    // While an apply runs the close request is dropped rather than queued.
    core::KayitPenceresi::done(sonuc);
}

// ---------------------------------------------------------------------------------------------------------
// The grid

void frmSinifAtla::grid() {
    QVector<sayim::SinifSatiri> siniflar;
    bool okundu = true;
    // A read failure leaves the list empty; the error is shown only after the grid and combos are
    // reset, so the user sees an empty grid behind it.
    try {
        siniflar = sayim::siniflariOku(baglanti());
    } catch (const db::DbError&) {
        okundu = false;
    }
    try {
        // Any failure here is ignored and does not stop the grid from loading.
        sayim::korumayiTemizle(baglanti());
    } catch (const db::DbError&) {
    }
    m_cmbEnKucuk->setCurrentIndex(-1);
    m_cmbEnBuyuk->setCurrentIndex(-1);
    // Emptying first discards the old items before the new row count is set.
    m_grid->setRowCount(0);
    m_grid->setRowCount(static_cast<int>(siniflar.size()));
    for (int i = 0; i < siniflar.size(); ++i) {
        auto* sinif = new QTableWidgetItem(siniflar.at(i).sinif);
        sinif->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The level is kept as a number in column 0's data, and satirlar reads it from there, not
        // from column 1's text.
        sinif->setData(Qt::UserRole, siniflar.at(i).duzey);
        m_grid->setItem(i, 0, sinif);
        m_grid->setItem(i, 1, new QTableWidgetItem(duzeyMetni(siniflar.at(i).duzey)));
        // Every row gets a column 2 item, even an empty one, so satirlar, onizle, duzenle and
        // temizle can read and write item(i, 2) without checking for null.
        auto* yeni = new QTableWidgetItem;
        yeni->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_grid->setItem(i, 2, yeni);
    }
    // The suggested levels are combo indexes; when no suggestion comes back the combo stays blank.
    if (const auto enBuyuk = sayim::onerilenEnBuyuk(siniflar)) m_cmbEnBuyuk->setCurrentIndex(*enBuyuk);
    if (const auto enKucuk = sayim::onerilenEnKucuk(siniflar)) m_cmbEnKucuk->setCurrentIndex(*enKucuk);
    if (!okundu) core::hataGoster(QStringLiteral("SinifAtla01"));
}

QVector<sayim::SinifSatiri> frmSinifAtla::satirlar() const {
    QVector<sayim::SinifSatiri> sonuc;
    // Column 2 is taken as it stands, so manual edits and cleared rows go into the preview check
    // and the apply alike.
    for (int i = 0; i < m_grid->rowCount(); ++i)
        sonuc.append({m_grid->item(i, 0)->text(), m_grid->item(i, 0)->data(Qt::UserRole).toDouble(),
                      m_grid->item(i, 2)->text()});
    return sonuc;
}

QStringList frmSinifAtla::sigmayanlar() const {
    // The limit is the length of the member table's class column, and the same value is quoted in
    // the warning text.
    return sayim::sigmayanlar(satirlar(), core::sutunBoyu(QStringLiteral("uye"), QStringLiteral("sinif")));
}

namespace {

// The rows that cannot be applied, named in a warning.
void sigmayanlariBildir(const QString& giris, const QStringList& satirlar) {
    // The caller's phrase goes between the length and the list of rows, one class per line.
    Ui::message(core::programBasligi(),
                QStringLiteral("Yeni adı %1 karakterden uzun olan sınıflar ")
                        .arg(core::sutunBoyu(QStringLiteral("uye"), QStringLiteral("sinif"))) +
                    giris + QStringLiteral(":\r\n") + satirlar.join(QStringLiteral("\r\n")) +
                    QStringLiteral("\r\nLütfen bu satırları düzenleyiniz veya temizleyiniz."),
                Ui::Ok, Ui::Icon::Warning);
}

} // namespace

void frmSinifAtla::onizle() {
    if (m_calisiyor) return;
    // Shows a critical message and moves focus to the control that needs input. Because it returns
    // void, each check can return through it.
    const auto hata = [](const QString& metin, QWidget* odak) {
        Ui::message(core::programBasligi(), metin, Ui::Ok, Ui::Icon::Critical);
        odak->setFocus();
    };
    if (m_cmbEnKucuk->currentIndex() < 0) return hata(QStringLiteral("Lütfen En Küçük Sınıf Düzeyini Seçiniz"), m_cmbEnKucuk);
    if (m_cmbEnBuyuk->currentIndex() < 0) return hata(QStringLiteral("Lütfen En Büyük Sınıf Düzeyini Seçiniz"), m_cmbEnBuyuk);
    if (m_txtMezun->text().isEmpty())
        return hata(QStringLiteral("Lütfen Mezun Olacak Sınıfın aktarılacağı Grubu giriniz"), m_txtMezun);
    const int enKucuk = m_cmbEnKucuk->currentIndex();
    const int enBuyuk = m_cmbEnBuyuk->currentIndex();
    const QVector<sayim::SinifSatiri> s = satirlar();
    // Column 2 is overwritten for every row, so earlier manual edits are lost on each preview.
    for (int i = 0; i < s.size(); ++i)
        m_grid->item(i, 2)->setText(sayim::yeniSinif(s.at(i), enKucuk, enBuyuk, m_txtMezun->text()));
    const QStringList uzunlar = sigmayanlar();
    // The preview keeps too-long names in the grid; only uygula refuses to write them.
    if (!uzunlar.isEmpty()) sigmayanlariBildir(QStringLiteral("uygulanamaz"), uzunlar);
}

void frmSinifAtla::duzenle() {
    if (m_calisiyor) return;
    const int satir = m_grid->currentRow();
    if (satir < 0 || satir >= m_grid->rowCount()) return;
    const int sutun = std::max(0, m_grid->currentColumn());
    // The highlight runs from the current column to column 2 of that row, so the user can see
    // which row is being edited.
    m_grid->setRangeSelected(QTableWidgetSelectionRange(satir, sutun, satir, 2), true);
    const QString simdiki = m_grid->item(satir, 2)->text();
    const Ui::InputResult cevap = Ui::input(QStringLiteral("Değiştir"), QStringLiteral("Yeni Sınıf/Grubu Giriniz"), simdiki);
    // Cancelling, an empty answer or an unchanged name leaves the row as it was; the stored text
    // is trimmed.
    if (!cevap.ok || cevap.text.isEmpty() || cevap.text == simdiki) return;
    m_grid->item(satir, 2)->setText(cevap.text.trimmed());
}

void frmSinifAtla::temizle() {
    if (m_calisiyor) return;
    // The current row starts the range, and every selected range widens it, so clearing covers the
    // topmost to the bottommost selected row.
    int ilk = m_grid->currentRow();
    if (ilk < 0) return;
    int son = ilk;
    for (const QTableWidgetSelectionRange& r : m_grid->selectedRanges()) {
        ilk = std::min(ilk, r.topRow());
        son = std::max(son, r.bottomRow());
    }
    // The upper bound also stops at the last row if a range reaches past it.
    for (int i = ilk; i <= son && i < m_grid->rowCount(); ++i)
        m_grid->item(i, 2)->setText(QString());
}

void frmSinifAtla::uygula() {
    if (m_calisiyor) return;
    // Nothing is written while a row's new class would not fit the member's class column.
    const QStringList uzunlar = sigmayanlar();
    if (!uzunlar.isEmpty()) return sigmayanlariBildir(QStringLiteral("olduğu için değişiklikler uygulanmadı"), uzunlar);
    const QString soru = m_lblDegisiklik->text() + QStringLiteral("\r\nİşleme devam ederseniz çok sayıda kayıt etkilenecek"
                                                                  "\r\nDevam etmek istiyormusunuz?");
    // The question repeats the last-change label, so the user sees when the previous apply ran.
    if (Ui::message(core::programBasligi(), soru, Ui::Yes | Ui::No, Ui::Icon::Critical) != Ui::Yes) return;
    const QVector<sayim::SinifSatiri> s = satirlar();
    std::optional<int> enBuyuk;
    // The highest level is passed only when one is chosen; the lowest level is not passed here at
    // all, because only column 2's names carry it.
    if (m_cmbEnBuyuk->currentIndex() >= 0) enBuyuk = m_cmbEnBuyuk->currentIndex();
    // This is set before the progress frame appears, so from here on every key, button and close
    // request is ignored until it is cleared.
    m_calisiyor = true;
    // An empty grid still gets a range of 0 to 1, because a range of 0 to 0 would make Qt show a
    // busy bar.
    m_pbarBilgi->setRange(0, std::max<int>(1, static_cast<int>(s.size())));
    m_pbarBilgi->setValue(0);
    m_ilerleme->show();
    int sayi = 0;
    bool basarili = true;
    try {
        // For each row i the callback shows "old==>new", waits beklemeMs in a local event loop so
        // the label and bar repaint, then advances the bar to i + 1.
        sayi = sayim::sinifAtlat(baglanti(), s, enBuyuk, m_chkMezun->isChecked(), [&](int i) {
            m_lblInfo->setText(s.at(i).sinif + QStringLiteral("==>") + s.at(i).yeni);
            QEventLoop bekle;
            QTimer::singleShot(beklemeMs, &bekle, &QEventLoop::quit);
            bekle.exec();
            m_pbarBilgi->setValue(i + 1);
        });
    } catch (const db::DbError&) {
        basarili = false;
    }
    m_ilerleme->hide();
    // The flag is cleared before any message, so the dialogs that follow, and closing the window,
    // work again.
    m_calisiyor = false;
    if (!basarili) {
        core::hataGoster(QStringLiteral("SinifAtla02"));
        // After a failure the grid is read again, so it shows what the database now holds.
        grid();
        return;
    }
    Ui::message(core::programBasligi(), QStringLiteral(" ") + QString::number(sayi) +
                                            QStringLiteral(" adet sınıfta değişiklik yapıldı"),
                Ui::Ok, Ui::Icon::Information);
    grid();
    // The time is stored only when at least one class changed, and formYukle reads it back into
    // the label as "dd.MM.yyyy-HH:mm:ss".
    if (sayi > 0)
        core::regYaz(core::Hive::CurrentUser, ayarYolu(), kDegerAdi,
                     platform::Clock::now().toString(QStringLiteral("dd.MM.yyyy-HH:mm:ss")));
}

// ---------------------------------------------------------------------------------------------------------
// Commands and keys

void frmSinifAtla::bar_ButtonClick(const QString& anahtar) {
    if (m_calisiyor) return;
    // The help button is hidden, but its key still reaches this method, and F1 opens help through
    // tusIsle.
    if (anahtar == QLatin1String("duzelt")) onizle();
    else if (anahtar == QLatin1String("uygula")) uygula();
    else if (anahtar == QLatin1String("kapat")) done(QDialog::Rejected);
    else if (anahtar == QLatin1String("yardim")) core::yardimAc(QStringLiteral("frmSinifAtla"));
}

bool frmSinifAtla::tusIsle(QKeyEvent* olay) {
    // Only keys pressed with no modifier are handled, so Ctrl+F2 or Shift+Escape pass through.
    if ((olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier)) !=
        Qt::NoModifier)
        return false;
    switch (olay->key()) {
    case Qt::Key_F1:
        core::yardimAc(QStringLiteral("frmSinifAtla"));
        return true;
    case Qt::Key_F2:
        onizle();
        return true;
    case Qt::Key_F5:
        duzenle();
        return true;
    case Qt::Key_F6:
        uygula();
        return true;
    case Qt::Key_F9:
        temizle();
        return true;
    case Qt::Key_Escape:
        done(QDialog::Rejected);
        return true;
    default:
        return false;
    }
}

bool frmSinifAtla::eventFilter(QObject* nesne, QEvent* olay) {
    // When the check reports the event belongs to a pop-up, the filter lets the event go on
    // without handling it.
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress) {
        // While the apply runs no key starts anything.
        if (m_calisiyor) return true;
        // A handled key is consumed here; any other key goes to the base window's filter.
        if (tusIsle(static_cast<QKeyEvent*>(olay))) return true;
    }
    return core::KayitPenceresi::eventFilter(nesne, olay);
}
