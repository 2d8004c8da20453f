/*
 * Stops the client and the tray agent, asks about the preferences, then removes desktop entries,
 * install record, settings and listed files, in that order. run() drives the sequence:
 * readInstallRecord() fills m_recordPath and two file lists, and the clean-up steps work from
 * them. Running programs are found through /proc by their executable, and the flags set there
 * decide which component is asked to exit. Nothing is deleted until stopping has succeeded and the
 * question is answered with Yes or No. A deletion that fails is logged and the run carries on.
 */
#include "uninstall/uninstaller.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QSysInfo>
#include <QtCore/QThread>

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "app/core/kr.h"
#include "app/core/krsecretstore.h"
#include "app/core/krwin.h"
#include "app/instance/qtlocalpeer.h"

namespace {

const char kClientChannel[] = "CorvaView Client";
// Serves both as the name of the install record and as the protocol name given to KrWin, so a
// change here moves both.
const char kEntryKey[] = "corvaview";
const char kExitMessage[] = "c:exit";
// The client's own clean-up ("tq4 -uninstall") is waited for, but not for ever.
constexpr int kCleanUpMs = 60000;
// Bounds the wait after SIGKILL, since a process blocked in the kernel may not end at once and
// must not hang the uninstaller.
constexpr int kKillWaitMs = 2000;
constexpr int kPollMs = 50;
// A location identifier is a short text; anything longer is no identifier of ours.
constexpr int kMaxIdentifierChars = 259;

// Falls back to the number, such as "1000", when the user database has no entry for the user.
QString userName()
{
    const passwd *pw = getpwuid(getuid());
    return pw && pw->pw_name ? QString::fromLocal8Bit(pw->pw_name) : QString::number(getuid());
}

// Gives an empty string for a path that does not exist. Two missing paths would therefore compare
// equal, which is why isInside() and findProcessesByPath() test for empty results.
QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// True when path lies strictly inside folder once every link on the way is resolved.
bool isInside(const QString &path, const QString &folder)
{
    // Only the parent is resolved, not the last part of the path, so a link lying in the folder
    // counts as inside wherever it points and can itself be removed.
    const QString parent = canonical(QFileInfo(path).absolutePath());
    const QString root = canonical(folder);
    // The added slash makes the match end at a folder boundary: with the root /opt/tq4, the parent
    // /opt/tq4/lib matches and /opt/tq4-old does not.
    return !root.isEmpty() && !parent.isEmpty() && (parent == root || parent.startsWith(root + QLatin1Char('/')));
}

// Looks at the file name alone, so a log is kept at whatever depth the record lists it.
bool isKeptLog(const QString &name)
{
    return name.compare(QLatin1String("log-install.txt"), Qt::CaseInsensitive) == 0
        || name.compare(UninstallLog::logFileName(), Qt::CaseInsensitive) == 0;
}

// The folders the client writes its desktop entries to: the menu, autostart and the user's
// desktop, for this user and for all users.
QStringList desktopEntryFolders()
{
    QStringList folders;
    for (const char *name : { "Programs", "Startup", "Desktop" }) {
        for (const bool allUsers : { false, true }) {
            const QString folder = canonical(KrWin::shellFolder(QLatin1String(name), QString(), allUsers));
            // A folder that does not exist resolves to an empty string and is left out. This also
            // stops a record entry whose own folder is missing from matching in
            // removeDesktopIntegration().
            if (!folder.isEmpty() && !folders.contains(folder))
                folders.append(folder);
        }
    }
    return folders;
}

// A name the client gives its desktop entries: letters, digits, '-', '_', '.' and spaces, not
// hidden, ending in ".desktop".
bool isEntryName(const QString &name)
{
    const QString suffix = QStringLiteral(".desktop");
    // The suffix is matched with its case: "tq4.desktop" passes, "tq4.DESKTOP" and a bare
    // ".desktop" do not.
    if (!name.endsWith(suffix) || name.size() == suffix.size() || name.startsWith(QLatin1Char('.')))
        return false;
    // Letters of any script pass; slashes, quotes and control characters do not.
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.')
              || c == QLatin1Char(' ')))
            return false;
    }
    return true;
}

