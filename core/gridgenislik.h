#pragma once
// The saved column widths of the list grids: one section of data/settings.ini (in the home folder) per grid
// ("KitapGridWith", "UyeGridWith", "KitapSilGridWith", "UyeSilGridWith"), the column's caption as the key and the
// width in twips as the decimal text of the number. Columns with the same caption share one width within a section.
// Nothing is cached and nothing is reported: a missing file, section or key gives the default, a failed write is
// ignored.
#include <QString>

namespace core {

// data/settings.ini of the home folder.
QString ayarDosyasi();

// The width saved under the caption, or the default: the number at the start of the text (blanks before it
// skipped, an optional sign, "." as the only decimal point) rounded to a whole number, halves to the even
// neighbour; the default when there is no such number or it is zero.
qint32 genislikOku(const QString& bolum, const QString& baslik, qint32 varsayilan);
// Saves a width under the caption.
void genislikYaz(const QString& bolum, const QString& baslik, qint32 twip);

// The reading rule alone (exposed for the windows that read other saved numbers the same way).
qint32 genislikMetni(const QString& metin, qint32 varsayilan);

} // namespace core
