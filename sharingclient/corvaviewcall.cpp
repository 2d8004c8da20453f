// From an access code to a running meeting: the session lookup, the data call and the voice legs
// that go with it, the call time-out, and the dial-string and join-link helpers.
#include "sharingclient/corvaviewclient.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "app/startup/krstateengine.h"
#include "platform/krresult.h"

namespace {
const QString kTestSessionGuid = QStringLiteral("{00000000-0000-0000-0000-000000000002}");
const QString kTestClientGuid = QStringLiteral("{22000000-0000-0000-0000-000000000002}");
const quint16 kTestDataPort = 3699;

void log(const QString &text) { KrLog::log(text, 0); }
} // namespace

long CorvaViewClient::SlotCallNow(const QString &accessCode, bool useAudio)
{
    if (m_host->isUpdateRequired()) {
        emit SEventConnectionFailed(Tq4UpdateRequired, QString());
        return KR_E_FAIL;
    }
    if (accessCode.isEmpty())
        return KR_E_FAIL;
    if (m_sessionRequestPending || m_dataConnecting)
        return KR_E_FAIL;
    const QString oneTimePassword = m_oneTimePassword;
    resetCallState();
    m_oneTimePassword = oneTimePassword;
    m_accessCode = accessCode;
    m_stateEngine->setSessionAccessCode(accessCode);
    m_sessionRequestPending = true;
    m_useAudio = useAudio;
    m_callTimer.start(m_callTimeoutMs);
    return m_xps->getSessionGuidFromPin(m_accessCode, m_oneTimePassword, this);
}

long CorvaViewClient::SlotXpsSessionGuid(const Xps::EXpsRsp code, const QString &errorText,
                                         const CActiveSession &session)
{
    // An answer that comes after the time-out (or for an earlier join) starts nothing: the user
    // was already told that the join failed.
    if (!m_sessionRequestPending || session.accessCode != m_accessCode) {
        log(QStringLiteral("Xps: Late Session Details Ignored"));
        return KR_S_FALSE;
    }
    const ETq4Result result = ETq4Result(Xps::mapServerCode(int(code)));
    m_lastSessionReply = m_session = session;
    m_sessionGuid = session.guid;
    log(QStringLiteral("++++++++++"));
    const QString details = QStringLiteral("\"%1\" (%2)").arg(session.title, session.pin);
    log(code == Xps::RspOk ? QStringLiteral("Xps: Session Details: %1").arg(details)
                           : QStringLiteral("Xps: Session Details: %1 [Error: %2]").arg(details).arg(int(code)));
    m_sessionRequestPending = false;
    m_voiceServer = session.voipip;
    if (session.accessCode.startsWith(QLatin1Char('!'))) {
        const QString testServer = Kr::settingString(QStringLiteral("custom_voipTestServerAddress"));
        if (!testServer.isEmpty())
            m_voiceServer = testServer;
    }
    long hr = KR_S_OK;
    switch (int(code)) {
    case 0:
        hr = startSession();
        if (KR_SUCCEEDED(hr)) {
            m_stateEngine->setSessionTitle(m_session.title);
            m_stateEngine->setSessionDialInNumbers(m_session.cvn, m_session.cvn2);
        }
        break;
    case 100:
        m_stateEngine->clearSessionAccessCode();
        hr = startVoiceOnlyCall();
        if (KR_SUCCEEDED(hr)) {
            m_stateEngine->setSessionTitle(tr("Voice Call"));
            if (m_view)
                m_view->SetTitle(tr("Voice Call"));
        }
        break;
    case 411:
        // The password itself stays out of the log.
        log(QStringLiteral("Xps: Invalid OTP '***' for Session '%1'").arg(m_accessCode));
        m_stateEngine->clearSessionAccessCode();
        emit SEventConnectionFailed(result, errorText);
        break;
    case 412:
        m_xps->promptEnroll(false);
        m_stateEngine->clearSessionAccessCode();
        emit SEventConnectionFailed(result, errorText);
        break;
    default:
        m_stateEngine->clearSessionAccessCode();
        emit SEventConnectionFailed(result, errorText);
        break;
    }
    m_oneTimePassword.clear();
    return hr;
}

