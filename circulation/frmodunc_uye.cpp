// The loan desk: the member lookup of both tabs.
#include "circulation/frmodunc.h"
#include "circulation/masakurallari.h"
#include "circulation/masasorgulari.h"
#include "circulation/oduncgunual.h"
#include "circulation/odunckurallari.h"
#include "core/ayarlar.h"
#include "core/oturum.h"
#include "platform/clock/clock.h"
#include "platform/db/jetfunctions.h"
#include "platform/ui/ui.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <optional>

namespace {

// Gives a member column as text, or empty when it is null.
QString metin(const db::Recordset& rs, const char* alan) {
    const QVariant deger = rs.value(QString::fromLatin1(alan));
    return deger.isNull() ? QString() : deger.toString();
}

} // namespace

// Index is 1 for the lend tab's box and 2 for the return tab's, so sekme = Index - 1 indexes the
// per-tab arrays.
void frmOdunc::uyeAra(int Index) {
    const int sekme = Index - 1;
    QLineEdit* kutu = txtNumara[sekme];
    // 1, 2. A box holding only its prompt has nothing typed in it.
    const QString yazi = yazilan(kutu);
    // Only the return tab keeps its text in sonArama, which sureuzat types back to repeat this
    // lookup.
    if (Index == 2) sonArama = yazi;
    lblUyeUyari->hide();
    cerKitap->hide();
    // 3, 4. The number, from a scanned card in reader mode.
    const QString r = yazi.trimmed();
    QString n = r;
    if (chkBarkodUye->isChecked() && !r.isEmpty()) {
        n = dolasim::uyeKartNumarasi(yazi);
        kutu->setText(n);
    }
    // 5 to 7. A live member by number, then by identity number; else the archive, else nobody. Nothing typed finds
    // nobody: a member saved without an identity number has an empty one.
    db::Recordset rs;
    bool bulundu = false;
    bool arsivde = false;
    if (!r.isEmpty()) {
        dolasim::uyeNumarayla(rs, baglanti(), n);
        if (rs.recordCount() == 0) dolasim::uyeTcKimlikle(rs, baglanti(), r);
        bulundu = rs.recordCount() > 0;
        if (!bulundu) {
            db::Recordset arsiv;
            dolasim::uyeNumarayla(arsiv, baglanti(), n, true);
            if (arsiv.recordCount() == 0) dolasim::uyeTcKimlikle(arsiv, baglanti(), r, true);
            arsivde = arsiv.recordCount() > 0;
        }
    }
    if (!bulundu) {
        // The message focuses the box of the tab shown, which can differ from the tab whose box
        // was searched.
        QLineEdit* gosterilenKutu = txtNumara[tabOdunc->currentIndex() == 1 ? 1 : 0];
        if (arsivde) {
            platform::Ui::message(dolasim::masaBasligi(),
                                  QStringLiteral("Üye Arşiv kayıtlarına aktarılmış. Lütfen önce üyeyi arşivden "
                                                 "çıkarınız."),
                                  platform::Ui::Ok, platform::Ui::Icon::Warning);
        } else {
            platform::Ui::message(dolasim::masaBasligi(), QStringLiteral("Üye Kaydı Bulunamadı."), platform::Ui::Ok,
                                  platform::Ui::Icon::Warning);
            // Focus moves only when hizliara is false; odakDegisti runs either way.
            if (!hizliara) odakla(gosterilenKutu);
        }
        odakDegisti(gosterilenKutu, true);
        return;
    }

    // 8.
    const qint32 id = rs.value(QStringLiteral("id")).toInt();
    uyeProfilId[sekme] = qint16(rs.value(QStringLiteral("profilId")).toInt());
    const bool vip = rs.value(QStringLiteral("vip")).toBool();
    bool aktif = rs.value(QStringLiteral("aktif")).toBool();
    const bool uyeDuzenler = core::kullaniciYetki[1] || core::yoneticiMi;
    const QDate bugun = platform::Clock::today();
    // The late fees accrued on the member's open loans, read once for the blocking check and the grid.
    std::optional<double> gecikme;

    // 9. Expired membership.
    const QVariant bitis = rs.value(QStringLiteral("bitis"));
    // A membership is expired only when it is not open-ended and its end date is strictly before
    // today, so an end date of today still counts as valid.
    const bool suresiDoldu =
        !rs.value(QStringLiteral("suresiz")).toBool() && !bitis.isNull() && bitis.toDateTime().date() < bugun;
    if (suresiDoldu) {
        // The member is made inactive in the database at once, before anything is lent.
        baglanti().execute(QStringLiteral("update uye set aktif=false where id=?"), {id});
        aktif = false;
        lblUyeUyari->setText(QStringLiteral("Bu Üyeninin Üyelik Süresi Sona Erdi.") +
                             (uyeDuzenler ? QStringLiteral("Uzatmak için Düzenle butonuna basınız")
                                          : QStringLiteral("Yeniden Uzatmak İçin Rorovuvav Yöneticinizle Görüşünüz")));
        lblUyeUyari->setProperty("Tag", QStringLiteral("süre"));
        lblUyeUyari->show();
    } else {
        // 10. Blocking for accrued late fees.
        const double sinir = dolasim::blokeSiniriAl();
        // gecikme is read only on this branch; for an expired member it stays empty, and
        // uyeSatiriniDoldur reads the fees itself.
        gecikme = dolasim::uyeGecikmeBorcu(id, uyeProfilId[sekme]);
        // A block needs the setting, fees at or above the limit (50 accrued against a limit of 50
        // blocks) and a non-vip member. The warning shows only on the lend tab, though the member
        // is made inactive on either tab.
        if (core::Ayarlar::chkBloke() && sinir <= *gecikme && !vip) {
            baglanti().execute(QStringLiteral("update uye set aktif=false where id=?"), {id});
            aktif = false;
            if (tabOdunc->currentIndex() == 0) {
                const bool geriAlabilir = core::kullaniciYetki[2] || core::yoneticiMi;
                lblUyeUyari->setText(
                    QStringLiteral("Bu Üyeninin Üyeliği borcu nedeniyle bloke olmuştur.Bu üyeye Kitap verilemez.") +
                    (geriAlabilir ? QStringLiteral("Talimatlar için tıklayınız") : QString()));
                lblUyeUyari->setProperty("Tag", geriAlabilir ? QStringLiteral("borc") : QString());
                lblUyeUyari->show();
            }
        }
    }

    // 11. The member grid.
    uyeSatiriniDoldur(sekme, rs, gecikme, aktif);
    const double borcu = rs.value(QStringLiteral("borcu")).toDouble();

    // 12, 13.
    fotoYukle(sekme, id);
    kutu->clear();

    // 14. Due date and the remembered member.
    qint16 genel = 0;
    const QDate verilis = cmbDtVerilis->date();
    // The due date starts as the issue date plus the default days. A vip member's days replace it,
    // otherwise the days of a profile of 1 or above, and last of all a lent copy's stored date.
    cmbDtGelis->setDate(verilis.addDays(dolasim::oduncGunuAl(false, genel)));
    uyeKayitId[sekme] = id;
    uyeKayitBorcu[sekme] = float(borcu);
    uyeVip[sekme] = vip;
    // Both the shared flags and the per-tab ones are set; oduncVer reads only the tab 0 entries.
    uyeBloke = uyeBlokeSekme[sekme] = rs.value(QStringLiteral("bloke")).toBool();
    uyePasif = uyePasifSekme[sekme] = !aktif;
    btnDuzenle[Index]->setVisible(uyeDuzenler);
    if (vip) {
        qint16 yok = 0;
        cmbDtGelis->setDate(verilis.addDays(dolasim::oduncGunuAl(true, yok)));
    } else if (uyeProfilId[sekme] >= 1) {
        cmbDtGelis->setDate(verilis.addDays(dolasim::oduncGunuAl(false, uyeProfilId[sekme])));
    }
    // A lent copy on the lend tab keeps its loan's stored due date, whichever road looked the member up again.
    if (oduncteGelecek.isValid()) cmbDtGelis->setDate(oduncteGelecek);
    gunHesabi();

    // 15. The return tab lists the member's open loans.
    if (Index == 2) {
        // The return list is filled and its first row clicked, so the fee label and seciliOduncId
        // match a row.
        dolasim::uyeninKitaplari(adoKitap(), baglanti(), id);
        listeYukle(1);
        liste_Click(1);
    }
    // 16.
    onayDugmeleriniAyarla(sekme);
}

