#pragma once
// What remote input needs of its surroundings: the handler that shows or performs received
// events (the viewer's input interface), and the scope that says what is shared.

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace KR {

// Mouse event kinds and key messages as the viewer sends and performs them.
enum RemoteMouseKind : int {
    MouseMove = 1,
    MouseLeftDown = 2,
    MouseLeftUp = 3,
    MouseRightDown = 4,
    MouseRightUp = 5,
    MouseMiddleDown = 6,
    MouseMiddleUp = 7,
    MouseWheel = 8, // data: the wheel delta, 120 a notch, positive away from the user
};
enum RemoteKeyMessage : int {
    RemoteKeyDown = 1,
    RemoteKeyUp = 2,
    RemoteKeyUpAll = 3, // a release the controller sends when it loses the keyboard; never refused
};

class IInputHandler
{
public:
    virtual ~IInputHandler() = default;
    virtual long ShowRemotePointer(int kind, int x, int y) = 0;
    virtual long InjectMouseEvent(int kind, int x, int y, int data) = 0;
    virtual long InjectKeyEvent(int msg, int character, int keyFlags, int virtualKey) = 0;
};

class IInputScope
{
public:
    virtual ~IInputScope() = default;
    virtual bool SharesDesktop() = 0;
    virtual bool IsProcessShared(qint64 process) = 0;
    virtual bool AllowsClipboard() = 0;
    // The top-left corner of the shared area on the desktop.
    virtual QPoint SharedOrigin() = 0;
    // The process owning the window at a desktop position, and the one owning the focus; -1 for none.
    virtual qint64 ProcessAt(int x, int y) = 0;
    virtual qint64 ForegroundProcess() = 0;
};

} // namespace KR

namespace KR {

// Where remote input reports what it received, as texts for the client's log.
class IInputEventSink
{
public:
    virtual ~IInputEventSink() = default;
    virtual void EventLog(const QString &text) = 0;
};

} // namespace KR
