/*
 * A sliding panel of the main window lists the borrowed books due back on the date chosen in its
 * calendar. It is parked just left of the window, and two arrow buttons at the window's left edge
 * slide it in and out in 40 steps; hazirla must run before use, building the table, choosing today
 * and showing the open button. Choosing a date runs the due-back query through the shared
 * recordset and fills the table, or covers it with a not-found notice when empty. A combo on the
 * header picks which of four book columns is shown, and pressing a row's last cell opens the loan
 * desk with that book.
 */
#include "mainwindow/gelecekpaneli.h"

#include "core/ayarlar.h"
#include "core/ean13.h"
#include "core/kolonsigdirma.h"
#include "core/ortakislemler.h"
#include "core/veritabani.h"
#include "mainwindow/geleceksorgusu.h"
#include "mainwindow/hizliaramamasa.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

constexpr int twip = 15;
// Pause after each of the 40 slide steps, in ms; one value for every panel.
int g_bekleme = 5;

// Column widths in twips; 0 hides a column, so the member id in column 0 and columns 5 to 7 start
// hidden.
const int genislikler[10] = {0, 1500, 1200, 2700, 1800, 0, 0, 0, 2500, 900};

int px(int twips) {
    return twips / twip;
}

} // namespace

void GelecekPaneli::adimBeklemesiAyarla(int milisaniye) {
    // Negative values become 0, which leaves no pause and only event processing per step.
    g_bekleme = milisaniye < 0 ? 0 : milisaniye;
}

