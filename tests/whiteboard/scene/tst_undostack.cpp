// The slide's undo stack: push positions, the pushing flag, the two history views, and the window's
// undo group (actions and history following the active slide).

#include "slidefixture.h"

#include "whiteboard/scene/hiddenundoitemslistmodel.h"
#include "whiteboard/scene/undogroup.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/scene/undoview.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QListView>

using namespace KR;

namespace {
// Pushes count commands named c1, c2, ... and undoes down to index.
void fill(TestSlide *slide, int count, int index, QStringList *log = nullptr)
{
    // The commands go on top of whatever the stack already holds, so a second fill on the same
    // stack starts again at c1 but at a higher place.
    for (int i = 1; i <= count; ++i)
        pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("c%1").arg(i), log));
    // The index counts from the bottom of the stack, not from this fill's first command. The undos
    // land in log too, so tests that check the log clear it after filling.
    slide->getUndoStack()->setIndex(index);
}

QStringList rows(const QAbstractItemModel *model)
{
    // Reads the display text of column 0 from top to bottom, so two models can be compared as
    // plain string lists.
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, 0).data().toString();
    return out;
}

QList<int> selectedRows(const QItemSelectionModel *selection)
{
    // The selection model promises no order for its indexes. The tests expect at most one selected
    // row, so the order does not matter here.
    QList<int> out;
    for (const QModelIndex &i : selection->selectedIndexes())
        out << i.row();
    return out;
}
// What the stack announces, one line a signal, while context lives.
void listen(QObject *context, UndoStack *stack, QStringList *heard)
{
    // The lambdas write through the raw heard pointer for as long as both context and the stack
    // live. Callers pass the test object as context, so the list must be declared before the board
    // to outlive the stack's last signals.
    QUndoStack *q = stack->qUndoStack();
    // The second number is the pushing flag at the moment of the signal: "index 4 1" is index 4
    // announced as a push, "index 0 0" is index 0 reached by undo or by a jump.
    QObject::connect(q, &QUndoStack::indexChanged, context, [heard, stack](int i) {
        *heard << QStringLiteral("index %1 %2").arg(i).arg(stack->isPushing());
    });
    QObject::connect(q, &QUndoStack::canUndoChanged, context,
                     [heard](bool b) { *heard << QStringLiteral("canUndo %1").arg(b); });
    QObject::connect(q, &QUndoStack::undoTextChanged, context,
                     [heard](const QString &t) { *heard << "undoText " + t; });
    QObject::connect(q, &QUndoStack::canRedoChanged, context,
                     [heard](bool b) { *heard << QStringLiteral("canRedo %1").arg(b); });
    QObject::connect(q, &QUndoStack::redoTextChanged, context,
                     [heard](const QString &t) { *heard << "redoText " + t; });
    QObject::connect(q, &QUndoStack::cleanChanged, context,
                     [heard](bool b) { *heard << QStringLiteral("clean %1").arg(b); });
}
} // namespace

// Qt Test runs the private slots in the order they are declared. Each test builds its own board,
// so no stack carries over between them; the jump settings changed in the last test are static and
// do outlive a board.
class TestUndoStack : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this with the slot of the same name without _data: it fills the table once,
    // and the test then runs once for each row.
    void pushHonoursTheStackPosition_data();
    void pushHonoursTheStackPosition();
    void signalComesAfterRedoAndOnlyThePushIsPushing();
    void quietRunAnnouncesOnceWhatChanged();
    void hiddenHistoryStartsAtTheModeIndex();
    void hiddenHistoryFollowsPushesUndoAndClear();
    void historyModeZeroListsNothing();
    void standardHistoryViewComesBack();
    void undoViewReportsItsRows();
    void actionsAndCleanStateFollowTheActiveSlide();
    void historyViewFollowsTheActiveSlideWhileShown();
    void groupRelaysOnlyWhileListenedTo();
    void destroyedActiveSlideLeavesTheGroup();
    void hiddenHistoryCatchesUpWhenShown();
    void historyJumpGoesInPartsAndAnnouncesItsEnd();
};

