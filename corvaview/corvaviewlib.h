#pragma once
// CorvaViewLib: the thin object between the client and the presentation. The client only ever
// holds its ICorvaView; it forwards every call to the presentation, keeps the client's event
// sink and the connected state, and relays every event of the presentation to the client.

#include "corvaview/base/refcountobject.h"
#include "corvaview/icorvaview.h"
#include <QtCore/QRecursiveMutex>

class QWidget;

namespace KR {

class CPresentation;

class CorvaViewLib : public RefCountObject, public ICorvaView, public ICorvaViewEvents
{
public:
    CorvaViewLib(QWidget *parent, const QString &name);
    ~CorvaViewLib() override;

    // Builds and starts the presentation, with this object as its event sink. E_OUTOFMEMORY
    // when it cannot be built.
    long CreatePresentation();
    // The viewer widget the client places; null without a presentation.
    QWidget *Viewer() const;

    long QueryInterface(const GUID &iid, void **out) override;
    KR_FORWARD_REFCOUNT

    // ICorvaView
    long Start() override;
    long Stop() override;
    long RestartCapture() override;
    long SetEventSink(ICorvaViewEvents *sink) override;
    long GetProductVersion(QString &out) override;
    long GetUserName(QString &out) override;
    long SetUserName(const QString &name) override;
    long GetPassword(QString &out) override;
    long SetPassword(const QString &phrase) override;
    long GetProductName(QString &out) override;
    long SetProductName(const QString &name) override;
    long GetTitle(QString &out) override;
    long SetTitle(const QString &title) override;
    long GetServerAddress(QString &out) override;
    long SetServerAddress(const QString &host) override;
    long GetServerPort(unsigned short &out) override;
    long SetServerPort(unsigned short port) override;
    long GetUseSsl(bool &out) override;
    long SetUseSsl(bool on) override;
    long GetProxy(int &type, QString &host, unsigned short &port, QString &user, QString &password) override;
    long SetProxy(int type, const QString &host, unsigned short port, const QString &user, const QString &password) override;
    long Connect() override;
    long Listen(bool on) override;
    long WaitForCall(bool on) override;
    long HangUp() override;
    long GetSessionGuid(QUuid &out) override;
    long SetSessionGuid(const QUuid &id) override;
    long GetClientGuid(QUuid &out) override;
    long SetClientGuid(const QUuid &id) override;
    long IsConnected(bool &out) override;
    long IsCreated(bool &out) override;
    long IsPresenter(bool &out) override;
    long IsPresenting(bool &out) override;
    long GetReservedFlag(bool &out) override;
    long IsControlGranted(bool &out) override;
    long Reserved2(int &a, int &b) override;
    long SetViewerSize(int width, int height) override;
    long GetPresentationVisible(bool &visible, bool &minimized) override;
    long ShowPresentation(bool show) override;
    long GetColorDepth(int &out) override;
    long SetColorDepth(int bits) override;
    long IsScaled(bool &out) override;
    long SetScaled(bool on) override;
    long CanPresent(bool &out) override;
    long IsOsSupported(bool &out) override;
    long IsMirrorDriverInstalled(bool &out) override;
    long CanInstallDriver(bool &out) override;
    long GetShareClipboard(bool &out) override;
    long SetShareClipboard(bool on) override;
    long GetAutoRecord(bool &out) override;
    long SetAutoRecord(bool on) override;
    long GetAllowRecord(bool &out) override;
    long SetAllowRecord(bool on) override;
    long IsFullScreen(bool &out) override;
    long SetFullScreen(bool on) override;
    long GetDesktopSize(int &width, int &height) override;
    long Reserved3() override;
    long ShowShareDialog(bool autoShare) override;
    long StartPresentation(bool share) override;
    long StopPresentation() override;
    long StartControl() override;
    long StopControl() override;
    long RequestPresentation(bool on) override;
    long GrantPresentation(const QUuid &call, bool on) override;
    long RequestControl(bool on) override;
    long GrantControl(const QUuid &call, bool on) override;
    long RequestMedia(unsigned int tag, bool on) override;
    long GrantMedia(const QUuid &call, unsigned int tag, bool on) override;
    long SendChat(const QUuid &call, const QString &text) override;
    long SendWhiteboardData(const QUuid &call, const QByteArray &data, bool hello) override;
    long SendCommand(const QUuid &call, const QString &text) override;
    long SetViewerToolTip(const QString &text) override;
    long GetUseGip(bool &out) override;
    long SetUseGip(bool on) override;
    long GetUseJp2k(bool &out) override;
    long SetUseJp2k(bool on) override;
    long GetUseDriver(bool &out) override;
    long SetUseDriver(bool on) override;
    long GetGipTolerance(int &out) override;
    long SetGipTolerance(int tolerance) override;
    long GetQualityMask(int &out) override;
    long SetQualityMask(int mask) override;
    long GetQuality(int &out) override;
    long SetQuality(int quality) override;
    long GetHideMe(bool &out) override;
    long SetHideMe(bool on) override;
    long SetAutoRemote(bool on) override;
    long RequestLocalSnapshot() override;
    long IsWindowShared(WId window, bool &out) override;
    long ShareWindow(WId window, bool on) override;
    long IsWindowHidden(WId window, bool &out) override;
    long HideWindow(WId window, bool on) override;
    long GetFullFrameInterval(int &out) override;
    long SetFullFrameInterval(int frames) override;
    long GetWasRecorded(bool &out) override;
    long SetWasRecorded(bool on) override;
    long SetPlaybackDuration(long long length) override;
    long RecorderDedicated(bool on) override;
    long RecorderPlay(bool fromStart) override;
    long RecorderPause(bool pause) override;
    long RecorderPlayFast(bool fast) override;
    long RecorderJumpTo(int position) override;
    long RecorderJump(bool forward) override;
    long RecorderGetDuration() override;
    long RecorderPlayChat(bool on) override;

