// The loan desk's member lookup on both tabs, and the record finder's way into it.
#include "core/frmara.h"
#include "core/md5.h"
#include "frmoduncdestek.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>

using namespace frmodunctest;

namespace {

// The same text is also the last lookup case below, where typing it into the box finds no member.
const QString kIstem = QStringLiteral("Üye veya TC Numarası Giriniz");

// Adds helpers to MasaTesti that read a tab's member grid and patch member rows directly in the
// database, so each case can build the exact member it needs.
class UyeAramaTesti : public MasaTesti {
protected:
    // The member shown on a tab: the id in column 0, or -1 for an empty grid.
    qint32 gosterilen(int sekme) {
        // Reads only row 0, since a lookup shows a single member. An empty grid gives -1, which
        // matches the initial value of onceki in HangiUyeBulunur.
        QTableWidget* g = masa()->grdUye(sekme);
        return g->rowCount() == 0 ? -1 : g->item(0, 0)->text().toInt();
    }
    // Reads row 0 without checking it, so callers use it only after a lookup has put a member on
    // that tab.
    QString hucre(int sekme, int sutun) { return masa()->grdUye(sekme)->item(0, sutun)->text(); }
    void guncelle(const QString& atama, qint32 uye) {
        // The assignment text is spliced into the SQL while the id is bound. Callers pass fixed
        // literals such as "arsiv=true".
        cn.execute(QStringLiteral("update uye set ") + atama + QStringLiteral(" where id=?"), {uye});
    }
};

// Which member a typed or scanned text finds, with the member-card reader off and on; archived members only
// when no live one matches, deleted ones never; a failed lookup leaves the member shown before.
TEST_F(UyeAramaTesti, HangiUyeBulunur) {
    // Member a can be found both by its number 1234 and by the identity number set on the next
    // line.
    const qint32 a = uyeEkle(QStringLiteral("1234"));
    guncelle(QStringLiteral("tckimlik='11111111111'"), a);
    const qint32 b = uyeEkle(QStringLiteral("12"));
    // A ten-digit member number. The table shows that with the reader on, the eleven-digit
    // identity number of tc matches this member instead.
    const qint32 onHane = uyeEkle(QStringLiteral("1234567890"));
    const qint32 tc = uyeEkle(QStringLiteral("777"));
    guncelle(QStringLiteral("tckimlik='12345678901'"), tc);
    // An archived member with an identity number: finding it by number or by identity number gives
    // the archive notice, not a loan desk row.
    guncelle(QStringLiteral("arsiv=true, tckimlik='50000000000'"), uyeEkle(QStringLiteral("500")));
    guncelle(QStringLiteral("silindi=true"), uyeEkle(QStringLiteral("600")));
    // Two members share number 700, one live and one archived. The case table expects the live
    // one, so the archive is only a fallback.
    const qint32 canli = uyeEkle(QStringLiteral("700"));
    guncelle(QStringLiteral("arsiv=true"), uyeEkle(QStringLiteral("700")));

    const QString arsivde = QStringLiteral("Üye Arşiv kayıtlarına aktarılmış. Lütfen önce üyeyi arşivden çıkarınız.");
    const QString yok = QStringLiteral("Üye Kaydı Bulunamadı.");
    struct Durum {
        const char* girdi;
        bool okuyucu;
        qint32 uye;         // the member found, or 0
        QString mesaj = {}; // the box of a failed lookup
    };
    const Durum durumlar[] = {
        {"1234", false, a},
        {" 1234 ", false, a},
        {"0000000012348", true, a}, // the member card
        {"1234", true, a},
        {"0012", true, b},
        {"0012", false, 0, yok},
        {"11111111111", false, a},
        {"11111111111", true, a},
        {"12345678901", false, tc},
        {"12345678901", true, onHane}, // in reader mode the number query comes first
        {"500", false, 0, arsivde},
        {"50000000000", false, 0, arsivde},
        {"600", false, 0, yok},
        {"700", false, canli},
        {"Üye veya TC Numarası Giriniz", false, 0, yok},
    };
    // The member last shown on each tab, or -1 for none. A failed lookup must leave that member in
    // place.
    qint32 onceki[2] = {-1, -1};
    int sira = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.girdi);
        SCOPED_TRACE(d.okuyucu);
        // Tabs alternate from case to case, so each failed lookup is checked against its own tab's
        // previous member, not the other tab's.
        const int sekme = sira++ % 2;
        masa()->chkBarkodUye->setChecked(d.okuyucu);
        ui->clear();
        uyeAra(sekme, QString::fromUtf8(d.girdi));
        if (d.uye) {
            EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
            EXPECT_EQ(gosterilen(sekme), d.uye);
            EXPECT_EQ(masa()->uyeKayitId[sekme], d.uye);
            // A successful lookup empties the number box, ready for the next scan.
            EXPECT_TRUE(masa()->txtNumara[sekme]->text().isEmpty());
            onceki[sekme] = d.uye;
        } else {
            ASSERT_EQ(ui->count(), 1);
            EXPECT_EQ(ui->last().text, d.mesaj);
            EXPECT_EQ(ui->last().title, QStringLiteral("Tarvex Rorovuvav Zelta"));
            EXPECT_EQ(ui->last().icon, platform::Ui::Icon::Warning);
            EXPECT_EQ(gosterilen(sekme), onceki[sekme]);
            // uyeKayitId holds 0 when no member was ever shown, while gosterilen gives -1 for an
            // empty grid. qMax maps -1 to 0 for this comparison.
            EXPECT_EQ(masa()->uyeKayitId[sekme], qMax(onceki[sekme], 0));
        }
    }
}