bool programMatches(qint64 pid, const QString &target)
{
    // The kernel reports the resolved path of the program, so target must be canonical already. A
    // process that has ended, or whose link can't be read, gives an empty string and counts as no
    // match.
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    return !exe.isEmpty() && exe == target;
}

} // namespace

// m_folder must be set before the body runs, since clientPath() and trayPath() build on it. Links
// in it are not resolved here; comparisons go through canonical(). The prompts object is not owned
// and must outlive the uninstaller.
Uninstaller::Uninstaller(const QString &folder, UninstallPrompts *prompts)
    : m_folder(QDir::cleanPath(QDir(folder).absolutePath())), m_prompts(prompts)
{
    m_client.name = QStringLiteral("TQ4");
    m_client.title = QStringLiteral("corvaviewMainApplicationWindowTitle");
    m_client.path = clientPath();
    m_tray.name = QStringLiteral("Tray");
    m_tray.title = QStringLiteral("corvaviewSystemTrayIconWindowTitle");
    m_tray.path = trayPath();
}

QString Uninstaller::installFolder()
{
    // A variable that is set but empty counts as unset. applicationDirPath() needs the application
    // object, so that must be created before this is called.
    const QString forced = qEnvironmentVariable("CORVAVIEW_INSTALL_DIR");
    return forced.isEmpty() ? QCoreApplication::applicationDirPath() : forced;
}

QString Uninstaller::clientPath() const { return QDir(m_folder).filePath(QStringLiteral("tq4")); }
QString Uninstaller::trayPath() const { return QDir(m_folder).filePath(QStringLiteral("tq4agent")); }

// A wait of 0 still allows one look at the processes, because the waiting loops look before they
// compare the time.
void Uninstaller::setWaits(int politeMs, int terminateMs)
{
    m_politeMs = politeMs;
    m_terminateMs = terminateMs;
}

