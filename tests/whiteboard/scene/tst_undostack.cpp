// The slide's undo stack: push positions, the pushing flag and the two history views.

#include "slidefixture.h"

#include "whiteboard/scene/hiddenundoitemslistmodel.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/scene/undoview.h"

#include <QtTest/QtTest>
#include <QtWidgets/QListView>

using namespace KR;

namespace {
// Pushes count commands named c1, c2, ... and undoes down to index.
void fill(TestSlide *slide, int count, int index, QStringList *log = nullptr)
{
    for (int i = 1; i <= count; ++i)
        pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("c%1").arg(i), log));
    slide->getUndoStack()->setIndex(index);
}

QStringList rows(const QAbstractItemModel *model)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, 0).data().toString();
    return out;
}

QList<int> selectedRows(const QItemSelectionModel *selection)
{
    QList<int> out;
    for (const QModelIndex &i : selection->selectedIndexes())
        out << i.row();
    return out;
}
} // namespace

class TestUndoStack : public QObject
{
    Q_OBJECT
private slots:
    void pushHonoursTheStackPosition_data();
    void pushHonoursTheStackPosition();
    void signalComesAfterRedoAndOnlyThePushIsPushing();
    void hiddenHistoryStartsAtTheModeIndex();
    void hiddenHistoryFollowsPushesUndoAndClear();
    void historyModeZeroListsNothing();
    void standardHistoryViewComesBack();
    void undoViewReportsItsRows();
};

void TestUndoStack::pushHonoursTheStackPosition_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stackPos");
    QTest::addColumn<int>("signalled");
    QTest::addColumn<QStringList>("stackAfter");
    QTest::addColumn<QStringList>("logAfterFill");
    QTest::newRow("on top") << 2 << 2 << -1 << 3 << QStringList{"c1", "c2", "new"} << QStringList{"redo new"};
    QTest::newRow("next place") << 4 << 4 << 5 << 5 << QStringList{"c1", "c2", "c3", "c4", "new"}
                                << QStringList{"redo new"};
    QTest::newRow("below the index goes on top")
        << 4 << 4 << 2 << 2 << QStringList{"c1", "c2", "c3", "c4", "new"} << QStringList{"redo new"};
    QTest::newRow("over undone commands") << 5 << 3 << -1 << 4 << QStringList{"c1", "c2", "c3", "new"}
                                          << QStringList{"redo new"};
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
    log.clear();
    QSignalSpy added(stack, &UndoStack::SignalAddedCommandToStack);
    auto *command = pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("new"), &log, false, stackPos));
    QCOMPARE(log, logAfterFill);
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first().first().toInt(), signalled);
    QStringList texts;
    for (int i = 0; i < stack->count(); ++i)
        texts << stack->command(i)->text();
    QCOMPARE(texts, stackAfter);
    QCOMPARE(stack->index(), stack->count());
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
    connect(stack->qUndoStack(), &QUndoStack::indexChanged, this,
            [&] { pushingOnIndexChange << stack->isPushing(); });
    connect(stack, &UndoStack::SignalAddedCommandToStack, this, [&](int p) {
        log << QStringLiteral("added %1").arg(p);
        QVERIFY(!stack->isPushing());
    });
    pushCommand(std::make_unique<LoggingCommand>(slide, QStringLiteral("a"), &log));
    stack->setIndex(0);
    QCOMPARE(log, (QStringList{"redo a", "added 1", "undo a"}));
    QCOMPARE(pushingOnIndexChange, (QList<bool>{true, false}));
}

void TestUndoStack::hiddenHistoryStartsAtTheModeIndex()
{
    TestWhiteBoard wb;
    QListView custom;
    wb.setCustomHistoryView(&custom);
    TestSlide *slide = wb.addSlide(0);
    UndoStack *stack = slide->getUndoStack();
    fill(slide, 5, 5);
    stack->setHistoryMode(2);
    HiddenUndoItemsListModel *model = stack->hiddenModel();
    QCOMPARE(custom.model(), model);
    QCOMPARE(rows(model), (QStringList{"Begin Edit", "c3", "c4", "c5"}));
    QCOMPARE(selectedRows(custom.selectionModel()), QList<int>{3});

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
    wb.setCustomHistoryView(&custom);
    TestSlide *slide = wb.addSlide(0);
    UndoStack *stack = slide->getUndoStack();
    fill(slide, 3, 3);
    stack->setHistoryMode(2);
    HiddenUndoItemsListModel *model = stack->hiddenModel();
    const auto rebuilt = [&] {
        HiddenUndoItemsListModel fresh;
        fresh.setUndoStack(stack);
        return rows(&fresh);
    };
    int n = 0;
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
    step(2); // truncates every command after the starting state
    step(1); // truncates into the starting state itself
    step(0); // below the starting state: no rows
    step(1);
    step(2);
    QCOMPARE(rows(model), (QStringList{"Begin Edit", "p7"}));
    // Several pushes between two visits of the event loop.
    stack->setIndex(1);
    for (const char *name : {"q1", "q2", "q3"})
        pushCommand(std::make_unique<LoggingCommand>(slide, QString::fromLatin1(name), nullptr));
    stack->setIndex(3);
    QCoreApplication::processEvents();
    QCOMPARE(rows(model), (QStringList{"Begin Edit", "q2", "q3"}));
    QCOMPARE(selectedRows(model->selectionModel()), QList<int>{1});
    stack->clear();
    QCoreApplication::processEvents();
    QCOMPARE(rows(model), QStringList());
}

void TestUndoStack::historyModeZeroListsNothing()
{
    TestWhiteBoard wb;
    QListView custom;
    wb.setCustomHistoryView(&custom);
    TestSlide *slide = wb.addSlide(0);
    fill(slide, 3, 3);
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
    standard.setGroup(wb.undoGroup());
    wb.setHistoryView(&standard);
    wb.setCustomHistoryView(&standard); // one view for both
    TestSlide *slide = wb.addSlide(0);
    slide->getUndoStack()->setActive();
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
    view.setGroup(wb.undoGroup());
    TestSlide *slide = wb.addSlide(0);
    slide->getUndoStack()->setActive();
    fill(slide, 2, 2);
    QSignalSpy current(&view, &UndoView::currentUndoItemChanged);
    QSignalSpy selection(&view, &UndoView::selectionHasChanged);
    view.selectionModel()->setCurrentIndex(view.model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    QVERIFY(!current.isEmpty());
    QCOMPARE(current.last().at(0).toInt(), 1);
    QVERIFY(!selection.isEmpty());
    QCOMPARE(selection.last().at(0).toInt(), 1);
}

QTEST_MAIN(TestUndoStack)
#include "tst_undostack.moc"
