// The loan desk's extension, loan cancel and editing: the commands gather what the desk shows, ask their questions
// and then call the writes of sureuzatma.h, each in one transaction; a failure shows the standard error box.
#include "circulation/frmodunc.h"
#include "circulation/masakurallari.h"
#include "circulation/sureuzatma.h"
#include "core/ean13.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "platform/db/dberror.h"
#include "platform/db/recordset.h"
#include "platform/ui/ui.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>

namespace {

using platform::Ui;

// This is the title of the extension's input and of its questions.
const QString kSureUzat = QStringLiteral("Süre Uzat");

// Shows a window of the registry modally and returns when it has closed.
void modalGoster(QWidget* pencere) {
    // A window that is not a QDialog is not shown.
    if (auto* dialog = qobject_cast<QDialog*>(pencere)) dialog->exec();
}

} // namespace

// Extends the loan of the row selected on list Index, taking the current due date from column 7 as
// listeYukle wrote it, dd.MM.yyyy.
void frmOdunc::btnSureUzat_Click(int Index) {
    if (veriSatirlari(Index) == 0) return;
    const QDate gelecek = dolasim::tarihOku(hucre(Index, seciliSatir(Index), 7));
    // A due date that gecikmedenDolayiKilitli rejects stops here, before any input is asked.
    if (dolasim::gecikmedenDolayiKilitli(gelecek)) {
        Ui::message(dolasim::masaBasligi(),
                    QStringLiteral("Kitabın geri getirme süresi dolduğu ve gecikme bedeli tahsili gerektiği için süre "
                                   "uzatılamaz. Lütfen kitabı geri alma işlemi uygulayınız"),
                    Ui::Ok, Ui::Icon::Critical);
        return;
    }
    const Ui::InputResult girdi = Ui::input(kSureUzat, QStringLiteral("Kaç gün uzatacağınızı rakamla veya (gg/aa/yyyy) "
                                                                      "olarak geri getirilecek yeni tarihi giriniz"));
    // uzatmaCevabiOku sorts the input into cancelled, a date on or before the due date, a new
    // date, a number of days, or invalid. For a typed date the question shows the days gained, and
    // for a day count it shows the resulting date.
    const dolasim::UzatmaCevabi cevap = dolasim::uzatmaCevabiOku(girdi.text, girdi.ok, gelecek);
    switch (cevap.tur) {
    case dolasim::UzatmaCevabiTuru::Vazgecildi:
        return;
    case dolasim::UzatmaCevabiTuru::OncekiTarih:
        Ui::message(dolasim::masaBasligi(),
                    QStringLiteral("Girdiğiniz tarih, geri getireceği tarihten daha önceki bir tarih veya aynı tarih. "
                                   "Lütfen Yeniden giriş yapınız"),
                    Ui::Ok, Ui::Icon::Warning);
        return;
    case dolasim::UzatmaCevabiTuru::Tarih:
        if (Ui::message(kSureUzat,
                        QString::number(cevap.gunSayisi) +
                            QStringLiteral(" gün süre ile geri getirme tarihi ertelenecek.Devam Etmek İstiyormununuz"),
                        Ui::Yes | Ui::No, Ui::Icon::Question) == Ui::Yes)
            sureuzat(cevap.yeniTarih, Index);
        return;
    case dolasim::UzatmaCevabiTuru::GunSayisi:
        if (Ui::message(kSureUzat,
                        QStringLiteral("yeni iade tarihi ") + cevap.yeniTarih.toString(QStringLiteral("dd.MM.yyyy")) +
                            QStringLiteral(" olarak değiştirilecek.Devam Etmek İstiyormununuz"),
                        Ui::Yes | Ui::No, Ui::Icon::Question) == Ui::Yes)
            sureuzat(cevap.yeniTarih, Index);
        return;
    case dolasim::UzatmaCevabiTuru::Gecersiz:
        Ui::message(dolasim::masaBasligi(), QStringLiteral("Lütfen geçerli bir tarih veya süre giriniz"), Ui::Ok,
                    Ui::Icon::Warning);
        return;
    }
}

// Writes the new due date for the desk's selected copy and loan, then repeats the tab's lookup.
void frmOdunc::sureuzat(const QDate& yenisure, int Index) {
    try {
        if (dolasim::sureUzat(baglanti(), seciliKodlistId, seciliOduncId, yenisure) == dolasim::MasaYazimi::KayitYok) {
            // The selected row is not the copy's open loan any more: nothing was written.
            core::hataGoster(QStringLiteral("SureUzat001"));
            return;
        }
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("SureUzat002"));
        return;
    }
    // The tab's lookup again, so the list shows the new due date and its fee.
    if (Index == 1) {
        txtNumara[1]->setText(sonArama);
        bul(qint16(2));
    } else {
        txtBarkod->setText(sonArama);
        txtSira->setText(sonSiraNo);
        bul(qint16(0));
    }
}

