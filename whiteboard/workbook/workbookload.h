#pragma once
// WorkbookLoad: one workbook file read into a new workbook of the window, in parts. The file is
// checked and decoded on a thread of its own, where its plain shapes are made too; the window's
// thread builds the slides from the decoded messages some milliseconds at a time, between its
// other work. The workbook being filled is marked as loading (SharedWhiteBoard::isLoadingFile):
// nothing of it is sent, and its changes do not make it modified, until it is whole; the window's
// other workbooks and the meeting's messages go on as usual meanwhile. A broken file is refused
// before anything of it is applied.
//
// Thread contract: made, run and deleted on the GUI thread; the decoding thread only posts a call
// to it when more is decoded.

#include "whiteboard/network/wbreadahead.h"
#include "whiteboard/scene/wbimagestore.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtCore/QVariantMap>

#include <atomic>
#include <memory>

class QIODevice;

namespace KR {

class GraphicsScene;
class SharedWhiteBoard;
class WhiteboardNetworkCallback;
class Workbook;

class WorkbookLoad : public QObject
{
    Q_OBJECT
public:
    // The file at path; the workbook is named after it.
    WorkbookLoad(SharedWhiteBoard *owner, const QString &path);
    // An open device, read from its start by the decoding thread (untouched by anyone else until
    // the load is finished or deleted); name stands for the file's path.
    WorkbookLoad(SharedWhiteBoard *owner, QIODevice *device, const QString &name);
    // The owner outlives the load. A load given up leaves the workbook with what it has, no longer marked as loading.
    ~WorkbookLoad() override;

    // Builds for about budgetNs of the calling thread's time, or with wait until finished. True once
    // finished: workbook() is the workbook read, or null with error() saying why (empty when the
    // workbook was closed before it was whole).
    bool run(qint64 budgetNs, bool wait = false);
    // Runs a part of partNs each time the event loop turns (or more is decoded) until finished,
    // then emits finished().
    void start(qint64 partNs);
    bool isFinished() const { return m_finished; }
    Workbook *workbook() const;
    QString error() const { return m_error; }
    QString name() const { return m_name; }
    // Pictures refused for the pixel budget, to be told to the user once the workbook is whole
    // (tellRefusedPictures: a dialog, which the caller shows where nothing of the load is at work).
    int refusedPictures() const;
    static void tellRefusedPictures(SharedWhiteBoard *owner, const QString &name, int refused);

    // Where the time went: the decoding thread's processor time (checking and decoding the file,
    // making its plain shapes), and the window thread's in building shapes and histories, in the
    // slides' area indexes and in finishing (pictures, slide infos, the slide shown), with the
    // number of parts and the longest.
    struct Timings
    {
        qint64 decodeNs = 0;
        qint64 buildNs = 0;
        qint64 indexNs = 0;
        qint64 finishNs = 0;
        int parts = 0;
        qint64 longestPartNs = 0;
    };
    Timings timings() const;

signals:
    // The workbook was made (its tab exists, nothing of it is filled yet); emitted from run().
    void workbookMade(Workbook *book);
    void finished();

private:
    WorkbookLoad(SharedWhiteBoard *owner, const QString &name, QIODevice *device);
    void resume();
    // Takes in the workbook the receiver made; false when it went away meanwhile.
    bool watchWorkbook();
    // The shapes added to large slides go into their area indexes a part's worth at a time.
    void indexAdded();
    // Hands decoded messages to the receiver for budgetNs (or all of them, waiting, with wait).
    void deliver(qint64 budgetNs, bool wait);
    // The workbook's finish, step by step (whole: every step): slide infos and name, pictures,
    // the slide the file names shown.
    void finish(bool whole);
    // The workbook takes input and is painted again, no longer marked as loading.
    void showWhole();
    void giveUp(const QString &error);

    SharedWhiteBoard *m_owner;
    QString m_name;
    std::unique_ptr<WhiteboardNetworkCallback> m_receiver;
    WbPicturesAhead m_pictures;
    std::unique_ptr<WbReadAhead::Helper> m_helper;
    // The error the decoding thread found; read once it has finished.
    QString m_decodeError;
    std::atomic<qint64> m_decodeNs{0};
    std::unique_ptr<WbReadAhead::Stream> m_stream;
    bool m_started = false;
    QPointer<Workbook> m_book;
    bool m_madeBook = false;
    QVariantMap m_workbookInfo;
    QSet<GraphicsScene *> m_sized;
    bool m_read = false;
    int m_finishStep = 0;
    bool m_finished = false;
    QTimer m_next;
    bool m_running = false;
    bool m_waiting = false;
    qint64 m_partNs = 0;
    QString m_error;
    Timings m_timings;
};

} // namespace KR
