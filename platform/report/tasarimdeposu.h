#pragma once
// The registry of parsed designs: every design file is read once, on first use, and kept unchanged for the
// whole run of the program. A run of a report copies its design (Rapor), so nothing a binding does reaches
// the registry.
#include "platform/report/tasarim.h"

#include <QString>
#include <QStringList>

namespace rapor {

class TasarimDeposu {
public:
    // Adds a folder (usually a resource folder such as ":/reports/designs") whose *.json files are designs.
    // Adding the same folder again does nothing.
    static void klasorEkle(const QString& klasor);
    // The design by its name ("ad" in its file), found without regard to case. Throws RaporHatasi when no
    // added folder holds it or its file cannot be read.
    static const Tasarim& tasarim(const QString& ad);
    // The names of every design in the added folders, sorted.
    static QStringList adlar();
};

} // namespace rapor