GelecekPaneli::GelecekPaneli(QWidget* anaPencere, int ustTwip) : QGroupBox(anaPencere) {
    setObjectName(QStringLiteral("frmeOdunc"));
    setTitle(QStringLiteral("Bugün Geri Gelecek Kitaplar"));
    // The side button stands over the panel's left edge: the caption stands in the middle, clear of it.
    setAlignment(Qt::AlignHCenter);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(138, 170, 186));
    setPalette(p);
    // px(-14000) is -933, one pixel more than the panel's 932 px width, so the parked panel lies
    // wholly left of the window.
    setGeometry(px(-14000), px(ustTwip), px(13980), px(4455));
    setVisible(false);

    auto* yatay = new QHBoxLayout(this);
    // The contents start right of the side button, which reaches into the panel at its resting place.
    yatay->setContentsMargins(px(255) - px(120) + 4, 4, 4, 4);
    yatay->setSpacing(4);
    auto* sol = new QVBoxLayout;
    sol->setSpacing(0);
    m_takvim = new QCalendarWidget(this);
    m_takvim->setObjectName(QStringLiteral("dtOduncKitaplar"));
    m_takvim->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_takvim->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Every short day name whole, "Cum" and "Cmt" apart: seven columns as wide as the widest name (measured bold,
    // as headers may be) between the cell margins.
    QFont kalin = m_takvim->font();
    kalin.setBold(true);
    const QFontMetrics olcu(kalin);
    int enGenisGun = 0;
    for (int gun = Qt::Monday; gun <= Qt::Sunday; ++gun)
        enGenisGun = std::max(enGenisGun, olcu.horizontalAdvance(m_takvim->locale().dayName(gun, QLocale::ShortFormat)));
    // For example a widest name of 30 px gives 7 × 42 + 4 = 298 px wide; never narrower than 190.
    m_takvim->setFixedSize(std::max(190, 7 * (enGenisGun + 12) + 4), 180);
    sol->addWidget(m_takvim);
    auto* picture4 = new QWidget(this);
    picture4->setObjectName(QStringLiteral("Picture4"));
    picture4->setAutoFillBackground(true);
    auto* p4 = new QHBoxLayout(picture4);
    p4->setContentsMargins(4, 2, 4, 2);
    m_label5 = new QLabel(QStringLiteral("Bugün:"), picture4);
    m_label5->setObjectName(QStringLiteral("Label5"));
    m_label5->setCursor(Qt::PointingHandCursor);
    m_label5->installEventFilter(this);
    p4->addWidget(m_label5);
    p4->addStretch(1);
    sol->addWidget(picture4);
    sol->addStretch(1);
    yatay->addLayout(sol);

    auto* sag = new QWidget(this);
    auto* sagDuzen = new QVBoxLayout(sag);
    sagDuzen->setContentsMargins(0, 0, 0, 0);
    m_liste = new QTableWidget(sag);
    m_liste->setObjectName(QStringLiteral("liste"));
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_liste->verticalHeader()->setVisible(false);
    m_liste->verticalHeader()->setDefaultSectionSize(20);
    sagDuzen->addWidget(m_liste);
    // A child of the header, so header coordinates place it; kolonYerlestir keeps it over the one
    // book column shown.
    m_cmbKolon = new QComboBox(m_liste->horizontalHeader());
    m_cmbKolon->setObjectName(QStringLiteral("cmbKolon"));
    m_bilgi = new QFrame(sag);
    m_bilgi->setObjectName(QStringLiteral("frmeOduncBilgi"));
    m_bilgi->setFrameShape(QFrame::StyledPanel);
    m_bilgi->setAutoFillBackground(true);
    auto* bilgiDuzen = new QVBoxLayout(m_bilgi);
    auto* label4 = new QLabel(QStringLiteral("Bu Gün Geri Gelecek Kitap Bulunamadı"), m_bilgi);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setAlignment(Qt::AlignCenter);
    QFont f = label4->font();
    f.setBold(true);
    label4->setFont(f);
    bilgiDuzen->addWidget(label4);
    m_bilgi->setVisible(false);
    yatay->addWidget(sag, 1);

    // selectionChanged comes only when the date really changes, so choosing the same date again
    // runs no query.
    connect(m_takvim, &QCalendarWidget::selectionChanged, this, [this] { oduncdoldur(); });
    connect(m_cmbKolon, &QComboBox::activated, this, [this] { cmbKolon_Click(); });
    connect(m_liste, &QTableWidget::cellPressed, this, [this](int r, int c) { liste_MouseDown(r, c); });
    // A column's header position moves with resizing and with scrolling, so both move the combo.
    connect(m_liste->horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] { kolonYerlestir(); });
    connect(m_liste->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { kolonYerlestir(); });

    // The two narrow buttons at the main window's left edge.
    const QString oklar[2] = {QStringLiteral("\u25B6"), QStringLiteral("\u25C0")};
    for (int i = 0; i < 2; ++i) {
        // Children of the main window rather than the panel, so they stay at its edge while the
        // panel slides; index 0 opens, index 1 closes.
        auto* b = new QPushButton(oklar[i], anaPencere);
        b->setObjectName(QStringLiteral("btnOduncGoster(%1)").arg(i));
        b->setGeometry(0, px(ustTwip), px(255), px(4455));
        b->setVisible(false);
        connect(b, &QPushButton::clicked, this, [this, i] { btnOduncGoster_Click(i); });
        m_btnOduncGoster[i] = b;
    }
}

bool GelecekPaneli::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == m_label5 && olay->type() == QEvent::MouseButtonPress) {
        m_takvim->setSelectedDate(platform::Clock::today());
        // A press on the "Bugün:" label selects today and goes no further.
        return true;
    }
    return QGroupBox::eventFilter(nesne, olay);
}

void GelecekPaneli::hazirla() {
    grid();
    // Fills the table through selectionChanged only when the selected date was not already today.
    m_takvim->setSelectedDate(platform::Clock::today());
    move(px(-14000), y());
    setVisible(false);
    m_btnOduncGoster[0]->setVisible(true);
    // Raised so the main window's other children do not cover it.
    m_btnOduncGoster[0]->raise();
}

