#pragma once
// The Excel export of the list a window shows. Row 1: the title, bold, merged and centred across every
// column; row 2: "Sıra No" and the column headers, bold with a thin border; then one row per record: the
// running number in A and the record's values, every cell with a thin border. Each value is written as the
// type it is (a number as a number, a date as a date, a text as a text), a text trimmed where the column says.
//
// The rows are written under the window's progress frame, one record per turn, and the user may stop the
// export; without a frame (a window whose copy has none) they are written in one go. The workbook, complete
// or up to the record where the user stopped, is saved under a name made of the title and the moment in the
// user's documents folder and opened with the desktop's default program; where no program opens it, a
// message tells where it is. When anything fails (the folder cannot be written, a value cannot be read, an
// empty list under a progress frame), nothing is saved and the standard error box shows the copy's code.
#include "widgets/excelduzeni.h"
#include "widgets/excelkaynagi.h"
#include "widgets/framebar.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace widgets {

struct ExcelSonucu {
    IsSonucu durum = IsSonucu::Hata;
    QString dosya;       // the workbook saved (empty when nothing was saved)
    int satirSayisi = 0; // data rows written
    bool acildi = false; // a program took the file
};

ExcelSonucu ExcelYaz(const ExcelDuzeni& duzen, const ExcelKaynagi& kaynak, frameBar* cerceve,
                     const std::function<void(bool)>& enableDrm);

// Where an export of this title goes in the folder; a file already there keeps its name and the new one gets
// " (2)", " (3)", ...
QString yeniDosyaYolu(const QString& klasor, const QString& baslik);
// Opens a saved export with the desktop's default program; where none takes it, a message tells where it is.
// Answers whether a program took it.
bool excelAc(const QString& yol);

// The folder exports are saved in: the user's documents folder unless another was set (tests).
QString excelKlasoru();
void setExcelKlasoru(const QString& klasor); // empty: back to the documents folder

// The file name of an export: the title without the characters a file name cannot hold, a blank and the moment
// as "yyyy-MM-dd HH.mm.ss", ".xlsx".
QString excelDosyaAdi(const QString& baslik, const QDateTime& an);

} // namespace widgets
