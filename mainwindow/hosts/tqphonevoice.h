#pragma once
// TqPhoneVoice: the window's phone side (IPhoneVoice) over the telephony controller it is given
// (it may go before this adaptor: every call then does nothing). GUI thread only.

#include "mainwindow/controllers/iphonehost.h"

#include <QtCore/QPointer>

class tqphone;

class TqPhoneVoice : public IPhoneVoice
{
public:
    explicit TqPhoneVoice(tqphone *phone);
    bool exists() override;
    bool isCallActive() override;
    bool isMicMuted() override;
    bool acceptCall(int call, const QString &url) override;
    void rejectBusy(int call) override;
    void hangUp(int call) override;
    void sendTone(int call, int tone, bool playLocally) override;
    void setMicGain(int gain) override;
    void setSpeakerGain(int gain) override;
    bool canSetMicGain() override;
    bool canSetSpeakerGain() override;
    KrResult<void> setRegistered(bool registered, bool force) override;
    void resetVoipServer() override;
    KrResult<void> transferCall(int call, const QString &destination) override;

private:
    QPointer<tqphone> m_phone;
};
