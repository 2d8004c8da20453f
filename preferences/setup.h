#pragma once
// Setup: the preferences of the client. Registering them (with their defaults) is what start-up
// needs before anything reads a preference; the static helpers serve start options, the
// web-service client and the telephony code. The dialog itself is built on this later.

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUrl>

class ProxyLoginDialog;

class Setup : public QObject
{
    Q_OBJECT
public:
    explicit Setup(QObject *parent = nullptr);
    ~Setup() override;

    // Registers every preference that the application core and the service client read, with its
    // default, makes the installation's login GUID and key on first start and hands both to the
    // web-service client. Safe to call more than once (the first registration wins).
    static void registerPreferences();

    // The installation's login key and GUID, made by registerPreferences on first start.
    static int loginKey();
    static QString loginGuid();

    static QUrl getWebServerUrl();
    // Stores the URL (and its host as custom_webserver_dns; an empty text removes both) and hands
    // the web-server URL in force to the web-service client.
    static void setCustomWebServerUrl(const QString &url);
    static bool isPhoneEnabled();
    static bool encryption();

    // File-server and test-server settings, read without write-back. The setters write when the
    // value differs and return 1 when it is unchanged, else 0.
    static QString fileServerDns();
    static QString fileServerIp();
    static int fileServerPort();
    static QString testServerDns();
    static QString testServerIp();
    static int testServerPort();
    static int setFileServerDns(const QString &dns);
    static int setFileServerIp(const QString &ip);
    static int setFileServerPort(int port);
    static int setTestServerDns(const QString &dns);
    static int setTestServerIp(const QString &ip);
    static int setTestServerPort(int port);

    // Creates or removes the "TQ5" shortcuts after the link preferences and registers the
    // "corvaview" URL scheme; usable before any window exists.
    static void applyShortcutLinks();
    // Removes the "TQ4" shortcuts and the "corvaview" URL scheme registration.
    static void removeLegacyShortcuts();
    // The program the shortcuts and the URL scheme start (the running program until start-up
    // sets the path it found for itself).
    static QString programPath();
    static void setProgramPath(const QString &path);
    // Former name of setProgramPath.
    static void setProgramPathForTest(const QString &path) { setProgramPath(path); }

signals:
    // The user name and password typed after a proxy demanded them.
    void SignalPromptHasNewCredentials(const QString &user, const QString &password);

public slots:
    // A proxy answered 407: asks the user once, however many connections ran into it.
    void SlotPromptForCredentials();

private:
    QMutex m_promptLock;
    QPointer<ProxyLoginDialog> m_proxyLogin;
};