long CorvaViewClient::startSession()
{
    CActiveSession &s = m_session;
    if (!m_host->isPhoneEnabled()) {
        m_useAudio = false;
        s.v = false;
    } else if (m_useAudio && !s.v && (!s.cvn.isEmpty() || !s.cvn2.isEmpty()) && m_accountAtStart.premium) {
        s.v = true;
    }
    m_pointToPoint = s.cid;
    m_recordedSession = s.rec;
    m_accountType = EAccountType(s.userType);
    m_isHost = s.host;
    m_isLocalModerator = s.mod;
    m_voiceInCall = s.v;
    m_dataCallStarted = true;
    m_sessionFlagL = s.l;
    m_sessionFlagPr = s.pr;
    m_sessionFlagPu = s.pu;
    m_speed = qMin(m_host->networkSpeed(), s.s);

    const QString aliasKey = QStringLiteral("pref_acctAlias");
    if (s.alias.isEmpty()) {
        s.alias = Pref::getString(aliasKey);
        if (s.alias.isEmpty()) {
            // This call already goes out under the name the next one gets.
            s.alias = QStringLiteral("Guest");
            Pref::set(aliasKey, s.alias, true);
        }
    } else {
        Pref::set(aliasKey, s.alias, true);
    }

    if (!s.clientGuid.isEmpty()) {
        if (m_clientGuid != kTestClientGuid) {
            const QUuid id(s.clientGuid);
            m_clientGuid = id.isNull() ? s.clientGuid : guidToText(id);
        }
        if (m_isHost || m_isLocalModerator)
            SlotXpsModeratorStatus(true, m_clientGuid, true);
    }

    long hr;
    if (!m_useAudio || !s.v) {
        hr = startDataCall();
    } else if (s.cid) {
        m_callTimer.stop();
        hr = startPointToPointVoice();
    } else {
        hr = startConferenceVoice(m_host->networkSpeed());
        if (KR_FAILED(hr)) {
            emit SEventConnectionFailed(Tq4CallSetUpFailed, QString());
            return hr;
        }
        hr = startDataCall();
    }
    if (KR_FAILED(hr))
        emit SEventConnectionFailed(Tq4CallSetUpFailed, QString());
    return hr;
}

long CorvaViewClient::startDataCall()
{
    const CActiveSession &s = m_session;
    log((s.cid ? QStringLiteral("Data: Point-To-Point Call to '%1'") : QStringLiteral("Data: Conference Call to '%1'"))
            .arg(s.pin));
    if (!m_view)
        return KR_E_FAIL;
    const QString server = m_useIpAddress ? s.ip : s.ipdns;
    if (!server.isEmpty())
        m_useIpAddress = false;
    if (server.isEmpty()) {
        const QString text = QStringLiteral("Data: Error: No Data Server Specified!");
        emit SEventConnectionFailed(Tq4DataServerError, text);
        log(text);
        return KR_E_FAIL;
    }
    const QString custom = Kr::settingString(QStringLiteral("custom_dataGuid"));
    if (custom.size() == 1) {
        m_sessionGuid = QStringLiteral("{00000000-0000-0000-0000-00000000000%1}").arg(custom);
        m_clientGuid = kTestClientGuid;
        log(QStringLiteral("Data: Using Custom Data Session: %1").arg(m_sessionGuid));
    } else if (m_clientGuid.isEmpty()) {
        m_clientGuid = guidToText(QUuid::createUuid());
    }
    m_view->SetServerAddress(server);
    m_view->SetServerPort(quint16(s.port));
    m_view->SetUseSsl(s.encrypted);
    m_view->SetUserName(s.alias);
    m_view->SetProductName(QStringLiteral("TQ5"));
    m_view->SetClientGuid(QUuid(m_clientGuid));
    m_view->SetSessionGuid(QUuid(m_sessionGuid));
    m_view->SetScaled(prefBool(QStringLiteral("pref_scale"), false));
    m_view->SetWasRecorded(s.rec);
    m_view->SetPlaybackDuration(qint64(s.recduration));
    log(QStringLiteral("Data: Connecting to Data Server '%1:%2' Session:%3").arg(server).arg(s.port).arg(m_sessionGuid));
    m_dataConnecting = true;
    m_stateEngine->setConnecting(KrStateEngine::Data);
    const long rc = m_view->Connect();
    if (KR_SUCCEEDED(rc)) {
        m_dataCallStarted = true;
        m_view->SetTitle(tr("Presenter View: %1").arg(s.title));
        emitActiveSession();
    }
    return rc;
}

