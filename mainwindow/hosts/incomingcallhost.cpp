/*
 * Requests are passed on to the web-service client and the telephony controller through guarded
 * pointers, tested at each use because either object may go before this one.
 */
#include "mainwindow/hosts/incomingcallhost.h"

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "preferences/setup.h"
#include "service/xps.h"
#include "telephony/tqphone.h"

InComingCallHost::InComingCallHost(Xps *service, tqphone *phone) : m_service(service), m_phone(phone) {}

long InComingCallHost::four11Lookup(const QString &number, bool quick, const QString &context, QObject *receiver)
{
    // The cast gives both branches the type long, so a missing client reaches the caller as an
    // ordinary failure code.
    return m_service ? m_service->four11Lookup(number, quick, context, receiver) : long(KR_E_FAIL);
}

QString InComingCallHost::webServerUrl() { return Setup::getWebServerUrlString(); }

void InComingCallHost::openUrl(const QUrl &url)
{
    // The dialog hands only checked http and https addresses; they go out fully encoded.
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        Kr::shellOpen(url.toString(QUrl::FullyEncoded));
}

void InComingCallHost::rejectCall(int call)
{
    // One local pointer serves both the test and the call.
    if (tqphone *phone = m_phone.data())
        phone->rejectCall(call);
}

void InComingCallHost::ignoreCall(int call)
{
    if (tqphone *phone = m_phone.data())
        phone->ignoreCall(call);
}
