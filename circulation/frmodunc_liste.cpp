// The loan desk: filling, finding, removing and selecting list rows, the row click, the open loan of a copy, the
// member's-books frame, the cover viewer, the day counter and the member warning's instructions.
#include "circulation/frmodunc.h"
#include "circulation/masakurallari.h"
#include "circulation/masaokumalari.h"
#include "circulation/masasorgulari.h"
#include "circulation/oduncgunual.h"
#include "circulation/odunckurallari.h"
#include "core/ayarlar.h"
#include "core/ean13.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "platform/clock/clock.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>

namespace {

// A field of the row set, or nothing when the row set lacks it.
QVariant alan(const db::Recordset& rs, const char* ad) {
    // Looking the name up first keeps a missing column from being read: a row set from a query
    // without the column, such as one lacking sabit or vip, yields a null QVariant, which reads as
    // 0, false or an empty cell.
    const QString isim = QString::fromLatin1(ad);
    return rs.hasField(isim) ? rs.value(isim) : QVariant();
}

// A null value maps explicitly to an empty QString, so a NULL column shows a blank cell.
QString metin(const QVariant& deger) {
    return deger.isNull() ? QString() : deger.toString();
}

} // namespace

// Rows of list n, where the calls here use 0 for the lend list, 1 for the return list and 2 for
// the member's-books frame.
int frmOdunc::veriSatirlari(int n) const {
    return liste_[n]->rowCount();
}

// Rows are 1-based in these helpers, so satir 1 is table row 0. Returns the UserRole value that
// listeYukle stored in column 0 (0 on loan, 1 on the shelf), or 0 when the cell is missing.
int frmOdunc::satirVerisi(int n, int satir) const {
    const QTableWidgetItem* hucre = liste_[n]->item(satir - 1, 0);
    return hucre ? hucre->data(Qt::UserRole).toInt() : 0;
}

// Gives the 1-based current row, or 0 for an empty list; a list with rows but no current row also
// gives 0, since currentRow is -1.
int frmOdunc::seciliSatir(int n) const {
    return veriSatirlari(n) > 0 ? liste_[n]->currentRow() + 1 : 0;
}

// Text of a cell by 1-based row and 0-based column, or an empty string when no item is there.
QString frmOdunc::hucre(int n, int satir, int sutun) const {
    const QTableWidgetItem* h = liste_[n]->item(satir - 1, sutun);
    return h ? h->text() : QString();
}

