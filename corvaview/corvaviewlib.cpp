/*
 * Passes client calls down to the presentation and its events up to the client's sink. Methods
 * that keep state or add conditions are written out; the others are generated from the two method
 * tables. The connected flag follows the events and HangUp, and gates the sending of chat,
 * whiteboard data and commands. Nothing is forwarded until CreatePresentation has run.
 */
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

// The sink is called with the lock held, so a slow callback holds up SetEventSink and other events
// on other threads. The mutex is recursive, so a callback may itself call SetEventSink or cause
// another event on the same thread.
#define KR_RELAY(call)                                                                                                 \
    do {                                                                                                               \
        QMutexLocker locker(&m_sinkLock);                                                                              \
        if (m_sink)                                                                                                    \
            m_sink->call;                                                                                              \
    } while (false)

// Builds no presentation yet; CreatePresentation does that separately because it can fail and
// report a code.
CorvaViewLib::CorvaViewLib(QWidget *parent, const QString &name) : RefCountObject(name), m_parent(parent)
{
    SetParentName(QStringLiteral("CorvaViewLib"));
}

CorvaViewLib::~CorvaViewLib()
{
    ShutDownPresentation();
}

// Takes the presentation down, or does nothing when there is none, so both the destructor and
// CreatePresentation can call it unconditionally.
void CorvaViewLib::ShutDownPresentation()
{
    if (!m_presentation)
        return;
    CPresentation *presentation = m_presentation;
    // A second reference on top of the one from CreatePresentation keeps the object alive through
    // Stop; the two Release calls below drop both.
    presentation->AddRef();
    // Detached before Stop, so that the presentation no longer holds this object as its sink while
    // it winds down.
    presentation->SetEventSink(nullptr);
    presentation->Stop();
    m_presentation = nullptr;
    presentation->Release();
    presentation->Release();
}

long CorvaViewLib::CreatePresentation()
{
    // A repeated call replaces the earlier presentation. If the allocation then fails,
    // m_presentation is null and forwarded calls answer KR_E_UNEXPECTED.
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
    // The widget belongs to the current presentation, so a pointer kept by the caller must be
    // fetched again after CreatePresentation.
    return m_presentation ? m_presentation->Viewer() : nullptr;
}

long CorvaViewLib::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return KR_E_POINTER;
    // ICorvaView has to be answered here, as the cast picks that base of an object with several;
    // other identifiers go to RefCountObject. The caller owns the reference added.
    if (iid != IID_ICorvaView)
        return RefCountObject::QueryInterface(iid, out);
    *out = static_cast<ICorvaView *>(this);
    AddRef();
    return KR_S_OK;
}

// Operations the wrapper answers itself, or with its own conditions and caches.

long CorvaViewLib::Start()
{
    // Nothing is left to do, because CreatePresentation has already started the presentation.
    return KR_S_OK;
}

long CorvaViewLib::Stop()
{
    if (m_presentation)
        m_presentation->Stop();
    // The answer is the same with or without a presentation. The stopped presentation is kept, so
    // later calls are still forwarded to it.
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
    // KR_S_FALSE is still a success code; it only tells that no sink is set now.
    return sink ? KR_S_OK : KR_S_FALSE;
}

long CorvaViewLib::IsConnected(bool &out)
{
    out = m_connected;
    return KR_S_OK;
}

long CorvaViewLib::HangUp()
{
    // Cleared before the presentation is asked, so sending is refused at once and not only when
    // EventDisconnected arrives.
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
    // Without a presentation the caller gets a null id and success, unlike the forwarded calls,
    // which report KR_E_UNEXPECTED.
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
    // The kept value goes in first, so without a presentation the caller still receives the last
    // address set, along with KR_E_UNEXPECTED. The port and SSL getters below work the same way.
    out = m_serverAddress;
    KR_FORWARD(GetServerAddress(out));
}

