/*
 * Answers the meeting side from the telephony controller, fetched from a guarded pointer on every
 * call, so a destroyed controller reads as null. State questions then answer false, and dialling
 * or hanging up does nothing.
 */
#include "mainwindow/hosts/tqphonemeetingphone.h"

#include "preferences/setup.h"
#include "telephony/tqphone.h"

TqPhoneMeetingPhone::TqPhoneMeetingPhone(tqphone *phone, Setup *setup) : m_phone(phone), m_setup(setup) {}

bool TqPhoneMeetingPhone::isInitialized()
{
    tqphone *phone = m_phone.data();
    return phone && phone->isInitialized();
}

bool TqPhoneMeetingPhone::isCallActive()
{
    tqphone *phone = m_phone.data();
    return phone && phone->isCallActive(-1);
}

bool TqPhoneMeetingPhone::isIncomingCall()
{
    tqphone *phone = m_phone.data();
    return phone && phone->isIncomingCall();
}

bool TqPhoneMeetingPhone::isMicMuted()
{
    tqphone *phone = m_phone.data();
    return phone && phone->isMicMuted();
}

void TqPhoneMeetingPhone::dial(const QString &number)
{
    // The speed is read at dial time, so a changed preference counts from the next call on.
    // Without a dialog the call goes out at Setup::SpeedFast.
    if (tqphone *phone = m_phone.data())
        phone->dial(QString(), number, QString(), m_setup ? int(m_setup->networkSpeed()) : int(Setup::SpeedFast), false);
}

void TqPhoneMeetingPhone::hangUp(int call)
{
    if (tqphone *phone = m_phone.data())
        phone->hangUp(call);
}

void TqPhoneMeetingPhone::playJoinSound()
{
    // No join tone ships with the client yet (resources/ has no sounds); the join goes on silent.
}
