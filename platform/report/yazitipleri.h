#pragma once
// The fixed font table: a design's face is painted with the metric-compatible free face installed with the
// program (Arial, Times New Roman, Courier New -> Liberation Sans, Serif, Mono; Tahoma, MS Sans Serif ->
// DejaVu Sans). An unknown face is painted with Liberation Sans.
#include "platform/report/tasarim.h"

#include <QFont>
#include <QString>

namespace rapor {

QString yaziAilesi(const QString& tasarimdakiAd);
// The font of a design for a painter whose unit is the twip (its pixel size is the size in twips).
QFont yaziTipi(const Yazi& yazi);

} // namespace rapor
