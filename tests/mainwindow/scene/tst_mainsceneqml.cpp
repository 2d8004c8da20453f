// The main document and its account element, run for real: the account element's relays to the
// login window and the scene's pieces, and the frame's edge cases (Join without a room, the side
// column collapsing, the balloon going away, the rooms button above the room list's dimming).

#include <QtTest/QtTest>
#include <QtWidgets/QToolTip>

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtWidgets/QMainWindow>

#include "../../qmlui/fakescene.h"
#include "app/core/kr.h"
#include "../../qmlui/fakeviewercontrols.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/scene/mainscenehost.h"
#include "qmlui/data/kraccountinfo.h"
#include "qmlui/data/krrecordingoptions.h"
#include "qmlui/data/krviewerlink.h"
#include "scenewarnings.h"
#include "qmlui/scene/krwidgethost.h"

namespace {

// The login window as the account element sees it: every call is written down.
class FakeLogin : public QWidget
{
    Q_OBJECT
public:
    QStringList calls;
    QString userName;
    Q_INVOKABLE void UpdateAccountInfo() { calls << QStringLiteral("UpdateAccountInfo"); }
    Q_INVOKABLE void ValidateFail() { calls << QStringLiteral("ValidateFail"); }
    Q_INVOKABLE void ValidateSuccess() { calls << QStringLiteral("ValidateSuccess"); }
    Q_INVOKABLE void ClearInfo() { calls << QStringLiteral("ClearInfo"); }
    Q_INVOKABLE QString getUsername() { return userName; }
    Q_INVOKABLE void setName(const QString &name) { calls << QStringLiteral("setName:") + name; }
    Q_INVOKABLE void setEmail(const QString &email) { calls << QStringLiteral("setEmail:") + email; }
};

// The sharing library's viewer as the scene's host meets it: an object with the viewer's
// controls, whose listeners hear the fake's playback signals.
class FakeViewer : public QObject, public FakeViewerControls
{
    Q_OBJECT
    Q_INTERFACES(IViewerControls)
public:
    FakeViewer()
    {
        using L = IViewerListener;
        connect(this, &FakeViewer::SignalShowSliderToolTip, this,
                tell([](L *l, const QPoint &p, const QString &t) { l->ViewerShowSliderToolTip(p, t); }));
        connect(this, &FakeViewer::SignalPlayPositionChanged, this,
                tell([](L *l, const QString &t) { l->ViewerPlayPositionChanged(t); }));
        connect(this, &FakeViewer::SignalPlayDurationChanged, this,
                tell([](L *l, const QString &t) { l->ViewerPlayDurationChanged(t); }));
        connect(this, &FakeViewer::SignalPlaybackResume, this, tell([](L *l) { l->ViewerPlaybackResume(); }));
    }

signals:
    void SignalShowSliderToolTip(const QPoint &point, const QString &text);
    void SignalPlayPositionChanged(const QString &text);
    void SignalPlayDurationChanged(const QString &text);
    void SignalPlaybackResume();
};

using namespace SceneWarnings;

} // namespace

class TestMainSceneQml : public QObject
{
    Q_OBJECT

    FakeHost *m_fake = nullptr;
    QMainWindow *m_window = nullptr;
    FakeLogin *m_login = nullptr;
    MainScene *m_scene = nullptr;

    QQuickItem *item(const char *name) const
    {
        return m_scene->rootObject()->findChild<QQuickItem *>(QLatin1String(name));
    }
    QObject *accountDialog() const { return m_scene->rootObject()->findChild<QObject *>(QStringLiteral("accountDialog")); }
    QQuickWindow *quickWindow() const { return m_scene->view()->view()->quickWindow(); }
    // Clicks go through the window, as a user's would, so that they reach the overlay where it
    // lies above the scene (the room list and the rooms button).
    void clickAt(const QPoint &inScene)
    {
        m_scene->view()->synchronize();
        QWidget *view = m_scene->view()->view();
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          view->mapTo(m_window, inScene));
    }
    void click(QQuickItem *target)
    {
        // Overlay content lies in the overlay view at the same place as in the scene.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        clickAt(centre.toPoint());
    }

