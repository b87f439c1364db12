/*
 * Implements the bulk-delete window shared by books and members. One Ayar chooses the table, the
 * list statement, the captions and the error-code prefix, and kitapAyari and uyeAyari supply the
 * two variants. Adding a record does not build a list in memory: it sets the record's silinecek
 * mark through the silinecek routines, and grid() then re-reads the marked rows from the database.
 * Removing, clearing and basket loading also write marks and refresh. sil checks the password,
 * asks for confirmation and calls kitaplariSil or uyeleriSil. Column widths are read and saved per
 * section and header caption, in twips.
 */
#include "bulk/toplusilpenceresi.h"

#include "bulk/topluislemler.h"
#include "bulk/toplulistepenceresi.h"
#include "bulk/toplupencereleri.h"
#include "core/giris.h"
#include "core/gridgenislik.h"
#include "core/kolonsigdirma.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/schemaupgrade.h"
#include "core/veritabani.h"
#include "members/uyekayit.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/ui/acilirpencere.h"
#include "platform/ui/izgarabasligi.h"
#include "platform/ui/ui.h"
#include "widgets/listenumarasi.h"
#include "widgets/uyariseridi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

using platform::Ui;

namespace toplu {

namespace {

// Twips become pixels at 15 per pixel. For example, 12480 gives 832 and 9285 gives 619, with
// integer division dropping the remainder.
constexpr int twip(int t) {
    return t / 15;
}

// A text a barcode reader sends for a member card: the 13 digits of an EAN-13 code.
bool taranmisKod(const QString& metin) {
    // Only exactly 13 ASCII digits count. "123" and "12345678901a3" are both rejected.
    if (metin.size() != 13) return false;
    for (const QChar c : metin)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace

// The window is set up entirely from the Ayar, which it keeps for every later call.
TopluSilPenceresi::TopluSilPenceresi(QWidget* parent, const Ayar& ayar) : core::KayitPenceresi(parent), m_ayar(ayar) {
    setObjectName(ayar.ad);
    setWindowTitle(ayar.baslik);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    kayitCubuguKur({{u"sil", u"", u"Değişikliklerin uygulanması için tıklayınız"},
                    {u"ltemizle", u"Listeyi Temizle[F9]", u"Listenin temizlenmesi için tıklayınız"},
                    {u"sepet", u"Toplu İşlem Sepeti[F8]"},
                    {u"kapat", u"Kapat[ESC]", u"Formu kapatmak için tıklayın"},
                    {u"yardim", u"Yardım [F1]"}});
    // The delete button takes its caption from the Ayar, and the help button is hidden. F1 still
    // opens help through eventFilter.
    dugme(QStringLiteral("sil"))->setText(ayar.silBasligi);
    dugme(QStringLiteral("yardim"))->setVisible(false);

    const QString yesil = QStringLiteral("background-color: #c8f0c8;");
    m_txtBarkod = new QLineEdit(this);
    m_txtBarkod->setObjectName(QStringLiteral("txtBarkod"));
    // The box is capped at 13 characters, the length of a scanned code.
    m_txtBarkod->setMaxLength(13);
    m_txtBarkod->setStyleSheet(yesil);
    m_chkBarkod = new QCheckBox(this);
    m_cmdBarBul0 = cubukYap(this, QStringLiteral("cmdBarBul(0)"));
    const QString bulAdi = ayar.uyeler ? QStringLiteral("Üye Bul...[F3] ") : QStringLiteral("Kitap Bul...[F3] ");
    // Both kinds use the key "uye" for the finder button, so cmdBarBul_ButtonClick and F3 handle
    // books and members the same way.
    for (const auto& [anahtar, baslik] : {std::pair{QStringLiteral("uye"), bulAdi},
                                          std::pair{QStringLiteral("liste"), QStringLiteral("Listeye Ekle[F5]")}}) {
        QAction* eylem = eylemEkle(m_cmdBarBul0, anahtar, baslik);
        eylem->setIconText(baslik);
        const QString a = anahtar;
        connect(eylem, &QAction::triggered, this, [this, a] { cmdBarBul_ButtonClick(a); });
    }
    m_lblUyari = new widgets::uyariSeridi(this, QStringLiteral("lblUyari"), QStringLiteral("Timer1"), 500,
                                          ayar.uyariMetni);
    // The inner message label of the strip is given its own object name.
    m_lblUyari->mesaj()->setObjectName(QStringLiteral("tarVexErrlblHatamsg"));
    m_lblUyari->hide();
    m_btnCikar = new QPushButton(QStringLiteral("Seçileni Listeden Çıkar[DEL]"), this);
    m_btnCikar->setObjectName(QStringLiteral("btnCikar"));
    m_btnCikar->setAutoDefault(false);
    m_btnCikar->setStyleSheet(yesil + QStringLiteral("font-family: 'DejaVu Sans'; font-weight: bold;"));
    connect(m_btnCikar, &QPushButton::clicked, this, [this] { btnCikar_Click(); });

    QWidget* ekleme = nullptr;
    // Members get two tabs. Tab 0 adds by number and tab 1 adds a whole class; listeyeekle reads
    // the tab index to choose which. Books get a single panel, and m_tabEkle stays null for them.
    if (ayar.uyeler) {
        m_chkBarkod->setText(QStringLiteral("Üye İşlemlerimde Barkod Okuyucu Kullanıyorum"));
        m_chkBarkod->setObjectName(QStringLiteral("chkBarkodUye"));
        m_tabEkle = new QTabWidget(this);
        m_tabEkle->setObjectName(QStringLiteral("tabEkle"));
        auto* uyeSekmesi = new QWidget;
        auto* uyeDuzen = new QGridLayout(uyeSekmesi);
        auto* etiket = new QLabel(QStringLiteral("Üye Numarası"), uyeSekmesi);
        etiket->setObjectName(QStringLiteral("lblKayit(1)"));
        uyeDuzen->addWidget(etiket, 0, 0);
        uyeDuzen->addWidget(m_txtBarkod, 0, 1);
        uyeDuzen->addWidget(m_chkBarkod, 1, 0, 1, 2);
        auto* sinifSekmesi = new QWidget;
        m_cmbSinif = veriKutusu(sinifSekmesi, QStringLiteral("cmbSinif"));
        auto* sinifDuzen = new QHBoxLayout(sinifSekmesi);
        auto* sinifEtiketi = new QLabel(QStringLiteral("Sınıf Seçiniz"), sinifSekmesi);
        sinifEtiketi->setObjectName(QStringLiteral("lblKayit(2)"));
        sinifDuzen->addWidget(sinifEtiketi);
        sinifDuzen->addWidget(m_cmbSinif, 1);
        m_tabEkle->addTab(uyeSekmesi, QStringLiteral("Ü&ye Ekle"));
        m_tabEkle->addTab(sinifSekmesi, QStringLiteral("&Sınıf Ekle"));
        ekleme = m_tabEkle;
    } else {
        m_chkBarkod->setText(QStringLiteral("Kitap İşlemlerimde Barkod Okuyucu Kullanıyorum"));
        m_chkBarkod->setObjectName(QStringLiteral("chkBarkodKitap"));
        ekleme = new QWidget(this);
        auto* d = new QGridLayout(ekleme);
        d->setContentsMargins(0, 0, 0, 0);
        auto* etiket = new QLabel(QStringLiteral("Kitap Barkodu"), ekleme);
        etiket->setObjectName(QStringLiteral("lblKayit(1)"));
        d->addWidget(etiket, 0, 0);
        d->addWidget(m_txtBarkod, 0, 1);
        d->addWidget(m_chkBarkod, 1, 0, 1, 2);
    }

    m_gridBasligi = new platform::IzgaraBasligi(ayar.gridBasligi, this);
    m_gridBasligi->setStyleSheet(QStringLiteral("font-weight: bold;"));
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("gridUyeler"));
    // The grid shows the model of m_adoListe directly. It is read-only and selects a single row.
    m_grid->setModel(m_adoListe.model());
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->setWordWrap(false);
    // The widths are the laid-out twips: the cells take the narrow sans face the layout was made for.
    m_grid->setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    // A column resized by the user is saved as pixels × 15 twips under its header caption. While
    // grid() lays the columns out, m_yerlesiyor blocks this so that programmatic widths are not
    // saved.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int kolon, int, int yeni) {
        if (m_yerlesiyor) return;
        const QString ad = m_adoListe.model()->headerData(kolon, Qt::Horizontal).toString();
        if (!ad.isEmpty()) core::genislikYaz(m_ayar.bolum, ad, yeni * 15);
    });

