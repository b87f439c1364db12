/*
 * Shows a list of records as a table view over its own model, where each row holds one text per
 * column, a row data number and its place in the list. Two hashes map cell text to the rows
 * holding it, one over the key column and one over the trimmed text of column 0, and lookups
 * through them give the topmost matching row. Rows come from recordsets through each column's
 * value source. ekleVeyaCikar takes a row out when its keys are already listed and otherwise adds
 * the first record the search statement finds. Loads run one record per turn under the window's
 * frameBar, and keys and clicks on the list do nothing while a job runs.
 */
#include "widgets/islistesi.h"

#include "core/ayarlar.h"
#include "core/kolonsigdirma.h"
#include "core/metin.h"
#include "core/ortakislemler.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/db/recordsetmodel.h"
#include "platform/ui/ui.h"
#include "widgets/uyariseridi.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QThread>
#include <algorithm>

using platform::Ui;

namespace widgets {

// The text a tick cell holds when ticked; isaretliMi compares the cell to it exactly, so any other
// text counts as unticked.
const QString IsListesi::isaretli = QStringLiteral("R");
// Written by isaretYaz(false) and hepsiniIsaretle(false); nothing compares against it.
const QString IsListesi::isaretsiz = QStringLiteral("\u00A3");

// One data row: its cells in grid order, its row data and its place in the list (0-based).
struct IsListesi::Satir {
    // The model's ekle pads this to the column count, and grid empties the list before the columns
    // change, so indexing by any column position stays in range.
    QStringList hucreler;
    // Read and written only through satirVerisi and setSatirVerisi; it starts at 0.
    int veri = 0;
    // ekle, cikar, suz and takas keep this equal to the row's index in satirlar, so a hash entry
    // gives its current 1-based row as yer + 1 without a search.
    int yer = 0;
};

// The rows of the list; the view keeps the hashes over them.
class IsListesiModeli : public QAbstractTableModel {
public:
    // The list is the parent, so it owns the model; m_liste supplies the columns, the font and the
    // palette.
    explicit IsListesiModeli(IsListesi* liste) : QAbstractTableModel(liste), m_liste(liste) {}

    using Satir = IsListesi::Satir;
    // Each row lives behind a unique_ptr, so a Satir keeps its address while the vector grows,
    // erases or swaps; the hashes hold these raw pointers.
    std::vector<std::unique_ptr<Satir>> satirlar;

    int rowCount(const QModelIndex& ust = QModelIndex()) const override {
        return ust.isValid() ? 0 : static_cast<int>(satirlar.size());
    }
    int columnCount(const QModelIndex& ust = QModelIndex()) const override {
        return ust.isValid() ? 0 : static_cast<int>(m_liste->m_sutunlar.size());
    }
    QVariant data(const QModelIndex& i, int rol) const override {
        // Guards indexes past the rows or the columns, for example after the columns shrink before
        // a reset reaches the view.
        if (!i.isValid() || i.row() >= rowCount() || i.column() >= columnCount()) return {};
        const Satir& s = *satirlar[static_cast<size_t>(i.row())];
        switch (rol) {
        case Qt::DisplayRole:
            return i.column() < s.hucreler.size() ? s.hucreler.at(i.column()) : QString();
        case Qt::FontRole:
            // A delete column is drawn underlined and in the highlight colour; mousePressEvent
            // removes the row when one of its cells is pressed.
            if (m_liste->m_sutunlar.at(i.column()).tur == IsListesi::SutunTuru::Sil) {
                QFont f = m_liste->font();
                f.setUnderline(true);
                return f;
            }
            return {};
        case Qt::ForegroundRole:
            if (m_liste->m_sutunlar.at(i.column()).tur == IsListesi::SutunTuru::Sil)
                return m_liste->palette().brush(QPalette::Highlight);
            return {};
        case Qt::TextAlignmentRole:
            if (m_liste->m_sutunlar.at(i.column()).tur == IsListesi::SutunTuru::Isaret) return Qt::AlignCenter;
            return {};
        default:
            return {};
        }
    }
    QVariant headerData(int bolum, Qt::Orientation yon, int rol) const override {
        // Only horizontal display headers exist, taken from the column titles.
        if (yon != Qt::Horizontal || rol != Qt::DisplayRole || bolum < 0 || bolum >= columnCount()) return {};
        return m_liste->m_sutunlar.at(bolum).baslik;
    }

