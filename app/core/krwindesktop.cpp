// KrWin: desktop integration the freedesktop way, under the user's XDG folders: a desktop entry
// that handles the URL scheme, a shared-mime-info type for ".krd" workbooks, shortcuts as desktop
// entries, and the install record that Uninstall reads.

#include "app/core/krwin.h"
#include "platform/krhresult.h"
#include "app/core/krlog.h"
#include "app/core/krfilewriter.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>

namespace {

const char kVendor[] = "quillmark";
const char kKrdMimeType[] = "application/x-krd";
const char kDefaultsGroup[] = "[Default Applications]";
// Every integration file this client writes is listed in the record of this entry.
const char kInstallEntry[] = "corvaview";

QString dataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

// The first of the system-wide XDG folders, where entries for all users belong.
QString systemDir(const char *variable, const char *fallback)
{
    // The variable holds a colon-separated list: "/opt/share:/usr/share" gives "/opt/share". Unset
    // or with an empty first part, it gives the fallback.
    const QString dirs = QString::fromLocal8Bit(qgetenv(variable));
    const QString first = dirs.section(QLatin1Char(':'), 0, 0);
    return first.isEmpty() ? QString::fromLatin1(fallback) : first;
}

QString mimeAppsList()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
}

// Desktop entries hold one key per line, so a line break inside a value would begin a new key.
// Tabs and DEL are refused as well.
bool hasControlChars(const QString &s)
{
    for (const QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// A program path as one quoted argument of a desktop entry's Exec key: quoted, the characters
// the Exec rules reserve escaped, then escaped again as a desktop-entry string; "%" doubled so
// it is never taken for a field code. Empty for paths that cannot be written safely.
QString execQuote(const QString &path)
{
    if (path.isEmpty() || hasControlChars(path))
        return QString();
    // First level, for the Exec rules: a$b becomes "a\$b", with the quotes as part of the value.
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    // Second level, for the desktop-entry string: the backslash added above is doubled, so a$b
    // ends as "a\\$b", and a backslash in the path itself ends as four.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the file unless it already holds the content; *changed tells which happened.
bool writeFile(const QString &path, const QByteArray &content, bool executable = false, bool *changed = nullptr)
{
    // readFile() returns nothing for a missing file too, so the existence test keeps a missing
    // file from matching empty content.
    const bool same = QFileInfo::exists(path) && readFile(path) == content;
    // Set before the write is tried, so it says that the content differed, not that the write
    // succeeded; the return value tells that.
    if (changed)
        *changed = !same;
    if (same)
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // These rights amount to 0644, or 0755 with the executable bits. They apply only when the file
    // is written, not when it is found unchanged.
    QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (executable)
        perms |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    return KrFileWriter::writeWhole(path, content, KrFileWriter::TellUser, perms).ok();
}

void runIfInstalled(const QString &tool, const QString &folder)
{
    // The tool is optional: when it or the folder is missing nothing happens, and when it starts
    // it is not waited for.
    const QString exe = QStandardPaths::findExecutable(tool);
    if (!exe.isEmpty() && QFileInfo(folder).isDir())
        QProcess::startDetached(exe, { folder });
}

// Sets (or, with an empty handler, removes) the default handler of a MIME type in mimeapps.list,
// keeping every other line of the file as it was.
bool setDefaultHandler(const QString &mimeType, const QString &handler, const QString &onlyIfHandler = QString())
{
    const QString path = mimeAppsList();
    QStringList lines = QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'));
    // Splitting text that ends in a line break leaves an empty last item. Left in, it would put a
    // new entry after a blank line, and the break added when saving would make the file grow by a
    // line each time.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    // The "=" is part of the match, so a type whose name merely begins with this one is left
    // alone.
    const QString prefix = mimeType + QLatin1Char('=');
    // group is the heading's index, -1 when there is none; groupEnd is the index just past the
    // group, at the next heading or at the end of the file. Only lines between the two may change,
    // since other groups can list the same MIME type.
    int group = -1;
    int groupEnd = lines.size();
    for (int i = 0; i < lines.size(); ++i) {
        const QString t = lines.at(i).trimmed();
        if (t.startsWith(QLatin1Char('['))) {
            if (group >= 0) {
                groupEnd = i;
                break;
            }
            if (t == QLatin1String(kDefaultsGroup))
                group = i;
        }
    }
    if (group >= 0) {
        // Going backwards keeps the indexes still to be visited valid after a removal. With the
        // heading at 0, the entry at 1 and the next heading at 2, removal lowers groupEnd to 1,
        // and a new entry goes in there, still inside the group.
        for (int i = groupEnd - 1; i > group; --i) {
            const QString t = lines.at(i).trimmed();
            if (!t.startsWith(prefix))
                continue;
            // With onlyIfHandler given, an entry that names another program's handler stays.
            if (!onlyIfHandler.isEmpty() && t.mid(prefix.size()).trimmed() != onlyIfHandler)
                continue;
            lines.removeAt(i);
            --groupEnd;
        }
    }
    if (!handler.isEmpty()) {
        if (group < 0) {
            lines << QString::fromLatin1(kDefaultsGroup);
            group = lines.size() - 1;
            groupEnd = lines.size();
        }
        lines.insert(groupEnd, prefix + handler);
    }
    // A removal with nothing to remove from must not create the file.
    if (lines.isEmpty() && !QFileInfo::exists(path))
        return false;
    bool changed = false;
    writeFile(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), false, &changed);
    return changed;
}

QString recordPath(const QString &entryKey)
{
    return dataHome() + QStringLiteral("/Quillmark/CorvaView/install-%1.ini").arg(entryKey);
}

// Accepts names that become part of file names and of desktop entries. Slashes, a leading dot,
// line breaks, ";" and "=" are refused, so a name cannot leave its folder or alter an entry's
// structure; "my app-2" passes, "../x" does not.
bool safeName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.')
              || c == QLatin1Char(' ')))
            return false;
    }
    return true;
}

