#include "mainwindow/hosts/tqphonemeetingphone.h"

#include "preferences/setup.h"
#include "telephony/tqphone.h"

bool TqPhoneMeetingPhone::isInitialized()
{
    tqphone *phone = tqphone::existing();
    return phone && phone->isInitialized();
}

bool TqPhoneMeetingPhone::isCallActive()
{
    tqphone *phone = tqphone::existing();
    return phone && phone->isCallActive(-1);
}

bool TqPhoneMeetingPhone::isIncomingCall()
{
    tqphone *phone = tqphone::existing();
    return phone && phone->isIncomingCall();
}

bool TqPhoneMeetingPhone::isMicMuted()
{
    tqphone *phone = tqphone::existing();
    return phone && phone->isMicMuted();
}

void TqPhoneMeetingPhone::dial(const QString &number)
{
    if (tqphone *phone = tqphone::existing())
        phone->dial(QString(), number, QString(), m_setup ? int(m_setup->networkSpeed()) : int(Setup::SpeedFast), false);
}

void TqPhoneMeetingPhone::hangUp(int call)
{
    if (tqphone *phone = tqphone::existing())
        phone->hangUp(call);
}

void TqPhoneMeetingPhone::playJoinSound()
{
    // No join tone ships with the client yet (resources/ has no sounds); the join goes on silent.
}
