#pragma once
// Drop-downs whose box takes free text.
class QComboBox;

namespace core {

// Makes the drop-down's box take free text that stays as typed: it completes nothing by itself and Enter adds no
// item to its list; the list only offers values to pick.
void yazilabilirYap(QComboBox* kutu);

} // namespace core
