/*
 * Tests a screen-sharing library through its public interfaces: the vtable layout, the answers to
 * calls made without a connection, the checks on capture settings, and live calls against a
 * simulated data server. A Client pairs one view with the recorder that takes its events; create()
 * has to come before connect(), and a connection is complete only when its event arrives, so the
 * tests wait for the recorded line before they use the call. What the library raised is read back
 * as text lines, and what reached the recorder terminal comes from the simulator's lines. The slot
 * helpers need no view: they read slot numbers out of member pointers and compare them with a
 * hand-written order.
 */
#include <QtTest/QtTest>
#include <algorithm>
#include <cstring>
#include "corvaview/corvaview.h"
#include "recordingevents.h"
#include "engine/dataserversim.h"

namespace {

// One user of the library: its events and its ICorvaView, connected the way the client does it.
struct Client {
    // Handed to the library by address, so it has to outlive the view; it does, because the
    // destructor's body takes the view down before any member is destroyed.
    RecordingEvents events;
    // Null until create() succeeds in making the view, and the only thing the destructor looks at
    // to decide whether there is something to take down.
    ICorvaView *view = nullptr;

    // The recorder is passed twice: to CorvaViewCreate, which delivers EventViewerInit during the
    // call, and to SetEventSink for what follows. When a step after the creation fails, the view
    // stays set and the destructor still destroys it.
    bool create()
    {
        if (KR_FAILED(CorvaViewCreate(nullptr, view, &events)) || !view)
            return false;
        return view->SetEventSink(&events) == KR_S_OK && view->Start() == KR_S_OK;
    }
    bool connect(quint16 port, const QString &name)
    {
        // The chain stops at the first setting that is refused, so Connect runs only with address,
        // port, SSL choice and name in place. True means that the attempt was accepted, not that
        // the call stands: that is known from EventConnected.
        return view->SetServerAddress(QStringLiteral("127.0.0.1")) == KR_S_OK && KR_SUCCEEDED(view->SetServerPort(port))
               && KR_SUCCEEDED(view->SetUseSsl(false)) && KR_SUCCEEDED(view->SetUserName(name))
               && KR_SUCCEEDED(view->Connect());
    }
    // The order matters: the view is stopped while its sink is still set, then let go of the
    // recorder, then destroyed. Results are ignored, since a test may have stopped the view or
    // cleared the sink already.
    ~Client()
    {
        if (view) {
            view->Stop();
            view->SetEventSink(nullptr);
            CorvaViewDestroy(view);
        }
    }
};

// The texts the simulator's recorder terminal took, in order.
QStringList recorderTexts(DataServerSim &sim)
{
    QStringList texts;
    for (const QString &line : sim.lines()) {
        // Keeps everything behind the first "text=", whose five characters are skipped: a line
        // ending in "text=recorder:stop" yields "recorder:stop". The text has to be the last field
        // of the line, because whatever follows it would be kept too.
        if (line.startsWith(QLatin1String("RECORDER ")))
            texts << line.mid(line.indexOf(QLatin1String("text=")) + 5);
    }
    return texts;
}


// The vtable slot a pointer to a virtual member function names (Itanium C++ ABI: one more than the
// slot's byte offset); -1 for a pointer to a non-virtual function.
template <typename F>
std::ptrdiff_t slotOf(F member)
{
    // The two words of an Itanium pointer to member function: the function's address or its
    // encoded slot, and the adjustment of the object pointer. Only the first is used here.
    struct Representation {
        std::ptrdiff_t pointer;
        std::ptrdiff_t adjustment;
    };
    // Stops the build on an ABI whose member pointers have another size, where the decoding below
    // would give meaningless numbers.
    static_assert(sizeof(F) == sizeof(Representation), "not an Itanium pointer to member function");
    Representation r;
    // Copied bytewise because reading the member pointer through a cast to another type would be
    // undefined behaviour.
    std::memcpy(&r, &member, sizeof r);
    // An odd first word marks a virtual function. With 8-byte pointers slot 3 lies at byte 24 and
    // is stored as 25, so (25 - 1) / 8 gives 3 again; an even word is a plain function address and
    // gives -1.
    return (r.pointer & 1) ? (r.pointer - 1) / std::ptrdiff_t(sizeof(void *)) : -1;
}

// The published slot order of both interfaces, written down on its own so that a reordered or
// inserted row of the interfaces' list shows here.
#define KR_SLOT(interface, name) qMakePair(QByteArray(#name), slotOf(&interface::name))
// The position in this list is the expected order, while the number beside each name comes from
// the compiler. The reserved entries must stay in the list, as they take up slots like the others.
// A name listed here must not be overloaded, or taking its address would be ambiguous.
QList<QPair<QByteArray, std::ptrdiff_t>> viewSlots()
{
#define V(name) KR_SLOT(ICorvaView, name)
    return {V(Start), V(Stop), V(RestartCapture), V(SetEventSink), V(GetProductVersion), V(GetUserName),
            V(SetUserName), V(GetPassword), V(SetPassword), V(GetProductName), V(SetProductName), V(GetTitle),
            V(SetTitle), V(GetServerAddress), V(SetServerAddress), V(GetServerPort), V(SetServerPort), V(GetUseSsl),
            V(SetUseSsl), V(GetProxy), V(SetProxy), V(Connect), V(Listen), V(WaitForCall), V(HangUp),
            V(GetSessionGuid), V(SetSessionGuid), V(GetClientGuid), V(SetClientGuid), V(IsConnected), V(IsCreated),
            V(IsPresenter), V(IsPresenting), V(GetReservedFlag), V(IsControlGranted), V(Reserved2), V(SetViewerSize),
            V(GetPresentationVisible), V(ShowPresentation), V(GetColorDepth), V(SetColorDepth), V(IsScaled),
            V(SetScaled), V(CanPresent), V(IsOsSupported), V(IsMirrorDriverInstalled), V(CanInstallDriver),
            V(GetShareClipboard), V(SetShareClipboard), V(GetAutoRecord), V(SetAutoRecord), V(GetAllowRecord),
            V(SetAllowRecord), V(IsFullScreen), V(SetFullScreen), V(GetDesktopSize), V(Reserved3), V(ShowShareDialog),
            V(StartPresentation), V(StopPresentation), V(StartControl), V(StopControl), V(RequestPresentation),
            V(GrantPresentation), V(RequestControl), V(GrantControl), V(RequestMedia), V(GrantMedia), V(SendChat),
            V(SendWhiteboardData), V(SendCommand), V(SetViewerToolTip), V(GetUseGip), V(SetUseGip), V(GetUseJp2k),
            V(SetUseJp2k), V(GetUseDriver), V(SetUseDriver), V(GetGipTolerance), V(SetGipTolerance),
            V(GetQualityMask), V(SetQualityMask), V(GetQuality), V(SetQuality), V(GetHideMe), V(SetHideMe),
            V(SetAutoRemote), V(RequestLocalSnapshot), V(IsWindowShared), V(ShareWindow), V(IsWindowHidden),
            V(HideWindow), V(GetFullFrameInterval), V(SetFullFrameInterval), V(GetWasRecorded), V(SetWasRecorded),
            V(SetPlaybackDuration), V(RecorderDedicated), V(RecorderPlay), V(RecorderPause), V(RecorderPlayFast),
            V(RecorderJumpTo), V(RecorderJump), V(RecorderGetDuration), V(RecorderPlayChat)};
#undef V
}

// Same scheme as viewSlots(), for the interface that the client implements and the library calls;
// a shifted slot there would make the library call the wrong callback.
QList<QPair<QByteArray, std::ptrdiff_t>> eventSlots()
{
#define E(name) KR_SLOT(ICorvaViewEvents, name)
    return {E(EventDisplayChanged), E(EventROIChanged), E(EventIncoming), E(EventResolving), E(EventConnecting),
            E(EventConnected), E(EventDisconnected), E(EventSharingSettingsClosed), E(EventStopPresentation),
            E(EventConnectionFailed), E(EventPresentationRequested), E(EventControlRequested),
            E(EventMediaRequested), E(EventMyStatusPresenter), E(EventPresentationVisible),
            E(EventPresentationGranted), E(EventControlGranted), E(EventMediaGranted), E(EventRateControl),
            E(EventParticipantEnter), E(EventParticipantLeave), E(EventServerCommandReceived), E(EventChatReceived),
            E(EventWhiteboardDataReceived), E(EventClientCommandReceived), E(EventEndOfPresentation),
            E(EventPausePresentation), E(EventQueryShowPresentation), E(EventUnrecognizedMedia),
            E(EventCorruptMedia), E(EventReBootRequired), E(EventDriverDisabled), E(EventDriverNotFound),
            E(EventUsingDriver), E(EventLocalBitmap), E(EventTryCloseWindow), E(EventChatReset), E(EventLog),
            E(EventViewerInit)};
#undef E
}
#undef KR_SLOT

// The names whose slots do not follow one another from the first one on.
QStringList outOfOrder(const QList<QPair<QByteArray, std::ptrdiff_t>> &order)
{
    QStringList wrong;
    for (int i = 0; i < order.size(); ++i) {
        // Slots are judged relative to the first: 3, 4, 6 reports the third name, because 3 + 2 =
        // 5 was expected. A slot inserted in the interface therefore reports all names behind it,
        // and two swapped ones report both. A shift of the whole table goes unnoticed here, so the
        // caller checks the first slot itself. An empty list reports nothing.
        if (order.at(i).second < 0 || order.at(i).second != order.first().second + i)
            wrong << QString::fromLatin1(order.at(i).first);
    }
    return wrong;
}

} // namespace

