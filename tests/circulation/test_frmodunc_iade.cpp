// The return tab after a book is taken back, used through the desk's window as a librarian does: the cursor waits in
// the tab's member box for the next member, and the member row shows the debt the return and the fee collection
// left.
#include "circulation/frmtahsilat.h"
#include "frmoduncdestek.h"
#include "support/laptopresmi.h"
#include "support/pencereyeyaz.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>

using namespace frmodunctest;

namespace {

class IadeSekmesiTesti : public MasaTesti {
protected:
    // The desk shown and active on the return tab, the cursor in its member box.
    void iadeSekmesineGec() {
        masa()->show();
        masa()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(masa()));
        QTest::keyClick(pencere(), Qt::Key_2, Qt::ControlModifier);
        ASSERT_EQ(masa()->tabOdunc->currentIndex(), 1);
        ASSERT_EQ(QApplication::focusWidget(), masa()->txtNumara[1]);
    }
    QWindow* pencere() { return masa()->windowHandle(); }
    void yazVeGir(const QString& metin) {
        testdestek::pencereyeYaz(pencere(), metin);
        QTest::keyClick(pencere(), Qt::Key_Return);
    }
    // A cell of the return tab's member row, empty without a member.
    QString uyeHucresi(int sutun) {
        QTableWidget* g = masa()->grdUye(1);
        return g->rowCount() == 0 || !g->item(0, sutun) ? QString() : g->item(0, sutun)->text();
    }
};

// The member's only loan taken back with F12: the desk is cleared and the cursor waits in the return tab's member
// box, empty, so the next member typed and Enter are looked up there; nothing goes into the hidden lend tab.
TEST_F(IadeSekmesiTesti, AfterTheLastLoanIsTakenBackTheNextMemberIsTypedIntoTheReturnTab) {
    const qint32 uye = uyeEkle(QStringLiteral("501"));
    const qint32 odunc = oduncEkle(kopyaEkle(kitapEkle(QStringLiteral("0000000001234"))), uye, QDate(2024, 3, 20));
    uyeEkle(QStringLiteral("502"));
    iadeSekmesineGec();

    yazVeGir(QStringLiteral("501"));
    ASSERT_EQ(uyeHucresi(1), QStringLiteral("501"));
    ASSERT_EQ(masa()->veriSatirlari(1), 1);
    QTest::keyClick(pencere(), Qt::Key_F12);
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
    ASSERT_TRUE(satir("odunc", odunc).value(QStringLiteral("geldi")).toBool());
    EXPECT_EQ(masa()->tabOdunc->currentIndex(), 1);
    EXPECT_TRUE(uyeHucresi(1).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), masa()->txtNumara[1]);
    EXPECT_TRUE(masa()->txtNumara[1]->text().isEmpty()) << masa()->txtNumara[1]->text().toStdString();
    EXPECT_EQ(masa()->txtNumara[1]->palette().color(QPalette::Text), masa()->palette().color(QPalette::WindowText));

    yazVeGir(QStringLiteral("502"));
    EXPECT_EQ(ui->count(), 0) << kutular().toStdString();
    EXPECT_EQ(masa()->tabOdunc->currentIndex(), 1);
    EXPECT_EQ(uyeHucresi(1), QStringLiteral("502"));
    EXPECT_TRUE(masa()->txtBarkod->text().isEmpty()) << masa()->txtBarkod->text().toStdString();
    testdestek::laptopResmiKaydet(masa(), QStringLiteral("frmOdunc_iade_sonraki_uye.png"));
}