long CorvaViewLib::SetServerAddress(const QString &host)
{
    // Stored before forwarding, because KR_FORWARD returns from the method; the value is kept even
    // when there is no presentation.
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
    // Tested ahead of forwarding: a presentation may exist long before a call is connected, and
    // both cases give the same code.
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
    // One zero side is enough to refuse, so 0 by 600 never reaches the presentation.
    if (width == 0 || height == 0)
        return KR_E_UNEXPECTED;
    KR_FORWARD(SetViewerSize(width, height));
}

long CorvaViewLib::GetDesktopSize(int &width, int &height)
{
    height = 0;
    KR_FORWARD(GetDesktopSize(width, height));
}

// Operations passed on as they are: the Pass and Zero rows of the table.

#define KR_LIB_FORWARD_Pass(name, params, args)                                                                      \
    long CorvaViewLib::name params                                                                                     \
    {                                                                                                                  \
        KR_FORWARD(name args);                                                                                         \
    }
// The result is cleared first so that it is defined even without a presentation. This works only
// for table rows whose result parameter is named out.
#define KR_LIB_FORWARD_Zero(name, params, args)                                                                      \
    long CorvaViewLib::name params                                                                                     \
    {                                                                                                                  \
        out = {};                                                                                                      \
        KR_FORWARD(name args);                                                                                         \
    }
// Expands to nothing because these methods are written out above. The header declares them from
// the same table, so a row marked Own without a body fails at link time.
#define KR_LIB_FORWARD_Own(name, params, args)
// The row's first column is pasted onto the macro name: Pass selects KR_LIB_FORWARD_Pass, Zero the
// clearing form.
#define KR_LIB_FORWARD(wrapper, name, params, args) KR_LIB_FORWARD_##wrapper(name, params, args)
KR_ICORVAVIEW_METHODS(KR_LIB_FORWARD)
#undef KR_LIB_FORWARD
#undef KR_LIB_FORWARD_Own
#undef KR_LIB_FORWARD_Zero
#undef KR_LIB_FORWARD_Pass

// Events with something to do besides relaying.

void CorvaViewLib::EventConnected(const QUuid &call, bool encrypted)
{
    // The state is updated before the relay, so a sink that sends chat from inside this callback
    // is already let through.
    m_connected = true;
    m_callId = call;
    m_encrypted = encrypted;
    // A local copy is handed on, as m_callId would change under the callee if the callback led to
    // EventDisconnected.
    const QUuid id = m_callId;
    KR_RELAY(EventConnected(id, encrypted));
}

void CorvaViewLib::EventDisconnected()
{
    // The flag and ids are reset first, so a sink calling IsConnected from the callback already
    // gets false.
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
    // Called before the relay, so the client's sink hears of the end only after this call has
    // returned.
    ShowPresentation(false);
    KR_RELAY(EventEndOfPresentation());
}

void CorvaViewLib::EventQueryEntitledToGrant(const QUuid &call, quint32 tag, bool *answer)
{
    // Without a sink nothing writes to answer, so the caller must set a default beforehand.
    KR_RELAY(EventQueryEntitledToGrant(call, tag, answer));
}

void CorvaViewLib::EventServerSilent(bool silent)
{
    KR_RELAY(EventServerSilent(silent));
}

// Left empty because CorvaViewCreate hands the widget to the client's events directly.
void CorvaViewLib::EventViewerInit(QWidget *)
{
}

// Events relayed as they are: the Pass rows of the table.

#define KR_LIB_RELAY_Pass(name, params, args)                                                                        \
    void CorvaViewLib::name params                                                                                     \
    {                                                                                                                  \
        KR_RELAY(name args);                                                                                           \
    }
#define KR_LIB_RELAY_Own(name, params, args)
// Only the relay column selects the form here; handOver is accepted to match the table's row
// layout.
#define KR_LIB_RELAY(handOver, relay, name, params, args) KR_LIB_RELAY_##relay(name, params, args)
KR_ICORVAVIEW_EVENTS(KR_LIB_RELAY)
#undef KR_LIB_RELAY
#undef KR_LIB_RELAY_Own
#undef KR_LIB_RELAY_Pass

} // namespace KR