// Keeps the install record's list of integration files in step with what is on disk.
void recordFile(const QString &file, bool present)
{
    // A removal never brings back a record that Uninstall has already deleted.
    const QString path = recordPath(QString::fromLatin1(kInstallEntry));
    if (!present && !QFileInfo::exists(path))
        return;
    KrFileWriter::updateSettingsFile(path, [&file, present](QSettings &record) {
        // Removing before appending keeps a file that is registered again from being listed twice,
        // and sorting makes the list independent of the order of calls.
        QStringList files = record.value(QStringLiteral("Files")).toStringList();
        files.removeAll(file);
        if (present)
            files.append(file);
        files.sort();
        record.setValue(QStringLiteral("Files"), files);
    });
}

} // namespace

QString KrWin::protocolDesktopFile(const QString &protocol)
{
    return dataHome() + QStringLiteral("/applications/%1-%2.desktop").arg(QString::fromLatin1(kVendor), protocol);
}

QString KrWin::krdMimeFile() { return dataHome() + QStringLiteral("/mime/packages/%1-krd.xml").arg(QString::fromLatin1(kVendor)); }

QString KrWin::installRecordPath(const QString &entryKey) { return recordPath(entryKey); }

int KrWin::registerProtocol(const QString &protocol, const QString &description, const QString &programPath)
{
    const QString exec = execQuote(programPath);
    // Everything is checked before the first write, so refused input leaves no files behind.
    if (!safeName(protocol) || exec.isEmpty() || hasControlChars(description))
        return 1;
    const QString desktopFile = protocolDesktopFile(protocol);
    // mimeapps.list names a handler by its desktop file's name, not by its path.
    const QString desktopName = QFileInfo(desktopFile).fileName();
    const QString schemeType = QStringLiteral("x-scheme-handler/") + protocol;
    // The five values are filled in by one arg() call, so a "%1" inside the description or path is
    // not replaced in turn. "%u" is no place marker for arg() and stays for the desktop to fill
    // with the link.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Exec=%2 %5 %u\n"
                                         "MimeType=%3;%4;\n"
                                         "NoDisplay=true\n"
                                         "Terminal=false\n")
                              .arg(description, exec, schemeType, QString::fromLatin1(kKrdMimeType), linkOption());
    bool entryChanged = false;
    // Without the desktop entry nothing further is done, so the defaults are not pointed at a file
    // that could not be written.
    if (!writeFile(desktopFile, entry.toUtf8(), false, &entryChanged))
        return 1;
    recordFile(desktopFile, true);

    // The type is spelled out here and must stay equal to kKrdMimeType, which the desktop entry
    // and the default handler use.
    const QByteArray mime = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                            "  <mime-type type=\"application/x-krd\">\n"
                            "    <comment>Whiteboard workbook</comment>\n"
                            "    <glob pattern=\"*.krd\"/>\n"
                            "  </mime-type>\n"
                            "</mime-info>\n";
    bool mimeChanged = false;
    // A failure here is not fatal: the scheme is still registered, and only the record entry is
    // left out.
    if (writeFile(krdMimeFile(), mime, false, &mimeChanged))
        recordFile(krdMimeFile(), true);

    const bool schemeChanged = setDefaultHandler(schemeType, desktopName);
    const bool krdChanged = setDefaultHandler(QString::fromLatin1(kKrdMimeType), desktopName);
    // Registration runs at every start; the desktop's caches are rebuilt only when something changed.
    if (mimeChanged)
        runIfInstalled(QStringLiteral("update-mime-database"), dataHome() + QStringLiteral("/mime"));
    if (entryChanged || schemeChanged || krdChanged)
        runIfInstalled(QStringLiteral("update-desktop-database"), dataHome() + QStringLiteral("/applications"));
    return 0;
}

