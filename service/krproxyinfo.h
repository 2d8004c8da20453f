#pragma once
// KrProxyInfo: one proxy candidate (DIRECT, SOCKS5 or HTTP) for one kind of exchange
// (plain http, or https which also carries raw connections).

#include <QtCore/QObject>
#include <QtCore/QString>

class KrProxyInfo : public QObject
{
    Q_OBJECT
public:
    enum Type { Invalid = -1, Direct = 0, Socks5 = 1, Http = 2 };

    KrProxyInfo();
    explicit KrProxyInfo(int type);
    // "host:port" or "host"; a port of 0 after a colon becomes 443 (https) or 80 (plain).
    KrProxyInfo(int type, const QString &hostAndPort, bool https);
    KrProxyInfo(int type, const QString &host, int port, bool https, const QString &user, const QString &password);
    ~KrProxyInfo() override;

    int effectiveType() const;
    QString effectiveHost() const;
    quint16 effectivePort() const;
    QString userName() const;
    QString password() const;
    bool isHttps() const { return m_https; }
    long fields(int *type, QString *host, quint16 *port, QString *user, QString *password) const;

    // The identity text: type, address, kind and credentials. Equal keys are the same candidate.
    QString key() const;
    // The key without the credentials; safe to log.
    QString logKey() const;

    long setPending(const QString &host, int port);
    long commitPending(bool accept);
    void copyFrom(const KrProxyInfo &other);

    // Credentials are remembered per proxy address ("host:port"); see the source.
    static QString rememberedUserName(const QString &address);
    static QString rememberedPassword(const QString &address);
    static void rememberCredentials(const QString &address, const QString &user, const QString &password);
    // Forgets what was read from the settings (tests, profile change).
    static void resetRemembered();

    // Credentials typed after a 407 of the proxy at 'address' ("host:port"): the entry takes them
    // only when it is that proxy (true then), so they never travel to another proxy.
    bool setCredentialsFor(const QString &address, const QString &user, const QString &password);
    // "host:port" of the effective address, empty for DIRECT.
    QString address() const;

private:
    int m_type = Direct;
    quint16 m_port = 0;
    QString m_host;
    QString m_user;
    QString m_password;
    bool m_https = false;
    bool m_pending = false;
    int m_pendingType = Invalid;
    quint16 m_pendingPort = 0;
    QString m_pendingHost;
};
