/*
 * Turns the sharing client's requests for telephony and for the mini tool bar into calls on the
 * phone controller and the scene's window manager, checking first that these exist.
 */
#include "mainwindow/hosts/corvaviewclientwindowhost.h"

#include "mainwindow/scene/mainscene.h"
#include "platform/krhresult.h"
#include "qmlui/scene/krwindowmanager.h"
#include "telephony/tqphone.h"

CorvaViewClientWindowHost::CorvaViewClientWindowHost(tqphone *phone) : m_phone(phone) {}

long CorvaViewClientWindowHost::dial(const QString &id, const QString &number, const QString &server, int speed,
                                     bool mute)
{
    tqphone *phone = m_phone.data();
    if (!phone)
        return KR_E_FAIL;
    phone->dial(id, number, server, speed, mute);
    // Success says only that there was a phone to ask, not that the call was put through.
    return KR_S_OK;
}

bool CorvaViewClientWindowHost::isCallActive(int call)
{
    tqphone *phone = m_phone.data();
    return phone && phone->isCallActive(call);
}

bool CorvaViewClientWindowHost::isCallInProgress()
{
    tqphone *phone = m_phone.data();
    return phone && phone->isIncomingCall();
}

void CorvaViewClientWindowHost::switchToMiniToolbarMode()
{
    if (KrWindowManager *manager = m_scene ? m_scene->windowManager() : nullptr)
        manager->switchToMiniToolbarMode();
}