    auto* durum = new QStatusBar(this);
    durum->setObjectName(QStringLiteral("StatusBar1"));
    durum->setSizeGripEnabled(false);
    // The status bar shows three fixed labels: CAPS, NUM and INS.
    for (const char* panel : {"CAPS", "NUM", "INS"})
        durum->addPermanentWidget(new QLabel(QString::fromLatin1(panel), durum));

    auto* ust = new QHBoxLayout;
    ust->addWidget(ekleme, 1);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_cmdBarBul0);
    sag->addWidget(m_btnCikar);
    sag->addStretch();
    ust->addLayout(sag);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(4, 4, 4, 0);
    duzen->addWidget(m_bar);
    duzen->addLayout(ust);
    duzen->addWidget(m_lblUyari);
    duzen->addWidget(m_gridBasligi);
    duzen->addWidget(m_grid, 1);
    duzen->addWidget(durum);
    // The window opens at 832×619 pixels (12480×9285 twips).
    resize(twip(12480), twip(9285));
    tuslariYakala();
}

void TopluSilPenceresi::formYukle() {
    if (m_ayar.uyeler) {
        // For members, the class combo is filled from the live members' classes. A database error
        // leaves it empty without any message.
        core::topluUyeSilAdimi();
        try {
            listeDoldur(m_cmbSinif, degerListesi(QStringLiteral("select distinct sinif from uye where silindi=false")));
        } catch (const db::DbError&) {
        }
    } else {
        core::topluKitapSilAdimi();
    }
    // The list is read in both cases, so marks left from before show at once.
    grid();
}

