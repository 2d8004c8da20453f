#include "app/core/kr.h"
#include "app/core/krkeychainstore.h"
#include "platform/krhresult.h"
#include "app/core/krfilewriter.h"
#include "app/core/krsecretstore.h"
#include "app/core/krlog.h"
#include "app/core/logwindow.h"
#include "app/core/krstoragenotices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextCodec>

namespace {

const char kOrganisation[] = "Quillmark";
// Fixed forever: changing it would make every stored secret unreadable.
const char kScrambleKey = char(0x5A);

QSettings *g_store = nullptr;
// Two worker threads touch single keys (the network monitor, the presenter-module installer);
// the one store object is serialised with the GUI thread's use by this lock.
QRecursiveMutex g_storeLock;
QString g_applicationName = QStringLiteral("CorvaView");
QSettings::Format g_format = QSettings::NativeFormat;
bool g_probeFailsForTest = false;
// Where the store lives instead when its own file could not be put aside (empty: its own file).
QString g_substitutePath;

// Changes made together are written once: with coalescing on and an application running, a change
// is kept in the store and written by one checked write when the application's thread next takes
// its events (or at quit, close and open), however many changes came meanwhile.
bool g_coalescing = false;
bool g_writePending = false;
bool g_writeScheduled = false;
bool g_flushAtQuit = false;

KrSecretStore *g_secretStore = nullptr;
bool g_secretFallbackWarned = false;
bool g_writeFailureWarned = false;

// Stands in the settings for a password kept in the secret store. Braces are outside the Base64
// alphabet, so no scrambled value can look like it.
const char kSecretMarker[] = "{secret-store}";

QString secretName(const QString &key) { return KrSecretStore::nameOf(g_applicationName, key); }

void warnSecretFallback()
{
    if (g_secretFallbackWarned)
        return;
    g_secretFallbackWarned = true;
    KrLog::log(QStringLiteral("Settings: Warning: no system secret store is running; passwords are kept "
                                  "scrambled (not encrypted) in the settings"),
                   0);
}

// A store object writes its changes by itself when its thread next takes its events (Qt posts it
// an update request at each change), through Qt's own unchecked write. The store's changes are
// written by the checked write only: those requests are dropped.
class UncheckedWriteFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::UpdateRequest; }
};

// The store object over the settings file, or over the one kept elsewhere for this run.
QSettings *newStore()
{
    QSettings *store = !g_substitutePath.isEmpty()
                           ? new QSettings(g_substitutePath, QSettings::IniFormat)
                           : new QSettings(g_format, QSettings::UserScope, QString::fromLatin1(kOrganisation),
                                           g_applicationName);
    store->installEventFilter(new UncheckedWriteFilter(store));
    return store;
}

// A settings file is a few kilobytes; one far larger took seconds to read at every start.
constexpr qint64 kMaxSettingsBytes = 2 * 1024 * 1024;

// Writes the store's changes through the checked settings write: Qt's own write of the file
// (shared with the other store objects of the process) renames an empty or cut-short file over the
// good one on a full disk and reports no error.
// Called with the store lock held.
bool syncKeepingWholeFile()
{
    // What is written now is no longer pending.
    g_writePending = false;
    // A store object keeps the first error it met for good: a write that succeeds once there is
    // room again would still answer failed. A fresh object over the same file starts clean; the
    // changes not written yet belong to the file's shared state, not to the object, and stay.
    if (g_store->status() != QSettings::NoError) {
        delete g_store;
        g_store = newStore();
    }
    return KrFileWriter::syncSettings(*g_store);
}

// A store whose file cannot be written (read-only or full disk, a folder in its place) keeps values
// in memory only: they are gone at exit. The write is reported as failed and the log says so once
// per run. Called with the store lock held.
long syncedResult(QString *warning)
{
    if (syncKeepingWholeFile())
        return KR_S_OK;
    if (!g_writeFailureWarned) {
        // Writes before the log exists (the start-up imports) would drop the warning: it is given
        // again once there is a log to hold it.
        g_writeFailureWarned = LogWindow::existing() != nullptr;
        *warning = QStringLiteral("Settings: Error: cannot write '%1'; changes are lost when the client ends")
                       .arg(g_store->fileName());
    }
    return KR_E_FAIL;
}

long logged(long result, const QString &warning)
{
    if (!warning.isEmpty())
        KrLog::log(warning, 0);
    return result;
}

// Writes what is pending. Called with the store lock held.
long flushPending(QString *warning)
{
    if (!g_writePending || !g_store)
        return KR_S_OK;
    return syncedResult(warning);
}

