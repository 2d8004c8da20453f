// The session, account and recording facades against a fake main window, sharing client, web
// service, recorder and preferences dialog; questions are answered through the dialog seam.

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <memory>

#include "app/core/krsecretstore.h"
#include "app/core/pref.h"
#include "../fakescene.h"
#include "qmlui/data/kraccountinfo.h"
#include "qmlui/data/krrecordedvideolist.h"
#include "qmlui/data/krrecordingoptions.h"
#include "qmlui/data/krsessionlist.h"
#include "qmlui/data/krsessionoptions.h"
#include "qmlui/data/krxpslink.h"
#include "app/core/skin.h"
#include "service/xps.h"

namespace {
// Keeps secrets in a map, so that accountValidation can look at what was stored without a system
// keychain. The test hands out the address of a local object, so the store has to be set back to
// null while that object still lives.
class MemorySecrets : public KrSecretStore
{
public:
    // Public, because the test searches the stored values and does not depend on the name a secret
    // is stored under.
    QMap<QString, QString> secrets;
    bool isAvailable() override { return true; }
    bool write(const QString &name, const QString &secret) override
    {
        secrets[name] = secret;
        return true;
    }
    // The flag tells a missing secret from an empty one: an unknown name gives an empty string
    // with ok false, a stored empty secret gives an empty string with ok true. It is written
    // without a check, so ok must not be null.
    QString read(const QString &name, bool *ok) override
    {
        *ok = secrets.contains(name);
        return secrets.value(name);
    }
    // QMap::remove returns the number of entries it took out, so removing an unknown name reports
    // false.
    bool remove(const QString &name) override { return secrets.remove(name) > 0; }
};

// Lower-case hex without a prefix, as it appears in the expected log entries: 0x444E4148 gives
// "444e4148", so a raised hand is logged as "requestMedia:444e4148:1".
const QString kHand = QString::number(KrSharingLink::MediaHand, 16);
} // namespace

// A test builds its facade on the program's scene, calls it or emits what the scene would
// announce, and compares the fake host's log. Taking the log also empties it, so a take whose
// result is dropped marks the point from which entries count.
class TestSceneFacades : public QObject
{
    Q_OBJECT

private:
    // Owned here and not by the tests, whose facades are locals and therefore gone when the next
    // init replaces the host.
    std::unique_ptr<FakeHost> host;

private slots:
    // Runs once, ahead of the tests. The account tests read and write settings through Kr, which
    // have to be set up by then.
    void initTestCase()
    {
        QCOMPARE(Kr::initSettings(), KR_S_OK);
        QCOMPARE(KrSharingLink::MediaHand, 0x444E4148u); // "HAND" in memory order
    }
    // Runs before each test, so that no log entry, prepared answer or flag carries over. The
    // assignment comes last: the new host is built while the old one still exists.
    void init() { host = std::make_unique<FakeHost>(); }

    // A session facade that a document declares belongs to the scene of the engine that makes it:
    // it registers there and follows that scene's announcements, not the program's.
    void aDeclaredFacadeJoinsTheSceneOfItsEngine()
    {
        // Module name and version have to match the import in the document below, or the component
        // has nothing to create.
        qmlRegisterType<KrSessionOptions>("FacadeTest", 1, 0, "KrSessionOptions");
        // Declared ahead of the engine and the created object, and so destroyed after both; the
        // facade keeps a valid scene to the end.
        KrScene own;
        own.setHost(host.get());
        QQmlEngine engine;
        // Attached before the component creates anything, because the facade finds its scene
        // through the engine that makes it.
        KrScene::attach(&engine, &own);
        QQmlComponent component(&engine);
        component.setData("import FacadeTest 1.0\nKrSessionOptions {}\n", QUrl());
        // The caller owns what create() returns. On a faulty document it is null, the cast then
        // gives null too, and the check below prints the component's errors.
        QScopedPointer<QObject> made(component.create());
        auto *facade = qobject_cast<KrSessionOptions *>(made.data());
        QVERIFY2(facade, qPrintable(component.errorString()));
        QCOMPARE(facade->scene(), &own);
        QCOMPARE(own.sessionOptions(), facade);
        QVERIFY(KrScene::instance()->sessionOptions() != facade);
        QVERIFY(!facade->isMyVoipMuted());
        // The wrong scene speaks first. Once the own scene had announced true, an unwanted
        // reaction to the program's scene could no longer be seen.
        emit KrScene::instance()->SignalLocalMuted(true);
        QVERIFY(!facade->isMyVoipMuted());
        emit own.SignalLocalMuted(true);
        QVERIFY(facade->isMyVoipMuted());
        // The host belongs to the fixture and outlives this scene, so the two are parted before
        // the locals are destroyed.
        own.setHost(nullptr);
    }

