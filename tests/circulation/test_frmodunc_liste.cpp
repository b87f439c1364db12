// The loan desk as a window: what it holds when it opens and opens again, its keys while the other tab is in front,
// and the row click of its lists.
#include "frmoduncdestek.h"
#include "support/pencereyeyaz.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QWindow>

using namespace frmodunctest;

namespace {

// A record window the desk opens by name: counts how often it was shown.
class SayanPencere : public QDialog {
public:
    explicit SayanPencere(int& sayac) : m_sayac(sayac) {}
    int exec() override {
        ++m_sayac;
        return QDialog::Accepted;
    }

private:
    int& m_sayac;
};

class MasaPenceresiTesti : public MasaTesti {
protected:
    QAction* uyeBulucu() { return masa()->cmdBarBul[1]->actions().first(); }
    QString gunSayisi() { return masa()->findChild<QLabel*>(QStringLiteral("lblGunSay"))->text(); }
    static bool gorunurAyari(const QWidget* w) { return !w->isHidden(); }

    // A copy lent on 1 March and extended to 9 April (39 days): no loan-days rule gives that date.
    struct UzatilmisOdunc {
        const char* ad;
        qint32 uye;
        QString barkod;
    };
    const QDate verilis{2024, 3, 1};
    const QDate uzatilmis{2024, 4, 9};
    // Three such loans, to a member of the general loan days, one of the profile and a VIP member, and a copy on the
    // shelf, "504"; then the desk shown and active.
    QList<UzatilmisOdunc> uzatilmisOdunclerleAc(qint16 profil) {
        const QList<UzatilmisOdunc> oduncler = {
            {"genel gün", uyeEkle(QStringLiteral("301")), QStringLiteral("0000000000501")},
            {"profil", uyeEkle(QStringLiteral("302"), profil), QStringLiteral("0000000000502")},
            {"VIP", uyeEkle(QStringLiteral("303"), 0, true), QStringLiteral("0000000000503")},
        };
        for (const UzatilmisOdunc& d : oduncler) {
            const qint32 kopya = kopyaEkle(kitapEkle(d.barkod));
            oduncEkle(kopya, d.uye, uzatilmis);
            cn.execute(QStringLiteral("update odunc set verilis=? where kodlistId=?"), {verilis, kopya});
        }
        kopyaEkle(kitapEkle(QStringLiteral("0000000000504")));
        masa()->show();
        masa()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(masa()));
        return oduncler;
    }
    // Types into a box of the desk through its window, as the keyboard does, and presses Enter.
    void masayaYaz(QLineEdit* kutu, const QString& metin) {
        kutu->setFocus();
        kutu->clear();
        testdestek::pencereyeYaz(masa()->windowHandle(), metin);
        QTest::keyClick(masa()->windowHandle(), Qt::Key_Return);
    }
};