int Uninstaller::run(const QStringList &arguments)
{
    // Opened before the record is read, as readInstallRecord() already writes notes to the log.
    m_log.openLogFile(m_folder);
    readInstallRecord();

    const QString dash = QStringLiteral("-------------------------");
    m_log.logMessage(dash, dash);
    m_log.logMessage(QStringLiteral("Date"),
                     QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd MMM dd hh:mm:ss yyyy")));
    m_log.logMessage(QStringLiteral("User"), userName());
    // This shows the effective user, while userName() takes the real one, so the two lines can
    // differ when the program runs with another user's rights.
    m_log.logMessage(QStringLiteral("Running As"), geteuid() == 0 ? QStringLiteral("Administrator") : QStringLiteral("User"));
    m_log.logMessage(QStringLiteral("Computer"), QSysInfo::machineHostName());
    m_log.logLine(QString());
    m_log.logMessage(QStringLiteral("Command Line"), arguments.join(QLatin1Char(' ')));
    m_log.logMessage(QStringLiteral("Executable"), QCoreApplication::applicationFilePath());
    m_log.logMessage(QStringLiteral("Params"), arguments.mid(1).join(QLatin1Char(' ')));
    m_log.logMessage(QStringLiteral("Install Dir"), m_folder + QLatin1Char('/'));
    m_log.logMessage(QStringLiteral("Install Record"), m_recordPath);
    m_log.logLine(QString());
    m_log.logMessage(QStringLiteral("TQ4"), QStringLiteral("Quitting..."));

    // Stopping comes before any removal: a client still running could write its settings again
    // after they were cleared.
    if (!stopRunningComponents()) {
        m_log.logNote(QStringLiteral("TQ4"), QStringLiteral("Would NOT Quit!"));
        return WouldNotQuit;
    }
    m_log.logMessage(QStringLiteral("TQ4"), QStringLiteral("Done!"));

    // Cancel at this point leaves files, record and settings as they were, but the client has
    // already been stopped.
    const UninstallPrompts::Answer answer = m_prompts->askRemovePreferences();
    if (answer == UninstallPrompts::Cancel) {
        m_log.logNote(QStringLiteral("Uninstall"), QStringLiteral("Cancelled!"));
        return Cancelled;
    }
    const int hr = cleanRegistry(answer == UninstallPrompts::Yes);
    if (hr != 0)
        return hr;
    return cleanInstallFolder();
}

// The record names what the installation put on this machine. One written for another
// installation folder lists another installation's files: it is left alone.
void Uninstaller::readInstallRecord()
{
    m_recordPath = KrWin::installRecordPath(QString::fromLatin1(kEntryKey));
    m_installedFiles.clear();
    m_integrationFiles.clear();
    // Without a record m_recordPath stays set and both lists stay empty: cleanRegistry() still
    // unregisters the link handler, while no installed file is deleted.
    if (!QFileInfo::exists(m_recordPath)) {
        m_log.logNote(QStringLiteral("No Install Record At"), m_recordPath);
        return;
    }
    QSettings record(m_recordPath, QSettings::IniFormat);
    const QString location = record.value(QStringLiteral("InstallLocation")).toString();
    // Resolved paths are compared, so a folder reached through a link still matches its real
    // location. A record without a location is accepted as belonging to this folder.
    if (!location.isEmpty() && canonical(location) != canonical(m_folder)) {
        m_log.logNote(QStringLiteral("Install Record For"), location);
        // The empty path tells cleanRegistry() to leave the desktop entries and the record alone.
        // The lists are empty as well, so cleanInstallFolder() deletes no file.
        m_recordPath.clear();
        return;
    }
    // The two lists differ in form: these entries are relative to the installation folder and go
    // to removeListedEntry(), while those under "Files" must be absolute paths and go to
    // removeDesktopIntegration().
    m_installedFiles = record.value(QStringLiteral("InstalledFiles")).toStringList();
    m_integrationFiles = record.value(QStringLiteral("Files")).toStringList();
}

QList<qint64> Uninstaller::findProcessesByPath(const QString &path)
{
    QList<qint64> found;
    const QString target = canonical(path);
    // A program file that no longer exists can't be matched, so the component then counts as not
    // running.
    if (target.isEmpty())
        return found;
    const uid_t uid = getuid();
    const qint64 self = QCoreApplication::applicationPid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        bool number = false;
        // /proc mixes process folders with others: "1234" converts and is looked at, "sys" does
        // not and is skipped.
        const qint64 pid = name.toLongLong(&number);
        if (!number || pid == self)
            continue;
        struct stat st;
        // A process may end between the listing and this call, so a failing stat just skips it.
        // Processes of other users are passed over, even when they run the same file.
        if (::stat(QFile::encodeName(QStringLiteral("/proc/") + name).constData(), &st) != 0 || st.st_uid != uid)
            continue;
        if (programMatches(pid, target))
            found.append(pid);
    }
    return found;
}

// Refreshes c.running, which stopRunningComponents() relies on to choose whom to ask.
bool Uninstaller::findProcess(Component &c)
{
    const QList<qint64> pids = findProcessesByPath(c.path);
    for (qint64 pid : pids)
        m_log.logNote(QStringLiteral("Found Process"), QStringLiteral("pid:%1 file:%2").arg(pid).arg(c.path));
    c.running = !pids.isEmpty();
    return c.running;
}

bool Uninstaller::findRunningComponents()
{
    // Both lookups are made before the test so that both flags are fresh; joined with || the
    // second would be skipped whenever the client runs.
    findProcess(m_client);
    findProcess(m_tray);
    if (!m_client.running && !m_tray.running) {
        m_log.logMessage(QStringLiteral("TQ4"), QStringLiteral("No Running Components"));
        return false;
    }
    const auto yesNo = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
    m_log.logMessage(QStringLiteral("TQ4"), QStringLiteral("Running Components: TQ4:%1  Tray:%2")
                                                 .arg(yesNo(m_client.running), yesNo(m_tray.running)));
    return true;
}

