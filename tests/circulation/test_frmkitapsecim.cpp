// The copy picker: the shelf copies of the desk's row set listed as the desk expects them, the choice handed back
// through the desk's kodlistId and the tag of its txtSira by Enter, F10 and a double click, nothing by Esc.
#include "circulation/frmkitapsecim.h"
#include "circulation/masasorgulari.h"
#include "dolasimtesti.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

// The same barcode is used for kitapKur's title and for every lookup in the tests that call it.
const QString barkod = QStringLiteral("0000000001234");

class FrmKitapSecimTest : public dolasimtest::DolasimTesti {
protected:
    // The masa widget plays the desk. It carries a kodlistId property and a child line edit named
    // txtSira, whose Tag property the picker sets to 1 when a copy is chosen.
    void SetUp() override {
        DolasimTesti::SetUp();
        masa.setProperty("kodlistId", QStringLiteral("7"));
        txtSira = new QLineEdit(&masa);
        txtSira->setObjectName(QStringLiteral("txtSira"));
        txtSira->setProperty("Tag", QStringLiteral("0"));
    }

    // A title with copies 1 (shelf), 2 (on loan) and 3 (shelf, worn).
    void kitapKur() {
        kitap = kitapEkle(barkod);
        cn.execute(QStringLiteral("update kitap set adi='Çalıkuşu', yazari='Güntekin', turu='Roman', dolap='A-3' "
                                  "where id=?"),
                   {kitap});
        kopya1 = kopyaEkle(kitap, QStringLiteral("1"));
        kopya2 = kopyaEkle(kitap, QStringLiteral("2"));
        kopya3 = kopyaEkle(kitap, QStringLiteral("3"));
        cn.execute(QStringLiteral("update kodlist set yipranmis=true where id=?"), {kopya3});
        oduncEkle(kopya2, uyeEkle(QStringLiteral("5")), dolasimtest::bugun().addDays(3));
    }

    // The list is found by the object name liste(0), not by type.
    QTableWidget* liste(frmKitapSecim& w) { return w.findChild<QTableWidget*>(QStringLiteral("liste(0)")); }
    QString secilen() const { return masa.property("kodlistId").toString(); }
    QString etiket() const { return txtSira->property("Tag").toString(); }

    QWidget masa;
    QLineEdit* txtSira = nullptr;
    qint32 kitap = 0, kopya1 = 0, kopya2 = 0, kopya3 = 0;
};

} // namespace

TEST_F(FrmKitapSecimTest, ListsTheShelfCopiesOfTheRowSet) {
    kitapKur();
    // As the query leaves the set, and as the desk hands it over, filtered to the copies on the shelf.
    for (const QString& filtre : {QString(), QStringLiteral("odunc = False")}) {
        db::Recordset rs;
        dolasim::kitapNumarayla(rs, cn, barkod);
        rs.setFilter(filtre);
        frmKitapSecim w;
        // kodlistId is set to 7 on each pass so the -1 checked below proves yukle reset it.
        masa.setProperty("kodlistId", QStringLiteral("7"));
        ASSERT_TRUE(w.yukle(rs, &masa)) << filtre.toStdString();
        EXPECT_EQ(secilen(), QStringLiteral("-1"));
        // Loading reads the row set to its end.
        EXPECT_TRUE(rs.eof());

        QTableWidget* l = liste(w);
        ASSERT_EQ(l->rowCount(), 2) << filtre.toStdString();
        const QStringList basliklar = {"", "Kodu/Adı", "Yazarı", "Türü", "Dolap Yeri", "S. No", "Durum", "", ""};
        for (int s = 0; s < 9; ++s)
            EXPECT_EQ(l->horizontalHeaderItem(s)->text(), basliklar[s]) << s;
        // Column 1 puts the barcode in parentheses before the title. Column 5 is the copy number
        // with (Y) for a worn copy. Column 7 repeats the plain barcode.
        const QStringList satirlar[2] = {
            {QString::number(kopya1), "(0000000001234)Çalıkuşu", "Güntekin", "Roman", "A-3", "1", "Mevcut", barkod, ""},
            {QString::number(kopya3), "(0000000001234)Çalıkuşu", "Güntekin", "Roman", "A-3", "3(Y)", "Mevcut", barkod,
             ""},
        };
        for (int r = 0; r < 2; ++r)
            for (int s = 0; s < 9; ++s)
                EXPECT_EQ(l->item(r, s)->text(), satirlar[r][s]) << "row " << r << " column " << s;
        // The id and the plain number are carried, not shown; the first copy is the current row.
        EXPECT_TRUE(l->isColumnHidden(0));
        EXPECT_TRUE(l->isColumnHidden(7));
        EXPECT_EQ(l->currentRow(), 0);
    }
}

