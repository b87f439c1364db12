/*
 * Maps a design's face name to an installed family and builds a QFont sized for a painter whose
 * unit is the twip.
 */
#include "platform/report/yazitipleri.h"

#include <cmath>

namespace rapor {

QString yaziAilesi(const QString& tasarimdakiAd) {
    struct Eslesme {
        const char16_t* tasarim;
        const char16_t* aile;
    };
    static const Eslesme tablo[] = {
        {u"Arial", u"Liberation Sans"},       {u"Times New Roman", u"Liberation Serif"},
        {u"Courier New", u"Liberation Mono"}, {u"Tahoma", u"DejaVu Sans"},
        {u"MS Sans Serif", u"DejaVu Sans"},
    };
    const QString ad = tasarimdakiAd.trimmed();
    for (const Eslesme& e : tablo) {
        // Surrounding spaces and case are ignored: " tahoma " gives DejaVu Sans.
        if (ad.compare(QString::fromUtf16(e.tasarim), Qt::CaseInsensitive) == 0) return QString::fromUtf16(e.aile);
    }
    return QStringLiteral("Liberation Sans");
}

QFont yaziTipi(const Yazi& yazi) {
    QFont f(yaziAilesi(yazi.ad));
    // Points times 20 gives twips: 8.15 pt gives 163, and the size is never below 1.
    f.setPixelSize(std::max(1, int(std::lround(yazi.punto * 20.0))));
    f.setBold(yazi.kalin);
    f.setItalic(yazi.italik);
    f.setUnderline(yazi.altiCizili);
    // Hinting and kerning are off and outlines are preferred, so glyph shapes are not fitted to
    // device pixels.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

} // namespace rapor
