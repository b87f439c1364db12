#pragma once
// The face of every list grid and its header: Liberation Sans at 8 points, the face the grids' column widths were
// made for. izgaraYazisiniKur() makes it the application's font for table views and headers; the start-up calls it
// once. A grid (or window) that sets a font of its own keeps it.
#include <QFont>

namespace platform {

QFont izgaraYazisi();
void izgaraYazisiniKur();

} // namespace platform
