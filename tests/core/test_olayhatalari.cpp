// An exception that escapes the handling of an event (a database error of a click, of a posted event) shows the
// standard error box "Genel001" and the program goes on to the next event.
#include "core/olayhatalari.h"
#include "platform/db/dberror.h"
#include "platform/ui/uikaydedici.h"
#include "platform/ui/uygulama.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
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
