// The controls and layout of the book record window.
#include "catalogue/frmkitapkayit.h"

#include "core/sekmesirasi.h"
#include "core/sutunboyu.h"
#include "core/yazilabilirkutu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Twips to pixels (15 twips to a pixel).
constexpr int piksel(int twips) {
    // Integer division truncates: 700 twips give 46 pixels rather than 46.67, and 1300 give 86.
    // The window's 17400 by 10800 come out exactly at 1160 by 720.
    return twips / 15;
}

// Builds a label owned by ebeveyn. The object name is set only when ad is non-empty, so most
// captions here stay unnamed.
QLabel* etiket(const QString& metin, QWidget* ebeveyn, const QString& ad = QString()) {
    auto* e = new QLabel(metin, ebeveyn);
    if (!ad.isEmpty()) e->setObjectName(ad);
    return e;
}

// Builds a single-line box with an object name and a character cap. setMaxLength stops typing or
// pasting beyond enFazla characters, so txtBarkod holds at most 13 and txtBasim at most 4.
QLineEdit* kutu(const QString& ad, int enFazla, QWidget* ebeveyn) {
    auto* k = new QLineEdit(ebeveyn);
    k->setObjectName(ad);
    k->setMaxLength(enFazla);
    return k;
}

// Builds an editable drop-down: the box is passed to core::yazilabilirYap. Its width hint is
// computed from 12 characters plus an icon rather than from the longest item, so long entries
// added later do not widen the grid column.
QComboBox* acilir(const QString& ad, QWidget* ebeveyn) {
    auto* c = new QComboBox(ebeveyn);
    c->setObjectName(ad);
    core::yazilabilirYap(c);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
    return c;
}

// With autoDefault off, a focused button does not become the one Return presses when the window is
// a dialog. Return in an entry box therefore does not fire a neighbouring button.
QPushButton* dugmeYap(const QString& ad, const QString& baslik, QWidget* ebeveyn) {
    auto* d = new QPushButton(baslik, ebeveyn);
    d->setObjectName(ad);
    d->setAutoDefault(false);
    return d;
}

// Like every QCheckBox, this box starts unchecked, so no option built here is on until other code
// sets it.
QCheckBox* kutucuk(const QString& ad, const QString& baslik, QWidget* ebeveyn) {
    auto* c = new QCheckBox(baslik, ebeveyn);
    c->setObjectName(ad);
    return c;
}

} // namespace

// Builds the window from top to bottom: the record toolbar, a two-column body and a status bar,
// then the floating completion list, the tab chain and the fixed size. The builders called here
// set every m_ widget pointer, so sekmeSirasiKur must come after them.
void frmKitapKayit::duzenKur() {
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(2);

    // Each entry gives a key, a caption and an optional third text; Ek5 and yardim have no third
    // text. m_bar is read only after this call.
    kayitCubuguKur({
        {u"yeni", u"Yeni[F3]", u"Yeni Bir Kitap Eklemek için tıklayın"},
        {u"duzelt", u"Düzelt[F5]", u"Kitap Kayıtlarında değişiklik yapmak için tıklayın"},
        {u"sil", u"Sil[F9]", u"kayıtlı bir kitabı silmek için tıklayın"},
        {u"kaydet", u"Kaydet[F10]", u"Verilerinizi kaydetmek için tıklayın"},
        {u"vazgec", u"Vazgeç[F12]", u"Verilerinizi kaydetmeden formu temizlemek için tıklayın"},
        {u"Ek5", u"Kitap Kartı (Ek&5)"},
        {u"kapat", u"Kapat[ESC]", u"Formu kapatmak için tıklayın"},
        {u"yardim", u"Yardım [F1]"},
    });
    ana->addWidget(m_bar);

    // The left column (book data and quick options) and the right column (barcode, cover and
    // shelf) share spare width 3 to 2. Of 500 extra pixels, the left takes 300 and the right 200.
    auto* govde = new QHBoxLayout;
    govde->setContentsMargins(6, 0, 6, 0);
    govde->setSpacing(6);
    auto* sol = new QVBoxLayout;
    sol->addWidget(kitapBilgileri());
    sol->addWidget(hizliKayit());
    govde->addLayout(sol, 3);
    auto* sag = new QVBoxLayout;
    sag->addWidget(barkodVeKapak());
    // Stretch 1 lets the shelf frame take all spare height on the right, while the barcode and
    // cover row keeps its fixed-size contents.
    sag->addWidget(rafBilgileri(), 1);
    govde->addLayout(sag, 2);
    // Stretch 1 gives the body every pixel of height that the toolbar and status bar do not use.
    ana->addLayout(govde, 1);

    m_statusBar1 = new QStatusBar(this);
    m_statusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // There is no size grip because the window size is fixed at the end of duzenKur.
    m_statusBar1->setSizeGripEnabled(false);
    // Six panels are named Panel(1) to Panel(6) while the array runs from 0 to 5. Only the last
    // one, i == 5, gets stretch 1 and fills the rest of the bar.
    for (int i = 0; i < 6; ++i) {
        m_panel[i] = new QLabel(m_statusBar1);
        m_panel[i]->setObjectName(QStringLiteral("Panel(%1)").arg(i + 1));
        m_statusBar1->addWidget(m_panel[i], i == 5 ? 1 : 0);
    }
    // Only the first panel gets text here; the other five start empty.
    m_panel[0]->setText(QStringLiteral("Kitap Kayıt"));
    ana->addWidget(m_statusBar1);

    // The completion list floats over the window, under the field it serves.
    m_lstOtoList = new QListWidget(this);
    // The list is a child of the window but belongs to no layout, so whatever shows it must also
    // set its position and size. It starts hidden.
    m_lstOtoList->setObjectName(QStringLiteral("lstOtoList"));
    m_lstOtoList->setFrameShape(QFrame::Box);
    m_lstOtoList->hide();

    sekmeSirasiKur();
    // The size is fixed at 1160 by 720 pixels (17400/15 and 10800/15). Every layout above must fit
    // inside it, and the user cannot resize the window.
    setFixedSize(piksel(17400), piksel(10800));
}

