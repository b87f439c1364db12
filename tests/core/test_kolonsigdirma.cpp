// Columns widen to hold their caption and their key data (numbers, ISBNs, dates), never past a saved width.
#include "core/gridgenislik.h"
#include "core/kolonsigdirma.h"
#include "support/kolondenetimi.h"
#include "support/testortami.h"

#include <QStandardItemModel>

namespace {

class KolonSigdirma : public ::testing::Test, protected testdestek::TestOrtami {
protected:
    // Any fatal assertion inside ortamKur ends SetUp and skips the body; gtest still runs TearDown
    // afterwards.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(ortamKur()); }
    void TearDown() override { ortamKaldir(); }
};

} // namespace

TEST_F(KolonSigdirma, KeyDataIsNumbersIsbnsAndDates) {
    struct Durum {
        const char* metin;
        bool anahtar;
    };
    const Durum durumlar[] = {
        {"0000000000001", true}, {"12345678901234", false}, {"978-605-123-456-7", true}, {"30.01.2024", true},
        {"30.01.2024 14:05", true}, {"Kitap Adı", false},   {"", false},                {"12,50 TL", false},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(core::anahtarVeriMi(QString::fromUtf8(d.metin)), d.anahtar) << d.metin;
}

TEST_F(KolonSigdirma, NarrowColumnsWidenToTheirCaptionsAndKeyDataUnlessAWidthWasSaved) {
    QStandardItemModel model(3, 5);
    model.setHorizontalHeaderLabels({"Barkod", "Geleceği Tarih", "Kitap Adı", "Türü", "Basım"});
    const QStringList satir0 = {"0000000000123", "30.01.2024", "Çok uzun bir kitap adı olsa da kesilebilir", "Roman",
                                "1"};
    for (int c = 0; c < 5; ++c)
        model.setItem(0, c, new QStandardItem(satir0[c]));
    QTableView grid;
    grid.setModel(&model);
    for (int c = 0; c < 5; ++c)
        grid.setColumnWidth(c, 30);
    // A saved width for Basım in this grid means fitting must leave that column at 30 even though
    // it is narrow.
    core::genislikYaz(QStringLiteral("DenemeGridWith"), QStringLiteral("Basım"), 450);

    core::kolonlariSigdir(&grid, QStringLiteral("DenemeGridWith"));
    EXPECT_EQ(grid.columnWidth(4), 30) << "a saved width stays";
    // Fitting does not store widths: Barkod has no saved value afterwards, so the fallback 0 comes
    // back.
    EXPECT_EQ(core::genislikOku(QStringLiteral("DenemeGridWith"), QStringLiteral("Barkod"), 0), 0) << "nothing saved";
    // Long non-key text such as a book name is not widened to its full length.
    EXPECT_LT(grid.columnWidth(2), QFontMetrics(grid.font()).horizontalAdvance(satir0[2])) << "names may be cut";
    grid.setColumnHidden(4, true);
    testdestek::kolonlarSigiyor(&grid, "fitted");

    // Rows that come later widen the columns they would be cut in.
    core::eklenenSatirlariSigdir(&grid);
    // A second call still leaves the row added later fitted correctly.
    core::eklenenSatirlariSigdir(&grid);
    // Column 3 goes back to 30, so any widening afterwards can only come from the date in the
    // appended row.
    grid.setColumnWidth(3, 30);
    model.appendRow({new QStandardItem("9780000000001"), new QStandardItem("01.12.2024 10:30"), new QStandardItem("x"),
                     new QStandardItem("01.01.2025"), new QStandardItem("2")});
    EXPECT_GE(grid.columnWidth(3), QFontMetrics(grid.font()).horizontalAdvance(QStringLiteral("01.01.2025")));
    testdestek::kolonlarSigiyor(&grid, "after a row");
}