void writePendingNow()
{
    QString warning;
    QMutexLocker lock(&g_storeLock);
    g_writeScheduled = false;
    const long hr = flushPending(&warning);
    lock.unlock();
    logged(hr, warning);
}

// The application's thread writes what is pending when it next takes its events. Called with the
// store lock held.
void scheduleWrite()
{
    if (g_writeScheduled)
        return;
    g_writeScheduled = true;
    QCoreApplication *app = QCoreApplication::instance();
    // Also from a worker thread: the write is queued to the application's thread, which takes it
    // after the events queued before it.
    QMetaObject::invokeMethod(app, &writePendingNow, Qt::QueuedConnection);
    if (!g_flushAtQuit) {
        // Nothing is lost at the end: the event loop takes no queued call after quit.
        g_flushAtQuit = true;
        QObject::connect(app, &QCoreApplication::aboutToQuit, &writePendingNow);
        QObject::connect(app, &QObject::destroyed, [] {
            // Its queued write is gone with it; what is pending is written at close.
            QMutexLocker lock(&g_storeLock);
            g_flushAtQuit = g_writeScheduled = false;
        });
    }
}

// The store was changed: written at once, or with coalescing on, with whatever else changes
// before the application's thread takes its events again (the write's failure is then logged
// there, and the change answers success: it is in the store). Called with the store lock held.
long writeChange(QString *warning)
{
    if (!g_coalescing || !QCoreApplication::instance())
        return syncedResult(warning);
    g_writePending = true;
    scheduleWrite();
    return KR_S_OK;
}

// The store with what others wrote read in (the scene's own store object shares the file, another
// run may have written it). With changes of ours pending it is taken as it is: reading the file
// in would write them now, and they are written together shortly. Called with the store lock held.
bool refreshed()
{
    return g_writePending || syncKeepingWholeFile();
}

// Whether the store holds the value under the key already, after reading what others wrote. Such
// a write is left out: every sync with a change rewrites the whole file and flushes it to disk,
// and each start sets or writes back a dozen keys to the values they hold. A store that cannot be
// read or written answers no, so the write goes ahead and its failure is reported as before.
// Called with the store lock held.
bool holdsAlready(const QString &key, const QVariant &value)
{
    if (!refreshed() || !g_store->contains(key))
        return false;
    const QVariant stored = g_store->value(key);
    if (stored.userType() == value.userType())
        return stored == value;
    // A file keeps numbers and booleans as text, and reads them back as text.
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return stored.userType() == QMetaType::QString && stored.toString() == value.toString();
    default:
        return false;
    }
}

// Whether nothing is stored under the key, nor below it when it names a group. Called with the
// store lock held.
bool holdsNothing(const QString &key)
{
    if (!refreshed() || g_store->contains(key))
        return false;
    g_store->beginGroup(key);
    const bool empty = g_store->allKeys().isEmpty();
    g_store->endGroup();
    return empty;
}

// The file the store reads, found without reading it.
QString settingsFilePath(QSettings::Format format, const QString &applicationName)
{
    const QSettings probe(format, QSettings::UserScope, QString::fromLatin1(kOrganisation),
                          QStringLiteral("tq5-settings-path-probe"));
    return QFileInfo(probe.fileName()).absolutePath() + QLatin1Char('/') + applicationName + QStringLiteral(".conf");
}

// What a line of a settings file is. The store's writer escapes every control character and
// every character beyond ASCII, so a line with a control character or with bytes that are no text
// (a NUL, random bytes) is never its; one edited by hand may hold UTF-8.
enum class SettingsLine { Kept, Key, Group, BrokenGroup, Unreadable };

