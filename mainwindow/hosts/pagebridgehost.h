#pragma once
// PageBridgeHost: the main window as the page bridge sees it (IKrPageBridgeHost, qmlui/web). Dials
// from pages go through the window's browser dial, as text from outside; rooms entered on a page
// reach every room page and the room list; the rest goes to the dial controller, the scene and
// the preferences dialog. Installed for the window's life by MainWindowParts.

#include <QtCore/QPointer>

#include <functional>

#include "qmlui/web/ikrpagebridgehost.h"

class DialController;
class MainScene;
class MeetingCallWindowHost;
class Setup;
class tq4;
class Xps;

class PageBridgeHost : public IKrPageBridgeHost
{
public:
    // scene: the window's scene while it has one (it goes before the window's other parts).
    PageBridgeHost(tq4 &window, DialController &dial, std::function<MainScene *()> scene, MeetingCallWindowHost &callHost,
                   Setup *setup, Xps *service);
    ~PageBridgeHost() override;

    bool isConnectedCall() override;
    bool leaveMeetingAsking() override;
    void browserDial(const QString &text) override;
    void enterRoom(const QString &accessCode) override;
    bool askYesNo(const QString &title, const QString &text) override;
    bool plannedSession(const QString &accessCode, CPlannedSession *out) override;
    void removeMeeting(const CPlannedSession &session) override;
    void revalidateAccount() override;
    void showCallInfo() override;
    void showAudioTuningWizard() override;
    void openUrl(const QUrl &url) override;
    void genericCmd(const QString &cmd) override;

private:
    tq4 &m_window;
    DialController &m_dial;
    std::function<MainScene *()> m_scene;
    MeetingCallWindowHost &m_callHost;
    QPointer<Setup> m_setup;
    QPointer<Xps> m_service;
};
