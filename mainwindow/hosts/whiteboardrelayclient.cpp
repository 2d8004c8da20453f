/*
 * Passes the relay's whiteboard data, right grants and right requests on to the sharing client's
 * presentation. Whether the local user may grant is answered from the meeting capabilities, so
 * that answer works without a client too.
 */
#include "whiteboardrelayclient.h"

#include "meeting/meetingcapabilities.h"

#include "corvaview/icorvaview.h"
#include "sharingclient/corvaviewclient.h"
#include "sharingclient/corvaviewpresentation.h"

#include <QtCore/QUuid>

WhiteboardRelayClient::WhiteboardRelayClient(const MeetingCapabilities &may)
    : m_may(may)
{
}

void WhiteboardRelayClient::setClient(CorvaViewClient *client)
{
    m_client = client;
}

void WhiteboardRelayClient::sendWhiteboardData(const QByteArray &data, bool hello)
{
    // The guarded pointer turns null when the client is deleted, so a late call is dropped.
    if (m_client)
        m_client->presentation()->SlotSendWhiteboardData(QUuid(), data, hello);
}

void WhiteboardRelayClient::grantWhiteboardRight(const QString &callGuid, bool grant)
{
    if (m_client)
        m_client->presentation()->GrantMedia(callGuid, KR_RIGHT_WHITEBOARD, grant);
}

void WhiteboardRelayClient::requestWhiteboardRight(bool request)
{
    if (m_client)
        m_client->presentation()->RequestMedia(KR_RIGHT_WHITEBOARD, request);
}

bool WhiteboardRelayClient::mayGrant() const
{
    return m_may.may(MeetingCapabilities::Action::GrantPresentation);
}
