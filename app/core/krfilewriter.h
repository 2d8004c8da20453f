#pragma once
// KrFileWriter: the one way the client replaces a file. The new bytes go to a temporary file beside
// the target, which is put in its place only once they are known to be on disk: every write
// checked, the buffer flushed and checked, the file synced and its size compared with what was
// written; then the rename, then the folder synced. On any failure the old file stays as it was,
// the temporary file is removed, and (unless the caller tells the user itself) the user is told
// once, with the path and the reason.
//
// QSaveFile alone is not enough: on Qt 5.15 a failure of the last flush inside commit() is not
// reported, so a file below the 16 KB write buffer on a full disk was renamed over the old one
// empty, and commit() answered true.
//
// Usage:
//   KrFileWriter out(path);
//   out.write(bytes);              // or hand out.device() to an image or document writer
//   if (!out.commit())
//       showError(out.errorString());
//   // or in one call: KrFileWriter::writeWhole(path, bytes)
//
// A writer not committed leaves the target untouched. prepare() makes the new bytes durable
// without touching the target, for a caller that must do something in between (keep a backup of
// the old file only once the new one is known good).

#include "app/core/krresult.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileDevice>
#include <QtCore/QString>

#include <functional>
#include <memory>

class QIODevice;
class QSaveFile;
class QSettings;

class KrFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(KrFileWriter)

public:
    enum Telling {
        TellUser,   // a failure is told to the user (once per file and run)
        CallerTells // the caller shows the error itself (a save the user asked for)
    };

    explicit KrFileWriter(const QString &path, Telling telling = TellUser);
    ~KrFileWriter();
    KrFileWriter(const KrFileWriter &) = delete;
    KrFileWriter &operator=(const KrFileWriter &) = delete;

    // The new file's permissions; by default those of the file it replaces, else the usual ones.
    // Called before the first write.
    void setPermissions(QFileDevice::Permissions permissions);

    // Appends bytes; false (and the writer failed) when not all were taken.
    bool write(const QByteArray &bytes);
    // The open temporary file, for writers that take a device; null when it could not be opened.
    QIODevice *device();

    // Flushes, checks, syncs and measures the temporary file; the target is not touched yet.
    bool prepare();
    // prepare(), then the rename and the folder's sync. True only when the new file is in place.
    bool commit();
    // Gives up: the temporary file goes, the target stays.
    void cancel();

    bool failed() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }

    // The whole of bytes as the file at path.
    static KrResult<void> writeWhole(const QString &path, const QByteArray &bytes, Telling telling = TellUser,
                                     QFileDevice::Permissions permissions = {});
    // Puts a file another writer finished (a printer's output) in place of target once it is
    // synced and, when endMark is given, its last bytes hold that mark (a writer that does not
    // report a full disk leaves it out); on failure the written file is removed.
    static KrResult<void> putInPlace(const QString &written, const QString &target, Telling telling = TellUser,
                                     const QByteArray &endMark = QByteArray());
    // The mark a finished PDF file ends with.
    static QByteArray pdfEndMark() { return QByteArrayLiteral("%%EOF"); }
    // Changes a settings file (INI) as a whole: change works on a copy beside it, which replaces
    // the file only when written whole. The file starts empty when there is none.
    static KrResult<void> updateSettingsFile(const QString &path, const std::function<void(QSettings &)> &change,
                                             Telling telling = TellUser);
    // Whether a settings file Qt's own writer wrote reached the disk whole: that writer does not
    // hear a failed last flush and leaves the file empty or cut short. Every line it writes ends
    // with a line end; it leaves a file empty only for a store of no keys.
    static bool isWholeSettingsFile(const QString &path, bool holdsKeys);
    // Writes the changes of a settings object over the file the client's settings live in (or any
    // other): Qt's own write does not hear a failed last flush and renames an empty or cut-short
    // file over the good one. The file is read before the write and looked at after it; one left
    // less than whole gets its old bytes back, the user is told once, and the answer is false. A
    // write Qt refused leaves the old file as it was and is told too. Every settings object that
    // writes calls this after its changes rather than leaving the write to its destructor.
    static bool syncSettings(QSettings &settings);
    // Syncs the folder holding path, so that a rename in it outlives a power loss.
    static bool syncFolderOf(const QString &path);
    // Tells the user that path could not be saved (once per file and run; a full disk once).
    static void tellUser(const QString &path, const QString &reason);

private:
    bool open();
    bool fail(const QString &reason);

    QString m_path;
    Telling m_telling;
    std::unique_ptr<QSaveFile> m_file;
    QFileDevice::Permissions m_permissions;
    qint64 m_written = 0;
    bool m_opened = false;
    bool m_prepared = false;
    bool m_done = false;
    QString m_error;
};
