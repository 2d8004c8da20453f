/*
 * Turns writes to the meeting's state into change signals: most setters go through one compare,
 * store and emit helper, while the start and end of a call are only passed on as signals.
 */
#include "meeting/meetingsession.h"

namespace {
// Stores the value and emits when it changed.
template<typename T, typename Signal>
void update(MeetingSession *session, T &stored, const T &value, Signal signal)
{
    if (stored == value)
        return;
    // Stored before the signal goes out, so a slot that reads the getter sees the new value, and
    // one that sets the same value again stops at the comparison.
    stored = value;
    emit(session->*signal)(value);
}
} // namespace

MeetingSession::MeetingSession(QObject *parent) : QObject(parent) {}

MeetingSession::~MeetingSession() = default;

void MeetingSession::setActiveSession(const CActiveSession &session)
{
    m_activeSession = session;
    // Directly connected slots get a reference to the stored session, not to the caller's
    // argument.
    emit activeSessionChanged(m_activeSession);
}

void MeetingSession::setInCall(bool inCall) { update(this, m_inCall, inCall, &MeetingSession::inCallChanged); }

void MeetingSession::setDataConnected(bool connected)
{
    update(this, m_dataConnected, connected, &MeetingSession::dataConnectedChanged);
}

void MeetingSession::setVoiceConnected(bool connected)
{
    update(this, m_voiceConnected, connected, &MeetingSession::voiceConnectedChanged);
}

void MeetingSession::setConnecting(bool connecting)
{
    // isCallBusy has no signal of its own; it can change with this flag or either connected flag.
    update(this, m_connecting, connecting, &MeetingSession::connectingChanged);
}

void MeetingSession::setLocalModerator(bool moderator)
{
    update(this, m_localModerator, moderator, &MeetingSession::localModeratorChanged);
}

void MeetingSession::setLocalHost(bool host) { update(this, m_localHost, host, &MeetingSession::localHostChanged); }

void MeetingSession::setLocalPresenter(bool presenter)
{
    update(this, m_localPresenter, presenter, &MeetingSession::localPresenterChanged);
}

void MeetingSession::setLocalCallGuid(const QString &callGuid)
{
    update(this, m_localCallGuid, callGuid, &MeetingSession::localCallGuidChanged);
}

void MeetingSession::setGrantedPresenterCallGuid(const QString &callGuid)
{
    // A null and an empty QString compare equal, so clearing an already empty grant emits nothing.
    update(this, m_grantedPresenterCallGuid, callGuid, &MeetingSession::grantedPresenterCallGuidChanged);
}

void MeetingSession::setMicMuted(bool muted) { update(this, m_micMuted, muted, &MeetingSession::micMutedChanged); }

// Sets no flag: a slot reading isInCall gets what setInCall last stored.
void MeetingSession::startCall(const QString &callGuid, bool encrypted) { emit callStarted(callGuid, encrypted); }

void MeetingSession::endCall() { emit callEnded(); }

#include "moc_meetingsession.cpp"
