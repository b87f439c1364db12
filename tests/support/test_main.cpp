// Entry point shared by every test executable: the program's application object (offscreen under ./test) with the
// program's style, as main() makes it, then GoogleTest.
#include "platform/ui/harfpayi.h"
#include "platform/ui/uygulama.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Uygulama app(argc, argv);
    platform::harfPayiniKur();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