void TestUndoStack::pushHonoursTheStackPosition_data()
{
    // count commands are pushed and the stack is set back to index before the push under test.
    // stackPos is the place asked for, counted from 1, with -1 for none. signalled is the number
    // the added signal must carry.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stackPos");
    QTest::addColumn<int>("signalled");
    QTest::addColumn<QStringList>("stackAfter");
    QTest::addColumn<QStringList>("logAfterFill");
    QTest::newRow("on top") << 2 << 2 << -1 << 3 << QStringList{"c1", "c2", "new"} << QStringList{"redo new"};
    // Place 5 directly follows four commands, so asking for it gives the same stack as asking for
    // no place.
    QTest::newRow("next place") << 4 << 4 << 5 << 5 << QStringList{"c1", "c2", "c3", "c4", "new"}
                                << QStringList{"redo new"};
    // Place 2 is already taken by a done command. Nothing is undone or inserted: the new command
    // becomes the fifth, though the signal still reports the 2 that was asked for.
    QTest::newRow("below the index goes on top")
        << 4 << 4 << 2 << 2 << QStringList{"c1", "c2", "c3", "c4", "new"} << QStringList{"redo new"};
    // With c4 and c5 undone, a push without a place drops them, and the new command becomes number
    // 4.
    QTest::newRow("over undone commands") << 5 << 3 << -1 << 4 << QStringList{"c1", "c2", "c3", "new"}
                                          << QStringList{"redo new"};
    // Only c1 is done and place 4 is asked for, so c2 and c3 are redone first to fill places 2 and
    // 3. The new command takes place 4, and c4 and c5 are dropped.
    QTest::newRow("inside undone commands redoes up to it")
        << 5 << 1 << 4 << 4 << QStringList{"c1", "c2", "c3", "new"} << QStringList{"redo c2", "redo c3", "redo new"};
}

void TestUndoStack::pushHonoursTheStackPosition()
{
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(int, stackPos);
    QFETCH(int, signalled);
    QFETCH(QStringList, stackAfter);
    QFETCH(QStringList, logAfterFill);
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0);
    UndoStack *stack = slide->getUndoStack();
    QStringList log;
    fill(slide, count, index, &log);
    // Drops the redos and undos of the filling, so the log holds just what the push itself causes.
    log.clear();
    QSignalSpy added(stack, &UndoStack::SignalAddedCommandToStack);
    auto *command = pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("new"), &log, false, stackPos));
    QCOMPARE(log, logAfterFill);
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first().first().toInt(), signalled);
    QStringList texts;
    for (int i = 0; i < stack->count(); ++i)
        texts << stack->command(i)->text();
    // Comparing texts from bottom to top shows both where the new command landed and which undone
    // ones were dropped.
    QCOMPARE(texts, stackAfter);
    // The new command is the last one and is done, so nothing is left to redo in any of the rows.
    QCOMPARE(stack->index(), stack->count());
    // A command pushed without a place is given the one it landed on. One that asked for a place
    // keeps that number even if it landed elsewhere: in the "below the index" row it stays 2
    // although the command is fifth.
    if (stackPos == -1)
        QCOMPARE(command->stackPos(), stack->count());
    else
        QCOMPARE(command->stackPos(), stackPos);
}

void TestUndoStack::signalComesAfterRedoAndOnlyThePushIsPushing()
{
    QStringList log;
    QList<bool> pushingOnIndexChange;
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0);
    UndoStack *stack = slide->getUndoStack();
    // Samples the flag inside indexChanged, once for the push and once for the setIndex below.
    connect(stack->qUndoStack(), &QUndoStack::indexChanged, this,
            [&] { pushingOnIndexChange << stack->isPushing(); });
    // The flag must be down again by the time the stack reports the added command. QVERIFY returns
    // from the lambda only, but a failure still counts against the test.
    connect(stack, &UndoStack::SignalAddedCommandToStack, this, [&](int p) {
        log << QStringLiteral("added %1").arg(p);
        QVERIFY(!stack->isPushing());
    });
    pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("a"), &log));
    stack->setIndex(0);
    // The order is the point: the command has been redone before the stack reports it, so a
    // listener sees the finished state.
    QCOMPARE(log, (QStringList{"redo a", "added 1", "undo a"}));
    // True comes from the push and false from setIndex(0), which moves the index without pushing.
    QCOMPARE(pushingOnIndexChange, (QList<bool>{true, false}));
}

