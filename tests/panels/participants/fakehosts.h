#pragma once
// Fakes of what the panels reach outside themselves: the main window, the sharing client, the
// whiteboard and the web-service client. Each call is recorded as a line of text.

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include "meeting/cparticipant.h"
#include "meeting/imeetingrosterhost.h"
#include "panels/participants/iparticipantdockhost.h"
#include "panels/participants/iparticipantmenuhost.h"

// Serves both docks, the menu and the roster: each shared capability is answered once.
class FakeMeeting : public IParticipantDockHost, public IParticipantMenuHost, public IMeetingRosterHost
{
public:
    QStringList calls;
    CActiveSession session;
    bool moderator = false;
    bool host = false;
    bool presenter = false;
    bool granted = false;
    bool mayPresent = true;
    bool micMuted = true;
    QWidget parent;

    // IMeetingRoles
    bool isLocalModerator() const override { return moderator; }
    bool isLocalHost() const override { return host; }
    bool canPresent() const override { return mayPresent; }
    CActiveSession activeSession() const override { return session; }
    bool isLocalPresenter() const override { return presenter; }
    bool isPresentationGranted() const override { return granted; }
    QString localCallGuid() const override { return QStringLiteral("{LOCAL}"); }
    QString presenterCallGuid() const override { return QStringLiteral("{PRESENTER}"); }

    // ILocalCall, IChatSender
    void sendStatus(const QString &target) override { calls << QStringLiteral("status:") + target; }
    bool isMicMuted() const override { return micMuted; }
    void setPhoneMuted(bool muted) override
    {
        micMuted = muted;
        calls << QStringLiteral("phoneMuted:%1").arg(muted);
    }
    void sendChat(const QString &callGuid, const QString &text) override
    {
        calls << QStringLiteral("chat:%1:%2").arg(callGuid, text);
    }

    // IParticipantDockHost's own
    void setWhiteboardLocalUser(const QString &name, const QString &guid) override
    {
        calls << QStringLiteral("wbLocal:%1:%2").arg(name, guid);
    }
    void flagWhiteboard(bool flag) override { calls << QStringLiteral("wbFlag:%1").arg(flag); }
    void removeRemotePointer(const QString &guid) override { calls << QStringLiteral("wbPointer:") + guid; }
    long four11Lookup(const QString &number, bool quick, const QString &context, QObject *) override
    {
        calls << QStringLiteral("four11:%1:%2:%3").arg(number).arg(quick).arg(context);
        return 0;
    }

    // IMeetingRosterHost's own: the local status goes to everybody, a caller is looked up as
    // the hub looks it up.
    void sendLocalStatus() override { sendStatus(QString()); }
    void directoryLookup(const QString &number, const QString &context) override
    {
        four11Lookup(number, false, context, nullptr);
    }

    // IParticipantMenuHost's own
    QWidget *menuParent() override { return &parent; }

    // IParticipantActions
    void muteParticipant(CParticipant *p, bool muted) override
    {
        calls << QStringLiteral("mute:%1:%2").arg(p->displayName()).arg(muted);
    }
    void setParticipantMuted(CParticipant *p, bool muted) override
    {
        calls << QStringLiteral("setMuted:%1:%2").arg(p->displayName()).arg(muted);
    }
    void startPresentation() override { calls << QStringLiteral("startPresentation"); }
    void stopPresentation() override { calls << QStringLiteral("stopPresentation"); }
    void grantControl(const QString &guid, bool grant) override
    {
        calls << QStringLiteral("grantControl:%1:%2").arg(guid).arg(grant);
    }
    void sendClientCommand(const QString &target, const QString &command, const QString &value) override
    {
        calls << QStringLiteral("command:%1:%2:%3").arg(target, command, value);
    }
    void grantPresentation(const QString &guid, bool grant) override
    {
        calls << QStringLiteral("grantPresentation:%1:%2").arg(guid).arg(grant);
    }
    void setShareClipboard(bool share) override { calls << QStringLiteral("clipboard:%1").arg(share); }
    void grantMedia(const QString &guid, quint32 code, bool grant) override
    {
        calls << QStringLiteral("media:%1:%2:%3").arg(guid).arg(code, 0, 16).arg(grant);
    }
    void addModerator(const QString &guid) override { calls << QStringLiteral("addModerator:") + guid; }
    void removeModerator(const QString &guid) override { calls << QStringLiteral("removeModerator:") + guid; }
    void zap(const QString &target) override { calls << QStringLiteral("zap:") + target; }

    QStringList take()
    {
        QStringList c = calls;
        calls.clear();
        return c;
    }
};

// A record whose attributes follow a 16-character state string; rights are set before roles so
// the side rules keep what the string says.
inline void applyState(CParticipant &p, const QString &state)
{
    static const int order[] = {10, 13, 14, 0, 1, 2, 3, 4, 5, 6, 8, 7, 9, 11, 12, 15};
    for (int i : order)
        p.setAttribute(i, state.at(i) == QLatin1Char('1'));
}
