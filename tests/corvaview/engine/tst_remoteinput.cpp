/*
 * Checks remote input from its key tables up to a real window. Two lower tests try the table
 * lookups and a single X key by themselves. The next two use managers attached to capturing calls:
 * one reads the bytes a controller would send, the other carries such bytes by hand to a presenter
 * and looks at its answer. The last test joins three peers through a simulated data server and
 * lets one drive a window of this process. The allocator and context are made once and shared; a
 * manager gets its context and call first, then the grants that say who presents and who controls.
 */
#include <QtTest/QtTest>
#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include "corvaview/engine/desktopinput.h"
#include "corvaview/engine/inputkey.h"
#include "corvaview/engine/inputmgr.h"
#include "corvaview/engine/keymap.h"
#include "corvaview/engine/networkcontext.h"
#include "corvaview/engine/packetallocator.h"
#include "capturingcall.h"
#include "dataserversim.h"
#include "networkpeer.h"
#include "tests/support/x11testmain.h"
#include <unistd.h>

using namespace KR;

namespace {

// What is shared: the whole desktop, or the windows of the processes listed.
class TestScope : public IInputScope
{
public:
    bool SharesDesktop() override { return desktop; }
    bool IsProcessShared(qint64 process) override { return processes.contains(process); }
    bool AllowsClipboard() override { return clipboard; }
    QPoint SharedOrigin() override { return origin; }
    // The lookup goes to DesktopInput, so a test that shares processes rather than the desktop
    // depends on the windows really on screen.
    qint64 ProcessAt(int x, int y) override { return DesktopInput::ProcessAt(x, y); }
    qint64 ForegroundProcess() override { return DesktopInput::FocusProcess(); }

    bool desktop = false;
    // Holds the test's own process from the start, so its own windows count as shared until a test
    // clears the set.
    QSet<qint64> processes{qint64(getpid())};
    bool clipboard = true;
    QPoint origin;
};

// Stands in for the desktop: each accepted event becomes one line of text, and a refused one
// leaves no trace. The number of lines therefore tells how many packets got through.
class RecordingHandler : public IInputHandler
{
public:
    long ShowRemotePointer(int kind, int x, int y) override
    {
        events << QStringLiteral("pointer %1 %2,%3").arg(kind).arg(x).arg(y);
        return KR_S_OK;
    }
    long InjectMouseEvent(int kind, int x, int y, int data) override
    {
        events << QStringLiteral("mouse %1 %2,%3 %4").arg(kind).arg(x).arg(y).arg(data);
        return KR_S_OK;
    }
    long InjectKeyEvent(int msg, int character, int keyFlags, int virtualKey) override
    {
        // The virtual key is written in hexadecimal and the other numbers in decimal: 'a' with key
        // 0x41 reads "key 1 97 0 41".
        events << QStringLiteral("key %1 %2 %3 %4").arg(msg).arg(character).arg(keyFlags).arg(virtualKey, 0, 16);
        return KR_S_OK;
    }
    QStringList events;
};

// A window of the test that records what reaches it.
class TargetWindow : public QWidget
{
public:
    QStringList events;

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        events << QStringLiteral("press %1 %2,%3").arg(int(e->button())).arg(e->pos().x()).arg(e->pos().y());
    }
    void mouseReleaseEvent(QMouseEvent *e) override { events << QStringLiteral("release %1").arg(int(e->button())); }
    void wheelEvent(QWheelEvent *e) override { events << QStringLiteral("wheel %1").arg(e->angleDelta().y()); }
    void keyPressEvent(QKeyEvent *e) override
    {
        // A key held down while the next input crosses a loaded machine is repeated by the X
        // server itself: those presses are not input that was sent.
        if (e->isAutoRepeat())
            return;
        // The modifier keys are named by hand so that their entries have a fixed text; other keys
        // take the name QKeySequence gives them.
        QString name = e->key() == Qt::Key_Shift     ? QStringLiteral("Shift")
                     : e->key() == Qt::Key_Control ? QStringLiteral("Ctrl")
                                                   : QKeySequence(e->key()).toString();
        // Control is put in front before Shift, so a key with both would read "Shift+Ctrl+" and
        // its name.
        if (e->modifiers() & Qt::ControlModifier)
            name.prepend(QLatin1String("Ctrl+"));
        if (e->modifiers() & Qt::ShiftModifier)
            name.prepend(QLatin1String("Shift+"));
        // Control characters are left out of the record. Ctrl+C may carry the character 3 as its
        // text, which is below a space, so the entry stays "key Ctrl+C"; Shift+A keeps its text
        // and gives "key Shift+A A".
        const QString text = e->text().isEmpty() || e->text().at(0) < QLatin1Char(' ') ? QString() : e->text();
        events << QStringLiteral("key %1 %2").arg(name, text).trimmed();
    }
};

