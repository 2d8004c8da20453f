#include <QtTest/QtTest>

#include "partsneighbours.h"
#include "tests/support/localservers.h"
#include "app/core/kr.h"
#include "app/core/krdialogseam.h"
#include "app/startup/krstateengine.h"
#include "mainwindow/hosts/meetingcallwindowhost.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/controllers/callstatecontroller.h"
#include "mainwindow/controllers/datacallcontroller.h"
#include "mainwindow/controllers/dialcontroller.h"
#include "mainwindow/scene/mainscene.h"
#include "mainwindow/tq4.h"
#include "mainwindow/tq4class.h"
#include "meeting/meetingsession.h"
#include "panels/participants/participantlistdockwidget.h"
#include "preferences/setup.h"
#include "qmlui/data/krrecordedvideolist.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/scene/krdeclarativeview.h"
#include "qmlui/scene/krwindowmanager.h"
#include "qmlui/web/krsplashscreen.h"
#include "service/caccountinfo.h"
#include "service/cactivesession.h"
#include "service/cplannedsession.h"
#include "service/crecordedsession.h"
#include "sessions/sessionlistdockwidget.h"
#include "sharingclient/corvaviewcall.h"
#include "sharingclient/corvaviewclient.h"
#include "telephony/tqphone.h"
#include "../telephony/fakevoip.h"
#include "whiteboard/window/dialogs/sharingmenu.h"
#include "whiteboard/window/whiteboardwindow.h"
#include "whiteboard/window/whiteboardwindowform.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMessageBox>

namespace {
// Answers every question with the button the test sets, and keeps the texts asked.
class AnsweringSeam : public KrDialogSeam
{
public:
    QStringList asked;
    int answer = QMessageBox::Yes;
    int exec(QMessageBox *box) override
    {
        asked << box->text();
        return answer;
    }
    void show(QMessageBox *box) override { asked << box->text(); }
    int execDialog(QDialog *) override { return QDialog::Rejected; }
};

// QObject's question whether a signal has a receiver, asked from outside.
struct SignalReceivers : QObject
{
    using QObject::isSignalConnected;
};

bool hasReceiver(const QObject *object, const QMetaMethod &signal)
{
    bool (QObject::*connected)(const QMetaMethod &) const = &SignalReceivers::isSignalConnected;
    return (object->*connected)(signal);
}

// Signals of the hub that reach nobody on purpose, "Class::signal" with the reason.
const QMap<QString, QString> &receiverless()
{
    static const QMap<QString, QString> list{
        {QStringLiteral("MainScene::loadFailed"),
         QStringLiteral("a scene that fails to load reports \"Error loading QML\"; nothing else changes")},
        {QStringLiteral("MainScene::onlineModeRequested"),
         QStringLiteral("closing the login window emits it; no part names a receiver")},
        // The chat panel alone reads the chat rules, and it writes them too (setChatRules, from
        // the data call's rights): it rebuilds its recipients and its input's state there.
        {QStringLiteral("MeetingRoster::chatRulesChanged"),
         QStringLiteral("ChatDockWidget::setChatRules writes the rules and applies them to the chat panel")},
        // The session is the state its setters' callers announce: each reader asks it when it
        // acts, and the moment itself goes out from the part that made the change.
        {QStringLiteral("MeetingSession::grantedPresenterCallGuidChanged"),
         QStringLiteral("asked when a remote-control request goes out; KrSharingLink::SignalPresentationGranted tells the grant")},
        {QStringLiteral("MeetingSession::localCallGuidChanged"),
         QStringLiteral("set as the data call starts, which callStarted tells; readers ask localCallGuid")},
        {QStringLiteral("MeetingSession::localPresenterChanged"),
         QStringLiteral("KrSharingLink::SignalPresentationGranted follows the change; readers ask isLocalPresenter")},
        {QStringLiteral("MeetingSession::micMutedChanged"),
         QStringLiteral("ModerationController::SignalLocalMuted follows the change; readers ask isMicMuted")},
        // The whiteboard relay answers the whiteboard right itself (call state, the presenter's
        // answer, the presenter's name and the kept slide): a second sender would tell the
        // whiteboard window everything twice.
        {QStringLiteral("RightsController::SignalWhiteboardCallState"),
         QStringLiteral("WhiteboardRelay::SlotWhiteboardRightChanged sends the call state")},
        {QStringLiteral("RightsController::SignalWhiteboardRequestPresenterResponse"),
         QStringLiteral("WhiteboardRelay::SlotWhiteboardRightChanged answers the own request")},
        {QStringLiteral("RightsController::SignalWhiteboardSharing"),
         QStringLiteral("the relay and the scene's whiteboard link keep the presenter and the kept slide")},
    };
    return list;
}
} // namespace