bool isTextLine(const QByteArray &text)
{
    for (const char c : text)
        if ((uchar(c) < 0x20 && c != '\t') || uchar(c) == 0x7F)
            return false;
    QTextCodec::ConverterState state;
    QTextCodec::codecForMib(106)->toUnicode(text.constData(), text.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

SettingsLine settingsLineKind(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    if (!isTextLine(text))
        return SettingsLine::Unreadable;
    if (text.isEmpty() || text.startsWith(';') || text.startsWith('#'))
        return SettingsLine::Kept;
    if (text.startsWith('['))
        return text.endsWith(']') ? SettingsLine::Group : SettingsLine::BrokenGroup;
    return text.indexOf('=') > 0 ? SettingsLine::Key : SettingsLine::Unreadable;
}

// The lines of a settings file that can be read; damaged tells whether any were left out. Every
// line the store writes ends with a line end: a last line without one was cut short, its value
// incomplete. A group line that cannot be read leaves its keys without a group: they are left out
// up to the next group, as they would otherwise land in the group before it and could stand
// for keys of the same name there. The other groups keep their keys. Empty when no group or key
// could be read (blank lines and comments alone are no settings).
QByteArray readableSettings(const QByteArray &bytes, bool *damaged)
{
    *damaged = false;
    QByteArray kept;
    bool anySetting = false;
    bool inBrokenGroup = false;
    int start = 0;
    while (start < bytes.size()) {
        const int end = bytes.indexOf('\n', start);
        if (end < 0) {
            *damaged = true;
            break;
        }
        const QByteArray line = bytes.mid(start, end + 1 - start);
        start = end + 1;
        switch (settingsLineKind(line)) {
        case SettingsLine::Group:
            inBrokenGroup = false;
            anySetting = true;
            kept += line;
            break;
        case SettingsLine::Key:
            if (!inBrokenGroup) {
                anySetting = true;
                kept += line;
            }
            break;
        case SettingsLine::Kept:
            if (!inBrokenGroup)
                kept += line;
            break;
        case SettingsLine::BrokenGroup:
            inBrokenGroup = true;
            *damaged = true;
            break;
        case SettingsLine::Unreadable:
            *damaged = true;
            break;
        }
    }
    return anySetting ? kept : QByteArray();
}

// A name beside path for its old file that no other file has.
QString asidePathFor(const QString &path)
{
    const QString base = path + QStringLiteral(".reset-")
                       + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    return aside;
}

// Where the store lives for this run when its own file cannot be used or replaced: in a folder
// made for this run (private, with a name nobody can foresee or plant), never straight in the
// shared temporary folder, as the store's folder is made the user's alone, which would have shut
// every other user and service out of that folder. It starts with the bytes given.
void useSubstitute(const QByteArray &bytes)
{
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tq5-settings-XXXXXX"));
    if (!folder.isValid())
        return;
    folder.setAutoRemove(false);
    g_substitutePath = folder.filePath(QStringLiteral("CorvaView.conf"));
    if (!bytes.isEmpty())
        KrFileWriter::writeWhole(g_substitutePath, bytes, KrFileWriter::CallerTells,
                                 QFile::ReadOwner | QFile::WriteOwner);
}

// A settings file that is too large, not a settings file or unreadable is put aside whole (the
// user may want it back) and the client starts from the default settings, saying so. Where it
// cannot be put aside, the store is kept elsewhere for this run and the file is left untouched.
// A file that is a settings file in part (NULs after a good start, a last line cut short, lines
// of plain text) is copied aside byte for byte and keeps what can be read of it.
void checkSettingsFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    int problem = -1;
    QByteArray bytes;
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        problem = KrStorageNotices::SettingsCannotBeRead;
    else if (info.size() > kMaxSettingsBytes)
        problem = KrStorageNotices::SettingsTooLarge;
    else
        bytes = file.read(kMaxSettingsBytes + 1);
    file.close();
    bool damaged = false;
    const QByteArray readable = problem < 0 ? readableSettings(bytes, &damaged) : QByteArray();
    // Qt reads a file with one broken group line as no settings at all: the lines are judged
    // first, so such a file keeps its other groups. Qt's own verdict stays the last word on a file
    // whose every line looks right.
    if (problem < 0 && !damaged && QSettings(path, QSettings::IniFormat).status() == QSettings::FormatError)
        problem = KrStorageNotices::SettingsNotASettingsFile;
    if (problem < 0) {
        if (!damaged)
            return;
        const QString aside = asidePathFor(path);
        // As private as the store itself: it may hold scrambled passwords.
        const bool keptAside =
            KrFileWriter::writeWhole(aside, bytes, KrFileWriter::CallerTells, QFile::ReadOwner | QFile::WriteOwner)
                .ok();
        const bool repaired = keptAside && KrFileWriter::writeWhole(path, readable, KrFileWriter::CallerTells).ok();
        KrStorageNotices::setSettingsProblem(readable.isEmpty() ? KrStorageNotices::SettingsNotASettingsFile
                                                                : KrStorageNotices::SettingsDamaged);
        if (repaired) {
            if (readable.isEmpty())
                KrStorageNotices::report(KrStorageNotices::SettingsReset, path, aside);
            else
                KrStorageNotices::report(KrStorageNotices::SettingsRepaired, path, aside);
            return;
        }
        if (keptAside)
            QFile::remove(aside);
        useSubstitute(readable);
        KrStorageNotices::report(KrStorageNotices::SettingsUnreadable, path);
        return;
    }
    KrStorageNotices::setSettingsProblem(KrStorageNotices::SettingsProblem(problem));
    const QString aside = asidePathFor(path);
    if (QFile::rename(path, aside)) {
        KrStorageNotices::report(KrStorageNotices::SettingsReset, path, aside);
        return;
    }
    useSubstitute(QByteArray());
    KrStorageNotices::report(KrStorageNotices::SettingsUnreadable, path);
}

// A run that ended while it took the store's lock (killed, or the power lost) can leave the lock
// file empty: it is made first and its owner written into it next. Qt cannot tell whose such a
// lock is and holds every write until the lock is 30 s old, so the next start waited that long
// before its first window. A live writer fills its lock at once: an empty one seconds old is
// left over.
void removeLeftoverLock(const QString &store)
{
    const QFileInfo lock(store + QStringLiteral(".lock"));
    if (lock.isFile() && !lock.isSymLink() && lock.size() == 0
        && lock.lastModified().msecsTo(QDateTime::currentDateTime()) > 2000)
        QFile::remove(lock.filePath());
}

// The store kept elsewhere served this run only.
void removeSubstitute()
{
    if (g_substitutePath.isEmpty())
        return;
    QFile::remove(g_substitutePath);
    QDir().rmdir(QFileInfo(g_substitutePath).absolutePath());
    g_substitutePath.clear();
}

} // namespace

