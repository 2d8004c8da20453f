#pragma once
// PrivateKeyring: a session bus of the test's own with a real secret service on it
// (gnome-keyring-daemon, unlocked with a throw-away password), for tests of passwords kept in the
// secret store. Both daemons are stopped by the destructor and die with the test if it crashes.

#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <memory>

class PrivateKeyring
{
public:
    enum Status { Running, Missing, Failed };
    // Where the bus's address goes: only address() (a child gets it in its environment), or also
    // this process's DBUS_SESSION_BUS_ADDRESS, set before anything here asks for the session bus.
    enum Scope { AddressOnly, SessionBusOfThisProcess };

    PrivateKeyring() = default;
    ~PrivateKeyring();
    PrivateKeyring(const PrivateKeyring &) = delete;
    PrivateKeyring &operator=(const PrivateKeyring &) = delete;

    // Starts the bus and the keyring and waits until the secret service is registered on the bus.
    // Missing: the daemons are not installed (the test skips with missingReason()); Failed: error().
    Status start(Scope scope);
    void stop();

    QString address() const { return m_address; }
    QString error() const { return m_error; }
    static const char *missingReason();

private:
    // A daemon that gets a hang-up signal when the test process ends, however it ends.
    class Daemon : public QProcess
    {
    protected:
        void setupChildProcess() override;
    };

    Status fail(const QString &why);

    Daemon m_bus;
    Daemon m_keyring;
    // The keyring's runtime folder, where the test's own is too long for its socket.
    std::unique_ptr<QTemporaryDir> m_runtime;
    QString m_address;
    QString m_error;
};