// Chains tab focus across the controls in the listed order. It reads every m_ pointer, so it runs
// only after all the builders in duzenKur. Captions, m_lblAdet, m_pean, the cover frame, m_image2,
// m_toolIsaret and m_lstOtoList are not in the chain.
void frmKitapKayit::sekmeSirasiKur() {
    // The entry boxes in the order a librarian fills them, then the helper buttons and option boxes as they read.
    core::sekmeSirasi({
        m_txtBarkod,     m_txtKitapAdi,   m_txtISBN,        m_cmbYazar,      m_cmbKitaptur,  m_cmbYayinevi,
        m_txtBasim,      m_txtSayfa,      m_txtDno,         m_dtKayitTar,    m_txtAciklama,  m_cmbDolap,
        m_txtSira,       m_btnBarkod,     m_chkBarkodKitap, m_cmdOtoSira[0], m_chkOto,       m_chkIlkBosBarkod,
        m_btnDNoVer,     m_cmdOtoSira[1], m_chkSabit,       m_chkFotokopi,   m_chkVip,       m_chkDenetle,
        m_chkOtoTamamla, m_chkHizli[0],   m_chkHizli[1],    m_chkHizli[2],   m_chkHizli[3],  m_chkHizli[4],
        m_chkHizli[5],   m_chkHizli[6],   m_chkHizli[7],    m_chkHizli[8],   m_cmdFotoBul,   m_btnResimSil,
        m_btnEkle,       m_lstSira,       m_btnCikar,       m_chkKayip,      m_chkYipranmis, m_txtSabit,
        m_txtBsl,        m_txtAdet,       m_btnGonder,
    });
}

