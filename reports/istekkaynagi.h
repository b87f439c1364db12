#pragma once
// What the bindings read of a requesting window: the rows of one of its data controls, and the text of one of
// its boxes. Both throw rapor::RaporHatasi when the window or the control is not there.
#include "platform/report/kayitkumesikaynagi.h"

#include <QString>
#include <memory>

class QWidget;

namespace raporlar {

// The rows of data control kontrolAdi of the registered window pencereAdi.
std::shared_ptr<rapor::KayitKumesiKaynagi> istekKaynagi(const QString& pencereAdi, const QString& kontrolAdi);

// The registered window pencereAdi, as it exists (it is not created).
QWidget* istekPenceresi(const QString& pencereAdi);

// The text of the box kutuAdi of a window, as shown: a line box (with an input mask, its text with the mask's
// blanks), a multi-line box, a combo box or a label.
QString kutuMetni(const QWidget* pencere, const QString& kutuAdi);

} // namespace raporlar
