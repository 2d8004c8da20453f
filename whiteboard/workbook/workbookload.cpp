#include "workbookload.h"

#include "workbook.h"
#include "workbookfile.h"

#include "whiteboard/colorpicker/wbdialogseam.h"
#include "whiteboard/network/wbsave2file.h"
#include "whiteboard/receiver/whiteboardnetworkcallback.h"
#include "whiteboard/scene/graphicsscene.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/sharedwhiteboard.h"
#include "whiteboard/scene/undostack.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtWidgets/QMessageBox>

#include <cerrno>
#include <ctime>
#include <limits>

namespace KR {

namespace {

qint64 threadNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The file as the decoder reads it: it ends where it is once the read is stopped, so that a
// load given up does not wait for the rest of a large file to be decoded for nothing.
class StoppableDevice : public QIODevice
{
public:
    StoppableDevice(QIODevice *file, const std::atomic<bool> &stopped)
        : m_file(file)
        , m_end(file->size())
        , m_stopped(stopped)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        // The file's size is asked once: asking a file for what is left costs a system call.
        return m_stopped ? 0 : QIODevice::bytesAvailable() + qMax<qint64>(0, m_end - m_file->pos());
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override { return m_stopped ? -1 : m_file->read(data, maxSize); }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice *m_file;
    qint64 m_end;
    const std::atomic<bool> &m_stopped;
};

// Reads the device through, from its start, once it passed the check.
void decodeChecked(QIODevice *device, IKR_WhiteboardNetworkCallback *recorder, const std::atomic<bool> &stopped,
                   QString *error)
{
    if (!device->seek(0) || !WorkbookFile::check(device, error))
        return;
    StoppableDevice reading(device, stopped);
    WbSave2File stream(nullptr, nullptr);
    stream.setReadCallback(recorder);
    stream.read(&reading);
}

// Raises the window's loading flag for one part: whatever runs in it runs as a file is read.
class LoadingPart
{
public:
    explicit LoadingPart(SharedWhiteBoard *owner)
        : m_owner(owner)
        , m_was(owner->isLoadingFile(nullptr))
    {
        m_owner->setLoadingFile(true);
    }
    ~LoadingPart() { m_owner->setLoadingFile(m_was); }

private:
    SharedWhiteBoard *m_owner;
    bool m_was;
};

} // namespace

WorkbookLoad::WorkbookLoad(SharedWhiteBoard *owner, const QString &path)
    : WorkbookLoad(owner, path, nullptr)
{
}

WorkbookLoad::WorkbookLoad(SharedWhiteBoard *owner, QIODevice *device, const QString &name)
    : WorkbookLoad(owner, name, device)
{
}

WorkbookLoad::WorkbookLoad(SharedWhiteBoard *owner, const QString &name, QIODevice *device)
    : m_owner(owner)
    , m_name(name)
    // A local receiver without a workbook makes one for the file's workbook info and gives the
    // slides the ids the file names.
    , m_receiver(std::make_unique<WhiteboardNetworkCallback>(owner, false, -1, -1))
    , m_helper(WorkbookFile::readHelper(&m_pictures, m_receiver.get()))
{
    m_owner->beginFileLoad();
    // The next part waits for a turn of the event loop in which timers and input run too, not
    // just the events posted meanwhile.
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    connect(&m_next, &QTimer::timeout, this, &WorkbookLoad::resume);
    const auto decode = [this, device, name](IKR_WhiteboardNetworkCallback *recorder,
                                             const std::atomic<bool> &stopped) {
        const qint64 began = threadNs();
        if (device) {
            decodeChecked(device, recorder, stopped, &m_decodeError);
        } else {
            QFile file(name);
            if (file.open(QIODevice::ReadOnly))
                decodeChecked(&file, recorder, stopped, &m_decodeError);
            else
                m_decodeError = QObject::tr("Cannot open %1: %2").arg(name, file.errorString());
        }
        m_decodeNs = threadNs() - began;
    };
    // More decoded after the last part found nothing: the next part is posted to this thread.
    m_stream = std::make_unique<WbReadAhead::Stream>(decode, m_helper.get(), [this] {
        QMetaObject::invokeMethod(this, [this] { resume(); }, Qt::QueuedConnection);
    });
}

WorkbookLoad::~WorkbookLoad()
{
    // The decoder goes first: it still reaches into this load.
    m_stream.reset();
    m_receiver.reset();
    if (!m_finished)
        showWhole();
    m_owner->endFileLoad();
}

Workbook *WorkbookLoad::workbook() const
{
    return m_finished ? m_book.data() : nullptr;
}

int WorkbookLoad::refusedPictures() const
{
    return m_receiver ? m_receiver->refusedPictures() : 0;
}

WorkbookLoad::Timings WorkbookLoad::timings() const
{
    Timings t = m_timings;
    t.decodeNs = m_decodeNs;
    return t;
}

void WorkbookLoad::start(qint64 partNs)
{
    m_partNs = partNs;
    m_running = true;
    m_next.start();
}

void WorkbookLoad::resume()
{
    if (!m_running || m_finished)
        return;
    if (run(m_partNs)) {
        m_running = false;
        emit finished();
    } else if (!m_waiting) {
        m_next.start();
    }
}

bool WorkbookLoad::run(qint64 budgetNs, bool wait)
{
    if (m_finished)
        return true;
    const qint64 began = threadNs();
    m_waiting = false;
    {
        LoadingPart part(m_owner);
        if (!m_started) {
            m_started = true;
            if (!m_stream->start()) {
                giveUp(QObject::tr("Cannot open %1: %2").arg(m_name, qt_error_string(EAGAIN)));
                return true;
            }
        }
        if (m_madeBook && !m_book) {
            // Closed before it was whole: nothing to tell.
            giveUp(QString());
            return true;
        }
        // The window's undo and redo stay with the slide they were on until the workbook is whole:
        // a slide being filled is no slide to undo on.
        UndoGroup *group = m_owner->undoGroup();
        const QPointer<QUndoStack> active = group ? group->activeStack() : nullptr;
        const auto keepActive = qScopeGuard([&] {
            if (m_book && !m_finished && group && group->activeStack() != active)
                group->setActiveStack(active);
        });
        // Each step of the finish walks the whole workbook: it takes a part of its own.
        if (!m_read) {
            deliver(budgetNs, wait);
            if (wait && m_read)
                finish(true);
        } else {
            finish(wait);
        }
    }
    const qint64 spent = threadNs() - began;
    ++m_timings.parts;
    m_timings.longestPartNs = qMax(m_timings.longestPartNs, spent);
    return m_finished;
}

void WorkbookLoad::tellRefusedPictures(SharedWhiteBoard *owner, const QString &name, int refused)
{
    if (refused <= 0)
        return;
    QMessageBox box(QMessageBox::Warning, QObject::tr("Pictures left out"),
                    QObject::tr("%n picture(s) of %1 were left out: the workbook's pictures would take more "
                                "memory than a workbook may use.",
                                nullptr, refused)
                        .arg(QFileInfo(name).fileName()),
                    QMessageBox::Ok, owner->ownerWidget());
    box.setTextFormat(Qt::PlainText);
    WbDialogSeam::instance()->exec(&box);
}

bool WorkbookLoad::watchWorkbook()
{
    if (m_madeBook)
        return !m_book.isNull();
    if (m_receiver->workbookId() < 0)
        return true;
    m_madeBook = true;
    m_book = dynamic_cast<Workbook *>(m_owner->workbook(m_receiver->workbookId()));
    if (!m_book)
        return false;
    // The workbook info came first of all: kept now, before another file's replaces it.
    m_workbookInfo = m_owner->workbookInfo();
    m_book->setLoadingFile(true);
    // Its slides take no input and are not painted while they are filled.
    m_book->setEnabled(false);
    m_book->setUpdatesEnabled(false);
    emit workbookMade(m_book);
    return true;
}

void WorkbookLoad::indexAdded()
{
    if (!m_book)
        return;
    // Left to Qt, a large slide's area index is built whole once the slide is shown, as deep as Qt
    // makes it: it gets its moderate depth as soon as the slide is large, and takes in each part's
    // shapes as they come.
    for (int i = 0; GraphicsScene *scene = m_book->sceneAt(i); ++i) {
        // A slide's info comes before its history: its size is taken while it is still empty.
        if (!m_sized.contains(scene) && !scene->slideInfo().isEmpty()) {
            m_sized.insert(scene);
            scene->applySlideRect();
        }
        // Qt activates a slide as its view is first shown in an active window, sending each shape
        // an event after sorting them all (a tenth of a second at 160,000 shapes): it is activated
        // while small.
        scene->indexFilledPart();
    }
}

void WorkbookLoad::deliver(qint64 budgetNs, bool wait)
{
    const qint64 building = threadNs();
    const WbReadAhead::Stream::Progress progress =
        m_stream->deliver(m_receiver.get(), wait ? std::numeric_limits<qint64>::max() : budgetNs, wait);
    m_timings.buildNs += threadNs() - building;
    // Nothing more decoded yet: the decoding thread posts the next part when there is.
    m_waiting = progress == WbReadAhead::Stream::Waiting;
    if (!watchWorkbook()) {
        giveUp(QString());
        return;
    }
    const qint64 indexing = threadNs();
    indexAdded();
    m_timings.indexNs += threadNs() - indexing;
    if (progress != WbReadAhead::Stream::Over)
        return;
    if (!m_decodeError.isEmpty())
        giveUp(m_decodeError);
    else if (!m_book)
        giveUp(WorkbookFile::formatError(QObject::tr("the file holds no workbook")));
    else
        m_read = true;
}

void WorkbookLoad::finish(bool whole)
{
    const qint64 began = threadNs();
    do {
        switch (m_finishStep++) {
        case 0:
            m_book->applySlideInfos(m_name);
            m_book->setName(QFileInfo(m_name).fileName());
            break;
        case 1:
            // The pictures come after the histories: shapes made before their bytes take them now.
            m_book->updateImages(&m_pictures);
            break;
        default: {
            // The slide infos (a slide's size) put the index's items back in its queue.
            indexAdded();
            showWhole();
            const int current = m_workbookInfo.value(QStringLiteral("slideIndex"), -1).toInt();
            if (GraphicsScene *scene = m_book->sceneById(current))
                m_book->setCurrentSlideIndex(m_book->indexOf(scene->firstView()));
            m_finished = true;
        }
        }
    } while (whole && !m_finished);
    m_timings.finishNs += threadNs() - began;
}

void WorkbookLoad::showWhole()
{
    if (!m_book)
        return;
    m_book->setLoadingFile(false);
    m_book->setEnabled(true);
    m_book->setUpdatesEnabled(true);
}

void WorkbookLoad::giveUp(const QString &error)
{
    m_error = error;
    showWhole();
    m_book.clear();
    m_finished = true;
}

} // namespace KR

#include "moc_workbookload.cpp"
