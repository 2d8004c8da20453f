#include "undostack.h"

#include <limits>

#include "whiteboard/commands/abstractcommand.h"
#include "graphicsscene.h"
#include "hiddenundoitemslistmodel.h"
#include "iwbundohistory.h"
#include "undogroup.h"

#include <QtWidgets/QAbstractItemView>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>

namespace KR {

namespace {

const char *const OwnerProperty = "krUndoStack";

// The stacks with a jump under way, and what finishes them when the user acts.
QList<UndoStack *> &jumping()
{
    static QList<UndoStack *> stacks;
    return stacks;
}

class JumpFinisher : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            UndoStack::finishJumps();
            break;
        default:
            break;
        }
        return false;
    }
};

// Goes with the application object.
JumpFinisher *jumpFinisher()
{
    static QPointer<JumpFinisher> finisher;
    if (!finisher)
        finisher = new JumpFinisher(QCoreApplication::instance());
    return finisher;
}

// Commands undone or redone between two looks at the clock, and the longest a part runs.
int g_jumpStep = 64;
qint64 g_jumpPartNs = 8 * 1000 * 1000;
// A way this short goes at once.
int g_jumpAtOnce = 256;

} // namespace

struct UndoStack::Jump
{
    int target = 0;
    // Where the last part left the stack: any other change of it ends the jump.
    int at = 0;
    Announced before;
};

struct UndoStack::Run
{
    int count = 0;
    int next = 0;
    bool stepping = false;
    std::function<void(int)> step;
    std::function<void()> end;
};

UndoStack::UndoStack(UndoGroup *group)
    : m_group(group)
{
    m_stack.setProperty(OwnerProperty, QVariant::fromValue(static_cast<QObject *>(this)));
    if (m_group)
        m_group->addStack(&m_stack);
}

UndoStack *UndoStack::of(const QUndoStack *stack)
{
    return stack ? qobject_cast<UndoStack *>(stack->property(OwnerProperty).value<QObject *>()) : nullptr;
}

void UndoStack::jumpTo(int index)
{
    finishJump();
    index = qBound(0, index, m_stack.count());
    if (qAbs(index - m_stack.index()) <= g_jumpAtOnce || !QCoreApplication::instance()) {
        m_stack.setIndex(index);
        return;
    }
    m_jump = std::make_unique<Jump>();
    m_jump->target = index;
    m_jump->at = m_stack.index();
    m_jump->before = announced();
    listMoving();
    jumpPart(false);
}

void UndoStack::runInParts(int count, std::function<void(int)> step, std::function<void()> end)
{
    finishJump();
    m_run = std::make_unique<Run>();
    m_run->count = count;
    m_run->step = std::move(step);
    m_run->end = std::move(end);
    if (QCoreApplication::instance())
        listMoving();
    runPart(!QCoreApplication::instance());
}

void UndoStack::runPart(bool whole)
{
    if (!m_run || m_run->stepping)
        return;
    QElapsedTimer clock;
    clock.start();
    Run &run = *m_run;
    run.stepping = true;
    repaintWhole();
    while (run.next < run.count) {
        run.step(run.next++);
        if (!whole && clock.nsecsElapsed() >= g_jumpPartNs)
            break;
    }
    run.stepping = false;
    if (run.next < run.count) {
        QTimer::singleShot(0, this, [this] { runPart(false); });
        return;
    }
    const std::function<void()> end = std::move(run.end);
    m_run.reset();
    listMoving();
    if (end)
        end();
}

void UndoStack::repaintWhole()
{
    // Each shape a part adds, removes or selects would otherwise be marked for repainting on its
    // own, and the toolkit answers the marks, at the next turn of the event loop, by walking every
    // item of the slide: at 160,000 shapes a few milliseconds each turn, and the turns of a long
    // jump as many as its shapes, so the whole jump grew with their square. With the whole slide
    // marked first, the shapes' own marks are not taken and nothing is walked.
    if (m_scene)
        m_scene->update();
}