// The client listens on its single-instance channel; the tray agent has no channel of ours.
bool Uninstaller::sendExit(const Component &c)
{
    m_log.logMessage(QString::fromLatin1(kExitMessage), c.title);
    // The comparison is by address, so callers must pass the member itself; a copy of m_client
    // would be turned away here just as the tray is.
    if (&c != &m_client) {
        m_log.logNote(QStringLiteral("Can Not Find Window"), c.title);
        return false;
    }
    QtLocalPeer peer(nullptr, QString::fromLatin1(kClientChannel));
    if (!peer.isSecondInstance()) {
        m_log.logNote(QStringLiteral("Can Not Find Window"), c.title);
        return false;
    }
    if (!peer.sendMessage(QString::fromLatin1(kExitMessage), 1000)) {
        m_log.logNote(QStringLiteral("Can Not Send Message"), c.title);
        return false;
    }
    // True means the message was sent, not that the client has ended; that is learned only by
    // looking at the processes again.
    return true;
}

// SIGTERM, and SIGKILL for what is still there after the terminate wait. The program is checked
// again before each signal, so a process id taken over by another program is never hit.
void Uninstaller::forceExit(const Component &c)
{
    m_log.logMessage(QStringLiteral("Force Application Exit"), QStringLiteral("win:%1 file:%2").arg(c.title, c.path));
    const QString target = canonical(c.path);
    QList<qint64> pids = findProcessesByPath(c.path);
    for (qint64 pid : qAsConst(pids)) {
        m_log.logNote(QStringLiteral("Found Process"), QStringLiteral("pid:%1 file:%2").arg(pid).arg(c.path));
        // ESRCH means the process ended after it was found, which is the aim, so it is not logged
        // as a failure.
        if (::kill(pid_t(pid), SIGTERM) != 0 && errno != ESRCH)
            m_log.logNote(QStringLiteral("Can Not Open Process"), QString::number(pid));
    }
    // pids is captured by reference and reassigned from the result, so each call narrows the
    // previous survivors. A process started in the meantime is not picked up here but by the next
    // findRunningComponents().
    const auto alive = [&] {
        QList<qint64> left;
        for (qint64 pid : qAsConst(pids))
            if (programMatches(pid, target))
                left.append(pid);
        return left;
    };
    QElapsedTimer clock;
    clock.start();
    // The list is refreshed before the time is compared, so pids holds the latest survivors when
    // the loop ends. With the default 3000 ms and a 50 ms pause that is about 60 looks before
    // SIGKILL.
    while (!(pids = alive()).isEmpty() && clock.elapsed() < m_terminateMs)
        QThread::msleep(kPollMs);
    for (qint64 pid : qAsConst(pids)) {
        m_log.logNote(QStringLiteral("Killing Process"), QString::number(pid));
        if (::kill(pid_t(pid), SIGKILL) != 0 && errno != ESRCH)
            m_log.logNote(QStringLiteral("Can Not Open Process"), QString::number(pid));
    }
    // Gives killed processes time to disappear, or the caller's next look could still count them
    // as running.
    clock.restart();
    while (!(pids = alive()).isEmpty() && clock.elapsed() < kKillWaitMs)
        QThread::msleep(kPollMs);
}

bool Uninstaller::waitForExit(int ms)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Both components are watched, whichever was asked to exit, and the wait ends early once
        // neither is found.
        if (findProcessesByPath(m_client.path).isEmpty() && findProcessesByPath(m_tray.path).isEmpty())
            return true;
        if (clock.elapsed() >= ms)
            return false;
        QThread::msleep(kPollMs);
    }
}

