/*
 * Holds the state of the service client and decides which connection a request may use. The
 * constructor reads servers and account from the settings and hooks the object into Kr,
 * KrConnection and LogWindow; the destructor takes back the hooks that captured it.
 * createConnection() supplies the connection to the web server and refuses rather than downgrade
 * https. The echo test runs from startConnectivityTest() through the ready-write and ready-read
 * callbacks to connectionFinished(), sharing m_testConnection, m_testEcho and m_testPassed.
 * Results for a requester leave through deliver(), for which connectRequester() finds the slot by
 * name.
 */
#include "service/xps.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>

#include "app/core/kr.h"
#include "platform/krhresult.h"
#include "app/core/krlog.h"
#include "app/core/logwindow.h"
#include "app/core/skin.h"
#include "service/iprogressupdate.h"
#include "service/krconnection.h"
#include "service/xpshost.h"

namespace {
Xps *s_instance = nullptr;
// Not owned. Null makes host() answer with its built-in default.
XpsHost *s_host = nullptr;

// Default hosts of the service; every one of them can be overridden by a setting.
const char kFileHost[] = "files.dunmere.com";
const char kDataHost[] = "ds.dunmere.com";
const char kSiteHost2[] = "dunmere.com";

// The connectivity test writes these four bytes and expects them back.
const char kEchoToken[] = "KRT5";

// The transport stamps transfer times into a progress record carried as the exchange's data.
bool stampProgress(QVariant &data, bool start, qint64 seconds)
{
    // Data of another type is left untouched and false is returned.
    if (data.userType() != qMetaTypeId<CProgressInfo>())
        return false;
    CProgressInfo info = data.value<CProgressInfo>();
    (start ? info.startTime : info.endTime) = seconds;
    // value() returned a copy, so the stamped record has to be put back into the variant.
    data = QVariant::fromValue(info);
    return true;
}

} // namespace

Xps *Xps::instance()
{
    if (!s_instance)
        s_instance = new Xps;
    return s_instance;
}

XpsHost *Xps::host()
{
    static XpsHost defaultHost;
    return s_host ? s_host : &defaultHost;
}

void Xps::setHost(XpsHost *host)
{
    s_host = host;
}

QUrl Xps::configuredWebServerUrl()
{
    QString text = Kr::settingString(QStringLiteral("custom_webserver_url"));
    if (text.isEmpty())
        text = Kr::settingString(QStringLiteral("pref_acctServer"));
    if (text.isEmpty())
        text = Kr::settingString(QStringLiteral("file__xps"), Skin::serviceWebHost());
    if (!text.contains(QLatin1String("://")))
        text.prepend(QStringLiteral("https://"));
    return Kr::normalizeUrl(text);
}

