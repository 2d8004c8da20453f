#include "corvaview/corvaviewlib.h"
#include "corvaview/presentation.h"
#include "corvaview/ui/krviewer.h"
#include <new>

namespace KR {

// Every forwarded operation answers E_UNEXPECTED once the presentation is gone.
#define KR_FORWARD(call)                                                                                              \
    do {                                                                                                               \
        if (!m_presentation)                                                                                           \
            return KR_E_UNEXPECTED;                                                                                    \
        return static_cast<ICorvaView *>(m_presentation)->call;                                                        \
    } while (false)

#define KR_RELAY(call)                                                                                                 \
    do {                                                                                                               \
        QMutexLocker locker(&m_sinkLock);                                                                              \
        if (m_sink)                                                                                                    \
            m_sink->call;                                                                                              \
    } while (false)

CorvaViewLib::CorvaViewLib(QWidget *parent, const QString &name) : RefCountObject(name), m_parent(parent)
{
    SetParentName(QStringLiteral("CorvaViewLib"));
}

CorvaViewLib::~CorvaViewLib()
{
    ShutDownPresentation();
}

void CorvaViewLib::ShutDownPresentation()
{
    if (!m_presentation)
        return;
    CPresentation *presentation = m_presentation;
    presentation->AddRef();
    presentation->SetEventSink(nullptr);
    presentation->Stop();
    m_presentation = nullptr;
    presentation->Release();
    presentation->Release();
}

long CorvaViewLib::CreatePresentation()
{
    ShutDownPresentation();
    auto *presentation = new (std::nothrow) CPresentation(m_parent, QStringLiteral("CPresentation"));
    if (!presentation)
        return KR_E_OUTOFMEMORY;
    presentation->AddRef();
    m_presentation = presentation;
    presentation->Start();
    presentation->SetEventSink(this);
    return KR_S_OK;
}

QWidget *CorvaViewLib::Viewer() const
{
    return m_presentation ? m_presentation->Viewer() : nullptr;
}

long CorvaViewLib::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    if (iid != IID_ICorvaView)
        return RefCountObject::QueryInterface(iid, out);
    *out = static_cast<ICorvaView *>(this);
    AddRef();
    return KR_S_OK;
}

// Operations the wrapper answers itself, or with its own conditions and caches.

long CorvaViewLib::Start()
{
    return KR_S_OK;
}

long CorvaViewLib::Stop()
{
    if (m_presentation)
        m_presentation->Stop();
    return KR_S_FALSE;
}

long CorvaViewLib::RestartCapture()
{
    if (!m_presentation)
        return KR_E_UNEXPECTED;
    return m_presentation->RestartCapture(true);
}

long CorvaViewLib::SetEventSink(ICorvaViewEvents *sink)
{
    QMutexLocker locker(&m_sinkLock);
    m_sink = sink;
    return sink ? KR_S_OK : KR_S_FALSE;
}

long CorvaViewLib::IsConnected(bool &out)
{
    out = m_connected;
    return KR_S_OK;
}

long CorvaViewLib::HangUp()
{
    m_connected = false;
    if (!m_presentation)
        return KR_E_FAIL;
    return m_presentation->HangUp();
}

long CorvaViewLib::RequestLocalSnapshot()
{
    if (!m_presentation)
        return KR_E_FAIL;
    return m_presentation->RequestLocalSnapshot();
}

long CorvaViewLib::GetSessionGuid(QUuid &out)
{
    out = QUuid();
    if (!m_presentation)
        return KR_S_OK;
    return m_presentation->GetSessionGuid(out);
}

long CorvaViewLib::GetWasRecorded(bool &out)
{
    out = false;
    if (!m_presentation)
        return KR_S_OK;
    return m_presentation->GetWasRecorded(out);
}

long CorvaViewLib::GetServerAddress(QString &out)
{
    out = m_serverAddress;
    KR_FORWARD(GetServerAddress(out));
}

long CorvaViewLib::SetServerAddress(const QString &host)
{
    m_serverAddress = host;
    KR_FORWARD(SetServerAddress(host));
}

long CorvaViewLib::GetServerPort(unsigned short &out)
{
    out = m_serverPort;
    KR_FORWARD(GetServerPort(out));
}

long CorvaViewLib::SetServerPort(unsigned short port)
{
    m_serverPort = port;
    KR_FORWARD(SetServerPort(port));
}

long CorvaViewLib::GetUseSsl(bool &out)
{
    out = m_useSsl;
    KR_FORWARD(GetUseSsl(out));
}