long CorvaViewClient::startPointToPointVoice()
{
    if (!m_host->isPhoneEnabled())
        return KR_E_FAIL;
    log(QStringLiteral("VoIP: Point-To-Point Call to '%1'").arg(m_session.pin));
    m_dataConnecting = false;
    m_voiceDialled = true;
    m_host->dial(m_localCallGuid, m_session.voippin, m_voiceServer, m_speed, false);
    emitActiveSession();
    return 0;
}

long CorvaViewClient::startConferenceVoice(ESpeed speed)
{
    const CActiveSession &s = m_session;
    if (!s.v || !m_host->isPhoneEnabled())
        return KR_E_FAIL;
    log(QStringLiteral("VoIP: Conference/MEETME Call to '%1'").arg(s.voippin));
    m_pointToPoint = false;
    m_speed = qMin(speed, s.s);
    m_voiceDialled = true;
    m_stateEngine->setConnecting(KrStateEngine::Voice);
    m_host->dial(s.clientGuid, s.voippin, m_voiceServer, m_speed, s.moj && !s.host);
    emitActiveSession();
    return 0;
}

long CorvaViewClient::startVoiceOnlyCall()
{
    m_dataConnecting = false;
    m_dataCallStarted = false;
    m_callTimer.stop();
    if (!m_useAudio || !m_host->isPhoneEnabled()) {
        emit SEventConnectionFailed(Tq4CallSetUpFailed, QString());
        return KR_E_FAIL;
    }
    CActiveSession &s = m_session;
    m_voiceInCall = true;
    m_sessionFlagL = m_sessionFlagPr = m_sessionFlagPu = true;
    m_speed = m_host->networkSpeed();
    m_pointToPoint = true;
    m_useAudio = true;
    m_canPresentCache = true;
    m_voiceServer.clear();
    m_oneTimePassword.clear();
    m_localCallGuid.clear();
    m_clientGuid.clear();
    m_sessionGuid.clear();
    m_presenterCallGuid.clear();
    m_controlCallGuid.clear();
    m_accessCode = s.pin;
    m_accountType = AccountUnknown;
    m_isHost = true;
    m_isLocalModerator = m_controlGrantedToMe = m_isLocalPresenter = m_controlGrantedToSomeone = false;
    m_presentationGranted = false;
    const QString requested = s.accessCode;
    s.voippin = m_accessCode;
    s.title.clear();
    s.cid = m_pointToPoint;
    s.rec = m_recordedSession;
    s.voipip.clear();
    s.ipdns.clear();
    s.ip.clear();
    s.ip2.clear();
    s.port = 0;
    s.cvn.clear();
    s.cvn2.clear();
    s.guid = m_sessionGuid;
    s.clientGuid = m_clientGuid;
    s.host = true;
    s.v = true;
    s.userType = 0;

    long hr;
    bool hasDigit = false;
    for (const QChar c : requested)
        hasDigit = hasDigit || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    if (requested.startsWith(QLatin1Char('`'))) {
        s.voippin = requested.mid(1);
        hr = startPointToPointVoice();
    } else if (requested.size() > 7 || !hasDigit) {
        hr = startPointToPointVoice();
    } else {
        if (!m_host->isCallInProgress())
            emit SEventConnectionFailed(Tq4InvalidAccessCode, QString());
        return KR_E_FAIL;
    }
    if (KR_FAILED(hr))
        emit SEventConnectionFailed(Tq4CallSetUpFailed, QString());
    return hr;
}

