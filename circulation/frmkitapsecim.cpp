/*
 * Shows a modal list of book copies taken from a row set and passes the chosen copy's id back to a
 * desk widget through that widget's properties. The constructor builds a fixed-size window with a
 * caption, a nine-column table and Tamam/İptal buttons, with sizes given in twips and turned into
 * pixels. yukle must run before the window is shown: it resets the desk's kodlistId to "-1", fills
 * the table from the set and answers whether there is anything to choose. tamam is reached by the
 * button, Enter, F10 or a double click; it reports the current row through secimiBildir and then
 * accepts.
 */
#include "circulation/frmkitapsecim.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Twips to pixels (15 twips to a pixel).
constexpr int piksel(int twips) {
    // Integer division truncates: 1700 twips gives 113 pixels, and a width of 1 twip gives 0, so
    // column 0 takes no room even before it is hidden.
    return twips / 15;
}

// The window's size in twips, its caption and borders included.
constexpr int pencereGenisligi = 11655;
constexpr int pencereYuksekligi = 4020;
// Subtracted from the height only, in the fixed size set at the end of the constructor.
constexpr int pencereKenari = 30; // caption and borders, in pixels

constexpr int sutunSayisi = 9;
// The hidden column that holds the kodlist id; secimiBildir reads the chosen row's id from this
// column.
constexpr int sutunId = 0;

// Headers and widths (twips) of the list's columns.
struct Sutun {
    const char16_t* baslik;
    int genislik;
};
// One entry per table column, in column order. Column 7 repeats the barcode and is hidden. Column
// 8 is an empty margin 100 twips wide, which is 6 pixels.
constexpr Sutun sutunlar[sutunSayisi] = {
    {u"", 1},        {u"Kodu/Adı", 4700}, {u"Yazarı", 1500}, {u"Türü", 1400}, {u"Dolap Yeri", 1500},
    {u"S. No", 900}, {u"Durum", 1000},    {u"", 0},          {u"", 100},
};

// A field of the copy row set by the first of its names the set knows; a missing field or a Null reads as an
// invalid value (an empty cell).
QVariant alan(const db::Recordset& rs, std::initializer_list<const char*> adlar) {
    // Names are tried in order, so a qualified name such as kodlist.odunc wins over the plain
    // odunc when the set has both.
    for (const char* ad : adlar) {
        const QString isim = QString::fromLatin1(ad);
        if (rs.hasField(isim)) return rs.value(isim);
    }
    return QVariant();
}

QString metin(const db::Recordset& rs, std::initializer_list<const char*> adlar) {
    const QVariant deger = alan(rs, adlar);
    // A Null value gives an empty string rather than whatever toString would make of it.
    return deger.isNull() ? QString() : deger.toString();
}

} // namespace

frmKitapSecim::frmKitapSecim(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmKitapSecim"));
    setWindowTitle(QStringLiteral("Kitap Seçimi"));
    // A fixed single border without control box, minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* govde = new QVBoxLayout(this);
    govde->setContentsMargins(8, 8, 8, 8);
    govde->setSpacing(6);

    auto* ust = new QHBoxLayout;
    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    image1->setAlignment(Qt::AlignTop);
    lblBaslik_ = new QLabel(QStringLiteral("Girilen Kitap Bilgilerine ait birden fazla kayıt bulundu. Listeye "
                                           "eklenecek kaydı seçiniz ve Tamam butonuna basınız veya Satıra çift "
                                           "tıklayınız"),
                            this);
    lblBaslik_->setObjectName(QStringLiteral("Label1"));
    lblBaslik_->setWordWrap(true);
    QFont kalin = lblBaslik_->font();
    kalin.setBold(true);
    kalin.setPointSizeF(9.75);
    lblBaslik_->setFont(kalin);
    ust->addWidget(image1);
    ust->addWidget(lblBaslik_, 1);
    govde->addLayout(ust);

    liste_ = new QTableWidget(0, sutunSayisi, this);
    liste_->setObjectName(QStringLiteral("liste(0)"));
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->verticalHeader()->setVisible(false);
    // Row height follows the font: one line of text plus 6 pixels.
    liste_->verticalHeader()->setDefaultSectionSize(liste_->fontMetrics().height() + 6);
    liste_->horizontalHeader()->setHighlightSections(false);
    liste_->horizontalHeader()->setStretchLastSection(false);
    liste_->setWordWrap(false);
    for (int i = 0; i < sutunSayisi; ++i) {
        liste_->setHorizontalHeaderItem(i, new QTableWidgetItem(QString::fromUtf16(sutunlar[i].baslik)));
        liste_->setColumnWidth(i, piksel(sutunlar[i].genislik));
    }
    // The id and the plain book number are carried, not shown.
    liste_->setColumnHidden(sutunId, true);
    liste_->setColumnHidden(7, true);
    // The clicked row is selected before tamam runs, so currentRow names that row and not an
    // earlier selection.
    connect(liste_, &QTableWidget::cellDoubleClicked, this, [this](int satir, int) {
        liste_->selectRow(satir);
        tamam();
    });
    govde->addWidget(liste_, 1);

    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    cmdTamam_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("[F10] Tamam"), this);
    cmdTamam_->setObjectName(QStringLiteral("btnTamam"));
    cmdTamam_->setToolTip(QStringLiteral("Aktif kaydı yüklemek için tıklayın"));
    cmdTamam_->setDefault(true);
    cmdTamam_->setAutoDefault(true);
    cmdIptal_ =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("[ESC] İptal"), this);
    cmdIptal_->setObjectName(QStringLiteral("btniptal"));
    cmdIptal_->setToolTip(QStringLiteral("Formu kapatmak için tıklayın"));
    cmdIptal_->setAutoDefault(true);
    for (QPushButton* dugme : {cmdTamam_, cmdIptal_}) {
        QFont f = dugme->font();
        f.setBold(true);
        dugme->setFont(f);
        dugme->setMinimumWidth(piksel(1700));
        alt->addWidget(dugme);
    }
    govde->addLayout(alt);

    connect(cmdTamam_, &QPushButton::clicked, this, &frmKitapSecim::tamam);
    connect(cmdIptal_, &QPushButton::clicked, this, &QDialog::reject);
    // The caption names F10: it confirms as Enter does.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &frmKitapSecim::tamam);

    // 11655/15 gives a width of 777 pixels; 4020/15 = 268, minus the 30 pixels of caption and
    // border, leaves a height of 238.
    setFixedSize(piksel(pencereGenisligi), piksel(pencereYuksekligi) - pencereKenari);
}

