// The main window shows Turkish capitals whole: the marks above Ö, Ü, İ, Ğ and the cedillas of Ş, Ç of the
// toolbar buttons' two-line captions, the page strip's tabs and the grid headers are drawn, compared with the
// same text drawn on an image large enough for them.
#include "anapencere_ortam.h"
#include "support/harfdenetimi.h"

#include <QAction>
#include <QHeaderView>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

using namespace anapencere_test;
using testdestek::harfleriDenetle;

namespace {

const QString harfler = QStringLiteral("ÖÜİŞĞÇ");

class FrmMainHarfler : public AnaPencereOrtami {
protected:
    void SetUp() override {
        AnaPencereOrtami::SetUp();
        veritabaniHazir();
        sahtePencereleriKaydet();
        w = anaPencere();
        kullaniciOl(true, {});
        w->Yetkilendirme();
        w->show();
        QApplication::processEvents();
    }

    // The button of a command on the first page of the strip.
    QToolButton* dugme(const char* anahtar) {
        QToolBar* cubuk = w->findChild<QToolBar*>(QStringLiteral("menubars(0)"));
        QAction* eylem = cubuk->findChild<QAction*>(QString::fromLatin1(anahtar));
        return qobject_cast<QToolButton*>(cubuk->widgetForAction(eylem));
    }

    frmMain* w = nullptr;
};

} // namespace

TEST_F(FrmMainHarfler, ToolbarButtonsShowTheirTwoLineCaptionsWhole) {
    for (const char* anahtar : {"uye", "odunc", "islemrpr"}) {
        QToolButton* b = dugme(anahtar);
        ASSERT_NE(b, nullptr) << anahtar;
        // The button has the height its caption needs inside the 1200-twip strip.
        EXPECT_GE(b->height(), b->sizeHint().height()) << anahtar;
        const auto s = harfleriDenetle(b->grab().toImage(), b->font(), b->text(), Qt::AlignHCenter);
        EXPECT_TRUE(s.tam()) << anahtar << ": " << s.aciklama();
    }
    QToolButton* b = dugme("uye");
    b->defaultAction()->setIconText(harfler + QStringLiteral("\n[Y]"));
    QApplication::processEvents();
    const auto s = harfleriDenetle(b->grab().toImage(), b->font(), b->text(), Qt::AlignHCenter);
    EXPECT_TRUE(s.tam()) << s.aciklama();
}

TEST_F(FrmMainHarfler, TabsAndGridHeadersShowTheirCaptionsWhole) {
    auto* sayfalar = w->findChild<QTabWidget*>(QStringLiteral("TabMain"));
    QTabBar* sekmeler = sayfalar->tabBar();
    sekmeler->setTabText(3, harfler);
    QApplication::processEvents();
    auto s =
        harfleriDenetle(sekmeler->grab(sekmeler->tabRect(3)).toImage(), sekmeler->font(), harfler, Qt::AlignHCenter);
    EXPECT_TRUE(s.tam()) << s.aciklama();

    // The due-today grid, whose header row is as tall as its column chooser.
    QTableWidget* liste = w->gelecekPaneli()->liste();
    w->gelecekPaneli()->hazirla();
    w->gelecekPaneli()->btnOduncGoster_Click(0);
    liste->horizontalHeaderItem(3)->setText(harfler);
    QApplication::processEvents();
    QHeaderView* baslik = liste->horizontalHeader();
    const QRect hucre(baslik->sectionViewportPosition(3), 0, baslik->sectionSize(3), baslik->height());
    s = harfleriDenetle(baslik->viewport()->grab(hucre).toImage(), baslik->font(), harfler, Qt::AlignHCenter);
    EXPECT_TRUE(s.tam()) << s.aciklama();
}
