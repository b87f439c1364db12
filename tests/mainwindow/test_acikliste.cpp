// A key typed into an open drop-down list, calendar or menu of any window is the pop-up's: Esc closes the pop-up
// alone, and the window and what it holds stay. Alt+Down opens every date box's calendar, and a day date typed into
// it is the date typed.
#include "anapencere_ortam.h"
#include "core/kayitlipencereler.h"
#include "mainwindow/tumpencereler.h"
#include "platform/ui/tarihkutusu.h"
#include "support/pencereyeyaz.h"
#include "support/tarihyazimi.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>

using namespace anapencere_test;

namespace {

class AcikListe : public AnaPencereOrtami {};

// Opens a pop-up with ac and presses Esc in it as the keyboard sends it, through the pop-up's own platform window.
// Answers what went wrong: the pop-up that did not open or stayed open, the window that closed.
QString escIleKapat(const QPointer<QWidget>& pencere, const std::function<void()>& ac) {
    ac();
    QWidget* acilir = QApplication::activePopupWidget();
    if (!acilir) return QStringLiteral("açılmadı");
    if (!QTest::qWaitForWindowExposed(acilir)) return QStringLiteral("açılan liste görünmedi");
    QTest::keyClick(acilir->windowHandle(), Qt::Key_Escape);
    QStringList sorunlar;
    if (QWidget* kalan = QApplication::activePopupWidget()) {
        sorunlar << QStringLiteral("açık kaldı");
        kalan->close();
    }
    if (!pencere || !pencere->isVisible()) sorunlar << QStringLiteral("pencere kapandı");
    return sorunlar.join(QStringLiteral(", "));
}

// The name a failure gives a control: its own, or its owner's for a menu made without a name.
QString denetimAdi(const QWidget* denetim) {
    if (!denetim->objectName().isEmpty()) return denetim->objectName();
    return denetim->parentWidget()->objectName() + QLatin1Char('/') +
           QString::fromLatin1(denetim->metaObject()->className());
}

// Opens the calendar of a date box as a click on its arrow does.
void takvimiAc(QDateTimeEdit* tarih) {
    QTest::mouseClick(tarih, Qt::LeftButton, {}, platform::takvimDugmesi(tarih).center());
}

TEST_F(AcikListe, EscInAnOpenListCalendarOrMenuOfAnyWindowClosesItAlone) {
    veritabaniHazir();
    kullaniciOl(true, {});
    anapencere::tumPencereleriKaydet();
    ASSERT_NE(anaPencere(), nullptr);
    QStringList hatalar;
    int kutular = 0;
    int takvimler = 0;
    int menuler = 0;
    int yazilanlar = 0;
    for (const QString& ad : core::kayitliPencereler()) {
        // A window may close and delete itself on a key it took.
        const QPointer<QWidget> w = core::Pencereler::pencere(ad);
        ASSERT_NE(w, nullptr) << ad.toStdString();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowExposed(w)) hatalar << ad + QStringLiteral(": görünmedi");
        const auto sorun = [&](const QString& denetim, const QString& ne) {
            if (!ne.isEmpty()) hatalar << ad + QLatin1Char('.') + denetim + QStringLiteral(": ") + ne;
        };
        // The controls of the window itself, not those inside a pop-up of its own (a calendar's month menu).
        const auto denenir = [&w](const QWidget* denetim) {
            return denetim->window() == w && denetim->isVisible() && denetim->isEnabled();
        };

        for (QComboBox* kutu : w ? w->findChildren<QComboBox*>() : QList<QComboBox*>()) {
            if (!w || !w->isVisible()) break;
            if (!denenir(kutu)) continue;
            if (kutu->count() == 0) {
                const QSignalBlocker sessiz(kutu);
                kutu->addItem(QStringLiteral("Deneme"));
            }
            ++kutular;
            const int indeks = kutu->currentIndex();
            const QString metin = kutu->currentText();
            const QString adi = denetimAdi(kutu);
            QString ne = escIleKapat(w, [kutu] { kutu->showPopup(); });
            if (ne.isEmpty() && (kutu->currentIndex() != indeks || kutu->currentText() != metin))
                ne = QStringLiteral("seçim değişti");
            sorun(adi, ne);
        }
        for (QDateTimeEdit* tarih : w ? w->findChildren<QDateTimeEdit*>() : QList<QDateTimeEdit*>()) {
            if (!w || !w->isVisible()) break;
            if (!denenir(tarih) || !tarih->calendarPopup() || tarih->isReadOnly()) continue;
            ++takvimler;
            const QDateTime once = tarih->dateTime();
            const QString adi = denetimAdi(tarih);
            QString ne = escIleKapat(w, [tarih] { takvimiAc(tarih); });
            if (ne.isEmpty() && tarih->dateTime() != once) ne = QStringLiteral("tarih değişti");
            sorun(adi, ne);
            // Alt+Down typed into the box opens the same calendar and steps no date.
            ne = escIleKapat(w, [tarih, w] {
                tarih->setFocus();
                QTest::keyClick(w->windowHandle(), Qt::Key_Down, Qt::AltModifier);
            });
            if (ne.isEmpty() && tarih->dateTime() != once) ne = QStringLiteral("tarih değişti");
            sorun(adi + QStringLiteral(" Alt+Aşağı"), ne);
            // A day date typed into the box, its day clicked, gives the date that setting it gives: the date typed,
            // within the box's range, unless the window's own rule puts another there (a period of today).
            if (tarih->displayFormat() != QLatin1String("dd.MM.yyyy")) continue;
            tarih->setDate(QDate(2027, 2, 20));
            const QDate beklenen = tarih->date();
            if (beklenen == QDate(2027, 2, 20)) ++yazilanlar;
            tarih->setDate(once.date());
            testdestek::tarihBolumuneTikla(tarih, 0);
            if (QApplication::focusWidget() != tarih) {
                sorun(adi, QStringLiteral("tıklanınca odak almadı"));
                continue;
            }
            testdestek::pencereyeYaz(w->windowHandle(), QStringLiteral("20.02.2027"));
            if (tarih->date() != beklenen) sorun(adi, QStringLiteral("yazılan tarih ") + tarih->date().toString());
        }
        for (QMenu* menu : w ? w->findChildren<QMenu*>() : QList<QMenu*>()) {
            if (!w || !w->isVisible()) break;
            QWidget* sahibi = menu->parentWidget();
            if (!sahibi || !denenir(sahibi) || menu->actions().isEmpty()) continue;
            ++menuler;
            const QString adi = denetimAdi(menu);
            sorun(adi, escIleKapat(w, [menu, sahibi] { menu->popup(sahibi->window()->mapToGlobal(QPoint(20, 20))); }));
        }

        if (w) w->hide();
        core::Pencereler::kaldir(ad);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GT(kutular, 20);
    EXPECT_GT(takvimler, 0);
    EXPECT_GT(menuler, 0);
    EXPECT_GT(yazilanlar, 3);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(u'\n').toStdString();
}

} // namespace