QWidget* TopluSilPenceresi::acilisOdagi() const {
    return m_txtBarkod;
}

void TopluSilPenceresi::ilkHaleGetir() {
    // Clears the barcode, unticks the reader option, closes the strip, returns to the number tab
    // and closes the list.
    m_txtBarkod->clear();
    m_chkBarkod->setChecked(false);
    m_lblUyari->hatakapat();
    if (m_tabEkle) m_tabEkle->setCurrentIndex(0);
    m_adoListe.close();
}

qint32 TopluSilPenceresi::genislikoku(int kolon, qint32 varsayilan) const {
    // A width is looked up by section and header caption, so it must be read after setHeader has
    // given the column its caption.
    return core::genislikOku(m_ayar.bolum, m_adoListe.model()->headerData(kolon, Qt::Horizontal).toString(),
                             varsayilan);
}

void TopluSilPenceresi::grid() {
    try {
        // If the statement fails, the previous list and layout stay as they were.
        core::adoBaglan(m_adoListe, m_ayar.listeCumlesi);
    } catch (const db::DbError&) {
        return;
    }
    auto* model = m_adoListe.model();
    const auto rs = model->recordset();
    if (!rs || !rs->isOpen()) return;
    m_yerlesiyor = true;
    const int kolonSayisi = model->columnCount();
    for (int c = 0; c < kolonSayisi; ++c)
        m_grid->setColumnHidden(c, c == 0 || c == kolonSayisi - 1);
    // Column c takes entry c-1 of sutunlar. Columns beyond the list's length keep their field
    // names and widths.
    for (int c = 1; c < kolonSayisi - 1 && c - 1 < m_ayar.sutunlar.size(); ++c) {
        const Sutun& s = m_ayar.sutunlar.at(c - 1);
        model->setHeader(rs->field(model->fieldIndexOfColumn(c)).name, QString::fromUtf16(s.baslik));
        // The stored width overrides the default in sutunlar. Both are twips and are converted to
        // pixels.
        m_grid->setColumnWidth(c, twip(genislikoku(c, s.genislik)));
    }
    // Fitting runs while m_yerlesiyor is still set, so its resizes are not saved as user widths
    // either.
    core::kolonlariSigdir(m_grid, m_ayar.bolum);
    m_yerlesiyor = false;
    m_grid->viewport()->update();
    m_gridBasligi->setText(m_ayar.gridBasligi);
}

