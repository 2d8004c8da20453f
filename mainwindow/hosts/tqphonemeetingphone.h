#pragma once
// TqPhoneMeetingPhone: the meeting controllers' phone (IMeetingPhone) over the process-wide
// telephony controller, reached when asked (it may come and go); over the preferences dialog for
// the speed of a voice-only call. GUI thread only.

#include "mainwindow/meeting/imeetingcallhost.h"

class Setup;

class TqPhoneMeetingPhone : public IMeetingPhone
{
public:
    explicit TqPhoneMeetingPhone(Setup *setup) : m_setup(setup) {}
    bool isInitialized() override;
    bool isCallActive() override;
    bool isIncomingCall() override;
    bool isMicMuted() override;
    void dial(const QString &number) override;
    void hangUp(int call) override;
    void playJoinSound() override;

private:
    Setup *m_setup;
};
