#pragma once
// IParticipantDockHost: what the participant and hand-raise docks need of the meeting around them
// (the main window, the sharing client, the whiteboard and the web-service client).

#include <QtCore/QString>

#include "service/cactivesession.h"

class CParticipant;
class QObject;

class IParticipantDockHost
{
public:
    virtual ~IParticipantDockHost() = default;

    // --- Main window ---
    // Sends the local state string to that call, or to everybody for an empty target.
    virtual void sendStatus(const QString &targetCallGuid) = 0;
    virtual bool isMicMuted() const = 0;
    virtual void setPhoneMuted(bool muted) = 0;
    // Mutes or unmutes the participant on the voice bridge.
    virtual void muteParticipant(CParticipant *participant, bool muted) = 0;
    // An empty call GUID sends to everybody.
    virtual void sendChat(const QString &callGuid, const QString &text) = 0;

    // --- Whiteboard (through the main window) ---
    virtual void setWhiteboardLocalUser(const QString &displayName, const QString &callGuid) = 0;
    virtual void flagWhiteboard(bool flag) = 0;
    virtual void removeRemotePointer(const QString &callGuid) = 0;

    // --- Sharing client ---
    virtual bool isLocalModerator() const = 0;
    virtual bool isLocalHost() const = 0;
    virtual bool canPresent() const = 0;
    virtual CActiveSession activeSession() const = 0;

    // --- Web service: the answer reaches receiver's SlotXpsFour11(bool, QString, CFour11) ---
    virtual long four11Lookup(const QString &number, bool quick, const QString &context, QObject *receiver) = 0;
};
