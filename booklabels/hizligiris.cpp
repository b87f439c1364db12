/*
 * Parses a typed start or end of the quick range into a 32-bit whole number, or nothing when the
 * text is not one.
 */
#include "booklabels/hizligiris.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace etiket {

std::optional<qint32> hizliSayi(const QString& metin) {
    static const QRegularExpression desen(QStringLiteral(R"(^\s*([+-]?)(\d+)(?:[.,](\d*))?\s*$)"));
    const QRegularExpressionMatch m = desen.match(metin);
    if (!m.hasMatch()) return std::nullopt;
    const QString tam = m.captured(2);
    // More than 12 integer digits are refused before conversion. "2,5" becomes "2.5" and rounds to
    // 2, while "3,5" rounds to 4.
    if (tam.size() > 12) return std::nullopt;
    const double deger = (tam + u'.' + (m.captured(3).isEmpty() ? QStringLiteral("0") : m.captured(3))).toDouble();
    const double yuvarlak = std::nearbyint(m.captured(1) == QLatin1String("-") ? -deger : deger);
    if (yuvarlak > std::numeric_limits<qint32>::max() || yuvarlak < std::numeric_limits<qint32>::min())
        return std::nullopt;
    return static_cast<qint32>(yuvarlak);
}

} // namespace etiket
