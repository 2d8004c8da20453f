#pragma once
// VoipTunerWindowHost: the audio tuning wizard's main window (IVoipTunerHost): test calls through
// the window and the dial controller, reports through the window, the window's hiding around the
// wizard, the scene's windows, the dial pad of the phone side, the preferences' connectivity
// test, and the shell for the help page and the sound panel (pavucontrol; without it the user is
// told). GUI thread only.

#include <QtCore/QPointer>

#include <functional>

#include "telephony/ui/ivoiptunerhost.h"

class DialController;
class KrWindowManager;
class PhoneController;
class Setup;
class tq4;

class VoipTunerWindowHost : public IVoipTunerHost
{
public:
    VoipTunerWindowHost(tq4 &window, DialController &dial, PhoneController &phone, Setup *setup,
                        std::function<KrWindowManager *()> windowManager);
    ~VoipTunerWindowHost() override;

    void dialVoice(const QString &number) override;
    void hangUpAll() override;
    void reportClientEvent(const QVariantMap &details) override;
    bool isConnectedCall() override;
    void disconnectMeeting() override;
    void hideForModalDialog(bool hide) override;
    void showAllWindows() override;
    void pressDialPadKey(char key) override;
    void testNetwork() override;
    void openUrl(const QUrl &url) override;
    void openSoundControlPanel(int page) override;

private:
    tq4 &m_window;
    // The controllers go before the window and its wizard.
    QPointer<DialController> m_dial;
    QPointer<PhoneController> m_phone;
    QPointer<Setup> m_setup;
    std::function<KrWindowManager *()> m_windowManager;
};