TEST_F(FrmKitapSecimTest, TheChoiceGoesBackToTheDesk) {
    kitapKur();
    enum class Eylem { Enter, F10, CiftTik, Esc, Iptal };
    struct Durum {
        const char* ad;
        Eylem eylem;
        bool kabul;
        qint32* kopya; // nullptr: nothing handed back
    };
    const Durum durumlar[] = {
        {"Enter at once", Eylem::Enter, true, &kopya1},
        {"F10", Eylem::F10, true, &kopya1},
        {"double click on the second row", Eylem::CiftTik, true, &kopya3},
        {"Esc", Eylem::Esc, false, nullptr},
        {"İptal", Eylem::Iptal, false, nullptr},
    };
    for (const Durum& d : durumlar) {
        // Tag is put back to 0 on every pass, so a 1 can only come from the action in this pass.
        txtSira->setProperty("Tag", QStringLiteral("0"));
        db::Recordset rs;
        dolasim::kitapNumarayla(rs, cn, barkod);
        rs.setFilter(QStringLiteral("odunc = False"));
        frmKitapSecim w(&masa);
        ASSERT_TRUE(w.yukle(rs, &masa));
        // QDialog::open shows the dialog window-modal and returns at once, so the test can keep
        // sending input.
        w.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QTableWidget* l = liste(w);
        switch (d.eylem) {
        case Eylem::Enter:
            l->setFocus();
            QTest::keyClick(l, Qt::Key_Return);
            break;
        case Eylem::F10:
            QTest::keyClick(l, Qt::Key_F10);
            break;
        case Eylem::CiftTik: {
            // The second row is targeted so the test can tell a double click's choice from the
            // current first row.
            const QPoint yer = l->visualItemRect(l->item(1, 1)).center();
            // A real double click: press and release, then the double click on the same row.
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, yer);
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, yer);
            break;
        }
        case Eylem::Esc:
            QTest::keyClick(l, Qt::Key_Escape);
            break;
        case Eylem::Iptal:
            QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("btniptal")), Qt::LeftButton);
            break;
        }
        EXPECT_FALSE(w.isVisible()) << d.ad;
        // An accepting action hands back the chosen copy's id and sets Tag to 1. A rejecting one
        // leaves kodlistId at -1 and Tag at 0.
        EXPECT_EQ(w.result() == QDialog::Accepted, d.kabul) << d.ad;
        EXPECT_EQ(secilen(), d.kopya ? QString::number(*d.kopya) : QStringLiteral("-1")) << d.ad;
        EXPECT_EQ(etiket(), d.kopya ? QStringLiteral("1") : QStringLiteral("0")) << d.ad;
    }
}

TEST_F(FrmKitapSecimTest, FewerThanTwoRecordsOrNoShelfCopyGiveNoChoice) {
    // One copy: the window is not shown.
    const qint32 tek = kitapEkle(QStringLiteral("0000000000001"));
    kopyaEkle(tek);
    db::Recordset rs;
    dolasim::kitapNumarayla(rs, cn, QStringLiteral("0000000000001"));
    frmKitapSecim w;
    // A single copy gives no choice, so yukle returns false and kodlistId is still set to -1.
    EXPECT_FALSE(w.yukle(rs, &masa));
    EXPECT_EQ(secilen(), QStringLiteral("-1"));

    // Two copies, both on loan: nothing listed, and Tamam is ignored.
    const qint32 iki = kitapEkle(QStringLiteral("0000000000002"));
    const qint32 uye = uyeEkle(QStringLiteral("9"));
    // Both copies are lent to the same member, so no shelf copy is left.
    oduncEkle(kopyaEkle(iki, QStringLiteral("1")), uye, dolasimtest::bugun());
    oduncEkle(kopyaEkle(iki, QStringLiteral("2")), uye, dolasimtest::bugun());
    dolasim::kitapNumarayla(rs, cn, QStringLiteral("0000000000002"));
    frmKitapSecim bos(&masa);
    // yukle still returns true here even though no rows are listed.
    ASSERT_TRUE(bos.yukle(rs, &masa));
    EXPECT_EQ(liste(bos)->rowCount(), 0);
    bos.open();
    QTest::keyClick(liste(bos), Qt::Key_Return);
    // Return with an empty list neither accepts nor closes, and reject below closes the dialog.
    EXPECT_TRUE(bos.isVisible());
    EXPECT_EQ(secilen(), QStringLiteral("-1"));
    EXPECT_EQ(etiket(), QStringLiteral("0"));
    bos.reject();
}

TEST_F(FrmKitapSecimTest, Screenshot) {
    const QString klasor = qEnvironmentVariable("TARVEX_ARTIFACTS");
    // The test only runs when the artifacts folder variable is set, and it creates that folder if
    // needed before saving the grab as a PNG.
    if (klasor.isEmpty()) GTEST_SKIP() << "TARVEX_ARTIFACTS not set";
    kitapKur();
    db::Recordset rs;
    dolasim::kitapNumarayla(rs, cn, barkod);
    frmKitapSecim w;
    ASSERT_TRUE(w.yukle(rs, &masa));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QDir().mkpath(klasor);
    EXPECT_TRUE(w.grab().save(QDir(klasor).filePath(QStringLiteral("frmKitapSecim.png"))));
}
