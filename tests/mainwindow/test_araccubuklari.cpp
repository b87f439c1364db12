// Every toolbar button of every window is in sight when the window opens at its own size: none is pushed behind
// the toolbar's "››" overflow button, on any page of the window's tabs.
#include "anapencere_ortam.h"
#include "core/kayitlipencereler.h"
#include "mainwindow/tumpencereler.h"
#include "tests/widgets/ekrangoruntusu.h"

#include <QAction>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

using anapencere_test::AnaPencereOrtami;

class AracCubuguTest : public AnaPencereOrtami {
protected:
    void SetUp() override {
        AnaPencereOrtami::SetUp();
        ASSERT_NO_FATAL_FAILURE(veritabaniHazir());
        kullaniciOl(true, {});
        anapencere::tumPencereleriKaydet();
    }

    // The visible buttons of the window's shown toolbars that are not in sight: "window/toolbar/button".
    static QStringList gizliDugmeler(QWidget* pencere) {
        QStringList gizli;
        for (QToolBar* cubuk : pencere->findChildren<QToolBar*>()) {
            if (!cubuk->isVisibleTo(pencere)) continue;
            const QString yer = pencere->objectName() + u'/' + cubuk->objectName() + u'/';
            for (QAction* eylem : cubuk->actions()) {
                if (!eylem->isVisible() || eylem->isSeparator()) continue;
                QWidget* dugme = cubuk->widgetForAction(eylem);
                if (!dugme || !dugme->isVisibleTo(cubuk))
                    gizli << yer + (eylem->objectName().isEmpty() ? eylem->text() : eylem->objectName());
            }
            for (QToolButton* d : cubuk->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
                if (d->isVisibleTo(cubuk)) gizli << yer + QStringLiteral("››");
        }
        return gizli;
    }
};

TEST_F(AracCubuguTest, EveryToolbarButtonOfEveryWindowIsInSightAtTheWindowsOwnSize) {
    const QStringList adlar = core::kayitliPencereler();
    ASSERT_GT(adlar.size(), 40);
    QStringList gizli;
    int cubuklar = 0;
    for (const QString& ad : adlar) {
        SCOPED_TRACE(ad.toStdString());
        QWidget* w = core::Pencereler::pencere(ad);
        ASSERT_NE(w, nullptr);
        w->show();
        QCoreApplication::processEvents();
        cubuklar += static_cast<int>(w->findChildren<QToolBar*>().size());
        // Each page of each page control in turn, so that a toolbar on a later page is seen too.
        QStringList penceresinde = gizliDugmeler(w);
        for (QTabWidget* sekmeler : w->findChildren<QTabWidget*>()) {
            const int eski = sekmeler->currentIndex();
            for (int i = 0; i < sekmeler->count(); ++i) {
                if (!sekmeler->isTabEnabled(i)) continue;
                sekmeler->setCurrentIndex(i);
                QCoreApplication::processEvents();
                penceresinde << gizliDugmeler(w);
            }
            sekmeler->setCurrentIndex(eski);
        }
        penceresinde.removeDuplicates();
        gizli << penceresinde;
        // A picture of each window with toolbars, to look the toolbars over.
        if (!w->findChildren<QToolBar*>().isEmpty()) ekranGoruntusuKaydet(*w, QStringLiteral("araccubugu_") + ad);
        w->hide();
        core::Pencereler::kaldir(ad);
        QCoreApplication::processEvents();
    }
    EXPECT_GT(cubuklar, 40);
    EXPECT_TRUE(gizli.isEmpty()) << gizli.join(u'\n').toStdString();
}

} // namespace
