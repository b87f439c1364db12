/*
 * Checks the named-window registry of core::Pencereler. kaydet stores a factory under a name, and
 * varsa answers null until pencere first builds that window. The window is built once, gets the
 * name as its objectName and is then reused. An unregistered name answers null, a window deleted
 * elsewhere is built again, and sifirla drops the registrations.
 */
#include "core/pencereler.h"

#include <QDialog>
#include <gtest/gtest.h>

TEST(Pencereler, OneInstancePerNameCreatedOnFirstUse) {
    // Clearing the registry here and at the end keeps registrations from carrying over between
    // tests.
    core::Pencereler::sifirla();
    int yapilan = 0;
    core::Pencereler::kaydet(QStringLiteral("frmDeneme"), [&] {
        ++yapilan;
        return new QDialog;
    });
    EXPECT_EQ(core::Pencereler::varsa(QStringLiteral("frmDeneme")), nullptr);
    QWidget* a = core::Pencereler::pencere(QStringLiteral("frmDeneme"));
    QWidget* b = core::Pencereler::pencere(QStringLiteral("frmDeneme"));
    EXPECT_EQ(a, b);
    EXPECT_EQ(yapilan, 1);
    EXPECT_EQ(a->objectName(), QStringLiteral("frmDeneme"));
    EXPECT_NE(core::Pencereler::pencere<QDialog>(QStringLiteral("frmDeneme")), nullptr);
    EXPECT_EQ(core::Pencereler::pencere(QStringLiteral("frmYok")), nullptr);

    // A window deleted elsewhere is made anew on the next use.
    delete a;
    EXPECT_NE(core::Pencereler::pencere(QStringLiteral("frmDeneme")), nullptr);
    EXPECT_EQ(yapilan, 2);
    core::Pencereler::sifirla();
    EXPECT_FALSE(core::Pencereler::kayitliMi(QStringLiteral("frmDeneme")));
}
