/*
 * Checks how yuzdeMetni words a percentage, and how frameBar::calistir behaves. calistir calls a
 * callback for each record from 1 to the total while a frame over a table shows a bar, a
 * percentage and an info text. Pencere builds a window with a toolbar action, a table and a
 * button. It ties the frame to the table and records every enable or disable call made through its
 * enableDrm hook. The tests run jobs to the end, stop them by Esc, by the stop button or by
 * closing the window, and start a second job while one runs. They also end jobs by an exception or
 * by a total of 0.
 */
#include "ekrangoruntusu.h"
#include "widgets/enabledrm.h"
#include "widgets/framebar.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

using widgets::frameBar;
using widgets::IsSonucu;
using widgets::YuzdeBicimi;

// Yuvarla rounds half up: 3/8 = 37.5 gives "%38", while 187/500 = 37.4 gives "%37". The two Kes
// forms cut the fraction, so 2/3 = 66.67 gives 66, and they differ only by the space after the
// sign.
TEST(YuzdeMetni, EachWindowsWording) {
    struct Durum {
        int i, toplam;
        YuzdeBicimi bicim;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {50, 200, YuzdeBicimi::Yuvarla, "%25"},    {187, 500, YuzdeBicimi::Yuvarla, "%37"},
        {3, 8, YuzdeBicimi::Yuvarla, "%38"},       {1, 200, YuzdeBicimi::Yuvarla, "%1"},
        {1, 2, YuzdeBicimi::KesBosluklu, "% 50"},  {2, 3, YuzdeBicimi::KesBosluklu, "% 66"},
        {1, 1, YuzdeBicimi::KesBosluklu, "% 100"}, {2, 5, YuzdeBicimi::KesBosluklu, "% 40"},
        {2, 3, YuzdeBicimi::KesBitisik, "%66"},    {5, 5, YuzdeBicimi::KesBitisik, "%100"},
        {1, 21, YuzdeBicimi::KesOnceki, "%0"},     {8, 21, YuzdeBicimi::KesOnceki, "%35"},
        {21, 21, YuzdeBicimi::KesOnceki, "%100"},  {1, 1, YuzdeBicimi::KesOnceki, "%100"},
    };
    // Each failure prints the case and the numeric bicim, so the failing table row can be found.
    for (const Durum& d : durumlar)
        EXPECT_EQ(widgets::yuzdeMetni(d.i, d.toplam, d.bicim), QString::fromUtf8(d.beklenen))
            << d.i << "/" << d.toplam << " bicim " << static_cast<int>(d.bicim);
}

namespace {

// A window with a list, a command button, a toolbar action with a shortcut and the progress frame.
struct Pencere {
    QWidget w;
    QTableWidget* liste;
    QPushButton* komut;
    QToolBar* toolform;
    QAction* excel;
    frameBar* cerceve;
    int excelSayisi = 0;
    QList<bool> anahtar; // every enableDrm call

    explicit Pencere(const frameBar::Secenekler& s = frameBar::Secenekler()) {
        w.resize(600, 400);
        auto* duzen = new QVBoxLayout(&w);
        toolform = new QToolBar(&w);
        toolform->setObjectName(QStringLiteral("toolform"));
        excel = toolform->addAction(QStringLiteral("Excel' e Gönder [F7]"));
        excel->setObjectName(QStringLiteral("excel"));
        excel->setShortcut(Qt::Key_F7);
        // The lambda keeps this. Pencere holds a QWidget by value, so it can be neither copied nor
        // moved, and the pointer stays valid while the window lives.
        QObject::connect(excel, &QAction::triggered, [this] { ++excelSayisi; });
        duzen->addWidget(toolform);
        liste = new QTableWidget(20, 3, &w);
        liste->setObjectName(QStringLiteral("gridListe"));
        duzen->addWidget(liste);
        komut = new QPushButton(QStringLiteral("Listele"), &w);
        duzen->addWidget(komut);
        cerceve = new frameBar(&w, s);
        // setListe ties the frame to the table; the job test checks that the frame is centred over
        // it.
        cerceve->setListe(liste);
        w.show();
        // The F7 shortcut has the default window context, so the window must be active before a
        // key click can trigger it. The wait fails the test if the window never becomes active.
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        liste->setFocus();
    }
    // Returns the hook passed to calistir. It records each argument in anahtar before enabling or
    // disabling the toolbar and the table together, so tests can check both the call order and the
    // widget states.
    std::function<void(bool)> enableDrm() {
        return [this](bool aktif) {
            anahtar << aktif;
            widgets::enableDrm({toolform, liste}, aktif);
        };
    }
};

} // namespace

