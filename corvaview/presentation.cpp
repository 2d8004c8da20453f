/*
 * Joins the network, the chat and whiteboard channels, input, capture, rendering and the viewer
 * into one sharing session, and reports to the client through m_sink. Start obtains the network
 * manager and registers for notices, and Stop undoes this; in between, m_network is set and the
 * operations that need it work. Requests go down to the manager or a channel, while call states,
 * rights and packets come back through the On... methods, which update the session's state before
 * telling the sink. HangUp is the common end of a call, whether the client, a new Connect, the
 * network or Stop asks for it.
 */
#include "corvaview/presentation.h"
#include "corvaview/base/advisesink.h"
#include "corvaview/base/krsleep.h"
#include "corvaview/base/refptr.h"
#include "corvaview/calldatastream.h"
#include "corvaview/capture/desktopgeometry.h"
#include "corvaview/engine/call.h"
#include "corvaview/engine/inetworkcall.h"
#include "corvaview/engine/ipacket.h"
#include "corvaview/engine/ipacketallocator.h"
#include "corvaview/engine/networkiids.h"
#include "corvaview/engine/networkmgr.h"
#include "corvaview/engine/packetformat.h"
#include "corvaview/ui/cappchooser.h"
#include "corvaview/ui/krviewer.h"
#include "corvaview/ui/screenregionwidget.h"
#include <QtCore/QSettings>
#include <QtCore/QThread>
#include <QtCore/QTimer>

namespace KR {

namespace {

// The version the library reports as its product version.
const QString kProductVersion = QStringLiteral("5,0,62,20");

// The pass phrase sent when the client sets none: the same setting the call reads, empty
// unless the user's settings supply one.
QString configuredPassPhrase()
{
    // A missing key gives an invalid QVariant, which toString() turns into an empty string, so the
    // constructor needs no error path. The setting is read once per presentation; a later change
    // to it does not reach m_passPhrase.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillmark"),
                     QStringLiteral("CorvaView"))
        .value(Call::PassPhraseKey())
        .toString();
}

} // namespace

// Builds the parts but starts nothing: until Start there is no network manager, and operations
// that need one answer E_UNEXPECTED. m_inputScope is built from m_capture, and m_input from the
// address of m_inputScope. Members are initialised in the order the class declares them, whatever
// this list says, so the declarations have to keep m_capture, m_inputScope and m_input in that
// order.
CPresentation::CPresentation(QWidget *parent, const QString &name)
    : QWidget(parent), RefCountObject(name), m_passPhrase(configuredPassPhrase()),
      m_chat(new ChatMgr(QStringLiteral("ChatMgr"))), m_whiteboard(new WhiteboardMgr(QStringLiteral("WhiteboardMgr"))),
      m_networkThread(new NetworkThread(QStringLiteral("KR CV Network Thread"))), m_capture(new CaptureThread),
      m_inputScope(m_capture), m_input(&m_inputScope, QStringLiteral("InputMgr")), m_overlay(parent)
{
    hide();
    m_overlay.hide();
    m_overlay.SpanScreens = true;
    connect(&m_overlay, &DesktopOverlay::SignalScreenLayoutChanged, this, &CPresentation::SlotScreenLayoutChanged);
    // The presentation takes its own reference to each of the four counted objects it creates. The
    // destructor gives these back with Release, so none of them may be deleted directly.
    m_chat->AddRef();
    m_whiteboard->AddRef();
    m_networkThread->AddRef();
    m_capture->AddRef();

    // The viewer is given the address of m_input, and m_input in turn gets the viewer as its
    // handler. Each therefore points to the other, and the destructor has to break the link before
    // either one goes.
    m_viewer = new KrViewer(&m_input, this);
    m_input.SetInputHandler(m_viewer);
    m_input.SetEventSink(this);
    // The viewer has no sink until the client sets one: SetEventSink then puts this object between
    // the viewer and the client.
    m_viewer->SetEventSink(nullptr);
    m_viewer->SetWasRecorded(m_wasRecorded, false);
    m_viewer->SetScaled(false, false);
}

// Ends the session first and then takes the parts down one by one, because several of them hold
// pointers to each other. Stop also copes with a presentation that was never started or is already
// stopped: HangUp returns early and UnadviseAll skips cookies that are zero.
CPresentation::~CPresentation()
{
    if (m_viewer)
        m_viewer->SetViewerVisible(false);
    Stop();
    // Cleared before the viewer is deleted, so that m_input is not left with a pointer to a
    // destroyed handler.
    m_input.SetInputHandler(nullptr);
    if (m_viewer) {
        // The viewer takes its frame with it.
        m_viewer->hide();
        // The viewer is a child widget, which QWidget's destructor would delete too, but that runs
        // after this class's members are gone. Deleting it here means it goes while the m_input it
        // was given still exists.
        delete m_viewer;
        m_viewer = nullptr;
    }
    delete m_chooser;
    delete m_regionEditor;
    m_network = nullptr;
    m_capture->Shutdown();
    m_render.Stop();
    // These four calls pair with the AddRef calls in the constructor, in reverse order. An object
    // that someone else still holds a reference to outlives the presentation.
    m_capture->Release();
    m_networkThread->Release();
    m_whiteboard->Release();
    m_chat->Release();
}

