/*
 * Formats a job's progress as a percent text in the window's chosen style; a total of zero or less
 * gives "%0".
 */
#include "widgets/yuzde.h"

#include <cmath>

namespace widgets {

QString yuzdeMetni(int i, int toplam, YuzdeBicimi bicim) {
    if (toplam <= 0) return QStringLiteral("%0");
    const double yuzde = static_cast<double>(i) * 100.0 / toplam;
    switch (bicim) {
    case YuzdeBicimi::Yuvarla:
        return QStringLiteral("%") + QString::number(static_cast<qint64>(std::floor(yuzde + 0.5)));
    case YuzdeBicimi::KesBosluklu:
        return QStringLiteral("% ") + QString::number(static_cast<qint64>(std::floor(yuzde)));
    case YuzdeBicimi::KesBitisik:
        // KesBitisik uses the shared truncated form after the switch.
        break;
    case YuzdeBicimi::KesOnceki:
        if (toplam <= 1) return QStringLiteral("%100");
        // Record 3 of 5 gives 2 * 100 / 4 = 50, so "%50"; a single record answers "%100" without
        // dividing by zero.
        return QStringLiteral("%") + QString::number(static_cast<qint64>(std::floor((i - 1) * 100.0 / (toplam - 1))));
    }
    return QStringLiteral("%") + QString::number(static_cast<qint64>(std::floor(yuzde)));
}

} // namespace widgets
