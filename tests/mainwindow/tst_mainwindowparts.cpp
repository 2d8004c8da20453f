#include <QtTest/QtTest>

#include "partsneighbours.h"
#include "tests/support/localservers.h"
#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/core/logwindow.h"
#include "app/core/pref.h"
#include "app/core/krmac.h"
#include "app/core/krsecretstore.h"
#include "mainwindow/controllers/accountcontroller.h"
#include "mainwindow/controllers/callstatecontroller.h"
#include "mainwindow/controllers/moderationcontroller.h"
#include "meeting/cparticipant.h"
#include "meeting/meetingroster.h"
#include "app/startup/krstate.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/clientversion.h"
#include "mainwindow/mainwindowparts.h"
#include "meeting/meetingsession.h"
#include "mainwindow/controllers/whiteboardrelay.h"
#include "qmlui/scene/krwidgethost.h"
#include "qmlui/scene/krwidgetregistry.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "whiteboard/document/wbimageupload.h"
#include "whiteboard/document/document.h"
#include "whiteboard/window/dialogs/sharingmenu.h"
#include "whiteboard/window/workbookbar.h"
#include "../telephony/fakevoip.h"
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolTip>
#include <QtGui/QHelpEvent>
#include "mainwindow/tq4.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/scene/mainscenehost.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/hosts/meetingcallwindowhost.h"
#include "mainwindow/hosts/callstatewindowhost.h"
#include "mainwindow/hosts/rightswindowhost.h"
#include "app/desktop/krsystemtray.h"
#include "qmlui/web/krwebview.h"

#include <QtWebKitWidgets/QWebFrame>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtWebKitWidgets/QWebPage>
#include <QtWebKitWidgets/QWebView>
#include "mainwindow/hosts/scenewhiteboardlink.h"
#include "qmlui/data/krscene.h"
#include "qmlui/scene/krwindowmanager.h"
#include "qmlui/web/krsplashscreen.h"
#include "preferences/setup.h"

#include <limits>
#include "qmlui/data/kraccountinfo.h"
#include "qmlui/data/krservicelink.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/data/krwhiteboardlink.h"
#include "widgets/krlineedit.h"
#include "panels/participants/participantlistdockwidget.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/hosts/sessionswindowhost.h"
#include "service/xps.h"
#include "sessions/recordeddockwidget.h"
#include "sessions/recorderdialog.h"
#include "sessions/recordedtableview.h"
#include "sessions/videodockwidget.h"
#include "mainwindow/tq4class.h"
#include "panels/chat/chatdockwidget.h"
#include "panels/chat/krtextbrowser.h"
#include "panels/login/login.h"
#include "preferences/setup.h"
#include "qmlui/data/kraccountsetuplink.h"
#include "qmlui/data/krsharinglink.h"
#include "service/krproxylist.h"
#include "service/krproxyinfo.h"
#include "qmlui/data/krtranslator.h"
#include "sharingclient/annotation/annotationtoolbar.h"
#include "sharingclient/corvaviewcall.h"
#include "sharingclient/corvaviewclient.h"
#include "sharingclient/corvaviewpresentation.h"
#include "service/netmonitor.h"
#include "telephony/presence.h"
#include "widgets/dialoginfo.h"
#include "silentseam.h"
#include "tests/support/testcertificates.h"
#include "tests/support/webservicesim.h"

#include <QtCore/QJsonArray>
#include <QtQml/QQmlComponent>
#include <QtQuick/QQuickItem>
#include <QtCore/QJsonObject>

#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QAction>


namespace {
// A secret service that keeps its secrets in memory.
class MemorySecrets : public KrSecretStore
{
public:
    QMap<QString, QString> secrets;
    bool isAvailable() override { return true; }
    bool write(const QString &name, const QString &secret) override
    {
        secrets[name] = secret;
        return true;
    }
    QString read(const QString &name, bool *ok) override
    {
        *ok = secrets.contains(name);
        return secrets.value(name);
    }
    bool remove(const QString &name) override { return secrets.remove(name) > 0; }
};
} // namespace

// Answers the playback-number box with a text, typed into it as a user does or set directly, and
// OK whether or not the box offers it (what OK offered is kept).
class PlaybackBoxSeam : public SilentSeam
{
public:
    QString text;
    bool typed = true;
    bool okEnabled = false;
    int execDialog(QDialog *dialog) override
    {
        auto *box = qobject_cast<QInputDialog *>(dialog);
        if (box)
            box->adjustSize(); // lays it out as showing it would: its line edit and buttons exist
        QLineEdit *edit = box ? box->findChild<QLineEdit *>() : nullptr;
        QDialogButtonBox *buttons = box ? box->findChild<QDialogButtonBox *>() : nullptr;
        if (!edit || !buttons)
            return SilentSeam::execDialog(dialog);
        if (typed)
            QTest::keyClicks(edit, text);
        else
            box->setTextValue(text);
        okEnabled = buttons->button(QDialogButtonBox::Ok)->isEnabled();
        return QDialog::Accepted;
    }
};

