#pragma once
// IRightsSharingStateHost: what the rights and moderation controllers read of the sharing client:
// whether there is one, the local participant's presentation right and presenting, the data
// call's kind, lock and access code, and the client's own host and moderator flags (whether the
// data call is connected, the controllers read on the meeting session). Answered by
// the hub's RightsWindowHost; without a sharing client every flag is false.
//
// Threads: GUI thread only.

#include <QtCore/QString>

class IRightsSharingStateHost
{
public:
    virtual ~IRightsSharingStateHost() = default;

    virtual bool hasSharingClient() = 0;
    // The local participant holds the presentation right (the sharing client's flag).
    virtual bool holdsPresentationRight() = 0;
    // Somebody in the meeting holds the presentation right.
    virtual bool presentationGranted() = 0;
    // The library captures and shares now (refreshes the client's cached value).
    virtual bool isPresenting() = 0;
    // The presentation window is visible and not minimised; true without the sharing client.
    virtual bool isPresentationVisible() = 0;
    virtual bool isMeetingLocked() = 0;
    virtual bool isPeerToPeer() = 0;
    // The access code led to a voice conference without a data server.
    virtual bool isVoiceOnlyCall() = 0;
    virtual QString accessCode() = 0;
};
