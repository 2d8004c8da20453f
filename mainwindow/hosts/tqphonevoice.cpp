/*
 * Adapts the window's phone interface to the telephony controller, which is held by a guarded
 * pointer and checked on every call. Plain requests are dropped once the controller is gone, while
 * the two that return a KrResult report a missing phone instead. Apart from that pointer no state
 * is kept here, so every answer is the controller's current one.
 */
#include "mainwindow/hosts/tqphonevoice.h"

#include "mainwindow/hosts/hostresult.h"
#include "telephony/tqphone.h"

TqPhoneVoice::TqPhoneVoice(tqphone *phone) : m_phone(phone) {}

bool TqPhoneVoice::exists() { return m_phone != nullptr; }

bool TqPhoneVoice::isCallActive()
{
    tqphone *phone = m_phone.data();
    return phone && phone->isCallActive(-1);
}

bool TqPhoneVoice::isMicMuted()
{
    tqphone *phone = m_phone.data();
    // Without a phone the microphone counts as muted, unlike the other yes-or-no questions here,
    // which answer false.
    return !phone || phone->isMicMuted();
}

bool TqPhoneVoice::acceptCall(int call, const QString &url)
{
    tqphone *phone = m_phone.data();
    return phone && phone->acceptCall(call, url);
}

void TqPhoneVoice::rejectBusy(int call)
{
    if (tqphone *phone = m_phone.data())
        phone->rejectBusy(call);
}

void TqPhoneVoice::hangUp(int call)
{
    if (tqphone *phone = m_phone.data())
        phone->hangUp(call);
}

void TqPhoneVoice::sendTone(int call, int tone, bool playLocally)
{
    tqphone *phone = m_phone.data();
    if (!phone)
        return;
    // Both branches send the same tone on the same call; the flag only picks the variant that is
    // also heard locally.
    if (playLocally)
        phone->sendTone(call, ETone(tone));
    else
        phone->sendToneSilently(call, ETone(tone));
}

void TqPhoneVoice::setMicGain(int gain)
{
    if (tqphone *phone = m_phone.data())
        phone->setMicGain(gain);
}

void TqPhoneVoice::setSpeakerGain(int gain)
{
    if (tqphone *phone = m_phone.data())
        phone->setSpeakerGain(gain);
}

bool TqPhoneVoice::canSetMicGain()
{
    tqphone *phone = m_phone.data();
    return phone && phone->canSetMicGain();
}

bool TqPhoneVoice::canSetSpeakerGain()
{
    tqphone *phone = m_phone.data();
    return phone && phone->canSetSpeakerGain();
}

KrResult<void> TqPhoneVoice::setRegistered(bool registered, bool force)
{
    tqphone *phone = m_phone.data();
    if (!phone)
        return HostResult::missing("phone");
    // The controller's return code is turned into a result by HostResult; "registration" labels
    // the operation.
    return HostResult::of(phone->setRegistered(registered, force), "registration");
}

void TqPhoneVoice::resetVoipServer()
{
    if (tqphone *phone = m_phone.data())
        phone->resetVoipServer(true);
}

KrResult<void> TqPhoneVoice::transferCall(int call, const QString &destination)
{
    tqphone *phone = m_phone.data();
    if (!phone)
        return HostResult::missing("phone");
    // The refusal's text is the engine's code: the controller's log line names it.
    const int code = phone->transferCall(call, destination);
    // Only negative codes are refusals: -3 becomes a Failed error with the text "-3", while 0 and
    // positive codes count as success.
    if (code < 0)
        return KrError(KrError::Failed, QString::number(code));
    return {};
}
