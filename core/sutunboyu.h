#pragma once
// The defined sizes of the database's text columns, read from the schema kept in core/schema.cpp, and the limit
// they set on the boxes that write them: a box never holds more than its column takes, so a save never fails on
// a text that is too long.
#include <QString>

class QWidget;

namespace core {

// The defined size of a text column: n of varchar(n) or char(n), 255 for a bare char. 0 for a column that is no
// sized text (memo, numbers, dates, flags) or that the schema does not hold. Names compare without case.
int sutunBoyu(const QString& tablo, const QString& sutun);

// Lets a box take at most the defined size of the text column it writes, less `ayrilan` characters that the
// program puts into the same column beside the box's text. A line edit or an editable combo box gets it as its
// maximum length; a plain text box drops what goes beyond it as it is typed or pasted. Other widgets and columns
// without a size are left alone.
void sutunSiniri(QWidget* kutu, const QString& tablo, const QString& sutun, int ayrilan = 0);

} // namespace core