Xps::Xps()
{
    m_webServerUrl = configuredWebServerUrl();
    // Both functions capture this object and read its state at each call, so a later change of web
    // server or account is seen. The destructor must clear them.
    Kr::setServiceUrlProviders(
        [this] {
            QString base;
            getWebServerBaseUrl(base);
            return base;
        },
        [this] { return m_account.username; });
    // These server settings are read once; changing a setting later does not move an existing
    // object to another server.
    m_fileServerHost = Kr::settingString(QStringLiteral("custom_fileserver_dns"), QLatin1String(kFileHost));
    m_fileServerAddress = Kr::settingString(QStringLiteral("custom_fileserver_ip"));
    m_fileServerPort = quint16(Kr::settingInt(QStringLiteral("custom_fileserver_port"), 80));
    m_dataServerHost = Kr::settingString(QStringLiteral("custom_testserver_dns"), QLatin1String(kDataHost));
    m_dataServerAddress = Kr::settingString(QStringLiteral("custom_testserver_ip"));
    m_dataServerPort = quint16(Kr::settingInt(QStringLiteral("custom_testserver_port"), 443));

    // Queued connections look argument types up by name at run time, so the record types carried
    // by signals are registered before any request can be answered.
    qRegisterMetaType<CAccountInfo>("CAccountInfo");
    qRegisterMetaType<CActiveSession>("CActiveSession");
    qRegisterMetaType<CArchive>("CArchive");
    qRegisterMetaType<CArchiveList>("CArchiveList");
    qRegisterMetaType<CClientLoginInfo>("CClientLoginInfo");
    qRegisterMetaType<CCredentials>("CCredentials");
    qRegisterMetaType<CFour11>("CFour11");
    qRegisterMetaType<CFileInfo>("CFileInfo");
    qRegisterMetaType<CPlannedSession>("CPlannedSession");
    qRegisterMetaType<CPlannedSessionVector>("CPlannedSessionVector");
    qRegisterMetaType<CProgressInfo>("CProgressInfo");
    qRegisterMetaType<CRecordedSession>("CRecordedSession");
    qRegisterMetaType<CRecordedSessionVector>("CRecordedSessionVector");
    qRegisterMetaType<CServer>("CServer");
    qRegisterMetaType<CServerList>("CServerList");
    qRegisterMetaType<CServerMap>("CServerMap");
    qRegisterMetaType<CVoiceParticipant>("CVoiceParticipant");
    qRegisterMetaType<CVoiceParticipantList>("CVoiceParticipantList");
    qRegisterMetaType<CVoipQueue>("CVoipQueue");
    qRegisterMetaType<CVoipQueueList>("CVoipQueueList");
    qRegisterMetaType<EAccountType>("EAccountType");
    // Registered under both spellings, because a queued signal is matched by the type name as its
    // declaration writes it, with or without the class name.
    qRegisterMetaType<Xps::EXpsRsp>("EXpsRsp");
    qRegisterMetaType<Xps::EXpsRsp>("Xps::EXpsRsp");

    m_account.loadFromSettings();
    m_lastUserInfo.clear();
    m_serverAddresses = QStringList{Skin::serviceWebHost(), QLatin1String(kSiteHost2)};
    m_supportOptions.insert(0, QStringLiteral("Please respond to me by email."));
    KrConnection::setProgressStampHook(&stampProgress);
    // The dynamic_cast gives null when the upload's progress object does not implement
    // IProgressUpdate; the upload is then started without one.
    LogWindow::setUploader([this](const LogUpload &upload) {
        uploadFileForSupport(upload.fileName, upload.folderName, upload.description, upload.text,
                             dynamic_cast<IProgressUpdate *>(upload.progress));
    });
}

Xps::~Xps()
{
    // Connections go first, while the object they were created with still exists. The hooks that
    // captured this object are cleared afterwards.
    KrConnection::closeAll();
    KrConnection::deleteRetired();
    // Only the shared object resets the pointer; instance() then builds a new one on its next
    // call.
    if (s_instance == this)
        s_instance = nullptr;
    Kr::setServiceUrlProviders(nullptr, nullptr);
    LogWindow::setUploader(nullptr);
}

void Xps::log(const QString &text)
{
    KrLog::log(text, 0);
}

long Xps::setWebServerUrl(const QUrl &url)
{
    if (url == m_webServerUrl)
        return KR_S_FALSE;
    m_webServerUrl = url;
    // A changed address starts the sequence again at 0 and lets the plain-http warning appear once
    // more. Setting the same address keeps both.
    m_sequence = 0;
    m_warnedUnencrypted = false;
    return KR_S_OK;
}

// A plain-http web server is used because someone configured it so; the first request that
// carries the account's credentials there tells the user (and the log) that the password and
// location key cross the network readable by anyone on the path.
void Xps::warnIfUnencrypted()
{
    if (m_warnedUnencrypted || m_webServerUrl.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0)
        return;
    // Set before the user is told, so that a request made while the message is showing does not
    // raise a second one.
    m_warnedUnencrypted = true;
    QString base;
    getWebServerBaseUrl(base);
    const QString text = tr("The web server %1 is reached over plain http: your password and location key travel "
                            "unencrypted. Use an https address for the web server.")
                             .arg(base);
    KrLog::log(QStringLiteral("Xps: Warning: ") + text, 0);
    host()->warnUnencrypted(text);
}

