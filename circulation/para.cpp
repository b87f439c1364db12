/*
 * Pure arithmetic helpers for money amounts, with no state and no database access.
 */
#include "circulation/para.h"

#include <charconv>
#include <cmath>

namespace dolasim {

double paraYuvarla(double tutar) {
    const double yuvarlanmis = std::round(tutar * 10000.0) / 10000.0;
    return yuvarlanmis == 0 ? 0.0 : yuvarlanmis;
}

double tekliDegeri(float sayi) {
    if (!std::isfinite(sayi)) return double(sayi);
    char metin[32];
    // Writes the shortest text that reads back as sayi and parses it again as a double, so 0.1f
    // gives 0.1.
    const std::to_chars_result yazilan = std::to_chars(metin, metin + sizeof metin, sayi);
    double sonuc = double(sayi);
    std::from_chars(metin, yazilan.ptr, sonuc);
    return sonuc;
}

} // namespace dolasim