// Builds the Kitap Bilgileri group on a four-column grid. Column 0 holds captions, columns 1 and 3
// hold the fields and stretch equally, and column 2 holds the second captions or buttons. Rows 0
// to 12 hold, in order: the barcode, two rows of barcode options, the title, ISBN and author, type
// and publisher, year, pages and count, the inventory number, the date, the lending flags, the
// summary caption, the summary box and the check options.
QWidget* frmKitapKayit::kitapBilgileri() {
    auto* cerceve = new QGroupBox(QStringLiteral("Kitap Bilgileri"), this);
    cerceve->setObjectName(QStringLiteral("Frame1"));
    auto* izgara = new QGridLayout(cerceve);
    izgara->setVerticalSpacing(4);

    m_txtBarkod = kutu(QStringLiteral("txtBarkod"), 13, cerceve);
    m_btnBarkod = dugmeYap(QStringLiteral("btnBarkod"), QStringLiteral("Otomatik Kitap Numarası Ver[F6]"), cerceve);
    m_cmdOtoSira[0] =
        dugmeYap(QStringLiteral("cmdOtoSira(0)"), QStringLiteral("Otomatik Sıra Numarası &Ayarla"), cerceve);
    izgara->addWidget(etiket(QStringLiteral("Barkod Numarası"), cerceve), 0, 0);
    izgara->addWidget(m_txtBarkod, 0, 1);
    // The button spans columns 2 and 3 but is left-aligned, so it keeps its own width instead of
    // stretching with column 3.
    izgara->addWidget(m_btnBarkod, 0, 2, 1, 2, Qt::AlignLeft);

    m_chkOto = kutucuk(QStringLiteral("chkOto"), QStringLiteral("Tüm Yeni Kayıtlara Otomatik Numara Ver"), cerceve);
    m_chkIlkBosBarkod =
        kutucuk(QStringLiteral("chkIlkBosBarkod"), QStringLiteral("Sıradaki İlk Boş Barkodu Ver"), cerceve);
    m_chkBarkodKitap = kutucuk(QStringLiteral("chkBarkodKitap"),
                               QStringLiteral("Barkod numarasını barkod okuyucudan girdim"), cerceve);
    // Column 0 of rows 1 and 2 is left empty so the check boxes line up under the barcode box.
    izgara->addWidget(m_chkBarkodKitap, 1, 1);
    izgara->addWidget(m_cmdOtoSira[0], 1, 2, 1, 2, Qt::AlignLeft);
    izgara->addWidget(m_chkOto, 2, 1);
    izgara->addWidget(m_chkIlkBosBarkod, 2, 2, 1, 2);

    m_txtKitapAdi = new QPlainTextEdit(cerceve);
    m_txtKitapAdi->setObjectName(QStringLiteral("txtKitapAdi"));
    // Tab moves focus to the next control instead of inserting a tab character, which keeps the
    // tab chain working through this multi-line box.
    m_txtKitapAdi->setTabChangesFocus(true);
    // The height is fixed at 46 pixels (700/15, truncated). The caption is top-aligned so it sits
    // beside the first line.
    m_txtKitapAdi->setFixedHeight(piksel(700));
    izgara->addWidget(etiket(QStringLiteral("Kitabın Adı"), cerceve), 3, 0, Qt::AlignTop);
    izgara->addWidget(m_txtKitapAdi, 3, 1, 1, 3);

    // The boxes read, row by row, in the order they are filled: ISBN, author, type, publisher, year, pages and
    // the inventory number.
    m_txtISBN = kutu(QStringLiteral("txtISBN"), 30, cerceve);
    m_cmbYazar = acilir(QStringLiteral("cmbYazar"), cerceve);
    // core::sutunSiniri receives the table kitap and the column yazari for this box. The type,
    // publisher and shelf boxes get their own columns the same way.
    core::sutunSiniri(m_cmbYazar, QStringLiteral("kitap"), QStringLiteral("yazari"));
    izgara->addWidget(etiket(QStringLiteral("ISBN"), cerceve), 4, 0);
    izgara->addWidget(m_txtISBN, 4, 1);
    izgara->addWidget(etiket(QStringLiteral("Kitabın Yazarı"), cerceve), 4, 2);
    izgara->addWidget(m_cmbYazar, 4, 3);

    m_cmbKitaptur = acilir(QStringLiteral("cmbKitaptur"), cerceve);
    core::sutunSiniri(m_cmbKitaptur, QStringLiteral("kitap"), QStringLiteral("turu"));
    m_cmbYayinevi = acilir(QStringLiteral("cmbYayinevi"), cerceve);
    core::sutunSiniri(m_cmbYayinevi, QStringLiteral("kitap"), QStringLiteral("yayinevi"));
    izgara->addWidget(etiket(QStringLiteral("Kitap Türü"), cerceve), 5, 0);
    izgara->addWidget(m_cmbKitaptur, 5, 1);
    izgara->addWidget(etiket(QStringLiteral("Yayın Evi"), cerceve), 5, 2);
    izgara->addWidget(m_cmbYayinevi, 5, 3);

    m_txtBasim = kutu(QStringLiteral("txtBasim"), 4, cerceve);
    m_txtSayfa = kutu(QStringLiteral("txtSayfa"), 6, cerceve);
    // This named label starts empty. Its styled frame and 46-pixel minimum width make it read as a
    // box even before any text is set, though the user cannot type into it.
    m_lblAdet = etiket(QString(), cerceve, QStringLiteral("lblAdet"));
    m_lblAdet->setFrameShape(QFrame::StyledPanel);
    m_lblAdet->setMinimumWidth(piksel(700));
    izgara->addWidget(etiket(QStringLiteral("Basım Yılı"), cerceve), 6, 0);
    // The year and page count share column 1 through a nested row, which keeps column 2 free for
    // the Adet caption.
    auto* sayilar = new QHBoxLayout;
    sayilar->addWidget(m_txtBasim);
    sayilar->addWidget(etiket(QStringLiteral("Sayfa Sayısı"), cerceve));
    sayilar->addWidget(m_txtSayfa);
    izgara->addLayout(sayilar, 6, 1);
    izgara->addWidget(etiket(QStringLiteral("Adet"), cerceve), 6, 2);
    izgara->addWidget(m_lblAdet, 6, 3, Qt::AlignLeft);

    m_txtDno = kutu(QStringLiteral("txtDno"), 20, cerceve);
    m_btnDNoVer = dugmeYap(QStringLiteral("btnDNoVer"), QStringLiteral("D. No Ver"), cerceve);
    m_cmdOtoSira[1] = dugmeYap(QStringLiteral("cmdOtoSira(1)"), QStringLiteral("Ayarla"), cerceve);
    izgara->addWidget(etiket(QStringLiteral("Demirbaş Numarası"), cerceve), 7, 0);
    izgara->addWidget(m_txtDno, 7, 1);
    auto* dnoDugmeleri = new QHBoxLayout;
    dnoDugmeleri->addWidget(m_btnDNoVer);
    dnoDugmeleri->addWidget(m_cmdOtoSira[1]);
    dnoDugmeleri->addStretch(1);
    // The two inventory-number buttons span columns 2 and 3, and a stretch after them pushes them
    // to the left.
    izgara->addLayout(dnoDugmeleri, 7, 2, 1, 2);

    // Unlike most captions, the date caption is kept in a member and carries the object name
    // lblKayit(18).
    m_lblKayit18 = etiket(QStringLiteral("Kayıt Tarihi"), cerceve, QStringLiteral("lblKayit(18)"));
    m_dtKayitTar = new QDateEdit(cerceve);
    m_dtKayitTar->setObjectName(QStringLiteral("dtKayitTar"));
    m_dtKayitTar->setCalendarPopup(true);
    // The date shows a two-digit day and month and a four-digit year, separated by dots, and a
    // calendar pops up for picking.
    m_dtKayitTar->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    izgara->addWidget(m_lblKayit18, 8, 0);
    izgara->addWidget(m_dtKayitTar, 8, 1, Qt::AlignLeft);

    m_chkSabit = kutucuk(QStringLiteral("chkSabit"), QStringLiteral("Ödünç Verilemez"), cerceve);
    m_chkFotokopi = kutucuk(QStringLiteral("chkFotokopi"), QStringLiteral("Fotokopi İçin Verilemez"), cerceve);
    m_chkVip = kutucuk(QStringLiteral("chkVip"), QStringLiteral("Sadece VIP üyeler alabilir"), cerceve);
    auto* bayraklar = new QHBoxLayout;
    bayraklar->addWidget(m_chkSabit);
    bayraklar->addWidget(m_chkFotokopi);
    bayraklar->addWidget(m_chkVip);
    bayraklar->addStretch(1);
    // The three lending flags span all four columns, and a trailing stretch keeps them at the
    // left.
    izgara->addLayout(bayraklar, 9, 0, 1, 4);

    m_txtAciklama = new QPlainTextEdit(cerceve);
    m_txtAciklama->setObjectName(QStringLiteral("txtAciklama"));
    m_txtAciklama->setTabChangesFocus(true);
    izgara->addWidget(etiket(QStringLiteral("Kitap İçeriği(Özet açıklama)"), cerceve), 10, 0, 1, 4);
    // The summary box spans the full width. The stretch set on row 11 below gives it all spare
    // height in the group.
    izgara->addWidget(m_txtAciklama, 11, 0, 1, 4);

    m_chkDenetle = kutucuk(QStringLiteral("chkDenetle"), QStringLiteral("Aynı Kitap Adlarını denetle"), cerceve);
    m_chkOtoTamamla =
        kutucuk(QStringLiteral("chkOtoTamamla"), QStringLiteral("Otomatik Tamamlamayı Etkinleştir"), cerceve);
    auto* secenekler = new QHBoxLayout;
    secenekler->addWidget(m_chkDenetle);
    secenekler->addWidget(m_chkOtoTamamla);
    secenekler->addStretch(1);
    izgara->addLayout(secenekler, 12, 0, 1, 4);
    // Columns 1 and 3 split spare width evenly, while columns 0 and 2 stay at their content width.
    izgara->setColumnStretch(1, 1);
    izgara->setColumnStretch(3, 1);
    izgara->setRowStretch(11, 1);
    return cerceve;
}