long Xps::getWebServerBaseUrl(QString &out) const
{
    const QString scheme = m_webServerUrl.scheme();
    // QUrl gives -1 when the address names no port, and then none is written. With https, port 443
    // is dropped and 8443 is added as ":8443". Query and user information are left out of the
    // result.
    const int port = m_webServerUrl.port();
    out = QStringLiteral("%1://%2").arg(scheme, m_webServerUrl.host());
    const bool defaultPort = (scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 && port == 80)
        || (scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && port == 443);
    if (!defaultPort && port >= 0)
        out += QStringLiteral(":%1").arg(port);
    out += m_webServerUrl.path();
    return KR_S_OK;
}

long Xps::setLocationKey(const QString &key)
{
    m_locationKey = key;
    return KR_S_OK;
}

long Xps::setLoginKey(int key)
{
    m_loginKey = key;
    return KR_S_OK;
}

long Xps::setDataServer(const CServer &server)
{
    // Only id, name and description decide whether the server counts as changed. A server equal in
    // these three is not stored.
    if (server.id == m_dataServer.id && server.name == m_dataServer.name
        && server.description == m_dataServer.description)
        return KR_S_FALSE;
    const QString name = server.name.trimmed();
    KrLog::log(QStringLiteral("Xps: Using data server: ") + (name.isEmpty() ? QStringLiteral("default") : name), 1);
    m_dataServer = server;
    LogWindow::refreshInfoLater();
    return KR_S_OK;
}

long Xps::setSendCurrentAccount(bool on)
{
    if (on == m_sendCurrentAccount)
        return KR_S_FALSE;
    m_sendCurrentAccount = on;
    return KR_S_OK;
}

long Xps::setLastMeetingName(const QString &name)
{
    m_lastMeetingName = name;
    return KR_S_OK;
}

quint16 Xps::testEchoPort() const
{
    const int port = Kr::settingInt(QStringLiteral("custom_testserver_echoport"), 443);
    // Values outside 1 to 65535 fall back to the default: both 0 and 70000 give 443.
    return port > 0 && port < 65536 ? quint16(port) : quint16(443);
}

// --- Account ---

bool Xps::isAccountSet() const
{
    return !m_account.username.isEmpty();
}

void Xps::reloadAccount()
{
    m_account.loadFromSettings();
    // Forgets the user information remembered for the previous account.
    m_lastUserInfo.clear();
}

long Xps::resetAccount()
{
    m_account.clear();
    return saveAccountSettings();
}

long Xps::saveAccountSettings()
{
    // The details of an account that was not validated stay out of the settings, so a failed
    // sign-in does not overwrite the stored ones.
    if (m_account.validated) {
        Kr::setSetting(QStringLiteral("file__host"), m_account.isHost);
        Kr::setScrambledSetting(QStringLiteral("pref_voipUser"), m_account.voipUser);
        Kr::setScrambledSetting(QStringLiteral("pref_voipPassword"), m_account.voipPassword);
        Kr::setScrambledSetting(QStringLiteral("pref_voipCallerid"), m_account.voipCallerid);
        Kr::setScrambledSetting(QStringLiteral("pref_voipFixedAlias"), m_account.fixedAlias);
        Kr::setSetting(QStringLiteral("pref_couldWb"), m_account.wb);
    }
    // Written whether or not the account is validated, but an empty value does not erase the
    // stored address.
    if (!m_account.voipdns.isEmpty())
        Kr::setSetting(QStringLiteral("pref_voipServerAddress_Tq5"), m_account.voipdns);
    return KR_S_OK;
}

long Xps::applyBlankLogin(QObject *requester, const QString &context)
{
    m_account.clear();
    saveAccountSettings();
    // Status 0 and code 0 tell the requester that the blank login succeeded. The second signal
    // informs whoever follows the account without having asked.
    deliver(requester, &Xps::SignalXpsValidateAccount, 0, 0, m_account, context);
    emit SignalXpsAccountInfo(m_account);
    return KR_S_OK;
}

QString Xps::getDisplayName(const QString &name)
{
    // A fixed alias wins: 'name' is then ignored and the held alias returned. Otherwise " Ann " is
    // stored as "Ann" and a blank name as "Guest".
    if (m_account.fixedAlias.trimmed().isEmpty()) {
        const QString trimmed = name.trimmed();
        m_account.alias = trimmed.isEmpty() ? QStringLiteral("Guest") : trimmed;
    }
    return m_account.alias;
}

