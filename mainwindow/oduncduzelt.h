#pragma once
// The two corrections of today's work on the home page: cancelling a loan made today (the loan row is deleted,
// the copy goes back on the shelf, no log row) and undoing a return made today (the loan is open again with a
// due date and the copy is out again). Each asks its questions first and then runs its statements in one
// transaction: a failure changes nothing and shows the standard error box instead of the success message.
#include "circulation/odunckurallari.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace anapencere {

// The current row of a list: the loan (odunc.id, "oduncno") and its copy (kodlistId).
struct OduncSatiri {
    qint32 oduncNo = 0;
    qint32 kodlistId = 0;
};

// The writes of a cancel: the loan row deleted, the copy on the shelf without due dates. db::DbError leaves
// both tables as they were and reaches the caller.
void oduncIptalYaz(const OduncSatiri& satir);
// The writes of an undo: the loan row open again with the due date and "Geri:" followed by the display name
// in alan, the copy out with that due date, and the late fee the return added taken off its member's debt as far
// as it is still owed (no write when there was none). Answers the part of the fee that did not come off the debt:
// what the member paid of it, to be paid back (0 without a fee). db::DbError leaves every table as it was and
// reaches the caller.
double iadeGeriAlYaz(const OduncSatiri& satir, const QDate& gelecek, const QString& gorunenAd,
                     const dolasim::IadeBedeli& bedel);

// The due date an undone return gives back: the copy's remembered due date (kodlist.silinme) when it holds one,
// else the lend date plus the general loan days.
QDate geriAlinanGelecek(const QVariant& silinme, const QVariant& verilis);

// Cancels the loan of the row (no row: the list is empty), with its boxes. yenile refreshes the home page and
// runs after a cancel (also when the loan row was already gone). Answers whether the tables changed.
bool oduncIptalEt(const std::optional<OduncSatiri>& satir, const std::function<void()>& yenile);
// Undoes the return of the row, with its boxes; the late fee the return charged is taken off the member's debt
// again (a fee already collected is refunded through fee collection, as the closing message says, and when the
// return had a fee the message ends with the sum to pay back). yenile runs after the writes, before the closing
// message.
// Answers whether the tables changed.
bool iadeGeriAl(const std::optional<OduncSatiri>& satir, const std::function<void()>& yenile);

} // namespace anapencere