// Answers for the three notification interfaces and leaves other ids to RefCountObject. Each
// static_cast matters: with multiple inheritance the interfaces lie at different addresses within
// the object, and a plain "this" stored in a void pointer would be read as the wrong one. A
// successful answer carries a reference that the caller has to release.
long CPresentation::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    if (iid == IID_INetworkNotification)
        *out = static_cast<INetworkNotification *>(this);
    else if (iid == IID_IChatEvents)
        *out = static_cast<IChatEvents *>(this);
    else if (iid == IID_IWhiteboardEvents)
        *out = static_cast<IWhiteboardEvents *>(this);
    else
        return RefCountObject::QueryInterface(iid, out);
    AddRef();
    return KR_S_OK;
}

// The notice is accepted and its values are not used. The client's EventMyStatusPresenter does not
// come from here; HangUp, for one, raises it with three false values.
long CPresentation::OnMyStatusPresenter(bool, bool, bool)
{
    return KR_S_OK;
}

// Brings the session up in dependency order: the network thread, its manager, the channels and
// capture that use the manager's context, and last the registrations through which notices come
// in. A failure to start the thread or get the manager returns before anything else is touched. Of
// the later steps, only the registrations decide the result.
long CPresentation::Start()
{
    long hr = m_networkThread->Start();
    if (KR_FAILED(hr))
        return hr;
    m_network = m_networkThread->GetManager();
    if (!m_network)
        return KR_E_FAIL;
    NetworkContext *context = m_network->GetContext();
    // Both channels need the context before they can work. Once they have it, a new random client
    // id and a default user name are set, replacing whatever was set earlier, so a client that
    // wants its own values has to set them after Start.
    if (KR_SUCCEEDED(m_chat->SetContext(context)) && KR_SUCCEEDED(m_whiteboard->SetContext(context))) {
        SetClientGuid(QUuid());
        SetUserName(QStringLiteral("quillmark client!!!"));
    }
    RefPtr<IPacketAllocator> pool;
    // Capture gets the network's own packet allocator. If there is none, Start goes on without
    // giving capture a packet source.
    if (KR_SUCCEEDED(context->GetAllocator(pool.put())))
        m_capture->SetPacketSource(pool.get());
    m_render.SetOwner(this, this);
    m_render.Start();
    m_input.SetNetworkMgr(context);
    if (m_viewer)
        m_viewer->SetViewerVisible(false);
    SetKeepAliveInterval(KeepAliveMs);
    // The check looks while a call is connected, each look planning the next, and stops once
    // there is no call to look at. Qt's coarse timing may move a look by up to a second.
    if (!m_silenceCheck) {
        m_silenceCheck = new QTimer(this);
        m_silenceCheck->setSingleShot(true);
        connect(m_silenceCheck, &QTimer::timeout, this, &CPresentation::SlotCheckSilence);
    }
    refreshSilenceCheck();

    // Dropping earlier registrations first keeps a second Start without a Stop from registering
    // this object twice, which would deliver each notice twice.
    UnadviseAll();
    // The three registrations form a chain: the first failure skips the rest and becomes the
    // result of Start. Those already made keep their cookies, so a later UnadviseAll can still
    // remove them.
    hr = AdviseSink(m_chat->BaseObject(), static_cast<IChatEvents *>(this), IID_IChatEvents, &m_chatCookie);
    if (KR_SUCCEEDED(hr))
        hr = AdviseSink(m_whiteboard->BaseObject(), static_cast<IWhiteboardEvents *>(this), IID_IWhiteboardEvents,
                        &m_whiteboardCookie);
    if (KR_SUCCEEDED(hr))
        hr = AdviseSink(m_network->BaseObject(), static_cast<INetworkNotification *>(this), IID_INetworkNotification,
                        &m_networkCookie);
    return hr;
}

// Takes the session down in the opposite direction to Start: the timers first, then the call, then
// the threads that feed it, and the network last. The result is S_OK even when nothing was
// running, and Start can be called again afterwards.
long CPresentation::Stop()
{
    SetKeepAliveInterval(0);
    // HangUp stops this timer as well, but only when there was a call or an attempt to end.
    if (m_silenceCheck)
        m_silenceCheck->stop();
    HangUp();
    if (m_viewer)
        m_viewer->SetViewerVisible(false);
    m_capture->Save();
    m_capture->StopThread();
    m_render.Stop();
    // HangUp detaches the channels too, but returns early when no call is active; this call covers
    // that case.
    DetachChannels();
    // Has to come before the manager is given up, because removing the network registration needs
    // m_network.
    UnadviseAll();
    m_networkThread->Stop();
    // From here on, operations that need the manager answer E_UNEXPECTED until the next Start.
    m_network = nullptr;
    return KR_S_OK;
}

