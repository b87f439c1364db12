#pragma once
// Printing a label or card sheet page as shown: one print job on the printer as it stands (no dialog), the
// page drawn by the sheet itself in twips. A label sheet prints on A4 with its origin moved by the label
// offsets below; a card sheet prints at the paper's corner.
#include <QPointF>
#include <QString>

namespace core {
class BaskiSayfasi;
}

namespace raporlar {

// Where a label sheet's scale origin lands on the paper, in twips from the left and top edges.
inline constexpr QPointF etiketKaydirma{3400, 2260};

// Answers false when the job was cancelled; throws rapor::RaporHatasi when the printer cannot print.
bool sayfaBas(core::BaskiSayfasi& sayfa, bool etiket, const QString& baslik);

} // namespace raporlar
