// The program's own icon stands where the toolkit's logo would: on every window without an icon of its own (menus,
// sub-windows of the print preview) and on no toolbar button.
#include "anapencere_ortam.h"
#include "mainwindow/programsimgesi.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QToolBar>

using namespace anapencere_test;

namespace {

QImage resmi(const QIcon& simge) {
    return simge.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

class ProgramSimgesi : public AnaPencereOrtami {};

} // namespace

TEST_F(ProgramSimgesi, WindowsAndButtonsShowTheProgramsIconNotTheToolkitLogo) {
    const QImage logo = resmi(QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton));
    const QIcon onceki = QApplication::windowIcon();
    anapencere::programSimgesiniKur();
    const QImage program = resmi(anapencere::programSimgesi());
    ASSERT_FALSE(program.isNull());
    EXPECT_NE(program, logo);
    EXPECT_EQ(resmi(QApplication::windowIcon()), program);

    // A sub-window of a preview area and a drop-down menu take the application's icon.
    QMdiArea alan;
    QMdiSubWindow* alt = alan.addSubWindow(new QWidget);
    EXPECT_EQ(resmi(alt->windowIcon()), program);
    QMenu menu;
    EXPECT_EQ(resmi(menu.windowIcon()), program);

    // No toolbar button of the main window wears the logo ("Barkod[B]" has its own picture).
    frmMain* w = anaPencere();
    for (QToolBar* cubuk : w->findChildren<QToolBar*>())
        for (QAction* a : cubuk->actions())
            if (!a->icon().isNull()) {
                EXPECT_NE(resmi(a->icon()), logo) << cubuk->objectName().toStdString() << " "
                                                      << a->objectName().toStdString();
            }
    QApplication::setWindowIcon(onceki);
}