// A run of pushes, one of them inside undone commands: the stack ends as separate pushes leave
// it, each push is still reported, and the state is announced once, at the end, as pushes.
void TestUndoStack::quietRunAnnouncesOnceWhatChanged()
{
    // Heard until the slide is gone, which announces its stack's end too.
    QStringList heard;
    TestWhiteBoard wb;
    TestSlide *slide = wb.addSlide(0);
    UndoStack *stack = slide->getUndoStack();
    QStringList log;
    // Leaves c1 done and c2 to c4 undone, so the push at place 3 has one command to redo and two
    // to drop.
    fill(slide, 4, 1, &log);
    log.clear();
    listen(this, stack, &heard);
    QSignalSpy added(stack, &UndoStack::SignalAddedCommandToStack);

    stack->beginQuietRun();
    stack->beginQuietRun(); // again: still one run
    QVERIFY(stack->isQuiet());
    // Redoes c2 to fill place 2, puts x at place 3 and drops c3 and c4; y then becomes number 4.
    pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("x"), &log, false, 3));
    pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("y"), &log));
    QCOMPARE(heard, QStringList());
    // The run holds back the QUndoStack's state signals but not the report of each added command.
    QCOMPARE(added.size(), 2);
    stack->endQuietRun();
    QVERIFY(!stack->isQuiet());
    // Only what differs from the state before the run is announced. Index 1 became 4 and the redo
    // side emptied, but canUndo was already true and the stack was already not clean, so neither
    // of those is heard. The trailing 1 shows that isPushing() holds during this late
    // announcement.
    QCOMPARE(heard, (QStringList{"index 4 1", "undoText y", "canRedo 0", "redoText "}));
    QCOMPARE(log, (QStringList{"redo c2", "redo x", "redo y"}));
    QStringList texts;
    for (int i = 0; i < stack->count(); ++i)
        texts << stack->command(i)->text();
    QCOMPARE(texts, (QStringList{"c1", "c2", "x", "y"}));

    heard.clear();
    stack->endQuietRun(); // not quiet: nothing
    pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("z"), &log));
    // The run is over, so a push announces itself at once. Undo was possible and redo was not,
    // before and after, so just the index and the undo text change.
    QCOMPARE(heard, (QStringList{"index 5 1", "undoText z"}));
    stack->setIndex(4);
    QCOMPARE(log.last(), QStringLiteral("undo z"));
}