// Fills list n from the records adoKitap() holds now, one row each, then selects row 1. Only in
// multi-lend on the lend list (n 0) are rows added to the ones already there instead of replacing
// them.
void frmOdunc::listeYukle(int n) {
    QTableWidget* t = liste_[n];
    const bool ekle = chkCokluOdunc->isChecked() && n == 0;
    if (!ekle) t->setRowCount(0);
    db::Recordset& rs = adoKitap();
    const int adet = rs.recordCount();
    // Both flag columns must exist: a query that lacks either treats every copy as neither fixed
    // nor vip, and the notes label stays as it was.
    const bool bayraklar = rs.hasField(QStringLiteral("sabit")) && rs.hasField(QStringLiteral("vip"));
    // The loop is bounded by both the record count and eof, so a count larger than the rows left
    // stops at the end.
    for (int i = 0; i < adet && !rs.eof(); ++i, rs.moveNext()) {
        const qint32 kopya = alan(rs, "kodlist.id").toInt();
        // Only the lend list in multi-lend can already hold the copy; listedevarmi gives its
        // 1-based row or 0.
        if (ekle && veriSatirlari(0) > 0) {
            if (const int var = listedevarmi(0, kopya)) {
                // A copy scanned a second time comes off the list.
                cikar(0, var);
                continue;
            }
        }
        const bool oduncte = alan(rs, "odunc").toBool();
        const bool sabit = bayraklar && alan(rs, "sabit").toBool();
        const bool vip = bayraklar && alan(rs, "vip").toBool();
        const bool isaretli = chkCokluOdunc->isChecked() && bayraklar;
        if (isaretli && (sabit || vip)) lblAciklamalar->show();

        // New rows are appended, so with ekle the earlier rows stay above them.
        const int satir = t->rowCount();
        t->insertRow(satir);
        auto yaz = [&](int sutun, const QString& deger) { t->setItem(satir, sutun, new QTableWidgetItem(deger)); };
        yaz(0, QString::number(kopya));
        // Only the return list carries the loan id in column 10, and liste_Click reads it from
        // there into seciliOduncId.
        if (n == 1) yaz(10, metin(alan(rs, "odunc.id")));
        const QVariant barkod = alan(rs, "barkod");
        const QVariant adi = alan(rs, "adi");
        // This is overwritten for each record, so after the loop it holds the last record's
        // barcode, which the double-click cover viewer reads.
        sonListeBarkod = metin(barkod).trimmed();
        // Column 1 is "(barcode)title": barcode " 123 " with title X gives "(123)X". The cell is
        // blank when either value is null.
        yaz(1, barkod.isNull() || adi.isNull()
                   ? QString()
                   : QLatin1Char('(') + barkod.toString().trimmed() + QLatin1Char(')') + adi.toString());
        yaz(2, metin(alan(rs, "yazari")));
        yaz(3, metin(alan(rs, "turu")));
        yaz(4, metin(alan(rs, "dolap")));
        // The shelf number gets "(Y)" appended for a worn copy.
        yaz(5, metin(alan(rs, "kodnum")) + (alan(rs, "yipranmis").toBool() ? QStringLiteral("(Y)") : QString()));
        yaz(6, dolasim::durumKelimesi(oduncte, isaretli, sabit, vip));
        const QVariant gelecek = alan(rs, "gelecek");
        // A null due date gives an invalid QDate, shown as blank for a copy on loan; a copy not on
        // loan shows "-".
        const QDate gelecekGunu = gelecek.isNull() ? QDate() : gelecek.toDateTime().date();
        yaz(7, oduncte ? (gelecekGunu.isValid() ? gelecekGunu.toString(QStringLiteral("dd.MM.yyyy")) : QString())
                       : QStringLiteral("-"));
        // Column 8 is the fee text and column 9 its amount, or "0" when no fee applies;
        // liste_Click copies 8 into the fee label and 9 into the label's Tag.
        const dolasim::GecikmeBedeli bedel = dolasim::oduncGecikmeBedeli(kopya, oduncte, gelecekGunu);
        yaz(8, dolasim::gecikmeBedeliMetni(bedel));
        yaz(9, bedel.uygulanir ? dolasim::sayiMetni(bedel.tutar) : QStringLiteral("0"));
        // liste_Click chooses return mode from a 0 here and lend mode from a 1.
        t->item(satir, 0)->setData(Qt::UserRole, oduncte ? 0 : 1);
    }
    // listeSec only highlights row 1; it does not run liste_Click.
    if (veriSatirlari(n) > 0) listeSec(n, 1);
}

// Searches column 0 linearly and returns the 1-based row of the first match, or 0.
int frmOdunc::listedevarmi(int n, qint32 kodlistId) const {
    for (int satir = 1; satir <= veriSatirlari(n); ++satir)
        if (hucre(n, satir, 0).toInt() == kodlistId) return satir;
    return 0;
}

// With two or more rows, only an in-range 1-based row is removed and any other value is ignored.
// With one row or none, the list is emptied whatever satir is.
void frmOdunc::cikar(int n, int satir) {
    QTableWidget* t = liste_[n];
    if (t->rowCount() >= 2) {
        if (satir >= 1 && satir <= t->rowCount()) t->removeRow(satir - 1);
    } else {
        t->setRowCount(0);
    }
}

// Out-of-range rows leave the selection unchanged. The current cell goes to column 1, and the
// selection is cleared so only this row stays highlighted.
void frmOdunc::listeSec(int n, int satir) {
    QTableWidget* t = liste_[n];
    if (satir < 1 || satir > t->rowCount()) return;
    t->setCurrentCell(satir - 1, 1);
    t->clearSelection();
    t->selectRow(satir - 1);
}