bool frmKitapSecim::yukle(db::Recordset& rs, QWidget* masa) {
    masa_ = masa;
    // Reset first, so a caller that gets false or a cancelled dialog reads -1 and not an id left
    // from an earlier use.
    if (masa_) masa_->setProperty("kodlistId", QStringLiteral("-1"));
    liste_->setRowCount(0);
    // A closed set counts as empty. With fewer than two records there is nothing to choose, and
    // the table stays empty.
    const int kayitSayisi = rs.isOpen() ? rs.recordCount() : 0;
    if (kayitSayisi < 2) return false;

    // As many rows as the set holds, from its current row on; a copy on loan, or one whose odunc is Null, is
    // skipped. The set is left after its last row.
    for (int i = 0; i < kayitSayisi && !rs.eof(); ++i, rs.moveNext()) {
        const QVariant odunc = alan(rs, {"kodlist.odunc", "odunc"});
        // Only copies whose odunc reads false get a row. The table can end with fewer rows than
        // records, even with none, and true is still returned.
        if (odunc.isNull() || odunc.toBool()) continue;

        const QString barkod = metin(rs, {"kitap.barkod", "barkod"}).trimmed();
        QString kodnum = metin(rs, {"kodlist.kodnum", "kodnum"});
        const QVariant yipranmis = alan(rs, {"kodlist.yipranmis", "yipranmis"});
        // A worn copy is marked in the number column: kodnum 12 becomes 12(Y).
        if (!yipranmis.isNull() && yipranmis.toBool()) kodnum += QStringLiteral("(Y)");

        // One cell per column, in the order of sutunlar. With barcode 123 and title X, column 1
        // reads (123)X.
        const QString hucreler[sutunSayisi] = {
            metin(rs, {"kodlist.id"}),
            QLatin1Char('(') + barkod + QLatin1Char(')') + metin(rs, {"kitap.adi", "adi"}),
            metin(rs, {"kitap.yazari", "yazari"}),
            metin(rs, {"kitap.turu", "turu"}),
            metin(rs, {"kitap.dolap", "dolap"}),
            kodnum,
            QStringLiteral("Mevcut"),
            barkod,
            QString(),
        };
        const int satir = liste_->rowCount();
        liste_->insertRow(satir);
        for (int s = 0; s < sutunSayisi; ++s) {
            auto* hucre = new QTableWidgetItem(hucreler[s]);
            hucre->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            liste_->setItem(satir, s, hucre);
        }
    }
    // When there is at least one row, the first is selected so that Enter or F10 works at once.
    if (liste_->rowCount() > 0) liste_->selectRow(0);
    return true;
}

void frmKitapSecim::tamam() {
    // An empty list confirms nothing and the dialog stays open; only Esc or İptal closes it then.
    if (liste_->rowCount() == 0) return;
    int satir = liste_->currentRow();
    // With no current row, the first row is taken.
    if (satir < 0) satir = 0;
    secimiBildir(satir);
    accept();
}

void frmKitapSecim::secimiBildir(int satir) {
    // With no desk given to yukle the choice is not reported, but tamam still accepts the dialog.
    if (!masa_) return;
    const QTableWidgetItem* id = liste_->item(satir, sutunId);
    // The id cell's text replaces the -1 set in yukle; a row with no item there gives an empty
    // string.
    masa_->setProperty("kodlistId", id ? id->text() : QString());
    // The desk's child named txtSira is looked up by object name; if there is no such child, only
    // kodlistId is set.
    if (auto* txtSira = masa_->findChild<QLineEdit*>(QStringLiteral("txtSira")))
        txtSira->setProperty("Tag", QStringLiteral("1"));
}