void TestUndoStack::hiddenHistoryStartsAtTheModeIndex()
{
    TestWhiteBoard wb;
    QListView custom;
    // The list model follows the stack only while its view is visible, so the view has to be shown
    // before the checks; hiddenHistoryCatchesUpWhenShown covers the other case.
    custom.show();
    wb.setCustomHistoryView(&custom);
    TestSlide *slide = wb.addSlide(0);
    UndoStack *stack = slide->getUndoStack();
    fill(slide, 5, 5);
    // Mode 2 makes stack index 2 the starting state. Row 0 stands for that state and row r for
    // stack index 2 + r, so index 5 is row 3, and c1 and c2 are not listed.
    stack->setHistoryMode(2);
    HiddenUndoItemsListModel *model = stack->hiddenModel();
    QCOMPARE(custom.model(), model);
    QCOMPARE(rows(model), (QStringList{"Begin Edit", "c3", "c4", "c5"}));
    QCOMPARE(selectedRows(custom.selectionModel()), QList<int>{3});

    // Selecting a row moves the stack, here to index 2 + 0. This direction takes effect before
    // select returns, while the list follows the stack later, in the event loop.
    custom.selectionModel()->select(model->index(0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(stack->index(), 2);
    stack->setIndex(4);
    QCoreApplication::processEvents(); // the list catches up in the event loop
    QCOMPARE(selectedRows(custom.selectionModel()), QList<int>{2});
    stack->setIndex(1); // below the starting state: nothing selected
    QCoreApplication::processEvents();
    QVERIFY(selectedRows(custom.selectionModel()).isEmpty());
}

void TestUndoStack::hiddenHistoryFollowsPushesUndoAndClear()
{
    // The rows kept up push by push must equal the rows built from scratch.
    TestWhiteBoard wb;
    QListView custom;
    custom.show();
    wb.setCustomHistoryView(&custom);
    TestSlide *slide = wb.addSlide(0);
    UndoStack *stack = slide->getUndoStack();
    fill(slide, 3, 3);
    stack->setHistoryMode(2);
    HiddenUndoItemsListModel *model = stack->hiddenModel();
    // Builds a second model over the same stack, which reads its rows in one go and serves as the
    // reference for the one updated push by push.
    const auto rebuilt = [&] {
        HiddenUndoItemsListModel fresh;
        fresh.setUndoStack(stack);
        return rows(&fresh);
    };
    int n = 0;
    // After the push the index is undoTo + 1 and the selected row is two less, as the mode is 2.
    // For step(3) that is index 4 and row 2. With fewer than two commands on the stack there are
    // no rows and nothing is selected.
    const auto step = [&](int undoTo) {
        stack->setIndex(undoTo);
        pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("p%1").arg(++n), nullptr));
        QCoreApplication::processEvents();
        QCOMPARE(rows(model), rebuilt());
        const QList<int> selected = model->rowCount() ? QList<int>{stack->index() - 2} : QList<int>();
        QCOMPARE(selectedRows(model->selectionModel()), selected);
    };
    step(3);
    step(4);
    // Index 2 is the starting state itself, so p3 replaces every listed command and the rows
    // become "Begin Edit" and p3.
    step(2); // truncates every command after the starting state
    // p4 becomes command 2, which belongs to the starting state, so "Begin Edit" is the only row
    // left.
    step(1); // truncates into the starting state itself
    // Leaves p5 alone on the stack. The next two steps bring it back to two and then three
    // commands, so the rows must reappear from an empty list.
    step(0); // below the starting state: no rows
    step(1);
    step(2);
    QCOMPARE(rows(model), (QStringList{"Begin Edit", "p7"}));
    // Several pushes between two visits of the event loop.
    stack->setIndex(1);
    // q1 drops p6 and p7 and becomes command 2, part of the starting state, so only q2 and q3 are
    // listed. Index 3 then selects row 3 - 2 = 1.
    for (const char *name : {"q1", "q2", "q3"})
        pushCommand(std::make_unique<LoggingCommand>(slide, QString::fromLatin1(name), nullptr));
    stack->setIndex(3);
    QCoreApplication::processEvents();
    QCOMPARE(rows(model), (QStringList{"Begin Edit", "q2", "q3"}));
    QCOMPARE(selectedRows(model->selectionModel()), QList<int>{1});
    // An empty stack does not reach the starting index, so the "Begin Edit" row goes as well.
    stack->clear();
    QCoreApplication::processEvents();
    QCOMPARE(rows(model), QStringList());
}

void TestUndoStack::historyModeZeroListsNothing()
{
    TestWhiteBoard wb;
    QListView custom;
    custom.show();
    wb.setCustomHistoryView(&custom);
    TestSlide *slide = wb.addSlide(0);
    fill(slide, 3, 3);
    // Mode 0 does not mean a history starting at index 0: the list stays empty, both for commands
    // already there and for later pushes.
    slide->getUndoStack()->setHistoryMode(0);
    QCOMPARE(custom.model()->rowCount(), 0);
    pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("more"), nullptr));
    QCoreApplication::processEvents();
    QCOMPARE(custom.model()->rowCount(), 0);
}

void TestUndoStack::standardHistoryViewComesBack()
{
    TestWhiteBoard wb;
    UndoView standard;
    standard.setUndoGroup(wb.undoGroup());
    standard.show();
    wb.setHistoryView(&standard);
    // With one view in both roles, the two histories have to take turns as its model.
    wb.setCustomHistoryView(&standard); // one view for both
    TestSlide *slide = wb.addSlide(0);
    slide->getUndoStack()->setActive();
    // Kept so that the test can check that this same model object returns after mode -1, not
    // merely one with equal rows.
    QAbstractItemModel *groupModel = standard.model();
    fill(slide, 3, 3);
    slide->getUndoStack()->setHistoryMode(2);
    QVERIFY(standard.model() != groupModel);
    slide->getUndoStack()->setHistoryMode(-1);
    QCOMPARE(standard.model(), groupModel);
    QCOMPARE(groupModel->rowCount(), 4); // the empty state and three commands
}

