#pragma once
// The sharing library's public interfaces: ICorvaView, through which the client drives sharing,
// calls, chat, whiteboard data and the recorder, and ICorvaViewEvents, the callbacks the client
// implements. The slot order of both is part of the library's binary interface: append nothing
// in the middle.

#include "corvaview/base/ibaseobject.h"
#include "platform/krresult.h"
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

// Codes of EventConnectionFailed besides the network manager's own (100 or more).
constexpr int KR_CONNECT_NOT_STARTED = 200;

class ICorvaView : public KR::IBaseObject
{
public:
    virtual long Start() = 0;
    virtual long Stop() = 0;
    virtual long RestartCapture() = 0;
    virtual long SetEventSink(ICorvaViewEvents *sink) = 0;
    virtual long GetProductVersion(QString &out) = 0;
    virtual long GetUserName(QString &out) = 0;
    virtual long SetUserName(const QString &name) = 0;
    virtual long GetPassword(QString &out) = 0;
    virtual long SetPassword(const QString &phrase) = 0;
    virtual long GetProductName(QString &out) = 0;
    virtual long SetProductName(const QString &name) = 0;
    virtual long GetTitle(QString &out) = 0;
    virtual long SetTitle(const QString &title) = 0;
    virtual long GetServerAddress(QString &out) = 0;
    virtual long SetServerAddress(const QString &host) = 0;
    virtual long GetServerPort(unsigned short &out) = 0;
    virtual long SetServerPort(unsigned short port) = 0;
    virtual long GetUseSsl(bool &out) = 0;
    virtual long SetUseSsl(bool on) = 0;
    virtual long GetProxy(int &type, QString &host, unsigned short &port, QString &user, QString &password) = 0;
    virtual long SetProxy(int type, const QString &host, unsigned short port, const QString &user,
                          const QString &password) = 0;
    virtual long Connect() = 0;
    virtual long Listen(bool on) = 0;
    virtual long WaitForCall(bool on) = 0;
    virtual long HangUp() = 0;
    virtual long GetSessionGuid(QUuid &out) = 0;
    virtual long SetSessionGuid(const QUuid &id) = 0;
    virtual long GetClientGuid(QUuid &out) = 0;
    virtual long SetClientGuid(const QUuid &id) = 0;
    virtual long IsConnected(bool &out) = 0;
    virtual long IsCreated(bool &out) = 0;
    virtual long IsPresenter(bool &out) = 0;
    virtual long IsPresenting(bool &out) = 0;
    virtual long GetReservedFlag(bool &out) = 0;
    virtual long IsControlGranted(bool &out) = 0;
    virtual long Reserved2(int &a, int &b) = 0;
    virtual long SetViewerSize(int width, int height) = 0;
    virtual long GetPresentationVisible(bool &visible, bool &minimized) = 0;
    virtual long ShowPresentation(bool show) = 0;
    virtual long GetColorDepth(int &out) = 0;
    virtual long SetColorDepth(int bits) = 0;
    virtual long IsScaled(bool &out) = 0;
    virtual long SetScaled(bool on) = 0;
    virtual long CanPresent(bool &out) = 0;
    virtual long IsOsSupported(bool &out) = 0;
    virtual long IsMirrorDriverInstalled(bool &out) = 0;
    virtual long CanInstallDriver(bool &out) = 0;
    virtual long GetShareClipboard(bool &out) = 0;
    virtual long SetShareClipboard(bool on) = 0;
    virtual long GetAutoRecord(bool &out) = 0;
    virtual long SetAutoRecord(bool on) = 0;
    virtual long GetAllowRecord(bool &out) = 0;
    virtual long SetAllowRecord(bool on) = 0;
    virtual long IsFullScreen(bool &out) = 0;
    virtual long SetFullScreen(bool on) = 0;
    virtual long GetDesktopSize(int &width, int &height) = 0;
    virtual long Reserved3() = 0;
    virtual long ShowShareDialog(bool autoShare) = 0;
    virtual long StartPresentation(bool share) = 0;
    virtual long StopPresentation() = 0;
    virtual long StartControl() = 0;
    virtual long StopControl() = 0;
    virtual long RequestPresentation(bool on) = 0;
    virtual long GrantPresentation(const QUuid &call, bool on) = 0;
    virtual long RequestControl(bool on) = 0;
    virtual long GrantControl(const QUuid &call, bool on) = 0;
    virtual long RequestMedia(unsigned int tag, bool on) = 0;
    virtual long GrantMedia(const QUuid &call, unsigned int tag, bool on) = 0;
    virtual long SendChat(const QUuid &call, const QString &text) = 0;
    virtual long SendWhiteboardData(const QUuid &call, const QByteArray &data, bool hello) = 0;
    virtual long SendCommand(const QUuid &call, const QString &text) = 0;
    virtual long SetViewerToolTip(const QString &text) = 0;
    virtual long GetUseGip(bool &out) = 0;
    virtual long SetUseGip(bool on) = 0;
    virtual long GetUseJp2k(bool &out) = 0;
    virtual long SetUseJp2k(bool on) = 0;
    virtual long GetUseDriver(bool &out) = 0;
    virtual long SetUseDriver(bool on) = 0;
    virtual long GetGipTolerance(int &out) = 0;
    virtual long SetGipTolerance(int tolerance) = 0;
    virtual long GetQualityMask(int &out) = 0;
    virtual long SetQualityMask(int mask) = 0;
    virtual long GetQuality(int &out) = 0;
    virtual long SetQuality(int quality) = 0;
    virtual long GetHideMe(bool &out) = 0;
    virtual long SetHideMe(bool on) = 0;
    virtual long SetAutoRemote(bool on) = 0;
    virtual long RequestLocalSnapshot() = 0;
    virtual long IsWindowShared(WId window, bool &out) = 0;
    virtual long ShareWindow(WId window, bool on) = 0;
    virtual long IsWindowHidden(WId window, bool &out) = 0;
    virtual long HideWindow(WId window, bool on) = 0;
    virtual long GetFullFrameInterval(int &out) = 0;
    virtual long SetFullFrameInterval(int frames) = 0;
    virtual long GetWasRecorded(bool &out) = 0;
    virtual long SetWasRecorded(bool on) = 0;
    virtual long SetPlaybackDuration(long long length) = 0;
    virtual long RecorderDedicated(bool on) = 0;
    virtual long RecorderPlay(bool fromStart) = 0;
    virtual long RecorderPause(bool pause) = 0;
    virtual long RecorderPlayFast(bool fast) = 0;
    virtual long RecorderJumpTo(int position) = 0;
    virtual long RecorderJump(bool forward) = 0;
    virtual long RecorderGetDuration() = 0;
    virtual long RecorderPlayChat(bool on) = 0;

protected:
    ~ICorvaView() = default;
};

