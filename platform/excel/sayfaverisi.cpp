/*
 * Holds one worksheet's cells as (row, raw value) pairs and turns a cell into an ExcelHucre only
 * when it is asked for. ekle appends cells in any order. bitir then sorts them, keeps only the
 * last cell added at each place, records the last row and column, and builds a box tree over the
 * merged ranges. hucre depends on that finished state: it moves a cell inside a merged range to
 * the range's top-left corner, binary-searches the sorted cells, and decodes the raw value with
 * the shared metinler, bicimler and sistem1904.
 */
#include "platform/excel/sayfaverisi.h"

#include "platform/excel/exceltarih.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A node with at most this many merged ranges becomes a leaf, and its ranges are scanned one by
// one.
constexpr int kYaprakBoyu = 8;

// Both ends are inclusive, so a one-cell range {2,3,2,3} holds only row 2, column 3.
bool icinde(const SayfaVerisi::Birlesim& b, int satir, int sutun) {
    return satir >= b.ilkSatir && satir <= b.sonSatir && sutun >= b.ilkSutun && sutun <= b.sonSutun;
}

} // namespace

void SayfaVerisi::ekle(int satir, const Ham& hucre) {
    // Because empty cells are dropped here, an empty cell added later never removes an earlier
    // non-empty cell at the same place.
    if (satir < 1 || hucre.sutun < 1 || hucre.tur == ExcelHucre::Tur::Bos) return;
    m_hucreler.push_back({satir, hucre});
}

void SayfaVerisi::bitir() {
    auto once = [](const Yerli& a, const Yerli& b) {
        return a.satir != b.satir ? a.satir < b.satir : a.ham.sutun < b.ham.sutun;
    };
    // A later cell at the same place wins: a stable sort keeps the order of equal places.
    if (!std::is_sorted(m_hucreler.begin(), m_hucreler.end(), once))
        std::stable_sort(m_hucreler.begin(), m_hucreler.end(), once);
    // After the stable sort, cells at the same place are adjacent and still in the order they were
    // added. Overwriting the last written entry keeps the latest one: (2,3,"a") followed by
    // (2,3,"b") leaves a single entry holding "b".
    size_t yazilan = 0;
    for (size_t i = 0; i < m_hucreler.size(); ++i) {
        if (yazilan > 0 && !once(m_hucreler[yazilan - 1], m_hucreler[i]))
            m_hucreler[yazilan - 1] = m_hucreler[i];
        else
            m_hucreler[yazilan++] = m_hucreler[i];
    }
    m_hucreler.resize(yazilan);
    m_hucreler.shrink_to_fit();
    // The last row is simply the last entry's row because the cells are sorted by row. The widest
    // column needs a full scan, since the last row need not hold it.
    m_sonSatir = m_hucreler.empty() ? 0 : m_hucreler.back().satir;
    m_sonSutun = 0;
    for (const Yerli& y : m_hucreler)
        m_sonSutun = std::max(m_sonSutun, y.ham.sutun);

    // The index is rebuilt on every bitir. m_birlesimSirasi starts as the identity order, and
    // dizinKur reorders it in place.
    m_dugumler.clear();
    m_birlesimSirasi.resize(birlesimler.size());
    for (int i = 0; i < birlesimler.size(); ++i)
        m_birlesimSirasi[i] = i;
    if (!birlesimler.isEmpty()) dizinKur(0, static_cast<int>(birlesimler.size()));
}

// A tree of boxes over the merged ranges: each node halves its ranges at the middle of the longer side of
// their box, so that a cell is looked up along a few branches instead of through every range.
int SayfaVerisi::dizinKur(int bas, int son) {
    // The box starts as the first range and grows to cover every range in [bas, son). ilkSira
    // keeps the smallest file index among them, which lets the search skip whole subtrees.
    Dugum d{birlesimler.at(m_birlesimSirasi[bas]), m_birlesimSirasi[bas], bas, son};
    for (int i = bas + 1; i < son; ++i) {
        const Birlesim& b = birlesimler.at(m_birlesimSirasi[i]);
        d.kutu.ilkSatir = std::min(d.kutu.ilkSatir, b.ilkSatir);
        d.kutu.ilkSutun = std::min(d.kutu.ilkSutun, b.ilkSutun);
        d.kutu.sonSatir = std::max(d.kutu.sonSatir, b.sonSatir);
        d.kutu.sonSutun = std::max(d.kutu.sonSutun, b.sonSutun);
        d.ilkSira = std::min(d.ilkSira, m_birlesimSirasi[i]);
    }
    const int dugum = static_cast<int>(m_dugumler.size());
    m_dugumler.push_back(d);
    if (son - bas <= kYaprakBoyu) return dugum;
    // The split follows the box's longer side. The ranges are ordered by ilk+son, which is twice
    // the range's centre, so no halving is needed. With 20 ranges, orta is 10, and each half of 10
    // is split again into two leaves of 5.
    const bool satiraGore = d.kutu.sonSatir - d.kutu.ilkSatir >= d.kutu.sonSutun - d.kutu.ilkSutun;
    const int orta = bas + (son - bas) / 2;
    std::nth_element(m_birlesimSirasi.begin() + bas, m_birlesimSirasi.begin() + orta, m_birlesimSirasi.begin() + son,
                     [&](int a, int b) {
                         const Birlesim& x = birlesimler.at(a);
                         const Birlesim& y = birlesimler.at(b);
                         return satiraGore ? x.ilkSatir + x.sonSatir < y.ilkSatir + y.sonSatir
                                           : x.ilkSutun + x.sonSutun < y.ilkSutun + y.sonSutun;
                     });
    // The children are pushed after the parent, and push_back may reallocate the vector. The
    // parent's links are therefore written through its index, not through a reference held across
    // the calls.
    const int sol = dizinKur(bas, orta);
    const int sag = dizinKur(orta, son);
    m_dugumler[dugum].sol = sol;
    m_dugumler[dugum].sag = sag;
    return dugum;
}

