// The grid model over a recordset of a real database file, and the tick delegate.
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/recordsetmodel.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Collects what QAbstractItemModelTester reports, so a broken model contract fails the test.
QStringList* g_modelFailures = nullptr;
// Holds the handler that qInstallMessageHandler returned, so messages this test code does not
// collect still reach it, and TearDown can put it back.
QtMessageHandler g_previousHandler = nullptr;

// Messages containing "FAIL!" are added to the list and kept from the previous handler, but only
// while a fixture has set g_modelFailures. All other messages, and every message once
// g_modelFailures is null, go on to the previous handler if there is one. The testers use Warning
// mode, so their failures arrive here as messages instead of stopping the run.
void collectModelFailures(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (g_modelFailures && message.contains(QLatin1String("FAIL!"))) {
        g_modelFailures->append(message);
        return;
    }
    if (g_previousHandler) g_previousHandler(type, context, message);
}

// Each test gets a fresh password-protected file with three rows in t: Ali (aktif true), Veli
// (aktif false), and a row that is Null apart from aktif false. The recordset's extra __sira
// field, a copy of id, is the one the model is expected to leave out.
class RecordsetModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("grid.mdb"));
        db::Connection::createDatabase(path, QStringLiteral("pw"));
        // The password given here has to be the one the file was created with on the line above.
        m_conn.open(QStringLiteral("Data Source=") + path + QStringLiteral(";Jet OLEDB:Database Password=pw"));
        m_conn.execute(QStringLiteral(
            "CREATE TABLE t (id COUNTER PRIMARY KEY, ad varchar(20), tarih date, aktif YESNO, fiyat double)"));
        m_conn.execute(QStringLiteral("insert into t (ad, tarih, aktif, fiyat) values ('Ali', #1/2/2020#, true, 1.5)"));
        m_conn.execute(QStringLiteral(
            "insert into t (ad, tarih, aktif, fiyat) values ('Veli', #3/4/2021 14:05#, false, 1234.25)"));
        m_conn.execute(QStringLiteral("insert into t (ad, tarih, aktif, fiyat) values (Null, Null, false, Null)"));

        m_rs = std::make_shared<db::Recordset>();
        // Ordering by id keeps the rows at 0 Ali, 1 Veli, 2 the Null row; the tests index rows by
        // these positions.
        m_rs->open(QStringLiteral("select id as __sira, id, ad, tarih, aktif, fiyat from t order by id"), m_conn);

        // The handler goes in after the database work, so only messages from the test body onward
        // are checked.
        g_modelFailures = &m_failures;
        g_previousHandler = qInstallMessageHandler(collectModelFailures);
    }

    // The previous handler is restored and the pointer cleared before the check, so nothing logged
    // later is added to a list that is no longer checked.
    void TearDown() override {
        qInstallMessageHandler(g_previousHandler);
        g_modelFailures = nullptr;
        EXPECT_TRUE(m_failures.isEmpty()) << m_failures.join(QLatin1Char('\n')).toStdString();
        // ClosedRecordsetShowsNothing closes m_rs itself, hence the isOpen check.
        if (m_rs && m_rs->isOpen()) m_rs->close();
        m_conn.close();
        db::Connection::closeAll();
    }

    // Finds a column by its header text, ignoring case, and returns -1 when no header matches.
    // After setHeader renames a column, its old name no longer finds it.
    int column(const db::RecordsetModel& model, const QString& name) const {
        for (int c = 0; c < model.columnCount(); ++c)
            if (model.headerData(c, Qt::Horizontal).toString().compare(name, Qt::CaseInsensitive) == 0) return c;
        return -1;
    }

    QTemporaryDir m_dir;
    db::Connection m_conn;
    std::shared_ptr<db::Recordset> m_rs;
    QStringList m_failures;
};

