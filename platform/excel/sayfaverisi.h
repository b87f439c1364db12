#pragma once
// The cells of one worksheet as a workbook source read them (used inside the reader): values kept compactly,
// turned into ExcelHucre only when a cell is asked for.
#include "platform/excel/excelhucre.h"
#include "platform/excel/sayibicimi.h"

#include <QStringList>
#include <QVector>
#include <vector>

namespace platform {

class SayfaVerisi {
public:
    // What a source stores for a cell. For Sayi `sayi` is the number and `bicim` the index into `bicimler`
    // (-1: General); for Tarih `sayi` is the serial and `bicim` as for Sayi (a date without a date format shows
    // the date, and the time when it has one); for Metin and Hata `metin` is the index into `metinler`; for
    // Mantiksal `sayi` is 0 or 1.
    struct Ham {
        int sutun = 0;
        ExcelHucre::Tur tur = ExcelHucre::Tur::Bos;
        int bicim = -1;
        int metin = -1;
        double sayi = 0;
    };
    struct Birlesim {
        int ilkSatir, ilkSutun, sonSatir, sonSutun;
    };

    QStringList metinler;
    QVector<SayiBicimi> bicimler;
    bool sistem1904 = false;
    QVector<Birlesim> birlesimler;

    // Adds a cell (1-based row and column); a later cell at the same place replaces the earlier one.
    void ekle(int satir, const Ham& hucre);
    // Sorts the rows after the last ekle.
    void bitir();

    int sonSatir() const { return m_sonSatir; }
    int sonSutun() const { return m_sonSutun; }
    ExcelHucre hucre(int satir, int sutun) const;

private:
    const Ham* bul(int satir, int sutun) const;
    ExcelHucre coz(const Ham& ham) const;

    std::vector<std::vector<Ham>> m_satirlar;
    int m_sonSatir = 0;
    int m_sonSutun = 0;
};

} // namespace platform
