#include "telephony/sip/sipx.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSocketNotifier>
#include <QtCore/QThread>
#include <QtCore/QUrl>
#include <QtNetwork/QHostAddress>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <bctoolbox/logging.h>
#include <linphone/core.h>
#include <linphone/factory.h>
#include <linphone/logging.h>

#include "app/core/kr.h"
#include "app/core/krlog.h"
#include "app/core/pref.h"
#include "platform/krhresult.h"

namespace {
sipx *g_engine = nullptr;

// The library's own log goes to its file only, never to standard output.
void quietLog(const char *, BctbxLogLevel, const char *, va_list) {}

// The voice library's PulseAudio back end drops its last reference to a stopped stream without
// holding its connection's lock. A capture stream still holding sound the server shared with this
// process (shared memory) then queues the release of those blocks on the connection while the
// connection's own thread is writing the call's playback to it, and PulseAudio aborts the process
// on the broken send queue. That happens on whichever thread stops a call's audio: a device
// switch, a hang-up. Without shared memory the server sends the sound inline, and a stream that
// goes sends nothing. The process's PulseAudio clients read this configuration: the user's own
// (the file PulseAudio would read, and its drop-in folder), then shared memory off. Set before
// the library's first connection, which lasts as long as the process.
void keepPulseAudioOffSharedMemory(const QString &folder)
{
    static bool s_done = false;
    if (s_done)
        return;
    s_done = true;
    const QString path = folder + QStringLiteral("pulse-client.conf");
    // A program started from here inherits the setting: its file is never its own user's.
    QString own = qEnvironmentVariable("PULSE_CLIENTCONFIG");
    if (QFileInfo(own).canonicalFilePath() == QFileInfo(path).canonicalFilePath())
        own.clear();
    if (own.isEmpty()) {
        const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
        const QStringList candidates = {
            (xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : xdg) + QStringLiteral("/pulse/client.conf"),
            QDir::homePath() + QStringLiteral("/.pulse/client.conf"), QStringLiteral("/etc/pulse/client.conf")};
        for (const QString &candidate : candidates) {
            if (QFileInfo(candidate).isFile()) {
                own = candidate;
                break;
            }
        }
    }
    QByteArray text;
    if (!own.isEmpty() && QFileInfo(own).isFile()) {
        text += ".include " + QFile::encodeName(own) + '\n';
        const QDir dropIns(own + QStringLiteral(".d"));
        for (const QString &name : dropIns.entryList({QStringLiteral("*.conf")}, QDir::Files, QDir::Name))
            text += ".include " + QFile::encodeName(dropIns.filePath(name)) + '\n';
    }
    text += "enable-shm = no\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        KrLog::log(QStringLiteral("VoIP: could not write %1; the sound server may share memory").arg(path), 0);
        return;
    }
    file.close();
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(path));
}

// A socket's inode and ends: its local port and, once connected, its peer.
struct SocketEnds
{
    quint64 inode = 0;
    int localPort = -1;
    QHostAddress peer;
    int peerPort = -1;
};

int portOf(const sockaddr_storage &address)
{
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in &>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(address).sin6_port);
    return -1;
}

// The ends of descriptor fd when it is an IP socket of the given type (inode 0 otherwise).
SocketEnds socketEnds(int fd, int type)
{
    SocketEnds ends;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode))
        return ends;
    int actual = 0;
    socklen_t typeLength = sizeof actual;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &actual, &typeLength) != 0 || actual != type)
        return ends;
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0 || portOf(address) < 0)
        return ends;
    ends.inode = quint64(st.st_ino);
    ends.localPort = portOf(address);
    length = sizeof address;
    if (type == SOCK_STREAM && getpeername(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0) {
        ends.peer = QHostAddress(reinterpret_cast<const sockaddr *>(&address));
        ends.peerPort = portOf(address);
    }
    return ends;
}

quint64 inodeOf(int fd)
{
    struct stat st;
    return fstat(fd, &st) == 0 && S_ISSOCK(st.st_mode) ? quint64(st.st_ino) : 0;
}

sipx *engineOf(LinphoneCore *core)
{
    LinphoneCoreCbs *cbs = linphone_core_get_current_callbacks(core);
    return cbs ? static_cast<sipx *>(linphone_core_cbs_get_user_data(cbs)) : g_engine;
}
} // namespace