long CorvaViewLib::SetUseSsl(bool on)
{
    m_useSsl = on;
    KR_FORWARD(SetUseSsl(on));
}

long CorvaViewLib::SendChat(const QUuid &call, const QString &text)
{
    if (!m_connected)
        return KR_E_UNEXPECTED;
    KR_FORWARD(SendChat(call, text));
}

long CorvaViewLib::SendWhiteboardData(const QUuid &call, const QByteArray &data, bool hello)
{
    if (!m_connected)
        return KR_E_UNEXPECTED;
    KR_FORWARD(SendWhiteboardData(call, data, hello));
}

long CorvaViewLib::SendCommand(const QUuid &call, const QString &text)
{
    if (!m_connected)
        return KR_E_UNEXPECTED;
    KR_FORWARD(SendCommand(call, text));
}

long CorvaViewLib::SetViewerSize(int width, int height)
{
    if (width == 0 || height == 0)
        return KR_E_UNEXPECTED;
    KR_FORWARD(SetViewerSize(width, height));
}

long CorvaViewLib::GetDesktopSize(int &width, int &height)
{
    height = 0;
    KR_FORWARD(GetDesktopSize(width, height));
}

// Operations passed on as they are.

long CorvaViewLib::GetProductVersion(QString &out)
{
    KR_FORWARD(GetProductVersion(out));
}

long CorvaViewLib::GetUserName(QString &out)
{
    KR_FORWARD(GetUserName(out));
}

long CorvaViewLib::SetUserName(const QString &name)
{
    KR_FORWARD(SetUserName(name));
}

long CorvaViewLib::GetPassword(QString &out)
{
    KR_FORWARD(GetPassword(out));
}

long CorvaViewLib::SetPassword(const QString &phrase)
{
    KR_FORWARD(SetPassword(phrase));
}

long CorvaViewLib::GetProductName(QString &out)
{
    KR_FORWARD(GetProductName(out));
}

long CorvaViewLib::SetProductName(const QString &name)
{
    KR_FORWARD(SetProductName(name));
}

long CorvaViewLib::GetTitle(QString &out)
{
    KR_FORWARD(GetTitle(out));
}

long CorvaViewLib::SetTitle(const QString &title)
{
    KR_FORWARD(SetTitle(title));
}

long CorvaViewLib::GetProxy(int &type, QString &host, unsigned short &port, QString &user, QString &password)
{
    KR_FORWARD(GetProxy(type, host, port, user, password));
}

long CorvaViewLib::SetProxy(int type, const QString &host, unsigned short port, const QString &user, const QString &password)
{
    KR_FORWARD(SetProxy(type, host, port, user, password));
}

long CorvaViewLib::Connect()
{
    KR_FORWARD(Connect());
}

long CorvaViewLib::Listen(bool on)
{
    KR_FORWARD(Listen(on));
}

long CorvaViewLib::WaitForCall(bool on)
{
    KR_FORWARD(WaitForCall(on));
}

long CorvaViewLib::SetSessionGuid(const QUuid &id)
{
    KR_FORWARD(SetSessionGuid(id));
}

long CorvaViewLib::GetClientGuid(QUuid &out)
{
    KR_FORWARD(GetClientGuid(out));
}

long CorvaViewLib::SetClientGuid(const QUuid &id)
{
    KR_FORWARD(SetClientGuid(id));
}

long CorvaViewLib::IsCreated(bool &out)
{
    out = false;
    KR_FORWARD(IsCreated(out));
}

long CorvaViewLib::IsPresenter(bool &out)
{
    out = false;
    KR_FORWARD(IsPresenter(out));
}

long CorvaViewLib::IsPresenting(bool &out)
{
    out = false;
    KR_FORWARD(IsPresenting(out));
}

long CorvaViewLib::GetReservedFlag(bool &out)
{
    out = false;
    KR_FORWARD(GetReservedFlag(out));
}

long CorvaViewLib::IsControlGranted(bool &out)
{
    out = false;
    KR_FORWARD(IsControlGranted(out));
}

long CorvaViewLib::Reserved2(int &a, int &b)
{
    KR_FORWARD(Reserved2(a, b));
}

long CorvaViewLib::GetPresentationVisible(bool &visible, bool &minimized)
{
    KR_FORWARD(GetPresentationVisible(visible, minimized));
}

long CorvaViewLib::ShowPresentation(bool show)
{
    KR_FORWARD(ShowPresentation(show));
}

long CorvaViewLib::GetColorDepth(int &out)
{
    KR_FORWARD(GetColorDepth(out));
}

