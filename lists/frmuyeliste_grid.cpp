// The member lists grid: columns, captions and saved widths of each kind, the books grid of the readers' list, the
// header sort, the basket toggle and opening a row's member.
#include "lists/frmuyeliste.h"

#include "core/ayarlar.h"
#include "core/gridgenislik.h"
#include "core/kayitalici.h"
#include "core/kolonsigdirma.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "core/veritabani.h"
#include "lists/listesatirlari.h"
#include "lists/sepetdelegesi.h"
#include "platform/db/dberror.h"
#include "widgets/framebar.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>

namespace {

// Converts twips to pixels at 15 twips a pixel, rounded to the nearest: 1500 gives (1500+7)/15 =
// 100 and 1000 gives 1007/15 = 67.
constexpr int twip(int t) {
    return (t + 7) / 15;
}

// One column's caption and its default width in twips. The width is passed to genislikoku as the
// fallback and only then converted by twip.
struct Sutun {
    const char16_t* baslik;
    int genislik;
};

// Columns 1 to 9 of every kind; column 5 reads "Grubu" when the library counts groups.
const Sutun kUyeSutunlari[9] = {{u"Numarası", 1500}, {u"Üye Adı", 1800}, {u"Soyadı", 1400},
                                {u"Cinsiyet", 1000}, {u"Sınıfı", 1000},  {u"Üyelik Bitiş", 1050},
                                {u"VIP Üye", 800},   {u"Durum", 650},    {u"Bloke", 650}};

// Captions and twip widths of the books grid's columns 1 to 7, found at column minus one. Column 0
// of that grid is hidden and has no entry here.
const Sutun kKitapSutunlari[7] = {{u"Barkod", 1800},    {u"Kitap Adı", 3800},       {u"Kitap Türü", 2000},
                                  {u"Yazarı", 2000},    {u"Yayın Evi", 2000},       {u"Bulunduğu Dolap", 2000},
                                  {u"Adet", 500}};

} // namespace

// Maps a view column to its recordset field through the model and returns the field's name. It
// returns an empty string when the column has no field or no open recordset. setHeader uses this
// name as the key of a column's caption.
QString frmUyeliste::alanAdi(int kolon) const {
    const auto* model = m_adoAra.model();
    const int alan = model->fieldIndexOfColumn(kolon);
    const auto rs = model->recordset();
    if (alan < 0 || !rs || !rs->isOpen()) return QString();
    return rs->field(alan).name;
}

// Collects the columns not hidden in gridListe, in model order. gridListe_HeadClick matches a
// column's place in this list to the entries of cmbAlan.
QVector<int> frmUyeliste::gorunenKolonlar() const {
    QVector<int> kolonlar;
    for (int c = 0; c < m_adoAra.model()->columnCount(); ++c)
        if (!m_gridListe->isColumnHidden(c)) kolonlar << c;
    return kolonlar;
}

// Looks up the saved width under section UyeGridWith, keyed by the column's current header
// caption. The caption must therefore be set before the width is read. The default and the result
// are in twips.
qint32 frmUyeliste::genislikoku(int kolon, qint32 varsayilan) const {
    return core::genislikOku(genislikBolumu, m_adoAra.model()->headerData(kolon, Qt::Horizontal).toString(), varsayilan);
}

