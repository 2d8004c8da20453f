#pragma once
// WhiteboardRelayClient: answers the whiteboard relay's IWhiteboardRelayClient with the sharing
// client: the whiteboard channel to everybody and the whiteboard right ("KRWB").

#include "mainwindow/controllers/iwhiteboardrelayclient.h"

#include <QtCore/QPointer>

class CorvaViewClient;
class MeetingCapabilities;

class WhiteboardRelayClient : public IWhiteboardRelayClient
{
public:
    // may: the window's one answer to what the local user may do.
    explicit WhiteboardRelayClient(const MeetingCapabilities &may);
    // The sharing client once it exists; until then every call does nothing.
    void setClient(CorvaViewClient *client);

    void sendWhiteboardData(const QByteArray &data, bool hello) override;
    void grantWhiteboardRight(const QString &callGuid, bool grant) override;
    void requestWhiteboardRight(bool request) override;
    bool mayGrant() const override;

private:
    const MeetingCapabilities &m_may;
    QPointer<CorvaViewClient> m_client;
};
