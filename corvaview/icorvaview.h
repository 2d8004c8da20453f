#pragma once
// The sharing library's public interfaces: ICorvaView, through which the client drives sharing,
// calls, chat, whiteboard data and the recorder, and ICorvaViewEvents, the callbacks the client
// implements. Both are listed row by row in icorvaviewtable.h, whose order is the slot order and
// so part of the library's binary interface: append nothing in the middle.

#include "corvaview/base/ibaseobject.h"
#include "corvaview/icorvaviewtable.h"
#include "platform/krhresult.h"
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtGui/QImage>
#include <QtGui/qwindowdefs.h>

class QWidget;
class ICorvaViewEvents;

// {90F17540-7C91-4CFA-B347-8ED6662BCD63}
inline const QUuid IID_ICorvaView{0x90F17540, 0x7C91, 0x4CFA, 0xB3, 0x47, 0x8E, 0xD6, 0x66, 0x2B, 0xCD, 0x63};

// Four-character tags of the rights.
constexpr unsigned KR_RIGHT_PRESENTATION = 0x4B4D5250; // "KMRP"
constexpr unsigned KR_RIGHT_CONTROL = 0x4B4D4F49;      // "KMOI"
constexpr unsigned KR_RIGHT_WHITEBOARD = 0x4B525742;   // "KRWB"

// Codes of EventConnectionFailed besides the network manager's own (100 or more).
constexpr int KR_CONNECT_NOT_STARTED = 200;

class ICorvaView : public KR::IBaseObject
{
public:
#define KR_ICORVAVIEW_DECLARE_PURE(wrapper, name, params, args) virtual long name params = 0;
    KR_ICORVAVIEW_METHODS(KR_ICORVAVIEW_DECLARE_PURE)
#undef KR_ICORVAVIEW_DECLARE_PURE

protected:
    ~ICorvaView() = default;
};

// Callbacks arrive on the library's threads (network, rendering, capture) as well as inside
// ICorvaView calls: a client hands each one over to its own thread before touching widgets.
class ICorvaViewEvents
{
public:
#define KR_ICORVAVIEW_EVENTS_DECLARE_PURE(handOver, relay, name, params, args) virtual void name params = 0;
    KR_ICORVAVIEW_EVENTS(KR_ICORVAVIEW_EVENTS_DECLARE_PURE)
#undef KR_ICORVAVIEW_EVENTS_DECLARE_PURE

    // Direct: whether the participant on call may give out the presentation or control right (the
    // meeting's host or a moderator). Asked on the network's thread when such a grant comes from a
    // participant rather than the server; *answer starts false and a client that cannot tell leaves it.
    virtual void EventQueryEntitledToGrant(const QUuid &call, quint32 tag, bool *answer)
    {
        Q_UNUSED(call)
        Q_UNUSED(tag)
        Q_UNUSED(answer)
    }
    // Queued: the data server stopped answering (true: several intervals of its keep-alives passed
    // without a packet, or for several of this side's own intervals it took none of the bytes sent
    // to it) or answers again (false; also when the call ends).
    virtual void EventServerSilent(bool silent) { Q_UNUSED(silent) }

protected:
    ~ICorvaViewEvents() = default;
};
