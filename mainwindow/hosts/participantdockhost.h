#pragma once
// ParticipantDockHost: the hub's answer to the participant and hand-raise docks
// (IParticipantDockHost), to the participant table's menu (IParticipantMenuHost) and to the
// meeting's roster (IMeetingRosterHost, the same questions as the docks' and two of its own). Roles come
// from the meeting state, the microphone and the moderation of others from the moderation
// controller (its SetParticipantMuted is the menu's setParticipantMuted), rights and commands go
// to the sharing client.
//
// Threads: GUI thread only.

#include <QtCore/QPointer>

#include "meeting/imeetingrosterhost.h"
#include "panels/participants/iparticipantdockhost.h"
#include "panels/participants/iparticipantmenuhost.h"

class CorvaViewClient;
class MeetingRoster;
class MeetingSession;
class ModerationController;
class ParticipantListDockWidget;
class RightsController;
class tq4;
class Xps;
namespace KR {
class WhiteBoardWindow;
}

class ParticipantDockHost : public IParticipantDockHost, public IParticipantMenuHost, public IMeetingRosterHost
{
public:
    ParticipantDockHost(tq4 &window, MeetingSession &session, MeetingRoster &roster, ModerationController &moderation,
                        RightsController &rights, Xps *service);
    void setClient(CorvaViewClient *client);
    void setDock(ParticipantListDockWidget *dock);
    // The whiteboard window the dock's whiteboard section reaches (null: none); it also follows
    // the dock's participants for its sharing menu.
    void setWhiteboard(KR::WhiteBoardWindow *whiteboard);

    // IMeetingRoles
    CActiveSession activeSession() const override;
    bool isLocalModerator() const override;
    bool isLocalHost() const override;
    bool isLocalPresenter() const override;
    bool isPresentationGranted() const override;
    bool canPresent() const override;
    QString localCallGuid() const override;
    QString presenterCallGuid() const override;
    // ILocalCall
    bool isMicMuted() const override;
    void setPhoneMuted(bool muted) override;
    void sendStatus(const QString &targetCallGuid) override;
    // IChatSender
    void sendChat(const QString &callGuid, const QString &text) override;
    // IParticipantActions
    void muteParticipant(CParticipant *participant, bool muted) override;
    void setParticipantMuted(CParticipant *participant, bool muted) override;
    void startPresentation() override;
    void stopPresentation() override;
    void grantControl(const QString &callGuid, bool grant) override;
    void grantPresentation(const QString &callGuid, bool grant) override;
    void grantMedia(const QString &callGuid, quint32 mediaCode, bool grant) override;
    void setShareClipboard(bool share) override;
    void sendClientCommand(const QString &targetCallGuid, const QString &command, const QString &value) override;
    void addModerator(const QString &clientGuid) override;
    void removeModerator(const QString &clientGuid) override;
    void zap(const QString &callGuidOrChannel) override;
    // IParticipantDockHost's own: the whiteboard window's local user, its highlighted
    // participant, and the pointers of participants who left (nothing without the window).
    void setWhiteboardLocalUser(const QString &displayName, const QString &callGuid) override;
    void flagWhiteboard(bool flag) override;
    void removeRemotePointer(const QString &callGuid) override;
    long four11Lookup(const QString &number, bool quick, const QString &context, QObject *receiver) override;
    // IParticipantMenuHost
    QWidget *menuParent() override;
    // IMeetingRosterHost's own: the local status goes to everybody; a directory answer reaches the
    // dock, which gives it to its roster and shows it.
    void sendLocalStatus() override;
    void directoryLookup(const QString &number, const QString &context) override;

private:
    void joinSharingList();

    tq4 &m_window;
    MeetingSession &m_session;
    MeetingRoster &m_roster;
    ModerationController &m_moderation;
    RightsController &m_rights;
    QPointer<Xps> m_service;
    QPointer<CorvaViewClient> m_client;
    QPointer<ParticipantListDockWidget> m_dock;
    QPointer<KR::WhiteBoardWindow> m_whiteboard;
    QList<QMetaObject::Connection> m_sharingList;
};