// Polite requests, twice; then the user decides whether to terminate. No asks again after two
// more rounds of requests; Cancel ends the stopping after one more round, as a failure.
bool Uninstaller::stopRunningComponents()
{
    // Starts as Yes so that a run with nothing to stop succeeds at the first look.
    UninstallPrompts::Answer last = UninstallPrompts::Yes;
    for (;;) {
        // Also checks the outcome of a forced exit: survivors of the signals bring new requests
        // and then the question again.
        if (!findRunningComponents())
            return last != UninstallPrompts::Cancel;

        // Goes by the flags of the latest findRunningComponents(), so that must be called before
        // each round. The result of the wait is dropped because the same call follows and logs the
        // state too. With the default 5000 ms, two rounds take about 10 seconds at most before the
        // user is asked.
        const auto requestAll = [this] {
            if (m_tray.running)
                sendExit(m_tray);
            if (m_client.running)
                sendExit(m_client);
            waitForExit(m_politeMs);
        };
        requestAll();
        // After Cancel this gives false even when everything has now ended, so run() goes no
        // further.
        if (!findRunningComponents())
            return last != UninstallPrompts::Cancel;
        if (last == UninstallPrompts::Cancel)
            return false;

        requestAll();
        if (!findRunningComponents())
            continue;

        last = m_prompts->askTerminate();
        // No and Cancel both go back to the top; the value kept in last makes the next pass either
        // ask again or give up.
        if (last != UninstallPrompts::Yes)
            continue;
        forceExit(m_client);
        sendExit(m_tray);
        forceExit(m_tray);
    }
}

int Uninstaller::cleanRegistry(bool removePreferences)
{
    m_log.logLine(QString());
    m_log.logMessage(QStringLiteral("Cleaning Registry"),
                     QStringLiteral("%1 User Preferences")
                         .arg(removePreferences ? QStringLiteral("Deleting") : QStringLiteral("Keeping")));
    // Empty only when the record belongs to another installation folder, whose entries must stay.
    if (!m_recordPath.isEmpty()) {
        m_log.logMessage(QStringLiteral("Removing"), QStringLiteral("CorvaView Preferences"));
        removeDesktopIntegration();
        // Last, since removing the integration files updates the record.
        m_log.logMessage(QStringLiteral("Removing"), QStringLiteral("Installer Information"));
        // The path is also set when no record was found, so the existence test keeps a missing
        // record from being logged as a failure.
        if (QFileInfo::exists(m_recordPath) && !QFile::remove(m_recordPath))
            m_log.logNote(QStringLiteral("Can Not Delete"), m_recordPath);
    }
    // Does not depend on the record: the user's answer alone decides, even when the record was
    // left alone.
    if (removePreferences)
        resetPreferences();
    return 0;
}

// The link handler and the ".krd" type go through the client's own freedesktop code; the
// shortcuts the record lists are desktop entries of ours and go one by one.
void Uninstaller::removeDesktopIntegration()
{
    const QString protocol = QString::fromLatin1(kEntryKey);
    const QStringList handled{ KrWin::protocolDesktopFile(protocol), KrWin::krdMimeFile() };
    // What exists must be listed before the call, as it can't be told afterwards; the second loop
    // then notes whatever is still there.
    for (const QString &f : handled)
        if (QFileInfo::exists(f))
            m_log.logMessage(QStringLiteral("Deleted"), f);
    KrWin::unregisterProtocol(protocol);
    for (const QString &f : handled)
        if (QFileInfo::exists(f))
            m_log.logNote(QStringLiteral("Can Not Delete"), f);

    // The record is a file of the user's that anything may have written to: an entry goes only
    // when it is a desktop entry by name, directly inside one of the folders the client writes
    // its entries to.
    const QStringList folders = desktopEntryFolders();
    for (const QString &f : qAsConst(m_integrationFiles)) {
        const QFileInfo fi(f);
        // These were dealt with above and already logged, so a record that lists them too causes
        // no second line.
        if (handled.contains(f))
            continue;
        // Refuses relative paths and those that cleaning would change: "/a/b/../x.desktop" becomes
        // "/a/x.desktop" and so fails the comparison. The parent is resolved before the lookup
        // because the folder list holds resolved paths.
        if (!fi.isAbsolute() || QDir::cleanPath(f) != f || !isEntryName(fi.fileName())
            || !folders.contains(canonical(fi.absolutePath()))) {
            m_log.logNote(QStringLiteral("Not A Desktop Entry Of Ours"), f);
            continue;
        }
        // exists() follows links, so a link whose target is gone reports false; the second test
        // keeps such a link up for removal.
        if (!fi.exists() && !fi.isSymLink())
            continue;
        // A folder may bear a valid entry name, but only files and links are removed.
        if (!fi.isSymLink() && !fi.isFile())
            continue;
        if (QFile::remove(f))
            m_log.logMessage(QStringLiteral("Deleted"), f);
        else
            m_log.logNote(QStringLiteral("Can Not Delete"), f);
    }
}

