// The book lists grid: columns, captions and saved widths of each list type, the count line, the header sort, the
// basket toggle and opening a row's title.
#include "lists/frmkitaplst.h"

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
#include "platform/ui/ui.h"
#include "widgets/framebar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>

namespace {

// Converts twips to pixels at 15 twips per pixel, rounded to the nearest pixel. For example, 1500
// gives (1500+7)/15 = 100, and 700 gives 707/15 = 47.
constexpr int twip(int t) {
    return (t + 7) / 15;
}

// One column of a list type's layout: its caption and its default width in twips (0: none given).
struct Sutun {
    // The caption, as UTF-16 text.
    const char16_t* baslik;
    // The default width in twips. With 0 the column keeps its current width unless a saved width
    // exists.
    int genislik;
};

// Columns 1 on of each list type (column 0 is the hidden id); the basket column is laid out apart.
const std::vector<Sutun>& sutunlar(int tip) {
    // Indexed by list type. Entry k describes grid column k+1, so type 2 lays out eleven columns
    // and type 3 seven.
    static const std::vector<std::vector<Sutun>> tablo{
        // 0 Tüm Kitaplar
        {{u"Barkod", 1500}, {u"Kitap Adı", 4000}, {u"Yazarı", 2000}, {u"D. No", 2000}, {u"Yayın Evi", 1400},
         {u"Dolap", 1000}, {u"Türü", 500}, {u"Basım", 500}, {u"Adet", 2650}, {u"Sayfa Sayısı", 500}},
        // 1 Geciken Kitaplar
        {{u"Barkod", 1500}, {u"Kitap Adı", 4000}, {u"Dolap", 2000}, {u"Veriliş Tarihi", 1300},
         {u"Geleceği Tarih", 800}, {u"Gecikme(Gün)", 800}, {u"Sıra No", 750}, {u"Sınıfı", 800}, {u"Üye No", 2650},
         {u"Ödünç Alan Üye", 500}},
        // 2 Okunmuş Kitaplar
        {{u"Barkod", 1500}, {u"Kitap Adı", 4000}, {u"Türü", 2000}, {u"Yazarı", 2000}, {u"Sayfa", 800},
         {u"Veriliş Tarihi", 800}, {u"Geldiği Tarih", 800}, {u"Sıra No", 850}, {u"Sınıfı", 2650}, {u"Üye No", 500},
         {u"Ödünç Alan Üye", 650}},
        // 3 En Fazla Okunan
        {{u"Barkod", 1500}, {u"Kitap Adı", 4000}, {u"Yazarı", 2000}, {u"Yayın Evi", 2000}, {u"Dolap", 1400},
         {u"Türü", 1000}, {u"Okunma", 750}},
        // 4 İade edilmemiş
        {{u"Barkod", 1500}, {u"Kitap Adı", 4000}, {u"Yazarı", 2000}, {u"Veriliş Tarihi", 1300},
         {u"Geleceği Tarih", 800}, {u"Gecikme", 800}, {u"SıraNo", 1000}, {u"Sınıfı", 800}, {u"Numarası", 2650},
         {u"Ödünç Alan Üye", 500}},
        // 5 Kayıp
        {{u"Barkod", 1500}, {u"Sıra No", 850}, {u"Kitap Adı", 3700}, {u"Yazarı", 2000}, {u"Türü", 1000},
         {u"Bulunduğu Dolap", 1400}, {u"Yayın Evi", 1000}},
        // 6 Yıpranmış
        {{u"Barkod", 1500}, {u"Sıra No", 850}, {u"Kitap Adı", 3700}, {u"Yazarı", 2000}, {u"Türü", 1000},
         {u"Bulunduğu Dolap", 1400}, {u"Yayın Evi", 500}},
        // 7 Silinen
        {{u"Barkod", 1500}, {u"Kitap Adı", 4000}, {u"Yazarı", 2000}, {u"Yayın Evi", 2000},
         {u"Bulunduğu Dolap", 1400}, {u"Türü", 1000}, {u"Basım", 500}, {u"Adet", 500}},
        // 8 ISBN
        {{u"ISBN", 1500}, {u"Kitap Adı", 4000}, {u"Yazarı", 2000}, {u"Yayın Evi", 2000}, {u"Bulunduğu Dolap", 1400},
         {u"Türü", 1000}, {u"Basım", 0}, {u"Adet", 500}},
        // 9 Kayıt Tarihleri
        {{u"Barkod", 1500}, {u"Kitap Adı", 4000}, {u"Yazarı", 2000}, {u"D. No", 2000}, {u"Yayın Evi", 0},
         {u"Dolap", 0}, {u"Türü", 0}, {u"Kayıt Tarihi", 0}, {u"Adet", 2650}},
    };
    // A list type outside 0 to 9 gets no layout, so every column keeps its field name as caption
    // and no default width is set.
    static const std::vector<Sutun> bos;
    return tip >= 0 && tip < int(tablo.size()) ? tablo[size_t(tip)] : bos;
}

} // namespace

