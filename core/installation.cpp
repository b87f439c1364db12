/*
 * Keeps the program's installation state in one shared record: the home folder and the values of
 * the settings file. resolveHome picks the home from the arguments, the environment or the user's
 * data location. init resets the record, creates the folders, creates or completes the settings
 * file and copies its values into the record. The accessors only read that record, so paths stay
 * empty until init has set the home, and settings answer the defaults table's values until then
 * and again after reset.
 */
#include "core/installation.h"

#include "platform/ini/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace core {

namespace {

// Every key is kept in this one section: init adds missing keys here and reads every value back
// from here.
const char* const settingsSection = "Kurulum";
const char* const keyPassword = "VeritabaniSifresi";
const char* const keyHelp = "YardimAdresi";
const char* const keyUpdate = "GuncellemeAdresi";
const char* const keyMaker = "UreticiAdresi";
const char* const keyTimeout = "AgZamanAsimi";
const char* const keyShutdown = "KapatmaKomutu";
const char* const keySmsAddress = "SmsAdresi";
const char* const keySmsSupport = "SmsDestekTelefonu";

// networkTimeoutSeconds falls back to this when the stored text is not a positive number; the
// table's timeout default is also "10".
const int defaultTimeoutSeconds = 10;

struct Setting {
    const char* key;
    const char* defaultValue;
};

// The keys of a new settings file, in the order they are written.
const Setting defaults[] = {
    {keyPassword, "kopratemizlevon"},
    {keyHelp, "https://www.tarvex.com.tr/"},
    {keyUpdate, "https://www.tarvex.com.tr/"},
    {keyMaker, "https://www.tarvex.com.tr/"},
    {keyTimeout, "10"},
    {keyShutdown, "systemctl poweroff"},
    {keySmsAddress, ""},
    {keySmsSupport, ""},
};

// A linear search that compares key texts with qstrcmp, not pointers, so any pointer to the same
// text matches; a key missing from the table gives a null QString.
QString defaultOf(const char* key) {
    for (const Setting& setting : defaults) {
        if (qstrcmp(setting.key, key) == 0) return QString::fromLatin1(setting.defaultValue);
    }
    return {};
}

// The fields start from the defaults table, so before init and after reset every setting answers
// its default while home stays empty.
struct State {
    QString home;
    QString password = defaultOf(keyPassword);
    QString help = defaultOf(keyHelp);
    QString update = defaultOf(keyUpdate);
    QString maker = defaultOf(keyMaker);
    QString timeout = defaultOf(keyTimeout);
    QString shutdown = defaultOf(keyShutdown);
    QString smsAddress;
    QString smsSupport;
};

// A function-local static, built on its first call and then shared by every accessor for the rest
// of the process.
State& state() {
    static State s;
    return s;
}

// An empty home gives an empty path, not a path under the root or the working directory: before
// init, dataDir() is "" rather than "/data".
QString underHome(const QString& relative) {
    const QString home = state().home;
    return home.isEmpty() ? QString() : home + u'/' + relative;
}

// A relative folder is resolved against the current working directory and ".", ".." and doubled
// separators are removed; for example "a/../b" run in /x gives "/x/b".
QString absoluteClean(const QString& dir) {
    return QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
}

// Creates the settings file empty and readable by its owner only, unless it exists.
void createPrivateFile(const QString& path) {
    QFile file(path);
    if (file.exists()) return;
    // NewOnly makes the open fail if the file appeared after the exists check, so an existing file
    // is never truncated; the owner-only permissions apply only to a file created here.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        file.close();
}

} // namespace

// Every argument is scanned, so a later --home overrides an earlier one; an empty value is ignored
// and does not clear an earlier choice.
QString Installation::resolveHome(const QStringList& arguments) {
    const QString option = QStringLiteral("--home");
    QString chosen;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == option) {
            // A trailing "--home" with nothing after it is ignored; otherwise the next argument is
            // consumed even when empty, so it is never examined as an option itself.
            if (i + 1 < arguments.size()) {
                if (!arguments[i + 1].isEmpty()) chosen = arguments[i + 1];
                ++i;
            }
        } else if (argument.startsWith(option + u'=')) {
            // For example "--home=/srv/t" gives "/srv/t", while "--home=" gives the empty text and
            // is ignored.
            const QString value = argument.mid(option.size() + 1);
            if (!value.isEmpty()) chosen = value;
        }
    }
    if (!chosen.isEmpty()) return absoluteClean(chosen);
    const QString fromEnvironment = qEnvironmentVariable("TARVEX_HOME");
    if (!fromEnvironment.isEmpty()) return absoluteClean(fromEnvironment);
    return absoluteClean(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                         QStringLiteral("/TarvexRorovuvav"));
}

