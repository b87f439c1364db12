#pragma once
// Columns that show their key data whole. The list grids' default widths were made for a narrower face; a column
// whose default width would cut its caption, a number of up to 13 digits (a book number, an ISBN, a member
// number; an ISBN with its dashes) or a date ("dd.MM.yyyy", with or without the time) in its first rows is widened to hold it. Widths the
// librarian saved (data/settings.ini, gridgenislik.h) are left as they are.
#include <QString>

class QTableView;

namespace core {

// Whether a cell text is key data that a column must show whole.
bool anahtarVeriMi(const QString& metin);
// The width (pixels) column `kolon` needs for its caption and for the key data among the first rows.
int kolonGerekenGenislik(const QTableView* grid, int kolon);
// Widens the shown columns that cut the key data of rows first to last (lists filled after their layout call it
// for the rows they add).
void satirlariSigdir(QTableView* grid, int ilk, int son);
// From now on the rows the grid's model adds or changes widen the columns they would be cut in (once per grid).
void eklenenSatirlariSigdir(QTableView* grid);
// Gives the grid the grids' 8-point face (platform/ui/izgarayazisi.h) unless it set a font of its own, then widens
// every shown column narrower than it needs, except those whose caption has a saved width in the section
// of data/settings.ini (an empty section: the grid keeps no saved widths). Call it after the grid's columns are
// laid out.
void kolonlariSigdir(QTableView* grid, const QString& bolum = QString());

} // namespace core