bool sipx::s_initializing = false;

sipx::sipx()
{
    g_engine = this;
    m_useTcp = Pref::getBool(QStringLiteral("pref_voipTcp"));
    m_mic.lastVolume = m_speaker.lastVolume = 69;
    m_mic.lastLevel = m_speaker.lastLevel = 69;
    m_mic.appliedIndex = m_speaker.appliedIndex = m_ringer.appliedIndex = -1;
    m_iterateTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_iterateTimer, &QTimer::timeout, this, &sipx::iterate);
}

sipx::~sipx()
{
    if (m_initialized)
        shutdown();
    if (m_deviceThread) {
        m_deviceThread->quit();
        // A thread still inside the sound library ends with the process.
        if (m_deviceThread->wait(5000))
            delete m_deviceThread;
        m_deviceThread = nullptr;
    }
    // The stack's callbacks never reach a destroyed engine.
    if (g_engine == this)
        g_engine = nullptr;
}

sipx *sipx::engine() { return g_engine; }

void sipx::stackLog(int level, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    bctbx_log("sipx", level <= 1 ? BCTBX_LOG_WARNING : BCTBX_LOG_MESSAGE, "%s", bytes.constData());
}

int sipx::initialize()
{
    if (s_initializing || m_initialized)
        return KR_S_FALSE;
    s_initializing = true;
    if (m_restartRequested) {
        m_restartRequested = false;
        shutdown();
    }
    const int hr = startStack();
    m_initialized = hr >= 0;
    s_initializing = false;
    return hr;
}