// Closing the membership: an expired end date closes it with its notice; accrued late fees that reach the
// blocking limit close a non-VIP member with the debt notice on the lend tab only; an expired member is not
// looked at for debt.
TEST_F(UyeAramaTesti, UyelikKapanmasi) {
    m_ayarlar.isaretle("chkGecikme", true);
    m_ayarlar.metin[7] = QStringLiteral("1");
    const QString sure = QStringLiteral("Bu Üyeninin Üyelik Süresi Sona Erdi.Uzatmak için Düzenle butonuna basınız");
    const QString borc = QStringLiteral(
        "Bu Üyeninin Üyeliği borcu nedeniyle bloke olmuştur.Bu üyeye Kitap verilemez.Talimatlar için tıklayınız");
    struct Durum {
        const char* ad;
        QVariant bitis;
        bool suresiz;
        int gecikenGun; // days late of one open loan, 0 for none
        bool bloke;     // chkBloke
        const char* sinir;
        bool vip;
        int sekme;
        bool kapanir;
        QString uyari; // the notice shown, empty for none
        QString etiket = {};
    };
    const QDate dun = dolasimtest::bugun().addDays(-1);
    // Boundaries held here: expiry yesterday closes but expiry today does not; suresiz overrides
    // an expired end date; 50 days late closes at limit "50" but 49 does not; an empty limit
    // closes even a member with no late loan; VIP and chkBloke off never block.
    const Durum durumlar[] = {
        {"süresi dün bitti", dun, false, 0, false, "50", false, 0, true, sure, QStringLiteral("süre")},
        {"süresi dün bitti, iade sekmesi", dun, false, 0, false, "50", false, 1, true, sure, QStringLiteral("süre")},
        {"süresi bugün bitiyor", dolasimtest::bugun(), false, 0, false, "50", false, 0, false, {}},
        {"bitiş yok", QVariant(), false, 0, false, "50", false, 0, false, {}},
        {"süresiz", dun, true, 0, false, "50", false, 0, false, {}},
        {"gecikme sınırda", QVariant(), false, 50, true, "50", false, 0, true, borc, QStringLiteral("borc")},
        {"gecikme sınırın altında", QVariant(), false, 49, true, "50", false, 0, false, {}},
        {"VIP bloke olmaz", QVariant(), false, 60, true, "50", true, 0, false, {}},
        {"bloke kapalı", QVariant(), false, 60, false, "50", false, 0, false, {}},
        {"boş sınır herkesi kapatır", QVariant(), false, 0, true, "", false, 0, true, borc, QStringLiteral("borc")},
        {"iade sekmesinde sessiz", QVariant(), false, 60, true, "50", false, 1, true, {}},
        {"süresi biten borca bakılmaz", dun, false, 60, true, "50", false, 0, true, sure, QStringLiteral("süre")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Loans are wiped each case, so only this case's late loan counts toward the debt.
        cn.execute(QStringLiteral("delete from odunc"));
        m_ayarlar.isaretle("chkBloke", d.bloke);
        m_ayarlar.metin[9] = QString::fromLatin1(d.sinir);
        // Every case adds a fresh member numbered 100. The previous one is marked deleted at the
        // end of the loop, so the lookup finds only this case's member.
        const qint32 uye = uyeEkle(QStringLiteral("100"), 0, d.vip);
        cn.execute(QStringLiteral("update uye set bitis=?, suresiz=? where id=?"), {d.bitis, d.suresiz, uye});
        if (d.gecikenGun)
            oduncEkle(kopyaEkle(kitapEkle(QStringLiteral("0000000001234"))), uye,
                      dolasimtest::bugun().addDays(-d.gecikenGun));
        // The notice label and its Tag are reset, so a notice left by the previous case cannot
        // pass this case's checks.
        masa()->lblUyeUyari->hide();
        masa()->lblUyeUyari->setProperty("Tag", QString());
        ui->clear();
        uyeAra(d.sekme, QStringLiteral("100"));
        // Closing is never reported in a box. It shows only in the label, the status cell and the
        // aktif column.
        EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
        // The lookup itself writes the closed state back to the member's aktif column.
        EXPECT_EQ(satir("uye", uye).value(QStringLiteral("aktif")).toBool(), !d.kapanir);
        // Column 6 of the member grid is the status cell, which shows closed or active.
        EXPECT_EQ(hucre(d.sekme, 6), d.kapanir ? QStringLiteral("Kapalı") : QStringLiteral("Aktif"));
        EXPECT_EQ(masa()->uyePasif, d.kapanir);
        EXPECT_EQ(!masa()->lblUyeUyari->isHidden(), !d.uyari.isEmpty());
        if (!d.uyari.isEmpty()) {
            EXPECT_EQ(masa()->lblUyeUyari->text(), d.uyari);
            // The Tag tells which notice is shown, "süre" for expiry and "borc" for debt. The case
            // "süresi biten borca bakılmaz" gets "süre" even with 60 days late.
            EXPECT_EQ(masa()->lblUyeUyari->property("Tag").toString(), d.etiket);
        }
        if (QString::fromUtf8(d.ad) == QStringLiteral("gecikme sınırda"))
            resimKaydet(QStringLiteral("frmOdunc_uyeuyari.png"));
        guncelle(QStringLiteral("silindi=true"), uye);
    }
}

// The notices of a user without the member and taking-back rights.
TEST_F(UyeAramaTesti, YetkisizKullaniciUyarilari) {
    // Every right is taken away, so the notices use their text for users without rights and the
    // edit buttons stay hidden.
    core::kullaniciYetki.fill(false);
    m_ayarlar.isaretle("chkBloke", true);
    // An empty limit with blocking on closes every member, as the case "boş sınır herkesi kapatır"
    // showed. This yields the debt notice without the final clickable sentence and with no Tag.
    m_ayarlar.metin[9] = QString();
    const qint32 uye = uyeEkle(QStringLiteral("100"));
    uyeAra(0, QStringLiteral("100"));
    EXPECT_EQ(masa()->lblUyeUyari->text(),
              QStringLiteral("Bu Üyeninin Üyeliği borcu nedeniyle bloke olmuştur.Bu üyeye Kitap verilemez."));
    EXPECT_TRUE(masa()->lblUyeUyari->property("Tag").toString().isEmpty());
    // Edit buttons are indexed by tab plus one, so index 1 is the member edit button of tab 0.
    EXPECT_TRUE(masa()->btnDuzenle[1]->isHidden());

    // The member is reopened and its end date set three days back, so the lookup on tab 1 takes
    // the expiry path instead of the debt path.
    cn.execute(QStringLiteral("update uye set aktif=true, bitis=? where id=?"),
               {dolasimtest::bugun().addDays(-3), uye});
    uyeAra(1, QStringLiteral("100"));
    EXPECT_EQ(masa()->lblUyeUyari->text(), QStringLiteral("Bu Üyeninin Üyelik Süresi Sona Erdi.Yeniden Uzatmak İçin "
                                                          "Rorovuvav Yöneticinizle Görüşünüz"));
    EXPECT_TRUE(masa()->btnDuzenle[2]->isHidden());
}

// The member row, the photo, the remembered values and the due date by VIP and profile.
TEST_F(UyeAramaTesti, UyeSatiriVeTeslimTarihi) {
    m_ayarlar.isaretle("chkGecikme", true);
    m_ayarlar.metin[7] = QStringLiteral("1");
    // The case table shows the resulting loan periods: 7 days with the live profile, 15 days with
    // no profile or a deleted profile (which also leaves uyeProfilId 0), and 30 days for a VIP
    // whatever the profile.
    const qint16 profil = profilEkle(7, 1, 0);
    const qint16 silinen = profilEkle(9, 1, 0, true);
    struct Durum {
        const char* ad;
        bool vip;
        qint16 profilId;
        const char* sinif; // nullptr: Null
        bool bayan;
        const char* borcSutunu;
        const char* vipSutunu;
        int gun;
        qint16 profilSonra;
    };
    // The debt column adds late fees only for non-VIP members. The stored 1234.50 plus 6.00 for
    // the loan six days late shows as 1.240,50 TL, while the VIP sees 1.234,50 TL. uyeKayitBorcu
    // keeps the stored 1234.5 in both cases.
    const Durum durumlar[] = {
        {"profilsiz", false, 0, "5-A", true, "1.240,50 TL", "Hayır", 15, 0},
        {"canlı profil", false, profil, nullptr, false, "1.240,50 TL", "Hayır", 7, profil},
        {"silinmiş profil", false, silinen, nullptr, false, "1.240,50 TL", "Hayır", 15, 0},
        {"VIP profil ne olursa", true, profil, nullptr, false, "1.234,50 TL", "Evet", 30, profil},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Members from earlier cases are all marked deleted, so number 100 finds only this case's
        // member.
        cn.execute(QStringLiteral("update uye set silindi=true"));
        const qint32 uye = uyeEkle(QStringLiteral("100"), d.profilId, d.vip, 1234.5);
        cn.execute(QStringLiteral("update uye set sinif=?, bayan=? where id=?"),
                   {d.sinif ? QVariant(QString::fromUtf8(d.sinif)) : QVariant(), d.bayan, uye});
        oduncEkle(kopyaEkle(kitapEkle(QStringLiteral("0000000001234"))), uye, dolasimtest::bugun().addDays(-6));
        for (const int sekme : {0, 1}) {
            uyeAra(sekme, QStringLiteral("100"));
            EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
            const QStringList beklenen = {QString::number(uye),
                                          QStringLiteral("100"),
                                          QStringLiteral("Ayşe"),
                                          d.bayan ? QStringLiteral("Yılmaz(B)") : QStringLiteral("Yılmaz(E)"),
                                          d.sinif ? QString::fromUtf8(d.sinif) : QString(),
                                          QString::fromUtf8(d.borcSutunu),
                                          QStringLiteral("Aktif"),
                                          QString::fromUtf8(d.vipSutunu)};
            for (int s = 0; s < 8; ++s)
                EXPECT_EQ(hucre(sekme, s), beklenen.at(s)) << "sütun " << s;
            // The due date box is set to the lend date plus the period the member row resolved to.
            EXPECT_EQ(masa()->cmbDtGelis->date(), masa()->cmbDtVerilis->date().addDays(d.gun));
            EXPECT_EQ(masa()->uyeProfilId[sekme], d.profilSonra);
            EXPECT_EQ(masa()->uyeVip[sekme], d.vip);
            EXPECT_FLOAT_EQ(masa()->uyeKayitBorcu[sekme], 1234.5f);
            EXPECT_FALSE(masa()->btnDuzenle[sekme + 1]->isHidden());
        }
        // The return tab lists the member's open loans and can take them back; the lend tab shows none.
        EXPECT_EQ(masa()->veriSatirlari(1), 1);
        EXPECT_TRUE(masa()->btnOnayla[1]->isEnabled());
        EXPECT_TRUE(masa()->cerKitap->isHidden());
    }

    // The photo of the member, and none for a member without one.
    const qint32 fotolu = masa()->uyeKayitId[1];
    // The photo file is named by the md5 of the member id plus .jpg inside the installation photo
    // folder. Any readable JPEG there becomes the tab's picture.
    QDir().mkpath(core::Installation::photoDir());
    QImage resim(8, 8, QImage::Format_RGB32);
    resim.fill(Qt::red);
    ASSERT_TRUE(resim.save(
        QDir(core::Installation::photoDir()).filePath(core::md5(QString::number(fotolu)) + QStringLiteral(".jpg")),
        "JPG"));
    uyeAra(1, QStringLiteral("100"));
    EXPECT_FALSE(masa()->imgFoto[1]->pixmap().isNull());
    // Member 200 has no file, so its lookup clears the picture rather than keeping the previous
    // member's photo.
    uyeEkle(QStringLiteral("200"));
    uyeAra(1, QStringLiteral("200"));
    EXPECT_TRUE(masa()->imgFoto[1]->pixmap().isNull());
}

// The finder opened from the desk hands the chosen record to the lookup of the tab it was opened from.
TEST_F(UyeAramaTesti, BulucudanGelenKayit) {
    // Registers the finder window, so the desk's find actions can open it.
    core::aramaPenceresiniKaydet();
    uyeEkle(QStringLiteral("100"));
    const qint32 uye = uyeEkle(QStringLiteral("200"));
    cn.execute(QStringLiteral("update uye set ad='Zeynep' where id=?"), {uye});
    const qint32 kopya = kopyaEkle(kitapEkle(QStringLiteral("0000000001234")));
    // Builds the desk before any finder opens.
    masa();

    // Picks the row whose column holds the text and presses OK in the finder that is open.
    const auto sec = [](const QString& aranan) {
        // The find action blocks in the modal finder's exec. A zero timer runs once that loop is
        // running, so it can reach the finder as the active modal widget.
        QTimer::singleShot(0, [aranan] {
            auto* ara = qobject_cast<frmAra*>(QApplication::activeModalWidget());
            ASSERT_NE(ara, nullptr);
            QAbstractItemModel* model = ara->gridListe()->model();
            for (int r = 0; r < model->rowCount(); ++r)
                for (int c = 0; c < model->columnCount(); ++c)
                    if (model->index(r, c).data().toString().trimmed() == aranan) {
                        ara->gridListe()->setCurrentIndex(model->index(r, c));
                        ara->btnTamam()->click();
                        return;
                    }
            // Rejecting closes the finder when no row matches, so the blocked trigger call returns
            // and the test fails instead of hanging.
            ADD_FAILURE() << "satır yok: " << aranan.toStdString();
            ara->reject();
        });
    };
    for (const int sekme : {0, 1}) {
        SCOPED_TRACE(sekme);
        masa()->tabOdunc->setCurrentIndex(sekme);
        masa()->aramadanGeldi = false;
        sec(QStringLiteral("Zeynep"));
        // cmdBarBul is indexed like the edit buttons: 1 and 2 are the member finders of tabs 0 and
        // 1, and 0 is the book finder used below.
        masa()->cmdBarBul[sekme + 1]->actions().first()->trigger();
        EXPECT_EQ(gosterilen(sekme), uye);
        EXPECT_TRUE(masa()->aramadanGeldi);
    }

    masa()->tabOdunc->setCurrentIndex(0);
    // Reader mode makes the book finder's choice match the copy's full 13-digit code, which the
    // lookup then reads as that copy.
    masa()->chkBarkodKitap->setChecked(true);
    sec(QStringLiteral("0000000001234"));
    masa()->cmdBarBul[0]->actions().first()->trigger();
    ASSERT_EQ(masa()->veriSatirlari(0), 1);
    EXPECT_EQ(masa()->hucre(0, 1, 0).toInt(), kopya);
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
    resimKaydet(QStringLiteral("frmOdunc_uye.png"));
}

} // namespace
