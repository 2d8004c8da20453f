#include "service/krproxyinfo.h"

#include <QtCore/QMutex>

#include "app/core/kr.h"
#include "platform/krhresult.h"

namespace {
// Credentials typed after a 407 are remembered for the one proxy that asked for them, and stored
// scrambled with that proxy's address so that no other proxy is ever sent them.
struct Remembered
{
    QMutex lock;
    bool loaded = false;
    QString address;
    QString user;
    QString password;
};

Remembered &remembered()
{
    static Remembered r;
    return r;
}

void loadRemembered(Remembered &r)
{
    if (r.loaded)
        return;
    r.loaded = true;
    r.address = Kr::settingString(QStringLiteral("mem_proxyCredentialsAddress"));
    r.user = Kr::scrambledSettingString(QStringLiteral("mem_proxyUsername"));
    r.password = Kr::scrambledSettingString(QStringLiteral("mem_proxyPassword"));
}

void remember(const QString &address, const QString &user, const QString &password)
{
    Remembered &r = remembered();
    QMutexLocker locker(&r.lock);
    r.loaded = true;
    r.address = address;
    r.user = user;
    r.password = password;
    Kr::setSetting(QStringLiteral("mem_proxyCredentialsAddress"), address);
    Kr::setScrambledSetting(QStringLiteral("mem_proxyUsername"), user);
    Kr::setScrambledSetting(QStringLiteral("mem_proxyPassword"), password);
}

QString typeName(int type)
{
    switch (type) {
    case KrProxyInfo::Direct: return QStringLiteral("DIRECT");
    case KrProxyInfo::Socks5: return QStringLiteral("Socks5 Proxy");
    case KrProxyInfo::Http: return QStringLiteral("Http Proxy");
    case KrProxyInfo::Invalid: return QStringLiteral("<invalid>");
    default: return QStringLiteral("<unknown>");
    }
}
} // namespace

KrProxyInfo::KrProxyInfo() = default;

KrProxyInfo::KrProxyInfo(int type) : m_type(type) {}

KrProxyInfo::KrProxyInfo(int type, const QString &hostAndPort, bool https) : m_type(type), m_https(https)
{
    const int colon = hostAndPort.indexOf(QLatin1Char(':'));
    if (colon > 0) {
        m_host = hostAndPort.left(colon);
        int port = hostAndPort.mid(colon + 1).toInt();
        if (port < 0 || port > 65535)
            port = 0;
        m_port = port == 0 ? (https ? 443 : 80) : quint16(port);
    } else {
        m_host = hostAndPort;
        m_port = 0;
    }
}

KrProxyInfo::KrProxyInfo(int type, const QString &host, int port, bool https, const QString &user, const QString &password)
    : m_type(type), m_port(quint16(port)), m_host(host), m_https(https)
{
    if (!user.isEmpty() && !password.isEmpty()) {
        m_user = user;
        m_password = password;
        if (type != Direct && type != Invalid)
            remember(address(), user, password);
    }
}

KrProxyInfo::~KrProxyInfo() = default;

int KrProxyInfo::effectiveType() const
{
    return m_pending ? m_pendingType : m_type;
}

QString KrProxyInfo::effectiveHost() const
{
    const int type = effectiveType();
    if (type == Direct || type == Invalid)
        return QString();
    return m_pending ? m_pendingHost : m_host;
}

quint16 KrProxyInfo::effectivePort() const
{
    const int type = effectiveType();
    if (type == Direct || type == Invalid)
        return 0;
    return m_pending ? m_pendingPort : m_port;
}

QString KrProxyInfo::address() const
{
    const QString host = effectiveHost();
    if (host.isEmpty())
        return QString();
    quint16 port = effectivePort();
    if (port == 0)
        port = m_https ? 443 : 80;
    return host + QLatin1Char(':') + QString::number(port);
}

QString KrProxyInfo::userName() const
{
    const int type = effectiveType();
    if (type == Direct || type == Invalid)
        return QString();
    if (!m_user.isEmpty())
        return m_user;
    Remembered &r = remembered();
    QMutexLocker locker(&r.lock);
    loadRemembered(r);
    return r.address == address() ? r.user : QString();
}