int sipx::startStack()
{
    if (m_initialized)
        return KR_S_OK;
    // The library's sound back ends are the process's: a switch an earlier engine left inside
    // them is waited for (bounded) before another core is made.
    if (!coreAvailable("voice engine start"))
        return KR_E_FAIL;
    int hr = prepareEngine();
    if (hr < 0)
        return hr;

    // Everything the library keeps goes below the user's data folder, not into shared places.
    const QString base = Kr::userDataDir() + QStringLiteral("/voip/");
    Kr::makePrivateDir(base);
    LinphoneFactory *factory = linphone_factory_get();
    const QByteArray baseBytes = QFile::encodeName(base);
    linphone_factory_set_config_dir(factory, baseBytes.constData());
    linphone_factory_set_data_dir(factory, baseBytes.constData());
    linphone_factory_set_download_dir(factory, baseBytes.constData());

    bctbx_set_log_handler(quietLog);
    LinphoneLoggingService *logging = linphone_logging_service_get();
    static LinphoneLoggingServiceCbs *s_logCbs = nullptr;
    if (!s_logCbs) {
        // A listener of its own keeps the service from writing to standard output.
        s_logCbs = linphone_factory_create_logging_service_cbs(factory);
        linphone_logging_service_cbs_set_log_message_written(
            s_logCbs, [](LinphoneLoggingService *, const char *, LinphoneLogLevel, const char *) {});
        linphone_logging_service_add_callbacks(logging, s_logCbs);
    }
    // The log carries call data: the user's alone, like the client's own logs (also one an
    // older run left readable by others).
    const QString logFolder = Kr::userDataDir();
    Kr::makePrivateDir(logFolder);
    Kr::makePrivateFile(logFolder + QStringLiteral("/tq5Voip.log"));
    const QByteArray logDir = QFile::encodeName(logFolder);
    static bool s_logFileSet = false;
    if (!s_logFileSet) {
        s_logFileSet = true;
        linphone_logging_service_set_log_file(logging, logDir.constData(), "tq5Voip.log", 2 * 1024 * 1024);
    }
    // SIP messages are logged with debug logging on; otherwise warnings and errors only.
    linphone_logging_service_set_log_level(logging, m_debugLogging ? LinphoneLogLevelMessage : LinphoneLogLevelWarning);

    // The core keeps its settings in memory only: it would write the account's credentials to its
    // configuration file in clear, and every start begins from the engine's own settings anyway.
    // A file an older run left (with its saved password) goes.
    QFile::remove(base + QStringLiteral("linphonerc"));
    keepPulseAudioOffSharedMemory(base);
    m_core = linphone_factory_create_core_3(factory, nullptr, nullptr, nullptr);
    // The library installs its standard-output handler with the core; the file handler stays.
    bctbx_set_log_handler(quietLog);
    if (!m_core) {
        Kr::productInfoDialog(QStringLiteral("E3010605: ") + tr("Failed to create voice stack %1").arg(-1));
    } else {
        m_cbs = linphone_factory_create_core_cbs(factory);
        linphone_core_cbs_set_user_data(m_cbs, this);
        // Reports made on the device thread (a call's audio restart) wait for the engine's thread:
        // the engine is not touched from there, nor assumed to be alive.
        linphone_core_cbs_set_call_state_changed(
            m_cbs, [](LinphoneCore *core, LinphoneCall *call, LinphoneCallState state, const char *message) {
                if (SipxEngineGate *gate = SipxEngineGate::heldByThisThread())
                    gate->keepCallReport(call, int(state), message);
                else if (sipx *e = engineOf(core))
                    e->onCallState(call, int(state), message);
            });
        linphone_core_cbs_set_account_registration_state_changed(
            m_cbs, [](LinphoneCore *core, LinphoneAccount *account, LinphoneRegistrationState state, const char *m) {
                if (SipxEngineGate *gate = SipxEngineGate::heldByThisThread())
                    gate->keepAccountReport(account, int(state), m);
                else if (sipx *e = engineOf(core))
                    e->onRegistrationState(account, int(state), m);
            });
        // Credentials are the account's; nobody can be asked for others, so a challenge they do not
        // answer ends the request with the server's code at once.
        linphone_core_cbs_set_authentication_requested(
            m_cbs, [](LinphoneCore *core, LinphoneAuthInfo *info, LinphoneAuthMethod) {
                linphone_core_abort_authentication(core, info);
            });
        linphone_core_add_callbacks(m_core, m_cbs);

        LinphoneConfig *config = linphone_core_get_config(m_core);
        linphone_config_set_int(config, "sip", "guess_hostname", 0);
        linphone_config_set_int(config, "sound", "echocancellation", 1);
        linphone_core_enable_ipv6(m_core, FALSE);
        applyLocalAddress();
        linphone_core_set_user_agent(m_core, "CorvaView", qPrintable(Kr::clientVersion()));

        LinphoneTransports *transports = linphone_factory_create_transports(factory);
        linphone_transports_set_udp_port(transports, m_useTcp ? 0 : LC_SIP_TRANSPORT_RANDOM);
        linphone_transports_set_tcp_port(transports, m_useTcp ? LC_SIP_TRANSPORT_RANDOM : 0);
        linphone_transports_set_tls_port(transports, 0);
        linphone_transports_set_dtls_port(transports, 0);
        if (linphone_core_set_transports(m_core, transports) != 0)
            Kr::productInfoDialog(QStringLiteral("E3010606: ") + tr("Error creating transport %1").arg(-1));
        linphone_transports_unref(transports);

        if (m_sourcePort > 0)
            linphone_core_set_audio_port(m_core, m_sourcePort);
        linphone_core_set_max_calls(m_core, 2); // the second incoming call is declined by the engine with 600
        linphone_core_set_inc_timeout(m_core, 24 * 3600);
        linphone_core_enable_echo_cancellation(m_core, TRUE);
        linphone_core_enable_audio_adaptive_jittcomp(m_core, TRUE);
        linphone_core_set_audio_jittcomp(m_core, 200);
        linphone_core_set_use_rfc2833_for_dtmf(m_core, TRUE);
        linphone_core_set_use_info_for_dtmf(m_core, FALSE);
        // The engine rings for an incoming call itself (startRing). The library's own ring would
        // open a sound device inside the turn that takes the INVITE, before its 180 leaves: on a
        // busy machine, or with a slow sound server, the caller heard nothing for that long.
        linphone_core_set_ring(m_core, nullptr);
        linphone_core_enable_video_capture(m_core, FALSE);
        linphone_core_enable_video_display(m_core, FALSE);

        if (linphone_core_start(m_core) != 0) {
            Kr::productInfoDialog(QStringLiteral("E3010607: ") + tr("Error starting voice stack %1").arg(-1));
        } else if (m_useTcp) {
            // STUN servers are used with TCP only; STUN needs ICE to send anything.
            const QString stun = Kr::settingString(QStringLiteral("pref_stunServer"));
            const QStringList parts = stun.split(QLatin1Char(','));
            const QString first = parts.value(0).trimmed();
            if (!first.isEmpty()) {
                LinphoneNatPolicy *policy = linphone_core_create_nat_policy(m_core);
                linphone_nat_policy_set_stun_server(policy, first.toUtf8().constData());
                linphone_nat_policy_enable_stun(policy, TRUE);
                linphone_nat_policy_enable_ice(policy, TRUE);
                linphone_core_set_nat_policy(m_core, policy);
                linphone_nat_policy_unref(policy);
            }
        }
        m_iterateTimer.start(kIdlePeriodMs);
        updateIteratePeriod();
    }

    hr = rescanDevices(true);
    if (hr < 0) {
        KrLog::log(QStringLiteral("VoIP: Failed to Initialize"), 0);
        emit SignalVoipErrorEvent(QStringLiteral("failed_to_init"), QString());
        return hr;
    }
    m_mic.defaultIndex = m_mic.chosenIndex;
    m_speaker.defaultIndex = m_speaker.chosenIndex;
    m_ringer.defaultIndex = m_ringer.chosenIndex;
    SlotVoipSetMicMute(true);
    SlotVoipSetSpeakerMute(false);
    stackLog(1, QStringLiteral("VoIP inited"));
    return KR_S_OK;
}