    // Frees every row, so the caller must clear the hashes first or with it, as bosalt does.
    void sifirla() {
        beginResetModel();
        satirlar.clear();
        endResetModel();
    }
    // Takes the cells by value, so padding them does not touch the caller's list; the new row's
    // place is the old count.
    Satir* ekle(QStringList hucreler) {
        const int n = rowCount();
        auto s = std::make_unique<Satir>();
        while (hucreler.size() < columnCount())
            hucreler << QString();
        s->hucreler = std::move(hucreler);
        s->yer = n;
        beginInsertRows(QModelIndex(), n, n);
        satirlar.push_back(std::move(s));
        endInsertRows();
        return satirlar.back().get();
    }
    // Renumbers yer for every row below the removed one; the caller takes the row out of the
    // hashes before this frees it.
    void cikar(int yer) {
        beginRemoveRows(QModelIndex(), yer, yer);
        satirlar.erase(satirlar.begin() + yer);
        for (size_t i = static_cast<size_t>(yer); i < satirlar.size(); ++i)
            satirlar[i]->yer = static_cast<int>(i);
        endRemoveRows();
    }
    // Keeps the rows whose keep(s) is true, in order, in one pass.
    void suz(const std::function<bool(const Satir&)>& kalsin) {
        // One reset instead of a removal per row. kalsin is called once per row, in order, and may
        // act on the row, as seciliCikar's hash removal does.
        beginResetModel();
        std::vector<std::unique_ptr<Satir>> kalan;
        kalan.reserve(satirlar.size());
        for (auto& s : satirlar)
            if (kalsin(*s)) {
                s->yer = static_cast<int>(kalan.size());
                kalan.push_back(std::move(s));
            }
        satirlar = std::move(kalan);
        endResetModel();
    }
    void degisti(int yer, int sutun) {
        const QModelIndex i = index(yer, sutun);
        Q_EMIT dataChanged(i, i);
    }
    // Marks the whole row changed, from its first column to its last.
    void satirDegisti(int yer) { Q_EMIT dataChanged(index(yer, 0), index(yer, columnCount() - 1)); }
    // Swaps only the pointers and fixes yer, so hash entries still point at the same rows and need
    // no update.
    void takas(int a, int b) {
        std::swap(satirlar[static_cast<size_t>(a)], satirlar[static_cast<size_t>(b)]);
        satirlar[static_cast<size_t>(a)]->yer = a;
        satirlar[static_cast<size_t>(b)]->yer = b;
        satirDegisti(a);
        satirDegisti(b);
    }
    // With no columns the range is 0 to 0 rather than 0 to -1.
    void basliklarDegisti() { Q_EMIT headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1)); }
    void sutunDegisti(int sutun) {
        // An empty model emits nothing, because index(0, sutun) would be invalid.
        if (rowCount() > 0) Q_EMIT dataChanged(index(0, sutun), index(rowCount() - 1, sutun));
    }
    // An empty reset makes the view read the new column count after m_sutunlar is replaced.
    void yapiDegisti() {
        beginResetModel();
        endResetModel();
    }

private:
    IsListesi* m_liste;
};

namespace {

using Dizin = QHash<QString, std::vector<IsListesi::Satir*>>;

// One text may map to several rows, so duplicates are kept side by side.
void dizineKoy(Dizin& dizin, const QString& anahtar, IsListesi::Satir* s) {
    dizin[anahtar].push_back(s);
}

// Removes only this row's pointer; the text's entry goes when no row is left, so ilkSatir then
// finds nothing.
void dizindenAl(Dizin& dizin, const QString& anahtar, IsListesi::Satir* s) {
    auto it = dizin.find(anahtar);
    if (it == dizin.end()) return;
    auto& v = it.value();
    v.erase(std::remove(v.begin(), v.end(), s), v.end());
    if (v.empty()) dizin.erase(it);
}

// The first of the rows a hash gives for the text (0 when none).
int ilkSatir(const Dizin& dizin, const QString& anahtar) {
    // For example, rows with yer 4 and 1 under the text give 2, the 1-based place of the upper
    // one.
    auto it = dizin.constFind(anahtar);
    if (it == dizin.constEnd()) return 0;
    int en = 0;
    for (const IsListesi::Satir* p : it.value()) {
        const int satir = p->yer + 1;
        if (en == 0 || satir < en) en = satir;
    }
    return en;
}

} // namespace

