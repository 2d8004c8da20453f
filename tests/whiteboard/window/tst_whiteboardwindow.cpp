// The whiteboard window's form, set-up, local user, settings, events and teardown.

#include "windowfixture.h"

#include "app/core/krlog.h"
#include "whiteboard/scene/undostack.h"
#include "whiteboard/shapes/text.h"
#include "whiteboard/window/whiteboardwindowform.h"
#include "whiteboard/window/workbookbar.h"
#include "whiteboard/workbook/workbook.h"

#include <QtCore/QSettings>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QShortcut>
#include <QtWidgets/QToolBar>

using namespace KR;

namespace {

// QSettings can't be copied, so this has to return a temporary that is built directly in the
// caller. The two names must match the place the window reads, because storedSettings() seeds
// values here before set-up and looks here again for what the window wrote.
QSettings settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                     QStringLiteral("CorvaView"));
}

// Searches the form's list by object name and returns null when nothing matches. Callers that use
// the result without a check rely on the name being in the form.
QAction *action(WhiteBoardWindow *window, const QString &name)
{
    for (QAction *a : window->form()->actions()) {
        if (a->objectName() == name)
            return a;
    }
    return nullptr;
}

// Searches shortcuts at every depth below the window and compares whole key sequences. Null is a
// valid answer: the build without the connect menu is tested by these lookups finding nothing.
QShortcut *shortcutFor(WhiteBoardWindow *window, const QKeySequence &key)
{
    for (QShortcut *s : window->findChildren<QShortcut *>()) {
        if (s->key() == key)
            return s;
    }
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. Every test builds its own window, so nothing carries over between them
// except the stored settings, which init() clears.
class TestWhiteBoardWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before every test and before every data row. The "nothing stored" row depends on
        // it: the row before it ends with a canvas size of 640 x 480 in the settings, which would
        // otherwise still be there.
        QSettings s = settings();
        s.clear();
    }

    void formHoldsNinetyDistinctActions()
    {
        auto window = setUpWindow();
        const QList<QAction *> actions = window->form()->actions();
        QCOMPARE(actions.size(), 90);
        QSet<QString> names;
        for (QAction *a : actions) {
            QVERIFY(a);
            QCOMPARE(a->parent(), window.get());
            names.insert(a->objectName());
        }
        // The set drops repeated names, so two actions sharing one name would leave 89 here
        // although the list still has 90. Lookup by name in action() needs this uniqueness.
        QCOMPARE(names.size(), 90);
        QCOMPARE(actions.first()->objectName(), QStringLiteral("actionRemoveShape"));
        QCOMPARE(actions.last()->objectName(), QStringLiteral("actionTest_Cloud_Access"));
    }

    void actionStatesAfterSetUp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        QTest::newRow("mirror disabled") << "actionMirrorShapeHorizontally" << true << false << false << false;
        QTest::newRow("history unchecked") << "actionShow_History_Panel" << true << true << true << false;
        // A hidden action is not enabled either: its shortcut cannot trigger it.
        QTest::newRow("bookmarks hidden") << "actionShow_Bookmarks" << false << false << true << true;
        QTest::newRow("swap colours hidden") << "actionSwapColors" << false << false << false << false;
        QTest::newRow("resume hidden") << "actionResume_Session" << false << false << false << false;
        QTest::newRow("pointer disabled") << "actionPointerButton" << true << false << true << false;
        QTest::newRow("guest copy hidden") << "actionDuplicate_Shared_Slide_for_Guests" << false << false << false
                                           << false;
        QTest::newRow("movie hidden") << "actionAdd_Movie_Shape" << false << false << false << false;
        QTest::newRow("resize hidden") << "actionResize" << false << false << false << false;
        QTest::newRow("empty slides hidden") << "actionDelete_Empty_Slides" << false << false << false << false;
        QTest::newRow("cloud storage") << "actionUse_Cloud_Image_Storage" << true << true << true << false;
        QTest::newRow("new slide") << "actionNew" << true << true << false << false;
    }

    void actionStatesAfterSetUp()
    {
        QFETCH(QString, name);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        QFETCH(bool, checkable);
        QFETCH(bool, checked);
        auto window = setUpWindow();
        QAction *a = action(window.get(), name);
        // Ends the test for a name the form does not have, before the null pointer is used below.
        QVERIFY(a);
        QCOMPARE(a->isVisible(), visible);
        QCOMPARE(a->isEnabled(), enabled);
        QCOMPARE(a->isCheckable(), checkable);
        QCOMPARE(a->isChecked(), checked);
    }

    void connectMenuOnlyInDebugBuilds()
    {
        auto window = setUpWindow();
        QMenuBar *bar = window->form()->menuBar;
        QMenu *connectMenu = window->form()->menuConnect;
        // A menu sits in a menu bar through its menuAction(), so looking for that action tells
        // whether the menu is there, even though the window is never shown.
        QVERIFY(!bar->actions().contains(connectMenu->menuAction()));
        for (QAction *a : connectMenu->actions())
            QVERIFY2(!a->isVisible(), qPrintable(a->objectName()));
        QShortcut *ctrlW = shortcutFor(window.get(), QKeySequence(QStringLiteral("Ctrl+W")));
        QShortcut *metaW = shortcutFor(window.get(), QKeySequence(QStringLiteral("Meta+W")));
#ifdef QT_NO_DEBUG
        // Without debugging, even a direct call to showHideConnectMenu() must leave the menu out
        // of the bar and its actions hidden.
        QVERIFY(!WhiteBoardWindow::connectMenuAvailable());
        QVERIFY(!ctrlW);
        QVERIFY(!metaW);
        window->showHideConnectMenu();
        QVERIFY(!bar->actions().contains(connectMenu->menuAction()));
        QVERIFY(!action(window.get(), QStringLiteral("actionMake_Me_Presenter"))->isVisible());
#else
        QVERIFY(WhiteBoardWindow::connectMenuAvailable());
        QVERIFY(ctrlW && metaW);
        // Emitting the signal runs the connected slots at once and needs no keyboard focus, which
        // a window that is not shown could not have. Ctrl+W brings the menu in as the last entry,
        // right after the presenting menu, and Meta+W below takes it out again.
        emit ctrlW->activated();
        QCOMPARE(bar->actions().last(), connectMenu->menuAction());
        QCOMPARE(bar->actions().at(bar->actions().size() - 2), window->form()->menuPresenting->menuAction());
        for (QAction *a : connectMenu->actions())
            QVERIFY2(a->isVisible(), qPrintable(a->objectName()));
        emit metaW->activated();
        QVERIFY(!bar->actions().contains(connectMenu->menuAction()));
        QVERIFY(!action(window.get(), QStringLiteral("actionMake_Me_Presenter"))->isVisible());
#endif
    }

    void noKeyHasTwoOwners()
    {
        auto window = setUpWindow();
        QMap<QString, QString> owners;
        // Records the owner of each key under its portable text and fails on a second owner.
        // QVERIFY2 returns from the lambda only, so the loops go on and a later clash is still
        // checked. Whole sequences are compared: "D" and "D, Ctrl+Shift+S" count as different
        // keys.
        auto take = [&](const QKeySequence &key, const QString &owner) {
            const QString text = key.toString(QKeySequence::PortableText);
            if (text.isEmpty())
                return;
            QVERIFY2(!owners.contains(text),
                     qPrintable(QStringLiteral("%1: %2 and %3").arg(text, owners.value(text), owner)));
            owners.insert(text, owner);
        };
        // Only shortcuts that are direct children of the window are taken, so those belonging to
        // nested widgets do not count as owners.
        for (QShortcut *s : window->findChildren<QShortcut *>(QString(), Qt::FindDirectChildrenOnly))
            take(s->key(), QStringLiteral("shortcut"));
        for (QAction *a : window->form()->actions()) {
            for (const QKeySequence &key : a->shortcuts())
                take(key, a->objectName());
        }
        QVERIFY(window->form()->actionRedo->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));
        QVERIFY(window->form()->actionUndo->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Z"))));
#ifndef QT_NO_DEBUG
        QCOMPARE(owners.value(QStringLiteral("Ctrl+W")), QStringLiteral("shortcut"));
#endif
    }

    void languageChangePutsBackFormTexts()
    {
        auto window = setUpWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Whiteboard"));
        // Set-up leaves D alone on this action. The language change sets the form's texts again,
        // and with them the two-step sequence "D, Ctrl+Shift+S", which is how the test sees that
        // the form was translated anew.
        QCOMPARE(window->form()->actionDefaultColors->shortcut(), QKeySequence(Qt::Key_D));
        const quint64 textsRound = KR::UndoStack::quietRound();
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers the event before it returns, so the results can be checked without
        // running the event loop.
        QApplication::sendEvent(window.get(), &change);
        QCOMPARE(window->form()->actionDefaultColors->shortcut(), QKeySequence(QStringLiteral("D, Ctrl+Shift+S")));
        // Undo texts kept over a received run are made again in the new language.
        QVERIFY(KR::UndoStack::quietRound() != textsRound);
        QCOMPARE(window->windowTitle(), QStringLiteral("Whiteboard"));
    }

    // The window reads the text items' style sheet when it is made (every text document made
    // afterwards registers it).
    void textStyleSheetReadOnCreation()
    {
        // Deliberately made without setupWindow(): the constructor alone has to load the style
        // sheet.
        TestWindow window;
        QVERIFY(KR::Text::textStyleSheet().contains(QLatin1String("white-space: pre-wrap")));
    }

    void localUserIdentity()
    {
        TestWindow window;
        // With an empty name the given id is ignored as well: the user becomes "Guest" with a
        // generated id of at least 1. The same id 1234 is accepted below once a name comes with
        // it.
        window.setLocalUser(QString(), 1234);
        QCOMPARE(window.localUserName(), QStringLiteral("Guest"));
        const int first = window.localUserId();
        QVERIFY(first >= 1);
        QVERIFY(first != 1234);
        QCOMPARE(window.localUserIdString(), QString::number(first));
        window.setLocalUser(QStringLiteral("Ann"), 1234);
        QCOMPARE(window.localUserId(), 1234);
        QCOMPARE(window.localUserName(), QStringLiteral("Ann"));

        // A call id as identity string is no number: the next id is random again.
        window.setLocalUserName(QStringLiteral("Bob"), QStringLiteral("abc"));
        window.setLocalUser(QStringLiteral("Bob"), 7);
        QVERIFY(window.localUserId() != 7);
        QCOMPARE(window.localUserIdString(), QString::number(window.localUserId()));
    }

    void storedSettings_data()
    {
        QTest::addColumn<QVariant>("canvas");
        QTest::addColumn<QVariant>("position");
        QTest::addColumn<QSize>("wantCanvas");
        QTest::addColumn<QVariant>("wantStored");
        QTest::addColumn<QPoint>("wantPosition");
        // One positive side is enough for a stored size to be kept, so 0 x 600 survives unchanged.
        // A size of -1 x -1 is replaced by 640 x 480, and a position of (0, 0) gives (22, 22), the
        // same as no position at all.
        QTest::newRow("one positive side") << QVariant(QSize(0, 600)) << QVariant(QPoint(50, 60)) << QSize(0, 600)
                                           << QVariant(QSize(0, 600)) << QPoint(50, 60);
        QTest::newRow("invalid size") << QVariant(QSize(-1, -1)) << QVariant(QPoint(0, 0)) << QSize(640, 480)
                                      << QVariant(QSize(640, 480)) << QPoint(22, 22);
        QTest::newRow("nothing stored") << QVariant() << QVariant() << QSize(640, 480) << QVariant(QSize(640, 480))
                                        << QPoint(22, 22);
    }

    void storedSettings()
    {
        QFETCH(QVariant, canvas);
        QFETCH(QVariant, position);
        QFETCH(QSize, wantCanvas);
        QFETCH(QVariant, wantStored);
        QFETCH(QPoint, wantPosition);
        {
            // The block destroys this QSettings, which writes out its changes, before the window
            // is made. An invalid variant means the key is not written at all, which differs from
            // storing an invalid size.
            QSettings s = settings();
            if (canvas.isValid())
                s.setValue(QStringLiteral("wb_DefaultCanvasSize"), canvas);
            if (position.isValid())
                s.setValue(QStringLiteral("wb_WindowPos"), position);
        }
        auto window = setUpWindow();
        QCOMPARE(window->defaultCanvasSize(), wantCanvas);
        QCOMPARE(window->pos(), wantPosition);
        // Set-up also writes the size it settled on, so the rows with an invalid or missing size
        // find 640 x 480 stored afterwards.
        QCOMPARE(settings().value(QStringLiteral("wb_DefaultCanvasSize")), wantStored);
    }

    void shownTooHighMovesDown()
    {
        auto window = setUpWindow();
        // The top edge at 10 is too high; showing the window brings it down to 37.
        window->move(30, 10);
        window->show();
        QCOMPARE(window->y(), 37);
    }

    void closeHidesAndKeepsAWorkbook()
    {
        // Declared before the window so that it outlives it. Its queue is empty, so any dialog
        // raised on the way is rejected instead of waiting for a user.
        QueueSeam seam;
        auto window = setUpWindow();
        window->show();
        // close() returns false because the window refuses the close event and hides itself
        // instead.
        QVERIFY(window->close() == false);
        QVERIFY(!window->isVisible());
        QVERIFY(!window->isClosing());
        QCOMPARE(window->workbookBar()->count(), 1);
        QVERIFY(window->currentScene());
    }

    void logLinesGoToTheLog()
    {
        {
            // Lines written per command are built only for a log or a listener that keeps them.
            TestWindow quiet;
            QVERIFY(!quiet.wantsDebugLog());
            QSignalSpy listener(&quiet, &WhiteBoardWindow::SignalDebugLogMessage);
            QVERIFY(quiet.wantsDebugLog());
        }
        QList<QPair<QString, int>> lines;
        KrLog::setReceiver([&](const QString &text, int level) {
            lines << qMakePair(text, level);
            return 0;
        });
        TestWindow window;
        QVERIFY(window.wantsDebugLog());
        QSignalSpy debug(&window, &WhiteBoardWindow::SignalDebugLogMessage);
        window.SlotEmitDebugLogMessage(QStringLiteral("detail"));
        window.SlotEmitDebugLogMessage(QStringLiteral("event"), false);
        // The receiver holds a reference to the local list, so it must be removed before the test
        // returns, or a later log line would write to a list that is gone.
        KrLog::setReceiver(nullptr);
        QCOMPARE(lines.size(), 2);
        // Without the second argument a line gets level 99; with false it gets level 0. Both reach
        // the log, but the debug signal is sent for just one of the two.
        QCOMPARE(lines.at(0), qMakePair(QStringLiteral("detail"), 99));
        QCOMPARE(lines.at(1), qMakePair(QStringLiteral("event"), 0));
        QCOMPARE(debug.count(), 1);
    }

    // The client's scene embeds the tool bars, menu bar and workbook tabs and may go before the
    // window, deleting what it holds or leaving it parentless; each piece dies exactly once.
    void teardownWithThePiecesInAGoneScene_data()
    {
        QTest::addColumn<bool>("sceneDeletesPieces");
        QTest::newRow("scene deletes its pieces") << true;
        QTest::newRow("scene parks its pieces") << false;
    }

    void teardownWithThePiecesInAGoneScene()
    {
        QFETCH(bool, sceneDeletesPieces);
        auto window = setUpWindow();
        window->addSlide(true, window->workbookBar()->currentWorkbook()->id(), -1, 1);
        QVERIFY(window->bpmnToolBar());
        QList<QPointer<QWidget>> pieces{window->handOver(window->bpmnToolBar())};
        const auto named = window->scenePieces();
        // With the tool bar handed over above, thirteen pieces are followed through the teardown.
        // QPointer turns null when its widget is deleted, so it can be tested afterwards without
        // touching freed memory.
        QCOMPARE(named.size(), 12);
        for (const auto &piece : named)
            pieces << piece.second;
        auto scene = std::make_unique<QWidget>();
        for (const QPointer<QWidget> &piece : pieces) {
            QVERIFY(piece);
            piece->setParent(scene.get());
        }
        // Parentless pieces survive the scene's destructor, so in this row the window has to
        // delete them. In the other row they die as children of the scene, and the window must
        // cope with finding them gone.
        if (!sceneDeletesPieces) {
            for (const QPointer<QWidget> &piece : pieces)
                piece->setParent(nullptr);
        }
        // The scene has to go first: that order is what the test is about.
        scene.reset();
        window.reset();
        for (const QPointer<QWidget> &piece : pieces)
            QVERIFY(!piece);
    }
};

// Supplies main() with the QApplication the widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestWhiteBoardWindow)
#include "tst_whiteboardwindow.moc"
