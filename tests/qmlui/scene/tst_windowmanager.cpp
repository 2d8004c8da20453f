// The window manager: panels undock into their own windows and dock back with their widgets,
// placement avoids other panels, changes coalesce, modes switch and it owns its windows.

#include <QtQml/QQmlContext>
#include <QtTest/QtTest>

#include <memory>

#include "../fakescene.h"
#include "panels/chat/krtextedit.h"
#include "qmlui/scene/krdeclarativeview.h"
#include "qmlui/scene/krscenenames.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "qmlui/scene/krwindowmanager.h"
#include "scenehelpers.h"

// Runs a real KrWindowManager against a FakeHost that stands in for the main window. init() puts a
// new host in place before a test builds its manager on the stack, and the manager is gone again
// before cleanup() drops the host. The tests then work the manager through its calls, slots and
// the scene's signals. They read the outcome from the panel windows, from signal spies and from
// the host's call log.
class TestWindowManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeHost> m_main;

private slots:
    // Qt Test runs this before a test function and again before each row of a data-driven one, so
    // positions, window flags and logged calls from one row don't reach the next.
    void init()
    {
        registerSceneTypes();
        m_main = std::make_unique<FakeHost>(); // installs itself as the scene's host
        m_main->widget.resize(900, 700);
    }

    // Runs after a failed check too, because QVERIFY and QCOMPARE return from the test function.
    // That return has already destroyed the test's local manager, so the host outlives it.
    void cleanup()
    {
        m_main.reset();
    }

    void ownsThreeHiddenPanelWindowsWithDefaults()
    {
        QPointer<KrDeclarativeView> chat;
        {
            // The inner block ends the manager's life while the QPointer lives on. A QPointer
            // turns null when its object is deleted, which makes the ownership visible from
            // outside.
            KrWindowManager wm(KR::KrScene::instance());
            chat = wm.panelWindow(KrWindowManager::TextChatPanel);
            QVERIFY(chat && !chat->isVisible());
            QCOMPARE(chat->parentWidget(), &m_main->widget);
            QCOMPARE(wm.handRaisePanelW(), 240);
            QCOMPARE(wm.textChatPanelY(), 240);
            QCOMPARE(wm.participantPanelY(), 480);
            QVERIFY(!wm.isChatPanelUndocked());
            QCOMPARE(KrScene::instance()->windowManager(), &wm);
        }
        // The panel's parent, the host's widget, is still alive here, so the panel can't have gone
        // with its parent: the manager's end deleted it. The scene's pointer to the manager must
        // be cleared as well.
        QVERIFY(!chat);
        QVERIFY(!KrScene::instance()->windowManager());
    }

    // A panel counts as in the way when it is less than 10 away on both axes; the new position
    // then moves by 25 right and down and is tested again. With (200, 200) and (225, 225) taken,
    // the default spot ends at (250, 250). For a requested (100, 100), a panel at (109, 91) is 9
    // away on both axes and forces (125, 125), while one at (110, 100) is 10 away in x and leaves
    // the request as it is.
    void placementAvoidsTheOtherPanels_data()
    {
        QTest::addColumn<QPoint>("participant");
        QTest::addColumn<QPoint>("handRaise");
        QTest::addColumn<QPoint>("requested");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("default spot, two shifts") << QPoint(200, 200) << QPoint(225, 225) << QPoint(-1, -1) << QPoint(250, 250);
        QTest::newRow("one near, one shift") << QPoint(205, 195) << QPoint(400, 400) << QPoint(-1, -1) << QPoint(225, 225);
        QTest::newRow("ten away is free") << QPoint(110, 100) << QPoint(400, 400) << QPoint(100, 100) << QPoint(100, 100);
        QTest::newRow("nine away shifts") << QPoint(109, 91) << QPoint(400, 400) << QPoint(100, 100) << QPoint(125, 125);
    }

    // The other two panels must stand in place before the chat panel is positioned, since its
    // position is read straight after the call. A request of (-1, -1) asks for the default spot.
    void placementAvoidsTheOtherPanels()
    {
        QFETCH(QPoint, participant);
        QFETCH(QPoint, handRaise);
        QFETCH(QPoint, requested);
        QFETCH(QPoint, placed);
        KrWindowManager wm(KR::KrScene::instance());
        wm.panelWindow(KrWindowManager::ParticipantPanel)->move(participant);
        wm.panelWindow(KrWindowManager::HandRaisePanel)->move(handRaise);
        wm.setTextChatPanelPos(requested.x(), requested.y());
        QCOMPARE(wm.panelWindow(KrWindowManager::TextChatPanel)->pos(), placed);
    }

    // The arguments are x, y, width and height. An x of -20 is raised to 0, and a width of 0 keeps
    // the current 240 instead of collapsing the panel; the second call's 260 is positive and
    // replaces it.
    void restoreClampsAndSizesOnlyPositiveSizes()
    {
        KrWindowManager wm(KR::KrScene::instance());
        wm.restoreParticipantView(-20, 30, 0, 300);
        QCOMPARE(wm.participantPanelX(), 0);
        QCOMPARE(wm.participantPanelY(), 30);
        QCOMPARE(wm.participantPanelW(), 240);
        wm.restoreParticipantView(10, 10, 260, 300);
        QCOMPARE(wm.participantPanelW(), 260);
        QCOMPARE(wm.participantPanelH(), 300);
    }

    void slideChangesWithin50msGiveOneSignal()
    {
        KrWindowManager wm(KR::KrScene::instance());
        QSignalSpy slide(&wm, &KrWindowManager::currentHostWhiteBoardSlideChanged);
        QSignalSpy workbook(&wm, &KrWindowManager::currentWbWorkbookChanged);
        // The five calls run without returning to the event loop, so no timer can fire between
        // them and they must end in a single signal.
        for (int i = 0; i < 5; ++i)
            wm.SlotCurrentHostWhiteBoardSlideChanged();
        wm.SlotCurrentWorkbookChanged();
        QTRY_COMPARE(slide.count(), 1);
        // Waiting 80 ms goes past the 50 ms window, so a second, late signal would have arrived
        // before the count is checked again.
        QTest::qWait(80);
        QCOMPARE(slide.count(), 1);
        QCOMPARE(workbook.count(), 1);
    }

    // The same QTextEdit object has to travel to the panel and back, not a copy of its text. The
    // caret is set to 4, right after "half", because a rebuilt or refilled editor would put it
    // elsewhere.
    void undockingTheChatAndBackKeepsTextAndCaret()
    {
        KrTextEdit input;
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(KrSceneNames::widget(KrSceneWidget::ChatInput), &input);
        KrWidgetHost mainScene;
        QVERIFY(loadScene(&mainScene, QStringLiteral("qrc:/test/chatscene.qml"), QSize(400, 300)));
        input.setPlainText(QStringLiteral("half typed line"));
        QTextCursor caret = input.textCursor();
        caret.setPosition(4);
        input.setTextCursor(caret);

        KrWindowManager wm(KR::KrScene::instance());
        QSignalSpy closed(&wm, &KrWindowManager::undockedTextChatPanelClosed);
        wm.undockTextChatPanel();
        KrDeclarativeView *panel = wm.panelWindow(KrWindowManager::TextChatPanel);
        // A window whose document failed to load could still be visible, so Ready is checked
        // before anything is concluded from where the input went.
        QCOMPARE(panel->status(), QQuickWidget::Ready);
        QVERIFY(panel->isVisible() && panel->isDragEnabled());
        QVERIFY(wm.isChatPanelUndocked());
        QCOMPARE(input.parentWidget(), panel);
        // The parent has changed by the time the undock call returns, but visibility is polled,
        // since it may follow only once the panel's scene has been laid out.
        QTRY_VERIFY(input.isVisible());
        QCOMPARE(input.toPlainText(), QStringLiteral("half typed line"));
        QCOMPARE(input.textCursor().position(), 4);

        // Typing in the panel, then closing it: the input goes back with what was typed.
        input.setFocus();
        // The key goes in at the caret, not at the end: position 4 in "half typed line" gives
        // "halfX typed line" and moves the caret to 5, which the checks after closing expect.
        QTest::keyClicks(&input, QStringLiteral("X"));
        // Closing the window is the way back to docked. The signal, the state and the input's
        // parent are compared at once; visibility is read after a frame of the main scene.
        panel->close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!wm.isChatPanelUndocked());
        QCOMPARE(input.parentWidget(), &mainScene);
        waitFrame(&mainScene);
        QVERIFY(input.isVisible());
        QCOMPARE(input.toPlainText(), QStringLiteral("halfX typed line"));
        QCOMPARE(input.textCursor().position(), 5);
        // The input is a local of this test, while the registry is reached through the scene
        // instance that later tests use too, so its entry is cleared before the input ends.
        KrWidgetRegistry::of(KR::KrScene::instance())->registerWidget(KrSceneNames::widget(KrSceneWidget::ChatInput), nullptr);
    }

    void miniToolBarModeAndBack()
    {
        QObject mainScene;
        // The dialog is a named child of the scene root. Both must exist before the loaded signal,
        // whose handling makes the bar and fills its context.
        QObject accountDialog(&mainScene);
        accountDialog.setObjectName(KrSceneNames::object(KrSceneObject::AccountDialog));
        m_main->sceneRoot = &mainScene;
        KrWindowManager wm(KR::KrScene::instance());
        m_main->widget.show();
        emit KrScene::instance()->SignalQmlViewFinishedLoaded();
        KrDeclarativeView *mini = wm.miniToolBarWindow();
        QVERIFY(mini);
        QCOMPARE(mini->status(), QQuickWidget::Ready);
        QVERIFY(!mini->isVisible());

        // The mini tool bar's document gets the table's objects for it; the main scene's objects are
        // found there by object name, the side panels only when the scene has them.
        QQmlContext *context = mini->rootContext();
        QCOMPARE(context->contextProperty(QStringLiteral("windowManager")).value<QObject *>(), &wm);
        QCOMPARE(context->contextProperty(QStringLiteral("accountDialog")).value<QObject *>(), &accountDialog);
        // A context property that was never set reads as an invalid QVariant, while one set to a
        // null object reads as a valid one. isValid() therefore tells "missing but announced to
        // the document" from "left out".
        QVERIFY(context->contextProperty(QStringLiteral("sharedScreen")).isValid()); // null, but set
        QVERIFY(!context->contextProperty(QStringLiteral("sessionSidebar")).isValid());
        QVERIFY(context->contextProperty(QStringLiteral("sessionOptions")).isValid());
        QVERIFY(!context->contextProperty(QStringLiteral("notifications")).isValid());

        QSignalSpy mode(&wm, &KrWindowManager::windowModeChanged);
        QSignalSpy closed(&wm, &KrWindowManager::miniToolBarClosed);
        wm.switchToMiniToolbarMode();
        QVERIFY(wm.isMiniToolbarMode());
        // The spy's count adds up: 1 after entering the mode and 2 after leaving it, so a switch
        // announces itself once.
        QCOMPARE(mode.count(), 1);
        QVERIFY(!m_main->widget.isVisible());
        QVERIFY(mini->isVisible());
        // The bar opens as large as its document, not at a window's default size.
        QCOMPARE(mini->size(), mini->view()->initialSize());
        // Comparing with initialSize() alone would also pass if that were itself as large as an
        // ordinary window, so the bar is bounded too.
        QVERIFY(mini->width() < 400 && mini->height() < 200);
        QVERIFY(m_main->log.calls.contains(QStringLiteral("hideLoginIfRequested")));

        wm.switchToNormalWindowMode();
        QVERIFY(wm.isNormalWindowMode());
        QCOMPARE(mode.count(), 2);
        QCOMPARE(closed.count(), 1);
        QVERIFY(m_main->widget.isVisible());
        QVERIFY(!mini->isVisible());
        QVERIFY(m_main->log.calls.contains(QStringLiteral("hideLogin")));
    }

    // Deferred, the bar is not made when the scene has loaded; mini tool bar mode makes it when it
    // first needs it, and an explicit request makes it once.
    void deferredMiniToolBarComesWhenNeeded()
    {
        QObject mainScene;
        m_main->sceneRoot = &mainScene;
        // Each pass gets its own manager, destroyed at the end of the pass, so the second one
        // starts without a bar again.
        for (const bool byMode : {true, false}) {
            KrWindowManager wm(KR::KrScene::instance());
            m_main->widget.show();
            // Must come before the loaded signal, which otherwise makes the bar.
            wm.setMiniToolBarDeferred(true);
            emit KrScene::instance()->SignalQmlViewFinishedLoaded();
            QVERIFY(!wm.miniToolBarWindow());
            if (byMode) {
                wm.switchToMiniToolbarMode();
                KrDeclarativeView *mini = wm.miniToolBarWindow();
                QVERIFY(mini);
                QCOMPARE(mini->status(), QQuickWidget::Ready);
                QVERIFY(mini->isVisible());
                QCOMPARE(mini->size(), mini->view()->initialSize());
                wm.switchToNormalWindowMode();
                QVERIFY(!mini->isVisible());
            } else {
                wm.createMiniToolBar();
                KrDeclarativeView *mini = wm.miniToolBarWindow();
                QVERIFY(mini);
                QVERIFY(!mini->isVisible());
                // Asking twice must return the same window; a second one would leave holders of
                // the first pointer with the wrong bar.
                wm.createMiniToolBar();
                QCOMPARE(wm.miniToolBarWindow(), mini);
                // A later announcement keeps the bar it has.
                emit KrScene::instance()->SignalQmlViewFinishedLoaded();
                QCOMPARE(wm.miniToolBarWindow(), mini);
            }
        }
    }

    // The widget is hidden beforehand so that a wrongly shown main window would be noticed, and
    // the empty log shows that the login window wasn't touched either.
    void showAllWhileTheTunerIsOpenChangesNothing()
    {
        KrWindowManager wm(KR::KrScene::instance());
        m_main->tunerVisible = true;
        m_main->widget.hide();
        wm.showAll();
        QVERIFY(!m_main->widget.isVisible());
        QVERIFY(m_main->log.calls.isEmpty());
    }

    // The main window starts visible, so its hiding is the manager's work. The log is compared
    // whole: showing the login is the one call allowed.
    void signedOutShowAllShowsTheLoginWindow()
    {
        KrWindowManager wm(KR::KrScene::instance());
        m_main->showMain = false;
        m_main->widget.show();
        wm.showAll();
        QVERIFY(!m_main->widget.isVisible());
        QCOMPARE(m_main->log.calls, QStringList{QStringLiteral("showLogin")});
    }

    void mainWindowGeometryThroughTheFacade()
    {
        KrWindowManager wm(KR::KrScene::instance());
        // Setting 500 makes the widget 520 high, and reading takes the same 20 off again, so the
        // value survives the round trip.
        wm.setHeight(500);
        QCOMPARE(m_main->widget.height(), 520);
        QCOMPARE(wm.height(), 500.0);
        wm.setMinimumWidth(800);
        QCOMPARE(m_main->widget.minimumWidth(), 800);
        QCOMPARE(m_main->widget.maximumWidth(), 1666666);
        // The log records the opposite sense: enabling with false arrives as disabled 1.
        wm.enableToolTips(false);
        QCOMPARE(m_main->log.calls.last(), QStringLiteral("toolTipsDisabled:1"));
    }

    void panelsStayOnTopWhileAnnotating_data()
    {
        QTest::addColumn<bool>("fromMini");
        QTest::newRow("from the main window") << false;
        QTest::newRow("from the mini tool bar") << true;
    }
    // The flags saved on the first report are what hiding the tool bar puts back. If the second
    // report saved again, it would store flags that already hold the stay-on-top hint, and the
    // panel would keep it afterwards. Both rows are in mini tool bar mode while annotating; they
    // differ in the mode they return to.
    void panelsStayOnTopWhileAnnotating()
    {
        QFETCH(bool, fromMini);
        KrWindowManager wm(KR::KrScene::instance());
        if (fromMini)
            wm.switchToMiniToolbarMode();
        KrDeclarativeView *chat = wm.panelWindow(KrWindowManager::TextChatPanel);
        wm.setAnnotationToolBarVisible(true);
        // The tool bar reports its state again on every show: the panels' own flags stay saved.
        wm.setAnnotationToolBarVisible(true);
        QVERIFY(chat->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(wm.isMiniToolbarMode());
        wm.setAnnotationToolBarVisible(false);
        QVERIFY(!(chat->windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(m_main->log.calls.contains(QStringLiteral("restore")));
        // Annotating leaves the client in the mode it was in.
        QCOMPARE(wm.isMiniToolbarMode(), fromMini);
    }
};

QTEST_MAIN(TestWindowManager)
#include "tst_windowmanager.moc"