QString KrWin::linkOption() { return QStringLiteral("-link"); }

int KrWin::unregisterProtocol(const QString &protocol)
{
    // A name that registerProtocol() refuses cannot have been registered, so there is nothing to
    // undo and the result is still success.
    if (!safeName(protocol))
        return 0;
    const QString desktopFile = protocolDesktopFile(protocol);
    const QString desktopName = QFileInfo(desktopFile).fileName();
    // Passing the desktop name as the condition leaves the defaults alone where the user has since
    // chosen another program.
    setDefaultHandler(QStringLiteral("x-scheme-handler/") + protocol, QString(), desktopName);
    setDefaultHandler(QString::fromLatin1(kKrdMimeType), QString(), desktopName);
    for (const QString &f : { desktopFile, krdMimeFile() }) {
        QFile::remove(f);
        recordFile(f, false);
    }
    runIfInstalled(QStringLiteral("update-mime-database"), dataHome() + QStringLiteral("/mime"));
    return 0;
}

int KrWin::registerUninstall(const QString &entryKey, const QString &installFolder, const QString &iconFile,
                             const QString &uninstallFile, const QString &displayName)
{
    if (!safeName(entryKey))
        return 1;
    // The folder and file names are joined as they are, so the separator must already be in one of
    // them, for example an installFolder ending in a slash.
    const auto written = KrFileWriter::updateSettingsFile(recordPath(entryKey), [&](QSettings &record) {
        record.setValue(QStringLiteral("DisplayIcon"), QString(installFolder + iconFile));
        record.setValue(QStringLiteral("DisplayName"), displayName);
        record.setValue(QStringLiteral("UninstallString"), QString(installFolder + uninstallFile));
        record.setValue(QStringLiteral("InstallLocation"), installFolder);
    });
    return written.ok() ? 0 : 1;
}

