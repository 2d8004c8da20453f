#pragma once
// SharingClientWindowHost: the hub's answer to the sharing client's host (CorvaViewClientHost)
// once the meeting is attached. It gives the presenter the options tab on every screen, kept out
// of the shared image, answers the participant questions from the meeting's roster (who a client
// or call is, their presenter, moderator and voice marks), and keeps the telephony answers of the
// host the client was made with; the other questions keep the defaults until their parts adapt them.
// Who may hand out rights is answered from the meeting's roles (MeetingRoles), which the service's
// moderator answers reach through the moderator mark set here.
//
// Threads: GUI thread only.

#include <QtCore/QPointer>

#include "mainwindow/hosts/corvaviewclientwindowhost.h"

class CorvaViewClient;
class MeetingRoles;
class MeetingRoster;
class MeetingSession;

class SharingClientWindowHost : public CorvaViewClientWindowHost
{
public:
    using CorvaViewClientWindowHost::CorvaViewClientWindowHost;
    void setClient(CorvaViewClient *client);
    void setRoster(MeetingRoster *roster);
    // Without roles nobody but the local user hands out rights.
    void setRoles(MeetingRoles *roles);
    // The local user's moderator right goes to the session, whose change marks the local
    // participant; without one the mark is set here.
    void setSession(MeetingSession *session);

    long findParticipantByCallGuid(const QString &call, QString *name) override;
    long findParticipantByClientGuid(const QString &client, QString *call) override;
    long setParticipantAttributeByGuid(const QString &call, ParticipantAttribute attribute, bool on) override;
    bool setLocalParticipantAttribute(ParticipantAttribute attribute, bool on) override;
    bool isHostOrModerator(const QString &call) override;

    QWidget *createSharingOptionsPanel(QWidget *parent) override;
    void connectSharingOptionsPanel(QWidget *panel, const std::function<void()> &showOptions,
                                    const std::function<void(bool pinned)> &pinned) override;
    void setSharingOptionsPanelPinned(QWidget *panel, bool pinned) override;
    void setSharingOptionsPanelText(QWidget *panel, const QString &text) override;

private:
    QPointer<CorvaViewClient> m_client;
    QPointer<MeetingRoster> m_roster;
    MeetingRoles *m_roles = nullptr;
    QPointer<MeetingSession> m_session;
};