// Maps a grid column to its model field and returns the recordset's field name. Returns an empty
// string when the column has no field or the recordset is closed.
QString frmKitapLst::alanAdi(int kolon) const {
    const auto* model = m_adoAra.model();
    const int alan = model->fieldIndexOfColumn(kolon);
    const auto rs = model->recordset();
    if (alan < 0 || !rs || !rs->isOpen()) return QString();
    return rs->field(alan).name;
}

// The basket mark column, found by field name with case ignored.
bool frmKitapLst::isaretliKolon(int kolon) const {
    return alanAdi(kolon).compare(QLatin1String("isaretli"), Qt::CaseInsensitive) == 0;
}

// The saved width is keyed by the column's current caption, so captions must be set before widths
// are read. Columns with equal captions share one saved width.
qint32 frmKitapLst::genislikoku(int kolon, qint32 varsayilan) const {
    return core::genislikOku(genislikBolumu, m_adoAra.model()->headerData(kolon, Qt::Horizontal).toString(),
                             varsayilan);
}

void frmKitapLst::gridDuzenle() {
    // A negative list type is laid out as type 0.
    const int tip = qMax(0, listeTipi());
    auto* model = m_adoAra.model();
    const auto rs = model->recordset();
    const int kolonSayisi = model->columnCount();
    m_yerlesiyor = true;
    // Delegates and hidden flags from the previous type's layout are cleared, so a column that was
    // hidden or drew the basket button before starts plain.
    for (int c = 0; c < kolonSayisi; ++c) {
        m_gridListe->setItemDelegateForColumn(c, nullptr);
        m_gridListe->setColumnHidden(c, false);
    }
    // Captions first: the widths are read under them.
    const auto& tablo = sutunlar(tip);
    for (int c = 0; c < kolonSayisi; ++c) {
        const QString alan = alanAdi(c);
        // Column 0 holds the id. It is hidden and keeps its field name as caption.
        if (c == 0) {
            m_gridListe->setColumnHidden(0, true);
            model->setHeader(alan, alan);
        } else if (c - 1 < int(tablo.size())) {
            model->setHeader(alan, QString::fromUtf16(tablo[size_t(c - 1)].baslik));
        } else {
            model->setHeader(alan, alan);
        }
    }
    // Only columns listed in the table get a width. A zero default with no saved width leaves the
    // width untouched.
    for (int c = 1; c < kolonSayisi && c - 1 < int(tablo.size()); ++c) {
        const int varsayilan = tablo[size_t(c - 1)].genislik;
        const qint32 genislik = genislikoku(c, varsayilan);
        if (genislik > 0) m_gridListe->setColumnWidth(c, twip(genislik));
    }
    // In basket lists the last field is the basket mark. It gets the caption "Sepet", a button
    // delegate that runs the toolbar's "sepet" command, and a default of 700 twips (47 pixels).
    const int son = kolonSayisi - 1;
    if (son > 0 && listeler::sepetliListe(tip)) {
        model->setHeader(alanAdi(son), QStringLiteral("Sepet"));
        auto* delege = new listeler::SepetDelegesi(m_gridListe);
        connect(delege, &listeler::SepetDelegesi::dugmeBasildi, this, [this] { toolform_ButtonClick(QStringLiteral("sepet")); });
        QAbstractItemDelegate* eski = m_gridListe->itemDelegateForColumn(son);
        m_gridListe->setItemDelegateForColumn(son, delege);
        if (eski) eski->deleteLater();
        m_gridListe->setColumnWidth(son, twip(genislikoku(son, 700)));
    }
    // The read and deleted lists keep their last field off screen.
    if (son > 0 && (tip == listeler::OkunmusKitaplar || tip == listeler::SilinenKitaplar))
        m_gridListe->setColumnHidden(son, true);
    // Fitting runs while m_yerlesiyor is still set, before the grid is repainted with the final
    // widths.
    core::kolonlariSigdir(m_gridListe, genislikBolumu);
    m_yerlesiyor = false;
    m_gridListe->viewport()->update();
    // The caption is also stored in the grid property "Caption", which ExcelYaz uses as the sheet
    // title.
    const QString baslik = listeler::gridBasligi(tip);
    m_gridListe->setProperty("Caption", baslik);
    m_gridBasligi->setText(baslik);
    // With no open recordset the count line reads 0.
    const int sayi = rs && rs->isOpen() ? rs->recordCount() : 0;
    m_lblBilgi->setText(QStringLiteral("Toplam ") + QString::number(sayi) + QStringLiteral(" adet kayıt listelendi"));
}

