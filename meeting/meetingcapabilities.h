#pragma once
// MeetingCapabilities: what a participant may do in the meeting, in one form: may(who, what). The
// scene and the hub's rights checks ask it instead of weighing roles of their own.
//
// The answers come from the two homes of the roles:
// - The local user: the session (MeetingSession: host, moderator, and the meeting's "modLim", the
//   limited moderation every participant of such a meeting has). The local participant's record
//   names the user (its call is the local user's) and shows its marks; its Host and Moderator marks
//   are written from the session, never read here.
// - Another participant: the roles the service vouches for (MeetingRoles): the one host claim the
//   roles honour, unless the local user hosts, or the moderator right the service confirmed. What
//   a participant says of itself grants it nothing here, and while two participants claim to host
//   neither does unless the service confirmed it. Such a participant may do all that a moderator
//   may; judging anything finer is its own client's business.
//
// changed() is the one change signal: the local user's answers changed (the session's roles or the
// meeting's limited moderation). Another participant's roles change as the text channel and the
// service's answers come in, and are asked at the moment they are needed.
//
// Threads: GUI thread only.

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class MeetingRoles;
class MeetingRoster;
class MeetingSession;

class MeetingCapabilities : public QObject
{
    Q_OBJECT
public:
    // What the product checks before it lets a participant act.
    enum class Action {
        // The moderator tools (the share buttons, the lock, the room's moderator entries):
        // host, moderator or limited moderator.
        Moderate,
        // The full moderator tools (the moderators' tool bar and buttons): host or moderator.
        ModerateFully,
        // Mute or unmute another participant: host or moderator.
        MuteOthers,
        // End the meeting for everybody: host or moderator.
        EndMeeting,
        // Mark participants for moderator rights in the participant list: host or moderator,
        // unless the meeting's moderation is limited.
        MarkModerators,
        // Give or take another participant's moderator rights: the host.
        GrantModerator,
        // Hand the presentation or the whiteboard to another participant, mute everybody:
        // moderator or limited moderator.
        GrantPresentation,
        // Answer another participant's request for remote support or the whiteboard: moderator.
        AnswerRequests,
    };
    Q_ENUM(Action)

    MeetingCapabilities(const MeetingSession &session, const MeetingRoles &roles,
                        const MeetingRoster *roster = nullptr, QObject *parent = nullptr);
    ~MeetingCapabilities() override;

    // who: a call GUID; empty, the session's local call or the local participant's call mean the
    // local user. A text that is no call GUID is nobody and may nothing.
    bool may(const QString &who, Action action) const;
    bool may(Action action) const { return may(QString(), action); }

    bool isLocal(const QString &who) const;
    // The roles as they count for rights.
    bool isHost(const QString &who) const;
    bool isModerator(const QString &who) const;
    // The meeting's moderation is limited ("modLim"): every participant has the limited moderator tools.
    bool isModerationLimited() const;

signals:
    void changed();

private:
    struct Local
    {
        bool host = false;
        bool moderator = false;
        bool limited = false;
        bool operator==(const Local &o) const
        {
            return host == o.host && moderator == o.moderator && limited == o.limited;
        }
    };
    Local local() const;
    void sessionChanged();

    const MeetingSession &m_session;
    const MeetingRoles &m_roles;
    QPointer<const MeetingRoster> m_roster;
    Local m_last;
};
