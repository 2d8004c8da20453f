#pragma once
// IWhiteboardRelayClient: what the whiteboard relay asks of the sharing client: the whiteboard
// channel of the running data call and the whiteboard presenter right ("KRWB").

#include <QtCore/QByteArray>
#include <QtCore/QString>

class IWhiteboardRelayClient
{
public:
    virtual ~IWhiteboardRelayClient() = default;
    // To every participant of the call; hello marks the greeting of a whiteboard.
    virtual void sendWhiteboardData(const QByteArray &data, bool hello) = 0;
    // A moderator's grant (true) or revocation (false) of the right for a call.
    virtual void grantWhiteboardRight(const QString &callGuid, bool grant) = 0;
    // A participant asks the moderators for the right (true) or gives up its request (false).
    virtual void requestWhiteboardRight(bool request) = 0;
    // The local user moderates, or the session lets every participant grant as a moderator does.
    virtual bool mayGrant() const = 0;
};
