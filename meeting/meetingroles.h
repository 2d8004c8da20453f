#pragma once
// MeetingRoles: the roles of the other participants that let their commands and grants pass, as
// far as the service vouches for them. A participant's status line ("s:") is what it says of
// itself: it sets the participant's icon and menu entries, never its rights here.
//
// - Moderators: the participants whose moderator right the web service confirmed to this client
//   (its answer to this client's own addModerator or removeModerator).
// - The host: the wire carries no word of the service about who hosts, only each client's own
//   session record about itself. So a client whose record says it is not the host takes the one
//   participant that said it hosts while nobody else did, and keeps it while it stays in the
//   meeting. A second participant saying so while the first still holds the role shows that one
//   of them is not telling the truth, and this client cannot tell which: from then on, until the
//   call ends, no claim is honoured unless the service vouches for the claimant (it confirmed its
//   moderator right). Both claims are logged. At the host's own client every claim is refused:
//   its record names the local user, whose role is the session's and never depends on these.
//
// The local user's roles are the session record's and the sharing client's (MeetingSession).
//
// Threads: GUI thread only.

#include <QtCore/QSet>
#include <QtCore/QString>

#include <functional>

class MeetingRoles
{
public:
    // The service confirmed (true) or withdrew (false) the moderator right of the participant on
    // this call.
    void setConfirmedModerator(const QString &callGuid, bool moderator);
    bool isConfirmedModerator(const QString &callGuid) const;

    // The participant on this call said (its status line) that it hosts the meeting, or that it no
    // longer does. Taken as the host when the local user does not host by the service's word and
    // nobody else holds the role while present (present answers whether a call is still in the
    // meeting); a claim against a present holder contests the role. Returns whether the call
    // holds the role afterwards.
    bool claimHost(const QString &callGuid, bool claims, bool localIsHost,
                   const std::function<bool(const QString &)> &present);
    // While the role is contested, only a claimant the service vouches for holds it.
    bool isHost(const QString &callGuid) const;
    // Two participants claimed the role at once during this call.
    bool isHostContested() const { return m_contested; }

    // The call ended: nobody holds a role any more.
    void clear();

private:
    // The call identifier in one form; empty for a text that is not a call identifier.
    static QString key(const QString &callGuid);
    // Logs a refused claim once per call.
    void refuseOnce(const QString &key, const QString &reason);

    QSet<QString> m_moderators;
    QString m_host;
    bool m_contested = false;
    // While contested: the participants that claim the role now.
    QSet<QString> m_claimants;
    QSet<QString> m_refusedHosts;
};
