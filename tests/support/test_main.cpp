// Entry point shared by every test executable: one QApplication (offscreen under ./test) with the program's style,
// as main() makes it, then GoogleTest.
#include "platform/ui/harfpayi.h"
#include "platform/ui/izgarayazisi.h"
#include "platform/ui/qtcevirisi.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::qtCevirisiniYukle();
    platform::izgaraYazisiniKur();
    platform::harfPayiniKur();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
