/*
 * Registers a factory for each of the four SMS windows with core::Pencereler under its form name;
 * each call of a factory makes a new window.
 */
#include "sms/smspencereleri.h"

#include "core/pencereler.h"
#include "sms/frmsms.h"
#include "sms/frmsmsayar.h"
#include "sms/frmsmsgrup.h"
#include "sms/frmsmssablon.h"

namespace sms {

void smsPencereleriniKaydet() {
    core::Pencereler::kaydet(QStringLiteral("frmSMSAyar"), [] { return new frmSMSAyar; });
    core::Pencereler::kaydet(QStringLiteral("frmSMSSablon"), [] { return new frmSMSSablon; });
    core::Pencereler::kaydet(QStringLiteral("frmSMS"), [] { return new frmSMS; });
    core::Pencereler::kaydet(QStringLiteral("frmSMSGrup"), [] { return new frmSMSGrup; });
}

} // namespace sms