long CorvaViewLib::SetColorDepth(int bits)
{
    KR_FORWARD(SetColorDepth(bits));
}

long CorvaViewLib::IsScaled(bool &out)
{
    out = false;
    KR_FORWARD(IsScaled(out));
}

long CorvaViewLib::SetScaled(bool on)
{
    KR_FORWARD(SetScaled(on));
}

long CorvaViewLib::CanPresent(bool &out)
{
    out = false;
    KR_FORWARD(CanPresent(out));
}

long CorvaViewLib::IsOsSupported(bool &out)
{
    out = false;
    KR_FORWARD(IsOsSupported(out));
}

long CorvaViewLib::IsMirrorDriverInstalled(bool &out)
{
    out = false;
    KR_FORWARD(IsMirrorDriverInstalled(out));
}

long CorvaViewLib::CanInstallDriver(bool &out)
{
    out = false;
    KR_FORWARD(CanInstallDriver(out));
}

long CorvaViewLib::GetShareClipboard(bool &out)
{
    out = false;
    KR_FORWARD(GetShareClipboard(out));
}

long CorvaViewLib::SetShareClipboard(bool on)
{
    KR_FORWARD(SetShareClipboard(on));
}

long CorvaViewLib::GetAutoRecord(bool &out)
{
    out = false;
    KR_FORWARD(GetAutoRecord(out));
}

long CorvaViewLib::SetAutoRecord(bool on)
{
    KR_FORWARD(SetAutoRecord(on));
}

long CorvaViewLib::GetAllowRecord(bool &out)
{
    out = false;
    KR_FORWARD(GetAllowRecord(out));
}

long CorvaViewLib::SetAllowRecord(bool on)
{
    KR_FORWARD(SetAllowRecord(on));
}

long CorvaViewLib::IsFullScreen(bool &out)
{
    out = false;
    KR_FORWARD(IsFullScreen(out));
}

long CorvaViewLib::SetFullScreen(bool on)
{
    KR_FORWARD(SetFullScreen(on));
}

long CorvaViewLib::Reserved3()
{
    KR_FORWARD(Reserved3());
}

long CorvaViewLib::ShowShareDialog(bool autoShare)
{
    KR_FORWARD(ShowShareDialog(autoShare));
}

long CorvaViewLib::StartPresentation(bool share)
{
    KR_FORWARD(StartPresentation(share));
}

long CorvaViewLib::StopPresentation()
{
    KR_FORWARD(StopPresentation());
}

long CorvaViewLib::StartControl()
{
    KR_FORWARD(StartControl());
}

long CorvaViewLib::StopControl()
{
    KR_FORWARD(StopControl());
}

long CorvaViewLib::RequestPresentation(bool on)
{
    KR_FORWARD(RequestPresentation(on));
}

long CorvaViewLib::GrantPresentation(const QUuid &call, bool on)
{
    KR_FORWARD(GrantPresentation(call, on));
}

long CorvaViewLib::RequestControl(bool on)
{
    KR_FORWARD(RequestControl(on));
}

long CorvaViewLib::GrantControl(const QUuid &call, bool on)
{
    KR_FORWARD(GrantControl(call, on));
}

long CorvaViewLib::RequestMedia(unsigned int tag, bool on)
{
    KR_FORWARD(RequestMedia(tag, on));
}

long CorvaViewLib::GrantMedia(const QUuid &call, unsigned int tag, bool on)
{
    KR_FORWARD(GrantMedia(call, tag, on));
}

long CorvaViewLib::SetViewerToolTip(const QString &text)
{
    KR_FORWARD(SetViewerToolTip(text));
}

long CorvaViewLib::GetUseGip(bool &out)
{
    out = false;
    KR_FORWARD(GetUseGip(out));
}

long CorvaViewLib::SetUseGip(bool on)
{
    KR_FORWARD(SetUseGip(on));
}

long CorvaViewLib::GetUseJp2k(bool &out)
{
    out = false;
    KR_FORWARD(GetUseJp2k(out));
}

long CorvaViewLib::SetUseJp2k(bool on)
{
    KR_FORWARD(SetUseJp2k(on));
}

long CorvaViewLib::GetUseDriver(bool &out)
{
    out = false;
    KR_FORWARD(GetUseDriver(out));
}

long CorvaViewLib::SetUseDriver(bool on)
{
    KR_FORWARD(SetUseDriver(on));
}

long CorvaViewLib::GetGipTolerance(int &out)
{
    out = 0;
    KR_FORWARD(GetGipTolerance(out));
}