    // A row gives the typed code, whether a call is up, the answer to the question and the exact
    // log expected, in order.
    void guestJoin_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("calls");
        // A trailing "rs" after nine digits is cut off: "123456789rs" goes on as 123456789, and
        // the extra autoRemote entry comes before the dialling.
        QTest::newRow("nine digits and rs") << "123456789rs" << false << ""
                                            << QStringList{"autoRemote:123456789", "pending:123456789", "dialNow"};
        // Here "rs" stands inside the code and not at its end, so the text is passed on unchanged
        // and no autoRemote entry appears.
        QTest::newRow("rs early") << "12rs345678" << false << "" << QStringList{"pending:12rs345678", "dialNow"};
        // The running call is hung up before the new code is set and dialled.
        QTest::newRow("in a call, yes") << "555" << true << "Yes"
                                        << QStringList{"ask:Disconnect and dial the selected room?", "hangUp:-1:0",
                                                       "pending:555", "dialNow"};
        // Declining leaves the call alone: no hang-up and no pending code, but the login inputs
        // are enabled again so that the guest can go on.
        QTest::newRow("in a call, no") << "555" << true << "No"
                                       << QStringList{"ask:Disconnect and dial the selected room?",
                                                      "enableLoginInputs"};
    }

    void guestJoin()
    {
        QFETCH(QString, code);
        QFETCH(bool, connected);
        QFETCH(QString, answer);
        QFETCH(QStringList, calls);
        // Built before the call state is set, so it also sees the change to "in a call".
        KrSessionOptions facade(KR::KrScene::instance());
        host->meetingSession.setInCall(connected);
        host->seam.answers = QStringList{answer};
        // Drops whatever the change of the call state logged; the comparison below is exact and
        // would fail on it.
        host->log.take();
        facade.startGuestSession(code, QStringLiteral("Guest"), QStringLiteral("g@example.org"), QStringLiteral("x"));
        QCOMPARE(host->log.take(), calls);
    }

    // The same startSession call takes two paths: without a call it dials at once, in a call it
    // asks first and hangs up before dialling.
    void joinLeaveAndEnd()
    {
        KrSessionOptions facade(KR::KrScene::instance());
        host->log.take();
        facade.startSession(QStringLiteral("111"));
        QCOMPARE(host->log.take(), QStringList{"dial:111:111"});
        host->meetingSession.setInCall(true);
        host->log.take(); // the facade's reaction to the call
        // Has to be ready before startSession, which asks its question and acts on the answer
        // within the call.
        host->seam.answers = QStringList{"Yes"};
        facade.startSession(QStringLiteral("222"));
        // Beyond the question and the hang-up, switching rooms also refreshes the web view, which
        // the first start did not do.
        QCOMPARE(host->log.take(), (QStringList{"ask:Disconnect and dial the selected room?", "hangUp:-1:0",
                                                "dial:222:111", "refreshWebView"}));
        facade.leaveSession();
        facade.endSession();
        // Who may end the meeting, the question and the request are the dial controller's.
        facade.leaveSessionPromptForEnd();
        QCOMPARE(host->log.take(), (QStringList{"disconnect", "disconnectAll:1", "leavePromptForEnd"}));
    }

    // Remote control goes out from the presenter's client itself; anybody else asks the
    // presenter's client for it. Moderator rights change only for the meeting's host.
    void controlAndModeratorRequests_data()
    {
        // The three facade calls and the floater are the same in both rows; the roles alone decide
        // which of them leave an entry.
        QTest::addColumn<bool>("presenter");
        QTest::addColumn<bool>("meetingHost");
        QTest::addColumn<QStringList>("calls");
        // The controller's id is put in upper case, "{ab-cd}" becoming "{AB-CD}", while the
        // moderator's "{c1}" goes out as given. The empty id for the local client is passed on
        // empty, hence nothing after "removeModerator:".
        QTest::newRow("presenting host") << true << true
                                         << QStringList{"grantControl:{AB-CD}:1", "addModerator:{c1}",
                                                        "removeModerator:", "floater:3"};
        // The request for control is addressed to the presenter's id, and both moderator calls end
        // without an entry.
        QTest::newRow("viewer, no host") << false << false
                                         << QStringList{"command:{PRES}:remotecontrol:{AB-CD}", "floater:3"};
    }
    void controlAndModeratorRequests()
    {
        QFETCH(bool, presenter);
        QFETCH(bool, meetingHost);
        QFETCH(QStringList, calls);
        KrSessionOptions facade(KR::KrScene::instance());
        // The floater is a signal and not a call on the host. Writing it to the same log lets one
        // comparison cover its place after the other requests.
        connect(&facade, &KrSessionOptions::showFloaterBox, this,
                [this](int kind) { host->log.add(QStringLiteral("floater:%1").arg(kind)); });
        host->meetingSession.setLocalPresenter(presenter);
        host->meetingSession.setLocalHost(meetingHost);
        // Serves the viewer's row, where the command needs the presenter as its target.
        host->sharing.presenter = QStringLiteral("{PRES}");
        host->log.take();
        facade.makeController(QStringLiteral("{ab-cd}"));
        facade.grantModeratorRights(QStringLiteral("{c1}"));
        facade.removeModeratorRights(QString()); // the local client
        facade.sendFloater(3);
        QCOMPARE(host->log.take(), calls);
        // Set after the facade was built and without any signal, so the getter has to look at the
        // session when it is asked.
        host->sharing.session.ar = true;
        QVERIFY(facade.isAutoRecorded());
    }

    void handRaiseAndLower()
    {
        KrSessionOptions facade(KR::KrScene::instance());
        // Counts changes of the raised state over the whole test; the total is checked at the end.
        QSignalSpy hand(&facade, &KrSessionOptions::raiseHandChanged);
        host->log.take();
        facade.raiseHand();
        QVERIFY(facade.isHandRaised());
        // Order matters here: a hand granted earlier is withdrawn, with a trailing 0, and reported
        // done before the new request goes out with a trailing 1.
        QCOMPARE(host->log.take(), (QStringList{"grantMedia:{LOCAL}:" + kHand + ":0", "command::hand:done",
                                                "requestMedia:" + kHand + ":1"}));
        facade.lowerHand();
        QVERIFY(!facade.isHandRaised());
        // Lowering needs just the request with 0; the grant and the "done" command belong to
        // raising.
        QCOMPARE(host->log.take(), QStringList{"requestMedia:" + kHand + ":0"});
        emit host->scene()->SignalLocalParticipantHandRaised(true);
        QVERIFY(facade.isHandRaised());
        // An accepted hand is shown, never sent: a grant to the own call would raise it again.
        QSignalSpy granted(&facade, &KrSessionOptions::raiseHandGrantedChanged);
        emit host->scene()->SignalLocalParticipantHandGranted(true);
        QCOMPARE(host->log.take(), QStringList{});
        QCOMPARE(granted.count(), 1);
        // Three changes: raised, lowered, and raised again by the scene's announcement. The grant
        // is counted by its own signal and adds none here.
        QCOMPARE(hand.count(), 3);
    }

    void followsTheWhiteboardWindow()
    {
        KrSessionOptions facade(KR::KrScene::instance());
        QSignalSpy sharing(&facade, &KrSessionOptions::wbSharingChanged);
        QSignalSpy paused(&facade, &KrSessionOptions::wbSharingPausedChanged);
        // No signal goes with this, so the getter must read the window's state directly. The
        // signal that follows is passed on as one change.
        host->wb.paused = true;
        QVERIFY(facade.isWbSharingPaused());
        emit host->wb.SignalPresentationPausedChanged();
        QCOMPARE(paused.count(), 1);

        // A presenter change arrives queued; the start of a presentation at once, and shows it.
        emit host->wb.SignalPresenterChanged(true);
        // Straight after the emit the queued change has not arrived yet; QTRY_VERIFY then runs the
        // event loop until it has.
        QVERIFY(!facade.isWbSharing());
        QTRY_VERIFY(facade.isWbSharing());
        QVERIFY(!facade.isWbShowing());
        // Takes effect without the event loop, as the check on the next line shows.
        emit host->wb.SignalWhiteboardPresentationStarted(false);
        QVERIFY(!facade.isWbSharing());
        emit host->wb.SignalWhiteboardPresentationStarted(true);
        QVERIFY(facade.isWbSharing() && facade.isWbShowing());
        // The queued presenter change, the presentation started with false and the one started
        // with true make three.
        QCOMPARE(sharing.count(), 3);

        // The paused flag set above is still true, so the false below can come from nothing but
        // the missing window.
        host->hasWhiteboard = false; // no whiteboard window: never paused
        QVERIFY(!facade.isWbSharingPaused());
    }

    void lockAndUnlock()
    {
        KrSessionOptions facade(KR::KrScene::instance());
        // Watched because this signal also has to come when nothing was unlocked: after a declined
        // question and after a failed request.
        QSignalSpy unlocked(&facade, &KrSessionOptions::unlockSessionComplete);
        QSignalSpy lockedDone(&facade, &KrSessionOptions::lockSessionComplete);
        QSignalSpy lockState(&facade, &KrSessionOptions::sessionLockedChanged);
        host->log.take();
        host->seam.answers = QStringList{"No"};
        facade.toggleLockSession();
        // The question itself may be in the log, so just the web service's entries are compared.
        QCOMPARE(host->log.take().filter(QStringLiteral("xps:")), QStringList());
        // Declining to lock still reports completion, so whoever waits for the end of the action
        // is released.
        QCOMPARE(unlocked.count(), 1);
        host->seam.answers = QStringList{"Yes"};
        facade.lockSession();
        QCOMPARE(host->log.take().last(), QStringLiteral("xps:lock"));
        // The request alone changes nothing the facade announces. The successful reply brings one
        // change of the lock state and one completion.
        emit host->xps.SignalXpsLock(true, QStringLiteral("111"));
        QCOMPARE(lockState.count(), 1);
        QCOMPARE(lockedDone.count(), 1);
        // The toggle picks its direction from this flag. The exact log below shows that unlocking
        // asks no question.
        host->sharing.locked = true;
        facade.toggleLockSession();
        QCOMPARE(host->log.take(), QStringList{"xps:unlock"});
        emit host->xps.SignalXpsUnLock(false, QString());
        // One from the declined question and one from the failed unlock: completion says that the
        // action is over, not that it succeeded.
        QCOMPARE(unlocked.count(), 2);
    }

    // Sharing without a call is a wish kept until the call is up. The test makes sure that the
    // wish is used up by the first connection, however often it was expressed.
    void startSharingJoinsThenPresentsOnce()
    {
        KrSessionList rooms(KrScene::instance());
        // The facade reaches the room list through the host. The list is declared before the
        // facade and so outlives it.
        host->rooms = &rooms;
        KrSessionOptions facade(KR::KrScene::instance());
        host->log.take();
        facade.startSharing();
        // With an empty list there is no room to join, so nothing is dialled.
        QCOMPARE(host->log.take(), QStringList());
        rooms.SlotSessionAdded("A", "111", 0, false, 0, true, false);
        rooms.SlotSessionAdded("B", "222", 0, false, 0, true, false);
        facade.startSharing();
        facade.startSharing(); // pressed again before the call is up
        QCOMPARE(rooms.getCurrentIndex(), 0);
        // The first room becomes current and is dialled on both presses; the second press is not
        // swallowed.
        QCOMPARE(host->log.take(), (QStringList{"dial:111:111", "dial:111:111"}));
        host->meetingSession.setInCall(true);
        // The presentation need not start within the call change itself, so the event loop gets
        // 400 ms to bring it about.
        QTest::qWait(400);
        host->meetingSession.setInCall(false);
        // A second connection must not present again, since no new press came before it.
        host->meetingSession.setInCall(true); // the connection is gone after the first
        QTest::qWait(400);
        // The filter matches part of an entry and respects case, so it leaves out what else the
        // call changes logged. A single entry has to remain for two presses and two connections.
        QCOMPARE(host->log.take().filter(QStringLiteral("Presentation")), QStringList{"startPresentation"});
    }

    void connectedCallUpdatesState()
    {
        KrSessionOptions facade(KR::KrScene::instance());
        QSignalSpy connected(&facade, &KrSessionOptions::connectedChanged);
        QSignalSpy muted(&facade, &KrSessionOptions::myVoipMuteChanged);
        // This flag and the next are set before the call is announced, because the facade reads
        // them while it reacts.
        host->sharing.inCall = true;
        host->sharing.session.moj = true;
        host->tunerVisible = true;
        host->meetingSession.setInCall(true);
        QVERIFY(facade.isSessionInProgress());
        QVERIFY(facade.isMyVoipMuted());
        QCOMPARE(connected.count(), 0); // quiet while the tuning wizard shows
        QCOMPARE(muted.count(), 1);
        // With the wizard hidden, the end of the call is announced and gives the first counted
        // change.
        host->tunerVisible = false;
        host->sharing.inCall = false;
        // Gives the end of the call something to clear; without it the check for a lowered hand
        // would pass on its own.
        facade.raiseHand();
        host->meetingSession.setInCall(false);
        QVERIFY(!facade.isSessionInProgress());
        QVERIFY(!facade.isHandRaised());
        QCOMPARE(connected.count(), 1);

        QSignalSpy error(&facade, &KrSessionOptions::connectError);
        // A failure keeps its code and text for reading, emits connectError and also announces the
        // connection state, which raises that count from 1 to 2.
        emit host->scene()->SignalConnectFail(805, QStringLiteral("No server"));
        QCOMPARE(facade.errorCode(), 805);
        QCOMPARE(facade.errorMessage(), QStringLiteral("No server"));
        QCOMPARE(error.count(), 1);
        QCOMPARE(connected.count(), 2);

        QSignalSpy wb(&facade, &KrSessionOptions::wbSharingChanged);
        // Called directly, so no event loop is needed, unlike the queued path from the whiteboard
        // window. The repeated value changes nothing and is not announced.
        facade.SlotWbPresenterChanged(true);
        facade.SlotWbPresenterChanged(true);
        QCOMPARE(wb.count(), 1);
    }

    void accountValidation()
    {
        MemorySecrets secrets;
        Kr::setSecretStore(&secrets);
        // Decides the path of validateAccount: "bob" is not in the list and has to be ensured,
        // while "ann" is found at index 0 and gets selected.
        host->setupDialog.profiles = QStringList{"ann"};
        KrAccountInfo account(KrScene::instance());
        // Set by name, the way a QML document reaches the properties. Written values are held for
        // validateAccount and do not show up in the getters yet.
        account.setProperty("userName", QStringLiteral("bob"));
        account.setProperty("password", QStringLiteral("s3cret"));
        account.setProperty("authServer", QStringLiteral("https://web.example"));
        QCOMPARE(account.property("userName").toString(), QString()); // the record's, until refreshed
        QCOMPARE(account.property("password").toString(), QString()); // never readable
        host->log.take();
        account.validateAccount();
        // Hold stays on while the server and profile change and is released before validating, so
        // one validation runs on the finished set of values; "hold=0" in the last entry confirms
        // it.
        QCOMPARE(host->log.take(), (QStringList{"setup:hold:1", "setup:server:https://web.example", "setup:ensure:bob",
                                                "setup:hold:0", "setup:validate:hold=0"}));
        QCOMPARE(Kr::settingString(QStringLiteral("pref_acctUsername")), QStringLiteral("bob"));
        QVERIFY(secrets.secrets.values().contains(QStringLiteral("s3cret")));
        // The password belongs in the secret store, so its plain text must not turn up in the
        // settings.
        QVERIFY(Kr::settingString(QStringLiteral("pref_acctPassword")) != QStringLiteral("s3cret"));
        account.setUserName(QStringLiteral("ann"));
        account.validateAccount();
        QVERIFY(host->log.take().contains(QStringLiteral("setup:select:0")));
        // The store is a local of this test and must not be used after it returns.
        Kr::setSecretStore(nullptr);

        QSignalSpy wb(&account, &KrAccountInfo::canWbChanged);
        QSignalSpy fail(&account, &KrAccountInfo::validateFail);
        emit host->scene()->SignalValidateFail();
        QCOMPARE(fail.count(), 1);
        QCOMPARE(wb.count(), 0); // the right was false already
        // The record is filled before success is announced, because the facade takes name and
        // rights from it at that moment.
        host->xps.accountRecord.username = QStringLiteral("bob");
        host->xps.accountRecord.ge = true;
        emit host->scene()->SignalValidateSuccess();
        QVERIFY(account.isValidated());
        QCOMPARE(account.userName(), QStringLiteral("bob"));
        QCOMPARE(wb.count(), 1);
        // The right is already true, so this sets nothing new and the count stays at 1.
        account.setCanWhiteboard(true);
        QCOMPARE(wb.count(), 1);
        QVERIFY(host->log.take().contains(QStringLiteral("closeLogin")));
        // Failing after a success takes the right away again, which is the second change counted;
        // the failure at the start had nothing to take.
        emit host->scene()->SignalValidateFail();
        QVERIFY(!account.isValidated());
        QCOMPARE(wb.count(), 2);

        // An empty name is kept empty and not replaced by another one.
        account.setDisplayName(QString());
        QCOMPARE(account.account().fixedAlias, QString());
        account.setDisplayName(QStringLiteral("Bobby"));
        QCOMPARE(account.account().fixedAlias, QStringLiteral("Bobby"));
        QCOMPARE(Kr::settingString(QStringLiteral("pref_acctAlias")), QStringLiteral("Bobby"));
    }

    // The brand's whiteboard switches come from the scene's host; a facade without a host (a scene
    // without a skin) never offers the whiteboard on their account.
    void skinsWhiteboardComesFromTheHost()
    {
        // With a fresh host the brand's switch is off, which the first check below pins down as
        // the starting point.
        KrAccountInfo account(KrScene::instance());
        QSignalSpy wb(&account, &KrAccountInfo::canWbChanged);
        QVERIFY(!account.canWb());
        // A plain field that emits nothing, so canWb has to ask the host when it is called.
        host->skinWhiteboard = true;
        QVERIFY(account.canWb());
        // A validated account without the right of its own keeps the brand's.
        emit host->scene()->SignalValidateSuccess();
        QCOMPARE(wb.count(), 1);
        // The account outlives its host here and must stop relying on it. The next init builds a
        // new host.
        host.reset();
        QVERIFY(!account.canWb());
    }

    // The scene's web host is the brand's, or the service's own without a skin or once it is gone.
    void webHostIsTheHandedSkins()
    {
        struct TestSkin : Skin
        {
        };
        QCOMPARE(KrXpsLink(*Xps::instance(), nullptr).webHost(), Skin::serviceWebHost());
        auto skin = std::make_unique<TestSkin>();
        skin->setSkin(QStringLiteral("hvk"));
        // The link gets a plain pointer, while ownership stays with the unique_ptr.
        KrXpsLink link(*Xps::instance(), skin.get());
        QCOMPARE(link.webHost(), QStringLiteral("learn.hvk.dunmere.com"));
        // The link still exists after its skin is destroyed and has to notice that, falling back
        // to the service's host and not reading the dead object.
        skin.reset();
        QCOMPARE(link.webHost(), Skin::serviceWebHost());
    }

    void profileSwitchFailureShowsTheProfileAgain()
    {
        const QVariantMap ann{{"username", "ann"}, {"password", "pw"}, {"server", "https://a.example"}};
        // One profile, so index 0 is the sole valid one. It has to be stored before the
        // announcement that makes the account read it.
        Kr::setSetting(QStringLiteral("_accountProfiles"), QVariantList{ann});
        KrAccountInfo account(KrScene::instance());
        QSignalSpy refreshed(&account, &KrAccountInfo::infoUpdatedBeforeValidate);
        emit host->scene()->SignalAccountInfoClearFailSwitch();
        QCOMPARE(account.userName(), QStringLiteral("ann"));
        QCOMPARE(account.authServer(), QStringLiteral("https://a.example"));
        // Index 3 is beyond the list of one. The user name is cleared, but the server stays at its
        // last value, and the refresh is still announced.
        host->setupDialog.current = 3; // outside the list
        emit host->scene()->SignalAccountInfoClearFailSwitch();
        QCOMPARE(account.userName(), QString());
        QCOMPARE(account.authServer(), QStringLiteral("https://a.example"));
        QCOMPARE(refreshed.count(), 2);
    }

    void recordingFacadeDrivesTheRecorder()
    {
        KrRecordedVideoList recordings(KrScene::instance());
        // Stopping goes through this list as well, which is checked further down by
        // stopAlreadyRequested.
        host->recordings = &recordings;
        recordings.init();
        KrViewerLink &viewer = host->viewerLink;
        KrRecordingOptions facade(KrScene::instance());
        // The facade registers itself with the scene when it is built.
        QCOMPARE(host->scene()->recordingOptions(), &facade);
        QSignalSpy playing(&facade, &KrRecordingOptions::isPlayingRecordingChanged);
        host->log.take();

        facade.pausePlayback(); // without a call: the recorder only
        QVERIFY(facade.isPlaybackPaused());
        QCOMPARE(host->log.take(), QStringList{"recorderPause:1"});
        // Hearing that nothing plays does not lift the pause.
        facade.SlotIsPlayingRecordingChanged(false);
        QVERIFY(facade.isPlaybackPaused());
        host->meetingSession.setInCall(true);
        host->log.take(); // the facade's reaction to the call
        // In a call, resuming does two things in this order: the recorder is released, then
        // "rec:startGo" goes out. Without a call, pausing had reached just the recorder.
        facade.resumePlayback();
        QCOMPARE(host->log.take(), (QStringList{"recorderPause:0", "rec:startGo"}));

        emit host->scene()->SignalQmlViewFinishedLoaded();
        // Runs after the view's own announcement on purpose: if the viewer ended up connected
        // twice, the single resume below would count as 2.
        facade.initializeViewerConnections();
        emit viewer.SignalPlaybackResume();
        QCOMPARE(playing.count(), 1);
        QVERIFY(facade.isPlayingRecording());
        emit viewer.SignalPlaybackResume(); // already playing: still announced, once per resume
        QCOMPARE(playing.count(), 2);

        host->log.take();
        // Clears the playing state at once, notes in the list that a stop was requested, and sends
        // the stop request.
        facade.stopRecording();
        QVERIFY(!facade.isPlayingRecording());
        QVERIFY(recordings.stopAlreadyRequested());
        QVERIFY(host->log.take().contains(QStringLiteral("rec:stopRecording")));
        // The recorder's word sets the playing state too, even right after a stop.
        emit host->recorder.SignalIsPlayingRecordingChanged(true);
        QVERIFY(facade.isPlayingRecording());
        QVERIFY(!facade.isPlaybackPaused());
        facade.gotoBeginning();
        facade.nextSection();
        QCOMPARE(host->log.take(), (QStringList{"rec:gotoBegin", "rec:stepForward"}));
    }
};

// Supplies main with an application object, whose event loop the queued signals and waits rely on.
// The moc output is included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSceneFacades)
#include "tst_scenefacades.moc"
