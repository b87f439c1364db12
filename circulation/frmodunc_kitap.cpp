// The loan desk: the lookup handler and its book branch.
#include "circulation/frmkitapsecim.h"
#include "circulation/frmodunc.h"
#include "circulation/masakurallari.h"
#include "circulation/masaokumalari.h"
#include "circulation/masasorgulari.h"
#include "core/ean13.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Shows a warning with the desk's title and a single Ok button; the book lookup uses it for its
// nothing-typed and not-found messages.
void uyar(const QString& metin) {
    platform::Ui::message(dolasim::masaBasligi(), metin, platform::Ui::Ok, platform::Ui::Icon::Warning);
}

} // namespace

// Forwards to the lookup handler, so 0 is the book lookup and 1 or 2 a member lookup; any other
// index does nothing.
void frmOdunc::bul(qint16 indeks) {
    btnGoster_Click(indeks);
}

// Indexes above 2 are ignored. aramadanGeldi marks the call as coming from outside the desk, so
// that step 8 of the book lookup leaves the focus alone when the librarian declines; only that
// step clears the flag again.
void frmOdunc::islemyap(quint8& islem) {
    if (islem > 2) return;
    aramadanGeldi = true;
    btnGoster_Click(islem);
}

// A database error from either lookup is caught here and reported under a code built from the
// index, e.g. Index 1 gives "OduncBul001".
void frmOdunc::btnGoster_Click(int Index) {
    try {
        if (Index == 0)
            kitapAra();
        else if (Index == 1 || Index == 2)
            uyeAra(Index);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("OduncBul00") + QString::number(Index));
    }
}

