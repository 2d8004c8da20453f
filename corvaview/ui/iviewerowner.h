#pragma once
// What the viewer needs of the presentation that owns it, and where it reports to.

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QImage>

namespace KR {

// The owner's operations the viewer calls: hanging up and the recorder commands of a
// recording being played back.
class IViewerOwner
{
public:
    virtual ~IViewerOwner() = default;
    virtual long HangUp() = 0;
    virtual long RecorderPlay(bool fromStart) = 0;
    virtual long RecorderPause(bool pause) = 0;
    virtual long RecorderPlayFast(bool fast) = 0;
    virtual long RecorderJump(bool forward) = 0;
    virtual long RecorderJumpTo(int seconds) = 0;
};

// The client's event sink, as far as the viewer uses it.
class IViewerEventSink
{
public:
    virtual ~IViewerEventSink() = default;
    virtual void EventLog(const QString &text) = 0;
    virtual void EventPresentationVisible(bool visible, bool minimized) = 0;
};

// What the input manager delivers to the viewer when remote-input messages arrive.
class ICorvaViewInternalEvents
{
public:
    virtual long EventRemoteTile(int number, const QRect &rect, bool last, const QImage &image, int encodedSize) = 0;
    virtual long EventRemoteCursor(int index, int x, int y) = 0;
    virtual long InjectMouse(int code, int x, int y, int data) = 0;
    virtual long SetClipboardText(const QString &text) = 0;
    virtual long InjectKey(int code, int character, int flags, int virtualKey) = 0;

protected:
    ~ICorvaViewInternalEvents() = default;
};

} // namespace KR