void GelecekPaneli::grid() {
    // clear drops items and header labels alike, so the labels are set again below.
    m_liste->clear();
    m_liste->setColumnCount(10);
    m_liste->setRowCount(0);
    const QStringList basliklar = {QString(),
                                   QStringLiteral("Barkod"),
                                   QStringLiteral("Sıra No"),
                                   QStringLiteral("Adı"),
                                   QStringLiteral("Bulunduğu Dolap"),
                                   QStringLiteral("Yazarı"),
                                   QStringLiteral("Türü"),
                                   QStringLiteral("Yayınevi"),
                                   QStringLiteral("Ödünç Alan Üye"),
                                   QStringLiteral("Geri Al")};
    m_liste->setHorizontalHeaderLabels(basliklar);
    for (int c = 0; c < 10; ++c) {
        m_liste->setColumnWidth(c, px(genislikler[c]));
        m_liste->setColumnHidden(c, genislikler[c] == 0);
    }
    core::kolonlariSigdir(m_liste);
    // The header is made tall enough to hold the combo that lies on it.
    m_liste->horizontalHeader()->setFixedHeight(m_cmbKolon->sizeHint().height() + 1);
    m_cmbKolon->clear();
    // Entries follow columns 4 to 7 in order: entry i shows column 4 + i.
    m_cmbKolon->addItems({QStringLiteral("Bulunduğu Dolap"), QStringLiteral("Yazarı"), QStringLiteral("Türü"),
                          QStringLiteral("Yayınevi")});
    m_cmbKolon->setCurrentIndex(0);
    cmbKolon_Click();
}

void GelecekPaneli::cmbKolon_Click() {
    for (int c = 4; c <= 7; ++c)
        m_liste->setColumnHidden(c, true);
    // An empty combo reports -1, which std::max turns into column 4.
    const int secili = 4 + std::max(0, m_cmbKolon->currentIndex());
    m_liste->setColumnHidden(secili, false);
    // The chosen column gets px(2000), 133 px.
    m_liste->setColumnWidth(secili, px(2000));
    kolonYerlestir();
}

void GelecekPaneli::kolonYerlestir() {
    // The chooser lies over the header cell of the one book column that is shown.
    QHeaderView* baslik = m_liste->horizontalHeader();
    const int secili = 4 + std::max(0, m_cmbKolon->currentIndex());
    // sectionViewportPosition already takes the horizontal scroll into account; one pixel less
    // than the section keeps its divider visible.
    m_cmbKolon->setGeometry(baslik->sectionViewportPosition(secili), 0, baslik->sectionSize(secili) - 1,
                            baslik->height());
}

void GelecekPaneli::oduncdoldur() {
    const QDate gun = m_takvim->selectedDate();
    try {
        // The query's rows are read straight after from the shared recordset ortakRs1.
        core::sqlAc(anapencere::gelecekSorgusu(gun), false);
        db::Recordset& rs = core::ortakRs1();
        m_liste->setRowCount(0);
        // With no rows the notice covers the table, inset 20 px at the sides and bottom and 40 px
        // at the top to clear the header.
        if (rs.recordCount() == 0) {
            m_bilgi->setGeometry(m_liste->geometry().adjusted(20, 40, -20, -20));
            m_bilgi->setVisible(true);
            m_bilgi->raise();
        } else {
            m_bilgi->setVisible(false);
            QFont alti = m_liste->font();
            alti.setUnderline(true);
            // Underlined in the highlight colour so the last cell reads as a link; liste_MouseDown
            // acts on presses there.
            const QBrush vurgu = palette().brush(QPalette::Active, QPalette::Highlight);
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                const int r = m_liste->rowCount();
                m_liste->insertRow(r);
                auto hucre = [&](int c, const QString& metin) { m_liste->setItem(r, c, new QTableWidgetItem(metin)); };
                // Column 0 keeps the member id, hidden by its zero width.
                hucre(0, rs.value(QStringLiteral("uye.id")).toString());
                hucre(1, rs.value(QStringLiteral("barkod")).toString());
                hucre(2, rs.value(QStringLiteral("kodnum")).toString());
                hucre(3, rs.value(QStringLiteral("adi")).toString());
                hucre(4, rs.value(QStringLiteral("dolap")).toString());
                hucre(5, rs.value(QStringLiteral("yazari")).toString());
                hucre(6, rs.value(QStringLiteral("turu")).toString());
                hucre(7, rs.value(QStringLiteral("yayinevi")).toString());
                hucre(8, anapencere::gelecekUyeHucresi(rs.value(QStringLiteral("isim")),
                                                       rs.value(QStringLiteral("sinif"))));
                auto* geriAl = new QTableWidgetItem(QStringLiteral("Geri Al"));
                geriAl->setFont(alti);
                geriAl->setForeground(vurgu);
                m_liste->setItem(r, 9, geriAl);
            }
            // A book number the column would cut widens it; the chooser follows its column.
            core::satirlariSigdir(m_liste, 0, m_liste->rowCount() - 1);
            kolonYerlestir();
        }
    } catch (const db::DbError&) {
        m_liste->setRowCount(0);
        core::hataGoster(QStringLiteral("FRMMAIN:oduncdoldur"));
    }
    // Runs after the filled, the empty and the failed query alike.
    core::baglantiKapat(1);
}