// An empty result means there is no such folder: an unknown folderName, or a desktop for all
// users. "Programs" and "Start Menu" lead to the same applications folder. The suffix is appended
// as given, including its slash.
QString KrWin::shellFolder(const QString &folderName, const QString &suffix, bool allUsers)
{
    QString folder;
    if (folderName == QLatin1String("Desktop")) {
        // There is no desktop shared by all users.
        if (!allUsers)
            folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    } else if (folderName == QLatin1String("Programs") || folderName == QLatin1String("Start Menu")) {
        folder = (allUsers ? systemDir("XDG_DATA_DIRS", "/usr/local/share") : dataHome())
                 + QStringLiteral("/applications");
    } else if (folderName == QLatin1String("Startup")) {
        folder = (allUsers ? systemDir("XDG_CONFIG_DIRS", "/etc/xdg")
                           : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                 + QStringLiteral("/autostart");
    }
    return folder.isEmpty() ? QString() : folder + suffix;
}

long KrWin::linkInFolder(const QString &target, const QString &folderName, const QString &linkName, bool add,
                         bool allUsers)
{
    // When removing, 1 means there was nothing to remove, which callers can tell from a failed
    // removal; when adding, the same condition is a failure.
    if (!safeName(linkName))
        return add ? KR_E_FAIL : 1;
    const QString path = shellFolder(folderName, QLatin1Char('/') + linkName + QStringLiteral(".desktop"), allUsers);
    if (path.isEmpty())
        return add ? KR_E_FAIL : 1;
    if (!add) {
        if (!QFileInfo::exists(path))
            return 1;
        KrLog::log(QStringLiteral("Win: Removing Link: '%1'").arg(path), 0);
        const bool removed = QFile::remove(path);
        // The record is changed only once the file is really gone, so a link that could not be
        // deleted stays listed for Uninstall.
        if (removed)
            recordFile(path, false);
        return removed ? 0 : KR_E_FAIL;
    }
    // Once the old file is gone, writeFile() has nothing to compare with and writes the entry with
    // its executable bits even if the text is the same.
    if (QFileInfo::exists(path)) {
        QFile::remove(path);
        KrLog::log(QStringLiteral("Win: Updating Link: '%1'").arg(path), 0);
    } else {
        KrLog::log(QStringLiteral("Win: Adding Link: '%1'").arg(path), 0);
    }
    const QString exec = execQuote(target);
    if (exec.isEmpty())
        return KR_E_FAIL;
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Exec=%2\n"
                                         "Terminal=false\n")
                              .arg(linkName, exec);
    // Desktops only start entries on the desktop folder that are marked executable.
    if (!writeFile(path, entry.toUtf8(), true))
        return KR_E_FAIL;
    recordFile(path, true);
    return QFileInfo::exists(path) ? 0 : KR_E_FAIL;
}

// Adding for all users falls back to the current user when the result is negative, as when the
// system folder cannot be written. For the desktop, which has no shared folder, this fallback is
// what places the link. Removal has no fallback.
long KrWin::updateLink(const QString &target, const QString &folderName, const QString &linkName, bool add,
                       bool allUsers)
{
    const long r = linkInFolder(target, folderName, linkName, add, allUsers);
    if (add && allUsers && r < 0)
        return linkInFolder(target, folderName, linkName, add, false);
    return r;
}

long KrWin::setDesktopLink(const QString &linkName, const QString &target, bool add, bool allUsers)
{
    return updateLink(target, QStringLiteral("Desktop"), linkName, add, allUsers);
}

long KrWin::setProgramsLink(const QString &linkName, const QString &target, bool add)
{
    const long r = updateLink(target, QStringLiteral("Programs"), linkName, add, false);
    // Only a negative result stops here. A removal that found no link for this user returns 1 and
    // goes on to the one for all users.
    if (r < 0)
        return r;
    // When adding, the fallback in updateLink() leads to the same user folder as the call above,
    // so without rights to the system folder the user's link is simply written again.
    return updateLink(target, QStringLiteral("Start Menu"), linkName, add, true);
}

long KrWin::setStartupLink(const QString &linkName, const QString &target, bool add)
{
    return updateLink(target, QStringLiteral("Startup"), linkName, add, false);
}
