#pragma once
// IKrPageBridgeHost: what the page bridge asks of the main window. The main window installs one
// (WebViewBridgeObject::setHost); tests install a fake. Every call comes from a page that the
// bridge has checked to be trusted, and runs on the GUI thread.

#include <QtCore/QString>
#include <QtCore/QUrl>

class CPlannedSession;

class IKrPageBridgeHost
{
public:
    virtual ~IKrPageBridgeHost() = default;

    virtual bool isConnectedCall() = 0;
    // Asks whether to leave the current meeting and leaves on yes; true when the meeting was left.
    virtual bool leaveMeetingAsking() = 0;
    // A dial string from a page: outside text, whose option letters that give rights away wait for
    // the user's yes.
    virtual void browserDial(const QString &text) = 0;
    // The room was entered on a page: the room pages show it and the room list makes it current.
    virtual void enterRoom(const QString &accessCode) = 0;
    // A Yes/No question box over the main window; true on Yes.
    virtual bool askYesNo(const QString &title, const QString &text) = 0;
    // The planned meeting of accessCode from the room list; false when the list has none.
    virtual bool plannedSession(const QString &accessCode, CPlannedSession *out) = 0;
    virtual void removeMeeting(const CPlannedSession &session) = 0;
    virtual void revalidateAccount() = 0;
    virtual void showCallInfo() = 0;
    virtual void showAudioTuningWizard() = 0;
    // Opens an http or https address with the desktop's handler.
    virtual void openUrl(const QUrl &url) = 0;
    // A JSON command for the scene (the notification hub's genericCmd).
    virtual void genericCmd(const QString &cmd) = 0;
};
