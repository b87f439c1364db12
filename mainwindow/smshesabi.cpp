/*
 * Holds the SMS account texts as process-wide globals and fills them from the first row of
 * tbSMSAyar through the data control it is given. A table with no rows, or a read that throws
 * db::DbError, leaves the globals as they were, which is empty unless they were filled earlier.
 */
#include "mainwindow/smshesabi.h"

#include "core/adoveri.h"
#include "core/veritabani.h"
#include "platform/db/dberror.h"

namespace anapencere {

QString smsUserName;
QString smsKno;
QString smsSifre;
QString smsOriginator;

void smsHesabiYukle(core::AdoVeri& adoSMS) {
    try {
        core::adoBaglan(adoSMS, QStringLiteral("select * from tbSMSAyar"));
        db::Recordset& rs = adoSMS.recordset();
        // With no row, the function returns before any global is touched, so values from an
        // earlier load stay.
        if (rs.recordCount() < 1) return;
        rs.moveFirst();
        smsUserName = rs.value(QStringLiteral("username")).toString();
        smsSifre = rs.value(QStringLiteral("sifre")).toString();
        smsKno = rs.value(QStringLiteral("kno")).toString();
        smsOriginator = rs.value(QStringLiteral("org")).toString();
    } catch (const db::DbError&) {
        // An unreadable account table leaves the account empty; the SMS windows handle that themselves.
    }
}

} // namespace anapencere
