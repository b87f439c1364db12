/*
 * Applies one enabled state to guarded controls, skipping those already null.
 */
#include "widgets/enabledrm.h"

namespace widgets {

void enableDrm(const QList<QPointer<QWidget>>& kontroller, bool aktif) {
    for (const QPointer<QWidget>& k : kontroller)
        if (k) k->setEnabled(aktif);
}

} // namespace widgets