// Everything of this client's own store goes but the two location identifiers; the stores of
// other account profiles and of other programs are separate files and stay.
void Uninstaller::resetPreferences()
{
    m_log.logMessage(QStringLiteral("Removing"), QStringLiteral("User Preferences"));
    m_log.logMessage(QStringLiteral("Saving"), QStringLiteral("TQ4 Location Identifiers"));
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                    QStringLiteral("CorvaView"));
    const QString file = store.fileName();
    if (store.status() != QSettings::NoError)
        m_log.logNote(QStringLiteral("Can Not Open For Read"), file);
    const QStringList keys{ QStringLiteral("pref_loginGuid"), QStringLiteral("pref_loginKey") };
    // Runs parallel to keys: an invalid QVariant marks an identifier that is not to be written
    // back.
    QList<QVariant> kept;
    for (const QString &key : keys) {
        const QVariant v = store.value(key);
        // A text of 259 characters is kept and one of 260 is dropped. A value with unquoted commas
        // is read by QSettings as a list, not a string, and is dropped too.
        const bool usable = v.type() == QVariant::String && !v.toString().isEmpty()
            && v.toString().size() <= kMaxIdentifierChars;
        if (v.isValid() && !usable)
            m_log.logNote(QStringLiteral("Can Not Read"), file + QLatin1Char('/') + key);
        kept.append(usable ? v : QVariant());
    }
    m_log.logMessage(QStringLiteral("Removing"), QStringLiteral("TQ4 Preferences"));
    // Must come before clear(), since the keys and markers in the store are what tells which
    // secrets exist.
    removeStoredSecrets(store);
    store.clear();
    m_log.logMessage(QStringLiteral("Restoring"), QStringLiteral("TQ4 Location Identifiers"));
    for (int i = 0; i < keys.size(); ++i)
        if (kept.at(i).isValid())
            store.setValue(keys.at(i), kept.at(i));
    // Writes now instead of when the store is destroyed, so that status() can show a failed write
    // while it can still be logged.
    store.sync();
    if (store.status() != QSettings::NoError)
        m_log.logNote(QStringLiteral("Can Not Write"), file);
}

// Passwords of the store are kept in the system secret store, the settings holding only a marker
// for each: they go with the preferences, or they would outlive the client.
void Uninstaller::removeStoredSecrets(QSettings &store)
{
    const QString marker = Kr::secretMarker();
    QStringList keys;
    // Both conditions are needed: a secret key holding something other than the marker has no
    // entry to look for in the secret store.
    for (const QString &key : store.allKeys())
        if (Kr::isSecretKey(key) && store.value(key).toString() == marker)
            keys.append(key);
    // Without markers the secret store is not even opened.
    if (keys.isEmpty())
        return;
    KrSecretStore *secrets = Kr::secretStore();
    if (!secrets->isAvailable()) {
        m_log.logNote(QStringLiteral("Can Not Open"), QStringLiteral("Secret Store"));
        return;
    }
    // Gives the log a fixed order, whatever order the store lists its keys in.
    keys.sort();
    for (const QString &key : qAsConst(keys)) {
        // The name is built from the store's application name and the key, so only entries under
        // this client's name are addressed.
        const QString name = KrSecretStore::nameOf(store.applicationName(), key);
        if (secrets->remove(name))
            m_log.logMessage(QStringLiteral("Removed Password"), key);
        else
            m_log.logNote(QStringLiteral("Can Not Remove Password"), key);
    }
}