// First puts every column back to no delegate, shown, and captioned with its field name, so
// nothing from the previous kind's layout remains. m_yerlesiyor stays true from that reset until
// the widths are fitted.
void frmUyeliste::gridDuzenle() {
    // A kind of -1, when no list type is chosen, is laid out as kind 0.
    const int tur = qMax(0, listeTuru());
    auto* model = m_adoAra.model();
    const int kolonSayisi = model->columnCount();
    m_yerlesiyor = true;
    for (int c = 0; c < kolonSayisi; ++c) {
        m_gridListe->setItemDelegateForColumn(c, nullptr);
        m_gridListe->setColumnHidden(c, false);
        model->setHeader(alanAdi(c), alanAdi(c));
    }
    // The caption is set before the width is read because genislikoku keys the saved width on the
    // caption. Columns past the recordset's last column are skipped, so a kind with fewer fields
    // never touches a missing column.
    auto ayarla = [&](int c, const QString& baslik, int varsayilan) {
        if (c >= kolonSayisi) return; // a column the kind's rows lack
        model->setHeader(alanAdi(c), baslik);
        m_gridListe->setColumnHidden(c, false);
        m_gridListe->setColumnWidth(c, twip(genislikoku(c, varsayilan)));
    };
    auto gizle = [&](int c) {
        if (c < kolonSayisi) m_gridListe->setColumnHidden(c, true);
    };
    // Column 0 holds the row's key, which uyeKitapYukle reads by position, so it is never shown.
    gizle(0);
    for (int c = 1; c <= 9; ++c) {
        QString baslik = QString::fromUtf16(kUyeSutunlari[c - 1].baslik);
        if (c == 5 && !core::Ayarlar::chkSinif()) baslik = QStringLiteral("Grubu");
        ayarla(c, baslik, kUyeSutunlari[c - 1].genislik);
    }
    // Columns 10 and 11 start hidden; only the kinds below that use them show them again.
    gizle(10);
    gizle(11);
    switch (tur) {
    case listeler::EnFazlaOkuyanlar:
        ayarla(10, QStringLiteral("Kitap Say."), 900);
        ayarla(11, QStringLiteral("Tpl Sayfa"), 1000);
        gizle(12);
        break;
    case listeler::BorcluUyeler:
        ayarla(10, QStringLiteral("Borcu"), 1000);
        break;
    // The contact list hides columns 6 to 9 and keeps the hidden column 10. Its contact fields sit
    // in columns 11 to 13, and column 14 is hidden.
    case listeler::UyeIletisim:
        for (int c = 6; c <= 9; ++c)
            gizle(c);
        ayarla(11, QStringLiteral("Telefon"), 650);
        ayarla(12, QStringLiteral("E-Posta"), 650);
        ayarla(13, QStringLiteral("Adres"), 1000);
        gizle(14);
        break;
    default:
        break;
    }
    // The last column becomes the basket column only for kinds where sepetvar accepts the kind
    // plus one. It needs at least two columns, because the guard son > 0 keeps column 0, the key,
    // from being taken.
    const int son = kolonSayisi - 1;
    if (son > 0 && listeler::sepetvar(tur + 1)) {
        model->setHeader(alanAdi(son), QStringLiteral("Sepet"));
        m_gridListe->setColumnHidden(son, false);
        // The delegate is parented to the grid. Its button runs the same "sepet" toolbar command
        // as F6, so the busy check in toolform_ButtonClick applies to it as well.
        auto* delege = new listeler::SepetDelegesi(m_gridListe);
        connect(delege, &listeler::SepetDelegesi::dugmeBasildi, this, [this] { toolform_ButtonClick(QStringLiteral("sepet")); });
        QAbstractItemDelegate* eski = m_gridListe->itemDelegateForColumn(son);
        m_gridListe->setItemDelegateForColumn(son, delege);
        if (eski) eski->deleteLater();
        m_gridListe->setColumnWidth(son, twip(genislikoku(son, 700)));
    }
    // Fitting runs after every caption and width is set, with the same section as the saved
    // widths.
    core::kolonlariSigdir(m_gridListe, genislikBolumu);
    m_yerlesiyor = false;
    m_gridListe->viewport()->update();
    // The caption depends on the kind and the gender filter. It is kept both on the label and in
    // the grid's "Caption" property, which the print preview and the Excel title read.
    const QString baslik = listeler::uyeGridBasligi(tur, m_cmbCinsiyet->currentIndex(), -1);
    m_gridListe->setProperty("Caption", baslik);
    m_gridBasligi->setText(baslik);
}

// Hides column 0 and gives columns 1 to 7 fixed captions and widths. Any columns after 7 keep
// their field names. Unlike the member grid, no saved widths are read here.
void frmUyeliste::gridKitapDuzenle() {
    auto* model = m_adoKitap.model();
    const auto rs = model->recordset();
    for (int c = 0; c < model->columnCount(); ++c) {
        const int alan = model->fieldIndexOfColumn(c);
        const QString ad = rs && rs->isOpen() && alan >= 0 ? rs->field(alan).name : QString();
        if (c == 0) {
            m_gridKitap->setColumnHidden(0, true);
        } else if (c <= 7) {
            model->setHeader(ad, QString::fromUtf16(kKitapSutunlari[c - 1].baslik));
            m_gridKitap->setColumnWidth(c, twip(kKitapSutunlari[c - 1].genislik));
        }
    }
    core::kolonlariSigdir(m_gridKitap);
    m_gridKitap->viewport()->update();
    m_gridKitap->setProperty("Caption", QStringLiteral("Üyenin Elindeki Kitaplar"));
    m_kitapBasligi->setText(QStringLiteral("Üyenin Elindeki Kitaplar"));
}

// Loads the books of the current member, using the id in column 0 of the current row. The id must
// read as an integer after trimming: " 42 " passes, while an empty value returns early. In that
// case the books grid keeps what it shows.
void frmUyeliste::uyeKitapYukle() {
    const auto rs = m_adoAra.recordsetPtr();
    const int satir = gecerliSatir();
    if (!rs || satir < 0) return;
    const QVariant id = rs->valueAt(satir, 0);
    bool sayi = false;
    id.toString().trimmed().toLongLong(&sayi);
    if (!sayi) return; // the books grid keeps what it shows
    // If the member's query fails, an empty query bound to a null id keeps the grid's columns. If
    // that also fails, the model drops its recordset. In every case the grid is laid out
    // afterwards.
    try {
        const listeler::Sorgu s = listeler::uyeKitapSorgusu(id);
        core::adoBaglan(m_adoKitap, s.sql, s.parametreler);
    } catch (const db::DbError&) {
        // An empty book list with the same columns.
        try {
            core::adoBaglan(m_adoKitap, listeler::uyeKitapSorgusu(QVariant()).sql);
        } catch (const db::DbError&) {
            m_adoKitap.model()->setRecordset(nullptr);
        }
    }
    gridKitapDuzenle();
}