// Builds a value source that reads field ad as text, empty when the field is missing or null.
IsListesi::Kaynak IsListesi::alan(const QString& ad) {
    return [ad](const db::Recordset& kayit) { return alanMetni(kayit, ad); };
}

// A non-null value whose toInt is not 0 gives evet; a missing field, a null, 0 or a non-numeric
// text such as "abc" (toInt gives 0) gives hayir.
IsListesi::Kaynak IsListesi::evetHayir(const QString& ad, const QString& evet, const QString& hayir) {
    return [ad, evet, hayir](const db::Recordset& kayit) {
        if (!kayit.hasField(ad)) return hayir;
        const QVariant v = kayit.value(ad);
        return !v.isNull() && v.toInt() != 0 ? evet : hayir;
    };
}

QString IsListesi::alanMetni(const db::Recordset& kayit, const QString& ad) {
    if (!kayit.hasField(ad)) return QString();
    const QVariant v = kayit.value(ad);
    return v.isNull() ? QString() : v.toString();
}

IsListesi::IsListesi(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("liste"));
    // The model is parented to the view, so it lives as long as the list.
    m_model = new IsListesiModeli(this);
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    // The widths are the laid-out twips: the cells take the narrow sans face the layout was made for.
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row heights taken from the cell font, six pixels above its line height.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    // Rows come after the layout: a column widens to the book or member numbers and dates they bring.
    core::eklenenSatirlariSigdir(this);
}

IsListesi::~IsListesi() = default;

// ---------------------------------------------------------------------------------------------------------
// Set-up

void IsListesi::grid(const QList<Sutun>& sutunlar) {
    // Empties the list first: the rows' cells and the hashes are laid out by the old columns.
    bosalt();
    m_sutunlar = sutunlar;
    m_isaretSutunu = -1;
    // When several columns are tick columns, the last one becomes the tick column.
    for (int c = 0; c < m_sutunlar.size(); ++c)
        if (m_sutunlar.at(c).tur == SutunTuru::Isaret) m_isaretSutunu = c;
    // Resets before the per-column settings so the view already has the new column count.
    m_model->yapiDegisti();
    for (int c = 0; c < m_sutunlar.size(); ++c) {
        setItemDelegateForColumn(c, nullptr);
        if (m_sutunlar.at(c).tur == SutunTuru::Isaret) setItemDelegateForColumn(c, new db::TickDelegate(this));
        setColumnHidden(c, m_sutunlar.at(c).tur == SutunTuru::Id);
        // Widths are given in twips, at 15 to a pixel; 1500 gives 100 px, and anything under 30
        // gives at least 1 px.
        setColumnWidth(c, std::max(1, m_sutunlar.at(c).genislik / 15));
    }
    core::kolonlariSigdir(this);
    // A key column past the new columns is switched off; the key hash is already empty because
    // bosalt cleared it.
    if (m_anahtarSutunu >= m_sutunlar.size()) m_anahtarSutunu = -1;
}

void IsListesi::basligiDegistir(int sutun, const QString& baslik) {
    if (sutun < 0 || sutun >= m_sutunlar.size()) return;
    m_sutunlar[sutun].baslik = baslik;
    m_model->basliklarDegisti();
}

// Answers the position of the first column whose mantiksal matches, or -1 when none does.
int IsListesi::sira(int mantiksal) const {
    for (int c = 0; c < m_sutunlar.size(); ++c)
        if (m_sutunlar.at(c).mantiksal == mantiksal) return c;
    return -1;
}

// Rebuilds the key hash from every row; a negative column turns key lookups off, so anahtarBul
// then finds nothing.
void IsListesi::setAnahtarSutunu(int sutun) {
    m_anahtarDizini.clear();
    m_anahtarSutunu = sutun;
    if (sutun < 0) return;
    for (auto& s : m_model->satirlar)
        dizineKoy(m_anahtarDizini, s->hucreler.value(sutun), s.get());
}

// The search statement is run by kayitAra with bound values; listeYenile appends "(?,?,...)" to
// the refresh start.
void IsListesi::setArama(const QString& aramaCumlesi, const QString& yenilemeBasi) {
    m_aramaCumlesi = aramaCumlesi;
    m_yenilemeBasi = yenilemeBasi;
}

void IsListesi::setUyariSeridi(uyariSeridi* serit) {
    m_serit = serit;
}