class TestCorvaView : public QObject
{
    Q_OBJECT

private slots:
    // The binary interface: both interfaces keep every slot where it was published, right after
    // the slots of their base (three for ICorvaView, none for the events).
    void interfaceSlotsKeepTheirPublishedOrder()
    {
        QCOMPARE(outOfOrder(viewSlots()), QStringList());
        // Ties the list to an absolute place: without this, a slot added between Release and Start
        // would move all methods alike and outOfOrder() would still find nothing.
        QCOMPARE(viewSlots().first().second, slotOf(&KR::IBaseObject::Release) + 1);
        QCOMPARE(outOfOrder(eventSlots()), QStringList());
        QCOMPARE(eventSlots().first().second, std::ptrdiff_t(0));
    }

    void createHandsOutTheViewerAndOneReference()
    {
        RecordingEvents events;
        ICorvaView *view = nullptr;
        QCOMPARE(CorvaViewCreate(nullptr, view, &events), KR_S_OK);
        QVERIFY(view);
        // Delivered inside the call, before any sink was registered.
        QCOMPARE(events.lines(), QStringList{QStringLiteral("EventViewerInit viewer")});
        QVERIFY(events.viewer);
        // The count of 2 shows that creation handed out exactly one reference; the Release brings
        // it back to that one.
        QCOMPARE(view->AddRef(), 2u);
        QCOMPARE(view->Release(), 1u);
        void *same = nullptr;
        // A successful QueryInterface adds a reference of its own, which the Release below gives
        // back before the view is destroyed.
        QCOMPARE(view->QueryInterface(IID_ICorvaView, &same), KR_S_OK);
        QCOMPARE(same, static_cast<void *>(view));
        view->Release();
        // Destroying also sets the caller's pointer to null, so the second call is given a null
        // view and has to fail instead of destroying twice.
        QCOMPARE(CorvaViewDestroy(view), KR_S_OK);
        QVERIFY(!view);
        QCOMPARE(CorvaViewDestroy(view), KR_E_FAIL);
    }

