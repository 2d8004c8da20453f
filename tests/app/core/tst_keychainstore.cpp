#include <QtTest/QtTest>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include "app/core/kr.h"

#include <cstring>

// Passwords in a real secret service (gnome-keyring on a private session bus). Start-up reads the
// saved account before the application object exists, so the child part of this program does its
// work without one, as tq4 does at that point.
namespace {

int childMain()
{
    Kr::initSettings();
    Kr::setScrambledSetting(QStringLiteral("pref_acctPassword"), QStringLiteral("  s3cret pw "));
    if (Kr::settingString(QStringLiteral("pref_acctPassword")) != Kr::secretMarker())
        return 2; // the password did not go to the secret service
    if (Kr::scrambledSettingString(QStringLiteral("pref_acctPassword"), QString()) != QLatin1String("s3cret pw"))
        return 3;
    Kr::setScrambledSetting(QStringLiteral("pref_acctPassword"), QString());
    if (!Kr::settingString(QStringLiteral("pref_acctPassword")).isEmpty())
        return 4;
    Kr::closeSettings();
    return QCoreApplication::instance() ? 5 : 0;
}

} // namespace

class TestKeychainStore : public QObject
{
    Q_OBJECT

    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;

private slots:
    void initTestCase()
    {
        const QString busDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (busDaemon.isEmpty() || keyring.isEmpty())
            QSKIP("dbus-daemon and gnome-keyring-daemon are needed (scripts/deps/secrets.txt)");

        m_bus.start(busDaemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY(m_bus.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 10000);
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        m_keyring.setProcessEnvironment(env);
        m_keyring.start(keyring, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                  QStringLiteral("--components=secrets")});
        QVERIFY(m_keyring.waitForStarted(5000));
        m_keyring.write("test-keyring-password");
        m_keyring.closeWriteChannel();

        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("watch"));
        QVERIFY(bus.isConnected());
        QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value(),
                                 10000);
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("watch"));
        for (QProcess *p : {&m_keyring, &m_bus}) {
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
        }
    }

    void passwordBeforeTheApplicationObject()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        QVERIFY(child.waitForStarted(5000));
        if (!child.waitForFinished(30000)) {
            child.kill();
            child.waitForFinished(5000);
            QFAIL("reading the saved password hangs without an application object");
        }
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return childMain();
    QCoreApplication app(argc, argv);
    TestKeychainStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keychainstore.moc"