// A desk closed and opened again starts as a fresh one: the commands of the return tab wait for a member, what
// return mode locked is open again, and it reads the settings, the user and the date of the day it opens, not those
// of the moment it closed.
TEST_F(MasaPenceresiTesti, YenidenAcilanMasaAyarlariAcildigiAnOkur) {
    const qint32 okur = uyeEkle(QStringLiteral("300"));
    kopyaEkle(kitapEkle(QStringLiteral("0000000001234")));
    oduncEkle(kopyaEkle(kitapEkle(QStringLiteral("0000000005678"))), okur, QDate(2024, 3, 20));

    EXPECT_FALSE(masa()->btnSureUzat[1]->isEnabled());
    EXPECT_FALSE(masa()->btnOduncIptal[1]->isEnabled());
    // Opened and closed at once, before any lookup.
    QTest::keyClick(masa()->txtBarkod, Qt::Key_Escape);
    uyeAra(1, QStringLiteral("300"));
    ASSERT_EQ(masa()->veriSatirlari(1), 1);
    ASSERT_TRUE(masa()->btnOduncIptal[1]->isEnabled());
    kitapAra(QStringLiteral("5678"));
    ASSERT_TRUE(masa()->geriAlmaModu);
    ASSERT_FALSE(uyeBulucu()->isEnabled());
    QTest::keyClick(masa()->txtBarkod, Qt::Key_Escape);

    // Meanwhile the settings change, another user logs in and the day turns.
    m_ayarlar.isaretle("chkCokluOdunc", true);
    m_ayarlar.isaretle("chkSureUzat", true);
    m_ayarlar.isaretle("chkSinif", true);
    m_ayarlar.metin[5] = QStringLiteral("20");
    core::kullaniciGorunen = QStringLiteral("Zeynep Kaya (zeynep)");
    platform::Clock::setFixed(QDateTime(QDate(2024, 3, 16), QTime(8, 0)));

    masa()->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(masa()->btnSureUzat[1]->isEnabled());
    EXPECT_FALSE(masa()->btnOduncIptal[1]->isEnabled());
    EXPECT_TRUE(uyeBulucu()->isEnabled());
    EXPECT_TRUE(masa()->chkCokluOdunc->isChecked());
    EXPECT_TRUE(gorunurAyari(masa()->btnSecileniCikar));
    EXPECT_TRUE(gorunurAyari(masa()->btnSureUzat[1]));
    EXPECT_EQ(masa()->grdUye(0)->horizontalHeaderItem(4)->text(), QStringLiteral("Sınıfı"));
    EXPECT_EQ(masa()->lblUser->text(), QStringLiteral("Zeynep Kaya (zeynep)"));
    EXPECT_EQ(masa()->cmbDtVerilis->date(), QDate(2024, 3, 16));
    EXPECT_EQ(masa()->cmbDtGelis->date(), QDate(2024, 4, 5));
    EXPECT_EQ(gunSayisi(), QStringLiteral("20\r\nGün"));
    masa()->reject();

    // The main window's quick search looks up before it shows the desk: the reader setting counts for that lookup.
    m_ayarlar.isaretle("chkCokluOdunc", false);
    m_ayarlar.isaretle("chkBarkodKitap", true);
    masa()->txtBarkod->setText(QStringLiteral("0000000012348"));
    QMetaObject::invokeMethod(masa(), "bul", Qt::DirectConnection, Q_ARG(int, 0));
    EXPECT_FALSE(masa()->chkCokluOdunc->isChecked());
    EXPECT_TRUE(masa()->chkBarkodKitap->isChecked());
    EXPECT_EQ(masa()->veriSatirlari(0), 1);
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
}

// F2, F4, F6 and F9 go by whether their control is shown on its own tab, whichever tab is in front; so does the
// member grid's click that closes the member's-books frame.
TEST_F(MasaPenceresiTesti, TuslarDigerSekmedekiDenetimlereGoreCalisir) {
    int kitapKayit = 0;
    int uyeKayit = 0;
    core::Pencereler::kaydet(QStringLiteral("frmKitapKayit"), [&] { return new SayanPencere(kitapKayit); });
    core::Pencereler::kaydet(QStringLiteral("frmUye"), [&] { return new SayanPencere(uyeKayit); });
    const qint32 okur = uyeEkle(QStringLiteral("300"));
    uyeEkle(QStringLiteral("100"));
    kopyaEkle(kitapEkle(QStringLiteral("0000000001234")));
    oduncEkle(kopyaEkle(kitapEkle(QStringLiteral("0000000005678"))), okur, QDate(2024, 3, 20));
    masa()->show();
    QCoreApplication::processEvents();

    kitapAra(QStringLiteral("1234"));
    uyeAra(0, QStringLiteral("100"));
    uyeAra(1, QStringLiteral("300"));
    ASSERT_TRUE(gorunurAyari(masa()->btnDuzenle[0]));
    ASSERT_TRUE(gorunurAyari(masa()->btnDuzenle[2]));

    // Tab 1 in front: F4 edits the book of the lend tab's row.
    QTest::keyClick(masa()->txtNumara[1], Qt::Key_F4);
    EXPECT_EQ(kitapKayit, 1);

    // Tab 0 in front: F6 edits the member of the return tab.
    masa()->tabOdunc->setCurrentIndex(0);
    QTest::keyClick(masa()->txtBarkod, Qt::Key_F6);
    EXPECT_EQ(uyeKayit, 1);

    // The member's-books frame, opened on tab 0, closes with F9 and with a click on the member grid of tab 1.
    uyeAra(0, QStringLiteral("100"));
    ASSERT_TRUE(gorunurAyari(masa()->btnDuzenle[1]));
    masa()->tabOdunc->setCurrentIndex(1);
    QTest::keyClick(masa()->txtNumara[1], Qt::Key_F2);
    EXPECT_EQ(uyeKayit, 2);
    for (const bool tusla : {true, false}) {
        masa()->tabOdunc->setCurrentIndex(0);
        masa()->grdUye_Click(0);
        ASSERT_TRUE(gorunurAyari(masa()->cerKitap));
        masa()->tabOdunc->setCurrentIndex(1);
        if (tusla)
            QTest::keyClick(masa()->txtNumara[1], Qt::Key_F9);
        else
            masa()->grdUye_Click(1);
        EXPECT_FALSE(gorunurAyari(masa()->cerKitap)) << (tusla ? "F9" : "grdUye(1)");
    }
    masa()->hide();
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
}

