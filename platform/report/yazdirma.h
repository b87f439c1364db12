#pragma once
// Printing and exporting a report. Both draw every page through Rapor::sayfaCiz, as the preview does.
// Pages are numbered from 1; son 0 means the last page. Both paginate the report again first, so the date and time
// placeholders (%d, %t) print the moment of printing or exporting. Errors (a printer or file that cannot be
// written) throw RaporHatasi.
#include <QString>

class QPagedPaintDevice;

namespace rapor {

class Rapor;

// Draws pages ilk..son of the report on a paged device (a QPrinter or a QPdfWriter that has a painter yet to
// be begun), one device page each, A4 in the report's orientation.
void sayfalariCiz(Rapor& rapor, QPagedPaintDevice& aygit, int ilk = 1, int son = 0);

// Prints the report: the printer is chosen through platform::Ui::print (the print dialog when diyalogla,
// else the default printer; tests answer with a PDF file per job). Answers false when the user cancelled.
bool yazdir(Rapor& rapor, bool diyalogla = true, int ilk = 1, int son = 0);

// Writes the report as a PDF file, through QSaveFile: the file is replaced only when the whole is written.
void pdfYaz(Rapor& rapor, const QString& dosya, int ilk = 1, int son = 0);

// Exports the report (PDF, the engine's one format). With no file name the user chooses one in the save
// dialog; an existing file is replaced only after "<dosya> dosyası zaten var. Üzerine yazılsın mı?" is
// answered Yes, or at once with uzerineYaz. Answers false when cancelled or declined.
bool disaAktar(Rapor& rapor, const QString& dosya = QString(), bool uzerineYaz = false, int ilk = 1, int son = 0);

} // namespace rapor