// A member owing nothing with a loan 25 days late at 1 TL a day and one on time: the late one taken back, the fee
// collected in part in the collection window the return opens (Yes), or left as debt (No). The member row then
// shows the debt as it stands; the list keeps the loan on time, selected, and the desk keeps the member.
TEST_F(IadeSekmesiTesti, AfterAReturnWithLoansLeftTheMemberRowShowsTheDebtAsItStands) {
    struct Durum {
        platform::Ui::Button cevap;
        const char* borc;
        double kayitliBorc;
    };
    for (const Durum& d : {Durum{platform::Ui::Yes, "15,00 TL", 15.0}, Durum{platform::Ui::No, "25,00 TL", 25.0}}) {
        SCOPED_TRACE(d.borc);
        m_ayarlar.isaretle("chkGecikme", true);
        const qint32 uye = uyeEkle(d.cevap == platform::Ui::Yes ? QStringLiteral("100") : QStringLiteral("200"));
        const qint32 gec = oduncEkle(kopyaEkle(kitapEkle(QStringLiteral("0000000001234"))), uye, QDate(2024, 2, 19));
        const qint32 zamaninda = oduncEkle(kopyaEkle(kitapEkle(QStringLiteral("0000000005678"))), uye,
                                           QDate(2024, 3, 25));
        masa();
        core::Pencereler::kaydet(QStringLiteral("frmTahsilat"), [] { return new frmTahsilat; });
        iadeSekmesineGec();

        yazVeGir(satir("uye", uye).value(QStringLiteral("numara")).toString());
        ASSERT_EQ(masa()->veriSatirlari(1), 2);
        ASSERT_EQ(masa()->seciliOduncId, gec);
        EXPECT_EQ(masa()->lblGecikme[1]->text(), QStringLiteral("25,00 TL"));
        EXPECT_EQ(uyeHucresi(5), QStringLiteral("25,00 TL"));
        const QDate gelis = masa()->cmbDtGelis->date();

        // The fee question, then in the collection window 10 TL typed over the debt, F5, its confirmation, and Esc.
        ui->clear();
        ui->answerButton(d.cevap);
        if (d.cevap == platform::Ui::Yes) ui->answerButton(platform::Ui::Yes);
        bool tahsilatAcildi = false;
        QTimer::singleShot(0, masa(), [&] {
            auto* tahsilat = qobject_cast<frmTahsilat*>(QApplication::activeModalWidget());
            if (!tahsilat || !QTest::qWaitForWindowActive(tahsilat)) return;
            tahsilatAcildi = true;
            auto* tutar = tahsilat->findChild<QLineEdit*>(QStringLiteral("txtTahsil"));
            tutar->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            tutar->selectAll();
            testdestek::pencereyeYaz(tahsilat->windowHandle(), QStringLiteral("10"));
            QTest::keyClick(tahsilat->windowHandle(), Qt::Key_F5);
            QTest::keyClick(tahsilat->windowHandle(), Qt::Key_Escape);
        });
        QTest::keyClick(pencere(), Qt::Key_F12);
        EXPECT_EQ(tahsilatAcildi, d.cevap == platform::Ui::Yes);
        EXPECT_TRUE(satir("odunc", gec).value(QStringLiteral("geldi")).toBool());
        EXPECT_DOUBLE_EQ(satir("uye", uye).value(QStringLiteral("borcu")).toDouble(), d.kayitliBorc);

        EXPECT_EQ(uyeHucresi(5), QString::fromLatin1(d.borc));
        EXPECT_EQ(uyeHucresi(6), QStringLiteral("Aktif"));
        EXPECT_EQ(uyeHucresi(0), QString::number(uye));
        EXPECT_EQ(masa()->uyeKayitId[1], uye);
        ASSERT_EQ(masa()->veriSatirlari(1), 1);
        EXPECT_EQ(masa()->seciliSatir(1), 1);
        EXPECT_EQ(masa()->seciliOduncId, zamaninda);
        EXPECT_EQ(masa()->cmbDtGelis->date(), gelis);
        if (d.cevap == platform::Ui::Yes)
            testdestek::laptopResmiKaydet(masa(), QStringLiteral("frmOdunc_iade_tahsilat_sonrasi.png"));

        masa()->reject();
        core::Pencereler::sifirla();
        m_masa = nullptr;
    }
}

} // namespace