void frmKitapLst::gridListe_HeadClick(int kolon) {
    // The hidden id column and the basket column never select a sort field.
    if (m_frameBar->calisiyor() || kolon <= 0 || isaretliKolon(kolon)) return;
    const QString alan = alanAdi(kolon);
    // The field entry passed is one less than the grid column.
    cmbAlanSec(kolon - 1);
    const QString hafiza = QString::number(kolon);
    // A first click on a column only selects its field and remembers the column in the grid's
    // "Tag". A second click on the same column, for example column 3 then column 3 again, flips
    // the sort direction.
    if (m_gridListe->property("Tag").toString() != hafiza) {
        m_gridListe->setProperty("Tag", hafiza);
        return;
    }
    m_gridListe->setProperty("Tag", hafiza);
    const bool artan = m_optOlcut[1]->isChecked();
    (artan ? m_optOlcut[0] : m_optOlcut[1])->setChecked(true);
    optOlcut_Click();
    // Sorting by the class field also ticks the class selection box.
    if (alan.compare(QLatin1String("sinif"), Qt::CaseInsensitive) == 0) m_chkSinifSec->setChecked(true);
}

int frmKitapLst::gecerliSatir() const {
    return listeler::gecerliSatir(m_adoAra, m_gridListe);
}

void frmKitapLst::satiraGit(int satir) {
    listeler::satiraGit(m_adoAra, m_gridListe, satir);
}

// Reads the current row's id and asks the title table for its deleted flag through the shared
// recordset 1. With no current row, or a DbError while reading, the result is false.
bool frmKitapLst::kayitsilindi() {
    const auto rs = m_adoAra.recordsetPtr();
    const int satir = gecerliSatir();
    if (!rs || satir < 0) return false;
    const QVariant id = rs->valueAt(satir, rs->fieldIndex(QStringLiteral("id")));
    core::sqlAc(QStringLiteral("select silindi from kitap where id=?"), false, {id});
    bool silindi = false;
    try {
        db::Recordset& s = core::ortakRs1();
        if (s.isOpen() && !s.eof()) silindi = s.value(0).toBool();
    } catch (const db::DbError&) {
    }
    // Connection 1 is closed whether or not the read succeeded.
    core::baglantiKapat(1);
    return silindi;
}

