#pragma once
// TqPhoneVoice: the window's phone side (IPhoneVoice) over the process-wide telephony controller,
// reached when asked (it may come and go). GUI thread only.

#include "mainwindow/meeting/iphonehost.h"

class TqPhoneVoice : public IPhoneVoice
{
public:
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
    int setRegistered(bool registered, bool force) override;
    void resetVoipServer() override;
    int transferCall(int call, const QString &destination) override;
};