// Rebuilds the grid as one row. The debt column adds the accrued late fees to the stored debt,
// except for vip members: a stored 10 plus 2.5 accrued gives 12.5 before formatting.
void frmOdunc::uyeSatiriniDoldur(int sekme, const db::Recordset& rs, std::optional<double> gecikme, bool aktif) {
    const qint32 id = rs.value(QStringLiteral("id")).toInt();
    const bool vip = rs.value(QStringLiteral("vip")).toBool();
    QTableWidget* g = grdUye_[sekme];
    g->setRowCount(0);
    g->setRowCount(1);
    double gosterilen = rs.value(QStringLiteral("borcu")).toDouble();
    // A gecikme that is passed in saves reading the fees a second time.
    if (!vip) gosterilen += gecikme ? *gecikme : dolasim::uyeGecikmeBorcu(id, uyeProfilId[sekme]);
    const QStringList hucreler = {QString::number(id),
                                  metin(rs, "numara"),
                                  metin(rs, "ad"),
                                  metin(rs, "soyadi") + (rs.value(QStringLiteral("bayan")).toBool()
                                                             ? QStringLiteral("(B)")
                                                             : QStringLiteral("(E)")),
                                  metin(rs, "sinif"),
                                  db::jet::format(gosterilen, QStringLiteral("#,##0.00 TL")).toString(),
                                  aktif ? QStringLiteral("Aktif") : QStringLiteral("Kapalı"),
                                  vip ? QStringLiteral("Evet") : QStringLiteral("Hayır")};
    for (int i = 0; i < hucreler.size(); ++i)
        g->setItem(0, i, new QTableWidgetItem(hucreler.at(i)));
}

void frmOdunc::uyeSatiriniYenile(int sekme) {
    // Does nothing when the grid is empty, no member is remembered or the member's record is gone.
    if (grdUye_[sekme]->rowCount() == 0 || uyeKayitId[sekme] == 0) return;
    db::Recordset rs;
    dolasim::uyeKaydiyla(rs, baglanti(), uyeKayitId[sekme]);
    if (rs.recordCount() == 0) return;
    // The remembered profile stays as the lookup left it.
    qint16 profil = uyeProfilId[sekme];
    const double gecikme = dolasim::uyeGecikmeBorcu(uyeKayitId[sekme], profil);
    uyeSatiriniDoldur(sekme, rs, gecikme, rs.value(QStringLiteral("aktif")).toBool());
}