QString KrProxyInfo::password() const
{
    const int type = effectiveType();
    if (type == Direct || type == Invalid)
        return QString();
    if (!m_password.isEmpty())
        return m_password;
    Remembered &r = remembered();
    QMutexLocker locker(&r.lock);
    loadRemembered(r);
    return r.address == address() ? r.password : QString();
}

long KrProxyInfo::fields(int *type, QString *host, quint16 *port, QString *user, QString *password) const
{
    if (type)
        *type = effectiveType();
    if (host)
        *host = effectiveHost();
    if (port)
        *port = effectivePort();
    if (user)
        *user = userName();
    if (password)
        *password = this->password();
    return KR_S_OK;
}

QString KrProxyInfo::logKey() const
{
    const QString host = effectiveHost();
    const quint16 port = effectivePort();
    const QString scheme = m_https ? QStringLiteral("https") : QStringLiteral("http");
    const QString name = typeName(effectiveType());
    if (host.isEmpty())
        return QStringLiteral("%1 for %2").arg(name, scheme);
    if (port != 0)
        return QStringLiteral("%1 %2:%3 for %4").arg(name, host).arg(port).arg(scheme);
    return QStringLiteral("%1 %2 for %3").arg(name, host, scheme);
}

QString KrProxyInfo::key() const
{
    QString text = logKey();
    const QString user = userName();
    if (!user.isEmpty()) {
        text += QLatin1Char(' ') + user;
        const QString pass = password();
        if (!pass.isEmpty())
            text += QLatin1Char(':') + pass;
    }
    return text;
}

long KrProxyInfo::setPending(const QString &host, int port)
{
    m_pending = true;
    if (host.isEmpty()) {
        m_pendingType = Direct;
        m_pendingHost.clear();
        m_pendingPort = 0;
        return KR_S_FALSE;
    }
    m_pendingType = Http;
    m_pendingHost = host;
    m_pendingPort = quint16(port);
    return KR_S_OK;
}

long KrProxyInfo::commitPending(bool accept)
{
    if (accept) {
        m_type = m_pendingType;
        m_host = m_pendingHost;
        m_port = m_pendingPort;
    }
    m_pending = false;
    m_pendingType = Invalid;
    m_pendingHost.clear();
    m_pendingPort = 0;
    return accept ? KR_S_OK : KR_S_FALSE;
}

void KrProxyInfo::copyFrom(const KrProxyInfo &other)
{
    m_type = other.m_type;
    m_port = other.m_port;
    m_host = other.m_host;
    m_user = other.m_user;
    m_password = other.m_password;
    m_https = other.m_https;
    m_pending = other.m_pending;
    m_pendingType = other.m_pendingType;
    m_pendingPort = other.m_pendingPort;
    m_pendingHost = other.m_pendingHost;
}

bool KrProxyInfo::setCredentialsFor(const QString &address, const QString &user, const QString &password)
{
    const int type = effectiveType();
    if (type == Direct || type == Invalid || address.isEmpty() || this->address() != address)
        return false;
    m_user = user;
    m_password = password;
    remember(address, user, password);
    return true;
}

QString KrProxyInfo::rememberedUserName(const QString &address)
{
    Remembered &r = remembered();
    QMutexLocker locker(&r.lock);
    loadRemembered(r);
    return r.address == address ? r.user : QString();
}

QString KrProxyInfo::rememberedPassword(const QString &address)
{
    Remembered &r = remembered();
    QMutexLocker locker(&r.lock);
    loadRemembered(r);
    return r.address == address ? r.password : QString();
}

void KrProxyInfo::rememberCredentials(const QString &address, const QString &user, const QString &password)
{
    if (!address.isEmpty())
        remember(address, user, password);
}

void KrProxyInfo::resetRemembered()
{
    Remembered &r = remembered();
    QMutexLocker locker(&r.lock);
    r.loaded = false;
    r.address.clear();
    r.user.clear();
    r.password.clear();
}

#include "moc_krproxyinfo.cpp"