// The first merged range in file order that holds the cell, -1 when none does.
int SayfaVerisi::birlesimBul(int satir, int sutun) const {
    if (m_dugumler.empty()) return -1;
    int bulunan = -1;
    // The tree is balanced, so its depth stays far below the stack's size.
    int yigin[128];
    int n = 0;
    yigin[n++] = 0;
    while (n > 0) {
        const Dugum& d = m_dugumler[yigin[--n]];
        // A subtree is skipped when its box misses the cell, or when even its earliest range comes
        // no earlier in the file than the best match found so far.
        if ((bulunan >= 0 && d.ilkSira >= bulunan) || !icinde(d.kutu, satir, sutun)) continue;
        if (d.sol < 0) {
            for (int i = d.bas; i < d.son; ++i) {
                const int sira = m_birlesimSirasi[i];
                if ((bulunan < 0 || sira < bulunan) && icinde(birlesimler.at(sira), satir, sutun)) bulunan = sira;
            }
        } else {
            // The right child is pushed first so that the left child is popped and searched first.
            yigin[n++] = d.sag;
            yigin[n++] = d.sol;
        }
    }
    return bulunan;
}

const SayfaVerisi::Ham* SayfaVerisi::bul(int satir, int sutun) const {
    // This uses the same row-then-column order as bitir's sort, so it gives correct results only
    // after bitir has run.
    auto it = std::lower_bound(m_hucreler.begin(), m_hucreler.end(), std::make_pair(satir, sutun),
                               [](const Yerli& y, const std::pair<int, int>& yer) {
                                   return y.satir != yer.first ? y.satir < yer.first : y.ham.sutun < yer.second;
                               });
    if (it == m_hucreler.end() || it->satir != satir || it->ham.sutun != sutun) return nullptr;
    return &it->ham;
}

ExcelHucre SayfaVerisi::hucre(int satir, int sutun) const {
    // Every cell of a merged range reads as the range's top-left cell.
    const int birlesim = birlesimBul(satir, sutun);
    // The value is read from the range's top-left cell. If no cell is stored there, the result is
    // a default ExcelHucre.
    if (birlesim >= 0) {
        satir = birlesimler.at(birlesim).ilkSatir;
        sutun = birlesimler.at(birlesim).ilkSutun;
    }
    const Ham* ham = bul(satir, sutun);
    return ham ? coz(*ham) : ExcelHucre();
}

ExcelHucre SayfaVerisi::coz(const Ham& ham) const {
    ExcelHucre h;
    h.tur = ham.tur;
    switch (ham.tur) {
    case ExcelHucre::Tur::Bos:
        break;
    case ExcelHucre::Tur::Metin:
    case ExcelHucre::Tur::Hata:
        // QStringList::value gives an empty string for an index out of range, including -1.
        h.metin = metinler.value(ham.metin);
        h.deger = h.metin;
        break;
    case ExcelHucre::Tur::Mantiksal:
        h.deger = ham.sayi != 0;
        h.metin = ham.sayi != 0 ? QStringLiteral("DOĞRU") : QStringLiteral("YANLIŞ");
        break;
    case ExcelHucre::Tur::Sayi:
    case ExcelHucre::Tur::Tarih: {
        static const SayiBicimi kGenel;
        // A format index outside bicimler falls back to a default-constructed format, which the
        // SayiBicimi constructor makes General.
        const SayiBicimi& bicim = ham.bicim >= 0 && ham.bicim < bicimler.size() ? bicimler.at(ham.bicim) : kGenel;
        const bool tarihBicimi = bicim.tur() == SayiBicimi::Tur::Tarih;
        // A number shown under a date format, or a date cell, becomes a moment. If the conversion
        // gives an invalid moment, the code falls through and shows the value as a plain number.
        if (ham.tur == ExcelHucre::Tur::Tarih || tarihBicimi) {
            const QDateTime an = ExcelTarih::tarihe(ham.sayi, sistem1904);
            if (an.isValid()) {
                h.tur = ExcelHucre::Tur::Tarih;
                h.deger = an;
                if (tarihBicimi) {
                    h.metin =
                        SayiBicimi::tarihMetni(an, bicim.tarihGosterir(), bicim.saatGosterir(), bicim.saniyeGosterir());
                } else {
                    // Without a date format, the time appears only when it is not midnight, and
                    // seconds only when they are non-zero. A serial whose time is 00:00 shows just
                    // "dd.MM.yyyy".
                    const bool saatli = an.time() != QTime(0, 0);
                    h.metin = SayiBicimi::tarihMetni(an, true, saatli, saatli && an.time().second() != 0);
                }
                break;
            }
        }
        h.tur = ExcelHucre::Tur::Sayi;
        h.deger = ham.sayi;
        h.metin = bicim.goster(ham.sayi);
        break;
    }
    }
    return h;
}

} // namespace platform
