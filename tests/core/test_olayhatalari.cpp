// An exception that escapes the handling of an event (a database error of a click, of a posted event) shows the
// standard error box "Genel001" and the program goes on to the next event; one box at a time.
#include "core/olayhatalari.h"
#include "platform/db/dberror.h"
#include "platform/ui/uikaydedici.h"
#include "platform/ui/uygulama.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Throws a database error for one user event type and a standard one for the next.
class Atan : public QObject {
public:
    int islenen = 0;
    bool event(QEvent* olay) override {
        if (olay->type() == QEvent::User) throw db::DbError(QStringLiteral("Operation is not allowed when the object is closed."));
        if (olay->type() == QEvent::Type(QEvent::User + 1)) throw std::runtime_error("bozuk");
        if (olay->type() == QEvent::Type(QEvent::User + 2)) {
            ++islenen;
            return true;
        }
        return QObject::event(olay);
    }
};

} // namespace

TEST(OlayHatalari, AnErrorEscapingAnEventShowsGenel001AndTheNextEventsRun) {
    ASSERT_NE(dynamic_cast<platform::Uygulama*>(QCoreApplication::instance()), nullptr);
    platform::UiKaydedici ui;
    core::olayHatalariniGoster();

    Atan atan;
    QCoreApplication::postEvent(&atan, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&atan, new QEvent(QEvent::Type(QEvent::User + 1)));
    QCoreApplication::postEvent(&atan, new QEvent(QEvent::Type(QEvent::User + 2)));
    QCoreApplication::sendPostedEvents(&atan);
    EXPECT_EQ(atan.islenen, 1) << "the event after the failing ones is delivered";

    // A button whose command fails on a closed recordset, clicked as a user clicks it.
    QPushButton dugme(QStringLiteral("Yenile"));
    QObject::connect(&dugme, &QPushButton::clicked, [] { throw db::DbError(QStringLiteral("Operation is not allowed when the object is closed.")); });
    dugme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dugme));
    QTest::mouseClick(&dugme, Qt::LeftButton);

    const auto kutular = ui.requests(platform::Ui::Kind::Message);
    ASSERT_EQ(kutular.size(), 3);
    for (const auto& k : kutular) {
        EXPECT_EQ(k.title, QStringLiteral("Hata"));
        EXPECT_TRUE(k.text.startsWith(QStringLiteral("Hata Kodu:Genel001"))) << k.text.toStdString();
    }
    platform::Uygulama::setHataIsleyici(nullptr);
}

TEST(OlayHatalari, AnErrorRaisedWhileTheBoxIsOpenGoesToStandardErrorOnly) {
    core::olayHatalariniGoster();
    // The box stays open while the timer fails a few more times, running events meanwhile, as a real one does
    // (however slowly the machine runs them). A box opened inside it does not wait, so that a program that opens box
    // after box still ends the test.
    int kutular = 0, acik = 0, enCokAcik = 0;
    int atilan = 0;
    const platform::Ui::Answerer eski = platform::Ui::setAnswerer([&](const platform::Ui::Request&) {
        ++kutular;
        enCokAcik = std::max(enCokAcik, ++acik);
        if (acik == 1) {
            const int acilistaAtilan = atilan;
            QElapsedTimer sure;
            sure.start();
            while (atilan < acilistaAtilan + 4 && sure.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        --acik;
        return platform::Ui::Answer{};
    });

    // A timer whose every tick fails, as a failing paint repeats. Qt does not deliver a timer's tick while its
    // former tick is still being handled, so each tick starts the timer anew before it fails.
    QTimer zamanlayici;
    zamanlayici.setInterval(10);
    QObject::connect(&zamanlayici, &QTimer::timeout, [&] {
        ++atilan;
        zamanlayici.start();
        throw std::runtime_error("her vuruşta bozuk");
    });
    testing::internal::CaptureStderr();
    zamanlayici.start();
    QElapsedTimer sure;
    sure.start();
    while (kutular == 0 && sure.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    zamanlayici.stop();
    const std::string hataCiktisi = testing::internal::GetCapturedStderr();
    platform::Ui::setAnswerer(eski);
    platform::Uygulama::setHataIsleyici(nullptr);

    EXPECT_EQ(kutular, 1);
    EXPECT_EQ(enCokAcik, 1);
    EXPECT_GT(atilan, 3) << "the timer went on failing while the box was open";
    // Every failure is written to the standard error output, those behind the open box too.
    int satirlar = 0;
    for (size_t i = hataCiktisi.find("her vuruşta bozuk"); i != std::string::npos;
         i = hataCiktisi.find("her vuruşta bozuk", i + 1))
        ++satirlar;
    EXPECT_EQ(satirlar, atilan) << hataCiktisi;
}