TEST_F(RecordsetModelTest, ColumnsLeaveOutHelperFieldsAndUseCaptions) {
    db::RecordsetModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    model.setRecordset(m_rs);

    // Six fields less __sira leave five columns. Each column maps back to a recordset field of the
    // same name, and column 5, one past the end, maps to -1.
    ASSERT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.rowCount(), 3);
    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c)
        headers << model.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"id", "ad", "tarih", "aktif", "fiyat"}));
    for (int c = 0; c < model.columnCount(); ++c)
        EXPECT_EQ(m_rs->field(model.fieldIndexOfColumn(c)).name, headers.at(c)) << "column " << c;
    EXPECT_EQ(model.fieldIndexOfColumn(5), -1);

    QSignalSpy headerChanged(&model, &QAbstractItemModel::headerDataChanged);
    // The field is named here in a different case than in the table ("AD" for "ad"). Only that
    // column's caption changes, and headerDataChanged is emitted.
    model.setHeader(QStringLiteral("AD"), QStringLiteral("Adı"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Adı"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("tarih"));
    EXPECT_FALSE(headerChanged.isEmpty());
}

TEST_F(RecordsetModelTest, CellsShowAsTheGridShowsThem) {
    db::RecordsetModel model;
    model.setRecordset(m_rs);
    // Columns are looked up by header, so the cell checks below do not depend on column order.
    const int id = column(model, "id"), ad = column(model, "ad"), tarih = column(model, "tarih"),
              aktif = column(model, "aktif"), fiyat = column(model, "fiyat");
    ASSERT_GE(fiyat, 0);
    auto display = [&](int row, int col) { return model.data(model.index(row, col)).toString(); };

    EXPECT_EQ(display(0, id), QStringLiteral("1"));
    EXPECT_EQ(display(0, ad), QStringLiteral("Ali"));
    // Dates show as day.month.year, with hours and minutes only when the value has a time part.
    // Doubles use a comma as the decimal separator.
    EXPECT_EQ(display(0, tarih), QStringLiteral("02.01.2020")) << "a date without time";
    EXPECT_EQ(display(1, tarih), QStringLiteral("04.03.2021 14:05")) << "a date with time";
    EXPECT_EQ(display(0, fiyat), QStringLiteral("1,5"));
    EXPECT_EQ(display(1, fiyat), QStringLiteral("1234,25"));

    // Yes/No: a check box, no text.
    EXPECT_FALSE(model.data(model.index(0, aktif)).isValid());
    EXPECT_EQ(model.data(model.index(0, aktif), Qt::CheckStateRole), QVariant(Qt::Checked));
    EXPECT_EQ(model.data(model.index(1, aktif), Qt::CheckStateRole), QVariant(Qt::Unchecked));
    EXPECT_FALSE(model.data(model.index(0, ad), Qt::CheckStateRole).isValid());

    // Null shows empty.
    for (int col : {ad, tarih, fiyat})
        EXPECT_TRUE(display(2, col).isEmpty()) << "column " << col;
}

TEST_F(RecordsetModelTest, RefreshFollowsFilterAndRequery) {
    db::RecordsetModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    model.setRecordset(m_rs);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // The filter keeps Veli and the Null row, both with aktif false, so two rows remain. refresh
    // signals this with exactly one modelReset.
    m_rs->setFilter(QStringLiteral("aktif=false"));
    model.refresh();
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, column(model, "ad"))).toString(), QStringLiteral("Veli"));

    m_rs->setFilter(QString());
    // The inserted row reaches the model only after requery followed by refresh. It has the
    // highest id, so it is row 3.
    m_conn.execute(QStringLiteral("insert into t (ad, aktif) values ('Ayşe', true)"));
    m_rs->requery();
    model.refresh();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.data(model.index(3, column(model, "ad"))).toString(), QStringLiteral("Ayşe"));

    // With no recordset, the model has no rows and no columns.
    model.setRecordset(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_EQ(model.recordset(), nullptr);
}

TEST_F(RecordsetModelTest, ClosedRecordsetShowsNothing) {
    db::RecordsetModel model;
    model.setRecordset(m_rs);
    // The recordset is closed behind the model's back; refresh alone must bring the model down to
    // no rows and no columns.
    m_rs->close();
    model.refresh();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

// Paints one cell of the given text and returns the picture.
QImage paintCell(const QStyledItemDelegate& delegate, const QString& text) {
    // The model and the view exist only to give the delegate an index and a widget for the style
    // option. Painting onto a white 60x24 image makes two results comparable pixel for pixel.
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), text);
    QTableView view;
    view.resize(200, 100);
    QImage image(60, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = image.rect();
    option.widget = &view;
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();
    return image;
}

// Each of the two tick texts must give a picture that differs from the other, from an empty cell,
// and from the plain delegate's drawing of the same text.
TEST(TickDelegate, PaintsTickLettersAsCheckBoxes) {
    db::TickDelegate tick;
    QStyledItemDelegate plain;
    const QImage ticked = paintCell(tick, QStringLiteral("R"));
    const QImage unticked = paintCell(tick, QStringLiteral("\u00A3"));
    const QImage blank = paintCell(tick, QString());

    EXPECT_NE(ticked, unticked) << "a ticked and an unticked box look alike";
    EXPECT_NE(ticked, blank);
    EXPECT_NE(unticked, blank) << "the unticked box is not drawn";
    EXPECT_NE(ticked, paintCell(plain, QStringLiteral("R"))) << "the letter R is drawn as text";
    EXPECT_NE(unticked, paintCell(plain, QStringLiteral("\u00A3")));
    // Any other text is painted as usual.
    EXPECT_EQ(paintCell(tick, QStringLiteral("Ali")), paintCell(plain, QStringLiteral("Ali")));
}

} // namespace