void IsListesi::setFrameBar(frameBar* cerceve) {
    m_cerceve = cerceve;
    // The frame centres itself over the list rather than over its parent while shown.
    if (cerceve) cerceve->setListe(this);
}

bool IsListesi::calisiyor() const {
    return m_cerceve && m_cerceve->calisiyor();
}

// ---------------------------------------------------------------------------------------------------------
// Rows and cells

int IsListesi::satirSayisi() const {
    return m_model->rowCount();
}

// Row 0 answers the column title; data rows are 1 to satirSayisi, and anything else gives an empty
// text.
QString IsListesi::hucre(int satir, int sutun) const {
    if (sutun < 0 || sutun >= m_sutunlar.size()) return QString();
    if (satir == 0) return m_sutunlar.at(sutun).baslik;
    if (satir < 1 || satir > satirSayisi()) return QString();
    return m_model->satirlar[static_cast<size_t>(satir - 1)]->hucreler.value(sutun);
}

// The id hash keys on column 0 trimmed, and idBul trims too, so " 12" and "12" find the same row.
void IsListesi::dizinEkle(Satir* s) {
    if (m_anahtarSutunu >= 0) dizineKoy(m_anahtarDizini, s->hucreler.value(m_anahtarSutunu), s);
    dizineKoy(m_idDizini, s->hucreler.value(0).trimmed(), s);
}

void IsListesi::dizinCikar(Satir* s) {
    if (m_anahtarSutunu >= 0) dizindenAl(m_anahtarDizini, s->hucreler.value(m_anahtarSutunu), s);
    dizindenAl(m_idDizini, s->hucreler.value(0).trimmed(), s);
}

// When the cell is column 0 or the key column, the row leaves the hashes under its old text before
// the write and re-enters under the new text; otherwise an entry would be left under the old text.
void IsListesi::hucreYaz(int satir, int sutun, const QString& metin) {
    if (satir < 1 || satir > satirSayisi() || sutun < 0 || sutun >= m_sutunlar.size()) return;
    Satir* s = m_model->satirlar[static_cast<size_t>(satir - 1)].get();
    const bool dizinli = sutun == 0 || sutun == m_anahtarSutunu;
    if (dizinli) dizinCikar(s);
    s->hucreler[sutun] = metin;
    if (dizinli) dizinEkle(s);
    m_model->degisti(satir - 1, sutun);
}

int IsListesi::satirVerisi(int satir) const {
    if (satir < 1 || satir > satirSayisi()) return 0;
    return m_model->satirlar[static_cast<size_t>(satir - 1)]->veri;
}

void IsListesi::setSatirVerisi(int satir, int veri) {
    if (satir < 1 || satir > satirSayisi()) return;
    m_model->satirlar[static_cast<size_t>(satir - 1)]->veri = veri;
}

bool IsListesi::isaretliMi(int satir) const {
    return m_isaretSutunu >= 0 && hucre(satir, m_isaretSutunu) == isaretli;
}

// Emits isaretDegisti even when the tick already had that state.
void IsListesi::isaretYaz(int satir, bool isaret) {
    if (m_isaretSutunu < 0 || satir < 1 || satir > satirSayisi()) return;
    hucreYaz(satir, m_isaretSutunu, isaret ? isaretli : isaretsiz);
    Q_EMIT isaretDegisti(satir, isaret);
}

void IsListesi::isaretCevir(int satir) {
    if (satir < 1 || satir > satirSayisi()) return;
    isaretYaz(satir, !isaretliMi(satir));
}

// Gives the ticked rows' column-0 values in row order; a value that does not parse as a number is
// skipped.
QList<qint32> IsListesi::isaretliIdler() const {
    QList<qint32> idler;
    if (m_isaretSutunu < 0) return idler;
    for (const auto& s : m_model->satirlar) {
        if (s->hucreler.value(m_isaretSutunu) != isaretli) continue;
        bool tamam = false;
        const qint32 id = s->hucreler.value(0).trimmed().toInt(&tamam);
        if (tamam) idler << id;
    }
    return idler;
}

int IsListesi::isaretliSayisi() const {
    int n = 0;
    if (m_isaretSutunu < 0) return 0;
    for (const auto& s : m_model->satirlar)
        n += s->hucreler.value(m_isaretSutunu) == isaretli ? 1 : 0;
    return n;
}