void TestUndoStack::undoViewReportsItsRows()
{
    TestWhiteBoard wb;
    UndoView view;
    view.setUndoGroup(wb.undoGroup());
    view.show();
    TestSlide *slide = wb.addSlide(0);
    slide->getUndoStack()->setActive();
    fill(slide, 2, 2);
    QSignalSpy current(&view, &UndoView::currentUndoItemChanged);
    QSignalSpy selection(&view, &UndoView::selectionHasChanged);
    // Row 1 is the state after c1, since row 0 is the empty state. ClearAndSelect changes the
    // current row and the selection together, so both signals must fire.
    view.selectionModel()->setCurrentIndex(view.model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    QVERIFY(!current.isEmpty());
    // Reads the last signal because the test does not fix how many are sent, only that the final
    // one names the picked row.
    QCOMPARE(current.last().at(0).toInt(), 1);
    QVERIFY(!selection.isEmpty());
    QCOMPARE(selection.last().at(0).toInt(), 1);
}

void TestUndoStack::actionsAndCleanStateFollowTheActiveSlide()
{
    TestWhiteBoard wb;
    UndoGroup *group = wb.undoGroup();
    QObject owner;
    // Without a prefix the action falls back to "Undo"; the redo action below gets its own. The
    // text is the prefix followed by the command's name, or the prefix alone when there is nothing
    // to act on.
    QAction *undo = group->createUndoAction(&owner);
    QAction *redo = group->createRedoAction(&owner, QStringLiteral("Again"));
    QSignalSpy clean(group, &UndoGroup::cleanChanged);
    TestSlide *a = wb.addSlide(0);
    TestSlide *b = wb.addSlide(1);
    a->getUndoStack()->setActive();
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("Undo"));

    fill(a, 2, 2); // pushes on the active slide reach the actions straight away
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("Undo c2"));
    QVERIFY(!group->isClean());
    QCOMPARE(clean.last().first().toBool(), false);
    // Leaves b with one undone command and at its clean index, so that activating it later flips
    // both actions and the clean state.
    fill(b, 1, 0); // the other slide's pushes and undos do not
    QCOMPARE(undo->text(), QStringLiteral("Undo c2"));
    QVERIFY(!redo->isEnabled());

    b->getUndoStack()->setActive();
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("Undo"));
    QVERIFY(redo->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("Again c1"));
    QVERIFY(group->isClean()); // b is back at its clean index
    QCOMPARE(clean.last().first().toBool(), true);
    // The actions work on the active stack: b moves from 0 to 1 while a stays at 2.
    redo->trigger();
    QCOMPARE(b->getUndoStack()->index(), 1);
    QVERIFY(!redo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("Undo c1"));
    QCOMPARE(a->getUndoStack()->index(), 2);

    a->getUndoStack()->setActive();
    undo->trigger();
    undo->trigger();
    QCOMPARE(a->getUndoStack()->index(), 0);
    QCOMPARE(b->getUndoStack()->index(), 1);
    QVERIFY(!undo->isEnabled()); // the slide's floor
    // Redo names the next command to be redone, which is c1 once both commands of a are undone.
    QCOMPARE(redo->text(), QStringLiteral("Again c1"));
}

void TestUndoStack::historyViewFollowsTheActiveSlideWhileShown()
{
    TestWhiteBoard wb;
    UndoView view;
    view.setUndoGroup(wb.undoGroup());
    TestSlide *a = wb.addSlide(0);
    TestSlide *b = wb.addSlide(1);
    a->getUndoStack()->setActive();
    fill(a, 3, 2);
    fill(b, 1, 1);
    QVERIFY(!view.stack()); // hidden: bound to nothing
    view.show();
    // Showing the view binds it to the active slide's stack at once; no event loop turn is needed
    // in between.
    QCOMPARE(view.stack(), a->getUndoStack()->qUndoStack());
    // One row more than there are commands, because row 0 is the empty state. The current row
    // therefore equals the stack's index, here 2.
    QCOMPARE(view.model()->rowCount(), 4);
    QCOMPARE(view.selectionModel()->currentIndex().row(), 2);
    b->getUndoStack()->setActive();
    QCOMPARE(view.stack(), b->getUndoStack()->qUndoStack());
    QCOMPARE(view.model()->rowCount(), 2);
    view.hide();
    QVERIFY(!view.stack());
    a->getUndoStack()->setActive();
    // The slide stands at index 2 of 3, so this push replaces c3: there are still three commands,
    // but the index is now 3.
    pushCommand(std::make_unique<LoggingCommand>(a, QStringLiteral("while hidden"), nullptr));
    view.show(); // catches up with what happened while hidden
    QCOMPARE(view.stack(), a->getUndoStack()->qUndoStack());
    QCOMPARE(rows(view.model()).last(), QStringLiteral("while hidden"));
    QCOMPARE(view.selectionModel()->currentIndex().row(), 3);
}