int sipx::shutdown()
{
    if (!m_initialized)
        return KR_S_FALSE;
    m_iterateTimer.stop();
    m_stopping = true;
    // The sockets are the library's and go with its core.
    for (const SipWatch &watch : qAsConst(m_sipWatches))
        delete watch.notifier;
    m_sipWatches.clear();
    m_sipWatchesOn = false;
    // A device switch the sound system never ends keeps the core: it is left behind rather than
    // freed under the switch (one bounded wait for all of the shutdown).
    if (!m_core || coreAvailable("voice engine shutdown", 5000)) {
        setRegistration(false);
        SlotVoipHangUp(-1);
    } else {
        stopRing(m_currentCallId);
        m_calls.clear();
        m_pendingCall.reset();
        m_currentCallId = -1;
        m_outgoingAccount = m_callAccount = nullptr;
        m_core = nullptr;
        m_cbs = nullptr;
        // The device thread ends, and goes, once the library lets it go.
        if (m_deviceThread) {
            connect(m_deviceThread, &QThread::finished, m_deviceThread, &QObject::deleteLater);
            m_deviceThread->quit();
        }
        m_deviceThread = nullptr;
        m_deviceWorker = nullptr;
    }
    if (m_core) {
        // Accounts and calls belong to this core; nothing of them may outlive it.
        for (LinphoneCall *call : qAsConst(m_calls))
            linphone_call_unref(call);
        m_calls.clear();
        m_pendingCall.reset();
        m_currentCallId = -1;
        removeAccount(m_outgoingAccount);
        removeAccount(m_callAccount);
        linphone_core_stop(core());
        linphone_core_unref(core());
        m_core = nullptr;
    }
    if (m_cbs) {
        linphone_core_cbs_unref(m_cbs);
        m_cbs = nullptr;
    }
    m_stackDeviceIds.clear();
    m_lastSipPort = 0;
    m_lastRegistered = m_accountPending = m_codecsPending = m_logLevelPending = false;
    const int hr = releaseEngine();
    m_initialized = false;
    m_stopping = false;
    return hr;
}

int sipx::requestRestart()
{
    if (m_restartRequested)
        return KR_S_FALSE;
    m_restartRequested = true;
    return KR_S_OK;
}

int sipx::setDebugLogging(bool on)
{
    const int hr = storeDebugLogging(on);
    if (hr == KR_S_OK && m_core) {
        // Taken when a device switch running now is done.
        if (!coreFree())
            m_logLevelPending = true;
        else
            applyLogLevel();
    }
    return hr;
}

void sipx::applyLogLevel()
{
    linphone_logging_service_set_log_level(linphone_logging_service_get(),
                                           m_debugLogging ? LinphoneLogLevelMessage : LinphoneLogLevelWarning);
}

int sipx::setAccount(bool outgoing, const QString &user, const QString &password, const QString &display,
                     const QString &callerId, const QString &localAddress, const QString &server)
{
    const int hr = storeAccount(outgoing, user, password, display, callerId, localAddress, server);
    // New credentials or server take effect at once (a registered account registers again), or
    // once a device switch running now is done.
    if (hr == KR_S_OK && m_core) {
        if (!coreFree()) {
            m_accountPending = true;
            return hr;
        }
        applyLocalAddress();
        addOutgoingAccount();
    }
    return hr;
}

