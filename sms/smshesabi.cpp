/*
 * Keeps the SMS account row of tbSMSAyar and the four process-wide texts in step. Loading and
 * saving both first run the "smssifre" schema step, then bind to the whole table and work on its
 * first row only. Loading opens the stored password with sifreCoz, and saving seals it with
 * sifreMuhurle. smsHesabiVar only counts the rows.
 */
#include "sms/smshesabi.h"

#include "core/adoveri.h"
#include "core/schemaupgrade.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "sms/smssifre.h"

namespace sms {

QString smsUserName;
QString smsKno;
QString smsSifre;
QString smsOriginator;

namespace {

const QString hesapSorgusu = QStringLiteral("select * from tbSMSAyar");

} // namespace

void smsHesabiYukle(core::AdoVeri& adoSMS) {
    core::veritabaniGuncelleme(QStringLiteral("smssifre"));
    try {
        core::adoBaglan(adoSMS, hesapSorgusu);
        db::Recordset& rs = adoSMS.recordset();
        // An empty table returns early, so the four texts keep whatever they held before, which is
        // empty at start.
        if (rs.recordCount() < 1) return;
        rs.moveFirst();
        smsUserName = rs.value(QStringLiteral("username")).toString();
        smsSifre = sifreCoz(rs.value(QStringLiteral("sifre")).toString());
        smsKno = rs.value(QStringLiteral("kno")).toString();
        smsOriginator = rs.value(QStringLiteral("org")).toString();
    } catch (const db::DbError&) {
        // An unreadable account table leaves the account empty; the SMS windows handle that themselves.
    }
}

void smsHesabiKaydet(const QString& kno, const QString& kullaniciAdi, const QString& sifre, const QString& org) {
    core::veritabaniGuncelleme(QStringLiteral("smssifre"));
    // The password is sealed before the table is opened, so a failure to keep a key throws with
    // nothing written.
    const std::optional<QString> muhurlu = sifreMuhurle(sifre);
    if (!muhurlu) throw db::DbError(QStringLiteral("no key could be kept for the SMS password"));
    core::AdoVeri ado;
    core::adoBaglan(ado, hesapSorgusu);
    db::Recordset& rs = ado.recordset();
    if (rs.recordCount() < 1)
        rs.addNew();
    else
        rs.moveFirst();
    rs.setValue(QStringLiteral("kno"), kno);
    rs.setValue(QStringLiteral("username"), kullaniciAdi);
    rs.setValue(QStringLiteral("sifre"), *muhurlu);
    rs.setValue(QStringLiteral("org"), org);
    try {
        rs.update();
    } catch (const db::DbError&) {
        // Discards the four pending values before the error is passed on to the caller.
        rs.cancelUpdate();
        throw;
    }
}

bool smsHesabiVar() {
    try {
        core::AdoVeri ado;
        core::adoBaglan(ado, hesapSorgusu);
        return ado.recordset().recordCount() > 0;
    } catch (const db::DbError&) {
        return false;
    }
}

} // namespace sms
