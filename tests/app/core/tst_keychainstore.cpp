#include <QtTest/QtTest>
#include "app/core/kr.h"
#include "tests/support/privatekeyring.h"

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

    PrivateKeyring m_keyring;

private slots:
    void initTestCase()
    {
        const PrivateKeyring::Status status = m_keyring.start(PrivateKeyring::AddressOnly);
        if (status == PrivateKeyring::Missing)
            QSKIP(PrivateKeyring::missingReason());
        QVERIFY2(status == PrivateKeyring::Running, qPrintable(m_keyring.error()));
    }

    void passwordBeforeTheApplicationObject()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_keyring.address());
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
