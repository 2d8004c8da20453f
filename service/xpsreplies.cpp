// The reply side of the web-service client: one handler for every exchange, which runs the reply
// handler of the request code's row in the command table (xpscommands.cpp).

#include "service/xps.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "app/core/krlog.h"
#include "service/krconnection.h"
#include "service/xpshost.h"
#include "service/xpsreader.h"

namespace {
// Values that must not reach a log: the location key, one-time passwords and passwords.
QString redacted(QString url)
{
    // The first group keeps the separator, name and equals sign, and the value up to the next "&"
    // is replaced: "?otp=123&x=1" becomes "?otp=***&x=1". Names that merely end in "password"
    // match as well, while "pw" has to be the whole name.
    static const QRegularExpression secret(
        QStringLiteral("([?&](?:locationkey|otp|[A-Za-z_]*password|pw)=)[^&]*"),
        QRegularExpression::CaseInsensitiveOption);
    return url.replace(secret, QStringLiteral("\\1***"));
}

// A loose test: a colon can only come from an IPv6 address, as a host name has none, and digits
// with dots count as IPv4 without a check of their ranges.
bool isIpAddress(const QString &host)
{
    return host.contains(QLatin1Char(':')) || QRegularExpression(QStringLiteral("^[0-9.]+$")).match(host).hasMatch();
}

// The same service: the same host, or the same parent domain (its last two labels).
bool sameService(const QString &a, const QString &b)
{
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    if (isIpAddress(a) || isIpAddress(b))
        return false;
    const QStringList la = a.toLower().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const QStringList lb = b.toLower().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return la.size() >= 2 && lb.size() >= 2 && la.mid(la.size() - 2) == lb.mid(lb.size() - 2);
}
} // namespace

// Turns a transport result into one response code and hands it to the command's handler. Notices
// in the body are shown first, then the code is settled: no answer for a status of 0 or less, the
// number leading the error text if it has one, a general error otherwise. An expired account
// leaves early, so neither m_lastErrorCode nor a reply handler is reached for it.
void Xps::SlotConnectionResponse(const KrConnection *connection, const QString &url, const int status,
                                 const QString &body, const int command, QObject *sentRequester, const QVariant &data)
{
    // The notice boxes below run the event loop: the requester may go meanwhile.
    const QPointer<QObject> requester(sentRequester);
    // A connection is answered once, and a second response from it is dropped. The download and
    // upload handlers also look into this set to learn whether a failed start has already been
    // reported.
    if (connection) {
        if (m_answered.contains(connection))
            return;
        m_answered.insert(connection);
        // The pointer serves only as a key and is not dereferenced. It has to leave the set with
        // the object, or a new connection at the same address would be taken for one already
        // answered.
        connect(connection, &QObject::destroyed, this, [this, connection] { m_answered.remove(connection); });
    }
    XpsHost *h = host();
    const XpsReader reader(body);
    const QString once = reader.text(QStringLiteral("iNbOuNdMsgOnce"));
    if (!once.isEmpty())
        h->errorDialogOnce(QStringLiteral("E2010505: ") + once);
    const QString always = reader.text(QStringLiteral("iNbOuNdMsgAlways"));
    if (!always.isEmpty())
        h->errorDialog(QStringLiteral("E2010505: ") + always);

    int code = RspOk;
    // Kept apart from the parameter because a "not logged in" reply redirects it below.
    XpsCommand cmd = XpsCommand(command);
    QString errorText;
    if (status <= 0) {
        code = RspNoAnswer;
        // The two-argument arg() fills both places in one pass. Chained calls would search the
        // inserted URL as well, and an escape such as "%2F" in it would be taken for the second
        // place.
        QString line = QStringLiteral("Xps: Timeout(%2) Sending '%1'").arg(redacted(url), QString::number(status));
        const QString via = connection ? connection->description() : QString();
        if (!via.isEmpty())
            line += QStringLiteral("\n\tvia: ") + via;
        KrLog::log(line, 0);
        if (cmd == XpsCommand::StartRecording || cmd == XpsCommand::StopRecording)
            emit SignalXPSRecorderCommandTimeOut();
    } else {
        if (reader.text(QStringLiteral("errorType")) == QLatin1String("AuthenticationExpiredAccount")) {
            promptEnroll(false);
            return;
        }
        errorText = reader.text(QStringLiteral("error"));
        if (!errorText.isEmpty()) {
            // "412 Session ended" gives the code 412 and the text "Session ended". "Not found"
            // also has its first space at index 3, but "Not" is no number, so the text stays whole
            // and the code becomes RspError further down.
            if (errorText.indexOf(QLatin1Char(' ')) == 3) {
                bool ok = false;
                const int n = errorText.leftRef(3).toInt(&ok, 10);
                if (ok && n != 0) {
                    code = n;
                    errorText = errorText.mid(4).trimmed();
                }
            }
            // Compared after the number has been removed, so the phrase is recognised with or
            // without one, and RspNotLoggedIn replaces that number.
            if (errorText == QLatin1String("not logged in")) {
                code = RspNotLoggedIn;
                // Whatever was asked, the reply now goes to the sign-in handler. The data still
                // belongs to the original command, which is how handleValidation notices that no
                // credentials were being tested.
                cmd = XpsCommand::ValidateLogin;
                KrLog::log(QStringLiteral("Xps: Error '%1'").arg(int(RspNotLoggedIn)), 0);
            } else if (code == RspOk) {
                code = RspError;
                KrLog::log(QStringLiteral("Xps: Error '%1'").arg(errorText), 0);
            }
        } else if (status >= 400) {
            // An HTTP error page (a failing server answers with HTML) is not a result of the command.
            code = RspError;
            KrLog::log(QStringLiteral("Xps: Error 'HTTP %1'").arg(status), 0);
        }
    }
    // Stored before any handler runs, so slots called from the dispatch see the code of this
    // reply.
    m_lastErrorCode = code;
    // Unlike the expired account above, an inactive one is still dispatched, so the requester gets
    // its answer too.
    if (code == RspAccountInactive)
        promptEnroll(true);
    dispatch(connection, status, code, code == RspOk, errorText, body, cmd, requester, data);
}