// Returns true only for a deletion. Skipped entries return false like failed ones but change
// neither counter, so the totals count real attempts.
bool Uninstaller::removeListedEntry(const QString &entry, int &deleted, int &failed)
{
    const QString clean = QDir::cleanPath(entry.trimmed());
    // An entry such as "./" or "lib/.." cleans to ".", the installation folder itself, which must
    // not be deleted as an entry.
    if (clean.isEmpty() || clean == QLatin1String("."))
        return false;
    const QString path = QDir(m_folder).filePath(clean);
    // Cleaning moves any climb to the front: "a/../../b" becomes "../b" and is refused. isInside()
    // catches what the text can't show, such as "plugins/x" where plugins is a link out of the
    // folder. It also refuses an entry whose parent folder is gone, for instance removed by an
    // earlier entry.
    if (QDir::isAbsolutePath(clean) || clean == QLatin1String("..") || clean.startsWith(QLatin1String("../"))
        || !isInside(path, m_folder)) {
        m_log.logNote(QStringLiteral("Not In Install Folder"), entry);
        return false;
    }
    const QFileInfo fi(path);
    // An entry already gone is passed over silently, but a link with a missing target is still
    // there and goes on to be removed.
    if (isKeptLog(fi.fileName()) || (!fi.exists() && !fi.isSymLink()))
        return false;
    // A folder goes with its contents; a link is removed itself, never followed.
    const bool ok = fi.isDir() && !fi.isSymLink() ? Kr::deleteDirTree(path) == 0 : Kr::deleteFile(path) == 0;
    if (ok) {
        ++deleted;
        m_log.logMessage(QStringLiteral("Deleted"), path);
    } else {
        ++failed;
        m_log.logNote(QStringLiteral("Can Not Delete"), path);
    }
    return ok;
}

int Uninstaller::cleanInstallFolder()
{
    m_log.logLine(QString());
    m_log.logMessage(QStringLiteral("Cleaning"), QStringLiteral("Files"));
    int result = Done;
    // A missing client only changes the exit code; the listed files are still deleted.
    if (!QFileInfo(m_client.path).isFile()) {
        m_log.logNote(QStringLiteral("TQ4 not found at"), m_client.path);
        result = ClientNotFound;
    } else {
        // The client cleans up after itself; its files stay until it has ended.
        m_log.logMessage(QStringLiteral("Calling"), m_client.path + QStringLiteral(" -uninstall"));
        QProcess cleanUp;
        // A relative path used by the client's clean-up then refers to the installation folder.
        cleanUp.setWorkingDirectory(m_folder);
        cleanUp.setStandardOutputFile(QProcess::nullDevice());
        cleanUp.setStandardErrorFile(QProcess::nullDevice());
        cleanUp.start(m_client.path, { QStringLiteral("-uninstall") });
        // A client that can't be started or doesn't end is only logged; the deletion below follows
        // in each case.
        if (!cleanUp.waitForStarted()) {
            m_log.logNote(QStringLiteral("Can Not Start"), m_client.path);
        } else if (!cleanUp.waitForFinished(kCleanUpMs)) {
            m_log.logNote(QStringLiteral("TQ4"), QStringLiteral("Clean-up did not end"));
            // The second wait lets the killed process end before its files are deleted.
            cleanUp.kill();
            cleanUp.waitForFinished();
        }
    }

    int deleted = 0;
    int failed = 0;
    // The uninstaller's own program may be among the entries: Linux lets the file of a running
    // program be removed.
    for (const QString &entry : qAsConst(m_installedFiles))
        removeListedEntry(entry, deleted, failed);
    // Both counters are also zero when the list is empty or each entry was skipped.
    if (deleted == 0 && failed == 0) {
        m_log.logNote(QStringLiteral("No Files Found At"), m_folder + QLatin1Char('/'));
    } else {
        m_log.logMessage(QStringLiteral("Total Deleted"), QString::number(deleted));
        m_log.logMessage(QStringLiteral("Total Not Deleted"), QString::number(failed));
    }
    // The folder goes once nothing is left in it; a log kept there keeps it.
    const QDir folder(m_folder);
    // Hidden and System make dot files and broken links count as content, so the removal is tried
    // only on a folder that is really empty.
    if (folder.exists() && folder.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        && QDir().rmdir(m_folder))
        m_log.logMessage(QStringLiteral("Deleted"), m_folder + QLatin1Char('/'));
    // Done or ClientNotFound; files that could not be deleted show up only in the log totals.
    return result;
}
