// Entry point shared by every test executable: the program's application object (offscreen under ./test) with the
// program's style, as main() makes it, then GoogleTest. The offscreen screen is a school laptop's, 1366x768, so every
// window is shown as it opens there.
//
// Each test process has per-user folders of its own (cache, config, data, runtime) in a temporary folder made before
// anything reads them and removed at its end: test processes run side by side never see each other's files, and
// none writes into the home of the user who runs the tests. Tests that set their own folders still do.
//
// The keys a test presses reach the windows stamped by a keyboard clock of the process's own: each key event comes
// a fixed step after the one before it, however long the machine took to handle that one, as a real keyboard's
// release and next press never share a moment.
#include "platform/ui/harfpayi.h"
#include "platform/ui/izgarayazisi.h"
#include "platform/ui/qtcevirisi.h"
#include "platform/ui/uygulama.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>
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

// Points the per-user folders of the process at subfolders of kok, each readable by its owner only. Answers whether
// every one was made.
bool kullaniciKlasorleriniKur(const QTemporaryDir& kok) {
    if (!kok.isValid()) return false;
    for (const char* ad : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        const QString yol = kok.filePath(QString::fromLatin1(ad).toLower());
        if (!QDir().mkpath(yol) ||
            !QFile::setPermissions(yol, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return false;
        qputenv(ad, QFile::encodeName(yol));
    }
    return true;
}

// Stamps each key event that reaches a window from the platform (as QTest's key functions send them) with the
// keyboard clock. Events a test sends with stamps of its own are left as they are.
class TusSaati : public QObject {
public:
    static constexpr ulong kAdim = 20; // ms between two key events

protected:
    bool eventFilter(QObject* alici, QEvent* olay) override {
        if ((olay->type() == QEvent::KeyPress || olay->type() == QEvent::KeyRelease) && olay->spontaneous() &&
            alici->isWindowType()) {
            m_an += kAdim;
            static_cast<QKeyEvent*>(olay)->setTimestamp(m_an);
        }
        return false;
    }

private:
    ulong m_an = 1000;
};

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir kullaniciKlasorleri(QDir::temp().filePath(QStringLiteral("tarvex-test-XXXXXX")));
    if (!kullaniciKlasorleriniKur(kullaniciKlasorleri)) {
        fprintf(stderr, "the test process's own user folders could not be made\n");
        return 1;
    }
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
    TusSaati tusSaati;
    app.installEventFilter(&tusSaati);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
