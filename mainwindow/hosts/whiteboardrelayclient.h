#pragma once
// WhiteboardRelayClient: answers the whiteboard relay's IWhiteboardRelayClient with the sharing
// client: the whiteboard channel to everybody and the whiteboard right ("KRWB").

#include "mainwindow/controllers/iwhiteboardrelayclient.h"

#include <QtCore/QPointer>

class CorvaViewClient;
class MeetingSession;

class WhiteboardRelayClient : public IWhiteboardRelayClient
{
public:
    explicit WhiteboardRelayClient(MeetingSession &session);
    // The sharing client once it exists; until then every call does nothing.
    void setClient(CorvaViewClient *client);

    void sendWhiteboardData(const QByteArray &data, bool hello) override;
    void grantWhiteboardRight(const QString &callGuid, bool grant) override;
    void requestWhiteboardRight(bool request) override;
    bool mayGrant() const override;

private:
    MeetingSession &m_session;
    QPointer<CorvaViewClient> m_client;
};
