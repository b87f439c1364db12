// Entry point shared by every test executable: the program's application object (offscreen under ./test) with the
// program's style, as main() makes it, then GoogleTest. The offscreen screen is a school laptop's, 1366x768, so every
// window is shown as it opens there.
#include "platform/ui/harfpayi.h"
#include "platform/ui/izgarayazisi.h"
#include "platform/ui/qtcevirisi.h"
#include "platform/ui/uygulama.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A configuration of the offscreen platform with one 1366x768 screen; answers its path, or nothing.
QString laptopEkrani() {
    const QString yol = QDir::temp().filePath(QStringLiteral("tarvex-ekran-%1.json").arg(QCoreApplication::applicationPid()));
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    f.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
    return yol;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    QString ekran;
    if (platform == "offscreen") {
        ekran = laptopEkrani();
        if (!ekran.isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(ekran));
    }
    platform::Uygulama app(argc, argv);
    // Programs the tests start see the plain platform again.
    qputenv("QT_QPA_PLATFORM", platform);
    if (!ekran.isEmpty()) QFile::remove(ekran);
    platform::qtCevirisiniYukle();
    platform::izgaraYazisiniKur();
    platform::harfPayiniKur();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