// Removes those registrations whose cookie is set, so it can be called at any time and more than
// once.
void CPresentation::UnadviseAll()
{
    if (m_chatCookie)
        UnadviseSink(m_chat->BaseObject(), IID_IChatEvents, &m_chatCookie);
    if (m_whiteboardCookie)
        UnadviseSink(m_whiteboard->BaseObject(), IID_IWhiteboardEvents, &m_whiteboardCookie);
    if (m_networkCookie && m_network)
        UnadviseSink(m_network->BaseObject(), IID_INetworkNotification, &m_networkCookie);
    // Cleared even when the manager is already gone and there was nothing to unregister from. A
    // cookie left over would otherwise be used against the manager of the next Start.
    m_networkCookie = 0;
}

// Restarts capture and returns its result; with refreshGeometry the desktop geometry is updated
// first, so that the restarted capture finds the new one.
long CPresentation::RestartCapture(bool refreshGeometry)
{
    if (refreshGeometry)
        DesktopGeometry::UpdateDesktopGeometry(-1, m_capture);
    return m_capture->Restart();
}

// The interface's form of the restart: it leaves the geometry as it is and answers S_OK whatever
// the restart returned.
long CPresentation::RestartCapture()
{
    RestartCapture(false);
    return KR_S_OK;
}

// Capture and input always report to this object, never straight to the client, so changing the
// client's sink means changing m_sink alone. The relays test m_sink before each use, and null is
// the way to switch the callbacks off. The viewer is different: without a client sink it gets none
// either.
long CPresentation::SetEventSink(ICorvaViewEvents *sink)
{
    m_sink = sink;
    if (m_viewer)
        m_viewer->SetEventSink(sink ? this : nullptr);
    m_capture->SetEventSink(this);
    m_input.SetEventSink(this);
    return KR_S_OK;
}

long CPresentation::GetProductVersion(QString &out)
{
    out.clear();
    out = kProductVersion;
    return KR_S_OK;
}

// Call settings.

long CPresentation::GetUserName(QString &out)
{
    if (!m_network)
        return KR_E_UNEXPECTED;
    // The call descriptor holds the name in force; m_userName is brought up to date from it on a
    // successful read.
    const long hr = m_network->GetContext()->GetDescriptor()->GetName(&out);
    if (KR_SUCCEEDED(hr))
        m_userName = out;
    return hr;
}

// The name is kept in m_userName even when the answer is E_UNEXPECTED, but it reaches the
// descriptor, and so the call, only when there is a manager.
long CPresentation::SetUserName(const QString &name)
{
    m_userName = name;
    if (!m_network)
        return KR_E_UNEXPECTED;
    return m_network->GetContext()->GetDescriptor()->SetName(name);
}

long CPresentation::GetPassword(QString &out)
{
    out = m_passPhrase;
    return KR_S_OK;
}

// Takes effect with the next Connect, which passes the phrase to the manager; a call already up is
// not changed.
long CPresentation::SetPassword(const QString &phrase)
{
    m_passPhrase = phrase;
    return KR_S_OK;
}

long CPresentation::GetProductName(QString &out)
{
    if (!m_network)
        return KR_E_UNEXPECTED;
    out = m_productName;
    return KR_S_OK;
}

// The name is stored in either case; the result only tells whether the network was up at the time.
long CPresentation::SetProductName(const QString &name)
{
    m_productName = name;
    return m_network ? KR_S_OK : KR_E_UNEXPECTED;
}

long CPresentation::GetTitle(QString &out)
{
    out = m_title;
    return KR_S_OK;
}

long CPresentation::SetTitle(const QString &title)
{
    m_title = title;
    return KR_S_OK;
}

long CPresentation::GetServerAddress(QString &out)
{
    out = m_serverAddress;
    return KR_S_OK;
}

// Read by Connect when an attempt starts, so a change during a call applies from the next one.
long CPresentation::SetServerAddress(const QString &host)
{
    m_serverAddress = host;
    return KR_S_OK;
}

long CPresentation::GetServerPort(unsigned short &out)
{
    out = m_serverPort;
    return KR_S_OK;
}

// S_FALSE tells the caller that the port was already this one. The same value serves both
// directions: Connect dials it and Listen listens on it.
long CPresentation::SetServerPort(unsigned short port)
{
    if (port == m_serverPort)
        return KR_S_FALSE;
    m_serverPort = port;
    return KR_S_OK;
}

long CPresentation::GetUseSsl(bool &out)
{
    out = m_useSsl;
    return KR_S_OK;
}

long CPresentation::SetUseSsl(bool on)
{
    if (on == m_useSsl)
        return KR_S_FALSE;
    m_useSsl = on;
    return KR_S_OK;
}

// Reads the manager's proxy into m_proxy and splits it into the out parameters, which stay
// untouched on failure. The types are numbered 0 for none, 1 for SOCKS5 and 2 for HTTP, and -1 for
// the remaining Qt types. SetProxy uses the same numbers, so the two have to change together.
long CPresentation::GetProxy(int &type, QString &host, unsigned short &port, QString &user, QString &password)
{
    if (!m_network)
        return KR_E_UNEXPECTED;
    const long hr = m_network->GetProxy(&m_proxy);
    if (KR_FAILED(hr))
        return hr;
    switch (m_proxy.type()) {
    case QNetworkProxy::Socks5Proxy:
        type = 1;
        break;
    case QNetworkProxy::NoProxy:
        type = 0;
        break;
    case QNetworkProxy::HttpProxy:
        type = 2;
        break;
    default:
        type = -1;
        break;
    }
    host = m_proxy.hostName();
    port = m_proxy.port();
    user = m_proxy.user();
    password = m_proxy.password();
    return hr;
}

