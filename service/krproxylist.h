#pragma once
// KrProxyList: the process-wide proxy candidates and the choice of a proxy for every new
// connection. Modes: 0 none (always direct), 1 automatic (discovered candidates in rotation),
// 2 specific (one HTTP and one HTTPS proxy set by the user). Operations are static and take
// one recursive lock; the instance exists for its signals and slots.

#include <QtCore/QObject>
#include <QtCore/QString>

#include <cstddef>

class KrProxyInfo;

class KrProxyList : public QObject
{
    Q_OBJECT
public:
    // Created on first use; main deletes it at shutdown.
    static KrProxyList *instance();
    ~KrProxyList() override;

    static long proxyMode(int *mode);
    static long specificProxy(bool https, KrProxyInfo **out);
    static long proxyFor(bool https, KrProxyInfo **out);
    static long nextProxyFor(bool https, KrProxyInfo **out);
    static long findByKey(const QString &key, KrProxyInfo **out);
    static long addCandidate(KrProxyInfo *entry);
    static long setSpecific(int mode, const QString &httpHost, int httpPort, const QString &httpsHost, int httpsPort);
    static long accept(bool accept);
    static long save();
    static long load(int mode);
    // The listener's slot SlotNetworkProxyUpdated() is called, queued, now and after every change
    // of the proxy settings. KR_E_INVALIDARG without a listener.
    template<class Listener>
    static long connectListener(Listener *listener)
    {
        if (!listener)
            return connectListener(nullptr);
        connect(instance(), &KrProxyList::SignalNetworkProxyUpdated, listener, &Listener::SlotNetworkProxyUpdated,
                Qt::QueuedConnection);
        return announceUpdate();
    }
    static long connectListener(std::nullptr_t);
    static long detectProxies(const QString &host);
    // Adds the candidates of a proxy script's answer ("PROXY host:port; SOCKS host; DIRECT") for
    // one kind of exchange, DIRECT last when the answer does not name it. Reachable for the fuzz
    // target, which cannot afford a script engine for every answer.
    static void addScriptAnswer(const QString &answer, bool https);
    // The candidates in order (for the preferences page and diagnostics).
    static int candidateCount();
    static KrProxyInfo *candidate(int index);

    // Forgets every candidate and specific entry and returns to mode 0 (tests, profile change).
    static void clear();

    // A connection got 407 from the proxy at 'address' ("host:port"): the credentials that the
    // user types next belong to that proxy alone.
    static void noteCredentialsRequested(const QString &address);
    static QString credentialsRequestedBy();

signals:
    void SignalNetworkProxyUpdated();
    // Relayed from every connection that received a 407; the preferences object connects its
    // prompt here (the login dialog lives outside this library).
    void SignalPromptForCredentials();

public slots:
    // The user typed credentials after a 407: they go to the entries of the proxy that asked.
    void SlotPromptHasNewCredentials(const QString &user, const QString &password);

private:
    explicit KrProxyList(QObject *parent = nullptr);
    static long announceUpdate();
};
