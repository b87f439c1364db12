#pragma once
// The control switch of a window that runs long jobs: turns off, for the length of a job, the controls that
// could start another action, and turns them on again at its end, stop or error. Each window names its own
// controls and calls this from its own enableDrm.
#include <QList>
#include <QPointer>
#include <QWidget>

namespace widgets {

// Sets Enabled := aktif on each control, in the order given; controls already destroyed are skipped.
void enableDrm(const QList<QPointer<QWidget>>& kontroller, bool aktif);

} // namespace widgets
