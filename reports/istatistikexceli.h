#pragma once
// The statistics window's Excel export of its current tab, as a plain function over what the window shows:
// tab 0 the general figures (title "İstatistikler", the figure's name in A and its value as text in B), tabs 1
// and 2 a count table (the chosen statistic as title, the two column captions in row 2, the group's name as
// text in A and its count in B), tab 3 the reading tables of a year (the year and month in row 1, the monthly
// table in A and B and the class table in D and E from row 3 with their heading rows, the ticked book types in
// G). Counts are written as numbers.
//
// The rows are written under the window's progress frame, which the user may stop: a stopped export is saved
// with the rows written so far. The workbook is saved in the export folder and opened with the desktop's
// program. A count table without rows shows "Listede kayıt mevcut değil" and saves the title alone. When the
// workbook cannot be written nothing is saved and the error box shows "Ist01".
#include "widgets/excelyaz.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace raporlar {

struct IstatistikExcelGirdisi {
    int sekme = 0;
    // Tabs 0 to 2.
    QString baslik;                          // A1
    QStringList sutunBasliklari;             // tabs 1 and 2: the captions of the grid's columns 0 and 1
    QVector<QPair<QVariant, QVariant>> satirlar; // name (or group) and value (or count)
    // Tab 3.
    QString yil;                 // the chosen year
    QString ay;                  // the chosen month's name; empty for the whole year
    QString aylikBaslik;         // the captions of the two frames
    QString sinifBaslik;
    QVector<QStringList> aylik;  // every row of the monthly grid, its heading row included: name, count
    QVector<QStringList> sinif;  // the same of the class grid
    QStringList turler;          // every entry of the type list, in order
    QVector<bool> isaretli;      // whether each is ticked
};

widgets::ExcelSonucu istatistikExceli(const IstatistikExcelGirdisi& g, widgets::frameBar* cerceve);

} // namespace raporlar