void TestUndoStack::groupRelaysOnlyWhileListenedTo()
{
    TestWhiteBoard wb;
    UndoGroup *group = wb.undoGroup();
    TestSlide *a = wb.addSlide(0);
    TestSlide *b = wb.addSlide(1);
    a->getUndoStack()->setActive();
    QList<int> indexes;
    {
        // Ends with the block, which breaks the connection and leaves the group without a listener
        // for indexChanged.
        QObject listener;
        connect(group, &UndoGroup::indexChanged, &listener, [&](int i) { indexes << i; });
        fill(a, 2, 1);
        b->getUndoStack()->setActive();
        pushCommand(std::make_unique<LoggingCommand>(a, QStringLiteral("inactive"), nullptr));
        fill(b, 1, 1);
        // Filling a gives 1, 2 and then 1 for the undo. Activating b announces its index 0, the
        // push on the inactive a adds nothing, and the push on b gives 1. Its setIndex(1) changes
        // nothing and is silent.
        QCOMPARE(indexes, (QList<int>{1, 2, 1, 0, 1}));
        a->getUndoStack()->setActive();
        // Activating a announces where it stands now: at 2, because the push made while it was
        // inactive replaced the undone c2.
        QCOMPARE(indexes.last(), 2);
    }
    // Nobody listens: pushes go unrelayed; a new listener hears the active slide again.
    fill(a, 1, 1);
    indexes.clear();
    QSignalSpy clean(group, &UndoGroup::cleanChanged);
    QSignalSpy index(group, &UndoGroup::indexChanged);
    a->getUndoStack()->setIndex(0);
    QCOMPARE(index.size(), 1);
    QCOMPARE(index.first().first().toInt(), 0);
    // The spies heard the change but the old lambda did not, as its connection died with the
    // listener.
    QVERIFY(indexes.isEmpty());
    QCOMPARE(clean.size(), 1); // back at the clean index
    QCOMPARE(clean.first().first().toBool(), true);
    QVERIFY(group->isClean());
}

void TestUndoStack::destroyedActiveSlideLeavesTheGroup()
{
    TestWhiteBoard wb;
    UndoGroup *group = wb.undoGroup();
    QObject owner;
    QAction *undo = group->createUndoAction(&owner);
    TestSlide *a = wb.addSlide(0);
    a->getUndoStack()->setActive();
    fill(a, 1, 1);
    QVERIFY(undo->isEnabled());
    QSignalSpy active(group, &UndoGroup::activeStackChanged);
    // Destroys the slides, and their stacks with them, while the group and the action live on.
    wb.slides.clear();
    QVERIFY(!group->activeStack());
    QVERIFY(group->stacks().isEmpty());
    QCOMPARE(active.size(), 1);
    QVERIFY(!undo->isEnabled());
    undo->trigger(); // nothing to act on
    // With no active stack the group counts as clean.
    QVERIFY(group->isClean());
}

void TestUndoStack::hiddenHistoryCatchesUpWhenShown()
{
    TestWhiteBoard wb;
    QWidget panel; // the list sits in a panel that is shown and hidden as a whole
    // The panel owns the list. The list itself is never shown or hidden by a call of its own, so
    // following must depend on whether it is really visible.
    auto *custom = new QListView(&panel);
    wb.setCustomHistoryView(custom);
    TestSlide *slide = wb.addSlide(0);
    UndoStack *stack = slide->getUndoStack();
    fill(slide, 3, 3);
    // Index 1 is the starting state here, so row r stands for stack index 1 + r.
    stack->setHistoryMode(1);
    HiddenUndoItemsListModel *model = stack->hiddenModel();
    QVERIFY(!model->isFollowing());
    pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("unseen"), nullptr));
    stack->setIndex(2);
    panel.show();
    QVERIFY(model->isFollowing());
    // No event loop turn comes before this check, so showing the panel must bring the rows up to
    // date by itself. Index 2 is then row 1.
    QCOMPARE(rows(model), (QStringList{"Begin Edit", "c2", "c3", "unseen"}));
    QCOMPARE(selectedRows(custom->selectionModel()), QList<int>{1});
    stack->setIndex(4);
    QCoreApplication::processEvents();
    QCOMPARE(selectedRows(custom->selectionModel()), QList<int>{3});
    panel.hide();
    QVERIFY(!model->isFollowing());
    // While hidden, the push at index 1 drops c2, c3 and "unseen", so on showing, the rows must
    // shrink and not just grow.
    stack->setIndex(1);
    pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("later"), nullptr));
    panel.show();
    QCOMPARE(rows(model), (QStringList{"Begin Edit", "later"}));
    QCOMPARE(selectedRows(custom->selectionModel()), QList<int>{1});
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included here.
QTEST_MAIN(TestUndoStack)
#include "tst_undostack.moc"

