#pragma once
// The card list as the grid "liste" shows it: ten columns (id, stored number, TC number, barcode, first name,
// surname, class, quantity, tick, "Sil"), one row per list row, following every change of the list.
#include "membercards/uyekartlistesi.h"

#include <QAbstractTableModel>
#include <QColor>

namespace uyekartlari {

class KartListesiModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    KartListesiModeli(UyeKartListesi& liste, QObject* parent);

    void setBasliklar(const QStringList& basliklar);
    void setSilRengi(const QColor& renk) { m_silRengi = renk; }
    // The logical column of each grid column (0 the id); by default the card list's ten columns through `sira`.
    void setSutunlar(const QVector<int>& mantiksal);

    int rowCount(const QModelIndex& ust = {}) const override;
    int columnCount(const QModelIndex& ust = {}) const override;
    QVariant data(const QModelIndex& indeks, int rol) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol) const override;

    // While a load adds rows one by one, the grid hears of them once, as one block, when the load ends
    // (topluEklemeBitir); rowCount counts only the rows announced so far.
    void topluEklemeBasla();
    void topluEklemeBitir();

    // The text of grid column sutun of data row satir (1-based).
    QString hucre(int satir, int sutun) const;
    // The grid column of logical column sirasi.
    int sutun(int sirasi) const { return static_cast<int>(m_sutunlar.indexOf(sirasi)); }

private:
    void degisti(UyeKartListesi::Degisim d, int satir);

    UyeKartListesi& m_liste;
    QStringList m_basliklar;
    QColor m_silRengi = Qt::blue;
    QVector<int> m_sutunlar;
    bool m_toplu = false;
    int m_duyurulan = 0; // during a load: the rows the grid knows of
};

} // namespace uyekartlari
