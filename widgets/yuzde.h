#pragma once
// The percent text of a long job's progress frame. Windows word it in one of three ways.
#include <QString>

namespace widgets {

enum class YuzdeBicimi {
    Yuvarla,     // "%" and the per cent rounded to the nearest whole number, no blank: "%37"
    KesBosluklu, // "%", one blank and the whole part of the per cent: "% 37"
    KesBitisik,  // "%" and the whole part of the per cent, no blank: "%37"
    KesOnceki    // "%" and the whole part of the per cent of the records before this one among the rest:
                 // record i of n gives (i - 1) / (n - 1), so the first shows "%0" and the last "%100"
};

// The text after record i of toplam (toplam > 0).
QString yuzdeMetni(int i, int toplam, YuzdeBicimi bicim);

} // namespace widgets