QString Xps::setAccountEmail(const QString &text)
{
    // The first non-blank address is kept; later texts are ignored until the account's address is
    // blank again.
    if (m_account.email.trimmed().isEmpty())
        m_account.email = text.trimmed();
    return m_account.email;
}

long Xps::clearEnrollPromptShown()
{
    if (!m_enrollPromptShown)
        return KR_S_FALSE;
    m_enrollPromptShown = false;
    return KR_S_OK;
}

// --- Connections ---

long Xps::createConnection(KrConnection *&out)
{
    out = nullptr;
    const QString host = m_webServerUrl.host();
    const QString scheme = m_webServerUrl.scheme();
    const bool https = scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    const bool raw = scheme.compare(QLatin1String("tcp"), Qt::CaseInsensitive) == 0;
    // TLS is used only when the address asks for it and both SSL flags are set; with either flag
    // false the https branch below refuses the connection.
    const bool secure = https && m_sslAvailable && m_sslEnabled;
    if (https && !secure) {
        // The account headers would travel in the clear: an https server is never asked over plain http.
        log(QStringLiteral("Xps: HTTPS is not available; nothing sent to %1").arg(host));
        return KR_E_FAIL;
    }
    if (raw) {
        // A raw connection carries no HTTP and nobody would write the request or hear an answer:
        // the request would be lost without a result.
        log(QStringLiteral("Xps: A tcp web-server address cannot carry requests; nothing sent to %1").arg(host));
        return KR_E_FAIL;
    }
    // A port in the address wins; without one it is 443 for https and 80 otherwise.
    const int port = m_webServerUrl.port(https ? 443 : 80);
    out = KrConnection::create(this, host, port, secure, false, nullptr, QVariant(0));
    return out ? KR_S_OK : KR_E_FAIL;
}

long Xps::connectFileServer(KrConnection *&out)
{
    // The host name is preferred, and the address setting serves only when the name is empty. With
    // both empty nothing is created.
    const QString host = m_fileServerHost.isEmpty() ? m_fileServerAddress : m_fileServerHost;
    out = host.isEmpty() ? nullptr
                         : KrConnection::create(this, host, m_fileServerPort, false, false, nullptr, QVariant(0));
    return out ? KR_S_OK : KR_E_FAIL;
}

long Xps::createTestConnection(const QString &name, KrConnection *&out)
{
    const QString host = m_dataServerHost.isEmpty() ? m_dataServerAddress : m_dataServerHost;
    // Passing this object makes the connection call the three callbacks below, and the test's name
    // travels along as data until connectionFinished() reports it.
    out = host.isEmpty() ? nullptr
                         : KrConnection::create(this, host, testEchoPort(), false, true, this, QVariant(name));
    return out ? KR_S_OK : KR_E_FAIL;
}

// --- Connectivity echo test ---

long Xps::startConnectivityTest(const QString &name, QObject *receiver)
{
    // A test still running is given up without a result for its receiver. Clearing the pointer
    // makes connectionFinished() ignore late calls from that connection.
    if (m_testConnection) {
        m_testConnection->release();
        m_testConnection = nullptr;
    }
    m_testReceiver = receiver;
    // Passed only once the echo came back: a path that delivers nothing has not been shown to work.
    m_testPassed = false;
    m_testEcho.clear();
    KrConnection *connection = nullptr;
    const long hr = createTestConnection(name, connection);
    // No signal follows a failed start, so the caller has to act on the returned code.
    if (KR_FAILED(hr))
        return hr;
    // Stored before sending starts, because connectionFinished() turns away a connection that is
    // not the one held here.
    m_testConnection = connection;
    connection->sendWhenConnected();
    return KR_S_OK;
}

void Xps::connectionReadyWrite(KrConnection *connection, QVariant *)
{
    if (connection)
        connection->writeText(QLatin1String(kEchoToken));
}

