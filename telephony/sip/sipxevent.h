#pragma once
// sipxevent: a call event of the SIP stack handed to the engine through its own event queue, so
// that every report is handled in the order the stack produced it and after the stack's callback
// has returned. The Qt event type is kind + 1001 (2002 to 2007).

#include <QtCore/QEvent>
#include <QtCore/QString>

// What the engine keeps of a call at the moment of an event.
struct SipxCallInfo
{
    int id = -1;
    int state = 0; // SipxCallState
    QString stateText;
    int lastStatus = 200;
    QString lastStatusText;
    bool mediaActive = false;
    QString remoteInfo;
    int connectSeconds = 0;
};

class sipxevent : public QEvent
{
public:
    enum Kind { MediaState = 1001, Calling = 1002, Connecting = 1003, Confirmed = 1004, Disconnected = 1005,
                Incoming = 1006 };

    sipxevent(int kind, const SipxCallInfo &info, const QString &text = QString())
        : QEvent(QEvent::Type(kind + 1001)), kind(kind), text(text), info(info)
    {
    }
    ~sipxevent() override = default;

    int kind;
    QString text;
    QString text2;
    QString text3;
    QString text4;
    SipxCallInfo info;
};
