/*
 * Tests KrViewer in both directions of remote control. Outgoing, Qt key and mouse events pass
 * through the viewer and InputMgr into CapturingCall, and sent() turns the captured packets into
 * short strings. Incoming, InjectKey() and InjectMouse() end in RecordingInjector, which logs
 * calls in place of touching the desktop. init() builds this chain anew for each test and data
 * row, and cleanup() takes it down from the viewer backwards; only the context, allocator, scope
 * and owner live through the whole run.
 */
#include "corvaview/engine/inputmgr.h"
#include "corvaview/engine/networkcontext.h"
#include "corvaview/engine/packetallocator.h"
#include "corvaview/ui/cursorprobe.h"
#include "corvaview/ui/desktopinjector.h"
#include "corvaview/ui/krviewer.h"
#include "../engine/capturingcall.h"
#include "fakeowner.h"
#include <QtTest/QtTest>

using namespace KR;

namespace {

// Records what would be injected into the desktop.
class RecordingInjector : public DesktopInjector
{
public:
    long SendMouse(int x, int y, int flags, int data) override
    {
        // Flags are logged in hexadecimal, position and data in decimal.
        events << QStringLiteral("mouse %1,%2 %3 %4").arg(x).arg(y).arg(flags, 0, 16).arg(data);
        return KR_S_OK;
    }
    // False means that nothing was pressed, either because the record is empty or because the key
    // is already down and the caller asked for onlyIfUp. Refused calls leave no entry in the log.
    bool Press(const KeyRecord &record, bool onlyIfUp) override
    {
        if (record.IsEmpty() || (onlyIfUp && down.contains(record.nativeCode)))
            return false;
        down << record.nativeCode;
        events << QStringLiteral("press %1").arg(record.nativeCode, 0, 16);
        return true;
    }
    bool Release(const KeyRecord &record) override
    {
        // remove() reports whether the code was in the set, so one call both tests for a held key
        // and forgets it.
        if (record.IsEmpty() || !down.remove(record.nativeCode))
            return false;
        events << QStringLiteral("release %1").arg(record.nativeCode, 0, 16);
        return true;
    }
    QRect PrimaryScreen() override { return primary; }
    QStringList events;
    // Codes pressed and not yet released. Clearing the event log does not touch this set.
    QSet<quint32> down;
    QRect primary{0, 0, 1920, 1080};
};

// Read() succeeds on every call and returns the public fields, so a test can change the cursor
// between two polls by assigning to them.
class FixedProbe : public CursorProbe
{
public:
    bool Read(int *i, QPoint *p) override
    {
        *i = index;
        *p = position;
        return true;
    }
    int index = 2;
    QPoint position{10, 10};
};

// Describes a desktop that is shared as a whole with its origin at (0, 0), so the origin adds no
// offset to mouse positions. Clipboard use is denied, and the process lookups return -1.
class Scope : public IInputScope
{
public:
    bool SharesDesktop() override { return true; }
    bool IsProcessShared(qint64) override { return true; }
    bool AllowsClipboard() override { return false; }
    QPoint SharedOrigin() override { return QPoint(); }
    qint64 ProcessAt(int, int) override { return -1; }
    qint64 ForegroundProcess() override { return -1; }
};

} // namespace

class TestViewerRemote : public QObject
{
    Q_OBJECT

    NetworkContext m_context;
    RefPtr<PacketAllocator> m_pool;
    Scope m_scope;
    FakeOwner m_owner;
    QScopedPointer<InputMgr> m_input;
    RefPtr<CapturingCall> m_call;
    QScopedPointer<KrViewer> m_viewer;
    // Not owned: the viewer receives it through a unique_ptr in init(), so the pointer is good
    // only until cleanup() destroys the viewer.
    RecordingInjector *m_injector = nullptr;