long CPresentation::SetProxy(int type, const QString &host, unsigned short port, const QString &user,
                             const QString &password)
{
    if (!m_network)
        return KR_E_UNEXPECTED;
    switch (type) {
    case 0:
        m_proxy.setType(QNetworkProxy::NoProxy);
        break;
    case 1:
        m_proxy.setType(QNetworkProxy::Socks5Proxy);
        break;
    case 2:
        m_proxy.setType(QNetworkProxy::HttpProxy);
        break;
    // Numbers other than 0, 1 and 2 select Qt's default proxy. This includes the -1 that GetProxy
    // reports, so a default proxy that is read and written back stays the default.
    default:
        m_proxy.setType(QNetworkProxy::DefaultProxy);
        break;
    }
    m_proxy.setHostName(host);
    m_proxy.setPort(port);
    m_proxy.setUser(user);
    m_proxy.setPassword(password);
    return m_network->SetProxy(m_proxy);
}

long CPresentation::GetSessionGuid(QUuid &out)
{
    out = m_sessionId;
    return KR_S_OK;
}

// A null id is refused before anything is stored. A valid one is kept even without a manager,
// though the answer is then E_UNEXPECTED and the descriptor does not have it.
long CPresentation::SetSessionGuid(const QUuid &id)
{
    if (id.isNull())
        return KR_E_INVALIDARG;
    m_sessionId = id;
    if (!m_network)
        return KR_E_UNEXPECTED;
    m_network->GetContext()->GetDescriptor()->SetSessionId(id);
    return KR_S_OK;
}

long CPresentation::GetClientGuid(QUuid &out)
{
    out = m_clientId;
    return KR_S_OK;
}

// A null id asks for a new random one, which GetClientGuid then returns; Start uses this to give
// each session its own id.
long CPresentation::SetClientGuid(const QUuid &id)
{
    m_clientId = id.isNull() ? QUuid::createUuid() : id;
    if (!m_network)
        return KR_E_UNEXPECTED;
    return m_network->GetContext()->GetDescriptor()->SetClientId(m_clientId);
}

long CPresentation::IsConnected(bool &out)
{
    out = m_connected;
    return KR_S_OK;
}

long CPresentation::IsCreated(bool &out)
{
    out = m_created;
    return KR_S_OK;
}

// Call operations.

long CPresentation::Connect()
{
    // A call or attempt in progress is ended first. HangUp clears m_connected before it raises its
    // last events, so finding it set again means that another call was begun meanwhile, for
    // instance by a sink reacting to EventDisconnected. That call is left alone and this one
    // fails.
    if (m_connected) {
        HangUp();
        if (m_connected)
            return KR_E_FAIL;
    }
    if (!m_network)
        return KR_E_UNEXPECTED;
    // Set before the manager is asked, so it means "a call or an attempt is active", not "the call
    // is up". A state notice that arrives while the attempt is still starting then finds something
    // for HangUp to end; with the flag clear, HangUp would return S_FALSE and the client would not
    // hear of the failure.
    m_connected = true;
    refreshSilenceCheck();
    m_capture->ApplyShareDesktop(true);
    const long hr = m_network->Connect(m_serverAddress, m_serverPort, m_useSsl, m_passPhrase);
    if (KR_FAILED(hr)) {
        // The manager refused to start, so the client gets KR_CONNECT_NOT_STARTED (200). Attempts
        // that start and fail later are reported by OnCallState with the state itself as the code.
        if (m_sink)
            m_sink->EventConnectionFailed(KR_CONNECT_NOT_STARTED);
        return KR_S_FALSE;
    }
    return hr;
}

long CPresentation::Listen(bool on)
{
    if (!m_network)
        return KR_E_UNEXPECTED;
    return on ? m_network->Listen(m_serverPort) : m_network->StopListening();
}

long CPresentation::WaitForCall(bool on)
{
    // Unlike Connect, this does not end an active call to make room for the new one.
    if (m_connected)
        return KR_E_FAIL;
    if (!m_network)
        return KR_E_UNEXPECTED;
    m_connected = true;
    refreshSilenceCheck();
    return m_network->WaitForCall(on);
}