long CorvaViewLib::SetGipTolerance(int tolerance)
{
    KR_FORWARD(SetGipTolerance(tolerance));
}

long CorvaViewLib::GetQualityMask(int &out)
{
    out = 0;
    KR_FORWARD(GetQualityMask(out));
}

long CorvaViewLib::SetQualityMask(int mask)
{
    KR_FORWARD(SetQualityMask(mask));
}

long CorvaViewLib::GetQuality(int &out)
{
    out = 0;
    KR_FORWARD(GetQuality(out));
}

long CorvaViewLib::SetQuality(int quality)
{
    KR_FORWARD(SetQuality(quality));
}

long CorvaViewLib::GetHideMe(bool &out)
{
    out = false;
    KR_FORWARD(GetHideMe(out));
}

long CorvaViewLib::SetHideMe(bool on)
{
    KR_FORWARD(SetHideMe(on));
}

long CorvaViewLib::SetAutoRemote(bool on)
{
    KR_FORWARD(SetAutoRemote(on));
}

long CorvaViewLib::IsWindowShared(WId window, bool &out)
{
    out = false;
    KR_FORWARD(IsWindowShared(window, out));
}

long CorvaViewLib::ShareWindow(WId window, bool on)
{
    KR_FORWARD(ShareWindow(window, on));
}

long CorvaViewLib::IsWindowHidden(WId window, bool &out)
{
    out = false;
    KR_FORWARD(IsWindowHidden(window, out));
}

long CorvaViewLib::HideWindow(WId window, bool on)
{
    KR_FORWARD(HideWindow(window, on));
}

long CorvaViewLib::GetFullFrameInterval(int &out)
{
    out = 0;
    KR_FORWARD(GetFullFrameInterval(out));
}

long CorvaViewLib::SetFullFrameInterval(int frames)
{
    KR_FORWARD(SetFullFrameInterval(frames));
}

long CorvaViewLib::SetWasRecorded(bool on)
{
    KR_FORWARD(SetWasRecorded(on));
}

long CorvaViewLib::SetPlaybackDuration(long long length)
{
    KR_FORWARD(SetPlaybackDuration(length));
}

long CorvaViewLib::RecorderDedicated(bool on)
{
    KR_FORWARD(RecorderDedicated(on));
}

long CorvaViewLib::RecorderPlay(bool fromStart)
{
    KR_FORWARD(RecorderPlay(fromStart));
}

long CorvaViewLib::RecorderPause(bool pause)
{
    KR_FORWARD(RecorderPause(pause));
}

long CorvaViewLib::RecorderPlayFast(bool fast)
{
    KR_FORWARD(RecorderPlayFast(fast));
}

long CorvaViewLib::RecorderJumpTo(int position)
{
    KR_FORWARD(RecorderJumpTo(position));
}

long CorvaViewLib::RecorderJump(bool forward)
{
    KR_FORWARD(RecorderJump(forward));
}

long CorvaViewLib::RecorderGetDuration()
{
    KR_FORWARD(RecorderGetDuration());
}

long CorvaViewLib::RecorderPlayChat(bool on)
{
    KR_FORWARD(RecorderPlayChat(on));
}

// Events with something to do besides relaying.

void CorvaViewLib::EventConnected(const QUuid &call, bool encrypted)
{
    m_connected = true;
    m_callId = call;
    m_encrypted = encrypted;
    const QUuid id = m_callId;
    KR_RELAY(EventConnected(id, encrypted));
}

void CorvaViewLib::EventDisconnected()
{
    m_connected = false;
    m_callId = QUuid();
    m_clientId = QUuid();
    m_sessionId = QUuid();
    KR_RELAY(EventDisconnected());
}

void CorvaViewLib::EventConnectionFailed(int code)
{
    m_connected = false;
    KR_RELAY(EventConnectionFailed(code));
}

void CorvaViewLib::EventEndOfPresentation()
{
    ShowPresentation(false);
    KR_RELAY(EventEndOfPresentation());
}

void CorvaViewLib::EventViewerInit(QWidget *)
{
}

// Events relayed as they are.

void CorvaViewLib::EventDisplayChanged(quint32 width, quint32 height, quint32 bitsPerPixel)
{
    KR_RELAY(EventDisplayChanged(width, height, bitsPerPixel));
}

void CorvaViewLib::EventROIChanged(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    KR_RELAY(EventROIChanged(left, top, right, bottom));
}

void CorvaViewLib::EventIncoming(const QUuid &call, const QString &name)
{
    KR_RELAY(EventIncoming(call, name));
}