// Media is bound to, and announced on, the configured local address (calls made afterwards).
void sipx::applyLocalAddress()
{
    if (!m_core)
        return;
    const QString bind = m_localAddress.isEmpty() ? QStringLiteral("0.0.0.0") : m_localAddress;
    linphone_config_set_string(linphone_core_get_config(core()), "rtp", "bind_address", bind.toUtf8().constData());
}

QString sipx::serverUri(const QString &host) const
{
    QString uri = QStringLiteral("sip:") + (host.isEmpty() ? m_serverAddress : host);
    if (m_useTcp)
        uri += QStringLiteral(";transport=tcp");
    return uri;
}

void sipx::removeAccount(LinphoneAccount *&account)
{
    if (!account)
        return;
    if (m_core)
        linphone_core_remove_account(core(), account);
    linphone_account_unref(account);
    account = nullptr;
    // A removed account that was registered says goodbye to its registrar: that exchange is no
    // longer visible through the account, so the core turns fast for a while to finish it.
    m_changedAccounts.start();
}

LinphoneAccount *sipx::addAccount(const QString &identity, const QString &server, bool registerIt,
                                  const char *errorTitle)
{
    LinphoneFactory *factory = linphone_factory_get();
    LinphoneAddress *address = linphone_factory_create_address(factory, identity.toUtf8().constData());
    LinphoneAccountParams *params = linphone_core_create_account_params(core());
    int status = address ? 0 : -1;
    if (address) {
        status = linphone_account_params_set_identity_address(params, address);
        linphone_address_unref(address);
    }
    if (status == 0)
        status = linphone_account_params_set_server_addr(params, server.toUtf8().constData());
    if (status == 0) {
        // Requests of this account go to its server first, whatever other account knows the domain.
        LinphoneAddress *route = linphone_factory_create_address(factory, server.toUtf8().constData());
        if (route) {
            bctbx_list_t *routes = bctbx_list_append(nullptr, route);
            linphone_account_params_set_routes_addresses(params, routes);
            bctbx_list_free(routes);
            linphone_address_unref(route);
        }
    }
    linphone_account_params_set_expires(params, 300);
    linphone_account_params_set_register_enabled(params, registerIt);
    linphone_account_params_set_publish_enabled(params, FALSE);
    // The server is the registrar, not a proxy every call is routed through.
    linphone_account_params_set_outbound_proxy_enabled(params, FALSE);
    LinphoneAccount *account = nullptr;
    if (status == 0) {
        account = linphone_core_create_account(core(), params);
        if (account && linphone_core_add_account(core(), account) != 0) {
            linphone_account_unref(account);
            account = nullptr;
        }
    }
    linphone_account_params_unref(params);
    if (!account) {
        stackLog(1, QLatin1String(errorTitle) + QString::number(status));
        emit SignalVoipErrorEvent(QStringLiteral("error_adding_account"), QString::number(status));
    }
    return account;
}

// The program carries no credentials of its own: an empty user or password falls back to the
// settings "custom_voipDefaultUser" and "custom_voipDefaultPassword", empty unless configured.
QString sipx::accountUser() const
{
    return m_user.isEmpty() ? Kr::settingString(QStringLiteral("custom_voipDefaultUser")) : m_user;
}

QString sipx::accountPassword() const
{
    return m_password.isEmpty() ? Kr::settingString(QStringLiteral("custom_voipDefaultPassword")) : m_password;
}

void sipx::addOutgoingAccount()
{
    if (!m_core)
        return;
    // Registers when asked to; the registrar's answer is reported by onRegistrationState.
    const bool wantRegister = m_registered;
    linphone_core_clear_all_auth_info(core());
    const QString user = accountUser();
    if (!user.isEmpty()) {
        // No realm: the credential answers whatever realm the server names.
        LinphoneAuthInfo *auth = linphone_factory_create_auth_info_2(
            linphone_factory_get(), user.toUtf8().constData(), nullptr, accountPassword().toUtf8().constData(),
            nullptr, nullptr, nullptr, nullptr);
        linphone_core_add_auth_info(core(), auth);
        linphone_auth_info_unref(auth);
    }
    removeAccount(m_outgoingAccount);
    const QString identity = QStringLiteral("sip:%1@%2").arg(user, m_serverAddress);
    m_outgoingAccount = addAccount(identity, serverUri(), wantRegister, "Error adding account ");
    updateIteratePeriod();
}