// Ends the call or attempt and resets what belonged to it. S_OK means there was something to end,
// S_FALSE that there was not; OnCallState relies on this difference to decide whether to report a
// failure.
long CPresentation::HangUp()
{
    if (!m_connected)
        return KR_S_FALSE;
    if (m_sink)
        m_sink->EventMyStatusPresenter(false, false, false);
    if (m_viewer)
        m_viewer->SetConnected(false, false);
    // Cleared before the parts are taken down. Should one of the steps below lead back here, for
    // example through an Ended notice, the nested call returns S_FALSE and the client gets a
    // single EventDisconnected. The silence check that follows also needs it clear in order to
    // stop.
    m_connected = false;
    // A notice that the server is not answering ends with the call, and so do the looks.
    if (m_serverSilent.exchange(false) && m_sink)
        m_sink->EventServerSilent(false);
    refreshSilenceCheck();
    StopPresentation();
    // The channels let go of the call before the manager ends it. For the whiteboard this also
    // releases a send that is waiting for the packet pool, which then gives up with E_ABORT.
    DetachChannels();
    m_input.DetachCall();
    m_capture->SetCall(nullptr);
    if (m_network)
        m_network->HangUp();
    if (m_viewer) {
        m_viewer->SetCursorVisible(false);
        m_viewer->SetPresenting(false);
    }
    // With the id null, OnRightGranted takes no notice for one about this side, and
    // SlotCheckSilence has no call to look at.
    m_callId = QUuid();
    m_presenter = false;
    m_controlGranted = false;
    m_render.SetPresenterCall(QUuid());
    SetFullScreen(false);
    // Comes last, when the call id and the rights are already cleared, so a client that asks for
    // the state or connects again from this callback finds the session idle.
    if (m_sink)
        m_sink->EventDisconnected();
    return KR_S_OK;
}

void CPresentation::DetachChannels()
{
    m_chat->DetachCall();
    m_whiteboard->DetachCall();
}

// Chat and commands share one channel and differ by a leading space: "hi" goes out as " hi", and
// OnChat at the other end removes the space again. The space is therefore part of the protocol. A
// call id makes the message private to that participant; a null id sends it as not private.
long CPresentation::SendChat(const QUuid &call, const QString &text)
{
    return m_chat->SendChat(call, QLatin1Char(' ') + text, !call.isNull());
}

// Sent without the chat marker, so the text must not begin with a space: the receiver would take
// it for chat and cut off its first character.
long CPresentation::SendCommand(const QUuid &call, const QString &text)
{
    return m_chat->SendChat(call, text, !call.isNull());
}

// A null call id sends the data as not private. S_FALSE is no failure here: the data was queued
// behind a message still going out.
long CPresentation::SendWhiteboardData(const QUuid &call, const QByteArray &data, bool hello)
{
    return m_whiteboard->SendData(call, data, hello, !call.isNull());
}

// Keep-alive.

long CPresentation::SetKeepAliveInterval(int ms)
{
    if (ms == m_keepAliveMs)
        return KR_S_FALSE;
    m_keepAliveMs = ms;
    if (ms) {
        if (!m_keepAlive) {
            m_keepAlive = new QTimer(this);
            connect(m_keepAlive, &QTimer::timeout, this, &CPresentation::SlotTimeOut, Qt::QueuedConnection);
        }
        m_keepAlive->start(ms);
    } else if (m_keepAlive) {
        // A timeout that was already queued can still be delivered after the timer is gone, which
        // is one reason why SlotTimeOut tests m_network itself.
        m_keepAlive->disconnect(this);
        m_keepAlive->stop();
        delete m_keepAlive;
        m_keepAlive = nullptr;
    }
    return KR_S_OK;
}

// Sends one keep-alive on the call and one on the chat channel. It passes over a tick when there
// is no manager, no call, or a call without the keep-alive interface, so the timer may run on
// between calls.
void CPresentation::SlotTimeOut()
{
    if (!m_network)
        return;
    RefPtr<INetworkCall> call;
    if (KR_FAILED(m_network->GetCall(call.put())) || !call)
        return;
    RefPtr<INetworkCallKeepAlive> keepAlive;
    if (KR_SUCCEEDED(call->QueryInterface(IID_INetworkCallKeepAlive, reinterpret_cast<void **>(keepAlive.put())))) {
        keepAlive->SendKeepAlive();
        m_chat->SendKeepAlive();
    }
}

// Looks at once and lets that look decide whether the timer runs. Called wherever m_connected
// changes. Before Start has created the timer it does nothing.
void CPresentation::refreshSilenceCheck()
{
    // The connection state also changes on the network's thread: the timer is started on its own.
    if (QThread::currentThread() != thread()) {
        // Qt timers can only be started and stopped on the thread they live on, so the call is
        // repeated there. It arrives later, and SlotCheckSilence therefore reads the state as it
        // is then, not as it was when the change was made.
        QMetaObject::invokeMethod(this, &CPresentation::refreshSilenceCheck, Qt::QueuedConnection);
        return;
    }
    if (m_silenceCheck)
        SlotCheckSilence();
}

