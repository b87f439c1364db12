#pragma once
// What the bindings read of a requesting window: the rows of one of its data controls, and the text of one of
// its boxes. Both throw rapor::RaporHatasi when the window or the control is not there.
#include "platform/report/kayitkumesikaynagi.h"

#include <QString>
#include <QVariant>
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

// A control of a window by its object name (the window itself for an empty name); throws when it is not there.
QWidget* istekKontrolu(const QWidget* pencere, const QString& kontrolAdi);
// A property of a control (a grid's "Caption", a frame's "Tag") or of the window itself (kontrolAdi empty:
// "k_barkod", ...) as text; throws when the property is not set.
QString ozellikMetni(const QWidget* pencere, const QString& kontrolAdi, const char* ozellik);
// The chosen entry of a combo box (-1 for none).
int listeSirasi(const QWidget* pencere, const QString& kutuAdi);
// Whether a check box is ticked.
bool isaretli(const QWidget* pencere, const QString& kutuAdi);
// The caption and the data field of column sutun (counted from 0, hidden columns included) of a grid; the field
// of a grid over a recordset model.
QString sutunBasligi(const QWidget* pencere, const QString& gridAdi, int sutun);
QString sutunAlani(const QWidget* pencere, const QString& gridAdi, int sutun);
// The id of the current row of a data control of the registered window; Null without a current row.
QVariant gecerliId(const QString& pencereAdi, const QString& kontrolAdi);

} // namespace raporlar
