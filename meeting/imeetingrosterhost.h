#pragma once
// IMeetingRosterHost: what the roster needs of the meeting around it: the local user's roles when
// the local participant enters, the microphone the voice bridge reports, and the few things a
// change of the roster sets going elsewhere (the local status sent to the other clients, the
// whiteboard's local user and remote pointers, a directory lookup of a caller).

#include <QtCore/QString>

#include "service/cactivesession.h"

class IMeetingRosterHost
{
public:
    virtual ~IMeetingRosterHost() = default;

    virtual bool isLocalModerator() const = 0;
    virtual bool isLocalHost() const = 0;
    virtual bool canPresent() const = 0;
    virtual CActiveSession activeSession() const = 0;
    virtual bool isMicMuted() const = 0;

    // The local participant's state changed: the other clients hear of it.
    virtual void sendLocalStatus() = 0;
    // The voice bridge says the local leg is muted (or not).
    virtual void setPhoneMuted(bool mute) = 0;
    virtual void setWhiteboardLocalUser(const QString &displayName, const QString &callGuid) = 0;
    virtual void removeRemotePointer(const QString &callGuid) = 0;
    // Asks the directory about a caller; the answer comes back to the roster's applyDirectoryRecord
    // with context as given.
    virtual void directoryLookup(const QString &number, const QString &context) = 0;
};
