#pragma once
// The installation: the program's home folder with its data folders, and the installation settings file
// "tarvex.ini" in the home folder (database password, web addresses, network timeout, shutdown command).
// init() is called once at start-up; before it, the folder accessors give empty texts and the settings their
// default values.
#include <QString>
#include <QStringList>

namespace core {

class Installation {
public:
    // The home folder the program runs in: "--home DIR" or "--home=DIR" among the arguments (the last one wins),
    // else the environment variable TARVEX_HOME, else "TarvexRorovuvav" in the user's data folder
    // (~/.local/share/TarvexRorovuvav). The answer is an absolute, clean path.
    static QString resolveHome(const QStringList& arguments);

    // Creates the home folder, data/ and data/Foto/ when missing, and the settings file with the default values
    // (a new file readable by its owner only; keys missing from an existing file are added, values kept).
    // Then reads the settings.
    static void init(const QString& homeDir);
    // Forgets the installation, as before init() (tests).
    static void reset();

    static QString homeDir();
    static QString dataDir();      // <home>/data
    static QString photoDir();     // <home>/data/Foto
    static QString databasePath(); // <home>/data/tarvexroduzaviv.mdb
    static QString settingsPath(); // <home>/tarvex.ini

    static QString databasePassword();
    static QString helpBaseUrl();
    static QString updateSiteUrl();
    static QString makerUrl();
    // The timeout of network requests; the default when the setting is not a positive whole number.
    static int networkTimeoutSeconds();
    static QString shutdownCommand();
    // The SMS provider's base web address (SmsAdresi), always ending in "/"; empty unless it is an http or
    // https address. Empty by default: the installer writes it.
    static QString smsAddress();
    // The provider's support telephone number shown in two messages (SmsDestekTelefonu); empty by default.
    static QString smsSupportPhone();

    // The program's own per-user temporary folder, <user cache folder>/TarvexRorovuvav/tmp, created (readable
    // by the user only) when missing. Without a trailing slash.
    static QString tempDir();
    // The running executable's absolute path; empty before the application object exists.
    static QString executablePath();
};

} // namespace core