// Builds the quick-record options: nine check boxes in columns of five, plus a two-action toolbar
// placed in the one free cell.
QWidget* frmKitapKayit::hizliKayit() {
    m_frameHizli = new QGroupBox(QStringLiteral("Hızlı Kayıt Seçenekleri"), this);
    m_frameHizli->setObjectName(QStringLiteral("frameHizli"));
    auto* izgara = new QGridLayout(m_frameHizli);
    izgara->setVerticalSpacing(0);
    // The captions are UTF-16 literals that the loop turns into QString values. Their order fixes
    // which index of m_chkHizli each option has.
    static const char16_t* const basliklar[9] = {
        u"Kaydet ve &Yeni kayıt aç",
        u"Kitap Türü Bilgisini Değiştirme",
        u"Kitap Yazarı Bilgisini Değiştirme",
        u"Yayınevi Bilgisini Değiştirme",
        u"Ödünç Verilemez işaretli olsun",
        u"Fotokopi İçin Verilemez işaretli olsun",
        u"Sadece VIP Üye  işaretli olsun",
        u"Yeni Kaydı Toplu İşlem Sepetine Gönder",
        u"Tek Kayıtlar için Sıra Numarasını otomatik ver",
    };
    for (int i = 0; i < 9; ++i) {
        // Object names run from chkHizli(0) to chkHizli(8), counting from zero, unlike the status
        // panels.
        m_chkHizli[i] = kutucuk(QStringLiteral("chkHizli(%1)").arg(i), QString::fromUtf16(basliklar[i]), m_frameHizli);
        // i % 5 gives the row and i / 5 the column. Boxes 0 to 4 fill column 0, rows 0 to 4; boxes
        // 5 to 8 fill column 1, rows 0 to 3; row 4 of column 1 stays free.
        izgara->addWidget(m_chkHizli[i], i % 5, i / 5);
    }
    m_toolIsaret = cubukYap(m_frameHizli, QStringLiteral("toolIsaret"));
    eylemEkle(m_toolIsaret, QStringLiteral("tumu"), QStringLiteral("Tümünü Seç[F7]"),
              QStringLiteral("Yaptığınız Ayarlamaları Kaydedin"));
    eylemEkle(m_toolIsaret, QStringLiteral("kaldir"), QStringLiteral("Tümünü Kaldır[F8]"));
    // The toolbar fills the only empty cell, row 4 of column 1.
    izgara->addWidget(m_toolIsaret, 4, 1);
    return m_frameHizli;
}

