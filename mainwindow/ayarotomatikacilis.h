#pragma once
// Starting the program at desktop login: an XDG autostart entry in $XDG_CONFIG_HOME/autostart/ (or
// ~/.config/autostart/) that runs the executable by its absolute path with its home folder.
#include <QString>

namespace anapencere {

// The path of the program's autostart entry.
QString otomatikAcilisDosyasi();
// The text of the entry for an executable and a home folder.
QString otomatikAcilisMetni(const QString& program, const QString& ev);
// Writes the entry (acik) or removes it; a missing entry with acik false changes nothing. Failures are ignored.
void otomatikAcilisYaz(bool acik);

} // namespace anapencere