// Looks up the command's row and runs its reply function. A command without a row, or a row
// without a reply function, ends here with no signal. The initialiser must keep the member order
// of Reply.
void Xps::dispatch(const KrConnection *connection, int status, int code, bool ok, const QString &errorText,
                   const QString &body, XpsCommand command, const QPointer<QObject> &requester, const QVariant &data)
{
    const Command *row = findCommand(command);
    if (row && row->reply)
        row->reply(*this, Reply{connection, status, code, ok, errorText, body, command, requester, data});
}

// Ends a sign-in in one of three ways: no answer, refused or accepted. Each of them answers the
// requester and also emits SignalXpsAccountInfo, and acceptance announces the voice queues as
// well. An accepted reply that names another sign-in server may instead start a second request,
// which then gives the answer.
void Xps::handleValidation(const KrConnection *connection, int status, int code, const QString &errorText,
                           const QString &body, const QPointer<QObject> &requester, const QVariant &data)
{
    // For a reply redirected from another command the data holds a different type, and this yields
    // a default-constructed record.
    const CCredentials credentials = data.value<CCredentials>();
    host()->runInitialDialIfScheduled();
    if (code == RspNoAnswer) {
        // The signals carry a blank record with only the server filled in. The held account is not
        // touched, so a timeout does not sign the user out.
        CAccountInfo fresh;
        fresh.server = connection ? connection->serverUrl() : QString();
        deliver(requester, &Xps::SignalXpsValidateAccount, status, RspNoAnswer, fresh, credentials.context);
        emit SignalXpsAccountInfo(fresh);
        return;
    }
    if (code != RspOk) {
        KrLog::log(QStringLiteral("Xps: Validate Login failed '%1'").arg(errorText), 3);
        // Only the service's own verdict on these credentials forgets the stored account; an
        // HTTP failure or a "not logged in" on some other command says nothing about them.
        const bool definite = data.userType() == qMetaTypeId<CCredentials>() && status > 0 && status < 400;
        // Credentials refused with status 200 clear the account, while the same request answered
        // with status 500 leaves it alone.
        if (definite)
            resetAccount();
        deliver(requester, &Xps::SignalXpsValidateAccount, status, code, m_account, credentials.context);
        emit SignalXpsAccountInfo(m_account);
        return;
    }

    const XpsReader reader(body);
    const QString authText = reader.text(QStringLiteral("authurl"));
    if (!authText.isEmpty()) {
        QString withScheme = authText;
        // Without a scheme, QUrl could take the host in "login.example.com:8080" for the scheme.
        // The prefix only helps the parsing, as the scheme is overwritten below.
        if (!withScheme.contains(QLatin1String("://")))
            withScheme.prepend(QStringLiteral("http://"));
        QUrl auth(withScheme);
        auth.setScheme(m_webServerUrl.scheme());
        auth.setPort(m_webServerUrl.port());
        if (auth.isValid() && auth != m_webServerUrl) {
            const bool https = auth.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
            // The credentials are sent again to the new server, so it must use https and belong to
            // the same service. The counter allows one hop, which keeps two servers that name each
            // other from looping.
            if (https && m_authRedirects == 0 && sameService(auth.host(), m_webServerUrl.host())) {
                ++m_authRedirects;
                host()->setCustomWebServerUrl(auth.toString());
                setWebServerUrl(auth);
                m_followingAuthUrl = true;
                const long hr = validateLogin(credentials.user, credentials.password, requester, credentials.context);
                m_followingAuthUrl = false;
                // Once the second request is under way it will answer the requester, so nothing is
                // delivered here. If it could not be started, the reply at hand is used.
                if (KR_SUCCEEDED(hr))
                    return;
            }
            KrLog::log(QStringLiteral("Xps: Not following the sign-in server '%1'").arg(auth.host()), 0);
        }
    }

    // clear() has to come first, as readAccount leaves fields it does not read alone; for the same
    // reason the two values set next survive it.
    m_account.clear();
    m_account.validated = true;
    m_account.server = authText.isEmpty() ? m_webServerUrl.toString() : authText;
    readAccount(body, m_account);
    m_account.skinName = host()->brandName(m_account.skin);
    if (m_account.skin.isEmpty() && m_account.skinName.compare(QLatin1String("TQ5"), Qt::CaseInsensitive) == 0)
        m_account.skin = QStringLiteral("tq");
    // Picks the first listed server with the account's location id. The list comes from
    // handleNearestServers, and with no match the data server stays as it was.
    for (const CServer &server : qAsConst(m_serverList)) {
        if (server.id == m_account.locationId) {
            setDataServer(server);
            break;
        }
    }
    // Applied before saving and signalling, so that the stored and the delivered account both
    // reflect these rules.
    m_account.applyAliasAndVoiceRules();
    if (!m_account.skin.isEmpty())
        Kr::setSetting(QStringLiteral("file__skin"), m_account.skin);
    saveAccountSettings();
    // The queues have not been read yet, so this signal goes out before readVoiceQueues adds to
    // queueCount. The two signals at the end carry the final count.
    deliver(requester, &Xps::SignalXpsValidateAccount, status, RspOk, m_account, credentials.context);
    CVoipQueueList queues;
    readVoiceQueues(body, queues);
    emit SignalXpsVoiceQueues(m_account, queues);
    emit SignalXpsAccountInfo(m_account);
}

