#pragma once
// The writes of fee collection: booking a collection or a refund into the cash book with the member's new debt,
// and, after its own question, making the member active again. Each runs in its own transaction on the given
// open connection; a failing statement rolls everything back and db::DbError reaches the caller (the window
// shows the standard error box and no success box). The window asks its questions before it calls these.
#include "platform/db/connection.h"

#include <QString>
#include <QtGlobal>

namespace dolasim {

// The text the window appends to its description when a refund is added to the member's debt.
QString borcaEklendiEki(); // "- Geri ödenen tutar Üye Borcuna Eklendi"

struct Tahsilat {
    qint32 uyeId = 0;
    double tutar = 0;       // the amount as typed (a refund is booked as minus its size, whatever its sign)
    bool geriOdeme = false; // chkGeri: the amount was paid back to the member
    bool borcaEkle = false; // chkBorcEkle ticked and shown: the refund is added to the debt
    QString aciklama;       // the description box's text, as the window holds it
    QString tahsilEden;     // display name of the booking user
};

struct TahsilatSonucu {
    bool uyeVar = false; // false: no member row with that id; nothing was written
    double eskiBorc = 0; // borcu before the booking (Null counts as 0)
    double yeniBorc = 0; // borcu after it, as money
    bool aktif = true;   // the member's states as they were, for the re-activation offer
    bool bloke = false;
};

// Books one kasa row (miktar the amount, minus its size for a refund; girdi "Girdi"; tahsileden; tarih today from
// platform::Clock; bilgi the member's first name, a blank, the surname, a blank and the description) and sets the
// member's borcu: the old debt minus miktar for a collection and for a refund added to the debt (which so grows by
// the refunded sum), unchanged for a plain refund, kept as money to four decimal places (paraYuvarla). Both writes
// in one transaction.
TahsilatSonucu tahsilatYap(db::Connection& cn, const Tahsilat& tahsilat);

// Whether the window offers to make the member active again: the new debt lies below blokeSiniriAl, the member
// was passive or blocked, and the user may edit members (rights slot 1 or administrator). May show the rule's
// "BRC3" box.
bool yenidenAktifEtmeSorulur(const TahsilatSonucu& sonuc);

// The answer Yes to that offer: aktif true, bloke false for the member.
void uyeyiAktifEt(db::Connection& cn, qint32 uyeId);

} // namespace dolasim
