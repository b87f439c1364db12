/*
 * Presents the card list to a grid as a flat table model and keeps the grid in step with it. The
 * constructor registers degisti as the list's listener, so every list change reaches the grid as
 * an insert, a data change or a reset. List rows are 1-based, model rows 0-based, and m_sutunlar
 * maps each grid column to a logical column. Between topluEklemeBasla and topluEklemeBitir,
 * rowCount reports only the rows the grid already knows, and added rows are announced as one block
 * at the end.
 */
#include "membercards/kartlistemodeli.h"

#include <QFont>

namespace uyekartlari {

KartListesiModeli::KartListesiModeli(UyeKartListesi& liste, QObject* parent) : QAbstractTableModel(parent), m_liste(liste) {
    m_liste.setDinleyici([this](UyeKartListesi::Degisim d, int satir) { degisti(d, satir); });
    // Grid column sira(s) shows logical column s; any of the ten grid columns that no sira(s)
    // names keeps 0, the id.
    QVector<int> sutunlar(10, 0);
    for (int s = 1; s <= 9; ++s) sutunlar[UyeKartListesi::sira(s)] = s;
    m_sutunlar = sutunlar;
}

void KartListesiModeli::setSutunlar(const QVector<int>& mantiksal) {
    beginResetModel();
    m_sutunlar = mantiksal;
    endResetModel();
}

void KartListesiModeli::setBasliklar(const QStringList& basliklar) {
    m_basliklar = basliklar;
    // Only the header texts change, so a header-changed signal over all columns is enough and no
    // reset is needed.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int KartListesiModeli::rowCount(const QModelIndex& ust) const {
    if (ust.isValid()) return 0;
    // During a bulk load the grid is told the count it was last given, so rows added meanwhile
    // stay hidden until they are announced.
    return m_toplu ? m_duyurulan : m_liste.satirSayisi();
}

void KartListesiModeli::topluEklemeBasla() {
    // A second call while a load is running keeps the first starting count.
    if (m_toplu) return;
    m_toplu = true;
    m_duyurulan = m_liste.satirSayisi();
}

void KartListesiModeli::topluEklemeBitir() {
    if (!m_toplu) return;
    const int son = m_liste.satirSayisi();
    if (son > m_duyurulan) {
        // The rows are in the list already: announce them at their place.
        beginInsertRows({}, m_duyurulan, son - 1);
        // The flag is cleared between the begin and the end, so rowCount already gives the full
        // count when endInsertRows runs.
        m_toplu = false;
        endInsertRows();
    }
    // If no rows were added, nothing is announced and only the flag is cleared.
    m_toplu = false;
}

int KartListesiModeli::columnCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : static_cast<int>(m_sutunlar.size());
}

QString KartListesiModeli::hucre(int satir, int sutun) const {
    // Rows are 1-based, so for example model row 0 arrives here as satir 1.
    if (satir < 1 || satir > m_liste.satirSayisi()) return {};
    // A grid column beyond m_sutunlar gives -1 and an empty cell.
    const int sirasi = m_sutunlar.value(sutun, -1);
    if (sirasi == 0) return m_liste.satir(satir).id;
    return sirasi > 0 ? m_liste.hucre(satir, sirasi) : QString();
}

QVariant KartListesiModeli::data(const QModelIndex& indeks, int rol) const {
    if (!indeks.isValid()) return {};
    const int sutun = indeks.column();
    if (rol == Qt::DisplayRole) return hucre(indeks.row() + 1, sutun);
    // The grid column that shows logical column 8 is drawn in the delete colour and underlined;
    // logical column 5 is right-aligned.
    if (sutun == this->sutun(8)) {
        if (rol == Qt::ForegroundRole) return m_silRengi;
        if (rol == Qt::FontRole) {
            QFont f;
            f.setUnderline(true);
            return f;
        }
    }
    if (rol == Qt::TextAlignmentRole && sutun == this->sutun(5))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant KartListesiModeli::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (yon == Qt::Horizontal && rol == Qt::DisplayRole) return m_basliklar.value(bolum);
    return QAbstractTableModel::headerData(bolum, yon, rol);
}

void KartListesiModeli::degisti(UyeKartListesi::Degisim d, int satir) {
    switch (d) {
    case UyeKartListesi::Degisim::Eklendi:
        if (m_toplu) return; // announced with the others at the end of the load
        // The row is in the list already: announce it at its place.
        beginInsertRows({}, satir - 1, satir - 1);
        endInsertRows();
        break;
    case UyeKartListesi::Degisim::Degisti:
        // A change to a row that the grid has not been told of yet would point at a model index it
        // does not have.
        if (m_toplu && satir > m_duyurulan) return; // the grid has not seen this row yet
        Q_EMIT dataChanged(index(satir - 1, 0), index(satir - 1, columnCount() - 1));
        break;
    case UyeKartListesi::Degisim::Yenilendi:
        beginResetModel();
        // After a reset the grid sees every row of the list, so the bulk count moves up to the
        // current size.
        if (m_toplu) m_duyurulan = m_liste.satirSayisi();
        endResetModel();
        break;
    }
}

} // namespace uyekartlari
