// Tab and Shift+Tab leave a grid for the window's next and previous control at once, while the arrows move inside it;
// Tab typed into a cell's open editor ends the edit on its cell, keeping what was typed, and the next Tab leaves.
// Keys go through the window, as the keyboard sends them.
#include "support/pencereyeyaz.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {

class IzgaraTusu : public ::testing::Test {
protected:
    // A window of a box, the grid and a box after it, the focus on the grid's second row.
    void kur(QAbstractItemView* izgara) {
        pencere = std::make_unique<QDialog>();
        auto* duzen = new QVBoxLayout(pencere.get());
        once = new QLineEdit(pencere.get());
        duzen->addWidget(once);
        izgara->setParent(pencere.get());
        duzen->addWidget(izgara);
        sonra = new QLineEdit(pencere.get());
        duzen->addWidget(sonra);
        pencere->show();
        pencere->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pencere.get()));
        izgara->setFocus();
        izgara->setCurrentIndex(izgara->model()->index(1, izgara->model()->columnCount() > 1 ? 1 : 0));
        ASSERT_EQ(QApplication::focusWidget(), izgara);
    }
    void bas(Qt::Key tus, Qt::KeyboardModifiers d = Qt::NoModifier) { QTest::keyClick(pencere->windowHandle(), tus, d); }
    void yaz(const char* metin) { testdestek::pencereyeYaz(pencere->windowHandle(), QString::fromLatin1(metin)); }

    static QTableWidget* tablo() {
        auto* t = new QTableWidget(3, 3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) t->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1%2").arg(r).arg(c)));
        return t;
    }

    std::unique_ptr<QDialog> pencere;
    QLineEdit* once = nullptr;
    QLineEdit* sonra = nullptr;
};

} // namespace

TEST_F(IzgaraTusu, TabAndShiftTabLeaveEveryKindOfGridAndTheArrowsStayInside) {
    auto* liste = new QListWidget;
    liste->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    auto* agac = new QTreeWidget;
    agac->setColumnCount(3);
    for (int r = 0; r < 3; ++r) new QTreeWidgetItem(agac, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    for (QAbstractItemView* izgara : std::initializer_list<QAbstractItemView*>{tablo(), liste, agac}) {
        SCOPED_TRACE(izgara->metaObject()->className());
        ASSERT_NO_FATAL_FAILURE(kur(izgara));
        const QModelIndex hucre = izgara->currentIndex();
        bas(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), sonra);
        EXPECT_EQ(izgara->currentIndex(), hucre);
        izgara->setFocus();
        bas(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), once);
        // The arrows move in the grid and keep the focus there.
        izgara->setFocus();
        bas(Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), izgara);
        EXPECT_EQ(izgara->currentIndex().row(), 2);
    }
}

TEST_F(IzgaraTusu, TabInAnOpenCellEditorKeepsTheTextOnItsCellAndTheNextTabLeaves) {
    QTableWidget* t = tablo();
    ASSERT_NO_FATAL_FAILURE(kur(t));
    for (const auto& [tus, degistirici, sonraki] :
         {std::tuple{Qt::Key_Tab, Qt::KeyboardModifiers(), static_cast<QWidget*>(sonra)},
          std::tuple{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier), static_cast<QWidget*>(once)}}) {
        SCOPED_TRACE(tus);
        t->setFocus();
        t->setCurrentCell(1, 1);
        // A key typed on a cell opens its editor with the key in it; F2 opens it on the cell's text, all of it chosen.
        yaz("75");
        ASSERT_NE(t->indexWidget(t->currentIndex()), nullptr);
        bas(tus, degistirici);
        EXPECT_EQ(t->item(1, 1)->text(), QStringLiteral("75"));
        EXPECT_EQ(t->currentRow(), 1);
        EXPECT_EQ(t->currentColumn(), 1);
        EXPECT_EQ(QApplication::focusWidget(), t);
        EXPECT_EQ(t->indexWidget(t->currentIndex()), nullptr);
        for (const QLineEdit* kalan : t->viewport()->findChildren<QLineEdit*>()) EXPECT_FALSE(kalan->isVisible());
        bas(tus, degistirici);
        EXPECT_EQ(QApplication::focusWidget(), sonraki);

        t->setFocus();
        bas(Qt::Key_F2);
        bas(Qt::Key_End);
        yaz("1");
        bas(tus, degistirici);
        EXPECT_EQ(t->item(1, 1)->text(), QStringLiteral("751"));
        EXPECT_EQ(QApplication::focusWidget(), t);
        t->item(1, 1)->setText(QStringLiteral("11"));
    }
}