long Kr::openSettings(const QString &applicationName)
{
    QMutexLocker lock(&g_storeLock);
    g_applicationName = applicationName.trimmed();
    if (g_store) {
        syncKeepingWholeFile();
        delete g_store;
        g_store = nullptr;
    }
    removeSubstitute();
    const QString path = settingsFilePath(g_format, g_applicationName);
    removeLeftoverLock(path);
    checkSettingsFile(path);
    g_store = newStore();
    // The store holds scrambled passwords and account data: the user's alone, also when an older
    // run left it readable by others. Qt rewrites the file keeping the permissions it finds.
    const QString file = g_store->fileName();
    makePrivateDir(QFileInfo(file).absolutePath());
    makePrivateFile(file);
    return KR_S_OK;
}

long Kr::initSettings()
{
    const long hr = openSettings(g_applicationName);
    if (KR_FAILED(hr))
        return hr;
    // The probe and its removal are written by one checked write.
    bool ok = false;
    {
        QString warning;
        QMutexLocker lock(&g_storeLock);
        g_store->setValue(QStringLiteral("test"), true);
        ok = g_store->value(QStringLiteral("test"), false).toBool() && !g_probeFailsForTest;
        if (ok)
            g_store->remove(QStringLiteral("test"));
        writeChange(&warning);
        lock.unlock();
        logged(KR_S_OK, warning);
    }
    if (ok)
        return hr;
    g_format = QSettings::IniFormat;
    return openSettings(g_applicationName);
}

int Kr::closeSettings()
{
    QMutexLocker lock(&g_storeLock);
    if (!g_store)
        return 1;
    // Changes made on the store object itself are written here, checked, not by its destructor.
    syncKeepingWholeFile();
    delete g_store;
    g_store = nullptr;
    removeSubstitute();
    return 0;
}

long Kr::syncSettings()
{
    QString warning;
    QMutexLocker lock(&g_storeLock);
    if (!g_store)
        return KR_E_FAIL;
    const long hr = syncedResult(&warning);
    lock.unlock();
    return logged(hr, warning);
}

void Kr::setSettingsWritesCoalesced(bool on)
{
    QString warning;
    QMutexLocker lock(&g_storeLock);
    g_coalescing = on;
    const long hr = on ? KR_S_OK : flushPending(&warning);
    lock.unlock();
    logged(hr, warning);
}

bool Kr::isSettingsOpen() { return g_store != nullptr; }
QString Kr::settingsApplicationName() { return g_applicationName; }
bool Kr::settingsUseIniFormat() { return g_format == QSettings::IniFormat; }
QSettings *Kr::settingsStore() { return g_store; }
void Kr::setSettingsProbeFailsForTest(bool fails) { g_probeFailsForTest = fails; }

QVariant Kr::settingValue(const QString &key, const QVariant &def, bool writeBack)
{
    QMutexLocker lock(&g_storeLock);
    if (!g_store)
        return def;
    const QString k = key.trimmed();
    const QVariant v = g_store->value(k, def);
    if (writeBack && v == def && !holdsAlready(k, v)) {
        g_store->setValue(k, v);
        QString warning;
        writeChange(&warning);
        lock.unlock();
        logged(KR_S_OK, warning);
    }
    return v;
}