    // "code char flags vk" of every key event sent, "code x,y data" of every mouse event.
    QStringList sent()
    {
        // Byte 42 of each packet is read without checking the length, so this suits only tests
        // whose captured packets are all longer than that. The 32-byte pointer packets of the
        // cursor test have a counter of their own.
        QStringList out;
        for (const auto &p : qAsConst(m_call->sent)) {
            const QByteArray &b = p.second;
            // Without the cast to uchar, a virtual key such as 0xa0 would come out negative where
            // char is signed.
            const auto u8 = [&](int at) { return int(uchar(b[at])); };
            // 16-bit fields are stored high byte first: bytes 01 and 01 give 0x101.
            const auto u16 = [&](int at) { return u8(at) << 8 | u8(at + 1); };
            if (u8(42) == InputMgr::KeyEvent)
                out << QStringLiteral("key %1 %2 %3 %4").arg(u8(43)).arg(u8(44)).arg(u16(45), 0, 16).arg(u8(47), 0, 16);
            else if (u8(42) == InputMgr::MouseEvent)
                out << QStringLiteral("mouse %1 %2,%3 %4").arg(u8(43)).arg(u16(44)).arg(u16(46)).arg(qint32(u16(48) << 16 | u16(50)));
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        m_pool.reset(new PacketAllocator);
        m_context.SetAllocator(m_pool.get());
    }
    // Members are destroyed in reverse order of declaration, so m_pool goes before m_context; the
    // context's pointer to it is cleared first.
    void cleanupTestCase() { m_context.SetAllocator(nullptr); }
    // The manager gets its network context before the call is attached, and both grants come
    // before control is switched on. The viewer is made last because it takes the finished
    // manager.
    void init()
    {
        m_call.reset(new CapturingCall);
        m_input.reset(new InputMgr(&m_scope));
        m_input->SetNetworkMgr(&m_context);
        QCOMPARE(m_input->AttachCall(m_call.get()), KR_S_OK);
        m_input->OnPresentationGranted(QUuid::createUuid(), true);
        m_input->OnControlGranted(m_call->callId, true);
        m_input->SetRemoteControlEnabled(true);
        m_viewer.reset(new KrViewer(m_input.data(), &m_owner, 0));
        m_viewer->resize(600, 400);
        m_viewer->EventRemoteDisplay(QSize(1920, 1080), 24, 32, 32, 60, 34, 60, 26);
        // The raw pointer is kept before ownership passes to the viewer, so tests can read the
        // log.
        m_injector = new RecordingInjector;
        m_viewer->SetInjector(std::unique_ptr<DesktopInjector>(m_injector));
        // Control is switched on twice, in the manager above and in the viewer here; keys and
        // clicks go out only when both agree.
        m_viewer->SetRemoteControlEnabled(true);
    }
    // The viewer was given a raw pointer to the manager, and the manager one to the call, so each
    // user is destroyed before what it uses.
    void cleanup()
    {
        m_viewer.reset();
        m_input.reset();
        m_call.reset();
    }

    void keysCarryTheModifierFlags_data()
    {
        QTest::addColumn<QList<int>>("keys"); // positive: press, negative: release
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("events");
        // The modifier's own press already carries its flag: 0x11 is 0x01 for the press plus 0x10
        // for Shift, although the Qt event names no modifier. The release is 0x02 alone, as the
        // key is no longer held.
        QTest::newRow("Shift alone") << QList<int>{Qt::Key_Shift, -Qt::Key_Shift} << 0
                                     << QStringList{"key 1 0 11 a0", "key 2 0 2 a0"};
        // C is sent as 99, a small c, because Shift is not held; the Shift+A row expects 65, a
        // capital A. Both C events carry 0x40 for Ctrl.
        QTest::newRow("Ctrl+C") << QList<int>{Qt::Key_Control, Qt::Key_C, -Qt::Key_C, -Qt::Key_Control}
                                << int(Qt::ControlModifier)
                                << QStringList{"key 1 0 41 a2", "key 1 99 41 43", "key 2 99 42 43", "key 2 0 2 a2"};
        QTest::newRow("Alt") << QList<int>{Qt::Key_Alt, -Qt::Key_Alt} << 0
                             << QStringList{"key 1 0 101 a4", "key 2 0 2 a4"};
        QTest::newRow("Meta") << QList<int>{Qt::Key_Meta, -Qt::Key_Meta} << 0
                              << QStringList{"key 1 0 401 5b", "key 2 0 2 5b"};
        QTest::newRow("Shift+A") << QList<int>{Qt::Key_A, -Qt::Key_A} << int(Qt::ShiftModifier)
                                 << QStringList{"key 1 65 11 41", "key 2 65 12 41"};
        // The keypad modifier adds 0x1000 to the flags and changes the virtual key, while the
        // character is still 53, the digit 5.
        QTest::newRow("keypad 5") << QList<int>{Qt::Key_5} << int(Qt::KeypadModifier)
                                  << QStringList{"key 1 53 1001 65"};
        QTest::newRow("unknown key is swallowed") << QList<int>{Qt::Key_Launch0} << 0 << QStringList{};
    }
    void keysCarryTheModifierFlags()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, modifiers);
        QFETCH(QStringList, events);
        for (int k : keys) {
            const int key = qAbs(k);
            const bool isModifier = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
            // The row's modifiers go only to ordinary keys. The modifier keys are sent with none,
            // so their flags must come from the key itself.
            const auto m = Qt::KeyboardModifiers(isModifier ? 0 : modifiers);
            // Sent as they are: QTest would add presses of the modifier keys of its own.
            QKeyEvent event(k > 0 ? QEvent::KeyPress : QEvent::KeyRelease, key, m);
            QCoreApplication::sendEvent(m_viewer.data(), &event);
        }
        QCOMPARE(sent(), events);
    }

    void mouseEventsCarryTheirCodes_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("events");
        // Each button has three consecutive codes for press, double-click and release: left 3 to
        // 5, middle 6 to 8, right 9 to 11. Positions are expected unscaled, although the viewer is
        // 600 x 400 and the remote display 1920 x 1080.
        QTest::newRow("left") << int(Qt::LeftButton) << QStringList{"mouse 3 10,20 0", "mouse 5 10,20 0"};
        QTest::newRow("middle") << int(Qt::MiddleButton) << QStringList{"mouse 6 10,20 0", "mouse 8 10,20 0"};
        QTest::newRow("right") << int(Qt::RightButton) << QStringList{"mouse 9 10,20 0", "mouse 11 10,20 0"};
        // The second event is the same move: the input manager drops the repeat.
        QTest::newRow("fourth button moves") << int(Qt::XButton1) << QStringList{"mouse 1 10,20 0"};
    }
    void mouseEventsCarryTheirCodes()
    {
        QFETCH(int, button);
        QFETCH(QStringList, events);
        QTest::mousePress(m_viewer.data(), Qt::MouseButton(button), {}, QPoint(10, 20));
        QTest::mouseRelease(m_viewer.data(), Qt::MouseButton(button), {}, QPoint(10, 20));
        QCOMPARE(sent(), events);
    }

    void wheelSendsItsDelta()
    {
        // The delta is the vertical part of the angle, -120; the pixel delta is left empty.
        QWheelEvent wheel(QPointF(30, 40), QPointF(30, 40), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_viewer.data(), &wheel);
        QCOMPARE(sent(), QStringList{"mouse 2 30,40 -120"});
    }

    void nothingIsSentWithoutControl()
    {
        m_viewer->SetRemoteControlEnabled(false);
        QTest::keyClick(m_viewer.data(), Qt::Key_A);
        QTest::mouseClick(m_viewer.data(), Qt::LeftButton, {}, QPoint(5, 5));
        // Control on in the viewer but not granted by the input manager: still nothing.
        m_viewer->SetRemoteControlEnabled(true);
        // Now only the manager's switch is off. The single check at the end covers both halves,
        // since the capture is not emptied between them.
        m_input->SetRemoteControlEnabled(false);
        QTest::keyClick(m_viewer.data(), Qt::Key_A);
        QTest::mouseClick(m_viewer.data(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(sent(), QStringList{});
    }

    void receivedKeysPressOnlyTheModifiersAskedFor_data()
    {
        QTest::addColumn<QList<int>>("event"); // code, character, flags, virtual key
        QTest::addColumn<QStringList>("injected");
        QTest::newRow("plain a") << QList<int>{1, 'a', 0x01, 0x41} << QStringList{"press 41"};
        // Ctrl (0x40) is not down yet, so it is pressed before the key and released after it. The
        // key itself stays down until its own release event arrives.
        QTest::newRow("Ctrl+C") << QList<int>{1, 'c', 0x41, 0x43} << QStringList{"press 11", "press 43", "release 11"};
        QTest::newRow("shifted key without Shift asked") << QList<int>{1, '!', 0x01, 0x31} << QStringList{"press 31"};
        // Here Shift is asked for, yet no separate press of it is expected, because the key record
        // brings it along.
        QTest::newRow("record already carries Shift") << QList<int>{1, '!', 0x11, 0x31} << QStringList{"press 31"};
        // 0x0551 is 0x400 Meta + 0x100 Alt + 0x40 Ctrl + 0x10 Shift + 0x01 press. The modifiers
        // are released in the reverse of the order they were pressed in.
        QTest::newRow("all four modifiers")
            << QList<int>{1, 0, 0x0551, 0x70}
            << QStringList{"press 11", "press 12", "press 10", "press 5b", "press 70", "release 5b", "release 10",
                           "release 12", "release 11"};
        QTest::newRow("release of a key not down") << QList<int>{2, 'a', 0x02, 0x41} << QStringList{};
        QTest::newRow("unknown key") << QList<int>{1, 0, 0x01, 0xE8} << QStringList{};
    }
    void receivedKeysPressOnlyTheModifiersAskedFor()
    {
        QFETCH(QList<int>, event);
        QFETCH(QStringList, injected);
        // KR_S_OK is expected in every row, so an unknown key or a release of a key that is not
        // down is ignored and not reported as an error.
        QCOMPARE(m_viewer->InjectKey(event[0], event[1], event[2], event[3]), KR_S_OK);
        QCOMPARE(m_injector->events, injected);
    }

    void heldModifierIsNotPressedTwice()
    {
        m_viewer->InjectKey(1, 0, 0x11, 0xA0); // Shift down
        // Only the log is emptied; the injector still counts the key from the first call as down.
        m_injector->events.clear();
        m_viewer->InjectKey(1, 'A', 0x11, 0x41);
        QCOMPARE(m_injector->events, QStringList{"press 41"});
    }

    void receivedKeyCodesOutsideTheTableAreRefused()
    {
        // Code 3 is accepted but injects nothing, whereas 4 is the first code to be refused.
        QCOMPARE(m_viewer->InjectKey(3, 0, 0, 0), KR_S_OK);
        QCOMPARE(m_viewer->InjectKey(4, 'a', 0, 0x41), KR_E_UNEXPECTED);
        QVERIFY(m_injector->events.isEmpty());
    }

    void receivedMouseEventsAreInjected_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("data");
        QTest::addColumn<QString>("injected"); // empty: refused
        // Every accepted row contains 0xc001, and the others add one bit for their action: 0xc801
        // for the wheel, 0xc003 for left down.
        QTest::newRow("move") << 1 << 0 << "mouse 100,50 c001 0";
        QTest::newRow("wheel -120") << 2 << -120 << "mouse 100,50 c801 -120";
        // 0x10078 keeps only its low half, 0x0078 = 120. The row above shows that this half is
        // read as signed.
        QTest::newRow("wheel data is 16 bits") << 2 << 0x10078 << "mouse 100,50 c801 120";
        QTest::newRow("left double-click is a press") << 4 << 0 << "mouse 100,50 c003 0";
        QTest::newRow("middle double-click") << 7 << 0 << "mouse 100,50 c021 0";
        QTest::newRow("right double-click") << 10 << 0 << "mouse 100,50 c009 0";
        QTest::newRow("right up") << 11 << 0 << "mouse 100,50 c011 0";
        // Codes 1 to 11 are valid; 0 and 12 lie just outside either end.
        QTest::newRow("code 0") << 0 << 0 << "";
        QTest::newRow("code 12") << 12 << 0 << "";
    }
    void receivedMouseEventsAreInjected()
    {
        QFETCH(int, code);
        QFETCH(int, data);
        QFETCH(QString, injected);
        const long hr = m_viewer->InjectMouse(code, 100, 50, data);
        // The recorder's SendMouse() returns KR_S_OK every time, so a refusal can come only from
        // the viewer.
        QCOMPARE(hr, injected.isEmpty() ? KR_E_UNEXPECTED : KR_S_OK);
        QCOMPARE(m_injector->events, injected.isEmpty() ? QStringList() : QStringList{injected});
    }

    void cursorPollingSendsChangesOnly()
    {
        auto *probe = new FixedProbe;
        m_viewer->SetCursorProbe(std::unique_ptr<CursorProbe>(probe));
        QCOMPARE(m_viewer->SetPresenting(true), KR_S_OK);
        // KR_S_FALSE tells the caller that presenting was already on and nothing changed.
        QCOMPARE(m_viewer->SetPresenting(true), KR_S_FALSE);
        const auto pointerEvents = [this] {
            int n = 0;
            // Pointer packets are recognized by a length of 32 and the type in byte 26; the length
            // is tested first, so shorter packets are not read beyond their end.
            for (const auto &p : qAsConst(m_call->sent))
                n += p.second.size() == 32 && uchar(p.second[26]) == InputMgr::PointerPosition ? 1 : 0;
            return n;
        };
        m_viewer->SlotTimeOut();
        QCOMPARE(pointerEvents(), 1);
        // Time passes between the polls, so the count staying at 1 is not merely the effect of two
        // polls in quick succession.
        QTest::qWait(60);
        m_viewer->SlotTimeOut();
        QCOMPARE(pointerEvents(), 1);
        // The position stays at (10, 10), so the second packet is due to the index alone.
        probe->index = 6; // a shape change alone
        QTest::qWait(60);
        m_viewer->SlotTimeOut();
        QCOMPARE(pointerEvents(), 2);
        QCOMPARE(m_viewer->SetPresenting(false), KR_S_OK);
    }

    void injectionNeedsAPrimaryScreen()
    {
        // With an empty screen rectangle the viewer has to give up before it reaches SendMouse(),
        // hence the check that the log is empty.
        m_injector->primary = QRect();
        QCOMPARE(m_viewer->InjectMouse(1, 10, 10, 0), KR_E_UNEXPECTED);
        QVERIFY(m_injector->events.isEmpty());
    }
};

// Runs each private slot as a test, once per row where a matching _data slot exists, with init()
// and cleanup() around every row.
QTEST_MAIN(TestViewerRemote)
#include "tst_viewerremote.moc"
