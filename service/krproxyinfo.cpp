#include "service/krproxyinfo.h"

#include "app/krresult.h"

KrProxyInfo::KrProxyInfo() = default;
KrProxyInfo::KrProxyInfo(int type) : m_type(type) {}
KrProxyInfo::KrProxyInfo(int type, const QString &hostAndPort, bool https) : m_type(type), m_host(hostAndPort), m_https(https) {}
KrProxyInfo::KrProxyInfo(int type, const QString &host, int port, bool https, const QString &user, const QString &password)
    : m_type(type), m_port(quint16(port)), m_host(host), m_user(user), m_password(password), m_https(https) {}
KrProxyInfo::~KrProxyInfo() = default;
int KrProxyInfo::effectiveType() const { return m_type; }
QString KrProxyInfo::effectiveHost() const { return m_host; }
quint16 KrProxyInfo::effectivePort() const { return m_port; }
QString KrProxyInfo::userName() const { return m_user; }
QString KrProxyInfo::password() const { return m_password; }
long KrProxyInfo::fields(int *, QString *, quint16 *, QString *, QString *) const { return KR_E_NOTIMPL; }
QString KrProxyInfo::key() const { return QString(); }
QString KrProxyInfo::logKey() const { return QString(); }
long KrProxyInfo::setPending(const QString &, int) { return KR_E_NOTIMPL; }
long KrProxyInfo::commitPending(bool) { return KR_E_NOTIMPL; }
void KrProxyInfo::copyFrom(const KrProxyInfo &) {}
QString KrProxyInfo::rememberedUserName(const QString &) { return QString(); }
QString KrProxyInfo::rememberedPassword(const QString &) { return QString(); }
void KrProxyInfo::resetRemembered() {}
bool KrProxyInfo::setCredentialsFor(const QString &, const QString &, const QString &) { return false; }
QString KrProxyInfo::address() const { return QString(); }
