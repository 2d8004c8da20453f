#include "mainwindow/hosts/tqphonevoice.h"

#include "platform/krresult.h"
#include "telephony/tqphone.h"

bool TqPhoneVoice::exists() { return tqphone::existing() != nullptr; }

bool TqPhoneVoice::isCallActive()
{
    tqphone *phone = tqphone::existing();
    return phone && phone->isCallActive(-1);
}

bool TqPhoneVoice::isMicMuted()
{
    tqphone *phone = tqphone::existing();
    return !phone || phone->isMicMuted();
}

bool TqPhoneVoice::acceptCall(int call, const QString &url)
{
    tqphone *phone = tqphone::existing();
    return phone && phone->acceptCall(call, url);
}

void TqPhoneVoice::rejectBusy(int call)
{
    if (tqphone *phone = tqphone::existing())
        phone->rejectBusy(call);
}

void TqPhoneVoice::hangUp(int call)
{
    if (tqphone *phone = tqphone::existing())
        phone->hangUp(call);
}

void TqPhoneVoice::sendTone(int call, int tone, bool playLocally)
{
    tqphone *phone = tqphone::existing();
    if (!phone)
        return;
    if (playLocally)
        phone->sendTone(call, ETone(tone));
    else
        phone->sendToneSilently(call, ETone(tone));
}

void TqPhoneVoice::setMicGain(int gain)
{
    if (tqphone *phone = tqphone::existing())
        phone->setMicGain(gain);
}

void TqPhoneVoice::setSpeakerGain(int gain)
{
    if (tqphone *phone = tqphone::existing())
        phone->setSpeakerGain(gain);
}

bool TqPhoneVoice::canSetMicGain()
{
    tqphone *phone = tqphone::existing();
    return phone && phone->canSetMicGain();
}

bool TqPhoneVoice::canSetSpeakerGain()
{
    tqphone *phone = tqphone::existing();
    return phone && phone->canSetSpeakerGain();
}

int TqPhoneVoice::setRegistered(bool registered, bool force)
{
    tqphone *phone = tqphone::existing();
    return phone ? phone->setRegistered(registered, force) : int(KR_E_FAIL);
}

void TqPhoneVoice::resetVoipServer()
{
    if (tqphone *phone = tqphone::existing())
        phone->resetVoipServer(true);
}

int TqPhoneVoice::transferCall(int call, const QString &destination)
{
    tqphone *phone = tqphone::existing();
    return phone ? phone->transferCall(call, destination) : int(KR_E_FAIL);
}