// Builds the top row on the right: the barcode group, which takes spare width, beside the cover
// frame with its two buttons below it.
QWidget* frmKitapKayit::barkodVeKapak() {
    auto* kap = new QWidget(this);
    auto* yatay = new QHBoxLayout(kap);
    yatay->setContentsMargins(0, 0, 0, 0);

    auto* barkodCercevesi = new QGroupBox(QStringLiteral("Barkod"), kap);
    barkodCercevesi->setObjectName(QStringLiteral("frameBarkod"));
    auto* bDuzen = new QVBoxLayout(barkodCercevesi);
    m_pean = new QLabel(barkodCercevesi);
    m_pean->setObjectName(QStringLiteral("pean"));
    // The barcode label is fixed at 160 by 86 pixels (2400/15 and 1300/15, truncated) and has a
    // white background.
    m_pean->setFixedSize(piksel(2400), piksel(1300));
    m_pean->setStyleSheet(QStringLiteral("background: white;"));
    bDuzen->addWidget(m_pean);
    auto* ipucu = etiket(QStringLiteral("Kitap Kapak Resimleri için Ayarlar Menüsünden Klasör Ayarı Yapınız"),
                         barkodCercevesi, QStringLiteral("lblKapakIpucu"));
    ipucu->setWordWrap(true);
    bDuzen->addWidget(ipucu);
    bDuzen->addStretch(1);
    yatay->addWidget(barkodCercevesi, 1);

    auto* kapak = new QVBoxLayout;
    // The cover frame is fixed at 120 by 160 pixels. A stacked layout inside it holds the caption
    // label and the image label.
    m_picture1 = new QFrame(kap);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setFrameShape(QFrame::Box);
    m_picture1->setFixedSize(piksel(1800), piksel(2400));
    auto* yigin = new QStackedLayout(m_picture1);
    // StackAll keeps both labels visible at once. lblFoto, added first, becomes the current widget
    // and is raised over imgFoto.
    yigin->setStackingMode(QStackedLayout::StackAll);
    // A one-pixel margin keeps both labels inside the frame's box border.
    yigin->setContentsMargins(1, 1, 1, 1);
    m_imgFoto = new QLabel(m_picture1);
    m_imgFoto->setObjectName(QStringLiteral("imgFoto"));
    // Scaled contents stretch any pixmap set later to fill the whole frame, whatever the pixmap's
    // aspect ratio.
    m_imgFoto->setScaledContents(true);
    m_lblFoto = new QLabel(m_picture1);
    m_lblFoto->setObjectName(QStringLiteral("lblFoto"));
    m_lblFoto->setAlignment(Qt::AlignCenter);
    m_lblFoto->setWordWrap(true);
    m_lblFoto->setText(QStringLiteral("Kapak Resmi"));
    m_lblFoto->setToolTip(QStringLiteral("Önizleme için çift tıklayınız. Kapak Resmi için ayarlar menüsünden kapak  "
                                         "resimleri kalsör ayarlarını yapılandırınız"));
    yigin->addWidget(m_lblFoto);
    yigin->addWidget(m_imgFoto);
    kapak->addWidget(m_picture1);
    auto* kapakDugmeleri = new QHBoxLayout;
    m_cmdFotoBul = dugmeYap(QStringLiteral("cmdFotoBul"), QStringLiteral("Resim Seç"), kap);
    m_btnResimSil = dugmeYap(QStringLiteral("btnResimSil"), QStringLiteral("Resmi Sil"), kap);
    kapakDugmeleri->addWidget(m_cmdFotoBul);
    kapakDugmeleri->addWidget(m_btnResimSil);
    kapak->addLayout(kapakDugmeleri);
    yatay->addLayout(kapak);
    return kap;
}

