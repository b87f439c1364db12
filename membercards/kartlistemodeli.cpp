#include "membercards/kartlistemodeli.h"

#include <QFont>

namespace uyekartlari {

KartListesiModeli::KartListesiModeli(UyeKartListesi& liste, QObject* parent) : QAbstractTableModel(parent), m_liste(liste) {
    m_liste.setDinleyici([this](UyeKartListesi::Degisim d, int satir) { degisti(d, satir); });
}

void KartListesiModeli::setBasliklar(const QStringList& basliklar) {
    m_basliklar = basliklar;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int KartListesiModeli::rowCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : m_liste.satirSayisi();
}

int KartListesiModeli::columnCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : 10;
}

QString KartListesiModeli::hucre(int satir, int sutun) const {
    if (satir < 1 || satir > m_liste.satirSayisi()) return {};
    if (sutun == 0) return m_liste.satir(satir).id;
    for (int s = 1; s <= 9; ++s)
        if (UyeKartListesi::sira(s) == sutun) return m_liste.hucre(satir, s);
    return {};
}

QVariant KartListesiModeli::data(const QModelIndex& indeks, int rol) const {
    if (!indeks.isValid()) return {};
    const int sutun = indeks.column();
    if (rol == Qt::DisplayRole) return hucre(indeks.row() + 1, sutun);
    if (sutun == UyeKartListesi::sira(8)) {
        if (rol == Qt::ForegroundRole) return m_silRengi;
        if (rol == Qt::FontRole) {
            QFont f;
            f.setUnderline(true);
            return f;
        }
    }
    if (rol == Qt::TextAlignmentRole && sutun == UyeKartListesi::sira(5))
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
        // The row is in the list already: announce it at its place.
        beginInsertRows({}, satir - 1, satir - 1);
        endInsertRows();
        break;
    case UyeKartListesi::Degisim::Degisti:
        Q_EMIT dataChanged(index(satir - 1, 0), index(satir - 1, columnCount() - 1));
        break;
    case UyeKartListesi::Degisim::Yenilendi:
        beginResetModel();
        endResetModel();
        break;
    }
}

} // namespace uyekartlari
