// The start-up road with the backup windows registered: a restore request restores and ends the program, a
// maintenance request opens the maintenance window.
#include "backup/geriyukleme.h"
#include "backup/yedekleme.h"
#include "backup/yedekpencereleri.h"
#include "core/veritabani.h"
#include "mainwindow/anapencere_ortam.h"
#include "platform/db/recordset.h"

#include <QLabel>
#include <QPushButton>

using namespace anapencere_test;

namespace {

class YedekBaslangici : public AnaPencereOrtami {
protected:
    QStringList kitaplar() {
        QStringList l;
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        db::Recordset rs;
        rs.open(QStringLiteral("select adi from kitap order by id"), cn);
        for (; !rs.eof(); rs.moveNext())
            l << rs.value(0).toString();
        return l;
    }
    static void calistir(const QString& sql) {
        db::Connection cn;
        cn.open(core::baglantiCumlesi());
        cn.execute(sql);
    }
};

// Runs the step on the named window once it is shown (the start-up lets events run before it shows it).
void acilinca(const QString& ad, std::function<void(QWidget*)> adim) {
    // The timer has no parent, so it frees itself with deleteLater from its own slot once the step
    // has run; until then it checks every 10 ms.
    auto* saat = new QTimer;
    saat->setInterval(10);
    QObject::connect(saat, &QTimer::timeout, [saat, ad, adim] {
        QWidget* w = core::Pencereler::varsa(ad);
        // Keep polling while the window is not yet registered or not yet visible; stopping first
        // means the step runs only once.
        if (!w || !w->isVisible()) return;
        saat->stop();
        saat->deleteLater();
        adim(w);
    });
    saat->start();
}

} // namespace

TEST_F(YedekBaslangici, ARestoreRequestRestoresAndEndsTheProgram) {
    veritabaniHazir();
    calistir(QStringLiteral("insert into kitap (adi,silindi) values ('Yedekte',false)"));
    const QString klasor = m_ev + QStringLiteral("/y");
    QDir().mkpath(klasor);
    bool ok = false;
    // The backup is taken while the table holds only 'Yedekte'.
    yedek::yedekle(klasor, ok, false, QStringLiteral("Ad"), false);
    ASSERT_TRUE(ok);
    // This row is added after the backup, so the last check proves the restore dropped it.
    calistir(QStringLiteral("insert into kitap (adi,silindi) values ('Sonradan',false)"));
    yedek::geriYuklemeIstegiYaz(1234, klasor, QStringLiteral("Ad.zip"));
    // Close every connection of the test before start-up replaces the database file under them.
    db::Connection::closeAll();

    // The windows are registered before start-up so that it can find frmYedek by name.
    yedek::yedekPencereleriniKaydet();
    QString etiket;
    // The step is armed before baslat, because the start-up runs events before it shows the
    // window; it records the result text and then cancels, which ends the program.
    acilinca(QStringLiteral("frmYedek"), [&etiket](QWidget* w) {
        etiket = w->findChild<QLabel*>(QStringLiteral("Label7"))->text();
        const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
        if (!klasor.isEmpty()) {
            QDir().mkpath(klasor);
            EXPECT_TRUE(w->grab().save(klasor + QStringLiteral("/frmYedek_geriyukleme_cercevesi.png")));
        }
        w->findChild<QPushButton*>(QStringLiteral("btniptal"))->click();
    });
    frmMain* w = anaPencere();
    // baslat returns false when start-up ends the program instead of going on to the main window.
    EXPECT_FALSE(w->baslat());
    EXPECT_TRUE(w->adimlar().contains(QStringLiteral("frmYedek")));
    EXPECT_EQ(etiket, QStringLiteral("Geri Yükleme Tamamlandı.\nProgramınızı yeniden başlatınız."));
    EXPECT_EQ(m_bitirmeler, 1);
    // The request is consumed by the restore, so a second start would not restore again.
    EXPECT_FALSE(core::istekGecerli(core::Istek::GeriYukleme));
    EXPECT_EQ(kitaplar(), QStringList({"Yedekte"}));
}

TEST_F(YedekBaslangici, AMaintenanceRequestOpensTheMaintenanceWindow) {
    veritabaniHazir();
    core::istekYaz(core::Istek::Bakim, 77);
    yedek::yedekPencereleriniKaydet();
    bool acildi = false;
    acilinca(QStringLiteral("frmBakim"), [&acildi](QWidget* w) {
        acildi = w->isVisible();
        // Escape closes the maintenance window, after which start-up ends the program once, as
        // checked below.
        QTest::keyClick(w, Qt::Key_Escape);
    });
    frmMain* w = anaPencere();
    EXPECT_FALSE(w->baslat());
    EXPECT_TRUE(acildi);
    EXPECT_TRUE(w->adimlar().contains(QStringLiteral("frmBakim")));
    EXPECT_FALSE(core::istekGecerli(core::Istek::Bakim));
    EXPECT_EQ(m_bitirmeler, 1);
}