// Callbacks arrive on the library's threads (network, rendering, capture) as well as inside
// ICorvaView calls: a client hands each one over to its own thread before touching widgets.
class ICorvaViewEvents
{
public:
    virtual void EventDisplayChanged(quint32 width, quint32 height, quint32 bitsPerPixel) = 0;
    virtual void EventROIChanged(qint32 left, qint32 top, qint32 right, qint32 bottom) = 0;
    virtual void EventIncoming(const QUuid &call, const QString &name) = 0;
    virtual void EventResolving() = 0;
    virtual void EventConnecting() = 0;
    virtual void EventConnected(const QUuid &call, bool encrypted) = 0;
    virtual void EventDisconnected() = 0;
    virtual void EventSharingSettingsClosed() = 0;
    virtual void EventStopPresentation() = 0;
    virtual void EventConnectionFailed(int code) = 0;
    virtual void EventPresentationRequested(const QUuid &call, bool requested) = 0;
    virtual void EventControlRequested(const QUuid &call, bool requested) = 0;
    virtual void EventMediaRequested(const QUuid &call, quint32 tag, bool requested) = 0;
    virtual void EventMyStatusPresenter(bool presenter, bool presenting, bool desktop) = 0;
    virtual void EventPresentationVisible(bool visible, bool minimized) = 0;
    virtual void EventPresentationGranted(const QUuid &call, bool granted) = 0;
    virtual void EventControlGranted(const QUuid &call, bool granted) = 0;
    virtual void EventMediaGranted(const QUuid &call, quint32 tag, bool granted) = 0;
    virtual void EventRateControl(quint32 rate) = 0;
    virtual void EventParticipantEnter(const QUuid &call, const QUuid &client, int terminalType,
                                       const QString &name) = 0;
    virtual void EventParticipantLeave(const QUuid &call) = 0;
    virtual void EventServerCommandReceived(const QString &text, bool isPrivate) = 0;
    virtual void EventChatReceived(const QUuid &call, const QString &text, bool isPrivate) = 0;
    virtual void EventWhiteboardDataReceived(const QUuid &call, quint32 channel, const QByteArray &data,
                                             bool isPrivate) = 0;
    virtual void EventClientCommandReceived(const QUuid &call, const QString &text, bool isPrivate) = 0;
    virtual void EventEndOfPresentation() = 0;
    virtual void EventPausePresentation() = 0;
    virtual void EventQueryShowPresentation(int *answer) = 0;
    virtual void EventUnrecognizedMedia() = 0;
    virtual void EventCorruptMedia(const QString &text) = 0;
    virtual void EventReBootRequired(const QString &text) = 0;
    virtual void EventDriverDisabled(const QString &text) = 0;
    virtual void EventDriverNotFound(const QString &text) = 0;
    virtual void EventUsingDriver(bool on) = 0;
    virtual void EventLocalBitmap(const QImage &image) = 0;
    virtual void EventTryCloseWindow() = 0;
    virtual void EventChatReset() = 0;
    virtual void EventLog(const QString &text) = 0;
    virtual void EventViewerInit(QWidget *viewer) = 0;

protected:
    ~ICorvaViewEvents() = default;
};
