#pragma once
// TqPhoneMeetingPhone: the meeting controllers' phone (IMeetingPhone) over the telephony
// controller it is given (it may go first: then the phone is idle and does nothing); over the
// preferences dialog for the speed of a voice-only call. GUI thread only.

#include "mainwindow/controllers/imeetingphone.h"

#include <QtCore/QPointer>

class Setup;
class tqphone;

class TqPhoneMeetingPhone : public IMeetingPhone
{
public:
    TqPhoneMeetingPhone(tqphone *phone, Setup *setup);
    bool isInitialized() override;
    bool isCallActive() override;
    bool isIncomingCall() override;
    bool isMicMuted() override;
    void dial(const QString &number) override;
    void hangUp(int call) override;
    void playJoinSound() override;

private:
    QPointer<tqphone> m_phone;
    Setup *m_setup;
};