void TopluSilPenceresi::yenile() {
    grid();
}

QList<qint32> TopluSilPenceresi::numaraIdleri(const QString& eklenecek) {
    QString sql;
    QVariantList degerler;
    if (m_ayar.uyeler) {
        const QString metin = eklenecek.trimmed();
        const bool okuyucu = m_chkBarkod->isChecked();
        // The scanned form is used only when the reader option is on and the trimmed text is
        // exactly 13 digits.
        if (okuyucu && taranmisKod(metin)) {
            // A scanned member code: the stored number typed unchanged, or the number read back from the code as
            // the member window reads it. The whole number of the raw code is another member's number (the code
            // of member 12 reads 123 as a whole number), so it is not looked up.
            degerler = {metin, uyeler::UyeKayit::numaraDonustur(metin)};
        } else {
            // The number as typed: trimmed, left-filled to 13 characters, and the whole number its digits give;
            // with the reader option also the number as the member window reads it back.
            degerler = {metin, eklenecek.rightJustified(13, u'0'), widgets::numaraDegeri(eklenecek)};
            // For example "42" gives "42", "0000000000042" and the whole number of its digits. The
            // padding is applied to the text as passed, untrimmed.
            if (okuyucu) degerler << uyeler::UyeKayit::numaraDonustur(eklenecek);
        }
        // One marker is added per value, so the in-list grows with the three or four candidates.
        QStringList isaretler;
        for (qsizetype i = 0; i < degerler.size(); ++i)
            isaretler << QStringLiteral("?");
        sql = QStringLiteral("select id from uye where silindi=false and numara in (") + isaretler.join(u',') + u')';
    } else {
        QString kutu = m_txtBarkod->text();
        // The book number is normalised from the box's text rather than from eklenecek, and is
        // written back into the box.
        const QString numara = widgets::kitapListeNumarasi(kutu, m_chkBarkod->isChecked(), false);
        m_txtBarkod->setText(numara);
        sql = QStringLiteral("select id from kitap where silindi=false and barkod=?");
        degerler = {numara};
    }
    QList<qint32> idler;
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    db::Recordset rs;
    rs.open(sql, cn, db::CursorType::ForwardOnly, db::LockType::ReadOnly, degerler);
    // Every matching live row is returned. The caller rejects more than one.
    for (; !rs.eof(); rs.moveNext())
        idler << rs.value(0).toInt();
    return idler;
}