void CorvaViewLib::EventResolving()
{
    KR_RELAY(EventResolving());
}

void CorvaViewLib::EventConnecting()
{
    KR_RELAY(EventConnecting());
}

void CorvaViewLib::EventSharingSettingsClosed()
{
    KR_RELAY(EventSharingSettingsClosed());
}

void CorvaViewLib::EventStopPresentation()
{
    KR_RELAY(EventStopPresentation());
}

void CorvaViewLib::EventPresentationRequested(const QUuid &call, bool requested)
{
    KR_RELAY(EventPresentationRequested(call, requested));
}

void CorvaViewLib::EventControlRequested(const QUuid &call, bool requested)
{
    KR_RELAY(EventControlRequested(call, requested));
}

void CorvaViewLib::EventMediaRequested(const QUuid &call, quint32 tag, bool requested)
{
    KR_RELAY(EventMediaRequested(call, tag, requested));
}

void CorvaViewLib::EventMyStatusPresenter(bool presenter, bool presenting, bool desktop)
{
    KR_RELAY(EventMyStatusPresenter(presenter, presenting, desktop));
}

void CorvaViewLib::EventPresentationVisible(bool visible, bool minimized)
{
    KR_RELAY(EventPresentationVisible(visible, minimized));
}

void CorvaViewLib::EventPresentationGranted(const QUuid &call, bool granted)
{
    KR_RELAY(EventPresentationGranted(call, granted));
}

void CorvaViewLib::EventControlGranted(const QUuid &call, bool granted)
{
    KR_RELAY(EventControlGranted(call, granted));
}

void CorvaViewLib::EventMediaGranted(const QUuid &call, quint32 tag, bool granted)
{
    KR_RELAY(EventMediaGranted(call, tag, granted));
}

void CorvaViewLib::EventRateControl(quint32 rate)
{
    KR_RELAY(EventRateControl(rate));
}

void CorvaViewLib::EventParticipantEnter(const QUuid &call, const QUuid &client, int terminalType, const QString &name)
{
    KR_RELAY(EventParticipantEnter(call, client, terminalType, name));
}

void CorvaViewLib::EventParticipantLeave(const QUuid &call)
{
    KR_RELAY(EventParticipantLeave(call));
}

void CorvaViewLib::EventServerCommandReceived(const QString &text, bool isPrivate)
{
    KR_RELAY(EventServerCommandReceived(text, isPrivate));
}

void CorvaViewLib::EventChatReceived(const QUuid &call, const QString &text, bool isPrivate)
{
    KR_RELAY(EventChatReceived(call, text, isPrivate));
}

void CorvaViewLib::EventWhiteboardDataReceived(const QUuid &call, quint32 channel, const QByteArray &data, bool isPrivate)
{
    KR_RELAY(EventWhiteboardDataReceived(call, channel, data, isPrivate));
}

void CorvaViewLib::EventClientCommandReceived(const QUuid &call, const QString &text, bool isPrivate)
{
    KR_RELAY(EventClientCommandReceived(call, text, isPrivate));
}

void CorvaViewLib::EventPausePresentation()
{
    KR_RELAY(EventPausePresentation());
}

void CorvaViewLib::EventQueryShowPresentation(int *answer)
{
    KR_RELAY(EventQueryShowPresentation(answer));
}

void CorvaViewLib::EventUnrecognizedMedia()
{
    KR_RELAY(EventUnrecognizedMedia());
}

void CorvaViewLib::EventCorruptMedia(const QString &text)
{
    KR_RELAY(EventCorruptMedia(text));
}

void CorvaViewLib::EventReBootRequired(const QString &text)
{
    KR_RELAY(EventReBootRequired(text));
}

void CorvaViewLib::EventDriverDisabled(const QString &text)
{
    KR_RELAY(EventDriverDisabled(text));
}

void CorvaViewLib::EventDriverNotFound(const QString &text)
{
    KR_RELAY(EventDriverNotFound(text));
}

void CorvaViewLib::EventUsingDriver(bool on)
{
    KR_RELAY(EventUsingDriver(on));
}

void CorvaViewLib::EventLocalBitmap(const QImage &image)
{
    KR_RELAY(EventLocalBitmap(image));
}

void CorvaViewLib::EventTryCloseWindow()
{
    KR_RELAY(EventTryCloseWindow());
}

void CorvaViewLib::EventChatReset()
{
    KR_RELAY(EventChatReset());
}

void CorvaViewLib::EventLog(const QString &text)
{
    KR_RELAY(EventLog(text));
}

} // namespace KR
