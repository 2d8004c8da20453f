#pragma once
// UndoStack: one slide's undo stack. It wraps a QUndoStack in the window's undo group, so the
// window's undo and redo act on the current slide, and adds a push that honours the stack
// position a command brings (commands from the participants land where the sender had them) and
// the choice of history view: the group's standard one, or a list that starts at a given undo
// index and hides the commands below it.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QUndoStack>

#include "undogroup.h"
#include <functional>
#include <memory>
#include <vector>


namespace KR {

class AbstractCommand;
class GraphicsScene;
class HiddenUndoItemsListModel;

class UndoStack : public QObject
{
    Q_OBJECT
public:
    // The stack joins the group (the window's); null for a stack of its own.
    explicit UndoStack(UndoGroup *group);
    ~UndoStack() override;

    // Applies the command and takes it (AbstractCommand::push is the way in: it also sends). A
    // command without a position (-1) goes on top and gets
    // index + 1; one whose position lies above index + 1 and below the count first redoes the
    // stack to just below that position, so that it lands where its sender had it.
    void push(std::unique_ptr<AbstractCommand> command);
    int index() const { return m_stack.index(); }
    int count() const { return m_stack.count(); }
    void setIndex(int index)
    {
        finishJump();
        m_stack.setIndex(index);
    }
    void clear()
    {
        finishJump();
        noteRewrite(0);
        m_stack.clear();
    }

    // Moves the stack to index as a history view's row asks. A long way (thousands of commands
    // undone or redone, seconds of work on a large slide) goes in parts between turns of the event
    // loop, the stack silent meanwhile; its end is announced as one setIndex would announce it. A
    // jump under way is finished at once before anything else changes the stack, writes its
    // history, makes another stack active, or the user presses a key or a button anywhere.
    void jumpTo(int index);
    // Runs step(0) ... step(count - 1) in parts between turns of the event loop, a few
    // milliseconds' worth each (the first part at once), then end(): for a run of pushes too long
    // for one go (thousands of shapes deleted). Until it is over it counts as a jump: anything
    // that finishes a jump finishes it first, at once.
    void runInParts(int count, std::function<void(int)> step, std::function<void()> end);
    // A jump or a run under way.
    bool isJumping() const { return m_jump != nullptr || m_run != nullptr; }
    void finishJump();
    // How long a part of a jump runs at most, how many commands a jump takes at once, and how
    // many a part takes between two looks at the clock; for tests.
    static void setJumpParts(qint64 partNs, int atOnce, int step);
    // Finishes every stack's jump under way.
    static void finishJumps();
    // The slide stack a QUndoStack belongs to; null for one of no UndoStack.
    static UndoStack *of(const QUndoStack *stack);
    // Commands are dropped from the stack by a push below its top (those from that position on)
    // and by clear. rewriteMark() marks now; rewrittenFrom(mark) is the lowest position (0-based)
    // dropped since, or INT_MAX when none was: what someone writing the history a part at a time
    // wrote of the stack below that still stands.
    quint64 rewriteMark() const { return m_rewrites; }
    int rewrittenFrom(quint64 mark) const;
    const QUndoCommand *command(int index) const { return m_stack.command(index); }
    bool isEmpty() const { return m_stack.count() == 0; }
    QUndoStack *qUndoStack() { return &m_stack; }
    UndoGroup *group() const { return m_group; }

    // Between these two the pushes announce nothing of the stack's state (SignalAddedCommandToStack
    // still comes for each); the end announces once what changed over them all, as one push
    // would. For a run of commands received together, which the window need not follow one by
    // one. Beginning again while quiet, or ending when not, does nothing.
    void beginQuietRun();
    void endQuietRun();
    bool isQuiet() const { return m_quiet != nullptr; }
    // Counts the quiet runs begun in this process and the changes of the user's language: what is
    // kept over one run only, and depends on the language, holds while this stays the same.
    static quint64 quietRound();
    // The user's language changed, maybe within a run (between two packets of one).
    static void languageChanged();

    void setActive();
    // True only while push runs (or a quiet run's end announces its pushes): index changes it
    // causes are not undo-index messages.
    bool isPushing() const { return m_pushing; }

    void setScene(GraphicsScene *scene);
    GraphicsScene *scene() const { return m_scene; }

    // -1: the window's standard history view; n >= 0: the custom list, starting at undo index n.
    void setHistoryMode(int n);
    int historyMode() const { return m_historyMode; }
    HiddenUndoItemsListModel *hiddenModel() const { return m_hiddenModel; }

signals:
    void SignalAddedCommandToStack(int stackPos);

private:
    void pushQuietly(QUndoCommand *command);
    // What the stack announces, as it was before a push or a quiet run.
    struct Announced
    {
        bool clean = false;
        bool canUndo = false;
        bool canRedo = false;
        QString undoText;
        QString redoText;
    };
    Announced announced() const;
    // Announces what changed since before: the index always, the rest when changed.
    void announceSince(const Announced &before);

    std::unique_ptr<Announced> m_quiet;
    // One part of a jump: a few milliseconds of undoing or redoing, or all that is left.
    void jumpPart(bool whole);
    // Ends the jump where it stands.
    void dropJump();
    struct Jump;
    std::unique_ptr<Jump> m_jump;
    void runPart(bool whole);
    struct Run;
    std::unique_ptr<Run> m_run;
    // Marks the whole slide for repainting, before a part of a jump or a run.
    void repaintWhole();
    // Lists the stack among those moving in parts while it has a jump or a run, or takes it off.
    void listMoving();
    void noteRewrite(int from);
    struct Rewrite
    {
        quint64 serial;
        int from;
    };
    // The latest rewrites, oldest first; a mark older than all of them counts as rewritten from 0.
    std::vector<Rewrite> m_rewriteLog;
    quint64 m_rewrites = 0;

    QUndoStack m_stack;
    bool m_pushing = false;
    int m_historyMode = -1;
    GraphicsScene *m_scene = nullptr;
    QPointer<QAbstractItemModel> m_standardModel;
    HiddenUndoItemsListModel *m_hiddenModel = nullptr;
    QPointer<QItemSelectionModel> m_standardSelection;
    QPointer<QAbstractItemView> m_currentView;
    QPointer<UndoGroup> m_group;
};

} // namespace KR
