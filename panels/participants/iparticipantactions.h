#pragma once
// IParticipantActions: what the docks and the participant menu do to other participants (voice,
// rights, moderators, commands). Shared by IParticipantDockHost and IParticipantMenuHost.

#include <QtCore/QString>

class CParticipant;

class IParticipantActions
{
public:
    virtual ~IParticipantActions() = default;

    // Mutes or unmutes the participant on the voice bridge (the hand-raise auto-accept).
    virtual void muteParticipant(CParticipant *participant, bool muted) = 0;
    // Mutes or unmutes that participant; for the local one it applies as a local command, which
    // also tells the others.
    virtual void setParticipantMuted(CParticipant *participant, bool muted) = 0;
    virtual void startPresentation() = 0;
    virtual void stopPresentation() = 0;
    virtual void grantControl(const QString &callGuid, bool grant) = 0;
    virtual void grantPresentation(const QString &callGuid, bool grant) = 0;
    virtual void grantMedia(const QString &callGuid, quint32 mediaCode, bool grant) = 0;
    virtual void setShareClipboard(bool share) = 0;
    virtual void sendClientCommand(const QString &targetCallGuid, const QString &command, const QString &value) = 0;
    virtual void addModerator(const QString &clientGuid) = 0;
    virtual void removeModerator(const QString &clientGuid) = 0;
    // Drops a call, or a voice channel, from the meeting (web service).
    virtual void zap(const QString &callGuidOrChannel) = 0;
};