void TopluSilPenceresi::listeyeekle(QString& eklenecek, qint32& idno) {
    m_lblUyari->hatakapat();
    const bool sinifSekmesi = m_tabEkle && m_tabEkle->currentIndex() == 1;
    // The empty test is skipped on the class tab, which has its own check that a class is chosen.
    if (eklenecek.isEmpty() && idno == 0 && !sinifSekmesi) {
        uyar(m_ayar.uyeler ? QStringLiteral("Lütfen üye numarasını giriniz") : QStringLiteral("Lütfen kitap barkodu giriniz"),
             m_txtBarkod);
        return;
    }
    if (sinifSekmesi && m_cmbSinif->currentText().isEmpty()) {
        uyar(QStringLiteral("Lütfen sınıf seçiniz"), m_cmbSinif);
        return;
    }
    try {
        // idno is an in/out value. With 0 it is resolved from the text here, and a non-zero value
        // skips the lookup.
        if (idno == 0) {
            if (sinifSekmesi) {
                // The class tab marks the whole class through uyeSinifi. idno stays 0, so no
                // single mark follows.
                silinecek::uyeSinifi(m_cmbSinif->currentText().trimmed());
            } else {
                const QList<qint32> idler = numaraIdleri(eklenecek);
                // Several matches stop here with a warning, and the typed text stays in the box.
                if (idler.size() > 1) {
                    uyar(m_ayar.uyeler ? QStringLiteral("Birden fazla kayıt bulundu. Üye numaralarını kontrol ediniz "
                                                        "veya Üye Bul ekranından seçiniz")
                                       : QStringLiteral("Birden fazla kayıt bulundu. Barkod numaralarını kontrol ediniz "
                                                        "veya Kitap Bul ekranından seçiniz"),
                         nullptr);
                    return;
                }
                if (idler.isEmpty()) {
                    // No match shows the not-found strip. The box is still cleared and the list
                    // refreshed below.
                    m_lblUyari->hataac(m_ayar.uyariMetni);
                } else {
                    // The single match is written back into the caller's idno.
                    idno = idler.first();
                }
            }
        }
        if (idno != 0) {
            if (m_ayar.uyeler)
                silinecek::uyeEkle(idno);
            else
                silinecek::kitapEkle(idno);
        }
    } catch (const db::DbError&) {
        // A database failure shows the code with suffix 002 and returns, keeping the text and
        // skipping the refresh.
        core::hataGoster(m_ayar.hataKodu + QStringLiteral("002"));
        return;
    }
    m_txtBarkod->clear();
    if (m_txtBarkod->isVisible() && m_txtBarkod->isEnabled()) m_txtBarkod->setFocus();
    yenile();
}

void TopluSilPenceresi::SepetYukle() {
    try {
        // The live basket rows are marked: 2 with an open loan, otherwise 1.
        if (m_ayar.uyeler)
            silinecek::uyeSepeti();
        else
            silinecek::kitapSepeti();
    } catch (const db::DbError&) {
        core::hataGoster(m_ayar.hataKodu + QStringLiteral("003"));
    }
    // The list is refreshed even after an error, so it always shows the marks as stored.
    yenile();
}

void TopluSilPenceresi::btnCikar_Click() {
    const QModelIndex gecerli = m_grid->currentIndex();
    // Nothing happens on an empty list.
    if (m_adoListe.model()->rowCount() == 0) return;
    // With no current row, the first row is removed.
    const int satir = gecerli.isValid() ? gecerli.row() : 0;
    // Column 0 is the hidden id column of the list statement.
    const qint32 id = m_adoListe.model()->index(satir, 0).data().toInt();
    try {
        // Removal sets the row's mark to 0, which takes it out of the list statement.
        silinecek::kaldir(m_ayar.tablo, id);
    } catch (const db::DbError&) {
        core::hataGoster(m_ayar.hataKodu + QStringLiteral("004"));
    }
    yenile();
}

void TopluSilPenceresi::sil() {
    const Ui::InputResult cevap = Ui::input(
        QStringLiteral("Şifre Doğrulama"),
        QStringLiteral("Silme işlemi için şifrenizi doğrulamanız gerekmektedir.\r\nLütfen şifrenizi giriniz:"),
        QString(), true);
    // The typed password is trimmed and then checked. A cancelled dialog counts as wrong.
    bool dogru = cevap.ok && core::sifreDogrula(cevap.text.trimmed());
    if (dogru && m_ayar.uyeler) {
        // The member delete also wants the user's row to be live.
        try {
            db::Connection cn;
            cn.open(core::baglantiCumlesi());
            db::Recordset rs;
            rs.open(QStringLiteral("select silindi from tbuser where id=?"), cn, db::CursorType::ForwardOnly,
                    db::LockType::ReadOnly, {core::kullaniciId});
            // The user's row must exist with silindi false. A missing row or a database error
            // counts as a failed check.
            dogru = !rs.eof() && !rs.value(0).toBool();
        } catch (const db::DbError&) {
            dogru = false;
        }
    }
    if (!dogru) {
        uyar(QStringLiteral("Hatalı şifre. Lütfen program giriş yaptığınız şifreyi giriniz"), nullptr);
        return;
    }
    // The confirmation comes only after the password, and No changes nothing.
    if (Ui::message(core::programBasligi(), m_ayar.soru, Ui::Yes | Ui::No, Ui::Icon::Question) != Ui::Yes) return;
    try {
        // The deletes are recorded under the user's display name and today's date from the
        // platform clock.
        if (m_ayar.uyeler)
            uyeleriSil(core::kullaniciGorunen, platform::Clock::today());
        else
            kitaplariSil(core::kullaniciGorunen, platform::Clock::today());
    } catch (const db::DbError&) {
        // A failure shows code 001. The refresh below still runs, so the list shows what is
        // actually stored.
        core::hataGoster(m_ayar.hataKodu + QStringLiteral("001"));
    }
    yenile();
}