// Asks a separate X client what the clipboard holds, so the answer comes through the X selection
// and not from Qt's own copy. The result is empty if xclip does not start, and whatever has been
// read so far if it is still running after five seconds.
QString xclip()
{
    QProcess process;
    process.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    // The test process owns the selection: it must answer while xclip asks.
    QElapsedTimer clock;
    // The loop waits with qWait because it runs the event loop; a blocking wait for the process
    // would keep the request from being answered.
    clock.start();
    while (process.state() != QProcess::NotRunning && clock.elapsed() < 5000)
        QTest::qWait(10);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestRemoteInput : public QObject
{
    Q_OBJECT

    NetworkContext m_context;
    RefPtr<PacketAllocator> m_pool;

    // A manager attached to a capturing call, with presenter and controller set.
    void attach(InputMgr &manager, CapturingCall *call, const QUuid &presenter, const QUuid &controller)
    {
        // The context and the call come before the grants, in the same order as in the test with
        // real peers. A failed check here returns from this helper alone, not from the test that
        // called it.
        manager.SetNetworkMgr(&m_context);
        QCOMPARE(manager.AttachCall(call), KR_S_OK);
        manager.OnPresentationGranted(presenter, true);
        manager.OnControlGranted(controller, true);
    }
    // Builds a packet from captured bytes as if it had come from the given sender. The id is
    // stamped after the copy, which would otherwise overwrite it, so one captured message can be
    // replayed under different senders. The returned pointer takes over the reference that
    // Allocate gave.
    RefPtr<IPacket> packetOf(const QByteArray &bytes, const QUuid &sender)
    {
        IPacket *packet = nullptr;
        m_pool->Allocate(&packet);
        uchar *data = nullptr;
        int size = 0;
        packet->GetReadBuffer(&data, &size);
        memcpy(data, bytes.constData(), size_t(qMin(size, bytes.size())));
        PacketFormat::StampId(packet, sender);
        return RefPtr<IPacket>::adopt(packet);
    }

private slots:
    void initTestCase()
    {
        m_pool.reset(new PacketAllocator);
        m_context.SetAllocator(m_pool.get());
    }
    // The context lets go of the pool while both exist: m_pool is declared after m_context and is
    // therefore destroyed first.
    void cleanupTestCase() { m_context.SetAllocator(nullptr); }

    void keyTablesFindTheirRecords_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("flags");
        QTest::newRow("A with Shift and Control") << int(Qt::Key_A) << int(Qt::ShiftModifier | Qt::ControlModifier) << 0x41 << 0x1;
        // This row and the plain Home row share code 0x24 and differ in their flags, 0 against
        // 0x1000000, so a lookup that looked at the code alone would mix them up.
        QTest::newRow("Home with Shift and Keypad") << int(Qt::Key_Home) << int(Qt::ShiftModifier | Qt::KeypadModifier) << 0x24 << 0;
        QTest::newRow("5 plain") << int(Qt::Key_5) << 0 << 0x35 << 0;
        QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << 0x65 << 0x200;
        QTest::newRow("Home plain is extended") << int(Qt::Key_Home) << 0 << 0x24 << 0x1000000;
        QTest::newRow("exclamation") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << 0x31 << 0x1;
    }
    void keyTablesFindTheirRecords()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QFETCH(int, flags);
        const KeyMap map = KeyMap::Filled(KeyMap::Windows);
        KeyRecord record;
        // Extra modifiers must not hide a record: A with Shift and Control is still found, with
        // the flags 0x1.
        QVERIFY(map.LookupQt(quint32(key), quint32(modifiers), &record));
        QCOMPARE(int(record.nativeCode), code);
        QCOMPARE(int(record.nativeFlags), flags);
        // The Windows controller's key comes back to the same record.
        KeyRecord back;
        // Code and flags together name the key: 0x31 with flags 0x1 has to come back as the
        // exclamation mark.
        QVERIFY(map.FindByNative(record.nativeCode, record.nativeFlags, &back));
        QCOMPARE(int(back.qtKey), key);

        const KeyMap apple = KeyMap::Filled(KeyMap::Apple);
        // These checks use no column of the table, so they run again with each row. The record is
        // reused, and each QVERIFY stops the test before an old value could be read.
        QVERIFY(apple.FindByQt(Qt::Key_Q, 0, &record));
        QCOMPARE(record.nativeCode, 12u);
        QVERIFY(apple.FindByQt(Qt::Key_Up, Qt::KeypadModifier, &record));
        QCOMPARE(record.nativeFlags, 0x30000u);
    }

    // Walks one key through up, down and up again. Press and Release return true when they change
    // something and false when the key is already where they would put it. The final release also
    // keeps Q from staying down on the X server for the tests that follow.
    void inputKeyPressesWhatIsUpAndReleasesWhatIsDown()
    {
        KeyRecord record;
        QVERIFY(KeyMap::Filled(KeyMap::Windows).FindByNative(0x51, 0, &record)); // Q
        InputKey key(record);
        // 0x71 is the X keysym of the small letter q, as the record was looked up without flags.
        QCOMPARE(key.Keysym(), 0x71ul);
        QVERIFY(!key.Release());
        QVERIFY(key.Press(true));
        // The state is polled because the press has to pass through the X server before it shows.
        QTRY_VERIFY(key.IsDown());
        QVERIFY(!key.Press(true));
        QVERIFY(key.Release());
        QTRY_VERIFY(!key.IsDown());
        // A key made without a record has nothing to press, so both calls report false.
        QVERIFY(!InputKey().Press(false));
        QVERIFY(!InputKey().Release());
    }

    // KR_S_FALSE means that nothing was sent and nothing went wrong; KR_E_FAIL is a refusal. The
    // call's own id is passed as the controller, so the manager under test is the one in control.
    void sendingThrottlesMovesAndRefusesHeldModifiers()
    {
        const RefPtr<CapturingCall> call(new CapturingCall);
        TestScope scope;
        InputMgr controller(&scope);
        attach(controller, call.get(), QUuid::createUuid(), call->callId);
        QCOMPARE(controller.SendMouseEvent(MouseMove, 10, 10, 0), KR_S_FALSE); // remote control off
        controller.SetRemoteControlEnabled(true);
        QCOMPARE(controller.SendMouseEvent(MouseMove, 10, 10, 0), KR_S_OK);
        // A second move right after the first waits for the next 50 ms; a press does not.
        QCOMPARE(controller.SendMouseEvent(MouseMove, 11, 10, 0), KR_S_FALSE);
        QCOMPARE(controller.SendMouseEvent(MouseLeftDown, 11, 10, 0), KR_S_OK);
        // 60 ms is past the 50 ms limit, so the clock can no longer be what holds back the moves
        // that follow.
        QTest::qWait(60);
        QCOMPARE(controller.SendMouseEvent(MouseMove, 12, 10, 0), KR_S_OK);
        QTest::qWait(60);
        QCOMPARE(controller.SendMouseEvent(MouseMove, 12, 10, 0), KR_S_FALSE); // a repeat
        // Key 0x10 going down is refused with flags 3, while the "up all" message with the same
        // flags is sent. With flags 0 the same key goes out in the window test below.
        QCOMPARE(controller.SendKeyEvent(RemoteKeyDown, 0, 3, 0x10), KR_E_FAIL);
        QCOMPARE(controller.SendKeyEvent(RemoteKeyUpAll, 0, 3, 0x10), KR_S_OK);
        // Four packets for the four calls that returned KR_S_OK after remote control was turned
        // on: move, press, move, key. The last number is the packet's length, 52 bytes for a mouse
        // event and 48 for a key.
        QCOMPARE(call->shapes(), QStringList({"0:16:13:52", "0:16:13:52", "0:16:13:52", "0:16:13:48"}));
        // Attaching again lets the same move go once more.
        controller.AttachCall(call.get());
        QCOMPARE(controller.SendMouseEvent(MouseMove, 12, 10, 0), KR_S_OK);
        const QByteArray move = call->sent.last().second;
        // From byte 38 on come six leading bytes, then x = 12 as 000c, y = 10 as 000a and four
        // bytes of data: 14 bytes, which with the 38 before them make 52.
        QCOMPARE(move.mid(38).toHex(), QByteArray("4b4d4f4902" "01" "000c" "000a" "00000000"));
        QCOMPARE(controller.SendClipboardText(QString(InputMgr::kMaxClipboardBytes + 1, 'x')), KR_E_UNEXPECTED);
    }

    // The presenter takes input only from the controlling call, clipboard text only from its
    // partner while sharing allows it, and nothing aimed at what it does not share.
    void receivingChecksSenderAndTarget()
    {
        const RefPtr<CapturingCall> presenterCall(new CapturingCall), controllerCall(new CapturingCall);
        TestScope scope;
        // With the whole desktop shared, the point 5,6 needs no window under it, so the first
        // checks turn on the sender alone.
        scope.desktop = true;
        InputMgr controller(&scope), presenter(&scope);
        attach(controller, controllerCall.get(), presenterCall->callId, controllerCall->callId);
        attach(presenter, presenterCall.get(), presenterCall->callId, controllerCall->callId);
        RecordingHandler handler;
        presenter.SetInputHandler(&handler);
        controller.SetRemoteControlEnabled(true);
        // The three messages are captured in this order and picked by index below: 0 is the mouse,
        // 1 the key, 2 the clipboard text.
        controller.SendMouseEvent(MouseLeftDown, 5, 6, 0);
        controller.SendKeyEvent(RemoteKeyDown, 'a', 0, 0x41);
        controller.SendClipboardText(QStringLiteral("copied"));
        QCOMPARE(controllerCall->sent.size(), 3);
        const auto from = [&](int index, const QUuid &sender) {
            return presenter.OnInputData(packetOf(controllerCall->sent.value(index).second, sender).get());
        };
        QCOMPARE(from(0, controllerCall->callId), KR_S_OK);
        QCOMPARE(from(1, controllerCall->callId), KR_S_OK);
        QCOMPARE(handler.events, QStringList({"mouse 2 5,6 0", "key 1 97 0 41"}));
        const QUuid stranger = QUuid::createUuid();
        QCOMPARE(from(0, stranger), KR_E_FAIL);
        QCOMPARE(from(1, stranger), KR_E_FAIL);
        QCOMPARE(from(2, stranger), KR_E_FAIL);
        // One refusal counted for each of the stranger's packets.
        QCOMPARE(presenter.RefusedEvents(), 3);

        // Clipboard text with a length that does not match the bytes is ignored.
        QByteArray bad = controllerCall->sent.value(2).second;
        // Changes a copy; the captured packet stays whole for the clipboard check that follows.
        bad[48] = char(bad[48] + 1);
        QCOMPARE(presenter.OnInputData(packetOf(bad, controllerCall->callId).get()), KR_E_INVALIDARG);
        scope.clipboard = false;
        // Even the controlling partner is refused once the scope no longer allows the clipboard.
        QCOMPARE(from(2, controllerCall->callId), KR_E_FAIL);

        // Control handed back to the presenter: the former controller's input is refused.
        presenter.OnControlGranted(presenterCall->callId, true);
        QCOMPARE(from(0, controllerCall->callId), KR_E_FAIL);
        // Aimed at a window of a process that is not shared.
        presenter.OnControlGranted(controllerCall->callId, true);
        scope.desktop = false;
        // The set starts with this process, so it is emptied to leave nothing shared. Control was
        // given back just before, which leaves the target as the reason for the refusal.
        scope.processes.clear();
        QCOMPARE(from(0, controllerCall->callId), KR_E_FAIL);
        scope.desktop = true;
        // Still the two events from the start: none of the refused packets reached the handler.
        QCOMPARE(handler.events.size(), 2);
        // A short packet of each kind is refused before any field is read.
        for (int cut : {43, 48, 51}) {
            // Of the 52 bytes, 43 end before the coordinates, 48 end just before the data field
            // and 51 lack its last byte.
            QByteArray shortened = controllerCall->sent.value(0).second.left(cut);
            // Byte 5 is the low byte of the length in the header. It is set to the shortened size
            // so that the header agrees with the bytes and the missing fields are what gets
            // refused.
            shortened[5] = char(cut);
            QCOMPARE(presenter.OnInputData(packetOf(shortened, controllerCall->callId).get()), KR_E_INVALIDARG);
        }
    }

    // A controller drives a test window of the presenter through the simulator and XTest.
    void controllerInputReachesThePresentersWindow()
    {
        DataServerSim sim;
        QVERIFY(sim.start({}));
        NetworkPeer ann(QStringLiteral("Ann")), bob(QStringLiteral("Bob")), eve(QStringLiteral("Eve"));
        TestScope annScope, bobScope, eveScope;
        bobScope.clipboard = eveScope.clipboard = false; // one process, one clipboard: only Ann watches it
        InputMgr annInput(&annScope), bobInput(&bobScope), eveInput(&eveScope);
        DesktopInput desktop;
        // Ann will present, so hers is the manager whose accepted input is replayed on the X
        // server.
        annInput.SetInputHandler(&desktop);
        const struct {
            NetworkPeer *peer;
            InputMgr *input;
        } sides[] = {{&ann, &annInput}, {&bob, &bobInput}, {&eve, &eveInput}};
        for (const auto &side : sides) {
            InputMgr *input = side.input;
            // Both hooks are set before Connect, so a grant that arrives early is not missed. They
            // hold a plain pointer to the manager, which must outlive them.
            side.peer->recorder->onData = [input](int, IPacket *packet) {
                quint32 tag = 0;
                // Data of other channels comes through the same hook and is passed over here.
                if (KR_SUCCEEDED(PacketFormat::ChannelTagOf(packet, &tag)) && tag == PacketFormat::TagInput)
                    input->OnInputData(packet);
            };
            side.peer->recorder->onGrant = [input](const QUuid &call, unsigned tag, bool granted) {
                if (tag == Moderation::TagPresentation)
                    input->OnPresentationGranted(call, granted);
                else if (tag == Moderation::TagControl)
                    input->OnControlGranted(call, granted);
            };
            QVERIFY(KR_SUCCEEDED(side.peer->manager->Connect(QStringLiteral("127.0.0.1"), sim.port, false, QString())));
            QTRY_COMPARE(side.peer->recorder->state(), int(INetworkCall::InCall));
            input->SetNetworkMgr(side.peer->manager->GetContext());
            QCOMPARE(input->AttachCall(side.peer->call().get()), KR_S_OK);
            // Switched on for all three sides, so Eve's input is not held back by her own switch
            // later on.
            input->SetRemoteControlEnabled(true);
        }
        sim.command(QStringLiteral("GRANT %1 KMRP 0").arg(ann.callId().toString(QUuid::WithoutBraces)));
        // Bob's view is awaited, which shows that the grant has crossed the server.
        QTRY_COMPARE(bobInput.Presenter(), ann.callId());
        static_cast<INetworkModeration *>(bob.concrete())->RequestControl(true);
        QTRY_VERIFY(!ann.recorder->requests.isEmpty());
        static_cast<INetworkModeration *>(ann.concrete())->GrantControl(bob.callId(), true);
        QTRY_COMPARE(bobInput.Controller(), bob.callId());
        // Ann's view matters most here, as her manager decides whose input is taken.
        QCOMPARE(annInput.Controller(), bob.callId());

        // Ann's scope shares this process and not the desktop, so the events are accepted because
        // this window lies under the point and has the focus.
        TargetWindow window;
        window.setGeometry(100, 100, 300, 200);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::qWait(100);
        // Screen coordinates of the window's point 40,30, which the recorded presses must show
        // again.
        const QPoint at = window.mapToGlobal(QPoint(40, 30));
        const auto mouse = [&](int kind, int data = 0) {
            QVERIFY(KR_SUCCEEDED(bobInput.SendMouseEvent(kind, at.x(), at.y(), data)));
        };
        const auto key = [&](int msg, int character, int flags, int vk) {
            QVERIFY(KR_SUCCEEDED(bobInput.SendKeyEvent(msg, character, flags, vk)));
        };
        mouse(MouseLeftDown);
        mouse(MouseLeftUp);
        mouse(MouseRightDown);
        mouse(MouseRightUp);
        // A notch is 120, so 120 arrives as one wheel event and -240 as two of -120.
        mouse(MouseWheel, 120);
        mouse(MouseWheel, -240);
        // Modifiers travel as keys of their own around the letter; the window sees Shift+A because
        // Shift is still down on the X server.
        key(RemoteKeyDown, 0, 0, 0x10);
        key(RemoteKeyDown, 'A', 0x30, 0x41);
        key(RemoteKeyUp, 'A', 0x30, 0x41);
        key(RemoteKeyUp, 0, 0, 0x10);
        key(RemoteKeyDown, 0, 0, 0x11);
        key(RemoteKeyDown, 3, 0, 0x43);
        key(RemoteKeyUp, 3, 0, 0x43);
        key(RemoteKeyUp, 0, 0, 0x11);
        // Fourteen calls give eleven entries: four for the buttons, three for the wheel and four
        // for the keys pressed. The window does not record key releases.
        const QStringList expected{"press 1 40,30", "release 1", "press 2 40,30", "release 2", "wheel 120",
                                   "wheel -120", "wheel -120", "key Shift+Shift", "key Shift+A A", "key Ctrl+Ctrl", "key Ctrl+C"};
        // The input crosses the data server and the X server: a loaded machine may take its time.
        // Compared as text, so that a failure shows what did arrive.
        QTRY_COMPARE_WITH_TIMEOUT(window.events.join(QLatin1String(" | ")), expected.join(QLatin1String(" | ")), 20000);

        // Eve presents nothing and controls nothing: her input and clipboard text are refused.
        eveInput.OnControlGranted(eve.callId(), true);
        // Just Eve's own manager was told that she controls; Ann's still names Bob, so the refusal
        // has to come from Ann's side.
        eveInput.SendMouseEvent(MouseLeftDown, at.x(), at.y(), 0);
        eveInput.SendKeyEvent(RemoteKeyDown, 'x', 0, 0x58);
        eveInput.SendClipboardText(QStringLiteral("from eve"));
        // Exactly three also means that none of Bob's events was refused.
        QTRY_COMPARE(annInput.RefusedEvents(), 3);

        // Clipboard text from the controller arrives through the X selection.
        QVERIFY(KR_SUCCEEDED(bobInput.SendClipboardText(QStringLiteral("from bob"))));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("from bob"));
        // Read by another process as well, since Qt alone could answer from what this process
        // holds.
        QCOMPARE(xclip(), QStringLiteral("from bob"));
        // With clipboard sharing off on the presenter's side nothing arrives.
        annScope.clipboard = false;
        bobInput.SendClipboardText(QStringLiteral("not allowed"));
        // The count is awaited first: it shows that the text has arrived and been refused, so the
        // unchanged clipboard below is not simply read too early.
        QTRY_COMPARE(annInput.RefusedEvents(), 4);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("from bob"));
        // Nothing of Eve's reached the window in the meantime.
        QCOMPARE(window.events, expected);

        // The managers are declared after the peers and so are destroyed before them; the hooks
        // that point at them are cleared first.
        for (const auto &side : sides) {
            side.peer->recorder->onData = nullptr;
            side.peer->recorder->onGrant = nullptr;
            side.input->DetachCall();
        }
    }
};

KR_X11_TEST_MAIN(TestRemoteInput)
#include "tst_remoteinput.moc"
