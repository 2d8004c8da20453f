/*
 * Answers each rights question by first deciding whether the identifier means the local user, then
 * reading the session for that user or the confirmed roles for anybody else. The session's signals
 * all end in one slot, which compares a snapshot of host, moderator and limited moderation with
 * the last one and emits changed only on a difference. The roster serves only to recognise the
 * local participant's call, so the answers also work without one.
 */
#include "meeting/meetingcapabilities.h"

#include <QtCore/QUuid>

#include "meeting/meetingroles.h"
#include "meeting/meetingroster.h"
#include "meeting/meetingsession.h"

// m_last is filled through local(), which reads m_session, so m_session must stay declared before
// m_last.
MeetingCapabilities::MeetingCapabilities(const MeetingSession &session, const MeetingRoles &roles,
                                         const MeetingRoster *roster, QObject *parent)
    : QObject(parent), m_session(session), m_roles(roles), m_roster(roster), m_last(local())
{
    connect(&session, &MeetingSession::localHostChanged, this, &MeetingCapabilities::sessionChanged);
    connect(&session, &MeetingSession::localModeratorChanged, this, &MeetingCapabilities::sessionChanged);
    connect(&session, &MeetingSession::activeSessionChanged, this, &MeetingCapabilities::sessionChanged);
}

MeetingCapabilities::~MeetingCapabilities() = default;

MeetingCapabilities::Local MeetingCapabilities::local() const
{
    return {m_session.isLocalHost(), m_session.isLocalModerator(), m_session.activeSession().modLim};
}

void MeetingCapabilities::sessionChanged()
{
    const Local now = local();
    if (now == m_last)
        return;
    // Stored before the signal, so a session change caused by a listener is compared with the new
    // state.
    m_last = now;
    emit changed();
}

bool MeetingCapabilities::isLocal(const QString &who) const
{
    if (who.isEmpty())
        return true;
    const QUuid id(who.trimmed());
    if (id.isNull())
        return false;
    if (QUuid(m_session.localCallGuid()) == id)
        return true;
    const CParticipant *record = m_roster ? m_roster->localParticipant() : nullptr;
    return record && QUuid(record->callGuid()) == id;
}

bool MeetingCapabilities::isModerationLimited() const { return m_session.activeSession().modLim; }

bool MeetingCapabilities::isHost(const QString &who) const
{
    if (isLocal(who))
        return m_session.isLocalHost();
    // Nobody else hosts where the service says the local user does.
    return !m_session.isLocalHost() && m_roles.isHost(who);
}

bool MeetingCapabilities::isModerator(const QString &who) const
{
    return isLocal(who) ? m_session.isLocalModerator() : m_roles.isConfirmedModerator(who);
}

bool MeetingCapabilities::may(const QString &who, Action action) const
{
    if (!isLocal(who))
        return isHost(who) || isModerator(who);
    const Local l = local();
    switch (action) {
    case Action::Moderate:
        return l.host || l.moderator || l.limited;
    case Action::ModerateFully:
    case Action::MuteOthers:
    case Action::EndMeeting:
        return l.host || l.moderator;
    // With host and limited both true, Moderate is granted while this is refused.
    case Action::MarkModerators:
        return (l.host || l.moderator) && !l.limited;
    case Action::GrantModerator:
        return l.host;
    case Action::GrantPresentation:
        return l.moderator || l.limited;
    case Action::AnswerRequests:
        return l.moderator;
    }
    // Reached only by a value outside the enumerators, which is denied.
    return false;
}

#include "moc_meetingcapabilities.cpp"