// The window assembled as the program assembles it: what a controller asks of its host reaches
// the part that carries it out, and no signal of the hub's own parts talks to nobody.
class TestHubSignals : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Kr::initSettings();
        KrTest::keepServersLocal(*Kr::settingsStore());
        Kr::setDialogSeam(&m_seam);
    }

    void cleanupTestCase()
    {
        Kr::setDialogSeam(nullptr);
        KrStateEngine::destroyInstance();
        Kr::closeSettings();
    }

    void init() { m_seam.asked.clear(); }

    // "host" dials the first planned meeting: at once when the list is there, or when it arrives.
    void hostDialsTheFirstPlannedMeeting_data()
    {
        QTest::addColumn<bool>("listFirst");
        QTest::newRow("list already there") << true;
        QTest::newRow("list arrives later") << false;
    }
    void hostDialsTheFirstPlannedMeeting()
    {
        QFETCH(bool, listFirst);
        std::unique_ptr<MainWindowParts> parts = assemble();
        QVERIFY(parts);
        auto *planned = qobject_cast<SessionListDockWidget *>(parts->window().form().dockSessions);
        QVERIFY(planned);
        CPlannedSession own(QStringLiteral("Own room"), true, true);
        own.p = QStringLiteral("24681357");
        const auto listArrives = [&] { planned->SlotXpsGetSessions(true, CPlannedSessionVector{own}); };
        parts->callHost().setAccountInfoLoaded(true);
        // Data only: no voice engine runs here.
        parts->setup().setPhoneEnabled(false, false);
        QSignalSpy joins(&parts->dial(), &DialController::SignalCVCallNow);
        if (listFirst)
            listArrives();
        parts->dial().Dial(QStringLiteral("host"), false, true, false);
        if (!listFirst) {
            QCOMPARE(joins.count(), 0);
            listArrives();
        }
        QTRY_COMPARE(joins.count(), 1);
        QCOMPARE(joins.at(0).at(0).toString(), own.p);
        parts->setup().setPhoneEnabled(true, false);
    }

    // Leaving during a recording the user started asks whether to stop it; Yes stops it through
    // the scene's recording facade, No leaves it running.
    void leavingDuringOwnRecordingAsksToStopIt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }
    void leavingDuringOwnRecordingAsksToStopIt()
    {
        QFETCH(int, answer);
        std::unique_ptr<MainWindowParts> parts = assemble();
        QVERIFY(parts);
        KR::KrRecordedVideoList *videos = parts->scene().recordedVideos();
        QVERIFY(videos && parts->scene().recordingOptions());
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, true, true, false);
        QTRY_VERIFY(parts->session().isInCall());
        videos->SlotStartRecording(true, CRecordedSession());
        m_seam.answer = answer;
        parts->dial().SlotActionDisconnect();
        m_seam.answer = QMessageBox::Yes;
        QVERIFY2(m_seam.asked.contains(QStringLiteral("Do you want to stop the recording?")),
                 qPrintable(m_seam.asked.join(QLatin1Char('|'))));
        QCOMPARE(videos->stopAlreadyRequested(), answer == QMessageBox::Yes);
        KrStateEngine::instance()->setConnected(KrStateEngine::Data, false, true, false);
        QTRY_VERIFY(!parts->session().isInCall());
    }

    // A refused sign-in takes the scene offline (Join and the rooms off); a validated one back.
    void signInStateReachesTheScene()
    {
        std::unique_ptr<MainWindowParts> parts = assemble();
        QVERIFY(parts);
        KR::KrSessionOptions *options = parts->scene().sessionOptions();
        QVERIFY(options && !options->isOfflineMode());
        QSignalSpy changed(options, &KR::KrSessionOptions::offlineModeChanged);
        parts->setup().SlotXpsValidateAccount(1, 403, CAccountInfo(), QStringLiteral("startup"));
        QVERIFY(options->isOfflineMode());
        QVERIFY(parts->window().form().actionGo_Online->isVisible() || !parts->window().isVisible());
        CAccountInfo account;
        account.validated = true;
        parts->setup().SlotXpsValidateAccount(1, 200, account, QStringLiteral("startup"));
        QVERIFY(!options->isOfflineMode());
        QCOMPARE(changed.count(), 2);
    }

    // An undocked panel leaves the main window when it is minimized, and stays on screen.
    void undockedPanelStaysWhenMinimized()
    {
        std::unique_ptr<MainWindowParts> parts = assemble();
        QVERIFY(parts);
        KrWindowManager *manager = parts->scene().windowManager();
        QVERIFY(manager);
        tq4 &window = parts->window();
        window.show();
        QTRY_VERIFY(window.isVisible());
        manager->undockParticipantPanel();
        KrDeclarativeView *panel = manager->panelWindow(KrWindowManager::ParticipantPanel);
        QVERIFY(panel && panel->isVisible());
        window.showMinimized();
        QTRY_VERIFY(window.windowState() & Qt::WindowMinimized);
        QCOMPARE(panel->parentWidget(), nullptr);
        QVERIFY(panel->isVisible());
    }

    // The data call's events reach the window's parts: the encryption key, the phone's mute on
    // joining, the survey page once the meeting is over.
    void dataCallEventsReachTheWindow()
    {
        std::unique_ptr<MainWindowParts> parts = assemble();
        QVERIFY(parts);
        CorvaViewClient *client = CorvaViewClient::existing();
        QVERIFY(client);
        QLabel *key = parts->window().form().lblEncryption;
        QVERIFY(key && key->isHidden());
        parts->dataCalls().setSurveyUrl(QStringLiteral("http://127.0.0.1:9/survey?w=320&h=240"));
        const QString call = QStringLiteral("{CA110000-0000-0000-0000-0000000000EE}");
        emit client->call()->SignalConnected(call, true);
        QTRY_COMPARE(parts->dataCalls().myCallGuid(), call);
        QVERIFY(!key->isHidden());
        QCOMPARE(key->toolTip(), QStringLiteral("Encrypted Chat and Presentation"));
        emit client->call()->SignalDisconnected();
        QTRY_VERIFY(parts->dataCalls().myCallGuid().isEmpty());
        QVERIFY(key->isHidden());
        KrSplashScreen *survey = parts->window().splashScreen();
        QVERIFY(survey && survey->isVisible());
        QCOMPARE(survey->size(), QSize(320, 240));
    }

    // Joining mutes the microphone where the meeting asks for it (a meeting without voice) and
    // not for its host.
    void joiningMutesAsTheMeetingAsks_data()
    {
        QTest::addColumn<bool>("host");
        QTest::addColumn<bool>("voice");
        QTest::addColumn<bool>("muted");
        QTest::newRow("guest, no voice") << false << false << true;
        QTest::newRow("host with voice") << true << true << false;
    }
    void joiningMutesAsTheMeetingAsks()
    {
        QFETCH(bool, host);
        QFETCH(bool, voice);
        QFETCH(bool, muted);
        tqphone::setEngineFactory([] { return new FakeEngine; });
        QVERIFY(tqphone::instance());
        std::unique_ptr<MainWindowParts> parts = assemble();
        QVERIFY(parts);
        parts->session().setMicMuted(!muted);
        parts->dataCalls().SlotCVActiveSession(host ? AccountHost : AccountGuest, host, false, false, voice, true, true, true, true, ESpeed(0));
        QCOMPARE(parts->session().isMicMuted(), muted);
        parts.reset();
        tqphone::setEngineFactory(nullptr);
    }

    // The voice engine's new device lists reach the preferences' device boxes.
    void deviceListsFollowTheEngine()
    {
        FakeEngine *engine = nullptr;
        tqphone::setEngineFactory([&engine] { return engine = new FakeEngine; });
        QVERIFY(tqphone::instance());
        std::unique_ptr<MainWindowParts> parts = assemble();
        QVERIFY(parts);
        QTRY_VERIFY(engine);
        auto *mics = parts->setup().findChild<QComboBox *>(QStringLiteral("cmbMic"));
        QVERIFY(mics);
        voip::DeviceEntry mic;
        mic.name = QStringLiteral("USB Mic");
        mic.kind = 1;
        engine->setScanResult({mic});
        engine->rescanDevices(true);
        QVERIFY(mics->findText(mic.name) < 0);
        emit engine->SignalVoipDeviceListsChanged();
        QTRY_VERIFY(mics->findText(mic.name) >= 0);
        parts.reset();
        tqphone::setEngineFactory(nullptr);
    }

    // After the data connection changes state the whiteboard's sharing menu lists only who is in
    // the meeting.
    void sharingMenuFollowsTheMeeting()
    {
        std::unique_ptr<MainWindowParts> parts = assemble();
        QVERIFY(parts);
        KR::WhiteBoardWindow *board = parts->whiteboardWindow();
        QVERIFY(board && board->sharingMenu());
        ParticipantListDockWidget *dock = parts->window().form().dockParticipants;
        parts->roster().participantEnter(QStringLiteral("{CA110000-0000-0000-0000-000000000001}"),
                                         QStringLiteral("{C1100000-0000-0000-0000-000000000001}"), 1, QStringLiteral("Ann"));
        QListWidget *list = board->sharingMenu()->list();
        QTRY_COMPARE(list->count(), 1);
        dock->SlotConnectedCall(true);
        QCOMPARE(list->count(), 0);
        parts->roster().participantEnter(QStringLiteral("{CA110000-0000-0000-0000-000000000002}"),
                                         QStringLiteral("{C1100000-0000-0000-0000-000000000002}"), 1, QStringLiteral("Bo"));
        QTRY_COMPARE(list->count(), 1);
        QVERIFY(list->item(0)->text().contains(QStringLiteral("Bo")));
    }

    // The whiteboard window's current slide and workbook reach the scene's window manager, and
    // its "Open from Cloud" switch reaches what reads commands.
    void whiteboardReachesTheScene()
    {
        std::unique_ptr<MainWindowParts> parts = assemble();
        QVERIFY(parts);
        KR::WhiteBoardWindow *board = parts->whiteboardWindow();
        KrWindowManager *manager = parts->scene().windowManager();
        QVERIFY(board && manager);
        QSignalSpy slide(manager, &KrWindowManager::currentHostWhiteBoardSlideChanged);
        QSignalSpy workbook(manager, &KrWindowManager::currentWbWorkbookChanged);
        emit board->SignalCurrentHostSlideChanged();
        emit board->SignalCurrentWorkbookChanged();
        QTRY_COMPARE(slide.count(), 1);
        QTRY_COMPARE(workbook.count(), 1);

        QVERIFY(!board->useCloudImageStorage());
        board->form()->actionUse_Cloud_Image_Storage->setChecked(true);
        QVERIFY(board->useCloudImageStorage());
    }

    // Every signal of the hub's adaptors, controllers and window parts has a receiver in the
    // assembled window, or is listed with the reason it needs none.
    void everySignalHasAReceiver()
    {
        std::unique_ptr<MainWindowParts> parts = assemble();
        QVERIFY(parts);
        QVERIFY(parts->whiteboardWindow());
        QStringList silent;
        QSet<QString> seen;
        for (QObject *source : parts->signalSources()) {
            const QMetaObject *meta = source->metaObject();
            for (int i = 0; i < meta->methodCount(); ++i) {
                const QMetaMethod method = meta->method(i);
                if (method.methodType() != QMetaMethod::Signal)
                    continue;
                // Qt's own signals (destroyed, objectNameChanged, a widget's) are not ours.
                const QMetaObject *declaring = meta;
                while (declaring->superClass() && i < declaring->methodOffset())
                    declaring = declaring->superClass();
                const QString className = QString::fromLatin1(declaring->className());
                if (className.startsWith(QLatin1Char('Q')))
                    continue;
                const QString name = className + QStringLiteral("::") + QString::fromLatin1(method.name());
                if (seen.contains(name) || receiverless().contains(name))
                    continue;
                seen.insert(name);
                if (!hasReceiver(source, method))
                    silent << name;
            }
        }
        silent.sort();
        QVERIFY2(silent.isEmpty(), qPrintable(QStringLiteral("signals without a receiver:\n  ") +
                                              silent.join(QStringLiteral("\n  "))));
    }

private:
    std::unique_ptr<MainWindowParts> assemble()
    {
        KrResult<std::unique_ptr<MainWindowParts>> built = MainWindowParts::build(partsNeighbours(nullptr, true));
        if (!built.ok())
            return nullptr;
        std::unique_ptr<MainWindowParts> parts = std::move(built).value();
        parts->initialize(QString(), {}, false);
        return parts;
    }

    AnsweringSeam m_seam;
};

QTEST_MAIN(TestHubSignals)
#include "tst_hubsignals.moc"
