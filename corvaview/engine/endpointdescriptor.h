#pragma once
// EndpointDescriptor: the description of one endpoint of a call.

#include "corvaview/base/debugobject.h"
#include <QtCore/QUuid>

namespace KR {

class EndpointDescriptor : public DebugObject
{
public:
    explicit EndpointDescriptor(const QString &name = QStringLiteral("EndpointDescriptor"));

    long GetCallId(QUuid *out) const;
    long GetSessionId(QUuid *out) const;
    long GetClientId(QUuid *out) const;
    long GetTerminalType(int *out) const;
    long GetName(QString *out) const;
    // Each setter answers S_FALSE when given the value it holds.
    long SetCallId(const QUuid &id);
    long SetSessionId(const QUuid &id);
    long SetClientId(const QUuid &id);
    long SetTerminalType(int type);
    long SetName(const QString &name);
    void Clear();
    void CopyFrom(const EndpointDescriptor &other);

private:
    QUuid m_callId;
    QUuid m_sessionId;
    QUuid m_clientId;
    int m_terminalType = 0;
    QString m_name;
};

} // namespace KR
