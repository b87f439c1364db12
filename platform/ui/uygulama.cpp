#include "platform/ui/uygulama.h"

#include "platform/ui/acilirpencere.h"
#include "platform/ui/izgaratusu.h"
#include "platform/ui/tarihkutusu.h"

#include <QScopedValueRollback>
#include <cstdio>

namespace platform {

namespace {

Uygulama::HataIsleyici& isleyici() {
    static Uygulama::HataIsleyici h;
    return h;
}

// Whether the handler is at work: the box it shows runs events of its own, and an error of one of them must not
// open a box inside the box.
bool& isleyiciCalisiyor() {
    static bool calisiyor = false;
    return calisiyor;
}

} // namespace

bool Uygulama::ilet(QObject* alici, QEvent* olay) {
    // A date box's keys (Alt+Down, a date typed) act before any window's key handling sees them.
    TarihKutusuSonrasi tarihKutusu;
    if (tarihKutusununOlayi(alici, olay, tarihKutusu)) return true;
    const bool acilirin = olay->type() == QEvent::ShortcutOverride && acilirPencereninTusu(alici, olay);
    // Tab leaves a grid, and ends an edit in one of its cells there.
    if (izgaraTusu(alici, olay)) return true;
    const bool sonuc = QApplication::notify(alici, olay);
    if (!tarihKutusu.kutu.isNull()) tarihKutusununBolumunuSec(tarihKutusu);
    if (!acilirin || olay->isAccepted()) return sonuc;
    // No control of the pop-up asked for the key ahead of the shortcuts: it asks for it here, so that the key reaches
    // the pop-up as a press and no shortcut of the window under it acts (a window's Esc button would close the
    // window with its list).
    olay->accept();
    return true;
}

Uygulama::Uygulama(int& argc, char** argv) : QApplication(argc, argv) {}

void Uygulama::setHataIsleyici(HataIsleyici yeni) {
    isleyici() = std::move(yeni);
}

bool Uygulama::notify(QObject* alici, QEvent* olay) {
    if (!isleyici()) return ilet(alici, olay);
    try {
        return ilet(alici, olay);
    } catch (const std::exception& hata) {
        std::fprintf(stderr, "Olay işlenirken hata: %s\n", hata.what());
        std::fflush(stderr);
        if (isleyiciCalisiyor()) return false;
        // A copy of the handler, which may replace itself while it works.
        const HataIsleyici h = isleyici();
        const QScopedValueRollback<bool> calisiyor(isleyiciCalisiyor(), true);
        h(hata);
    }
    return false;
}

} // namespace platform