void Installation::init(const QString& homeDir) {
    reset();
    State& s = state();
    // The home must be set before dataDir, photoDir and settingsPath are called, because each
    // builds its path on it; mkpath results are not checked.
    s.home = absoluteClean(homeDir);
    QDir().mkpath(s.home);
    QDir().mkpath(dataDir());
    QDir().mkpath(photoDir());

    const QString path = settingsPath();
    // The file is created first so that a new installation's file carries owner-only permissions
    // before IniFile loads and writes it.
    createPrivateFile(path);
    platform::IniFile ini(path);
    // Missing keys are added in the defaults table's order, and the file is saved only when one
    // was added, so existing values stay untouched; a failed load writes nothing.
    if (ini.load()) {
        bool changed = false;
        for (const Setting& setting : defaults) {
            if (!ini.contains(settingsSection, setting.key)) {
                ini.setValue(settingsSection, setting.key, setting.defaultValue);
                changed = true;
            }
        }
        if (changed) ini.save();
    }

    // A setting that could not be read keeps its default.
    auto read = [&ini](const char* key) { return ini.value(settingsSection, key, defaultOf(key)); };
    s.password = read(keyPassword);
    s.help = read(keyHelp);
    s.update = read(keyUpdate);
    s.maker = read(keyMaker);
    s.timeout = read(keyTimeout);
    s.shutdown = read(keyShutdown);
    // Only the two SMS values are trimmed here; for example " 5551234 " becomes "5551234". The
    // timeout is trimmed when it is parsed.
    s.smsAddress = read(keySmsAddress).trimmed();
    s.smsSupport = read(keySmsSupport).trimmed();
}

void Installation::reset() {
    // Assigning a fresh State restores every default and empties home, so the folder accessors
    // return empty texts again.
    state() = State();
}

QString Installation::homeDir() {
    return state().home;
}

QString Installation::dataDir() {
    return underHome(QStringLiteral("data"));
}

QString Installation::photoDir() {
    return underHome(QStringLiteral("data/Foto"));
}

QString Installation::databasePath() {
    return underHome(QStringLiteral("data/tarvexroduzaviv.mdb"));
}

QString Installation::settingsPath() {
    return underHome(QStringLiteral("tarvex.ini"));
}

QString Installation::databasePassword() {
    return state().password;
}

QString Installation::helpBaseUrl() {
    return state().help;
}

QString Installation::updateSiteUrl() {
    return state().update;
}

QString Installation::makerUrl() {
    return state().maker;
}

int Installation::networkTimeoutSeconds() {
    bool ok = false;
    // For example " 30 " gives 30, while "0", "-5", "abc" or the empty text give
    // defaultTimeoutSeconds.
    const int seconds = state().timeout.trimmed().toInt(&ok);
    return ok && seconds > 0 ? seconds : defaultTimeoutSeconds;
}

QString Installation::shutdownCommand() {
    return state().shutdown;
}

QString Installation::smsAddress() {
    const QString address = state().smsAddress;
    const QString scheme = QUrl(address).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return {};
    return address.endsWith(u'/') ? address : address + u'/';
}

QString Installation::smsSupportPhone() {
    return state().smsSupport;
}

QString Installation::tempDir() {
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/TarvexRorovuvav/tmp");
    // Permissions are set only when this call created the folder; an existing folder keeps its
    // own, and the path is returned even when mkpath fails.
    if (!QFileInfo::exists(path) && QDir().mkpath(path))
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QString Installation::executablePath() {
    // applicationFilePath needs the application object, so the call is guarded.
    if (!QCoreApplication::instance()) return {};
    return QCoreApplication::applicationFilePath();
}

} // namespace core
