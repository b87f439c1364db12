#pragma once
// The percent text of a long job's progress frame. Windows word it in one of three ways.
#include <QString>

namespace widgets {

enum class YuzdeBicimi {
    Yuvarla,     // "%" and the per cent rounded to the nearest whole number, no blank: "%37"
    KesBosluklu, // "%", one blank and the whole part of the per cent: "% 37"
    KesBitisik   // "%" and the whole part of the per cent, no blank: "%37"
};

// The text after record i of toplam (toplam > 0).
QString yuzdeMetni(int i, int toplam, YuzdeBicimi bicim);

} // namespace widgets