// Takes over the server addresses, version limits, support options and server list from the reply,
// then reports the outcome with the text that came with the request. A failed request changes none
// of these.
void Xps::handleNearestServers(const KrConnection *connection, bool ok, int code, const QString &body,
                               const QVariant &data)
{
    const QString text = data.toString();
    QString message;
    m_testPassed = false;
    if (ok) {
        const XpsReader r(body);
        m_account.voipdns = r.text(QStringLiteral("voipdns"));
        m_account.voipip = r.text(QStringLiteral("voipip"));
        // The data server keeps its present host, address and port where the reply omits them. The
        // voice server, version limits and URLs have no such fallback and become empty.
        m_dataServerHost = r.text(QStringLiteral("ipdns"), m_dataServerHost);
        m_dataServerAddress = r.text(QStringLiteral("ip"), m_dataServerAddress);
        m_dataServerPort = r.u16(QStringLiteral("port"), m_dataServerPort);
        m_minVersion = r.text(QStringLiteral("minversion"));
        m_recVersion = r.text(QStringLiteral("recversion"));
        m_publicIp = r.text(QStringLiteral("natip"));
        m_sessionUrl = r.text(QStringLiteral("sesurl"));
        m_hvUrl = r.text(QStringLiteral("hvurl"));
        readFileServer(body);
        host()->setTestServer(m_dataServerHost, m_dataServerAddress, m_dataServerPort);
        if (!m_account.voipdns.isEmpty())
            Kr::setSetting(QStringLiteral("pref_voipServerAddress_Tq5"), m_account.voipdns);

        m_supportOptions.clear();
        // Needs raw(), because text() would strip the inner tags that the walk looks for.
        XpsReader(r.raw(QStringLiteral("supportOptions")))
            .forEach(QStringLiteral("supportOption"), [this](const QString &item) {
                const XpsReader o(item);
                m_supportOptions.insert(o.integer(QStringLiteral("id"), 0), o.text(QStringLiteral("reason")));
            });
        m_serverList.clear();
        XpsReader(r.raw(QStringLiteral("servers"))).forEach(QStringLiteral("server"), [this](const QString &item) {
            const XpsReader s(item);
            CServer server;
            server.id = s.integer(QStringLiteral("OS_ID"), 0);
            server.name = s.text(QStringLiteral("OS_NAME"));
            server.description = s.text(QStringLiteral("OS_NAMESHOW"));
            m_serverList.append(server);
        });
        const QString ips = r.raw(QStringLiteral("ips"));
        // The known addresses are replaced only when the reply brings some, while the two lists
        // above are emptied by every successful reply.
        if (!ips.isEmpty()) {
            m_serverAddresses.clear();
            XpsReader(ips).forEach(QStringLiteral("ip"), [this](const QString &ip) { m_serverAddresses.append(ip); });
        }
        host()->setServerVersions(m_minVersion, m_recVersion);
    } else if (code == RspNoDataServer) {
        message = tr("No Data Servers Available");
    } else {
        message = QStringLiteral("%1\n'%2'").arg(tr("Could Not Connect to the Web Server"),
                                                  connection ? connection->serverUrl() : QString());
    }
    // After a failure the list is still the one from the last successful reply, so receivers
    // should look at the first argument before using it.
    emit SignalXpsGetClosestServers(ok, m_serverList, text, message);
}

