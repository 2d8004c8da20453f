/*
 * Storage problems pass through report(), which drops a kind and place it has already seen, prints
 * the text to standard error, and then either queues the notice or shows it. Queued notices wait
 * until showPending() sets g_noticesShowing and drains the list; after that a notice is shown
 * directly, or by a queued call when another thread reported it. The shared lists and flags are
 * guarded by g_noticeLock, which is not recursive and so must be free whenever text() is called,
 * because text() takes it for the settings notices. Separate helpers probe the file system for a
 * full disk or a folder that takes no files.
 */
#include "app/core/krstoragenotices.h"
#include "app/core/kr.h"
#include "app/core/krlog.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QSet>
#include <QtCore/QStorageInfo>
#include <QtCore/QTemporaryFile>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <cstdio>

namespace {

struct StorageNotice
{
    int kind = 0;
    QString place;
    QString detail;
};

QMutex g_noticeLock;
QList<StorageNotice> g_pendingNotices;
QSet<QString> g_toldNotices; // kind and place
QStringList g_toldNoticeTexts;
bool g_noticesShowing = false;
int g_settingsProblem = KrStorageNotices::SettingsNotASettingsFile;

// Less than this left on the file system counts as full: a write that failed there ran out of room.
constexpr qint64 kFullDiskBytes = 256 * 1024;

// The nearest folder of path that exists.
QString nearestExistingFolder(const QString &path)
{
    // A folder that exists is its own starting point; for anything else the search starts at the
    // parent. With /data/a/b.txt and no folder a, it tries /data/a and then returns /data.
    const QFileInfo info(path);
    QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    while (!folder.isEmpty() && !QFileInfo::exists(folder)) {
        const QString parent = QFileInfo(folder).absolutePath();
        // The root is its own parent, so this ends the climb there.
        if (parent == folder)
            break;
        folder = parent;
    }
    return folder;
}

QString nearestStorageRoot(const QString &path)
{
    // When the file system cannot be determined, path itself is returned, so report() then keys a
    // full disk by the single path.
    const QStorageInfo storage(nearestExistingFolder(path));
    return storage.isValid() ? storage.rootPath() : path;
}

void showStorageNotice(const StorageNotice &notice, QWidget *over = nullptr)
{
    // The text is built again here, so a notice that waited uses the language and settings problem
    // in force when it is shown.
    const QString text = KrStorageNotices::text(KrStorageNotices::Kind(notice.kind), notice.place, notice.detail);
    KrLog::log(QStringLiteral("Storage: ") + text, 0);
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        Kr::showMessageBox(QStringLiteral("TQ5"), text, over, false, QMessageBox::Warning, QMessageBox::Ok, true);
}

} // namespace

void KrStorageNotices::report(Kind kind, const QString &place, const QString &detail)
{
    const StorageNotice notice{int(kind), place, detail};
    bool showNow = false;
    {
        // A full disk is told once for the whole file system, whichever file found it full.
        const QString keyPlace = kind == DiskFull ? nearestStorageRoot(place) : place;
        // The file system was queried above, before locking, so a slow disk does not hold up other
        // reporting threads.
        QMutexLocker lock(&g_noticeLock);
        // The detail is not part of the key: a second report with another reason is dropped. A
        // full disk mounted at /home gives "1\n/home".
        const QString key = QString::number(int(kind)) + QLatin1Char('\n') + keyPlace;
        if (g_toldNotices.contains(key))
            return;
        g_toldNotices.insert(key);
        // Read under the same lock that showPending() holds while it sets the flag and takes the
        // list, so a notice is either queued before the swap or shown here, not lost or shown
        // twice.
        showNow = g_noticesShowing;
        if (!showNow)
            g_pendingNotices << notice;
    }
    // Standard error hears of it at once: a start that ends before any window shows still says why.
    const QString told = text(kind, place, detail);
    {
        QMutexLocker lock(&g_noticeLock);
        g_toldNoticeTexts << told;
    }
    std::fprintf(stderr, "tq4: %s\n", qPrintable(told));
    if (!showNow)
        return;
    // Without an application object showStorageNotice() only logs, so it may run on this thread.
    // The queued call captures a copy of the notice because report() has returned by the time it
    // runs.
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        showStorageNotice(notice);
    else
        QMetaObject::invokeMethod(app, [notice] { showStorageNotice(notice); }, Qt::QueuedConnection);
}

