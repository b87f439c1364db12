#pragma once
// The label list of the book label window: the grid "liste" (11 columns, the hidden id, "Barkod", the six
// text columns, "Baskı Adeti", the tick "Seç" and "Sil"), its rows and the label count baskimiktar.
#include <QObject>
#include <QString>

class QTableWidget;

namespace etiket {

class KitapEtiketListesi : public QObject {
    Q_OBJECT
public:
    explicit KitapEtiketListesi(QWidget* ebeveyn);

    QTableWidget* grid() const { return m_grid; }
    // Data rows (the caption row not counted).
    int satirSayisi() const;
    // The text of a cell: satir counts data rows from 1, sutun is the grid column.
    QString hucre(int satir, int sutun) const;
    // The labels of the job: the sum of the ticked rows' quantities.
    int baskimiktar() const { return m_baskimiktar; }

private:
    QTableWidget* m_grid = nullptr;
    int m_baskimiktar = 0;
};

} // namespace etiket