// The call account carries the caller's display name; its server is where the call goes first.
void sipx::addCallAccount(const QString &displayName, const QString &host)
{
    if (!m_core)
        return;
    removeAccount(m_callAccount);
    QString name = displayName;
    name.remove(QLatin1Char('"')).remove(QLatin1Char('\\'));
    const QString user = accountUser().isEmpty() ? QStringLiteral("anonymous") : accountUser();
    const QString identity =
        QStringLiteral("\"%1\"<sip:%2@%3>").arg(name, user, host.isEmpty() ? m_serverAddress : host);
    m_callAccount = addAccount(identity, serverUri(host), false, "Error adding account ");
}

int sipx::setRegistration(bool on)
{
    if (on == m_registered)
        return KR_S_FALSE;
    if (!coreAvailable("registration"))
        return KR_E_FAIL;
    m_registered = on;
    addOutgoingAccount();
    return KR_S_OK;
}

int sipx::isRegistered(bool *out)
{
    // During a device switch: as last seen.
    if (coreFree())
        m_lastRegistered = m_outgoingAccount && linphone_account_get_state(m_outgoingAccount) == LinphoneRegistrationOk;
    const bool registered = m_registered && m_outgoingAccount && m_lastRegistered;
    if (out)
        *out = registered;
    return registered ? KR_S_OK : KR_S_FALSE;
}

void sipx::onRegistrationState(LinphoneAccount *account, int state, const char *message)
{
    checkEngineUse("registration report", true);
    if (account != m_outgoingAccount)
        return;
    m_lastRegistered = state == LinphoneRegistrationOk;
    updateIteratePeriod();
    if (state == LinphoneRegistrationOk) {
        KrLog::log(QStringLiteral("VoIP: Registered"), 3);
    } else if (state == LinphoneRegistrationFailed) {
        const LinphoneErrorInfo *error = linphone_account_get_error_info(account);
        const int code = error ? linphone_error_info_get_protocol_code(error) : 0;
        KrLog::log(QStringLiteral("VoIP: Registration failed: %1 %2").arg(code).arg(QString::fromUtf8(message)), 3);
        emit SignalVoipErrorEvent(QStringLiteral("registration_failed"), QString::number(code));
    }
}

int sipx::reservedOperation1(int, int, int) { return KR_E_NOTIMPL; }

int sipx::SlotVoipSetSourcePort(int port)
{
    if (port == m_sourcePort)
        return KR_S_FALSE;
    m_sourcePort = port;
    return KR_S_OK;
}

int sipx::getSourcePort(int *out)
{
    if (out)
        *out = m_sourcePort;
    return KR_S_OK;
}

void sipx::iterate()
{
    // A device switch has the core: this turn passes.
    if (m_core && coreFree()) {
        linphone_core_iterate(core());
        // The fast turns after an account change end on their own; at the slow paces the watched
        // sockets are checked (the library may have opened or closed some).
        if (m_changedAccounts.isValid() && m_changedAccounts.elapsed() > kAccountSettleMs) {
            m_changedAccounts.invalidate();
            updateIteratePeriod();
        } else if (m_socketSettle.isValid() && m_socketSettle.elapsed() > kSocketSettleMs) {
            m_socketSettle.invalidate();
            updateIteratePeriod();
        } else if (m_iterateTimer.interval() >= kIdlePeriodMs) {
            updateIteratePeriod();
        }
    }
}

bool sipx::isWatchingSipSockets() const { return m_sipWatchesOn && !m_sipWatches.isEmpty(); }

