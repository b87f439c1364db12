/*
 * Keeps a desktop-login autostart entry in step with a setting. otomatikAcilisDosyasi picks the
 * entry's path under the XDG config directory. otomatikAcilisMetni builds the entry text, passing
 * the executable and an optional --home folder through execArgumani for quoting. otomatikAcilisYaz
 * either writes that text through QSaveFile or deletes the file.
 */
#include "mainwindow/ayarotomatikacilis.h"

#include "core/installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace anapencere {

namespace {

// One argument of an Exec line, quoted as the desktop entry format asks when it holds reserved characters.
QString execArgumani(const QString& arguman) {
    static const QString ayrilmis = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=%");
    // An empty argument is always quoted, so it stays a separate argument ("") instead of
    // vanishing from the Exec line.
    bool tirnak = arguman.isEmpty();
    for (QChar c : arguman)
        if (ayrilmis.contains(c)) tirnak = true;
    QString s = arguman;
    // Percent signs are doubled whether or not the argument gets quoted, because a single % starts
    // a field code: "50%" becomes "50%%" and is then quoted, since % is reserved.
    s.replace(QStringLiteral("%"), QStringLiteral("%%"));
    if (!tirnak) return s;
    QString q;
    for (QChar c : std::as_const(s)) {
        // Inside double quotes these four characters need a backslash. The backslash doubling
        // below then turns "/a b/$x" into "/a b/\\$x" in the file.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') q += u'\\';
        q += c;
    }
    // Inside a desktop entry value a backslash is itself escaped.
    q.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    return u'"' + q + u'"';
}

} // namespace

QString otomatikAcilisDosyasi() {
    QString kok = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored just like an unset one, so the entry always lands
    // under an absolute directory.
    if (kok.isEmpty() || !QDir::isAbsolutePath(kok)) kok = QDir::homePath() + QStringLiteral("/.config");
    // cleanPath removes the doubled slash left by a value that ends in "/".
    return QDir::cleanPath(kok + QStringLiteral("/autostart/tarvex-rorovuvav.desktop"));
}

QString otomatikAcilisMetni(const QString& program, const QString& ev) {
    QString exec = execArgumani(program);
    // An empty home folder adds no --home option at all.
    if (!ev.isEmpty()) exec += QStringLiteral(" --home ") + execArgumani(ev);
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tarvex Rorovuvav\n"
                          "Exec=%1\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(exec);
}

void otomatikAcilisYaz(bool acik) {
    const QString dosya = otomatikAcilisDosyasi();
    if (!acik) {
        if (QFile::exists(dosya)) QFile::remove(dosya);
        return;
    }
    const QString program = core::Installation::executablePath();
    // Without a known executable path, nothing is created or written, and any old entry stays as
    // it was.
    if (program.isEmpty()) return;
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    // QSaveFile writes to a temporary file and replaces the entry only on commit, so a failed
    // write never leaves a half-written entry.
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly)) return;
    // The path is made absolute so the entry does not depend on the working directory at login.
    f.write(otomatikAcilisMetni(QFileInfo(program).absoluteFilePath(), core::Installation::homeDir()).toUtf8());
    f.commit();
}

} // namespace anapencere
