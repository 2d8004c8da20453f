/*
 * Carries mouse, key, pointer and clipboard input over a call's control connection, in both
 * directions. AttachCall takes the packet pool, the sender and the own id that sending needs, and
 * fails unless SetNetworkMgr has supplied a context; DetachCall drops them. The grants set
 * m_presenter and m_controller, and these two ids decide where input is addressed and from whom it
 * is accepted. Incoming packets go from OnInputData to Deliver, which checks length and sender,
 * and for mouse, key and clipboard also the scope, before the handler or the clipboard is touched.
 */
#include "corvaview/engine/inputmgr.h"
#include "corvaview/base/logger.h"
#include "corvaview/base/refptr.h"
#include "corvaview/engine/iinputhandler.h"
#include "corvaview/engine/inetworkcall.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/ipacketallocator.h"
#include "corvaview/engine/networkcontext.h"
#include "corvaview/engine/networkiids.h"
#include "corvaview/engine/packetformat.h"
#include "corvaview/engine/packetreader.h"
#include "corvaview/engine/packetwriter.h"
#include "corvaview/engine/sendoncontrol.h"
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtCore/QtEndian>

namespace KR {

namespace {

// Windows virtual-key codes: Shift, Control and Alt, then the two Windows keys and the menu key,
// then the left and right forms of the first three.
bool isModifierKey(int virtualKey)
{
    return (virtualKey >= 0x10 && virtualKey <= 0x12) || (virtualKey >= 0x5B && virtualKey <= 0x5D)
        || (virtualKey >= 0xA0 && virtualKey <= 0xA5);
}

} // namespace

InputMgr::InputMgr(IInputScope *scope, const QString &name) : QObject(nullptr), DebugObject(name), m_scope(scope)
{
    // QGuiApplication::clipboard needs a GUI application. Under a plain QCoreApplication the
    // pointer is not set, and the clipboard steps test for that.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        m_clipboard = QGuiApplication::clipboard();
}

InputMgr::~InputMgr()
{
    // Has to run while m_clipboard is still set, because ConnectClipboard returns at once without
    // it and would leave the signal connected.
    DetachCall();
    m_clipboard = nullptr;
}

long InputMgr::SetNetworkMgr(NetworkContext *context)
{
    if (!context)
        return KR_E_POINTER;
    if (context == m_context)
        return KR_S_FALSE;
    m_context = context;
    return KR_S_OK;
}

long InputMgr::SetInputHandler(IInputHandler *handler)
{
    if (!handler)
        return KR_E_POINTER;
    if (handler == m_handler)
        return KR_S_FALSE;
    m_handler = handler;
    return KR_S_OK;
}

long InputMgr::SetEventSink(IInputEventSink *sink)
{
    if (!sink)
        return KR_E_POINTER;
    m_sink = sink;
    return KR_S_OK;
}

void InputMgr::ConnectClipboard(bool on)
{
    // The check against the current state keeps the signal from being connected twice, which would
    // send each change twice.
    if (!m_clipboard || on == m_clipboardConnected)
        return;
    if (on)
        connect(m_clipboard, &QClipboard::dataChanged, this, &InputMgr::ClipboardDataChanged, Qt::QueuedConnection);
    else
        disconnect(m_clipboard, &QClipboard::dataChanged, this, &InputMgr::ClipboardDataChanged);
    m_clipboardConnected = on;
}

long InputMgr::AttachCall(INetworkCall *call)
{
    // Starting from the detached state means that a failure below cannot leave parts of the
    // earlier call in use.
    DetachCall();
    // Lets the first position through even if it equals the last one sent on the earlier call.
    m_pointerResend = m_mouseResend = true;
    // Invalid clocks let the first event after attaching pass at once.
    m_pointerClock.invalidate();
    m_mouseClock.invalidate();
    long hr = !call ? KR_E_POINTER : m_context ? m_context->GetAllocator(m_pool.put()) : KR_E_UNEXPECTED;
    if (KR_SUCCEEDED(hr))
        hr = call->QueryInterface(IID_INetworkPacketSender, reinterpret_cast<void **>(m_sender.put()));
    if (KR_SUCCEEDED(hr))
        hr = call->GetCallId(&m_own);
    if (KR_FAILED(hr)) {
        // The pool or the sender may already be held when a later step fails; both are let go so
        // that the Send methods see no half-attached call.
        DetachCall();
        return hr;
    }
    if (m_scope && m_scope->AllowsClipboard())
        ConnectClipboard(true);
    return KR_S_OK;
}

long InputMgr::DetachCall()
{
    ConnectClipboard(false);
    // Taken before the resets, so that detaching twice answers KR_S_FALSE the second time.
    const bool held = m_pool || m_sender;
    m_pool.reset();
    m_sender.reset();
    m_own = QUuid();
    return held ? KR_S_OK : KR_S_FALSE;
}

long InputMgr::OnPresentationGranted(const QUuid &call, bool granted)
{
    if (granted) {
        m_presenter = call;
        return KR_S_OK;
    }
    // A withdrawal counts only for the current holder: after grants to A and then B, a late
    // withdrawal for A leaves B as presenter. OnControlGranted keeps the same rule.
    if (m_presenter == call)
        m_presenter = QUuid();
    return KR_S_FALSE;
}

long InputMgr::OnControlGranted(const QUuid &call, bool granted)
{
    if (granted)
        m_controller = call;
    else if (m_controller == call)
        m_controller = QUuid();
    return KR_S_FALSE;
}

// Returns true when the event should be dropped. The clock restarts only when an event passes, so
// a steady stream still gets one through each time more than kThrottleMs has gone by.
bool InputMgr::Throttled(QElapsedTimer *clock)
{
    if (clock->isValid() && clock->elapsed() <= kThrottleMs)
        return true;
    clock->start();
    return false;
}

// Wraps the fields as tag, subtype and fields in one packet addressed to the presenter. First and
// last flag are both set because the event is never split.
long InputMgr::SendToPresenter(int subType, const QByteArray &fields)
{
    PacketWriter writer;
    long hr = writer.Begin(m_pool.get(), PacketFormat::ChannelData, PacketFormat::FlagFirst | PacketFormat::FlagLast,
                           &m_presenter);
    if (KR_FAILED(hr))
        return hr;
    writer.PutU32(PacketFormat::TagInput);
    writer.PutU8(quint8(subType));
    writer.PutBytes(fields);
    return SendOnControl(m_sender.get(), writer);
}

long InputMgr::SendMouseEvent(int kind, int x, int y, int data)
{
    if (!m_sender || !m_remoteControl || m_presenter.isNull())
        return KR_S_FALSE;
    // Repeats are dropped before the throttle is asked, so they do not restart its clock and delay
    // the next real move.
    if (!m_mouseResend && kind == m_mouseKind && x == m_mouseX && y == m_mouseY && data == m_mouseData)
        return KR_S_FALSE;
    // Only moves are throttled. A dropped button release would leave the button held on the
    // presenter's desktop.
    if (kind == MouseMove && Throttled(&m_mouseClock))
        return KR_S_FALSE;
    if (!m_pool)
        return KR_E_FAIL;
    // Kind in byte 0, x in 1 and 2, y in 3 and 4, data in 5 to 8. An x of 300 is sent as 01 2C,
    // and -5 as FF FB, which Deliver turns back into -5 through qint16.
    QByteArray fields(9, '\0');
    auto *p = reinterpret_cast<uchar *>(fields.data());
    p[0] = uchar(kind);
    qToBigEndian<quint16>(quint16(x), p + 1);
    qToBigEndian<quint16>(quint16(y), p + 3);
    qToBigEndian<quint32>(quint32(data), p + 5);
    const long hr = SendToPresenter(MouseEvent, fields);
    // Remembered only after a successful send, so that a failed event is not taken for a repeat
    // when it is tried again.
    if (KR_SUCCEEDED(hr)) {
        m_mouseResend = false;
        m_mouseKind = kind;
        m_mouseX = x;
        m_mouseY = y;
        m_mouseData = data;
    }
    return hr;
}

long InputMgr::SendKeyEvent(int msg, int character, int keyFlags, int virtualKey)
{
    // Refuses a modifier key when both low bits of keyFlags are set: 7 is refused, 5 passes.
    // RemoteKeyUpAll is exempt so that the release always gets past this test.
    if (msg != RemoteKeyUpAll && (keyFlags & 3) == 3 && isModifierKey(virtualKey))
        return KR_E_FAIL;
    if (!m_sender || !m_remoteControl || m_presenter.isNull())
        return KR_S_FALSE;
    if (!m_pool)
        return KR_E_FAIL;
    // Message, character, two bytes of flags, virtual key. Character and virtual key have one byte
    // each on the wire.
    QByteArray fields(5, '\0');
    auto *p = reinterpret_cast<uchar *>(fields.data());
    p[0] = uchar(msg);
    p[1] = uchar(character);
    qToBigEndian<quint16>(quint16(keyFlags), p + 2);
    p[4] = uchar(virtualKey);
    return SendToPresenter(KeyEvent, fields);
}

long InputMgr::SendPointerPosition(int kind, int x, int y)
{
    if (!m_pointerResend && kind == m_pointerKind && x == m_pointerX && y == m_pointerY)
        return KR_S_FALSE;
    if (Throttled(&m_pointerClock))
        return KR_S_FALSE;
    if (!m_sender)
        return KR_S_FALSE;
    if (!m_pool)
        return KR_E_FAIL;
    // Positions travel relative to the shared area: with the origin at 480, a desktop x of 500 is
    // sent as 20 and one of 470 as -10.
    const QPoint origin = m_scope ? m_scope->SharedOrigin() : QPoint();
    PacketWriter writer;
    // No target is given here, unlike the mouse and key events, which are addressed to the
    // presenter.
    long hr = writer.Begin(m_pool.get(), PacketFormat::ChannelData, PacketFormat::FlagFirst | PacketFormat::FlagLast);
    if (KR_FAILED(hr))
        return hr;
    writer.PutU32(PacketFormat::TagInput);
    writer.PutU8(PointerPosition);
    writer.PutU8(quint8(kind));
    writer.PutU16(quint16(x - origin.x()));
    writer.PutU16(quint16(y - origin.y()));
    hr = SendOnControl(m_sender.get(), writer);
    if (KR_SUCCEEDED(hr)) {
        m_pointerResend = false;
        m_pointerKind = kind;
        m_pointerX = x;
        m_pointerY = y;
    }
    return hr;
}

long InputMgr::SendClipboardText(const QString &text)
{
    QUuid target;
    // The controller writes to the presenter and the presenter to the controller. If either is
    // unknown or both are the same, the target stays null and nothing is sent.
    if (!m_presenter.isNull() && !m_controller.isNull() && m_presenter != m_controller)
        target = m_own == m_controller ? m_presenter : m_controller;
    if (!m_sender || target.isNull())
        return KR_S_FALSE;
    if (!m_pool)
        return KR_E_FAIL;
    const QByteArray bytes = text.toUtf8();
    // A text that does not fit one packet is not sent rather than sent cut.
    if (bytes.size() > kMaxClipboardBytes)
        return KR_E_UNEXPECTED;
    PacketWriter writer;
    long hr = writer.Begin(m_pool.get(), PacketFormat::ChannelData, PacketFormat::FlagFirst | PacketFormat::FlagLast,
                           &target);
    if (KR_FAILED(hr))
        return hr;
    writer.PutU32(PacketFormat::TagInput);
    writer.PutU8(ClipboardText);
    // The format number; Deliver ignores text that carries any other.
    writer.PutU32(1);
    // The length field has 16 bits, so kMaxClipboardBytes must not exceed 65535; otherwise the
    // receiver's exact length check would reject the packet.
    writer.PutU16(quint16(bytes.size()));
    writer.PutBytes(bytes);
    return SendOnControl(m_sender.get(), writer);
}

void InputMgr::ClipboardDataChanged()
{
    if (m_writingClipboard || !m_clipboard)
        return;
    // Empty when the clipboard holds something other than text, such as an image; nothing is sent
    // then.
    const QString text = m_clipboard->text();
    if (!text.isEmpty())
        SendClipboardText(text);
}

void InputMgr::stopMouse()
{
    m_mouseStop = false;
    m_lastMouse = QPoint();
}

void InputMgr::Log(const QString &text)
{
    if (m_sink)
        m_sink->EventLog(text);
}

long InputMgr::Refuse(const QString &what, const QUuid &sender)
{
    // Each refusal is counted, but logged once per kind and sender, so a stream of refused events
    // does not flood the log. The error code lets callers return the result directly.
    ++m_refused;
    const QString key = what + sender.toString();
    if (!m_refusalsLogged.contains(key)) {
        m_refusalsLogged.insert(key);
        defaultLogger()->Log(1, QStringLiteral("Input: refused %1 from %2").arg(what, sender.toString()));
    }
    return KR_E_FAIL;
}

bool InputMgr::CheckMouseTarget(int x, int y)
{
    if (!m_scope)
        return false;
    if (m_scope->SharesDesktop())
        return true;
    // ProcessAt may answer -1 for no process; the scope then decides on that value.
    return m_scope->IsProcessShared(m_scope->ProcessAt(x, y));
}

bool InputMgr::CheckKeyTarget(int msg)
{
    if (!m_scope)
        return false;
    // Releases pass wherever the focus is. A key pressed in a shared window would otherwise stay
    // down once the focus moved to an unshared one.
    if (m_scope->SharesDesktop() || msg == RemoteKeyUp || msg == RemoteKeyUpAll)
        return true;
    return msg == RemoteKeyDown && m_scope->IsProcessShared(m_scope->ForegroundProcess());
}

void InputMgr::WriteClipboard(const QString &text)
{
    // The manager's own write must not travel back as a change of this side.
    const bool connected = m_clipboardConnected;
    // The signal is connected as queued, so a change raised during the write would reach the slot
    // after m_writingClipboard is false again. Taking the connection away keeps it from being
    // queued at all.
    ConnectClipboard(false);
    m_writingClipboard = true;
    m_clipboard->setText(text);
    m_writingClipboard = false;
    // Restores the earlier state, so a clipboard that was not being watched stays unwatched.
    ConnectClipboard(connected);
}

long InputMgr::OnInputData(IPacket *packet)
{
    PacketReader reader(packet);
    if (!reader.IsValid() || reader.Length() <= 21 || reader.Type() != PacketFormat::ChannelData)
        return KR_E_INVALIDARG;
    int at = PacketFormat::HeaderSize;
    // An addressed packet carries a 16-byte target id between header and tag.
    if (reader.HasFlag(PacketFormat::FlagTarget) && reader.Length() - at >= 16)
        at += 16;
    // The tag is stepped over without being compared, so callers must pass only packets that carry
    // input.
    at += 4; // the tag
    // Leaves at least one byte, which Deliver needs because it reads the subtype f[0] before any
    // size check.
    if (at >= reader.Length())
        return KR_E_INVALIDARG;
    QByteArray fields;
    reader.Bytes(at, reader.Length() - at, &fields);
    return Deliver(reader.HeaderId(), reinterpret_cast<const uchar *>(fields.constData()), fields.size());
}

// Offsets count from the subtype in f[0], so each field lies one byte further on than in the
// arrays built by the Send methods. Malformed sizes answer KR_E_INVALIDARG, and a sender without
// the right goes through Refuse.
long InputMgr::Deliver(const QUuid &sender, const uchar *f, int size)
{
    switch (f[0]) {
    case PointerPosition: {
        if (size < 6)
            return KR_E_INVALIDARG;
        if (m_presenter.isNull() || sender != m_presenter)
            return Refuse(QStringLiteral("pointer position"), sender);
        const int x = qint16(qFromBigEndian<quint16>(f + 2)), y = qint16(qFromBigEndian<quint16>(f + 4));
        return m_handler ? m_handler->ShowRemotePointer(f[1], x, y) : KR_S_FALSE;
    }
    case ClipboardText: {
        if (size < 7)
            return KR_E_INVALIDARG;
        const quint32 format = qFromBigEndian<quint32>(f + 1);
        const int length = qFromBigEndian<quint16>(f + 5);
        // The length must match exactly: 1 byte subtype, 4 format and 2 length make 7, so a text
        // of 5 bytes needs a size of 12.
        if (size != 7 + length)
            return KR_E_INVALIDARG;
        // Only the other side of the presenter and controller pair shares its clipboard with us.
        const bool paired = !m_presenter.isNull() && !m_controller.isNull() && m_presenter != m_controller;
        // Stays null when this side is neither presenter nor controller, and the text is then
        // refused.
        const QUuid partner = m_own == m_presenter ? m_controller : m_own == m_controller ? m_presenter : QUuid();
        if (!paired || partner.isNull() || sender != partner || !m_scope || !m_scope->AllowsClipboard())
            return Refuse(QStringLiteral("clipboard text"), sender);
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(f + 7), length);
        if (!m_clipboard || format != 1 || text.isEmpty())
            return KR_S_FALSE;
        WriteClipboard(text);
        return KR_S_OK;
    }
    case MouseEvent: {
        if (size < 10)
            return KR_E_INVALIDARG;
        // Injected only while this side presents and has handed control to the sender.
        if (m_own.isNull() || m_own != m_presenter || m_controller.isNull() || sender != m_controller)
            return Refuse(QStringLiteral("mouse event"), sender);
        const int kind = f[1];
        const int x = qint16(qFromBigEndian<quint16>(f + 2)), y = qint16(qFromBigEndian<quint16>(f + 4));
        const int data = qint32(qFromBigEndian<quint32>(f + 6));
        // Moves have kind 1 and are left out of the log because they come in great numbers.
        if (kind > 1)
            Log(QStringLiteral("Received Remote Control MouseEvent=%1").arg(kind));
        m_mouseStop = false;
        // Tested before the handler is called, so an event over an unshared window is never
        // injected.
        if (!CheckMouseTarget(x, y))
            return Refuse(QStringLiteral("mouse event aimed at an unshared window"), sender);
        if (kind > 1)
            Log(QStringLiteral("Filtered Received Remote Control MouseEvent=%1 blocked=%2").arg(kind).arg(m_mouseStop));
        m_lastMouse = QPoint(x, y);
        if (m_mouseStop || !m_handler)
            return KR_S_FALSE;
        return m_handler->InjectMouseEvent(kind, x, y, data);
    }
    case KeyEvent: {
        if (size < 6)
            return KR_E_INVALIDARG;
        // The same rule of roles as for mouse events.
        if (m_own.isNull() || m_own != m_presenter || m_controller.isNull() || sender != m_controller)
            return Refuse(QStringLiteral("key event"), sender);
        const int msg = f[1];
        if (!CheckKeyTarget(msg))
            return Refuse(QStringLiteral("key event while an unshared window has the focus"), sender);
        return m_handler ? m_handler->InjectKeyEvent(msg, f[2], qFromBigEndian<quint16>(f + 3), f[5]) : KR_S_FALSE;
    }
    default:
        // Unknown subtypes are ignored without an error or a log entry.
        return KR_S_FALSE;
    }
}

} // namespace KR

#include "moc_inputmgr.cpp"
