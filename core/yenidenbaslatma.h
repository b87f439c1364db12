#pragma once
// Restart requests. Work that must not run while the program holds the database open (database maintenance,
// restoring a backup) is not done where it is chosen: the choosing side writes a request into the registry key
// regKok + "\Open", writes the restart script, starts it and ends; the next start finds the request and runs
// the matching window before anything else touches the database.
//
// A request is a text value holding the decimal text of a random number, and a twin: a second text value in
// the same key whose name is the md5 of the request's value name ("Repair", "BackUp") and whose text is the md5
// of the request text. A request is valid when its value is not empty and the twin (blanks around it removed) equals the md5
// of the request text without blanks around it.
//
// The restart script is "baslat.sh" in the home folder, run with /bin/sh; it starts the program by the
// absolute path of the running executable with the same home folder.
#include <QString>
#include <functional>

namespace core {

enum class Istek {
    Bakim,      // database maintenance ("Repair")
    GeriYukleme // restoring a backup ("BackUp"); written and deleted by the backup window
};

// The registry key of the requests: regKok + "\Open".
QString istekAnahtari();
// The value name of a request: "Repair" or "BackUp".
QString istekDegerAdi(Istek istek);
// The value name of a request's twin: md5 of the request's value name.
QString istekIkizAdi(Istek istek);

// Whether the request is in the registry with a matching twin.
bool istekGecerli(Istek istek);
// Writes the request with the decimal text of the number, and its twin.
void istekYaz(Istek istek, int sayi);
// Deletes the request value and its twin.
void istekSil(Istek istek);

// The restart script's path: <home>/baslat.sh.
QString baslatBetigi();
// The script's text for an executable and a home folder: starts the program by its absolute path, both
// paths quoted for the shell.
QString baslatBetigiMetni(const QString& program, const QString& ev);
// Writes the restart script for the running executable and the installation's home folder, replacing it
// whole. Errors are ignored; answers whether it was written.
bool baslatBetigiYaz();
// Starts the restart script with /bin/sh, detached, in the home folder. A failure is ignored; answers whether
// it started.
bool baslatBetiginiCalistir();

// Ends the program at once, without the main window's exit routine (a restart request, the about window's
// update). By default leaves every event loop with exit code 0; the start-up may install its own way (and tests
// a recorder).
void programiHemenBitir();
// Installs the routine of programiHemenBitir (an empty one restores the default) and gives back the previous.
std::function<void()> programiHemenBitirAyarla(std::function<void()> bitir);

// Quotes a text for a POSIX shell: in single quotes, each single quote written as '\''.
QString kabukTirnagi(const QString& metin);

} // namespace core
