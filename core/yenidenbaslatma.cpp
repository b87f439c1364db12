/*
 * Keeps restart requests as registry value pairs under regKok + "\Open", and writes and runs the
 * shell script that starts the program again. istekYaz stores a value and its md5 twin,
 * istekGecerli checks the pair again and istekSil removes both; all three name the twin by the md5
 * of the value name. programiHemenBitir ends the process through a routine held in a
 * function-local static, which programiHemenBitirAyarla swaps.
 */
#include "core/yenidenbaslatma.h"

#include "core/installation.h"
#include "core/kalicilik.h"
#include "core/md5.h"
#include "platform/ui/ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace core {

namespace {

std::function<void()>& bitirici() {
    static std::function<void()> bitir;
    return bitir;
}

// Strips only U+0020, unlike QString::trimmed, so "  12 " gives "12" while a tab stays part of the
// text.
QString bosluksuz(const QString& metin) {
    // Blanks (U+0020) around the text, as the original's Trim removes them.
    qsizetype bas = 0, son = metin.size();
    while (bas < son && metin.at(bas) == QLatin1Char(' '))
        ++bas;
    while (son > bas && metin.at(son - 1) == QLatin1Char(' '))
        --son;
    return metin.mid(bas, son - bas);
}

} // namespace

QString istekAnahtari() {
    return core::regKok + QStringLiteral("\\Open");
}

QString istekDegerAdi(Istek istek) {
    return istek == Istek::Bakim ? QStringLiteral("Repair") : QStringLiteral("BackUp");
}

QString istekIkizAdi(Istek istek) {
    return core::md5(istekDegerAdi(istek));
}

bool istekGecerli(Istek istek) {
    const QString deger = core::regOku(core::Hive::CurrentUser, istekAnahtari(), istekDegerAdi(istek));
    // An empty request value is invalid without the twin being read.
    if (deger.isEmpty()) return false;
    const QString ikiz = core::regOku(core::Hive::CurrentUser, istekAnahtari(), istekIkizAdi(istek));
    // Both sides are stripped of blanks first, so a value "12 " still matches a twin holding the
    // md5 of "12".
    return bosluksuz(ikiz) == core::md5(bosluksuz(deger));
}

void istekYaz(Istek istek, int sayi) {
    const QString metin = QString::number(sayi);
    core::regYaz(core::Hive::CurrentUser, istekAnahtari(), istekDegerAdi(istek), metin);
    core::regYaz(core::Hive::CurrentUser, istekAnahtari(), istekIkizAdi(istek), core::md5(metin));
}

void istekSil(Istek istek) {
    core::regSil(core::Hive::CurrentUser, istekAnahtari(), istekDegerAdi(istek));
    core::regSil(core::Hive::CurrentUser, istekAnahtari(), istekIkizAdi(istek));
}

QString baslatBetigi() {
    return QDir(core::Installation::homeDir()).filePath(QStringLiteral("baslat.sh"));
}

QString kabukTirnagi(const QString& metin) {
    QString s = metin;
    // Each ' closes the quote, adds an escaped quote and opens a new quote, so it's becomes
    // 'it'\''s'.
    s.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString baslatBetigiMetni(const QString& program, const QString& ev) {
    return QStringLiteral("#!/bin/sh\nexec %1 --home %2\n").arg(kabukTirnagi(program), kabukTirnagi(ev));
}

bool baslatBetigiYaz() {
    const QString program = core::Installation::executablePath();
    const QString ev = core::Installation::homeDir();
    if (program.isEmpty() || ev.isEmpty()) return false;
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves any
    // earlier script whole.
    QSaveFile dosya(baslatBetigi());
    if (!dosya.open(QIODevice::WriteOnly)) return false;
    dosya.write(baslatBetigiMetni(program, ev).toUtf8());
    if (!dosya.commit()) return false;
    QFile::setPermissions(baslatBetigi(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

void programiHemenBitir() {
    // Copies the routine before calling it, so a routine that installs another through
    // programiHemenBitirAyarla does not destroy itself while running.
    const std::function<void()> bitir = bitirici();
    if (bitir) {
        bitir();
        return;
    }
    QCoreApplication::exit(0);
}

std::function<void()> programiHemenBitirAyarla(std::function<void()> bitir) {
    std::function<void()> onceki = std::move(bitirici());
    bitirici() = std::move(bitir);
    return onceki;
}

bool baslatBetiginiCalistir() {
    return platform::Ui::startProgram(QStringLiteral("/bin/sh"), {baslatBetigi()}, core::Installation::homeDir());
}

} // namespace core