// 1-based, and 0 when the view has no current cell.
int IsListesi::gecerliSatir() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void IsListesi::setGecerliSatir(int satir) {
    satiraGit(satir);
}

// The current cell goes to the tick column when there is one, otherwise to column 0.
void IsListesi::satiraGit(int satir) {
    if (satir < 1 || satir > satirSayisi()) return;
    const int sutun = m_isaretSutunu >= 0 ? m_isaretSutunu : 0;
    const QModelIndex i = m_model->index(satir - 1, sutun);
    // During a load the row is only made current; the view scrolls to the last one at the end.
    if (m_yukleniyor)
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    else
        setCurrentIndex(i);
}

// Gives the smallest row over all keys: key A in row 5 and key B in row 3 give 3; 0 when no key is
// listed.
int IsListesi::anahtarBul(const QStringList& anahtarlar) const {
    int en = 0;
    for (const QString& a : anahtarlar) {
        const int satir = ilkSatir(m_anahtarDizini, a);
        if (satir > 0 && (en == 0 || satir < en)) en = satir;
    }
    return en;
}

int IsListesi::idBul(const QString& id) const {
    return ilkSatir(m_idDizini, id.trimmed());
}

// A new row always starts ticked, whatever the given tick text; it becomes current and its 1-based
// row is returned.
int IsListesi::satirEkle(const QStringList& hucreler) {
    Satir* s = m_model->ekle(hucreler);
    if (m_isaretSutunu >= 0) s->hucreler[m_isaretSutunu] = isaretli;
    dizinEkle(s);
    const int satir = s->yer + 1;
    satiraGit(satir);
    return satir;
}

// Builds one cell per column from its value source; a column with no source stays empty.
int IsListesi::kayitEkle(const db::Recordset& kayit) {
    QStringList hucreler;
    for (const Sutun& c : std::as_const(m_sutunlar))
        hucreler << (c.deger ? c.deger(kayit) : QString());
    return satirEkle(hucreler);
}

// Columns without a source keep their text. The row is taken out of the hashes before the rewrite
// and put back after it, and the tick is set to ticked again.
void IsListesi::kayitYaz(int satir, const db::Recordset& kayit) {
    if (satir < 1 || satir > satirSayisi()) return;
    Satir* s = m_model->satirlar[static_cast<size_t>(satir - 1)].get();
    dizinCikar(s);
    for (int c = 0; c < m_sutunlar.size(); ++c)
        if (m_sutunlar.at(c).deger) s->hucreler[c] = m_sutunlar.at(c).deger(kayit);
    if (m_isaretSutunu >= 0) s->hucreler[m_isaretSutunu] = isaretli;
    dizinEkle(s);
    m_model->satirDegisti(satir - 1);
}

// The connection is kept and reopened only when the connection string changes. bulundu is called
// with the first record found, and the answer is whether there was one.
bool IsListesi::kayitAra(const QVariantList& degerler, const std::function<void(const db::Recordset&)>& bulundu) {
    const QString cumle = core::baglantiCumlesi();
    if (!m_baglanti || m_baglantiCumlesi != cumle) {
        m_baglanti.reset();
        auto cn = std::make_unique<db::Connection>();
        cn->open(cumle);
        m_baglanti = std::move(cn);
        m_baglantiCumlesi = cumle;
    }
    db::Recordset rs;
    rs.open(m_aramaCumlesi, *m_baglanti, db::CursorType::ForwardOnly, db::LockType::ReadOnly, degerler);
    if (rs.eof()) return false;
    if (bulundu) bulundu(rs);
    return true;
}

// Works as a toggle: listed keys remove their row; otherwise the database is searched and the
// first record is added.
IsListesi::EklemeSonucu IsListesi::ekleVeyaCikar(const QStringList& anahtarlar, const QVariantList& aramaDegerleri) {
    const int var = anahtarBul(anahtarlar);
    if (var > 0) {
        cikar(var);
        if (m_serit) m_serit->hatakapat();
        return EklemeSonucu::Cikarildi;
    }
    bool bulundu = false;
    kayitAra(aramaDegerleri, [&](const db::Recordset& kayit) {
        bulundu = true;
        kayitEkle(kayit);
    });
    if (!bulundu) {
        // When nothing is found, the warning strip is opened with its current message unless it is
        // already blinking.
        if (m_serit && !m_serit->yanipSoniyor()) m_serit->hataac(m_serit->mesaj()->text());
        return EklemeSonucu::Bulunamadi;
    }
    if (m_serit) m_serit->hatakapat();
    // During a load the selection waits for the end of yukle.
    if (!m_yukleniyor) sec();
    return EklemeSonucu::Eklendi;
}

