#pragma once
// The backup schedule: the backup on exit, and the first-run values of the backup record.
//   "Ayar": "0" back up at every exit, "1" on the scheduled day, anything else never by itself.
//   "Day": the day of the last backup; "DayLast": the day of the next scheduled one; "DayNumber": the days
//   between scheduled backups (decimal text).
#include <QString>

namespace yedek {

// The backup on exit. Schedule "0" backs up at every exit. Schedule "1" backs up at an exit on or after
// "DayLast" (a day the program was not closed is caught up) or on the day of "Day"; only a successful backup
// moves "DayLast" on by "DayNumber" days (0 to 255) and sets "Day" to today.
void cikisYedegi();

// When "Yedekleme" is not "Yes": the first-run values (schedule "2", the home folder, the default name, today
// for both days, 3 days, "Yedekleme" = "Yes", a dated folder per backup).
void ilkDegerleriYaz();

// "DayNumber" read as a whole number from 0 to 255 (its leading number; 0 when there is none).
int gunSayisi(const QString& metin);

} // namespace yedek