void frmKitapLst::sepetDegistir() {
    const auto rs = m_adoAra.recordsetPtr();
    const int satir = gecerliSatir();
    // Nothing changes without a current row, in a list without a basket, or when the row lacks the
    // mark or id field.
    if (!rs || satir < 0 || !listeler::sepetliListe(listeTipi())) return;
    const int isaretAlani = rs->fieldIndex(QStringLiteral("isaretli"));
    const int idAlani = rs->fieldIndex(QStringLiteral("id"));
    if (isaretAlani < 0 || idAlani < 0) return;
    const bool yeni = !rs->valueAt(satir, isaretAlani).toBool();
    if (listeTipi() == listeler::TumKitaplar) {
        // The mark changes in the row itself and is saved at once; a failed write keeps the stored mark.
        try {
            // The recordset's absolute position is 1-based, so grid row 0 is position 1.
            rs->setAbsolutePosition(satir + 1);
            rs->setValue(QStringLiteral("isaretli"), yeni);
            rs->update();
        } catch (const db::DbError&) {
            if (rs->isOpen()) rs->cancelUpdate();
            core::hataGoster(QStringLiteral("KitapList03"));
        }
        // Signals the whole row as changed so the basket delegate redraws the new mark.
        const QModelIndex sol = m_adoAra.model()->index(satir, 0);
        const QModelIndex sag = m_adoAra.model()->index(satir, m_adoAra.model()->columnCount() - 1);
        Q_EMIT m_adoAra.model()->dataChanged(sol, sag);
        m_gridListe->viewport()->update();
        return;
    }
    // In the other basket lists the mark is stored by title id and the list is run again. The same
    // title is then looked up by id, and bulunan stays -1 when it no longer appears.
    const QVariant id = rs->valueAt(satir, idAlani);
    core::isaretDegistir(true, id.toInt(), yeni);
    btnGoster_Click();
    const auto yeniRs = m_adoAra.recordsetPtr();
    int bulunan = -1;
    if (yeniRs && yeniRs->isOpen()) {
        const int yeniId = yeniRs->fieldIndex(QStringLiteral("id"));
        for (int r = 0; r < yeniRs->recordCount() && yeniId >= 0; ++r)
            if (yeniRs->valueAt(r, yeniId) == id) {
                bulunan = r;
                break;
            }
    }
    satiraGit(bulunan);
}

void frmKitapLst::gridListe_DblClick() {
    if (m_frameBar->calisiyor()) return;
    // Editing needs permission 0 or the administrator role.
    if (!core::kullaniciYetki[0] && !core::yoneticiMi) return;
    const auto rs = m_adoAra.recordsetPtr();
    const int satir = gecerliSatir();
    if (!rs || satir < 0) return;
    // A title deleted since the list was loaded is refused before the card opens.
    if (kayitsilindi()) {
        platform::Ui::message(QStringLiteral("Hata"),
                              QStringLiteral("Düzenlemeye çalıştığınız kayıt daha önce silinmiş. Düzenleme yapamazsınız."),
                              platform::Ui::Ok, platform::Ui::Icon::Critical);
        return;
    }
    QWidget* kayit = core::Pencereler::pencere(QStringLiteral("frmKitapKayit"));
    if (!kayit) return;
    const qint32 id = rs->valueAt(satir, rs->fieldIndex(QStringLiteral("id"))).toInt();
    kayit->setProperty("frmTip", QStringLiteral("KitapListesi"));
    kayit->setProperty("kayitDuzenle", true);
    // A window implementing KayitAlici is given the id and loads it at once. Any other window only
    // receives the id in the property "kno".
    if (auto* alici = dynamic_cast<core::KayitAlici*>(kayit)) {
        alici->knoYaz(id);
        alici->kayityukle();
    } else {
        kayit->setProperty("kno", id);
    }
    // A dialog runs modally, so the relist that follows shows its edits. A non-dialog window is
    // relisted immediately.
    if (auto* pencere = qobject_cast<QDialog*>(kayit)) pencere->exec();
    btnGoster_Click();
}
