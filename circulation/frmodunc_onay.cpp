// The loan desk: lending and taking back (the commit buttons), and the count of a member's open loans.
#include "circulation/frmodunc.h"
#include "circulation/masakurallari.h"
#include "circulation/masaokumalari.h"
#include "circulation/oduncislemleri.h"
#include "core/kayitalici.h"
#include "core/ortakislemler.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "platform/db/dberror.h"
#include "platform/ui/ui.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <stdexcept>

namespace {

platform::Ui::Button goster(const dolasim::MasaMesaji& m) {
    return platform::Ui::message(m.baslik, m.metin, m.dugmeler, m.ikon);
}

// The caption of the lend tab's button while its list has a lent copy selected (return mode).
const QString geriAlmaBasligi = QStringLiteral("Geri Alma İşlemini Tamamla [F12]");

// Whether the desk's selection (seciliKodlistId, seciliOduncId, shared by the lists of both tabs) is that of the
// current row of the list of tab taraf. The lend list carries no loan id; its copy's open loan is what the row
// click loaded.
bool secimSatiraAit(const frmOdunc& masa, int taraf) {
    const int satir = masa.seciliSatir(taraf);
    if (satir == 0) return true;
    if (masa.hucre(taraf, satir, 0).toInt() != masa.seciliKodlistId) return false;
    return taraf == 0 || masa.hucre(taraf, satir, 10).toInt() == masa.seciliOduncId;
}

} // namespace

qint16 frmOdunc::kitap_sayisi(qint32 uyeId) {
    return dolasim::kitap_sayisi(baglanti(), uyeId);
}

void frmOdunc::btnOnayla_Click(int Index) {
    if (Index == 1) geriAlmaModu = true;
    // Button 0 takes back only while the lend tab itself is in return mode, as its caption shows. The mode that
    // button 1 leaves behind belongs to the return tab: it must not turn the lending of the lend tab's list into
    // the return of a loan the return tab selected.
    const bool geriAlma = Index == 1 || (geriAlmaModu && btnOnayla[0]->text() == geriAlmaBasligi);
    if (geriAlma)
        geriAl(Index);
    else
        oduncVer();
}

void frmOdunc::geriAl(int taraf) {
    using platform::Ui;
    if (!(core::kullaniciYetki[2] || core::yoneticiMi)) {
        Ui::message(dolasim::masaBasligi(),
                    QStringLiteral("Kitap geri alma yetkiniz bulunmamaktadır. Lütfen Rorovuvav Yöneticinizle "
                                   "görüşünüz"),
                    Ui::Ok, Ui::Icon::Warning);
        return;
    }
    // The return takes back the loan of the row that its own tab's list has selected. When the shared selection
    // was set since by the other tab's list, this row is selected again as a click on it does, so that the loan
    // taken back, the fee charged and the row removed afterwards are one and the same.
    if (!secimSatiraAit(*this, taraf)) {
        liste_Click(taraf);
        // The lend list's row turned out to be a copy on the shelf: nothing to take back.
        if (taraf == 0 && !(geriAlmaModu && btnOnayla[0]->text() == geriAlmaBasligi)) return;
    }
    // The question comes before any write.
    const double bedel = dolasim::sayiOku(lblGecikme[taraf]->property("Tag").toString());
    Ui::Button cevap = Ui::No;
    if (bedel > 0) {
        cevap = goster(dolasim::gecikmeSorusu(lblGecikme[taraf]->text()));
        if (cevap != Ui::Yes && cevap != Ui::No) return;
    }

    const int sekme = tabOdunc->currentIndex() == 1 ? 1 : 0;
    dolasim::GeriAlma g;
    g.kodlistId = seciliKodlistId;
    g.oduncId = seciliOduncId;
    g.uyeId = uyeKayitId[sekme];
    g.gecikmeBedeli = bedel;
    g.alan = core::kullaniciGorunen;
    try {
        if (dolasim::geriAl(baglanti(), g) == dolasim::GeriAlmaSonucu::Onay001) {
            core::hataGoster(QStringLiteral("Onay001"));
            return;
        }
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("Onay003"));
        return;
    }

    // The return is committed: fee collection may open now.
    if (cevap == Ui::Yes) {
        if (QWidget* tahsilat = core::Pencereler::pencere(QStringLiteral("frmTahsilat"))) {
            if (auto* alici = dynamic_cast<core::KayitAlici*>(tahsilat)) {
                alici->knoYaz(uyeKayitId[taraf]);
                alici->kayityukle();
            }
            if (auto* pencere = qobject_cast<QDialog*>(tahsilat)) pencere->exec();
            delete tahsilat;
        }
    }

    if (tabOdunc->currentIndex() == 0 || veriSatirlari(1) <= 1) {
        // On the return tab the cursor waits in its member box for the next member.
        temizle();
        odakDegisti(odakla(txtBarkod), true);
    } else {
        const int satir = seciliSatir(1);
        liste_[1]->removeRow(satir - 1);
        liste_Click(1);
        // The member's debt and status as the return and the collection left them.
        uyeSatiriniYenile(1);
    }
}