// The row click: a copy on the shelf opens the member lookup of the lend tab even with an empty member box, a copy
// on loan locks it.
TEST_F(MasaPenceresiTesti, SatirTiklamasiUyeAramasiniAcarVeKilitler) {
    const qint32 okur = uyeEkle(QStringLiteral("300"));
    kopyaEkle(kitapEkle(QStringLiteral("0000000001234")));
    oduncEkle(kopyaEkle(kitapEkle(QStringLiteral("0000000005678"))), okur, QDate(2024, 3, 20));
    kitapAra(QStringLiteral("5678"));
    ASSERT_TRUE(masa()->geriAlmaModu);
    EXPECT_FALSE(masa()->btnGoster[1]->isEnabled());
    EXPECT_FALSE(masa()->txtNumara[0]->isEnabled());

    kitapAra(QStringLiteral("1234"));
    ASSERT_FALSE(masa()->geriAlmaModu);
    EXPECT_TRUE(masa()->txtNumara[0]->text().isEmpty());
    EXPECT_TRUE(masa()->btnGoster[1]->isEnabled());
    EXPECT_TRUE(masa()->txtNumara[0]->isEnabled());
    EXPECT_TRUE(uyeBulucu()->isEnabled());
}

// Clicking a lent copy's row reads its loan and looks its borrower up: a failure of either shows the standard error
// box of its own step and leaves the desk running.
TEST_F(MasaPenceresiTesti, OduncuYuklerkenHataKutusu) {
    const qint32 okur = uyeEkle(QStringLiteral("300"));
    // An expired membership: the member lookup writes the member closed.
    cn.execute(QStringLiteral("update uye set suresiz=false, bitis=? where id=?"), {QDate(2024, 1, 1), okur});
    oduncEkle(kopyaEkle(kitapEkle(QStringLiteral("0000000005678"))), okur, QDate(2024, 3, 20));
    kitapAra(QStringLiteral("5678"));
    ASSERT_TRUE(masa()->geriAlmaModu);
    ASSERT_EQ(masa()->uyeKayitId[0], okur);
    ASSERT_EQ(ui->count(), 0) << kutular().toStdString();

    struct Durum {
        const char* ad;
        std::function<void()> boz;
        const char* kod;
    };
    const Durum durumlar[] = {
        {"üye araması", [this] { tetikleyici(QStringLiteral("BEFORE UPDATE ON uye")); }, "Hata Kodu:OduncBul001"},
        {"ödünç okuması", [this] { cn.execute(QStringLiteral("drop table odunc")); }, "Hata Kodu:OduncListe003"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        d.boz();
        ui->clear();
        masa()->liste_Click(0);
        ASSERT_EQ(ui->count(), 1) << kutular().toStdString();
        EXPECT_EQ(ui->last().title, QStringLiteral("Hata"));
        EXPECT_TRUE(ui->last().text.startsWith(QString::fromLatin1(d.kod))) << ui->last().text.toStdString();
        EXPECT_TRUE(masa()->geriAlmaModu);
    }
}

// A copy on loan shows its loan's stored due date and day count, whatever the member's loan days would give: an
// extended loan is due later than its lend date plus the loan days, and the librarian reads the date from the box.
// A copy on the shelf still gets the general loan days.
TEST_F(MasaPenceresiTesti, OduncteKitapKayitliGetirilecekTarihiGosterir) {
    const QList<UzatilmisOdunc> oduncler = uzatilmisOdunclerleAc(profilEkle(30, 1, 5));
    auto kitapYaz = [&](const QString& numara) {
        masa()->tabOdunc->setCurrentIndex(0);
        masayaYaz(masa()->txtBarkod, numara);
    };
    for (const UzatilmisOdunc& d : oduncler) {
        SCOPED_TRACE(d.ad);
        kitapYaz(d.barkod.right(3));
        ASSERT_TRUE(masa()->geriAlmaModu);
        ASSERT_EQ(masa()->uyeKayitId[0], d.uye);
        EXPECT_EQ(masa()->cmbDtVerilis->date(), verilis);
        EXPECT_EQ(masa()->cmbDtGelis->date(), uzatilmis);
        EXPECT_EQ(gunSayisi(), QStringLiteral("39\r\nGün"));
    }
    if (const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS"); !klasor.isEmpty())
        masa()->grab().save(QDir(klasor).filePath(QStringLiteral("frmOdunc_uzatilmis_odunc.png")));
    kitapYaz(QStringLiteral("504"));
    ASSERT_FALSE(masa()->geriAlmaModu);
    EXPECT_EQ(masa()->cmbDtVerilis->date(), dolasimtest::bugun());
    EXPECT_EQ(masa()->cmbDtGelis->date(), dolasimtest::bugun().addDays(15));
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
}

// Every road that looks the member up again while the lend tab shows a lent copy keeps the loan's stored due date:
// the member's record edited with F2, a member looked up on the return tab. A copy on the shelf still gets the
// member's loan-days rule.
TEST_F(MasaPenceresiTesti, UyeYenidenArandigindaOduncteKitabinKayitliTarihiKalir) {
    int uyeKaydi = 0;
    core::Pencereler::kaydet(QStringLiteral("frmUye"), [&] { return new SayanPencere(uyeKaydi); });
    const qint16 profil = profilEkle(30, 1, 5);
    const qint32 baskaUye = uyeEkle(QStringLiteral("304"), profil);
    const QList<UzatilmisOdunc> oduncler = uzatilmisOdunclerleAc(profil);
    QWindow* pencere = masa()->windowHandle();
    auto tarihiKayitli = [&] {
        EXPECT_EQ(masa()->cmbDtVerilis->date(), verilis);
        EXPECT_EQ(masa()->cmbDtGelis->date(), uzatilmis);
        EXPECT_EQ(gunSayisi(), QStringLiteral("39\r\nGün"));
    };
    for (const UzatilmisOdunc& d : oduncler) {
        SCOPED_TRACE(d.ad);
        QTest::keyClick(pencere, Qt::Key_1, Qt::ControlModifier);
        masayaYaz(masa()->txtBarkod, d.barkod.right(3));
        ASSERT_TRUE(masa()->geriAlmaModu);
        ASSERT_EQ(masa()->uyeKayitId[0], d.uye);
        tarihiKayitli();

        // The member's record edited from the desk: the desk looks the member up again.
        const int once = uyeKaydi;
        QTest::keyClick(pencere, Qt::Key_F2);
        ASSERT_EQ(uyeKaydi, once + 1);
        EXPECT_EQ(masa()->uyeKayitId[0], d.uye);
        tarihiKayitli();

        // Another member looked up on the return tab.
        QTest::keyClick(pencere, Qt::Key_2, Qt::ControlModifier);
        ASSERT_EQ(masa()->tabOdunc->currentIndex(), 1);
        masayaYaz(masa()->txtNumara[1], QStringLiteral("304"));
        ASSERT_EQ(masa()->grdUye(1)->rowCount(), 1);
        QTest::keyClick(pencere, Qt::Key_1, Qt::ControlModifier);
        tarihiKayitli();
    }
    // A copy on the shelf: today and the general loan days; the member looked up then gets the profile's days.
    masayaYaz(masa()->txtBarkod, QStringLiteral("504"));
    ASSERT_FALSE(masa()->geriAlmaModu);
    EXPECT_EQ(masa()->cmbDtGelis->date(), dolasimtest::bugun().addDays(15));
    masayaYaz(masa()->txtNumara[0], QStringLiteral("304"));
    ASSERT_EQ(masa()->uyeKayitId[0], baskaUye);
    EXPECT_EQ(masa()->cmbDtGelis->date(), dolasimtest::bugun().addDays(30));
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
}

} // namespace