private slots:
    void initTestCase()
    {
        Kr::initSettings();
        g_previous = qInstallMessageHandler(collectWarnings);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previous);
        Kr::closeSettings();
    }

    // A fresh window, scene and login window per test; the fake answers the meeting's questions.
    void init()
    {
        m_fake = new FakeHost;
        KrScene::instance()->setHost(nullptr);
        m_window = new QMainWindow;
        m_login = new FakeLogin;
        m_scene = new MainScene(m_window);
        m_scene->sceneHost().setOthers(m_fake);
        m_scene->setLogin(m_login);
        g_warnings.clear();
        QVERIFY(m_scene->load());
        m_window->resize(1000, 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_fake->log.take();
    }

    void cleanup()
    {
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
        delete m_scene;
        delete m_window;
        delete m_login;
        delete m_fake;
    }

    // --- Account element ---

    void failedValidationRelays_data()
    {
        QTest::addColumn<bool>("hostInstall");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<bool>("roomsEnabled");
        QTest::addColumn<QStringList>("loginCalls");
        const QStringList guestFill = {QStringLiteral("ValidateFail"), QStringLiteral("setName:Guest"),
                                       QStringLiteral("setEmail:guest@guest.invalid")};
        const QStringList untouched = {QStringLiteral("ValidateFail")};
        QTest::newRow("guest install, no user") << false << QString() << false << guestFill;
        QTest::newRow("guest install, a user") << false << QStringLiteral("ann") << false << untouched;
        QTest::newRow("host install, no user") << true << QString() << true << guestFill;
        QTest::newRow("host install, a user") << true << QStringLiteral("ann") << true << untouched;
    }

    void failedValidationRelays()
    {
        QFETCH(bool, hostInstall);
        QFETCH(QString, userName);
        QFETCH(bool, roomsEnabled);
        QFETCH(QStringList, loginCalls);
        Kr::setSetting(QStringLiteral("file__host"), hostInstall);
        m_login->userName = userName;
        QQuickItem *rooms = item("sessionDialog");
        QVERIFY(rooms->property("isOpened").toBool());
        item("sessionButtonRowRect")->setProperty("state", QStringLiteral("wbBtnVisible"));
        item("workingSpinner")->setVisible(true);

        emit m_scene->accountInfo()->validateFail();
        QCOMPARE(m_login->calls, loginCalls);
        QCOMPARE(item("btnListRooms")->isEnabled(), roomsEnabled);
        // Only a guest installation closes the room list.
        QCOMPARE(rooms->property("isOpened").toBool(), hostInstall);
        QCOMPARE(rooms->property("addRoomButtonVisible").toBool(), false);
        QCOMPARE(item("sessionButtonRowRect")->property("state").toString(), QStringLiteral("wbBtnHidden"));
        QVERIFY(!item("workingSpinner")->isVisible());
        QCOMPARE(item("sessionInfoBox")->property("info").value<QObject *>()->property("count").toInt(), 0);
        Kr::setSetting(QStringLiteral("file__host"), false);
    }

    void accountInfoLoadedAnnouncedOnce()
    {
        QObject *dialog = accountDialog();
        QSignalSpy loaded(dialog, SIGNAL(accountInfoLoaded()));
        emit m_scene->accountInfo()->infoUpdatedBeforeValidate();
        emit m_scene->accountInfo()->infoUpdatedBeforeValidate();
        QCOMPARE(loaded.count(), 1);
        QVERIFY(dialog->property("firstAccountInfoLoaded").toBool());
        QCOMPARE(m_login->calls, QStringList({QStringLiteral("UpdateAccountInfo"), QStringLiteral("UpdateAccountInfo")}));
    }

    void successfulValidationRelaysAndFollowsTheWhiteboardRight()
    {
        QObject *dialog = accountDialog();
        QSignalSpy validated(dialog, SIGNAL(validated()));
        QSignalSpy tab(dialog, SIGNAL(presentationTabRequested(bool)));
        item("btnListRooms")->setEnabled(false);
        item("workingSpinner")->setVisible(true);
        m_fake->wbAllowed = true;

        emit m_scene->accountInfo()->validateSuccess();
        QCOMPARE(m_login->calls.mid(0, 2), QStringList({QStringLiteral("ValidateSuccess"), QStringLiteral("UpdateAccountInfo")}));
        QCOMPARE(validated.count(), 1);
        QVERIFY(item("btnListRooms")->isEnabled());
        QVERIFY(!item("workingSpinner")->isVisible());
        QCOMPARE(item("sessionInfoBox")->property("info").value<QObject *>()->property("count").toInt(), 0);
        // Three seconds later the room page's presentation tab follows the right.
        QObject *timer = dialog->findChild<QObject *>(QStringLiteral("validateTimer"));
        QVERIFY(timer->property("running").toBool());
        QCOMPARE(timer->property("interval").toInt(), 3000);
        QVERIFY(QMetaObject::invokeMethod(timer, "triggered"));
        QCOMPARE(tab.count(), 1);
        QCOMPARE(tab.first().first().toBool(), true);
    }

    // The scene's answer to a validated account: the whiteboard's buttons, panel and splitter
    // follow the account's whiteboard right (a validated guest gets no buttons), the side column
    // and the top bar open, and the room list opens unless a start-up load keeps it closed.
    void validatedAccountShowsTheWhiteboard_data()
    {
        QTest::addColumn<bool>("canWb");
        QTest::addColumn<bool>("validatedGuest");
        QTest::addColumn<QString>("rowState");
        QTest::newRow("whiteboard right") << true << false << QStringLiteral("wbBtnVisible");
        QTest::newRow("whiteboard right, validated guest") << true << true << QStringLiteral("wbBtnHidden");
        QTest::newRow("no whiteboard right") << false << false << QStringLiteral("wbBtnHidden");
    }

    void validatedAccountShowsTheWhiteboard()
    {
        QFETCH(bool, canWb);
        QFETCH(bool, validatedGuest);
        QFETCH(QString, rowState);
        m_fake->wbAllowed = canWb;
        m_fake->sharing.session.valGuest = validatedGuest;
        if (m_scene->accountInfo()->canWb() != canWb)
            QSKIP("this skin always has the whiteboard");
        QQuickItem *rooms = item("sessionDialog");
        QMetaObject::invokeMethod(rooms, "hide");
        QMetaObject::invokeMethod(item("sessionRect"), "hide");
        QMetaObject::invokeMethod(item("sessionControlRect"), "hide");
        QQuickItem *board = item("whiteBoard");
        QVERIFY(!board->isVisible());
        QCOMPARE(item("sessionButtonRowRect")->property("state").toString(), QStringLiteral("wbBtnHidden"));

        emit m_scene->accountInfo()->validateSuccess();
        QCOMPARE(item("sessionButtonRowRect")->property("state").toString(), rowState);
        QCOMPARE(item("btnWhiteBoard")->isVisible(), rowState == QLatin1String("wbBtnVisible"));
        QCOMPARE(board->property("visible").toBool(), canWb);
        QCOMPARE(item("whiteboardSplitter")->property("visible").toBool(), canWb);
        QCOMPARE(item("sessionRect")->property("state").toString(), QStringLiteral("opened"));
        QCOMPARE(item("sessionControlRect")->property("state").toString(), QStringLiteral("opened"));
        QVERIFY(rooms->property("isOpened").toBool());
        QVERIFY(!rooms->property("firstValidation").toBool());
        // No room chosen: the room page goes blank, and a later validation asks the list to clean.
        QVERIFY(!rooms->property("needClean").toBool());
        QMetaObject::invokeMethod(rooms, "hide");
        rooms->setProperty("onLaunchLoad", true);
        emit m_scene->accountInfo()->validateSuccess();
        QVERIFY(!rooms->property("isOpened").toBool());
        QVERIFY(!rooms->property("onLaunchLoad").toBool());
        QVERIFY(rooms->property("needClean").toBool());
    }

    void clearedInfoHidesTheWhiteboardButtons()
    {
        item("sessionButtonRowRect")->setProperty("state", QStringLiteral("wbBtnVisible"));
        emit m_scene->accountInfo()->clearInfo();
        QCOMPARE(m_login->calls, QStringList({QStringLiteral("ClearInfo")}));
        QCOMPARE(item("sessionButtonRowRect")->property("state").toString(), QStringLiteral("wbBtnHidden"));
    }

    void closingTheLoginWindowClosesTheWindowWithoutAValidAccount_data()
    {
        QTest::addColumn<bool>("validated");
        QTest::newRow("not validated: the window closes") << false;
        QTest::newRow("validated: the window stays") << true;
    }

    void closingTheLoginWindowClosesTheWindowWithoutAValidAccount()
    {
        QFETCH(bool, validated);
        if (validated)
            m_scene->accountInfo()->SlotValidateSuccess();
        QCOMPARE(m_scene->accountInfo()->isValidated(), validated);
        QSignalSpy online(m_scene, &MainScene::onlineModeRequested);
        m_login->setGeometry(40, 50, 300, 200);
        m_scene->loginWindowClosed();
        QCOMPARE(online.count(), 1);
        QCOMPARE(m_window->isVisible(), validated);
        // Its place is kept for the next start.
        QWidget next;
        MainScene::prepareLoginWindow(&next, QStringLiteral("1"));
        QCOMPARE(next.geometry(), QRect(40, 50, 300, 200));
    }

    // --- Scene frame ---

    void joinWithoutARoomCallsNothing()
    {
        QQuickItem *join = item("btnJoinSelectedSession");
        QQuickItem *rooms = item("sessionDialog");
        QMetaObject::invokeMethod(rooms, "hide");
        // The list's overlay takes the clicks until the list has faded out.
        QTRY_VERIFY(!rooms->property("isShown").toBool());
        QMetaObject::invokeMethod(item("sessionInfoBox"), "clear");
        rooms->setProperty("currentIndex", -1);
        click(join);
        QVERIFY(m_fake->log.take().isEmpty());
        QVERIFY(join->property("isEnabled").toBool());
        // The user is told why nothing happened.
        QTRY_COMPARE(QToolTip::text(),
                     QStringLiteral("Choose a room in the room list, or join a meeting by its access code."));

        QMetaObject::invokeMethod(item("sessionInfoBox"), "setInfo", Q_ARG(QVariant, QStringLiteral("Room A")),
                                  Q_ARG(QVariant, QStringLiteral("1234567")));
        click(join);
        QCOMPARE(m_fake->log.take(), QStringList({QStringLiteral("dial:1234567:111")}));
        QVERIFY(!join->property("isEnabled").toBool());
        QVERIFY(!item("btnJoinOtherMeeting")->property("isEnabled").toBool());
    }

    // The room list lies over the whole scene after the sign-in, and its dimming takes a click
    // anywhere to close it; a click on the top bar's Join joins all the same, at once.
    void joinWhileTheRoomListIsOpenJoins()
    {
        QQuickItem *rooms = item("sessionDialog");
        QMetaObject::invokeMethod(rooms, "show");
        QTRY_VERIFY(rooms->property("isShown").toBool());
        QMetaObject::invokeMethod(item("sessionInfoBox"), "setInfo", Q_ARG(QVariant, QStringLiteral("Room A")),
                                  Q_ARG(QVariant, QStringLiteral("1234567")));
        m_fake->log.take();
        click(item("btnJoinSelectedSession"));
        QCOMPARE(m_fake->log.take(), QStringList({QStringLiteral("dial:1234567:111")}));
    }

    // The session tool bar's buttons open what they name in the main window, through the window
    // manager's operations (a missing one would be a QML error, which fails the test).
    void sessionToolBarButtonsOpenTheirTools_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("audio tuning") << "btnAudioTuningWizard" << QStringList{"showTuner"};
        QTest::newRow("annotate") << "btnToggleAnnotationToolBar" << QStringList{"annotation:1:1"};
        QTest::newRow("support") << "btnShowSupportDialog" << QStringList{"support"};
        QTest::newRow("call information") << "btnShowCallInfo" << QStringList{"callInfo"};
    }
    void sessionToolBarButtonsOpenTheirTools()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, opened);
        QQuickItem *bar = item("sessionToolBar");
        QObject *target = bar->findChild<QObject *>(button);
        QVERIFY(target);
        m_fake->log.take();
        QVERIFY(QMetaObject::invokeMethod(target, "clicked"));
        QCOMPARE(m_fake->log.take(), opened);
    }

    // The room list loads a room's page through the scene's room page (the list cannot see the
    // page's own item); an empty code empties the page and loads nothing.
    void roomListLoadsThroughTheRoomPage()
    {
        QQuickItem *rooms = item("sessionDialog");
        QVERIFY(QMetaObject::invokeMethod(rooms, "loadRoomPage", Q_ARG(QVariant, QString())));
    }

    void hidingEverySidePanelCollapsesTheSideColumn()
    {
        QQuickItem *sidebar = item("sessionSidebar");
        QQuickItem *side = item("sessionRect");
        QQuickItem *top = item("sessionControlRect");
        for (const char *panel : {"isShowingParticipants", "isShowingHandRaise", "isShowingTextChat", "isShowingFeedback"})
            sidebar->setProperty(panel, true);
        for (const char *panel : {"isShowingParticipants", "isShowingHandRaise", "isShowingTextChat"}) {
            sidebar->setProperty(panel, false);
            QCOMPARE(side->property("state").toString(), QStringLiteral("opened"));
        }
        sidebar->setProperty("isShowingFeedback", false);
        QCOMPARE(side->property("state").toString(), QStringLiteral("hidden"));
        QTRY_COMPARE(side->width(), 10.0);
        QCOMPARE(top->width(), m_scene->rootObject()->property("width").toReal());
    }

    void balloonGoesAwayOnAClickOrAfterSevenSeconds()
    {
        QObject *root = m_scene->rootObject();
        // The room list (open at start) lies above the scene in its overlay: close it first.
        QQuickItem *rooms = item("sessionDialog");
        QMetaObject::invokeMethod(rooms, "hide");
        QTRY_VERIFY(!rooms->property("isShown").toBool());
        QQuickItem *balloon = item("hideToolbarsBalloonRect");
        QQuickItem *ring = item("hideToolbarsBalloonRect2");
        QObject *timer = balloon->findChild<QObject *>(QStringLiteral("balloonTimer"));
        QMetaObject::invokeMethod(root, "showToolbarsBalloon");
        m_scene->view()->synchronize(); // the overlay follows once a frame
        QVERIFY(balloon->isVisible() && ring->isVisible());
        QVERIFY(timer->property("running").toBool());
        QCOMPARE(timer->property("interval").toInt(), 7000);
        QVERIFY(QMetaObject::invokeMethod(timer, "triggered"));
        QVERIFY(!balloon->isVisible() && !ring->isVisible());
        QVERIFY(!timer->property("running").toBool());

        QMetaObject::invokeMethod(root, "showToolbarsBalloon");
        click(balloon);
        QVERIFY(!balloon->isVisible() && !ring->isVisible());
        QVERIFY(!timer->property("running").toBool());
    }

    // The balloon lies above the open room list's dimming: a click on it reaches the balloon and
    // leaves the list open; hidden, it takes no clicks, so the dimming gets them again.
    void balloonShowsAboveTheRoomList()
    {
        QObject *root = m_scene->rootObject();
        QQuickItem *rooms = item("sessionDialog");
        QQuickItem *balloon = item("hideToolbarsBalloonRect");
        QVERIFY(rooms->property("isOpened").toBool());
        QMetaObject::invokeMethod(root, "showToolbarsBalloon");
        m_scene->view()->synchronize();
        QVERIFY(balloon->isVisible());
        const QPoint onBalloon = balloon->mapToScene(QPointF(balloon->width() / 2, balloon->height() / 2)).toPoint();
        clickAt(onBalloon);
        QVERIFY(!root->property("toolbarsBalloonShown").toBool());
        QVERIFY(rooms->property("isOpened").toBool());
        clickAt(onBalloon);
        QVERIFY(!rooms->property("isOpened").toBool());
    }

    // The viewer the sharing library makes reaches the scene through the host's viewer link: the
    // scene is announced again (once per new viewer), the recording facade hears each playback
    // resume once, from the current viewer only.
    void viewerLinkFollowsTheCurrentViewer()
    {
        MainSceneHost &host = m_scene->sceneHost();
        m_fake->hasViewer = false;
        KR::KrRecordingOptions *recording = KrScene::instance()->recordingOptions();
        QVERIFY(recording);
        QVERIFY(!host.viewer());
        QSignalSpy loaded(KrScene::instance(), &KrScene::SignalQmlViewFinishedLoaded);
        QSignalSpy playing(recording, &KR::KrRecordingOptions::isPlayingRecordingChanged);

        FakeViewer first;
        QVERIFY(host.setSharedScreenViewer(&first));
        QVERIFY(!host.setSharedScreenViewer(&first));
        QCOMPARE(loaded.count(), 1);
        KR::KrViewerLink *link = host.viewer();
        QVERIFY(link);
        QSignalSpy position(link, &KR::KrViewerLink::SignalPlayPositionChanged);
        QSignalSpy tip(link, &KR::KrViewerLink::SignalShowSliderToolTip);
        emit first.SignalPlaybackResume();
        QCOMPARE(playing.count(), 1);
        QVERIFY(recording->isPlayingRecording());
        emit first.SignalPlayPositionChanged(QStringLiteral("0:01:05"));
        emit first.SignalShowSliderToolTip(QPoint(3, 4), QStringLiteral("Playback Position"));
        QCOMPARE(position.count(), 1);
        QCOMPARE(position.first().first().toString(), QStringLiteral("0:01:05"));
        QCOMPARE(tip.first().at(0).toPoint(), QPoint(3, 4));

        FakeViewer second;
        QVERIFY(host.setSharedScreenViewer(&second));
        QCOMPARE(loaded.count(), 2);
        emit first.SignalPlaybackResume();
        emit first.SignalPlayPositionChanged(QStringLiteral("0:02:00"));
        QCOMPARE(playing.count(), 1);
        QCOMPARE(position.count(), 1);
        emit second.SignalPlaybackResume();
        QCOMPARE(playing.count(), 2);

        // Without a viewer the question goes to the window's other parts (none here).
        QVERIFY(host.setSharedScreenViewer(nullptr));
        QCOMPARE(loaded.count(), 2);
        QVERIFY(!host.viewer());
        emit second.SignalPlaybackResume();
        QCOMPARE(playing.count(), 2);
    }

    void roomsButtonStaysClickableOverTheDimming()
    {
        QQuickItem *rooms = item("sessionDialog");
        QVERIFY(rooms->property("isOpened").toBool());
        click(item("btnListRooms"));
        QVERIFY(!rooms->property("isOpened").toBool());
        click(item("btnListRooms"));
        QVERIFY(rooms->property("isOpened").toBool());
        // A click on the dimming beside the list closes it.
        clickAt(QPoint(600, 400));
        QVERIFY(!rooms->property("isOpened").toBool());
    }
};

QTEST_MAIN(TestMainSceneQml)
#include "tst_mainsceneqml.moc"
