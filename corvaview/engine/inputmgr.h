#pragma once
// InputMgr: carries remote input over the "KMOI" channel of a call. On the controller's side it
// sends mouse and key events to the presenter; on the presenter's side it sends the pointer
// position to all, checks that a received event comes from the controlling call and aims at
// something shared, and hands it to the input handler. It also mirrors clipboard text between
// presenter and controller.

#include "corvaview/base/debugobject.h"
#include "corvaview/base/refptr.h"
#include <QtCore/QElapsedTimer>
#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QSet>
#include <QtCore/QUuid>

class QClipboard;

namespace KR {

class IInputEventSink;
class IInputHandler;
class IInputScope;
class INetworkCall;
class INetworkPacketSender;
class IPacket;
class IPacketAllocator;
class NetworkContext;

class InputMgr : public QObject, public DebugObject
{
    Q_OBJECT
public:
    enum SubType : int { PointerPosition = 0, ClipboardText = 1, MouseEvent = 2, KeyEvent = 3 };
    // Moves and pointer positions go out at most this often.
    static constexpr int kThrottleMs = 50;
    // The longest clipboard text that fits one packet, in UTF-8 bytes.
    static constexpr int kMaxClipboardBytes = 4096 - 49;

    explicit InputMgr(IInputScope *scope, const QString &name = QStringLiteral("InputMgr"));
    ~InputMgr() override;

    long SetNetworkMgr(NetworkContext *context);
    long SetInputHandler(IInputHandler *handler);
    long SetEventSink(IInputEventSink *sink);
    void SetRemoteControlEnabled(bool on) { m_remoteControl = on; }
    long AttachCall(INetworkCall *call);
    long DetachCall();
    long OnPresentationGranted(const QUuid &call, bool granted);
    long OnControlGranted(const QUuid &call, bool granted);

    long SendPointerPosition(int kind, int x, int y);
    long SendMouseEvent(int kind, int x, int y, int data);
    long SendKeyEvent(int msg, int character, int keyFlags, int virtualKey);
    long SendClipboardText(const QString &text);
    // A received "KMOI" packet.
    long OnInputData(IPacket *packet);

    QUuid Presenter() const { return m_presenter; }
    QUuid Controller() const { return m_controller; }
    // Events refused since construction: from a call not entitled, or aimed at something not shared.
    int RefusedEvents() const { return m_refused; }

public slots:
    void ClipboardDataChanged();
    void stopMouse();

private:
    long Deliver(const QUuid &sender, const uchar *fields, int size);
    long Refuse(const QString &what, const QUuid &sender);
    bool CheckMouseTarget(int x, int y);
    bool CheckKeyTarget(int msg);
    long SendToPresenter(int subType, const QByteArray &fields);
    void WriteClipboard(const QString &text);
    void ConnectClipboard(bool on);
    void Log(const QString &text);
    static bool Throttled(QElapsedTimer *clock);

    IInputScope *m_scope;
    NetworkContext *m_context = nullptr;
    RefPtr<IPacketAllocator> m_pool;
    RefPtr<INetworkPacketSender> m_sender;
    bool m_remoteControl = false;
    QUuid m_own;
    QUuid m_presenter;
    QUuid m_controller;
    IInputHandler *m_handler = nullptr;
    IInputEventSink *m_sink = nullptr;
    QElapsedTimer m_pointerClock;
    bool m_pointerResend = true;
    int m_pointerKind = 0, m_pointerX = 0, m_pointerY = 0;
    QElapsedTimer m_mouseClock;
    bool m_mouseResend = true;
    int m_mouseKind = 0, m_mouseX = 0, m_mouseY = 0, m_mouseData = 0;
    QPoint m_lastMouse;
    bool m_mouseStop = false;
    QClipboard *m_clipboard = nullptr;
    bool m_writingClipboard = false;
    bool m_clipboardConnected = false;
    QSet<QString> m_refusalsLogged;
    int m_refused = 0;
};

} // namespace KR