// Translates server codes into a second numbering, with 900 for codes it does not know. The
// mapping is not a fixed offset: 413 gives 709, 414 gives 802 and 415 gives 711. handleSessionGuid
// uses the 900 to recognise unknown codes.
int Xps::mapServerCode(int code)
{
    switch (code) {
    case 0: return 0;
    case 100: return 701;
    case 101: return 702;
    case 102: return 703;
    case 103: return 704;
    case 403: return 705;
    case 410: return 706;
    case 411: return 707;
    case 412: return 708;
    case 413: return 709;
    case 414: return 802;
    case 415: return 711;
    case 416: return 712;
    case 417: return 713;
    case -1: return 700;
    default: return 900;
    }
}

// Rebuilds the held session from the answer to an access code and signals it, on failure too. The
// error text is taken by value because a fallback message may replace it.
void Xps::handleSessionGuid(int status, int code, QString errorText, const QString &body,
                            const QPointer<QObject> &requester, const QVariant &data)
{
    const QString asked = data.toString();
    host()->runInitialDialIfScheduled();
    m_activeSession.clear();
    // Set after clear(), which would otherwise wipe it. readActiveSession does not touch this
    // field, so the requested code stays with the record.
    m_activeSession.accessCode = asked;
    if (code == RspOk) {
        readActiveSession(body, m_activeSession);
        const XpsReader r(body);
        host()->setFeedbackUrls(r.text(QStringLiteral("urlFeedback")), r.text(QStringLiteral("urlSurvey")));
        // Comes from the local preference and not from the reply.
        m_activeSession.encrypted = host()->encryption();
    } else if (status == -1 || code == RspVoiceCall || code == RspNoAnswer) {
        // With no session record to read, the pin is taken from the request, less one leading "!":
        // "!1234" gives "1234".
        m_activeSession.pin = asked.startsWith(QLatin1Char('!')) ? asked.mid(1) : asked;
    }
    // Known codes keep an empty text; only one without a mapping gets this message, which quotes
    // the server's own number and not 900.
    if (mapServerCode(code) == 900 && errorText.isEmpty())
        errorText = tr("Unknown Server Response (%1).  Please try again.").arg(code);
    // The notice runs the event loop, where the answer for another access code may refill the held
    // session: this answer signals its own record.
    const CActiveSession session = m_activeSession;
    if (!session.msg.isEmpty()) {
        // Has to precede the notice, since other replies can arrive and raise errors while it is
        // open. The timer starts after the notice returns, so suppression lasts a further 750 ms
        // from then.
        host()->setSuppressErrorMessages(true);
        host()->importantNotice(session.msg);
        QTimer::singleShot(750, this, &Xps::SlotDisableSuppressingErrorMessaged);
    }
    deliver(requester, &Xps::SignalXpsSessionGuid, Xps::EXpsRsp(code), errorText, session);
}

