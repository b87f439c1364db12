#pragma once
// Printing a label or card sheet page as shown: one print job on the printer as it stands (no dialog), the
// page drawn by the sheet itself in twips from the paper's corner. A label sheet prints on the paper its design
// chose (kagit, in twips); a card sheet on the printer's paper.
#include <QSizeF>
#include <QString>

namespace core {
class BaskiSayfasi;
}

namespace raporlar {

// Answers false when the job was cancelled; throws rapor::RaporHatasi when the printer cannot print. An empty
// kagit keeps the printer's paper.
bool sayfaBas(core::BaskiSayfasi& sayfa, const QSizeF& kagit, const QString& baslik);

} // namespace raporlar