// Cancels the selected loan after the same overdue check and a yes/no question. The member id
// comes from tab 1 for Index 1 and from tab 0 otherwise.
void frmOdunc::btnOduncIptal_Click(int Index) {
    if (veriSatirlari(Index) == 0) return;
    const QDate gelecek = dolasim::tarihOku(hucre(Index, seciliSatir(Index), 7));
    if (dolasim::gecikmedenDolayiKilitli(gelecek)) {
        Ui::message(dolasim::masaBasligi(),
                    QStringLiteral("Kitabın geri getirme süresi dolduğu ve gecikme bedeli tahsili gerektiği için işlem "
                                   "iptal edilemez. Lütfen kitabı geri alma işlemi uygulayınız"),
                    Ui::Ok, Ui::Icon::Critical);
        return;
    }
    const QString crlf = QStringLiteral("\r\n");
    if (Ui::message(QString(),
                    QStringLiteral("Bu işlem üyelerin okumadan geri getirdiği kitaplar içindir. ") + crlf +
                        QStringLiteral("İşlem sonucunda ödünç işlemi iptal edilir ve üyenin okuduğu kitap "
                                       "verilerine/istatistiklerine bilgi yazılmaz.") +
                        crlf + QStringLiteral("İşlem adınıza kayıt edilir.") + crlf +
                        QStringLiteral("Devam etmek istiyor musunuz?"),
                    Ui::Yes | Ui::No, Ui::Icon::Question) != Ui::Yes)
        return;

    dolasim::OduncIptali iptal;
    iptal.kodlistId = seciliKodlistId;
    iptal.oduncId = seciliOduncId;
    iptal.uyeId = uyeKayitId[Index == 1 ? 1 : 0];
    // iptalTarihi chooses the date from the tab and the lend tab's issue date.
    iptal.tarih = dolasim::iptalTarihi(Index, cmbDtVerilis->date());
    iptal.userId = core::kullaniciId;
    try {
        if (dolasim::oduncIptal(baglanti(), iptal) == dolasim::MasaYazimi::KayitYok) {
            // The selected row is not the copy's open loan any more: nothing was written.
            core::hataGoster(QStringLiteral("OduncIptal001"));
            return;
        }
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("OduncIptal002"));
        return;
    }
    Ui::message(QString(), QStringLiteral("İşlem başarıyla tamamlandı"), Ui::Ok, Ui::Icon::Information);
    // On success the desk is cleared.
    temizle();
}

void frmOdunc::btnDuzenle_Click(int Index) {
    // Index 0 edits the title of the lend list's selected copy, and 1 or 2 edits the member of the
    // lend or return tab; any other value does nothing.
    if (Index == 0) {
        const int satir = seciliSatir(0);
        if (satir == 0) return;
        const qint32 kopya = hucre(0, satir, 0).toInt();
        qint32 kitapId = 0;
        QString barkod;
        try {
            db::Recordset rs;
            // The title is found through the copy, from the kodlist row to its kitapId.
            rs.open(QStringLiteral("select * from kitap where id in (select kitapId from kodlist where id=?)"),
                    baglanti(), db::CursorType::Keyset, db::LockType::ReadOnly, {kopya});
            // A copy without a title row stops without a message.
            if (rs.eof()) return;
            kitapId = rs.value(QStringLiteral("id")).toInt();
            barkod = rs.value(QStringLiteral("barkod")).toString();
        } catch (const db::DbError&) {
            core::hataGoster(QStringLiteral("OduncDuzenle001"));
            return;
        }
        QWidget* kayit = core::Pencereler::pencere(QStringLiteral("frmKitapKayit"));
        if (!kayit) return;
        kayit->setProperty("kno", kitapId);
        kayit->setProperty("kayitDuzenle", true);
        sonArama = barkod;
        modalGoster(kayit);
        // The copy's row goes, and the lookup lists the title again as it was saved.
        if (const int eski = listedevarmi(0, kopya)) cikar(0, eski);
        QString kod = barkod;
        // In book-barcode mode the saved barcode is completed to EAN-13 before the lookup.
        txtBarkod->setText(chkBarkodKitap->isChecked() ? core::ean13Tamamla(kod) : barkod);
        bul(qint16(0));
        return;
    }
    if (Index != 1 && Index != 2) return;
    const int sekme = Index - 1;
    QWidget* kayit = core::Pencereler::pencere(QStringLiteral("frmUye"));
    if (!kayit) return;
    kayit->setProperty("frmTip", QStringLiteral("frmOdunc"));
    kayit->setProperty("kno", uyeKayitId[sekme]);
    kayit->setProperty("kayitDuzenle", true);
    modalGoster(kayit);
    // The lookup again with the number the grid showed before the edit.
    QTableWidget* grid = grdUye(sekme);
    // The number comes from column 1 of the grid's last row; an empty grid leaves the box empty.
    const QTableWidgetItem* numara = grid->rowCount() > 0 ? grid->item(grid->rowCount() - 1, 1) : nullptr;
    txtNumara[sekme]->setText(numara ? numara->text() : QString());
    bul(qint16(Index));
}