QString Kr::settingString(const QString &key, const QString &def, bool writeBack)
{
    return settingValue(key, def.trimmed(), writeBack).toString().trimmed();
}

int Kr::settingInt(const QString &key, int def, bool writeBack)
{
    return settingValue(key, def, writeBack).toInt();
}

bool Kr::settingBool(const QString &key, bool def, bool writeBack)
{
    return settingValue(key, def, writeBack).toBool();
}

long Kr::setSetting(const QString &key, const QVariant &value)
{
    QString warning;
    QMutexLocker lock(&g_storeLock);
    if (!g_store)
        return KR_E_FAIL;
    const QString k = key.trimmed();
    if (holdsAlready(k, value))
        return KR_S_OK;
    g_store->setValue(k, value);
    const long hr = writeChange(&warning);
    lock.unlock();
    return logged(hr, warning);
}

long Kr::setSettingString(const QString &key, const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return removeSetting(key);
    return setSetting(key, t);
}

long Kr::removeSetting(const QString &key)
{
    if (isSecretKey(key) && settingString(key) == QLatin1String(kSecretMarker) && secretStore()->isAvailable())
        secretStore()->remove(secretName(key));
    QString warning;
    QMutexLocker lock(&g_storeLock);
    if (!g_store)
        return KR_E_FAIL;
    const QString k = key.trimmed();
    if (holdsNothing(k))
        return KR_S_OK;
    g_store->remove(k);
    const long hr = writeChange(&warning);
    lock.unlock();
    return logged(hr, warning);
}

QByteArray Kr::xorBytes(const QByteArray &bytes)
{
    QByteArray out(bytes);
    for (char &c : out)
        c = char(c ^ kScrambleKey);
    return out;
}

QString Kr::scramble(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QString();
    return QString::fromLatin1(xorBytes(t.toUtf8()).toBase64()).trimmed();
}

QString Kr::unscramble(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QString();
    // fromBase64 skips characters outside the alphabet, as stored values may carry stray ones.
    const QByteArray raw = QByteArray::fromBase64(t.toUtf8());
    // The whole decoded length: a secret may hold a zero byte, and what follows it is still its.
    const QByteArray plain = xorBytes(raw);
    return QString::fromUtf8(plain.constData(), plain.size()).trimmed();
}

QString Kr::scrambledSettingString(const QString &key, const QVariant &def)
{
    const QString scrambledDefault = scramble(def.toString().trimmed());
    const QString stored = settingString(key, scrambledDefault, false);
    if (stored == QLatin1String(kSecretMarker) && isSecretKey(key)) {
        KrSecretStore *store = secretStore();
        bool ok = false;
        const QString secret = store->isAvailable() ? store->read(secretName(key), &ok) : QString();
        if (ok)
            return secret.trimmed();
        KrLog::log(QStringLiteral("Settings: the secret store holds no password for '%1'").arg(key.trimmed()), 0);
        return def.toString().trimmed();
    }
    return unscramble(stored).trimmed();
}

long Kr::setScrambledSetting(const QString &key, const QString &text)
{
    const QString t = text.trimmed();
    if (g_store && isSecretKey(key)) {
        KrSecretStore *store = secretStore();
        if (store->isAvailable()) {
            if (t.isEmpty())
                store->remove(secretName(key));
            else if (store->write(secretName(key), t))
                return setSetting(key, QString::fromLatin1(kSecretMarker));
        }
        if (!t.isEmpty())
            warnSecretFallback();
    }
    return setSetting(key, scramble(t));
}

bool Kr::isSecretKey(const QString &key)
{
    const QString k = key.trimmed();
    // Password-bearing keys carry the word anywhere in their last section: "pref_acctPassword",
    // "proxyPasswordHttps", "proxyPassword0".
    const QStringRef last = k.midRef(k.lastIndexOf(QLatin1Char('/')) + 1);
    // The automatic remote-support PIN opens the desktop to a supporter without a question.
    return last.contains(QLatin1String("Password")) || last == QLatin1String("pref_autoRemotePin");
}

void Kr::setSecretStore(KrSecretStore *store)
{
    g_secretStore = store;
    g_secretFallbackWarned = false;
}

KrSecretStore *Kr::secretStore()
{
    if (g_secretStore)
        return g_secretStore;
    static KrKeychainStore system;
    return &system;
}

QString Kr::secretMarker() { return QString::fromLatin1(kSecretMarker); }

QString KrSecretStore::nameOf(const QString &application, const QString &key)
{
    return application + QLatin1Char('/') + key.trimmed();
}