// Builds the shelf group. It holds the shelf drop-down, a red hint, the entry row for volume and
// inventory numbers, the list with its remove button and state boxes, and the automatic serial
// group at the bottom.
QWidget* frmKitapKayit::rafBilgileri() {
    auto* cerceve = new QGroupBox(QStringLiteral("Raf Bilgileri"), this);
    cerceve->setObjectName(QStringLiteral("frameRaf"));
    auto* izgara = new QGridLayout(cerceve);
    izgara->setVerticalSpacing(3);

    m_cmbDolap = acilir(QStringLiteral("cmbDolap"), cerceve);
    core::sutunSiniri(m_cmbDolap, QStringLiteral("kitap"), QStringLiteral("dolap"));
    izgara->addWidget(etiket(QStringLiteral("Bulunduğu Dolap"), cerceve), 0, 0);
    izgara->addWidget(m_cmbDolap, 0, 1, 1, 3);

    auto* ipucu = etiket(QStringLiteral("Aynı kitaptan birden fazla kaydedecekseniz her kitabın Cilt/Demirbaş "
                                        "numarasını bu alana ayrı ayrı giriniz. "),
                         cerceve, QStringLiteral("lblRafIpucu"));
    ipucu->setWordWrap(true);
    ipucu->setStyleSheet(QStringLiteral("color: red;"));
    izgara->addWidget(ipucu, 1, 0, 1, 4);

    m_txtSira = kutu(QStringLiteral("txtSira"), 50, cerceve);
    m_image2 = new QLabel(cerceve);
    m_image2->setObjectName(QStringLiteral("Image2"));
    // The icon is the current style's information icon taken as a 16 by 16 pixmap, so its look
    // follows the platform style.
    m_image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    m_image2->setCursor(Qt::PointingHandCursor);
    m_btnEkle = dugmeYap(QStringLiteral("btnEkle"), QStringLiteral("Listeye &Ekle"), cerceve);
    izgara->addWidget(etiket(QStringLiteral("Cilt/Sıra/Demirbaş(2)"), cerceve), 2, 0);
    izgara->addWidget(m_txtSira, 2, 1);
    izgara->addWidget(m_image2, 2, 2);
    izgara->addWidget(m_btnEkle, 2, 3);

    m_lstSira = new QListWidget(cerceve);
    m_lstSira->setObjectName(QStringLiteral("lstSira"));
    // The list spans rows 3 to 6 in columns 0 and 1. The button column beside it spans the same
    // rows in columns 2 and 3.
    izgara->addWidget(m_lstSira, 3, 0, 4, 2);
    m_btnCikar = dugmeYap(QStringLiteral("btnCikar"), QStringLiteral("Seçileni Listeden Çıkar [Ctrl+R]"), cerceve);
    m_chkKayip = kutucuk(QStringLiteral("chkKayip"), QStringLiteral("Kayıp"), cerceve);
    m_chkYipranmis = kutucuk(QStringLiteral("chkYipranmis"), QStringLiteral("Yıpranmış Kitap"), cerceve);
    auto* sagSutun = new QVBoxLayout;
    sagSutun->addWidget(m_btnCikar);
    sagSutun->addWidget(m_chkKayip);
    sagSutun->addWidget(m_chkYipranmis);
    auto* aciklama = etiket(QStringLiteral("Y: Yıpranmış Kitaplar\n K: Kayıp Kitaplar\nÖ: Ödüç Kitaplar"), cerceve,
                            QStringLiteral("lblIsaretler"));
    sagSutun->addWidget(aciklama);
    sagSutun->addStretch(1);
    izgara->addLayout(sagSutun, 3, 2, 4, 2);

    // The serial group takes a fixed part, a starting number and a count, each capped at 30
    // characters. Its send button sits under the count box.
    auto* seri = new QGroupBox(QStringLiteral("Otomatik Sıra Numarası"), cerceve);
    seri->setObjectName(QStringLiteral("frameSeri"));
    auto* sIzgara = new QGridLayout(seri);
    sIzgara->setVerticalSpacing(2);
    m_txtSabit = kutu(QStringLiteral("txtSabit"), 30, seri);
    m_txtBsl = kutu(QStringLiteral("txtBsl"), 30, seri);
    m_txtAdet = kutu(QStringLiteral("txtAdet"), 30, seri);
    m_btnGonder = dugmeYap(QStringLiteral("btnGonder"), QStringLiteral("Listeye Gönder [F11]"), seri);
    sIzgara->addWidget(etiket(QStringLiteral("Sabit Kısım"), seri), 0, 0);
    sIzgara->addWidget(etiket(QStringLiteral("Başlangıç Numarası"), seri), 0, 1);
    sIzgara->addWidget(etiket(QStringLiteral("Eklenecek Kitap Adeti"), seri), 0, 2);
    sIzgara->addWidget(m_txtSabit, 1, 0);
    sIzgara->addWidget(m_txtBsl, 1, 1);
    sIzgara->addWidget(m_txtAdet, 1, 2);
    sIzgara->addWidget(m_btnGonder, 2, 2);
    sIzgara->addWidget(etiket(QStringLiteral("Sıra Numarası 1 'er artırılarak verilecektir."), seri), 2, 0, 1, 2);
    izgara->addWidget(seri, 7, 0, 1, 4);
    // Column 1 (shelf box, entry box and list) takes spare width, and row 5, inside the list's
    // span, takes spare height. The list therefore grows while the serial group stays at the
    // bottom.
    izgara->setColumnStretch(1, 1);
    izgara->setRowStretch(5, 1);
    return cerceve;
}
