/*
 * Answers an authentication request from the account source, which the whole process shares, while
 * each object keeps its own counter. answer checks the trusted address first, then the account,
 * then the counter, so a refusal for the first two reasons does not use up an attempt.
 */
#include "qmlui/web/krwebcredentials.h"

#include <QtNetwork/QAuthenticator>
#include <QtNetwork/QNetworkReply>

#include "app/core/krlog.h"
#include "qmlui/web/krwebtrust.h"
#include "service/caccountinfo.h"

namespace {

KrWebCredentials::AccountSource &source()
{
    // A function-local static is ready whenever it is first used, even during static
    // initialisation.
    static KrWebCredentials::AccountSource s;
    return s;
}

} // namespace

void KrWebCredentials::setAccountSource(AccountSource s) { source() = std::move(s); }

CAccountInfo KrWebCredentials::account()
{
    return source() ? source()() : CAccountInfo();
}

KrWebCredentials::Answer KrWebCredentials::answer(QNetworkReply *reply, QAuthenticator *authenticator)
{
    if (!reply || !authenticator)
        return Answer::Refused;
    const QUrl url = reply->url();
    if (!KrWebTrust::isTrustedPage(url)) {
        KrLog::log(QStringLiteral("Web authentication not answered for %1: not a trusted https origin")
                       .arg(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery)),
                   2);
        return Answer::Refused;
    }
    const CAccountInfo acct = account();
    if (!acct.validated || acct.username.isEmpty()) {
        KrLog::log(QStringLiteral("Web authentication not answered: no account is signed in"), 2);
        return Answer::Refused;
    }
    // With MaxAttempts at 3, three calls are answered; the fourth gives TooMany and restarts the
    // count.
    if (m_attempts >= MaxAttempts) {
        m_attempts = 0;
        return Answer::TooMany;
    }
    ++m_attempts;
    authenticator->setUser(acct.username);
    authenticator->setPassword(acct.password);
    return Answer::Given;
}