// Takes one reading of the call and, if that was possible, plans the next look; the timer is
// single-shot, so a look that plans nothing ends the series. Without a call the result is "not
// silent", which also withdraws a notice still standing.
void CPresentation::SlotCheckSilence()
{
    bool silent = false;
    bool looked = false;
    RefPtr<INetworkCall> call;
    if (m_connected && m_network && KR_SUCCEEDED(m_network->GetCall(call.put())) && call) {
        RefPtr<INetworkCallKeepAlive> keepAlive;
        // The id stays null from Connect until OnConnected, so an attempt still under way is not
        // judged.
        if (!m_callId.isNull()
            && KR_SUCCEEDED(call->QueryInterface(IID_INetworkCallKeepAlive, reinterpret_cast<void **>(keepAlive.put())))) {
            // A server that sends keep-alives and misses several of them is not answering. Nor is
            // one that takes nothing of what this side sends, for as long as three of this side's
            // own keep-alive intervals. What it takes and passes on unanswered (screen, board,
            // chat) is no sign: the others it goes to need not answer. A server that has stopped
            // but still has room in its socket for the little an idle client sends looks like a
            // quiet meeting, and the protocol has nothing to tell them apart.
            SilenceReading reading;
            // A reading that fails is replaced by a fixed value, 0 for the server's interval and
            // -1 for the stall, so the judgement below never works with a half-filled one.
            if (KR_FAILED(keepAlive->GetSilence(&reading.silentMs, &reading.serverIntervalMs)))
                reading.serverIntervalMs = 0;
            if (KR_FAILED(keepAlive->GetStalled(&reading.stalledMs)))
                reading.stalledMs = -1;
            reading.ownIntervalMs = m_keepAliveMs > 0 ? m_keepAliveMs : KeepAliveMs;
            // The age counts from the first look at this call id, not from Connect. A new id
            // restarts it, so a call is not judged by the age of the one before.
            if (m_silenceCall != m_callId || !m_silenceCallAge.isValid()) {
                m_silenceCall = m_callId;
                m_silenceCallAge.start();
            }
            reading.callAgeMs = m_silenceCallAge.elapsed();
            silent = serverNotAnswering(reading);
            looked = true;
            if (m_silenceCheck)
                m_silenceCheck->start(int(nextSilenceLookMs(reading, silent)));
        }
    }
    // Without a call there is nothing to look at until the next one is connected, which looks again.
    if (!looked && m_silenceCheck)
        m_silenceCheck->stop();
    // Setting the new value and reading the old one is a single step, so the sink hears of changes
    // only: looks that give silent, silent, answering raise one true and one false. HangUp uses
    // the same exchange, and whichever of the two clears the flag sends the notice.
    if (m_serverSilent.exchange(silent) == silent)
        return;
    if (m_sink)
        m_sink->EventServerSilent(silent);
}

// Network notifications.

long CPresentation::OnConnected(bool encrypted)
{
    // The two special participants belong to one call and are found again from the entries of the
    // new one.
    m_recorderCall = QUuid();
    m_terminalFourCall = QUuid();
    RefPtr<INetworkCall> call;
    long hr = m_network ? m_network->GetCall(call.put()) : KR_E_UNEXPECTED;
    if (KR_FAILED(hr))
        return hr;
    if (!call)
        return KR_E_FAIL;
    const long idResult = call->GetCallId(&m_callId);
    if (KR_SUCCEEDED(idResult)) {
        // Input is attached last, and only when both chat and whiteboard accepted the call.
        if (KR_SUCCEEDED(m_chat->AttachCall(call.get())) && KR_SUCCEEDED(m_whiteboard->AttachCall(call.get())))
            m_input.AttachCall(call.get());
    }
    QString remoteName;
    const long nameResult = call->GetRemoteName(&remoteName);
    if (KR_SUCCEEDED(nameResult) && m_viewer) {
        m_viewer->SetConnected(true, false);
        m_viewer->SetTitle(remoteName);
    }
    if (KR_SUCCEEDED(idResult) && m_viewer)
        m_viewer->SetCursorVisible(true);
    if (KR_FAILED(idResult))
        return idResult;
    if (KR_FAILED(nameResult))
        return nameResult;
    // Also set here, because a call can come up without Connect or WaitForCall having set it.
    m_connected = true;
    m_encrypted = encrypted;
    m_serverSilent = false;
    // Has to follow the assignment of m_callId: the look made by Connect found a null id and
    // stopped the timer, and this one gets the series going.
    refreshSilenceCheck();
    if (m_sink)
        m_sink->EventConnected(m_callId, encrypted);
    return KR_S_OK;
}

// Turns the manager's call states into session changes and client events. The first two are
// progress reports; the others start or end the session.
long CPresentation::OnCallState(int state, int)
{
    switch (state) {
    case INetworkCall::Resolving:
        if (m_sink)
            m_sink->EventResolving();
        break;
    case INetworkCall::Connecting:
        if (m_sink)
            m_sink->EventConnecting();
        break;
    case INetworkCall::InCall:
    case INetworkCall::InCallEncrypted:
        OnConnected(state == INetworkCall::InCallEncrypted);
        break;
    case INetworkCall::Ended:
        // HangUp raises the disconnected event itself when a call or attempt was active; the
        // client hears of the end once.
        HangUp();
        break;
    default:
        // HangUp is called for its effect and its answer: S_OK means that a call or attempt was
        // active, so the client gets EventDisconnected and then the failure code. A second failure
        // notice for the same attempt gets S_FALSE and is not reported again. States below
        // CouldNotConnect that have no case of their own are ignored.
        if (state >= INetworkCall::CouldNotConnect && HangUp() == KR_S_OK && m_sink)
            m_sink->EventConnectionFailed(state);
        break;
    }
    return KR_S_OK;
}

