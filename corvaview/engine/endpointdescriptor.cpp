/*
 * Holds the ids, terminal type and name of an endpoint behind getters and setters that answer with
 * result codes. The getters go through copyOut and the setters through store, so null checks and
 * change detection each live in one place.
 */
#include "corvaview/engine/endpointdescriptor.h"
#include "platform/krhresult.h"

namespace KR {

namespace {

template <class T>
long copyOut(const T &value, T *out)
{
    if (!out)
        return KR_E_POINTER;
    *out = value;
    return KR_S_OK;
}

// Writes only on a real change: storing 2 over 1 answers KR_S_OK, storing 2 again answers
// KR_S_FALSE. Both count as success.
template <class T>
long store(T &field, const T &value)
{
    if (field == value)
        return KR_S_FALSE;
    field = value;
    return KR_S_OK;
}

} // namespace

EndpointDescriptor::EndpointDescriptor(const QString &name) : DebugObject(name) {}

long EndpointDescriptor::GetCallId(QUuid *out) const { return copyOut(m_callId, out); }
long EndpointDescriptor::GetSessionId(QUuid *out) const { return copyOut(m_sessionId, out); }
long EndpointDescriptor::GetClientId(QUuid *out) const { return copyOut(m_clientId, out); }
long EndpointDescriptor::GetTerminalType(int *out) const { return copyOut(m_terminalType, out); }
long EndpointDescriptor::GetName(QString *out) const { return copyOut(m_name, out); }
long EndpointDescriptor::SetCallId(const QUuid &id) { return store(m_callId, id); }
long EndpointDescriptor::SetSessionId(const QUuid &id) { return store(m_sessionId, id); }
long EndpointDescriptor::SetClientId(const QUuid &id) { return store(m_clientId, id); }
long EndpointDescriptor::SetTerminalType(int type) { return store(m_terminalType, type); }
long EndpointDescriptor::SetName(const QString &name) { return store(m_name, name); }

void EndpointDescriptor::Clear()
{
    m_callId = m_sessionId = m_clientId = QUuid();
    m_terminalType = 0;
    m_name.clear();
}

void EndpointDescriptor::CopyFrom(const EndpointDescriptor &other)
{
    // The results are dropped, since an equal field is no error here. The debug name held by the
    // base class is not copied.
    SetCallId(other.m_callId);
    SetSessionId(other.m_sessionId);
    SetClientId(other.m_clientId);
    SetTerminalType(other.m_terminalType);
    SetName(other.m_name);
}

} // namespace KR
