/*
 * Stands in for a meeting behind the chat and participant panels, with one object implementing all
 * three host interfaces. Queries return fixed values, except the three that follow the role given
 * at construction. Commands have empty bodies, so nothing a panel requests changes a later answer,
 * and calls may come in any order.
 */
#pragma once
// The meeting's side of the chat and participant panels for the benchmarks that show them without the
// main window: a host that answers as a guest or as the meeting's moderator and sends nothing anywhere.

#include "meeting/imeetingrosterhost.h"
#include "panels/chat/ichatdockhost.h"
#include "panels/participants/iparticipantdockhost.h"

namespace BenchSupport {

class ChatPanelHost : public IParticipantDockHost, public IChatDockHost, public IMeetingRosterHost
{
public:
    explicit ChatPanelHost(bool moderator) : m_moderator(moderator) {}

    void sendLocalStatus() override {}
    void directoryLookup(const QString &, const QString &) override {}
    void sendStatus(const QString &) override {}
    bool isMicMuted() const override { return true; }
    void setPhoneMuted(bool) override {}
    void muteParticipant(CParticipant *, bool) override {}
    void sendChat(const QString &, const QString &) override {}
    void setWhiteboardLocalUser(const QString &, const QString &) override {}
    void flagWhiteboard(bool) override {}
    void removeRemotePointer(const QString &) override {}
    // This, isLocalHost() and canPresent() all read the one flag: true makes the local user
    // moderator, host and able to present at once, false none of them.
    bool isLocalModerator() const override { return m_moderator; }
    bool isLocalHost() const override { return m_moderator; }
    bool canPresent() const override { return m_moderator; }
    CActiveSession activeSession() const override { return {}; }
    long four11Lookup(const QString &, bool, const QString &, QObject *) override { return 0; }
    // Stays false for a moderator too: canPresent() may be true, yet startPresentation() does
    // nothing, so no presentation ever begins here.
    bool isLocalPresenter() const override { return false; }
    bool isPresentationGranted() const override { return false; }
    QString localCallGuid() const override { return {}; }
    QString grantedPresenterCallGuid() const override { return {}; }
    void setParticipantMuted(CParticipant *, bool) override {}
    void startPresentation() override {}
    void stopPresentation() override {}
    void grantControl(const QString &, bool) override {}
    void grantPresentation(const QString &, bool) override {}
    void grantMedia(const QString &, quint32, bool) override {}
    void setShareClipboard(bool) override {}
    void sendClientCommand(const QString &, const QString &, const QString &) override {}
    void addModerator(const QString &) override {}
    void removeModerator(const QString &) override {}
    void zap(const QString &) override {}
    // Returns 0 without writing through the QString pointer, so a caller that reads it afterwards
    // finds what it put there itself.
    long runLocalCommand(const QString &, const QString &, QString *) override { return 0; }
    void sendCommandReply(const QString &, const QString &) override {}
    bool isMainWindowActive() const override { return true; }
    bool isCurrentSessionOpen() const override { return true; }
    void setChatPanelDragEnabled(bool) override {}

private:
    // Set only by the constructor; addModerator() and removeModerator() leave it alone, so showing
    // the other role takes another host object.
    bool m_moderator;
};

} // namespace BenchSupport