long CPresentation::OnIncomingCall(const QUuid &call, const QString &name)
{
    if (!m_sink)
        return KR_S_FALSE;
    m_sink->EventIncoming(call, name);
    return KR_S_OK;
}

// Presentation and control have events of their own; other tags, the whiteboard's among them, go
// out as media requests with the tag attached.
long CPresentation::OnRightRequested(const QUuid &call, unsigned tag, bool on)
{
    if (!m_sink)
        return KR_S_OK;
    if (tag == KR_RIGHT_PRESENTATION)
        m_sink->EventPresentationRequested(call, on);
    else if (tag == KR_RIGHT_CONTROL)
        m_sink->EventControlRequested(call, on);
    else
        m_sink->EventMediaRequested(call, tag, on);
    return KR_S_OK;
}

// Applies a grant or withdrawal to the session, passes it to input, and tells the client last, so
// that the rights read from the sink's callback are already the new ones.
long CPresentation::OnRightGranted(const QUuid &call, unsigned tag, bool on)
{
    // Testing for null first keeps a notice with a null id from matching when there is no call and
    // m_callId is null as well.
    const bool mine = !m_callId.isNull() && call == m_callId;
    if (tag == KR_RIGHT_PRESENTATION) {
        if (mine)
            m_presenter = on;
        if (!on) {
            StopPresentation();
            StopControl();
        }
        m_input.OnPresentationGranted(call, on);
        // The viewer draws only what the presenter's call sends.
        m_render.SetPresenterCall(on ? call : QUuid());
        if (m_sink)
            m_sink->EventPresentationGranted(call, on);
    } else if (tag == KR_RIGHT_CONTROL) {
        const bool was = m_controlGranted;
        // One participant has control at a time, so a notice about someone else ends this side's
        // control. If this side holds it and a grant for another call arrives, "was" is true, the
        // flag becomes false and StopControl runs.
        m_controlGranted = mine ? on : false;
        if (was && !m_controlGranted)
            StopControl();
        m_input.OnControlGranted(call, on);
        if (m_sink)
            m_sink->EventControlGranted(call, on);
    } else if (m_sink) {
        m_sink->EventMediaGranted(call, tag, on);
    }
    return KR_S_OK;
}

long CPresentation::OnRateControl(unsigned rate)
{
    m_capture->SetSendRate(int(rate));
    if (m_sink)
        m_sink->EventRateControl(rate);
    return KR_S_OK;
}

// A participant becomes known to the whiteboard before the client hears of it. Fragments from ids
// the whiteboard does not know are dropped, so leaving this out would lose that participant's
// larger messages.
long CPresentation::OnParticipantEnter(const QUuid &call, const QUuid &client, int terminalType, const QString &name)
{
    if (terminalType == TerminalRecorder)
        m_recorderCall = call;
    else if (terminalType == TerminalTypeFour)
        m_terminalFourCall = call;
    m_whiteboard->SetParticipant(call, true);
    if (m_sink)
        m_sink->EventParticipantEnter(call, client, terminalType, name);
    return KR_S_OK;
}

long CPresentation::OnParticipantLeave(const QUuid &call)
{
    if (!m_recorderCall.isNull() && call == m_recorderCall)
        m_recorderCall = QUuid();
    else if (!m_terminalFourCall.isNull() && call == m_terminalFourCall)
        m_terminalFourCall = QUuid();
    // The whiteboard gives up the participant's unfinished message, which frees its share of the
    // budget.
    m_whiteboard->SetParticipant(call, false);
    if (m_sink)
        m_sink->EventParticipantLeave(call);
    return KR_S_OK;
}

void CPresentation::OnGrantRefused(const QString &text)
{
    EventLog(text);
}

// Without a sink, or with one that does not answer, the result is false and the grant is refused:
// the right has to be confirmed by the client.
bool CPresentation::IsEntitledToGrant(const QUuid &sender, unsigned tag)
{
    bool entitled = false;
    if (m_sink)
        m_sink->EventQueryEntitledToGrant(sender, tag, &entitled);
    return entitled;
}

// Hands a received packet to the part its channel tag names and returns that part's result. A
// channel packet with an unreadable or unknown tag gives E_INVALIDARG.
long CPresentation::OnChannelData(int channel, IPacket *packet)
{
    if (!packet)
        return KR_E_POINTER;
    // Keeps the packet alive until the handler has returned, whatever the handler does with its
    // own references.
    const RefPtr<IPacket> held(packet);
    quint32 tag = 0;
    const long hr = PacketFormat::ChannelTagOf(packet, &tag);
    if (KR_FAILED(hr)) {
        int type = 0;
        const long typeResult = packet->GetType(&type);
        // No tag could be read. If the packet is not a channel packet at all, that is no error:
        // the result of GetType is returned, which is a success when the type was readable. Only
        // channel data and fragments are required to have a tag.
        if (KR_FAILED(typeResult) || (type != PacketFormat::ChannelData && type != PacketFormat::ChannelFragment))
            return typeResult;
        return KR_E_INVALIDARG;
    }
    switch (tag) {
    case PacketFormat::TagWhiteboard:
        return m_whiteboard->OnPacket(channel, packet);
    case PacketFormat::TagInput:
        return m_input.OnInputData(packet);
    case PacketFormat::TagFrame:
        return m_render.Enqueue(packet);
    case PacketFormat::TagChat:
        return m_chat->OnPacket(packet);
    default:
        return KR_E_INVALIDARG;
    }
}

