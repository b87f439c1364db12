#pragma once
// The two workbooks of an import wizard: the failed rows, written back to the columns they were read from under
// the field titles so that they can be corrected and imported again, and the empty template (the titles in
// columns A onwards and ten empty rows). Row 1 holds the titles in bold; every cell written gets a thin border
// and its column the width 20; in the failed-rows sheet column A takes the text format.
//
// The workbook is saved in the export folder under its title and opened as the list exports are; when
// anything fails nothing is saved and the standard error box shows the wizard's code.
#include "excelimport/aktarmaalanlari.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace excelaktarma {

// Writes the sheet to `yol`: the failed rows (each the texts of fields 1 to F) when `satirlar` is given, in
// the mapped columns `sutunlar`; otherwise the template. False when it could not be written.
bool aktarmaExceliYaz(Tur tur, const QString& yol, const QVector<int>& sutunlar, const QList<QStringList>* satirlar);

// The whole export: the file's title ("Kaydedilemeyen Kitaplar", "Kitap Aktarma Şablonu", ...), save, open,
// or the error box ("ExcelKitapYaz001" / "ExcelUyeYaz001"). Answers the file saved (empty on a failure).
QString ExcelYaz(Tur tur, bool griddenYaz, const QVector<int>& sutunlar, const QList<QStringList>& satirlar);

} // namespace excelaktarma
