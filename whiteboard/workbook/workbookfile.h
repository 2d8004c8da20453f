#pragma once
// WorkbookFile: ".krd" workbook files. A file is the seven bytes "KRWBV1:" followed by a message
// stream: the workbook and slide info, an empty generic map, every slide's history, another
// empty generic map, the current slide, and the pictures the slides use. Saving writes a
// temporary file and puts it in place only when every byte is known to be on disk, so a failed or
// killed save leaves the previous file as it was. Reading checks the whole file's framing first, so a
// broken file is refused with a clear error before anything of it is applied.

#include "whiteboard/network/wbreadahead.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <memory>

class QIODevice;

namespace KR {

class IKR_WhiteboardNetworkCallback;
class SharedWhiteBoard;
class WbPicturesAhead;
class WhiteboardNetworkCallback;
class Workbook;

class WorkbookFile
{
public:
    static QByteArray magic() { return QByteArrayLiteral("KRWBV1:"); }

    // Runs once the new file's bytes are on disk, before they replace the file at path (to keep a
    // backup of the old file only when the new one is good); false gives up, leaving it as it was.
    using BeforeReplace = std::function<bool()>;

    // Puts the file's blocks in place at path as write does (on another thread, say), answering
    // as it does.
    using Writer = std::function<bool(const QString &path, const QList<QByteArray> &blocks, QString *error,
                                      const BeforeReplace &beforeReplace)>;

    // Writes the workbook to path; false with the reason in error when anything failed (the file
    // at path is then untouched, and the workbook keeps its unsaved-changes state). A failure is
    // the caller's to tell. With a writer, the blocks go through it rather than write here.
    static bool save(SharedWhiteBoard *owner, Workbook *book, const QString &path, bool compressed,
                     const QString &clientInfo, QString *error, const BeforeReplace &beforeReplace = {},
                     const Writer &writer = {});
    // The two halves of save. snapshot turns the workbook into the file's bytes, as blocks to be
    // written back to back (the magic first), and changes the workbook the way a save does (file
    // name, saved undo positions, unsaved-changes state); GUI thread only. write puts blocks in
    // place at path through a temporary file, touches no workbook and may run on any thread; with
    // tellUser a failure is told to the user (once per file) besides being answered.
    static bool snapshot(SharedWhiteBoard *owner, Workbook *book, const QString &path, bool compressed,
                         const QString &clientInfo, QList<QByteArray> *blocks, QString *error);
    static bool write(const QString &path, const QList<QByteArray> &blocks, QString *error, bool tellUser = false,
                      const BeforeReplace &beforeReplace = {});

    // Opens a workbook file into a new workbook of the window at once (WorkbookLoad run to its
    // end): the file is checked, read through a local receiver, the slides take their info and tab
    // order, the workbook is named after the file and shows the slide the file names. Null with
    // the reason in error for a broken file (nothing of it is applied then).
    static Workbook *open(SharedWhiteBoard *owner, const QString &path, QString *error);
    // The same from an open device; name stands for the file's path.
    static Workbook *open(SharedWhiteBoard *owner, QIODevice *file, const QString &name, QString *error);

    // A workbook file's format error, with what is wrong in it.
    static QString formatError(const QString &detail);
    // What a file's decoding thread does ahead of the slides being built (WbReadAhead::Helper):
    // each picture starts decoding into pictures (when given) as soon as it is read, and plain
    // shapes are made for the receiver as their commands are decoded.
    static std::unique_ptr<WbReadAhead::Helper> readHelper(WbPicturesAhead *pictures,
                                                           WhiteboardNetworkCallback *receiver);

    // Checks a workbook file: the magic, whole messages back to back up to the end, the first
    // one the workbook info. False with the reason in error.
    static bool check(QIODevice *file, QString *error);
    // Checks the file, then hands every message to the receiver in file order. Nothing is handed
    // over from a broken file.
    static bool read(SharedWhiteBoard *owner, const QString &path, IKR_WhiteboardNetworkCallback *receiver,
                     QString *error);
    // The same from an open device, read from its start. With pictures, each picture starts
    // decoding there as soon as it is read.
    static bool read(SharedWhiteBoard *owner, QIODevice *file, IKR_WhiteboardNetworkCallback *receiver,
                     QString *error, WbPicturesAhead *pictures = nullptr);
};

} // namespace KR
