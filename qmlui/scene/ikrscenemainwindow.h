#pragma once
// IKrSceneMainWindow: what the scene's window manager, sliders and proxies ask of the main window.
// The main window implements it; tests use a fake. Every caller copes with its absence.

class QWidget;

class IKrSceneMainWindow
{
public:
    virtual ~IKrSceneMainWindow() = default;

    virtual QWidget *window() = 0;
    // The account is signed in, a call is in progress, or the room page works offline: the main
    // window is shown rather than the login window.
    virtual bool shouldShowMainWindow() = 0;
    virtual void showLoginWindow() = 0;
    virtual void hideLoginWindow() = 0;
    // The login window hides itself when it was asked to after signing in.
    virtual void hideLoginAfterLoginIfRequested() = 0;
    virtual bool isAudioTunerVisible() = 0;
    virtual void setAudioTunerOpen(bool open) = 0;
    // Hangs up every call without asking about the recording.
    virtual void hangUpAll() = 0;
    virtual bool isMicMuted() = 0;
    // Mutes or unmutes the local participant and tells the others.
    virtual void setLocalParticipantMuted(bool muted) = 0;
    // Leaves the minimized state (does something only while minimized).
    virtual void restoreFromMinimized() = 0;
    virtual void setToolTipsDisabled(bool disabled) = 0;
};