void UndoStack::listMoving()
{
    const bool moving = m_jump || m_run;
    if (moving == jumping().contains(this))
        return;
    if (moving) {
        if (jumping().isEmpty() && QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(jumpFinisher());
        jumping().append(this);
    } else {
        jumping().removeOne(this);
        if (jumping().isEmpty() && QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(jumpFinisher());
    }
}

void UndoStack::setJumpParts(qint64 partNs, int atOnce, int step)
{
    g_jumpPartNs = partNs;
    g_jumpAtOnce = atOnce;
    g_jumpStep = qMax(1, step);
}

void UndoStack::finishJump()
{
    if (m_run && !m_run->stepping)
        runPart(true);
    if (m_jump)
        jumpPart(true);
}

void UndoStack::finishJumps()
{
    const QList<UndoStack *> stacks = jumping();
    for (UndoStack *stack : stacks)
        stack->finishJump();
}

void UndoStack::jumpPart(bool whole)
{
    if (!m_jump)
        return;
    // Moved by someone else meanwhile, who announced it: the jump is over.
    if (m_stack.index() != m_jump->at) {
        dropJump();
        return;
    }
    const int target = m_jump->target;
    QElapsedTimer clock;
    clock.start();
    {
        const QSignalBlocker quiet(&m_stack);
        repaintWhole();
        do {
            const int at = m_stack.index();
            m_stack.setIndex(target > at ? qMin(target, at + g_jumpStep) : qMax(target, at - g_jumpStep));
            // Shapes that came back go into the slide's area index step by step, not all at once
            // at its next use.
            if (m_scene && target > at)
                m_scene->indexAddedItems();
        } while (m_stack.index() != target && (whole || clock.nsecsElapsed() < g_jumpPartNs));
    }
    m_jump->at = m_stack.index();
    if (m_stack.index() != target) {
        QTimer::singleShot(0, this, [this] { jumpPart(false); });
        return;
    }
    const Announced before = m_jump->before;
    dropJump();
    announceSince(before);
}

void UndoStack::dropJump()
{
    if (!m_jump)
        return;
    m_jump.reset();
    listMoving();
}

UndoStack::~UndoStack()
{
    m_run.reset();
    dropJump();
    listMoving();
    if (m_group)
        m_group->removeStack(&m_stack);
    // The hidden model is a child and goes with this object; it must not hear the commands go.
    if (m_hiddenModel)
        m_hiddenModel->setUndoStack(nullptr);
}

void UndoStack::push(std::unique_ptr<AbstractCommand> command)
{
    finishJump();
    m_pushing = true;
    int p = command->stackPos();
    const int idx = m_stack.index();
    const int cnt = m_stack.count();
    if (p == -1)
        p = command->setStackPos(idx + 1);
    // QUndoStack pushes at its index (moved up to the command's position first, below): the
    // commands from there on are dropped.
    const int at = p > idx + 1 && p < cnt ? p - 1 : idx;
    if (at < cnt)
        noteRewrite(at);
    if (m_quiet) {
        const QSignalBlocker quiet(&m_stack);
        if (p > idx + 1 && p < cnt)
            m_stack.setIndex(p - 1);
        m_stack.push(command.release());
    } else {
        if (p > idx + 1 && p < cnt)
            m_stack.setIndex(p - 1);
        pushQuietly(command.release());
    }
    m_pushing = false;
    // Grown large, the slide keeps the moderate area index from here on (see useModerateIndex):
    // it takes in what comes as it comes, never built again whole at a depth its count dictates.
    if (m_scene && cnt == GraphicsScene::LargeSlideCommands && m_stack.count() > cnt)
        m_scene->useModerateIndex();
    emit SignalAddedCommandToStack(p);
}

namespace {
quint64 g_quietRound = 0;
// Rewrites remembered; an older mark is answered as rewritten from the start.
constexpr size_t KeptRewrites = 64;
} // namespace

void UndoStack::noteRewrite(int from)
{
    ++m_rewrites;
    if (m_rewriteLog.size() >= KeptRewrites)
        m_rewriteLog.erase(m_rewriteLog.begin());
    m_rewriteLog.push_back({m_rewrites, qMax(0, from)});
}

int UndoStack::rewrittenFrom(quint64 mark) const
{
    if (mark == m_rewrites)
        return std::numeric_limits<int>::max();
    if (m_rewriteLog.empty() || m_rewriteLog.front().serial > mark + 1)
        return 0;
    int from = std::numeric_limits<int>::max();
    for (const Rewrite &r : m_rewriteLog)
        if (r.serial > mark)
            from = qMin(from, r.from);
    return from;
}

void UndoStack::beginQuietRun()
{
    finishJump();
    if (!m_quiet) {
        ++g_quietRound;
        m_quiet = std::make_unique<Announced>(announced());
    }
}

quint64 UndoStack::quietRound()
{
    return g_quietRound;
}

void UndoStack::languageChanged()
{
    ++g_quietRound;
}

void UndoStack::endQuietRun()
{
    if (!m_quiet)
        return;
    const std::unique_ptr<Announced> before = std::move(m_quiet);
    // What is announced are the run's pushes.
    m_pushing = true;
    announceSince(*before);
    m_pushing = false;
}

UndoStack::Announced UndoStack::announced() const
{
    Announced state;
    state.clean = m_stack.isClean();
    state.canUndo = m_stack.canUndo();
    state.canRedo = m_stack.canRedo();
    state.undoText = m_stack.undoText();
    // With nothing to redo a push leaves redo as it was: its text is not asked.
    if (state.canRedo)
        state.redoText = m_stack.redoText();
    return state;
}

// QUndoStack::push announces every property of the stack, changed or not, and whatever follows
// the active stack (actions, history list) hears each one: for a run of commands that is most of
// the cost of a push.
// The push itself stays silent and only what changed is announced, in QUndoStack's own order.
void UndoStack::pushQuietly(QUndoCommand *command)
{
    const Announced before = announced();
    {
        const QSignalBlocker quiet(&m_stack);
        m_stack.push(command);
    }
    announceSince(before);
}

void UndoStack::announceSince(const Announced &before)
{
    // The index is announced after every push, as QUndoStack does.
    emit m_stack.indexChanged(m_stack.index());
    const bool canUndo = m_stack.canUndo();
    if (canUndo != before.canUndo)
        emit m_stack.canUndoChanged(canUndo);
    const QString undoText = m_stack.undoText();
    if (undoText != before.undoText)
        emit m_stack.undoTextChanged(undoText);
    const bool canRedo = m_stack.canRedo();
    if (before.canRedo || canRedo) {
        if (canRedo != before.canRedo)
            emit m_stack.canRedoChanged(canRedo);
        const QString redoText = canRedo ? m_stack.redoText() : QString();
        if (redoText != before.redoText)
            emit m_stack.redoTextChanged(redoText);
    }
    const bool clean = m_stack.isClean();
    if (clean != before.clean)
        emit m_stack.cleanChanged(clean);
}

void UndoStack::setActive()
{
    if (m_group)
        m_group->setActiveStack(&m_stack);
}

void UndoStack::setScene(GraphicsScene *scene)
{
    m_scene = scene;
    IWbUndoHistory *owner = scene ? scene->undoHistory() : nullptr;
    if (QAbstractItemView *view = owner ? owner->historyView() : nullptr) {
        m_standardModel = view->model();
        m_standardSelection = view->selectionModel();
    }
}

void UndoStack::setHistoryMode(int n)
{
    m_historyMode = n;
    IWbUndoHistory *owner = m_scene ? m_scene->undoHistory() : nullptr;
    if (n > -1) {
        m_currentView = owner ? owner->customHistoryView() : nullptr;
        if (!m_hiddenModel)
            m_hiddenModel = new HiddenUndoItemsListModel(this);
        m_hiddenModel->setUndoStack(this);
        m_hiddenModel->setView(m_currentView);
    } else {
        m_currentView = owner ? owner->historyView() : nullptr;
        if (m_currentView) {
            if (m_hiddenModel)
                m_hiddenModel->setView(nullptr);
            m_currentView->setModel(m_standardModel);
            m_currentView->setSelectionModel(m_standardSelection);
        }
    }
}

} // namespace KR

#include "moc_undostack.cpp"
