// The main window's SMS commands reach the SMS windows by name.
#include "anapencere_ortam.h"
#include "sms/smspencereleri.h"

#include <QAction>
#include <QDialog>
#include <QToolBar>

using namespace anapencere_test;

namespace {

class SmsKomutlari : public AnaPencereOrtami {};

// Closes the named window as soon as its modal loop runs, and notes what it showed.
struct Kapatici {
    QString pencere;
    bool gorundu = false;
    bool gonderGorunur = true;
    void kur() {
        QTimer::singleShot(0, [this] {
            auto* d = qobject_cast<QDialog*>(core::Pencereler::varsa(pencere));
            if (!d) return;
            gorundu = d->isVisible();
            if (auto* bar = d->findChild<QToolBar*>(QStringLiteral("bar")))
                if (auto* g = bar->findChild<QAction*>(QStringLiteral("gonder"))) gonderGorunur = g->isVisible();
            d->reject();
        });
    }
};

} // namespace

TEST_F(SmsKomutlari, TheCommandsOpenTheWindowsByName) {
    veritabaniHazir();
    sms::smsPencereleriniKaydet();
    frmMain* w = anaPencere();

    // No account row: the group window declines and the settings window, for a non-administrator, too.
    w->komutCalistir(QStringLiteral("grupsms"));
    ASSERT_EQ(m_ui->count(), 1);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("Lütfen SMS Ayarlarınızı Yapılandırınız"));
    EXPECT_FALSE(core::Pencereler::varsa(QStringLiteral("frmSMSGrup"))->isVisible());
    w->komutCalistir(QStringLiteral("smsayar"));
    EXPECT_FALSE(core::Pencereler::varsa(QStringLiteral("frmSMSAyar"))->isVisible());

    // The templates open with "Gönder" hidden.
    Kapatici sablon{QStringLiteral("frmSMSSablon")};
    sablon.kur();
    w->komutCalistir(QStringLiteral("smsSablon"));
    EXPECT_TRUE(sablon.gorundu);
    EXPECT_FALSE(sablon.gonderGorunur);

    // The single send opens; without a provider address its account query tells the connection failed.
    m_ui->clear();
    Kapatici gonder{QStringLiteral("frmSMS")};
    gonder.kur();
    w->komutCalistir(QStringLiteral("smsGonder"));
    EXPECT_TRUE(gonder.gorundu);
    EXPECT_EQ(m_ui->last().text, QStringLiteral("İnternet bağlantınızı kontrol ediniz"));
}