    // ICorvaViewEvents: the presentation's callbacks, relayed to the client's sink.
    void EventDisplayChanged(quint32 width, quint32 height, quint32 bitsPerPixel) override;
    void EventROIChanged(qint32 left, qint32 top, qint32 right, qint32 bottom) override;
    void EventIncoming(const QUuid &call, const QString &name) override;
    void EventResolving() override;
    void EventConnecting() override;
    void EventConnected(const QUuid &call, bool encrypted) override;
    void EventDisconnected() override;
    void EventSharingSettingsClosed() override;
    void EventStopPresentation() override;
    void EventConnectionFailed(int code) override;
    void EventPresentationRequested(const QUuid &call, bool requested) override;
    void EventControlRequested(const QUuid &call, bool requested) override;
    void EventMediaRequested(const QUuid &call, quint32 tag, bool requested) override;
    void EventMyStatusPresenter(bool presenter, bool presenting, bool desktop) override;
    void EventPresentationVisible(bool visible, bool minimized) override;
    void EventPresentationGranted(const QUuid &call, bool granted) override;
    void EventControlGranted(const QUuid &call, bool granted) override;
    void EventMediaGranted(const QUuid &call, quint32 tag, bool granted) override;
    void EventRateControl(quint32 rate) override;
    void EventParticipantEnter(const QUuid &call, const QUuid &client, int terminalType, const QString &name) override;
    void EventParticipantLeave(const QUuid &call) override;
    void EventServerCommandReceived(const QString &text, bool isPrivate) override;
    void EventChatReceived(const QUuid &call, const QString &text, bool isPrivate) override;
    void EventWhiteboardDataReceived(const QUuid &call, quint32 channel, const QByteArray &data, bool isPrivate) override;
    void EventClientCommandReceived(const QUuid &call, const QString &text, bool isPrivate) override;
    void EventEndOfPresentation() override;
    void EventPausePresentation() override;
    void EventQueryShowPresentation(int *answer) override;
    void EventUnrecognizedMedia() override;
    void EventCorruptMedia(const QString &text) override;
    void EventReBootRequired(const QString &text) override;
    void EventDriverDisabled(const QString &text) override;
    void EventDriverNotFound(const QString &text) override;
    void EventUsingDriver(bool on) override;
    void EventLocalBitmap(const QImage &image) override;
    void EventTryCloseWindow() override;
    void EventChatReset() override;
    void EventLog(const QString &text) override;
    void EventViewerInit(QWidget *viewer) override;

private:
    void ShutDownPresentation();

    QWidget *m_parent;
    CPresentation *m_presentation = nullptr;
    // Events arrive from the library's threads too: the sink is read and called under this lock,
    // so that once SetEventSink(nullptr) returns no callback runs or follows.
    QRecursiveMutex m_sinkLock;
    ICorvaViewEvents *m_sink = nullptr;
    QString m_productVersion, m_serverAddress;
    unsigned short m_serverPort = 0;
    bool m_useSsl = false, m_connected = false, m_encrypted = false, m_wasRecorded = false;
    QUuid m_callId, m_clientId, m_sessionId;
};

} // namespace KR
