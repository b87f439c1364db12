// Every window of the program, as the registry makes and shows it, lies inside a school laptop's
// screen (1366x768, the test screen), frame and all.
#include "anapencere_ortam.h"
#include "core/ekranasigdirma.h"
#include "core/kayitlipencereler.h"
#include "mainwindow/tumpencereler.h"
#include "support/laptopresmi.h"

#include <QScreen>
#include <QScrollArea>

using namespace anapencere_test;

namespace {

class PencerelerEkranda : public AnaPencereOrtami {};

} // namespace

TEST_F(PencerelerEkranda, EveryRegisteredWindowOpensInsideALaptopScreen) {
    veritabaniHazir();
    kullaniciOl(true, {});
    anapencere::tumPencereleriKaydet();
    // The main window's settings, which the other windows read.
    frmMain* ana = anaPencere();
    ASSERT_NE(ana, nullptr);

    const QRect laptop(0, 0, 1366, 768);
    ASSERT_EQ(ana->screen()->availableGeometry(), laptop) << "the test screen is a laptop's";
    const QStringList adlar = core::kayitliPencereler();
    ASSERT_GT(adlar.size(), 40);
    ASSERT_TRUE(adlar.contains(QStringLiteral("frmUyeKimlik")) && adlar.contains(QStringLiteral("frmBarkodYap")));
    for (const QString& ad : adlar) {
        SCOPED_TRACE(ad.toStdString());
        QWidget* w = core::Pencereler::pencere(ad);
        ASSERT_NE(w, nullptr);
        w->show();
        QCoreApplication::processEvents();
        const QRect dis = w->frameGeometry();
        EXPECT_TRUE(laptop.contains(dis)) << dis.x() << "," << dis.y() << " " << dis.width() << "x" << dis.height();
        if (ad == QLatin1String("frmIstatistik") || ad == QLatin1String("frmUyeKimlik") ||
            ad == QLatin1String("frmBarkodYap"))
            testdestek::laptopResmiKaydet(w, ad + QStringLiteral("_1366x768.png"));
        w->hide();
        core::Pencereler::kaldir(ad);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
