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

    // ICorvaView: forwarded to the presentation (the Own rows answered here first).
    KR_ICORVAVIEW_METHODS(KR_ICORVAVIEW_DECLARE_OVERRIDE)

    // ICorvaViewEvents: the presentation's callbacks, relayed to the client's sink.
    KR_ICORVAVIEW_EVENTS(KR_ICORVAVIEW_EVENTS_DECLARE_OVERRIDE)
    void EventQueryEntitledToGrant(const QUuid &call, quint32 tag, bool *answer) override;
    void EventServerSilent(bool silent) override;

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
    bool m_useSsl = false, m_connected = false, m_encrypted = false;
    QUuid m_callId, m_clientId, m_sessionId;
};

} // namespace KR