// Elements missing from the reply leave the current file server in place. The download and upload
// handlers call this before connecting, since their replies may name a different server.
void Xps::readFileServer(const QString &body)
{
    const XpsReader r(body);
    m_fileServerHost = r.text(QStringLiteral("fsDns"), m_fileServerHost);
    m_fileServerAddress = r.text(QStringLiteral("fsIp"), m_fileServerAddress);
    m_fileServerPort = r.u16(QStringLiteral("fsPort"), m_fileServerPort);
    host()->setFileServer(m_fileServerHost, m_fileServerAddress, m_fileServerPort);
}

// Second step of a download: the reply to the key request supplies what is needed to fetch the
// file. A failure up to the start of the transfer is reported from here, and after that the
// transfer's own response is the answer.
void Xps::handleDownloadKey(bool ok, const QString &body, const QPointer<QObject> &requester, const QVariant &data)
{
    const CProgressInfo info = data.value<CProgressInfo>();
    if (!ok) {
        deliver(requester, &Xps::SignalXpsDownloadFile, false, info);
        return;
    }
    readFileServer(body);
    const XpsReader r(body);
    const QString did = r.text(QStringLiteral("did"));
    const QString h = r.text(QStringLiteral("h"));
    const QString key = r.text(QStringLiteral("key"));
    KrConnection *connection = nullptr;
    // An empty key stops the test before a connection is opened, which is why only the other case
    // logs an unreachable server.
    if (key.isEmpty() || KR_FAILED(connectFileServer(connection))) {
        if (!key.isEmpty())
            log(QStringLiteral("Xps: The file server cannot be reached"));
        deliver(requester, &Xps::SignalXpsDownloadFile, false, info);
        return;
    }
    // The path has the form "/file/h?key&id=did". Each value is encoded on its own, so the
    // separators between them stay intact.
    const QString path = QStringLiteral("/file/") + percentEncode(h) + QLatin1Char('?') + percentEncode(key)
        + QStringLiteral("&id=") + percentEncode(did);
    if (KR_FAILED(
            connection->downloadFile(path, int(XpsCommand::Download), info.localFile, info.progress, requester, QVariant(info.localFile)))) {
        // A file that cannot be opened ends the exchange at once, and its response was the answer.
        if (m_answered.contains(connection))
            return;
        // Reached only when the transport refused to start without giving a response, so the
        // connection is released here and the requester gets exactly one answer.
        connection->release();
        deliver(requester, &Xps::SignalXpsDownloadFile, false, info);
    }
}

// Second step of an upload: the ticket reply supplies the handle under which the file is sent. The
// record is a modifiable copy, as the handle is added to it before it travels on.
void Xps::handleUploadTicket(bool ok, const QString &body, const QPointer<QObject> &requester, const QVariant &data)
{
    CProgressInfo info = data.value<CProgressInfo>();
    // Captures by reference, so a failure after the handle was read reports the record with that
    // handle. A file marked deleteAfter is removed before the requester hears of the failure.
    const auto fail = [&] {
        if (info.deleteAfter)
            QFile::remove(info.localFile);
        deliver(requester, &Xps::SignalXpsUploadFile, false, info);
    };
    if (!ok)
        return fail();
    readFileServer(body);
    info.handle = XpsReader(body).text(QStringLiteral("handle"));
    // The handle becomes the request path: nothing that could end the request line or add a header.
    static const QRegularExpression unsafe(QStringLiteral("[\\x00-\\x20\\x7f]"));
    KrConnection *connection = nullptr;
    // The checks run from left to right, so an empty or rejected handle never opens a connection.
    if (info.handle.isEmpty() || info.handle.contains(unsafe) || KR_FAILED(connectFileServer(connection)))
        return fail();
    // Unlike the download, no requester is passed. The whole record goes along as data, so the
    // response still has the handle, the local file and the deleteAfter mark.
    if (KR_FAILED(connection->uploadFile(int(XpsCommand::Upload), info.handle, info.localFile, info.progress, nullptr,
                                         QVariant::fromValue(info)))) {
        // As for downloads: a file that cannot be opened was already answered by the transport.
        if (m_answered.contains(connection))
            return;
        connection->release();
        fail();
    }
}