    void withoutACallTheWrapperRefusesAndStaysQuiet()
    {
        Client c;
        QVERIFY(c.create());
        // Starts as the opposite of the expected answer, so that a call that returns success
        // without writing its result is caught. Other out values in these tests are preset the
        // same way.
        bool connected = true;
        QCOMPARE(c.view->IsConnected(connected), KR_S_OK);
        QVERIFY(!connected);
        QCOMPARE(c.view->SendChat(QUuid(), QStringLiteral("hi")), KR_E_UNEXPECTED);
        QCOMPARE(c.view->SendCommand(QUuid(), QStringLiteral("hi")), KR_E_UNEXPECTED);
        QCOMPARE(c.view->SetViewerSize(0, 600), KR_E_UNEXPECTED);
        QCOMPARE(c.view->HangUp(), KR_S_FALSE);
        QCOMPARE(c.view->StartPresentation(true), KR_E_FAIL);
        QCOMPARE(c.view->StartControl(), KR_E_UNEXPECTED);
        QCOMPARE(c.view->RecorderPlay(true), KR_E_FAIL);
        QCOMPARE(c.view->RecorderJump(true), KR_E_FAIL);
        // The client's pass phrase is empty unless the user's settings give one.
        QString phrase = QStringLiteral("x");
        QCOMPARE(c.view->GetPassword(phrase), KR_S_OK);
        QCOMPARE(phrase, QString());
        // The list still holds only the line from the creation: none of the refused calls above
        // raised an event.
        QCOMPARE(c.events.lines(), QStringList{QStringLiteral("EventViewerInit viewer")});

        // The recorder writes this number through the pointer that comes with
        // EventQueryShowPresentation; ShowPresentation still succeeds with a nonzero answer.
        c.events.queryAnswer = 7;
        QCOMPARE(c.view->ShowPresentation(true), KR_S_OK);
        QCOMPARE(c.events.count(QStringLiteral("EventQueryShowPresentation")), 1);
        // With the sink cleared, the next ShowPresentation succeeds as before but the count stays
        // at 1, which shows that the recorder is no longer called.
        QCOMPARE(c.view->SetEventSink(nullptr), KR_S_FALSE);
        QCOMPARE(c.view->ShowPresentation(true), KR_S_OK);
        QCOMPARE(c.events.count(QStringLiteral("EventQueryShowPresentation")), 1);
        QCOMPARE(c.view->Stop(), KR_S_FALSE);
    }