void sipx::watchSipSockets()
{
    const int port = sipPort();
    const int type = m_useTcp ? SOCK_STREAM : SOCK_DGRAM;
    // While watched, the same sockets are only checked; a search follows anything that may have
    // changed them (a turn a socket caused, a call, a registration).
    bool unchanged = m_sipWatchesOn && !m_sipWatches.isEmpty();
    for (int i = 0; unchanged && i < m_sipWatches.size(); ++i)
        unchanged = inodeOf(int(m_sipWatches.at(i).notifier->socket())) == m_sipWatches.at(i).inode;
    if (unchanged || port <= 0)
        return;
    // Over TCP a registered account's requests come on the connection to its registrar, and a
    // call's requests (the far end's BYE) on the connection to the server it was placed through,
    // registered or not.
    struct Server
    {
        QHostAddress host;
        int port;
    };
    QVector<Server> servers;
    const auto addServer = [&servers](const QString &address) {
        const QUrl url(QStringLiteral("sip://") + address);
        if (!address.isEmpty() && url.isValid())
            servers.append({QHostAddress(url.host()), url.port(5060)});
    };
    if (m_useTcp && m_registered)
        addServer(m_serverAddress);
    const int registrarServers = servers.size();
    if (m_useTcp && !m_calls.isEmpty())
        addServer(m_callServer);
    struct Found
    {
        int fd;
        quint64 inode;
        bool toRegistrar;
        bool connected;
    };
    QVector<Found> found;
    if (DIR *descriptors = opendir("/proc/self/fd")) {
        const int own = dirfd(descriptors);
        while (const dirent *entry = readdir(descriptors)) {
            char *end = nullptr;
            const long fd = std::strtol(entry->d_name, &end, 10);
            if (end == entry->d_name || *end || fd == own)
                continue;
            const SocketEnds ends = socketEnds(int(fd), type);
            int server = -1;
            for (int i = 0; server < 0 && ends.peerPort > 0 && i < servers.size(); ++i) {
                if (ends.peerPort == servers.at(i).port
                    && (servers.at(i).host.isNull() || servers.at(i).host.isEqual(ends.peer)))
                    server = i;
            }
            if (ends.inode && (ends.localPort == port || server >= 0))
                found.append({int(fd), ends.inode, server >= 0 && server < registrarServers, ends.peerPort > 0});
        }
        closedir(descriptors);
    }
    bool same = found.size() == m_sipWatches.size();
    for (int i = 0; same && i < found.size(); ++i)
        same = m_sipWatches.at(i).notifier->socket() == found.at(i).fd && m_sipWatches.at(i).inode == found.at(i).inode;
    if (same)
        return;
    for (const SipWatch &watch : qAsConst(m_sipWatches))
        delete watch.notifier;
    m_sipWatches.clear();
    for (const Found &socket : qAsConst(found)) {
        auto *notifier = new QSocketNotifier(socket.fd, QSocketNotifier::Read, this);
        notifier->setEnabled(m_sipWatchesOn);
        connect(notifier, &QSocketNotifier::activated, this, &sipx::sipSocketReadable);
        m_sipWatches.append({notifier, socket.inode, socket.toRegistrar, socket.connected});
    }
}

void sipx::sipSocketReadable()
{
    // The library reads the socket in its turn; until then the watch rests.
    m_sipWatchesOn = false;
    for (const SipWatch &watch : qAsConst(m_sipWatches))
        watch.notifier->setEnabled(false);
    if (m_socketTurnScheduled)
        return;
    const qint64 since = m_lastSocketTurn.isValid() ? m_lastSocketTurn.elapsed() : qint64(kMinWakeGapMs);
    if (since >= kMinWakeGapMs) {
        turnForSipSocket();
        return;
    }
    m_socketTurnScheduled = true;
    QTimer::singleShot(int(kMinWakeGapMs - since), this, &sipx::turnForSipSocket);
}

void sipx::turnForSipSocket()
{
    m_socketTurnScheduled = false;
    m_lastSocketTurn.start();
    if (!m_core || !coreFree())
        return;
    linphone_core_iterate(core());
    // The library takes a message in steps, each in a turn of its own (read, then parse, then
    // answer), and the socket has nothing more to say once read: the core turns fast for a moment
    // so that the answer leaves now rather than at the next slow turn. What came may also have
    // started something (an incoming call): the pace follows, and the sockets are watched again
    // once the core is quiet.
    m_socketSettle.start();
    updateIteratePeriod();
}

