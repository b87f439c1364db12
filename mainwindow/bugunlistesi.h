#pragma once
// One page of today's lists on the lower panel: its toolbar toolform(i), the grid with its caption bar and,
// on the first two pages, the counter. BugunListeleri fills it; the page only lays its controls out.
#include <QWidget>

class QLabel;
class QTableView;
class QToolBar;

class BugunListesi : public QWidget {
    Q_OBJECT
public:
    enum Tur {
        Verilen = 0, // lent today: toolform(0), gridKitaplar(0), lblInfo(0)
        Alanlar = 1, // borrowers today: toolform(1), gridAlanlar, lblInfo(1)
        Alinan = 2   // returned today: toolform(2), gridKitaplar(1), no counter
    };

    explicit BugunListesi(Tur tur, QWidget* parent = nullptr);

    Tur tur() const { return m_tur; }
    QToolBar* toolform() const { return m_toolform; }
    QTableView* izgara() const { return m_izgara; }
    QLabel* baslikCubugu() const { return m_baslik; }
    QLabel* sayac() const { return m_sayac; } // nullptr on the returned-today page
    // The row the data control stands on: the grid's current row, else the first; -1 for an empty grid.
    int gecerliSatir() const;

Q_SIGNALS:
    // A toolbar button was pressed: "yazdir", "oduncIptal", "iptal", "yenile" or "kapat".
    void komut(const QString& anahtar);

private:
    Tur m_tur;
    QToolBar* m_toolform = nullptr;
    QTableView* m_izgara = nullptr;
    QLabel* m_baslik = nullptr;
    QLabel* m_sayac = nullptr;
};