// Rewrites the listed rows from the database. With 1200 ids, three statements run with 500, 500
// and 200 markers; rows whose id comes back with no record keep their text.
void IsListesi::listeYenile(const QList<qint32>& idler) {
    if (idler.isEmpty() || m_yenilemeBasi.isEmpty()) return;
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    // Chunks of a fixed size keep the statement texts few (and cached) and under the engine's marker limit.
    constexpr int parca = 500;
    for (int bas = 0; bas < idler.size(); bas += parca) {
        const int n = std::min<int>(parca, static_cast<int>(idler.size()) - bas);
        QStringList isaretler;
        QVariantList degerler;
        for (int i = 0; i < n; ++i) {
            isaretler << QStringLiteral("?");
            degerler << idler.at(bas + i);
        }
        db::Recordset rs;
        rs.open(m_yenilemeBasi + u'(' + isaretler.join(u',') + u')', cn, db::CursorType::ForwardOnly,
                db::LockType::ReadOnly, degerler);
        for (; !rs.eof(); rs.moveNext()) {
            // Each returned record is matched to its row by its "id" field against column 0; a
            // record with no row is passed over.
            const int satir = idBul(alanMetni(rs, QStringLiteral("id")));
            if (satir > 0) kayitYaz(satir, rs);
        }
    }
    viewport()->update();
}

void IsListesi::cikar(int satir) {
    if (satir < 1 || satir > satirSayisi()) return;
    // Listeners hear the 1-based row before it goes. Removing the last row empties the list
    // through bosalt, so bosaltildi is emitted as well.
    Q_EMIT cikariliyor(satir);
    if (satirSayisi() == 1) {
        bosalt();
        return;
    }
    dizinCikar(m_model->satirlar[static_cast<size_t>(satir - 1)].get());
    m_model->cikar(satir - 1);
    if (!m_yukleniyor) sec();
}

// yon is the offset to the target: (3, -1) swaps rows 3 and 2 and moves the current cell to row 2.
// Answers false when either row is out of range.
bool IsListesi::tasi(int satir, int yon) {
    const int hedef = satir + yon;
    if (satir < 1 || satir > satirSayisi() || hedef < 1 || hedef > satirSayisi()) return false;
    m_model->takas(satir - 1, hedef - 1);
    setCurrentIndex(m_model->index(hedef - 1, currentIndex().isValid() ? currentIndex().column() : 0));
    sec();
    return true;
}

void IsListesi::tumu() {
    hepsiniIsaretle(true);
}

void IsListesi::kaldir() {
    hepsiniIsaretle(false);
}

void IsListesi::hepsiniIsaretle(bool isaret) {
    if (satirSayisi() == 0 || m_isaretSutunu < 0) return;
    for (auto& s : m_model->satirlar)
        s->hucreler[m_isaretSutunu] = isaret ? isaretli : isaretsiz;
    m_model->sutunDegisti(m_isaretSutunu);
    Q_EMIT tumIsaretlerDegisti(isaret);
}

void IsListesi::seciliCikar() {
    // The question is asked first, even when the list has no tick column.
    if (Ui::message(QStringLiteral("Sil"), QStringLiteral("Seçilen tüm satırlar silinecek.Devam etmek istiyormusunuz?"),
                    Ui::Yes | Ui::No, Ui::Icon::Critical) != Ui::Yes)
        return;
    if (m_isaretSutunu < 0) return;
    // Listeners hear of each ticked row, from the top, before the rows go in one pass.
    int kaydirma = 0;
    for (auto& s : m_model->satirlar)
        if (s->hucreler.value(m_isaretSutunu) == isaretli) Q_EMIT cikariliyor(s->yer + 1 - kaydirma++);
    if (kaydirma == 0) return;
    // Ticked rows leave the hashes inside the filter; the const_cast is needed because the filter
    // receives a const row.
    m_model->suz([&](const Satir& s) {
        if (s.hucreler.value(m_isaretSutunu) != isaretli) return true;
        dizinCikar(const_cast<Satir*>(&s));
        return false;
    });
    // When every row was ticked, bosalt runs so listeners hear that the list is empty.
    if (satirSayisi() == 0) {
        bosalt();
        return;
    }
    sec();
}

