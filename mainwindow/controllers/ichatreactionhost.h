#pragma once
// IChatReactionHost: what the text channel's commands change in this client: the window's
// information box, the chat panel, the local microphone and the voice leg's redial. The window, the
// chat dock, the moderation controller and the dial side answer it, through the hub's
// ChatCommandWindowHost; tests answer it with their chat recorder.
//
// Threads: GUI thread only.

#include <QtCore/QString>

#include "app/core/krresult.h"

class IChatReactionHost
{
public:
    virtual ~IChatReactionHost() = default;

    // --- Window ---
    // An information box over the login window when it shows, else the main window.
    virtual void showInfo(const QString &text) = 0;

    // --- Chat panel ---
    virtual void setEmoticonsEnabled(bool on) = 0;
    // Text in the local chat panel, from nobody.
    virtual void showLocalLine(const QString &text) = 0;

    // --- Microphone and voice ---
    // Mute or unmute the local participant as a command from others; fails without one.
    virtual KrResult<void> applyLocalMute(bool mute) = 0;
    virtual bool hasTelephony() = 0;
    // Redials the meeting's voice leg once, after delayMs.
    virtual void scheduleRedial(int delayMs) = 0;
};
