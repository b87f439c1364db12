/*
 * Carries out the two home-page corrections: cancelling a loan and undoing a return. Each public
 * entry first reads the loan's current state on its own short-lived connection, refuses with a box
 * when that state forbids the change, and asks for confirmation. Only then does it call its write
 * function, which opens a second connection and runs all its statements in one db::Transaction. A
 * db::DbError from the read or the write is caught in the entry and shown as the standard error
 * box with a fixed code, so the caller only sees true or false. The refresh callback runs after a
 * change, and also when a cancel finds the loan already gone.
 */
#include "mainwindow/oduncduzelt.h"

#include "circulation/oduncgunual.h"
#include "circulation/oduncislemleri.h"
#include "circulation/para.h"
#include "circulation/sureuzatma.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/veritabani.h"
#include "platform/db/connection.h"
#include "platform/db/dberror.h"
#include "platform/db/jetfunctions.h"
#include "platform/db/recordset.h"
#include "platform/ui/ui.h"

#include <QDateTime>

namespace anapencere {

namespace {

using platform::Ui;

// The confirmation text both corrections show before they write anything.
const QString soru = QStringLiteral("İşlemi geri almak istediğiniz eminmisiniz? Devam ederseniz işlem geri alınacak!");

// Shown when the list has no current row, and when a cancel finds the loan row already deleted.
void kayitYok() {
    Ui::message(core::programBasligi(), QStringLiteral("Geri Alınacak Kayıt Yok"), Ui::Ok, Ui::Icon::Information);
}

// Only an explicit Yes continues; No or any other answer from the box ends the correction with no
// write.
bool eminMi() {
    return Ui::message(core::programBasligi(), soru, Ui::Yes | Ui::No, Ui::Icon::Critical) == Ui::Yes;
}

// A null or invalid value gives an invalid QDate. The date columns may come back as QDate or as
// QDateTime, and for a QDateTime only the date part is kept.
QDate tarihi(const QVariant& deger) {
    if (deger.isNull() || !deger.isValid()) return QDate();
    if (deger.typeId() == QMetaType::QDate) return deger.toDate();
    return deger.toDateTime().date();
}

} // namespace

// The commit is reached only when oduncuKaldir did not throw; a db::DbError passes on to
// oduncIptalEt, which shows the error box.
void oduncIptalYaz(const OduncSatiri& satir) {
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    db::Transaction islem(cn);
    dolasim::oduncuKaldir(cn, satir.kodlistId, satir.oduncNo, true);
    islem.commit();
}

double iadeGeriAlYaz(const OduncSatiri& satir, const QDate& gelecek, const QString& gorunenAd,
                     const dolasim::IadeBedeli& bedel) {
    // An invalid due date is written as the SQL literal null into both tables instead of a date.
    // The date is spliced into the text, while the display name below goes in as a parameter.
    const QString tarih = gelecek.isValid() ? core::sqlTarih(gelecek) : QStringLiteral("null");
    db::Connection cn;
    cn.open(core::baglantiCumlesi());
    db::Transaction islem(cn);
    // Reopens the loan: geldi becomes false, alinma is cleared, and alan records "Geri:" followed
    // by who made the undo.
    cn.execute(QStringLiteral("update odunc set gelecek=") + tarih +
                   QStringLiteral(",alan=?,geldi=false,alinma=null where id=") + QString::number(satir.oduncNo),
               {QStringLiteral("Geri:") + gorunenAd});
    // Marks the copy as out again with the same due date and clears silinme, the due date the
    // return had remembered.
    cn.execute(QStringLiteral("update kodlist set gelecek=") + tarih +
               QStringLiteral(",silinme=null,odunc=true where id=") + QString::number(satir.kodlistId));
    // The return charged its late fee to the member's debt: the loan is open again, so the fee is not owed yet.
    // What of it was paid meanwhile is refunded through fee collection, so only what is still owed comes off.
    const double dusulen = bedel.tutar != 0 ? dolasim::borctanDus(cn, bedel.uyeId, bedel.tutar) : 0.0;
    // Committed only after all three writes, so a throw from any of them leaves nothing committed.
    islem.commit();
    // The part of the fee the debt no longer held, which is what the member paid. For example, a
    // fee of 12.50 of which borctanDus took 8.00 off gives 4.50, rounded by paraYuvarla.
    return dolasim::paraYuvarla(bedel.tutar - dusulen);
}

// Prefers the due date the copy remembered at return time. Otherwise it takes the lend date plus
// the general loan days, so a 15-day loan lent on a given day becomes due 15 days later. With
// neither date it gives an invalid date, which iadeGeriAlYaz writes as null.
QDate geriAlinanGelecek(const QVariant& silinme, const QVariant& verilis) {
    const QDate hatirlanan = tarihi(silinme);
    if (hatirlanan.isValid()) return hatirlanan;
    const QDate verildi = tarihi(verilis);
    if (!verildi.isValid()) return QDate();
    qint16 profil = 0;
    return verildi.addDays(dolasim::oduncGunuAl(false, profil));
}

bool oduncIptalEt(const std::optional<OduncSatiri>& satir, const std::function<void()>& yenile) {
    if (!satir) {
        kayitYok();
        return false;
    }
    try {
        bool geldi = false;
        {
            // The read sits in its own scope, so this connection is closed before any box is shown
            // or the write opens its own connection.
            db::Connection cn;
            cn.open(core::baglantiCumlesi());
            db::Recordset rs;
            rs.open(QStringLiteral("select geldi from odunc where id=") + QString::number(satir->oduncNo), cn);
            if (rs.eof()) {
                // The list is older than a cancel made elsewhere: nothing is left to cancel.
                kayitYok();
                if (yenile) yenile();
                return false;
            }
            geldi = rs.value(QStringLiteral("geldi")).toBool();
        }
        // A loan whose book has already come back is refused here; the correction for it is
        // undoing the return.
        if (geldi) {
            Ui::message(core::programBasligi(),
                        QStringLiteral("İptal edilmek istenen kitap geri alınmış. İptal işlemi yapılamaz"), Ui::Ok,
                        Ui::Icon::Critical);
            return false;
        }
        if (!eminMi()) return false;
        // Runs only after the confirmation; a db::DbError from it is caught below, and the success
        // box and refresh are then skipped.
        oduncIptalYaz(*satir);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("FRMMAIN:Odunc Iptal"));
        return false;
    }
    // Reached only after the commit. The message comes before the refresh here, unlike iadeGeriAl.
    Ui::message(core::programBasligi(), QStringLiteral("Ödünç İşlemi İptal Edilmiştir"), Ui::Ok, Ui::Icon::Information);
    if (yenile) yenile();
    return true;
}