void IsListesi::temizle() {
    if (Ui::message(QStringLiteral("Temizle"),
                    QStringLiteral("Listedeki kayıtlar temizlenecek. Devam etmek istiyormusunuz?"), Ui::Yes | Ui::No,
                    Ui::Icon::Question) == Ui::Yes)
        bosalt();
}

void IsListesi::bosalt() {
    // The hashes are cleared before the reset frees the rows they point at.
    m_anahtarDizini.clear();
    m_idDizini.clear();
    m_model->sifirla();
    Q_EMIT bosaltildi();
}

void IsListesi::sec() {
    const int satir = gecerliSatir();
    if (satir < 1) return;
    // Selects the whole current row, from column 0 to the last column.
    QItemSelection secim(m_model->index(satir - 1, 0), m_model->index(satir - 1, m_model->columnCount() - 1));
    selectionModel()->select(secim, QItemSelectionModel::ClearAndSelect);
}

// ---------------------------------------------------------------------------------------------------------
// Keys and mouse

void IsListesi::keyPressEvent(QKeyEvent* olay) {
    // Keys do nothing while a frame job runs.
    if (calisiyor()) return;
    // Space and Delete act only with no Shift, Ctrl or Alt; Shift+Space and the like go to the
    // view.
    const bool duz = !(olay->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (duz && olay->key() == Qt::Key_Space) {
        isaretCevir(gecerliSatir());
        return;
    }
    if (duz && olay->key() == Qt::Key_Delete) {
        if (satirSayisi() > 0) seciliCikar();
        return;
    }
    QTableView::keyPressEvent(olay);
}

void IsListesi::mousePressEvent(QMouseEvent* olay) {
    if (calisiyor()) return;
    // The view's handler runs first so the pressed cell becomes current. A delete column then
    // removes the row; otherwise the tick flips when every cell toggles or the tick column was
    // pressed.
    QTableView::mousePressEvent(olay);
    const QModelIndex i = indexAt(olay->position().toPoint());
    if (!i.isValid()) return;
    const int satir = i.row() + 1;
    // value() gives a default column for a position past the columns.
    if (m_sutunlar.value(i.column()).tur == SutunTuru::Sil) {
        cikar(satir);
    } else if (m_tiklama == Tiklama::HerHucre || i.column() == m_isaretSutunu) {
        isaretCevir(satir);
    }
    // Emitted with the pressed row number, even when that row was just removed.
    Q_EMIT hucreBasildi(satir, i.column());
}

void IsListesi::mouseReleaseEvent(QMouseEvent* olay) {
    if (calisiyor()) return;
    QTableView::mouseReleaseEvent(olay);
    if (m_birakincaSec) sec();
}

// ---------------------------------------------------------------------------------------------------------
// Loads

QList<IsListesi::YukKaydi> IsListesi::kayitlariOku(const QString& sql, const QVariantList& degerler) {
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    db::Recordset rs;
    rs.open(sql, cn, db::CursorType::ForwardOnly, db::LockType::ReadOnly, degerler);
    QList<YukKaydi> kayitlar;
    const bool isimli = rs.fieldCount() > 1;
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant n = rs.value(0);
        const QVariant i = isimli ? rs.value(1) : QVariant();
        kayitlar.append({n.isNull() ? QString() : n.toString(), i.isNull() ? QString() : i.toString()});
    }
    return kayitlar;
}

IsSonucu IsListesi::yukle(const QList<YukKaydi>& kayitlar, const std::function<void(const YukKaydi&)>& ekle,
                          const std::function<QString(const YukKaydi&)>& metin,
                          const std::function<void(bool)>& enableDrm) {
    // Without a frame nothing loads; m_yukleniyor stops satiraGit from scrolling and ekleVeyaCikar
    // from selecting on each record.
    if (!m_cerceve) return IsSonucu::Hata;
    if (m_cerceve->calisiyor()) return IsSonucu::Mesgul;
    m_yukleniyor = true;
    const IsSonucu sonuc = m_cerceve->calistir(
        static_cast<int>(kayitlar.size()), [&](int i) { ekle(kayitlar.at(i - 1)); }, enableDrm,
        [&](int i) { return metin(kayitlar.at(i - 1)); });
    m_yukleniyor = false;
    if (gecerliSatir() > 0) {
        // Re-sets the current cell through the view, then scrolls to it and selects it; during the
        // load only the selection model's current cell was moved.
        setCurrentIndex(currentIndex());
        scrollTo(currentIndex());
        sec();
    }
    // An empty set is calistir's own failure, so the error box is shown only for a non-empty one.
    if (sonuc == IsSonucu::Hata && !kayitlar.isEmpty()) core::hataGoster(m_hataKodu + QStringLiteral("Yukle"));
    return sonuc;
}