// A row picked in the history view far from the stack's index: the commands are undone (redone)
// in the order one setIndex takes them, over several turns of the event loop, the stack silent
// until it announces the end once; a push, an undo, or the user's key finishes a jump under way
// first.
void TestUndoStack::historyJumpGoesInPartsAndAnnouncesItsEnd()
{
    // With these values a jump over some 300 commands is still under way when pick returns, which
    // the isJumping checks depend on. The setting is static and holds for every stack, hence the
    // second call at the end.
    UndoStack::setJumpParts(0, 4, 64);
    QStringList heard;
    TestWhiteBoard wb;
    UndoView view;
    view.setUndoGroup(wb.undoGroup());
    view.show();
    TestSlide *slide = wb.addSlide(0);
    UndoStack *stack = slide->getUndoStack();
    stack->setActive();
    QStringList log;
    fill(slide, 300, 300, &log);
    // Connected after the filling, so heard starts empty and holds only what the jumps and later
    // pushes announce.
    listen(this, stack, &heard);
    // Makes a row current and selected, as a click would. The view's row equals the stack index,
    // so pick(0) goes to the empty state and pick(300) to the state after c300.
    const auto pick = [&view](int row) {
        view.selectionModel()->setCurrentIndex(view.model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
    };
    // The order a single setIndex(0) would give, from c300 down to c1.
    QStringList undone;
    for (int i = 300; i > 0; --i)
        undone << QStringLiteral("undo c%1").arg(i);

    log.clear();
    pick(0);
    QVERIFY(stack->isJumping());
    // Some commands are still to be undone. The exact number is left open, as the test does not
    // fix how far the first part gets.
    QVERIFY(stack->index() > 0);
    QVERIFY(heard.isEmpty());
    // Turns the event loop until the jump is over, which lets the remaining parts run.
    QTRY_VERIFY(!stack->isJumping());
    QCOMPARE(stack->index(), 0);
    QCOMPARE(log, undone);
    // Index 300 to 0 is announced as one change, not 300. The flag is 0 because a jump is not a
    // push, and clean turns true because index 0 is the clean index.
    QCOMPARE(heard, (QStringList{"index 0 0", "canUndo 0", "undoText ", "canRedo 1", "redoText c1", "clean 1"}));
    QCOMPARE(view.selectionModel()->currentIndex().row(), 0);

    // Back to the end; a push in the middle lands after the jump's end.
    heard.clear();
    log.clear();
    pick(300);
    QVERIFY(stack->isJumping());
    pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("x"), &log));
    QVERIFY(!stack->isJumping());
    // All 300 redos plus that of x: the push waited for the whole jump and did not cut it off
    // where it stood.
    QCOMPARE(log.size(), 301);
    QCOMPARE(log.last(), QStringLiteral("redo x"));
    QCOMPARE(stack->index(), 301);
    // The jump announces its own end before the push announces anything, and still without the
    // pushing flag.
    QCOMPARE(heard.first(), QStringLiteral("index 300 0"));

    // The window's undo, and the user's key, finish it first too.
    log.clear();
    pick(0);
    QVERIFY(stack->isJumping());
    // The jump first reaches index 0, where there is nothing left to undo, so the index stays 0.
    wb.undoGroup()->undo();
    QVERIFY(!stack->isJumping());
    QCOMPARE(stack->index(), 0);
    pick(301);
    QVERIFY(stack->isJumping());
    // Shift alone does not move the current row, so index 301 can only come from the jump being
    // finished.
    QTest::keyClick(&view, Qt::Key_Shift);
    QVERIFY(!stack->isJumping());
    QCOMPARE(stack->index(), 301);
    UndoStack::setJumpParts(8 * 1000 * 1000, 256, 64);
}