void CorvaViewClient::QEventConnected(const QString &call, bool encrypted)
{
    if (!m_dataConnecting) {
        // A connect that the time-out or a failure already gave up: the user was told it failed.
        log(QStringLiteral("Data: Late Connection Closed"));
        if (m_view)
            m_view->HangUp();
        return;
    }
    m_callTimer.stop();
    m_dataConnected = true;
    m_localCallGuid = call;
    m_encrypted = encrypted;
    m_xps->setSendCurrentAccount(true);
    m_stateEngine->setConnected(KrStateEngine::Data, m_dataConnected, m_outgoingFlag, m_encrypted);
    emit SignalConnected(call, encrypted);
    m_dataConnecting = false;
    if (!m_pointToPoint && m_isHost && prefBool(QStringLiteral("pref_autoShare_tq5"), true))
        QTimer::singleShot(2000, this, [this] { SlotExecAutoShare(); });
}

void CorvaViewClient::QEventConnectionFailed(ETq4Result result, const QString &text)
{
    m_callTimer.stop();
    m_dataConnecting = m_dataConnected = m_encrypted = false;
    emit SignalConnectionFailed(result, text);
    m_xps->setSendCurrentAccount(false);
    m_stateEngine->setConnected(KrStateEngine::Data, false, m_outgoingFlag, false);
    resetCallState();
}

void CorvaViewClient::SlotCallTimedOut()
{
    const bool connecting = m_dataConnecting;
    emit SEventConnectionFailed(Tq4NoAnswer, QString());
    // Nothing of this join may still start: a lookup answer is dropped and a connect in progress
    // is hung up.
    m_sessionRequestPending = false;
    m_dataConnecting = false;
    if (connecting && m_view)
        m_view->HangUp();
}

long CorvaViewClient::SlotAddVoiceToDataCall()
{
    if (!m_voiceInCall || m_host->isCallActive(-1) || m_pointToPoint)
        return KR_E_FAIL;
    const QString number =
        ((m_isHost || m_isLocalModerator) ? QStringLiteral("889") : QStringLiteral("888")) + m_accessCode;
    m_host->dial(m_clientGuid, number, m_voiceServer, m_speed, m_session.moj && !m_session.host);
    m_host->setLocalParticipantAttribute(CorvaViewClientHost::AttributeVoice, true);
    return 0;
}

bool CorvaViewClient::canAddVoice() const
{
    return m_dataCallStarted && !m_voiceInCall && !m_session.v && !m_session.voippin.isEmpty();
}

long CorvaViewClient::SetPin(const QString &accessCode, bool voice)
{
    m_accessCode = accessCode;
    m_voiceInCall = voice;
    return 0;
}

long CorvaViewClient::SlotCheckForSessionInformation(const QString &text)
{
    // A link from a peer or a page: only a join link of the service this client uses, and only
    // after the user said yes.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return 1;
    if (!url.path().endsWith(QLatin1String("/join")) || m_dataConnected || m_dataConnecting)
        return 1;
    const QString service = m_xps->webServerUrl().host();
    if (service.isEmpty() || url.host().compare(service, Qt::CaseInsensitive) != 0) {
        log(QStringLiteral("Data: Join Link of Another Server Ignored: %1").arg(url.host()));
        return 1;
    }
    const QString code = QUrlQuery(url).queryItemValue(QStringLiteral("p"), QUrl::FullyDecoded).trimmed();
    if (code.isEmpty())
        return 1;
    if (!Kr::confirmYesNo(tr("Join the meeting with the access code %1?").arg(code), m_parentWidget))
        return 1;
    log(QStringLiteral("Data: Adding Data to Point-To-Point Voice Session: %1").arg(code));
    m_dataCallStarted = true;
    SlotCallNow(code, false);
    return 0;
}