// Sorts incoming text by its sender and first character. A null sender is the server, and its text
// is a command whatever it begins with. From a participant, " hi" becomes the chat text "hi",
// while "hi" is taken as a command.
long CPresentation::OnChat(const QUuid &sender, const QString &text, bool isPrivate)
{
    if (text.isEmpty() || !m_sink)
        return KR_E_FAIL;
    if (sender.isNull())
        m_sink->EventServerCommandReceived(text, isPrivate);
    else if (text.startsWith(QLatin1Char(' ')))
        m_sink->EventChatReceived(sender, text.mid(1), isPrivate);
    else
        m_sink->EventClientCommandReceived(sender, text, isPrivate);
    return KR_S_OK;
}

// Receives whole messages: the whiteboard manager has already put fragments together.
long CPresentation::OnWhiteboardData(const QUuid &sender, int channel, const QByteArray &data, bool isPrivate)
{
    if (!m_sink)
        return KR_E_FAIL;
    m_sink->EventWhiteboardDataReceived(sender, quint32(channel), data, isPrivate);
    return KR_S_OK;
}

// Decoder and capture notices.

#define KR_PRESENTATION_RELAY_NOTICE(name, params, args)                                                               \
    long CPresentation::name params                                                                                    \
    {                                                                                                                  \
        if (!m_sink)                                                                                                   \
            return KR_E_UNEXPECTED;                                                                                    \
        m_sink->Event##name args;                                                                                      \
        return KR_S_OK;                                                                                                \
    }
// Each row of the list defines one method: a row named X becomes CPresentation::X, which calls
// EventX on the sink with the same arguments. A new row therefore needs a callback with exactly
// that name in ICorvaViewEvents.
KR_PRESENTATION_SINK_NOTICES(KR_PRESENTATION_RELAY_NOTICE)
#undef KR_PRESENTATION_RELAY_NOTICE

// Drawing notices.

long CPresentation::EventRemoteDisplay(const QSize &size, int bitsPerPixel, int columns, int rows, int tileWidth,
                                       int tileHeight, int lastColumnWidth, int lastRowHeight)
{
    if (!m_viewer)
        return KR_E_UNEXPECTED;
    m_remoteSize = size;
    // The presentation is shown before the viewer gets the new size and tile layout.
    ShowPresentation(true);
    const long hr = m_viewer->EventRemoteDisplay(size, bitsPerPixel, columns, rows, tileWidth, tileHeight,
                                                 lastColumnWidth, lastRowHeight);
    if (!m_sink)
        return hr;
    m_sink->EventDisplayChanged(quint32(size.width()), quint32(size.height()), quint32(bitsPerPixel));
    return KR_S_OK;
}

long CPresentation::EventRemoteROI(const QRect &rect)
{
    if (!m_viewer)
        return KR_E_UNEXPECTED;
    const long hr = m_viewer->EventRemoteROI(rect);
    // QRect's right and bottom are the last pixels inside, not the edges beyond them: a region at
    // 10,20 of 100 by 50 is reported as 10, 20, 109, 69. A client gets the width from right - left
    // + 1.
    if (m_sink)
        m_sink->EventROIChanged(rect.left(), rect.top(), rect.right(), rect.bottom());
    return hr;
}

long CPresentation::EventRemoteEnd()
{
    if (!m_viewer)
        return KR_E_UNEXPECTED;
    KRSleep(EndOfPresentationDelayMs);
    // The first test says nothing about the state after the delay, so the viewer is tested again
    // before it is used.
    if (!m_viewer)
        return KR_E_UNEXPECTED;
    const long hr = m_viewer->EventRemoteEnd();
    if (m_sink)
        m_sink->EventEndOfPresentation();
    return hr;
}

long CPresentation::EventRemoteTile(int number, const QRect &rect, bool last, const QImage &image, int encodedSize)
{
    if (!m_viewer)
        return KR_E_UNEXPECTED;
    return m_viewer->EventRemoteTile(number, rect, last, image, encodedSize);
}

// Also the way OnGrantRefused reports its text; without a sink the text is dropped.
void CPresentation::EventLog(const QString &text)
{
    if (m_sink)
        m_sink->EventLog(text);
}

void CPresentation::EventPresentationVisible(bool visible, bool minimized)
{
    if (m_sink)
        m_sink->EventPresentationVisible(visible, minimized);
}

} // namespace KR

#include "moc_presentation.cpp"
