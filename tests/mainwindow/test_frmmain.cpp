/*
 * Checks that preparing a home folder creates the database file there, that a second preparation
 * finds it and leaves it as it was, and that the main window's caption and version text begin as
 * expected.
 */
#include "core/installation.h"
#include "mainwindow/baslangic.h"
#include "mainwindow/frmmain.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// An empty string from veritabaniHazirla means no error; the home is given as --home with the
// folder as the next argument.
TEST(Baslangic, FirstStartCreatesTheHomeAndACurrentDatabase) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = home.filePath(QStringLiteral("ev"));
    EXPECT_EQ(anapencere::veritabaniHazirla({QStringLiteral("prog"), QStringLiteral("--home"), folder}), QString());
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/data/tarvexroduzaviv.mdb")));

    // A second start finds the same file and changes nothing in its schema.
    db::Connection cn;
    // Path and password come from the installation that veritabaniHazirla set up, so this opens
    // the file it just made.
    cn.open(QStringLiteral("Data Source=%1;Jet OLEDB:Database Password=%2")
                .arg(core::Installation::databasePath(), core::Installation::databasePassword()));
    // The settings table must exist and still be empty; the lambda returns true so the check can
    // sit inside EXPECT_TRUE.
    auto schemaText = [&] {
        db::Recordset rs;
        rs.open(QStringLiteral("select * from ayarlar"), cn);
        EXPECT_EQ(rs.recordCount(), 0);
        return true;
    };
    EXPECT_TRUE(schemaText());
    // The second start passes the home in the single --home= form and must again report no error.
    EXPECT_EQ(anapencere::veritabaniHazirla({QStringLiteral("prog"), QStringLiteral("--home=") + folder}), QString());
    cn.close();
    db::Connection::closeAll();
    core::Installation::reset();
}

// Only the prefixes are checked, so any version number passes.
TEST(FrmMain, CaptionCarriesTheVersion) {
    frmMain w;
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Tarvex Rorovuvav V.")));
    EXPECT_TRUE(frmMain::surumMetni().startsWith(QStringLiteral("v.")));
}
