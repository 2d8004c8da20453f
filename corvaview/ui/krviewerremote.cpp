// KrViewer: remote control. On the controlling side local mouse and key events become
// remote-control events for the input manager; on the presenting side received events are
// injected into the local desktop.

#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/engine/inputmgr.h"
#include "corvaview/ui/desktopinjector.h"
#include "corvaview/ui/krviewer.h"
#include "platform/krhresult.h"
#include <QtCore/QThread>
#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>

namespace KR {

namespace {

// Mouse event codes, the same in both directions.
enum MouseCode : int {
    CodeMove = 1,
    CodeWheel = 2,
    // Each button has three codes in a row: down, double, up. mouseCode adds 1 or 2 to the down
    // code, and InjectMouse uses the code as a table index, so numbers and order must stay as they
    // are.
    CodeLeftDown = 3,
    CodeLeftDouble = 4,
    CodeLeftUp = 5,
    CodeMiddleDown = 6,
    CodeMiddleDouble = 7,
    CodeMiddleUp = 8,
    CodeRightDown = 9,
    CodeRightDouble = 10,
    CodeRightUp = 11,
};

// A release of the right button gives 9 + 2 = 11. Moves, and events of a button other than left,
// middle and right, become CodeMove, so only their position is sent.
int mouseCode(QEvent::Type type, Qt::MouseButton button)
{
    const int base = button == Qt::LeftButton ? CodeLeftDown
                   : button == Qt::MiddleButton ? CodeMiddleDown
                   : button == Qt::RightButton ? CodeRightDown
                                               : 0;
    if (!base || type == QEvent::MouseMove)
        return CodeMove;
    if (type == QEvent::MouseButtonDblClick)
        return base + 1;
    if (type == QEvent::MouseButtonRelease)
        return base + 2;
    return base;
}

} // namespace

// An unchanged state returns KR_S_FALSE without a signal, so listeners hear of real changes only.
long KrViewer::SetRemoteControlEnabled(bool enabled)
{
    if (enabled == m_remoteControl)
        return KR_S_FALSE;
    Log(QStringLiteral("In KrViewer SetRemoteControlEnabled=%1").arg(int(enabled)));
    m_remoteControl = enabled;
    emit SignalRemoteControlEnabledChanged();
    return KR_S_OK;
}

// Turns a view coordinate into one of the shared desktop. With the region's left at 100, a scale
// of 0.5 maps x = 50 to 100 + 100 = 200; unscaled, a pan offset of -30 maps it to 180. The result
// is not limited to the region.
int KrViewer::MapToRemoteX(int x)
{
    QMutexLocker images(&m_imageLock);
    if (!m_scaled)
        return x + m_roi.left() - m_panOffset.x();
    // Without a valid scale there is no factor to divide by, so the view counts as one to one.
    if (m_viewScale.IsValid())
        return m_roi.left() + int(x / m_viewScale.Factor());
    return x + m_roi.left();
}

// The vertical twin of MapToRemoteX; a change to the mapping has to be made in both.
int KrViewer::MapToRemoteY(int y)
{
    QMutexLocker images(&m_imageLock);
    if (!m_scaled)
        return y + m_roi.top() - m_panOffset.y();
    if (m_viewScale.IsValid())
        return m_roi.top() + int(y / m_viewScale.Factor());
    return y + m_roi.top();
}

// Returns true for mouse, wheel and key events, even when there is no input manager to send them
// to, and false for other types, which are left to the caller.
bool KrViewer::RemoteControlEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        const int x = MapToRemoteX(e->pos().x()), y = MapToRemoteY(e->pos().y());
        if (m_input)
            m_input->SendMouseEvent(mouseCode(event->type(), e->button()), x, y, 0);
        return true;
    }
    case QEvent::Wheel: {
        auto *e = static_cast<QWheelEvent *>(event);
        const QPoint p = e->position().toPoint();
        if (m_input)
            m_input->SendMouseEvent(CodeWheel, MapToRemoteX(p.x()), MapToRemoteY(p.y()), e->angleDelta().y());
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *e = static_cast<QKeyEvent *>(event);
        const bool press = event->type() == QEvent::KeyPress;
        const int code = press ? KeyDown : KeyUp;
        // A modifier key sets or clears its own bit according to its press or release, without
        // looking at the event's modifiers().
        const auto modifierKey = [this, press](quint32 bit) {
            if (press)
                m_modifierWord |= bit;
            else
                m_modifierWord &= ~bit;
        };
        int virtualKey = 0, character = 0;
        switch (e->key()) {
        // Qt reports the same key for the left and the right Shift, so both are sent with one
        // virtual key. The same goes for the other modifiers here.
        case Qt::Key_Shift: modifierKey(KeyShift); virtualKey = 0xA0; break;
        case Qt::Key_Alt: modifierKey(KeyAlt); virtualKey = 0xA4; break;
        case Qt::Key_Control: modifierKey(KeyControl); virtualKey = 0xA2; break;
        case Qt::Key_Meta: modifierKey(KeyWindows); virtualKey = 0x5B; break;
        default: {
            const Qt::KeyboardModifiers m = e->modifiers();
            const auto setBit = [this](quint32 bit, bool on) {
                if (on)
                    m_modifierWord |= bit;
                else
                    m_modifierWord &= ~bit;
            };
            // An ordinary key brings all bits in line with the event. A modifier released while
            // another window had the focus therefore does not stay set.
            setBit(KeyShift, m & Qt::ShiftModifier);
            setBit(KeyAlt, m & Qt::AltModifier);
            setBit(KeyControl, m & Qt::ControlModifier);
            setBit(KeyWindows, m & Qt::MetaModifier);
            setBit(KeyKeypad, m & Qt::KeypadModifier);
            KeyRecord record;
            // Control, Alt and Meta are left out of the lookup, so Ctrl+C is found as the plain C
            // key; they still travel in m_modifierWord. Shift and keypad stay in, as they can
            // select a different record.
            const quint32 modifiers = quint32(m & ~(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
            // Keys the tables do not know are swallowed.
            if (!m_keys.LookupQt(quint32(e->key()), modifiers, &record))
                return true;
            virtualKey = int(record.nativeCode);
            character = int(record.character);
            break;
        }
        }
        SendKey(code, character, code, virtualKey);
        return true;
    }
    default:
        return false;
    }
}

