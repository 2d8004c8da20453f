#pragma once
// KrWebCredentials: the signed-in account's answer to a page's HTTP authentication. Only the
// trusted origins (krwebtrust.h) over https get it, and only while an account is signed in; there
// is no fallback user or password. A counter limits the answers: after MaxAttempts answers without
// a finished load the caller gives up.
// GUI thread only.

#include <QtCore/QString>

#include <functional>

class CAccountInfo;
class QAuthenticator;
class QNetworkReply;

class KrWebCredentials
{
public:
    static constexpr int MaxAttempts = 3;

    // Where the signed-in account comes from: set by the program from its web-service client, by
    // tests from theirs; no account while none is set.
    using AccountSource = std::function<CAccountInfo()>;
    static void setAccountSource(AccountSource source);
    static CAccountInfo account();

    enum class Answer { Given, Refused, TooMany };
    // Fills authenticator for reply when its address is trusted and an account is signed in, and
    // counts the answer; TooMany (nothing given, counter back to 0) once MaxAttempts were given.
    Answer answer(QNetworkReply *reply, QAuthenticator *authenticator);
    // A load finished: the credentials worked (or were not needed).
    void reset() { m_attempts = 0; }
    int attempts() const { return m_attempts; }

private:
    int m_attempts = 0;
};