// Clicks are ignored while the progress frame runs and on column 0. A click picks the matching
// sort entry and relists when listing is allowed.
void frmUyeliste::gridListe_HeadClick(int kolon) {
    if (m_frameBar->calisiyor() || kolon <= 0) return;
    // The sort entries are the visible columns in order: the clicked column's place among them.
    const int sira = gorunenKolonlar().indexOf(kolon);
    if (sira < 0 || sira >= m_cmbAlan->count()) return;
    m_cmbAlan->setCurrentIndex(sira);
    if (listeIzni) btnGoster_Click();
    // The grid's "Tag" holds the last clicked column. A first click on column 3 only stores "3". A
    // second click on column 3 in a row swaps which of the two optOlcut options is checked and
    // re-sorts through optOlcut_Click.
    const QString hafiza = QString::number(kolon);
    if (m_gridListe->property("Tag").toString() != hafiza) {
        m_gridListe->setProperty("Tag", hafiza);
        return;
    }
    m_gridListe->setProperty("Tag", hafiza);
    const bool artan = m_optOlcut[1]->isChecked();
    (artan ? m_optOlcut[0] : m_optOlcut[1])->setChecked(true);
    optOlcut_Click();
}

// These three wrappers pass this window's recordset and grid to the shared row helpers in
// listesatirlari.
int frmUyeliste::gecerliSatir() const {
    return listeler::gecerliSatir(m_adoAra, m_gridListe);
}

void frmUyeliste::satiraGit(int satir) {
    listeler::satiraGit(m_adoAra, m_gridListe, satir);
}

int frmUyeliste::satirBul(const QVariant& id) const {
    return listeler::satirBul(m_adoAra, id);
}

// Toggles the current row's "isaretli" field. Kinds whose rows lack that field are left untouched.
void frmUyeliste::sepetDegistir() {
    const auto rs = m_adoAra.recordsetPtr();
    const int satir = gecerliSatir();
    if (!rs || satir < 0) return;
    const int isaretAlani = rs->fieldIndex(QStringLiteral("isaretli"));
    if (isaretAlani < 0) return; // only the kinds with the basket column carry the mark
    const bool yeni = !rs->valueAt(satir, isaretAlani).toBool();
    // The mark changes in the row itself and is saved at once; a failed write keeps the stored mark.
    try {
        // The recordset position is 1-based, so row 0 is position 1.
        rs->setAbsolutePosition(satir + 1);
        rs->setValue(QStringLiteral("isaretli"), yeni);
        rs->update();
    } catch (const db::DbError&) {
        // A failed write cancels the pending edit before the error UyeListe02 is shown. The
        // repaint below then shows the mark as it is stored.
        if (rs->isOpen() && rs->editing()) rs->cancelUpdate();
        core::hataGoster(QStringLiteral("UyeListe02"));
    }
    auto* model = m_adoAra.model();
    // The whole row is reported changed so the basket delegate and every cell repaint with the new
    // mark.
    Q_EMIT model->dataChanged(model->index(satir, 0), model->index(satir, model->columnCount() - 1));
    m_gridListe->viewport()->update();
}

// Opens the double-clicked member in the member window in edit mode. This needs user right 1 or
// administrator rights; otherwise nothing happens.
void frmUyeliste::gridListe_DblClick() {
    if (m_frameBar->calisiyor()) return;
    const auto rs = m_adoAra.recordsetPtr();
    const int satir = gecerliSatir();
    if (!rs || satir < 0) return;
    if (!core::kullaniciYetki[1] && !core::yoneticiMi) return;
    QWidget* kayit = core::Pencereler::pencere(QStringLiteral("frmUye"));
    if (!kayit) return;
    const qint32 id = rs->valueAt(satir, rs->fieldIndex(QStringLiteral("id"))).toInt();
    kayit->setProperty("kayitDuzenle", true);
    // A window that can take a record number loads the member itself. Any other window only gets
    // the "kno" property.
    if (auto* alici = dynamic_cast<core::KayitAlici*>(kayit)) {
        alici->knoYaz(id);
        alici->kayityukle();
    } else {
        kayit->setProperty("kno", id);
    }
    // Only a dialog window runs modal. Either way the list is rebuilt afterwards so the member's
    // changes show in the grid.
    if (auto* pencere = qobject_cast<QDialog*>(kayit)) pencere->exec();
    btnGoster_Click();
}