void TopluSilPenceresi::bar_ButtonClick(const QString& anahtar) {
    if (anahtar == QLatin1String("sil")) {
        sil();
    } else if (anahtar == QLatin1String("ltemizle")) {
        try {
            // Clearing resets every live mark in the table to 0, then refreshes.
            silinecek::temizle(m_ayar.tablo);
        } catch (const db::DbError&) {
            core::hataGoster(m_ayar.hataKodu + QStringLiteral("005"));
        }
        yenile();
    } else if (anahtar == QLatin1String("sepet")) {
        // The finder opens in basket mode: kind 2 and mode 7 for members, kind 1 and mode 5 for
        // books. The basket is marked only when it was sent.
        if (TopluListePenceresi::araAc(m_ayar.uyeler ? 2 : 1, m_ayar.uyeler ? 7 : 5)) SepetYukle();
    } else if (anahtar == QLatin1String("kapat")) {
        reject();
    } else if (anahtar == QLatin1String("yardim")) {
        core::yardimAc(objectName());
    }
}

void TopluSilPenceresi::cmdBarBul_ButtonClick(const QString& anahtar) {
    if (anahtar == QLatin1String("uye")) {
        // The finder opens in find mode: mode 12 for members and 7 for books. Its answer is not
        // used here.
        TopluListePenceresi::araAc(m_ayar.uyeler ? 2 : 1, m_ayar.uyeler ? 12 : 7);
    } else if (anahtar == QLatin1String("liste")) {
        // The text is trimmed before adding, and the search starts with id 0.
        QString metin = m_txtBarkod->text().trimmed();
        qint32 id = 0;
        listeyeekle(metin, id);
        if (m_txtBarkod->isVisible() && m_txtBarkod->isEnabled()) m_txtBarkod->setFocus();
    }
}

bool TopluSilPenceresi::eventFilter(QObject* nesne, QEvent* olay) {
    if (platform::acilirPencereninTusu(nesne, olay)) return false;
    if (olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        // Only unmodified keys are handled here. Others go to the base class.
        if (!(tus->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            switch (tus->key()) {
            case Qt::Key_F1:
                core::yardimAc(objectName());
                return true;
            case Qt::Key_F2:
                bar_ButtonClick(QStringLiteral("sil"));
                return true;
            case Qt::Key_F3:
                cmdBarBul_ButtonClick(QStringLiteral("uye"));
                return true;
            case Qt::Key_F5:
                cmdBarBul_ButtonClick(QStringLiteral("liste"));
                return true;
            case Qt::Key_F8:
                bar_ButtonClick(QStringLiteral("sepet"));
                return true;
            case Qt::Key_F9:
                bar_ButtonClick(QStringLiteral("ltemizle"));
                return true;
            case Qt::Key_Delete:
                // Delete removes a row only when the grid or its viewport has focus. Elsewhere it
                // keeps its normal editing role.
                if (nesne == m_grid || nesne == m_grid->viewport()) {
                    btnCikar_Click();
                    return true;
                }
                break;
            case Qt::Key_Escape:
                reject();
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Enter adds only from the barcode box, passing its text untrimmed.
                if (nesne == m_txtBarkod) {
                    QString metin = m_txtBarkod->text();
                    qint32 id = 0;
                    listeyeekle(metin, id);
                    return true;
                }
                break;
            default:
                break;
            }
        }
    }
    return core::KayitPenceresi::eventFilter(nesne, olay);
}

} // namespace toplu

