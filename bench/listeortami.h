#pragma once
// What the list window benchmarks share: the resident size of the process, and a home folder over the cached large
// library with the program's installation, registry store and an administrator's rights, the list windows
// registered and a stand-in main window.
#include "bench/librarygenerator.h"
#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/oturum.h"
#include "core/pencereler.h"
#include "lists/listepencereleri.h"
#include "platform/registry/registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <string>

namespace bench {

// Resident size of this process, in MB.
inline double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6)) / 1024.0;
    return -1;
}

// Links the library into the home folder ev and sets the program up on it; false (with a message) when the link
// cannot be made.
inline bool listeEviKur(const QTemporaryDir& ev, const QString& kutuphane) {
    if (!LibraryGenerator::installIntoHome(kutuphane, ev.path())) return false;
    platform::Registry::setStorePath(ev.filePath(QStringLiteral("Rorovuvav.conf")));
    core::regKok = QStringLiteral("Tarvex\\Rorovuvav");
    core::yoneticiMi = true;
    core::kullaniciYetki.fill(true);
    listeler::listePencereleriniKaydet();
    core::Pencereler::kaydet(QStringLiteral("frmMain"), [] { return new QWidget; });
    return true;
}

} // namespace bench