// Before any job the frame is hidden and shows "%0". It also has the names, stop caption and 377
// by 121 size compared here.
TEST(FrameBar, DesignState) {
    Pencere p;
    frameBar& f = *p.cerceve;
    EXPECT_TRUE(f.isHidden());
    EXPECT_EQ(f.objectName(), "frameBar");
    EXPECT_EQ(f.lblyuzdeBar()->objectName(), "lblyuzdeBar");
    EXPECT_EQ(f.lblyuzdeBar()->text(), "%0");
    EXPECT_EQ(f.pbarBilgi()->objectName(), "pbarBilgi");
    EXPECT_EQ(f.lblInfoBar()->objectName(), "lblInfoBar");
    EXPECT_EQ(f.cmdBarBul()->objectName(), "cmdBarBul(1)");
    EXPECT_EQ(f.durdurDugmesi()->objectName(), "durdur");
    EXPECT_EQ(f.durdurDugmesi()->text(), "Durdur [ESC]");
    EXPECT_EQ(f.size(), QSize(377, 121));
}

// Runs 200 records with Yuvarla and checks, inside each call, that the frame is up, the job
// reports running, and the toolbar and table are disabled.
TEST(FrameBar, RunsEveryRecordWithBarTextsAndControlsOff) {
    Pencere p;
    frameBar& f = *p.cerceve;
    f.setDurdurBayragi(true); // a flag left from an earlier job is cleared at the start
    QStringList yuzdeler;
    int yapilan = 0;
    const auto sonuc = f.calistir(
        200,
        [&](int i) {
            EXPECT_EQ(i, yapilan + 1);
            ++yapilan;
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(f.calisiyor());
            EXPECT_FALSE(p.liste->isEnabled());
            EXPECT_FALSE(p.toolform->isEnabled());
            EXPECT_EQ(f.pbarBilgi()->maximum(), 200);
            // The bar counts finished records, so during record i it shows i − 1.
            EXPECT_EQ(f.pbarBilgi()->value(), i - 1);
            // At record 51 the bar is at 50 of 200, which gives "%25". The info label holds the
            // text passed to calistir.
            if (i == 51) yuzdeler << f.lblyuzdeBar()->text() << f.lblInfoBar()->text();
            if (i == 101) {
                // Over the middle of the list, half way.
                const QPoint merkez = p.liste->mapTo(&p.w, p.liste->rect().center());
                // The frame's centre must lie within 2 pixels, by Manhattan distance, of the
                // table's centre mapped into window coordinates.
                EXPECT_LE((f.geometry().center() - merkez).manhattanLength(), 2);
                ekranGoruntusuKaydet(p.w, QStringLiteral("frameBar"));
            }
        },
        p.enableDrm(), QStringLiteral("Excel' e Gönderiliyor, Lütfen bekleyiniz "), YuzdeBicimi::Yuvarla);
    // Bitti after all 200 records shows that the flag set before the job did not stop it.
    EXPECT_EQ(sonuc, IsSonucu::Bitti);
    EXPECT_EQ(yapilan, 200);
    EXPECT_EQ(yuzdeler, (QStringList{"%25", "Excel' e Gönderiliyor, Lütfen bekleyiniz "}));
    EXPECT_EQ(f.lblyuzdeBar()->text(), "%100");
    EXPECT_EQ(f.pbarBilgi()->value(), 200);
    EXPECT_TRUE(f.isHidden());
    EXPECT_FALSE(f.calisiyor());
    EXPECT_TRUE(p.liste->isEnabled());
    EXPECT_TRUE(p.toolform->isEnabled());
    // The hook is called exactly twice: false when the job starts and true when it ends.
    EXPECT_EQ(p.anahtar, (QList<bool>{false, true}));
}