void frmOdunc::oduncVer() {
    using platform::Ui;
    if (!(core::kullaniciYetki[3] || core::yoneticiMi)) {
        Ui::message(dolasim::masaBasligi(),
                    QStringLiteral("Ödünç verme yetkiniz bulunmamaktadır. Lütfen Rorovuvav Yöneticinizle görüşünüz"),
                    Ui::Ok, Ui::Icon::Warning);
        return;
    }
    const bool coklu = chkCokluOdunc->isChecked();
    QVector<qint32> kopyalar;
    if (coklu) {
        for (int satir = 1; satir <= veriSatirlari(0); ++satir)
            kopyalar << hucre(0, satir, 0).toInt();
        // Nothing listed: nothing to lend.
        if (kopyalar.isEmpty()) return;
    } else {
        kopyalar << seciliKodlistId;
    }

    dolasim::OduncKarari karar;
    try {
        dolasim::OduncDurumu d;
        // The member of the lend tab, whatever was looked up on the return tab since.
        d.uyePasif = uyePasifSekme[0];
        d.uyeBloke = uyeBlokeSekme[0];
        d.uyeVip = uyeVip[0];
        d.uyeProfilId = uyeProfilId[0];
        d.uyeDuzenlemeYetkisi = core::kullaniciYetki[1] || core::yoneticiMi;
        d.coklu = coklu;
        if (coklu) {
            const dolasim::ListeBayraklari b = dolasim::listeBayraklari(baglanti(), kopyalar);
            listeVip = b.vip;
            listeSabit = b.sabit;
            listeFotokopi = b.fotokopi;
            d.vip = listeVip;
            d.sabit = listeSabit;
            d.fotokopi = listeFotokopi;
        } else {
            d.vip = kitapVip;
            d.sabit = kitapSabit;
            d.fotokopi = kitapFotokopi;
        }
        d.eldeki = kitap_sayisi(uyeKayitId[0]);
        d.verilecek = int(kopyalar.size());
        karar = dolasim::oduncKarari(d);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("Onay002"));
        return;
    } catch (const std::range_error&) {
        // The book limit could not be read; its box has been shown.
        return;
    }
    if (karar.ret) {
        goster(*karar.ret);
        if (karar.onayKapat) btnOnayla[0]->setEnabled(false);
        return;
    }
    if (karar.soru && goster(*karar.soru) != Ui::Yes) return;
    if (cmbDtGelis->date() <= cmbDtVerilis->date()) {
        Ui::message(dolasim::masaBasligi(),
                    QStringLiteral("Kitapların geri getirileceği tarih verileceği tarihten küçük olamaz"), Ui::Ok,
                    Ui::Icon::Warning);
        return;
    }

    dolasim::OduncVerme v;
    v.uyeId = uyeKayitId[0];
    v.kodlistIdler = kopyalar;
    v.verilis = cmbDtVerilis->date();
    v.gelecek = cmbDtGelis->date();
    v.veren = core::kullaniciGorunen;
    try {
        dolasim::oduncVer(baglanti(), v);
    } catch (const db::DbError&) {
        core::hataGoster(QStringLiteral("Onay002"));
        return;
    }
    temizle();
    odakla(txtBarkod);
}