// Adds the current modifier bits to the flags, so m_modifierWord must be up to date before the
// call. Without an input manager the result is KR_S_FALSE.
long KrViewer::SendKey(int code, int character, int flags, int virtualKey)
{
    flags |= int(m_modifierWord);
    return m_input ? m_input->SendKeyEvent(code, character, flags, virtualKey) : KR_S_FALSE;
}

long KrViewer::InjectMouse(int code, int x, int y, int data)
{
    if (!m_injector)
        return KR_E_UNEXPECTED;
    const QRect primary = m_injector->PrimaryScreen();
    if (primary.width() == 0 || primary.height() == 0)
        return KR_E_UNEXPECTED;
    // Positions relative to the shared desktop become positions on the virtual desktop.
    x += DesktopGeometry::GetDesktopLeft();
    y += DesktopGeometry::GetDesktopTop();
    // Indexed by mouse code. A double click maps to a plain down because the first click was
    // already sent: down, up, double, up is injected as down, up, down, up.
    static const int flagsOf[] = {0,
                                  0,
                                  DesktopInjector::Wheel,
                                  DesktopInjector::LeftDown,
                                  DesktopInjector::LeftDown,
                                  DesktopInjector::LeftUp,
                                  DesktopInjector::MiddleDown,
                                  DesktopInjector::MiddleDown,
                                  DesktopInjector::MiddleUp,
                                  DesktopInjector::RightDown,
                                  DesktopInjector::RightDown,
                                  DesktopInjector::RightUp};
    // Must come before flagsOf is read, as the code comes from the caller.
    if (code < CodeMove || code > CodeRightUp)
        return KR_E_UNEXPECTED;
    // Only the low 16 bits count, read as a signed number: 0xFF88 becomes -120, a turn in the
    // other direction.
    const int wheel = code == CodeWheel ? int(qint16(data)) : 0;
    m_injector->SendMouse(x, y, flagsOf[code] | DesktopInjector::MoveAbsolute, wheel);
    return KR_S_OK;
}

long KrViewer::InjectKey(int code, int character, int flags, int virtualKey)
{
    // This code carries no key; it only clears the remembered modifiers, and it works without an
    // injector.
    if (code == 3) {
        m_modifierWord = 0;
        return KR_S_OK;
    }
    if (code != KeyDown && code != KeyUp)
        return KR_E_UNEXPECTED;
    if (!m_injector)
        return KR_E_UNEXPECTED;
    KeyRecord record;
    // A key that the tables do not know is dropped and still reported as success.
    if (!m_keys.LookupWindows(character, flags, virtualKey, &record))
        return KR_S_OK;
    // Only the key itself is released: the modifiers pressed for it were let go at the end of its
    // press.
    if (code == KeyUp) {
        m_injector->Release(record);
        return KR_S_OK;
    }
    struct Modifier {
        int flagMask;
        quint32 qtModifier;
        const KeyRecord *record;
    };
    const Modifier modifiers[] = {
        {0x00C0, Qt::ControlModifier, &m_controlRecord},
        {0x0300, Qt::AltModifier, &m_altRecord},
        {0x0030, Qt::ShiftModifier, &m_shiftRecord},
        {0x0C00, Qt::MetaModifier, &m_windowsRecord},
    };
    bool pressed[4] = {};
    // Presses the modifiers that the sender held, except those the record already contains.
    // pressed[] notes which ones Press accepted, so that only these are released, in reverse
    // order, once the key is down. The key itself stays down until its KeyUp.
    for (int i = 0; i < 4; ++i) {
        if ((flags & modifiers[i].flagMask) && !(record.qtModifiers & modifiers[i].qtModifier))
            pressed[i] = m_injector->Press(*modifiers[i].record, true);
    }
    m_injector->Press(record, true);
    for (int i = 3; i >= 0; --i) {
        if (pressed[i])
            m_injector->Release(*modifiers[i].record);
    }
    return KR_S_OK;
}

// From another thread the text is only queued, so KR_S_OK then means that the request was posted,
// not that the clipboard has changed.
long KrViewer::SetClipboardText(const QString &text)
{
    if (!m_clipboard)
        return KR_E_UNEXPECTED;
    // The clipboard belongs to the GUI thread; remote input may arrive on another one.
    QClipboard *clipboard = m_clipboard;
    QMetaObject::invokeMethod(
        this, [clipboard, text] { clipboard->setText(text, QClipboard::Clipboard); },
        QThread::currentThread() == thread() ? Qt::DirectConnection : Qt::QueuedConnection);
    return KR_S_OK;
}

} // namespace KR