TEST(FrameBar, StopTakesEffectAfterTheRecordInWhichItCame) {
    // By Esc, by the stop button, and by the stop button during the last record (which ends as a stop).
    enum class Nasil { Esc, Dugme };
    struct Durum {
        Nasil nasil;
        int hangiKayitta;
        int toplam;
    };
    // The third case stops on the last of 10 records, yet the result is still Durduruldu rather
    // than Bitti.
    for (const Durum d : {Durum{Nasil::Esc, 7, 50}, Durum{Nasil::Dugme, 3, 50}, Durum{Nasil::Dugme, 10, 10}}) {
        Pencere p;
        frameBar& f = *p.cerceve;
        int yapilan = 0;
        const auto sonuc = f.calistir(
            d.toplam,
            [&](int i) {
                ++yapilan;
                if (i != d.hangiKayitta) return;
                if (d.nasil == Nasil::Esc) {
                    QTest::keyClick(p.liste, Qt::Key_Escape);
                    QTest::keyClick(p.liste, Qt::Key_Escape); // a second Esc only repeats the request
                } else {
                    f.durdurDugmesi()->trigger();
                }
                EXPECT_TRUE(f.isVisible()) << "the request does not touch the frame";
            },
            p.enableDrm(), QString());
        EXPECT_EQ(sonuc, IsSonucu::Durduruldu) << d.hangiKayitta;
        // The job ends after finishing the record in which the request came, so the count and the
        // bar both equal that record's number.
        EXPECT_EQ(yapilan, d.hangiKayitta);
        EXPECT_EQ(f.pbarBilgi()->value(), d.hangiKayitta);
        EXPECT_TRUE(f.isHidden());
        EXPECT_TRUE(p.liste->isEnabled());
        EXPECT_EQ(p.anahtar, (QList<bool>{false, true}));
        EXPECT_TRUE(f.durdurBayragi()) << "the flag keeps its value until the next job";
    }
}

// While a job runs, F7, arrow and Ctrl+A must neither trigger the action nor reach the table.
// Closing the window is refused, and a nested calistir returns Mesgul without running its
// callback.
TEST(FrameBar, OtherKeysShortcutsCloseAndSecondJobsDoNothingWhileItRuns) {
    Pencere p;
    frameBar& f = *p.cerceve;
    QTest::keyClick(p.liste, Qt::Key_F7);
    ASSERT_EQ(p.excelSayisi, 1) << "the shortcut works while no job runs";
    int tusGordu = 0;
    // Counts key presses that reach the table. It returns false, so it never consumes them itself.
    struct Sayac : QObject {
        int* sayi;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) ++*sayi;
            return false;
        }
    } sayac;
    sayac.sayi = &tusGordu;
    // Installed after the first F7 click, so that click is not counted.
    p.liste->installEventFilter(&sayac);

    IsSonucu ikinci = IsSonucu::Bitti;
    const auto sonuc = f.calistir(
        5,
        [&](int i) {
            if (i != 2) return;
            QTest::keyClick(p.liste, Qt::Key_F7);
            QTest::keyClick(p.liste, Qt::Key_Down);
            QTest::keyClick(p.liste, Qt::Key_A, Qt::ControlModifier);
            EXPECT_FALSE(p.w.close()) << "closing only asks the job to stop";
            // The nested call passes nullptr as its hook, and the test shows that neither that
            // hook nor the callback is used.
            ikinci = f.calistir(
                3, [](int) { ADD_FAILURE() << "a second job ran"; }, nullptr, QString());
        },
        p.enableDrm(), QString());
    EXPECT_EQ(ikinci, IsSonucu::Mesgul);
    // The refused close counts as a stop request, so the job ends as Durduruldu after record 2.
    EXPECT_EQ(sonuc, IsSonucu::Durduruldu);
    EXPECT_EQ(p.excelSayisi, 1);
    EXPECT_EQ(tusGordu, 0);
    EXPECT_TRUE(p.w.isVisible());

    QTest::keyClick(p.liste, Qt::Key_F7);
    EXPECT_EQ(p.excelSayisi, 2) << "keys work again after the job";
    EXPECT_TRUE(p.w.close());
}

// An exception thrown from a record ends the job as Hata after that record, and the widgets are
// restored as after a normal end.
TEST(FrameBar, ErrorAndEmptySetEndTheJob) {
    Pencere p;
    frameBar& f = *p.cerceve;
    int yapilan = 0;
    auto sonuc = f.calistir(
        10,
        [&](int i) {
            ++yapilan;
            if (i == 4) throw std::runtime_error("okunamadı");
        },
        p.enableDrm(), QString());
    EXPECT_EQ(sonuc, IsSonucu::Hata);
    EXPECT_EQ(yapilan, 4);
    EXPECT_TRUE(f.isHidden());
    EXPECT_FALSE(f.calisiyor());
    EXPECT_EQ(p.anahtar, (QList<bool>{false, true}));

    p.anahtar.clear();
    sonuc = f.calistir(
        0, [&](int) { ADD_FAILURE(); }, p.enableDrm(), QString());
    EXPECT_EQ(sonuc, IsSonucu::Hata);
    EXPECT_TRUE(p.anahtar.isEmpty()) << "an empty set ends before the frame is shown";
    EXPECT_TRUE(f.isHidden());
}