namespace {

toplu::TopluSilPenceresi::Ayar kitapAyari() {
    toplu::TopluSilPenceresi::Ayar a;
    a.ad = QStringLiteral("frmTopluKitapSil");
    a.baslik = QStringLiteral("Toplu Kitap Silme");
    a.tablo = QStringLiteral("kitap");
    // The mark text shows "Silinecek" for 1 and the cannot-delete note otherwise. Because
    // silinecek<>0 is not true for Null, unmarked Null rows never appear.
    a.listeCumlesi = QStringLiteral(
        "select id,barkod,adi,yazari,yayinevi,adet,(iif(silinecek=1,'Silinecek','Kitap Ödünç Verilmiş, "
        "Silinemez')) as sildurum ,true as kaldir  from kitap where silindi =false and silinecek<>0");
    a.bolum = QStringLiteral("KitapSilGridWith");
    a.gridBasligi = QStringLiteral("Silinecek Kitaplar Listesi");
    a.silBasligi = QStringLiteral("Kitapları Sil[F2]");
    a.soru = QStringLiteral("Listede seçilen kitapların tümü silinecek. Devam Etmek İstiyormusunuz?");
    a.uyariMetni = QStringLiteral("Girdiğiniz barkod numarasına uygun kayıt bulunamadı");
    a.hataKodu = QStringLiteral("TopluKitapSil");
    // Widths are in twips and pair in order with the visible columns barkod through sildurum.
    a.sutunlar = {{u"Barkod", 1500}, {u"Kitap Adı", 4000}, {u"Yazarı", 1500},
                  {u"Yayınevi", 1500}, {u"Adet", 1000},     {u"Bilgi", 2250}};
    return a;
}

toplu::TopluSilPenceresi::Ayar uyeAyari() {
    toplu::TopluSilPenceresi::Ayar a;
    a.uyeler = true;
    a.ad = QStringLiteral("frmTopluUyeSil");
    a.baslik = QStringLiteral("Toplu Üye Silme");
    a.tablo = QStringLiteral("uye");
    // Nine columns: grid() hides id and kaldir, leaving seven to match the seven entries of
    // sutunlar.
    a.listeCumlesi = QStringLiteral(
        "select id,numara,ad,soyadi,iif(uye.bayan,'Bayan','Erkek') as cinsiyet,sinif,(iif(arsiv,'Arşivde','Aktif'))as "
        "arsivdurum, (iif(silinecek=1,'Silinecek','Üyede ödünç Kitap Mevcut Silinemez')) as sildurum ,true as "
        "kaldir from uye where silindi =false and silinecek<>0");
    a.bolum = QStringLiteral("UyeSilGridWith");
    a.gridBasligi = QStringLiteral("Silinecek Üyeler Listesi");
    a.silBasligi = QStringLiteral("Üyeleri Sil[F2]");
    a.soru = QStringLiteral("Listede seçilen üyelerin tümü silinecek. Devam Etmek İstiyormusunuz?");
    a.uyariMetni = QStringLiteral("Girdiğiniz üye numarasına uygun kayıt bulunamadı");
    a.hataKodu = QStringLiteral("TopluUyeSil");
    a.sutunlar = {{u"Numarası", 1000}, {u"Üye Adı", 1800},      {u"Soyadı", 1400}, {u"Cinsiyet", 1000},
                  {u"Sınfı", 1000},    {u"Arşiv Durumu", 1050}, {u"Bilgi", 2800}};
    return a;
}

} // namespace

// Each concrete window is the shared delete window built from its own Ayar.
frmTopluKitapSil::frmTopluKitapSil(QWidget* parent) : toplu::TopluSilPenceresi(parent, kitapAyari()) {}

frmTopluUyeSil::frmTopluUyeSil(QWidget* parent) : toplu::TopluSilPenceresi(parent, uyeAyari()) {}