// The member's-books list (2) and empty lists do nothing. The clicked copy becomes
// seciliKodlistId, which the return, extension and cancel commands act on.
void frmOdunc::liste_Click(int Index) {
    if (Index == 2 || veriSatirlari(Index) == 0) return;
    QTableWidget* t = liste_[Index];
    // When there is no current row, row 1 is taken.
    if (t->currentRow() < 0) t->setCurrentCell(0, 1);
    const int satir = t->currentRow() + 1;
    seciliKodlistId = hucre(Index, satir, 0).toInt();

    if (Index == 0) {
        // 3. Several copies in multi-lend: only the clicked title's warnings.
        if (chkCokluOdunc->isChecked() && veriSatirlari(0) >= 2) {
            try {
                // Reloads adoKitap with the clicked copy's title. The three flags are reset first,
                // so an empty result leaves them all false and the warning hidden.
                dolasim::kitapKopyasiyla(adoKitap(), baglanti(), seciliKodlistId);
                kitapVip = kitapFotokopi = kitapSabit = false;
                lblUyari->hide();
                lblUyari->clear();
                if (adoKitap().recordCount() > 0) {
                    kitapVip = adoKitap().value(QStringLiteral("vip")).toBool();
                    kitapFotokopi = adoKitap().value(QStringLiteral("fotokopi")).toBool();
                    kitapSabit = adoKitap().value(QStringLiteral("sabit")).toBool();
                }
                lblUyari->setText(dolasim::kitapUyariMetni(kitapVip, kitapFotokopi, kitapSabit));
                lblUyari->setVisible(kitapVip || kitapFotokopi || kitapSabit);
            } catch (const db::DbError&) {
                core::hataGoster(QStringLiteral("OduncListe001"));
            }
            // Returning here skips the mode and fee steps, so the buttons, dates and fee label
            // stay as they were.
            listeSec(0, satir);
            return;
        }
        // 4. Lend or return by the state of the copy.
        geriAlmaModu = satirVerisi(0, satir) == 0;
        btnOnayla[0]->setText(geriAlmaModu ? QStringLiteral("Geri Alma İşlemini Tamamla [F12]")
                                           : QStringLiteral("Ödünç Verme İşlemini Tamamla [F12]"));
        btnSecileniCikar->setVisible(chkCokluOdunc->isChecked() && !geriAlmaModu);
        btnSureUzat[0]->setVisible(geriAlmaModu && core::Ayarlar::chkSureUzat());
        btnOduncIptal[0]->setVisible(geriAlmaModu);
        if (!geriAlmaModu) {
            // Clearing the stored due date lets a later member lookup set the due date from the
            // member's profile again. The new due date is today plus the default loan days, for
            // example today plus 15 when oduncGunuAl gives 15.
            oduncteGelecek = QDate();
            lblUser->setText(core::kullaniciGorunen);
            const QDate bugun = platform::Clock::today();
            cmbDtVerilis->setDate(bugun);
            qint16 genel = 0;
            cmbDtGelis->setDate(bugun.addDays(dolasim::oduncGunuAl(false, genel)));
            txtNumara[0]->clear();
        } else {
            // A failing read must not leave the click half done without a word.
            try {
                // yukle fills the lend tab with the copy's open loan and its member.
                yukle();
            } catch (const db::DbError&) {
                core::hataGoster(QStringLiteral("OduncListe003"));
            }
        }
        // In return mode the member box, dates and book search are locked, because they show the
        // loan's own values.
        txtNumara[0]->setEnabled(!geriAlmaModu);
        btnGoster[1]->setEnabled(!geriAlmaModu);
        cmbDtVerilis->setEnabled(!geriAlmaModu);
        cmbDtGelis->setEnabled(!geriAlmaModu);
        cmdBarBul[1]->actions().first()->setEnabled(!geriAlmaModu);
    }

    // 5. The fee label.
    lblGecikme[Index]->setProperty("Tag", QStringLiteral("0"));
    lblGecikme[Index]->setText(QStringLiteral("0"));
    // On the lend list, seciliOduncId is the one yukle set instead.
    if (Index == 1) seciliOduncId = hucre(1, satir, 10).toInt();
    if (!dolasim::etiketteGecikmesiz(uyeVip[Index])) {
        lblGecikme[Index]->setText(hucre(Index, satir, 8));
        lblGecikme[Index]->setProperty("Tag", hucre(Index, satir, 9));
    }
    // 6.
    listeSec(Index, satir);
}

