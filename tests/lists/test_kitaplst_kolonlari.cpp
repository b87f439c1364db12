// The book lists' grid in every list type: the grid's 8-point face, and every shown column holds its caption and its
// book numbers, ISBNs and dates whole at its default width; a width the librarian saved still wins.
#include "core/gridgenislik.h"
#include "frmkitaplstortami.h"
#include "support/kolondenetimi.h"
#include "widgets/ekrangoruntusu.h"

using namespace kitaplistetest;

namespace {

class KitapListesiKolonlari : public FrmKitapLstTesti {};

} // namespace

TEST_F(KitapListesiKolonlari, EveryListTypeShowsItsCaptionsNumbersAndDatesWhole) {
    for (int tip = 0; tip < 10; ++tip) {
        frmKitapLst* w = ac(tip);
        ASSERT_NE(w, nullptr);
        QTableView* grid = w->gridListe();
        EXPECT_EQ(grid->font().pointSizeF(), 8.0) << tip;
        EXPECT_EQ(grid->horizontalHeader()->font().pointSizeF(), 8.0) << tip;
        testdestek::kolonlarSigiyor(grid, "list type " + std::to_string(tip));
        if (tip == 1) ekranGoruntusuKaydet(*w, QStringLiteral("frmKitapLst_kolonlar_tip1"));
        kapat(w);
    }
}

TEST_F(KitapListesiKolonlari, ASavedWidthWinsOverTheWidthThatHoldsTheText) {
    core::genislikYaz(frmKitapLst::genislikBolumu, QStringLiteral("Geleceği Tarih"), 450);
    frmKitapLst* w = ac(1);
    ASSERT_NE(w, nullptr);
    const QAbstractItemModel* model = w->gridListe()->model();
    int kolon = -1;
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Geleceği Tarih")) kolon = c;
    ASSERT_GE(kolon, 0);
    EXPECT_EQ(w->gridListe()->columnWidth(kolon), 30);
    EXPECT_EQ(core::genislikOku(frmKitapLst::genislikBolumu, QStringLiteral("Veriliş Tarihi"), 0), 0)
        << "widening a column saves nothing";
    kapat(w);
}