// Call this before reporting SettingsReset or SettingsUnreadable, since report() builds the text
// with the reason at once.
void KrStorageNotices::setSettingsProblem(SettingsProblem problem)
{
    QMutexLocker lock(&g_noticeLock);
    g_settingsProblem = int(problem);
}

void KrStorageNotices::showPending(QWidget *over)
{
    // The list is moved out under the lock and shown after it is released. The boxes open on the
    // calling thread, so this belongs on the application's thread.
    QList<StorageNotice> pending;
    {
        QMutexLocker lock(&g_noticeLock);
        g_noticesShowing = true;
        pending.swap(g_pendingNotices);
    }
    for (const StorageNotice &notice : qAsConst(pending))
        showStorageNotice(notice, over);
}

QString KrStorageNotices::text(Kind kind, const QString &place, const QString &detail)
{
    const QString shownPlace = QDir::toNativeSeparators(place);
    switch (kind) {
    case FolderNotWritable:
        return tr("The folder %1 cannot be written (%2). The client goes on without keeping what belongs there.")
            .arg(shownPlace, detail);
    case DiskFull:
        return tr("The disk is full: %1 could not be written. Free some space on it; until then the client "
                  "keeps nothing more there.")
            .arg(shownPlace);
    case LogFolderIsFile:
        return tr("No log is kept: %1 is a file, not a folder.").arg(shownPlace);
    case LogNotWritable:
        return tr("No log is kept: the folder %1 cannot be written (%2).").arg(shownPlace, detail);
    case FileNotSaved:
        return tr("%1 could not be saved (%2). The file as it was before is kept.").arg(shownPlace, detail);
    case SettingsRepaired:
        return tr("Your settings file was damaged; what could be read of it is kept and the rest is back at the "
                  "defaults. The damaged file was kept as %1.")
            .arg(QDir::toNativeSeparators(detail));
    // Both kinds share the reason; they differ in whether the old file was put aside (detail) or
    // is still at its place.
    case SettingsReset:
    case SettingsUnreadable: {
        int problem;
        {
            QMutexLocker lock(&g_noticeLock);
            problem = g_settingsProblem;
        }
        const QString reason = problem == SettingsTooLarge ? tr("the file is too large")
                             : problem == SettingsCannotBeRead ? tr("the file cannot be read")
                             : problem == SettingsDamaged ? tr("the file is damaged")
                                                               : tr("the file is not a settings file");
        if (kind == SettingsReset)
            return tr("Your settings could not be used (%1) and were reset to the defaults. The old file was "
                      "kept as %2.")
                .arg(reason, QDir::toNativeSeparators(detail));
        return tr("Your settings in %1 could not be used (%2); the client runs with the default settings.")
            .arg(shownPlace, reason);
    }
    }
    return QString();
}

bool KrStorageNotices::isDiskFull(const QString &path)
{
    // The nearest folder that exists tells the file system.
    const QStorageInfo storage(nearestExistingFolder(path));
    // The first two tests matter because an invalid QStorageInfo gives -1 bytes, which would pass
    // for a full disk.
    return storage.isValid() && storage.isReady() && storage.bytesAvailable() < kFullDiskBytes;
}

// True is returned even when the notice had been told before, so the caller knows the cause either
// way.
bool KrStorageNotices::reportIfDiskFull(const QString &path)
{
    if (!isDiskFull(path))
        return false;
    report(DiskFull, path);
    return true;
}

bool KrStorageNotices::canWriteIn(const QString &folder, QString *reason)
{
    // Tested before mkpath() so that the user gets this more exact reason.
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir()) {
        if (reason)
            *reason = tr("a file is in its place");
        return false;
    }
    if (!QDir().mkpath(folder)) {
        if (reason)
            *reason = tr("it cannot be created");
        return false;
    }
    // Creating a real file also catches what permission bits do not show, such as a read-only
    // mount. QTemporaryFile deletes the probe when it goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral("/.tq5-write-probe-XXXXXX"));
    if (!probe.open()) {
        if (reason)
            *reason = probe.errorString();
        return false;
    }
    return true;
}

QStringList KrStorageNotices::toldTexts()
{
    QMutexLocker lock(&g_noticeLock);
    return g_toldNoticeTexts;
}

void KrStorageNotices::resetForTest()
{
    QMutexLocker lock(&g_noticeLock);
    g_pendingNotices.clear();
    g_toldNotices.clear();
    g_toldNoticeTexts.clear();
    g_noticesShowing = false;
    g_settingsProblem = SettingsNotASettingsFile;
}
