#pragma once
// Registers the SMS windows "frmSMSAyar", "frmSMSSablon", "frmSMS" and "frmSMSGrup".

namespace sms {

void smsPencereleriniKaydet();

} // namespace sms