// Undoes a return after checking the copy and the loan together. The join on both ids must find
// the row, the copy must not be deleted, and the copy must not have been lent again since. Only
// then does it confirm, write and report the sum to pay back.
bool iadeGeriAl(const std::optional<OduncSatiri>& satir, const std::function<void()>& yenile) {
    if (!satir) {
        kayitYok();
        return false;
    }
    // Set only when the return carried a nonzero fee, so the closing message has the extra line
    // only then, even when the sum paid back is 0.
    std::optional<double> geriOdenecek; // none when the return had no fee
    try {
        QVariant silinme, verilis;
        {
            db::Connection cn;
            cn.open(core::baglantiCumlesi());
            db::Recordset rs;
            rs.open(
                QStringLiteral("SELECT kodlist.id, kodlist.gelecek, kodlist.silindi, kodlist.odunc,kodlist.silinme, "
                               "odunc.verilis ") +
                    QStringLiteral("FROM kodlist INNER JOIN odunc ON kodlist.id = odunc.kodlistId ") +
                    QStringLiteral("WHERE (kodlist.id=") + QString::number(satir->kodlistId) + QStringLiteral(")") +
                    QStringLiteral(" and (odunc.id=") + QString::number(satir->oduncNo) + QStringLiteral(")"),
                cn, db::CursorType::Keyset, db::LockType::ReadOnly);
            // A missing joined row is reported through the error box with this code, not through
            // kayitYok.
            if (rs.eof()) {
                core::hataGoster(QStringLiteral("FRMMAIN:Geri Al"));
                return false;
            }
            if (rs.value(QStringLiteral("silindi")).toBool()) {
                Ui::message(QStringLiteral("Hata"),
                            QStringLiteral("İşlem Yapmaya Çalıştığınız Kitap Silinmiş. İşlem Geri alınamıyor"), Ui::Ok,
                            Ui::Icon::Information);
                return false;
            }
            // odunc true means the copy is out on another loan, so giving this loan back its copy
            // would double-lend it.
            if (rs.value(QStringLiteral("odunc")).toBool()) {
                Ui::message(QStringLiteral("Hata"),
                            QStringLiteral("İşlem Yapmaya Çalıştığınız Başka Bir Üyeye Ödünç Verilmiş. İşlem Geri "
                                           "alınamıyor"),
                            Ui::Ok, Ui::Icon::Information);
                return false;
            }
            // Kept as raw values so that they outlive the closing of this connection at the end of
            // the scope.
            silinme = rs.value(QStringLiteral("silinme"));
            verilis = rs.value(QStringLiteral("verilis"));
        }
        if (!eminMi()) return false;
        // Worked out after the confirmation, from the values read above.
        const QDate gelecek = geriAlinanGelecek(silinme, verilis);
        // The fee is worked out before the writes: its rules may show their own box.
        const dolasim::IadeBedeli bedel = dolasim::iadeGecikmeBedeli(satir->oduncNo, tarihi(silinme));
        // The current user's display name ends up in odunc.alan after the "Geri:" prefix.
        const double odenen = iadeGeriAlYaz(*satir, gelecek, core::kullaniciGorunen, bedel);
        if (bedel.tutar != 0) geriOdenecek = odenen;
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("FRMMAIN:Geri Al"));
        return false;
    }
    // The refresh runs before the closing message, so the home page already shows the reopened
    // loan behind the box.
    if (yenile) yenile();
    const QString crlf = QStringLiteral("\r\n");
    Ui::message(core::programBasligi(),
                QStringLiteral("İşlem Başarı ile İptal edildi.") + crlf +
                    QStringLiteral("İşlem için Üyeden Gecikme Bedeli Tahsil Etmişseniz") + crlf +
                    QStringLiteral("Üye İşlemleri-Üye Borcu Tahsilatı Menüsünden Geri Ödeme işlemi yapınız") + crlf +
                    QStringLiteral("Gecikme Bedeli Tahsil Edilip Edilmediğini") + crlf +
                    QStringLiteral("Listeler-Kasa Listesi menüsünden görebilirsiniz.") +
                    // What was collected of the fee is all that is to be paid back; the debt kept the rest.
                    (geriOdenecek ? crlf + QStringLiteral("Geri ödenecek tutar: ") +
                                        db::jet::format(*geriOdenecek, QStringLiteral("#,##0.00 TL")).toString()
                                  : QString()),
                Ui::Ok, Ui::Icon::Information);
    return true;
}

} // namespace anapencere