// Reading failures show the basket error. An empty basket gives a message and Bitti without
// showing the frame.
IsSonucu IsListesi::sepetYukle(const QString& sepetCumlesi, const std::function<void(const YukKaydi&)>& ekle,
                               const std::function<QString(const YukKaydi&)>& metin,
                               const std::function<void(bool)>& enableDrm) {
    if (calisiyor()) return IsSonucu::Mesgul;
    QList<YukKaydi> kayitlar;
    try {
        kayitlar = kayitlariOku(sepetCumlesi);
    } catch (const db::DbError&) {
        core::hataGoster(m_hataKodu + QStringLiteral("Sepet"));
        return IsSonucu::Hata;
    }
    if (kayitlar.isEmpty()) {
        Ui::message(core::programBasligi(), QStringLiteral("İşlem Sepeti Boş"), Ui::Ok, Ui::Icon::Information);
        return IsSonucu::Bitti;
    }
    return yukle(kayitlar, ekle, metin, enableDrm);
}

QString IsListesi::sinifSorusu(int adet) {
    // The title text ends in two blanks, and a third is added for a count of 0 or more: 12 gives
    // "Sınıfta   12 adet", with the lines split by CR LF.
    return QStringLiteral("Seçtiğiniz Sınıfta  ") + (adet >= 0 ? QStringLiteral(" ") : QString()) +
           QString::number(adet) +
           QStringLiteral(" adet üye mevcut.\r\nKayıtların listeye yüklenmesi bilgisayarınızın hızına ve kayıt "
                          "sayısına göre değişiklik gösterebilir\r\nDevam Etmek istiyormusunuz?");
}

// The checks run in order: a class was chosen, its members not deleted or archived are read, some
// exist, and the user agrees; a No answer gives Durduruldu. The job text is "numara-isim", and no
// enableDrm is passed, so the frame leaves the controls as they are.
IsSonucu IsListesi::sinifYukle(const QString& sinif, QWidget* odak, const std::function<void(const YukKaydi&)>& ekle,
                               int beklemeMs) {
    if (calisiyor()) return IsSonucu::Mesgul;
    auto uyar = [](const QString& metin, QWidget* w) {
        Ui::message(core::programBasligi(), metin, Ui::Ok, Ui::Icon::Warning);
        // Focus goes back to the widget only when it is enabled.
        if (w && w->isEnabled()) w->setFocus();
    };
    if (sinif.isEmpty()) {
        uyar(QStringLiteral("Lütfen önce bir ") + core::grupSinifEtiketi(core::Ayarlar::chkSinif()) +
                 QStringLiteral(" seçiniz"),
             odak);
        return IsSonucu::Hata;
    }
    QList<YukKaydi> uyeler;
    try {
        uyeler = kayitlariOku(QStringLiteral("select numara,(ad&' '&soyadi) as isim from uye "
                                             "where silindi=false and arsiv=false and sinif=?"),
                              {sinif.trimmed()});
    } catch (const db::DbError&) {
        core::hataGoster(m_hataKodu + QStringLiteral("Sinif"));
        return IsSonucu::Hata;
    }
    if (uyeler.isEmpty()) {
        uyar(QStringLiteral("Seçtiğiniz sınıfta kayıtlı üye yok"), nullptr);
        return IsSonucu::Hata;
    }
    if (Ui::message(core::programBasligi(), sinifSorusu(static_cast<int>(uyeler.size())), Ui::Yes | Ui::No,
                    Ui::Icon::Warning) != Ui::Yes)
        return IsSonucu::Durduruldu;
    return yukle(
        uyeler,
        [&](const YukKaydi& k) {
            ekle(k);
            // With beklemeMs above 0, the UI thread sleeps for that long after each member, inside
            // the frame's loop.
            if (beklemeMs > 0) QThread::msleep(static_cast<unsigned long>(beklemeMs));
        },
        [](const YukKaydi& k) { return k.numara + u'-' + k.isim; }, {});
}

} // namespace widgets