// Loads the open loan of seciliKodlistId; when there is none, nothing on the desk changes.
void frmOdunc::yukle() {
    db::Recordset rs;
    dolasim::kopyaninAcikOduncu(rs, baglanti(), seciliKodlistId);
    if (rs.recordCount() == 0) return;
    seciliOduncId = rs.value(QStringLiteral("odunc.id")).toInt();
    txtNumara[0]->setText(rs.value(QStringLiteral("numara")).toString());
    lblUser->setText(rs.value(QStringLiteral("veren")).toString());
    const QVariant gelecek = rs.value(QStringLiteral("gelecek"));
    // A copy on loan shows the loan's own due date, which an extension may have moved and by which its late fee
    // counts; the member lookup keeps it.
    oduncteGelecek = gelecek.isNull() ? platform::Clock::today() : gelecek.toDateTime().date();
    cmbDtVerilis->setDate(rs.value(QStringLiteral("verilis")).toDateTime().date());
    cmbDtGelis->setDate(oduncteGelecek);
    // The day count is redone for the loaded dates before btnGoster_Click(1) is called with the
    // loaded member number in the box.
    gunHesabi();
    btnGoster_Click(1);
}

void frmOdunc::grdUye_Click(int Index) {
    // While the frame is visible, a click only hides it, so clicks toggle the frame.
    if (gorunur(cerKitap)) {
        cerKitap->hide();
        return;
    }
    // Only the lend tab's grid (Index 0) with a member row opens the frame.
    if (Index != 0 || grdUye_[0]->rowCount() == 0) return;
    liste_[2]->setRowCount(0);
    try {
        dolasim::uyeninKitaplari(adoKitap(), baglanti(), uyeKayitId[0]);
        // Only copies still on loan are listed. The filter is cleared afterwards so later readers
        // of adoKitap see every row; on a database error it is left set.
        adoKitap().setFilter(QStringLiteral("odunc = true"));
        listeYukle(2);
        adoKitap().setFilter(QString());
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("OduncListe002"));
        return;
    }
    cerKitap->show();
    cerKitap->raise();
}

void frmOdunc::liste_DblClick(int Index) {
    if (veriSatirlari(Index) == 0) return;
    QWidget* kapak = core::Pencereler::pencere(QStringLiteral("frmKapak"));
    if (!kapak) return;
    // The barcode is the one listeYukle wrote last.
    QString numara = sonListeBarkod;
    kapak->setProperty("barkod", core::ean13Tamamla(numara));
    if (auto* pencere = qobject_cast<QDialog*>(kapak)) pencere->exec();
}

void frmOdunc::btnSecileniCikar_Click() {
    // Outside multi-lend the button clears the whole desk.
    if (!chkCokluOdunc->isChecked()) {
        btnTemizle_Click();
        return;
    }
    QTableWidget* t = liste_[0];
    const QList<QTableWidgetSelectionRange> secim = t->selectedRanges();
    // Takes the bottom of the last selected range, else the current row. With neither, the result
    // is 0, which cikar ignores when two or more rows remain and treats as emptying a one-row
    // list.
    const int satir = secim.isEmpty() ? t->currentRow() + 1 : secim.last().bottomRow() + 1;
    cikar(0, satir);
    if (veriSatirlari(0) == 0) btnDuzenle[0]->hide();
}

void frmOdunc::gunHesabi() {
    // The day count label is rebuilt from the issue and due dates.
    lblGunSay->setText(dolasim::gunSayisiMetni(cmbDtVerilis->date(), cmbDtGelis->date()));
}

void frmOdunc::lblUyeUyari_Click() {
    // Instructions show only for the debt block, Tag "borc" as set in uyeAra, and only to a user
    // with return rights.
    if (lblUyeUyari->property("Tag").toString() != QLatin1String("borc")) return;
    if (!(core::kullaniciYetki[2] || core::yoneticiMi)) return;
    platform::Ui::message(dolasim::masaBasligi(),
                          QStringLiteral("Borç yüzünden üyeliği bloke olan üyeler için\r\nÖnce borçlu duruma düşen "
                                         "kitapları geri alıp daha sonra üye borcunu tahsil ediniz."),
                          platform::Ui::Ok, platform::Ui::Icon::Information);
}