    void captureSettingsTakeOnlyValidValues_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("value");
        // The type has to be long to match the result constants: QtTest checks the type of a value
        // against its column when a row is filled and when it is fetched.
        QTest::addColumn<long>("result");
        // A value of -1 depends on the setting: for a depth the value read back is not compared,
        // for a quality it must equal the one from before the call.
        QTest::addColumn<int>("readBack");
        // A valid depth is taken; the configuration may then settle on what the display allows.
        QTest::newRow("depth 8") << "depth" << 8 << KR_S_OK << -1;
        QTest::newRow("depth 16") << "depth" << 16 << KR_S_OK << -1;
        // The refused 32 must leave the 24 that the test sets first.
        QTest::newRow("depth 32") << "depth" << 32 << KR_E_INVALIDARG << 24;
        QTest::newRow("quality 2") << "quality" << 2 << KR_S_OK << 2;
        QTest::newRow("quality 3") << "quality" << 3 << KR_E_INVALIDARG << -1;
        // The call is accepted, yet the setting reads back as off.
        QTest::newRow("hide-me on") << "hideme" << 1 << KR_S_OK << 0;
    }
    void captureSettingsTakeOnlyValidValues()
    {
        QFETCH(QString, setting);
        QFETCH(int, value);
        QFETCH(long, result);
        QFETCH(int, readBack);
        Client c;
        QVERIFY(c.create());
        if (setting == QLatin1String("depth")) {
            // Gives the depth a known start, so that a refused value can be told from one that was
            // taken.
            QCOMPARE(c.view->SetColorDepth(24), KR_S_OK);
            QCOMPARE(c.view->SetColorDepth(value), result);
            int depth = 0;
            QCOMPARE(c.view->GetColorDepth(depth), KR_S_OK);
            if (readBack >= 0)
                QCOMPARE(depth, readBack);
        } else if (setting == QLatin1String("quality")) {
            // The quality a new view starts with is not assumed, only remembered: after the
            // refused 3 the same number has to come back.
            int before = 0;
            c.view->GetQuality(before);
            QCOMPARE(c.view->SetQuality(value), result);
            int quality = 0;
            QCOMPARE(c.view->GetQuality(quality), KR_S_OK);
            QCOMPARE(quality, readBack < 0 ? before : readBack);
        } else {
            QCOMPARE(c.view->SetHideMe(value), result);
            bool hidden = true;
            QCOMPARE(c.view->GetHideMe(hidden), KR_S_OK);
            QCOMPARE(int(hidden), readBack);
        }
    }

    // Each recorder command goes privately to the recorder terminal as its exact text; the
    // jumps also tell the client to clear its chat.
    void recorderCommandsReachTheRecorder()
    {
        // Declared before the client, so that it is destroyed after it and the server is still
        // there while the view is taken down.
        DataServerSim sim;
        QVERIFY(sim.start({QStringLiteral("--recorder"), QStringLiteral("Rec")}));
        Client c;
        QVERIFY(c.create());
        QVERIFY(c.connect(sim.port, QStringLiteral("Ann")));
        // The recorder stores the call id from this very event before it writes the line, so the
        // client's own connection already reads "mine".
        QTRY_COMPARE(c.events.count(QStringLiteral("EventConnected mine 0")), 1);
        // The commands wait until the client has been told of the recorder terminal's entry.
        QTRY_COMPARE(c.events.count(QStringLiteral("EventParticipantEnter other other 3 [Rec]")), 1);
        bool connected = false;
        QCOMPARE(c.view->IsConnected(connected), KR_S_OK);
        QVERIFY(connected);

        // Drops the lines of the connection phase, so that the counts below cover the commands
        // alone.
        c.events.clear();
        QVERIFY(KR_SUCCEEDED(c.view->RecorderDedicated(false)));
        QVERIFY(KR_SUCCEEDED(c.view->RecorderPlay(true)));
        QVERIFY(KR_SUCCEEDED(c.view->RecorderPlay(false)));
        QVERIFY(KR_SUCCEEDED(c.view->RecorderPause(true)));
        QVERIFY(KR_SUCCEEDED(c.view->RecorderPause(false)));
        QVERIFY(KR_SUCCEEDED(c.view->RecorderPlayFast(true)));
        QVERIFY(KR_SUCCEEDED(c.view->RecorderPlayFast(false)));
        QCOMPARE(c.events.count(QStringLiteral("EventChatReset")), 0);
        QVERIFY(KR_SUCCEEDED(c.view->RecorderJumpTo(-5)));
        QVERIFY(KR_SUCCEEDED(c.view->RecorderJumpTo(0)));
        QVERIFY(KR_SUCCEEDED(c.view->RecorderJump(true)));
        QVERIFY(KR_SUCCEEDED(c.view->RecorderJump(false)));
        // Compared without waiting, so the event has to be raised inside the jump calls
        // themselves: two RecorderJumpTo and two RecorderJump make 4.
        QCOMPARE(c.events.count(QStringLiteral("EventChatReset")), 4);
        QVERIFY(KR_SUCCEEDED(c.view->RecorderGetDuration()));
        QVERIFY(KR_SUCCEEDED(c.view->RecorderPlayChat(true)));
        QVERIFY(KR_SUCCEEDED(c.view->RecorderPlayChat(false)));
        // One text for each of the fourteen calls above, in call order. The flag often picks a
        // different word, as with RecorderPlay, where true gives playfromstart and false gives
        // stop; a negative jump target is passed on unchanged.
        const QStringList expected{
            "recorder:dedicated", "recorder:playfromstart", "recorder:stop", "recorder:pause", "recorder:unpause",
            "recorder:playfast", "recorder:playnormal", "recorder:jumpto:-5", "recorder:jumpto:0",
            "recorder:jumpforward", "recorder:jumpback", "recorder:getduration", "recorder:playchat:1",
            "recorder:playchat:0"};
        // The texts arrive through the server, so their number is waited for first; the full
        // comparison then checks wording and order.
        QTRY_COMPARE(recorderTexts(sim).size(), expected.size());
        QCOMPARE(recorderTexts(sim), expected);
    }

    // The server ending the call: the client hears of it once and is no longer connected.
    // The end is reported once; the look for a silent server is planned only with a call.
    void endOfTheCallIsReportedOnce()
    {
        DataServerSim sim;
        QVERIFY(sim.start({}));
        Client c;
        QVERIFY(c.create());
        // The library's presentation is a widget of its own, the only one of its kind here.
        const auto presentation = [] {
            const QWidgetList widgets = QApplication::allWidgets();
            // Found by the class name in its meta-object, so the test needs no declaration of the
            // class; null when no such widget exists.
            const auto found = std::find_if(widgets.begin(), widgets.end(),
                                            [](const QWidget *w) { return w->inherits("KR::CPresentation"); });
            return found == widgets.end() ? nullptr : *found;
        };
        // Recognises the check by its traits: an active single-shot timer that is a direct child
        // of the presentation. Any other such timer there would count as well. Without a
        // presentation the list is empty and the answer is false.
        const auto silenceCheckRuns = [&presentation] {
            const QWidget *owner = presentation();
            const auto timers = owner ? owner->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)
                                      : QList<QTimer *>();
            return std::any_of(timers.begin(), timers.end(),
                               [](const QTimer *t) { return t->isActive() && t->isSingleShot(); });
        };
        // Has to hold before the next line means anything, since silenceCheckRuns() is also false
        // when the widget is not found.
        QVERIFY(presentation());
        QVERIFY(!silenceCheckRuns());
        QVERIFY(c.connect(sim.port, QStringLiteral("Ann")));
        QTRY_COMPARE(c.events.count(QStringLiteral("EventConnected mine 0")), 1);
        QVERIFY(silenceCheckRuns());
        sim.stop();
        QTRY_COMPARE(c.events.count(QStringLiteral("EventDisconnected")), 1);
        QTRY_VERIFY(!silenceCheckRuns());
        // The wait above ends with the first report; these 300 ms give a second one time to show
        // up before the count is checked again.
        QTest::qWait(300);
        QCOMPARE(c.events.count(QStringLiteral("EventDisconnected")), 1);
        bool connected = true;
        QCOMPARE(c.view->IsConnected(connected), KR_S_OK);
        QVERIFY(!connected);
        QCOMPARE(c.view->SendChat(QUuid(), QStringLiteral("late")), KR_E_UNEXPECTED);
    }

    // Rights between two participants: the server makes Ann presenter, Bob asks her for control
    // and she grants it; chat texts and command texts arrive as such.
    void rightsAndChatBetweenTwoParticipants()
    {
        DataServerSim sim;
        QVERIFY(sim.start({}));
        Client ann, bob;
        QVERIFY(ann.create());
        QVERIFY(bob.create());
        // Ann joins first and Bob only after her connection is reported, so that his arrival
        // reaches her as exactly one EventParticipantEnter.
        QVERIFY(ann.connect(sim.port, QStringLiteral("Ann")));
        QTRY_COMPARE(ann.events.count(QStringLiteral("EventConnected")), 1);
        QVERIFY(bob.connect(sim.port, QStringLiteral("Bob")));
        QTRY_COMPARE(bob.events.count(QStringLiteral("EventConnected")), 1);
        QTRY_COMPARE(ann.events.count(QStringLiteral("EventParticipantEnter")), 1);

        // The last number runs against the flag in the event: 0 gives the right and arrives as 1,
        // while the 1 used at the end takes it away and arrives as 0. Ann's id is known here
        // because her EventConnected was awaited.
        sim.command(QStringLiteral("GRANT %1 KMRP 0").arg(ann.events.callId.toString(QUuid::WithoutBraces)));
        QTRY_COMPARE(ann.events.count(QStringLiteral("EventPresentationGranted mine 1")), 1);
        QTRY_COMPARE(bob.events.count(QStringLiteral("EventPresentationGranted other 1")), 1);
        bool presenter = false;
        QCOMPARE(ann.view->IsPresenter(presenter), KR_S_OK);
        QVERIFY(presenter);
        // The variable is still true from Ann's answer, so Bob's call has to write false for the
        // check to pass.
        QCOMPARE(bob.view->IsPresenter(presenter), KR_S_OK);
        QVERIFY(!presenter);

        QVERIFY(KR_SUCCEEDED(bob.view->RequestControl(true)));
        QTRY_COMPARE(ann.events.count(QStringLiteral("EventControlRequested other 1")), 1);
        // The id that came with the request must be Bob's, as a client would use it to address its
        // grant.
        QCOMPARE(ann.events.lastRequester, bob.events.callId);
        QVERIFY(KR_SUCCEEDED(ann.view->GrantControl(bob.events.callId, true)));
        QTRY_COMPARE(bob.events.count(QStringLiteral("EventControlGranted mine 1")), 1);
        bool granted = false;
        QCOMPARE(bob.view->IsControlGranted(granted), KR_S_OK);
        QVERIFY(granted);
        // Only the participant who was granted control can start it; Ann is refused although she
        // is the presenter.
        QCOMPARE(bob.view->StartControl(), KR_S_OK);
        QCOMPARE(ann.view->StartControl(), KR_E_UNEXPECTED);

        // The leading space must survive the trip. The chat, sent with a null id, arrives with the
        // flag 0, and the command, addressed to Bob's call, arrives with 1.
        QVERIFY(KR_SUCCEEDED(ann.view->SendChat(QUuid(), QStringLiteral(" two spaces"))));
        QVERIFY(KR_SUCCEEDED(ann.view->SendCommand(bob.events.callId, QStringLiteral("cmd:1"))));
        QTRY_COMPARE(bob.events.count(QStringLiteral("EventChatReceived other [ two spaces] 0")), 1);
        QTRY_COMPARE(bob.events.count(QStringLiteral("EventClientCommandReceived other [cmd:1] 1")), 1);

        // Losing the presentation right takes the presenter state away.
        sim.command(QStringLiteral("GRANT %1 KMRP 1").arg(ann.events.callId.toString(QUuid::WithoutBraces)));
        QTRY_COMPARE(ann.events.count(QStringLiteral("EventPresentationGranted mine 0")), 1);
        QCOMPARE(ann.view->IsPresenter(presenter), KR_S_OK);
        QVERIFY(!presenter);
    }
};

// Supplies main() with the application object that must exist before the library creates widgets,
// and runs the private slots as tests; the slot ending in _data supplies the rows for its
// namesake.
QTEST_MAIN(TestCorvaView)
#include "tst_corvaview.moc"