// Finds the copies from a preset copy id (kodlistId), from the copy code alone, or from the book
// number with or without a copy code. It then loads them into list 0 and runs the row click. In
// multi-lend mode the tab is kept, so books can be added one by one.
void frmOdunc::kitapAra() {
    const bool coklu = chkCokluOdunc->isChecked();
    // 1. Nothing typed.
    if (kodlistId == QLatin1String("-1") && txtBarkod->text().isEmpty() && yazilan(txtSira).isEmpty()) {
        uyar(QStringLiteral("Lütfen Kitap Barkod veya Sıra numaralarından en az birini yazınız"));
        return;
    }
    // 2. A multi-lend list leaves return mode before the next book.
    if (coklu && veriSatirlari(0) > 0 && geriAlmaModu) {
        // btnTemizle_Click empties the boxes, so the typed values are saved and put back.
        // istemiAyarla then settles the copy box's prompt state for the restored text.
        const QString barkod = txtBarkod->text();
        const QString sira = yazilan(txtSira);
        btnTemizle_Click();
        txtBarkod->setText(barkod);
        txtSira->setText(sira);
        istemiAyarla(txtSira);
    }
    // 3.
    kitapVip = kitapFotokopi = kitapSabit = false;
    lblUyari->hide();

    // 4. The query.
    db::Recordset& rs = adoKitap();
    // A preset copy id is used only in multi-lend mode and is reset to "-1" at once, so the next
    // lookup reads the boxes again.
    if (kodlistId != QLatin1String("-1") && coklu) {
        dolasim::kitapKopyasiyla(rs, baglanti(), kodlistId.toInt());
        kodlistId = QStringLiteral("-1");
    } else {
        const bool kodVar = !yazilan(txtSira).isEmpty();
        // A copy code typed without a book number is first resolved to its book. Exactly one match
        // is required, because one code can belong to several books; no match or several matches
        // clear the tab.
        if (txtBarkod->text().isEmpty() && kodVar) {
            db::Recordset kod;
            dolasim::kopyaKoduyla(kod, baglanti(), txtSira->text());
            if (kod.recordCount() != 1) {
                uyar(kod.recordCount() == 0
                         ? QStringLiteral("Kitap Bulunamadı")
                         : QStringLiteral("Girmiş olduğunuz Sıra/Cilt/E-Taşınır numarasına ait birden fazla kayıt "
                                          "mevcuttur. Lütfen kitap barkodunu giriniz"));
                temizle();
                return;
            }
            QString barkod = kod.value(QStringLiteral("barkod")).toString();
            txtBarkod->setText(chkBarkodKitap->isChecked() ? core::ean13Tamamla(barkod) : barkod);
        }
        // sonArama keeps the box text as typed, before normalisation, so that a repeated lookup
        // starts from the same input.
        sonArama = txtBarkod->text();
        sonSiraNo = kodVar ? txtSira->text() : QString();
        const QString numara = dolasim::kitapNumarasiNormallestir(txtBarkod->text(), chkBarkodKitap->isChecked());
        txtBarkod->setText(numara);
        // A typed copy code restricts the copies even when it is made of blanks only.
        if (kodVar)
            dolasim::kitapNumaraVeKoduyla(rs, baglanti(), numara, txtSira->text());
        else
            dolasim::kitapNumarayla(rs, baglanti(), numara);
    }

    // 5. Nothing found.
    if (rs.recordCount() == 0) {
        // In multi-lend mode the list survives and only the book box and the tab-0 member box are
        // emptied. The lookup button becomes the default, so Enter tries again.
        uyar(QStringLiteral("Kitap Bulunamadı"));
        if (coklu) {
            txtBarkod->clear();
            txtNumara[0]->clear();
            istemiAyarla(txtNumara[0]);
        } else {
            temizle();
        }
        varsayilanYap(btnGoster[0], true);
        return;
    }

    // 6. The title's restrictions.
    kitapVip = rs.value(QStringLiteral("vip")).toBool();
    kitapFotokopi = rs.value(QStringLiteral("fotokopi")).toBool();
    kitapSabit = rs.value(QStringLiteral("sabit")).toBool();
    lblUyari->setText(dolasim::kitapUyariMetni(kitapVip, kitapFotokopi, kitapSabit));
    lblUyari->setVisible(kitapVip || kitapFotokopi || kitapSabit);

    // 7. Several copies in multi-lend: only those on the shelf can be added.
    const int bulunan = rs.recordCount();
    // Only shelf copies count here. With more than one, the chooser decides. With exactly one, the
    // filter stays on, so list 0 is loaded with that copy only. With none, nothing is added.
    if (coklu && bulunan > 1) {
        rs.setFilter(QStringLiteral("odunc = false"));
        const int rafta = rs.recordCount();
        if (rafta > 1) {
            {
                frmKitapSecim secim(this);
                if (secim.yukle(rs, this)) secim.exec();
            }
            rs.setFilter(QString());
            // A Tag of "1" on the copy box after the chooser causes one new lookup; it is reset to
            // "0" first so that lookup cannot loop.
            if (txtSira->property("Tag").toString() == QLatin1String("1")) {
                txtSira->setProperty("Tag", QStringLiteral("0"));
                kitapAra();
            }
            // Closed without a choice: no copy is added.
            return;
        }
        if (rafta == 0) {
            platform::Ui::message(QString(),
                                  QStringLiteral("Barkodu girilen kitanın tümü ödünç durumda. Listeye Eklenemez. Geri "
                                                 "alma işlemi yapacaksanız Üye Numarasına göre Kitap Geri Alma işlemi "
                                                 "yapınız veya Çoklu Ödünç seçeneğini kapatınız"),
                                  platform::Ui::Ok, platform::Ui::Icon::Critical);
            rs.setFilter(QString());
            return;
        }
    }

    // 8. A lent copy while copies to lend are listed.
    if (coklu && bulunan == 1 && rs.value(QStringLiteral("odunc")).toBool() && veriSatirlari(0) > 0) {
        const auto cevap = platform::Ui::message(
            dolasim::masaBasligi(),
            QStringLiteral("Bu kitap ödünç verilmiş bir kitaptır.\r\nŞu anda listenizde ödünç verilebilecek kitaplar "
                           "mevcuttur. Devam ederseniz listeniz temizlenecek ve ekranınız bu kitabı kitap geri alma "
                           "işlemi için hazırlanacak. Devam etmek istiyor musunuz?"),
            platform::Ui::Yes | platform::Ui::No, platform::Ui::Icon::Question);
        if (cevap == platform::Ui::Yes) {
            const QString kopya = rs.value(QStringLiteral("kodlist.id")).toString();
            btnTemizle_Click();
            kodlistId = kopya;
            kitapAra();
        } else {
            txtBarkod->clear();
            txtSira->clear();
            if (!aramadanGeldi) odakla(txtBarkod);
            aramadanGeldi = false;
        }
        return;
    }

    // 9, 10. The list, then the click on its selected row.
    listeYukle(0);
    rs.setFilter(QString());
    txtBarkod->clear();
    txtSira->clear();
    liste_Click(0);

    // 11.
    btnDuzenle[0]->setVisible(core::kullaniciYetki[0] || core::yoneticiMi);

    // 12. Focus.
    if (coklu)
        odakDegisti(odakla(txtBarkod), true);
    else if (chkBarkodKitap->isChecked() && txtNumara[0]->isEnabled())
        odakDegisti(odakla(txtNumara[0]), true);

    // 13.
    onayDugmeleriniAyarla(0);
}

// Opens the search window only if the window registry has it. Index 0 sets frmTip 1 and frmtipAlt
// 1; other indexes set frmTip 2 and frmtipAlt to the index. It runs modally only when the window
// is a dialog.
void frmOdunc::cmdBarBul_ButtonClick(int Index) {
    QWidget* bulucu = core::Pencereler::pencere(QStringLiteral("frmAra"));
    if (!bulucu) return;
    bulucu->setProperty("frmTip", Index == 0 ? 1 : 2);
    bulucu->setProperty("frmtipAlt", Index == 0 ? 1 : Index);
    if (auto* pencere = qobject_cast<QDialog*>(bulucu)) pencere->exec();
}