void sipx::updateIteratePeriod()
{
    // Nothing is watched again while shutdown() takes the core down (see m_stopping).
    if (!m_core || !coreFree() || m_stopping)
        return;
    // Call set-up time follows how often the core runs: fast while something is being negotiated.
    // A registration asked for and not yet answered counts as negotiating, so that it goes out at
    // once rather than at the next idle turn.
    const LinphoneRegistrationState registration =
        m_outgoingAccount ? linphone_account_get_state(m_outgoingAccount) : LinphoneRegistrationNone;
    bool busy = registration == LinphoneRegistrationProgress
                || (m_registered && registration == LinphoneRegistrationNone)
                || (m_changedAccounts.isValid() && m_changedAccounts.elapsed() <= kAccountSettleMs)
                || (m_socketSettle.isValid() && m_socketSettle.elapsed() <= kSocketSettleMs);
    for (LinphoneCall *call : qAsConst(m_calls)) {
        const LinphoneCallState s = linphone_call_get_state(call);
        if (s != LinphoneCallStreamsRunning && s != LinphoneCallPausedByRemote && s != LinphoneCallIncomingReceived)
            busy = true;
    }
    // With no call the core has little to do: refreshing a registration on its timer, answering a
    // request that comes in. With its socket watched, a request turns the core at once and the
    // timers only need the quiet pace, or hardly any turn when nothing is registered (a call or a
    // registration asked for sets the pace again at once). Without the watch, a registered engine
    // still turns often enough to answer an incoming call before its caller repeats the INVITE;
    // one that cannot be called barely wakes.
    // A call whose sound flows needs the core for its signalling and timers only: the media
    // library's threads carry its sound. With ICE its connectivity checks run in the turns, at the
    // library's 20 ms.
    bool streaming = !m_calls.isEmpty();
    for (LinphoneCall *call : qAsConst(m_calls))
        streaming = streaming && linphone_call_get_state(call) == LinphoneCallStreamsRunning;
    if (streaming) {
        const LinphoneNatPolicy *nat = linphone_core_get_nat_policy(core());
        streaming = !(nat && linphone_nat_policy_ice_enabled(nat));
    }
    int period = kIdlePeriodMs;
    bool watch = false;
    if (busy) {
        period = kSetUpPeriodMs;
    } else if (!m_calls.isEmpty() && !streaming) {
        period = kCallPeriodMs;
    } else {
        watchSipSockets();
        watch = !m_sipWatches.isEmpty() && !m_socketTurnScheduled;
        const bool registrarWatched =
            std::any_of(m_sipWatches.cbegin(), m_sipWatches.cend(), [](const SipWatch &w) { return w.toRegistrar; });
        // Over TCP a call's requests come on a connection (to the server it went through, or one
        // the far end opened): without one watched the call keeps the call pace.
        const bool connectionWatched =
            std::any_of(m_sipWatches.cbegin(), m_sipWatches.cend(), [](const SipWatch &w) { return w.connected; });
        const bool allWatched = watch && (!(m_registered && m_useTcp) || registrarWatched)
                                && (!m_useTcp || m_calls.isEmpty() || connectionWatched);
        if (streaming)
            period = allWatched ? kStreamingPeriodMs : kCallPeriodMs;
        else if (allWatched)
            period = m_registered ? kQuietPeriodMs : kDormantPeriodMs;
        else if (m_registered)
            period = kReachablePeriodMs;
    }
    if (watch != m_sipWatchesOn) {
        m_sipWatchesOn = watch;
        for (const SipWatch &w : qAsConst(m_sipWatches))
            w.notifier->setEnabled(watch);
    }
    if (m_iterateTimer.interval() != period)
        m_iterateTimer.setInterval(period);
}

int sipx::sipPort() const
{
    if (!m_core)
        return 0;
    // Taken once the core runs; it never changes afterwards.
    if (m_lastSipPort > 0 || !coreFree())
        return m_lastSipPort;
    LinphoneTransports *used = linphone_core_get_transports_used(core());
    const int port = m_useTcp ? linphone_transports_get_tcp_port(used) : linphone_transports_get_udp_port(used);
    linphone_transports_unref(used);
    m_lastSipPort = port;
    return port;
}

void sipx::checkEngineUse(const char *what, bool engineThreadOnly) const
{
    // The device thread while it holds the library; the engine's thread while nobody else does.
    if (!engineThreadOnly && SipxEngineGate::heldByThisThread() == m_gate.get())
        return;
    if (!m_gate->isLent() && QThread::currentThread() == thread())
        return;
    ++m_unguardedUses;
    KrLog::log(QStringLiteral("VoIP: the voice library was used from a thread that did not hold it (%1)")
                   .arg(QLatin1String(what)),
               0);
}

#include "moc_sipx.cpp"