void Xps::connectionReadyRead(KrConnection *connection, QVariant *data)
{
    if (!connection)
        return;
    // TCP may hand the echo over in pieces: they are collected until the token is complete;
    // the peer closing or the time-out ends the test with what came (connectionFinished).
    const int want = int(sizeof(kEchoToken) - 1);
    char buffer[sizeof(kEchoToken)] = {};
    qint64 got = 0;
    // Each read asks only for what is missing: after a first piece of one byte, at most 3 of the 4
    // are requested. The loop ends when nothing more is waiting.
    while (m_testEcho.size() < want && KR_SUCCEEDED(connection->read(buffer, 0, want - m_testEcho.size(), &got))
           && got > 0)
        m_testEcho.append(buffer, int(got));
    if (m_testEcho.size() < want)
        return;
    // Four wrong bytes also end the test, as failed.
    m_testPassed = m_testEcho == QByteArray(kEchoToken, want);
    connectionFinished(connection, data);
}

void Xps::connectionFinished(KrConnection *connection, QVariant *data)
{
    // A call for another connection, or for one already finished, is dropped. A null connection is
    // let through and ends the current test.
    if (connection && connection != m_testConnection)
        return;
    if (m_testReceiver) {
        const QString server = connection ? connection->serverUrl() : QString();
        const QString message = m_testPassed ? QString()
                                             : tr("Failed Initial Connectivity Test to Server %1.").arg(server);
        // The receiver may set this through the signal's reference to stay registered after the
        // result.
        bool keep = false;
        deliver(m_testReceiver, &Xps::SignalXpsTestNetwork, m_testPassed, message,
                data ? data->toString() : QString(), keep);
        if (!keep)
            m_testReceiver = nullptr;
    }
    if (m_testConnection) {
        KrConnection *c = m_testConnection;
        // Cleared before release(), so a further connectionFinished() for this connection returns
        // at the check above.
        m_testConnection = nullptr;
        c->release();
    }
}

// --- Web pages ---

bool Xps::promptEnroll(bool forced)
{
    if (!forced && m_enrollPromptShown)
        return false;
    QString page;
    getWebServerBaseUrl(page);
    page += QStringLiteral("/enroll");
    // Set before the dialog opens, so an unforced call made while it is showing returns false.
    m_enrollPromptShown = true;
    host()->errorDialog(
        QStringLiteral("E0010104: ")
        + QStringLiteral("%1\n\n%2\n%3")
              .arg(tr("Your account is not active."), tr("Please click OK to open a browser to:"), page));
    // The user name is encoded because a character such as "&" or "+" in it would otherwise change
    // the query.
    host()->openUrl(QStringLiteral("%1?tq4=true").arg(page) + QStringLiteral("&locale=")
                    + percentEncode(host()->language()) + QStringLiteral("&eMail=")
                    + percentEncode(m_account.username));
    return true;
}

void Xps::openRecordingsPage()
{
    host()->openUrl(QStringLiteral("%1/recordings?tq4=true").arg(m_webServerUrl.toString())
                    + QStringLiteral("&locale=") + percentEncode(host()->language()) + QStringLiteral("&eMail=")
                    + percentEncode(m_account.username));
}

void Xps::openAccountPage()
{
    host()->openUrl(QStringLiteral("%1/account?tq4=true").arg(m_webServerUrl.toString())
                    + QStringLiteral("&locale=") + percentEncode(host()->language()) + QStringLiteral("&eMail=")
                    + percentEncode(m_account.username));
}

// --- Slots ---

void Xps::SlotDisableSuppressingErrorMessaged()
{
    host()->setSuppressErrorMessages(false);
}

void Xps::SlotSslAvailable(bool available)
{
    // Read when a web connection is created; connections that already exist are not affected.
    m_sslAvailable = available;
}

void Xps::SlotSslEnabled(bool enabled)
{
    m_sslEnabled = enabled;
}

QMetaObject::Connection Xps::connectRequester(QObject *requester, const QMetaMethod &signal)
{
    if (!requester)
        return {};
    // The whole signature must match: "SignalXpsLock(bool,QString)" looks for
    // "SlotXpsLock(bool,QString)". A requester without that slot gets an empty connection and is
    // not called.
    QByteArray slot = signal.methodSignature();
    slot.replace(0, int(qstrlen("Signal")), "Slot");
    const int index = requester->metaObject()->indexOfSlot(slot.constData());
    if (index < 0)
        return {};
    return QObject::connect(this, signal, requester, requester->metaObject()->method(index));
}

#include "moc_xps.cpp"