long CorvaViewClient::HandleDialString(const QString &input, QString &number, QString &display, bool digitsOnly)
{
    if (input.size() > 30)
        return KR_E_FAIL;
    number = display = input;
    if (input.startsWith(QChar(0x60))) {
        number = input.mid(1);
        return 0;
    }
    QString copy = input;
    const bool test = copy.startsWith(QLatin1Char('!'));
    if (test)
        copy.remove(0, 1);
    copy = copy.trimmed();

    QString prefix;
    const int colon = copy.indexOf(QLatin1Char(':'));
    if (colon >= 15)
        return KR_E_FAIL;
    if (colon >= 0) {
        prefix = copy.left(colon + 1);
        copy = copy.mid(colon + 1);
        if (copy.contains(QLatin1Char(':')))
            return KR_E_FAIL;
        if (prefix.compare(QLatin1String("corvaview:"), Qt::CaseInsensitive) == 0)
            prefix.clear();
    }
    const int semicolon = copy.indexOf(QLatin1Char(';'));
    if (semicolon >= 0) {
        m_oneTimePassword = copy.mid(semicolon + 1);
        copy = copy.left(semicolon);
    }
    QString digits;
    for (const QChar c : qAsConst(copy)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    const bool withSign = copy.startsWith(QLatin1Char('+'));
    if (!withSign && digits.size() == 10)
        digits.prepend(QLatin1Char('1'));
    if (digits.size() > 15 || digits.size() < 4)
        digits.clear();
    if (digitsOnly || !digits.isEmpty())
        copy = (withSign ? QStringLiteral("+") : QString()) + digits;
    number = copy;
    display = prefix + copy;
    if (test) {
        number.prepend(QLatin1Char('!'));
        display.prepend(QLatin1Char('!'));
    }
    return 0;
}

QString CorvaViewClient::MeetingJoinUrl(bool member, bool support, bool, const QString &accessCode)
{
    const QString code = accessCode.isEmpty() ? m_accessCode : accessCode;
    if (code.isEmpty())
        return QString();
    QUrl server = m_xps->webServerUrl();
    if (server.port() == 80)
        server.setPort(-1);
    QString link = QStringLiteral("%1/join?p=%2")
                       .arg(server.toString(QUrl::StripTrailingSlash), QString::fromLatin1(QUrl::toPercentEncoding(code)));
    if (support)
        link += QLatin1String("&support");
    if (!member)
        link += QLatin1String("&guest");
    log(QStringLiteral("Data: Data Url: '%1'").arg(link));
    return link;
}

long CorvaViewClient::dialLocalTest()
{
    CActiveSession &s = m_session;
    s.ip = s.ipdns = Kr::settingString(QStringLiteral("custom_dataIp"));
    s.port = kTestDataPort;
    m_sessionGuid = kTestSessionGuid;
    m_clientGuid = kTestClientGuid;
    s.rec = true;
    m_useAudio = false;
    s.v = false;
    m_dataCallStarted = true;
    m_pointToPoint = false;
    m_recordedSession = true;
    m_accountType = EAccountType(s.userType);
    m_isHost = m_isLocalModerator = true;
    m_voiceInCall = false;
    m_sessionFlagL = m_sessionFlagPr = m_sessionFlagPu = true;
    SlotXpsModeratorStatus(true, m_clientGuid, true);
    const long hr = startDataCall();
    if (KR_FAILED(hr))
        emit SEventConnectionFailed(Tq4CallSetUpFailed, QString());
    return hr;
}

void CorvaViewClient::emitActiveSession()
{
    emit SignalActiveSession(m_accountType, m_isHost, m_isLocalModerator, m_pointToPoint, m_voiceInCall,
                             m_dataCallStarted, m_sessionFlagL, m_sessionFlagPr, m_sessionFlagPu, m_speed);
}