void GelecekPaneli::gosterGecikme(bool gizle) {
    // Pending paints run first, so a panel just made visible or raised appears before it moves.
    QCoreApplication::processEvents();
    const int bas = x();
    const int hedef = gizle ? px(-14000) : px(120);
    for (int i = 1; i <= 40; ++i) {
        // Linear steps from the current x: opening from -933 to 8, step 1 gives -933 + int(941 /
        // 40.0) = -910 and step 40 exactly 8; with the 5 ms pause the slide lasts at least 200 ms.
        move(bas + int((hedef - bas) * i / 40.0), y());
        if (g_bekleme > 0) QThread::msleep(ulong(g_bekleme));
        QCoreApplication::processEvents();
    }
    // Visibility changes only at the end, so a closing panel stays seen while it slides out.
    setVisible(!gizle);
}

void GelecekPaneli::btnOduncGoster_Click(int indeks) {
    if (indeks == 0) {
        // Made visible and raised before sliding, so the motion is seen.
        setVisible(true);
        raise();
        gosterGecikme(false);
        m_btnOduncGoster[0]->setVisible(false);
        m_btnOduncGoster[1]->setVisible(true);
        m_btnOduncGoster[1]->raise();
        // Another date was filled when it was chosen; today may stay selected from hazirla with no
        // new selection, so it is queried again on each opening.
        if (m_takvim->selectedDate() == platform::Clock::today()) oduncdoldur();
    } else {
        gosterGecikme(true);
        m_btnOduncGoster[1]->setVisible(false);
        m_btnOduncGoster[0]->setVisible(true);
        m_btnOduncGoster[0]->raise();
    }
}

void GelecekPaneli::liste_MouseDown(int satir, int kolon) {
    // Only the "Geri Al" column acts; rows outside the table are ignored.
    if (kolon != 9 || satir < 0 || satir >= m_liste->rowCount()) return;
    auto metin = [&](int c) {
        const QTableWidgetItem* h = m_liste->item(satir, c);
        return h ? h->text() : QString();
    };
    QString barkod = metin(1);
    // With the barcode setting on, the barcode goes through core::ean13Tamamla before the desk
    // gets it.
    if (core::Ayarlar::chkBarkodKitap()) barkod = core::ean13Tamamla(barkod);
    const QString sira = metin(2);
    // The callback receives the desk widget, writes the barcode and number into its two boxes,
    // then calls masaBul and masaSekmesiSec with 0.
    anapencere::oduncMasasiniAc([&](QWidget* masa) {
        anapencere::masaKutusunaYaz(masa, QStringLiteral("txtBarkod"), barkod);
        anapencere::masaKutusunaYaz(masa, QStringLiteral("txtSira"), sira);
        anapencere::masaBul(masa, 0);
        anapencere::masaSekmesiSec(masa, 0);
    });
}