// The window's objects come up in dependency order, are wired to their neighbours, and leave in
// reverse, taking the window-wide registrations and the widgets the scene hosted with them.
class TestMainWindowParts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Kr::initSettings();
        // The parts start the service's connectivity test and data-server lookups: keep them here.
        KrTest::keepServersLocal(*Kr::settingsStore());
        Kr::setDialogSeam(&m_seam);
    }

    void cleanupTestCase()
    {
        Kr::setDialogSeam(nullptr);
        KrStateEngine::destroyInstance();
        Kr::closeSettings();
    }

    void startsAndTearsDownInOrder()
    {
        QStringList steps;
        tq4::setTrace([&steps](const QString &step) { steps << step; });
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        tq4 *window = &parts->window();
        // The scene's part plugs in here; the fake records where the window calls it.
        QPointer<QWidget> hosted;
        window->startHooks().setUpScene = [&steps, &hosted](tq4 &w) {
            steps << QStringLiteral("scene set up");
            // A form widget the scene hosts: it must be detached by now, and is the window's to delete.
            hosted = w.form().browserChat;
            return hosted && !w.form().dockChat->parent();
        };
        window->startHooks().tearDownScene = [&steps, &hosted] {
            steps << QStringLiteral("scene torn down");
            QVERIFY(hosted); // the scene goes before the widgets it hosted
        };
        parts->initialize(QString(), {}, false);
        QCOMPARE(steps, (QStringList{"meeting state", "window", "log window", "message handler",
                                     "state store thread", "tray", "preferences", "dial text", "fonts", "form",
                                     "application", "settings", "wired 0", "idle timer", "wired 1", "docks",
                                     "wired 2", "tray attached", "wired 3", "network monitor", "wired 5", "presence", "annotation", "detached", "scene set up", "scene",
                                     "wired 4", "retranslated", "login window", "initialized", "updater"}));
        QCOMPARE(parts->failedConnections(), 0);
        QVERIFY(!LogWindow::existing()->messages().contains(QStringLiteral("connection failed")));
        QVERIFY(window->detachedWidgets().contains(window->form().dockChat));
        QTRY_VERIFY(steps.contains(QStringLiteral("initialized later")));
        // The desktop registrations wait for the deferred part, after the login window.
        QCOMPARE(steps.indexOf(QStringLiteral("registrations")), steps.indexOf(QStringLiteral("initialized later")) - 1);
        QVERIFY(!parts->login().parentWidget()); // a window of its own
        // The objects the start leaves running: the network monitor's thread with the window's one
        // reference, the presence client, the idle and clock timers.
        const QPointer<NetMonitor> monitor = window->netMonitor();
        QVERIFY(monitor && monitor->isRunning());
        QCOMPARE(monitor->RefCount(), 1u);
        QCOMPARE(window->presence()->parent(), window);
        QVERIFY(window->userIdleTimer().isActive());
        QCOMPARE(window->userIdleTimer().interval(), 2000);
        // The status line's refresh waits for the minute to end.
        QVERIFY(window->showTimeTimer()->isSingleShot() && window->showTimeTimer()->isActive());
        QVERIFY(window->showTimeTimer()->interval() <= 60000);
        QCOMPARE(window->showTimeTimer()->parent(), window);

        steps.clear();
        const QPointer<ChatDockWidget> chat = window->form().dockChat;
        parts.reset();
        QCOMPARE(steps, (QStringList{"~settings", "~application", "~network monitor", "~own objects", "~updater",
                                     "~login window", "~preferences", "~sharing client", "~log window", "~telephony",
                                     "~preference registry", "scene torn down", "~scene", "~form widgets", "~window",
                                     "~meeting state"}));
        QVERIFY(!monitor);
        QVERIFY(!chat);
        QVERIFY(!hosted);
        QVERIFY(!tq4::existing());
        QVERIFY(!LogWindow::existing());
        QVERIFY(Pref::keys().isEmpty());
        tq4::setTrace(nullptr);
    }

    // The whiteboard window and the desktop annotation tool are no part of the login window: they
    // are made after the login window's first paint, or by the first request that needs them,
    // once, and wired then. Until then the scene's whiteboard link answers "none" and keeps the
    // paste switch for the window.
    void partsOutsideTheLoginWindowWaitForTheFirstPaint()
    {
        // Asked for before the first paint: by nobody, by the scene's guest marker, by a workbook
        // file from a later start (which opens in the window, and the scene hears of it after).
        enum Early { Nobody, GuestMarker, Workbook };
        for (const Early early : {Nobody, GuestMarker, Workbook}) {
            QStringList steps;
            tq4::setTrace([&steps](const QString &step) { steps << step; });
            KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
            QVERIFY(built.ok());
            std::unique_ptr<MainWindowParts> parts = std::move(built).value();
            parts->initialize(QString(), {}, false);
            const QString made = QStringLiteral("whiteboard window");
            QVERIFY(steps.contains(QStringLiteral("login window")));
            QVERIFY(!steps.contains(made));
            KR::KrWhiteboardLink *link = parts->scene().sceneHost().whiteboard();
            QVERIFY(link);
            QVERIFY(link->whiteboardPresenterCallGuid().isEmpty());
            QVERIFY(!link->isPresentationPaused());
            QVERIFY(!link->currentSlide(nullptr, nullptr));
            link->setPasteEnabled(false);
            QVERIFY(!steps.contains(made));
            tq4 &window = parts->window();
            QVERIFY(!window.madeAnnotationTool());
            Annotation::AnnotationToolbar *earlyTool = nullptr;
            if (early == GuestMarker) {
                link->setGuestCopyMarker(true);
                QCOMPARE(steps.count(made), 1);
                earlyTool = window.annotationTool();
                QVERIFY(earlyTool);
            } else if (early == Workbook) {
                QSignalSpy opened(parts->scene().sessionOptions(), &KR::KrSessionOptions::wbOpened);
                parts->callHost().openWorkbook(QString());
                QCOMPARE(steps.count(made), 1);
                QCOMPARE(opened.count(), 1);
            }
            QTRY_VERIFY(steps.contains(QStringLiteral("initialized later")));
            Annotation::AnnotationToolbar *tool = window.madeAnnotationTool();
            QVERIFY(tool);
            if (earlyTool)
                QCOMPARE(tool, earlyTool);
            window.show();
            QTRY_VERIFY(window.isVisible());
            emit tool->SignalHideTq4Now(); // wired when it was made
            QVERIFY(!window.isVisible());
            QCOMPARE(steps.count(made), 1);
            QVERIFY(steps.indexOf(made) > steps.indexOf(QStringLiteral("login window")));
            KR::WhiteBoardWindow *wb = parts->whiteboardWindow();
            QVERIFY(wb);
            QCOMPARE(steps.count(made), 1);
            // The scene's last word on pasting holds (an opened workbook shows the board: on).
            QCOMPARE(wb->isPasteEnabled(), early == Workbook);
            QCOMPARE(wb->isPresentationHandedOver(), early == GuestMarker);
            QCOMPARE(wb->qmlView(), static_cast<QWidget *>(parts->scene().view()));
            QCOMPARE(KrWidgetRegistry::of(KR::KrScene::instance())->widget(QStringLiteral("wbMenuBar")), wb->formMenuBar());
            // Its announcements reach the scene's facades through the link made before it.
            QSignalSpy paused(parts->scene().sessionOptions(), &KR::KrSessionOptions::wbSharingPausedChanged);
            emit wb->SignalPresentationPausedChanged();
            QCOMPARE(paused.count(), 1);
            parts.reset();
            tq4::setTrace(nullptr);
        }
    }

    // The hub binds the whiteboard window to the relay; the scene shows its pieces by name. At
    // teardown the scene goes first and gives the pieces back; the window then deletes each once
    // and the registry forgets them.
    void whiteboardWindowJoinsTheScene()
    {
        QStringList steps;
        tq4::setTrace([&steps](const QString &step) { steps << step; });
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        KR::WhiteBoardWindow *wb = parts->whiteboardWindow();
        QVERIFY(wb);
        QCOMPARE(wb->clientObject(), static_cast<QObject *>(&parts->whiteboardRelay()));
        QCOMPARE(wb->qmlView(), static_cast<QWidget *>(parts->scene().view()));
        QCOMPARE(wb->ownerWidget(), static_cast<QWidget *>(&parts->window()));
        QVERIFY(wb->currentDocument()); // the first workbook and slide

        KrWidgetRegistry *registry = KrWidgetRegistry::of(KR::KrScene::instance());
        using Piece = QPair<QString, QWidget *>;
        const QVector<Piece> expected{
            Piece("wbMenuBar", wb->formMenuBar()),         Piece("wbWorkbookBar", wb->workbookBar()),
            Piece("wbMainToolBar", wb->mainToolBar()),     Piece("wbSessionToolBar", wb->sessionToolBar()),
            Piece("wbViewToolBar", wb->viewToolBar()),     Piece("wbEditToolBar", wb->editToolBar()),
            Piece("wbShapeToolBar", wb->shapeToolBar()),
        };
        QList<QPointer<QWidget>> pieces;
        for (const auto &entry : expected) {
            QVERIFY2(entry.second && registry->widget(entry.first) == entry.second, qPrintable(entry.first));
            pieces << entry.second;
        }

        // The relay's call state reaches the window.
        emit parts->whiteboardRelay().SignalWhiteboardCallState(true, true, false, false);
        QVERIFY(wb->isConnected());
        QVERIFY(wb->isModerator());

        // The scene embeds two of the pieces, as its whiteboard items do.
        QQmlComponent component(parts->scene().view()->engine());
        component.setData("import KrProxyWidgets 1.0\nimport QtQuick 2.15\n"
                          "Item { WbMenuBar { width: 200; height: 20 } WbMainToolBar { } }",
                          QUrl());
        QQuickItem *items = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(items, qPrintable(component.errorString()));
        items->setParentItem(parts->scene().view()->rootObject());
        items->setParent(parts->scene().view()->rootObject());
        QVERIFY(registry->currentHolder(QStringLiteral("wbMenuBar")));
        QVERIFY(registry->currentHolder(QStringLiteral("wbMainToolBar")));

        QPointer<KR::WhiteBoardWindow> window = wb;
        steps.clear();
        parts.reset();
        QVERIFY(!window);
        for (const QPointer<QWidget> &piece : qAsConst(pieces))
            QVERIFY(!piece);
        for (const auto &entry : expected)
            QVERIFY(!registry->widget(entry.first));
        QVERIFY(steps.indexOf(QStringLiteral("~scene")) >= 0);
        QVERIFY(steps.indexOf(QStringLiteral("~scene")) < steps.indexOf(QStringLiteral("~whiteboard window")));
        QVERIFY(steps.indexOf(QStringLiteral("~whiteboard window")) < steps.indexOf(QStringLiteral("~window")));
        tq4::setTrace(nullptr);
    }

    // The whiteboard window's menus join the window's menu bar before Help and leave it again;
    // the annotate menu offers the shared whiteboard only where the account has it, and the
    // annotate action toggles the desktop annotation tool.
    void whiteboardMenusAndAnnotateMenu()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        tq4 &window = parts->window();
        KR::WhiteBoardWindow *wb = parts->whiteboardWindow();
        QVERIFY(wb);
        QMenuBar *bar = window.form().menuBar;
        const QList<QAction *> own = window.menuBarActions();
        const QList<QAction *> boardMenus = wb->formMenuBar()->actions();
        QVERIFY(!boardMenus.isEmpty());
        QAction *help = window.form().menuHelp->menuAction();
        QCOMPARE(bar->actions(), own);
        QCOMPARE(own.last(), help);

        QList<QAction *> joined = own;
        joined.removeAll(help);
        joined << boardMenus << help;
        for (int round = 0; round < 2; ++round) { // twice: nothing is added twice
            window.PlaceMenuBar(true);
            QCOMPARE(bar->actions(), joined);
        }
        window.PlaceMenuBar(false);
        QCOMPARE(bar->actions(), own);
        QCOMPARE(bar->geometry(), QRect(0, 0, window.width(), 22));

        Annotation::AnnotationToolbar *tool = window.annotationTool();
        QVERIFY(tool);
        const auto texts = [](const QMenu *menu) {
            QStringList out;
            for (const QAction *a : menu->actions())
                out << a->text() + (a->isChecked() ? QStringLiteral(" [x]") : QString());
            return out;
        };
        // Without the whiteboard on the account (or the skin) the menu offers the desktop tool only.
        const bool board = parts->scene().accountInfo()->canWb();
        std::unique_ptr<QMenu> menu(window.makeAnnotateMenu());
        QCOMPARE(menu->title(), QStringLiteral("Annotate Menu"));
        QCOMPARE(texts(menu.get()), board ? QStringList({QStringLiteral("Shared Whiteboard"), QStringLiteral("Desktop Annotations")})
                                          : QStringList{QStringLiteral("Desktop Annotations")});

        // The hidden tool starts showing (its canvas first asks for a capture of the screens),
        // from the action and from the menu's unchecked entry alike.
        bool shown = true;
        tool->isToolbarVisible(shown);
        QVERIFY(!shown);
        QSignalSpy capture(tool, &Annotation::AnnotationToolbar::SignalCaptureRequest);
        window.SlotActionAnnotate(false);
        QTRY_COMPARE(capture.count(), 1);
        QAction *desktop = menu->actions().last();
        QVERIFY(desktop->isCheckable() && !desktop->isChecked());
        desktop->trigger();
        QTRY_COMPARE(capture.count(), 2);
    }

    // The scene's objects hear the window's set-up once, and each change of the call (through
    // the state store) once, from the meeting session, which the session facade turns into one
    // connectedChanged; the window tells the tray the same changes.
    void windowAnnouncementsReachTheSceneOnce()
    {
        KR::KrScene *hub = KR::KrScene::instance();
        QSignalSpy loaded(hub, &KR::KrScene::SignalQmlViewFinishedLoaded);
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        QSignalSpy connected(&parts->session(), &MeetingSession::inCallChanged);
        QSignalSpy tray(&parts->window(), &tq4::SignalConnectedCall);
        parts->initialize(QString(), {}, false);
        QCOMPARE(loaded.count(), 1);
        KR::KrSessionOptions *options = parts->scene().sessionOptions();
        QVERIFY(options);
        QCOMPARE(parts->scene().sceneHost().session(), &parts->session());
        QSignalSpy changed(options, &KR::KrSessionOptions::connectedChanged);

        KrStateEngine::instance()->setConnected(KrStateEngine::Data, true, true, false);
        QTRY_COMPARE(connected.count(), 1);
        QCOMPARE(connected.first().first().toBool(), true);
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, false, true, false);
        QTRY_COMPARE(connected.count(), 2);
        QCOMPARE(connected.last().first().toBool(), false);
        QTest::qWait(50);
        QCOMPARE(connected.count(), 2);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(tray.count(), 2);
        QCOMPARE(loaded.count(), 1);
    }

    // The local microphone and hand as the moderation rules leave them (a moderator's unmute, an
    // accepted hand) reach the scene's session facade, whose microphone and raise-hand buttons
    // follow them; without it an unmuted participant's microphone button stays muted and
    // disabled and an accepted hand's button stays raised.
    void moderationReachesTheSessionFacade()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        KR::KrSessionOptions *options = parts->scene().sessionOptions();
        QVERIFY(options);
        QSignalSpy muteChanged(options, &KR::KrSessionOptions::myVoipMuteChanged);
        QSignalSpy handChanged(options, &KR::KrSessionOptions::raiseHandChanged);
        ModerationController &moderation = parts->moderation();
        for (const bool on : {true, false}) {
            emit moderation.SignalLocalMuted(on);
            QCOMPARE(options->isMyVoipMuted(), on);
            emit moderation.SignalLocalParticipantHandRaised(on);
            QCOMPARE(options->isHandRaised(), on);
        }
        QCOMPARE(muteChanged.count(), 2);
        QCOMPARE(handChanged.count(), 2);
        // An accepted hand reaches the facade (and the hand-raise list's item, which tells the
        // facade too), whose buttons show it.
        QSignalSpy grantedChanged(options, &KR::KrSessionOptions::raiseHandGrantedChanged);
        emit moderation.SignalLocalParticipantHandGranted(true);
        QVERIFY(!grantedChanged.isEmpty());
    }

    // The hand-raise list is a moderator's in a conference with voice: the data call's presenter
    // state and the call's rights reach the moderation controller's one flag, and the list's menu
    // action and its toggle follow it; losing the right puts a shown panel away.
    void handRaiseListFollowsModeration()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        tq4Class &form = parts->window().form();
        QPointer<QDockWidget> hands = form.dockHandRaise;
        QVERIFY(hands);
        QSignalSpy shown(&parts->moderation(), &ModerationController::SignalShowHandRaiseList);
        const auto expect = [&](bool on) {
            QCOMPARE(form.actionHandList->isVisible(), on);
            QCOMPARE(form.actionHandList->isEnabled(), on);
        };
        emit parts->dataCalls().SignalShowHandRaiseList(true);
        expect(true);
        // While the right holds, the toggle shows a hidden panel where it has a place: the dock,
        // taken out of the form for the scene, never opens as a window of its own.
        hands->hide();
        parts->window().SlotActionHandList();
        QVERIFY(hands->isHidden());
        QWidget place;
        hands->setParent(&place);
        place.show();
        parts->window().SlotActionHandList();
        QVERIFY(!hands->isHidden());
        emit parts->dataCalls().SignalShowHandRaiseList(true); // no change, no announcement
        QCOMPARE(shown.count(), 1);
        CallControls controls;
        controls.handRaises = false;
        emit parts->dial().SignalCallControls(controls);
        expect(false);
        QVERIFY(hands->isHidden());
        parts->window().SlotActionHandList(); // without the right the toggle keeps it hidden
        QVERIFY(hands->isHidden());
        QCOMPARE(shown.count(), 2);
        hands->setParent(nullptr); // the window deletes its docks
    }

    // The scene's session facade and menus reach the whiteboard window through the host's link:
    // the presenter as the right moves, the paused state, the current slide, pasting; a guest's
    // copy marker is the window's handed-over flag, and only a moderator's revocation of another
    // participant's right ends it.
    void sceneReachesTheWhiteboardWindow()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        KR::WhiteBoardWindow *wb = parts->whiteboardWindow();
        QVERIFY(wb);
        KR::KrWhiteboardLink *link = parts->scene().sceneHost().whiteboard();
        QVERIFY(link);
        KR::KrSessionOptions *options = parts->scene().sessionOptions();
        QVERIFY(options);

        const QString guest = QStringLiteral("{0a1b2c3d-0000-4000-8000-00000000beef}");
        parts->whiteboardRelay().SlotWhiteboardRightChanged(guest, true);
        QCOMPARE(link->whiteboardPresenterCallGuid(), guest.toUpper());
        QSignalSpy paused(options, &KR::KrSessionOptions::wbSharingPausedChanged);
        emit wb->SignalPresentationPausedChanged();
        QCOMPARE(paused.count(), 1);
        QVERIFY(!options->isWbSharingPaused());

        QString slide, book;
        QVERIFY(link->currentSlide(&slide, &book));
        QVERIFY(!slide.isEmpty());
        QCOMPARE(book, wb->currentWorkbookName());
        QVERIFY(!link->isCurrentWorkbookShared());
        link->setPasteEnabled(false);
        QVERIFY(!wb->isPasteEnabled());
        link->setPasteEnabled(true);
        link->rebuildCustomHistory();

        // The facade's guest grant sets the marker (the grant itself needs the sharing client).
        options->grantWhiteboardPresentationToGuest(guest);
        QVERIFY(wb->isPresentationHandedOver());
        struct Case { const char *name; QString call; bool granted; bool moderates; bool kept; };
        const QString me = parts->session().localCallGuid();
        const Case cases[] = {
            {"a new grant", guest, true, true, true},
            {"revoked, but not by a moderator", guest, false, false, true},
            {"the local user's own right", me, false, true, true},
            {"a moderator revokes the guest", guest, false, true, false},
        };
        for (const Case &c : cases) {
            wb->setPresentationHandedOver(true);
            wb->setPresenterName(QStringLiteral("Guest"));
            link->setGuestCopyMarker(true);
            static_cast<SceneWhiteboardLink *>(link)->whiteboardRightChanged(c.call, c.granted, me, c.moderates);
            QVERIFY2(wb->isPresentationHandedOver() == c.kept, c.name);
            QVERIFY2(wb->presenterName().isEmpty() == !c.kept, c.name);
        }
        // Through the relay: the right moved without a sharing client, so nobody moderates.
        wb->setPresentationHandedOver(true);
        parts->whiteboardRelay().SlotWhiteboardRightChanged(guest, false);
        QVERIFY(wb->isPresentationHandedOver());

        // The window going first leaves the link answering "none".
        QPointer<KR::KrWhiteboardLink> guard = link;
        parts.reset();
        QVERIFY(!guard);
    }

    // With the sharing client the participant dock's participants reach the whiteboard's sharing
    // menu (the local one stays out), and leave it again.
    void participantDockReachesTheWhiteboard()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours(nullptr, true));
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        KR::WhiteBoardWindow *wb = parts->whiteboardWindow();
        QVERIFY(wb && wb->sharingMenu());
        ParticipantListDockWidget *dock = parts->window().form().dockParticipants;
        QVERIFY(dock);
        QListWidget *list = wb->sharingMenu()->list();
        const int before = list->count();
        const QString bob = QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000b0}");
        emit dock->SignalParticipantAddedToList(bob, QStringLiteral("Bob"), false);
        emit dock->SignalParticipantAddedToList(QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000a0}"),
                                                QStringLiteral("Me"), true);
        QCOMPARE(list->count(), before + 1);
        emit dock->SignalParticipantRemovedFromList(bob);
        QCOMPARE(list->count(), before);
    }

    // "Manage Moderators" shows to the host of a connected call only and goes away with the call;
    // opened, it lists the others who may moderate.
    void moderatorsMenuIsTheConnectedHosts()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours(nullptr, true));
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        tq4Class &ui = parts->window().form();
        QAction *moderators = ui.actionChange_Moderators;
        ParticipantListDockWidget *dock = ui.dockParticipants;
        QVERIFY(moderators->menu() && dock);
        QVERIFY(!moderators->isVisible());
        const auto guid = [](char c) { return QStringLiteral("{0a1b2c3d-0000-4000-8000-0000000000%1%1}").arg(QLatin1Char(c)); };
        // The call connects (which starts a new list), then the local participant, not the host, enters.
        parts->callState().SlotConnectedCall(true);
        QVERIFY(parts->roster().localParticipantEnter(guid('a'), guid('b'), QStringLiteral("Ann")) >= 0);
        CParticipant *local = parts->moderation().localParticipantStatus();
        QVERIFY(local);
        QVERIFY(!moderators->isVisible());
        // The host in a connected call.
        local->setAttribute(EParticipantAttribute::Host, true);
        emit parts->session().inCallChanged(true);
        QVERIFY(moderators->isVisible());

        parts->roster().participantEnter(guid('c'), guid('d'), 1, QStringLiteral("Bea"));
        CParticipant *bea = nullptr;
        QVERIFY(parts->roster().findParticipantByCallGuid(guid('c'), &bea) >= 0 && bea);
        bea->setAttribute(EParticipantAttribute::CanModerate, true);
        emit moderators->menu()->aboutToShow();
        QStringList items;
        for (QAction *a : moderators->menu()->actions())
            if (!a->isSeparator())
                items << a->text();
        QCOMPARE(items, QStringList({QStringLiteral("Click to grant/revoke privilege"), QStringLiteral("Bea")}));
        parts->callState().SlotConnectedCall(false);
        QVERIFY(!moderators->isVisible());

        // The sharing client may name the local host before the store's queued report of the call
        // arrives: the session's change decides the menu before the docks' reset for the new call
        // empties the roster, so the host keeps it (decided after that reset, it would hide).
        QVERIFY(parts->roster().localParticipantEnter(guid('a'), guid('b'), QStringLiteral("Ann")) >= 0);
        parts->moderation().localParticipantStatus()->setAttribute(EParticipantAttribute::Host, true);
        QVERIFY(!moderators->isVisible());
        parts->callState().SlotConnectedCall(true);
        QVERIFY(moderators->isVisible());
        parts->callState().SlotConnectedCall(false);
        QVERIFY(!moderators->isVisible());
    }

    // The signed-in account's name and password reach the whiteboard's picture storage, and are
    // emptied again at logout; the password never shows in the log.
    void accountCredentialsReachTheWhiteboard()
    {
        MemorySecrets secrets;
        Kr::setSecretStore(&secrets);
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        KR::WhiteBoardWindow *wb = parts->whiteboardWindow();
        QVERIFY(wb);
        LogWindow::setLogLevel(99);
        CAccountInfo account;
        account.validated = true;
        account.username = QStringLiteral("ann@example.org");
        account.password = QStringLiteral("Wb-Secret-55");
        parts->account().SlotXpsAccountInfo(account);
        QCOMPARE(wb->authUser(), account.username);
        QCOMPARE(wb->authPassword(), account.password);

        CAccountInfo refused;
        refused.username = account.username;
        refused.password = QStringLiteral("Wrong-Pw-1");
        parts->account().SlotXpsAccountInfo(refused);
        QVERIFY(wb->authUser().isEmpty() && wb->authPassword().isEmpty());
        parts->account().SlotXpsAccountInfo(account);
        parts->account().SlotActionLogout();
        QVERIFY(wb->authUser().isEmpty() && wb->authPassword().isEmpty());
        QVERIFY(!LogWindow::existing()->messages().contains(account.password));
        parts.reset();
        Kr::setSecretStore(nullptr);
    }

    // Each language action loads its translation and translates the window and the scene again;
    // the log's head is the system-information text, and it names a proxy without its password.
    void languagesAndSystemInformation()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        QCOMPARE(parts->failedConnections(), 0);
        QVERIFY(parts->aboutDialog() && parts->supportDialog());
        KR::KrTranslator *translator = parts->scene().translator();
        QVERIFY(translator);
        QSignalSpy retranslated(translator, &KR::KrTranslator::retranslate);
        tq4Class &form = parts->window().form();
        for (QAction *language : {form.actionLangEnglish, form.actionLangPortuguese, form.actionLangPolish,
                                  form.actionLangNew, form.actionLangChinese, form.actionLangKorean})
            language->trigger();
        QCOMPARE(retranslated.size(), 6);

        QVERIFY(KrProxyList::setSpecific(2, QStringLiteral("proxy.test"), 3128, QStringLiteral("proxy.test"),
                                                      3128) >= 0);
        KrProxyInfo::rememberCredentials(QStringLiteral("proxy.test:3128"), QStringLiteral("pu"),
                                         QStringLiteral("pw-s3cret"));
        const QString text = tq4::SystemInformationText(QStringLiteral("\r\n"));
        QVERIFY2(text.startsWith(QStringLiteral("\r\n- General ----")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\r\nVersion:          ") + ClientVersion() + QStringLiteral("\r\n")));
        QVERIFY(text.contains(QStringLiteral("User Proxy:       Specify Web Proxies")));
        QVERIFY2(!text.contains(QStringLiteral("pw-s3cret")), qPrintable(text));
        // The preferences dialog gets the same text (memory figures change from one call to the next).
        QVERIFY(parts->window().systemInformationText().startsWith(QStringLiteral("\n- General ----")));
        KrProxyList::setSpecific(0, QString(), 0, QString(), 0);
        KrProxyInfo::resetRemembered();
    }

    // A meeting that connects with a feedback page shows it in the scene's feedback panel: the
    // feedback view loads the page, the session facade takes the title "Feedback" and the height.
    void meetingFeedbackReachesTheScene()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        QCOMPARE(parts->failedConnections(), 0);
        KR::KrSessionOptions *options = parts->scene().sessionOptions();
        QVERIFY(options);
        auto *view = qobject_cast<KR::KrWebView *>(parts->scene().feedbackWebView());
        QVERIFY(view);
        QSignalSpy title(options, &KR::KrSessionOptions::setFeedbackTitle);
        QSignalSpy height(options, &KR::KrSessionOptions::setFeedbackHeight);
        const QString url = QStringLiteral("https://127.0.0.1:1/feedback?h=90");
        parts->callHost().showFeedback(url, 90);
        QCOMPARE(title.count(), 1);
        QCOMPARE(height.count(), 1);
        QCOMPARE(options->GetFeedbackTitle(), QStringLiteral("Feedback"));
        QCOMPARE(options->GetFeedbackHeight(), 90);
        QCOMPARE(view->webView()->page()->mainFrame()->requestedUrl(), QUrl(url));
    }

    // A recording stopped here reaches every embedded page once: the scene's room page and a page
    // the scene makes after start-up (a room page, the session list).
    void stoppedRecordingReachesPagesMadeLater()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        QCOMPARE(parts->failedConnections(), 0);
        DialogRecord *recorder = parts->sessions().recorder();
        QQmlEngine *engine = qmlEngine(parts->scene().rootObject());
        QVERIFY(recorder && engine);
        QQmlComponent component(engine);
        component.setData("import KrProxyWidgets 1.0\nKrWebView {}\n", QUrl());
        std::unique_ptr<QObject> made(component.create());
        auto *late = qobject_cast<KR::KrWebView *>(made.get());
        QVERIFY2(late, qPrintable(component.errorString()));
        auto *first = qobject_cast<KR::KrWebView *>(parts->scene().webView());
        QVERIFY(first);
        // Each page notes the service's commands it is given.
        const QString page = QStringLiteral("<html><script>var heard = [];"
                                            "var Ext = {app: {onCmd: function (c) { heard.push(c.action + ' ' + c.number); }}};"
                                            "</script></html>");
        for (KR::KrWebView *view : {first, late}) {
            QSignalSpy loaded(view->webView(), &QWebView::loadFinished);
            view->webView()->setHtml(page);
            QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        }
        emit recorder->SignalCallJS(DialogRecord::addRecordingCommand(QStringLiteral("31415926")));
        for (KR::KrWebView *view : {first, late})
            QTRY_COMPARE(view->webView()->page()->mainFrame()->evaluateJavaScript(QStringLiteral("heard.join('|')")).toString(),
                         QStringLiteral("addRecording 31415926"));
    }

    // The Help menu's call information is made once and hidden when the call ends; it leaves with
    // the parts, before the host it asks about the meeting. The shortcut dialog runs modally.
    void helpMenuDialogs()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        tq4Class &form = parts->window().form();
        form.actionCallInfo->trigger();
        form.actionCallInfo->trigger();
        const QList<DialogInfo *> infos = parts->window().findChildren<DialogInfo *>();
        QCOMPARE(infos.size(), 1);
        QPointer<DialogInfo> info = infos.first();
        QVERIFY(info->isVisible());
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, true, true, false);
        QTRY_VERIFY(parts->session().isInCall());
        // Its dial-in numbers follow the meeting's announcement of the call.
        auto *numbers = info->findChild<QLabel *>(QStringLiteral("lblTeleconferencingNumbers"));
        QVERIFY(numbers && !numbers->text().isEmpty());
        info->show();
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, false, true, false);
        QTRY_VERIFY(!info->isVisible());
        QVERIFY(numbers->text().isEmpty());
        parts->session().setInCall(true);
        QVERIFY(!numbers->text().isEmpty());
        parts->session().setInCall(false);
        QVERIFY(numbers->text().isEmpty());

        m_seam.dialogs.clear();
        form.actionShortcut->trigger();
        QCOMPARE(m_seam.dialogs, QStringList{QStringLiteral("DialogShortcut")});
        parts.reset();
        QVERIFY(info.isNull());
    }

    // The scene's window manager opens the window's own dialogs (the same actions the menus use);
    // the web-whiteboard action and the service's welcome-screen address reach their windows.
    void sceneOperationsReachTheWindow()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        QCOMPARE(parts->failedConnections(), 0);
        tq4 &window = parts->window();
        KrWindowManager *manager = parts->scene().windowManager();
        QVERIFY(manager);

        QVERIFY(QMetaObject::invokeMethod(manager, "showInfoDialog"));
        const QList<DialogInfo *> infos = window.findChildren<DialogInfo *>();
        QCOMPARE(infos.size(), 1);
        QVERIFY(infos.first()->isVisible());
        infos.first()->hide();

        // A cancelled playback-number box joins nothing.
        m_seam.dialogs.clear();
        window.form().actionPlay_Recording->trigger();
        QCOMPARE(m_seam.dialogs, QStringList{QStringLiteral("QInputDialog")});
        QVERIFY(!parts->session().isInCall());

        // The box takes eight digits and nothing else, typed (OK waits for the eighth digit) or
        // put into it otherwise: other letters never reach the dial string.
        {
            PlaybackBoxSeam typing;
            Kr::setDialogSeam(&typing);
            struct Case
            {
                const char *text;
                bool typed;
                bool ok;
                const char *dialled;
            };
            const Case cases[] = {
                {"1234567", true, false, ""},          {"abcdefgh", true, false, ""},
                {"1234;OtpX|d+", true, false, ""},     {"1234;OtpX|d+", false, false, ""},
                {"1234567a", false, false, ""},        {"123456789", true, true, "12345678"},
                {"87654321rs", true, true, "87654321"}, {"1234567", true, false, "87654321"},
            };
            for (const Case &c : cases) {
                typing.text = QLatin1String(c.text);
                typing.typed = c.typed;
                window.form().actionPlay_Recording->trigger();
                QVERIFY2(typing.okEnabled == c.ok, c.text);
                // The number the dial takes (the last one dialled stays).
                QVERIFY2(parts->dial().numberText() == QLatin1String(c.dialled), qPrintable(parts->dial().numberText()));
            }
            Kr::setDialogSeam(&m_seam);
        }

        QSignalSpy webWb(manager, &KrWindowManager::setWebWbVisible);
        window.form().actionUse_Web_Whiteboard->setChecked(true);
        QCOMPARE(webWb.count(), 1);
        QVERIFY(manager->useWebWb());
        window.form().actionUse_Web_Whiteboard->setChecked(false);
        QVERIFY(!manager->useWebWb());

        // The welcome screen takes the page's size with its margins; a size no screen has, or
        // none, leaves it as it is.
        // It is made when first needed: its page starts the web engine.
        QVERIFY(!window.findChild<KrSplashScreen *>());
        emit parts->setup().SignalGotHVUrl(QString(), 400, 300);
        KrSplashScreen *welcome = window.findChild<KrSplashScreen *>();
        QVERIFY(welcome);
        const QSize sized = welcome->minimumSize();
        QCOMPARE(sized.width(), 412);
        QVERIFY(sized.height() > 312);
        QCOMPARE(welcome->maximumSize(), sized);
        emit parts->setup().SignalGotHVUrl(QString(), std::numeric_limits<int>::max(), 300);
        emit parts->setup().SignalGotHVUrl(QString(), 0, 0);
        QCOMPARE(welcome->minimumSize(), sized);
    }

    // The phone dock follows the dial controller both ways, and a call under way locks the number,
    // swaps Dial for Disconnect and shows the presentation action.
    void phonePanelFollowsTheDialController()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        tq4Class &form = parts->window().form();
        QTest::keyClicks(form.editNumber, QStringLiteral("4711"));
        QCOMPARE(parts->dial().numberText(), QStringLiteral("4711"));
        parts->dial().setNumberText(QStringLiteral("555"));
        QCOMPARE(form.editNumber->text(), QStringLiteral("555"));

        struct Expected
        {
            bool data;
            bool busy;
        };
        for (const Expected &e : {Expected{true, true}, Expected{false, false}}) {
            KrStateEngine::instance()->setConnected(KrStateEngine::Data, e.data, true, false);
            QTRY_COMPARE(parts->session().isInCall(), e.data);
            parts->dial().UpdateCallControls();
            QCOMPARE(form.editNumber->isReadOnly(), e.busy);
            QCOMPARE(form.btnDial->isEnabled(), !e.busy);
            QCOMPARE(form.btnDisconnect->isEnabled(), e.busy);
            QCOMPARE(form.actionStartPresentation->isVisible(), e.data);
            QCOMPARE(form.actionStartPresentation->isEnabled(), e.data);
            QVERIFY(!form.dockParticipants->isVisible()); // its list lives in the scene
        }
    }

    // The library docks hold the recordings tables the form built (sorted recordings, videos
    // without their date); the Files action opens no file manager without a host account.
    void recordingsDocksAndFileManager()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        SessionsWindowHost &host = parts->sessions();
        tq4Class &form = parts->window().form();
        RecordedDockWidget *recorded = host.recordingsDock();
        VideoDockWidget *videos = host.videosDock();
        QVERIFY(recorded && videos);
        QCOMPARE(static_cast<QTableView *>(recorded->tableView()), form.listRecordings);
        QCOMPARE(static_cast<QTableView *>(videos->tableView()), form.listVideos);
        QCOMPARE(recorded->tableView()->owner(), static_cast<IRecordedSessionList *>(recorded));
        QVERIFY(recorded->tableView()->isSortingEnabled());
        QVERIFY(!videos->tableView()->isSortingEnabled());
        QVERIFY(videos->tableView()->isColumnHidden(RecordedTableView::ColumnCreated));
        QCOMPARE(recorded->dockName(), QStringLiteral("recorded"));
        QCOMPARE(videos->dockName(), QStringLiteral("videos"));
        // The scene may embed both tables by their names.
        QCOMPARE(KrWidgetRegistry::of(KR::KrScene::instance())->widget(QStringLiteral("myRecordingsListWidget")),
                 static_cast<QWidget *>(form.listRecordings));
        QCOMPARE(KrWidgetRegistry::of(KR::KrScene::instance())->widget(QStringLiteral("recordingsListWidget")),
                 static_cast<QWidget *>(form.listVideos));
        // Both docks' tables reach the recorder: a selection fills the join fields and becomes the
        // recorder's number; renaming asks "Recording Info", deleting asks the recorder's question.
        DialogRecord *recorder = host.recorder();
        CRecordedSession r;
        r.h = QStringLiteral("23456789");
        r.n = QStringLiteral("Review");
        for (RecordedTableView *table : {recorded->tableView(), videos->tableView()}) {
            m_seam.asked.clear();
            m_seam.dialogs.clear();
            parts->dial().setNumberText(QString());
            recorder->setPlayNumber(QString());
            emit table->SignalSelectSession(r);
            emit table->SignalEditSession(r);
            emit table->SignalRemoveSession(r);
            QTRY_COMPARE(m_seam.asked.size(), 1);
            QCOMPARE(parts->dial().numberText(), r.h);
            QCOMPARE(recorder->playNumber(), r.h);
            QCOMPARE(m_seam.dialogs, QStringList{QStringLiteral("DialogRecordInfo")});
            QCOMPARE(m_seam.asked.at(0), QStringLiteral("Are you sure you want to delete recording\n\"Review\" (23456789)?"));
        }
        QVERIFY(!Xps::instance()->account().isHost);
        form.actionFiles->trigger();
        QVERIFY(!host.fileManager());
    }

    // The scene's record toggle follows the recorder: on once a recorder terminal entered the
    // data call, off when it left (a second press then stops instead of asking for a new
    // recording).
    void sceneRecordToggleFollowsTheRecorder()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        MainSceneHost &host = parts->scene().sceneHost();
        DialogRecord *recorder = parts->sessions().recorder();
        QVERIFY(recorder);
        QCOMPARE(host.recordDialog(), static_cast<KR::KrRecorderLink *>(recorder));
        recorder->SlotCVConnected(QString(), false);
        QVERIFY(!host.isRecordingSession());
        emit parts->dataCalls().SignalRecordStarted(true);
        QTRY_VERIFY(recorder->isRecording());
        QVERIFY(host.isRecordingSession());
        emit parts->dataCalls().SignalRecordStarted(false);
        QTRY_VERIFY(!recorder->isRecording());
        QVERIFY(!host.isRecordingSession());
        recorder->SlotCVDisconnected();
    }

    // The scene's tool-tip switch reaches the window: while it is off no window of the client
    // shows a tool tip (the whiteboard's tool bars are outside the main window).
    void toolTipsFollowTheScenesSwitch()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        MainSceneHost &host = parts->scene().sceneHost();
        QWidget outside;
        outside.resize(50, 50);
        outside.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outside));
        int asked = 0;
        const auto tipShown = [&] {
            const QString tip = QStringLiteral("tip %1").arg(++asked);
            outside.setToolTip(tip);
            QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), outside.mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(&outside, &help);
            return QToolTip::text() == tip;
        };
        QVERIFY(tipShown());
        host.setToolTipsDisabled(true);
        QVERIFY(!parts->window().toolTipsEnabled());
        QVERIFY(!tipShown());
        host.setToolTipsDisabled(false);
        QVERIFY(parts->window().toolTipsEnabled());
        QVERIFY(tipShown());
        QToolTip::hideText();
    }

    // The scene's dialling reaches the dial controller: a join from the scene is remembered as
    // the scene's last number and shown in the phone dock.
    void sceneDialsThroughTheDialController()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        MainSceneHost &host = parts->scene().sceneHost();
        QVERIFY(host.lastDialedNumber().isEmpty());
        host.dial(QStringLiteral("4711"), false, true, true);
        QCOMPARE(host.lastDialedNumber(), QStringLiteral("4711"));
        QCOMPARE(parts->dial().recentRoomNumber(), QStringLiteral("4711"));
        QCOMPARE(parts->window().form().editNumber->text(), QStringLiteral("4711"));
    }

    // The tray's "Host..." submenu lists the account's planned meetings as the session list shows
    // them, numbered, skipping one without a name; choosing one dials its access code.
    void trayHostMenuListsThePlannedMeetings()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        KrSystemTray *tray = parts->tray();
        QVERIFY(tray && tray->hostMenu());
        // The tray's balloons are logged with the web service's last answer: none yet, so far.
        QCOMPARE(parts->window().lastServerErrorCode(), Xps::instance()->lastErrorCode());
        QCOMPARE(tray->lastServerErrorText(), KrSystemTray::serverErrorText(Xps::RspNoAnswer));
        CPlannedSessionVector planned(3);
        planned[0].n = QStringLiteral("Weekly Review");
        planned[0].p = QStringLiteral("135790");
        planned[1].p = QStringLiteral("999999"); // no name
        planned[2].n = QStringLiteral("Design Corner");
        planned[2].p = QStringLiteral("246802");
        emit Xps::instance()->SignalXpsGetSessions(true, planned);
        QTRY_COMPARE(parts->window().plannedSessions().size(), 3);
        emit tray->hostMenu()->aboutToShow();
        const QList<QAction *> entries = tray->hostMenu()->actions();
        QStringList texts;
        for (QAction *entry : entries)
            texts << entry->text();
        texts.sort(); // the list's own order is its sorting's; the numbers follow it
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts.at(0).endsWith(QLatin1String(" Design Corner")) || texts.at(0).endsWith(QLatin1String(" Weekly Review")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(QStringList({texts.at(0).left(3), texts.at(1).left(3)}), QStringList({QStringLiteral("&1 "), QStringLiteral("&2 ")}));
        QAction *design = nullptr;
        for (QAction *entry : entries)
            if (entry->text().endsWith(QLatin1String(" Design Corner")))
                design = entry;
        QVERIFY(design);
        // Telephony off, as on a machine without a voice engine: the meeting is joined for data.
        parts->setup().setPhoneEnabled(false, false);
        design->trigger();
        parts->setup().setPhoneEnabled(true, false);
        QCOMPARE(parts->dial().numberText(), QStringLiteral("246802"));
        // A meeting removed from the list is gone from the submenu the next time it opens.
        planned.remove(2);
        emit Xps::instance()->SignalXpsGetSessions(true, planned);
        QTRY_COMPARE(parts->window().plannedSessions().size(), 2);
        emit tray->hostMenu()->aboutToShow();
        QCOMPARE(tray->hostMenu()->actions().size(), 1);
    }

    // The scene's host answers from the window's parts: the roster, the meeting's call state, the
    // window's restore from the tray, the login window's join page; a pending dial from the scene
    // is dialled, and start options in it count as outside (refused).
    void sceneHostAnswersFromTheWindowsParts()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        MainSceneHost &host = parts->scene().sceneHost();
        tq4 &window = parts->window();
        QCOMPARE(host.roster(), &parts->roster());
        QVERIFY(!host.sharingClient()); // made without the sharing client
        // The account element reaches the preferences dialog's account page.
        KR::KrAccountSetupLink *account = host.setup();
        QVERIFY(account);
        QCOMPARE(account->profileIndexOfUser(QStringLiteral("nobody@example.org")), -1);
        account->setCustomWebServerUrl(QStringLiteral("https://127.0.0.1:9/"));
        QCOMPARE(Setup::getWebServerUrlString(), QStringLiteral("https://127.0.0.1:9/"));
        account->setCustomWebServerUrl(QString());

        // The scene's own whiteboard switch (a recording's playback) is kept by the window and
        // announced to the scene's bindings.
        KR::KrAccountInfo *accountInfo = parts->scene().accountInfo();
        QVERIFY(!accountInfo->canWb());
        QSignalSpy canWb(accountInfo, &KR::KrAccountInfo::canWbChanged);
        accountInfo->setProperty("canWb", true);
        QVERIFY(host.whiteboardAllowed());
        QVERIFY(accountInfo->canWb());
        QCOMPARE(canWb.count(), 1);
        accountInfo->setCanWb(true);
        QCOMPARE(canWb.count(), 1);
        accountInfo->setCanWb(false);
        QVERIFY(!accountInfo->canWb());
        QCOMPARE(canWb.count(), 2);

        QCOMPARE(host.session(), &parts->session());
        QVERIFY(!host.session()->isInCall());
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, true, true, false);
        QTRY_VERIFY(host.session()->isInCall());
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, false, true, false);
        QTRY_VERIFY(!host.session()->isInCall());
        // The call ended and nobody is signed in: the scene hands over to the login window.
        QTRY_VERIFY(parts->login().isVisible());
        QVERIFY(!window.isVisible());

        // The annotation tool hides the window before it captures the screen.
        window.show();
        QTRY_VERIFY(window.isVisible());
        emit window.annotationTool()->SignalHideTq4Now();
        QVERIFY(!window.isVisible());
        host.restoreFromMinimized(); // not minimised to the tray: nothing
        QVERIFY(!window.isVisible());

        parts->login().hide();
        host.showJoinMeeting();
        QVERIFY(parts->login().isVisible());

        LogWindow::setLogLevel(99);
        host.setPendingDial(QStringLiteral("c:s"));
        host.dialNow();
        QTRY_VERIFY(LogWindow::existing()->messages().contains(QStringLiteral("Start option from outside refused")));
        host.setPendingDial(QStringLiteral("4711"));
        host.dialNow();
        QCOMPARE(parts->dial().numberText(), QStringLiteral("4711"));
    }

    // The scene works on the telephony controller and the skin start-up handed the window: the
    // tool bars' speaker button silences the phone's ringer, the brand's web host and whiteboard
    // switches reach the scene. The teardown deletes the telephony before the scene goes.
    void sceneWorksOnTheHandedPhoneAndSkin()
    {
        FakeEngine *engine = nullptr;
        tqphone::setEngineFactory([&engine] { return engine = new FakeEngine; });
        QVERIFY(tqphone::instance());
        Skin::instance()->setSkin(QStringLiteral("hvk"));
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        MainSceneHost &host = parts->scene().sceneHost();
        QTRY_VERIFY(engine);
        QVERIFY(host.audio());
        KR::KrSessionOptions *options = parts->scene().sessionOptions();
        QVERIFY(options);
        options->muteSpeakers(true);
        QVERIFY(engine->calls.contains(QStringLiteral("ringerMute 1")));
        QVERIFY(host.service());
        QCOMPARE(host.service()->webHost(), Skin::instance()->current().webHost);
        QVERIFY(host.service()->webHost() != Skin::serviceWebHost());
        QVERIFY(host.skinAllowsWhiteboard());
        QVERIFY(parts->scene().accountInfo()->canWb());
        Skin::instance()->setSkin(QStringLiteral("tq"));
        QVERIFY(!host.skinAllowsWhiteboard());
        QVERIFY(!parts->scene().accountInfo()->canWb());

        parts.reset();
        QVERIFY(!tqphone::existing());
        tqphone::setEngineFactory(nullptr);
        Skin::deleteInstance();
    }

    void stateStoreFeedsTheMeetingState()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        QCOMPARE(parts->setup().parentWidget(), static_cast<QWidget *>(&parts->window()));
        QVERIFY(!parts->session().isInCall());
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, true, true, false);
        QTRY_VERIFY(parts->session().isInCall());
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, false, true, false);
        QTRY_VERIFY(!parts->session().isInCall());

        // Two senders reach the window's browser dial: a second start's message and the browser
        // bridge (the application object is the test's own here, so the bridge speaks).
        parts->initialize(QString(), {}, false);
        emit KrMac::instance()->SignalBrowserDial(QStringLiteral("corvaview:4711"));
        QCOMPARE(KrState::dialString(), QStringLiteral("4711"));

        // Closing asks only while a data call is connected (the start's own notices may come too).
        const QString question = QStringLiteral("Disconnect from Call and Close Application?");
        QVERIFY(parts->window().PromptDisconnectAndClose());
        QCOMPARE(m_seam.asked.count(question), 0);
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, true, true, false);
        QTRY_VERIFY(parts->session().isDataConnected());
        QVERIFY(!parts->window().PromptDisconnectAndClose());
        QCOMPARE(m_seam.asked.count(question), 1);
        // Exit chosen in the close question just now: the call is left without a second question.
        QVERIFY(parts->window().PromptDisconnectAndClose(false));
        QCOMPARE(m_seam.asked.count(question), 1);
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, false, true, false);
        QTRY_VERIFY(!parts->session().isDataConnected());
        m_seam.asked.clear();

        // A second set of parts would own a window that is not its own.
        const KrResult<std::unique_ptr<MainWindowParts>> second = MainWindowParts::build(partsNeighbours());
        QVERIFY(!second);
        QCOMPARE(second.code(), int(KrError::Failed));
    }

    // With the sharing client the preferences hold transfers back while a data call is set up.
    void preferencesSeeTheDataCall()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours(nullptr, true));
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        QVERIFY(parts->setup().transferMore(0));
        // The store's reports reach the meeting's session queued.
        KrStateEngine::instance()->setConnecting(KrStateEngine::Data);
        QTRY_VERIFY(!parts->setup().transferMore(0));
        QVERIFY(parts->session().isConnecting());
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, false, true, false);
        QTRY_VERIFY(parts->setup().transferMore(0));
        QVERIFY(!parts->session().isConnecting());

        // The scene sees the sharing client through its adaptor, which keeps what the client only
        // announces: the meeting lock, whether the local user presents; whether a remote display is
        // shown it asks the client, which forgets it at the presentation's end and the call's.
        KR::KrSharingLink *link = parts->scene().sceneHost().sharingClient();
        QVERIFY(link);
        // The same adaptor answers the sharing client's recorder terminal, which the client drives.
        KR::KrRecorderTerminalLink *terminal = parts->scene().sceneHost().recorderTerminal();
        QVERIFY(terminal && terminal->hasRecorder());
        CorvaViewClient *client = CorvaViewClient::existing();
        // Who holds remote control is the client's answer: the scene's "Stop Remote Support" names it.
        QVERIFY(link->controllerCallGuid().isEmpty());
        client->presentation()->GrantControl(QStringLiteral("{0B5E1C1D-7A47-4F0E-9C55-2F3A4B5C6D7E}"), true);
        QCOMPARE(link->controllerCallGuid(), QStringLiteral("{0B5E1C1D-7A47-4F0E-9C55-2F3A4B5C6D7E}"));
        client->presentation()->GrantControl(QStringLiteral("{0B5E1C1D-7A47-4F0E-9C55-2F3A4B5C6D7E}"), false);
        QVERIFY(link->controllerCallGuid().isEmpty());
        QVERIFY(!link->isSessionLocked() && !link->queryIsPresenting() && link->remoteDisplayUnknown());
        emit client->call()->SignalLockStatus(true);
        emit client->presentation()->SignalMyStatusPresenter(true, true, false);
        QSignalSpy display(link, &KR::KrSharingLink::SignalDisplayChanged);
        client->presentation()->onDisplayChanged(800, 600, 32);
        QVERIFY(link->isSessionLocked() && link->queryIsPresenting() && !link->remoteDisplayUnknown());
        QTRY_COMPARE(display.count(), 1);
        client->presentation()->onEndOfPresentation();
        QVERIFY(link->remoteDisplayUnknown());
        client->presentation()->onDisplayChanged(1024, 768, 32);
        QVERIFY(!link->remoteDisplayUnknown());
        // The call's end as the client goes through it: its rights and display go, then it says so.
        client->presentation()->onDisconnected();
        client->resetCallState();
        emit client->call()->SignalDisconnected();
        QVERIFY(!link->isSessionLocked());
        // The next meeting starts as the first did: no display known, nobody presenting.
        QVERIFY(link->remoteDisplayUnknown() && !link->queryIsPresenting());
        QVERIFY(!link->hasView() || client->view());
    }

    // The data call's start and end reach the meeting once, from the sharing client, and each
    // consumer in its turn: the scene's adaptor and the recorder while the client reports, the
    // data-call controller and the text channel's roles after the report returned.
    // The boxes that come by themselves (a silent or lost meeting, a supporter's request, the
    // remote-support mode a call started, the server out of reach, a notice without a tray) leave
    // the keyboard with the window the user types in: a Return meant for the chat answers none.
    void unaskedNoticesLeaveTheKeyboard()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        m_seam.unactivated.clear();
        parts->callHost().showServerSilent(true);
        parts->callStateHost().offerRejoin(QStringLiteral("135790"));
        parts->rightsHost().showPinWaitBox(QStringLiteral("Waiting for Remote PIN"));
        parts->rightsHost().showAutoRemoteNotice();
        parts->account().ShowOfflinePrompt(QStringLiteral("tq5 could not connect to the server."), true);
        QStringList expected{QStringLiteral("Meeting Not Answering"), QStringLiteral("Rejoin Meeting"), QStringLiteral("TQ5"),
                             QStringLiteral("Automatic Remote Support Mode"), QString()};
        if (KrSystemTray *tray = parts->tray()) {
            if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages()) {
                tray->showMessage(QSystemTrayIcon::Information, 5, QStringLiteral("Connected"), QStringLiteral("text"));
                expected << QStringLiteral("Connected");
            }
        }
        QCOMPARE(m_seam.unactivated, expected);
    }

    // The offer to rejoin a lost meeting goes when the meeting's data call connects again, not
    // when a voice call does: a voice call alone is no way back into the meeting.
    void rejoinOfferGoesOnlyWithTheMeeting()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        parts->callStateHost().offerRejoin(QStringLiteral("135790"));
        QPointer<QMessageBox> offer = parts->window().findChild<QMessageBox *>(QStringLiteral("rejoinBox"));
        QVERIFY(offer);
        KrStateEngine::instance()->setConnected(KrStateEngine::Voice, true, true, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(offer);
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, true, true, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!offer);
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, false, true, false);
        KrStateEngine::instance()->setConnected(KrStateEngine::Voice, false, true, false);
    }

    void dataCallLifeReachesEveryConsumerInTurn()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours(nullptr, true));
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        CorvaViewClient *client = CorvaViewClient::existing();
        MeetingSession &session = parts->session();
        DialogRecord *recorder = parts->sessions().recorder();
        KR::KrSharingLink *link = parts->scene().sceneHost().sharingClient();
        QVERIFY(client && recorder && link);
        const QString call = QStringLiteral("{CA110000-0000-0000-0000-0000000000CC}");
        const QString other = QStringLiteral("{CA110000-0000-0000-0000-0000000000DD}");
        CActiveSession recording;
        recording.rec = true;
        session.setActiveSession(recording);
        QSignalSpy started(&session, &MeetingSession::callStarted);
        QSignalSpy ended(&session, &MeetingSession::callEnded);

        // The sharing client announces the start and the end once it has handled the library's
        // report (CorvaViewEventBridge): every consumer takes them directly.
        emit client->call()->SignalConnected(call, false);
        QCOMPARE(started.size(), 1);
        QVERIFY(recorder->isPlayRequested());
        QCOMPARE(parts->dataCalls().myCallGuid(), call);

        emit client->call()->SignalLockStatus(true);
        session.setGrantedPresenterCallGuid(call);
        session.setLocalPresenter(true);
        session.roles().setConfirmedModerator(other, true);
        emit client->call()->SignalDisconnected();
        QCOMPARE(ended.size(), 1);
        QVERIFY(!link->isSessionLocked() && !session.isLocalPresenter() && session.grantedPresenterCallGuid().isEmpty());
        QVERIFY(!recorder->isPlayRequested());
        QVERIFY(parts->dataCalls().myCallGuid().isEmpty());
        QVERIFY(!session.roles().isConfirmedModerator(other));
    }

    // What the library reports back to back (the call's start, a participant entering, its
    // version, its first chat line) reaches the meeting in that order, whichever part takes each
    // (the data-call controller, the chat-command controller, the conversations): the line and
    // the version find the participant. The sharing client has handed each to this thread once
    // already, so each is taken while the client announces it, not queued a second time.
    void libraryReportsKeepTheirOrder()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours(nullptr, true));
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        CorvaViewClient *client = CorvaViewClient::existing();
        QVERIFY(client);
        const QString me = QStringLiteral("{CA110000-0000-0000-0000-0000000000EE}");
        const QString eve = QStringLiteral("{CA110000-0000-0000-0000-0000000000FF}");
        emit client->call()->SignalConnected(me, false);
        emit client->SignalParticipantEnter(eve, QStringLiteral("{C1E00000-0000-0000-0000-0000000000FF}"), 1,
                                            QStringLiteral("Eve"));
        emit client->SignalClientCommandReceived(eve, QStringLiteral("v:9.8.7:Plan 9"), false);
        emit client->SignalChatReceived(eve, QStringLiteral("first words"), true);
        MeetingRoster &roster = parts->roster();
        CParticipant *record = nullptr;
        QCOMPARE(parts->dataCalls().myCallGuid(), me);
        QVERIFY(roster.findParticipantByCallGuid(eve, &record) >= 0 && record);
        QCOMPARE(record->infoText1(), QStringLiteral("9.8.7"));
        // A private line is kept in the sender's conversation.
        QVERIFY(record->privateChatHistory().contains(QStringLiteral("first words")));
        emit client->call()->SignalDisconnected();
        QVERIFY(parts->dataCalls().myCallGuid().isEmpty());
    }

    // The state store reports the call from its own thread, in no order with the participants the
    // sharing client announces: whichever comes first, a call's participants and raised hands stay,
    // and the previous call's are gone once the next data call starts.
    void callListsSurviveTheStoresReport_data()
    {
        QTest::addColumn<bool>("reportFirst");
        QTest::newRow("store reports after the entries") << false;
        QTest::newRow("store in call before and between the data calls") << true;
    }
    void callListsSurviveTheStoresReport()
    {
        QFETCH(bool, reportFirst);
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours(nullptr, true));
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        CorvaViewClient *client = CorvaViewClient::existing();
        QVERIFY(client);
        MeetingRoster &roster = parts->roster();
        const auto join = [&](const QString &me, const QString &peer, const QString &name) {
            emit client->call()->SignalConnected(me, false);
            emit client->SignalParticipantEnter(peer, QStringLiteral("{C1E00000-0000-0000-0000-0000000000AA}"), 1, name);
        };
        const auto listed = [&](const QString &callGuid) {
            CParticipant *record = nullptr;
            return roster.findParticipantByCallGuid(callGuid, &record) >= 0 && record ? record : nullptr;
        };
        const QString me = QStringLiteral("{CA110000-0000-0000-0000-0000000000E1}");
        const QString eve = QStringLiteral("{CA110000-0000-0000-0000-0000000000F1}");
        const QString me2 = QStringLiteral("{CA110000-0000-0000-0000-0000000000E2}");
        const QString bob = QStringLiteral("{CA110000-0000-0000-0000-0000000000F2}");
        // A first call, ended by the sharing client alone (a voice call keeps the store's call up).
        if (reportFirst)
            parts->callState().SlotConnectedCall(true);
        join(me, eve, QStringLiteral("Eve"));
        QTRY_COMPARE(parts->dataCalls().myCallGuid(), me);
        QTRY_VERIFY(listed(eve));
        emit client->call()->SignalDisconnected();
        QTRY_VERIFY(parts->dataCalls().myCallGuid().isEmpty());
        // The next data call starts with empty lists and keeps what it announced.
        join(me2, bob, QStringLiteral("Bob"));
        QTRY_COMPARE(parts->dataCalls().myCallGuid(), me2);
        QTRY_VERIFY(listed(bob));
        QVERIFY(!listed(eve));
        QVERIFY(roster.queueHand(listed(bob)) >= 0);
        if (!reportFirst)
            parts->callState().SlotConnectedCall(true);
        QCOMPARE(parts->session().isInCall(), true);
        QVERIFY(listed(bob));
        QCOMPARE(roster.raisedHands(), QList<CParticipant *>{listed(bob)});
        // The call's end still empties them.
        parts->callState().SlotConnectedCall(false);
        QVERIFY(!listed(bob));
        QVERIFY(roster.raisedHands().isEmpty());
        emit client->call()->SignalDisconnected();
        QTRY_VERIFY(parts->dataCalls().myCallGuid().isEmpty());
    }

    // Qt's warnings reach the log framed while "custom_debug_to_log" was on at start, and no
    // password, one-time password or location key of a start argument or a message reaches it.
    void qtMessagesAndSecretsInTheLog_data()
    {
        QTest::addColumn<bool>("debugToLog");
        QTest::newRow("debug to log") << true;
        QTest::newRow("not to log") << false;
    }
    void qtMessagesAndSecretsInTheLog()
    {
        QFETCH(bool, debugToLog);
        Kr::setSetting(QStringLiteral("custom_debug_to_log"), debugToLog);
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        LogWindow::setLogLevel(99);
        parts->initialize(QStringLiteral("corvaview:4711;Hunter2pw|m"), {}, false);
        qWarning("request failed: user=a&otp=731904&locationkey=LK4242&password=Pw0rd9");
        qDebug("a debug line");
        QCoreApplication::processEvents();
        const QString log = LogWindow::existing()->messages();
        const QString rule(78, QLatin1Char('#'));
        const QRegularExpression framed(rule + QStringLiteral("\r\n\\d\\d:\\d\\d:\\d\\d ### Qt 1: +\\d+ request failed[^\r\n]* ###\r\n\\d\\d:\\d\\d:\\d\\d ") + rule);
        QCOMPARE(framed.match(log).hasMatch(), debugToLog);
        QCOMPARE(log.contains(QStringLiteral("request failed: user=a")), debugToLog);
        QVERIFY(!log.contains(QStringLiteral("a debug line")));
        QVERIFY(log.contains(QStringLiteral("corvaview:4711")));
        for (const char *secret : {"Hunter2pw", "731904", "LK4242", "Pw0rd9"})
            QVERIFY2(!log.contains(QLatin1String(secret)), secret);
        Kr::removeSetting(QStringLiteral("custom_debug_to_log"));
    }

    // The login window's requests reach the hub: the preferences open as the window's child (they
    // go with it), and a validated sign-in names the version in the window's title.
    void loginWindowReachesTheHub()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->window().setWindowTitle(QString());
        parts->login().SlotPref();
        QVERIFY(parts->setup().isVisible());
        QCOMPARE(parts->setup().parentWidget(), static_cast<QWidget *>(&parts->window()));
        CAccountInfo account;
        account.validated = true;
        account.username = QStringLiteral("ann@example.org");
        parts->login().SlotXpsValidateAccount(200, 0, account, QStringLiteral("gui"));
        QCOMPARE(parts->window().windowTitle(), QStringLiteral("TQ %1").arg(ClientVersion()));
    }

    // Signing in closes the login window and keeps the window; logging out shows the login window
    // again and leaves no password behind, in the settings or in the secret service.
    void signInAndLogout()
    {
        MemorySecrets secrets;
        Kr::setSecretStore(&secrets);
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        tq4 &window = parts->window();
        window.show();
        parts->login().show();
        CAccountInfo account;
        account.validated = true;
        account.username = QStringLiteral("ann@example.org");
        parts->account().SlotXpsAccountInfo(account);
        parts->scene().sceneHost().closeLogin();
        // What the login window's closing reports (the window's start wires it).
        parts->scene().loginWindowClosed();
        QVERIFY(!parts->login().isVisible());
        QVERIFY(window.isVisible());

        Pref::set(QStringLiteral("pref_acctPassword"), QStringLiteral("Logout-Pw-77"), true);
        QCOMPARE(secrets.secrets.size(), 1);
        QCOMPARE(Kr::settingString(QStringLiteral("pref_acctPassword")), Kr::secretMarker());
        parts->account().SlotActionLogout();
        QVERIFY(secrets.secrets.isEmpty());
        QVERIFY(Kr::settingString(QStringLiteral("pref_acctPassword")).isEmpty());
        QVERIFY(!parts->account().isValidated());
        QVERIFY(parts->login().isVisible());
        parts.reset();
        Kr::setSecretStore(nullptr);
    }

    // The welcome window follows a validated account record when its "Show At Start" box is
    // ticked, once a run, and never on an "hvk" installation.
    void welcomeWindowAfterSigningIn_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("openedBefore");
        QTest::addColumn<bool>("shown");
        QTest::addRow("ticked") << QStringLiteral("tq") << true << false << true;
        QTest::addRow("unticked") << QStringLiteral("tq") << false << false << false;
        QTest::addRow("hvk") << QStringLiteral("hvk") << true << false << false;
        QTest::addRow("opened from the Help menu before") << QStringLiteral("tq") << true << true << false;
    }
    void welcomeWindowAfterSigningIn()
    {
        QFETCH(QString, skin);
        QFETCH(bool, ticked);
        QFETCH(bool, openedBefore);
        QFETCH(bool, shown);
        // Nobody signed in before: the installation's skin is the current one.
        Kr::removeSetting(QStringLiteral("pref_acctUsername"));
        Kr::setSetting(QStringLiteral("file__skin"), skin);
        Kr::setSetting(QStringLiteral("pref_splashShowAtStart"), ticked);
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        tq4 &window = parts->window();
        if (openedBefore) {
            window.SlotActionSplashScreen();
            QVERIFY(window.closeSplashScreen());
        }
        CAccountInfo account;
        account.validated = true;
        account.username = QStringLiteral("ann@example.org");
        parts->account().SlotXpsAccountInfo(account);
        KrSplashScreen *welcome = window.findChild<KrSplashScreen *>();
        QCOMPARE(welcome && welcome->isVisible(), shown);
        parts.reset();
        Kr::removeSetting(QStringLiteral("file__skin"));
        Kr::removeSetting(QStringLiteral("pref_splashShowAtStart"));
    }

    // A presence event from the service reporting the account's login at another location asks
    // whether to move the login here; No (the seam's answer) takes the client offline.
    // Ending the meeting takes one road whichever entry the host takes: the scene's Leave button and
    // the window's Leave Meeting action show the one question, and "Leave and End Meeting" sends the
    // service the same closeSession request as a yes to the question of "Disconnect Everyone".
    void endingTheMeetingTakesOneRoad()
    {
        QTemporaryDir certificates;
        QVERIFY(TestCertificates::make(certificates.path()));
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), certificates.filePath(QStringLiteral("ca.pem")));
        WebServiceSim service;
        QVERIFY(service.start(QJsonArray(), certificates.filePath(QStringLiteral("server.pem")),
                              certificates.filePath(QStringLiteral("server.key"))));
        // The configured server, so that the start's deferred network set-up keeps it.
        const QString server = QStringLiteral("https://localhost:%1").arg(service.port());
        KrTest::keepServersLocal(*Kr::settingsStore(), server);
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY(built.ok());
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        Xps::instance()->setWebServerUrl(QUrl(server));
        // Clicks the named button of a box of its own buttons, answers Yes to a yes-or-no question;
        // keeps the questions (the start's network check may report beside them).
        struct Answers : SilentSeam
        {
            QString click;
            int exec(QMessageBox *box) override
            {
                if (box->icon() == QMessageBox::Question)
                    asked << box->text();
                for (QAbstractButton *button : box->buttons())
                    if (box->standardButton(button) == QMessageBox::NoButton && button->text() == click)
                        button->click();
                return QMessageBox::Yes;
            }
        } answers;
        answers.click = QStringLiteral("Leave and End Meeting");
        Kr::setDialogSeam(&answers);
        const auto closeRequests = [&service] {
            QList<QJsonObject> asked;
            for (const QJsonObject &r : service.requests())
                if (r.value(QStringLiteral("query")).toObject().value(QStringLiteral("command")).toString()
                    == QLatin1String("closeSession"))
                    asked << r.value(QStringLiteral("query")).toObject();
            return asked;
        };
        parts->session().setLocalHost(true);
        KR::KrSessionOptions *options = parts->scene().sessionOptions();
        QVERIFY(options);
        QSignalSpy hangUps(&parts->dial(), &DialController::SignalCVHangUp);
        const QString endToo = QStringLiteral("Would you like to end the meeting as well (this will disconnect everyone)?");
        options->leaveSessionPromptForEnd();
        QCOMPARE(answers.asked, QStringList{endToo});
        QTRY_COMPARE_WITH_TIMEOUT(closeRequests().size(), 1, 10000);
        parts->window().form().actionLeave_Meeting->trigger();
        QCOMPARE(answers.asked, (QStringList{endToo, endToo}));
        QTRY_COMPARE_WITH_TIMEOUT(closeRequests().size(), 2, 10000);
        // The tray's and the Disconnect button's "Disconnect Everyone".
        parts->window().SlotActionDisconnectAll(true);
        QCOMPARE(answers.asked, (QStringList{endToo, endToo, QStringLiteral("End meeting and disconnect everyone from room?")}));
        QTRY_COMPARE_WITH_TIMEOUT(closeRequests().size(), 3, 10000);
        // The same request but for the count every request of the client carries.
        QList<QJsonObject> requests = closeRequests();
        for (QJsonObject &r : requests)
            QVERIFY(!r.take(QStringLiteral("cmdseq")).toString().isEmpty());
        QCOMPARE(requests.at(1), requests.at(0));
        QCOMPARE(requests.at(2), requests.at(0));
        QCOMPARE(hangUps.count(), 3);
        Kr::setDialogSeam(&m_seam);
        parts.reset();
        KrTest::keepServersLocal(*Kr::settingsStore());
        Kr::removeSetting(QStringLiteral("custom_sslCaFile"));
    }

    // The whiteboard's request for a picture's storage slot reaches the web service as "s3" with
    // the picture's name, type, size and asset id; the service's answer comes back to the relay
    // with the request's context.
    void pictureStorageSlotIsAskedOfTheService()
    {
        QTemporaryDir certificates;
        QVERIFY(TestCertificates::make(certificates.path()));
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), certificates.filePath(QStringLiteral("ca.pem")));
        const QString answer = QStringLiteral("<corvaview><url_upload>https://store.example.test/up?k=1</url_upload>"
                                              "<url_image>https://store.example.test/asset/a1</url_image>"
                                              "<expire>2030-01-01</expire></corvaview>");
        WebServiceSim service;
        QVERIFY(service.start(
            QJsonArray{QJsonObject{{QStringLiteral("match"),
                                    QJsonObject{{QStringLiteral("query"), QJsonObject{{QStringLiteral("command"), QStringLiteral("s3")}}}}},
                                   {QStringLiteral("reply"), QJsonObject{{QStringLiteral("body"), answer}}}}},
            certificates.filePath(QStringLiteral("server.pem")), certificates.filePath(QStringLiteral("server.key"))));
        // With the sharing client: the relay's wiring comes with the meeting's.
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours(nullptr, true));
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        Xps::instance()->setWebServerUrl(QUrl(QStringLiteral("https://localhost:%1").arg(service.port())));
        QSignalSpy answers(Xps::instance(), &Xps::SignalXpsS3);
        const QVariantMap context{{QStringLiteral("slide"), 3}};
        parts->whiteboardRelay().SlotWhiteboardUploadImageS3(QStringLiteral("pic 1.png"), QStringLiteral("image/png"), 1234,
                                                             context, QStringLiteral("{a5e7-1}"));
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 10000);
        QCOMPARE(answers.first().at(0).toBool(), true);
        QCOMPARE(answers.first().at(1).toString(), QStringLiteral("https://store.example.test/up?k=1"));
        QCOMPARE(answers.first().at(2).toString(), QStringLiteral("https://store.example.test/asset/a1"));
        QCOMPARE(answers.first().at(3).toString(), QStringLiteral("2030-01-01"));
        QCOMPARE(answers.first().at(4).toMap(), context);
        QList<QJsonObject> asked;
        for (const QJsonObject &r : service.requests())
            if (r.value(QStringLiteral("query")).toObject().value(QStringLiteral("command")).toString() == QLatin1String("s3"))
                asked << r;
        QCOMPARE(asked.size(), 1);
        const QJsonObject query = asked.first().value(QStringLiteral("query")).toObject();
        QCOMPARE(query.value(QStringLiteral("filename")).toString(), QStringLiteral("pic 1.png"));
        QCOMPARE(query.value(QStringLiteral("mimetype")).toString(), QStringLiteral("image/png"));
        QCOMPARE(query.value(QStringLiteral("size")).toString(), QStringLiteral("1234"));
        QCOMPARE(query.value(QStringLiteral("guid")).toString(), QStringLiteral("{a5e7-1}"));
        parts.reset();
        Kr::removeSetting(QStringLiteral("custom_sslCaFile"));
    }

    // A picture stored by the whiteboard's upload is checked with the web service ("wbImageCheck"
    // with the upload's id); the service's answer reaches the upload with the upload's record,
    // which then tells the participants where to fetch the picture.
    void storedPictureIsCheckedWithTheService()
    {
        QTemporaryDir certificates;
        QVERIFY(TestCertificates::make(certificates.path()));
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), certificates.filePath(QStringLiteral("ca.pem")));
        WebServiceSim service;
        QVERIFY(service.start(
            QJsonArray{QJsonObject{{QStringLiteral("match"),
                                    QJsonObject{{QStringLiteral("query"),
                                                 QJsonObject{{QStringLiteral("command"), QStringLiteral("wbImageCheck")}}}}},
                                   {QStringLiteral("reply"),
                                    QJsonObject{{QStringLiteral("body"), QStringLiteral("<corvaview><status>ok</status></corvaview>")}}}}},
            certificates.filePath(QStringLiteral("server.pem")), certificates.filePath(QStringLiteral("server.key"))));
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours(nullptr, true));
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        Xps::instance()->setWebServerUrl(QUrl(QStringLiteral("https://localhost:%1").arg(service.port())));
        KR::WbImageUpload *upload = parts->whiteboardImageUpload();
        KR::WhiteBoardWindow *board = parts->whiteboardWindow();
        QVERIFY(upload && board && board->currentDocument());
        QSignalSpy answers(Xps::instance(), &Xps::SignalXpsImageCheck);
        QSignalSpy logged(upload, &KR::WbImageUpload::SignalLogMessage);
        const QString id = QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
        const QString iurl = QStringLiteral("https://127.0.0.1:1/asset/") + id;
        const QVariantMap record{{QStringLiteral("workbookId"), QVariant(board->currentDocument()->workbookId())},
                                 {QStringLiteral("sceneId"), QVariant(board->currentDocument()->sceneId())},
                                 {QStringLiteral("itemId"), QVariant(7)},
                                 {QStringLiteral("iurl"), QVariant(iurl)},
                                 {QStringLiteral("iex"), QVariant(QStringLiteral("2030-01-01 00:00:00"))},
                                 {QStringLiteral("itry"), QVariant(0)},
                                 {QStringLiteral("url"), QVariant(QStringLiteral("https://127.0.0.1:1/upload/") + id)}};
        emit upload->SignalwbImageCheck(id, record);
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 10000);
        QCOMPARE(answers.first().at(0).toBool(), true);
        QCOMPARE(answers.first().at(1).toMap(), record);
        QList<QJsonObject> asked;
        for (const QJsonObject &r : service.requests())
            if (r.value(QStringLiteral("query")).toObject().value(QStringLiteral("command")).toString() == QLatin1String("wbImageCheck"))
                asked << r;
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().value(QStringLiteral("query")).toObject().value(QStringLiteral("guid")).toString(), id);
        QTRY_VERIFY([&] {
            for (const QList<QVariant> &line : qAsConst(logged))
                if (line.value(0).toString() == QStringLiteral("Image upload verified to ") + iurl)
                    return true;
            return false;
        }());
        parts.reset();
        Kr::removeSetting(QStringLiteral("custom_sslCaFile"));
    }

    void loginElsewhereTakesTheClientOffline()
    {
        QTemporaryDir certificates;
        QVERIFY(TestCertificates::make(certificates.path()));
        Kr::setSetting(QStringLiteral("custom_sslCaFile"), certificates.filePath(QStringLiteral("ca.pem")));
        const auto reply = [](const QString &command, const QString &body) {
            return QJsonObject{{QStringLiteral("match"),
                                QJsonObject{{QStringLiteral("query"), QJsonObject{{QStringLiteral("command"), command}}}}},
                               {QStringLiteral("reply"), QJsonObject{{QStringLiteral("body"), body}}}};
        };
        WebServiceSim service;
        QVERIFY(service.start(
            QJsonArray{reply(QStringLiteral("presence.login"),
                             QStringLiteral("<rsp><r><seq>1</seq><newLoginLocation><tq4>other-key</tq4>"
                                            "<loc>Airport Lounge</loc></newLoginLocation></r></rsp>"))},
            certificates.filePath(QStringLiteral("server.pem")), certificates.filePath(QStringLiteral("server.key"))));
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours());
        QVERIFY2(built.ok(), qPrintable(built.errorText()));
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        Presence::setLogin(QStringLiteral("https://localhost:%1/").arg(service.port()), QStringLiteral("ann@example.org"),
                           QStringLiteral("Elsewhere-Pw-5"), QStringLiteral("LOC-mine"), QStringLiteral("CorvaView/5"));
        m_seam.asked.clear();
        QSignalSpy login(&parts->window(), &tq4::SignalPresenceLogin);
        QSignalSpy cleared(&parts->window(), &tq4::SignalPresenceClearLogin);
        emit parts->window().SignalPresenceLogin(QStringLiteral("Lab"));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_seam.asked.contains(QStringLiteral("You are already logged in at:\n'Airport Lounge'\nLog in from this location instead?")),
            10000);
        // No: the window tells its presence client to forget the account.
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(login.size(), 1);
        parts.reset();
        Kr::removeSetting(QStringLiteral("custom_sslCaFile"));
    }

private:
    SilentSeam m_seam;
};

QTEST_MAIN(TestMainWindowParts)
#include "tst_mainwindowparts.moc"
