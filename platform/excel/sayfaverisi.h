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
    // Merged ranges in the order of the file; where ranges overlap, the first one counts.
    QVector<Birlesim> birlesimler;

    // Adds a cell (1-based row and column); a later cell at the same place replaces the earlier one. An empty
    // cell is not kept.
    void ekle(int satir, const Ham& hucre);
    // Puts the cells in order and indexes the merged ranges after the last ekle.
    void bitir();

    int sonSatir() const { return m_sonSatir; }
    int sonSutun() const { return m_sonSutun; }
    ExcelHucre hucre(int satir, int sutun) const;

private:
    struct Yerli {
        int satir;
        Ham ham;
    };
    // A node of the index of merged ranges: the box around its ranges and the first of them in file order.
    struct Dugum {
        Birlesim kutu;
        int ilkSira;
        int bas, son; // its ranges in m_birlesimSirasi (a leaf), or
        int sol = -1, sag = -1; // its two halves
    };

    const Ham* bul(int satir, int sutun) const;
    ExcelHucre coz(const Ham& ham) const;
    int dizinKur(int bas, int son);
    int birlesimBul(int satir, int sutun) const;

    // Only the cells present, in row and column order once bitir has run.
    std::vector<Yerli> m_hucreler;
    std::vector<int> m_birlesimSirasi;
    std::vector<Dugum> m_dugumler;
    int m_sonSatir = 0;
    int m_sonSutun = 0;
};

} // namespace platform
