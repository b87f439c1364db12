#pragma once
// The update check: the update site publishes the version text of the current program in
// "<site>/roduzaviv/roduzavivsurumZelta2.txt" and the question to ask in "<site>/roduzaviv/hatamesaji.txt".
// The site's text only decides whether the user is offered the update; the program downloads and runs nothing
// itself. After the user agrees, it starts the external updater "Updateroduzaviv" that stands beside the
// executable, by its absolute path, and ends.
#include "core/metin.h"
#include <QString>
#include <functional>

namespace anapencere {

// The names of the two files of the update site and of the external updater.
inline const QString surumDosyasi = QStringLiteral("roduzavivsurumZelta2.txt");
inline const QString mesajDosyasi = QStringLiteral("hatamesaji.txt");
inline const QString guncelleyiciAdi = QStringLiteral("Updateroduzaviv");

// "v." followed by the major, minor and revision numbers, joined by "." ("v.1.0.0").
QString calisanSurum();

// The text with blanks (U+0020 only) removed from both ends; line breaks and tabs stay.
using core::bosluklariKirp;

// The address of a file of the update site: the installation's update-site address, blanks removed, ending in
// "/roduzaviv/", followed by the file name.
QString guncellemeAdresi(const QString& dosyaAdi);

// Reads a text from a web address (blanks around it removed), waiting at most the installation's network
// timeout; user input to the program's windows is held back meanwhile. A read that fails (no connection, no
// answer in time, an error status) gives the empty text. When the text contains "html" the answer is taken
// for a web page (an error page of a proxy or a captive portal): the address is read a second time,
// browserokundu becomes true, and when that text still contains "html" the answer is "no". Never throws.
QString UrlOku(const QString& url, bool& browserokundu);

// Deletes the leftover copies of the site's two files in the program's own temporary folder: every file whose
// name matches "*roduzaviv*.*" or "*hatamesaji*.*". Failures are ignored.
void geciciTemizle();

// The external updater's absolute path: "Updateroduzaviv" in the folder of the running executable.
QString guncelleyiciYolu();
// Starts the external updater without waiting for it. A missing updater is ignored silently.
void guncellemeBaslat();

// The version decision of the start-up check: a new version is published when the site's answer contains
// "v.", is not "no", does not contain "html", is not empty and differs from the running version text (all
// compared after removing blanks only, so an answer with a line break differs). Any difference counts, also
// a lower version.
bool yeniSurumVar(const QString& siteCevabi, const QString& surum);

// The text of the update question for the message file's answer (blanks removed): the standard two-line
// question when it is "no" or could not be read (empty), else that text.
QString guncellemeSorusu(const QString& mesajCevabi);

// The start-up update check. Clears the temporary copies, reads the version file (a second time when the
// first answer was a web page) and, when a new version is published, reads the message file the same way and
// asks the Yes/No question titled "Tarvex Rorovuvav Zelta". Answers true when the user said Yes: then
// evetOncesi has run (the caller closes its splash window there), the updater has been started, and the caller
// closes the main window (its shut-down road runs) and ends the program. Answers false otherwise; nothing is
// shown when no new version is seen or the site cannot be reached.
bool guncellemeKontrolu(const std::function<void()>& evetOncesi = {});

// Registers the about window "hakkinda" and the what's-new window "frmNews" in core::Pencereler.
void guncellemePencereleriniKaydet();


} // namespace anapencere
