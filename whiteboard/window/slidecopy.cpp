#include "slidecopy.h"

#include "whiteboardwindow.h"
#include "workbookbar.h"

#include "whiteboard/document/document.h"
#include "whiteboard/network/wbsave2array.h"
#include "whiteboard/receiver/whiteboardnetworkcallback.h"
#include "whiteboard/scene/graphicsview.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/scene/wbimagestore.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QScopedValueRollback>
#include <QtWidgets/QUndoStack>

#include <limits>

namespace KR {

namespace {

// Commands written, or messages replayed, between two looks at the clock.
constexpr int CopyStep = 64;
// A source that keeps changing while its history is written is written whole the next time.
constexpr int CopyRestarts = 3;
// The most room a history's buffer is given ahead, in bytes.
constexpr qint64 CopyReserveLimit = 512 * 1024 * 1024;

} // namespace

SlideCopy::SlideCopy(WhiteBoardWindow &window, Document *source, int sourceWorkbookId, int targetWorkbookId,
                     int undoIndex, const QString &newName, int currentUndoIndex)
    : QObject(&window)
    , m_window(window)
    , m_source(source)
    , m_sourceWorkbookId(sourceWorkbookId)
    , m_sourceSlideId(source ? source->sceneId() : -1)
    , m_targetWorkbookId(targetWorkbookId)
    , m_undoIndex(undoIndex)
    , m_newName(newName)
    , m_currentUndoIndex(currentUndoIndex)
{
    if (source)
        m_sourceWatch = connect(source->getUndoStack()->qUndoStack(), &QUndoStack::indexChanged, this,
                                [this] { m_sourceChanged = true; });
    startWriting();
}

SlideCopy::~SlideCopy()
{
    // A copy given up half made keeps what it has, and takes input again.
    if (m_copy)
        if (GraphicsView *view = m_copy->firstView())
            showWhole(view);
}

void SlideCopy::showWhole(GraphicsView *view)
{
    view->setEnabled(true);
    view->viewport()->setUpdatesEnabled(true);
}

void SlideCopy::startWriting()
{
    m_history = std::make_unique<WbSave2Array>(&m_window);
    m_cursor = GraphicsScene::HistoryCursor();
    m_historyReserved = false;
    m_sourceChanged = false;
}

bool SlideCopy::run(int units, qint64 budgetNs)
{
    QElapsedTimer clock;
    clock.start();
    // As a file is written: the history as it stands, kept bytes where the slide has them.
    const bool serializing = m_window.isSerializing();
    m_window.setSerializing(true);
    int done = 0;
    while (m_phase != Phase::Done && (done < units || clock.nsecsElapsed() < budgetNs)) {
        if (m_phase == Phase::Writing) {
            if (!m_source) {
                m_phase = Phase::Done;
                break;
            }
            UndoStack *stack = m_source->getUndoStack();
            if (m_sourceChanged || (m_cursor.planned && m_cursor.written.size() != stack->count())) {
                ++m_restarts;
                startWriting();
            }
            const quint16 target = quint16(m_targetWorkbookId);
            bool whole = false;
            if (!m_cursor.planned && m_source->hasKeptHistory(target, false)) {
                m_source->writeHistory(m_history.get(), target, false);
                whole = true;
            } else {
                const int commands = m_restarts > CopyRestarts ? std::numeric_limits<int>::max() : CopyStep;
                whole = m_source->writeHistoryPart(m_history.get(), target, false, m_cursor, commands);
                if (!whole && !m_historyReserved && m_cursor.next > 0) {
                    // The first commands tell about how large the whole history will be.
                    m_historyReserved = true;
                    const qint64 estimate = qint64(m_history->size()) * stack->count() / m_cursor.next * 9 / 8;
                    m_history->reserve(int(qMin(estimate + 65536, CopyReserveLimit)));
                }
            }
            done += CopyStep;
            if (whole)
                finishWriting();
        } else {
            if (!m_copy) {
                m_phase = Phase::Done;
                break;
            }
            bool whole = false;
            // The whole copy marked for repainting first, as a long jump marks its slide: the toolkit
            // then takes no mark of a shape added, and does not answer them at the next turn by
            // walking every shape of the copy, a walk that grew with the copy at each of its parts.
            m_copy->update();
            {
                // Replayed commands build the copy here; none of them goes to the participants.
                QScopedValueRollback<bool> duplicating(m_window.m_duplicating, true);
                QScopedValueRollback<bool> switching(m_window.m_switchingSlide, true);
                whole = m_reader->readSome(CopyStep);
            }
            // The shapes this part made go into the copy's area index now, a part's worth at a
            // time, not all at once when the index's own timer comes.
            if (m_copy)
                m_copy->indexAddedItems();
            done += CopyStep;
            if (whole)
                finishCopy();
        }
    }
    m_window.setSerializing(serializing);
    return m_phase == Phase::Done;
}

void SlideCopy::finishWriting()
{
    Workbook *sourceBook = m_window.workbookById(m_sourceWorkbookId);
    Workbook *targetBook = m_window.workbookById(m_targetWorkbookId);
    if (!sourceBook || !targetBook || targetBook->isSharedWorkbook()) {
        m_phase = Phase::Done;
        return;
    }
    const quint16 target = quint16(m_targetWorkbookId);
    QString name = m_newName;
    if (name.isEmpty())
        name = m_window.duplicateName(sourceBook, m_source->firstView() ? m_source->firstView()->name() : QString());
    m_backgroundUrl = m_source->backgroundImageUrl();
    m_backgroundExpiry = m_source->backgroundImageExpiry();
    m_backgroundPixmap = m_source->backgroundPixmap();
    m_sceneRect = m_source->sceneRect();
    // From here on a change of the source only tells whether its picture still fits the copy.
    m_sourceChanged = false;

    {
        QScopedValueRollback<bool> duplicating(m_window.m_duplicating, true);
        QScopedValueRollback<bool> switching(m_window.m_switchingSlide, true);
        m_copy = m_window.addSlide(false, m_targetWorkbookId, -1, Workbook::NormalSlide);
    }
    if (!m_copy) {
        m_phase = Phase::Done;
        return;
    }
    // The copy takes its source's canvas before any shape: its area index is cut to the slide
    // the shapes were drawn on. On a new slide's default canvas, the shapes beyond it all piled
    // into the index's edge cells, which every part's look at the index walked again (a copy
    // grew with the square of its shapes), and the canvas set at the end rebuilt the whole index
    // in one go.
    m_copy->setSceneRect(m_sceneRect);
    // A large copy's index gets its fixed depth while it is still empty.
    if (m_source->getUndoStack()->count() > GraphicsScene::LargeSlideCommands)
        m_copy->useModerateIndex();
    const int copyId = m_copy->sceneId();
    if (GraphicsView *view = m_copy->firstView()) {
        view->setName(name);
        view->setEnabled(false);
        // Shown while it is filled, the copy was painted whole after each part: the paints grew
        // with the shapes copied so far, and a copy of 160,000 shapes took minutes. It is painted
        // once it is whole.
        view->viewport()->setUpdatesEnabled(false);
    }
    m_window.m_workbookBar->setSlideName(m_targetWorkbookId, copyId, name, true);
    m_copy->setSent(false);

    WbImageStore *sourceImages = sourceBook->imageStore();
    const QMultiMap<int, int> usage = sourceBook->imageUsage();
    for (auto it = usage.constBegin(); it != usage.constEnd(); ++it) {
        if (it.value() != m_sourceSlideId)
            continue;
        if (m_targetWorkbookId != m_sourceWorkbookId) {
            const WbImageEntry entry = sourceImages->entry(it.key());
            m_history->sendImageData(target, quint16(it.key()), entry.name, entry.bytes);
        }
        m_history->sendImageLink(target, quint16(copyId), quint16(it.key()), true);
    }
    m_replay = std::make_unique<WhiteboardNetworkCallback>(&m_window, false, m_targetWorkbookId, copyId);
    m_replay->setLastStackPosition(m_undoIndex);
    m_reader = std::make_unique<WbSave2Array>(&m_window, m_history->takeData());
    m_reader->setReadCallback(m_replay.get());
    m_history.reset();
    m_phase = Phase::Replaying;
}

void SlideCopy::finishCopy()
{
    GraphicsScene *copy = m_copy;
    {
        QScopedValueRollback<bool> duplicating(m_window.m_duplicating, true);
        QScopedValueRollback<bool> switching(m_window.m_switchingSlide, true);
        copy->setBackgroundImageUrl(m_backgroundUrl);
        copy->setBackgroundImageExpiry(m_backgroundExpiry);
        copy->setBackgroundPixmap(m_backgroundPixmap);
        UndoStack *stack = copy->getUndoStack();
        stack->setScene(copy);
        stack->setHistoryMode(m_undoIndex);
        if (m_currentUndoIndex >= 0)
            stack->setIndex(m_currentUndoIndex);
        copy->setSceneRect(m_sceneRect);
        // The copy looks as its source does: it starts with the source's picture, while that
        // still shows what was copied.
        if (m_source && !m_sourceChanged)
            copy->adoptThumbnail(m_source);
        if (GraphicsView *view = copy->firstView())
            showWhole(view);
    }
    m_reader.reset();
    m_replay.reset();
    disconnect(m_sourceWatch);
    m_phase = Phase::Done;
    // The finished copy goes out whole, once.
    m_window.announceSlide(m_targetWorkbookId, copy);
}

} // namespace KR

#include "moc_slidecopy.cpp"
