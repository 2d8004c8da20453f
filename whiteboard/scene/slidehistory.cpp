// A slide's history and info: what GraphicsScene writes to replay the slide elsewhere, and how it
// takes the info map a workbook file or a presenter sent.

#include "graphicsscene.h"
#include "graphicsview.h"
#include "sharedwhiteboard.h"
#include "undostack.h"

#include "whiteboard/commands/addshapecommand.h"
#include "whiteboard/commands/commandid.h"
#include "whiteboard/commands/commandkeys.h"
#include "whiteboard/commands/commandtable.h"
#include "whiteboard/commands/unknowncommand.h"

#include "whiteboard/items/item.h"
#include "whiteboard/items/textshape.h"
#include "whiteboard/network/wbnetworkimpl.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QGraphicsItem>

#include <limits>

namespace KR {

namespace {

const AbstractCommand *commandAt(UndoStack *stack, int i)
{
    return static_cast<const AbstractCommand *>(stack->command(i));
}

Item *itemOf(const AbstractCommand *command)
{
    auto *shape = dynamic_cast<const ShapeCommand *>(command);
    return shape ? shape->item() : nullptr;
}

// A command on the slide itself (its background), not on an item.
bool isSlideCommand(int commandId)
{
    const CommandRow *row = commandRow(commandId);
    return row && row->make && !row->needsItem;
}

// Keeps the messages it is given end to end. Thousands of them would grow the bytes (and copy
// them) a dozen times: once the first messages show what one takes, room for the number expected
// is made at once (bounded: a few large first messages do not speak for the rest), and room left
// over is given back at the end, as the bytes are kept while the slide is unchanged.
class SlideHistoryBytes : public WbNetworkImpl
{
public:
    SlideHistoryBytes(SharedWhiteBoard *owner, QByteArray *out, int expectedMessages)
        : WbNetworkImpl(owner)
        , m_out(out)
        , m_expected(expectedMessages)
    {
    }
    // After the last message, before the bytes are shared.
    void finish()
    {
        if (m_reserved && m_out->capacity() - m_out->size() > m_out->size() / 4)
            m_out->squeeze();
    }
    bool sink(const QByteArray &block) override
    {
        m_out->append(block);
        if (++m_messages == Sample && m_expected > 4 * Sample) {
            const qint64 room = qint64(m_out->size()) / Sample * m_expected * 9 / 8;
            if (room > m_out->capacity()) {
                m_out->reserve(int(qMin<qint64>(room, MaxRoom)));
                m_reserved = true;
            }
        }
        return true;
    }

private:
    static constexpr int Sample = 64;
    static constexpr qint64 MaxRoom = 16 * 1024 * 1024;
    QByteArray *m_out;
    int m_expected;
    int m_messages = 0;
    bool m_reserved = false;
};

} // namespace

GraphicsScene::KeptHistoryKey GraphicsScene::keptHistoryKey(quint16 workbookId, bool compressed)
{
    // Changes queued so far count first.
    m_undoStack->finishJump();
    settlePendingChanges();
    KeptHistoryKey key;
    key.stamp = m_contentStamp;
    key.index = m_undoStack->index();
    key.count = m_undoStack->count();
    key.workbookId = workbookId;
    key.compressed = compressed;
    key.backgroundUrl = m_backgroundImageUrl;
    key.backgroundExpiry = m_backgroundImageExpiry;
    return key;
}

void GraphicsScene::keepHistory(quint16 workbookId, bool compressed)
{
    m_hasKeptHistory = false;
    m_keptHistory.clear();
    m_historyDraft.reset();
    const bool serializing = m_owner && m_owner->isSerializing();
    if (m_owner)
        m_owner->setSerializing(true);
    QByteArray bytes;
    SlideHistoryBytes sink(m_owner, &bytes, m_undoStack->count() + 2);
    const bool result = writeHistory(&sink, workbookId, compressed);
    sink.finish();
    if (m_owner)
        m_owner->setSerializing(serializing);
    m_keptHistory = {bytes};
    m_keptHistoryResult = result;
    m_keptHistoryKey = keptHistoryKey(workbookId, compressed);
    m_hasKeptHistory = true;
}

namespace {

// Keeps the messages in pieces of about a megabyte. One piece of tens of megabytes, grown as the
// messages come, is copied whole into fresh memory each time it outgrows its room: one long stop.
class HistoryPieces : public WbNetworkImpl
{
public:
    using WbNetworkImpl::WbNetworkImpl;
    bool sink(const QByteArray &block) override
    {
        if (pieces.isEmpty() || pieces.last().size() + block.size() > PieceSize) {
            pieces.append(QByteArray());
            pieces.last().reserve(qMax(PieceSize, block.size()));
        }
        pieces.last().append(block);
        return true;
    }
    void finish()
    {
        if (!pieces.isEmpty())
            pieces.last().squeeze();
    }
    QList<QByteArray> pieces;

private:
    static constexpr int PieceSize = 1024 * 1024;
};

} // namespace

struct GraphicsScene::HistoryDraft
{
    explicit HistoryDraft(SharedWhiteBoard *owner)
        : sink(owner)
    {
    }
    HistoryPieces sink;
    HistoryCursor cursor;
    // The slide as it was when the writing began: any change starts it again.
    KeptHistoryKey key;
    int restarts = 0;
};

namespace {

// Commands written between two looks at the clock.
constexpr int KeepHistoryStep = 64;
// A slide that keeps changing while its history is written in parts is written whole the next time.
constexpr int KeepHistoryRestarts = 3;

} // namespace

bool GraphicsScene::keepHistoryPart(quint16 workbookId, bool compressed, qint64 budgetNs)
{
    if (hasKeptHistory(workbookId, compressed))
        return true;
    QElapsedTimer clock;
    clock.start();
    const KeptHistoryKey now = keptHistoryKey(workbookId, compressed);
    int restarts = 0;
    if (m_historyDraft && !(m_historyDraft->key == now)) {
        restarts = m_historyDraft->restarts + 1;
        m_historyDraft.reset();
    }
    if (restarts > KeepHistoryRestarts) {
        keepHistory(workbookId, compressed);
        return true;
    }
    if (!m_historyDraft) {
        m_historyDraft = std::make_shared<HistoryDraft>(m_owner);
        m_historyDraft->key = now;
        m_historyDraft->restarts = restarts;
    }
    HistoryDraft &draft = *m_historyDraft;
    const bool serializing = m_owner && m_owner->isSerializing();
    if (m_owner) {
        // Each part names its slide, as a whole write does, so the commands logged after it are
        // read as this slide's even where other slides' parts come between.
        m_owner->SlotEmitDebugLogMessage(QStringLiteral("workbook saving: sheet id = %1").arg(m_sceneId), true);
        m_owner->setSerializing(true);
    }
    bool whole = false;
    do {
        whole = writeHistoryPart(&draft.sink, workbookId, compressed, draft.cursor, KeepHistoryStep);
    } while (!whole && clock.nsecsElapsed() < budgetNs && draft.cursor.written.size() == m_undoStack->count());
    if (m_owner)
        m_owner->setSerializing(serializing);
    if (!whole)
        return false;
    draft.sink.finish();
    m_keptHistory = draft.sink.pieces;
    m_keptHistoryResult = draft.cursor.result;
    m_keptHistoryKey = draft.key;
    m_hasKeptHistory = true;
    m_historyDraft.reset();
    return true;
}

bool GraphicsScene::hasKeptHistory(quint16 workbookId, bool compressed)
{
    return m_hasKeptHistory && m_keptHistoryKey == keptHistoryKey(workbookId, compressed);
}

void GraphicsScene::dropKeptHistory()
{
    m_hasKeptHistory = false;
    m_keptHistory.clear();
    m_historyDraft.reset();
    m_hasKeptThumbnail = false;
}

QVector<bool> GraphicsScene::historyPlan(bool compressed)
{
    m_undoStack->finishJump();
    const int count = m_undoStack->count();
    QVector<bool> written(count, true);
    for (int i = 0; i < count; ++i)
        written[i] = plannedWritten(i, compressed);
    return written;
}

bool GraphicsScene::plannedWritten(int i, bool compressed)
{
    const AbstractCommand *command = commandAt(m_undoStack, i);
    if (dynamic_cast<const UnknownCommand *>(command))
        return true;
    const int id = command->id();
    Item *item = itemOf(command);
    const CommandRow *row = commandRow(id);
    if (id == AddShapeCommandId) {
        if (!item)
            return false;
        // The mark on the item tells its later commands.
        const bool omitted = compressed && !dynamic_cast<QGraphicsItem *>(item)->scene();
        item->setOmittedFromHistory(omitted);
        return !omitted;
    }
    if (id == SetShapeTextCommandId && !dynamic_cast<TextShape *>(item))
        return false;
    // Slide commands, and ids the table does not know, are always written.
    if (!row || !row->needsItem || !compressed)
        return true;
    return !row->leftOutWhenCompressed && !(item && item->isOmittedFromHistory());
}

int GraphicsScene::writtenUndoIndex(int index, bool compressed)
{
    const QVector<bool> written = historyPlan(compressed);
    int kept = 0;
    for (int i = 0; i < index && i < written.size(); ++i)
        kept += written.at(i) ? 1 : 0;
    return index < 0 ? index : kept;
}

bool GraphicsScene::writeHistory(WbNetworkImpl *sink, quint16 workbookId, bool compressed)
{
    const auto debug = [this](const QString &text) {
        if (m_owner)
            m_owner->SlotEmitDebugLogMessage(text, true);
    };
    m_undoStack->finishJump();
    debug(QStringLiteral("workbook saving: sheet id = %1").arg(m_sceneId));
    // Kept bytes serve a file only (they were written as one), and only while the slide is as it was.
    if (m_owner && m_owner->isSerializing() && hasKeptHistory(workbookId, compressed)) {
        debug(QStringLiteral("workbook saving: history prepared earlier"));
        for (const QByteArray &piece : qAsConst(m_keptHistory))
            sink->sink(piece);
        return m_keptHistoryResult;
    }
    const quint16 slide = quint16(m_sceneId);
    // A slide sent whole (held) to the participants: sent as one piece of bytes, kept for the next
    // time it goes out unchanged.
    if (!(m_owner && m_owner->isSerializing()) && sink->isHolding(workbookId, slide)) {
        if (m_hasSentHistory && m_sentHistoryKey == keptHistoryKey(workbookId, compressed)) {
            debug(QStringLiteral("workbook saving: history unchanged since it was last sent"));
            for (const QByteArray &piece : qAsConst(m_sentHistory))
                sink->sendEncoded(workbookId, slide, piece);
            return m_sentHistoryResult;
        }
        m_hasSentHistory = false;
        m_sentHistory.clear();
        // In pieces, which the hold joins once with the rest of the slide.
        HistoryPieces messages(m_owner);
        const bool result = writeHistoryMessages(&messages, workbookId, compressed);
        messages.finish();
        for (const QByteArray &piece : qAsConst(messages.pieces))
            sink->sendEncoded(workbookId, slide, piece);
        m_sentHistory = messages.pieces;
        m_sentHistoryResult = result;
        m_sentHistoryKey = keptHistoryKey(workbookId, compressed);
        m_hasSentHistory = true;
        return result;
    }
    return writeHistoryMessages(sink, workbookId, compressed);
}

bool GraphicsScene::writeHistoryMessages(WbNetworkImpl *sink, quint16 workbookId, bool compressed)
{
    HistoryCursor cursor;
    writeHistoryPart(sink, workbookId, compressed, cursor, std::numeric_limits<int>::max());
    return cursor.result;
}

bool GraphicsScene::writeHistoryPart(WbNetworkImpl *sink, quint16 workbookId, bool compressed, HistoryCursor &cursor,
                                     int commands)
{
    const auto debug = [this](const QString &text) {
        if (m_owner)
            m_owner->SlotEmitDebugLogMessage(text, true);
    };
    // The lines written per command are built only when someone keeps them: a slide's history
    // can run to thousands of commands.
    const bool perCommand = m_owner && m_owner->wantsDebugLog();
    const quint16 slide = quint16(m_sceneId);
    m_undoStack->finishJump();
    // The plan is made as the commands are written: for the whole stack of a large slide at once,
    // it alone held the window up for a tenth of a second.
    if (!cursor.planned) {
        cursor.written = QVector<bool>(cursor.frozen ? cursor.frozenCount : m_undoStack->count(), true);
        cursor.planned = true;
        cursor.plannedTo = 0;
    }
    const QVector<bool> &written = cursor.written;
    // A stack changed since the plan was begun is not written on from it; a slide written as it
    // was, only when the commands it had were dropped.
    if (cursor.frozen ? m_undoStack->count() < written.size()
                            || m_undoStack->rewrittenFrom(cursor.rewriteMark) < written.size()
                      : written.size() != m_undoStack->count())
        return false;
    bool &result = cursor.result;
    int &position = cursor.position;
    int &i = cursor.next;
    for (int done = 0; i < written.size() && done < commands; ++i) {
        if (i >= cursor.plannedTo) {
            cursor.written[i] = plannedWritten(i, compressed);
            cursor.plannedTo = i + 1;
        }
        if (!written.at(i))
            continue;
        ++done;
        const AbstractCommand *command = commandAt(m_undoStack, i);
        const int id = command->id();
        ++position;
        if (perCommand)
            debug(QStringLiteral("workbook saving: command id: %1, stack pos: %2").arg(id).arg(position));
        if (dynamic_cast<const UnknownCommand *>(command)) {
            result = sink->sendCommand(workbookId, slide, command->itemId(), position, command->parameterMap());
            continue;
        }
        if (id == AddShapeCommandId) {
            if (perCommand)
                debug(QStringLiteral("workbook saving: entering AddShapeCommand, item is null: false"));
            const QVariantMap map = command->messageMap();
            Item *item = itemOf(command);
            if (item->type() == Item::ImageItem) {
                if (perCommand)
                    debug(QStringLiteral("workbook saving: entering LinkImageToSlide"));
                sink->sendImageLink(workbookId, slide, quint16(map.value(CommandKey::backgroundImageId()).toInt()),
                                    true);
            }
            result = sink->sendCommand(workbookId, slide, command->messageItem(), position, map);
            continue;
        }
        QVariantMap map = command->parameterMap();
        const QVariantMap own = command->messageMap();
        for (auto it = own.constBegin(); it != own.constEnd(); ++it)
            map.insert(it.key(), it.value());
        const bool slideCommand = isSlideCommand(id);
        const quint16 commandSlide = slideCommand && command->scene() ? quint16(command->scene()->sceneId()) : slide;
        result = sink->sendCommand(workbookId, commandSlide, slideCommand ? -1 : command->messageItem(), position, map);
        if (id == SetBackgroundImageCommandId) {
            const int imageId = map.value(CommandKey::backgroundImageId()).toInt();
            // Clearing the background uses no picture.
            if (imageId >= 0)
                sink->sendImageLink(workbookId, commandSlide, quint16(imageId), true);
        }
    }
    if (i < written.size())
        return false;
    const QString &url = cursor.frozen ? cursor.frozenUrl : m_backgroundImageUrl;
    if (!url.isEmpty()) {
        const QVariantMap address{{CommandKey::commandId(), int(BackgroundImageAddressId)},
                                  {CommandKey::imageUrl(), url},
                                  {CommandKey::imageExpiry(), cursor.frozen ? cursor.frozenExpiry : m_backgroundImageExpiry}};
        result = sink->sendCommand(workbookId, slide, -1, position, address);
    }
    debug(QStringLiteral("workbook saving: entering MoveToStackPosition"));
    // The undo index counts the commands written below it (the plan above, not made again).
    const int index = cursor.frozen ? cursor.frozenIndex : m_undoStack->index();
    int writtenBelow = 0;
    for (int k = 0; k < index && k < written.size(); ++k)
        writtenBelow += written.at(k) ? 1 : 0;
    sink->sendUndoIndex(workbookId, slide, index < 0 ? index : writtenBelow, false);
    return true;
}

struct GraphicsScene::SentHistoryDraft
{
    explicit SentHistoryDraft(SharedWhiteBoard *owner)
        : sink(owner)
    {
    }
    HistoryPieces sink;
    HistoryCursor cursor;
    quint16 workbookId = 0;
    // The slide as it was when the draft began, and whether the bytes are whole.
    KeptHistoryKey key;
    bool whole = false;
    // Commands pushed since that were found to add shapes, up to here.
    int checkedTo = 0;
};

void GraphicsScene::beginSentHistory(quint16 workbookId)
{
    m_sentHistoryDraft = std::make_shared<SentHistoryDraft>(m_owner);
    SentHistoryDraft &draft = *m_sentHistoryDraft;
    draft.workbookId = workbookId;
    draft.key = keptHistoryKey(workbookId, false);
    // The bytes sent last, while the slide is as it was then.
    if (m_hasSentHistory && m_sentHistoryKey == draft.key) {
        draft.sink.pieces = m_sentHistory;
        draft.cursor.result = m_sentHistoryResult;
        draft.whole = true;
        return;
    }
    HistoryCursor &cursor = draft.cursor;
    cursor.frozen = true;
    cursor.frozenCount = m_undoStack->count();
    cursor.frozenIndex = m_undoStack->index();
    cursor.frozenUrl = m_backgroundImageUrl;
    cursor.frozenExpiry = m_backgroundImageExpiry;
    cursor.rewriteMark = m_undoStack->rewriteMark();
    draft.checkedTo = cursor.frozenCount;
}

GraphicsScene::SentHistory GraphicsScene::sentHistoryPart(qint64 budgetNs)
{
    if (!m_sentHistoryDraft)
        return SentHistory::Rewritten;
    SentHistoryDraft &draft = *m_sentHistoryDraft;
    if (draft.whole)
        return SentHistory::Whole;
    // New shapes drawn on top leave the slide as it was; anything else (an undo or redo, a change
    // to a shape already there, which its add command's map would show) is a slide other than
    // the one the participants who have it hold until what was parked reaches them.
    const HistoryCursor &frozen = draft.cursor;
    const int index = m_undoStack->index(), count = m_undoStack->count();
    const bool onTop = frozen.frozenIndex == frozen.frozenCount && index == count;
    if ((index != frozen.frozenIndex && !onTop)
        || m_undoStack->rewrittenFrom(frozen.rewriteMark) != std::numeric_limits<int>::max())
        return SentHistory::Rewritten;
    for (; draft.checkedTo < count; ++draft.checkedTo) {
        if (commandAt(m_undoStack, draft.checkedTo)->id() != AddShapeCommandId)
            return SentHistory::Rewritten;
    }
    QElapsedTimer clock;
    clock.start();
    // Each part names its slide, as a whole write does (see keepHistoryPart). Written as for the
    // participants, not as for a file: the owner is not serializing.
    if (m_owner)
        m_owner->SlotEmitDebugLogMessage(QStringLiteral("workbook saving: sheet id = %1").arg(m_sceneId), true);
    bool whole = false;
    const int before = draft.cursor.next;
    do {
        whole = writeHistoryPart(&draft.sink, draft.workbookId, false, draft.cursor, KeepHistoryStep);
    } while (!whole && clock.nsecsElapsed() < budgetNs && draft.cursor.next != before);
    if (whole) {
        draft.sink.finish();
        draft.whole = true;
        return SentHistory::Whole;
    }
    // Nothing written: the commands of the slide as it was are gone.
    return draft.cursor.next == before ? SentHistory::Rewritten : SentHistory::More;
}

void GraphicsScene::sendSentHistory(WbNetworkImpl *sink)
{
    if (!m_sentHistoryDraft || !m_sentHistoryDraft->whole)
        return;
    const std::shared_ptr<SentHistoryDraft> draft = std::move(m_sentHistoryDraft);
    const quint16 slide = quint16(m_sceneId);
    for (const QByteArray &piece : qAsConst(draft->sink.pieces))
        sink->sendEncoded(draft->workbookId, slide, piece);
    // Kept for the next send, as writeHistory keeps what it sends, while the slide stays as it was.
    if (keptHistoryKey(draft->workbookId, false) == draft->key) {
        m_sentHistory = draft->sink.pieces;
        m_sentHistoryResult = draft->cursor.result;
        m_sentHistoryKey = draft->key;
        m_hasSentHistory = true;
    }
}

void GraphicsScene::dropSentHistoryDraft()
{
    m_sentHistoryDraft.reset();
}

void GraphicsScene::applySlideRect()
{
    const QRectF rect = m_slideInfo.value(QStringLiteral("slideRect")).toRectF();
    // A canvas from a file or a peer is never larger than the canvas-size dialog can make.
    if (!rect.isNull())
        setBackgroundRect(QRectF(rect.topLeft(), rect.size().boundedTo(QSizeF(16000, 8000))));
}

void GraphicsScene::applySlideInfo(int workbookId)
{
    const QVariantMap &info = m_slideInfo;
    GraphicsView *view = firstView();
    if (view)
        view->setPosition(info.value(QStringLiteral("position"), 0).toInt());
    applySlideRect();
    if (info.contains(QStringLiteral("name"))) {
        const QString name = info.value(QStringLiteral("name")).toString();
        if (view)
            view->setName(name);
        if (m_owner)
            m_owner->setSlideName(workbookId, m_sceneId, name, true);
    }
    const int undoIndex = info.value(QStringLiteral("undoIndex"), 0).toInt();
    if (undoIndex >= 0) {
        m_undoStack->setIndex(undoIndex);
        m_savedUndoIndex = m_undoStack->index();
    }
    m_undoStack->setHistoryMode(info.value(QStringLiteral("undoIndexLimit"), -1).toInt());
}

} // namespace KR
