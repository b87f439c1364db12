#pragma once
// The writes of the loan desk: lending one or several copies to a member and taking one loan back. Each runs all
// its statements in one transaction on the given open connection: when a statement fails, everything is rolled
// back and db::DbError reaches the caller (the desk shows the standard error box); nothing is ever half written.
// The checks and questions of the desk come first: these functions take their outcome as arguments and ask
// nothing, so no transaction stays open across a box.
#include "platform/db/connection.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <QtGlobal>

namespace dolasim {

// The number of the member's open loans (odunc rows with the member's uyeId and geldi false).
qint16 kitap_sayisi(db::Connection& cn, qint32 uyeId);

struct OduncVerme {
    qint32 uyeId = 0;
    QVector<qint32> kodlistIdler; // the copies to lend, in order
    QDate verilis;                // lend date
    QDate gelecek;                // due date
    QString veren;                // display name of the lending user (the first 30 characters are kept)
};

// Lends the copies: one open odunc row per copy (kodlistId, uyeId, verilis, gelecek, veren; geldi false), the
// copies marked lent (odunc true) with the due date, the member's silinecek 1 made 2 and the silinecek 1 of the
// titles of the copies made 2. A copy that does not exist or is already out on loan would break "one open loan
// per copy": the whole lend is rolled back with db::DbError. No copies: nothing is written.
void oduncVer(db::Connection& cn, const OduncVerme& odunc);

struct GeriAlma {
    qint32 kodlistId = 0;     // the selected copy
    qint32 oduncId = 0;       // its open loan
    qint32 uyeId = 0;         // the member shown on the tab
    double gecikmeBedeli = 0; // the fee of the selected loan, added to the member's debt
    QString alan;             // display name of the user taking the book back (the first 30 characters are kept)
};

enum class GeriAlmaSonucu {
    Alindi, // the loan was closed
    Onay001 // the loan row is missing, not open, or not of that copy and member, or the copy or member row is
            // missing: nothing was changed (the desk shows the standard error box with the code "Onay001")
};

// Takes the loan back: the copy's silinme takes its due date, gelecek becomes Null and odunc false; the loan
// row gets alan, gelecek Null, geldi true and alinma today (platform::Clock); the member's and the title's
// silinecek 2 become 1; the member's borcu grows by the fee (a debt that is Null counts as 0), kept as money to
// four decimal places (paraYuvarla).
GeriAlmaSonucu geriAl(db::Connection& cn, const GeriAlma& geriAlma);

// Takes tutar off the member's debt borcu only as far as the member still owes it, never below zero: the new debt
// is borcu - min(tutar, max(borcu, 0)), kept as money to four decimal places (paraYuvarla); a debt that is Null
// counts as 0. What was already paid of it stays with the member to be refunded through fee collection, which
// leaves the debt as it is. Runs on the caller's connection, inside the caller's transaction. Answers what came
// off the debt.
double borctanDus(db::Connection& cn, qint32 uyeId, double tutar);

} // namespace dolasim
